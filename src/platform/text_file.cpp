#include "platform/text_file.h"

#include "platform/binary_io.h"
#include "platform/cp1252.h"

namespace plat {

namespace {

// The line starting at pos: where its text ends and where the next line starts.
struct LineSpan {
    size_t end;
    size_t next;
};

LineSpan lineAt(std::string_view text, size_t pos) {
    // A plain scan: find_first_of looks every byte up in the set of two, some thirty instructions a byte.
    size_t end = pos;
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

LineReader LineReader::open(const std::filesystem::path &file) {
    return LineReader(readFileBytes(file), file.string());
}

LineReader LineReader::fromBytes(std::string bytes, std::string name) {
    return LineReader(std::move(bytes), std::move(name));
}

std::string LineReader::nextLine() {
    if (atEnd()) {
        std::string where = name_.empty() ? std::string("text") : "\"" + name_ + "\"";
        throw ReadError("Input past end of " + where + " after line " + std::to_string(lines_));
    }
    const LineSpan span = lineAt(bytes_, pos_);
    std::string line = cp1252ToUtf8(std::string_view(bytes_).substr(pos_, span.end - pos_));
    pos_ = span.next;
    ++lines_;
    return line;
}

} // namespace plat
