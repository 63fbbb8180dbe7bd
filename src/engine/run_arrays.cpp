/*
 * Sets up the per-class tables a run works on and clears its results. A run started afresh spreads
 * the project's indoor limits over the classes; a refining run, or a second flow iteration,
 * instead adjusts the minima already in the state from the night balance temperatures. The class
 * reset zeroes those same balance temperatures, so the adjustment has to come before it, or after
 * a flow calculation has filled them again. The recovery efficiencies are rewritten in each pass,
 * which also undoes any lowering by the flow calculation.
 */
#include "engine/run_arrays.h"

#include "common/interpolation.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "results/resultat_class.h"

#include <cmath>

namespace qel {

// Overwrites both day types whole, so whatever AdjustRunArrays changed in the minima is lost.
void FillRunArrays(const Project &p, RunArrayState &s) {
    for (int u = 1; u <= 2; ++u)
        for (int t = -100; t <= 100; ++t)
            for (int d = 1; d <= 2; ++d) {
                s.Lv_InDoorTemp_Min(u, t, d) = p.Lv_MinTillatenTemp(u, d);
                s.Lv_InDoorTemp_Max(u, t, d) = p.Lv_MaxTillatenTemp(u, d);
                s.Lv_InDoorTemp_Set(u, t, d) = p.Lv_BörTemp(u, d);
            }
}

// The middle step includes its upper bound: 300000 and 1250000 both give 7 K, and anything above
// gives 12 K.
float AllowedDayNightDifference(float Lv_MaxStoreEffekt) {
    if (Lv_MaxStoreEffekt < 300000.0f)
        return 4;
    if (Lv_MaxStoreEffekt <= 1250000.0f)
        return 7;
    return 12;
}

// Works in place on the minima, so a further call starts from the values the last one left and can
// raise the night again.
void AdjustRunArrays(const Project &p, float Lv_MaxStoreEffekt,
                     const vb::OffsetArray<ByClass<float>, 1, 2> &LvBalansTemp, std::int16_t TempClassMin0,
                     std::int16_t TempClassMax0, RunArrayState &s) {
    const double L = AllowedDayNightDifference(Lv_MaxStoreEffekt);
    for (int u = 1; u <= 2; ++u) {
        // An exact comparison of the project's values, not of the run's arrays, which may already
        // differ by class.
        if (p.Lv_MinTillatenTemp(u, 1) == p.Lv_MinTillatenTemp(u, 2))
            continue;
        const double dayMinimum = p.Lv_MinTillatenTemp(u, 1);
        for (int t = TempClassMin0; t <= TempClassMax0; ++t) {
            float &Dn = s.Lv_InDoorTemp_Min(u, t, 1);
            float &Nn = s.Lv_InDoorTemp_Min(u, t, 2);
            // Class 10 is 5 °C; with a night balance temperature of 3 °C, e is 2 K, and a night
            // minimum of 18 °C becomes 20 °C.
            const double e = t / 2.0 - LvBalansTemp.at(2).at(t);
            if (e > 0 && Nn < Dn) {
                Nn = vb::toSingle(Nn + e);
                // The cap is the project's day minimum because Dn itself may have been moved by
                // the limit below.
                if (Nn > dayMinimum)
                    Nn = static_cast<float>(dayMinimum);
            }
            // Measured after the raise, so a night minimum that has come close enough to the day's
            // is not moved twice.
            const double D = std::fabs(static_cast<double>(Nn) - Dn);
            if (D > L) {
                // The lower of the two is pulled up and the higher stays: with L = 4, day 21 and
                // night 15 give night 17.
                if (Nn < Dn)
                    Nn = vb::toSingle(Dn - L);
                else
                    Dn = vb::toSingle(Nn - L);
            }
        }
    }
}

void FillRecoveryEfficiencyByClass(const Project &p, RunArrayState &s) {
    for (int u = 1; u <= 2; ++u) {
        // A non-zero AirSysArr1 overrides the advanced settings; otherwise either of the two uses
        // is enough to make the efficiency vary by class.
        const bool constant = vb::CInt(p.AirSysArr1(u)) != 0 ||
                              (p.HeatExchAdvancedUse(u, 1) == 0 && p.HeatExchAdvancedUse(u, 2) == 0);
        if (constant) {
            // The day type's figure keeps its decimals here, while the class values are whole.
            s.Qe_Verkningsgrad(u) = p.Qe_Verkningsgrad(u);
            const std::int16_t whole = vb::CInt(p.Qe_Verkningsgrad(u));
            for (int t = -100; t <= 100; ++t)
                s.TempClassModeInt(u, t) = whole;
            continue;
        }
        float largest = 0;
        for (int t = -100; t <= 100; ++t) {
            const double v = InterpolateClampAscending(
                t, p.HeatExchAdvancedValue(u, 1, 1), p.HeatExchAdvancedValue(u, 2, 1),
                p.HeatExchAdvancedValue(u, 1, 2), p.HeatExchAdvancedValue(u, 2, 2));
            const std::int16_t whole = vb::CInt(v);
            s.TempClassModeInt(u, t) = whole;
            // Compares the rounded class values, so the varying case yields a whole figure, and
            // never one below 0.
            if (largest < whole)
                largest = whole;
        }
        s.Qe_Verkningsgrad(u) = largest;
    }
}

namespace {

template <typename Table> void setColumns(Table *table, std::int16_t d, int first, int last, float value) {
    if (table == nullptr)
        return;
    for (int j = first; j <= last; ++j)
        table->at(d).at(j).fill(value);
}

// These tables have no day type index, so a pass of one day type overwrites what the other left.
void setDayParts(DayPartClassTable<float> *table, float day, float night) {
    if (table == nullptr)
        return;
    table->at(1).fill(day);
    table->at(2).fill(night);
}

} // namespace

void ResetClassTables(std::int16_t d, ClassTableTargets &t, DiagramLevelState &levels) {
    // Column -2 is outside the range and keeps its values.
    setColumns(t.ReturnTemp_Room, d, -1, 2, 20.0f);
    setColumns(t.InAirTemp_Room, d, 1, 2, 16.0f);
    setColumns(t.IndoorTempFreq, d, -2, 2, 0.0f);
    for (DayTypeDayPartTable<float> *zero : {t.Lv_BalansTemp, t.SolarTempRise, t.BalanceTempAlt,
                                             t.AirFlowByClass, t.CoolCoilInTemp})
        setColumns(zero, d, 1, 2, 0.0f);
    setColumns(t.InAirTemp_2, d, 1, 2, 0.0f);
    setColumns(t.AirStepTemp, d, 1, 2, 20.0f);
    for (DayPartClassTable<float> *zero : {t.BalanceTempLast, t.ClassDayPartFlow, t.SupplyAirModeTemp,
                                           t.FlowRatioByClass, t.LossFactorByClass})
        setDayParts(zero, 0.0f, 0.0f);
    // The two day parts add up to 24 hours.
    setDayParts(t.ClassDayPartHours, 10.0f, 14.0f);
    if (t.AirFlowCaseByClass != nullptr)
        t.AirFlowCaseByClass->fill(0.0f);

    setColumns(&levels.ClimateDiagramLevelA, d, 1, 2, 0.0f);
    setColumns(&levels.ClimateDiagramLevelB, d, 1, 2, 20.0f);
    levels.ClimateDiagramLevelC.at(0).fill(16.0f);
    levels.ClimateDiagramLevelC.at(1).fill(16.0f);
    setColumns(&levels.ClimateDiagramLevelD, d, 0, 3, 20.0f);
    setColumns(&levels.ClimateDiagramLevelE, d, 1, 2, 0.0f);
    levels.DiagramClassMarks.at(0).fill(0);
    levels.DiagramClassMarks.at(1).fill(0);

    // An empty std::function throws when called, hence the test.
    if (t.more)
        t.more(d);
    if (t.NightCoolLowestTemp != nullptr)
        *t.NightCoolLowestTemp = 9999.0f;
}

namespace {

void ZeroResultComponent(FysikalClass &c) {
    for (int i = 0; i <= 2; ++i) {
        c.setEff(i, 0.0);
        c.setEne(i, 0.0);
        c.setKostEff(i, 0.0);
        c.setKostEne(i, 0.0);
        c.setMaxeff(i, 0.0);
    }
}

} // namespace

void ClearRunResults(ResultatClass &r) {
    // An explicit list: a component of the result class not named here keeps its values.
    FysikalClass *const components[] = {&r.HeatBatt(),        &r.HeatRad(),
                                        &r.BuildingCool(),    &r.BuildingHeat(),
                                        &r.CoolBatt(),        &r.CoolCh(),
                                        &r.CoolHX(),          &r.CoolMach(),
                                        &r.CoolMachEl(),      &r.CoolMachDi(),
                                        &r.CoolMachWater(),   &r.CoolMachWaterEl(),
                                        &r.CoolMachWaterDi(), &r.CoolMachWaterFree(),
                                        &r.CoolNeed(),        &r.CoolTotal(),
                                        &r.ElTotal(),         &r.ExtraEl(),
                                        &r.FanPart(),         &r.HeatHX(),
                                        &r.HotWater(),        &r.LightPart(),
                                        &r.PersonPart(),      &r.SecHeat(),
                                        &r.TotalHeat()};
    for (FysikalClass *c : components)
        ZeroResultComponent(*c);
}

} // namespace qel
