#pragma once
// The language table: every user text of the program by number, read from the language file (".cod") of
// the chosen language, and the built-in start texts that speak before any language file is read.
//
// Language file: Windows-1252 text, one "number<TAB>text[<TAB>ignored]" per line; lines without a tab are
// comments. Inside a text "#(CrLf)#" is a line break and "#(k)#" the whole of text k.
#include "common/key_value_lines.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

// What the language table reads from the settings object that owns it (ProgramSettings implements this).
class LanguageParent {
public:
    virtual ~LanguageParent() = default;
    // NumericalPresentation: 1 shows every text as its number.
    virtual std::int16_t numericalPresentation() const = 0;
    // SCURRENCY, the currency symbol of the user's locale.
    virtual std::string currencySymbol() const = 0;
    // The decimal sign of the user's number notation, for numbers written in window texts.
    virtual std::string decimalSign() const { return "."; }
    // CurrencyName of the settings record.
    virtual std::string currencyName() const = 0;
    // Dir of the folder table's "Language" entry: where the language files are.
    virtual std::string languageFolder() const = 0;
    // The settings object's DefinedLanguage property; writing it loads that language's file.
    virtual std::string definedLanguage() const = 0;
    virtual void setDefinedLanguage(const std::string &name) = 0;
    // Whether every text reads as its number between vertical bars (the options' text-number switch).
    virtual bool viewTextCodes() const = 0;
    // A language file was read: yearText is its word for "year", which the unit labels take.
    virtual void languageLoaded(const std::string &yearText) = 0;
    // Tells the user what was wrong with the language file just read (OK box with an exclamation mark).
    virtual void reportLanguageFile(const std::string &text) = 0;
};

// Module variables of the language table (program state).
struct LanguageGlobals {
    // The current language's word for "year", appended to unit labels; copied from the file after each load.
    std::string YearText = "Year";
    // When not 0 every text reads as its number between vertical bars.
    std::int16_t ViewTextCodes = 0;
};
LanguageGlobals &languageGlobals();

// A language name that becomes part of a file name: not empty, no folder separator, no "..", no drive.
bool isSafeLanguageName(std::string_view name);

class Language {
public:
    static constexpr int firstText = -1;
    static constexpr int lastText = 9999;
    // Texts 0 to this read "<n>" after a load when the file does not name them; higher ones stay as they
    // were.
    static constexpr int lastMarkedText = 8000;
    static constexpr int lastStartText = 100;
    // 0 to 52 as the start texts have always been, and 53 the first-start window's small end button.
    static constexpr int startTextCount = 54;

    Language();

    // Text n. Parent must be set. Above 9999: vb::SubscriptOutOfRange. Negative numbers are unit texts:
    // -4 text 711, -5 the currency symbol, -6 currency "/kWh", -7 currency "/"; others "No string data!".
    std::string Strings(int n) const;
    // Stores text n, -1 to 9999 (vb::SubscriptOutOfRange otherwise).
    void setStrings(int n, std::string text);
    // Start text n, -1 to 100 (vb::SubscriptOutOfRange otherwise); empty when never set.
    std::string LStrings(int n) const;

    // Loads a language file from the parent's language folder. When fileName is not there, the first
    // "*.cod" of that folder is taken and fileName becomes its name (empty when there is none).
    // Returns 2 when a file was opened, 0 when none could be. A damaged file (a line without a proper
    // number, an empty file, texts that refer to themselves) is still used as far as it reads, and the
    // user is told once through the prompt.
    std::int32_t SetLanguage(std::string &fileName);
    // Fills the start texts and SYearStr: "SVENSKA" (any letter case) the Swedish set, "EESTI" the
    // Estonian one, every other name the English one. Returns 1.
    std::int16_t SetInitLanguage(std::string_view name);
    // DefinedLanguage = the user's language name; then SetInitLanguage(name).
    void Initialize(std::string_view name);
    // The "LanguageClass" sub-record of the settings record: "ProgramSettings:" with recordName, then
    // "DefinedLanguage:". Reading stores the name (no file is loaded); a name that could not be a file
    // name is refused with a message and the current one kept.
    std::int16_t filing(KeyValueFile &file, std::int16_t direction, std::string &recordName);

    std::string DefinedLanguage;
    std::string SYearStr;
    LanguageParent *Parent = nullptr;

    // What was wrong with the file of the last SetLanguage, one plain sentence each; empty when sound.
    const std::vector<std::string> &loadProblems() const { return loadProblems_; }

private:
    const std::string &text(int n) const { return texts_[static_cast<size_t>(n - firstText)]; }
    std::string &text(int n) { return texts_[static_cast<size_t>(n - firstText)]; }
    const LanguageParent &parent() const;
    void expandEscapes(const std::string &fileName);
    void reportProblems();
    bool speaksSwedish() const { return startSet_ == "SVENSKA"; }

    std::vector<std::string> texts_;
    std::array<std::string, lastStartText + 2> startTexts_;
    std::string startSet_; // the set SetInitLanguage chose, for our own messages
    std::vector<std::string> loadProblems_;
};

} // namespace qel
