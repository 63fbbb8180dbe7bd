// The windows' slots and remembered values: made once on first use, ended with their program state, the
// latest made first.
#include "common/forms/file_dialog.h"
#include "common/forms/windows_state.h"
#include "startup/program_state.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/windows_state_access.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Tells when it ends, once told whom to tell.
struct CountingWindow {
    ~CountingWindow() {
        if (onEnd)
            onEnd();
    }
    std::function<void()> onEnd;
    int value = 0;
};
struct First : CountingWindow {};
struct Second : CountingWindow {};

TEST(WindowsState, AMemberIsMadeOnceAndEndsWithItsOwnerLatestMadeFirst) {
    std::vector<std::string> ended;
    {
        qel::KeptObjects kept;
        qel::Kept<Second> second{kept};
        qel::Kept<First> first{kept};
        First &made = first();
        made.onEnd = [&] { ended.push_back("first"); };
        made.value = 7;
        second().onEnd = [&] { ended.push_back("second"); };
        EXPECT_EQ(&first(), &made) << "each member is made once";
        EXPECT_EQ(first().value, 7);
        EXPECT_EQ(second().value, 0);
        EXPECT_TRUE(ended.empty());
    }
    // First was made before second, though declared after it: the order of use decides.
    EXPECT_EQ(ended, (std::vector<std::string>{"second", "first"}));
}

TEST(WindowsState, EachProgramStateHasItsOwnWindowsAndEndsThem) {
    qel::ScopedProgramState outer;
    qel::fileDialogHook() = [](const qel::FileDialogRequest &) { return std::string("outer"); };
    EXPECT_EQ(&qel::commonWindows(), &qel::commonWindows());
    {
        qel::ScopedProgramState inner;
        EXPECT_FALSE(qel::fileDialogHook()) << "a fresh state has fresh windows";
        qel::fileDialogHook() = [](const qel::FileDialogRequest &) { return std::string("inner"); };
    }
    ASSERT_TRUE(qel::fileDialogHook());
    EXPECT_EQ(qel::fileDialogHook()(qel::FileDialogRequest{}), "outer");
}

} // namespace
