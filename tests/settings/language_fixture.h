#pragma once
// A stand-in for the settings object as the language table and the key translation see it.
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
};

} // namespace qeltest
