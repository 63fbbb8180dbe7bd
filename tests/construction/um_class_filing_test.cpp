// The envelope summary's block of the project file: layout, version heads, measure modes and damage.
#include "construction/um_class.h"

#include "common/coded_string.h"
#include "construction_fixture.h"
#include "platform/read_error.h"
#include "support/hostile_bytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using qel::UmClass;

// Both helpers serve the tests below: withModes builds a filled summary, and roundTrip saves it
// and loads it again at one version, which has to be the same for both steps because the layout
// depends on it.
class EnvelopeSummaryBlock : public qeltest::ConstructionTest {
protected:
    static UmClass roundTrip(const UmClass &u, float version, size_t *bytes = nullptr) {
        plat::BinaryWriter w;
        u.save(w, version);
        // The size is handed out only when the caller asks for it.
        if (bytes)
            *bytes = w.size();
        UmClass back;
        plat::BinaryReader r(w.bytes());
        back.load(r, version);
        // Bytes left over would mean that save and load disagree on the layout, even if the values
        // happened to match.
        EXPECT_TRUE(r.atEnd()) << "the block reads back to its end";
        return back;
    }

    // A summary with one entry of each kind, each with its own measure mode.
    static UmClass withModes() {
        UmClass u;
        u.setArea_Bridge_Nr(2);
        u.setArea_Bridge_Name(1, "Balkong");
        u.setArea_Bridge_Uvalue(1, 0.3f);
        u.setArea_Bridge_Area(1, 2);
        u.setArea_Bridge_Meas(1, 1);
        // The first index is the direction, 0 to 5, and the second the entry, counted from 1.
        u.setArea_Bridge_NumberPerDirection(2, 1, 0.25f);
        u.setArea_Bridge_Name(2, "Fönsterbröstning");
        u.setLength_Bridge_Nr(1);
        u.setLength_Bridge_Name(1, "Bjälklag");
        u.setLength_Bridge_Length(1, 40);
        u.setLength_Bridge_Meas(1, 1);
        // A detail number other than the default, so that losing it on the way through the file
        // shows.
        u.setLength_Bridge_Detalj(1, 7);
        u.setPoint_Bridge_Nr(2); // new points count per m²
        // The second point is switched away from the default, so the two points carry different
        // modes.
        u.setPoint_Bridge_Meas(2, 0);
        u.setPoint_Bridge_Uvalue(2, 0.02f);
        u.LegacyUm = 0.4f;
        u.LegacyTotalArea = 12;
        return u;
    }
};

TEST_F(EnvelopeSummaryBlock, EmptySummaryAtTodaysVersionIsSeventyFourBytes) {
    UmClass u;
    plat::BinaryWriter w;
    u.save(w, 201206);
    // Fourteen floats make 56 bytes, three 16-bit counts 6, and "BreakUm" with its end byte 8,
    // plus the closing stamp of 4: 74.
    ASSERT_EQ(w.size(), 74u);
    plat::BinaryWriter expected;
    expected.writeFloat(201206); // two head stamps
    expected.writeFloat(201206);
    expected.writeFloat(0); // no groups
    expected.writeFloat(201206);
    expected.writeFloat(0); // legacy total area
    expected.writeFloat(0);
    expected.writeFloat(201206);
    expected.writeFloat(0);
    // The three 16-bit counts in this layout are those of area, length and point bridges, in that
    // order.
    expected.writeInt16(0);
    expected.writeFloat(201206);
    expected.writeFloat(0);
    expected.writeInt16(0);
    expected.writeFloat(201206);
    expected.writeFloat(0);
    expected.writeInt16(0);
    expected.writeFloat(0);
    expected.writeFloat(0);
    qel::WriteCodedString(expected, "BreakUm");
    expected.writeFloat(201206);
    EXPECT_EQ(w.bytes(), expected.bytes());
}

TEST_F(EnvelopeSummaryBlock, MeasureModesAndDetailNumbersSurviveSaveAndReload) {
    const UmClass u = withModes();
    // Each version is written and read as itself, and modes and detail numbers must come through
    // in all four.
    for (float version : {201206.0f, 201100.0f, 201010.0f, 200900.0f}) {
        SCOPED_TRACE(version);
        const UmClass back = roundTrip(u, version);
        EXPECT_EQ(back.Area_Bridge_Meas(1), 1) << "per m² must not come back as a plain count";
        EXPECT_EQ(back.Area_Bridge_Meas(2), 0);
        EXPECT_EQ(back.Length_Bridge_Meas(1), 1);
        EXPECT_EQ(back.Length_Bridge_Detalj(1), 7);
        // Mode 1 and detail 1 were never set for the first point: they are what a new point starts
        // with, and they must be saved too.
        EXPECT_EQ(back.Point_Bridge_Meas(1), 1);
        EXPECT_EQ(back.Point_Bridge_Detalj(1), 1);
        EXPECT_EQ(back.Point_Bridge_Meas(2), 0);
        EXPECT_EQ(back.Area_Bridge_Name(2), "Fönsterbröstning");
        EXPECT_EQ(back.Area_Bridge_NumberPerDirection(2, 1), 0.25f);
        EXPECT_EQ(back.Length_Bridge_Length(1), 40);
        EXPECT_EQ(back.Point_Bridge_Uvalue(2), 0.02f);
        EXPECT_EQ(back.LegacyUm, 0.4f);
        EXPECT_EQ(back.LegacyTotalArea, 12);
        EXPECT_EQ(back, u) << "the record reads back equal";
    }
}

TEST_F(EnvelopeSummaryBlock, ReloadedSummaryCalculatesTheSameUA) {
    qel::EnvelopeValues v;
    v.Wall(1, 0) = 200;
    v.Roof(0) = 100;
    UmClass u = withModes();
    // Both summaries are calculated from the same envelope, so a difference in any of the six
    // directions can only come from what was saved and read.
    u.IntegratedCalc(0, v);
    UmClass back = roundTrip(u, 201206);
    back.IntegratedCalc(0, v);
    for (int d = 0; d < 6; ++d)
        EXPECT_FLOAT_EQ(back.AllCoolBridge_Direction_UA(d), u.AllCoolBridge_Direction_UA(d)) << d;
}

TEST_F(EnvelopeSummaryBlock, EntriesWithoutModesWriteThePlainLayout) {
    // The entry keeps its default mode and detail number, so nothing beyond the plain fields is
    // written. Compare withModes, where they are set.
    UmClass u;
    u.setLength_Bridge_Nr(1);
    u.setLength_Bridge_Name(1, "x");
    size_t size = 0;
    roundTrip(u, 201206, &size);
    // 74 bytes, one entry: "x" and its end byte, value, length, six quantities.
    EXPECT_EQ(size, 74u + 2 + 4 + 4 + 24);
}

TEST_F(EnvelopeSummaryBlock, OlderHeadWhoseNextValueIsTheGroupCount) {
    plat::BinaryWriter w;
    // A second stamp would repeat 201010. The value that follows differs, so it is read as the
    // group count and the rest of the block is expected without stamps.
    w.writeFloat(201010);
    w.writeFloat(0); // group count 1, no second stamp
    w.writeFloat(5); // legacy total area
    w.writeFloat(0);
    w.writeFloat(0);
    w.writeInt16(0);
    w.writeFloat(0);
    w.writeInt16(0);
    w.writeFloat(0);
    w.writeInt16(-3); // a negative point count reads one entry
    qel::WriteCodedString(w, "P");
    // A point entry has a name, a value and six quantities, one per direction. Unlike a length
    // entry it has no length.
    w.writeFloat(0.5f);
    for (int d = 0; d < 6; ++d)
        w.writeFloat(1);
    w.writeFloat(0);
    // The legacy mean value is the last number before the end marker.
    w.writeFloat(0.7f);
    qel::WriteCodedString(w, "BreakUm");
    UmClass u;
    plat::BinaryReader r(w.bytes());
    u.load(r, 201010);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(u.LegacyTotalArea, 5);
    EXPECT_EQ(u.LegacyUm, 0.7f);
    ASSERT_EQ(u.Point_Bridge_Nr(), 1);
    EXPECT_EQ(u.Point_Bridge_Name(1), "P");
    EXPECT_EQ(u.Point_Bridge_Meas(1), 0) << "an old block carries no modes";
}

TEST_F(EnvelopeSummaryBlock, DamageLeavesTheSummaryAsItWas) {
    plat::BinaryWriter w;
    withModes().save(w, 201206);
    const std::string good = w.bytes();
    UmClass target;
    // The target holds something of its own, so a load that clears or half fills it would be
    // noticed.
    target.setLength_Bridge_Nr(2);
    const UmClass before = target;

    struct Case {
        const char *what;
        std::string bytes;
    };
    std::string wrongStamp = good;
    // The first stamp fills bytes 0 to 3, so byte 4 is the first byte of the second one.
    wrongStamp[4] = 0x11; // the second head stamp
    std::string noMarker = good;
    // Behind this character come the string's end byte and the four bytes of the closing stamp,
    // which makes it the sixth from the end.
    noMarker[noMarker.size() - 6] = 'X'; // last character of "BreakUm"
    const Case cases[] = {
        {"wrong stamp", wrongStamp},
        {"cut short", good.substr(0, good.size() - 9)},
        {"bad end marker", noMarker},
    };
    for (const Case &c : cases) {
        plat::BinaryReader r(c.bytes);
        // The same target serves every case. The end marker is checked when nearly everything has
        // been read, so load must not hand over any value before the whole block has passed.
        EXPECT_THROW(target.load(r, 201206), plat::ReadError) << c.what;
        EXPECT_EQ(target, before) << c.what;
    }
}

TEST_F(EnvelopeSummaryBlock, ValuesThatAreNoNumbersAreNamedAndNotTaken) {
    // The value can be held exactly in a float and occurs nowhere else in the summary, so its
    // bytes mark the place of the field under test.
    constexpr float kMarker = 4321.125f;
    struct Case {
        const char *field;
        std::function<void(UmClass &, float)> set;
        std::function<float(const UmClass &)> get;
        // Fields of an entry fall back to 0, while the two legacy values keep what the object held
        // before the read.
        float kept; // what the field holds after the read
    };
    const Case cases[] = {
        {"UmData.Area_Bridge_Uvalue(1)", [](UmClass &u, float v) { u.setArea_Bridge_Uvalue(1, v); },
         [](const UmClass &u) { return u.Area_Bridge_Uvalue(1); }, 0},
        {"UmData.Area_Bridge_Area(2)", [](UmClass &u, float v) { u.setArea_Bridge_Area(2, v); },
         [](const UmClass &u) { return u.Area_Bridge_Area(2); }, 0},
        {"UmData.Area_Bridge_NumberPerDirection(3, 1)",
         [](UmClass &u, float v) { u.setArea_Bridge_NumberPerDirection(3, 1, v); },
         [](const UmClass &u) { return u.Area_Bridge_NumberPerDirection(3, 1); }, 0},
        {"UmData.Length_Bridge_Length(1)", [](UmClass &u, float v) { u.setLength_Bridge_Length(1, v); },
         [](const UmClass &u) { return u.Length_Bridge_Length(1); }, 0},
        {"UmData.Point_Bridge_Uvalue(2)", [](UmClass &u, float v) { u.setPoint_Bridge_Uvalue(2, v); },
         [](const UmClass &u) { return u.Point_Bridge_Uvalue(2); }, 0},
        {"UmData.Point_Bridge_NumberPerDirection(5, 2)",
         [](UmClass &u, float v) { u.setPoint_Bridge_NumberPerDirection(5, 2, v); },
         [](const UmClass &u) { return u.Point_Bridge_NumberPerDirection(5, 2); }, 0},
        {"UmData.LegacyUm", [](UmClass &u, float v) { u.LegacyUm = v; },
         [](const UmClass &u) { return u.LegacyUm; }, 0.7f},
        {"UmData.LegacyTotalArea", [](UmClass &u, float v) { u.LegacyTotalArea = v; },
         [](const UmClass &u) { return u.LegacyTotalArea; }, 0.7f},
    };
    for (const Case &c : cases)
        for (float hostile : qeltest::kHostileValues<float>) {
            SCOPED_TRACE(std::string(c.field) + " = " + qel::readValueText(hostile));
            // The marker is written through the ordinary save, then its bytes are exchanged for
            // the hostile value. This reaches the field without the test knowing its offset.
            UmClass u = withModes();
            c.set(u, kMarker);
            plat::BinaryWriter w;
            u.save(w, 201206);
            UmClass target;
            target.LegacyUm = target.LegacyTotalArea = 0.7f; // what the object held before
            // With this list passed in, a bad value is recorded under its field name and the load
            // goes on instead of throwing.
            qel::RejectedValues rejected;
            plat::BinaryReader r(qeltest::withValueFor(w.bytes(), kMarker, hostile));
            target.load(r, 201206, &rejected);
            ASSERT_EQ(rejected.size(), 1u);
            EXPECT_EQ(rejected[0].field, c.field);
            // Compared as text, since a NaN is never equal to itself.
            EXPECT_EQ(qel::readValueText(rejected[0].value), qel::readValueText(hostile));
            EXPECT_EQ(c.get(target), c.kept);
            EXPECT_EQ(target.Length_Bridge_Detalj(1), 7); // the rest is read
        }
}

TEST_F(EnvelopeSummaryBlock, NegativeAreaCountIsDamage) {
    // The block is valid up to the count of area bridges. A negative value there throws, unlike
    // the negative point count above, which reads one entry.
    plat::BinaryWriter w;
    w.writeFloat(201206);
    w.writeFloat(201206);
    w.writeFloat(0); // no groups
    w.writeFloat(201206);
    w.writeFloat(0); // legacy total area
    w.writeFloat(0);
    w.writeFloat(201206);
    w.writeFloat(0); // legacy surface UA
    w.writeInt16(-1);
    UmClass u;
    plat::BinaryReader r(w.bytes());
    EXPECT_THROW(u.load(r, 201206), plat::ReadError);
}

TEST_F(EnvelopeSummaryBlock, FilingDispatchesOnTheDirectionWithoutRegardToCase) {
    const UmClass u = withModes();
    plat::BinaryWriter w;
    // The call is made on a copy because u is const. Saving needs only the writer and loading only
    // the reader, so the other pointer is null.
    UmClass(u).filing("SAVE", &w, nullptr, 201206);
    UmClass back;
    plat::BinaryReader r(w.bytes());
    back.filing("Load", nullptr, &r, 201206);
    EXPECT_EQ(back.Area_Bridge_Meas(1), 1);
    EXPECT_EQ(back.Length_Bridge_Name(1), "Bjälklag");
}

} // namespace
