#pragma once
// The hygiene air-flow calculator: l/s per m² of floor area from the persons present in the room types
// and a flow per person. The air-system editor shows it modeless and receives the weekday winter flows
// of the day and the night part as its hygiene flows.
#include "hvac/hygiene_flow.h"
#include "platform/qt/form.h"

#include <functional>
#include <string>

namespace qel {

struct Project;

class HygFlowCalcForm : public plat::Form {
    Q_OBJECT
public:
    // transfer gets the day and night flows as text in l/s m² (unit index 0).
    using Transfer = std::function<void(const std::string &day, const std::string &night)>;

    HygFlowCalcForm(HygieneFlowInput input, Transfer transfer, QWidget *owner = nullptr);

    void SelOption_Click(int index);
    void Command1_Click();

private:
    HygieneFlowInput input_;
    Transfer transfer_;
    HygieneFlows flows_;
};

// The calculator's input over the project's room types.
HygieneFlowInput hygieneFlowInput(const Project &project);

HygFlowCalcForm &showHygFlowCalcForm(HygieneFlowInput input, HygFlowCalcForm::Transfer transfer,
                                     QWidget *owner = nullptr);

} // namespace qel
