// The system dialog after a system file was loaded: the weekday's controls and both day types' memory.
#include "project/system_dialog_setup.h"

#include "common/helper_services.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;
using qeltest::ScriptedPrompt;

// The program's texts and number format with the test's own prompt.
qel::Services servicesWith(qel::Prompt &prompt) {
    // The program's own prompt is left out of the copied services, and the bundle is built from
    // three parts: texts, number control and the caller's prompt. The prompt is handed over as a
    // reference, so a test can read what was asked after the call returns.
    const qel::Services program = qel::programServices();
    return {program.texts(), program.control(), prompt};
}

// Each test changes a few fields of ws, runs SetupAfterSystemFileLoad once or more, and checks
// three places: the returned view, ws itself and memory.
class SystemDialogSetupTest : public ::testing::Test {
protected:
    // Loops over cases call this again by hand, because the setup may change ws. It puts back just
    // the fields listed here; other fields of ws, and memory, carry over from the previous round.
    void SetUp() override {
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{".", ","});
        for (int d = 1; d <= 2; ++d) {
            ws.SystemValOption[d] = 1;
            // Lowest 21, set point 24 and highest 25 lie in rising order, so a test starts from a
            // plain cooled and heated system and disturbs one value at a time.
            ws.MinTillatenTempForm[d][1] = 21;
            ws.MaxTillatenTempForm[d][1] = 25;
            ws.SetpointOnForm[d][1] = 24;
            ws.SetpointOnForm[d][2] = 26;
            ws.CoolOnValueForm[d] = 40;
        }
    }
    // Declared ahead of the working copies, so it is constructed before them and destroyed after
    // them.
    ScopedProgramState state_;
    SystemFileCopies ws;
    SystemDialogMemory memory;
};

TEST_F(SystemDialogSetupTest, ControlsFollowTheLoadedSystemType) {
    struct Case {
        int option;
        bool editor, airing, highestRow, coolingEnabled;
        std::optional<bool> diagramMenu, energyMenu;
        int chosen;
    };
    // Types 1 to 3 have the row for the highest temperature, types 4 and 5 have window airing
    // instead and cooling disabled. Number 9 is no known type: it keeps the editor button, but no
    // type is chosen and neither menu is decided.
    const Case cases[] = {
        {1, true, false, true, true, true, true, 1},
        {2, true, false, true, true, true, true, 2},
        {3, true, false, true, true, true, false, 3},
        {4, true, true, false, false, false, false, 4},
        {5, true, true, false, false, false, false, 5},
        {9, true, false, true, true, std::nullopt, std::nullopt, 0},
        {0, false, false, true, true, false, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.option);
        SetUp();
        // The weekday's type alone varies; the holiday stays at type 1 from SetUp.
        ws.SystemValOption[1] = static_cast<std::int16_t>(c.option);
        ScriptedPrompt prompt;
        const SystemDialogView v = SetupAfterSystemFileLoad(ws, memory, {}, 25, servicesWith(prompt));
        EXPECT_EQ(v.editorButton, c.editor);
        EXPECT_EQ(v.windowAiring, c.airing);
        EXPECT_EQ(v.highestRow, c.highestRow);
        EXPECT_EQ(v.coolingEnabled, c.coolingEnabled);
        // Two optionals without a value are equal, while an empty one differs from false. Row 9
        // therefore demands that the menus are left undecided and not switched off.
        EXPECT_EQ(v.temperatureDiagramMenu, c.diagramMenu);
        EXPECT_EQ(v.energyHelpMenu, c.energyMenu);
        EXPECT_EQ(v.chosenType, c.chosen);
    }
}

TEST_F(SystemDialogSetupTest, NoSystemTestsTheLoadedCoolingPowerAndWritesTheBox) {
    ws.SystemValOption[1] = 0;
    // A loaded power of 0 together with no system type is what brings up the boxes. Both day types
    // start with the switch at -1, to show which of them gets cleared.
    ws.CoolOnValueForm[1] = 0;
    ws.DiffrentInAirTempForm[0][1] = -1;
    ws.DiffrentInAirTempForm[0][2] = -1;
    memory.coolPowerText[1] = "55"; // what the box showed before the load
    ScriptedPrompt prompt;
    prompt.answer(MsgResult::OK).answer(MsgResult::OK);
    const SystemDialogView v = SetupAfterSystemFileLoad(ws, memory, {}, 25, servicesWith(prompt));
    // An assertion that stops the test, because the next lines index both boxes.
    ASSERT_EQ(prompt.asked().size(), 2u);
    EXPECT_EQ(prompt.asked()[0].text, "#3381");
    // The fake texts come back as # and their number, so this one box joins texts 3134 and 3135
    // with a line break.
    EXPECT_EQ(prompt.asked()[1].text, "#3134\r\n#3135");
    EXPECT_EQ(v.coolPower, "0");
    EXPECT_EQ(memory.coolPowerText[1], "0");
    // The box and its memory show the loaded 0, while the working copy has been raised to 100;
    // text and value differ on purpose after this path.
    EXPECT_EQ(ws.CoolOnValueForm[1], 100);
    // The weekday's switch is cleared and the holiday's stays at -1.
    EXPECT_EQ(ws.DiffrentInAirTempForm[0][1], 0);
    EXPECT_EQ(ws.DiffrentInAirTempForm[0][2], -1);

    // With the loaded power above 0 nothing is asked, whatever the box showed.
    SetUp();
    ws.SystemValOption[1] = 0;
    // The remembered text is set to the opposite of the loaded power, so the outcome tells which
    // of the two is tested.
    memory.coolPowerText[1] = "0";
    ScriptedPrompt quiet;
    EXPECT_EQ(SetupAfterSystemFileLoad(ws, memory, {}, 25, servicesWith(quiet)).coolPower, "40");
}

TEST_F(SystemDialogSetupTest, TemperatureRequirementsAndMemoryOfBothDayTypes) {
    struct Case {
        const char *what;
        float highestWeekday, highestHoliday, lowest, setPoint;
        int option;
        bool cooling, heating, setpoint, cooledTypes;
        int chosen;
        const char *highestText;
    };
    // A highest temperature of 100 or 999 means no cooling: types 2 and 3 then become type 1, the
    // box reads 999, and a set point of 24 no longer counts. For heating the border lies between
    // -100, which is none, and -99.9, which is a real lowest temperature.
    const Case cases[] = {
        {"cooling required", 25, 26, 21, 24, 2, true, true, true, true, 2, "25"},
        {"999: VAV falls back to CAV", 999, 26, 21, 24, 2, false, true, false, false, 1, "999"},
        {"100 counts as none", 100, 26, 21, 24, 3, false, true, false, false, 1, "999"},
        {"lowest -100: no heating", 25, 26, -100, 24, 1, true, false, true, true, 1, "25"},
        {"lowest -99.9 heats", 25, 26, -99.9f, 24, 1, true, true, true, true, 1, "25"},
        {"set point -900 hides it", 25, 26, 21, -900, 1, true, true, false, true, 1, "25"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ws.SystemValOption[1] = static_cast<std::int16_t>(c.option);
        ws.MaxTillatenTempForm[1][1] = c.highestWeekday;
        ws.MaxTillatenTempForm[2][1] = c.highestHoliday;
        ws.MinTillatenTempForm[1][1] = c.lowest;
        ws.SetpointOnForm[1][1] = c.setPoint;
        ScriptedPrompt prompt;
        const SystemDialogView v = SetupAfterSystemFileLoad(ws, memory, {}, 25, servicesWith(prompt));
        EXPECT_EQ(v.coolingRequired, c.cooling);
        EXPECT_EQ(v.heatingRequired, c.heating);
        EXPECT_EQ(v.setpointControlled, c.setpoint);
        EXPECT_EQ(v.cooledTypesEnabled, c.cooledTypes);
        EXPECT_EQ(v.chosenType, c.chosen);
        EXPECT_EQ(v.highestDay, c.highestText);
        // Memory is not reset between the rows, so going from 25 to 999 and back proves that each
        // call writes it anew.
        EXPECT_EQ(memory.TemperatureMemory[1][1], c.highestText);
        EXPECT_EQ(memory.CoolOnMemory[2], 1);
        EXPECT_EQ(memory.TemperatureMemory[2][1], "26");
        // This stays 1 in the row with lowest -100 too, although the view says there that heating
        // is not required.
        EXPECT_EQ(memory.HeatOnMemory[1], 1);
        EXPECT_EQ(memory.HeatOnMemory[2], 1);
    }
}

TEST_F(SystemDialogSetupTest, PowersInTenthsRaisedByOne) {
    ws.SupplyAirTempLowForm[1] = 16;
    ws.SupplyAirFlowDimForm[1] = 2;
    ScriptedPrompt prompt;
    SystemDialogView v = SetupAfterSystemFileLoad(ws, memory, {-12.34f, -3, 20, 8}, 25, servicesWith(prompt));
    // The sign is dropped, the value is cut to tenths and one tenth is added: 12.34 gives 12.3 and
    // then 12.4, and 20 gives 20.1. Plain rounding up would leave 20 as it is.
    EXPECT_EQ(v.designCooling, "12.4");
    EXPECT_EQ(v.designHeating, "20.1");
    // (25 - 16) K × 2 l/s m² × 1.2156 = 21.88 W/m².
    EXPECT_EQ(v.ventilationCooling, "21.9");
    // A power that is already a whole tenth is raised as well, from 12.0 to 12.1.
    v = SetupAfterSystemFileLoad(ws, memory, {-12.0f, -12.0f, 0, 0}, 25, servicesWith(prompt));
    EXPECT_EQ(v.designCooling, "12.1");
}

} // namespace
