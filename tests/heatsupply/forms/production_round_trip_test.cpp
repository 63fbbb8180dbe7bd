// The heat-production window in the whole program, without a display: a value typed into any box of any of
// its pages, OK, the project saved, another project opened, the saved one opened again and run. The value
// is in the unit the run reads, the window shows it again, and the figures that follow from it follow
// (half the efficiency: twice the fuel; the price and CO2 value: the cost and emission per fuel unit
// bought). A value outside its box's range is refused with the range message and stores nothing.
#include "common/forms/numeric_boxes.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "engine/run_driver.h"
#include "heatsupply/forms/energi_tillforsel.h"
#include "heatsupply/heat_pump_fields.h"
#include "heatsupply/prim_energy_data.h"
#include "heatsupply/primar_energi.h"
#include "platform/vb.h"
#include "project/field_catalogue.h"
#include "project/input_ranges.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "shading/forms/horizontal_shading.h"
#include "shading/forms/horizontal_shading_w1.h"
#include "startup/calculation_run.h"
#include "startup/heat_supply_state.h"
#include "startup/init_program.h"
#include "startup/open_project_files.h"
#include "startup/program_state.h"
#include "support/decimal_sign.h"
#include "support/figures.h"
#include "support/manual_clock.h"
#include "support/qt_calculated_program.h"
#include "support/scripted_message_loop.h"
#include "support/scripted_prompt.h"
#include "support/shipped_program.h"
#include "support/test_env.h"
#include "ui/forms/grunden.h"
#include "ui/forms/program_results.h"
#include "ui/forms/program_windows.h"
#include "ui_energi_tillforsel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace qel;
using heat::EnergiTillforsel;
using heat::PrimärEnergiUnits;

class HeatProductionSession : public ::testing::Test {
protected:
    void SetUp() override {
        state->prompt = &prompt;
        state->messageLoop = &loop;
        state->clock = &clock;
        prompt.okBoxesAnswerThemselves();
        ASSERT_TRUE(qeltest::useShippedDataInEnglish(root.path()));
        installProgramWindows(nullptr);
        InitProgram();
        ASSERT_TRUE(initProgram().completed);
        window = std::make_unique<Grunden>();
        installProgramWindows(window.get());
        popt().NewStart = 0;
        window->show();
        installProgramResults();
        QApplication::processEvents();
        // Another project to open between the save and the reopening: the start's own, saved as it is.
        other = (root.path() / "other.qel").string();
        saveAs(other);
    }
    void TearDown() override {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top != window.get())
                top->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void saveAs(const std::string &file) {
        project().Ps_AktuelProjectFile = file;
        ASSERT_TRUE(SaveProjectFile());
    }
    void reopen(const std::string &file) {
        clock.advance(std::chrono::seconds(20));
        ASSERT_EQ(ReadProjectFile(other, 0), 1);
        ASSERT_EQ(ReadProjectFile(file, 0), 1);
        ASSERT_EQ(projectGlobals().ProjectReadFailed, 0);
        ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    }
    // The window opened from the main window's menu; act works on it while it is up.
    void openWindow(const std::function<void(EnergiTillforsel &)> &act) {
        clock.advance(std::chrono::seconds(20));
        QAction *a = window->menuAction("MNU_HeatGeneration");
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        bool shown = false;
        qeltest::whenShown<EnergiTillforsel>("EnergiTillforsel", [&](EnergiTillforsel &w) {
            shown = true;
            act(w);
        });
        a->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(shown);
    }
    // The heater list's entry of the first heater of that kind (2 heat pump, 3 solar collector), chosen
    // as the user chooses it, its standard values taken.
    void chooseHeater(EnergiTillforsel &w, int kind) {
        const auto &heaters = heat::PrimEnergy().Heaters();
        for (int nr = heaters.IndexStart; nr <= heaters.IndexStop; ++nr)
            if (heaters.hasUnit(nr) && heaters.Unit(nr).HeatersChoise() == kind) {
                QComboBox *list = w.controls().HeaterType;
                list->setCurrentIndex(nr - heaters.IndexStart);
                prompt.answer(MsgResult::Yes);
                emit list->activated(list->currentIndex());
                return;
            }
        ADD_FAILURE() << "no heater of kind " << kind;
    }
    // The user's OK; the question whether to store the shown unit's edits answered Yes.
    void okStoring(EnergiTillforsel &w) {
        prompt.answer(MsgResult::Yes);
        w.controls().ok->click();
    }
    static const PrimärEnergiUnits &unit() { return *heat::HeatSupply().Unit(heat::HeatSupply().UnitNr); }
    // The year's accounts of the shown unit over its three uses: 3 fuel bought, 4 its cost, 5 its CO2.
    static double account(int step) {
        double sum = 0;
        for (int use = 1; use <= 3; ++use)
            sum += heat::HeatSupply().Energy(0, use, step, heat::HeatSupply().UnitNr);
        return sum;
    }
    static std::string bytes(const std::string &file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    qeltest::TempDir root;
    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::ScriptedMessageLoop loop;
    qeltest::ManualClock clock;
    std::unique_ptr<Grunden> window;
    std::string other;
};

void type(QLineEdit *box, const char *text) {
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisibleTo(box->window())) << box->objectName().toStdString() << " is not on its page";
    qeltest::typeInto(box, text);
    emit box->editingFinished();
}

using Member = std::function<double(const PrimärEnergiUnits &)>;

struct FieldCase {
    const char *box;
    int heaterKind;    // 0: the project's own unit; 2: a heat pump; 3: a solar collector
    int powerPosition; // the power menu's position chosen first; -1 as it is
    const char *typed;
    double expected;
    Member member;
};

// Every number box of the window's pages, each with a value in its range that no unit holds by itself. (No
// heater of the shipped library shows the outdoor limits of efficiency sets 1 and 2, and the set menu is
// for debugging only.)
std::vector<FieldCase> numberCases() {
    using U = PrimärEnergiUnits;
    std::vector<FieldCase> c = {
        {"DetailDataText_1", 0, -1, "0.49", 0.49, [](const U &u) { return u.Efficiency; }},
        {"PropertySimple_FuelEnergy", 0, -1, "4321", 4321, [](const U &u) { return u.Energy; }},
        {"PropertySimple_FuelPrice", 0, -1, "1.75", 1.75, [](const U &u) { return u.Price().Value(0); }},
        {"PropertySimple_FuelCO2", 0, -1, "0.125", 0.125, [](const U &u) { return u.FuelCO2; }},
        {"CapitalCost", 0, -1, "123456", 123456, [](const U &u) { return u.CapitalCost; }},
        {"LifeTime", 0, -1, "27", 27, [](const U &u) { return u.LifeTime; }},
        {"LimetedPower", 0, 2, "12.5", 12.5, [](const U &u) { return u.LimitedPower; }},
        {"RiktningDegree", 3, -1, "-35", -35, [](const U &u) { return u.SolarDirection; }},
        {"InclinationDegree", 3, -1, "33", 33, [](const U &u) { return u.SolarInClin; }},
        {"SolarArea", 3, -1, "17.5", 17.5, [](const U &u) { return u.SolarArea; }},
        {"DetailDataText_1", 3, -1, "-12.5", -12.5, [](const U &u) { return u.OutdoorTempMin; }},
        {"DetailDataText_2", 3, -1, "0.61", 0.61, [](const U &u) { return u.SolarEfficiencyDiffuse; }},
        {"DetailDataText_3", 3, -1, "0.71", 0.71, [](const U &u) { return u.SolarEfficiencyDirect; }},
        {"DetailDataText_4", 3, -1, "41.5", 41.5, [](const U &u) { return u.SolarMediaTemp; }},
        {"DetailDataText_5", 3, -1, "3.25", 3.25, [](const U &u) { return u.SolarUValue; }},
        {"DetailDataText_6", 3, -1, "8.5", 8.5, [](const U &u) { return u.SolarMediaMass; }},
    };
    // The heat-pump page's fields: a switch (2), four COPs (17 to 20) and temperatures.
    static const char *const kHeatPumpTyped[heat::kHeatPumpFields] = {
        "6.5",  "-21.5", "1",    "-3.5", "9.5",  "43.5", "37.5", "31.5", "56.5",
        "51.5", "46.5",  "-8.5", "8.5",  "-4.5", "11.5", "54.5", "33.5", "2.25",
        "3.25", "3.75",  "4.75", "62.5", "-9.5", "17.5", "21.5", "24.5"};
    static const std::string kNames[heat::kHeatPumpFields] = {
        "HPtext_0",  "HPtext_1",  "HPtext_2",  "HPtext_3",  "HPtext_4",  "HPtext_5",  "HPtext_6",
        "HPtext_7",  "HPtext_8",  "HPtext_9",  "HPtext_10", "HPtext_11", "HPtext_12", "HPtext_13",
        "HPtext_14", "HPtext_15", "HPtext_16", "HPtext_17", "HPtext_18", "HPtext_19", "HPtext_20",
        "HPtext_21", "HPtext_22", "HPtext_23", "HPtext_24", "HPtext_25"};
    for (int i = 0; i < heat::kHeatPumpFields; ++i)
        c.push_back({kNames[i].c_str(), 2, -1, kHeatPumpTyped[i], qeltest::parseDouble(kHeatPumpTyped[i]),
                     [i](const U &u) { return qeltest::parseDouble(heat::Print_HPtext_UnoData(u, i)); }});
    return c;
}

TEST_F(HeatProductionSession, EveryTypedNumberIsSavedReopenedAndRun) {
    const std::string file = (root.path() / "typed.qel").string();
    for (const FieldCase &c : numberCases()) {
        SCOPED_TRACE(testing::Message() << c.box << " = " << c.typed << " on heater kind " << c.heaterKind);
        ASSERT_EQ(ReadProjectFile(other, 0), 1);
        openWindow([&](EnergiTillforsel &w) {
            if (c.heaterKind != 0)
                chooseHeater(w, c.heaterKind);
            if (c.powerPosition >= 0) {
                QComboBox *power = w.controls().PowerMenyLista;
                power->setCurrentIndex(c.powerPosition);
                emit power->activated(c.powerPosition);
            }
            QLineEdit *box = w.findChild<QLineEdit *>(c.box);
            ASSERT_NE(std::abs(c.member(w.editor().oEditUnit()) - c.expected), 0.0) << "already held";
            type(box, c.typed);
            EXPECT_FALSE(box->styleSheet().contains("255, 0, 0")) << "refused";
            okStoring(w);
            EXPECT_FALSE(w.isVisible()) << "OK closed the window";
        });
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_NEAR(c.member(unit()), c.expected, 1e-4) << "OK stored it";
        saveAs(file);
        reopen(file);
        EXPECT_NEAR(c.member(unit()), c.expected, 1e-4) << "saved and read again";
        openWindow([&](EnergiTillforsel &w) {
            EXPECT_NEAR(NumValue(w.findChild<QLineEdit *>(c.box)->text().toStdString()), c.expected, 1e-4)
                << "the window shows it again";
        });
    }
}

// The figures of a run follow what was typed: the fuel bought goes as 1 / efficiency and as 1 / energy
// content, its cost is the typed price per unit bought and its CO2 the typed value per unit bought.
TEST_F(HeatProductionSession, TheRunBooksTheTypedEfficiencyEnergyPriceAndCo2) {
    const double fuelBefore = account(3);
    const float efficiency = unit().Efficiency, energy = unit().Energy;
    ASSERT_GT(fuelBefore, 0.0) << "the start's project buys fuel";
    openWindow([&](EnergiTillforsel &w) {
        const std::string sign = machineNumberFormat().decimalSign;
        type(w.controls().DetailDataText_1, vb::CStr(efficiency / 2, sign).c_str());
        type(w.controls().PropertySimple_FuelEnergy, vb::CStr(energy * 2, sign).c_str());
        type(w.controls().PropertySimple_FuelPrice, "2.5");
        type(w.controls().PropertySimple_FuelCO2, "0.25");
        okStoring(w);
    });
    const std::string file = (root.path() / "figures.qel").string();
    saveAs(file);
    reopen(file);
    // Half the efficiency and twice the energy content: the same fuel bought.
    EXPECT_NEAR(account(3), fuelBefore, fuelBefore * 1e-4);
    EXPECT_NEAR(account(4), 2.5 * account(3), account(3) * 1e-4);
    EXPECT_NEAR(account(5), 0.25 * account(3), account(3) * 1e-4);

    openWindow([&](EnergiTillforsel &w) {
        const std::string sign = machineNumberFormat().decimalSign;
        type(w.controls().PropertySimple_FuelEnergy, vb::CStr(energy, sign).c_str());
        okStoring(w);
    });
    EXPECT_NEAR(account(3), 2 * fuelBefore, fuelBefore * 1e-3) << "half the efficiency: twice the fuel";
}

TEST_F(HeatProductionSession, TypedNamesAreSavedAndReopened) {
    const std::string file = (root.path() / "names.qel").string();
    openWindow([&](EnergiTillforsel &w) {
        type(w.controls().HeaterName, "Panna i källaren");
        type(w.controls().PropertySimple_FuelName, "Pellets från Norrland");
        type(w.controls().PropertySimple_FuelNameShort, "pellets");
        EXPECT_EQ(w.controls().SelectSystem->currentItem()->text(), "Panna i källaren");
        okStoring(w);
    });
    saveAs(file);
    reopen(file);
    EXPECT_EQ(unit().Name, "Panna i källaren");
    EXPECT_EQ(unit().Fuel().Name, "Pellets från Norrland");
    EXPECT_EQ(unit().Fuel().NameShort, "pellets");
}

// Letters, a value beyond the Single range and one beyond the box's range: the box is red, the message
// names the box, its text and its range, the window stays and nothing reaches the project.
TEST_F(HeatProductionSession, ABadValueIsRefusedWithTheRangeMessage) {
    const std::string file = (root.path() / "before.qel").string();
    saveAs(file);
    const std::string saved = bytes(file);
    // The box takes what the run takes: 10.5 would be saved and then refused, and so would 0 in a unit
    // that buys the building's heat.
    for (const char *bad : {"abc", "1e39", "-1", "10.5", "", "0"}) {
        SCOPED_TRACE(bad);
        openWindow([&](EnergiTillforsel &w) {
            QLineEdit *box = w.controls().DetailDataText_1;
            const float efficiency = w.editor().oEditUnit().Efficiency;
            type(box, bad);
            EXPECT_FLOAT_EQ(w.editor().oEditUnit().Efficiency, efficiency) << "the unit keeps its value";
            const size_t asked = prompt.asked().size();
            w.controls().ok->click();
            ASSERT_EQ(prompt.asked().size(), asked + 1);
            const std::string message = prompt.asked().back().text;
            EXPECT_NE(message.find(w.controls().DetailDataLabel_1->text().toStdString()), std::string::npos)
                << message;
            EXPECT_NE(message.find("(" + std::string(bad) + ")"), std::string::npos) << message;
            // Electricity, 1 kWh per kWh bought: at least a tenth of a kWh of heat for it.
            ASSERT_FLOAT_EQ(w.editor().oEditUnit().Energy, 1.0f);
            EXPECT_NE(message.find(qeltest::inMachineSign("[0.1, 10]")), std::string::npos) << message;
            EXPECT_TRUE(w.isVisible()) << "the window stays";
            w.controls().Cancel->click();
        });
        saveAs(file);
        EXPECT_EQ(bytes(file), saved) << "nothing reached the project";
    }
}

// Standard values of another heater type: the page shows the price and CO2 value the run books by, the
// unit is named by its new type and the price's unit names the currency.
TEST_F(HeatProductionSession, StandardValuesShowWhatTheRunBooks) {
    std::string name;
    openWindow([&](EnergiTillforsel &w) {
        chooseHeater(w, 2);
        const PrimärEnergiUnits &u = w.editor().oEditUnit();
        name = u.Name;
        const auto &heaters = heat::PrimEnergy().Heaters();
        EXPECT_EQ(name, heaters.Unit(u.Heater_Nr).Name);
        EXPECT_EQ(w.controls().HeaterName->text().toStdString(), name);
        EXPECT_EQ(w.controls().SelectSystem->currentItem()->text().toStdString(), name);
        const auto &fuel = heat::PrimEnergy().Fuels().Unit(u.FuelNr);
        EXPECT_NEAR(NumValue(w.controls().PropertySimple_FuelPrice->text().toStdString()), fuel.FuelsPrice(),
                    1e-6);
        EXPECT_NEAR(NumValue(w.controls().PropertySimple_FuelCO2->text().toStdString()), fuel.FuelsCO2(),
                    1e-6);
        EXPECT_TRUE(w.controls().PropertySimple_FuelPriceSort->text().startsWith(
            QString::fromStdString("[" + popt().SCURRENCY + "/")))
            << w.controls().PropertySimple_FuelPriceSort->text().toStdString();
        ASSERT_FALSE(popt().SCURRENCY.empty());
        okStoring(w);
    });
    const auto &fuel = heat::PrimEnergy().Fuels().Unit(unit().FuelNr);
    EXPECT_EQ(unit().Name, name);
    ASSERT_GT(account(3), 0.0);
    EXPECT_NEAR(account(4), fuel.FuelsPrice() * account(3), account(3) * 1e-4);
    EXPECT_NEAR(account(5), fuel.FuelsCO2() * account(3), account(3) * 1e-4);
}

// A solar collector's horizon, opened from its page in English: the detailed dialog's captions that have a
// language text are English and its question goes through the program's prompt.
TEST_F(HeatProductionSession, TheCollectorsHorizonSpeaksEnglishAndAsksThroughTheProgram) {
    bool detailedShown = false;
    openWindow([&](EnergiTillforsel &w) {
        chooseHeater(w, 3);
        qeltest::whenShown<HorizontalShadingW1>("HorizontalShadingW1", [&](HorizontalShadingW1 &simple) {
            // The detailed dialog calculates (and yields) before it is shown: wait until it is.
            std::function<void()> whenDetailedShown;
            const std::function<void(HorizontalShading &)> act = [&](HorizontalShading &d) {
                detailedShown = true;
                QPushButton *add = d.findChild<QPushButton *>("Add");
                ASSERT_NE(add, nullptr);
                add->click();
                QLabel *number = d.findChild<QLabel *>("PunktEditor_descript");
                ASSERT_NE(number, nullptr);
                EXPECT_TRUE(number->text().startsWith("New part no.")) << number->text().toStdString();
                QLineEdit *name = d.findChild<QLineEdit *>("names");
                ASSERT_NE(name, nullptr);
                EXPECT_EQ(name->text(), "New part");
                d.findChild<QPushButton *>("cancel")->click();
                // Back to the simple horizon: the question is the program's; No keeps the dialog.
                const size_t asked = prompt.asked().size();
                prompt.answer(MsgResult::No);
                d.findChild<QPushButton *>("Detalj")->click();
                ASSERT_EQ(prompt.asked().size(), asked + 1);
                EXPECT_NE(prompt.asked().back().text.find("avanserade horisonten"), std::string::npos)
                    << prompt.asked().back().text;
                EXPECT_TRUE(d.isVisible());
                d.close();
            };
            int tries = 0;
            whenDetailedShown = [&] {
                if (HorizontalShading *d = qeltest::topLevel<HorizontalShading>("HorizontalShading"))
                    act(*d);
                else if (++tries < 1000)
                    QTimer::singleShot(1, whenDetailedShown);
                else
                    ADD_FAILURE() << "HorizontalShading is not shown";
            };
            QTimer::singleShot(0, whenDetailedShown);
            simple.findChild<QPushButton *>("Detalj")->click();
        });
        w.controls().SheildSet->click();
        w.controls().Cancel->click();
    });
    EXPECT_TRUE(detailedShown);
}

} // namespace

namespace {

// The unit values the window's copy once left out: tables, tank, limits, the heat-pump test's times.
bool leftOutOnce(const std::string &label) {
    for (const char *name :
         {".TempER(", ".ExtraTab", ".ExtraRow", ".PowerMax(", ".StorageTankVolume(", ".DtSet(", ".MaxTempHP",
          ".LimitedPowerTemp", ".HeatCircTempMaxCOPRes", ".HeatCircTempMinCOPRes", ".DeadTime"})
        if (label.find(name) != std::string::npos)
            return true;
    return false;
}

std::vector<CataloguedField> leftOutFields(int units) {
    std::vector<CataloguedField> fields;
    for (const CataloguedField &f : ProjectFieldCatalogue())
        if (f.owner == CataloguedField::Owner::HeatUnit && f.element >= 1 && f.element <= units &&
            leftOutOnce(f.label))
            fields.push_back(f);
    return fields;
}

InputSources sourcesOf(const heat::Primärenergi &supply) {
    InputSources s{project()};
    s.heatSupply = &supply;
    return s;
}

std::map<std::string, double> valuesOf(const heat::Primärenergi &supply, int units) {
    std::map<std::string, double> v;
    for (const CataloguedField &f : leftOutFields(units))
        v[f.label] = f.value(sourcesOf(supply));
    return v;
}

} // namespace

// Two units whose tables, tank volumes, limits and test times hold values of their own: the window's copy
// holds them all, and its OK, unchanged or after an edit, keeps them through a save and a reopening.
TEST_F(HeatProductionSession, EveryStoredValueOfEveryUnitOutlivesTheWindow) {
    heat::Primärenergi &supply = heat::HeatSupply();
    supply.Unit(2, std::make_unique<PrimärEnergiUnits>(*supply.Unit(1)));
    supply.UnitNr = supply.NrOfUnits = 2;
    const std::vector<CataloguedField> fields = leftOutFields(2);
    ASSERT_GT(fields.size(), 200u) << "both units' tables are listed";
    std::map<std::string, double> typedIn;
    int n = 0;
    for (const CataloguedField &f : fields) {
        auto *at = const_cast<unsigned char *>(static_cast<const unsigned char *>(
                       OwnerOf(sourcesOf(supply), f.owner, f.element, f.outer))) +
                   f.offset;
        ASSERT_FALSE(f.isDouble);
        float v = 0;
        std::memcpy(&v, at, sizeof v);
        // A value of its own for each place and unit, none of them a default, and near enough to it for a
        // run.
        v += 0.25f * static_cast<float>(1 + n++ % 7) + 0.125f * static_cast<float>(f.element - 1);
        std::memcpy(at, &v, sizeof v);
        typedIn[f.label] = v;
    }
    const std::string file = (root.path() / "units.qel").string();
    saveAs(file);
    reopen(file);
    const std::map<std::string, double> held = valuesOf(heat::HeatSupply(), 2);
    ASSERT_EQ(held.size(), fields.size());
    // The run works out the power table and its extra rows again; everything else is as it was set.
    for (const auto &[label, v] : typedIn)
        if (label.find(".ExtraTab") == std::string::npos && label.find(".ExtraRow") == std::string::npos &&
            label.find(".PowerMax(") == std::string::npos) {
            EXPECT_EQ(held.at(label), v) << label;
        }

    struct Case {
        const char *what;
        const char *efficiency; // typed into the shown unit; empty: nothing typed
    };
    for (const Case &k : {Case{"unchanged", ""}, Case{"after an edit", "0.49"}}) {
        SCOPED_TRACE(k.what);
        openWindow([&](EnergiTillforsel &w) {
            EXPECT_EQ(valuesOf(w.editor().oMySystem(), 2), held) << "the window's copy";
            if (*k.efficiency) {
                type(w.findChild<QLineEdit *>("DetailDataText_1"), k.efficiency);
                okStoring(w);
            } else {
                w.controls().ok->click();
            }
            EXPECT_FALSE(w.isVisible()) << "OK closed the window";
        });
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(valuesOf(heat::HeatSupply(), 2), held) << "after OK";
        saveAs(file);
        reopen(file);
        EXPECT_EQ(valuesOf(heat::HeatSupply(), 2), held) << "saved and read again";
    }
    EXPECT_NEAR(unit().Efficiency, 0.49, 1e-6) << "the edit itself was kept";
}

// The user clicks where OK stood when the window opened, in both languages, after letters or a value
// beyond the Single range in the shown unit's efficiency: OK and Cancel stay where they were, the click
// reaches OK, the message names the box and its range, the window stays, and neither another box nor the
// unit nor the project changes.
TEST_F(HeatProductionSession, ARefusedOkLeavesTheButtonsWhereTheyWereAndEveryOtherBoxAsItWas) {
    const std::string file = (root.path() / "before.qel").string();
    for (const char *language : {"English.cod", "Svenska.cod"})
        for (const char *bad : {"abc", "1e39"}) {
            SCOPED_TRACE(std::string(language) + " " + bad);
            ASSERT_TRUE(qeltest::useShippedLanguage(language));
            saveAs(file);
            const std::string saved = bytes(file);
            openWindow([&](EnergiTillforsel &w) {
                QApplication::processEvents();
                QLineEdit *box = w.controls().DetailDataText_1;
                QPushButton *ok = w.controls().ok;
                QPushButton *cancel = w.controls().Cancel;
                const QPoint okAt = ok->mapTo(&w, QPoint()), cancelAt = cancel->mapTo(&w, QPoint());
                const QPoint click = ok->mapTo(&w, ok->rect().center());
                std::map<const QLineEdit *, QString> others;
                for (const QLineEdit *other : w.findChildren<QLineEdit *>())
                    if (other != box)
                        others[other] = other->text();
                const float efficiency = w.editor().oEditUnit().Efficiency;
                type(box, bad);
                QApplication::processEvents();
                EXPECT_EQ(ok->mapTo(&w, QPoint()), okAt) << "OK moved as the box was typed in";
                EXPECT_EQ(cancel->mapTo(&w, QPoint()), cancelAt) << "Cancel moved as the box was typed in";
                // The press and the release where OK was, on whatever lies there now.
                QWidget *under = w.childAt(click);
                ASSERT_NE(under, nullptr);
                const QPoint local = under->mapFrom(&w, click);
                const size_t asked = prompt.asked().size();
                for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                    QMouseEvent e(type, QPointF(local), QPointF(under->mapToGlobal(local)), Qt::LeftButton,
                                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                  Qt::NoModifier);
                    QApplication::sendEvent(under, &e);
                }
                QApplication::processEvents();
                ASSERT_EQ(prompt.asked().size(), asked + 1) << "no message for " << bad;
                const std::string message = prompt.asked().back().text;
                EXPECT_NE(message.find(w.controls().DetailDataLabel_1->text().toStdString()), std::string::npos)
                    << message;
                EXPECT_NE(message.find("(" + std::string(bad) + ")"), std::string::npos) << message;
                // Electricity, 1 kWh per kWh bought: at least a tenth of a kWh of heat for it.
                ASSERT_FLOAT_EQ(w.editor().oEditUnit().Energy, 1.0f);
                EXPECT_NE(message.find(qeltest::inMachineSign("[0.1, 10]")), std::string::npos) << message;
                EXPECT_TRUE(w.isVisible()) << "the window stays";
                EXPECT_EQ(box->text().toStdString(), bad);
                EXPECT_TRUE(NumericBoxes::isMarked(box));
                EXPECT_EQ(ok->mapTo(&w, QPoint()), okAt);
                EXPECT_EQ(cancel->mapTo(&w, QPoint()), cancelAt);
                for (const auto &[other, text] : others)
                    EXPECT_EQ(other->text(), text) << other->objectName().toStdString();
                EXPECT_FLOAT_EQ(w.editor().oEditUnit().Efficiency, efficiency);
                w.controls().Cancel->click();
            });
            saveAs(file);
            EXPECT_EQ(bytes(file), saved) << "nothing reached the project";
        }
}
