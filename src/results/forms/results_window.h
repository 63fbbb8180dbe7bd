#pragma once
// The results window `res`: the view buttons, the table in figures with its net-need rows, the energy
// supply table, the bar chart, the two duration diagrams with their kind drop-down, the column dialog,
// the move and rename panels, the help panel and the graph copy panel. Everything the window knows
// outside its widgets lives in its State, so closing and reopening it, or a run that fails, loses
// nothing: a failed run leaves the last good figures in place and shows the run's reason.
#include "common/chart_model.h"
#include "common/forms/window_desktop.h"
#include "common/number_locale.h"
#include "common/required_function.h"
#include "common/services.h"
#include "common/sheet_cells.h"
#include "platform/offset_array.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/print_output.h"
#include "printing/page_frame.h"
#include "results/chart_bars.h"
#include "results/chart_prim_energy.h"
#include "results/duration_curves.h"
#include "results/result_exports.h"
#include "results/resultat_class.h"
#include "results/results_window_state.h"
#include "results/supply_cost_table.h"

#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat {
class ChartControl;
template <class F> class FormSlot;
} // namespace plat

class QScrollArea;
class QScrollBar;

namespace Ui {
class res;
}

namespace qel {

class Inoomdiagram;
class Language;
class ProgramSettings;

// The outdoor-temperature duration data of a run for one day part.
using DurationSeries = DurationDayPart;

// What the window shows of the program: the current result (owned by the program, it must outlive the
// window's use of it), the texts, the number format and the settings the window reads.
struct ResultsSource {
    // The machine's number format as it stands: the table asks once at each refresh, so a format changed
    // since the run shows at the next one.
    RequiredFunction<NumberFormat()> numberFormat;
    ResultatClass &Resultat;
    const UserTexts &texts;
    const Language *optionalLanguage = nullptr; // translates the window's texts; none keeps the design texts
    ResultsWindowSettings settings{};
    RefreshInputs refresh{};
    HeatSupplyFigures heatSupply{};
    std::array<DurationSeries, 2> duration{}; // day part 1 (day), 2 (night)
    DurationRunTable durationRuns{};          // the run's per-class values the curves show
    // The duration diagram's kind (-3..4) and day type (1 weekday, 2 holiday) as the program holds them.
    std::int16_t DiagramType = -1;
    std::int16_t ShownDayType = 1;
    float powerAxisTop = 0; // W/m², the power diagrams' scale the user fixed; 0 from the run's values
    bool WeekdayHolidaySplit = false;
    std::int16_t ProgramYear = 0;
    std::string climateName{};
    // The bar charts' own settings (their window part is taken from settings) and automatic scales.
    BarChartSettings charts{};
    std::int32_t StaplesPropEAuto = 1;
    std::int32_t StaplesPropPAuto = 1;
    // The heat supply for its production chart; none leaves that chart empty.
    std::shared_ptr<const HeatSupplyChartSource> heatSupplyChart{};
    PrimChartLook primLook{};
    // 1 after input changed or a project was read: in the bar views with several columns the new result
    // then waits for its column.
    std::int16_t ResultsRefresh = 0;
    float coolFactor = 1; // cooling factors of this run and the one before, for the stored key values
    float previousCoolFactor = 1;
    NumberFormat format{};
};

// How the run ended, as the window tells it: completed, or failed with the reason the user reads
// (runReportOf in results/forms/run_report.h makes it from the engine's outcome).
struct RunReport {
    bool completed = true;
    std::string reason;
};

// What the window is given by its opener, whichever run it shows: the services its messages go through,
// and what shows a workbook it wrote.
struct ResultsWindowContext {
    Services services;
    RequiredFunction<void(const std::string &path)> openDocument;
    plat::FormSlot<Inoomdiagram> &durationReading; // the panel a click on the duration curves opens
    WindowDesktop &desktop; // the file dialog the table and the workbook are saved through
    // A duration kind or day type was picked: the program keeps them and its menus follow.
    RequiredFunction<void(const DurationChoice &)> durationChosen;
    // The program's language: the window's texts before a run has given it a source.
    const Language &language;
    // The chart's print: the settings its print job runs on, and its page frame's header boxes.
    ProgramSettings &settings;
    RequiredFunction<PageFrameInputs()> frameInputs;
};

class ResultsWindow : public plat::Form {
    Q_OBJECT
public:
    struct State {
        std::unique_ptr<ResultsWindowState> model; // made with the first source's texts
        std::optional<ResultsSource> source;       // of the last completed run
        // The window's copy of the last completed run's figures: a failed run leaves half a result in the
        // program's result, which the window must not show.
        std::unique_ptr<ResultatClass> shown;
        std::string failedReason; // of the last run when it failed, else empty
        std::int16_t ResultsRefresh = 0;
        std::optional<DurationChoice> duration; // the curve kind and day type last picked
        ChartDataArray chartData;               // the figures behind the chart last drawn
        int primDiagramTyp = 0;                 // the heat-production chart's quantity last drawn
        bool ShowGraphInfo = true;              // clicks into the duration diagrams show the reading
        // Takes a window made anew into the main window before it is first shown, so it never shows as a
        // window of its own; without a main window (the window alone) it is one.
        std::function<void(ResultsWindow &)> optionalHost;
        // The title the program gave the window, kept for a window made later or anew.
        QString caption;
        plat::PrintOutput print{}; // where the printouts' PDFs go without a printer, and the user told so
    };
    ResultsWindow(State &state, ResultsWindowContext context);
    ~ResultsWindow() override;

    // After every run: a completed run is shown in full (and stored into its column); a failed one keeps
    // the last good results on screen and shows its reason.
    void showRun(const RunReport &run, const ResultsSource &source);
    // Shows what the state holds again (after the window was closed and made anew).
    void redraw();
    // A run taken into the state alone, for a window not made yet: the window made later shows what
    // showRun would have shown. True when the run asks the user for its column, which takes the window.
    static bool takeRun(State &state, const RunReport &run, const ResultsSource &source);
    // The project's file as the heading names it, at once: Save As names the shown project anew.
    void showProjectFile(const std::string &Ps_AktuelProjectFile);

    // The refresh of the whole window and the layout for its size.
    void SetDataTo_Screen_Click();
    // The window's texts in the user's language, and the row captions from the current result.
    void RenameMyForm();
    // The main window's command that shows or hides the row of view buttons.
    void setShowButton(bool shown);
    bool showButton();
    // The main window's "results in figures": the table beside the chart on or off. Returns the tick.
    bool ShowResInSiff();
    void Form_Resize();

    // View switches.
    void ViewEnergyStapleSelect_Click();
    void ViewPowerStapleSelect_Click();
    void ViewDurationSelect_Click();
    void ViewSystemSelect_Click();
    void TypeOfDurSel_Click(int kind, bool holiday);
    // The main window's diagram menu: the duration view with a kind (-3..4), for the day type shown.
    void showDurationKind(std::int16_t DiagramType);
    void ViewEnergy_Click();
    void ViewPower_Click();
    void Graf_Click(int index);

    // Exports.
    std::string OUT_Text();
    void CopyResToFile_Click();
    void CopyToExcel_Click();
    void CopyFigures_Click();
    void CopyPanelOk_Click();
    void printmu2_Click();
    void showCopyPanel();
    // The view shown (1 energy bars, 2 power bars, 3 duration diagrams, 6 energy supply); 0 before a run.
    int shownView();
    // The energy or the power bar chart as the window draws it, into another chart control; blackWhite
    // draws the bars with fill patterns.
    void drawBarChart(bool energy, bool blackWhite, plat::ChartControl &into);

    // Chart events, column panels and help.
    void chartPointSelected(int point);
    void Flytta_Click(int index);
    void StapleName_Click(int index);
    void showRenamePanel();
    void EditName_Ok_Click();
    void HelpE_Click(int index);
    void Help_N_Click(int index);
    void Varak_MouseUp(int index, double x);
    // The duration diagram box of day part index (1 or 2).
    plat::PictureBox *Varak(int index) const { return varak_.at(static_cast<size_t>(index)); }
    // The duration diagrams drawn again with the lines of a part area, by day part 1 and 2, on the climate
    // diagram; none: unmarked. The window's next own redraw leaves them out.
    void showPartArea(const std::array<std::vector<DiagramMark>, 2> &marks);
    void Selection_Click(int index);
    void Wop_Click(int index);

    // A right-click on the bar chart asks for the result options window, which the main window opens.
    std::function<void()> onResultOptions;

    // For the main window and tests.
    State &state() { return state_; }
    ResultsWindowState &model() { return *state_.model; }
    plat::ChartControl *chart() const;     // ChartEP
    plat::ChartControl *copyChart() const; // MyCopyChart

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A switch of language: the run's names, the texts and the figures table anew.
    void changeEvent(QEvent *event) override;

private:
    void switchView(void (*choose)(ResultsWindowSettings &), bool hideKinds, bool bars);
    void gatherArrays();
    // The constructor's steps.
    void wrapTablePane();
    void connectButtons();
    void connectLists();
    void connectChartEvents();
    void makeSupplyGrid();
    void apply(const RefreshPlan &plan);
    void showTable();
    void showSupplyTable();
    void drawDurationDiagrams(const std::array<std::vector<DiagramMark>, 2> *marks = nullptr);
    // Draws the energy, power or heat-production chart into a chart control.
    void drawChart(ChartToDraw which, plat::ChartControl &into);
    BarChartSettings barSettings();
    void showError(const WindowMessage &message);
    void storeColumn(int column);
    void chooseDuration(const DurationChoice &choice);
    // After a bar-view switch: the latest run goes into its column again, or waits for one.
    void newDataForBars();
    void placeTableRows();
    // The table pane lies in a scroll area: in a window too low for the whole table a scroll bar
    // brings its last rows into sight.
    void showTablePane(bool shown);
    void fitTablePane();
    // The help panel stays within the window's width, so its Cancel button stays within reach.
    void keepHelpPanelInside();
    const UserTexts &texts() const;
    ResultsWindowSettings &settings();

    State &state_;
    ResultsWindowContext context_;
    QTimer moveTimer_; // Flyttarutatimer
    QWidget *supplyGrid_ = nullptr;
    QScrollArea *tableScroll_ = nullptr;
    QScrollBar *tableBar_ = nullptr;       // beside the pane, below the view buttons
    QRect tablePaneRect_;                  // where the layout puts the table pane, in window pixels
    bool translated_ = false;              // the window's texts are in the user's language
    plat::ChartControl *ChartEP = nullptr; // from the form
    QWidget *HelpMenu_ = nullptr;          // the help panel, from the form
    // The control arrays of the form, gathered once.
    std::array<plat::PictureBox *, 3> varak_{};
    std::array<plat::Label *, 1> text1_{};
    std::array<plat::Label *, 1> text2_{};
    std::array<plat::Label *, 5> gruppnamn_{};
    std::array<plat::Label *, 15> fork_{};
    std::array<plat::Label *, 41> desc_E_{};
    std::array<plat::CommandButton *, 41> helpE_{};
    // The four view buttons: energy bars, power bars, duration, system.
    std::array<plat::CommandButton *, 4> viewButtons_{};
    std::array<plat::Label *, 41> resdag_E_{}, resnatt_E_{}, restot_E_{};
    std::array<plat::Label *, 2> desc_N_{};
    std::array<plat::Label *, 2> resdag_N_{};
    std::array<plat::Label *, 2> resnatt_N_{};
    std::array<plat::Label *, 2> restot_N_{};
    std::array<plat::OptionButton *, 4> graf_{};
    std::array<plat::CommandButton *, 5> typeOfDurSelV_{};
    std::array<plat::CommandButton *, 5> typeOfDurSelH_{};
    std::array<plat::CommandButton *, 12> flytta_{};
    std::array<plat::CommandButton *, 18> stapleName_{};
    std::array<plat::Label *, 2> helpText_{};
    std::array<plat::OptionButton *, 2> selection_{};
    std::array<plat::CommandButton *, 2> help_N_{};
    std::array<plat::OptionButton *, 2> wop_{};
    std::unique_ptr<Ui::res> ui_;
};

// The results window of the slot, made with the context when needed, with the state the slot keeps between
// openings; a window made anew opens the results options through onResultOptions.
ResultsWindow &showResultsWindow(plat::FormSlot<ResultsWindow> &slot, const ResultsWindowContext &context,
                                 std::function<void()> onResultOptions);

// The results options' column controls as the settings mirror them: one column locks automatic storing
// into column 1; several columns free the controls again, keeping their value and text.
void setOneStaple(ProgramSettings &settings);
void setseveralStaple(ProgramSettings &settings);

} // namespace qel
