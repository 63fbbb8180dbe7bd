#pragma once
// What the two "SFP" windows share: the number check of their boxes, the controls every kind shows or
// hides, the kind list, the speed-control box and the OK, test and Cancel buttons.
#include "hvac/fan_power_dialog.h"
#include "platform/qt/form.h"

#include <cstdint>
#include <functional>
#include <initializer_list>

namespace qel {

// Gets the editor's values as the dialog stored them (OK or one of the test buttons).
using FanPowerStored = std::function<void(const FanPowerEditorSide &)>;

namespace fanpower {

// True while every number box holds a number of its quantity.
bool allNumbers(plat::Form &form);

// The kind, the speed control, the limit (limitBox with Label4 and godtalsort(4)), the break flow
// (breakFlowControls with Label6, Flowinfo(0) and Label7(0)), the flow texts and the test result.
void showShared(plat::Form &form, const FanPowerDialogBase &m, const char *limitBox,
                std::initializer_list<const char *> breakFlowControls);

// kind gets the index chosen in the kind list, speedControl the speed-control box's value, store the
// mode of the button clicked; Cancel closes the window.
void connectShared(plat::Form &form, std::function<void(int)> kind,
                   std::function<void(std::int16_t)> speedControl,
                   std::function<void(FanPowerStoreMode)> store);

// Nothing while a box holds no number of its quantity; else write puts the boxes into the model and the
// model into editor, stored gets editor's values and the window closes.
void storeAndClose(plat::Form &form, const FanPowerStored &stored, const FanPowerEditorSide &editor,
                   const std::function<void()> &write);

} // namespace fanpower
} // namespace qel
