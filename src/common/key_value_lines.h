#pragma once
// Typed name and value lines: the format of the settings file and of every other settings-type text file.
// One line per value: the name, a tab, the value as text. A record routine calls WriteKeyValue once per
// field, with the same names and type words in the same order for both directions, so one routine both
// defines the format and reads it. Reading goes by position only: the name found in a line is not
// compared with the name expected.
//
// The "file number" of the original is a KeyValueFile: a line writer that collects the lines and saves
// them atomically at the end, or a line reader over a file already in memory.
//
// Value types (the original's Variant passed by reference becomes an overload on the variable's type):
//   int16_t      Integer
//   int32_t      Long
//   float        Single
//   double       Double
//   std::string  String, and a Variant that holds text or is still empty
//   qel::Boolean Boolean (True = -1, False = 0)
#include "common/boolean.h"
#include "platform/atomic_file.h"
#include "platform/text_file.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

class Prompt;

// The name of a list element in a record: the list name, the indexes joined by ",", then the tail
// ("L_Antal(" with 2, 3 gives "L_Antal(2,3)").
std::string listKey(const char *name, std::initializer_list<int> indexes, const char *tail = ")");

// The user's answer codes that travel back through the record routines.
inline constexpr std::int16_t kRecordGoesOn = 1;
inline constexpr std::int16_t kAnswerYes = 6; // recreate the file
inline constexpr std::int16_t kAnswerNo = 7;
// A record that met a line it cannot place (a count beyond its list): the lines after it are left unread and
// what was read is kept.
inline constexpr std::int16_t kRecordStopped = 0;

class KeyValueFile {
public:
    // Asked when a record wants a line after the last one: 6 to recreate the file, 7 not to.
    using EndOfFileQuestion = std::function<std::int16_t()>;
    // Shows a message with an OK button.
    using Message = std::function<void(const std::string &)>;
    // A value that does not fit its variable: the line it stands on, the name there and its text (a line
    // without a tab has no name: all of it is the text).
    struct Misfit {
        size_t line = 0;
        std::string key;
        std::string text;
    };
    using MisfitReceiver = std::function<void(const Misfit &)>;

    // decimalSign is the machine's decimal sign (SDECIMAL of the settings object). Singles written under
    // the type word "Single" get "." in its place; other type words keep it, as the original did.
    static KeyValueFile forWriting(std::string decimalSign = ".");
    static KeyValueFile forReading(plat::LineReader lines);
    // Reads a whole file; throws plat::ReadError naming it when it cannot be read.
    static KeyValueFile openForReading(const std::filesystem::path &file);

    bool isWriting() const { return writing_; }

    // ---- writing
    void writeLine(std::string line);
    const std::vector<std::string> &lines() const { return written_; }
    // The lines in Windows-1252 with CRLF ends, written atomically over file.
    plat::WriteResult saveTo(const std::filesystem::path &file) const;

    // ---- reading
    bool atEnd() const;
    // The next line; throws plat::ReadError past the last one.
    std::string readLine();
    // Number of lines read so far (the last line read has this 1-based number).
    size_t lineNumber() const;
    const std::string &name() const;

    const std::string &decimalSign() const { return decimalSign_; }
    void setDecimalSign(std::string sign) { decimalSign_ = std::move(sign); }

    // Without a question of its own the file asks through the prompt it was given, in English; with no
    // prompt either the answer is No: what was read is kept and nothing is deleted. Messages likewise
    // (shown nowhere without a prompt). The prompt must outlive the file.
    void setEndOfFileQuestion(EndOfFileQuestion q) { question_ = std::move(q); }
    void setMessage(Message m) { message_ = std::move(m); }
    void setPrompt(Prompt &prompt) { prompt_ = &prompt; }
    // With a receiver, a line whose value does not fit its variable (a number beyond its type, a letter where
    // a number belongs, a Boolean other than True or False, a line cut before its value) leaves the variable
    // as it was, goes to the receiver, and the record goes on. Without one, such a number throws vb::Overflow
    // and a letter reads as 0, as they always have.
    void setMisfitReceiver(MisfitReceiver r) { misfit_ = std::move(r); }
    bool takesMisfits() const { return static_cast<bool>(misfit_); }
    void misfit(const Misfit &m) const;
    // How many misfits went to the receiver so far.
    size_t misfits() const { return misfits_; }
    std::int16_t askEndOfFile() const;
    void showMessage(const std::string &text) const;

private:
    KeyValueFile(bool writing, std::string decimalSign, std::optional<plat::LineReader> reader)
        : writing_(writing), decimalSign_(std::move(decimalSign)), reader_(std::move(reader)) {}

    bool writing_;
    std::string decimalSign_;
    std::optional<plat::LineReader> reader_;
    std::vector<std::string> written_;
    EndOfFileQuestion question_;
    Message message_;
    MisfitReceiver misfit_;
    mutable size_t misfits_ = 0;
    Prompt *prompt_ = nullptr;
};

// ---- InfoOf: the text of a line stored into a variable, converted to the variable's type.
// Numbers read with Val ("." only, blanks skipped, 0 when none); Integer and Long round halves to the even
// neighbour and throw vb::Overflow when the number does not fit. A Boolean is true only for "True".
void InfoOf(std::int16_t &value, std::string_view text);
void InfoOf(std::int32_t &value, std::string_view text);
void InfoOf(float &value, std::string_view text);
void InfoOf(double &value, std::string_view text);
void InfoOf(Boolean &value, std::string_view text);
void InfoOf(std::string &value, std::string_view text);

// ---- The value turned into text, as the original's implicit conversion does: decimal digits, a Single
// with at most seven significant digits and the given decimal sign, a Boolean as "True"/"False".
std::string valueText(std::int16_t value, std::string_view decimalSign);
std::string valueText(std::int32_t value, std::string_view decimalSign);
std::string valueText(float value, std::string_view decimalSign);
std::string valueText(double value, std::string_view decimalSign);
std::string valueText(Boolean value, std::string_view decimalSign);
std::string valueText(const std::string &value, std::string_view decimalSign);

// The result of GetInfoFromFile for a line without a tab.
inline constexpr std::string_view kNoIndata = "NoIndata";

// Reads one line: returns the name in it and stores the value into value1 (through InfoOf) and, when more
// are given, further tab-separated fields as text into them (at most seven). Returns "NoIndata" when the
// line holds no tab or nrOfValues is below 1; "Corrupt inifile " and the answer code when the file was
// already at its end (the question is asked and no line is read).
template <typename T>
std::string GetInfoFromFile(KeyValueFile &file, int nrOfValues, T &value1,
                            std::span<std::string *const> more = {});

// Writes (direction 1) or reads (direction 2) one line. Returns 1 when the record may go on, 6 or 7 when
// the file ended before this line and the user answered the question. Any other direction does nothing.
// Type words: "Integer", "Long", "Single", "String", "Boolean", compared exactly.
template <typename T>
std::int16_t WriteKeyValue(KeyValueFile &file, T &value, std::int16_t direction, std::string_view typeWord,
                           std::string_view keyName);

// Files a record's lines in order and stops at the first one that ends the record: after a line returns
// anything but kRecordGoesOn, later lines are neither written nor read and that answer stays in status.
class RecordLines {
public:
    RecordLines(KeyValueFile &file, std::int16_t direction, std::int16_t &status)
        : file_(file), direction_(direction), status_(status) {}

    // True while the record goes on.
    template <typename T> bool operator()(T &value, std::string_view typeWord, std::string_view keyName) {
        if (status_ == kRecordGoesOn)
            status_ = WriteKeyValue(file_, value, direction_, typeWord, keyName);
        return status_ == kRecordGoesOn;
    }

private:
    KeyValueFile &file_;
    std::int16_t direction_;
    std::int16_t &status_;
};

// The header line of the settings file for version n: the characters of code n mod 256 and n \ 256, then
// "   Version of program:" and n. Saved in Windows-1252, the first two bytes read back as n (little-endian).
std::string ProgramVersionText(std::int16_t version);

// Direction words of the record routines.
inline constexpr std::int16_t kWrite = 1;
inline constexpr std::int16_t kRead = 2;

} // namespace qel
