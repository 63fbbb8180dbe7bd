// The number boxes of the price, tariff, economy and life-cycle windows walked with letters, an empty box,
// -1, 1e30 and the bounds of each box's range: red exactly when a box holds no number of its quantity, and
// OK (or Enter in the life-cycle table) takes nothing while one does.
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "economy/energy_tariff.h"
#include "economy/forms/costs_konstants.h"
#include "economy/forms/economy_windows_state.h"
#include "economy/forms/ekonomi.h"
#include "economy/forms/energitaxa.h"
#include "economy/forms/multi_calcyl.h"
#include "economy/life_cycle_view.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"
#include "support/qt_number_boxes.h"
#include "support/scripted_prompt.h"
#include "support/source_dir.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/windows_state_access.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;
using namespace qel;

// The path comes from the QEL_SOURCE_DIR macro, so the language file is read from the source tree
// and not from a folder in the user's settings.
const fs::path languageFolder = fs::path(QEL_SOURCE_DIR) / "data" / "Language";

// Gives the tests known prices, a known project and English texts, plus a prompt that records what
// is asked. The predicates in the tests compare against the literals set here, so a value changed
// in the constructor must be changed in pricesAsSet and in the tests that repeat it.
class EconomyNumberBoxes : public ::testing::Test {
protected:
    // The recording prompt is put in place first and told to answer OK boxes by itself, because a
    // refusal message that waited for a click would stop the test run.
    EconomyNumberBoxes() {
        scoped->prompt = &prompt;
        prompt.okBoxesAnswerThemselves();
        popt().GetAdress().Language().Dir = languageFolder.string();
        popt().Language().DefinedLanguage = "English";
        std::string file = "English.cod";
        popt().Language().SetLanguage(file);
        // The prices differ from each other, so a price stored in the wrong field shows up. They
        // are also exact in binary floating point (0.5, 0.75, 1.25 and whole numbers), which lets
        // pricesAsSet compare with == without a tolerance.
        ProgramSettings &s = popt();
        s.EnergyCostHeat = 0.5f;
        s.PowerCostHeat = 100;
        s.EnergyCostElectr = 1.25f;
        s.PowerCostElectr = 200;
        s.EnergyCostCool = 0.75f;
        s.PowerCostCool = 300;
        s.CostSame = 0;
        Project &p = project();
        p.Qe_Totalyta = 100;
        // The defaults are filled in before the four values below are assigned. In the other order
        // the defaults could overwrite the numbers the tests expect.
        EconomyDefaults(p, "Own comments");
        p.EnergyCost0 = 0.5f;
        p.InvestCost = 1000;
        p.InterestRate = 5;
        p.Kalkylperiod = 10;
    }
    // The body runs while prompt and scoped still exist, since members are destroyed after it, so
    // a window that closes here can still reach them.
    ~EconomyNumberBoxes() override {
        economyWindows().multiCalcyl().unload();
        for (QWidget *top : QApplication::topLevelWidgets())
            top->close();
        // No event loop runs between tests, so deletions requested with deleteLater would stay
        // queued. Sending the DeferredDelete events by hand destroys those widgets before the next
        // test looks at the application.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Runs the three shared checks on one window: boxes that were not declared, wrong red marks,
    // and OK pressed over bad boxes. Each helper returns its complaints as lines, and no lines
    // means a pass. ADD_FAILURE does not stop the test, so one run reports the complaints of all
    // three. The argument ok is the object name of the button, and same must return true as long
    // as nothing has been taken from the window.
    static void walk(plat::Form &w, const char *ok, const std::function<bool()> &same) {
        for (const std::string &line : qeltest::undeclaredBoxes(w))
            ADD_FAILURE() << line;
        for (const std::string &line : qeltest::wrongMarks(w))
            ADD_FAILURE() << line;
        for (const std::string &line : qeltest::okRefusesBadBoxes(w, ok, same))
            ADD_FAILURE() << line;
    }
    // True while the settings hold the constructor's six prices and Wait2 is 0. Tests use it as
    // the sign that a refused OK stored nothing.
    bool pricesAsSet() const {
        const ProgramSettings &s = popt();
        return s.EnergyCostHeat == 0.5f && s.PowerCostHeat == 100 && s.EnergyCostElectr == 1.25f &&
               s.PowerCostElectr == 200 && s.EnergyCostCool == 0.75f && s.PowerCostCool == 300 &&
               s.Wait2 == 0;
    }
    // The text of the latest message, or an empty string when nothing has been asked; the check
    // keeps back() from being called on an empty list.
    std::string lastMessage() const { return prompt.asked().empty() ? "" : prompt.asked().back().text; }

    // Declared before prompt, so it is built first and destroyed last.
    ScopedProgramState scoped;
    qeltest::ScriptedPrompt prompt;
};

TEST_F(EconomyNumberBoxes, TariffBoxesAreCheckedAndOkWaitsForNumbers) {
    Project p;
    // Put in before the snapshot below, so the comparison covers a small non-zero tariff and not
    // just a new project's values.
    p.EnergyTariff(1, 1) = 0.00036f;
    const TariffBoxes before = TariffBoxesOf(p);
    Energitaxa w(
        p, popt().Language(), [] { projectGlobals().ResultsRefresh = 1; }, programServices(), programDesktop());
    w.show();
    QApplication::processEvents();
    // Cleared after the window has been shown, so a 1 found later comes from the walk and not from
    // opening the window.
    projectGlobals().ResultsRefresh = 0;
    walk(w, "ok", [&] { return TariffBoxesOf(p) == before && projectGlobals().ResultsRefresh == 0; });
    // Unchanged values alone would also fit an OK that did nothing at all; at least one message
    // shows that the refusal was really reported.
    EXPECT_FALSE(prompt.asked().empty());
}

// A refusal is shown by the prompt the opener gave the window, headed by its language's text 2744; the
// program's prompt, which has no answer, is never asked. The prices dialog opens in the slot it is given.
TEST_F(EconomyNumberBoxes, ARefusalIsShownByThePromptTheWindowWasGiven) {
    qeltest::ScriptedPrompt programPrompt;
    scoped->prompt = &programPrompt;
    qeltest::FakeLocale texts; // text n reads "#n"
    ProgramControl control;
    qeltest::ScriptedPrompt own;
    own.okBoxesAnswerThemselves();
    const Services services(texts, control, own);

    // A slot of the test's own, apart from the one in economyWindows(). The checks at the end look
    // at both to see that the dialog opened here and left the program's slot empty.
    plat::FormSlot<CostsKonstants> pricesSlot;
    plat::Form *prices = openCostsKonstants(
        pricesSlot, popt(), [] {}, services);
    Project tariffProject;
    const TariffBoxes tariffBefore = TariffBoxesOf(tariffProject);
    Energitaxa tariff(
        tariffProject, popt().Language(), [] {}, services, programDesktop());
    int refreshes = 0;
    Ekonomi economy(EkonomiContext{.project = project(),
                                   .settings = popt(),
                                   .run = RunEnergies{61234, 25678, 0, 100},
                                   .stamp = [] {},
                                   .refreshPair = [&] { ++refreshes; },
                                   .frameInputs = [] { return PageFrameInputs{}; },
                                   .services = services,
                                   .print = plat::PrintOutput(),
                                   .desktop = programDesktop()});
    // One window with the object names of a box to spoil and of its OK button; the economy
    // window's button is ok1, the others use ok.
    struct Case {
        plat::Form *w;
        const char *box, *ok;
    };
    const Case cases[] = {
        {prices, "HeatCE", "ok"}, {&tariff, "dvalue_0", "ok"}, {&economy, "InvestCost", "ok1"}};
    // The three windows share one prompt, so the expected number of messages runs on through the
    // loop: 1 after the prices, 2 after the tariff, 3 after the economy window.
    std::size_t told = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.w->objectName().toStdString());
        c.w->show();
        c.w->findChild<QLineEdit *>(c.box)->setText("abc");
        c.w->findChild<QPushButton *>(c.ok)->click();
        // Lets a close or deletion queued by the click take effect first; otherwise a window about
        // to go could still count as visible.
        QApplication::processEvents();
        EXPECT_TRUE(c.w->isVisible());
        EXPECT_TRUE(programPrompt.asked().empty());
        // An ASSERT, because the next line calls back() on this list and must not run if it is
        // empty.
        ASSERT_EQ(own.asked().size(), ++told);
        const std::string &said = own.asked().back().text;
        // rfind with position 0 tests for a prefix: the message has to begin with the heading
        // "#2744" on a line of its own.
        EXPECT_EQ(said.rfind("#2744\n", 0), 0u) << said;
        EXPECT_NE(said.find("(abc)"), std::string::npos) << said;
    }
    EXPECT_TRUE(pricesAsSet());
    EXPECT_TRUE(TariffBoxesOf(tariffProject) == tariffBefore);
    EXPECT_EQ(project().InvestCost, 1000);
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(pricesSlot.isLoaded());
    EXPECT_FALSE(economyWindows().costsKonstants().isLoaded());
    pricesSlot.unload();
    // programPrompt ends with this test, while scoped lives on through the fixture's teardown, so
    // the pointer goes back to the fixture's prompt.
    scoped->prompt = &prompt;
}

TEST_F(EconomyNumberBoxes, EconomyBoxesAreCheckedAndOkWaitsForNumbers) {
    int refreshes = 0;
    EkonomiContext c{.project = project(),
                     .settings = popt(),
                     .run = RunEnergies{61234, 25678, 0, 100},
                     .stamp = [] { StampDateTime(project()); },
                     .refreshPair = [&] { ++refreshes; },
                     .frameInputs = [] { return PageFrameInputs{}; },
                     .services = programServices(),
                     .print = plat::PrintOutput(),
                     .desktop = programDesktop()};
    Ekonomi w(c);
    w.show();
    QApplication::processEvents();
    // project() is read again at each call, so the predicate sees what the window has stored by
    // then. The numbers are those the fixture's constructor assigned.
    walk(w, "ok1", [&] {
        const Project &p = project();
        return refreshes == 0 && p.EnergyCost0 == 0.5f && p.InvestCost == 1000 && p.InterestRate == 5 &&
               p.Kalkylperiod == 10;
    });
}

TEST_F(EconomyNumberBoxes, EconomyBoxesOfTheCurrentObjectCountWhileTheReferenceIsInFront) {
    int refreshes = 0;
    EkonomiContext c{.project = project(),
                     .settings = popt(),
                     .run = {},
                     .stamp = [] { StampDateTime(project()); },
                     .refreshPair = [&] { ++refreshes; },
                     .frameInputs = [] { return PageFrameInputs{}; },
                     .services = programServices(),
                     .print = plat::PrintOutput(),
                     .desktop = programDesktop()};
    // Set before the window is built, so that the window starts in this mode.
    popt().EkonomiMode = 1;
    Ekonomi w(c);
    w.show();
    QApplication::processEvents();
    w.findChild<QLineEdit *>("Kalkylperiod")->setText("ten");
    // Brings the reference forward and hides Primärpic, while the box still holds "ten". The
    // ASSERT below makes sure of this, since the rest of the test means little if the box is still
    // in view.
    w.findChild<QPushButton *>("showref")->click();
    ASSERT_TRUE(w.findChild<QWidget *>("Primärpic")->isHidden());
    w.findChild<QPushButton *>("ok")->click();
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(project().Kalkylperiod, 10);
    EXPECT_FALSE(w.findChild<QWidget *>("Primärpic")->isHidden()) << "the box comes back into view";
    EXPECT_NE(lastMessage().find("(ten)"), std::string::npos) << lastMessage();
    // Capturing the reference takes nothing from it either.
    const ReferenceRecord reference = w.workingRecord();
    w.findChild<QPushButton *>("Lockit")->click();
    EXPECT_EQ(w.workingRecord().RefHeatEnergy, reference.RefHeatEnergy);
    EXPECT_EQ(w.workingRecord().RefLifeTime, reference.RefLifeTime);
}

TEST_F(EconomyNumberBoxes, PriceBoxesTakeNumbersOfAPriceAndAnEmptyBoxAsNothing) {
    struct Case {
        const char *text;
        bool taken;
    };
    // Both decimal comma and point are read, and 0 is the lowest price: "-0,01" is refused.
    // "3.4E+38" would still fit in a float but is refused, so the upper bound is tighter than the
    // type's, while "1E+12" lies within it. A number followed by a unit, as in "12 kr", is no
    // number.
    const Case cases[] = {{"abc", false}, {"-1", false},   {"-0,01", false},   {"0", true},
                          {"0,95", true}, {"1E+12", true}, {"3.4E+38", false}, {"12 kr", false}};
    CostsKonstants &w = *static_cast<CostsKonstants *>(openCostsKonstants(
        economyWindows().costsKonstants(), popt(), [] { projectGlobals().ResultsRefresh = 1; },
        programServices()));
    QApplication::processEvents();
    auto *box = w.findChild<QLineEdit *>("ElectricCP");
    const NumericBoxes &boxes = *findNumericBoxes(w);
    for (const Case &c : cases) {
        box->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(NumericBoxes::isMarked(box), !c.taken) << c.text;
        // The other boxes keep valid prices from the settings, so firstInvalid() is null exactly
        // when this box is accepted. The red mark and the list that OK relies on must agree.
        EXPECT_EQ(boxes.firstInvalid() == nullptr, c.taken) << c.text;
    }
    box->setText("");
    EXPECT_FALSE(NumericBoxes::isMarked(box)) << "an empty box is a price of 0";
    EXPECT_EQ(boxes.firstInvalid(), nullptr);
    for (const std::string &line : qeltest::undeclaredBoxes(w))
        ADD_FAILURE() << line;
    // The box was left empty, which counts as a valid 0. It gets back 200, the electric power
    // price pricesAsSet expects, before OK is tried.
    box->setText("200");
    for (const std::string &line : qeltest::okRefusesBadBoxes(w, "ok", [&] { return pricesAsSet(); }))
        ADD_FAILURE() << line;
}

TEST_F(EconomyNumberBoxes, LettersInAHiddenPriceColumnBringItBack) {
    CostsKonstants &w = *static_cast<CostsKonstants *>(openCostsKonstants(
        economyWindows().costsKonstants(), popt(), [] { projectGlobals().ResultsRefresh = 1; },
        programServices()));
    QApplication::processEvents();
    w.findChild<QLineEdit *>("CoolCE")->setText("abc");
    // The click clears the check box and hides the energy price column with the letters still in
    // it. The refused OK has to undo both, which is why the box is expected to be checked again
    // further down.
    w.findChild<QCheckBox *>("UseEnergyCost")->click();
    ASSERT_TRUE(w.findChild<QLineEdit *>("CoolCE")->isHidden());
    w.findChild<QPushButton *>("ok")->click();
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(pricesAsSet());
    EXPECT_FALSE(w.findChild<QLineEdit *>("CoolCE")->isHidden());
    EXPECT_TRUE(w.findChild<QCheckBox *>("UseEnergyCost")->isChecked());
    const std::string said = lastMessage();
    EXPECT_NE(said.find("Cooling"), std::string::npos) << said;
    EXPECT_NE(said.find("(abc)"), std::string::npos) << said;
}

// Adds a life-cycle table and a count of economy refreshes to the fixture, and opens the window on
// them instead of on the program's own.
class LifeCycleNumberBoxes : public EconomyNumberBoxes {
protected:
    // Starts from the program's context and replaces three parts: the table, the run figures,
    // which are left at their defaults so no simulation is needed, and the refresh, which is
    // merely counted. An accepted OK ends up in the member program.
    MultiCalcyl &opened() {
        MultiCalcylContext c = programMultiCalcylContext();
        c.lifeCycle = program;
        c.runFigures = [] { return LcRunFigures{}; };
        c.refreshEconomy = [this] { ++economyRefreshes; };
        showMultiCalcyl(economyWindows().multiCalcyl(), std::move(c));
        QApplication::processEvents();
        return *economyWindows().multiCalcyl().form();
    }
    // Types a text into one cell and sends Return straight to that box, so keyboard focus does not
    // matter. sendEvent delivers at once and does not take ownership, so the events can live on
    // the stack and the table has reacted when the call returns.
    static void enter(MultiCalcyl &w, LcRow row, int i, const char *text) {
        w.box(row, i)->setText(QString::fromUtf8(text));
        // Pressed and let go in the box, as the keyboard sends it.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w.box(row, i), &press);
        QKeyEvent e(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w.box(row, i), &e);
    }

    MultiCalkyl program{"Simulation"};
    int economyRefreshes = 0;
};

TEST_F(LifeCycleNumberBoxes, EveryBoxIsCheckedAndOkWaitsForNumbers) {
    MultiCalcyl &w = opened();
    // A full copy of the table. The walk compares every row and all five alternatives with it
    // exactly, since a refused OK must leave the very same floats.
    const MultiCalkyl before = program;
    walk(w, "ok", [&] {
        for (int r = 0; r < kLcRowCount; ++r)
            for (int i = 0; i < 5; ++i)
                if (lcRowValue(program, static_cast<LcRow>(r), i) !=
                    lcRowValue(before, static_cast<LcRow>(r), i))
                    return false;
        return economyRefreshes == 0;
    });
}

TEST_F(LifeCycleNumberBoxes, EnterTakesOnlyANumberOfTheBoxsQuantity) {
    struct Case {
        LcRow row;
        int alternative;
        const char *text;
        bool taken;
        float value; // what the alternative holds afterwards
    };
    // The window opens with 1 in the energies, prices and investments, 0 in the changes, and 5 years at
    // 5 %; the alternatives share their prices, changes, rate and period, which only A shows.
    const Case cases[] = {
        {LcRow::EnergyCostH, 0, "abc", false, 1},        {LcRow::EnergyCostH, 0, "-0,5", false, 1},
        {LcRow::EnergiprisokningE, 0, "-100", false, 0}, {LcRow::EnergiprisokningE, 0, "-99,5", true, -99.5f},
        {LcRow::Kalkylperiod, 0, "-1", false, 5},        {LcRow::Kalkylperiod, 0, "30", true, 30},
        {LcRow::InvestCost, 1, "1E+39", false, 1},       {LcRow::energivh, 1, "120", true, 120},
    };
    MultiCalcyl &w = opened();
    for (const Case &c : cases) {
        const size_t asked = prompt.asked().size();
        enter(w, c.row, c.alternative, c.text);
        // Read from the table the window works on, since Enter is what is tested here; program is
        // checked after OK further down.
        EXPECT_FLOAT_EQ(lcRowValue(w.Calk(), c.row, c.alternative), c.value) << c.text;
        EXPECT_EQ(NumericBoxes::isMarked(w.box(c.row, c.alternative)), !c.taken) << c.text;
        // A refusal adds exactly one message and an accepted number none, so the press and release
        // of one Enter must not report twice.
        EXPECT_EQ(prompt.asked().size(), asked + (c.taken ? 0 : 1)) << c.text;
    }
    // The message names the row and the alternative, and OK keeps the window open.
    enter(w, LcRow::EnergyCostH, 0, "abc");
    EXPECT_NE(lastMessage().find("Heat"), std::string::npos) << lastMessage();
    EXPECT_NE(lastMessage().find("(A)"), std::string::npos) << lastMessage();
    EXPECT_NE(lastMessage().find("(abc)"), std::string::npos) << lastMessage();
    w.ok_Click();
    QApplication::processEvents();
    EXPECT_TRUE(economyWindows().multiCalcyl().isLoaded());
    // OK is all or nothing: one bad box holds back the numbers already accepted in the other cells
    // too, and the economy window is not refreshed.
    EXPECT_FLOAT_EQ(program.EnergyCostH(0), 1);
    EXPECT_EQ(economyRefreshes, 0);
    // Another box's Enter refreshes the table: the refused box shows its value again, no longer red.
    enter(w, LcRow::InvestCost, 0, "2000");
    EXPECT_EQ(w.box(LcRow::EnergyCostH, 0)->text().toStdString(), "1");
    EXPECT_FALSE(NumericBoxes::isMarked(w.box(LcRow::EnergyCostH, 0)));
    // The mark and the painted background are checked separately, as clearing the first need not
    // repaint the second.
    EXPECT_EQ(w.box(LcRow::EnergyCostH, 0)->palette().color(QPalette::Base), QColor(255, 255, 255));
    w.ok_Click();
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(program.InvestCost(0), 2000);
    // OK was pressed twice, but the refused press must not count, so there is one refresh.
    EXPECT_EQ(economyRefreshes, 1);
}

} // namespace
