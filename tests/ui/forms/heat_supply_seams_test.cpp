// The heat-production window as the program opens it, through its builder after a default project's run:
// it shows the open project's heat supply, its source-power calculator works on the project's floor area,
// and its OK stores the typed efficiency there, dates the change, marks the results stale and runs the
// project, whose fuel bought is then the heat produced over the efficiency times the energy content. The
// design heating power window reads the open project's floor area and the last run's UA, and its OK
// stores a typed design temperature in the open project, dates the change and marks the results stale; its
// "let the program calculate" runs the project on the program's own design power; while it is open the main
// window's menus are locked, and its closing frees them.
#include "common/main_window_interface.h"
#include "common/number_input.h"
#include "engine/run_driver.h"
#include "heatsupply/forms/calculate_max_power_from_fluid.h"
#include "heatsupply/forms/dim_effekt.h"
#include "heatsupply/forms/energi_tillforsel.h"
#include "heatsupply/heat_supply_globals.h"
#include "heatsupply/primar_energi.h"
#include "heatsupply/primar_energi_units.h"
#include "hvac/fluid_power.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "results/result_store.h"
#include "shading/forms/horizontal_shading.h"
#include "startup/calculation_run.h"
#include "startup/heat_supply_state.h"
#include "startup/main_window_state.h"
#include "startup/open_project_files.h"
#include "startup/program_state.h"
#include "support/figures.h"
#include "support/qt_calculated_program.h"
#include "ui/forms/program_design_power.h"
#include "ui/forms/program_heat_windows.h"
#include "ui_energi_tillforsel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <array>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

using namespace qel;

class HeatSupplySeams : public qeltest::CalculatedProgram {};

// The year's accounts of a unit over its three uses: 2 heat produced, 3 fuel bought.
double account(const heat::Primärenergi &supply, int step, int unit) {
    double sum = 0;
    for (int use = 1; use <= 3; ++use)
        sum += supply.Energy(0, use, step, unit);
    return sum;
}

TEST_F(HeatSupplySeams, TheHeatProductionWindowShowsTheProjectsSupplyAndItsOkRunsTheTypedEfficiency) {
    for (std::int16_t kind = 0; kind <= 3; ++kind) {
        SCOPED_TRACE("default project " + std::to_string(kind));
        NewProject(kind);
        ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
        heat::Primärenergi &supply = heat::HeatSupply();
        const int nr = supply.UnitNr;
        ASSERT_NE(supply.Unit(nr), nullptr);
        const heat::PrimärEnergiUnits &unit = *supply.Unit(nr);
        ASSERT_LE(unit.Heater_TypeNr, 1) << "a heater that burns its fuel";
        ASSERT_GT(unit.Energy, 0.0f);
        // An efficiency no default heater has, exact in binary.
        const float typed = 0.625f;
        ASSERT_NE(unit.Efficiency, typed);
        // The calculator's defaults: air at 0.35 l/s per m² of floor from 22 to -15 °C, 3 minutes of
        // defrosting an hour; in kW.
        heat::oMaxPFF() = FluidPowerCalculation{};
        const double area = project().Qe_Totalyta;
        ASSERT_GT(area, 0.0);
        const double sourceKw = (60.0 - 3.0) / 60.0 * 1.005 * 1.293 * 0.35 * area * (22.0 + 15.0) / 1000.0;
        projectGlobals().ResultsRefresh = 0;
        project().Pv_ChangeTime = -1;
        {
            heat::EnergiTillforsel w(programHeatSupplyContext());
            w.show();
            // The open project's units, the shown one with its efficiency.
            const QListWidget *list = w.controls().SelectSystem;
            ASSERT_NE(list->currentItem(), nullptr);
            EXPECT_EQ(list->currentItem()->text().toStdString(), unit.Name);
            bool calculatorShown = false;
            qeltest::whenShown<heat::CalculateMaxPower_fromFluid>(
                "CalculateMaxPower_fromFluid", [&](heat::CalculateMaxPower_fromFluid &calculator) {
                    calculatorShown = true;
                    const QString shown = calculator.findChild<QLabel *>("Result")->text();
                    EXPECT_NEAR(NumValue(shown.toStdString()), sourceKw, 0.006) << shown.toStdString();
                });
            w.controls().Command2->click();
            EXPECT_TRUE(calculatorShown);
            QLineEdit *efficiency = w.controls().DetailDataText_1;
            EXPECT_FLOAT_EQ(static_cast<float>(NumValue(efficiency->text().toStdString())), unit.Efficiency);

            qeltest::typeInto(efficiency, "0.625");
            emit efficiency->editingFinished();
            prompt.answer(MsgResult::Yes); // store the shown unit's edits
            w.controls().ok->click();
            EXPECT_FALSE(w.isVisible()) << "OK closed the window";
        }
        EXPECT_EQ(prompt.answersLeft(), 0u);
        EXPECT_EQ(heat::HeatSupply().Unit(nr)->Efficiency, typed) << "OK stored it in the project's supply";
        EXPECT_EQ(projectGlobals().ResultsRefresh, 1) << "the result windows show the units anew";
        EXPECT_NE(project().Pv_ChangeTime, -1) << "the change is dated";
        // The run after OK books the typed efficiency: fuel bought = heat produced / (efficiency × energy
        // content of the fuel).
        const heat::Primärenergi &after = heat::HeatSupply();
        const double produced = account(after, 2, nr);
        ASSERT_GT(produced, 0.0) << "the default project's heater produces heat";
        const double expected = produced / (typed * static_cast<double>(after.Unit(nr)->Energy));
        EXPECT_NEAR(account(after, 3, nr), expected, expected * 1e-4) << "OK ran the project";
    }
}

TEST_F(HeatSupplySeams, TheDesignPowerWindowReadsTheOpenProjectAndItsOkStoresTheTypedDesignTemperature) {
    NewProject(0);
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    Project &p = project();
    const heat::DesignPowerServices services = programDesignPowerServices();
    const heat::DimEffektProgram g = services.program(p);
    EXPECT_EQ(g.area, p.Qe_Totalyta) << "the open project's floor area";
    // The building's UA of the last run, in kW/K.
    const auto &ua = calculationRun().engine().envelope.UAByDirection;
    EXPECT_FLOAT_EQ(g.ua, (ua[6] + ua[8]) / 1000.0f);
    ASSERT_GT(g.ua, 0.0f);

    p.Pv_ChangeTime = -1;
    projectGlobals().ResultsRefresh = 0;
    {
        heat::DimEffekt w(p, services);
        w.show();
        QLineEdit *own = w.findChild<QLineEdit *>("TempDUT_Eg_1");
        ASSERT_NE(own, nullptr);
        own->setText("-23");
        emit own->textEdited(own->text());
        w.ok_Click();
    }
    EXPECT_EQ(p.DimDUTChoice, 1) << "OK stored the own design temperature in the open project";
    EXPECT_FLOAT_EQ(p.DimTempDUT(1), -23.0f);
    EXPECT_NE(p.Pv_ChangeTime, -1) << "the change is dated";
    EXPECT_EQ(projectGlobals().ResultsRefresh, 1) << "the result windows show the fixed powers anew";
}

// "Let the program calculate" as the program opens the window: the design powers typed by hand give way
// to the program's own, and a new run books the building's heat power as a run on those choices does.
TEST_F(HeatSupplySeams, TheDesignPowerWindowsLetTheProgramCalculateRunsOnTheProgramsOwnDesignPower) {
    NewProject(0);
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    Project &p = project();
    ASSERT_EQ(p.DimEffektManual, 0) << "a default project leaves its design power to the program";
    const float own = programResultStore()->Resultat().BuildingHeat().Eff(1);
    ASSERT_GT(own, 0.0f);
    // Powers typed by hand, far from the program's.
    const float typed = 2 * own + 1000;
    p.DimEffektManual = 1;
    for (int i = 0; i <= 1; ++i)
        p.DimEffValues3(i) = typed;
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    ASSERT_FLOAT_EQ(programResultStore()->Resultat().BuildingHeat().Eff(1), typed);

    p.Pv_ChangeTime = -1;
    {
        heat::DimEffekt w(p, programDesignPowerServices());
        w.show();
        auto *use = w.findChild<QPushButton *>("Use_st");
        ASSERT_NE(use, nullptr);
        use->click();
        EXPECT_FALSE(w.isVisible()) << "the window closes on it";
    }
    EXPECT_EQ(p.DimEffektManual, 0) << "the program calculates the design power again";
    EXPECT_NE(p.Pv_ChangeTime, -1) << "the change is dated";
    EXPECT_FLOAT_EQ(programResultStore()->Resultat().BuildingHeat().Eff(1), own) << "a new run booked it";
}

// The main window's menus as the design power window locks and frees them.
class MenuStates : public MainWindowControls {
public:
    void setResultsWindowEnabled(bool on) override { resultsEnabled = on ? 1 : 0; }
    void runResultsView(ResultsView) override {}
    void setMousePointer(int) override {}
    void setMainWindowVisible(bool) override {}
    void setMenuEnabled(const std::string &name, bool on) override { enabled[name] = on ? 1 : 0; }
    void setMenuVisible(const std::string &, bool) override {}
    bool menuChecked(const std::string &) const override { return false; }
    void unloadStartWindow() override {}
    std::map<std::string, int> enabled; // 1 enabled, 0 disabled, absent never set
    int resultsEnabled = -1;
};

TEST_F(HeatSupplySeams, TheDesignPowerWindowLocksTheMenusWhileItIsOpenAndItsClosingFreesThem) {
    NewProject(0);
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    auto menus = std::make_shared<MenuStates>();
    mainWindowState().controls = menus;
    QPointer<heat::DimEffekt> w = new heat::DimEffekt(project(), programDesignPowerServices());
    w->show();
    const std::map<std::string, int> locked = {
        {"MnuFile", 0}, {"MNUFile_id", 0}, {"MNULoc", 0}, {"MNUBuilding", 0}, {"MNUData", 0}};
    EXPECT_EQ(menus->enabled, locked);
    EXPECT_EQ(menus->resultsEnabled, 0);

    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull()) << "the window ends as it closes";
    for (const auto &[name, off] : locked)
        EXPECT_EQ(menus->enabled[name], 1) << name << " is free again";
    EXPECT_EQ(menus->resultsEnabled, 1);
}

// Ticking "different values for day and night" shows the day column beside the night column in every row,
// the indoor temperature and UA rows with the one figure that serves both.
TEST_F(HeatSupplySeams, TheDesignPowersDayColumnShowsInEveryRowWhenTicked) {
    NewProject(0);
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    QPointer<heat::DimEffekt> w = new heat::DimEffekt(project(), programDesignPowerServices());
    w->show();
    QApplication::processEvents();
    const auto *dayHeading = w->findChild<const QLabel *>("Dag_l_0");
    ASSERT_NE(dayHeading, nullptr);
    // What stands in the day column of the row of that box.
    const auto inDayColumn = [&](const char *box) -> const QLabel * {
        const auto *b = w->findChild<const QWidget *>(box);
        const QRect row(b->mapTo(w, QPoint(0, 0)), b->size());
        const QRect column(dayHeading->mapTo(w, QPoint(0, 0)), dayHeading->size());
        for (const QLabel *l : w->findChildren<const QLabel *>()) {
            const QRect at(l->mapTo(w, QPoint(0, 0)), l->size());
            if (l->isVisibleTo(w) && at.center().y() > row.top() && at.center().y() < row.bottom() &&
                at.right() > column.left() && at.left() < column.right())
                return l;
        }
        return nullptr;
    };
    auto *tick = w->findChild<QCheckBox *>("DiffDay");
    ASSERT_NE(tick, nullptr);
    if (tick->isChecked()) {
        tick->click();
        QApplication::processEvents();
    }
    ASSERT_FALSE(tick->isChecked());
    EXPECT_FALSE(dayHeading->isVisibleTo(w));
    EXPECT_EQ(inDayColumn("I_Temp"), nullptr);
    tick->click();
    QApplication::processEvents();
    ASSERT_TRUE(dayHeading->isVisibleTo(w));
    for (const char *box : {"I_Temp", "UA"}) {
        const QLabel *day = inDayColumn(box);
        ASSERT_NE(day, nullptr) << box << " has no day figure";
        EXPECT_EQ(day->text(), w->findChild<const QLineEdit *>(box)->text()) << box;
    }
    tick->click();
    QApplication::processEvents();
    EXPECT_EQ(inDayColumn("UA"), nullptr);
    w->close();
}

// The shipped library's solar collector, put first, ahead of the project's own units, serving hot water.
heat::PrimärEnergiUnits &addCollector() {
    heat::Primärenergi &supply = heat::HeatSupply();
    const int n = supply.NrOfUnits;
    for (int i = n; i >= 1; --i)
        supply.Unit(i + 1, std::make_unique<heat::PrimärEnergiUnits>(*supply.Unit(i)));
    auto u = supply.NewUnit();
    u->SetStandardValues(heat::PrimEnergy(), 10, supply.services());
    u->Name = "Collector";
    u->SolarArea = 1; // small, so the sun and not the hot water it serves limits its yield
    u->SolarDirection = 0;
    u->SolarInClin = 45;
    u->UseHorisont = 2; // the collectors' own horizon
    u->DoRad = 0, u->DoVent = 0, u->DoWater = 1;
    u->Right();
    supply.Unit(1, std::move(u));
    supply.UnitNr = supply.NrOfUnits = static_cast<std::int16_t>(n + 1);
    return *supply.Unit(1);
}

// Acts on the collectors' horizon dialog once it shows: it calculates its horizon while it is built, so it
// is met at its show, not at the first turn of the event loop.
class WhenHorizonShows : public QObject {
public:
    explicit WhenHorizonShows(std::function<void(HorizontalShading &)> act) : act_(std::move(act)) {
        qApp->installEventFilter(this);
    }
    ~WhenHorizonShows() override { qApp->removeEventFilter(this); }
    bool shown = false;

    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *d = qobject_cast<HorizontalShading *>(watched);
        if (shown || d == nullptr || event->type() != QEvent::Show)
            return false;
        shown = true;
        QMetaObject::invokeMethod(
            d,
            [this, d = QPointer<HorizontalShading>(d)] {
                if (d.isNull())
                    return;
                act_(*d);
                if (!d.isNull() && d->isVisible())
                    d->close();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void(HorizontalShading &)> act_;
};

// The share of the year up to class k, as a fraction: the day and night per cent summed class by class,
// each running total rounded to a whole number, halves to even.
std::array<double, 201> yearPosition(const ClimateStepState &run) {
    std::array<double, 201> cum{};
    double total = 0;
    for (int k = -100; k <= 100; ++k) {
        total = std::nearbyint(total + run.Kv_FikPartOfYear.at(1).at(k) + run.Kv_FikPartOfYear.at(2).at(k));
        cum[static_cast<size_t>(k + 100)] = total;
    }
    for (double &c : cum)
        c /= total;
    return cum;
}

TEST_F(HeatSupplySeams, TheCollectorsHorizonSpreadsItsFactorsOverTheRunsOutdoorClassesAndTheRunUsesIt) {
    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
    NewProject(0);
    addCollector();
    projectObjects().ShadingCollector.Reset();
    projectObjects().ShadingCollector.WorkingMode = 5; // the detailed dialog
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    const double openSky = account(heat::HeatSupply(), 2, 1);
    ASSERT_GT(openSky, 0.0) << "the collector heats water under an open sky";

    // Winter 0.25 and summer 0.75 for every direction, direct and diffuse alike.
    constexpr float winter = 0.25f, summer = 0.75f;
    {
        heat::EnergiTillforsel w(programHeatSupplyContext());
        w.show();
        w.controls().SelectSystem->setCurrentRow(0); // the user picks the collector
        ASSERT_EQ(w.controls().SelectSystem->currentItem()->text().toStdString(), "Collector");
        ASSERT_TRUE(w.controls().SheildSet->isVisible()) << "the collector uses its own horizon";
        WhenHorizonShows horizon([&](HorizontalShading &d) {
            for (int column = 0; column < 4; ++column)
                for (int row = 0; row <= 4; ++row)
                    d.factor(column, row)->setText(qeltest::qInMachineSign(column < 2 ? "0.2500" : "0.7500"));
            d.findChild<QPushButton *>("ok")->click();
        });
        ASSERT_EQ(projectObjects().ShadingCollector.WorkingMode, 5);
        w.controls().SheildSet->click();
        ASSERT_TRUE(horizon.shown);
    }
    ShadingFactor &stored = projectObjects().ShadingCollector;
    EXPECT_EQ(stored.ShadingFactors(1, 1, 2), winter);
    EXPECT_EQ(stored.ShadingFactors(2, 4, 1), summer);

    // Two classes of the run's climate: one inside the blend, one in the summer part.
    const std::array<double, 201> h = yearPosition(calculationRun().engine().climate);
    int blended = -999, warm = -999;
    for (int k = -100; k <= 100; ++k) {
        const double x = h[static_cast<size_t>(k + 100)];
        if (blended == -999 && x > 0.3 && x < 0.7)
            blended = k;
        if (warm == -999 && x >= 0.8)
            warm = k;
    }
    ASSERT_NE(blended, -999);
    ASSERT_NE(warm, -999);
    const double w = (h[static_cast<size_t>(blended + 100)] - 0.2) / 0.6;
    const double expectBlend = winter * (1 - w) + summer * w;
    for (int t = 1; t <= 2; ++t)
        for (int d = 0; d <= 4; ++d) {
            SCOPED_TRACE("type " + std::to_string(t) + " direction " + std::to_string(d));
            EXPECT_NEAR(stored.SFT(t, d, blended), expectBlend, 1e-6);
            EXPECT_EQ(stored.SFT(t, d, warm), summer);
        }
    const float keptBlend = stored.SFT(1, 1, blended);

    // Saved and reopened, the table is kept.
    const std::string file = (root.path() / "collector.qel").string();
    project().Ps_AktuelProjectFile = file;
    ASSERT_TRUE(SaveProjectFile());
    NewProject(0);
    ASSERT_NE(projectObjects().ShadingCollector.SFT(1, 1, blended), keptBlend);
    ASSERT_EQ(ReadProjectFile(file, 0), 1);
    EXPECT_EQ(projectObjects().ShadingCollector.SFT(1, 1, blended), keptBlend);
    EXPECT_EQ(projectObjects().ShadingCollector.SFT(2, 3, warm), summer);

    // The run takes the horizon: the collector yields less behind it.
    ASSERT_EQ(heat::HeatSupply().Unit(1)->UseHorisont, 2);
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    const double shaded = account(heat::HeatSupply(), 2, 1);
    EXPECT_GT(shaded, 0.0);
    EXPECT_LT(shaded, openSky * 0.8) << "at most three quarters of the sun reaches it";
}

// Before any run the climate's own outdoor-air hours give the share; a day part without hours the run's
// start values; after a run its climate step's.
TEST(CollectorShareOfYear, ComesFromTheLastRunOrBeforeItFromTheClimatesHours) {
    TempLevelTable hours{};
    hours.at(1).at(1).at(-10) = 30;
    hours.at(1).at(1).at(10) = 10;
    hours.at(1).at(2).at(-10) = 500; // another series: not the outdoor air
    struct Case {
        int dayPart, c;
        float share;
    };
    for (const Case k : {Case{1, -100, 0}, Case{1, -11, 0}, Case{1, -10, 75}, Case{1, 9, 75},
                         Case{1, 10, 100}, Case{1, 100, 100}, Case{2, 19, 0}, Case{2, 20, 100}}) {
        SCOPED_TRACE(std::to_string(k.dayPart) + " " + std::to_string(k.c));
        EXPECT_FLOAT_EQ(collectorShareOfYear(nullptr, hours, k.dayPart, k.c), k.share);
    }
    auto run = std::make_unique<ClimateStepState>();
    run->Kv_FikPartOfYear.at(2).at(-3) = 42.5f;
    EXPECT_EQ(collectorShareOfYear(run.get(), hours, 2, -3), 42.5f);
    EXPECT_EQ(collectorShareOfYear(run.get(), hours, 1, -10), 0.0f);
}

} // namespace
