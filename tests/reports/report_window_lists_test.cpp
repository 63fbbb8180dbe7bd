// The report generator's lists: the separator choice and the files of the reports folder.
#include "reports/report_window_lists.h"

#include "support/test_env.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace qel::reports;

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
        if (c.index >= 0)
            EXPECT_EQ(separatorOfIndex(c.index), c.sign);
    }
    EXPECT_EQ(separatorOfIndex(-1), "");
    EXPECT_EQ(separatorOfIndex(222), "");
}

TEST(ReportWindowLists, TheReportsFolderIsListedByExtension) {
    qeltest::TempDir dir;
    for (const char *name : {"b.QELReport", "a.QELReport", "a.QELReportDiagram", "c.qelreport", "notes.txt"})
        std::ofstream(dir / name) << "x";
    const auto reports = filesWithExtension(dir.path(), ".QELReport");
    EXPECT_EQ(reports, (std::vector<std::string>{"a.QELReport", "b.QELReport", "c.qelreport"}));
    EXPECT_EQ(withoutExtension(reports), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(filesWithExtension(dir.path(), ".QELReportDiagram"),
              (std::vector<std::string>{"a.QELReportDiagram"}));
    EXPECT_TRUE(filesWithExtension(dir / "missing", ".QELReport").empty());
}

TEST(ReportWindowLists, TheStartHintSaysWhatToDo) {
    EXPECT_EQ(startHint(true), "Select the report you want to generate");
    EXPECT_EQ(startHint(false), "Add a new report by pressing the new button above!");
}

} // namespace
