// The climate-control system file body, read from a fixture written from its layout table.
#include "common/program_services.h"
#include "common/string_field.h"
#include "legacy_fixtures.h"
#include "project/design_building_file.h"
#include "project/project_files.h"
#include "project/system_file_body.h"
#include "project_test_support.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/open_project_files.h"
#include "support/hostile_bytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

using namespace qel;

TEST(SystemFileBody, FieldsArriveWhereTheLayoutPutsThem) {
    SystemFileCopies c;
    Project p;
    plat::BinaryReader in(qeltest::climateSystemFile(1.4f, 1.4f, true));
    ReadSystemFileBody(in, 1, c, p);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(c.workholi, 1);
    EXPECT_EQ(c.SpecialFlagForm[2][3], 13);
    EXPECT_EQ(p.SystemValOption(1), 1); // the block's field 20 replaces the header's
    EXPECT_EQ(c.DiffrentInAirTempForm[0][1], -1);
    EXPECT_EQ(c.DiffrentInAirTempForm[0][2], 0);
    EXPECT_EQ(c.FantalCav[1], 52); // field 18, then block 42
    EXPECT_EQ(c.DetaljFanText[2], "Helg");
    EXPECT_EQ(p.Lv_BörTemp(1, 2), 21.5f);
    EXPECT_EQ(p.SetpointOn(2, 2), 22.5f);
    EXPECT_EQ(c.MaxTillatenTempForm[2][2], 26.5f);
    EXPECT_EQ(p.Qe_Systemval(1), 3); // field 59 wins over 41
    EXPECT_EQ(p.Qe_Systemval(2), 4);
    EXPECT_EQ(c.SfpExponentTypeForm[2], 70);
    EXPECT_EQ(c.SfpExponentForm[2], 74);
    EXPECT_EQ(c.FlowExcText[2][5], "B20_5"); // field 64 replaces field 16
    EXPECT_EQ(c.FlowExcSwitch[1][7], 7);
    EXPECT_EQ(p.Qe_HygienFlow(2, 2), 82);
    EXPECT_EQ(c.CavCoilDataForm[2], 7);
    EXPECT_EQ(c.AdvancedVVXValue[2][4], 0.9f);
    EXPECT_EQ(c.DiffrentInAirTempForm[1][1], 0); // the end of the file gives zeros
    const std::int16_t slot = c.SystemShemaGrupp.ExistShema(1, 0, 1, 1);
    ASSERT_GT(slot, 0);
    EXPECT_EQ(c.SystemShemaGrupp.slotSchedule(1, slot)->Namn, "Flaktschema");
    EXPECT_EQ(c.SystemShemaGrupp.ExistShema(2, 0, 1, 1), 0);
}

TEST(SystemFileBody, OlderMarkersLeaveOutTheLateFieldsAndTheSecondSetPoint) {
    SystemFileCopies c;
    c.CavCoilDataForm = {1, 2, 3};
    c.CoolSwitchDayForm[1] = 5;
    Project p;
    plat::BinaryReader in(qeltest::climateSystemFile(1.3f, 1.1f, false));
    ReadSystemFileBody(in, 0, c, p);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(c.workholi, 0); // the split box is set only when asked
    EXPECT_EQ(p.Lv_MinTillatenTemp(1, 2), p.Lv_MinTillatenTemp(1, 1));
    EXPECT_EQ(p.Lv_BörTemp(1, 2), p.Lv_BörTemp(1, 1));
    EXPECT_EQ(p.Lv_MaxTillatenTemp(2, 2), 26.5f); // only the weekday's second value follows the first
    EXPECT_EQ(c.CavCoilDataForm[0], 0);
    EXPECT_EQ(c.CoolSwitchDayForm[1], 0);
}

} // namespace

namespace {

class DesignBuilding : public qeltest::ProjectFileTest {};

TEST_F(DesignBuilding, SplitOffGivesTheHolidayTheWeekdaysAirHandling) {
    qel::Project &p = qel::project();
    p.DataChanged = 0;
    plat::BinaryWriter lead;
    WriteStringField(lead, "C:\\System.qes");
    qeltest::writeAll(path("module.qes"), lead.bytes() + qeltest::climateSystemFile(1.4f, 1.4f, true, 0));
    std::vector<std::int16_t> asked;
    qeltest::setDayType(2);
    // The air side's design flows: 1.5 on weekdays, 9 on holidays; the day types asked are recorded.
    struct AirSide : DesignBuildingHost {
        std::vector<std::int16_t> &asked;
        explicit AirSide(std::vector<std::int16_t> &asked)
            : DesignBuildingHost(&qel::popt(), &qel::currentClock()), asked(asked) {}
        std::optional<float> designAirFlow(std::int16_t d) override {
            asked.push_back(d);
            return d == 1 ? 1.5f : 9.0f;
        }
    } airSide(asked);
    qel::ProjectFileSession session = qel::openProjectSession();
    ReadDesignBuildingFile(session, path("module.qes"), airSide);
    EXPECT_EQ(p.AirWeekdayHolidaySplit, 0);
    EXPECT_EQ(p.Qe_Systemval(1), 1); // here block field 41; field 59 goes to SystemValOption
    EXPECT_EQ(p.SystemValOption(1), 3);
    EXPECT_EQ(p.Qe_Systemval(2), p.Qe_Systemval(1));
    EXPECT_EQ(p.SystemValOption(2), 4); // the second block's value stays
    EXPECT_EQ(p.IndoorTempPairs(2, 1, 3), p.IndoorTempPairs(1, 1, 3));
    EXPECT_EQ(p.Qe_FlowExcData(2, 5), p.Qe_FlowExcData(1, 5));
    EXPECT_EQ(p.Qe_SFP_ExponentType(1), 60); // the Single of field 53
    EXPECT_EQ(p.Qe_SFP_Exponent(1), 64);     // the Integer of field 54
    EXPECT_EQ(p.Bl_ACnight(1), 1);
    EXPECT_EQ(p.Bl_ACnight(2), 1);
    EXPECT_EQ(p.CavCoilData(0), 7);
    // Leakage factor from the two leakage values: (3.0 / 0.4 - 1) / sqrt(20) * 100.
    EXPECT_NEAR(p.Qe_Leakfakt, 145.34f, 0.01f);
    // Selection 0: the design flow is the calculated one, at most the highest flow.
    EXPECT_EQ(p.Bl_UserFlowSel(1), 0);
    EXPECT_EQ(p.Qe_SupplyAirFlow_Dim(1), 1.5f);
    EXPECT_FALSE(asked.empty());
    EXPECT_EQ(qeltest::dayType(), 1);
    EXPECT_EQ(p.Qe_DiffrentInAirTemp(1, 2), p.Qe_DiffrentInAirTemp(1, 1)); // the file ends before it
}

} // namespace

namespace {

class DesignBuildingFlowUnits : public qeltest::ProjectFileTest {};

// A module written by the system dialog's own writer, one number made hostile: the project keeps its value.
TEST(DesignBuildingBody, ValuesThatAreNoNumbersAreNamedAndNotTaken) {
    constexpr float kMarker = 4321.125f;
    const struct {
        const char *field;
        std::function<float &(SystemFileCopies &)> written;
        std::function<float &(Project &)> read;
    } cases[] = {
        {"Qe_Leaking", [](SystemFileCopies &c) -> float & { return c.CavLeaking; },
         [](Project &p) -> float & { return p.Qe_Leaking; }},
        {"SpecialValue(2, 3)", [](SystemFileCopies &c) -> float & { return c.SpecialValueForm[2][3]; },
         [](Project &p) -> float & { return p.SpecialValue(2, 3); }},
        {"ComponentEnergyByDayType(1, 3, 4)",
         [](SystemFileCopies &c) -> float & { return c.ComponentEnergyByDayTypeForm[1][3][4]; },
         [](Project &p) -> float & { return p.ComponentEnergyByDayType(1, 3, 4); }},
        {"Qe_MinFlow(1, 1)", [](SystemFileCopies &c) -> float & { return c.MinFlowForm[1][1]; },
         [](Project &p) -> float & { return p.Qe_MinFlow(1, 1); }},
        {"Qe_CoolFactor(2)", [](SystemFileCopies &c) -> float & { return c.KylfaktorCav[2]; },
         [](Project &p) -> float & { return p.Qe_CoolFactor(2); }},
    };
    for (const auto &c : cases)
        for (float hostile : qeltest::kHostileValues<float>) {
            SCOPED_TRACE(std::string(c.field) + " = " + readValueText(hostile));
            SystemFileCopies module;
            module.workholi = 1; // both day types their own
            c.written(module) = kMarker;
            plat::BinaryWriter out;
            WriteSystemFileBody(out, module);
            auto p = std::make_unique<Project>();
            c.read(*p) = 2.5f; // what the project held
            ShemaGrupp gs;
            std::int16_t userDay = 1;
            DesignBuildingHost host;
            RejectedValues rejected;
            plat::BinaryReader in(qeltest::withValueFor(out.bytes(), kMarker, hostile));
            ReadDesignBuildingBody(in, *p, gs, userDay, host, &rejected);
            ASSERT_EQ(rejected.size(), 1u);
            EXPECT_EQ(rejected[0].field, c.field);
            EXPECT_EQ(readValueText(rejected[0].value), readValueText(hostile));
            EXPECT_EQ(c.read(*p), 2.5f);
        }
}

// With the split off the holiday takes the weekday's flow-unit choice; a project with unsaved changes
// stores the module's flow kinds as the choices, also without an installed service.
TEST_F(DesignBuildingFlowUnits, FollowTheWeekdayAndTheModulesKinds) {
    qel::Project &p = qel::project();
    plat::BinaryWriter lead;
    WriteStringField(lead, "C:\\System.qes");
    qeltest::writeAll(path("module.qes"), lead.bytes() + qeltest::climateSystemFile(1.4f, 1.4f, true, 0));
    qel::ProgramSettings &s = qel::popt();
    s.setSortIndexExc(1, "3");
    s.setSortIndexExc(2, "0");
    p.DataChanged = 0;
    DesignBuildingHost defaults(&s, &qel::currentClock());
    qel::ProjectFileSession session = qel::openProjectSession();
    ReadDesignBuildingFile(session, path("module.qes"), defaults);
    EXPECT_EQ(s.SortIndexExc(2), "3");

    p.DataChanged = -1;
    ReadDesignBuildingFile(session, path("module.qes"), defaults);
    for (int m = 0; m <= 12; ++m)
        EXPECT_EQ(s.SortIndexExc(m), std::to_string(p.Qe_FlowExcSort(2, m))) << m;
}

} // namespace
