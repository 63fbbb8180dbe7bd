/*
 * Checks a climate object on its own: its header texts, built-in sites, file names, copying and
 * hourly temperatures. Each test gets a fresh temporary folder, a host that records messages, and
 * an object built on that host. Input is made in memory or written to the folder, and the expected
 * values follow from simple rising numbers. Steps within a test build on each other, so message
 * counts and loaded hours carry over from one call to the next.
 */
#include "climate/climate_class.h"
#include "climate/sveby16_data.h"
#include "climate_test_support.h"
#include "platform/binary_io.h"
#include "platform/vb.h"

#include <gtest/gtest.h>

namespace {

using namespace climtest;

// Members are constructed in this order and destroyed in reverse: the host needs the folder's path
// and pc needs the host, so none may move above what it uses.
struct ClassFixture : ::testing::Test {
    qeltest::TempDir dir;
    TestHost host{dir.path()};
    qel::ClimateClass pc{host};

    // Writes one record per entry: a 16-bit hour and 51 doubles, 410 bytes. A value is base plus
    // the zero-based record number plus a hundredth per index, so a result tells its source: with
    // base 0, 47.5 can only be record 48 at index 50. A second call overwrites the file of the
    // first.
    std::string stf(const std::vector<int> &hours, double base = 0) {
        Bytes b;
        for (size_t i = 0; i < hours.size(); ++i) {
            b.i16(hours[i]);
            for (int k = 0; k <= 50; ++k)
                b.f64(base + static_cast<double>(i) + k / 100.0);
        }
        auto p = dir.path() / "d.stf";
        writeFile(p, b.data);
        return p.string();
    }
};

TEST_F(ClassFixture, CreationValues) {
    EXPECT_EQ(pc.Name, "Unset");
    EXPECT_EQ(pc.SiteNr, -1);
    EXPECT_EQ(pc.Altitude, -1);
    EXPECT_EQ(pc.FileGeneration, -1);
    EXPECT_FALSE(pc.DetaljedTemp);
    // -999 stands for a temperature that has not been loaded, while an index outside the arrays
    // throws.
    EXPECT_EQ(pc.OutDoorTempHour(5, 3), -999);
    EXPECT_EQ(pc.OutdoorTempDay(1, 1, 0), -999);
    EXPECT_EQ(pc.HourOfDay(1), -999);
    EXPECT_EQ(pc.D().NrOfSite, 310);
    EXPECT_THROW(pc.OutDoorTempHour(8801, 0), vb::SubscriptOutOfRange);
    EXPECT_THROW(pc.OutdoorTempDay(3, 1, 0), vb::SubscriptOutOfRange);
}

TEST_F(ClassFixture, LoadFromFileByNumber) {
    Bytes header = clmHeader(U"Växjö Ö", 56.9f, -14.8f, 6.5f, U"VÄXJÖ", 0.7f, 3);
    header.i16(1111); // what follows the header stays unread
    plat::BinaryReader file(header.data, "x.clm");
    EXPECT_EQ(pc.LoadFromFile(&file, 37420), 0);
    EXPECT_EQ(file.position(), header.data.size() - 2);
    EXPECT_EQ(pc.Name, "Växjö Ö");
    EXPECT_EQ(pc.mvarSiteName, "VÄXJÖ");
    EXPECT_EQ(pc.Description, "Synthetic test climate");
    EXPECT_FLOAT_EQ(pc.Fuktkompensering, 0.7f);
    EXPECT_EQ(pc.TypeCode, 0);
    EXPECT_EQ(pc.SiteArea, 3);

    // Site 3 is built in: its data replace what the header gave, and the position stays 0 although
    // a reader is passed.
    plat::BinaryReader untouched(header.data, "x.clm");
    pc.LoadFromFile(&untouched, 3);
    EXPECT_EQ(untouched.position(), 0u);
    EXPECT_EQ(pc.Name, "Stockholm");
    EXPECT_EQ(pc.DescriptionSmall, "-");
    EXPECT_FLOAT_EQ(pc.Fuktkompensering, 0.3f);
    EXPECT_FLOAT_EQ(pc.Latitude, 59.35f);
    EXPECT_FLOAT_EQ(pc.AverageTemperature, 6.6f);

    // No file is needed for -1, so null is passed, and the outcome is a message and not an
    // exception.
    pc.LoadFromFile(nullptr, -1);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Unset climatefile");

    // Thirty bytes are too few for the header, and running out of data has to surface as
    // ReadError.
    std::string cut = header.data.substr(0, 30);
    plat::BinaryReader shortFile(cut, "cut.clm");
    EXPECT_THROW(pc.LoadFromFile(&shortFile, 37420), plat::ReadError);
}

TEST_F(ClassFixture, HeaderTextsAreTheSharedStringFields) {
    // "Sète": è (232) is stored as (232 - 127) * 128 + 7; a code with 7 in its low bits is no raw character.
    Bytes b;
    // The è becomes 105 * 128 + 7 = 13447, which fits 16 bits; the plain letters are stored as
    // their own codes and 0 ends the text.
    b.i16('S').i16((232 - 127) * 128 + 7).i16('t').i16('e').i16(0);
    // The helper's empty name is just its two-byte end mark, already written above, so it is cut
    // off before the rest of the header is appended.
    b.data += clmHeader(U"", 43.4f, -3.7f, 15.0f, U"SETE").data.substr(2);
    plat::BinaryReader file(b.data, "x.clm");
    pc.LoadFromFile(&file, 37420);
    EXPECT_EQ(pc.Name, "Sète");
    EXPECT_FLOAT_EQ(pc.Latitude, 43.4f);
}

TEST_F(ClassFixture, CheckSiteNr) {
    struct Case {
        std::string in;
        int nr;
        std::string after;
    };
    // The text is passed by reference and comes back trimmed. A leading number is taken as it is;
    // otherwise a known site is looked up without regard to folder or letter case, and an unknown
    // name gives -1.
    const Case cases[] = {{"  37403 Malmö Sturup.clm", 37403, "37403 Malmö Sturup.clm"},
                          {"Malmo.clm", 0, "Malmo.clm"},
                          {"Stokholm.klm", 3, "Stokholm.klm"},
                          {"c:\\x\\borlänge.klm", 4, "c:\\x\\borlänge.klm"},
                          {"Kiruna.klm", -1, "Kiruna.klm"},
                          {"ÖSTERSUND.KLM", 5, "ÖSTERSUND.KLM"}};
    for (const Case &c : cases) {
        std::string text = c.in;
        EXPECT_EQ(pc.CheckSiteNr(text), c.nr) << c.in;
        EXPECT_EQ(text, c.after);
    }
}

TEST_F(ClassFixture, FileNamesOfSites) {
    writeFile(dir.path() / "Climate" / "37403 Malmö Sturup.clm", "x");
    EXPECT_EQ(pc.CheckFilenameId(2), "(version 2000) Göteborg");
    EXPECT_EQ(pc.CheckFilenameId(2, "any.clm"), "(version 2000) Göteborg");
    // The name comes from the file in the folder, less its number and extension. Given a file name
    // that does not start with the number, the result falls back to "Site 37403", as it does for a
    // number without a file.
    EXPECT_EQ(pc.CheckFilenameId(37403), "Malmö Sturup");
    EXPECT_EQ(pc.CheckFilenameId(37403, "Malmo.klm"), "Site 37403");
    EXPECT_EQ(pc.CheckFilenameId(37499), "Site 37499");
    EXPECT_EQ(pc.CheckFilename(37403), "37403 Malmö Sturup.clm");
    EXPECT_EQ(pc.CheckFilenameFull(4), (dir.path() / "Climate" / "klm" / "Borlange.klm").string());
    // Without a matching file the folder and a closing slash come back, so a filled result does
    // not prove that a file exists.
    EXPECT_EQ(pc.CheckFilenameFull(37499), (dir.path() / "Climate").string() + "/");
    EXPECT_EQ(pc.klimatfilsnr("x"), 0);
}

TEST_F(ClassFixture, NamePropertiesFollowTheGeneration) {
    // Generation -1 gives an empty name and one message. The count is still 1 at the end, so the
    // later calls must report nothing.
    EXPECT_EQ(pc.SiteName(), "");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Error in Class:ClimateClass,SiteName,FileGeneration=-1");
    pc.FileGeneration = 0;
    pc.SiteNr = 5;
    EXPECT_EQ(pc.SiteName(), "ÖSTERSUND");
    EXPECT_EQ(pc.SiteArea, 1);
    // In generation 0 the name follows from SiteNr and the setter leaves the field alone; in
    // generation 1 the site name set below is stored and returned.
    pc.setFilenameId("changed");
    EXPECT_EQ(pc.mvarFilenameId, "Unset");
    EXPECT_EQ(pc.FilenameId(), "(version 2000) Östersund");
    EXPECT_EQ(pc.Filename(), "Ostersnd.klm");
    pc.FileGeneration = 1;
    pc.setSiteName("Own");
    EXPECT_EQ(pc.SiteName(), "Own");
    EXPECT_EQ(pc.SiteArea, 0);
    pc.SetSiteNrOpt();
    EXPECT_EQ(pc.SiteNrOpt, 6);
    EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(ClassFixture, DetailedTemperaturesByDay) {
    std::vector<int> hours;
    for (int d = 0; d < 2; ++d)
        for (int h = 0; h < 24; ++h)
            hours.push_back(h);
    pc.SetDetailedTemp(stf(hours));
    ASSERT_TRUE(pc.DetaljedTemp);
    EXPECT_EQ(pc.DetaljedTempNr, 48);
    EXPECT_FLOAT_EQ(pc.OutDoorTempHour(1, 0), 0.0f);
    EXPECT_FLOAT_EQ(pc.OutDoorTempHour(48, 50), 47.5f);
    EXPECT_FLOAT_EQ(pc.HourOfDay(9), 8.0f);
    // Day part: records 9..18 of day 1 (values 8..17 at index 0); night the other fourteen.
    EXPECT_FLOAT_EQ(pc.OutdoorTempDay(1, 1, 0), 12.5f);
    EXPECT_FLOAT_EQ(pc.OutdoorTempDay(2, 1, 0),
                    (0 + 1 + 2 + 3 + 4 + 5 + 6 + 7 + 18 + 19 + 20 + 21 + 22 + 23) / 14.0f);
    // Part 0 is the whole day. The records of day 2 hold 24 to 47, which sum to 852 and give a
    // mean of 35.5.
    EXPECT_FLOAT_EQ(pc.OutdoorTempDay(0, 2, 0), (24 * 24 + 276) / 24.0f);
    // At index -1 the answer is 2, the number of the day asked for and no mean temperature.
    EXPECT_FLOAT_EQ(pc.OutdoorTempDay(0, 2, -1), 2.0f);
}

TEST_F(ClassFixture, ShortDayAndEndRecord) {
    // Six hours, then the end record: still divided by 24, 10 and 14.
    pc.SetDetailedTemp(stf({8, 9, 10, 20, 21, 22, -1}, 1));
    // Hour -1 ends the data and is not counted: seven records are written and six are kept.
    EXPECT_EQ(pc.DetaljedTempNr, 6);
    EXPECT_FLOAT_EQ(pc.OutdoorTempDay(1, 1, 0), (1 + 2 + 3) / 10.0f);
    EXPECT_FLOAT_EQ(pc.OutdoorTempDay(2, 1, 0), (4 + 5 + 6) / 14.0f);
    EXPECT_FLOAT_EQ(pc.OutdoorTempDay(0, 1, 0), 21 / 24.0f);

    pc.SetDetailedTemp(stf({-1}));
    // A file with nothing but the end record still counts as loaded, with no hours.
    EXPECT_TRUE(pc.DetaljedTemp);
    EXPECT_EQ(pc.DetaljedTempNr, 0);
    // The earlier file's day is gone.
    EXPECT_FLOAT_EQ(pc.OutdoorTempDay(1, 1, 0), 0.0f);
}

TEST_F(ClassFixture, DamagedOrOverlongDetailedFileChangesNothing) {
    pc.SetDetailedTemp(stf({8, 9}));
    // Two records make 820 bytes, so taking ten away ends the file inside the second.
    std::string cut = qeltest::readAll(dir.path() / "d.stf");
    cut.resize(cut.size() - 10);
    writeFile(dir.path() / "cut.stf", cut);
    EXPECT_THROW(pc.SetDetailedTemp((dir.path() / "cut.stf").string()), plat::ReadError);
    std::vector<int> tooMany(8800, 5);
    EXPECT_THROW(pc.SetDetailedTemp(stf(tooMany)), plat::ReadError);
    EXPECT_EQ(pc.DetaljedTempNr, 2);
    // A missing file throws nothing and leaves the loaded hours as they are.
    pc.SetDetailedTemp((dir.path() / "none.stf").string());
    EXPECT_EQ(pc.DetaljedTempNr, 2);
}

TEST_F(ClassFixture, CopyCarriesTheSiteData) {
    pc.Name = "A";
    pc.Latitude = 60;
    pc.FileGeneration = 2;
    pc.SiteNr = 37416;
    pc.NrOfRead = 4;
    // MakeACopyTo creates the target itself, so an empty pointer is passed in and must own an
    // object afterwards.
    std::unique_ptr<qel::ClimateClass> copy;
    EXPECT_EQ(pc.MakeACopyTo(copy), 0);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Name, "A");
    EXPECT_EQ(copy->Latitude, 60);
    EXPECT_EQ(copy->FileGeneration, 2);
    EXPECT_EQ(copy->SiteNr, 37416);
    // The read counter is not carried over: the copy starts at 0 and not at 4.
    EXPECT_EQ(copy->NrOfRead, 0);
}

} // namespace
