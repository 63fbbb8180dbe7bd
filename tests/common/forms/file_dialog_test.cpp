// Every file dialog asks through one hook; the filters of both spellings reach Qt's form.
#include "common/forms/file_dialog.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

namespace {

TEST(FileDialogs, FiltersInBothSpellingsBecomeQtFilters) {
    const struct {
        const char *filter, *qt;
    } cases[] = {
        {"konstruktion (*.qem)|*.qem|Alla filer (*.*)|*.*", "konstruktion (*.qem);;Alla filer (*.*)"},
        {"Text|*.txt;*.log", "Text (*.txt *.log)"},
        {"Schema (*.bsm)|*.bsm", "Schema (*.bsm)"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(qel::qtFileFilter(c.filter).toStdString(), c.qt) << c.filter;
}

TEST(FileDialogs, TheHookAnswersInsteadOfTheDialog) {
    qel::ScopedProgramState state;
    std::vector<qel::FileDialogRequest> asked;
    qel::fileDialogHook() = [&](const qel::FileDialogRequest &r) {
        asked.push_back(r);
        return std::string("/tmp/chosen.qem");
    };
    qel::FileDialogRequest request;
    request.save = true;
    request.title = "Spara";
    EXPECT_EQ(qel::askFile(nullptr, request), "/tmp/chosen.qem");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].save);
    EXPECT_EQ(asked[0].title, "Spara");
}

} // namespace
