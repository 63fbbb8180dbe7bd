// The hot-water record of the project file in both layouts, the conversion of the oldest files from the
// simple model, and the copy the detailed dialog works on.
#include "hotwater/hot_water_class.h"
#include "platform/read_error.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using qel::HotWater_Class;
using qel::OldHotWaterInputs;

// Copying the bytes avoids a misaligned read, since the record is packed and many floats start at
// offsets not divisible by four. Nothing checks the offset here, so the caller must know that the
// record is long enough.
std::int16_t int16At(const std::string &bytes, size_t offset) {
    std::int16_t v;
    std::memcpy(&v, bytes.data() + offset, 2);
    return v;
}
float floatAt(const std::string &bytes, size_t offset) {
    float v;
    std::memcpy(&v, bytes.data() + offset, 4);
    return v;
}

// Every stored member different from its reset value and from the others.
HotWater_Class everyMemberSet() {
    HotWater_Class h;
    h.VVC_Exist = 1;
    h.VVC_Power = 2;
    h.VVC_PowerToWater = 3;
    h.SommerTemp = 14.5f;
    h.WinterTemp = -1.5f;
    h.SommerTempAndel = 0.25f;
    h.WinterTempAndel = 0.3f;
    h.BetweenTempAndel = 0.45f;
    h.SommerPart = 0.475f;
    h.WinterPart = 0.525f;
    // These are rounded on purpose of the comparison: 1 / 0.525 is 1.905, not 1.9, so a load that
    // recomputed the inverse instead of reading it would store different bytes.
    h.SommerPartInv = 2.1f;
    h.WinterPartInv = 1.9f;
    h.MenuTab = 3;
    h.DurationOfMaxflow = 12;
    h.DetaledInputs = 1;
    h.Menu = 1;
    h.Consume = 123;
    h.ConsumeSort = 2;
    h.ColdWaterTempSummer = 9;
    h.ColdWaterTempWinter = 6;
    h.ColdWatertempAuto = 1;
    h.HotWatertemp = 58;
    h.PartSummerTime = 47;
    h.PartSummerTimeAuto = 0;
    h.PartWeekendTime = 31;
    h.PartWeekendTimeAuto = 0;
    h.PartNightTime = 61;
    h.PartNightTimeAuto = 0;
    h.VolumeAuto = 1;
    h.Volume = 750;
    h.PartDaytime = 39;
    h.PartDaytimeAuto = 1;
    h.UA = 4.5f;
    h.UA_Int = 1;
    h.MaxFlow = 21.5f;
    h.MaxFlowAuto = 1;
    h.MaxFlowDuration = 15;
    h.HeatBalance = 20;
    h.HeatBalance_i = 1.5f;
    h.HeatBalance_o = 2.5f;
    h.HeatBalance_re = 7;
    h.HeatBalance_inc = 1;
    // The value spells out both indices, (2, 1) being 21 and (1, 2) being 12, so swapped
    // dimensions show up.
    for (int d = 0; d <= 2; ++d)
        for (int y = 0; y <= 2; ++y)
            h.VarmWaterRecy(d, y) = static_cast<float>(10 * d + y);
    h.DimEffekt = 42;
    h.DimEffektAuto = 1;
    h.Ackumlatorberäkning = 3;
    h.ToIndoor = 0.5f;
    for (int e = 1; e <= 4; ++e)
        h.q(e) = static_cast<float>(100 + e);
    for (int m = 0; m <= 12; ++m)
        for (int e = 1; e <= 4; ++e)
            h.Qm(m, e) = static_cast<float>(m * 10 + e);
    h.Distrub_Sort = 1;
    h.SommerCorr = -0.25f;
    h.WinterCorr = 0.75f;
    return h;
}

// Reading an old file runs the calculation, whose notes come from the program's language texts.
class HotWaterRecord : public ::testing::Test {
protected:
    qel::ScopedProgramState state;
};

// A temperature of -999 and an inverse part of 1000 mark values not yet worked out, while the
// plain inputs start at zero.
TEST_F(HotWaterRecord, NewObjectHoldsTheResetValues) {
    HotWater_Class h;
    EXPECT_EQ(h.SommerTemp, -999);
    EXPECT_EQ(h.WinterTemp, -999);
    EXPECT_EQ(h.SommerPartInv, 1000);
    EXPECT_EQ(h.WinterPartInv, 1000);
    EXPECT_EQ(h.Consume, 0);
    EXPECT_EQ(h.Menu, 0);
    EXPECT_EQ(h.Qm(12, 4), 0);
    // The arrays keep their own bounds, months 0 to 12 and energy kinds from 1, and an index
    // outside them throws instead of touching a neighbouring member.
    EXPECT_THROW(h.Qm(13, 1), vb::SubscriptOutOfRange);
    EXPECT_THROW(h.q(0), vb::SubscriptOutOfRange);
    EXPECT_THROW(h.VarmWaterRecy(3, 0), vb::SubscriptOutOfRange);
    EXPECT_THROW(h.HeatToHouse(1, 1, 101), vb::SubscriptOutOfRange);
}

// The file layout is packed, with two bytes for an integer and four for a float and no padding
// between. Adding, removing or widening a field moves all that follow it and makes existing
// project files unreadable.
TEST_F(HotWaterRecord, NewestLayoutPutsEachFieldAtItsOffset) {
    const HotWater_Class h = everyMemberSet();
    plat::BinaryWriter w;
    h.store(w);
    const std::string &b = w.bytes();
    // This must stop the test on failure, because the reads below reach up to the last byte, 420 +
    // 4 = 424.
    ASSERT_EQ(b.size(), 424u);
    EXPECT_EQ(int16At(b, 0), 2);
    EXPECT_EQ(int16At(b, 2), 1);                           // VVC_Exist
    EXPECT_EQ(floatAt(b, 12), 14.5f);                      // SommerTemp
    EXPECT_EQ(floatAt(b, 44), 1.9f);                       // WinterPartInv
    EXPECT_EQ(int16At(b, 48), 3);                          // MenuTab
    EXPECT_EQ(int16At(b, 54), 1);                          // Menu
    EXPECT_EQ(floatAt(b, 56), 123.0f);                     // Consume
    EXPECT_EQ(int16At(b, 60), 2);                          // ConsumeSort
    EXPECT_EQ(floatAt(b, 72), 58.0f);                      // HotWatertemp
    // This flag takes four bytes as a float, unlike DimEffektAuto, which has two between offsets
    // 182 and 184. Storing it as an integer would shift Volume and the rest of the record by two
    // bytes.
    EXPECT_EQ(floatAt(b, 94), 1.0f);                       // VolumeAuto
    EXPECT_EQ(floatAt(b, 98), 750.0f);                     // Volume
    EXPECT_EQ(int16At(b, 140), 1);                         // HeatBalance_inc
    // The place of an element is 142 + 4 × (first + 3 × second), so (1, 0) lies at 146 and (0, 1)
    // at 154.
    EXPECT_EQ(floatAt(b, 142 + 4), 10.0f);                 // VarmWaterRecy(1, 0): first index fastest
    EXPECT_EQ(floatAt(b, 142 + 12), 1.0f);                 // VarmWaterRecy(0, 1)
    EXPECT_EQ(floatAt(b, 178), 42.0f);                     // DimEffekt
    EXPECT_EQ(int16At(b, 184), 3);                         // Ackumlatorberäkning
    EXPECT_EQ(floatAt(b, 190), 101.0f);                    // q(1)
    EXPECT_EQ(floatAt(b, 206), 1.0f);                      // Qm(0, 1)
    // The last of the 52 values starts at 206 + 4 × 51 = 410 and ends at 414, where Distrub_Sort
    // begins.
    EXPECT_EQ(floatAt(b, 206 + 4 * (4 * 12 + 3)), 124.0f); // Qm(12, 4)
    EXPECT_EQ(int16At(b, 414), 1);                         // Distrub_Sort
    EXPECT_EQ(floatAt(b, 420), 0.75f);                     // WinterCorr
}

TEST_F(HotWaterRecord, NewestLayoutReadsBackEveryStoredMember) {
    const HotWater_Class h = everyMemberSet();
    plat::BinaryWriter w;
    h.store(w);
    HotWater_Class back;
    plat::BinaryReader r(w.bytes());
    back.load(r, 201206, {});
    // The load must use up exactly what store wrote; a byte too few or too many would put whatever
    // is read next from the same reader out of step.
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(back, h);
    plat::BinaryWriter again;
    back.store(again);
    EXPECT_EQ(again.bytes(), w.bytes());
}

TEST_F(HotWaterRecord, LayoutOf201201IsReadFieldByField) {
    plat::BinaryWriter w;
    w.writeInt16(1);    // 0 ColdWatertempAuto
    w.writeFloat(55);   // 2 HotWatertemp
    w.writeInt16(0);    // 6 PartNightTimeAuto
    // This layout holds the day's share while the class holds the night's, so 40 is read back as
    // 100 - 40 = 60.
    w.writeFloat(40);   // 8 day share
    // The summer flag and share still have to be read to keep the position, but 0 and 77 give way
    // to automatic and 50 %. The weekend share and the season temperatures, which this layout
    // lacks, get their defaults: 2 days of 7, 14 and 0 °C.
    w.writeInt16(0);    // 12 PartSummerTimeAuto, replaced
    w.writeFloat(77);   // 14 PartSummerTime, replaced
    w.writeFloat(300);  // 18 Volume
    w.writeFloat(3);    // 22 UA
    w.writeInt16(1);    // 26 UA_Int
    w.writeFloat(18);   // 28 MaxFlow
    w.writeFloat(15);   // 32 MaxFlowDuration
    w.writeFloat(25);   // 36 HeatBalance
    w.writeFloat(1.5f); // 40 HeatBalance_i
    w.writeFloat(2.5f); // 44 HeatBalance_o
    w.writeInt16(1);    // 48 HeatBalance_inc
    w.writeFloat(33);   // 50 DimEffekt
    w.writeInt16(0);    // 54 DimEffektAuto
    for (int i = 0; i < 9; ++i)
        w.writeFloat(static_cast<float>(i)); // 56 VarmWaterRecy
    w.writeInt16(4);                         // 92 Ackumlatorberäkning
    w.writeFloat(0.25f);                     // 94 ToIndoor
    ASSERT_EQ(w.size(), 98u);

    HotWater_Class h;
    plat::BinaryReader r(w.bytes());
    h.load(r, 201201, {});
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(h.ColdWatertempAuto, 1);
    EXPECT_EQ(h.HotWatertemp, 55);
    EXPECT_EQ(h.PartNightTime, 60);
    EXPECT_EQ(h.PartSummerTime, 50);
    EXPECT_EQ(h.PartSummerTimeAuto, 1);
    EXPECT_EQ(h.PartWeekendTimeAuto, 1);
    EXPECT_FLOAT_EQ(h.PartWeekendTime, 200.0f / 7);
    EXPECT_EQ(h.SommerTemp, 14);
    EXPECT_EQ(h.WinterTemp, 0);
    EXPECT_EQ(h.Volume, 300);
    EXPECT_EQ(h.UA, 3);
    EXPECT_EQ(h.MaxFlow, 18);
    EXPECT_EQ(h.MaxFlowDuration, 15);
    EXPECT_EQ(h.HeatBalance, 25);
    EXPECT_EQ(h.HeatBalance_o, 2.5f);
    EXPECT_EQ(h.DimEffekt, 33);
    EXPECT_EQ(h.VarmWaterRecy(2, 2), 8);
    EXPECT_EQ(h.Ackumlatorberäkning, 4);
    EXPECT_EQ(h.ToIndoor, 0.25f);
}

// With the flag set the night share is 14 hours of 24, 58.33 %, and not the 60 % that the stored
// day share of 40 would give.
TEST_F(HotWaterRecord, LayoutOf201201WithAutomaticNightShareTakesFourteenHours) {
    plat::BinaryWriter w;
    w.writeInt16(0);
    w.writeFloat(60);
    w.writeInt16(1);  // PartNightTimeAuto
    w.writeFloat(40); // ignored
    // Twelve bytes are written so far; zeros fill the remaining 86, which read as 0 both as
    // integers and as floats.
    for (size_t i = w.size(); i < 98; ++i)
        w.writeByte(0);
    HotWater_Class h;
    plat::BinaryReader r(w.bytes());
    h.load(r, 201201, {});
    EXPECT_FLOAT_EQ(h.PartNightTime, 1400.0f / 24);
}

// The oldest files carry no record: the model is made from the simple model's values.
struct OldFileCase {
    OldHotWaterInputs old;
    float nightShare;  // %
    float designPower; // kW
    float maxFlow;     // l/min
};

// In the first case the night share is 17.5 / 30 = 58.333 %, and the design power is 10 W/m² ×
// 1500 m² = 15 kW. Without energy the share cannot be a quotient, so the standard fourteen hours
// are used.
TEST_F(HotWaterRecord, OldFilesAreConvertedFromTheSimpleModel) {
    const OldFileCase cases[] = {
        {{30, 17.5f, 10, 1500, 10, 55}, 58.333f, 15, 4.7835f}, // 15 kW / 45 K / 4.181 × 60
        {{0, 0, 10, 1500, 10, 55}, 1400.0f / 24, 15, 4.7835f}, // no energy: fourteen hours of 24
        {{30, 17.5f, 20, 500, 10, 60}, 58.333f, 10, 2.870f},
    };
    for (const OldFileCase &c : cases) {
        HotWater_Class h;
        // The reader is empty because the conversion must not read from the file: files this old
        // have nothing there for the hot water.
        plat::BinaryReader none(std::string{});
        h.load(none, 200910, c.old);
        EXPECT_NEAR(h.PartNightTime, c.nightShare, 0.001) << c.old.Ene0;
        EXPECT_NEAR(h.DimEffekt, c.designPower, 1E-4);
        EXPECT_NEAR(h.MaxFlow, c.maxFlow, 0.001);
        EXPECT_EQ(h.Menu, 1);
        EXPECT_EQ(h.ConsumeSort, 1);
        EXPECT_EQ(h.Consume, c.old.Ene0);
        EXPECT_EQ(h.ColdWaterTempSummer, c.old.ColdTemp);
        EXPECT_EQ(h.ColdWaterTempWinter, c.old.ColdTemp);
        EXPECT_EQ(h.HotWatertemp, c.old.TapTemp);
        EXPECT_EQ(h.MaxFlowDuration, 15);
        EXPECT_EQ(h.UA_Int, 1);
        EXPECT_EQ(h.HeatBalance_inc, 1);
        EXPECT_EQ(h.Ackumlatorberäkning, 4);
        // The conversion leaves the season temperature at its reset value, whereas the 201201
        // layout fills in 14 °C.
        EXPECT_EQ(h.SommerTemp, -999);
    }
}

// Tap and cold water are both 50 °C, so the flow formula would divide 15 kW by zero. The annual
// figures are checked too, since the calculation runs on the converted values and would carry an
// infinity onwards.
TEST_F(HotWaterRecord, OldFileWithoutTemperatureRiseGetsNoFlowRatherThanInfinity) {
    HotWater_Class h;
    plat::BinaryReader none(std::string{});
    h.load(none, 200700, {30, 17.5f, 10, 1500, 50, 50});
    EXPECT_EQ(h.MaxFlow, 0);
    EXPECT_TRUE(std::isfinite(h.Annly_Power));
    EXPECT_TRUE(std::isfinite(h.Annly_AveragePower));
}

// Fifty bytes are too few for either layout, 424 or 98. The target starts with its members set, so
// a load that wrote fields before finding the end would leave visible traces.
TEST_F(HotWaterRecord, CutShortLeavesTheObjectAsItWas) {
    for (float version : {201206.0f, 201201.0f}) {
        HotWater_Class target = everyMemberSet();
        const HotWater_Class before = target;
        plat::BinaryReader r(std::string(50, '\0'));
        EXPECT_THROW(target.load(r, version, {}), plat::ReadError) << version;
        EXPECT_EQ(target, before);
    }
}

TEST(HotWaterCopy, CopyTakesEveryInputButNotTheInverseParts) {
    const HotWater_Class source = everyMemberSet();
    HotWater_Class copy;
    copy.CopyOf(source);
    EXPECT_EQ(copy.SommerPartInv, 1000);
    EXPECT_EQ(copy.WinterPartInv, 1000);
    // With the two inverse parts set by hand, the equality below covers what CopyOf itself must
    // have taken over. Code that uses a copy must not count on its inverse parts until they are
    // worked out.
    copy.SommerPartInv = source.SommerPartInv;
    copy.WinterPartInv = source.WinterPartInv;
    EXPECT_EQ(copy, source);
}

// The answer is 0 when nothing differed and -1 when something did, and in the latter case the
// target has also been brought up to date. One changed element of Qm is enough.
TEST(HotWaterCopy, CheckReportsWhetherAnythingDiffered) {
    const HotWater_Class source = everyMemberSet();
    HotWater_Class target = source;
    EXPECT_EQ(target.CopyOfCheck(source), 0);
    EXPECT_EQ(target, source);
    HotWater_Class edited = source;
    edited.Qm(7, 2) = -1;
    EXPECT_EQ(target.CopyOfCheck(edited), -1);
    EXPECT_EQ(target.Qm(7, 2), -1);
    EXPECT_EQ(target, edited);
}

TEST(HotWaterDefaults, NewProjectValues) {
    HotWater_Class h;
    h.SetStartupDefaults();
    EXPECT_EQ(h.Menu, 1);
    EXPECT_EQ(h.Consume, 100);
    EXPECT_EQ(h.ColdWaterTempSummer, 15);
    EXPECT_EQ(h.ColdWaterTempWinter, 5);
    EXPECT_EQ(h.HotWatertemp, 60);
    EXPECT_FLOAT_EQ(h.PartNightTime, 1400.0f / 24);
    EXPECT_FLOAT_EQ(h.PartWeekendTime, 200.0f / 7);
    EXPECT_EQ(h.Volume, 500);
    EXPECT_EQ(h.UA, 5);
    EXPECT_EQ(h.SommerTemp, 14);
    EXPECT_EQ(h.WinterTemp, 0);
    EXPECT_EQ(h.SommerPartInv, 1000);
}

} // namespace
