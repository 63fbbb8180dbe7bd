/*
 * Offers printing through Qt's print support behind one exported C function. A caller asks that
 * function for the services object, and the services open print devices, list printers and run the
 * print dialog. A device is set up completely in its constructor, as a real printer or as a PDF
 * writer, and the caller then paints on it.
 */
#include "platform/qt/print_services.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace plat {

namespace {

class Printer final : public PrintDevice {
public:
    explicit Printer(const PrinterPage &page) : printer_(QPrinter::HighResolution) {
        // pdfOnly leaves the info null, just as a system without a default printer does, so both
        // cases take the PDF branch below.
        const QPrinterInfo defaultPrinter = page.pdfOnly ? QPrinterInfo() : QPrinterInfo::defaultPrinter();
        if (!defaultPrinter.isNull()) {
            printer_.setPrinterName(defaultPrinter.printerName());
        } else {
            toPdf_ = true;
            printer_.setOutputFormat(QPrinter::PdfFormat);
            // Only the PDF gets a resolution from the page; a real printer keeps the one that
            // HighResolution mode chose.
            printer_.setResolution(page.pdfDotsPerInch);
        }
        // Size and orientation come before the margins, because Qt checks margins against the
        // current page layout.
        printer_.setPageSize(QPageSize(QPageSize::A4));
        printer_.setPageOrientation(QPageLayout::Portrait);
        const QMarginsF wanted(page.leftMarginPt, page.topMarginPt, page.leftMarginPt, page.topMarginPt);
        // The left margin serves for the right as well, and the top one for the bottom.
        if (!printer_.setPageMargins(wanted, QPageLayout::Point)) {
            // A printer that cannot print this close to the edge of the sheet keeps its own smallest margins.
            QPageLayout layout = printer_.pageLayout();
            // The minimum margins are read in the layout's units, so these must be points before
            // the comparison. With 10 wanted and a minimum of 12 the margin becomes 12; with 18
            // wanted it stays 18.
            layout.setUnits(QPageLayout::Point);
            const QMarginsF least = layout.minimumMargins();
            printer_.setPageMargins(
                QMarginsF(std::max(wanted.left(), least.left()), std::max(wanted.top(), least.top()),
                          std::max(wanted.right(), least.right()), std::max(wanted.bottom(), least.bottom())),
                QPageLayout::Point);
        }
    }

    QPaintDevice &paintDevice() override { return printer_; }
    QPrinter &printer() override { return printer_; }
    bool printsToPdf() const override { return toPdf_; }
    std::string printerName() const override { return printer_.printerName().toStdString(); }
    int resolution() const override { return printer_.resolution(); }
    void setOutputFileName(const QString &file) override { printer_.setOutputFileName(file); }
    bool newPage() override { return printer_.newPage(); }
    void setLandscape(bool landscape) override {
        printer_.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    }

private:
    QPrinter printer_;
    bool toPdf_ = false;
};

class Services final : public PrintServices {
public:
    std::unique_ptr<PrintDevice> openPrinter(const PrinterPage &page) const override {
        return std::make_unique<Printer>(page);
    }
    std::vector<std::string> printerNames() const override {
        std::vector<std::string> names;
        for (const QString &name : QPrinterInfo::availablePrinterNames())
            names.push_back(name.toStdString());
        return names;
    }
    std::string defaultPrinterName() const override {
        return QPrinterInfo::defaultPrinterName().toStdString();
    }
    bool printDialog(QPrinter &printer, QWidget *parent) const override {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
    // The printer here only carries the dialog's choice: its name is returned and nothing is
    // printed. A cancelled dialog gives no value, which differs from an empty name.
    std::optional<std::string> choosePrinter(QWidget *parent) const override {
        QPrinter printer;
        if (!printDialog(printer, parent))
            return std::nullopt;
        return printer.printerName().toStdString();
    }
    double sheetHeightPoints(const std::string &printerName) const override {
        const QPrinter printer(QPrinterInfo::printerInfo(QString::fromStdString(printerName)));
        // fullRect is the whole sheet with its margins, not just the printable part.
        return printer.pageLayout().fullRect(QPageLayout::Point).height();
    }
};

constexpr Services kServices;

} // namespace

} // namespace plat

// The version must match exactly; any other gets null, so a caller never uses an interface laid
// out differently. The object is static and stays owned by this module: callers must not delete
// it.
extern "C" __attribute__((visibility("default"))) const plat::PrintServices *qelPrintServices(int version) {
    return version == plat::kPrintServicesVersion ? &plat::kServices : nullptr;
}
