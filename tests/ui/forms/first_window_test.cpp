/*
 * Checks the first window the way the start-up uses it: loaded into a form slot, shown, and waited
 * on until it answers. Window and fixture share state: chosen becomes 1 when the user starts in
 * the folder shown, while the slot's StatusString leaves "Start" for "Selected" or "End". A test
 * calls open() first and then userDoes(), which posts one user action to the event loop and waits
 * for either sign. Tests of texts and panels skip the wait and work the controls directly.
 */
#include "platform/qt/qt_message_loop.h"
#include "settings/language.h"
#include "support/test_env.h"
#include "ui/forms/first_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using qel::FirstWindow;

class FirstWindowTest : public ::testing::Test {
protected:
    // The order of the members matters: root is built from dir and rootTot from root. The slot
    // comes after the values its window works on, so it is destroyed before them.
    qeltest::TempDir dir;
    std::string root = (dir / "program").string();
    std::string rootTot = root + "/qel";
    std::int16_t chosen = 0;
    qel::Language language;
    std::vector<std::string> appPaths;
    plat::FormSlot<FirstWindow> slot;
    plat::QtMessageLoop loop;

    void SetUp() override {
        fs::create_directories(root);
        language.DefinedLanguage = "ENGLISH";
        language.SetInitLanguage("ENGLISH");
    }

    // The start-up's side: prepare, show, and wait until the window answers.
    FirstWindow &open() {
        // The window writes its answer into the fixture's own root, rootTot, chosen and language,
        // which is where the tests read it. The callback records each program path the window
        // hands out.
        FirstWindow &w = slot.load(FirstWindow::Settings{
            root, rootTot, chosen, language, [this](const std::string &p) { appPaths.push_back(p); }});
        w.DefaultWindowInfo(1)->setCaption(QString::fromStdString(root));
        w.RootDir()->setText(QString::fromStdString(root));
        // This must stand before the wait begins, since waitForAnswer() takes any other text for
        // an answer.
        slot.state.StatusString = "Start";
        w.show();
        // A 1 left from an earlier answer would end the next wait before the user had done
        // anything.
        chosen = 0;
        return w;
    }
    void waitForAnswer() {
        // Two signs are needed: starting in the folder shown leaves StatusString at "Start" and
        // shows in chosen alone, while the other answers change the text.
        loop.waitUntil([this] { return slot.state.StatusString != "Start" || chosen == 1; });
    }
    // Needs a window from open(). The timer fires once the loop inside waitForAnswer() runs, so
    // the action arrives while the start-up is waiting, as a real click would. With the window as
    // its context, the timer is dropped if the window goes first.
    void userDoes(std::function<void(FirstWindow &)> action) {
        FirstWindow *w = slot.form();
        QTimer::singleShot(0, w, [w, action] { action(*w); });
        waitForAnswer();
    }
};

TEST_F(FirstWindowTest, OpensWithTheStartPanelInTheUsersLanguage) {
    FirstWindow &w = open();
    EXPECT_EQ(w.DefaultWindowInfo(0)->Caption(), "Do you want to start QEL at the location");
    EXPECT_EQ(w.DefaultWindowOk()->Caption(), "Ok");
    EXPECT_EQ(w.DefaultWindowNo()->Caption(), "No (Change it)");
    EXPECT_EQ(w.DefaultCheck()->Caption(), "Make this the default place for QEL");
    EXPECT_EQ(w.ends()->Caption(), "End QEL");
    EXPECT_EQ(w.EndProgram()->Caption(), "End");
    EXPECT_EQ(w.DefaultCheck()->Value(), 1);
    EXPECT_FALSE(w.SelectLanguage(0)->isHidden());
    EXPECT_TRUE(w.SelectLanguage(1)->isHidden());
    EXPECT_FALSE(w.DefaultWindow()->isHidden());
    EXPECT_TRUE(w.ChangeWindow()->isHidden());
    EXPECT_TRUE(w.NetAdress()->isHidden());
    // Twips round to whole pixels.
    EXPECT_NEAR(w.DefaultWindow()->Left(), 100, 8);
    // At 15 twips to the pixel, 1065 and 270 are exactly 71 and 18 pixels, but the 100 above
    // becomes 7 pixels, or 105 twips. Rounding to the nearest pixel is off by 7.5 at most, so 8
    // covers it.
    EXPECT_NEAR(w.ChangeWindow()->Top(), 1065, 8);
    EXPECT_NEAR(w.NetAdress()->Left(), 270, 8);
    EXPECT_EQ(w.findChild<QLabel *>("DefaultWindowInfo_1")->text().toStdString(), root);
    EXPECT_EQ(w.findChild<QWidget *>("flag_1"), w.flag(1));
}

TEST_F(FirstWindowTest, FlagsSwitchTheStartTextsAndKeepTheFolder) {
    FirstWindow &w = open();
    emit w.flag(1)->Click();
    EXPECT_EQ(language.DefinedLanguage, "SVENSKA");
    EXPECT_EQ(w.DefaultWindowInfo(0)->Caption(), "Vill du starta QEL i bibliotek");
    EXPECT_EQ(w.ends()->Caption(), "Avsluta QEL");
    EXPECT_EQ(w.EndProgram()->Caption(), "Avsluta") << "the small end button speaks Swedish too";
    EXPECT_EQ(w.DirL()->Caption(), "Bibliotek");
    EXPECT_FALSE(w.SelectLanguage(1)->isHidden());
    EXPECT_TRUE(w.SelectLanguage(0)->isHidden());
    EXPECT_EQ(w.DefaultWindowInfo(1)->Caption().toStdString(), root);
    EXPECT_EQ(w.RootDir()->text().toStdString(), root);

    // The flag of the language in use changes nothing.
    language.DefinedLanguage = "Svenska";
    // The mixed case serves as a marker: a real switch would write "SVENSKA", as it did above.
    // That it survives shows the comparison ignores letter case.
    emit w.flag(1)->Click();
    EXPECT_EQ(language.DefinedLanguage, "Svenska");

    emit w.flag(0)->Click();
    EXPECT_EQ(language.DefinedLanguage, "ENGLISH");
    EXPECT_EQ(w.ends()->Caption(), "End QEL");
    EXPECT_EQ(w.EndProgram()->Caption(), "End");
}

TEST_F(FirstWindowTest, YesStartsInTheFolderShownAndChangesNothing) {
    open();
    userDoes([](FirstWindow &w) { w.DefaultWindowOk()->click(); });
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(slot.state.StatusString, "Start");
    EXPECT_EQ(rootTot, root + "/qel");
    EXPECT_TRUE(appPaths.empty());
    // The start-up unloads the window; the answer stays.
    slot.unload();
    // A close by the user gives "End"; an unload after the answer must not be taken for one.
    EXPECT_EQ(slot.state.StatusString, "Start");
}

TEST_F(FirstWindowTest, OkWithTheDefaultBoxMakesTheFolderTheProgramsPlace) {
    const std::string other = (dir / "other").string();
    fs::create_directories(other);
    open();
    userDoes([&](FirstWindow &w) {
        // The default box is ticked from the start, so this path leaves it alone.
        w.DefaultWindowNo()->click();
        EXPECT_TRUE(w.DefaultWindow()->isHidden());
        w.RootDir()->setText(QString::fromStdString(other));
        w.ok()->click();
    });
    EXPECT_EQ(slot.state.StatusString, "Selected");
    EXPECT_EQ(root, other);
    // The program path is joined with a backslash on Linux too, so it is spelled out here and not
    // built with fs::path.
    EXPECT_EQ(rootTot, other + "\\QEL.EXE");
    EXPECT_EQ(appPaths, std::vector<std::string>{other + "\\QEL.EXE"});
    EXPECT_EQ(slot.form()->RootDir()->text().toStdString(), other);
}

TEST_F(FirstWindowTest, OkWithoutTheDefaultBoxOnlyPicksTheFolder) {
    const std::string before = root;
    open();
    userDoes([](FirstWindow &w) {
        w.DefaultWindowNo()->click();
        w.DefaultCheck()->click();
        // Nothing creates this folder, yet Ok takes it: the choice is left in RootDir for the
        // caller to read, and root keeps its value.
        w.RootDir()->setText("/somewhere/else");
        w.ok()->click();
    });
    EXPECT_EQ(slot.state.StatusString, "Selected");
    EXPECT_EQ(root, before);
    EXPECT_TRUE(appPaths.empty());
    EXPECT_EQ(slot.form()->RootDir()->text(), "/somewhere/else");
}

TEST_F(FirstWindowTest, EveryWayOutEndsTheWait) {
    struct Case {
        const char *what;
        std::function<void(FirstWindow &)> action;
    } cases[] = {
        {"end button", [](FirstWindow &w) { w.ends()->click(); }},
        {"end on the panel", [](FirstWindow &w) { w.EndProgram()->click(); }},
        {"window closed", [](FirstWindow &w) { w.close(); }},
    };
    for (const Case &c : cases) {
        // Each way out gets a fresh window: open() sets "Start" and chosen again, and the unload
        // below drops the window just used.
        open();
        userDoes(c.action);
        EXPECT_EQ(slot.state.StatusString, "End") << c.what;
        EXPECT_EQ(chosen, 0) << c.what;
        EXPECT_TRUE(appPaths.empty());
        slot.unload();
    }
}

TEST_F(FirstWindowTest, FolderChoiceFollowsTheFolderList) {
    fs::create_directories(dir / "program" / "Beta");
    fs::create_directories(dir / "program" / "alpha");
    FirstWindow &w = open();
    w.DefaultWindowNo()->click();
    w.Change()->click();
    EXPECT_FALSE(w.ChangeWindow()->isHidden());

    qel::FolderListBox *list = w.ShowDir();
    EXPECT_EQ(list->Path().toStdString(), root);
    const int count = list->count();
    ASSERT_GE(count, 3);
    // The order ignores letter case; by character codes "Beta" would come before "alpha". The
    // subfolders are the last rows, hence the counting from the end.
    EXPECT_EQ(list->List(count - 2).toStdString(), root + "/alpha");
    EXPECT_EQ(list->List(count - 1).toStdString(), root + "/Beta");

    list->setListIndex(count - 1);
    emit list->MouseUp();
    EXPECT_EQ(w.RootDir()->text().toStdString(), root + "/Beta");
    EXPECT_EQ(list->Path().toStdString(), root + "/Beta");

    // A text that names no folder leaves the list as it was.
    w.RootDir()->setText("/no/such/folder");
    EXPECT_EQ(list->Path().toStdString(), root + "/Beta");

    w.Change_to_standard()->click();
    EXPECT_EQ(w.RootDir()->text().toStdString(), root);

    w.ChangeWindowOk()->click();
    EXPECT_TRUE(w.ChangeWindow()->isHidden());
}

// A colon ends the drive, so "abc:def" gives "abc". A network path gives server and share, with
// any folder after them cut off; a server alone, or a path with neither form, gives no drive.
TEST_F(FirstWindowTest, DriveBoxFollowsTheFolderText) {
    struct Case {
        const char *text;
        std::optional<QString> drive;
    } cases[] = {
        {"C:\\QEL", "C"},
        {"\\\\server\\share\\folder", "\\\\server\\share"},
        {"\\\\server\\share", "\\\\server\\share"},
        {"\\\\server", std::nullopt},
        {"/home/user/qel", std::nullopt},
        {"abc:def", "abc"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FirstWindow::driveOfFolderText(c.text), c.drive) << c.text;
}

TEST_F(FirstWindowTest, NetworkPanelReportsAFolderThatCannotBeListed) {
    FirstWindow &w = open();
    w.DefaultWindowNo()->click();
    w.Change()->click();
    w.ShowDrive()->setText("\\\\server");
    // setText sends no key event, so the release is sent by hand. A server without a share is not
    // yet a drive, and the network panel opens for the rest.
    QKeyEvent key(QEvent::KeyRelease, Qt::Key_R, Qt::NoModifier, "r");
    QApplication::sendEvent(w.ShowDrive(), &key);
    EXPECT_FALSE(w.NetAdress()->isHidden());

    w.ShowDrive()->setText("\\\\server\\share");
    w.confirm()->click();
    // The failed folder leaves the panel open for another try; a folder that can be listed clears
    // the message, hides the panel and moves the list there.
    EXPECT_EQ(w.confirmInfo()->Caption(), "Not a correct directory!");
    EXPECT_FALSE(w.NetAdress()->isHidden());

    const std::string mounted = (dir / "mounted").string();
    fs::create_directories(mounted);
    w.ShowDrive()->setText(QString::fromStdString(mounted));
    w.confirm()->click();
    EXPECT_TRUE(w.NetAdress()->isHidden());
    EXPECT_EQ(w.confirmInfo()->Caption(), "");
    EXPECT_EQ(w.ShowDir()->Path().toStdString(), mounted);
}

} // namespace
