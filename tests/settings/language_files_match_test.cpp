// The shipped language files against each other: English.cod and Svenska.cod hold the same text numbers,
// so a text added to one language is not forgotten in the other (a missing text shows as an empty label
// or message in that language).
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include "support/source_dir.h"

namespace {

namespace fs = std::filesystem;

const fs::path languageFolder =
    fs::path(QEL_SOURCE_DIR) / "data" / "Language";

std::set<int> numbersInFile(const fs::path &file) {
    std::set<int> numbers;
    for (const std::string &line : plat::readTextFile(file)) {
        size_t tab = line.find('\t');
        if (tab != std::string::npos)
            numbers.insert(std::stoi(line.substr(0, tab)));
    }
    return numbers;
}

TEST(LanguageFiles, EnglishAndSwedishHoldTheSameNumbers) {
    const std::set<int> english = numbersInFile(languageFolder / "English.cod");
    const std::set<int> swedish = numbersInFile(languageFolder / "Svenska.cod");
    ASSERT_TRUE(english.count(711) && swedish.count(711)) << "both files are read";
    for (int n : english)
        EXPECT_TRUE(swedish.count(n)) << "text " << n << " is in English.cod but missing from Svenska.cod";
    for (int n : swedish)
        EXPECT_TRUE(english.count(n)) << "text " << n << " is in Svenska.cod but missing from English.cod";
}

} // namespace
