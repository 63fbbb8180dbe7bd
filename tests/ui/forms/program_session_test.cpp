// A user's session with the whole program, without a display: the program starts on its shipped data, a
// project file is opened from the File menu, a dialog changes an input, the results window follows the
// runs, the project is saved under a new name and read back with the same results.
#include "common/forms/file_dialog.h"
#include "common/forms/numeric_boxes.h"
#include "hotwater/hot_water_globals.h"
#include "loads/input_help.h"
#include "platform/folders.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "platform/registry_store.h"
#include "platform/vb.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "results/forms/energy_distribution_window.h"
#include "results/forms/results_window.h"
#include "results/forms/results_windows_state.h"
#include "results/result_rows.h"
#include "results/result_store.h"
#include "settings/adress.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/init_program.h"
#include "startup/program_state.h"
#include "support/figures.h"
#include "support/manual_clock.h"
#include "support/qt_calculated_program.h"
#include "support/scripted_message_loop.h"
#include "support/scripted_prompt.h"
#include "support/shipped_program.h"
#include "support/test_env.h"
#include "ui/forms/grunden.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_results.h"
#include "ui/forms/program_windows.h"
#include "ui/forms/windows_state_access.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QStandardPaths>
#include <QTabBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

namespace {

namespace fs = std::filesystem;
using namespace qel;

// The energy rows the results window shows (heating, hot water, electricity, ...): day, night and total.
using Figures = std::map<int, std::array<std::string, 3>>;

class ProgramSession : public ::testing::Test {
protected:
    void SetUp() override {
        state->prompt = &prompt;
        state->messageLoop = &loop;
        state->clock = &clock;
        prompt.okBoxesAnswerThemselves();
        ASSERT_TRUE(qeltest::useShippedDataInEnglish(root.path()));
        qel::ProgramSettings &s = qel::popt();
        // The program's order: the start-up windows, the data and the default project, then the main window.
        installProgramWindows(nullptr);
        InitProgram();
        ASSERT_TRUE(initProgram().completed);
        // The energy table in kWh/m² with one decimal.
        s.Precentation_Mode_G = 1;
        s.Precentation_Mode_D = 1;
        s.ResDecimals = 1;
        fileDialogHook() = [this](const FileDialogRequest &) { return std::exchange(chosenFile, {}); };
    }
    void TearDown() override {
        fileDialogHook() = {};
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top != window.get())
                top->close();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Each choice comes a while after the last run, as a person's does.
    void choose(const char *name, int element = -1) {
        clock.advance(std::chrono::seconds(20));
        QAction *a = window->menuAction(name, element);
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isVisible() && a->isEnabled()) << name << " cannot be chosen";
        a->trigger();
        QApplication::processEvents();
    }
    // A window of the program by its name, wherever it is shown.
    static plat::Form *shownForm(const char *name) {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *form = qobject_cast<plat::Form *>(top);
            if (!form || top->objectName() != name)
                form = top->findChild<plat::Form *>(name);
            if (form && form->isVisible())
                return form;
        }
        return nullptr;
    }
    static Figures windowFigures(ResultsWindow &w) {
        Figures rows;
        for (const int i : {0, 1, 2, 6, 7})
            for (int c = 0; c < 3; ++c)
                rows[i][c] = w.ctl<plat::Label>(std::array{"Resdag_E", "Resnatt_E", "Restot_E"}[c], i)
                                 ->Caption()
                                 .toStdString();
        return rows;
    }
    // The heating energy of the last run, Wh, as the result store holds it.
    static double heating() {
        std::int16_t group = 0;
        return GetObject(programResultStore()->Resultat(), 0, group)->Ene(0);
    }
    bool unsaved() const { return project().Pv_ChangeTime != project().SavedChangeTime; }
    // The main window as the start leaves it: shown, with the results of the project in memory.
    ResultsWindow &showMainWindow() {
        window = std::make_unique<Grunden>();
        installProgramWindows(window.get());
        popt().NewStart = 0;
        window->show();
        installProgramResults();
        QApplication::processEvents();
        ResultsWindow &res = programResultsWindow();
        QApplication::processEvents();
        return res;
    }
    template <class T = plat::Control> static T *control(const char *form, const char *name, int index = -1) {
        plat::Form *f = shownForm(form);
        return f ? f->find<T>(QString::fromUtf8(name), index) : nullptr;
    }
    void click(const char *form, const char *name, int index = -1) {
        clock.advance(std::chrono::seconds(20));
        auto *b = control<QAbstractButton>(form, name, index);
        ASSERT_NE(b, nullptr) << form << "." << name;
        b->click();
        QApplication::processEvents();
    }
    // The language of that name chosen in the settings window, opened from the File menu, and its OK.
    void switchTo(const char *name) {
        choose("MNUFile_tools");
        plat::Form *options = shownForm("OptionForm");
        ASSERT_NE(options, nullptr);
        bool found = false;
        for (int k = 0; k < 9 && !found; ++k)
            if (auto *b = options->find<QAbstractButton>(QStringLiteral("LanSelection"), k);
                b && b->text().remove('&').compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
                b->click();
                found = true;
            }
        ASSERT_TRUE(found) << name;
        click("OptionForm", "Ok");
        QApplication::processEvents();
    }
    // A picture of the main window with the results window in it and the File menu open beside it.
    void takePicture(const std::string &name) {
        QMenu *menu = window->menu("MNUFile");
        menu->popup(window->mapToGlobal(QPoint(0, window->menuBar()->height())));
        QApplication::processEvents();
        const QPixmap frame = window->grab();
        const QPixmap opened = menu->grab();
        menu->hide();
        QImage picture(frame.width() + opened.width(), std::max(frame.height(), opened.height()),
                       QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            QPainter p(&picture);
            p.drawPixmap(0, 0, frame);
            p.drawPixmap(frame.width(), 0, opened);
        }
        const fs::path png = root.path() / (name + ".png");
        ASSERT_TRUE(picture.save(QString::fromStdString(png.string())));
        qeltest::keepFile(png, png.filename().string());
    }

    qeltest::TempDir root;
    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::ScriptedMessageLoop loop;
    qeltest::ManualClock clock;
    std::unique_ptr<Grunden> window;
    std::string chosenFile; // the file dialog's next answer; empty cancels it
};

TEST_F(ProgramSession, OpenEditCalculateSaveAsAndReopenGiveTheSameResults) {
    // A project file of the program's own writing: the default office with a floor area half as large again.
    const fs::path office = root.path() / "office.qel";
    {
        Project &p = project();
        const float area = p.Qe_Totalyta;
        p.Qe_Totalyta = area * 1.5f;
        qeltest::writeAll(office, ProjectFileBytes(openDocument().parts(), office.string()));
        p.Qe_Totalyta = area;
    }

    // The main window where the settings place it, 15 twips to the pixel.
    popt().Grunden_Width = 1280 * 15;
    popt().Grunden_Height = 860 * 15;
    window = std::make_unique<Grunden>();
    installProgramWindows(window.get());
    popt().NewStart = 0;
    window->show();
    installProgramResults();
    QApplication::processEvents();
    ResultsWindow &res = programResultsWindow();
    QApplication::processEvents();
    ASSERT_TRUE(res.isVisible());
    // The results window is a child window of the main window, filling its client area.
    auto *resFrame = qobject_cast<QMdiSubWindow *>(res.parentWidget());
    ASSERT_NE(resFrame, nullptr);
    EXPECT_EQ(window->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(resFrame->size(), window->mdiArea()->viewport()->size());
    window->resize(1200, 840);
    QApplication::processEvents();
    EXPECT_EQ(resFrame->size(), window->mdiArea()->viewport()->size()) << "it follows the main window";
    const Figures atStart = windowFigures(res);
    const double heatingAtStart = heating();
    ASSERT_GT(heatingAtStart, 0.0) << "the default project needs heating";

    // Open from the File menu: the file's project is calculated and shown.
    chosenFile = office.string();
    choose("MNUFile_load");
    EXPECT_EQ(project().Ps_AktuelProjectFile, office.string());
    EXPECT_FALSE(unsaved());
    EXPECT_TRUE(res.Caption().contains("office.qel")) << "the results window names the project it shows";
    const Figures opened = windowFigures(res);
    EXPECT_NE(opened, atStart) << "the larger building's figures per m²";
    const double heatingOpened = heating();

    // The indoor temperatures dialog: one degree more at the lowest on weekdays by day (the highest is 22
    // °C).
    choose("MNU_INdoortemp_2");
    QPointer<plat::Form> temperatures = shownForm("KlomatTemperaturer");
    ASSERT_NE(temperatures, nullptr);
    auto *lowest = temperatures->ctl<plat::TextBox>("Value", 0);
    const float before = project().Lv_MinTillatenTemp(1, 1);
    lowest->setText(QString::number(before + 1));
    clock.advance(std::chrono::seconds(20));
    temperatures->ctl<plat::CommandButton>("ok")->click();
    QApplication::processEvents();
    EXPECT_TRUE(!temperatures || !temperatures->isVisible()) << "OK closes the dialog";
    EXPECT_EQ(project().Lv_MinTillatenTemp(1, 1), before + 1);
    EXPECT_TRUE(unsaved());
    const Figures edited = windowFigures(res);
    EXPECT_NE(edited, opened) << "the results window follows the run";
    EXPECT_GT(heating(), heatingOpened) << "a warmer building needs more heat";
    const double heatingEdited = heating();
    takePicture("program_session");

    // Save As from the File menu.
    const fs::path saved = root.path() / "office warmer.qel";
    chosenFile = saved.string();
    choose("MNUFile_save_as");
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_EQ(project().Ps_AktuelProjectFile, saved.string());
    EXPECT_FALSE(unsaved());
    EXPECT_TRUE(res.Caption().contains("office warmer.qel"));

    // Another project in between, then the saved one again from the recent list.
    chosenFile = office.string();
    choose("MNUFile_load");
    EXPECT_EQ(windowFigures(res), opened);
    EXPECT_EQ(project().Lv_MinTillatenTemp(1, 1), before);
    int entry = -1;
    for (int i = 1; i <= 15 && entry < 0; ++i)
        if (QAction *a = window->menuAction("MNUFile_last", i); a->isVisible() && a->text() == saved.c_str())
            entry = i;
    ASSERT_GT(entry, 0) << "the saved file is in the recent list";
    choose("MNUFile_last", entry);
    EXPECT_EQ(project().Ps_AktuelProjectFile, saved.string());
    EXPECT_EQ(project().Lv_MinTillatenTemp(1, 1), before + 1);
    EXPECT_EQ(windowFigures(res), edited);
    EXPECT_EQ(heating(), heatingEdited);
    EXPECT_TRUE(prompt.asked().empty()) << prompt.asked().front().text;
}

// The input help's window values go where the user is working: into the open window dialog's boxes, and
// from there into the project with the dialogs' own OKs.
TEST_F(ProgramSession, TheInputHelpsWindowValueGoesIntoTheOpenWindowDialog) {
    showMainWindow();
    choose("MNUBuilding_kon");
    click("Bygg_kon", "WINDOWS");
    ASSERT_NE(shownForm("Kon_win"), nullptr);
    const float before = project().Qe_Window(0, 2);
    choose("MNUTypeIndata");
    ASSERT_NE(shownForm("SetIndata"), nullptr);
    // A library row whose U-value differs from the south facade's.
    auto *uValues = control<QListWidget>("SetIndata", "List", 1);
    ASSERT_NE(uValues, nullptr);
    int row = -1;
    for (int i = 0; i < uValues->count() && row < 0; ++i)
        if (const double u = LibraryValue(uValues->item(i)->text().toStdString(), qel::programServices());
            u > 0 && std::abs(u - before) > 0.5)
            row = i;
    ASSERT_GE(row, 0);
    uValues->setCurrentRow(row);
    const float chosen =
        static_cast<float>(LibraryValue(uValues->item(row)->text().toStdString(), qel::programServices()));
    click("SetIndata", "Set_Window_U", 0);
    auto *southBox = control<plat::TextBox>("Kon_win", "vs0", 2);
    ASSERT_NE(southBox, nullptr);
    EXPECT_FLOAT_EQ(qeltest::parseFloat(southBox->text()), chosen)
        << "the open window dialog shows the value";
    EXPECT_FLOAT_EQ(qeltest::parseFloat(control<plat::TextBox>("Kon_win", "v0", 2)->text()), chosen);
    EXPECT_EQ(project().Qe_Window(0, 2), before) << "the dialog's OK stores it, not the input help";
    click("Kon_win", "ok");

    // The roof windows go into the open roof dialog in the same way.
    click("Bygg_kon", "ROOF");
    ASSERT_NE(shownForm("Kon_roof"), nullptr);
    const float roofBefore = project().Qe_Roof(6);
    click("SetIndata", "Set_Window_U", 4);
    EXPECT_FLOAT_EQ(qeltest::parseFloat(control<plat::TextBox>("Kon_roof", "rvarde", 6)->text()), chosen);
    EXPECT_EQ(project().Qe_Roof(6), roofBefore);
    click("SetIndata", "Cancel");
    click("Kon_roof", "ok");
    click("Bygg_kon", "ok");
    EXPECT_FLOAT_EQ(project().Qe_Window(0, 2), chosen) << "the two OKs keep the chosen value";
    EXPECT_FLOAT_EQ(project().Qe_Roof(6), chosen);
}

// What the sun view changes in the project is a change like any other: Exit asks to save it.
TEST_F(ProgramSession, TheSunViewsChangesAreAskedAboutAtExit) {
    showMainWindow();
    project().SavedChangeTime = project().Pv_ChangeTime;
    choose("MNUData_sun");
    ASSERT_NE(shownForm("show_sun"), nullptr);
    EXPECT_FALSE(unsaved()) << "opening the view changes nothing";
    auto *angle = control<plat::TextBox>("show_sun", "Inpa");
    ASSERT_NE(angle, nullptr);
    angle->setText("25");
    emit angle->textEdited(angle->text());
    EXPECT_EQ(project().Omgivning.ByggnadsVinkel, 25.0f);
    EXPECT_TRUE(unsaved()) << "the building angle";

    project().SavedChangeTime = project().Pv_ChangeTime;
    clock.advance(std::chrono::seconds(20));
    control<plat::TextBox>("show_sun", "Inpb")->setText("0.4");
    EXPECT_EQ(project().Kv_MarkReflektion, 0.4f);
    EXPECT_TRUE(unsaved()) << "the ground reflection";
    click("show_sun", "Command1");
}

// Save As names the saved project in the results heading at once, not only after the next run.
TEST_F(ProgramSession, SaveAsNamesTheSavedProjectInTheResultsHeading) {
    ResultsWindow &res = showMainWindow();
    ASSERT_TRUE(project().Ps_AktuelProjectFile.empty()) << "the start's project has no file";
    auto *heading = res.ctl<plat::Label>("Text1", 0);
    EXPECT_EQ(heading->Caption().toStdString(), popt().Language().Strings(2893));
    const fs::path saved = root.path() / "named.qel";
    chosenFile = saved.string();
    choose("MNUFile_save_as");
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_EQ(heading->Caption().toStdString(), saved.string());

    // A path longer than the heading keeps its start and its file name; its middle is left out.
    fs::path deep = root.path();
    for (int i = 0; i < 12; ++i)
        deep /= "a folder of projects " + std::to_string(i);
    fs::create_directories(deep);
    const fs::path far = deep / "the office.qel";
    chosenFile = far.string();
    choose("MNUFile_save_as");
    ASSERT_TRUE(fs::exists(far));
    EXPECT_EQ(heading->Caption().toStdString(), far.string()) << "the caption stays whole";
    const QString shown = heading->shownText();
    EXPECT_LE(heading->fontMetrics().horizontalAdvance(shown), heading->contentsRect().width());
    EXPECT_TRUE(shown.startsWith(QString::fromStdString(far.string()).left(4))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("the office.qel")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_EQ(heading->toolTip().toStdString(), far.string());
}

// Without a printer the latest calculation is printed to a PDF: the user is told its full path, whether
// or not a viewer then shows it (a viewer the desktop starts may fail after the start was reported).
TEST_F(ProgramSession, PrintingTheLatestCalculationShowsWhereThePdfWent) {
    showMainWindow();
    std::vector<QUrl> opened;
    bool viewerAnswers = true;
    window->openDocument = [&](const QUrl &document) {
        opened.push_back(document);
        return viewerAnswers;
    };
    for (bool viewer : {true, false}) {
        viewerAnswers = viewer;
        const size_t before = prompt.asked().size();
        choose("MNUPrintLatestSim");
        ASSERT_EQ(opened.size(), viewer ? 1u : 2u) << "the PDF is opened";
        const std::string pdf = opened.back().toLocalFile().toStdString();
        EXPECT_TRUE(fs::exists(pdf)) << pdf;
        EXPECT_TRUE(fs::path(pdf).is_absolute()) << pdf;
        ASSERT_EQ(prompt.asked().size(), before + 1) << viewer;
        EXPECT_NE(prompt.asked().back().text.find(pdf), std::string::npos) << prompt.asked().back().text;
    }
}

// Save As starts in the project folder of the settings, which follows the user's last save; where that
// folder cannot take a file, in the user's documents.
TEST_F(ProgramSession, SaveAsStartsInTheProjectFolderOrTheUsersDocuments) {
    showMainWindow();
    std::vector<std::string> startedIn;
    fileDialogHook() = [&](const FileDialogRequest &request) {
        startedIn.push_back(request.folder);
        return std::exchange(chosenFile, {});
    };
    AdressSpec &projects = popt().GetAdress().Project();
    projects.Dir = (root.path() / "no such folder").string();
    choose("MNUFile_save_as");
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const std::string expectedDocuments =
        QDir(documents).exists() ? documents.toStdString() : QDir::homePath().toStdString();
    ASSERT_EQ(startedIn.size(), 1u);
    EXPECT_EQ(startedIn.back(), expectedDocuments);

    const fs::path mine = root.path() / "my projects";
    fs::create_directories(mine);
    projects.Dir = mine.string();
    projects.Update = 1;
    chosenFile = (root.path() / "elsewhere" / "a.qel").string();
    fs::create_directories(root.path() / "elsewhere");
    choose("MNUFile_save_as");
    ASSERT_EQ(startedIn.size(), 2u);
    EXPECT_EQ(startedIn.back(), mine.string());
    choose("MNUFile_save_as");
    ASSERT_EQ(startedIn.size(), 3u);
    EXPECT_EQ(fs::path(startedIn.back()), root.path() / "elsewhere") << "the folder of the last save";
}

// With English chosen, a save over a project file its owner has write-protected is refused in English,
// and the offer of another name is the user's to decline.
TEST_F(ProgramSession, TheRefusalToSaveOverAWriteProtectedFileIsInTheChosenLanguage) {
    showMainWindow();
    const fs::path saved = root.path() / "locked.qel";
    chosenFile = saved.string();
    choose("MNUFile_save_as");
    ASSERT_TRUE(fs::exists(saved));
    const std::string before = qeltest::readAll(saved.string());
    fs::permissions(saved, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    project().Qe_Totalyta += 100;
    project().Pv_ChangeTime += 1;
    prompt.answer(MsgResult::No);
    choose("MNUFile_save");
    ASSERT_EQ(prompt.asked().size(), 1u);
    const qeltest::AskedQuestion &q = prompt.asked().back();
    EXPECT_EQ(q.text, "This file is write-protected or is a folder, so the project cannot be stored in it: " +
                          saved.string() + "\rDo you want to store the project under another name?");
    EXPECT_EQ(q.title, "Cannot store the project file!");
    EXPECT_EQ(q.buttons, MsgButtons::YesNo);
    EXPECT_EQ(qeltest::readAll(saved.string()), before) << "the protected file is left as it was";
    EXPECT_TRUE(unsaved());
    fs::permissions(saved, fs::perms::owner_read | fs::perms::owner_write);
}

} // namespace

// Locking the design power stamps the project after the results window took the fixed powers: the state
// line shows the new stamp at once, not the new project's text it showed before.
TEST_F(ProgramSession, TheStateLineShowsTheStampTheDesignPowerLockGives) {
    ResultsWindow &res = showMainWindow();
    auto *line = res.ctl<plat::Label>("Text2", 0);
    choose("MNUFile_new1");
    const double before = project().Pv_ChangeTime;
    const std::string shownBefore = line->Caption().toStdString();
    choose("MNU_DimEff");
    plat::Form *dialog = shownForm("DimEffekt");
    ASSERT_NE(dialog, nullptr);
    auto *lock = dialog->findChild<QAbstractButton *>("ok");
    ASSERT_NE(lock, nullptr);
    clock.advance(std::chrono::seconds(20));
    lock->click();
    QApplication::processEvents();
    ASSERT_EQ(shownForm("DimEffekt"), nullptr);
    ASSERT_NE(project().Pv_ChangeTime, before) << "the lock stamps the project";
    EXPECT_EQ(line->Caption().toStdString(), vb::CStr(project().Pv_ChangeTime)) << "before: " << shownBefore;
}

// The results window's state line speaks of the open project: a new project by its type until it is
// changed, a file read from disk by its own change stamp (or the new-project text for a file saved before
// any change), never by the type of a project that was open before it.
TEST_F(ProgramSession, TheStateLineNamesTheOpenProjectAfterOpenReopenAndSaveAs) {
    ResultsWindow &res = showMainWindow();
    auto *line = res.ctl<plat::Label>("Text2", 0);
    const Language &lang = popt().Language();
    auto shows = [&] { return line->Caption().toStdString(); };
    // A file with a change stamp of its own, written by the program's writer.
    const fs::path stamped = root.path() / "stamped.qel";
    {
        Project &p = project();
        const double stamp = p.Pv_ChangeTime;
        p.Pv_ChangeTime = 261230120000.0;
        qeltest::writeAll(stamped, ProjectFileBytes(openDocument().parts(), stamped.string()));
        p.Pv_ChangeTime = stamp;
    }
    auto recentEntry = [&](const fs::path &file) {
        for (int i = 1; i <= 15; ++i)
            if (QAction *a = window->menuAction("MNUFile_last", i);
                a->isVisible() && a->text() == file.c_str())
                return i;
        return -1;
    };

    choose("MNUFile_new1");
    EXPECT_EQ(shows(), lang.Strings(5259)) << "a new office";
    const fs::path office = root.path() / "office1.qel";
    chosenFile = office.string();
    choose("MNUFile_save_as");
    ASSERT_TRUE(fs::exists(office));
    EXPECT_EQ(shows(), lang.Strings(5259)) << "a save changes no input";

    chosenFile = stamped.string();
    choose("MNUFile_load");
    EXPECT_EQ(shows(), "261230120000") << "the opened file's stamp";
    choose("MNUFile_new2");
    EXPECT_EQ(shows(), lang.Strings(5258)) << "a new dwelling";
    chosenFile = office.string();
    choose("MNUFile_load");
    EXPECT_EQ(project().Ps_AktuelProjectFile, office.string());
    EXPECT_EQ(shows(), lang.Strings(4357)) << "the office file, saved before any change";
    choose("MNUFile_new2");
    const int entry = recentEntry(stamped);
    ASSERT_GT(entry, 0);
    choose("MNUFile_last", entry);
    EXPECT_EQ(project().Ps_AktuelProjectFile, stamped.string());
    EXPECT_EQ(shows(), "261230120000") << "reopened from the recent list";
    const int again = recentEntry(office);
    ASSERT_GT(again, 0);
    choose("MNUFile_last", again);
    EXPECT_EQ(shows(), lang.Strings(4357)) << "reopened, not the dwelling";
}

// Figures the input help works out from its boxes follow what the boxes take: a text refused (red) leaves
// the figures of the last value taken, never one worked out from the refused text.
TEST_F(ProgramSession, TheInputHelpsFiguresKeepTheLastValueABoxTook) {
    showMainWindow();
    choose("MNUTypeIndata");
    ASSERT_NE(shownForm("SetIndata"), nullptr);
    auto *flats = control<QLineEdit>("SetIndata", "AntalLägenheter", 0);
    auto *persons = control<plat::Label>("SetIndata", "AntalPersoner", 0);
    auto *total = control<plat::Label>("SetIndata", "AntalPersoner", 7);
    ASSERT_TRUE(flats && persons && total);
    auto number = [](plat::Label *l) { return QString(l->Caption()).replace(',', '.').toDouble(); };
    qeltest::typeInto(flats, "10");
    const double ten = number(persons);
    ASSERT_GT(ten, 0) << "the statistics give persons to a flat";
    qeltest::typeInto(flats, "20");
    EXPECT_NEAR(number(persons), 2 * ten, 0.011) << "twice the flats, twice the persons";
    const QString taken = persons->Caption(), takenTotal = total->Caption();
    for (const char *refused : {"1e17", "abc", "-3"}) {
        qeltest::typeInto(flats, refused);
        EXPECT_TRUE(NumericBoxes::isMarked(flats)) << refused;
        EXPECT_EQ(persons->Caption(), taken) << refused;
        EXPECT_EQ(total->Caption(), takenTotal) << refused;
    }

    // The heat per square metre of an activity, worked out from the persons' floor area.
    auto *activities = control<QListWidget>("SetIndata", "List", 3);
    auto *area = control<QLineEdit>("SetIndata", "PersonPerM2");
    auto *heat = control<plat::Label>("SetIndata", "ResultToRoom");
    ASSERT_TRUE(activities && area && heat);
    ASSERT_GT(activities->count(), 0);
    activities->setCurrentRow(0);
    qeltest::typeInto(area, "20");
    const QString at20 = heat->Caption();
    ASSERT_FALSE(at20.isEmpty());
    for (const char *refused : {"1e5", "x"}) {
        qeltest::typeInto(area, refused);
        EXPECT_TRUE(NumericBoxes::isMarked(area)) << refused;
        EXPECT_EQ(heat->Caption(), at20) << refused;
    }
    click("SetIndata", "Cancel");
}

// The captions a window shows: labels, buttons, frames, tabs and its title, "&" marks left out.
std::vector<std::string> shownCaptions(QWidget &w) {
    std::vector<std::string> out;
    auto put = [&](QString t) {
        t.remove('&');
        t = t.trimmed();
        if (!t.isEmpty())
            out.push_back(t.toStdString());
    };
    put(w.windowTitle());
    for (QWidget *c : w.findChildren<QWidget *>()) {
        if (!c->isVisibleTo(&w))
            continue;
        if (auto *l = qobject_cast<QLabel *>(c))
            put(l->text());
        else if (auto *b = qobject_cast<QAbstractButton *>(c))
            put(b->text());
        else if (auto *g = qobject_cast<QGroupBox *>(c))
            put(g->title());
        else if (auto *t = qobject_cast<QTabBar *>(c))
            for (int i = 0; i < t->count(); ++i)
                put(t->tabText(i));
    }
    return out;
}

// A language's texts by their words: every text of the file that the other language words otherwise.
std::map<std::string, int> textsOnlyIn(const Language &one, const Language &other) {
    std::map<std::string, int> only;
    std::set<std::string> others;
    for (int n = 0; n <= Language::lastMarkedText; ++n)
        others.insert(QString::fromStdString(other.Strings(n)).remove('&').trimmed().toStdString());
    for (int n = 0; n <= Language::lastMarkedText; ++n) {
        const std::string t = QString::fromStdString(one.Strings(n)).remove('&').trimmed().toStdString();
        if (t.size() > 2 && t != "<" + std::to_string(n) + ">" && !others.count(t))
            only.emplace(t, n);
    }
    return only;
}

// After a switch of language in the options window every caption of the windows open and opened later
// is in the language chosen: the results window's, the design-power window's and the simple hot-water
// window's, nothing left in the language before.
TEST_F(ProgramSession, EveryCaptionFollowsALanguageSwitch) {
    ResultsWindow &res = showMainWindow();
    const Language english = popt().Language();
    std::string swedishFile = "Svenska.cod";
    Language swedish = popt().Language();
    ASSERT_EQ(swedish.SetLanguage(swedishFile), 2);
    const std::map<std::string, int> onlyEnglish = textsOnlyIn(english, swedish);
    const std::map<std::string, int> onlySwedish = textsOnlyIn(swedish, english);
    ASSERT_GT(onlyEnglish.size(), 1000u);

    // The captions of w that are words of the language left.
    auto leftOver = [](QWidget &w, const std::map<std::string, int> &before) {
        std::string found;
        for (const std::string &caption : shownCaptions(w))
            if (const auto at = before.find(caption); at != before.end())
                found += "\"" + caption + "\" (" + std::to_string(at->second) + ") ";
        return found;
    };
    // Opens the window of the menu entry, looks at it and closes it, modal or not.
    auto opened = [&](const char *entry, const char *name, const std::map<std::string, int> &before) {
        std::string found = "not shown";
        bool looked = false;
        auto look = [&] {
            if (looked)
                return;
            if (plat::Form *f = shownForm(name)) {
                looked = true;
                found = leftOver(*f, before);
                f->close();
            }
        };
        QTimer::singleShot(0, look);
        choose(entry);
        look();
        return found;
    };
    for (const auto &[name, before] :
         {std::pair{"Svenska", &onlyEnglish}, std::pair{"English", &onlySwedish}}) {
        SCOPED_TRACE(name);
        switchTo(name);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(leftOver(res, *before), "") << "the results window";
        std::string menus;
        for (QAction *a : window->menuBar()->actions())
            if (const auto at = before->find(a->text().remove('&').trimmed().toStdString());
                at != before->end())
                menus += at->first + " ";
        EXPECT_EQ(menus, "") << "the main window's menus";
        takePicture(std::string("after_switch_to_") + name);
        EXPECT_EQ(opened("MNU_DimEff", "DimEffekt", *before), "");
        // The simple hot-water dialog (the detailed one keeps the fixed texts it has in every language).
        projectHotWater().Menu = 0;
        EXPECT_EQ(opened("MNUQtvv", "HotWater", *before), "");
    }
}

// Energifördelning open through a switch of language shows what it shows when opened afresh in the new
// language: every caption, the part-of-the-heat list's entries included.
TEST_F(ProgramSession, TheOpenEnergyDistributionFollowsALanguageSwitchAsIfOpenedAfresh) {
    showMainWindow();
    const auto captions = [](plat::Form &w) {
        std::vector<std::string> out = shownCaptions(w);
        for (QComboBox *list : w.findChildren<QComboBox *>())
            if (list->isVisibleTo(&w))
                for (int i = 0; i < list->count(); ++i)
                    out.push_back(list->itemText(i).toStdString());
        return out;
    };
    auto &slot = resultsWindows().energyDistributionForm();
    for (const char *name : {"Svenska", "English"}) {
        SCOPED_TRACE(name);
        slot.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        choose("MNUEnergyDistribution");
        plat::Form *open = shownForm("EnergyDistribution");
        ASSERT_NE(open, nullptr);
        const std::vector<std::string> before = captions(*open);
        switchTo(name);
        ASSERT_FALSE(HasFatalFailure());
        const std::vector<std::string> followed = captions(*open);
        EXPECT_NE(followed, before);
        slot.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        choose("MNUEnergyDistribution");
        plat::Form *fresh = shownForm("EnergyDistribution");
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(followed, captions(*fresh));
    }
    slot.unload();
}

// Every modeless window the main window has open through a switch of language shows what it shows when
// opened afresh in the new language, its table's headings included.
TEST_F(ProgramSession, EveryOpenModelessWindowFollowsALanguageSwitchAsIfOpenedAfresh) {
    showMainWindow();
    struct Opened {
        const char *entry, *form;
    };
    // (The climate-control dialog keeps the main window's menus busy while it is open: no switch then.)
    const Opened windows[] = {{"MNUEnergyDistribution", "EnergyDistribution"},
                              {"mnuMonthValues", "MonthData"},
                              {"MNUSpecEnergy", "BBRText12"},
                              {"MNUBatch", "Batch"},
                              {"MNUEnergyBalance", "EnergyBalance"},
                              {"MNUEnergyBalanceMonth", "EnergyBalanceMonth"},
                              {"MNU_IndoorTempAverageShow", "IndoorTempAverageShow"},
                              {"MNU_FlowSun", "SolarGraph"},
                              {"MNUMaxHeatPower", "Power_show"},
                              {"MNU_SolPer", "Persol"},
                              {"systems", "System"}};
    // What the window shows: its captions and the entries of its own menu bar.
    const auto captions = [](plat::Form &w) {
        std::vector<std::string> out = shownCaptions(w);
        for (QMenuBar *bar : w.findChildren<QMenuBar *>())
            for (QAction *a : bar->actions())
                if (a->isVisible())
                    out.push_back(a->text().remove('&').toStdString());
        return out;
    };
    const auto closeAll = [&] {
        for (const Opened &o : windows)
            if (plat::Form *f = shownForm(o.form))
                f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    for (const char *name : {"Svenska", "English"}) {
        SCOPED_TRACE(name);
        closeAll();
        for (const Opened &o : windows) {
            choose(o.entry);
            ASSERT_NE(shownForm(o.form), nullptr) << o.form;
        }
        switchTo(name);
        ASSERT_FALSE(HasFatalFailure());
        std::vector<std::vector<std::string>> followed;
        for (const Opened &o : windows) {
            plat::Form *f = shownForm(o.form);
            ASSERT_NE(f, nullptr) << o.form << " closed by the switch";
            followed.push_back(captions(*f));
        }
        closeAll();
        for (std::size_t i = 0; i < std::size(windows); ++i) {
            choose(windows[i].entry);
            plat::Form *fresh = shownForm(windows[i].form);
            ASSERT_NE(fresh, nullptr) << windows[i].form;
            EXPECT_EQ(followed[i], captions(*fresh)) << windows[i].form;
            fresh->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    closeAll();
}

// In either language each access key of the menu bar opens one menu: Alt and the underlined letter of a
// shown menu names no other shown menu (Visa and Verktyg both underlined V once).
TEST_F(ProgramSession, EveryMenuOfTheMenuBarHasAnAccessKeyOfItsOwnInBothLanguages) {
    showMainWindow();
    for (const char *name : {"Svenska", "English"}) {
        SCOPED_TRACE(name);
        switchTo(name);
        ASSERT_FALSE(HasFatalFailure());
        std::map<QKeySequence, std::vector<std::string>> menus;
        for (QAction *a : window->menuBar()->actions())
            if (a->isVisible() && !a->isSeparator())
                if (const QKeySequence key = QKeySequence::mnemonic(a->text()); !key.isEmpty())
                    menus[key].push_back(a->text().toStdString());
        ASSERT_GE(menus.size(), 6u);
        for (const auto &[key, named] : menus)
            EXPECT_EQ(named.size(), 1u)
                << key.toString().toStdString() << " opens " << named.front() << " and " << named.back();
    }
}

// After a switch of language, English to Swedish and back, every caption of the results window is the new
// language's text of its number at once: the four view buttons, the heat-supply table's headings and rows
// in the supply view, and the window's option window opened after the switch.
TEST_F(ProgramSession, TheResultsWindowsViewButtonsAndSupplyTableFollowALanguageSwitch) {
    ResultsWindow &res = showMainWindow();
    const Language english = popt().Language();
    std::string swedishFile = "Svenska.cod";
    Language swedish = popt().Language();
    ASSERT_EQ(swedish.SetLanguage(swedishFile), 2);

    const auto bare = [](QString t) { return t.remove('&').trimmed().toStdString(); };
    const auto word = [&](const Language &l, int n) { return bare(QString::fromStdString(l.Strings(n))); };
    // The view buttons and the text numbers they show.
    const char *const views[] = {"ViewEnergyStapleSelect", "ViewPowerStapleSelect", "ViewDurationSelect",
                                 "ViewSystemSelect"};
    // The supply table's headings, block headings and sum labels.
    const int supplyTexts[] = {4346, 4347, 4348, 4349, 4330, 4342, 4332};
    struct Switch {
        const char *name;
        const Language *now, *before;
    };
    for (const auto &[name, now, before] :
         {Switch{"Svenska", &swedish, &english}, Switch{"English", &english, &swedish}}) {
        SCOPED_TRACE(name);
        switchTo(name);
        ASSERT_FALSE(HasFatalFailure());
        for (const char *button : views) {
            auto *b = res.find<plat::CommandButton>(QString::fromLatin1(button));
            ASSERT_NE(b, nullptr) << button;
            const int n = b->Tag().toInt();
            ASSERT_GT(n, 0) << button;
            ASSERT_NE(word(*now, n), word(*before, n)) << button << " has one text in both languages";
            EXPECT_EQ(bare(b->text()), word(*now, n)) << button;
        }
        auto *system = res.find<QAbstractButton>(QStringLiteral("ViewSystemSelect"));
        system->click();
        QApplication::processEvents();
        auto *grid = res.findChild<QWidget *>(QStringLiteral("SupplyGrid"));
        ASSERT_TRUE(grid && grid->isVisibleTo(&res));
        std::set<std::string> cells;
        for (QLabel *l : grid->findChildren<QLabel *>())
            cells.insert(bare(l->text()));
        for (int n : supplyTexts) {
            EXPECT_TRUE(cells.count(word(*now, n)))
                << "supply table lacks " << n << " \"" << word(*now, n) << "\"";
            if (word(*now, n) != word(*before, n)) {
                EXPECT_FALSE(cells.count(word(*before, n))) << "supply table keeps " << n;
            }
        }
        takePicture(std::string("supply_after_switch_to_") + name);
        QTimer::singleShot(0, [&] {
            plat::Form *o = shownForm("OptionRes");
            ASSERT_NE(o, nullptr);
            for (plat::Control *c : o->controls()) {
                const int n = c->Tag().toInt();
                auto *b = qobject_cast<QAbstractButton *>(c->asWidget());
                if (b && n > 0 && word(*now, n) != word(*before, n)) {
                    EXPECT_EQ(bare(b->text()), word(*now, n)) << "option window, text " << n;
                }
            }
            o->close();
        });
        choose("MNUScreenOptions");
        res.find<QAbstractButton>(QStringLiteral("ViewEnergyStapleSelect"))->click();
        QApplication::processEvents();
    }
}
