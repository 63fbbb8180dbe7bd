/*
 * Checks the exact little-endian bytes that BinaryWriter produces and that BinaryReader turns them
 * back into the same values. The writer collects bytes in memory and saves them; the reader takes
 * a byte string or a file and moves its position forward as values are read. The mode is passed
 * with each read: Strict throws plat::ReadError when bytes run out, ZeroFill supplies zeros and
 * moves on. The tests at the end use real files to check which ones are refused, by type and by
 * size bound.
 */
#include "platform/binary_io.h"
#include "platform/text_file.h"
#include "support/test_env.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include <limits>
#include <sys/stat.h>

namespace {

using plat::BinaryReader;
using plat::BinaryWriter;
using plat::ReadMode;

// Gives two uppercase digits for each byte with one space between bytes, so "\x70\x11" becomes "70
// 11" and an empty string stays empty. A failed comparison then shows readable bytes.
std::string hex(const std::string &bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (char c : bytes) {
        // Plain char can be signed: 0xC0 would then be -64, and shifting it right by four gives
        // -4, an index before the start of digits. As unsigned char it gives 12 and 0, thus "C0".
        const auto b = static_cast<unsigned char>(c);
        if (!out.empty())
            out += ' ';
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

TEST(BinaryWriter, KnownBytes) {
    struct Case {
        const char *what;
        void (*write)(BinaryWriter &);
        const char *bytes;
    };
    // Numbers are stored low byte first: 70000 is 0x00011170, so its bytes are 70 11 01 00. A Date
    // is stored as a Double counting days, 36526 for 2000-01-01. The raw bytes are given with a
    // length, since the zero byte would otherwise end the text after the "a".
    const Case cases[] = {
        {"1.5 Single", [](BinaryWriter &w) { w.writeFloat(1.5f); }, "00 00 C0 3F"},
        {"version 201206 Single", [](BinaryWriter &w) { w.writeFloat(201206.0f); }, "80 7D 44 48"},
        {"70000 Long", [](BinaryWriter &w) { w.writeInt32(70000); }, "70 11 01 00"},
        {"True Integer", [](BinaryWriter &w) { w.writeInt16(-1); }, "FF FF"},
        {"settings header 20071", [](BinaryWriter &w) { w.writeInt16(20071); }, "67 4E"},
        {"settings header 20121", [](BinaryWriter &w) { w.writeInt16(20121); }, "99 4E"},
        {"Integer minimum", [](BinaryWriter &w) { w.writeInt16(-32768); }, "00 80"},
        {"Long -2", [](BinaryWriter &w) { w.writeInt32(-2); }, "FE FF FF FF"},
        {"1.0 Double", [](BinaryWriter &w) { w.writeDouble(1.0); }, "00 00 00 00 00 00 F0 3F"},
        {"2000-01-01 Date", [](BinaryWriter &w) { w.writeDate(36526.0); }, "00 00 00 00 C0 D5 E1 40"},
        {"Byte 200", [](BinaryWriter &w) { w.writeByte(200); }, "C8"},
        {"raw bytes", [](BinaryWriter &w) { w.writeBytes(std::string("a\0b", 3)); }, "61 00 62"},
    };
    for (const Case &c : cases) {
        BinaryWriter w;
        c.write(w);
        EXPECT_EQ(hex(w.bytes()), c.bytes) << c.what;
    }
}

TEST(BinaryWriter, AWholeTableOfSinglesIsTheBytesOfItsValuesOneByOne) {
    // Written after other bytes, as a record's table is; signed zero, the smallest subnormal, a NaN
    // and the infinities keep their bit patterns.
    const float values[] = {1.5f,
                            -0.0f,
                            201206.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::quiet_NaN(),
                            -std::numeric_limits<float>::infinity()};
    BinaryWriter table;
    table.writeInt16(-1);
    table.writeFloats(values);
    EXPECT_EQ(hex(table.bytes()),
              "FF FF 00 00 C0 3F 00 00 00 80 80 7D 44 48 01 00 00 00 00 00 C0 7F 00 00 80 FF");
    BinaryWriter single;
    single.writeInt16(-1);
    for (float v : values)
        single.writeFloat(v);
    EXPECT_EQ(table.bytes(), single.bytes());
    BinaryWriter none;
    none.writeFloats({});
    EXPECT_EQ(none.size(), 0u);
}

TEST(BinaryReader, AWholeTableOfSinglesReadsAsItsValuesOneByOne) {
    // The bytes of the writer's table above, after a two-byte value, so the table starts off alignment.
    const std::string bytes("\xFF\xFF\x00\x00\xC0\x3F\x00\x00\x00\x80\x80\x7D\x44\x48\x01\x00\x00\x00"
                            "\x00\x00\xC0\x7F\x00\x00\x80\xFF",
                            26);
    const std::uint32_t bits[] = {0x3FC00000u, 0x80000000u, 0x48447D80u,
                                  0x00000001u, 0x7FC00000u, 0xFF800000u};
    BinaryReader r(bytes);
    ASSERT_EQ(r.readInt16(ReadMode::Strict), -1);
    float table[6] = {};
    r.readFloats(table, ReadMode::Strict);
    // Bits are compared because values would not do: a NaN is unequal to itself, and -0.0f equals
    // 0.0f, so a lost sign would go unseen.
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(table[i]), bits[i]) << i;
    EXPECT_TRUE(r.atEnd());
    r.readFloats({}, ReadMode::Strict); // nothing asked, nothing read, even at the end
    EXPECT_EQ(r.position(), 26u);
}

TEST(BinaryReader, AShortTableOfSinglesStopsAtTheValueThatDoesNotFit) {
    // Two whole Singles and three bytes of a third.
    const std::string bytes("\x00\x00\xC0\x3F\x00\x00\x20\x40\x00\x00\x80", 11);
    float strict[3] = {7, 7, 7};
    BinaryReader r(bytes);
    // Eight of the eleven bytes hold two whole values. The third needs four and finds three, so
    // the read throws, yet the first two stay in the array and the position stays at 8, the start
    // of the value that did not fit.
    EXPECT_THROW(r.readFloats(strict, ReadMode::Strict), plat::ReadError);
    EXPECT_EQ(strict[0], 1.5f);
    EXPECT_EQ(strict[1], 2.5f);
    EXPECT_EQ(strict[2], 7.0f);
    EXPECT_EQ(r.position(), 8u);

    float filled[3] = {7, 7, 7};
    BinaryReader z(bytes);
    z.readFloats(filled, ReadMode::ZeroFill);
    EXPECT_EQ(filled[1], 2.5f);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(filled[2]), 0x00800000u); // the missing high byte reads as zero
    EXPECT_EQ(z.position(), 12u);
}

TEST(BinaryIo, RoundTripOfEveryWidth) {
    BinaryWriter w;
    w.writeInt16(-12345);
    w.writeInt32(std::numeric_limits<std::int32_t>::min());
    w.writeFloat(-0.1f);
    w.writeDouble(1e-300);
    w.writeDate(41000.75);
    w.writeByte(255);
    w.writeBytes("xyz");
    w.writeFloat(std::numeric_limits<float>::infinity());
    ASSERT_EQ(w.size(), 2u + 4 + 4 + 8 + 8 + 1 + 3 + 4);

    BinaryReader r(w.bytes());
    EXPECT_EQ(r.readInt16(ReadMode::Strict), -12345);
    EXPECT_EQ(r.readInt32(ReadMode::Strict), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(r.readFloat(ReadMode::Strict), -0.1f);
    EXPECT_EQ(r.readDouble(ReadMode::Strict), 1e-300);
    EXPECT_EQ(r.readDate(ReadMode::Strict), 41000.75);
    EXPECT_EQ(r.readByte(ReadMode::Strict), 255);
    EXPECT_EQ(r.readBytes(3, ReadMode::Strict), "xyz");
    EXPECT_TRUE(std::isinf(r.readFloat(ReadMode::Strict)));
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(r.remaining(), 0u);
}

TEST(BinaryReader, KnownBytesRead) {
    // The length is passed because the eighth byte is zero: without it the string would end after
    // seven bytes.
    BinaryReader r(std::string("\x80\x7D\x44\x48\x70\x11\x01\x00\xFF\xFF", 10));
    EXPECT_EQ(r.readFloat(ReadMode::Strict), 201206.0f);
    EXPECT_EQ(r.readInt32(ReadMode::Strict), 70000);
    EXPECT_EQ(r.readInt16(ReadMode::Strict), -1);
}

TEST(BinaryReader, PositionSeekAndRemaining) {
    BinaryReader r(std::string("\x01\x00\x02\x00\x03\x00", 6));
    EXPECT_EQ(r.size(), 6u);
    EXPECT_EQ(r.readInt16(ReadMode::Strict), 1);
    EXPECT_EQ(r.position(), 2u);
    EXPECT_EQ(r.remaining(), 4u);
    r.seek(4);
    EXPECT_EQ(r.readInt16(ReadMode::Strict), 3);
    r.seek(2);
    EXPECT_EQ(r.readInt16(ReadMode::Strict), 2);
    // A seek past the end is accepted. The remaining count must then be 0: a plain 6 - 100 in an
    // unsigned type would wrap to a huge number.
    r.seek(100);
    EXPECT_EQ(r.remaining(), 0u);
    EXPECT_TRUE(r.atEnd());
}

TEST(BinaryReader, StrictShortReadThrowsAndKeepsPosition) {
    BinaryReader r(std::string("\x01\x02\x03\x04\x05\x06", 6), "project.qel");
    r.seek(4);
    // Caught by hand, unlike the EXPECT_THROW checks below, because the text of the message is
    // checked too: the reader's name, the position and the number of bytes asked for.
    try {
        r.readInt32(ReadMode::Strict);
        FAIL() << "a truncated Long must not be read";
    } catch (const plat::ReadError &e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("project.qel"), std::string::npos) << message;
        EXPECT_NE(message.find("position 4"), std::string::npos) << message;
        EXPECT_NE(message.find("4 bytes"), std::string::npos) << message;
    }
    EXPECT_EQ(r.position(), 4u);
    // What is there can still be read.
    EXPECT_EQ(r.readInt16(ReadMode::Strict), 0x0605);
    EXPECT_THROW(r.readByte(ReadMode::Strict), plat::ReadError);
    EXPECT_THROW(r.readDouble(ReadMode::Strict), plat::ReadError);
    EXPECT_THROW(r.readBytes(1, ReadMode::Strict), plat::ReadError);
}

TEST(BinaryReader, StrictReadOfADamagedCountFailsBeforeAllocating) {
    BinaryReader r(std::string("abc"));
    // The string holds three bytes. A reader that made room for the count before comparing it with
    // what remains would end in std::length_error or std::bad_alloc, not ReadError, and fail this
    // check.
    EXPECT_THROW(r.readBytes(std::numeric_limits<size_t>::max() / 2, ReadMode::Strict), plat::ReadError);
    EXPECT_EQ(r.position(), 0u);
}

TEST(BinaryReader, ZeroFillPastTheEnd) {
    // Two bytes left: a Long reads them and zeros for the rest.
    BinaryReader r(std::string("\x34\x12", 2));
    EXPECT_EQ(r.readInt32(ReadMode::ZeroFill), 0x1234);
    EXPECT_EQ(r.position(), 4u);
    EXPECT_EQ(r.readInt16(ReadMode::ZeroFill), 0);
    EXPECT_EQ(r.readFloat(ReadMode::ZeroFill), 0.0f);
    EXPECT_EQ(r.readDouble(ReadMode::ZeroFill), 0.0);
    EXPECT_EQ(r.readByte(ReadMode::ZeroFill), 0);
    EXPECT_EQ(r.readBytes(3, ReadMode::ZeroFill), std::string(3, '\0'));
    // The mode belongs to the single call: after all the ZeroFill reads a Strict read still
    // throws.
    EXPECT_THROW(r.readInt16(ReadMode::Strict), plat::ReadError);
}

TEST(BinaryIo, SaveAndLoadFile) {
    qeltest::TempDir dir;
    BinaryWriter w;
    w.writeInt16(20071);
    w.writeFloat(2.5f);
    ASSERT_TRUE(w.saveTo(dir / "data.bin"));
    EXPECT_EQ(qeltest::readAll(dir / "data.bin"), w.bytes());

    BinaryReader r = BinaryReader::fromFile(dir / "data.bin");
    EXPECT_EQ(r.name(), (dir / "data.bin").string());
    EXPECT_EQ(r.readInt16(ReadMode::Strict), 20071);
    EXPECT_EQ(r.readFloat(ReadMode::Strict), 2.5f);
}

TEST(BinaryIo, UnreadableFileIsReportedWithItsName) {
    qeltest::TempDir dir;
    // The folder is tried as well as the missing file, since Linux lets a folder be opened for
    // reading and fails only when its bytes are read.
    for (const auto &p : {dir / "missing.bin", dir.path()}) {
        try {
            BinaryReader::fromFile(p);
            FAIL() << p;
        } catch (const plat::ReadError &e) {
            EXPECT_NE(std::string(e.what()).find(p.string()), std::string::npos) << e.what();
        }
    }
}

} // namespace

namespace {

// Whether reading file with readFileBytes(bound) throws, and the message.
std::string readRefusal(const std::filesystem::path &file, std::uint64_t bound = plat::kAnyFileLimit) {
    try {
        (void)plat::readFileBytes(file, bound);
    } catch (const plat::ReadError &e) {
        // An empty result means that the file was read; other kinds of exception pass through and
        // fail the calling test.
        return e.what();
    }
    return {};
}

} // namespace

// Only a regular file within its kind's bound is read: a device is never read to the end of memory, a pipe
// is never waited on, a folder and a file too large are named in the message.
TEST(BinaryIo, OnlyRegularFilesWithinTheirBoundAreRead) {
    qeltest::TempDir dir;
    std::filesystem::create_symlink("/dev/zero", dir / "zero.tot");
    // With no writer, opening the pipe for reading in the ordinary way would block, so a reader
    // that did so would hang here and not fail.
    ASSERT_EQ(::mkfifo((dir / "pipe.tot").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder.tot");
    qeltest::writeAll(dir / "big.tot", std::string(1001, 'x'));
    for (const char *name : {"zero.tot", "pipe.tot", "folder.tot"}) {
        const std::string why = readRefusal(dir / name);
        EXPECT_NE(why.find(name), std::string::npos) << name << ": " << why;
    }
    // The bound is inclusive: 1001 bytes are refused at 1000, with the size found in the message,
    // and read at 1001.
    EXPECT_NE(readRefusal(dir / "big.tot", 1000).find("1001 bytes"), std::string::npos);
    EXPECT_EQ(readRefusal(dir / "big.tot", 1001), "");
    EXPECT_EQ(plat::readFileBytes(dir / "big.tot", 1001).size(), 1001u);
}

// Each kind of file has a bound of its own: a library or table the size of a large project is refused
// before it fills memory, a project or climate of that size is read.
TEST(BinaryIo, EachKindOfFileIsReadUpToItsOwnBound) {
    // The file below is one byte over kAnyFileLimit; these strict comparisons guarantee that it
    // still fits the project and climate bounds.
    static_assert(plat::kAnyFileLimit < plat::kProjectFileLimit && plat::kAnyFileLimit < plat::kClimateFileLimit);
    qeltest::TempDir dir;
    // The stream is a temporary, closed at the end of its statement, so the "x" is in the file
    // before resize_file extends it with zeros.
    const std::filesystem::path file = dir / "large.txt";
    { std::ofstream(file) << "x"; }
    std::filesystem::resize_file(file, plat::kAnyFileLimit + 1); // sparse: no disk is filled
    EXPECT_THROW((void)plat::LineReader::open(file), plat::ReadError);
    EXPECT_THROW((void)plat::BinaryReader::fromFile(file), plat::ReadError);
    // The text has no line break, only "x" and zeros after it, so just the first character is
    // compared.
    EXPECT_EQ(plat::LineReader::open(file, plat::kClimateFileLimit).nextLine().substr(0, 1), "x");
    EXPECT_EQ(plat::BinaryReader::fromFile(file, plat::kProjectFileLimit).size(), plat::kAnyFileLimit + 1);
}
