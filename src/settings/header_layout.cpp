#include "settings/header_layout.h"

#include "platform/read_error.h"
#include "platform/text_file.h"
#include "platform/vb.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <system_error>
#include <vector>

namespace qel {

namespace {

constexpr std::uintmax_t kMaxHeaderFileBytes = 1 << 20;

// The cells the default layout prints, each with its standard field.
struct DefaultCell {
    int cell;
    int field;
};
constexpr std::array<DefaultCell, 11> kDefaultCells = {
    {{0, 0}, {1, 1}, {2, 2}, {22, 3}, {3, 4}, {13, 5}, {23, 10}, {4, 6}, {14, 7}, {24, 8}, {5, 9}}};

// Whole numbers as Print # writes them: a blank or minus sign before the digits, one blank after.
std::string printedNumber(int16_t n) {
    return vb::Str(static_cast<int32_t>(n)) + " ";
}

// One item per line: a line break inside a text would shift every later line of the file.
std::string oneLine(const std::string &text) {
    std::string line = text;
    for (char &c : line)
        if (c == '\r' || c == '\n')
            c = ' ';
    return line;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// A plain decimal number with blanks around it, nothing else.
bool isNumberText(std::string_view t) {
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])))
        ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])))
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        size_t expDigits = 0;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])))
            ++i, ++expDigits;
        if (expDigits == 0)
            return false;
    }
    return i == t.size();
}

class HeaderReader {
public:
    HeaderReader(std::vector<std::string> lines, std::string file)
        : lines_(std::move(lines)), file_(std::move(file)) {}

    bool atEnd() const { return next_ >= lines_.size(); }

    std::string text() {
        if (atEnd())
            throw plat::ReadError(file_ + ": the header file ends too early, after line " +
                                  std::to_string(next_) + ".");
        return lines_[next_++];
    }

    int16_t number() {
        std::string line = text();
        std::string_view t = line;
        while (!t.empty() && isBlank(t.front()))
            t.remove_prefix(1);
        while (!t.empty() && isBlank(t.back()))
            t.remove_suffix(1);
        const std::string where = file_ + ", line " + std::to_string(next_) + ": ";
        if (!isNumberText(t))
            throw plat::ReadError(where + "\"" + line + "\" is not a number.");
        try {
            return vb::CInt(vb::Val(t));
        } catch (const vb::RuntimeError &) {
            throw plat::ReadError(where + "the number " + std::string(t) + " is out of range.");
        }
    }

private:
    std::vector<std::string> lines_;
    std::string file_;
    size_t next_ = 0;
};

} // namespace

std::string PageHeaderLayout::Standard_Header(int fieldNumber, const LanguageTextLookup &Strings) const {
    switch (fieldNumber) {
    case 0:
        return Strings(2469);
    case 1:
        return Strings(2471);
    case 2:
        return Strings(2472);
    case 3:
        return Strings(1766);
    default:
        break;
    }
    if (fieldNumber >= 4 && fieldNumber < 4 + kIdentityFields)
        return BlanketOriginal[fieldNumber - 4];
    return "Std hd " + std::to_string(fieldNumber);
}

void PageHeaderLayout::ResetBlanket(const LanguageTextLookup &Strings) {
    const std::array<std::string, kIdentityFields> names = {
        Strings(832),  Strings(833),  Strings(2476), Strings(835),  Strings(836), Strings(983),
        Strings(2475), Strings(7085), Strings(7086), Strings(7087), Strings(7088)};
    std::copy(names.begin(), names.end(), BlanketOriginal.begin());
    for (int c = 0; c < kCells; ++c) {
        BlanketHeader[c] = "Head " + std::to_string(c);
        BlanketHeaderVisible[c] = 0;
        BlanketHeaderIndex[c][0] = 0;
        BlanketHeaderMLine[c] = 0;
    }
    for (const DefaultCell &d : kDefaultCells) {
        BlanketHeaderVisible[d.cell] = 1;
        BlanketHeaderIndex[d.cell][0] = static_cast<int16_t>(d.field);
        BlanketHeader[d.cell] = Standard_Header(d.field, Strings);
    }
    BlanketHeaderMLine[5] = 1;
}

plat::WriteResult PageHeaderLayout::StoreHeader(const std::filesystem::path &Filnamn, int Complete) const {
    std::vector<std::string> lines;
    for (int k = 0; k < kIdentityFields; ++k)
        lines.push_back(oneLine(BlanketOriginal[k]));
    for (int c = 0; c < kCells; ++c) {
        lines.push_back(oneLine(BlanketHeader[c]));
        lines.push_back(printedNumber(BlanketHeaderVisible[c]));
        for (int i = 0; i < kCellFields; ++i)
            lines.push_back(printedNumber(BlanketHeaderIndex[c][i]));
        lines.push_back(printedNumber(BlanketHeaderMLine[c]));
    }
    if (Complete == 1) {
        for (int e = kIdentityFields; e < kOriginalEntries; ++e) {
            lines.push_back(oneLine(BlanketOriginal[e]));
            lines.push_back(printedNumber(BlanketOriginalLog[e]));
        }
    }
    return plat::writeTextFile(Filnamn, lines);
}

void PageHeaderLayout::LoadHeader(const std::filesystem::path &Filnamn, int Complete) {
    // A header file is a few kilobytes; anything far larger is not one and is not read into memory.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(Filnamn, ec);
    if (!ec && size > kMaxHeaderFileBytes)
        throw plat::ReadError(Filnamn.string() + " is too large to be a header file.");
    HeaderReader in(plat::readTextFile(Filnamn), Filnamn.string());
    // Read into a copy, so a bad file changes nothing.
    PageHeaderLayout next = *this;
    for (int k = 0; k < kIdentityFields; ++k)
        next.BlanketOriginal[k] = in.text();
    for (int c = 0; c < kCells; ++c) {
        next.BlanketHeader[c] = in.text();
        next.BlanketHeaderVisible[c] = in.number();
        for (int i = 0; i < kCellFields; ++i)
            next.BlanketHeaderIndex[c][i] = in.number();
        next.BlanketHeaderMLine[c] = in.number();
    }
    if (Complete == 1) {
        for (int e = kIdentityFields; e < kOriginalEntries; ++e) {
            if (!in.atEnd())
                next.BlanketOriginal[e] = in.text();
            if (!in.atEnd())
                next.BlanketOriginalLog[e] = in.number();
        }
    }
    *this = std::move(next);
}

std::int16_t PageHeaderLayout::filingRecordLines(KeyValueFile &file, std::int16_t direction) {
    std::int16_t result = kRecordGoesOn;
    auto line = [&](auto &value, std::string_view typeWord, const std::string &key) {
        if (result == kRecordGoesOn)
            result = WriteKeyValue(file, value, direction, typeWord, key);
        return result == kRecordGoesOn;
    };
    for (int k = 0; k < kIdentityFields; ++k)
        if (!line(BlanketOriginal[k], "String", "BOriginal(" + std::to_string(k) + ")"))
            return result;
    for (int c = 0; c < kCells; ++c) {
        const std::string i = std::to_string(c);
        line(BlanketHeader[c], "String", "BHeader(" + i + ")");
        line(BlanketHeaderVisible[c], "Long", "BHeaderVisible(" + i + ")");
        for (int f = 0; f < kCellFields; ++f)
            line(BlanketHeaderIndex[c][f], "Long", "BHeaderIndex(" + i + "," + std::to_string(f) + ")");
        if (!line(BlanketHeaderMLine[c], "Long", "BHeaderMLine(" + i + ")"))
            return result;
    }
    return result;
}

} // namespace qel
