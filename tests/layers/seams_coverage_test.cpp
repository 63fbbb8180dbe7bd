// Every context the program builds for a window is opened by a seams test: each builder the main window's
// folder declares (program…Context, …Host, …Services, …Inputs) is called by a case of some
// tests/**/*_seams_test.cpp. The builders are read from the headers, so a new one is held to it at once.
#include <gtest/gtest.h>

#include "support/source_dir.h"
#include "support/test_env.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = fs::path(QEL_SOURCE_DIR);

std::string textOf(const fs::path &file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The code alone: comments and the insides of string and character literals become spaces, so that a
// builder named in a comment or a message counts as neither declared nor called.
std::string codeOf(const std::string &text) {
    std::string code = text;
    enum { Code, Line, Block, String, Char } at = Code;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        const char next = i + 1 < code.size() ? code[i + 1] : '\0';
        switch (at) {
        case Code:
            if (c == '/' && next == '/')
                at = Line;
            else if (c == '/' && next == '*')
                at = Block;
            else if (c == '"' && !(i > 0 && code[i - 1] == 'R'))
                at = String;
            else if (c == '\'' && !(i > 0 && std::isalnum(static_cast<unsigned char>(code[i - 1]))))
                at = Char; // not a digit separator (1'000)
            else if (c == '"') {
                // A raw string: R"delim( ... )delim"
                const std::size_t open = code.find('(', i);
                if (open == std::string::npos)
                    break;
                const std::string close = ")" + code.substr(i + 1, open - i - 1) + "\"";
                const std::size_t end = code.find(close, open);
                const std::size_t stop = end == std::string::npos ? code.size() : end + close.size();
                for (std::size_t k = i + 1; k + 1 < stop; ++k)
                    if (code[k] != '\n')
                        code[k] = ' ';
                i = stop - 1;
                continue;
            }
            if (at == Line || at == Block)
                code[i] = ' ';
            break;
        case Line:
            if (c == '\n')
                at = Code;
            else
                code[i] = ' ';
            break;
        case Block:
            if (c == '*' && next == '/') {
                code[i] = code[i + 1] = ' ';
                ++i;
                at = Code;
            } else if (c != '\n')
                code[i] = ' ';
            break;
        case String:
        case Char:
            if (c == '\\') {
                code[i] = ' ';
                if (i + 1 < code.size() && code[i + 1] != '\n')
                    code[++i] = ' ';
            } else if ((at == String && c == '"') || (at == Char && c == '\'') || c == '\n')
                at = Code;
            else
                code[i] = ' ';
            break;
        }
    }
    return code;
}

std::vector<fs::path> filesUnder(const fs::path &folder, const std::function<bool(const fs::path &)> &take) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto &entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && take(entry.path()))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The builders declared in the headers under `forms`: a function of that name after its return type
// (whatever line the name starts), never a call (after return, =, a parenthesis or a comma, or a member's
// . or ->).
std::set<std::string> buildersDeclared(const fs::path &forms) {
    static const std::regex declared(
        R"re((^|[\w>*&])(\s+|\s*[*&]\s*)(program\w*(?:Context|Host|Services|Inputs))\s*\()re");
    std::set<std::string> names;
    for (const fs::path &header : filesUnder(forms, [](const fs::path &p) { return p.extension() == ".h"; })) {
        const std::string code = codeOf(textOf(header));
        for (auto it = std::sregex_iterator(code.begin(), code.end(), declared); it != std::sregex_iterator();
             ++it) {
            const std::string before = code.substr(0, static_cast<std::size_t>(it->position(3)));
            static const std::regex returned(R"(\breturn\s*$)");
            if (!std::regex_search(before, returned))
                names.insert((*it)[3].str());
        }
    }
    return names;
}

// The builders called by the seams tests under `tests`: each name followed by its argument list, in the
// code of a file named *_seams_test.cpp.
std::set<std::string> buildersCalled(const fs::path &tests, const std::set<std::string> &builders) {
    std::set<std::string> called;
    const auto seams = [](const fs::path &p) {
        const std::string name = p.filename().string();
        const std::string tail = "_seams_test.cpp";
        return name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
    };
    for (const fs::path &file : filesUnder(tests, seams)) {
        const std::string code = codeOf(textOf(file));
        for (const std::string &name : builders)
            if (!called.count(name) && std::regex_search(code, std::regex("(^|[^\\w])" + name + "\\s*\\(")))
                called.insert(name);
    }
    return called;
}

std::set<std::string> uncalled(const fs::path &forms, const fs::path &tests) {
    const std::set<std::string> declared = buildersDeclared(forms);
    const std::set<std::string> called = buildersCalled(tests, declared);
    std::set<std::string> left;
    std::set_difference(declared.begin(), declared.end(), called.begin(), called.end(),
                        std::inserter(left, left.end()));
    return left;
}

std::string joined(const std::set<std::string> &items) {
    std::string s;
    for (const std::string &i : items)
        s += "\n  " + i;
    return s;
}

TEST(Seams, EveryBuilderOfTheMainWindowIsCalledByASeamsCase) {
    const fs::path forms = kRoot / "src" / "ui" / "forms";
    const std::set<std::string> declared = buildersDeclared(forms);
    // The reading itself holds on the tree: builders of a line of their own and of a wrapped return type.
    ASSERT_TRUE(declared.count("programEkonomiContext")) << "no builders read from " << forms;
    ASSERT_TRUE(declared.count("programProductionSystemHost"));
    const std::set<std::string> left = uncalled(forms, kRoot / "tests");
    EXPECT_TRUE(left.empty()) << "builders no *_seams_test.cpp case calls:" << joined(left);
}

// The check on a small tree: declarations over two lines, behind a template's return type, a pointer and a
// reference; names that only look like builders (another ending, a call in a header, a member, in a comment
// or a string); and calls that do not count (in a comment, a string, a file that is no seams test, a
// builder only passed on, a longer name).
TEST(Seams, TheCoverageCheckFindsTheBuilderNoCaseCalls) {
    const qeltest::TempDir folder;
    const fs::path &root = folder.path();
    auto write = [&](const std::string &file, const std::string &text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    write("src/ui/forms/program_a.h",
          "#pragma once\n"
          "namespace qel {\n"
          "// programCommentedContext() is named only here.\n"
          "AContext programAContext();\n"
          "std::unique_ptr<BHost>\n"
          "programBHost(std::unique_ptr<B> &b);\n"
          "std::function<CInputs()> programCInputs();\n"
          "const DServices &programDServices(int n,\n"
          "                                  float f);\n"
          "EContext *programEContext();\n"
          "FContext programFContext();\n"
          "Table programTable();\n"
          "inline GContext programGContext() { return programAContext(); }\n"
          "const char *name = \"programStringContext()\";\n"
          "struct S { int x = y.programMemberContext(); };\n"
          "} // namespace qel\n");
    write("src/ui/forms/program_a.cpp", "HContext programHContext() { return {}; }\n");
    write("tests/ui/forms/area_seams_test.cpp",
          "TEST_F(S, A) {\n"
          "    const auto c = qel::programAContext();\n"
          "    auto h = qel::programBHost (supply);\n"
          "    // qel::programEContext();\n"
          "    ADD_FAILURE() << \"programFContext() is \\\"uncalled\\\"\";\n"
          "    open(qel::programGContext);\n"
          "    qel::programDServicesOf(1, 2.0f);\n"
          "}\n");
    write("tests/ui/forms/other_seams_test.cpp", "TEST(S, C) {\n    auto f = programCInputs()();\n}\n");
    write("tests/ui/forms/area_test.cpp", "TEST(S, D) {\n    programDServices(1, 2);\n}\n");
    write("tests/ui/forms/seams.cpp", "void f() {\n    programDServices(1, 2);\n}\n");
    const fs::path forms = root / "src" / "ui" / "forms";
    EXPECT_EQ(buildersDeclared(forms),
              (std::set<std::string>{"programAContext", "programBHost", "programCInputs", "programDServices",
                                     "programEContext", "programFContext", "programGContext"}));
    EXPECT_EQ(uncalled(forms, root / "tests"),
              (std::set<std::string>{"programDServices", "programEContext", "programFContext",
                                     "programGContext"}));
}

} // namespace
