// The program's start as a user meets it, on the shipped data and through the real windows: the start menu,
// a template, the first calculations, then the main window with the welcome panel over its results.
#include "common/forms/main_window_controls.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "construction/forms/bygg_kon.h"
#include "construction/forms/construction_windows_state.h"
#include "hotwater/forms/hot_water_ii_form.h"
#include "hotwater/hot_water_class.h"
#include "platform/folders.h"
#include "platform/qt/form.h"
#include "platform/qt/qt_message_loop.h"
#include "platform/registry_store.h"
#include "project/project_model.h"
#include "results/forms/results_window.h"
#include "results/forms/results_windows_state.h"
#include "results/result_store.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/data_file_search.h"
#include "startup/global_objects.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"
#include "startup/startup_sequence.h"
#include "support/figures.h"
#include "support/qt_captions_fit.h"
#include "support/qt_kept_pictures.h"
#include "support/qt_modal_closer.h"
#include "support/qt_program_start.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"
#include "ui/forms/grunden.h"
#include "ui/forms/program_results.h"
#include "ui/forms/program_windows.h"
#include "ui/forms/program_windows_state.h"
#include "ui/forms/start_sequence_windows_qt.h"
#include "ui/forms/startup_windows_qt.h"
#include "ui/forms/welcome_panel.h"
#include "ui/forms/windows_state_access.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace qel;

// Notes every results window that is shown as a window of its own, outside the main window.
class SeparateResultsWindows : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show)
            if (auto *w = qobject_cast<ResultsWindow *>(watched); w && w->isWindow())
                ++shown;
        return false;
    }
    int shown = 0;
};

class ProgramStart : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override {
        state->prompt = &prompt;
        state->messageLoop = &loop;
        prompt.okBoxesAnswerThemselves();
        fs::copy(plat::folders::dataFolder(), root.path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        settingsGlobals().setRegistry(std::make_unique<plat::RegistryStore>(root / "registry.txt"));
        qApp->installEventFilter(&separate);
    }
    void TearDown() override {
        qApp->removeEventFilter(&separate);
        qeltest::endTheStartedProgram(main);
    }

    // The program's start up to its main window; the user picks the dwelling at the start menu.
    StartResult start() {
        return qeltest::startThroughTheStartMenu({root.path(), GetParam(), 1,
                                                  [this](Present &w) {
                                                      startWindowCaptionsCut = qeltest::captionsCut(w);
                                                      startWindowTextNumbers = qeltest::textNumbersShown(w);
                                                      savePicture(&w, "start_window");
                                                  }},
                                                 main, settingsWindows, windows);
    }
    Welcome *welcome() const { return programWindows().welcome().form(); }
    QMdiSubWindow *frameOf(QWidget *w) const {
        return w ? qobject_cast<QMdiSubWindow *>(w->parentWidget()) : nullptr;
    }
    void savePicture(const char *name) { savePicture(main.get(), name); }
    void savePicture(QWidget *w, const char *name) {
        qeltest::keepPicture(*w, std::string(name) + "_" + fs::path(GetParam()).stem().string());
    }

    qeltest::TempDir root;
    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    plat::QtMessageLoop loop;
    QtStartupWindows settingsWindows;
    SeparateResultsWindows separate;
    std::unique_ptr<Grunden> main;
    std::vector<std::string> startWindowCaptionsCut = {"not seen"}, startWindowTextNumbers;
    QtStartSequenceWindows windows{[this]() -> Grunden & { return *main; }};
};

TEST_P(ProgramStart, TheWelcomePanelWaitsOnTopUntilAModeFreesTheMenus) {
    ASSERT_EQ(start().end, StartEnd::MainWindowShown);
    ASSERT_TRUE(main->isVisible());
    Welcome *panel = welcome();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    // The results window under the panel would be seen by nobody: the start's runs wait in its state.
    EXPECT_EQ(resultsWindows().resultsWindow().form(), nullptr);
    ASSERT_TRUE(resultsWindows().resultsWindow().state.source) << "the start calculated";

    QMdiArea &area = *main->mdiArea();
    const auto stack = area.subWindowList(QMdiArea::StackingOrder);
    ASSERT_FALSE(stack.isEmpty());
    EXPECT_EQ(stack.back(), frameOf(panel)) << "the welcome panel is not the top window";
    EXPECT_EQ(area.activeSubWindow(), frameOf(panel));
    const QWidget *focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == panel || panel->isAncestorOf(focus)) << "the focus is elsewhere";
    // The main window comes back from another window: the panel stays on top.
    QEvent deactivate(QEvent::WindowDeactivate), activate(QEvent::WindowActivate);
    QApplication::sendEvent(main.get(), &deactivate);
    QApplication::sendEvent(main.get(), &activate);
    QApplication::processEvents();
    EXPECT_EQ(area.subWindowList(QMdiArea::StackingOrder).back(), frameOf(panel));
    EXPECT_EQ(area.activeSubWindow(), frameOf(panel));
    for (const char *menu : {"MNUFile", "MNUEdit", "MNUBuilding", "MNUHelp"})
        EXPECT_FALSE(main->menuAction(menu)->isEnabled()) << menu;
    savePicture("start_welcome");

    // The client area grows and shrinks: the panel covers exactly it.
    for (const QSize size : {QSize(1400, 900), QSize(700, 450), QSize(1000, 700)}) {
        main->resize(size);
        QApplication::processEvents();
        EXPECT_EQ(frameOf(panel)->geometry(), area.viewport()->rect())
            << size.width() << "x" << size.height();
    }
    main->showMaximized();
    QApplication::processEvents();
    EXPECT_EQ(frameOf(panel)->geometry(), area.viewport()->rect()) << "maximised";
    main->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(frameOf(panel)->geometry(), area.viewport()->rect()) << "back to normal";

    panel->PrecentationMode(1)->click();
    QApplication::processEvents();
    EXPECT_FALSE(welcome());
    for (const char *menu : {"MNUFile", "MNUEdit", "MNUBuilding", "MNUHelp"})
        EXPECT_TRUE(main->menuAction(menu)->isEnabled()) << menu;
    ResultsWindow *results = resultsWindows().resultsWindow().form();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->isVisible());
    EXPECT_EQ(separate.shown, 0) << "the results window showed outside the main window";
    EXPECT_NE(frameOf(results), nullptr);
    // The project of a template has no title yet: the window is titled in the chosen language.
    EXPECT_EQ(results->Caption().toStdString(), popt().Language().Strings(31).substr(1));
    EXPECT_EQ(popt().Precentation_Mode_G, 1);
    savePicture("start_chosen");
}

// Each project of File > New is headed by its own building type, whatever the start began with.
TEST_P(ProgramStart, EachNewProjectIsHeadedByItsOwnType) {
    ASSERT_EQ(start().end, StartEnd::MainWindowShown);
    ASSERT_NE(welcome(), nullptr);
    welcome()->PrecentationMode(3)->click();
    QApplication::processEvents();
    ResultsWindow *results = resultsWindows().resultsWindow().form();
    ASSERT_NE(results, nullptr);
    const Language &texts = popt().Language();
    EXPECT_EQ(results->ctl<plat::Label>("Text2", 0)->Caption().toStdString(), texts.Strings(5258))
        << "the dwelling of the start";
    const std::pair<int, int> kinds[] = {{1, 5259}, {2, 5258}, {3, 5260}, {1, 5259}};
    for (const auto &[entry, heading] : kinds) {
        project().SavedChangeTime = project().Pv_ChangeTime; // nothing to ask about
        QAction *command = main->menuAction("MNUFile_new" + std::to_string(entry));
        ASSERT_TRUE(command && command->isEnabled());
        command->trigger();
        QApplication::processEvents();
        results = resultsWindows().resultsWindow().form();
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->ctl<plat::Label>("Text2", 0)->Caption().toStdString(), texts.Strings(heading))
            << "File > New " << entry;
    }
    savePicture("new_school_then_office");
}

// A window of the program by its name, shown inside the main window or on its own.
plat::Form *shownForm(const char *name) {
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *form = qobject_cast<plat::Form *>(top);
        if (!form || top->objectName() != name)
            form = top->findChild<plat::Form *>(name);
        if (form && form->isVisible())
            return form;
    }
    return nullptr;
}

// As the keyboard does: the text replaced, then the box left.
void type(QLineEdit *box, const QString &text) {
    box->selectAll();
    if (text.isEmpty())
        box->del();
    else
        box->insert(text);
    emit box->editingFinished();
    QApplication::processEvents();
}

// Number boxes of a form shown red while they hold a number of their range.
std::vector<std::string> redWhileValid(plat::Form &form) {
    std::vector<std::string> found;
    NumericBoxes *boxes = findNumericBoxes(form);
    if (!boxes)
        return found;
    for (const NumericBoxes::Entry &e : boxes->entries()) {
        if (!e.box->isVisibleTo(&form) || !NumericBoxes::isMarked(e.box))
            continue;
        // value() colours the box as its text deserves: ask only after the mark was seen.
        if (boxes->value(e.box))
            found.push_back(e.box->objectName().toStdString() + " \"" + e.box->text().toStdString() + "\"");
    }
    return found;
}

// The windows a new user opens first, from the menus of the started program: each shows its captions whole
// and no text number in the chosen language, and the building dialog marks a box given letters, nothing or a
// value no leakage can have, and its OK keeps the dialog open and the project as it was.
TEST_P(ProgramStart, TheFirstWindowsAUserOpensShowWholeCaptionsAndRefuseBadNumbers) {
    ASSERT_EQ(start().end, StartEnd::MainWindowShown);
    EXPECT_EQ(startWindowCaptionsCut, std::vector<std::string>{}) << "the start window";
    EXPECT_EQ(startWindowTextNumbers, std::vector<std::string>{}) << "the start window";
    ASSERT_NE(welcome(), nullptr);
    welcome()->PrecentationMode(1)->click();
    QApplication::processEvents();
    // Texts of the language not chosen that the chosen one writes otherwise.
    const fs::path languages = plat::folders::dataFolder() / "Language";
    const std::string chosen = GetParam();
    const auto untranslated = qeltest::textsOnlyIn(
        languages / (chosen == "English.cod" ? "Svenska.cod" : "English.cod"), languages / chosen);
    // keptBuiltIn: the captions a window shows as designed whatever the language.
    const auto whole = [&](QWidget &w, const std::string &what,
                           std::initializer_list<const char *> keptBuiltIn = {}) {
        if (auto *form = qobject_cast<plat::Form *>(&w)) {
            EXPECT_EQ(redWhileValid(*form), std::vector<std::string>{}) << what;
        }
        EXPECT_EQ(qeltest::captionsCut(w), std::vector<std::string>{}) << what;
        EXPECT_EQ(qeltest::textNumbersShown(w), std::vector<std::string>{}) << what;
        EXPECT_EQ(qeltest::buttonsOverButtons(w), std::vector<std::string>{}) << what;
        auto others = untranslated;
        for (const char *caption : keptBuiltIn)
            others.erase(QString::fromUtf8(caption));
        EXPECT_EQ(qeltest::captionsAmong(w, others), std::vector<std::string>{}) << what;
        EXPECT_EQ(
            qeltest::taggedCaptionsOfTheOtherLanguage(
                w, languages / chosen, languages / (chosen == "English.cod" ? "Svenska.cod" : "English.cod")),
            std::vector<std::string>{})
            << what;
    };
    ResultsWindow *results = resultsWindows().resultsWindow().form();
    ASSERT_NE(results, nullptr);
    whole(*results, "results window");
    savePicture("main_after_template");
    savePicture(results, "results_window");
    // A row's help opens over the table and the diagram and closes with its button.
    results->find<QAbstractButton>("HelpE", 0)->click();
    QApplication::processEvents();
    QWidget *help = results->find<QWidget>("HelpMenu");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    whole(*help, "results help", {"Cancel"});
    savePicture(results, "results_help");
    results->find<QAbstractButton>("HelpCancel")->click();
    QApplication::processEvents();
    EXPECT_FALSE(help->isVisible());

    const auto open = [&](const char *menu, std::initializer_list<const char *> forms) -> plat::Form * {
        QAction *a = main->menuAction(menu);
        if (!a || !a->isEnabled()) {
            ADD_FAILURE() << menu << " cannot be chosen";
            return nullptr;
        }
        a->trigger();
        QApplication::processEvents();
        for (const char *form : forms)
            if (plat::Form *f = shownForm(form))
                return f;
        ADD_FAILURE() << menu << " showed no window";
        return nullptr;
    };

    plat::Form *building = open("MNUBuilding_kon", {"Bygg_kon"});
    ASSERT_NE(building, nullptr);
    whole(*building, "building dialog",
          {"Luftläckage", "Inre massa", "Tung", "Medel", "Lätt", "Eget värde", "Avbryt"});
    savePicture(building, "building_dialog");
    building->find<QAbstractButton>("BFLOOR")->click();
    QApplication::processEvents();
    plat::Form *slab = shownForm("Kon_base");
    ASSERT_NE(slab, nullptr) << "slab on ground";
    whole(*slab, "slab on ground");
    // The note says whether the U-value already holds the thermal bridges, whatever the language.
    EXPECT_EQ(slab->find<QLabel>("CooldBrigesWarning")->text(),
              buildingSession(constructionWindows()).LocalCooldbrige.Exist == 1
                  ? QStringLiteral("Ovan angivana värde är ett medelvärde inkl. köldbryggor")
                  : QStringLiteral("Som det är valt nu tillkommer köldbryggor. Se data"));
    savePicture(slab, "slab_on_ground");
    slab->close();
    QApplication::processEvents();
    // The other part dialogs, each as it becomes active.
    struct Part {
        const char *button, *name;
        std::initializer_list<const char *> keptBuiltIn;
    };
    const Part parts[] = {
        {"FASADER", "Kon_wall", {}}, {"WINDOWS", "Kon_win", {}}, {"DOORS", "Kon_Port", {"Avbryt"}}};
    for (const auto &[button, name, keptBuiltIn] : parts) {
        building->find<QAbstractButton>(button)->click();
        QApplication::processEvents();
        plat::Form *part = shownForm(name);
        ASSERT_NE(part, nullptr) << name;
        part->activateWindow();
        QApplication::processEvents();
        whole(*part, name, keptBuiltIn);
        savePicture(part, name);
        part->close();
        QApplication::processEvents();
    }
    building->find<QAbstractButton>("ROOF")->click();
    QApplication::processEvents();
    plat::Form *roof = shownForm("Kon_roof");
    ASSERT_NE(roof, nullptr) << "roof";
    roof->activateWindow();
    QApplication::processEvents();
    whole(*roof, "roof");
    savePicture(roof, "roof");
    roof->close();
    QApplication::processEvents();

    // Letters, nothing, a value the quantity cannot take: the box is red and OK keeps the window open and
    // the project and its change stamp as they were.
    const auto refused = [&](plat::Form &form, const char *boxName, const char *okName,
                             std::initializer_list<const char *> bad, const std::function<float()> &stored) {
        auto *box = form.findChild<QLineEdit *>(QString::fromUtf8(boxName));
        ASSERT_NE(box, nullptr) << boxName;
        const QString typed = box->text();
        const float before = stored();
        const auto stamp = project().Pv_ChangeTime;
        for (const char *text : bad) {
            type(box, text);
            EXPECT_TRUE(NumericBoxes::isMarked(box)) << boxName << " \"" << text << "\" is not marked";
            if (std::string(text) == "abc")
                savePicture(&form, (form.objectName().toStdString() + "_letters").c_str());
            form.find<QAbstractButton>(okName)->click();
            QApplication::processEvents();
            EXPECT_TRUE(form.isVisible()) << boxName << " \"" << text << "\": OK closed the window";
            EXPECT_EQ(stored(), before) << boxName << " \"" << text << "\"";
            EXPECT_EQ(project().Pv_ChangeTime, stamp) << boxName << " \"" << text << "\"";
        }
        type(box, typed);
        EXPECT_FALSE(NumericBoxes::isMarked(box)) << boxName;
    };
    refused(*building, "leaking", "ok", {"abc", "", "-0.5", "1e30", "100.5"},
            [] { return project().Qe_Leaking; });
    // (A second angle beyond the range after the warning becomes 0, as the angle rule says.)
    refused(*building, "vink", "ok", {"abc", "1e30"}, [] { return project().Omgivning.ByggnadsVinkel; });
    building->find<QAbstractButton>("Cancel")->click();
    QApplication::processEvents();

    plat::Form *users = open("MNUBuilding_user", {"User"});
    ASSERT_NE(users, nullptr);
    whole(*users, "users dialog", {"Rumstyp", "Lägg till", "Ta bort", "Solbelastning", "Värme", "Avbryt"});
    savePicture(users, "users_dialog");
    refused(*users, "bvarde_0", "OK_knapp", {"abc", "", "-10", "1e30"},
            [] { return project().Lv_Load(1, 1, 1, 1, 1); });
    users->close();
    QApplication::processEvents();

    plat::Form *water = open("MNUQtvv", {"HotWater", "HotWater_II_Form"});
    ASSERT_NE(water, nullptr);
    whole(*water, "hot water", {"Tappvarmvatten", "Cancel"});
    savePicture(water, "hot_water");
    water->close();
    QApplication::processEvents();

    plat::Form *places = open("MNU_STDClimate", {"StandardClimateFiles"});
    ASSERT_NE(places, nullptr);
    whole(*places, "place lookup");
    savePicture(places, "place_lookup");
    places->close();
    QApplication::processEvents();
}

TEST_P(ProgramStart, EachToolButtonOfTheWelcomePanelOpensTheToolItNames) {
    ASSERT_EQ(start().end, StartEnd::MainWindowShown);
    Welcome *panel = welcome();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    // The windows on screen besides the main window and the panel, inside the main window or on their own.
    const auto shown = [this, panel] {
        std::set<std::string> names;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible() && top != main.get() && top != panel && top->isWindow() &&
                !qobject_cast<QMenu *>(top))
                names.insert(top->objectName().toStdString());
        for (QMdiSubWindow *sub : main->mdiArea()->subWindowList())
            if (sub->isVisible() && sub->widget() && sub->widget() != panel)
                names.insert(sub->widget()->objectName().toStdString());
        return names;
    };
    qeltest::ModalCloser closer;
    qApp->installEventFilter(&closer);
    // The buttons' tools: U-value, economy, window properties, ground transmission, hot water (the
    // detailed or the simple dialog, as the project's hot-water model has it).
    const std::vector<std::set<std::string>> tools = {
        {"Uval_calc"}, {"Ekonomi"}, {"WinList"}, {"Uvalplatta"}, {"HotWater", "HotWater_II_Form"}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("HelpC(" + std::to_string(i) + ")");
        const std::set<std::string> before = shown();
        closer.closed.clear();
        ASSERT_TRUE(panel->HelpC(i)->isEnabled());
        panel->HelpC(i)->click();
        QApplication::processEvents();
        std::set<std::string> opened(closer.closed.begin(), closer.closed.end());
        for (const std::string &name : shown())
            if (!before.contains(name))
                opened.insert(name);
        bool named = false;
        for (const std::string &tool : tools[static_cast<std::size_t>(i)])
            named = named || opened.contains(tool);
        EXPECT_TRUE(named) << "opened: " << ::testing::PrintToString(opened);
        EXPECT_TRUE(panel->isVisible()) << "the panel stays open";
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible() && top != main.get() && top != panel &&
                !before.contains(top->objectName().toStdString()))
                top->close();
        for (QMdiSubWindow *sub : main->mdiArea()->subWindowList())
            if (sub->widget() && sub->widget() != panel &&
                !before.contains(sub->widget()->objectName().toStdString()))
                sub->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// The run takes its hot water from the simple dialog's values (kWh/m² a year) and hands the hot water to that
// dialog, which the hot-water command then opens with the run's figure; the detailed dialog works out what
// its consumption amounts to and keeps it in its own model, which the run does not read.
TEST_P(ProgramStart, TheDetailedHotWaterDialogWorksOutItsConsumptionAndTheRunKeepsTheSimpleValues) {
    ASSERT_EQ(start().end, StartEnd::MainWindowShown);
    welcome()->PrecentationMode(1)->click();
    QApplication::processEvents();
    ResultStore &store = *programResultStore();
    const float perM2 = project().QVV.Ene(0);
    const double runHotWater = store.Resultat().HotWater().Ene(0);
    ASSERT_GT(perM2, 0.0f);
    EXPECT_DOUBLE_EQ(runHotWater, 1000.0 * perM2) << "Wh/m² from the simple model's kWh/m²";

    HotWater_Class &m = HotWaterData();
    EXPECT_EQ(m.Menu, 0) << "the start's runs hand the hot water to the simple model";
    main->menuAction("MNUQtvv")->trigger();
    QApplication::processEvents();
    plat::Form *simple = shownForm("HotWater");
    ASSERT_NE(simple, nullptr) << "the hot-water command opens the dialog whose figures the run books";
    ASSERT_EQ(shownForm("HotWater_II_Form"), nullptr);
    // The dwelling's 30 kWh/m² a year, 18 000 kWh over its 600 m², as the run books it.
    const QLabel *energy = simple->find<QLabel>("TvvenergiL");
    ASSERT_NE(energy, nullptr);
    EXPECT_EQ(energy->text(), qeltest::qInMachineSign(qeltest::fixedText(perM2, 2).c_str()));
    EXPECT_DOUBLE_EQ(perM2 * project().Qe_Totalyta, 18000.0);
    simple->close();
    QApplication::processEvents();

    // The detailed dialog, as its own switch leaves the model, works out its consumption.
    m.Menu = 1;
    main->menuAction("MNUQtvv")->trigger();
    QApplication::processEvents();
    auto *detailed = dynamic_cast<HotWater_II_Form *>(shownForm("HotWater_II_Form"));
    ASSERT_NE(detailed, nullptr);
    // The dialog works on its own copy, with the standard water temperatures while its detailed inputs are
    // off.
    const HotWater_Class &copy = detailed->MyHotWater_II();
    QLabel *answer = detailed->find<QLabel>("DescriptionOfConsume");
    ASSERT_NE(answer, nullptr);
    // m³ × 4.181 kJ/(l·K) × K / 3.6 → kWh, over the floor area.
    const auto perSquareMetre = [&](double cubicMetres) {
        const double rise = copy.HotWatertemp - (copy.ColdWaterTempWinter + copy.ColdWaterTempSummer) / 2.0;
        return " " + std::to_string(std::lround(cubicMetres * 4.181 * rise / 3.6 / project().Qe_Totalyta)) +
               " kWh/m²";
    };
    ASSERT_EQ(detailed->find<QComboBox>("ConsumeSort")->currentIndex(), 0) << "m³/år";
    EXPECT_NE(answer->text().toStdString().find(perSquareMetre(copy.Consume)), std::string::npos)
        << answer->text().toStdString() << " against" << perSquareMetre(copy.Consume);
    type(detailed->find<QLineEdit>("Consume"), "200");
    QApplication::processEvents();
    EXPECT_EQ(copy.Consume, 200.0f) << detailed->find<QLineEdit>("Consume")->text().toStdString();
    EXPECT_NE(answer->text().toStdString().find(perSquareMetre(200)), std::string::npos)
        << answer->text().toStdString() << " against" << perSquareMetre(200);
    savePicture(detailed, "hot_water_detailed_200");
    detailed->find<QAbstractButton>("ok")->click();
    QApplication::processEvents();

    EXPECT_EQ(HotWaterData().Consume, 200.0f) << "the detailed model keeps what was typed";
    EXPECT_EQ(project().QVV.Ene(0), perM2);
    EXPECT_DOUBLE_EQ(store.Resultat().HotWater().Ene(0), runHotWater) << "the run reads the simple values";
    EXPECT_EQ(HotWaterData().Menu, 0) << "and hands the hot water to the simple dialog again";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ProgramStart, ::testing::Values("English.cod", "Svenska.cod"),
                         [](const auto &info) { return fs::path(info.param).stem().string(); });

} // namespace
