#pragma once
// What the heat-supply windows keep for the program's life: each window's slot (a FormSlot for a window held
// with its state, a pointer for one shown afresh or kept open) and the values that outlive a window.
#include "common/forms/windows_state.h"

#include <QPointer>

namespace qel::heat {
enum class HeatEditorWindow;
class DimEffekt;
class HeatPumpDialog;
class SystemDialog;
class SystemPrint;
} // namespace qel::heat

namespace qel {

struct HeatSupplyWindowsState : KeptGroup {
    using KeptGroup::KeptGroup;

    Kept<QPointer<heat::DimEffekt>> dimEffekt{kept};
    Kept<QPointer<heat::HeatPumpDialog>> heatPumpDialog{kept};
    Kept<QPointer<heat::SystemDialog>> systemDialog{kept};
    Kept<QPointer<heat::SystemPrint>> systemPrint{kept};
    // Which heat-supply editor is open: the production-system dialog or the heat-supply editor.
    Kept<heat::HeatEditorWindow> openHeatEditor{kept};
};


} // namespace qel
