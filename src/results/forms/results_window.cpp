/*
 * Shows the outcome of energy runs as a table, bar charts, duration diagrams and a supply table,
 * and exports them to text, workbook, clipboard and printer. A run enters through showRun or
 * takeRun, which put it into a State that outlives the window; redrawing then reads from that
 * State alone. SetDataTo_Screen_Click is the centre: it has the model work out a RefreshPlan from
 * the settings, and apply carries the plan out on the widgets. Click handlers change settings or
 * stored columns and then come back to that refresh. The source in the State is empty until a run
 * has completed, and texts() and settings() reach through it, so handlers test it first.
 */
#include "results/forms/results_window.h"

#include "common/forms/control_arrays.h"
#include "common/forms/file_dialog.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "platform/atomic_file.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/print_output.h"
#include "platform/qt/printer_canvas.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/xlsx_writer.h"
#include "printing/print_job.h"
#include "project/number_texts.h"
#include "results/chart_figures.h"
#include "results/duration_reading.h"
#include "results/forms/duration_diagram_image.h"
#include "results/forms/inoomdiagram.h"
#include "results/forms/option_res.h"
#include "results/result_table_rows.h"
#include "results/resultat_class.h"
#include "results/stored_result_columns.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "ui_results_window.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

// The window's copy of a run: every single component, which is all the table, the stored columns and
// the text export read.
void copyShownComponents(ResultatClass &from, ResultatClass &to) {
    // Components that are not single are skipped, so in the copy they keep whatever the target
    // held before. Code that reads the copy must therefore not count on sums or groups being up to
    // date.
    for (std::size_t i = 0; i < kComponentCount; ++i) {
        const auto id = static_cast<ComponentId>(i);
        if (isSingleComponent(id))
            to.component(id) = from.component(id);
    }
}

// The values are matched to DurationCurve by position, so this order must follow the order of its
// members; swapping the lower and upper class temperatures would go unnoticed by the compiler if
// their types agree.
DurationCurve curveOf(const DurationSeries &s) {
    return DurationCurve{s.hours, s.TempClassMin, s.TempClassMax, s.total, s.TempOfClass};
}

} // namespace

// The order of the steps matters. setupUi creates the controls, gatherArrays fills the arrays that
// connectButtons and the event filters index, and makeSupplyGrid has to be done before redraw,
// because a restored supply view fills that grid at once.
ResultsWindow::ResultsWindow(State &state, ResultsWindowContext context)
    : plat::Form(QStringLiteral("res")), state_(state), context_(std::move(context)),
      ui_(std::make_unique<Ui::res>()) {
    ui_->setupUi(this);
    gatherArrays();
    ChartEP = ui_->ChartEP;
    HelpMenu_ = ui_->HelpMenu;
    adoptControls();
    wrapTablePane();
    connectButtons();
    connectLists();

    // The panel that offers to move a column disappears five seconds after the latest picked bar.
    // Being single shot, the timer runs once per start, and chartPointSelected starts it over at a
    // new pick.
    moveTimer_.setInterval(5000);
    moveTimer_.setSingleShot(true);
    connect(&moveTimer_, &QTimer::timeout, this, [this] { ui_->Flyttaruta->asWidget()->hide(); });

    connectChartEvents();

    // eventFilter recognises its senders by comparing pointers with these same widgets, so a
    // widget that needs handling there has to be both registered here and tested there.
    for (int i : {1, 2})
        at(varak_, i)->asWidget()->installEventFilter(this);
    ui_->CO2show->asWidget()->installEventFilter(this);
    ui_->ChartHolder->asWidget()->installEventFilter(this);

    makeSupplyGrid();

    // Made anew after a close: the texts and what the state holds come back. Before any run the window
    // shows its texts in the program's language all the same.
    if (state_.source && state_.source->optionalLanguage) {
        TranslateFormTexts(*this, *state_.source->optionalLanguage);
        translated_ = true;
    } else {
        TranslateFormTexts(*this, context_.language);
        translated_ = true;
    }
    if (!state_.caption.isEmpty())
        setCaption(state_.caption);
    // A model can exist without a source, namely after a first run that failed. redraw then shows
    // the reason for the failure and stops before it touches the figures.
    if (state_.model)
        redraw();
}

// The table pane scrolls inside its place; a bar of the window's own follows the pane's bar.
void ResultsWindow::wrapTablePane() {
    QWidget *pane = ui_->ViewResInSiff->asWidget();
    tableScroll_ = new QScrollArea(this);
    tableScroll_->setObjectName(QStringLiteral("ViewResInSiffScroll"));
    tableScroll_->setFrameShape(QFrame::NoFrame);
    tableScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableScroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // As the pane itself: the view buttons over its top stay seen and within reach.
    tableScroll_->viewport()->setAutoFillBackground(false);
    tablePaneRect_ = pane->geometry();
    // Read before setWidget, because giving a widget a new parent hides it. The pane itself is
    // shown again below, and the wish to have it visible or not moves over to the scroll area.
    const bool shown = !pane->isHidden();
    tableScroll_->setGeometry(tablePaneRect_);
    tableScroll_->setWidget(pane);
    // Placed beneath its siblings, otherwise the new scroll area, created last, would cover the
    // view buttons that lie over the top of the pane.
    tableScroll_->lower();
    pane->show();
    tableScroll_->setVisible(shown);
    QScrollBar *inner = tableScroll_->verticalScrollBar();
    tableBar_ = new QScrollBar(Qt::Vertical, this);
    tableBar_->setObjectName(QStringLiteral("ViewResInSiffBar"));
    tableBar_->hide();
    // The inner bar is never seen but remains the one that scrolls. The outer bar copies its range
    // and value and sends its own value back. The two value connections do not run in circles,
    // since a scroll bar emits valueChanged only when its value really changes.
    connect(inner, &QScrollBar::rangeChanged, tableBar_, &QScrollBar::setRange);
    connect(inner, &QScrollBar::valueChanged, tableBar_, &QScrollBar::setValue);
    connect(tableBar_, &QScrollBar::valueChanged, inner, &QScrollBar::setValue);
}

void ResultsWindow::connectButtons() {
    // The handlers take no argument while clicked carries a checked flag; the inner lambda drops
    // the flag and calls the handler on this window.
    const auto button = [this](plat::CommandButton *b, void (ResultsWindow::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    // The view buttons show their language texts in capitals, as the window is designed.
    for (plat::CommandButton *b : {ui_->ViewEnergyStapleSelect, ui_->ViewPowerStapleSelect,
                                   ui_->ViewDurationSelect, ui_->ViewSystemSelect}) {
        QFont f = b->font();
        f.setCapitalization(QFont::AllUppercase);
        b->setFont(f);
    }
    button(ui_->ViewEnergyStapleSelect, &ResultsWindow::ViewEnergyStapleSelect_Click);
    button(ui_->ViewPowerStapleSelect, &ResultsWindow::ViewPowerStapleSelect_Click);
    button(ui_->ViewDurationSelect, &ResultsWindow::ViewDurationSelect_Click);
    button(ui_->ViewSystemSelect, &ResultsWindow::ViewSystemSelect_Click);
    button(ui_->CopyPanelOk, &ResultsWindow::CopyPanelOk_Click);
    button(ui_->CopyFigures, &ResultsWindow::CopyFigures_Click);
    button(ui_->printmu2, &ResultsWindow::printmu2_Click);
    button(ui_->EditName_Ok, &ResultsWindow::EditName_Ok_Click);
    button(ui_->ViewEnergy, &ResultsWindow::ViewEnergy_Click);
    button(ui_->ViewPower, &ResultsWindow::ViewPower_Click);
    onEach(this, graf_, &QRadioButton::clicked, [this](int i) { Graf_Click(i); });
    connect(ui_->CopyPanelCancel, &QPushButton::clicked, this,
            [this] { ui_->CopyPanel->asWidget()->hide(); });
    connect(ui_->EditName_Cancel, &QPushButton::clicked, this,
            [this] { ui_->EditNameBase->asWidget()->hide(); });
    connect(ui_->HelpCancel, &QPushButton::clicked, this, [this] { HelpMenu_->hide(); });

    onEach(this, helpE_, &QPushButton::clicked, [this](int i) { HelpE_Click(i); });
    onEach(this, help_N_, &QPushButton::clicked, [this](int i) { Help_N_Click(i); });
    onEach(this, flytta_, &QPushButton::clicked, [this](int i) { Flytta_Click(i); });
    onEach(this, stapleName_, &QPushButton::clicked, [this](int i) { StapleName_Click(i); });
    // Both columns of curve kinds end in one handler. The index gives the kind and the flag tells
    // the holiday column from the weekday column.
    onEach(this, typeOfDurSelV_, &QPushButton::clicked, [this](int i) { TypeOfDurSel_Click(i, false); });
    onEach(this, typeOfDurSelH_, &QPushButton::clicked, [this](int i) { TypeOfDurSel_Click(i, true); });
}

void ResultsWindow::connectLists() {
    // The rename panel's list shows the picked name in the text box; typing renames the entry.
    auto *list = ui_->EditName_List;
    auto *text = ui_->EditName_Text;
    qel::numericBoxes(*this, context_.services).words(text);
    // Rows count from 0 and the bars shown to the user from 1, so row 0 reads as number 1.
    // Clearing the list gives row -1, which empties the text box instead of reading an item that
    // is not there.
    connect(list, &QListWidget::currentRowChanged, this, [this, list, text](int row) {
        ui_->EditName_Desc->setCaption(QStringLiteral("Ändra namn på stapel nr %1").arg(row + 1));
        QSignalBlocker quiet(text);
        text->setText(row >= 0 ? list->item(row)->text() : QString());
    });
    // textEdited is emitted for typing but not for setText, so filling the box from the list above
    // does not write back into the list. With no current entry the typed text goes nowhere.
    connect(text, &QLineEdit::textEdited, this, [list](const QString &name) {
        if (QListWidgetItem *item = list->currentItem())
            item->setText(name);
    });
    auto *serie = ui_->SERIE;
    // Reached when the user picks a stored column; the places that refill the list block its
    // signals. The table is shown again only if SelectSerie answers true.
    connect(serie, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && state_.source && model().SelectSerie(row, settings()))
            showTable();
    });
    // Mouse events on a list view arrive at its viewport, not at the list itself, so the right
    // click that opens the rename panel has to be caught there.
    serie->viewport()->installEventFilter(this);
}

void ResultsWindow::connectChartEvents() {
    // Chart events: a picked bar offers to move its column; a picked series says nothing to the user.
    chart()->onDataPointSelected = [this](int, int point) {
        if (state_.source)
            chartPointSelected(point);
    };
    // A press with a button other than the left one opens the result options, except in mode 6,
    // the supply view, and except when the program has given no callback.
    chart()->onMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, QPointF) {
        if (b != Qt::LeftButton && state_.source && settings().Precentation_Mode_G != 6 && onResultOptions)
            onResultOptions();
    };
    chart()->onMouseMove = [this](QPointF) { ui_->TypeOfDuration->asWidget()->hide(); };
    onEach(this, selection_, &QRadioButton::clicked, [this](int i) { Selection_Click(i); });
    onEach(this, wop_, &QRadioButton::clicked, [this](int i) { Wop_Click(i); });
}

void ResultsWindow::makeSupplyGrid() {
    // The energy supply table: a grid under its check box and status line, filled per unit.
    supplyGrid_ = new QWidget(ui_->EnergySupplyInSiff->asWidget());
    supplyGrid_->setObjectName(QStringLiteral("SupplyGrid"));
    supplyGrid_->move(4, 44);
    auto *grid = new QGridLayout(supplyGrid_);
    // The grid takes the size of its rows whenever they are filled anew.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
}

// The control arrays, gathered from the form once.
void ResultsWindow::gatherArrays() {
    // An array index is the number at the end of the control's name. Numbers without a control
    // hold nullptr, so varak_ is used from 1, gruppnamn_ has just entry 4 and fork_ entries 12 to
    // 14. Loops over these arrays must keep to the filled places.
    help_N_ = {ui_->Help_N_0, ui_->Help_N_1};
    wop_ = {ui_->Wop_0, ui_->Wop_1};
    varak_ = {nullptr, ui_->Varak_1, ui_->Varak_2};
    text1_ = {ui_->Text1_0};
    // The heading names the project file; a long path keeps its start and its file name.
    ui_->Text1_0->setElideMiddle(true);
    text2_ = {ui_->Text2_0};
    gruppnamn_ = {nullptr, nullptr, nullptr, nullptr, ui_->Gruppnamn_4};
    fork_ = {nullptr, nullptr, nullptr, nullptr, nullptr,      nullptr,      nullptr,     nullptr,
             nullptr, nullptr, nullptr, nullptr, ui_->fork_12, ui_->fork_13, ui_->fork_14};
    // The energy rows: 0 to 15, 36 to 38 and 40 stand in the form.
#define QEL_ENERGY_ROWS(n)                                                                                   \
    {ui_->n##_0,  ui_->n##_1,  ui_->n##_2,  ui_->n##_3,  ui_->n##_4,  ui_->n##_5,  ui_->n##_6,               \
     ui_->n##_7,  ui_->n##_8,  ui_->n##_9,  ui_->n##_10, ui_->n##_11, ui_->n##_12, ui_->n##_13,              \
     ui_->n##_14, ui_->n##_15, nullptr,     nullptr,     nullptr,     nullptr,     nullptr,                  \
     nullptr,     nullptr,     nullptr,     nullptr,     nullptr,     nullptr,     nullptr,                  \
     nullptr,     nullptr,     nullptr,     nullptr,     nullptr,     nullptr,     nullptr,                  \
     nullptr,     ui_->n##_36, ui_->n##_37, ui_->n##_38, nullptr,     ui_->n##_40}
    // The macro pastes the given name into 41 entries, so Desc_E_0 lands at index 0, Desc_E_36 at
    // 36 and Desc_E_40 at 40, with nullptr in the gaps. The five arrays share this numbering,
    // which lets showTable address a whole row by one line.index.
    desc_E_ = QEL_ENERGY_ROWS(Desc_E);
    helpE_ = QEL_ENERGY_ROWS(HelpE);
    resdag_E_ = QEL_ENERGY_ROWS(Resdag_E);
    resnatt_E_ = QEL_ENERGY_ROWS(Resnatt_E);
    restot_E_ = QEL_ENERGY_ROWS(Restot_E);
    viewButtons_ = {ui_->ViewEnergyStapleSelect, ui_->ViewPowerStapleSelect, ui_->ViewDurationSelect,
                    ui_->ViewSystemSelect};
    desc_N_ = {ui_->Desc_N_0, ui_->Desc_N_1};
    resdag_N_ = {ui_->Resdag_N_0, ui_->Resdag_N_1};
    resnatt_N_ = {ui_->Resnatt_N_0, ui_->Resnatt_N_1};
    restot_N_ = {ui_->Restot_N_0, ui_->Restot_N_1};
    graf_ = {nullptr, ui_->Graf_1, ui_->Graf_2, ui_->Graf_3};
    typeOfDurSelV_ = {ui_->TypeOfDurSelV_0, ui_->TypeOfDurSelV_1, ui_->TypeOfDurSelV_2, ui_->TypeOfDurSelV_3,
                      ui_->TypeOfDurSelV_4};
    typeOfDurSelH_ = {ui_->TypeOfDurSelH_0, ui_->TypeOfDurSelH_1, ui_->TypeOfDurSelH_2, ui_->TypeOfDurSelH_3,
                      ui_->TypeOfDurSelH_4};
    flytta_ = {ui_->Flytta_0, ui_->Flytta_1, ui_->Flytta_2, ui_->Flytta_3, ui_->Flytta_4,  ui_->Flytta_5,
               ui_->Flytta_6, ui_->Flytta_7, ui_->Flytta_8, ui_->Flytta_9, ui_->Flytta_10, ui_->Flytta_11};
    stapleName_ = {ui_->StapleName_0,  ui_->StapleName_1,  ui_->StapleName_2,  ui_->StapleName_3,
                   ui_->StapleName_4,  ui_->StapleName_5,  ui_->StapleName_6,  ui_->StapleName_7,
                   ui_->StapleName_8,  ui_->StapleName_9,  ui_->StapleName_10, ui_->StapleName_11,
                   ui_->StapleName_12, ui_->StapleName_13, ui_->StapleName_14, ui_->StapleName_15,
                   ui_->StapleName_16, ui_->StapleName_17};
    helpText_ = {ui_->HelpText_0, ui_->HelpText_1};
    selection_ = {ui_->Selection_0, ui_->Selection_1};
#undef QEL_ENERGY_ROWS
}

// Defined here because ui_ owns a Ui::res, and destroying it needs the complete type from
// ui_results_window.h.
ResultsWindow::~ResultsWindow() = default;

plat::ChartControl *ResultsWindow::chart() const {
    return ChartEP;
}

plat::ChartControl *ResultsWindow::copyChart() const {
    return ui_->MyCopyChart;
}

const UserTexts &ResultsWindow::texts() const {
    return state_.source->texts;
}

// These are the live view settings, not a copy: what a handler writes here is what the next
// refresh reads. It needs state_.source to be set, just as texts() does.
ResultsWindowSettings &ResultsWindow::settings() {
    return state_.source->settings;
}

// ---- Runs ----------------------------------------------------------------------------------------

namespace {

// The latest run into a column, from the window's copy: after a failed run the program's result holds
// half a run.
void storeColumnOf(ResultsWindow::State &state, int column) {
    // Needs source, model and shown in place. takeRunIntoState sees to that: it makes the model
    // first, then the copy, then the source, and calls the column store last.
    const ResultsSource &src = *state.source;
    state.model->columns.StoreData(column,
                                   RunKeyValuesOf(*state.shown, src.coolFactor, src.previousCoolFactor),
                                   *state.shown, [&src](std::int16_t n) { return src.texts.Strings(n); });
}

// What a run changes in the state, the widgets aside: the column action of a completed run, none for a
// failed one.
std::optional<ResultColumnStore::Action> takeRunIntoState(ResultsWindow::State &state, const RunReport &run,
                                                          const ResultsSource &source) {
    // The model is made once, even for a failed run, and kept afterwards, so the stored columns
    // carry on from run to run. Its settings are loaded at that moment alone.
    if (!state.model) {
        state.model = std::make_unique<ResultsWindowState>(source.texts);
        state.model->Load(source.settings);
    }
    if (!run.completed) {
        // An empty failedReason means that the last run succeeded. A failure without a reason is
        // therefore kept as a single space, so that redraw still sees it as a failure.
        state.failedReason = run.reason.empty() ? std::string(" ") : run.reason;
        // Leaving here keeps the earlier source and shown copy untouched, so the figures of the
        // last completed run stay on screen beside the reason.
        return std::nullopt;
    }
    state.failedReason.clear();
    if (!state.shown)
        state.shown = std::make_unique<ResultatClass>(source.texts);
    copyShownComponents(source.Resultat, *state.shown);
    // The view is the window's once it has been shown: its switches changed it since.
    std::optional<ResultsWindowSettings> view;
    // Taken out before emplace, which destroys the old source together with the settings in it.
    if (state.source)
        view = state.source->settings;
    state.source.emplace(source);
    ResultsWindowSettings &settings = state.source->settings;
    // Just the three view modes survive from the old settings; the rest comes from the new run. On
    // a first run there is nothing to carry over, and the source's own modes apply.
    if (view) {
        settings.Precentation_Mode_G = view->Precentation_Mode_G;
        settings.Precentation_Mode_D = view->Precentation_Mode_D;
        settings.Precentation_Mode_PE = view->Precentation_Mode_PE;
    }
    // A curve kind picked earlier by the user wins over the one the new source brings.
    // chooseDuration keeps it in the state for this purpose.
    if (state.duration) {
        state.source->DiagramType = state.duration->DiagramType;
        state.source->ShownDayType = state.duration->ShownDayType;
    }
    state.ResultsRefresh = source.ResultsRefresh;

    // The run goes into its column as the column settings say.
    ColumnStoreSettings cs{settings.StaplesPropNrOfCol, settings.StaplesPropAutoStore,
                           settings.StaplesPropAutoStoreInCol, settings.Precentation_Mode_G};
    const auto action =
        state.model->store.Staples_NewData(cs, [&state](int column) { storeColumnOf(state, column); });
    // Copied back from cs, so that a change the store makes to the automatic storing holds for the
    // next run too and is not lost with the local copy.
    settings.StaplesPropAutoStoreInCol = cs.StaplesPropAutoStoreInCol;
    settings.StaplesPropAutoStore = cs.StaplesPropAutoStore;
    state.model->Activate(*state.shown, source.texts);
    return action;
}

// Works without a window, which is why takeRun can use it as well. The inputs are copied before
// ShowButton is set, so the value given for this refresh does not stick in the source. The
// settings are handed over as they are, not as a copy.
RefreshPlan refreshState(ResultsWindow::State &state, bool ShowButton) {
    ResultsSource &src = *state.source;
    RefreshInputs in = src.refresh;
    in.ShowButton = ShowButton;
    return state.model->Refresh(src.settings, state.ResultsRefresh, in, src.texts,
                                [&state](int column) { storeColumnOf(state, column); });
}

} // namespace

// For a run while the window exists: the state is updated first, then the widgets, and the
// question for a column comes last. redraw may already have opened the column dialog; opening it
// again just fills its captions anew.
void ResultsWindow::showRun(const RunReport &run, const ResultsSource &source) {
    const auto action = takeRunIntoState(state_, run, source);
    // A first run, failed or not, finds the window in the user's language.
    const Language *language = action ? state_.source->optionalLanguage : source.optionalLanguage;
    if (language && !translated_) {
        TranslateFormTexts(*this, *language);
        translated_ = true;
    }
    redraw();
    if (action == ResultColumnStore::Action::AskColumn)
        StapleName_Click(-1);
}

// The counterpart of showRun for when there is no window: it touches no widget. True means that
// the user has to be asked for a column. False covers both a run that was stored without a
// question and a run that failed, so it does not tell success.
bool ResultsWindow::takeRun(State &state, const RunReport &run, const ResultsSource &source) {
    const auto action = takeRunIntoState(state, run, source);
    if (!action)
        return false;
    // The refresh's own effects on the columns are the run's too; its widgets wait for the window.
    const bool asks = refreshState(state, true).askColumn;
    // The refresh has already been carried out above and its answer kept in asks. Moving the call
    // into this expression behind the action test could skip it, and with it its effects on the
    // columns.
    return asks || *action == ResultColumnStore::Action::AskColumn;
}

void ResultsWindow::storeColumn(int column) {
    storeColumnOf(state_, column);
}

// Puts the form's texts into the present language. Without a source that is all there is to do.
// Otherwise the table's own headings and rows are written last, over whatever the translation set
// in those labels.
void ResultsWindow::RenameMyForm() {
    if (!state_.source) {
        TranslateFormTexts(*this, context_.language);
        return;
    }
    if (state_.source->optionalLanguage)
        TranslateFormTexts(*this, *state_.source->optionalLanguage);
    translated_ = true;
    if (state_.shown)
        Disp_E(model().table, *state_.shown);
    showTable();
}

// The value of the ShowButton control is itself the stored choice. Form_Resize reads it back and
// both shows or hides the view buttons and lays out the rest around them.
void ResultsWindow::setShowButton(bool shown) {
    ui_->ShowButton->setValue(shown);
    Form_Resize();
}

bool ResultsWindow::showButton() {
    return ui_->ShowButton->Value();
}

// Switches between the two presentations of the current view. With G at 2 and D at 0, a call sets
// D to 2 and returns true; the next call finds D not 0, sets it back to 0 and returns false. For a
// G other than 1, 2, 3 or 6, D stays 0. Without a source nothing changes.
bool ResultsWindow::ShowResInSiff() {
    if (!state_.source)
        return false;
    ResultsWindowSettings &s = settings();
    bool ticked = true;
    if (s.Precentation_Mode_D != 0) {
        s.Precentation_Mode_D = 0;
        ticked = false;
    } else if (s.Precentation_Mode_G == 1 || s.Precentation_Mode_G == 2 || s.Precentation_Mode_G == 3 ||
               s.Precentation_Mode_G == 6) {
        s.Precentation_Mode_D = s.Precentation_Mode_G;
    }
    SetDataTo_Screen_Click();
    // The refilled window is painted before the menu's tick changes.
    QCoreApplication::processEvents();
    return ticked;
}

// The reason gets the prefix text 1307 only when a source exists, because the texts come from
// there; after a failed first run it stands alone. When there is a source the figures are
// refreshed even after a failure.
void ResultsWindow::redraw() {
    auto *reason = ui_->RunReason;
    reason->setVisible(!state_.failedReason.empty());
    if (!state_.failedReason.empty() && state_.source)
        reason->setCaption(plat::toQString(texts().Strings(1307)) + QLatin1Char(' ') +
                           plat::toQString(state_.failedReason));
    else if (!state_.failedReason.empty())
        reason->setCaption(plat::toQString(state_.failedReason));
    if (!state_.source)
        return;
    SetDataTo_Screen_Click();
}

void ResultsWindow::showError(const WindowMessage &message) {
    besideBox([&] { return context_.services.ask(message.text, MsgButtons::OK, MsgIcon::Information); });
}

// ---- Refresh -------------------------------------------------------------------------------------

void ResultsWindow::showProjectFile(const std::string &Ps_AktuelProjectFile) {
    if (!state_.source)
        return;
    // The next refresh keeps it too.
    state_.source->refresh.Ps_AktuelProjectFile = Ps_AktuelProjectFile;
    // An empty path, a project not yet saved under a name, is shown as text 2893.
    at(text1_, 0)->setCaption(
        plat::toQString(Ps_AktuelProjectFile.empty() ? texts().Strings(2893) : Ps_AktuelProjectFile));
}

// The way back to the screen after a change of settings, columns or run. A skipped plan leaves the
// widgets exactly as they were.
void ResultsWindow::SetDataTo_Screen_Click() {
    if (!state_.model || !state_.source)
        return;
    const RefreshPlan plan = refreshState(state_, ui_->ShowButton->Value());
    if (!plan.skipped)
        apply(plan);
}

// An empty optional in the plan means "leave that part alone", not "hide it". The order counts:
// panes get their visibility first, then come the contents, and the layout is done last because it
// reads which panes are visible.
void ResultsWindow::apply(const RefreshPlan &plan) {
    if (plan.error)
        showError(*plan.error);
    if (plan.chartPane)
        ui_->ChartHolder->asWidget()->setVisible(*plan.chartPane);
    if (plan.durationBoxes)
        for (int i : {1, 2})
            at(varak_, i)->asWidget()->setVisible(*plan.durationBoxes);
    if (plan.tablePane)
        showTablePane(*plan.tablePane);
    if (plan.energyPowerSwitches) {
        // Paired by position with the plan's energyPowerSwitches, so the order here has to stay
        // the same as the order in which the model fills that array.
        plat::Control *const switches[] = {ui_->ViewEnergy, ui_->ViewEnergyFr, ui_->ViewPower,
                                           ui_->ViewPowerFr};
        for (int i = 0; i < 4; ++i)
            switches[i]->asWidget()->setVisible((*plan.energyPowerSwitches)[static_cast<size_t>(i)]);
    }
    if (plan.projectLabel)
        at(text1_, 0)->setCaption(plat::toQString(*plan.projectLabel));
    if (plan.stateLabel)
        at(text2_, 0)->setCaption(plat::toQString(*plan.stateLabel));
    if (plan.boldViewButton) {
        const std::pair<plat::CommandButton *, ViewButton> buttons[] = {
            {viewButtons_[0], ViewButton::EnergyBars},
            {viewButtons_[1], ViewButton::PowerBars},
            {viewButtons_[2], ViewButton::Duration},
            {viewButtons_[3], ViewButton::System}};
        for (auto [b, which] : buttons) {
            QFont f = b->font();
            f.setBold(which == *plan.boldViewButton);
            b->setFont(f);
        }
    }

    // The stored-column list of the bar views.
    auto *serie = ui_->SERIE;
    {
        // clear and setCurrentRow both change the current row. Without the blocker each change
        // would call SelectSerie and rewrite the table in the middle of the refresh.
        QSignalBlocker quiet(serie);
        serie->clear();
        for (const std::string &name : model().serieNames)
            serie->addItem(plat::toQString(name));
        serie->setCurrentRow(model().serieSelected);
    }
    serie->setVisible(model().serieVisible);

    // This step computes the table inside the model; the labels are filled by showTable further
    // down. With TableFill::None the model's table stays as it was and is shown again.
    if (plan.fill != TableFill::None) {
        ResultsSource &src = *state_.source;
        const SignificantIn cells(src.numberFormat());
        const auto outcome =
            model().dataval_Click(*state_.shown, src.settings, src.heatSupply, cells, texts(), src.format);
        if (outcome.error)
            showError(*outcome.error);
    }
    // The supply table and the energy table take turns: exactly one of the two panes is made
    // visible. Mode 6 alone is not enough, since the model can also hide the supply pane.
    const bool supplyView = settings().Precentation_Mode_G == 6 && model().supplyPaneVisible;
    ui_->EnergySupplyInSiff->asWidget()->setVisible(supplyView);
    ui_->EnergiInSiff->asWidget()->setVisible(!supplyView);
    showTable();
    if (supplyView)
        showSupplyTable();
    if (plan.chart == ChartToDraw::Duration)
        drawDurationDiagrams();
    else if (plan.chart != ChartToDraw::None)
        drawChart(plan.chart, *chart());
    if (plan.askColumn)
        StapleName_Click(-1);
    // Has to come last, after the visibility above is settled. If the duration boxes are visible
    // it also repaints their diagrams at the final size.
    Form_Resize();
}

void ResultsWindow::showTable() {
    const ResultTable &table = model().table;
    at(gruppnamn_, 4)->setCaption(plat::toQString(table.heading));
    // The headings run against the label numbers: heading 0 goes to fork_ 14, heading 1 to 13 and
    // heading 2 to 12.
    for (int i = 0; i < 3; ++i)
        at(fork_, 14 - i)->setCaption(plat::toQString(table.columnHeadings[static_cast<size_t>(i)]));
    for (const EnergyTableLine &line : table.rows) {
        const int index = line.index;
        // One height serves the caption, the help button and the three cells of the row. The
        // horizontal places stay as designed in the form, so a row can move up or down but not
        // sideways.
        const int y = plat::twipsToPixels(line.top);
        auto *desc = at(desc_E_, index);
        desc->setCaption(plat::toQString(line.caption));
        desc->move(desc->x(), y);
        desc->setVisible(line.visible);
        auto *help = at(helpE_, index);
        help->move(help->x(), y);
        help->setVisible(line.visible);
        const std::pair<const std::array<plat::Label *, 41> *, const std::string *> cells[] = {
            {&resdag_E_, &line.cells.Resdag},
            {&resnatt_E_, &line.cells.Resnatt},
            {&restot_E_, &line.cells.Restot}};
        for (auto [column, text] : cells) {
            auto *cell = at(*column, index);
            cell->setCaption(plat::toQString(*text));
            cell->move(cell->x(), y);
            cell->setVisible(line.visible);
            // A palette set anew is resolved again through the cell; runs mostly keep the colour.
            const QColor background = QColor::fromRgb(line.background);
            // A cell without a palette of its own gets one even when the inherited colour happens
            // to match, so that a later change of the parent's palette does not recolour it.
            if (!cell->testAttribute(Qt::WA_SetPalette) ||
                cell->palette().color(QPalette::Window) != background) {
                QPalette p = cell->palette();
                p.setColor(QPalette::Window, background);
                cell->setPalette(p);
            }
        }
    }
    const EnergyTableGeometry &g = table.geometry;
    // Rows below the panel's height (district cooling without any) lie out of sight.
    ui_->EnergiInSiff->setHeight(g.panelHeight);
    // Here QWidget::move expects pixels, so the twips are converted. The setters of plat::Control,
    // such as setHeight above, take twips as they are; mixing up the two would misplace the
    // controls by a large factor.
    ui_->ViewInput->asWidget()->move(ui_->ViewInput->asWidget()->x(), plat::twipsToPixels(g.viewInputTop));
    auto *netLabel = ui_->BuildingNetNeedLabel;
    netLabel->move(netLabel->x(), plat::twipsToPixels(g.netNeedLabelTop));
    netLabel->setCaption(plat::toQString(table.netNeedLabel));
    QWidget *net = ui_->BuildingNetNeed->asWidget();
    net->move(net->x(), plat::twipsToPixels(g.netNeedTop));
    netLabel->setVisible(table.netNeedVisible);
    net->setVisible(table.netNeedVisible);
    for (int i = 0; i < 2; ++i) {
        at(desc_N_, i)->setCaption(plat::toQString(table.netNeedCaptions[static_cast<size_t>(i)]));
        const RowCells &c = table.netNeed[static_cast<size_t>(i)];
        at(resdag_N_, i)->setCaption(plat::toQString(c.Resdag));
        at(resnatt_N_, i)->setCaption(plat::toQString(c.Resnatt));
        at(restot_N_, i)->setCaption(plat::toQString(c.Restot));
    }
}

void ResultsWindow::showSupplyTable() {
    const SupplyCostTable &t = model().supply;
    auto *grid = static_cast<QGridLayout *>(supplyGrid_->layout());
    // takeAt hands over the layout item but not the widget's destruction, so both are deleted
    // here. The old labels are gone before new ones are added, and adjustSize further down
    // measures just the new rows.
    while (QLayoutItem *item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    int row = 0;
    // Adds one label to the grid: names in column 0 keep the default alignment, figures are set to
    // the right. The label is shown at once because a child added to a visible parent starts
    // hidden, and a layout leaves hidden widgets out of its size.
    const auto put = [&](int r, int c, const std::string &text, bool bold = false) {
        auto *l = new QLabel(plat::toQString(text), supplyGrid_);
        if (bold) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        if (c > 0)
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(l, r, c);
        l->show();
    };
    for (int c = 0; c < 4; ++c)
        put(row, c + 1, t.columnHeadings[static_cast<size_t>(c)], true);
    ++row;
    // Row 0 holds the column headings. A first block with two units and visible sums takes row 1
    // for its heading, 2 and 3 for the units and 4 for the sums, so the next block starts at row
    // 5. Without sums it would start at row 4.
    for (const SupplyBlock &b : t.blocks) {
        put(row++, 0, b.heading, true);
        for (size_t u = 0; u < b.names.size(); ++u) {
            put(row, 0, b.names[u]);
            for (int c = 0; c < 4; ++c)
                put(row, c + 1, b.cells[u][static_cast<size_t>(c)]);
            ++row;
        }
        if (b.sumsVisible) {
            put(row, 0, b.sumLabel, true);
            for (int c = 0; c < 4; ++c)
                put(row, c + 1, b.sums[static_cast<size_t>(c)], true);
            ++row;
        }
    }
    supplyGrid_->adjustSize();
    auto *status = ui_->SupplyStatus;
    status->setCaption(plat::toQString(t.status));
    status->setStyleSheet(t.shortfall ? QStringLiteral("color: #800000; background: white;") : QString());
    for (int i = 1; i <= 3; ++i) {
        auto *graf = at(graf_, i);
        QSignalBlocker quietGraf(graf);
        graf->setValue(settings().Precentation_Mode_PE == i);
        // The bought fuel can be charted only when every unit counts its fuel in one unit of measure.
        if (i == 2)
            graf->setEnabled(t.fuelChartEnabled);
    }
    // Sets the box from the model without raising its signals. The other direction, from the box
    // to the model, goes through eventFilter when the user clicks.
    QSignalBlocker quiet(ui_->CO2show->asWidget());
    ui_->CO2show->setValue(model().co2Shown ? 1 : 0);
}

// Collects the present sizes in twips, lets the model compute the layout and then places the
// controls. Optional parts of the layout that are empty keep their old place. It does nothing
// before there is a completed run, so until then the controls stand as designed.
void ResultsWindow::Form_Resize() {
    if (!state_.model || !state_.source)
        return;
    ResultsLayoutInputs in;
    const QRect inner = rect();
    in.outerWidth = static_cast<float>(plat::pixelsToTwips(frameGeometry().width()));
    in.outerHeight = static_cast<float>(plat::pixelsToTwips(frameGeometry().height()));
    in.innerWidth = static_cast<float>(plat::pixelsToTwips(inner.width()));
    in.innerHeight = static_cast<float>(plat::pixelsToTwips(inner.height()));
    in.ShowButton = ui_->ShowButton->Value();
    in.viewButtonHeight = static_cast<float>(ui_->ViewEnergyStapleSelect->Height());
    in.figurePanelVisible = tableScroll_->isVisible();
    in.WeekdayHolidaySplit = state_.source->WeekdayHolidaySplit;
    in.ProgramYear = state_.source->ProgramYear;
    in.energyTableTop = static_cast<float>(ui_->EnergiInSiff->Top());
    in.energyTableHeight = static_cast<float>(ui_->EnergiInSiff->Height());
    in.climateName = state_.source->climateName;
    const ResultsLayout l = model().Resize(in, settings());

    const auto place = [](plat::Control *c, const TwipRect &r) { c->Move(r.left, r.top, r.width, r.height); };
    for (int i = 0; i < 4; ++i) {
        place(at(viewButtons_, i), l.viewButtons[static_cast<size_t>(i)]);
        at(viewButtons_, i)->asWidget()->setVisible(in.ShowButton);
    }
    // The pane's place is its scroll area's; the pane itself is sized to its table in fitTablePane.
    if (l.figurePanel)
        tablePaneRect_ =
            QRect(plat::twipsToPixels(l.figurePanel->left), plat::twipsToPixels(l.figurePanel->top),
                  plat::twipsToPixels(l.figurePanel->width), plat::twipsToPixels(l.figurePanel->height));
    // Applied after the full rectangle, so a separate width wins over the panel's own.
    // QRect::setWidth keeps the left edge and moves the right one.
    if (l.figurePanelWidth)
        tablePaneRect_.setWidth(plat::twipsToPixels(*l.figurePanelWidth));
    showTablePane(l.figurePanelVisible);
    if (l.supplyWidth)
        ui_->EnergySupplyInSiff->setWidth(*l.supplyWidth);
    if (l.supplyHeight)
        ui_->EnergySupplyInSiff->setHeight(*l.supplyHeight);
    if (l.chartHolder) {
        place(ui_->ChartHolder, *l.chartHolder);
        // The chart fills its holder but for a margin of 10 twips.
        const double w = ui_->ChartHolder->Width(), h = ui_->ChartHolder->Height();
        // The margin counts on both sides, hence 20 twips off each measure: a holder 4000 twips
        // wide gives a chart of 3980. A holder of 20 twips or less gives 0 rather than a negative
        // size.
        chart()->setGeometry(plat::twipsToPixels(10), plat::twipsToPixels(10),
                             w > 20 ? plat::twipsToPixels(w - 20) : 0,
                             h > 20 ? plat::twipsToPixels(h - 20) : 0);
    }
    for (int i = 0; i < 2; ++i)
        place(at(varak_, i + 1), l.durationDiagrams[static_cast<size_t>(i)]);
    place(ui_->TypeOfDuration, l.durationDropDown);
    for (int i = 0; i < 5; ++i) {
        plat::Control *v = at(typeOfDurSelV_, i);
        v->setLeft(l.weekdayKinds[static_cast<size_t>(i)].left);
        v->setWidth(l.weekdayKinds[static_cast<size_t>(i)].width);
        plat::Control *h = at(typeOfDurSelH_, i);
        h->setLeft(l.holidayKinds[static_cast<size_t>(i)].left);
        h->setWidth(l.holidayKinds[static_cast<size_t>(i)].width);
        h->asWidget()->setVisible(l.holidayKindsShown);
    }
    auto *site = ui_->SiteShowLabel;
    if (l.siteLabel) {
        site->setLeft(l.siteLabel->left);
        site->setTop(l.siteLabel->top);
        site->setWidth(l.siteLabel->width);
        site->setCaption(plat::toQString(l.siteCaption));
    }
    // The diagrams are finished images painted for one size, so new box sizes call for new images.
    // Testing box 1 is enough, as apply shows and hides both boxes together.
    if (at(varak_, 1)->asWidget()->isVisible())
        drawDurationDiagrams();
    // Done at the end because the scroll bar's place depends on the pane rectangle and on the view
    // buttons, both of which were set above.
    fitTablePane();
}

// Hiding the pane also hides the outer bar. Showing the pane does not bring the bar back: whether
// it is needed depends on the contents, and fitTablePane decides that.
void ResultsWindow::showTablePane(bool shown) {
    tableScroll_->setVisible(shown);
    ui_->ViewResInSiff->asWidget()->setVisible(shown);
    if (!shown)
        tableBar_->hide();
}

void ResultsWindow::fitTablePane() {
    QWidget *pane = ui_->ViewResInSiff->asWidget();
    const QRect r = tablePaneRect_;
    tableScroll_->setGeometry(r);
    // QRect::bottom is the last row inside, hence the 1 added. With a place 300 pixels high and
    // the lowest child ending at 449, content becomes 450 and the pane scrolls; with a child
    // ending at 250 it stays 300. Hidden children do not count, so hidden rows add no height.
    const int content = std::max(r.height(), pane->childrenRect().bottom() + 1);
    const bool scrolls = content > r.height() && tableScroll_->isVisible();
    const int barWidth = tableBar_->sizeHint().width();
    pane->resize(std::max(r.width() - (scrolls ? barWidth : 0), 0), content);
    // The layout places the pane in window terms; in the scroll area it starts at the scrolled top.
    pane->move(0, -tableScroll_->verticalScrollBar()->value());
    if (!scrolls) {
        tableBar_->hide();
        return;
    }
    // The strip along the right edge, inside the pane's place. For a place from 100 with width
    // 400, right() is 499, so a bar 17 wide covers 483 to 499.
    const QRect column(r.right() - barWidth + 1, r.top(), barWidth, r.height());
    int top = r.top();
    // View buttons that reach into the strip push the start of the bar down. With the place at 40
    // and a button ending at 59 the bar starts at 60. isVisibleTo answers correctly even while the
    // window itself is not yet shown.
    for (const plat::CommandButton *b : viewButtons_) {
        if (b->isVisibleTo(this) && b->geometry().intersects(column))
            top = std::max(top, b->geometry().bottom() + 1);
    }
    tableBar_->setGeometry(column.left(), top, barWidth, std::max(r.bottom() + 1 - top, 0));
    tableBar_->show();
    tableBar_->raise();
}

// The help panel is placed by hand and not by the layout, so after the window has become narrower
// it has to be pulled back in.
void ResultsWindow::resizeEvent(QResizeEvent *event) {
    plat::Form::resizeEvent(event);
    Form_Resize();
    keepHelpPanelInside();
}

// ---- Views ---------------------------------------------------------------------------------------

void ResultsWindow::newDataForBars() {
    ColumnStoreSettings cs{settings().StaplesPropNrOfCol, settings().StaplesPropAutoStore,
                           settings().StaplesPropAutoStoreInCol, settings().Precentation_Mode_G};
    // Stored leads to a fresh display of the changed columns, AskColumn to the column dialog.
    // Other answers leave the screen as switchView has just drawn it.
    const auto action = model().store.Staples_NewData(cs, [this](int column) { storeColumn(column); });
    if (action == ResultColumnStore::Action::Stored)
        SetDataTo_Screen_Click();
    else if (action == ResultColumnStore::Action::AskColumn)
        StapleName_Click(-1);
}

// Switches to the view choose sets; the bar views then take the newest figures into their columns.
void ResultsWindow::switchView(void (*choose)(ResultsWindowSettings &), bool hideKinds, bool bars) {
    if (!state_.source)
        return;
    if (hideKinds)
        ui_->TypeOfDuration->asWidget()->hide();
    // The settings must change before the refresh, which reads them. The bars follow last, because
    // storing into a column looks at the mode chosen here.
    choose(settings());
    SetDataTo_Screen_Click();
    if (bars)
        newDataForBars();
}

void ResultsWindow::ViewEnergyStapleSelect_Click() {
    // The function passed on is the free one that sets the view modes; the button of the same name
    // is reached through ui_.
    switchView(&ViewEnergyStapleSelect, true, true);
}

void ResultsWindow::ViewPowerStapleSelect_Click() {
    switchView(&ViewPowerStapleSelect, true, true);
}

// Opens the curve kinds; the view changes only when one is picked.
void ResultsWindow::ViewDurationSelect_Click() {
    if (!state_.source)
        return;
    // The holiday captions may be missing, and then those buttons keep their old texts. Whether
    // they are seen at all is decided by the layout in Form_Resize.
    const DurationCaptions captions = DurationButtonCaptions(state_.source->WeekdayHolidaySplit, texts());
    for (int i = 0; i < 5; ++i) {
        at(typeOfDurSelV_, i)->setCaption(plat::toQString(captions.weekday[static_cast<size_t>(i)]));
        if (captions.holiday)
            at(typeOfDurSelH_, i)->setCaption(plat::toQString((*captions.holiday)[static_cast<size_t>(i)]));
    }
    QWidget *kinds = ui_->TypeOfDuration->asWidget();
    kinds->show();
    kinds->raise();
}

void ResultsWindow::ViewSystemSelect_Click() {
    switchView(&ViewSystemSelect, true, false);
}

void ResultsWindow::TypeOfDurSel_Click(int kind, bool holiday) {
    if (!state_.source)
        return;
    const DurationChoice choice = TypeOfDurSel(settings(), kind, holiday);
    ui_->TypeOfDuration->asWidget()->hide();
    chooseDuration(choice);
}

// The choice is kept in two places. The copy in the state survives the next run, which replaces
// the source; the copy in the source is what the drawing reads now. The program is told before the
// screen is refreshed.
void ResultsWindow::chooseDuration(const DurationChoice &choice) {
    state_.duration = choice;
    state_.source->DiagramType = choice.DiagramType;
    state_.source->ShownDayType = choice.ShownDayType;
    context_.durationChosen(choice);
    SetDataTo_Screen_Click();
}

// Goes straight to the duration view with a given kind, without the panel of kinds. The day type
// shown before is kept, and the view mode is set first so that the refresh in chooseDuration
// already draws the new view.
void ResultsWindow::showDurationKind(std::int16_t DiagramType) {
    if (!state_.source)
        return;
    ViewDuration(settings());
    chooseDuration({DiagramType, state_.source->ShownDayType, DiagramType == 0});
}

void ResultsWindow::ViewEnergy_Click() {
    switchView(&ViewEnergy, false, false);
}

void ResultsWindow::ViewPower_Click() {
    switchView(&ViewPower, false, false);
}

// Changes what the supply chart counts and redraws that chart alone; the table is the same for the
// three choices and needs no refresh.
void ResultsWindow::Graf_Click(int index) {
    if (!state_.source)
        return;
    settings().Precentation_Mode_PE = index;
    drawChart(ChartToDraw::PrimEnergy, *chart());
}

// ---- Charts --------------------------------------------------------------------------------------

BarChartSettings ResultsWindow::barSettings() {
    // A copy with the present window settings put in, because the view switches write to
    // settings() and not to the chart settings that came with the run.
    BarChartSettings b = state_.source->charts;
    b.window = settings();
    return b;
}

// Draws into the chart it is given: the one on screen, the one in the copy panel or one made for a
// printed page. They share state_.chartData. A vb::RuntimeError becomes a message and the chart is
// still refreshed; a kind that is no bar chart returns without touching it.
void ResultsWindow::drawChart(ChartToDraw which, plat::ChartControl &into) {
    ResultsSource &src = *state_.source;
    const BarChartSettings b = barSettings();
    try {
        switch (which) {
        case ChartToDraw::Energy:
            DrawEnergy(into.model(), state_.chartData, model().columns, b, texts(), src.StaplesPropEAuto,
                       settings().StaplesPropESort);
            break;
        case ChartToDraw::Power:
            DrawPower(into.model(), state_.chartData, model().columns, b, texts(), src.StaplesPropPAuto,
                      settings().StaplesPropPSort);
            break;
        case ChartToDraw::PrimEnergy:
            if (src.heatSupplyChart)
                DrawPrimEnergy(into.model(), state_.chartData, *src.heatSupplyChart, b, src.primLook, texts(),
                               src.StaplesPropPAuto, settings().Precentation_Mode_PE, state_.primDiagramTyp);
            break;
        default:
            return;
        }
    } catch (const vb::RuntimeError &e) {
        showError({texts().Strings(1307) + e.what(), {}});
    }
    into.Refresh();
}

int ResultsWindow::shownView() {
    return state_.source ? settings().Precentation_Mode_G : 0;
}

// The black and white choice is swapped in for this one drawing. It has to be set before the call,
// since barSettings copies it there, and put back afterwards so that the window's own charts keep
// their look. Errors of type vb::RuntimeError do not skip the restoring, as drawChart catches
// them.
void ResultsWindow::drawBarChart(bool energy, bool blackWhite, plat::ChartControl &into) {
    if (!state_.source)
        return;
    Boolean &bw = state_.source->charts.StaplesPropBW;
    const Boolean kept = bw;
    bw = blackWhite;
    drawChart(energy ? ChartToDraw::Energy : ChartToDraw::Power, into);
    bw = kept;
}

void ResultsWindow::Selection_Click(int index) {
    if (!state_.source)
        return;
    if (index == 0)
        drawChart(ChartToDraw::Power, *copyChart());
    else if (index == 1)
        drawChart(ChartToDraw::Energy, *copyChart());
}

// The height is kept and the width follows from it, so repeated clicks do not make the chart grow.
// At a height of 300 the choices give 600 x 300 and 300 x 300.
void ResultsWindow::Wop_Click(int index) {
    plat::ChartControl *c = copyChart();
    if (index == 0)
        c->resize(c->height() * 2, c->height());
    else if (index == 1)
        c->resize(c->height(), c->height());
}

// ---- Duration diagrams ---------------------------------------------------------------------------

void ResultsWindow::showPartArea(const std::array<std::vector<DiagramMark>, 2> &marks) {
    // The marks are handed over for this one painting and not stored; the next ordinary redraw
    // shows the diagrams without them.
    drawDurationDiagrams(&marks);
}

void ResultsWindow::drawDurationDiagrams(const std::array<std::vector<DiagramMark>, 2> *marks) {
    if (!state_.source)
        return;
    const ResultsSource &src = *state_.source;
    // Both boxes use one font, sized for the lower box down to a size still read on screen.
    const int lower = std::min(at(varak_, 1)->asWidget()->height(), at(varak_, 2)->asWidget()->height());
    // One pixel of type per 24 pixels of height, held between 9 and 13: a height of 240 gives 10,
    // 100 would give 4 and becomes 9, and 600 would give 25 and becomes 13.
    const int fontPixels = std::clamp(lower / 24, 9, 13);
    for (int box : {1, 2}) {
        auto *pic = at(varak_, box);
        const QSize size = pic->size();
        if (size.width() < 10 || size.height() < 10)
            continue;
        DurationDiagram d;
        try {
            d = DurationDiagramOf(src.DiagramType, src.duration, src.durationRuns, src.ShownDayType, box,
                                  src.WeekdayHolidaySplit, src.powerAxisTop);
        } catch (const vb::RuntimeError &e) {
            showError({texts().Strings(2715) + "\n" + e.what(), {}});
            // Stops before the second box, so an error that concerns both diagrams is reported
            // once.
            return;
        }
        // Each mark becomes a curve of two points with the same x, which is a vertical line from
        // m.from to m.to. They belong to diagram type 0 and are dropped for the others. Boxes
        // count from 1, the mark lists from 0.
        if (marks && src.DiagramType == 0)
            for (const DiagramMark &m : (*marks)[static_cast<size_t>(box - 1)])
                d.curves.push_back({{{m.x, m.from}, {m.x, m.to}}, m.colour, 0});
        pic->setImage(paintDurationDiagram(
            d, size, fontPixels, [this](std::int16_t n) { return texts().Strings(n); }, src.climateName));
        pic->refresh();
    }
}

// x is given in diagram units, not in pixels, so that a click in either box means the same place
// on both curves. Nothing is read unless ShowGraphInfo is on.
void ResultsWindow::Varak_MouseUp(int index, double x) {
    if (!state_.ShowGraphInfo || !state_.source)
        return;
    const auto &d = state_.source->duration;
    const float f = DurationFraction(static_cast<float>(x));
    const std::array<std::string, 6> t =
        DurationReadingTexts(curveOf(d[0]), curveOf(d[1]), f, state_.source->format);
    const Language *language = state_.source->optionalLanguage;
    showInoomdiagram(context_.durationReading, t, language ? language : &context_.language);
    auto *reading = ui_->DurationReading;
    reading->setCaption(QStringLiteral("%1 / %2 °C\n(%3 / %4 °C)\n%5 / %6")
                            .arg(plat::toQString(t[0]), plat::toQString(t[1]), plat::toQString(t[2]),
                                 plat::toQString(t[3]), plat::toQString(t[4]), plat::toQString(t[5])));
    QWidget *box = at(varak_, index)->asWidget();
    reading->adjustSize();
    reading->move(box->x() + 8, box->y() + 8);
    reading->show();
    reading->raise();
    // The marker of the reading on both diagrams.
    drawDurationDiagrams();
    // The repaint just above removed the marker of an earlier reading, so one line remains. The
    // diagram units are scaled by the image's own width: a click halfway across one box gives the
    // middle of both, even if their widths differ. A box without an image is passed over.
    for (int i : {1, 2}) {
        auto *pic = at(varak_, i);
        QImage image = pic->image();
        if (image.isNull())
            continue;
        QPainter p(&image);
        p.setPen(Qt::black);
        const double px = x / kDurationDiagramUnits * image.width();
        p.drawLine(QPointF(px, 0), QPointF(px, image.height()));
        // The painter has to let go of the image before it is handed to the box.
        p.end();
        pic->setImage(image);
    }
}

void ResultsWindow::changeEvent(QEvent *event) {
    plat::Form::changeEvent(event);
    if (event->type() != QEvent::LanguageChange || !translated_ || !state_.source)
        return;
    // The names inside the run's copy and the table are changed first, because RenameMyForm writes
    // the labels from them. The refresh comes last and brings charts and other texts into the new
    // language.
    if (state_.shown)
        state_.shown->Rename(state_.source->texts);
    if (state_.model)
        RenameResultTable(model().table, state_.source->texts);
    RenameMyForm();
    SetDataTo_Screen_Click();
}

bool ResultsWindow::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        for (int i : {1, 2})
            if (watched == at(varak_, i)->asWidget()) {
                // Turns pixels into diagram units: a release at 100 in a box 400 wide is a quarter
                // of the full scale. The width is taken as at least 1, so an empty box causes no
                // division by zero. Returning true keeps the event from the box itself.
                Varak_MouseUp(i, mouse->position().x() * kDurationDiagramUnits /
                                     std::max(1, at(varak_, i)->asWidget()->width()));
                return true;
            }
        if (watched == ui_->CO2show->asWidget() && state_.source) {
            // The box's own toggle runs first; the view then shows CO2 or bought fuel.
            QTimer::singleShot(0, this, [this] {
                // The model's flag is set from the box before the refresh, which builds the supply
                // table and its chart from that flag.
                model().co2Shown = ui_->CO2show->Value() == 1;
                SetMeAt(settings(), 6, settings().Precentation_Mode_D);
                SetDataTo_Screen_Click();
            });
        }
        // There is no return here, so the list still receives the click after the rename panel has
        // opened.
        if (watched == ui_->SERIE->viewport() && mouse->button() == Qt::RightButton && state_.source)
            showRenamePanel();
    }
    if (event->type() == QEvent::MouseMove && watched == ui_->ChartHolder->asWidget())
        ui_->TypeOfDuration->asWidget()->hide();
    return plat::Form::eventFilter(watched, event);
}

// ---- Stored columns ------------------------------------------------------------------------------

void ResultsWindow::chartPointSelected(int point) {
    // With a single column there is nothing to change places with, so the panel is not offered.
    const int N = settings().StaplesPropNrOfCol;
    if (N <= 1)
        return;
    model().SelectedChartPoint = static_cast<std::int16_t>(point);
    // Button i stands for column i + 1. With five columns and bar 3 picked, buttons 0 to 4 appear
    // and button 2 is disabled below, as a column cannot move to its own place. Enabling each
    // shown button first undoes what an earlier pick disabled.
    for (int i = 0; i < 12; ++i) {
        auto *b = at(flytta_, i);
        if (i < N) {
            b->setCaption(plat::toQString(model().columns.GetStaplename(i + 1)));
            b->setEnabled(true);
            b->show();
        } else {
            b->setCaption(QStringLiteral("disable"));
            b->hide();
        }
    }
    if (point >= 1 && point <= 12)
        at(flytta_, point - 1)->asWidget()->setEnabled(false);
    ui_->Flyttaruta->asWidget()->show();
    ui_->Flyttaruta->asWidget()->raise();
    moveTimer_.start();
}

void ResultsWindow::Flytta_Click(int index) {
    moveTimer_.stop();
    ui_->Flyttaruta->asWidget()->hide();
    // The column to be moved is the SelectedChartPoint that chartPointSelected left in the model;
    // index tells just where it goes.
    model().Flytta(index);
    SetDataTo_Screen_Click();
}

// index -1 opens the column dialog; a button picks its column.
void ResultsWindow::StapleName_Click(int index) {
    QWidget *dialog = ui_->witchsaple->asWidget();
    if (index < 0) {
        const int N = settings().StaplesPropNrOfCol;
        for (int i = 0; i < 18; ++i) {
            auto *b = at(stapleName_, i);
            b->setVisible(i < N);
            if (i < N)
                b->setCaption(plat::toQString(model().columns.GetStaplename(i + 1)));
        }
        // While the question is open the views and the column list are locked, so the user cannot
        // switch away before the run has its column. The second half of this function, reached
        // when a column is picked, unlocks them again.
        for (plat::CommandButton *b : viewButtons_)
            b->setEnabled(false);
        ui_->SERIE->asWidget()->setEnabled(false);
        dialog->show();
        dialog->raise();
        return;
    }
    ColumnStoreSettings cs{settings().StaplesPropNrOfCol, settings().StaplesPropAutoStore,
                           settings().StaplesPropAutoStoreInCol, settings().Precentation_Mode_G};
    // Button 0 is column 1. The store may change the automatic storing through cs, so the two
    // values are copied back into the settings before the refresh reads them.
    model().store.picked(index + 1, cs, [this](int column) { storeColumn(column); });
    settings().StaplesPropAutoStoreInCol = cs.StaplesPropAutoStoreInCol;
    settings().StaplesPropAutoStore = cs.StaplesPropAutoStore;
    for (plat::CommandButton *b : viewButtons_)
        b->setEnabled(true);
    ui_->SERIE->asWidget()->setEnabled(true);
    dialog->hide();
    SetDataTo_Screen_Click();
}

void ResultsWindow::showRenamePanel() {
    auto *panel = ui_->EditNameBase;
    // Move counts in twips, so 460 is already in its unit while the window's size in pixels is
    // converted. The panel covers the window from that height down.
    panel->Move(0, 460, plat::pixelsToTwips(width()), plat::pixelsToTwips(height()));
    auto *list = ui_->EditName_List;
    list->clear();
    for (int k = 1; k <= settings().StaplesPropNrOfCol; ++k)
        list->addItem(plat::toQString(model().columns.GetStaplename(k)));
    // Row k - 1 holds column k, as in SERIE, so the row can be taken over directly. Setting it
    // also fills the text box through the connection made in connectLists.
    list->setCurrentRow(ui_->SERIE->currentRow());
    panel->asWidget()->show();
    panel->asWidget()->raise();
}

// Names typed in the panel live in its list until this point, so cancelling just has to hide the
// panel. Entry i of the list becomes the name of column i + 1.
void ResultsWindow::EditName_Ok_Click() {
    auto *list = ui_->EditName_List;
    std::vector<std::string> names;
    for (int i = 0; i < list->count(); ++i)
        names.push_back(list->item(i)->text().toStdString());
    model().RenameColumns(names);
    auto *serie = ui_->SERIE;
    {
        QSignalBlocker quiet(serie);
        // Read before clear, which resets the current row. The blocker keeps the refill from
        // acting as if the user had picked another column.
        const int selected = serie->currentRow();
        serie->clear();
        for (const std::string &name : model().serieNames)
            serie->addItem(plat::toQString(name));
        serie->setCurrentRow(selected);
    }
    ui_->EditNameBase->asWidget()->hide();
}

// ---- Help ----------------------------------------------------------------------------------------

void ResultsWindow::HelpE_Click(int index) {
    if (!state_.source)
        return;
    struct RowHelp {
        int row;
        std::int16_t text;
        bool more;
    };
    // Table row, text number, and whether text 3230 is added on a line of its own. Row 0, for
    // example, shows 2907 followed by 3230, while row 2 shows 2912 alone. A row that is not
    // listed, such as 38 or 40, falls back to text 302.
    static constexpr RowHelp help[] = {
        {0, 2907, true},   {1, 2901, true},   {2, 2912, false},  {3, 2895, true},  {4, 2903, true},
        {5, 2908, false},  {6, 2899, false},  {7, 2897, false},  {8, 2898, false}, {9, 2900, false},
        {10, 2911, false}, {11, 2896, false}, {12, 2909, false}, {13, 2902, true}, {14, 2910, false},
        {15, 2904, false}, {36, 7597, false}, {37, 7598, false}};
    QWidget *panel = HelpMenu_;
    // Leaves half a panel height free below: in a window 600 high a panel of 100 is placed at 450
    // and ends at 550.
    panel->move(panel->x(), height() - panel->height() * 3 / 2);
    keepHelpPanelInside();
    std::string text = texts().Strings(302);
    for (const RowHelp &h : help)
        if (h.row == index)
            text = texts().Strings(h.text) + (h.more ? "\n" + texts().Strings(3230) : std::string{});
    at(helpText_, 1)->setCaption(plat::toQString(texts().Strings(7046)));
    at(helpText_, 0)->setCaption(plat::toQString(text));
    panel->raise();
    panel->show();
}

void ResultsWindow::Help_N_Click(int index) {
    if (!state_.source)
        return;
    std::string text;
    if (index == 0 || index == 2)
        text = texts().Strings(2906) + "\n" + texts().Strings(3230);
    else if (index == 1 || index == 3)
        text = texts().Strings(2905) + "\n" + texts().Strings(3230);
    else
        text = texts().Strings(302);
    at(helpText_, 1)->setCaption(plat::toQString(texts().Strings(7046)));
    at(helpText_, 0)->setCaption(plat::toQString(text));
    keepHelpPanelInside();
    QWidget *panel = HelpMenu_;
    panel->raise();
    panel->show();
}

void ResultsWindow::keepHelpPanelInside() {
    QWidget *panel = HelpMenu_;
    // Moves the panel sideways only. In a window 500 wide a panel of 200 standing at 400 moves to
    // 300. If the panel is wider than the window, the outer limit of 0 wins and its left edge
    // stays in view.
    const int left = std::max(0, std::min(panel->x(), width() - panel->width()));
    if (left != panel->x())
        panel->move(left, panel->y());
}

// ---- Exports -------------------------------------------------------------------------------------

std::string ResultsWindow::OUT_Text() {
    // Empty text when there is no completed run. The headings are read back from the labels, so
    // the export carries what the user sees. Errors of type vb::RuntimeError pass through to the
    // caller.
    if (!state_.source || !state_.shown)
        return {};
    const TableHeadings headings{at(text1_, 0)->Caption().toStdString(),
                                 at(text2_, 0)->Caption().toStdString()};
    const SignificantIn cells(state_.source->numberFormat());
    return qel::OUT_Text(*state_.shown, model().table, headings, settings(), cells, texts());
}

void ResultsWindow::CopyResToFile_Click() {
    if (!state_.source)
        return;
    FileDialogRequest request;
    request.save = true;
    const std::string file = besideBox([&] { return context_.desktop.askFile(this, request); });
    if (file.empty())
        return;
    // The whole text is made before the file is touched, so an error in making it leaves an
    // existing file as it was.
    std::string text;
    try {
        text = OUT_Text();
    } catch (const vb::RuntimeError &e) {
        showError({texts().Strings(1307) + e.what(), {}});
        return;
    }
    const plat::WriteResult written = plat::replaceFileAtomically(file, ResultTextFileBytes(text));
    if (!written)
        showError({texts().Strings(1307) + written.error, {}});
}

void ResultsWindow::CopyToExcel_Click() {
    if (!state_.source)
        return;
    const std::string file = besideBox([&] { return context_.desktop.askFile(this, workbookSaveRequest()); });
    if (file.empty())
        return;
    // Red while the sheet is made: the window is busy.
    setStyleSheet(QStringLiteral("QWidget#res { background: rgb(255, 0, 0); }"));
    // Errors are turned into a result instead of leaving the function, so the red background is
    // taken away on success and failure alike before a message or the finished document appears.
    plat::XlsxResult result;
    try {
        const SheetCells sheet = StoredColumnsSheet(model().columns, model().table, settings(),
                                                    state_.source->refresh.Ps_AktuelProjectFile,
                                                    state_.source->refresh.Pv_ChangeTime, texts());
        result = plat::writeXlsx(file, sheet);
    } catch (const vb::RuntimeError &e) {
        result = {false, e.what()};
    }
    setStyleSheet(QString());
    if (!result) {
        showError({texts().Strings(1307) + result.error, {}});
        return;
    }
    context_.openDocument(file);
}

void ResultsWindow::showCopyPanel() {
    QWidget *panel = ui_->CopyPanel->asWidget();
    panel->move((width() - panel->width()) / 2, (height() - panel->height()) / 2);
    panel->show();
    panel->raise();
}

void ResultsWindow::CopyFigures_Click() {
    if (!state_.source)
        return;
    try {
        // The figure tables are filled anew from the stored columns before every copy.
        const BarChartSettings b = barSettings();
        DrawEnergyFig(model().figures, state_.chartData, model().columns, b, texts());
        DrawPowerFig(model().figures, model().columns, b, texts());
        // The clipboard is written last, so an error on the way leaves its earlier contents in
        // place.
        const std::string text =
            SetToString(model().figures, model().columns, settings(), texts(), state_.source->format);
        QGuiApplication::clipboard()->setText(plat::toQString(text));
    } catch (const vb::RuntimeError &e) {
        showError({texts().Strings(1307) + e.what(), {}});
    }
}

void ResultsWindow::CopyPanelOk_Click() {
    plat::ChartControl *c = copyChart();
    // A copied chart gets a filled, framed background and bars without edges; it keeps them.
    ChartModel &m = c->model();
    m.backdropFilled = true;
    m.backdropFramed = true;
    for (int s = 1; s <= m.columnCount(); ++s)
        m.series(s).edgeStyle = PenStyle::Null;
    // The look set above has to reach the control before EditCopy takes its picture. What is drawn
    // in this chart was decided earlier by Selection_Click.
    c->Refresh();
    c->EditCopy();
    ui_->CopyPanel->asWidget()->hide();
}

void ResultsWindow::printmu2_Click() {
    if (!state_.source)
        return;
    const bool energy = at(selection_, 1)->Value();
    // The chart drawn for the page, 9600 x 7600 twips.
    plat::ChartControl page;
    // A chart of its own is drawn at the page's size, so the print does not depend on how large
    // the window or the copy panel happens to be.
    page.resize(plat::twipsToPixels(9600), plat::twipsToPixels(7600));
    drawChart(energy ? ChartToDraw::Energy : ChartToDraw::Power, page);
    const CanvasPicture picture = page.canvasPicture(page.width(), page.height());
    // Named in the language of the moment.
    constexpr int kFileText = 9476;
    plat::PrinterCanvas printer(state_.print.pdfPath(texts().Strings(kFileText)));
    PrintDevices devices;
    devices.printer = &printer;
    devices.prompt = &context_.services.prompt();
    // The chart goes to the printer (or its PDF): this window has no preview page of its own.
    ProgramSettings &s = context_.settings;
    // The preview setting belongs to the whole program and the print job is built from it. It is
    // therefore switched off before the job is made and put back once the document has ended.
    const Boolean preview = s.prints().preview;
    s.prints().preview = false;
    PrintJob job(s, devices);
    // In the program's page frame under the chart's name, numbered as the one page it is.
    NumberedPages numbering(job, 1);
    BeginPrintPage(job);
    PrintPageFrame(job, context_.frameInputs(), texts().Strings(energy ? 7083 : 7084), 1, std::string());
    // At 2 cm from the left and 9 cm from the top, 9600 x 7600 twips.
    constexpr double kCmPerTwip = 2.54 / 1440;
    // Position and size are in centimetres: 9600 twips come to about 16.93 cm and 7600 twips to
    // about 13.41 cm.
    printer.paintPicture(picture, 2, 9, 9600 * kCmPerTwip, 7600 * kCmPerTwip);
    // The printer is finished only if the document ended well; otherwise the right side is not
    // carried out and the error text is shown.
    const bool ok = EndPrintDocument(job) && printer.finish();
    s.prints().preview = preview;
    if (!ok)
        showError({texts().Strings(1307) + printer.errorString().toStdString(), {}});
    else
        state_.print.tellPrinted(printer.writtenFiles());
}

// ---- The program's window ------------------------------------------------------------------------

ResultsWindow &showResultsWindow(plat::FormSlot<ResultsWindow> &slot, const ResultsWindowContext &context,
                                 std::function<void()> onResultOptions) {
    ResultsWindow &w = slot.load(context);
    // The callback given first stays: a later call for the same window does not replace it.
    if (!w.onResultOptions)
        w.onResultOptions = std::move(onResultOptions);
    // A window that is still top level is offered to the host, if there is one, before it is
    // shown. Once it sits inside another widget, isWindow is false and it is not handed over
    // again.
    if (w.isWindow() && slot.state.optionalHost)
        slot.state.optionalHost(w);
    w.show();
    return w;
}

// Fixes the automatic storing at one column: the values are set to 1 and their controls locked and
// hidden, so they cannot drift from that.
void setOneStaple(ProgramSettings &s) {
    s.AutoSetData_Value = 1;
    s.AutoSetData_Enabled = False;
    s.AutotNrC_Text = "1";
    s.AutotNrC_Enabled = False;
    s.AutoStapletextLab_Visible = False;
    s.AutoStapletext_Visible = False;
    s.Locks_Visible = False;
}

// Unlocks and shows the same controls again but leaves the values alone, so after setOneStaple
// they still stand at 1 until something changes them.
void setseveralStaple(ProgramSettings &s) {
    s.AutoSetData_Enabled = True;
    s.AutotNrC_Enabled = True;
    s.AutoStapletextLab_Visible = True;
    s.AutoStapletext_Visible = True;
    s.Locks_Visible = True;
}

} // namespace qel
