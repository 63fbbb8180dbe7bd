/*
 * Prints the monthly table as a side effect of being loaded. The constructor ends in Form_Load,
 * which builds the table, places the columns, sets the option buttons, prints the page and starts
 * the timer that unloads the form. The Print button prints once more through the same printPage,
 * without the options and with the table higher up. Positions and texts on paper are read from the
 * form's controls, so these must be complete before printPage runs. The outcome is left in the
 * State.
 */
#include "results/forms/month_data_print.h"

#include "common/forms/window_slot.h"
#include "platform/qt/print_output.h"
#include "platform/qt/printer_canvas.h"
#include "platform/qt/qt_convert.h"
#include "printing/page_frame.h"
#include "printing/picture_placement.h"
#include "printing/print_job.h"
#include "printing/text_rows.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "ui_month_data_print.h"

namespace qel {

namespace {

// The page width the value columns are laid across, in twips.
constexpr std::int32_t kPageTwips = 10000;

// Controls are placed in twips, the print rows in centimetres. At about 567 twips to the
// centimetre, a label at 1134 twips lands about 2 cm from the table's left edge.
float cm(double twips) {
    return static_cast<float>(twips / kTwipsPerCm);
}

} // namespace

MonthDataPrint::MonthDataPrint(State &state, MonthDataSource source, std::array<int, 3> selection,
                               QWidget *parent)
    : plat::Form(QStringLiteral("MonthDataPrint"), parent), ui_(std::make_unique<Ui::MonthDataPrint>()),
      state_(state), source_(std::move(source)), selection_(selection) {
    ui_->setupUi(this);
    adoptControls();
    grid_ = std::make_unique<MonthTableGrid>(*this, *ui_->EnergiInSiff, false, 1800);
    boxes_ = gatherMonthChoiceBoxes(*ui_);
    for (plat::CheckBox *box : boxes_.isEl)
        connect(box, &QCheckBox::clicked, this, [this] { dataval(); });
    connect(ui_->Print, &QPushButton::clicked, this, [this] { Print_Click(); });
    // The timer is set up before Form_Load starts it. It starts only after the page is printed, so
    // the time printing takes does not count, and it fires from the event loop, never in the
    // middle of the constructor.
    timer_.setInterval(100);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { Unload(); });
    Form_Load();
}

MonthDataPrint::~MonthDataPrint() = default;

void MonthDataPrint::dataval() {
    try {
        MonthTableChoice c;
        // An index outside 0 to 2 falls back to part 0, and a quantity other than 1 counts as 0,
        // so -1 or 3 still gives a table.
        c.dayPart = selection_[1] >= 0 && selection_[1] <= 2 ? selection_[1] : 0;
        c.quantity = selection_[2] == 1 ? 1 : 0;
        // The electricity boxes are this form's own; the window's ticks are not part of the
        // selection handed over.
        readIsEl(boxes_, c);
        const std::unique_ptr<MonthTableValues> values = source_.freshValues();
        const MonthTableUnits units = source_.units();
        table_ = BuildMonthTable(*values, c, units, source_.settings(), source_.formatter, source_.text);
        grid_->show(table_, *ui_->Gruppnamn_4);
        // The lower grey band goes with the second unit's rows.
        ui_->Shape3_1->setVisible(units.NrOfUnits >= 2);
    } catch (const std::exception &error) {
        besideBox([&] {
            return source_.services.ask(source_.text(1307) + error.what(), MsgButtons::OK,
                                        MsgIcon::Information, "ResSiff-dataval");
        });
    }
}

void MonthDataPrint::Form_Load() {
    applyIsEl2Look(boxes_, source_);
    dataval();
    // printTable takes its positions from the labels, so the columns must be spread before the
    // page is printed.
    grid_->placeColumns(ScalePage(kPageTwips));
    for (plat::Label *band : {ui_->Shape1_7, ui_->Shape1_8, ui_->Shape1_9, ui_->Shape2, ui_->Shape3_0,
                              ui_->Shape3_1, ui_->Shape4})
        band->setWidth(kPageTwips + 100);
    // An index outside the group, such as -1, leaves its buttons as they are.
    auto choose = [](auto &group, int index) {
        if (index >= 0 && index < static_cast<int>(group.size()))
            group[static_cast<size_t>(index)]->setValue(true);
    };
    // dataval takes its choice from selection_, not from these buttons; they are set for
    // printOptions, which prints the state of each one.
    choose(boxes_.tableType, selection_[0]);
    choose(boxes_.dayPart, selection_[1]);
    choose(boxes_.types, selection_[2]);
    // The option pane starts 5 cm down the page, so the table begins at 8 cm here; Print_Click
    // leaves the pane out and starts the table at 5 cm.
    printPage(true, 8.0f);
    timer_.start();
}

void MonthDataPrint::Print_Click() {
    // Without a printer the page goes to a PDF, so there is always somewhere to print.
    PrinterProp &prints = source_.printSettings.prints();
    // The scales belong to the shared print settings, so a 0 replaced by 1 here stays replaced
    // after this printout.
    if (prints.Scale_X1 == 0)
        prints.Scale_X1 = 1.0f;
    if (prints.Scale_Y1 == 0)
        prints.Scale_Y1 = 1.0f;
    printPage(false, 5.0f);
}

void MonthDataPrint::printPage(bool withOptions, float tableTop) {
    // Named in the language of the moment.
    constexpr int kFileText = 9475;
    // Declared before devices and job because devices points to it: locals are destroyed in
    // reverse order, so the canvas goes last.
    plat::PrinterCanvas printer(source_.print.pdfPath(source_.text(kFileText)));
    PrintDevices devices;
    devices.printer = &printer;
    devices.prompt = &source_.services.prompt();
    ProgramSettings &s = source_.printSettings;
    // This printout has no preview page of its own: it goes to the printer (or its PDF).
    const Boolean preview = s.prints().preview;
    // Switched off for this job only; the saved value is put back once the document has ended.
    s.prints().preview = false;
    PrintJob job(s, devices);
    job.PrintFromForm = 1;
    NumberedPages numbering(job, 1);
    BeginPrintPage(job);
    const PageFrameInputs frame = source_.frameInputs();
    PrintPageFrame(job, frame, "Månadsdata", 1, std::string());
    if (withOptions)
        printOptions(job, 3.6f, 5.0f);
    printTable(job, 1.6f, tableTop);
    const bool ok = EndPrintDocument(job) && printer.finish();
    s.prints().preview = preview;
    // Counts failed printouts too. The two texts below describe only the latest one, and lastPdf
    // stays empty when the page went to a printer.
    ++state_.printouts;
    state_.lastError = ok ? std::string() : printer.errorString().toStdString();
    state_.lastPdf = ok && printer.printsToPdf() ? printer.pdfPath().toStdString() : std::string();
    if (!ok)
        besideBox([&] {
            return source_.services.ask(source_.text(1307) + state_.lastError, MsgButtons::OK,
                                        MsgIcon::Exclamation);
        });
    else
        besideBox([&] { source_.print.tellPrinted(printer.writtenFiles()); });
}

void MonthDataPrint::printOptions(PrintJob &job, float left, float top) {
    struct Group {
        plat::Frame *frame;
        std::vector<plat::OptionButton *> options;
    };
    const Group groups[] = {{ui_->TableType_Frame, {boxes_.tableType.begin(), boxes_.tableType.end()}},
                            {ui_->Frame1, {boxes_.dayPart.begin(), boxes_.dayPart.end()}},
                            {ui_->Frame2, {boxes_.types.begin(), boxes_.types.end()}}};
    for (const Group &g : groups) {
        // x() and width() of a widget are pixels and need the factor; Left() and Top() of the
        // buttons below are twips already and count from the frame's corner, hence the added fx
        // and fy.
        const float fx = left + cm(g.frame->x() * plat::twipsPerPixel);
        const float fy = top + cm(g.frame->y() * plat::twipsPerPixel);
        PrintTextRowScaled(job, g.frame->title().toStdString(), fx, fy,
                           cm(g.frame->width() * plat::twipsPerPixel), 0.45, 8, true, false, 1, 0);
        for (plat::OptionButton *o : g.options)
            PrintTextRowGlobal(job, o->Value(), o->Caption().toStdString(), {}, fx + cm(o->Left()),
                               fy + cm(o->Top()), cm(o->Width()), cm(o->Height()), 8, false, false, 1, 0);
    }
}

void MonthDataPrint::printTable(PrintJob &job, float left, float top) {
    auto put = [&](const plat::Label &l, bool bold, int frame) {
        // isHidden tells whether a label was hidden on purpose. During Form_Load the form is not
        // yet on screen, so a test of isVisible would leave out every label.
        if (l.isHidden() || l.Caption().isEmpty())
            return;
        PrintTextRowScaled(job, l.Caption().toStdString(), left + cm(l.Left()), top + cm(l.Top()),
                           cm(l.Width()), cm(l.Height()), 7, bold, false, 1, frame);
    };
    put(*ui_->Gruppnamn_4, true, 0);
    for (int k = 0; k < kMonthTableColumns; ++k)
        put(*grid_->MyLabel(k), true, 0);
    for (int row : monthTableRowOrder()) {
        put(*grid_->Desc_E(row), false, 0);
        // Only the value cells get a frame; headings and row captions are printed without one.
        for (int k = 0; k < kMonthTableColumns; ++k)
            put(*grid_->Res(row, k), false, 1);
    }
}

void showMonthDataPrint(plat::FormSlot<MonthDataPrint> &slot, MonthDataSource source,
                        const std::array<int, 3> &selection) {
    // Loading is what prints, so a call while the form is open prints nothing and drops the new
    // source and selection.
    if (slot.isLoaded()) {
        slot.form()->showInFront();
        return;
    }
    slot.load(std::move(source), selection).showInFront();
}

} // namespace qel
