/*
 * Runs the window in which the user picks columns, day periods and scopes and sends the curve
 * tables to the clipboard, a text file or a workbook, or previews one scope. The constructor
 * gathers the controls into arrays, load fills them from the context's memory, and later changes
 * pass through SetButtons, which decides what can be clicked. A click turns the controls into
 * CurveExportChoices, and the table code writes these to a sink held in memory. Only an export
 * that succeeds stores the selection and closes the window; a fault, a failed write or a cancelled
 * file dialog leaves it open.
 */
#include "export/forms/export_fk12.h"

#include "common/forms/numeric_boxes.h"
#include "export/export_text_file.h"
#include "platform/atomic_file.h"
#include "platform/cp1252.h"
#include "platform/qt/print_output.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/xlsx_writer.h"
#include "results/forms/show_detailed_day.h"
#include "ui_export_fk12.h"

#include <QStandardItemModel>

#include <stdexcept>

namespace qel {

namespace {

// The order is the week-period mode: the box index is stored as it is and reaches SD as 0 mean, 1
// both, 2 weekday, 3 holiday. Reordering the texts would change the values exported.
const char *const kWeekTexts[] = {"Medelvärden", "Både vardag och helg värden", "Vardag", "Helg"};
const char *const kNoSplit = "Ingen vardag/helguppdelning";
const char *const kNoDailyTemps = "Det finns ingen fil som ger temperaturdetaljeringen för denna ort!";
const char *const kSelectAll = "Välj alla månaderna";
const char *const kClearAll = "Rensa alla månaderna";
constexpr int kCurvesNotWrittenText = 6413;   // "The curves could not be written to "
constexpr int kWorkbookNotWrittenText = 6414; // "The workbook could not be written to "

QString q(const std::string &s) {
    return plat::toQString(s);
}

// Checked before the main window is disabled, so a window that cannot open leaves it as it was.
const CurveExportContext &withTables(const CurveExportContext &c) {
    if (!c.tables)
        throw std::invalid_argument("the curve export opens on the last run's tables");
    return c;
}

} // namespace

// The base class is initialised before ctx_, so withTables reads the context while it is still
// whole, before std::move empties it.
ExportFK12::ExportFK12(CurveExportContext context, QWidget *parent)
    : MainWindowWaitingForm(QStringLiteral("ExportFK12"), withTables(context).setMainWindowEnabled, parent),
      ui_(std::make_unique<Ui::ExportFK12>()), ctx_(std::move(context)) {
    ui_->setupUi(this);
    adoptControls();
    Ui::ExportFK12 &u = *ui_;
    // The position in each of these arrays is the number the handlers and choices work with: scope
    // 0 is the year, 1 the days and 2..13 the months, and export 0 is the clipboard, 1 the text
    // file and 2 the workbook. A control in the wrong place would act for another.
    kolumnval_ = {u.Kolumnval_0, u.Kolumnval_1, u.Kolumnval_2, u.Kolumnval_3,
                  u.Kolumnval_4, u.Kolumnval_5, u.Kolumnval_6, u.Kolumnval_7};
    weekPeriod_ = {u.WeekPeriod_0, u.WeekPeriod_1, u.WeekPeriod_2, u.WeekPeriod_3,
                   u.WeekPeriod_4, u.WeekPeriod_5, u.WeekPeriod_6, u.WeekPeriod_7};
    dagPeriodVal_ = {u.DagPeriodVal_0, u.DagPeriodVal_1, u.DagPeriodVal_2, u.DagPeriodVal_3};
    omfang_ = {u.Omfang_0, u.Omfang_1, u.Omfang_2, u.Omfang_3,  u.Omfang_4,  u.Omfang_5,  u.Omfang_6,
               u.Omfang_7, u.Omfang_8, u.Omfang_9, u.Omfang_10, u.Omfang_11, u.Omfang_12, u.Omfang_13};
    preShow_ = {u.PreShow_0,  u.PreShow_1,  u.PreShow_2,  u.PreShow_3, u.PreShow_4,
                u.PreShow_5,  u.PreShow_6,  u.PreShow_7,  u.PreShow_8, u.PreShow_9,
                u.PreShow_10, u.PreShow_11, u.PreShow_12, u.PreShow_13};
    valAvTEck_ = {u.ValAvTEck_0, u.ValAvTEck_1, u.ValAvTEck_2, u.ValAvTEck_3, u.ValAvTEck_4,
                  u.ValAvTEck_5, u.ValAvTEck_6, u.ValAvTEck_7, u.ValAvTEck_8};
    export_ = {u.Export_0, u.Export_1, u.Export_2};
    makeDialogBox();
    // The own delimiter is a text, never a number.
    numericBoxes(*this, ctx_.services).words(u.ValAvTEckT);
    // Runs after the arrays are filled, since it works through them, and before the signals are
    // connected, so filling the boxes does not call SetButtons for each change; load calls it once
    // at its end.
    load();
    for (plat::ComboBox *box : kolumnval_)
        connect(box, &QComboBox::currentIndexChanged, this, [this] { SetButtons(); });
    for (plat::CheckBox *box : dagPeriodVal_)
        connect(box, &QCheckBox::toggled, this, [this] { SetButtons(); });
    for (plat::CheckBox *box : omfang_)
        connect(box, &QCheckBox::toggled, this, [this] { SetButtons(); });
    // activated comes only from a choice by the user, not from an index set in code. Slot 0 of
    // columnWeek_ belongs to the reference cell, so column i is kept at i + 1.
    for (int i = 0; i < 8; ++i)
        connect(weekPeriod_[static_cast<std::size_t>(i)], &QComboBox::activated, this, [this, i](int index) {
            if (ctx_.weekdayHolidaySplit)
                columnWeek_[static_cast<std::size_t>(i + 1)] = index;
        });
    connect(u.WeekPeriod0, &QComboBox::activated, this, [this](int index) {
        if (ctx_.weekdayHolidaySplit)
            columnWeek_[0] = index;
    });
    for (int i = 0; i < 14; ++i)
        connect(preShow_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { PreShow_Click(i); });
    for (int i = 0; i < 3; ++i)
        connect(export_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { Export_Click(i); });
    connect(u.SetAll, &QPushButton::clicked, this, [this] { SetAll_Click(); });
    connect(u.Cancel, &QPushButton::clicked, this, [this] { Unload(); });
}

// Defined here, where the include of ui_export_fk12.h makes the Ui type complete, as deleting ui_
// requires.
ExportFK12::~ExportFK12() = default;

plat::ComboBox *ExportFK12::Kolumnval0() const {
    return ui_->Kolumnval0;
}
plat::TextBox *ExportFK12::ValAvTEckT() const {
    return ui_->ValAvTEckT;
}
plat::CheckBox *ExportFK12::Energi() const {
    return ui_->Energi;
}
plat::CommandButton *ExportFK12::SetAll() const {
    return ui_->SetAll;
}
plat::CommandButton *ExportFK12::Cancel() const {
    return ui_->Cancel;
}

// The order matters: the days scope is settled before the remembered ticks are applied, and the
// column lists are filled before an entry is selected in them.
void ExportFK12::load() {
    std::vector<plat::ComboBox *> weeks(weekPeriod_.begin(), weekPeriod_.end());
    weeks.push_back(ui_->WeekPeriod0);
    for (plat::ComboBox *box : weeks) {
        box->Clear();
        if (ctx_.weekdayHolidaySplit) {
            for (const char *t : kWeekTexts)
                box->AddItem(QString::fromUtf8(t));
            box->setListIndex(0);
        } else {
            box->AddItem(QString::fromUtf8(kNoSplit));
            box->setEnabled(false);
        }
    }
    // Without the split the boxes hold a single text at index 0, which would read as the mean. The
    // mode is therefore kept apart from the box, as -1.
    columnWeek_.fill(ctx_.weekdayHolidaySplit ? 0 : -1);

    ui_->Kolumnval0->AddItem(q(ctx_.text(1003)));
    ui_->Kolumnval0->AddItem(q(ctx_.text(1004)));
    ui_->Kolumnval0->setListIndex(0);

    CurveExportMemory &m = ctx_.memory;
    const bool daily = ctx_.tables->HasDailyTemps();
    // Clearing the remembered tick here keeps the loop below from ticking a box the user cannot
    // untick.
    if (!daily) {
        omfang_[1]->setText(q(ctx_.text(kNotCalculatedText)));
        omfang_[1]->setEnabled(false);
        m.scope[1] = 0;
    }
    for (std::size_t i = 0; i < 14; ++i)
        omfang_[i]->setChecked(m.scope[i] == 1);
    ui_->Energi->setChecked(m.scope[14] == 1);

    // Entries are added in list order, so a box's ListIndex is the q that GetValue and GetHeader
    // take. Skipping an entry that is not calculated would shift all those behind it, which is why
    // it is disabled instead.
    const int count = ctx_.list.count();
    for (plat::ComboBox *box : kolumnval_)
        for (int k = 0; k < count; ++k) {
            box->AddItem(q(ListEntry(k, ctx_.list, ctx_.text)));
            // What the run does not work out is listed, marked, but cannot be chosen.
            if (kindOf(k, ctx_.list) == CurveKind::NotCalculated)
                if (auto *items = qobject_cast<QStandardItemModel *>(box->model()))
                    items->item(k)->setEnabled(false);
        }
    // A remembered entry the list no longer holds (fewer units now) falls back to no column.
    auto select = [](plat::ComboBox *box, int index) {
        box->setListIndex(index < box->ListCount() ? index : 0);
    };
    select(ui_->Kolumnval0, m.reference);
    // Going from two units to one shortens the list from 38 entries to 32, so a remembered 35
    // becomes 0.
    for (std::size_t i = 0; i < 8; ++i)
        select(kolumnval_[i], m.columns[i]);
    ui_->SetAll->setText(QString::fromUtf8(kSelectAll));
    SetButtons();
}

// Each comparison or tick adds 1 or 0. A preview needs just a column, since its button names the
// scope and it shows day and night whatever is ticked; an export needs a column, a day period and
// a scope.
void ExportFK12::SetButtons() {
    int columns = 0, periods = 0, scopes = 0;
    for (plat::ComboBox *box : kolumnval_)
        columns += box->ListIndex() > 0;
    for (plat::CheckBox *box : dagPeriodVal_)
        periods += box->isChecked();
    for (plat::CheckBox *box : omfang_)
        scopes += box->isChecked();
    for (plat::CommandButton *b : preShow_)
        b->setEnabled(columns > 0);
    for (plat::CommandButton *b : export_)
        b->setEnabled(columns > 0 && periods > 0 && scopes > 0);
}

// The caption is the only record of what the next click does, so the comparison relies on load and
// this method setting exactly these two texts. The year and the days, scopes 0 and 1, are left
// alone.
void ExportFK12::SetAll_Click() {
    const bool select = ui_->SetAll->text() == QString::fromUtf8(kSelectAll);
    ui_->SetAll->setText(QString::fromUtf8(select ? kClearAll : kSelectAll));
    for (std::size_t i = 2; i < 14; ++i)
        omfang_[i]->setChecked(select);
}

CurveExportChoices ExportFK12::choices() const {
    CurveExportChoices c;
    for (std::size_t i = 0; i < 8; ++i) {
        c.columns[i] = kolumnval_[i]->ListIndex();
        c.weeks[i] = columnWeek_[i + 1];
    }
    c.reference = ui_->Kolumnval0->ListIndex();
    for (std::size_t i = 0; i < 4; ++i)
        c.dayPeriods[i] = dagPeriodVal_[i]->isChecked();
    for (std::size_t i = 0; i < 14; ++i)
        c.scope[i] = omfang_[i]->isChecked();
    c.energy = ui_->Energi->isChecked();
    // The first checked option wins. With none checked the option stays -1, and Delimiter hands
    // back delimiter_, the one used by the last export attempt.
    int option = -1;
    for (int i = 0; i < 9 && option < 0; ++i)
        if (valAvTEck_[static_cast<std::size_t>(i)]->isChecked())
            option = i;
    c.delimiter = Delimiter(option, plat::toStdString(ui_->ValAvTEckT->text()), delimiter_);
    return c;
}

// The counterpart of load, with the same layout: 0..13 are the scopes and 14 the energy tick. Week
// periods, day periods and the delimiter are not stored.
void ExportFK12::remember() {
    CurveExportMemory &m = ctx_.memory;
    for (std::size_t i = 0; i < 14; ++i)
        m.scope[i] = omfang_[i]->isChecked() ? 1 : 0;
    m.scope[14] = ui_->Energi->isChecked() ? 1 : 0;
    m.reference = ui_->Kolumnval0->ListIndex();
    for (std::size_t i = 0; i < 8; ++i)
        m.columns[i] = kolumnval_[i]->ListIndex();
}

// The text is returned only once complete, so a fault thrown halfway leaves no partial table with
// the caller.
std::string ExportFK12::exportText(const std::string &lineEnd, const CurveExportChoices &c) {
    CurveTextSink sink(c.delimiter, lineEnd);
    WriteCurveExport(c, {*ctx_.tables, ctx_.list, ctx_.text, ctx_.format}, sink,
                     [this] { ctx_.tell(kNoDailyTemps); });
    return sink.result();
}

void ExportFK12::Export_Click(int target) {
    const CurveExportChoices c = choices();
    // Kept before anything can fail, so the delimiter survives a cancelled or failed export as
    // well.
    delimiter_ = c.delimiter;
    try {
        if (target == 0) {
            // Built in full before the clipboard is touched; a fault here leaves its content as it
            // was.
            const std::string text = exportText("\n", c);
            ctx_.toClipboard(text);
        } else if (target == 1) {
            const std::optional<std::string> file = ChooseExportTextFile(ctx_.saveDialog, ctx_.text);
            if (!file)
                return; // nothing chosen: the dialog stays as it was
            // The table is worked out after the file is chosen but before it is replaced, so a
            // fault does not cost the user an existing file.
            const std::string text = exportText("\r\n", c);
            const plat::WriteResult written = plat::replaceFileAtomically(*file, plat::utf8ToCp1252(text));
            if (!written) {
                ctx_.tell(ctx_.text(kCurvesNotWrittenText) + *file + ": " + written.error);
                return;
            }
        } else {
            CurveSheetSink sheet;
            WriteCurveExport(c, {*ctx_.tables, ctx_.list, ctx_.text, ctx_.format}, sheet,
                             [this] { ctx_.tell(kNoDailyTemps); });
            const std::string file =
                plat::toStdString(plat::exportFilePath("qel-kurvor.xlsx", ctx_.workbookFolder));
            const plat::XlsxResult written = plat::writeXlsx(file, sheet.result());
            if (!written) {
                ctx_.tell(ctx_.text(kWorkbookNotWrittenText) + file + ": " + written.error);
                return;
            }
            // Reached only when the workbook has been written.
            ctx_.openWorkbook(file);
        }
    } catch (const CurveExportFault &e) {
        ctx_.tell(e.message(ctx_.text));
        return;
    }
    // Reads the controls, so it comes before the window is unloaded.
    remember();
    Unload();
}

// Works on the current choices without keeping the delimiter or the selection, and the window
// stays open whether the preview succeeds or not.
void ExportFK12::PreShow_Click(int scope) {
    CurvePreview preview;
    try {
        preview = BuildCurvePreview(scope, choices(), {*ctx_.tables, ctx_.list, ctx_.text, ctx_.format},
                                    [this] { ctx_.tell(kNoDailyTemps); });
    } catch (const CurveExportFault &e) {
        ctx_.tell(e.message(ctx_.text));
        return;
    }
    // No headers means there is no column to show, so the day view is not called.
    if (preview.headers.empty()) {
        ctx_.tell("Ingen vald utdata");
        return;
    }
    ctx_.preview(preview);
}

void showExportFK12(CurveExportContext context) {
    plat::showModal(new ExportFK12(std::move(context)));
}

// Moves a preview into the day view's own matrices. The bounds are set before RedimData and the
// cells stored after it, so the matrices are filled under the new size.
void fillDayViewFromPreview(ShowDetailedDay &view, const CurvePreview &p) {
    DetailedDayData &d = view.data();
    // With XStart 0, a preview of 12 rows gets XStop 11, and 11 - 0 + 1 gives the 12 rows back.
    d.XStart = 0;
    // The view shows rows 1..XStop - XStart + 1.
    d.XStop = p.xStop - 1;
    d.YStop = p.yStop;
    view.RedimData();
    view.setRowsAreDays(p.days);
    // The preview counts from 0 and the view from 1: headers[0] goes to column 1, and rows[2][0]
    // to row 3, column 1.
    for (std::size_t k = 0; k < p.headers.size(); ++k)
        d.setHeadermatrix(0, static_cast<int>(k) + 1, p.headers[k]);
    for (std::size_t x = 0; x < p.rows.size(); ++x)
        for (std::size_t k = 0; k < p.rows[x].size(); ++k)
            d.setDatamatrix(0, static_cast<int>(x) + 1, static_cast<int>(k) + 1, p.rows[x][k]);
    view.WhereInDiagram()->setCaption(plat::toQString(p.label));
    view.setChartTitle(p.title);
}

} // namespace qel
