#pragma once
// The printer, its dialogs and the PDF writer need the print-support library, which a start never uses:
// they are in a module beside the program, loaded at the first print or question about the printers. The
// program's canvas draws on the module's device with its own painter.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPaintDevice;
class QPrinter;
class QString;
class QWidget;

namespace plat {

// The sheet a printer canvas asks for: A4 portrait with margins of leftMarginPt left and right and
// topMarginPt top and bottom, or the printer's least where it cannot print so close to the edge.
struct PrinterPage {
    bool pdfOnly = false; // a PDF even where the system has a default printer
    int pdfDotsPerInch = 600;
    double leftMarginPt = 0;
    double topMarginPt = 0;
};

// The system's default printer, or with none a PDF writer, that a painter draws on.
class PrintDevice {
public:
    virtual ~PrintDevice() = default;
    virtual QPaintDevice &paintDevice() = 0;
    // The printer itself, for its dialog.
    virtual QPrinter &printer() = 0;
    virtual bool printsToPdf() const = 0;
    virtual std::string printerName() const = 0;
    virtual int resolution() const = 0;
    // Where the PDF goes; the file is written by name when the painter ends.
    virtual void setOutputFileName(const QString &file) = 0;
    virtual bool newPage() = 0;
    virtual void setLandscape(bool landscape) = 0;
};

class PrintServices {
public:
    virtual std::unique_ptr<PrintDevice> openPrinter(const PrinterPage &page) const = 0;
    virtual std::vector<std::string> printerNames() const = 0;
    virtual std::string defaultPrinterName() const = 0;
    // The system's print dialog over printer, modal; true when the user accepted it.
    virtual bool printDialog(QPrinter &printer, QWidget *parent) const = 0;
    // The system's print dialog on a printer of its own: the printer chosen, nothing when cancelled.
    virtual std::optional<std::string> choosePrinter(QWidget *parent) const = 0;
    // The height of the named printer's sheet in points; an unknown name is the default printer.
    virtual double sheetHeightPoints(const std::string &printerName) const = 0;

protected:
    ~PrintServices() = default;
};

// The module's one entry: its services when it was built with the program's interface version, else null.
inline constexpr int kPrintServicesVersion = 1;
inline constexpr const char *kPrintServicesEntry = "qelPrintServices";
inline constexpr const char *kPrintModuleFileName = "libqelprint.so";

// The module in folder (by default the program's own); null with the reason for the user in why when it
// cannot be loaded.
const PrintServices *printServices(const std::filesystem::path &folder, std::string &why);
const PrintServices *printServices(std::string &why);

} // namespace plat
