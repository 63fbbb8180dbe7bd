#pragma once
#include "platform/qt/form_controls.h"
// The slab-on-ground calculator "Beräkning av U-värde för platta på mark": floor area, perimeter, ground
// conductivity and the slab's resistances (or its own U-value) give the U-value of slab and ground, which
// "Lägg detta värde i indata för bottenplattans uvärde" puts into the slab's U-value input. The inputs go
// back into the settings' slab input set whenever the window closes.
#include "construction/forms/construction_form.h"
#include "construction/slab_on_ground.h"

#include <QPointer>
#include <array>
#include <memory>

namespace plat {
class Label;
class TextBox;
class OptionButton;
} // namespace plat

namespace Ui {
class Uvalplatta;
}

namespace qel {

struct ConstructionWindowsState;
class Language;
class UvalBaseType;

class Uvalplatta : public ConstructionForm {
    Q_OBJECT
public:
    struct State {
        std::int16_t Mode = 0;        // 0 opened from the main menu, 1 from the slab dialog; not read here
        QPointer<QWidget> SenderForm; // the window that opened the calculator for a value
        std::int16_t SenderIndex = 0;
        EnvelopeTarget target; // where the value goes without a sender
        const Language *language = nullptr;
        UvalBaseType *settings = nullptr; // the settings' slab input set and envelope-dialog mode
    };

    Uvalplatta(State &state, const Services &services, ConstructionDialogHooks &hooks);
    ~Uvalplatta() override;

    // The computation behind every change of the inputs.
    void golvyta_Change();
    // The input mode: 0 resistances given, 1 the slab's U-value given.
    void Rfinval_Click(int mode);
    void store_Click();
    const SlabResult &result() const { return result_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    SlabInputs inputs() const;
    void saveInputs();

    State &state_;
    SlabResult result_;
    bool computing_ = false;
    std::unique_ptr<Ui::Uvalplatta> ui_;
    std::array<plat::OptionButton *, 2> Rfinval_{};
    std::array<plat::OptionButton *, 4> Rfval_{};
    std::array<plat::OptionButton *, 4> lamda_{};
};

// Shows the calculator (loading it when needed) on the project and the building dialog's values it hands
// the slab's U-value to, in the language given, over the settings' slab inputs; modal when a sender opens
// it for a value, which then goes to the sender.
Uvalplatta &showUvalplatta(ConstructionWindowsState &windows, Project &project,
                           EnvelopeValues &buildingDialog, const Language &language, UvalBaseType &settings,
                           std::int16_t mode, const Services &services, QWidget *sender = nullptr,
                           std::int16_t senderIndex = 0);

} // namespace qel
