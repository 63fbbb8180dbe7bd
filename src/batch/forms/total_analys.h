#pragma once
// "TotalAnalys": the measures analysis of the open project. The window works on its own copy of the
// project's analysis; OK writes the copy back, Cancel drops it. "Analysera" runs the automatic analysis on
// working copies of the building while a progress bar counts the cases, and shows the result window.
#include "analysis/measure_costs.h"
#include "analysis/measure_texts.h"
#include "analysis/total_analys_class.h"
#include "batch/analysis_favourites.h"
#include "batch/analysis_figures.h"
#include "batch/analysis_lifetimes.h"
#include "batch/forms/analysis_run.h"
#include "batch/forms/total_analys_resultat.h"
#include "common/forms/window_desktop.h"
#include "common/number_locale.h"
#include "common/required_function.h"
#include "measures/measure_apply.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/print_output.h"
#include "printing/page_frame.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class TotalAnalys;
}

namespace qel {

struct HotWaterClimateTables;
struct BatchWindowsState;

// What the window is given by the program.
struct TotalAnalysContext {
    Services services;                                      // reads typed numbers, tells and asks the user
    BatchWindowsState &windows; // where it, its measure editor and its result windows are kept
    RequiredFunction<TotalAnalysClass &()> projectAnalysis; // the open project's analysis
    RequiredFunction<WorkingCopy()> startBuilding;          // the open project as the runs start from it
    // The climate's classes the start building's hot-water model is calculated with when the building is
    // read.
    RequiredFunction<const HotWaterClimateTables &()> hotWaterClimate;
    RequiredFunction<MeasureTerms()> terms; // names and costs for the building's areas
    RequiredFunction<std::unique_ptr<CaseEngine>(std::shared_ptr<const TotalAnalysClass>)> makeEngine;
    unsigned threads = 0;  // 0: as many as the machine has cores
    LastResult lastResult; // the open project's last result, which the solar measures are sized on
    NumberFormat format;
    RequiredFunction<void()> stamp;              // the project has changed
    RequiredFunction<void(bool)> showMainWindow; // hidden while the window is open
    // After OK following an analysis: the building choice over the building the window started from;
    // composed when the results are those of a composed building.
    RequiredFunction<void(int implementations, WorkingCopy start, bool composed)> openReset;
    plat::PrintOutput print{};          // where the report goes, and the user told so
    RequiredFunction<float()> roofArea; // the building's roof area, m², for the packages' solar measures
    // Measure n of the analysis applied to the open project itself, which is then calculated; false with
    // the reason when it could not be applied.
    RequiredFunction<bool(const TotalAnalysClass &, int n, std::string &why)> applyToProject;
    // The same without the calculation: the open project changes as the measure prescribes.
    RequiredFunction<bool(const TotalAnalysClass &, int n, std::string &why)> applyWithoutRun;
    // The program's economy prices of heat, electricity and district cooling, kr/kWh.
    RequiredFunction<std::array<float, 3>()> economyPrices;
    // A zone file of a composed building read in a document of its own, as its image; nullptr when it
    // cannot be read.
    RequiredFunction<WorkingCopy(const std::string &path)> readZoneFile;
    // The areas of a building image, which a composed building's costs per m² are taken from.
    RequiredFunction<MeasureAreas(const WorkingCopy &)> areasOf;
    // The report: the print settings (the favourites and the project folder too), the page frame's texts
    // and what the measures' descriptions read.
    ProgramSettings &settings;
    RequiredFunction<PageFrameInputs()> frameInputs;
    RequiredFunction<MeasureTextContext()> measureTexts;
    WindowDesktop &desktop; // the analysis files' and the measure editor's file dialogs
};

// The measures a list holds: what an analysis record keeps.
inline constexpr int kMostMeasures = TotalAnalysClass::kLastMeasure - 1;

// The built-in measure packages of the favourites menu.
inline constexpr int kPackageCount = 6;

class TotalAnalys : public plat::Form {
    Q_OBJECT
public:
    explicit TotalAnalys(TotalAnalysContext context, QWidget *parent = nullptr);
    ~TotalAnalys() override;

    TotalAnalysClass My_TotalAnalysVärde;
    bool EditValues = false;

    void SetData();
    void CheckAnalyseTime();
    void AutoAnalyse_Click(int index);
    void CancelCalc_Click();
    // The building analysed: 0 the entered one, 1 a composed one from a batch layout file, 2 manual values.
    void Analysmetod_Click(int index);
    void BatchFile_Click();
    void BatchRunDescriptionFile_Change(const QString &text);
    void BatchRunDescriptionFileCommand_Click();
    // Whether "Analysera" is covered, as while a composed building has no file.
    bool startHidden() const;
    void ok_Click();
    void Cancel_Click();
    void showresult_Click();
    // "Lägg till": the editor on a new measure after the last, while the list has room.
    void Add_Click();
    void Delete_Click();
    void Clone_Command_Click();
    // The finished entry of the count field: a number of 0 to kMostMeasures, to the nearest whole number,
    // becomes the number of measures; measures above it are only hidden and come back when it is raised
    // again. Any other text is refused with the box's range and the list stays.
    void AntalÅtgärder_Done();
    QString countText() const;
    // The sort panel: ">" (0) and "<" (1) move the selected rows between the two lists, OK puts the
    // measures in the order of the new list followed by those left behind, Avbryt keeps the old order.
    void sort_Click();
    void CommandMove_Click(int index);
    void SortOk_Click();
    void CommandCancel_Click();
    bool sortShown() const;
    // Rows of the sort panel's new list, and the selection in it (the measure list's through selectRow).
    QStringList sortedRows() const;
    void selectSortedRow(int row);
    // "Lägg in dessa data i qel": the selected measure into the project, and the window closes.
    void GoTox_Click();
    // "Lägg in denna i qel": the selected measure into the open project, not calculated; the window stays.
    void PotIn_Click();
    bool potInShown() const;
    // Measure packages as files (*.tot): read into the working copy, or written from it. Save writes where
    // the user chose in this window, never where a stored name points; without a choice it asks.
    bool MNULoad_Click();
    bool MNUSaveAs_Click();
    bool MNUSave_Click();
    // "Importera textfil": the measure list from a text file; a file that cannot be read as one is told
    // and changes nothing.
    bool MNUImportText_Click();
    // "Skriv ut rapport": every measure's description and the three diagrams, as a PDF; its path, or
    // empty when it failed (the user is told).
    QString MNU_Print_Report_Click();
    // The copy items of "Redigera": diagram 0 the analysis, 1 energy and 2 costs before and after, as one
    // picture on the clipboard.
    void copyDiagram(int diagram);
    // The lifetimes panel ("Livslängder"): a working copy of the lifetime classes, reloaded each time the
    // panel opens and written back only by its Ok.
    void MNUBrukstioder_Click();
    void AntalBrukstiderLabelText_Change();
    void AntalBrukstider_Step(int by);
    void BrukstiderFärgText_Click(int row);
    void BrukstidsOk_Click();
    void BrukstidsCancel_Click();
    void setLifetimeCount(const QString &text);
    void setLifetimeYears(int row, const QString &text);
    bool lifetimesShown() const;
    // The shown rows: caption and years.
    QStringList lifetimeRows() const;
    // The colour dialog, preset to the row's colour; an invalid colour when cancelled.
    std::function<QColor(const QColor &)> chooseColour;
    // The settings panel: the four rate limits (rows 0 and 1 for every measure, 2 and 3 for the
    // heat-supply measures, shown while those come last).
    void MNUOptions_Click();
    // The prices panel: each of heat, electricity and district cooling typed or the economy price.
    void MNUPriser_Click();
    void UsePrice1_Click(int kind);
    // False, with a message and the panel open, when a typed price is no number.
    bool PriceOk_Click();
    void setPriceText(int kind, const QString &text);
    void setUseEconomyPrice(int kind, bool on);
    bool pricesShown() const;
    void LowestRentAct_Click(int index);
    void SplitHeat_Click();
    // The area for solar units: typed, or the roof area while only the roof is used.
    void SolfangarAreaRoof_Click();
    void setSolarArea(const QString &text, bool roofOnly);
    QString solarAreaText() const;
    void setLimit(int index, bool on, const QString &text = {});
    bool limitShown(int index) const;
    QString limitCaption(int index) const;
    QString limitText(int index) const;
    void selectRow(int row);
    // Favourite i of the table: a package built, a package file read, or nothing for "" and "*".
    void mnuSubItem_Click(int i);
    // The favourites' entries of the menu "Favoriter".
    QStringList packageNames() const;
    // The items of "Arkiv" ("-" a separator), and of "Redigera" with whether each can be chosen.
    QStringList fileMenuItems() const;
    QStringList editMenuItems() const;
    // The favourites panel ("Administrera"): edits the window's table at once; the menu follows it when
    // the panel closes and the settings when the window's OK keeps it.
    void MNUAdminFavorits_Click();
    void FavoritLista_Click(int row);
    void FavAdmOption_Click(int index);
    // As typed into the name box or the file box: the selected favourite takes the text.
    void FavÅText_Edited(const QString &text);
    void FileName2_Edited(const QString &text);
    // Enter in either box, or leaving the name box: the panel is drawn again.
    void FavouriteBox_Done();
    void StdÅtgärdslist_Click(int index);
    void SelFile_Click();
    void AddFav_Click();
    void DeleteFavorit_Click();
    void Reset_Click();
    void AdminFavoritsClose_Click();
    bool favouritesShown() const;
    const FavouriteTable &favourites() const { return favourites_; }
    QStringList favouriteRows() const;
    int favouriteSelected() const;
    // What the panel shows of the selected favourite: 0 a package, 1 a file; the name and file boxes and
    // the package chosen; whether "Ta bort" is offered.
    int favouriteOption() const;
    QString favouriteNameText() const;
    QString favouriteFileText() const;
    int favouritePackage() const;
    bool favouriteDeleteOffered() const;
    // The measure editor's OK: measure nr of the working copy becomes m.
    void storeMeasure(int nr, const TotalAnalysÅtgärdClass &m);

    bool running() const { return run_ && run_->running(); }
    const QString &progressText() const { return progressText_; }
    int progressValue() const;
    int progressMaximum() const;
    bool runPanelShown() const;
    // The run panel's result table (a row as its 16 cells) and summary line.
    int runTableRows() const;
    QStringList runTableRow(int row) const;
    QString summaryText() const;
    QStringList measureRows() const;
    int selectedRow() const;
    QString estimate() const;
    TotalAnalysResultat *resultWindow() const { return result_; }
    const TotalAnalysContext &context() const { return ctx_; }
    // The editor's opener: (window, measure number, new measure).
    std::function<void(TotalAnalys &, int, bool)> openEditor;

signals:
    void analysisEnded(bool cancelled);
    // The run panel shows done of planned cases (emitted once the panel has been drawn for them).
    void progressShown(int done, int planned);

protected:
    void closeEvent(QCloseEvent *event) override;
    void userActivated() override;

private:
    // Saves under chosen, or under another name when chosen may not be replaced; the window keeps the name.
    bool saveUnder(const std::string &chosen);
    // The measure chosen in the list (1-based), 0 when none is.
    int chosenMeasure() const;
    // Asks "question nr n (name)" under title; true when the user says yes.
    bool confirmMeasure(const std::string &question, int n, const std::string &title);
    void Form_Load();
    // Every time the window becomes active: the estimate and result buttons renewed, the result window
    // (read once when it opens) closed, and the first row selected half a second later.
    void Form_Activate();
    // The file rows of a composed building stand above the list; without them the list moves up.
    void placeList(bool composed);
    // The names and costs the figures are worked out with: the composed building's after its run.
    MeasureTerms termsNow() const;
    AnalysisResultContext resultContext() const;
    void runEnded(const std::shared_ptr<AnalysisRun::Finished> &result);
    void showProgress(int done, int planned);
    void showColumns(const QStringList &captions);
    void addTableRow(const QStringList &cells);
    void closeSteps(bool keep);
    float &limit(int index);

    void ZETA(bool enabled);
    void hideSidePanels();
    // Where the file dialogs start: the file chosen last in this window, else the project folder.
    std::string startFolder() const;
    void buildFavouriteMenu();
    void showFavourite(int row);
    void fillPackageList(int selected);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void applyCount(int count);
    // The solar area settings of the working copy into the settings panel.
    void showSolarArea();

    std::unique_ptr<Ui::TotalAnalys> ui_;
    TotalAnalysContext ctx_;
    std::unique_ptr<AnalysisRun> run_;
    QPointer<TotalAnalysResultat> result_;
    QString progressText_;
    int AskResetOnOk = 0;
    int ImplementationCount = 0;
    bool closing_ = false;
    bool kept_ = false;
    WorkingCopy startImage_;
    std::string chosenFile_;
    int ShownMeasureCount = 0;
    LifetimeClasses lifetimes_;
    std::array<plat::Label *, kPanelLifetimes> bruksLabel_{};
    std::array<plat::TextBox *, kPanelLifetimes> bruksYears_{}, bruksColour_{};
    bool SortMode = false;
    FavouriteTable favourites_;
    int favouriteMenuCount_ = 0;
    int favouriteSelected_ = 0;
    // Row r of each sort list: the 0-based measure it shows.
    std::vector<int> fromMeasure_, toMeasure_;
    QTimer *startTimer_ = nullptr;
    std::vector<std::pair<QWidget *, QRect>> listDesign_, optionsDesign_;
    // The results are a composed building's, with its terms; the same for the run going on.
    bool resultsComposed_ = false, runComposed_ = false;
    // The free roof is what the last run left, not what the user gave: a new run starts from the roof
    // before the positions took theirs.
    bool roofLeftByRun_ = false;
    bool countRefused_ = false; // the count field's refusal is being shown
    int lastDone_ = 0, lastPlanned_ = 0;
    MeasureTerms composedTerms_, runTerms_;
};

TotalAnalys &showTotalAnalys(TotalAnalysContext context);

} // namespace qel
