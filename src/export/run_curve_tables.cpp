/*
 * Answers the curve export's table queries straight from the run's state. The tables are not
 * copied, so a value is the one the state holds at the time of the call. Differences between the
 * two sides are settled here: index order, shifted columns, and tables that may be absent and then
 * read as a default. A separate function turns the heat supply's units into names for the column
 * lists.
 */
#include "export/run_curve_tables.h"

#include "climate/climate_class.h"
#include "engine/engine_state.h"
#include "heatsupply/primar_energi.h"
#include "heatsupply/primar_energi_units.h"
#include "results/result_inputs.h"

namespace qel {

namespace {

class RunTables final : public CurveRunTables {
public:
    // Keeps the state by reference and the climate by plain pointer and owns neither, so both must
    // outlive this object. The climate may be null.
    RunTables(const EngineState &e, const ClimateClass *climate, float area)
        : e_(e), climate_(climate), area_(area) {}

    int TempClassMin() const override { return e_.climate.TempClassMin[0]; }
    int TempClassMax() const override { return e_.climate.TempClassMax[0]; }
    // The arguments come as t, d while the run's array takes d first. Passing them on unswapped
    // would compile and read another cell.
    float MonthClassHours(int t, int d) const override { return e_.climate.MonthClassHours[d][t]; }
    float TempOfClass(int t, int d) const override { return e_.climate.TempOfClass[d][t]; }
    // Columns 0..4 are the run's columns -2..2.
    float IndoorTempTable(int w, int c, int t) const override {
        return e_.roomTemps.ReturnTemp_Room[w][c - 2][t];
    }
    float IndoorTempFreq(int w, int c, int t) const override {
        return e_.roomTemps.IndoorTempFreq[w][c - 2][t];
    }
    float AirFlowByClass(int w, int d, int t) const override { return e_.tables.AirFlowByClass[w][d][t]; }
    float BalanceTemp(int w, int d, int t) const override { return e_.roomTemps.Lv_BalansTemp[w][d][t]; }
    float ClassHeatPower(int w, int k, int d, int t) const override {
        return e_.dayTables.DayTypeHeatTables(w, k, d, t);
    }
    // Column 4 is the day type's solar gain as the run's result step keeps it; columns 0..3 are the users'
    // gains, 0 their sum.
    float SolarLoadByTempClass(int w, int c, int d, int t) const override {
        if (c == 4) {
            // Column 4 depends on result tables that may not be there and then reads 0; the other
            // columns come from the gains and need no such check.
            const RunTableInputs *kept = e_.wiring.resultTables.get();
            return kept ? kept->SolarLoadByTempClass.at(w).at(4).at(d).at(t) : 0.0f;
        }
        return e_.gains.SolarLoadByTempClass[w][c][d][t];
    }
    float SupplyAirByTempClass(int w, int c, int t) const override {
        return e_.tables.InAirTemp_Room[w][c - 2][t];
    }
    float PowerByUse(int w, int n, int u, int d, int t) const override {
        // The table is optional in the run's state; without it every use reads 0.
        const auto &table = e_.dayTables.PowerByUse;
        return table ? (*table)(w, n, u, d, t) : 0.0f;
    }
    // The run keeps the hot water's mean power and the part of it that heats the building, the same for
    // both day types; the other kinds it does not keep.
    float HotWaterByClass(int, int kind, int d, int t) const override {
        if (kind == 3)
            return e_.hotWaterGain.HotWaterPowerByClass(d, 0, t);
        if (kind == 4)
            return e_.hotWaterGain.HotWaterGainByClass(d, 0, t);
        return 0;
    }
    float ClimateFileTable(int m, int t) const override { return e_.climate.ClimateFileTable[m][t]; }
    float FloorArea() const override { return area_; }
    bool HasDailyTemps() const override { return climate_ && climate_->DetaljedTemp; }
    float OutdoorTempDay(int d, int n) const override {
        // Without a climate every day reads -999. HasDailyTemps is false in that case, so a caller
        // can ask it first.
        return climate_ ? climate_->OutdoorTempDay(d, n, e_.climate.ShowDayNr) : -999.0f;
    }

private:
    const EngineState &e_;
    const ClimateClass *climate_;
    float area_;
};

} // namespace

std::unique_ptr<CurveRunTables> runCurveTables(const EngineState &run, const ClimateClass *climate,
                                               float floorArea) {
    return std::make_unique<RunTables>(run, climate, floorArea);
}

CurveList curveListOf(const heat::Primärenergi *supply) {
    CurveList list;
    // No heat supply gives a default list with no unit names added.
    if (!supply)
        return list;
    list.unitCount = supply->NrOfUnits;
    // Units count from 1 and names from 0, so unit u lands at unitNames[u - 1]. A missing unit
    // still adds an empty name, because leaving it out would shift the names after it.
    for (int u = 1; u <= supply->NrOfUnits; ++u) {
        const heat::PrimärEnergiUnits *unit = supply->Unit(u);
        list.unitNames.push_back(unit ? unit->Name : std::string());
    }
    return list;
}

} // namespace qel
