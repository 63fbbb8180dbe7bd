/*
 * Checks the layout of a binary file of fixed size, built in memory by sunTableFileBytes and put
 * on disk by WriteSunTableFile. The tests start from sampleData(), change values where needed and
 * read the bytes back at fixed offsets. These offsets add up as follows: 8 bytes of header, 201
 * classes of ten 16-bit values up to 4028, 41 rows of four 16-bit values up to 4356, the number
 * 1111, 90 floats from 4358 to 4718, and the number 2222.
 */
#include "common/sun_table_file.h"

#include "platform/binary_io.h"
#include "platform/vb.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace qel;
using plat::ReadMode;

// Every value different, so a misplaced one shows.
std::unique_ptr<SunTableFileData> sampleData() {
    auto d = std::make_unique<SunTableFileData>();
    d->KlmHeader[0] = 0x01020304;
    d->KlmHeader[1] = -5;
    // Part 0, level 0 and the levels above 5 are filled too, though the file holds parts 1 and 2
    // with levels 1 to 5 only; a loop that starts or ends wrongly then writes a number the layout
    // test does not expect.
    for (int part = 0; part <= 2; ++part)
        for (int level = 0; level <= 12; ++level)
            for (int c = -100; c <= 100; ++c)
                d->TempLevelHours[part][level][c] = static_cast<std::int16_t>(part * 1000 + level * 100 + c);
    for (int column = 1; column <= 4; ++column)
        for (int row = 0; row <= 40; ++row)
            d->ClimateTempTable[column][row] = static_cast<float>(column) + row / 10.0f;
    for (int t = 1; t <= 3; ++t)
        for (int a = 1; a <= 2; ++a)
            for (int b = 0; b <= 4; ++b)
                for (int c = -4; c <= 4; ++c)
                    d->SunTable[t][a][b][c] = static_cast<float>(t * 1000 + a * 100 + b * 10 + c);
    // SunTableChoice is not set here. The layout test finds table 2 in the file, so it depends on
    // 2 being the initial choice.
    return d;
}

TEST(SunTableFile, LayoutAndSize) {
    const auto d = sampleData();
    const std::string bytes = sunTableFileBytes(*d);
    ASSERT_EQ(bytes.size(), sunTableFileSize);
    ASSERT_EQ(bytes.size(), 4720u);

    plat::BinaryReader r(bytes);
    EXPECT_EQ(r.readInt32(ReadMode::Strict), 0x01020304);
    EXPECT_EQ(r.readInt32(ReadMode::Strict), -5);
    // Class -100 first: day part 1 levels 1..5, then day part 2.
    EXPECT_EQ(r.readInt16(ReadMode::Strict), 1000 + 100 - 100);
    r.seek(8 + 5 * 2);
    EXPECT_EQ(r.readInt16(ReadMode::Strict), 2000 + 100 - 100);
    // A class takes 2 parts * 5 levels * 2 bytes = 20 bytes, and 200 classes, -100 to 99, come
    // before class 100.
    r.seek(8 + 200 * 20 + 9 * 2); // class 100, day part 2, level 5
    EXPECT_EQ(r.readInt16(ReadMode::Strict), 2000 + 500 + 100);
    // Row 0: columns 1, 3, 2, 4 in tenths.
    r.seek(4028);
    EXPECT_EQ(r.readInt16(ReadMode::Strict), 10);
    EXPECT_EQ(r.readInt16(ReadMode::Strict), 30);
    EXPECT_EQ(r.readInt16(ReadMode::Strict), 20);
    EXPECT_EQ(r.readInt16(ReadMode::Strict), 40);
    r.seek(4028 + 40 * 8); // row 40, column 1: 1 + 4.0
    EXPECT_EQ(r.readInt16(ReadMode::Strict), 50);
    r.seek(4356);
    EXPECT_EQ(r.readInt16(ReadMode::Strict), 1111);
    // Only the chosen table (2), c running fastest.
    EXPECT_EQ(r.readFloat(ReadMode::Strict), 2000 + 100 + 0 - 4);
    EXPECT_EQ(r.readFloat(ReadMode::Strict), 2000 + 100 + 0 - 3);
    // Nine values of c make one step of b, so the tenth float is the first with b = 1.
    r.seek(4358 + 9 * 4);
    EXPECT_EQ(r.readFloat(ReadMode::Strict), 2000 + 100 + 10 - 4);
    // The last of the 2 * 5 * 9 = 90 floats: a = 2, b = 4, c = 4.
    r.seek(4358 + 89 * 4);
    EXPECT_EQ(r.readFloat(ReadMode::Strict), 2000 + 200 + 40 + 4);
    r.seek(4718);
    EXPECT_EQ(r.readInt16(ReadMode::Strict), 2222);
    EXPECT_TRUE(r.atEnd());
}

TEST(SunTableFile, OnlyTheChosenSunTable) {
    auto d = sampleData();
    d->SunTableChoice = 3;
    plat::BinaryReader r(sunTableFileBytes(*d));
    r.seek(4358);
    EXPECT_EQ(r.readFloat(ReadMode::Strict), 3000 + 100 - 4);
    // The choice serves as an index into tables 1 to 3, so 4 throws instead of reading beyond
    // them.
    d->SunTableChoice = 4;
    EXPECT_THROW(sunTableFileBytes(*d), vb::SubscriptOutOfRange);
}

TEST(SunTableFile, TenthsRoundHalfToEven) {
    auto d = sampleData();
    // 2.25 and 2.75 are exact in binary, so 22.5 and 27.5 are true ties and go to the even
    // neighbours 22 and 28. Rounding half up would give 23 for the first.
    d->ClimateTempTable[1][0] = 2.25f;
    d->ClimateTempTable[3][0] = 2.75f;
    d->ClimateTempTable[2][0] = -2.25f;
    d->ClimateTempTable[4][0] = -3276.7f;
    plat::BinaryReader r(sunTableFileBytes(*d));
    r.seek(4028);
    EXPECT_EQ(r.readInt16(ReadMode::Strict), 22);
    EXPECT_EQ(r.readInt16(ReadMode::Strict), 28);
    EXPECT_EQ(r.readInt16(ReadMode::Strict), -22);
    EXPECT_EQ(r.readInt16(ReadMode::Strict), -32767);
}

TEST(SunTableFile, OverflowWritesNothing) {
    qeltest::TempDir dir;
    auto d = sampleData();
    // In tenths this is 32768, one more than a 16-bit value can hold; -3276.7 in the test above
    // still fits.
    d->ClimateTempTable[2][7] = 3276.8f;
    EXPECT_THROW(WriteSunTableFile(dir / "sun.clm", *d), vb::Overflow);
    // The exception must come before the target appears, so that a failed write leaves no partial
    // file.
    EXPECT_FALSE(std::filesystem::exists(dir / "sun.clm"));
}

TEST(SunTableFile, ReplacesALongerFileWhole) {
    qeltest::TempDir dir;
    const auto target = dir / "37416 Stockholm.clm";
    // Longer than the new content: writing over it without truncating would leave 1280 old bytes
    // at the end.
    qeltest::writeAll(target, std::string(6000, '\x5A'));
    const auto d = sampleData();
    ASSERT_TRUE(WriteSunTableFile(target, *d));
    const std::string written = qeltest::readAll(target);
    EXPECT_EQ(written.size(), 4720u); // no stale tail after 2222
    EXPECT_EQ(written, sunTableFileBytes(*d));
}

TEST(SunTableFile, NewFileIsExactly4720Bytes) {
    qeltest::TempDir dir;
    ASSERT_TRUE(WriteSunTableFile(dir / "new.clm", *sampleData()));
    EXPECT_EQ(std::filesystem::file_size(dir / "new.clm"), 4720u);
    // A missing folder is not created, and the write reports this by returning false, whereas data
    // that does not fit throws.
    EXPECT_FALSE(WriteSunTableFile(dir / "missing" / "x.clm", *sampleData()));
}

} // namespace
