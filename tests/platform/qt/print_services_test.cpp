// The print module's printer, and a printout without the module: it writes nothing and says why.
#include "platform/qt/print_ports.h"
#include "platform/qt/print_services.h"
#include "platform/qt/printer_canvas.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(PrintModule, WithoutTheModuleAPrintoutWritesNothingAndEveryEndSaysWhy) {
    const qeltest::TempDir nowhere;
    const qeltest::TempDir dir;
    const QString pdf = QString::fromStdString((dir / "x.pdf").string());
    plat::PrinterCanvas printer(pdf, plat::PrinterCanvas::Output::DefaultPrinterOrPdf, nowhere.path());
    int dialogs = 0;
    plat::QtPrinterControl control(printer, [&](QPrinter &) { return ++dialogs, false; });
    control.setCancelError(true);
    EXPECT_NO_THROW(control.showPrinterDialog()); // no printer to choose, so no cancel either
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(printer.printer(), nullptr);

    // The page is laid out as on the PDF: 559 × 804 points.
    printer.scaleCentimetres(0, 0);
    EXPECT_NEAR(printer.scaleWidth(), 559 / 72.0 * 2.54, 0.005);
    EXPECT_NEAR(printer.scaleHeight(), 804 / 72.0 * 2.54, 0.005);
    printer.setFontName("Arial");
    printer.setFontSize(12);
    EXPECT_GT(printer.textWidth("text"), 0);
    printer.setCurrentX(2);
    printer.setCurrentY(2);
    printer.printText("text");
    printer.newPage();
    printer.printText("more");

    const std::string module = (nowhere.path() / plat::kPrintModuleFileName).string();
    for (const bool ended : {printer.endDoc(), printer.finish()}) {
        EXPECT_FALSE(ended);
        EXPECT_NE(printer.errorString().toStdString().find(module), std::string::npos)
            << printer.errorString().toStdString();
    }
    EXPECT_TRUE(printer.writtenFiles().isEmpty());
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

} // namespace
