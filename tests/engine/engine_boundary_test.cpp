// The engine is given what it runs on: no source file of it reaches the program state's accessors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include "support/source_dir.h"

namespace {

TEST(EngineBoundary, NoProgramStateAccessors) {
    const std::filesystem::path dir = std::filesystem::path(QEL_SOURCE_DIR) / "src" / "engine";
    // A call of an accessor: the name, optional blanks and "()", not preceded by a member access or a
    // longer name.
    // A call of an accessor: its name, blanks and "()", not preceded by a member access or a longer
    // name. Every "...Globals()" accessor counts, and the other accessors of the program's objects.
    const std::regex accessor(
        R"((^|[^\w.>:])(\w*Globals|project|climate|climateHost|state|solLastData|popt|mainModule|)"
        R"(mainWindowState|dataLibraries|dataFileSearch|initProgram|editHelpers|resultDiagrams|)"
        R"(globalObjects|HotWaterData|helperServices|currentPrompt|currentClock|systemClock)\s*\(\s*\))");
    int files = 0;
    for (const auto &entry : std::filesystem::directory_iterator(dir)) {
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp")
            continue;
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            EXPECT_FALSE(std::regex_search(line, accessor))
                << entry.path().filename() << ":" << number << ": " << line;
        }
    }
    EXPECT_GT(files, 0);
}

} // namespace
