// Every context the program builds for a window is opened by a seams test: each builder the main window's
// folder declares (program…Context, …Host, …Services, …Inputs) is called by a case of some
// tests/**/*_seams_test.cpp. The builders are read from the headers, so a new one is held to it at once.
// And every behaviour, reference and pointer member of a context so built, and every plain value its
// builder works out, is exercised by a seams or a window case: named by one (the members are read from the headers as the builders are), or listed in
// seam_members.txt beside this test with the case that reaches it through a control.
#include <gtest/gtest.h>

#include "support/source_dir.h"
#include "support/test_env.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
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

// ---- Members ---------------------------------------------------------------------------------------

// The text between the brace that opens at `open` and its match.
std::string braced(const std::string &code, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < code.size(); ++i) {
        if (code[i] == '{')
            ++depth;
        else if (code[i] == '}' && --depth == 0)
            return code.substr(open + 1, i - open - 1);
    }
    return code.substr(open + 1);
}

bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The bodies of the structs and classes defined in `code` (not declared, not an enum), by name: the first
// of a name, nested ones too.
std::map<std::string, std::string> definitionsIn(const std::string &code) {
    std::map<std::string, std::string> bodies;
    for (const std::string keyword : {"struct", "class"})
        for (std::size_t at = code.find(keyword); at != std::string::npos; at = code.find(keyword, at + 1)) {
            const std::size_t after = at + keyword.size();
            if ((at > 0 && isWordChar(code[at - 1])) || after >= code.size() || isWordChar(code[after]))
                continue;
            std::size_t before = at;
            while (before > 0 && std::isspace(static_cast<unsigned char>(code[before - 1])))
                --before;
            if (before >= 4 && code.compare(before - 4, 4, "enum") == 0)
                continue;
            std::size_t n = after;
            while (n < code.size() && std::isspace(static_cast<unsigned char>(code[n])))
                ++n;
            std::size_t e = n;
            while (e < code.size() && isWordChar(code[e]))
                ++e;
            const std::size_t open = code.find_first_of(";{(", e);
            if (e == n || open == std::string::npos || code[open] != '{')
                continue;
            bodies.emplace(code.substr(n, e - n), braced(code, open));
        }
    return bodies;
}

// The body of a type written "Outer::Inner" among the bodies of all headers; an inner name may be an
// alias of a type of its own.
std::optional<std::string> bodyOfType(const std::map<std::string, std::string> &all, const std::string &type,
                                      const std::map<std::string, std::string> *scope = nullptr) {
    const std::map<std::string, std::string> &in = scope ? *scope : all;
    const std::size_t cut = type.find("::");
    const auto it = in.find(type.substr(0, cut));
    if (it == in.end())
        return std::nullopt;
    if (cut == std::string::npos)
        return it->second;
    const std::map<std::string, std::string> nested = definitionsIn(it->second);
    const std::string inner = type.substr(cut + 2);
    std::smatch m;
    if (inner.find("::") == std::string::npos && !nested.count(inner) &&
        std::regex_search(it->second, m, std::regex(R"(\busing\s+)" + inner + R"(\s*=\s*([\w:]+)\s*;)"))) {
        const std::string aliased = m[1].str();
        return bodyOfType(
            all, aliased.substr(aliased.rfind(':') == std::string::npos ? 0 : aliased.rfind(':') + 1));
    }
    return bodyOfType(all, inner, &nested);
}

// The identifiers of a code text, and those written after a . or -> (members reached or set).
struct Words {
    std::set<std::string> all, members;
};

Words wordsOf(const std::string &code) {
    Words w;
    for (std::size_t i = 0; i < code.size();) {
        if (!isWordChar(code[i]) || (i > 0 && isWordChar(code[i - 1]))) {
            ++i;
            continue;
        }
        std::size_t e = i;
        while (e < code.size() && isWordChar(code[e]))
            ++e;
        std::string word = code.substr(i, e - i);
        std::size_t b = i;
        while (b > 0 && std::isspace(static_cast<unsigned char>(code[b - 1])))
            --b;
        if (b > 0 && (code[b - 1] == '.' || (b > 1 && code[b - 1] == '>' && code[b - 2] == '-')))
            w.members.insert(word);
        w.all.insert(std::move(word));
        i = e;
    }
    return w;
}

// The types the builders return, as written before their names: namespaces, smart pointers, const and the
// reference left out; "HorizontalShading::Context" for a nested one. A builder of a std::function builds no
// context.
std::map<std::string, std::set<std::string>> builtContexts(const fs::path &forms) {
    static const std::regex declared(
        R"re((^|[\w>*&])(\s+|\s*[*&]\s*)(program\w*(?:Context|Host|Services|Inputs))\s*\()re");
    std::map<std::string, std::set<std::string>> types;
    for (const fs::path &header :
         filesUnder(forms, [](const fs::path &p) { return p.extension() == ".h"; })) {
        const std::string code = codeOf(textOf(header));
        for (auto it = std::sregex_iterator(code.begin(), code.end(), declared); it != std::sregex_iterator();
             ++it) {
            const std::size_t name = static_cast<std::size_t>(it->position(3));
            const std::size_t from = code.find_last_of(";{}#", name - 1) + 1;
            std::string type = std::regex_replace(code.substr(from, name - from), std::regex(R"(\s+)"), " ");
            static const std::regex returned(R"(\breturn\s*$)");
            if (std::regex_search(code.substr(0, name), returned))
                continue;
            static const std::regex decoration(
                R"(\b(inline|static|extern|const|constexpr)\b|\[\[\w+\]\]|[*&\s])");
            type = std::regex_replace(type, decoration, "");
            static const std::regex owner(R"(^std::(unique_ptr|shared_ptr|optional)<(.*)>$)");
            type = std::regex_replace(type, owner, "$2");
            if (type.rfind("std::", 0) == 0)
                continue;
            // Namespaces are written in lower case, types not.
            std::string path;
            std::size_t start = 0;
            while (start <= type.size()) {
                const std::size_t end = std::min(type.find("::", start), type.size());
                const std::string part = type.substr(start, end - start);
                if (!part.empty() && std::isupper(static_cast<unsigned char>(part[0])))
                    path += (path.empty() ? "" : "::") + part;
                start = end + 2;
            }
            if (!path.empty())
                types[path].insert((*it)[3].str());
        }
    }
    return types;
}

// The data members declared in a struct's body, each marked when it is a behaviour (RequiredFunction,
// std::function or an alias of either), a reference or a pointer; functions and types are left out.
struct DeclaredMember {
    std::string name;
    bool held = false;
};
std::vector<DeclaredMember> declaredMembers(const std::string &body, const std::set<std::string> &aliases) {
    // Only the body's own level: nested braces and the insides of <> and () blanked.
    std::string flat;
    int braces = 0;
    for (const char c : body) {
        if (c == '{')
            ++braces;
        if (braces == 0)
            flat += c;
        else
            flat += c == '\n' ? '\n' : ' ';
        if (c == '}' && --braces == 0)
            flat += ';';
    }
    std::vector<DeclaredMember> members;
    std::stringstream statements(flat);
    std::string s;
    while (std::getline(statements, s, ';')) {
        // One space for each run of blanks: the blanked insides make long runs.
        std::string t;
        for (const char c : s)
            if (!std::isspace(static_cast<unsigned char>(c)))
                t += c;
            else if (!t.empty() && t.back() != ' ')
                t += ' ';
        s = std::regex_replace(t, std::regex(R"(\b(public|private|protected) ?:|\bQ_(OBJECT|GADGET)\b)"),
                               " ");
        s = s.substr(0, std::min(s.find('='), s.size()));
        while (!s.empty() && s.back() == ' ')
            s.pop_back();
        while (!s.empty() && s.front() == ' ')
            s.erase(0, 1);
        static const std::regex skipped(R"(^(using|friend|static|enum|struct|class|typedef|template)\b)");
        if (s.empty() || std::regex_search(s, skipped))
            continue;
        std::string outer; // s with the insides of <> blanked
        int angles = 0;
        for (const char c : s) {
            if (c == '>')
                --angles;
            outer += angles > 0 ? ' ' : c;
            if (c == '<')
                ++angles;
        }
        if (outer.find('(') != std::string::npos)
            continue;
        if (s.back() == ']') // an array: its name before the bound
            s = s.substr(0, s.rfind('['));
        while (!s.empty() && s.back() == ' ')
            s.pop_back();
        std::size_t n = s.size();
        while (n > 0 && isWordChar(s[n - 1]))
            --n;
        if (n == s.size())
            continue;
        const std::string name = s.substr(n);
        std::string type = s.substr(0, n);
        while (!type.empty() && type.back() == ' ')
            type.pop_back();
        if (type.empty())
            continue;
        const bool indirect = type.back() == '&' || type.back() == '*';
        static const std::regex behaviour(R"(^(const )?(qel::)?(RequiredFunction|std::function) ?<)");
        bool held = indirect || std::regex_search(type, behaviour);
        const std::string bare = std::regex_replace(type, std::regex(R"(^(const )?([\w:]*::)?)"), "");
        held = held || aliases.count(bare) > 0;
        members.push_back({name, held});
    }
    return members;
}

// The bodies of the builders' definitions in the sources under `forms`, by builder.
std::map<std::string, std::string> builderBodies(const fs::path &forms, const std::set<std::string> &builders) {
    std::vector<std::string> sources;
    for (const fs::path &file : filesUnder(forms, [](const fs::path &p) { return p.extension() == ".cpp"; }))
        sources.push_back(codeOf(textOf(file)));
    std::map<std::string, std::string> bodies;
    for (const std::string &b : builders) {
        const std::regex defined(R"((^|[\s*&>:])\b)" + b + R"(\s*\([^;{}]*\)\s*\{)");
        for (const std::string &code : sources) {
            // Only where the name stands: a search of every file for every builder takes too long.
            if (code.find(b) == std::string::npos)
                continue;
            std::smatch m;
            if (std::regex_search(code, m, defined)) {
                bodies[b] = braced(code, static_cast<std::size_t>(m.position(0) + m.length(0) - 1));
                break;
            }
        }
    }
    return bodies;
}

// Whether `body` gives the value member `name` something it works out: a designated initializer or an
// assignment (".name = ...") of anything but a literal.
bool computesMember(const std::string &body, const std::string &name) {
    if (body.find(name) == std::string::npos)
        return false;
    static const std::regex literal(R"(^\s*(-?[\d.]+[fFuUlL]*|true|false|nullptr|\{\s*\}|"\s*"|'\s*')\s*$)");
    const std::regex given(R"(\.\s*)" + name + R"(\s*=(?!=))");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), given); it != std::sregex_iterator(); ++it) {
        std::size_t end = static_cast<std::size_t>(it->position(0) + it->length(0));
        const std::size_t from = end;
        for (int depth = 0; end < body.size(); ++end) {
            const char c = body[end];
            if (c == '(' || c == '{' || c == '[')
                ++depth;
            else if (c == ')' || c == '}' || c == ']') {
                if (depth-- == 0)
                    break;
            } else if ((c == ',' || c == ';') && depth == 0)
                break;
        }
        if (!std::regex_match(body.substr(from, end - from), literal))
            return true;
    }
    return false;
}

// The members of every context a builder of `forms` returns, as "Context::member", read from the headers
// under `src`; a context whose definition is not found is named as "Context::?".
std::map<std::string, std::set<std::string>> builtMembers(const fs::path &src, const fs::path &forms) {
    std::vector<std::string> headers;
    std::set<std::string> aliases;
    static const std::regex alias(R"(\busing\s+(\w+)\s*=\s*(qel::)?(RequiredFunction|std::function)\s*<)");
    for (const fs::path &h : filesUnder(src, [](const fs::path &p) { return p.extension() == ".h"; })) {
        headers.push_back(codeOf(textOf(h)));
        const std::string &code = headers.back();
        // Each using-declaration alone: a search of the whole header takes too long.
        for (std::size_t at = code.find("using"); at != std::string::npos; at = code.find("using", at + 1)) {
            std::smatch m;
            const std::string statement = code.substr(at, code.find(';', at) - at);
            if (std::regex_search(statement, m, alias) && m.position(0) == 0)
                aliases.insert(m[1].str());
        }
    }
    std::map<std::string, std::string> bodies;
    for (const std::string &code : headers)
        bodies.merge(definitionsIn(code));
    const std::map<std::string, std::set<std::string>> contexts = builtContexts(forms);
    std::set<std::string> allBuilders;
    for (const auto &[type, builders] : contexts)
        allBuilders.insert(builders.begin(), builders.end());
    const std::map<std::string, std::string> builderCode = builderBodies(forms, allBuilders);
    std::map<std::string, std::set<std::string>> members; // "Context::member" -> its builders
    for (const auto &[type, builders] : contexts) {
        const std::optional<std::string> body = bodyOfType(bodies, type);
        if (!body) {
            members[type + "::?"] = builders;
            continue;
        }
        for (const DeclaredMember &m : declaredMembers(*body, aliases)) {
            // A plain value counts where a builder works it out: a constant there fails no case.
            const bool computed = std::any_of(builders.begin(), builders.end(), [&](const std::string &b) {
                const auto code = builderCode.find(b);
                return code != builderCode.end() && computesMember(code->second, m.name);
            });
            if (m.held || computed)
                members[type + "::" + m.name] = builders;
        }
    }
    return members;
}

bool isSeamsOrWindowCase(const fs::path &p) {
    const std::string name = p.filename().string();
    const std::string tail = "_seams_test.cpp";
    if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0)
        return true;
    return p.extension() == ".cpp" && p.parent_path().filename() == "forms";
}

struct MemberCoverage {
    std::set<std::string> unproven; // neither named by a case nor listed with one
    std::set<std::string> awaiting; // listed as awaiting a case
    std::set<std::string> stale;    // list lines that name no member, no case, or a member a case names
};

// A member is named by a case when a seams or window test that names its context (or a builder of it)
// names the member after a . or ->; the list `listed` holds "Context::member Suite.Case" for a member a
// case reaches through a control, and "Context::member -" for one that awaits its case.
MemberCoverage memberCoverage(const fs::path &root, const fs::path &listed) {
    const std::map<std::string, std::set<std::string>> members =
        builtMembers(root / "src", root / "src" / "ui" / "forms");
    std::vector<std::string> cases;
    std::vector<Words> words;
    for (const fs::path &f : filesUnder(root / "tests", isSeamsOrWindowCase)) {
        cases.push_back(codeOf(textOf(f)));
        words.push_back(wordsOf(cases.back()));
    }
    // A nested context is named by all the parts of its name.
    auto named = [&](const std::string &member, const std::set<std::string> &builders) {
        const std::size_t cut = member.rfind("::");
        const std::string type = member.substr(0, cut), name = member.substr(cut + 2);
        return std::any_of(words.begin(), words.end(), [&](const Words &w) {
            if (!w.members.count(name))
                return false;
            if (std::any_of(builders.begin(), builders.end(),
                            [&](const std::string &b) { return w.all.count(b); }))
                return true;
            for (std::size_t start = 0; start <= type.size();) {
                const std::size_t end = std::min(type.find("::", start), type.size());
                if (!w.all.count(type.substr(start, end - start)))
                    return false;
                start = end + 2;
            }
            return true;
        });
    };
    auto caseExists = [&](const std::string &suiteCase) {
        const std::size_t dot = suiteCase.find('.');
        if (dot == std::string::npos)
            return false;
        const std::string name = suiteCase.substr(dot + 1);
        const std::regex opening(R"(\bTEST(_F|_P)?\s*\(\s*)" + suiteCase.substr(0, dot) + R"(\s*,\s*$)");
        return std::any_of(cases.begin(), cases.end(), [&](const std::string &code) {
            for (std::size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
                const std::size_t from = at > 200 ? at - 200 : 0;
                const std::size_t end = at + name.size();
                if ((end == code.size() || !isWordChar(code[end])) &&
                    std::regex_search(code.substr(from, at - from), opening))
                    return true;
            }
            return false;
        });
    };
    MemberCoverage c;
    std::map<std::string, std::string> list;
    std::ifstream in(listed);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line.substr(0, std::min(line.find('#'), line.size())));
        std::string member, suiteCase;
        if (!(words >> member))
            continue;
        words >> suiteCase;
        if (!members.count(member) || suiteCase.empty() || list.count(member))
            c.stale.insert(line);
        else
            list[member] = suiteCase;
    }
    for (const auto &[member, builders] : members) {
        const auto it = list.find(member);
        const bool byName = member.back() != '?' && named(member, builders);
        if (it == list.end()) {
            if (!byName)
                c.unproven.insert(member);
        } else if (byName)
            c.stale.insert(member + " " + it->second + "  (a case names it)");
        else if (it->second == "-")
            c.awaiting.insert(member);
        else if (!caseExists(it->second))
            c.stale.insert(member + " " + it->second + "  (no such seams or window case)");
    }
    return c;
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

const fs::path kMemberList = kRoot / "tests" / "layers" / "seam_members.txt";

TEST(Seams, EveryMemberOfABuiltContextIsExercisedByASeamsOrWindowCase) {
    const std::map<std::string, std::set<std::string>> members =
        builtMembers(kRoot / "src", kRoot / "src" / "ui" / "forms");
    // The reading itself holds on the tree: a behaviour, a reference and a nested context's behaviour.
    ASSERT_TRUE(members.count("DesignPowerServices::recalculate")) << "no members read from " << kRoot;
    ASSERT_TRUE(members.count("DesignPowerServices::language"));
    ASSERT_TRUE(members.count("HorizontalShading::Context::accepted"));
    std::set<std::string> unread;
    for (const auto &[member, builders] : members)
        if (member.back() == '?')
            unread.insert(member);
    EXPECT_TRUE(unread.empty()) << "contexts whose definition was not found:" << joined(unread);
    const MemberCoverage c = memberCoverage(kRoot, kMemberList);
    EXPECT_TRUE(c.unproven.empty()) << "members no seams or window case names and " << kMemberList.filename()
                                    << " does not list:" << joined(c.unproven);
    EXPECT_TRUE(c.stale.empty()) << "lines of " << kMemberList.filename() << " to mend:" << joined(c.stale);
    RecordProperty("awaiting", static_cast<int>(c.awaiting.size()));
}

// The check on a small tree: a context with a member no case touches, members named by a seams and by a
// window case, one reached through a control as the list says, one the list awaits, a nested context, an
// alias of a behaviour, a plain value the builder works out; and what is no member of it (functions, types,
// plain values the builder leaves or gives a constant, a name in a comment or in a file that does not name
// the context).
TEST(Seams, TheMemberCheckFindsTheMemberNoCaseTouches) {
    const qeltest::TempDir folder;
    const fs::path &root = folder.path();
    auto write = [&](const std::string &file, const std::string &text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    write("src/area/a.h", "#pragma once\n"
                          "namespace qel {\n"
                          "using Tell = RequiredFunction<void(const std::string &)>;\n"
                          "struct AContext {\n"
                          "    const Project &project;\n"
                          "    RequiredFunction<void()> touched;\n"
                          "    RequiredFunction<void(int)> untouched;\n"
                          "    std::function<int()> counted = [] { return 1; };\n"
                          "    Tell tell;\n"
                          "    Prompt *prompt = nullptr;\n"
                          "    Language &language;\n"
                          "    RequiredFunction<void()> pressed;\n"
                          "    std::vector<int *> plain{};\n"
                          "    int value = 0;\n"
                          "    int limit = 0;\n"
                          "    struct Nested { int *p; };\n"
                          "    void method(int *p);\n"
                          "    int sum() const { int *q = nullptr; return q ? 1 : 0; }\n"
                          "};\n"
                          "struct OtherContext { RequiredFunction<void()> hidden; };\n"
                          "class Window {\n"
                          "public:\n"
                          "    struct Context {\n"
                          "        Services &services;\n"
                          "    };\n"
                          "};\n"
                          "enum class Unbuilt { A };\n"
                          "} // namespace qel\n");
    write("src/ui/forms/program_a.h", "#pragma once\n"
                                      "namespace qel {\n"
                                      "AContext programAContext();\n"
                                      "std::unique_ptr<OtherContext>\n"
                                      "programOtherContext();\n"
                                      "Window::Context programWindowContext(int n);\n"
                                      "std::function<void()> programDrawInputs();\n"
                                      "} // namespace qel\n");
    // The builder works out one plain value and gives another a constant.
    write("src/ui/forms/program_a.cpp", "AContext programAContext() {\n"
                                        "    AContext c{.value = count(1, 2), .limit = 0};\n"
                                        "    return c;\n"
                                        "}\n");
    write("tests/area/a_seams_test.cpp", "TEST(ASeams, Opens) {\n"
                                         "    auto c = qel::programAContext();\n"
                                         "    c.touched();\n"
                                         "    // c.untouched(1);\n"
                                         "    ADD_FAILURE() << \"c.hidden\";\n"
                                         "    EXPECT_EQ(&c.project, &p);\n"
                                         "}\n"
                                         "TEST(ASeams, Presses) { press(programAContext()); }\n");
    write("tests/area/forms/a_window_test.cpp",
          "TEST(AWindow, Tells) {\n"
          "    qel::AContext c{.tell = [](auto) {}, .prompt = &prompt, .counted = [] { return 2; }};\n"
          "    EXPECT_EQ(c.language.name(), \"x\");\n"
          "}\n");
    write("tests/area/b_test.cpp", "TEST(B, C) {\n    qel::AContext c; c.untouched(1); c.hidden();\n}\n");
    write("tests/area/forms/other_test.cpp",
          "TEST(Other, Uses) {\n    x.services.text(1);\n    other.hidden();\n}\n");
    write("tests/layers/seam_members.txt", "# reached through a control\n"
                                           "AContext::pressed ASeams.Presses\n"
                                           "Window::Context::services -  # awaits its case\n"
                                           "AContext::gone ASeams.Opens\n"
                                           "AContext::touched ASeams.Opens\n");
    const fs::path forms = root / "src" / "ui" / "forms";
    std::set<std::string> members;
    for (const auto &[member, builders] : builtMembers(root / "src", forms))
        members.insert(member);
    EXPECT_EQ(members, (std::set<std::string>{"AContext::project", "AContext::touched", "AContext::untouched",
                                              "AContext::counted", "AContext::tell", "AContext::prompt",
                                              "AContext::language", "AContext::pressed", "AContext::value",
                                              "OtherContext::hidden", "Window::Context::services"}));
    const MemberCoverage c = memberCoverage(root, root / "tests" / "layers" / "seam_members.txt");
    EXPECT_EQ(c.unproven,
              (std::set<std::string>{"AContext::untouched", "AContext::value", "OtherContext::hidden"}));
    EXPECT_EQ(c.awaiting, (std::set<std::string>{"Window::Context::services"}));
    EXPECT_EQ(c.stale, (std::set<std::string>{"AContext::gone ASeams.Opens",
                                              "AContext::touched ASeams.Opens  (a case names it)"}));
}

} // namespace
