/*
 * Checks the text listing of a project's variables, first as lines in memory and then as the file
 * written from the open document. Lines are compared whole, so spacing counts, and the order is
 * checked at the start, at the end and after two loops.
 */
#include "project/default_projects.h"
#include "project/project_files.h"
#include "project/variable_listing.h"
#include "project_test_support.h"
#include "settings/settings_globals.h"
#include "startup/open_project_files.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace qel;
using qeltest::ProjectFileTest;

class VariableListing : public ProjectFileTest {};

bool has(const std::vector<std::string> &lines, const std::string &line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(VariableListing, NamesValuesAndTheCountersOfEmptyLoops) {
    Project p;
    ProjectOutside x;
    p.Qe_Wall(0, 0) = 12.5f;
    p.Lv_FlyttTemp = -20;
    p.Ps_AktuelProjectFile = "C:\\p.qel";
    const std::vector<std::string> lines = ProjectVariableLines(p, x, ",", programServices());
    EXPECT_EQ(lines.front(), "v= 201206 ");
    EXPECT_EQ(lines[1], "Ps_AktuelProjectFile =C:\\p.qel");
    EXPECT_EQ(lines[2], "Qe_Wall(0, 0) = 12,5 ");
    EXPECT_TRUE(has(lines, "Lv_FlyttTemp =-20 "));
    EXPECT_TRUE(has(lines, "Bl_Vind="));
    EXPECT_TRUE(has(lines, "Qe_Wallalfa   = 0 "));
    // No room types and no extra users: the counters after the loops.
    const auto roomCounter = std::find(lines.begin(), lines.end(), "Ll_Max_rumstyper= 0 ");
    // Stops the test if the line is missing, since the next check reads the line after it.
    ASSERT_NE(roomCounter, lines.end());
    EXPECT_EQ(*(roomCounter + 1), "I = 1 ");
    const auto users = std::find(lines.begin(), lines.end(), "Qe_Antal_ExtraEl= 0 ");
    ASSERT_NE(users, lines.end());
    // A loop that never runs leaves its counter at the start value: 1 for the room types, 0 for
    // the extra users.
    EXPECT_EQ(*(users + 1), "I = 0 ");
    EXPECT_EQ(lines.back(), "v= 201206 ");
}

TEST_F(VariableListing, WritesTheFileAndChangesNothing) {
    NewProject(0);
    qeltest::setTempDir(dir.path().string() + "/");
    // Copied after NewProject has set up the project, so the final comparison shows only what the
    // two dumps changed.
    const Project before = project();
    DumpProjectVariables(openDocument(), TempDir(), programServices());
    DumpProjectVariables(openDocument(), TempDir(), programServices());
    const std::string text = qeltest::readAll(dir / "prfil.txt");
    // Searching backwards from position 0 can match only at the very start of the text.
    EXPECT_EQ(text.rfind("v= 201206 \r\n", 0), 0u);
    EXPECT_NE(text.find("Lv_Load(USERDAY_I,j, 2, 1, I) = 3 \r\n"), std::string::npos);
    EXPECT_TRUE(project() == before);
}

} // namespace
