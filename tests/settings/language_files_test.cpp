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
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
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

// The built-in texts of the program, text number -> each text with "file:line". They are read where the
// program registers them: the tables and calls of the files that register defaults (DefaultLanguageString,
// SetString), and the tables those files walk through a function of another file
// (for (const auto &[n, text] : energyConceptDefaults())).
struct BuiltInText {
    std::string text;
    std::string where;
};
std::map<int, std::vector<BuiltInText>> builtInTexts() {
    std::map<fs::path, std::string> sources;
    for (const auto &entry : fs::recursive_directory_iterator(sourceRoot / "src")) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        std::ifstream in(entry.path());
        std::stringstream whole;
        whole << in.rdbuf();
        sources[entry.path()] = whole.str();
    }
    const auto registers = [](const std::string &s) {
        return s.find("DefaultLanguageString(") != std::string::npos ||
               s.find("SetString(") != std::string::npos;
    };
    // The functions whose tables a registering file walks.
    static const std::regex walked(R"re(for \(const auto &[^:;]*: (?:\w+::)*(\w+)\(\)\))re");
    std::set<std::string> tables;
    for (const auto &[path, s] : sources) {
        if (!registers(s))
            continue;
        std::istringstream lines(s);
        std::string line;
        while (std::getline(lines, line)) {
            std::smatch m;
            if (line.find("for (") != std::string::npos && std::regex_search(line, m, walked))
                tables.insert(m[1]);
        }
    }
    const auto definesTable = [&tables](const std::string &s) {
        for (const std::string &name : tables)
            if (s.find("&" + name + "() {") != std::string::npos)
                return true;
        return false;
    };
    // One or more string literals after position i (blanks between them): their joined text, and where
    // they end; nothing when no literal starts there.
    const auto literals = [](const std::string &s, std::size_t &i) -> std::optional<std::string> {
        std::string out;
        bool any = false;
        for (;;) {
            std::size_t j = i;
            while (j < s.size() && std::isspace(static_cast<unsigned char>(s[j])))
                ++j;
            if (j >= s.size() || s[j] != '"')
                break;
            ++j;
            while (j < s.size() && s[j] != '"') {
                if (s[j] == '\\' && j + 1 < s.size())
                    out += s[j++];
                out += s[j++];
            }
            if (j >= s.size())
                return std::nullopt;
            i = j + 1;
            any = true;
        }
        if (!any)
            return std::nullopt;
        return out;
    };
    const auto number = [](const std::string &s, std::size_t &i) -> std::optional<int> {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
            ++i;
        const std::size_t from = i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
            ++i;
        if (i == from || i - from > 5)
            return std::nullopt;
        return std::stoi(s.substr(from, i - from));
    };
    const auto skip = [](const std::string &s, std::size_t &i, char c) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
            ++i;
        if (i >= s.size() || s[i] != c)
            return false;
        ++i;
        return true;
    };
    std::map<int, std::vector<BuiltInText>> found;
    for (const auto &[path, s] : sources) {
        if (!registers(s) && !definesTable(s))
            continue;
        const std::string file = fs::relative(path, sourceRoot / "src").string();
        const auto add = [&](int n, std::string text, std::size_t at) {
            const auto line = 1 + std::count(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(at), '\n');
            found[n].push_back({std::move(text), file + ":" + std::to_string(line)});
        };
        // Table entries {n, "text"}.
        for (std::size_t at = s.find('{'); at != std::string::npos; at = s.find('{', at + 1)) {
            std::size_t i = at + 1;
            const std::optional<int> n = number(s, i);
            if (!n || !skip(s, i, ','))
                continue;
            const std::optional<std::string> text = literals(s, i);
            if (text && skip(s, i, '}'))
                add(*n, *text, at);
        }
        // Calls with a number and a text of their own.
        for (const char *call : {"DefaultLanguageString(", "SetString("}) {
            for (std::size_t at = s.find(call); at != std::string::npos; at = s.find(call, at + 1)) {
                std::size_t i = at + std::string(call).size();
                if (std::string(call) != "SetString(") {
                    const std::size_t comma = s.find(',', i);
                    if (comma == std::string::npos)
                        continue;
                    i = comma + 1;
                }
                const std::optional<int> n = number(s, i);
                if (!n || !skip(s, i, ','))
                    continue;
                const std::optional<std::string> text = literals(s, i);
                if (text && skip(s, i, ')'))
                    add(*n, *text, at);
            }
        }
    }
    return found;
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

// One number, one text: a text the program brings for a number that another table or call of the program
// already fills means something else shows wherever the first registration wins.
TEST(LanguageFiles, NoTextNumberHasTwoBuiltInTexts) {
    const std::map<int, std::vector<BuiltInText>> texts = builtInTexts();
    ASSERT_TRUE(texts.count(5258)) << "the scan finds the main window's own texts";
    ASSERT_TRUE(texts.count(5263)) << "the scan finds the energy concept's texts";
    ASSERT_TRUE(texts.count(5611)) << "the scan finds a text registered by a call";
    // Two wordings of one thing, each the text its own window brings: the figure of the energy concept
    // and the heat-production windows both name the tap water with the shared text.
    const std::map<int, std::set<std::string>> wordings{{4348, {"Tappvatten", "Tappvarmvatten"}}};
    for (const auto &[n, all] : texts) {
        std::set<std::string> distinct;
        for (const BuiltInText &t : all)
            distinct.insert(t.text);
        if (const auto w = wordings.find(n); w != wordings.end()) {
            EXPECT_EQ(distinct, w->second) << "text " << n;
            continue;
        }
        for (const BuiltInText &other : all)
            EXPECT_EQ(other.text, all.front().text)
                << "text " << n << " is \"" << all.front().text << "\" at " << all.front().where << " and \""
                << other.text << "\" at " << other.where;
    }
}

// The Swedish file gives a built-in text its own wording at most: a file line that means something else
// replaces the program's text wherever it is shown. Case, blanks and hyphens aside, the file's text is the
// built-in one, or one of the file's rewordings of it.
TEST(LanguageFiles, TheSwedishFileMeansWhatTheBuiltInTextsMean) {
    const std::map<int, std::vector<BuiltInText>> texts = builtInTexts();
    std::map<int, std::string> file;
    for (const std::string &line : plat::readTextFile(languageFolder / "Svenska.cod"))
        if (const std::size_t tab = line.find('\t');
            tab != std::string::npos && tab > 0 && std::isdigit(static_cast<unsigned char>(line[0])))
            file[std::stoi(line.substr(0, tab))] = line.substr(tab + 1);
    // Lower case (Å, Ä, Ö included), without blanks and hyphens.
    const auto plain = [](const std::string &s) {
        std::string out;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const auto c = static_cast<unsigned char>(s[i]);
            if (std::isspace(c) || c == '-')
                continue;
            if (c == 0xC3 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0x80 &&
                static_cast<unsigned char>(s[i + 1]) <= 0x9E) {
                out += s[i];
                out += static_cast<char>(static_cast<unsigned char>(s[i + 1]) + 0x20);
                ++i;
                continue;
            }
            out += static_cast<char>(std::tolower(c));
        }
        return out;
    };
    // The file's wordings of the same thing: spelling mended, a shorter or fuller title.
    const std::map<int, std::string> rewordings{
        {3610, "Värmegenerering"},
        {3611, "Värmegenerering, produktionsenhet"},
        {3614, "U-värden"},
        {4348, "Tappvatten"},
        {5232, "Scenarioläge"},
        {5234, "Skapa/ändra klimat"},
        {5236, "Genomsnittlig värmegenomgångskoefficient"},
        {5238, "Varaktighetskurvor"},
    };
    ASSERT_TRUE(texts.count(5258) && file.count(5258)) << "both hold the main window's texts";
    for (const auto &[n, all] : texts) {
        const auto line = file.find(n);
        if (line == file.end())
            continue;
        if (const auto r = rewordings.find(n); r != rewordings.end() && r->second == line->second)
            continue;
        EXPECT_EQ(plain(line->second), plain(all.front().text))
            << "text " << n << " is \"" << line->second << "\" in Svenska.cod and \"" << all.front().text
            << "\" at " << all.front().where;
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
