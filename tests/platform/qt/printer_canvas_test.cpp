/*
 * Prints small texts into temporary folders and reads the finished PDFs back, so that sheets,
 * positions, fonts and file names are judged from the output as well as from the canvas's own
 * answers. A printout follows one path: scale, font and position are set, text is printed, newPage
 * separates sheets, endDoc closes a section and finish closes the run. Whether a section becomes a
 * file of its own or part of a single document depends on setPrintAllPages, which is set before
 * the first text. Failures are followed through return values, the error text, the list of written
 * files and what is left in the folder.
 */
#include "platform/qt/fonts.h"
#include "platform/qt/print_output.h"
#include "platform/qt/printer_canvas.h"
#include "support/pdf_words.h"
#include "support/planted_link.h"
#include "support/test_env.h"

#include <QDir>
#include <QFontDatabase>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using plat::PrinterCanvas;
using qeltest::readPdf;

QString q(const fs::path &p) {
    // fromStdString reads the bytes as UTF-8.
    return QString::fromStdString(p.string());
}

// A page text in the layout's centimetres, at (2, y).
void printAt(PrinterCanvas &printer, const std::string &text, double y = 2) {
    // Scale, font and position are set anew for each text, so the helper does not depend on what
    // the canvas keeps across newPage or endDoc.
    printer.scaleCentimetres(0, 0);
    printer.setFontName("Arial");
    printer.setFontSize(12);
    printer.setCurrentX(2);
    printer.setCurrentY(y);
    printer.printText(text);
}

// The names in a folder, hidden ones too (a temporary file left behind would show).
std::vector<std::string> namesIn(const fs::path &folder) {
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives names in no particular order, so they are sorted for comparison
    // with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// Three sections as a print run prints them: the first of two pages, each page ending with a new page
// as the page printers do, each section ending with the end of the document.
void printThreeSections(PrinterCanvas &printer) {
    printAt(printer, "Section1page1");
    printer.newPage();
    printAt(printer, "Section1page2");
    printer.newPage();
    EXPECT_TRUE(printer.endDoc()) << printer.errorString().toStdString();
    printAt(printer, "Section2");
    printer.newPage();
    EXPECT_TRUE(printer.endDoc()) << printer.errorString().toStdString();
    // Unlike the other two, this section ends without a new page, so both endings are covered:
    // closing just after a page break and closing on a page with text.
    printAt(printer, "Section3");
    EXPECT_TRUE(printer.endDoc()) << printer.errorString().toStdString();
}

TEST(PrinterCanvasPdf, SectionsGoIntoOneDocumentWithPrintAllPagesAndIntoNumberedFilesWithout) {
    {
        qeltest::TempDir dir;
        PrinterCanvas printer(q(dir / "run.pdf"), PrinterCanvas::Output::Pdf);
        printer.setPrintAllPages(true);
        printThreeSections(printer);
        // endDoc has returned true three times by now, yet nothing is listed: with print-all-pages
        // on, the file counts as written once finish has closed the run.
        EXPECT_TRUE(printer.writtenFiles().isEmpty()) << "the run is still open";
        EXPECT_TRUE(printer.finish()) << printer.errorString().toStdString();
        EXPECT_EQ(printer.writtenFiles(), QStringList{q(dir / "run.pdf")});
        // The listing includes hidden names, so it also shows that no temporary file is left next
        // to the result.
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"run.pdf"});
        const qeltest::PdfReadBack pdf = readPdf(dir / "run.pdf");
        ASSERT_TRUE(pdf.opened);
        EXPECT_EQ(pdf.pages, 4) << "one page a drawn page, no blank page between the sections or after them";
        EXPECT_EQ(pdf.texts(1), std::vector<std::string>{"Section1page1"});
        EXPECT_EQ(pdf.texts(2), std::vector<std::string>{"Section1page2"});
        EXPECT_EQ(pdf.texts(3), std::vector<std::string>{"Section2"});
        EXPECT_EQ(pdf.texts(4), std::vector<std::string>{"Section3"});
    }
    {
        qeltest::TempDir dir;
        PrinterCanvas printer(q(dir / "run.pdf"), PrinterCanvas::Output::Pdf);
        printThreeSections(printer);
        // The first file keeps the name given, and later ones get -2 and -3 before the extension.
        // finish is not called here: each endDoc completes its own file.
        EXPECT_EQ(printer.writtenFiles(),
                  (QStringList{q(dir / "run.pdf"), q(dir / "run-2.pdf"), q(dir / "run-3.pdf")}));
        // The order differs from the one above because the listing is sorted, and '-' comes before
        // '.' in ASCII.
        EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"run-2.pdf", "run-3.pdf", "run.pdf"}));
        const struct {
            const char *file;
            std::vector<std::vector<std::string>> pages;
        } files[] = {{"run.pdf", {{"Section1page1"}, {"Section1page2"}}},
                     {"run-2.pdf", {{"Section2"}}},
                     {"run-3.pdf", {{"Section3"}}}};
        for (const auto &f : files) {
            const qeltest::PdfReadBack pdf = readPdf(dir / f.file);
            ASSERT_TRUE(pdf.opened) << f.file;
            // The page count is asserted before the loop reads texts page by page, with pages
            // counted from 1.
            ASSERT_EQ(pdf.pages, static_cast<int>(f.pages.size())) << f.file;
            for (size_t p = 0; p < f.pages.size(); ++p)
                EXPECT_EQ(pdf.texts(static_cast<int>(p) + 1), f.pages[p]) << f.file << " page " << p + 1;
        }
    }
}

TEST(PrinterCanvasPdf, ARunOfFewerFilesLeavesNoNumberedFileOfAnEarlierRun) {
    qeltest::TempDir dir;
    {
        PrinterCanvas printer(q(dir / "run.pdf"), PrinterCanvas::Output::Pdf);
        printThreeSections(printer);
        // The sections are already closed by endDoc, and finish still reports success with nothing
        // left to write.
        EXPECT_TRUE(printer.finish());
    }
    // The name starts like a numbered file but has no number after the dash, so it must survive
    // the clean-up. The temporary stream closes at the end of this statement, so the file is
    // complete before the next run.
    std::ofstream(dir / "run-x.pdf") << "not ours";
    // One document now: the earlier run's second and third files go, what is not of the run stays.
    PrinterCanvas printer(q(dir / "run.pdf"), PrinterCanvas::Output::Pdf);
    printer.setPrintAllPages(true);
    printThreeSections(printer);
    EXPECT_TRUE(printer.finish());
    EXPECT_EQ(printer.writtenFiles(), QStringList{q(dir / "run.pdf")});
    // run-2.pdf and run-3.pdf from the first run are gone, although the second run wrote neither
    // of them.
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"run-x.pdf", "run.pdf"}));
}

TEST(PrinterCanvasPdf, ANewPageGivesASheetOnlyAfterSomethingWasDrawn) {
    // d: a text drawn, n: a new page; the sheets the PDF holds.
    const struct {
        const char *script;
        int pages;
    } cases[] = {{"dnd", 2}, {"ndnnd", 2}, {"dndn", 2}, {"dn", 1}, {"nn", 0}, {"", 0}, {"dnnnnd", 2}};
    for (const auto &c : cases) {
        // A folder for each case, so that a script that draws nothing can be recognised by an
        // empty listing.
        qeltest::TempDir dir;
        {
            PrinterCanvas printer(q(dir / "p.pdf"), PrinterCanvas::Output::Pdf);
            // Counts the texts drawn, not the new pages asked for, so the text on sheet p must
            // read "Page" followed by p.
            int page = 0;
            for (const char *s = c.script; *s; ++s) {
                if (*s == 'n')
                    printer.newPage();
                else
                    printAt(printer, "Page" + std::to_string(++page));
            }
            // True for the empty scripts as well: having nothing to write is not a failure.
            EXPECT_TRUE(printer.endDoc()) << c.script;
        }
        if (c.pages == 0) {
            EXPECT_TRUE(namesIn(dir.path()).empty()) << c.script << ": nothing drawn, no file";
            continue;
        }
        const qeltest::PdfReadBack pdf = readPdf(dir / "p.pdf");
        EXPECT_EQ(pdf.pages, c.pages) << c.script;
        for (int p = 1; p <= pdf.pages; ++p)
            EXPECT_EQ(pdf.texts(p), std::vector<std::string>{"Page" + std::to_string(p)}) << c.script;
    }
}

TEST(PrinterCanvasPdf, ThePrintableAreaIsTheLayoutPageCentredOnAnA4Sheet) {
    qeltest::TempDir dir;
    PrinterCanvas printer(q(dir / "a4.pdf"), PrinterCanvas::Output::Pdf);
    printer.scaleCentimetres(0, 0);
    // 559 × 804 points, the layout page 19.7 × 28.35 cm to within 0.2 mm; one printer pixel at 600 dpi is
    // 0.0042 cm.
    EXPECT_NEAR(printer.scaleWidth(), 559 / 72.0 * 2.54, 0.005);
    EXPECT_NEAR(printer.scaleHeight(), 804 / 72.0 * 2.54, 0.005);
    // 559 points are 19.720 cm and 804 points are 28.363 cm, so the differences from the layout
    // page are 0.020 and 0.013 cm, inside the tolerance.
    EXPECT_NEAR(printer.scaleWidth(), 19.7, 0.025);
    EXPECT_NEAR(printer.scaleHeight(), 28.35, 0.025);
    // Something has to be drawn, since a document without any drawing gives no file to read back.
    printAt(printer, "x");
    ASSERT_TRUE(printer.endDoc());
    const qeltest::PdfReadBack pdf = readPdf(dir / "a4.pdf");
    EXPECT_NEAR(pdf.pageWidthCm, 21.0, 0.01);
    EXPECT_NEAR(pdf.pageHeightCm, 29.7, 0.01);
    // Centred: the margins left and right, and top and bottom, alike.
    EXPECT_NEAR((pdf.pageWidthCm - printer.scaleWidth()) / 2, 18 / 72.0 * 2.54, 0.005);
    // An A4 sheet is about 595 by 842 points, which leaves (595 - 559) / 2 = 18 at each side and
    // (842 - 804) / 2 = 19 at top and bottom.
    EXPECT_NEAR((pdf.pageHeightCm - printer.scaleHeight()) / 2, 19 / 72.0 * 2.54, 0.005);
}

TEST(PrinterCanvasPdf, TextsReadBackAtTheirLayoutPositions) {
    // The printable area's (x, y) lies at (0.635 + x, 0.670 + y) cm on the sheet: margins of 18 and 19
    // points.
    const struct {
        // The texts differ from each other because each is looked up again by its wording in the
        // finished file.
        const char *font;
        double size, x, y;
        const char *text;
    } cases[] = {{"Arial", 12, 0, 0, "Corner"},
                 {"Arial", 8, 2.5, 3.75, "Rubrik"},
                 {"Times New Roman", 10, 10.2, 14.1, "Mitten"},
                 {"Courier New", 9, 15.3, 27.5, "Fot"},
                 {"MS Sans Serif", 8.25, 1.4, 20, "Sidan"}};
    qeltest::TempDir dir;
    // Declared outside the block because the factors are needed again after the canvas is gone,
    // when the file is read.
    double stretchX = 1, stretchY = 1;
    {
        PrinterCanvas printer(q(dir / "at.pdf"), PrinterCanvas::Output::Pdf);
        printer.scaleCentimetres(0, 0);
        for (const auto &c : cases) {
            printer.setFontName(c.font);
            printer.setFontSize(c.size);
            printer.setCurrentX(c.x);
            printer.setCurrentY(c.y);
            printer.printText(c.text);
        }
        // The print engine stretches its layout page onto the printable area: layout (x, y) is printed
        // at (Scale_X1 x, Scale_Y1 y) and lies at (0.635 + Scale_X1 x, 0.670 + Scale_Y1 y) cm on the sheet.
        stretchX = printer.scaleWidth() / 19.7;
        stretchY = printer.scaleHeight() / 28.35;
        printer.setFontName("Arial");
        printer.setFontSize(10);
        printer.setCurrentX(18 * stretchX);
        printer.setCurrentY(27.5 * stretchY);
        printer.printText("Stretched");
        ASSERT_TRUE(printer.endDoc());
    }
    // With these factors the reader takes the stretch out again, so "Stretched" is expected at its
    // layout place (18, 27.5) and not at the printed 18.02.
    qeltest::PdfOrigin engine;
    engine.scaleX = stretchX;
    engine.scaleY = stretchY;
    const qeltest::PdfReadBack asLaidOut = readPdf(dir / "at.pdf", engine);
    const qeltest::PdfWord *stretched = asLaidOut.find("Stretched");
    // Stops the test here if the word is not found, because its position is read through the
    // pointer next.
    ASSERT_NE(stretched, nullptr);
    EXPECT_NEAR(stretched->left, 18, 0.05);
    EXPECT_NEAR(stretched->top, 27.5, 0.05);
    // An origin of (0, 0) measures from the corner of the sheet, so the margins are part of the
    // positions found.
    const qeltest::PdfReadBack paper = readPdf(dir / "at.pdf", {0, 0});
    EXPECT_NEAR(paper.find("Stretched")->left, 0.635 + 18 * 1.001, 0.05);

    // The default origin is the corner of the printable area, so positions compare directly with
    // the ones set, without margins or stretch.
    const qeltest::PdfReadBack layout = readPdf(dir / "at.pdf");
    for (const auto &c : cases) {
        const qeltest::PdfWord *w = layout.find(c.text);
        ASSERT_NE(w, nullptr) << c.text;
        EXPECT_NEAR(w->left, c.x, 0.05) << c.text;
        EXPECT_NEAR(w->top, c.y, 0.05) << c.text;
        const qeltest::PdfWord *onPaper = paper.find(c.text);
        ASSERT_NE(onPaper, nullptr) << c.text;
        EXPECT_NEAR(onPaper->left, 0.635 + c.x, 0.05) << c.text;
        EXPECT_NEAR(onPaper->top, 0.670 + c.y, 0.05) << c.text;
        // The tolerance is narrow enough to catch a size cut to whole points: 8.25 printed as 8
        // would be 0.25 off.
        EXPECT_NEAR(w->size, c.size, 0.1) << c.text;
    }
}

TEST(PrinterCanvasPdf, TheProgramsFontNamesPrintInTheirLiberationStandIns) {
    const struct {
        const char *asked, *embedded;
    } cases[] = {{"Arial", "LiberationSans"},
                 {"Times New Roman", "LiberationSerif"},
                 {"Courier New", "LiberationMono"},
                 {"MS Sans Serif", "LiberationSans"}};
    for (const auto &c : cases) {
        // Each font gets its own folder and file, so the count of exactly one embedded font
        // belongs to the name asked for.
        qeltest::TempDir dir;
        {
            PrinterCanvas printer(q(dir / "f.pdf"), PrinterCanvas::Output::Pdf);
            printer.setFontName(c.asked);
            printer.setFontSize(12);
            printer.printText("Typsnitt");
            ASSERT_TRUE(printer.endDoc());
        }
        const qeltest::PdfReadBack pdf = readPdf(dir / "f.pdf");
        EXPECT_TRUE(pdf.embeds(c.embedded)) << c.asked;
        ASSERT_EQ(pdf.fonts.size(), 1u) << c.asked;
        const qeltest::PdfWord *w = pdf.find("Typsnitt");
        ASSERT_NE(w, nullptr);
        // rfind with position 0 tests for a prefix, so anything after the family in the font's
        // name is accepted.
        EXPECT_EQ(w->font.rfind(c.embedded, 0), 0u) << c.asked << ": " << w->font;
    }
}

TEST(PrinterCanvasPdf, TextWidthsAreThoseOfTheFontsAsked) {
    // Advance widths of the digits in the fonts the layouts were made with, in font units of 2048 to the
    // em: Arial 1139, Times New Roman 1024, Courier New 1229. Ten digits at 12 pt: 10 * w / 2048 * 12 pt.
    const struct {
        const char *font;
        double unitsPerDigit;
    } cases[] = {{"Arial", 1139}, {"Times New Roman", 1024}, {"Courier New", 1229}};
    qeltest::TempDir dir;
    PrinterCanvas printer(q(dir / "w.pdf"), PrinterCanvas::Output::Pdf);
    printer.scaleCentimetres(0, 0);
    // Set once before the loop, so each change of font name must leave the size as it is.
    printer.setFontSize(12);
    for (const auto &c : cases) {
        printer.setFontName(c.font);
        // For Arial this is 10 * 1139 / 2048 * 12 = 66.74 points, or 2.354 cm. The factor 2.54 /
        // 72 turns points into the centimetres the canvas is scaled in.
        const double expected = 10 * c.unitsPerDigit / 2048 * 12 * 2.54 / 72;
        // The tolerance is about one printer pixel at 600 dpi, far less than the 0.19 cm between
        // the closest two of the three fonts.
        EXPECT_NEAR(printer.textWidth("0123456789"), expected, 0.005) << c.font;
    }
}

TEST(PrinterCanvasFonts, ThePrintersFontListIsTheInstalledFamiliesAndTheProgramsNames) {
    // Asked from Qt directly, so the canvas's list is compared with an independent source whatever
    // fonts the machine has.
    const QStringList families = QFontDatabase::families();
    PrinterCanvas printer(QString(), PrinterCanvas::Output::Pdf);
    // Each of the program's names must occur exactly once below, so a machine that has such a
    // family installed must not get it listed twice.
    const std::vector<std::string> names = printer.fontNames();
    for (const QString &f : families)
        EXPECT_NE(std::find(names.begin(), names.end(), f.toStdString()), names.end()) << f.toStdString();
    for (const char *alias : {"Arial", "Times New Roman", "Courier New", "MS Sans Serif"})
        EXPECT_EQ(std::count(names.begin(), names.end(), alias), 1) << alias;
    // The mapping takes the names in any letter case; other names pass unchanged.
    EXPECT_EQ(plat::fontFamilyFor("arial"), "Liberation Sans");
    EXPECT_EQ(plat::fontFamilyFor("Courier New"), "Liberation Mono");
    EXPECT_EQ(plat::fontFamilyFor("DejaVu Sans"), "DejaVu Sans");
}

TEST(PrinterCanvasPdf, AFailedWriteIsReportedAndLeavesNothingBehind) {
    qeltest::TempDir dir;
    fs::create_directories(dir / "locked");
    fs::create_directories(dir / "taken.pdf"); // a folder where the file should go
    // Three ways for a write to fail: the parent folder does not exist, the target is itself a
    // folder, and the parent folder cannot be written to.
    const struct {
        fs::path target;
        bool needsNonRoot; // a folder without write permission stops only an ordinary user
    } cases[] = {
        {dir / "missing" / "x.pdf", false}, {dir / "taken.pdf", false}, {dir / "locked" / "x.pdf", true}};
    for (const auto &c : cases) {
        // continue leaves out this one case. GTEST_SKIP would return from the test and lose the
        // checks after the loop.
        if (c.needsNonRoot && ::geteuid() == 0) {
            std::cout << "[  SKIPPED ] " << c.target << ": root writes into any folder\n";
            continue;
        }
        if (c.needsNonRoot)
            fs::permissions(c.target.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
        // Destroyed at the end of each pass, after the permissions are back, so the listings below
        // also cover anything its destructor might leave.
        PrinterCanvas printer(q(c.target), PrinterCanvas::Output::Pdf);
        printAt(printer, "text");
        EXPECT_FALSE(printer.endDoc()) << c.target;
        // The message names where the printout should have gone.
        EXPECT_TRUE(printer.errorString().contains(q(c.target.parent_path())))
            << printer.errorString().toStdString();
        EXPECT_TRUE(printer.writtenFiles().isEmpty()) << c.target;
        // finish has no new text to write here, but it must go on reporting the failure of the
        // earlier endDoc.
        EXPECT_FALSE(printer.finish()) << c.target << ": still not a success";
        // The permissions are given back so that the folder can be listed below and removed with
        // the temporary directory.
        if (c.needsNonRoot)
            fs::permissions(c.target.parent_path(), fs::perms::owner_all);
    }
    // The folder "missing" is not in the list, so a failed printout does not create the parent
    // folder it lacked.
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"locked", "taken.pdf"}));
    EXPECT_TRUE(namesIn(dir / "locked").empty());
    EXPECT_TRUE(namesIn(dir / "taken.pdf").empty());
}

// A printout is saved as any file is: never through a link another user made, here one to a folder of
// the saver's in a folder only that user may write. The saver is a second user.
TEST(PrinterCanvasPdf, APrintoutThroughALinkOfAnotherUserIsRefused) {
    qeltest::TempDir dir;
    const qeltest::ThirdUsersLinks scene(dir.path());
    // The scene cannot be set up in every environment; its reason is shown when the test is
    // skipped.
    if (!scene.skipReason().empty())
        GTEST_SKIP() << scene.skipReason();
    // One target exists behind the link and the other does not, so both overwriting and creating
    // are tried.
    for (const fs::path &target : {scene.linkToFolder() / "precious.txt", scene.linkToFolder() / "new.pdf"}) {
        SCOPED_TRACE(target);
        // The lambda returns true at the first sign of success, so a false result means that
        // endDoc and finish both failed and no file was listed.
        EXPECT_FALSE(scene.savedBySaver([&] {
            PrinterCanvas printer(q(target), PrinterCanvas::Output::Pdf);
            printAt(printer, "text");
            return printer.endDoc() || printer.finish() || !printer.writtenFiles().isEmpty();
        }));
        EXPECT_EQ(qeltest::readAll(scene.precious), "precious");
    }
    // new.pdf must not appear in the folder behind the link, nor any temporary file.
    EXPECT_EQ(scene.saversFiles(), std::vector<std::string>{"precious.txt"});
}

TEST(PrinterCanvasPdf, APrintoutWithoutAChosenFolderGoesToTheDocumentsFolder) {
    qeltest::TempDir dir;
    // A folder given as the second argument is used as it stands; the rest of the test leaves it
    // out.
    EXPECT_EQ(plat::printPdfPath("a.pdf", dir.path().string()), q(dir / "a.pdf"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_FALSE(documents.isEmpty());
    const QString path = plat::printPdfPath("QEL print.pdf");
    EXPECT_EQ(path, QDir(documents).filePath("QEL print.pdf"));
    // Checked after the call to printPdfPath, since QStandardPaths names a location without
    // promising that it exists.
    EXPECT_TRUE(QDir(documents).exists());
    EXPECT_FALSE(path.startsWith(QDir::tempPath()));
    {
        // This writes into the real documents folder and not a temporary one, which is why the
        // file is removed at the end.
        PrinterCanvas printer(path, PrinterCanvas::Output::Pdf);
        printAt(printer, "Dokument");
        ASSERT_TRUE(printer.endDoc()) << printer.errorString().toStdString();
    }
    EXPECT_EQ(readPdf(path.toStdString()).texts(1), std::vector<std::string>{"Dokument"});
    QFile::remove(path);
}

} // namespace
