#pragma once
// "SFP": how the specific fan power varies with the air flow, its curve, a test flow and the advice on
// SFP limits. Works on a copy of the editor's values and hands the stored values back through `stored`;
// modeless, one window per program.
#include "hvac/forms/fan_power_window.h"

#include <QPointer>

#include <memory>

namespace Ui {
class FanPowerForm;
}

namespace qel {

class FanPowerEarlierForm;

class FanPowerForm : public fanpower::Window<FanPowerDialog> {
    Q_OBJECT
public:
    // earlier: the slot of the earlier editions' dialog, which its button opens.
    FanPowerForm(const FanPowerEditorSide &editor, const FanPowerDialogContext &context,
                 const Services &services, FanPowerStored stored, QPointer<FanPowerEarlierForm> &earlier,
                 QWidget *owner = nullptr);
    ~FanPowerForm() override;

private:
    void readTexts() override;
    void showOwn() override;
    FanPowerDialogContext context_;
    QPointer<FanPowerEarlierForm> &earlier_;
    std::unique_ptr<Ui::FanPowerForm> ui_;
};

// Opens the dialog on the editor's values (each opening refills it).
FanPowerForm &showV_CAV_SFP_12(QPointer<FanPowerForm> &window, QPointer<FanPowerEarlierForm> &earlier,
                               const FanPowerEditorSide &editor, const FanPowerDialogContext &context,
                               const Services &services, FanPowerStored stored, QWidget *owner = nullptr);

} // namespace qel
