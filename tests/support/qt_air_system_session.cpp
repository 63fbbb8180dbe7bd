/*
 * Starts the program for a test, drives its menu and reads its results. SetUp puts the scripted
 * prompt, message loop and clock in the program state before the start, since InitProgram runs
 * with them in place; the main window is made only once the start has completed. openDialog then
 * works through that window's menu, and energy reads the program's result store rather than the
 * window.
 */
#include "support/qt_air_system_session.h"

#include "hvac/forms/v_val.h"
#include "results/forms/results_window.h"
#include "results/result_rows.h"
#include "results/result_store.h"
#include "results/resultat_class.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/init_program.h"
#include "support/qt_kept_pictures.h"
#include "support/shipped_program.h"
#include "ui/forms/grunden.h"
#include "ui/forms/program_results.h"
#include "ui/forms/program_windows.h"

#include <QAction>
#include <QApplication>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace qeltest {

namespace fs = std::filesystem;
using namespace qel;

AirSystemSession::AirSystemSession() = default;
AirSystemSession::~AirSystemSession() = default;

void AirSystemSession::SetUp() {
    state->prompt = &prompt;
    state->messageLoop = &loop;
    state->clock = &clock;
    prompt.okBoxesAnswerThemselves();
    ASSERT_TRUE(useShippedDataInEnglish(root.path()));
    installProgramWindows(nullptr);
    InitProgram();
    ASSERT_TRUE(initProgram().completed);
    popt().Grunden_Width = 1280 * 15;
    popt().Grunden_Height = 860 * 15;
    window = std::make_unique<Grunden>();
    installProgramWindows(window.get());
    popt().NewStart = 0;
    beforeShow();
    window->show();
    afterShow();
    installProgramResults();
    QApplication::processEvents();
    if (withResultsWindow) {
        programResultsWindow();
        QApplication::processEvents();
    }
}

// Also runs when an assertion ended SetUp early; window is then null, so the loop closes all
// top-level widgets and reset does nothing.
void AirSystemSession::TearDown() {
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != window.get())
            top->close();
    window.reset();
    // Objects given to deleteLater are deleted here, while the fixture's state still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

V_VAL *AirSystemSession::openDialog() {
    clock.advance(std::chrono::seconds(20));
    QAction *a = window->menuAction("MNUVkv");
    if (checkMenuEntry) {
        EXPECT_NE(a, nullptr);
    }
    // A failed EXPECT does not end the function, so a missing entry still needs this return.
    if (!a)
        return nullptr;
    if (checkMenuEntry) {
        EXPECT_TRUE(a->isVisible() && a->isEnabled()) << "the system menu entry can be chosen";
    }
    a->trigger();
    QApplication::processEvents();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *w = qobject_cast<V_VAL *>(top); w && w->isVisible())
            return w;
    return nullptr;
}

double AirSystemSession::energy(int row) {
    std::int16_t group = 0;
    return GetObject(programResultStore()->Resultat(), row, group)->Ene(0);
}

void AirSystemSession::shot(QWidget &w, const char *name) {
    keepPicture(w, name);
}

} // namespace qeltest
