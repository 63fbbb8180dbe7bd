#include "platform/qt/print_output.h"
#include "shading/forms/horizontal_shading_print.h"

#include "common/recording_canvas.h"
#include "platform/binary_io.h"
#include "printing/print_job.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "shading/sun_path_module.h"
#include "startup/program_state.h"
#include "support/shipped_program.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace qel {
namespace {

ShadingFactor horizonWithParts(int parts) {
    ShadingFactor h;
    h.Reset();
    h.Name = "Horisont för byggnad";
    for (int i = 1; i <= parts; ++i) {
        ShadingFactorData p;
        p.Name = "Del " + std::to_string(i);
        p.AngleLow = -10.5f * i;
        p.AngleHigh = 10;
        p.TopAngleLow = 20;
        h.AddPart(p);
    }
    return h;
}

// An A4 sheet at 600 dpi that records what is drawn, prepared as a printout prepares the printer.
struct RecordedSheet {
    ScopedProgramState program;
    RecordingCanvas paper{4961, 7016, 600};
    PrintJob job{popt(), PrintDevices{.printer = &paper}};
    RecordedSheet() {
        popt().prints().preview = false;
        BeginPrintPage(job);
    }
};

TEST(HorizonPrintout, TheTableTheDiagramAndTheSmallDiagramsInTheirPlaces) {
    qeltest::TempDir none;
    SunPathModule missing(none.path());
    ShadingFactor h = horizonWithParts(19);
    HorizontalShadingPrint page;
    RecordedSheet sheet;
    page.PrintIt(h, 1, missing, sheet.job, PageFrameInputs{});

    std::vector<std::vector<double>> pictures;
    std::map<std::string, std::vector<double>> texts;
    int titles = 0;
    for (const CanvasCall &c : sheet.paper.calls()) {
        if (c.op == "picture")
            pictures.push_back(c.args);
        if (c.op == "text" && !texts.count(c.text))
            texts[c.text] = c.args;
        if (c.op == "text" && c.text == h.Name)
            ++titles;
    }
    ASSERT_EQ(pictures.size(), 11u);
    EXPECT_NEAR(pictures[0][0], 1.6, 1e-9); // the sun-path diagram
    EXPECT_NEAR(pictures[0][1], 15, 1e-9);
    for (int i = 0; i <= 4; ++i) {
        EXPECT_NEAR(pictures[1 + 2 * i][0], 1.8 + 3.7 * i, 1e-9);
        EXPECT_NEAR(pictures[1 + 2 * i][1], 23.8, 1e-9);
        EXPECT_NEAR(pictures[2 + 2 * i][1], 26.3, 1e-9);
    }
    // Each inside the page frame: left of its border at 19.7 cm and above its foot line at 28 cm.
    for (const std::vector<double> &p : pictures) {
        EXPECT_LE(p[0] + p[2], 19.7) << p[0] << " " << p[1];
        EXPECT_LE(p[1] + p[3], 28.0) << p[0] << " " << p[1];
    }
    // The name once, in the page frame's title box (from 5.5 cm across, in the upper half of its 0.1 to 1.1
    // cm), not as a heading of the page's own below the frame's header band.
    ASSERT_EQ(titles, 1);
    EXPECT_GT(texts["Horisont för byggnad"][0], 5.5);
    EXPECT_LT(texts["Horisont för byggnad"][1], 0.6);
    EXPECT_EQ(texts.count("QEL"), 1u) << "the frame's product box";
    EXPECT_NEAR(texts["LågTäthet"][1], 5.45, 1e-9);
    // One row per part, half a centimetre apart and without a page break: part 19 lies on the diagram.
    EXPECT_NEAR(texts["Horizont - 0"][1], 6, 1e-9);
    EXPECT_NEAR(texts["Del 1"][1], 6.5, 1e-9);
    EXPECT_NEAR(texts["Del 19"][1], 15.5, 1e-9);
    EXPECT_NEAR(texts["-199.5"][1], 15.5, 1e-9); // the start angle in its plain form
    EXPECT_EQ(texts.count("Diffus  Söder faktor"), 1u);
}

TEST(HorizonPrintout, TypedFactorsStillPutTheAxesWhereTheDiagramIs) {
    qeltest::TempDir none;
    SunPathModule missing(none.path());
    ShadingFactor h = horizonWithParts(1);
    h.Manual = 1;
    HorizontalShadingPrint page;
    RecordedSheet sheet;
    page.PrintIt(h, 0, missing, sheet.job, PageFrameInputs{});
    EXPECT_DOUBLE_EQ(page.DRW().scaleLeft(), -190);
    EXPECT_DOUBLE_EQ(page.DRW().scaleWidth(), 380);
    EXPECT_DOUBLE_EQ(page.DRW().scaleTop(), 110);
    EXPECT_DOUBLE_EQ(page.DRW().scaleHeight(), -120);
}

TEST(HorizonPrintout, GoesToAPdfInTheGivenFolder) {
    ScopedProgramState program;
    qeltest::TempDir folder;
    SunPathModule missing(folder.path() / "none");
    ShadingFactor h = horizonWithParts(2);
    ASSERT_TRUE(qeltest::useShippedLanguage("English.cod"));
    const QString pdf =
        PrintHorizonToPdf(h, 0, missing,
                          {.settings = popt(), .frameInputs = [] { return PageFrameInputs{}; }},
                          plat::PrintOutput(folder.path().string()))
            .file;
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_GT(std::filesystem::file_size(pdf.toStdString()), 1000u);
    EXPECT_EQ(std::filesystem::path(pdf.toStdString()), folder.path() / "qel-horizon.pdf");
    // One page: the document starts with the first drawing, not with an empty page before it.
    const std::string bytes = plat::readFileBytes(pdf.toStdString());
    std::size_t pages = 0;
    for (std::size_t at = bytes.find("/Type /Page\n"); at != std::string::npos;
         at = bytes.find("/Type /Page\n", at + 1))
        ++pages;
    EXPECT_EQ(pages, 1u);
}

} // namespace
} // namespace qel
