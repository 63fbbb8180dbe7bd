/*
 * Tests a single schedule: a table of times and levels from which averages, extremes and a rounded
 * top for the scale are worked out. Ntal says how many switch points lie between row 0 and the end
 * row, and the calculations walk the table by it. CalcAver and CalcAverFan fill the same averages,
 * so a test calls one of them before it reads Avg. The later tests compare the two ways of copying
 * and the binary and tagged records, which each carry a different set of fields.
 */
#include "common/string_field.h"
#include "loads/shema.h"
#include "platform/cp1252.h"
#include "platform/vb.h"

#include <gtest/gtest.h>

namespace {

using qel::Shema;

// Rows (time, level) from row 0 on; the last is the end row at 1440.
Shema schedule(std::initializer_list<std::pair<float, float>> rows) {
    Shema s;
    int i = 0;
    for (auto [t, l] : rows) {
        s.Mat(i, 0) = t;
        s.Mat(i, 1) = l;
        ++i;
    }
    // Here i is the number of rows. Row 0 and the end row are no switch points, so three rows give
    // Ntal 1.
    s.Ntal = static_cast<std::int16_t>(i - 2);
    return s;
}

TEST(Shema, NewScheduleIsLevelOneAroundTheClock) {
    Shema s;
    EXPECT_EQ(s.Ntal, 0);
    EXPECT_EQ(s.Namn, "-");
    EXPECT_EQ(s.Mat(0, 0), 0);
    EXPECT_EQ(s.Mat(0, 1), 1);
    EXPECT_EQ(s.Mat(1, 0), 1440);
    EXPECT_EQ(s.Mat(1, 1), 1);
    // The averages have to be asked for: they follow the table when CalcAver runs, not when a
    // level is set.
    s.CalcAver();
    EXPECT_EQ(s.Avg(1), 1);
    EXPECT_EQ(s.Avg(2), 1);
    // Without switch points the single level is also the extreme of every part.
    EXPECT_EQ(s.max(1), 1);
    EXPECT_EQ(s.min(0), 1);
}

TEST(Shema, AveragesAndExtremesPerDayPart) {
    Shema office = schedule({{0, 0}, {480, 1}, {1080, 0}, {1440, 0}});
    office.CalcAver();
    EXPECT_EQ(office.Avg(1), 1);
    EXPECT_EQ(office.Avg(2), 0);
    EXPECT_EQ(office.max(1), 1);
    EXPECT_EQ(office.min(1), 1);
    EXPECT_EQ(office.max(2), 0);
    EXPECT_EQ(office.min(2), 0);
    EXPECT_EQ(office.max(0), 1);
    EXPECT_EQ(office.min(0), 0);
    EXPECT_EQ(office.Mat(-1, 1), 0); // row -1 takes row 0's level

    // A level holding across 08:00 and 18:00 is split between the parts.
    Shema longer = schedule({{0, 0}, {420, 1}, {1140, 0}, {1440, 0}});
    longer.CalcAver();
    EXPECT_EQ(longer.Avg(1), 1);
    EXPECT_FLOAT_EQ(longer.Avg(2), 120.0f / 840.0f);

    // A switch point at time 0: row 0's level holds no minutes but is an extreme of the night.
    Shema atMidnight = schedule({{0, 5}, {0, 2}, {1440, 2}});
    atMidnight.CalcAver();
    EXPECT_EQ(atMidnight.Avg(2), 2);
    EXPECT_EQ(atMidnight.max(2), 5);
    EXPECT_EQ(atMidnight.min(2), 2);

    // A switch point at 1440 just before the end row: no minutes, but an extreme.
    Shema atEnd = schedule({{0, 2}, {1440, 7}, {1440, 7}});
    atEnd.CalcAver();
    EXPECT_EQ(atEnd.Avg(2), 2);
    EXPECT_EQ(atEnd.max(2), 7);
}

TEST(Shema, SwitchAtDayStartBelongsToTheDayPartOnly) {
    // Level 3 ends exactly at 480 and so touches the night alone. Level 1 fills the day part and
    // returns after 18:00, which makes the night's extremes 3 and 1.
    Shema s = schedule({{0, 3}, {480, 1}, {1440, 1}});
    s.CalcAver();
    EXPECT_EQ(s.Avg(1), 1);
    EXPECT_EQ(s.max(1), 1);
    EXPECT_EQ(s.min(1), 1);
    EXPECT_EQ(s.max(2), 3);
    EXPECT_EQ(s.min(2), 1);
}

TEST(Shema, FanAveragesCountOnlyTheThreeStates) {
    Shema fan = schedule({{0, 0}, {480, 1}, {1080, 0}, {1440, 0}});
    fan.Vag = qel::True;
    fan.VagHel = 2;
    fan.VagHygDag = 0.5f;
    fan.VagHygNatt = 0.5f;
    fan.CalcAverFan();
    EXPECT_EQ(fan.Avg(1), 2);
    EXPECT_EQ(fan.Avg(2), 0.5f);

    // A level of 0.7 adds nothing at all.
    Shema odd = schedule({{0, 0}, {480, 0.7f}, {1080, 0}, {1440, 0}});
    // Vag is not set here or in the next case, and CalcAverFan still works from the flows. The
    // level alone decides what is added.
    odd.VagHel = 2;
    odd.VagHygDag = 0.5f;
    odd.VagHygNatt = 0.5f;
    odd.CalcAverFan();
    EXPECT_EQ(odd.Avg(1), 0);

    // Without switch points the one state decides: a fan that stands still does not average to full speed.
    Shema still;
    // Row 0 alone is cleared and the end row keeps its 1. The hygiene flows expected below
    // therefore show that the level is taken from row 0.
    still.Mat(0, 1) = 0;
    still.VagHel = 2;
    still.VagHalv = 1;
    still.VagHygDag = 0.3f;
    still.VagHygNatt = 0.1f;
    still.CalcAverFan();
    EXPECT_EQ(still.Avg(1), 0.3f);
    EXPECT_EQ(still.Avg(2), 0.1f);
    still.Mat(0, 1) = 1;
    still.CalcAverFan();
    EXPECT_EQ(still.Avg(1), 2);
}

TEST(Shema, AveragingStopsQuietlyPastTheTable) {
    Shema s;
    s.Ntal = 120; // rows 0..100 hold times 0: the walk runs off the table
    // Without the automatic top SetMax would not look at the levels, so the error expected below
    // would not come. The averaging methods swallow the same error, SetMax lets it out.
    s.MaxEVärdeAuto = 1;
    for (int i = 0; i <= 100; ++i)
        s.Mat(i, 0) = 0;
    EXPECT_NO_THROW(s.CalcAver());
    EXPECT_NO_THROW(s.CalcAverFan());
    EXPECT_THROW(s.SetMax(), vb::SubscriptOutOfRange);
}

TEST(Shema, SetMaxPicksOneTwoOrFiveTimesAPowerOfTen) {
    // The top is the first of 1, 2 or 5 times a power of ten that the level does not exceed: 3.7
    // gives 5, 12 gives 20, and 1000 stays 1000. The floats 0.1f and 0.2f are stored slightly
    // above their decimals and get the next step, 0.2 and 0.5.
    const std::pair<float, float> cases[] = {{0.65f, 1}, {1, 1},       {1.2f, 2},    {3.7f, 5},
                                             {12, 20},   {1000, 1000}, {0.1f, 0.2f}, {0.2f, 0.5f}};
    for (auto [level, top] : cases) {
        Shema s = schedule({{0, 0}, {600, level}, {1440, 0}});
        s.MaxEVärdeAuto = 1;
        s.SetMax();
        EXPECT_FLOAT_EQ(s.MaxEVärde, top) << level;
    }
    // A highest level of 0 has no power of ten to start from. The top becomes 0 and ScaleVärde
    // keeps its earlier value.
    Shema zero = schedule({{0, 0}, {1440, 0}});
    zero.MaxEVärdeAuto = 1;
    zero.ScaleVärde = 5;
    zero.SetMax();
    EXPECT_EQ(zero.MaxEVärde, 0);
    EXPECT_EQ(zero.ScaleVärde, 5);

    // With the automatic top off, the fixed 10 of a new schedule stays, although the highest level
    // is 3.
    Shema manual = schedule({{0, 0}, {600, 3}, {1440, 0}});
    manual.SetMax();
    EXPECT_EQ(manual.MaxEVärde, 10);
}

TEST(Shema, IndexesOutOfRangeAreErrors) {
    Shema s;
    // Avg has the parts 1 and 2 but no 0 for the whole day, unlike max and min. The table has rows
    // -2 to 100 and columns 0 and 1.
    EXPECT_THROW(s.Avg(0), vb::SubscriptOutOfRange);
    EXPECT_THROW(s.Avg(3), vb::SubscriptOutOfRange);
    EXPECT_THROW(s.max(3), vb::SubscriptOutOfRange);
    EXPECT_THROW(s.Mat(101, 0), vb::SubscriptOutOfRange);
    EXPECT_THROW(s.Mat(0, 2), vb::SubscriptOutOfRange);
    EXPECT_NO_THROW(s.Mat(-2, 1));
}

TEST(Shema, CopiesTakeTheirOwnFieldSets) {
    Shema src = schedule({{0, 2}, {480, 4}, {1440, 4}});
    src.Namn = "Work";
    src.ScaleVärde = 5;
    src.OneStep = qel::True;
    src.MinTVärde = 60;
    // Row -2 lies outside the schedule proper. Tilldela_shema leaves it out, so the copy has 0
    // there.
    src.Mat(-2, 0) = 9;
    src.Vag = qel::True;
    src.VagHel = 3;

    auto dup = src.Tilldela_shema();
    EXPECT_EQ(dup->Namn, "Work");
    EXPECT_EQ(dup->Ntal, 1);
    EXPECT_EQ(dup->Mat(1, 1), 4);
    EXPECT_EQ(dup->ScaleVärde, 0); // until its next SetMax
    EXPECT_EQ(dup->OneStep, qel::True);
    EXPECT_EQ(dup->MinTVärde, 60);
    EXPECT_EQ(dup->Mat(-2, 0), 0);
    EXPECT_EQ(dup->VagHel, 3);

    Shema target;
    // The target gets values other than the source's, so that a field CopyOf should keep would
    // show if it were overwritten.
    target.ScaleVärde = 2;
    target.MinTVärde = 30;
    target.CopyOf(src);
    EXPECT_EQ(target.Namn, "Work");
    EXPECT_EQ(target.Mat(2, 0), 1440);
    EXPECT_EQ(target.Vag, qel::True);
    EXPECT_EQ(target.ScaleVärde, 2);       // kept
    EXPECT_EQ(target.MinTVärde, 30);       // kept
    EXPECT_EQ(target.OneStep, qel::False); // kept
}

TEST(Shema, OnlyTheFullCopyTakesTheEditorSettings) {
    Shema src = schedule({{0, 2}, {480, 4}, {1440, 4}});
    src.MaxTVärde = 720;
    src.MinEVärde = 0.25f;
    src.MinTVärde = 60;
    src.OneStep = qel::True;
    src.TwoStep = qel::True;
    src.Satt = qel::True;
    src.UppEVärde = 0.1f;
    src.MaxEVärdeAuto = 1;
    // A schedule straight from its constructor gives the values that CopyOf must leave in the
    // target.
    const Shema fresh;
    auto dup = src.Tilldela_shema();
    Shema target;
    target.CopyOf(src);
    // One row per field: the value in the full copy, in the CopyOf target, in the source and in a
    // new schedule. Flags are turned into 1 or 0, because True is stored as -1.
    struct Case {
        const char *field;
        double copied, target, source, untouched;
    };
    const Case cases[] = {
        {"MaxTVärde", dup->MaxTVärde, target.MaxTVärde, src.MaxTVärde, fresh.MaxTVärde},
        {"MinEVärde", dup->MinEVärde, target.MinEVärde, src.MinEVärde, fresh.MinEVärde},
        {"MinTVärde", dup->MinTVärde, target.MinTVärde, src.MinTVärde, fresh.MinTVärde},
        {"OneStep", dup->OneStep ? 1.0 : 0.0, target.OneStep ? 1.0 : 0.0, 1, 0},
        {"TwoStep", dup->TwoStep ? 1.0 : 0.0, target.TwoStep ? 1.0 : 0.0, 1, 0},
        {"Satt", dup->Satt ? 1.0 : 0.0, target.Satt ? 1.0 : 0.0, 1, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.copied, c.source) << c.field;
        EXPECT_EQ(c.target, c.untouched) << c.field;
        // Guards the test itself: if the source had the initial value, the two checks above could
        // not tell copied from kept.
        EXPECT_NE(c.source, c.untouched) << c.field;
    }
    // Both take the level step and the automatic top.
    EXPECT_EQ(dup->UppEVärde, 0.1f);
    EXPECT_EQ(target.UppEVärde, 0.1f);
    EXPECT_EQ(dup->MaxEVärdeAuto, 1);
    EXPECT_EQ(target.MaxEVärdeAuto, 1);
}

TEST(Shema, FullBinaryRecord) {
    Shema s;
    plat::BinaryWriter out;
    s.ShemaPut(out);
    EXPECT_EQ(out.size(), 62u); // "-" 4 bytes, 42 of fields, two rows of 8

    Shema back;
    // A value set beforehand shows whether the read touches the field.
    back.ScaleVärde = 5;
    plat::BinaryReader in(out.bytes());
    back.ShemaGet(in);
    EXPECT_EQ(back.ScaleVärde, 5); // not part of the record
    EXPECT_EQ(back.Namn, "-");
    EXPECT_TRUE(in.atEnd());

    Shema fan = schedule({{0, 1}, {480, 0.5f}, {1440, 0.5f}});
    fan.Namn = "Fan";
    fan.Vag = qel::True;
    fan.VagHalv = 1.5f;
    plat::BinaryWriter out2;
    fan.ShemaPut(out2);
    const std::string &b = out2.bytes();
    // The name takes 2 bytes per character and 2 more, here 8. With 42 bytes of fields and three
    // rows of 8 that makes 74.
    EXPECT_EQ(b.size(), 2u * 3 + 2 + 42 + 8 * 3);
    EXPECT_EQ(b.substr(b.size() - 2), std::string("\xFF\xFF", 2)); // True is -1

    // Any non-zero Vag reads as True and is written back as -1.
    std::string withOne = b.substr(0, b.size() - 2) + std::string("\x01\x00", 2);
    plat::BinaryReader in2(withOne);
    Shema readBack;
    readBack.ShemaGet(in2);
    EXPECT_EQ(readBack.Vag, qel::True);
    EXPECT_EQ(readBack.Ntal, 1);
    EXPECT_EQ(readBack.Mat(1, 1), 0.5f);
    EXPECT_EQ(readBack.VagHalv, 1.5f);
}

TEST(Shema, ShortBinaryRecordFailsQuietlyOnATooLargeCount) {
    plat::BinaryWriter out;
    qel::WriteStringField(out, "X");
    // The record begins with the name and then the count. 150 rows would run past row 100, so load
    // gives up at that point, answers false and keeps the name it already has.
    out.writeInt16(150);
    Shema s;
    plat::BinaryReader in(out.bytes());
    EXPECT_FALSE(s.load(in));
    EXPECT_EQ(s.Namn, "X"); // what was read stays

    Shema good = schedule({{0, 1}, {300, 2}, {1440, 2}});
    plat::BinaryWriter out2;
    ASSERT_TRUE(good.Save(out2));
    Shema back;
    plat::BinaryReader in2(out2.bytes());
    ASSERT_TRUE(back.load(in2));
    EXPECT_EQ(back.Ntal, 1);
    EXPECT_EQ(back.Mat(1, 0), 300);
}

TEST(Shema, TaggedRecordLinesAndRoundTrip) {
    Shema s = schedule({{0, 0.25f}, {480, 1}, {1080, 0.5f}, {1440, 0.5f}});
    s.Namn = "Kontor";
    s.UppTVärde = 15;
    // The tagged record carries rows -2 and -1 too, so a value is put there to follow it through
    // the file.
    s.Mat(-2, 1) = 7;
    s.CalcAver();
    s.ScaleVärde = 2;

    qel::KeyValueFile out = qel::KeyValueFile::forWriting(",");
    std::string description = "slot";
    ASSERT_EQ(s.filing(out, qel::kWrite, description), 1);
    const auto &lines = out.lines();
    // With two switch points, 2 × 2 + 36 = 40. Each row takes two lines, one per column, starting
    // with row -2.
    ASSERT_EQ(lines.size(), 40u); // 2n + 36
    EXPECT_EQ(lines.front(), "Shema:\tslot");
    EXPECT_EQ(lines[19], "mvarMat(-2,0)\t0");
    EXPECT_EQ(lines[20], "mvarMat(-2,1)\t7");
    EXPECT_EQ(lines[5], "UppTVärde\t15");
    EXPECT_EQ(lines.back(), "ScaleVärde\t2");

    std::string bytes;
    for (const auto &l : lines)
        bytes += plat::utf8ToCp1252(l) + "\r\n";
    qel::KeyValueFile in = qel::KeyValueFile::forReading(plat::LineReader::fromBytes(bytes));
    Shema back;
    std::string name;
    ASSERT_EQ(back.filing(in, qel::kRead, name), 1);
    EXPECT_EQ(name, "slot");
    EXPECT_EQ(back.Namn, "Kontor");
    EXPECT_EQ(back.Ntal, 2);
    // Goes from the two rows before the schedule to the end row, Ntal + 1 = 3.
    for (int i = -2; i <= 3; ++i)
        for (int j = 0; j <= 1; ++j)
            EXPECT_EQ(back.Mat(i, j), s.Mat(i, j)) << i << "," << j;
    // The night average is (0.25 × 480 + 0.5 × 360) / 840 = 0.35714…, which has no exact short
    // decimal form, so it is compared with a tolerance. The levels themselves survive the file
    // exactly.
    EXPECT_FLOAT_EQ(back.Avg(2), s.Avg(2)); // seven significant digits in the file
    EXPECT_EQ(back.min(0), s.min(0));
    EXPECT_EQ(back.ScaleVärde, 2);
    EXPECT_TRUE(in.atEnd());
}

} // namespace
