#pragma once
#include "platform/qt/form_controls.h"
// The transmission view "Beräkna transmission": the yearly transmission loss in kWh per m² of floor area
// for facades and roof, windows and doors, the slab and air leakage, by day part, night part and total,
// from typed UA values or (with "Använd data från qel") from the project and the last calculation run.
// It only displays; nothing is stored.
#include "construction/forms/construction_form.h"
#include "construction/transmission.h"
#include <array>
#include <memory>

namespace Ui {
class Transmission;
}

namespace qel {

class ConstructionHost;
struct ConstructionWindowsState;
class UmClass;

class TransmissionView : public ConstructionForm {
    Q_OBJECT
public:
    struct State {
        const Project *project = nullptr; // what the view shows
        const UmClass *summary = nullptr; // the project's envelope summary
        ConstructionHost *host = nullptr; // the last run's class tables and the project's air leakage
        int dayType = 1;                  // the day type shown: 1 weekday, 2 holiday
    };

    TransmissionView(State &state, const Services &services, ConstructionDialogHooks &hooks);
    ~TransmissionView() override;

    void ADV_Click();
    void Calc();
    const TransResultTable &TransResult() const { return result_; }

private:
    State &state_;
    TransResultTable result_{};
    bool loading_ = true;
    std::unique_ptr<Ui::Transmission> ui_;
    std::array<plat::Label *, 6> Sort_{};
    std::array<plat::Label *, 3> Trans_s_{};
    std::array<plat::TextBox *, 5> UA_{};
};

// Shows the view of the project and its envelope summary, loading it when needed.
TransmissionView &showTransmissionView(ConstructionWindowsState &windows, const Project &project,
                                       const UmClass &summary, ConstructionHost &host, int dayType,
                                       const Services &services);

} // namespace qel
