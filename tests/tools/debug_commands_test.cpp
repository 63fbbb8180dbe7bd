#include "tools/debug_commands.h"

#include <gtest/gtest.h>

using namespace qel::tools;

namespace {
struct Switches {
    std::int16_t debug = 0, dudu = 0, numeric = 0;
    DebugSwitches refs{debug, dudu, numeric};
};
} // namespace

TEST(CommandWindow, EachCommandSetsItsSwitchAndAnswers) {
    const struct {
        const char *command;
        const char *reply;
        int debug, dudu, numeric;
    } cases[] = {
        {"DEBUG", "DebugFlag is set", -1, 7, 7},
        {"NO DEBUG", "DebugFlag is unset", 0, 7, 7},
        {"SHOW DUDUZUZO DURATION", "ShowDuduZuzoTemp is set to DURATION", 7, 1, 7},
        {"SHOW DUDUZUZO OUTDOOR TEMP", "ShowDuduZuzoTemp is set to OUTDOOR TEMP", 7, 2, 7},
        {"DONT SHOW DUDUZUZO", "ShowDuduZuzoTemp is unset", 7, 0, 7},
        {"NUMERICAL PRESENTATION", "popt.NumericalPresentation = 1", 7, 7, 1},
        {"NORMAL PRESENTATION", "popt.NumericalPresentation = 0", 7, 7, 0},
        {"", "Do not understand", 7, 7, 7},
        {"debug", "Do not understand", 7, 7, 7},
        {" DEBUG", "Do not understand", 7, 7, 7},
        {"DEBUGX", "Do not understand", 7, 7, 7},
        {"NO  DEBUG", "Do not understand", 7, 7, 7},
    };
    for (const auto &c : cases) {
        Switches s;
        s.debug = s.dudu = s.numeric = 7;
        EXPECT_EQ(RunCommand(c.command, s.refs), c.reply) << '"' << c.command << '"';
        EXPECT_EQ(s.debug, c.debug) << c.command;
        EXPECT_EQ(s.dudu, c.dudu) << c.command;
        EXPECT_EQ(s.numeric, c.numeric) << c.command;
    }
}

// Typed letter by letter, upper-cased: four misses, then the flag at the fifth letter, and one more letter
// is a miss that leaves the flag set.
TEST(CommandWindow, TypingDebugSetsTheFlagAtTheFifthLetter) {
    Switches s;
    std::string typed;
    std::vector<std::string> replies;
    for (char c : std::string("debugx")) {
        typed += char(std::toupper(c));
        replies.push_back(RunCommand(typed, s.refs));
    }
    EXPECT_EQ(replies,
              (std::vector<std::string>{"Do not understand", "Do not understand", "Do not understand",
                                        "Do not understand", "DebugFlag is set", "Do not understand"}));
    EXPECT_EQ(s.debug, -1);
    EXPECT_EQ(commandTable().size(), 7u);
    EXPECT_EQ(commandTable()[kListedCommands - 1], "DONT SHOW DUDUZUZO");
}

TEST(FlagDump, RowsRunFromOneBelowToOneAboveAndStayInTheTable) {
    const struct {
        int lo, hi, first, last;
    } cases[] = {{-30, 40, -31, 41}, {-100, 20, -100, 21}, {0, 100, -1, 100}, {-100, 100, -100, 100}};
    for (const auto &c : cases) {
        auto r = dumpClassRange(c.lo, c.hi);
        EXPECT_EQ(r.first, c.first) << c.lo;
        EXPECT_EQ(r.last, c.last) << c.hi;
    }
}

TEST(FlagDump, EachRowHoldsTheClassAndSeventyFlags) {
    const std::string text =
        flagDumpText("Klass", "Kolumn", -1, 0, [](int c, int j) { return c == 1 ? j % 3 : 0; });
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    ASSERT_EQ(lines.size(), 2u + 4u); // classes -2, -1, 0, 1
    EXPECT_EQ(lines[0], "Klass\t1       10       20       30       40       50       60       70");
    EXPECT_EQ(lines[0].size() - 6, 64u);
    EXPECT_EQ(lines[1].substr(0, 7), "Kolumn\t");
    EXPECT_EQ(lines[1].size(), 7u + 70u);
    std::string zeros;
    for (int j = 0; j < 70; ++j)
        zeros += " 0";
    EXPECT_EQ(lines[2], "-2 \t" + zeros);
    EXPECT_EQ(lines[4], " 0 \t" + zeros);
    EXPECT_EQ(lines[5].substr(0, 10), " 1 \t 1 2 0");
}

namespace {
std::vector<std::string> linesOf(const std::string &text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}
} // namespace

TEST(AirSystemFlagList, RulerGroupsAndTheLastDigitOfEachFlagPerHalfDegree) {
    // Classes -2..1 (one beyond -1..0 each way): -1, -.5, 0 and .5 °C with a comma as decimal sign.
    const std::string text = airSystemFlagListText(
        "Kol", "Temp", -1, 0, [](int c, int k) { return c == 1 ? k + 100 : (c == -2 ? 7 : 0); }, ",");
    const std::vector<std::string> lines = linesOf(text);
    ASSERT_EQ(lines.size(), 2u + 4u);
    EXPECT_EQ(lines[0],
              "Kol\t    00         10         20         30         40         50         60         70"
              "         80         90        100         110       120        130");
    EXPECT_EQ(lines[1], "Temp\t1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 "
                        "1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 1234567890");
    const std::string sevens = "7777777777 7777777777 7777777777 7777777777 7777777777 7777777777 "
                               "7777777777 7777777777 7777777777 7777777777 7777777777 7777777777 7777";
    const std::string zeros = "0000000000 0000000000 0000000000 0000000000 0000000000 0000000000 "
                              "0000000000 0000000000 0000000000 0000000000 0000000000 0000000000 0000";
    // Flags 101..224: the last digits run 1..0 in every group; 224 ends the row in 4.
    const std::string digits = "1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 "
                               "1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 1234";
    EXPECT_EQ(lines[2], "-1 \t" + sevens);
    EXPECT_EQ(lines[3], "-,5 \t" + zeros);
    EXPECT_EQ(lines[4], " 0 \t" + zeros);
    EXPECT_EQ(lines[5], " ,5 \t" + digits);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST(AirSystemFlagList, NoRowOutsideTheTable) {
    const struct {
        int lo, hi;
        std::vector<std::string> starts;
    } cases[] = {{-100, -99, {"-50 \t", "-49,5 \t", "-49 \t"}}, {99, 100, {" 49 \t", " 49,5 \t", " 50 \t"}}};
    for (const auto &c : cases) {
        const std::vector<std::string> lines = linesOf(airSystemFlagListText(
            "A", "B", c.lo, c.hi, [](int, int) { return 255; }, ","));
        ASSERT_EQ(lines.size(), 2u + c.starts.size()) << c.lo;
        for (std::size_t i = 0; i < c.starts.size(); ++i) {
            EXPECT_EQ(lines[2 + i].substr(0, c.starts[i].size()), c.starts[i]) << c.lo << " row " << i;
            EXPECT_EQ(lines[2 + i].substr(c.starts[i].size(), 11), "5555555555 ") << c.lo;
        }
    }
}

TEST(VariableTable, TheHeaderHasFortyNamesAndValuesTakeTheLocaleSeparator) {
    std::vector<std::string> names(40);
    names[0] = "Tute";
    names[39] = "Sista";
    const std::string text = variableTableText(
        "Temp", names, 1, 1, [](int c, int j) { return j == 1 ? 0.5f * c : (j == 2 ? -3.0f : 0.0f); }, ",");
    const auto firstEnd = text.find("\r\n");
    const std::string header = text.substr(0, firstEnd);
    EXPECT_EQ(header.substr(0, 10), "Temp\tTute\t");
    EXPECT_EQ(header.substr(header.size() - 6), "Sista\t");
    EXPECT_EQ(std::count(header.begin(), header.end(), '\t'), 41);
    // Classes 0, 1, 2: temperatures 0, 0.5, 1; column 1 holds half the class.
    const std::string second = text.substr(firstEnd + 2, text.find("\r\n", firstEnd + 2) - firstEnd - 2);
    EXPECT_EQ(second.substr(0, 15), " 0 \t 0 \t-3 \t 0 ");
    EXPECT_NE(text.find("\r\n ,5 \t ,5 \t-3 \t"), std::string::npos);
    EXPECT_NE(text.find("\r\n 1 \t 1 \t-3 \t"), std::string::npos);
}

TEST(VariableTable, PrintFormHasALeadingBlankNoLeadingZeroAndATrailingBlank) {
    const struct {
        float x;
        const char *sign, *want;
    } cases[] = {{10.5f, ",", " 10,5 "}, {-3.0f, ",", "-3 "}, {0.5f, ".", " .5 "},
                 {-0.25f, ",", "-,25 "}, {0.0f, ",", " 0 "},  {1234567.0f, ".", " 1234567 "}};
    for (const auto &c : cases)
        EXPECT_EQ(printForm(c.x, c.sign), c.want) << c.x;
}
