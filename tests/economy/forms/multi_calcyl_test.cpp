// The life-cycle-cost window opened through its opener without a display, in English and Swedish: the
// figures it shows after opening, the Enter protocol of its boxes, the back button, fetching from the run,
// the options panel, help, OK and Cancel, and its printed page read back from the PDF.
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "economy/forms/economy_windows_state.h"
#include "economy/forms/multi_calcyl.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/print_output.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/decimal_sign.h"
#include "support/pdf_words.h"
#include "support/qt_calculated_program.h"
#include "support/qt_captions_fit.h"
#include "support/qt_chart_texts.h"
#include "support/scripted_prompt.h"
#include "support/source_dir.h"
#include "support/test_env.h"
#include "support/told_where.h"
#include "ui/forms/grunden.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/windows_state_access.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace qel;

const fs::path languageFolder = fs::path(QEL_SOURCE_DIR) / "data" / "Language";

// Each test gets a fresh life-cycle object, run figures and temporary folder, and opens the window
// on them through opened(). Edits live in the window's own object, read with Calk(); only OK
// carries them into program, so a test compares the two to tell a held value from an accepted one.
// The callbacks given to the window capture this fixture, so the window may not outlive it.
class MultiCalcylWindow : public ::testing::Test {
protected:
    // The heat price in the settings starts at 0.9, while the alternatives start at 1 per kWh. A
    // test can therefore see whether a step moved the settings' price or left it alone. Message
    // boxes with only an OK answer themselves, so a test that types a refused value or prints has
    // no answer to queue first.
    MultiCalcylWindow() {
        scoped->prompt = &prompt;
        prompt.okBoxesAnswerThemselves();
        popt().GetAdress().Language().Dir = languageFolder.string();
        language("English.cod");
        popt().CostSame = 0;
        popt().EnergyCostHeat = 0.9F;
    }
    // The destructor's body runs before the members are destroyed, so the window is gone before
    // program, run and dir, which its callbacks reach through this.
    ~MultiCalcylWindow() override { economyWindows().multiCalcyl().unload(); }

    // Any file name other than Svenska.cod is taken as English. An open window is not refilled
    // here, so the tests set the language before they call opened().
    void language(const std::string &file) {
        popt().Language().DefinedLanguage = file == "Svenska.cod" ? "Svenska" : "English";
        std::string name = file;
        popt().Language().SetLanguage(name);
    }
    // Starts from the program's own context and replaces the parts a test must control: the object
    // edited, the run, the refresh of the economy, the print folder and, on request, the printer
    // dialog. The reference returned is good only while the form is loaded, so a test that closes
    // the window calls opened() again for a new one.
    MultiCalcyl &opened() {
        MultiCalcylContext c = programMultiCalcylContext();
        c.lifeCycle = program;
        // Reads run at the moment of the call, so a test may fill it after opening the window, as
        // long as it does so before SetData_Click.
        c.runFigures = [this] { return run; };
        c.refreshEconomy = [this] { ++economyRefreshes; };
        c.print = plat::PrintOutput(dir.path().string());
        if (printerAnswer)
            c.optionalPrinterDialog = [this](QPrinter &) { return *printerAnswer; };
        showMultiCalcyl(economyWindows().multiCalcyl(), std::move(c));
        MultiCalcyl *w = economyWindows().multiCalcyl().form();
        EXPECT_NE(w, nullptr);
        // Lets the queued show and layout events run, so that sizes and visibility read straight
        // afterwards are those of the shown window.
        QApplication::processEvents();
        return *w;
    }
    // A key pressed and let go in the box, as the keyboard sends it.
    static void release(QWidget *box, int key) {
        // sendEvent delivers at once and does not take ownership, so the events can live on the
        // stack and the caller can check the result on its next line.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
        releaseOnly(box, key);
    }
    // Only the key's release: the press went to another window, as the Enter that closes a message box.
    static void releaseOnly(QWidget *box, int key) {
        QKeyEvent e(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(box, &e);
    }
    // setText alone enters nothing: the value reaches Calk() only with the Return that follows.
    // The text goes through the same reading and refusal as a user's entry, so a value out of
    // range leaves the old one in place.
    static void type(MultiCalcyl &w, LcRow row, int i, const char *text) {
        w.box(row, i)->setText(QString::fromUtf8(text));
        release(w.box(row, i), Qt::Key_Return);
    }
    static std::string shown(MultiCalcyl &w, LcResult r, int i) {
        return w.result(r, i)->Caption().toStdString();
    }

    ScopedProgramState scoped;
    qeltest::ScriptedPrompt prompt;
    qeltest::TempDir dir;
    // The object the window opens on and OK writes back to. Settings that must hold from the
    // start, such as NrCol, Reference and ShowGraph, are made here before opened().
    MultiCalkyl program{"Simulation"};
    LcRunFigures run;
    int economyRefreshes = 0;
    // Empty leaves the context's own printer dialog setting in place; true or false is the answer
    // the replaced dialog gives.
    std::optional<bool> printerAnswer;
};

TEST_F(MultiCalcylWindow, OpensThroughItsOpenerInBothLanguagesWithCalculatedFigures) {
    for (const char *file : {"English.cod", "Svenska.cod"}) {
        language(file);
        MultiCalcyl &w = opened();
        EXPECT_EQ(w.windowTitle().toStdString(), popt().Language().Strings(740)) << file;
        // Calculated before it was filled: 1 MWh at 1 per kWh, 5 years at 5 %.
        EXPECT_EQ(shown(w, LcResult::summakostnad, 0), qeltest::inMachineSign("1000.00"));
        // Five years at 5 % give the factor (1 - 1.05^-5) / 0.05 = 4.3295, so 1000 a year is worth
        // 4329 without its fraction. The total on the next line adds the opening investment of 1
        // and gives 4330.
        EXPECT_EQ(shown(w, LcResult::nuvarde, 0), qeltest::inMachineSign("4329.00"));
        EXPECT_EQ(shown(w, LcResult::NuvardeTotalt, 1), qeltest::inMachineSign("4330.00"));
        EXPECT_EQ(w.ctl<plat::CommandButton>("SetReference", 0)->text().toStdString(),
                  "A (" + popt().Language().Strings(7122) + ")");
        EXPECT_TRUE(w.findChild<plat::ChartControl *>("mschart")->isVisible());
        // In twips: 1800 for each alternative, 3045 and 200 whatever their number, and 4000 that
        // go with the chart. Two alternatives give 10845. With one alternative and no chart the
        // same sum is 5045, which the options test expects. The tolerance of 15 is one pixel at 96
        // dpi.
        EXPECT_NEAR(w.Width(), 1800 * 2 + 3045 + 200 + 4000, 15);
        EXPECT_EQ(qeltest::captionsCut(w), std::vector<std::string>{}) << file;
        EXPECT_EQ(qeltest::textNumbersShown(w), std::vector<std::string>{}) << file;
        const std::string lang = std::string(file).substr(0, std::string(file).find('.'));
        qeltest::saveShotAs(w, "MultiCalcyl_" + lang);
        w.MnuEgenskaper_Click();
        QApplication::processEvents();
        EXPECT_EQ(qeltest::captionsCut(*w.ctl<plat::PictureBox>("EconomiOptons")), std::vector<std::string>{})
            << file;
        qeltest::saveShotAs(w, "MultiCalcyl_options_" + lang);
        w.OptionCancel_Click();
        // The language is changed at the top of the next round, so the window is closed here and
        // opened() fills a new one with the other language's texts.
        economyWindows().multiCalcyl().unload();
        QApplication::processEvents();
    }
}

// The chart beside the table writes every legend name and every alternative whole, the total and the
// costs by kind alike, in both languages.
TEST_F(MultiCalcylWindow, TheChartWritesItsLegendAndAlternativesWhole) {
    for (const char *file : {"English.cod", "Svenska.cod"}) {
        language(file);
        for (const std::int16_t graph : {std::int16_t{1}, std::int16_t{2}, std::int16_t{3}}) {
            SCOPED_TRACE(std::string(file) + " chart " + std::to_string(graph));
            // Set on the program's object before opening, since the window takes its chart choice
            // from there.
            program.ShowGraph = graph;
            MultiCalcyl &w = opened();
            auto *chart = w.findChild<plat::ChartControl *>("mschart");
            ASSERT_TRUE(chart && chart->isVisible());
            const Language &l = popt().Language();
            std::vector<std::string> wanted;
            if (graph == 1)
                wanted = {l.Strings(5621)};
            else
                wanted = {l.Strings(722), l.Strings(715), l.Strings(713), l.Strings(712)};
            // The investment's name, last.
            ASSERT_EQ(chart->model().columnCount(), static_cast<int>(wanted.size()) + 1);
            wanted.push_back(chart->model().columnLabel(chart->model().columnCount()));
            for (int r = 1; r <= chart->model().rowCount(); ++r)
                wanted.push_back(chart->model().rowLabel(r));
            const std::vector<const QGraphicsTextItem *> texts = qeltest::chartTexts(*chart);
            for (const std::string &name : wanted)
                EXPECT_TRUE(qeltest::chartShows(texts, name)) << name;
            // Only faults that speak of cut text fail here; the test of the axis with the largest
            // costs demands a list without any fault.
            for (const std::string &fault : qeltest::chartTextFaults(*chart))
                EXPECT_EQ(fault.find(" cut"), std::string::npos) << fault;
            economyWindows().multiCalcyl().unload();
            QApplication::processEvents();
        }
    }
}

// Reference counts from 0, so 2 is the third alternative, C: the first difference heading reads "A
// - C", and C has no pay-off of its own because it would be compared with itself. The width is
// 1800 * 5 + 3045 + 200 + 4000 = 16245.
TEST_F(MultiCalcylWindow, FiveAlternativesAgainstTheThird) {
    program.NrCol = 5;
    program.Reference = 2;
    program.ShowGraph = 3;
    MultiCalcyl &w = opened();
    EXPECT_NEAR(w.Width(), 1800 * 5 + 3045 + 200 + 4000, 15);
    EXPECT_EQ(w.ctl<plat::Label>("Destcsk", 0)->Caption().toStdString(), "A - C");
    EXPECT_TRUE(w.result(LcResult::PayOff, 2)->isHidden());
    EXPECT_FALSE(w.result(LcResult::PayOff, 4)->isHidden());
    // These 5 columns are the four kinds of cost and the investment, not the five alternatives,
    // which are the chart's rows.
    EXPECT_EQ(w.findChild<plat::ChartControl *>("mschart")->model().columnCount(), 5);
    EXPECT_EQ(qeltest::captionsCut(w), std::vector<std::string>{});
    qeltest::saveShotAs(w, "MultiCalcyl_five_English");
}

// What the price and energy boxes take gives costs their boxes take, and sums shown with every digit: the
// largest heat price on the largest heat energy, and a price beyond it refused.
TEST_F(MultiCalcylWindow, ThePricesTheBoxesTakeGiveCostsShownWhole) {
    MultiCalcyl &w = opened();
    // Energy is entered in MWh and the price per kWh, so the cost is 1e10 * 1000 * 1e4 = 1e17.
    // Both entries must be taken, and the cost box must hold the product without being marked as
    // wrong.
    type(w, LcRow::energivh, 0, "10000000000");
    type(w, LcRow::EnergyCostH, 0, "10000");
    ASSERT_FLOAT_EQ(w.Calk().EnergyCostH(0), 1e4F);
    for (LcRow r : {LcRow::energivh, LcRow::EnergyCostH, LcRow::kostnadh})
        EXPECT_FALSE(NumericBoxes::isMarked(w.box(r, 0))) << w.box(r, 0)->text().toStdString();
    // The cost is a float, so the bound sits a thousandth below 1e17 instead of asking for the
    // exact product.
    EXPECT_GE(w.Calk().kostnadh(0), 1e17F * 0.999F);
    EXPECT_EQ(qeltest::captionsCut(w), std::vector<std::string>{});
    for (LcResult r : {LcResult::summakostnad, LcResult::nuvarde, LcResult::NuvardeTotalt}) {
        const plat::Label *l = w.result(r, 0);
        // Polishing applies the style to a label that may not have been painted yet; without it
        // font() could give another font than the one drawn, and the measured width would mean
        // nothing.
        l->ensurePolished();
        const QFont f = l->font();
        EXPECT_LE(QFontMetrics(f).horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
    }
    // Counted just before the entry, so only a message caused by 10001, one above the highest
    // price taken, makes the number grow. The refused entry leaves 10000 in Calk().
    const std::size_t asked = prompt.asked().size();
    type(w, LcRow::EnergyCostH, 0, "10001");
    EXPECT_GT(prompt.asked().size(), asked);
    EXPECT_FLOAT_EQ(w.Calk().EnergyCostH(0), 1e4F);
}

// The largest costs the boxes take: the value axis's figures stand whole inside the chart, in every chart
// the options give.
TEST_F(MultiCalcylWindow, TheChartsAxisShowsTheLargestCostsWhole) {
    for (const std::int16_t graph : {std::int16_t{1}, std::int16_t{2}, std::int16_t{3}}) {
        SCOPED_TRACE("chart " + std::to_string(graph));
        program.ShowGraph = graph;
        MultiCalcyl &w = opened();
        type(w, LcRow::energivh, 0, "10000000000");
        type(w, LcRow::EnergyCostH, 0, "10000");
        QApplication::processEvents();
        auto *chart = w.findChild<plat::ChartControl *>("mschart");
        ASSERT_TRUE(chart && chart->isVisible());
        // Shows that the typed costs have reached the drawn scale. At the opening figures of a few
        // thousand, the check of the texts below would pass without testing a long number.
        EXPECT_GE(chart->model().drawnScale().Maximum, 1e13);
        EXPECT_EQ(qeltest::chartTextFaults(*chart), std::vector<std::string>{});
        economyWindows().multiCalcyl().unload();
        QApplication::processEvents();
    }
}

// Until Enter, a typed text is only marked: the box turns pale green, the hint appears and Calk()
// keeps the old price. Enter reads "2,5" with its comma, clears the marks, writes the number back
// with the machine's decimal sign and recalculates, so 1000 kWh cost B 2500.
TEST_F(MultiCalcylWindow, EnterAcceptsATypedValueAndOtherKeysMarkTheBox) {
    MultiCalcyl &w = opened();
    w.box(LcRow::EnergyCostH, 0)->setText("2,5");
    release(w.box(LcRow::EnergyCostH, 0), Qt::Key_Left);
    EXPECT_FALSE(w.ctl<plat::PictureBox>("Minihelp")->isHidden());
    // The hint leaves OK and Avbryt free to click.
    {
        const QWidget *hint = w.ctl<plat::PictureBox>("Minihelp");
        // The hint and the buttons may have different parents, so both rectangles are mapped to
        // the window before they are compared.
        const QRect shown(hint->mapTo(&w, QPoint(0, 0)), hint->size());
        for (const char *button : {"ok", "Cancel"}) {
            const QWidget *b = w.findChild<QWidget *>(QString::fromLatin1(button));
            ASSERT_NE(b, nullptr) << button;
            EXPECT_FALSE(shown.intersects(QRect(b->mapTo(&w, QPoint(0, 0)), b->size()))) << button;
        }
    }
    EXPECT_EQ(w.box(LcRow::EnergyCostH, 0)->palette().color(QPalette::Base), QColor(192, 255, 192));
    EXPECT_FLOAT_EQ(w.Calk().EnergyCostH(0), 1); // nothing read yet
    release(w.box(LcRow::EnergyCostH, 0), Qt::Key_Enter);
    EXPECT_TRUE(w.ctl<plat::PictureBox>("Minihelp")->isHidden());
    EXPECT_EQ(w.box(LcRow::EnergyCostH, 0)->palette().color(QPalette::Base), QColor(255, 255, 255));
    // Covers all five alternatives although two are shown, so a column switched on later already
    // has the common price.
    for (int i = 0; i <= 4; ++i)
        EXPECT_FLOAT_EQ(w.Calk().EnergyCostH(i), 2.5F) << i; // equal prices: spread from A
    EXPECT_EQ(shown(w, LcResult::summakostnad, 1), qeltest::inMachineSign("2500.00"));
    EXPECT_EQ(w.box(LcRow::EnergyCostH, 0)->text().toStdString(), qeltest::inMachineSign("2.5"));
}

// Letters and Enter: the refusal's message box closes on the Enter's press, and its release then reaches
// the box. That release is no new entry: the message comes once, and the box keeps its note and text.
TEST_F(MultiCalcylWindow, TheEnterThatClosesTheRefusalIsNoNewEntry) {
    MultiCalcyl &w = opened();
    QLineEdit *b = w.box(LcRow::EnergyCostH, 0);
    b->setText("abc");
    // Counted after the window has opened, so a message from the opening itself would not be taken
    // for the refusal.
    const size_t before = prompt.asked().size();
    release(b, Qt::Key_Return);
    ASSERT_EQ(prompt.asked().size(), before + 1) << "the letters are refused";
    releaseOnly(b, Qt::Key_Return);
    releaseOnly(b, Qt::Key_Enter);
    EXPECT_EQ(prompt.asked().size(), before + 1) << "the message does not come back";
    EXPECT_EQ(b->text().toStdString(), "abc");
    EXPECT_FLOAT_EQ(w.Calk().EnergyCostH(0), 1); // nothing taken
}

// A heat cost typed directly replaces energy times price. The energy field then holds -99999 as a
// mark, its energy and price boxes are hidden and the back button appears. Back_Click must bring
// back the 120 MWh typed earlier, so that value has to be kept outside the field the mark
// overwrites.
TEST_F(MultiCalcylWindow, ATypedHeatCostHidesTheEnergyUntilBack) {
    MultiCalcyl &w = opened();
    type(w, LcRow::energivh, 1, "120");
    EXPECT_EQ(shown(w, LcResult::summakostnad, 1), qeltest::inMachineSign("120000.00"));
    type(w, LcRow::kostnadh, 1, "5000");
    EXPECT_FLOAT_EQ(w.Calk().energivh(1), -99999);
    EXPECT_TRUE(w.box(LcRow::energivh, 1)->isHidden());
    EXPECT_TRUE(w.box(LcRow::EnergyCostH, 1)->isHidden());
    EXPECT_FALSE(w.ctl<plat::CommandButton>("BackH", 1)->isHidden());
    // The yearly difference from A: 5000 typed for B less A's 1000.
    EXPECT_EQ(shown(w, LcResult::RefkostnadDrift, 1), qeltest::inMachineSign("4000.00"));
    w.Back_Click(LcKind::heat, 1);
    EXPECT_FLOAT_EQ(w.Calk().energivh(1), 120);
    EXPECT_FALSE(w.box(LcRow::energivh, 1)->isHidden());
    EXPECT_EQ(w.box(LcRow::energivh, 1)->text().toStdString(), "120");
    EXPECT_EQ(shown(w, LcResult::summakostnad, 1), qeltest::inMachineSign("120000.00"));
}

// The run has 5000 Wh/m² of electricity on 100 m², which is 0.5 MWh, but no unit in its list. The
// fetch stops at the message, so the electricity is not taken over either.
TEST_F(MultiCalcylWindow, FetchingWithoutAProductionUnitSaysSoAndFetchesNothing) {
    MultiCalcyl &w = opened();
    run.heatedArea = 100;
    run.elTotal = 5000; // 0.5 MWh
    w.SetData_Click(0);
    ASSERT_FALSE(prompt.asked().empty());
    EXPECT_EQ(prompt.asked().back().text, popt().Language().Strings(7111));
    EXPECT_FLOAT_EQ(w.Calk().energivE(0), 0);
}

// Units measured in m3, kWh and kg have no common energy, so their heat is taken as a yearly cost:
// 10.5 * 1 + 20 * 1 + 400 * 0 = 30.5, held as 31. Electricity is 5000 Wh/m² on 100 m², 0.5 MWh,
// which costs 500 at 1 per kWh; the sum is 531. Only column B is fetched, so A keeps its energy in
// MWh.
TEST_F(MultiCalcylWindow, FetchingThreeUnitsChangesTheProgramPricesOnlyOnOk) {
    MultiCalcyl &w = opened();
    run.heatedArea = 100;
    run.elTotal = 5000;
    run.units = {{10.5, "m3", 1}, {20, "kWh", 1}, {400, "kg", 0}};
    w.SetData_Click(1);
    EXPECT_EQ(w.box(LcRow::energivh, 1)->isHidden(), true);   // a yearly cost: its boxes are hidden
    EXPECT_EQ(shown(w, LcResult::summakostnad, 1),
              qeltest::inMachineSign("531.00")); // 31 of heat, 500 of electricity
    EXPECT_EQ(w.ctl<plat::Label>("sortl", 0)->Caption().toStdString(), "MWh"); // A still holds energy
    EXPECT_EQ(popt().CostSame, 0);
    // The setting is already 0 from the fixture, so it is turned to 1 here; otherwise the 0
    // expected after OK would not show that OK wrote it.
    popt().CostSame = 1; // the program's setting stands until OK
    w.ok_Click();
    QApplication::processEvents();
    EXPECT_EQ(popt().CostSame, 0);
    // For a fetched yearly cost the heat energy field holds the cost itself, 31, and not an amount
    // in MWh.
    EXPECT_FLOAT_EQ(program.energivh(1), 31);
    EXPECT_FLOAT_EQ(program.EqualEnergyprice, 0);
    EXPECT_EQ(economyRefreshes, 1);
}

// A single unit counted in kWh can be taken as energy: 50000 kWh stand in the box as 50 MWh. The
// price in the settings stays 0.9 after the fetch and becomes column A's 1 with OK, not the 2
// given with the unit.
TEST_F(MultiCalcylWindow, OneUnitInKwhMovesTheCentralHeatPriceOnOk) {
    MultiCalcyl &w = opened();
    run.units = {{50000, "kWh", 2}};
    w.SetData_Click(0);
    EXPECT_EQ(w.box(LcRow::energivh, 0)->text().toStdString(), "50");
    EXPECT_FLOAT_EQ(popt().EnergyCostHeat, 0.9F);
    w.ok_Click();
    EXPECT_FLOAT_EQ(popt().EnergyCostHeat, 1); // column A's heat price
}

// The second opening shows 1 again, so the window starts from the program's object and not from
// what was left in the cancelled one. The description is set without Enter, which means OK has to
// read that box itself.
TEST_F(MultiCalcylWindow, CancelKeepsTheProgramsObjectAndOkKeepsADescriptionJustTyped) {
    MultiCalcyl &w = opened();
    type(w, LcRow::InvestCost, 1, "9000");
    w.Cancel_Click();
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(program.InvestCost(1), 1);
    EXPECT_EQ(economyRefreshes, 0);

    MultiCalcyl &again = opened();
    EXPECT_EQ(again.box(LcRow::InvestCost, 1)->text().toStdString(), "1");
    type(again, LcRow::InvestCost, 1, "9000");
    again.ctl<plat::TextBox>("Descript", 1)->setText("Heat pump");
    again.ok_Click();
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(program.InvestCost(1), 9000);
    EXPECT_EQ(program.Descript(1), "Heat pump");
    EXPECT_EQ(economyRefreshes, 1);
}

TEST_F(MultiCalcylWindow, TheOptionsPanelSetsTheAnalysisAndTheChart) {
    // AnalyseType 0 is a single alternative and 1 a comparison. NrOfSim counts from 0, so index 1
    // stands for the two alternatives the window opens with. What is chosen on the panel reaches
    // Calk() and the chart with OptionOk_Click.
    MultiCalcyl &w = opened();
    w.MnuEgenskaper_Click();
    EXPECT_TRUE(w.ctl<plat::OptionButton>("AnalyseType", 1)->isChecked());
    EXPECT_EQ(w.ctl<plat::ComboBox>("NrOfSim")->currentIndex(), 1);
    // click() also sends the clicked signal, as the mouse would; setChecked(), used for the chart
    // option, changes the state without it.
    w.ctl<plat::OptionButton>("AnalyseType", 0)->click();
    w.ctl<plat::OptionButton>("DiagraphOption", 0)->setChecked(true);
    w.OptionOk_Click();
    QApplication::processEvents();
    EXPECT_EQ(w.Calk().NrCol, 1);
    EXPECT_EQ(w.GraphView(), 0);
    EXPECT_FALSE(w.ctl<plat::PictureBox>("HideCompare")->isHidden());
    EXPECT_TRUE(w.findChild<plat::ChartControl *>("mschart")->isHidden());
    EXPECT_NEAR(w.Width(), 5045, 15);
    EXPECT_NEAR(w.Height(), 8895, 15);
    EXPECT_TRUE(w.ctl<plat::PictureBox>("EconomiOptons")->isHidden());

    w.MnuEgenskaper_Click();
    EXPECT_TRUE(w.ctl<plat::OptionButton>("AnalyseType", 0)->isChecked());
    w.ctl<plat::OptionButton>("AnalyseType", 1)->click();
    w.ctl<plat::ComboBox>("NrOfSim")->setCurrentIndex(4);
    w.ctl<plat::CheckBox>("EqualRent")->setChecked(false);
    // The window already has the panel's size here although nothing is taken yet. Leaving the
    // panel must therefore bring back the 5045 of the single alternative as well as drop the
    // choices.
    EXPECT_NEAR(w.Width(), 10740, 15);
    EXPECT_NEAR(w.Height(), 8235, 15);
    // A right press on the panel leaves like Cancel: nothing taken.
    QWidget *panel = w.ctl<plat::PictureBox>("EconomiOptons");
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), panel->mapToGlobal(QPointF(2, 2)),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &press);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(w.Calk().NrCol, 1);
    EXPECT_FLOAT_EQ(w.Calk().EqualRänta, 1);
    EXPECT_NEAR(w.Width(), 5045, 15);
}

// centralPricesChanged copies the three prices of the settings to all five alternatives, shown or
// not, and sets ChangeCentralEnergyPrice to 1. MnuEgenskaper_Click puts that mark back to 0, so a
// price changed while the panel is open must set it again to survive the panel's OK. At 0.8 per
// kWh, A's 1000 kWh then cost 800.
TEST_F(MultiCalcylWindow, NewProgramPricesReachEveryAlternative) {
    MultiCalcyl &w = opened();
    popt().EnergyCostHeat = 0.6F;
    popt().EnergyCostElectr = 1.5F;
    popt().EnergyCostCool = 0.2F;
    w.centralPricesChanged();
    EXPECT_EQ(w.ChangeCentralEnergyPrice(), 1);
    for (int i = 0; i <= 4; ++i) {
        EXPECT_FLOAT_EQ(w.Calk().EnergyCostH(i), 0.6F) << i;
        EXPECT_FLOAT_EQ(w.Calk().EnergyCostE(i), 1.5F) << i;
        EXPECT_FLOAT_EQ(w.Calk().EnergyCostC(i), 0.2F) << i;
    }
    EXPECT_EQ(w.box(LcRow::EnergyCostE, 0)->text().toStdString(), qeltest::inMachineSign("1.5"));
    // Opening the panel starts afresh; prices changed while it is open are taken again by its OK.
    w.MnuEgenskaper_Click();
    EXPECT_EQ(w.ChangeCentralEnergyPrice(), 0);
    popt().EnergyCostHeat = 0.8F;
    w.centralPricesChanged();
    w.OptionOk_Click();
    EXPECT_FLOAT_EQ(w.Calk().EnergyCostH(3), 0.8F);
    EXPECT_EQ(shown(w, LcResult::summakostnad, 0), qeltest::inMachineSign("800.00"));
}

TEST_F(MultiCalcylWindow, HelpTextsFollowTheUnitsShown) {
    MultiCalcyl &w = opened();
    w.Help_Click(4);
    EXPECT_FALSE(w.ctl<plat::PictureBox>("HelpView")->isHidden());
    EXPECT_EQ(w.ctl<plat::Label>("HelpViewText")->Caption().toStdString(),
              popt().Language().Strings(7117) + "MWh");
    w.Help_Click(12);
    EXPECT_EQ(w.ctl<plat::Label>("HelpViewText")->Caption().toStdString(), popt().Language().Strings(3651));
    // Must follow a button that has a text: the check is that 3651 from button 12 is still
    // standing.
    w.Help_Click(1); // no text of its own
    EXPECT_EQ(w.ctl<plat::Label>("HelpViewText")->Caption().toStdString(), popt().Language().Strings(3651));
    const QWidget *view = w.ctl<plat::PictureBox>("HelpView");
    EXPECT_LE(view->x() + view->width(), w.width());
    EXPECT_LE(view->y() + view->height(), w.height());
    w.ctl<plat::CommandButton>("HelpViewCancel")->click();
    EXPECT_TRUE(w.ctl<plat::PictureBox>("HelpView")->isHidden());
}

TEST_F(MultiCalcylWindow, EachHelpButtonShowsItsOwnText) {
    MultiCalcyl &w = opened();
    const Language &l = popt().Language();
    // Takes the unit from the window's own label, because the help text is the language's sentence
    // with the shown unit added. An empty label fails here; otherwise a help text without its unit
    // would still match.
    const auto unit = [&](const char *name) {
        const std::string u = w.ctl<plat::Label>(name, 0)->Caption().toStdString();
        EXPECT_FALSE(u.empty()) << name;
        return u;
    };
    const auto shownHelp = [&] { return w.ctl<plat::Label>("HelpViewText")->Caption().toStdString(); };
    const struct {
        int button;
        std::string text;
    } cases[] = {{0, l.Strings(7115)},
                 {3, l.Strings(749)},
                 {5, l.Strings(7118)},
                 {6, l.Strings(7119) + unit("costsortl")},
                 {7, l.Strings(7120) + unit("kostnadssortl") + l.Strings(7121)},
                 {8, l.Strings(7120) + unit("kostnadssortl") + l.Strings(7121)},
                 {9, l.Strings(3648)},
                 {16, l.Strings(3655)},
                 // Buttons without a text of their own leave the last one standing.
                 {2, l.Strings(3655)}};
    // The order of the cases matters: button 2 has no text, and its expected 3655 is what button
    // 16 left just before it.
    for (const auto &c : cases) {
        w.Help_Click(c.button);
        EXPECT_EQ(shownHelp(), c.text) << "button " << c.button;
    }
}

TEST_F(MultiCalcylWindow, ThePrintedPageShowsTheWindowsTexts) {
    MultiCalcyl &w = opened();
    // Maintenance of 250 on B makes three figures to look for: B's sum 1000 + 250 = 1250, the 250
    // itself, and A's unchanged 1000 with its present value of 4329.
    type(w, LcRow::kostnadt, 1, "250");
    const QString pdf = w.MNUFilePrint_Click();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_TRUE(qeltest::toldWhere(prompt, pdf.toStdString()));
    const qeltest::PdfReadBack back = qeltest::readPdf(pdf.toStdString());
    for (const char *figure : {"1000.00", "1250.00", "250.00", "4329.00"})
        EXPECT_NE(back.find(qeltest::inMachineSign(figure)), nullptr) << figure; // as the window shows it
    EXPECT_NE(back.find("Simulation"), nullptr);
    EXPECT_NE(back.find("Economic"), nullptr); // the page's title, text 740
    // Its one page numbered so at its foot: "sida 1 (1)".
    const qeltest::PrintedPageNumber n = qeltest::printedPageNumber(back, 1, "-");
    EXPECT_EQ(back.pages, 1);
    EXPECT_EQ(n.foot, 1);
    EXPECT_EQ(n.footTotal, 1);
    EXPECT_NE(back.find("B"), nullptr);        // the difference heading "B - A"
    EXPECT_EQ(back.find("C"), nullptr);        // two alternatives only
}

// The form is laid out for two alternatives, so with three the units have to move one column to
// the right in the window and on paper. The window is checked by position, the page by giving each
// unit a text of its own and reading it back.
TEST_F(MultiCalcylWindow, EveryUnitStandsBesideTheLastAlternativeAndOnItsOwnPrintedRow) {
    program.NrCol = 3; // the form puts its units beside the second
    MultiCalcyl &w = opened();
    // Every unit label of the window, by its name in the form.
    const QStringList names =
        QStringLiteral("sortl_0 sortl_1 sortl_2 costsortl_0 costsortl_1 costsortl_2 Label3_0 "
                       "Label3_1 Label3_2 Label3_3 kostnadssortl_0 kostnadssortl_1 "
                       "kostnadssortl_2 kostnadssortl_3 kostnadssortl_4 Kalkylrantasl "
                       "Kalkylperiodsl nuvl investl nuvtotl refkl_7 refkl_8 refkl_9 refkl_10 arl")
            .split(' ');
    std::vector<plat::Label *> units;
    for (const QString &name : names) {
        plat::Label *l = w.findChild<plat::Label *>(name);
        ASSERT_NE(l, nullptr) << name.toStdString();
        // Right of the third alternative: 2100 + 2 * 1785 + 1500 twips, and 60 more.
        EXPECT_NEAR(l->Left(), 7230, 1) << name.toStdString();
        units.push_back(l);
    }
    // Marked top to bottom as the window shows them, the units must print in the same order.
    std::sort(units.begin(), units.end(), [](plat::Label *a, plat::Label *b) { return a->Top() < b->Top(); });
    // Many units share a text, such as the currency, and could not be told apart in the PDF.
    // Numbered from the top, each one can be found and compared with the one above it.
    for (std::size_t k = 0; k < units.size(); ++k)
        units[k]->setCaption(QString("Unit%1").arg(k + 1));
    const QString pdf = w.MNUFilePrint_Click();
    ASSERT_FALSE(pdf.isEmpty());
    const qeltest::PdfReadBack back = qeltest::readPdf(pdf.toStdString());
    const qeltest::PdfWord *above = nullptr;
    for (std::size_t k = 0; k < units.size(); ++k) {
        const std::string marker = "Unit" + std::to_string(k + 1);
        const qeltest::PdfWord *word = back.find(marker);
        ASSERT_NE(word, nullptr) << marker;
        if (above) {
            // A marker less than 0.2 below the previous one counts as printed on the same row; the
            // equal left edges show that the units form one column.
            EXPECT_GT(word->top, above->top + 0.2) << marker;
            EXPECT_NEAR(word->left, above->left, 0.01) << marker;
        }
        above = word;
    }
}

// A refused dialog must end the printing before anything is done: no file name comes back, the
// folder stays empty and no message tells where a page went.
TEST_F(MultiCalcylWindow, ACancelledPrinterDialogPrintsNothing) {
    printerAnswer = false;
    MultiCalcyl &w = opened();
    EXPECT_TRUE(w.MNUFilePrint_Click().isEmpty());
    EXPECT_TRUE(fs::is_empty(dir.path()));
    EXPECT_TRUE(prompt.asked().empty());
}

} // namespace

namespace {

// Here the window is opened by the main window's menu entry instead of opened(), so it runs on the
// program's own context and not on the fixture's object, run and print folder.
TEST_F(MultiCalcylWindow, TheMainWindowsMenuEntryOpensIt) {
    Grunden main;
    main.show();
    QAction *entry = main.menuAction("MNUMMcalc");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    entry->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(economyWindows().multiCalcyl().isLoaded());
    EXPECT_EQ(economyWindows().multiCalcyl().form()->windowTitle().toStdString(),
              popt().Language().Strings(740));
    economyWindows().multiCalcyl().unload();
}

TEST_F(MultiCalcylWindow, ThePriceCommandReachesAnOpenWindowOnlyOnOk) {
    Grunden main;
    main.show();
    main.menuAction("MNUMMcalc")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(economyWindows().multiCalcyl().isLoaded());
    MultiCalcyl &w = *economyWindows().multiCalcyl().form();
    const float before = w.Calk().EnergyCostH(0);
    // If the price were 2 already, neither Cancel nor OK could be told from the other.
    ASSERT_NE(before, 2.0F);
    // Cancel comes first: after OK the window would already hold 2, and a Cancel that wrongly
    // passed the price on would go unnoticed.
    for (const bool ok : {false, true}) {
        // Queued before the command is triggered, so it can run inside the price dialog's event
        // loop while trigger() has not yet returned. It captures ok by value because it runs
        // later. A failed ASSERT_NE leaves only this lambda, not the test.
        QTimer::singleShot(0, [ok] {
            QWidget *prices = nullptr;
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->objectName() == "CostsKonstants" && top->isVisible())
                    prices = top;
            ASSERT_NE(prices, nullptr);
            prices->findChild<QLineEdit *>("HeatCE")->setText("2");
            prices->findChild<QPushButton *>(ok ? "ok" : "Cancel")->click();
        });
        main.menuAction("MNUCosts")->trigger();
        QApplication::processEvents();
        for (int i = 0; i <= 4; ++i)
            EXPECT_FLOAT_EQ(w.Calk().EnergyCostH(i), ok ? 2.0F : before) << ok << i;
    }
}

} // namespace
