/*
 * Tests the main window and its menu on program state built anew for each test. Entries come from
 * one table: a test finds an entry by name or table position, triggers it, and looks for the
 * effect in settings, project, scripted prompt or replaced hooks. WithLanguage supplies just
 * settings and a language file, while GrundenOnTheStartedProgram runs the whole start-up on a
 * temporary copy of the data folder. The state must exist before the window, because showing the
 * window loads its placement and activates its captions from that state. Placements are stored in
 * twips, 15 to the pixel.
 */
#include "results/forms/results_windows_state.h"
#include "support/qt_kept_pictures.h"
#include "ui/forms/grunden.h"

#include "climate/climate_globals.h"
#include "common/forms/file_dialog.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "platform/folders.h"
#include "platform/registry_store.h"
#include "platform/vb.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "results/forms/results_window.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "shading/shading_factor.h"
#include "startup/data_file_search.h"
#include "startup/data_libraries.h"
#include "startup/init_program.h"
#include "startup/main_menu_table.h"
#include "startup/main_module_globals.h"
#include "startup/main_window_state.h"
#include "startup/program_project_file_host.h"
#include "startup/program_state.h"
#include "support/qt_captions_fit.h"
#include "support/qt_modal_closer.h"
#include "support/scripted_message_loop.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_results.h"
#include "ui/forms/text_window.h"
#include "ui/forms/windows_state_access.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include "support/source_dir.h"
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qel::Grunden;
using qel::MainMenuEntry;
using qel::MenuCommand;

// The language files come straight from the source tree, so the tests built on WithLanguage need
// no copied data folder.
const fs::path languageFolder = fs::path(QEL_SOURCE_DIR) / "data" / "Language";

// A program state with settings and the shipped language file of that name.
class WithLanguage {
public:
    explicit WithLanguage(const std::string &languageFile = "English.cod") {
        // The state keeps plain pointers to the two scripted members, so both must live as long as
        // code under test may ask or wait.
        state->prompt = &prompt;
        state->messageLoop = &loop;
        // Boxes with just an OK button need no scripted answer but are still recorded in asked().
        // A question with a choice needs prompt.answer() before it is asked.
        prompt.okBoxesAnswerThemselves();
        qel::createProgramSettings();
        useLanguage(languageFolder, languageFile);
    }
    void useLanguage(const fs::path &folder, std::string file) {
        // SetLanguage gets the file name alone, so the folder has to be set first. popt() in turn
        // needs createProgramSettings() to have run.
        qel::popt().GetAdress().Language().Dir = folder.string();
        qel::popt().GetAdress().Language().Filename = file;
        // A failed ASSERT leaves this function but not its caller: the failure is recorded and the
        // test goes on.
        ASSERT_EQ(qel::popt().Language().SetLanguage(file), 2) << file;
    }

    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::ScriptedMessageLoop loop;
};

// An element of -1 means an entry outside a numbered group. A missing entry gives a readable text,
// so the comparison fails with its name and the test run goes on.
QString caption(const Grunden &w, const char *name, int element = -1) {
    QAction *a = w.menuAction(name, element);
    return a ? a->text() : QString("<no entry %1>").arg(name);
}

// The name must be one the menu has, since the action is used directly. The answer is the entry's
// own flag, whether or not the menu above it is shown.
bool shown(const Grunden &w, const char *name) {
    return w.menuAction(name)->isVisible();
}

TEST(Grunden, ConstructsWithItsMdiAreaAndHostsChildWindows) {
    WithLanguage program;
    qel::Grunden window;
    EXPECT_EQ(window.objectName(), QString("Grunden"));
    auto *area = qobject_cast<QMdiArea *>(window.centralWidget());
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area, window.mdiArea());
    window.show();
    // addSubWindow wraps the label in a frame, and the area takes ownership, so nothing is deleted
    // here.
    QMdiSubWindow *child = area->addSubWindow(new QLabel("res"));
    child->show();
    EXPECT_EQ(area->subWindowList().size(), 1);
    EXPECT_TRUE(child->isVisible());
}

TEST(Grunden, ItsFrameComesFromItsFormInBothLanguages) {
    for (const char *file : {"English.cod", "Svenska.cod"}) {
        SCOPED_TRACE(file);
        WithLanguage program(file);
        Grunden w;
        // Checked before the show, because the show applies the placement from the settings.
        EXPECT_EQ(w.size(), QSize(1024, 720)) << "the designed size, until the settings place it";
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(w.centralWidget(), w.mdiArea());
        EXPECT_EQ(w.menuBar()->objectName(), "MenuBar");
        EXPECT_EQ(caption(w, "MNUFile"), std::string(file) == "English.cod" ? "&File" : "&Arkiv");
        const std::string language = std::string(file) == "English.cod" ? "English" : "Svenska";
        qeltest::keepPicture(w, "Grunden_" + language);
    }
}

TEST(Grunden, BuildsTheWholeTreeUnderTheMenuBar) {
    WithLanguage program;
    Grunden w;
    const auto table = qel::mainMenuTable();
    // This counts hidden menus too; after an activation 13 of the 21 are visible.
    EXPECT_EQ(w.menuBar()->actions().size(), 21);
    // Every entry sits in the menu of its parent, in the table's order.
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The table is flat and the parent is worked out from an entry's position. A negative
        // parent means the entry sits in the menu bar itself.
        const int parent = qel::mainMenuParent(i);
        const QList<QAction *> siblings =
            parent < 0 ? w.menuBar()->actions()
                       : w.menuAction(static_cast<std::size_t>(parent))->menu()->actions();
        EXPECT_TRUE(siblings.contains(w.menuAction(i))) << table[i].name;
        EXPECT_EQ(w.menuAction(i)->isSeparator(), table[i].isSeparator()) << table[i].name;
    }
    const QList<QAction *> file = w.menu("MNUFile")->actions();
    ASSERT_EQ(file.size(), 52);
    EXPECT_EQ(file.front()->objectName(), "mnusc4");
    EXPECT_EQ(file.back()->objectName(), "MnuBacup");
    // An entry of a numbered group is found by base name and element, and its object name joins
    // the two with an underscore.
    EXPECT_EQ(w.menuAction("MNUFile_last", 7)->objectName(), "MNUFile_last_7");
    EXPECT_EQ(w.menuAction("mnubatch")->shortcut(), QKeySequence(Qt::Key_F9));
}

// One row per language file, with the captions it must give. stdClimate is the same in both rows,
// since that caption does not follow the language.
struct LanguageCase {
    const char *file;
    const char *fileMenu, *officeTemplate, *scenario, *stdClimate, *recalc;
};

class GrundenInLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(GrundenInLanguage, TranslatesEveryCaptionAtActivation) {
    const LanguageCase &c = GetParam();
    WithLanguage program(c.file);
    Grunden w;
    // The show brings the first activation, which is what puts the captions in place.
    w.show();
    EXPECT_EQ(caption(w, "MNUFile"), c.fileMenu);
    EXPECT_EQ(caption(w, "MNUFile_new1"), c.officeTemplate);
    EXPECT_EQ(caption(w, "MNU_emerge2"), c.scenario);
    EXPECT_EQ(caption(w, "MNU_STDClimate"), c.stdClimate);
    EXPECT_EQ(caption(w, "MNU_recalc"), c.recalc);
    // This caption and the next stay Swedish under either language file, so they are not part of
    // LanguageCase.
    EXPECT_EQ(caption(w, "MNUData_sun"), "Solinstrålning (INTERN)");
    EXPECT_EQ(caption(w, "Climate_1"), "Information om temperaturfördelning");
    // No caption is a number or a missing text.
    const auto table = qel::mainMenuTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const QString text = w.menuAction(i)->text();
        bool numeric = false;
        text.toInt(&numeric);
        // toInt succeeds only if the whole text is a number, so this catches a text number such as
        // "5222" left where its text should be.
        EXPECT_FALSE(numeric) << table[i].name << " shows " << text.toStdString();
        // A number without a text shows in angle brackets, as "<7528>" does with the short
        // language file further down.
        EXPECT_FALSE(text.startsWith('<') && text.endsWith('>')) << table[i].name << " lacks its text";
    }
    // Eleven menus in the design, and the frame shows the Edit and project identity menus as well.
    int visibleMenus = 0;
    for (QAction *a : w.menuBar()->actions())
        visibleMenus += a->isVisible();
    EXPECT_EQ(visibleMenus, 13);
}

// The titles the activation gives the menus are the ones the bar makes room for: each visible title lies
// right of the one before and is at least as wide as its text.
TEST_P(GrundenInLanguage, TheMenuBarIsLaidOutForTheCaptionsOfTheActivation) {
    WithLanguage program(GetParam().file);
    Grunden w;
    w.show();
    QMenuBar *bar = w.menuBar();
    const QFontMetrics metrics(bar->font());
    // Starting at -1 lets the first title begin at pixel 0 and still pass the strict comparison.
    int right = -1;
    int laidOut = 0;
    for (QAction *a : bar->actions()) {
        if (!a->isVisible())
            continue;
        const QRect r = bar->actionGeometry(a);
        // The & marks the accelerator and takes no room in the bar; left in, it would make the
        // required width too large.
        const QString text = QString(a->text()).remove('&');
        EXPECT_GE(r.width(), metrics.horizontalAdvance(text)) << text.toStdString();
        EXPECT_GT(r.left(), right) << text.toStdString();
        right = r.right();
        ++laidOut;
    }
    // Without this count the loop would also pass on a bar that had laid out no title.
    EXPECT_EQ(laidOut, 13);
}

INSTANTIATE_TEST_SUITE_P(
    BothLanguages, GrundenInLanguage,
    ::testing::Values(LanguageCase{"English.cod", "&File", "Office", "Scenario mode (INTERN)",
                                   "Standardklimat BBR22 (internt)", "&Recalculate"},
                      LanguageCase{"Svenska.cod", "&Arkiv", "Kontor", "Scenarioläge (INTERN)",
                                   "Standardklimat BBR22 (internt)", "&Beräkna om"}));

TEST(Grunden, BuiltInTextsFillAFileThatLacksThemAndTextNumbersShowNumbersUntilSwitchedOff) {
    WithLanguage program;
    qeltest::TempDir folder;
    {
        // The block closes the stream, so the file is complete on disk before useLanguage() reads
        // it. Each row is a number, a tab and a text; 5222, 5232 and 7528 are left out on purpose
        // for the checks below.
        std::ofstream out(folder / "Short.cod", std::ios::binary);
        out << "30\tFile\r\n5223\tHome\r\n700\tTexts again\r\n";
    }
    program.useLanguage(folder.path(), "Short.cod");
    qel::languageGlobals().ViewTextCodes = 1;
    Grunden w;
    w.show();
    // Text 30 is in the file, yet its number shows: in this mode the number goes before the text.
    EXPECT_EQ(caption(w, "MNUFile"), "|30|");
    EXPECT_EQ(caption(w, "MNUFile_new1"), "|5222|");
    // The "(INTERN)" ending is added to the looked-up text, so it stays when the text becomes a
    // number.
    EXPECT_EQ(caption(w, "MNU_emerge2"), "|5232| (INTERN)");

    // The item that leaves the mode is hidden in the design; the options dialog shows it.
    QAction *back = w.menuAction("Menu_SetLanguageTexts");
    back->setVisible(true);
    back->trigger();
    EXPECT_EQ(qel::languageGlobals().ViewTextCodes, 0);
    EXPECT_FALSE(back->isVisible());
    // The new caption is there without a call to Form_Activate(), so the command itself writes the
    // captions again.
    EXPECT_EQ(caption(w, "MNUFile"), "File");

    // With numbers off, an activation registers the built-in texts the file lacks and keeps its own.
    w.Form_Activate();
    // Text 5222 is missing from the file, so the built-in "Kontor" fills in, although the file's
    // own texts are English. The next entry finds its text in the file's row 5223 and keeps
    // "Home".
    EXPECT_EQ(caption(w, "MNUFile_new1"), "Kontor");
    EXPECT_EQ(caption(w, "MNUFile_new2"), "Home");
    EXPECT_EQ(caption(w, "MNUDispDuration"), "Varaktihetskurvor");
    EXPECT_EQ(caption(w, "MNUWind"), "<7528>") << "text 7528 has no built-in default";
}

TEST(Grunden, ActivationShowsEntriesByEditionClimateAndUserMode) {
    WithLanguage program;
    Grunden w;
    w.show();
    // The first line of fields is what the test sets, the second what the menu must then show.
    struct Case {
        std::int16_t year, climateFile, humidity, advanced;
        bool after2010, months, humidityItem, advancedItems;
    };
    // The third row is the edge: 2010 itself does not count as after 2010, and it hides the month
    // and humidity entries although climate file and humidity are both set. The fourth row has a
    // climate file without humidity, which shows the month entries alone. The advanced entries
    // follow the user mode in each row.
    const Case cases[] = {
        {2012, 0, 0, 0, true, false, false, false},
        {2012, 1, 1, 1, true, true, true, true},
        {2010, 1, 1, 1, false, false, false, true},
        {2012, 1, 0, 0, true, true, false, false},
    };
    // One window goes through the rows in turn, so an activation has to hide as well as show: the
    // third row must take back what the second made visible.
    for (const Case &c : cases) {
        qel::projectGlobals().ProgramYear = c.year;
        qel::climate().ClimateFileFlag = c.climateFile;
        qel::climate().HumFlag = c.humidity;
        qel::mainModule().AdvanceUser = c.advanced;
        w.Form_Activate();
        SCOPED_TRACE(testing::Message() << "year " << c.year << " climate file " << c.climateFile);
        for (const char *name :
             {"MNU_IndoorTempAverageShow", "MNU_FlowSun", "Värmebalans", "MNUDiagramtyp_Flow"})
            EXPECT_EQ(shown(w, name), c.after2010) << name;
        for (const char *name :
             {"mnuMonthValues", "MNUEnergyBalanceMonth", "MNUMonthLimitLine", "MNUMonthLimit"})
            EXPECT_EQ(shown(w, name), c.months) << name;
        EXPECT_EQ(shown(w, "mnuHumValues"), c.humidityItem);
        for (const char *name : {"MNUchg", "MNUBatch2", "Mnudetal"})
            EXPECT_EQ(shown(w, name), c.advancedItems) << name;
        // From here on the expectations hold in each row, whatever the year, climate or user mode.
        EXPECT_TRUE(shown(w, "MNU_Total"));
        EXPECT_TRUE(shown(w, "MNUEdit_tabeller"));
        EXPECT_FALSE(shown(w, "MNUReportGenerator"));
        EXPECT_TRUE(w.menuAction("MNUDispFast")->isChecked());
    }
}

TEST(Grunden, LoadShowsTheWorkingMenusAndTheLockReachesTheFileMenu) {
    WithLanguage program;
    Grunden w;
    // Read before the show, while the entries still have the state their design gave them.
    for (const char *name :
         {"MNUEdit", "MNUFile_id", "MNUFile_save_as", "MNUPrint", "MNU11", "MNUHelp_aboat"})
        EXPECT_FALSE(shown(w, name)) << name << " is hidden in the design";
    w.show();
    for (const char *name : {"MNUEdit", "MNUFile_id", "MNUFile_save", "MNUFile_save_as", "MNUFileExport",
                             "MNUPrint", "MNUHelp_aboat", "MNU_STDClimate"})
        EXPECT_TRUE(shown(w, name)) << name;

    // The lock names the File menu in another letter case.
    qel::SetMenusBusy();
    // That the entry is found despite the other letter case shows the lookup by name ignores case.
    EXPECT_FALSE(w.menuAction("MNUFile")->isEnabled());
    EXPECT_FALSE(w.menuAction("MNUData")->isEnabled());
    qel::SetMenusEnabled();
    EXPECT_TRUE(w.menuAction("MNUFile")->isEnabled());
}

TEST(Grunden, RecentFilesFillTheFileMenuFromTheList) {
    WithLanguage program;
    qel::ProgramSettings &s = qel::popt();
    s.SetMemory("/projects/house.qel", qel::markOpenProjectSaved);
    // The file remembered last goes to the front: this one takes element 1 and moves house.qel to
    // element 2. Element 3 has no file and stays hidden.
    s.SetMemory("/projects/A&B.qel", qel::markOpenProjectSaved);
    Grunden w;
    w.show();
    EXPECT_TRUE(w.menuAction("MNUFile_last", 1)->isVisible());
    EXPECT_EQ(caption(w, "MNUFile_last", 1), "/projects/A&&B.qel") << "a path's & is no accelerator";
    EXPECT_EQ(caption(w, "MNUFile_last", 2), "/projects/house.qel");
    EXPECT_FALSE(w.menuAction("MNUFile_last", 3)->isVisible());
}

TEST(Grunden, EntriesOfSubsystemsNotBuiltStayDisabledWhateverEnablesThem) {
    WithLanguage program;
    Grunden w;
    w.show();
    qel::mainModule().DiagramType = 0; // the visibility rules would enable the energy view
    // Both general ways of enabling entries run before the check, so an entry that waits must
    // withstand each of them.
    qel::SetMainMenuVisibility();
    qel::SetMenusEnabled();
    const auto table = qel::mainMenuTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const MainMenuEntry &e = table[i];
        QAction *a = w.menuAction(i);
        if (e.waitsFor != 0) {
            // Even a direct call must not stick: the window takes it back, so code that enables
            // entries by name need not know which subsystems exist.
            a->setEnabled(true);
            EXPECT_FALSE(a->isEnabled()) << e.name << " waits for subsystem " << e.waitsFor;
            EXPECT_FALSE(w.commandAvailable(i)) << e.name;
        } else if (e.command != MenuCommand::Recalculate && e.command != MenuCommand::Refresh) {
            // Recalculate and Refresh are passed over because their commands depend on hooks,
            // which a WithLanguage program leaves unset.
            EXPECT_TRUE(w.commandAvailable(i)) << e.name << " has no command although nothing is missing";
        }
    }
}

TEST(Grunden, CalculationEntriesFollowTheirHooks) {
    WithLanguage program;
    Grunden w;
    w.show();
    // The recalculation entry is hidden in the design, and a hidden entry reads as disabled.
    QAction *recalc = w.menuAction("MNU_recalc");
    QAction *refresh = w.menuAction("MNU_emerge");
    EXPECT_FALSE(refresh->isEnabled());
    refresh->setEnabled(true);
    EXPECT_FALSE(refresh->isEnabled()) << "no run is wired";
    // Made visible just for this check: while hidden it would read as disabled in any case, and
    // the missing hook would prove nothing.
    recalc->setVisible(true);
    EXPECT_FALSE(recalc->isEnabled());
    recalc->setVisible(false);

    int recalcs = 0, refreshes = 0;
    qel::mainWindowState().calculation.recalculate = [&] { ++recalcs; };
    qel::mainWindowState().calculation.refresh = [&] { ++refreshes; };
    // An activation follows the wiring, so the entries are judged again with the hooks in place.
    w.Form_Activate();
    EXPECT_TRUE(refresh->isEnabled());
    // A dialog left the menus locked: the refresh frees them.
    qel::SetMenusBusy();
    // The trigger still works under the lock, so the lock reaches neither this entry nor the menu
    // above it; otherwise the user would have no way to free the menus here.
    refresh->trigger();
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(w.menuAction("MNUFile")->isEnabled());

    recalc->trigger();
    EXPECT_EQ(recalcs, 0) << "hidden, it cannot be chosen";
    recalc->setVisible(true);
    EXPECT_TRUE(recalc->isEnabled());
    recalc->trigger();
    EXPECT_EQ(recalcs, 1);
}

TEST(Grunden, HiddenOrDisabledEntriesAndEntriesUnderThemCannotBeChosen) {
    WithLanguage program;
    Grunden w;
    w.show();
    // The entry flips this setting between 0 and 1, so a value still at 0 after one trigger shows
    // that the choice was refused.
    std::int16_t &mode = qel::popt().NumericalPresentation;
    QAction *numbers = w.menuAction("nmn_NR");
    ASSERT_FALSE(numbers->isVisible());
    numbers->trigger();
    EXPECT_EQ(mode, 0) << "hidden";

    numbers->setVisible(true);
    qel::SetMenusBusy(); // disables the File menu above it
    // The entry itself is visible and enabled by now. QAction does not look at the menus above it,
    // so refusing this choice is the window's work.
    numbers->trigger();
    EXPECT_EQ(mode, 0) << "its menu is disabled";

    qel::SetMenusEnabled();
    numbers->setEnabled(false);
    numbers->trigger();
    EXPECT_EQ(mode, 0) << "disabled";

    numbers->setEnabled(true);
    numbers->trigger();
    EXPECT_EQ(mode, 1);
    // A second choice turns the mode off again, which also shows that the refusals above left
    // nothing behind.
    numbers->trigger();
    EXPECT_EQ(mode, 0);
}

TEST(Grunden, InputModeTicksFollowTheCommandNotTheClick) {
    WithLanguage program;
    Grunden w;
    w.show();
    QAction *num = w.menuAction("MNUBuilding_kon_sel_num");
    QAction *graf = w.menuAction("MNUBuilding_kon_sel_graf");
    graf->trigger();
    EXPECT_FALSE(graf->isChecked()) << "hidden: neither the command nor the click ticks it";
    EXPECT_EQ(qel::project().BuildingInputGraphic, 0);
    num->setVisible(true);
    graf->setVisible(true);
    graf->trigger();
    EXPECT_EQ(qel::project().BuildingInputGraphic, 1);
    EXPECT_TRUE(graf->isChecked());
    EXPECT_FALSE(num->isChecked());
    // A checkable action drops its own tick when it is chosen a second time, so the command has to
    // set the tick again from the project's mode.
    graf->trigger();
    EXPECT_TRUE(graf->isChecked()) << "choosing the ticked mode again keeps it";
    num->trigger();
    EXPECT_EQ(qel::project().BuildingInputGraphic, 0);
    EXPECT_TRUE(num->isChecked());
    EXPECT_FALSE(graf->isChecked());
}

TEST(Grunden, RemovingTheDetailedHorizonAsksAndOnlyYesResetsItAndCalculates) {
    struct Case {
        qel::MsgResult answer;
        bool removed;
    };
    for (const Case &c : {Case{qel::MsgResult::No, false}, Case{qel::MsgResult::Yes, true}}) {
        SCOPED_TRACE(c.removed ? "Yes" : "No");
        WithLanguage program;
        qel::ShadingFactor &horizon = qel::projectObjects().ShadingWindow;
        // Emptied first, so that the one part added below makes the count exactly 1.
        horizon.Reset();
        qel::ShadingFactorData hill;
        hill.Name = "Kulle";
        hill.AngleLow = 90;
        hill.AngleHigh = 180;
        hill.TopAngleHigh = 25;
        horizon.AddPart(hill);
        // The 5 here and the 1 in Pv_ChangeTime are markers that differ from what a removal leaves
        // behind, so both "kept" and "reset" can be told from the values.
        horizon.WorkingMode = 5;
        qel::project().Pv_ChangeTime = 1;
        qel::projectGlobals().ResultsRefresh = 0;
        int runs = 0;
        // The order is checked from inside the hook: by the time the calculation runs, the parts
        // must already be gone, or it would still use the removed horizon.
        qel::mainWindowState().calculation.recalculate = [&] {
            ++runs;
            EXPECT_EQ(qel::projectObjects().ShadingWindow.NrOfPart(), 0) << "the run sees the reset horizon";
        };
        Grunden w;
        w.show();
        // The answer is queued before the trigger, since the question is asked and answered inside
        // it.
        program.prompt.answer(c.answer);
        w.menuAction("MNUEdit_sunDelete")->trigger();

        ASSERT_EQ(program.prompt.asked().size(), 1u);
        const qeltest::AskedQuestion &q = program.prompt.asked()[0];
        EXPECT_EQ(q.buttons, qel::MsgButtons::YesNo);
        EXPECT_EQ(q.title, "Ta bort");
        EXPECT_EQ(horizon.NrOfPart(), c.removed ? 0 : 1);
        EXPECT_EQ(horizon.WorkingMode, c.removed ? 1 : 5);
        // The new stamp is not a fixed value, so the test asks only whether it moved away from 1:
        // it must for Yes and must not for No.
        EXPECT_EQ(qel::project().Pv_ChangeTime != 1, c.removed) << "the change stamp";
        EXPECT_EQ(qel::projectGlobals().ResultsRefresh, c.removed ? 1 : 0);
        EXPECT_EQ(runs, c.removed ? 1 : 0);
    }
}

TEST(Grunden, ManualOpensFromTheProgramFolderOrTellsWhyNot) {
    WithLanguage program;
    qeltest::TempDir folder;
    // The folder is empty at first, so the first try finds no manual.
    qel::popt().GetAdress().Program().Dir = folder.path().string();
    Grunden w;
    std::vector<QUrl> opened;
    // Stands in for the desktop's viewer: it records the address and reports success, and no
    // program is started.
    w.openDocument = [&](const QUrl &url) {
        opened.push_back(url);
        return true;
    };
    w.show();
    QAction *manual = w.menuAction("MNUManual");
    manual->trigger();
    // Without the file the viewer is not even tried; the user gets the message at once.
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(program.prompt.asked().size(), 1u);
    EXPECT_NE(program.prompt.asked().back().text.find("manual could not be opened"), std::string::npos);

    // The content does not matter, since the replaced viewer does not read it; the file just has
    // to exist. The temporary stream is closed at the end of this statement.
    std::ofstream(folder / "QEL_Manual.pdf") << "%PDF";
    manual->trigger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].toLocalFile().toStdString(), (folder / "QEL_Manual.pdf").string());
    // Still the one message from the first try: a manual that opens says nothing.
    EXPECT_EQ(program.prompt.asked().size(), 1u);

    // A viewer that fails gets the same message.
    w.openDocument = [](const QUrl &) { return false; };
    manual->trigger();
    EXPECT_EQ(program.prompt.asked().size(), 2u);
}

// Open, save, a new project, the end of the program and the help take the platform's standard keys, and
// no other entry the user can choose takes the same key.
TEST(Grunden, TheStandardKeysOpenSaveStartANewProjectEndAndShowHelp) {
    WithLanguage program;
    Grunden w;
    w.show();
    QApplication::processEvents();
    struct Case {
        const char *entry;
        QKeySequence::StandardKey key;
        const char *linux; // the key the Linux desktops bind to it
    };
    const Case cases[] = {{"MNUFile_load", QKeySequence::Open, "Ctrl+O"},
                          {"MNUFile_save", QKeySequence::Save, "Ctrl+S"},
                          {"MNUEdit_exit", QKeySequence::Quit, "Ctrl+Q"},
                          {"MNUManual", QKeySequence::HelpContents, "F1"}};
    for (const Case &c : cases) {
        QAction *a = w.menuAction(c.entry);
        ASSERT_NE(a, nullptr) << c.entry;
        EXPECT_EQ(a->shortcut(), QKeySequence(c.linux)) << c.entry;
        // Where the platform binds the standard key, it is that one.
        const QList<QKeySequence> bound = QKeySequence::keyBindings(c.key);
        // An empty list passes, because a platform need not bind each standard key; then the
        // spelled-out key above is the one that counts.
        EXPECT_TRUE(bound.isEmpty() || bound.contains(a->shortcut()))
            << c.entry << " has " << a->shortcut().toString().toStdString();
        for (QAction *other : w.findChildren<QAction *>())
            if (other != a && other->isEnabled() && other->isVisible()) {
                EXPECT_NE(other->shortcut(), a->shortcut()) << other->objectName().toStdString();
            }
    }
    // The new-project entry is a submenu of templates: its key, pressed, opens it.
    auto *key = w.findChild<QShortcut *>("MNUFile_new_key");
    ASSERT_NE(key, nullptr);
    // File > New is a submenu and not a command, so its key belongs to a separate QShortcut object
    // and is missing from the cases above.
    EXPECT_EQ(key->key(), QKeySequence("Ctrl+N"));
    QMenu *templates = w.menu("MNUFile_new");
    ASSERT_NE(templates, nullptr);
    // Qt fires a window's shortcut only while that window is active, so it is activated before the
    // key is sent.
    w.activateWindow();
    w.setFocus();
    QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(templates->isVisible()) << "Ctrl+N did not open File > New";
    // An open popup would catch further input, so it is put away before the test goes on.
    templates->hide();
    // Each key has one entry: two on the same key would leave it doing nothing.
    std::map<QString, std::vector<std::string>> byKey;
    for (QAction *a : w.findChildren<QAction *>())
        if (!a->shortcut().isEmpty() && a->isEnabled())
            byKey[a->shortcut().toString()].push_back(a->objectName().toStdString());
    // Ctrl+N belongs to a QShortcut and the other keys to actions. Both go into one map, or a
    // clash between the two kinds would be missed.
    for (QShortcut *s : w.findChildren<QShortcut *>())
        byKey[s->key().toString()].push_back(s->objectName().toStdString());
    for (const auto &[sequence, entries] : byKey)
        EXPECT_EQ(entries.size(), 1u)
            << sequence.toStdString() << " is the key of " << entries.front() << " and " << entries.back();
}

TEST(Grunden, TheAuthorityTextEntriesOpenTheTextWindowOnTheirColumn) {
    WithLanguage program;
    qel::AuthorityLibraryTable &table = qel::dataLibraries().AuthorityLibrary;
    // Each column names itself in its first row, so the first row in the window tells which column
    // the entry opened.
    for (int c = 1; c <= 3; ++c) {
        table[c][0] = "column " + std::to_string(c);
        table[c][1] = "§";
    }
    Grunden w;
    w.show();
    // The first two entries open the same column and differ in their heading, so the heading has
    // to be checked as well as the row.
    const struct {
        const char *entry;
        int heading;
        const char *row;
    } cases[] = {{"MNUHelp_Regulations", 186, "column 1"},
                 {"MNUHelp_Requirement0", 193, "column 1"},
                 {"MNUHelp_Requirement1", 195, "column 2"},
                 {"MNUHelp_Requirement2", 196, "column 3"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        QAction *entry = w.menuAction(c.entry);
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->isEnabled());
        entry->trigger();
        qel::TextWindow *shown = nullptr;
        // The entry does not hand back its window, so the test looks for a visible one among the
        // top-level widgets. That works because each round deletes its window before the next
        // begins.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *t = qobject_cast<qel::TextWindow *>(top); t && t->isVisible())
                shown = t;
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->findChild<QLabel *>("beskruta_1")->text().toStdString(),
                  qel::popt().Language().Strings(c.heading));
        const QListWidget *list = shown->findChild<QListWidget *>("List");
        // item(0) of an empty list is null, so the count is asserted before the row is read.
        ASSERT_GE(list->count(), 1);
        EXPECT_EQ(list->item(0)->text().toStdString(), c.row);
        shown->close();
        delete shown;
    }
}

TEST(Grunden, TheCalculatorIsAProgramFoundOnThePathOrAMessage) {
    // The calculators below are small files marked executable in a temporary folder; where such
    // files cannot run, the search has nothing it could find.
    if (!qeltest::temporaryFolderRunsPrograms())
        GTEST_SKIP() << qeltest::kNoProgramsInTemp;
    struct Case {
        const char *name;
        const char *installed; // nullptr: none in the path
        bool starts;           // whether starting it works
        bool told;
    };
    // In the first row the value of starts plays no part, as nothing is found that could be
    // started. A calculator that is found but fails to start gives the user a message just as a
    // missing one does.
    const Case cases[] = {
        {"none installed", nullptr, true, true},
        {"one installed", "galculator", true, false},
        {"one that does not start", "xcalc", false, true},
    };
    // Kept so that it can be put back: the environment belongs to the whole test process.
    const QByteArray path = qgetenv("PATH");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WithLanguage program;
        qeltest::TempDir bin;
        if (c.installed) {
            const fs::path program = bin / c.installed;
            std::ofstream(program) << "#!/bin/sh\n";
            fs::permissions(program, fs::perms::owner_all);
        }
        // The path now holds this one folder, so a calculator installed on the machine cannot be
        // found and change the result.
        qputenv("PATH", QByteArray::fromStdString(bin.path().string()));
        Grunden w;
        std::vector<QString> started;
        w.startProgram = [&](const QString &program) {
            started.push_back(program);
            return c.starts;
        };
        w.show();
        w.menuAction("MNUCalc")->trigger();
        // Restored right after the trigger, before any ASSERT could leave the test with the path
        // still replaced.
        qputenv("PATH", path);
        if (c.installed) {
            ASSERT_EQ(started.size(), 1u);
            EXPECT_EQ(started[0].toStdString(), (bin / c.installed).string()) << "started by its path";
        } else {
            EXPECT_TRUE(started.empty());
        }
        EXPECT_EQ(program.prompt.asked().size(), c.told ? 1u : 0u);
    }
}

TEST(Grunden, AnActivationErrorIsToldOnceWhileItLastsAndTheWindowStays) {
    WithLanguage program;
    qel::Language &lang = qel::popt().Language();
    qel::LanguageParent *parent = lang.Parent;
    lang.Parent = nullptr; // every text lookup fails
    Grunden w;
    w.show();
    ASSERT_EQ(program.prompt.asked().size(), 1u);
    // rfind with position 0 can match only at the start, so this asks whether the message begins
    // with the text; what follows is left open.
    EXPECT_EQ(program.prompt.asked()[0].text.rfind("Error in starting the Ground:Activate :", 0), 0u);
    // Closing the message activates the window again; the same error is not told again.
    w.Form_Activate();
    EXPECT_EQ(program.prompt.asked().size(), 1u);
    EXPECT_TRUE(w.isVisible());

    lang.Parent = parent;
    // With the lookup working again the activation succeeds, and this success is what lets the
    // next failure be told anew.
    w.Form_Activate();
    EXPECT_EQ(caption(w, "MNUFile"), "&File");
    lang.Parent = nullptr;
    w.Form_Activate();
    EXPECT_EQ(program.prompt.asked().size(), 2u) << "a new failure after a sound activation is told";
    // Put back while the window and the program state still exist, so that neither is taken down
    // with the lookups broken.
    lang.Parent = parent;
}

TEST(Grunden, KeepsItsPlacementOnceStartedAndWritesTheSettingsFileWhenItCloses) {
    WithLanguage program;
    qeltest::TempDir ini;
    qel::ProgramSettings &s = qel::popt();
    // The close below writes the settings file; pointed here, it lands in a temporary folder.
    s.GetAdress().Ini().Dir = ini.path().string();
    s.Grunden_Left = 1500;
    s.Grunden_Top = 3000;
    s.Grunden_Width = 9000;
    s.Grunden_Height = 6000;
    // This flag marks a program that is still starting: while it is set, the stored placement is
    // applied but changes of size are not stored.
    s.NewStart = vb::vbTrue;
    Grunden w;
    w.show();
    QApplication::processEvents();
    // 9000 / 15 = 600 and 6000 / 15 = 400.
    EXPECT_EQ(w.size(), QSize(600, 400)) << "the stored placement, 15 twips to the pixel";

    // While the program starts nothing is stored.
    w.resize(700, 500);
    QApplication::processEvents();
    // Stored, the 700 pixels would have given 10500.
    EXPECT_EQ(s.Grunden_Width, 9000);

    s.NewStart = vb::vbFalse;
    w.resize(800, 520);
    QApplication::processEvents();
    EXPECT_EQ(s.Grunden_Width, 800 * 15);
    EXPECT_EQ(s.Grunden_Height, 520 * 15);
    EXPECT_EQ(s.Grunden_WindowState, 0);

    // Closing stores the placement and writes the settings file into the settings folder.
    s.Grunden_Width = 0;
    EXPECT_TRUE(w.close());
    // The width was set to 0 just before, so 12000 can only have been written by the close.
    EXPECT_EQ(s.Grunden_Width, 800 * 15);
    EXPECT_TRUE(fs::exists(ini / "QEL.INI"));
}

// Loaded before its first show, the window takes its stored placement while it has no window of its own
// yet; the show then activates it and does not load it again.
TEST(Grunden, LoadedBeforeItsShowItIsPlacedWithoutAWindowAndTheShowOnlyActivatesIt) {
    WithLanguage program;
    qel::ProgramSettings &s = qel::popt();
    s.Grunden_Left = 1500;
    s.Grunden_Top = 3000;
    s.Grunden_Width = 9000;
    s.Grunden_Height = 6000;
    s.NewStart = vb::vbTrue;
    Grunden w;
    // Loading applies the placement and nothing more; captions wait for the activation that comes
    // with the show.
    w.load();
    EXPECT_EQ(w.size(), QSize(600, 400)) << "the stored placement, 15 twips to the pixel";
    EXPECT_FALSE(w.testAttribute(Qt::WA_WState_Created)) << "placed before its window exists";
    EXPECT_NE(caption(w, "MNU_emerge2"), "Scenario mode (INTERN)") << "not activated by the load";

    s.Grunden_Width = 12000; // a second load would take this
    w.show();
    QApplication::processEvents();
    // Loaded a second time, the window would be 800 pixels wide, from the 12000 twips just stored.
    EXPECT_EQ(w.size(), QSize(600, 400));
    EXPECT_EQ(caption(w, "MNU_emerge2"), "Scenario mode (INTERN)");
    s.NewStart = vb::vbFalse;
}

TEST(Grunden, AStoredPlacementOffTheScreenComesBackOnIt) {
    WithLanguage program;
    qeltest::TempDir ini;
    qel::ProgramSettings &s = qel::popt();
    s.GetAdress().Ini().Dir = ini.path().string();
    // The available part of the screen leaves out panels and docks, so a window inside it can be
    // reached.
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        int left, top; // pixels
    };
    // One place left of and above the screen, one beyond its right and lower edges, and one that
    // lies on an ordinary screen and must therefore be kept.
    for (const Case c : {Case{-2000, -13}, Case{avail.right() + 500, avail.bottom() + 500}, Case{40, 30}}) {
        SCOPED_TRACE(testing::Message() << c.left << ", " << c.top);
        s.Grunden_Left = c.left * 15;
        s.Grunden_Top = c.top * 15;
        s.Grunden_Width = 9000;
        s.Grunden_Height = 6000;
        s.NewStart = vb::vbTrue;
        Grunden w;
        w.show();
        QApplication::processEvents();
        // Only the window's corner is required to be on the screen; the rest may reach past the
        // edge.
        EXPECT_TRUE(avail.contains(w.pos())) << w.pos().x() << ", " << w.pos().y();
        // The second argument asks for a point strictly inside, so a place right on the edge is
        // not required to stay exactly where it was.
        if (avail.contains(QPoint(c.left, c.top), true)) {
            EXPECT_EQ(w.pos(), QPoint(c.left, c.top)) << "a placement on the screen is kept";
        }
        s.NewStart = vb::vbFalse;
    }
}

// The place stored at exit is the frame's (what the user sees as the window's corner), and the next start
// puts the frame there, not the inside under a title bar above it. Framed by a window manager (an X
// display with one, QT_QPA_PLATFORM=xcb) the frame lies apart from the inside; without one they coincide.
TEST(Grunden, TheFramePlaceStoredAtExitIsWhereTheNextStartPutsTheFrame) {
    WithLanguage program;
    qeltest::TempDir ini;
    qel::ProgramSettings &s = qel::popt();
    s.GetAdress().Ini().Dir = ini.path().string();
    const QPoint corner = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
    const bool managed = QGuiApplication::platformName() == QLatin1String("xcb");
    // The window manager frames and places a shown window in steps of its own.
    auto settled = [managed](const QWidget &w, QPoint expected) {
        // Without a window manager the place is final at once. With one, the wait ends when the
        // frame exists and has reached its place. A timeout is ignored here, because the caller
        // compares the returned place and reports the real one.
        if (managed)
            (void)QTest::qWaitFor(
                [&] { return w.frameGeometry() != w.geometry() && w.frameGeometry().topLeft() == expected; },
                5000);
        return w.frameGeometry().topLeft();
    };
    s.Grunden_Left = (corner.x() + 7) * 15;
    s.Grunden_Top = (corner.y() + 7) * 15; // 105 twips below the screen's top
    s.Grunden_Width = 9000;
    s.Grunden_Height = 6000;
    s.NewStart = vb::vbTrue;
    QPoint movedTo;
    {
        // The window lives in its own block, so it is gone before the next one is made, as between
        // two runs of the program.
        Grunden w;
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(settled(w, corner + QPoint(7, 7)), corner + QPoint(7, 7)) << "the stored frame place";
        // Started, the user moves the window (once the window manager has handed it to them); its frame's
        // place is what is stored.
        if (managed)
            (void)QTest::qWaitForWindowActive(&w);
        // Has to come before the move, since places are not stored while the program counts as
        // starting.
        s.NewStart = vb::vbFalse;
        // Different distances across and down, so that a mix-up of left and top would show. On a
        // screen that begins at 0, 0 they are stored as 900 and 600.
        movedTo = corner + QPoint(60, 40);
        w.move(movedTo);

        EXPECT_EQ(settled(w, movedTo), movedTo);
        QApplication::processEvents();
        EXPECT_EQ(s.Grunden_Left, movedTo.x() * 15);
        EXPECT_EQ(s.Grunden_Top, movedTo.y() * 15);
        EXPECT_TRUE(w.close());
    }
    // Counts as a new start again, so the next window takes its place from what the first one
    // stored.
    s.NewStart = vb::vbTrue;
    Grunden next;
    next.show();
    QApplication::processEvents();
    EXPECT_EQ(settled(next, movedTo), movedTo) << "the next start puts the frame where it was";
    s.NewStart = vb::vbFalse;
}

// ---- The whole menu on the program as it starts: libraries, language and the default project.

class GrundenOnTheStartedProgram : public ::testing::Test {
protected:
    // What the start-up reads or writes is pointed at the temporary folder before InitProgram()
    // runs, and the scripted prompt and loop are in place before that, so nothing waits for a
    // user.
    void SetUp() override {
        state->prompt = &prompt;
        state->messageLoop = &loop;
        prompt.okBoxesAnswerThemselves();
        const fs::path shipped = plat::folders::dataFolder();
        // The program works on a copy, so files it writes or changes leave the shipped data folder
        // as it was.
        fs::copy(shipped, root.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        qel::ProgramSettings &s = qel::createProgramSettings();
        s.NewSets(root.path().string());
        s.Wsx = root.path().string();
        s.GetAdress().Program().Dir = root.path().string();
        // TempDir is set with its closing slash, unlike the folders above. The folder itself is
        // made on the next line, and tempFiles() needs it to exist.
        qel::settingsGlobals().TempDir = (root.path() / "tmp").string() + "/";
        fs::create_directories(root.path() / "tmp");
        // The store is a file in the temporary folder, which keeps the test's values apart from
        // those of the user running it.
        qel::settingsGlobals().setRegistry(
            std::make_unique<plat::RegistryStore>(root.path() / "registry.txt"));
        s.Language().DefinedLanguage = "English";
        std::string file = "English.cod";
        s.GetAdress().Language().Dir = (root.path() / "Language").string();
        ASSERT_EQ(s.Language().SetLanguage(file), 2);
        s.GetAdress().Language().Filename = file;
        qel::InitProgram();
        // A fatal failure in SetUp keeps the test body from running, so the tests below can rely
        // on a finished start-up.
        ASSERT_TRUE(qel::initProgram().completed);
    }
    // The other windows are closed while the main window still exists, then it is destroyed. The
    // deletions Qt has put off are carried out last, while the program state is still alive; left
    // pending, they could run after it was gone.
    void TearDown() override {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top != window.get())
                top->close();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The program's windows on screen besides the main window, inside it or on their own.
    std::set<QWidget *> openWindows() const {
        std::set<QWidget *> open;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible() && top != window.get() && !qobject_cast<QMenu *>(top))
                open.insert(top);
        // Windows inside the client area are not top-level widgets, so the area is asked for them.
        // The main window must exist when this is called.
        for (QMdiSubWindow *sub : window->mdiArea()->subWindowList())
            if (sub->isVisible())
                open.insert(sub);
        return open;
    }
    // A window's name; a window in the main window's client area is named by what it holds.
    static std::string nameOf(QWidget *w) {
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w); sub && sub->widget())
            return sub->widget()->objectName().toStdString();
        return w->objectName().toStdString();
    }
    // Compares names alone: a new file shows up, a file written again under its old name does not.
    std::set<std::string> tempFiles() const {
        std::set<std::string> files;
        for (const auto &f : fs::directory_iterator(root.path() / "tmp"))
            files.insert(f.path().filename().string());
        return files;
    }
    // The entry and the menus above it shown and enabled, so the user could choose it.
    void makeReachable(std::size_t position) {
        // The entry itself is shown but not enabled, so the caller can still read from isEnabled()
        // whether the program allows it. The menus above it are both shown and enabled, up to the
        // bar, where the parent is negative.
        window->menuAction(position)->setVisible(true);
        for (int i = qel::mainMenuParent(position); i >= 0;
             i = qel::mainMenuParent(static_cast<std::size_t>(i))) {
            window->menuAction(static_cast<std::size_t>(i))->setVisible(true);
            window->menuAction(static_cast<std::size_t>(i))->setEnabled(true);
        }
    }

    // Declared first and so destroyed last: the folder outlives the objects that may still use its
    // files.
    qeltest::TempDir root;
    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::ScriptedMessageLoop loop;
    std::unique_ptr<Grunden> window = nullptr;
};

// The program's project-file host, counting the activations of a project.
class CountingProjectFileHost : public qel::ProgramProjectFileHost {
public:
    // The activation is counted and then carried out as usual. Opening a project may show no
    // window and ask nothing, so the count is the walk's proof that something was done.
    void activate(bool titlesFromFile, bool interactive) override {
        ++activations;
        ProgramProjectFileHost::activate(titlesFromFile, interactive);
    }
    int activations = 0;
};

// For each entry the walk notes the open windows, temporary files, questions, ticks and counters,
// triggers the entry and compares them afterwards. An entry passes when at least one of them
// changed, except the few that are expected to do nothing. New windows are then checked for their
// captions and closed, so the next entry starts from the main window again.
TEST_F(GrundenOnTheStartedProgram, EveryEnabledEntryOpensOrRunsSomethingAndNoneCrashes) {
    // A file dialog shown is something done; the user cancels it.
    int fileDialogs = 0;
    qel::fileDialogHook() = [&](const qel::FileDialogRequest &) { return ++fileDialogs, std::string(); };
    auto host = std::make_shared<CountingProjectFileHost>();
    qel::projectFileGlobals().host = host;
    // A full recent list, of projects moved away since.
    qel::ProgramSettings &settings = qel::popt();
    settings.setProjectFileMemoryNrMax(15);
    for (int i = 1; i <= 15; ++i)
        settings.setProjectFileMemory(i, (root.path() / ("moved" + std::to_string(i) + ".qel")).string());
    window = std::make_unique<Grunden>();
    int programsStarted = 0, documentsOpened = 0;
    window->startProgram = [&](const QString &) { return ++programsStarted, true; };
    window->openDocument = [&](const QUrl &) { return ++documentsOpened, true; };
    // The program's own runs, counted.
    int runs = 0;
    qel::MainMenuCalculation &calculation = qel::mainWindowState().calculation;
    // The start-up must have wired both runs; the wrappers below would otherwise call an empty
    // function.
    ASSERT_TRUE(calculation.recalculate && calculation.refresh);
    // The capture copies the original run before the assignment replaces it; a wrapper that read
    // the member when called would call itself without end.
    calculation.recalculate = [&, run = calculation.recalculate] { ++runs, run(); };
    calculation.refresh = [&, run = calculation.refresh] { ++runs, run(); };
    window->show();
    // A stored standard print of the construction page, so the standard-print entry has a page to print.
    settings.StdPr2(0) = 1;
    // The entries that ask first, with the answer that lets them go on.
    const std::map<std::string, std::vector<qel::MsgResult>> answers = {
        {"MNUEdit_sunDelete", {qel::MsgResult::Yes}},
    };
    // Every caption that carries a text number shows the English text, not the Swedish one.
    const fs::path languages = root.path() / "Language";
    // A window the command waits on is closed by the user as soon as it shows.
    qeltest::ModalCloser closer;
    // Armed only around the first trigger of an entry, so windows that appear at other times are
    // left open.
    closer.armed = false;
    qApp->installEventFilter(&closer);
    std::vector<std::string> &modalsClosed = closer.closed;

    // Entries that act only on a window the user worked in just before the main window; what they do there
    // is tested with that window.
    const std::set<std::string> actOnThePreviousWindow = {"MNUEdit_delete"};

    const auto table = qel::mainMenuTable();
    int chosen = 0;
    // Backwards, so that the second of two input-mode entries changes something too; Exit comes last.
    for (std::size_t i = table.size(); i-- > 0;) {
        const MainMenuEntry &e = table[i];
        QAction *a = window->menuAction(i);
        // Submenus and separators have nothing to choose, and Exit would close the window the rest
        // of the walk needs.
        if (e.command == MenuCommand::Submenu || e.isSeparator() || e.command == MenuCommand::Exit)
            continue;
        // Shown with its menus, so that an entry hidden at the moment is walked too when it is enabled.
        const bool wasVisible = a->isVisible();
        // A hidden entry reads as disabled, so it is shown first; what isEnabled() then says is
        // the program's own decision.
        makeReachable(i);
        if (!a->isEnabled()) {
            a->setVisible(wasVisible);
            continue;
        }
        SCOPED_TRACE(e.name);
        const auto windowsBefore = openWindows();
        const auto filesBefore = tempFiles();
        const std::size_t asked = prompt.asked().size();
        // One sum is enough, since the walk only asks whether any of these counters rose.
        const int started = programsStarted + documentsOpened + runs + fileDialogs + host->activations;
        modalsClosed.clear();
        if (const auto scripted = answers.find(e.name); scripted != answers.end())
            for (qel::MsgResult answer : scripted->second)
                prompt.answer(answer);
        // Ticks are taken from the whole table, because choosing one input mode also changes the
        // tick of the other.
        std::vector<bool> ticks;
        for (std::size_t k = 0; k < table.size(); ++k)
            ticks.push_back(window->menuAction(k)->isChecked());
        const std::int16_t numbers = qel::popt().NumericalPresentation;
        const std::int16_t textCodes = qel::languageGlobals().ViewTextCodes;

        closer.armed = true;
        a->trigger();
        closer.armed = false;
        QApplication::processEvents();
        ++chosen;

        std::vector<bool> ticksAfter;
        for (std::size_t k = 0; k < table.size(); ++k)
            ticksAfter.push_back(window->menuAction(k)->isChecked());
        const auto windowsAfter = openWindows();
        // Judged by the number of windows still open, so a window the closer has already shut does
        // not count as opened here.
        const bool opened = windowsAfter.size() > windowsBefore.size();
        const bool somethingHappened =
            opened || prompt.asked().size() > asked || tempFiles() != filesBefore ||
            programsStarted + documentsOpened + runs + fileDialogs + host->activations > started ||
            !modalsClosed.empty() || ticks != ticksAfter || qel::popt().NumericalPresentation != numbers ||
            qel::languageGlobals().ViewTextCodes != textCodes || !a->isVisible();
        // An unused answer would otherwise be given to a later entry's question and hide the
        // mistake.
        EXPECT_EQ(prompt.answersLeft(), 0u) << "it did not ask what it asks";
        if (e.command == MenuCommand::Nothing)
            EXPECT_FALSE(somethingHappened) << "an entry without a command does nothing";
        else if (actOnThePreviousWindow.contains(e.name))
            EXPECT_FALSE(somethingHappened) << "it opens, asks and runs nothing of its own";
        else
            EXPECT_TRUE(somethingHappened) << "chosen, it did nothing";

        // A window's entry opens that window, and choosing it again shows the same one, not a second one.
        if (e.command == MenuCommand::OpenWindow) {
            // A window the command waited on is closed by now and missing from windowsAfter; its
            // name is in the closer's list, so the names come from both.
            std::set<std::string> names(modalsClosed.begin(), modalsClosed.end());
            for (QWidget *w : windowsAfter)
                if (!windowsBefore.contains(w))
                    names.insert(nameOf(w));
            EXPECT_TRUE(names.contains(e.window)) << "opened no window " << e.window;
        }
        if (opened && e.command == MenuCommand::OpenWindow) {
            // The closer is off now. A window the command waits on would block here, which is why
            // this step is kept to windows that stayed open after the first choice.
            a->trigger();
            QApplication::processEvents();
            // Fewer is fine: the update check closes itself when its fetch fails, whenever that reply comes.
            EXPECT_LE(openWindows().size(), windowsAfter.size()) << "a second instance";
        }
        // Each window it opened shows its captions whole, no text number and no button over another.
        for (QWidget *w : windowsAfter)
            if (!windowsBefore.contains(w)) {
                // For a window in the client area the checks look at its content and not at the
                // frame around it.
                QWidget *shown = w;
                if (auto *sub = qobject_cast<QMdiSubWindow *>(w); sub && sub->widget())
                    shown = sub->widget();
                // Comparing with an empty list makes a failure print the captions at fault.
                EXPECT_EQ(qeltest::captionsCut(*shown), std::vector<std::string>{}) << nameOf(w);
                EXPECT_EQ(qeltest::textNumbersShown(*shown), std::vector<std::string>{}) << nameOf(w);
                EXPECT_EQ(qeltest::buttonsOverButtons(*shown), std::vector<std::string>{}) << nameOf(w);
                EXPECT_EQ(qeltest::taggedCaptionsOfTheOtherLanguage(*shown, languages / "English.cod",
                                                                    languages / "Svenska.cod"),
                          std::vector<std::string>{})
                    << nameOf(w);
            }
        for (QWidget *w : windowsAfter)
            if (!windowsBefore.contains(w))
                w->close();
        // Windows closed just now may still await deletion; carried out here, it keeps them out of
        // the next entry's comparison.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        EXPECT_TRUE(window->isEnabled()) << "a closed window left the main window disabled";
        // Enabled again whatever the check said, so one entry's failure does not spoil the entries
        // after it.
        window->setEnabled(true);
    }
    // Disabled entries are skipped silently, so a menu with everything disabled would pass without
    // this bound.
    EXPECT_GT(chosen, 20);

    QAction *exit = window->menuAction("MNUEdit_exit");
    ASSERT_TRUE(exit->isEnabled());
    exit->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(window->isVisible()) << "Exit closes the main window";
}

TEST_F(GrundenOnTheStartedProgram, TheResultsWindowLivesInTheClientAreaWhenEverItIsMade) {
    auto frames = [this] { return window->mdiArea()->subWindowList(); };
    // Made before the main window.
    qel::ResultsWindow *first = &qel::programResultsWindow();
    window = std::make_unique<Grunden>();
    window->show();
    QApplication::processEvents();
    // The main window takes in the results window that was made before it, in one frame.
    ASSERT_EQ(frames().size(), 1);
    EXPECT_EQ(frames()[0]->widget(), first);
    EXPECT_TRUE(first->isVisible());

    // Closed with its frame's close box, then made again by a command: one frame again, the new window in it.
    frames()[0]->close();
    // A closed frame may be deleted only when control returns to the event loop, so the pending
    // deletions are run before the frames are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_TRUE(frames().empty());
    qel::ResultsWindow &again = qel::programResultsWindow();
    QApplication::processEvents();
    ASSERT_EQ(frames().size(), 1);
    EXPECT_EQ(frames()[0]->widget(), &again);
    EXPECT_TRUE(again.isVisible());
    // The new frame fills the whole client area.
    EXPECT_EQ(frames()[0]->size(), window->mdiArea()->viewport()->size());

    // Unloaded by the program (a change of its columns makes it anew): the old frame goes with it.
    qel::resultsWindows().resultsWindow().unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_TRUE(frames().empty());
}

TEST_F(GrundenOnTheStartedProgram, LooksLikeAWorkingProgram) {
    window = std::make_unique<Grunden>();
    window->resize(1024, 720);
    window->show();
    QApplication::processEvents();
    // The main window with its File menu open beside it in one picture.
    QMenu *file = window->menu("MNUFile");
    // popup() returns at once, where exec() would wait for a choice, so the test can go on and
    // draw the open menu.
    file->popup(window->mapToGlobal(QPoint(0, window->menuBar()->height())));
    QApplication::processEvents();
    const QPixmap frame = window->grab();
    const QPixmap menu = file->grab();
    // As wide as both pictures together and as high as the taller one, so neither is cut.
    QImage picture(frame.width() + menu.width(), std::max(frame.height(), menu.height()),
                   QImage::Format_RGB32);
    // A new QImage has undefined content, and the shorter picture leaves a strip uncovered, so the
    // ground is painted first.
    picture.fill(Qt::white);
    {
        // The painter ends with this block, so the drawing is finished before the image is saved.
        QPainter p(&picture);
        p.drawPixmap(0, 0, frame);
        p.drawPixmap(frame.width(), 0, menu);
    }
    file->hide();
    const fs::path png = fs::path(::testing::TempDir()) / "qel_main_window.png";
    ASSERT_TRUE(picture.save(QString::fromStdString(png.string())));
    std::cout << "main window picture: " << png.string() << "\n";
    // The bound works out as ten menu bar heights: with a bar of 22 pixels the menu must be taller
    // than 220, which an empty menu would not reach.
    EXPECT_GT(menu.height(), 20 * window->menuBar()->height() / 2) << "the File menu has its entries";
    EXPECT_TRUE(window->menuBar()->isVisible());
}

} // namespace
