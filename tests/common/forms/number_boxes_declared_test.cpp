// Every window with text boxes declares them (as numbers of a quantity, or as words), so each box that
// holds a number is checked before it is used. Windows that do not yet are listed in
// number_boxes_pending.txt beside this test; the list may only shrink, and a new window is never on it.
#include <gtest/gtest.h>

#include "support/source_dir.h"
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = fs::path(QEL_SOURCE_DIR);

std::string readAll(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::set<std::string> pending() {
    std::set<std::string> names;
    std::ifstream in(kRoot / "tests" / "common" / "forms" / "number_boxes_pending.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            names.insert(line);
    return names;
}

// The window's sources: every file of the area's forms that builds the form's Ui struct.
bool declaresItsBoxes(const fs::path &ui) {
    const std::string include = "ui_" + ui.stem().string() + ".h";
    for (const auto &entry : fs::directory_iterator(ui.parent_path()))
        if (entry.path().extension() == ".cpp") {
            const std::string source = readAll(entry.path());
            if (source.find(include) != std::string::npos &&
                source.find("numericBoxes(") != std::string::npos)
                return true;
        }
    return false;
}

TEST(NumberBoxesDeclared, EveryWindowWithTextBoxesDeclaresThem) {
    std::set<std::string> waiting = pending();
    int windows = 0;
    for (const auto &area : fs::directory_iterator(kRoot / "src")) {
        const fs::path forms = area.path() / "forms";
        if (!fs::is_directory(forms))
            continue;
        for (const auto &entry : fs::directory_iterator(forms)) {
            if (entry.path().extension() != ".ui" ||
                readAll(entry.path()).find("\"plat::TextBox\"") == std::string::npos)
                continue;
            ++windows;
            const std::string name = fs::relative(entry.path(), kRoot).generic_string();
            const bool listed = waiting.erase(name) > 0;
            const bool declares = declaresItsBoxes(entry.path());
            if (!declares && !listed)
                ADD_FAILURE() << name << ": its window does not declare its text boxes (numericBoxes)";
            if (declares && listed)
                ADD_FAILURE() << name << " declares its boxes now: take it off number_boxes_pending.txt";
        }
    }
    EXPECT_GT(windows, 0);
    for (const std::string &gone : waiting)
        ADD_FAILURE() << gone << " is on number_boxes_pending.txt but has no text box or no longer exists";
}

} // namespace
