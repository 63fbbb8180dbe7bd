#pragma once
// The printer as a canvas. Prints to the system's default printer, or, where there is none, to a PDF file.
// Pages start with the first drawing on them, so a new page on an empty page gives no sheet and a new page
// at the end leaves no blank sheet behind. endDoc() ends a section of the print run: with PrintAllPages
// the next section goes on in the same document on a new page; without it each section is a document of
// its own (a printer job, or a PDF: name.pdf, name-2.pdf, name-3.pdf, ...). The printer is the print
// module's; without the module nothing is printed and every end of a section fails with its message.
#include "platform/qt/painter_canvas.h"
#include "platform/qt/print_services.h"

#include <QPageLayout>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class QTemporaryFile;

namespace plat {

class PrinterCanvas : public PainterCanvas {
public:
    enum class Output { DefaultPrinterOrPdf, Pdf };

    // The page: A4 portrait (595 × 842 points) with margins of 18 points left and right and 19 points top
    // and bottom, whole points as the PDF writer keeps them. The printable area, 559 × 804 points or
    // 19.72 × 28.36 cm, is the 19.7 × 28.35 cm layout page centred on the sheet to within 0.2 mm, so the
    // print engine's stretch factors are 1.001 and 1.0004, and a point (x, y) of the printable area lies at
    // (0.635 + x, 0.670 + y) cm on the paper. Printers reach this close to the edge of the sheet; Qt's
    // default of 3.53 mm would leave a printable area wider than the layout and stretch it.
    static constexpr double kLeftMarginPt = 18;
    static constexpr double kTopMarginPt = 19;

    // pdfPath: where the PDF goes when no printer is used (A4, 600 dpi), the first section's file.
    explicit PrinterCanvas(const QString &pdfPath, Output output = Output::DefaultPrinterOrPdf);
    // The same with the print module in moduleFolder.
    PrinterCanvas(const QString &pdfPath, Output output, const std::filesystem::path &moduleFolder);
    // Finishes the run (finish()), so nothing drawn is lost.
    ~PrinterCanvas() override;
    PrinterCanvas(const PrinterCanvas &) = delete;
    PrinterCanvas &operator=(const PrinterCanvas &) = delete;

    // For the printer dialog before the first drawing; null without the print module.
    QPrinter *printer() { return device_ ? &device_->printer() : nullptr; }
    // The system's print dialog over the printer, modal; true when the user accepted it.
    bool showPrintDialog();
    // Before the first drawing.
    void setPageOrientation(QPageLayout::Orientation orientation);
    bool printsToPdf() const { return toPdf_; }
    const QString &pdfPath() const { return pdfPath_; }
    // The PDF files written so far, one a finished document, in order.
    const QStringList &writtenFiles() const { return written_; }
    bool documentOpen() const { return painter_.isActive(); }

    // The user's choice to keep all pages of a print run in one document; held by the caller.
    void setPrintAllPages(bool on) { printAllPages_ = on; }
    bool printAllPages() const { return printAllPages_; }

    // Ends the page when something was drawn on it; the next drawing starts the new one.
    void newPage() override;
    // The end of a section: with PrintAllPages a new page, otherwise the end of the document, which is
    // sent, or written whole (a temporary file beside it, renamed over it) to its numbered file. Nothing
    // happens when nothing was drawn. False, with errorString(), once the job or a file failed.
    bool endDoc() override;
    // The end of the print run: ends an open document whatever PrintAllPages says. A PDF run that wrote
    // files removes the numbered files beyond its own that an earlier run left.
    bool finish();
    const QString &errorString() const { return error_; }

    // The fonts a printout can choose from: the installed families and the program's font names.
    std::vector<std::string> fontNames() const;

    // The printable area of the page; without the print module the PDF's, so that a run lays out as ever.
    int pixelWidth() const override;
    int pixelHeight() const override;
    double dotsPerInch() const override;

protected:
    void clearSurface() override {} // paper cannot be erased
    bool backColorErases() const override { return false; }
    void paint(const std::function<void(QPainter &)> &draw) override;
    const QPaintDevice *metricsDevice() const override { return device_ ? &device_->paintDevice() : nullptr; }

private:
    bool beginDocument();
    bool endDocument();
    void fail(const QString &message);
    // The file of the n-th document (1 is pdfPath).
    QString documentPath(int n) const;
    QString printerName() const;

    const PrintServices *services_ = nullptr;
    std::unique_ptr<PrintDevice> device_;
    QPainter painter_;
    QString pdfPath_;
    bool toPdf_ = false;
    bool printAllPages_ = false;
    bool pageDrawn_ = false;   // something is drawn on the current page
    bool pagePending_ = false; // a new page is asked for; it starts with the next drawing
    int documents_ = 0;        // documents begun
    // The PDF being printed, beside its file; renamed over it when the document ends.
    std::unique_ptr<QTemporaryFile> spool_;
    QStringList written_;
    bool failed_ = false;        // a document of the run failed
    bool sectionFailed_ = false; // the current section's document could not begin
    QString error_;
};

} // namespace plat
