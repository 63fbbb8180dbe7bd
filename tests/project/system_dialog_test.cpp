// The climate-control system dialog's state without widgets: day types and their split, the system-type
// options, the temperature rows and power unit, the editor button, and OK, which checks both day types'
// set-point order before it writes anything.
#include "project/system_dialog.h"

#include "common/helper_services.h"
#include "loads/shema.h"
#include "project/project_model.h"
#include "startup/program_state.h"

#include "support/helper_fakes.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace qel;
using S = qel::SystemControl;
using qeltest::ScriptedPrompt;

// A test prepares the project, calls open(), works the controls by click and typeText, and then
// either looks at the dialog's working copies or calls ok() and looks at the project. Prompt and
// schedules live on across several open() calls in one test.
class SystemDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{".", ","});
        // With 100 m² a power of 20 W/m² is 2 kW, which the test of the power unit relies on.
        p.Qe_Totalyta = 100;
        p.Qe_VOLYM = 250;
        for (int d = 1; d <= 2; ++d) {
            p.Qe_Systemval[d] = 1;
            p.Qe_SupplyAirTemp_low[d] = 16;
            p.Qe_SupplyAirFlow_Max[d] = 2;
            p.Bl_UserFlowSel[d] = 1;
            p.Lv_MinTillatenTemp(d, 1) = 20;
            p.Lv_MinTillatenTemp(d, 2) = 18;
            p.Lv_MaxTillatenTemp(d, 1) = 24;
            p.Lv_MaxTillatenTemp(d, 2) = 26;
            p.Lv_BörTemp(d, 1) = 24;
            p.Lv_BörTemp(d, 2) = 26;
            // The set points are not in force, yet Lv_BörTemp holds 24 and 26; that is why a
            // hidden set-point box still has a text to check.
            p.SetpointOn(d, 1) = -999;
            p.SetpointOn(d, 2) = -999;
            p.CoolOnValue[d] = 20;
            p.CalculatedAirFlow[d] = 1.5f;
            p.AirSysPair1(d, 6) = 1; // a fan of fixed speed, as Qe_FreqContr says
        }
        // The one value in which the holiday differs from the weekday (15 against 16), so a copy
        // from one to the other can be seen.
        p.Qe_SupplyAirTemp_low[2] = 15;
        p.DataChanged = 0;
    }
    // Builds a new dialog from the project as it stands, so changes to p must come before this
    // call. The previous dialog is destroyed, and references returned by earlier calls must not be
    // used again.
    SystemDialog &open() {
        dialog = std::make_unique<SystemDialog>(
            p, qel::Services(qel::programServices().texts(), qel::programServices().control(), prompt));
        std::int16_t showNoSystem = 0;
        // Loading comes before activation, in the order a form would run them.
        dialog->Form_Load(schedules, DesignPowers{}, showNoSystem);
        dialog->Form_Activate();
        return *dialog;
    }
    // Needs an open dialog. The flow callback returns the same 1.5 that SetUp stored in
    // CalculatedAirFlow, so it brings no new value into an OK without edits; the last callback
    // counts how often the project is stamped.
    bool ok() {
        return dialog->Ok_Click(
            schedules, [](int, float) { return 1.5f; }, [this] { ++stamps; });
    }

    ScopedProgramState state_;
    Project p;
    ShemaGrupp schedules;
    ScriptedPrompt prompt;
    // Declared after the project, the schedules and the prompt it works with, so it is destroyed
    // before them.
    std::unique_ptr<SystemDialog> dialog;
    int stamps = 0;
};

TEST_F(SystemDialogTest, DayTypesKeepTheirBoxesAndJoiningThemCopiesTheWeekday) {
    SystemDialog &v = open();
    EXPECT_FALSE(v.c(S::Week, 0).visible) << "one day type while the split is off";
    // In click the second argument is the control's index, with -1 for a control that has none,
    // and the third is its new value.
    v.click(S::workholi, -1, 1);
    EXPECT_TRUE(v.c(S::Week, 1).visible);
    EXPECT_EQ(v.c(S::SystemInfo, 0).text, "Systemtyp vardagar:#3354");
    EXPECT_EQ(v.ws.SupplyAirTempLowForm[2], 15.0f) << "the split keeps the holiday's own";

    v.typeText(S::tvarde, 0, "21");
    // The same box serves both day types, so each change of day type must store the text and fetch
    // the other one: the weekday's 21 is put away, the holiday shows its 20 from the project, is
    // changed to 19, and both come back when chosen again.
    v.click(S::Week, 1, 1);
    EXPECT_EQ(v.USERDAY_I, 2);
    EXPECT_EQ(v.c(S::HelgVarL).text, "Helgdag");
    EXPECT_EQ(v.c(S::tvarde, 0).text, "20");
    v.typeText(S::tvarde, 0, "19");
    v.click(S::Week, 0, 1);
    EXPECT_EQ(v.c(S::tvarde, 0).text, "21");
    v.click(S::Week, 1, 1);
    EXPECT_EQ(v.c(S::tvarde, 0).text, "19");

    // Joining while the holiday is on display must also move the display back, or later typing
    // would go to a day type that no longer has controls.
    v.click(S::workholi, -1, 0);
    EXPECT_EQ(v.WeekType, 1) << "the weekday is shown again";
    EXPECT_EQ(v.ws.SupplyAirTempLowForm[2], 16.0f) << "joined, the holiday is the weekday's";
}

TEST_F(SystemDialogTest, EqualisingCopiesTheListedSettingsAndTheFanSchedule) {
    struct Case {
        bool weekday, holiday;
        bool holidayAfter;
    };
    // The holiday ends up with whatever the weekday has. A weekday without a fan schedule removes
    // the holiday's, and a weekday with one replaces it.
    const Case cases[] = {{false, true, false}, {true, true, true}, {false, false, false}};
    for (const Case &k : cases) {
        SCOPED_TRACE(std::to_string(k.weekday) + std::to_string(k.holiday));
        // Emptied for each row, since a name written through LShema is what makes a schedule
        // exist.
        schedules = ShemaGrupp{};
        if (k.weekday)
            schedules.LShema(1, 0, 1, 1)->Namn = "Vardag";
        if (k.holiday)
            schedules.LShema(2, 0, 1, 1)->Namn = "Helg";
        SystemDialog &v = open();
        // Set after open(), which fills the working copies from the project, and before SetEqual,
        // which must leave these two behind.
        v.ws.SpecialFlagForm[1][2] = 1;
        v.ws.AirSysFormSingle[1] = 1;
        v.SetEqual();
        EXPECT_EQ(v.ws.SupplyAirTempLowForm[2], 16.0f);
        EXPECT_EQ(v.ws.SpecialFlagForm[2][2], 0) << "special settings stay per day type";
        EXPECT_EQ(v.ws.AirSysFormSingle[2], 0.0f) << "so do the heat-exchanger copies";
        // Existence is asked through ExistShema first; LShema is used below just when the schedule
        // is known to be there.
        EXPECT_EQ(v.ws.SystemShemaGrupp.ExistShema(2, 0, 1, 1) > 0, k.holidayAfter);
        if (k.holidayAfter) {
            EXPECT_EQ(v.ws.SystemShemaGrupp.LShema(2, 0, 1, 1)->Namn, "Vardag");
        }
    }
}

TEST_F(SystemDialogTest, SystemTypesPresetTheWorkingCopiesOnly) {
    struct Case {
        int type;
        const char *highest, *setPoint;
        bool highestShown, coolingEnabled, editor;
        std::int16_t cooling;
        float hygiene;
    };
    // Type 2 pulls the highest temperature and the set point down to the lowest, 20. Types 4 and 5
    // have no highest temperature, written as 999, and drop cooling; they differ in the hygiene
    // flow, 0.5 against 0. Type 0 keeps the project's 24.
    const Case cases[] = {
        {2, "20", "20", true, false, true, 1, 0},
        {4, "999", "24", false, false, true, 0, 0.5f},
        {5, "999", "24", false, false, true, 0, 0},
        {0, "24", "24", true, true, false, 1, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.type);
        // No row presses OK, so p is untouched and each row starts from the same dialog.
        SystemDialog &v = open();
        // A cooling power of 0 can bring up message boxes, and how many depends on the type, so
        // they are not queued one by one.
        prompt.okBoxesAnswerThemselves();
        v.typeText(S::komcool, 0, "0");
        v.click(S::SYSTEMVAL, k.type, 1);
        EXPECT_EQ(v.ws.SystemValOption[1], k.type);
        EXPECT_EQ(v.c(S::tvarde, 1).text, k.highest);
        EXPECT_EQ(v.c(S::tvarde, 2).text, k.setPoint);
        EXPECT_EQ(v.c(S::tvarde, 2).visible, k.type == 2) << "the set point is shown with its option";
        EXPECT_EQ(v.c(S::tvarde, 1).visible, k.highestShown);
        EXPECT_EQ(v.c(S::coolon).value, k.cooling);
        EXPECT_EQ(v.c(S::coolon).enabled, k.coolingEnabled);
        EXPECT_EQ(v.c(S::WorkMode, 0).visible, k.editor);
        EXPECT_EQ(v.ws.InvalueHyg[1][1], k.hygiene);
        EXPECT_EQ(p.Lv_MaxTillatenTemp(1, 1), 24.0f) << "the project waits for OK";
        EXPECT_EQ(p.Qe_Systemval[1], 1);
        EXPECT_TRUE(v.c(S::FrameOfWarning).visible);
        EXPECT_EQ(v.temperatureDiagramMenu, k.type >= 1 && k.type <= 3);
        EXPECT_EQ(v.energyHelpMenu, k.type == 1 || k.type == 2);
        // The ventilation's part of the cooling power follows the type at once: none without a highest
        // temperature, else the supply air warmed to the type's highest.
        EXPECT_EQ(v.c(S::ventcool).visible, k.highestShown);
        // Without a highest temperature the text is hidden and is not parsed.
        if (k.highestShown) {
            const double rise = std::stod(k.highest) - v.ws.SupplyAirTempLowForm[1];
            // For type 2 with a flow of 2 this is (20 - 16) × 2 × 1.2156 = 9.72, raised to 9.8.
            // The tiny subtraction keeps floating-point noise from lifting an exact tenth. The
            // dialog adds a tenth even to an exact one, so the tolerance is just above 0.1.
            const double part = std::ceil(rise * v.ws.SupplyAirFlowDimForm[1] * 1.2156 * 10 - 1e-9) / 10;
            EXPECT_NEAR(std::stod(v.c(S::ventcool).text), part, 0.1001) << v.c(S::ventcool).text;
        }
    }
}

TEST_F(SystemDialogTest, CoolingRequirementAndPowerUnit) {
    SystemDialog &v = open();
    // Set-point control is switched on first, so that dropping the cooling requirement has
    // something to undo.
    v.click(S::Setpoint_on, 0, 1);
    v.click(S::coolon, -1, 0);
    // Boxes 1 and 11 are the highest temperatures of day and night; both must lose their limit.
    EXPECT_EQ(v.c(S::tvarde, 1).text, "999");
    EXPECT_EQ(v.c(S::tvarde, 11).text, "999");
    EXPECT_EQ(v.c(S::Setpoint_on, 1).value, 1);
    EXPECT_FALSE(v.c(S::tvarde, 2).visible);
    EXPECT_EQ(v.ws.ACForm[1], 0);
    v.typeText(S::tvarde, 0, "21");
    EXPECT_EQ(v.c(S::tvarde, 2).text, "999") << "the hidden set point follows a typed lowest temperature";

    // 20 W/m² at 100 m² is shown as 2.1 kW; back unchanged it is 20 again, and OK stores 20, not 21.1.
    v.click(S::sort, 1, 1);
    // 20 W/m² × 100 m² is 2.0 kW, shown with the extra tenth as 2.1. Converted back from that text
    // it would be 21, and 21.1 once raised again, so the dialog must keep the exact power beside
    // the text.
    EXPECT_EQ(v.c(S::komcool, 0).text, "2.1");
    EXPECT_EQ(v.c(S::sorttext, 0).text, "kW");
    v.click(S::sort, 0, 1);
    EXPECT_EQ(v.c(S::komcool, 0).text, "20");
    // OK is pressed while the box shows kW, to prove that the stored power does not come from the
    // text or its unit.
    v.click(S::sort, 1, 1);
    ASSERT_TRUE(ok());
    EXPECT_EQ(p.CoolOnValue[1], 20.0f);
    EXPECT_EQ(p.Lv_MaxTillatenTemp(1, 1), 999.0f);

    // The answer has to be queued before the click that asks. The refused option falls back to 0
    // by itself.
    prompt.answer(MsgResult::OK);
    v.click(S::HeatLimit, -1, 1);
    EXPECT_EQ(v.c(S::HeatLimit).value, 0);
    EXPECT_EQ(prompt.asked().back().text, "#3373");
}

TEST_F(SystemDialogTest, EditorButtonChecksOrderAndType) {
    {
        SystemDialog &v = open();
        v.typeText(S::tvarde, 0, "25"); // above the highest, 24
        // The input box offers ways to put the order right, by number. Anything that is declined
        // leaves the typed 25 in place and the editor closed.
        prompt.answerInput("4");        // declined
        EXPECT_FALSE(v.WorkMode_Click());
        EXPECT_EQ(v.c(S::tvarde, 0).text, "25");
    }
    {
        SystemDialog &v = open();
        v.typeText(S::tvarde, 0, "25");
        prompt.answerInput("0"); // the highest into the lowest
        EXPECT_TRUE(v.WorkMode_Click());
        EXPECT_EQ(v.c(S::tvarde, 0).text, "24");
        // After a successful check the corrected value is in the working copy too, not just in the
        // box.
        EXPECT_EQ(v.ws.MinTillatenTempForm[1][1], 24.0f);
        EXPECT_EQ(v.ws.SetpointOnForm[1][1], 999.0f) << "not controlled by the set point";
    }
    {
        // Changed before open(), because the dialog takes its type from the project.
        p.Qe_Systemval[1] = 0;
        SystemDialog &v = open();
        prompt.answer(MsgResult::OK);
        EXPECT_FALSE(v.WorkMode_Click());
        ASSERT_FALSE(prompt.asked().empty());
        EXPECT_EQ(prompt.asked().back().title, "#3384");
        EXPECT_EQ(prompt.asked().back().text, "#3383\n#5870");
    }
}

TEST_F(SystemDialogTest, OkChecksBothDayTypesBeforeWriting) {
    SystemDialog &v = open();
    v.click(S::workholi, -1, 1);
    v.typeText(S::tvarde, 0, "22");
    // From here typing goes to the holiday; the weekday's 22 is stored with its own day type.
    v.click(S::Week, 1, 1);
    v.typeText(S::tvarde, 10, "30"); // holiday night lowest above its highest, 26
    prompt.answerInput("4");
    EXPECT_FALSE(ok());
    EXPECT_EQ(p.Lv_MinTillatenTemp(1, 1), 20.0f) << "a declined holiday leaves the weekday unwritten";
    // The split belongs to the same all-or-nothing write: an early write of it would leave the
    // project with two day types and old values.
    EXPECT_EQ(p.AirWeekdayHolidaySplit, 0);
    EXPECT_EQ(stamps, 0);

    // The second try uses the same dialog, so the refusal must have kept the edits. This answer
    // moves the lowest, 30, into the highest, which is why the holiday night's highest becomes 30.
    prompt.answerInput("1"); // the lowest into the highest
    EXPECT_TRUE(ok());
    EXPECT_EQ(p.Lv_MinTillatenTemp(1, 1), 22.0f);
    EXPECT_EQ(p.Lv_MaxTillatenTemp(2, 2), 30.0f);
    EXPECT_EQ(p.AirWeekdayHolidaySplit, 1);
    EXPECT_GT(stamps, 0);
}

TEST_F(SystemDialogTest, OkHandsOverOnlyChangedFanSchedulesAndWindowAiring) {
    // With 0 as second index it is the fan's schedule, with 2 a load schedule; the dialog may hand
    // back the first kind alone.
    schedules.LShema(1, 0, 1, 1)->Namn = "Kontor";
    schedules.LShema(1, 2, 1, 1)->Namn = "Personer";
    {
        open();
        ASSERT_TRUE(ok());
        EXPECT_EQ(stamps, 0) << "an OK without a change leaves the stamp";
        EXPECT_EQ(p.DataChanged, 0);
        EXPECT_EQ(schedules.LShema(1, 0, 1, 1)->Namn, "Kontor") << "and the schedule group";
    }
    {
        SystemDialog &v = open();
        // Both kinds are altered in the working copy, so that the load schedule's old name
        // afterwards proves it was skipped and not merely equal.
        v.ws.SystemShemaGrupp.LShema(1, 0, 1, 1)->Namn = "Butik";
        v.ws.SystemShemaGrupp.LShema(1, 2, 1, 1)->Namn = "Gammal";
        v.windowAiring.WinOpening2 = 0.1f;
        // The changed opening reaches the button's text through this call; the project gets it at
        // OK.
        v.CollaVadring();
        EXPECT_EQ(v.c(S::extrem_knapp).text, "#3264");
        EXPECT_EQ(p.WinOpening2, 0.0f) << "the airing dialog edits the working copy";
        ASSERT_TRUE(ok());
        EXPECT_EQ(schedules.LShema(1, 0, 1, 1)->Namn, "Butik");
        EXPECT_EQ(schedules.LShema(1, 2, 1, 1)->Namn, "Personer") << "load schedules are not put back";
        EXPECT_EQ(p.WinOpening2, 0.1f);
        EXPECT_NE(p.DataChanged, 0);
        // The first block left the count at 0, so a positive count comes from this OK. How many
        // times it is stamped is left open.
        EXPECT_GT(stamps, 0);
    }
}

} // namespace
