/*
 * Checks that a horizon survives being written to a file and read back, and that bad input is
 * handled in one of two ways. A record whose structure is broken is refused with a ReadError and
 * leaves the target horizon untouched. A single value that is no number is reported by field name,
 * and the rest of the record is still read. The damaged input is made from good records, either by
 * cutting them, by patching the last-part index or by swapping a marker value.
 */
#include "shading/horizon_file.h"

#include "platform/binary_io.h"
#include "platform/read_error.h"
#include "support/hostile_bytes.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <limits>

namespace qel {
namespace {

namespace fs = std::filesystem;

// Fills parts 1 to last; Part[0] keeps what Reset gave it. The name must stay one letter long,
// because kLastIndexAt is counted from it.
ShadingFactor horizonWith(int last) {
    ShadingFactor h;
    h.Reset();
    h.Name = "H";
    for (int i = 1; i <= last; ++i) {
        ShadingFactorData p;
        p.Name = "del " + std::to_string(i);
        p.AngleLow = -10;
        p.AngleHigh = 10;
        p.TopAngleLow = p.TopAngleHigh = 5;
        h.AddPart(p);
    }
    h.EditData = 1;
    h.ShadingFactors(1, 1, 1) = 0.5f;
    return h;
}

std::string recordOf(const ShadingFactor &h) {
    plat::BinaryWriter out;
    h.Save(out);
    return out.bytes();
}

// What a file read into a new horizon gives back: the reflection values are not filed, so its parts have
// those of new parts.
ShadingFactor asFiled(ShadingFactor h) {
    for (ShadingFactorData &p : h.Part)
        p.ReflexStart = p.ReflexStop = 0;
    return h;
}

void put(const fs::path &file, const std::string &bytes) {
    // The temporary stream closes at the end of this statement, so the file is complete when the
    // caller reads it.
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The name "H" takes 4 bytes, the spare value and DLL 2 each: the last-part index lies at byte 8.
constexpr size_t kLastIndexAt = 8;

// The index is filed as a float, which is why NaN, infinity and negative values are possible there
// and have to be refused.
std::string withLastIndex(std::string bytes, float last) {
    std::memcpy(bytes.data() + kLastIndexAt, &last, sizeof last);
    return bytes;
}

TEST(HorizonFile, WritesAndReadsBackNamesWithSwedishLetters) {
    qeltest::TempDir dir;
    ShadingFactor h = horizonWith(2);
    h.Name = "Horisont för solfångare";
    h.Part[1].Name = "ÅÄÖ åäö";
    ASSERT_TRUE(WriteHorizonFile(dir / "h.txt", h));
    const std::string bytes = plat::readFileBytes(dir / "h.txt");
    // "Ho" then the codes as two bytes each; ö is code 28.
    EXPECT_EQ(bytes.substr(0, 4), std::string("H\0o\0", 4));
    // "Horisont f" is 10 characters of two bytes each, so the ö starts at byte 20; 0x1c is 28.
    EXPECT_EQ(bytes.substr(2 * 10, 2), std::string("\x1c\0", 2));
    ShadingFactor back = ReadHorizonFile(dir / "h.txt");
    EXPECT_TRUE(back == asFiled(h));
    EXPECT_EQ(back.Part[1].Name, "ÅÄÖ åäö");
}

TEST(HorizonFile, TakesTheLargestHorizonAndBytesAfterTheRecord) {
    const ShadingFactor h = horizonWith(ShadingFactor::kLastPart);
    // 256 is the highest last-part index taken; the refusal test starts just above it, at 257.
    ShadingFactor back = ReadHorizonRecord(recordOf(h), "full");
    EXPECT_EQ(back.NrOfPart(), 256);
    EXPECT_TRUE(back == asFiled(h));
    // Saving over a longer file once left its tail behind; such files still open.
    back = ReadHorizonRecord(recordOf(horizonWith(1)) + std::string(100, 'x'), "tail");
    EXPECT_EQ(back.NrOfPart(), 1);
}

TEST(HorizonFile, RefusesDamagedRecords) {
    // The cut in the sky view takes off the 52 bytes after the table, then 1000 whole cells and 2
    // bytes more, so the record ends in the middle of a Single. The cut in the name leaves half of
    // a two-byte character.
    const std::string good = recordOf(horizonWith(3));
    const struct {
        const char *what;
        std::string bytes;
    } cases[] = {
        {"last index 257", withLastIndex(good, 257)},
        {"last index 300", withLastIndex(good, 300)},
        {"last index -1", withLastIndex(good, -1)},
        {"last index NaN", withLastIndex(good, std::numeric_limits<float>::quiet_NaN())},
        {"last index infinite", withLastIndex(good, std::numeric_limits<float>::infinity())},
        {"one byte short", good.substr(0, good.size() - 1)},
        {"cut in the parts", good.substr(0, 60)},
        // The sky view (361 x 91 Singles) ends 52 bytes before the record does.
        {"cut in the sky view", good.substr(0, good.size() - 52 - 4 * 1000 - 2)},
        {"cut in the name", good.substr(0, 1)},
        {"empty", ""},
        {"a name without its end", std::string(5000, 'A')},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(ReadHorizonRecord(c.bytes, "bad.txt"), plat::ReadError);
    }
}

TEST(HorizonFile, ValuesThatAreNoNumbersAreNamedAndNotTaken) {
    const ShadingFactor fresh;
    const struct {
        const char *field;
        std::function<float &(ShadingFactor &)> value;
    } cases[] = {
        {"Part(1).AngleHigh", [](ShadingFactor &h) -> float & { return h.Part[1].AngleHigh; }},
        {"Part(0).OpacTopAngleHigh", [](ShadingFactor &h) -> float & { return h.Part[0].OpacTopAngleHigh; }},
        {"ShadingFactors(1, 1, 2)", [](ShadingFactor &h) -> float & { return h.ShadingFactors(1, 1, 2); }},
        {"SFT(2, 3, -30)", [](ShadingFactor &h) -> float & { return h.SFT(2, 3, -30); }},
        {"TotalCounter(1, 4, 0)", [](ShadingFactor &h) -> float & { return h.TotalCounter(1, 4, 0); }},
        {"ShadeCounter(2, 0, 2)", [](ShadingFactor &h) -> float & { return h.ShadeCounter(2, 0, 2); }},
        {"SkyViewTable(180, 45)", [](ShadingFactor &h) -> float & { return h.SkyViewTable(180, 45); }},
        {"Lattitude", [](ShadingFactor &h) -> float & { return h.Lattitude; }},
        {"Decl2", [](ShadingFactor &h) -> float & { return h.Decl2; }},
        {"Decla(8)", [](ShadingFactor &h) -> float & { return h.Decla[8]; }},
    };
    // Each field is set to a marker, the record is written, and the marker's bytes are replaced by
    // the hostile value. This finds the field without knowing its offset, but only works while no
    // other value in the record equals the marker.
    for (const auto &c : cases)
        for (float hostile : qeltest::kHostileValues<float>) {
            SCOPED_TRACE(std::string(c.field) + " = " + readValueText(hostile));
            ShadingFactor h = horizonWith(2);
            constexpr float kMarker = 4321.125f;
            c.value(h) = kMarker;
            RejectedValues rejected;
            ShadingFactor back =
                ReadHorizonRecord(qeltest::withValueFor(recordOf(h), kMarker, hostile), "h.txt", &rejected);
            ASSERT_EQ(rejected.size(), 1u);
            EXPECT_EQ(rejected[0].field, c.field);
            // Compared as text because NaN is not equal to itself.
            EXPECT_EQ(readValueText(rejected[0].value), readValueText(hostile));
            ShadingFactor newPart = fresh;
            // A new horizon may have fewer parts than the one read, so parts 0 to 2 are made
            // before the accessor reaches into them.
            newPart.Part.resize(3);
            EXPECT_EQ(c.value(back), c.value(newPart)); // a new horizon's value
            EXPECT_EQ(back.Part[2].Name, "del 2");      // the rest is read
        }
}

TEST(HorizonFile, ASkyViewCellThatIsNoNumberKeepsTheValueTheHorizonHad) {
    // Read into a horizon in use: the cells the file spoils keep that horizon's values, not a new one's.
    ShadingFactor shown = horizonWith(2);
    shown.SkyViewTable(180, 45) = 0.75f;
    shown.SkyViewTable(0, 0) = 0.25f;
    ShadingFactor filed = horizonWith(2);
    // Two different markers, both exact as floats, so that each cell can be spoiled separately.
    constexpr float kFirst = 4321.125f, kSecond = 4321.25f;
    filed.SkyViewTable(180, 45) = kFirst;
    filed.SkyViewTable(0, 0) = kSecond;
    filed.SkyViewTable(360, 90) = 0.5f;
    std::string bytes =
        qeltest::withValueFor(recordOf(filed), kFirst, std::numeric_limits<float>::quiet_NaN());
    bytes = qeltest::withValueFor(bytes, kSecond, -std::numeric_limits<float>::infinity());
    plat::BinaryReader in(bytes, "h.txt");
    RejectedValues rejected;
    shown.load(in, &rejected);
    ASSERT_EQ(rejected.size(), 2u);
    // Rejections come in the order of the record, not in the order the cells were spoiled above.
    EXPECT_EQ(rejected[0].field, "SkyViewTable(0, 0)");
    EXPECT_EQ(rejected[1].field, "SkyViewTable(180, 45)");
    EXPECT_EQ(shown.SkyViewTable(180, 45), 0.75f);
    EXPECT_EQ(shown.SkyViewTable(0, 0), 0.25f);
    EXPECT_EQ(shown.SkyViewTable(360, 90), 0.5f);
    // A neighbour of a spoiled cell still takes the file's value.
    EXPECT_EQ(shown.SkyViewTable(1, 0), filed.SkyViewTable(1, 0));
}

TEST(HorizonFile, ARefusedFileChangesNothing) {
    qeltest::TempDir dir;
    const ShadingFactor current = horizonWith(2);
    ShadingFactor shown = current;
    put(dir / "bad.txt", withLastIndex(recordOf(horizonWith(3)), 257));
    try {
        // The throw comes before the assignment, so shown keeps its old contents. The message has
        // to name the file.
        shown = ReadHorizonFile(dir / "bad.txt");
        ADD_FAILURE() << "the file was taken";
    } catch (const plat::ReadError &e) {
        EXPECT_NE(std::string(e.what()).find("bad.txt"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(shown == current);
    // A record read into an existing horizon leaves it as it was, too.
    plat::BinaryReader in(recordOf(horizonWith(3)).substr(0, 200), "short");
    // 200 bytes reach past the last-part index, so load has already read good values when it
    // fails; it may not leave any of them in the horizon.
    EXPECT_THROW(shown.load(in), plat::ReadError);
    EXPECT_TRUE(shown == current);
}

TEST(HorizonFile, RefusesWhatIsNoFileOrTooLarge) {
    qeltest::TempDir dir;
    EXPECT_THROW(ReadHorizonFile(dir / "missing.txt"), plat::ReadError);
    EXPECT_THROW(ReadHorizonFile(dir.path()), plat::ReadError);
    {
        std::ofstream big(dir / "big.txt", std::ios::binary);
        // Seeking to the limit and writing one byte makes the file exactly one byte too long
        // without writing the rest. The inner block closes the stream before the file is read.
        big.seekp(static_cast<std::streamoff>(kHorizonFileMaxBytes));
        big.put('x');
    }
    EXPECT_THROW(ReadHorizonFile(dir / "big.txt"), plat::ReadError);
}

} // namespace
} // namespace qel
