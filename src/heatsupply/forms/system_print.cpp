#include "heatsupply/forms/system_print.h"

#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "heatsupply/forms/heatsupply_windows_state.h"
#include "heatsupply/primar_energi.h"
#include "heatsupply/production_print.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/print_output.h"
#include "platform/qt/printer_canvas.h"
#include "platform/qt/qt_convert.h"
#include "settings/settings_globals.h"

#include "ui_system_print.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace qel::heat {

namespace {

// The page at 96 dots per inch.
constexpr int kPagePixelsWide = static_cast<int>(kSupplyPageWidth / 2.54 * 96 + 0.5);
constexpr int kPagePixelsHigh = static_cast<int>(kSupplyPageHeight / 2.54 * 96 + 0.5);

} // namespace

struct SystemPrint::Page {
    plat::ImageCanvas canvas{kPagePixelsWide, kPagePixelsHigh};
    // What the page was drawn from, for the printer.
    std::unique_ptr<Primärenergi> supply = std::make_unique<Primärenergi>();
};

SystemPrint::SystemPrint(const Services &services, QWidget *parent)
    : plat::Form("Systemprint", parent), page_(std::make_unique<Page>()),
      ui_(std::make_unique<Ui::Systemprint>()), services_(services) {
    ui_->setupUi(this);
    adoptControls();
    view_ = ui_->HOLDER;
    connect(ui_->PrintPage, &QPushButton::clicked, this,
            [this] { printPage(plat::PrintOutput({}, services_.prompt())); });
    connect(ui_->ClosePage, &QPushButton::clicked, this, &QWidget::close);
    makeDialogBox();
    resize(kPagePixelsWide + 40, 700);
}

SystemPrint::~SystemPrint() = default;

const QImage &SystemPrint::page() const {
    return page_->canvas.image();
}

void SystemPrint::PrintIt(const Primärenergi &supply) {
    page_->supply->CopyOf(supply);
    page_->canvas.setBackColor(kWhite);
    page_->canvas.cls();
    paintSupplyTemperaturePage(page_->canvas, supply);
    view_->setPixmap(QPixmap::fromImage(page_->canvas.image()));
    view_->resize(page_->canvas.image().size());
}

QString SystemPrint::printPage(const plat::PrintOutput &print) {
    // Told where the page went, or "The printout failed." and why. Named in the language of the moment.
    constexpr int kFileText = 9453;
    return print
        .print(
            services_.text(kFileText),
            [&](plat::PrinterCanvas &printer) {
                printer.newPage();
                paintSupplyTemperaturePage(printer, *page_->supply);
                return printer.endDoc();
            },
            services_.text(8105))
        .file;
}

SystemPrint &showSystemPrint(QPointer<SystemPrint> &shown, const Primärenergi &supply,
                             const Services &services, QWidget *parent) {
    return showKept(
        shown, [&] { return new SystemPrint(services, parent); },
        [&](SystemPrint &open) { open.PrintIt(supply); });
}

} // namespace qel::heat
