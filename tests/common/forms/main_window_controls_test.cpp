/*
 * Checks the menu procedures on a real QMainWindow, which they reach through the controls object
 * stored in mainWindowState(). The fixture builds menus under the object names the procedures use
 * and supplies the lookup from a name to its QAction. The tests then call the procedures and read
 * back the actions, the cursor and the callbacks.
 */
#include "common/forms/main_window_controls.h"

#include "common/forms/form_translation.h"
#include "startup/program_state.h"
#include "ui/forms/program_desktop.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

// A main window with the menus the procedures name.
struct MainWindowFixture {
    // Object names, not captions, are what the lookup below matches. The two Help entries are
    // plain actions, so they exercise its second branch.
    MainWindowFixture() {
        for (const char *name : {"MnuFile", "MNUFile_id", "MNULoc", "MNUBuilding", "MNUData", "MNUEdit"}) {
            QMenu *menu = window.menuBar()->addMenu(name);
            menu->setObjectName(name);
        }
        QMenu *help = window.menuBar()->addMenu("Help");
        QAction *energy = help->addAction("Energy");
        energy->setObjectName("MNUHelp_ShowEnergy");
        QAction *siff = help->addAction("Figures");
        siff->setObjectName("MNUHelp_ShowResInSiff");
        siff->setCheckable(true);
        // A menu is tried first and stands for itself through its menuAction(); otherwise an
        // action of that name is sought, and an unknown name gives null. The view's length is
        // passed along because a string_view need not end in a zero. The lambda keeps `this`, so
        // the fixture must not be copied or moved.
        controls = std::make_shared<qel::QtMainWindowControls>(&window, [this](std::string_view name) {
            const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
            QMenu *m = window.findChild<QMenu *>(wanted);
            return m ? m->menuAction() : window.findChild<QAction *>(wanted);
        });
        // The free procedures take no window argument; this assignment is what makes them act on
        // this one.
        qel::mainWindowState().controls = controls;
    }
    // Both helpers expect a name the constructor created: menu() dereferences the result of its
    // search unchecked, and item() would return null.
    QAction *menu(const char *name) { return window.findChild<QMenu *>(name)->menuAction(); }
    QAction *item(const char *name) { return window.findChild<QAction *>(name); }

    qel::ScopedProgramState state;
    QMainWindow window;
    std::shared_ptr<qel::QtMainWindowControls> controls;
};

TEST(MainWindowControls, BusyLocksTheMenusAndShowsTheHourglassUntilEnabledAgain) {
    MainWindowFixture f;
    bool resEnabled = true;
    int startUnloads = 0;
    f.controls->optionalResultsWindowEnabled = [&](bool on) { resEnabled = on; };
    f.controls->optionalStartWindowUnload = [&] { ++startUnloads; };

    qel::SetMenusBusy();
    EXPECT_FALSE(f.menu("MnuFile")->isEnabled());
    EXPECT_FALSE(f.menu("MNUData")->isEnabled());
    EXPECT_TRUE(f.menu("MNUEdit")->isEnabled()) << "the Edit menu stays usable";
    EXPECT_EQ(f.window.cursor().shape(), Qt::WaitCursor);
    EXPECT_FALSE(resEnabled);
    EXPECT_EQ(startUnloads, 1);

    // Set before the menus are enabled, because SetMenusEnabled() decides on the energy item by
    // this value.
    qel::mainModule().DiagramType = 4;
    qel::SetMenusEnabled();
    EXPECT_TRUE(f.menu("MnuFile")->isEnabled());
    // The fixture does not show the window, so its being visible comes from the procedures.
    EXPECT_TRUE(f.window.isVisible());
    EXPECT_TRUE(resEnabled);
    EXPECT_FALSE(f.item("MNUHelp_ShowEnergy")->isEnabled()) << "diagram type 4 leaves it disabled";
}

// Neither callback is set here, so locking, running a results view and unlocking must all cope
// with their absence.
TEST(MainWindowControls, BeforeTheResultsAndStartWindowsExistTheMenusStillLockAndUnlock) {
    MainWindowFixture f;
    qel::SetMenusBusy();
    EXPECT_FALSE(f.menu("MnuFile")->isEnabled());
    EXPECT_EQ(f.window.cursor().shape(), Qt::WaitCursor);
    f.controls->runResultsView(qel::ResultsView::EnergyBars);
    qel::SetMenusEnabled();
    EXPECT_TRUE(f.menu("MnuFile")->isEnabled());
}

TEST(MainWindowControls, MenusAreShownByNameAndCheckedStatesRead) {
    MainWindowFixture f;
    qel::SetMainMenuVisibility(false);
    // QAction keeps its own visible flag, so this can be read although the window has not been
    // shown.
    EXPECT_FALSE(f.menu("MNULoc")->isVisible());
    qel::SetMainMenuVisibility();
    EXPECT_TRUE(f.menu("MNULoc")->isVisible());
    EXPECT_FALSE(f.controls->menuChecked("MNUHelp_ShowResInSiff"));
    f.item("MNUHelp_ShowResInSiff")->setChecked(true);
    EXPECT_TRUE(f.controls->menuChecked("MNUHelp_ShowResInSiff"));
    EXPECT_FALSE(f.controls->menuChecked("NoSuchMenu"));
}

TEST(MainWindowControls, SetCurrentFormKeepsThePreviousOne) {
    qel::ScopedProgramState state;
    QWidget first, second;
    qel::SetCurrentForm(qel::formGlobals(), &first);
    qel::SetCurrentForm(qel::formGlobals(), &second);
    EXPECT_EQ(qel::formGlobals().CurrentForm, &second);
    EXPECT_EQ(qel::formGlobals().PreviousForm, &first);
}

} // namespace
