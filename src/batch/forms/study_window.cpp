/*
 * Runs a parametric study, of the building or of the heating units according to kind_, and shows
 * it as a table, a chart and an Excel sheet. RitaRutor turns the typed range into values_ and
 * empties rows_; the two run in parallel by index. Draw_Click gives a copy of the values to a job
 * on a worker thread, which reports through progress_. poll, called by the timer and once by the
 * worker through the event queue, shows the progress and calls finished when the rows are ready.
 * finished fills the table, makes the closing run and emits studyEnded, on which waitForStudy
 * depends.
 */
#include "batch/forms/study_window.h"

#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/number_input.h"
#include "common/sheet_cells.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/xlsx_writer.h"
#include "platform/vb.h"
#include "settings/language.h"
#include "settings/user_messages.h"
#include "ui_study_window.h"

#include <QEventLoop>
#include <QHeaderView>
#include <QTableWidget>

#include <cstdio>

namespace qel {

namespace {

// A text in both languages, from which say picks one by the program's language.
struct Bilingual {
    const char *sv;
    const char *en;
};

// The position matters: Draw_Click sends the list index as the parameter number, so moving an
// entry would vary another parameter than the one named.
constexpr Bilingual kBuildingParameters[5] = {{"UVärde", "U-value factor"},
                                              {"Vinkel", "Angle"},
                                              {"Solfaktorkorrektion", "Solar factor"},
                                              {"Internvärmekorrektion", "Internal heat factor"},
                                              {"Flödeskorrektion", "Flow factor"}};
// The building study's quantities: the case's energies, kWh per year.
constexpr Bilingual kBuildingColumns[4] = {
    {"Summa", "Total"}, {"El", "Electricity"}, {"Värme", "Heat"}, {"Kyla", "Cooling"}};
// The heat-supply study's quantities: the energy the unit delivers to each use, kWh per year.
constexpr Bilingual kSupplyColumns[4] = {{"Levererad energi, alla", "Delivered energy, all uses"},
                                         {"Radiatorer", "Radiators"},
                                         {"Ventilation", "Ventilation"},
                                         {"Varmvatten", "Hot water"}};
// fillTable knows the added diagram by its index 2 and draws stacked areas for it; the other two
// are drawn as lines.
constexpr Bilingual kDiagrams[3] = {{"Producerad energi", "Produced energy"},
                                    {"All producerad energi", "All produced energy"},
                                    {"All producerad energi adderad", "All produced energy, added"}};
constexpr Bilingual kYearUnit{"[kWh/år]", "[kWh/year]"};
// The curves' colours (Windows RGB values, red in the lowest byte): dark blue, orange, red, turquoise, so
// that the legend tells the four quantities apart.
constexpr std::int32_t kCurveColours[4] = {0x902000, 0x0090F0, 0x0000C8, 0xC8A000};

std::string numberText(float x, std::string_view decimalSign) {
    return vb::CStr(x, decimalSign);
}

// "The study ends at " x, then why the range's maximum is not reached, and the maximum.
constexpr int kRangeEndsAtText = 8135;
// The three reasons match the StudyRangeEnd values RoundedPast, AtLimit and StepLost, paired in
// studyRangeNote.
constexpr int kRangeRoundedPastText = 8136;
constexpr int kRangeAtLimitText = 8137;
constexpr int kRangeStepLostText = 8138;

} // namespace

// The count is the length of the very list that RitaRutor stores and Draw_Click runs, so the
// number announced and the number of runs cannot differ.
std::string studyCountText(float minimum, float maximum, float step, int &count, bool swedish) {
    // Written as a negation so that a NaN is caught along with zero and negative steps.
    if (!(step > 0)) {
        count = 0;
        return swedish ? "Analysen behöver ingen simulering" : "The study needs no simulation";
    }
    count = static_cast<int>(studySteps(minimum, maximum, step).size());
    return swedish ? "Analysen behöver " + std::to_string(count) + "st simuleringar"
                   : "The study needs " + std::to_string(count) + " simulations";
}

// Explains why the study stops short of the maximum; empty when the step is not positive or the
// range is covered whole. The note is put together as the opening text, the last value reached,
// the reason and the maximum.
std::string studyRangeNote(float minimum, float maximum, float step, const Language &language,
                           std::string_view decimalSign) {
    if (!(step > 0))
        return {};
    const StudyRangeCut cut = studyRangeCut(minimum, maximum, step);
    int rest = 0;
    switch (cut.end) {
    case StudyRangeEnd::Whole:
        return {};
    case StudyRangeEnd::RoundedPast:
        rest = kRangeRoundedPastText;
        break;
    case StudyRangeEnd::StepLost:
        rest = kRangeStepLostText;
        break;
    case StudyRangeEnd::AtLimit:
        rest = kRangeAtLimitText;
        break;
    }
    return language.Strings(kRangeEndsAtText) + numberText(cut.last, decimalSign) + language.Strings(rest) +
           numberText(maximum, decimalSign);
}

// Form_Load comes last because it fills controls that setupUi creates and ends by drawing the
// empty table.
StudyWindow::StudyWindow(Kind kind, State &, StudyWindowContext context, QWidget *parent)
    : plat::Form(kind == Kind::Building ? "ParametricstudiesGenerell" : "ParametricstudiesDuduZuzo", parent),
      kind_(kind), ctx_(std::move(context)), ui_(std::make_unique<Ui::ParametricStudy>()) {
    ui_->setupUi(this);
    adoptControls();
    {
        // The study's range and the parameter's value: any number a Single holds.
        NumericBoxes &boxes = numericBoxes(*this, ctx_.services);
        for (QLineEdit *box : {ui_->ParamMin, ui_->ParamMax, ui_->ParamStep, ui_->ParamValue})
            boxes.number(box, boxRange(box->objectName().toUtf8().constData(), -3.4e38, 3.4e38),
                         box->objectName().toStdString());
    }
    // EXCEL_Click proposes this name for the file, such as "ParametricstudiesGenerell.xlsx".
    setObjectName(kind == Kind::Building ? "ParametricstudiesGenerell" : "ParametricstudiesDuduZuzo");
    // While the window is open the program's other windows take no input, so the user cannot
    // change the project there during a run.
    setWindowModality(Qt::ApplicationModal);
    auto &u = *ui_;
    // Every keystroke in the three range boxes brings min_, max_ and step_ up to date, so
    // Draw_Click can test step_ straight away.
    connect(u.ParamMin, &QLineEdit::textChanged, this, [this] { RitaRutor(); });
    connect(u.ParamMax, &QLineEdit::textChanged, this, [this] { RitaRutor(); });
    connect(u.ParamStep, &QLineEdit::textChanged, this, [this] { RitaRutor(); });
    connect(u.Draw, &QPushButton::clicked, this, [this] { Draw_Click(); });
    connect(u.Stop, &QPushButton::clicked, this, [this] { Stop_Click(); });
    connect(u.EXCEL, &QPushButton::clicked, this, [this] { EXCEL_Click(); });
    connect(u.Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    // activated reports a choice made by the user and not an index set by code, which is why
    // Form_Load calls the handlers itself.
    connect(u.SystemNr, QOverload<int>::of(&QComboBox::activated), this, [this] { SystemNr_Click(); });
    connect(u.Variablelista, QOverload<int>::of(&QComboBox::activated), this,
            [this] { Variablelista_Click(); });
    connect(u.Diagrphsel, QOverload<int>::of(&QComboBox::activated), this, [this] { RitaRutor(); });
    // Only the interval is set here; the timer runs from Draw_Click until finished.
    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
    Form_Load();
}

// The worker uses this object and its progress_, so it must have ended before the members go. The
// stop comes first to keep the wait short, and valid is tested because waiting on an empty future
// is undefined.
StudyWindow::~StudyWindow() {
    progress_.cancel().cancel();
    if (worker_.valid())
        worker_.wait();
}

std::string StudyWindow::say(const char *sv, const char *en) const {
    const bool swedish = speaksSwedish(ctx_.language.DefinedLanguage);
    return swedish ? sv : en;
}

void StudyWindow::tell(const std::string &s) {
    besideBox([&] { ctx_.tell(s); });
}

// Sets the texts in the program's language and fills the lists for the kind of study. The unit is
// chosen before the parameter list is filled, since that list depends on the unit.
void StudyWindow::Form_Load() {
    auto &u = *ui_;
    const auto q = [](const std::string &s) { return QString::fromStdString(s); };
    u.NoDo->hide();
    u.Label14->setCaption(q(say("Val av parameter som ska variera", "Parameter to vary")));
    u.Label15->setCaption(q(say("MinVärde", "Minimum")));
    u.Label16->setCaption(q(say("MaxVärde", "Maximum")));
    u.Label17->setCaption(q(say("Steg", "Step")));
    u.AnalysLabel_0->setCaption(
        q(say("Val av system där parameter ska variera", "System whose parameter varies")));
    u.AnalysLabel_1->setCaption(q(say("Välj system", "Choose system")));
    u.Diagrphsell->setCaption(q(say("Diagramtyp", "Diagram")));
    u.Draw->setCaption(q(say("Rita", "Draw")));
    u.Stop->setCaption(q(say("Stopp", "Stop")));
    u.EXCEL->setCaption(q(say("Exportera till Excel", "Export to Excel")));
    u.Cancel->setCaption(q(say("Avbryt", "Cancel")));
    u.ChartTable->verticalHeader()->hide();
    u.ChartTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    u.Progress->setValue(0);
    u.Stop->setEnabled(false);
    const int units = static_cast<int>(ctx_.unitNames.size());
    if (kind_ == Kind::Building) {
        setCaption(q(say("Parameterstudier för byggnaden", "Parametric study of the building")));
        u.Analys->Clear();
        // The wording depends on the number of units: "in one system" with several, "of the
        // system" with one or none.
        u.Analys->AddItem(q(units > 1 ? say("Korrektion av Systemparametrar i ett system",
                                            "Correction of the parameters of one system")
                                      : say("Korrektion av Systemparametrar i systemet",
                                            "Correction of the parameters of the system")));
        u.Analys->AddItem(q(say("Korrektion av U-värde", "Correction of U-value")));
        u.Analys->setListIndex(0);
        u.Variablelista->Clear();
        for (const Bilingual &p : kBuildingParameters)
            u.Variablelista->AddItem(q(say(p.sv, p.en)));
        u.Variablelista->setListIndex(0);
        // The system choice does not change the building study.
        u.AnalysLabel_1->hide();
        u.SystemNr->hide();
        u.Selectedsys->hide();
        u.ParamValue->hide();
        u.Actval_1->hide();
        // The building's parameters are factors without a unit, and 1 is the present state.
        // EXCEL_Click takes the unit from this caption.
        u.Sortdescr->setCaption("[-]");
        u.Actval_0->setCaption(q(say("Aktuellt värde = 1", "Present value = 1")));
    } else {
        setCaption(
            q(say("Parameterstudier för uppvärmningsenheter", "Parametric study of the heating units")));
        u.Analys->Clear();
        u.Analys->AddItem(q(say("Ändring av parametervärden", "Change of parameter values")));
        u.Analys->setListIndex(0);
        u.Actval_0->setCaption(q(say("Aktuellt värde", "Present value")));
        // With one unit or none there is nothing to choose: the list is hidden and unit 1 is
        // taken, its name left blank if there is none.
        if (units <= 1) {
            u.SystemNr->hide();
            u.AnalysLabel_1->hide();
            SelectedUnit_ = 1;
            u.Selectedsys->setCaption(units == 1 ? q(ctx_.unitNames[0]) : QString());
        } else {
            u.SystemNr->Clear();
            for (const std::string &n : ctx_.unitNames)
                u.SystemNr->AddItem(q(n));
            u.SystemNr->setListIndex(0);
            // Sets SelectedUnit_ to 1 and shows the unit's name; parametersOf below needs the
            // number.
            SystemNr_Click();
        }
        u.Variablelista->Clear();
        for (const StudyUnitParameter &p : ctx_.parametersOf(SelectedUnit_))
            u.Variablelista->AddItem(q(p.name));
        // A unit without parameters leaves the list empty and no present value is shown.
        if (u.Variablelista->ListCount() > 0) {
            u.Variablelista->setListIndex(0);
            Variablelista_Click();
        }
    }
    u.Diagrphsel->Clear();
    for (const Bilingual &d : kDiagrams)
        u.Diagrphsel->AddItem(q(say(d.sv, d.en)));
    u.Diagrphsel->setListIndex(0);
    TranslateFormTexts(*this, ctx_.language);
    // Comes after the lists are filled, because the headings use the current parameter and the
    // chart type comes from the diagram list.
    RitaRutor();
}

// Units are numbered from 1 and the list from 0. A unit number of 0 would become a huge index
// after the cast and fail the bounds check.
void StudyWindow::SystemNr_Click() {
    SelectedUnit_ = ui_->SystemNr->ListIndex() + 1;
    const auto i = static_cast<std::size_t>(SelectedUnit_ - 1);
    if (i < ctx_.unitNames.size())
        ui_->Selectedsys->setCaption(QString::fromStdString(ctx_.unitNames[i]));
}

// Like the units, parameters count from 1: the third entry gives SelectedParameter_ 3 and is read
// from ps[2]. For a heating unit the chosen parameter's present value and unit are shown.
void StudyWindow::Variablelista_Click() {
    auto &u = *ui_;
    SelectedParameter_ = u.Variablelista->ListIndex() + 1;
    if (kind_ == Kind::Building) {
        if (SelectedParameter_ == 1) {
            u.Sortdescr->setCaption("[-]");
            u.Actval_0->setCaption(QString::fromStdString(say("Aktuellt värde = 1", "Present value = 1")));
        }
        return;
    }
    const std::vector<StudyUnitParameter> ps = ctx_.parametersOf(SelectedUnit_);
    const auto i = static_cast<std::size_t>(SelectedParameter_ - 1);
    // Covers a list choice that has no parameter behind it, in which case the earlier texts stay.
    if (i >= ps.size())
        return;
    u.Actval_0->setCaption(
        QString::fromStdString(say("Aktuellt värde för ", "Present value of ") + ps[i].name + " = "));
    u.ParamValue->setText(
        QString::fromStdString(numberText(ps[i].value, ctx_.services.numberFormat().decimalSign)));
    u.Actval_1->setCaption(QString::fromStdString(ps[i].unit));
}

// Always five texts: the parameter first, then the four quantities with their unit. fillTable
// makes the table's columns from them and labels chart series c with h[c].
std::vector<std::string> StudyWindow::headings() const {
    std::vector<std::string> h;
    h.push_back(ui_->Variablelista->currentText().toStdString());
    const Bilingual *cols = kind_ == Kind::Building ? kBuildingColumns : kSupplyColumns;
    for (int k = 0; k < 4; ++k)
        h.push_back(say(cols[k].sv, cols[k].en) + " " + say(kYearUnit.sv, kYearUnit.en));
    return h;
}

// Follows the boxes: counts the steps, writes the note on the range and, if a study is possible,
// replaces the table with an empty one for the new values.
void StudyWindow::RitaRutor() {
    auto &u = *ui_;
    const float mn = static_cast<float>(NumValue(u.ParamMin->text().toStdString(), ctx_.services));
    const float mx = static_cast<float>(NumValue(u.ParamMax->text().toStdString(), ctx_.services));
    const float st = static_cast<float>(NumValue(u.ParamStep->text().toStdString(), ctx_.services));
    min_ = mn;
    max_ = mx;
    step_ = st;
    int count = 0;
    const bool swedish = speaksSwedish(ctx_.language.DefinedLanguage);
    const std::string countText = studyCountText(mn, mx, st, count, swedish);
    TableSize_ = count;
    u.ProgressText->setCaption(QString::fromStdString(countText));
    u.RangeNote->setCaption(QString::fromStdString(
        studyRangeNote(mn, mx, st, ctx_.language, ctx_.services.numberFormat().decimalSign)));
    // In the building study this label holds the unit that EXCEL_Click exports, so the count is
    // written here only for heat supply.
    if (kind_ == Kind::HeatSupply)
        u.Sortdescr->setCaption(QString::fromStdString(countText));
    // During a run values_ must stay as it is, because finished matches the worker's rows to it by
    // index. Without a positive step the last table is left standing.
    if (!(st > 0) || running())
        return;
    values_ = studySteps(mn, mx, st);
    // One uncalculated row per value: rows from an earlier range would stand beside the wrong
    // values.
    rows_.assign(values_.size(), StudyRow{});
    fillTable();
}

// Rebuilds the table and the chart from values_ and rows_. It serves both the empty study and the
// finished one, so a row without results must be accepted.
void StudyWindow::fillTable() {
    auto &u = *ui_;
    const std::vector<std::string> h = headings();
    // An empty study still gets one row, marked " - ".
    const int n = std::max<int>(1, static_cast<int>(values_.size()));
    // The chart draws at most kChartPoints steps, evenly taken and the last one always: a curve of more
    // points than the chart has pixels looks the same and takes seconds to draw.
    constexpr int kChartPoints = 500;
    // Rounded up, so that the limit holds: 1200 steps give (1200 + 499) / 500 = 3, so every third
    // step is charted.
    const int every = (n + kChartPoints - 1) / kChartPoints;
    // Must equal the number of rows the loop below charts. For 1200 steps taken by threes, 1199 /
    // 3 + 1 = 400 regular points, and one more for the last step, since 1199 is not divisible by
    // 3.
    const int points = (n - 1) / every + 1 + ((n - 1) % every != 0 ? 1 : 0);
    // Keeps the table from repainting while its cells are filled; turned on again at the end.
    u.ChartTable->setUpdatesEnabled(false);
    // clear removes the header texts as well, so they are set again below.
    u.ChartTable->clear();
    u.ChartTable->setColumnCount(static_cast<int>(h.size()));
    u.ChartTable->setRowCount(n);
    QStringList labels;
    for (const std::string &s : h)
        labels << QString::fromStdString(s);
    u.ChartTable->setHorizontalHeaderLabels(labels);
    plat::ChartControl &chart = *u.ParamChart;
    ChartModel &m = chart.model();
    // Starting from a fresh model leaves no labels or points of a longer study behind.
    m = ChartModel{};
    m.chartType = u.Diagrphsel->ListIndex() == 2 ? ChartType::Area2D : ChartType::Line2D;
    m.stacking = u.Diagrphsel->ListIndex() == 2;
    m.showLegend = true;
    m.setRowCount(points);
    m.setColumnCount(4);
    for (int c = 1; c <= 4; ++c) {
        m.setColumnLabel(c, h[static_cast<std::size_t>(c)]);
        m.series(c).fillColor = Colorit(kCurveColours[c - 1]);
    }
    int point = 0;
    const std::string sign = ctx_.services.numberFormat().decimalSign;
    for (int i = 0; i < n; ++i) {
        // The same rule that points was counted by; change both together.
        const bool charted = i % every == 0 || i == n - 1;
        const std::string x = i < static_cast<int>(values_.size())
                                  ? " " + numberText(values_[static_cast<std::size_t>(i)], sign) + " "
                                  : " - ";
        u.ChartTable->setItem(i, 0, new QTableWidgetItem(QString::fromStdString(x)));
        if (charted)
            m.setRowLabel(++point, x);
        const StudyRow *row =
            i < static_cast<int>(rows_.size()) ? &rows_[static_cast<std::size_t>(i)] : nullptr;
        // A calculated value is shown without decimals, a failed step as "!", and a step not yet
        // run leaves the cell blank. In the last two cases the chart gets 0.
        for (int c = 1; c <= 4; ++c) {
            double v = 0;
            QString cellText;
            if (row && row->calculated && row->values.size() >= static_cast<std::size_t>(c)) {
                v = row->values[static_cast<std::size_t>(c - 1)];
                cellText = QString::number(v, 'f', 0);
            } else if (row && !row->error.empty()) {
                cellText = "!";
            }
            if (!cellText.isEmpty())
                u.ChartTable->setItem(i, c, new QTableWidgetItem(cellText));
            if (charted)
                m.setData(point, c, v);
        }
    }
    // The widths from the first rows: measuring every row of a long study takes as long as filling it.
    u.ChartTable->horizontalHeader()->setResizeContentsPrecision(50);
    u.ChartTable->resizeColumnsToContents();
    u.ChartTable->setUpdatesEnabled(true);
    chart.Refresh();
}

// Starts a study on the worker thread and returns at once; finished does the rest. Nothing happens
// without a positive step or while a study is running.
void StudyWindow::Draw_Click() {
    if (!(step_ > 0) || running())
        return;
    RitaRutor();
    auto &u = *ui_;
    // The two kinds count differently: the third entry is sent as 2 for the building and as 3 for
    // a heating unit.
    studyParameter_ = kind_ == Kind::Building ? u.Variablelista->ListIndex() : SelectedParameter_;
    if (values_.empty()) {
        // No step in the range: only the closing run.
        ctx_.closingRun();
        return;
    }
    StudyRequest request;
    request.parameter = studyParameter_;
    request.unit = SelectedUnit_;
    request.values = values_;
    u.Progress->setRange(0, static_cast<int>(values_.size()));
    u.Progress->setValue(0);
    // finished sets these three buttons back.
    u.Draw->setEnabled(false);
    u.EXCEL->setEnabled(false);
    u.Stop->setEnabled(true);
    // Clears an earlier stop, so it must come before the worker gets the token.
    progress_.start(static_cast<int>(values_.size()));
    poll();
    // Prepared here on the window's thread; only the finished job goes to the worker.
    StudyJob job = ctx_.prepare(request);
    // Copied so that the worker does not have to read values_. If prepare gives no job, the study
    // ends with n uncalculated rows.
    const std::size_t n = values_.size();
    // The queued poll cannot run before this function has returned to the event loop, and by then
    // worker_ is set.
    worker_ = std::async(std::launch::async, [this, job, n] {
        std::vector<StudyRow> rows = job ? job(progress_.cancel(), [this] { progress_.runDone(); })
                                         : std::vector<StudyRow>(n);
        // Take the rows at once rather than at the next tick; should this poll come before the result is
        // ready, the tick takes them.
        QMetaObject::invokeMethod(this, [this] { poll(); }, Qt::QueuedConnection);
        return rows;
    });
    timer_.start();
}

void StudyWindow::poll() {
    // A poll after the study ended would put the last progress text back over the closing one.
    if (!worker_.valid())
        return;
    auto &u = *ui_;
    const int n = static_cast<int>(values_.size());
    const int k = progress_.done();
    // Kept within the bar's range even if more runs are reported than there are steps.
    u.Progress->setValue(std::min(k, n));
    const bool swedish = speaksSwedish(ctx_.language.DefinedLanguage);
    const std::string text = progress_.text(swedish, {"Steg ", "Step "});
    u.ProgressText->setCaption(QString::fromStdString(text));
    // Waiting zero seconds only asks whether the rows are ready, so the window never blocks here.
    if (worker_.valid() && worker_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        finished();
}

void StudyWindow::finished() {
    timer_.stop();
    // get empties the future, so a poll still in the queue finds it invalid and returns. It also
    // rethrows an exception from the job.
    rows_ = worker_.get();
    // Pads with uncalculated rows if the job returned fewer than there are values; EXCEL_Click
    // reads rows_[i] for every value.
    rows_.resize(values_.size());
    auto &u = *ui_;
    u.Draw->setEnabled(true);
    u.EXCEL->setEnabled(true);
    u.Stop->setEnabled(false);
    fillTable();
    int calculated = 0;
    for (const StudyRow &r : rows_)
        calculated += r.calculated ? 1 : 0;
    // A study the user stopped says so, with the steps it did calculate.
    const bool stopped = progress_.cancel().cancelled() && calculated < static_cast<int>(values_.size());
    // For example "Stopped: 12 of 40 steps calculated". A stop that comes after every step was
    // calculated still reads "Done".
    std::string text = (stopped ? say("Stoppad: ", "Stopped: ") : say("Klart: ", "Done: ")) +
                       std::to_string(calculated) + say(" av ", " of ") + std::to_string(values_.size()) +
                       say(" steg beräknade", " steps calculated");
    u.ProgressText->setCaption(QString::fromStdString(text));
    // Counts the steps that gave a result, so the bar may drop back here if some of the runs
    // failed.
    u.Progress->setValue(calculated);
    ctx_.closingRun();
    // Sent last, so that whoever waits in waitForStudy goes on after the closing run.
    emit studyEnded();
}

// Only asks for the stop; the buttons change when the worker has returned and finished runs.
void StudyWindow::Stop_Click() {
    progress_.cancel().cancel();
}

void StudyWindow::waitForStudy() {
    // The window's own polls end the study; this loop only serves events until they have.
    if (!running())
        return;
    // The signal is emitted on this same thread, so it cannot slip by between the test above and
    // exec.
    QEventLoop wait;
    connect(this, &StudyWindow::studyEnded, &wait, &QEventLoop::quit);
    wait.exec();
}

// Closing is delayed until the study has ended, never refused. The stop is asked for first, so
// that the wait does not last for the whole study.
bool StudyWindow::queryUnload() {
    progress_.cancel().cancel();
    waitForStudy();
    return true;
}

// Returns the path written, or an empty string when a study is running, no file was chosen or the
// writing failed; only the last is told to the user.
std::string StudyWindow::EXCEL_Click() {
    if (running())
        return {};
    const std::string path = besideBox([&] { return ctx_.exportFile(objectName().toStdString() + ".xlsx"); });
    if (path.empty())
        return {};
    SheetCells sheet;
    const std::vector<std::string> h = headings();
    // The kinds keep the parameter's unit in different labels, since Sortdescr shows the count of
    // simulations for heat supply.
    const std::string parameterUnit = kind_ == Kind::Building ? ui_->Sortdescr->Caption().toStdString()
                                                              : ui_->Actval_1->Caption().toStdString();
    // Row 1 the names, row 2 the units, the steps from row 4.
    sheet.text(1, 1, h[0], true);
    sheet.text(2, 1, parameterUnit);
    // The names and the unit are taken separately here, as they go in two rows, while headings
    // joins them into one text.
    const Bilingual *cols = kind_ == Kind::Building ? kBuildingColumns : kSupplyColumns;
    for (int c = 0; c < 4; ++c) {
        sheet.text(1, c + 2, say(cols[c].sv, cols[c].en), true);
        sheet.text(2, c + 2, say(kYearUnit.sv, kYearUnit.en));
    }
    for (std::size_t i = 0; i < values_.size(); ++i) {
        // The first step, i = 0, lands in row 4; row 3 stays blank between the units and the
        // figures.
        const int row = static_cast<int>(i) + 4;
        sheet.number(row, 1, values_[i], {});
        const StudyRow &r = rows_[i];
        // The quantities go to columns 2 to 5. A step that failed or was not run gives empty
        // cells, not zeros that could pass for results.
        for (std::size_t c = 0; c < 4; ++c)
            if (r.calculated && c < r.values.size())
                sheet.number(row, static_cast<int>(c) + 2, r.values[c], "0");
            else
                sheet.empty(row, static_cast<int>(c) + 2);
    }
    sheet.columnWidths[1] = 15;
    const plat::XlsxResult written = plat::writeXlsx(path, sheet);
    if (!written) {
        tell(written.error);
        return {};
    }
    return path;
}

} // namespace qel
