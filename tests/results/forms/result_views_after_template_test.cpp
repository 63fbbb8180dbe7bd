// The result views as a user meets them: the program started on the shipped data, a template chosen from
// the main window's File menu and calculated by the program, and each view opened through its menu entry,
// with nothing set by hand in between.
#include "common/forms/desktop_open.h"
#include "common/forms/window_slot.h"
#include "engine/engine_state.h"
#include "engine/indoor_temp_duration.h"
#include "engine/run_driver.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/form_controls.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "results/forms/energy_distribution_window.h"
#include "results/forms/energybalance_temp.h"
#include "results/forms/indoor_run_tables.h"
#include "results/forms/indoortempcalc.h"
#include "results/forms/month_data.h"
#include "results/forms/persol.h"
#include "results/forms/results_window.h"
#include "results/forms/results_windows_state.h"
#include "results/forms/show_energy.h"
#include "results/result_store.h"
#include "results/resultat_class.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/main_module_globals.h"
#include "startup/program_state.h"
#include "support/figures.h"
#include "support/qt_calculated_program.h"
#include "support/qt_captions_fit.h"
#include "support/qt_shown_chart.h"
#include "support/qt_workbook.h"
#include "support/shipped_program.h"
#include "ui/forms/grunden.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_print_pages.h"
#include "ui/forms/program_results.h"
#include "ui/forms/program_windows.h"
#include "ui/forms/windows_state_access.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace qel;

const char *const kLanguages[] = {"English.cod", "Svenska.cod"};

// The shipped language file, named as the program names the chosen language.
::testing::AssertionResult useLanguage(const char *file) {
    popt().Language().DefinedLanguage = std::string(file) == "Svenska.cod" ? "Svenska" : "English";
    return qeltest::useShippedLanguage(file);
}

std::string oneDecimal(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// The texts a chart shows as drawn: its axis labels, titles and legend names.
std::vector<QGraphicsTextItem *> drawnTexts(const plat::ChartControl &chart) {
    std::vector<QGraphicsTextItem *> texts;
    if (QChart *c = qeltest::shownChart(chart); c && c->scene())
        for (QGraphicsItem *item : c->scene()->items())
            if (auto *text = dynamic_cast<QGraphicsTextItem *>(item); text && text->isVisible())
                texts.push_back(text);
    return texts;
}

bool shows(const std::vector<QGraphicsTextItem *> &texts, const QString &wanted) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const QGraphicsTextItem *t) { return t->toPlainText() == wanted; });
}

// Texts cut to an ellipsis.
std::vector<std::string> cutTexts(const std::vector<QGraphicsTextItem *> &texts) {
    std::vector<std::string> cut;
    for (const QGraphicsTextItem *t : texts)
        if (t->toPlainText().contains(QChar(0x2026)) || t->toPlainText().contains(QStringLiteral("...")))
            cut.push_back(t->toPlainText().toStdString());
    return cut;
}

// Drawn texts that lie over one another.
int overlaps(const std::vector<QGraphicsTextItem *> &texts) {
    int n = 0;
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const QRectF a = texts[i]->sceneBoundingRect().adjusted(2, 2, -2, -2);
            n += !texts[i]->toPlainText().trimmed().isEmpty() &&
                 !texts[j]->toPlainText().trimmed().isEmpty() &&
                 a.intersects(texts[j]->sceneBoundingRect().adjusted(2, 2, -2, -2));
        }
    return n;
}

// The sheet's name of column n (1 = A).
std::string columnName(int n) {
    std::string name;
    for (; n > 0; n = (n - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
    return name;
}

class ResultViewsAfterTemplate : public qeltest::CalculatedProgram {
protected:
    void SetUp() override {
        CalculatedProgram::SetUp();
        if (HasFatalFailure())
            return;
        installProgramWindows(nullptr);
        main = std::make_unique<Grunden>();
        installProgramWindows(main.get());
        popt().NewStart = 0;
        main->show();
        QApplication::processEvents();
        main->Form_Activate();
    }
    void TearDown() override {
        resultsWindows().persol().unload();
        resultsWindows().energyDistributionForm().unload();
        resultsWindows().monthData().unload();
        openDocumentHook() = nullptr;
        QApplication::processEvents();
        installProgramWindows(nullptr);
        main.reset();
        CalculatedProgram::TearDown();
    }

    // The user chooses File > New > the template of that entry (1 office, 2 dwelling, 3 school); the
    // program builds and calculates it.
    void newFromTemplate(int entry) {
        project().SavedChangeTime = project().Pv_ChangeTime; // nothing to ask about
        QAction *command = main->menuAction("MNUFile_new" + std::to_string(entry));
        ASSERT_TRUE(command && command->isEnabled());
        command->trigger();
        QApplication::processEvents();
        ASSERT_NE(programResultStore(), nullptr);
    }
    void choose(const char *entry) {
        QAction *a = main->menuAction(entry);
        ASSERT_NE(a, nullptr) << entry;
        ASSERT_TRUE(a->isEnabled()) << entry;
        a->trigger();
        QApplication::processEvents();
    }

    std::unique_ptr<Grunden> main;
};

// A new project starts on the weekday; the person-and-solar window shows the weekday the run computed,
// also after the program's refresh, in both languages.
TEST_F(ResultViewsAfterTemplate, PersolShowsTheWeekdayTheRunComputed) {
    for (const char *language : kLanguages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        newFromTemplate(1);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(USERDAY_I(), 1) << "a new project leaves the day type at the weekday";
        const ResultStore &store = *programResultStore();
        ASSERT_TRUE(store.DayTypesComputed[1]);
        ASSERT_FALSE(store.DayTypesComputed[2]) << "the office splits no day type";
        for (const char *refresh : {"", "MNU_emerge"}) {
            if (*refresh != '\0') {
                choose(refresh);
                ASSERT_FALSE(HasFatalFailure());
            }
            choose("MNU_SolPer");
            ASSERT_FALSE(HasFatalFailure());
            Persol *w = resultsWindows().persol().form();
            ASSERT_NE(w, nullptr);
            // Wh/m² of the weekday (8 solar, 4 persons) in kWh/m²; the office has both gains.
            const auto &P = programResultStore()->PersolData;
            const double sd = P.at(1).at(8).at(1) / 1000.0, sn = P.at(1).at(8).at(2) / 1000.0;
            const double pd = P.at(1).at(4).at(1) / 1000.0, pn = P.at(1).at(4).at(2) / 1000.0;
            EXPECT_GT(sd, 1.0);
            EXPECT_GT(pd, 1.0);
            const std::string lines[6] = {"Dag-tid: " + oneDecimal(sd),     "Natt-tid: " + oneDecimal(sn),
                                          "Totalt: " + oneDecimal(sd + sn), "Dag-tid: " + oneDecimal(pd),
                                          "Natt-tid: " + oneDecimal(pn),    "Totalt: " + oneDecimal(pd + pn)};
            for (int i = 0; i < 6; ++i)
                EXPECT_EQ(w->Tr(i)->Caption().toStdString(), lines[i] + " kWh/m2")
                    << language << " " << refresh << " line " << i;
            resultsWindows().persol().unload();
            QApplication::processEvents();
        }
    }
}

// The transmission export adds up, item by item and day part by day part, to the year the energy
// distribution shows.
TEST_F(ResultViewsAfterTemplate, TransmissionExportAddsUpToTheDistributionsYear) {
    newFromTemplate(1);
    ASSERT_FALSE(HasFatalFailure());
    choose("MNUEnergyDistribution");
    ASSERT_FALSE(HasFatalFailure());
    EnergyDistributionForm *w = resultsWindows().energyDistributionForm().form();
    ASSERT_NE(w, nullptr);
    std::string opened;
    openDocumentHook() = [&](const std::string &p) { opened = p; };
    QPushButton *excel = w->findChild<QPushButton *>("EXCEL");
    ASSERT_NE(excel, nullptr);
    excel->click();
    QApplication::processEvents();
    ASSERT_FALSE(opened.empty()) << "no workbook";
    const qeltest::Workbook book = qeltest::readWorkbook(opened);
    ResultatClass &R = programResultStore()->Resultat();
    struct Item {
        int column; // the day column; the night one follows
        FysikalClass *year;
        const char *name;
    };
    const Item items[] = {
        {2, &R.Transmission(1, 2), "south walls"}, {10, &R.Transmission(1, 6), "walls"},
        {20, &R.Transmission(1, 11), "windows"},   {32, &R.Transmission(1, 1), "slab"},
        {38, &R.Transmission(1, 24), "roof"},      {40, &R.Transmission(1, 0), "transmission"},
        {42, &R.OfriVent(1), "leakage"},           {44, &R.Vent(1), "ventilation"}};
    for (const Item &item : items) {
        double whole = 0;
        for (int p = 1; p <= 2; ++p) {
            double sum = 0;
            for (int row = 4; row <= 4 + 200; ++row) {
                const auto cell = book.cells.find(columnName(item.column + p - 1) + std::to_string(row));
                if (cell != book.cells.end())
                    sum += qeltest::parseDoubleOrZero(cell->second);
            }
            EXPECT_NEAR(sum, item.year->Ene(p), 1e-4 * std::fabs(item.year->Ene(0)) + 0.01)
                << item.name << " day part " << p;
            whole += sum;
        }
        EXPECT_NEAR(whole, item.year->Ene(0), 1e-4 * std::fabs(item.year->Ene(0)) + 0.01) << item.name;
    }
    EXPECT_GT(R.Transmission(1, 6).Ene(0), 1000.0f) << "the office loses heat through its walls";
}

// The cooling-limit dialog on the office, whose chillers run: a lower power than the run's is met at a
// higher indoor temperature, found with the program's own runs; Cancel puts the temperatures back.
TEST_F(ResultViewsAfterTemplate, CoolingLimitFindsAHigherTemperatureForLessChillerPower) {
    newFromTemplate(1);
    ASSERT_FALSE(HasFatalFailure());
    const Project &p = project();
    const float maxTemp = p.Lv_MaxTillatenTemp(1, 1), setPoint = p.Lv_BörTemp(1, 1);
    bool shown = false;
    qeltest::whenShown<Indoortempcalc>("Indoortempcalc", [&](Indoortempcalc &w) {
        shown = true;
        const double start = w.search().reading().power;
        ASSERT_GT(start, 0.5) << "the office's chillers run";
        const double limit = std::floor(start * 7.0) / 10.0; // 70 %, to a tenth
        w.kylmask()->setBoxText(QString::number(limit, 'f', 1));
        w.opt1()->click();
        while (w.searching())
            QCoreApplication::processEvents();
        const CoolingLimitSearch &search = w.search();
        EXPECT_EQ(search.end(), CoolingLimitSearch::End::Normal);
        // Raised, then a tenth at a time back down to the first temperature at which the power is again
        // at or above the limit.
        EXPECT_GT(search.values().MaxTemp, maxTemp + 0.05f);
        EXPECT_LT(search.values().MaxTemp, 50.0f);
        EXPECT_GE(search.reading().power, limit - 1e-6);
        EXPECT_LT(search.reading().power, start);
        EXPECT_TRUE(w.ok()->isEnabled());
        w.cancel()->click();
    });
    choose("MNU_INdoortemp");
    EXPECT_TRUE(shown);
    EXPECT_EQ(p.Lv_MaxTillatenTemp(1, 1), maxTemp);
    EXPECT_EQ(p.Lv_BörTemp(1, 1), setPoint);
}

// The cooling-limit dialog tells the highest indoor temperature its last run reached, the figure the
// indoor-temperature window shows for that run (not the highest allowed temperature it tried), for a
// limit below the office's chiller power and one above it (where the set point follows the tried
// temperature down). Cancel leaves the project exactly as it was; OK keeps what the dialog found.
TEST_F(ResultViewsAfterTemplate, CoolingLimitTellsTheRunsHighestIndoorTemperatureAndCancelKeepsTheProject) {
    for (const double share : {0.0, 1.5}) { // 0: 5 kW
        for (const bool accept : {false, true}) {
            SCOPED_TRACE(testing::Message() << "share " << share << (accept ? " OK" : " Cancel"));
            newFromTemplate(1);
            ASSERT_FALSE(HasFatalFailure());
            const std::string before = ProjectFileBytes(openDocument().parts(), "office.qel");
            CoolingLimitValues found;
            bool shown = false, accepted = false;
            qeltest::whenShown<Indoortempcalc>("Indoortempcalc", [&](Indoortempcalc &w) {
                shown = true;
                const double start = w.search().reading().power;
                ASSERT_GT(start, 5.5) << "the office's chillers take more than 5 kW";
                const double limit = share == 0 ? 5.0 : std::round(start * share * 10.0) / 10.0;
                w.kylmask()->setBoxText(QString::number(limit));
                w.opt1()->click();
                while (w.searching())
                    QCoreApplication::processEvents();
                found = w.search().values();
                // The indoor-temperature window's highest figures of the run the dialog made last.
                const std::optional<DurationTables> tables = programIndoorTempSources().tables();
                ASSERT_TRUE(tables.has_value());
                const std::string sign = machineNumberFormat().decimalSign;
                const DurationFigures shownByWindow =
                    DurationFiguresOf(*tables, DurationValue::Indoor, {20, 22, 24, 26, 28}, false, sign);
                const auto value = [](std::string t) {
                    std::replace(t.begin(), t.end(), ',', '.');
                    return qeltest::parseDouble(t);
                };
                const std::string highest =
                    value(shownByWindow.nightExtreme[0]) > value(shownByWindow.dayExtreme[0])
                        ? shownByWindow.nightExtreme[0]
                        : shownByWindow.dayExtreme[0];
                EXPECT_EQ(w.indoortemp()->Caption().toStdString(), highest)
                    << "tried " << found.MaxTemp << " °C, set point " << found.SetPoint << " °C";
                // Above the office's power the rooms reach the tried temperature first: the search stops
                // there and offers Cancel only.
                accepted = accept && w.ok()->isEnabled();
                EXPECT_EQ(w.ok()->isEnabled(), share == 0);
                if (accepted)
                    w.ok()->click();
                else
                    w.cancel()->click();
            });
            choose("MNU_INdoortemp");
            ASSERT_TRUE(shown);
            const Project &p = project();
            if (!accepted) {
                EXPECT_TRUE(ProjectFileBytes(openDocument().parts(), "office.qel") == before)
                    << "Cancel leaves the project as it was";
                continue;
            }
            EXPECT_EQ(p.Lv_MaxTillatenTemp(1, 1), found.MaxTemp);
            EXPECT_EQ(p.Lv_BörTemp(1, 1), found.SetPoint);
            EXPECT_EQ(p.Lv_MinTillatenTemp(1, 1), found.MinTemp);
        }
    }
}

// The dwelling has no chiller: the dialog says so and runs nothing.
TEST_F(ResultViewsAfterTemplate, CoolingLimitSaysSoWhereNoChillerRuns) {
    newFromTemplate(2);
    ASSERT_FALSE(HasFatalFailure());
    const Project &p = project();
    const float maxTemp = p.Lv_MaxTillatenTemp(1, 1);
    const std::size_t asked = prompt.asked().size();
    bool shown = false;
    qeltest::whenShown<Indoortempcalc>("Indoortempcalc", [&](Indoortempcalc &w) {
        shown = true;
        EXPECT_EQ(w.search().reading().power, 0.0);
        w.kylmask()->setBoxText(QStringLiteral("10"));
        w.opt1()->click();
        while (w.searching())
            QCoreApplication::processEvents();
        EXPECT_EQ(w.search().end(), CoolingLimitSearch::End::NoChiller);
        EXPECT_EQ(w.search().runs(), 0);
        EXPECT_FALSE(w.ok()->isEnabled());
        w.cancel()->click();
    });
    choose("MNU_INdoortemp");
    EXPECT_TRUE(shown);
    ASSERT_GT(prompt.asked().size(), asked);
    // The language's own text, nothing added in another language.
    EXPECT_EQ(prompt.asked()[asked].text, popt().Language().Strings(1798));
    EXPECT_EQ(p.Lv_MaxTillatenTemp(1, 1), maxTemp);
}

// The month table names the unit its figures are in from the start, in both languages: the default
// energy unit is kWh per m² and year.
TEST_F(ResultViewsAfterTemplate, MonthTableHeadingNamesTheUnitOfItsFigures) {
    for (const char *language : kLanguages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        newFromTemplate(1);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(popt().StaplesPropESort, 1) << "the default unit";
        choose("mnuMonthValues");
        ASSERT_FALSE(HasFatalFailure());
        MonthData *w = resultsWindows().monthData().form();
        ASSERT_NE(w, nullptr);
        const std::string unit = "kWh/m²," + languageGlobals().YearText;
        EXPECT_EQ(w->table().heading, popt().Language().Strings(2871) + " [" + unit + "]") << language;
        resultsWindows().monthData().unload();
        QApplication::processEvents();
    }
}

// The energy distribution's buttons in both layouts, in both languages: each shows its whole caption,
// covers nothing and is covered by nothing, and stands inside the window with room left for the title
// bar that the window's height includes.
TEST_F(ResultViewsAfterTemplate, EnergyDistributionShowsEveryButtonInBothLayouts) {
    constexpr int kTitleBar = 30; // pixels of the outer height a window manager takes above the client
    for (const char *language : kLanguages) {
        ASSERT_TRUE(useLanguage(language));
        newFromTemplate(1);
        ASSERT_FALSE(HasFatalFailure());
        choose("MNUEnergyDistribution");
        ASSERT_FALSE(HasFatalFailure());
        EnergyDistributionForm *w = resultsWindows().energyDistributionForm().form();
        ASSERT_NE(w, nullptr);
        auto *detail = w->findChild<QCheckBox *>("Detail");
        ASSERT_NE(detail, nullptr);
        for (bool detailed : {false, true}) {
            if (detail->isChecked() != detailed)
                detail->click();
            QApplication::processEvents();
            const std::string layout = std::string(language) + (detailed ? " detailed" : " overview");
            const int outer = static_cast<int>(std::lround(w->Height() / 15));
            EXPECT_EQ(outer, detailed ? 670 : 373) << layout;
            std::vector<QWidget *> others;
            for (const char *name : {"Showdetal", "Chart", "Chart2", "TypeD", "Detail", "DayP", "ABS_CH"})
                if (auto *o = w->findChild<QWidget *>(name); o && o->isVisible())
                    others.push_back(o);
            for (const char *name : {"Command2", "EXCEL", "copytext", "CopyGraph", "Printme", "ok"}) {
                auto *b = w->findChild<QPushButton *>(name);
                ASSERT_NE(b, nullptr) << name;
                EXPECT_TRUE(b->isVisible()) << layout << " " << name;
                const QRect r(b->mapTo(w, QPoint(0, 0)), b->size());
                EXPECT_GE(r.left(), 0) << layout << " " << name;
                EXPECT_LE(r.right(), w->width()) << layout << " " << name;
                EXPECT_LE(r.bottom() + kTitleBar, outer) << layout << " " << name;
                for (QWidget *o : others)
                    EXPECT_FALSE(QRect(o->mapTo(w, QPoint(0, 0)), o->size()).intersects(r))
                        << layout << " " << name << " under " << o->objectName().toStdString();
            }
            EXPECT_EQ(qeltest::buttonsOverButtons(*w), std::vector<std::string>{}) << layout;
            EXPECT_EQ(qeltest::captionsCut(*w), std::vector<std::string>{}) << layout;
            qeltest::saveShotAs(*w, std::string("EnergyDistribution_") + (detailed ? "detailed_" : "") +
                                        std::string(language).substr(0, 2));
        }
        resultsWindows().energyDistributionForm().unload();
        QApplication::processEvents();
    }
}

// The energy distribution's chart writes its scale and its bars' names whole, in both layouts, as shares
// and as energies, and the same chart goes on the printed page.
TEST_F(ResultViewsAfterTemplate, EnergyDistributionChartWritesItsLabelsWhole) {
    for (const char *language : kLanguages) {
        ASSERT_TRUE(useLanguage(language));
        newFromTemplate(1);
        ASSERT_FALSE(HasFatalFailure());
        choose("MNUEnergyDistribution");
        ASSERT_FALSE(HasFatalFailure());
        EnergyDistributionForm *w = resultsWindows().energyDistributionForm().form();
        ASSERT_NE(w, nullptr);
        auto *chart = w->findChild<plat::ChartControl *>("Chart");
        ASSERT_NE(chart, nullptr);
        for (bool detailed : {false, true})
            for (bool energies : {false, true})
                for (bool dayAndNight : {false, true}) {
                    for (const auto &[name, on] :
                         {std::pair{"Detail", detailed}, std::pair{"ABS_CH", energies},
                          std::pair{"DayP", dayAndNight}}) {
                        auto *box = w->findChild<QCheckBox *>(name);
                        ASSERT_NE(box, nullptr);
                        if (box->isChecked() != on)
                            box->click();
                    }
                    QApplication::processEvents();
                    const std::string what = std::string(language) + (detailed ? " detailed" : "") +
                                             (energies ? " Wh/m²" : " %") +
                                             (dayAndNight ? " day and night" : "");
                    const auto texts = drawnTexts(*chart);
                    EXPECT_EQ(cutTexts(texts), std::vector<std::string>{}) << what;
                    EXPECT_EQ(overlaps(texts), 0) << what;
                    const ChartModel &m = chart->model();
                    for (int r = 1; r <= m.rowCount(); ++r)
                        EXPECT_TRUE(shows(texts, QString::fromStdString(m.rowLabel(r))))
                            << what << " bar " << m.rowLabel(r);
                    // The top of the scale: 100 % for shares, a round number above the total for energies,
                    // written in the machine's number form.
                    const double top = m.drawnScale().Maximum;
                    EXPECT_TRUE(
                        std::any_of(texts.begin(), texts.end(),
                                    [&](const QGraphicsTextItem *t) {
                                        bool number = false;
                                        const double v = QLocale().toDouble(t->toPlainText(), &number);
                                        return number && std::fabs(v - top) < 1e-6 * std::max(1.0, top);
                                    }))
                        << what << " top " << top;
                }
        resultsWindows().energyDistributionForm().unload();
        QApplication::processEvents();
    }
}

// The temperature balance names its nineteen series in the legend and labels its bars with temperatures
// that stand apart, none of them cut.
TEST_F(ResultViewsAfterTemplate, TemperatureBalanceNamesItsSeriesAndLabelsItsBars) {
    for (const char *language : kLanguages) {
        ASSERT_TRUE(useLanguage(language));
        newFromTemplate(1);
        ASSERT_FALSE(HasFatalFailure());
        bool shown = false;
        qeltest::whenShown<EnergybalanceTemp>("EnergybalanceTemp", [&](EnergybalanceTemp &w) {
            shown = true;
            QApplication::processEvents();
            const plat::ChartControl &chart = *w.EnergyBalanceChart();
            const ChartModel &m = chart.model();
            ASSERT_EQ(m.rowCount(), 101) << "-25 to 25 °C by half degrees";
            ASSERT_EQ(m.columnCount(), 19);
            const auto texts = drawnTexts(chart);
            EXPECT_EQ(cutTexts(texts), std::vector<std::string>{}) << language;
            EXPECT_EQ(overlaps(texts), 0) << language;
            for (int s = 1; s <= 19; ++s)
                EXPECT_TRUE(shows(texts, QString::fromStdString(m.columnLabel(s))))
                    << language << " series " << m.columnLabel(s);
            for (const char *label : {"-25C", "-20C", "0C", "25C"})
                EXPECT_TRUE(shows(texts, QString::fromLatin1(label))) << language << " " << label;
            qeltest::saveShotAs(w, std::string("EnergybalanceTemp_") + std::string(language).substr(0, 2));
        });
        choose("MNUEnergyBalanceTemp");
        EXPECT_TRUE(shown) << language;
    }
}

// The heat supply's chart, from the main window's "Värmegenerering" entry, writes its legend, its axis
// titles and its bars' names whole and apart, at the window sizes of a 1366 x 768 and a 1600 x 1000
// screen, in both languages.
TEST_F(ResultViewsAfterTemplate, HeatSupplyChartWritesItsLegendAndAxisTitlesWhole) {
    installProgramResults();
    for (const char *language : kLanguages) {
        ASSERT_TRUE(useLanguage(language));
        newFromTemplate(1);
        ASSERT_FALSE(HasFatalFailure());
        choose("MNUDispDuduZuzo");
        ASSERT_FALSE(HasFatalFailure());
        ResultsWindow &w = programResultsWindow();
        for (const QSize screen : {QSize(1366, 768), QSize(1600, 1000)}) {
            w.resize(screen - QSize(0, 60)); // the desktop's panel and the window's title bar
            QApplication::processEvents();
            const plat::ChartControl &chart = *w.chart();
            ASSERT_TRUE(chart.isVisibleTo(&w));
            const ChartModel &m = chart.model();
            ASSERT_EQ(m.columnCount(), 3) << "radiators, ventilation, hot water";
            ASSERT_GE(m.rowCount(), 1);
            const std::string what = std::string(language) + " at " + std::to_string(screen.width());
            const auto texts = drawnTexts(chart);
            EXPECT_EQ(cutTexts(texts), std::vector<std::string>{}) << what;
            EXPECT_EQ(overlaps(texts), 0) << what;
            for (int c = 1; c <= 3; ++c)
                EXPECT_TRUE(shows(texts, QString::fromStdString(m.columnLabel(c))))
                    << what << " legend " << m.columnLabel(c);
            for (int r = 1; r <= m.rowCount(); ++r)
                EXPECT_TRUE(shows(texts, QString::fromStdString(m.rowLabel(r))))
                    << what << " bar " << m.rowLabel(r);
            EXPECT_TRUE(shows(texts, QString::fromStdString(m.valueAxisTitle)))
                << what << " " << m.valueAxisTitle;
            // Each text has the room its font needs.
            for (const QGraphicsTextItem *t : texts) {
                const QFontMetricsF metrics(t->font());
                EXPECT_LE(metrics.horizontalAdvance(t->toPlainText()),
                          t->textWidth() < 0 ? 1e9 : t->textWidth() + 0.5)
                    << what << " " << t->toPlainText().toStdString();
            }
            qeltest::saveShotAs(w, "HeatSupplyChart_" + std::string(language).substr(0, 2) + "_" +
                                       std::to_string(screen.width()));
        }
    }
}

// A print shows the day type the results window shows when it starts: the holiday only where the run
// computed it, else the weekday.
TEST_F(ResultViewsAfterTemplate, PrintPagesShowTheDayTypeTheResultsWindowShows) {
    newFromTemplate(1);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(programResultStore()->DayTypesComputed[2]) << "the office splits no day type";
    mainModule().ShownDayType = 2;
    {
        ProgramPrintPages pages;
        EXPECT_EQ(pages.sheetState().USERDAY_I, 1);
        EXPECT_EQ(pages.sources().frame.USERDAY_I, 1);
    }
    Project &p = project();
    p.UserWeekdayHolidaySplit = 1;
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    ASSERT_TRUE(programResultStore()->DayTypesComputed[2]);
    for (std::int16_t shown : {1, 2}) {
        mainModule().ShownDayType = shown;
        ProgramPrintPages pages;
        EXPECT_EQ(pages.sheetState().USERDAY_I, shown);
        EXPECT_EQ(pages.sources().frame.USERDAY_I, shown);
    }
}

// The part-area dialog, opened from the main window over the results window's climate diagram: each
// area's lines go onto the screen diagrams, which keep everything else they showed, and "Avbryt" gives
// back the unmarked diagrams. Area 4, the cooling of the building by the supply air, stands at every
// class with flow, from the supply temperature the room needs down to the room's temperature.
TEST_F(ResultViewsAfterTemplate, PartAreaDialogMarksTheScreenDiagramsAndKeepsTheirLook) {
    installProgramResults(); // as the program does at its start
    for (const char *language : kLanguages) {
        ASSERT_TRUE(useLanguage(language));
        newFromTemplate(1);
        ASSERT_FALSE(HasFatalFailure());
        ResultsWindow &results = programResultsWindow();
        // The user picks the climate-control diagram among the duration kinds.
        results.ViewDurationSelect_Click();
        auto *climateKind = results.findChild<QPushButton *>("TypeOfDurSelV_2");
        ASSERT_NE(climateKind, nullptr);
        climateKind->click();
        QApplication::processEvents();
        ASSERT_EQ(mainModule().DiagramType, 0);
        const QImage unmarked[2] = {results.Varak(1)->image(), results.Varak(2)->image()};
        ASSERT_FALSE(unmarked[0].isNull());
        const EngineState &run = calculationRun().engine();
        const auto marked = [&](int box) {
            const QImage now = results.Varak(box)->image();
            const QImage &before = unmarked[box - 1];
            int changed = 0, foreign = 0;
            for (int y = 0; y < now.height(); ++y)
                for (int x = 0; x < now.width(); ++x)
                    if (now.pixel(x, y) != before.pixel(x, y)) {
                        ++changed;
                        const QColor c = now.pixelColor(x, y);
                        foreign += c != QColor(255, 0, 0) && c != QColor(0, 0, 255);
                    }
            EXPECT_EQ(foreign, 0) << language << " box " << box << ": only the marks' red and blue change";
            return changed;
        };
        bool shown = false;
        qeltest::whenShown<ShowEnergy>("ShowEnergy", [&](ShowEnergy &w) {
            shown = true;
            for (int area = 0; area <= 4; ++area) {
                w.Selection(area)->click();
                QApplication::processEvents();
                if (area == 2)
                    qeltest::saveShotAs(results, std::string("ResultsWindow_area2_") +
                                                     std::string(language).substr(0, 2));
                for (int box : {1, 2}) {
                    const int changed = marked(box);
                    if (area >= 2) {
                        EXPECT_GT(changed, 0) << language << " area " << area << " box " << box;
                    }
                }
            }
            // Area 4 by hand: a line at every class with flow.
            const std::array<std::vector<DiagramMark>, 2> marks = programPartAreaMarks(4);
            for (int p = 1; p <= 2; ++p) {
                std::size_t withFlow = 0;
                for (int k = run.climate.TempClassMin[p]; k <= run.climate.TempClassMax[p]; ++k)
                    if (run.tables.AirFlowByClass[1][p][k] > 0) {
                        const DiagramMark &m = marks[static_cast<std::size_t>(p - 1)].at(withFlow++);
                        EXPECT_EQ(m.from, run.tables.AirStepTemp[1][p][k]) << k;
                        EXPECT_EQ(m.to, run.roomTemps.ReturnTemp_Room[1][p][k]) << k;
                    }
                EXPECT_GT(withFlow, 0u);
                EXPECT_EQ(marks[static_cast<std::size_t>(p - 1)].size(), withFlow);
            }
            w.OK_knapp()->click();
        });
        choose("MNUHelp_ShowEnergy");
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(shown);
        for (int box : {1, 2})
            EXPECT_EQ(results.Varak(box)->image(), unmarked[box - 1]) << language << " box " << box;
    }
}

} // namespace
