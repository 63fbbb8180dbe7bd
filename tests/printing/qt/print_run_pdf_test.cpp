// The print run onto the PDF printer, read back: one document with all pages in it, or one numbered
// document for every section, in print order and with no page lost; and a settings file that kept screen
// print set still prints on paper.
#include "common/recording_canvas.h"
#include "engine/run_fixture.h"
#include "platform/qt/print_ports.h"
#include "platform/qt/printer_canvas.h"
#include "printing/print_fakes.h"
#include "printing/print_list.h"
#include "printing/print_run.h"
#include "printing/print_run_fakes.h"
#include "printing/report_print_pages.h"
#include "results/result_store.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "support/pdf_words.h"
#include "support/qt_pdf_printer.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using plat::PrinterCanvas;
using printtest::FakePrintPages;
using qel::PrintSelection;

// Expected names are compared with the printer's file list as whole strings, so both sides must be
// joined from the same directory object.
QString q(const fs::path &p) {
    return QString::fromStdString(p.string());
}

// The first word of every page of the files, in order.
std::vector<std::string> firstWords(const QStringList &files, int &pages) {
    std::vector<std::string> out;
    // Restarts at zero on each call, so a test may pass the same variable again for a second set
    // of files, as the aborted-run test does.
    pages = 0;
    for (const QString &f : files) {
        const qeltest::PdfReadBack pdf = qeltest::readPdf(f.toStdString());
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void. A
        // file that did not open is reported and the loop goes on.
        EXPECT_TRUE(pdf.opened) << f.toStdString();
        for (int p = 1; p <= pdf.pages; ++p) {
            const auto words = pdf.texts(p);
            // A blank page still takes its place in the list, so it shows up as a mismatch at its
            // own position. It also keeps front() from being called on an empty vector.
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
        // These figures and the boxes below decide the page count: two units give the two
        // "frame:t3611" pages, and unequal losses give the pair "ventilation1s" and
        // "ventilation2s". Whoever changes one must also change kPageOrder and the literal 8 in
        // the tests.
        pages.figs.NrOfUnits = 2;
        pages.figs.HolidaySplit = true;
        pages.figs.CavLossEqual = false;
        for (int box : {0, 1, 10, 16, 20})
            selection.section[box] = 1;
        selection.diagram[2] = 1;
    }

    // Each call builds its own printer and job on the same print.pdf. finish() comes before the
    // list of written files is taken, so the caller gets names of documents that are already
    // closed and can be read back.
    QStringList print(bool allPages, qel::PrintRunResult &result) {
        qeltest::PdfPrinter out(dir / "print.pdf", bench.prompt, allPages);
        qel::PrintJob job(bench.popt, out.devices);
        result = qel::PrintSelectedSections(job, pages, selection);
        EXPECT_TRUE(out.printer.finish()) << out.printer.errorString().toStdString();
        return out.printer.writtenFiles();
    }
};

// The first word of each expected page. The tests compare the whole vector, so a lost, doubled or
// swapped page fails even where the total is still right.
const std::vector<std::string> kPageOrder = {"frame:t2766/t2767", "construction", "internal1",
                                             "frame:t3611",       "frame:t3611",  "frame:t3613",
                                             "ventilation1s",     "ventilation2s"};

TEST(PrintRunPdf, AllPagesInOneDocumentInPrintOrder) {
    Printout p;
    qel::PrintRunResult r;
    const QStringList files = p.print(true, r);
    EXPECT_EQ(r.outcome, qel::PrintRunOutcome::Printed);
    // Fatal, since the read-back below makes sense only if exactly this one document was written.
    ASSERT_EQ(files, QStringList{q(p.dir / "print.pdf")});
    int pages = 0;
    EXPECT_EQ(firstWords(files, pages), kPageOrder);
    // Checked against the counting function and then against a fixed 8, so a mistake that the
    // count and the print run share would still show.
    EXPECT_EQ(pages, qel::Totalpage(p.selection, p.pages.figs));
    EXPECT_EQ(pages, 8);
    // The day-and-night page carries both halves.
    const qeltest::PdfReadBack pdf = qeltest::readPdf((p.dir / "print.pdf").string());
    // The first word proves only one half of the page, so the marks of both halves are looked up
    // on page 1.
    EXPECT_NE(pdf.find("diagram0-1", 1), nullptr);
    EXPECT_NE(pdf.find("diagram0-2", 1), nullptr);
    EXPECT_TRUE(p.bench.prompt.messages.empty());
}

TEST(PrintRunPdf, WithoutAllPagesEverySectionIsANumberedDocumentOfItsOwn) {
    Printout p;
    qel::PrintRunResult r;
    const QStringList files = p.print(false, r);
    EXPECT_EQ(r.outcome, qel::PrintRunOutcome::Printed);
    // The first document keeps the plain name and numbering starts with the second: print.pdf,
    // print-2.pdf and so on up to print-8.pdf. Eight names for eight pages means that the two unit
    // pages do not share a document either.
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
    // The fake fails on the fourth page of the order, so the three pages before it are the ones
    // that must survive the abort.
    p.pages.failOn = "frame:t3611";
    qeltest::ScriptedPrompt prompt;
    prompt.answer(qel::MsgResult::Abort);
    qel::PrintRunResult r;
    QStringList files;
    {
        // Built here and not through Printout::print, because that one hands over the bench's
        // prompt, while this run needs the scripted one that answers Abort.
        qeltest::PdfPrinter out(p.dir / "print.pdf", prompt);
        qel::PrintJob job(p.bench.popt, out.devices);
        r = qel::PrintSelectedSections(job, p.pages, p.selection);
        // Finishing has to succeed after an abort too, otherwise the three pages would not reach
        // the file.
        EXPECT_TRUE(out.printer.finish());
        files = out.printer.writtenFiles();
    }
    EXPECT_EQ(r.outcome, qel::PrintRunOutcome::Aborted);
    int pages = 0;
    // Has to be read before the second run, which prints to the same path.
    EXPECT_EQ(firstWords(files, pages),
              (std::vector<std::string>{"frame:t2766/t2767", "construction", "internal1"}));

    // Without this the fake would fail on the same page again and the second run could not
    // complete.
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

    // The sheet is printed with this second settings object, filled from the file just saved, so
    // the stored preview flag takes the same way in as at a program start.
    qel::ProgramSettings started(qel::settingsContextOf(qel::state()));
    ASSERT_EQ(started.Load_ProgramImage_ADM((settingsDir / "QEL.INI").string()), 1);

    // A sheet printed straight from the print list, as the results window's print button does: no print
    // window clears the flag first.
    qeltest::TempDir dir;
    FakePrintPages pages;
    {
        qeltest::PdfPrinter out(dir / "sheet.pdf", bench.prompt, false);
        qel::PrintJob job(started, out.devices); // no preview page at all: drawing there would fail
        qel::BeginPrintPage(job);
        int sub = 0;
        qel::PrintSheetByNumber(job, pages, PrintSelection::Created(), 14, sub);
        EXPECT_TRUE(out.printer.finish());
        EXPECT_EQ(out.printer.writtenFiles(), QStringList{q(dir / "sheet.pdf")});
    }
    const qeltest::PdfReadBack pdf = qeltest::readPdf((dir / "sheet.pdf").string());
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_NE(pdf.find("construction"), nullptr);
}

// The last run for the design heating power; the pages windows draw are left blank here.
class RunOnlyWindowPages : public qel::WindowPrintPages {
public:
    // Keeps only a reference, so the result context must outlive this object and every page set
    // built on it.
    explicit RunOnlyWindowPages(qel::ResultContext &run) : run_(run) {}
    void autoScaleDiagrams(std::int16_t) override {}
    void durationDiagram(qel::PrintJob &, const qel::DiagramPageCall &) override {}
    void barChartPage(qel::PrintJob &, const qel::PageFrameInputs &, bool, float) override {}
    void heatGenerationPage(qel::PrintJob &) override {}
    void energyDistributionPage(qel::PrintJob &) override {}
    void horizonPage(qel::PrintJob &, qel::HorizonKind) override {}
    qel::SolarPageInputs solarPageInputs(const qel::heat::PrimärEnergiUnits &) override { return {}; }
    // The address of a reference is never null, so a caller always finds a last run here, while
    // designPowerShown() offers no figures of its own.
    qel::ResultContext *lastRun() override { return &run_; }
    vb::OffsetArray<float, 0, 12> UAByDirection() override { return {}; }
    std::optional<qel::DesignPowerData> designPowerShown() override { return std::nullopt; }

private:
    qel::ResultContext &run_;
};

// The report pages of the calculated generic default project through the print run: every counted page
// in the PDF, each section's title on the page the count says it starts on.
TEST(PrintRunPdf, TheReportPagesOfADefaultProjectFillExactlyTheCountedPages) {
    qeltest::DefaultProjectRun run{0};
    const qel::RunOutcome outcome = run.run();
    ASSERT_NE(outcome.status, qel::RunStatus::Failed);
    qel::ProgramSettings &popt = qel::popt();
    popt.GetAdress().Language().Dir = (qeltest::buildClimateDir().parent_path() / "Language").string();
    std::string file = "English.cod";
    // The language directory is set first. The expected title words further down are taken from
    // this same language object, so the test compares pages and titles in one language.
    popt.Language().SetLanguage(file);
    popt.ResPer_m2 = 0;
    popt.prints().mm_scale = 0;
    qel::RecordingPrompt prompt;
    qel::ResultContext ctx{run.store,
                           *run.state->wiring.resultTables,
                           *run.state->wiring.climateHours,
                           *run.state->wiring.periods,
                           *run.state->wiring.resultProject,
                           *run.state->wiring.hotWater,
                           qel::ResultOptions{}};
    qel::PageFrameInputs frame = qel::PageFrameInputsOf(*run.project, 1, "New project", [](int, int) { return std::string(); });
    // A fixed time keeps the page heads the same from run to run.
    frame.now = qel::LocalTime{2026, 4, 12, 9, 5, 3};
    frame.climateName = "Synthetic";
    qel::ResultRowContext rows;
    rows.Qe_Totalyta = run.project->Qe_Totalyta;
    qel::ReportPrintSources sources{*run.project, *run.schedules,        run.um, *run.heatSupply,
                                    frame,        &run.store.Resultat(), rows};
    RunOnlyWindowPages windows(ctx);
    qel::ReportPrintPages pages(popt, std::move(sources), windows, {}, {});

    PrintSelection s = PrintSelection::Created();
    for (int box : {0, 1, 2, 3, 4, 7, 8, 10, 14, 17, 20}) {
        s.section[box] = 1;
        s.autoBox[box] = 0;
    }
    // Taken from the pages themselves and used for the total, the plan and the choice of titles,
    // so all three describe the same project.
    const qel::PrintFigures figures = pages.figures();
    const std::int32_t total = qel::Totalpage(s, figures);

    qeltest::TempDir dir;
    qel::PrintRunResult r;
    {
        qeltest::PdfPrinter out(dir / "report.pdf", prompt);
        qel::PrintJob job(popt, out.devices);
        r = qel::PrintSelectedSections(job, pages, s);
        EXPECT_TRUE(out.printer.finish()) << out.printer.errorString().toStdString();
        EXPECT_EQ(out.printer.writtenFiles(), QStringList{q(dir / "report.pdf")});
    }
    EXPECT_EQ(r.outcome, qel::PrintRunOutcome::Printed);
    // The streamed text is evaluated only when the assertion fails, which means there is at least
    // one message, so index 0 exists.
    ASSERT_TRUE(prompt.messages.empty()) << prompt.messages[0].title << ": " << prompt.messages[0].text;
    const qeltest::PdfReadBack pdf = qeltest::readPdf(dir / "report.pdf");
    ASSERT_TRUE(pdf.opened);
    EXPECT_EQ(pdf.pages, total);
    EXPECT_EQ(r.pagesCounted, total);

    // The PDF is searched word by word, so a title is cut to its first word: "  Annual use" gives
    // a = 2, the next blank at 8 and "Annual". With no later blank, substr stops at the end of the
    // text; a text of blanks only would throw.
    const auto firstWord = [&](int n) {
        const std::string t = popt.Language().Strings(n);
        const size_t a = t.find_first_not_of(' ');
        return t.substr(a, t.find(' ', a) - a);
    };
    struct Title {
        int box;
        std::string word;
    };
    // One entry for each box selected above. Two titles depend on the project: 4 room types give
    // text 2561 and 5 give 2562; a Qe_Antal_ExtraEl of 60 gives 817 and 61 gives 2689.
    const std::vector<Title> titles = {
        {0, firstWord(821)},   {1, firstWord(run.project->Ll_Max_rumstyper <= 4 ? 2561 : 2562)},
        {2, firstWord(3336)},  {3, firstWord(figures.Qe_Antal_ExtraEl > 60 ? 2689 : 817)},
        {4, firstWord(3608)},  {7, firstWord(886)},
        {8, firstWord(2412)},  {10, firstWord(3611)},
        {14, firstWord(3604)}, {17, firstWord(3614)},
        {20, firstWord(7335)}};
    const auto titleOf = [&](int box) {
        return std::find_if(titles.begin(), titles.end(), [&](const Title &x) { return x.box == box; });
    };
    // The page on which the current step should start. Steps of 1, 2 and 1 pages start on pages 1,
    // 2 and 4, so one wrong page count shifts every later title check.
    int page = 1;
    size_t t = 0;
    std::string counts;
    int lastBox = -1;
    for (const qel::PrintStep &st : qel::PlanPrintRun(s, figures)) {
        const auto title = titleOf(st.box);
        ASSERT_NE(title, titles.end()) << st.box;
        EXPECT_NE(pdf.find(title->word, page), nullptr) << title->word << " on page " << page;
        // Counts a box once however many steps it has, provided they follow each other: boxes 0,
        // 0, 1 give 2. The start value -1 makes the first step count.
        t += st.box != lastBox;
        lastBox = st.box;
        counts += std::to_string(st.box) + ":" + std::to_string(st.pages) + " ";
        page += st.pages;
    }
    // A selected box that the plan left out makes this count too small; the box:pages list then
    // shows which one.
    EXPECT_EQ(t, titles.size()) << counts;

    // The same steps one by one on the preview page: each under its title there, none on the printer.
    qel::RecordingCanvas printer(2030, 2870, 254);
    qel::RecordingCanvas previewPage(844, 1176, 96);
    printtest::FakePreviewImages images;
    // Holds plain pointers to the locals above, which therefore have to live as long as the job.
    qel::PrintDevices d;
    d.printer = &printer;
    d.previewPage = &previewPage;
    d.previewImages = &images;
    d.prompt = &prompt;
    qel::PrintJob job(popt, d);
    int previewed = 0;
    for (const qel::PrintStep &st : qel::PlanPrintRun(s, figures)) {
        SCOPED_TRACE(st.box);
        // Without clearing, a title drawn by an earlier step could satisfy the check for this one.
        previewPage.clearCalls();
        qel::PreviewPrintStep(job, pages, s, st);
        std::string shown;
        for (const auto &c : previewPage.calls())
            if (c.op == "text")
                shown += c.text + " ";
        const auto title = titleOf(st.box);
        ASSERT_NE(title, titles.end());
        EXPECT_NE(shown.find(title->word), std::string::npos) << shown;
        ++previewed;
    }
    // The preview images are hidden exactly once for each step.
    EXPECT_EQ(images.hidden, previewed);
    EXPECT_TRUE(printer.calls().empty());
    EXPECT_TRUE(prompt.messages.empty());
    // The settings object is the program-wide one, so a preview flag left on would reach whatever
    // prints next.
    EXPECT_EQ(popt.prints().preview, qel::False);
}

} // namespace
