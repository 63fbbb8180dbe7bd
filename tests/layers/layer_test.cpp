// The include direction of the source tree: no include goes up a layer of src/layers.txt, the core has no
// Qt, and the calculation engine never reaches the program's state. Includes that still go up are listed
// in upward_includes.txt beside this test until they are retired; the list may only shrink.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include "support/source_dir.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = fs::path(QEL_SOURCE_DIR) / "src";
const fs::path kAllowed = fs::path(QEL_SOURCE_DIR) / "tests" / "layers" / "upward_includes.txt";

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
    std::string file;   // relative to src/
    std::string target; // as written
    bool quoted;
};

std::vector<Include> includesOf(const fs::path &root) {
    static const std::regex include(R"re(^\s*#\s*include\s*([<"])([^>"]+)[>"])re");
    std::vector<Include> all;
    for (const auto &entry : fs::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        std::ifstream in(entry.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line))
            if (std::regex_search(line, m, include))
                all.push_back(
                    {fs::relative(entry.path(), root).generic_string(), m[2].str(), m[1].str() == "\""});
    }
    return all;
}

struct Findings {
    std::set<std::string> upward;   // "file -> include"
    std::vector<std::string> qt;    // core files with a Qt include
    std::set<std::string> unplaced; // folders layers.txt does not name
};

Findings check(const fs::path &root, const std::map<std::string, int> &rank) {
    Findings f;
    const int forms = rank.at("*/forms");
    for (const Include &inc : includesOf(root)) {
        const std::string from = folderOf(inc.file);
        if (!rank.count(from)) {
            f.unplaced.insert(from);
            continue;
        }
        const int own = rank.at(from);
        if (!inc.quoted) {
            static const std::regex qtHeader("^Qt|^Q[A-Z]");
            if (own < forms && std::regex_search(inc.target, qtHeader))
                f.qt.push_back(inc.file + " -> <" + inc.target + ">");
            continue;
        }
        if (!fs::exists(root / inc.target))
            continue; // a test support header or a generated one
        const std::string to = folderOf(inc.target);
        if (rank.count(to) && rank.at(to) > own)
            f.upward.insert(inc.file + " -> " + inc.target);
    }
    return f;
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
    const Findings f = check(kSource, readLayers());
    const std::vector<std::string> listed = meaningfulLines(kAllowed);
    const std::set<std::string> allowed(listed.begin(), listed.end());
    std::vector<std::string> added, retired;
    for (const std::string &u : f.upward)
        if (!allowed.count(u))
            added.push_back(u);
    for (const std::string &a : allowed)
        if (!f.upward.count(a))
            retired.push_back(a);
    EXPECT_TRUE(added.empty()) << "includes that go up a layer:" << joined(added);
    EXPECT_TRUE(retired.empty()) << "no longer found; take them off upward_includes.txt:" << joined(retired);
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

// The checks themselves, on a small tree: an upward include, a Qt header in the core, an unplaced folder.
TEST(Layers, TheChecksFindWhatTheyLookFor) {
    const fs::path root = fs::temp_directory_path() / ("qel_layers_" + std::to_string(::getpid()));
    fs::remove_all(root);
    auto write = [&](const std::string &file, const std::string &text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    write("common/a.h", "#include \"results/r.h\"\n#include <QString>\n#include <vector>\n");
    write("results/r.h", "#include \"common/a.h\"\n");
    write("results/forms/w.cpp", "#include <QWidget>\n#include \"startup/s.h\"\n");
    write("startup/s.h", "#include \"results/r.h\"\n");
    write("newarea/n.h", "#include \"common/a.h\"\n");
    const std::map<std::string, int> rank{{"common", 0}, {"results", 1}, {"startup", 2}, {"*/forms", 3}};
    const Findings f = check(root, rank);
    EXPECT_EQ(f.upward, (std::set<std::string>{"common/a.h -> results/r.h"}));
    EXPECT_EQ(f.qt, (std::vector<std::string>{"common/a.h -> <QString>"}));
    EXPECT_EQ(f.unplaced, (std::set<std::string>{"newarea"}));
    fs::remove_all(root);
}

} // namespace
