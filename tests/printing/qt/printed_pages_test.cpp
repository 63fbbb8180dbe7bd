// Printed pages read back from the PDF printer: the page frame's variants, a print run of three sections
// through the print job, and a framed diagram page of a calculated default project. Positions are layout
// centimetres, read back with the job's stretch factors, within 0.05 cm of where the drawing code's
// constants put them; text widths and heights are the printer's own for the font and size.
#include "common/prompt.h"
#include "engine/run_fixture.h"
#include "platform/qt/print_ports.h"
#include "platform/qt/printer_canvas.h"
#include "printing/diagram_recorder.h"
#include "printing/duration_diagram_page.h"
#include "printing/duration_diagram_tables.h"
#include "printing/page_frame.h"
#include "printing/print_job.h"
#include "settings/program_settings.h"
#include "startup/program_settings_object.h"
#include "startup/program_state.h"
#include "support/pdf_words.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using plat::PrinterCanvas;
using qeltest::PdfReadBack;
using qeltest::PdfWord;

constexpr double kCm = 0.05; // how close a text must read back to its layout position

QString q(const fs::path &p) {
    return QString::fromStdString(p.string());
}

// The printer's text sizes in layout centimetres (printer centimetres over the job's factors), measured on
// a printer of the same kind as the one printed on.
struct PrinterMetrics {
    PrinterCanvas canvas{QString(), PrinterCanvas::Output::Pdf};
    double scaleX = 1, scaleY = 1;

    PrinterMetrics(double sx, double sy) : scaleX(sx), scaleY(sy) { canvas.scaleCentimetres(0, 0); }
    void font(double points, bool bold) {
        canvas.setFontName("Arial");
        canvas.setFontSize(points);
        canvas.setFontBold(bold);
    }
    double width(const std::string &text, double points, bool bold = false) {
        font(points, bold);
        return canvas.textWidth(text) / scaleX;
    }
    double height(double points, bool bold = false) {
        font(points, bold);
        return canvas.textHeight("O") / scaleY;
    }
};

// The word with this text on the page whose top is nearest to top; nullptr when the page has none.
const PdfWord *wordNear(const PdfReadBack &pdf, const std::string &text, int page, double top) {
    const PdfWord *best = nullptr;
    for (const PdfWord &w : pdf.words)
        if (w.page == page && w.text == text && (!best || std::abs(w.top - top) < std::abs(best->top - top)))
            best = &w;
    return best;
}

// A word expected with its left edge at left and its top at top, set in points.
struct Expected {
    const char *text;
    int page;
    double left, top, points;
};

// The largest distance of a word's top-left corner from where it was expected, in cm.
double expectWords(const PdfReadBack &pdf, const std::vector<Expected> &expected) {
    double largest = 0;
    for (const Expected &e : expected) {
        SCOPED_TRACE(std::string(e.text) + " on page " + std::to_string(e.page));
        const PdfWord *w = wordNear(pdf, e.text, e.page, e.top);
        EXPECT_NE(w, nullptr);
        if (!w)
            continue;
        EXPECT_NEAR(w->left, e.left, kCm);
        EXPECT_NEAR(w->top, e.top, kCm);
        EXPECT_NEAR(w->size, e.points, 0.05);
        largest = std::max(largest, std::hypot(w->left - e.left, w->top - e.top));
    }
    return largest;
}

// A print job on the PDF printer, as the program's print commands set it up: the layout page stretched
// onto the printable area, the print font Arial 8, the page frame's texts from the language table.
struct PdfPrintJob {
    qeltest::TempDir dir;
    qel::ScopedProgramState state;
    qel::ProgramSettings popt{qel::settingsContextOf(*state)};
    qel::RecordingPrompt prompt;
    PrinterCanvas printer{q(dir / "run.pdf"), PrinterCanvas::Output::Pdf};
    plat::QtPrinterControl control{printer};
    qel::PrintJob job{popt, devices()};
    qel::PageFrameInputs in;

    PdfPrintJob() {
        qel::PrinterProp &p = popt.prints();
        p.preview = qel::False;
        p.mm_scale = 0;
        p.FontName = "Arial";
        p.Fontsize = 8;
        popt.SDECIMAL = ",";
        const std::pair<int, const char *> texts[] = {
            {895, "CAV"},   {2436, "VAV"},          {2458, "Flöde "}, {2456, "Batchsystem"},
            {2454, "Del1"}, {2461, "Batchkörning"}, {2466, "Zoner"},   {2467, "tider"},
            {2468, "ytor"}, {2464, "Fall"},         {1467, "Klimat"}};
        for (const auto &[n, t] : texts)
            popt.Language().setStrings(n, t);
        in.now = qel::LocalTime{2026, 4, 12, 9, 5, 3};
        in.climateName = "Stockholm";
        in.Qe_Systemval = {1, 4};
        in.Qe_SupplyAirFlow_Dim = {0.357f, 1.5f};
    }
    qel::PrintDevices devices() {
        qel::PrintDevices d;
        d.printer = &printer;
        d.printerControl = &control;
        d.prompt = &prompt;
        return d;
    }
    // The factors the set-up wrote, for reading layout centimetres back.
    qeltest::PdfOrigin origin() {
        qeltest::PdfOrigin o;
        o.scaleX = popt.prints().Scale_X1;
        o.scaleY = popt.prints().Scale_Y1;
        return o;
    }
};

TEST(PrintedPageFrame, TheFramesVariantsReadBackOnTheirPagesAtTheirPlaces) {
    PdfPrintJob p;
    qel::BeginPrintPage(p.job);
    // The printable area of 559 by 804 points over the layout page of 19.7 by 28.35 cm, to a printer pixel
    // (1/600 inch).
    EXPECT_NEAR(p.popt.prints().Scale_X1, 559 / 72.0 * 2.54 / 19.7, 2e-4);
    EXPECT_NEAR(p.popt.prints().Scale_Y1, 804 / 72.0 * 2.54 / 28.35, 2e-4);
    p.job.PrintPageTotal = 3;
    // Page 1: the report header with a subtitle, system 1 with its flow.
    p.job.PrintPageNr = 1;
    qel::PrintPageFrame(p.job, p.in, "Resultat", 1, std::string("Dag"));
    qel::NewPrintPage(p.job);
    // Page 2: no subtitle, system 4 of day type 2.
    p.job.PrintPageNr = 2;
    p.in.USERDAY_I = 2;
    qel::PrintPageFrame(p.job, p.in, "Resultat");
    qel::NewPrintPage(p.job);
    // Page 3: a batch page, the first part of its system row, three time zones and one area zone.
    p.job.PrintPageNr = 3;
    p.job.BatchPageMark = 1;
    p.in.BatchResultsShown = true;
    p.in.Qe_ZonAntalTime = 3;
    p.in.Qe_ZonAntalArea = 1;
    p.in.RunCaseText = "Körning7";
    qel::PrintPageFrame(p.job, p.in, "Batch");
    qel::NewPrintPage(p.job);
    ASSERT_TRUE(qel::EndPrintDocument(p.job));
    ASSERT_TRUE(p.printer.finish()) << p.printer.errorString().toStdString();
    ASSERT_TRUE(p.prompt.messages.empty()) << p.prompt.messages[0].text;

    const PdfReadBack pdf = qeltest::readPdf(p.dir / "run.pdf", p.origin());
    ASSERT_TRUE(pdf.opened);
    EXPECT_EQ(pdf.pages, 3) << "no blank page after the last new page";
    EXPECT_TRUE(pdf.embeds("LiberationSans"));

    PrinterMetrics m(p.popt.prints().Scale_X1, p.popt.prints().Scale_Y1);
    // A text of a row or field starts one "O" in from the box's left edge and is centred on its middle
    // line; the foot line would end below the printable range (28.35) and is raised to end 0.2 above it.
    const double o8 = m.width("O", 8), o10 = m.width("O", 10, true), o12 = m.width("O", 12);
    const double h8 = m.height(8), h9 = m.height(9), h10 = m.height(10, true), h12 = m.height(12);
    const double foot = 28.35 - 0.2 - h8;
    std::vector<Expected> expected = {
        // Titles: the two-line title box at x 5.5, lines on 0.35 and 0.85; one line on 0.6 at 20 points.
        {"Resultat", 1, 5.5 + o12, 0.35 - h12 / 2, 12},
        {"Dag", 1, 5.5 + o12, 0.85 - h12 / 2, 12},
        {"Resultat", 2, 5.5 + m.width("O", 20), 0.6 - m.height(20) / 2, 20},
        {"Batch", 3, 5.5 + m.width("O", 20), 0.6 - m.height(20) / 2, 20},
        // The system rows, bold labels 10 points in the field at 11.1, middle 0.325: CAV with its flow
        // rounded down to 0,35, then VAV for day type 2; the batch row with its page mark.
        {"CAV,", 1, 11.1 + o10, 0.325 - h10 / 2, 10},
        {"VAV", 2, 11.1 + o10, 0.325 - h10 / 2, 10},
        {"BatchsystemDel1", 3, 11.1 + o10, 0.325 - h10 / 2, 10},
        // The climate row at 11.1, middle 0.875.
        {"Klimat:Stockholm", 1, 11.1 + m.width("O", 10), 0.875 - m.height(10) / 2, 10},
        // Foot lines: "QEL 2012 sida n (3)" at 15, raised.
        {"QEL", 1, 15 + o8, foot, 8},
        {"QEL", 2, 15 + o8, foot, 8},
        {"QEL", 3, 15 + o8, foot, 8},
        // The batch note at 1 is moved in to the printable range's left edge, 1.4, and raised as the foot.
        {"Batchkörning", 3, 1.4, foot, 8},
        // Batch lines: labels 8 under values 9 in fields 0.6 high at 1.2 and 1.8, the label half a row
        // above the value.
        {"Zoner", 3, 1.5 + m.width("O", 8), 1.5 - h9, 8},
        {"3tider1ytor", 3, 1.5 + m.width("OZoner", 8), 1.5 - h9 / 2, 9},
        {"Fall", 3, 1.5 + m.width("O", 8), 2.1 - h9, 8},
        {"Körning7", 3, 1.5 + m.width("OFall", 8), 2.1 - h9 / 2, 9},
    };
    ::testing::Test::RecordProperty("largestOffsetCm", std::to_string(expectWords(pdf, expected)));

    // The flow after its label, in the value's regular 10 points, and the page numbers of the foot lines.
    const PdfWord *flow = wordNear(pdf, "Flöde", 1, 0.325 - h10 / 2);
    ASSERT_NE(flow, nullptr);
    EXPECT_NEAR(flow->left, 11.1 + m.width("OCAV, ", 10), kCm);
    EXPECT_NEAR(flow->top, 0.325 - h10 / 2, kCm);
    const std::vector<std::string> page1 = pdf.texts(1);
    const auto value = std::find(page1.begin(), page1.end(), "Flöde");
    ASSERT_NE(value, page1.end());
    ASSERT_LT(std::distance(page1.begin(), value) + 2, static_cast<long>(page1.size()));
    EXPECT_EQ(*(value + 1), "0,35") << "0.357 rounded down to two decimals";
    EXPECT_EQ(*(value + 2), "l/s,m²");
    EXPECT_EQ(wordNear(pdf, "Flöde", 2, 0), nullptr) << "system 4 has no flow";
    for (int page = 1; page <= 3; ++page) {
        const std::vector<std::string> words = pdf.texts(page);
        const auto sida = std::find(words.begin(), words.end(), "sida");
        ASSERT_NE(sida, words.end()) << page;
        ASSERT_LT(std::distance(words.begin(), sida) + 2, static_cast<long>(words.size())) << page;
        EXPECT_EQ(*(sida + 1), std::to_string(page));
        EXPECT_EQ(*(sida + 2), "(3)");
    }
    EXPECT_EQ(wordNear(pdf, "Dag", 2, 0), nullptr);
}

// Three sections as the print list prints them through one job: each set up, its pages ended with a new
// page, the section with the end of the document.
void printThreeSections(PdfPrintJob &p) {
    const std::vector<std::vector<std::string>> sections = {
        {"Sektion1a", "Sektion1b"}, {"Sektion2"}, {"Sektion3"}};
    for (const auto &pages : sections) {
        qel::BeginPrintPage(p.job);
        for (const std::string &title : pages) {
            qel::PrintPageFrame(p.job, p.in, title, 0);
            qel::NewPrintPage(p.job);
        }
        EXPECT_TRUE(qel::EndPrintDocument(p.job)) << p.printer.errorString().toStdString();
    }
    EXPECT_TRUE(p.printer.finish()) << p.printer.errorString().toStdString();
    EXPECT_TRUE(p.prompt.messages.empty());
}

TEST(PrintedSections, ThreeSectionsThroughTheJobMakeOneDocumentWithPrintAllPagesAndThreeWithout) {
    {
        PdfPrintJob p;
        p.printer.setPrintAllPages(true);
        printThreeSections(p);
        EXPECT_EQ(p.printer.writtenFiles(), QStringList{q(p.dir / "run.pdf")});
        const PdfReadBack pdf = qeltest::readPdf(p.dir / "run.pdf", p.origin());
        ASSERT_TRUE(pdf.opened);
        EXPECT_EQ(pdf.pages, 4) << "one sheet a page, none blank";
        const char *titles[] = {"Sektion1a", "Sektion1b", "Sektion2", "Sektion3"};
        for (int page = 1; page <= 4; ++page) {
            const PdfWord *w = pdf.find(titles[page - 1]);
            ASSERT_NE(w, nullptr) << titles[page - 1];
            EXPECT_EQ(w->page, page) << titles[page - 1];
            // The short header's title at 5.5, 20 points, middle 0.6; its date and time beside it.
            PrinterMetrics m(p.popt.prints().Scale_X1, p.popt.prints().Scale_Y1);
            EXPECT_NEAR(w->left, 5.5 + m.width("O", 20), kCm);
            EXPECT_NEAR(w->top, 0.6 - m.height(20) / 2, kCm);
            EXPECT_NE(pdf.find("2026-04-12", page), nullptr) << page;
            // Without page numbers the foot line is "QEL 2012" at 17.5, raised to end 0.2 above the foot.
            const PdfWord *foot = wordNear(pdf, "QEL", page, 28);
            ASSERT_NE(foot, nullptr) << page;
            EXPECT_NEAR(foot->left, 17.5 + m.width("O", 8), kCm) << page;
            EXPECT_NEAR(foot->top, 28.35 - 0.2 - m.height(8), kCm) << page;
            EXPECT_EQ(pdf.find("sida", page), nullptr) << page;
        }
    }
    PdfPrintJob p;
    printThreeSections(p);
    EXPECT_EQ(p.printer.writtenFiles(),
              (QStringList{q(p.dir / "run.pdf"), q(p.dir / "run-2.pdf"), q(p.dir / "run-3.pdf")}));
    const struct {
        const char *file;
        std::vector<const char *> titles;
    } files[] = {
        {"run.pdf", {"Sektion1a", "Sektion1b"}}, {"run-2.pdf", {"Sektion2"}}, {"run-3.pdf", {"Sektion3"}}};
    for (const auto &f : files) {
        const PdfReadBack pdf = qeltest::readPdf(p.dir / f.file, p.origin());
        ASSERT_TRUE(pdf.opened) << f.file;
        ASSERT_EQ(pdf.pages, static_cast<int>(f.titles.size())) << f.file;
        for (size_t i = 0; i < f.titles.size(); ++i) {
            const PdfWord *w = pdf.find(f.titles[i]);
            ASSERT_NE(w, nullptr) << f.file << " " << f.titles[i];
            EXPECT_EQ(w->page, static_cast<int>(i) + 1) << f.file << " " << f.titles[i];
        }
    }
}

// Page centimetres of a temperature diagram drawn full width: x 5 + 0.1·x, y 18.5 - 0.2·y.
double pageX(double x) {
    return 5 + 0.1 * x;
}
double pageY(double y) {
    return 18.5 - 0.2 * y;
}

TEST(PrintedDiagramPage, AFramedDiagramOfTheDefaultProjectReadsBackAtItsLayoutPositions) {
    qeltest::DefaultProjectRun run{0};
    ASSERT_NE(run.run().status, qel::RunStatus::Failed);
    qel::ProgramSettings &popt = qel::popt();
    qel::PrinterProp &prints = popt.prints();
    prints.preview = qel::False;
    prints.ActivePrint = -1;
    prints.mm_scale = 0; // the layout stretched onto the printable area, as the print commands print
    prints.FontName = "Arial";
    prints.Fontsize = 10;
    qel::DiagramOptions options;
    options.DiagramType = -1; // the building temperature diagram
    options.climateName = "Synthetic";
    options.format.decimalSign = ",";
    qel::DiagramFrameState frame;
    qeltest::BracketTexts texts;
    qeltest::KeptPrompt prompt;
    const qel::DurationDiagramTables tables(*run.state, *run.project, run.state->dayTables.kept);
    qel::PageFrameInputs in = qel::PageFrameInputsOf(*run.project, 1, "New project", [](int, int) { return std::string(); });
    in.climateName = "Synthetic";

    qeltest::TempDir dir;
    {
        PrinterCanvas printer(q(dir / "diagram.pdf"), PrinterCanvas::Output::Pdf);
        qel::DrawDurationDiagramSheet(
            printer, popt, {options, frame, tables, texts, prompt, 1, 1, 1, {}},
            [&](qel::PrintJob &job) { qel::PrintPageFrame(job, in, "Temperaturer", 1, std::string("Dag")); });
        ASSERT_TRUE(printer.endDoc()) << printer.errorString().toStdString();
    }
    ASSERT_TRUE(prompt.boxes.empty()) << prompt.boxes[0].text;
    qeltest::PdfOrigin origin;
    origin.scaleX = prints.Scale_X1;
    origin.scaleY = prints.Scale_Y1;
    const PdfReadBack pdf = qeltest::readPdf(dir / "diagram.pdf", origin);
    ASSERT_TRUE(pdf.opened);
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_TRUE(pdf.embeds("LiberationSans"));

    // Texts by their anchor (the diagram point of PrintTextAt) and alignment: 0 top left, 1 top middle,
    // 2 bottom left, 3 bottom middle. The title at (40, 45), the subtitle at (50, -30), the duration axis'
    // numbers at (p, -4) and its caption at (50, -6), the temperature axis' numbers at (-5, y) and
    // (105, y), the unit at (-10, 35).
    const struct {
        const char *text;
        int alignment;
        double x, y;
    } placed[] = {{"<2683>", 1, 40, 45}, {"<2684>Synthetic", 1, 50, -30},
                  {"20", 1, 20, -4},     {"80", 1, 80, -4},
                  {"<2677>", 1, 50, -6}, {"-30", 3, -5, -30},
                  {"-20", 3, -5, -20},   {"10", 3, -5, 10},
                  {"40", 2, 105, 40},    {"[°C]", 0, -10, 35}};
    PrinterMetrics m(prints.Scale_X1, prints.Scale_Y1);
    double largestOffset = 0;
    for (const auto &t : placed) {
        SCOPED_TRACE(t.text);
        const double X = pageX(t.x), Y = pageY(t.y);
        // The word whose anchor point lies nearest to (X, Y).
        const PdfWord *best = nullptr;
        double bestDistance = 1e9;
        for (const PdfWord &w : pdf.words) {
            if (w.text != t.text)
                continue;
            const double h = m.height(w.size);
            const double ax = t.alignment == 1 || t.alignment == 3 ? (w.left + w.right) / 2 : w.left;
            const double ay = t.alignment >= 2 ? w.top + h : w.top;
            const double d = std::hypot(ax - X, ay - Y);
            if (d < bestDistance) {
                bestDistance = d;
                best = &w;
            }
        }
        ASSERT_NE(best, nullptr);
        largestOffset = std::max(largestOffset, bestDistance);
        EXPECT_LT(bestDistance, kCm) << "at (" << best->left << ", " << best->top << ") for (" << X << ", "
                                     << Y << ")";
        EXPECT_EQ(best->font.rfind("LiberationSans", 0), 0u) << best->font;
    }
    RecordProperty("largestOffsetCm", std::to_string(largestOffset));
    // The page frame around it: its title and subtitle in the two-line title box at 5.5.
    const double o12 = m.width("O", 12), h12 = m.height(12);
    expectWords(
        pdf, {{"Temperaturer", 1, 5.5 + o12, 0.35 - h12 / 2, 12}, {"Dag", 1, 5.5 + o12, 0.85 - h12 / 2, 12}});
}

} // namespace
