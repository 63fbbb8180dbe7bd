#pragma once
// The model objects that start-up creates and the whole program shares: the measures analysis and the
// air-handling blocks of the three day types, the hot-water system, the air-flow values, the separately
// controlled building part, the envelope summary, the report catalogue, the two result sets, the
// life-cycle cost, the building drawing and the two economy objects. (The project climate lives with the
// climate, the fuel and heater library and the heat supply with the heat supply.)
#include "platform/offset_array.h"
#include "results/result_support.h"

#include <memory>

namespace qel {

class AirFlowClass;
class DataContainer;
class EconomiClass;
class ExternalBuildingPart;
class HotWater_Class;
class MultiCalkyl;
class QELArchFile;
class QEL_2012_HVAC;
class ResultStore;
class TotalAnalysClass;
class UmClass;

// The program-wide objects of start-up. The project's own objects (hot water, envelope summary,
// controlled areas, measures analysis, drawing) live with the open project (projectObjects()).
// The result sets' names come from the language table through the shared helpers' service.
class HelperUserTexts : public UserTexts {
public:
    std::string Strings(std::int16_t n) const override;
};

struct GlobalObjects {
    GlobalObjects();
    ~GlobalObjects();
    GlobalObjects(const GlobalObjects &) = delete;
    GlobalObjects &operator=(const GlobalObjects &) = delete;

    // Before the result sets, which keep a reference to it.
    HelperUserTexts resultTexts;
    vb::OffsetArray<std::unique_ptr<QEL_2012_HVAC>, 0, 2> HvacData;
    vb::OffsetArray<std::unique_ptr<QEL_2012_HVAC>, 0, 2> HvacDataSet1;
    vb::OffsetArray<std::unique_ptr<QEL_2012_HVAC>, 0, 2> HvacDataSet2;
    vb::OffsetArray<std::unique_ptr<AirFlowClass>, 0, 3> AirFlowSet;
    std::unique_ptr<DataContainer> ReportData;
    std::unique_ptr<MultiCalkyl> MultiCalkylData;
    std::unique_ptr<EconomiClass> Economy;
    std::unique_ptr<EconomiClass> EconomyRef;
};
GlobalObjects &globalObjects();

// The hot-water system, created on first use.
HotWater_Class &HotWaterData();
// The hot-water values a program start begins with.
void SetHotWaterStartValues();

// A new measures analysis, then for day types 0, 1, 2 new air-handling blocks of set 1, set 2 and the
// working set; objects already held are replaced.
void CreateGlobalAnalysisObjects();
// Releases the air-handling blocks; the measures analysis stays.
void ReleaseGlobalHvacObjects();

// Start-up's creations, each replacing what is held.
void CreateAirFlowSet();
void CreateControlledAreas();
void CreateUmData();
void CreateReportData();
// Resultat and ResultSum, named from the language texts; messages go to the program's prompt.
void CreateResultSets();
void CreateMultiCalkylData();
void CreateArchFile();
void CreateEconomy();
void CreateEconomyRef();

} // namespace qel
