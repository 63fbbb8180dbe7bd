/*
 * Drives the reading of a site of the 2016 set from files to project climate, with small files
 * made on the spot. The statistics come from the site's reference, the temperature hours from the
 * site's own hourly file, and the radiation correction from the two together. SetUp fills the
 * folder first and builds the project climate after it, and a failed read must leave the earlier
 * climate untouched.
 */
#include "climate/climate_file_reader.h"
#include "climate/climate_globals.h"
#include "climate/sveby16_data.h"
#include "climate_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace climtest;

// The second radiation value is fixed at 1 in these files, so the second correction stays 1 while
// r1 alone moves the first.
std::string hourly(const char *temp, const char *r1) {
    std::string text = "a\r\nb\r\nc\r\n";
    for (int h = 0; h < 24; ++h)
        text += "1;1;1;" + std::to_string(h) + ";;;" + temp + ";0;;;" + r1 + ";1\r\n";
    return text;
}

struct SvebyFixture : ::testing::Test {
    qeltest::TempDir dir;
    TestHost host{dir.path()};
    qel::ClimateGlobals g;
    std::filesystem::path folder = dir.path() / "Climate" / "Sveby16";

    void SetUp() override {
        Bytes clm = clmHeader(U"57404", 59.37f, -16.5f, 6.0f, U"Eskilstuna");
        clm.data += clmBody(defaultHours, [](int, int, int) { return 2.0f; }).data;
        // The name differs from the catalogue's 57404 Eskilstuna.clm; the reader finds the file by
        // its leading number.
        writeFile(folder / "57404 Eskilstuna synthetic.clm", clm.data);
        writeFile(folder / "Flen synthetic.csv", hourly("4", "3"));
        writeFile(folder / "Eskilstuna 81-10 SvebySMHI.csv", hourly("-2,5", "2"));
        writeFile(folder / "Eskilstuna synthetic.csv", hourly("-2,5", "2"));
        qel::NewProjectClimate(g, host);
        // Nearly the whole catalogue lacks files here, and that report would upset the message
        // checks in the tests.
        host.messages.clear();
    }
};

TEST_F(SvebyFixture, ReadsTheSiteAndCorrectsItsRadiation) {
    ASSERT_TRUE(g.ProjectClimate->D().SiteAvailable(49));
    g.SvebySiteNr = 49;
    g.SvebySiteName = "Flen";
    ASSERT_TRUE(qel::ReadClimateFile(g, host, 0));
    const qel::ClimateClass &pc = *g.ProjectClimate;
    EXPECT_EQ(pc.Name, "Flen(Sveby 2016)");
    EXPECT_EQ(g.ChosenClimateFile, "57404 Eskilstuna synthetic.clm");
    EXPECT_FLOAT_EQ(pc.D().RadCorrection(1), 1.5f);
    EXPECT_FLOAT_EQ(pc.D().RadCorrection(2), 1.0f);
    // The site's own hours replace those of the monthly file; the statistics are the reference's.
    EXPECT_EQ(g.TempLevelHours[1][1][8], 10);
    EXPECT_EQ(g.TempLevelHours[2][1][8], 14);
    EXPECT_EQ(g.TempLevelHours[1][1][10], 0);
    EXPECT_FLOAT_EQ(pc.AverageTempDygn, -2.5f);
    EXPECT_EQ(g.SunTablesLoaded, 10);
    EXPECT_EQ(host.humidityMenu, std::vector<bool>{false});
    EXPECT_EQ(pc.D().FilePlace, folder.string() + "/");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(SvebyFixture, SiteFoundAgainByName) {
    // Number 12 is another site: the name decides and the number is corrected to 38. With an
    // unknown name the 38 still in place does not help.
    g.SvebySiteNr = 12;
    g.SvebySiteName = "Eskilstuna";
    ASSERT_TRUE(qel::ReadClimateFileSveby(g, host));
    EXPECT_EQ(g.SvebySiteNr, 38);
    EXPECT_FLOAT_EQ(g.ProjectClimate->D().RadCorrection(1), 1.0f);

    g.SvebySiteName = "Nowhere";
    EXPECT_FALSE(qel::ReadClimateFileSveby(g, host));
    EXPECT_EQ(g.ProjectClimate->Name, "Eskilstuna(Sveby 2016)");
}

TEST_F(SvebyFixture, DamagedHourlyFileKeepsThePreviousClimate) {
    g.SvebySiteNr = 38;
    g.SvebySiteName = "Eskilstuna";
    ASSERT_TRUE(qel::ReadClimateFileSveby(g, host));
    const auto hours = g.TempLevelHours;

    writeFile(folder / "Flen synthetic.csv", "a\r\nb\r\nc\r\n1;2;3\r\n");
    g.SvebySiteNr = 49;
    g.SvebySiteName = "Flen";
    EXPECT_FALSE(qel::ReadClimateFileSveby(g, host));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].text.find("Flen synthetic.csv, line 4"), std::string::npos)
        << host.messages[0].text;
    EXPECT_EQ(g.TempLevelHours, hours);
    EXPECT_EQ(g.ProjectClimate->Name, "Eskilstuna(Sveby 2016)");
    EXPECT_FLOAT_EQ(g.ProjectClimate->D().RadCorrection(1), 1.0f);
}

TEST_F(SvebyFixture, MissingFilesAreReportedOnceAndMakeSitesUnavailable) {
    qel::ClimateGlobals fresh;
    qel::NewProjectClimate(fresh, host);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text.rfind("Site Abisko do not have any file!\n", 0), 0u);
    // Whether the report was made is remembered with the globals: fresh reports although SetUp
    // used the same host, and its second call is silent.
    qel::NewProjectClimate(fresh, host);
    EXPECT_EQ(host.messages.size(), 1u);

    host.messages.clear();
    fresh.SvebySiteNr = 1;
    fresh.SvebySiteName = "Abisko";
    EXPECT_FALSE(qel::ReadClimateFile(fresh, host, 0));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Site Abisko do not have any file!");
}

} // namespace
