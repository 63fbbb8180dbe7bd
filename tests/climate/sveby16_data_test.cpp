/*
 * Checks the catalogue of 310 sites and 11 references: which reference serves a site, which hourly
 * file on disk belongs to it, and how its radiation is scaled against that reference. Sites are
 * addressed by positive numbers and references by negative ones, so SiteName(-1) is the first
 * reference. Tests that need files write them below Climate/Sveby16 in a temporary folder before
 * they construct the catalogue on that folder.
 */
#include "climate/sveby16_data.h"
#include "climate_test_support.h"
#include "platform/vb.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace climtest;

// The site-to-reference table of the 2016 set, as the set assigns it.
const std::map<int, std::vector<int>> kServedBy = {
    {1, {7,   12,  37,  38,  41,  48,  49,  67,  68,  75,  81,  108, 119, 121, 125, 136, 137, 164,
         168, 173, 176, 182, 191, 193, 199, 216, 222, 232, 235, 256, 267, 276, 283, 284, 294, 301}},
    {2, {3,   4,   13,  17,  21,  33,  40,  42,  52,  59,  63,  79,  90,  110, 120, 122, 131, 135, 145, 152,
         157, 160, 179, 184, 208, 210, 217, 226, 228, 238, 244, 248, 251, 258, 259, 260, 271, 278, 279, 299}},
    {3, {1, 8, 9, 16, 61, 73, 96, 100, 102, 111, 123, 142, 149, 183, 187, 297, 309, 310}},
    {4, {10,  11,  28,  30,  43,  46,  50,  58,  64,  66,  71,  80,  82,  103, 105, 107, 109, 118, 128,
         129, 134, 150, 156, 158, 197, 202, 213, 221, 229, 239, 240, 246, 257, 270, 288, 291, 308}},
    {5, {15,  26,  27,  39,  44,  69,  76,  86,  91,  92,  94,  95,  113, 124, 126, 127, 140,
         143, 147, 151, 185, 195, 196, 200, 209, 223, 224, 245, 250, 287, 293, 298, 302}},
    {6, {20, 34, 45, 54, 88, 115, 130, 141, 148, 154, 165, 178, 190, 203, 225, 230, 231, 269, 296}},
    {7, {2,   22,  29,  47,  56,  72,  78,  83,  87,  98,  114, 133, 159, 163, 169, 172, 174, 192, 194,
         205, 206, 211, 212, 219, 236, 241, 252, 253, 254, 262, 263, 264, 268, 277, 281, 305, 306, 307}},
    {8, {18, 31, 32, 60, 62, 70, 84, 89, 97, 116, 139, 166, 201, 204, 207, 215, 220, 234, 242, 273}},
    {9, {14, 51, 144, 167, 170, 186, 188, 198, 261, 275, 280, 303}},
    {10, {5,   6,   19,  23,  24,  35,  36,  55,  57,  65,  85,  93,  99,  101, 104, 106,
          112, 117, 132, 138, 146, 153, 155, 161, 162, 171, 175, 177, 180, 181, 189, 233,
          237, 243, 247, 249, 265, 266, 272, 274, 282, 285, 286, 292, 295, 300}},
    {11, {25, 53, 74, 77, 214, 218, 227, 255, 289, 290, 304}},
};

// Keyed by reference number, not by the number in the file name: key 1 holds 57404 and key 5 holds
// 57401. The spelling is compared letter by letter, so the small k of karlstad and the plain o of
// Malmo must stay as the catalogue has them.
const std::map<int, std::string> kQelNames = {
    {1, "57404 Eskilstuna.clm"}, {2, "57405 Göteborg.clm"},  {3, "57403 Jokkmokk.clm"},
    {4, "57402 karlstad.clm"},   {5, "57401 Malmo.clm"},     {6, "57406 Mora.clm"},
    {7, "57407 Stockholm.clm"},  {8, "57408 Sundsvall.clm"}, {9, "57409 Umeå.clm"},
    {10, "57410 Växjö.clm"},     {11, "57411 Östersund.clm"}};

// The folder is declared before the catalogue because members are initialised in that order and D
// takes its path. A new fixture is built for each test, so sites that one test adds with SetData
// do not reach another.
struct CatalogueFixture : ::testing::Test {
    qeltest::TempDir dir;
    qel::SVEBY16_DataClass D{dir.path().string()};
};

TEST_F(CatalogueFixture, NearestReferenceReproducesTheSetsTable) {
    ASSERT_EQ(D.NrOfSite, 310);
    ASSERT_EQ(D.NrOfRef, 11);
    int checked = 0;
    for (const auto &[ref, sites] : kServedBy)
        for (int site : sites) {
            EXPECT_EQ(D.NearestReference(site), ref) << site << " " << D.SiteName(site);
            EXPECT_EQ(D.QEL_Name(site), kQelNames.at(ref)) << site;
            ++checked;
        }
    // Counting the entries guards the table itself: were a site number dropped from kServedBy, the
    // loops would pass without it and only this total would tell.
    EXPECT_EQ(checked, 310);
    EXPECT_EQ(D.QEL_NR(42), 57405);
    EXPECT_EQ(D.QEL_NR(207), 57408);
    EXPECT_EQ(D.SVEBY_Name(42), "Göteborg 81-10 SvebySMHI.csv");
}

TEST_F(CatalogueFixture, GivenRowsAndNarrowestChoice) {
    struct Row {
        int nr;
        const char *name, *county;
        float lat, lon, zone;
    };
    const Row rows[] = {{1, "Abisko", "Norrbottens län", 68.356f, 18.821f, 1},
                        {42, "Falkenberg", "Hallands län", 56.904f, 12.501f, 4},
                        {47, "Films Kyrkby", "Uppsala län", 60.236f, 17.907f, 3},
                        {207, "Sorsele", "Västerbottens län", 65.535f, 17.534f, 1},
                        {212, "Stockholm-Bromma", "Stockholms län", 59.354f, 17.951f, 3},
                        {305, "Österåker", "Stockholms län", 59.467f, 18.317f, 3},
                        {306, "Österåker", "Stockholms län", 59.404f, 18.338f, 3},
                        {310, "Övertorneå", "Norrbottens län", 66.383f, 23.667f, 1},
                        {38, "Eskilstuna", "Södermanlands län", 59.370f, 16.499f, 3}};
    for (const Row &r : rows) {
        EXPECT_EQ(D.SiteName(r.nr), r.name);
        EXPECT_EQ(D.Lan(r.nr), r.county);
        EXPECT_EQ(D.Latitude(r.nr), r.lat);
        EXPECT_EQ(D.Longitud(r.nr), r.lon);
        EXPECT_EQ(D.BBR(r.nr), r.zone);
    }
    // Sorsele is closer to reference 8 than to reference 3 by only 0.010, a hundred times the
    // tolerance used here, so a small change to a coordinate or to the distance rule can hand the
    // site to another reference.
    EXPECT_NEAR(D.GetDistance(207, 8), 3.370f, 1e-4);
    EXPECT_NEAR(D.GetDistance(207, 3), 3.380f, 1e-4);
    EXPECT_EQ(D.SiteName(-1), "Eskilstuna");
    EXPECT_EQ(D.QEL_NR(-5), 57401);
    // Number 0 is accepted and has an empty name, while 316 and a third radiation correction lie
    // outside the range and throw.
    EXPECT_EQ(D.SiteName(0), "");
    EXPECT_THROW(D.SiteName(316), vb::SubscriptOutOfRange);
    EXPECT_THROW(D.RadCorrection(3), vb::SubscriptOutOfRange);
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(D.GetDistance(0, k), 1e25f);
    EXPECT_EQ(D.RadCorrection(1), 1.0f);
}

TEST_F(CatalogueFixture, NearestSiteTiesKeepTheLowerNumber) {
    EXPECT_EQ(D.SelSiteFromLatAndLong(68.356f, 18.821f), 1);
    // Two sites far from the others, a point exactly between them.
    D.SetData(1, "North", 70.5f, 30.0f, "", 1, 0, "", "");
    D.SetData(1, "South", 69.5f, 30.0f, "", 1, 0, "", "");
    // Both differences at 70.0 are 0.5, which float holds exactly, so the tie is real and 311,
    // added first, wins. At 69.9 the distances are about 0.6 and 0.4, and 312 wins.
    EXPECT_EQ(D.SelSiteFromLatAndLong(70.0f, 30.0f), 311);
    EXPECT_EQ(D.SelSiteFromLatAndLong(69.9f, 30.0f), 312);
}

TEST(Catalogue, RemoveSwedSign) {
    using qel::SVEBY16_DataClass;
    // Blanks are dropped and hyphens kept; É and Ü pass unchanged. An opening bracket after a word
    // becomes an underscore, but a name that starts with one is left alone. The last input is
    // written as two literals because a hex escape takes in following hex digits, and b is one.
    const std::pair<const char *, const char *> cases[] = {
        {"Österåker", "Osteraker"},
        {"Films Kyrkby", "FilmsKyrkby"},
        {"Sälen-Högfjällshotell", "Salen-Hogfjallshotell"},
        {"Ort (Norra)", "Ort_Norra"},
        {"(Norra)", "(Norra)"},
        {"Plain", "Plain"},
        {"Åre Éa", "AreÉa"},
        {"ÄÖÜ äöü", "AOÜaoü"},
        // A space inside a letter's two bytes: dropped after the letters are replaced, so the letter is kept.
        {"a\xC3 \x85"
         "b",
         "aÅb"},
    };
    for (auto [in, out] : cases)
        EXPECT_EQ(SVEBY16_DataClass::RemoveSwedSign(in), out) << in;
}

TEST(Catalogue, FindsHourlyFilesInAnyCaseBesideNamesThatBeginTheSame) {
    qeltest::TempDir dir;
    auto folder = dir.path() / "Climate" / "Sveby16";
    for (const char *name : {"LUND synthetic.csv", "lundby synthetic.csv", "Mal.csv", "mala synthetic.csv",
                             "Malmo synthetic.csv", "Malung synthetic.CSV", "MORA 81-10 SvebySMHI.csv",
                             "mora synthetic.csv", "Motala.txt"})
        writeFile(folder / name, "x");
    qel::SVEBY16_DataClass D(dir.path().string());
    EXPECT_EQ(D.Filename(143), "LUND synthetic.csv"); // Lund: before "lundby" in the listing
    EXPECT_EQ(D.Filename(142), "");                   // Luleå
    EXPECT_EQ(D.Filename(147), "Malmo synthetic.csv");
    EXPECT_EQ(D.Filename(148), "Malung synthetic.CSV");
    EXPECT_EQ(D.Filename(149), "mala synthetic.csv"); // Malå; "Mal.csv" is too short for it
    EXPECT_EQ(D.Filename(154), "mora synthetic.csv"); // its reference file comes first and is skipped
    EXPECT_EQ(D.Filename(155), "");                   // Motala: not an hourly file
}

TEST(Catalogue, FindsHourlyFilesAndListsMissingOnes) {
    qeltest::TempDir dir;
    auto folder = dir.path() / "Climate" / "Sveby16";
    writeFile(folder / "Eskilstuna 81-10 SvebySMHI.csv", "x");
    writeFile(folder / "Eskilstuna synthetic.csv", "x");
    writeFile(folder / "Ed synthetic.csv", "x");
    writeFile(folder / "Edsbyn synthetic.csv", "x");
    writeFile(folder / "Malmö 81-10 SvebySMHI.csv", "x");
    writeFile(folder / "Osteraker synthetic.csv", "x");
    writeFile(folder / "Jokkmokk 81-10 SvebySMHI.csv", "x"); // the only match: skipped, so missing
    qel::SVEBY16_DataClass D(dir.path().string());
    EXPECT_EQ(D.Filename(38), "Eskilstuna synthetic.csv");
    // A blank sorts before a letter, so of the two names that begin with Ed the one for Ed itself
    // comes first.
    EXPECT_EQ(D.Filename(33), "Ed synthetic.csv");
    EXPECT_EQ(D.Filename(34), "Edsbyn synthetic.csv");
    EXPECT_EQ(D.Filename(305), "Osteraker synthetic.csv");
    EXPECT_EQ(D.Filename(306), "Osteraker synthetic.csv");
    EXPECT_EQ(D.Filename(96), "");
    EXPECT_FALSE(D.SiteAvailable(96));
    EXPECT_TRUE(D.SiteAvailable(38));
    // Five sites are served by four files: Eskilstuna, Ed, Edsbyn and the two named Österåker.
    // Malmö stays missing, since its only file carries the Swedish letter and the reference name.
    EXPECT_EQ(D.MissingSites().size(), 310u - 5u);
    EXPECT_EQ(D.MissingSites().front(), "Abisko");
    EXPECT_EQ(D.FilePlace, (folder.string() + "/"));
}

TEST(Catalogue, TheSearchIgnoresCaseAndSkipsNoNameOfTheSameFirstLetter) {
    qeltest::TempDir dir;
    auto folder = dir.path() / "Climate" / "Sveby16";
    // In plain byte order the lower-case abisko comes after Zz, so a search that gave up at the
    // first greater name would miss it.
    for (const char *name : {"abisko synthetic.csv", "ADELSO synthetic.csv", "Ale 81-10 SvebySMHI.csv",
                             "ale synthetic.csv", "Zz other.csv", "Övertorneå synthetic.csv",
                             "Överkalix.csv", "Overkalix synthetic.csv", "Östmark.csv"})
        writeFile(folder / name, "x");
    qel::SVEBY16_DataClass D(dir.path().string());
    struct Case {
        int site;
        const char *file;
    };
    const Case cases[] = {
        {1, "abisko synthetic.csv"},    // Abisko
        {2, "ADELSO synthetic.csv"},    // Adelsö
        {3, "ale synthetic.csv"},       // Ale: its reference-named match comes first and is skipped
        {309, "Overkalix synthetic.csv"}, // Överkalix searches "Overkalix*.csv"
        {310, ""},                      // Övertorneå: only a name with the Swedish letter is there
        {308, ""},                      // Östmark likewise
    };
    for (const Case &c : cases)
        EXPECT_EQ(D.Filename(c.site), c.file) << c.site;
    EXPECT_EQ(D.MissingSites().size(), 310u - 4u);
}

TEST(Catalogue, SetDataOfAReferenceWithoutNumber) {
    qeltest::TempDir dir;
    TestHost host(dir.path());
    qel::SVEBY16_DataClass D(dir.path().string());
    // A first argument of 0 adds nothing; with 1 the site is appended as number 311. Its reference
    // file name, Extra.clm, has no leading number, so QEL_NR gives 0 and the host is told, with a
    // message that begins with a blank.
    D.SetData(0, "None", 1, 2, "", 1, 0, "", "");
    EXPECT_EQ(D.NrOfSite, 310);
    D.SetData(1, "Extra", 60, 15, "L", 2, 1, "Extra 81-10.csv", "Extra.clm", &host);
    EXPECT_EQ(D.NrOfSite, 311);
    EXPECT_EQ(D.QEL_NR(311), 0);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, " Not correct filenr for file Extra.clm");
}

TEST(Catalogue, RadiationCorrectionAgainstTheReference) {
    qeltest::TempDir dir;
    TestHost host(dir.path());
    auto folder = dir.path() / "Climate" / "Sveby16";
    // Builds one day: three header lines, then 24 rows of 12 fields with the hour in field 3, the
    // temperature in field 6 and the two radiation values in fields 10 and 11, counted from 0.
    // Numbers carry a decimal comma.
    auto hourly = [](const char *r1, const char *r2) {
        std::string text = "a\r\nb\r\nc\r\n";
        for (int h = 0; h < 24; ++h)
            text += "1;1;1;" + std::to_string(h) + ";;;5,5;0;;;" + r1 + ";" + r2 + "\r\n";
        return text;
    };
    writeFile(folder / "Flen synthetic.csv", hourly("3", "1,5"));
    writeFile(folder / "Eskilstuna 81-10 SvebySMHI.csv", hourly("2", "0"));
    qel::SVEBY16_DataClass D(dir.path().string());
    qel::ClimateTables tables;
    qel::DayPartTemperatures target;
    D.CalcCorr(49, host, tables, target);
    // Site 49 is served by reference 1, Eskilstuna. The day sums are 24 x 3 = 72 against 24 x 2 =
    // 48, which gives 1.5; a zero reference sum leaves the factor at 1.
    EXPECT_FLOAT_EQ(D.RadCorrection(1), 1.5f);
    EXPECT_FLOAT_EQ(D.RadCorrection(2), 1.0f); // the reference sum is 0
    // Classes are half degrees, so 5.5 lands in class 11. Hours 8 to 17 count as day and make 10,
    // the other 14 count as night.
    EXPECT_EQ(tables.TempLevelHours[1][1][11], 10);
    EXPECT_EQ(tables.TempLevelHours[2][1][11], 14);
    EXPECT_FLOAT_EQ(target.AverageTempDygn, 5.5f);
}

} // namespace
