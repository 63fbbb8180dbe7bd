// The report generator's lists: the separator choice and the files of the reports folder.
#include "reports/report_window_lists.h"

#include "reports/report_definition.h"

#include "support/test_env.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace qel::reports;

// Codes 33 to 254 make 254 - 33 + 1 = 222 entries. Each is the sign in UTF-8, a blank and the code
// filled up to three digits. The size is an ASSERT because index 221 is read below.
TEST(ReportWindowLists, SeparatorEntriesRunFromCode33To254) {
    const std::vector<std::string> entries = separatorEntries();
    ASSERT_EQ(entries.size(), 222u);
    struct Case {
        int index;
        const char *entry;
    };
    // ¤ is code 164 (index 131), ÿ 255 is beyond the list's end, ~ is 126.
    const Case cases[] = {{0, "! (033)"}, {93, "~ (126)"}, {131, "\xC2\xA4 (164)"}, {221, "\xC3\xBE (254)"}};
    for (const Case &c : cases)
        EXPECT_EQ(entries[c.index], c.entry) << c.index;
}

TEST(ReportWindowLists, TheSeparatorsIndexIsItsCodeLess33) {
    struct Case {
        const char *sign;
        int index;
    };
    const Case cases[] = {{"\xC2\xA4", 131}, {"!", 0}, {";", 26},  {"\xC3\xBE", 221},
                          {" ", -1},         {"", -1}, {"ab", -1}, {"\xC3\xBF", -1}};
    for (const Case &c : cases) {
        EXPECT_EQ(separatorIndex(c.sign), c.index) << c.sign;
        // The way back holds just for signs in the list. The blank, "ab" and code 255 all give -1,
        // and -1 gives an empty text, not the sign that led to it.
        if (c.index >= 0) {
            EXPECT_EQ(separatorOfIndex(c.index), c.sign);
        }
    }
    EXPECT_EQ(separatorOfIndex(-1), "");
    EXPECT_EQ(separatorOfIndex(222), "");
}

// The search takes each variable's name, code and catalogue line, then the files, then the
// diagrams, name before level texts, and reports the first hit. Case counts: "T" passes over the
// small t in Heat and is found in Total Heat.
TEST(ReportWindowLists, ASeparatorIsFoundWhereItFirstStands) {
    ReportDefinition d;
    d.variables = {{"Heat", 1004, "Total Heat", "311111", ""}, {"Cool", 1005, "Total Cooling", "301010", ""}};
    d.refFiles = {"/p/a.qel", "/p/b.qel"};
    ReportDiagram g1 = newDiagram();
    g1.mallName = "Chart1";
    ReportDiagram g2 = newDiagram();
    g2.mallName = "Chart2";
    g2.levels = 3;
    g2.bars = 4;
    // The first subscript is the level and the second the staple, both counted from 1, so [2][3]
    // is reported as staple 3 level 2.
    g2.level[2][3].text = "two at three";
    g2.level[3][4].text = "last one";
    d.diagrams = {g1, g2};
    struct Case {
        const char *sign;
        const char *location;
    };
    const Case cases[] = {
        {"H", "Name of template name nr 1"},  // the first variable's name
        {"3", "Codestring of variable nr 1"}, // its code
        {"T", "Name of variable 1"},          // its catalogue line
        {"C", "Name of template name nr 2"},  // the second name before the diagram's "Chart"
        {"g", "Name of variable 2"},          // "Cooling"
        {"q", "Name of file nr 1"},           // ".qel": in no variable
        {"/", "Name of file nr 1"},           // the files come next
        {"b", "Name of file nr 2"},
        {"2", "Name of graph 2"}, // before any level text
        {"w", "Infotext in graph 2 to staple 3 level 2"},
        {"s", "Infotext in graph 2 to staple 4 level 3"},
        {"!", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(splitSignLocation(d, c.sign), c.location) << c.sign;
    // A level beyond the diagram's count is not looked at.
    d.diagrams[1].levels = 2;
    EXPECT_EQ(splitSignLocation(d, "s"), "");
}

TEST(ReportWindowLists, TheReportsFolderIsListedByExtension) {
    qeltest::TempDir dir;
    // Created out of order and with look-alikes: the list is sorted by name, the extension is
    // compared without regard to case, and it must match in full, so .QELReport leaves out
    // .QELReportDiagram.
    for (const char *name : {"b.QELReport", "a.QELReport", "a.QELReportDiagram", "c.qelreport", "notes.txt"})
        std::ofstream(dir / name) << "x";
    const auto reports = filesWithExtension(dir.path(), ".QELReport");
    EXPECT_EQ(reports, (std::vector<std::string>{"a.QELReport", "b.QELReport", "c.qelreport"}));
    EXPECT_EQ(withoutExtension(reports), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(filesWithExtension(dir.path(), ".QELReportDiagram"),
              (std::vector<std::string>{"a.QELReportDiagram"}));
    // A folder that does not exist gives an empty list, not an exception.
    EXPECT_TRUE(filesWithExtension(dir / "missing", ".QELReport").empty());
}

TEST(ReportWindowLists, TheStartHintSaysWhatToDo) {
    EXPECT_EQ(startHint(true), "Select the report you want to generate");
    EXPECT_EQ(startHint(false), "Add a new report by pressing the new button above!");
}

} // namespace
