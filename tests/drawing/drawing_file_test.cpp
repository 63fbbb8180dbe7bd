// The drawing block and the drawing file: exact round trips, entries in any order, and damaged or
// foreign input that must leave the open drawing as it was.
#include "drawing/drawing_file.h"

#include "common/coded_string.h"
#include "platform/binary_io.h"
#include "platform/read_error.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;
using namespace qel::drawing;

// Drawings are built in memory, saved to a byte string and loaded back, then compared as bytes or
// with operator==. sample() supplies the drawing, blockOf() turns it into bytes, and the small
// encoders make single names and values that tests find, move or splice into those bytes. The
// block tests call Load directly and expect damage to throw, while the file tests use
// OpenDrawingFile, which reports failure in its result. The lists count from 1, so each has one
// slot more than its count: two bodies take three slots.
QELArchFile sample() {
    QELArchFile a;
    a.MallName = "Mall";
    a.Password = "lösen";
    a.CubeNr = 2;
    a.Cube.resize(3);
    a.Cube[2].Name = "Flygel";
    a.Cube[2].Angle = 90;
    a.FasadeDataNr = 1;
    a.FasadeDataList.resize(2);
    a.FasadeDataList[1].Parts = {{1, 1, 0.4f}, {1, 2, 2}, {1, 0, 0}};
    a.Lot_Length = 40;
    a.UserRights = 3;
    a.Rev.WallArea = 123.5f;
    return a;
}

// Takes the drawing by value, so nothing that Save changes in it reaches the caller's object.
std::string blockOf(QELArchFile d) {
    plat::BinaryWriter w;
    d.Save(w);
    return w.bytes();
}

// An entry in the block is its name as a coded string followed by its value, so this plus
// int32Bytes or floatBytes gives the exact bytes of one entry.
std::string coded(const std::string &text) {
    plat::BinaryWriter w;
    WriteCodedString(w, text);
    return w.bytes();
}

std::string int32Bytes(std::int32_t v) {
    plat::BinaryWriter w;
    w.writeInt32(v);
    return w.bytes();
}

std::string floatBytes(float v) {
    plat::BinaryWriter w;
    w.writeFloat(v);
    return w.bytes();
}

// The block with extra bytes put just before its end mark.
std::string withBeforeEnd(std::string block, const std::string &extra) {
    // Searches from the back for the last mark. Without one, rfind gives npos and insert throws
    // std::out_of_range.
    const size_t end = block.rfind(coded("EndQELArchFile"));
    block.insert(end, extra);
    return block;
}

TEST(DrawingBlock, RoundTripIsByteForByte) {
    QELArchFile a = sample();
    a.LockMall = 1; // as every read leaves it
    const std::string first = blockOf(a);
    QELArchFile back;
    plat::BinaryReader r(first);
    ASSERT_EQ(back.Load(r), 0);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(blockOf(back), first);
}

TEST(DrawingBlock, EntriesInAnotherOrderAndRepeated) {
    // "UserRights" moved from its place to the end of the block.
    std::string block = blockOf(sample());
    const std::string rights = coded("UserRights") + int32Bytes(3);
    const size_t at = block.find(rights);
    // The searched bytes include the value 3, so this also stops the test if sample() gets other
    // user rights; erase at npos would throw.
    ASSERT_NE(at, std::string::npos);
    block.erase(at, rights.size());
    block = withBeforeEnd(block, rights);
    QELArchFile moved;
    plat::BinaryReader r(block);
    ASSERT_EQ(moved.Load(r), 0);
    EXPECT_EQ(moved.UserRights, 3);
    EXPECT_EQ(moved.Cube[2].Name, "Flygel");

    // A repeated entry: the later value holds.
    const std::string repeated = withBeforeEnd(blockOf(sample()), coded("Lot_Length") + floatBytes(55));
    QELArchFile twice;
    plat::BinaryReader r2(repeated);
    ASSERT_EQ(twice.Load(r2), 0);
    // The block holds Lot_Length twice: 40 from sample(), then 55 just before the end mark.
    EXPECT_EQ(twice.Lot_Length, 55);
}

TEST(DrawingBlock, DamageLeavesTheDrawingAsItWas) {
    const std::string block = blockOf(sample());
    // A cut here keeps every entry and drops only the mark, so a block that merely stops must
    // count as damaged.
    const size_t end = block.rfind(coded("EndQELArchFile"));
    struct Case {
        const char *what;
        std::string bytes;
    };
    const Case cases[] = {
        {"cut in the header", block.substr(0, 10)},
        {"cut inside the lists", block.substr(0, block.size() / 2)},
        {"cut before the end mark", block.substr(0, end)},
        {"unknown entry", withBeforeEnd(block, coded("Bogus") + int32Bytes(1))},
    };
    for (const Case &c : cases) {
        QELArchFile open;
        // Differs from the block's "Mall", so a Load that stored entries before failing would show
        // up in the comparison with the copy.
        open.MallName = "open";
        open.CubeNr = 0;
        const QELArchFile before = open;
        plat::BinaryReader r(c.bytes);
        EXPECT_ANY_THROW(open.Load(r)) << c.what;
        EXPECT_EQ(open, before) << c.what;
    }
}

TEST(DrawingBlock, PasswordRoundTripsUpToTwentyTwoCharacters) {
    for (const std::string password : {"", "x", "sju bokstäver", "1234567890123456789012"}) {
        QELArchFile a;
        a.Password = password;
        QELArchFile back;
        const std::string block = blockOf(a);
        plat::BinaryReader r(block);
        ASSERT_EQ(back.Load(r), 0);
        // Only the end is compared, which accepts extra characters in front of the password.
        EXPECT_TRUE(back.Password.ends_with(password)) << password;
        if (password.size() == 22) {
            EXPECT_EQ(block.find(password), std::string::npos); // never stored in plain text
        }
    }
}

TEST(DrawingFile, SavedFileOpensAsTheSameDrawing) {
    qeltest::TempDir dir;
    const auto path = dir.path() / "plan.qel_graph";
    QELArchFile a = sample();
    ASSERT_TRUE(SaveDrawingFile(path, a).ok);
    // Saving sets LockMall in the caller's drawing too. The byte comparison below relies on it,
    // because reading leaves 1 in the opened drawing.
    EXPECT_EQ(a.LockMall, 1);
    QELArchFile open;
    const DrawingFileResult read = OpenDrawingFile(path, open);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(blockOf(open), blockOf(a));
}

TEST(DrawingFile, ForeignMissingOrDamagedFileLeavesTheOpenDrawing) {
    qeltest::TempDir dir;
    QELArchFile other = sample();
    other.MyID = "B7";
    const std::string good = blockOf(sample());
    struct Case {
        const char *what;
        std::string bytes;
        // False means nothing is written at the path, which keeps a missing file apart from an
        // empty one.
        bool write;
    };
    const Case cases[] = {
        {"foreign identifier", blockOf(other), true},
        {"truncated", good.substr(0, good.size() - 3), true},
        {"missing", {}, false},
    };
    for (const Case &c : cases) {
        const auto path = dir.path() / (std::string(c.what) + ".qel_graph");
        if (c.write)
            qeltest::writeAll(path, c.bytes);
        QELArchFile open = sample();
        open.MallName = "the open one";
        const QELArchFile before = open;
        const DrawingFileResult read = OpenDrawingFile(path, open);
        EXPECT_FALSE(read.ok) << c.what;
        EXPECT_FALSE(read.error.empty()) << c.what;
        EXPECT_EQ(open, before) << c.what;
    }
}

} // namespace
