/*
 * Accepts sites from a table built over a temporary climate folder and checks that the project's
 * globals take a new site only after its climate has been read. The fixture first gives the
 * project its starting climate, then writes one whole and one truncated file. Tests build the
 * table, look up an index and pass both to acceptSite, whose result tells whether a reading took
 * place, failed or was not needed. The standard sites are chosen by number, without a table.
 */
#include "climate/climate_globals.h"
#include "climate/site_choice.h"
#include "climate_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace qel::sites;
using namespace climtest;

struct SiteChoiceFixture : ::testing::Test {
    qeltest::TempDir dir;
    TestHost host{dir.path()};
    qel::ClimateGlobals g;
    std::filesystem::path climate = dir / "Climate";

    void SetUp() override {
        // Runs before the climate files exist. Messages it may cause are cleared at the end of
        // SetUp, so a test sees only its own.
        qel::NewProjectClimate(g, host);
        auto sun = [](int a, int d, int c) { return sunValue(2, a, d, c); };
        writeFile(climate / "37416 Kiruna.clm", clmHeader(U"37416", 67.83f, -20.33f, -1.2f, U"Kiruna").data +
                                                    clmBody(defaultHours, sun).data);
        // A sound header, so the site is listed, but a body cut short.
        const std::string bad =
            clmHeader(U"55555", 60, -15, 5, U"Cut").data + clmBody(defaultHours, sun).data.substr(0, 900);
        writeFile(climate / "55555 Cut.clm", bad);
        host.messages.clear();
    }

    SiteTable table() { return buildSiteTable(host, climate.string(), "English").table; }
    // Dereferences the optional unchecked, so nr must be in the table.
    static int indexOf(const SiteTable &t, std::int32_t nr) { return *currentIndex(t, nr); }
};

TEST_F(SiteChoiceFixture, OkReadsOnlyOnAChangeAndClaimsTheSiteAfterTheReading) {
    const SiteTable t = table();
    const int kiruna = indexOf(t, 37416);
    ASSERT_EQ(acceptSite(g, host, t, kiruna, shownSiteName(t, kiruna)), Acceptance::Read);
    EXPECT_EQ(g.ProjectClimate->SiteNr, 37416);
    EXPECT_EQ(g.ProjectClimate->Name, "Kiruna");
    EXPECT_EQ(g.ChosenSiteNr, 37416);
    EXPECT_EQ(g.TempLevelHours(1)(1)(10), 3650);
    // The read counter shows that a second OK on the same site does not read the file again; the
    // other globals would look the same either way.
    const int reads = g.ProjectClimate->NrOfRead;

    EXPECT_EQ(acceptSite(g, host, t, kiruna, "Kiruna"), Acceptance::SameSite);
    EXPECT_EQ(g.ProjectClimate->NrOfRead, reads);
}

TEST_F(SiteChoiceFixture, AFailedReadingLeavesTheProjectAsItWas) {
    const SiteTable t = table();
    ASSERT_EQ(acceptSite(g, host, t, indexOf(t, 37416), "Kiruna"), Acceptance::Read);
    g.SvebySiteNr = 0;
    // Copies taken before the failing call, so the globals can be compared with them afterwards.
    const std::string file = g.ChosenClimateFile;
    const auto hours = g.TempLevelHours;
    host.messages.clear();

    EXPECT_EQ(acceptSite(g, host, t, indexOf(t, 55555), "Cut"), Acceptance::ReadFailed);
    EXPECT_FALSE(host.messages.empty()); // the reader names the damaged file
    EXPECT_EQ(g.ProjectClimate->SiteNr, 37416);
    EXPECT_EQ(g.ProjectClimate->Name, "Kiruna");
    EXPECT_EQ(g.ChosenSiteNr, 37416);
    EXPECT_EQ(g.ChosenSiteName, "Kiruna");
    EXPECT_EQ(g.ChosenClimateFile, file);
    for (int c = -100; c <= 100; ++c)
        ASSERT_EQ(g.TempLevelHours(2)(1)(c), hours(2)(1)(c));
}

TEST_F(SiteChoiceFixture, NoChoiceDoesNothing) {
    const SiteTable t = table();
    g.SvebySiteNr = 4;
    const auto before = g.ProjectClimate->SiteNr;
    // No value, a negative index and one past the end (this table holds indexes 0 to 7) all count
    // as no choice.
    for (std::optional<int> chosen : {std::optional<int>{}, std::optional<int>{-1}, std::optional<int>{99}})
        EXPECT_EQ(acceptSite(g, host, t, chosen, "x"), Acceptance::NothingChosen);
    EXPECT_EQ(g.ProjectClimate->SiteNr, before);
    EXPECT_EQ(g.SvebySiteNr, 4);
    EXPECT_TRUE(host.messages.empty());
}

TEST(SiteNames, OldSitesShowFixedNames) {
    // A new table already holds the six old entries 0 to 5, so Lund lands at index 6, and index 7
    // is past the end and gives an empty name.
    SiteTable t;
    SiteEntry e;
    e.name = "Lund";
    t.entries.push_back(e);
    EXPECT_EQ(shownSiteName(t, 1), "VÄXJÖ");
    EXPECT_EQ(shownSiteName(t, 6), "Lund");
    EXPECT_EQ(shownSiteName(t, 7), "");
}

} // namespace

namespace {

// Three heading lines, then one line for each hour of a day, so both day and night have hours. The
// radiation fields 3 and 1 keep the sums above zero.
std::string hourly(const char *temp) {
    std::string text = "a\r\nb\r\nc\r\n";
    for (int h = 0; h < 24; ++h)
        text += "1;1;1;" + std::to_string(h) + ";;;" + temp + ";0;;;3;1\r\n";
    return text;
}

TEST(StandardSiteChoice, ClaimedOnlyAfterItsClimateWasRead) {
    qeltest::TempDir dir;
    TestHost host{dir.path()};
    qel::ClimateGlobals g;
    const auto folder = dir.path() / "Climate" / "Sveby16";
    Bytes clm = clmHeader(U"57404", 59.37f, -16.5f, 6.0f, U"Eskilstuna");
    clm.data += clmBody(defaultHours, [](int, int, int) { return 2.0f; }).data;
    writeFile(folder / "57404 Eskilstuna synthetic.clm", clm.data);
    writeFile(folder / "Flen synthetic.csv", hourly("4"));
    writeFile(folder / "Eskilstuna 81-10 SvebySMHI.csv", hourly("-2,5"));
    writeFile(folder / "Eskilstuna synthetic.csv", hourly("-2,5"));
    qel::NewProjectClimate(g, host);
    host.messages.clear();

    EXPECT_EQ(acceptStandardSite(g, host, 0), Acceptance::NothingChosen);
    ASSERT_EQ(acceptStandardSite(g, host, 49), Acceptance::Read);
    EXPECT_EQ(g.SvebySiteNr, 49);
    EXPECT_EQ(g.SvebySiteName, "Flen");
    EXPECT_EQ(g.ProjectClimate->Name, "Flen(Sveby 2016)");

    // A site whose files are missing: the project keeps Flen.
    EXPECT_EQ(acceptStandardSite(g, host, 1), Acceptance::ReadFailed);
    EXPECT_EQ(g.SvebySiteNr, 49);
    EXPECT_EQ(g.SvebySiteName, "Flen");
    EXPECT_EQ(g.ProjectClimate->Name, "Flen(Sveby 2016)");
}

} // namespace
