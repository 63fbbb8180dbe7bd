#pragma once
// The earlier "SFP" dialog: the curve record and a test flow, without design fields of its own; its curve
// in percent of the design flow and SFP. Works on a copy of the editor's values and hands the stored
// values back through `stored`; modeless, one window per program.
#include "hvac/forms/fan_power_window.h"

#include <QPointer>

#include <memory>

namespace Ui {
class FanPowerEarlierForm;
}

namespace qel {

class FanPowerEarlierForm : public fanpower::Window<EarlierFanPowerDialog> {
    Q_OBJECT
public:
    FanPowerEarlierForm(const FanPowerEditorSide &editor, const FanPowerDialogContext &context,
                        const Services &services, FanPowerStored stored, QWidget *owner = nullptr);
    ~FanPowerEarlierForm() override;

private:
    void readTexts() override;
    void showOwn() override;
    std::unique_ptr<Ui::FanPowerEarlierForm> ui_;
};

FanPowerEarlierForm &showV_CAV_SFP(QPointer<FanPowerEarlierForm> &window, const FanPowerEditorSide &editor,
                                   const FanPowerDialogContext &context, const Services &services,
                                   FanPowerStored stored, QWidget *owner = nullptr);

} // namespace qel
