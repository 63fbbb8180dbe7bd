// The include direction of the source tree: no include goes up a layer of src/layers.txt (however it is
// written: "area/x.h", "../area/x.h" or <area/x.h>), the core has no Qt, the windows' folders include each
// other in no cycle, and the calculation engine and the model areas never reach the program's state, by
// an accessor's name or by a symbol only start-up defines. What still goes up or reaches the state is
// listed beside this test (upward_includes.txt, state_reaches.txt, startup_links.txt) until it is retired;
// the lists may only shrink.
#include <gtest/gtest.h>

#include "support/source_dir.h"
#include "support/test_env.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cxxabi.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSource = fs::path(QEL_SOURCE_DIR) / "src";
const fs::path kLists = fs::path(QEL_SOURCE_DIR) / "tests" / "layers";
const fs::path kAllowed = kLists / "upward_includes.txt";

std::vector<std::string> meaningfulLines(const fs::path &file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        line = std::regex_replace(line, std::regex(R"(^\s+|\s+$)"), "");
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
    }
    return lines;
}

// Layer number of each folder ("*/forms" for every area's windows), lowest first.
std::map<std::string, int> readLayers() {
    std::map<std::string, int> rank;
    int n = 0;
    for (const std::string &line : meaningfulLines(kSource / "layers.txt")) {
        std::istringstream words(line);
        for (std::string folder; words >> folder;)
            rank[folder] = n;
        ++n;
    }
    return rank;
}

// The folder a source file belongs to, as layers.txt names it.
std::string folderOf(const std::string &relative) {
    const std::vector<std::string> parts = [&] {
        std::vector<std::string> p;
        for (const auto &part : fs::path(relative))
            p.push_back(part.string());
        return p;
    }();
    if (parts.size() == 1)
        return parts[0];
    if (parts.size() > 2 && parts[1] == "forms")
        return "*/forms";
    if (parts.size() > 2 && parts[0] == "platform" && parts[1] == "qt")
        return "platform/qt";
    return parts[0];
}

struct Include {
    std::string file;     // relative to src/
    std::string target;   // as written
    std::string resolved; // the source file it names, relative to src/; empty for a system or generated one
    bool quoted;
};

// In name order: a folder lists in whatever order its file system keeps, and the first include found
// between two folders is the one a finding names.
std::vector<fs::path> sourceFiles(const fs::path &root) {
    std::vector<fs::path> files;
    for (const auto &entry : fs::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// A quoted include is looked up beside the including file first, then from src/; an angle-bracket one
// from src/ only. What is found neither way is a system, test-support or generated header.
std::string resolve(const fs::path &root, const fs::path &from, const std::string &target, bool quoted) {
    std::vector<fs::path> candidates;
    if (quoted)
        candidates.push_back(from.parent_path() / target);
    candidates.push_back(root / target);
    for (const fs::path &c : candidates) {
        const fs::path normal = c.lexically_normal();
        const fs::path relative = normal.lexically_relative(root);
        if (!relative.empty() && *relative.begin() != ".." && fs::is_regular_file(normal))
            return relative.generic_string();
    }
    return {};
}

std::vector<Include> includesOf(const fs::path &root) {
    static const std::regex include(R"re(^\s*#\s*include\s*([<"])([^>"]+)[>"])re");
    std::vector<Include> all;
    for (const fs::path &file : sourceFiles(root)) {
        std::ifstream in(file);
        std::string line;
        std::smatch m;
        while (std::getline(in, line))
            if (std::regex_search(line, m, include)) {
                const bool quoted = m[1].str() == "\"";
                all.push_back({fs::relative(file, root).generic_string(), m[2].str(),
                               resolve(root, file, m[2].str(), quoted), quoted});
            }
    }
    return all;
}

struct Findings {
    std::set<std::string> upward;   // "file -> include"
    std::vector<std::string> qt;    // core files with a Qt include
    std::set<std::string> unplaced; // folders layers.txt does not name
    std::set<std::string> cycles;   // "a/forms -> b/forms: file -> include" within a cycle of window folders
};

// The window folder ("hvac/forms") a file belongs to; empty outside the windows.
std::string formsFolderOf(const std::string &relative) {
    const fs::path p(relative);
    auto part = p.begin();
    if (part == p.end())
        return {};
    const std::string area = part->string();
    if (++part == p.end() || part->string() != "forms" || ++part == p.end())
        return {};
    return area + "/forms";
}

// The includes between window folders that lie on a cycle: both ends reach each other.
std::set<std::string> formsCycles(const std::vector<Include> &includes) {
    std::map<std::string, std::map<std::string, std::string>> edges; // from -> to -> an include
    for (const Include &inc : includes) {
        const std::string from = formsFolderOf(inc.file), to = formsFolderOf(inc.resolved);
        if (!from.empty() && !to.empty() && from != to && !edges[from].count(to))
            edges[from][to] = inc.file + " -> " + inc.target;
    }
    auto reaches = [&](const std::string &start, const std::string &goal) {
        std::set<std::string> seen{start};
        std::vector<std::string> open{start};
        while (!open.empty()) {
            const std::string at = open.back();
            open.pop_back();
            for (const auto &[next, why] : edges[at]) {
                if (next == goal)
                    return true;
                if (seen.insert(next).second)
                    open.push_back(next);
            }
        }
        return false;
    };
    std::set<std::string> found;
    for (const auto &[from, targets] : edges)
        for (const auto &[to, why] : targets)
            if (reaches(to, from))
                found.insert(from + " -> " + to + ": " + why);
    return found;
}

Findings check(const fs::path &root, const std::map<std::string, int> &rank) {
    Findings f;
    const int forms = rank.at("*/forms");
    const std::vector<Include> includes = includesOf(root);
    for (const Include &inc : includes) {
        const std::string from = folderOf(inc.file);
        if (!rank.count(from)) {
            f.unplaced.insert(from);
            continue;
        }
        const int own = rank.at(from);
        if (inc.resolved.empty()) {
            static const std::regex qtHeader("^Qt|^Q[A-Z]");
            if (!inc.quoted && own < forms && std::regex_search(inc.target, qtHeader))
                f.qt.push_back(inc.file + " -> <" + inc.target + ">");
            continue;
        }
        const std::string to = folderOf(inc.resolved);
        if (rank.count(to) && rank.at(to) > own)
            f.upward.insert(inc.file + " -> " + (inc.quoted ? inc.target : "<" + inc.target + ">"));
    }
    f.cycles = formsCycles(includes);
    return f;
}

std::string withoutComment(const std::string &line) {
    const std::size_t at = line.find("//");
    return at == std::string::npos ? line : line.substr(0, at);
}

// A free function without parameters defined at the start of a line: its name, and whether it returns a
// reference or a pointer (a const one too).
const std::regex &definitionPattern() {
    static const std::regex definition(
        R"(^(?:inline\s+)?(?:const\s+)?[\w:<>]+(\s*[&*]\s*|\s+)(?:heat::)?(\w+)\(\)\s*(?:const\s*)?([{;]))");
    return definition;
}

std::regex callOf(const std::set<std::string> &names) {
    std::string alternatives;
    for (const std::string &n : names)
        alternatives += (alternatives.empty() ? "" : "|") + n;
    return std::regex("(?:^|[^\\w.>:]|\\bheat::|\\bqel::)(" + alternatives +
                      ")\\s*(<[^<>()]*>)?\\s*\\(\\s*\\)");
}

// The program-state accessors: the functions start-up defines against the installed state, and every free
// function of the core without parameters that hands on what one of them returns (popt(), HeatSupply()).
std::set<std::string> accessorsOf(const fs::path &root, const std::map<std::string, int> &rank) {
    std::set<std::string> names;
    std::smatch m;
    std::string line;
    {
        std::ifstream in(root / "startup" / "program_state.cpp");
        while (std::getline(in, line))
            if (std::regex_search(line, m, definitionPattern()) && m[3].str() == "{")
                names.insert(m[2].str());
    }
    struct Function {
        std::string name, body;
    };
    std::vector<Function> handOn;
    for (const fs::path &file : sourceFiles(root)) {
        const std::string folder = folderOf(fs::relative(file, root).generic_string());
        if (!rank.count(folder) || rank.at(folder) >= rank.at("*/forms"))
            continue;
        std::ifstream in(file);
        Function *open = nullptr;
        while (std::getline(in, line)) {
            if (!open && line.find("()") == std::string::npos)
                continue;
            if (open) {
                open->body += withoutComment(line) + "\n";
                if (line.rfind("}", 0) == 0)
                    open = nullptr;
            } else if (std::regex_search(line, m, definitionPattern()) && m[3].str() == "{" &&
                       m[1].str().find_first_of("&*") != std::string::npos) {
                handOn.push_back({m[2].str(), m.suffix().str()});
                if (line.find('}') == std::string::npos)
                    open = &handOn.back();
            }
        }
    }
    for (bool grew = true; grew;) {
        grew = false;
        const std::regex call = callOf(names);
        for (const Function &fn : handOn)
            if (!names.count(fn.name) && std::regex_search(fn.body, call)) {
                names.insert(fn.name);
                grew = true;
            }
    }
    return names;
}

// Where a file below start-up's layer calls an accessor: "file: name", once per file and name.
std::set<std::string> stateReaches(const fs::path &root, const std::map<std::string, int> &rank) {
    const std::set<std::string> accessors = accessorsOf(root, rank);
    const std::regex call = callOf(accessors);
    static const std::regex declaration(
        R"(^\s*(?:(?:virtual|static|inline|const)\s+)*[\w:<>]+(?:\s*[&*]\s*|\s+)(?:heat::)?(\w+)\(\)\s*(?:const\s*)?(?:override\s*)?[{;])");
    const int startup = rank.at("startup");
    std::set<std::string> found;
    for (const fs::path &file : sourceFiles(root)) {
        const std::string relative = fs::relative(file, root).generic_string();
        const std::string folder = folderOf(relative);
        if (!rank.count(folder) || rank.at(folder) >= startup)
            continue;
        std::ifstream in(file);
        std::string line;
        std::smatch m;
        while (std::getline(in, line)) {
            line = withoutComment(line);
            if (line.find("()") == std::string::npos)
                continue;
            if (std::regex_search(line, m, declaration) && accessors.count(m[1].str()))
                continue; // the accessor's own declaration or the head of its definition, or a member's
            for (auto it = std::sregex_iterator(line.begin(), line.end(), call); it != std::sregex_iterator();
                 ++it)
                found.insert(relative + ": " + (*it)[1].str());
        }
    }
    return found;
}

// Whether a file is an area's window (src/<area>/forms/), the main window's own folder ui/forms aside: the
// program's builders live there.
bool isAreaWindow(const std::string &relative) {
    const std::string folder = formsFolderOf(relative);
    return !folder.empty() && folder != "ui/forms";
}

// The free functions start-up's helpers define against the installed state, whatever their parameters
// (languageText(n), machineNumberFormat()).
// Each with its number of parameters: a call with another number is an overload given what it needs
// (NumValue(text, services)), not the helper.
std::map<std::string, int> startupHelpersOf(const fs::path &root) {
    static const std::regex definition(R"(^(?:const\s+)?[\w:<>]+(?:\s*[&*]\s*|\s+)(\w+)\(([^()]*)\)\s*\{)");
    std::map<std::string, int> names;
    std::ifstream in(root / "startup" / "program_helpers.cpp");
    std::string line;
    std::smatch m;
    while (std::getline(in, line))
        if (std::regex_search(line, m, definition)) {
            const std::string parameters = m[2].str();
            const bool none =
                parameters.find_first_not_of(" \t") == std::string::npos || parameters == "void";
            names[m[1].str()] =
                none ? 0 : 1 + static_cast<int>(std::count(parameters.begin(), parameters.end(), ','));
        }
    return names;
}

// Whether a line calls `name` with `count` arguments, or with arguments that go on past the line.
bool callsWithArguments(const std::string &line, const std::string &name, int count) {
    auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (std::size_t at = line.find(name); at != std::string::npos; at = line.find(name, at + 1)) {
        if ((at > 0 && word(line[at - 1])) ||
            (at + name.size() < line.size() && word(line[at + name.size()])))
            continue;
        std::size_t open = line.find_first_not_of(' ', at + name.size());
        if (open == std::string::npos || line[open] != '(')
            continue;
        int depth = 0, commas = 0;
        bool any = false, closed = false;
        for (std::size_t i = open; i < line.size() && !closed; ++i) {
            const char c = line[i];
            if (c == '(' || c == '[' || c == '{')
                ++depth;
            else if (c == ')' || c == ']' || c == '}')
                closed = --depth == 0;
            else if (c == ',' && depth == 1)
                ++commas;
            else if (c != ' ' && depth >= 1)
                any = true;
        }
        const int arguments = any || commas > 0 ? commas + 1 : 0;
        if (closed ? arguments == count : arguments <= count)
            return true;
    }
    return false;
}

// The names a line calls as free functions: an identifier before "(" (or before "<...>(") with no member
// access or other scope before it but heat:: and qel::. Scanned by hand: a pattern of every accessor's
// name takes too long over every window.
std::vector<std::string> calledNames(const std::string &line) {
    auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::vector<std::string> names;
    for (std::size_t open = line.find('('); open != std::string::npos; open = line.find('(', open + 1)) {
        std::size_t end = open;
        while (end > 0 && line[end - 1] == ' ')
            --end;
        if (end > 0 && line[end - 1] == '>') { // a template's arguments
            const std::size_t less = line.rfind('<', end - 1);
            if (less == std::string::npos)
                continue;
            end = less;
        }
        std::size_t start = end;
        while (start > 0 && word(line[start - 1]))
            --start;
        if (start == end || std::isdigit(static_cast<unsigned char>(line[start])))
            continue;
        std::size_t before = start;
        for (const std::string scope : {"heat::", "qel::"})
            if (before >= scope.size() && line.compare(before - scope.size(), scope.size(), scope) == 0) {
                before -= scope.size();
                break;
            }
        const char previous = before > 0 ? line[before - 1] : ' ';
        if (word(previous) || previous == ':' || (before == start && (previous == '.' || previous == '>')))
            continue;
        names.push_back(line.substr(start, end - start));
    }
    return names;
}

// The windows' state and the accessors of its groups (`resultsWindows()` ...): a window is handed its
// group's members by its opener.
std::set<std::string> windowsStateAccessorsOf(const fs::path &root) {
    std::set<std::string> names{"windowsState"};
    static const std::regex accessor(R"(^inline\s+\w+WindowsState\s*&\s*(\w+)\(\)\s*\{)");
    std::smatch m;
    for (const fs::path &file : sourceFiles(root)) {
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line))
            if (std::regex_search(line, m, accessor))
                names.insert(m[1].str());
    }
    return names;
}

// Where an area window reaches the program's state instead of being given what it needs: "file: name" for
// each accessor or start-up helper it calls, "file -> include" for each start-up header it includes.
std::set<std::string> windowReaches(const fs::path &root, const std::map<std::string, int> &rank) {
    std::set<std::string> names = accessorsOf(root, rank);
    const std::map<std::string, int> helpers = startupHelpersOf(root);
    for (const auto &[name, count] : helpers)
        names.insert(name);
    for (const std::string &name : windowsStateAccessorsOf(root))
        names.insert(name);
    static const std::regex declaration(
        R"(^\s*(?!return\b)(?:(?:virtual|static|inline|const)\s+)*[\w:<>]+(?:\s*[&*]\s*|\s+)(?:heat::)?(\w+)\([^()]*\)\s*(?:const\s*)?(?:override\s*)?(?:=\s*0\s*)?[{;])");
    std::set<std::string> found;
    for (const Include &inc : includesOf(root))
        if (isAreaWindow(inc.file) && inc.resolved.rfind("startup/", 0) == 0)
            found.insert(inc.file + " -> " + inc.target);
    for (const fs::path &file : sourceFiles(root)) {
        const std::string relative = fs::relative(file, root).generic_string();
        if (!isAreaWindow(relative))
            continue;
        std::ifstream in(file);
        std::string line;
        std::smatch m;
        while (std::getline(in, line)) {
            line = withoutComment(line);
            std::vector<std::string> called;
            for (std::string &name : calledNames(line))
                if (names.count(name) &&
                    (!helpers.count(name) || callsWithArguments(line, name, helpers.at(name))))
                    called.push_back(std::move(name));
            if (called.empty())
                continue;
            if (std::regex_search(line, m, declaration) && names.count(m[1].str()))
                continue; // a member of the same name declared or defined here
            for (const std::string &name : called)
                found.insert(relative + ": " + name);
        }
    }
    return found;
}

// What a listed exception file allows, against what is found: new findings and retired lines.
struct Against {
    std::vector<std::string> added, retired;
};
Against against(const std::set<std::string> &found, const fs::path &list) {
    const std::vector<std::string> listed = meaningfulLines(list);
    const std::set<std::string> allowed(listed.begin(), listed.end());
    Against a;
    for (const std::string &x : found)
        if (!allowed.count(x))
            a.added.push_back(x);
    for (const std::string &x : allowed)
        if (!found.count(x))
            a.retired.push_back(x);
    return a;
}

std::string joined(const auto &items) {
    std::string s;
    for (const auto &i : items)
        s += "\n  " + i;
    return s;
}

TEST(Layers, EveryFolderHasALayer) {
    const Findings f = check(kSource, readLayers());
    EXPECT_TRUE(f.unplaced.empty()) << "folders missing from src/layers.txt:" << joined(f.unplaced);
}

TEST(Layers, NoIncludeGoesUpALayer) {
    const Against a = against(check(kSource, readLayers()).upward, kAllowed);
    EXPECT_TRUE(a.added.empty()) << "includes that go up a layer:" << joined(a.added);
    EXPECT_TRUE(a.retired.empty()) << "no longer found; take them off upward_includes.txt:"
                                   << joined(a.retired);
}

TEST(Layers, TheWindowFoldersIncludeEachOtherInNoCycle) {
    const Findings f = check(kSource, readLayers());
    EXPECT_TRUE(f.cycles.empty()) << "includes on a cycle of window folders:" << joined(f.cycles);
}

// A model area is given what it works on; it never fetches it from the program's state.
TEST(Layers, TheModelAreasAndTheEngineCallNoStateAccessor) {
    const std::set<std::string> found = stateReaches(kSource, readLayers());
    for (const std::string &f : found)
        EXPECT_NE(f.rfind("engine/", 0), 0u) << "the engine calls a program-state accessor: " << f;
    const Against a = against(found, kLists / "state_reaches.txt");
    EXPECT_TRUE(a.added.empty()) << "program-state accessors called below start-up:" << joined(a.added);
    EXPECT_TRUE(a.retired.empty()) << "no longer found; take them off state_reaches.txt:"
                                   << joined(a.retired);
}

// An area window is given what it works on by its opener, built by the program's builders; it reaches
// for no state accessor and includes nothing of start-up. What still does is listed until it is retired.
TEST(Layers, TheAreaWindowsReachNoProgramState) {
    const Against a = against(windowReaches(kSource, readLayers()), kLists / "window_reaches.txt");
    EXPECT_TRUE(a.added.empty()) << "area windows that reach the program's state:" << joined(a.added);
    EXPECT_TRUE(a.retired.empty()) << "no longer found; take them off window_reaches.txt:"
                                   << joined(a.retired);
}

// The symbols the model areas' and the engine's objects need that only start-up's objects define: a call
// no include shows, such as a function declared in a model area and defined in start-up.
std::set<std::string> startupLinks(const fs::path &objects, const std::map<std::string, int> &rank) {
    const std::string command = "find '" + objects.string() + "' -name '*.o' -print0 | xargs -0 nm -A -P";
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {};
    std::map<std::string, std::set<std::string>> definedIn;  // symbol -> folders
    std::vector<std::pair<std::string, std::string>> needed; // file, symbol
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, pipe)) {
        std::istringstream words(buffer);
        std::string file, symbol, type;
        words >> file >> symbol >> type;
        if (file.empty() || type.empty())
            continue;
        file.pop_back(); // the ":" after the object's name
        const std::string relative = fs::path(file).lexically_relative(objects).generic_string();
        const std::string folder = folderOf(relative);
        if (type == "U")
            needed.emplace_back(relative, symbol);
        else if (std::isupper(static_cast<unsigned char>(type[0])) || type == "u" || type == "i")
            definedIn[symbol].insert(folder);
    }
    pclose(pipe);
    const int startup = rank.at("startup");
    std::set<std::string> found;
    for (const auto &[file, symbol] : needed) {
        const std::string folder = folderOf(file);
        const auto def = definedIn.find(symbol);
        if (!rank.count(folder) || rank.at(folder) >= startup || def == definedIn.end() ||
            def->second != std::set<std::string>{"startup"})
            continue;
        int status = 0;
        char *readable = abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status);
        const std::string name = status == 0 && readable ? readable : symbol;
        std::free(readable);
        std::string source = file.substr(0, file.size() - 2); // without ".o"
        found.insert(source + " -> " + name);
    }
    return found;
}

TEST(Layers, TheModelAreasAndTheEngineNeedNoStartUpSymbol) {
    const fs::path objects = fs::path(QEL_BINARY_DIR) / "CMakeFiles" / "qelcoreobjects.dir" / "src";
    if (!fs::is_directory(objects / "startup"))
        GTEST_SKIP() << "no core objects under " << objects;
    const std::set<std::string> found = startupLinks(objects, readLayers());
    ASSERT_FALSE(found.empty() && fs::is_directory(objects / "project") &&
                 !meaningfulLines(kLists / "startup_links.txt").empty())
        << "nm found no symbols; is it installed?";
    for (const std::string &f : found)
        EXPECT_NE(f.rfind("engine/", 0), 0u) << "the engine needs a start-up symbol: " << f;
    const Against a = against(found, kLists / "startup_links.txt");
    EXPECT_TRUE(a.added.empty()) << "symbols only start-up defines, needed below it:" << joined(a.added);
    EXPECT_TRUE(a.retired.empty()) << "no longer found; take them off startup_links.txt:"
                                   << joined(a.retired);
}

TEST(Layers, TheCoreHasNoQt) {
    const Findings f = check(kSource, readLayers());
    EXPECT_TRUE(f.qt.empty()) << "Qt in the core:" << joined(f.qt);
}

// A calculation is given its run context; it never reaches for the program's state.
TEST(Layers, TheEngineNeverReachesTheProgramState) {
    static const std::regex reach(R"(\bstate\s*\(\s*\)|\bProgramState\b|\bprogramRun\s*\(|startup/)");
    std::vector<std::string> found;
    for (const auto &entry : fs::recursive_directory_iterator(kSource / "engine")) {
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n)
            if (std::regex_search(line, reach))
                found.push_back(fs::relative(entry.path(), kSource).generic_string() + ":" +
                                std::to_string(n) + ": " + line);
    }
    EXPECT_TRUE(found.empty()) << "the engine reaches the program state:" << joined(found);
}

// The checks themselves, on a small tree: upward includes however written, a Qt header in the core, an
// unplaced folder, a cycle of window folders, and accessors (one passed on by a wrapper) below start-up.
TEST(Layers, TheChecksFindWhatTheyLookFor) {
    const qeltest::TempDir folder;
    const fs::path &root = folder.path();
    auto write = [&](const std::string &file, const std::string &text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    write("common/a.h", "#include \"results/r.h\"\n#include <QString>\n#include <vector>\n");
    write("common/b.h", "#include \"../startup/s.h\"\n#include <startup/s.h>\n#include \"a.h\"\n");
    write("results/r.h", "#include \"common/a.h\"\nint &passOn();\n");
    write("results/r.cpp", "int &passOn() {\n    return project().n;\n}\n");
    write("results/forms/w.cpp",
          "#include <QWidget>\n#include \"startup/s.h\"\n#include \"../../common/forms/c.h\"\n");
    write("results/forms/w.h", "");
    write("common/forms/c.h", "#include \"results/forms/w.h\"\n");
    write("common/forms/d.h", "#include \"results/forms/w.h\"\n");
    write("startup/s.h", "#include \"results/r.h\"\n");
    write("startup/program_state.cpp",
          "Project &project() {\n    return x;\n}\nconst Clock &stateClock() {\n    return c;\n}\n");
    write("engine/e.cpp", "double q = project().Qe_Totalyta + 1; // project() once\nint k = x.project();\n");
    write("common/u.cpp", "int v = qel::passOn();\n");
    write("results/t.cpp", "const Tables &tables() {\n    return hold(stateClock());\n}\n");
    write("common/w.cpp", "auto t = tables();\n");
    write("newarea/n.h", "#include \"common/a.h\"\n");
    write("startup/program_helpers.cpp", "std::string languageText(int n) {\n    return t(n);\n}\n"
                                         "double NumValue(std::string_view text) {\n    return 0;\n}\n");
    write("results/forms/v.cpp", "#include \"startup/s.h\"\nvoid V::f() {\n    x = qel::project().n + "
                                 "languageText(3).size(); // project() in a comment\n    y = w.project();\n"
                                 "    n = qel::NumValue(box(1));\n}\n");
    // The helper's overload given the services it reads with is no reach, on one line or over two.
    write("results/forms/x.cpp", "void X::f() {\n    z = NumValue(f(a, b), services_);\n    t = NumValue(w,\n"
                                 "                 services_);\n}\n");
    write("results/forms/v.h",
          "class V {\n    Project &project();\n    virtual void project(int n) = 0;\n    Clock &c() {\n"
          "        return stateClock();\n    }\n};\n");
    write("ui/forms/builder.cpp",
          "#include \"startup/s.h\"\nauto c = project();\nauto &k = resultsWindows().kept();\n");
    // The windows' state: its groups' accessors, and the whole, are the program's to hand on.
    write("results/forms/k.h",
          "inline ResultsWindowsState &resultsWindows() {\n    return windowsState().results();\n}\n");
    write("results/forms/k.cpp", "void K::f() {\n    resultsWindows().kept().load();\n}\n");
    const std::map<std::string, int> rank{
        {"common", 0}, {"results", 1}, {"engine", 2}, {"startup", 3}, {"*/forms", 4}};
    const Findings f = check(root, rank);
    EXPECT_EQ(f.upward, (std::set<std::string>{"common/a.h -> results/r.h", "common/b.h -> ../startup/s.h",
                                               "common/b.h -> <startup/s.h>"}));
    EXPECT_EQ(f.qt, (std::vector<std::string>{"common/a.h -> <QString>"}));
    EXPECT_EQ(f.unplaced, (std::set<std::string>{"newarea"}));
    EXPECT_EQ(f.cycles, (std::set<std::string>{
                            "common/forms -> results/forms: common/forms/c.h -> results/forms/w.h",
                            "results/forms -> common/forms: results/forms/w.cpp -> ../../common/forms/c.h"}));
    EXPECT_EQ(
        stateReaches(root, rank),
        (std::set<std::string>{"engine/e.cpp: project", "results/r.cpp: project", "common/u.cpp: passOn",
                               "results/t.cpp: stateClock", "common/w.cpp: tables"}));
    // Only the area windows, never the main window's builders; a member's call or declaration is no reach.
    EXPECT_EQ(
        windowReaches(root, rank),
        (std::set<std::string>{"results/forms/v.cpp: project", "results/forms/v.cpp: languageText",
                               "results/forms/v.cpp: NumValue", "results/forms/v.h: stateClock",
                               "results/forms/v.cpp -> startup/s.h", "results/forms/w.cpp -> startup/s.h",
                               "results/forms/k.h: windowsState", "results/forms/k.cpp: resultsWindows"}));
}

} // namespace
