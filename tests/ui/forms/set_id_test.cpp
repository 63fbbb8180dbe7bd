/*
 * Drives the SetId window through its widgets and handlers and compares the boxes with the program
 * settings, the open project and a header file on disk. The fixture fills settings and project
 * with known texts before showing the window, and the tests then follow the two routes data takes.
 * Field names end up in the settings, on OK or straight from a loaded file, while values reach the
 * project only on OK. Two standalone tests build their own state to check tool tips and placement.
 */
#include "common/forms/form_translation.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/set_id.h"

#include "platform/text_file.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_settings_object.h"
#include "startup/program_state.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class SetIdTest : public ::testing::Test {
protected:
    // The window member is already constructed when this body runs, so show() has to come last for
    // the texts set here to appear in its boxes.
    SetIdTest() {
        state->prompt = &prompt;
        qel::ProgramSettings &s = qel::popt();
        // A different text per index exposes a mixed-up box: box 4 must read "field 4" and nothing
        // else.
        for (int i = 0; i < qel::kIdFields; ++i)
            s.BlanketOriginal(i) = "field " + std::to_string(i);
        qel::project().Bs_beskriv(2) = "Kund AB";
        qel::project().IdTextDontChange(2) = 1;
        window.show();
    }
    // Returns null after recording the failure, because ASSERT_NE cannot be used in a function
    // that returns a value.
    template <class T> T *child(const char *name) {
        T *c = window.findChild<T *>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QPushButton *button(const char *name) { return child<QPushButton>(name); }

    // Declaration order matters: the window is destroyed first, while the state behind its
    // settings and project still exists.
    qeltest::TempDir dir;
    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qel::SetId window{qel::popt(), qel::project()};
};

TEST_F(SetIdTest, OpensWithTheFieldsAndShowsTheEditingControlsOnlyInEditingMode) {
    EXPECT_EQ(window.Beskr(4)->text(), "field 4");
    EXPECT_EQ(window.Texter(2)->text(), "Kund AB");
    EXPECT_TRUE(window.DontChange(2)->isChecked());
    // The fixture has already shown the window, so a false isVisible() means the control itself is
    // hidden, not merely its parent.
    for (const char *name : {"ChangeFieldname", "Filer", "Help_0", "Help_2"})
        EXPECT_FALSE(button(name)->isVisible()) << name;
    EXPECT_FALSE(window.DontChange(0)->isVisible());
    child<QCheckBox>("SetAdvaced")->click();
    for (const char *name : {"ChangeFieldname", "Filer", "Help_0", "Help_2"})
        EXPECT_TRUE(button(name)->isVisible()) << name;
    EXPECT_TRUE(window.DontChange(0)->isVisible());

    // A panel locks the window's own buttons until it closes.
    button("Help_1")->click();
    EXPECT_TRUE(child<QWidget>("HelpView")->isVisible());
    EXPECT_FALSE(button("okbutt")->isEnabled());
    EXPECT_FALSE(window.Beskr(0)->isEnabled());
    button("ZeroBeskrivOk")->click();
    EXPECT_FALSE(child<QWidget>("HelpView")->isVisible());
    EXPECT_TRUE(button("okbutt")->isEnabled());
}

TEST_F(SetIdTest, ARenameIsStoredInAHeaderFileAtOnceButReachesTheSettingsOnlyOnOk) {
    child<QCheckBox>("SetAdvaced")->click();
    window.Beskr_RightClick(5);
    QLineEdit *name = child<QLineEdit>("SelectFieldText");
    EXPECT_EQ(name->text(), "field 5");
    name->setText("Beskrivning 2");
    // setText() sends no key events, so the key handler is called by hand.
    window.SelectFieldText_KeyUp();
    button("RenameFieldOk")->click();
    EXPECT_EQ(window.Beskr(5)->text(), "Beskrivning 2");

    const std::string file = (dir / "h.qelhead").string();
    button("Filer")->click();
    child<QLineEdit>("MyFilename")->setText(QString::fromStdString(file));
    EXPECT_FALSE(button("StorLoad_load")->isEnabled()) << "no such file yet";
    child<QCheckBox>("Complete")->setChecked(true);
    button("StorLoad_Store")->click();
    const std::vector<std::string> lines = plat::readTextFile(file);
    // ASSERT stops the test here, since indexing lines[5] in a shorter file would be undefined.
    ASSERT_EQ(lines.size(), 213u);
    EXPECT_EQ(lines[5], "Beskrivning 2");
    EXPECT_EQ(qel::popt().BlanketOriginal(5), "field 5") << "storing renames nothing";

    button("okbutt")->click();
    EXPECT_EQ(qel::popt().BlanketOriginal(5), "Beskrivning 2");
    EXPECT_EQ(qel::project().Bs_beskriv(2), "Kund AB");
}

TEST_F(SetIdTest, LoadingAHeaderFileFillsTheBoxesAndCancelKeepsTheProjectsValues) {
    // Starts from the project's current fields and alters only index 0, whose name, value and flag
    // are checked after the load.
    qel::ProjectIdFields stored = qel::currentProjectId();
    stored.names[0] = "Uppdrag";
    stored.values[0] = "4711";
    stored.flags[0] = 1;
    const std::string file = (dir / "h.qelhead").string();
    ASSERT_TRUE(qel::storeHeaderFile(file, stored, true));

    child<QCheckBox>("SetAdvaced")->click();
    button("Filer")->click();
    child<QCheckBox>("Complete")->setChecked(true);
    child<QLineEdit>("MyFilename")->setText(QString::fromStdString((dir / "*.qelhead").string()));
    EXPECT_TRUE(button("StorLoad_load")->isEnabled()) << "a pattern that matches a file";
    child<QLineEdit>("MyFilename")->setText(QString::fromStdString(file));
    // The reply must be queued first, because click() runs the handler before it returns.
    prompt.answer(qel::MsgResult::Yes);
    button("StorLoad_load")->click();
    EXPECT_EQ(window.Beskr(0)->text(), "Uppdrag");
    EXPECT_EQ(window.Texter(0)->text(), "4711");
    EXPECT_TRUE(window.DontChange(0)->isChecked());
    EXPECT_FALSE(child<QWidget>("StorLoadView")->isVisible());

    button("Cancel")->click();
    EXPECT_EQ(qel::popt().BlanketOriginal(0), "Uppdrag") << "a load renames at once";
    // The fixture gives a value only to index 2, so index 0 is still empty unless the load wrote
    // "4711" to the project.
    EXPECT_EQ(qel::project().Bs_beskriv(0), "") << "values change only on OK";
}

// The main window's command opens the window centred on the main window, wherever that stands.
// The tool tips are the texts of the settings the window is given, not the program's.
TEST(SetIdTexts, TheToolTipsComeFromTheGivenSettings) {
    qel::ScopedProgramState state;
    qel::popt().Language().setStrings(7130, "program's");
    // Declared before the window so that it outlives it.
    qel::ProgramSettings given(qel::settingsContextOf(qel::state()));
    given.Language().setStrings(7130, "Sidhuvud");
    given.Language().setStrings(286, "Godkänn");
    qel::SetId window{given, qel::project()};
    EXPECT_EQ(window.findChild<QPushButton *>("BlanketHeader")->toolTip(), "Sidhuvud");
    EXPECT_EQ(window.findChild<QPushButton *>("okbutt")->toolTip(), QString::fromUtf8("Godkänn"));
}

TEST(SetIdPlacement, OpensCentredOnTheMainWindow) {
    qeltest::TempDir dir;
    qel::ScopedProgramState state;
    QWidget main;
    main.setGeometry(40, 30, 1200, 900);
    qel::formGlobals().Grunden = &main;
    qel::showSetId(qel::popt(), qel::project(), &main);
    QApplication::processEvents();
    QWidget *w = main.findChild<qel::SetId *>();
    ASSERT_NE(w, nullptr);
    // The distance is |dx| + |dy|: one pixel off both ways gives 2 and passes, while 2 and 1 give
    // 3 and fail. The main window's centre is (639, 479).
    EXPECT_LE((w->frameGeometry().center() - main.frameGeometry().center()).manhattanLength(), 2)
        << w->x() << "," << w->y();
    w->close();
    // Delivers a pending deferred delete now, while the main window and the state still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The main window is a local, so the global pointer must not outlast it.
    qel::formGlobals().Grunden = nullptr;
}

} // namespace
