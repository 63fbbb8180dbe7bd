// The report pages of a calculated default project printed through one print job onto the PDF printer and
// read back: each page under its own title, the page counts as the page-count functions give them, key
// values as the run's result store and the project hold them; the same pages on the preview page give the
// same texts and leave the printer alone; and the printout changes nothing a save would write.
#include "common/number_format.h"
#include "common/prompt.h"
#include "common/recording_canvas.h"
#include "engine/run_fixture.h"
#include "loads/shema.h"
#include "loads/shema_grupp.h"
#include "platform/qt/print_ports.h"
#include "platform/qt/printer_canvas.h"
#include "printing/air_system_page.h"
#include "printing/batch_page.h"
#include "printing/construction_page.h"
#include "printing/extra_electricity_page.h"
#include "printing/internal_loads_page.h"
#include "printing/internal_use_page.h"
#include "printing/monthly_operation_page.h"
#include "printing/page_frame.h"
#include "printing/picture_placement.h"
#include "printing/print_job.h"
#include "printing/results_pages.h"
#include "printing/schedule_pages.h"
#include "printing/section_pages.h"
#include "printing/setpoint_heat_page.h"
#include "project/project_files.h"
#include "results/design_power.h"
#include "results/format_fixed_decimals.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "support/pdf_words.h"
#include "support/qt_pdf_printer.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using plat::PrinterCanvas;
using qeltest::PdfReadBack;

QString q(const fs::path &p) {
    return QString::fromStdString(p.string());
}

class NoPreviewImages : public qel::PreviewImages {
public:
    int shown = 0;
    void showImage(int, const qel::CanvasPicture &, double, double, double, double) override { ++shown; }
    void hideAll() override {}
};

// The hidden strip of twelve month bars: 6 cm by 1.5 cm, 1200 by 300 in its own scale, rendered as a
// small grey picture.
class GreyStrip : public qel::MonthBarStrip, public qel::PictureBoxPort {
public:
    qel::PictureBoxPort &box() override { return *this; }
    void setBar(int, double, double, double, double) override {}
    double widthTwips() const override { return 6 * qel::kTwipsPerCm; }
    double heightTwips() const override { return 1.5 * qel::kTwipsPerCm; }
    double scaleWidth() const override { return 1200; }
    double scaleHeight() const override { return 300; }
    bool autoRedraw() const override { return redraw; }
    void setAutoRedraw(bool on) override { redraw = on; }
    qel::CanvasPicture renderWithChildren() override {
        qel::CanvasPicture p;
        p.width = 2;
        p.height = 1;
        p.argb = {0xff808080u, 0xff808080u};
        return p;
    }
    void freezeAsBackground(const qel::CanvasPicture &) override {}
    void clearArea(double, double) override {}
    bool redraw = false;
};

// One section of the printout: its title's first word, the pages the count functions give, the printing.
struct Section {
    std::string name;
    std::string title; // the title's first word, from the language file
    int pages = 0;
    std::function<void(qel::PrintJob &)> print;
};

// The generic default project calculated on the synthetic climate, with the English texts of the build's
// language file, and every report page as the print list prints it.
struct Report : qeltest::CalculatedDefaultProject {
    qel::ResultOptions options; // the context holds it by reference
    qel::ResultContext ctx;
    std::vector<float> batchAreas; // m² of area zone j at j, as a batch run leaves them

    Report()
        : ctx{run.store,
              *run.state->wiring.resultTables,
              *run.state->wiring.climateHours,
              *run.state->wiring.periods,
              *run.state->wiring.resultProject,
              *run.state->wiring.hotWater,
              options} {
        qeltest::useEnglishLayoutPrint(popt);
        popt.SDECIMAL = ",";
        popt.STHOUSAND = "";
        popt.ResPer_m2 = 0;
        frameTheRun();
        // One area zone holding the whole floor area.
        batchAreas.assign(11, 0.0f);
        batchAreas[1] = p.Qe_Totalyta;
    }

    std::string text(int n) const { return popt.Language().Strings(n); }
    static std::string firstWord(const std::string &s) {
        const size_t start = s.find_first_not_of(' ');
        const size_t end = s.find(' ', start);
        return s.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }

    qel::SectionPageInputs sectionInputs() const {
        qel::SectionPageInputs in;
        in.Ll_Max_rumstyper = p.Ll_Max_rumstyper;
        in.StaplesPropNrOfCol = popt.StaplesPropNrOfCol;
        in.autoDesignPower = false;
        in.DimEffektManual = p.DimEffektManual;
        return in;
    }

    qel::ResultsPageInputs resultsInputs() {
        qel::ResultRowContext rows;
        rows.Qe_Totalyta = p.Qe_Totalyta;
        rows.YearText = qel::languageGlobals().YearText;
        return {frame, run.store.Resultat(), rows, p.DimEffektManual};
    }

    qel::InternalUsePageInputs internalUse(std::int16_t day) {
        qel::InternalUsePageInputs in{.printLoads = [this, day](qel::PrintJob &job, int first, int last) {
            qel::PrintInternalLoadsPage(job, p, day, first, last);
        }};
        in.frame = frame;
        in.Ll_Max_rumstyper = p.Ll_Max_rumstyper;
        in.UserWeekdayHolidaySplit = p.UserWeekdayHolidaySplit;
        in.USERDAY_I = day;
        return in;
    }

    // The sections in the order of the print list; the pages of each from the count functions.
    std::vector<Section> sections() {
        const qel::SectionPageInputs in = sectionInputs();
        std::vector<Section> out;
        out.push_back({"construction", firstWord(text(821)),
                       *qel::SectionPages(qel::kSectionConstruction, in), [this](qel::PrintJob &job) {
                           qel::PrintConstructionPage(job, {p, frame});
                       }});
        const std::string internalTitle = firstWord(text(p.Ll_Max_rumstyper <= 4 ? 2561 : 2562));
        out.push_back({"internal use, weekday", internalTitle,
                       *qel::SectionPages(qel::kSectionInternalWeekday, in),
                       [this](qel::PrintJob &job) { qel::PrintInternalUsePage(job, internalUse(1)); }});
        out.push_back({"results", firstWord(text(2566)), *qel::SectionPages(qel::kSectionResultRow0, in),
                       [this](qel::PrintJob &job) { qel::PrintResultsPage(job, resultsInputs()); }});
        out.push_back({"results with units", firstWord(text(3608)),
                       *qel::SectionPages(qel::kSectionResultRow1, in),
                       [this](qel::PrintJob &job) { qel::PrintResultsPageDim(job, resultsInputs(), {}); }});
        out.push_back({"setpoint heat", firstWord(text(2412)),
                       *qel::SectionPages(qel::kSectionDesignPower, in), [this](qel::PrintJob &job) {
                           qel::SetpointHeatInputs s{p, frame};
                           s.optionalRun = &ctx;
                           qel::PrintSetpointHeatPage(job, s);
                       }});
        out.push_back({"internal use, holiday", internalTitle,
                       *qel::SectionPages(qel::kSectionInternalHoliday, in),
                       [this](qel::PrintJob &job) { qel::PrintInternalUsePage(job, internalUse(2)); }});
        out.push_back({"air system", firstWord(text(3336)), 1, [this](qel::PrintJob &job) {
                           qel::PrintSystemPage(job, frame, {p, *run.schedules, 1});
                       }});
        {
            // The schedule section counts its pages by walking its own layout; that walk draws nothing.
            qel::PrintJob counter{popt, {}};
            qel::ScheduleSectionSize size;
            const int pages = qel::PrintScheduleGroupPage(counter, {p, *run.schedules, 1}, size);
            out.push_back({"schedules", firstWord(text(886)), pages, [this](qel::PrintJob &job) {
                               qel::ScheduleSectionSize size;
                               qel::PrintSchedulePage(job, frame, {p, *run.schedules, 1}, size);
                           }});
        }
        out.push_back({"extra electricity",
                       firstWord(text(qel::ExtraElPageCount(p.Qe_Antal_ExtraEl, 1) == 1 ? 817 : 2689)),
                       qel::ExtraElPageCount(p.Qe_Antal_ExtraEl, 1), [this](qel::PrintJob &job) {
                           qel::PrintExtraElectricalPage(job, frame, 1, {nullptr, &p});
                       }});
        out.push_back({"monthly operation", "Månadsdrifttider", 1, [this](qel::PrintJob &job) {
                           GreyStrip strip;
                           qel::PrintMonthOperationPage(job, frame, qel::MonthOperationFromProject(p, ","),
                                                        strip);
                       }});
        out.push_back({"batch", firstWord(text(2487)),
                       qel::BatchPageCount(frame.Qe_ZonAntalTime, frame.Qe_ZonAntalArea),
                       [this](qel::PrintJob &job) {
                           qel::PrintBatchPage(job, {frame, frame.Qe_ZonAntalTime, frame.Qe_ZonAntalArea,
                                                     frame.Qe_BatchFiler, batchAreas});
                       }});
        return out;
    }

    // Prints every section through one job: set up, drawn, ended as a section.
    void printAll(qel::PrintJob &job, const std::vector<Section> &list,
                  const std::function<void(size_t)> &afterSection = {}) {
        for (size_t i = 0; i < list.size(); ++i) {
            qel::BeginPrintPage(job);
            list[i].print(job);
            qel::EndPrintDocument(job);
            if (afterSection)
                afterSection(i);
        }
    }

    // The project as a save would write it.
    std::string projectBytes() {
        qel::ProjectOutside x = qel::openDocument().parts().x;
        qel::ProjectParts parts{p, qel::projectObjects(), *run.schedules, *run.heatSupply, x};
        return qel::ProjectFileBytes(parts, "project.qel");
    }
};

// A number as the pages write a fixed number of decimals, with the decimal comma.
std::string fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

// The characters of texts, spaces left out, counted: PDF words and canvas texts cut text apart
// differently (neighbouring boxes run together), but a missing or changed text changes the count.
std::map<std::string, int> characters(const std::vector<std::string> &texts) {
    std::map<std::string, int> out;
    for (const std::string &t : texts)
        for (size_t i = 0; i < t.size();) {
            size_t n = 1;
            const unsigned char c = static_cast<unsigned char>(t[i]);
            if (c >= 0xF0)
                n = 4;
            else if (c >= 0xE0)
                n = 3;
            else if (c >= 0xC0)
                n = 2;
            const std::string ch = t.substr(i, n);
            i += n;
            if (ch != " ")
                ++out[ch];
        }
    return out;
}

std::string missing(const std::map<std::string, int> &a, const std::map<std::string, int> &b) {
    std::string out;
    for (const auto &[ch, n] : a) {
        const auto it = b.find(ch);
        const int m = it == b.end() ? 0 : it->second;
        if (m != n)
            out += "'" + ch + "' " + std::to_string(n) + " vs " + std::to_string(m) + "; ";
    }
    for (const auto &[ch, n] : b)
        if (!a.count(ch))
            out += "'" + ch + "' 0 vs " + std::to_string(n) + "; ";
    return out;
}

struct PrintedReport {
    Report r;
    std::vector<Section> list = r.sections();
    qeltest::TempDir dir;
    std::string before, after;
    PdfReadBack pdf;
    std::vector<int> firstPage; // of each section, 1-based
    int total = 0;

    PrintedReport() {
        before = r.projectBytes();
        {
            qeltest::PdfPrinter out(dir / "report.pdf", r.prompt);
            r.popt.prints().preview = qel::False;
            qel::PrintJob job(r.popt, out.devices);
            r.printAll(job, list);
            EXPECT_TRUE(out.printer.finish()) << out.printer.errorString().toStdString();
            EXPECT_EQ(out.printer.writtenFiles(), QStringList{q(dir / "report.pdf")});
        }
        after = r.projectBytes();
        pdf = qeltest::readPrintout(dir / "report.pdf", r.popt, "report.pdf");
        // DUMP_WORDS=1 shows each page's words, for looking at a page that fails.
        if (std::getenv("DUMP_WORDS"))
            for (int page = 1; page <= pdf.pages; ++page) {
                std::printf("--- page %d:", page);
                for (const std::string &w : pdf.texts(page))
                    std::printf(" %s", w.c_str());
                std::printf("\n");
            }
        for (const Section &s : list) {
            firstPage.push_back(total + 1);
            total += s.pages;
        }
    }

    // The words of the pages of section i.
    std::vector<std::string> sectionWords(size_t i) const {
        std::vector<std::string> out;
        for (int page = firstPage[i]; page < firstPage[i] + list[i].pages; ++page)
            for (const std::string &w : pdf.texts(page))
                out.push_back(w);
        return out;
    }
    bool onPage(const std::string &word, int page) const { return pdf.find(word, page) != nullptr; }
    int sectionOf(const std::string &name) const {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].name == name)
                return static_cast<int>(i);
        return -1;
    }
};

// The report is calculated and printed once for the tests of this file.
class ReportPagesPdf : public ::testing::Test {
protected:
    static void SetUpTestSuite() { report = new PrintedReport; }
    static void TearDownTestSuite() {
        delete report;
        report = nullptr;
    }
    static PrintedReport &printed() { return *report; }
    static PrintedReport *report;
};
PrintedReport *ReportPagesPdf::report = nullptr;

TEST_F(ReportPagesPdf, EverySectionPrintsTheCountedPagesUnderItsTitle) {
    PrintedReport &pr = printed();
    ASSERT_NE(pr.r.outcome.status, qel::RunStatus::Failed);
    ASSERT_TRUE(pr.pdf.opened);
    ASSERT_TRUE(pr.r.prompt.messages.empty())
        << pr.r.prompt.messages[0].title << ": " << pr.r.prompt.messages[0].text;
    EXPECT_EQ(pr.pdf.pages, pr.total) << "the PDF has the pages the count functions give";
    std::string counts;
    for (size_t i = 0; i < pr.list.size(); ++i) {
        const Section &s = pr.list[i];
        counts += s.name + " " + std::to_string(s.pages) + "; ";
        EXPECT_GE(s.pages, 1) << s.name;
        for (int page = pr.firstPage[i]; page < pr.firstPage[i] + s.pages; ++page)
            EXPECT_TRUE(pr.onPage(s.title, page)) << s.name << ": \"" << s.title << "\" on page " << page;
    }
    RecordProperty("pagesPerSection", counts);
    std::printf("pages per section: %s total %d\n", counts.c_str(), pr.total);
}

// Key values at their pages, derived from the run's result store and the project, not from the pages.
TEST_F(ReportPagesPdf, KeyValuesReadBackOnTheirPages) {
    PrintedReport &pr = printed();
    ASSERT_TRUE(pr.pdf.opened);
    Report &r = pr.r;
    qel::ResultatClass &res = r.run.store.Resultat();
    struct Expect {
        std::string section, word, why;
    };
    std::vector<Expect> expected;
    // The results page per m²: energy kWh/m² = the store's Wh/m² / 1000 and power the store's W/m², in
    // the result rows' fixed-decimals form (three and two decimals, fewer for larger values).
    for (qel::ComponentId id : {qel::ComponentId::TotalHeat, qel::ComponentId::ElTotal,
                                qel::ComponentId::LightPart, qel::ComponentId::FanPart}) {
        const qel::FysikalClass &c = res.component(id);
        for (int k = 0; k <= 2; ++k) {
            expected.push_back({"results", qel::FormatFixedDecimals(c.Ene(k) / 1000.0f, 3, ","),
                                c.Namn() + " energy " + std::to_string(k)});
            expected.push_back({"results", qel::FormatFixedDecimals(c.Eff(k), 2, ","),
                                c.Namn() + " power " + std::to_string(k)});
        }
    }
    expected.push_back({"results", "[W/m²]", "power unit per m²"});
    expected.push_back({"results", "[kWh/m²," + qel::languageGlobals().YearText + "]", "energy unit per m²"});
    expected.push_back({"results", Report::firstWord(r.text(2570)), "power heading"});
    expected.push_back({"results", Report::firstWord(r.text(2572)), "energy heading"});
    // The construction page: floor area and volume as the value rows write a Single to two decimals; their
    // ratio the mean room height (1620 m³ over 600 m² is "2,70").
    const qel::NumberFormat comma{",", ""};
    const auto valueText = [&](float v) { return qel::FormatValueAuto(v, 2, std::nullopt, comma); };
    expected.push_back({"construction", valueText(r.p.Qe_Totalyta), "floor area"});
    expected.push_back({"construction", valueText(r.p.Qe_VOLYM), "volume"});
    expected.push_back({"construction", valueText(r.p.Qe_VOLYM / r.p.Qe_Totalyta), "room height"});
    expected.push_back({"construction", "[m²]", "area unit"});
    // The setpoint page: the design power worked out on the run's tables for the page's record, two
    // decimals, day and night.
    {
        qel::SetpointHeatInputs s{r.p, r.frame};
        s.optionalRun = &r.ctx;
        qel::DesignPowerData d = qel::SetpointHeatRecord(s);
        qel::CalcDesignPower(r.ctx, d);
        for (int part = 1; part <= 2; ++part)
            expected.push_back(
                {"setpoint heat", fixed(d.TotalPower.at(part), 2), "total power " + std::to_string(part)});
        expected.push_back({"setpoint heat", Report::firstWord(r.text(1022)), "day heading"});
    }
    // The extra electricity page: its column heading and the last line's index, the project's count - 1.
    expected.push_back({"extra electricity", Report::firstWord(r.text(837)), "description heading"});
    expected.push_back({"extra electricity", std::to_string(r.p.Qe_Antal_ExtraEl - 1), "last line's index"});
    // The monthly operation page: the whole building's year and January as the project stores them, in
    // percent (MonthRunMode(2) = 1) or days, as whole numbers.
    {
        const int pair = r.p.MonthRunMode(2) == 1 ? 1 : 2;
        for (int m : {0, 1})
            expected.push_back({"monthly operation",
                                std::to_string(static_cast<int>(r.p.MonthRunLink(pair, 0, m))),
                                "building, month " + std::to_string(m)});
        expected.push_back({"monthly operation", "Totalt", "year heading"});
    }
    // Every page's frame: the climate name the run was given.
    for (const Section &s : pr.list)
        expected.push_back({s.name, r.text(1467) + ":Synthetic", "climate row"});
    int checked = 0;
    for (const Expect &e : expected) {
        const int i = pr.sectionOf(e.section);
        ASSERT_GE(i, 0) << e.section;
        const std::vector<std::string> words = pr.sectionWords(static_cast<size_t>(i));
        bool found = std::find(words.begin(), words.end(), e.word) != words.end();
        // A word may run into its neighbour box; then it is part of a PDF word.
        if (!found)
            found = std::any_of(words.begin(), words.end(),
                                [&](const std::string &w) { return w.find(e.word) != std::string::npos; });
        EXPECT_TRUE(found) << e.section << ": " << e.why << " \"" << e.word << "\"";
        ++checked;
    }
    // The air-system page's indoor temperatures of day type 1, each caption followed by its day and night
    // values as the project holds them.
    {
        const int i = pr.sectionOf("air system");
        const std::vector<std::string> words = pr.sectionWords(static_cast<size_t>(i));
        const auto &lo = r.p.Lv_MinTillatenTemp, &set = r.p.Lv_BörTemp, &hi = r.p.Lv_MaxTillatenTemp;
        const struct {
            int caption;
            float day, night;
        } rows[] = {{2613, lo(1, 1), lo(1, 2)}, {2614, set(1, 1), set(1, 2)}, {2616, hi(1, 1), hi(1, 2)}};
        for (const auto &row : rows) {
            std::vector<std::string> seq;
            std::string caption = r.text(row.caption);
            for (size_t at = 0; at < caption.size();) {
                const size_t end = std::min(caption.find(' ', at), caption.size());
                if (end > at)
                    seq.push_back(caption.substr(at, end - at));
                at = end + 1;
            }
            seq.push_back(valueText(row.day));
            seq.push_back(valueText(row.night));
            const bool found = std::search(words.begin(), words.end(), seq.begin(), seq.end()) != words.end();
            EXPECT_TRUE(found) << "air system: \"" << caption << "\" then " << seq[seq.size() - 2] << " "
                               << seq.back();
            ++checked;
        }
    }
    RecordProperty("textsChecked", std::to_string(checked));
    std::printf("texts checked: %d\n", checked);
}

TEST_F(ReportPagesPdf, ThePreviewShowsTheSameTextsAndLeavesThePrinterAlone) {
    PrintedReport &pr = printed();
    ASSERT_TRUE(pr.pdf.opened);
    Report &r = pr.r;
    qeltest::TempDir dir;
    PrinterCanvas printer(q(dir / "preview.pdf"), PrinterCanvas::Output::Pdf);
    printer.setPrintAllPages(true);
    plat::QtPrinterControl control(printer);
    qel::RecordingCanvas page{844, 1176, 96};
    NoPreviewImages images;
    qel::PrintDevices d;
    d.printer = &printer;
    d.printerControl = &control;
    d.previewPage = &page;
    d.previewImages = &images;
    d.prompt = &r.prompt;
    r.popt.prints().preview = qel::True;
    qel::PrintJob job(r.popt, d);
    std::vector<std::vector<std::string>> texts(pr.list.size());
    r.printAll(job, pr.list, [&](size_t i) {
        for (const qel::CanvasCall &c : page.calls())
            if (c.op == "text")
                texts[i].push_back(c.text);
        page.clearCalls();
    });
    r.popt.prints().preview = qel::False;
    for (const auto &m : r.prompt.messages)
        ADD_FAILURE() << m.title << ": " << m.text;
    EXPECT_FALSE(printer.documentOpen());
    EXPECT_TRUE(printer.finish());
    EXPECT_TRUE(printer.writtenFiles().isEmpty());
    EXPECT_FALSE(fs::exists(dir / "preview.pdf"));
    for (size_t i = 0; i < pr.list.size(); ++i) {
        SCOPED_TRACE(pr.list[i].name);
        const auto pdfChars = characters(pr.sectionWords(i));
        const auto previewChars = characters(texts[i]);
        EXPECT_FALSE(texts[i].empty());
        EXPECT_TRUE(pdfChars == previewChars) << "PDF vs preview: " << missing(pdfChars, previewChars);
    }
}

TEST_F(ReportPagesPdf, APrintoutLeavesTheSavedProjectByteForByte) {
    PrintedReport &pr = printed();
    ASSERT_FALSE(pr.before.empty());
    EXPECT_EQ(pr.before.size(), pr.after.size());
    EXPECT_TRUE(pr.before == pr.after) << "the project file differs after printing";
    RecordProperty("projectBytes", std::to_string(pr.before.size()));
    std::printf("project bytes before and after: %zu, %zu, equal %d\n", pr.before.size(), pr.after.size(),
                pr.before == pr.after);
}

// The default projects bring no schedules, so their schedule section is its frame alone. Six room
// schedules of three change points (size 6 of 6.1 with no fan schedule; 6 x 5 rows) each take 0.3 cm for
// the heading and the 4 cm chart below it from 6.2 cm: the fifth ends at 27.7, so the sixth heading, at
// 28.0 below 25 cm, starts the second page.
TEST(ReportSchedulePdf, TheBreakAt25CmGivesTheCountedPagesInThePdfAndThePreview) {
    Report r;
    ASSERT_NE(r.outcome.status, qel::RunStatus::Failed);
    ASSERT_EQ(r.p.Ll_Max_rumstyper, 1);
    qel::ShemaGrupp &GS = *r.run.schedules;
    const std::string before = r.projectBytes();
    const char *names[] = {"Alfa", "Beta", "Gamma", "Delta", "Epsilon", "Zeta"};
    for (int i = 0; i < 6; ++i) {
        auto s = std::make_shared<qel::Shema>();
        s->Namn = names[i];
        s->Ntal = 3;
        for (int k = 0; k <= 3; ++k) {
            s->Mat(k, 0) = 360.0f * k;
            s->Mat(k, 1) = k % 2 == 0 ? 2.0f : 0.0f;
        }
        s->Mat(4, 0) = 1440;
        GS.setLShema(1, 1 + i / 2, 1 + i % 2, 1, s);
    }
    const std::string withSchedules = r.projectBytes();
    qel::PrintJob counter{r.popt, {}};
    qel::ScheduleSectionSize size;
    const int pages = qel::PrintScheduleGroupPage(counter, {r.p, GS, 1}, size);
    EXPECT_EQ(pages, 2);
    EXPECT_FLOAT_EQ(size.sizeTotal, 6);
    EXPECT_FLOAT_EQ(size.rowTotal, 30);
    const auto print = [&](qel::PrintJob &job) {
        qel::BeginPrintPage(job);
        qel::ScheduleSectionSize s;
        qel::PrintSchedulePage(job, r.frame, {r.p, GS, 1}, s);
        qel::EndPrintDocument(job);
    };

    qeltest::TempDir dir;
    PdfReadBack pdf;
    {
        qeltest::PdfPrinter out(dir / "schedules.pdf", r.prompt);
        r.popt.prints().preview = qel::False;
        qel::PrintJob job(r.popt, out.devices);
        print(job);
        ASSERT_TRUE(out.printer.finish()) << out.printer.errorString().toStdString();
        pdf = qeltest::readPrintout(dir / "schedules.pdf", r.popt, "schedules.pdf");
    }
    for (const auto &m : r.prompt.messages)
        ADD_FAILURE() << m.title << ": " << m.text;
    ASSERT_TRUE(pdf.opened);
    EXPECT_EQ(pdf.pages, pages);
    const std::string title = Report::firstWord(r.text(886));
    for (int page = 1; page <= pdf.pages; ++page)
        EXPECT_NE(pdf.find(title, page), nullptr) << page;
    // Five headings on the first page, the sixth on the second; the headings' names run into the text
    // before them, so they are looked for inside the words.
    const auto pageOf = [&](const std::string &name) {
        for (const qeltest::PdfWord &w : pdf.words)
            if (w.text.find(name) != std::string::npos)
                return w.page;
        return 0;
    };
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(pageOf(names[i]), i < 5 ? 1 : 2) << names[i];

    // The preview: the same texts on the preview page, nothing on the printer.
    PrinterCanvas printer(q(dir / "preview.pdf"), PrinterCanvas::Output::Pdf);
    qel::RecordingCanvas page{844, 1176, 96};
    NoPreviewImages images;
    qel::PrintDevices d;
    d.printer = &printer;
    d.previewPage = &page;
    d.previewImages = &images;
    d.prompt = &r.prompt;
    r.popt.prints().preview = qel::True;
    qel::PrintJob job(r.popt, d);
    print(job);
    r.popt.prints().preview = qel::False;
    std::vector<std::string> previewTexts, pdfTexts;
    for (const qel::CanvasCall &c : page.calls())
        if (c.op == "text")
            previewTexts.push_back(c.text);
    for (int p = 1; p <= pdf.pages; ++p)
        for (const std::string &w : pdf.texts(p))
            pdfTexts.push_back(w);
    const auto a = characters(pdfTexts), b = characters(previewTexts);
    EXPECT_TRUE(a == b) << missing(a, b);
    EXPECT_TRUE(printer.finish());
    EXPECT_TRUE(printer.writtenFiles().isEmpty());
    EXPECT_TRUE(r.projectBytes() == withSchedules) << "the printout changed the project";
    EXPECT_FALSE(before == withSchedules) << "the schedules are part of the saved project";
}

} // namespace
