/*
 * Shows and prints one analysis through two forms, which build their own tables with
 * BuildResultTables and share the table filling and the diagram drawing. The window fills its
 * tables and three diagrams once, from its constructor. Print_Click makes a print layout from the
 * same context, sets its diagram type, shows it, draws the diagram and renders the form's children
 * to the printer, in that order. Without an analysis both forms leave their tables and diagrams
 * unfilled.
 */
#include "batch/forms/total_analys_resultat.h"

#include "analysis/total_analys_class.h"
#include "batch/analysis_diagram.h"
#include "batch/forms/batch_windows_state.h"
#include "common/forms/window_slot.h"
#include "common/program_services.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/print_output.h"
#include "platform/qt/printer_canvas.h"
#include "platform/qt/qt_convert.h"
#include "ui_total_analys_resultat.h"
#include "ui_total_analys_resultat_print.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

namespace qel {

using plat::toQString;

namespace {

// Fills a table from rows of N texts, the first a description and the rest figures. The steps
// build on each other: column widths need the items in place, and the height of a wrapped row
// needs the final column widths.
template <std::size_t N>
void fillTable(QTableWidget &t, const std::vector<std::array<std::string, N>> &rows,
               const std::array<std::string, N> &headings, const std::array<std::string, N> &subHeadings) {
    t.clear();
    t.setColumnCount(static_cast<int>(N));
    t.setRowCount(static_cast<int>(rows.size()));
    QStringList heads;
    for (std::size_t c = 0; c < N; ++c) {
        // The unit on a line of its own keeps the figure columns narrow.
        QString head = toQString(headings[c]).trimmed().replace(QStringLiteral(" ["), QStringLiteral("\n["));
        if (!subHeadings[c].empty())
            head += QStringLiteral("\n") + toQString(subHeadings[c]);
        heads << head;
    }
    t.setHorizontalHeaderLabels(heads);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < N; ++c) {
            auto *item = new QTableWidgetItem(toQString(rows[r][c]));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            t.setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    t.verticalHeader()->hide();
    t.setEditTriggers(QAbstractItemView::NoEditTriggers);
    t.verticalHeader()->setDefaultSectionSize(18);
    // The figures take the width they need; the measure texts the rest, and at least a third.
    t.resizeColumnsToContents();
    int figures = 0;
    for (int c = 1; c < static_cast<int>(N); ++c)
        figures += t.columnWidth(c);
    // In a table 800 wide with figures of 500 and a scroll bar of 16, rest is 280 and column 0
    // gets it. With figures of 650, rest is 130, so the quarter, 200, is used and the columns
    // together become wider than the table.
    const int rest = t.width() - figures - t.verticalScrollBar()->sizeHint().width() - 4;
    t.setColumnWidth(0, std::max({rest, t.width() / 4, 120}));
    // A row of a text alone (the note beside the total) is a line across the table, wrapped where the
    // table is narrower than the text, so that it is read whole.
    t.setWordWrap(true);
    int across = 0;
    for (int c = 0; c < static_cast<int>(N); ++c)
        across += t.columnWidth(c);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Spans are for rows with a first text and nothing else: "Note", "", "" is spanned, while
        // "Total", "12", "" keeps its cells. A wholly empty row is left alone too.
        if (rows[r][0].empty() ||
            std::any_of(rows[r].begin() + 1, rows[r].end(), [](const std::string &x) { return !x.empty(); }))
            continue;
        const int row = static_cast<int>(r);
        t.setSpan(row, 0, 1, static_cast<int>(N));
        // The rectangle has no height of its own; the wrapped text decides it. A text 32 high asks
        // for 38, and the row is never made lower than it was.
        const QRect need = t.fontMetrics().boundingRect(QRect(0, 0, std::max(across - 8, 40), 0),
                                                        Qt::TextWordWrap, toQString(rows[r][0]));
        t.setRowHeight(row, std::max(t.rowHeight(row), need.height() + 6));
    }
}

// Beside the total row: a manual measure taken is not in the building handed back.
constexpr int kManualNotInBuildingText = 8801;

// The chosen measure of each case, at the same index as in Cases, entry 0 included.
std::vector<std::int16_t> chosenOf(const TotalAnalysClass &a) {
    std::vector<std::int16_t> v(a.Cases.size(), 0);
    for (std::size_t i = 0; i < a.Cases.size(); ++i)
        v[i] = a.Cases[i].ValdÅtgärd;
    return v;
}

} // namespace

// c.analysis must not be null here; Form_Load and DrawDiagram test it before they call.
void drawAnalysisDiagram(plat::PictureBox &box, int type, const AnalysisResultContext &c, float scale) {
    const TotalAnalysClass &a = *c.analysis;
    const std::vector<CaseFigures> cases = casesOf(a);
    const std::vector<std::int16_t> chosen = chosenOf(a);
    // The last case index to draw, held within the cases there are: 5 implementations with 4 cases
    // give 3. With no cases it is -1, and the box is left as it was, without a refresh.
    const int N = std::min<int>(a.AntalImplementeringar, static_cast<int>(cases.size()) - 1);
    if (N < 0)
        return;
    plat::ImageCanvas &canvas = box.canvas();
    if (type == 3) {
        AnalysisDiagramData d{N, cases, chosen,
                              [&c, &a](int m) {
                                  // displayName may be unset, and the measure's own name is used
                                  // then. The references captured are good for the length of this
                                  // call, which is as long as d lives.
                                  return c.terms.displayName ? c.terms.displayName(a, m)
                                                             : a.Åtgärd[static_cast<std::size_t>(m)]->Namn;
                              },
                              a.LägstaLönsamhetInd, c.format};
        DrawTotalAnalysisDiagram(canvas, d, true, scale);
    } else if (type == 1 || type == 2) {
        BeforeAfterData d{a, N, cases, chosen};
        if (type == 1)
            DrawEnergyBeforeAfter(canvas, d, true, scale);
        else
            DrawCostBeforeAfter(canvas, d, true, scale);
    }
    box.refresh();
}

namespace {
void drawDiagram(plat::PictureBox &box, int type, const AnalysisResultContext &c, float scale) {
    drawAnalysisDiagram(box, type, c, scale);
}
} // namespace

TotalAnalysResultat::TotalAnalysResultat(AnalysisResultContext context, QWidget *parent)
    : plat::Form(QStringLiteral("TotalAnalysResultat"), parent),
      ui_(std::make_unique<Ui::TotalAnalysResultat>()), ctx_(std::move(context)) {
    ui_->setupUi(this);
    adoptControls();
    connect(ui_->Print, &QPushButton::clicked, this, [this] { Print_Click(); });
    // Comes last, since it writes to the controls that setupUi creates and reads ctx_.
    Form_Load();
}

TotalAnalysResultat::~TotalAnalysResultat() = default;

QTableWidget *TotalAnalysResultat::upper() const {
    return ui_->Upper;
}
QTableWidget *TotalAnalysResultat::lower() const {
    return ui_->Lower;
}

void TotalAnalysResultat::setTab(int tab) {
    ui_->SSTab->setTab(tab);
}

// Without an analysis the user is told and the window still opens, with tables_ empty.
void TotalAnalysResultat::Form_Load() {
    if (!ctx_.analysis) {
        ctx_.services.tell("Resultat saknas: ingen analys.");
        return;
    }
    tables_ = BuildResultTables(*ctx_.analysis, casesOf(*ctx_.analysis), ctx_.terms, ctx_.format, false,
                                ctx_.services.text(kManualNotInBuildingText));
    fillTable(*ui_->Upper, tables_.upper, upperHeadings(), upperSubHeadings());
    fillTable(*ui_->Lower, tables_.lower, lowerHeadings(), lowerSubHeadings());
    ui_->Label1_0->setText(toQString(tables_.status));
    drawDiagram(*ui_->GL, 1, ctx_, 1);
    drawDiagram(*ui_->GLE, 2, ctx_, 1);
    drawDiagram(*ui_->GD, 3, ctx_, 1);
}

// Prints from a second form that lives on the stack and refers to this window's ctx_. The draw
// function refers to that form in turn, so it must not be kept or run after this call.
QString TotalAnalysResultat::Print_Click() {
    TotalAnalysResultatPrint twin(ctx_);
    // Tab 0 holds the analysis diagram, 1 the energies and 2 the running costs.
    const int tab = ui_->SSTab->Tab();
    // A tab other than 1 or 2 gives the analysis diagram.
    twin.TypeOfDiagram = tab == 1 ? 1 : tab == 2 ? 2 : 3;
    // Laid out as if shown, so that the tables have their rows; the attribute keeps it off the screen.
    twin.show();
    const auto draw = [&twin](plat::PrinterCanvas &printer) {
        // The orientation must be set before pixelWidth is read, or the scale would be worked out
        // from the wrong page width. A page of 3300 pixels and a form 1100 wide give a scale of 3,
        // used for the height as well.
        printer.setPageOrientation(QPageLayout::Landscape);
        const double scale = static_cast<double>(printer.pixelWidth()) / twin.width();
        // Drawn at scale 1 before the render, which copies what the box holds; the painter does
        // the enlarging.
        twin.DrawDiagram(1.0f);
        printer.drawWithPainter([&twin, scale](QPainter &p) {
            p.save();
            p.scale(scale, scale);
            // DrawChildren is given without DrawWindowBackground, so the controls are rendered
            // without asking for the form's own background.
            twin.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
            p.restore();
        });
        twin.hide();
        return printer.finish();
    };
    // Named in the language of the moment; a failure is told as "The printout failed." and why.
    constexpr int kFileText = 9505;
    constexpr int kPrintFailedText = 8105;
    return ctx_.print.print(ctx_.services.text(kFileText), draw, ctx_.services.text(kPrintFailedText)).file;
}

// ctx_ is a reference here, unlike in the result window, so the context given must outlive this
// form.
TotalAnalysResultatPrint::TotalAnalysResultatPrint(const AnalysisResultContext &context, QWidget *parent)
    : plat::Form(QStringLiteral("TotalAnalysResultatPrint"), parent),
      ui_(std::make_unique<Ui::TotalAnalysResultatPrint>()), ctx_(context) {
    ui_->setupUi(this);
    adoptControls();
    setAttribute(Qt::WA_DontShowOnScreen);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    ui_->Comments_0->Clear();
    ui_->Comments_1->Clear();
    if (!ctx_.analysis)
        return;
    tables_ = BuildResultTables(*ctx_.analysis, casesOf(*ctx_.analysis), ctx_.terms, ctx_.format, true,
                                ctx_.services.text(kManualNotInBuildingText));
    // Must come before the notes are placed, because it sets the FirstListLimit that the loop
    // reads.
    ShowDiss(!tables_.lower.empty());
    for (const std::string &note : tables_.notes) {
        // Notes fill the first list up to the limit and the rest go to the second. With a limit of
        // 3, five notes split into 3 and 2.
        plat::ListBox *list =
            ui_->Comments_0->ListCount() < FirstListLimit ? ui_->Comments_0 : ui_->Comments_1;
        list->AddItem(toQString(note));
    }
    // The first list takes the wide measure when the second has no notes, and the narrow one to
    // leave room beside it otherwise.
    ui_->Comments_0->setWidth(ui_->Comments_1->ListCount() > 0 ? 8055 : 16575);
    // An empty second list would stand over the first one's right half.
    ui_->Comments_1->setVisible(ui_->Comments_1->ListCount() > 0);
    fillTable(*ui_->Upper, tables_.upper, upperHeadings(), upperSubHeadings());
    fillTable(*ui_->Lower, tables_.lower, lowerHeadings(), lowerSubHeadings());
    ui_->Label1_0->setText(toQString(tables_.status));
}

TotalAnalysResultatPrint::~TotalAnalysResultatPrint() = default;

// Shares the page between the lower table and the notes. Without the table the lists start higher,
// at 9480 instead of 11040, and grow from 615 to 2370, so the first one may hold 12 notes instead
// of 3.
void TotalAnalysResultatPrint::ShowDiss(bool show) {
    ui_->Lower->setVisible(show);
    if (show) {
        ui_->Comments_0->setTop(11040);
        ui_->Comments_0->setHeight(615);
        ui_->Comments_1->setTop(11040);
        ui_->Comments_1->setHeight(615);
        FirstListLimit = 3;
    } else {
        ui_->Comments_0->setTop(9480);
        ui_->Comments_0->setHeight(2370);
        ui_->Comments_1->setTop(9480);
        ui_->Comments_1->setHeight(2370);
        FirstListLimit = 12;
    }
}

bool TotalAnalysResultatPrint::lowerShown() const {
    return !ui_->Lower->isHidden();
}

// List 0 is the first; any other number gives the second.
QStringList TotalAnalysResultatPrint::notes(int list) const {
    QStringList out;
    plat::ListBox *box = list == 0 ? ui_->Comments_0 : ui_->Comments_1;
    for (int i = 0; i < box->ListCount(); ++i)
        out << box->List(i);
    return out;
}

// TypeOfDiagram starts at 0, which draws nothing, so it must be set before this call.
void TotalAnalysResultatPrint::DrawDiagram(float printScale) {
    if (ctx_.analysis)
        drawDiagram(*ui_->GL, TypeOfDiagram, ctx_, printScale);
}

TotalAnalysResultat &showTotalAnalysResultat(AnalysisResultContext context) {
    // The reference is taken first, as context is moved from in the next statement.
    BatchWindowsState &windows = context.windows;
    return showAfresh(windows.totalAnalysResultat(), new TotalAnalysResultat(std::move(context)));
}

} // namespace qel
