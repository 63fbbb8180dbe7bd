#include "platform/qt/printer_canvas.h"

#include "platform/atomic_file.h"
#include "platform/folders.h"
#include "platform/qt/fonts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>

namespace plat {

namespace {
// Printer pixels as the original's printers had them; pen widths are given in these.
constexpr int kPdfDotsPerInch = 600;
// A4 in points.
constexpr double kSheetWidthPt = 595;
constexpr double kSheetHeightPt = 842;
} // namespace

int PrinterCanvas::pixelWidth() const {
    if (device_)
        return device_->paintDevice().width();
    return static_cast<int>((kSheetWidthPt - 2 * kLeftMarginPt) * kPdfDotsPerInch / 72);
}

int PrinterCanvas::pixelHeight() const {
    if (device_)
        return device_->paintDevice().height();
    return static_cast<int>((kSheetHeightPt - 2 * kTopMarginPt) * kPdfDotsPerInch / 72);
}

double PrinterCanvas::dotsPerInch() const {
    return device_ ? device_->resolution() : kPdfDotsPerInch;
}

QString PrinterCanvas::printerName() const {
    return device_ ? QString::fromStdString(device_->printerName()) : QString();
}

bool PrinterCanvas::showPrintDialog() {
    return device_ && services_->printDialog(device_->printer(), nullptr);
}

void PrinterCanvas::setPageOrientation(QPageLayout::Orientation orientation) {
    if (device_)
        device_->setLandscape(orientation == QPageLayout::Landscape);
}

PrinterCanvas::PrinterCanvas(const QString &pdfPath, Output output)
    : PrinterCanvas(pdfPath, output, folders::programFolder()) {}

PrinterCanvas::PrinterCanvas(const QString &pdfPath, Output output, const std::filesystem::path &moduleFolder)
    : pdfPath_(pdfPath) {
    std::string why;
    services_ = printServices(moduleFolder, why);
    if (!services_) {
        toPdf_ = true; // no printer to choose
        fail(QString::fromStdString(why));
        return;
    }
    PrinterPage page;
    page.pdfOnly = output == Output::Pdf;
    page.pdfDotsPerInch = kPdfDotsPerInch;
    page.leftMarginPt = kLeftMarginPt;
    page.topMarginPt = kTopMarginPt;
    device_ = services_->openPrinter(page);
    toPdf_ = device_->printsToPdf();
}

PrinterCanvas::~PrinterCanvas() {
    finish();
}

void PrinterCanvas::fail(const QString &message) {
    failed_ = true;
    error_ = message;
}

QString PrinterCanvas::documentPath(int n) const {
    if (n <= 1)
        return pdfPath_;
    const QFileInfo file(pdfPath_);
    const QString suffix = file.suffix().isEmpty() ? QString() : "." + file.suffix();
    return file.dir().filePath(file.completeBaseName() + "-" + QString::number(n) + suffix);
}

bool PrinterCanvas::beginDocument() {
    if (painter_.isActive())
        return true;
    if (!device_)
        return false; // the missing module is the run's failure already
    if (toPdf_) {
        // Printed beside its file, so a failed print leaves the file as it was and the folder's
        // trouble shows at once.
        const QFileInfo target(documentPath(documents_ + 1));
        spool_ = std::make_unique<QTemporaryFile>(target.dir().filePath(".qel-print-XXXXXX.pdf"));
        if (!spool_->open()) {
            fail("cannot write the printout in " + target.absolutePath() + ": " + spool_->errorString());
            spool_.reset();
            return false;
        }
        spool_->close(); // QPrinter writes it by name; the object keeps the name reserved
        device_->setOutputFileName(spool_->fileName());
    }
    if (!painter_.begin(&device_->paintDevice())) {
        fail("cannot start printing on " + (toPdf_ ? documentPath(documents_ + 1) : printerName()));
        spool_.reset();
        return false;
    }
    ++documents_;
    pageDrawn_ = false;
    pagePending_ = false;
    return true;
}

bool PrinterCanvas::endDocument() {
    sectionFailed_ = false;
    if (!painter_.isActive())
        return !failed_;
    pageDrawn_ = false;
    pagePending_ = false;
    if (!painter_.end()) {
        fail("the print job failed");
        spool_.reset();
        return false;
    }
    if (!toPdf_)
        return !failed_;
    const QString target = documentPath(documents_);
    QFile spooled(spool_->fileName());
    if (!spooled.open(QIODevice::ReadOnly)) {
        fail("cannot read the printed document: " + spooled.errorString());
        spool_.reset();
        return false;
    }
    const QByteArray bytes = spooled.readAll();
    spooled.close();
    spool_.reset();
    if (bytes.isEmpty()) {
        fail("nothing was printed to " + target);
        return false;
    }
    WriteResult saved = replaceFileAtomically(QFile::encodeName(target).toStdString(),
                                              std::string_view(bytes.constData(), bytes.size()));
    if (!saved) {
        fail(QString::fromStdString(saved.error));
        return false;
    }
    written_.append(target);
    return !failed_;
}

void PrinterCanvas::paint(const std::function<void(QPainter &)> &draw) {
    if (!painter_.isActive()) {
        // A document that could not begin is not tried again for every drawing of its section.
        if (sectionFailed_ || !beginDocument()) {
            sectionFailed_ = true;
            return;
        }
    }
    if (pagePending_) {
        pagePending_ = false;
        if (!device_->newPage())
            fail("cannot start a new page on " + (toPdf_ ? documentPath(documents_) : printerName()));
    }
    painter_.save();
    draw(painter_);
    painter_.restore();
    pageDrawn_ = true;
}

void PrinterCanvas::newPage() {
    // Only a page with something on it is ended; the new one waits for its first drawing.
    if (painter_.isActive() && pageDrawn_) {
        pagePending_ = true;
        pageDrawn_ = false;
    }
}

bool PrinterCanvas::endDoc() {
    if (printAllPages_ && painter_.isActive()) {
        newPage();
        return !failed_;
    }
    return endDocument();
}

bool PrinterCanvas::finish() {
    const bool ended = endDocument();
    // The numbered files of an earlier run with more documents would lie beside this run's looking
    // current: they go.
    if (toPdf_ && !written_.isEmpty())
        for (int n = documents_ + 1; QFileInfo::exists(documentPath(n)); ++n)
            QFile::remove(documentPath(n));
    return ended;
}

std::vector<std::string> PrinterCanvas::fontNames() const {
    std::vector<std::string> names;
    for (const QString &family : printerFontFamilies())
        names.push_back(family.toStdString());
    return names;
}

} // namespace plat
