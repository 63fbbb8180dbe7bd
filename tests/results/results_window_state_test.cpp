/*
 * The tests run the results window's state without a window: they build settings with view(), pass
 * them by reference to Refresh or a view switch, and check both the returned plan and what was
 * left behind in the settings and the state. Refresh decides which panes, chart and figures are
 * due and hands storing to a callback, while dataval_Click fills the table afterwards. Because
 * state carries over between calls, several tests depend on the order of their refreshes,
 * selections and fills. Texts are replaced by their numbers, so expected captions show which text
 * was requested.
 */
#include "results/results_window_state.h"

#include "project/number_texts.h"
#include "results/resultat_class.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qel {
namespace {

// Returns the number in angle brackets, so an expectation such as "<5370> <7578>" proves which
// texts were fetched and in what order, whatever the language.
struct NumberedTexts : UserTexts {
    std::string Strings(std::int16_t n) const override { return "<" + std::to_string(n) + ">"; }
};

class TableFormatter : public SignificantFormatter {
public:
    std::string FormatNumberSignificant(std::int16_t decimals, double value, double digits,
                                        std::int16_t &mode) const override {
        // The qel:: prefix is needed: inside the class the bare name finds this four-parameter
        // member and hides the free function, so the five-argument call would not compile.
        return qel::FormatNumberSignificant(decimals, value, digits, mode, NumberFormat{});
    }
};

// Settings other than these three keep their defaults. Assigning view() to an existing object
// therefore also resets its column count and energy sort.
ResultsWindowSettings view(std::int32_t G, std::int32_t D, std::int32_t PE = 1) {
    ResultsWindowSettings s;
    s.Precentation_Mode_G = G;
    s.Precentation_Mode_D = D;
    s.Precentation_Mode_PE = PE;
    return s;
}

TEST(ResultsWindowState, TheLayoutModeFollowsTheView) {
    struct Case {
        std::int32_t G, D, PE;
        std::int16_t current, mode;
    };
    // The columns are G, D, PE, the current mode and the expected mode. The current mode matters
    // where G has no layout of its own: G 4 keeps mode 2. G 3 with D 0 does not keep it, and turns
    // a current 6 into 0. With G and D both 6, PE decides between mode 6 (PE 1) and mode 5 (PE 0).
    const Case cases[] = {
        {0, 3, 1, 4, 0}, {1, 0, 1, 0, 0}, {1, 1, 1, 0, 1}, {2, 2, 1, 0, 2}, {1, 3, 1, 0, 3},
        {3, 1, 1, 0, 3}, {3, 3, 1, 0, 3}, {3, 2, 1, 0, 4}, {3, 4, 1, 0, 4}, {3, 0, 1, 6, 0},
        {3, 6, 1, 6, 0}, {6, 6, 1, 0, 6}, {6, 6, 0, 0, 5}, {4, 1, 1, 2, 2}, {7, 1, 1, 0, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DeriveLayoutMode(view(c.G, c.D, c.PE), c.current), c.mode) << c.G << " " << c.D;
}

// Checks a round trip: a choice number gives a view, that view must derive the layout mode stored
// beside it, and WelcomeChoiceOf must lead back to the same number. Changing one of the three
// mappings alone breaks the loop.
TEST(ResultsWindowState, TheWelcomeChoicesAreViewPairs) {
    // Duration curves, bar charts, figures and duration curves, figures and bar charts.
    const WelcomeView expected[] = {{3, 0, 0}, {1, 0, 0}, {3, 3, 3}, {1, 1, 1}};
    for (int i = 0; i < 4; ++i) {
        const std::optional<WelcomeView> v = WelcomePresentation(i);
        ASSERT_TRUE(v) << i;
        EXPECT_EQ(*v, expected[i]) << i;
        EXPECT_EQ(DeriveLayoutMode(view(v->Precentation_Mode_G, v->Precentation_Mode_D), 0), v->layoutMode);
        EXPECT_EQ(WelcomeChoiceOf(v->Precentation_Mode_G, v->Precentation_Mode_D), i);
    }
    // Numbers just outside 0 to 3 give an empty optional rather than an exception, so callers have
    // to test the result before using it.
    EXPECT_FALSE(WelcomePresentation(-1));
    EXPECT_FALSE(WelcomePresentation(4));
    // Views the panel has no choice of are marked as the nearest one.
    EXPECT_EQ(WelcomeChoiceOf(2, 4), 3);
    // G 3 with a D other than 0 counts as figures and duration curves, so the power table (D 4) is
    // marked like the energy table (D 3).
    EXPECT_EQ(WelcomeChoiceOf(3, 4), 2);
    EXPECT_EQ(WelcomeChoiceOf(6, 6), 3);
    EXPECT_EQ(WelcomeChoiceOf(0, 0), 1);
}

TEST(ResultsWindowState, ViewSwitchesMoveTheTableSettingWithTheView) {
    struct Case {
        const char *what;
        void (*change)(ResultsWindowSettings &);
        std::int32_t G, D, toG, toD;
    };
    // Going to bars maps the duration tables onto the bar tables: D 3 becomes 1 and D 4 becomes 2.
    // A D of 6 or 0 has no counterpart here and stays. ViewEnergy and ViewPower leave G alone and
    // set D to 3 or 4, so G 1 with D 1 becomes G 1 with D 4.
    const Case cases[] = {
        {"energy bars from the energy figures", ViewEnergyStapleSelect, 3, 3, 1, 1},
        {"energy bars from the power figures", ViewEnergyStapleSelect, 3, 4, 1, 2},
        {"energy bars keep other settings", ViewEnergyStapleSelect, 6, 6, 1, 6},
        {"power bars", ViewPowerStapleSelect, 3, 4, 2, 2},
        {"power bars without a table", ViewPowerStapleSelect, 1, 0, 2, 0},
        {"energy figures keep the view", ViewEnergy, 3, 4, 3, 3},
        {"power figures keep the view", ViewPower, 1, 1, 1, 4},
        {"energy supply", ViewSystemSelect, 2, 2, 6, 2},
    };
    for (const Case &c : cases) {
        // Settings are built anew for each row because the switch changes them in place.
        ResultsWindowSettings s = view(c.G, c.D);
        c.change(s);
        EXPECT_EQ(s.Precentation_Mode_G, c.toG) << c.what;
        EXPECT_EQ(s.Precentation_Mode_D, c.toD) << c.what;
    }
}

// TypeOfDurSel does two jobs: it moves the settings to G 3, translating bar tables to duration
// tables (D 1 to 3, D 2 to 4), and it returns the diagram type and day type. The holiday flag
// gives day type 2, otherwise 1.
TEST(ResultsWindowState, ADurationKindChoosesTheDurationViewAndDayType) {
    struct Case {
        int kind;
        bool holiday;
        std::int32_t D, toD;
        std::int16_t type, day;
        bool energyMenu;
    };
    // Diagram types do not follow the order of the kinds: kinds 0 to 4 give -1, 1, 0, -2 and 4.
    // The one row with the energy menu enabled has both kind 2 and D 0, so it does not show which
    // of the two decides.
    const Case cases[] = {
        {0, false, 1, 3, -1, 1, false}, {1, true, 2, 4, 1, 2, false}, {2, false, 0, 0, 0, 1, true},
        {3, true, 3, 3, -2, 2, false},  {4, true, 4, 4, 4, 2, false},
    };
    for (const Case &c : cases) {
        ResultsWindowSettings s = view(1, c.D);
        const DurationChoice d = TypeOfDurSel(s, c.kind, c.holiday);
        EXPECT_EQ(s.Precentation_Mode_G, 3);
        EXPECT_EQ(s.Precentation_Mode_D, c.toD) << c.kind;
        EXPECT_EQ(d.DiagramType, c.type) << c.kind;
        EXPECT_EQ(d.ShownDayType, c.day) << c.kind;
        EXPECT_EQ(d.showEnergyMenuEnabled, c.energyMenu) << c.kind;
    }
    ResultsWindowSettings s;
    // Kinds run from 0 to 4. The next number throws instead of falling back to a default kind.
    EXPECT_THROW(TypeOfDurSel(s, 5, false), vb::SubscriptOutOfRange);

    const NumberedTexts texts;
    // With the split, a caption is the kind's text, a space and a day text: 7578 for weekdays,
    // 7579 for holidays. Without it the kind's text stands alone and there is no holiday set.
    const DurationCaptions split = DurationButtonCaptions(true, texts);
    EXPECT_EQ(split.weekday[1], "<5370> <7578>");
    // Stops the test here if the holiday captions are absent, since the next check dereferences
    // the optional.
    ASSERT_TRUE(split.holiday);
    EXPECT_EQ((*split.holiday)[4], "<1010> <7579>");
    const DurationCaptions bare = DurationButtonCaptions(false, texts);
    EXPECT_EQ(bare.weekday[0], "<544>");
    EXPECT_FALSE(bare.holiday);
}

struct RefreshCase {
    const char *what;
    std::int32_t G, D, PE;
    std::int16_t mode;
    // An empty optional differs from false: the row with G 5 expects durationBoxes to be unset,
    // meaning the plan makes no statement about the boxes, whereas false asks for them to be
    // hidden.
    std::optional<bool> chartPane, durationBoxes, tablePane, figuresMenu;
    ChartToDraw chart;
    TableFill fill;
    std::optional<std::array<bool, 4>> switches;
};

TEST(ResultsWindowState, ARefreshPlansPanesChartAndFigures) {
    using S = std::array<bool, 4>;
    const S none{false, false, false, false};
    // The second and fourth switches tell the duration tables apart: on and off with the energy
    // table, off and on with the power table. The row "duration alone" still expects the figures
    // to be filled although the table pane is hidden, so fill must not be derived from tablePane.
    const RefreshCase cases[] = {
        {"energy bars with figures", 1, 1, 1, 1, true, false, true, true, ChartToDraw::Energy,
         TableFill::Figures, none},
        {"energy bars alone", 1, 0, 1, 0, true, false, false, false, ChartToDraw::Energy, TableFill::None,
         none},
        {"power bars with figures", 2, 2, 1, 2, true, false, true, true, ChartToDraw::Power,
         TableFill::Figures, none},
        {"duration with the energy table", 3, 3, 1, 3, false, true, true, true, ChartToDraw::Duration,
         TableFill::Figures, S{true, true, true, false}},
        {"duration with the power table", 3, 2, 1, 4, false, true, true, true, ChartToDraw::Duration,
         TableFill::Figures, S{true, false, true, true}},
        {"duration alone", 3, 0, 1, 0, false, true, false, false, ChartToDraw::Duration, TableFill::Figures,
         none},
        {"energy supply", 6, 6, 1, 6, true, false, true, true, ChartToDraw::PrimEnergy, TableFill::SupplyView,
         none},
        {"energy supply without a chart choice", 6, 6, 0, 5, true, false, true, true, ChartToDraw::PrimEnergy,
         TableFill::SupplyView, none},
        {"an unknown view keeps its mode", 5, 3, 1, 0, true, std::nullopt, false, false, ChartToDraw::None,
         TableFill::None, none},
    };
    const NumberedTexts texts;
    for (const RefreshCase &c : cases) {
        ResultsWindowState state(texts);
        // Filling column 1 keeps Refresh from asking for a store. The callback passed below fails
        // the test if it is called, so without this line the rows could fail for a reason
        // unrelated to the plan.
        state.columns.SetStoredData(1, 7, 1.0f); // column 1 holds a result
        ResultsWindowSettings s = view(c.G, c.D, c.PE);
        std::int16_t resultsRefresh = 0;
        const RefreshPlan plan = state.Refresh(s, resultsRefresh, {}, texts, [](int) { FAIL(); });
        EXPECT_FALSE(plan.error) << c.what;
        EXPECT_EQ(plan.layoutMode, c.mode) << c.what;
        // The derived mode is also kept in the state, where a view without a layout of its own
        // finds it again. For G 5 that is the 0 of a new state.
        EXPECT_EQ(state.myPrecentation_Mode_D, c.mode) << c.what;
        EXPECT_EQ(plan.chartPane, c.chartPane) << c.what;
        EXPECT_EQ(plan.durationBoxes, c.durationBoxes) << c.what;
        EXPECT_EQ(plan.tablePane, c.tablePane) << c.what;
        EXPECT_EQ(plan.figuresMenu, c.figuresMenu) << c.what;
        EXPECT_EQ(plan.chart, c.chart) << c.what;
        EXPECT_EQ(plan.fill, c.fill) << c.what;
        EXPECT_EQ(plan.energyPowerSwitches, c.switches) << c.what;
    }
}

TEST(ResultsWindowState, TheViewWithoutATableDrawsEnergyOnceWithoutRefreshingItself) {
    const NumberedTexts texts;
    ResultsWindowState state(texts);
    ResultsWindowSettings s = view(0, 1);
    std::int16_t resultsRefresh = 0;
    int stores = 0;
    // Declared outside the callback so that the nested refresh's plan can be checked after the
    // outer one has returned.
    RefreshPlan inner;
    // The callback runs while the outer Refresh is still active, so its call on the same state is
    // a true re-entry. The inner plan must come back as skipped while the outer one completes with
    // its chart and fill.
    const RefreshPlan plan = state.Refresh(s, resultsRefresh, {}, texts, [&](int column) {
        EXPECT_EQ(column, 1);
        ++stores;
        // Whatever a store sets off, a refresh inside a refresh does nothing.
        inner = state.Refresh(s, resultsRefresh, {}, texts, [](int) { FAIL(); });
    });
    EXPECT_EQ(stores, 1) << "an empty column 1 takes the latest result";
    EXPECT_TRUE(inner.skipped);
    EXPECT_FALSE(plan.skipped);
    EXPECT_EQ(plan.chart, ChartToDraw::Energy);
    EXPECT_EQ(plan.fill, TableFill::Figures);
    EXPECT_EQ(plan.layoutMode, 0);
    // Refresh writes to the caller's settings: D goes from 1 to 3 although G 0 keeps layout mode
    // 0.
    EXPECT_EQ(s.Precentation_Mode_D, 3) << "the energy figures' setting is kept for later";
    EXPECT_EQ(s.Precentation_Mode_G, 0);
    // The callback above only counted and stored nothing, so column 1 is still empty. This refresh
    // therefore gets a callback that tolerates another store request.
    EXPECT_FALSE(state.Refresh(s, resultsRefresh, {}, texts, [](int) {}).skipped) << "the guard is released";
}

TEST(ResultsWindowState, TheLayoutIsMadeAgainOnlyWhenViewOrModeChanged) {
    const NumberedTexts texts;
    ResultsWindowState state(texts);
    std::int16_t resultsRefresh = 0;
    ResultsWindowSettings s = view(1, 1);
    // Captures the settings by reference, so changes made between calls reach the next refresh.
    // The state has to be the same object throughout, as it remembers the last layout key.
    const auto refresh = [&] { return state.Refresh(s, resultsRefresh, {}, texts, [](int) {}); };
    EXPECT_TRUE(refresh().layoutAgain);
    // The expected keys fit ten times G plus the table setting: G 1 with D 1 gives 11, D 4 then
    // gives 14, and G 3 with D 4 gives 34. An unchanged key means no new layout.
    EXPECT_EQ(state.LastLayoutKey, 11);
    EXPECT_FALSE(refresh().layoutAgain);
    ViewPower(s);
    EXPECT_TRUE(refresh().layoutAgain);
    EXPECT_EQ(state.LastLayoutKey, 14);
    TypeOfDurSel(s, 1, false);
    EXPECT_TRUE(refresh().layoutAgain);
    EXPECT_EQ(state.LastLayoutKey, 34);
}

TEST(ResultsWindowState, TheColumnListShowsTheColumnsInUseAndKeepsItsSelection) {
    const NumberedTexts texts;
    ResultsWindowState state(texts);
    for (int j = 1; j <= 4; ++j)
        state.columns.SetStaplename(j, "S" + std::to_string(j));
    ResultsWindowSettings s = view(1, 1);
    s.StaplesPropNrOfCol = 4;
    // A non-zero value announces a changed result. Refresh uses it up and resets it to 0, so the
    // question about the column comes once per change.
    std::int16_t resultsRefresh = 1;
    std::vector<int> stored;
    const auto store = [&](int column) { stored.push_back(column); };

    RefreshPlan plan = state.Refresh(s, resultsRefresh, {}, texts, store);
    EXPECT_TRUE(state.serieVisible);
    EXPECT_EQ(state.serieNames, (std::vector<std::string>{"S1", "S2", "S3", "S4"}));
    EXPECT_EQ(state.serieSelected, 0);
    EXPECT_TRUE(plan.askColumn) << "after a change the user picks the column of the new result";
    EXPECT_EQ(state.store.Witch_do, 1);
    EXPECT_EQ(resultsRefresh, 0);
    // Only names were set, so column 1 is empty, yet nothing is stored automatically while the
    // user is being asked for a column.
    EXPECT_TRUE(stored.empty());

    // List entries count from 0 and columns from 1: entry 3 shows column 4.
    EXPECT_TRUE(state.SelectSerie(3, s));
    EXPECT_EQ(state.FiguresColumn(), 4);
    plan = state.Refresh(s, resultsRefresh, {}, texts, store);
    EXPECT_FALSE(plan.askColumn);
    EXPECT_EQ(state.serieSelected, 3);

    // Fewer columns: a selection beyond the list falls back to the first, without an error.
    s.StaplesPropNrOfCol = 2;
    plan = state.Refresh(s, resultsRefresh, {}, texts, store);
    EXPECT_FALSE(plan.error);
    EXPECT_EQ(state.serieNames.size(), 2u);
    EXPECT_EQ(state.serieSelected, 0);

    // Outside the bar views the list is gone and the figures show the current result.
    EXPECT_FALSE(state.SelectSerie(1, view(3, 3)));
    s.Precentation_Mode_G = 3;
    state.Refresh(s, resultsRefresh, {}, texts, store);
    EXPECT_FALSE(state.serieVisible);
    // -1 stands for the current result instead of a stored column.
    EXPECT_EQ(state.FiguresColumn(), -1);
    // The callback merely records the number and leaves column 1 empty. Even so, the three
    // refreshes after the question ask for it once in total.
    EXPECT_EQ(stored, (std::vector<int>{1})) << "column 1 was empty";
}

TEST(ResultsWindowState, AListOfMoreColumnsThanTheStoreHoldsEndsTheRefreshWithItsMessage) {
    const NumberedTexts texts;
    ResultsWindowState state(texts);
    ResultsWindowSettings s = view(1, 1);
    // One more than the store can serve makes reading the names fail with a subscript error.
    // Refresh catches it and returns it in the plan, so callers must look at plan.error; no
    // exception reaches them.
    s.StaplesPropNrOfCol = 26;
    std::int16_t resultsRefresh = 0;
    const RefreshPlan plan = state.Refresh(s, resultsRefresh, {}, texts, [](int) {});
    ASSERT_TRUE(plan.error);
    // The message is text 1307 directly followed by the error's own description, with no space
    // between them.
    EXPECT_EQ(*plan.error, (WindowMessage{"<1307>Subscript out of range", "ResSiff-FormLoad"}));
    EXPECT_EQ(plan.chart, ChartToDraw::None) << "later steps do not run";
    EXPECT_FALSE(plan.projectLabel);
}

TEST(ResultsWindowState, TheLabelsNameTheProjectAndTheStateOfItsInput) {
    const NumberedTexts texts;
    struct Case {
        double changeTime, startStamp;
        std::int32_t kind;
        std::optional<std::string> label;
    };
    // With equal stamps the kind picks the label: 1, 3 and 5 give a text followed by the project
    // name, 2, 4 and 6 a text alone, and 0 none. With different stamps the kind is not used:
    // 999999999999 gives text 4357, and another change time is written out in full digits, without
    // an exponent.
    const Case cases[] = {
        {260101120000, 260101120000, 1, "<4351>Kontor"}, {999999999999, 999999999999, 2, "<5259>"},
        {260101120000, 260101120000, 3, "<4352>Kontor"}, {999999999999, 999999999999, 4, "<5258>"},
        {260101120000, 260101120000, 5, "<4353>Kontor"}, {999999999999, 999999999999, 6, "<5260>"},
        {260101120000, 260101120000, 0, std::nullopt},   {999999999999, 0, 0, "<4357>"},
        {261218021530, 260101120000, 1, "261218021530"},
    };
    for (const Case &c : cases) {
        ResultsWindowState state(texts);
        ResultsWindowSettings s;
        std::int16_t resultsRefresh = 0;
        RefreshInputs in;
        in.Pv_ChangeTime = c.changeTime;
        in.StartProjectStamp = c.startStamp;
        in.StartProjectKind = c.kind;
        in.StartProjectName = "Kontor";
        const RefreshPlan plan = state.Refresh(s, resultsRefresh, in, texts, [](int) {});
        EXPECT_EQ(plan.stateLabel, c.label) << c.kind;
        EXPECT_EQ(plan.projectLabel, "<2893>");
    }
    ResultsWindowState state(texts);
    ResultsWindowSettings s;
    std::int16_t resultsRefresh = 0;
    RefreshInputs in;
    // A project file replaces text 2893, which is the label while no file is set, and is shown
    // with its whole path.
    in.Ps_AktuelProjectFile = "/home/a/office.qel";
    EXPECT_EQ(state.Refresh(s, resultsRefresh, in, texts, [](int) {}).projectLabel, "/home/a/office.qel");
}

TEST(ResultsWindowState, TheFiguresSurviveARedrawAndShowTheChosenColumn) {
    const NumberedTexts texts;
    ResultatRef r = ResultatClass::create(texts);
    r->TotalHeat().setEne(0, 7000);
    ResultsWindowState state(texts);
    ResultsWindowSettings s = view(1, 1);
    s.StaplesPropESort = 1;
    s.StaplesPropNrOfCol = 2;
    state.columns.StoreData(2, RunKeyValuesOf(*r, 1, 1), *r,
                            [&](std::int16_t n) { return texts.Strings(n); });
    // Changed after storing, so the two sources can be told apart: column 2 holds 7000 and shows
    // as "7", the current result holds 9000 and shows as "9".
    r->TotalHeat().setEne(0, 9000);
    std::int16_t resultsRefresh = 0;
    const TableFormatter formatter;

    RefreshPlan plan = state.Refresh(s, resultsRefresh, {}, texts, [](int) {});
    EXPECT_EQ(state.table.heading, "<2871> [kWh/m²,]");
    ASSERT_EQ(plan.fill, TableFill::Figures);
    // Follows the refresh because that builds the two-entry list; entry 1 then means column 2. The
    // refresh only planned the fill, and dataval_Click does the writing.
    state.SelectSerie(1, s);
    EXPECT_FALSE(state.dataval_Click(*r, s, {}, formatter, texts).error);
    EXPECT_EQ(state.table.row(3)->cells.Restot, "7") << "stored column 2";
    EXPECT_EQ(state.ResultRowGroup, 3);

    // A view without figures leaves the table as it was for the next time it shows.
    ViewPowerStapleSelect(s);
    s.Precentation_Mode_D = 0;
    plan = state.Refresh(s, resultsRefresh, {}, texts, [](int) {});
    EXPECT_EQ(plan.fill, TableFill::None);
    // Neither the switch of view nor the refresh clears rows. The old figure stays until the next
    // fill.
    EXPECT_EQ(state.table.row(3)->cells.Restot, "7");

    // One column: the current result.
    s = view(1, 1);
    // Has to be set again, because view() returned new settings. The column count is back at its
    // default too, so the figures leave column 2 for the current result.
    s.StaplesPropESort = 1;
    state.Refresh(s, resultsRefresh, {}, texts, [](int) {});
    EXPECT_FALSE(state.dataval_Click(*r, s, {}, formatter, texts).error);
    EXPECT_EQ(state.table.row(3)->cells.Restot, "9");
    EXPECT_FALSE(state.supplyPaneVisible);
}

TEST(ResultsWindowState, TheSupplyViewFillsTheSupplyTable) {
    const NumberedTexts texts;
    ResultatRef r = ResultatClass::create(texts);
    ResultsWindowState state(texts);
    ResultsWindowSettings s = view(6, 6, 2);
    HeatSupplyFigures supply;
    SupplyUnitFigures a, b;
    a.sort = "kg";
    b.sort = "l";
    supply.units = {a, b};
    // With CO2 shown, the fill moves PE from 2 to 3 in the caller's settings and reports a changed
    // supply chart, so a chart drawn before the fill would show the old choice.
    state.co2Shown = true;
    const ResultsWindowState::FillOutcome out = state.dataval_Click(*r, s, supply, TableFormatter{}, texts);
    EXPECT_TRUE(out.supplyChartChanged);
    EXPECT_EQ(s.Precentation_Mode_PE, 3);
    EXPECT_TRUE(state.supplyPaneVisible);
    EXPECT_EQ(state.supply.blocks[1].heading, "Producerad mängd CO2");
    // The supply view writes to its own table and must leave the ordinary one untouched.
    EXPECT_FALSE(state.table.row(0)->written);

    // The supply view's own fill outside that view writes the heating rows only.
    s = view(1, 1);
    EXPECT_FALSE(state.dataval21_Click(*r, s, supply, TableFormatter{}, texts).error);
    EXPECT_TRUE(state.table.row(15)->written);
    EXPECT_FALSE(state.table.row(36)->written);
}

} // namespace
} // namespace qel

namespace qel {
namespace {

TEST(ResultsWindowState, ColumnsAreMovedFromThePickedBarAndRenamedTogether) {
    const NumberedTexts texts;
    ResultatRef r = ResultatClass::create(texts);
    r->SolCellPart().setEne(0, 4000);
    r->PersonPart().setMaxeff(1, 12);
    ResultsWindowState state(texts);
    state.columns.StoreData(2, RunKeyValuesOf(*r, 2.5f, 1), *r,
                            [&](std::int16_t n) { return texts.Strings(n); });
    state.columns.SetStaplename(2, "Source");
    state.columns.SetStaplename(5, "Target");

    // The picked bar counts from 1 while Flytta takes a target counting from 0, so this copies
    // column 2 to column 5. The data goes across, but the target keeps its own name.
    state.SelectedChartPoint = 2;
    state.Flytta(4);
    EXPECT_EQ(state.columns.GetStaplename(5), "Target");
    EXPECT_EQ(state.columns.GetStoredData(5, 15), 4000.0f) << "the solar cells' energy moves too";
    EXPECT_EQ(state.columns.GetStoredData(5, 6), 2.5f);
    // The two stores order their indices differently: GetStoredData takes the column first,
    // GetStoredDataMem takes it second, after the part.
    EXPECT_EQ(state.columns.GetStoredDataMem(36, 5, 1), 12.0f);
    EXPECT_EQ(state.columns.GetStoredDataMem(40, 5, 6), 4000.0f);
    EXPECT_EQ(state.columns.GetStoredData(2, 15), 4000.0f) << "the source stays";

    state.serieSelected = 1;
    // Two names reach columns 1 and 2 and replace the list. Column 5 lies beyond them and keeps
    // its name.
    state.RenameColumns({"Base", "Variant"});
    EXPECT_EQ(state.columns.GetStaplename(1), "Base");
    EXPECT_EQ(state.columns.GetStaplename(2), "Variant");
    EXPECT_EQ(state.columns.GetStaplename(5), "Target");
    EXPECT_EQ(state.serieNames, (std::vector<std::string>{"Base", "Variant"}));
    EXPECT_EQ(state.serieSelected, 1) << "a rename keeps the column the figures show";
}

TEST(ResultsWindowState, LoadingAndActivatingPrepareTheWindow) {
    const NumberedTexts texts;
    struct Case {
        std::int16_t autoStore, columns, witchDo;
    };
    // The column question is prepared (Witch_do 1) when automatic storing is off and there is more
    // than one column. Either condition missing gives 0.
    const Case cases[] = {{0, 3, 1}, {1, 3, 0}, {0, 1, 0}};
    for (const Case &c : cases) {
        ResultsWindowState state(texts);
        ResultsWindowSettings s;
        s.StaplesPropAutoStore = c.autoStore;
        s.StaplesPropNrOfCol = c.columns;
        state.Load(s);
        EXPECT_EQ(state.store.Witch_do, c.witchDo) << c.autoStore << " " << c.columns;
    }
    ResultatRef r = ResultatClass::create(texts);
    r->HeatRad().setsNamn("Rad.");
    ResultsWindowState state(texts);
    // Captions come from Activate alone; no refresh or fill has run on this state.
    state.Activate(*r, texts);
    EXPECT_EQ(state.ViewMode, 1);
    EXPECT_EQ(state.table.row(0)->caption, "<1531>");
    EXPECT_EQ(state.table.row(2)->caption, "<2882>");
    EXPECT_EQ(state.table.row(37)->caption, "<1014>");
}

} // namespace
} // namespace qel
