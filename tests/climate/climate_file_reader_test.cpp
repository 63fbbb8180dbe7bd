#include "climate/climate_file_reader.h"
#include "climate/climate_globals.h"
#include "climate_test_support.h"
#include "support/hostile_bytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace climtest;
namespace fs = std::filesystem;

struct ReaderFixture : ::testing::Test {
    qeltest::TempDir dir;
    TestHost host{dir.path()};
    qel::ClimateGlobals g;

    void SetUp() override {
        qel::NewProjectClimate(g, host);
        host.messages.clear();
    }

    fs::path climateDir() const { return dir.path() / "Climate"; }

    std::string clmFile(int hoursBase = 0, int X = 1111, int Y = 2222) {
        Bytes b = clmHeader(U"37416", 59.35f, -18.07f, 6.6f, U"Stockholm Bromma", 0.7f, 2);
        Bytes body =
            clmBody([&](int d, int k, int c) { return defaultHours(d, k, c) + (c == 0 ? hoursBase : 0); },
                    [](int a, int dir, int c) { return sunValue(2, a, dir, c); }, X, Y);
        return b.data + body.data;
    }

    static std::string staFile() {
        // Class 10 has 100 hours in the year, 30 of them in March; every month has its calendar hours.
        const int days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        std::string text;
        for (int block = 0; block < 3; ++block)
            for (int c = -100; c <= 100; ++c) {
                int col[13] = {};
                if (c == 10) {
                    col[0] = 100;
                    col[3] = 30;
                    col[1] = 70;
                } else if (c == 20) {
                    for (int m = 1; m <= 12; ++m)
                        col[m] = 24 * days[m] - (m == 3 ? 30 : m == 1 ? 70 : 0);
                    for (int m = 1; m <= 12; ++m)
                        col[0] += col[m];
                }
                text += std::to_string(c / 2.0);
                for (int v : col)
                    text += "\t" + std::to_string(v);
                text += "\r\n";
            }
        return text;
    }
};

TEST_F(ReaderFixture, ReadsAClimateFileWithItsSideFiles) {
    writeFile(climateDir() / "37416 Stockholm Bromma.CLM", clmFile());
    writeFile(climateDir() / "37416 Stockholm Bromma.sta", staFile());
    writeFile(climateDir() / "37416 Stockholm Bromma.hum",
              "header\r\n-5\t1\t2\t3\r\n20\t" + std::string("4\t") + "5,7\t9\r\n");
    g.ChosenSiteNr = 37416;

    ASSERT_TRUE(qel::ReadClimateFile(g, host, 37416));

    const qel::ClimateClass &pc = *g.ProjectClimate;
    EXPECT_EQ(pc.SiteNr, 37416);
    EXPECT_EQ(pc.Name, "Stockholm Bromma");
    EXPECT_EQ(pc.mvarSiteName, "Stockholm Bromma");
    EXPECT_FLOAT_EQ(pc.Latitude, 59.35f);
    EXPECT_FLOAT_EQ(pc.Longitude, -18.07f);
    EXPECT_FLOAT_EQ(pc.Fuktkompensering, 0.7f);
    EXPECT_EQ(pc.SiteArea, 2);
    EXPECT_EQ(g.ChosenClimateFile, "37416 Stockholm Bromma.CLM");
    EXPECT_EQ(host.fileNames["Climate"], "37416 Stockholm Bromma.CLM");
    EXPECT_EQ(g.KlmHeader[0], 7);
    EXPECT_EQ(g.KlmHeader[1], -8);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(g.TempLevelHours[1][k][10 * k], 3650);
        EXPECT_EQ(g.TempLevelHours[2][k][10 * k], 5110);
        EXPECT_EQ(g.TempLevelHoursCopy[2][k][10 * k], 5110);
    }
    // Columns 1, 3, 2, 4 in the file's order, as tenths.
    EXPECT_FLOAT_EQ(g.ClimateTempTable[1][0], 30.0f);
    EXPECT_FLOAT_EQ(g.ClimateTempTable[3][0], -20.0f);
    EXPECT_FLOAT_EQ(g.ClimateTempTable[2][40], 21.0f);
    EXPECT_FLOAT_EQ(g.ClimateTempTableCopy[4][40], -21.0f);
    // Only table 2 in the file: tables 1 and 3 are copies of it.
    EXPECT_EQ(g.SunTablesLoaded, 10);
    EXPECT_FLOAT_EQ(g.SunTable[2][2][4][-4], sunValue(2, 2, 4, -4));
    EXPECT_EQ(g.SunTable[1], g.SunTable[2]);
    EXPECT_EQ(g.SunTable[3], g.SunTable[2]);
    EXPECT_EQ(g.ClimateFileFlag, 1);
    EXPECT_FLOAT_EQ(g.ClimateFileTable[3][10], 0.3f);
    EXPECT_EQ(g.HumFlag, 1);
    EXPECT_EQ(g.HumTable[-5][0], 1);
    EXPECT_EQ(g.HumTable[-5][1], 2);
    EXPECT_EQ(g.HumTable[-5][2], 0); // the value after the last tab is not read
    EXPECT_EQ(g.HumTable[20][1], 5);
    EXPECT_EQ(g.SolarLoadOn, -1);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(pc.DetaljedTemp);
}

TEST_F(ReaderFixture, AClimateWithoutStatisticsKeepsNoMonthlySharesOfThePreviousOne) {
    writeFile(climateDir() / "37416 Stockholm Bromma.CLM", clmFile());
    writeFile(climateDir() / "37416 Stockholm Bromma.sta", staFile());
    g.ChosenSiteNr = 37416;
    ASSERT_TRUE(qel::ReadClimateFile(g, host, 37416));
    ASSERT_FLOAT_EQ(g.ClimateFileTable[3][10], 0.3f);

    // Another site whose climate file has no statistics file beside it.
    std::string other = clmFile(5);
    writeFile(climateDir() / "37403 Kiruna.CLM", other);
    g.ChosenSiteNr = 37403;
    ASSERT_TRUE(qel::ReadClimateFile(g, host, 37403));
    EXPECT_EQ(g.ProjectClimate->SiteNr, 37403);
    EXPECT_EQ(g.ClimateFileFlag, 0);
    EXPECT_EQ(host.noStatisticsMenu, 1);
    for (int m = 0; m <= 12; ++m)
        for (int c = -100; c <= 101; ++c) {
            ASSERT_EQ(g.ClimateFileTable[m][c], 0.0f) << m << " " << c;
            ASSERT_EQ(g.ClimateFileHours[m][c], 0) << m << " " << c;
            ASSERT_EQ(g.ClimateFileDayHours[m][c], 0) << m << " " << c;
            ASSERT_EQ(g.ClimateFileNightHours[m][c], 0) << m << " " << c;
        }
    // The new climate's own hours are in place.
    EXPECT_EQ(g.TempLevelHours[1][1][0], defaultHours(1, 1, 0) + 5);
}

TEST_F(ReaderFixture, SameSiteAgainReadsNothing) {
    g.ProjectClimate->SiteNr = 37416;
    g.ClimateMonthAverage[4] = 3;
    EXPECT_TRUE(qel::ReadClimateFile(g, host, 37416));
    EXPECT_EQ(g.ProjectClimate->NrOfRead, 1);
    EXPECT_EQ(g.ClimateMonthAverage[4], 0);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ReaderFixture, OldClimateFileOf4720Bytes) {
    Bytes body = clmBody(defaultHours, [](int a, int dir, int c) { return sunValue(2, a, dir, c); });
    ASSERT_EQ(body.data.size(), 4720u);
    writeFile(climateDir() / "klm" / "Stokholm.klm", body.data);
    g.ChosenSiteNr = 3;
    ASSERT_TRUE(qel::ReadClimateFile(g, host, 3));
    const qel::ClimateClass &pc = *g.ProjectClimate;
    EXPECT_EQ(pc.Name, "Stockholm version 2000");
    EXPECT_EQ(pc.DescriptionSmall, "-");
    EXPECT_EQ(pc.Description, "<1235>");
    EXPECT_FLOAT_EQ(pc.Latitude, 59.35f);
    EXPECT_EQ(g.SunTablesLoaded, 10);
    EXPECT_EQ(g.BbrVersion, 0);
    EXPECT_EQ(g.ClimateFileFlag, 0);
    EXPECT_EQ(g.HumFlag, 0);
    EXPECT_EQ(host.noStatisticsMenu, 1);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ReaderFixture, TailWithSunTablesOneAndThree) {
    Bytes b = clmBody(defaultHours, [](int a, int dir, int c) { return sunValue(2, a, dir, c); });
    b.i16(20061);
    for (int a = 1; a <= 2; ++a)
        for (int dir = 0; dir <= 4; ++dir)
            for (int c = -4; c <= 4; ++c)
                b.f32(sunValue(1, a, dir, c));
    b.i16(20062);
    for (int a = 1; a <= 2; ++a)
        for (int dir = 0; dir <= 4; ++dir)
            for (int c = -4; c <= 4; ++c)
                b.f32(sunValue(3, a, dir, c));
    b.i16(0);
    writeFile(climateDir() / "klm" / "Malmo.klm", b.data);
    ASSERT_TRUE(qel::ReadClimateFile(g, host, 0));
    EXPECT_EQ(g.SunTablesLoaded, 111);
    EXPECT_FLOAT_EQ(g.SunTable[1][1][1][2], sunValue(1, 1, 1, 2));
    EXPECT_FLOAT_EQ(g.SunTable[2][1][1][2], sunValue(2, 1, 1, 2));
    EXPECT_FLOAT_EQ(g.SunTable[3][2][3][-1], sunValue(3, 2, 3, -1));
}

TEST_F(ReaderFixture, RegulationBlockAndMarkers) {
    struct Case {
        int closing;
        int X, Y;
        bool blockMessage;
        bool markerMessage;
    };
    const Case cases[] = {
        {20101, 1111, 2222, false, false},
        {20100, 1111, 2222, true, false},
        // Y is the block's closing value at the end, so X alone decides.
        {20101, 1, 2222, false, true},
    };
    for (const Case &c : cases) {
        host.messages.clear();
        g.ProjectClimate->SiteNr = -1;
        Bytes b = clmBody(
            defaultHours, [](int, int, int) { return 1.0f; }, c.X, c.Y);
        b.i16(5).i16(20101).i16(2).i16(3).i16(c.closing);
        writeFile(climateDir() / "klm" / "Vaxjo.klm", b.data);
        ASSERT_TRUE(qel::ReadClimateFile(g, host, 1));
        EXPECT_EQ(g.Bbr2006Version, 2);
        EXPECT_EQ(g.BbrVersion, 3);
        std::vector<std::string> expected;
        if (c.blockMessage)
            expected.push_back("error last part of 2010");
        if (c.markerMessage)
            expected.push_back("<1252>\n<" + std::to_string(c.X) + "> -< 20101>");
        std::vector<std::string> shown;
        for (auto &m : host.messages)
            shown.push_back(m.text);
        EXPECT_EQ(shown, expected) << c.closing << " " << c.X;
    }
}

TEST_F(ReaderFixture, OneWrongMarkerShowsNothingBothWrongShowMessage) {
    for (auto [X, Y, message] : {std::tuple{1111, 5, false}, {5, 2222, false}, {5, 6, true}}) {
        host.messages.clear();
        g.ProjectClimate->SiteNr = -1;
        writeFile(climateDir() / "klm" / "Goteborg.klm",
                  clmBody(
                      defaultHours, [](int, int, int) { return 0.0f; }, X, Y)
                      .data);
        ASSERT_TRUE(qel::ReadClimateFile(g, host, 2));
        EXPECT_EQ(host.messages.size(), message ? 1u : 0u);
        if (message) {
            EXPECT_EQ(host.messages[0].text, "<1252>\n<5> -< 6>");
        }
    }
}

TEST_F(ReaderFixture, NumbersThatAreNoNumbersAreNamedAndNotTaken) {
    constexpr float kMarker = 4321.125f;
    struct Case {
        const char *field;
        float lat = 59.35f, humidity = 0.7f; // header
        bool sun = false;                    // SunTable(2, 1, 3, -2)
        bool hour = false;                   // the second hour record's heaviness 7 in the .stf file
        std::function<double(const qel::ClimateGlobals &)> value;
        double kept;
    };
    const Case cases[] = {
        {"Latitude", kMarker, 0.7f, false, false, [](const auto &gl) { return gl.ProjectClimate->Latitude; },
         0},
        {"Humidity", 59.35f, kMarker, false, false,
         [](const auto &gl) { return gl.ProjectClimate->Humidity; }, 0},
        {"SunTable(2, 1, 3, -2)", 59.35f, 0.7f, true, false,
         [](const auto &gl) { return gl.SunTable[2][1][3][-2]; }, 12.5},
        {"HourTemps(2, 7)", 59.35f, 0.7f, false, true,
         [](const auto &gl) { return gl.ProjectClimate->OutDoorTempHour(2, 7); }, 0},
    };
    for (const Case &c : cases)
        for (float hostile : qeltest::kHostileValues<float>) {
            SCOPED_TRACE(std::string(c.field) + " = " + qel::readValueText(hostile));
            qeltest::TempDir here;
            TestHost local{here.path()};
            qel::ClimateGlobals gl;
            qel::NewProjectClimate(gl, local);
            gl.SunTable[2][1][3][-2] = 12.5f; // what the program held
            const fs::path folder = here.path() / "Climate";
            Bytes clm = clmHeader(U"37416", c.lat, -18.07f, 6.6f, U"Stockholm Bromma", c.humidity, 2);
            clm.data +=
                clmBody(defaultHours, [&](int a, int dir, int cl) {
                    return c.sun && a == 1 && dir == 3 && cl == -2 ? kMarker : sunValue(2, a, dir, cl);
                }).data;
            Bytes stf;
            for (int hour : {8, 9, -1}) {
                stf.i16(hour);
                for (int k = 0; k <= 50; ++k)
                    stf.f64(c.hour && hour == 9 && k == 7 ? kMarker : 1.5);
            }
            if (c.hour) {
                writeFile(folder / "37416 Stockholm Bromma.stf",
                          qeltest::withValueFor<double>(stf.data, kMarker, hostile));
                writeFile(folder / "37416 Stockholm Bromma.CLM", clm.data);
            } else {
                writeFile(folder / "37416 Stockholm Bromma.stf", stf.data);
                writeFile(folder / "37416 Stockholm Bromma.CLM",
                          qeltest::withValueFor(clm.data, kMarker, hostile));
            }
            gl.ChosenSiteNr = 37416;
            local.messages.clear();
            ASSERT_TRUE(qel::ReadClimateFile(gl, local, 37416));
            ASSERT_EQ(local.messages.size(), 1u);
            EXPECT_EQ(local.messages[0].text,
                      "<2741>\n" + std::string(c.field) + " = " + qel::readValueText(hostile));
            EXPECT_EQ(c.value(gl), c.kept);
            EXPECT_EQ(gl.ProjectClimate->Name, "Stockholm Bromma"); // the rest is read
        }
}

TEST_F(ReaderFixture, DamagedFileKeepsThePreviousClimate) {
    writeFile(climateDir() / "37416 Stockholm.clm", clmFile());
    g.ChosenSiteNr = 37416;
    ASSERT_TRUE(qel::ReadClimateFile(g, host, 37416));
    const auto before = static_cast<const qel::ClimateTables &>(g).TempLevelHours;

    // Cut the next site's file inside its hour counts.
    std::string damaged = clmFile(5);
    damaged.resize(damaged.size() - 4000);
    writeFile(climateDir() / "37420 Uppsala.clm", damaged);
    g.ChosenSiteNr = 37420;
    host.messages.clear();
    EXPECT_FALSE(qel::ReadClimateFile(g, host, 37420));

    ASSERT_EQ(host.messages.size(), 1u);
    const Shown &m = host.messages[0];
    EXPECT_NE(m.text.find("37420 Uppsala.clm"), std::string::npos) << m.text;
    EXPECT_NE(m.text.find("step=2"), std::string::npos) << m.text;
    EXPECT_EQ(m.icon, qel::ClimateIcon::Exclamation);
    EXPECT_EQ(m.title, "<1254>");
    EXPECT_EQ(g.ProjectClimate->SiteNr, 37416);
    EXPECT_EQ(g.ProjectClimate->Name, "Stockholm");
    EXPECT_EQ(g.TempLevelHours, before);
}

TEST_F(ReaderFixture, DamagedStatisticsFileKeepsThePreviousClimate) {
    writeFile(climateDir() / "37416 Stockholm.clm", clmFile());
    std::string sta = staFile();
    sta.resize(sta.size() / 2);
    writeFile(climateDir() / "37416 Stockholm.sta", sta);
    g.ChosenSiteNr = 37416;
    EXPECT_FALSE(qel::ReadClimateFile(g, host, 37416));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].text.find("37416 Stockholm.sta"), std::string::npos) << host.messages[0].text;
    EXPECT_EQ(g.ProjectClimate->SiteNr, -1);
    EXPECT_EQ(g.SunTablesLoaded, 0);
}

TEST_F(ReaderFixture, SiteNameFromTheFileName) {
    writeFile(climateDir() / "37417   Bromma 37417 x.clm", clmFile());
    ASSERT_TRUE(qel::ReadClimateFile(g, host, 37417));
    EXPECT_EQ(g.ChosenSiteName, "Bromma 37417 x");
}

TEST_F(ReaderFixture, MissingOldFileChangesNothing) {
    EXPECT_FALSE(qel::ReadClimateFile(g, host, 4));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "<1228>\n<1229>\n<1230>");
    EXPECT_EQ(g.ProjectClimate->SiteNr, -1);
}

TEST_F(ReaderFixture, MissingSiteFileAsksForAFile) {
    writeFile(climateDir() / "37416 Stockholm.clm", clmFile());
    writeFile(climateDir() / "ClimateFiles.qei", "37450\tx.clm\tNorrby\t2016-05-31\tnote\t\r\nlast\r\n");
    host.choices.push_back("37416 Stockholm.clm");
    std::string fileName;
    ASSERT_TRUE(qel::ReadClimateFile(g, host, 37450, &fileName));
    EXPECT_EQ(host.messages.at(0).text, "Kan inte hitta klimat med nr 37450");
    EXPECT_EQ(host.choiceKeys, std::vector<std::string>{"CLM"});
    EXPECT_EQ(host.info.NrOfFiles(), 1);
    EXPECT_EQ(host.info.Filename(0), "x.clm");
    EXPECT_EQ(g.ChosenClimateFile, "37416 Stockholm.clm");
    // The picked file does not hold the number asked for: its title names the site.
    EXPECT_EQ(g.ProjectClimate->Name, "37416 Stockholm");

    // Declining keeps the climate just read.
    host.messages.clear();
    g.ChosenSiteNr = 37451;
    EXPECT_FALSE(qel::ReadClimateFile(g, host, 37451, &fileName));
    EXPECT_EQ(host.messages.back().text, "<1233>" + (climateDir() / "37451*.CLM").string());
    EXPECT_EQ(g.ProjectClimate->Name, "37416 Stockholm");
}

TEST_F(ReaderFixture, ChosenFileThatVanishedGivesUpAfterBoundedAttempts) {
    // The finder answers with a name that does not exist: every attempt shows 1233, then the reading stops.
    writeFile(climateDir() / "37416 Stockholm.clm", clmFile());
    for (int i = 0; i < 10; ++i)
        host.choices.push_back("37460 gone.clm");
    EXPECT_FALSE(qel::ReadClimateFile(g, host, 37460));
    int shown1233 = 0;
    for (auto &m : host.messages)
        shown1233 += m.text.rfind("<1233>", 0) == 0;
    EXPECT_EQ(shown1233, 3);
    EXPECT_EQ(g.ProjectClimate->NrOfRead, 3);
}

TEST(SplitAtTabs, CountsOnlyTabTerminatedFields) {
    auto a = qel::SplitAtTabs("one\ttwo\tthree");
    EXPECT_EQ(a[0], "2");
    EXPECT_EQ(a[1], "one");
    EXPECT_EQ(a[2], "two");
    EXPECT_EQ(a[3], "");
    EXPECT_EQ(qel::SplitAtTabs("no tabs")[0], "0");
    EXPECT_THROW(qel::SplitAtTabs(std::string(256, '\t')), vb::SubscriptOutOfRange);
}

} // namespace
