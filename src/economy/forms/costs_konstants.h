#pragma once
// The program's energy and power prices ("Priser"): per kWh and per kW for heat, electricity and
// district cooling, the two currency texts and whether the energy prices hold everywhere. The values are
// settings; OK stores them, Cancel or the close box stores nothing. Its callers wait for it to close.
#include "common/services.h"
#include "platform/qt/form.h"

#include <array>
#include <memory>

class QLineEdit;

namespace Ui {
class CostsKonstants;
}

namespace qel {

class ProgramSettings;

class CostsKonstants : public plat::Form {
    Q_OBJECT
public:
    struct State {};
    // resultsStale: OK changed the prices, so the results shown no longer match. The prices are shown in
    // the services' number format.
    CostsKonstants(State &state, ProgramSettings &settings, std::function<void()> resultsStale,
                   Services services, QWidget *parent = nullptr);
    ~CostsKonstants() override;

    const Ui::CostsKonstants &controls() const { return *ui_; }

    void setViewibEnergy(bool visible);
    void setViewibPower(bool visible);
    void ok_Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showUnits();
    void declareBoxes(const Services &services);
    // Heat, electricity and cooling: per kWh, then per kW.
    std::array<QLineEdit *, 6> priceBoxes() const;

    std::unique_ptr<Ui::CostsKonstants> ui_;
    ProgramSettings &settings_;
    std::function<void()> resultsStale_;
};

// Shows the dialog modeless for a waiting caller: Wait1 is 1 until it closes, Wait2 tells whether OK
// closed it. The caller waits on the form's unloaded signal.
plat::Form *openCostsKonstants(plat::FormSlot<CostsKonstants> &slot, ProgramSettings &settings,
                               std::function<void()> resultsStale, Services services,
                               QWidget *owner = nullptr);

// The whole hand-shake for a caller window: disabled while the dialog is open, enabled again when any
// close ends it. True when OK closed it.
bool RunCostsKonstants(plat::FormSlot<CostsKonstants> &slot, ProgramSettings &settings,
                       std::function<void()> resultsStale, Services services, QWidget *caller);

} // namespace qel
