// The yearly and monthly energy-balance windows opened through their openers without a display, on the
// shipped data and the default project's run, in English and Swedish: the figures they show against the
// result store, the closure of their bars, the switches between the balance windows and the printed page.
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "engine/run_driver.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/print_output.h"
#include "results/balance_charts.h"
#include "results/forms/energy_balance.h"
#include "results/forms/energy_balance_month.h"
#include "results/forms/energybalance_temp.h"
#include "results/forms/results_windows_state.h"
#include "results/result_store.h"
#include "results/resultat_class.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/init_program.h"
#include "startup/main_module_globals.h"
#include "startup/program_state.h"
#include "support/pdf_words.h"
#include "support/qt_calculated_program.h"
#include "support/qt_captions_fit.h"
#include "support/qt_event_waits.h"
#include "support/qt_number_boxes.h"
#include "support/qt_shown_chart.h"
#include "support/scripted_message_loop.h"
#include "support/scripted_prompt.h"
#include "support/shipped_program.h"
#include "support/test_env.h"
#include "support/told_where.h"
#include "ui/forms/grunden.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_windows.h"
#include "ui/forms/windows_state_access.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QLegend>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>

namespace {

namespace fs = std::filesystem;
using namespace qel;

// The two balance tests that loop over these language files expect the same Swedish window titles,
// sum-row headings and bar names under both, so those expected texts stand as literals and don't
// vary with the language.
const char *const kLanguages[] = {"English.cod", "Svenska.cod"};

// A figure as the table writes it, by printf rather than the program's own formatter; a value that rounds
// to zero keeps its sign.
std::string figure(double kWh, const NumberFormat &format) {
    // Two decimals are fixed by the format, and snprintf cuts the text off at 31 characters rather
    // than run past the buffer. -0.001 comes out as "-0.00", which is why comparisons that may
    // meet a rounded zero go through noSign.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", kWh);
    std::string s = buf;
    // Only the first point is replaced, and a printf number has just one; with a comma as decimal
    // sign 12.34 becomes "12,34".
    if (const size_t dot = s.find('.'); dot != std::string::npos)
        s.replace(dot, 1, format.decimalSign);
    return s;
}

// Strips one leading minus, so that two captions can be compared by size alone: "-12.34" and
// "12.34" match, and so do "-0.00" and "0.00". An empty caption comes back empty.
std::string noSign(std::string s) {
    if (!s.empty() && s[0] == '-')
        s.erase(0, 1);
    return s;
}

// Adds the signed values stacked in one bar. Bars and columns both count from 1 in the chart
// model. Gains are positive and losses negative, so a bar whose balance closes sums to zero.
double sumOfBar(const ChartModel &m, int bar) {
    double s = 0;
    for (int n = 1; n <= m.columnCount(); ++n)
        s += m.data(bar, n);
    return s;
}

// The seven gains and the ten losses of a result set for energy index d, Wh/m², straight from its
// components.
double gains(ResultatClass &R, int d) {
    // The sum stays in Wh/m², and callers divide by 1000 before comparing it with a caption or a
    // chart value. Index 0 is the whole day, 1 the day part and 2 the night part.
    double g = 0;
    for (ComponentId c :
         {ComponentId::HeatRad, ComponentId::HeatBatt, ComponentId::SolarPart, ComponentId::PersonPart,
          ComponentId::FanPart, ComponentId::AuxPart, ComponentId::LightPart})
        g += R.component(c).Ene(d);
    return g;
}
// Each energy is subtracted, so what is stored as a positive loss gives a negative result, and
// gains plus losses is the remainder that storage has to take up. The ten terms are three for
// cooling, five for transmission and two for ventilation. A ventilation energy of -2000 is a net
// gain and raises the sum by 2000.
double losses(ResultatClass &R, int d) {
    double l = 0;
    for (ComponentId c : {ComponentId::CoolBatt, ComponentId::CoolMachWater, ComponentId::CoolMachWaterFree})
        l -= R.component(c).Ene(d);
    for (int u : {6, 11, 16, 24, 1})
        l -= R.Transmission(1, u).Ene(d);
    // Ventilation is taken from Vent(1) alone, which fits the year's results. The month test works
    // with the difference between Vent(1) and Vent(2) instead, so this sum doesn't carry over to a
    // month as it stands.
    return l - R.Vent(1).Ene(d) - R.OfriVent(1).Ene(d);
}

// Adds to the calculated program the store its run filled, plus the checks both windows share. The
// tests compare what a window shows with figures taken from this store.
class EnergyBalanceWindows : public qeltest::CalculatedProgram {
protected:
    void SetUp() override {
        CalculatedProgram::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this test the
        // code below would carry on with a program that isn't ready.
        if (HasFatalFailure())
            return;
        store = programResultStore();
        ASSERT_NE(store, nullptr);
    }

    // The language serves as the label in failure messages and is handed to the screenshot helper
    // too, so each language can be told apart. The window must still be loaded when this is
    // called.
    static void check(QWidget &w, const std::string &language) {
        qeltest::expectWholeCaptions(w, language);
        EXPECT_EQ(qeltest::buttonsOverButtons(w), std::vector<std::string>{}) << language;
        qeltest::saveShot(w, language);
    }

    // Every caption the window's figure table shows equals the core's table, the sum rows' headings
    // excepted (the form's own).
    template <class W> static void expectTable(const W &w, const BalanceFigures &f, int columns) {
        // The captions are control arrays named Rad0 to Rad21, with the element index as the
        // column: 0 is the row's heading, 1 to columns hold the figures and columns + 1 holds the
        // unit. Row 20 is left out of the comparison.
        for (int k = 0; k <= 21; ++k) {
            if (k == 20)
                continue;
            // Rows 0, 18 and 19 start at column 1, because their first caption isn't compared with
            // the core's table. The two sum rows' headings are checked separately after the loop.
            for (int e = (k == 0 || k == 18 || k == 19) ? 1 : 0; e <= columns; ++e)
                EXPECT_EQ(
                    w.template ctl<plat::Label>(QStringLiteral("Rad%1").arg(k), e)->Caption().toStdString(),
                    f.table.rows[static_cast<size_t>(k)][static_cast<size_t>(e)])
                    << "Rad" << k << "(" << e << ")";
            // Row 0 carries the column headings and gets no unit check. For the others the unit
            // stands just past the last figure: element 4 in the year window, element 13 in the
            // month window.
            if (k != 0) {
                EXPECT_EQ(w.template ctl<plat::Label>(QStringLiteral("Rad%1").arg(k), columns + 1)->Caption(),
                          QString::fromUtf8("kWh/m²"));
            }
        }
        EXPECT_EQ(w.template ctl<plat::Label>("Rad18", 0)->Caption(),
                  QString::fromUtf8("Värme till byggnaden"));
        EXPECT_EQ(w.template ctl<plat::Label>("Rad19", 0)->Caption(),
                  QString::fromUtf8("Värme från byggnaden"));
    }

    // Borrowed from the program and not deleted here. SetUp fetches it anew for each test, and a
    // null pointer there stops the test before its body runs.
    ResultStore *store = nullptr;
};

// Opens the year window once per language and follows the same figures from the result store to
// the table captions and on to the chart bars. The expected values are summed here from the
// components, so an error in the core's own table would not cancel itself out.
TEST_F(EnergyBalanceWindows, YearWindowShowsTheRunsBalanceAndItsBarsClose) {
    for (const char *language : kLanguages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        // The context is fetched after the language is set, and its number format is then used for
        // the window, the core's table and the expected figures alike.
        const BalanceWindowContext ctx = programEnergyBalanceContext();
        showEnergyBalance(resultsWindows().energyBalanceForm(), ctx);
        EnergyBalanceForm *w = resultsWindows().energyBalanceForm().form();
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Energibalans"));
        expectTable(*w, DrawEnergyBalance(*store, ctx.format), 3);

        ResultatClass &R = store->Resultat();
        // Kept for the whole day only, since column 3 and the "Totalt" bar are checked against
        // them. The day and night parts are checked through their closure instead.
        const double G0 = gains(R, 0), L0 = losses(R, 0);
        EXPECT_EQ(w->ctl<plat::Label>("Rad18", 3)->Caption().toStdString(), figure(G0 / 1000, ctx.format));
        EXPECT_EQ(w->ctl<plat::Label>("Rad19", 3)->Caption().toStdString(), figure(L0 / 1000, ctx.format))
            << "the whole day's heat from the building is its losses, without storage";
        // The storage row must show a plain zero for the whole day. That is why the heat from the
        // building in the row checked just before equals the losses alone.
        EXPECT_EQ(w->ctl<plat::Label>("Rad21", 3)->Caption().toStdString(), figure(0, ctx.format));
        // Within a day part, storage fills the gap between gains and losses, so heat from the
        // building must equal heat to it with the opposite sign. The sign is dropped on both sides
        // because either may be a rounded zero.
        for (int j : {1, 2})
            EXPECT_EQ(noSign(w->ctl<plat::Label>("Rad19", j)->Caption().toStdString()),
                      noSign(w->ctl<plat::Label>("Rad18", j)->Caption().toStdString()))
                << "day part " << j;

        const ChartModel &m = w->chart().model();
        ASSERT_EQ(m.rowCount(), 3);
        // Eighteen values per bar: seven gains, ten losses and the storage.
        ASSERT_EQ(m.columnCount(), 18);
        EXPECT_TRUE(m.stacking);
        EXPECT_TRUE(m.showLegend);
        const char *bars[3] = {"Dag", "Natt", "Totalt"};
        // Maps bar order to energy index. The whole day is index 0 in the results but the last bar
        // in the chart, so bar 3 reads index 0.
        const int parts[3] = {1, 2, 0};
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(m.rowLabel(j), bars[j - 1]);
            const int d = parts[j - 1];
            const double vent = R.Vent(1).Ene(d);
            // Day and night close through their storage; the whole day keeps none and shows gains plus
            // losses, the ventilation limited at zero.
            const double expected =
                d == 0 ? (G0 + L0 + vent - std::max(vent, 0.0)) / 1000 : (vent < 0 ? vent / 1000 : 0.0);
            // The whole-day expression takes out the ventilation that the row doesn't show. With a
            // vent of 500 Wh/m² the two vent terms cancel and the bar sums to G + L. With -2000
            // the sum is 2 kWh/m² lower, because L counts that gain while the ventilation row
            // stops at zero.
            EXPECT_NEAR(sumOfBar(m, j), expected, 2e-3) << bars[j - 1];
            // The figures are printed in one language only, so each appears once in the log. The
            // conversion to std::string makes this a comparison of text, not of pointers.
            if (std::string(language) == "English.cod")
                std::cout << "[ figures ] year " << bars[j - 1] << ": sum of the 18 values " << sumOfBar(m, j)
                          << " kWh/m2 (G " << gains(R, d) / 1000 << ", L " << losses(R, d) / 1000 << ", Vent "
                          << vent / 1000 << ")\n";
        }
        ASSERT_NE(qeltest::shownChart(w->chart()), nullptr);
        EXPECT_EQ(qeltest::shownChart(w->chart())->legend()->font().pointSize(), 10);

        // isVisibleTo asks whether the control would show if its window did, so the answer doesn't
        // depend on the window itself being on screen.
        EXPECT_EQ(w->ctl<plat::Label>("Label5")->isVisibleTo(w), ctx.ClimateFileFlag == 1);
        EXPECT_EQ(w->ctl<plat::CommandButton>("Month")->isVisibleTo(w), ctx.ClimateFileFlag == 1);
        EXPECT_EQ(w->ctl<plat::CommandButton>("Day")->isVisibleTo(w), ctx.DetaljedTemp);
        EXPECT_FALSE(w->ctl<plat::Frame>("OptionScreen")->isVisibleTo(w));
        check(*w, language);
        // Unloaded before the next language, so that the next pass opens a fresh window rather
        // than meeting one built under the previous language.
        resultsWindows().energyBalanceForm().unload();
        QApplication::processEvents();
    }
}

// The font size box of the hidden options panel is declared, and a letter in it is marked.
TEST_F(EnergyBalanceWindows, TheFontSizeBoxIsDeclaredAndALetterInItIsMarked) {
    showEnergyBalance(resultsWindows().energyBalanceForm(), programEnergyBalanceContext());
    showEnergyBalanceMonth(resultsWindows().energyBalanceMonthForm(), programEnergyBalanceMonthContext());
    QApplication::processEvents();
    EnergyBalanceForm *year = resultsWindows().energyBalanceForm().form();
    EnergyBalanceMonthForm *month = resultsWindows().energyBalanceMonthForm().form();
    ASSERT_NE(year, nullptr);
    ASSERT_NE(month, nullptr);
    // The list type is spelled out because the two pointers have different classes, and a plain
    // braced list would give the compiler no common type to deduce.
    for (plat::Form *w : std::initializer_list<plat::Form *>{year, month}) {
        const std::string name = w->objectName().toStdString();
        EXPECT_EQ(qeltest::undeclaredBoxes(*w), std::vector<std::string>{}) << name;
        EXPECT_EQ(qeltest::wrongMarks(*w), std::vector<std::string>{}) << name;
        // The box is reached by name, so it can be tested although its options panel is hidden.
        // Text set from code must lead to the mark just as typing does.
        auto *box = w->ctl<plat::TextBox>("FontSizes");
        EXPECT_FALSE(NumericBoxes::isMarked(box)) << name << " opens with 10";
        box->setText(QStringLiteral("abc"));
        EXPECT_TRUE(NumericBoxes::isMarked(box)) << name;
        // Restoring a valid number must clear the mark again, not merely avoid setting it.
        box->setText(QStringLiteral("10"));
        EXPECT_FALSE(NumericBoxes::isMarked(box)) << name;
    }
    resultsWindows().energyBalanceMonthForm().unload();
    resultsWindows().energyBalanceForm().unload();
    QApplication::processEvents();
}

// Checks the month window for weekdays (1) and holidays (2) in both languages. The holiday figures
// for March are written into the store by the test itself, so they can be followed by hand. The
// weekday figures come from the run.
TEST_F(EnergyBalanceWindows, MonthWindowShowsTheCurrentDayTypeAndNamesItInItsCaption) {
    for (const char *language : kLanguages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        // The default project does not split its days, so its holiday months are empty: March gets a
        // holiday of its own, 12.34 kWh/m² from the radiators and a ventilation that gains 2 kWh/m² more
        // than it loses.
        ResultatClass &march = store->ResultatByMonth(2, 3);
        // Energies are stored in Wh/m², so 12340 shows as 12.34. The second language pass writes
        // the same values again, which changes nothing.
        march.component(ComponentId::HeatRad).setEne(0, 12340.0);
        march.Vent(1).setEne(0, 1000.0);
        // With 1000 in Vent(1) and 3000 in Vent(2) the net is 1000 - 3000 = -2000 Wh/m², that is
        // -2 kWh/m², a net gain.
        march.Vent(2).setEne(0, 3000.0);
        // A holiday the run did not compute is not shown: the weekday is.
        mainModule().ShownDayType = 2;
        // The flag is cleared only for this check: with holiday chosen but not computed, the
        // context must fall back to day type 1.
        store->DayTypesComputed[2] = false;
        EXPECT_EQ(programEnergyBalanceMonthContext().USERDAY_I, 1);
        store->DayTypesComputed[2] = true; // as a run with a holiday of its own leaves it
        for (std::int16_t dayType : {1, 2}) {
            // The day type the results window shows counts, not the one the run's last pass left.
            mainModule().ShownDayType = dayType;
            // Sets the run's own day type to the opposite one, 2 for a weekday and 1 for a
            // holiday. If the context read this variable, the title and the figures would come out
            // wrong.
            USERDAY_I() = static_cast<std::int16_t>(3 - dayType);
            const BalanceWindowContext ctx = programEnergyBalanceMonthContext();
            showEnergyBalanceMonth(resultsWindows().energyBalanceMonthForm(), ctx);
            EnergyBalanceMonthForm *w = resultsWindows().energyBalanceMonthForm().form();
            ASSERT_NE(w, nullptr);
            QApplication::processEvents();
            EXPECT_EQ(w->windowTitle(), QString::fromUtf8(dayType == 2 ? "Energibalans månadsvis - Helg"
                                                                       : "Energibalans månadsvis - Vardag"));
            // The expected table is drawn for the day type from the loop, not the one in the
            // context, so a context with the wrong day type shows up as differing figures.
            expectTable(*w, DrawEnergyBalanceM(*store, dayType, ctx.format), 12);
            const ChartModel &m = w->chart().model();
            ASSERT_EQ(m.rowCount(), 12);
            ASSERT_EQ(m.columnCount(), 18);
            EXPECT_EQ(m.rowLabel(5), "Maj");
            for (int month = 1; month <= 12; ++month) {
                ResultatClass &R = store->ResultatByMonth(dayType, month);
                EXPECT_EQ(w->ctl<plat::Label>("Rad1", month)->Caption().toStdString(),
                          figure(R.component(ComponentId::HeatRad).Ene(0) / 1000.0, ctx.format))
                    << "the radiators of month " << month << ", day type " << dayType;
                // Storage closes each month, so both sums have the same size. Empty holiday months
                // compare zero with zero, where the sign of a rounded zero must not matter.
                EXPECT_EQ(noSign(w->ctl<plat::Label>("Rad19", month)->Caption().toStdString()),
                          noSign(w->ctl<plat::Label>("Rad18", month)->Caption().toStdString()))
                    << month;
                // A positive net is a loss, which the bar shows in full, and the bar closes at
                // zero. A negative net is a gain that the ventilation row doesn't show, so the bar
                // ends below zero by that amount.
                const double net = R.Vent(1).Ene(0) - R.Vent(2).Ene(0);
                EXPECT_NEAR(sumOfBar(m, month), net < 0 ? net / 1000 : 0.0, 2e-3) << month;
                if (std::string(language) == "English.cod")
                    std::cout << "[ figures ] month " << month << " day type " << dayType
                              << ": sum of the 18 values " << sumOfBar(m, month)
                              << " kWh/m2 (heat to the building "
                              << w->ctl<plat::Label>("Rad18", month)->Caption().toStdString() << ", Vent net "
                              << net / 1000 << ")\n";
            }
            if (dayType == 2) {
                // G 12.34, L +2 (the ventilation's net gain), storage -(G + L); the ventilation row shows
                // no gain, so the bar sums to the net -2.
                EXPECT_EQ(w->ctl<plat::Label>("Rad18", 3)->Caption().toStdString(),
                          figure(12.34, ctx.format));
                EXPECT_EQ(w->ctl<plat::Label>("Rad21", 3)->Caption().toStdString(),
                          figure(-14.34, ctx.format));
                // Losses and storage together: 2 - 14.34 = -12.34, the same size as the gains
                // above.
                EXPECT_EQ(w->ctl<plat::Label>("Rad19", 3)->Caption().toStdString(),
                          figure(-12.34, ctx.format));
                // The ventilation row is held at zero here although the net is a gain of 2. The
                // sign is dropped because the caption may read as minus zero.
                EXPECT_EQ(noSign(w->ctl<plat::Label>("Rad16", 3)->Caption().toStdString()),
                          figure(0, ctx.format));
                // The bar holds 12.34 from the radiators, 0 for ventilation and -14.34 for
                // storage, which makes -2.
                EXPECT_NEAR(sumOfBar(m, 3), -2.0, 1e-5);
                // April got no values of its own, so its zero shows that the March figures stay in
                // their month.
                EXPECT_EQ(w->ctl<plat::Label>("Rad18", 4)->Caption().toStdString(), figure(0, ctx.format));
            }
            if (dayType == 1)
                check(*w, language);
            // The window must go before the next day type is shown, so that the next pass reads
            // the title and figures of a newly opened one.
            resultsWindows().energyBalanceMonthForm().unload();
            QApplication::processEvents();
        }
    }
}

// Goes through the real main window and its menu entries instead of calling the openers. That each
// trigger returns and the window is non-modal shows that the menu doesn't wait for the window to
// close.
TEST_F(EnergyBalanceWindows, TheMainWindowsMenuOpensBothWindowsWithoutWaiting) {
    installProgramWindows(nullptr);
    auto main = std::make_unique<Grunden>();
    installProgramWindows(main.get());
    popt().NewStart = 0;
    main->show();
    QApplication::processEvents();
    // The activation handler is called directly, so the test doesn't depend on a window system
    // delivering an activation event.
    main->Form_Activate();
    struct Case {
        const char *entry;
        const char *window;
    };
    for (const Case &c :
         {Case{"MNUEnergyBalance", "EnergyBalance"}, Case{"MNUEnergyBalanceMonth", "EnergyBalanceMonth"}}) {
        QAction *a = main->menuAction(c.entry);
        ASSERT_NE(a, nullptr) << c.entry;
        ASSERT_TRUE(a->isEnabled()) << c.entry;
        a->trigger();
        QApplication::processEvents();
        // The window is looked up among the top-level windows by name, which shows that the menu
        // entry opened the one it should.
        auto *w = qeltest::topLevel<plat::Form>(c.window);
        ASSERT_NE(w, nullptr) << c.entry << " opens " << c.window;
        EXPECT_EQ(w->windowModality(), Qt::NonModal) << c.window;
        w->Unload();
        QApplication::processEvents();
    }
    // The main window is withdrawn from the program before it is destroyed, so that no pointer to
    // a dead window stays installed.
    installProgramWindows(nullptr);
    main.reset();
    // Deferred deletions are sent explicitly, because outside a running event loop Qt's
    // processEvents doesn't carry them out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(EnergyBalanceWindows, SwitchButtonsShowAsTheClimateAllowsAndShareTheLabelsWidth) {
    // "Uppdelat på" stands at 12360 twips and is 2895 wide: thirds of 965, halves of 1447.5 (1448).
    struct Case {
        std::int16_t flag;
        bool detailed;
        bool label, first, second, day;
        double secondLeft, dayLeft, width;
    };
    // The positions follow from the widths. In halves, the second button starts at 12360 + 1448 =
    // 13808. In thirds, it starts at 12360 + 965 = 13325 and the day button at 12360 + 2 * 965 =
    // 14290. Without detailed data dayLeft is 0 and isn't checked.
    const Case cases[] = {
        {0, false, false, false, false, false, 13808, 0, 1448},
        {1, false, true, true, true, false, 13808, 0, 1448},
        {1, true, true, true, true, true, 13325, 14290, 965},
        {0, true, false, false, false, true, 13325, 14290, 965},
    };
    for (bool month : {false, true}) {
        for (const Case &c : cases) {
            // Flag and detail are overridden in a local copy of the context, so all four
            // combinations can be tried whatever the project's climate data allow.
            BalanceWindowContext ctx = programEnergyBalanceContext();
            ctx.ClimateFileFlag = c.flag;
            ctx.DetaljedTemp = c.detailed;
            plat::Form *w = nullptr;
            if (month) {
                showEnergyBalanceMonth(resultsWindows().energyBalanceMonthForm(), ctx);
                w = resultsWindows().energyBalanceMonthForm().form();
            } else {
                showEnergyBalance(resultsWindows().energyBalanceForm(), ctx);
                w = resultsWindows().energyBalanceForm().form();
            }
            ASSERT_NE(w, nullptr);
            const std::string at = std::string(month ? "month" : "year") + " flag " + std::to_string(c.flag) +
                                   (c.detailed ? " detailed" : "");
            // The first button leads to the other balance window, so its name depends on which of
            // the two is open.
            auto *first = w->ctl<plat::CommandButton>(month ? "Year" : "Month");
            auto *second = w->ctl<plat::CommandButton>("Temp");
            auto *day = w->ctl<plat::CommandButton>("Day");
            EXPECT_EQ(w->ctl<plat::Label>("Label5")->isVisibleTo(w), c.label) << at;
            EXPECT_EQ(first->isVisibleTo(w), c.first) << at;
            EXPECT_EQ(second->isVisibleTo(w), c.second) << at;
            EXPECT_EQ(day->isVisibleTo(w), c.day) << at;
            // The tolerance of 15 twips is one pixel at 96 dots per inch, which leaves room for
            // rounding to whole pixels. Positions are checked for hidden buttons too, since the
            // layout depends only on the detail setting.
            EXPECT_NEAR(first->Left(), 12360, 15) << at;
            EXPECT_NEAR(first->Width(), c.width, 15) << at;
            EXPECT_NEAR(second->Left(), c.secondLeft, 15) << at;
            if (c.detailed) {
                EXPECT_NEAR(day->Left(), c.dayLeft, 15) << at;
            }
            // The window is unloaded and its pending deletion carried out before the next case, so
            // each case lays out its buttons from the start.
            w->Unload();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// What a switch opened: the target, whether it waited, and whether the window it came from was gone.
struct Opened {
    BalanceWindow target;
    bool modal;
    bool fromGone;
};

// Replaces the program's openers with recorders, so a click only notes what would have been opened
// and how. Year to Temp is the one switch in the table that doesn't wait; the other five open
// modally.
TEST_F(EnergyBalanceWindows, EachSwitchClosesTheWindowThenOpensItsTargetAsTheRulesSay) {
    struct Case {
        BalanceWindow from;
        const char *button;
        BalanceWindow target;
        bool modal;
    };
    const Case cases[] = {
        {BalanceWindow::Year, "Month", BalanceWindow::Month, true},
        {BalanceWindow::Year, "Temp", BalanceWindow::Temp, false},
        {BalanceWindow::Year, "Day", BalanceWindow::Day, true},
        {BalanceWindow::Month, "Year", BalanceWindow::Year, true},
        {BalanceWindow::Month, "Temp", BalanceWindow::Temp, true},
        {BalanceWindow::Month, "Day", BalanceWindow::Day, true},
    };
    for (const Case &c : cases) {
        std::vector<Opened> opened;
        BalanceWindowContext ctx = programEnergyBalanceContext();
        ctx.ClimateFileFlag = 1;
        ctx.DetaljedTemp = true;
        // Asks the slot of the window the switch starts from. The recorder evaluates this at the
        // moment it is called, which is what proves that the window closed before its target
        // opened and not after.
        const auto loaded = [&c] {
            return c.from == BalanceWindow::Year ? resultsWindows().energyBalanceForm().isLoaded()
                                                 : resultsWindows().energyBalanceMonthForm().isLoaded();
        };
        const auto record = [&](BalanceWindow t) {
            // The target is captured by value because it is a parameter that is gone once record
            // returns. The list and the loaded check are captured by reference and live until the
            // end of the loop pass.
            return [&opened, &loaded, t](bool modal) { opened.push_back({t, modal, !loaded()}); };
        };
        // The openers are filled by position, so this order of year, month, day and temperature
        // must match the order of the struct's members.
        ctx.openers = {record(BalanceWindow::Year), record(BalanceWindow::Month), record(BalanceWindow::Day),
                       record(BalanceWindow::Temp)};
        plat::Form *w = nullptr;
        if (c.from == BalanceWindow::Year) {
            showEnergyBalance(resultsWindows().energyBalanceForm(), ctx);
            w = resultsWindows().energyBalanceForm().form();
        } else {
            showEnergyBalanceMonth(resultsWindows().energyBalanceMonthForm(), ctx);
            w = resultsWindows().energyBalanceMonthForm().form();
        }
        ASSERT_NE(w, nullptr);
        auto *button = w->ctl<plat::CommandButton>(c.button);
        EXPECT_TRUE(button->isVisibleTo(w) && button->isEnabled()) << c.button;
        // The click unloads the window that owns this button, so neither w nor button is used
        // after this line.
        button->click();
        // Exactly one opener may run. The check is fatal because the lines after it read the first
        // entry.
        ASSERT_EQ(opened.size(), 1u) << c.button;
        EXPECT_EQ(opened[0].target, c.target) << c.button;
        EXPECT_EQ(opened[0].modal, c.modal) << c.button;
        EXPECT_TRUE(opened[0].fromGone) << c.button << ": the window unloads itself first";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Only the month opener is set, so one enabled and one disabled button can be compared in the same
// window. A switch without an opener must leave the window loaded, or the user would be left with
// nothing in its place.
TEST_F(EnergyBalanceWindows, AButtonToAWindowWithoutOpenerIsOfferedDisabledAndKeepsTheWindow) {
    BalanceWindowContext ctx = programEnergyBalanceContext();
    ctx.ClimateFileFlag = 1;
    ctx.DetaljedTemp = true;
    ctx.openers = {};
    int opened = 0;
    ctx.openers.month = [&opened](bool) { ++opened; };
    showEnergyBalance(resultsWindows().energyBalanceForm(), ctx);
    EnergyBalanceForm *w = resultsWindows().energyBalanceForm().form();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->ctl<plat::CommandButton>("Month")->isEnabled());
    EXPECT_FALSE(w->ctl<plat::CommandButton>("Temp")->isEnabled());
    // Called directly because Qt ignores a click on a disabled button. This way the switch's own
    // handling of an absent opener is reached.
    w->switchTo(BalanceButton::Temp);
    EXPECT_TRUE(resultsWindows().energyBalanceForm().isLoaded());
    EXPECT_EQ(opened, 0);
}

// Uses the program's real openers and goes from year to month and back to year. Each modal window
// runs its own event loop inside the click that opened it, so the checks are made from timers that
// fire within those loops, and the clicks return only after the last window closes.
TEST_F(EnergyBalanceWindows, TheProgramsSwitchesOpenTheMonthAndTheYearWindowModally) {
    const QString months = QString::fromUtf8("Energibalans månadsvis - Vardag");
    mainModule().ShownDayType = 1;
    showEnergyBalance(resultsWindows().energyBalanceForm(), programEnergyBalanceContext());
    EnergyBalanceForm *year = resultsWindows().energyBalanceForm().form();
    ASSERT_NE(year, nullptr);
    bool sawMonth = false, sawYearAgain = false;
    // Queued before the click on the month button, since that click doesn't return while the month
    // window is open. The timer fires in the month window's loop.
    QTimer::singleShot(0, [&] {
        auto *month = qeltest::topLevel<EnergyBalanceMonthForm>("EnergyBalanceMonth");
        ASSERT_NE(month, nullptr);
        sawMonth = month->windowModality() == Qt::ApplicationModal && month->windowTitle() == months &&
                   !resultsWindows().energyBalanceForm().isLoaded();
        // From the month window back to the year window, again modal; it is drawn anew.
        QTimer::singleShot(0, [&] {
            // By now the month window has unloaded itself and a new year window is modal.
            // Unloading it ends the innermost loop and lets both clicks return in turn.
            auto *again = qeltest::topLevel<EnergyBalanceForm>("EnergyBalance");
            ASSERT_NE(again, nullptr);
            // A last row of 3 means that the new window has its day, night and whole-day figures,
            // not an empty chart.
            sawYearAgain = again->windowModality() == Qt::ApplicationModal &&
                           !resultsWindows().energyBalanceMonthForm().isLoaded() &&
                           again->figures().data.lastRow() == 3;
            again->Unload();
        });
        month->ctl<plat::CommandButton>("Year")->click();
    });
    year->ctl<plat::CommandButton>("Month")->click();
    EXPECT_TRUE(sawMonth);
    EXPECT_TRUE(sawYearAgain);
}

// Runs events, each turn waiting for the next one, until done(); a modal window's own loop runs them too.
bool until(const std::function<bool()> &done) { return qeltest::untilEvents(done); }

TEST_F(EnergyBalanceWindows, TheYearWindowOpensTheTemperatureWindowWithoutWaitingWhichSwitchesBackModally) {
    showEnergyBalance(resultsWindows().energyBalanceForm(), programEnergyBalanceContext());
    EnergyBalanceForm *year = resultsWindows().energyBalanceForm().form();
    ASSERT_NE(year, nullptr);
    auto *tempButton = year->ctl<plat::CommandButton>("Temp");
    ASSERT_TRUE(tempButton->isEnabled());
    tempButton->click();
    // The click returned: the temperature window is shown without waiting, the year window is gone.
    EnergybalanceTemp *temp = nullptr;
    // The pointer is assigned inside the condition, so the wait ends with the window found and
    // temp can be used below.
    ASSERT_TRUE(
        until([&] { return (temp = qeltest::topLevel<EnergybalanceTemp>("EnergybalanceTemp")) != nullptr; }));
    EXPECT_EQ(temp->windowModality(), Qt::NonModal);
    EXPECT_FALSE(resultsWindows().energyBalanceForm().isLoaded());

    bool sawYear = false, yearModal = false, tempGone = false;
    // A repeating timer looks for the year window, because the click that opens it may not return
    // until that window closes. The timer also fires inside the modal window's loop, where code
    // after the click could not run.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *again = qeltest::topLevel<EnergyBalanceForm>("EnergyBalance")) {
            sawYear = true;
            yearModal = again->windowModality() == Qt::ApplicationModal;
            // Recorded at the first sight of the year window, since only then does it tell that
            // the temperature window closed first.
            tempGone = qeltest::topLevel<EnergybalanceTemp>("EnergybalanceTemp") == nullptr;
            // Stopped before the unload, so that events run during closing can't bring the poll
            // back in for the same window.
            poll.stop();
            again->Unload();
        }
    });
    poll.start();
    temp->Year()->click();
    EXPECT_TRUE(until([&] { return sawYear; }));
    EXPECT_TRUE(yearModal);
    EXPECT_TRUE(tempGone) << "the temperature window closes before the year window shows";
}

// Prints each window to a PDF and reads the words back with their positions in centimetres. The
// figures on the page are compared with the captions on the form, and the chart must end up in the
// picture holder and on the clipboard.
TEST_F(EnergyBalanceWindows, PrintButtonsPrintTheShownFiguresAndLeaveTheChartOnTheClipboard) {
    struct Case {
        bool month;
        std::string firstHeading; // the first heading of the table and where it stands
        double x, y;
        int sumRowsPrinted; // "byggnaden" on the page
    };
    // "byggnaden" ends the headings of both sum rows, so counting it on the page tells how many of
    // them were printed: one for the year and both for the months.
    const Case cases[] = {{false, "Dag", 10, 17.5, 1}, {true, "Jan", 6.1, 17, 2}};
    for (const Case &c : cases) {
        BalanceWindowContext ctx = programEnergyBalanceContext();
        // The output goes into the test's own folder, so printing needs no real printer and leaves
        // no file elsewhere.
        ctx.print = plat::PrintOutput(root.path().string());
        // Emptied first, so that a picture found afterwards must come from this print and not from
        // the previous case.
        QGuiApplication::clipboard()->clear();
        QString pdf;
        // The string gains hides the function of that name for the rest of the loop body. Both
        // strings are taken from the first column after printing.
        std::string storage, gains;
        if (c.month) {
            showEnergyBalanceMonth(resultsWindows().energyBalanceMonthForm(), ctx);
            EnergyBalanceMonthForm *w = resultsWindows().energyBalanceMonthForm().form();
            ASSERT_NE(w, nullptr);
            pdf = w->Print_Click();
            storage = w->ctl<plat::Label>("Rad21", 1)->Caption().toStdString();
            gains = w->ctl<plat::Label>("Rad18", 1)->Caption().toStdString();
            EXPECT_FALSE(w->ctl<plat::PictureBox>("ChartHolder")->image().isNull());
        } else {
            showEnergyBalance(resultsWindows().energyBalanceForm(), ctx);
            EnergyBalanceForm *w = resultsWindows().energyBalanceForm().form();
            ASSERT_NE(w, nullptr);
            pdf = w->Print_Click();
            storage = w->ctl<plat::Label>("Rad21", 1)->Caption().toStdString();
            gains = w->ctl<plat::Label>("Rad18", 1)->Caption().toStdString();
            EXPECT_FALSE(w->ctl<plat::PictureBox>("ChartHolder")->image().isNull());
        }
        // An empty path means that nothing was printed. The message then shows the last prompt the
        // program raised, if there was one, as the likeliest reason.
        ASSERT_FALSE(pdf.isEmpty()) << (prompt.asked().empty() ? std::string() : prompt.asked().back().text);
        EXPECT_TRUE(qeltest::toldWhere(prompt, pdf.toStdString()));
        EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull()) << "the chart picture";
        const qeltest::PdfReadBack page = qeltest::readPdf(pdf.toStdString());
        qeltest::keepFile(pdf.toStdString(), c.month ? "balance_month.pdf" : "balance_year.pdf");
        ASSERT_TRUE(page.opened);
        EXPECT_EQ(page.pages, 1);
        EXPECT_NE(page.find(QString::fromUtf8("Värmebalans").toStdString()), nullptr);
        const qeltest::PdfWord *heading = page.find(c.firstHeading);
        ASSERT_NE(heading, nullptr) << c.firstHeading;
        EXPECT_NEAR(heading->left, c.x, 0.05);
        EXPECT_NEAR(heading->top, c.y, 0.05);
        const qeltest::PdfWord *lagring = page.find("Lagring");
        ASSERT_NE(lagring, nullptr);
        // Rows stand 0.5 cm apart and storage is row 19 below the headings: 17 + 9.5 = 26.5 for
        // the months and 17.5 + 9.5 = 27.0 for the year.
        EXPECT_NEAR(lagring->top, c.month ? 26.5 : 27.0, 0.05);
        // The whole table stands inside the frame, above its foot line ("QEL 2012", whose year also
        // stands in the head).
        double foot = 0;
        for (const qeltest::PdfWord &word : page.words)
            if (word.text == "2012")
                foot = std::max(foot, word.top);
        double lowest = 0;
        // Counts only words from the heading row downwards and right of 1.9 cm, and leaves out the
        // foot line by its height. The result is the top of the table's last row. That is 27.0 in
        // both cases, because the month table starts half a centimetre higher and has one row
        // more.
        for (const qeltest::PdfWord &word : page.words)
            if (word.left > 1.9 && word.top > c.y - 0.05 && std::fabs(word.top - foot) > 0.05)
                lowest = std::max(lowest, word.top);
        EXPECT_NEAR(lowest, 27.0, 0.05) << "the last row";
        // If the foot line weren't found, foot would still be 0 and this check would fail, so its
        // absence can't pass unnoticed.
        EXPECT_GE(foot, lowest + 0.5) << "the foot line below the table";
        EXPECT_NEAR(lagring->left, c.month ? 2.0 : 4.0, 0.05);
        int sums = 0;
        // A zero here would make the search for the gains figure on the page meaningless, since
        // many cells may read zero.
        EXPECT_NE(gains, figure(0, ctx.format)) << "the first column has heat to the building";
        bool storageFigure = false, gainsFigure = false;
        for (const qeltest::PdfWord &word : page.words) {
            // The comparison counts as 1 or 0, so this adds up the matching words.
            sums += word.text == "byggnaden";
            storageFigure =
                storageFigure || (word.text == storage && std::fabs(word.top - lagring->top) < 0.05);
            // The gains sum is row 8 of the table, in the first column.
            gainsFigure = gainsFigure || (word.text == gains && std::fabs(word.top - (c.y + 4)) < 0.05 &&
                                          std::fabs(word.left - c.x) < 0.05);
        }
        EXPECT_EQ(sums, c.sumRowsPrinted);
        // Every text whole inside the frame, whose right edge stands at 19.6 cm.
        for (const qeltest::PdfWord &word : page.words)
            EXPECT_LT(word.right, 19.6) << word.text;
        EXPECT_TRUE(storageFigure) << storage << ": the storage of the first column as shown";
        EXPECT_TRUE(gainsFigure) << gains << ": the heat to the building of the first column as shown";
        TearDown();
    }
}

} // namespace
