#pragma once
// What the two "SFP" windows share: the number check of their boxes, the controls every kind shows or
// hides, the kind list, the speed-control box, the OK, test and Cancel buttons and the window on its model.
#include "common/required_function.h"
#include "common/services.h"
#include "hvac/fan_power_dialog.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qel {

// Gets the editor's values as the dialog stored them (OK or one of the test buttons).
using FanPowerStored = RequiredFunction<void(const FanPowerEditorSide &)>;

namespace fanpower {

// The controls both windows have, taken from each window's form struct.
struct SharedControls {
    plat::ComboBox *kind = nullptr;         // SelectSFPMode
    plat::CheckBox *speedControl = nullptr; // FreqContr
    plat::Label *limitLabel = nullptr;      // Label4
    QWidget *limitBox = nullptr;
    QWidget *limitUnit = nullptr;  // godtalsort(4)
    QWidget *breakLabel = nullptr; // Label6
    std::vector<QWidget *> breakFlowControls;
    std::array<plat::Label *, 2> flowInfo{}; // Flowinfo(0..1)
    QWidget *flowUnit = nullptr;             // Label7(0)
    plat::Label *testResult = nullptr;       // TestResultat
    plat::CommandButton *ok = nullptr, *testSfp = nullptr, *testFlowAndSfp = nullptr, *cancel = nullptr;

    // Every control above that both forms name alike.
    template <class UiStruct> static SharedControls of(UiStruct &ui) {
        SharedControls c;
        c.kind = ui.SelectSFPMode;
        c.speedControl = ui.FreqContr;
        c.limitLabel = ui.Label4;
        c.limitUnit = ui.godtalsort_4;
        c.breakLabel = ui.Label6;
        c.flowInfo = {ui.Flowinfo_0, ui.Flowinfo_1};
        c.flowUnit = ui.Label7_0;
        c.testResult = ui.TestResultat;
        c.ok = ui.ok_0;
        c.testSfp = ui.SaveTest_0;
        c.testFlowAndSfp = ui.SaveTest_1;
        c.cancel = ui.Cancel_0;
        return c;
    }
};

// True while every number box holds a number of its quantity.
bool allNumbers(plat::Form &form);

// The kind, the speed control, the limit (its box, label and unit), the break flow (its controls, label,
// Flowinfo(0) and unit), the flow texts and the test result.
void showShared(const SharedControls &c, const FanPowerDialogBase &m);

// kind gets the index chosen in the kind list, speedControl the speed-control box's value, store the
// mode of the button clicked; Cancel closes the window.
void connectShared(plat::Form &form, const SharedControls &c, RequiredFunction<void(int)> kind,
                   RequiredFunction<void(std::int16_t)> speedControl,
                   RequiredFunction<void(FanPowerStoreMode)> store);

// Nothing while a box holds no number of its quantity; else write puts the boxes into the model and the
// model into editor, stored gets editor's values and the window closes.
void storeAndClose(plat::Form &form, const FanPowerStored &stored, const FanPowerEditorSide &editor,
                   const std::function<void()> &write);

// The twelve flow units, quietly, in place of what the list held.
void fillUnits(plat::ComboBox &list, const Services &services);

// text into box unless it holds it already, so that a box being typed in keeps its cursor.
void showText(plat::TextBox *box, const std::string &text);

// Either window on its model: a copy of the editor's values, where the stored values go, and the handlers
// of the shared controls. A window names its own boxes in readTexts and showOwn.
template <class Model> class Window : public plat::Form {
public:
    const Model &model() const { return *model_; }

    // Stores in the mode of the button and closes.
    void store(FanPowerStoreMode mode) {
        storeAndClose(*this, stored_, editor_, [&] {
            readTexts();
            model_->store(mode, editor_);
        });
    }

protected:
    Window(const char *name, const FanPowerEditorSide &editor, const Services &services,
           FanPowerStored stored, QWidget *owner)
        : plat::Form(name, owner), editor_(editor), services_(services), stored_(stored) {
        setWindowFlags(Qt::Window);
    }

    // The boxes and lists into the model before a change is handled.
    virtual void readTexts() = 0;
    // The window's own controls from the model.
    virtual void showOwn() = 0;

    // The form's controls found and the shared ones taken from them.
    template <class UiStruct> void setUp(UiStruct &ui) {
        ui.setupUi(this);
        adoptControls();
        shared_ = SharedControls::of(ui);
        ui.SFPGraph->setBlankWhite(true);
    }

    // The model on the editor's values, shown, and the handlers of the shared controls: a kind chosen (not
    // while the window fills its controls) and the speed control change the model and show it again; the
    // buttons store.
    void open(const FanPowerDialogContext &context) {
        model_.emplace(editor_, context, services_);
        showModel();
        connectShared(
            *this, shared_,
            [this](int k) {
                if (filling_)
                    return;
                model_->selectKind(static_cast<std::int16_t>(k));
                showModel();
            },
            [this](std::int16_t value) {
                model_->clickFreqContr(value);
                showModel();
            },
            [this](FanPowerStoreMode mode) { store(mode); });
    }

    // The model onto the controls; the writes raise no change of their own.
    void showModel() {
        filling_ = true;
        showShared(shared_, *model_);
        showOwn();
        filling_ = false;
    }

    // The handler of a change in one of the window's own boxes or lists. The curve follows the boxes only
    // while each holds a number of its quantity: a red one keeps the curve of the last numbers (a flow of
    // 1e30 has no single-precision value to draw).
    RequiredFunction<void()> changed(void (Model::*change)()) {
        return [this, change] {
            if (filling_ || !allNumbers(*this))
                return;
            readTexts();
            (*model_.*change)();
            showModel();
        };
    }

    FanPowerEditorSide editor_;
    Services services_;
    FanPowerStored stored_;
    std::optional<Model> model_;
    SharedControls shared_;

private:
    bool filling_ = false;
};

} // namespace fanpower
} // namespace qel
