#pragma once
// What the hvac windows keep for the program's life: each window's slot (a FormSlot for a window held with
// its state, a pointer for one shown afresh or kept open) and the values that outlive a window.
#include "common/forms/windows_state.h"

#include <QPointer>

namespace plat {
template <class F> class FormSlot;
} // namespace plat

namespace qel {

class AktivnattkylaWindow;
class Calc_ReturnAir;
class CalcLeakForm;
class FanPowerEarlierForm;
class FanPowerForm;
class HeatExchangerAdvancedWindow;
class HelpInfoBox;
class HumInAir;
class HVAC_ShowAirFlow;
class HygFlowCalcForm;
class ReturnAirCalculation;
class ShowData;
class UnbalFlows;
class V_VAL;
struct WindCalcMemory;
class WindCalculation_II;
class WindPressure;

struct HvacWindowsState : KeptGroup {
    using KeptGroup::KeptGroup;

    Kept<QPointer<AktivnattkylaWindow>> aktivnattkylaWindow{kept};
    Kept<QPointer<CalcLeakForm>> calcLeakForm{kept};
    Kept<QPointer<Calc_ReturnAir>> calcReturnAir{kept};
    Kept<QPointer<FanPowerEarlierForm>> fanPowerEarlierForm{kept};
    Kept<QPointer<FanPowerForm>> fanPowerForm{kept};
    Kept<QPointer<HeatExchangerAdvancedWindow>> heatExchangerAdvancedWindow{kept};
    Kept<plat::FormSlot<HelpInfoBox>> helpInfoBox{kept};
    Kept<QPointer<HumInAir>> humInAir{kept};
    Kept<QPointer<HVAC_ShowAirFlow>> hvacShowAirFlow{kept};
    Kept<QPointer<HygFlowCalcForm>> hygFlowCalcForm{kept};
    Kept<ReturnAirCalculation> returnAirCalculation{kept};
    Kept<QPointer<ShowData>> showData{kept};
    Kept<QPointer<UnbalFlows>> unbalFlows{kept};
    Kept<plat::FormSlot<V_VAL>> vVal{kept};
    Kept<WindCalcMemory> windCalcMemory{kept};
    Kept<QPointer<WindCalculation_II>> windCalculationII{kept};
    Kept<QPointer<WindPressure>> windPressure{kept};
};


} // namespace qel
