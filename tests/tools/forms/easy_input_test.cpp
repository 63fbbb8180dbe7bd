// The standard-building dialog opened from the File menu on a catalogue of the test's own: the save
// question first, the worked scaling, an untitled project, a missing file refused, and maintenance that
// writes only to the user's copy.
#include "tools/forms/easy_input.h"

#include "climate/climate_class.h"
#include "climate/climate_globals.h"
#include "common/forms/window_slot.h"
#include "platform/atomic_file.h"
#include "platform/folders.h"
#include "project/project_document.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "results/result_store.h"
#include "results/resultat_class.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/figures.h"
#include "support/qt_calculated_program.h"
#include "tools/forms/tools_windows_state.h"
#include "ui/forms/grunden.h"
#include "ui/forms/windows_state_access.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace qel;

// Gives the tests a private catalogue with one type, "Kontor", and one building, "hus", beside an
// open project that has unsaved changes, and then works the standard-building dialog on them.
// SetUp points the settings at that catalogue, a test opens the dialog from the menu, and OK asks
// about saving before it loads and scales the building into the open project. The catalogue and
// the climate folders are therefore set before the dialog opens. Maintenance is checked on disk,
// in the shipped folder and in the user's copy.
class EasyInputWindow : public qeltest::CalculatedProgram {
protected:
    void SetUp() override {
        qeltest::CalculatedProgram::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so it has to be
        // looked for here before the project is touched.
        if (HasFatalFailure())
            return;
        shipped = root.path() / "TypicalBuildings";
        // The user's copy is per process: each test starts without one.
        fs::remove_all(plat::folders::appDataFolder() / "TypicalBuildings");
        fs::create_directories(shipped / "Kontor");
        popt().GetAdress().TypeBuild().Dir = shipped.string();
        // The worked standard building, written from the open project.
        Project &p = project();
        // The open project is borrowed to write the catalogue file, and this copy brings it back
        // afterwards.
        before = std::make_unique<Project>(p);
        // The figures fit together: 1000 m² on 2 storeys gives 500 for floor and roof, and 3000 /
        // 1000 gives a height of 3. The windows are a fifth of their walls, 60 of 300 and 30 of
        // 150.
        p.Qe_VOLYM = 3000;
        p.Qe_Totalyta = 1000;
        p.Qe_Floor(3) = 2;
        p.Qe_Floor(0) = 500;
        p.Qe_Roof(0) = 500;
        for (int i : {0, 2}) {
            p.Qe_Wall(i, 0) = 300;
            p.Qe_Window(i, 0) = 60;
            p.Qe_PortArea(i) = 4;
        }
        for (int i : {1, 3}) {
            p.Qe_Wall(i, 0) = 150;
            p.Qe_Window(i, 0) = 30;
            p.Qe_PortArea(i) = 2;
        }
        // Has to come before the project is put back, because the bytes are made from the open
        // document as it stands now.
        ASSERT_TRUE(plat::replaceFileAtomically(
            shipped / "Kontor" / "hus.qel",
            ProjectFileBytes(openDocument().parts(), (shipped / "Kontor" / "hus.qel").string())));
        // The å is written as the single byte E5, not as UTF-8, and the line ends in CR LF; the
        // dialog is later expected to show "två" and a plain line feed. The temporary stream
        // closes at the end of the statement, so the file is complete.
        std::ofstream(shipped / "Kontor" / "hus.qei", std::ios::binary) << "Kontor i tv\xe5 plan\r\n";
        p = *before; // the open project is the one it was
        // A path with no file behind it: should the program save the project, the file appears and
        // the test can see it.
        p.Ps_AktuelProjectFile = (root.path() / "eget.qel").string();
        // A change time that differs from the saved one marks the project as changed, which brings
        // up the save question on OK.
        p.Pv_ChangeTime = p.SavedChangeTime + 1; // an unsaved change
    }

    // The dialog is not modal: trigger() returns while it is open, and the window is then fetched
    // from the program's window state. EXPECT is used because ASSERT needs a function that returns
    // nothing.
    EasyInput &openedFromTheMenu(Grunden &main) {
        QAction *entry = main.menuAction("MNUTypicalBuilding");
        EXPECT_NE(entry, nullptr);
        EXPECT_TRUE(entry && entry->isEnabled());
        entry->trigger();
        EasyInput *w = toolsWindows().easyInput();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    fs::path shipped;
    std::unique_ptr<Project> before;
};

TEST_F(EasyInputWindow, OkAsksToSaveFirstThenStartsTheScaledBuildingUntitled) {
    Grunden main;
    main.show();
    EasyInput &w = openedFromTheMenu(main);
    ASSERT_EQ(w.I_Type()->count(), 1);
    EXPECT_EQ(w.I_Type()->item(0)->text(), "Kontor");
    ASSERT_EQ(w.I_Constr()->count(), 1);
    EXPECT_EQ(w.I_Constr()->item(0)->text(), "hus");
    EXPECT_EQ(w.I_Info()->toPlainText().toStdString(), "Kontor i två plan\n");
    // The dialog's own starting dimensions, not those of the stored building; the expected results
    // below follow from 40, 20 and 3.
    EXPECT_EQ(w.dimension(0)->text(), "40");
    EXPECT_EQ(w.dimension(1)->text(), "20");
    EXPECT_EQ(w.dimension(2)->text(), "3");
    check(w, "English");

    // Remembers how many questions came earlier, so that the entry at this index is the first one
    // OK asks.
    const std::size_t asked = prompt.asked().size();
    prompt.answer(MsgResult::No); // do not save the open project's changes
    w.ok_Click();
    ASSERT_GT(prompt.asked().size(), asked);
    EXPECT_EQ(prompt.asked()[asked].buttons, MsgButtons::YesNoCancel) << "the save question comes first";

    const Project &p = project();
    struct Case {
        const char *what;
        float got, want;
    } cases[] = {
        {"wall 0", p.Qe_Wall(0, 0), 360},    {"wall 1", p.Qe_Wall(1, 0), 180},
        {"wall 2", p.Qe_Wall(2, 0), 360},    {"wall 3", p.Qe_Wall(3, 0), 180},
        {"floor", p.Qe_Totalyta, 2400},      {"volume", p.Qe_VOLYM, 7200},
        {"door 0", p.Qe_PortArea(0), 3.2f},  {"door 1", p.Qe_PortArea(1), 1.6f},
        {"window 0", p.Qe_Window(0, 0), 72}, {"window 1", p.Qe_Window(1, 0), 36},
        {"storeys", p.Qe_Floor(3), 3},       {"roof", p.Qe_Roof(0), 800},
    };
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(c.got, c.want) << c.what;
    EXPECT_EQ(p.Ps_AktuelProjectFile, "") << "untitled: the first save asks for a file";
    EXPECT_EQ(p.ProjectTitle, "hus");
    EXPECT_FALSE(fs::exists(root.path() / "eget.qel")) << "No was the answer: nothing saved";
    // The closed dialog is deleted by a posted event. No event loop runs here, so the event is
    // delivered by hand before the window state is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(toolsWindows().easyInput(), nullptr) << "the dialog closes after the start";
}

TEST_F(EasyInputWindow, AMissingStandardBuildingIsRefusedAndTheOpenProjectIsNotScaled) {
    Grunden main;
    main.show();
    EasyInput &w = openedFromTheMenu(main);
    // Removed after the dialog has filled its lists, so "hus" is still chosen and the loss is met
    // on OK.
    fs::remove(shipped / "Kontor" / "hus.qel");
    const float wall = project().Qe_Wall(0, 0), volume = project().Qe_VOLYM;
    prompt.answer(MsgResult::No);
    w.ok_Click();
    ASSERT_FALSE(prompt.asked().empty());
    EXPECT_NE(prompt.asked().back().text.find("cannot be found"), std::string::npos)
        << prompt.asked().back().text;
    // Walls, volume and file path are compared because a start that got halfway would have changed
    // them.
    EXPECT_EQ(project().Qe_Wall(0, 0), wall);
    EXPECT_EQ(project().Qe_VOLYM, volume);
    EXPECT_EQ(project().Ps_AktuelProjectFile, (root.path() / "eget.qel").string());
    w.Unload();
}

TEST_F(EasyInputWindow, TheClimatesOfBothFoldersAreListedAndTheChosenOneReplacesTheBuildings) {
    Grunden main;
    main.show();
    // What the two climate folders hold: the .clm files, then the .klm files.
    const auto count = [](const std::string &folder, const std::string &ext) {
        int n = 0;
        for (const auto &e : fs::directory_iterator(folder))
            if (e.is_regular_file() && e.path().extension() == ext)
                ++n;
        return n;
    };
    const int clm = count(popt().GetAdress().Climate().Dir, ".clm");
    const int klm = count(popt().GetAdress().ClimateKLM().Dir, ".klm");
    // Two .clm files at least, and one .klm file, so that both folders add to the list and there
    // is a climate to choose besides the first.
    ASSERT_GE(clm, 2);
    ASSERT_GE(klm, 1);
    EasyInput &w = openedFromTheMenu(main);
    ASSERT_EQ(w.I_Site()->count(), clm + klm);
    EXPECT_EQ(w.siteIndex(), 0) << "the first climate is chosen";
    EXPECT_EQ(w.I_Site()->currentRow(), 0);
    // Searched for by name, so the test does not depend on the order of the list.
    int stockholm = -1;
    for (int i = 0; i < w.I_Site()->count(); ++i)
        if (w.I_Site()->item(i)->text() == "Stockholm")
            stockholm = i;
    ASSERT_GE(stockholm, 0) << "37416 Stockholm.clm is listed by its site name";
    // The project must start in another climate, or the comparison after OK would pass without any
    // replacement.
    ASSERT_NE(climate().ProjectClimate->SiteNr, 37416);
    w.I_Site()->setCurrentRow(stockholm);
    EXPECT_EQ(w.siteIndex(), stockholm);
    prompt.answer(MsgResult::No);
    w.ok_Click();
    // The standard building now stands in the chosen climate, scaled as asked.
    EXPECT_EQ(climate().ProjectClimate->SiteNr, 37416);
    EXPECT_EQ(climate().ChosenSiteNr, 37416);
    EXPECT_FLOAT_EQ(project().Qe_Totalyta, 2400);
}

TEST_F(EasyInputWindow, WithoutClimateFilesNoClimateIsChosen) {
    Grunden main;
    main.show();
    const fs::path empty = root.path() / "no-climates";
    fs::create_directories(empty);
    const std::string clm = popt().GetAdress().Climate().Dir, klm = popt().GetAdress().ClimateKLM().Dir;
    // The folders are empty just while the dialog opens and fills its list. They are put back at
    // once, so the rest of the test runs with the normal settings.
    popt().GetAdress().Climate().Dir = empty.string();
    popt().GetAdress().ClimateKLM().Dir = empty.string();
    EasyInput &w = openedFromTheMenu(main);
    popt().GetAdress().Climate().Dir = clm;
    popt().GetAdress().ClimateKLM().Dir = klm;
    ASSERT_EQ(w.I_Site()->count(), 1);
    EXPECT_EQ(w.I_Site()->item(0)->text().toStdString(), popt().Language().Strings(5058));
    EXPECT_EQ(w.siteIndex(), -1);
    // Selecting the row by hand must not turn row 0 into climate 0; the index stays at -1.
    w.I_Site()->setCurrentRow(0);
    EXPECT_EQ(w.siteIndex(), -1) << "the placeholder chooses no climate";
    const std::int32_t site = climate().ProjectClimate->SiteNr;
    prompt.answer(MsgResult::No);
    w.ok_Click();
    // Without a chosen climate the project keeps its site, while the building is still loaded and
    // scaled.
    EXPECT_EQ(climate().ProjectClimate->SiteNr, site);
    EXPECT_FLOAT_EQ(project().Qe_Totalyta, 2400);
}

TEST_F(EasyInputWindow, MaintenanceChecksNamesAndWritesOnlyTheUsersCopy) {
    Grunden main;
    main.show();
    EasyInput &w = openedFromTheMenu(main);
    const fs::path user = plat::folders::appDataFolder() / "TypicalBuildings";
    w.setEditMode(true);

    // A bad name is refused and the panel stays open for a correction.
    w.openChange(1);
    ASSERT_TRUE(w.ChangeMenu()->isVisible());
    // A step up to the parent folder, a leading dot, an empty name and a path separator: none may
    // become a folder name.
    for (const char *bad : {"../ut", ".dold", "", "a/b"}) {
        w.ChangeName()->setText(bad);
        w.ChangeOk_Click();
        EXPECT_TRUE(w.ChangeMenu()->isVisible()) << bad;
    }
    // Where "../ut" would have landed, seen from the shipped catalogue.
    EXPECT_FALSE(fs::exists(shipped.parent_path() / "ut"));
    w.ChangeName()->setText("Kontor"); // taken by the shipped catalogue
    w.ChangeOk_Click();
    EXPECT_TRUE(w.ChangeMenu()->isVisible());
    w.ChangeName()->setText("Skola");
    w.ChangeOk_Click();
    EXPECT_FALSE(w.ChangeMenu()->isVisible());
    EXPECT_TRUE(fs::is_directory(user / "Skola"));
    EXPECT_FALSE(fs::exists(shipped / "Skola"));
    // The list joins both folders, the shipped "Kontor" and the user's "Skola", and the new type
    // is selected. The buildings added next therefore go into "Skola".
    ASSERT_EQ(w.I_Type()->count(), 2);
    EXPECT_EQ(w.I_Type()->currentItem()->text(), "Skola");

    // A new standard building stores the open project and the information text standing in the box.
    w.I_Info()->setPlainText("Ny skola");
    w.openChange(4);
    w.ChangeName()->setText("liten");
    w.ChangeOk_Click();
    EXPECT_TRUE(fs::is_regular_file(user / "Skola" / "liten.qel"));
    std::ifstream info(user / "Skola" / "liten.qei", std::ios::binary);
    // The text in the box has no line end; the file gets one, as CR LF.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(info), {}), "Ny skola\r\n");
    ASSERT_EQ(w.I_Constr()->count(), 1);

    // Renaming onto a taken name is refused; nothing is overwritten.
    w.openChange(4);
    w.ChangeName()->setText("stor");
    w.ChangeOk_Click();
    w.I_Constr()->setCurrentRow(0);
    // The order of the two buildings is not taken for granted: whichever stands first is renamed
    // to the name of the other.
    const std::string first = w.I_Constr()->item(0)->text().toStdString();
    const std::string other = first == "liten" ? "stor" : "liten";
    w.openChange(5);
    w.ChangeName()->setText(QString::fromStdString(other));
    w.ChangeOk_Click();
    EXPECT_TRUE(w.ChangeMenu()->isVisible());
    // Both files must still be there: a rename that went through would leave one.
    EXPECT_TRUE(fs::exists(user / "Skola" / "liten.qel"));
    EXPECT_TRUE(fs::exists(user / "Skola" / "stor.qel"));
    // A refusal leaves the panel open, so it is closed by hand before the next task.
    w.ChangeMenu()->hide();

    // The shipped type cannot be renamed.
    w.I_Type()->setCurrentRow(
        w.I_Type()->findItems("Kontor", Qt::MatchExactly).front() == w.I_Type()->item(0) ? 0 : 1);
    w.openChange(2);
    w.ChangeName()->setText("Kontor2");
    w.ChangeOk_Click();
    EXPECT_TRUE(w.ChangeMenu()->isVisible());
    EXPECT_TRUE(fs::is_directory(shipped / "Kontor"));
    w.Unload();
}

// The summary button adds the open project's latest run to the information text: the powers of its three
// users, by day and by night.
TEST_F(EasyInputWindow, TheSummaryAddsTheUsersPowersOfTheLatestRun) {
    // The powers go into the latest run before the window opens, and the button reads them from
    // there.
    ResultatClass &r = qel::state().run.results->Resultat();
    const char *powers[3][2] = {{"12.0", "3.0"}, {"7.0", "1.0"}, {"4.0", "2.0"}}; // W/m²
    for (int k = 0; k < 3; ++k) {
        FysikalClass *user = r.User(k + 1, 0);
        ASSERT_NE(user, nullptr) << k;
        // Both indexes of the results start at 1: users 1 to 3, and power 1 for the day, 2 for the
        // night.
        for (int j = 0; j < 2; ++j)
            user->setEff(j + 1, qeltest::parseDouble(powers[k][j]));
    }
    Grunden main;
    main.show();
    EasyInput &w = openedFromTheMenu(main);
    QPushButton *summary = w.findChild<QPushButton *>("AddInfo");
    ASSERT_NE(summary, nullptr);
    summary->click();
    const std::string info = w.I_Info()->toPlainText().toStdString();
    const auto T = [](int n) { return popt().Language().Strings(n); };
    // Language text numbers for the names of the three users, in the same order as the rows of
    // powers.
    const int users[3] = {879, 5053, 2295};
    for (int k = 0; k < 3; ++k) {
        // With a point whatever the machine's sign, as the catalogue's other figures.
        const std::string line = T(users[k]) + " " + T(481) + " = " + powers[k][0] + " W/m² " + T(5050) +
                                 " = " + powers[k][1] + " W/m² ";
        // The decimal is kept, "12.0" and not "12", and the day's figure stands before the
        // night's. Searching for the line leaves room for other text around it.
        EXPECT_NE(info.find(line), std::string::npos) << line << " in " << info;
    }
    w.Unload();
}

TEST_F(EasyInputWindow, InSwedishItsCaptionsAreWhole) {
    std::string name = "Svenska.cod";
    ASSERT_EQ(popt().Language().SetLanguage(name), 2);
    Grunden main;
    main.show();
    EasyInput &w = openedFromTheMenu(main);
    // Edit mode is turned on first, so that the picture is taken with the dialog in its
    // maintenance state.
    w.setEditMode(true);
    QApplication::processEvents();
    check(w, "Svenska");
    w.Unload();
}

} // namespace
