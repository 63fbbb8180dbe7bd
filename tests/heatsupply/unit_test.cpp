// A production unit: its defaults, tables, parameter access and texts, copies and standard values.
#include "heatsupply/heat_services.h"
#include "heatsupply/prim_energy_data.h"
#include "heatsupply/primar_energi_units.h"
#include "support/scripted_prompt.h"

#include "common/tagged_value.h"
#include "heatsupply/lettered_heat_texts.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

using namespace qel::heat;

TEST(Unit, ANewUnitServesEveryKindAtTheFirstLevel) {
    PrimärEnergiUnits u;
    // Prior takes the level first and the kind second. A new unit serves kinds 1 to 3 at level 1
    // and none at levels 2 and 3.
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(u.Prior(1, k), 1);
        EXPECT_EQ(u.Prior(2, k), 0);
        EXPECT_EQ(u.Prior(3, k), 0);
    }
    EXPECT_EQ(u.DoEl, 0);
    EXPECT_EQ(u.Connect, 12);
    EXPECT_FLOAT_EQ(u.Energy, 9960.0f);
    EXPECT_EQ(u.sort, "kWh");
    EXPECT_EQ(u.Fuel().Name, "Värme");
    EXPECT_FLOAT_EQ(u.OutdoorTempMin, 99.0f);
    // This is the float nearest to 1e25, written out in full, so an exact comparison is possible.
    EXPECT_EQ(u.MaxXPower, 9.999999562023526e24f);
    EXPECT_EQ(u.DayAcc(3), 1.0f);
    EXPECT_EQ(u.DayAcc(1), 0.0f);
    EXPECT_FLOAT_EQ(u.POwer(7), 0.75f);
    EXPECT_EQ(u.POwer(255), 0.0f);
    // The index may be negative here, unlike in most tables of the unit.
    EXPECT_FLOAT_EQ(u.StorageTankVolume(-2), 500.0f);
    EXPECT_EQ(u.PreTextNr, 6);
    // The part after the slash is the unit's sort, so the default "kWh" gives "kWh/kWh".
    EXPECT_EQ(u.PostText(5), "kWh/kWh");
}

TEST(Unit, TablesCheckTheirBounds) {
    PrimärEnergiUnits u;
    // The lower bound differs between tables: TempE and the levels of Prior refuse 0, while
    // PreText accepts it. Each table therefore needs its own check, and an index outside throws
    // instead of touching a neighbouring value.
    EXPECT_THROW(u.TempE(0), vb::SubscriptOutOfRange);
    EXPECT_THROW(u.TempE(256), vb::SubscriptOutOfRange);
    EXPECT_THROW(u.POwerR(261), vb::SubscriptOutOfRange);
    EXPECT_THROW(u.Prior(0, 1), vb::SubscriptOutOfRange);
    EXPECT_THROW(u.PreText(256), vb::SubscriptOutOfRange);
    EXPECT_THROW(u.ReadM(801), vb::SubscriptOutOfRange);
    EXPECT_NO_THROW(u.PreText(0));
    EXPECT_EQ(u.HeatCircTempMin(7), 0.0f);
    // ResultingCOP and COPres are separate tables despite their names: a value written to the
    // first leaves the second at 0.
    u.ResultingCOP(2, 5.0f);
    EXPECT_EQ(u.COPres(2), 0.0f);
}

TEST(Unit, UseTimeRoundsHalvesToEven) {
    PrimärEnergiUnits u;
    // Use times are kept as whole numbers. A half goes to the even neighbour, so 2.5 becomes 2 and
    // 3.5 becomes 4; rounding halves up would give 3 for the first.
    u.UseTime(0, 3, 2.5f);
    EXPECT_EQ(u.UseTime(0, 3), 2.0f);
    u.UseTime(0, 3, 3.5f);
    EXPECT_EQ(u.UseTime(0, 3), 4.0f);
    // 40000 does not fit the stored integer, and the call throws instead of wrapping round.
    EXPECT_THROW(u.UseTime(0, 3, 40000.0f), vb::Overflow);
}

TEST(Unit, ParametersByNumber) {
    PrimärEnergiUnits u;
    // ValueOf with one argument reads a parameter and with a value writes it. Parameter 6 is the
    // first cell of the price, so the write is visible through both.
    u.ValueOf(6, 0.5);
    EXPECT_FLOAT_EQ(u.Price().Value(0), 0.5f);
    EXPECT_FLOAT_EQ(*u.ValueOf(6), 0.5f);
    // An unknown number gives an empty result, not an exception, so the result has to be tested
    // before it is used.
    EXPECT_FALSE(u.ValueOf(7));
    // The text overload converts by the number format it is given. Text that is no number throws
    // TypeMismatch, so bad input cannot pass for 0.
    u.ValueOf(2, std::string("12"), qel::NumberFormat{});
    EXPECT_FLOAT_EQ(u.CapitalCost, 12.0f);
    EXPECT_THROW(u.ValueOf(2, std::string("twelve"), qel::NumberFormat{}), qel::TypeMismatch);
    // At type 3 parameter 1 is not available: reading it gives nothing, and writing 99 is ignored
    // without an error, so the power limit stays 0.
    u.TypeNr = 3;
    EXPECT_FALSE(u.ValueOf(1));
    u.ValueOf(1, 99.0);
    EXPECT_EQ(u.LimitedPower, 0.0f);
}

// A new unit's parameter texts come from its maker: without texts those of a program not started.
TEST(Unit, ANewUnitHasTheParameterTextsItIsGiven) {
    const qeltest::LetteredHeatTexts texts;
    const PrimärEnergiUnits given(texts);
    const PrimärEnergiUnits plain;
    struct Case {
        // Only a reference to the unit is kept, so both units are declared before the loop and
        // outlive the cases.
        const PrimärEnergiUnits &u;
        const char *label1, *unit2, *label4, *unit6;
    };
    for (const Case &c :
         {Case{given, "T1820", "kr", "T7503", "kr/kWh"}, Case{plain, "<1820>", "", "<7503>", "/kWh"}}) {
        EXPECT_EQ(c.u.PreText(1), c.label1);
        EXPECT_EQ(c.u.PostText(1), "kWh");
        // The currency comes from the texts. Without texts it is empty, which leaves "/kWh" for
        // parameter 6.
        EXPECT_EQ(c.u.PostText(2), c.unit2);
        EXPECT_EQ(c.u.PreText(4), c.label4);
        EXPECT_EQ(c.u.PostText(6), c.unit6);
    }
}

TEST(Unit, ParameterTextsFollowTheLanguageAndTheSort) {
    qeltest::LetteredHeatTexts texts;
    PrimärEnergiUnits u;
    u.sort = "m³";
    // The texts are stored in the unit, not worked out when read, so SetPreText has to be called
    // again after the sort, the type or the language changes.
    u.SetPreText(texts);
    EXPECT_EQ(u.PreText(1), "T1820");
    EXPECT_EQ(u.PostText(5), "kWh/m³");
    EXPECT_EQ(u.PostText(6), "kr/m³");
    EXPECT_EQ(u.PreText(4), "T7503");
    // Type 2 leaves the count and parameter 6 as they were.
    u.TypeNr = 2;
    // A count other than the default 6, so that a call which reset it would be seen.
    u.PreTextNr = 4;
    u.SetPreText(texts);
    EXPECT_EQ(u.PreTextNr, 4);
    // Type 2 gives parameter 4 another label than the earlier T7503 and measures parameter 1 in
    // m2, while parameter 6 still shows its text from the previous call.
    EXPECT_EQ(u.PreText(4), "T5472");
    EXPECT_EQ(u.PostText(1), "m2");
    EXPECT_EQ(u.PostText(6), "kr/m³");
}

TEST(Unit, KeyedLookUpInTheReadBuffer) {
    PrimärEnergiUnits u;
    // The lines differ in what follows the key: a blank, a colon, and a longer word beginning with
    // the key.
    u.ReadM(1, "Nr 5");
    u.ReadM(2, "Val:1,5");
    u.ReadM(3, "Mix 1,5.0");
    u.ReadM(4, "Nrx 7");
    // One more than the last line filled above.
    u.ReadMax = 5;
    struct Case {
        std::int16_t from;
        const char *key;
        double number;
        std::int16_t after;
    };
    const Case cases[] = {
        {1, "Nr", 5.0, 2}, {2, "Val", 1.5, 3}, {1, "Mix", 1.0, 4}, {2, "Nr", 7.0, 5}, {1, "None", 0.0, 1},
    };
    for (const auto &c : cases) {
        std::int16_t position = c.from;
        // -1 is no expected answer, so the 0 of a missing key has to come from the call.
        double value = -1;
        u.ReadKeyValue(position, c.key, value);
        EXPECT_EQ(value, c.number) << c.key;
        EXPECT_EQ(position, c.after) << c.key;
    }
    std::int16_t position = 1;
    std::string text = "x";
    u.ReadKeyValue(position, "Nr", text);
    EXPECT_EQ(text, "5");
    // Starting at 3 shows that a failed search sets the position back to 1 and does not merely
    // leave it alone. The text overload answers "0", not an empty text.
    position = 3;
    u.ReadKeyValue(position, "Missing", text);
    EXPECT_EQ(text, "0");
    EXPECT_EQ(position, 1);
}

TEST(UnitCopy, ACopySharesNothingWithItsSource) {
    PrimärEnergiUnits source;
    source.Name = "Pump";
    source.Price().Value(0, 1.5f);
    source.Fuel().Name = "El";
    source.Fuel().PriceA().Value(0, 2.0f);
    // Index 200 lies far beyond the set-point count of 3, to show that this table is copied whole,
    // whereas COPData further down is copied only up to NrOfCOP.
    source.TempP(200, 7.0f);
    source.NrOfSetPointP = 3;
    source.Prior(2, 3, 1);
    source.MinCOP = 2.0f;         // not taken by a copy
    source.MaxTempHP = 40.0f;     // not taken
    source.Price().TableRows = 5; // only Types and the first cell are copied
    source.NrOfCOP = 2;
    source.COPData(2, 9.0f);
    source.COPData(10, 3.0f); // beyond the count: not copied

    PrimärEnergiUnits copy;
    copy.CopyOf(&source);
    EXPECT_EQ(copy.Name, "Pump");
    EXPECT_EQ(copy.TempP(200), 7.0f); // the whole table, whatever the count
    EXPECT_EQ(copy.Prior(2, 3), 1);
    EXPECT_FLOAT_EQ(copy.Fuel().Price(), 2.0f);
    // The copy keeps the 0.8 and 65 of a new unit, not the source's 2 and 40.
    EXPECT_EQ(copy.MinCOP, 0.8f);
    EXPECT_EQ(copy.MaxTempHP, 65.0f);
    EXPECT_EQ(copy.Price().TableRows, 1);
    EXPECT_EQ(copy.COPData(2), 9.0f);
    EXPECT_EQ(copy.COPData(10), 0.0f);

    // Changes to the copy's price, fuel, fuel price and priorities must not reach the source.
    // These are nested objects and tables, which a shallow copy could leave shared.
    copy.Price().Value(0, 9.0f);
    copy.Fuel().Name = "Changed";
    copy.Fuel().PriceA().Value(0, 9.0f);
    copy.Prior(1, 1, 0);
    EXPECT_FLOAT_EQ(source.Price().Value(0), 1.5f);
    EXPECT_EQ(source.Fuel().Name, "El");
    EXPECT_FLOAT_EQ(source.Fuel().Price(), 2.0f);
    EXPECT_EQ(source.Prior(1, 1), 1);

    const PrimärEnergiUnits before = copy;
    // A null source is accepted and leaves the copy as it was.
    copy.CopyOf(nullptr);
    EXPECT_EQ(copy.Name, before.Name);

    // A count of 51 is more than the COP table allows, so CopyOf throws.
    source.NrOfCOP = 51;
    EXPECT_THROW(copy.CopyOf(&source), vb::SubscriptOutOfRange);
    EXPECT_EQ(copy.Name, "Pump"); // unchanged by the refused copy
}

// The run's working values and what the unit record does not store stay the copy's own, whatever the
// source holds; the parameter tables take the source's cells up to its counts only.
TEST(UnitCopy, TheValuesACopyDoesNotTakeStayTheCopysOwn) {
    using U = PrimärEnergiUnits;
    // Float members that CopyOf skips. A member that a copy begins to take has to leave this list,
    // or the loop below fails.
    float U::*const own[] = {&U::DeTemp,
                             &U::LimitedPowerSource,
                             &U::SolarCirkPumpCap,
                             &U::SolarCirkPumpEff,
                             &U::MinCOP,
                             &U::IntegradPower,
                             &U::IntegradCool,
                             &U::LimetedSourcePowerValue,
                             &U::HeatCircTempMaxCOPRes,
                             &U::HeatCircTempMinCOPRes,
                             &U::LimitedPowerTemp,
                             &U::MaxTempHP,
                             &U::DeadTime};
    U source, copy;
    // Covers the values that are not plain float members: tables reached through their accessors
    // and integers, which need the casts. 11 and 22 are whole numbers, so they come through those
    // conversions and the rounding of UseTime unchanged.
    auto fill = [](U &u, float v) {
        u.PicWc = static_cast<std::int32_t>(v);
        u.TempER(5, v);
        u.ExtraFlags(2, static_cast<std::int16_t>(v));
        u.StorageTankVolume(1, v);
        u.DtSet(-1, v);
        u.UseTime(1, 2, v);
        // Index 1 is inside the count of 2 set below and index 40 is beyond it, one on each side
        // of the limit.
        for (int i : {1, 40}) {
            u.OptionData(i, v);
            u.COPData(i, v);
            u.SysTempData(i, v);
        }
    };
    for (float U::*f : own) {
        source.*f = 11.0f;
        copy.*f = 22.0f;
    }
    fill(source, 11.0f);
    fill(copy, 22.0f);
    source.NrOfOptions = source.NrOfCOP = source.NrOfSysTemp = 2;

    copy.CopyOf(&source);
    for (float U::*f : own)
        EXPECT_EQ(copy.*f, 22.0f);
    EXPECT_EQ(copy.PicWc, 22);
    EXPECT_EQ(copy.TempER(5), 22.0f);
    EXPECT_EQ(copy.ExtraFlags(2), 22);
    EXPECT_EQ(copy.StorageTankVolume(1), 22.0f);
    EXPECT_EQ(copy.DtSet(-1), 22.0f);
    EXPECT_EQ(copy.UseTime(1, 2), 22.0f);
    EXPECT_EQ(copy.NrOfCOP, 2);
    using Table = float (U::*)(int) const;
    // The accessors are overloaded for reading and writing; converting to this pointer type
    // selects the reading one.
    for (Table get : {Table(&U::OptionData), Table(&U::COPData), Table(&U::SysTempData)}) {
        EXPECT_EQ((copy.*get)(1), 11.0f); // within the count: the source's
        EXPECT_EQ((copy.*get)(40), 22.0f);
    }
}

// ---- Standard values --------------------------------------------------------------------------------

namespace {

// Builds a library with one fuel and one heat pump, whose COP number is inserted as text so that
// fractions such as "4.5" can be tried. In the COPS* and SYSTEMP* rows a line of names is followed
// by a line of values, paired by position.
LibraryReadResult library(const std::string &heaterCop, bool dropLow2 = false) {
    std::string text =
        "t\r\nSORT-,1,1\r\nSORT*,1,kWh\r\nFUEL-,0,2\r\nFUEL*,2,El,El,1,1,0,1,2.0,0.25\r\n"
        "HEATER-,1,1,DEFAULT=1\r\nHEATER*,1,Pump,2,2," +
        heaterCop +
        ",3,0,1,1,8,1,1,1,0\r\n"
        "COPS-,0,7\r\n"
        "COPS*,4,4,1,14,BrineLowLimit,BrineHighLimit,HeatCircLowLimit,HeatCircHighLimit,BrineLow,"
        "BrineHigh,HeatCircLow,HeatCircHigh,COPBrineHighHeatCircHigh,COPBrineLowHeatCircHigh,"
        "COPBrineHighHeatCircLow,COPBrineLowHeatCircLow,UMinDt,NoLoEff\r\n"
        "COPS*,2,4,1,14,-20,35,20,60,-7,7,35,55,2.45,1.97,3.51,2.56,5,1\r\n"
        "SYSTEMP-,0,7\r\n";
    // Without SysTempHeatCircLow_2 its value 40 and one from the count of 12 go too. Names and
    // values have to shrink together, or each later parameter would get its neighbour's value.
    text += dropLow2
                ? "SYSTEMP*,4,3,1,11,OutdoorTempMax,OutdoorTempHigh,OutdoorTempLow,OutdoorTempMin,"
                  "SysTempBrineLow,SysTempBrineHigh,SysTempHeatCircLow_1,SysTempHeatCircLow_3,"
                  "SysTempHeatCircHigh_1,SysTempHeatCircHigh_2,SysTempHeatCircHigh_3\r\n"
                  "SYSTEMP*,2,3,1,11,50,20,-20,-20,-3,5,55,50,25,24,23\r\n"
                : "SYSTEMP*,4,3,1,12,OutdoorTempMax,OutdoorTempHigh,OutdoorTempLow,OutdoorTempMin,"
                  "SysTempBrineLow,SysTempBrineHigh,SysTempHeatCircLow_1,SysTempHeatCircLow_2,"
                  "SysTempHeatCircLow_3,SysTempHeatCircHigh_1,SysTempHeatCircHigh_2,SysTempHeatCircHigh_3\r\n"
                  "SYSTEMP*,2,3,1,12,50,20,-20,-20,-3,5,55,40,50,25,24,23\r\n";
    LibraryReadOptions options;
    return readLibraryText(text, PrimEnergyData(), options);
}

} // namespace

TEST(StandardValues, AHeatPumpTakesItsCopAndSystemTemperaturesFromTheLibrary) {
    auto r = library("4");
    ASSERT_TRUE(r) << r.error;
    PrimärEnergiUnits u;
    u.Connect = 123; // stays: standard values do not touch the work mode
    u.SetStandardValues(*r.library, 1, HeatSupplyServices{});
    EXPECT_EQ(u.Name, "Pump");
    EXPECT_EQ(u.Heater_TypeNr, 2);
    EXPECT_EQ(u.TypeNr, 2);
    // The heater's COP number is stored as the menu number and also selects the COPS set that the
    // values below come from.
    EXPECT_EQ(u.COPMenyNr, 4);
    EXPECT_FLOAT_EQ(u.COPBrineLowHeatCircLow, 2.56f);
    EXPECT_FLOAT_EQ(u.COPBrineHighHeatCircHigh, 2.45f);
    EXPECT_EQ(u.NoLoEff, 1);
    EXPECT_FLOAT_EQ(u.SysTempBrineLow, -3.0f);
    // The number at the end of the parameter name is the table index: SysTempHeatCircLow_2 holds
    // 40 and becomes entry 2.
    EXPECT_FLOAT_EQ(u.SysTempHeatCircLow(2), 40.0f);
    EXPECT_FLOAT_EQ(u.SysTempHeatCircHigh(3), 23.0f);
    EXPECT_EQ(u.FuelNr, 2);
    EXPECT_EQ(u.Fuel().Name, "El");
    EXPECT_FLOAT_EQ(u.Fuel().Co2, 0.25f);
    EXPECT_EQ(u.sort, "kWh");
    EXPECT_FLOAT_EQ(u.Energy, 1.0f);
    // The fuel's price of 2.0 in the library also becomes the unit's own price.
    EXPECT_FLOAT_EQ(u.Price().Value(0), 2.0f);
    EXPECT_EQ(u.LimitedPowerType, 1);
    EXPECT_FLOAT_EQ(u.LimitedPowerTypeData, 3.0f);
    EXPECT_EQ(u.Connect, 123);
}

TEST(StandardValues, CopNumbersRoundHalfToEven) {
    // Both halves go to the even number: 4.5 to 4 and 5.5 to 6. Rounding up would give 5 for the
    // first.
    for (auto [text, expected] : {std::pair{"4.5", 4}, std::pair{"5.5", 6}}) {
        // Each pass gets its own program state and prompt, so that nothing from the first number
        // carries over to the second.
        qel::ScopedProgramState state;
        qeltest::ScriptedPrompt prompt;
        prompt.okBoxesAnswerThemselves();
        state->prompt = &prompt;
        auto r = library(text);
        ASSERT_TRUE(r);
        PrimärEnergiUnits u;
        const NumberedTexts texts;
        u.SetStandardValues(*r.library, 1, HeatSupplyServices(texts, qel::programServices()));
        // The library has rows for COP set 4 but none for 6; the menu number is stored all the
        // same.
        EXPECT_EQ(u.COPMenyNr, expected) << text;
    }
}

TEST(StandardValues, AMissingCircuitParameterRepeatsTheValueBeforeIt) {
    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    prompt.okBoxesAnswerThemselves();
    state->prompt = &prompt;
    auto r = library("4", true);
    ASSERT_TRUE(r);
    PrimärEnergiUnits u;
    const NumberedTexts texts;
    u.SetStandardValues(*r.library, 1, HeatSupplyServices(texts, qel::programServices()));
    EXPECT_FLOAT_EQ(u.SysTempHeatCircLow(1), 55.0f);
    // The value 55 was read just before for entry 1 and is repeated, so the result depends on the
    // order in which the parameters are read.
    EXPECT_FLOAT_EQ(u.SysTempHeatCircLow(2), 55.0f);
    ASSERT_EQ(prompt.asked().size(), 1u);
    // One gap gives one notice, and it names the missing parameter. Only the beginning of the text
    // is compared.
    EXPECT_EQ(prompt.asked()[0].text.rfind("Can't find Parameter SysTempHeatCircLow_2", 0), 0u);
}

// Which library sets a heater's COP and system-temperature numbers open decides which fields are read:
// a solar set also places the collector, set 1 reads only the outdoor limits, set 2 no brine temperatures,
// and numbers without a set read nothing.
TEST(StandardValues, TheSetNumbersDecideWhatIsRead) {
    struct Case {
        const char *cop, *sysTemp;
        bool solar;  // the solar parameters and the collector's placing
        bool limits; // OutdoorTempMax and OutdoorTempMin
        bool curve;  // OutdoorTempHigh, OutdoorTempLow and the circuit temperatures
        bool brine;  // SysTempBrineLow and SysTempBrineHigh
    };
    // The first pair opens solar set 5 and temperature set 1, which gives the limits but no curve.
    // The third has no solar set but a full temperature set. The last two pair a 0 with an 8, and
    // neither number opens a set on either side.
    const Case cases[] = {
        {"5", "1", true, true, false, false},   {"7", "2", true, true, true, false},
        {"2", "3", false, true, true, true},    {"8", "0", false, false, false, false},
        {"0", "8", false, false, false, false},
    };
    // The order matches the values 30, 15, -15, -25, -4, 6 and so on below; a name moved here
    // alone would take another parameter's value.
    const std::string sysNames =
        "OutdoorTempMax,OutdoorTempHigh,OutdoorTempLow,OutdoorTempMin,SysTempBrineLow,"
        "SysTempBrineHigh,SysTempHeatCircLow_1,SysTempHeatCircLow_2,"
        "SysTempHeatCircLow_3,SysTempHeatCircHigh_1,SysTempHeatCircHigh_2,"
        "SysTempHeatCircHigh_3";
    const std::string solarNames = "SolarCirkPumpCap,SolarCirkPumpEff,SolarEfficiencyDiffuse,"
                                   "SolarEfficiencyDirect,SolarMediaTemp,SolarUValue,SolarMediaMass,"
                                   "SolarOptimation";
    for (const auto &c : cases) {
        std::string text = "t\r\nSORT-,1,1\r\nSORT*,1,kWh\r\nFUEL-,0,2\r\nFUEL*,2,El,El,1,1,0,1,2.0,0.25\r\n"
                           "HEATER-,1,1,DEFAULT=1\r\nHEATER*,1,Collector,2,3," +
                           std::string(c.cop) + "," + c.sysTemp +
                           ",0,1,1,8,1,1,1,0\r\n"
                           "COPS-,0,7\r\n";
        for (int set : {5, 7})
            text += "COPS*,4," + std::to_string(set) + ",1,8," + solarNames + "\r\nCOPS*,2," +
                    std::to_string(set) + ",1,8,0.1,0.2,0.7,0.8,45,3.5,40,1\r\n";
        text += "SYSTEMP-,0,7\r\n";
        // All three sets list all twelve parameters with the same values, so a field left alone
        // was passed over because of the set number and not because the library lacks it.
        for (int set : {1, 2, 3})
            text += "SYSTEMP*,4," + std::to_string(set) + ",1,12," + sysNames + "\r\nSYSTEMP*,2," +
                    std::to_string(set) + ",1,12,30,15,-15,-25,-4,6,60,55,50,35,30,25\r\n";
        auto r = readLibraryText(text, PrimEnergyData(), LibraryReadOptions());
        ASSERT_TRUE(r) << r.error;

        PrimärEnergiUnits u;
        // 99, or 9 for SolarModes, is found neither in the library text nor among the placing
        // values, so a field still holding it was not written.
        u.SolarCirkPumpCap = 99, u.SolarOptimation = 99, u.SolarArea = 99, u.SolarDirection = 99;
        u.SolarInClin = 99, u.SolarModes = 9;
        u.OutdoorTempMax = 99, u.OutdoorTempMin = 99, u.OutdoorTempHigh = 99, u.OutdoorTempLow = 99;
        u.SysTempBrineLow = 99, u.SysTempBrineHigh = 99;
        u.SysTempHeatCircLow(1, 99.0f);
        u.SysTempHeatCircHigh(3, 99.0f);
        const std::string at = std::string("COP set ") + c.cop + ", system-temperature set " + c.sysTemp;
        SCOPED_TRACE(at);
        u.SetStandardValues(*r.library, 1, HeatSupplyServices{});

        // The heater type is taken over even when neither number opens a set.
        EXPECT_EQ(u.Heater_TypeNr, 3) << at;
        EXPECT_FLOAT_EQ(u.SolarCirkPumpCap, c.solar ? 0.1f : 99.0f) << at;
        EXPECT_FLOAT_EQ(u.SolarOptimation, c.solar ? 1.0f : 99.0f) << at;
        // The area 10, direction 10, inclination 45 and mode 0 are not in the library text:
        // SetStandardValues supplies them itself when it opens a solar set.
        EXPECT_FLOAT_EQ(u.SolarArea, c.solar ? 10.0f : 99.0f) << at;
        EXPECT_EQ(u.SolarDirection, c.solar ? 10 : 99) << at;
        EXPECT_EQ(u.SolarInClin, c.solar ? 45 : 99) << at;
        EXPECT_EQ(u.SolarModes, c.solar ? 0 : 9) << at;
        // The system-temperature set is read after the collector's placing: its limit wins.
        EXPECT_FLOAT_EQ(u.OutdoorTempMin, c.limits ? -25.0f : c.solar ? -20.0f : 99.0f) << at;
        EXPECT_FLOAT_EQ(u.OutdoorTempMax, c.limits ? 30.0f : 99.0f) << at;
        EXPECT_FLOAT_EQ(u.OutdoorTempHigh, c.curve ? 15.0f : 99.0f) << at;
        EXPECT_FLOAT_EQ(u.OutdoorTempLow, c.curve ? -15.0f : 99.0f) << at;
        EXPECT_FLOAT_EQ(u.SysTempHeatCircLow(1), c.curve ? 60.0f : 99.0f) << at;
        EXPECT_FLOAT_EQ(u.SysTempHeatCircHigh(3), c.curve ? 25.0f : 99.0f) << at;
        EXPECT_FLOAT_EQ(u.SysTempBrineLow, c.brine ? -4.0f : 99.0f) << at;
        EXPECT_FLOAT_EQ(u.SysTempBrineHigh, c.brine ? 6.0f : 99.0f) << at;
    }
}
