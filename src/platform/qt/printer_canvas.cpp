#include "platform/qt/printer_canvas.h"

#include "platform/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPrinterInfo>
#include <QTemporaryFile>

namespace plat {

namespace {
// Printer pixels as the original's printers had them; pen widths are given in these.
constexpr int kPdfDotsPerInch = 600;
} // namespace

PrinterCanvas::PrinterCanvas(const QString &pdfPath, Output output)
    : printer_(QPrinter::HighResolution), pdfPath_(pdfPath) {
    QPrinterInfo defaultPrinter =
        output == Output::DefaultPrinterOrPdf ? QPrinterInfo::defaultPrinter() : QPrinterInfo();
    if (!defaultPrinter.isNull()) {
        printer_.setPrinterName(defaultPrinter.printerName());
        return;
    }
    toPdf_ = true;
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setResolution(kPdfDotsPerInch);
    printer_.setPageSize(QPageSize(QPageSize::A4));
    spool_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/qel-print-XXXXXX.pdf");
    if (spool_->open()) {
        spool_->close(); // QPrinter writes it by name; the object keeps the name reserved
        printer_.setOutputFileName(spool_->fileName());
    } else {
        error_ = "cannot create a temporary file for printing: " + spool_->errorString();
    }
}

PrinterCanvas::~PrinterCanvas() {
    endDoc();
}

bool PrinterCanvas::beginDocument() {
    if (painter_.isActive())
        return true;
    if (toPdf_ && printer_.outputFileName().isEmpty())
        return false;
    if (!painter_.begin(&printer_)) {
        error_ = "cannot start printing on " + (toPdf_ ? pdfPath_ : printer_.printerName());
        return false;
    }
    error_.clear();
    return true;
}

void PrinterCanvas::paint(const std::function<void(QPainter &)> &draw) {
    if (!beginDocument())
        return;
    painter_.save();
    draw(painter_);
    painter_.restore();
}

void PrinterCanvas::newPage() {
    // A document not yet begun is already on a fresh page: starting it is the new page, so a printout
    // that begins with newPage() gets no blank first page.
    if (!painter_.isActive()) {
        beginDocument();
        return;
    }
    printer_.newPage();
}

bool PrinterCanvas::endDoc() {
    if (!painter_.isActive())
        return error_.isEmpty();
    if (!painter_.end()) {
        error_ = "the print job failed";
        return false;
    }
    if (!toPdf_)
        return true;
    QFile spooled(spool_->fileName());
    if (!spooled.open(QIODevice::ReadOnly)) {
        error_ = "cannot read the printed document: " + spooled.errorString();
        return false;
    }
    QByteArray bytes = spooled.readAll();
    WriteResult written = replaceFileAtomically(QFile::encodeName(pdfPath_).toStdString(),
                                                std::string_view(bytes.constData(), bytes.size()));
    if (!written) {
        error_ = QString::fromStdString(written.error);
        return false;
    }
    return true;
}

} // namespace plat
