/*
 * Checks the window where a standard site is picked from a list or a map and read with OK. The
 * fixture writes a few synthetic climate files to a temporary folder, so some sites can be read
 * and others cannot. A successful OK shows in two places: the callback raises the reads counter,
 * and the globals hold the new site number.
 */
#include "../climate_test_support.h"
#include "climate/climate_globals.h"
#include "climate/forms/sel_ort_sveby.h"
#include "climate/sveby16_data.h"
#include "common/services.h"
#include "settings/language.h"
#include "settings/language_fixture.h"
#include "startup/program_state.h"

#include <QListWidget>
#include <gtest/gtest.h>

#include "support/source_dir.h"
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace climtest;

const fs::path languageFolder = fs::path(QEL_SOURCE_DIR) / "data" / "Language";

// Builds one day of hourly rows after three heading lines, each hour with the same temperature.
// The temperature is passed as text so that a decimal comma, as in "-2,5", reaches the file
// unchanged.
std::string hourly(const char *temp) {
    std::string text = "a\r\nb\r\nc\r\n";
    for (int h = 0; h < 24; ++h)
        text += "1;1;1;" + std::to_string(h) + ";;;" + temp + ";0;;;3;1\r\n";
    return text;
}

struct StandardSiteMap : ::testing::Test {
    qel::ScopedProgramState state;
    qeltest::TempDir dir;
    TestHost host{dir.path()};
    qel::ClimateGlobals g;
    qeltest::FakeLanguageParent parent;
    qel::Language language;
    qel::SelOrtSveby::State windowState;
    qel::UnattendedServices unattended;
    std::unique_ptr<qel::SelOrtSveby> w;
    int reads = 0;

    void SetUp() override {
        const auto folder = dir.path() / "Climate" / "Sveby16";
        Bytes clm = clmHeader(U"57404", 59.37f, -16.5f, 6.0f, U"Eskilstuna");
        clm.data += clmBody(defaultHours, [](int, int, int) { return 2.0f; }).data;
        writeFile(folder / "57404 Eskilstuna synthetic.clm", clm.data);
        writeFile(folder / "Flen synthetic.csv", hourly("4"));
        writeFile(folder / "Eskilstuna 81-10 SvebySMHI.csv", hourly("-2,5"));
        writeFile(folder / "Eskilstuna synthetic.csv", hourly("-2,5"));
        qel::NewProjectClimate(g, host);
        // Drops whatever the new project reported, so messages seen later come from the window.
        host.messages.clear();
        parent.folder = languageFolder.string();
        language.Parent = &parent;
        std::string name = "Svenska.cod";
        ASSERT_EQ(language.SetLanguage(name), 2);
        w = std::make_unique<qel::SelOrtSveby>(windowState, g, host, language, unattended.services,
                                               qel::SelOrtSveby::Actions{[this] { ++reads; }});
        w->show();
    }
};

TEST_F(StandardSiteMap, SouthToNorthOrderAndOkTakesTheRowsSite) {
    const auto &d = g.ProjectClimate->D();
    // With more than two sites the loop below compares at least two pairs and cannot pass by being
    // empty.
    ASSERT_GT(d.NrOfSite, 2);
    EXPECT_EQ(w->selectedSite(), 0); // a project without a standard site selects no row
    w->List_Click(1);
    for (int row = 1; row < d.NrOfSite; ++row)
        ASSERT_LE(d.Latitude(w->siteOfRow(row - 1)), d.Latitude(w->siteOfRow(row)));
    // The click near Flen selects Flen's row; OK reads it.
    w->mapClick(d.Longitud(49), d.Latitude(49));
    ASSERT_EQ(w->selectedSite(), 49);
    // Row 48 is where site 49 would stand if the zero-based list followed the site numbers.
    EXPECT_NE(w->findChild<QListWidget *>("Ortlista")->currentRow(), 48); // the row is not the number
    w->ok();
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(g.SvebySiteNr, 49);
}

// Tries OK twice, first with nothing selected, then with a site that cannot be read. Both leave
// the site number at 0 and the callback uncalled, and the window stays open for another choice.
TEST_F(StandardSiteMap, OkWithoutARowOrAFailedReadingChangesNothing) {
    w->ok();
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(g.SvebySiteNr, 0);
    w->findChild<QListWidget *>("Ortlista")->setCurrentRow(0); // site 1 has no files here
    w->ok();
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(g.SvebySiteNr, 0);
    EXPECT_TRUE(w->isVisible());
}

// Needs no window, so it runs without the fixture.
TEST(ZoneColours, ByZone) {
    EXPECT_EQ(qel::zoneColour(1), QColor(65, 149, 209));
    EXPECT_EQ(qel::zoneColour(3), QColor(255, 65, 65));
    EXPECT_EQ(qel::zoneColour(4), QColor(255, 255, 255));
}

} // namespace
