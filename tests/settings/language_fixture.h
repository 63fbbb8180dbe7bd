#pragma once
// A stand-in for the settings object as the language table and the key translation see it.
#include "common/program_services.h"
#include "settings/language.h"

#include <string>

namespace qeltest {

struct FakeLanguageParent : qel::LanguageParent {
    std::int16_t presentation = 0;
    std::string currency = "kr";
    std::string currencyWord = "kronor";
    std::string decimal = ".";
    std::string folder;
    std::string defined = "English";
    std::vector<std::string> languagesSet; // every write of the DefinedLanguage property

    std::int16_t numericalPresentation() const override { return presentation; }
    std::string currencySymbol() const override { return currency; }
    std::string decimalSign() const override { return decimal; }
    std::string currencyName() const override { return currencyWord; }
    std::string languageFolder() const override { return folder; }
    std::string definedLanguage() const override { return defined; }
    void setDefinedLanguage(const std::string &name) override {
        defined = name;
        languagesSet.push_back(name);
    }
    // As the program's settings object: the switch, the year word and the prompt of the program state.
    bool viewTextCodes() const override { return qel::languageGlobals().ViewTextCodes != 0; }
    void languageLoaded(const std::string &yearText) override { qel::languageGlobals().YearText = yearText; }
    void reportLanguageFile(const std::string &text) override {
        qel::currentPrompt().messageBox(text, qel::MsgButtons::OK, qel::MsgIcon::Exclamation);
    }
};

} // namespace qeltest
