/*
 * Checks what a stack of named panels reports for each push and which title it shows afterwards.
 * One parameterised test replays short push sequences on a fresh stack, and a second test fills a
 * stack to its limit, resets it and uses it again.
 */
#include "reports/panel_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qel::reports::PanelStack;
using Push = PanelStack::Push;

// The entries of results pair with panels by index, so a row needs one expected result per push.
// In the last row the repeated GraphSelectPanel changes nothing: the title stays SelecDir2.
struct Opening {
    std::vector<std::string> panels;
    std::vector<Push> results;
    int depth;
    std::string title;
};

class PanelStackOpenings : public ::testing::TestWithParam<Opening> {};

TEST_P(PanelStackOpenings, PushesOnlyPanelsNotOpen) {
    const Opening &c = GetParam();
    PanelStack stack;
    for (std::size_t i = 0; i < c.panels.size(); ++i)
        EXPECT_EQ(stack.push(c.panels[i]), c.results[i]) << i;
    EXPECT_EQ(stack.depth(), c.depth);
    EXPECT_EQ(stack.title(), c.title);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanelStackOpenings,
    ::testing::Values(Opening{{}, {}, 0, ""},
                      Opening{{"VariableSelectPanel"}, {Push::Pushed}, 1, "VariableSelectPanel1"},
                      Opening{{"VariableSelectPanel", "VariableSelectPanel"},
                              {Push::Pushed, Push::AlreadyOpen},
                              1,
                              "VariableSelectPanel1"},
                      Opening{{"GraphSelectPanel", "SelecDir", "GraphSelectPanel"},
                              {Push::Pushed, Push::Pushed, Push::AlreadyOpen},
                              2,
                              "SelecDir2"}));

TEST(PanelStack, TheHundredthPanelIsRefusedAndResetReturnsToTheWindow) {
    PanelStack stack;
    for (int i = 1; i <= 99; ++i)
        ASSERT_EQ(stack.push("P" + std::to_string(i)), Push::Pushed) << i;
    EXPECT_EQ(stack.depth(), 99);
    EXPECT_EQ(stack.push("P100"), Push::Full);
    EXPECT_EQ(stack.depth(), 99);
    EXPECT_EQ(stack.at(99), "P99");
    // The title is the top name followed directly by the depth, so P99 at depth 99 gives P9999.
    EXPECT_EQ(stack.title(), "P9999");
    stack.reset();
    EXPECT_EQ(stack.depth(), 0);
    EXPECT_EQ(stack.at(1), "");
    EXPECT_EQ(stack.push("P7"), Push::Pushed);
    EXPECT_EQ(stack.title(), "P71");
}

} // namespace
