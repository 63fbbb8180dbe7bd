/*
 * Fills a designed window's labels and bar chart with the figures of one balance, prints them as a
 * page, and places the buttons that lead to the other balance windows. BalanceTableWindow holds
 * the label rows and does this work; BalanceWindowForm owns it, connects the clicks and supplies
 * the context. Loading runs once, from setUpBalanceWindow: the buttons are laid out, the derived
 * window's drawFigures turns the result store into figures, and these go to the labels and the
 * chart. Printing reads the labels and the chart back, so the page follows what the window shows.
 */
#include "results/forms/balance_window_common.h"

#include "common/helper_services.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/print_output.h"
#include "platform/qt/printer_canvas.h"
#include "platform/qt/qt_convert.h"
#include "printing/balance_page.h"
#include "results/result_store.h"
#include "settings/language.h"
#include "settings/program_settings.h"

#include <QClipboard>
#include <QGuiApplication>

#include <utility>

namespace qel {

using plat::toQString;

namespace {

constexpr int kPrintFailed = 2730;
// The printouts' file names, the year's and the month's.
constexpr int kPrintFileText = 9501;
constexpr int kMonthPrintFileText = 9502;

// The chart font size of the options panel: its text as a whole number; a text that is none keeps 10.
int chartFontSize(const QString &text) {
    bool ok = false;
    const double n = text.trimmed().toDouble(&ok);
    if (!ok || n < 1 || n > 200)
        return 10;
    return vb::CInt(n);
}

void setPointSize(QFont &font, int points) {
    font.setPointSize(points);
}

// The legend, the category axis's title and the labels of every axis in the chart font size.
void applyFontSize(plat::ChartControl &control, int points) {
    // The bars get the room the chart control's frame would take: twelve month names beside the legend
    // are narrow, but they fit, never cut to "...".
    control.keepLabelsWhole();
    // The legend's own font is taken and only its size changed, so its family and style stay.
    QFont legend = control.legendFont();
    setPointSize(legend, points);
    control.setLegendFont(legend);
    control.setAxesPointSize(points, Qt::Horizontal);
}

} // namespace

// ---- What the year and month windows share ----------------------------------------------------

BalanceTableWindow::BalanceTableWindow(plat::Form &form, BalanceWindow kind, int columns,
                                       const BalanceLabelRows &labels)
    : form_(form), kind_(kind), columns_(columns) {
    // The 21 rows go to 22 label arrays, so at least one array stays empty; label() answers
    // nullptr for it. With columns = 3 the heading row takes elements 0 to 3 and the others 0 to
    // 4, where 4 is the unit. at() throws when the designed table has fewer labels than that.
    for (int r = 0; r <= 20; ++r) {
        const int k = SelectTextArray(r);
        // The heading row has no unit.
        const int last = k == 0 ? columns : columns + 1;
        for (int e = 0; e <= last; ++e)
            rows_[static_cast<size_t>(k)].push_back(
                labels.at(static_cast<size_t>(k)).at(static_cast<size_t>(e)));
    }
}

// Gives nullptr for an array or element outside the table instead of failing; show() relies on
// this to skip texts that have no label.
plat::Label *BalanceTableWindow::label(int array, int element) const {
    if (array < 0 || array >= static_cast<int>(rows_.size()))
        return nullptr;
    const auto &row = rows_[static_cast<size_t>(array)];
    return element >= 0 && element < static_cast<int>(row.size()) ? row[static_cast<size_t>(element)]
                                                                  : nullptr;
}

void BalanceTableWindow::show(const BalanceFigures &figures, plat::ChartControl &chart,
                              const QString &fontSize) {
    for (int k = 0; k < static_cast<int>(rows_.size()); ++k) {
        const auto &texts = figures.table.rows[static_cast<size_t>(k)];
        // Stops at columns_, so the unit in element columns_ + 1 keeps its designed caption. A row
        // with fewer texts leaves its remaining labels as they were.
        for (int e = 0; e <= columns_ && e < static_cast<int>(texts.size()); ++e) {
            // The headings of the heading row and of the two sum rows are the form's own.
            if (e == 0 && (k == 0 || k == 18 || k == 19))
                continue;
            if (plat::Label *l = label(k, e))
                l->setCaption(toQString(texts[static_cast<size_t>(e)]));
        }
    }
    // The order matters: Refresh builds the chart anew from the model, so the font sizes are set
    // after it or they would be lost.
    chart.model() = BalanceChart(figures.data, kind_);
    chart.Refresh();
    applyFontSize(chart, chartFontSize(fontSize));
}

// Reads the labels, not the figures, so the headings and units that show() leaves alone come
// along. An array without labels gives an empty row, which keeps the row numbers equal to the
// label array numbers.
BalanceLabelTable BalanceTableWindow::captions() const {
    BalanceLabelTable t;
    for (size_t k = 0; k < rows_.size(); ++k)
        for (const plat::Label *l : rows_[k])
            t.rows[k].push_back(plat::toStdString(l->Caption()));
    return t;
}

QString BalanceTableWindow::print(const BalanceWindowContext &ctx, plat::ChartControl &chart,
                                  plat::PictureBox &holder) {
    const auto text = [&ctx](int n) { return ctx.language.Strings(n); };
    // Named in the language of the moment.
    const QString pdf =
        ctx.print.pdfPath(text(kind_ == BalanceWindow::Month ? kMonthPrintFileText : kPrintFileText));
    const plat::PagePdf out =
        plat::printPageToPdf(pdf, ctx.popt, 1, [&](PrintJob &job, plat::PrinterCanvas &) {
            // The chart reaches the page through the clipboard, as a picture, the way the window shows it.
            QClipboard *clipboard = QGuiApplication::clipboard();
            // Printing replaces what the clipboard held before.
            clipboard->setImage(chart.grab().toImage());
            const QImage picture = clipboard->image();
            // Thrown before the holder or the page is touched, so no page is drawn without its
            // chart.
            if (picture.isNull())
                throw std::runtime_error("no chart picture");
            holder.setImage(picture);
            const PageFrameInputs frame = ctx.frameInputs();
            const BalanceLabelTable labels = captions();
            return PrintBalancePage(job,
                                    BalancePageInput{kind_, labels, plat::toCanvasPicture(picture), frame});
        });
    form_.besideBox([&] { ctx.print.told(out, text(kPrintFailed)); });
    return out.file;
}

void BalanceTableWindow::layoutSwitches(const BalanceWindowContext &ctx, plat::Label &label,
                                        plat::CommandButton &first, plat::CommandButton &second,
                                        plat::CommandButton &day, std::array<BalanceButton, 3> buttons) {
    const auto placeOf = [](plat::CommandButton &b) {
        // isVisibleTo the parent tells whether the control itself is hidden. isVisible would be
        // false for each of them here, as this runs while the window loads and is not yet on the
        // screen.
        return SwitchButtonPlace{b.isVisibleTo(b.parentWidget()), vb::CInt(b.Left()), vb::CInt(b.Width())};
    };
    SwitchButtonLayout designed;
    designed.labelVisible = label.isVisibleTo(label.parentWidget());
    designed.first = placeOf(first);
    designed.second = placeOf(second);
    designed.day = placeOf(day);
    // The layout is worked out from the places the controls have now. A second call would take the
    // places set below for the designed ones, so this belongs to loading only.
    const SwitchButtonLayout l =
        BalanceSwitchLayout(kind_, ctx.ClimateFileFlag, ctx.DetaljedTemp, vb::CInt(label.Left()),
                            vb::CInt(label.Width()), designed);
    label.setVisible(l.labelVisible);
    // The pairs stand in the order of the buttons argument, because index i below also picks the
    // target that decides whether the button is enabled.
    const std::array<std::pair<plat::CommandButton *, const SwitchButtonPlace *>, 3> placed = {
        {{&first, &l.first}, {&second, &l.second}, {&day, &l.day}}};
    for (size_t i = 0; i < placed.size(); ++i) {
        auto [button, place] = placed[i];
        button->setVisible(place->visible);
        button->setLeft(place->left);
        button->setWidth(place->width);
        // A window the program cannot open yet is not offered.
        button->setEnabled(CanSwitchBalanceWindow(ctx.openers, kind_, buttons[i]));
    }
}

// ---- The window ---------------------------------------------------------------------------------

BalanceWindowForm::BalanceWindowForm(const QString &name, BalanceWindow kind, int columns,
                                     BalanceWindowContext context, QWidget *parent)
    : plat::Form(name, parent), kind_(kind), columns_(columns), ctx_(std::move(context)) {}

BalanceWindowForm::~BalanceWindowForm() = default;

// Call it from the derived window's constructor or later: Form_Load reaches drawFigures, which is
// pure virtual in this class. controls_ and table_ must be set before Form_Load, which uses both.
void BalanceWindowForm::setUpBalanceWindow(const BalanceWindowControls &controls, const QString &caption) {
    controls_ = controls;
    adoptControls();
    table_ = std::make_unique<BalanceTableWindow>(*this, kind_, columns_, controls_.rows);
    const BalanceWindowControls &u = controls_;
    connect(u.Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    connect(u.Print, &QPushButton::clicked, this, [this] { Print_Click(); });
    for (size_t i = 0; i < u.switches.size(); ++i)
        connect(u.switches[i], &QPushButton::clicked, this, [this, b = u.targets[i]] { switchTo(b); });
    Form_Load(caption);
}

void BalanceWindowForm::Form_Load(const QString &caption) {
    const BalanceWindowControls &u = controls_;
    if (!caption.isEmpty())
        setCaption(caption);
    u.OptionScreen->hide();
    // Set before DrawBalance, which reads the chart font size from this box.
    u.FontSizes->setBoxText(QStringLiteral("10"));
    table_->layoutSwitches(ctx_, *u.Label5, *u.switches[0], *u.switches[1], *u.switches[2], u.targets);
    DrawBalance();
}

void BalanceWindowForm::DrawBalance() {
    // Without a run there is nothing to draw: figures_ stays empty and the labels keep their
    // designed texts.
    ResultStore *store = ctx_.store();
    if (!store)
        return;
    figures_ = drawFigures(*store);
    table_->show(figures_, *controls_.EnergyBalanceChart, controls_.FontSizes->BoxText());
}

QString BalanceWindowForm::Print_Click() {
    return table_->print(ctx_, *controls_.EnergyBalanceChart, *controls_.ChartHolder);
}

// The openers belong to this window's own context, which is why SwitchBalanceWindow copies the one
// it needs before Unload runs. If the switch is refused, Unload is not called and the window
// stays.
void BalanceWindowForm::switchTo(BalanceButton button) {
    SwitchBalanceWindow(ctx_.openers, kind_, button, [this] { Unload(); });
}

} // namespace qel
