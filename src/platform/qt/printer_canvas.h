#pragma once
// The printer as a canvas. Prints to the system's default printer, or, where there is none, to a PDF file.
// The document starts with the first drawing; newPage() and endDoc() work as the original's printer object.
#include "platform/qt/painter_canvas.h"

#include <QPainter>
#include <QPrinter>
#include <QString>

#include <memory>

class QTemporaryFile;

namespace plat {

class PrinterCanvas : public PainterCanvas {
public:
    enum class Output { DefaultPrinterOrPdf, Pdf };

    // pdfPath: where the PDF goes when no printer is used (A4, 600 dpi).
    explicit PrinterCanvas(const QString &pdfPath, Output output = Output::DefaultPrinterOrPdf);
    // Ends an open document, so nothing drawn is lost.
    ~PrinterCanvas() override;
    PrinterCanvas(const PrinterCanvas &) = delete;
    PrinterCanvas &operator=(const PrinterCanvas &) = delete;

    // For settings before the first drawing: orientation, page size, the printer dialog.
    QPrinter &printer() { return printer_; }
    bool printsToPdf() const { return toPdf_; }
    const QString &pdfPath() const { return pdfPath_; }
    bool documentOpen() const { return painter_.isActive(); }

    // Starts a new page; when no document is open yet, starts the document on its first page.
    void newPage() override;
    // Ends the document and sends it; a PDF replaces the file at pdfPath whole. Nothing happens when
    // nothing was drawn. Returns false, with errorString(), when the job or the file failed.
    bool endDoc() override;
    const QString &errorString() const { return error_; }

    // The printable area of the page.
    int pixelWidth() const override { return printer_.width(); }
    int pixelHeight() const override { return printer_.height(); }
    double dotsPerInch() const override { return printer_.resolution(); }

protected:
    void clearSurface() override {} // paper cannot be erased
    bool backColorErases() const override { return false; }
    void paint(const std::function<void(QPainter &)> &draw) override;
    const QPaintDevice *metricsDevice() const override { return &printer_; }

private:
    bool beginDocument();

    QPrinter printer_;
    QPainter painter_;
    QString pdfPath_;
    bool toPdf_ = false;
    // The PDF is written here first and copied over pdfPath whole at endDoc().
    std::unique_ptr<QTemporaryFile> spool_;
    QString error_;
};

} // namespace plat
