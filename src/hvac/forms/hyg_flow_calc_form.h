#pragma once
// The hygiene air-flow calculator: l/s per m² of floor area from the persons present in the room types
// and a flow per person. The air-system editor shows it modeless and receives the weekday winter flows
// of the day and the night part as its hygiene flows.
#include "common/required_function.h"
#include "common/services.h"
#include "hvac/hygiene_flow.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace Ui {
class HygFlowCalcForm;
}

namespace qel {

struct Project;

class HygFlowCalcForm : public plat::Form {
    Q_OBJECT
public:
    // transfer gets the day and night flows as text in l/s m² (unit index 0).
    using Transfer = RequiredFunction<void(const std::string &day, const std::string &night)>;

    HygFlowCalcForm(HygieneFlowInput input, const Services &services, Transfer transfer,
                    QWidget *owner = nullptr);
    ~HygFlowCalcForm() override;

    void SelOption_Click(int index);
    void Command1_Click();

private:
    HygieneFlowInput input_;
    Services services_;
    Transfer transfer_;
    HygieneFlows flows_;
    std::unique_ptr<Ui::HygFlowCalcForm> ui_;
    std::array<plat::Label *, 4> ResText_{};
    std::array<plat::OptionButton *, 5> SelOption_{};
};

// The calculator's input over the project's room types.
HygieneFlowInput hygieneFlowInput(const Project &project);

// Shows the window of that slot, made when the slot holds none: one window for the program run.
HygFlowCalcForm &showHygFlowCalcForm(QPointer<HygFlowCalcForm> &window, HygieneFlowInput input,
                                     const Services &services, HygFlowCalcForm::Transfer transfer,
                                     QWidget *owner = nullptr);

} // namespace qel
