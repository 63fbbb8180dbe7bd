// The heat-supply window driven without a display: the list it shows, a unit added through the new-unit
// panel, the priority page following the work mode, Cancel leaving the project's heat supply, and the
// unit pages (fuel panel, solar page, menus, heat-pump fields, edit marks, building test).
#include "common/forms/numeric_boxes.h"
#include "common/helper_services.h"
#include "common/program_services.h"
#include "heatsupply/forms/calculate_max_power_from_fluid.h"
#include "heatsupply/forms/energi_tillforsel.h"
#include "heatsupply/forms/heat_pump_test_form.h"
#include "heatsupply/heat_test_support.h"
#include "heatsupply/prim_energy_data.h"
#include "platform/qt/print_output.h"
#include "project/field_captions.h"
#include "project/field_catalogue.h"
#include "project/project_model.h"
#include "settings/backup.h"
#include "settings/settings_globals.h"
#include "startup/heat_supply_state.h"
#include "startup/program_state.h"
#include "support/figures.h"
#include "support/pdf_words.h"
#include "support/qt_answering_desktop.h"
#include "support/qt_kept_pictures.h"
#include "support/qt_number_boxes.h"
#include "support/scripted_prompt.h"
#include "support/shipped_program.h"
#include "support/test_env.h"
#include "support/told_where.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_heat_windows.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <deque>
#include <fstream>

namespace {

using namespace qel;
using namespace qel::heat;

// The window's controls by their names.
struct Controls {
    QWidget &w;
    template <class T> T *get(const char *name) const {
        T *c = w.findChild<T *>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QListWidget *list() const { return get<QListWidget>("SelectSystem"); }
    QLineEdit *edit(const char *n) const { return get<QLineEdit>(n); }
    QPushButton *button(const char *n) const { return get<QPushButton>(n); }
    QCheckBox *box(const char *n) const { return get<QCheckBox>(n); }
    QRadioButton *option(const char *n) const { return get<QRadioButton>(n); }
};

void twoUnits() {
    Primärenergi &s = HeatSupply();
    for (int i = 1; i <= 2; ++i) {
        auto u = std::make_unique<PrimärEnergiUnits>();
        u->Name = "Unit " + std::to_string(i);
        u->Efficiency = 0.9f; // a heater serving the building buys through it: never 0
        s.Unit(i, std::move(u));
    }
    s.UnitNr = s.NrOfUnits = 2;
}

TEST(EnergiTillforselWindow, ShowsTheUnitsAndCancelLeavesTheProject) {
    ScopedProgramState scoped;
    twoUnits();
    const double stamp = project().Pv_ChangeTime;
    EnergiTillforsel w(programHeatSupplyContext());
    const Controls ui{w};
    ASSERT_EQ(ui.list()->count(), 2);
    EXPECT_EQ(ui.list()->item(1)->text(), "Unit 2");
    EXPECT_EQ(ui.list()->currentRow(), 1);
    EXPECT_EQ(ui.edit("HeaterName")->text(), "Unit 2");
    EXPECT_EQ(ui.edit("NrOfUnits")->text(), "2");

    ui.button("AddUnit")->click();
    QGroupBox *panel = ui.get<QGroupBox>("SelectANewUnitPic");
    ASSERT_FALSE(panel->isHidden());
    ui.edit("SelectANewUnitText")->setText("New");
    ui.option("SelectANewUnitPrioritet0")->setChecked(true);
    ui.button("SelectANewUnitPicOk")->click();
    EXPECT_TRUE(panel->isHidden());
    ASSERT_EQ(ui.list()->count(), 3);
    EXPECT_EQ(ui.list()->item(0)->text(), "New");
    EXPECT_EQ(ui.edit("HeaterName")->text(), "New");

    ui.button("Cancel")->click();
    EXPECT_EQ(HeatSupply().UnitNr, 2);
    EXPECT_EQ(HeatSupply().Unit(1)->Name, "Unit 1");
    EXPECT_EQ(project().Pv_ChangeTime, stamp);
}

// OK stores the units and runs the project; the backup taken before that run names the heat supply as its
// cause.
TEST(EnergiTillforselWindow, OkNamesTheHeatSupplyAsTheBackupsLastAction) {
    ScopedProgramState scoped;
    twoUnits();
    EXPECT_EQ(programBackup().LastAction, "");
    EnergiTillforsel w(programHeatSupplyContext());
    const Controls ui{w};
    ui.button("ok")->click();
    EXPECT_EQ(HeatSupply().UnitNr, 2);
    // No text of the restore window for it in the language folder: the key itself, as a sentence.
    EXPECT_EQ(programBackup().LastAction, "Energyproduce");
}

TEST(EnergiTillforselWindow, SavingTheUnitsAsksTheWindowsOwnDesktop) {
    ScopedProgramState scoped;
    qeltest::AnsweringDesktop desktop; // the program's file dialog fails the test if asked
    twoUnits();
    qeltest::TempDir dir;
    desktop.answers = {(dir.path() / "units.hsu").string()};
    // Nothing here asks: a question would fail the test.
    qeltest::ScriptedPrompt none;
    Prompt *const installed = state().prompt;
    state().prompt = &none;
    {
        heat::EnergiTillforselContext given = programHeatSupplyContext();
        EnergiTillforsel w(
            {.inputs = given.inputs,
             .collectorHorizon = given.collectorHorizon,
             .desktop = desktop,
             .settings = given.settings,
             .frameInputs = given.frameInputs});
        QAction *save = w.findChild<QAction *>(QStringLiteral("MNUFile_SaveUnits"));
        ASSERT_NE(save, nullptr);
        save->trigger();
    }
    state().prompt = installed;
    ASSERT_EQ(desktop.asked.size(), 1u);
    EXPECT_TRUE(desktop.asked[0].save);
    // The window wrote both units where its desktop answered; the file keeps their names as UTF-16.
    std::ifstream in(dir.path() / "units.hsu", std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (const char digit : {'1', '2'}) {
        std::string name;
        for (const char c : std::string("Unit ") + digit)
            name += {c, '\0'};
        EXPECT_NE(written.find(name), std::string::npos) << digit;
    }
    EXPECT_TRUE(desktop.opened.empty());
}

TEST(EnergiTillforselWindow, ThePriorityPageFollowsTheWorkMode) {
    ScopedProgramState scoped;
    twoUnits();
    EnergiTillforsel w(programHeatSupplyContext());
    const Controls ui{w};
    ui.option("WorkMode3")->click();
    EXPECT_TRUE(ui.box("Prior1_1")->isChecked());
    EXPECT_TRUE(ui.box("Prior1_2")->isChecked());
    EXPECT_TRUE(ui.box("Prior1_3")->isChecked());
    EXPECT_TRUE(ui.get<QGroupBox>("PriorSimFrame0")->isHidden());
    EXPECT_TRUE(w.editor().UnitEdited());

    ui.option("WorkMode0")->click();
    EXPECT_FALSE(ui.box("Prior1_1")->isChecked());
    EXPECT_FALSE(ui.box("Prior1_3")->isChecked());
}
} // namespace

namespace {

TEST(FluidCalculatorWindow, TypedValuesGoToTheCalculatorAndOkHandsOverKilowatts) {
    using namespace qel;
    using namespace qel::heat;
    ScopedProgramState scoped;
    project().Qe_Totalyta = 1000.0f;
    oMaxPFF() = FluidPowerCalculation();
    std::string winter = "untouched", summer = "untouched";
    UnattendedServices unattended;
    CalculateMaxPower_fromFluid w(
        oMaxPFF(), project().Qe_Totalyta, [&](const std::string &t) { winter = t; },
        [&](const std::string &t) { summer = t; }, unattended.services);
    auto *result = w.findChild<QLabel *>("Result");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->text(), "15.99");
    // Defrosting the whole hour leaves nothing.
    w.findChild<QLineEdit *>("Defrosting")->setText("60");
    EXPECT_EQ(result->text(), "0.00");
    EXPECT_FLOAT_EQ(oMaxPFF().Defrosting, 60.0f);
    w.findChild<QLineEdit *>("Defrosting")->setText("3");
    // Shown per m², handed over in kW; only the ticked season gets it.
    w.findChild<QComboBox *>("ResultSort")->setCurrentIndex(1);
    w.findChild<QCheckBox *>("Winter_Check")->setChecked(true);
    w.ok_Click();
    EXPECT_EQ(winter, "15.99");
    EXPECT_EQ(summer, "untouched");
    EXPECT_EQ(oMaxPFF().ResultSort, 1);
    oMaxPFF() = FluidPowerCalculation();
}

} // namespace

namespace {

using namespace qel;
using namespace qel::heat;

// One unit with the shipped library, shown by a new window.
struct LibraryWindow {
    ScopedProgramState scoped;
    std::unique_ptr<EnergiTillforsel> w;
    explicit LibraryWindow(const std::function<void(PrimärEnergiUnits &)> &unit) {
        auto lib = readLibraryFile(heattest::shippedLibrary(), PrimEnergyData());
        EXPECT_TRUE(lib) << lib.error;
        if (lib)
            PrimEnergy() = *lib.library;
        auto u = std::make_unique<PrimärEnergiUnits>();
        u->Name = "Unit";
        unit(*u);
        HeatSupply().Unit(1, std::move(u));
        HeatSupply().UnitNr = HeatSupply().NrOfUnits = 1;
        w = std::make_unique<EnergiTillforsel>(programHeatSupplyContext());
    }
    template <class T> T *get(const char *name) const {
        T *c = w->findChild<T *>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // A box the user types in.
    void type(const char *name, const char *text) const {
        QLineEdit *box = get<QLineEdit>(name);
        box->setText(QString::fromUtf8(text));
        emit box->textEdited(box->text());
    }
};

// The efficiency box takes what the run takes: not 0, which the run refuses for a unit that serves, and up
// to a heat pump's COP or a condensing boiler's above 1.
TEST(EnergiTillforselWindow, TheEfficiencyBoxTakesWhatTheRunTakes) {
    LibraryWindow f([](PrimärEnergiUnits &u) {
        u.Heater_TypeNr = 1;
        u.DoRad = 1;
        u.Efficiency = 0.9f;
    });
    EXPECT_EQ(qeltest::boxesBeyondTheirFields(*f.w, {{"DetailDataText_1", "HeatSupply.Unit(1).Efficiency"}}),
              std::vector<std::string>{});
    const InputRange &run = *RangeOfField("HeatSupply.Unit(1).Efficiency");
    EXPECT_EQ(run.high, 10);
    const NumericBoxes &boxes = numericBoxes(*f.w);
    QLineEdit *box = f.get<QLineEdit>("DetailDataText_1");
    f.type("PropertySimple_FuelEnergy", "1");
    for (const auto &[text, taken] : {std::pair{"0", false}, {"3", true}, {"10", true}, {"10.5", false}}) {
        box->setText(QString::fromUtf8(text));
        EXPECT_EQ(boxes.value(box).has_value(), taken) << text;
    }
    // With the fuel's energy content: the heat per unit of fuel bought within what the run takes, a tenth
    // of a kWh to 50 000 kWh.
    struct Case {
        const char *energy, *efficiency;
        bool taken;
    };
    const Case withFuel[] = {{"1", "0.05", false}, {"1", "0.1", true},   {"10000", "6", false},
                             {"10000", "5", true}, {"0.5", "0.1", false}, {"0.5", "0.2", true}};
    for (const Case &c : withFuel) {
        f.type("PropertySimple_FuelEnergy", c.energy);
        box->setText(QString::fromUtf8(c.efficiency));
        EXPECT_EQ(boxes.value(box).has_value(), c.taken) << c.energy << " kWh, " << c.efficiency;
    }
    // The run's refusal of any unit's efficiency names this window and the box's label.
    bool captioned = false;
    for (const FieldCaption &c : FieldCaptions())
        if (std::string_view(c.field) == "HeatSupply.Unit(2).Efficiency")
            captioned = std::string_view(c.form) == "energi_tillforsel" && c.labelText == 5472 &&
                        std::string_view(c.title) == "Värmeproduktion";
    EXPECT_TRUE(captioned);
}

// Every number box of the unit's pages that stores a field of the unit takes no value the run refuses for
// that field.
TEST(EnergiTillforselWindow, EveryUnitBoxTakesOnlyWhatTheRunTakesForItsField) {
    LibraryWindow f([](PrimärEnergiUnits &u) {
        u.Heater_TypeNr = 1;
        u.DoRad = 1;
        u.Efficiency = 0.9f;
    });
    const std::vector<qeltest::BoxField> boxes = {
        {"PropertySimple_FuelEnergy", "HeatSupply.Unit(1).Energy"},
        {"PropertySimple_FuelCO2", "HeatSupply.Unit(1).FuelCO2"},
        {"LimetedPower", "HeatSupply.Unit(1).LimitedPower"},
        {"LimetedPowerInputTypeData", "HeatSupply.Unit(1).LimitedPowerTypeData"},
        {"LimetedSourcePowerValue_v", "HeatSupply.Unit(1).LimetedSourcePowerValue_v"},
        {"LimetedSourcePowerValue_s", "HeatSupply.Unit(1).LimetedSourcePowerValue_s"},
        {"CapitalCost", "HeatSupply.Unit(1).CapitalCost"},
        {"LifeTime", "HeatSupply.Unit(1).LifeTime"},
        {"SolarArea", "HeatSupply.Unit(1).SolarArea"},
        {"DetailDataText_1", "HeatSupply.Unit(1).Efficiency"},
    };
    EXPECT_EQ(qeltest::boxesBeyondTheirFields(*f.w, boxes), std::vector<std::string>{});
}

// The detail boxes each page shows for its kind of unit take no value the run refuses for the member they
// store: a heat pump's COP table, limits and system temperatures, a collector's rows, a boiler's
// outdoor-temperature limits.
TEST(EnergiTillforselWindow, EveryDetailBoxOfAPageTakesOnlyWhatTheRunTakesForItsField) {
    struct Page {
        const char *what;
        int copMenu;
        const char *shown; // a box the page shows
        std::vector<qeltest::BoxField> boxes;
    };
    const auto unit = [](const char *member) { return std::string("HeatSupply.Unit(1).") + member; };
    const std::vector<std::string> heatPumpFields = {
        "UMinDt",           "OutdoorTempMin",          "",
        "SysTempBrineLow",  "SysTempBrineHigh",        "SysTempHeatCircLow(3)",
        "SysTempHeatCircLow(1)", "SysTempHeatCircLow(2)", "SysTempHeatCircHigh(3)",
        "SysTempHeatCircHigh(1)", "SysTempHeatCircHigh(2)", "OutdoorTempLow",
        "OutdoorTempHigh",  "BrineLow",                "BrineHigh",
        "HeatCircHigh",     "HeatCircLow",             "COPBrineLowHeatCircHigh",
        "COPBrineHighHeatCircHigh", "COPBrineLowHeatCircLow", "COPBrineHighHeatCircLow",
        "HeatCircHighLimit", "BrineLowLimit",          "OutdoorTempMax",
        "BrineHighLimit",   "HeatCircLowLimit"};
    std::deque<std::string> names, fields; // the boxes' texts, which stay where they are
    const auto field = [&](const std::string &box, const std::string &member) {
        names.push_back(box);
        fields.push_back(unit(member.c_str()));
        return qeltest::BoxField{names.back().c_str(), fields.back().c_str()};
    };
    Page heatPump{"heat pump", 3, "HPtext_17", {}};
    for (std::size_t i = 0; i < heatPumpFields.size(); ++i)
        if (!heatPumpFields[i].empty()) // field 2 is the whole-number switch to run below a COP of 1
            heatPump.boxes.push_back(field("HPtext_" + std::to_string(i), heatPumpFields[i]));
    const Page pages[] = {
        heatPump,
        {"solar collector", 5, "DetailDataText_6",
         {field("DetailDataText_1", "OutdoorTempMin"), field("DetailDataText_2", "SolarEfficiencyDiffuse"),
          field("DetailDataText_3", "SolarEfficiencyDirect"), field("DetailDataText_4", "SolarMediaTemp"),
          field("DetailDataText_5", "SolarUValue"), field("DetailDataText_6", "SolarMediaMass")}},
        {"boiler by outdoor temperature", 2, "DetailDataText_3",
         {field("DetailDataText_2", "OutdoorTempMin"), field("DetailDataText_3", "OutdoorTempMax")}},
    };
    for (const Page &page : pages) {
        LibraryWindow f([&](PrimärEnergiUnits &u) {
            u.TypeNr = page.copMenu == 5 ? 3 : 1;
            u.COPMenyNr = static_cast<std::int16_t>(page.copMenu);
            u.Heater_TypeNr = 1;
            u.DoRad = 1;
            u.Efficiency = 0.9f;
        });
        EXPECT_FALSE(f.get<QLineEdit>(page.shown)->isHidden()) << page.what;
        EXPECT_EQ(qeltest::boxesBeyondTheirFields(*f.w, page.boxes), std::vector<std::string>{}) << page.what;
    }
}

// The new unit's name follows the type chosen in the list, from the keyboard as a user chooses, until a
// name is typed; the unit added takes the name the box shows.
TEST(EnergiTillforselWindow, ANewUnitIsNamedAfterItsOwnTypeUntilANameIsTyped) {
    LibraryWindow f([](PrimärEnergiUnits &) {});
    const Controls ui{*f.w};
    ui.button("AddUnit")->click();
    auto *types = ui.get<QComboBox>("SelectANewUnitTypelist");
    QLineEdit *name = ui.edit("SelectANewUnitText");
    ASSERT_GE(types->count(), 2);
    const auto proposal = [&] { return languageText(3059) + ":2 " + types->currentText().toStdString(); };
    EXPECT_EQ(name->text().toStdString(), proposal()) << "the type the panel opens on";
    const int first = types->currentIndex();
    types->setFocus();
    QKeyEvent key(QEvent::KeyPress, first > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(types, &key);
    ASSERT_NE(types->currentIndex(), first);
    EXPECT_EQ(name->text().toStdString(), proposal()) << "the type chosen since";
    ui.button("SelectANewUnitPicOk")->click();
    ASSERT_EQ(ui.list()->count(), 2);
    EXPECT_EQ(ui.list()->item(0)->text().toStdString(),
              languageText(3059) + ":2 " + types->currentText().toStdString());

    // A typed name stays whatever type is chosen afterwards.
    ui.button("AddUnit")->click();
    name->selectAll();
    name->insert(QStringLiteral("Own"));
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    types->setFocus();
    QApplication::sendEvent(types, &down);
    EXPECT_EQ(name->text(), "Own");
    ui.button("SelectANewUnitCancel")->click();
    // Opened anew, the panel proposes again.
    ui.button("AddUnit")->click();
    EXPECT_EQ(name->text().toStdString(), languageText(3059) + ":3 " + types->currentText().toStdString());
}

TEST(EnergiTillforselWindow, CancellingTheStandardFuelsGivesTheInputsBack) {
    LibraryWindow f([](PrimärEnergiUnits &u) {
        u.FuelsMenyNr = 1;
        u.Energy = 9.5f;
        u.Fuel().Price(1.25f);
    });
    QLineEdit *energy = f.get<QLineEdit>("PropertySimple_FuelEnergy");
    QLineEdit *price = f.get<QLineEdit>("PropertySimple_FuelPrice");
    const QString energyBefore = energy->text(), priceBefore = price->text();
    const QString sortBefore = f.get<QComboBox>("PropertySimple_FuelSort")->currentText();
    f.w->fetch_Click();
    auto *list = f.get<QListWidget>("StdFuels");
    ASSERT_GT(list->count(), 2);
    for (int row = 0; row < list->count(); ++row) {
        list->setCurrentRow(row);
        if (energy->text() != energyBefore)
            break;
    }
    ASSERT_NE(energy->text(), energyBefore) << "some standard fuel shows another energy content";
    f.get<QPushButton>("Cancelby")->click();
    EXPECT_EQ(energy->text(), energyBefore);
    EXPECT_EQ(price->text(), priceBefore);
    EXPECT_EQ(f.get<QComboBox>("PropertySimple_FuelSort")->currentText(), sortBefore);
    EXPECT_TRUE(f.get<QGroupBox>("SelectFuel")->isHidden());
    EXPECT_FALSE(f.w->editor().UnitEdited());
}

TEST(EnergiTillforselWindow, TheSolarPageWritesTheAnglesAndTheStoreKeepsThem) {
    LibraryWindow f([](PrimärEnergiUnits &u) {
        u.TypeNr = 3;
        u.COPMenyNr = 5;
        u.SolarArea = 10.0f;
    });
    EXPECT_FALSE(f.get<QGroupBox>("Solarcollector")->isHidden());
    f.type("RiktningDegree", "-90");
    EXPECT_EQ(f.w->editor().oEditUnit().SolarDirection, -90);
    EXPECT_EQ(f.get<QLabel>("FrontT")->text(), "Öster");
    EXPECT_EQ(f.get<QLabel>("BackT")->text(), "Väster");
    // An angle beyond its range stays red in its box and leaves the unit's angle; the store refuses it.
    f.type("InclinationDegree", "200");
    EXPECT_EQ(f.w->editor().oEditUnit().SolarInClin, 45);
    EXPECT_EQ(f.get<QLineEdit>("InclinationDegree")->text(), "200");
    EXPECT_TRUE(NumericBoxes::isMarked(f.get<QLineEdit>("InclinationDegree")));
    EXPECT_FALSE(f.w->editor().SaveEdits());
    f.type("InclinationDegree", "180");
    EXPECT_EQ(f.w->editor().oEditUnit().SolarInClin, 180);
    f.type("RiktningDegree", "40000");
    EXPECT_EQ(f.w->editor().oEditUnit().SolarDirection, -90);
    f.type("RiktningDegree", "45");
    f.type("SolarArea", "12,5");
    EXPECT_FLOAT_EQ(f.w->editor().oEditUnit().SolarArea, 12.5f);
    EXPECT_TRUE(f.w->editor().UnitEdited());
    // The estimate rows are filled; with no run yet the irradiation is nought.
    EXPECT_EQ(f.get<QLabel>("TestRes_0")->text(), "0");
    ASSERT_TRUE(f.w->editor().SaveEdits());
    const PrimärEnergiUnits &stored = *f.w->editor().oMySystem().Unit(1);
    EXPECT_EQ(stored.SolarDirection, 45);
    EXPECT_FLOAT_EQ(stored.SolarArea, 12.5f);
}

TEST(EnergiTillforselWindow, MenusShowTheirPagesAndTheHeatPumpFieldsReachTheUnit) {
    LibraryWindow f([](PrimärEnergiUnits &u) {
        u.TypeNr = 1;
        u.COPMenyNr = 3;
    });
    EXPECT_FALSE(f.get<QGroupBox>("VPPic")->isHidden());
    EXPECT_TRUE(f.get<QGroupBox>("Solarcollector")->isHidden());
    EXPECT_TRUE(f.get<QLineEdit>("DetailDataText_1")->isHidden());
    // Power position 0 is not kept: the page shows the unlimited position.
    QComboBox *power = f.get<QComboBox>("PowerMenyLista");
    power->setCurrentIndex(0);
    emit power->activated(0);
    EXPECT_EQ(power->currentIndex(), 1);
    EXPECT_EQ(f.w->editor().oEditUnit().TypeNr, 1);
    // Field 2 is a switch, 0 or 1, rounded halves to even; a value beyond it leaves the unit's.
    f.type("HPtext_2", "0.5");
    EXPECT_EQ(f.w->editor().oEditUnit().NoLoEff, 0);
    f.type("HPtext_2", "1");
    EXPECT_EQ(f.w->editor().oEditUnit().NoLoEff, 1);
    f.type("HPtext_2", "2");
    EXPECT_EQ(f.w->editor().oEditUnit().NoLoEff, 1);
    // The check display starts at -10 °C.
    f.w->VPTest_Click();
    EXPECT_EQ(f.get<QLineEdit>("Res_5")->text(), "-10");
    EXPECT_FALSE(f.get<QLineEdit>("Res_16")->isHidden());
    f.w->VPTest_Click();
    EXPECT_TRUE(f.get<QLineEdit>("Res_16")->isHidden());
}

} // namespace

namespace {

TEST(EnergiTillforselWindow, MarksFollowTheEditsAndTheBuildingTestLeavesTheUnits) {
    LibraryWindow f([](PrimärEnergiUnits &u) {
        u.TypeNr = 2;
        u.COPMenyNr = 3;
        u.Heater_TypeNr = 0;
    });
    f.type("HPtext_3", "-5");
    f.type("HPtext_4", "5");
    QLineEdit *first = f.get<QLineEdit>("HPtext_3");
    EXPECT_TRUE(first->styleSheet().contains("255, 255, 0"));
    // One array, one mark: the second element keeps its colour.
    EXPECT_TRUE(f.get<QLineEdit>("HPtext_4")->styleSheet().isEmpty());

    // The building test fills its tables from the boxes and writes no unit of the working copy.
    const PrimärEnergiUnits before = *f.w->editor().oMySystem().Unit(1);
    f.w->VPTest2_Click();
    EXPECT_FALSE(f.get<QGroupBox>("VPTest2Pic")->isHidden());
    EXPECT_EQ(f.get<QLabel>("ResVPt_18")->text(), qeltest::qInMachineSign("0.0"));
    EXPECT_EQ(f.get<QLabel>("ResVPt_24")->text(), "-");
    EXPECT_EQ(f.w->oMyUnit().Heater_TypeNr, 2);
    EXPECT_FLOAT_EQ(f.w->oMyUnit().SysTempBrineLow, -5.0f);
    EXPECT_EQ(f.w->editor().oMySystem().Unit(1)->SysTempBrineLow, before.SysTempBrineLow);

    // Held down, the explanation box names the heater type.
    f.get<QPushButton>("Test2")->pressed();
    EXPECT_FALSE(f.get<QFrame>("Test2Mark")->isHidden());
    EXPECT_EQ(f.get<QLabel>("Test2Label")->text(), QString::fromStdString(languageText(5508)));
    f.get<QPushButton>("Test2")->released();
    EXPECT_TRUE(f.get<QFrame>("Test2Mark")->isHidden());

    // Storing clears the marks.
    ASSERT_TRUE(f.w->editor().Check_HitchUnit());
    f.w->refresh();
    EXPECT_TRUE(first->styleSheet().isEmpty());
}

} // namespace

namespace {

TEST(EnergiTillforselWindow, TypedFuelAndTheCopDependenceReachTheUnitAtOnce) {
    LibraryWindow f([](PrimärEnergiUnits &u) {
        u.TypeNr = 2;
        u.COPMenyNr = 3;
        u.FuelsMenyNr = 1;
        u.EfficencyMode = 0;
    });
    f.type("PropertySimple_FuelName", "Pellets");
    f.type("PropertySimple_FuelEnergy", "4,8");
    EXPECT_EQ(f.w->editor().oEditUnit().Fuel().Name, "Pellets");
    EXPECT_FLOAT_EQ(f.w->editor().oEditUnit().Energy, 4.8f);
    EXPECT_EQ(f.get<QComboBox>("FuelMenyLista")->currentIndex(), 1);
    EXPECT_FALSE(f.get<QComboBox>("FuelMenyLista")->isEnabled());

    EXPECT_TRUE(f.get<QRadioButton>("InputSelector_Option_0")->isChecked());
    EXPECT_FALSE(f.get<QPushButton>("VPTest_0")->isHidden());
    f.get<QRadioButton>("InputSelector_Option_1")->click();
    EXPECT_EQ(f.w->editor().oEditUnit().EfficencyMode, 1);
    EXPECT_TRUE(f.get<QPushButton>("VPTest_0")->isHidden());
    EXPECT_TRUE(f.get<QPushButton>("VPTest2_0")->isHidden());
}

} // namespace

namespace {

// The operation test opens on the test unit with what the page shows as typed, not yet stored.
TEST(EnergiTillforselWindow, TestHpIsOfferedOnlyForALimitedPower) {
    LibraryWindow f([](PrimärEnergiUnits &u) { u.TypeNr = 1; });
    EXPECT_TRUE(f.get<QPushButton>("TestHP")->isHidden());
}

TEST(EnergiTillforselWindow, TestHpOpensTheOperationTestOnTheTypedHeatPump) {
    LibraryWindow f([](PrimärEnergiUnits &u) {
        u.TypeNr = 2;
        u.COPMenyNr = 3;
        u.LimitedPower = 3;
    });
    QPushButton *testHp = f.get<QPushButton>("TestHP");
    ASSERT_FALSE(testHp->isHidden());
    f.type("LimetedPower", "7.5");
    f.type("HPtext_3", "-4");
    f.type("PropertySimple_FuelName", "Grid power");
    f.get<QRadioButton>("LimetedPowerInputType0")->setChecked(true);
    const float storedBrine = f.w->editor().oMySystem().Unit(1)->SysTempBrineLow;

    PrimärEnergiUnits seen;
    bool opened = false;
    // The window may run events while it builds; wait until it is the modal one.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *test = dynamic_cast<HeatPumpTestForm *>(QApplication::activeModalWidget());
        if (!test)
            return;
        poll.stop();
        opened = true;
        seen = test->test().PumpUnderTest();
        test->reject();
    });
    poll.start(10);
    testHp->click();
    ASSERT_TRUE(opened);
    EXPECT_FLOAT_EQ(seen.LimitedPower, 7.5f);
    EXPECT_FLOAT_EQ(seen.LimitedPowerTemp, 7.5f);
    EXPECT_FLOAT_EQ(seen.SysTempBrineLow, -4.0f);
    EXPECT_EQ(seen.Fuel().Name, "Grid power");
    EXPECT_EQ(seen.Heater_TypeNr, 2);
    EXPECT_EQ(seen.Limited, 1);
    // Nothing reaches the working copy's units by opening the test.
    EXPECT_FLOAT_EQ(f.w->editor().oMySystem().Unit(1)->SysTempBrineLow, storedBrine);
}

} // namespace

namespace {

// The solar page goes to paper as a PDF with the page as shown; the circuit picture is drawn, not listed.
TEST(EnergiTillforselWindow, TheSolarPagePrintsAndTheCircuitsAreDrawn) {
    LibraryWindow f([](PrimärEnergiUnits &u) {
        u.TypeNr = 3;
        u.COPMenyNr = 5;
        u.SolarArea = 12;
    });
    qeltest::TempDir folder;
    TempDir() = folder.path().string() + "/";
    qeltest::ScriptedPrompt told;
    told.okBoxesAnswerThemselves();
    Prompt *const installed = state().prompt;
    state().prompt = &told;
    ASSERT_TRUE(qeltest::useShippedLanguage("English.cod"));
    const QString pdf = f.w->PrinSolar_Click();
    state().prompt = installed;
    ASSERT_FALSE(pdf.isEmpty());
    // Named in the session's language.
    EXPECT_EQ(QFileInfo(pdf).fileName().toStdString(), "qel-solar-collector.pdf");
    // The user learns where the page went, and the page carries what the window shows: the unit's name,
    // the collector area typed and the estimate's first figure.
    ASSERT_EQ(told.asked().size(), 1u);
    EXPECT_TRUE(qeltest::toldWhere(told, pdf.toStdString()));
    const qeltest::PdfReadBack back = qeltest::readPdf(pdf.toStdString());
    ASSERT_TRUE(back.opened);
    EXPECT_EQ(back.pages, 1);
    const auto printed = [&](const QString &shown) {
        const std::string text = shown.trimmed().toStdString();
        return !text.empty() && back.find(text) != nullptr;
    };
    EXPECT_TRUE(printed(f.get<QLineEdit>("HeaterName")->text()))
        << f.get<QLineEdit>("HeaterName")->text().toStdString();
    EXPECT_TRUE(printed(f.get<QLineEdit>("SolarArea")->text()))
        << f.get<QLineEdit>("SolarArea")->text().toStdString();
    QLabel *firstFigure = f.w->findChild<QLabel *>("TestRes_0");
    ASSERT_NE(firstFigure, nullptr);
    EXPECT_TRUE(printed(firstFigure->text())) << firstFigure->text().toStdString();
    // In the program's page frame: the title, and the foot's "sida 1 (1)".
    const std::string title = programServices().text(5440);
    ASSERT_FALSE(title.empty());
    EXPECT_NE(back.find(title.substr(0, title.find(' '))), nullptr) << title;
    const qeltest::PrintedPageNumber n = qeltest::printedPageNumber(back, 1, "-");
    EXPECT_EQ(n.foot, 1);
    EXPECT_EQ(n.footTotal, 1);
    qeltest::keepFile(pdf.toStdString(), "solar_page.pdf");
}

// A page that cannot be written is told as a failed printout with its reason, not as another window's.
TEST(EnergiTillforselWindow, ASolarPageThatCannotBeWrittenIsToldAsFailed) {
    LibraryWindow f([](PrimärEnergiUnits &u) {
        u.TypeNr = 3;
        u.COPMenyNr = 5;
        u.SolarArea = 12;
    });
    // The page is named in the language of the moment, and so is its failure.
    for (const auto &[language, name] : {std::pair{"Svenska.cod", "qel-solfangare.pdf"},
                                         std::pair{"English.cod", "qel-solar-collector.pdf"}}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        const QString where = plat::PrintOutput().pdfPath(name);
        QFile::remove(where);              // an earlier page
        ASSERT_TRUE(QDir().mkpath(where)); // a folder where the page's file would go
        qeltest::ScriptedPrompt told;
        told.okBoxesAnswerThemselves();
        Prompt *const installed = state().prompt;
        state().prompt = &told;
        const QString pdf = f.w->PrinSolar_Click();
        state().prompt = installed;
        QDir().rmdir(where);
        EXPECT_TRUE(pdf.isEmpty()) << pdf.toStdString();
        ASSERT_EQ(told.asked().size(), 1u);
        const std::string &message = told.asked().back().text;
        const std::string failed = languageText(8105);
        EXPECT_EQ(message.rfind(failed + ": ", 0), 0u) << message;
        EXPECT_GT(message.size(), failed.size() + 2) << "the reason follows";
    }
}

TEST(EnergiTillforselWindow, TheCircuitPictureIsDrawnForTheServedCircuits) {
    LibraryWindow f([](PrimärEnergiUnits &u) {
        u.TypeNr = 2;
        u.COPMenyNr = 3;
        u.SysTempMenyNr = 3;
        u.DoRad = 1, u.DoVent = 0, u.DoWater = 1;
    });
    QLabel *picture = f.get<QLabel>("SysTempPic");
    ASSERT_FALSE(picture->isHidden());
    ASSERT_FALSE(picture->pixmap().isNull());
    // Dark pixels: the lines are on the picture.
    const QImage image = picture->pixmap().toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(dark, 200);
    qeltest::keepPicture(image, "circuit_picture");
    const CircuitPicture &p = f.w->circuitPicture();
    EXPECT_NE(p.line("Line47"), nullptr);
    EXPECT_EQ(p.line("Line48"), nullptr);
    EXPECT_NE(p.line("Line18"), nullptr);
    EXPECT_TRUE(p.brineSide);
    EXPECT_EQ(p.caption("Label36")->text, languageText(1058));
    // The power dependence renames the captions at once.
    f.get<QRadioButton>("InputSelector_Option_1")->click();
    EXPECT_EQ(f.w->circuitPicture().caption("Label36")->text, languageText(8001));
}

} // namespace
