// A save that meets a write-protected file asks in the language and through the prompt of the services it
// is given, asks the desktop it is given for another name, and goes on only with a name that may be written.
#include "common/forms/protected_file_save.h"

#include "common/services.h"
#include "startup/program_state.h"
#include "support/qt_answering_desktop.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qel::MsgButtons;
using qel::MsgIcon;
using qel::MsgResult;

// Each text names its number, so a message shows which texts it was built from.
class NumberedTexts : public qel::LocaleTexts {
public:
    std::string languageText(int n) override { return "<" + std::to_string(n) + ">"; }
};

class ProtectedSave : public ::testing::Test {
protected:
    ProtectedSave() {
        qeltest::writeAll(open, "open");
        qeltest::writeAll(kept, "kept");
        qeltest::writeAll(alsoKept, "also kept");
        for (const fs::path &p : {kept, alsoKept})
            fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        another.title = "Spara som";
    }
    ~ProtectedSave() override {
        for (const fs::path &p : {kept, alsoKept})
            fs::permissions(p, fs::perms::owner_all);
    }
    std::optional<std::string> save(const fs::path &target) {
        return qel::nameToSave(nullptr, services, desktop, target.string(), another);
    }
    // The question the save asks about a file it may not replace, from texts 7621 to 7623.
    static void expectQuestion(const qeltest::AskedQuestion &q, const fs::path &file) {
        EXPECT_EQ(q.text, "<7621>" + file.string() + "\r<7622>");
        EXPECT_EQ(q.title, "<7623>");
        EXPECT_EQ(q.buttons, MsgButtons::YesNo);
        EXPECT_EQ(q.icon, MsgIcon::Exclamation);
    }

    qel::ScopedProgramState state;     // the program's dialog hook, which must not be asked, lives in it
    qeltest::AnsweringDesktop desktop; // the dialog of another name answers from its answers in turn
    qeltest::TempDir dir;
    const fs::path open = dir / "open.tot", kept = dir / "kept.tot", alsoKept = dir / "also_kept.tot";
    NumberedTexts texts;
    qel::ProgramControl control;
    qeltest::ScriptedPrompt prompt;
    qel::Services services{texts, control, prompt};
    qel::FileDialogRequest another;
    std::vector<std::string> &chosen = desktop.answers; // "" cancels
    const std::vector<qel::FileDialogRequest> &requests = desktop.asked;
};

TEST_F(ProtectedSave, AFileThatMayBeReplacedIsTheNameWithoutAQuestion) {
    EXPECT_EQ(save(open), open.string());
    const fs::path fresh = dir / "new.tot";
    EXPECT_EQ(save(fresh), fresh.string());
    EXPECT_TRUE(prompt.asked().empty());
    EXPECT_TRUE(requests.empty());
}

TEST_F(ProtectedSave, DecliningAnotherNameSavesNothing) {
    prompt.answer(MsgResult::No);
    EXPECT_EQ(save(kept), std::nullopt);
    ASSERT_EQ(prompt.asked().size(), 1u);
    expectQuestion(prompt.asked()[0], kept);
    EXPECT_TRUE(requests.empty()) << "no dialog once the user declined";
}

TEST_F(ProtectedSave, TheDialogAsksAgainUntilANameMayBeWritten) {
    chosen = {alsoKept.string(), open.string()};
    prompt.answer(MsgResult::Yes).answer(MsgResult::Yes);
    EXPECT_EQ(save(kept), open.string());
    ASSERT_EQ(prompt.asked().size(), 2u);
    expectQuestion(prompt.asked()[0], kept);
    expectQuestion(prompt.asked()[1], alsoKept);
    ASSERT_EQ(requests.size(), 2u);
    for (const qel::FileDialogRequest &r : requests) {
        EXPECT_TRUE(r.save) << "the other name is asked by a save dialog";
        EXPECT_EQ(r.title, "Spara som");
    }
    EXPECT_EQ(qeltest::readAll(kept), "kept");
}

TEST_F(ProtectedSave, ACancelledDialogSavesNothing) {
    prompt.answer(MsgResult::Yes);
    EXPECT_EQ(save(kept), std::nullopt);
    EXPECT_EQ(requests.size(), 1u);
}

} // namespace
