#pragma once
// What the construction windows keep for the program's life: each window's slot (a FormSlot for a window held
// with its state, a pointer for one shown afresh or kept open) and the values that outlive a window.
#include "common/forms/windows_state.h"

#include <QPointer>

namespace plat {
template <class F> class FormSlot;
} // namespace plat

namespace qel {

class BerInreTyngd;
class Bygg_kon;
class Byggnad;
class CalculateWall;
struct ConstructionDialogHooks;
class ConstructSpec;
class ControlledArea;
class Edit_Uval;
class FasadeSpec;
class Kon_base;
class Kon_Port;
class Kon_roof;
class Kon_wall;
class Kon_win;
class TransmissionView;
class UM;
class UmItegated;
class Uval_calc;
class Uval_calc_II;
class Uvalplatta;
class WinList;

struct ConstructionWindowsState : KeptGroup {
    using KeptGroup::KeptGroup;

    Kept<plat::FormSlot<BerInreTyngd>> berInreTyngd{kept};
    Kept<plat::FormSlot<Bygg_kon>> byggKon{kept};
    Kept<plat::FormSlot<Byggnad>> byggnad{kept};
    Kept<plat::FormSlot<CalculateWall>> calculateWall{kept};
    Kept<ConstructionDialogHooks> constructionDialogHooks{kept};
    Kept<plat::FormSlot<ConstructSpec>> constructSpec{kept};
    Kept<plat::FormSlot<ControlledArea>> controlledArea{kept};
    Kept<plat::FormSlot<Edit_Uval>> editUval{kept};
    Kept<plat::FormSlot<FasadeSpec>> fasadeSpec{kept};
    Kept<plat::FormSlot<Kon_base>> konBase{kept};
    Kept<plat::FormSlot<Kon_Port>> konPort{kept};
    Kept<plat::FormSlot<Kon_roof>> konRoof{kept};
    Kept<plat::FormSlot<Kon_wall>> konWall{kept};
    Kept<plat::FormSlot<Kon_win>> konWin{kept};
    Kept<plat::FormSlot<TransmissionView>> transmissionView{kept};
    Kept<plat::FormSlot<UM>> um{kept};
    Kept<plat::FormSlot<UmItegated>> umItegated{kept};
    Kept<plat::FormSlot<Uval_calc>> uvalCalc{kept};
    Kept<plat::FormSlot<Uval_calc_II>> uvalCalcII{kept};
    Kept<plat::FormSlot<Uvalplatta>> uvalplatta{kept};
    Kept<plat::FormSlot<WinList>> winList{kept};
};


} // namespace qel
