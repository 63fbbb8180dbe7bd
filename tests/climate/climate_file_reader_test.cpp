/*
 * Drives the reading of a climate file from a folder into the global tables, together with the
 * statistics, humidity and detailed-temperature files beside it. The tests build their files, call
 * ReadClimateFile with a site number, and compare tables, flags and recorded messages with numbers
 * chosen to show their origin. A recurring rule is that a refused file is reported and leaves the
 * earlier climate in place. Numbers in angle brackets stand for program texts as the test host
 * gives them. Successive reads in a test share globals and host, so messages are often cleared
 * before the read under test.
 */
#include "climate/climate_file_reader.h"
#include "climate/climate_globals.h"
#include "climate_test_support.h"
#include "platform/binary_io.h"
#include "support/hostile_bytes.h"
#include "support/source_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace {

using namespace climtest;
namespace fs = std::filesystem;

struct ReaderFixture : ::testing::Test {
    qeltest::TempDir dir;
    // The host is built on the folder's path, so dir has to be declared before it.
    TestHost host{dir.path()};
    qel::ClimateGlobals g;

    // Tests use g.ProjectClimate straight away, so it is created here. Messages from that step are
    // dropped to let each test count from zero.
    void SetUp() override {
        qel::NewProjectClimate(g, host);
        host.messages.clear();
    }

    fs::path climateDir() const { return dir.path() / "Climate"; }

    // Header and body of a new-style file. hoursBase is added to temperature class 0 only, which
    // tells one site's hours from another's: clmFile(5) differs from clmFile() by 5 there. X and Y
    // are the two control marks of the body, 1111 and 2222 in a sound file.
    std::string clmFile(int hoursBase = 0, int X = 1111, int Y = 2222) {
        Bytes b = clmHeader(U"37416", 59.35f, -18.07f, 6.6f, U"Stockholm Bromma", 0.7f, 2);
        Bytes body =
            clmBody([&](int d, int k, int c) { return defaultHours(d, k, c) + (c == 0 ? hoursBase : 0); },
                    [](int a, int dir, int c) { return sunValue(2, a, dir, c); }, X, Y);
        return b.data + body.data;
    }

    // Builds three equal blocks of 201 lines, one line for each class from -100 to 100. The label
    // is half the class number, so class 10 is written as 5.000000.
    static std::string staFile() {
        // Class 10 has 100 hours in the year, 30 of them in March; every month has its calendar hours.
        const int days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        std::string text;
        for (int block = 0; block < 3; ++block)
            for (int c = -100; c <= 100; ++c) {
                // Column 0 is the year and columns 1 to 12 are the months; classes other than 10
                // and 20 stay zero throughout.
                int col[13] = {};
                if (c == 10) {
                    col[0] = 100;
                    col[3] = 30;
                    col[1] = 70;
                } else if (c == 20) {
                    // Class 20 takes the hours that class 10 leaves over: January 744 - 70 = 674,
                    // March 744 - 30 = 714. The year's column then becomes 8760 - 100 = 8660.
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
    // The first line is a heading and not data. The 5,7 in the last line has a decimal comma and
    // is expected back as the whole number 5.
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
    // First index 1 is the day part and 2 the night part: 10 * 365 = 3650 hours and 14 * 365 =
    // 5110, together the 8760 of a year. For level k they are expected in class 10 * k.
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
    // Of the 100 yearly hours in class 10, 30 fall in March, so the share is 30 / 100 = 0.3.
    EXPECT_FLOAT_EQ(g.ClimateFileTable[3][10], 0.3f);
    EXPECT_EQ(g.HumFlag, 1);
    EXPECT_EQ(g.HumTable[-5][0], 1);
    EXPECT_EQ(g.HumTable[-5][1], 2);
    EXPECT_EQ(g.HumTable[-5][2], 0); // the value after the last tab is not read
    EXPECT_EQ(g.HumTable[20][1], 5);
    EXPECT_EQ(g.SolarLoadOn, -1);
    EXPECT_TRUE(host.messages.empty());
    // No .stf file lies beside the climate file, so no hourly temperatures are loaded.
    EXPECT_FALSE(pc.DetaljedTemp);
}

TEST_F(ReaderFixture, AClimateWithoutStatisticsKeepsNoMonthlySharesOfThePreviousOne) {
    writeFile(climateDir() / "37416 Stockholm Bromma.CLM", clmFile());
    writeFile(climateDir() / "37416 Stockholm Bromma.sta", staFile());
    g.ChosenSiteNr = 37416;
    ASSERT_TRUE(qel::ReadClimateFile(g, host, 37416));
    // Makes sure there is a share to lose; without it the zeros checked below would prove nothing.
    ASSERT_FLOAT_EQ(g.ClimateFileTable[3][10], 0.3f);

    // Another site whose climate file has no statistics file beside it.
    std::string other = clmFile(5);
    writeFile(climateDir() / "37403 Kiruna.CLM", other);
    g.ChosenSiteNr = 37403;
    ASSERT_TRUE(qel::ReadClimateFile(g, host, 37403));
    EXPECT_EQ(g.ProjectClimate->SiteNr, 37403);
    EXPECT_EQ(g.ClimateFileFlag, 0);
    EXPECT_EQ(host.noStatisticsMenu, 1);
    // Column 0 is the year, and class 101 lies one past the last class of a statistics file, so
    // the check covers more than such a file fills.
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
    // The climate already has this number and no such file exists in the folder, so success shows
    // that nothing had to be opened. The read counter still rises, and the monthly averages are
    // still reset, here from 3 to 0.
    g.ProjectClimate->SiteNr = 37416;
    g.ClimateMonthAverage[4] = 3;
    EXPECT_TRUE(qel::ReadClimateFile(g, host, 37416));
    EXPECT_EQ(g.ProjectClimate->NrOfRead, 1);
    EXPECT_EQ(g.ClimateMonthAverage[4], 0);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ReaderFixture, OldClimateFileOf4720Bytes) {
    Bytes body = clmBody(defaultHours, [](int a, int dir, int c) { return sunValue(2, a, dir, c); });
    // The old form is the bare body without a header, so the name and latitude checked below come
    // from the built-in data of site 3.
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
    // Each further sun table has its own mark in front, 20061 for table 1 and 20062 for table 3,
    // followed by 2 * 5 * 9 = 90 floats. The 0 after them closes the tail.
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
    // One decimal digit per table: 111 when tables 1, 2 and 3 are all in the file, 10 when only
    // table 2 is.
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
        bool refused;
    };
    const Case cases[] = {
        {20101, 1111, 2222, false, false},
        {20100, 1111, 2222, true, false},
        // Y is the block's closing value at the end, so X alone decides.
        {20101, 1, 2222, false, true},
    };
    for (const Case &c : cases) {
        host.messages.clear();
        // A climate that already has the number asked for is not read again, so the number is
        // reset before each case.
        g.ProjectClimate->SiteNr = -1;
        g.Bbr2006Version = g.BbrVersion = 0;
        Bytes b = clmBody(
            defaultHours, [](int, int, int) { return 1.0f; }, c.X, c.Y);
        // What follows the body: 5, the block's mark 20101, the values expected in Bbr2006Version
        // and BbrVersion, and the closing value. A closing 20100 brings a message, but 2 and 3 are
        // still taken.
        b.i16(5).i16(20101).i16(2).i16(3).i16(c.closing);
        const fs::path file = climateDir() / "klm" / "Vaxjo.klm";
        writeFile(file, b.data);
        EXPECT_EQ(qel::ReadClimateFile(g, host, 1), !c.refused);
        // A refused file leaves both versions at the 0 set above, so nothing from its block may
        // reach the globals.
        EXPECT_EQ(g.Bbr2006Version, c.refused ? 0 : 2);
        EXPECT_EQ(g.BbrVersion, c.refused ? 0 : 3);
        std::vector<std::string> expected;
        if (c.blockMessage)
            expected.push_back("error last part of 2010");
        if (c.refused)
            expected.push_back("<7750>" + file.string() + ":\n<1252>\n<" + std::to_string(c.X) +
                               "> -< 20101>\n<1230>");
        std::vector<std::string> shown;
        for (auto &m : host.messages)
            shown.push_back(m.text);
        EXPECT_EQ(shown, expected) << c.closing << " " << c.X;
    }
}

// One wrong marker is let pass; both wrong say the body is no climate's, which is named and not taken.
TEST_F(ReaderFixture, OneWrongMarkerShowsNothingBothWrongRefuseTheFile) {
    for (auto [X, Y, refused] : {std::tuple{1111, 5, false}, {5, 2222, false}, {5, 6, true}}) {
        host.messages.clear();
        // Without this reset, site 2 would count as already read after the first case, and the
        // last one would return true without looking at its wrong marks.
        g.ProjectClimate->SiteNr = -1;
        const fs::path file = climateDir() / "klm" / "Goteborg.klm";
        writeFile(file, clmBody(
                            defaultHours, [](int, int, int) { return 0.0f; }, X, Y)
                            .data);
        EXPECT_EQ(qel::ReadClimateFile(g, host, 2), !refused);
        EXPECT_EQ(host.messages.size(), refused ? 1u : 0u);
        if (refused) {
            EXPECT_EQ(host.messages[0].text, "<7750>" + file.string() + ":\n<1252>\n<5> -< 6>\n<1230>");
            EXPECT_EQ(g.ProjectClimate->SiteNr, -1);
        }
    }
}

TEST_F(ReaderFixture, NumbersThatAreNoNumbersAreNamedAndNotTaken) {
    // A placeholder that float and double both hold exactly, as .125 is 1/8. Its bytes can thus be
    // found in either kind of file and exchanged for the hostile number. No other value in the
    // files may equal it, or the wrong field would be changed too.
    constexpr float kMarker = 4321.125f;
    struct Case {
        const char *field;
        float lat = 59.35f, humidity = 0.7f; // header
        bool sun = false;                    // SunTable(2, 1, 3, -2)
        bool hour = false;                   // the second hour record's heaviness 7 in the .stf file
        std::function<double(const qel::ClimateGlobals &)> value;
        // What the field holds after the read: the value from before, which is 0 in a new climate
        // and 12.5 for the sun cell set below.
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
            // Each pair of field and value has its own folder, host and globals, so nothing left
            // by one read can pass for the kept value of the next.
            qeltest::TempDir here;
            TestHost local{here.path()};
            qel::ClimateGlobals gl;
            qel::NewProjectClimate(gl, local);
            gl.SunTable[2][1][3][-2] = 12.5f; // what the program held
            const fs::path folder = here.path() / "Climate";
            Bytes clm = clmHeader(U"37416", c.lat, -18.07f, 6.6f, U"Stockholm Bromma", c.humidity, 2);
            clm.data +=
                clmBody(defaultHours, [&](int a, int dir, int cl) {
                    // One cell of table 2 gets the placeholder, at a = 1, dir = 3 and cl = -2,
                    // which the message names as SunTable(2, 1, 3, -2).
                    return c.sun && a == 1 && dir == 3 && cl == -2 ? kMarker : sunValue(2, a, dir, cl);
                }).data;
            Bytes stf;
            // Two hour records and the end record. Hour 9 is the second record, so its index 7 is
            // reported as HourTemps(2, 7) and not by the hour of the day.
            for (int hour : {8, 9, -1}) {
                stf.i16(hour);
                for (int k = 0; k <= 50; ++k)
                    stf.f64(c.hour && hour == 9 && k == 7 ? kMarker : 1.5);
            }
            // One file is altered and the other stays sound, so exactly one message is due. The
            // .stf file stores doubles and the .CLM file floats, hence the two ways of replacing
            // the placeholder.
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
    // This is a copy, so the comparison at the end is with the counts as they were and not of the
    // table with itself.
    const auto before = static_cast<const qel::ClimateTables &>(g).TempLevelHours;

    // Cut the next site's file inside its hour counts.
    std::string damaged = clmFile(5);
    // The body has 4720 bytes, so 720 of them remain after the header. The class 0 counts are 5
    // higher than the first site's, which helps to show counts taken over too early.
    damaged.resize(damaged.size() - 4000);
    writeFile(climateDir() / "37420 Uppsala.clm", damaged);
    g.ChosenSiteNr = 37420;
    host.messages.clear();
    EXPECT_FALSE(qel::ReadClimateFile(g, host, 37420));

    ASSERT_EQ(host.messages.size(), 1u);
    const Shown &m = host.messages[0];
    EXPECT_EQ(m.text, "<7750>" + (climateDir() / "37420 Uppsala.clm").string() + "<7760>\n<1230>\nstep=2");
    EXPECT_EQ(m.icon, qel::ClimateIcon::Exclamation);
    EXPECT_EQ(m.title, "<1254>");
    // Number, name and hours must still belong together and to the first site; a mixture of two
    // climates would be worse than a failed read.
    EXPECT_EQ(g.ProjectClimate->SiteNr, 37416);
    EXPECT_EQ(g.ProjectClimate->Name, "Stockholm");
    EXPECT_EQ(g.TempLevelHours, before);
}

// Each damaged form of a site's climate file is named once with its reason, in place of the site's file:
// no other site's file is taken instead and the climate in place stays. The cut file and the one whose
// control marks are both wrong are kept as found; a pipe, a folder, a link to a device (only read) and a
// file larger than a climate may be are made here.
TEST_F(ReaderFixture, ADamagedClimateFileIsNamedAndTheClimateInPlaceStays) {
    const fs::path kept = fs::path(QEL_SOURCE_DIR) / "tests" / "climate" / "damaged_climates";
    // This sound read supplies the climate that each damaged form below has to leave alone.
    writeFile(climateDir() / "37416 Stockholm.clm", clmFile());
    g.ChosenSiteNr = 37416;
    ASSERT_TRUE(qel::ReadClimateFile(g, host, 37416));
    const auto before = static_cast<const qel::ClimateTables &>(g).TempLevelHours;
    struct Form {
        const char *name;
        std::function<void(const fs::path &)> make;
        std::string said; // after "<7750>" and the path
    };
    // Returns a function that holds the source path by value; the copying happens when make is
    // called with the target.
    const auto copyOf = [&](const char *file) {
        return [from = kept / file](const fs::path &to) { fs::copy_file(from, to); };
    };
    // Opening a pipe that has no writer in the ordinary blocking way would wait for ever, so the
    // kind of file has to be known before reading starts. An ASSERT inside one of these functions
    // leaves that function only, not the test.
    const Form forms[] = {
        {"cut", copyOf("37416 Cut.clm"), "<7760>\n<1230>\nstep=2"},
        {"control marks wrong", copyOf("37416 Marks wrong.clm"), ":\n<1252>\n<0> -< 0>\n<1230>"},
        {"a pipe", [](const fs::path &f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "<7752>\n<1230>"},
        {"a folder", [](const fs::path &f) { fs::create_directory(f); }, "<7751>\n<1230>"},
        {"a link to a device", [](const fs::path &f) { fs::create_symlink("/dev/null", f); },
         "<7752>\n<1230>"},
        {"too large",
         [&](const fs::path &f) {
             writeFile(f, clmFile());
             // The file starts out sound and ends one byte past the limit, so its size is the
             // reason for the refusal. The message gives the actual size first and then the limit.
             fs::resize_file(f, plat::kClimateFileLimit + 1);
         },
         "<7753>" + std::to_string(plat::kClimateFileLimit + 1) + "<7754>" +
             std::to_string(plat::kClimateFileLimit) + "<7755>\n<1230>"},
    };
    for (const Form &form : forms) {
        SCOPED_TRACE(form.name);
        const fs::path damaged = climateDir() / "37420 Uppsala.clm";
        // remove_all handles a folder as well as a file, and it removes a link without touching
        // its target, so the name is free for the next form.
        fs::remove_all(damaged);
        form.make(damaged);
        // A sound file of another site, which the folder search would offer for a missing one.
        writeFile(climateDir() / "37430 Other.clm", clmFile(7));
        g.ChosenSiteNr = 37420;
        host.messages.clear();
        // No answer is queued and the list of requests is emptied, so a key found afterwards would
        // mean that the user was asked to pick another file.
        host.choices.clear();
        host.choiceKeys.clear();

        EXPECT_FALSE(qel::ReadClimateFile(g, host, 37420));

        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, "<7750>" + damaged.string() + form.said);
        EXPECT_EQ(host.messages[0].title, "<1254>");
        EXPECT_TRUE(host.choiceKeys.empty()) << "no other file was offered in its place";
        EXPECT_EQ(g.ProjectClimate->SiteNr, 37416);
        EXPECT_EQ(g.TempLevelHours, before);
        fs::remove_all(damaged);
    }
}

// While the program starts it builds its project more than once: the same refusal is told the first time.
TEST_F(ReaderFixture, WhileTheProgramStartsTheSameRefusalIsToldOnce) {
    // mkfifo does not create missing parent folders, so the folder is made first.
    fs::create_directories(climateDir());
    ASSERT_EQ(::mkfifo((climateDir() / "37420 Uppsala.clm").c_str(), 0600), 0);
    host.starting = true;
    for (int read = 0; read < 3; ++read) {
        g.ChosenSiteNr = 37420;
        EXPECT_FALSE(qel::ReadClimateFile(g, host, 37420));
    }
    EXPECT_EQ(host.messages.size(), 1u);
    host.starting = false;
    EXPECT_FALSE(qel::ReadClimateFile(g, host, 37420));
    EXPECT_EQ(host.messages.size(), 2u) << "a user who chooses the site again is told again";
}

// A statistics, humidity or detailed-temperature file that is no file is named and left out, as a missing
// one is; the climate itself is read.
TEST_F(ReaderFixture, ASideFileThatIsNoFileIsNamedAndLeftOut) {
    struct Form {
        const char *name;
        std::function<void(const fs::path &)> make;
        const char *reason;
    };
    const Form forms[] = {
        {"a pipe", [](const fs::path &f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "<7752>"},
        {"a folder", [](const fs::path &f) { fs::create_directory(f); }, "<7751>"},
        {"a link to a device", [](const fs::path &f) { fs::create_symlink("/dev/null", f); }, "<7752>"},
    };
    for (const char *extension : {".sta", ".hum", ".stf"})
        for (const Form &form : forms) {
            SCOPED_TRACE(std::string(extension) + " " + form.name);
            // Each of the nine pairs of extension and form gets its own folder, host and globals,
            // so a message or flag can come from that pair alone.
            qeltest::TempDir here;
            TestHost local{here.path()};
            qel::ClimateGlobals gl;
            qel::NewProjectClimate(gl, local);
            local.messages.clear();
            const fs::path folder = here.path() / "Climate";
            writeFile(folder / "37416 Stockholm.clm", clmFile());
            const fs::path side = folder / (std::string("37416 Stockholm") + extension);
            form.make(side);
            gl.ChosenSiteNr = 37416;

            ASSERT_TRUE(qel::ReadClimateFile(gl, local, 37416));

            ASSERT_EQ(local.messages.size(), 1u);
            EXPECT_EQ(local.messages[0].text, "<7750>" + side.string() + form.reason + "\n<7759>");
            EXPECT_EQ(gl.ProjectClimate->SiteNr, 37416);
            // All three side files count as absent here: one is refused and the other two were not
            // written.
            EXPECT_EQ(gl.ClimateFileFlag, 0);
            EXPECT_EQ(gl.HumFlag, 0);
            EXPECT_FALSE(gl.ProjectClimate->DetaljedTemp);
        }
}

TEST_F(ReaderFixture, DamagedStatisticsFileKeepsThePreviousClimate) {
    writeFile(climateDir() / "37416 Stockholm.clm", clmFile());
    std::string sta = staFile();
    // Half the text is still a regular file, but it ends too early. That refuses the climate as a
    // whole, whereas a side file that is no regular file is merely left out.
    sta.resize(sta.size() / 2);
    writeFile(climateDir() / "37416 Stockholm.sta", sta);
    g.ChosenSiteNr = 37416;
    EXPECT_FALSE(qel::ReadClimateFile(g, host, 37416));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].text.find("37416 Stockholm.sta"), std::string::npos) << host.messages[0].text;
    // The climate file beside it is sound, yet neither its number nor its sun tables may remain in
    // the globals once the statistics have failed.
    EXPECT_EQ(g.ProjectClimate->SiteNr, -1);
    EXPECT_EQ(g.SunTablesLoaded, 0);
}

TEST_F(ReaderFixture, SiteNameFromTheFileName) {
    // The leading number, the spaces after it and the extension are removed; the second 37417 is
    // part of the name and stays.
    writeFile(climateDir() / "37417   Bromma 37417 x.clm", clmFile());
    ASSERT_TRUE(qel::ReadClimateFile(g, host, 37417));
    EXPECT_EQ(g.ChosenSiteName, "Bromma 37417 x");
}

TEST_F(ReaderFixture, MissingOldFileChangesNothing) {
    // Site 4 is an old site with a fixed file name, and the folder does not hold that file.
    EXPECT_FALSE(qel::ReadClimateFile(g, host, 4));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "<1228>\n<1229>\n<1230>");
    EXPECT_EQ(g.ProjectClimate->SiteNr, -1);
}

TEST_F(ReaderFixture, MissingSiteFileAsksForAFile) {
    writeFile(climateDir() / "37416 Stockholm.clm", clmFile());
    // The list has one line with tab-separated fields. The final line has no tabs and is not
    // counted, so NrOfFiles is 1.
    writeFile(climateDir() / "ClimateFiles.qei", "37450\tx.clm\tNorrby\t2016-05-31\tnote\t\r\nlast\r\n");
    // The queued name is the host's answer when the reader asks the user for a file.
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
    // The queue is empty by now, which acts as declining. The last message then shows the search
    // pattern built from the number asked for.
    EXPECT_FALSE(qel::ReadClimateFile(g, host, 37451, &fileName));
    EXPECT_EQ(host.messages.back().text, "<1233>" + (climateDir() / "37451*.CLM").string());
    EXPECT_EQ(g.ProjectClimate->Name, "37416 Stockholm");
}

TEST_F(ReaderFixture, ChosenFileThatVanishedGivesUpAfterBoundedAttempts) {
    // The finder answers with a name that does not exist: every attempt shows 1233, then the reading stops.
    writeFile(climateDir() / "37416 Stockholm.clm", clmFile());
    // Ten answers are more than the reader will use, so its own limit of three ends the attempts
    // and not an empty queue.
    for (int i = 0; i < 10; ++i)
        host.choices.push_back("37460 gone.clm");
    EXPECT_FALSE(qel::ReadClimateFile(g, host, 37460));
    int shown1233 = 0;
    // rfind from position 0 can match only at the start of the text, and each match adds 1 to the
    // count.
    for (auto &m : host.messages)
        shown1233 += m.text.rfind("<1233>", 0) == 0;
    EXPECT_EQ(shown1233, 3);
    EXPECT_EQ(g.ProjectClimate->NrOfRead, 3);
}

TEST(SplitAtTabs, CountsOnlyTabTerminatedFields) {
    // Entry 0 is the number of fields as text, and the fields follow from entry 1. No tab follows
    // "three", so it is neither counted nor stored and entry 3 is empty.
    auto a = qel::SplitAtTabs("one\ttwo\tthree");
    EXPECT_EQ(a[0], "2");
    EXPECT_EQ(a[1], "one");
    EXPECT_EQ(a[2], "two");
    EXPECT_EQ(a[3], "");
    EXPECT_EQ(qel::SplitAtTabs("no tabs")[0], "0");
    // 256 tabs end 256 fields, more than the result can hold; the excess throws and is not
    // silently dropped.
    EXPECT_THROW(qel::SplitAtTabs(std::string(256, '\t')), vb::SubscriptOutOfRange);
}

} // namespace
