// The shipped language files against the code: every text number the program asks for has a text in
// English.cod. The numbers are found by scanning the sources for the forms in which code asks for a text:
//   Strings(123)                      a text read directly (Strings(-4) needs text 711)
//   TextNo(123)                       a text number kept in a table (common/text_no.h)
//   languageText(123), lang(123), text(123)  the short-hand lookups some areas use
//   setTag("123"), setTabTag(i, "123"), setHeaderTag(i, "123"), setToolTipText("123"), setCaption("123")
//                                     a text number a window carries for form translation
//   kSomethingText = 123              a named text number (constexpr ... kNoAreaText = 408;)
//   {123, {}}                         a text as a piece of a message
//   Row(...).at(123)                  a main-menu item's text
//   {123, "built-in text"}            a default a window registers (DefaultLanguageString): the window
//                                     shows its built-in text only while the language file lacks it
//   the Tag and Caption properties in a window's Designer form (.ui), the same in the form's words
// plus the texts the language table reads itself (711, 735). A number given to JoinLanguageTexts as a
// number is not found: write such a part as Strings(123) when it is a plain number.
#include "platform/text_file.h"
#include "settings/language.h"
#include "settings/language_fixture.h"
#include "startup/program_state.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include "support/source_dir.h"
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const fs::path sourceRoot = fs::path(QEL_SOURCE_DIR);
const fs::path languageFolder = sourceRoot / "data" / "Language";

// Text number -> "file:line" of its first use.
std::map<int, std::string> textNumbersUsedByTheCode() {
    static const std::regex direct(R"re(\b(?:Strings|TextNo|languageText|lang|text)\((-?\d+)\))re");
    static const std::regex carried(
        R"re((?:Tag|ToolTipText|Caption)\((?:[^()"]*,\s*)?(?:QStringLiteral\()?"(-?\d+)"\)?\))re");
    static const std::regex named(R"re(\bk\w*Text\s*=\s*(\d+)\b)re");
    static const std::regex menuRow(R"re(\bRow\(.*\)\.at\((\d+)\))re");
    static const std::regex piece(R"re(\{(\d+),\s*\{\}\})re");
    static const std::regex designed(R"re(<string[^>]*>(-?\d+)</string>)re");
    static const std::regex defaultEntry(R"re(^\s*\{(\d+),\s*("|$))re");
    std::map<int, std::string> used = {{711, "settings/language.cpp"}, {735, "settings/language.cpp"}};
    for (const auto &entry : fs::recursive_directory_iterator(sourceRoot / "src")) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && ext == ".ui") {
            std::ifstream in(entry.path());
            std::string line;
            bool carries = false; // the line before opened a Tag or Caption property
            for (int lineNo = 1; std::getline(in, line); ++lineNo) {
                std::smatch m;
                const bool opens = line.find("<property name=\"Tag\"") != std::string::npos ||
                                   line.find("<property name=\"Caption\"") != std::string::npos;
                if ((carries || opens) && std::regex_search(line, m, designed) && std::stoi(m[1]) > 0)
                    used.emplace(std::stoi(m[1]), fs::relative(entry.path(), sourceRoot / "src").string() +
                                                      ":" + std::to_string(lineNo));
                carries = opens;
            }
            continue;
        }
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        std::ifstream in(entry.path());
        std::stringstream whole;
        whole << in.rdbuf();
        const bool registersDefaults = whole.str().find("DefaultLanguageString(") != std::string::npos;
        whole.seekg(0);
        std::string line;
        for (int lineNo = 1; std::getline(whole, line); ++lineNo) {
            std::smatch m;
            if (registersDefaults && std::regex_search(line, m, defaultEntry))
                used.emplace(std::stoi(m[1]), fs::relative(entry.path(), sourceRoot / "src").string() + ":" +
                                                  std::to_string(lineNo));
            // std::regex is slow: look only at lines that can hold a use.
            if (line.find("Strings(") == std::string::npos && line.find("TextNo(") == std::string::npos &&
                line.find("lang") == std::string::npos && line.find("text(") == std::string::npos &&
                line.find("Tag(") == std::string::npos && line.find("ToolTipText(") == std::string::npos &&
                line.find("Caption(") == std::string::npos && line.find("Text") == std::string::npos &&
                line.find(", {}}") == std::string::npos && line.find(".at(") == std::string::npos)
                continue;
            for (const std::regex *pattern : {&direct, &carried, &named, &piece, &menuRow}) {
                for (std::sregex_iterator it(line.begin(), line.end(), *pattern), end; it != end; ++it) {
                    int n = std::stoi((*it)[1]);
                    if (n == -4)
                        n = 711;
                    if (n <= 0)
                        continue; // the other unit texts come from the locale; a caption "0" is a count
                    used.emplace(n, fs::relative(entry.path(), sourceRoot / "src").string() + ":" +
                                        std::to_string(lineNo));
                }
            }
        }
    }
    return used;
}

std::vector<int> numbersInFile(const fs::path &file) {
    std::vector<int> numbers;
    for (const std::string &line : plat::readTextFile(file)) {
        size_t tab = line.find('\t');
        if (tab != std::string::npos)
            numbers.push_back(std::stoi(line.substr(0, tab)));
    }
    return numbers;
}

TEST(LanguageFiles, EveryTextTheCodeUsesIsInBothLanguages) {
    const std::map<int, std::string> used = textNumbersUsedByTheCode();
    ASSERT_TRUE(used.count(287)) << "the scan finds the special-sign window's tag";
    ASSERT_TRUE(used.count(1315)) << "the scan finds a named text number";
    ASSERT_TRUE(used.count(7478)) << "the scan finds a text given as a message piece";
    for (const char *file : {"English.cod", "Svenska.cod"}) {
        const std::vector<int> numbers = numbersInFile(languageFolder / file);
        const std::set<int> present(numbers.begin(), numbers.end());
        int missing = 0;
        for (const auto &[n, where] : used)
            if (!present.count(n)) {
                ++missing;
                ADD_FAILURE() << "text " << n << " (used in " << where << ") is missing from " << file;
            }
        std::cout << file << ": " << missing << " of " << used.size() << " text numbers missing\n";
    }
}

TEST(LanguageFiles, LoadCleanlyWithTheirNumbersInOrder) {
    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt; // a damaged file would ask, and the test would fail
    state->prompt = &prompt;
    qeltest::FakeLanguageParent parent;
    parent.folder = languageFolder.string();
    const std::pair<const char *, const char *> files[] = {{"English.cod", "Year"}, {"Svenska.cod", "År"}};
    for (auto [file, year] : files) {
        qel::Language lang;
        lang.Parent = &parent;
        std::string name = file;
        EXPECT_EQ(lang.SetLanguage(name), 2) << file;
        EXPECT_EQ(name, file);
        EXPECT_TRUE(lang.loadProblems().empty()) << file;
        EXPECT_EQ(lang.SYearStr, year) << file;
        const std::vector<int> numbers = numbersInFile(languageFolder / file);
        EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()))
            << file << " keeps its lines in number order";
        EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end())
            << file << " has no number twice";
    }
}

} // namespace
