#pragma once
// Little-endian binary values as the program's data files store them: no padding, no length prefixes.
// Values are assembled byte by byte, never copied as structs, so the layout does not depend on the compiler.
#include "platform/atomic_file.h"
#include "platform/read_error.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace plat {

// How large a file of each kind may be before a reader refuses it instead of filling memory with it: the
// largest file of the kind the program meets, with room to spare.
inline constexpr std::uint64_t kProjectFileLimit = 64ull << 20;    // a project: hundreds of KB, horizons and all
inline constexpr std::uint64_t kClimateFileLimit = 64ull << 20;    // a climate: an hourly year is 250 KB
inline constexpr std::uint64_t kAnyFileLimit = 16ull << 20;        // libraries, tables, settings: 100 KB at most
inline constexpr std::uint64_t kNotesFileLimit = 16ull << 20;      // a project's notes
inline constexpr std::uint64_t kDefinitionFileLimit = 16ull << 20; // a report definition or diagram
inline constexpr std::uint64_t kAnalysisFileLimit = 64ull << 20;   // a measures analysis

// The whole file as bytes. Throws FileReadError naming the file and why when it cannot be opened or read,
// is not a regular file (a folder, a device, a pipe: never waited on) or is larger than maxBytes.
std::string readFileBytes(const std::filesystem::path &file, std::uint64_t maxBytes = kAnyFileLimit);

// What a read does when the data ends before the value does. Older layouts rely on zeros past the end;
// everywhere else a short read is damage and must not produce a value.
enum class ReadMode {
    Strict,   // throws ReadError naming the position and the width; the position does not move
    ZeroFill, // the missing bytes read as zeros
};

// Reads values from a buffer it owns. Positions are byte offsets from 0.
class BinaryReader {
public:
    // name appears in error messages, usually the file's path.
    explicit BinaryReader(std::string bytes, std::string name = {});
    static BinaryReader fromFile(const std::filesystem::path &file, std::uint64_t maxBytes = kAnyFileLimit);

    size_t position() const { return pos_; }
    size_t size() const { return data_.size(); }
    size_t remaining() const { return pos_ < data_.size() ? data_.size() - pos_ : 0; }
    bool atEnd() const { return pos_ >= data_.size(); }
    // Any position is accepted, including one past the end; the next read decides by its mode.
    void seek(size_t position) { pos_ = position; }
    const std::string &name() const { return name_; }

    // A zero-fill read past the end still moves the position by the full width, as a file position would.
    // Integer; Boolean fields hold -1 for True
    std::int16_t readInt16(ReadMode mode) { return static_cast<std::int16_t>(next<2>(mode, "Integer")); }
    std::int32_t readInt32(ReadMode mode) { return static_cast<std::int32_t>(next<4>(mode, "Long")); }
    float readFloat(ReadMode mode) { // Single
        return std::bit_cast<float>(static_cast<std::uint32_t>(next<4>(mode, "Single")));
    }
    double readDouble(ReadMode mode) { return std::bit_cast<double>(next<8>(mode, "Double")); }
    // Date: days since 1899-12-30 as a Double
    double readDate(ReadMode mode) { return std::bit_cast<double>(next<8>(mode, "Date")); }
    // Singles into every element of out, as readFloat value by value gives them: a short read fails, or
    // fills, at the value that does not fit, the values before it read.
    void readFloats(std::span<float> out, ReadMode mode);
    std::uint8_t readByte(ReadMode mode);
    std::string readBytes(size_t count, ReadMode mode);

private:
    // The bytes of the next width that exist; throws in strict mode when some are missing.
    size_t require(size_t width, ReadMode mode, const char *what) const;
    // Copies width bytes from the position into out (zeros past the end) and moves on.
    void take(unsigned char *out, size_t width, ReadMode mode, const char *what);
    // The next Width bytes as a little-endian number. A file's values are read by the ten thousand, so
    // the read of bytes that are all there is inline; only a short read goes through take.
    template <size_t Width> std::uint64_t next(ReadMode mode, const char *what) {
        unsigned char shortRead[Width];
        const unsigned char *b = shortRead;
        if (remaining() >= Width) {
            b = reinterpret_cast<const unsigned char *>(data_.data()) + pos_;
            pos_ += Width;
        } else {
            take(shortRead, Width, mode, what);
        }
        std::uint64_t value = 0;
        for (size_t i = 0; i < Width; ++i)
            value |= std::uint64_t(b[i]) << (8 * i);
        return value;
    }

    std::string data_;
    std::string name_;
    size_t pos_ = 0;
};

// Appends values to a byte string.
class BinaryWriter {
public:
    BinaryWriter() = default;
    // Writes into the given string's room from its start, so a writer made again and again for output of
    // about the same size does not grow its buffer each time.
    explicit BinaryWriter(std::string room) : data_(std::move(room)) { data_.clear(); }

    // In the header: a record writes thousands of these, each a few instructions once inlined.
    void writeInt16(std::int16_t value) { putLE(static_cast<std::uint16_t>(value), 2); }
    void writeInt32(std::int32_t value) { putLE(static_cast<std::uint32_t>(value), 4); }
    void writeFloat(float value) { putLE(std::bit_cast<std::uint32_t>(value), 4); }
    // The same bytes as writeFloat value by value, in one write.
    void writeFloats(std::span<const float> values);
    void writeDouble(double value);
    void writeDate(double oleDays);
    void writeByte(std::uint8_t value);
    void writeBytes(std::string_view bytes);

    const std::string &bytes() const { return data_; }
    // The bytes written, handed over without a copy; the writer is left empty.
    std::string release() { return std::move(data_); }
    size_t size() const { return data_.size(); }

    // Replaces file with the bytes written so far, atomically.
    WriteResult saveTo(const std::filesystem::path &file) const;

private:
    // The value's bytes gathered first and appended at once, not byte by byte.
    void putLE(std::uint64_t bits, int width) {
        char b[8];
        for (int i = 0; i < width; ++i)
            b[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
        data_.append(b, static_cast<size_t>(width));
    }

    std::string data_;
};

} // namespace plat
