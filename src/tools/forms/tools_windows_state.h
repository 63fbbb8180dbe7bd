#pragma once
// What the tools windows keep for the program's life: each window's slot (a FormSlot for a window held with
// its state, a pointer for one shown afresh or kept open) and the values that outlive a window.
#include "common/forms/windows_state.h"

#include <QPointer>

namespace qel {

class CheckUpdate;
class CleanReg;
class EasyInput;
class ExportWindow;
class Notes;

struct ToolsWindowsState : KeptGroup {
    using KeptGroup::KeptGroup;

    Kept<QPointer<CheckUpdate>> checkUpdate{kept};
    Kept<QPointer<CleanReg>> cleanReg{kept};
    Kept<QPointer<EasyInput>> easyInput{kept};
    Kept<QPointer<ExportWindow>> exportWindow{kept};
    Kept<QPointer<Notes>> notes{kept};
};


} // namespace qel
