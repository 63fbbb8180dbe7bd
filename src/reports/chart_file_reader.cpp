#include "reports/chart_file_reader.h"

#include "common/number_input.h"
#include "platform/binary_io.h"
#include "platform/cp1252.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>

namespace qel::reports {

namespace {

std::string keyBytes(std::string_view key) {
    return plat::utf8ToCp1252(key);
}

} // namespace

void FileReader::loadBytes(std::string_view bytes) {
    lines_.clear();
    lastFound_ = 0;
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = bytes.size();
        if (static_cast<int>(lines.size()) >= kMaxLines)
            throw ChartFileError("The file has more than " + std::to_string(kMaxLines) + " lines.");
        lines.emplace_back(bytes.substr(start, end - start));
        start = end;
        if (start < bytes.size() && bytes[start] == '\r')
            ++start;
        if (start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
    lines_ = std::move(lines);
}

bool FileReader::load(const std::filesystem::path &file, Prompt &prompt) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        lines_.clear();
        lastFound_ = 0;
        prompt.messageBox("Cant find the file:" + file.string());
        return false;
    }
    std::string bytes;
    try {
        bytes = plat::readFileBytes(file, plat::kDefinitionFileLimit);
    } catch (const plat::ReadError &e) {
        lines_.clear();
        lastFound_ = 0;
        prompt.messageBox("The file " + file.string() + " cannot be read. " + e.what(), MsgButtons::OK,
                          MsgIcon::Exclamation);
        return false;
    }
    try {
        loadBytes(bytes);
    } catch (const ChartFileError &e) {
        prompt.messageBox(file.string() + ": " + e.what(), MsgButtons::OK, MsgIcon::Exclamation);
        return false;
    }
    return true;
}

std::optional<int> FileReader::FindLine(std::string_view key) {
    const std::string k = keyBytes(key);
    const int count = lineCount();
    if (count == 0)
        return std::nullopt;
    const int first = std::clamp(lastFound_, 1, count);
    // From the last hit to the end, then from the top up to the last hit.
    for (int step = 0; step < count; ++step) {
        const int n = (first - 1 + step) % count + 1;
        if (lines_[static_cast<std::size_t>(n - 1)].starts_with(k)) {
            lastFound_ = n;
            return n;
        }
    }
    return std::nullopt;
}

std::string FileReader::FieldOfLine(int line, char splitsign, int n) const {
    const std::string &text = lines_[static_cast<std::size_t>(line - 1)];
    std::size_t pos = 0;
    for (int i = 1; i < n; ++i) {
        pos = text.find(splitsign, pos);
        if (pos == std::string::npos)
            return {};
        ++pos;
    }
    const std::size_t end = text.find(splitsign, pos);
    return plat::cp1252ToUtf8(std::string_view(text).substr(pos, end == std::string::npos ? end : end - pos));
}

double FileReader::number(std::string_view field) {
    return ValDot(field);
}

std::string FileReader::ArrayStr(std::string_view key, double index) {
    const double rounded = std::round(index);
    std::string text(key);
    text += '(';
    text += std::to_string(static_cast<long long>(rounded));
    text += ')';
    return text;
}

std::string FileReader::ReadStr(std::string_view key, char splitsign) {
    const auto line = FindLine(key);
    return line ? FieldOfLine(*line, splitsign, 2) : std::string();
}

std::string FileReader::ReadStrA(std::string_view key, double index, char splitsign) {
    return ReadStr(ArrayStr(key, index), splitsign);
}

RecordFont FileReader::GetData_Font(std::string_view key, char splitsign) {
    const auto line = FindLine(key);
    if (!line)
        return RecordFont{"Arial", 10, 0, 0, 0};
    RecordFont font;
    font.name = FieldOfLine(*line, splitsign, 2);
    font.size = number(FieldOfLine(*line, splitsign, 3));
    font.effect = number(FieldOfLine(*line, splitsign, 4));
    font.color = number(FieldOfLine(*line, splitsign, 5));
    font.style = number(FieldOfLine(*line, splitsign, 6));
    return font;
}

std::optional<FileReader::IndexAndText> FileReader::GetData_Index(std::string_view key, double index,
                                                                  char splitsign) {
    const auto line = FindLine(ArrayStr(key, index));
    if (!line)
        return std::nullopt;
    return IndexAndText{number(FieldOfLine(*line, splitsign, 2)), FieldOfLine(*line, splitsign, 3)};
}

std::optional<std::array<double, 4>> FileReader::GetData_Scale(std::string_view key, double index,
                                                               char splitsign) {
    const auto line = FindLine(ArrayStr(key, index));
    if (!line)
        return std::nullopt;
    std::array<double, 4> values{};
    for (int i = 0; i < 4; ++i)
        values[static_cast<std::size_t>(i)] = number(FieldOfLine(*line, splitsign, i + 2));
    return values;
}

} // namespace qel::reports
