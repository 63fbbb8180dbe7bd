#include "platform/text_file.h"

#include "platform/binary_io.h"
#include "platform/cp1252.h"

#include <cstdint>
#include <cstring>

namespace plat {

namespace {

// The line starting at pos: where its text ends and where the next line starts.
struct LineSpan {
    size_t end;
    size_t next;
};

// Whether a byte of the word is CR or LF.
bool holdsLineEnd(std::uint64_t word) {
    constexpr std::uint64_t ones = 0x0101010101010101ull, highBits = 0x8080808080808080ull;
    const auto zeroByte = [](std::uint64_t x) { return (x - ones) & ~x & highBits; };
    return (zeroByte(word ^ (ones * '\n')) | zeroByte(word ^ (ones * '\r'))) != 0;
}

LineSpan lineAt(std::string_view text, size_t pos) {
    // Eight bytes at a time up to the word that holds the end, then byte by byte; find_first_of looks every
    // byte up in the set of two, some thirty instructions a byte.
    size_t end = pos;
    while (end + 8 <= text.size()) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + end, 8);
        if (holdsLineEnd(word))
            break;
        end += 8;
    }
    while (end < text.size() && text[end] != '\n' && text[end] != '\r')
        ++end;
    if (end == text.size())
        return {text.size(), text.size()};
    if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
        return {end, end + 2};
    return {end, end + 1};
}

} // namespace

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        const LineSpan span = lineAt(text, pos);
        lines.emplace_back(text.substr(pos, span.end - pos));
        pos = span.next;
    }
    return lines;
}

std::vector<std::string> readTextFile(const std::filesystem::path &file) {
    // CR and LF are the same bytes in both encodings, so splitting after decoding is the same.
    return splitLines(cp1252ToUtf8(readFileBytes(file)));
}

std::string encodeTextLines(const std::vector<std::string> &lines, bool *lossy) {
    std::string out;
    bool lost = false;
    for (const std::string &line : lines) {
        bool lineLost = false;
        out += utf8ToCp1252(line, &lineLost);
        out += "\r\n";
        lost = lost || lineLost;
    }
    if (lossy)
        *lossy = lost;
    return out;
}

WriteResult writeTextFile(const std::filesystem::path &file, const std::vector<std::string> &lines,
                          bool *lossy) {
    return replaceFileAtomically(file, encodeTextLines(lines, lossy));
}

LineReader LineReader::open(const std::filesystem::path &file, std::uint64_t maxBytes) {
    return LineReader(readFileBytes(file, maxBytes), file.string());
}

LineReader LineReader::fromBytes(std::string bytes, std::string name) {
    return LineReader(std::move(bytes), std::move(name));
}

std::string LineReader::nextLine() {
    std::string line;
    nextLine(line);
    return line;
}

void LineReader::nextLine(std::string &line) {
    if (atEnd()) {
        std::string where = name_.empty() ? std::string("text") : "\"" + name_ + "\"";
        throw ReadError("Input past end of " + where + " after line " + std::to_string(lines_));
    }
    const LineSpan span = lineAt(bytes_, pos_);
    line.clear();
    appendCp1252AsUtf8(line, std::string_view(bytes_).substr(pos_, span.end - pos_));
    pos_ = span.next;
    ++lines_;
}

} // namespace plat
