// The windows of a co-run's display: a real co-run of the open project's file in two time zones, then every
// window its result window's menu opens, each closed by its own button (or its close box), while the
// program's event loop runs. None of them ends the program or asks the main window's exit question; the
// result window stays up over the hidden main window until its own OK brings the main window back.
#include "every_window.h"

#include "compliance/compliance_rules.h"
#include "compliance/forms/bbr_text12.h"
#include "compliance/forms/compliance_windows_state.h"
#include "heatsupply/primar_energi.h"
#include "heatsupply/primar_energi_units.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "project/project_document.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "results/co_energy_formatters.h"
#include "results/forms/result_co_energy.h"
#include "results/forms/result_co_op.h"
#include "results/forms/results_window.h"
#include "results/forms/results_windows_state.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "startup/calculation_run.h"
#include "startup/co_run.h"
#include "startup/heat_supply_state.h"
#include "startup/open_project_files.h"
#include "startup/program_state.h"
#include "startup/project_commands.h"
#include "support/decimal_sign.h"
#include "support/qt_calculated_program.h"
#include "support/qt_chart_texts.h"
#include "support/shipped_program.h"
#include "ui/forms/program_co_run.h"
#include "ui/forms/program_results.h"
#include "ui/forms/windows_state_access.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace qel;

// Counts the program's attempts to end and keeps it running, so the test sees what came after.
class QuitWatch : public QObject {
public:
    QuitWatch() { qApp->installEventFilter(this); }
    ~QuitWatch() override { qApp->removeEventFilter(this); }
    int quits = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == qApp && event->type() == QEvent::Quit) {
            ++quits;
            return true;
        }
        return false;
    }
};

// The button that ends a window as its user ends it.
QAbstractButton *endButton(QWidget &w) {
    static const std::set<QString> captions = {"Cancel", "Avbryt", "OK", "Ok", "Close", "Stäng"};
    for (QAbstractButton *b : w.findChildren<QAbstractButton *>())
        if (b->isVisibleTo(&w) && b->isEnabled() && captions.count(plat::displayCaption(b->text()).trimmed()))
            return b;
    return nullptr;
}

class CoRunWindows : public qeltest::EveryWindow {
protected:
    // A co-run of two time zones, the first 5 days a week, the second 2.
    static CoRunBatch twoZones(const std::string &first, const std::string &second) {
        CoRunBatch batch;
        batch.timeZones = 2;
        batch.files(1, 1).Filname = first;
        batch.files(2, 1).Filname = second;
        batch.files(1, 0).Time = 5;
        batch.files(2, 0).Time = 2;
        return batch;
    }
    // Starts the co-run from the program's loop as its OK does and hands its display to shown; the loop
    // ends when shown returns.
    static void onDisplay(const CoRunBatch &batch, const std::function<void(QPointer<ResultCoOp> &)> &shown) {
        QTimer::singleShot(0, [&] {
            struct Leave {
                ~Leave() { QCoreApplication::exit(0); }
            } leave;
            ASSERT_TRUE(verstall_Click(batch));
            QApplication::processEvents();
            QPointer<ResultCoOp> result = resultsWindows().resultCoOp().form();
            ASSERT_TRUE(result && result->isVisible());
            shown(result);
        });
        QCoreApplication::exec();
    }
    // Runs open(); every window it shows is ended by its own button as soon as it is up.
    void openAndEnd(const std::function<void()> &open, std::set<std::string> &ended) {
        std::set<const QWidget *> before;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                before.insert(w);
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *form = qobject_cast<plat::Form *>(w);
                if (!form || !form->isVisible() || before.count(form))
                    continue;
                before.insert(form);
                ended.insert(form->objectName().toStdString());
                if (QAbstractButton *b = endButton(*form))
                    b->click();
                else
                    form->close();
            }
        });
        watch.start();
        open();
        QApplication::processEvents();
        watch.stop();
    }
};

TEST_F(CoRunWindows, EveryWindowOfTheCoRunsDisplayClosesWithoutEndingTheProgram) {
    const std::string file = (root.path() / "office1.qel").string();
    std::ofstream(file, std::ios::binary) << ProjectFileBytes(openDocument().parts(), file);
    const CoRunBatch batch = twoZones(file, file);

    QuitWatch quit;
    std::set<std::string> ended;
    onDisplay(batch, [&](QPointer<ResultCoOp> &result) {
        EXPECT_FALSE(window->isVisible());
        for (const char *entry :
             {"MNUResultCoEnergy", "MNUSpecEnergy", "MNUEkonomiF", "MNUOptions", "MNUAbout"}) {
            QAction *item = result->menu(entry);
            ASSERT_NE(item, nullptr) << entry;
            ASSERT_TRUE(item->isEnabled()) << entry;
            openAndEnd([item] { item->trigger(); }, ended);
            EXPECT_EQ(quit.quits, 0) << "closing what " << entry << " opened ended the program";
            ASSERT_TRUE(result && result->isVisible())
                << "closing what " << entry << " opened ended the co-run";
            EXPECT_FALSE(window->isVisible()) << entry;
        }
        // The main window's exit question is the only Yes/No/Cancel one.
        for (const MessageBoxRequest &m : prompt.messages)
            EXPECT_NE(m.buttons, MsgButtons::YesNoCancel) << m.text;
        // Its own OK ends the display: the main window is back and the program runs on.
        result->find<QAbstractButton>("Ok")->click();
        QApplication::processEvents();
        EXPECT_TRUE(result.isNull() || !result->isVisible());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(quit.quits, 0);
    });
    for (const char *shown : {"ResultCoEnergy", "Ekonomi"})
        EXPECT_TRUE(ended.count(shown)) << shown << " was not opened";
    std::string names;
    for (const std::string &n : ended)
        names += n + " ";
    std::printf("ended %s\n", names.c_str());
}

// The display's end entry is the main window's own exit: with the user's project changed it asks the main
// window's save question, and Cancel keeps the display and the program running.
TEST_F(CoRunWindows, TheDisplaysEndEntryAsksTheMainWindowsExitQuestion) {
    const std::string file = (root.path() / "office1.qel").string();
    std::ofstream(file, std::ios::binary) << ProjectFileBytes(openDocument().parts(), file);
    project().Pv_ChangeTime = project().SavedChangeTime + 1; // an unsaved change of the user's own
    QuitWatch quit;
    onDisplay(twoZones(file, file), [&](QPointer<ResultCoOp> &result) {
        const std::size_t before = prompt.messages.size();
        QAction *end = result->menu("MNUEnd");
        ASSERT_NE(end, nullptr);
        end->trigger();
        QApplication::processEvents();
        const auto say = [](int n) { return popt().Language().Strings(static_cast<std::int16_t>(n)); };
        ASSERT_EQ(prompt.messages.size(), before + 1) << "the main window's exit question";
        EXPECT_EQ(prompt.messages.back().text, say(211) + "\n\n" + say(212) + "\n\n" + say(213));
        EXPECT_EQ(prompt.messages.back().buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(quit.quits, 0) << "Cancel keeps the program";
        EXPECT_TRUE(result && result->isVisible());
        result->find<QAbstractButton>("Ok")->click();
        QApplication::processEvents();
    });
}

// A boiler of 0.5 kW in both zone files cannot heat the office: the co-run falls short, and its heat
// production window's sum row shows what the boilers produced and, in parentheses, the need put to the
// first unit, both as the positive figures they are, per m² of the co-run's floor area.
TEST_F(CoRunWindows, AShortSupplysSumRowShowsTheProducedHeatAndTheNeed) {
    heat::Primärenergi &supply = openDocument().parts().HeatSupply;
    ASSERT_EQ(supply.UnitNr, 1);
    heat::PrimärEnergiUnits &boiler = *supply.Unit(1);
    boiler.Limited = 1; // a power limit of 0.5 kW, whatever the outdoor temperature
    boiler.LimitedPowerType = 0;
    boiler.LimitedPower = 0.5f;
    const std::string file = (root.path() / "office_small_boiler.qel").string();
    std::ofstream(file, std::ios::binary) << ProjectFileBytes(openDocument().parts(), file);
    const CoRunBatch batch = twoZones(file, file);

    QuitWatch quit;
    onDisplay(batch, [&](QPointer<ResultCoOp> &result) {
        ASSERT_TRUE(result->coRun());
        const CoRunResult &run = *result->coRun()->result;
        ASSERT_NE(run.heatSupply, nullptr);
        const heat::Primärenergi &combined = *run.heatSupply;
        ASSERT_EQ(combined.OkCalc, 0) << "the boilers covered the building";
        const float A = run.floorArea;
        ASSERT_GT(A, 0);
        // The whole need is the sum of its services'; the two boilers make 2 × 0.5 kW × 8760 h at most.
        const auto E = [&](int service, int kind) {
            float sum = 0;
            for (int i = 1; i <= (kind == 1 ? 1 : combined.UnitNr); ++i)
                sum += combined.Energy(0, service, kind, i);
            return sum;
        };
        EXPECT_NEAR(E(1, 1) + E(2, 1) + E(3, 1), E(0, 1), 1e-3 * E(0, 1));
        EXPECT_GT(E(0, 1), E(0, 2));
        EXPECT_GT(E(0, 2), 0);
        EXPECT_LE(E(0, 2), 2 * 0.5 * 8760 * 1.0001);

        QAction *item = result->menu("MNUResultCoEnergy");
        ASSERT_TRUE(item && item->isEnabled());
        item->trigger();
        QApplication::processEvents();
        ResultCoEnergy *w = resultsWindows().resultCoEnergy().form();
        ASSERT_TRUE(w && w->isVisible());
        const NumberFormat format = machineNumberFormat();
        // The columns: radiators, ventilation, hot water, all of them.
        const std::pair<const char *, int> sums[] = {
            {"ValueR1s", 1}, {"ValueV1s", 2}, {"ValueT1s", 3}, {"ValueSum1s", 0}};
        for (auto [label, service] : sums) {
            const float produced = E(service, 2) / A * 1000, need = E(service, 1) / A * 1000;
            const std::string made = produced == 0 ? coenergy::kNone : coenergy::Fstr(produced, format);
            const std::string want = produced == 0 && need == 0 ? coenergy::kNone
                                     : produced == need
                                         ? made + " Wh/m²"
                                         : made + " (" + coenergy::Fstr(need, format) + ") Wh/m²";
            const std::string shown = w->find<QLabel>(label)->text().toStdString();
            EXPECT_EQ(shown, want) << label;
            EXPECT_EQ(shown.find("(-"), std::string::npos) << label << ": " << shown;
        }
        w->close();
        QApplication::processEvents();
        result->find<QAbstractButton>("Ok")->click();
        QApplication::processEvents();
        EXPECT_EQ(quit.quits, 0);
    });
}

// The heat-production window opened after a co-run marks the chart it draws: for every stored choice the
// marked option is the one whose text heads the chart's value axis (none marked and nothing drawn for 0),
// and a click on another option draws that quantity and keeps it as the choice.
TEST_F(CoRunWindows, TheHeatProductionWindowMarksTheChartItDraws) {
    const std::string file = (root.path() / "office1.qel").string();
    std::ofstream(file, std::ios::binary) << ProjectFileBytes(openDocument().parts(), file);
    const CoRunBatch batch = twoZones(file, file);

    QuitWatch quit;
    onDisplay(batch, [&](QPointer<ResultCoOp> &result) {
        QAction *item = result->menu("MNUResultCoEnergy");
        ASSERT_TRUE(item && item->isEnabled());
        const Language &lang = popt().Language();
        // Choice i draws the quantity of text 4342 + i.
        const auto titleOf = [&](int choice) { return lang.Strings(4342 + choice); };
        for (int stored = 0; stored <= 3; ++stored) {
            popt().Precentation_Mode_PE = stored;
            item->trigger();
            QApplication::processEvents();
            QPointer<ResultCoEnergy> w = resultsWindows().resultCoEnergy().form();
            ASSERT_TRUE(w && w->isVisible()) << stored;
            for (int i = 1; i <= 3; ++i)
                EXPECT_EQ(w->Graf(i)->isChecked(), i == stored) << "stored " << stored << ", option " << i;
            const ChartModel &chart = w->ChartEP()->model();
            if (stored == 0)
                EXPECT_EQ(chart.valueAxisTitle, "") << "choice 0 draws no chart";
            else
                EXPECT_EQ(chart.valueAxisTitle, titleOf(stored)) << stored;
            for (int i = 1; i <= 3; ++i) {
                if (w->Graf(i)->isChecked()) {
                    EXPECT_EQ(w->Graf(i)->text().toStdString(), chart.valueAxisTitle) << stored;
                }
            }

            const int other = stored % 3 + 1;
            ASSERT_TRUE(w->Graf(other)->isEnabled()) << other;
            w->Graf(other)->click();
            QApplication::processEvents();
            for (int i = 1; i <= 3; ++i)
                EXPECT_EQ(w->Graf(i)->isChecked(), i == other) << "clicked " << other << ", option " << i;
            EXPECT_EQ(w->ChartEP()->model().valueAxisTitle, titleOf(other)) << "clicked " << other;
            EXPECT_EQ(popt().Precentation_Mode_PE, other);
            w->find<QAbstractButton>("Cancel")->click();
            QApplication::processEvents();
            EXPECT_TRUE(w.isNull() || !w->isVisible());
        }
        result->find<QAbstractButton>("Ok")->click();
        QApplication::processEvents();
        EXPECT_EQ(quit.quits, 0);
    });
}

// With seven production units the co-run's heat-production chart names every unit under its bar, the last
// one at the right edge too, each whole and inside the chart.
TEST_F(CoRunWindows, TheHeatProductionChartNamesEveryUnitOfMany) {
    heat::Primärenergi &supply = openDocument().parts().HeatSupply;
    ASSERT_GE(supply.UnitNr, 1);
    const heat::PrimärEnergiUnits first = *supply.Unit(1);
    constexpr int kUnits = 7;
    for (int i = 1; i <= kUnits; ++i) {
        auto u = std::make_unique<heat::PrimärEnergiUnits>(first);
        u->Name = "Värmeenhet " + std::to_string(i);
        u->Use = 1;
        supply.Unit(i, std::move(u));
    }
    supply.UnitNr = supply.NrOfUnits = kUnits;
    const std::string file = (root.path() / "office_seven_units.qel").string();
    std::ofstream(file, std::ios::binary) << ProjectFileBytes(openDocument().parts(), file);
    const CoRunBatch batch = twoZones(file, file);

    QuitWatch quit;
    onDisplay(batch, [&](QPointer<ResultCoOp> &result) {
        ASSERT_TRUE(result->coRun());
        const heat::Primärenergi *combined = result->coRun()->result->heatSupply.get();
        ASSERT_NE(combined, nullptr);
        std::vector<std::string> names;
        for (int i = 1; i <= combined->UnitNr; ++i)
            if (const heat::PrimärEnergiUnits *u = combined->Unit(i); u && u->Use == 1)
                names.push_back(u->Name);
        ASSERT_GE(names.size(), 6u);
        QAction *item = result->menu("MNUResultCoEnergy");
        ASSERT_TRUE(item && item->isEnabled());
        for (int k = 0; k < 6; ++k) {
            const char *language = k < 3 ? "English.cod" : "Svenska.cod";
            ASSERT_TRUE(qeltest::useShippedLanguage(language));
            const int choice = k % 3 + 1;
            popt().Precentation_Mode_PE = choice;
            item->trigger();
            QApplication::processEvents();
            QPointer<ResultCoEnergy> w = resultsWindows().resultCoEnergy().form();
            ASSERT_TRUE(w && w->isVisible());
            const std::vector<const QGraphicsTextItem *> texts = qeltest::chartTexts(*w->ChartEP());
            for (const std::string &name : names)
                EXPECT_TRUE(qeltest::chartShows(texts, name)) << "chart " << choice << " lacks " << name;
            // A unit's name cut, outside the chart or over another text.
            for (const std::string &fault : qeltest::chartTextFaults(*w->ChartEP()))
                for (const std::string &name : names)
                    if (fault.rfind("\"" + name + "\"", 0) == 0)
                        ADD_FAILURE() << "chart " << choice << ": " << fault;
            // The value axis's title whole (on one line or more) and inside the chart's widget.
            const std::string &title = w->ChartEP()->model().valueAxisTitle;
            ASSERT_FALSE(title.empty()) << choice;
            const QRectF widget = QRectF(w->ChartEP()->rect()).adjusted(-1, -1, 1, 1);
            const QGraphicsTextItem *shown = nullptr;
            for (const QGraphicsTextItem *t : texts)
                if (t->toPlainText().simplified() == QString::fromStdString(title))
                    shown = t;
            ASSERT_NE(shown, nullptr)
                << language << ", chart " << choice << " lacks its whole title " << title;
            const QRectF at = shown->sceneBoundingRect();
            EXPECT_TRUE(widget.contains(at)) << language << ", chart " << choice << ": " << title;
            const double margin = 2 * shown->document()->documentMargin();
            const QFontMetricsF metrics(shown->font());
            for (const QString &line : shown->toPlainText().split(QRegularExpression("[\\n\\x{2028}]")))
                EXPECT_LE(metrics.horizontalAdvance(line), std::max(at.width(), at.height()) - margin + 0.5)
                    << language << ", chart " << choice << ": \"" << line.toStdString()
                    << "\" wider than its box";
            w->find<QAbstractButton>("Cancel")->click();
            QApplication::processEvents();
        }
        result->find<QAbstractButton>("Ok")->click();
        QApplication::processEvents();
        EXPECT_EQ(quit.quits, 0);
    });
}

// The co-run's specific energy use counts the heat its own zone files' units bought, not the open
// project's: the files' boiler burns twice the fuel of the open project's for the same heat. With heat
// from the units, each heat row is the co-run's bought fuel of that service per m² of floor area.
TEST_F(CoRunWindows, TheSpecificEnergyUseCountsTheCoRunsOwnBoughtHeat) {
    heat::Primärenergi &supply = openDocument().parts().HeatSupply;
    ASSERT_GE(supply.UnitNr, 1);
    heat::PrimärEnergiUnits &boiler = *supply.Unit(1);
    const float ownEfficiency = boiler.Efficiency, ownRating = boiler.SEffi;
    boiler.Efficiency = boiler.SEffi = ownEfficiency / 2;
    const std::string file = (root.path() / "office1.qel").string();
    std::ofstream(file, std::ios::binary) << ProjectFileBytes(openDocument().parts(), file);
    boiler.Efficiency = ownEfficiency;
    boiler.SEffi = ownRating;
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    const float openArea = project().Qe_Totalyta;
    ASSERT_GT(openArea, 0);
    // What a sum over a heat supply's units bought for service k (0: all three), kWh per m².
    const auto boughtPerM2 = [](const heat::Primärenergi &s, int k, float area) {
        double kWh = 0;
        for (int i = 1; i <= s.UnitNr; ++i)
            if (const heat::PrimärEnergiUnits *u = s.Unit(i)) {
                EXPECT_EQ(u->sort, "kWh") << "unit " << i;
                for (int service = 1; service <= 3; ++service)
                    if (k == 0 || k == service)
                        kWh += s.Energy(0, service, 3, i);
            }
        return kWh / area;
    };
    const double openHeat = boughtPerM2(heat::HeatSupply(), 0, openArea);
    ASSERT_GT(openHeat, 0);

    const CoRunBatch batch = twoZones(file, file);

    QuitWatch quit;
    onDisplay(batch, [&](QPointer<ResultCoOp> &result) {
        ASSERT_TRUE(result->coRun());
        const CoRunResult &run = *result->coRun()->result;
        ASSERT_NE(run.heatSupply, nullptr);
        ASSERT_NEAR(run.floorArea, openArea, 1e-3f) << "the files keep the open project's floor area";
        const double coRunHeat = boughtPerM2(*run.heatSupply, 0, run.floorArea);
        // Half the efficiency: well above the open project's bought heat.
        ASSERT_GT(coRunHeat, 1.5 * openHeat);

        QAction *item = result->menu("MNUSpecEnergy");
        ASSERT_TRUE(item && item->isEnabled());
        item->trigger();
        QApplication::processEvents();
        BBRText12 *w = complianceWindows().bbrText12().form();
        ASSERT_TRUE(w && w->isVisible());
        w->ctl<plat::CheckBox>("Primenergy")->setValue(1);
        w->BuildingTypeAuto();
        const auto &shown = w->view().table.value;
        for (int k = 1; k <= 3; ++k) {
            const double want = boughtPerM2(*run.heatSupply, k, run.floorArea);
            const auto row = static_cast<size_t>(compliance::RowHeatRad + k - 1);
            EXPECT_NEAR(shown[row][0], want, 1e-3 * coRunHeat + 1e-3) << "service " << k;
        }
        EXPECT_NEAR(shown[compliance::RowHeatSum][0], coRunHeat, 1e-3 * coRunHeat);
        complianceWindows().bbrText12().unload();
        QApplication::processEvents();
        result->find<QAbstractButton>("Ok")->click();
        QApplication::processEvents();
        EXPECT_EQ(quit.quits, 0);
    });
}

// The files of a co-run are judged by their own kind, not by the open project's: two schools co-run while
// a dwelling is open are premises, with the premises' limit and their activity electricity. The schools'
// edition, BBR 21, in zone III without electric heating, limits premises to 80 kWh/m² and adds 70 kWh/m² per
// l/s,m² of average air flow above 0.35, the flow counted up to 1: a school's flow of 1.26 gives
// 80 + 70 * (1 - 0.35) = 125.50.
TEST_F(CoRunWindows, TheSpecificEnergyUseJudgesTheCoRunsFilesByTheirOwnCategory) {
    NewProject(3);
    const std::string first = (root.path() / "skola1.qel").string();
    const std::string second = (root.path() / "skola2.qel").string();
    for (const std::string &file : {first, second})
        std::ofstream(file, std::ios::binary) << ProjectFileBytes(openDocument().parts(), file);
    NewProject(2);
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    ASSERT_EQ(project().Pv_ChangeTime, kNewProjectChangeTime);
    const Project dwelling = project();

    QuitWatch quit;
    onDisplay(twoZones(first, second), [&](QPointer<ResultCoOp> &result) {
        result->menu("MNUSpecEnergy")->trigger();
        QApplication::processEvents();
        BBRText12 *w = complianceWindows().bbrText12().form();
        ASSERT_TRUE(w && w->isVisible());
        ASSERT_EQ(w->edition(), compliance::Bbr21) << "the schools' own edition";
        ASSERT_EQ(w->ctl<plat::TextBox>("AvFlow")->text().toStdString(), qeltest::inMachineSign("1.26"));
        const compliance::ComplianceView &v = w->view();
        EXPECT_TRUE(w->ctl<plat::OptionButton>("BuildingTypes", 0)->isChecked()) << "premises";
        EXPECT_TRUE(w->ctl<plat::OptionButton>("ZonSel", 0)->isChecked()) << "zone III";
        EXPECT_EQ(v.requirementValue, qeltest::inMachineSign("125.50")) << v.title;
        EXPECT_EQ(v.userHeading, popt().Language().Strings(7426)) << "the activity electricity";
        // Its OK, even with a change, stores into the co-run's file, never into the open dwelling.
        const int other = compliance::Bbr19;
        w->ctl<plat::ComboBox>("Site")->setCurrentIndex(other);
        emit w->ctl<plat::ComboBox>("Site")->activated(other);
        w->ok_Click();
        QApplication::processEvents();
        EXPECT_EQ(project().Pv_ChangeTime, kNewProjectChangeTime);
        EXPECT_EQ(project().BbrTable, dwelling.BbrTable);
        EXPECT_EQ(project().BbrRequirement, dwelling.BbrRequirement);
        complianceWindows().bbrText12().unload();
        QApplication::processEvents();
        result->find<QAbstractButton>("Ok")->click();
        QApplication::processEvents();
    });
    EXPECT_EQ(quit.quits, 0);
}

} // namespace

// The display ends through its OK, its Cancel or its frame's close box alike: the main window is back with
// the batch's first file open (the school, not the office open before the co-run), first in the recent
// list, calculated, and its results window shows what it shows for the school opened by hand.
TEST_F(CoRunWindows, EndingTheDisplayOpensTheFirstFileOfTheBatchWhateverEndsIt) {
    const std::string school = (root.path() / "school.qel").string();
    const std::string office = (root.path() / "office.qel").string();
    for (auto [kind, file] : {std::pair{std::int16_t{3}, school}, std::pair{std::int16_t{1}, office}}) {
        NewProject(kind);
        std::ofstream(file, std::ios::binary) << ProjectFileBytes(openDocument().parts(), file);
    }
    // What the results window shows for each file opened by hand.
    const auto shownFor = [](const std::string &file) {
        OpenProjectByPath(file, true, 1);
        QApplication::processEvents();
        return programResultsWindow().OUT_Text();
    };
    const std::string schoolShown = shownFor(school);
    const std::string schoolTitle = project().ProjectTitle;
    const std::string officeShown = shownFor(office);
    ASSERT_NE(schoolShown, officeShown);
    const CoRunBatch batch = twoZones(school, office);

    enum class End { Ok, Cancel, CloseBox };
    for (End end : {End::Ok, End::Cancel, End::CloseBox}) {
        SCOPED_TRACE(static_cast<int>(end));
        ASSERT_EQ(shownFor(office), officeShown);
        ASSERT_EQ(project().Ps_AktuelProjectFile, office);
        QuitWatch quit;
        onDisplay(batch, [&](QPointer<ResultCoOp> &result) {
            ASSERT_FALSE(window->isVisible());
            if (end == End::Ok)
                result->find<QAbstractButton>("Ok")->click();
            else if (end == End::Cancel)
                result->find<QAbstractButton>("Cancel")->click();
            else
                result->close();
            QApplication::processEvents();
            EXPECT_TRUE(result.isNull() || !result->isVisible());
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(quit.quits, 0);
        });
        EXPECT_EQ(project().Ps_AktuelProjectFile, school);
        EXPECT_EQ(project().ProjectTitle, schoolTitle);
        EXPECT_EQ(popt().ProjectFileMemory(1), school);
        EXPECT_EQ(programResultsWindow().OUT_Text(), schoolShown);
        for (const MessageBoxRequest &m : prompt.messages)
            EXPECT_EQ(m.buttons, MsgButtons::OK) << m.text;
    }
}
