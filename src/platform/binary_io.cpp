#include "platform/binary_io.h"

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace plat {

std::string readFileBytes(const std::filesystem::path &file) {
    auto fail = [&](int err) {
        return ReadError("Cannot read \"" + file.string() + "\": " + std::strerror(err));
    };
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> f(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!f)
        throw fail(errno);
    std::string bytes;
    char buffer[65536];
    for (;;) {
        errno = 0;
        size_t n = std::fread(buffer, 1, sizeof buffer, f.get());
        bytes.append(buffer, n);
        if (n < sizeof buffer) {
            if (std::ferror(f.get()))
                throw fail(errno ? errno : EIO); // a folder opens but does not read (EISDIR)
            break;
        }
    }
    return bytes;
}

BinaryReader::BinaryReader(std::string bytes, std::string name)
    : data_(std::move(bytes)), name_(std::move(name)) {}

BinaryReader BinaryReader::fromFile(const std::filesystem::path &file) {
    return BinaryReader(readFileBytes(file), file.string());
}

size_t BinaryReader::require(size_t width, ReadMode mode, const char *what) const {
    const size_t available = remaining() < width ? remaining() : width;
    if (available < width && mode == ReadMode::Strict) {
        std::string where = name_.empty() ? std::string("data") : "\"" + name_ + "\"";
        throw ReadError("Unexpected end of " + where + ": " + what + " (" + std::to_string(width) +
                        " bytes) wanted at position " + std::to_string(pos_) + ", " +
                        std::to_string(available) + " left");
    }
    return available;
}

void BinaryReader::take(unsigned char *out, size_t width, ReadMode mode, const char *what) {
    const size_t available = require(width, mode, what);
    if (available > 0)
        std::memcpy(out, data_.data() + pos_, available);
    if (available < width)
        std::memset(out + available, 0, width - available);
    pos_ += width;
}

std::int16_t BinaryReader::readInt16(ReadMode mode) {
    unsigned char b[2];
    take(b, 2, mode, "Integer");
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(b[0] | (b[1] << 8)));
}

namespace {
std::uint32_t le32(const unsigned char *b) {
    return std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) | (std::uint32_t(b[2]) << 16) |
           (std::uint32_t(b[3]) << 24);
}
std::uint64_t le64(const unsigned char *b) {
    return std::uint64_t(le32(b)) | (std::uint64_t(le32(b + 4)) << 32);
}
} // namespace

std::int32_t BinaryReader::readInt32(ReadMode mode) {
    unsigned char b[4];
    take(b, 4, mode, "Long");
    return static_cast<std::int32_t>(le32(b));
}

float BinaryReader::readFloat(ReadMode mode) {
    unsigned char b[4];
    take(b, 4, mode, "Single");
    return std::bit_cast<float>(le32(b));
}

double BinaryReader::readDouble(ReadMode mode) {
    unsigned char b[8];
    take(b, 8, mode, "Double");
    return std::bit_cast<double>(le64(b));
}

double BinaryReader::readDate(ReadMode mode) {
    unsigned char b[8];
    take(b, 8, mode, "Date");
    return std::bit_cast<double>(le64(b));
}

std::uint8_t BinaryReader::readByte(ReadMode mode) {
    unsigned char b[1];
    take(b, 1, mode, "Byte");
    return b[0];
}

std::string BinaryReader::readBytes(size_t count, ReadMode mode) {
    require(count, mode, "raw bytes"); // before allocating: a damaged count must not cost memory
    std::string out(count, '\0');
    take(reinterpret_cast<unsigned char *>(out.data()), count, mode, "raw bytes");
    return out;
}

void BinaryWriter::writeFloats(std::span<const float> values) {
    if constexpr (std::endian::native == std::endian::little) {
        data_.append(reinterpret_cast<const char *>(values.data()), values.size_bytes());
    } else {
        data_.reserve(data_.size() + values.size_bytes());
        for (float v : values)
            writeFloat(v);
    }
}
void BinaryWriter::writeDouble(double value) {
    putLE(std::bit_cast<std::uint64_t>(value), 8);
}
void BinaryWriter::writeDate(double oleDays) {
    writeDouble(oleDays);
}
void BinaryWriter::writeByte(std::uint8_t value) {
    data_ += static_cast<char>(value);
}
void BinaryWriter::writeBytes(std::string_view bytes) {
    data_.append(bytes);
}

WriteResult BinaryWriter::saveTo(const std::filesystem::path &file) const {
    return replaceFileAtomically(file, data_);
}

} // namespace plat
