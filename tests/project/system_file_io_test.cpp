// System files saved from the working set and loaded back: both day types with a holiday schedule, the
// weekday standing in for a missing holiday, and damaged or foreign files refused without a trace.
#include "project/system_file_io.h"

#include "loads/shema.h"
#include "platform/binary_io.h"
#include "support/hostile_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using namespace qel;
namespace fs = std::filesystem;

// The tests share a round trip: fill() gives a day type recognisable values, SaveSystemFile writes
// them, LoadSystemFileIntoWorkingSet reads them into fresh copies, and expectDay() compares. Both
// functions of the product return an empty text on success and something else on failure.
class SystemFileIoTest : public ::testing::Test {
protected:
    // Process number and test name together keep tests apart that run at the same time, so no test
    // sees another's files.
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("qes-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
    }
    // Removes the folder with its contents, also when a test stopped at a failed assertion.
    void TearDown() override { fs::remove_all(folder); }

    // Distinct values for day type d: base 10 for the weekday, 20 for the holiday.
    static void fill(SystemFileCopies &c, int d, bool schedule) {
        // The fractions added to b (0.5, 0.25, 0.125, 0.0625 and their like) are exact in binary.
        // They survive a float in the file unchanged, so the comparisons can ask for equality
        // without a tolerance.
        const float b = 10.0f * static_cast<float>(d);
        c.SupplyAirTempLowForm[d] = b + 1;
        c.SupplyAirTempHighForm[d] = b + 2;
        c.UteTempMinInblåsForm[d] = b + 3;
        c.UteTempMaxInblåsForm[d] = b + 4;
        c.ReturnAirByDayType[d] = b + 5;
        c.SupplyAirFlowMaxForm[d] = b + 6;
        c.SupplyAirFlowDimForm[d] = b + 7;
        c.InvalueHyg[d][1] = b + 8;
        c.InvalueHyg[d][2] = b + 9;
        c.MinFlowForm[d][0] = b + 0.5f;
        c.DFlowBreakForm[d][1] = b + 0.25f;
        c.FantalCav[d] = b + 0.75f;
        c.SfpExponentTypeForm[d] = 2;
        c.SfpExponentForm[d] = 3;
        c.SystemValOption[d] = static_cast<std::int16_t>(d + 2);
        // Weekday and holiday get different non-zero values, so both a lost sign and a mixed-up
        // day type show.
        c.AutoFlow[d] = d == 1 ? -1 : 1;
        c.ACForm[d] = -1;
        c.ACnightForm[d] = static_cast<std::int16_t>(d);
        c.SpecialFlagForm[d][4] = static_cast<std::int16_t>(d);
        c.SpecialValueForm[d][9] = b + 0.125f;
        c.FlowExcText[d][1] = "text " + std::to_string(d);
        c.FlowExcSwitch[d][1] = static_cast<std::int16_t>(d + 5);
        c.DetaljFanText[d] = d == 1 ? "Vardag" : "Helg";
        // For the weekday this gives lowest 10.5, set point 23 and highest 24 by day, and 9.5, 25
        // and 26 by night, in rising order as in a real system.
        c.MinTillatenTempForm[d][1] = b + 0.5f;
        c.MinTillatenTempForm[d][2] = b - 0.5f;
        c.MaxTillatenTempForm[d][1] = b + 14;
        c.MaxTillatenTempForm[d][2] = b + 16;
        c.SetpointOnForm[d][1] = b + 13;
        c.SetpointOnForm[d][2] = b + 15;
        c.AdvancedVVXValue[d][3] = b + 0.0625f;
        c.CoolSwitchDayForm[d] = static_cast<std::int16_t>(d);
        // Just the holiday has this switch on; -1 is its true value.
        c.DiffrentInAirTempForm[1][d] = d == 2 ? -1 : 0;
        // Without the flag LShema is not called at all, because naming a schedule through it would
        // create one.
        if (schedule) {
            c.SystemShemaGrupp.LShema(d, 0, 1, 1)->Namn = d == 1 ? "Fläkt vardag" : "Fläkt helg";
        }
    }

    // The values fill() gave day type `from`, found in day type `d` of c.
    static void expectDay(const SystemFileCopies &c, int d, int from) {
        SCOPED_TRACE(::testing::Message() << "day type " << d);
        // The expected values are made by fill() itself, so a changed number there needs no change
        // here. A field added to fill() does need a line of its own below, or it goes unchecked.
        // Schedules are left out, and the tests check their names themselves.
        SystemFileCopies want;
        fill(want, from, false);
        EXPECT_EQ(c.SupplyAirTempLowForm[d], want.SupplyAirTempLowForm[from]);
        EXPECT_EQ(c.SupplyAirTempHighForm[d], want.SupplyAirTempHighForm[from]);
        EXPECT_EQ(c.UteTempMinInblåsForm[d], want.UteTempMinInblåsForm[from]);
        EXPECT_EQ(c.UteTempMaxInblåsForm[d], want.UteTempMaxInblåsForm[from]);
        EXPECT_EQ(c.ReturnAirByDayType[d], want.ReturnAirByDayType[from]);
        EXPECT_EQ(c.SupplyAirFlowMaxForm[d], want.SupplyAirFlowMaxForm[from]);
        EXPECT_EQ(c.SupplyAirFlowDimForm[d], want.SupplyAirFlowDimForm[from]);
        EXPECT_EQ(c.InvalueHyg[d][1], want.InvalueHyg[from][1]);
        EXPECT_EQ(c.InvalueHyg[d][2], want.InvalueHyg[from][2]);
        EXPECT_EQ(c.MinFlowForm[d][0], want.MinFlowForm[from][0]);
        EXPECT_EQ(c.DFlowBreakForm[d][1], want.DFlowBreakForm[from][1]);
        EXPECT_EQ(c.FantalCav[d], want.FantalCav[from]);
        // Written as a plain number, since fill() gives both day types the same exponent; the same
        // goes for ACForm.
        EXPECT_EQ(c.SfpExponentForm[d], 3);
        EXPECT_EQ(c.SystemValOption[d], want.SystemValOption[from]);
        EXPECT_EQ(c.AutoFlow[d], want.AutoFlow[from]);
        EXPECT_EQ(c.ACForm[d], -1);
        EXPECT_EQ(c.ACnightForm[d], want.ACnightForm[from]);
        EXPECT_EQ(c.SpecialFlagForm[d][4], want.SpecialFlagForm[from][4]);
        EXPECT_EQ(c.SpecialValueForm[d][9], want.SpecialValueForm[from][9]);
        EXPECT_EQ(c.FlowExcText[d][1], want.FlowExcText[from][1]);
        EXPECT_EQ(c.FlowExcSwitch[d][1], want.FlowExcSwitch[from][1]);
        EXPECT_EQ(c.DetaljFanText[d], want.DetaljFanText[from]);
        for (int part = 1; part <= 2; ++part) {
            EXPECT_EQ(c.MinTillatenTempForm[d][part], want.MinTillatenTempForm[from][part]) << part;
            EXPECT_EQ(c.MaxTillatenTempForm[d][part], want.MaxTillatenTempForm[from][part]) << part;
            EXPECT_EQ(c.SetpointOnForm[d][part], want.SetpointOnForm[from][part]) << part;
        }
        EXPECT_EQ(c.AdvancedVVXValue[d][3], want.AdvancedVVXValue[from][3]);
        EXPECT_EQ(c.CoolSwitchDayForm[d], want.CoolSwitchDayForm[from]);
        EXPECT_EQ(c.DiffrentInAirTempForm[1][d], want.DiffrentInAirTempForm[1][from]);
    }

    fs::path folder;
};

// For each field a valid file is saved with a marker in that field, the marker's bytes are
// exchanged for a value that is no proper number, and the file is loaded. The load has to succeed,
// name the field, and keep what was there before.
TEST_F(SystemFileIoTest, ValuesThatAreNoNumbersAreNamedAndNotTaken) {
    // Exact as a float and not among the values of fill(), so its bytes can be found in the file
    // and stand for the one field under test.
    constexpr float kMarker = 4321.125f;
    constexpr float kHeld = 2.5f; // what the working set held before the load
    const struct {
        const char *field;
        // Gives access to the field in whichever copies are passed, so the same row can write the
        // marker, preset the held value and read the result. The lambdas spell out the reference
        // as return type; without it they would return a copy.
        std::function<float &(SystemFileCopies &)> value;
        bool schedule = false; // a schedule's value: it gets a new schedule's
    } cases[] = {
        {"CavLeaking", [](SystemFileCopies &c) -> float & { return c.CavLeaking; }},
        {"SpecialValueForm(2, 3)", [](SystemFileCopies &c) -> float & { return c.SpecialValueForm[2][3]; }},
        {"ComponentEnergyByDayTypeForm(1, 3, 4)",
         [](SystemFileCopies &c) -> float & { return c.ComponentEnergyByDayTypeForm[1][3][4]; }},
        {"MaxTillatenTempForm(2, 1)",
         [](SystemFileCopies &c) -> float & { return c.MaxTillatenTempForm[2][1]; }},
        {"MinFlowForm(1, 1)", [](SystemFileCopies &c) -> float & { return c.MinFlowForm[1][1]; }},
        {"KylfaktorCav(2)", [](SystemFileCopies &c) -> float & { return c.KylfaktorCav[2]; }},
        {"CavCoilDataForm(1)", [](SystemFileCopies &c) -> float & { return c.CavCoilDataForm[1]; }},
        {"AdvancedVVXValue(2, 4)", [](SystemFileCopies &c) -> float & { return c.AdvancedVVXValue[2][4]; }},
        {"LShema(2, 0, 1, 1).MaxEVärde",
         [](SystemFileCopies &c) -> float & { return c.SystemShemaGrupp.LShema(2, 0, 1, 1)->MaxEVärde; },
         true},
    };
    for (const auto &c : cases)
        for (float hostile : qeltest::kHostileValues<float>) {
            SCOPED_TRACE(std::string(c.field) + " = " + readValueText(hostile));
            SystemFileCopies saved;
            fill(saved, 1, true);
            fill(saved, 2, true);
            // Must follow fill(), which writes some of the same fields: MaxTillatenTempForm(2, 1)
            // would be set back to 34.
            c.value(saved) = kMarker;
            const fs::path file = folder / "kontor.qes";
            ASSERT_EQ(SaveSystemFile(file, saved), "");
            std::stringstream bytes;
            bytes << std::ifstream(file, std::ios::binary).rdbuf();
            // Opening the stream again truncates the file, and the temporary is destroyed at the
            // end of the statement, so the bytes are on disk before the load reads them.
            std::ofstream(file, std::ios::binary) << qeltest::withValueFor(bytes.str(), kMarker, hostile);

            SystemFileCopies loaded;
            // For the schedule row this creates a schedule that the load then replaces, so 2.5
            // must not come back there.
            c.value(loaded) = kHeld;
            RejectedValues rejected;
            // A value that is turned down is no failure of the file: the message stays empty and
            // the list tells what was left out.
            ASSERT_EQ(LoadSystemFileIntoWorkingSet(file, loaded, &rejected), "");
            ASSERT_EQ(rejected.size(), 1u);
            EXPECT_EQ(rejected[0].field, c.field);
            // Compared as text, because a NaN is not equal even to itself.
            EXPECT_EQ(readValueText(rejected[0].value), readValueText(hostile));
            EXPECT_EQ(c.value(loaded), c.schedule ? Shema().MaxEVärde : kHeld);
            // The weekday is used since none of the exchanged fields is among the weekday values
            // that fill() writes, whereas the holiday's highest temperature is one of the rows.
            expectDay(loaded, 1, 1); // the rest is read
        }
}

TEST_F(SystemFileIoTest, BothDayTypesComeBackWithTheHolidaySchedule) {
    SystemFileCopies saved;
    saved.workholi = 1;
    saved.CavLeaking = 0.4f;
    saved.CavLeakfakt = 3;
    saved.CavCoilDataForm = {1, 2, 3};
    fill(saved, 1, true);
    fill(saved, 2, true);
    const fs::path file = folder / "kontor.qes";
    ASSERT_EQ(SaveSystemFile(file, saved), "");

    SystemFileCopies loaded;
    ASSERT_EQ(LoadSystemFileIntoWorkingSet(file, loaded), "");
    expectDay(loaded, 1, 1);
    expectDay(loaded, 2, 2);
    EXPECT_EQ(loaded.workholi, 1);
    EXPECT_EQ(loaded.CavLeaking, 0.4f);
    EXPECT_EQ(loaded.CavLeakfakt, 3);
    EXPECT_EQ(loaded.CavCoilDataForm[2], 3);
    for (int d = 1; d <= 2; ++d) {
        // Slot 0 means there is no such schedule, so the slot is checked before it is used.
        const std::int16_t slot = loaded.SystemShemaGrupp.ExistShema(d, 0, 1, 1);
        ASSERT_GT(slot, 0);
        EXPECT_EQ(loaded.SystemShemaGrupp.slotSchedule(d, slot)->Namn,
                  d == 1 ? "Fläkt vardag" : "Fläkt helg");
    }
    // Saved again, the same bytes (the path field aside).
    const fs::path again = folder / "kontor2.qes";
    ASSERT_EQ(SaveSystemFile(again, loaded), "");
    // The second name is one character longer and the file grows by 2 bytes, which is the path's
    // share; a difference beyond that would mean the load had changed something.
    EXPECT_EQ(fs::file_size(again), fs::file_size(file) + 2);
}

TEST_F(SystemFileIoTest, WithoutAHolidayScheduleTheHolidayKeepsItsOwnValues) {
    SystemFileCopies saved;
    saved.workholi = 1;
    fill(saved, 1, true);
    fill(saved, 2, false);
    const fs::path file = folder / "vardag.qes";
    ASSERT_EQ(SaveSystemFile(file, saved), "");
    SystemFileCopies loaded;
    // An old schedule is put in beforehand, to show that a file without a holiday schedule removes
    // it and does not leave it beside the new values.
    loaded.SystemShemaGrupp.LShema(2, 0, 1, 1)->Namn = "old holiday";
    ASSERT_EQ(LoadSystemFileIntoWorkingSet(file, loaded), "");
    expectDay(loaded, 1, 1);
    // The missing schedule must not make the weekday stand in for the holiday's other values.
    expectDay(loaded, 2, 2);
    EXPECT_EQ(loaded.SystemShemaGrupp.ExistShema(2, 0, 1, 1), 0);
}

// Every value the file carries, named, for filling and comparing alike.
template <typename Visit> void eachField(SystemFileCopies &c, Visit &&v) {
    v("workholi", c.workholi);
    v("CavLeaking", c.CavLeaking);
    v("CavLeakfakt", c.CavLeakfakt);
    v("SfpModeForm", c.SfpModeForm);
    for (int k = 0; k <= 2; ++k)
        v("CavCoilDataForm" + std::to_string(k), c.CavCoilDataForm[static_cast<std::size_t>(k)]);
    for (int d = 1; d <= 2; ++d) {
        const std::string D = "(" + std::to_string(d) + ")";
        // Builds names such as SpecialFlagForm(2)[3] for the third flag of day type 2. It refers
        // to D, so it must not outlive this round of the loop.
        auto at = [&D](const char *name, int k) { return name + D + "[" + std::to_string(k) + "]"; };
        for (int k = 1; k <= 4; ++k)
            v(at("SpecialFlagForm", k), c.SpecialFlagForm[d][k]);
        // Unlike the flags above, these lists also use element 0.
        for (int k = 0; k <= 12; ++k) {
            v(at("SpecialValueForm", k), c.SpecialValueForm[d][k]);
            v(at("FlowExcText", k), c.FlowExcText[d][k]);
            v(at("FlowExcSwitch", k), c.FlowExcSwitch[d][k]);
            v(at("AirSysPair1Form", k), c.AirSysPair1Form[d][k]);
        }
        v("DiffrentInAirTempValueForm" + D, c.DiffrentInAirTempValueForm[d]);
        // Row and column are packed into one number for the name: cell 3,4 becomes 34. With
        // columns up to 6 no two cells share a number.
        for (int i = 1; i <= 6; ++i)
            for (int j = 0; j <= 6; ++j)
                v(at("ComponentEnergyByDayTypeForm", 10 * i + j), c.ComponentEnergyByDayTypeForm[d][i][j]);
        for (int k = 1; k <= 5; ++k)
            for (int j = 0; j <= 1; ++j)
                v(at("IndoorTempPairsForm", 10 * k + j),
                  c.IndoorTempPairsForm[d][k][static_cast<std::size_t>(j)]);
        // The temperatures count day and night as 1 and 2, the two flow arrays count from 0, hence
        // part - 1.
        for (int part = 1; part <= 2; ++part) {
            v(at("MinTillatenTempForm", part), c.MinTillatenTempForm[d][part]);
            v(at("MaxTillatenTempForm", part), c.MaxTillatenTempForm[d][part]);
            v(at("SetpointOnForm", part), c.SetpointOnForm[d][part]);
            v(at("InvalueHyg", part), c.InvalueHyg[d][part]);
            v(at("MinFlowForm", part - 1), c.MinFlowForm[d][part - 1]);
            v(at("DFlowBreakForm", part - 1), c.DFlowBreakForm[d][part - 1]);
        }
        for (int t = 1; t <= 4; ++t) {
            v(at("AdvancedVVXValue", t), c.AdvancedVVXValue[d][t]);
            v(at("AirSysFormLong2 1", t), c.AirSysFormLong2[d][1][t]);
            v(at("AirSysFormLong2 2", t), c.AirSysFormLong2[d][2][t]);
        }
        v("FantalCav" + D, c.FantalCav[d]);
        v("DetaljFanSet" + D, c.DetaljFanSet[d]);
        v("DetaljFanNr" + D, c.DetaljFanNr[d]);
        v("DetaljFanText" + D, c.DetaljFanText[d]);
        v("ACForm" + D, c.ACForm[d]);
        v("ACnightForm" + D, c.ACnightForm[d]);
        v("HygienExist" + D, c.HygienExist[d]);
        v("CoolOnValueForm" + D, c.CoolOnValueForm[d]);
        v("SupplyAirFlowDimForm" + D, c.SupplyAirFlowDimForm[d]);
        v("SupplyAirTempLowForm" + D, c.SupplyAirTempLowForm[d]);
        v("SupplyAirTempHighForm" + D, c.SupplyAirTempHighForm[d]);
        v("CoolLimitOnForm" + D, c.CoolLimitOnForm[d]);
        v("MaxCoolPercentForm" + D, c.MaxCoolPercentForm[d]);
        v("iMemory_CoolOn" + D, c.iMemory_CoolOn[d]);
        v("CoolRegenForm" + D, c.CoolRegenForm[d]);
        v("AutoFlow" + D, c.AutoFlow[d]);
        v("FreeCoolTempForm" + D, c.FreeCoolTempForm[d]);
        v("BrytPunktForm" + D, c.BrytPunktForm[d]);
        v("KylfaktorCav" + D, c.KylfaktorCav[d]);
        v("FreeCoolForm" + D, c.FreeCoolForm[d]);
        v("ReturnAirByDayType" + D, c.ReturnAirByDayType[d]);
        v("AirSysFormSingle" + D, c.AirSysFormSingle[d]);
        v("AdvancedVVXLong" + D, c.AdvancedVVXLong[d]);
        v("MinFlowExc" + D, c.MinFlowExc[d]);
        v("NightOnlyLowFlowForm" + D, c.NightOnlyLowFlowForm[d]);
        v("SupplyAirFlowMaxForm" + D, c.SupplyAirFlowMaxForm[d]);
        v("MaxIntBelastningForm" + D, c.MaxIntBelastningForm[d]);
        v("UteTempMaxInblåsForm" + D, c.UteTempMaxInblåsForm[d]);
        v("UteTempMinInblåsForm" + D, c.UteTempMinInblåsForm[d]);
        v("FreqContrCav" + D, c.FreqContrCav[d]);
        v("NightFanForm" + D, c.NightFanForm[d]);
        v("ForcedNightCoolForm" + D, c.ForcedNightCoolForm[d]);
        v("ForcedNightCoolOffForm" + D, c.ForcedNightCoolOffForm[d]);
        v("SfpHygDayForm" + D, c.SfpHygDayForm[d]);
        v("SfpHygNightForm" + D, c.SfpHygNightForm[d]);
        v("SfpZeroFlowForm" + D, c.SfpZeroFlowForm[d]);
        v("SfpExponentTypeForm" + D, c.SfpExponentTypeForm[d]);
        v("SfpExponentForm" + D, c.SfpExponentForm[d]);
        v("AirSysPair2Form" + D, c.AirSysPair2Form[d]);
        v("SfpFlowData1Form" + D, c.SfpFlowData1Form[d]);
        v("SfpFlowData2Form" + D, c.SfpFlowData2Form[d]);
        v("SfpFlowData3Form" + D, c.SfpFlowData3Form[d]);
        // With Distinct this is a running number far from any real system type, and the round trip
        // must still return it as it is: the load does not correct the type.
        v("SystemValOption" + D, c.SystemValOption[d]);
        v("CoolSwitchDayForm" + D, c.CoolSwitchDayForm[d]);
    }
}

// Each field a value of its own: whole numbers counted up (the file keeps the fan-curve exponent whole),
// texts numbered.
struct Distinct {
    // Counting begins at 1 and runs on across the three overloads, so no field gets 0 and no two
    // share a number. A field the file dropped would therefore stand out. The total stays in the
    // hundreds, which both a 16-bit integer and a float hold exactly.
    int n = 0;
    void operator()(const std::string &, std::int16_t &x) { x = static_cast<std::int16_t>(++n); }
    void operator()(const std::string &, float &x) { x = static_cast<float>(++n); }
    void operator()(const std::string &, std::string &x) { x = "t" + std::to_string(++n); }
};

// Turning everything into text lets integers, floats and strings share one map. The stream's
// default six digits are enough because Distinct gives small whole numbers; fractions with more
// digits would be shortened here.
std::map<std::string, std::string> valuesOf(SystemFileCopies &c) {
    std::map<std::string, std::string> out;
    eachField(c, [&out](const std::string &name, auto &x) {
        std::ostringstream s;
        s << x;
        out[name] = s.str();
    });
    return out;
}

// Binary mode and the stream-buffer iterator keep each byte, including those that formatted
// reading would skip as white space.
std::string bytesOf(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(SystemFileIoTest, EveryFieldOfBothDayTypesComesBackAndSavesToTheSameBytes) {
    // Both layouts are tried, since the schedule is an optional part and what follows it moves
    // within the file.
    for (bool holidaySchedule : {true, false}) {
        SCOPED_TRACE(holidaySchedule ? "holiday schedule" : "no holiday schedule");
        SystemFileCopies saved;
        eachField(saved, Distinct{});
        // The two switches of a different supply-air temperature are kept as true (-1) or false.
        saved.DiffrentInAirTempForm[0][1] = saved.DiffrentInAirTempForm[1][2] = -1;
        saved.SystemShemaGrupp.LShema(1, 0, 1, 1)->Namn = "Fläkt vardag";
        if (holidaySchedule)
            saved.SystemShemaGrupp.LShema(2, 0, 1, 1)->Namn = "Fläkt helg";
        const fs::path file = folder / "alla.qes";
        ASSERT_EQ(SaveSystemFile(file, saved), "");
        // Kept in memory now, because the second save overwrites the same file.
        const std::string first = bytesOf(file);

        SystemFileCopies loaded;
        ASSERT_EQ(LoadSystemFileIntoWorkingSet(file, loaded), "");
        const auto want = valuesOf(saved);
        const auto got = valuesOf(loaded);
        // Going through the map reports a mismatch under the field's name, and the loop goes on to
        // the remaining fields.
        for (const auto &[name, value] : want)
            EXPECT_EQ(got.at(name), value) << name;
        for (int s = 0; s <= 1; ++s)
            for (int d = 1; d <= 2; ++d)
                EXPECT_EQ(loaded.DiffrentInAirTempForm[s][d], saved.DiffrentInAirTempForm[s][d]) << s << d;

        // Saved under the same path as before: the file contains its path, and another name would
        // make the bytes differ.
        ASSERT_EQ(SaveSystemFile(file, loaded), "");
        EXPECT_EQ(bytesOf(file), first);
    }
}

TEST_F(SystemFileIoTest, DamagedAndForeignFilesLeaveTheWorkingSet) {
    SystemFileCopies saved;
    fill(saved, 1, true);
    fill(saved, 2, true);
    const fs::path good = folder / "good.qes";
    ASSERT_EQ(SaveSystemFile(good, saved), "");
    std::string bytes;
    {
        std::ifstream in(good, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    struct Case {
        const char *what;
        std::string content;
    };
    // The first two end too early, at different depths, the next two were never system files, and
    // the last has a complete body followed by 64 extra bytes, which must be refused as well.
    const Case cases[] = {
        {"cut in the second day-type block", bytes.substr(0, bytes.size() - 200)},
        {"cut inside the holiday schedule", bytes.substr(0, bytes.size() / 4)},
        {"empty", ""},
        {"a text file", std::string(4000, 'x')},
        {"trailing bytes", bytes + std::string(64, '\1')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = folder / "bad.qes";
        {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << c.content;
        }
        SystemFileCopies ws;
        fill(ws, 1, true);
        fill(ws, 2, true);
        // The saved file has 21 here. If a refused load had already copied its values over, the 99
        // would be gone.
        ws.SupplyAirTempLowForm[2] = 99;
        EXPECT_NE(LoadSystemFileIntoWorkingSet(file, ws), "");
        EXPECT_EQ(ws.SupplyAirTempLowForm[2], 99);
        expectDay(ws, 1, 1);
        EXPECT_EQ(ws.SystemShemaGrupp.slotSchedule(2, ws.SystemShemaGrupp.ExistShema(2, 0, 1, 1))->Namn,
                  "Fläkt helg");
    }
    // A file that lacks only the last two switches is an older one and reads.
    {
        const fs::path file = folder / "older.qes";
        // Four bytes are two 16-bit switches, the end of the layout.
        std::ofstream(file, std::ios::binary) << bytes.substr(0, bytes.size() - 4);
        SystemFileCopies ws;
        ASSERT_EQ(LoadSystemFileIntoWorkingSet(file, ws), "");
        // The full file carries -1 for this switch, from fill(); where the file lacks it, the
        // switch is off.
        EXPECT_EQ(ws.DiffrentInAirTempForm[1][2], 0);
    }
}

TEST_F(SystemFileIoTest, ListsOnlyTheSystemFilesOfTheFolder) {
    SystemFileCopies ws;
    // Saved in the order b, a, while the list is expected as a, b, so the names come back sorted.
    ASSERT_EQ(SaveSystemFile(folder / "b.qes", ws), "");
    ASSERT_EQ(SaveSystemFile(folder / "a.qes", ws), "");
    std::ofstream(folder / "note.txt") << "x";
    // A system file one level down shows that subfolders are not searched.
    fs::create_directories(folder / "sub");
    ASSERT_EQ(SaveSystemFile(folder / "sub" / "c.qes", ws), "");
    // The extra parentheses keep the macro from taking the comma between the names as one between
    // its own arguments.
    EXPECT_EQ(SystemFileNames(folder), (std::vector<std::string>{"a.qes", "b.qes"}));
}

} // namespace
