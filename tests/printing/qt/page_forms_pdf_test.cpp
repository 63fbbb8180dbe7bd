// The page forms printed onto the PDF printer and read back: the air-system losses of a calculated default
// project, a listing of 70 lines, the thermal-bridge sheet of 140 bridge types with its summary, and the
// energy bar chart drawn by the chart control. Every word lies inside the layout page, and key words sit
// where the forms put them.
#include "common/prompt.h"
#include "engine/run_fixture.h"
#include "platform/qt/page_chart_painter.h"
#include "platform/qt/print_ports.h"
#include "platform/qt/printer_canvas.h"
#include "printing/arch_listing_page.h"
#include "printing/bar_chart_page.h"
#include "printing/cav_loss_page.h"
#include "printing/page_frame.h"
#include "printing/print_job.h"
#include "printing/uvalue_pages.h"
#include "results/stored_result_columns.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "support/pdf_words.h"
#include "support/qt_pdf_printer.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qeltest::PdfReadBack;

constexpr double kTwipCm = 2.54 / 1440;

struct PdfSheets : qeltest::CalculatedDefaultProject {
    qeltest::TempDir dir;

    PdfSheets() {
        qeltest::useEnglishLayoutPrint(popt);
        frameTheRun();
    }

    // Prints through one job onto one PDF and reads it back in layout centimetres.
    PdfReadBack print(const std::string &name, const std::function<void(qel::PrintJob &)> &pages) {
        const fs::path pdf = dir / name;
        {
            qeltest::PdfPrinter out(pdf, prompt);
            popt.prints().preview = qel::False;
            qel::PrintJob job(popt, out.devices);
            qel::BeginPrintPage(job);
            pages(job);
            EXPECT_TRUE(out.printer.finish()) << out.printer.errorString().toStdString();
        }
        PdfReadBack back = qeltest::readPrintout(pdf, popt, name);
        if (std::getenv("DUMP_WORDS"))
            for (const auto &w : back.words)
                std::printf("p%d %.2f %.2f-%.2f %.2f %s\n", w.page, w.left, w.top, w.right, w.bottom,
                            w.text.c_str());
        return back;
    }
};

void expectInsideTheLayoutPage(const PdfReadBack &pdf) {
    ASSERT_TRUE(pdf.opened);
    for (const qeltest::PdfWord &w : pdf.words) {
        EXPECT_GE(w.left, -0.02) << w.text << " page " << w.page;
        EXPECT_GE(w.top, -0.02) << w.text << " page " << w.page;
        EXPECT_LE(w.right, qel::kLayoutPageWidth + 0.02) << w.text << " page " << w.page;
        EXPECT_LE(w.bottom, qel::kLayoutPageHeight + 0.02) << w.text << " page " << w.page;
    }
}

qel::UmClass linearBridges(int n) {
    qel::UmClass u;
    u.setLength_Bridge_Nr(static_cast<std::int16_t>(n));
    for (int i = 1; i <= n; ++i) {
        u.setLength_Bridge_Name(i, "b" + std::to_string(i));
        u.setLength_Bridge_Uvalue(i, 0.05f);
        u.setLength_Bridge_Length(i, 1);
        u.setLength_Bridge_NumberPerDirection(1, i, 2);
    }
    return u;
}

class NoTexts : public qel::UserTexts {
public:
    std::string Strings(std::int16_t n) const override { return "T" + std::to_string(n); }
};

TEST(PageFormsPdf, EveryPageOfTheFormsStaysOnTheSheet) {
    PdfSheets s;
    ASSERT_EQ(s.outcome.status, qel::RunStatus::Completed) << s.outcome.failedStep;

    // The air-system losses of the calculated weekday.
    const PdfReadBack cav = s.print("cav.pdf", [&](qel::PrintJob &job) {
        const auto text = [&](int n) { return job.notices().text(n); };
        const qel::PageForm form = qel::FillCavLoss(qel::CavLossInputsOf(s.p, 1), text);
        qel::PrintCavLossPage(job, s.frame, form, 1, false);
    });
    EXPECT_EQ(cav.pages, 1);
    expectInsideTheLayoutPage(cav);
    const qeltest::PdfWord *room = cav.find("ROOM");
    ASSERT_NE(room, nullptr);
    EXPECT_NEAR(room->top, 5.0 + 2760 * kTwipCm, 0.15);
    EXPECT_GT(room->left, 1.6 + 7800 * kTwipCm);
    EXPECT_LT(room->right, 1.6 + (7800 + 1575) * kTwipCm);

    // 70 listing lines: 50 and 20.
    std::vector<std::string> lines;
    for (int i = 1; i <= 70; ++i)
        lines.push_back("L" + std::to_string(i));
    const PdfReadBack listing =
        s.print("listing.pdf", [&](qel::PrintJob &job) { qel::PrintArch(job, s.frame, lines); });
    EXPECT_EQ(listing.pages, 2);
    expectInsideTheLayoutPage(listing);
    ASSERT_NE(listing.find("L50", 1), nullptr);
    ASSERT_NE(listing.find("L51", 2), nullptr);
    EXPECT_NEAR(listing.find("L51", 2)->top, 4.5, 0.15);
    EXPECT_NEAR(listing.find("L70", 2)->top, 4.5 + 19 * 255 * kTwipCm, 0.15);

    // 140 linear bridges: five blocks of 25 and one of 15 on five pages, the summary on a sixth.
    qel::EnvelopeValues envelope = qel::envelopeValuesOf(s.p);
    const qel::UmClass bridges = linearBridges(140);
    const PdfReadBack sheet = s.print(
        "bridges.pdf", [&](qel::PrintJob &job) { qel::PrintBridgeSheet(job, s.frame, envelope, bridges); });
    EXPECT_EQ(sheet.pages, 6);
    expectInsideTheLayoutPage(sheet);
    ASSERT_NE(sheet.find("b25", 1), nullptr);
    ASSERT_NE(sheet.find("b26", 2), nullptr);
    ASSERT_NE(sheet.find("b140", 5), nullptr);
    EXPECT_EQ(sheet.find("b141"), nullptr);
    ASSERT_NE(sheet.find("Um", 6), nullptr);

    // The energy bar chart through the chart control.
    // Three stored columns "Alpha", "Beta", "Gamma" with heating growing from column to column.
    qel::StoredResultColumns columns;
    qel::BarChartSettings settings;
    settings.window.StaplesPropNrOfCol = 3;
    settings.window.Qe_Totalyta = 100;
    settings.window.StaplesPropESortText = "Wh/m²,Year";
    const char *names[] = {"Alpha", "Beta", "Gamma"};
    for (int i = 1; i <= 3; ++i) {
        columns.SetStaplename(i, names[i - 1]);
        columns.SetStoredData(i, 1, 100.0f * i);  // heating power
        columns.SetStoredData(i, 7, 1000.0f * i); // heating energy
        columns.SetStoredData(i, 6, 1);           // cooling factor
    }
    NoTexts texts;
    const qel::BarChartPageInputs in{columns, settings, texts, 1, 0};
    plat::PageChartPainter painter;
    const PdfReadBack bars = s.print("bars.pdf", [&](qel::PrintJob &job) {
        qel::PrintBarChartPage(job, s.frame, qel::BarChartKind::Energy, in, 4.5f, &painter);
        qel::EndPrintDocument(job);
    });
    EXPECT_EQ(bars.pages, 1);
    expectInsideTheLayoutPage(bars);
    ASSERT_NE(bars.find("Stapeldiagram", 1), nullptr);
    // The bar labels lie inside the chart's place: 1.6 cm to 1.6 + 17.70 cm, 6.5 cm to 6.5 + 15.875 cm.
    for (const char *name : names) {
        const qeltest::PdfWord *w = bars.find(name, 1);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_GE(w->left, 1.6);
        EXPECT_LE(w->right, 1.6 + 10035 * kTwipCm);
        EXPECT_GE(w->top, 6.5);
        EXPECT_LE(w->bottom, 6.5 + 9000 * kTwipCm);
    }
}

} // namespace
