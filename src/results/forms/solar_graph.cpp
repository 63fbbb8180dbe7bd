/*
 * Draws the solar radiation of a run in a window and prints the ticked pages. Both paths ask
 * inputs_ anew each time, so the window keeps no run data of its own. A change in one of the lists
 * goes through redraw to rita, which reads the rows as a SolarGraphChoice; ready_ holds this back
 * while Form_Load fills the lists. Printing goes from the panel's ticks to PrintDo_Click, which
 * sets up canvas and job, and on to PrintSolarPages, which runs the page sequence.
 */
#include "results/forms/solar_graph.h"

#include "common/forms/window_slot.h"
#include "common/prompt.h"
#include "engine/engine_state.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/print_output.h"
#include "platform/qt/printer_canvas.h"
#include "printing/print_job.h"
#include "printing/solar_graph_pages.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "ui_solar_graph.h"

#include <QApplication>
#include <QPointer>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace qel {

namespace {

// The solar radiation of the last run, as the graph reads it.
class RunSolarByDirection final : public SolarByDirectionSource {
public:
    explicit RunSolarByDirection(const EngineState &e) : e_(e) {}
    float solarByDirection(int tempClass, int element) const override {
        return e_.solar.SolarByDirection[tempClass][element];
    }

private:
    // The run is read at each call and not copied, so it must outlive the source and whoever
    // shares it.
    const EngineState &e_;
};

} // namespace

SolarGraph::SolarGraph(RequiredFunction<SolarGraphInputs()> inputs, Services services, QWidget *owner)
    : plat::Form(QStringLiteral("SolarGraph"), owner), ui_(std::make_unique<Ui::SolarGraph>()),
      inputs_(std::move(inputs)), services_(services) {
    setWindowFlags(Qt::Window);
    ui_->setupUi(this);
    adoptControls();
    ui_->PrintPanel->setBlankWhite(true); // the panel covers the graph
    printVal_ = {ui_->PrintVal_0, ui_->PrintVal_1, ui_->PrintVal_2,
                 ui_->PrintVal_3, ui_->PrintVal_4, ui_->PrintVal_5};
    const auto redraw = [this] {
        if (ready_)
            rita();
    };
    connect(ui_->Vstr, &QComboBox::currentIndexChanged, this, redraw);
    connect(ui_->sort, &QComboBox::currentIndexChanged, this, redraw);
    // The choice between W and W/m² is shown for row 0 alone. The visibility is set before redraw
    // looks at ready_, so it follows the row also while the lists are being filled.
    connect(ui_->TypSolar, &QComboBox::currentIndexChanged, this, [this, redraw] {
        const bool heat = ui_->TypSolar->ListIndex() == 0;
        ui_->sort->setVisible(heat);
        ui_->SortLabel->setVisible(heat);
        redraw();
    });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    connect(ui_->Print, &QPushButton::clicked, this, &SolarGraph::Print_Click);
    // clicked comes from the user's clicks and not from setChecked, so Print_Click works out the
    // button's state itself before it shows the panel.
    for (plat::CheckBox *box : printVal_)
        connect(box, &QCheckBox::clicked, this, &SolarGraph::updatePrintDo);
    connect(ui_->PrintCancel, &QPushButton::clicked, this, [this] { ui_->PrintPanel->setVisible(false); });
    connect(ui_->PrintDo, &QPushButton::clicked, this, &SolarGraph::PrintDo_Click);
    Form_Load();
}

SolarGraph::~SolarGraph() = default;

plat::ComboBox *SolarGraph::Vstr() const {
    return ui_->Vstr;
}
plat::ComboBox *SolarGraph::TypSolar() const {
    return ui_->TypSolar;
}
plat::ComboBox *SolarGraph::sort() const {
    return ui_->sort;
}
plat::PictureBox *SolarGraph::Graf() const {
    return ui_->Graf;
}
plat::PictureBox *SolarGraph::PrintPanel() const {
    return ui_->PrintPanel;
}
plat::CommandButton *SolarGraph::PrintDo() const {
    return ui_->PrintDo;
}

void SolarGraph::Form_Load() {
    // Filling a list changes its current row; with ready_ off these signals draw nothing, and the
    // one call of rita at the end draws the finished choice.
    ready_ = false;
    const auto fill = [](plat::ComboBox &list, std::initializer_list<const char *> items, int chosen) {
        list.Clear();
        for (const char *item : items)
            list.AddItem(QString::fromUtf8(item));
        list.setListIndex(chosen);
    };
    // The row order carries meaning: choice() uses the row as orientation number or casts it to
    // SolarQuantity, so an inserted or moved text would select other data.
    fill(*ui_->Vstr, {"Horisontellt", "Söder", "Öster", "Väster", "Norr", "Summa alla väderstreck"}, 5);
    fill(*ui_->TypSolar, {"Värme i huset", "Total instrålning", "Direkt instrålning", "Diffus instrålning"},
         0);
    fill(*ui_->sort, {"Medeleffekt på dygnbasis [W]", "Medeleffekt på dygnbasis per A-Temp [W/m²]"}, 0);
    ready_ = true;
    rita();
}

SolarGraphChoice SolarGraph::choice() const {
    SolarGraphChoice c;
    c.orientation = std::max(0, ui_->Vstr->ListIndex());
    c.quantity = static_cast<SolarQuantity>(std::max(0, ui_->TypSolar->ListIndex()));
    c.perArea = ui_->sort->ListIndex() == 1;
    return c;
}

void SolarGraph::rita() {
    const SolarGraphInputs in = inputs_();
    Canvas &c = ui_->Graf->canvas();
    drawn_ = false;
    if (!in.source) {
        c.cls();
    } else {
        // The run takes a bare pointer; in keeps the shared source alive until the drawing is
        // done.
        const SolarGraphRun run{in.source.get(), in.classMin, in.classMax, in.area};
        drawn_ = DrawSolarGraph(c, run, choice(), in.decimalSign);
    }
    ui_->Graf->refresh();
}

void SolarGraph::resizeEvent(QResizeEvent *event) {
    plat::Form::resizeEvent(event);
    plat::PictureBox *graf = ui_->Graf;
    // Keeps the left and top margins on the right and bottom too: a width of 800 with x at 10
    // gives 780. The size stays at least 1, as when 20 - 2 * 10 gives 0.
    graf->resize(std::max(1, std::abs(width() - 2 * graf->x())),
                 std::max(1, std::abs(height() - 2 * graf->y())));
    // As the window always did: a new size brings back the first choices.
    Form_Load();
}

void SolarGraph::updatePrintDo() {
    bool any = false;
    for (const plat::CheckBox *box : printVal_)
        any = any || box->isChecked();
    ui_->PrintDo->setEnabled(any);
}

void SolarGraph::Print_Click() {
    updatePrintDo();
    ui_->PrintPanel->move(0, 0);
    ui_->PrintPanel->raise();
    ui_->PrintPanel->setVisible(true);
}

void SolarGraph::PrintDo_Click() {
    std::array<bool, 6> ticked{};
    int n = 0;
    for (size_t i = 0; i < printVal_.size(); ++i) {
        ticked[i] = printVal_[i]->isChecked();
        n += ticked[i] ? 1 : 0;
    }
    // The method can be called without the button, so the count is tested here too; the panel then
    // stays open for another choice.
    if (n == 0) {
        services_.tell("no data are selected");
        return;
    }
    const SolarGraphInputs in = inputs_();
    // Cleared before the attempt, so it stays empty after a failure, without a run and when a real
    // printer took the pages.
    lastPdf_.clear();
    if (in.source) {
        // Named in the language of the moment.
        constexpr int kFileText = 9454;
        plat::PrinterCanvas printer(in.print.pdfPath(services_.text(kFileText)));
        PrintDevices devices;
        devices.printer = &printer;
        devices.prompt = &services_.prompt();
        // The pages go to the printer (or its PDF); this window has no preview of its own.
        PrinterProp &prints = in.settings.prints();
        const auto preview = prints.preview;
        prints.preview = false;
        PrintJob job(in.settings, devices);
        job.PrintFromForm = 1;
        PrintSolarPages(job, in, ticked);
        prints.preview = preview;
        if (printer.finish()) {
            if (printer.printsToPdf())
                lastPdf_ = printer.pdfPath().toStdString();
            // Where the pages went, as every print to a file says.
            in.print.tellPrinted(printer.writtenFiles());
        } else {
            // A failure is told even when the printer gives no reason.
            in.print.told({{}, printer.errorString().toStdString()}, in.settings.Language().Strings(8105));
        }
    }
    ui_->PrintPanel->setVisible(false);
}

void PrintSolarPages(PrintJob &job, const SolarGraphInputs &in, const std::array<bool, 6> &ticked) {
    if (!in.source)
        throw std::logic_error("the solar graph's printout has no run to print");
    // Counts the pages still to come, so at least one must be ticked for the document to be ended.
    // With 0 and 3 ticked, n is 2: choice 0 leaves 1 and starts a new page, choice 3 prints
    // orientation 2, leaves 0 and ends the document.
    int n = static_cast<int>(std::count(ticked.begin(), ticked.end(), true));
    NumberFormat format;
    format.decimalSign = in.decimalSign;
    const SolarGraphPageInputs pages{*in.source, in.classMin, in.classMax, [] { QApplication::beep(); },
                                     format};
    NumberedPages numbering(job, n);
    BeginPrintPage(job);
    for (int i = 0; i < 6; ++i) {
        if (!ticked[static_cast<size_t>(i)])
            continue;
        PrintPageFrame(job, in.frame, "Solinstrålning", 1, std::string());
        if (i == 0)
            PrintSolarPage10(job, pages);
        else
            PrintSolarPage2(job, pages, i - 1);
        --n;
        if (n >= 1)
            NewPrintPage(job);
        else
            EndPrintDocument(job);
    }
}

SolarGraph &showSolarGraph(QPointer<SolarGraph> &window, RequiredFunction<SolarGraphInputs()> inputs,
                           Services services, QWidget *owner) {
    // One window for the program run, kept in window.
    if (!window) {
        // inputs, services and owner count only when a window is created; an open one keeps those
        // it has.
        window = new SolarGraph(std::move(inputs), services, owner);
        // Closing deletes the window, which empties the QPointer, and the next call makes a new
        // one.
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->showInFront();
    return *window;
}

SolarGraphInputs solarGraphInputsOf(const EngineState &e, ProgramSettings &settings) {
    SolarGraphInputs in{.settings = settings};
    // The source refers to e, while the class limits below are copied as they stand at this call.
    in.source = std::make_shared<RunSolarByDirection>(e);
    in.classMin = e.climate.TempClassMin[0];
    in.classMax = e.climate.TempClassMax[0];
    return in;
}

} // namespace qel
