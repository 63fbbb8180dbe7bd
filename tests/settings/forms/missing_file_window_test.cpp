#include "common/forms/file_dialog.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "platform/qt/qt_message_loop.h"
#include "settings/forms/missing_file_window.h"
#include "startup/program_state.h"
#include "support/manual_clock.h"
#include "support/qt_answering_desktop.h"
#include "support/qt_number_boxes.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"
#include "ui/forms/program_desktop.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using qel::StartSelectFile;

class MissingFileWindowTest : public ::testing::Test {
protected:
    qeltest::TempDir dir;
    fs::path folder = dir / "Language";
    fs::path other = dir / "Other";
    std::string s1, s2, s3;
    std::int16_t logical = 0, chosen = 0;
    std::string language = "ENGLISH";
    plat::RegistryStore registry{dir / "registry.txt"};
    qeltest::ScriptedPrompt prompt;
    qeltest::ManualClock clock;
    qel::ScopedProgramState programState;
    int translations = 0, ends = 0;
    std::vector<std::optional<std::string>> dialogAnswers;
    plat::FormSlot<StartSelectFile> slot;
    plat::QtMessageLoop loop;

    void SetUp() override {
        programState->prompt = &prompt;
        programState->clock = &clock;
        for (const fs::path &f : {folder, other, dir / "tmp", dir / "cur"})
            fs::create_directories(f);
        for (const char *name : {"Engl.cod", "english.cod", "Svenska.cod", "readme.txt"})
            qeltest::writeAll(folder / name, "x");
    }

    qel::MissingFileAnswerFields fields() { return {s1, s2, s3, logical, chosen}; }

    // What the data-file search does before it waits.
    // own: the window asks that desktop's file dialog, with no dialog of the opener's.
    StartSelectFile &open(const std::string &missing, const fs::path &where,
                          qel::WindowDesktop *own = nullptr) {
        std::function<std::optional<std::string>(const qel::CommonDialogSettings &)> dialog;
        if (!own)
            dialog = [this](const qel::CommonDialogSettings &) {
                auto answer = dialogAnswers.front();
                dialogAnswers.erase(dialogAnswers.begin());
                return answer;
            };
        StartSelectFile &w = slot.load(StartSelectFile::Context{fields(),
                                                                [this] { return language; },
                                                                registry,
                                                                prompt,
                                                                clock,
                                                                dir / "tmp",
                                                                {dir / "cur"},
                                                                [this](plat::Form &) { ++translations; },
                                                                std::move(dialog),
                                                                [this] { ++ends; },
                                                                own ? *own : qel::programDesktop()});
        s2 = where.string();
        w.FileNameT()->setCaption(QString::fromStdString(missing));
        w.DirPath()->setText(QString::fromStdString(where.string()));
        w.File1()->setPattern("*.cod");
        w.File1()->setPath(QString::fromStdString(where.string()));
        w.CommonDialog1.FileName = missing;
        chosen = 0;
        w.show();
        return w;
    }
    void userDoes(std::function<void(StartSelectFile &)> action) {
        StartSelectFile *w = slot.form();
        QTimer::singleShot(0, w, [w, action] { action(*w); });
        qel::waitForMissingFileAnswer(loop, fields());
    }
    std::vector<std::string> listed() const {
        std::vector<std::string> names;
        for (int i = 0; i < slot.form()->File1()->ListCount(); ++i)
            names.push_back(slot.form()->File1()->List(i).toStdString());
        return names;
    }
};

TEST_F(MissingFileWindowTest, ShowingItListsTheFolderAndPreselectsTheClosestName) {
    StartSelectFile &w = open("English.cod", folder);
    EXPECT_EQ(listed(), (std::vector<std::string>{"Engl.cod", "english.cod", "Svenska.cod"}));
    EXPECT_EQ(w.File1()->FileName(), "english.cod");
    EXPECT_EQ(s3, "english.cod");
    EXPECT_TRUE(w.ok()->isEnabled());
    EXPECT_EQ(translations, 1);
    EXPECT_FALSE(w.flag(0)->isHidden());
    EXPECT_TRUE(w.flag(1)->isHidden());
    EXPECT_EQ(w.findChild<QLabel *>("Standard_plats_för_filer"), w.Standard_plats_för_filer());
    EXPECT_EQ(w.Standard_plats_för_filer()->Tag(), "7555");
}

// The folder box holds a path, never a number.
TEST_F(MissingFileWindowTest, ItsTextBoxIsDeclared) {
    StartSelectFile &w = open("English.cod", folder);
    EXPECT_TRUE(qeltest::undeclaredBoxes(w).empty());
    EXPECT_EQ(qel::findNumericBoxes(w)->entries().size(), 0u);
}

TEST_F(MissingFileWindowTest, TheMissingFileItselfIsChosenWhenItIsThere) {
    qeltest::writeAll(folder / "English.cod", "x");
    StartSelectFile &w = open("English.cod", folder);
    EXPECT_EQ(w.File1()->FileName(), "English.cod");
}

TEST_F(MissingFileWindowTest, AFolderWithoutMatchingFilesOffersNoOk) {
    qeltest::writeAll(other / "notes.txt", "x");
    s3 = "earlier";
    StartSelectFile &w = open("English.cod", other);
    EXPECT_EQ(w.File1()->ListCount(), 0);
    EXPECT_FALSE(w.ok()->isEnabled());
    EXPECT_EQ(s3, "");
}

TEST_F(MissingFileWindowTest, OkAnswersTheFolderTheFileAndTheCheckBox) {
    open("English.cod", folder);
    userDoes([](StartSelectFile &w) {
        w.File1()->setListIndex(2);
        w.Use_this_as_the_default_directory()->setValue(1);
        w.ok()->click();
    });
    EXPECT_EQ(s1, "¤ok");
    EXPECT_EQ(s2, folder.string());
    EXPECT_EQ(s3, "Svenska.cod");
    EXPECT_EQ(logical, 1);
    EXPECT_EQ(chosen, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(slot.isLoaded());
}

TEST_F(MissingFileWindowTest, SkipAndCloseAnswerWithoutTouchingTheRest) {
    struct Case {
        const char *what;
        std::function<void(StartSelectFile &)> action;
        const char *answer;
    } cases[] = {
        {"skip", [](StartSelectFile &w) { w.Skip_this_search_Run_QEL_without_the_file()->click(); }, "¤Skip"},
        {"close box", [](StartSelectFile &w) { w.close(); }, "¤Unload"},
    };
    for (const Case &c : cases) {
        logical = 1;
        open("English.cod", folder);
        userDoes(c.action);
        EXPECT_EQ(s1, c.answer) << c.what;
        EXPECT_EQ(s2, folder.string()) << c.what;
        EXPECT_EQ(s3, "english.cod") << c.what;
        EXPECT_EQ(logical, 1) << c.what;
        EXPECT_EQ(chosen, 1) << c.what;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MissingFileWindowTest, AWindowThatEndsOtherwiseAnswersTerminated) {
    open("English.cod", folder);
    s1 = std::string(qel::kAnswerSeek);
    delete slot.form();
    EXPECT_EQ(s1, "¤Terminated");
    EXPECT_EQ(chosen, 1);
}

TEST_F(MissingFileWindowTest, TypingAFolderListsItAndABadOneGoesBack) {
    qeltest::writeAll(other / "Engelska.cod", "x");
    StartSelectFile &w = open("English.cod", folder);
    w.DirPath()->setText(QString::fromStdString(other.string()));
    EXPECT_EQ(listed(), std::vector<std::string>{"Engelska.cod"});
    EXPECT_EQ(s3, "Engelska.cod");

    w.DirPath()->setText("/no/such/folder");
    EXPECT_EQ(w.DirPath()->text().toStdString(), other.string());

    // A path to the file itself lists its folder.
    w.DirPath()->setText(QString::fromStdString((folder / "English.cod").string()));
    EXPECT_EQ(w.File1()->Path().toStdString(), folder.string());
    EXPECT_EQ(s3, "english.cod");
}

TEST_F(MissingFileWindowTest, TheFileDialogChoosesTheFolder) {
    qeltest::writeAll(other / "Engelska.cod", "x");
    qeltest::writeAll(other / "English2.cod", "x");
    StartSelectFile &w = open("English.cod", folder);

    dialogAnswers = {std::nullopt};
    w.Change()->click();
    EXPECT_EQ(w.Dirnamn()->Caption(), "English.cod");
    EXPECT_EQ(w.DirPath()->text().toStdString(), folder.string());
    EXPECT_EQ(s3, "english.cod");

    dialogAnswers = {(other / "Engelska.cod").string()};
    w.Change()->click();
    EXPECT_EQ(w.Dirnamn()->Caption().toStdString(), other.string());
    EXPECT_EQ(w.DirPath()->text().toStdString(), other.string());
    // The best match, not the file picked in the dialog.
    EXPECT_EQ(s3, "English2.cod");
}

TEST_F(MissingFileWindowTest, WithoutItsOpenersDialogItAsksTheDesktopItWasGiven) {
    qeltest::writeAll(other / "Engelska.cod", "x");
    qeltest::writeAll(other / "English2.cod", "x");
    qeltest::AnsweringDesktop desktop; // the program's file dialog fails the test if asked
    desktop.answers = {"", (other / "Engelska.cod").string()};
    StartSelectFile &w = open("English.cod", folder, &desktop);

    // Cancelled: the folder shown stays.
    w.Change()->click();
    EXPECT_EQ(w.DirPath()->text().toStdString(), folder.string());
    EXPECT_EQ(s3, "english.cod");

    w.Change()->click();
    ASSERT_EQ(desktop.asked.size(), 2u);
    EXPECT_FALSE(desktop.asked[1].save);
    EXPECT_EQ(desktop.asked[1].filter, w.CommonDialog1.Filter);
    EXPECT_EQ(w.DirPath()->text().toStdString(), other.string());
    EXPECT_EQ(s3, "English2.cod");
    EXPECT_TRUE(desktop.opened.empty());
}

TEST_F(MissingFileWindowTest, LanguageFlagsAndTheLogOfUnknownLanguages) {
    language = "SVENSKA";
    StartSelectFile &w = open("English.cod", folder);
    EXPECT_FALSE(w.flag(1)->isHidden());
    EXPECT_TRUE(w.flag(0)->isHidden());
    EXPECT_FALSE(fs::exists(dir / "tmp" / "Language_Error.Err"));

    language = "Eesti";
    w.Form_Activate();
    w.Form_Activate();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(w.flag(i)->isHidden());
    const std::string log = qeltest::readAll(dir / "tmp" / "Language_Error.Err");
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2);
    EXPECT_NE(log.find("No knowledge of you language:EESTI"), std::string::npos);
}

TEST_F(MissingFileWindowTest, ResetAsksThenRemovesEverythingAndEnds) {
    const std::string key = "HKEY_CURRENT_USER\\Software\\Kelvaro\\QEL_2012";
    ASSERT_TRUE(registry.writeString(key, "FirstDate", "2012/01/02"));
    qeltest::writeAll(dir / "cur" / "QEL.INI", "x");
    StartSelectFile &w = open("English.cod", folder);

    prompt.answer(qel::MsgResult::No);
    w.Reset()->click();
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text, "Vill du ta bort all information om qel ?");
    EXPECT_EQ(prompt.asked()[0].title, "TA BORT!");
    EXPECT_EQ(prompt.asked()[0].buttons, qel::MsgButtons::YesNo);
    EXPECT_TRUE(registry.keyExists(key));
    EXPECT_EQ(ends, 0);

    prompt.answer(qel::MsgResult::Yes);
    w.Reset()->click();
    EXPECT_FALSE(registry.keyExists(key));
    EXPECT_FALSE(fs::exists(dir / "cur" / "QEL.INI"));
    EXPECT_EQ(ends, 1);
}

TEST_F(MissingFileWindowTest, ResetAllRemovesTheMakersKeyAndLeavesTheWindowWaiting) {
    ASSERT_TRUE(registry.writeString("HKEY_CURRENT_USER\\Software\\Kelvaro\\Other", "a", "b"));
    qeltest::writeAll(dir / "cur" / "qel.ini", "x");
    StartSelectFile &w = open("English.cod", folder);
    s1 = std::string(qel::kAnswerSeek);
    w.Reset_All()->click();
    EXPECT_FALSE(registry.keyExists("HKEY_CURRENT_USER\\Software\\Kelvaro"));
    EXPECT_FALSE(fs::exists(dir / "cur" / "qel.ini"));
    EXPECT_TRUE(slot.isLoaded());
    EXPECT_EQ(s1, "¤seek");
    EXPECT_EQ(ends, 0);

    w.end_program()->click();
    EXPECT_EQ(ends, 1);
}

} // namespace
