// Every window prints through its print output, which tells the user where each file went: no window
// names a PDF's path on its own.
#include "support/source_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(PrintPath, NoWindowNamesItsPdfPathBesideThePrintOutput) {
    const fs::path src = fs::path(QEL_SOURCE_DIR) / "src";
    const fs::path own = fs::path("platform") / "qt" / "print_output.cpp";
    std::vector<std::string> callers;
    int read = 0;
    for (const auto &entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".cpp")
            continue;
        ++read;
        if (entry.path().lexically_relative(src) == own)
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        if (text.str().find("plat::printPdfPath(") != std::string::npos)
            callers.push_back(entry.path().lexically_relative(src).string());
    }
    EXPECT_GT(read, 100); // the tree was found
    std::string named;
    for (const std::string &c : callers)
        named += c + "\n";
    EXPECT_TRUE(callers.empty()) << named;
}

} // namespace
