/*
 * Loads a regular file whole into memory under a size cap, decodes values from that copy at a
 * moving position, and gathers values to be written into a string that is saved in one step.
 * Reading from disk ends before decoding starts, so a reader holds no open file and its errors
 * concern only the bytes it owns. The reads defined here share one position and one rule for data
 * that ends early: strict mode throws before the position moves, zero-fill mode supplies zeros and
 * moves on by the full width.
 */
#include "platform/binary_io.h"

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

std::string readFileBytes(const std::filesystem::path &file, std::uint64_t maxBytes) {
    auto fail = [&](const std::string &why, ReadRefusal refusal, std::uint64_t size = 0) {
        // Only these two refusals come from a failed system call, so only they hand its text on
        // separately as well as in the message.
        const bool system = refusal == ReadRefusal::CannotOpen || refusal == ReadRefusal::CannotRead;
        return FileReadError("Cannot read \"" + file.string() + "\": " + why, file.string(), refusal, size,
                             maxBytes, system ? why : std::string());
    };
    // Opened without waiting, so a pipe with no writer does not hang the reader.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw fail(std::strerror(errno), ReadRefusal::CannotOpen);
    // Closes the descriptor on each way out, including the throws below.
    std::unique_ptr<int, void (*)(int *)> closer(new int(fd), [](int *p) {
        ::close(*p);
        delete p;
    });
    // Asked of the open descriptor, not the path, so the checks hold for the very file that is
    // read even if the name is replaced meanwhile.
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw fail(std::strerror(errno), ReadRefusal::CannotOpen);
    // Opening a folder read-only succeeds on Linux, so it has to be caught here.
    if (S_ISDIR(st.st_mode))
        throw fail("it is a folder", ReadRefusal::Folder);
    if (!S_ISREG(st.st_mode))
        throw fail("it is not a regular file", ReadRefusal::NotRegular);
    // Checked before the reserve below, so an oversized file costs no memory; exactly maxBytes is
    // still accepted.
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes)
        throw fail("it holds " + std::to_string(st.st_size) + " bytes, more than the " +
                       std::to_string(maxBytes) + " such a file may have",
                   ReadRefusal::TooLarge, static_cast<std::uint64_t>(st.st_size));
    std::string bytes;
    bytes.reserve(static_cast<size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw fail(std::strerror(errno), ReadRefusal::CannotRead);
        // The end is where read gives nothing more, not where st_size said, as the file may have
        // grown or shrunk since.
        if (n == 0)
            break;
        // A file still growing while it is read is bounded too.
        if (bytes.size() + static_cast<size_t>(n) > maxBytes)
            throw fail("it holds more than the " + std::to_string(maxBytes) + " bytes such a file may have",
                       ReadRefusal::TooLarge, bytes.size() + static_cast<size_t>(n));
        bytes.append(buffer, static_cast<size_t>(n));
    }
    return bytes;
}

BinaryReader::BinaryReader(std::string bytes, std::string name)
    : data_(std::move(bytes)), name_(std::move(name)) {}

BinaryReader BinaryReader::fromFile(const std::filesystem::path &file, std::uint64_t maxBytes) {
    return BinaryReader(readFileBytes(file, maxBytes), file.string());
}

size_t BinaryReader::require(size_t width, ReadMode mode, const char *what) const {
    // remaining() is 0 when a seek went past the end, so this cannot wrap around.
    const size_t available = remaining() < width ? remaining() : width;
    if (available < width && mode == ReadMode::Strict) {
        std::string where = name_.empty() ? std::string("data") : "\"" + name_ + "\"";
        throw ShortReadError("Unexpected end of " + where + ": " + what + " (" + std::to_string(width) +
                             " bytes) wanted at position " + std::to_string(pos_) + ", " +
                             std::to_string(available) + " left");
    }
    return available;
}

// With 10 bytes of data and the position at 8, a width of 4 finds 2: strict throws and stays at 8,
// zero-fill copies 2, zeroes 2 and moves to 12.
void BinaryReader::take(unsigned char *out, size_t width, ReadMode mode, const char *what) {
    const size_t available = require(width, mode, what);
    // With nothing available the position may lie beyond the buffer, where not even a pointer may
    // be formed.
    if (available > 0)
        std::memcpy(out, data_.data() + pos_, available);
    if (available < width)
        std::memset(out + available, 0, width - available);
    pos_ += width;
}

std::uint8_t BinaryReader::readByte(ReadMode mode) {
    unsigned char b[1];
    take(b, 1, mode, "Byte");
    return b[0];
}

void BinaryReader::readFloats(std::span<float> out, ReadMode mode) {
    if constexpr (std::endian::native == std::endian::little) {
        // The block copy is only for a span that fits whole. With 10 bytes left and three floats
        // wanted, the loop below reads two and lets the third throw or fill.
        if (remaining() >= out.size_bytes()) {
            if (!out.empty())
                std::memcpy(out.data(), data_.data() + pos_, out.size_bytes());
            pos_ += out.size_bytes();
            return;
        }
    }
    for (float &v : out)
        v = readFloat(mode);
}

// In zero-fill mode the result still has count bytes, the missing ones zero.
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
    // The lowest byte goes first: 1.0 is 3FF0000000000000 in hex and is stored as six zero bytes,
    // then F0 3F.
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

// A failure comes back in the result, not as an exception, and the writer keeps its bytes either
// way, so a save can be repeated.
WriteResult BinaryWriter::saveTo(const std::filesystem::path &file) const {
    return replaceFileAtomically(file, data_);
}

} // namespace plat
