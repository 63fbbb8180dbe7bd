#pragma once
// "Medeltemperatur inomhus": the mean indoor temperatures of the last run for a chosen period, by day
// part and day type. Modeless; it shows the run's table as it is when a period or the decimals are chosen.
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <array>
#include <memory>

namespace Ui {
class IndoorTempAverageShow;
}

namespace qel {

struct ProjectDocument;
struct CalculationRunGlobals;

class IndoorTempAverageShow : public plat::Form {
    Q_OBJECT
public:
    struct State {};

    // The open project, whose day split it shows, and the runs, whose last mean temperatures it shows.
    IndoorTempAverageShow(State &state, const ProjectDocument &document, CalculationRunGlobals &run,
                          QWidget *parent = nullptr);
    ~IndoorTempAverageShow() override;

    plat::ComboBox *PeriodInd() const;
    plat::CheckBox *dec() const;
    plat::Label *Head(int i) const { return heads_.at(i); }
    plat::Label *Value(int i) const { return values_.at(i); }

    void PeriodInd_Click();
    void Form_Activate();

protected:
    void userActivated() override { Form_Activate(); }

private:
    std::unique_ptr<Ui::IndoorTempAverageShow> ui_;
    std::array<plat::Label *, 3> heads_{};
    std::array<plat::Label *, 9> values_{};
    const ProjectDocument &document_;
    CalculationRunGlobals &run_;
};

// Shows the window modeless over the document and runs given (brought forward when it is open).
void showIndoorTempAverageShow(const ProjectDocument &document, CalculationRunGlobals &run);

} // namespace qel
