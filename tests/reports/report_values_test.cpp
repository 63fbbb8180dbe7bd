/*
 * Checks how a stored quantity becomes a report text. Values picks a number by catalogue index and
 * choices and sets its decimals; FormatedValueStatus takes the choices as six digits and can add
 * the unit; VariableValue takes index and digits packed into one prefixed code. The digits stand,
 * in order, for time part, per m² or total, power or energy, unit size, decimals and unit.
 * DataContainer is the catalogue behind them, and its names and status words also go into the
 * automatic names and the variable dump.
 */
#include "reports/report_values.h"

#include "platform/vb.h"
#include "report_fixture.h"

#include "support/test_env.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using namespace qel::reports;
using qel::reports::test::ReportFixture;
const std::string kPrefix = "QEL\xC2\xA4\xC2\xA4";

struct ValuesFixture : ReportFixture {
    DataContainer dc;
    ReportDiagnostics diag;
    // Built before the constructor's body fills the model, which works because the sources are
    // read at the call. dc and diag must be declared ahead of it, as it is made from both.
    ReportValues values{dc, src, diag};

    ValuesFixture() {
        model->Qe_Totalyta = 100;
        result->TotalHeat().setEne(1, 100.0);
        result->TotalHeat().setEne(2, 23.4567);
        result->TotalHeat().setEff(1, 5.0);
        result->TotalHeat().setEff(2, 2.4);
        // With 41 in place of 40 the sum is 101 and the average 25.25, so neither can be mistaken
        // for a single area.
        const float walls[4] = {10, 20, 30, 41};
        for (int d = 0; d < 4; ++d)
            model->Qe_Wall(d, 0) = walls[d];
        model->Qe_Wall(0, 2) = 0.256f;
        model->Qe_SupplyAirFlow_Dim(1) = 1.5f;
        model->Qe_Verkningsgrad(1) = 60;
        model->Bs_beskriv(0) = "A-123";
    }
};

TEST(ReportValues, CutToTheAskedDecimalsTowardMinusInfinity) {
    struct Case {
        float value;
        int n;
        const char *sign, *text;
    };
    const Case cases[] = {
        {0.7f, 1, ".", "0.7"},     {0.95f, 2, ".", "0.95"},     {0.29f, 2, ".", "0.29"},
        {2.34f, 2, ".", "2.34"},   {2.349f, 2, ".", "2.34"},    {-2.341f, 2, ".", "-2.35"},
        {-2.34f, 2, ".", "-2.34"}, {2.6f, 0, ".", "3"},         {-0.001f, 2, ".", "-0.01"},
        {0.0f, 2, ".", "0.00"},    {1e-8f, 3, ".", "0.000"},    {123456789.0f, 1, ".", "123456800.0"},
        {2.5f, 1, ",", "2,5"},     {12.34567f, 1, ".", "12.3"}, {7.0f, 6, ".", "7.000000"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(cutDecimals(c.value, c.n, qel::NumberFormat{c.sign, " "}), c.text) << c.value << " " << c.n;
}

// For heat, perSqM 1 means the total, so the value is multiplied by the floor area, and sortIndex
// 1 divides it by 1000. Time parts 0 to 3 are day, night, the larger and the sum for heat, but the
// four directions for a wall area, where 4 is the sum and 5 the average. Index 14 rounds 0.256 to
// 0.26 where a cut would give 0.25.
TEST(ReportValues, ValuesByIndexAndChoices) {
    ValuesFixture f;
    struct Case {
        int index, timepart, perSqM, pe, sortIndex, decimals;
        const char *text;
    };
    const Case cases[] = {
        {1004, 3, 1, 1, 1, 1, "12.3"}, // (100 + 23.4567) x 100 m² / 1000
        {1004, 2, 0, 1, 0, 0, "100"},  // the larger part
        {1004, 1, 0, 0, 0, 1, "2.4"},  // night power
        {1004, 3, 0, 2, 0, 1, "0.0"},  // flow has no source
        {12, 5, 1, 0, 0, 2, "25.25"},  // the average of 10, 20, 30, 41
        {12, 4, 1, 0, 0, 0, "101"},    {12, 3, 1, 0, 0, 1, "41.0"},
        {12, 6, 1, 0, 0, 2, "0.00"},  // no such direction
        {14, 3, 1, 1, 1, 4, "0.26"},  // always the south wall's U-value with two decimals
        {22, 0, 1, 0, 0, 1, "150.0"}, // per m² times the floor area
        {22, 0, 0, 0, 0, 1, "1.5"},    {31, 0, 1, 0, 0, 1, "60.0"}, // not an air flow: never multiplied
        {1, 0, 0, 0, 0, 0, "A-123"},   {1500, 0, 0, 0, 0, 1, "0.0"},
        {21, 0, 0, 0, 0, 1, ""},       {59, 0, 0, 0, 0, 1, ""}, // not a catalogue entry
    };
    for (const Case &c : cases)
        EXPECT_EQ(f.values.Values(c.index, c.timepart, c.perSqM, c.pe, c.sortIndex, c.decimals), c.text)
            << c.index;
}

// The index alone decides what has been told: asking for 21 again with another time part adds
// nothing. An empty entry up to 2000 gives a message, while 2001 throws.
TEST(ReportValues, AnUnsetIndexIsToldOncePerRun) {
    ValuesFixture f;
    f.values.Values(21, 0, 0, 0, 0, 1);
    f.values.Values(21, 1, 0, 0, 0, 1);
    f.values.Values(1500, 0, 0, 0, 0, 1);
    EXPECT_EQ(f.diag.messages(),
              (std::vector<std::string>{"Data nr 21 is not yet set!", "Data nr 1500 is not yet set!"}));
    EXPECT_THROW(f.values.Values(2001, 0, 0, 0, 0, 1), vb::SubscriptOutOfRange);
}

TEST(ReportValues, FormattedTextsByCodeString) {
    ValuesFixture f;
    f.model->Qe_NightOnlyLowFlow(1) = -1;
    // Chosen around the limits 0.01375 and 0.035: 0.01 reads light, 0.02 medium and 0.05 heavy.
    // The words come from the fixture's function, under 371, 370 and 369.
    f.model->Qe_Wall(0, 1) = 0.02f;
    f.model->Qe_Wall(1, 1) = 0.01f;
    f.model->Qe_Wall(2, 1) = 0.05f;
    struct Case {
        int index;
        const char *code, *text;
    };
    // An empty code takes a default, here 23.4567 x 100 = 2345.67 cut to 2345.6, while a short
    // code is filled up with zeros. So "3" is no short form of the default: it gives 5.0 + 2.4 =
    // 7.4, shown without decimals or unit as 7.
    const Case cases[] = {
        {1004, "", "2345.6 Wh/year"},         // night part, total, energy, one decimal, unit
        {1004, "3", "7"},                     // 3 then five zeros: day + night power per m², bare
        {1004, "3x1011", "123.4 Wh/m²,year"}, // a letter reads 0
        {1004, "301011", "123.4 Wh/m²,year"},
        {1004, "311111", "12.3 kWh/year"},
        {1004, "300011", "7.4 W/m²"},
        {12, "110001", "20 m²"},
        {1, "000001", "A-123 "}, // an empty unit still gets its blank
        {26, "000001", "True"},
        {13, "000021", "medium"}, // 0.02 sorts between 0.01375 and 0.035
        {13, "100021", "light"},
        {13, "200021", "heavy"},
        {1501, "000001", "First free text "},
        {1502, "000000", "Second"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(f.values.FormatedValueStatus(c.index, c.code), c.text) << c.index << " " << c.code;
    f.model->Qe_NightOnlyLowFlow(1) = 0;
    EXPECT_EQ(f.values.FormatedValueStatus(26, "000001"), "False");
}

// sortIndex picks the unit's size: 0 plain, 1 k, 2 M, 3 G; 5 gives an empty unit. perSqM 0 is the
// choice that adds the m², 1 leaves it out.
TEST(ReportValues, UnitTexts) {
    ValuesFixture f;
    struct Case {
        int index, perSqM, pe, sortIndex;
        const char *unit;
    };
    const Case cases[] = {
        {1004, 0, 1, 1, "kWh/m²,year"}, {1004, 1, 1, 3, "GWh/year"}, {1004, 1, 0, 2, "MW"},
        {1004, 0, 0, 0, "W/m²"},        {1004, 0, 1, 5, ""},         {102, 1, 0, 0, "SEK"},
        {102, 0, 0, 0, "SEK/m²"},       {100, 0, 0, 0, "SEK/kWh"},   {22, 0, 0, 0, "l/s,m²"},
        {113, 0, 0, 0, "Year"},         {27, 0, 0, 0, "°C"},         {1, 0, 0, 0, ""},
    };
    for (const Case &c : cases) {
        Presentation p{0, c.perSqM, c.pe, c.sortIndex, 0, 1};
        EXPECT_EQ(f.values.FSort(c.index, p), c.unit) << c.index;
    }
}

TEST(ReportValues, VariableCodesNameOneFormattedValue) {
    ValuesFixture f;
    const std::string code = DataContainer::VariableName(12, {3, 1, 0, 0, 2, 1});
    EXPECT_EQ(code, kPrefix + "0012310021");
    EXPECT_EQ(f.values.VariableValue(code), "41.00 m²");
    EXPECT_EQ(f.values.VariableValue(DataContainer::VariableName(1004, {3, 1, 1, 1, 1, 1})), "12.3 kWh/year");
    // A choice of two digits is kept to one, so the code stays 15 characters.
    EXPECT_EQ(DataContainer::VariableName(1004, {3, 1, 1, 0, 12, 1}), kPrefix + "1004311091");
}

// The two cases get different numbers, 2.5 and 3.5 for HeatAlteration, so reading the wrong one
// shows. RefOf gives the reference figure for an index whose Values text is the current one. There
// is one pay-back time for the pair, so both ways give 7.25. Indexes 99 and 1001 have no reference
// figure, and their result tests false.
TEST(ReportValues, EconomyFiguresAndTheReferenceCase) {
    ValuesFixture f;
    f.economy.now[EconomyFigure::HeatAlteration] = 2.5f;
    f.economy.ref[EconomyFigure::HeatAlteration] = 3.5f;
    f.economy.ref[EconomyFigure::HeatCost] = 80;
    f.economy.diff[EconomyDifference::DiffHeatEnergy] = -12;
    f.economy.diff[EconomyDifference::DiffLifeTime] = 5;
    f.economy.payBack = 7.25f;
    EXPECT_EQ(f.values.Values(101, 0, 0, 0, 0, 1), "2.5");
    EXPECT_EQ(f.values.Values(124, 0, 0, 0, 0, 0), "80");
    EXPECT_EQ(f.values.Values(141, 0, 0, 0, 0, 0), "-12");
    EXPECT_EQ(f.values.Values(162, 0, 0, 0, 0, 0), "5");
    EXPECT_EQ(f.values.Values(122, 0, 0, 0, 0, 2), "7.25");
    EXPECT_EQ(f.values.RefOf(101), 3.5f);
    EXPECT_EQ(f.values.RefOf(122), 7.25f);
    EXPECT_FALSE(f.values.RefOf(99));
    EXPECT_FALSE(f.values.RefOf(1001));
}

// An index here is 200 + column + 12 x kind: 237 = 200 + 1 + 36, and 238 is the same kind for
// column 2. Item 6, the efficiency, decides where the cooling shows: at 1 it is district cooling,
// at 4 chiller, and the other entry reads 0.
TEST(ReportValues, StapleColumns) {
    ValuesFixture f;
    // Column 1 district cooling (efficiency 1), column 2 a chiller of efficiency 4.
    for (int j : {1, 2}) {
        f.columns.SetStoredData(j, 2, 40);
        f.columns.SetStoredData(j, 8, 400);
        f.columns.SetStoredData(j, 3, 30);
        f.columns.SetStoredData(j, 4, 4);
        f.columns.SetStoredData(j, 5, 5);
        f.columns.SetStoredData(j, 13, 1);
    }
    f.columns.SetStoredData(1, 6, 1);
    f.columns.SetStoredData(2, 6, 4);
    f.columns.SetStaplename(1, "Before");
    EXPECT_EQ(f.values.Values(237, 0, 0, 0, 0, 1), "0.0");   // Ciller, column 1
    EXPECT_EQ(f.values.Values(225, 0, 0, 0, 0, 1), "40.0");  // Destr.Cool, column 1
    EXPECT_EQ(f.values.Values(238, 0, 0, 1, 0, 1), "100.0"); // Ciller energy, column 2: 400 / 4
    EXPECT_EQ(f.values.Values(226, 0, 0, 0, 0, 1), "0.0");
    EXPECT_EQ(f.values.Values(249, 0, 0, 0, 0, 1), "20.0"); // fans: 30 - 4 - 5 - 1
    EXPECT_EQ(f.values.FormatedValueStatus(201, "000000"), "Before");
}

// Each word brings its own leading blank. Digits an entry has no use for are passed over: 22
// ignores its first digit, and 31 yields nothing for any of the three given.
TEST(ReportValues, StatusDescriptions) {
    DataContainer dc;
    EXPECT_EQ(dc.Statusdescription(12, "4"), " Sum");
    EXPECT_EQ(dc.Statusdescription(1004, "111"), " Nighttime building Energy");
    EXPECT_EQ(dc.Statusdescription(22, "01"), " building");
    EXPECT_EQ(dc.Statusdescription(31, "111"), "");
}

// Form 0 gives a short name, 1 the index and code, 2 a long name and 3 an empty one. With
// direction set the first digit is read as a facade, so 0 becomes South. Index 31 adds no status
// words, although its code has digits other than 0.
TEST(ReportValues, AutomaticNames) {
    DataContainer dc;
    struct Case {
        int form, index;
        const char *code;
        bool direction;
        const char *name;
    };
    const Case cases[] = {
        {0, 12, "010021", true, "QEL_IDWall Facade Area_South"},
        {2, 12, "010021", true, "QEL_Indata_Design_Wall Facade Area_South"},
        {1, 12, "010021", true, "QEL_12_010021"},
        {0, 1004, "301011", false, "QEL_RTotal Heat_TM2Eng"},
        {2, 1004, "301011", false, "QEL_Results_Total Heat_Sum_/M2_Energy"},
        {1, 1004, "301011", false, "QEL_1004_301011"},
        {2, 1, "301011", false, "QEL_Indata_Information_Commission number"},
        {0, 22, "010011", false, "QEL_ICMax flow_Build"},
        {0, 31, "311011", false, "QEL_ICHeat recovery efficiency"},
        {3, 12, "", false, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CreateName(dc, c.form, c.index, c.code, c.direction), c.name)
            << c.index << " form " << c.form;
}

// The offsets below rely on the order of an entry's lines: energy per m², energy total, power per
// m², power total, four time parts in each. So k + 7 is the last energy total, 123.4567 x 100 =
// 12345.67, and k + 15 the last power total, 7.4 x 100 = 740.00.
TEST(ReportValues, TheDumpListsEveryEntryByTypeAndSubType) {
    ValuesFixture f;
    const std::vector<std::string> lines = variableDumpLines(f.values);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Indata");
    EXPECT_EQ(lines[1], kPrefix + "0001000021\tIndata\tInformation\tCommission number\ttext = A-123 ");
    // A line that is not found gives lines.size(), hence the ASSERT_LT before the result is used
    // as an index.
    const auto at = [&](const std::string &line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    const auto functions = at("Functions");
    ASSERT_LT(functions, static_cast<long>(lines.size()));
    EXPECT_EQ(lines[static_cast<size_t>(functions + 1)], "Multi Staplesdata");
    // Total Heat: 16 lines, energy per m² first, Day to Total in each group.
    const std::string first =
        kPrefix + "1004001021\tResults\tTotal Heat\tDay energy value(/m2) = 100.00 Wh/m²,year";
    const auto k = at(first);
    ASSERT_LT(k, static_cast<long>(lines.size()));
    int count = 0;
    for (const std::string &l : lines)
        if (l.find("\tTotal Heat\t") != std::string::npos)
            ++count;
    EXPECT_EQ(count, 16);
    EXPECT_EQ(lines[static_cast<size_t>(k + 7)],
              kPrefix + "1004311021\tResults\tTotal Heat\tTotal energy value(tot) = 12345.67 Wh/year");
    EXPECT_EQ(lines[static_cast<size_t>(k + 15)],
              kPrefix + "1004310021\tResults\tTotal Heat\tTotal power value(tot) = 740.00 W");
    // Six lines per facade entry, twelve economy... and the catalogue's 294 entries in all.
    EXPECT_EQ(f.dc.filledCount(), 294);
}

TEST(ReportValues, TheDumpGoesToTheChosenFileAndAFailureIsTold) {
    ValuesFixture f;
    qeltest::TempDir dir;
    const std::string path = (dir.path() / "all variables.txt").string();
    EXPECT_EQ(writeVariableDump(path, f.values), "");
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // Windows-1252 with CRLF: the prefix's sign is the byte A4.
    EXPECT_EQ(bytes.str().substr(0, 8), "Indata\r\n");
    // The literal is split because a hex escape runs on over hex digits that follow, so A4 and
    // 0001 would be read as one number. The 16 bytes are five for the prefix, ten digits and a
    // tab.
    EXPECT_EQ(bytes.str().substr(8, 16), "QEL\xA4\xA4"
                                         "0001000021\t");
    EXPECT_NE(writeVariableDump((dir.path() / "no" / "such" / "a.txt").string(), f.values), "");
}

TEST(DataContainer, TheTypeTreeAndEntries) {
    DataContainer dc;
    EXPECT_EQ(dc.DefType1Name(1), "Indata");
    EXPECT_EQ(dc.DefType2Nr(1), 5);
    EXPECT_EQ(dc.DefType2Name(1, 5), "Extra data");
    EXPECT_EQ(dc.DefType2Nr(2), 0);
    EXPECT_EQ(dc.DefType3Nr(5, 12), 0);
    EXPECT_EQ(dc.DefType2Name(5, 12), "Staple nr 12");
    EXPECT_EQ(dc.DefType(1001, 1), 2);
    EXPECT_EQ(dc.DefType(1001, 2), 1);
    EXPECT_EQ(dc.DefType(1001, 3), 0);
    EXPECT_EQ(dc.ActValue(1001), 3);
    EXPECT_EQ(dc.SortTextIndexOut(1001), 11);
    for (int empty : {0, 21, 2000})
        EXPECT_EQ(dc.Name(empty), "") << empty;
    EXPECT_THROW(dc.Name(2001), vb::SubscriptOutOfRange);
    EXPECT_THROW(dc.DefType(12, 5), vb::SubscriptOutOfRange);
    EXPECT_EQ(dc.Name(74), "Light summer ");
    // Two entries share one name, so a name alone does not identify an index.
    EXPECT_EQ(dc.Name(120), dc.Name(163));
    // Every staple index belongs to one staple: 200 + i + 12k has sub-type i.
    for (int i = 1; i <= 12; ++i)
        for (int k = 0; k <= 10; ++k)
            EXPECT_EQ(dc.DefType(200 + i + 12 * k, 2), i) << 200 + i + 12 * k;
    EXPECT_EQ(dc.RelType1(12), 0);
    EXPECT_EQ(dc.MySort(1004), "");
    EXPECT_THROW(dc.RelSort1(2001), vb::SubscriptOutOfRange);
    EXPECT_EQ(DataContainer::TimepartString(5, 4), "Average Facade");
    // A pair that does not fit comes back as an error text, not as an exception.
    EXPECT_EQ(DataContainer::TimepartString(4, 3), "Error in DC.TimepartString Tp=4TypeOfVar=3");
    EXPECT_EQ(DataContainer::TimepartString(0, 1), "usign");
    // Help texts tell the user, never a code fragment.
    for (int n = 0; n <= 2000; ++n)
        EXPECT_EQ(dc.Help(n).find("_"), std::string::npos) << n;
}

} // namespace
