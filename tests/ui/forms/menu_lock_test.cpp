// The menu lock of the main window while the presentation-mode chooser covers it.
#include "ui/forms/menu_lock.h"

#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/scripted_prompt.h"
#include "ui/forms/grunden.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

TEST(MenuLock, UnlockGivesEveryMenuItsStateBackAndASecondLockKeepsThemLocked) {
    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    prompt.okBoxesAnswerThemselves();
    state->prompt = &prompt;
    qel::createProgramSettings();
    // Declared after the state and the prompt, so it is destroyed before them and they outlive the
    // window.
    qel::Grunden w;
    w.show();
    const char *menus[] = {"MNUFile", "MNUEKOHead", "MNULoc", "MNUHelp"};
    for (const char *m : menus)
        w.menuAction(m)->setVisible(true);
    w.menuAction("MNULoc")->setEnabled(false); // already disabled before the lock

    qel::LOCKME(w);
    for (const char *m : menus)
        EXPECT_FALSE(w.menuAction(m)->isEnabled()) << m;
    qel::UNLOCKME(w);
    EXPECT_TRUE(w.menuAction("MNUFile")->isEnabled());
    EXPECT_TRUE(w.menuAction("MNUEKOHead")->isEnabled());
    // This menu tells restoring apart from enabling: an unlock that simply enabled all four would
    // pass the other three checks and fail here.
    EXPECT_FALSE(w.menuAction("MNULoc")->isEnabled());
    EXPECT_TRUE(w.menuAction("MNUHelp")->isEnabled());

    // The menus start this round as the unlock left them, three enabled and MNULoc disabled. The
    // single unlock after two locks gives back what the second one found, which is all four
    // disabled, so locks do not nest.
    qel::LOCKME(w);
    qel::LOCKME(w);
    qel::UNLOCKME(w);
    for (const char *m : menus)
        EXPECT_FALSE(w.menuAction(m)->isEnabled()) << m << ": the second lock saved the locked state";
}

} // namespace
