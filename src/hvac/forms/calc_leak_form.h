#pragma once
// "Beräkna faktorer efter mätvärden": the building's two leakage values from two measured air-change
// rates, handed to the building dialog on OK. Modeless over the building dialog.
#include "common/services.h"
#include "hvac/leakage_measurement.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace Ui {
class CalcLeakForm;
}

namespace qel {

class CalcLeakForm : public plat::Form {
    Q_OBJECT
public:
    // transfer gets L0 and L20 as number texts.
    using Transfer = std::function<void(const std::string &equal, const std::string &at20)>;

    // The measurements are read, and the results and the diagram worded, with services.
    CalcLeakForm(Transfer transfer, Services services, QWidget *owner = nullptr);
    ~CalcLeakForm() override;

    void Data_Change();
    // The diagram of the found law with the two measurements.
    void DrawLeaking();
    void ok_Click();
    const LeakageFactors &LeakResult() const { return result_; }

private:
    Transfer transfer_;
    Services services_;
    LeakageFactors result_;
    bool inChange_ = false;
    std::unique_ptr<Ui::CalcLeakForm> ui_;
    std::array<plat::TextBox *, 8> Data_{};
};

// Shows the window of that slot, made when the slot holds none: one window for the program run.
CalcLeakForm &showCalcLeakForm(QPointer<CalcLeakForm> &window, CalcLeakForm::Transfer transfer,
                               Services services, QWidget *owner = nullptr);

} // namespace qel
