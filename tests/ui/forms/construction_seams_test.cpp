// The construction and horizon windows as the program opens them, through their builders after a default
// project's run: the window-type list's OK puts the chosen type into the open project, dates the change
// and runs the project; the layered calculator shows its numbers in the program's number format, and its
// OK hands the layers' U-value to the open project's roof and runs it; the simple horizon dialog shows the
// open project's horizon, tells an angle beyond every number through the program's prompt in the
// program's language, and its OK hands the typed angle to the open project's horizon, dates the change and
// marks the results stale; the controlled-area editor draws its curves from the last run, with the sun of
// a heavy building evened out by the program's storage factor, and its OK writes the areas, dates the
// change and runs the project; the collectors' horizon editor reads a typed
// factor through the program's prompt; the detailed building horizon puts a typed row into the open
// project's window group and asks about uncalculated changes through the program's prompt, and it and the
// collectors' OK hand on a factor typed with either decimal sign as its box took it, on every machine; the solar
// radiation graph draws the last run per square metre of the open project's floor and tells an empty
// print choice through the program's prompt; the slab calculator shows the settings' slab in the program's
// number format, and its OK hands the slab's U-value to the open project; the construction window opened
// with the program's calculators lists the program's window library and hands a chosen type to the
// construction, and its layered calculator works on the program's materials and hands its U-value to the
// construction rather than to the open project, and a leakage stored there marks the results shown stale;
// the building dialog shows the open project's floor area and keeps the main window's menus locked while it
// is open, the shading device dialog its window dialog opens takes a fixed device's limits from the open
// project's climate, and its OK runs the project twice.
#include "climate/climate_globals.h"
#include "common/helper_services.h"
#include "common/main_window_interface.h"
#include "common/number_input.h"
#include "construction/construction_globals.h"
#include "construction/envelope_moves.h"
#include "construction/forms/bygg_kon.h"
#include "construction/forms/construct_spec.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/envelope_part_forms.h"
#include "construction/forms/uval_calc.h"
#include "construction/forms/uvalplatta.h"
#include "engine/engine_state.h"
#include "engine/run_driver.h"
#include "engine/solar_gains.h"
#include "hvac/forms/set_leakage.h"
#include "platform/qt/form_controls.h"
#include "project/external_building_part.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "settings/uval_base_type.h"
#include "shading/forms/horizontal_shading.h"
#include "shading/forms/horizontal_shading_w1.h"
#include "shading/forms/sol_sk_par.h"
#include "shading/sol_last_data.h"
#include "startup/calculation_run.h"
#include "startup/data_libraries.h"
#include "startup/global_objects.h"
#include "startup/main_window_state.h"
#include "startup/open_project_files.h"
#include "startup/program_state.h"
#include "support/figures.h"
#include "support/helper_fakes.h"
#include "support/qt_calculated_program.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_building_dialog.h"
#include "ui/forms/program_construction_windows.h"
#include "ui/forms/program_heat_windows.h"
#include "ui/forms/program_shading_windows.h"
#include "ui/forms/program_window_contexts.h"
#include "ui/forms/windows_state_access.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace qel;

class ConstructionSeams : public qeltest::CalculatedProgram {};

TEST_F(ConstructionSeams, TheWindowTypeListPutsTheChosenTypeIntoTheOpenProjectAndRunsIt) {
    NewProject(0);
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    // The first type of the shipped library with both values.
    const WindowLibraryTable &library = dataLibraries().WindowLibrary;
    int row = -1;
    for (int i = 0; i < 500 && row < 0; ++i)
        if (library[i].Name == languageText(1427))
            break;
        else if (!library[i].UValue.empty() && !library[i].SolarFactor.empty())
            row = i;
    ASSERT_GE(row, 0) << "the shipped library has a window type";
    const float u = static_cast<float>(windowTypeValue(library[row].UValue, programServices()));
    const float g = static_cast<float>(windowTypeValue(library[row].SolarFactor, programServices()));
    ASSERT_GT(u, 0.0f);
    project().Qe_Window(0, 2) = u + 1; // so the list's value is seen to arrive
    project().Pv_ChangeTime = -1;
    int runs = 0;
    calculationRun().runCompleted[this] = [&runs](const RunOutcome &) { ++runs; };

    plat::Form *list = showWinList(project(), programWinList());
    ASSERT_NE(list, nullptr);
    list->ctl<plat::ListBox>("List", 1)->setCurrentRow(row);
    for (int f = 1; f <= 4; ++f)
        list->ctl<plat::CheckBox>("Var", f)->setValue(f == 1 ? 1 : 0);
    list->ctl<plat::CommandButton>("OK_knapp")->click();
    calculationRun().runCompleted.erase(this);

    EXPECT_FLOAT_EQ(project().Qe_Window(0, 2), u) << "the U-value reached the open project";
    EXPECT_FLOAT_EQ(project().Qe_Window(0, 1), g) << "and the solar factor";
    EXPECT_NE(project().Pv_ChangeTime, -1) << "the change is dated";
    EXPECT_EQ(runs, 1) << "OK ran the project";
}

TEST_F(ConstructionSeams, TheBuildingDialogsShadingDevicesTakeTheOpenClimatesLimitsAndItsOkRunsTheProject) {
    NewProject(0);
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    Project &p = project();
    const float low = p.SolSkParA(1), high = p.SolSkParB(1);
    ASSERT_NE(low, -999.0f) << "the run gave the climate's season limits";
    ASSERT_LT(low, high);
    const auto click = [](const char *form, const char *name) {
        QWidget *f = qeltest::topLevel<QWidget>(form);
        ASSERT_NE(f, nullptr) << form;
        auto *b = f->findChild<QAbstractButton *>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << form << "." << name;
        b->click();
        QApplication::processEvents();
    };

    p.Bl_Avskuggning(0) = 1; // one facade shaded, so the window dialog's device button is free
    Bygg_kon &w = showBygg_kon(programBuildingDialogContext());
    EXPECT_NEAR(NumValue(w.ctl<plat::TextBox>("totyta")->text().toStdString(), programServices()),
                p.Qe_Totalyta, 0.05);
    click("Bygg_kon", "WINDOWS");
    // A fixed device on the east facade works between the climate's limits.
    qeltest::whenShown<SolSkPar>("SolSkPar", [](SolSkPar &d) {
        d.findChild<QAbstractButton *>("StdSel2_3")->click();
        d.findChild<QAbstractButton *>("ok")->click();
    });
    click("Kon_win", "skf");
    const EnvelopeWorkingCopies &copies = constructionGlobals().BuildingDialogValues;
    EXPECT_EQ(copies.ShadeOnTemp(2, 0), low);
    EXPECT_EQ(copies.ShadeOnTemp(2, 1), high);
    click("Kon_win", "ok");
    int runs = 0;
    calculationRun().runCompleted[this] = [&runs](const RunOutcome &) { ++runs; };
    click("Bygg_kon", "ok");
    calculationRun().runCompleted.erase(this);
    EXPECT_EQ(openBygg_kon(constructionWindows()), nullptr);
    EXPECT_EQ(p.Qe_ShadeOnTemp(2, 0), low) << "OK wrote the open project";
    EXPECT_EQ(p.Qe_ShadeOnTemp(2, 1), high);
    EXPECT_EQ(runs, 2) << "OK ran the project twice";
}

TEST_F(ConstructionSeams, TheLayeredCalculatorShowsTheProgramsNumbersAndItsOkSetsTheOpenProjectsRoof) {
    NewProject(0);
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    // A machine that writes a decimal comma, so the numbers shown tell whose format they follow.
    helperServices().texts = std::make_shared<qeltest::SettingsOnMachine>(NumberFormat{",", " "});
    const UvalCalcProgram c = programUvalCalcContext();
    Uval_calc &w = showUval_calc(c.windows, c.inputs, c.services, c.desktop);
    // The outside and inside surface resistances it opens with.
    EXPECT_EQ(w.find<plat::TextBox>("Ry_value")->text().toStdString(), "0,04");
    EXPECT_EQ(w.find<plat::TextBox>("Ri_value")->text().toStdString(), "0,13");

    // One layer of library material 23 between the two surface resistances: U = 1 / (Rse + d / λ + Rsi).
    w.selectRow(0);
    w.chooseMaterial(24);
    const MaterialSpec &m = c.inputs.library.Lists(23);
    ASSERT_GT(m.Lambda, 0.0f);
    const double u = 1.0 / (0.04 + m.Thickness / 1000 / m.Lambda + 0.13); // the thickness in mm
    for (int i = 0; i < 6; ++i)
        w.array<plat::CheckBox>("Var")(i)->setValue(i == 0 ? 1 : 0);
    project().Qe_Roof(2) = static_cast<float>(u + 1); // so the calculator's value is seen to arrive
    int runs = 0;
    calculationRun().runCompleted[this] = [&runs](const RunOutcome &) { ++runs; };
    w.find<plat::CommandButton>("buidquit")->click();
    calculationRun().runCompleted.erase(this);
    EXPECT_NEAR(project().Qe_Roof(2), u, 0.0005) << "the roof's U-value reached the open project";
    EXPECT_EQ(runs, 1) << "OK ran the project";
}

TEST_F(ConstructionSeams, TheHorizonDialogSpeaksThroughTheProgramAndHandsTheAngleToTheOpenProject) {
    NewProject(0);
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    QWidget mainWindow;
    ShadingFactor &horizon = projectObjects().ShadingWindow;
    horizon.Part[0].TopAngleLow = horizon.Part[0].TopAngleHigh = 23;
    HorizontalShadingW1 d(horizon, programHorizonContext(&mainWindow));
    d.show();
    QLineEdit *angle = d.findChild<QLineEdit *>("Hights");
    ASSERT_NE(angle, nullptr);
    EXPECT_EQ(angle->text().toStdString(), "23") << "the open project's horizon angle";
    // A number beyond the Double range written with the other decimal sign: the user is told about the sign.
    const std::string other = programServices().numberFormat().decimalSign == "," ? "." : ",";
    const std::string huge = "1" + other + "5e999";
    const size_t before = prompt.asked().size();
    qeltest::typeInto(angle, huge.c_str());
    ASSERT_EQ(prompt.asked().size(), before + 1) << "the program's prompt was asked";
    EXPECT_NE(prompt.asked().back().text.find(languageText(1730)), std::string::npos)
        << prompt.asked().back().text;

    qeltest::typeInto(angle, "15");
    project().Pv_ChangeTime = -1;
    projectGlobals().ResultsRefresh = 0;
    QPushButton *ok = d.findChild<QPushButton *>("ok");
    ASSERT_NE(ok, nullptr);
    ok->click();
    EXPECT_EQ(horizon.Part[0].TopAngleLow, 15) << "OK handed the angle to the open project's horizon";
    EXPECT_NE(project().Pv_ChangeTime, -1) << "the change is dated";
    EXPECT_EQ(projectGlobals().ResultsRefresh, 1) << "the results shown are marked stale";
}

TEST_F(ConstructionSeams, TheDetailedBuildingHorizonPutsARowIntoTheOpenProjectAndAsksThroughTheProgram) {
    NewProject(0);
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    QWidget mainWindow;
    ShadingFactor &horizon = projectObjects().ShadingWindow;
    horizon.WorkingMode = 5;
    HorizontalShading d(horizon, programHorizonContext(&mainWindow));
    d.show();
    // Row 2 of the table: diffuse and direct, winter then summer; exact in binary. Typed with the
    // machine's decimal sign, as the table shows its factors.
    const char *typed[] = {"0.125", "0.25", "0.375", "0.5"};
    for (int column = 0; column < 4; ++column)
        d.factor(column, 2)->setText(qeltest::qInMachineSign(typed[column]));
    Project &p = project();
    p.Pv_ChangeTime = -1;
    QPushButton *put = d.findChild<QPushButton *>("PutToTheProgram2");
    ASSERT_NE(put, nullptr);
    put->click();
    EXPECT_EQ(p.Qe_ShadeFaktorDir(2, 0), 0.25f) << "direct winter into the open project's group 2";
    EXPECT_EQ(p.Qe_ShadeFaktorDir(2, 1), 0.5f);
    EXPECT_EQ(p.Qe_ShadeFaktorDiff(2, 0), 0.125f);
    EXPECT_EQ(p.Qe_ShadeFaktorDiff(2, 1), 0.375f);
    EXPECT_EQ(p.Qe_ShadeOnTemp(2, 1), 20);
    EXPECT_NE(p.Pv_ChangeTime, -1) << "the factors taken in date the change";

    // Uncalculated changes: the program's prompt asks; No keeps them uncalculated and OK hands them back.
    d.working().Actual = 0;
    d.working().Name = "Typed";
    const size_t before = prompt.asked().size();
    prompt.answer(MsgResult::No);
    projectGlobals().ResultsRefresh = 0;
    QPushButton *ok = d.findChild<QPushButton *>("ok");
    ASSERT_NE(ok, nullptr);
    ok->click();
    ASSERT_EQ(prompt.asked().size(), before + 1) << "the program's prompt was asked";
    EXPECT_NE(prompt.asked().back().text.find("inte beräknade"), std::string::npos)
        << prompt.asked().back().text;
    EXPECT_EQ(horizon.Name, "Typed") << "OK handed the edit back to the open project's horizon";
    EXPECT_EQ(projectGlobals().ResultsRefresh, 1) << "the results shown are marked stale";
}

// A factor box takes a typed figure with either decimal sign; what it took and shows is what the row put
// into the project and the collectors' OK hand on, whichever sign the machine writes (read only the
// machine's way, a figure with the other sign would become 0).
TEST_F(ConstructionSeams, TheDetailedHorizonHandsOnTypedFactorsAsTheBoxesTookThemOnEveryMachine) {
    QWidget mainWindow;
    for (const bool pinned : {false, true}) {
        if (pinned)
            helperServices().texts = std::make_shared<qeltest::SettingsOnMachine>(NumberFormat{",", " "});
        const std::string sign = programServices().numberFormat().decimalSign;
        const std::string other = sign == "," ? "." : ",";
        SCOPED_TRACE("the machine writes " + sign);
        // Columns diffuse winter, direct winter, diffuse summer, direct summer; exact in binary.
        const std::string typed[] = {"0" + other + "125", "0" + other + "25", "0" + sign + "375",
                                     "0" + other + "5"};
        const float figure[] = {0.125f, 0.25f, 0.375f, 0.5f};

        ShadingFactor &horizon = projectObjects().ShadingWindow;
        horizon.WorkingMode = 5;
        {
            HorizontalShading d(horizon, programHorizonContext(&mainWindow));
            d.show();
            for (int column = 0; column < 4; ++column) {
                qeltest::typeInto(d.factor(column, 3), typed[column].c_str());
                ASSERT_EQ(d.factor(column, 3)->text().toStdString(), typed[column]) << "the box shows it";
                EXPECT_EQ(d.working().ShadingFactors(column % 2 == 0 ? 2 : 1, 3, column < 2 ? 2 : 1),
                          figure[column])
                    << "and took it";
            }
            QPushButton *put = d.findChild<QPushButton *>("PutToTheProgram3");
            ASSERT_NE(put, nullptr);
            put->click();
            const Project &p = project();
            EXPECT_EQ(p.Qe_ShadeFaktorDiff(3, 0), 0.125f) << "into the open project's group 3";
            EXPECT_EQ(p.Qe_ShadeFaktorDir(3, 0), 0.25f);
            EXPECT_EQ(p.Qe_ShadeFaktorDiff(3, 1), 0.375f);
            EXPECT_EQ(p.Qe_ShadeFaktorDir(3, 1), 0.5f);
        }

        ShadingFactor collectors;
        collectors.Reset();
        collectors.WorkingMode = 5;
        HorizontalShading d(collectors, programCollectorHorizonContext([] {}));
        d.show();
        for (int column = 0; column < 4; ++column)
            qeltest::typeInto(d.factor(column, 1), typed[column].c_str());
        QPushButton *ok = d.findChild<QPushButton *>("ok");
        ASSERT_NE(ok, nullptr);
        ok->click();
        EXPECT_EQ(collectors.ShadingFactors(2, 1, 2), 0.125f) << "the collectors' south facade";
        EXPECT_EQ(collectors.ShadingFactors(1, 1, 2), 0.25f);
        EXPECT_EQ(collectors.ShadingFactors(2, 1, 1), 0.375f);
        EXPECT_EQ(collectors.ShadingFactors(1, 1, 1), 0.5f);
    }
}

TEST_F(ConstructionSeams, TheSolarGraphDrawsTheLastRunPerSquareMetreOfTheOpenProjectAndTellsThroughTheProgram) {
    NewProject(0);
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    const SolarGraphProgram c = programSolarGraphContext();
    const SolarGraphInputs in = c.inputs();
    ASSERT_NE(in.source, nullptr) << "the last run's radiation";
    EXPECT_EQ(in.area, project().Qe_Totalyta) << "per square metre of the open project's floor";
    EXPECT_EQ(&in.settings, &popt());
    SolarGraph w(c.inputs, c.services);
    w.show();
    w.Form_Load();
    w.sort()->setListIndex(1); // per square metre of floor
    w.rita();
    EXPECT_TRUE(w.drawn()) << "a floor area to divide by";

    // An empty print choice is told through the program's prompt.
    for (int i = 0; i < 6; ++i)
        w.PrintVal(i)->setValue(0);
    const size_t before = prompt.asked().size();
    w.PrintDo_Click();
    ASSERT_EQ(prompt.asked().size(), before + 1) << "the program's prompt was told";
    EXPECT_EQ(prompt.asked().back().text, "no data are selected");
    EXPECT_TRUE(w.lastPdf().empty()) << "nothing printed";
}

TEST_F(ConstructionSeams, TheControlledAreaEditorDrawsFromTheLastRunAndItsOkStampsAndRunsTheOpenProject) {
    NewProject(0);
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    ExternalBuildingPart &part = projectObjects().ControlledAreas;
    part.LowTemp(0) = 18;
    plat::Form &w = showControlledArea(part, programControlledAreaContext());
    EXPECT_EQ(w.ctl<plat::TextBox>("LowTemp", 0)->text().toStdString(), "18");

    // 40 m² to the south lose heat at night in the run just made; before a run the editor would ask for one.
    const size_t before = prompt.asked().size();
    qeltest::typeInto(w.ctl<plat::TextBox>("Area", 1), "40");
    w.ctl<plat::CommandButton>("DrawEffekts")->click();
    EXPECT_EQ(prompt.asked().size(), before) << "the editor found the last run";
    const std::string night = w.ctl<plat::TextBox>("Heatingnight")->text().toStdString();
    EXPECT_NE(night, "0");
    EXPECT_NE(night, "0.00");

    qeltest::typeInto(w.ctl<plat::TextBox>("LowTemp", 0), "17");
    project().Pv_ChangeTime = -1;
    int runs = 0;
    calculationRun().runCompleted[this] = [&runs](const RunOutcome &) { ++runs; };
    w.ctl<plat::CommandButton>("ok")->click();
    calculationRun().runCompleted.erase(this);
    EXPECT_EQ(part.LowTemp(0), 17) << "OK wrote the open project's controlled areas";
    EXPECT_NE(project().Pv_ChangeTime, -1) << "the change is dated";
    EXPECT_EQ(runs, 1) << "OK ran the project";
}

// A heavy building stores the sun from one day to the next: the editor's sun is the plain curve times
// 1 - (T - mid)² m / 1000, with m the program's storage factor of the heaviest class, 0.5. The area is
// held below its lowest temperature in every class, so its heating is UA (low - T) less the sun.
TEST_F(ConstructionSeams, TheControlledAreaEditorEvensOutTheSunOfAHeavyBuildingByTheProgramsStorageFactor) {
    NewProject(0);
    project().Lv_MaxStoreEffekt = 2000000; // above 1 250 000: heavy
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    const EngineState &e = calculationRun().engine();
    ASSERT_EQ(e.climate.SolarStorageClass, 3);
    ASSERT_EQ(USERDAY_I(), 1);

    ExternalBuildingPart &part = projectObjects().ControlledAreas;
    for (int p = 0; p <= 6; ++p) {
        part.Area(p) = 0;
        part.GlasPart(p) = 0;
    }
    const float area = 100, u = 20, glass = 1, shade = 0.5f, low = 40;
    part.Area(1) = area; // south
    part.Uval(1) = u;
    part.GlasPart(1) = glass;
    part.ShadeWarm(1) = part.ShadeCold(1) = shade;
    for (int k = 0; k <= 3; ++k) {
        part.Flow(k) = part.Internalload(k) = part.InternalloadE(k) = 0;
        part.LowTemp(k) = low;
        part.StartAirtempcooltemp(k) = 41;
        part.StopAirtempcooltemp(k) = 42;
        part.Maxtemp(k) = 45;
    }
    const size_t before = prompt.asked().size();
    plat::Form &w = showControlledArea(part, programControlledAreaContext());
    w.ctl<plat::CommandButton>("DrawEffekts")->click();
    EXPECT_EQ(prompt.asked().size(), before);

    const ClimateGlobals &c = climate();
    const float mid = e.climate.ClimateTempRange.Mid;
    const SolLastStorageTable none{};
    const SunCurve plain{c.SunTable, project().SunTableChoice, c.ClimateMonthAverage(0), none, 3, mid,
                         vb::vbTrue};
    struct Pass {
        int dayPart;
        double sunShare;
        const char *box;
    };
    for (const Pass &k : {Pass{1, 0.7, "HeatingDay"}, Pass{2, 0.3, "Heatingnight"}}) {
        SCOPED_TRACE(k.box);
        double stored = 0, unstored = 0;
        for (int i = e.climate.TempClassMin[0]; i <= e.climate.TempClassMax[0]; ++i) {
            const float T = e.climate.TempOfClass[k.dayPart][i];
            const double sun =
                static_cast<double>(CalcSunAngleFactor(plain, 1, 1, T)) + CalcSunAngleFactor(plain, 1, 2, T);
            const double dT = static_cast<double>(T) - mid;
            const double flattened = 1 - dT * dT * 0.5 / 1000;
            const double gain = k.sunShare * sun * glass * area * shade;
            const double ua = static_cast<double>(area) * u;
            ASSERT_LT(T + gain * flattened / ua, low) << "class " << i << " is heated";
            const double hours = e.climate.MonthClassHours[k.dayPart][i];
            stored += (ua * (low - T) - gain * flattened) * hours;
            unstored += (ua * (low - T) - gain) * hours;
        }
        stored /= 1e6;
        unstored /= 1e6;
        ASSERT_GT(std::fabs(stored - unstored), 0.05) << "the storage shows in two decimals";
        const QString shown = w.ctl<plat::TextBox>(k.box)->text();
        EXPECT_NEAR(qeltest::parseDouble(QString(shown).replace(',', '.')), stored, 0.006)
            << shown.toStdString() << " MWh";
    }
    w.ctl<plat::CommandButton>("Cancel")->click();
}

TEST_F(ConstructionSeams, TheCollectorsHorizonReadsTypedFactorsThroughTheProgram) {
    NewProject(0);
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    ShadingFactor target;
    target.Reset();
    target.WorkingMode = 5;
    HorizontalShading d(target, programCollectorHorizonContext([] {}));
    // A factor beyond the Double range written with the other decimal sign: the user is told about the sign.
    const std::string other = programServices().numberFormat().decimalSign == "," ? "." : ",";
    const std::string huge = "1" + other + "5e999";
    const size_t before = prompt.asked().size();
    qeltest::typeInto(d.factor(1, 1), huge.c_str());
    ASSERT_EQ(prompt.asked().size(), before + 1) << "the program's prompt was asked";
    EXPECT_NE(prompt.asked().back().text.find(languageText(1730)), std::string::npos)
        << prompt.asked().back().text;
}

TEST_F(ConstructionSeams, TheSlabCalculatorShowsTheSettingsSlabAndItsOkSetsTheOpenProjectsBase) {
    NewProject(0);
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    helperServices().texts = std::make_shared<qeltest::SettingsOnMachine>(NumberFormat{",", " "});
    UvalBaseType &set = popt().UvalBase();
    set.Mode = 0; // no envelope dialog open: the value goes to the project
    set.golvyta = 100;
    set.golvomkrets = 40;
    set.lamda = 0; // 1.4 W/(m·K)
    set.Rfinval = 0;
    set.ri = 0.17f;
    set.ry = 0.04f;
    set.Rfval = 0; // 0.12 m²·K/W
    const UvalplattaProgram c = programUvalplattaContext();
    Uvalplatta &w =
        showUvalplatta(c.windows, c.project, c.buildingDialog, c.language, c.settings, 0, c.services);
    EXPECT_EQ(w.find<plat::TextBox>("golvyta")->text().toStdString(), "100");
    EXPECT_EQ(w.find<plat::TextBox>("ri")->text().toStdString(), "0,17") << "in the program's number format";

    // B = A / (0.5 P) = 5 m, d = λ (Ri + Rf + Ry) = 0.462 m < B: U = 2λ / (πB + d) · ln(πB / d + 1).
    const double pi = 3.1416, lambda = 1.4, B = 100 / (0.5 * 40);
    const double d =
        lambda * (static_cast<double>(0.17f) + static_cast<double>(0.12f) + static_cast<double>(0.04f));
    const double u = 2 * lambda / (pi * B + d) * std::log(pi * B / d + 1);
    project().Qe_Base(2) = 0;
    w.find<plat::CommandButton>("store")->click();
    EXPECT_NEAR(project().Qe_Base(2), u, 1e-5) << "the slab's U-value reached the open project";
}

// The shown top-level window of that name, nullptr when there is none.
plat::Form *shownWindow(const char *name) {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return dynamic_cast<plat::Form *>(w);
    return nullptr;
}

TEST_F(ConstructionSeams, TheConstructionWindowsCalculatorsWorkOnTheProgramsLibrariesAndHandTheirValuesBack) {
    NewProject(0);
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    QELArchFile drawing;
    drawing.ConstructNr = 1;
    drawing.Construct.assign(2, ConstructData{});
    drawing.Construct[1].MyNr = 1;
    drawing.Construct[1].Name = "Window";
    drawing.Construct[1].MenuType = 3;
    drawing.Construct[1].GlasPart = 0.8f;
    drawing.LeakageNr = 1;
    drawing.Leakage.assign(2, LeakageData{});
    drawing.Leakage[1].Name = "Tight";
    ConstructSpec &w = showConstructSpec(
        drawing, programServices(), popt().Language(), [] {}, 1, nullptr, programConstructionCalculators());
    const auto uBox = [&w] { return w.ctl<plat::TextBox>("Uval", 3)->text().toStdString(); };

    // The window list: the program's library, its chosen type's values into the construction's boxes.
    const WindowLibraryTable &library = dataLibraries().WindowLibrary;
    int row = -1;
    for (int i = 0; i < 500 && row < 0; ++i)
        if (library[i].Name == languageText(1427))
            break;
        else if (!library[i].UValue.empty() && !library[i].SolarFactor.empty())
            row = i;
    ASSERT_GE(row, 0) << "the shipped library has a window type";
    const double u = windowTypeValue(library[row].UValue, programServices());
    const double g = windowTypeValue(library[row].SolarFactor, programServices());
    project().Qe_Window(0, 2) = static_cast<float>(u + 1);
    w.ctl<plat::CommandButton>("WindowList", 3)->click();
    plat::Form *list = shownWindow("WinList");
    ASSERT_NE(list, nullptr) << "the list opened on the program's library";
    ASSERT_GT(list->ctl<plat::ListBox>("List", 1)->count(), row);
    EXPECT_EQ(list->ctl<plat::ListBox>("List", 0)->item(row)->text().toStdString(), library[row].Name);
    list->ctl<plat::ListBox>("List", 1)->setCurrentRow(row);
    list->ctl<plat::CommandButton>("OK_knapp")->click();
    EXPECT_NEAR(NumValue(uBox(), programServices()), u, 0.005) << uBox();
    EXPECT_NEAR(NumValue(w.ctl<plat::TextBox>("SolarFactor", 3)->text().toStdString(), programServices()), g,
                0.005);
    EXPECT_FLOAT_EQ(project().Qe_Window(0, 2), static_cast<float>(u + 1)) << "nothing into the project";

    // The layered calculator: one layer of library material 23 between the surface resistances,
    // U = 1 / (Rse + d / λ + Rsi), into the construction's boxes.
    const Material &materials = MaterialLib();
    const MaterialSpec &m = materials.Lists(23);
    ASSERT_GT(m.Lambda, 0.0f);
    const double layered = 1.0 / (0.04 + m.Thickness / 1000 / m.Lambda + 0.13); // the thickness in mm
    const float roof = project().Qe_Roof(2);
    w.ctl<plat::CommandButton>("UvalCalc", 3)->click();
    auto *calc = dynamic_cast<Uval_calc *>(shownWindow("Uval_calc"));
    ASSERT_NE(calc, nullptr);
    calc->selectRow(0);
    calc->chooseMaterial(24);
    calc->find<plat::CommandButton>("buidquit")->click();
    EXPECT_NEAR(NumValue(uBox(), programServices()), layered, 0.0005) << uBox();
    EXPECT_EQ(project().Qe_Roof(2), roof) << "nothing into the project";

    projectGlobals().ResultsRefresh = 0;
    w.ctl<plat::CommandButton>("Change_Leakage", 3)->click();
    auto *leakage = w.findChild<SetLeakage *>();
    ASSERT_NE(leakage, nullptr);
    leakage->store_Click();
    EXPECT_EQ(projectGlobals().ResultsRefresh, 1) << "the results shown are marked stale";
    w.Unload();
}

// The main window's menus as the large input dialogs lock and free them.
class MenuStates : public MainWindowControls {
public:
    void setResultsWindowEnabled(bool on) override { resultsEnabled = on; }
    void runResultsView(ResultsView) override {}
    void setMousePointer(int p) override { pointer = p; }
    void setMainWindowVisible(bool) override {}
    void setMenuEnabled(const std::string &name, bool on) override { enabled[name] = on; }
    void setMenuVisible(const std::string &, bool) override {}
    bool menuChecked(const std::string &) const override { return false; }
    void unloadStartWindow() override {}
    std::optional<bool> menu(const std::string &name) const {
        const auto it = enabled.find(name);
        return it == enabled.end() ? std::nullopt : std::optional<bool>(it->second);
    }
    std::map<std::string, bool> enabled;
    std::optional<bool> resultsEnabled;
    int pointer = -1;
};

TEST_F(ConstructionSeams, TheBuildingDialogShowsTheProjectsFloorAreaAndLocksTheMenusWhileItIsOpen) {
    NewProject(0);
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    auto menus = std::make_shared<MenuStates>();
    mainWindowState().controls = menus;
    const BuildingDialogProgram c = programBuildingDialogContext();
    Bygg_kon &w = showBygg_kon(c);
    EXPECT_NEAR(NumValue(w.ctl<plat::TextBox>("totyta")->text().toStdString(), c.services),
                project().Qe_Totalyta, 0.05)
        << "the open project's floor area";
    for (const char *name : {"MnuFile", "MNUBuilding", "MNUData"})
        EXPECT_EQ(menus->menu(name), false) << name << " is locked while the dialog is open";
    EXPECT_EQ(menus->resultsEnabled, false);
    EXPECT_EQ(menus->pointer, 11) << "the hourglass";

    w.Cancel_Click();
    QApplication::processEvents();
    EXPECT_EQ(openBygg_kon(constructionWindows()), nullptr);
    for (const char *name : {"MnuFile", "MNUBuilding", "MNUData"})
        EXPECT_EQ(menus->menu(name), true) << name << " is free again";
    EXPECT_EQ(menus->resultsEnabled, true);
}

} // namespace
