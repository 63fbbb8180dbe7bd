/*
 * Turns single variables into tab-separated name and value lines and back. WriteKeyValue serves
 * both directions: writing builds a line from valueText and collects it in the KeyValueFile until
 * saveTo stores the whole list; reading takes the next line through GetInfoFromFile, or through
 * readFitting when a misfit receiver is set, and converts its value with InfoOf. Because lines are
 * matched by position, an extra or missing call shifts the values that follow. A file that ends
 * early raises a question, whose answer travels back as the return value.
 */
#include "common/key_value_lines.h"

#include "common/prompt.h"
#include "platform/cp1252.h"
#include "platform/vb.h"

#include <stdexcept>

namespace qel {

std::string listKey(const char *name, std::initializer_list<int> indexes, const char *tail) {
    std::string key = name;
    bool first = true;
    for (int i : indexes) {
        if (!first)
            key += ',';
        key += std::to_string(i);
        first = false;
    }
    key += tail;
    return key;
}

namespace {

bool isKnownTypeWord(std::string_view typeWord) {
    return typeWord == "Integer" || typeWord == "Long" || typeWord == "Single" || typeWord == "String" ||
           typeWord == "Boolean";
}

std::string notImplemented(std::string_view typeWord) {
    return "Type " + std::string(typeWord) + " is not implemented";
}

// Only A to Z are folded; other bytes must match exactly. An empty part is found in any text.
bool containsNoCase(std::string_view text, std::string_view part) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (part.size() > text.size())
        return false;
    for (size_t i = 0; i + part.size() <= text.size(); ++i) {
        size_t k = 0;
        while (k < part.size() && lower(text[i + k]) == lower(part[k]))
            ++k;
        if (k == part.size())
            return true;
    }
    return false;
}

// The value as a truth value, for the type word "Boolean".
bool truthOf(std::int16_t v) {
    return v != 0;
}
bool truthOf(std::int32_t v) {
    return v != 0;
}
bool truthOf(float v) {
    return v != 0;
}
bool truthOf(double v) {
    return v != 0;
}
bool truthOf(Boolean v) {
    return static_cast<bool>(v);
}
// Three spellings of each word are matched whole. Other text goes through Val, so "-1" is true,
// while "yes" holds no number and is false.
bool truthOf(const std::string &v) {
    if (v == "True" || v == "true" || v == "TRUE")
        return true;
    if (v == "False" || v == "false" || v == "FALSE")
        return false;
    return vb::Val(v) != 0;
}

} // namespace

// ---- KeyValueFile

KeyValueFile KeyValueFile::forWriting(std::string decimalSign) {
    return KeyValueFile(true, std::move(decimalSign), std::nullopt);
}

KeyValueFile KeyValueFile::forReading(plat::LineReader lines) {
    return KeyValueFile(false, ".", std::move(lines));
}

KeyValueFile KeyValueFile::openForReading(const std::filesystem::path &file) {
    return forReading(plat::LineReader::open(file));
}

void KeyValueFile::writeLine(std::string line) {
    if (!writing_)
        throw std::logic_error("a line was written to a file opened for reading");
    written_.push_back(std::move(line));
}

plat::WriteResult KeyValueFile::saveTo(const std::filesystem::path &file) const {
    return plat::writeTextFile(file, written_);
}

bool KeyValueFile::atEnd() const {
    if (!reader_)
        throw std::logic_error("a line was read from a file opened for writing");
    return reader_->atEnd();
}

std::string KeyValueFile::readLine() {
    if (!reader_)
        throw std::logic_error("a line was read from a file opened for writing");
    return reader_->nextLine();
}

size_t KeyValueFile::lineNumber() const {
    return reader_ ? reader_->lineNumber() : written_.size();
}

const std::string &KeyValueFile::name() const {
    // The name is returned by reference, so the writer case needs an empty string that outlives
    // the call.
    static const std::string none;
    return reader_ ? reader_->name() : none;
}

std::int16_t KeyValueFile::askEndOfFile() const {
    // Any reply other than 6 becomes 7, because WriteKeyValue later recovers the answer from a
    // single digit.
    if (question_)
        return question_() == kAnswerYes ? kAnswerYes : kAnswerNo;
    if (!prompt_)
        return kAnswerNo;
    const MsgResult a = prompt_->messageBox("Corrupt inifile. Do you whant to recreate it?",
                                            MsgButtons::YesNo, MsgIcon::None, "Error in reading inifile");
    return a == MsgResult::Yes ? kAnswerYes : kAnswerNo;
}

void KeyValueFile::misfit(const Misfit &m) const {
    ++misfits_;
    if (misfit_)
        misfit_(m);
}

void KeyValueFile::showMessage(const std::string &text) const {
    if (message_)
        message_(text);
    else if (prompt_)
        prompt_->messageBox(text);
}

// ---- InfoOf

void InfoOf(std::int16_t &value, std::string_view text) {
    value = vb::CInt(vb::Val(text));
}
void InfoOf(std::int32_t &value, std::string_view text) {
    value = vb::CLng(vb::Val(text));
}
void InfoOf(float &value, std::string_view text) {
    value = vb::toSingle(vb::Val(text));
}
void InfoOf(double &value, std::string_view text) {
    value = vb::Val(text);
}
void InfoOf(Boolean &value, std::string_view text) {
    value = Boolean(text == "True");
}
void InfoOf(std::string &value, std::string_view text) {
    value = std::string(text);
}

// ---- valueText

std::string valueText(std::int16_t value, std::string_view) {
    return std::to_string(value);
}
std::string valueText(std::int32_t value, std::string_view) {
    return std::to_string(value);
}
std::string valueText(float value, std::string_view decimalSign) {
    return vb::CStr(value, decimalSign);
}
std::string valueText(double value, std::string_view decimalSign) {
    return vb::CStr(value, decimalSign);
}
std::string valueText(Boolean value, std::string_view) {
    return value ? "True" : "False";
}
std::string valueText(const std::string &value, std::string_view) {
    return value;
}

// ---- GetInfoFromFile and WriteKeyValue

template <typename T>
std::string GetInfoFromFile(KeyValueFile &file, int nrOfValues, T &value1,
                            std::span<std::string *const> more) {
    // Tested before reading, so value1 keeps its content. The answer code ends up as the last
    // character of the returned text.
    if (file.atEnd())
        return "Corrupt inifile " + std::to_string(file.askEndOfFile());

    const std::string line = file.readLine();
    const size_t tab = line.find('\t');
    if (nrOfValues < 1 || tab == std::string::npos)
        return std::string(kNoIndata);

    std::string_view rest = std::string_view(line).substr(tab + 1);
    // Piece 1 is converted by InfoOf; pieces 2 to 8 go to more[0] to more[6], and a null entry
    // skips its piece. With nrOfValues 2 and the values 5 and 7 after the name, pass 1 converts 5,
    // then pass 2 finds no further tab, stores 7 and ends the loop.
    for (int k = 1; k <= 8; ++k) {
        std::string_view piece = rest;
        const size_t next = rest.find('\t');
        const bool goOn = nrOfValues >= k && next != std::string_view::npos;
        if (goOn) {
            piece = rest.substr(0, next);
            rest = rest.substr(next + 1);
        }
        if (k == 1)
            InfoOf(value1, piece);
        else if (static_cast<size_t>(k - 2) < more.size() && more[k - 2])
            *more[k - 2] = std::string(piece);
        if (!goOn)
            break;
    }
    return line.substr(0, tab);
}

namespace {

// Whether Val finds a number at the start of the text at all, rather than reading 0 for want of one.
bool startsWithNumber(std::string_view text) {
    // After blanks and one sign there must be a digit, or a point followed by a digit: "-.5"
    // passes, while "-", "abc" and an empty text do not.
    size_t i = text.find_first_not_of(" \t");
    if (i == std::string_view::npos)
        return false;
    if (text[i] == '&')
        return true;
    if (text[i] == '+' || text[i] == '-')
        ++i;
    auto digit = [&](size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
    return digit(i) || (i < text.size() && text[i] == '.' && digit(i + 1));
}

template <typename T> bool fitsInto(const T &, std::string_view text) {
    return startsWithNumber(text);
}
bool fitsInto(const Boolean &, std::string_view text) {
    // InfoOf would quietly read "true" or "1" as False; demanding one of the two exact words turns
    // such text into a misfit instead.
    return text == "True" || text == "False";
}
bool fitsInto(const std::string &, std::string_view) {
    return true;
}

// One line read into value where the file hands misfits on: a value that does not fit leaves value as it
// was, so one damaged line costs that value and no other.
template <typename T> std::int16_t readFitting(KeyValueFile &file, T &value) {
    const std::string line = file.readLine();
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) {
        // lineNumber is asked after readLine, so it gives the line just read.
        file.misfit({file.lineNumber(), {}, line});
        return kRecordGoesOn;
    }
    std::string_view text = std::string_view(line).substr(tab + 1);
    text = text.substr(0, text.find('\t'));
    const KeyValueFile::Misfit misfit{file.lineNumber(), line.substr(0, tab), std::string(text)};
    if (!fitsInto(value, text)) {
        file.misfit(misfit);
        return kRecordGoesOn;
    }
    // InfoOf converts before it assigns, so value keeps its earlier content when the conversion
    // throws. The text "40000" for an Integer passes fitsInto, overflows in CInt and is reported
    // here.
    try {
        InfoOf(value, text);
    } catch (const vb::Overflow &) {
        file.misfit(misfit);
    }
    return kRecordGoesOn;
}

} // namespace

template <typename T>
std::int16_t WriteKeyValue(KeyValueFile &file, T &value, std::int16_t direction, std::string_view typeWord,
                           std::string_view keyName) {
    if (direction != kWrite && direction != kRead)
        return kRecordGoesOn;
    // An unknown type word neither writes nor reads a line, so the file position stays the same in
    // both directions.
    if (!isKnownTypeWord(typeWord)) {
        file.showMessage(notImplemented(typeWord));
        return kRecordGoesOn;
    }

    if (direction == kWrite) {
        std::string text;
        // The type word decides here, not the variable's type: an Integer holding -1 is written as
        // "True" under "Boolean".
        if (typeWord == "Boolean") {
            text = truthOf(value) ? "True" : "False";
        } else {
            text = valueText(value, file.decimalSign());
            const std::string &sign = file.decimalSign();
            // Val accepts only "." when the line is read back, so with the sign "," the text "2,5"
            // is stored as "2.5". An empty sign is excluded because find would match it at
            // position 0 and insert a stray point.
            if (typeWord == "Single" && !sign.empty()) {
                const size_t at = text.find(sign);
                if (at != std::string::npos)
                    text.replace(at, sign.size(), ".");
            }
        }
        std::string line(keyName);
        line += '\t';
        line += text;
        file.writeLine(std::move(line));
        return kRecordGoesOn;
    }

    // At the end of the file this branch is skipped, so GetInfoFromFile asks its question even
    // when a receiver is set.
    if (file.takesMisfits() && !file.atEnd())
        return readFitting(file, value);
    const std::string found = GetInfoFromFile(file, 1, value);
    if (containsNoCase(found, "Corrupt inifile ")) {
        // The answer is one digit, 6 or 7, so the last character is enough: "Corrupt inifile 6"
        // gives 6.
        const std::string last = found.empty() ? std::string() : found.substr(found.size() - 1);
        return vb::CInt(vb::Val(last));
    }
    // A line without a tab also ends here: value is unchanged and the record goes on.
    return kRecordGoesOn;
}

// The template bodies stand in this source file, so callers elsewhere link only against the types
// instantiated below. A further value type needs a line here and its own InfoOf, valueText and
// truthOf overloads.
#define QEL_KEY_VALUE_TYPE(T)                                                                                \
    template std::string GetInfoFromFile<T>(KeyValueFile &, int, T &, std::span<std::string *const>);        \
    template std::int16_t WriteKeyValue<T>(KeyValueFile &, T &, std::int16_t, std::string_view,              \
                                           std::string_view);
QEL_KEY_VALUE_TYPE(std::int16_t)
QEL_KEY_VALUE_TYPE(std::int32_t)
QEL_KEY_VALUE_TYPE(float)
QEL_KEY_VALUE_TYPE(double)
QEL_KEY_VALUE_TYPE(Boolean)
QEL_KEY_VALUE_TYPE(std::string)
#undef QEL_KEY_VALUE_TYPE

// ---- Header line

std::string ProgramVersionText(std::int16_t version) {
    // The unsigned copy keeps both codes within 0 to 255 for a negative version too. Version 2012
    // gives the codes 220 and 7, since 7 * 256 + 220 = 2012; -1 gives 255 twice.
    const auto n = static_cast<std::uint16_t>(version);
    std::string bytes;
    bytes += static_cast<char>(n % 256);
    bytes += static_cast<char>(n / 256);
    return plat::cp1252ToUtf8(bytes) + "   Version of program:" + std::to_string(version);
}

} // namespace qel
