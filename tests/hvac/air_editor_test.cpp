// The air-handling editor's state without widgets: what opening shows and adjusts per system type, the
// main fields and their mirrors, the cooling and night options, the fan schedule panel, and OK, which
// writes the working set only when every check passed.
#include "hvac/air_editor.h"

#include "common/helper_services.h"
#include "loads/shema.h"
#include "startup/program_state.h"

#include "support/helper_fakes.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;
using A = qel::AirControl;
using qeltest::ScriptedPrompt;

// Each test prepares `ws` and `group`, opens an editor with open(type) and drives it through
// click, typeText and leave. Edits stay in the editor's boxes and copies until ok_Click(), but
// opening itself already writes some corrected values back to `ws`. SetUp() can be called again
// within a test to begin a further case with fresh data.
class AirEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{".", ","});
        ws = SystemFileCopies{};
        memory = AirEditorMemory{};
        for (int d = 1; d <= 2; ++d) {
            ws.SystemValOption[d] = 1;
            ws.SupplyAirTempLowForm[d] = 16;
            ws.SupplyAirTempHighForm[d] = 18;
            ws.UteTempMinInblåsForm[d] = -5;
            ws.UteTempMaxInblåsForm[d] = 15;
            ws.ReturnAirByDayType[d] = 60;
            // Agrees with the 2.0 from open()'s air-flow callback and with the text in
            // `FlowExcText[d][1]`.
            ws.SupplyAirFlowMaxForm[d] = 2;
            ws.AutoFlow[d] = 1;
            ws.BrytPunktForm[d] = 1;
            ws.FantalCav[d] = 2;
            // Choice 2 goes with the exponent 2.5 on the next line; keep the two in step.
            ws.SfpExponentTypeForm[d] = 2;
            ws.SfpExponentForm[d] = 2.5f;
            ws.KylfaktorCav[d] = 3;
            ws.ACForm[d] = 1;
            ws.MaxTillatenTempForm[d][1] = 24;
            ws.MaxTillatenTempForm[d][2] = 26;
            ws.InvalueHyg[d][2] = 2;
            ws.FlowExcText[d][1] = "2";
            ws.FlowExcText[d][4] = "2";
            for (int k : {0, 2, 3, 5, 6})
                ws.FlowExcText[d][k] = "0";
        }
        ws.CavLeaking = 0.1f;
        ws.CavLeakfakt = 0.3f;
        // The test keeps its own pointer to the group handed to the editor. After a second SetUp()
        // an older editor still holds the former group, so open() has to follow before the two
        // share one again.
        group = std::make_shared<ShemaGrupp>();
    }

    // Writes the system type into `ws` for day type d only and then builds the editor, which
    // replaces and destroys the previous one. The area of 1000 m² makes 1 l/s m² equal 1 m³/s, and
    // the highest outdoor temperature of 26 enters the cooling power.
    AirEditor &open(int type, bool coolingRequired = true, int d = 1) {
        ws.SystemValOption[d] = static_cast<std::int16_t>(type);
        AirEditorContext c{.airFlow = [](float) { return 2.0f; }};
        c.dayType = d;
        c.coolingRequired = coolingRequired;
        c.indoorLowestDay = "20";
        c.floorArea = 1000;
        c.volume = 2500;
        c.highestOutdoorTemp = 26;
        editor = std::make_unique<AirEditor>(ws, memory, c, programServices(prompt), group);
        editor->open();
        return *editor;
    }
    // The tests find the fan schedule of day type d under (d, 0, 1, 1). Called after open(), this
    // changes the group the editor is already using.
    void fanSchedule(int d, const std::string &name) {
        auto s = group->LShema(d, 0, 1, 1);
        s->Namn = name;
    }

    ScopedProgramState state_;
    ScriptedPrompt prompt;
    SystemFileCopies ws;
    AirEditorMemory memory;
    std::shared_ptr<ShemaGrupp> group;
    std::unique_ptr<AirEditor> editor;
};

TEST_F(AirEditorTest, OpeningFollowsTheSystemType) {
    struct Case {
        int type;
        const char *caption;
        bool nightCoolingRow, twoSpeed, ac, outdoorFlow, naturalDraught, heatRecovery;
        std::int16_t acForm, twoFlow;
        float forcedNightCool;
    };
    // The last three columns are values that opening writes to `ws` without any OK: cooling
    // becomes -1 for types 2 and 3, the two-speed setting becomes -1 for type 2, and forced night
    // cooling is cleared for types 4 and 5.
    const Case cases[] = {
        {1, "#3385", true, true, true, true, false, true, 1, 0, 1},
        {2, "#3386", true, false, false, false, false, true, -1, -1, 1},
        {3, "#2460", false, false, false, false, false, true, -1, 0, 1},
        {4, "#2436", false, false, true, true, false, false, 1, 0, 0},
        {5, "#3991", false, false, true, false, true, false, 1, 0, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.type);
        SetUp();
        // Starts at 1, so that the types which clear it can be told from those which leave it.
        ws.ForcedNightCoolForm[1] = 1;
        AirEditor &e = open(k.type);
        EXPECT_EQ(e.caption, k.caption);
        EXPECT_EQ(e.c(A::Explain, 2).visible, k.nightCoolingRow);
        EXPECT_EQ(e.c(A::TwoFS).visible, k.twoSpeed);
        EXPECT_EQ(e.c(A::AC).visible, k.ac);
        EXPECT_EQ(e.c(A::outdtcaf).visible, k.outdoorFlow);
        EXPECT_EQ(e.c(A::SJALVDRAG).visible, k.naturalDraught);
        EXPECT_EQ(e.c(A::Explain, 5).visible, k.heatRecovery);
        EXPECT_EQ(ws.ACForm[1], k.acForm);
        EXPECT_EQ(ws.MinFlowExc[1], k.twoFlow);
        EXPECT_EQ(ws.ForcedNightCoolForm[1], k.forcedNightCool);
        EXPECT_EQ(e.c(A::invalue, 1).text, "16");
        EXPECT_EQ(e.c(A::invalue, 6).text, "16") << "the mirror of the lower supply-air temperature";
        EXPECT_EQ(ws.ACForm[2], 1) << "the holiday is not touched";
    }
}

TEST_F(AirEditorTest, WithoutACoolingRequirementCoolingIsOffAndTheUsersFlowHolds) {
    // The stored -1 must be 1 after opening, while the hidden box reads 0. The tick and the stored
    // number do not use the same values.
    ws.AutoFlow[1] = -1;
    AirEditor &e = open(1, false);
    EXPECT_EQ(ws.ACForm[1], 0);
    EXPECT_EQ(e.c(A::AC).value, 0);
    EXPECT_FALSE(e.c(A::AC).enabled);
    EXPECT_FALSE(e.c(A::Auto_flow).visible);
    EXPECT_EQ(e.c(A::Auto_flow).value, 0);
    EXPECT_EQ(ws.AutoFlow[1], 1);
    EXPECT_FALSE(e.c(A::Explain, 0).visible);
    EXPECT_EQ(e.c(A::invalue, 3).text, "-999") << "without cooling one supply-air temperature only";
}

TEST_F(AirEditorTest, OpeningCorrectsTheFanCurveKindAndShowsTheSfpEquation) {
    struct Case {
        float kind;
        int option;
        float hygDay;
        const char *text;
        std::int16_t byEquation;
    };
    // A kind outside 0 to 3 moves to the nearest end: 7 becomes 3 and -1 becomes 0. For the day
    // SFP only the exact -999 means "by the equation"; -990 is shown as an ordinary number.
    const Case cases[] = {{7, 3, -999, "-", 1}, {-1, 0, -990, "-990", 0}, {2, 2, 1.25f, "1.25", 0}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.kind);
        SetUp();
        ws.SfpExponentTypeForm[1] = k.kind;
        ws.SfpHygDayForm[1] = k.hygDay;
        AirEditor &e = open(1);
        for (int o = 0; o <= 3; ++o)
            EXPECT_EQ(e.c(A::SFP_ExponentType_M, o).value, o == k.option ? 1 : 0);
        EXPECT_EQ(ws.SfpExponentTypeForm[1], static_cast<float>(k.option)) << "stored back at opening";
        EXPECT_EQ(e.c(A::SFP_FlowData_M, 1).text, k.text);
        EXPECT_EQ(e.c(A::SFP_FlowData_MCH, 1).value, k.byEquation);
    }
}

TEST_F(AirEditorTest, VavRemovesTheFanScheduleFromTheEditorsGroupOnly) {
    fanSchedule(1, "Kontor");
    // Gives the working set a group of its own, so removing the schedule from the editor's group
    // can be seen to leave this one alone.
    ws.SystemShemaGrupp = std::move(*group->tilldela_NyShemagrupp());
    AirEditor &e = open(2);
    EXPECT_EQ(e.editGroup().ExistShema(1, 0, 1, 1), 0);
    EXPECT_TRUE(e.c(A::HideSchema).visible);
    EXPECT_GT(ws.SystemShemaGrupp.ExistShema(1, 0, 1, 1), 0) << "a Cancel leaves the dialog's group";
}

TEST_F(AirEditorTest, MirrorsCoolingPowerAndOutdoorOrder) {
    AirEditor &e = open(1);
    // Boxes 0 and 3 mirror each other, so the typing is tried from both sides.
    e.typeText(A::invalue, 3, "19");
    EXPECT_EQ(e.c(A::invalue, 0).text, "19");
    e.typeText(A::invalue, 0, "20");
    EXPECT_EQ(e.c(A::invalue, 3).text, "20");

    // Cooling power: (Tmax − supply − regained) × 1.3, times the flow the program chose.
    struct Case {
        const char *low;
        std::int16_t regain, autoFlow;
        const char *power;
    };
    const Case cases[] = {
        {"16", 1, 1, "28"}, // R = (26 − 24) × 50 / 100 = 1, C = 11.7: 11.7 × 0.002 × 1215.6
        {"16", 0, 1, "32"}, // C = 13
        {"16", 1, 0, "0"},  // the user's flow: no power shown
        {"30", 0, 1, "0"},  // supply air warmer than the climate's highest
    };
    // The efficiency takes part in the regained share R, so it has to be in place before the first
    // case. The 24 in R is the fixture's first permitted room temperature.
    e.typeText(A::invalue, 5, "50");
    for (const Case &k : cases) {
        SCOPED_TRACE(k.low);
        // Setting the values directly runs no click handler, so the power is worked out anew only
        // by the typing below.
        e.c(A::CoolReGen).value = k.regain;
        e.c(A::Auto_flow).value = k.autoFlow;
        // Three cases in a row type "16". Emptying the box first makes the text really change each
        // time, so the calculation runs.
        e.typeText(A::invalue, 1, "");
        e.typeText(A::invalue, 1, k.low);
        EXPECT_EQ(e.c(A::maxcoolmp).text, k.power);
        EXPECT_EQ(e.c(A::invalue, 6).text, k.low);
    }
    EXPECT_EQ(memory.MaxcoolmpCav, 0.0f);

    e.typeText(A::invalue, 2, "12");
    e.typeText(A::invalue, 4, "10");
    // Leaving a box is what enforces that the lower outdoor limit is not above the upper one. Box
    // 4 was left with 10, so box 2 follows down from 12; two lines on, box 2 is left with 12 and
    // pulls box 4 up.
    e.leave(A::invalue, 4);
    EXPECT_EQ(e.c(A::invalue, 2).text, "10") << "the box left wins";
    e.typeText(A::invalue, 2, "12");
    e.leave(A::invalue, 2);
    EXPECT_EQ(e.c(A::invalue, 4).text, "12");

    // The last case above switched this off, so it is switched on again to show what clears it.
    e.c(A::Auto_flow).value = 1;
    e.focus(A::invalue, 7);
    EXPECT_EQ(e.c(A::Auto_flow).value, 1) << "the focus alone changes nothing";
    e.typeText(A::invalue, 7, "14");
    EXPECT_EQ(e.c(A::Auto_flow).value, 0) << "a typed different supply-air temperature is the user's flow";
}

TEST_F(AirEditorTest, FullFlowSwitchCyclesThreeStates) {
    AirEditor &e = open(1);
    EXPECT_EQ(e.c(A::UFSV).text, "#3265");
    // The captions after the first, second and third click. The third click returns to the caption
    // shown at opening, and in that state the flow box is locked and coloured.
    const char *const captions[] = {"#3334", "#3335", "#3265"};
    const bool locked[] = {false, false, true};
    for (int i = 0; i < 3; ++i) {
        e.click(A::UFSV, -1, 0);
        EXPECT_EQ(e.c(A::UFSV).text, captions[i]);
        EXPECT_EQ(!e.c(A::invalueMaxFlow).enabled, locked[i]);
        EXPECT_EQ(e.c(A::invalueMaxFlow).backColour, locked[i] ? 0x00FFFFu : 0u);
    }
}

TEST_F(AirEditorTest, CoolingOffAndOnRestoresTheOutdoorLimit) {
    AirEditor &e = open(1);
    // Differs from the stored 15, so the 22 that comes back below is the typed limit and not the
    // one from `ws`.
    e.typeText(A::invalue, 4, "22");
    e.click(A::AC, -1, 0);
    EXPECT_EQ(e.c(A::invalue, 3).text, "-999");
    EXPECT_FALSE(e.c(A::invalue, 4).visible);
    EXPECT_TRUE(e.c(A::NoVp).visible);
    e.click(A::AC, -1, 1);
    EXPECT_EQ(e.c(A::invalue, 4).text, "22");
    // With cooling on again the upper supply-air temperature starts from the lower one, not from
    // its earlier value.
    EXPECT_EQ(e.c(A::invalue, 3).text, e.c(A::invalue, 1).text);

    // A remembered limit outside -100..100 becomes 25; a remembered 0 stays.
    for (const auto &[saved, shown] : {std::pair{500.0f, "25"}, std::pair{0.0f, "0"}}) {
        e.click(A::AC, -1, 0);
        // Must stand between the two clicks: switching cooling off saves the box into this field
        // and would overwrite a value set earlier.
        memory.UteTempMaxSaved = saved;
        e.click(A::AC, -1, 1);
        EXPECT_EQ(e.c(A::invalue, 4).text, shown);
    }

    // A factor of 1 is district cooling; choosing the machine again starts at 2.5.
    e.typeText(A::kylfaktor, -1, "1");
    e.click(A::AC, -1, 0);
    e.click(A::AC, -1, 1);
    // The choice follows from the factor: 1 selects district cooling and hides the factor box.
    EXPECT_EQ(e.c(A::kylmaskin, 1).value, 1);
    EXPECT_FALSE(e.c(A::kylfaktor).visible);
    // Going back to the machine has to replace the factor, because a 1 left in the box would mean
    // district cooling again.
    e.click(A::kylmaskin, 0, 1);
    EXPECT_EQ(e.c(A::kylfaktor).text, "2.5");
    EXPECT_TRUE(e.c(A::kylfaktor).visible);
}

TEST_F(AirEditorTest, NightOptionsFollowEachOther) {
    {
        AirEditor &e = open(2);
        // Active night cooling needs the fans at night, so ticking it ticks night operation and
        // locks that box.
        e.click(A::ANK, -1, 1);
        EXPECT_EQ(e.c(A::nightfan).value, 1);
        EXPECT_FALSE(e.c(A::nightfan).enabled);
        e.click(A::ANK, -1, 0);
        EXPECT_TRUE(e.c(A::nightfan).enabled);
        EXPECT_EQ(e.c(A::nightfan).value, 1) << "clearing unlocks but leaves night operation on";
    }
    {
        SetUp();
        AirEditor &e = open(4);
        // Both boxes are set directly to reach the state with both on without running any handler;
        // the click under test is then the first one.
        e.c(A::nightfan).value = 1;
        e.c(A::ANK).value = 1;
        e.click(A::nightfan, -1, 0);
        // The dependence also works in the other direction: without night operation, active night
        // cooling is cleared and its row hidden.
        EXPECT_EQ(e.c(A::ANK).value, 0);
        EXPECT_FALSE(e.c(A::Explain, 2).visible);
    }
    {
        SetUp();
        AirEditor &e = open(1);
        // Ticked first, so that two-speed operation has something to clear when it is chosen two
        // lines below.
        e.click(A::outdtcaf, -1, 1);
        e.click(A::nightfan, -1, 1);
        e.click(A::TwoFS, -1, 1);
        EXPECT_EQ(e.c(A::outdtcaf).value, 0);
        EXPECT_FALSE(e.c(A::outdtcaf).enabled);
        EXPECT_TRUE(e.c(A::Explain, 6).visible);
        EXPECT_TRUE(e.c(A::Explain, 8).visible);
        EXPECT_TRUE(e.c(A::FFnatt).visible);
        e.click(A::FFnatt, -1, 1);
        EXPECT_FALSE(e.c(A::Explain, 8).visible) << "minimum flow at night hides the break point";
        // The copy records the choice as 2 for minimum flow at night and 1 otherwise, alongside
        // the row that is hidden or shown.
        EXPECT_EQ(e.copies().BrytPunktCav, 2);
        e.click(A::FFnatt, -1, 0);
        EXPECT_TRUE(e.c(A::Explain, 8).visible);
        EXPECT_EQ(e.copies().BrytPunktCav, 1);
        // Leaving two-speed operation unlocks the outdoor flow box and takes the break point row
        // away.
        e.click(A::TwoFS, -1, 0);
        EXPECT_TRUE(e.c(A::outdtcaf).enabled);
        EXPECT_FALSE(e.c(A::Explain, 8).visible);
    }
}

TEST_F(AirEditorTest, AdvancedHeatExchangerOffResetsTheEditorsCopiesOnly) {
    // Non-zero values in each of the three places, so that the zeros expected after the click
    // prove a reset.
    ws.AdvancedVVXValue[1][1] = 1;
    ws.AdvancedVVXValue[1][3] = 1;
    ws.AirSysFormLong2[1][1][2] = 0.7f;
    ws.AirSysFormSingle[1] = 1;
    AirEditor &e = open(1);
    EXPECT_EQ(e.c(A::AdvancedVVX).value, 1);
    EXPECT_TRUE(e.c(A::AdvancedVVX_Set).visible);
    e.click(A::AdvancedVVX, -1, 0);
    EXPECT_EQ(e.copies().HxUseCav[1][3], 0.0f);
    EXPECT_EQ(e.copies().HxValueCav[1][1][2], 0.0f);
    EXPECT_EQ(e.copies().HxSingleCav[1], 0.0f);
    EXPECT_EQ(ws.AdvancedVVXValue[1][3], 1.0f) << "the working set follows only on OK";
}

TEST_F(AirEditorTest, FanScheduleRenameAndDelete) {
    fanSchedule(1, "Kontor");
    AirEditor &e = open(1);
    EXPECT_TRUE(e.c(A::Shedule).visible);
    EXPECT_EQ(e.c(A::NamnSh).text, "Kontor");
    // The locked box is one effect of an existing schedule; deleting the schedule below must
    // unlock it again.
    EXPECT_FALSE(e.c(A::nightfan).enabled) << "a fan schedule runs the fans at night";
    e.typeText(A::NamnSh, -1, "Butik");
    // Renaming acts on the shared group at once and does not wait for OK.
    EXPECT_EQ(group->LShema(1, 0, 1, 1)->Namn, "Butik");

    int changed = 0;
    // The scripted answer has to be queued before the click that asks the question.
    prompt.answer(MsgResult::No);
    e.DelSh_Click([&] { ++changed; });
    EXPECT_EQ(changed, 1) << "a No marks the project changed as well";
    EXPECT_GT(group->ExistShema(1, 0, 1, 1), 0);
    prompt.answer(MsgResult::Yes);
    e.DelSh_Click([&] { ++changed; });
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(group->ExistShema(1, 0, 1, 1), 0);
    EXPECT_FALSE(e.c(A::Shedule).visible);
    EXPECT_FALSE(e.c(A::EditSh).visible);
    EXPECT_TRUE(e.c(A::nightfan).enabled);
}

TEST_F(AirEditorTest, OkWritesTheDayTypeAndHandsOverTheSchedules) {
    fanSchedule(1, "Kontor");
    AirEditor &e = open(2);
    // Opening a type 2 system removes "Kontor" from the editor's group, so this schedule is put
    // there after opening. Finding "Ny" in `ws` later shows that OK hands over the group as it
    // stands at that moment.
    fanSchedule(1, "Ny");
    e.typeText(A::invalue, 1, "17");
    // The first text is the day flow and the second the night flow; they end up in elements 1 and
    // 2 of `InvalueHyg`.
    e.setHygieneFlows("0.35", "0.1");
    EXPECT_EQ(e.c(A::invalueHygDay, 0).text, "0.35");
    ASSERT_TRUE(e.ok_Click());
    EXPECT_EQ(ws.SupplyAirTempLowForm[1], 17.0f);
    EXPECT_EQ(ws.InvalueHyg[1][1], 0.35f);
    EXPECT_EQ(ws.InvalueHyg[1][2], 0.1f);
    // The editor was opened for day type 1, so day type 2 keeps the fixture's 16.
    EXPECT_EQ(ws.SupplyAirTempLowForm[2], 16.0f);
    ASSERT_GT(ws.SystemShemaGrupp.ExistShema(1, 0, 1, 1), 0);
    EXPECT_EQ(ws.SystemShemaGrupp.LShema(1, 0, 1, 1)->Namn, "Ny");
    EXPECT_NE(ws.SystemShemaGrupp.LShema(1, 0, 1, 1), group->LShema(1, 0, 1, 1))
        << "the dialog gets a copy, not the editor's group";
}

TEST_F(AirEditorTest, AFailedOkWritesNothing) {
    AirEditor &e = open(1);
    // The minimum flow is checked when two-speed operation is on, so this click is needed for the
    // bad text to matter.
    e.click(A::TwoFS, -1, 1);
    e.typeText(A::invalue, 1, "17");
    // A minimum flow that is no number fails at the low-speed step.
    e.typeText(A::MinFlowExc, -1, "abc");
    // The failure raises one message, and its answer must be waiting before OK is clicked.
    prompt.answer(MsgResult::OK);
    EXPECT_FALSE(e.ok_Click());
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].title, "#3315");
    EXPECT_EQ(ws.SupplyAirTempLowForm[1], 16.0f) << "what came before the failure is not written either";
}

TEST_F(AirEditorTest, AFlowInAHiddenRowIsKeptAsTyped) {
    AirEditor &e = open(1);
    // Typed while the row is still visible; ticking night operation afterwards hides the row but
    // must not lose the 0.4, as number or as text.
    e.typeText(A::HygNightExc, 0, "0.4");
    e.click(A::nightfan, -1, 1);
    ASSERT_FALSE(e.c(A::Explain, 10).visible) << "night operation hides the night hygiene row";
    ASSERT_TRUE(e.ok_Click());
    EXPECT_EQ(ws.InvalueHyg[1][2], 0.4f);
    EXPECT_EQ(ws.FlowExcText[1][4], "0.4");
    EXPECT_EQ(ws.NightFanForm[1], 1);
}

TEST_F(AirEditorTest, TheDiagramsFollowTheBoxes) {
    AirEditor &e = open(1);
    int supplyAirDrawn = 0, fansDrawn = 0;
    // Attached after opening, so here the counters hold only the drawing caused by the steps
    // below.
    e.drawSupplyAir = [&] { ++supplyAirDrawn; };
    e.drawFans = [&] { ++fansDrawn; };
    struct Case {
        const char *what;
        int box;
        const char *text;
        SupplyAirLabel label;
        const char *caption;
    };
    const Case cases[] = {
        {"the outdoor limit of the lower temperature", 4, "14", SupplyAirLabel::Tg1, "14 [°C]"},
        {"the upper temperature equal to the lower: one level", 3, "16", SupplyAirLabel::Tn3, "16 [°C]"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        const int before = supplyAirDrawn;
        e.typeText(A::invalue, k.box, k.text);
        EXPECT_GT(supplyAirDrawn, before) << "a changed temperature redraws the picture";
        EXPECT_TRUE(e.supplyAirDiagram().shows(k.label));
        EXPECT_EQ(e.supplyAirDiagram().text(k.label), k.caption);
    }
    // Relies on the state the last case left behind, with the upper and the lower supply-air
    // temperature both 16.
    EXPECT_TRUE(e.supplyAirDiagram().shows(SupplyAirSegment::Lin7)) << "the level line of equal temperatures";

    const int before = fansDrawn;
    e.typeText(A::HygNightExc, 0, "0.6");
    EXPECT_GT(fansDrawn, before) << "a changed flow redraws the air-flow diagram";
    // Changes the inputs of the air-flow diagram, which are read from the current boxes on the
    // next line.
    e.click(A::ANK, -1, 1);
    const AirFlowDiagramInputs in = e.airFlowInputs();
    EXPECT_FLOAT_EQ(static_cast<float>(in.maxFlow), 2.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(in.hygieneNight), 0.6f);
    EXPECT_EQ(in.systemType, 1);
    EXPECT_TRUE(in.activeNightCooling);
    EXPECT_GT(in.percentBase, 0.0);
}

TEST_F(AirEditorTest, AFlowInAnotherUnitKeepsItsFullValue) {
    struct Case {
        const char *what;
        std::int16_t typedUnit;
        const char *typed;
        std::int16_t shownUnit; // -1: no unit chosen after typing
        const char *shown;
        float stored; // l/s m², at 1000 m²
    };
    // 1234.5 l/s over 1000 m² is 1.2345 l/s m², and its base box shows 1.2. Shown in m³/h that
    // gives 1.2 × 3600 = 4320, displayed as 4300. The stored flow must still be 1.2345.
    const Case cases[] = {
        {"typed in l/s, its base box rounded", 3, "1234.5", -1, "1234.5", 1.2345f},
        {"then shown in m³/h, from the base box", 3, "1234.5", 7, "4300", 1.2345f},
        {"then shown in l/s m² again", 3, "1234.5", 0, "1.2", 1.2345f},
        {"typed in l/s m²", 0, "0.4567", 7, "1600", 0.4567f},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        AirEditor &e = open(1);
        // The unit is chosen before the number, so that the typed text is read in that unit and
        // not converted from another.
        e.choose(A::SelSortHygNight, 0, k.typedUnit);
        e.typeText(A::HygNightExc, 0, k.typed);
        if (k.shownUnit >= 0)
            e.choose(A::SelSortHygNight, 0, k.shownUnit);
        EXPECT_EQ(e.c(A::HygNightExc, 0).text, k.shown);
        ASSERT_TRUE(e.ok_Click());
        EXPECT_FLOAT_EQ(ws.InvalueHyg[1][2], k.stored) << "the rounded display does not become the flow";
    }
}

TEST_F(AirEditorTest, TheHeatExchangerDialogsResultsReachTheWorkingSetOnOk) {
    // Stores the advanced exchanger as in use, together with a duct term that none of the
    // following steps may change.
    ws.AdvancedVVXValue[1][1] = 1;
    ws.AirSysFormLong2[1][1][7] = 12.5f; // a duct term's UA
    AirEditor &e = open(1);
    e.typeText(A::invalue, 5, "72");
    // Opening the dialog carries the editor's efficiency box into the copies, so the dialog starts
    // from the 72 just typed.
    e.click(A::AdvancedVVX_Set, -1, 0);
    EXPECT_EQ(e.copies().HxValueCav[1][2][4], 72.0f) << "the dialog's constant efficiency";
    EXPECT_EQ(e.copies().HxValueCav[1][1][7], 12.5f) << "the duct term stays";
    // The dialog's OK writes the editor's copies and its efficiency box.
    e.copies().HxValueCav[1][1][2] = 65;
    // The dialog reports its efficiency back through this call, and OK later stores it in
    // `ReturnAirByDayType`.
    e.setEfficiency("65");
    // Stands for the editor becoming active again after the dialog closes. It must not refill the
    // box from `ws`, which still holds 60.
    e.reactivate();
    EXPECT_EQ(e.c(A::invalue, 5).text, "65") << "returning to the editor keeps the dialog's result";
    EXPECT_EQ(ws.AirSysFormLong2[1][1][2], 0.0f) << "the working set waits for the editor's OK";
    ASSERT_TRUE(e.ok_Click());
    EXPECT_EQ(ws.AirSysFormLong2[1][1][2], 65.0f);
    EXPECT_EQ(ws.AirSysFormLong2[1][1][7], 12.5f);
    EXPECT_EQ(ws.ReturnAirByDayType[1], 65.0f);
}

} // namespace

TEST_F(AirEditorTest, DemandControlledTemperatureReplacesTheOutdoorLimitsWhileTicked) {
    AirEditor &e = open(1);
    EXPECT_FALSE(e.c(A::DiffrentInAirTempFr).visible) << "unticked: no frame";
    // Not the stored -5, so the restored text can be recognised as the user's own.
    e.typeText(A::invalue, 2, "-7");
    e.click(A::DiffrentInAirTemp, 0, 1);
    // The mode marks both outdoor limits with -99. The text has a leading space, so it must be
    // compared as " -99".
    EXPECT_EQ(e.c(A::invalue, 2).text, " -99");
    EXPECT_EQ(e.c(A::invalue, 4).text, " -99");
    EXPECT_TRUE(e.c(A::DiffrentInAirTempFr).visible);
    EXPECT_TRUE(e.supplyAirInputs().demandFrameVisible);
    EXPECT_FALSE(e.supplyAirDiagram().shows(SupplyAirLabel::Tg1))
        << "the picture of the demand-controlled mode";
    // In this mode the picture shows the upper supply-air temperature, 18 in the fixture.
    EXPECT_EQ(e.supplyAirDiagram().text(SupplyAirLabel::Tn0), "18");

    e.click(A::DiffrentInAirTemp, 1, 1);
    EXPECT_EQ(e.c(A::invalue, 2).text, " -99") << "no cooling of the supply air leaves the inputs";
    EXPECT_TRUE(e.c(A::DiffrentInAirTempFr).visible);

    e.click(A::DiffrentInAirTemp, 0, 0);
    EXPECT_EQ(e.c(A::invalue, 2).text, "-7") << "the limit as typed before the mode was switched on";
    // This limit was not edited, so what comes back is the 15 from opening.
    EXPECT_EQ(e.c(A::invalue, 4).text, "15");
    EXPECT_FALSE(e.c(A::DiffrentInAirTempFr).visible);
    EXPECT_FALSE(e.supplyAirInputs().demandFrameVisible);
    EXPECT_TRUE(e.supplyAirDiagram().shows(SupplyAirLabel::Tg1));
}

TEST_F(AirEditorTest, OpeningInTheDemandControlledModeShowsItsFrameForTheTypesThatOfferIt) {
    struct Case {
        int type;
        std::int16_t stored;
        bool box, frame;
        const char *outdoorLow;
    };
    // Types 1 and 3 offer the mode and follow the stored switch. Types 2 and 4 do not, so a stored
    // -1 is without effect there and the fixture's -5 stays in the box.
    const Case cases[] = {
        {1, -1, true, true, " -99"}, {3, -1, true, true, " -99"}, {1, 0, true, false, "-5"},
        {3, 0, true, false, "-5"},   {2, -1, false, false, "-5"}, {4, -1, false, false, "-5"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << "type " << k.type << ", stored " << k.stored);
        SetUp();
        // The first index is the switch, as in the control's index 0, and the second is the day
        // type.
        ws.DiffrentInAirTempForm[0][1] = k.stored;
        AirEditor &e = open(k.type);
        EXPECT_EQ(e.c(A::DiffrentInAirTemp, 0).visible, k.box);
        EXPECT_EQ(e.c(A::DiffrentInAirTempFr).visible, k.frame);
        EXPECT_EQ(e.c(A::invalue, 2).text, k.outdoorLow);
        if (k.frame) {
            e.reactivate();
            EXPECT_EQ(e.c(A::invalue, 2).text, " -99") << "a return to the editor keeps the mode";
            e.click(A::DiffrentInAirTemp, 0, 0);
            // Opened in the mode, the editor has no earlier typed limit to bring back, so both
            // boxes show 18 and not the stored -5 and 15.
            EXPECT_EQ(e.c(A::invalue, 2).text, "18") << "switched off after opening in the mode";
            EXPECT_EQ(e.c(A::invalue, 4).text, "18");
            EXPECT_FALSE(e.c(A::DiffrentInAirTempFr).visible);
        }
    }
}

TEST_F(AirEditorTest, PointerOverTheSupplyAirRowsShowsThePicture) {
    struct Case {
        int type;
        A name;
        int index;
        bool trigger, shown;
    };
    // `trigger` tells whether the control reacts to the pointer and `shown` whether the picture is
    // visible afterwards. Types 4 and 5 react without showing it, row 2 does not react at all, and
    // the demand-control frame reacts without making this picture visible.
    const Case cases[] = {
        {1, A::airtemptext, 3, true, true},  {3, A::airtemptext, 9, true, true},
        {1, A::Explain, 1, true, true},      {2, A::Explain, 4, true, true},
        {4, A::airtemptext, 3, true, false}, {5, A::Explain, 1, true, false},
        {1, A::Explain, 2, false, false},    {1, A::DiffrentInAirTempFr, -1, true, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message()
                     << "type " << k.type << ' ' << static_cast<int>(k.name) << '(' << k.index << ')');
        SetUp();
        AirEditor &e = open(k.type);
        int drawn = 0;
        // Attached after opening, so a count above 0 can come only from the pointer.
        e.drawSupplyAir = [&] { ++drawn; };
        EXPECT_EQ(e.supplyAirMouseMove(k.name, k.index), k.trigger);
        EXPECT_EQ(e.c(A::pic).visible, k.shown);
        // The frame is the exception: it redraws although the picture stays hidden. Elsewhere
        // drawing and showing go together.
        EXPECT_EQ(drawn > 0, k.trigger && (k.shown || k.name == A::DiffrentInAirTempFr));
    }
}
