// The one table of the values each input quantity can take: its edges, the look-up the dialogs use, and
// that every value the checks walk is found under its own entry.
#include "construction/construction_globals.h"
#include "construction/qel_arch_file.h"
#include "construction/um_class.h"
#include "heatsupply/primar_energi.h"
#include "hotwater/hot_water_class.h"
#include "hvac/fan_power_by_flow.h"
#include "loads/shema_grupp.h"
#include "project/default_projects.h"
#include "project/field_catalogue.h"
#include "project/field_table.h"
#include "project/input_ranges.h"
#include "project/project_document.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "project_test_support.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "shading/shading_factor.h"
#include "startup/global_objects.h"
#include "startup/heat_supply_state.h"
#include "startup/open_project_files.h"
#include "support/source_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

namespace {

using namespace qel;

TEST(InputRanges, EdgesOfTheRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char *field;
        double value;
        bool within;
    };
    const Case cases[] = {
        {"Qe_Totalyta", 0, false}, // a floor area of 0 m² is none
        {"Qe_Totalyta", 0.5, false},
        {"Qe_Totalyta", 1, true},
        {"Qe_Totalyta", nan, false},
        {"Qe_Leaking", 0, true},
        {"Qe_Leaking", -0.01, false},
        {"Qe_Leaking", 5, true}, // a draughty old building's air changes an hour
        {"Qe_Leaking2", 5.01, false},
        {"Qe_Leaking", inf, false},
        {"Qe_Verkningsgrad(1)", 100, true},
        {"Qe_Verkningsgrad(2)", 100.5, false},
        {"Qe_Floor(0)", -1, false},
        {"Qe_Window(3, 1)", 1, true},
        {"Qe_Window(3, 1)", 5, false},
        {"SommerTemp", -999, true}, // "not given"
        {"SommerTemp", -61, false},
        {"WinterTemp", nan, false},
        {"LShema(1, 1, 1, 1).Mat(2, 0)", 1440, true},
        {"LShema(1, 1, 1, 1).Mat(2, 0)", 1800, false},
        {"LShema(1, 1, 1, 1).Mat(2, 1)", 12, true},   // a lighting level, W/m²
        {"LShema(1, 0, 1, 1).Mat(2, 1)", 1.5, false}, // a fan runs at most at full speed
        {"Qe_Wall(3, 1)", 0.05, true},                // a heavy facade's heaviness factor
        {"Omgivning.ByggnadsVinkel", -45, true},
        {"Omgivning.ByggnadsVinkel", 1e30, false},
        {"Qe_Base(3)", -5, true}, // ground below the slab, °C
        {"Qe_Floor(3)", -1, false},
        // A U-value a building element can have: a single pane has about 6 W/(m²·K).
        {"Qe_Window(1, 2)", 5.8, true},
        {"Qe_Window(1, 2)", 10.01, false},
        {"Qe_Roof(6)", 10, true},
        {"Qe_Roof(2)", 11, false},
        {"Qe_Base(2)", 10.5, false},
        {"Qe_PortUVal(2)", 10.5, false},
        {"Qe_Wall(0, 2)", 10, true},
    };
    for (const Case &c : cases) {
        const InputRange *r = FindInputRange(c.field);
        ASSERT_NE(r, nullptr) << c.field;
        EXPECT_EQ(r->contains(c.value), c.within) << c.field << " " << c.value;
    }
    EXPECT_EQ(FindInputRange("Qe_Wall(3, 3)"), nullptr); // not a quantity of the table
    EXPECT_EQ(FindInputRange("Qe_Leakingx"), nullptr);
    EXPECT_EQ(FindInputRange("Qe_Wall(3, 2)")->rangeText(), "[0, 10] W/(m²·K)");
    EXPECT_EQ(FindInputRange("Qe_Totalyta")->rangeText(), "[1, 1e+07] m²");
}

class InputRangesOfProjects : public qeltest::ProjectFileTest {};

TEST_F(InputRangesOfProjects, EveryWalkedValueIsFoundUnderItsOwnEntry) {
    // The dialogs look a field up by name; the reader and the run walk the table. Both must meet the
    // same range.
    for (std::int16_t kind = 0; kind <= 3; ++kind) {
        NewProject(kind);
        // The built-in projects have constant loads; a lighting and a fan schedule as the editor makes them.
        (void)popt().GS().LShema(1, 1, 1, 1);
        (void)popt().GS().LShema(1, 0, 1, 1);
        const InputSources sources{project(), &HotWaterData(), &popt().GS()};
        bool load = false;
        bool schedule = false;
        for (const InputRange &r : InputRanges())
            r.values(sources, [&](const std::string &label, double) {
                load = load || label == "Lv_Load(1, 1, 1, 1, 1)";
                schedule = schedule || label.starts_with("LShema(");
                EXPECT_EQ(FindInputRange(label), &r) << label << " under " << r.field;
            });
        EXPECT_TRUE(load) << kind;
        EXPECT_TRUE(schedule) << kind;
        EXPECT_TRUE(InputsOutOfRange(sources).empty()) << kind << problemLines(InputsOutOfRange(sources));
    }
}

// Every number the file holds for the project and its hot water is held to a range: the table's where it
// names the field, else its kind's. The kinds at -1e30, -1, 0 and 1e30.
TEST(InputRanges, EveryFieldTheFileHoldsHasTheRangeOfItsKind) {
    const std::vector<CataloguedField> &fields = ProjectFieldCatalogue();
    const auto has = [&](const char *label) {
        return std::any_of(fields.begin(), fields.end(),
                           [&](const CataloguedField &f) { return f.label == label; });
    };
    // The project's own, the hot water's, and the slots of the last room type and extra-electricity entry.
    for (const char *label :
         {"QVV.Ene(0)", "Lv_BörTemp(1, 1)", "ComponentEnergyByDayType(2, 6, 6)", "HeatBalance",
          "Lv_SamEne(2, 3, 2, 2, 100)", "Qe_ExtraEl(100).Effekt", "SfpFlowData1(2)", "Qe_Window(3, 4)"})
        EXPECT_TRUE(has(label)) << label;
    // A slot the table names but does not walk (not in use) is held to the table's range too.
    EXPECT_EQ(RangeOfField("DayTypeFactor(0)"), FindInputRange("DayTypeFactor(1)"));

    struct Case {
        const char *field;
        std::array<bool, 4> within; // -1e30, -1, 0, 1e30
    };
    const Case cases[] = {
        {"Lv_BörTemp(1, 1)", {false, false, true, false}},          // an indoor set point, °C
        {"Qe_SupplyAirTemp_low(1)", {false, true, true, false}},    // an air temperature, °C
        {"QVV.Ene(0)", {false, false, true, false}},                // an energy
        {"QVV.Eff(1)", {false, false, true, false}},                // a power
        {"MaxCoolPercent(1)", {false, false, true, false}},         // a share, %
        {"HeatExchAdvancedUse(1, 1)", {false, false, true, false}}, // a share of one
        {"Bl_ForcedNightCool(2)", {false, true, true, false}},      // a switch
        {"Qe_Leakfakt", {false, true, true, false}},                // a factor of either sign
        {"Qe_HygienFlow(1, 2)", {false, false, true, false}},       // an air flow
        {"Qe_Sfp_HygDay(2)", {false, false, true, false}},          // a specific fan power
        {"Lv_diff_area(7)", {false, false, true, false}},           // a share of the floor area
        {"Qe_Roofdeep", {false, false, true, false}},               // a length
        {"QVV.Lagenh", {false, false, true, false}},                // a count
        {"QVV.Utnytj", {false, false, true, false}},                // a time
        {"RefKostnad2", {false, true, true, false}},                // money
        {"RefPriceIncrease1", {false, true, true, false}},          // a rate
        {"ComponentEnergyByDayType(1, 1, 1)", {false, false, true, false}},
        {"HeatBalance", {false, false, true, false}},       // the hot water's losses
        {"SpecialValue(1, 3)", {false, true, true, false}}, // a special setting's value
        {"Qe_CoolFactor(1)", {false, false, true, false}},  // 0 only where the day type does not cool
        {"HeatSupply.Unit(1).LimitedPowerTemp", {false, false, true, false}}, // a power limit, 1e20 none
        {"HeatSupply.Unit(25).MaxXPower", {false, false, true, false}},
        {"HeatSupply.Unit(1).SolarMediaTemp", {false, true, true, false}}, // a unit's temperature
        {"HeatSupply.Unit(1).Efficiency", {false, false, true, false}}, // a new unit holds 0
        {"HeatSupply.Unit(1).COPBrineLowHeatCircLow", {false, false, true, false}},
        // The envelope summary's bridges, as any entry names them, and the controlled area.
        {"UmData.Length_Bridge_Uvalue(#)", {false, true, true, false}}, // below 0 where counted twice
        {"UmData.Area_Bridge_Area(3)", {false, false, true, false}},
        {"UmData.Point_Bridge_NumberPerDirection(5, 2)", {false, false, true, false}},
        {"ControlledAreas.Uval(6)", {false, false, true, false}},
        {"ControlledAreas.Temp(5)", {false, true, true, false}},
        {"ControlledAreas.ShadeWarm(2)", {false, false, true, false}},
        {"ControlledAreas.Internalload(1)", {false, true, true, false}},
        // The horizons' tables and parts, and a facade type's parts.
        {"ShadingWindow.ShadingFactors(1, 2, 1)", {false, false, true, false}}, // a share of one
        {"ShadingCollector.SkyViewTable(12, 30)", {false, false, true, false}},
        {"ShadingWindow.TotalCounter(2, 4, 2)", {false, false, true, false}}, // a sum of weights
        {"ShadingWindow.LattitudeDeg", {false, true, true, false}},
        {"ShadingCollector.Decla(8)", {false, true, true, false}}, // radians
        {"ShadingCollector.Part(#).AngleLow", {false, true, true, false}},
        {"ShadingWindow.Part(#).BottomAngleHigh", {false, false, true, false}}, // an altitude
        {"ArchFile.FasadeDataList(#).Parts(#).ConstructPart", {false, false, true, false}},
    };
    const double values[] = {-1e30, -1, 0, 1e30};
    for (const Case &c : cases) {
        const InputRange *r = RangeOfField(c.field);
        ASSERT_NE(r, nullptr) << c.field;
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(r->contains(values[i]), c.within[i]) << c.field << " = " << values[i];
    }
    // "No such limit": no heating requirement, no upper supply-air temperature.
    EXPECT_TRUE(RangeOfField("Lv_MinTillatenTemp(1, 1)")->contains(-999));
    EXPECT_TRUE(RangeOfField("Qe_SupplyAirTemp_high(2)")->contains(-999));
    EXPECT_FALSE(RangeOfField("Qe_SupplyAirTemp_high(2)")->contains(-998));
    // The table's own range stands where it names the field.
    EXPECT_EQ(RangeOfField("Qe_Leaking"), FindInputRange("Qe_Leaking"));
    // A horizon's edges: the factors and sky view 0..1, an azimuth ±180°, an altitude 0..90°, a latitude
    // ±90° or ±π/2.
    struct Edge {
        const char *field;
        double inside, outside;
    };
    const Edge edges[] = {
        {"ShadingWindow.SFT(2, 5, -100)", 1, 1.0001},
        {"ShadingWindow.SkyViewTable(0, 0)", 0, -0.0001},
        {"ShadingWindow.Part(#).AngleHigh", -180, -180.01},
        {"ShadingWindow.Part(#).AngleHigh", 180, 180.01},
        {"ShadingCollector.Part(#).TopAngleLow", 90, 90.01},
        {"ShadingCollector.Part(#).OpacBottomAngleHigh", 1, 1.01},
        {"ShadingWindow.LattitudeDeg", -90, -90.01},
        {"ShadingWindow.Lattitude", 1.5707, 1.5709},
        // A set point a building can hold; -999 "no heating requirement" for the lowest and 999 "no
        // upper limit" for the highest and the set point, and neither the other way round: the run
        // would cool to -999 °C.
        {"Lv_MinTillatenTemp(1, 2)", 50, 50.01},
        {"Lv_MinTillatenTemp(1, 2)", -999, 999},
        {"Lv_MaxTillatenTemp(1, 2)", 99, 100.5}, // 99: no cooling
        {"Lv_MaxTillatenTemp(1, 2)", 999, -999},
        {"Lv_BörTemp(2, 1)", 999, -999},
        {"Qe_SupplyAirTemp_high(1)", -100, -100.1},
        {"Qe_SupplyAirTemp_high(1)", -999, 999},
        {"Qe_SupplyAirTemp_low(1)", -100, -999},
        {"Qe_CoolingDimTemp(1)", 999, -999},
        {"NightCoolIndoorMinTemp", -999, 999},
        {"NightCoolMaxInAirTemp", -999, 999},
        {"DimITemp", 50, -999},
        {"SfpFlowData1(1)", -999, 999}, // no fan curve: no system or exhaust air
        {"SfpFlowData2(1)", 100, -999},
        {"HotWatertemp", 100, 100.1},
        // A heat plant's efficiency and fuel energy, which the run divides by; a COP.
        {"HeatSupply.Unit(3).Efficiency", 10, 10.01}, // a heat pump by its COP, a condensing boiler above 1
        {"Qe_DFlowBreak(1, 1)", -50, 100.01}, // the outdoor temperature the air flow changes at, no flow
        {"HeatSupply.Unit(3).Efficiency", 0, -0.01},
        {"HeatSupply.Unit(3).Energy", 1e5, 1.001e5},
        {"HeatSupply.Unit(3).COPBrineHighHeatCircHigh", 20, 20.01},
        {"HeatSupply.Unit(3).BrineLow", -100, -101}, // -99: at every outdoor temperature
        {"HeatSupply.Unit(3).MinTempE", -999, -998}, // an end of the curve not set
        {"QVV.Ene(0)", 500, 500.1},
        // The fan power left at zero flow, a share of the full flow's; only the hygiene flows' fan powers
        // take -999, not given.
        {"Qe_SFP_ZeroFlow(2)", 1, 1.01},
        {"Qe_SFP_ZeroFlow(2)", 0, -999},
        {"Qe_SFP_HygNight(1)", -999, -998},
        // The day's share of the hot water, %: the night's is 100 less it.
        {"QVV.HotWaterFord", 100, 100.01},
        {"QVV.HotWaterFord", 0, -0.01},
        // The summer and the winter part of the year, each a share of it.
        {"SommerPart", 1, 1.001},
        {"WinterPart", 0, -0.001},
        {"ArchFile.Construct(#).UVal", 10, 10.01},
        {"HeatSupply.Unit(3).SolarUValue", 20, 50.01}, // an unglazed absorber loses about 20
        {"Lv_diff_area(7)", 100, 100.01},              // a room type's share of the floor area, %
        {"UmData.Point_Bridge_NumberPerDirection(5, 2)", 1e4, 1.0001e4},
        // A point bridge, W/K; a linear or area bridge as much as a bare element loses.
        {"UmData.Point_Bridge_Uvalue(#)", 2, 2.01},
        {"UmData.Point_Bridge_Uvalue(#)", -2, -2.01},
        {"UmData.Length_Bridge_Uvalue(#)", 10, 10.01},
    };
    for (const Edge &e : edges) {
        EXPECT_TRUE(RangeOfField(e.field)->contains(e.inside)) << e.field << " = " << e.inside;
        EXPECT_FALSE(RangeOfField(e.field)->contains(e.outside)) << e.field << " = " << e.outside;
    }
}

// A heater or heat pump that serves the building buys its heat through its efficiency: 0 there is named.
// A unit no heater type was chosen for (type 0), a solar collector, a unit serving nothing and a unit
// after the list may hold it.
TEST(InputRanges, AZeroEfficiencyIsNamedInAUnitThatBuysForTheBuilding) {
    struct Case {
        std::int16_t type;
        std::int16_t doRad, doVent, doWater;
        float efficiency;
        bool named;
    };
    const Case cases[] = {
        {1, 1, 1, 1, 0, true},  {2, 0, 0, 1, 0, true},    {1, 0, 1, 0, 0, true},
        {1, 1, 1, 1, 0.5f, false}, {0, 1, 1, 1, 0, false}, {3, 1, 1, 1, 0, false},
        {1, 0, 0, 0, 0, false},
    };
    for (const Case &c : cases) {
        heat::Primärenergi supply;
        for (int i = 1; i <= 3; ++i)
            supply.Unit(i, supply.NewUnit());
        supply.UnitNr = supply.NrOfUnits = 2;
        for (int i = 1; i <= 3; ++i) {
            heat::PrimärEnergiUnits &u = *supply.Unit(i);
            u.Heater_TypeNr = 1;
            u.Efficiency = i == 3 ? 0.0f : 0.9f; // unit 3 lies after the list
        }
        heat::PrimärEnergiUnits &u = *supply.Unit(2);
        u.Heater_TypeNr = c.type;
        u.DoRad = c.doRad;
        u.DoVent = c.doVent;
        u.DoWater = c.doWater;
        u.Efficiency = c.efficiency;
        Project p;
        std::string named;
        for (const InputValueProblem &problem : InputsOutOfRange({p, nullptr, nullptr, &supply}))
            if (problem.label.starts_with("HeatSupply."))
                named += problem.text() + "; ";
        EXPECT_EQ(named, c.named ? "HeatSupply.Unit(2).Efficiency = 0 (0, 10]; " : "")
            << "type " << c.type << " efficiency " << c.efficiency;
    }
}

// The fan's part-load curve is a law of the fan-power lookup: every whole value of its range is one the
// lookup knows, and the values just outside are ones it does not.
TEST(InputRanges, TheFanCurveHoldsOnlyTheLawsTheFanPowerLookupKnows) {
    const InputRange *curve = RangeOfField("CavCoilData(0)");
    ASSERT_NE(curve, nullptr);
    const auto known = [](double law) {
        bool unknown = false;
        (void)GetSFP_foraflow(static_cast<std::int16_t>(law), 2, 2, 1, 1, 0.5f, 0.2f, 0.5f,
                              [&unknown](std::int16_t) { unknown = true; });
        return !unknown;
    };
    ASSERT_TRUE(std::isfinite(curve->low) && std::isfinite(curve->high));
    for (double law = curve->low; law <= curve->high; ++law) {
        EXPECT_TRUE(curve->contains(law)) << law;
        EXPECT_TRUE(known(law)) << law;
    }
    for (double law : {curve->low - 1, curve->high + 1, 1000.0, -1000.0}) {
        EXPECT_FALSE(curve->contains(law)) << law;
        EXPECT_FALSE(known(law)) << law;
    }
    // The other two values are the fan's, not a law.
    EXPECT_TRUE(RangeOfField("CavCoilData(1)")->contains(25));
    Project p;
    p.CavCoilData(0) = 1000;
    std::string named;
    for (const InputValueProblem &problem : InputsOutOfRange({p}))
        if (problem.label.starts_with("CavCoilData"))
            named += problem.text() + "; ";
    EXPECT_EQ(named, "CavCoilData(0) = 1000 [0, 6]; ");
}

// Crossed hot-water limits give shares of the year no year has (between them less than nothing): the two
// limits are named, not the shares worked out of them.
TEST(InputRanges, CrossedHotWaterLimitsAreNamedByTheLimitsNotByTheirShares) {
    Project p;
    p.Qe_Totalyta = 100;
    HotWater_Class w;
    w.SommerTemp = -60;
    w.WinterTemp = 0;
    w.SommerTempAndel = 0.9f;
    w.WinterTempAndel = 0.6f;
    w.BetweenTempAndel = -0.5f;
    std::string named;
    for (const InputValueProblem &problem : InputsOutOfRange({p, &w}))
        if (problem.label.find("Temp") != std::string::npos ||
            problem.label.find("Part") != std::string::npos)
            named += problem.text() + "; ";
    EXPECT_EQ(named, "SommerTemp = -60 (>= WinterTemp = 0 °C); WinterTemp = 0 (<= SommerTemp = -60 °C); ");
}

// The shares worked out of the hot water's limits in single precision may miss [0, 1] by a rounding: that
// refuses no run; a share further out is named as before.
TEST(InputRanges, AHotWaterShareWithinARoundingOfItsRangeStands) {
    Project p;
    p.Qe_Totalyta = 100;
    const auto named = [&](float between) {
        HotWater_Class w;
        w.SommerTempAndel = 0.6f;
        w.WinterTempAndel = 0.4f;
        w.BetweenTempAndel = between;
        std::string text;
        for (const InputValueProblem &problem : InputsOutOfRange({p, &w}))
            if (problem.label.find("Andel") != std::string::npos)
                text += problem.label + "; ";
        return text;
    };
    EXPECT_EQ(named(-1.490116e-08f), "");
    EXPECT_EQ(named(1 + 1.2e-7f), "");
    EXPECT_EQ(named(-0.001f), "BetweenTempAndel; ");
    EXPECT_EQ(named(1.001f), "BetweenTempAndel; ");
}

// Bridges counted per m² of net area are at most ten on each m²; counted as occurrences they are not held
// to it.
TEST(InputRanges, BridgesPerSquareMetreAreAtMostTen) {
    struct Case {
        std::int16_t meas;
        float count;
        bool named;
    };
    const Case cases[] = {{1, 10, false}, {1, 10.5f, true}, {0, 500, false}};
    for (const Case &c : cases) {
        UmClass um;
        um.setLength_Bridge_Nr(2);
        um.setLength_Bridge_Meas(2, c.meas);
        um.setLength_Bridge_NumberPerDirection(3, 2, c.count);
        Project p;
        std::string named;
        for (const InputValueProblem &problem : InputsOutOfRange({p, nullptr, nullptr, nullptr, nullptr, &um}))
            if (problem.label.starts_with("UmData."))
                named += problem.label + "; ";
        EXPECT_EQ(named, c.named ? "UmData.Length_Bridge_NumberPerDirection(3, 2); " : "")
            << c.meas << " " << c.count;
    }
}

// What physics ties together names every value of the relation, as any of them may be the one set wrong:
// openings larger than their wall, a wall the floor area cannot have, more extra electricity than a
// building uses.
TEST(InputRanges, BrokenRelationsNameEachOfTheirValues) {
    const auto labels = [](const Project &p) {
        std::string text;
        for (const InputValueProblem &problem : InputRelationsBroken(p))
            text += problem.label + "; ";
        return text;
    };
    Project p;
    p.Qe_Totalyta = 100;
    for (int i = 0; i <= 3; ++i)
        p.Qe_Wall(i, 0) = 50;
    p.Qe_Roof(0) = 100;
    EXPECT_EQ(labels(p), "");
    p.Qe_Window(1, 0) = 45;
    p.Qe_PortArea(1) = 5; // exactly the wall: still within
    EXPECT_EQ(labels(p), "");
    p.Qe_PortArea(1) = 6;
    EXPECT_EQ(labels(p), "Qe_Wall(1, 0); Qe_Window(1, 0); Qe_PortArea(1); ");
    p.Qe_PortArea(1) = 0;
    p.Qe_Window(1, 0) = 0;
    p.Qe_Wall(2, 0) = 1001; // ten times the floor area and more
    EXPECT_EQ(labels(p), "Qe_Wall(2, 0); Qe_Totalyta; ");
    p.Qe_Wall(2, 0) = 50;
    p.Qe_Roof(3) = 101;
    EXPECT_EQ(labels(p), "Qe_Roof(0); Qe_Roof(3); ");
    p.Qe_Roof(3) = 0;
    // A roof or slab of ten times the floor area at most: 1000 m² over 100.
    p.Qe_Roof(0) = 1000;
    p.Qe_Base(0) = 1000;
    EXPECT_EQ(labels(p), "");
    p.Qe_Roof(0) = 1001;
    EXPECT_EQ(labels(p), "Qe_Roof(0); Qe_Totalyta; ");
    p.Qe_Roof(0) = 100;
    p.Qe_Base(0) = 1100;
    EXPECT_EQ(labels(p), "Qe_Base(0); Qe_Totalyta; ");
    p.Qe_Base(0) = 0;
    // A volume at most fifty metres over the floor area.
    p.Qe_VOLYM = 5000;
    EXPECT_EQ(labels(p), "");
    p.Qe_VOLYM = 5001;
    EXPECT_EQ(labels(p), "Qe_VOLYM; Qe_Totalyta; ");
    // And at least one metre over it: a floor of 1e7 m² under an office of 1,620 m³ is no building's.
    p.Qe_VOLYM = 100;
    EXPECT_EQ(labels(p), "");
    p.Qe_VOLYM = 99;
    EXPECT_EQ(labels(p), "Qe_VOLYM; Qe_Totalyta; ");
    p.Qe_Totalyta = 1e7f;
    p.Qe_VOLYM = 1620;
    for (int i = 0; i <= 3; ++i)
        p.Qe_Wall(i, 0) = 0;
    std::string said;
    for (const InputValueProblem &problem : InputRelationsBroken(p))
        said += problem.text() + "; ";
    EXPECT_EQ(said,
              "Qe_VOLYM = 1620 (>= 1 m × Qe_Totalyta = 1e+07 m³); Qe_Totalyta = 1e+07 (<= Qe_VOLYM / 1 m = "
              "1620 m²); ");
    p.Qe_Totalyta = 100;
    for (int i = 0; i <= 3; ++i)
        p.Qe_Wall(i, 0) = 50;
    p.Qe_VOLYM = 300;
    // 100 m² allow the extra users 5e7 Wh a year.
    p.Qe_Antal_ExtraEl = 2;
    p.Qe_ExtraEl(0) = {"", 1, 1000, 0, 0, 0, 0, 100};    // 1e5 Wh
    p.Qe_ExtraEl(1) = {"", 2, 8000, 0, 0, 0, 0, 3125};   // 5e7 Wh, with the first just beyond
    EXPECT_EQ(labels(p), "Qe_ExtraEl(1).Antal; Qe_ExtraEl(1).Drifttid; Qe_ExtraEl(1).Effekt; ");
    p.Qe_ExtraEl(1).Effekt = 3000;
    EXPECT_EQ(labels(p), "");
}

// A horizon's parts up to its last and a facade type's parts, each named with its entries; the parts of a
// facade type after those in use, and a slot after a horizon's last part, are not looked at.
TEST(InputRanges, TheHorizonsAndTheFacadeTypesPartsAreNamedWithTheirEntries) {
    ProjectDocument doc;
    doc.model->Qe_Totalyta = 100; // a bare model has no floor area
    FillProjectLists(doc, 3);
    const InputSources sources = InputSourcesOf(doc);
    ASSERT_TRUE(InputsOutOfRange(sources).empty()) << problemLines(InputsOutOfRange(sources));
    QELArchFile &drawing = doc.objects->ArchFile;
    drawing.FasadeDataList[2].Parts[2].ConstructPart = -1;
    drawing.FasadeDataList.resize(5); // the fourth facade type is no longer in use
    drawing.FasadeDataList[4].Parts.resize(1);
    drawing.FasadeDataList[4].Parts[0].ConstructPart = -1;
    ShadingFactor &collector = doc.objects->ShadingCollector;
    collector.Part[3].AngleLow = 200;
    collector.DelPart(1); // the part moves down to the last, 2
    doc.objects->ShadingWindow.SkyViewTable(360, 90) = 1.5f;
    doc.objects->ShadingWindow.Part.emplace_back().TopAngleHigh = -1; // a slot after the last part
    EXPECT_EQ(problemLines(InputsOutOfRange(sources)),
              "\nShadingWindow.SkyViewTable(360, 90) = 1.5 [0, 1]"
              "\nShadingCollector.Part(2).AngleLow = 200 [-180, 180] °"
              "\nArchFile.FasadeDataList(2).Parts(3).ConstructPart = -1 [0, 1e+07]");
}

// The build's table is the reader's list as it reads now, each field at its range: a table of an older
// reader, or runs joined over fields of another range or room type, would check what the file does not hold.
TEST(InputRanges, TheBuildsTableHoldsWhatTheReaderTakesEachAtItsRange) {
    std::vector<CataloguedField> now = ReadBackProjectFields();
    for (CataloguedField &f : UnheldProjectFields())
        now.push_back(std::move(f));
    const std::vector<CataloguedField> built = ProjectFieldCatalogue();
    ASSERT_EQ(built.size(), now.size());
    for (std::size_t i = 0; i < now.size(); ++i) {
        EXPECT_EQ(built[i].label, now[i].label) << i;
        EXPECT_EQ(built[i].offset, now[i].offset) << now[i].label;
        EXPECT_EQ(built[i].owner, now[i].owner) << now[i].label;
        EXPECT_EQ(built[i].isDouble, now[i].isDouble) << now[i].label;
        EXPECT_EQ(built[i].element, now[i].element) << now[i].label;
        EXPECT_EQ(built[i].outer, now[i].outer) << now[i].label;
    }
    // The bridge lists once, as any entry: each label with its entry's place; the controlled area and
    // the summary's own values.
    for (const char *label : {"UmData.Area_Bridge_Uvalue(#)",
                              "UmData.Length_Bridge_Length(#)",
                              "UmData.Point_Bridge_NumberPerDirection(5, #)",
                              "UmData.LegacyUm",
                              "ControlledAreas.Uval(6)",
                              "ControlledAreas.Flow(-2)",
                              "ArchFile.Cube(#).Height",
                              "ArchFile.Construct(#).UVal",
                              "ArchFile.Leakage(#).Data2",
                              "ArchFile.FasadeDataList(#).Temp",
                              "ArchFile.Lot_Grid",
                              "CurrentTotalAnalys.PrisEl",
                              "CurrentTotalAnalys.Åtgärd(#).kostnad",
                              "ArchFile.FasadeDataList(#).Parts(#).ConstructPart",
                              "ShadingWindow.Part(#).OpacTopAngleHigh",
                              "ShadingCollector.Part(#).AngleLow",
                              "ShadingWindow.ShadingFactors(2, 5, 2)",
                              "ShadingCollector.SFT(0, 0, -100)",
                              "ShadingWindow.ShadeCounter(2, 4, 2)",
                              "ShadingCollector.SkyViewTable(360, 90)",
                              "ShadingWindow.Decla(8)",
                              "ShadingCollector.Lattitude"})
        EXPECT_EQ(
            std::count_if(now.begin(), now.end(), [&](const CataloguedField &f) { return f.label == label; }),
            1)
            << label;
    // Every unit entry of the heat supply, each field under its own entry's name.
    for (int unit : {1, heat::Primärenergi::kMaxUnits}) {
        const std::string prefix = "HeatSupply.Unit(" + std::to_string(unit) + ").";
        const auto held = std::count_if(now.begin(), now.end(), [&](const CataloguedField &f) {
            return f.owner == CataloguedField::Owner::HeatUnit && f.element == unit &&
                   f.label.starts_with(prefix);
        });
        EXPECT_GT(held, 10) << unit;
    }
    const double inf = std::numeric_limits<double>::infinity();
    const FieldTable &table = ProjectFieldTable();
    for (const FieldRun &run : table.runs)
        for (std::size_t i = 0; i < run.count; ++i) {
            const std::string label = table.labels[run.firstLabel + i];
            const InputRange &r = *RangeOfField(label);
            const FieldBounds &b = table.bounds[run.bounds];
            for (const double v : {r.low, r.high, std::nextafter(r.low, -inf), std::nextafter(r.low, inf),
                                   std::nextafter(r.high, inf), r.unset, r.noLimit, 0.0, -1.0, -1e30, 1e30, inf, -inf,
                                   std::numeric_limits<double>::quiet_NaN()})
                EXPECT_EQ(b.contains(v), r.contains(v)) << label << " = " << v;
            // A Single at the edges of the range, as a Single's check compares.
            const float finf = std::numeric_limits<float>::infinity();
            for (const double edge : {r.low, r.high, r.unset, r.noLimit, 0.0}) {
                float f = std::nextafter(std::nextafter(static_cast<float>(edge), -finf), -finf);
                for (int k = 0; k < 5; ++k, f = std::nextafter(f, finf))
                    EXPECT_EQ(b.containsSingle(f), r.contains(f)) << label << " = " << f;
            }
            EXPECT_EQ(b.text, r.rangeText()) << label;
            const FieldSlot slot = SlotOfField(label);
            const int index = run.firstSlot + static_cast<int>(i) * run.slotStep;
            EXPECT_EQ(run.slot == FieldRun::RoomType ? index : -1, slot.roomType) << label;
            EXPECT_EQ(run.slot == FieldRun::ExtraEl ? index : -1, slot.extraEl) << label;
        }
}

// Nothing the program ships or wrote is refused: the built-in projects, saved as projects and as templates
// and opened again, and every committed project file of each generation.
TEST_F(InputRangesOfProjects, NothingTheProgramShipsOrWroteIsRefused) {
    const auto check = [&](const std::string &what) {
        const InputSources sources{project(),
                                   &HotWaterData(),
                                   &popt().GS(),
                                   &heat::HeatSupply(),
                                   &projectObjects().ControlledAreas,
                                   &UmData(),
                                   &projectObjects().ArchFile,
                                   &projectObjects().CurrentTotalAnalys,
                                   &projectObjects().ShadingWindow,
                                   &projectObjects().ShadingCollector};
        const std::vector<InputValueProblem> problems = InputsOutOfRange(sources);
        EXPECT_TRUE(problems.empty()) << what << problemLines(problems);
        const std::vector<InputValueProblem> broken = InputRelationsBroken(project());
        EXPECT_TRUE(broken.empty()) << what << problemLines(broken);
    };
    for (std::int16_t kind = 0; kind <= 3; ++kind) {
        NewProject(kind);
        project().Ps_AktuelProjectFile = path("built.qel");
        ASSERT_TRUE(SaveProjectFile());
        project().Ps_AktuelProjectFile = path("built.mall");
        ASSERT_TRUE(ArchSaveFile());
        NewProject(kind);
        ASSERT_EQ(ReadProjectFile(path("built.qel"), 0), 1);
        check("project " + std::to_string(kind));
        NewProject(kind);
        ArchLoadTemplate(path("built.mall"));
        ASSERT_EQ(projectGlobals().ProjectReadFailed, 0);
        check("template " + std::to_string(kind));
    }
    int files = 0;
    for (const char *folder : {"project_file", "project_read_and_run", "project_areas"})
        for (const auto &e :
             std::filesystem::directory_iterator(std::string(QEL_SOURCE_DIR) + "/fuzz/corpus/" + folder)) {
            NewProject(0);
            ASSERT_EQ(ReadProjectFile(e.path().string(), 0), 1) << e.path();
            check(e.path().string());
            ++files;
        }
    EXPECT_GE(files, 10);
}

} // namespace

namespace {

// A text is held to what a project file's text field can hold, counted in characters: "ä" is two bytes
// and one character. A longer one is named with its count; the save of it would fail.
TEST(InputRanges, ATextLongerThanAFileHoldsIsNamedByItsCharacters) {
    struct Case {
        std::string text;
        bool named;
        double characters; // named with
    };
    std::string umlauts;
    for (int i = 0; i < 32767; ++i)
        umlauts += "\u00e4";
    const Case cases[] = {
        {std::string(32767, 'x'), false, 0},
        {std::string(32768, 'x'), true, 32768},
        {umlauts, false, 0},                 // 65534 bytes, 32767 characters
        {umlauts + "\u00e4", true, 32768},   // 65536 bytes
        {std::string(100000, 'x'), true, 100000},
    };
    for (const Case &c : cases) {
        auto p = std::make_unique<qel::Project>();
        p->Ps_Typename(3) = c.text;
        const std::vector<qel::InputValueProblem> problems = qel::TextsTooLong(*p);
        const std::string what = std::to_string(c.text.size()) + " bytes";
        if (!c.named) {
            EXPECT_TRUE(problems.empty()) << what << ":" << qel::problemLines(problems);
            continue;
        }
        ASSERT_EQ(problems.size(), 1u) << what << ":" << qel::problemLines(problems);
        EXPECT_EQ(problems[0].label, "Ps_Typename(3)");
        EXPECT_EQ(problems[0].value, c.characters) << what;
    }
}

} // namespace

namespace {

// A day type's air system is one of the list's six (0 none to 5 natural ventilation); any other is named
// for that day type, and the run's check refuses on it as on a number outside its range.
TEST(InputRanges, AnAirSystemOutsideTheListIsNamed) {
    struct Case {
        std::int16_t system;
        bool named;
    };
    const Case cases[] = {{-32768, true}, {-1, true}, {0, false}, {3, false}, {5, false}, {6, true}, {32767, true}};
    for (const Case &c : cases)
        for (int d = 1; d <= 2; ++d) {
            auto p = std::make_unique<qel::Project>();
            p->Qe_Systemval(1) = p->Qe_Systemval(2) = 1;
            p->Qe_Systemval(d) = c.system;
            int named = 0;
            for (const qel::InputValueProblem &problem : qel::InputsOutOfRange({*p}))
                if (problem.label.rfind("Qe_Systemval", 0) == 0) {
                    ++named;
                    EXPECT_EQ(problem.label, "Qe_Systemval(" + std::to_string(d) + ")");
                    EXPECT_EQ(problem.value, c.system);
                    EXPECT_EQ(problem.range, "[0, 5]");
                }
            EXPECT_EQ(named, c.named ? 1 : 0) << c.system << " in day type " << d;
        }
}

} // namespace

namespace {

// With the outdoor-temperature control of the air flow on, water cooling and exhaust air run at the
// lowest flow per m² of floor: beyond 20 l/(s·m²) both the flow and the switch are named; with the
// control off, or another system, the lowest flow is a share and nothing is said.
TEST(InputRanges, TheLowestFlowUnderTheOutdoorTemperatureControlIsAFlowABuildingHas) {
    struct Case {
        std::int16_t system;
        std::int16_t control;
        float flow;
        bool named;
    };
    const Case cases[] = {
        {3, 1, 100, true}, {4, 1, 20.5f, true}, {3, 1, 20, false}, {4, 1, 2, false},
        {3, 0, 100, false}, {1, 1, 100, false}, {5, 1, 100, false},
    };
    for (const Case &c : cases)
        for (int d = 1; d <= 2; ++d) {
            auto p = std::make_unique<qel::Project>();
            p->Qe_Systemval(d) = c.system;
            p->SpecialFlag(d, 2) = c.control;
            p->Qe_MinFlow(d, 0) = c.flow;
            std::string named;
            for (const qel::InputValueProblem &problem : qel::InputRelationsBroken(*p))
                if (problem.label.rfind("Qe_MinFlow", 0) == 0 || problem.label.rfind("SpecialFlag", 0) == 0)
                    named += problem.label + ";";
            const std::string expected = "Qe_MinFlow(" + std::to_string(d) + ", 0);SpecialFlag(" +
                                         std::to_string(d) + ", 2);";
            EXPECT_EQ(named, c.named ? expected : "")
                << "system " << c.system << ", control " << c.control << ", flow " << c.flow << ", day type " << d;
        }
}

} // namespace
