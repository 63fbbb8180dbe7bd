// The print module: the program finds it beside itself; one that is missing or of another version is named
// in the message, and a printout without it writes nothing and says why.
#include "platform/folders.h"
#include "platform/qt/print_ports.h"
#include "platform/qt/print_services.h"
#include "platform/qt/printer_canvas.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(PrintModule, TheModuleBesideTheProgramGivesItsServices) {
    std::string why;
    const plat::PrintServices *services = plat::printServices(why);
    ASSERT_NE(services, nullptr) << why;
    // A PDF writer asked for is one, whatever printers the system has.
    plat::PrinterPage page;
    page.pdfOnly = true;
    EXPECT_TRUE(services->openPrinter(page)->printsToPdf());
}

TEST(PrintModule, AModuleThatCannotServeIsNamedInTheMessage) {
    const qeltest::TempDir empty;
    const struct {
        const char *what;
        fs::path folder;
        const char *said;
    } cases[] = {
        {"missing", empty.path(), "cannot be loaded"},
        {"of another version", plat::folders::programFolder() / "other_version_module", "another version"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        EXPECT_EQ(plat::printServices(c.folder, why), nullptr);
        EXPECT_NE(why.find((c.folder / plat::kPrintModuleFileName).string()), std::string::npos) << why;
        EXPECT_NE(why.find(c.said), std::string::npos) << why;
    }
}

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
