// The registry viewer opened from the Help menu over the program's own registry store.
#include "tools/forms/clean_reg.h"

#include "common/forms/window_slot.h"
#include "settings/settings_globals.h"
#include "support/qt_calculated_program.h"
#include "tools/forms/tools_windows_state.h"
#include "ui/forms/grunden.h"
#include "ui/forms/windows_state_access.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace qel;

class CleanRegWindow : public qeltest::CalculatedProgram {};

TEST_F(CleanRegWindow, PresentVersionsAreTickedAndARemovalNamesTheHighestOtherOne) {
    plat::RegistryStore &store = settingsGlobals().registry();
    ASSERT_TRUE(store.writeString("HKEY_CURRENT_USER\\Software\\Kelvaro\\QEL_2010", "x", "1"));
    ASSERT_TRUE(store.writeString("HKEY_CURRENT_USER\\Software\\Kelvaro\\QEL_2013", "x", "1"));
    ASSERT_TRUE(store.writeString("HKEY_CURRENT_USER\\Software\\Other", "keep", "1"));

    Grunden main;
    main.show();
    QAction *entry = main.menuAction("mnu_ClearReg");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    CleanReg *w = toolsWindows().cleanReg();
    ASSERT_NE(w, nullptr);
    // The program keeps its own settings under QEL_2012, so that version counts as present too.
    const bool own = store.keyExists("HKEY_CURRENT_USER\\Software\\Kelvaro\\QEL_2012");
    const bool present[5] = {false, false, true, own, true};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(w->Versiondata(k)->isChecked(), present[k]) << k;
        EXPECT_EQ(!w->TakeAway(k)->isHidden(), present[k]) << k;
    }
    // Its texts are fixed Swedish ones: the same picture under both language names.
    check(*w, "Svenska");
    check(*w, "English");

    // "No" changes nothing.
    prompt.answer(MsgResult::No);
    w->TakeAway(2)->click();
    EXPECT_TRUE(store.keyExists("HKEY_CURRENT_USER\\Software\\Kelvaro\\QEL_2010"));

    prompt.answer(MsgResult::Yes);
    w->TakeAway(2)->click();
    const auto &asked = prompt.asked();
    ASSERT_GE(asked.size(), 3u);
    EXPECT_EQ(asked[asked.size() - 2].text, "Vill du ta bort all information om qel version 2010 ?");
    EXPECT_EQ(asked[asked.size() - 2].title, "TA BORT!");
    EXPECT_EQ(asked.back().title, "Lyckades!");
    EXPECT_FALSE(store.keyExists("HKEY_CURRENT_USER\\Software\\Kelvaro\\QEL_2010"));
    EXPECT_TRUE(store.keyExists("HKEY_CURRENT_USER\\Software\\Kelvaro\\QEL_2013"));
    EXPECT_TRUE(store.keyExists("HKEY_CURRENT_USER\\Software\\Other"));
    EXPECT_FALSE(w->Versiondata(2)->isChecked());
    EXPECT_TRUE(w->TakeAway(2)->isHidden());
    EXPECT_TRUE(w->Versiondata(4)->isChecked());

    // Asked again while open, the same window comes forward.
    entry->trigger();
    EXPECT_EQ(toolsWindows().cleanReg(), w);
    w->Unload();
}

} // namespace
