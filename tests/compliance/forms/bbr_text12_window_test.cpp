// The compliance window on a calculated default project, opened through its opener in both languages:
// the edition a new project opens, the figures against the result store, what Ok stores and what closing
// keeps, a refused share, the printout as PDF and a cancelled printer dialog.
#include "climate/climate_globals.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "compliance/compliance_rules.h"
#include "compliance/forms/bbr_text12.h"
#include "compliance/forms/compliance_windows_state.h"
#include "engine/run_fixture.h"
#include "heatsupply/primar_energi.h"
#include "heatsupply/primar_energi_units.h"
#include "platform/qt/print_output.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "results/result_store.h"
#include "results/resultat_class.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/heat_supply_state.h"
#include "startup/open_project_files.h"
#include "startup/program_state.h"
#include "support/decimal_sign.h"
#include "support/given_messages.h"
#include "support/pdf_words.h"
#include "support/qt_calculated_program.h"
#include "support/qt_captions_fit.h"
#include "support/qt_number_boxes.h"
#include "support/source_dir.h"
#include "support/test_env.h"
#include "support/told_where.h"
#include "ui/forms/program_compliance.h"
#include "ui/forms/windows_state_access.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace qel;
using namespace qel::compliance;

const fs::path languageFolder = fs::path(QEL_SOURCE_DIR) / "data" / "Language";

struct NumberedTexts : UserTexts {
    std::string Strings(std::int16_t n) const override { return std::to_string(n); }
};

// Writes two decimals as the window's cells do, for figures computed from the result store. The
// decimal sign is that of the C locale.
std::string f2(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

plat::ComboBox *combo(BBRText12 &w, const char *name) {
    return w.ctl<plat::ComboBox>(name);
}

// Qt sends activated when a user picks an entry, not when code sets the index. The helper
// therefore sends it itself, so the window reacts as to a real choice.
void choose(BBRText12 &w, const char *name, int index) {
    combo(w, name)->setCurrentIndex(index);
    emit combo(w, name)->activated(index);
}

// Each test starts from a calculation of the default project of its own, made before the window
// opens. The window, the project and the result store are reached through the program's state, so
// a test can change a result or a setting and look at what the window makes of it.
class BBRText12Window : public ::testing::Test {
protected:
    BBRText12Window() {
        run.program->prompt = &run.prompt;
        popt().GetAdress().Language().Dir = languageFolder.string();
        language("English.cod");
        // The store is put into the program's state before the inputs are built, and the run
        // writes into that same store. The window reads its figures from there; a store local to
        // the run would leave it without them.
        state().run.results = std::make_unique<ResultStore>(run.texts, run.prompt);
        RunInputs in = run.inputs();
        in.Results = state().run.results.get();
        in.Resultat = &state().run.results->Resultat();
        outcome = RunCalculation(in, *run.state, run.options);
    }
    // Runs before the members are destroyed. The window's context holds a callback that uses this
    // fixture, and the printouts go to its folder, so the window has to go first.
    ~BBRText12Window() override { complianceWindows().bbrText12().unload(); }

    // Sets the name of the language and loads its texts. The tests call it before they open a
    // window, so that the window is built with the new texts.
    void language(const std::string &file) {
        popt().Language().DefinedLanguage = file == "Svenska.cod" ? "Svenska" : "English";
        std::string name = file;
        popt().Language().SetLanguage(name);
    }
    // Opens the window through its real opener, with two parts of the context replaced: printouts
    // go to the temporary folder and addresses into a list. Called while the window is open, it
    // gives back the same window, which keeps the context it was first given.
    BBRText12 &opened(ComplianceWindowContext c = programComplianceContext()) {
        c.print = plat::PrintOutput(dir.path().string());
        c.openAddress = [this](const QUrl &u) {
            opened_.push_back(u.toString().toStdString());
            return true;
        };
        showBBRText12(std::move(c));
        BBRText12 *f = complianceWindows().bbrText12().form();
        EXPECT_NE(f, nullptr);
        QApplication::processEvents();
        return *f;
    }

    qeltest::DefaultProjectRun run{0};
    RunOutcome outcome;
    qeltest::TempDir dir;
    std::vector<std::string> opened_;
};

// The heat sum is checked against the result itself: radiators, heating batteries and hot water of
// the year, in Wh/m², over 1000. The figures must be the same in both languages, while the
// captions may differ in length and are looked at for cuts in each.
TEST_F(BBRText12Window, OpensThroughItsOpenerInBothLanguagesWithTheRunsFigures) {
    ASSERT_NE(outcome.status, RunStatus::Failed);
    ResultatClass &R = state().run.results->Resultat();
    const double heat = (R.HeatRad().Ene(0) + R.HeatBatt().Ene(0) + R.HotWater().Ene(0)) / 1000;
    for (const char *file : {"English.cod", "Svenska.cod"}) {
        language(file);
        BBRText12 &w = opened();
        EXPECT_EQ(combo(w, "Site")->currentText().toStdString(), "SVERIGE BBR 21(2014)") << "a new project";
        EXPECT_EQ(w.view().cell[RowHeatSum][0], f2(heat)) << file;
        EXPECT_EQ(w.ctl<plat::Label>("LightPartFLab")->Caption().toStdString(),
                  popt().Language().Strings(7429));
        EXPECT_EQ(qeltest::captionsCut(w), std::vector<std::string>{}) << file;
        EXPECT_EQ(qeltest::textNumbersShown(w), std::vector<std::string>{}) << file;
        const std::string lang = std::string(file).substr(0, std::string(file).find('.'));
        qeltest::saveShot(w, lang);
        // The settings panel is opened before its captions are measured, and closed again with its
        // own OK.
        w.ShowSetting_Click();
        QApplication::processEvents();
        EXPECT_EQ(qeltest::captionsCut(*w.ctl<plat::PictureBox>("Settings")), std::vector<std::string>{})
            << file;
        qeltest::saveShotAs(w, "BBRText12_settings_" + lang);
        w.OK_Settings_Click();
        EXPECT_FALSE(w.ctl<plat::PictureBox>("Settings")->isVisible());
        // Without this the next turn would get the window already open, with the captions of the
        // first language.
        complianceWindows().bbrText12().unload();
        QApplication::processEvents();
    }
}

TEST_F(BBRText12Window, OkStoresTheChoicesAndClosingKeepsTheStoredOnes) {
    Project &p = project();
    // The change stamp tells whether the project was touched: closing must leave it alone, Ok must
    // renew it.
    const double stamp = p.Pv_ChangeTime;
    BBRText12 &w = opened();
    choose(w, "Site", Bbr22);
    choose(w, "BuildType_Combo", 4);
    w.ctl<plat::OptionButton>("ZonSel", 2)->click(); // zone II
    w.ctl<plat::CheckBox>("ElectricHeat")->setValue(1);
    EXPECT_EQ(w.view().requirement.zoneNumber, 2);
    // closing without Ok stores nothing
    w.close();
    QApplication::processEvents();
    // The project stores the index in the edition list: 4 is BBR 21, the edition of a new project,
    // and 5 is BBR 22. The choice of BBR 22 made above is still 4 here because the window was
    // closed without Ok.
    EXPECT_EQ(requirementSetting(p, kEditionElement), 4.0f);
    EXPECT_EQ(p.Pv_ChangeTime, stamp);

    BBRText12 &again = opened();
    EXPECT_EQ(combo(again, "Site")->currentIndex(), Bbr21);
    choose(again, "Site", Bbr22);
    choose(again, "BuildType_Combo", 4);
    again.ctl<plat::OptionButton>("ZonSel", 2)->click();
    again.ok_Click();
    QApplication::processEvents();
    EXPECT_EQ(requirementSetting(p, kEditionElement), 5.0f);
    EXPECT_EQ(requirementSetting(p, kZoneElement), 2.0f);
    // The category and the zone option are also kept in the project's table: element 0 holds
    // category 4, element 1 option 2. Under BBR 22 option 2 is zone II, so the option and the zone
    // number happen to agree.
    EXPECT_EQ(p.BbrTable(0), 4);
    EXPECT_EQ(p.BbrTable(1), 2);
    EXPECT_NE(p.Pv_ChangeTime, stamp) << "Ok renews the change stamp";
}

// The list ends at index 6, the Estonian rules. A stored 7 opens BBR 22, index 5, and not the last
// entry; the zone must still be a valid one.
TEST_F(BBRText12Window, AStoredEditionBeyondTheListOpensBbr22) {
    requirementSetting(project(), kEditionElement) = 7;
    BBRText12 &w = opened();
    EXPECT_EQ(combo(w, "Site")->currentIndex(), Bbr22);
    EXPECT_GE(w.view().requirement.zoneNumber, 1);
}

// Building the view for a share of 150 gives an error and empty cells. The window shows the error
// as its message and keeps the last good table; a valid share clears the message again.
TEST_F(BBRText12Window, ARefusedShareLeavesTheTableAsItWas) {
    BBRText12 &w = opened();
    const std::string before = w.view().cell[RowSpecific][0];
    ASSERT_FALSE(before.empty());
    w.ctl<plat::TextBox>("LightPartFVal")->setText("150");
    EXPECT_FALSE(w.ctl<plat::Label>("Message")->Caption().isEmpty());
    EXPECT_EQ(w.view().cell[RowSpecific][0], before);
    w.ctl<plat::TextBox>("LightPartFVal")->setText("100");
    EXPECT_TRUE(w.ctl<plat::Label>("Message")->Caption().isEmpty());
}

TEST_F(BBRText12Window, BothPrintoutsAsPdfAndACancelledPrinterDialog) {
    ASSERT_NE(outcome.status, RunStatus::Failed);
    ComplianceWindowContext c = programComplianceContext();
    bool printerChosen = false;
    // Captured by reference, so the same window first meets a cancelled dialog and then, once the
    // variable is true, an accepted one. The cancelled call must return an empty path and leave
    // the folder empty.
    c.optionalChoosePrinter = [&printerChosen] { return printerChosen; };
    BBRText12 &w = opened(std::move(c));
    EXPECT_TRUE(w.CmdPrint_Click().isEmpty()) << "a cancelled printer dialog prints nothing";
    EXPECT_TRUE(fs::is_empty(dir.path()));
    printerChosen = true;
    struct Case {
        QString (BBRText12::*print)();
        const char *file; // named in the session's language, English
    };
    // The two print methods share one signature, so pointers to them let the same checks run for
    // the table and for the picture of the window.
    for (const Case &c : {Case{&BBRText12::CmdPrint_Click, "qel-specific-energy.pdf"},
                          Case{&BBRText12::Print_Click, "qel-specific-energy-picture.pdf"}}) {
        const QString pdf = (w.*c.print)();
        ASSERT_FALSE(pdf.isEmpty());
        EXPECT_EQ(fs::path(pdf.toStdString()).filename().string(), c.file);
        EXPECT_TRUE(qeltest::toldWhere(run.prompt, pdf.toStdString()));
        const qeltest::PdfReadBack page = qeltest::readPdf(pdf.toStdString());
        ASSERT_TRUE(page.opened);
        EXPECT_EQ(page.pages, 1);
        const std::string specific = w.view().cell[RowSpecific][0];
        // The specific energy is looked up on the page as the window writes it, which ties the
        // printout to the shown view and not to a figure computed here.
        const qeltest::PdfWord *word = page.find(specific);
        ASSERT_NE(word, nullptr) << specific;
        EXPECT_GT(word->top, 5.0) << "below the page frame's header";
        EXPECT_NE(page.find("Sum"), nullptr);
        fs::remove(pdf.toStdString());
    }
}

TEST_F(BBRText12Window, TheAuthorityPageOpensThroughTheDesktop) {
    BBRText12 &w = opened();
    w.ViewInfo_BBR_Click();
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0], popt().BuildingAuthorityAddress);
}

} // namespace

namespace {

// The window enters itself in the list of callbacks for an ended run, with its own address as the
// key. The test calls that callback directly instead of calculating again.
TEST_F(BBRText12Window, AnOpenWindowShowsTheFiguresOfARunThatHasEnded) {
    ASSERT_NE(outcome.status, RunStatus::Failed);
    BBRText12 &w = opened();
    ResultatClass &R = state().run.results->Resultat();
    const double heat = (R.HeatRad().Ene(0) + R.HeatBatt().Ene(0) + R.HotWater().Ene(0)) / 1000;
    ASSERT_EQ(w.view().cell[RowHeatSum][0], f2(heat));
    // the next run gives 10 kWh/m² more radiator heat
    R.HeatRad().setEne(0, R.HeatRad().Ene(0) + 10000);
    // Checked first, because at() throws when there is no entry for the window.
    ASSERT_EQ(calculationRun().runCompleted.count(&w), 1u);
    calculationRun().runCompleted.at (&w)(outcome);
    EXPECT_EQ(w.view().cell[RowHeatSum][0], f2(heat + 10));
    // Kept as a bare address for the lookup after the window is gone; it is compared, never
    // followed.
    const void *key = &w;
    complianceWindows().bbrText12().unload();
    // A deletion put off with deleteLater waits for the event loop. Sending those events now
    // destroys the window before its entry is looked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(calculationRun().runCompleted.count(key), 0u) << "a closed window no longer follows the runs";
}

} // namespace

namespace {

// The second opening hands over a context with the run's own result, yet the figure is 70.00, from
// the first context's result. So opening again refreshes the open window but does not exchange
// what it reads from; showBBRText12Afresh in the next test does that.
TEST_F(BBRText12Window, OpenedAgainWhileOpenItShowsTheResultThereIsNow) {
    NumberedTexts texts;
    ResultatRef shownResult = ResultatClass::create(texts);
    shownResult->HeatRad().setEne(0, 50000);
    ComplianceWindowContext c = programComplianceContext();
    c.result = [&shownResult] { return shownResult.get(); };
    BBRText12 &w = opened(std::move(c));
    EXPECT_EQ(w.view().cell[RowHeatSum][0], qeltest::inMachineSign("50.00"));
    // The result changed without a run the window was told of; the menu entry used again shows it.
    shownResult->HeatRad().setEne(0, 70000);
    BBRText12 &again = opened();
    EXPECT_EQ(&again, &w);
    EXPECT_EQ(again.view().cell[RowHeatSum][0], qeltest::inMachineSign("70.00"));
}

TEST_F(BBRText12Window, OpenedAfreshItShowsTheResultItIsGivenNow) {
    BBRText12 &w = opened();
    ASSERT_FALSE(w.view().cell[RowHeatSum][0].empty());
    // another result, as the co-run's combined one: 50 kWh/m² of radiator heat alone
    NumberedTexts texts;
    ResultatRef other = ResultatClass::create(texts);
    other->HeatRad().setEne(0, 50000);
    ComplianceWindowContext c = programComplianceContext();
    // Captured by value, so the context carries its own reference to the result and does not
    // depend on the local variable.
    c.result = [other] { return other.get(); };
    showBBRText12Afresh(std::move(c));
    QApplication::processEvents();
    // The window is fetched from its slot again, as the reference from the first opening need not
    // be the window shown now.
    BBRText12 *now = complianceWindows().bbrText12().form();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->view().cell[RowHeatSum][0], qeltest::inMachineSign("50.00"));
}

} // namespace

namespace {

plat::PictureBox *panel(BBRText12 &w, const char *name) {
    return w.ctl<plat::PictureBox>(name);
}

std::string helpText(BBRText12 &w) {
    return w.ctl<plat::Label>("TextInHelp")->Caption().toStdString();
}

// Help 6 is pressed before each case and its box closed, so the text 7449 is known to stand in the
// box. A case that expects 7449 with another button therefore shows that the button left the text
// as it was. Help 7 does not even show the box, but the timer starts all the same.
TEST_F(BBRText12Window, EachHelpButtonShowsItsTextAndTheBoxClosesByItself) {
    BBRText12 &w = opened();
    const auto T = [](int n) { return popt().Language().Strings(static_cast<std::int16_t>(n)); };
    // The zone help of BBR 16 is this fixed Swedish text, also when the language is English; that
    // of BBR 15 comes from the language file as text 7446.
    const std::string bbr16Zones = "Om byggnaden är belägen i Norrbottens län, Västerbottens län, Jämtlands "
                                   "län tillhör byggnaden klimatzon I "
                                   "\n\rOm byggnaden är belägen i Västernorrlands län, Gävleborgs län, "
                                   "Dalarnas län eller Värmlands län, "
                                   "tillhör byggnaden klimatzon II. \n\rÖvriga län tillhör klimatzon III. ";
    struct Case {
        int edition;
        int help;
        std::string text; // what the box says afterwards
        bool shown;
    };
    const Case cases[] = {
        {Bbr21, 0, T(7443), true},
        {Bbr21, 1, T(7444), true},
        {Bbr21, 2, T(7445), true},
        {Bbr21, 5, T(7448), true},
        {Bbr21, 6, T(7449), true},
        {Bbr15, 3, T(7446), true},
        {Bbr16, 3, bbr16Zones, true},
        {Bbr19, 3, T(7449), true}, // the zone help of a later edition leaves
                                   // the last text
        {Bbr21, 7, T(7449), false},
    };
    for (const Case &c : cases) {
        // Closes the box an earlier case left open, so that the visibility checked below comes
        // from this case's own button.
        w.HelpOk_Click(0);
        w.ctl<plat::CommandButton>("Help", 6)->click(); // the text before: 7449
        w.HelpOk_Click(0);
        choose(w, "Site", c.edition);
        w.ctl<plat::CommandButton>("Help", c.help)->click();
        EXPECT_EQ(helpText(w), c.text) << "Help " << c.help << " edition " << c.edition;
        // isVisibleTo looks at the panel's own state inside the window and does not depend on the
        // window itself being on the screen.
        EXPECT_EQ(panel(w, "Helpruta")->isVisibleTo(&w), c.shown) << "Help " << c.help;
        EXPECT_TRUE(w.helpTimer().isActive()) << "Help " << c.help;
        EXPECT_EQ(w.helpTimer().interval(), 10000);
    }
    // Ok closes it at once
    w.ctl<plat::CommandButton>("Help", 0)->click();
    qeltest::saveShotAs(w, "BBRText12_help_English");
    w.ctl<plat::CommandButton>("Helpok", 0)->click();
    EXPECT_FALSE(panel(w, "Helpruta")->isVisibleTo(&w));
    EXPECT_FALSE(w.helpTimer().isActive());
    // and the timer closes it by itself
    w.ctl<plat::CommandButton>("Help", 1)->click();
    ASSERT_TRUE(w.helpTimer().isActive());
    // Changing the interval of a running timer starts it again with the new one, so the test waits
    // 20 ms instead of ten seconds.
    w.helpTimer().setInterval(20);
    {
        // Waits for the timer itself: the window's own handler runs first and closes the box.
        QEventLoop loop;
        QObject::connect(&w.helpTimer(), &QTimer::timeout, &loop, &QEventLoop::quit);
        loop.exec();
    }
    EXPECT_FALSE(panel(w, "Helpruta")->isVisibleTo(&w));
    EXPECT_EQ(w.helpTimer().interval(), 10000) << "the next box again stays 10 s";
}

// Moving through the open list is not yet a choice. The name of the entry appears in ValInfo,
// while the caption of the type and the current index stay with BBR 15.
TEST_F(BBRText12Window, ScrollingTheEditionListNamesTheEntryAndChangesNothingElse) {
    BBRText12 &w = opened();
    choose(w, "Site", Bbr15);
    const QString shown = w.ctl<plat::Label>("ShowType")->Caption();
    const char *const names[] = {"BBR 12",        "BBR 15 (2010)", "BBR 19 (2011)", "BBR 20 (2013)",
                                 "BBR 21 (2014)", "BBR 22 (2015)", "ESTONIAN"};
    for (int i = 0; i < 7; ++i) {
        // Sent by hand, since the list is not dropped down in the test and no mouse moves over it.
        emit combo(w, "Site")->highlighted(i);
        EXPECT_EQ(w.ctl<plat::Label>("ValInfo")->Caption().toStdString(), names[i]) << i;
        EXPECT_EQ(w.ctl<plat::Label>("ShowType")->Caption(), shown) << i;
        EXPECT_EQ(combo(w, "Site")->currentIndex(), Bbr15) << i;
    }
}

// The label holds both columns in one text, so finding a figure there does not tell in which
// column it stands. The cells of the view are compared as well: index 1 is the day, 2 the night.
TEST_F(BBRText12Window, TheDaytimeAndNightTimeColumnsShowTheRunsParts) {
    ASSERT_NE(outcome.status, RunStatus::Failed);
    BBRText12 &w = opened();
    ResultatClass &R = state().run.results->Resultat();
    const QString shown = w.ctl<plat::Label>("DayNight")->text();
    EXPECT_TRUE(shown.contains("Dagtid") && shown.contains("Natttid"));
    // radiator heat and fans, each period's Wh/m² over 1000, and the heat sums of the periods
    const double day = (R.HeatRad().Ene(1) + R.HeatBatt().Ene(1) + R.HotWater().Ene(1)) / 1000;
    const double night = (R.HeatRad().Ene(2) + R.HeatBatt().Ene(2) + R.HotWater().Ene(2)) / 1000;
    for (const double v :
         std::initializer_list<double>{R.HeatRad().Ene(1) / 1000, R.HeatRad().Ene(2) / 1000,
                                       R.FanPart().Ene(1) / 1000, R.FanPart().Ene(2) / 1000, day, night})
        EXPECT_TRUE(shown.contains(QString::fromStdString(f2(v)))) << f2(v);
    EXPECT_EQ(w.view().cell[RowHeatSum][1], f2(day));
    EXPECT_EQ(w.view().cell[RowHeatSum][2], f2(night));
    // a next run's radiator heat by day reaches the column
    R.HeatRad().setEne(1, R.HeatRad().Ene(1) + 12340);
    // Refreshes through the window's slot, the other way to new figures beside the callback of an
    // ended run. The added 12340 Wh/m² must show as 12.34 kWh/m².
    refreshBBRText12AfterRun(complianceWindows().bbrText12());
    EXPECT_TRUE(w.ctl<plat::Label>("DayNight")->text().contains(QString::fromStdString(f2(day + 12.34))));
}

// In debug mode CmdPrint_Click takes neither the printer dialog nor the printout. It hides the
// buttons, waits a second and shows them again, which is why the state in the middle can be seen
// only from inside the wait.
TEST_F(BBRText12Window, DebugModeShowsTheTableForASecondAndPrintsNothing) {
    ComplianceWindowContext c = programComplianceContext();
    int asked = 0;
    c.optionalChoosePrinter = [&asked] {
        ++asked;
        return true;
    };
    c.debugMode = [] { return true; };
    BBRText12 &w = opened(std::move(c));
    // While the page shows, the window waits on its one-second timer; the test then lets it run out.
    bool hiddenWhileWaiting = false, waitingOnASecond = false;
    // Queued before the call below, which does not return until its wait is over. The events
    // handled during that wait run this function, and the interval of 0 then ends the wait at
    // once.
    QTimer::singleShot(0, &w, [&] {
        hiddenWhileWaiting = !w.ctl<plat::CommandButton>("CmdPrint")->isVisibleTo(&w);
        waitingOnASecond = w.debugTimer().isActive() && w.debugTimer().interval() == 1000;
        w.debugTimer().setInterval(0);
    });
    EXPECT_TRUE(w.CmdPrint_Click().isEmpty());
    EXPECT_TRUE(hiddenWhileWaiting);
    EXPECT_TRUE(waitingOnASecond);
    EXPECT_FALSE(w.debugTimer().isActive());
    EXPECT_EQ(asked, 0) << "no printer dialog";
    EXPECT_TRUE(fs::is_empty(dir.path())) << "no printout";
    for (const char *name : {"CmdPrint", "Print", "ShowSetting", "ok"})
        EXPECT_TRUE(w.ctl<plat::CommandButton>(name)->isVisibleTo(&w)) << name;
}

// The button for the information is offered for BBR 19, 21 and 22 in these cases and not for BBR
// 16. Which panel it opens depends on the building type, and each panel has a closing button of
// its own.
TEST_F(BBRText12Window, TheInformationPanelFollowsTheBuildingType) {
    struct Case {
        int edition;
        int type; // BuildingTypes option: 0 premises, 1 dwelling
        bool offered;
        const char *panel;
    };
    const Case cases[] = {{Bbr19, 1, true, "BostadInfo"},
                          {Bbr21, 0, true, "Lokalinfo"},
                          {Bbr22, 1, true, "BostadInfo"},
                          {Bbr16, 1, false, ""}};
    for (const Case &c : cases) {
        BBRText12 &w = opened();
        choose(w, "Site", c.edition);
        w.ctl<plat::OptionButton>("BuildingTypes", c.type)->setValue(true);
        // The settings are opened and confirmed so that the type set just before is taken over;
        // after that the information button is looked at.
        w.ShowSetting_Click();
        w.OK_Settings_Click();
        ASSERT_EQ(w.ctl<plat::CommandButton>("ViewInfo")->isVisibleTo(&w), c.offered) << c.edition;
        if (c.offered) {
            w.ctl<plat::CommandButton>("ViewInfo")->click();
            plat::PictureBox *p = panel(w, c.panel);
            EXPECT_TRUE(p->isVisibleTo(&w)) << c.panel;
            // The panel's geometry is given in the window's coordinates, so equality with the
            // window's own rectangle means that it covers all of it.
            EXPECT_EQ(p->geometry(), w.rect()) << "it covers the window";
            w.ctl<plat::CommandButton>(std::string(c.panel) == "BostadInfo" ? "BostadInfoCommand"
                                                                            : "LokalinfoCommand")
                ->click();
            EXPECT_FALSE(p->isVisibleTo(&w)) << c.panel;
        }
        complianceWindows().bbrText12().unload();
        QApplication::processEvents();
    }
}

// The window must tell its refusal through the services in its context and not through the
// program's prompt. Both are replaced, so a message that took the wrong way would be noticed.
TEST_F(BBRText12Window, ARefusedOkIsToldByThePromptTheWindowWasGiven) {
    qeltest::GivenMessages own;
    ComplianceWindowContext c = programComplianceContext();
    c.services = own.services;
    BBRText12 &w = opened(c);
    qeltest::ScriptedPrompt programPrompt; // asking it fails the test
    state().prompt = &programPrompt;
    // Element 1 of the requirement settings is the auxiliary share, element 0 the lighting share.
    const float aux = requirementSetting(project(), 1);
    w.ShowSetting_Click();
    w.ctl<plat::TextBox>("AuxPartFVal")->setText("abc");
    w.ok_Click();
    // The program gets its usual prompt back before the local one goes out of scope.
    state().prompt = &run.prompt;
    const std::string told = own.refusal();
    EXPECT_NE(told.find("(abc)"), std::string::npos) << told;
    EXPECT_EQ(requirementSetting(project(), 1), aux);
    complianceWindows().bbrText12().unload(); // before the messages it was given go
}

// Ok stores all or nothing. Lighting is given the valid share 50 each time, and it must not be
// stored either while the auxiliary box holds no number, or one below 0 or above 100.
TEST_F(BBRText12Window, OkRefusesABoxThatHoldsNoNumberOfItsRange) {
    BBRText12 &w = opened();
    EXPECT_EQ(qeltest::undeclaredBoxes(w), std::vector<std::string>{});
    EXPECT_EQ(qeltest::wrongMarks(w), std::vector<std::string>{});
    Project &p = project();
    const float light = requirementSetting(p, 0), aux = requirementSetting(p, 1);
    w.ShowSetting_Click();
    for (const char *bad : {"abc", "-1", "101"}) {
        w.ctl<plat::TextBox>("AuxPartFVal")->setText(bad);
        w.ctl<plat::TextBox>("LightPartFVal")->setText("50");
        w.ok_Click();
        EXPECT_EQ(requirementSetting(p, 0), light) << bad;
        EXPECT_EQ(requirementSetting(p, 1), aux) << bad;
        EXPECT_EQ(complianceWindows().bbrText12().form(), &w) << bad << ": the window stays open";
    }
}

} // namespace

namespace {

// With Edi ticked the window fills in the installed power itself from the heat supply and locks
// the box. Power type 1 is heat power and is divided by the COP, 9 / 3 = 3 kW; type 0 is already
// the electric power and stays 9 kW.
TEST_F(BBRText12Window, ThePowerBoxTakesTheElectricPowerOfTheHeatSupply) {
    heat::Primärenergi &supply = heat::HeatSupply();
    ASSERT_GE(supply.UnitNr, 1);
    heat::PrimärEnergiUnits &u = *supply.Unit(1);
    // The heat supply is shared by the whole program, so every value changed here is remembered
    // and put back at the end; otherwise later tests would calculate with this heat pump.
    const std::int16_t keptUnits = supply.UnitNr, keptFuel = u.Fuel().nr, keptType = u.Heater_TypeNr,
                       keptPowerType = u.LimitedPowerType;
    const float keptPower = u.LimitedPower, keptCop = u.LimitedPowerTypeData;
    // one electric heat pump of 9 kW heat power at COP 3: 3 kW of electric power
    supply.UnitNr = 1;
    u.Fuel().nr = heat::kElectricityFuel; // the library's electricity
    u.Heater_TypeNr = 2;
    u.LimitedPower = 9;
    u.LimitedPowerType = 1;
    u.LimitedPowerTypeData = 3;
    BBRText12 &w = opened();
    choose(w, "Site", Bbr21);
    w.ctl<plat::OptionButton>("BuildingTypes", 0)->click(); // premises
    w.ctl<plat::CheckBox>("ElectricHeat")->setValue(1);
    w.ctl<plat::CheckBox>("Edi", 0)->setValue(1);
    EXPECT_EQ(w.ctl<plat::TextBox>("InstallPower")->text().toStdString(), "3");
    EXPECT_FALSE(w.ctl<plat::TextBox>("InstallPower")->isEnabled());
    // given as compressor power the 9 kW count whole
    u.LimitedPowerType = 0;
    // The unit was changed behind the window's back, so the window has to be told to work out the
    // power again.
    w.BuildingTypeAuto();
    EXPECT_EQ(w.ctl<plat::TextBox>("InstallPower")->text().toStdString(), "9");
    // hand entry: the box is the user's again
    w.ctl<plat::CheckBox>("Edi", 0)->setValue(0);
    EXPECT_TRUE(w.ctl<plat::TextBox>("InstallPower")->isEnabled());
    // The window goes before the old values return, so it is not open while the supply changes
    // under it.
    complianceWindows().bbrText12().unload();
    supply.UnitNr = keptUnits;
    u.Fuel().nr = keptFuel;
    u.Heater_TypeNr = keptType;
    u.LimitedPowerType = keptPowerType;
    u.LimitedPower = keptPower;
    u.LimitedPowerTypeData = keptCop;
}

} // namespace

namespace {

// The printer is accepted and the page then fails, so this is another way out than a cancelled
// dialog. The result is an empty path and message 2730, and the buttons must be visible again, or
// the window could not be used any further.
TEST_F(BBRText12Window, AFailedPrintoutGivesTheControlsBack) {
    ComplianceWindowContext c = programComplianceContext();
    c.optionalPrintSettings = nullptr; // no print settings: the page cannot be made
    c.optionalChoosePrinter = [] { return true; };
    BBRText12 &w = opened(std::move(c));
    EXPECT_TRUE(w.CmdPrint_Click().isEmpty());
    EXPECT_EQ(w.ctl<plat::Label>("Message")->Caption().toStdString(), popt().Language().Strings(2730));
    for (const char *name : {"CmdPrint", "Print", "ShowSetting", "ViewInfo_BBR", "ok"})
        EXPECT_TRUE(w.ctl<plat::CommandButton>(name)->isVisibleTo(&w)) << name;
}

// The Estonian rules have no Swedish zone to store. The OK of the panel says so, leaves the stored
// climate zone as it was and still closes the panel.
TEST_F(BBRText12Window, TheSettingsOkUnderTheEstonianRulesSaysThereIsNoZone) {
    BBRText12 &w = opened();
    const std::int16_t zone2008 = climate().BbrVersion;
    choose(w, "Site", Estonia);
    w.ShowSetting_Click();
    w.OK_Settings_Click();
    EXPECT_EQ(w.ctl<plat::Label>("Message")->Caption().toStdString(), "icke vald enhet!");
    EXPECT_EQ(climate().BbrVersion, zone2008);
    EXPECT_FALSE(w.ctl<plat::PictureBox>("Settings")->isVisibleTo(&w));
}

} // namespace

namespace {

TEST_F(BBRText12Window, TheHeatingCaptionOfEachEditionInTheWindowAndOnThePrintout) {
    struct Case {
        int edition;
        int type;    // BuildingTypes option before BBR 22: 0 premises, 1 dwelling; BBR 22: the category
        int caption; // 0: "Eluppvärmd lokal", 7442, or the category text 7433 / 7434 with " med elvärme"
    };
    // The caption follows both edition and type. BBR 22 and a dwelling under BBR 21 build it from
    // the category text, premises under BBR 19 have a fixed Swedish caption, and a BBR 15 dwelling
    // keeps the form's own text 7442.
    const Case cases[] = {
        {Bbr22, 4, 7434}, {Bbr22, 0, 7433}, {Bbr19, 0, 0}, {Bbr21, 1, 7433}, {Bbr15, 1, 7442}};
    ComplianceWindowContext c = programComplianceContext();
    c.optionalChoosePrinter = [] { return true; };
    for (const char *file : {"English.cod", "Svenska.cod"}) {
        language(file);
        const auto say = [](int n) { return popt().Language().Strings(static_cast<std::int16_t>(n)); };
        for (const Case &k : cases) {
            // The context is passed by copy, so the same one serves all the windows of the two
            // loops.
            BBRText12 &w = opened(c);
            choose(w, "Site", k.edition);
            // BBR 22 takes its category from a list, the older editions from the pair of option
            // buttons, so the same number means different things: 0 is a small house in the list
            // but premises among the buttons.
            if (k.edition == Bbr22)
                choose(w, "BuildType_Combo", k.type);
            else
                w.ctl<plat::OptionButton>("BuildingTypes", k.type)->click();
            w.ctl<plat::CheckBox>("ElectricHeat")->setValue(1);
            const std::string expected = k.caption == 0      ? std::string("Eluppvärmd lokal")
                                         : k.caption == 7442 ? say(7442)
                                                             : say(7458) + say(k.caption) + " med elvärme";
            EXPECT_EQ(w.ctl<plat::CheckBox>("ElectricHeat")->Caption().toStdString(), expected)
                << file << " " << k.edition << " " << k.type;
            // A dwelling names its heating among the printed conditions, premises only in the category line.
            const bool premises = k.edition == Bbr22 ? k.type >= 4 : k.type == 0;
            const QString pdf = w.CmdPrint_Click();
            ASSERT_FALSE(pdf.isEmpty());
            const qeltest::PdfReadBack page = qeltest::readPdf(pdf.toStdString());
            // the form's own caption, by its longest word, is printed only where it is the caption
            std::string word;
            // The page is searched word by word. The longest word of the caption is the one least
            // likely to turn up in another text, so it stands for the whole caption.
            std::istringstream words(say(7442));
            for (std::string each; words >> each;)
                if (each.size() > word.size())
                    word = each;
            if (k.caption != 7442) {
                EXPECT_EQ(page.find(word), nullptr) << file << " " << k.edition << ": " << word;
            }
            EXPECT_EQ(w.view().conditions[7], premises ? std::string() : expected)
                << file << " " << k.edition;
            fs::remove(pdf.toStdString());
            // The Atemp box holds the project's area and is not refused.
            plat::TextBox *atemp = w.ctl<plat::TextBox>("Atemp");
            w.ShowSetting_Click();
            // For BBR 15 the box is not looked at; under the other editions it must be visible and
            // must accept the area it was filled with.
            if (k.edition != Bbr15) {
                EXPECT_TRUE(atemp->isVisibleTo(&w));
                EXPECT_FALSE(NumericBoxes::isMarked(atemp)) << atemp->text().toStdString();
            }
            EXPECT_EQ(qeltest::wrongMarks(w), std::vector<std::string>{}) << file << " " << k.edition;
            complianceWindows().bbrText12().unload();
            QApplication::processEvents();
        }
    }
}

// Each setting of the window reaches the requirement line, the limits as the regulations give them.
TEST_F(BBRText12Window, EachSettingReachesTheRequirementLines) {
    const float area = project().Qe_Totalyta;
    // The power limit grows with the area above 130 m². A smaller project would not reach that
    // part of the formula.
    ASSERT_GT(area, 130);
    BBRText12 &w = opened();
    const auto requirement = [&w] { return w.view().requirementValue; };
    // The order matters: each check builds on the choices before it. For BBR 21 dwellings the
    // electric heating lowers the limit from 90 to 55 in zone III and from 130 to 95 in zone I.
    choose(w, "Site", Bbr21);
    w.ctl<plat::OptionButton>("BuildingTypes", 1)->click(); // dwelling
    w.ctl<plat::OptionButton>("ZonSel", 0)->click();        // zone III
    w.ctl<plat::CheckBox>("ElectricHeat")->setValue(0);
    EXPECT_EQ(requirement(), qeltest::inMachineSign("90.00"));
    EXPECT_EQ(w.view().powerLine, "");
    w.ctl<plat::CheckBox>("ElectricHeat")->setValue(1);
    EXPECT_EQ(requirement(), qeltest::inMachineSign("55.00"));
    // zone III: 4.5 kW and 0.025 kW per m² above 130 m²
    const float limit = static_cast<float>(4.5 + 0.025 * (double(area) - 130));
    EXPECT_NE(w.view().powerLine.find(
                  "(Max enlig NNR = " + vb::CStr(limit, qel::machineNumberFormat().decimalSign) + "kW)"),
              std::string::npos)
        << w.view().powerLine;
    w.ctl<plat::OptionButton>("ZonSel", 2)->click(); // zone I
    EXPECT_EQ(requirement(), qeltest::inMachineSign("95.00"));
    w.ctl<plat::CheckBox>("ElectricHeat")->setValue(0);
    EXPECT_EQ(requirement(), qeltest::inMachineSign("130.00"));
    // the edition: BBR 16 zone I without electric heating allows 150
    choose(w, "Site", Bbr16);
    // The zone is clicked again after the change of edition, so the expected 150 does not depend
    // on what the change does to the options.
    w.ctl<plat::OptionButton>("ZonSel", 2)->click();
    EXPECT_EQ(requirement(), qeltest::inMachineSign("150.00"));
    EXPECT_NE(w.view().umLine.find(qeltest::inMachineSign("(Max enligt BBR = 0.5)")), std::string::npos)
        << w.view().umLine;
    // BBR 22: Småhus in zone I, electric: 95; the category "Småhus < 50 m²" has none
    choose(w, "Site", Bbr22);
    choose(w, "BuildType_Combo", 0);
    w.ctl<plat::OptionButton>("ZonSel", 3)->click();
    w.ctl<plat::CheckBox>("ElectricHeat")->setValue(1);
    EXPECT_EQ(requirement(), qeltest::inMachineSign("95.00"));
    // 5.5 kW and 0.035 kW per m² above 130 m², stated as a whole number
    const double bbr22Limit = 5.5 + 0.035 * (double(area) - 130);
    EXPECT_NE(w.view().powerLine.find("(Max enlig BBR = " + std::to_string(std::lround(bbr22Limit)) + "kW)"),
              std::string::npos)
        << w.view().powerLine;
    choose(w, "BuildType_Combo", 1);
    EXPECT_EQ(requirement(), "Inget krav");
    // The settings panel's OK keeps what the requirement lines show.
    w.ShowSetting_Click();
    w.OK_Settings_Click();
    EXPECT_EQ(requirement(), "Inget krav");
    // Going back to the first category brings back 95.00, so the zone and the electric heating
    // outlived both the category without a limit and the OK of the panel.
    choose(w, "BuildType_Combo", 0);
    EXPECT_EQ(requirement(), qeltest::inMachineSign("95.00"));
}

} // namespace

namespace {

// A choice of the window: the edition, the category (BBR 22's list index, else the BuildingTypes option:
// 0 premises, 1 dwelling) and the zone option.
struct ComplianceChoice {
    int edition;
    int category;
    // The option's index, not the zone's name. The three-zone editions count 0, 1, 2 for zones
    // III, II, I; BBR 22 counts 0 to 3 for zones IV, III, II, I.
    int zone;
};

// The edition comes first, since it decides whether the category is taken from the list or the
// buttons and what the zone option means. Ok then stores the choice and closes the window, and the
// events are run so that the next opening starts from the project.
void chooseAndStore(BBRText12 &w, const ComplianceChoice &c) {
    choose(w, "Site", c.edition);
    if (c.edition == Bbr22)
        choose(w, "BuildType_Combo", c.category);
    else
        w.ctl<plat::OptionButton>("BuildingTypes", c.category)->click();
    w.ctl<plat::OptionButton>("ZonSel", c.zone)->click();
    w.ok_Click();
    QApplication::processEvents();
}

// Gives the index of the checked option, or -1 when none is checked, which no expected zone can
// match.
int zoneShown(BBRText12 &w) {
    for (int i = 0; i < 4; ++i)
        if (w.ctl<plat::OptionButton>("ZonSel", i)->isChecked())
            return i;
    return -1;
}

// Whatever the project before chose, a new office is judged as premises and a new dwelling as a dwelling,
// both in BBR 21's zone III of the default climate: 80 and 90 kWh/m² without electric heating.
TEST_F(BBRText12Window, ANewProjectTakesItsKindsCategoryAndZoneWhateverWasChosenBefore) {
    // Covers both building types under older editions and dwellings as well as premises under BBR
    // 22, in different zones. Anything left over from them in the new project would show as a
    // wrong edition, type, zone or limit.
    const ComplianceChoice before[] = {{Bbr15, 1, 1}, {Bbr16, 0, 2}, {Bbr16, 1, 1}, {Bbr19, 1, 2},
                                       {Bbr20, 0, 1}, {Bbr21, 1, 2}, {Bbr21, 0, 1}, {Bbr22, 4, 1},
                                       {Bbr22, 5, 2}, {Bbr22, 0, 3}, {Bbr22, 2, 0}};
    for (const ComplianceChoice &c : before)
        for (const int kind : {1, 2}) {
            SCOPED_TRACE(std::to_string(c.edition) + " " + std::to_string(c.category) + " " +
                         std::to_string(c.zone) + ", then the new " + (kind == 1 ? "office" : "dwelling"));
            chooseAndStore(opened(), c);
            // Kind 1 is the office and 2 the dwelling. The new project is made after the choice
            // was stored, so it has the chance to inherit it.
            NewProject(static_cast<std::int16_t>(kind));
            BBRText12 &w = opened();
            EXPECT_EQ(combo(w, "Site")->currentIndex(), Bbr21);
            EXPECT_EQ(zoneShown(w), 0) << "zone III";
            EXPECT_EQ(w.view().requirement.premises, kind == 1);
            EXPECT_EQ(w.view().requirement.energyLimit, kind == 1 ? 80.0f : 90.0f);
            complianceWindows().bbrText12().unload();
            QApplication::processEvents();
        }
}

// A choice stored under one edition and read under another: BBR 22's premises stay premises and each
// zone stays the same zone, whichever list numbers it.
TEST_F(BBRText12Window, AnotherEditionReadsTheStoredCategoryAndZoneByItsOwnList) {
    struct Case {
        ComplianceChoice stored;
        int edition;
        bool premises;
        int zone;
        float limit; // kWh/m² without electric heating; 0: not checked
    };
    // Between the two lists a zone moves by one place: zone II is option 2 under BBR 22 and option
    // 1 under the others. Zone IV has no counterpart there and becomes option 0, zone III. The
    // category is carried over as premises or dwelling, as the older editions know no finer
    // division.
    const Case cases[] = {
        {{Bbr22, 4, 1}, Bbr21, true, 0, 80},   // Lokaler, zone III
        {{Bbr22, 5, 2}, Bbr19, true, 1, 100},  // Lokaler < 50 m², zone II
        {{Bbr22, 0, 2}, Bbr21, false, 1, 110}, // Småhus, zone II
        {{Bbr22, 2, 0}, Bbr20, false, 0, 90},  // Flerbostadshus, zone IV: the three-zone editions' zone III
        {{Bbr21, 0, 1}, Bbr22, true, 2, 0},    // premises, zone II
        {{Bbr19, 1, 2}, Bbr22, false, 3, 0},   // dwelling, zone I
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.stored.edition) + " " + std::to_string(c.stored.category) + " " +
                     std::to_string(c.stored.zone) + " read under " + std::to_string(c.edition));
        chooseAndStore(opened(), c.stored);
        BBRText12 &w = opened();
        // The edition is changed in the open window and not stored, so category and zone come from
        // the choice made under the other edition.
        choose(w, "Site", c.edition);
        EXPECT_EQ(zoneShown(w), c.zone);
        EXPECT_EQ(w.view().requirement.premises, c.premises);
        if (c.limit > 0) {
            EXPECT_EQ(w.view().requirement.energyLimit, c.limit);
        }
        complianceWindows().bbrText12().unload();
        QApplication::processEvents();
    }
}

// An older edition stored with one of BBR 22's premises categories opens on premises.
TEST_F(BBRText12Window, AnOlderEditionOpensBbr22sPremisesCategoriesAsPremises) {
    for (const int category : {0, 4, 5, 1, 2, 3}) {
        SCOPED_TRACE(category);
        requirementSetting(project(), kEditionElement) = Bbr21;
        project().BbrTable(0) = static_cast<std::int16_t>(category);
        project().BbrTable(1) = 0;
        BBRText12 &w = opened();
        const bool premises = category == 0 || category >= 4;
        EXPECT_EQ(w.ctl<plat::OptionButton>("BuildingTypes", 0)->isChecked(), premises);
        EXPECT_EQ(w.view().requirement.premises, premises);
        // Zone option 0 is zone III under BBR 21, so without electric heating the limit is 80 for
        // premises and 90 for dwellings. It confirms that the type reaches the calculation and not
        // just the button.
        EXPECT_EQ(w.view().requirement.energyLimit, premises ? 80.0f : 90.0f);
        complianceWindows().bbrText12().unload();
        QApplication::processEvents();
    }
}

} // namespace
