// The fuel and heater library: the file that ships, the reader's rules, and damaged files.
#include "heat_test_support.h"
#include "heatsupply/heat_services.h"
#include "heatsupply/prim_energy_data.h"
#include "heatsupply/primar_energi.h"
#include "support/scripted_prompt.h"

#include "startup/program_state.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace qel::heat;

namespace {

LibraryReadResult read(const std::string &text, const PrimEnergyData &base = PrimEnergyData(),
                       LibraryReadOptions options = {}) {
    options.configuredFileName = "Data [Selected language].QELHPData";
    return readLibraryText(text, base, options, "test library");
}

LibraryReadResult shipped(const std::string &language) {
    return readLibraryFile(heattest::shippedLibrary(language), PrimEnergyData());
}

} // namespace

// ---- The shipped library -------------------------------------------------------------------------

class ShippedLibrary : public ::testing::TestWithParam<const char *> {};

TEST_P(ShippedLibrary, ReadsWithoutAWordAndHoldsTheItemsTheProgramRelieson) {
    auto result = shipped(GetParam());
    ASSERT_TRUE(result) << result.error;
    EXPECT_TRUE(result.warnings.empty()) << result.warnings.front();
    const PrimEnergyData &lib = *result.library;

    // Fuel 2 drives the heat pumps: electricity, bought per kWh with one kWh per kWh.
    EXPECT_EQ(lib.Sorts().Unit(lib.Fuels().Unit(2).FuelsSortNr()).Name, "kWh");
    EXPECT_FLOAT_EQ(lib.Fuels().Unit(2).FuelsEnergy(), 1.0f);
    EXPECT_GT(lib.Fuels().Unit(2).FuelsCO2(), 0.0f);
    // Heater 14 is solar cells: it delivers electricity only.
    const auto &cells = lib.Heaters().Unit(14);
    EXPECT_EQ(cells.DoEl, 1);
    EXPECT_EQ(cells.DoRad + cells.DoVent + cells.DoWater, 0);
    // The standard heater exists.
    EXPECT_TRUE(lib.Heaters().hasUnit(lib.Heaters().StandardNr));
}

TEST_P(ShippedLibrary, EveryHeaterGivesItsStandardValuesWithoutAMissingParameter) {
    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt; // any "Can't find Parameter" box fails the test
    state->prompt = &prompt;
    auto result = shipped(GetParam());
    ASSERT_TRUE(result) << result.error;
    const PrimEnergyData &lib = *result.library;
    for (int h = lib.Heaters().IndexStart; h <= lib.Heaters().IndexStop; ++h) {
        PrimärEnergiUnits unit;
        const NumberedTexts texts;
        unit.SetStandardValues(lib, h, HeatSupplyServices(texts, qel::programServices()));
        EXPECT_EQ(unit.Name, lib.Heaters().Unit(h).HeatersName());
        if (unit.COPMenyNr == 3 || unit.COPMenyNr == 4 || unit.COPMenyNr == 6) {
            EXPECT_EQ(unit.Heater_TypeNr, 2) << "heater " << h;
            // A heat pump with this data has a positive COP at 0 °C outdoors for radiators.
            unit.OutdoorTempMin = -50;
            unit.OutdoorTempMax = 50;
            unit.CalcHeatPumpCOP(0.0f);
            EXPECT_GT(unit.COPres(1), 1.0f) << "heater " << h;
        }
        if (unit.COPMenyNr == 5 || unit.COPMenyNr == 7) {
            EXPECT_EQ(unit.Heater_TypeNr, 3) << "heater " << h;
        }
    }
    EXPECT_TRUE(prompt.asked().empty());
}

// Every number of the fuels and heaters against the C library's reading of its text, on a point and on a
// comma machine (which reads the file with its points made commas).
TEST_P(ShippedLibrary, FuelAndHeaterNumbersAreTheirTextsOnEitherMachine) {
    auto number = [](std::string text) {
        for (char &c : text)
            if (c == ',')
                c = '.';
        return text.empty() ? 0.0 : std::strtod(text.c_str(), nullptr);
    };
    for (const bool comma : {false, true}) {
        LibraryReadOptions options;
        options.decimalComma = comma;
        if (comma)
            options.format = qel::NumberFormat{",", "."};
        auto result = readLibraryFile(heattest::shippedLibrary(GetParam()), PrimEnergyData(), options);
        ASSERT_TRUE(result) << result.error;
        EXPECT_TRUE(result.warnings.empty());
        const PrimEnergyData &lib = *result.library;
        for (int i = lib.Fuels().IndexStart; i <= lib.Fuels().IndexStop; ++i) {
            const auto &f = lib.Fuels().Unit(i);
            EXPECT_EQ(f.FuelsMenyNr(), number(f.sort(3))) << i;
            EXPECT_EQ(f.FuelsSortNr(), number(f.sort(4))) << i;
            EXPECT_EQ(f.FuelsEnergiLog(), static_cast<float>(number(f.sort(5)))) << i;
            EXPECT_EQ(f.FuelsEnergy(), static_cast<float>(number(f.sort(6)))) << i;
            EXPECT_EQ(f.FuelsPrice(), static_cast<float>(number(f.sort(7)))) << i;
            EXPECT_EQ(f.FuelsCO2(), static_cast<float>(number(f.sort(8)))) << i;
        }
        for (int i = lib.Heaters().IndexStart; i <= lib.Heaters().IndexStop; ++i) {
            const auto &h = lib.Heaters().Unit(i);
            EXPECT_EQ(h.HeatersFuelNr(), number(h.sort(2))) << i;
            EXPECT_EQ(h.HeatersChoise(), number(h.sort(3))) << i;
            EXPECT_EQ(h.HeatersCOP(), static_cast<float>(number(h.sort(4)))) << i;
            EXPECT_EQ(h.HeatersSysTemp(), static_cast<float>(number(h.sort(5)))) << i;
            EXPECT_EQ(h.HeatersOption(), number(h.sort(6))) << i;
            EXPECT_EQ(h.HeatersEfficiency(), static_cast<float>(number(h.sort(7)))) << i;
            EXPECT_EQ(h.HeatersLimited(), static_cast<float>(number(h.sort(8)))) << i;
            EXPECT_EQ(h.HeatersPower(), static_cast<float>(number(h.sort(9)))) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedLibrary, ::testing::Values("English", "Svenska"));

TEST(ShippedLibrary, ANewProjectGetsTheStandardHeaterWithItsFuel) {
    auto result = shipped("English");
    ASSERT_TRUE(result);
    Primärenergi supply(&result.library->StdUnit());
    supply.Clear(*result.library);
    const auto &lib = *result.library;
    const auto &unit = *supply.Unit(1);
    EXPECT_EQ(unit.Heater_Nr, lib.Heaters().StandardNr);
    EXPECT_EQ(unit.Name, lib.Heaters().Unit(lib.Heaters().StandardNr).HeatersName());
    // With a library the unit has a real efficiency and energy content (without one both are 0).
    EXPECT_GT(unit.Efficiency * unit.Energy, 0.5f);
}

// The shipped heat pumps over their operating range, against the Carnot scaling of their rating points
// that the library's notes give: COP = rating x Carnot(T) / Carnot(rating point), with Carnot =
// (Tw + 5 + 273.15) / (Tw - Tb + 10). The table is a straight line between two source corners, so it may
// run a little above the scaled COP between the cold corner and the rating point and below it on the
// warm side, but it must meet the cold end and the rating point.
TEST(ShippedLibrary, HeatPumpCopsFollowTheirRatingOverTheOperatingRange) {
    auto result = shipped("English");
    ASSERT_TRUE(result) << result.error;
    auto carnot = [](double source, double circuit) {
        return (circuit + 278.15) / (circuit - source + 10.0);
    };
    struct Case {
        int heater;
        double ratingCop, ratingSource;
        float source, circuit; // °C
        double lowestRatio, highestRatio;
    };
    const Case cases[] = {
        {6, 3.1, 2, -20, 55, 0.99, 1.01}, // air/water at -20 °C: 1.67, no longer the -7 °C value 1.97
        {6, 3.1, 2, -20, 35, 0.99, 1.01}, {6, 3.1, 2, 2, 35, 0.99, 1.01}, // the rating point A2/W35
        {6, 3.1, 2, -10, 45, 1.0, 1.06},  {6, 3.1, 2, 10, 35, 0.8, 1.0},
        {1, 4.3, 0, -5, 55, 0.99, 1.01}, // brine/water at -5 °C
        {1, 4.3, 0, 0, 35, 0.99, 1.01},  // the rating point B0/W35
        {1, 4.3, 0, -3, 45, 1.0, 1.05},   {1, 4.3, 0, 8, 35, 0.85, 1.0},
    };
    for (const Case &c : cases) {
        PrimärEnergiUnits unit;
        unit.SetStandardValues(*result.library, c.heater, HeatSupplyServices{});
        // Brine equal to the outdoor temperature and one circuit temperature for every kind.
        unit.OutdoorTempMin = -50, unit.OutdoorTempMax = 50;
        unit.OutdoorTempLow = -20, unit.OutdoorTempHigh = 20;
        unit.SysTempBrineLow = -20, unit.SysTempBrineHigh = 20;
        for (int k = 1; k <= 3; ++k) {
            unit.SysTempHeatCircLow(k, c.circuit);
            unit.SysTempHeatCircHigh(k, c.circuit);
        }
        auto run = heattest::plainRun();
        run->in.TempOfClass(1, 0) = c.source;
        run->in.TempOfClass(2, 0) = c.source;
        unit.CalcHeatPumpCOPAll(0, 0, PowerTable(), *run);
        const double scaled = c.ratingCop * carnot(c.source, c.circuit) / carnot(c.ratingSource, 35.0);
        const double ratio = unit.COPResAll(1, 1) / scaled;
        EXPECT_GE(ratio, c.lowestRatio) << "heater " << c.heater << " at " << c.source << "/" << c.circuit
                                        << ": COP " << unit.COPResAll(1, 1) << ", scaled " << scaled;
        EXPECT_LE(ratio, c.highestRatio) << "heater " << c.heater << " at " << c.source << "/" << c.circuit
                                         << ": COP " << unit.COPResAll(1, 1) << ", scaled " << scaled;
    }
}

// ---- Field splitting and keywords ----------------------------------------------------------------

TEST(LibraryReader, SplitsFieldsAsTheFileFormatHasThem) {
    struct Case {
        std::string line;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"a,b", {"a", "b"}},
        {"a,", {"a"}},
        {"a,,b", {"a", "", "b"}},
        {"  a  ,b", {"a  ", "b"}},
        {"\"x, y\" dropped,z", {"x, y", "z"}},
        {"\"open, to the end", {"open, to the end"}},
    };
    for (const auto &c : cases) {
        SplitLine fields;
        const int n = SplitDataLine(c.line, fields);
        ASSERT_EQ(n, static_cast<int>(c.fields.size())) << c.line;
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(fields[static_cast<size_t>(i + 1)], c.fields[static_cast<size_t>(i)]) << c.line;
        EXPECT_EQ(fields.size(), 53u);
    }
    SplitLine fields;
    EXPECT_EQ(SplitDataLine(std::string(52, ','), fields), 52);
    EXPECT_EQ(SplitDataLine(std::string(52, ',') + "x", fields), -1);
}

TEST(LibraryReader, TitleCommentsAndKeywords) {
    // After the title's comma the rest is a line; a comment must start in column 1; keywords ignore spaces
    // and case.
    auto r = read("Title,SORT-,1,2\r\n  ** not a comment\r\n**a comment\r\nsort *,2,MWh\r\n");
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.library->Sorts().NrOf, 2);
    EXPECT_EQ(r.library->Sorts().Unit(2).Name, "MWh");
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_EQ(r.warnings[0], "Unknown expr. in Class PrimEnergyData:ReadData Pointer->**NOTACOMMENT");
}

TEST(LibraryReader, HeaderFlagsCarryOverFromLineToLine) {
    auto r = read("t\r\nFUEL-,1,3,CUSTOM=19,NOFUEL=1,DEFAULT=2\r\nCOPS-,1,3,DEFAULT=3\r\n"
                  "TYPE-,0,1,x,x,x,x,x,x,x,DEFAULT=7\r\nHEATER-,0,1,x,x,x,x,x,x,x,DEFAULT=8\r\n");
    ASSERT_TRUE(r) << r.error;
    const auto &cops = r.library->COPs();
    EXPECT_EQ(cops.NrOwn, 19);
    EXPECT_EQ(cops.NoNr, 1);
    EXPECT_EQ(cops.StandardNr, 3);
    // Field 11 is past the flags of a type header but among those of a heater header.
    EXPECT_EQ(r.library->Types().StandardNr, 3);
    EXPECT_EQ(r.library->Heaters().StandardNr, 8);
}

TEST(LibraryReader, ADecimalCommaMachineTurnsPointsIntoCommasButNotInTheKeyword) {
    LibraryReadOptions comma;
    comma.decimalComma = true;
    auto r = read("t\r\nFUEL-,1,1\r\nFUEL*,1,Eo. 1,Eo,1,3,0,10.5,12.5,2.5\r\n", PrimEnergyData(), comma);
    ASSERT_TRUE(r) << r.error;
    const auto &fuel = r.library->Fuels().Unit(1);
    EXPECT_EQ(fuel.FuelsName(), "Eo, 1");
    EXPECT_FLOAT_EQ(fuel.FuelsPrice(), 12.5f);
    EXPECT_FLOAT_EQ(fuel.FuelsEnergy(), 10.5f);
}

TEST(LibraryReader, AWrongIndexIsReportedAndOnlyThatLineIsSkipped) {
    auto r = read("t\r\nSORT-,1,2\r\nSORT*,3,bad\r\nSORT*,2,good\r\nSORT*,0,low\r\n");
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.library->Sorts().Unit(2).Name, "good");
    ASSERT_EQ(r.warnings.size(), 2u);
    EXPECT_NE(r.warnings[0].find(
                  "You have wrong index in the file \"Data [Selected language].QELHPData\"\n on row 2 "
                  "( SORT*,3,bad )\n it is 3 and cant be greater then 2"),
              std::string::npos);
    EXPECT_NE(r.warnings[1].find("it is 0 and cant be less then 1"), std::string::npos);
}

TEST(LibraryReader, AHeaderAgainRebuildsItsBlock) {
    auto r = read("t\r\nSORT-,1,2\r\nSORT*,1,kWh\r\nSORT-,1,3\r\n");
    ASSERT_TRUE(r);
    EXPECT_EQ(r.library->Sorts().NrOf, 3);
    EXPECT_EQ(r.library->Sorts().Unit(1).Name, "UNSET UnitBlockUnit NAME");
}

TEST(LibraryReader, ReadingAddsToTheBlocksOfTheFileOnly) {
    auto first = read("t\r\nSORT-,1,1\r\nSORT*,1,kWh\r\nTYPE-,0,0\r\nTYPE*,0,old\r\n");
    ASSERT_TRUE(first);
    auto second = read("t\r\nTYPE-,0,0\r\nTYPE*,0,new\r\n", *first.library);
    ASSERT_TRUE(second);
    EXPECT_EQ(second.library->Sorts().Unit(1).Name, "kWh");
    EXPECT_EQ(second.library->Types().Unit(0).Name, "new");
    EXPECT_EQ(first.library->Types().Unit(0).Name, "old"); // the base is never touched
}

TEST(LibraryReader, EmptyAndTitleOnlyFiles) {
    auto empty = read("");
    EXPECT_FALSE(empty);
    EXPECT_NE(empty.error.find("Error when loading data about prim energy"), std::string::npos);
    auto title = read("only a title\r\n");
    ASSERT_TRUE(title);
    EXPECT_TRUE(title.warnings.empty());
    EXPECT_EQ(title.library->Fuels().NrOf, 0);
}

// Damage ends the reading with one clear message and the caller's library stays as it was.
TEST(LibraryReader, DamagedFilesGiveOneErrorAndNoLibrary) {
    struct Case {
        const char *what;
        std::string text;
    };
    const Case cases[] = {
        {"empty service flag", "t\r\nHEATER-,1,1\r\nHEATER*,1,Boiler,2,1,0,1,0,0.9,0,1E20,,1,1,0\r\n"},
        {"non-numeric service flag", "t\r\nHEATER-,1,1\r\nHEATER*,1,Boiler,2,1,0,1,0,0.9,0,1E20,x,1,1,0\r\n"},
        {"stop below start", "t\r\nFUEL-,5,1\r\n"},
        {"range of more than 32767 items", "t\r\nFUEL-,-20000,20000\r\n"},
        {"index out of the 16-bit range", "t\r\nSORT-,1,40000\r\n"},
        {"more than 52 fields", "t\r\nSORT-,1,2" + std::string(60, ',') + "x\r\n"},
        {"position past the parameter table", "t\r\nCOPS-,1,1\r\nCOPS*,2,1,50,51,1,2\r\n"},
        {"value fields past the line", "t\r\nCOPS-,1,1\r\nCOPS*,2,1,0,50,1,2\r\n"},
        {"non-numeric line kind", "t\r\nCOPS-,1,1\r\nCOPS*,x,1,1,1,1\r\n"},
        {"header with more than 50 fields", "t\r\nCOPS-,1,1" + std::string(48, ',') + "x\r\n"},
    };
    for (const auto &c : cases) {
        auto r = read(c.text);
        EXPECT_FALSE(r) << c.what;
        EXPECT_NE(r.error.find("Error when loading data about prim energy"), std::string::npos) << c.what;
        EXPECT_NE(r.error.find("Line "), std::string::npos) << c.what;
    }
}

TEST(LibraryReader, AMissingFileIsAClearError) {
    auto r = readLibraryFile("/nonexistent/Data [English].QELHPData", PrimEnergyData());
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("nonexistent"), std::string::npos);
}

// ---- Blocks and items ------------------------------------------------------------------------------

TEST(LibraryBlock, NewBlockAndReset) {
    PrimEnergyDataUnitBlock block;
    EXPECT_EQ(block.NrOf, 0);
    EXPECT_TRUE(block.hasUnit(0));
    EXPECT_TRUE(block.hasUnit(1));
    EXPECT_THROW(block.Unit(2), ObjectNotSet);
    EXPECT_THROW(block.Unit(3), vb::SubscriptOutOfRange);
    block.Reset(1, 5);
    EXPECT_EQ(block.NrOf, 5);
    EXPECT_THROW(block.Unit(0), vb::SubscriptOutOfRange);
    EXPECT_EQ(block.Unit(5).Name, "UNSET UnitBlockUnit NAME");
    EXPECT_THROW(block.Reset(3, 2), vb::SubscriptOutOfRange);
    EXPECT_EQ(block.NrOf, 5);
}

TEST(LibraryItem, RawTextsOfAFuelLine) {
    auto r = read("t\r\nFUEL-,1,1\r\nFUEL*,1,Oil,Eo,2,3,7,10033,\"12,5\",2676\r\n");
    ASSERT_TRUE(r);
    const auto &f = r.library->Fuels().Unit(1);
    EXPECT_EQ(f.FuelsName(), "Oil");
    EXPECT_EQ(f.Name, "Oil");
    EXPECT_EQ(f.FuelsId(), 0);
    EXPECT_EQ(f.FuelsMenyNr(), 2);
    EXPECT_FLOAT_EQ(f.FuelsPrice(), 12.5f); // a decimal comma reads as well as a point
    EXPECT_FLOAT_EQ(f.FuelsCO2(), 2676.0f);
    EXPECT_EQ(f.sort(12), ""); // an empty raw text
    EXPECT_THROW(f.sort(51), vb::SubscriptOutOfRange);
}

// A number text reads once, as the library is read: either decimal sign, 0 for an empty text or letters,
// and a value beyond the Double range is reported and reads as the machine's sign makes of it. A fuel's
// price and a parameter value go the same way.
TEST(LibraryItem, NumberTextsReadWhenTheLibraryIsRead) {
    struct Case {
        const char *text;
        const char *decimalSign;
        float value;
        bool reported;
    };
    const Case cases[] = {
        {"1,5", ".", 1.5f, false},
        {"2.5", ".", 2.5f, false},
        {"", ".", 0.0f, false},
        {"abc", ".", 0.0f, false},
        {"1e999", ".", 0.0f, true},
        {"1,5e999", ".", 0.0f, true},
        {"1e999", ",", 0.0f, true},
        {"2.5", ",", 2.5f, false},
        // A "." on a comma machine becomes "," and the number ends there.
        {"1.5e999", ",", 1.0f, true},
    };
    for (const Case &c : cases) {
        const std::string text = c.text;
        LibraryReadOptions options;
        options.format.decimalSign = c.decimalSign;
        options.format.thousandsSeparator = std::string(c.decimalSign) == "," ? "." : ",";
        auto r = read("t\r\nFUEL-,1,1\r\nFUEL*,1,Oil,Eo,2,3,7,10033,\"" + text +
                          "\",2676\r\nCOPS-,1,1\r\nCOPS*,4,1,1,1,p\r\nCOPS*,2,1,1,1,\"" + text + "\"\r\n",
                      PrimEnergyData(), options);
        ASSERT_TRUE(r) << r.error;
        EXPECT_FLOAT_EQ(r.library->Fuels().Unit(1).FuelsPrice(), c.value) << text << " " << c.decimalSign;
        EXPECT_FLOAT_EQ(r.library->COPs().Unit(1).ReadParam("p").value_or(-1.0f), c.value) << text;
        ASSERT_EQ(r.warnings.size(), c.reported ? 2u : 0u) << text << " " << c.decimalSign;
        for (const std::string &w : r.warnings)
            EXPECT_NE(w.find("\"" + text + "\" is out of range"), std::string::npos) << w;
    }
}

// Reading a value from the library never asks: a running calculation reads them many times.
TEST(LibraryItem, AnOutOfRangeTextAsksNothingWhenItsValueIsRead) {
    auto r = read("t\r\nFUEL-,1,1\r\nFUEL*,1,Oil,Eo,2,3,7,10033,\"1,5e999\",2676\r\n");
    ASSERT_TRUE(r) << r.error;
    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt; // any box fails the test
    state->prompt = &prompt;
    EXPECT_FLOAT_EQ(r.library->Fuels().Unit(1).FuelsPrice(), 0.0f);
    EXPECT_FLOAT_EQ(r.library->Fuels().Unit(1).FuelsPrice(), 0.0f);
    EXPECT_TRUE(prompt.asked().empty());
}

TEST(LibraryItem, ParameterLinesAndLookUp) {
    LibraryWarnings warnings;
    PrimEnergyDataUnitBlockUnit item;
    SplitLine f;
    SplitDataLine("COPS*,4,1,1,3,a,b,c", f);
    item.ReadData(f, warnings, qel::NumberFormat{});
    SplitDataLine("COPS*,2,1,1,3,1.5,\"2,5\",3", f);
    item.ReadData(f, warnings, qel::NumberFormat{});
    EXPECT_EQ(item.IndexStart, 1);
    EXPECT_EQ(item.IndexStop, 3);
    EXPECT_EQ(item.ReadParam("b"), 2.5f);
    EXPECT_EQ(item.Data(2, ","), "2,5"); // the value as a text with the sign asked for
    EXPECT_EQ(item.Data(1, "."), "1.5");
    std::string message;
    EXPECT_FALSE(item.ReadParam("B", &message));
    EXPECT_EQ(message, "Can't find Parameter B in PrimEnergyDataUnitBlockUnit:UNSET UnitBlockUnit NAME\r"
                       "You can slelect by following words.\ra, b, c, , , ");

    // Kind 9 acts on "Avaktivera" only; an unknown kind is reported but still widens the range.
    SplitDataLine("COPS*,9,1,2,3,Avaktivera", f);
    item.ReadData(f, warnings, qel::NumberFormat{});
    EXPECT_EQ(item.Disabled(2), 1);
    EXPECT_EQ(item.Disabled(3), 1);
    SplitDataLine("COPS*,9,1,2,4,Visa_ej", f);
    item.ReadData(f, warnings, qel::NumberFormat{});
    SplitDataLine("COPS*,7,1,6,7,x,y", f);
    item.ReadData(f, warnings, qel::NumberFormat{});
    EXPECT_EQ(item.IndexStop, 7);
    ASSERT_EQ(warnings.size(), 5u);
    EXPECT_EQ(warnings[0],
              "Unrecognized command! Following are approved : Visa_ej, Avaktivera, Första_prioritet");
    EXPECT_EQ(warnings[4], "Error in class PrimEnergyDataCOPRead:ModeCheck=7");
    EXPECT_EQ(item.Disabled(4), 0);
    EXPECT_TRUE(item.ReadParam("c"));
}

TEST(LibraryItem, MissingParameterListsTheNamesFiveToARow) {
    PrimEnergyDataUnitBlockUnit item;
    LibraryWarnings warnings;
    SplitLine f;
    SplitDataLine("COPS*,4,1,1,7,p1,p2,p3,p4,p5,p6,p7", f);
    item.ReadData(f, warnings, qel::NumberFormat{});
    std::string message;
    item.ReadParam("zz", &message);
    EXPECT_NE(message.find("\rp1, p2, p3, p4, p5, \rp6, p7, , , , "), std::string::npos) << message;
}

TEST(LibraryFuels, ListByMenuLevel) {
    auto r = read("t\r\nFUEL-,1,2\r\nFUEL*,1,El,El,1\r\nFUEL*,2,Ved,Ved,2\r\n");
    ASSERT_TRUE(r);
    EXPECT_EQ(r.library->Lista_Fuel(1), std::vector<std::string>{"El"});
    EXPECT_EQ(r.library->Lista_Fuel(2), (std::vector<std::string>{"El", "Ved"}));
    EXPECT_EQ(PrimEnergyData().Lista_Fuel(2), std::vector<std::string>{"NoData"});
}

namespace {

// The library's index and flag fields are whole numbers in the machine's own format.
TEST(LibraryNumbers, FieldsReadInTheMachinesFormat) {
    const qel::NumberFormat point; // "." decimal sign, "," thousands separator
    const qel::NumberFormat comma{",", " "};
    struct Case {
        const char *text;
        const qel::NumberFormat &format;
        std::int16_t expected;
    };
    const Case cases[] = {
        {"12", point, 12},  {" -7 ", comma, -7}, {"2,5", comma, 2}, // 2.5 rounds to the even 2
        {"3,5", comma, 4},                                          // 3.5 rounds to the even 4
        {"2,5", point, 25},                                         // "," is the thousands separator here
        {"2.5", point, 2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(textToInt16(c.text, c.format), c.expected) << c.text;
    EXPECT_THROW(textToInt16("x1", point), qel::TypeMismatch);
    EXPECT_THROW(textToInt16("2.5", comma), qel::TypeMismatch);
    EXPECT_THROW(textToInt16("40000", point), vb::Overflow);
}

} // namespace
