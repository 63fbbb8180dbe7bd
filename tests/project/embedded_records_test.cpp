// The records other areas keep inside the project file: sizes the layouts fix, round trips, and damage.
#include "analysis/total_analys_class.h"
#include "common/coded_string.h"
#include "construction/qel_arch_file.h"
#include "construction/um_class.h"
#include "hotwater/hot_water_class.h"
#include "platform/read_error.h"
#include "platform/vb.h"
#include "project/external_building_part.h"
#include "startup/program_state.h"

#include "shading/shading_factor.h"
#include <cstring>

#include "support/hostile_bytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace qel;

// Reading an old record runs the hot-water calculation, whose notes come from the language texts.
class HotWaterRecord : public ::testing::Test {
protected:
    // Held as a member so that the state is up before the test body starts and lasts until it
    // ends; gtest builds a new fixture for each test.
    qel::ScopedProgramState state;
};

TEST_F(HotWaterRecord, IsFourHundredTwentyFourBytesFromMarkTwoAndReadsBack) {
    HotWater_Class h;
    h.SetStartupDefaults();
    h.VVC_Exist = 1;
    h.VarmWaterRecy(2, 1) = 3.5f;
    h.Qm(12, 4) = 7;
    h.WinterCorr = -1.25f;
    plat::BinaryWriter w;
    h.store(w);
    ASSERT_EQ(w.size(), 424u);
    // The record opens with its mark, 2, as a 16-bit integer with the low byte first.
    EXPECT_EQ(w.bytes().substr(0, 2), std::string("\x02\x00", 2));
    HotWater_Class back;
    plat::BinaryReader r(w.bytes());
    back.load(r, 201206, {});
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(back, h);
}

TEST_F(HotWaterRecord, OldFilesAreConvertedFromTheSimpleModel) {
    HotWater_Class h;
    // The reader is empty, so for this version load has to work without taking a byte from the
    // record: the results come from the six values of the simple model in the third argument. The
    // night share, for one, is 17.5 as a percentage of 30, 58.33.
    plat::BinaryReader none(std::string{});
    h.load(none, 200910, {30, 17.5f, 10, 1500, 10, 55});
    EXPECT_FLOAT_EQ(h.PartNightTime, 58.333336f);
    EXPECT_FLOAT_EQ(h.DimEffekt, 15);
    EXPECT_NEAR(h.MaxFlow, 4.78, 0.005);
    EXPECT_EQ(h.Menu, 1);
    EXPECT_EQ(h.Ackumlatorberäkning, 4);
}

TEST_F(HotWaterRecord, ShortLayoutOf201201TurnsTheDayShareIntoTheNightShare) {
    plat::BinaryWriter w;
    w.writeInt16(1);  // ColdWatertempAuto
    w.writeFloat(55); // HotWatertemp
    w.writeInt16(0);  // PartNightTimeAuto
    w.writeFloat(40); // day share
    w.writeInt16(0);
    w.writeFloat(77); // PartSummerTime, replaced
    // The short layout is 98 bytes. The six values above take 2 + 4 + 2 + 4 + 2 + 4 = 18 of them,
    // and the other 80 are zero. The atEnd check below then shows that load reads exactly this
    // length.
    for (int i = 0; i < 98 - 18; ++i)
        w.writeByte(0);
    HotWater_Class h;
    plat::BinaryReader r(w.bytes());
    h.load(r, 201201, {});
    EXPECT_TRUE(r.atEnd());
    // 100 - 40: the file holds the day's percentage, the object the night's. The 77 written for
    // the summer share gives way to 50.
    EXPECT_FLOAT_EQ(h.PartNightTime, 60);
    EXPECT_FLOAT_EQ(h.PartSummerTime, 50);
    EXPECT_FLOAT_EQ(h.SommerTemp, 14);
}

TEST_F(HotWaterRecord, CutShortLeavesTheObjectAsItWas) {
    HotWater_Class h;
    h.SetStartupDefaults();
    plat::BinaryWriter w;
    h.store(w);
    HotWater_Class target;
    const HotWater_Class before = target;
    // 300 of the 424 bytes, so the record ends in the middle of its fields. For target to stay
    // equal to before, load may not leave the values it has read by then in the object when it
    // throws.
    plat::BinaryReader r(w.bytes().substr(0, 300));
    EXPECT_THROW(target.load(r, 201206, {}), plat::ReadError);
    EXPECT_EQ(target, before);
}

TEST(EnvelopeSummary, EmptyBlockAtTodaysVersionIsSeventyFourBytes) {
    UmClass u;
    plat::BinaryWriter w;
    // The size is part of the file format: the block stands inside the project file, so a changed
    // length would move what follows it.
    u.save(w, 201206);
    EXPECT_EQ(w.size(), 74u);
}

TEST(EnvelopeSummary, BridgeListsReadBackWithTheirMeasureModes) {
    ScopedProgramState state; // a new point entry takes its name from the language table
    UmClass u;
    u.setArea_Bridge_Nr(1);
    u.setArea_Bridge_Name(1, "Balkong");
    u.setArea_Bridge_Uvalue(1, 0.3f);
    u.setArea_Bridge_Area(1, 2);
    u.setArea_Bridge_Meas(1, 1);
    u.setLength_Bridge_Nr(1);
    u.setLength_Bridge_Length(1, 40);
    // Setting the count is what creates entry 1, so it has to come before the setter that fills
    // it. Entries are numbered from 1.
    u.setPoint_Bridge_Nr(1);
    u.setPoint_Bridge_NumberPerDirection(3, 1, 10);
    u.LegacyUm = 0.4f;
    plat::BinaryWriter w;
    u.save(w, 201206);
    UmClass back;
    plat::BinaryReader r(w.bytes());
    back.load(r, 201206);
    EXPECT_TRUE(r.atEnd());
    ASSERT_EQ(back.Area_Bridge_Nr(), 1);
    EXPECT_EQ(back.Area_Bridge_Name(1), "Balkong");
    EXPECT_EQ(back.Area_Bridge_Meas(1), 1);
    EXPECT_EQ(back.Length_Bridge_Length(1), 40);
    EXPECT_EQ(back.Point_Bridge_NumberPerDirection(3, 1), 10);
    EXPECT_EQ(back.LegacyUm, 0.4f);
}

TEST(EnvelopeSummary, WrongStampIsDamageAndChangesNothing) {
    UmClass u;
    u.setLength_Bridge_Nr(1);
    plat::BinaryWriter w;
    u.save(w, 201206);
    std::string bytes = w.bytes();
    bytes[4] = 0x11; // the second head stamp
    // The saved block has one length bridge and target has none, so a list taken over in spite of
    // the wrong stamp would show in the comparison.
    UmClass target;
    const UmClass before = target;
    plat::BinaryReader r(bytes);
    EXPECT_THROW(target.load(r, 201206), plat::ReadError);
    EXPECT_EQ(target, before);
}

TEST(ControlledArea, RecordIs2108BytesAndCarriesEverything) {
    ExternalBuildingPart e;
    e.Area[3] = 12.5f;
    // These tables are indexed from below zero, so -100 here and -2 for Internalload are ordinary
    // places. The values sit at scattered indices to catch a table that is written and read with
    // different bounds.
    e.Heat[-100] = 1000;
    e.Cool[100] = 50;
    e.EffectiveShade[2][2] = 0.4f;
    e.Internalload[-2] = 3;
    plat::BinaryWriter w;
    e.Save(w);
    ASSERT_EQ(w.size(), 2108u);
    ExternalBuildingPart back;
    plat::BinaryReader r(w.bytes());
    back.load(r);
    EXPECT_EQ(back, e);
    // Checked on a new object, because the round trip above would pass with any default: a new
    // part starts with a U-value of 0.05, not 0.
    EXPECT_EQ(ExternalBuildingPart().Uval[5], 0.05f);
}

TEST(Horizon, RecordRoundTripAndRefusesTooManyParts) {
    ShadingFactor s;
    s.Reset();
    s.Part.push_back({1, "Hus", -30, 10, 20, 25, 0, 0, 1, 1, 1, 1, 0, 0});
    // The count is a field of its own that push_back does not change, so it must be kept in step
    // by hand. The part from Reset is not counted: with "Hus" added the number is 1.
    s.NrOfPoint = 1;
    s.ShadingFactors(1, 2, 1) = 0.7f;
    s.SFT(2, 5, -100) = 0.3f;
    s.SkyViewTable(360, 90) = 0.25f;
    plat::BinaryWriter w;
    s.Save(w);
    // Read into a horizon that has its whole-circle part already, as the program's horizons do: the
    // reflection values are not filed and stay as they were.
    ShadingFactor back;
    back.Reset();
    plat::BinaryReader r(w.bytes());
    back.load(r);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(back, s);

    std::string bytes = w.bytes();
    // The record starts with the text "Horizont" in two bytes a character plus one more pair, 2 ×
    // (8 + 1) = 18 bytes. Four more bytes follow, which puts the count at offset 22, filed as a
    // 4-byte float.
    const size_t nameBytes = 2 * (std::string("Horizont").size() + 1);
    const float tooMany = 300;
    std::memcpy(&bytes[nameBytes + 4], &tooMany, 4); // NrOfPoint
    ShadingFactor target;
    plat::BinaryReader bad(bytes);
    EXPECT_THROW(target.load(bad), plat::ReadError);
    // Equal to an untouched object, so the count has to be refused before anything read is put in
    // place.
    EXPECT_EQ(target, ShadingFactor());
}

TEST(MeasuresAnalysis, RecordRoundTripKeepsMeasuresAndClearsCaseResults) {
    TotalAnalysClass a;
    a.Namn = "Åtgärdsanalys";
    a.AntalÅtgärder = 1;
    a.Åtgärd.push_back(std::make_unique<TotalAnalysÅtgärdClass>());
    a.Åtgärd[1]->Namn = "Tilläggsisolering";
    a.Åtgärd[1]->Data = {"12,5", "3"};
    a.Åtgärd[1]->HelpAntal = 2;
    a.Åtgärd[1]->Help = {"a", "b", "c"};
    a.Cases.resize(3);
    a.Cases[1].values[0] = 9;
    a.AutoOrderCount = 1;
    a.AutoOrder = {1, 0};
    a.AutoOrderInverse = {0, 1};
    plat::BinaryWriter w;
    // The first argument picks the direction: 0 saves through the writer, 1 loads through the
    // reader, and the pointer for the other direction may be null.
    a.FileHandler(0, &w, nullptr, 201206);
    TotalAnalysClass back;
    plat::BinaryReader r(w.bytes());
    back.FileHandler(1, nullptr, &r, 201206);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(back.Namn, "Åtgärdsanalys");
    // Loading makes slots 0 to AntalÅtgärder + 1, so one measure gives three slots, with the
    // measure itself in slot 1.
    ASSERT_EQ(back.Åtgärd.size(), 3u);
    EXPECT_EQ(back.Åtgärd[1]->Namn, "Tilläggsisolering");
    EXPECT_EQ(back.Åtgärd[1]->Data, (std::vector<std::string>{"12,5", "3"}));
    EXPECT_EQ(back.Åtgärd[1]->Help[2], "c");
    // Case results are not carried over: the 9 set before saving comes back as 0, and the
    // description as the text "0".
    EXPECT_EQ(back.Cases[1].values[0], 0);
    EXPECT_EQ(back.Cases[1].Beskrivning, "0");
    EXPECT_EQ(back.AutoOrder, (std::vector<std::int16_t>{1, 0}));
}

TEST(MeasuresAnalysis, ValuesThatAreNoNumbersAreNamedAndNotTaken) {
    // Exact in binary (4321 + 1/8) and unlike the other values set here, so its bytes can be found
    // in the saved record and replaced by the hostile ones.
    constexpr float kMarker = 4321.125f;
    const struct {
        const char *field;
        std::function<float &(TotalAnalysClass &)> value;
        float kept = 0; // a new analysis's or measure's value
    } cases[] = {
        {"CurrentTotalAnalys.PrisEl", [](TotalAnalysClass &a) -> float & { return a.PrisEl; }},
        {"CurrentTotalAnalys.StepWidthSA", [](TotalAnalysClass &a) -> float & { return a.StepWidthSA; }},
        {"CurrentTotalAnalys.BrukstidsTid(4)",
         [](TotalAnalysClass &a) -> float & { return a.BrukstidsTid[4]; }},
        {"CurrentTotalAnalys.SolarAreaPerCase(2)",
         [](TotalAnalysClass &a) -> float & { return a.SolarAreaPerCase[2]; }},
        {"CurrentTotalAnalys.Grupp(2, 5).GruppKostnad",
         [](TotalAnalysClass &a) -> float & { return a.Grupp[1][5].GruppKostnad; }},
        {"CurrentTotalAnalys.Åtgärd(1).kostnad",
         [](TotalAnalysClass &a) -> float & { return a.Åtgärd[1]->kostnad; }, 10},
        {"CurrentTotalAnalys.Åtgärd(1).Zones(3)",
         [](TotalAnalysClass &a) -> float & { return a.Åtgärd[1]->Zones[3]; }},
        {"CurrentTotalAnalys.Åtgärd(2).Detalj(5)",
         [](TotalAnalysClass &a) -> float & { return a.Åtgärd[2]->Detalj[5]; }},
    };
    for (const auto &c : cases)
        for (float hostile : qeltest::kHostileValues<float>) {
            SCOPED_TRACE(std::string(c.field) + " = " + readValueText(hostile));
            TotalAnalysClass a;
            a.Namn = "Analys";
            a.AntalÅtgärder = 1;
            // Slot 2 must exist although one measure is counted, since the case for Åtgärd(2) sets
            // a value there and expects it to be filed and checked too.
            for (int i = 0; i <= 2; ++i)
                a.Åtgärd.push_back(std::make_unique<TotalAnalysÅtgärdClass>());
            a.SolarAreaPerCase.assign(9, 0.0f);
            c.value(a) = kMarker;
            plat::BinaryWriter w;
            a.FileHandler(0, &w, nullptr, 201206);
            TotalAnalysClass back;
            RejectedValues rejected;
            plat::BinaryReader r(qeltest::withValueFor(w.bytes(), kMarker, hostile));
            // Given a list for rejected values, load does not throw on a bad number: it notes
            // field and value, leaves the default in place (10 for kostnad) and reads on.
            back.FileHandler(1, nullptr, &r, 201206, &rejected);
            ASSERT_EQ(rejected.size(), 1u);
            EXPECT_EQ(rejected[0].field, c.field);
            // Compared as text, because a NaN is not equal even to itself.
            EXPECT_EQ(readValueText(rejected[0].value), readValueText(hostile));
            EXPECT_EQ(c.value(back), c.kept);
            EXPECT_EQ(back.Namn, "Analys"); // the rest is read
        }
}

TEST(MeasuresAnalysis, CountBeyondTheMeasureTableIsDamage) {
    TotalAnalysClass a;
    a.AntalÅtgärderValda = 0x7777; // marks the place: the measure count stands just before it
    plat::BinaryWriter w;
    a.FileHandler(0, &w, nullptr, 201206);
    std::string bytes = w.bytes();
    // Both bytes of the mark are alike, so the search does not depend on byte order. The count in
    // the two bytes before it has its low byte first: FF 00 is 255.
    const size_t at = bytes.find("\x77\x77");
    ASSERT_NE(at, std::string::npos);
    bytes[at - 2] = static_cast<char>(0xFF); // 255 measures: slots 0..256 would be needed
    bytes[at - 1] = 0x00;
    TotalAnalysClass target;
    target.Namn = "kept";
    plat::BinaryReader r(bytes);
    EXPECT_THROW(target.FileHandler(1, nullptr, &r, 201206), plat::ReadError);
    EXPECT_EQ(target.Namn, "kept");
}

TEST(Drawing, BlockRoundTripWithListsSumsAndPassword) {
    QELArchFile a;
    a.MallName = "Mall";
    a.Password = "hemligt";
    a.Description[11] = "sista";
    // The lists are used from index 1, so each is sized one larger than its count: 2 cubes need 3
    // slots. The same holds for CombiData, where the leading 0 fills the unused slot.
    a.CubeNr = 2;
    a.Cube.resize(3);
    a.Cube[1].MyNr = 1;
    a.Cube[2].MyNr = 2;
    a.Cube[2].Name = "Flygel";
    a.Cube[2].FasadDataRef[5] = 9;
    a.ConstructNr = 1;
    a.Construct[0] = {};
    a.Construct.resize(2);
    a.Construct[1].MyNr = 1;
    a.Construct[1].Uval = 0.18f;
    a.FasadeDataNr = 1;
    a.FasadeDataList.resize(2);
    a.FasadeDataList[1].MyNr = 1;
    a.FasadeDataList[1].Parts = {{1, 1, 0.5f}, {2, 3, 12}};
    a.LeakageNr = 1;
    a.Leakage.resize(2);
    a.Leakage[1].MyNr = 1;
    a.Rev.Fasade[4].WindowShadeProp[5] = 0.9f;
    a.Rev.RoofUVal = 0.1f;
    a.SubDate = 36526.5; // 1 January 2000, noon
    a.CombiDataNr = 2;
    a.CombiData = {0, 7, 8};
    plat::BinaryWriter w;
    a.Save(w);
    // Looks at the object that was saved, not the one read back: Save takes part in setting the
    // lock and so cannot be treated as leaving its object alone.
    EXPECT_EQ(a.LockMall, 1);
    QELArchFile back;
    plat::BinaryReader r(w.bytes());
    EXPECT_EQ(back.Load(r), 0);
    EXPECT_TRUE(r.atEnd());
    EXPECT_TRUE(back.Notices.empty());
    EXPECT_EQ(back.MallName, "Mall");
    // The password comes back padded in front to 24 characters, so the 7 letters of "hemligt"
    // start at 24 - 7 = 17. Code that compares passwords has to allow for the padding.
    EXPECT_EQ(back.Password.size(), 24u);
    EXPECT_EQ(back.Password.substr(17), "hemligt");
    EXPECT_EQ(back.Description[11], "sista");
    EXPECT_EQ(back.CubeNr, 2);
    EXPECT_EQ(back.Cube[2].Name, "Flygel");
    EXPECT_EQ(back.Cube[2].FasadDataRef[5], 9);
    EXPECT_EQ(back.Construct[1].Uval, 0.18f);
    EXPECT_EQ(back.FasadeDataList[1].Parts, a.FasadeDataList[1].Parts);
    EXPECT_EQ(back.LeakageNr, 1);
    EXPECT_EQ(back.Rev, a.Rev);
    EXPECT_DOUBLE_EQ(back.SubDate, 36526.5);
    EXPECT_EQ(back.CombiData[2], 8);
}

TEST(Drawing, ForeignIdentifierReadsNothingMore) {
    plat::BinaryWriter w;
    QELArchFile other;
    other.MyID = "B7";
    other.Save(w);
    QELArchFile d;
    d.CubeNr = 4;
    d.MallName = "open";
    QELArchFile before = d;
    plat::BinaryReader r(w.bytes());
    // A foreign identifier is an answer, not damage: Load returns 1 and adds a notice ending in
    // the identifier found, where a damaged block throws ReadError.
    EXPECT_EQ(d.Load(r), 1);
    ASSERT_EQ(d.Notices.size(), 1u);
    EXPECT_EQ(d.Notices[0], "Detta är ej en giltig QELArch fil. B7");
    // The open drawing stays as it was; only the notice is new.
    before.Notices = d.Notices;
    EXPECT_EQ(d, before);
}

TEST(Drawing, ListCountBeyondItsListIsDamage) {
    QELArchFile a;
    plat::BinaryWriter w;
    a.Save(w);
    std::string bytes = w.bytes();
    // The count after the coded tag "CubeList".
    plat::BinaryWriter tag;
    // The tag is coded by the same function as in the file, since a search for the plain text
    // would not match the coded bytes.
    WriteCodedString(tag, "CubeList");
    const size_t at = bytes.find(tag.bytes());
    ASSERT_NE(at, std::string::npos);
    // 1000 is 0x03E8, stored low byte first directly after the tag.
    bytes[at + tag.size()] = static_cast<char>(0xE8); // 1000
    bytes[at + tag.size() + 1] = 0x03;
    QELArchFile d;
    d.MallName = "kept";
    plat::BinaryReader r(bytes);
    EXPECT_THROW(d.Load(r), plat::ReadError);
    EXPECT_EQ(d.MallName, "kept");
}

TEST(Drawing, PasswordScrambleStaysInOneByteCodes) {
    std::string p = "Åsa";
    const std::string s = Chiff("Save", p);
    // Chiff pads the caller's string in place. "Åsa" is 3 characters in 4 bytes, and 21 one-byte
    // characters of padding make 24 characters in 25 bytes.
    EXPECT_EQ(p.size(), 25u); // padded to 24 characters; Å takes two bytes in UTF-8
    EXPECT_FALSE(s.empty());
    std::string none = "x";
    // The mode word is matched by case: "save" is not "Save" and gives an empty result instead of
    // an exception.
    EXPECT_EQ(Chiff("save", none), "");
    // One character over the 24 that the padding fills up to; a longer password is refused, not
    // cut.
    std::string tooLong(25, 'a');
    EXPECT_THROW(Chiff("Save", tooLong), vb::InvalidProcedureCall);
}

} // namespace
