// Everything the build reads lies inside the tree: no include names an absolute path or climbs out of the
// tree, no CMake file or script names a path outside the repository or the build folder, and what the
// compiler read (the build's dependency log) is in the tree, the build folder or the system's /usr. A
// fresh clone on another machine then builds from what it holds.
#include <gtest/gtest.h>

#include "support/source_dir.h"
#include "support/test_env.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = fs::path(QEL_SOURCE_DIR);

bool inside(const fs::path &path, const fs::path &folder) {
    const fs::path relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

// The tree's own files, in name order; build folders (those with a CMakeCache.txt) and .git left out.
std::vector<fs::path> treeFiles(const fs::path &root) {
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_directory() &&
            (it->path().filename() == ".git" || fs::exists(it->path() / "CMakeCache.txt"))) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file())
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool isCode(const fs::path &file) {
    static const std::set<std::string> kinds{".h", ".hpp", ".c", ".cc", ".cpp", ".in", ".inc"};
    return kinds.count(file.extension().string()) > 0;
}

bool isCMake(const fs::path &file) {
    return file.filename() == "CMakeLists.txt" || file.extension() == ".cmake";
}

bool isScript(const fs::path &file) {
    if (file.extension() == ".sh" || file.extension() == ".py")
        return true;
    if (file.has_extension())
        return false;
    std::ifstream in(file, std::ios::binary);
    char head[2] = {};
    return in.read(head, 2) && head[0] == '#' && head[1] == '!';
}

// "file:line: include" for each include that names an absolute path or, read from the including file's
// folder, leaves the tree.
std::vector<std::string> includesOutside(const fs::path &root) {
    static const std::regex include(R"re(^\s*#\s*include\s*[<"]([^>"]+)[>"])re");
    std::vector<std::string> found;
    for (const fs::path &file : treeFiles(root)) {
        if (!isCode(file))
            continue;
        std::ifstream in(file);
        std::string line;
        std::smatch m;
        for (int n = 1; std::getline(in, line); ++n) {
            if (!std::regex_search(line, m, include))
                continue;
            const fs::path target = m[1].str();
            if (target.is_absolute() || !inside(file.parent_path() / target, root))
                found.push_back(fs::relative(file, root).generic_string() + ":" + std::to_string(n) + ": " +
                                m[1].str());
        }
    }
    return found;
}

// The CMake variables a path may start from: the tree's root (0), the CMake file's folder (1) or the build
// folder (2).
const std::vector<std::pair<std::string, int>> &folderVariables() {
    static const std::vector<std::pair<std::string, int>> variables{
        {"${CMAKE_SOURCE_DIR}", 0},         {"${PROJECT_SOURCE_DIR}", 0},       {"${qel_SOURCE_DIR}", 0},
        {"${CMAKE_CURRENT_SOURCE_DIR}", 1}, {"${CMAKE_CURRENT_LIST_DIR}", 1},   {"${CMAKE_BINARY_DIR}", 2},
        {"${PROJECT_BINARY_DIR}", 2},       {"${CMAKE_CURRENT_BINARY_DIR}", 2}, {"${QEL_BIN_DIR}", 2}};
    return variables;
}

// A word with a variable other than those: its value is not known here.
bool hasOtherVariable(std::string word) {
    for (const auto &[name, where] : folderVariables())
        for (std::size_t at; (at = word.find(name)) != std::string::npos;)
            word.erase(at, name.size());
    return word.find('$') != std::string::npos;
}

// The path with its folder variable replaced: the build folder stands as "/build". inTree: it starts
// from the tree.
std::string substituted(const std::string &word, const fs::path &file, const fs::path &root, bool &inBuild,
                        bool &inTree) {
    inBuild = inTree = false;
    for (const auto &[name, where] : folderVariables())
        if (word.rfind(name, 0) == 0) {
            const std::string rest = word.substr(name.size());
            if (where == 2) {
                inBuild = true;
                return "/build" + rest;
            }
            inTree = true;
            return (where == 0 ? root : file.parent_path()).string() + rest;
        }
    return word;
}

// The shell variables a script sets to a folder read from its own place, with that folder.
std::vector<std::pair<std::string, std::string>> scriptFolders(const fs::path &file) {
    static const std::regex assignment(
        R"re(^\s*(?:local\s+|readonly\s+|export\s+)?([A-Za-z_]\w*)=["']?\$\(cd\s+["']?\$\(dirname\s+["']?\$\{?0\}?["']?\)([^"'\s&)]*)["']?\s*&&\s*pwd\)["']?\s*$)re");
    std::vector<std::pair<std::string, std::string>> folders;
    std::ifstream in(file);
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_match(line, m, assignment)) {
            fs::path folder = (file.parent_path() / ("." + m[2].str())).lexically_normal();
            if (folder.filename().empty())
                folder = folder.parent_path();
            folders.emplace_back(m[1].str(), folder.string());
        }
    return folders;
}

// The word with those variables replaced by their folders.
std::string withScriptFolders(std::string word,
                              const std::vector<std::pair<std::string, std::string>> &folders) {
    for (const auto &[name, folder] : folders)
        for (const std::string &use : {"${" + name + "}", "$" + name}) {
            for (std::size_t at = 0; (at = word.find(use, at)) != std::string::npos;) {
                const std::size_t end = at + use.size();
                if (use[1] != '{' && end < word.size() &&
                    (std::isalnum(static_cast<unsigned char>(word[end])) || word[end] == '_')) {
                    at = end; // a longer name
                    continue;
                }
                word.replace(at, use.size(), folder);
                at += folder.size();
            }
        }
    return word;
}

// "file:line: path" for each path in a CMake file or a script that lies outside the repository and the
// build folder. An absolute path may name the system's own (/usr, /dev, /proc, /etc, /bin, /sys, /run,
// /var, or the temporary folder /tmp itself); a relative one must stay in the tree read from the file's
// folder and from the tree's root. A word built from a shell variable is not read, unless the script set that
// variable to a folder of its own place (`checkout=$(cd "$(dirname "$0")/.." && pwd)`): then it is read from
// there.
std::vector<std::string> pathsOutside(const fs::path &root) {
    static const std::regex word(R"(\S+)");
    static const std::regex piece(R"([^"'()<>;|&=,]+)");
    static const std::regex comment(R"((^|\s)#.*$)");
    static const std::regex pathLike(R"([\w.+~@-]*(/[\w.+~@-]*)*/[\w.+~@-]*\w[\w.+~@-]*/?|\.\./?)");
    static const std::vector<std::string> kSystem{"/usr/", "/dev/", "/proc/", "/etc/",
                                                  "/bin/", "/sys/", "/run/",  "/var/"};
    std::vector<std::string> found;
    for (const fs::path &file : treeFiles(root)) {
        if (!isCMake(file) && !isScript(file))
            continue;
        const auto folders =
            isScript(file) ? scriptFolders(file) : std::vector<std::pair<std::string, std::string>>{};
        std::ifstream in(file);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            line = std::regex_replace(line, comment, "");
            std::vector<std::pair<std::string, std::string>> pieces; // as written, and read
            for (auto w = std::sregex_iterator(line.begin(), line.end(), word); w != std::sregex_iterator();
                 ++w) {
                const std::string whole = w->str();
                if (whole.find("://") != std::string::npos ||
                    hasOtherVariable(withScriptFolders(whole, folders)))
                    continue;
                for (auto p = std::sregex_iterator(whole.begin(), whole.end(), piece);
                     p != std::sregex_iterator(); ++p)
                    if (const std::string read = withScriptFolders(p->str(), folders);
                        read.find('/') != std::string::npos)
                        pieces.emplace_back(p->str(), read);
            }
            for (const auto &[raw, read] : pieces) {
                bool inBuild = false, inTree = false;
                const std::string path = substituted(read, file, root, inBuild, inTree);
                if (!std::regex_match(path, pathLike))
                    continue; // a division, a pattern, a sed expression
                bool outside;
                if (inBuild)
                    outside = !inside(path, "/build") && fs::path(path).lexically_normal() != "/build";
                else if (inTree)
                    outside = !inside(path, root) && fs::path(path).lexically_normal() != root;
                else if (path.front() == '/')
                    outside =
                        !inside(path, root) && fs::path(path).lexically_normal() != root && path != "/tmp" &&
                        std::none_of(kSystem.begin(), kSystem.end(),
                                     [&](const std::string &s) { return (path + "/").rfind(s, 0) == 0; });
                else
                    outside = path.find("..") != std::string::npos &&
                              (!inside(file.parent_path() / path, root) || !inside(root / path, root));
                if (outside)
                    found.push_back(fs::relative(file, root).generic_string() + ":" + std::to_string(n) +
                                    ": " + raw);
            }
        }
    }
    return found;
}

// The headers in a dependency log (`ninja -t deps`) that lie outside the tree, the build folder and
// /usr: "header (read by target)", once per header.
std::vector<std::string> headersOutside(std::istream &log, const fs::path &root, const fs::path &build) {
    std::vector<std::string> found;
    std::set<std::string> seen;
    std::string line, target;
    while (std::getline(log, line)) {
        if (line.empty())
            continue;
        if (line[0] != ' ') {
            target = line.substr(0, line.find(':'));
            continue;
        }
        const std::string header = line.substr(line.find_first_not_of(' '));
        const fs::path path = fs::path(header).is_absolute() ? fs::path(header) : build / header;
        if (inside(path, root) || inside(path, build) || inside(path, "/usr"))
            continue;
        if (seen.insert(header).second)
            found.push_back(header + " (read by " + target + ")");
    }
    return found;
}

std::string joined(const std::vector<std::string> &items) {
    std::string s;
    for (const std::string &i : items)
        s += "\n  " + i;
    return s;
}

TEST(TreePaths, NoIncludeNamesAPathOutsideTheTree) {
    const std::vector<std::string> found = includesOutside(kRoot);
    EXPECT_TRUE(found.empty()) << "includes outside the tree:" << joined(found);
}

TEST(TreePaths, NoCMakeFileOrScriptNamesAPathOutsideTheTreeOrTheBuild) {
    const std::vector<std::string> found = pathsOutside(kRoot);
    EXPECT_TRUE(found.empty()) << "paths outside the tree and the build:" << joined(found);
}

// Read after the build, so a header reached through an include folder outside the tree is found too.
TEST(TreePaths, TheCompilerReadNoHeaderOutsideTheTreeTheBuildAndTheSystem) {
    const fs::path build = QEL_BINARY_DIR;
    if (!fs::exists(build / ".ninja_deps"))
        GTEST_SKIP() << "no ninja dependency log in " << build;
    const std::string command = std::string("'") + QEL_NINJA + "' -C '" + build.string() + "' -t deps";
    FILE *pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr) << command;
    std::string text;
    char buffer[65536];
    for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, got);
    ASSERT_EQ(pclose(pipe), 0) << command;
    ASSERT_NE(text.find(".cpp.o: #deps"), std::string::npos) << "no compiled object in " << command;
    std::istringstream log(text);
    const std::vector<std::string> found = headersOutside(log, kRoot, build);
    EXPECT_TRUE(found.empty()) << "headers read from outside the tree, the build and /usr:" << joined(found);
}

// The checks themselves, on a small tree.
TEST(TreePaths, TheChecksFindWhatTheyLookFor) {
    const qeltest::TempDir folder;
    const fs::path root = folder.path() / "tree";
    auto write = [&](const std::string &file, const std::string &text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    write("src/a/a.cpp", "#include \"a/a.h\"\n#include <vector>\n#include \"../b/b.h\"\n"
                         "#include \"/tmp/scratch/mark.h\"\n#  include <../../../outside.h>\n");
    write("src/b/b.h", "#include \"../../tests/t.h\"\n#include \"../../../x/y.h\"\n");
    write("tests/t.h", "");
    write("CMakeLists.txt", "add_subdirectory(src)  # see /home/someone/notes\n"
                            "target_include_directories(q PRIVATE /opt/vendor/include)\n"
                            "set(D ${CMAKE_SOURCE_DIR}/data ${CMAKE_BINARY_DIR}/bin/data)\n"
                            "set(E ${CMAKE_SOURCE_DIR}/../shared ${CMAKE_BINARY_DIR}/../elsewhere)\n"
                            "find_program(X /usr/bin/xvfb-run)\n");
    write("src/CMakeLists.txt", "include(${CMAKE_CURRENT_SOURCE_DIR}/../cmake/x.cmake)\n"
                                "add_library(a ${CMAKE_CURRENT_SOURCE_DIR}/../../y.cpp)\n");
    write("scripts/run", "#!/usr/bin/env bash\ncd \"$(dirname \"$0\")/..\"\nsource scripts/jobs\n"
                         "exec ../other/tool >/dev/null\ncp /srv/data/x data/ # https://example.org/a/b\n"
                         "mount -t tmpfs tmpfs /tmp\nmktemp -d -p /var/tmp x.XXXXXX\n");
    write("tests/s.sh", "echo ok > /tmp/x/y\n");
    write(".ci/run", "#!/usr/bin/env bash\ncheckout=$(cd \"$(dirname \"$0\")/..\" && pwd)\n"
                     "git clone \"$checkout\" \"$clone/qel\"\n\"$checkout/scripts/test\"\n"
                     "\"${checkout}/../shared/tools/check\" build-test\n$checkouts/../x\n");
    write("build-here/CMakeCache.txt", "");
    write("build-here/gen.h", "#include \"/usr/include/stdio.h\"\n#include \"/elsewhere/h.h\"\n");
    write("data/notes.txt", "#include \"/tmp/not-code.h\"\n");
    EXPECT_EQ(includesOutside(root),
              (std::vector<std::string>{"src/a/a.cpp:4: /tmp/scratch/mark.h",
                                        "src/a/a.cpp:5: ../../../outside.h", "src/b/b.h:2: ../../../x/y.h"}));
    EXPECT_EQ(pathsOutside(root),
              (std::vector<std::string>{".ci/run:5: ${checkout}/../shared/tools/check",
                                        "CMakeLists.txt:2: /opt/vendor/include",
                                        "CMakeLists.txt:4: ${CMAKE_SOURCE_DIR}/../shared",
                                        "CMakeLists.txt:4: ${CMAKE_BINARY_DIR}/../elsewhere",
                                        "scripts/run:4: ../other/tool", "scripts/run:5: /srv/data/x",
                                        "src/CMakeLists.txt:2: ${CMAKE_CURRENT_SOURCE_DIR}/../../y.cpp",
                                        "tests/s.sh:1: /tmp/x/y"}));

    const fs::path build = root / "build-here";
    std::istringstream log("CMakeFiles/a.dir/src/a/a.cpp.o: #deps 5, deps mtime 1 (VALID)\n"
                           "    ../src/a/a.h\n"
                           "    /usr/include/c++/12/vector\n"
                           "    " +
                           build.string() +
                           "/gen.h\n"
                           "    /tmp/scratch/mark.h\n"
                           "    ../../elsewhere/h.h\n"
                           "\n"
                           "CMakeFiles/b.dir/src/b/b.cpp.o: #deps 2, deps mtime 1 (VALID)\n"
                           "    /tmp/scratch/mark.h\n"
                           "    /opt/qt/include/QWidget\n");
    EXPECT_EQ(headersOutside(log, root, build),
              (std::vector<std::string>{"/tmp/scratch/mark.h (read by CMakeFiles/a.dir/src/a/a.cpp.o)",
                                        "../../elsewhere/h.h (read by CMakeFiles/a.dir/src/a/a.cpp.o)",
                                        "/opt/qt/include/QWidget (read by CMakeFiles/b.dir/src/b/b.cpp.o)"}));
}

} // namespace
