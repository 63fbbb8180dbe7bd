// The climate-control system file body, read from a fixture written from its layout table.
#include "project/system_file_body.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace qel;

struct Bytes {
    std::string b;
    void i16(int v) {
        const std::int16_t x = static_cast<std::int16_t>(v);
        b.append(reinterpret_cast<const char *>(&x), 2);
    }
    void f32(float v) { b.append(reinterpret_cast<const char *>(&v), 4); }
    void sf(const std::string &t) {
        for (unsigned char c : t)
            i16(c);
        i16(0);
    }
    void f32s(int n, float v) {
        for (int k = 0; k < n; ++k)
            f32(v);
    }
    void i16s(int n, int v) {
        for (int k = 0; k < n; ++k)
            i16(v);
    }
};

// One day-type block: fields 1 to 66; the values tell the block (10 or 20) and the field.
void block(Bytes &o, int base, float marker) {
    o.f32(base + 1);            // 1
    o.i16(1);                   // 2
    o.f32(base + 3);            // 3
    o.i16(1);                   // 4
    o.i16(1);                   // 5
    o.f32(base + 6);            // 6
    o.i16(1);                   // 7
    o.f32s(10, base + 8);       // 8
    o.i16s(2, 1);               // 9, 10
    o.f32s(2, base + 11);       // 11, 12
    o.i16s(3, 1);               // 13, 14, 15
    o.f32(base + 16);           // 16
    o.i16s(4, 1);               // 17, 18, 19, 20 (SystemValOption)
    o.f32s(4, base + 21);       // 21..24
    o.f32s(8, base + 25);       // 25
    o.f32s(2, base + 26);       // 26, 27
    o.f32s(2, base + 28);       // 28
    o.i16(1);                   // 29
    o.f32s(2, base + 30);       // 30
    o.i16s(2, 1);               // 31, 32
    o.f32s(5, base + 33);       // 33..37
    o.f32s(2, base + 38);       // 38
    o.i16s(3, 1);               // 39, 40
    o.i16(base / 10);           // 41: Qe_Systemval, replaced by field 59
    o.f32(base + 42);           // 42
    o.f32s(13, base + 43);      // 43
    o.i16s(3, 1);               // 44, 45 and ...
    o.b.resize(o.b.size() - 2); // ... only two Integers
    o.f32s(2, base + 46);       // 46, 47
    o.i16s(2, 1);               // 48, 49
    o.f32s(4, base + 50);       // 50..53 (53: the exponent type as a Single)
    o.i16(base + 54);           // 54: the exponent as an Integer
    o.f32(base + 55);           // 55
    o.f32s(2, base + 56);       // 56
    o.f32s(3, base + 57);       // 57
    o.i16(-1);                  // 58
    o.i16(base / 10 + 2);       // 59: Qe_Systemval
    o.i16(0);                   // 60
    o.f32(base + 61);           // 61
    o.f32s(2, base + 62);       // 62
    // 63: the three texts as bare characters, stored empty
    for (int m = 0; m <= 12; ++m) { // 64
        o.sf("B" + std::to_string(base) + "_" + std::to_string(m));
        o.i16(m);
    }
    o.f32s(2, base + 65); // 65
    o.f32(marker);        // 66
}

std::string systemFile(float marker17, float blockMarker, bool weekdaySchedule) {
    Bytes o;
    o.i16(1);                       // 1
    o.i16(1);                       // 2
    o.i16(weekdaySchedule ? 1 : 0); // 3
    o.i16(0);                       // 4: no holiday schedule
    if (weekdaySchedule) {          // 5: a schedule record
        o.sf("Flaktschema");
        o.f32s(3, 1);
        o.i16(0);
        o.i16(0); // no switch points: rows 0 and 1
        o.f32s(2, 1);
        o.f32s(4, 0);
        o.f32s(4, 0);
        o.i16(0);
    }
    o.f32(1.4f);                   // 7
    for (int k = 1; k <= 4; ++k) { // 8
        o.i16(k);
        o.i16(10 + k);
    }
    o.f32(1.4f);   // 9
    o.f32s(26, 3); // 10
    o.f32(1.4f);   // 11
    o.i16(2);      // 12
    o.i16(3);
    o.i16(5); // 13
    o.f32(17);
    o.i16(0);
    o.f32(18);
    o.f32(1.4f);                    // 14
    o.f32s(84, 0.5f);               // 15
    for (int m = 0; m <= 12; ++m) { // 16
        o.sf("W" + std::to_string(m));
        o.sf("H" + std::to_string(m));
        o.i16(1);
        o.i16(2);
    }
    o.f32(marker17); // 17
    o.f32(2.5f);     // 18
    o.f32(2.6f);
    o.f32(0.4f); // 19
    o.f32(3.0f);
    o.i16s(4, 1); // 20: Set and nr pairs
    o.sf("Dag");
    o.sf("Helg");
    o.i16s(4, -1);  // 21
    o.f32s(20, 21); // 22
    o.i16s(2, 1);   // 23
    o.f32(20);      // 24
    o.f32(19);
    o.f32(25); // 25
    o.f32(26);
    o.f32(21); // 26
    o.f32(22);
    o.f32(20.5f); // 27
    o.f32(19.5f);
    o.f32(21.5f); // 28
    o.f32(22.5f);
    o.f32(25.5f); // 29
    o.f32(26.5f);
    o.f32s(6, 100);            // 30, 31, 32
    block(o, 10, 1.4f);        // 33
    block(o, 20, blockMarker); // 34
    if (blockMarker > 1.1f)
        o.f32s(3, 7); // 35
    if (blockMarker > 1.2f) {
        o.f32s(6, 0.9f); // 36
        o.i16s(2, 1);    // 37
    }
    return o.b; // 38 is never written
}

TEST(SystemFileBody, FieldsArriveWhereTheLayoutPutsThem) {
    SystemFileCopies c;
    Project p;
    plat::BinaryReader in(systemFile(1.4f, 1.4f, true));
    ReadSystemFileBody(in, 1, c, p);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(c.workholi, 1);
    EXPECT_EQ(c.SpecialFlagForm[2][3], 13);
    EXPECT_EQ(p.SystemValOption(1), 1); // the block's field 20 replaces the header's
    EXPECT_EQ(c.DiffrentInAirTempForm[0][1], -1);
    EXPECT_EQ(c.DiffrentInAirTempForm[0][2], 0);
    EXPECT_EQ(c.FantalCav[1], 52); // field 18, then block 42
    EXPECT_EQ(c.DetaljFanText[2], "Helg");
    EXPECT_EQ(p.Lv_BörTemp(1, 2), 21.5f);
    EXPECT_EQ(p.SetpointOn(2, 2), 22.5f);
    EXPECT_EQ(c.MaxTillatenTempForm[2][2], 26.5f);
    EXPECT_EQ(p.Qe_Systemval(1), 3); // field 59 wins over 41
    EXPECT_EQ(p.Qe_Systemval(2), 4);
    EXPECT_EQ(c.SfpExponentTypeForm[2], 70);
    EXPECT_EQ(c.SfpExponentForm[2], 74);
    EXPECT_EQ(c.FlowExcText[2][5], "B20_5"); // field 64 replaces field 16
    EXPECT_EQ(c.FlowExcSwitch[1][7], 7);
    EXPECT_EQ(p.Qe_HygienFlow(2, 2), 82);
    EXPECT_EQ(c.CavCoilDataForm[2], 7);
    EXPECT_EQ(c.AdvancedVVXValue[2][4], 0.9f);
    EXPECT_EQ(c.DiffrentInAirTempForm[1][1], 0); // the end of the file gives zeros
    const std::int16_t slot = c.SystemShemaGrupp.ExistShema(1, 0, 1, 1);
    ASSERT_GT(slot, 0);
    EXPECT_EQ(c.SystemShemaGrupp.slotSchedule(1, slot)->Namn, "Flaktschema");
    EXPECT_EQ(c.SystemShemaGrupp.ExistShema(2, 0, 1, 1), 0);
}

TEST(SystemFileBody, OlderMarkersLeaveOutTheLateFieldsAndTheSecondSetPoint) {
    SystemFileCopies c;
    c.CavCoilDataForm = {1, 2, 3};
    c.CoolSwitchDayForm[1] = 5;
    Project p;
    plat::BinaryReader in(systemFile(1.3f, 1.1f, false));
    ReadSystemFileBody(in, 0, c, p);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(c.workholi, 0); // the split box is set only when asked
    EXPECT_EQ(p.Lv_MinTillatenTemp(1, 2), p.Lv_MinTillatenTemp(1, 1));
    EXPECT_EQ(p.Lv_BörTemp(1, 2), p.Lv_BörTemp(1, 1));
    EXPECT_EQ(p.Lv_MaxTillatenTemp(2, 2), 26.5f); // only the weekday's second value follows the first
    EXPECT_EQ(c.CavCoilDataForm[0], 0);
    EXPECT_EQ(c.CoolSwitchDayForm[1], 0);
}

} // namespace
