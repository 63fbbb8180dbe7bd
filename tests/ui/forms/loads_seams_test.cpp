// The loads windows as the program opens them, through their builders after the open project's run: each
// shows the open project's values, and what it stores or asks goes to the program's project and prompt. The
// two hot-water dialogs' OK dates the open project's change by the program's clock.
#include "common/forms/form_translation.h"
#include "common/main_window_interface.h"
#include "common/number_input.h"
#include "hotwater/forms/hot_water_form.h"
#include "hotwater/forms/hot_water_ii_form.h"
#include "hotwater/forms/nci_box.h"
#include "hotwater/hot_water_globals.h"
#include "loads/forms/extra_el.h"
#include "loads/forms/klomat_temperaturer.h"
#include "loads/forms/per_list.h"
#include "loads/forms/set_indata.h"
#include "loads/forms/user.h"
#include "loads/loads_globals.h"
#include "platform/qt/form_controls.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "startup/data_libraries.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"
#include "support/figures.h"
#include "support/manual_clock.h"
#include "support/qt_calculated_program.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_loads_windows.h"
#include "ui/forms/program_window_contexts.h"
#include "ui/forms/windows_state_access.h"

#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using namespace qel;

class LoadsSeams : public qeltest::CalculatedProgram {
protected:
    // A value as the program shows it on this machine.
    static std::string shown(float v) { return vb::CStr(v, programServices().numberFormat().decimalSign); }
    static void type(plat::TextBox *box, float v) {
        box->setFocus();
        qeltest::typeInto(box, shown(v).c_str());
        emit box->textEdited(box->text());
        emit box->editingFinished();
    }
};

TEST_F(LoadsSeams, TheIndoorTemperaturesShowTheProjectsLimitsRefuseABadBandAndOkStoresTheTypedLimit) {
    Project &p = project();
    // Limits of their own, so that a dialog on other tables shows.
    p.Lv_MinTillatenTemp(1, 1) = 20.5f;
    p.Lv_MaxTillatenTemp(1, 1) = 26.5f;
    plat::FormSlot<KlomatTemperaturer> slot;
    KlomatTemperaturer &w = slot.load(programIndoorTemperaturesContext());
    w.show();
    auto *lowest = w.ctl<plat::TextBox>("Value", 0);
    EXPECT_EQ(lowest->text().toStdString(), shown(20.5f));
    EXPECT_EQ(w.ctl<plat::TextBox>("Value", 4)->text().toStdString(), shown(26.5f));

    // A lowest limit above the highest is told through the program's prompt, and nothing is stored.
    p.Pv_ChangeTime = -1;
    type(lowest, 27.5f);
    const size_t before = prompt.asked().size();
    w.ctl<plat::CommandButton>("ok")->click();
    ASSERT_EQ(prompt.asked().size(), before + 1);
    EXPECT_NE(prompt.asked().back().text.find(shown(27.5f)), std::string::npos) << prompt.asked().back().text;
    EXPECT_TRUE(slot.isLoaded());
    EXPECT_EQ(p.Lv_MinTillatenTemp(1, 1), 20.5f);
    EXPECT_EQ(p.Pv_ChangeTime, -1);

    type(lowest, 19.5f);
    w.ctl<plat::CommandButton>("ok")->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(slot.isLoaded());
    EXPECT_EQ(project().Lv_MinTillatenTemp(1, 1), 19.5f) << "OK stored it in the open project";
    EXPECT_NE(project().Pv_ChangeTime, -1) << "the change is dated";
}

// A box that holds no number is refused by its own name: its row and its column, so the day's box and the
// night's of one row are told apart.
TEST_F(LoadsSeams, TheIndoorTemperaturesNameTheBoxTypedInWhenTheyRefuseIt) {
    plat::FormSlot<KlomatTemperaturer> slot;
    KlomatTemperaturer &w = slot.load(programIndoorTemperaturesContext());
    w.show();
    const auto caption = [&](const char *label, int index = -1) {
        return w.ctl<plat::Label>(label, index)->Caption().toStdString();
    };
    struct Case {
        int box;
        std::string row, column, other;
    };
    for (const Case &c : {Case{0, caption("Label1", 0), caption("Label2"), caption("Label4")},
                          Case{1, caption("Label1", 0), caption("Label4"), caption("Label2")}}) {
        SCOPED_TRACE(c.box);
        auto *box = w.ctl<plat::TextBox>("Value", c.box);
        const QString before = box->text();
        box->setFocus();
        qeltest::typeInto(box, "x");
        emit box->textEdited(box->text());
        const size_t asked = prompt.asked().size();
        w.ctl<plat::CommandButton>("ok")->click();
        ASSERT_EQ(prompt.asked().size(), asked + 1);
        const std::string told = prompt.asked().back().text;
        EXPECT_NE(told.find(c.row + ","), std::string::npos) << told;
        EXPECT_NE(told.find(" " + c.column), std::string::npos) << told;
        EXPECT_EQ(told.find(" " + c.other), std::string::npos) << told;
        EXPECT_TRUE(slot.isLoaded());
        box->setText(before);
    }
}

TEST_F(LoadsSeams, TheExtraElectricityShowsTheProjectsLinesAndOkStoresTheTypedCount) {
    Project &p = project();
    p.Qe_Antal_ExtraEl = 1;
    p.Qe_ExtraEl(0) = ExtraElEntry{"Seams kettle", 2, 1000, 0, 1.5f, 0, 0, 3.0f};
    p.Pv_ChangeTime = -1;
    plat::FormSlot<ExtraEl> slot;
    ExtraEl &w = slot.load(programExtraElContext());
    w.show();
    EXPECT_EQ(w.ctl<plat::TextBox>("Text1", 0)->text().toStdString(), "Seams kettle");
    EXPECT_EQ(w.ctl<plat::TextBox>("Text2", 0)->text().toStdString(), shown(2));
    w.list().pradd(0);
    type(w.ctl<plat::TextBox>("Text2", 0), 4);
    // Four units of 1.5 kW: the row's power, shown in the machine's number format.
    EXPECT_EQ(w.ctl<plat::Label>("Text7", 0)->Caption().toStdString(), shown(6));
    w.ctl<plat::CommandButton>("ok")->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(slot.isLoaded());
    ASSERT_EQ(project().Qe_Antal_ExtraEl, 1);
    EXPECT_EQ(project().Qe_ExtraEl(0).Antal, 4) << "OK stored it in the open project";
    EXPECT_NE(project().Pv_ChangeTime, -1) << "the change is dated";
}

TEST_F(LoadsSeams, ThePersonListKeepsTheMainWindowWaitingAndOkPutsTheChosenHeatIntoTheProject) {
    QWidget mainWindow;
    plat::FormSlot<PerList> slot;
    PerList &w = slot.load(loadsHost(), programPerListContext(&mainWindow));
    ASSERT_TRUE(w.open());
    EXPECT_FALSE(mainWindow.isEnabled()) << "the main window waits while the list is open";
    // The first activity with a whole number of watts.
    auto *heat = w.ctl<plat::ListBox>("List", 1);
    int row = -1;
    for (int r = 0; r < heat->count() && row < 0; ++r) {
        const std::string t = heat->item(r)->text().trimmed().toStdString();
        if (!t.empty() && t.find_first_not_of("0123456789") == std::string::npos && std::stoi(t) > 0)
            row = r;
    }
    ASSERT_GE(row, 0) << "the people library shows an activity with its heat";
    const float watts = qeltest::parseFloat(heat->item(row)->text().trimmed().toStdString());
    project().PersonHeat = watts + 1;
    project().Pv_ChangeTime = -1;
    heat->setCurrentRow(row);
    w.ctl<plat::CommandButton>("OK_knapp", 0)->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(slot.isLoaded());
    EXPECT_EQ(project().PersonHeat, watts) << "OK put the chosen heat into the open project";
    EXPECT_NE(project().Pv_ChangeTime, -1) << "the change is dated";
    EXPECT_TRUE(mainWindow.isEnabled());
}

TEST_F(LoadsSeams, TheUsersDialogShowsTheOpenProjectsLoadsAndOkStoresTheTypedLoad) {
    // A lighting load of its own on the weekday's summer day of room type 1.
    project().Lv_Load(1, 1, 1, 1, 1) = 7.25f;
    project().Pv_ChangeTime = -1;
    plat::FormSlot<User> slot;
    User &w = slot.load(programUsersContext());
    w.show();
    QCoreApplication::processEvents();
    auto *lighting = w.ctl<plat::TextBox>("bvarde", 0);
    EXPECT_EQ(lighting->text().toStdString(), shown(7.25f));

    type(lighting, 6.5f);
    w.ctl<plat::CommandButton>("OK_knapp")->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(slot.isLoaded());
    EXPECT_EQ(project().Lv_Load(1, 1, 1, 1, 1), 6.5f) << "OK stored it in the open project";
    EXPECT_NE(project().Pv_ChangeTime, -1) << "the change is dated";
}

// The main window's pointer as the dialogs leave it.
class PointerOnly : public MainWindowControls {
public:
    void setResultsWindowEnabled(bool) override {}
    void runResultsView(ResultsView) override {}
    void setMousePointer(int p) override { pointer = p; }
    void setMainWindowVisible(bool) override {}
    void setMenuEnabled(const std::string &, bool) override {}
    void setMenuVisible(const std::string &, bool) override {}
    bool menuChecked(const std::string &) const override { return false; }
    void unloadStartWindow() override {}
    int pointer = -1;
};

// A help button of the users dialog shows its text in the program's help box, and closing the box gives the
// main window its normal pointer back.
TEST_F(LoadsSeams, TheUsersDialogsHelpShowsInTheProgramsHelpBoxWhoseCloseResetsThePointer) {
    auto main = std::make_shared<PointerOnly>();
    mainWindowState().controls = main;
    plat::FormSlot<User> slot;
    User &w = slot.load(programUsersContext());
    w.show();
    QCoreApplication::processEvents();
    plat::FormSlot<nci_box> &box = hotWaterWindows().nciBox();
    ASSERT_FALSE(box.isLoaded());
    main->pointer = 11; // left busy
    w.ctl<plat::CommandButton>("hlp", 0)->click();
    ASSERT_TRUE(box.isLoaded()) << "the program's help box shows the text";
    EXPECT_EQ(box.form()->Ifotxt->Caption().toStdString(), popt().Language().Strings(3142));
    box.form()->Cancel->click();
    EXPECT_EQ(main->pointer, 0);
    EXPECT_FALSE(box.isLoaded());
    slot.unload();
    mainWindowState().controls.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(LoadsSeams, TheInputHelpListsTheProgramsWindowTypesAndPutsTheChosenUValueIntoTheProject) {
    // The first window type of the program's library whose U-value is a plain number.
    const auto &library = dataLibraries().WindowLibrary;
    int row = -1;
    for (int r = 0; r <= 500 && row < 0 && !library[r].Name.empty(); ++r) {
        const std::string &u = library[r].UValue;
        if (!u.empty() && u.find_first_not_of("0123456789,.") == std::string::npos &&
            std::count_if(u.begin(), u.end(), [](char c) { return c == ',' || c == '.'; }) <= 1)
            row = r;
    }
    ASSERT_GE(row, 0) << "the window library holds a type with its U-value";
    std::string u = library[row].UValue;
    std::replace(u.begin(), u.end(), ',', '.');
    const float uValue = qeltest::parseFloat(u);
    project().Qe_Window(0, 2) = uValue + 1;
    project().Pv_ChangeTime = -1;

    QWidget mainWindow;
    plat::FormSlot<SetIndata> slot;
    SetIndata &w = slot.load(programInputHelpContext(&mainWindow));
    w.show();
    EXPECT_FALSE(mainWindow.isEnabled()) << "the main window waits while the help is open";
    auto *names = w.ctl<plat::ListBox>("List", 0);
    ASSERT_GT(names->count(), row);
    EXPECT_EQ(names->item(row)->text().toStdString(), library[row].Name);

    w.ctl<plat::ListBox>("List", 1)->setCurrentRow(row);
    w.ctl<plat::CommandButton>("Set_Window_U", 0)->click();
    EXPECT_FLOAT_EQ(project().Qe_Window(0, 2), uValue) << "the chosen U-value went into the open project";
    w.close(); // what was put in is dated and calculated
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(project().Pv_ChangeTime, -1) << "the change is dated";
    EXPECT_TRUE(mainWindow.isEnabled());
}

// Both hot-water dialogs as the program opens them: the simple one shows the open project's cold water, and
// each OK renews the open project's change stamp from the program's clock.
TEST_F(LoadsSeams, TheHotWaterDialogsShowTheProjectsColdWaterAndTheirOkDatesTheChange) {
    qeltest::ManualClock clock; // 2012-01-02 10:00:00, stamped as YYMMDDhhnnss
    state->clock = &clock;
    constexpr double kStamp = 120102100000.0;
    QWidget mainWindow; // the dialogs open centred on it
    formGlobals().Grunden = &mainWindow;
    Project &p = project();
    p.QVV.TempKallvatten = 7; // so the box is seen to show the open project's
    for (const bool detailed : {false, true}) {
        p.Pv_ChangeTime = -1;
        p.DataChanged = vb::vbTrue;
        plat::Form *f = nullptr;
        if (detailed) {
            f = showHotWater_II(p, projectHotWater(), programHotWaterInputs());
        } else {
            HotWater &simple = showHotWater(p, projectHotWater(), programHotWaterInputs());
            const std::string cold = simple.ctl<plat::TextBox>("TempKallvatten")->text().toStdString();
            EXPECT_EQ(WholeNumber(cold), 7.0) << cold;
            f = &simple;
        }
        ASSERT_NE(f, nullptr) << detailed;
        f->ctl<plat::CommandButton>("ok")->click();
        EXPECT_EQ(p.Pv_ChangeTime, kStamp) << "detailed " << detailed;
        EXPECT_EQ(p.DataChanged, vb::vbFalse) << "detailed " << detailed;
    }
}

} // namespace
