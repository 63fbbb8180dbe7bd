// The print run onto the PDF printer, read back: one document with all pages in it, or one numbered
// document for every section, in print order and with no page lost; and a settings file that kept screen
// print set still prints on paper.
#include "platform/qt/print_ports.h"
#include "platform/qt/printer_canvas.h"
#include "printing/print_fakes.h"
#include "printing/print_list.h"
#include "printing/print_run.h"
#include "printing/print_run_fakes.h"
#include "settings/program_settings.h"
#include "support/pdf_words.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using plat::PrinterCanvas;
using printtest::FakePrintPages;
using qel::PrintSelection;

QString q(const fs::path &p) {
    return QString::fromStdString(p.string());
}

// The first word of every page of the files, in order.
std::vector<std::string> firstWords(const QStringList &files, int &pages) {
    std::vector<std::string> out;
    pages = 0;
    for (const QString &f : files) {
        const qeltest::PdfReadBack pdf = qeltest::readPdf(f.toStdString());
        EXPECT_TRUE(pdf.opened) << f.toStdString();
        for (int p = 1; p <= pdf.pages; ++p) {
            const auto words = pdf.texts(p);
            out.push_back(words.empty() ? std::string("(empty)") : words.front());
        }
        pages += pdf.pages;
    }
    return out;
}

// A selection of eight pages: a day-and-night diagram, the construction, the weekday internal gains, two
// production units, the energy distribution and two ventilation-loss pages.
struct Printout {
    printtest::PrintBench bench;
    FakePrintPages pages;
    PrintSelection selection = PrintSelection::Created();
    qeltest::TempDir dir;

    Printout() {
        pages.figs.NrOfUnits = 2;
        pages.figs.HolidaySplit = true;
        pages.figs.CavLossEqual = false;
        for (int box : {0, 1, 10, 16, 20})
            selection.section[box] = 1;
        selection.diagram[2] = 1;
    }

    QStringList print(bool allPages, qel::PrintRunResult &result) {
        PrinterCanvas printer(q(dir / "print.pdf"), PrinterCanvas::Output::Pdf);
        printer.setPrintAllPages(allPages);
        plat::QtPrinterControl control(printer);
        qel::PrintDevices d;
        d.printer = &printer;
        d.printerControl = &control;
        d.prompt = &bench.prompt;
        qel::PrintJob job(bench.popt, d);
        result = qel::PrintSelectedSections(job, pages, selection);
        EXPECT_TRUE(printer.finish()) << printer.errorString().toStdString();
        return printer.writtenFiles();
    }
};

const std::vector<std::string> kPageOrder = {"frame:t2766/t2767", "construction", "internal1",
                                             "frame:t3611",       "frame:t3611",  "frame:t3613",
                                             "ventilation1s",     "ventilation2s"};

TEST(PrintRunPdf, AllPagesInOneDocumentInPrintOrder) {
    Printout p;
    qel::PrintRunResult r;
    const QStringList files = p.print(true, r);
    EXPECT_EQ(r.outcome, qel::PrintRunOutcome::Printed);
    ASSERT_EQ(files, QStringList{q(p.dir / "print.pdf")});
    int pages = 0;
    EXPECT_EQ(firstWords(files, pages), kPageOrder);
    EXPECT_EQ(pages, qel::Totalpage(p.selection, p.pages.figs));
    EXPECT_EQ(pages, 8);
    // The day-and-night page carries both halves.
    const qeltest::PdfReadBack pdf = qeltest::readPdf((p.dir / "print.pdf").string());
    EXPECT_NE(pdf.find("diagram0-1", 1), nullptr);
    EXPECT_NE(pdf.find("diagram0-2", 1), nullptr);
    EXPECT_TRUE(p.bench.prompt.messages.empty());
}

TEST(PrintRunPdf, WithoutAllPagesEverySectionIsANumberedDocumentOfItsOwn) {
    Printout p;
    qel::PrintRunResult r;
    const QStringList files = p.print(false, r);
    EXPECT_EQ(r.outcome, qel::PrintRunOutcome::Printed);
    QStringList expected{q(p.dir / "print.pdf")};
    for (int n = 2; n <= 8; ++n)
        expected << q(p.dir / ("print-" + std::to_string(n) + ".pdf"));
    EXPECT_EQ(files, expected);
    int pages = 0;
    EXPECT_EQ(firstWords(files, pages), kPageOrder);
    EXPECT_EQ(pages, 8);
}

TEST(PrintRunPdf, AnAbortedRunDeliversThePagesSoFarAndTheNextRunPrints) {
    Printout p;
    p.pages.failOn = "frame:t3611";
    qeltest::ScriptedPrompt prompt;
    prompt.answer(qel::MsgResult::Abort);
    qel::PrintRunResult r;
    QStringList files;
    {
        PrinterCanvas printer(q(p.dir / "print.pdf"), PrinterCanvas::Output::Pdf);
        printer.setPrintAllPages(true);
        plat::QtPrinterControl control(printer);
        qel::PrintDevices d;
        d.printer = &printer;
        d.printerControl = &control;
        d.prompt = &prompt;
        qel::PrintJob job(p.bench.popt, d);
        r = qel::PrintSelectedSections(job, p.pages, p.selection);
        EXPECT_TRUE(printer.finish());
        files = printer.writtenFiles();
    }
    EXPECT_EQ(r.outcome, qel::PrintRunOutcome::Aborted);
    int pages = 0;
    EXPECT_EQ(firstWords(files, pages),
              (std::vector<std::string>{"frame:t2766/t2767", "construction", "internal1"}));

    p.pages.failOn.clear();
    p.pages.log.clear();
    const QStringList again = p.print(true, r);
    EXPECT_EQ(r.outcome, qel::PrintRunOutcome::Printed);
    EXPECT_EQ(firstWords(again, pages), kPageOrder);
}

TEST(PrintRunPdf, ASettingsFileThatKeptScreenPrintSetStillPrintsToPdf) {
    qeltest::TempDir settingsDir;
    printtest::PrintBench bench;
    bench.popt.prints().preview = qel::True;
    ASSERT_TRUE(bench.popt.SaveIniFile(settingsDir.path().string()));

    qel::ProgramSettings started;
    ASSERT_EQ(started.Load_ProgramImage_ADM((settingsDir / "QEL.INI").string()), 1);

    // A sheet printed straight from the print list, as the results window's print button does: no print
    // window clears the flag first.
    qeltest::TempDir dir;
    FakePrintPages pages;
    {
        PrinterCanvas printer(q(dir / "sheet.pdf"), PrinterCanvas::Output::Pdf);
        plat::QtPrinterControl control(printer);
        qel::PrintDevices d;
        d.printer = &printer;
        d.printerControl = &control;
        d.prompt = &bench.prompt;
        qel::PrintJob job(started, d); // no preview page at all: drawing there would fail
        qel::BeginPrintPage(job);
        int sub = 0;
        qel::PrintSheetByNumber(job, pages, PrintSelection::Created(), 14, sub);
        EXPECT_TRUE(printer.finish());
        EXPECT_EQ(printer.writtenFiles(), QStringList{q(dir / "sheet.pdf")});
    }
    const qeltest::PdfReadBack pdf = qeltest::readPdf((dir / "sheet.pdf").string());
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_NE(pdf.find("construction"), nullptr);
}

} // namespace
