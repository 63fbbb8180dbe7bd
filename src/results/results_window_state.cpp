/*
 * Turns the results window's settings into a description of what to show, and keeps the state that
 * lasts between refreshes. The view functions only rewrite the mode settings; Refresh then derives
 * the layout mode, updates the list of stored columns and returns a plan of what to fill, draw and
 * place. The click methods fill the tables for the current view, and Resize hands the kept layout
 * mode to Form_Resize. After a settings change Refresh therefore has to run before Resize, which
 * derives the mode itself only while it is 0.
 */
#include "results/results_window_state.h"

#include "common/unit_texts.h"
#include "platform/vb.h"
#include "results/resultat_class.h"

namespace qel {

namespace {

// The change stamp of a project made new rather than read.
constexpr double kNewProjectStamp = 999999999999.0;

ColumnStoreSettings columnSettings(const ResultsWindowSettings &s) {
    return {s.StaplesPropNrOfCol, s.StaplesPropAutoStore, s.StaplesPropAutoStoreInCol, s.Precentation_Mode_G};
}

// Maps table setting 3 to 1 and 4 to 2 and leaves others alone, so the choice between energy and
// power figures survives a change of view. ViewDuration maps the same pairs the other way.
void toBarTables(ResultsWindowSettings &s) {
    if (s.Precentation_Mode_D == 3)
        s.Precentation_Mode_D = 1;
    else if (s.Precentation_Mode_D == 4)
        s.Precentation_Mode_D = 2;
}

// A change stamp that differs from the start project's outranks the project kind. Only kinds 1, 3
// and 5 append the project name, and a kind outside 1 to 6 gives no label.
std::optional<std::string> stateLabel(const RefreshInputs &in, const UserTexts &texts) {
    if (in.Pv_ChangeTime != in.StartProjectStamp) {
        if (in.Pv_ChangeTime == kNewProjectStamp)
            return texts.Strings(4357);
        return vb::CStr(in.Pv_ChangeTime);
    }
    switch (in.StartProjectKind) {
    case 1:
        return texts.Strings(4351) + in.StartProjectName;
    case 2:
        return texts.Strings(5259);
    case 3:
        return texts.Strings(4352) + in.StartProjectName;
    case 4:
        return texts.Strings(5258);
    case 5:
        return texts.Strings(4353) + in.StartProjectName;
    case 6:
        return texts.Strings(5260);
    default:
        return std::nullopt;
    }
}

} // namespace

// Bar views use the table setting itself as the mode, while the duration view folds 1 and 2 into 3
// and 4. G 3 with D 2 gives 4, and G 6 with PE 0 gives 5. An unknown view keeps the current mode.
std::int16_t DeriveLayoutMode(const ResultsWindowSettings &s, std::int16_t current) {
    const std::int32_t D = s.Precentation_Mode_D;
    switch (s.Precentation_Mode_G) {
    case 0:
        return 0;
    case 1:
    case 2:
        return vb::toInt16(D);
    case 3:
        return D == 1 || D == 3 ? 3 : D == 2 || D == 4 ? 4 : 0;
    case 6:
        return s.Precentation_Mode_PE != 0 ? 6 : 5;
    default:
        return current;
    }
}

std::optional<WelcomeView> WelcomePresentation(int index) {
    switch (index) {
    case 0:
        return WelcomeView{3, 0, 0};
    case 1:
        return WelcomeView{1, 0, 0};
    case 2:
        return WelcomeView{3, 3, 3};
    case 3:
        return WelcomeView{1, 1, 1};
    default:
        return std::nullopt;
    }
}

// Leads from the settings back to a welcome choice. The first two numbers of each view above,
// taken as G and D, return its own index: 3 and 3 give 2, 1 and 0 give 1.
int WelcomeChoiceOf(std::int32_t G, std::int32_t D) {
    if (G == 3)
        return D >= 1 && D <= 4 ? 2 : 0;
    if (G == 6)
        return 3;
    return (G == 1 || G == 2) && D != 0 ? 3 : 1;
}

void SetMeAt(ResultsWindowSettings &s, std::int32_t g, std::int32_t d) {
    s.Precentation_Mode_G = g;
    s.Precentation_Mode_D = d;
}

void ViewEnergyStapleSelect(ResultsWindowSettings &s) {
    toBarTables(s);
    SetMeAt(s, 1, s.Precentation_Mode_D);
}

void ViewPowerStapleSelect(ResultsWindowSettings &s) {
    toBarTables(s);
    SetMeAt(s, 2, s.Precentation_Mode_D);
}

void ViewEnergy(ResultsWindowSettings &s) {
    SetMeAt(s, s.Precentation_Mode_G, 3);
}

void ViewPower(ResultsWindowSettings &s) {
    SetMeAt(s, s.Precentation_Mode_G, 4);
}

// D stays as it was: DeriveLayoutMode ignores it for view 6, and the bar or duration view chosen
// next can take it up again.
void ViewSystemSelect(ResultsWindowSettings &s) {
    SetMeAt(s, 6, s.Precentation_Mode_D);
}

namespace {

struct DurationKind {
    std::int16_t DiagramType;
    std::int16_t caption; // language text
};
// Both the diagram type and the caption are looked up by button index 0 to 4, so a row moves them
// together. TypeOfDurSel also tests for kind 2 by position, which a new order would have to
// respect.
constexpr DurationKind kDurationKinds[] = {{-1, 544}, {1, 5370}, {0, 3336}, {-2, 1050}, {4, 1010}};

} // namespace

void ViewDuration(ResultsWindowSettings &s) {
    if (s.Precentation_Mode_D == 1)
        s.Precentation_Mode_D = 3;
    else if (s.Precentation_Mode_D == 2)
        s.Precentation_Mode_D = 4;
    SetMeAt(s, 3, s.Precentation_Mode_D);
}

DurationChoice TypeOfDurSel(ResultsWindowSettings &s, int kind, bool holiday) {
    // Checked before ViewDuration, so a bad kind throws with the settings unchanged.
    if (kind < 0 || kind > 4)
        throw vb::SubscriptOutOfRange();
    ViewDuration(s);
    return {kDurationKinds[kind].DiagramType, static_cast<std::int16_t>(holiday ? 2 : 1), kind == 2};
}

DurationCaptions DurationButtonCaptions(bool split, const UserTexts &texts) {
    DurationCaptions c;
    if (split)
        c.holiday.emplace();
    for (size_t i = 0; i < 5; ++i) {
        const std::string kind = texts.Strings(kDurationKinds[i].caption);
        if (!split) {
            c.weekday[i] = kind;
            continue;
        }
        c.weekday[i] = kind + " " + texts.Strings(7578);
        (*c.holiday)[i] = kind + " " + texts.Strings(7579);
    }
    return c;
}

// Witch_do becomes 1 only when automatic storing is off and there is more than one column: with
// three columns, AutoStore 0 gives 1 and AutoStore 1 gives 0.
void ResultsWindowState::Load(const ResultsWindowSettings &s) {
    store.Witch_do = s.StaplesPropAutoStore != 1 && s.StaplesPropNrOfCol > 1 ? 1 : 0;
}

void ResultsWindowState::Activate(ResultatClass &Resultat, const UserTexts &texts) {
    Resultat.Rename(texts);
    Disp_E(table, Resultat);
    ViewMode = 1;
}

namespace {

// Gives a first answer from the table setting alone. planFillByView runs later and overwrites
// chartPane for views 0 to 3 and 6 and figuresMenu for modes 0 to 6.
void planPanesByTable(RefreshPlan &plan, std::int32_t D, bool &supplyPaneVisible) {
    switch (D) {
    case 0:
        plan.chartPane = true;
        plan.figuresMenu = false;
        break;
    case 1:
    case 2:
        plan.chartPane = false;
        plan.figuresMenu = true;
        break;
    case 3:
        plan.chartPane = true;
        plan.figuresMenu = true;
        break;
    case 6:
        plan.chartPane = false;
        plan.supplyPaneShown = true;
        supplyPaneVisible = true;
        break;
    default:
        break;
    }
}

// What is filled and drawn for view G, and the panes and switches of layout mode F.
void planFillByView(RefreshPlan &plan, ResultsWindowSettings &s, std::int32_t G, std::int16_t F) {
    switch (G) {
    case 0:
        // The energy figures' setting, stored without a second refresh.
        plan.fill = TableFill::Figures;
        plan.chart = ChartToDraw::Energy;
        // Refresh has already derived the layout mode and the heading, so this value does not
        // influence the plan being built.
        s.Precentation_Mode_D = 3;
        break;
    case 1:
        plan.fill = F != 0 ? TableFill::Figures : TableFill::None;
        plan.chart = ChartToDraw::Energy;
        break;
    case 2:
        plan.fill = F != 0 ? TableFill::Figures : TableFill::None;
        plan.chart = ChartToDraw::Power;
        break;
    case 3:
        plan.fill = TableFill::Figures;
        plan.chart = ChartToDraw::Duration;
        break;
    case 6:
        plan.fill = TableFill::SupplyView;
        plan.chart = ChartToDraw::PrimEnergy;
        break;
    default:
        break;
    }
    if (G == 0 || G == 1 || G == 2 || G == 6) {
        plan.chartPane = true;
        plan.durationBoxes = false;
    } else if (G == 3) {
        plan.chartPane = false;
        plan.durationBoxes = true;
    }

    if (F == 0) {
        plan.tablePane = false;
        plan.figuresMenu = false;
    } else if (F >= 1 && F <= 6) {
        plan.tablePane = true;
        plan.figuresMenu = true;
    }

    if (F == 3)
        plan.energyPowerSwitches = std::array<bool, 4>{true, true, true, false};
    else if (F == 4)
        plan.energyPowerSwitches = std::array<bool, 4>{true, false, true, true};
    else if (F == 0 || F == 1 || F == 2 || F == 5 || F == 6)
        plan.energyPowerSwitches = std::array<bool, 4>{false, false, false, false};
}

} // namespace

RefreshPlan ResultsWindowState::Refresh(ResultsWindowSettings &s, std::int16_t &ResultsRefresh,
                                        const RefreshInputs &in, const UserTexts &texts,
                                        const std::function<void(int)> &storeColumn) {
    RefreshPlan plan;
    // storeColumn runs the caller's code, which could call Refresh again; such a nested call
    // returns at once with skipped set and the last layout mode.
    if (refreshing_) {
        plan.skipped = true;
        plan.layoutMode = myPrecentation_Mode_D;
        return plan;
    }
    refreshing_ = true;
    // Clears the flag on every way out, including an exception the catch below does not take;
    // otherwise each later refresh would be skipped.
    struct Done {
        bool &flag;
        ~Done() { flag = false; }
    } done{refreshing_};

    const std::int32_t G = s.Precentation_Mode_G;
    const std::int32_t D = s.Precentation_Mode_D;
    try {
        // The layout mode and the chart pane by the view.
        myPrecentation_Mode_D = DeriveLayoutMode(s, myPrecentation_Mode_D);
        const std::int16_t F = myPrecentation_Mode_D;
        plan.layoutMode = F;
        if (G == 0 || G == 1 || G == 2 || G == 6)
            plan.chartPane = false;
        else if (G == 3)
            plan.chartPane = true;

        const UnitSettings units = s.units();
        s.StaplesPropESortText = EnergyUnitText(units);
        s.StaplesPropPSortText = PowerUnitText(units);

        if (in.ShowButton)
            plan.boldViewButton = G == 1   ? ViewButton::EnergyBars
                                  : G == 3 ? ViewButton::Duration
                                  : G == 2 ? ViewButton::PowerBars
                                  : G == 6 ? ViewButton::System
                                           : ViewButton::None;

        // The table setting alone.
        planPanesByTable(plan, D, supplyPaneVisible);

        // The stored-column list, and a first result for the bars.
        const int N = s.StaplesPropNrOfCol;
        // Without a list to choose from, only column 1 matters here, and it is stored now if its
        // StapelValue is still 0.
        if (!(G == 1 || G == 2) || N < 2) {
            serieVisible = false;
            if (columns.StapelValue(1) == 0)
                storeColumn(1);
        } else {
            serieVisible = true;
            if (ResultsRefresh == 1) {
                store.Witch_do = 1;
                plan.askColumn = store.select_staple(columnSettings(s), in.busy, storeColumn) ==
                                 ResultColumnStore::Action::AskColumn;
                // Cleared once select_staple has returned, so one request is handled once and not
                // again at each later refresh.
                ResultsRefresh = 0;
            }
            // The selection counts from 0: with N 3 a remembered 2 stays, with N 2 it becomes 0.
            const int remembered = serieSelected;
            serieNames.clear();
            for (int j = 1; j <= N; ++j)
                serieNames.push_back(columns.GetStaplename(j));
            // A selection beyond a shorter list falls back to the first column.
            serieSelected = remembered <= 0 || remembered >= N ? 0 : remembered;
        }

        const bool energy = G == 1 || (G == 3 && (D == 1 || D == 3));
        table.heading = HeadWithSort(energy ? 1 : 2, 1, s, texts);
        plan.projectLabel = in.Ps_AktuelProjectFile.empty() ? texts.Strings(2893) : in.Ps_AktuelProjectFile;
        plan.stateLabel = stateLabel(in, texts);

        planFillByView(plan, s, G, F);

        // View and mode in one number, for instance 34 for view 3 and mode 4; modes 0 to 6 cannot
        // overlap. A new layout is asked for only when this number changes.
        const std::int32_t key = G * 10 + F;
        if (key != LastLayoutKey) {
            LastLayoutKey = key;
            plan.layoutAgain = true;
        }

        PlaceRows(table, G, F, in.SolarCellsInSupply, in.coolDistrictEnergy);
    } catch (const vb::RuntimeError &e) {
        // The plan keeps what was decided before the failure, so the caller gets a partly filled
        // plan together with the message.
        plan.error = WindowMessage{texts.Strings(1307) + e.what(), "ResSiff-FormLoad"};
    }
    return plan;
}

// Turns the selection counted from 0 into a column counted from 1, so 0 gives column 1. While the
// list is hidden the result is -1.
int ResultsWindowState::FiguresColumn() const {
    return serieVisible ? serieSelected + 1 : -1;
}

// True means view 6 was handled and the click method has to stop; false leaves out and the state
// untouched.
bool ResultsWindowState::fillSupply(ResultsWindowSettings &s, const HeatSupplyFigures &heatSupply,
                                    const UserTexts &texts, const NumberFormat &format, FillOutcome &out) {
    if (s.Precentation_Mode_G != 6)
        return false;
    supplyPaneVisible = true;
    out.supplyChartChanged =
        SetPrimenergySiff(supply, heatSupply, co2Shown, s.Precentation_Mode_PE, texts, format);
    return true;
}

ResultsWindowState::FillOutcome
ResultsWindowState::dataval_Click(ResultatClass &Resultat, ResultsWindowSettings &s,
                                  const HeatSupplyFigures &heatSupply, const SignificantFormatter &formatter,
                                  const UserTexts &texts, const NumberFormat &format) {
    FillOutcome out;
    if (fillSupply(s, heatSupply, texts, format, out))
        return out;
    out.error = FillResultTable(table, Resultat, FiguresColumn(), s, columns, ResultRowGroup, NrOfDecimals,
                                formatter, texts);
    // After a failed fill the supply pane's flag stays as it was.
    if (!out.error)
        supplyPaneVisible = false;
    return out;
}

ResultsWindowState::FillOutcome ResultsWindowState::dataval21_Click(
    ResultatClass &Resultat, ResultsWindowSettings &s, const HeatSupplyFigures &heatSupply,
    const SignificantFormatter &formatter, const UserTexts &texts, const NumberFormat &format) {
    FillOutcome out;
    if (fillSupply(s, heatSupply, texts, format, out))
        return out;
    out.error = FillResultTableHeatRows(table, Resultat, FiguresColumn(), s, columns, ResultRowGroup,
                                        formatter, texts);
    return out;
}

ResultsLayout ResultsWindowState::Resize(ResultsLayoutInputs in, const ResultsWindowSettings &s) {
    // A mode of 0 may mean that no refresh has run yet, so it is worked out again from the
    // settings.
    if (myPrecentation_Mode_D == 0)
        myPrecentation_Mode_D = DeriveLayoutMode(s, 0);
    // Whatever mode or view the caller put into its copy is overwritten, so the layout follows the
    // kept state.
    in.layoutMode = myPrecentation_Mode_D;
    in.Precentation_Mode_G = s.Precentation_Mode_G;
    const ResultsLayout layout = Form_Resize(in);
    MyTopF = layout.MyTopF;
    MyWitdhF = layout.MyWitdhF;
    return layout;
}

// Buttons count from 0 and stored columns from 1: button 2 stands for column 3.
void ResultsWindowState::Flytta(int button) {
    columns.CopyColumn(SelectedChartPoint, button + 1);
}

// Rebuilds serieNames from the given names alone; a column beyond their number keeps its stored
// name.
void ResultsWindowState::RenameColumns(const std::vector<std::string> &names) {
    serieNames.clear();
    for (size_t i = 0; i < names.size(); ++i) {
        columns.SetStaplename(static_cast<int>(i) + 1, names[i]);
        serieNames.push_back(names[i]);
    }
}

// The selection is kept in every view; the result only tells whether a bar view is showing.
bool ResultsWindowState::SelectSerie(int index, const ResultsWindowSettings &s) {
    serieSelected = index;
    return s.Precentation_Mode_G == 1 || s.Precentation_Mode_G == 2;
}

} // namespace qel
