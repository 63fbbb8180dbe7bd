#pragma once
// What the results windows keep for the program's life: each window's slot (a FormSlot for a window held with
// its state, a pointer for one shown afresh or kept open) and the values that outlive a window.
#include "common/forms/windows_state.h"
#include "engine/pattern_view_rows.h"

#include <QPointer>

namespace plat {
template <class F> class FormSlot;
} // namespace plat

namespace qel {

struct CoolingLimitFlowChoice;
class CopyGraphForm;
struct CoRunBusy;
class EnergyBalanceForm;
class EnergyBalanceMonthForm;
class EnergybalanceTemp;
class EnergyDistributionForm;
class IndoorTempAverageShow;
class Inoomdiagram;
class MonthData;
class MonthDataPrint;
class OptionRes;
class Persol;
class Power_show;
class ResultCoEnergy;
class ResultCoOp;
class ResultsWindow;
class ShowPattern;
class SolarGraph;

struct ResultsWindowsState : KeptGroup {
    using KeptGroup::KeptGroup;

    Kept<CoolingLimitFlowChoice> coolingLimitFlowChoice{kept};
    Kept<plat::FormSlot<CopyGraphForm>> copyGraphForm{kept};
    Kept<CoRunBusy> coRunBusy{kept};
    Kept<plat::FormSlot<EnergyBalanceForm>> energyBalanceForm{kept};
    Kept<plat::FormSlot<EnergyBalanceMonthForm>> energyBalanceMonthForm{kept};
    Kept<QPointer<EnergybalanceTemp>> energybalanceTemp{kept};
    Kept<plat::FormSlot<EnergyDistributionForm>> energyDistributionForm{kept};
    Kept<plat::FormSlot<IndoorTempAverageShow>> indoorTempAverageShow{kept};
    Kept<plat::FormSlot<Inoomdiagram>> inoomdiagram{kept};
    Kept<plat::FormSlot<MonthData>> monthData{kept};
    Kept<plat::FormSlot<MonthDataPrint>> monthDataPrint{kept};
    Kept<plat::FormSlot<OptionRes>> optionRes{kept};
    Kept<PatternPhaseReference> patternPhaseReference{kept};
    Kept<plat::FormSlot<Persol>> persol{kept};
    Kept<plat::FormSlot<Power_show>> powerShow{kept};
    Kept<plat::FormSlot<ResultCoEnergy>> resultCoEnergy{kept};
    Kept<plat::FormSlot<ResultCoOp>> resultCoOp{kept};
    Kept<plat::FormSlot<ResultsWindow>> resultsWindow{kept};
    Kept<QPointer<ShowPattern>> showPattern{kept};
    Kept<QPointer<SolarGraph>> solarGraph{kept};
};


} // namespace qel
