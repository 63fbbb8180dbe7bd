// The production-system dialog, its print page, the heat-pump data viewer and the heat-pump test window,
// driven without a display. Pictures are kept with keepPicture.
#include "common/helper_services.h"
#include "heatsupply/forms/heat_pump_test_form.h"
#include "heatsupply/forms/heatpump_dialog.h"
#include "heatsupply/forms/heatsupply_windows_state.h"
#include "heatsupply/forms/system_curve_chart.h"
#include "heatsupply/forms/system_dialog.h"
#include "heatsupply/forms/system_editor_lock.h"
#include "heatsupply/forms/system_print.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/heat_supply_state.h"
#include "startup/program_state.h"
#include "support/figures.h"
#include "support/qt_kept_pictures.h"
#include "support/scripted_prompt.h"
#include "support/shipped_program.h"
#include "support/test_env.h"
#include "ui/forms/windows_state_access.h"

#include "../heat_test_support.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

using namespace qel;
using namespace qel::heat;

// The stored plants of the program's settings, as the main window hands them over.
std::string plantFolder() {
    // The option is read again at each call, so a test that points HeatPlant().Dir at a folder of
    // its own before it opens the dialog gets that folder listed.
    return popt().GetAdress().HeatPlant().Dir;
}

// Stands in for the main window and counts what the dialog asks of it, so that a test can tell a
// run on the dialog's copy from a recalculation of the project and from a change stamp. The
// counters are not reset, so each test makes its own host and reads totals since the dialog was
// built.
class FakeHost : public ProductionSystemHost {
public:
    int stamps = 0, copyRuns = 0, projectRuns = 0;
    void StampDateTime() override { ++stamps; }
    // A run fills the radiators' heat by day of system 1 with 1000 kWh per unit in the plant.
    void calculate(std::unique_ptr<Primärenergi> &system) override {
        ++copyRuns;
        // The .4 makes the rounding of the table visible: one unit gives 1000.4, shown as 1000,
        // and two give 2000.8, shown as 2001 where cutting off the decimals would show 2000. The
        // figure also tells how many units the calculated copy held.
        system->Energy(1, 1, 2, 1, 1000.4f * static_cast<float>(system->UnitNr));
    }
    void calculateProject() override { ++projectRuns; }
};

// Searches the whole tree below w for an object of type T with this name. EXPECT is used because
// gtest's ASSERT macros cannot stand in a function that returns a value; a wrong name is therefore
// reported and null is still returned.
template <class T> T *child(QWidget &w, const char *name) {
    T *c = w.findChild<T *>(name);
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// What a user's typing does: the text, and the edit signal that only typing raises.
void type(QLineEdit *e, const QString &text) {
    // The text goes in before the signal, so a slot that reads the box finds the new value. A slot
    // may also rewrite the box, as with a count of 999 that reads 255 afterwards, so compare the
    // box and not the string passed in.
    e->setText(text);
    emit e->textEdited(text);
}

void shot(QWidget &w, const char *name) {
    qeltest::keepPicture(w, name);
}

// The state holds a pointer to the prompt in the same object, so a Fixture must stay where it was
// built. Tests declare it first: locals are destroyed in reverse order, and the dialogs then go
// while the prompt and the state still stand.
struct Fixture {
    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    Fixture() {
        state->prompt = &prompt;
        // Message boxes have no user here to close them; with this the click that raises one
        // returns, and the test can read the box afterwards from prompt.asked().
        prompt.okBoxesAnswerThemselves();
    }
};

TEST(SystemWindow, OpensOnACopyAndOkWritesItBackWithANewStamp) {
    Fixture f;
    HeatSupply().Unit(1)->Name = "Panna";
    const int before = HeatSupply().UnitNr;
    FakeHost host;
    SystemDialog d(heatGlobals().HeatSupply, plantFolder, programServices(), host, heatSupplyWindows());
    d.show();
    EXPECT_EQ(host.copyRuns, 1); // the view of one system is calculated as it opens
    // The first argument picks the view whose block of labels is meant: 1 for one system, 2 for
    // two, 3 for any number. The second is the label's number in that block, and the same number
    // need not mean the same thing in another view.
    EXPECT_EQ(d.resultLabel(1, 40)->text(), "Panna");
    EXPECT_EQ(d.resultLabel(1, 11)->text(), "1000"); // Radiatorer, produced by day, whole plant
    EXPECT_EQ(d.resultLabel(1, 10)->text(), "0");    // Ventilation
    EXPECT_FALSE(d.resultLabel(1, 10)->isVisible()); // day rows hidden until asked for
    child<QCheckBox>(d, "DayAndNight")->click();
    EXPECT_TRUE(d.resultLabel(1, 10)->isVisible());
    shot(d, "system-one");

    child<QCheckBox>(d, "Advanced")->click();
    child<QRadioButton>(d, "SystemOption_1")->click();
    // The second system exists in the dialog's workspace alone at this point. The project's count
    // is compared with the one noted before the dialog was built, which would show a workspace
    // that shared its units with the project.
    EXPECT_EQ(d.workspace().UnitNr(), 2);
    EXPECT_EQ(HeatSupply().UnitNr, before);          // the project waits for OK
    EXPECT_EQ(d.resultLabel(2, 11)->text(), "2001"); // system 1 in the first block, 2000.8 kWh

    // A value changed in system 2's panel, then OK of the panel and of the dialog.
    d.OpenSystem(2);
    // setText raises no textEdited signal, so the panel has to take the name and the efficiency
    // without one. Both are looked for twice: in the table after the panel's OK, and in the
    // project's unit 2 after the dialog's OK.
    child<QLineEdit>(d, "OptionText_1")->setText("Värmepump");
    child<QLineEdit>(d, "SEffisim")->setText("3");
    child<QPushButton>(d, "UnitOptionOkSim")->click();
    EXPECT_EQ(d.resultLabel(2, 85)->text(), "Värmepump");
    shot(d, "system-two");
    child<QPushButton>(d, "OkGen")->click();
    EXPECT_EQ(HeatSupply().UnitNr, 2);
    EXPECT_EQ(HeatSupply().Unit(2)->Name, "Värmepump");
    EXPECT_EQ(HeatSupply().Unit(2)->SEffi, 3.0f);
    // One stamp stands for the whole session, although both the number of systems and a unit were
    // changed. The project is not run again on OK, because the accepted copy has already been
    // calculated.
    EXPECT_EQ(host.stamps, 1);
    EXPECT_EQ(host.projectRuns, 0);
}

TEST(SystemWindow, CancelAfterARunOnTheCopyRecalculatesTheProject) {
    Fixture f;
    FakeHost host;
    const int before = HeatSupply().UnitNr;
    {
        SystemDialog d(heatGlobals().HeatSupply, plantFolder, programServices(), host, heatSupplyWindows());
        d.show();
        // Code sets this box before the view with any number of systems is chosen, and without
        // textEdited the count must stay at 1. The same 300 given through type() below does reach
        // the workspace, limited to 25.
        child<QLineEdit>(d, "UnitNr")->setText("300");
        child<QCheckBox>(d, "Advanced")->click();
        child<QRadioButton>(d, "SystemOption_2")->click();
        EXPECT_EQ(d.workspace().UnitNr(), 1); // the typed count went nowhere: the box was set from code
        QLineEdit *nr = child<QLineEdit>(d, "UnitNr");
        type(nr, "300");
        EXPECT_EQ(d.workspace().UnitNr(), 25);
        child<QPushButton>(d, "Cancelgen")->click();
    }
    // Checked after the dialog is gone, so anything its destructor does is covered too. The last
    // results came from a copy with 25 systems, hence the one run of the project; the project
    // itself did not change, hence no stamp.
    EXPECT_EQ(HeatSupply().UnitNr, before);
    EXPECT_EQ(host.projectRuns, 1);
    EXPECT_EQ(host.stamps, 0);
}

TEST(SystemWindow, APlantOfThreeOpensWholeInTheAnyNumberView) {
    Fixture f;
    Primärenergi &s = HeatSupply();
    // The project starts with unit 1 in place, so units 2 and 3 are made here. UnitNr and
    // NrOfUnits are then both set to 3, to agree with the units that exist.
    for (int i = 2; i <= 3; ++i)
        s.Unit(i, std::make_unique<PrimärEnergiUnits>());
    s.Unit(3)->Name = "Solfångare";
    s.UnitNr = s.NrOfUnits = 3;
    // The stored flag is off, yet the box must open ticked, since three systems fit neither the
    // view of one nor that of two. OK at the end gives no stamp, so a tick set by the dialog
    // itself may not count as a change by the user.
    s.Advanced = 0;
    FakeHost host;
    SystemDialog d(heatGlobals().HeatSupply, plantFolder, programServices(), host, heatSupplyWindows());
    d.show();
    EXPECT_EQ(d.workspace().UnitNr(), 3);
    EXPECT_TRUE(child<QCheckBox>(d, "Advanced")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(d, "SystemOption_2")->isChecked());
    EXPECT_TRUE(child<QWidget>(d, "System3")->isVisible());
    type(child<QLineEdit>(d, "SelSys3"), "9"); // above the plant: its last system
    EXPECT_EQ(d.resultLabel(3, 83)->text(), "System 3");
    EXPECT_EQ(d.resultLabel(3, 85)->text(), "Solfångare");
    child<QPushButton>(d, "OkGen")->click();
    EXPECT_EQ(host.stamps, 0); // nothing was changed
    EXPECT_EQ(s.UnitNr, 3);
}

TEST(SystemWindow, CurveOutOfOrderIsRefusedWithItsMessage) {
    Fixture f;
    FakeHost host;
    SystemDialog d(heatGlobals().HeatSupply, plantFolder, programServices(), host, heatSupplyWindows());
    d.show();
    child<QPushButton>(d, "Framledninsopt_0")->click();
    child<QLineEdit>(d, "FramLedningsBryt")->setText("1");
    // These two values do rise, by 0.3 degrees, and are refused all the same, while 17.5 and 18
    // are accepted further down. A plain check that the second is larger than the first would let
    // the refused pair through.
    child<QLineEdit>(d, "OutDTemp_0")->setText("17.5");
    child<QLineEdit>(d, "OutDTemp_1")->setText("17.8");
    child<QPushButton>(d, "FramledningOk")->click();
    // ASSERT stops the test here when no box was shown, because back() on an empty list is
    // undefined.
    ASSERT_FALSE(f.prompt.asked().empty());
    EXPECT_EQ(f.prompt.asked().back().text, "Temperaturer är ej i ordning");
    EXPECT_TRUE(child<QWidget>(d, "FramledningOptions")->isVisible());
    // The box already holds 1 while the copy still has 0: the temperatures are checked before
    // anything is stored, so a refused curve leaves no part of itself behind. The panel stays open
    // for the value to be corrected.
    EXPECT_EQ(d.workspace().SupplyCopy().FrRadCurvFrBryt, 0);
    shot(d, "system-curve");
    child<QLineEdit>(d, "OutDTemp_1")->setText("18");
    child<QPushButton>(d, "FramledningOk")->click();
    EXPECT_FALSE(child<QWidget>(d, "FramledningOptions")->isVisible());
    EXPECT_EQ(d.workspace().SupplyCopy().FrRadCurvFrBryt, 1);
}

TEST(SystemWindow, HotWaterSupplyTemperatureIsKeptOnlyAtOk) {
    Fixture f;
    FakeHost host;
    SystemDialog d(heatGlobals().HeatSupply, plantFolder, programServices(), host, heatSupplyWindows());
    d.show();
    auto *panel = child<QWidget>(d, "FramleldningWaterOptions");
    auto *box = child<QLineEdit>(d, "FramWater");

    // The value passes through three holders: the box, the dialog's copy and the project. 70 gets
    // no further than the box, and the panel shows 60 when opened again because it is filled from
    // the copy. 55 reaches the copy at the panel's OK and the project at the dialog's OK.
    child<QPushButton>(d, "Framledninsopt_2")->click();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(box->text(), "60");
    box->setText("70");
    child<QPushButton>(d, "FramWaterCancel")->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(d.workspace().SupplyCopy().FrWaterFram, 60.0f);
    EXPECT_FALSE(d.workspace().changed());

    // The same value again is no change; a new one is, and reaches the project at the dialog's OK.
    child<QPushButton>(d, "Framledninsopt_2")->click();
    EXPECT_EQ(box->text(), "60");
    // OK on an untouched 60 has to compare values and not just note that OK was pressed; otherwise
    // looking at the panel would stamp the project as changed.
    child<QPushButton>(d, "FramWaterOk")->click();
    EXPECT_FALSE(d.workspace().changed());
    child<QPushButton>(d, "Framledninsopt_2")->click();
    box->setText("55");
    child<QPushButton>(d, "FramWaterOk")->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(d.workspace().SupplyCopy().FrWaterFram, 55.0f);
    EXPECT_TRUE(d.workspace().changed());
    EXPECT_EQ(HeatSupply().FrWaterFram, 60.0f);
    child<QPushButton>(d, "OkGen")->click();
    EXPECT_EQ(HeatSupply().FrWaterFram, 55.0f);
    EXPECT_EQ(host.stamps, 1);
}

TEST(SystemWindow, AdvancedPanelTakesCurvePointsThroughTheUnitsTransfer) {
    Fixture f;
    FakeHost host;
    PrimärEnergiUnits &u = *HeatSupply().Unit(1);
    // With Advance set, OpenSystem shows the panel UnitOption; a unit without it gets the simple
    // panel UnitOptionSim. The unit is filled before the dialog is built, because the dialog works
    // on its own copy.
    u.Advance = 1;
    u.PowerType = 2;
    u.NrOfSetPointP = 5;
    for (int i = 1; i <= 5; ++i)
        u.TempP(i, static_cast<float>(i));
    SystemDialog d(heatGlobals().HeatSupply, plantFolder, programServices(), host, heatSupplyWindows());
    d.show();
    d.OpenSystem(1);
    EXPECT_TRUE(child<QWidget>(d, "UnitOption")->isVisible());
    EXPECT_TRUE(child<QWidget>(d, "PowerScroll")->isVisible());
    // Point i was given the value i, so the text in a box tells which point it shows. With five
    // points and the scroll bar in view, the first box stands on point 3.
    EXPECT_EQ(child<QLineEdit>(d, "MTempP_0")->text(), "3");
    shot(d, "system-advanced");
    QLineEdit *count = child<QLineEdit>(d, "NrOfPointP");
    type(count, "999");
    // The limit acts as the count is typed and corrects the box at once, from 999 to 255, before
    // the panel's OK. What OK stores is therefore the number the user sees.
    EXPECT_EQ(count->text(), "255");
    child<QPushButton>(d, "UnitOptionOk")->click();
    EXPECT_EQ(d.workspace().SupplyCopy().Unit(1)->NrOfSetPointP, 255);
    EXPECT_EQ(u.NrOfSetPointP, 5); // the project's unit waits for OK
}

TEST(SystemWindow, AdvancedPanelShowsAnEfficiencyCurveWithItsLimitOnEveryTab) {
    Fixture f;
    FakeHost host;
    PrimärEnergiUnits &u = *HeatSupply().Unit(1);
    u.Advance = 1;
    u.EffiType = 1;
    u.NrOfSetPointE = 2;
    u.TempE(1, -10.0f);
    u.TempE(2, 10.0f);
    u.MinEffiTempCH = 1;
    u.MinTempE = -15.0f;
    SystemDialog d(heatGlobals().HeatSupply, plantFolder, programServices(), host, heatSupplyWindows());
    d.show();
    d.OpenSystem(1);
    auto *tabs = child<QTabWidget>(d, "SSTab1");
    ASSERT_EQ(tabs->count(), 4);
    shot(d, "system-advanced-tab0");
    // isVisible is true only when all parents are visible as well, and the pages behind the
    // current tab are hidden. Without this switch the checks for shown boxes would fail, and those
    // for hidden ones would pass without proving anything.
    tabs->setCurrentIndex(1);
    child<QLineEdit>(d, "FuelSort")->setText("kWh");
    EXPECT_TRUE(child<QRadioButton>(d, "EffiType_1")->isChecked());
    EXPECT_EQ(child<QLineEdit>(d, "MTempE_0")->text(), "-10");
    EXPECT_EQ(child<QLineEdit>(d, "MTempE_1")->text(), "10");
    EXPECT_FALSE(child<QWidget>(d, "MTempE_2")->isVisible()) << "two points show two rows";
    EXPECT_TRUE(child<QCheckBox>(d, "MinEffiTempCH")->isChecked());
    EXPECT_TRUE(child<QLineEdit>(d, "MinEffiTemp")->isVisible());
    EXPECT_EQ(child<QLineEdit>(d, "MinEffiTemp")->text(), "-15");
    EXPECT_FALSE(child<QLineEdit>(d, "MaxEffiTemp")->isVisible()) << "a limit that is off hides its boxes";
    shot(d, "system-advanced-tab1");
    for (int i = 2; i < 4; ++i) {
        tabs->setCurrentIndex(i);
        shot(d, QString("system-advanced-tab%1").arg(i).toUtf8().constData());
    }
    // The values have gone from the unit into text and back again, with each tab opened on the
    // way. Storing must return the same curve and limit, although apart from FuelSort no box was
    // touched.
    child<QPushButton>(d, "UnitOptionOk")->click();
    const PrimärEnergiUnits &stored = *d.workspace().SupplyCopy().Unit(1);
    EXPECT_EQ(stored.EffiType, 1);
    EXPECT_EQ(stored.NrOfSetPointE, 2);
    EXPECT_EQ(stored.TempE(2), 10.0f);
    EXPECT_EQ(stored.MinTempE, -15.0f);
}

TEST(SystemWindow, ChangeOfTheFirstButtonEditsSystemOneFromNew) {
    Fixture f;
    FakeHost host;
    SystemDialog d(heatGlobals().HeatSupply, plantFolder, programServices(), host, heatSupplyWindows());
    d.show();
    child<QPushButton>(d, "Change_0")->click();
    EXPECT_TRUE(child<QWidget>(d, "ChangeFrame")->isVisible());
    QListWidget *list = child<QListWidget>(d, "BaseEnergyProd");
    // At least one entry, not exactly one: plants stored in the folder are listed after the first
    // row, which is always there and reads Nytt.
    ASSERT_GE(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "Nytt");
    EXPECT_FALSE(child<QPushButton>(d, "ChangeOk")->isEnabled());
    // ChangeOk is disabled until a row is chosen, and a click on a disabled button does nothing,
    // so the selection has to come first.
    list->setCurrentRow(0);
    child<QPushButton>(d, "ChangeOk")->click();
    EXPECT_FALSE(child<QWidget>(d, "ChangeFrame")->isVisible());
    EXPECT_TRUE(child<QWidget>(d, "UnitOption")->isVisible());
    EXPECT_EQ(child<QLabel>(d, "idtext_1")->text(), "System 1");
    EXPECT_EQ(d.CurrentSystemNr(), 1);
}

TEST(SystemWindow, AStoredPlantOnlyClosesTheListAndTheHeatPumpButtonOpensItsViewer) {
    Fixture f;
    qeltest::TempDir plants;
    // The stream is a temporary, destroyed at the end of this statement. The file is thus written
    // out and closed before the dialog reads the folder.
    std::ofstream(plants / "olja.qelheatp") << "QEL HEATPLANT FILE\nId=1\nName=Olja\n";
    popt().GetAdress().HeatPlant().Dir = plants.path().string();
    FakeHost host;
    SystemDialog d(heatGlobals().HeatSupply, plantFolder, programServices(), host, heatSupplyWindows());
    d.show();
    child<QPushButton>(d, "Change_1")->click();
    QListWidget *list = child<QListWidget>(d, "BaseEnergyProd");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), "Olja");
    list->setCurrentRow(1);
    EXPECT_TRUE(child<QPushButton>(d, "ChangeOk")->isEnabled());
    // The signal is raised by hand in place of mouse events, and ends the choice as ChangeOk
    // would. The selection is cleared as the list closes, so currentRow is -1 and the next opening
    // starts with nothing chosen.
    emit list->itemDoubleClicked(list->item(1));
    EXPECT_FALSE(child<QWidget>(d, "ChangeFrame")->isVisible());
    EXPECT_FALSE(child<QWidget>(d, "UnitOption")->isVisible()) << "a stored unit is not loaded";
    EXPECT_EQ(list->currentRow(), -1);

    d.OpenSystem(1);
    child<QPushButton>(d, "Avancerat")->click();
    child<QPushButton>(d, "selectheatpump")->click();
    QWidget *viewer = nullptr;
    // The viewer is a window of its own and not a child of the dialog's layout, so it is sought
    // among the top-level windows. Visibility is checked too, since a hidden window of the same
    // name may still be in the list.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == "HEATPUMP" && w->isVisible())
            viewer = w;
    ASSERT_NE(viewer, nullptr);
    viewer->close();
}

// The system's boxes as the simple panel shows them: ticked, enabled, and the swap buttons shown.
struct BlockView {
    // One character per widget, 1 for yes, with its place in the string equal to the number in the
    // widget's name. In use and enabled, characters 0 to 2 are the first block of three rows and 3
    // to 5 the second, so 110100 means two rows ticked in the first and one in the second.
    std::string use, enabled, swaps;
};

BlockView blockView(QWidget &d) {
    BlockView v;
    for (int i = 0; i < 6; ++i) {
        auto *box = child<QCheckBox>(d, QString("PrioUse_%1").arg(i).toUtf8().constData());
        v.use += box->isChecked() ? '1' : '0';
        v.enabled += box->isEnabled() ? '1' : '0';
    }
    // isHidden asks for the button's own state, whereas isVisible would also be false for a button
    // whose panel is closed. Both blocks can so be read while one panel is open.
    for (int k = 0; k < 4; ++k)
        v.swaps +=
            child<QPushButton>(d, QString("Chorc_%1").arg(k).toUtf8().constData())->isHidden() ? '0' : '1';
    return v;
}

TEST(SystemWindow, LeavingOutTheFirstRowRipplesThroughBothBlocksAndOkStoresIt) {
    Fixture f;
    PrimärEnergiUnits &u = *HeatSupply().Unit(1);
    // Prior takes the level first and the service second, so this diagonal gives each level one
    // service: radiators at level 1, ventilation at 2 and hot water at 3.
    for (int l = 1; l <= 3; ++l)
        for (int s = 1; s <= 3; ++s)
            u.Prior(l, s, l == s ? 1 : 0); // radiators, ventilation, hot water
    FakeHost host;
    SystemDialog d(heatGlobals().HeatSupply, plantFolder, programServices(), host, heatSupplyWindows());
    d.show();
    d.OpenSystem(1);
    ASSERT_TRUE(child<QWidget>(d, "UnitOptionSim")->isVisible());
    BlockView v = blockView(d);
    EXPECT_EQ(v.use, "111111");
    EXPECT_EQ(v.swaps, "1111");

    child<QCheckBox>(d, "PrioUse_3")->click();
    v = blockView(d);
    EXPECT_EQ(v.use, "110100") << "the first row comes back ticked, the rows after it are left out";
    EXPECT_EQ(v.enabled, "111100");
    EXPECT_EQ(v.swaps, "0011");
    EXPECT_TRUE(child<QLabel>(d, "PriorName_4")->font().strikeOut());
    EXPECT_FALSE(child<QLabel>(d, "PriorName_3")->font().strikeOut());

    // The blocks differ at this point: 110 in the first and 100 in the second, which belongs to
    // the open simple panel. The stored table matches the second, with the radiators alone at
    // level 1.
    child<QPushButton>(d, "UnitOptionOkSim")->click();
    const PrimärEnergiUnits &stored = *d.workspace().SupplyCopy().Unit(1);
    EXPECT_EQ(stored.Prior(1, 1), 1);
    EXPECT_EQ(stored.Prior(2, 2) + stored.Prior(3, 3), 0) << "only the radiators are served";
}

// Every unit of a plant, its panel opened and accepted without a click: the boxes show the stored table
// and the table stays as it was, whatever it holds (the box states of the block's cascade cases, a service
// left out before a served one, and two services sharing a level).
TEST(SystemWindow, APanelAcceptedWithoutAClickKeepsEachUnitsPriorities) {
    Fixture f;
    struct Stored {
        std::array<int, 3> level; // radiators, ventilation, hot water: the level serving it, 0 none
        const char *rows;         // the rows shown ticked, from the first
    };
    // Rows follow the levels, not the services. In {0, 3, 1} hot water has level 1 and takes the
    // first row, ventilation has level 3 and takes the third, and the radiators, left out, fill
    // the second: 101. In {1, 1, 0} two services share level 1, and both rows still show ticked.
    const Stored stored[] = {{{1, 2, 3}, "111"}, {{1, 0, 0}, "100"}, {{1, 2, 0}, "110"}, {{0, 2, 3}, "011"},
                             {{0, 3, 1}, "101"}, {{2, 0, 1}, "110"}, {{0, 0, 0}, "000"}, {{1, 1, 0}, "110"}};
    const int n = static_cast<int>(std::size(stored));
    Primärenergi &s = HeatSupply();
    for (int i = 1; i <= n; ++i) {
        if (!s.Unit(i))
            s.Unit(i, std::make_unique<PrimärEnergiUnits>());
        PrimärEnergiUnits &u = *s.Unit(i);
        // Odd units open in the advanced panel and even ones in the simple panel. The OK button
        // chosen in the loop below goes by the same parity, so the two must be changed together.
        u.Advance = static_cast<std::int16_t>(i % 2); // both panels
        for (int l = 1; l <= 3; ++l)
            for (int k = 1; k <= 3; ++k)
                u.Prior(l, k, stored[i - 1].level[static_cast<size_t>(k - 1)] == l ? 1 : 0);
    }
    s.UnitNr = s.NrOfUnits = static_cast<std::int16_t>(n);
    FakeHost host;
    SystemDialog d(heatGlobals().HeatSupply, plantFolder, programServices(), host, heatSupplyWindows());
    d.show();
    for (int i = 1; i <= n; ++i) {
        d.OpenSystem(i);
        const BlockView v = blockView(d);
        const std::string rows = stored[i - 1].rows;
        EXPECT_EQ(v.use, rows + rows) << "unit " << i;
        child<QPushButton>(d, i % 2 ? "UnitOptionOk" : "UnitOptionOkSim")->click();
    }
    // Compared after all panels have been accepted, so that a panel which wrote into another unit
    // would be noticed as well. The dialog's own OK is not pressed, which leaves the project's
    // units as the untouched reference.
    for (int i = 1; i <= n; ++i)
        for (int l = 1; l <= 3; ++l)
            for (int k = 1; k <= 3; ++k)
                EXPECT_EQ(d.workspace().SupplyCopy().Unit(i)->Prior(l, k), s.Unit(i)->Prior(l, k))
                    << "unit " << i << " level " << l << " service " << k;
}

TEST(SystemWindow, OnlyOneHeatSupplyEditorAtATime) {
    QAction supplyEntry(nullptr), systemEntry(nullptr);
    HeatEditorWindow open = HeatEditorWindow::None;
    {
        // A claim holds the editor place for as long as it lives. The first one sets the shared
        // variable and disables the other editor's menu entry; the second finds the place taken
        // and must leave both the variable and its own entry alone. Leaving the block destroys
        // them, and the place is free again.
        HeatEditorClaim system(open, HeatEditorWindow::System, &supplyEntry);
        EXPECT_TRUE(system.held());
        EXPECT_FALSE(supplyEntry.isEnabled());
        HeatEditorClaim supply(open, HeatEditorWindow::Supply, &systemEntry);
        EXPECT_FALSE(supply.held());
        EXPECT_TRUE(systemEntry.isEnabled());
        EXPECT_EQ(open, HeatEditorWindow::System);
    }
    EXPECT_TRUE(supplyEntry.isEnabled());
    EXPECT_EQ(open, HeatEditorWindow::None);
}

TEST(SystemPrintWindow, DrawsThePageFromBothCurves) {
    Fixture f;
    // The program's language names the file.
    ASSERT_TRUE(qeltest::useShippedLanguage("Svenska.cod"));
    Primärenergi supply;
    SystemPrint p(programServices());
    p.PrintIt(supply);
    const QImage &page = p.page();
    ASSERT_FALSE(page.isNull());
    // Samples every second pixel in both directions, a quarter of the page, and counts the dark
    // ones. An empty white page gives 0, so more than 100 shows that something was drawn without
    // tying the test to exact pixels.
    int dark = 0;
    for (int y = 0; y < page.height(); y += 2)
        for (int x = 0; x < page.width(); x += 2)
            dark += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(dark, 100);
    const QString pdf = p.printPage();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(QFileInfo(pdf).fileName().toStdString(), "qel-systemprint.pdf");
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(4) == "%PDF");
    p.show();
    shot(p, "systemprint");
}

TEST(SystemPrintWindow, ItsOpenerShowsOneWindowRefilledFromTheSupplyGiven) {
    Fixture f;
    Primärenergi supply;
    for (const char *language : {"English", "Svenska"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(qeltest::useShippedLanguage(std::string(language) + ".cod"));
        SystemPrint &p =
            showSystemPrint(heatSupplyWindows().systemPrint(), supply, programServices(), nullptr);
        QApplication::processEvents();
        EXPECT_TRUE(p.isVisible());
        // The opener works on the slot it is given, so equal addresses show that the second call
        // found the window there and made no other.
        EXPECT_EQ(&showSystemPrint(heatSupplyWindows().systemPrint(), supply, programServices(), nullptr), &p)
            << "asked again, the shown window is refilled";
        auto *holder = child<QLabel>(p, "HOLDER");
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->pixmap().size(), p.page().size()) << "the page drawn is the one shown";
        EXPECT_TRUE(child<QPushButton>(p, "PrintPage")->isVisible());
        qeltest::keepPicture(p, std::string("Systemprint_") + language);
        child<QPushButton>(p, "ClosePage")->click();
        QApplication::processEvents();
        // processEvents does not carry out deleteLater, so deferred deletions are sent explicitly.
        // A window that closing has marked for deletion is then gone before the next language, and
        // p must not be used after this point.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(HeatPumpWindow, TheBuiltInPumpDrawsItsCurves) {
    Fixture f;
    HeatPumpDialog d(programServices());
    d.show();
    EXPECT_EQ(d.chart().series().size(), 3u);
    EXPECT_FALSE(child<QWidget>(d, "SetCurve")->isVisible());
    QComboBox *pumps = child<QComboBox>(d, "SelectPump");
    ASSERT_EQ(pumps->count(), 2);
    d.selectPump(pumps->itemText(1));
    EXPECT_EQ(child<QLineEdit>(d, "COP")->text(), "3");
    EXPECT_EQ(d.chart().series()[0].points.back(), QPointF(10, 9));
    child<QPushButton>(d, "ShowCurves")->click();
    // One click on BrainUse_2 must leave BrainUse_0 ticked as well. The extent is then checked in
    // three ways: Data_5 in view, Data_26 not, and six points in the first series.
    child<QCheckBox>(d, "BrainUse_2")->click();
    EXPECT_TRUE(child<QCheckBox>(d, "BrainUse_0")->isChecked());
    EXPECT_TRUE(child<QLineEdit>(d, "Data_5")->isVisible());
    EXPECT_FALSE(child<QLineEdit>(d, "Data_26")->isVisible());
    EXPECT_EQ(d.chart().series()[0].points.size(), 6u);
    shot(d, "heatpump");
}

// A pump whose results are easy to foresee: the COP is 3 at all four corners, so interpolating
// between them gives 3 wherever the temperatures land. The heating circuit runs between 35 and 55
// and the brine between -5 and 5, well inside the limits of 20 to 70 and -20 to 20.
PrimärEnergiUnits testPump() {
    PrimärEnergiUnits u;
    u.Connect = 1;
    u.OutdoorTempLow = -20;
    u.OutdoorTempHigh = 20;
    u.SysTempBrineLow = -5;
    u.SysTempBrineHigh = 5;
    for (int k = 1; k <= 3; ++k) {
        u.SysTempHeatCircLow(k, 55);
        u.SysTempHeatCircHigh(k, 35);
    }
    u.BrineLowLimit = -20;
    u.BrineHighLimit = 20;
    u.HeatCircLowLimit = 20;
    u.HeatCircHighLimit = 70;
    u.BrineLow = -10;
    u.BrineHigh = 10;
    u.HeatCircLow = 30;
    u.HeatCircHigh = 60;
    u.COPBrineHighHeatCircHigh = u.COPBrineLowHeatCircHigh = 3;
    u.COPBrineHighHeatCircLow = u.COPBrineLowHeatCircLow = 3;
    return u;
}

TEST(HeatPumpTestWindow, RunsTheTickedCurvesAndRefusesAnOutOfRangeTemperature) {
    Fixture f;
    auto run = heattest::plainRun();
    HeatPumpTestDemand demand;
    for (int p = 1; p <= 2; ++p) {
        demand.heat(p, 1, 10) = 4;
        demand.heat(p, 3, 10) = 1;
    }
    std::vector<std::string> messages;
    // The form's message callback writes into the list above by reference. The list is declared
    // first so that it outlives the form.
    HeatPumpTestForm w(testPump(), run->in, demand, programServices());
    w.message = [&](const std::string &m) { messages.push_back(m); };
    w.show();
    EXPECT_EQ(w.test().PumpUnderTest().Heater_TypeNr, 2);
    child<QCheckBox>(w, "Autos")->click();
    child<QCheckBox>(w, "Draw_0")->click();
    child<QCheckBox>(w, "Draw_5")->click();
    QLineEdit *temp = child<QLineEdit>(w, "Temp");
    type(temp, "5");
    // Calc has not been pressed yet: with Autos ticked, typing the temperature is enough to fill
    // the boxes. The 4.000 is the radiators' need entered in the demand.
    EXPECT_EQ(child<QLineEdit>(w, "Powerneed_0")->text(), "4.000");
    EXPECT_EQ(child<QLineEdit>(w, "Powerneed_12")->text(), "3.000");
    EXPECT_FALSE(child<QLineEdit>(w, "Energyneed_0")->text().isEmpty()); // the radiators' day mean
    EXPECT_TRUE(child<QLineEdit>(w, "Energyneed_0")->isVisible());
    EXPECT_FALSE(child<QLineEdit>(w, "Energyneed_3")->isVisible()); // ventilation by day not ticked
    shot(w, "heatpumptest");

    type(temp, "60");
    ASSERT_FALSE(messages.empty());
    // A refused 60 is not left standing; the box goes back to the last temperature that was
    // accepted, so it agrees with the results shown.
    EXPECT_EQ(temp->text(), "5");

    // A change during a run stops it; the change is worked out once the run has ended.
    QLineEdit *deTemp = child<QLineEdit>(w, "DeTemp");
    bool changedDuringRun = false;
    // Queued before the click, because the click does not return until the run is over. The timer
    // can fire in between only if the run lets events in, and the flag records that it did. Had
    // the change come too late, changedDuringRun would still be false.
    QTimer::singleShot(0, &w, [&] {
        changedDuringRun = w.running();
        type(deTemp, "2");
    });
    child<QPushButton>(w, "Calc")->click();
    EXPECT_TRUE(changedDuringRun);
    EXPECT_FALSE(w.running());
    const float start = qeltest::parseFloat(child<QLineEdit>(w, "Energyneed_18")->text());
    const float stop = qeltest::parseFloat(child<QLineEdit>(w, "Energyneed_24")->text());
    // The two boxes are the ends of the run's temperature span, so their difference is the dT
    // used. It equals the 2 typed during the run, which shows that the results come from the run
    // made after the change.
    EXPECT_NEAR(stop - start, 2.0f, 1e-3f) << "the run after the change used its dT";

    // A pump too small for the need says so and leaves its curve's boxes empty.
    messages.clear();
    QLineEdit *power = child<QLineEdit>(w, "Kompressoreffekt");
    type(power, "1");
    // The list was emptied just before, so the earlier refusal of 60 cannot satisfy this check. A
    // compressor power of 1 at a COP of 3 gives 3 of heat, short of the 4 the radiators need.
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), languageText(8103));
    EXPECT_TRUE(child<QLineEdit>(w, "Energyneed_0")->text().isEmpty());
}

} // namespace
