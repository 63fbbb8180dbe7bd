#pragma once
// "Medelflöde": the average air flows of the last run in l/s per m² of floor area, for weekdays,
// holidays and their mean, each for the day part, the night part and the whole day, under one of four
// averaging rules. Modal; it changes nothing.
#include "common/services.h"
#include "engine/day_type_tables.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include <array>
#include <memory>

namespace Ui {
class AverageFlow;
}

namespace qel {

class AverageFlow : public plat::Form {
    Q_OBJECT
public:
    // The table is read at every choice of rule; it must outlive the window. The values are written in
    // the services' number format.
    AverageFlow(const AverageFlowTable &flows, Services services, QWidget *owner = nullptr);
    ~AverageFlow() override;

    void TypeOfFlowS_Click();

private:
    const AverageFlowTable &flows_;
    Services services_;
    std::unique_ptr<Ui::AverageFlow> ui_;
    std::array<plat::Label *, 9> Value_{};
};

// Shows the window modal over owner until it closes.
void showAverageFlow(const AverageFlowTable &flows, Services services, QWidget *owner);

} // namespace qel
