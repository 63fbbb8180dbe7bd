// The drawing editor's commands around the plan: the plot's layout in fit or fill mode with its overview
// and scroll bar, the settings window, the printed list of the drawing, leaving for the results window,
// the point-turning preview and the highlight of the panel's commands.
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "drawing/drawing_printout.h"
#include "drawing/forms/drawing_windows_state.h"
#include "drawing/forms/graph_menu.h"
#include "drawing/forms/options_graf.h"
#include "drawing/plan_view.h"
#include "platform/qt/print_output.h"
#include "platform/qt/printer_canvas.h"
#include "printing/page_frame.h"
#include "printing/print_job.h"
#include "project/project_model.h"
#include "results/forms/results_window.h"
#include "settings/language.h"
#include "ui_graph_menu.h"

#include <QScrollBar>
#include <QSignalBlocker>

namespace qel {

namespace {
// Where the plot may go: below the two rows of commands, inside a small margin.
constexpr int kPlotLeft = 8, kPlotTop = 62, kPlotMargin = 8;
constexpr int kCannotPrintText = 7720;
constexpr int kDrawingListTitle = 7102;
// The drawing list's file name, in the language of the moment.
constexpr int kPrintFileText = 9500;
} // namespace

bool Graph_Menu::runGoing() const {
    // The calculation panel shows while the geometry run works on the tables and lets events through.
    const QWidget *panel = ShowCalcs;
    return panel && panel->isVisible();
}

void Graph_Menu::connectViewCommands() {
    QScrollBar *scroll = PicScroll;
    scroll->hide();
    connect(ui_->Side, &QCheckBox::clicked, this, [this, scroll] {
        if (runGoing())
            return;
        if (ui_->Side->Value() == 1)
            scroll->show();
        DrawLot();
    });
    connect(scroll, &QScrollBar::valueChanged, this, [this] {
        if (!runGoing())
            DrawLot();
    });
    connect(ui_->options, &QPushButton::clicked, this, [this] {
        if (runGoing())
            return;
        stampChange();
        optionsGraf_.load(ws_.drawing(), project_, language_, ws_.services(), &ws_, [this] { DrawLot(); })
            .show();
    });
    connect(ui_->PrintGraph, &QPushButton::clicked, this, [this] {
        if (!runGoing())
            PrintGraph_Click();
    });
    // Leaving shows the results; the editor keeps its tables while hidden.
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { showResults_(); });
    const auto stepTurnAngle = [this](int by) {
        if (runGoing())
            return;
        auto *angle = ui_->TurnAngle;
        // A box that holds no angle stays as typed, red, for the user to mend.
        if (const std::optional<double> now = numericBoxes(*this).value(angle))
            angle->setText(QString::number(*now + by));
    };
    connect(ui_->TurnLeft, &QPushButton::clicked, this, [stepTurnAngle] { stepTurnAngle(-1); });
    connect(ui_->TurnRight, &QPushButton::clicked, this, [stepTurnAngle] { stepTurnAngle(1); });
    connect(ui_->TurnAngle, &QLineEdit::textChanged, this, [this] { TurnAngle_Change(); });
    QWidget *panel = ui_->PartProperty->asWidget();
    panel->setMouseTracking(true);
    panel->installEventFilter(this);
    for (int i = 0; i < 4; ++i)
        PropL_.at(static_cast<size_t>(i))->setMouseTracking(true);
}

void Graph_Menu::resizeEvent(QResizeEvent *event) {
    plat::Form::resizeEvent(event);
    if (!runGoing())
        DrawLot();
}

void Graph_Menu::DrawLot() {
    const QELArchFile &d = ws_.drawing();
    const bool fill = ui_->Side->Value() == 1;
    const drawing::PlotRect area{kPlotLeft, kPlotTop, static_cast<double>(width() - 2 * kPlotMargin),
                                 static_cast<double>(height() - kPlotTop - kPlotMargin)};
    const drawing::LotLayout layout = drawing::LayOutLot(area, d.Lot_Width, d.Lot_Length, fill);
    QWidget *lot = ui_->Lot->asWidget();
    lot->setGeometry(static_cast<int>(layout.lot.left), static_cast<int>(layout.lot.top),
                     std::max(1, static_cast<int>(layout.lot.width)),
                     std::max(1, static_cast<int>(layout.lot.height)));
    if (fill) {
        scrollDirectionX_ = layout.ScrollDirectionX;
        scrollMax_ = layout.scrollMax;
        // The overview keeps the plot's proportions at the height of the commands beside it.
        QWidget *overview = ui_->ScrollPic->asWidget();
        const QWidget *beside = ui_->Side->asWidget();
        const double h = beside->height();
        const double hbk = layout.HBK > 0 ? layout.HBK : 1;
        const int ow = static_cast<int>(hbk > 1 ? h / hbk : h), oh = static_cast<int>(hbk > 1 ? h : h * hbk);
        overview->setGeometry(overview->x(), beside->y() - (oh - beside->height()) / 2, std::max(1, ow),
                              std::max(1, oh));
        overview->show();
        QScrollBar *scroll = PicScroll;
        const QSignalBlocker quiet(scroll);
        scroll->setMinimum(0);
        scroll->setMaximum(scrollMax_);
        scroll->show();
    }
    DrawAll();
}

QString Graph_Menu::PrintGraph_Click(const std::string &printFolder) {
    std::vector<std::string> lines;
    const int n = drawing::Printme(
        ws_.drawing(), lines, [this](int number) { return language_.Strings(number); },
        ws_.services().numberFormat());
    const int pages = drawing::DrawingListPages(n);
    const std::string title = drawing::DrawingListTitle(language_.Strings(kDrawingListTitle), n, "sidor");
    const plat::PrintOutput print(printFolder, ws_.prompt());
    // Each page is its own print job and so its own PDF, numbered of the list's pages as the paper has
    // them; more than one page take the page's number into their file names.
    const QString fileName = QString::fromStdString(language_.Strings(kPrintFileText));
    QStringList written;
    for (int k = 0; k < pages; ++k) {
        QString name = fileName;
        if (pages > 1) {
            const qsizetype dot = name.lastIndexOf('.');
            name.insert(dot < 0 ? name.size() : dot, QStringLiteral("-%1").arg(k + 1));
        }
        const plat::PagePdf out =
            plat::printToPdf(print.pdfPath(name.toStdString()), [&](plat::PrinterCanvas &printer) {
                PrintJob job(print_.settings, PrintDevices{.printer = &printer});
                const NumberedPages numbering(job, pages, k);
                BeginPrintPage(job);
                PrintPageFrame(job, print_.frameInputs(), title, kReportHeader, std::string());
                drawing::PrintDrawingListPage(job.printerCanvas(), lines, n, k);
                return EndPrintDocument(job);
            });
        if (out.file.isEmpty()) {
            print.tellPrinted(written);
            // The drawing's own failure text, without the printer's reason.
            print.told({}, language_.Strings(kCannotPrintText));
            return {};
        }
        written.append(out.file);
    }
    print.tellPrinted(written);
    return written.front();
}

void Graph_Menu::TurnAngle_Change() {
    if (runGoing())
        return;
    auto *lot = ui_->Lot;
    editor_.TurnPointsPreview(&lot->canvas());
    DrawAll();
}

void Graph_Menu::highlightCommand(int index) {
    for (int i = 0; i < 4; ++i) {
        auto *label = PropL_.at(static_cast<size_t>(i));
        QPalette palette = label->palette();
        const bool lit = i == index;
        palette.setColor(QPalette::WindowText, lit ? Qt::white : Qt::black);
        palette.setColor(QPalette::Window, lit ? QColor(Qt::darkBlue) : QColor(Qt::transparent));
        label->setPalette(palette);
    }
}

} // namespace qel
