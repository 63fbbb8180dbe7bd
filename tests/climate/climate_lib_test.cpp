/*
 * Feeds small in-memory texts to the climate readers and checks the records that come out, then
 * does the same through files on disk and a recording host. Each reader has its own conventions
 * for the first index, the last line, comment lines and decimal commas, and the expected values
 * pin those differences down. The closing test fills hour tables by hand and checks the
 * temperature factors worked out from them.
 */
#include "climate/climat_info.h"
#include "climate/climate_lib.h"
#include "climate_test_support.h"
#include "platform/text_file.h"
#include "platform/vb.h"

#include <gtest/gtest.h>

namespace {

using namespace climtest;

plat::LineReader lines(const std::string &text) {
    return plat::LineReader::fromBytes(text, "test");
}

TEST(ClimatInfo, RecordsFromTabTerminatedFields) {
    qel::ClimatInfoClass info;
    auto file = lines("12.5\ta.clm\tAby\t2016-05-31\tmore\t\r\n13.5\tb.clm\r\nlast line\r\n");
    info.ReadFile(file);
    EXPECT_EQ(info.NrOfFiles(), 2);
    // Halves round to the even neighbour: 12.5 gives 12 here and 13.5 gives 14 below.
    EXPECT_EQ(info.IdNr(0), 12);
    EXPECT_EQ(info.Filename(0), "a.clm");
    EXPECT_EQ(info.Name(0), "Aby");
    EXPECT_EQ(info.Dates(0), 42521.0); // 2016-05-31
    EXPECT_EQ(info.IdNr(1), 14);
    EXPECT_EQ(info.Filename(1), ""); // no tab after it
    EXPECT_THROW(info.Name(1000), vb::SubscriptOutOfRange);

    // A later file overwrites from index 0 and keeps the rest.
    auto second = lines("7\tc.clm\tCby\t31.12.2001\t\r\nend\r\n");
    // Only the count shrinks, from 2 to 1. Record 1 of the first file stays readable, so NrOfFiles
    // and not the contents tells what the latest file held.
    info.ReadFile(second);
    EXPECT_EQ(info.NrOfFiles(), 1);
    EXPECT_EQ(info.Name(0), "Cby");
    EXPECT_EQ(info.IdNr(1), 14);
    // Selects the record that Name() without an index returns.
    info.SetClimateNr(0);
    EXPECT_EQ(info.Name(), "Cby");
}

TEST(ClimatInfo, FaultsEndTheReadingSilently) {
    qel::ClimatInfoClass info;
    auto good = lines("1\ta\tA\t2016-01-01\t\r\n2\tb\tB\t2016-01-02\t\r\nx\r\n");
    info.ReadFile(good);
    ASSERT_EQ(info.NrOfFiles(), 2);
    // An unreadable date, a number beyond 32 bits and a file without a full record. Each must
    // leave the count of 2 from the good file and let no exception out.
    for (const char *bad : {"3\tc\tC\tnot a date\t\r\nx\r\n", "99999999999\tc\r\nx\r\n", "only one line"}) {
        auto file = lines(bad);
        info.ReadFile(file);
        EXPECT_EQ(info.NrOfFiles(), 2) << bad;
    }
    info.SetClimateNr(5);
    EXPECT_EQ(info.Name(), "");
    // 40000 does not fit 16 bits (at most 32767). The call itself must accept it; the overflow
    // shows first when the name is fetched, while 5 above just gives an empty name.
    info.SetClimateNr(40000);
    EXPECT_THROW(info.Name(), vb::Overflow);
}

TEST(ClimateLib, EnergyLines) {
    qel::ClimateLibClass lib;
    auto file = lines("' comment\r\nA1\t1.5\t\t3\r\nB\t2,5\r\nxy\r\nC\t9\r\n");
    lib.ReadEnergy(file);
    // Records count from 1. The comment line and "xy", which has no tab, give none.
    ASSERT_EQ(lib.EnergyNr, 2); // the last line is never loaded
    const auto &a = lib.Energy(1);
    EXPECT_EQ(a.Name, "A1");
    // Data counts the line's fields from 1 with the name as the first, so place 1 holds no number
    // and 1.5 stands at 2.
    EXPECT_EQ(a.Data(1), 0);
    EXPECT_EQ(a.Data(2), 1.5f);
    // The empty field between two tabs becomes -999, which keeps a missing value apart from a real
    // 0.
    EXPECT_EQ(a.Data(3), -999);
    EXPECT_EQ(a.Data(4), 3);
    EXPECT_EQ(a.Data(21), -1);
    EXPECT_EQ(lib.Energy(2).Data(2), 2); // "2,5" reads its whole part
    EXPECT_EQ(lib.Energy(0).Name, "");
    EXPECT_EQ(lib.Energy(3).Name, "");
    EXPECT_THROW(lib.Energy(1000), vb::SubscriptOutOfRange);
}

TEST(ClimateLib, AshraeLines) {
    qel::ClimateLibClass lib;
    auto file = lines("1\tSweden (synthetic values)\t\r\n2\tKIRUNA\t2,5\t20.3\t67.8\t459\r\n2\tLULEA\t0\r\n");
    lib.ReadAshrae(file);
    // Unlike the energy reader, this one counts from 0 and loads the last line too. A line
    // starting with 1 gives a country without a site name, one starting with 2 a site.
    ASSERT_EQ(lib.AshraeNr, 3);
    EXPECT_EQ(lib.Ashrae(0).Land, "Sweden (synthetic values)");
    EXPECT_EQ(lib.Ashrae(0).Name, "");
    const auto &k = lib.Ashrae(1);
    EXPECT_EQ(k.Name, "KIRUNA");
    EXPECT_EQ(k.Data(1), 0);
    // Fields count from 0 here, so "2,5" is Data(2), and it reads as its whole part.
    EXPECT_EQ(k.Data(2), 2);
    EXPECT_EQ(k.Data(4), 67.8);
    EXPECT_EQ(k.Data(5), 459);
    EXPECT_EQ(k.Data(51), -1);
    EXPECT_EQ(k.Latitud, 67.8f);
    EXPECT_EQ(k.Elevation, 459);
    EXPECT_EQ(lib.Ashrae(2).Name, "LULEA");
    EXPECT_EQ(lib.Ashrae(3).Name, "");
}

TEST(ClimateLib, AverageYearAndNearestSite) {
    qel::ClimateLibClass lib;
    auto file = lines("' sites\r\nA\tsyn\t0\t60\t15\t10\t2,5\t-99\r\nB\tsyn\t0\t0\t15\t0\t1\t2\r\n"
                      "C\tsyn\t0\t61\t16\t0\t-99\t-99\r\nD\tsyn\t0\t59\t15\t0\t1\t3\r\n' trailing\r\n");
    lib.ReadAverageYear(file);
    ASSERT_EQ(lib.AverageYearNr, 5); // the trailing comment gives an empty record
    // The comma is a decimal sign in this file: "2,5" gives 2.5, where the two readers above give
    // 2.
    EXPECT_EQ(lib.AverageYear(0).n, 2.5f);
    EXPECT_EQ(lib.AverageYear(0).Data(1), "syn");
    EXPECT_EQ(lib.AverageYear(0).Data(9), "");
    EXPECT_EQ(lib.AverageYear(3).n, 3);
    EXPECT_EQ(lib.AverageYear(4).Name, "");
    // B has latitude 0 and C no value: neither qualifies; A and D are equally near, A wins.
    EXPECT_EQ(lib.Nearast_AverageYear(59.5f, 15.0f), 0);
    EXPECT_EQ(lib.Nearast_AverageYear(59.2f, 15.0f), 3);
    // C lies exactly at this point but has only -99 values, so the search goes on to A.
    EXPECT_EQ(lib.Nearast_AverageYear(61, 16), 0);
    qel::ClimateLibClass empty;
    // With no records the answer is -1, which callers must test before using it as an index.
    EXPECT_EQ(empty.Nearast_AverageYear(60, 15), -1);
    // Either match is enough: here the position, 0.05 degrees off, and on the next line the name,
    // with the position far away.
    EXPECT_TRUE(lib.AverageYear(0).IsTheSite("elsewhere", 60.05f, 15.0f));
    EXPECT_TRUE(lib.AverageYear(0).IsTheSite("A town", 0, 0));
    EXPECT_FALSE(lib.AverageYear(0).IsTheSite("B", 0, 0));
}

TEST(ClimateLib, LoadersGoThroughTheFileFinder) {
    qeltest::TempDir dir;
    TestHost host(dir.path());
    host.starting = true;
    qel::ClimateLibClass lib;
    EXPECT_EQ(lib.LoadEnergyFromFile(host), 0);
    EXPECT_EQ(host.fileNames["Energy"], "Energy_SW.QEI");
    // The closing comment line is needed: the energy reader drops the last line, so without it S
    // would be lost and the count would be 0.
    writeFile(dir.path() / "Climate" / "InfoFiles" / "Energy_SW.QEI", "S\t1\r\n' end\r\n");
    writeFile(dir.path() / "Climate" / "InfoFiles" / "Ashrae_SW.QEI", "1\tSweden\t\r\n");
    EXPECT_EQ(lib.LoadEnergyFromFile(host), 1);
    EXPECT_EQ(lib.EnergyNr, 1);
    EXPECT_EQ(lib.LoadAshraeFromFile(host), 1);
    EXPECT_EQ(lib.AshraeNr, 1);
    EXPECT_EQ(lib.LoadAverageYearFromFile(host), 0);
    // Four load calls leave two status texts, as many as the loads that found their file.
    EXPECT_EQ(host.statuses, (std::vector<std::string>{"<1438>", "<1438>"}));
}

TEST(ClimateLib, AverageYearFactors) {
    qel::WorkingClimate work;
    qel::AverageYearFactorTable f;
    // All hours at class 0: M0 = 0 and A(0) is tiny but not 0.
    work.MonthClassHours[1][0] = 3650;
    work.ClimateHours[1][1][0] = 3650;
    qel::ClimateLibClass::CreateTempFactor_AverageYear(0.0f, work, f);
    EXPECT_FLOAT_EQ(f[0][-50], 1.0f); // outside the band
    // T equals the mean: k = 0, every factor 1.
    for (int c = -100; c <= 100; ++c)
        EXPECT_EQ(f[0][c], 1.0f) << c;

    // Hours spread over classes -20 and 20 with T = 2 °C: the factors reach the target mean.
    qel::WorkingClimate spread;
    // Equal hours at -20 and 20 (2555 + 2555 = 5110) give a mean of 0, so the factors alone must
    // move it to 2.
    spread.MonthClassHours[2][-20] = 2555;
    spread.MonthClassHours[2][20] = 2555;
    spread.ClimateHours[2][1][-20] = 2555;
    spread.ClimateHours[2][1][20] = 2555;
    qel::ClimateLibClass::CreateTempFactor_AverageYear(2.0f, spread, f);
    double mean = 0;
    // A class is half a degree, hence the division by 2: class 20 stands for 10 °C.
    for (int c = -100; c <= 100; ++c)
        mean += c * spread.MonthClassHours[2][c] * f[1][c] / 5110.0 / 2;
    EXPECT_NEAR(mean, 2.0, 1e-3);
    EXPECT_EQ(f[1], f[3]);
    EXPECT_EQ(f[1][-100], 1.0f);

    // The shape for T = 0.
    qel::WorkingClimate flat;
    for (int c = -100; c <= 100; ++c)
        flat.MonthClassHours[1][c] = 1;
    // The extra hours at class 40 pull the mean above 0. With the even table alone the mean would
    // be 0, k would be 0 and no shape could be seen.
    flat.MonthClassHours[1][40] = 100;
    qel::ClimateLibClass::CreateTempFactor_AverageYear(0.0f, flat, f);
    // k is taken back from class -20, so the checks below test the ratios between classes and not
    // the size of k. The figures equal sin(1.57), sin(3.14), sin(4.71) and sin(6.28) at classes
    // -20, 0, 20 and 40, which is why classes 0 and 40 miss 1 slightly.
    double k = (f[0][-20] - 1) / 0.9999997;
    EXPECT_NEAR(f[0][0] - 1, k * 0.0015927, 1e-6);
    EXPECT_NEAR(f[0][20] - 1, k * -0.9999971, 1e-5);
    EXPECT_NEAR(f[0][40] - 1, k * -0.0031853, 1e-6);
}

} // namespace
