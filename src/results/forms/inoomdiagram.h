#pragma once
// "Information": the panel of six values that the results window fills and shows when the mouse is
// released over one of its duration diagrams: the fictive and the outdoor temperature and the time in
// hours there, each for the day and the night part.
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <array>
#include <memory>
#include <string>

namespace Ui {
class Inoomdiagram;
}

namespace qel {

class Language;

class Inoomdiagram : public plat::Form {
    Q_OBJECT
public:
    struct State {};

    // The panel's texts in the language given; none keeps the design texts.
    Inoomdiagram(State &state, const Language *language, QWidget *parent = nullptr);
    ~Inoomdiagram() override;

    plat::Label *Ftemp(int i) const { return ftemp_.at(i); }

private:
    std::unique_ptr<Ui::Inoomdiagram> ui_;
    std::array<plat::Label *, 6> ftemp_{};
};

// Writes the six values (day then night: fictive temperature, outdoor temperature, hours) and shows the
// panel modeless; title, when given, becomes its caption.
Inoomdiagram &showInoomdiagram(plat::FormSlot<Inoomdiagram> &slot, const std::array<std::string, 6> &values,
                               const Language *language, const std::string &title = {});

} // namespace qel
