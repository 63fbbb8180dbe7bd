/*
 * Shows and runs the analysis of a list of energy measures: the list is edited, loaded, saved,
 * sorted, calculated and printed from one window. Edits of the list go into a working copy of the
 * project's analysis, and SetData redraws the controls from that copy; the project's own analysis
 * is overwritten by OK or by a yes to the question at closing. A run works on a copy of its own
 * and reports by signals, and its result replaces the working copy unless the run was stopped.
 * Measures are numbered from 1 while list rows count from 0, so the code converts between the two
 * throughout. Setting a check box or radio button from code does not fire its clicked handler, so
 * code that does this calls the handler itself where the effect is wanted.
 */
#include "batch/forms/total_analys.h"

#include "batch/analysis_composite.h"
#include "batch/analysis_estimate.h"
#include "batch/analysis_file.h"
#include "batch/analysis_reassessment.h"
#include "batch/analysis_report.h"
#include "batch/analysis_result_tables.h"
#include "batch/analysis_text_import.h"
#include "batch/composite_building.h"
#include "batch/document_case_engine.h"
#include "batch/forms/batch_windows_state.h"
#include "batch/forms/total_analys_atgard.h"
#include "batch/forms/total_analys_resultat.h"
#include "batch/measures_analysis.h"
#include "common/format_pattern.h"
#include "common/forms/file_dialog.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/protected_file_save.h"
#include "common/forms/window_slot.h"
#include "common/number_input.h"
#include "common/program_services.h"
#include "common/prompt.h"
#include "measures/measure_apply.h"
#include "platform/atomic_file.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/print_output.h"
#include "platform/qt/printer_canvas.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "printing/print_job.h"
#include "project/field_catalogue.h"
#include "settings/program_settings.h"
#include "ui_total_analys.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QGuiApplication>
#include <QSignalBlocker>
#include <QTemporaryDir>

#include <QMenu>
#include <QProgressBar>
#include <QTableWidget>
#include <filesystem>
#include <fstream>

namespace qel {

using plat::toQString;

namespace {

// The language of the analysis file's messages: the program's, as the building's terms carry it.
struct AnalysisFileTexts {
    // Held by value because get() hands out a pointer into this object. The callers write
    // analysisFileTexts(ctx_).get() as a call argument, and the temporary lives until that call
    // has returned; a pointer kept longer would dangle.
    std::optional<Services> services;
    const Services *get() const { return services ? &*services : nullptr; }
};
// Terms without services give an empty optional, and get() then gives a null pointer to the load
// and save functions.
AnalysisFileTexts analysisFileTexts(const TotalAnalysContext &ctx) {
    return {ctx.terms().services};
}

// Ties a package to the member function that fills an analysis with its measures. The position in
// the table is the package number that StandardPackageOf returns, so the order of the rows
// matters.
struct Package {
    const char *name;
    void (TotalAnalysClass::*build)(float roofArea);
};
// "5 Bergvärmepumpar" waits for its heat-pump measure to be defined.
constexpr Package kPackages[kPackageCount] = {
    {"Standardanalys nybyggda bostäder", &TotalAnalysClass::Set_Flerbostadshus_Nybyggnation},
    {"Standardanalys äldre bostäder", &TotalAnalysClass::Set_Flerbostadshus_Ombyggnad},
    {"Standardanalys nybyggda kontor", &TotalAnalysClass::Set_Kontor_Nybyggnation},
    {"Standardanalys äldre kontor", &TotalAnalysClass::Set_Kontor_Ombyggnad},
    {"Standardanalys nybyggda skolor", &TotalAnalysClass::Set_Skola_Nybyggnation},
    {"Standardanalys äldre skolor", &TotalAnalysClass::Set_Skola_Ombyggnad},
};

} // namespace

// Builds the controls, records their design positions, connects the signals and sets up the boxes'
// ranges, and only then loads data. Form_Load has to be the last step: it uses the menus created
// here, and the values it writes are stored and shown through the connections made here.
TotalAnalys::TotalAnalys(TotalAnalysContext context, QWidget *parent)
    : plat::Form(QStringLiteral("TotalAnalys"), parent), ui_(std::make_unique<Ui::TotalAnalys>()),
      ctx_(std::move(context)) {
    ui_->setupUi(this);
    adoptControls();
    Ui::TotalAnalys &u = *ui_;
    // The positions are recorded before anything has been moved. placeList works out each position
    // from these, so switching the method back and forth does not make the controls drift.
    for (QWidget *w : std::initializer_list<QWidget *>{
             u.Label1, u.AntalÅtgärderLabel, u.AntalÅtgärder, u.MNUEdit, u.MeasureList, u.SortFrame, u.Add,
             u.Edit, u.Delete, u.Clone_Command, u.ShowResult, u.mnuFav, u.MNU_File, u.Sort})
        listDesign_.emplace_back(w, w->geometry());
    // The same record for the settings that SplitHeat_Click moves up and down.
    for (QWidget *w : std::initializer_list<QWidget *>{u.CombineFrame, u.Sortafter, u.Label2, u.SolfångarArea,
                                                       u.Label3, u.SolfångarAreaRoof})
        optionsDesign_.emplace_back(w, w->geometry());
    // Selects the first measure half a second after the window is activated. The list may be empty
    // by then, so the count is tested when the timer fires and not when it starts.
    startTimer_ = new QTimer(this);
    startTimer_->setSingleShot(true);
    startTimer_->setInterval(500);
    connect(startTimer_, &QTimer::timeout, this, [this] {
        if (ui_->MeasureList->ListCount() > 0)
            ui_->MeasureList->setListIndex(0);
    });
    connect(u.AutoAnalyse_0, &QPushButton::clicked, this, [this] { AutoAnalyse_Click(0); });
    connect(u.AutoAnalyse_1, &QPushButton::clicked, this, [this] { AutoAnalyse_Click(1); });
    connect(u.CancelCalc, &QPushButton::clicked, this, [this] { CancelCalc_Click(); });
    connect(u.Ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(u.Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    connect(u.ShowResult, &QPushButton::clicked, this, [this] { showresult_Click(); });
    connect(u.Delete, &QPushButton::clicked, this, [this] { Delete_Click(); });
    connect(u.Clone_Command, &QPushButton::clicked, this, [this] { Clone_Command_Click(); });
    connect(u.GoTox, &QPushButton::clicked, this, [this] { GoTox_Click(); });
    connect(u.PotIn, &QPushButton::clicked, this, [this] { PotIn_Click(); });
    u.PotIn->hide();
    // The row is -1 when the list is emptied or nothing is current, which hides the button again.
    connect(u.MeasureList, &QListWidget::currentRowChanged, this,
            [this](int row) { ui_->PotIn->setVisible(row >= 0); });
    connect(u.Add, &QPushButton::clicked, this, [this] { Add_Click(); });
    // The editor takes the measure's number, so row 0 opens measure 1. While sorting, a row's
    // position no longer tells which measure it holds, and nothing is opened.
    connect(u.Edit, &QPushButton::clicked, this, [this] {
        const int row = ui_->MeasureList->ListIndex();
        if (row >= 0 && openEditor && !SortMode)
            openEditor(*this, row + 1, false);
    });
    // Goes by way of the Edit button, so a double click does nothing while a run has that button
    // disabled.
    connect(u.MeasureList, &QListWidget::itemDoubleClicked, u.Edit, &QPushButton::click);
    // The choice only renews the time estimate here; it is stored in the analysis when a run
    // starts.
    for (plat::OptionButton *b : {u.Combine_0, u.Combine_1})
        connect(b, &QRadioButton::clicked, this, [this] { CheckAnalyseTime(); });
    // The criterion the best measure of each position is chosen by.
    connect(u.ValKod_0, &QRadioButton::clicked, this, [this] { My_TotalAnalysVärde.ValKod = 2; });
    connect(u.ValKod_1, &QRadioButton::clicked, this, [this] { My_TotalAnalysVärde.ValKod = 1; });
    const std::array<plat::OptionButton *, 3> methods{u.Analysmetod_0, u.Analysmetod_1, u.Analysmetod_2};
    for (int i = 0; i < 3; ++i)
        connect(methods[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { Analysmetod_Click(i); });
    connect(u.BatchFile, &QCheckBox::clicked, this, [this] { BatchFile_Click(); });
    connect(u.BatchRunDescriptionFile, &QLineEdit::textChanged, this,
            [this](const QString &t) { BatchRunDescriptionFile_Change(t); });
    connect(u.BatchRunDescriptionFileCommand, &QPushButton::clicked, this,
            [this] { BatchRunDescriptionFileCommand_Click(); });
    u.RunIndikator->hide();
    // The list follows a finished entry, not every key: "12" never passes through a list of one.
    connect(u.AntalÅtgärder, &QLineEdit::editingFinished, this, [this] { AntalÅtgärder_Done(); });
    u.SortFrame->hide();
    connect(u.Sort, &QPushButton::clicked, this, [this] { sort_Click(); });
    connect(u.CommandMove_0, &QPushButton::clicked, this, [this] { CommandMove_Click(0); });
    connect(u.CommandMove_1, &QPushButton::clicked, this, [this] { CommandMove_Click(1); });
    connect(u.SortOk, &QPushButton::clicked, this, [this] { SortOk_Click(); });
    connect(u.CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
    u.mnuFav->setMenu(new QMenu(u.mnuFav));
    u.AdminFavorits->hide();
    // Clearing the list reports row -1, which is not a choice of a favourite.
    connect(u.FavoritLista, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            FavoritLista_Click(row);
    });
    connect(u.FavAdmOption_0, &QRadioButton::clicked, this, [this] { FavAdmOption_Click(0); });
    connect(u.FavAdmOption_1, &QRadioButton::clicked, this, [this] { FavAdmOption_Click(1); });
    // textEdited is sent for typing and not for setText, so showFavourite can fill the box without
    // writing the shown text back into the favourites.
    connect(u.FavÅText, &QLineEdit::textEdited, this, [this](const QString &t) { FavÅText_Edited(t); });
    connect(u.FavÅText, &QLineEdit::editingFinished, this, [this] { FavouriteBox_Done(); });
    connect(u.FileName2, &QLineEdit::textEdited, this, [this](const QString &t) { FileName2_Edited(t); });
    connect(u.FileName2, &QLineEdit::returnPressed, this, [this] { FavouriteBox_Done(); });
    // activated comes from the user's choice alone; filling the list or setting its index from
    // code does not change what a favourite loads.
    connect(u.StdÅtgärdslist, &QComboBox::activated, this, [this](int i) { StdÅtgärdslist_Click(i); });
    connect(u.SelFile, &QPushButton::clicked, this, [this] { SelFile_Click(); });
    connect(u.AddFav, &QPushButton::clicked, this, [this] { AddFav_Click(); });
    connect(u.DeleteFavorit, &QPushButton::clicked, this, [this] { DeleteFavorit_Click(); });
    connect(u.Reset, &QPushButton::clicked, this, [this] { Reset_Click(); });
    connect(u.AdminFavoritsClose, &QPushButton::clicked, this, [this] { AdminFavoritsClose_Click(); });
    auto *file = new QMenu(u.MNU_File);
    file->addAction(QStringLiteral("Hämta Åtgärdspaket"), this, [this] { MNULoad_Click(); });
    file->addAction(QStringLiteral("Spara Åtgärdspaket som ..."), this, [this] { MNUSaveAs_Click(); });
    file->addAction(QStringLiteral("Spara Åtgärdspaket"), this, [this] { MNUSave_Click(); });
    file->addSeparator();
    file->addAction(QStringLiteral("Importera textfil"), this, [this] { MNUImportText_Click(); });
    file->addSeparator();
    file->addAction(QStringLiteral("Skriv ut rapport"), this, [this] { MNU_Print_Report_Click(); });
    file->addSeparator();
    file->addAction(QStringLiteral("Egenskaper"), this, [this] { MNUOptions_Click(); });
    file->addAction(QStringLiteral("Priser"), this, [this] { MNUPriser_Click(); });
    file->addAction(QStringLiteral("Livslängder"), this, [this] { MNUBrukstioder_Click(); });
    file->addSeparator();
    file->addAction(QStringLiteral("Exit"), this, [this] { close(); });
    u.FrameForPrices->hide();
    connect(u.PriceOk, &QPushButton::clicked, this, [this] { PriceOk_Click(); });
    connect(u.PriceCancel, &QPushButton::clicked, u.FrameForPrices, &QWidget::hide);
    const std::array<plat::CheckBox *, 3> uses{u.UsePrice1_0, u.UsePrice1_1, u.UsePrice1_2};
    for (int k = 0; k < 3; ++k)
        connect(uses[static_cast<std::size_t>(k)], &QCheckBox::clicked, this,
                [this, k] { UsePrice1_Click(k); });
    u.Options->hide();
    connect(u.OptionCancel, &QPushButton::clicked, u.Options, &QWidget::hide);
    connect(u.SplitHeat, &QCheckBox::clicked, this, [this] { SplitHeat_Click(); });
    // Fires for typing and for text set by code alike, and this is how the roof area written into
    // the box reaches the analysis. A new area also means that the value is no longer the one a
    // run left behind, so the flag is cleared; showSolarArea puts it back when it has only redrawn
    // the box.
    connect(u.SolfångarArea, &QLineEdit::textChanged, this, [this](const QString &t) {
        My_TotalAnalysVärde.SolarArea = static_cast<float>(TotalAnalysClass::NumValueH(t.toStdString()));
        roofLeftByRun_ = false;
    });
    connect(u.SolfångarAreaRoof, &QCheckBox::clicked, this, [this] { SolfangarAreaRoof_Click(); });
    const std::array<plat::CheckBox *, 4> acts{u.LowestRentAct_0, u.LowestRentAct_1, u.LowestRentAct_2,
                                               u.LowestRentAct_3};
    const std::array<plat::TextBox *, 4> rents{u.LowestRent_0, u.LowestRent_1, u.LowestRent_2,
                                               u.LowestRent_3};
    // The four limits share their handlers by index, in the order that limit() and kLimitCaptions
    // use. Each change of a box is stored at once through the reference that limit() returns.
    for (int i = 0; i < 4; ++i) {
        connect(acts[static_cast<std::size_t>(i)], &QCheckBox::clicked, this,
                [this, i] { LowestRentAct_Click(i); });
        connect(rents[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this,
                [this, i](const QString &t) {
                    limit(i) = static_cast<float>(TotalAnalysClass::NumValueH(t.toStdString()));
                });
    }
    u.MNU_File->setMenu(file);
    // The 25 rows of the lifetime panel as arrays, so that row r can be reached by index. The
    // label, the years box and the colour box of one row must have the same position in all three.
    bruksLabel_ = {
        u.BrukstidLabel_0,  u.BrukstidLabel_1,  u.BrukstidLabel_2,  u.BrukstidLabel_3,  u.BrukstidLabel_4,
        u.BrukstidLabel_5,  u.BrukstidLabel_6,  u.BrukstidLabel_7,  u.BrukstidLabel_8,  u.BrukstidLabel_9,
        u.BrukstidLabel_10, u.BrukstidLabel_11, u.BrukstidLabel_12, u.BrukstidLabel_13, u.BrukstidLabel_14,
        u.BrukstidLabel_15, u.BrukstidLabel_16, u.BrukstidLabel_17, u.BrukstidLabel_18, u.BrukstidLabel_19,
        u.BrukstidLabel_20, u.BrukstidLabel_21, u.BrukstidLabel_22, u.BrukstidLabel_23, u.BrukstidLabel_24};
    bruksYears_ = {u.BrukstiderÅrText_0,  u.BrukstiderÅrText_1,  u.BrukstiderÅrText_2,  u.BrukstiderÅrText_3,
                   u.BrukstiderÅrText_4,  u.BrukstiderÅrText_5,  u.BrukstiderÅrText_6,  u.BrukstiderÅrText_7,
                   u.BrukstiderÅrText_8,  u.BrukstiderÅrText_9,  u.BrukstiderÅrText_10, u.BrukstiderÅrText_11,
                   u.BrukstiderÅrText_12, u.BrukstiderÅrText_13, u.BrukstiderÅrText_14, u.BrukstiderÅrText_15,
                   u.BrukstiderÅrText_16, u.BrukstiderÅrText_17, u.BrukstiderÅrText_18, u.BrukstiderÅrText_19,
                   u.BrukstiderÅrText_20, u.BrukstiderÅrText_21, u.BrukstiderÅrText_22, u.BrukstiderÅrText_23,
                   u.BrukstiderÅrText_24};
    bruksColour_ = {
        u.BrukstiderFärgText_0,  u.BrukstiderFärgText_1,  u.BrukstiderFärgText_2,  u.BrukstiderFärgText_3,
        u.BrukstiderFärgText_4,  u.BrukstiderFärgText_5,  u.BrukstiderFärgText_6,  u.BrukstiderFärgText_7,
        u.BrukstiderFärgText_8,  u.BrukstiderFärgText_9,  u.BrukstiderFärgText_10, u.BrukstiderFärgText_11,
        u.BrukstiderFärgText_12, u.BrukstiderFärgText_13, u.BrukstiderFärgText_14, u.BrukstiderFärgText_15,
        u.BrukstiderFärgText_16, u.BrukstiderFärgText_17, u.BrukstiderFärgText_18, u.BrukstiderFärgText_19,
        u.BrukstiderFärgText_20, u.BrukstiderFärgText_21, u.BrukstiderFärgText_22, u.BrukstiderFärgText_23,
        u.BrukstiderFärgText_24};
    u.BrukstiderFrame->hide();
    {
        // Registers each box with its kind and range. The count box is checked again through these
        // when its entry is finished, and ok_Click refuses to store while any registered box is
        // invalid.
        NumericBoxes &boxes = numericBoxes(*this, ctx_.services);
        boxes.number(u.AntalÅtgärder, boxRange("AntalÅtgärder", 0, kMostMeasures), u.AntalÅtgärderLabel);
        boxes.words(u.FavÅText);
        boxes.words(u.BatchRunDescriptionFile);
        boxes.words(u.FileName2);
        for (plat::TextBox *box : rents)
            boxes.number(box, boxRange("LowestRent", -1e6, 1e6, "%"), "Lowest rate");
        boxes.number(u.SolfångarArea, *RangeOfField("CurrentTotalAnalys.SolarArea"), "Solar area");
        // The range is just inside that of a float, which is how the prices are stored.
        for (plat::TextBox *box : {u.ManuellIndata_0, u.ManuellIndata_1, u.ManuellIndata_2})
            boxes.number(box, boxRange("ManuellIndata", -3.4e38, 3.4e38), "Manual value");
        boxes.number(u.AntalBrukstiderLabelText, boxRange("AntalBrukstider", 1, 25), "Lifetime classes");
        for (plat::TextBox *box : bruksYears_)
            boxes.number(box, boxRange("Brukstid", 0, 1000, "år"), "Lifetime");
        for (plat::TextBox *box : bruksColour_)
            boxes.figure(box);
    }
    connect(u.AntalBrukstiderLabelText, &QLineEdit::textChanged, this,
            [this] { AntalBrukstiderLabelText_Change(); });
    connect(u.AntalBrukstiderAdd, &QPushButton::clicked, this, [this] { AntalBrukstider_Step(1); });
    connect(u.AntalBrukstiderSub, &QPushButton::clicked, this, [this] { AntalBrukstider_Step(-1); });
    connect(u.BrukstidsOk, &QPushButton::clicked, this, [this] { BrukstidsOk_Click(); });
    connect(u.BrukstidsCancel, &QPushButton::clicked, this, [this] { BrukstidsCancel_Click(); });
    // The years box stores what the user types, while the colour box has no text to edit: a mouse
    // press on it is caught by eventFilter and opens the colour choice.
    for (int r = 0; r < kPanelLifetimes; ++r) {
        connect(bruksYears_[static_cast<std::size_t>(r)], &QLineEdit::textEdited, this,
                [this, r](const QString &t) { setLifetimeYears(r, t); });
        bruksColour_[static_cast<std::size_t>(r)]->installEventFilter(this);
    }
    // Kept as a function object so that the choice of colour can be replaced. An invalid colour
    // means that the dialog was cancelled.
    chooseColour = [this](const QColor &c) { return QColorDialog::getColor(c, this); };
    // The numbers given to copyDiagram are positions in kDiagramType and must keep that table's
    // order.
    auto *edit = new QMenu(u.MNUEdit);
    edit->addAction(QStringLiteral("Kopiera Totalkonceps-diagram"), this, [this] { copyDiagram(0); });
    edit->addAction(QStringLiteral("Kopiera FöreEfter Energidiagram"), this, [this] { copyDiagram(1); });
    edit->addAction(QStringLiteral("Kopiera FöreEfter Kostnadsidiagram"), this, [this] { copyDiagram(2); });
    u.MNUEdit->setMenu(edit);
    u.PictureX->hide();
    openEditor = [](TotalAnalys &w, int nr, bool isNew) { showTotalAnalysAtgard(w, nr, isNew); };
    // Runs after both menus are attached: the favourites are put into one of them and SetData
    // enables the entries of the other.
    Form_Load();
}

// Defined here, where Ui::TotalAnalys is a complete type; the unique_ptr that owns it could not
// destroy it from a header with only a forward declaration.
TotalAnalys::~TotalAnalys() = default;

// Takes a copy of the project's analysis as the working copy and brings every control in line with
// it. The order matters for the start image, which has to be read before any run or applied
// measure of this opening.
void TotalAnalys::Form_Load() {
    My_TotalAnalysVärde = ctx_.projectAnalysis();
    EditValues = false;
    ImplementationCount = My_TotalAnalysVärde.AntalImplementeringar;
    // Stored results belong to a composed building only when there are results at all; the flag
    // alone, without implemented steps, says nothing about them.
    resultsComposed_ = My_TotalAnalysVärde.CombinedBuilding != 0 && ImplementationCount > 0;
    favourites_ = FavouritesOf(ctx_.settings);
    buildFavouriteMenu();
    // The building before any analysis of this opening: the reset window's first choice.
    startImage_ = ctx_.startBuilding();
    // The counterpart is in closeEvent, which shows the main window again.
    ctx_.showMainWindow(false);
    SetData();
    if (!My_TotalAnalysVärde.SparaMall_filnamn.empty())
        setWindowTitle(toQString("Totalanalys : " + My_TotalAnalysVärde.SparaMall_filnamn));
    // The limits: a row is on when its limit is not 0.
    for (int i = 0; i < 4; ++i) {
        // Read before setLimit is called, because switching a row off writes 0 into the same
        // limit. A stored 2.5 gives a checked row with 2.5 in its box; a stored 0 gives an
        // unchecked row whose box is hidden or reads 0.
        const float v = limit(i);
        setLimit(i, v != 0, v != 0 ? QString::number(static_cast<double>(v)) : QString());
    }
    showSolarArea();
    ui_->SplitHeat->setChecked(My_TotalAnalysVärde.TaVärmeSist == 1);
    SplitHeat_Click();
    // The first button writes 2 when clicked, yet 0 is shown as the same choice. A stored 0 stays
    // 0 until the user clicks a button.
    const int v = My_TotalAnalysVärde.ValKod;
    ui_->ValKod_0->setChecked(v == 0 || v == 2);
    ui_->ValKod_1->setChecked(v == 1);
}

// Redraws the window from the working copy and is called after each change of the list. It fills
// the method and file controls first, then the measures, then shows or hides what depends on there
// being measures or results, and ends with a new time estimate.
void TotalAnalys::SetData() {
    TotalAnalysClass &a = My_TotalAnalysVärde;
    Ui::TotalAnalys &u = *ui_;
    const std::array<plat::OptionButton *, 3> methods{u.Analysmetod_0, u.Analysmetod_1, u.Analysmetod_2};
    if (a.typ >= 0 && a.typ <= 2)
        methods[static_cast<std::size_t>(a.typ)]->setChecked(true);
    {
        // Filled without signals and ahead of Analysmetod_Click, which reads this text to decide
        // whether the start cover is shown. The check box below must also be set before that call,
        // as the file controls follow it.
        const QSignalBlocker quiet(u.BatchRunDescriptionFile);
        u.BatchRunDescriptionFile->setText(toQString(a.BatchRunDescriptionFile));
    }
    u.BatchFile->setChecked(a.BATCH_UseFile != 0);
    // A method outside 0 to 2 is replaced by 0, and Analysmetod_Click stores that in the analysis.
    Analysmetod_Click(a.typ >= 0 && a.typ <= 2 ? a.typ : 0);
    u.AntalÅtgärder->setText(QString::number(a.AntalÅtgärder));
    // Remembers how many measures the list shows, so that applyCount knows from which number on
    // measures may have to be made.
    ShownMeasureCount = a.AntalÅtgärder;
    (a.KombineraÅtgärder != 0 ? u.Combine_1 : u.Combine_0)->setChecked(true);
    // Clearing the list loses the current row, so it is kept here and chosen again below if the
    // new list still reaches that far.
    const int row = u.MeasureList->ListIndex();
    u.MeasureList->Clear();
    for (int i = 1; i <= a.AntalÅtgärder; ++i) {
        const TotalAnalysÅtgärdClass &m = a.ÅtgärdAt(i);
        std::string text = std::to_string(i) + " - " + m.Namn;
        // Adds the group a measure belongs to; 0 means that it belongs to none. Group 2 named
        // "Fönster" gives " Tillhör Skallgrupp 2 (Fönster)". Numbers outside 0 to 25 are not
        // looked up: group 30 is shown as "30 ()".
        const auto group = [&](const char *lead, int kind, int g) {
            if (g != 0)
                text += lead + std::to_string(g) + " (" +
                        (g >= 0 && g <= 25 ? a.GruppAt(kind, g).Gruppnamn : std::string()) + ")";
        };
        group(" Tillhör Skallgrupp ", 1, m.SkallGrupp);
        group(" Tillhör Kombinationsgrupp ", 2, m.KombinationsIndex);
        group(" Tillhör EjKombinationsgrupp ", 3, m.EjKombinationsIndex);
        u.MeasureList->AddItem(toQString(text));
    }
    // The earlier row is kept where possible. With row 4 current and the list shortened to three
    // measures, row 0 is chosen; an empty list gets no choice.
    if (row >= 0 && row < u.MeasureList->ListCount())
        u.MeasureList->setListIndex(row);
    else if (u.MeasureList->ListCount() > 0)
        u.MeasureList->setListIndex(0);
    // Results exist when at least one step has been implemented. The second analysis button judges
    // stored results again, so it is offered on the same condition.
    const bool results = a.AntalImplementeringar > 0;
    u.ShowResult->setVisible(results);
    u.AutoAnalyse_1->setVisible(results);
    // The diagrams to copy need results.
    for (QAction *copy : u.MNUEdit->menu() ? u.MNUEdit->menu()->actions() : QList<QAction *>())
        copy->setEnabled(results);
    // These act on a chosen measure and are hidden while the list is empty. ZETA shows them
    // without looking at the count, so a redraw has to follow when sorting ends.
    u.Edit->setVisible(a.AntalÅtgärder > 0);
    u.Delete->setVisible(a.AntalÅtgärder > 0);
    u.Clone_Command->setVisible(a.AntalÅtgärder > 0);
    u.GoTox->setVisible(a.AntalÅtgärder > 0);
    CheckAnalyseTime();
}

void TotalAnalys::CheckAnalyseTime() {
    // The count the list holds: a count the box refused plans nothing.
    const int n = My_TotalAnalysVärde.AntalÅtgärder;
    // The qualified name reaches the free function; without qel:: the member of the same name
    // would be found. The combination choice is read from the button, as the analysis gets it only
    // when a run starts.
    const AnalyseTime t = qel::CheckAnalyseTime(n, ui_->Combine_1->isChecked(), ctx_.format);
    ui_->CalcTid->setText(toQString(t.text));
    // Kept in the analysis because AutoAnalyse_Click sizes the progress bar by it before the run
    // has reported anything.
    My_TotalAnalysVärde.AntalSimulations = static_cast<std::int16_t>(t.simulations);
}

int TotalAnalys::selectedRow() const {
    return ui_->MeasureList->ListIndex();
}

// The terms that the shown results were calculated with. Costs of a composed building rest on the
// areas of its zones, so the terms of its run are used while its results stand. Results read from
// a file have no such terms with them, and those of the open project are used instead.
MeasureTerms TotalAnalys::termsNow() const {
    if (resultsComposed_ && composedTerms_.investment)
        return composedTerms_;
    return ctx_.terms();
}

void TotalAnalys::Form_Activate() {
    CheckAnalyseTime();
    const bool results = My_TotalAnalysVärde.AntalImplementeringar > 0;
    ui_->ShowResult->setVisible(results);
    ui_->AutoAnalyse_1->setVisible(results);
    // Coming back to this window puts the result window away; showresult_Click opens it again from
    // the analysis as it then stands.
    if (result_)
        result_->close();
    // Starting a timer that is already counting begins the half second anew, so several
    // activations in a row give one selection.
    startTimer_->start();
}

void TotalAnalys::userActivated() {
    Form_Activate();
}

// Moves the list and its buttons up when the file rows above them are not needed. Positions are
// worked out from the recorded design, so calling it twice with the same method changes nothing.
void TotalAnalys::placeList(bool composed) {
    // The rows of the layout file: from the check box down to the list's heading.
    constexpr int kFileRows = 56;
    const int dy = composed ? 0 : -kFileRows;
    for (const auto &[w, design] : listDesign_) {
        // The list and the sort frame keep their lower edge and grow instead. A list designed with
        // its top at 200 gets it at 144 for a plain building and becomes 56 pixels taller, while a
        // button only moves.
        QRect r = design.translated(0, dy);
        if (w == ui_->MeasureList || w == ui_->SortFrame)
            r.setBottom(design.bottom());
        w->setGeometry(r);
    }
}

QString TotalAnalys::estimate() const {
    return ui_->CalcTid->text();
}

QStringList TotalAnalys::measureRows() const {
    QStringList rows;
    for (int i = 0; i < ui_->MeasureList->ListCount(); ++i)
        rows << ui_->MeasureList->List(i);
    return rows;
}

// Takes a measure into the list under the given number and shows it as the current row. A number
// outside 1 to kMostMeasures is ignored. The measure's own number is overwritten with its place,
// so a measure copied from elsewhere cannot carry a wrong one.
void TotalAnalys::storeMeasure(int nr, const TotalAnalysÅtgärdClass &m) {
    if (nr < 1 || nr > kMostMeasures)
        return;
    TotalAnalysÅtgärdClass &slot = My_TotalAnalysVärde.ÅtgärdAt(nr);
    slot = m;
    slot.nr = static_cast<std::int16_t>(nr);
    // A number past the end makes the list longer; this is how a measure begun with Add enters it.
    // Storing over an existing measure leaves the count alone.
    if (My_TotalAnalysVärde.AntalÅtgärder < nr)
        My_TotalAnalysVärde.AntalÅtgärder = static_cast<std::int16_t>(nr);
    SetData();
    // After SetData, which rebuilds the rows and would otherwise decide the current one itself.
    ui_->MeasureList->setListIndex(nr - 1);
    // Makes closeEvent ask whether the values are to be saved.
    EditValues = true;
    showInFront();
}

// The number of the chosen measure, or 0 when there is none: no current row is -1 and becomes 0.
// The count is tested as well, so that callers can use any other answer as a valid number.
int TotalAnalys::chosenMeasure() const {
    const int n = ui_->MeasureList->ListIndex() + 1;
    return n >= 1 && n <= My_TotalAnalysVärde.AntalÅtgärder ? n : 0;
}

bool TotalAnalys::confirmMeasure(const std::string &question, int n, const std::string &title) {
    return ctx_.services.ask(question + " nr " + std::to_string(n) + " (" +
                                 My_TotalAnalysVärde.ÅtgärdAt(n).Namn + ")",
                             MsgButtons::YesNo, MsgIcon::None, title) == MsgResult::Yes;
}

void TotalAnalys::Delete_Click() {
    const int n = chosenMeasure();
    // The question stands last, so it is put only when the deletion can be carried out.
    if (n == 0 || running() || SortMode || !confirmMeasure("Vill du ta bort åtgärd", n, "Ta bort!"))
        return;
    Deldata(My_TotalAnalysVärde, n);
    SetData();
}

void TotalAnalys::Clone_Command_Click() {
    const int n = chosenMeasure();
    if (n == 0 || running() || SortMode)
        return;
    // The list holds what a record keeps: a copy beyond that would be dropped by the next save.
    if (My_TotalAnalysVärde.AntalÅtgärder >= kMostMeasures) {
        ctx_.services.tell("Listan rymmer inte fler än " + std::to_string(kMostMeasures) + " åtgärder.");
        return;
    }
    // Asked after the room in the list has been tested, so a yes is always followed by the copy.
    if (!confirmMeasure("Vill du skapa kopia av åtgärd", n, "Klona!"))
        return;
    Clone(My_TotalAnalysVärde, n);
    SetData();
    // Measure n is on row n - 1, so this chooses the row just below the one that was copied.
    ui_->MeasureList->setListIndex(n);
}

// Opens the editor for the number after the last one. The list itself does not grow here but when
// storeMeasure receives that number, so leaving the editor without storing adds nothing.
void TotalAnalys::Add_Click() {
    if (running() || SortMode || !openEditor)
        return;
    if (My_TotalAnalysVärde.AntalÅtgärder >= kMostMeasures) {
        ctx_.services.tell("Listan rymmer inte fler än " + std::to_string(kMostMeasures) + " åtgärder.");
        return;
    }
    openEditor(*this, My_TotalAnalysVärde.AntalÅtgärder + 1, true);
}

// Takes over the typed count once the entry is finished. An invalid entry leaves the list alone,
// and nothing is done while a run or sorting depends on the present rows.
void TotalAnalys::AntalÅtgärder_Done() {
    if (running() || SortMode || countRefused_)
        return;
    NumericBoxes &boxes = numericBoxes(*this);
    QLineEdit *box = ui_->AntalÅtgärder;
    const std::optional<double> v = boxes.value(box);
    if (!v) {
        // Letters or a count beyond what a record keeps: told with the box's range, the list as it was.
        // The message takes the focus, which finishes the entry once more: told once.
        countRefused_ = true;
        boxes.allValid(std::vector<const QLineEdit *>{box});
        countRefused_ = false;
        return;
    }
    // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const int count = static_cast<int>(vb::roundHalfEven(*v));
    // Merely leaving the box must not rebuild the list. The text is compared too, so that "05"
    // with five measures goes on to applyCount, which writes it back as "5".
    if (count == My_TotalAnalysVärde.AntalÅtgärder && count == ShownMeasureCount &&
        box->text() == QString::number(count))
        return;
    applyCount(count);
}

// Sets the count and redraws. From 3 to 5 measures, numbers 4 and 5 are visited so that they exist
// before SetData reads them. A smaller count only shortens what is shown; the measures beyond it
// are not erased here.
void TotalAnalys::applyCount(int count) {
    TotalAnalysClass &a = My_TotalAnalysVärde;
    const int shown = ShownMeasureCount;
    a.AntalÅtgärder = static_cast<std::int16_t>(count);
    for (int n = shown + 1; n <= count; ++n)
        a.ÅtgärdAt(n); // a missing measure is made with its default values
    SetData();
}

QString TotalAnalys::countText() const {
    return ui_->AntalÅtgärder->text();
}

// Closes the window's other functions while measures are being sorted and opens them again
// afterwards. It does not know how many measures there are, so the caller redraws after opening.
void TotalAnalys::ZETA(bool enabled) {
    Ui::TotalAnalys &u = *ui_;
    for (QWidget *w : std::initializer_list<QWidget *>{
             u.AnalysmetodFrame, u.BatchFile, u.BatchRunDescriptionFile, u.BatchRunDescriptionFileCommand,
             u.ValKodFrame, u.CombineFrame, u.AntalÅtgärder, u.Ok, u.Cancel, u.AutoAnalyse_0, u.AutoAnalyse_1,
             u.ShowResult, u.Clone_Command, u.mnuFav, u.MNU_File, u.MNUEdit})
        w->setEnabled(enabled);
    for (QWidget *w : std::initializer_list<QWidget *>{u.Add, u.Delete, u.Sort, u.Edit, u.GoTox})
        w->setVisible(enabled);
    u.PotIn->setEnabled(enabled);
    QFont f = u.Sort->font();
    f.setBold(!enabled);
    u.Sort->setFont(f);
}

// Starts sorting by moving rows between two lists. The analysis is not touched until SortOk_Click;
// until then two maps tell which measure each row stands for.
void TotalAnalys::sort_Click() {
    if (SortMode || running())
        return;
    Ui::TotalAnalys &u = *ui_;
    u.Options->hide();
    u.FrameForPrices->hide();
    u.ÅtgärderList_To->Clear();
    SortMode = true;
    fromMeasure_.clear();
    toMeasure_.clear();
    // fromMeasure_[r] is the measure on row r of the left list, counted from 0, and toMeasure_ is
    // the same for the right list. Every row that moves must take its map entry with it.
    for (int r = 0; r < u.MeasureList->ListCount(); ++r)
        fromMeasure_.push_back(r);
    // Lets several measures be moved at a time; SortOk_Click depends on it too, when it selects
    // all that are left.
    u.MeasureList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Narrows the list so that it ends 4 pixels before the sort frame.
    u.MeasureList->resize(u.SortFrame->x() - u.MeasureList->x() - 4, u.MeasureList->height());
    u.SortFrame->show();
    u.SortFrame->raise();
    ZETA(false);
}

// Moves the selected rows to the right list for 0 and back to the left one for 1, keeping their
// order. With A, B and C listed and A and C selected, A goes first, B is passed over and C
// follows, which leaves B on the left and A, C at the end on the right.
void TotalAnalys::CommandMove_Click(int index) {
    if (!SortMode || (index != 0 && index != 1))
        return;
    plat::ListBox *from = index == 0 ? ui_->MeasureList : ui_->ÅtgärderList_To;
    plat::ListBox *to = index == 0 ? ui_->ÅtgärderList_To : ui_->MeasureList;
    std::vector<int> &fromMap = index == 0 ? fromMeasure_ : toMeasure_;
    std::vector<int> &toMap = index == 0 ? toMeasure_ : fromMeasure_;
    // A moved row goes to the end of the other list; the rows below it move up.
    for (int r = 0; r < from->ListCount();) {
        if (!from->item(r)->isSelected()) {
            ++r;
            continue;
        }
        to->AddItem(from->List(r));
        toMap.push_back(fromMap[static_cast<std::size_t>(r)]);
        // takeItem gives the item up without destroying it, so it is deleted here. The map entry
        // goes in the same step to keep the map aligned with the rows.
        delete from->takeItem(r);
        fromMap.erase(fromMap.begin() + r);
    }
}

// Writes the measures back in the order of the right list, with those left behind placed after
// them.
void TotalAnalys::SortOk_Click() {
    if (!SortMode)
        return;
    Ui::TotalAnalys &u = *ui_;
    // The measures the user did not move follow, in their order.
    u.MeasureList->clearSelection();
    for (int r = 0; r < u.MeasureList->ListCount(); ++r)
        u.MeasureList->item(r)->setSelected(true);
    CommandMove_Click(0);
    // All measures are copied out before any is written back; writing in place would overwrite
    // some that are still to be read. With toMeasure_ holding 2, 0, 1, new measure 1 is the old 3,
    // new 2 the old 1 and new 3 the old 2.
    std::vector<TotalAnalysÅtgärdClass> order;
    order.reserve(toMeasure_.size());
    for (std::size_t p = 0; p < toMeasure_.size(); ++p) {
        order.push_back(My_TotalAnalysVärde.ÅtgärdAt(toMeasure_[p] + 1));
        // The number a measure carries has to match its new place in the list.
        order.back().nr = static_cast<std::int16_t>(p + 1);
    }
    for (std::size_t p = 0; p < order.size(); ++p)
        My_TotalAnalysVärde.ÅtgärdAt(static_cast<int>(p) + 1) = order[p];
    // Ends sorting the same way as a cancel. This is possible because the cancel path changes no
    // measure and redraws the list from the analysis, which now has the new order.
    CommandCancel_Click();
}

// Leaves sorting without changing the order. Rows moved to the right list need no moving back, as
// the left list is filled from the analysis again.
void TotalAnalys::CommandCancel_Click() {
    if (!SortMode)
        return;
    Ui::TotalAnalys &u = *ui_;
    SortMode = false;
    u.SortFrame->hide();
    u.MeasureList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Back to the full width, up to the right edge of the sort frame.
    u.MeasureList->resize(u.SortFrame->x() + u.SortFrame->width() - u.MeasureList->x(),
                          u.MeasureList->height());
    ZETA(true);
    // The count is unchanged; the call is made for its redraw, which also hides the measure
    // buttons that ZETA has just shown if the list is empty.
    applyCount(My_TotalAnalysVärde.AntalÅtgärder);
}

bool TotalAnalys::sortShown() const {
    // isHidden tells what was set for the frame itself, so the answer is right even when the
    // window is not on screen, where isVisible would be false. The other queries of this kind rely
    // on the same.
    return !ui_->SortFrame->isHidden();
}

QStringList TotalAnalys::sortedRows() const {
    QStringList rows;
    for (int i = 0; i < ui_->ÅtgärderList_To->ListCount(); ++i)
        rows << ui_->ÅtgärderList_To->List(i);
    return rows;
}

void TotalAnalys::selectSortedRow(int row) {
    ui_->ÅtgärderList_To->setListIndex(row);
}

namespace {
// One request for both opening and saving, so that the two dialogs use the same file type.
FileDialogRequest packageFile(bool save, const std::string &folder) {
    FileDialogRequest r;
    r.save = save;
    r.title = save ? "Spara Totalmall som .." : "Hämta Totalmall";
    r.folder = folder;
    r.filter = "QEL Totalmall (*.tot)|*.tot|Alla filer (*.*)|*.*";
    r.defaultExtension = "tot";
    return r;
}
} // namespace

bool TotalAnalys::MNULoad_Click() {
    if (running())
        return false;
    // Asked before the dialog: OK offers the reset window even when the load is cancelled.
    AskResetOnOk = 1;
    hideSidePanels();
    const std::string path = ctx_.desktop.askFile(this, packageFile(false, startFolder()));
    if (path.empty())
        return false;
    // Read into an object of its own, so a file that cannot be read leaves the working copy as it
    // was.
    TotalAnalysClass loaded;
    std::string error;
    if (!loadAnalysisFile(path, loaded, error, analysisFileTexts(ctx_).get())) {
        ctx_.services.tell(error);
        return false;
    }
    // The file keeps the path it was saved under; Save writes the file chosen here.
    My_TotalAnalysVärde = loaded;
    // A file with chosen measures was saved after a run, and its solar area may be what that run
    // left of the roof. A new run then starts from the roof before that analysis.
    roofLeftByRun_ = loaded.AntalÅtgärderValda > 0;
    chosenFile_ = path;
    ImplementationCount = loaded.AntalImplementeringar;
    resultsComposed_ = loaded.CombinedBuilding != 0 && loaded.AntalImplementeringar > 0;
    // The file gives no terms for its results, so those of an earlier run in this window must not
    // be applied to them.
    composedTerms_ = {};
    SetData();
    // Comes after roofLeftByRun_ has been set, since it keeps that flag while it fills the box.
    showSolarArea();
    return true;
}

bool TotalAnalys::MNUSaveAs_Click() {
    if (running())
        return false;
    hideSidePanels();
    std::string path = ctx_.desktop.askFile(this, packageFile(true, startFolder()));
    if (path.empty())
        return false;
    // "paket" becomes "paket.tot", while "paket.v2" is left as it is because ".v2" counts as an
    // extension.
    if (std::filesystem::path(path).extension().empty())
        path += ".tot";
    return saveUnder(path);
}

// Saves under the given name or under the one nameToSave settles on; no name means that nothing is
// written. False is returned then and when the writing fails.
bool TotalAnalys::saveUnder(const std::string &chosen) {
    const std::optional<std::string> writable =
        nameToSave(this, ctx_.services, ctx_.desktop, chosen, packageFile(true, startFolder()));
    if (!writable)
        return false;
    const std::string &path = *writable;
    // The file is to contain its own path, so a copy carrying the new name is written. The working
    // copy, the window title and the name for the next save follow only after the file has been
    // written.
    TotalAnalysClass saved(My_TotalAnalysVärde);
    saved.SparaMall_filnamn = path;
    std::string error;
    if (!saveAnalysisFile(path, saved, error, analysisFileTexts(ctx_).get())) {
        ctx_.services.tell(error);
        return false;
    }
    My_TotalAnalysVärde.SparaMall_filnamn = path;
    chosenFile_ = path;
    setWindowTitle(toQString("Totalanalys : " + path));
    return true;
}

// Writes to the chosen file without a question. Before any file has been chosen in this window
// there is nowhere to write, and it works as Save as.
bool TotalAnalys::MNUSave_Click() {
    hideSidePanels();
    if (chosenFile_.empty())
        return MNUSaveAs_Click();
    // A file that may not be replaced is offered another name, which the window then keeps.
    if (plat::mayNotReplace(chosenFile_))
        return saveUnder(chosenFile_);
    std::string error;
    if (!saveAnalysisFile(chosenFile_, My_TotalAnalysVärde, error, analysisFileTexts(ctx_).get())) {
        ctx_.services.tell(error);
        return false;
    }
    return true;
}

// Replaces the measures by those of a text file. Everything that can fail is done before
// ApplyMeasureImport, which is why each refusal can say that the list is unchanged.
bool TotalAnalys::MNUImportText_Click() {
    if (running() || SortMode)
        return false;
    hideSidePanels();
    FileDialogRequest r;
    r.title = "Importera textfil";
    r.folder = startFolder();
    r.filter = "Textfil (*.txt)|*.txt|Alla filer (*.*)|*.*";
    r.defaultExtension = "txt";
    const std::string path = ctx_.desktop.askFile(this, r);
    if (path.empty())
        return false;
    // Returns false so that each refusal can be told and left with in one statement.
    const auto refused = [this, &path](const std::string &why) {
        ctx_.services.tell(why + "\n" + path + "\nÅtgärdslistan är oförändrad.");
        return false;
    };
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return refused("Filen finns inte.");
    // The size is checked before memory is taken for the content, so a huge file chosen by mistake
    // is turned away unread.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMostImportBytes)
        return refused(ec ? "Filen kan inte läsas." : "Filen är för stor för en åtgärdslista.");
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // Fails when the file cannot be opened and also when it gives fewer bytes than its size
    // promised. An empty file passes here and is left for ReadMeasureText to judge.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size)))
        return refused("Filen kan inte läsas.");
    MeasureImport read;
    std::string error;
    if (!ReadMeasureText(bytes, read, error))
        return refused(error);
    ApplyMeasureImport(My_TotalAnalysVärde, read);
    // Set beforehand so that applyCount sees no new measures to make and only redraws.
    ShownMeasureCount = My_TotalAnalysVärde.AntalÅtgärder;
    applyCount(My_TotalAnalysVärde.AntalÅtgärder);
    // Notes do not stop the import; they are told once it is done. At most ten are listed: with 13
    // notes the text ends with "... och 3 till."
    if (!read.notes.empty()) {
        std::string text;
        for (std::size_t i = 0; i < read.notes.size() && i < 10; ++i)
            text += read.notes[i] + "\n";
        if (read.notes.size() > 10)
            text += "... och " + std::to_string(read.notes.size() - 10) + " till.\n";
        ctx_.services.tell(text);
    }
    return true;
}

namespace {
// The caption of a limit's check box with the limit switched on, where the number box follows it,
// and switched off, where it has to explain itself alone.
struct LimitCaption {
    const char *on, *off;
};
// In the order of limit(): each measure, all measures, each heat measure, all heat measures.
constexpr LimitCaption kLimitCaptions[4] = {
    {"Utför inte åtgärd med ränta lägre än ",
     "Utför inte åtgärd vid ränta lägre än ett visst värde (större än 0)"},
    {"Bryt vid ränta för all åtgärder lägre än",
     "Bryt analys vid ränta (för all åtgärder) lägre än ett visst värde (större än 0)"},
    {"Utför inte värmeåtgärd med ränta lägre än ",
     "Utför inte värmeåtgärd vid ränta lägre än ett visst värde (större än 0)"},
    {"Bryt vid ränta för all värmeåtgärder lägre än",
     "Bryt analys vid ränta (för all värmeåtgärder) lägre än ett visst värde (större än 0)"},
};
} // namespace

// Gives the limit itself and not a copy, so that callers can store through it. An index other than
// 0 to 2 gives the last limit, so callers must keep to 0 to 3.
float &TotalAnalys::limit(int index) {
    TotalAnalysClass &a = My_TotalAnalysVärde;
    switch (index) {
    case 0:
        return a.LägstaLönsamhetInd;
    case 1:
        return a.LägstaLönsamhet;
    case 2:
        return a.LägstaLönsamhetIndVärme;
    default:
        return a.LägstaLönsamhetVärme;
    }
}

namespace {
// The price members of the three kinds: heat, electricity, district cooling.
struct PriceOf {
    // Pointers to members let one loop treat the three kinds alike: a.*kPrices[k].price is the
    // price of kind k in analysis a, and source says where that price came from.
    float TotalAnalysClass::*price;
    std::int16_t TotalAnalysClass::*source;
};
constexpr PriceOf kPrices[3] = {{&TotalAnalysClass::PrisVärme, &TotalAnalysClass::PrisVärmeVal},
                                {&TotalAnalysClass::PrisEl, &TotalAnalysClass::PrisElVal},
                                {&TotalAnalysClass::PrisKyla, &TotalAnalysClass::PrisKylaVal}};
} // namespace

// Fills the price panel from the working copy. Nothing is stored until PriceOk_Click, so closing
// the panel in any other way drops what was typed.
void TotalAnalys::MNUPriser_Click() {
    Ui::TotalAnalys &u = *ui_;
    u.Options->hide();
    u.BrukstiderFrame->hide();
    const std::array<plat::TextBox *, 3> boxes{u.ManuellIndata_0, u.ManuellIndata_1, u.ManuellIndata_2};
    const std::array<plat::CheckBox *, 3> uses{u.UsePrice1_0, u.UsePrice1_1, u.UsePrice1_2};
    for (std::size_t k = 0; k < 3; ++k) {
        const TotalAnalysClass &a = My_TotalAnalysVärde;
        boxes[k]->setText(toQString(Format(a.*kPrices[k].price, "", ctx_.format)));
        // The source that stored the factor 1 as a price is not offered: such a price is shown as typed.
        uses[k]->setChecked(a.*kPrices[k].source == 1);
        // Called after the stored price is in the box, because a checked source replaces it with
        // the present price from the economy data and locks the box.
        UsePrice1_Click(static_cast<int>(k));
    }
    u.FrameForPrices->show();
    u.FrameForPrices->raise();
}

// Unchecking only unlocks the box; the price from the economy data stays in it as a starting point
// for typing.
void TotalAnalys::UsePrice1_Click(int kind) {
    Ui::TotalAnalys &u = *ui_;
    const std::array<plat::TextBox *, 3> boxes{u.ManuellIndata_0, u.ManuellIndata_1, u.ManuellIndata_2};
    const std::array<plat::CheckBox *, 3> uses{u.UsePrice1_0, u.UsePrice1_1, u.UsePrice1_2};
    const auto k = static_cast<std::size_t>(kind);
    if (uses[k]->isChecked()) {
        const std::array<float, 3> economy = ctx_.economyPrices();
        boxes[k]->setText(toQString(Format(economy[k], "", ctx_.format)));
        boxes[k]->setEnabled(false);
    } else {
        boxes[k]->setEnabled(true);
    }
}

// Stores the three prices and their sources. A first loop reads all the boxes and a second one
// stores, so one bad entry leaves all three prices as they were and the panel open.
bool TotalAnalys::PriceOk_Click() {
    Ui::TotalAnalys &u = *ui_;
    const std::array<plat::TextBox *, 3> boxes{u.ManuellIndata_0, u.ManuellIndata_1, u.ManuellIndata_2};
    const std::array<plat::CheckBox *, 3> uses{u.UsePrice1_0, u.UsePrice1_1, u.UsePrice1_2};
    const std::array<plat::Label *, 3> names{u.ManuellIndataLabel_0, u.ManuellIndataLabel_1,
                                             u.ManuellIndataLabel_2};
    std::array<float, 3> prices{};
    for (std::size_t k = 0; k < 3; ++k) {
        const std::string t = boxes[k]->text().trimmed().toStdString();
        // An empty box counts as the price 0; any other text has to be a whole number or decimal
        // number by the strict reading.
        const std::optional<double> v = t.empty() ? std::optional<double>(0.0) : StrictMeasureNumber(t);
        if (!v) {
            ctx_.services.tell(names[k]->text().toStdString() + ": \"" + t + "\" är inget pris i kr/kWh.");
            return false;
        }
        prices[k] = static_cast<float>(*v);
    }
    for (std::size_t k = 0; k < 3; ++k) {
        My_TotalAnalysVärde.*kPrices[k].price = prices[k];
        My_TotalAnalysVärde.*kPrices[k].source = uses[k]->isChecked() ? 1 : 0;
    }
    u.FrameForPrices->hide();
    return true;
}

void TotalAnalys::setPriceText(int kind, const QString &text) {
    const std::array<plat::TextBox *, 3> boxes{ui_->ManuellIndata_0, ui_->ManuellIndata_1,
                                               ui_->ManuellIndata_2};
    boxes[static_cast<std::size_t>(kind)]->setText(text);
}

// setChecked does not send clicked, so the handler that fetches the price and locks the box is
// called here.
void TotalAnalys::setUseEconomyPrice(int kind, bool on) {
    const std::array<plat::CheckBox *, 3> uses{ui_->UsePrice1_0, ui_->UsePrice1_1, ui_->UsePrice1_2};
    uses[static_cast<std::size_t>(kind)]->setChecked(on);
    UsePrice1_Click(kind);
}

bool TotalAnalys::pricesShown() const {
    return !ui_->FrameForPrices->isHidden();
}

void TotalAnalys::MNUOptions_Click() {
    ui_->FrameForPrices->hide();
    ui_->BrukstiderFrame->hide();
    ui_->Options->show();
    ui_->Options->raise();
}

// Switches a limit on or off as a click would. With the limit on and an empty text the stored
// limit is kept.
void TotalAnalys::setLimit(int index, bool on, const QString &text) {
    const std::array<plat::CheckBox *, 4> acts{ui_->LowestRentAct_0, ui_->LowestRentAct_1,
                                               ui_->LowestRentAct_2, ui_->LowestRentAct_3};
    const std::array<plat::TextBox *, 4> rents{ui_->LowestRent_0, ui_->LowestRent_1, ui_->LowestRent_2,
                                               ui_->LowestRent_3};
    acts[static_cast<std::size_t>(index)]->setChecked(on);
    // The text goes in first, since its change stores the limit and LowestRentAct_Click then fills
    // the box from the stored value. In the other order the old limit would be shown first.
    if (on && !text.isEmpty())
        rents[static_cast<std::size_t>(index)]->setText(text);
    LowestRentAct_Click(index);
}

// Brings one limit's row in line with its check box. Switching off clears the limit, as 0 is what
// marks it unused.
void TotalAnalys::LowestRentAct_Click(int index) {
    Ui::TotalAnalys &u = *ui_;
    const std::array<plat::CheckBox *, 4> acts{u.LowestRentAct_0, u.LowestRentAct_1, u.LowestRentAct_2,
                                               u.LowestRentAct_3};
    const std::array<plat::TextBox *, 4> rents{u.LowestRent_0, u.LowestRent_1, u.LowestRent_2,
                                               u.LowestRent_3};
    const std::array<plat::Label *, 4> units{u.LowestRentLabel_0, u.LowestRentLabel_1, u.LowestRentLabel_2,
                                             u.LowestRentLabel_3};
    const auto i = static_cast<std::size_t>(index);
    if (acts[i]->isChecked()) {
        acts[i]->setText(toQString(kLimitCaptions[i].on));
        // The stored limit is shown, not the last one typed.
        rents[i]->setText(QString::number(static_cast<double>(limit(index))));
        acts[i]->setWidth(3495);
    } else {
        acts[i]->setText(toQString(kLimitCaptions[i].off));
        rents[i]->setText(QStringLiteral("0"));
        // Needed beside the text: a box that already reads "0" sends no change signal, and a limit
        // that was not 0 would then survive.
        limit(index) = 0;
        acts[i]->setWidth(7000);
    }
    // Rows 2 and 3 follow the heat-last box alone.
    for (std::size_t r = 0; r < 2; ++r) {
        rents[r]->setVisible(acts[r]->isChecked());
        units[r]->setVisible(acts[r]->isChecked());
    }
}

// Shows the two heat limits when heat measures are taken last and closes the gap when they are
// not. The shift of 60 is applied to the recorded design, so repeated clicks do not add up.
void TotalAnalys::SplitHeat_Click() {
    Ui::TotalAnalys &u = *ui_;
    const bool heat = u.SplitHeat->isChecked();
    My_TotalAnalysVärde.TaVärmeSist = heat ? 1 : 0;
    for (QWidget *w :
         std::initializer_list<QWidget *>{u.LowestRentAct_2, u.LowestRentAct_3, u.LowestRent_2,
                                          u.LowestRent_3, u.LowestRentLabel_2, u.LowestRentLabel_3})
        w->setVisible(heat);
    // The settings below the heat rows take their place while they are hidden.
    constexpr int kHeatRows = 60;
    for (const auto &[w, design] : optionsDesign_)
        w->setGeometry(design.translated(0, heat ? 0 : -kHeatRows));
}

void TotalAnalys::showSolarArea() {
    // The box's change stores what it shows; a roof the last run left stays that run's.
    const bool left = roofLeftByRun_;
    // Setting a different text runs the box's change handler, which clears roofLeftByRun_; that is
    // why the flag is saved around this line.
    ui_->SolfångarArea->setText(toQString(Format(My_TotalAnalysVärde.SolarArea, "", ctx_.format)));
    // Put back before the roof box is handled. If the building's roof then differs from the text
    // shown, the box changes again and the flag is rightly cleared.
    roofLeftByRun_ = left;
    ui_->SolfångarAreaRoof->setChecked(My_TotalAnalysVärde.SolarAreaRoof == 1);
    SolfangarAreaRoof_Click();
}

// With the roof chosen, the area follows the building and the box is locked. Switching the choice
// off leaves the roof area in the box, free to be changed.
void TotalAnalys::SolfangarAreaRoof_Click() {
    const bool roof = ui_->SolfångarAreaRoof->isChecked();
    My_TotalAnalysVärde.SolarAreaRoof = roof ? 1 : 0;
    ui_->SolfångarArea->setEnabled(!roof);
    // The roof area goes into the box, whose change stores it.
    if (roof)
        ui_->SolfångarArea->setText(toQString(Format(ctx_.roofArea(), "", ctx_.format)));
}

// click() toggles the box, so it is used only when the state differs. The text goes in first,
// which lets a roof switched on here replace it.
void TotalAnalys::setSolarArea(const QString &text, bool roofOnly) {
    ui_->SolfångarArea->setText(text);
    if (ui_->SolfångarAreaRoof->isChecked() != roofOnly)
        ui_->SolfångarAreaRoof->click();
}

QString TotalAnalys::solarAreaText() const {
    return ui_->SolfångarArea->text();
}

bool TotalAnalys::limitShown(int index) const {
    const std::array<plat::TextBox *, 4> rents{ui_->LowestRent_0, ui_->LowestRent_1, ui_->LowestRent_2,
                                               ui_->LowestRent_3};
    return !rents[static_cast<std::size_t>(index)]->isHidden();
}

QString TotalAnalys::limitCaption(int index) const {
    const std::array<plat::CheckBox *, 4> acts{ui_->LowestRentAct_0, ui_->LowestRentAct_1,
                                               ui_->LowestRentAct_2, ui_->LowestRentAct_3};
    return acts[static_cast<std::size_t>(index)]->text();
}

QString TotalAnalys::limitText(int index) const {
    const std::array<plat::TextBox *, 4> rents{ui_->LowestRent_0, ui_->LowestRent_1, ui_->LowestRent_2,
                                               ui_->LowestRent_3};
    return rents[static_cast<std::size_t>(index)]->text();
}

// Applies the chosen measure to the project and closes the window. If it cannot be applied, the
// reason is told and the window stays open.
void TotalAnalys::GoTox_Click() {
    const int n = chosenMeasure();
    if (n == 0 || running())
        return;
    std::string why;
    if (!ctx_.applyToProject(My_TotalAnalysVärde, n, why)) {
        ctx_.services.tell(measureErrorLine(n, why));
        return;
    }
    close();
}

// Like GoTox_Click, but without a calculation and with the window left open, so that more measures
// can be applied.
void TotalAnalys::PotIn_Click() {
    const int n = chosenMeasure();
    if (n == 0 || running() || SortMode)
        return;
    std::string why;
    if (!ctx_.applyWithoutRun(My_TotalAnalysVärde, n, why))
        ctx_.services.tell(measureErrorLine(n, why));
}

bool TotalAnalys::potInShown() const {
    return !ui_->PotIn->isHidden();
}

void TotalAnalys::selectRow(int row) {
    ui_->MeasureList->setListIndex(row);
}

// The favourites stand before the first separator of the menu; what follows it is the entry for
// managing them.
QStringList TotalAnalys::packageNames() const {
    QStringList out;
    for (QAction *a : ui_->mnuFav->menu()->actions()) {
        if (a->isSeparator())
            break;
        out << a->text();
    }
    return out;
}

// When a file has been chosen, its whole path is given and not just its folder.
std::string TotalAnalys::startFolder() const {
    if (!chosenFile_.empty())
        return chosenFile_;
    return ctx_.settings.GetAdress().Project().Dir;
}

QStringList TotalAnalys::fileMenuItems() const {
    QStringList out;
    for (QAction *a : ui_->MNU_File->menu()->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// Entries that cannot be used now are marked with " (av)".
QStringList TotalAnalys::editMenuItems() const {
    QStringList out;
    for (QAction *a : ui_->MNUEdit->menu()->actions())
        out << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (av)"));
    return out;
}

void TotalAnalys::hideSidePanels() {
    ui_->FrameForPrices->hide();
    ui_->Options->hide();
    ui_->BrukstiderFrame->hide();
}

// Loads favourite i into the window, from a file or as a built-in package. All the cases that do
// not return go on to the redraw at the end, even when nothing was loaded.
void TotalAnalys::mnuSubItem_Click(int i) {
    if (i < 0 || i >= kMostFavourites || running() || SortMode)
        return;
    hideSidePanels();
    const std::string &file = favourites_.files[static_cast<std::size_t>(i)];
    switch (KindOfFavourite(file)) {
    case FavouriteKind::Nothing:
        break;
    case FavouriteKind::File: {
        // As in MNULoad_Click, a file that cannot be read leaves the working copy alone.
        TotalAnalysClass loaded;
        std::string error;
        if (!loadAnalysisFile(file, loaded, error, analysisFileTexts(ctx_).get())) {
            ctx_.services.tell(error);
            return;
        }
        My_TotalAnalysVärde = loaded;
        roofLeftByRun_ = loaded.AntalÅtgärderValda > 0;
        ImplementationCount = loaded.AntalImplementeringar;
        resultsComposed_ = loaded.CombinedBuilding != 0 && loaded.AntalImplementeringar > 0;
        composedTerms_ = {};
        setWindowTitle(toQString("TotalAnalys - " + favourites_.names[static_cast<std::size_t>(i)]));
        break;
    }
    case FavouriteKind::Package: {
        // "5 Bergvärmepumpar" waits for its heat-pump measure to be defined, as any code not built in.
        const int j = StandardPackageOf(file);
        // Tested before the old results are cleared, so a package that is not in the table changes
        // nothing in the analysis.
        if (j < 0 || j >= kPackageCount) {
            ctx_.services.tell("Denna (" + favourites_.names[static_cast<std::size_t>(i)] +
                               ") har inte lagts in ännu. Kommer inom kort!");
            break;
        }
        // The package's measures start without the last analysis's figures.
        ClearResults(My_TotalAnalysVärde);
        ImplementationCount = 0;
        resultsComposed_ = false;
        composedTerms_ = {};
        (My_TotalAnalysVärde.*kPackages[j].build)(ctx_.roofArea());
        // The area just set by the package is the full roof, not what a run had left of it.
        roofLeftByRun_ = false;
        break;
    }
    }
    // The measures are already in place, so the shown count is set equal to theirs and applyCount
    // has only the redraw to do.
    ShownMeasureCount = My_TotalAnalysVärde.AntalÅtgärder;
    applyCount(My_TotalAnalysVärde.AntalÅtgärder);
    // The settings panel shows the roof the package or file gives.
    showSolarArea();
}

// Built anew each time, as names and count may have changed in the favourites panel. The separator
// must stay right after the favourites, because packageNames stops there.
void TotalAnalys::buildFavouriteMenu() {
    QMenu *menu = ui_->mnuFav->menu();
    menu->clear();
    for (int i = 0; i < favourites_.count; ++i)
        menu->addAction(toQString(favourites_.names[static_cast<std::size_t>(i)]), this,
                        [this, i] { mnuSubItem_Click(i); });
    menu->addSeparator();
    menu->addAction(QStringLiteral("Administrera"), this, [this] { MNUAdminFavorits_Click(); });
    favouriteMenuCount_ = favourites_.count;
}

// Filled without signals so that rebuilding the list is not taken for a choice.
void TotalAnalys::fillPackageList(int selected) {
    plat::ComboBox &list = *ui_->StdÅtgärdslist;
    const QSignalBlocker quiet(&list);
    list.Clear();
    for (int j = 0; j < ProgramSettings::TotalAnalys_StdFav_Ant(); ++j)
        list.AddItem(toQString(ProgramSettings::TotalAnalys_StdFav_Name(j)));
    list.setListIndex(selected);
}

// Opens the favourites panel over the whole window. It also serves as the panel's refresh after a
// favourite has been added, removed, reset or finished, and so the last favourite is the one
// selected each time.
void TotalAnalys::MNUAdminFavorits_Click() {
    if (running() || SortMode)
        return;
    Ui::TotalAnalys &u = *ui_;
    hideSidePanels();
    u.AdminFavorits->setGeometry(0, 0, width(), height());
    u.AdminFavorits->raise();
    fillPackageList(ProgramSettings::TotalAnalys_StdFav_Ant() - 1);
    {
        const QSignalBlocker quiet(u.FavoritLista);
        u.FavoritLista->Clear();
        for (int i = 0; i < favourites_.count; ++i)
            u.FavoritLista->AddItem(toQString(favourites_.names[static_cast<std::size_t>(i)]));
    }
    if (favourites_.count > 0) {
        // The row is set quietly and showFavourite called directly; otherwise the list's signal
        // would show the same favourite a second time.
        const QSignalBlocker quiet(u.FavoritLista);
        u.FavoritLista->setListIndex(favourites_.count - 1);
        showFavourite(favourites_.count - 1);
    }
    u.AdminFavorits->show();
}

void TotalAnalys::FavoritLista_Click(int row) {
    if (row < 0 || row >= favourites_.count)
        return;
    showFavourite(row);
}

// Fills the panel's fields from one favourite. A built-in package gives the list of packages, and
// any other content is shown as a file name, with the package list standing on its last entry.
void TotalAnalys::showFavourite(int row) {
    Ui::TotalAnalys &u = *ui_;
    favouriteSelected_ = row;
    const auto r = static_cast<std::size_t>(row);
    const int package = StandardPackageOf(favourites_.files[r]);
    fillPackageList(package >= 0 ? package : ProgramSettings::TotalAnalys_StdFav_Ant() - 1);
    u.FavÅText->setText(toQString(favourites_.names[r]));
    if (package >= 0) {
        u.FavAdmOption_0->setChecked(true);
        u.FileName2->clear();
    } else {
        u.FavAdmOption_1->setChecked(true);
        u.FileName2->setText(toQString(favourites_.files[r]));
    }
    FavAdmOption_Click(package >= 0 ? 0 : 1);
    // The last remaining favourite cannot be removed, so the button is hidden for it.
    u.DeleteFavorit->setVisible(favourites_.count > 1);
}

void TotalAnalys::FavAdmOption_Click(int index) {
    Ui::TotalAnalys &u = *ui_;
    (index == 0 ? u.FavAdmOption_0 : u.FavAdmOption_1)->setChecked(true);
    u.StdÅtgärdslist->setVisible(index == 0);
    u.FileName2->setVisible(index != 0);
    u.SelFile->setVisible(index != 0);
}

// Each typed letter goes into the favourites at once. They are window data until OK, or a yes at
// closing, stores them in the settings.
void TotalAnalys::FavÅText_Edited(const QString &text) {
    if (favouriteSelected_ < 0 || favouriteSelected_ >= favourites_.count)
        return;
    // True when the call comes from code and not from typing; the box is then brought in line.
    if (ui_->FavÅText->text() != text)
        ui_->FavÅText->setText(text);
    favourites_.names[static_cast<std::size_t>(favouriteSelected_)] = plat::toStdString(text);
}

void TotalAnalys::FileName2_Edited(const QString &text) {
    if (favouriteSelected_ < 0 || favouriteSelected_ >= favourites_.count)
        return;
    if (ui_->FileName2->text() != text)
        ui_->FileName2->setText(text);
    favourites_.files[static_cast<std::size_t>(favouriteSelected_)] = plat::toStdString(text);
}

// The name box also finishes its entry by losing the focus, which may happen as the panel closes;
// without the test the panel would open again.
void TotalAnalys::FavouriteBox_Done() {
    if (!ui_->AdminFavorits->isHidden())
        MNUAdminFavorits_Click();
}

void TotalAnalys::StdÅtgärdslist_Click(int index) {
    if (index < 0 || index >= ProgramSettings::TotalAnalys_StdFav_Ant() || favouriteSelected_ < 0 ||
        favouriteSelected_ >= favourites_.count)
        return;
    if (ui_->StdÅtgärdslist->ListIndex() != index) {
        const QSignalBlocker quiet(ui_->StdÅtgärdslist);
        ui_->StdÅtgärdslist->setListIndex(index);
    }
    // The favourite keeps its name; only what it loads changes.
    favourites_.files[static_cast<std::size_t>(favouriteSelected_)] =
        ProgramSettings::TotalAnalys_StdFav_File(index);
}

// Only a file that exists is accepted. The box is filled by setText, which does not send
// textEdited, so the favourite is updated by hand as well.
void TotalAnalys::SelFile_Click() {
    if (favouriteSelected_ < 0 || favouriteSelected_ >= favourites_.count)
        return;
    FileDialogRequest r;
    r.title = "Hämta Totalmall";
    r.folder = startFolder();
    r.filter = "QEL Totalmall (*.tot)|*.tot|Alla filer (*.*)|*.*";
    r.defaultExtension = "tot";
    const std::string path = ctx_.desktop.askFile(this, r);
    if (path.empty())
        return;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        ctx_.services.tell("Filen " + path + " finns inte.");
        return;
    }
    ui_->FileName2->setText(toQString(path));
    favourites_.files[static_cast<std::size_t>(favouriteSelected_)] = path;
}

void TotalAnalys::AddFav_Click() {
    if (!AddFavourite(favourites_)) {
        ctx_.services.tell("Listan rymmer inte fler än " + std::to_string(kMostFavourites) + " favoriter.");
        return;
    }
    MNUAdminFavorits_Click();
}

// Asks before removing, and never removes the only one left.
void TotalAnalys::DeleteFavorit_Click() {
    const int i = favouriteSelected_;
    if (i < 0 || i >= favourites_.count || favourites_.count <= 1)
        return;
    if (ctx_.services.ask("Vill du ta bort favorit " + favourites_.names[static_cast<std::size_t>(i)],
                          MsgButtons::YesNo, MsgIcon::None, "Ta bort!") != MsgResult::Yes)
        return;
    RemoveFavourite(favourites_, i);
    MNUAdminFavorits_Click();
}

void TotalAnalys::Reset_Click() {
    if (ctx_.services.ask("Vill återställa alla favoriter? ", MsgButtons::YesNo, MsgIcon::None,
                          "Återställ!") != MsgResult::Yes)
        return;
    ResetFavourites(favourites_);
    MNUAdminFavorits_Click();
}

// Changes made in the panel reach the menu here and not while it is open.
void TotalAnalys::AdminFavoritsClose_Click() {
    ui_->DeleteFavorit->hide();
    ui_->AdminFavorits->hide();
    buildFavouriteMenu();
}

bool TotalAnalys::favouritesShown() const {
    return !ui_->AdminFavorits->isHidden();
}

QStringList TotalAnalys::favouriteRows() const {
    QStringList rows;
    for (int i = 0; i < ui_->FavoritLista->ListCount(); ++i)
        rows << ui_->FavoritLista->List(i);
    return rows;
}

int TotalAnalys::favouriteSelected() const {
    return favouriteSelected_;
}

int TotalAnalys::favouriteOption() const {
    return ui_->FavAdmOption_0->isChecked() ? 0 : 1;
}

QString TotalAnalys::favouriteNameText() const {
    return ui_->FavÅText->text();
}

QString TotalAnalys::favouriteFileText() const {
    return ui_->FileName2->text();
}

int TotalAnalys::favouritePackage() const {
    return ui_->StdÅtgärdslist->ListIndex();
}

bool TotalAnalys::favouriteDeleteOffered() const {
    return !ui_->DeleteFavorit->isHidden();
}

// Starts an analysis for 0 or judges the stored one again for 1. A start goes through its checks
// in order: the composed building's files, its terms, each measure and the solar area. A failure
// in any of them is told and returns before a run exists, so the window stays usable. Both ways
// make OK offer the reset window.
void TotalAnalys::AutoAnalyse_Click(int index) {
    if ((index != 0 && index != 1) || running())
        return;
    AskResetOnOk = 1;
    if (result_)
        result_->close();
    if (index == 1) {
        // The stored positions judged again against the limits; nothing is calculated.
        ReassessPositions(My_TotalAnalysVärde);
        StoreDisplayOrder(My_TotalAnalysVärde, ui_->Sortafter->isChecked());
        ImplementationCount = My_TotalAnalysVärde.AntalImplementeringar;
        SetData();
        showresult_Click();
        return;
    }
    // vbTrue is -1, so readers of this field must test for not 0, as SetData does.
    My_TotalAnalysVärde.KombineraÅtgärder = ui_->Combine_1->isChecked() ? vb::vbTrue : vb::vbFalse;
    // The composed building: its layout file and every zone file read before anything runs; the run then
    // calculates each case over the zones, each in a context of its own.
    const bool composed = My_TotalAnalysVärde.typ == 1;
    // Shared because the engine maker below keeps the layout for the whole run, long after this
    // function has returned.
    auto layout = std::make_shared<CompositeLayout>();
    WorkingCopy composedStart;
    if (composed) {
        const std::string file = plat::toStdString(ui_->BatchRunDescriptionFile->text());
        std::string error;
        if (!readCompositeLayout(file, *layout, error, ctx_.services.prompt())) {
            ctx_.services.tell(error);
            return;
        }
        // Stored once the layout has been read, so a name that cannot be read is not kept by the
        // start.
        My_TotalAnalysVärde.BatchRunDescriptionFile = file;
        if (!compositeStart(layout->layout(), ctx_.readZoneFile, composedStart, error)) {
            ctx_.services.tell(error.empty() ? std::string("Den sammansatta byggnaden kan inte läsas här.")
                                             : error);
            return;
        }
    }
    // Costs per m² are those of the building analysed.
    std::vector<MeasureAreas> zoneAreas;
    // For a composed building the project's terms are replaced by terms from the zones' areas
    // taken together.
    MeasureTerms terms = ctx_.terms();
    if (composed) {
        for (const WorkingCopy &z : zonesOf(composedStart))
            zoneAreas.push_back(ctx_.areasOf(z));
        // Set aside because the new terms are made from areas alone, while the services carry the
        // language of the messages.
        const std::optional<Services> services = terms.services;
        terms = measureTermsOf(compositeAreas(layout->layout(), zoneAreas));
        terms.services = services;
    }
    // Every measure is checked before anything runs, so that a measure that cannot be applied is told at
    // once and not after an hour of cases.
    // The message names the first faults and counts the rest, so that it fits the screen.
    constexpr int kNamedFaults = 10;
    std::string problems;
    int faults = 0;
    for (int i = 1; i <= My_TotalAnalysVärde.AntalÅtgärder; ++i) {
        // An empty answer means that the measure can be run. The loop goes on after a fault so
        // that all of them are known at once: 13 faults give ten lines and "... och 3 åtgärder
        // till som inte kan köras."
        const std::string why = PrepareMeasureForRun(My_TotalAnalysVärde, i);
        if (why.empty())
            continue;
        if (++faults <= kNamedFaults)
            problems += measureErrorLine(i, why) + "\n";
    }
    if (faults > kNamedFaults)
        problems +=
            "... och " + std::to_string(faults - kNamedFaults) + " åtgärder till som inte kan köras.\n";
    if (faults > 0) {
        ctx_.services.tell(problems + "Analysen startas inte.");
        return;
    }
    // The run is given a maker and not a finished engine. For a composed building the maker wraps
    // the plain engine in one that goes through the zones; it holds the layout and the areas by
    // value, as the local variables are gone while it is in use.
    CaseEngineMaker maker = ctx_.makeEngine;
    if (composed)
        maker = [zone = ctx_.makeEngine, layout, zoneAreas](std::shared_ptr<const TotalAnalysClass> a) {
            return std::make_unique<OwningCompositeEngine>(zone(std::move(a)), layout, zoneAreas);
        };
    if (My_TotalAnalysVärde.SolarAreaRoof == 1) {
        // "Använd bara taket": the roof of the building analysed, a composite's the sum of its zones'
        // roofs, each as many times as the zone stands for its file. The box shows it and stores it.
        const float roof = composed ? compositeAreas(layout->layout(), zoneAreas).roof : ctx_.roofArea();
        ui_->SolfångarArea->setText(toQString(Format(roof, "", ctx_.format)));
    }
    // Copied after the roof step, whose text change has stored the area in the working copy.
    TotalAnalysClass analysed = My_TotalAnalysVärde;
    // If the stored area is what an earlier run left over, the new run gets the roof as it was
    // before that run; otherwise each new run would start with less roof. Only the copy is
    // changed.
    if (roofLeftByRun_)
        analysed.SolarArea = roofBeforeAnalysis(analysed);
    run_ = std::make_unique<AnalysisRun>(analysed, composed ? composedStart : ctx_.startBuilding(), terms,
                                         maker, ctx_.threads);
    // Held apart from resultsComposed_ and composedTerms_, which describe the results now shown
    // and must stay true of them if this run is stopped.
    runComposed_ = composed;
    runTerms_ = terms;
    // All connections are made before start(), so that no early signal is missed.
    connect(run_.get(), &AnalysisRun::progressed, this, &TotalAnalys::showProgress);
    connect(run_.get(), &AnalysisRun::finished, this, &TotalAnalys::runEnded);
    connect(run_.get(), &AnalysisRun::tableColumns, this, &TotalAnalys::showColumns);
    connect(run_.get(), &AnalysisRun::tableRow, this, &TotalAnalys::addTableRow);
    connect(run_.get(), &AnalysisRun::summaryLine, this,
            [this](const QString &t) { ui_->ResCoop->setCaption(t); });
    ui_->Resultatlista->setRowCount(0);
    ui_->ResCoop->setCaption(QString());
    Ui::TotalAnalys &u = *ui_;
    // At least 1, because a progress bar with the range 0 to 0 shows an endless busy movement.
    u.Progress->setRange(0, std::max<int>(1, My_TotalAnalysVärde.AntalSimulations));
    u.Progress->setValue(0);
    showProgress(0, My_TotalAnalysVärde.AntalSimulations);
    u.RunIndikator->show();
    u.RunIndikator->raise();
    // runEnded enables the same controls again, so the two lists must be kept alike. Buttons that
    // stay enabled, such as those for copying and sorting, test running() in their handlers.
    for (QWidget *w : std::initializer_list<QWidget *>{
             u.AutoAnalyse_0, u.Ok, u.Cancel, u.Add, u.Edit, u.Delete, u.ShowResult, u.mnuFav, u.MNU_File,
             u.AutoAnalyse_1, u.AnalysmetodFrame, u.CombineFrame, u.ValKodFrame, u.BatchFile,
             u.BatchRunDescriptionFile, u.BatchRunDescriptionFileCommand, u.GoTox})
        w->setEnabled(false);
    run_->start();
}

// Stores the method and shows the controls that belong to it. Method 1 is the composed building,
// and typ and CombinedBuilding are set together here so that they agree.
void TotalAnalys::Analysmetod_Click(int index) {
    if (index < 0 || index > 2)
        return;
    Ui::TotalAnalys &u = *ui_;
    const std::array<plat::OptionButton *, 3> methods{u.Analysmetod_0, u.Analysmetod_1, u.Analysmetod_2};
    methods[static_cast<std::size_t>(index)]->setChecked(true);
    My_TotalAnalysVärde.typ = static_cast<std::int16_t>(index);
    My_TotalAnalysVärde.CombinedBuilding = index == 1 ? vb::vbTrue : vb::vbFalse;
    // The cover hides the start until a file has been named for the composed building.
    u.HideStart->setVisible(index == 1 && u.BatchRunDescriptionFile->text().isEmpty());
    u.HideStart->raise();
    u.BatchFile->setVisible(index == 1);
    // The file row needs both the method and the check box; BatchFile_Click applies the same rule
    // when the box changes.
    const bool file = index == 1 && u.BatchFile->isChecked();
    u.BatchRunDescriptionFile->setVisible(file);
    u.BatchRunDescriptionFileLabel->setVisible(file);
    u.BatchRunDescriptionFileCommand->setVisible(file);
    placeList(index == 1);
}

void TotalAnalys::BatchFile_Click() {
    Ui::TotalAnalys &u = *ui_;
    const bool on = u.BatchFile->isChecked();
    My_TotalAnalysVärde.BATCH_UseFile = on ? 1 : 0;
    const bool file = on && My_TotalAnalysVärde.typ == 1;
    u.BatchRunDescriptionFile->setVisible(file);
    u.BatchRunDescriptionFileLabel->setVisible(file);
    u.BatchRunDescriptionFileCommand->setVisible(file);
}

void TotalAnalys::BatchRunDescriptionFile_Change(const QString &text) {
    // Differs when the call comes from code. Setting the text runs this method again with equal
    // texts, so it goes no deeper than that.
    if (ui_->BatchRunDescriptionFile->text() != text)
        ui_->BatchRunDescriptionFile->setText(text); // which comes back here
    ui_->HideStart->setVisible(text.isEmpty() && My_TotalAnalysVärde.typ == 1);
    My_TotalAnalysVärde.BatchRunDescriptionFile = plat::toStdString(text);
}

void TotalAnalys::BatchRunDescriptionFileCommand_Click() {
    // Only the file's name is taken: the open project's own batch table stays as it is.
    FileDialogRequest r;
    r.title = "Välj fil för byggnad som ska analyseras";
    // The dialog starts at the file already named, or else where the package files are.
    r.folder = plat::toStdString(ui_->BatchRunDescriptionFile->text());
    if (r.folder.empty())
        r.folder = startFolder();
    r.filter = "QEL sammansättning (*.qes)|*.qes|Alla filer (*.*)|*.*";
    r.defaultExtension = "qes";
    const std::string path = ctx_.desktop.askFile(this, r);
    // The text change handler stores the name and uncovers the start. After a cancelled dialog the
    // old name stays.
    if (!path.empty())
        ui_->BatchRunDescriptionFile->setText(toQString(path));
}

bool TotalAnalys::startHidden() const {
    return !ui_->HideStart->isHidden();
}

// Shows the state of a run and is called once before the start with 0 done. The bar is kept within
// its range: 12 of 10 planned fills it, while the text still says 12 of 10.
void TotalAnalys::showProgress(int done, int planned) {
    Ui::TotalAnalys &u = *ui_;
    u.Progress->setRange(0, std::max(1, planned));
    u.Progress->setValue(std::min(done, std::max(1, planned)));
    progressText_ = QStringLiteral("Beräknat %1 av %2 fall").arg(done).arg(planned);
    // Remembered for the closing line, which gives the share of the planned cases that were
    // calculated.
    lastDone_ = done;
    lastPlanned_ = planned;
    u.RunindicSiffX->setText(progressText_);
    // A negative answer means that no remaining time can be given yet; the estimate made before
    // the run is then shown.
    const double left = run_ ? run_->remainingSeconds(done, planned) : -1;
    u.RunEstimate->setText(
        left < 0 ? estimate()
                 : toQString("Återstår ca " + TotalAnalysClass::TidVisning(static_cast<std::int32_t>(left))));
    emit progressShown(done, planned);
}

int TotalAnalys::progressValue() const {
    return ui_->Progress->value();
}
int TotalAnalys::progressMaximum() const {
    return ui_->Progress->maximum();
}
bool TotalAnalys::runPanelShown() const {
    return !ui_->RunIndikator->isHidden();
}

int TotalAnalys::runTableRows() const {
    return ui_->Resultatlista->rowCount();
}

QStringList TotalAnalys::runTableRow(int row) const {
    QStringList cells;
    for (int c = 0; c < ui_->Resultatlista->columnCount(); ++c) {
        const QTableWidgetItem *item = ui_->Resultatlista->item(row, c);
        // A cell that has never been filled has no item and is read as an empty text.
        cells << (item ? item->text() : QString());
    }
    return cells;
}

QString TotalAnalys::summaryText() const {
    return ui_->ResCoop->Caption();
}

// The rows are removed first, so that no cells of an earlier table are left under the new
// headings.
void TotalAnalys::showColumns(const QStringList &captions) {
    QTableWidget &t = *ui_->Resultatlista;
    t.setRowCount(0);
    t.setColumnCount(static_cast<int>(captions.size()));
    t.setHorizontalHeaderLabels(captions);
}

void TotalAnalys::addTableRow(const QStringList &cells) {
    QTableWidget &t = *ui_->Resultatlista;
    const int r = t.rowCount();
    t.insertRow(r);
    // Cells beyond the headings are left out. The table takes over each new item and deletes it
    // with the row.
    for (int c = 0; c < cells.size() && c < t.columnCount(); ++c)
        t.setItem(r, c, new QTableWidgetItem(cells[c]));
    t.scrollToBottom();
}

void TotalAnalys::CancelCalc_Click() {
    // After a run the panel stays over the list until it is put away here.
    if (!running()) {
        ui_->RunIndikator->hide();
        return;
    }
    // Only a request: the window stays locked until the run reports its end and runEnded unlocks
    // it.
    if (run_)
        run_->stop();
    ui_->RunindicSiffX->setText(QStringLiteral("Avbryter ..."));
}

// Ends a run on the window's side: the controls are opened, the closing line is written, the
// result is taken over unless the run was stopped, and then messages and results are shown.
void TotalAnalys::runEnded(const std::shared_ptr<AnalysisRun::Finished> &result) {
    Ui::TotalAnalys &u = *ui_;
    for (QWidget *w : std::initializer_list<QWidget *>{
             u.AutoAnalyse_0, u.Ok, u.Cancel, u.Add, u.Edit, u.Delete, u.ShowResult, u.mnuFav, u.MNU_File,
             u.AutoAnalyse_1, u.AnalysmetodFrame, u.CombineFrame, u.ValKodFrame, u.BatchFile,
             u.BatchRunDescriptionFile, u.BatchRunDescriptionFileCommand, u.GoTox})
        w->setEnabled(true);
    // A finished run leaves its table and summary in view behind the result window.
    if (result->cancelled) {
        u.RunIndikator->hide();
    } else {
        // The share of planned cases that were calculated, at most 1: 45 of 60 is shown as 75%,
        // and a run with nothing planned as 100%.
        const double f =
            lastPlanned_ > 0 ? std::min(1.0, static_cast<double>(lastDone_) / lastPlanned_) : 1.0;
        // Read while the run still exists; it is released further down.
        const auto seconds = static_cast<std::int32_t>(run_ ? run_->elapsedSeconds() : 0);
        u.RunindicSiffX->setText(toQString("Genomförd analys: " + Format(f, "0%") + ". " + " Totalt tid = " +
                                           TotalAnalysClass::TidVisning(seconds) + "Totalt " +
                                           std::to_string(lastPlanned_) + "st. årssimuleringar "));
        progressText_ = u.RunindicSiffX->text();
        u.RunEstimate->setText(QString());
    }
    // A stopped run leaves the working copy as it was before the start; the building was never touched.
    if (!result->cancelled) {
        My_TotalAnalysVärde = result->analysis;
        // The run's analysis holds the solar area as the chosen measures left it, which the next
        // start has to undo.
        roofLeftByRun_ = true;
        StoreDisplayOrder(My_TotalAnalysVärde, u.Sortafter->isChecked());
        ImplementationCount = My_TotalAnalysVärde.AntalImplementeringar;
        resultsComposed_ = runComposed_;
        // For a plain building the terms are emptied, and termsNow then gives those of the open
        // project.
        composedTerms_ = runComposed_ ? runTerms_ : MeasureTerms{};
    }
    run_.reset();
    SetData();
    for (const std::string &m : result->messages)
        ctx_.services.tell(m);
    if (!result->cancelled)
        showresult_Click();
    // Sent last, because a close that waited for the run closes the window on this signal.
    emit analysisEnded(result->cancelled);
}

// The result window's context, and the diagrams' drawn here for the report and the clipboard: a copy of
// the analysis as it stands.
AnalysisResultContext TotalAnalys::resultContext() const {
    return {.services = ctx_.services,
            .windows = ctx_.windows,
            .analysis = std::make_shared<const TotalAnalysClass>(My_TotalAnalysVärde),
            .terms = termsNow(),
            .format = ctx_.format,
            .print = ctx_.print};
}

// The window is remembered so that a new analysis, an activation or the closing of this window can
// put it away.
void TotalAnalys::showresult_Click() {
    result_ = &showTotalAnalysResultat(resultContext());
}

namespace {
// Report diagram d (0 the analysis, 1 energy, 2 costs) as the result window draws it: types 3, 1, 2.
constexpr int kDiagramType[kReportDiagrams] = {3, 1, 2};
} // namespace

// Prints the report and returns the file it was printed to, or an empty text while a run is going
// on. The same page function is used twice, first to count the pages and then to print them, so
// both passes lay out the same content.
QString TotalAnalys::MNU_Print_Report_Click() {
    if (running()) {
        ctx_.services.tell("Rapporten kan inte skrivas ut här.");
        return {};
    }
    const AnalysisResultContext c = resultContext();
    MeasureTextContext texts = ctx_.measureTexts();
    texts.dialogMeasures = My_TotalAnalysVärde.AntalÅtgärder;
    PrintDevices devices;
    devices.prompt = &ctx_.services.prompt();
    const auto page = [&](PrintJob &job, plat::PrinterCanvas &printer) {
        // The descriptions are printed from a copy: printing fills the measures' text tables.
        TotalAnalysClass printed(My_TotalAnalysVärde);
        PrinterProp &prints = ctx_.settings.prints();
        // Preview is switched off while the pages are drawn and set back afterwards, as the
        // setting belongs to the whole program.
        const auto preview = prints.preview;
        prints.preview = false;
        BeginPrintPage(job);
        // The frame callback captures nothing and gets the job and the frame's inputs through
        // frameUser. The object lives in this call, so the pages must not be used after it.
        struct Frame {
            PrintJob &job;
            PageFrameInputs in;
        } frame{job, ctx_.frameInputs()};
        AnalysisReportPages pages;
        pages.frame = [](Canvas &, const std::string &title, void *user) {
            auto *f = static_cast<Frame *>(user);
            PrintPageFrame(f->job, f->in, title, 0);
        };
        pages.frameUser = &frame;
        pages.diagram = [this, &c](int d) {
            // Each diagram is drawn on the same hidden picture box and wiped before the next, so
            // each picture has to be taken before the box is used again.
            plat::PictureBox &box = *ui_->PictureX;
            box.canvas().cls();
            drawAnalysisDiagram(box, kDiagramType[d], c, 1.0f);
            return box.canvas().picture();
        };
        PrintAnalysisReport(job.printerCanvas(), printed, texts, pages);
        prints.preview = preview;
        return printer.finish();
    };
    // The report's length is known only once its rows are laid out on the printer: a first pass onto a
    // scratch PDF counts its pages, so the pages on paper are numbered of their whole.
    std::int32_t pages = 0;
    // Without a temporary folder the counting is skipped and the number of pages stays 0.
    if (const QTemporaryDir scratch; scratch.isValid())
        plat::printToPdf(scratch.filePath(QStringLiteral("count.pdf")), [&](plat::PrinterCanvas &printer) {
            // A copy of the devices, so that the scratch printer is not left in the set used for
            // the real printout.
            PrintDevices counting = devices;
            counting.printer = &printer;
            PrintJob job(ctx_.settings, counting);
            const NumberedPages numbering(job, 32767);
            page(job, printer);
            // The page number reached at the end of the pass is the length of the report.
            pages = job.PrintPageNr;
            return true;
        });
    // Named in the language of the moment; a failure is told as "The printout failed." and why.
    constexpr int kFileText = 9506;
    constexpr int kPrintFailedText = 8105;
    return ctx_.print
        .printPage(ctx_.services.text(kFileText), ctx_.settings, pages, page,
                   ctx_.services.text(kPrintFailedText), devices)
        .file;
}

// Draws diagram 0, 1 or 2 out of sight and puts it on the clipboard as an image, replacing what
// was there.
void TotalAnalys::copyDiagram(int diagram) {
    if (diagram < 0 || diagram >= kReportDiagrams)
        return;
    const AnalysisResultContext c = resultContext();
    plat::PictureBox &box = *ui_->PictureX;
    box.canvas().cls();
    drawAnalysisDiagram(box, kDiagramType[diagram], c, 1.0f);
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(plat::toQImage(box.canvas().picture()));
}

namespace {
// Colours are kept as &HBBGGRR.
QColor colourOf(std::int32_t v) {
    // Red is in the lowest byte: 0xFF8040 gives red 64, green 128 and blue 255. valueOf goes the
    // other way, 64 + 256 * 128 + 65536 * 255 = 16744512, which is the same number.
    return QColor(v & 0xff, (v >> 8) & 0xff, (v >> 16) & 0xff);
}
std::int32_t valueOf(const QColor &c) {
    return c.red() + 256 * c.green() + 65536 * c.blue();
}
// Text and background get the same colour, so the box is a plain patch whatever text it holds.
void showColour(QLineEdit &box, const QColor &c) {
    QPalette p = box.palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Text, c);
    box.setPalette(p);
}
} // namespace

// Opens the lifetime panel on a copy of the lifetimes. The panel changes that copy, and
// BrukstidsOk_Click alone stores it, so a cancel needs nothing undone.
void TotalAnalys::MNUBrukstioder_Click() {
    Ui::TotalAnalys &u = *ui_;
    const TotalAnalysClass &a = My_TotalAnalysVärde;
    u.BrukstiderFrame->setGeometry(0, 0, width(), height());
    lifetimes_.count = a.AntalBrukstider;
    lifetimes_.years = a.BrukstidsTid;
    lifetimes_.colours = a.BrukstidsFärg;
    {
        // The text is set quietly and the rows are laid out by an explicit call, since an
        // unchanged count would send no signal and the rows would show the old values.
        const QSignalBlocker quiet(u.AntalBrukstiderLabelText);
        u.AntalBrukstiderLabelText->setText(QString::number(lifetimes_.count));
    }
    AntalBrukstiderLabelText_Change();
    u.Options->hide();
    u.FrameForPrices->hide();
    u.BrukstiderFrame->show();
    u.BrukstiderFrame->raise();
    u.AnvändBrukstidsfärg->setChecked(a.AnvändBrukstidsfärg == 1);
    u.DrawBruksLines->setChecked(a.DrawBruksLines == 1);
}

// Lays out as many rows as the count box says. An empty box is left alone, so that the user can
// delete the old number before typing a new one.
void TotalAnalys::AntalBrukstiderLabelText_Change() {
    Ui::TotalAnalys &u = *ui_;
    const QString text = u.AntalBrukstiderLabelText->text();
    if (text.isEmpty())
        return;
    const double v = vb::roundHalfEven(NumValue(text.toStdString(), ctx_.services));
    // A count outside the range is replaced by the nearest limit, and this call ends; the new text
    // starts another that lays the rows out. So 0 becomes 1, and only a valid count reaches
    // lifetimes_.
    if (v < 1 || v > kPanelLifetimes) {
        // Setting the text lays the rows out again.
        u.AntalBrukstiderLabelText->setText(v < 1 ? QStringLiteral("1") : QString::number(kPanelLifetimes));
        return;
    }
    lifetimes_.count = static_cast<int>(v);
    for (int r = 0; r < kPanelLifetimes; ++r) {
        const auto ur = static_cast<std::size_t>(r);
        const bool shown = r < lifetimes_.count;
        bruksLabel_[ur]->setVisible(shown);
        bruksYears_[ur]->setVisible(shown);
        bruksColour_[ur]->setVisible(shown);
        if (!shown)
            continue;
        bruksLabel_[ur]->setText(QStringLiteral("Livslängd%1").arg(r + 1));
        // Lifetimes are stored from index 1, so row 0 shows years[1]. setText does not send
        // textEdited, so the formatted text is not read back over the stored value.
        bruksYears_[ur]->setText(toQString(Format(lifetimes_.years[ur + 1], "", ctx_.format)));
        showColour(*bruksColour_[ur], colourOf(lifetimes_.colours[ur + 1]));
    }
    u.DescLabel1_0->setVisible(lifetimes_.count > 0);
    u.DescLabel2_0->setVisible(lifetimes_.count > 0);
    // The second pair of headings is needed from 13 lifetimes on.
    u.DescLabel1_1->setVisible(lifetimes_.count > 12);
    u.DescLabel2_1->setVisible(lifetimes_.count > 12);
}

// Sets the new number without testing it; the change handler brings it back into the range, so
// stepping down from 1 gives 0 and then 1 again.
void TotalAnalys::AntalBrukstider_Step(int by) {
    const double v = NumValue(ui_->AntalBrukstiderLabelText->text().toStdString(), ctx_.services);
    ui_->AntalBrukstiderLabelText->setText(QString::number(v + by));
}

void TotalAnalys::setLifetimeCount(const QString &text) {
    ui_->AntalBrukstiderLabelText->setText(text);
}

// Stores the years of one row in the panel's copy, at the row's index plus 1. It is reached by
// typing and can also be called from code, where the box is filled first.
void TotalAnalys::setLifetimeYears(int row, const QString &text) {
    if (row < 0 || row >= kPanelLifetimes)
        return;
    auto *box = bruksYears_[static_cast<std::size_t>(row)];
    if (box->text() != text)
        box->setText(text);
    lifetimes_.years[static_cast<std::size_t>(row) + 1] =
        static_cast<float>(NumValue(text.toStdString(), ctx_.services));
}

// Lets the user choose a row's colour and shows it at once; a cancelled choice keeps the old
// colour.
void TotalAnalys::BrukstiderFärgText_Click(int row) {
    if (row < 0 || row >= kPanelLifetimes || !chooseColour)
        return;
    const auto ur = static_cast<std::size_t>(row);
    const QColor c = chooseColour(colourOf(lifetimes_.colours[ur + 1]));
    if (!c.isValid())
        return;
    lifetimes_.colours[ur + 1] = valueOf(c);
    showColour(*bruksColour_[ur], c);
}

bool TotalAnalys::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonPress)
        for (int r = 0; r < kPanelLifetimes; ++r)
            if (watched == bruksColour_[static_cast<std::size_t>(r)]) {
                BrukstiderFärgText_Click(r);
                // The press has been dealt with and does not reach the box.
                return true;
            }
    return plat::Form::eventFilter(watched, event);
}

void TotalAnalys::BrukstidsOk_Click() {
    StoreLifetimes(My_TotalAnalysVärde, lifetimes_, ui_->AnvändBrukstidsfärg->isChecked(),
                   ui_->DrawBruksLines->isChecked());
    ui_->BrukstiderFrame->hide();
}

// The panel's copy may hold changes, but it is filled from the analysis again at the next opening.
void TotalAnalys::BrukstidsCancel_Click() {
    ui_->BrukstiderFrame->hide();
}

bool TotalAnalys::lifetimesShown() const {
    return !ui_->BrukstiderFrame->isHidden();
}

QStringList TotalAnalys::lifetimeRows() const {
    QStringList rows;
    for (int r = 0; r < kPanelLifetimes; ++r) {
        const auto ur = static_cast<std::size_t>(r);
        // Hidden rows are beyond the count and are left out.
        if (!bruksYears_[ur]->isHidden())
            rows << bruksLabel_[ur]->text() + " " + bruksYears_[ur]->text();
    }
    return rows;
}

// Stores the analysis and the favourites in the project and settings, marks the project by stamp()
// and closes. With EditValues cleared, closeEvent does not ask again, and kept_ tells it that the
// values were stored.
void TotalAnalys::ok_Click() {
    if (running())
        return;
    // A refused count is never kept.
    if (!numericBoxes(*this, ctx_.services).allValid())
        return;
    ctx_.projectAnalysis() = My_TotalAnalysVärde;
    StoreFavourites(favourites_, ctx_.settings);
    ctx_.stamp();
    EditValues = false;
    kept_ = true;
    close();
}

void TotalAnalys::Cancel_Click() {
    if (running())
        return;
    // Cleared so that closing does not ask; favourites changed in the window are dropped along
    // with the analysis.
    EditValues = false;
    close();
}

// Every way of closing ends here, so the question about saving, the main window and the reset
// window are all dealt with in this place.
void TotalAnalys::closeEvent(QCloseEvent *event) {
    if (running()) {
        // The run is stopped first; the window closes when it has ended.
        CancelCalc_Click();
        event->ignore();
        // Connected for one signal only; a lasting connection would close the window again at the
        // end of any later analysis.
        connect(
            this, &TotalAnalys::analysisEnded, this, [this] { close(); }, Qt::SingleShotConnection);
        return;
    }
    // Closing can be asked for again while the question is open or other windows are being put
    // away; the flag lets this part run once.
    if (!closing_) {
        closing_ = true;
        if (EditValues && ctx_.services.ask("Vill du spara värden?", MsgButtons::YesNo, MsgIcon::None,
                                            "Spara värden") == MsgResult::Yes) {
            ctx_.projectAnalysis() = My_TotalAnalysVärde;
            StoreFavourites(favourites_, ctx_.settings);
            ctx_.stamp();
            kept_ = true;
        }
        EditValues = false;
        // The result window goes before the main window comes back.
        if (result_)
            result_->close();
        ctx_.showMainWindow(true);
        // The reset window is offered when the values were stored and an analysis or a load was
        // begun in this opening. It gets the building as it was at the opening, so the user can
        // return to it.
        if (kept_ && AskResetOnOk == 1)
            ctx_.openReset(ImplementationCount, startImage_, resultsComposed_);
    }
    plat::Form::closeEvent(event);
}

TotalAnalys &showTotalAnalys(TotalAnalysContext context) {
    // Fetched before the lambda moves the context away. The state itself lies outside the context,
    // so the reference stays valid after the move.
    BatchWindowsState &windows = context.windows;
    return showKept(windows.totalAnalys(), [&context] { return new TotalAnalys(std::move(context)); });
}

} // namespace qel
