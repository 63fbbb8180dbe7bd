// The main window reaches its results window: a large input dialog locks it with the menus while it is
// open, and the presentation mode runs its view command there.
#include "results/forms/results_window.h"
#include "results/forms/results_windows_state.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/main_window_state.h"
#include "ui/forms/grunden.h"
#include "ui/forms/windows_state_access.h"

#include "support/qt_air_system_session.h"

#include <QAction>
#include <QApplication>

#include <gtest/gtest.h>

namespace {

using namespace qel;

class ResultsWindowFromMain : public qeltest::AirSystemSession {
protected:
    ResultsWindow &results() {
        ResultsWindow *w = resultsWindows().resultsWindow().form();
        EXPECT_NE(w, nullptr) << "the session shows the results window";
        return *w;
    }
    QWidget *durationKinds() { return results().ctl("TypeOfDuration")->asWidget(); }
};

TEST_F(ResultsWindowFromMain, TheDesignPowerWindowLocksTheResultsWindowUntilItCloses) {
    ASSERT_TRUE(results().isEnabled());
    window->menuAction("MNU_DimEff")->trigger();
    QApplication::processEvents();
    QWidget *dialog = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == "DimEffekt" && top->isVisible())
            dialog = top;
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(results().isEnabled()) << "locked with the menus";
    EXPECT_FALSE(window->menuAction("MNUBuilding")->isEnabled());
    dialog->close();
    QApplication::processEvents();
    EXPECT_TRUE(results().isEnabled()) << "freed with the menus";
    EXPECT_TRUE(window->menuAction("MNUBuilding")->isEnabled());
}

TEST_F(ResultsWindowFromMain, ThePresentationModeRunsItsViewInTheResultsWindow) {
    ASSERT_FALSE(durationKinds()->isVisible());
    // 3: the duration view, which first offers its curve kinds.
    popt().Precentation_Mode_G = 3;
    ApplyPresentationMode();
    EXPECT_TRUE(durationKinds()->isVisible());
    // 2: the power bars, which put the kinds away.
    popt().Precentation_Mode_G = 2;
    ApplyPresentationMode();
    EXPECT_FALSE(durationKinds()->isVisible());
    EXPECT_EQ(popt().Precentation_Mode_G, 2);
    // 4 and 5 run no command: the window keeps its view.
    popt().Precentation_Mode_G = 3;
    ApplyPresentationMode();
    popt().Precentation_Mode_G = 4;
    ApplyPresentationMode();
    EXPECT_TRUE(durationKinds()->isVisible());
}

} // namespace
