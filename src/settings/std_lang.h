#pragma once
// Window translation by key: a text is looked up by its English wording in small text files of the
// current language, one per menu name (as a rule a window's name) plus the standard file. A line
// "<key>text</>" stores one entry; keys are written in lower case. Files are read once per run.
// File name: "<menu>_<language>.txt" in the language folder; the standard file's menu name is "Standard".
#include "common/prompt.h"
#include "settings/language.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qel {

class StdLang_Class {
public:
    static constexpr int slotCount = 257;   // slot 0 is the standard file
    static constexpr int maxLines = 51'200; // lines kept per file; the rest of a longer file is not read

    // Lookups that go wrong are reported through prompt.
    StdLang_Class(LanguageParent &settings, Prompt &prompt);

    // The text for key from the menu's file (menu empty: the standard file), else from the standard file,
    // else the key itself; in Swedish a non-empty gauge (the Swedish default) replaces an unknown key of
    // at least two letters. ModeToWork "CASE" keeps the stored letter case.
    std::string s(const std::string &CeyIn_, const std::string &Menu, const std::string &Gauge,
                  const std::string &ModeToWork);
    // s in sentence case; every occurrence of UCASE_TEXT (when given) stays in capitals.
    std::string S_FirstLarge(const std::string &CeyIn_, const std::string &Menu, const std::string &Gauge,
                             const std::string &unused = {}, const std::string &UCASE_TEXT = {});
    // Reads the file of Menu into a free slot (0 for the standard file); ActualMenu receives the slot.
    void ReadLangFile(const std::string &Menu, std::int16_t &ActualMenu);
    // Stores one file line into slot CurrentSlot.
    void set_str_of_line(const std::string &line);
    void Reset();

    std::array<std::string, slotCount> MenuNames;
    std::int16_t MenuCount = 0;
    std::int16_t CurrentSlot = 0;
    std::array<std::int32_t, slotCount> LineCounts{};
    std::array<bool, slotCount> FileLoaded{};

    // Key and text of line `line` (1-based) of a slot; empty for a line that stored nothing.
    const std::pair<std::string, std::string> &entry(int slot, int line) const;

private:
    LanguageParent &settings_;
    Prompt &prompt_;
    std::array<std::vector<std::pair<std::string, std::string>>, slotCount> lines_;
};

// The form-text table of the program state, made on first use by StdLang.
struct StdLangGlobals {
    std::unique_ptr<StdLang_Class> StdLang;
};
StdLangGlobals &stdLangGlobals();

// The one instance of the run kept in g, made on first use with the settings object and prompt.
StdLang_Class &StdLang(StdLangGlobals &g, LanguageParent &settings, Prompt &prompt);

// Letter case of the Windows-1252 letters in UTF-8 text (other characters stay).
std::string lowerCase1252(std::string_view text);
std::string upperCase1252(std::string_view text);
// First character upper case, the rest lower case.
std::string sentenceCase1252(std::string_view text);

} // namespace qel
