// Unit and heat-supply records: their bytes, version gates, texts, damage, and the unit files.
#include "heatsupply/heat_files.h"
#include "heatsupply/heat_services.h"
#include "heatsupply/prim_energy_data.h"
#include "heatsupply/primar_energi.h"
#include "support/hostile_bytes.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"

#include "startup/program_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace qel::heat;

namespace {

// Two upper-case digits for each byte with a blank between, so 0xF6 0x11 reads "F6 11" and a
// failed comparison can be followed byte by byte.
std::string hex(const std::string &bytes) {
    static const char *digits = "0123456789ABCDEF";
    std::string out;
    // The bytes are taken as unsigned: with a signed char, 0xF6 shifted right would be negative
    // and index in front of digits.
    for (unsigned char c : bytes) {
        if (!out.empty())
            out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// act and version are separate because the record is gated by both; the defaults write the current
// layout, 201206.
std::string unitBytes(const PrimärEnergiUnits &u, float act = 201206.0f, std::int32_t version = 201206) {
    plat::BinaryWriter w;
    u.FileIt(w, act, version);
    return w.bytes();
}

// A unit with something in every kind of field.
PrimärEnergiUnits busyUnit() {
    PrimärEnergiUnits u;
    u.Name = "Värmepump åäö ÅÄÖ";
    u.DispName = "Bergvärme";
    u.ID = 7;
    u.COPBrineLowHeatCircLow = 4.3f;
    u.sort = "m³";
    u.NrOfCOP = 2;
    u.COPData(-3, 1.0f);
    u.COPData(2, 2.0f);
    u.NrOfSetPointE = 2;
    u.TempE(1, -10.0f);
    u.TempE(2, 5.0f);
    u.TempER(7, 3.0f);
    u.NrOfSetPointPW = 1;
    u.POwerR(6, 9.0f);
    u.ReadMax = 2;
    u.ReadM(1, "QEL HEATPLANT FILE");
    u.ReadM(2, "Nr 3");
    u.ExtraFlags(2, -1);
    u.Price().Value(0, 1.25f);
    u.Fuel().Name = "Fjärrvärme";
    u.Fuel().Co2 = 0.06f;
    // Differs from the 0.3 of the test library, so after a read the value tells whether it came
    // from the record or from the library.
    u.FuelCO2 = 0.06f;
    u.Solarcell_2 = 1;
    u.UseHorisont = 2;
    u.LimetedSourcePower = 1;
    u.LimetedSourcePowerValue_v = 3.0f;
    u.EfficencyMode = 1;
    u.Prior(3, 2, 1);
    u.Connect = 123;
    return u;
}

// A library of one fuel, number 2 with the given CO2 value, and one standard heater. The 5 in the
// heater row is the FuelNr that older records are expected to receive.
PrimEnergyData libraryWithFuel2(float co2) {
    auto r = readLibraryText("t\r\nFUEL-,0,2\r\nFUEL*,2,El,El,1,1,0,1,2.0," + std::to_string(co2) +
                                 "\r\nHEATER-,0,1,DEFAULT=1\r\nHEATER*,1,Pump,2,5,0,0,0,1,0,1E20,1,1,1,0\r\n",
                             PrimEnergyData(), {});
    return PrimEnergyData(*r.library);
}

} // namespace

TEST(PriceRecord, ANewPriceIs22Bytes) {
    PriceAdvanced p;
    p.Value(3, 2.5f);
    plat::BinaryWriter w;
    p.FileIt(w);
    EXPECT_EQ(w.size(), 22u);
    // Three 16-bit numbers, then the cells as floats: 6 + 4 x 4 = 22 bytes. The 0, 1, 1 are Types
    // and the last row and column, so the table is 2 x 2, and the 2.5 set as Value(3) stands in
    // its first cell.
    EXPECT_EQ(hex(w.bytes().substr(0, 10)), "00 00 01 00 01 00 00 00 20 40");
    PriceAdvanced back;
    plat::BinaryReader r(w.bytes());
    back.FileIt(r);
    EXPECT_EQ(back, p);
    // The index given to Value does not pick a cell: 0, 3 and 5 reach the same price.
    EXPECT_EQ(back.Value(5), back.Value(0));

    // Claims a last row of 100, one past the highest index 99. The read must refuse it and leave
    // the price it was called on untouched.
    plat::BinaryWriter bad;
    for (std::int16_t v : {0, 100, 0})
        bad.writeInt16(v);
    plat::BinaryReader br(bad.bytes());
    EXPECT_THROW(back.FileIt(br), plat::ReadError);
    EXPECT_EQ(back, p);
}

// A record with more than the first cells: every cell it names comes back in its place, and is written
// back in the same bytes; cells never written read as 0, and equality sees only values.
TEST(PriceRecord, TheCellsOfALargerTableKeepTheirPlaces) {
    plat::BinaryWriter in;
    for (std::int16_t v : {2, 2, 1}) // Types, rows 0..2, columns 0..1
        in.writeInt16(v);
    // Row by row, two columns each: the fifth value, 5, belongs to row 2, column 0. The -0.0 has a
    // sign bit that must survive the way back into bytes, although it equals 0.
    for (float v : {1.5f, -2.0f, 3.0f, 4.0f, 5.0f, -0.0f})
        in.writeFloat(v);
    PriceAdvanced p;
    plat::BinaryReader r(in.bytes());
    p.FileIt(r);
    EXPECT_EQ(p.Value(0), 1.5f);
    EXPECT_EQ(p.PriceTable(0, 1), -2.0f);
    EXPECT_EQ(p.PriceTable(2, 0), 5.0f);
    // Reading outside the rows the record named, but inside 0..99, gives 0 and is no error.
    EXPECT_EQ(p.PriceTable(98, 99), 0.0f);
    plat::BinaryWriter out;
    p.FileIt(out);
    EXPECT_EQ(hex(out.bytes()), hex(in.bytes()));

    PriceAdvanced far;
    far.setPriceTable(99, 99, 7.0f);
    EXPECT_EQ(far.PriceTable(99, 99), 7.0f);
    EXPECT_EQ(far.PriceTable(99, 98), 0.0f);
    EXPECT_NE(far, PriceAdvanced{});
    // A cell set to 0 counts the same as one never set, so equality cannot depend on which cells
    // have been touched.
    PriceAdvanced zeros;
    zeros.setPriceTable(60, 5, 0.0f);
    EXPECT_EQ(zeros, PriceAdvanced{});
    zeros.setPriceTable(99, 99, 7.0f);
    EXPECT_EQ(zeros, far);
    EXPECT_THROW(far.setPriceTable(100, 0, 1.0f), vb::SubscriptOutOfRange);
    EXPECT_THROW(static_cast<void>(far.PriceTable(0, -1)), vb::SubscriptOutOfRange);
}

// FileIt reads or writes according to the type of its argument, and Save writes the older record.
// Texts take two bytes a code plus an end code, so "bio" costs (3 + 1) x 2 = 8 bytes.
TEST(FuelRecord, RoundTripAndTheOlderRecord) {
    PrimEnergyDataFuel f;
    f.Name = "Träpellets";
    f.Co2 = 0.01f;
    f.CO2name = "bio";
    f.Price(4000.0f);
    plat::BinaryWriter w;
    f.FileIt(w);
    PrimEnergyDataFuel back;
    plat::BinaryReader r(w.bytes());
    back.FileIt(r);
    EXPECT_EQ(back, f);
    plat::BinaryWriter old;
    f.Save(old);
    // The older record lacks Co2 (4 bytes), CO2index (2) and CO2name (3 codes + end).
    EXPECT_EQ(w.size() - old.size(), 4u + 2u + 8u);
}

TEST(UnitRecord, WritesReadsAndWritesTheSameBytes) {
    const PrimärEnergiUnits u = busyUnit();
    const std::string first = unitBytes(u);
    // The name leads the record: "V" 0x56, "ä" code 27, ...
    EXPECT_EQ(hex(first.substr(0, 4)), "56 00 1B 00");
    PrimärEnergiUnits back;
    plat::BinaryReader r(first);
    // No library is passed: a record of version 201206 brings its own FuelCO2.
    back.FileIt(r, 201206.0f, 201206, nullptr);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(back.Name, "Värmepump åäö ÅÄÖ");
    EXPECT_EQ(back.sort, "m³");
    EXPECT_EQ(back.Fuel().Name, "Fjärrvärme");
    EXPECT_EQ(back.Prior(3, 2), 1);
    EXPECT_EQ(back.TempER(7), 3.0f);
    EXPECT_EQ(back.ExtraFlags(2), -1);
    // Comparing the bytes of a second writing covers the fields the record holds, also those not
    // checked one by one above.
    EXPECT_EQ(unitBytes(back), first);
}

TEST(UnitRecord, CountsDecideHowManyValuesFollow) {
    PrimärEnergiUnits u;
    const size_t base = unitBytes(u).size(); // NrOfOptions 0: OptionData(-3..0)
    // The options run from -3 up to the count. With -4 the range is empty and the four floats, 16
    // bytes, drop out.
    u.NrOfOptions = -4;
    EXPECT_EQ(unitBytes(u).size(), base - 4 * 4);
    u.NrOfOptions = 0;
    u.NrOfSetPointP = 2; // two TempP and two more TempPR values
    EXPECT_EQ(unitBytes(u).size(), base + 4 * 4);
    // A count beyond the table ends the writing with the subscript error instead of reading past
    // the array.
    u.NrOfSetPointP = 256;
    plat::BinaryWriter w;
    EXPECT_THROW(u.FileIt(w, 201206.0f, 201206), vb::SubscriptOutOfRange);
}

TEST(UnitRecord, VersionGatesOnWriting) {
    const PrimärEnergiUnits u;
    const size_t current = unitBytes(u).size();
    // Below 201201 without FuelCO2 and the two solar-cell flags; the limited-source fields follow the act.
    EXPECT_EQ(unitBytes(u, 201206.0f, 201200).size(), current - 8);
    EXPECT_EQ(unitBytes(u, 201200.0f, 201200).size(), current - 8 - 12);
    // 200800 writes as much as 201200, because UseHorisont is in the record for both.
    EXPECT_EQ(unitBytes(u, 200800.0f, 200800).size(), current - 8 - 12);
}

TEST(UnitRecord, OlderVersionsTakeTheirMissingFieldsFromTheLibrary) {
    const PrimEnergyData library = libraryWithFuel2(0.3f);
    struct Case {
        std::int32_t version;
        std::int16_t useHorisont;
        float fuelCO2;
        std::int16_t solarcell2;
        std::int16_t limitedSource;
    };
    // At 201201 the solar-cell flag is in the record but the limited-source fields are not, so the
    // first comes back as 1 and the other as a new unit's 0. At 201206 both are stored and the
    // stored FuelCO2 counts.
    const Case cases[] = {
        {200799, 0, 0.3f, 0, 0},
        {200800, 2, 0.3f, 0, 0},
        {201201, 2, 0.3f, 1, 0}, // FuelCO2 was stored but is replaced for such a file
        {201206, 2, 0.06f, 1, 1},
    };
    for (const auto &c : cases) {
        // The record is written with act equal to its version, then read with the current act and
        // the old version, as a newer program meets an older file.
        const std::string bytes = unitBytes(busyUnit(), static_cast<float>(c.version), c.version);
        PrimärEnergiUnits back;
        plat::BinaryReader r(bytes);
        back.FileIt(r, 201206.0f, c.version, &library);
        // UseHorisont is always written, but read only from version 200800 on.
        EXPECT_EQ(r.remaining(), c.version < 200800 ? 2u : 0u) << c.version;
        EXPECT_EQ(back.UseHorisont, c.useHorisont) << c.version;
        EXPECT_FLOAT_EQ(back.FuelCO2, c.fuelCO2) << c.version;
        EXPECT_EQ(back.Solarcell_2, c.solarcell2) << c.version;
        EXPECT_EQ(back.LimetedSourcePower, c.limitedSource) << c.version;
        if (c.version < 201201) {
            EXPECT_EQ(back.FuelNr, 5) << "the standard heater's raw text 3, as the older layout has it";
        }
    }
}

TEST(UnitRecord, ADamagedRecordLeavesTheUnitAsItWas) {
    const std::string good = unitBytes(busyUnit());
    // NrOfCOP sits after the name, 2 + 17 x 4 + 12 x 4 + ... : find it by writing a unit with a marker.
    PrimärEnergiUnits marked;
    marked.NrOfCOP = 0x4321;
    plat::BinaryWriter probe;
    EXPECT_THROW(marked.FileIt(probe, 201206.0f, 201206), vb::SubscriptOutOfRange);
    PrimärEnergiUnits plain;
    plain.NrOfCOP = 50;
    std::string bytes = unitBytes(plain);
    plain.NrOfCOP = 49;
    const std::string shorter = unitBytes(plain);
    size_t at = 0;
    // The two records agree up to the count, so the first differing byte is its low byte, 50
    // against 49. The COP values come after the count and cannot be met first.
    while (bytes[at] == shorter[at])
        ++at;
    ASSERT_EQ(static_cast<unsigned char>(bytes[at]), 50u); // the low byte of the count
    // 60 fits the 16-bit field but not the table, so the reader itself must check the range before
    // it takes the values that follow.
    bytes[at] = 60;

    PrimärEnergiUnits target = busyUnit();
    const std::string before = unitBytes(target);
    plat::BinaryReader r(bytes, "unit.huu");
    try {
        target.FileIt(r, 201206.0f, 201206, nullptr);
        FAIL() << "a count of 60 was accepted";
    } catch (const plat::ReadError &e) {
        EXPECT_NE(std::string(e.what()).find("NrOfCOP = 60"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("unit.huu"), std::string::npos);
    }
    EXPECT_EQ(unitBytes(target), before);

    // Three bytes short at the very end: nearly the whole record has been read when the error
    // comes, yet nothing may have reached the unit.
    plat::BinaryReader cut(good.substr(0, good.size() - 3));
    EXPECT_THROW(target.FileIt(cut, 201206.0f, 201206, nullptr), plat::ReadError);
    EXPECT_EQ(unitBytes(target), before);
}

TEST(UnitRecord, TheOlderWritersVariant) {
    const PrimärEnergiUnits u;
    plat::BinaryWriter variant;
    u.Save(variant);
    // Three marker integers more, the older fuel record (no Co2, CO2index and empty CO2name: 8 bytes less),
    // and no solar-cell flags (4 less).
    EXPECT_EQ(variant.size(), unitBytes(u).size() + 6 - 8 - 4);
}

// ---- Heat-supply record --------------------------------------------------------------------------

namespace {

std::string systemBytes(const Primärenergi &s, std::int32_t version = 201206) {
    plat::BinaryWriter w;
    s.FileIt(w, 201206.0f, version);
    return w.bytes();
}

} // namespace

TEST(SupplyRecord, RoundTripRestoresTheListButNotTheCurves) {
    Primärenergi s;
    // The units have to exist before UnitNr counts them; a count larger than the units made ends
    // in ObjectNotSet on writing.
    s.CheckAndSetDim_Units(3);
    s.UnitNr = 3;
    s.MaxType = 9;
    s.Advanced = 1;
    s.Unit(2)->Name = "Två";
    s.Unit(3)->Name = "Tre";
    const std::string bytes = systemBytes(s);

    Primärenergi back;
    // Set to values other than the defaults, so that the 70 and 60 after the read prove a reset
    // and not just untouched fields.
    back.FrRadCurv(2, 0, 80.0f);
    back.FrWaterFram = 55.0f;
    // The version is passed by reference and can be changed by the read, so it has to be a
    // variable.
    std::int32_t version = 201206;
    plat::BinaryReader r(bytes);
    back.FileIt(r, 201206.0f, version, nullptr);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(back.UnitNr, 3);
    EXPECT_EQ(back.NrOfUnits, 3);
    EXPECT_EQ(back.MaxType, 9);
    EXPECT_EQ(back.Advanced, 1);
    EXPECT_EQ(back.Unit(2)->Name, "Två");
    EXPECT_EQ(systemBytes(back), bytes);
    // The curves belong to a project: an opened one starts from the defaults.
    EXPECT_EQ(back.FrRadCurv(2, 0), 70.0f);
    EXPECT_EQ(back.FrWaterFram, 60.0f);
}

// An efficiency that is no number is named and leaves no 0 for the run to divide the heat by; the
// others are taken as they are.
TEST(SupplyRecord, AnEfficiencyThatIsNoNumberIsNamedAndLeavesNoZero) {
    Primärenergi s;
    s.CheckAndSetDim_Units(2);
    s.UnitNr = 2;
    s.Unit(1)->Efficiency = std::numeric_limits<float>::quiet_NaN();
    s.Unit(2)->Efficiency = 0.85f;
    const std::string bytes = systemBytes(s);
    Primärenergi back;
    std::int32_t version = 201206;
    plat::BinaryReader r(bytes);
    qel::RejectedValues rejected;
    back.FileIt(r, 201206.0f, version, nullptr, &rejected);
    ASSERT_EQ(back.UnitNr, 2);
    // The replacement is 1, which leaves a heat divided by it unchanged. The report names the unit
    // as well as the field, since the plant has several.
    EXPECT_EQ(back.Unit(1)->Efficiency, 1.0f);
    EXPECT_EQ(back.Unit(2)->Efficiency, 0.85f);
    ASSERT_EQ(rejected.size(), 1u);
    EXPECT_EQ(rejected[0].field, "HeatSupply.Unit(1).Efficiency");
}

TEST(SupplyRecord, VersionWords) {
    Primärenergi s;
    s.UnitNr = 0;
    // Written with 201206: both words; a reader of an older file version reads fewer.
    const std::string bytes = systemBytes(s, 201206);
    struct Case {
        std::int32_t version;
        size_t skipFront; // bytes of the record the reader does not read at its front
        size_t consumed;
    };
    // bytes.size() - 4 leaves the closing version word unread. At 201010 the opening word is not
    // expected either, so it is cut off at the front and 8 bytes are missing from the count.
    const Case cases[] = {
        {201201, 0, bytes.size()},
        {201200, 0, bytes.size() - 4},
        {201010, 4, bytes.size() - 8},
    };
    for (const auto &c : cases) {
        Primärenergi back;
        std::int32_t version = c.version;
        plat::BinaryReader r(bytes.substr(c.skipFront));
        back.FileIt(r, 201206.0f, version, nullptr);
        EXPECT_EQ(r.position(), c.consumed) << c.version;
        EXPECT_EQ(back.UnitNr, 0) << "a record without units empties the list";
    }
}

TEST(SupplyRecord, AnOldRecordWhoseFirstFieldTheCallerRead) {
    // Version 9 stands for the MaxType the caller has read: UnitNr follows at once.
    plat::BinaryWriter w;
    w.writeInt16(0); // UnitNr
    w.writeInt16(0); // Advanced
    Primärenergi s;
    // Goes in as 9, which is taken as MaxType, and comes back as 201009, so the caller's variable
    // holds a version afterwards.
    std::int32_t version = 9;
    plat::BinaryReader r(w.bytes());
    s.FileIt(r, 201206.0f, version, nullptr);
    EXPECT_EQ(s.MaxType, 9);
    EXPECT_EQ(version, 201009);
}

TEST(SupplyRecord, ATooOldLeadingWordIsReportedAndReadOn) {
    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    prompt.okBoxesAnswerThemselves();
    state->prompt = &prompt;
    Primärenergi s;
    s.UnitNr = 0;
    // Written one version lower than the reader is told, so the record does not match the 201206
    // it is given. The read reports this and goes on without an exception.
    const std::string bytes = systemBytes(s, 201205);
    std::int32_t version = 201206;
    plat::BinaryReader r(bytes);
    const NumberedTexts texts;
    Primärenergi back(HeatSupplyServices(texts, qel::programServices()));
    back.FileIt(r, 201206.0f, version, nullptr);
    ASSERT_EQ(prompt.asked().size(), 2u);
    EXPECT_EQ(prompt.asked()[0].text, "Error in Duduzuzo Type= 1 (To old descriptionfile for heatplants!)");
    EXPECT_EQ(prompt.asked()[1].text, "Error in Duduzuzo Type= 1");
}

TEST(SupplyRecord, TooManyUnitsIsDamageAndChangesNothing) {
    Primärenergi s;
    s.UnitNr = 1;
    std::string bytes = systemBytes(s);
    // One more than the 25 units a plant holds. The low byte comes first, so changing byte 6 alone
    // turns 1 into 26.
    bytes[6] = 26; // UnitNr after the leading word and MaxType
    Primärenergi target;
    target.UnitNr = 1;
    target.Unit(1)->Name = "Mine";
    std::int32_t version = 201206;
    plat::BinaryReader r(bytes);
    EXPECT_THROW(target.FileIt(r, 201206.0f, version, nullptr), plat::ReadError);
    EXPECT_EQ(target.Unit(1)->Name, "Mine");
    EXPECT_EQ(target.UnitNr, 1);
}

// ---- Unit files ------------------------------------------------------------------------------------

TEST(UnitFiles, SaveAndLoadAUnitAndAUnitSet) {
    qeltest::TempDir dir;
    const PrimärEnergiUnits u = busyUnit();
    ASSERT_TRUE(saveUnitFile(u, dir / "pump.huu"));
    const std::string file = qeltest::readAll(dir / "pump.huu");
    // A unit file opens with its version as a 32-bit number, low byte first.
    EXPECT_EQ(hex(file.substr(0, 4)), "F6 11 03 00"); // 201206
    PrimärEnergiUnits back;
    ASSERT_TRUE(loadUnitFile(back, dir / "pump.huu", nullptr));
    EXPECT_EQ(unitBytes(back), unitBytes(u));

    Primärenergi system;
    system.UnitNr = 1;
    system.Unit(1)->Name = "Åsa";
    ASSERT_TRUE(saveUnitSetFile(system, dir / "set.hsu"));
    Primärenergi loaded;
    auto result = loadUnitSetFile(loaded, dir / "set.hsu", nullptr);
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(loaded.Unit(1)->Name, "Åsa");
}

TEST(UnitFiles, DamagedOrForeignFilesGiveAClearMessageAndChangeNothing) {
    qeltest::TempDir dir;
    PrimärEnergiUnits u = busyUnit();
    ASSERT_TRUE(saveUnitFile(u, dir / "pump.huu"));
    const std::string file = qeltest::readAll(dir / "pump.huu");
    qeltest::writeAll(dir / "cut.huu", file.substr(0, file.size() / 2));
    // The first word becomes 0x00100000, far above 201206. The length 4 has to be given, since the
    // text starts with a zero byte and would otherwise end there.
    qeltest::writeAll(dir / "newer.huu", std::string("\x00\x00\x10\x00", 4) + file.substr(4));

    for (const char *name : {"cut.huu", "newer.huu", "missing.huu"}) {
        PrimärEnergiUnits target;
        target.Name = "Unchanged";
        auto result = loadUnitFile(target, dir / name, nullptr);
        EXPECT_FALSE(result) << name;
        EXPECT_NE(result.error.find(name), std::string::npos) << result.error;
        EXPECT_EQ(target.Name, "Unchanged");
    }

    Primärenergi system;
    system.UnitNr = 1;
    ASSERT_TRUE(saveUnitSetFile(system, dir / "set.hsu"));
    const std::string set = qeltest::readAll(dir / "set.hsu");
    // The end of the file is missing, so the error comes late; the unit already in the target must
    // still be the old one.
    qeltest::writeAll(dir / "cut.hsu", set.substr(0, set.size() - 10));
    Primärenergi target;
    target.UnitNr = 1;
    target.Unit(1)->Name = "Mine";
    EXPECT_FALSE(loadUnitSetFile(target, dir / "cut.hsu", nullptr));
    EXPECT_EQ(target.Unit(1)->Name, "Mine");
}

TEST(UnitFiles, ValuesThatAreNoNumbersAreNamedAndNotTaken) {
    qeltest::TempDir dir;
    // Exact in a float and unlike the values of busyUnit, so its four bytes can be found in the
    // file and exchanged for a hostile value.
    constexpr float kMarker = 4321.125f;
    struct Case {
        const char *field;
        std::function<void(PrimärEnergiUnits &, float)> set;
        std::function<float(const PrimärEnergiUnits &)> get;
    };
    const Case cases[] = {
        {"MaxPower", [](auto &u, float v) { u.MaxPower = v; }, [](const auto &u) { return u.MaxPower; }},
        {"COPBrineLowHeatCircLow", [](auto &u, float v) { u.COPBrineLowHeatCircLow = v; },
         [](const auto &u) { return u.COPBrineLowHeatCircLow; }},
        {"HeatCircTemp(2)", [](auto &u, float v) { u.HeatCircTemp(2, v); },
         [](const auto &u) { return u.HeatCircTemp(2); }},
        {"TempE(2)", [](auto &u, float v) { u.TempE(2, v); }, [](const auto &u) { return u.TempE(2); }},
        {"LimetedSourcePowerValue_v", [](auto &u, float v) { u.LimetedSourcePowerValue_v = v; },
         [](const auto &u) { return u.LimetedSourcePowerValue_v; }},
        {"Fuel.Co2", [](auto &u, float v) { u.Fuel().Co2 = v; }, [](const auto &u) { return u.Fuel().Co2; }},
        {"Price.PriceTable(0, 0)", [](auto &u, float v) { u.Price().Value(0, v); },
         [](const auto &u) { return u.Price().Value(0); }},
    };
    for (const Case &c : cases)
        for (float hostile : qeltest::kHostileValues<float>) {
            SCOPED_TRACE(std::string(c.field) + " = " + qel::readValueText(hostile));
            PrimärEnergiUnits u = busyUnit();
            c.set(u, kMarker);
            ASSERT_TRUE(saveUnitFile(u, dir / "pump.huu"));
            qeltest::writeAll(dir / "pump.huu",
                              qeltest::withValueFor(qeltest::readAll(dir / "pump.huu"), kMarker, hostile));
            PrimärEnergiUnits target;
            // A refused value leaves what the unit held before, so the field must still be 2.5
            // after the load, while the name comes from the file.
            c.set(target, 2.5f); // what the unit held
            const auto result = loadUnitFile(target, dir / "pump.huu", nullptr);
            ASSERT_TRUE(result) << result.error;
            EXPECT_EQ(c.get(target), 2.5f);
            EXPECT_EQ(target.Name, u.Name); // the rest is read
            EXPECT_EQ(qel::rejectedLines(result.rejected),
                      "\n" + std::string(c.field) + " = " + qel::readValueText(hostile));

            // In a unit set and a project the field is named by its unit.
            Primärenergi system;
            system.UnitNr = 1;
            system.Unit(1, std::make_unique<PrimärEnergiUnits>(u));
            ASSERT_TRUE(saveUnitSetFile(system, dir / "set.hsu"));
            qeltest::writeAll(dir / "set.hsu",
                              qeltest::withValueFor(qeltest::readAll(dir / "set.hsu"), kMarker, hostile));
            Primärenergi loaded;
            const auto set = loadUnitSetFile(loaded, dir / "set.hsu", nullptr);
            ASSERT_TRUE(set) << set.error;
            EXPECT_EQ(qel::rejectedLines(set.rejected),
                      "\nHeatSupply.Unit(1)." + std::string(c.field) + " = " + qel::readValueText(hostile));
            // Units of a set are made new while loading, so a refused value falls back to that of
            // a new unit and not to an earlier one.
            EXPECT_EQ(c.get(*loaded.Unit(1)), c.get(PrimärEnergiUnits()));
        }
}

TEST(UnitFiles, TheHeatPlantTextFile) {
    qeltest::TempDir dir;
    PrimärEnergiUnits u;
    ASSERT_TRUE(u.SaveLong((dir / "plant.txt").string()));
    EXPECT_EQ(qeltest::readAll(dir / "plant.txt"), "QEL HEATPLANT FILE\r\n");
    // 0xE4 is ä in the single-byte Western code page, and the name is expected back with the ä.
    // The r after it is no hex digit, so the escape ends in time.
    qeltest::writeAll(dir / "named.txt", "QEL HEATPLANT FILE\r\nId 12\r\nName V\xE4rmeverk\r\n");
    EXPECT_EQ(u.LoadName((dir / "named.txt").string(), ","), "Värmeverk");
    EXPECT_EQ(u.ID, 12);
    EXPECT_EQ(u.ReadMax, 4);
    EXPECT_EQ(u.DPSt, ","); // the sign it was given, and the other one
    EXPECT_EQ(u.NDPSt, ".");
    qeltest::writeAll(dir / "other.txt", "something else\r\nName X\r\n");
    // Without the heading the Name line is not used: the result is empty and the unit keeps the
    // name of the earlier load. A missing file gives the same empty text.
    EXPECT_EQ(u.LoadName((dir / "other.txt").string(), "."), "");
    EXPECT_EQ(u.Name, "Värmeverk");
    EXPECT_EQ(u.LoadName((dir / "missing.txt").string(), "."), "");
}

TEST(SupplyRecord, TheKeyImageFollowsWhatItIsWrittenAfterAndSeesEachUnit) {
    // Two units, one busy: the image written after other bytes is those bytes and then the image
    // alone; its frame is the version, the three counts and the version again, around each unit's own.
    Primärenergi s;
    s.CheckAndSetDim_Units(2);
    s.UnitNr = 2;
    s.MaxType = 9;
    s.Advanced = 1;
    *s.Unit(1) = busyUnit();
    s.Unit(2)->Name = "Två";
    plat::BinaryWriter alone;
    s.KeyImage(alone, 201206.0f, 201206);
    plat::BinaryWriter unit1, unit2;
    s.Unit(1)->KeyImage(unit1, 201206.0f, 201206);
    s.Unit(2)->KeyImage(unit2, 201206.0f, 201206);
    const std::string version = "F6 11 03 00"; // 201206 = 0x000311F6
    // Low byte first: 09 00 is MaxType 9, 02 00 the count of 2 units, 01 00 Advanced 1.
    EXPECT_EQ(hex(alone.bytes()), version + " 09 00 02 00 01 00 " + hex(unit1.bytes()) + " " +
                                      hex(unit2.bytes()) + " " + version);

    plat::BinaryWriter after;
    after.writeBytes("abc");
    s.KeyImage(after, 201206.0f, 201206);
    EXPECT_EQ(after.bytes(), "abc" + alone.bytes());

    // One changed value of the second unit, a number and then a text: another image.
    for (const auto &change : std::initializer_list<std::function<void(PrimärEnergiUnits &)>>{
             [](PrimärEnergiUnits &u) { u.MaxPower += 1.0f; },
             [](PrimärEnergiUnits &u) { u.Name = "Tre"; }}) {
        // A second plant with copies of the same units, so the one change is the sole difference
        // between the images.
        Primärenergi t;
        t.CheckAndSetDim_Units(2);
        t.UnitNr = 2;
        t.MaxType = 9;
        t.Advanced = 1;
        *t.Unit(1) = *s.Unit(1);
        *t.Unit(2) = *s.Unit(2);
        change(*t.Unit(2));
        plat::BinaryWriter other;
        t.KeyImage(other, 201206.0f, 201206);
        EXPECT_NE(other.bytes(), alone.bytes());
    }
}

TEST(SupplyRecord, ARecordWithAMissingUnitLeavesNothingInTheFile) {
    Primärenergi s;
    s.CheckAndSetDim_Units(1);
    s.UnitNr = 2; // the second unit was never made
    plat::BinaryWriter file;
    file.writeBytes("head");
    // The first unit can be written before the missing second one is met. The record therefore has
    // to be kept apart from the file until it is complete, or "head" would be followed by part of
    // it.
    EXPECT_THROW(s.FileIt(file, 201206.0f, 201206), ObjectNotSet);
    EXPECT_EQ(file.bytes(), "head");
}
