#pragma once
// The results window's state that outlives its widgets: the stored columns, the chart figures, the
// tables in figures, the layout mode and key, the selected column, and the steps of the window's refresh
// as a plan the window carries out. Closing and opening the window, or redrawing it after a run, starts
// from this state and loses nothing.
#include "results/result_rows.h"
#include "results/result_table.h"
#include "results/results_window_layout.h"
#include "results/results_window_settings.h"
#include "results/stored_result_columns.h"
#include "results/supply_cost_table.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qel {

// The layout mode of the figure panel from the view (16-bit, 0..6): 0 no table, 1..4 the energy table
// beside a chart, 5 the energy-supply table alone, 6 the energy-supply table beside its chart. A view the
// window does not know keeps the current mode.
std::int16_t DeriveLayoutMode(const ResultsWindowSettings &settings, std::int16_t current);

// ---- Views ----------------------------------------------------------------------------------------

// The welcome panel's presentation choices: 0 duration curves, 1 bar charts, 2 figures and duration
// curves, 3 figures and bar charts, each as the view pair the results window understands.
struct WelcomeView {
    std::int32_t Precentation_Mode_G;
    std::int32_t Precentation_Mode_D;
    std::int16_t layoutMode;
    bool operator==(const WelcomeView &) const = default;
};
std::optional<WelcomeView> WelcomePresentation(int index);
// The choice that a stored view pair stands for, to mark it when the panel opens again.
int WelcomeChoiceOf(std::int32_t Precentation_Mode_G, std::int32_t Precentation_Mode_D);

// The view switches change the view pair only; the window then refreshes once. The bar views turn the
// duration view's energy and power tables (3, 4) into the bar views' (1, 2).
void SetMeAt(ResultsWindowSettings &settings, std::int32_t g, std::int32_t d);
void ViewEnergyStapleSelect(ResultsWindowSettings &settings);
void ViewPowerStapleSelect(ResultsWindowSettings &settings);
void ViewEnergy(ResultsWindowSettings &settings); // the energy table, view kept
void ViewPower(ResultsWindowSettings &settings);
void ViewSystemSelect(ResultsWindowSettings &settings);

// A duration curve kind 0..4 (outdoor temperature, power, climate-control system, indoor temperature, air
// flow) for weekdays or holidays: the duration view, and what the program-wide values become.
struct DurationChoice {
    std::int16_t DiagramType;
    std::int16_t ShownDayType;  // 1 weekday, 2 holiday
    bool showEnergyMenuEnabled; // only the climate-control kind has an energy view
};
DurationChoice TypeOfDurSel(ResultsWindowSettings &settings, int kind, bool holiday);
// The duration view, its figures turned into the duration view's energy and power tables (1, 2 to 3, 4).
void ViewDuration(ResultsWindowSettings &settings);
// Captions of the kind buttons, weekday column then holiday column; without the weekday/holiday split the
// holiday buttons keep what they had (they are hidden).
struct DurationCaptions {
    std::array<std::string, 5> weekday;
    std::optional<std::array<std::string, 5>> holiday;
};
DurationCaptions DurationButtonCaptions(bool WeekdayHolidaySplit, const UserTexts &texts);

// ---- Refresh --------------------------------------------------------------------------------------

// Program-wide values the refresh reads.
struct RefreshInputs {
    bool ShowButton = true; // the view buttons are shown
    std::string Ps_AktuelProjectFile;
    double Pv_ChangeTime = 0; // change stamp YYMMDDhhnnss; 999999999999 marks a new project
    double StartProjectStamp = 0;
    std::int32_t StartProjectKind = 0; // 1..6: which start template, 0 none
    std::string StartProjectName;
    bool busy = false; // an automatic calculation or a study runs: no column is asked for
    std::int16_t SolarCellsInSupply = 0;
    float coolDistrictEnergy = 0; // Ene(0) of the current result's district cooling, Wh/m²
};

enum class ViewButton { None, EnergyBars, PowerBars, Duration, System };
enum class ChartToDraw { None, Energy, Power, Duration, PrimEnergy };
enum class TableFill { None, Figures, SupplyView };

// What a refresh asks of the widgets. An empty optional leaves a widget as it was.
struct RefreshPlan {
    bool skipped = false; // asked for while a refresh ran: nothing to do
    std::int16_t layoutMode = 0;
    std::optional<bool> chartPane;     // the bar chart
    std::optional<bool> durationBoxes; // the two duration diagrams
    std::optional<bool> tablePane;     // the figure panel
    std::optional<bool> figuresMenu;   // the main window's "results in figures" check mark
    bool supplyPaneShown = false;
    std::optional<ViewButton> boldViewButton;
    // The energy/power switches of the duration view: ViewEnergy, its frame, ViewPower, its frame.
    std::optional<std::array<bool, 4>> energyPowerSwitches;
    bool askColumn = false; // the user picks the column of the pending result
    std::optional<std::string> projectLabel;
    std::optional<std::string> stateLabel;
    ChartToDraw chart = ChartToDraw::None;
    TableFill fill = TableFill::None;
    bool layoutAgain = false; // the layout key changed
    std::optional<WindowMessage> error;
};

class ResultsWindowState {
public:
    explicit ResultsWindowState(const UserTexts &texts)
        : table(NewResultTable(texts)), supply(NewSupplyCostTable(texts)) {}
    ResultsWindowState(const ResultsWindowState &) = delete;
    ResultsWindowState &operator=(const ResultsWindowState &) = delete;

    StoredResultColumns columns;
    ResultColumnStore store{columns};
    ChartFigureTables figures;
    ResultTable table;
    SupplyCostTable supply;

    std::int16_t myPrecentation_Mode_D = 0; // layout mode; 0 also: not derived yet
    std::int32_t LastLayoutKey = 0;         // view x 10 + layout mode at the last refresh
    std::int16_t ResultRowGroup = 0;        // price group of the row last fetched
    std::int16_t SelectedChartPoint = 0;    // column of the bar last picked
    std::int16_t NrOfDecimals = 0;          // digits of the net-need cells; nothing sets it
    std::int16_t ViewMode = 0;              // 1 once the window has been activated
    float MyTopF = 0;                       // top of the panels below the view buttons, twips
    float MyWitdhF = 0;                     // width of each view button, twips

    // The stored-column list: shown in the bar views with several columns.
    bool serieVisible = false;
    std::vector<std::string> serieNames;
    int serieSelected = -1; // -1 nothing selected
    bool co2Shown = false;  // the supply table shows CO2 in place of bought fuel
    bool supplyPaneVisible = false;

    // When the window is first made: with automatic storing off and several columns the latest result
    // waits for a column.
    void Load(const ResultsWindowSettings &settings);
    // Every time the window becomes active: the current result names its components in the user's
    // language and the energy table's rows take their short names.
    void Activate(ResultatClass &Resultat, const UserTexts &texts);

    // The window's refresh. ResultsRefresh (program-wide) is 1 after input changed or a project was read;
    // storeColumn stores the latest run into a column. A refresh asked for from inside a refresh (through
    // storeColumn) does nothing.
    RefreshPlan Refresh(ResultsWindowSettings &settings, std::int16_t &ResultsRefresh,
                        const RefreshInputs &in, const UserTexts &texts,
                        const std::function<void(int column)> &storeColumn);

    // The stored column the figures show: the list's selection in the bar views, else -1, the current
    // result.
    int FiguresColumn() const;

    // Fills the figures for the view: the energy-supply table in view 6, else the energy table from the
    // current result or the selected column. True in the result: the supply chart changed.
    struct FillOutcome {
        std::optional<WindowMessage> error;
        bool supplyChartChanged = false;
    };
    FillOutcome dataval_Click(ResultatClass &Resultat, ResultsWindowSettings &settings,
                              const HeatSupplyFigures &heatSupply, const SignificantFormatter &formatter,
                              const UserTexts &texts, const NumberFormat &format = {});
    // The same for the energy-supply view's own refresh: outside view 6 only rows 0..15.
    FillOutcome dataval21_Click(ResultatClass &Resultat, ResultsWindowSettings &settings,
                                const HeatSupplyFigures &heatSupply, const SignificantFormatter &formatter,
                                const UserTexts &texts, const NumberFormat &format = {});

    // The layout for the window's size; derives the layout mode first while it is 0.
    ResultsLayout Resize(ResultsLayoutInputs in, const ResultsWindowSettings &settings);

    // A move button (0..11): everything stored in the column last picked in the bar chart is copied into
    // column button + 1, which keeps its name. The window then refreshes and lays itself out again.
    void Flytta(int button);
    // The rename panel's OK: columns 1..n take the names in order; the list shows them and keeps its
    // selection.
    void RenameColumns(const std::vector<std::string> &names);

    // A click on the stored-column list. True: the figures are to be filled again (bar views only).
    bool SelectSerie(int index, const ResultsWindowSettings &settings);

private:
    // View 6: the energy-supply table instead of the energy table. False in any other view.
    bool fillSupply(ResultsWindowSettings &s, const HeatSupplyFigures &heatSupply, const UserTexts &texts,
                    const NumberFormat &format, FillOutcome &out);

    bool refreshing_ = false;
};

} // namespace qel
