#pragma once
// "Person och Sollaster": the yearly person and solar heat per m² that the last run found, for the day
// part, the night part and in total. Modeless; the lines are computed once, when the window loads.
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "results/persol_lines.h"

#include <array>
#include <functional>
#include <memory>

namespace Ui {
class Persol;
}

namespace qel {

class ResultStore;
struct Project;

struct PersolState {};

class Persol : public plat::Form {
    Q_OBJECT
public:
    using State = PersolState;
    // in: the last run's data as the window reads them when it loads.
    Persol(State &state, const PersolInputs &in, const NumberFormat &format, QWidget *parent = nullptr);
    ~Persol() override;

    plat::Label *Tr(int i) const { return tr_.at(static_cast<std::size_t>(i)); }

private:
    std::unique_ptr<Ui::Persol> ui_;
    std::array<plat::Label *, 8> tr_{};
};

// Shows the window; when it is open it only comes to the front and keeps the lines of its load. source is
// read only when the window is made.
void showPersol(plat::FormSlot<Persol> &slot, const std::function<PersolInputs()> &source,
                const NumberFormat &format);

// What the window reads of a run's result store and its project: the person and solar energies, the day
// types that run computed, the two switches that make it compute both, and the current day type.
PersolInputs persolInputsOf(const ResultStore &store, const Project &project, int currentDayType);

} // namespace qel
