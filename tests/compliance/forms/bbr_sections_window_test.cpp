// The regulation-section window, opened by the building dialog's button: the five sections in the list's
// order, the first shown at opening, and the authority's page opened through the desktop.
#include "common/forms/window_slot.h"
#include "compliance/forms/bbr_sections.h"
#include "compliance/forms/compliance_windows_state.h"
#include "construction/forms/bygg_kon.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "ui/forms/program_building_dialog.h"
#include "startup/program_state.h"
#include "support/qt_calculated_program.h"
#include "support/qt_captions_fit.h"
#include "support/scripted_prompt.h"
#include "ui/forms/program_window_contexts.h"
#include "ui/forms/windows_state_access.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

using namespace qel;

// Shows the window straight from a context, without the building dialog, so that the opening of
// the address can be replaced.
TEST(BbrSectionsWindow, OpensWithTheSectionsAndTheAuthorityPage) {
    ScopedProgramState programState;
    std::vector<std::string> opened;
    RegulationTextContext c =
        regulationTextContext(popt().BuildingAuthorityAddress, complianceWindows().bbr());
    // Keeps the address in a list instead of starting a browser, and answers true as an opener
    // that succeeded. The list is captured by reference, so the window has to be unloaded before
    // the test returns.
    c.openAddress = [&opened](const QUrl &u) {
        opened.push_back(u.toString().toStdString());
        return true;
    };
    showBBR(c);
    BBR *w = complianceWindows().bbr().form();
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    auto *list = w->ctl<plat::ComboBox>("SelText");
    ASSERT_EQ(list->ListCount(), 5);
    EXPECT_EQ(list->List(0).toStdString(), "Specifik energianvändning för lokaler");
    EXPECT_EQ(list->List(3).toStdString(), "Beäkning av genomsnittligt värmegenomgångskoefficient");
    EXPECT_EQ(w->ShownText(), 0);
    const std::string shown = w->ctl<plat::Label>("TextImage")->Caption().toStdString();
    // The address comes from the settings, so the shown text is compared with the setting and not
    // with a fixed address.
    EXPECT_NE(shown.find(popt().BuildingAuthorityAddress), std::string::npos) << shown;
    EXPECT_EQ(qeltest::captionsCut(*w), std::vector<std::string>{});
    // Its texts are the form's own, alike in both languages.
    qeltest::saveShot(*w, "English");
    qeltest::saveShot(*w, "Svenska");
    // Setting the index is enough for the window to change its text; no activated signal is sent
    // here.
    list->setCurrentIndex(2);
    EXPECT_EQ(w->ShownText(), 2);
    EXPECT_NE(w->ctl<plat::Label>("TextImage")->Caption().toStdString().find("Specifik fläkteffekt"),
              std::string::npos);
    w->ctl<plat::CommandButton>("OpenPage")->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], popt().BuildingAuthorityAddress);
    complianceWindows().bbr().unload();
}

} // namespace

namespace {

// Goes the user's way, from the button in the building dialog, with the program's own context. The
// scripted prompt is set before the settings and the dialog are made, so a message from either
// goes to the script and does not wait for a user.
TEST(BbrSectionsWindow, TheBuildingDialogsButtonOpensIt) {
    qel::ScopedProgramState programState;
    qeltest::ScriptedPrompt prompt;
    qel::state().prompt = &prompt;
    prompt.okBoxesAnswerThemselves();
    qel::createProgramSettings();
    qel::Bygg_kon &dialog = qel::showBygg_kon(qel::programBuildingDialogContext());
    QApplication::processEvents();
    dialog.ctl<plat::CommandButton>("bbrview")->click();
    // Lets the events queued by the click run before the slot is asked for its window.
    QApplication::processEvents();
    qel::BBR *w = qel::complianceWindows().bbr().form();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->ShownText(), 0);
    // The section window is unloaded first, then the dialog that opened it; w must not be used
    // after this.
    qel::complianceWindows().bbr().unload();
    dialog.close();
    QApplication::processEvents();
}

} // namespace
