#pragma once
// "SFP": how the specific fan power varies with the air flow, its curve, a test flow and the advice on
// SFP limits. Works on a copy of the editor's values and hands the stored values back through `stored`;
// modeless, one window per program.
#include "hvac/forms/fan_power_window.h"

#include <functional>
#include <optional>

#include <memory>

namespace Ui {
class FanPowerForm;
}

namespace qel {

class FanPowerForm : public plat::Form {
    Q_OBJECT
public:
    FanPowerForm(const FanPowerEditorSide &editor, const FanPowerDialogContext &context,
                 FanPowerStored stored, QWidget *owner = nullptr);
    ~FanPowerForm() override;

    const FanPowerDialog &model() const { return *model_; }
    // Stores in the mode of the button and closes.
    void store(FanPowerStoreMode mode);

private:
    void showModel();
    void readTexts();
    FanPowerEditorSide editor_;
    FanPowerDialogContext context_;
    FanPowerStored stored_;
    std::optional<FanPowerDialog> model_;
    bool filling_ = false;
    std::unique_ptr<Ui::FanPowerForm> ui_;
    fanpower::SharedControls shared_;
};

// Opens the dialog on the editor's values (each opening refills it).
FanPowerForm &showV_CAV_SFP_12(const FanPowerEditorSide &editor, const FanPowerDialogContext &context,
                               FanPowerStored stored, QWidget *owner = nullptr);

} // namespace qel
