// The builders of the result views, the cooling-limit and production-system runs, the page frame, the
// missing-file window and the climate and shading dialogs, each used as the program uses it after the
// default project's run: what it shows is the open project's and its run's, and what it does reaches them.
#include "batch/forms/change_results.h"
#include "climate/climate_globals.h"
#include "climate/forms/climate_windows_state.h"
#include "common/forms/file_dialog.h"
#include "common/helper_services.h"
#include "compliance/compliance_rules.h"
#include "engine/engine_state.h"
#include "heatsupply/heat_supply_globals.h"
#include "heatsupply/primar_energi.h"
#include "heatsupply/production_system.h"
#include "platform/folders.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_message_loop.h"
#include "platform/registry_store.h"
#include "platform/vb.h"
#include "printing/form_header_number.h"
#include "project/project_model.h"
#include "results/forms/energybalance_temp.h"
#include "results/forms/indoortempcalc.h"
#include "results/forms/persol.h"
#include "results/forms/results_window.h"
#include "results/forms/results_windows_state.h"
#include "results/result_rows.h"
#include "results/result_store.h"
#include "results/resultat_class.h"
#include "settings/forms/missing_file_window.h"
#include "settings/missing_file.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/main_module_globals.h"
#include "startup/program_state.h"
#include "support/figures.h"
#include "support/helper_fakes.h"
#include "support/qt_calculated_program.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_climate_windows.h"
#include "ui/forms/program_co_run.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_heat_windows.h"
#include "ui/forms/program_page_frame.h"
#include "ui/forms/program_results.h"
#include "ui/forms/program_window_contexts.h"
#include "ui/forms/windows_state_access.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace qel;

// The fixture adds nothing of its own; it gives these tests their name, and the temporary root
// folder, the scripted prompt and the shown day type come from the base. The tests write straight
// into program-wide state such as popt(), project() and mainModule(), and mostly check through the
// same accessors, so a value set for a check has to be set before the builder or window that reads
// it is made.
class OpenedWindowSeams : public qeltest::CalculatedProgram {};

// The result is searched for as text inside captions, so its rounding and its decimal point have
// to match what the window writes.
std::string oneDecimal(double v) {
    return qeltest::fixedText(v, 1);
}

// A caption's or box's figure, whatever the decimal sign.
double figure(QString text) {
    // The text is taken by value, so the replacement changes only this copy: "12,5" becomes "12.5"
    // and is read as 12.5. Every comma is turned into a point, so the helper suits figures without
    // thousands separators.
    return qeltest::parseDouble(text.replace(',', '.').toStdString());
}

// Returns a reference, so a missing store has to be thrown: a fatal gtest assertion cannot be used
// in a function that returns a value. The exception fails the calling test with its message
// instead of letting it go on with a null pointer.
ResultStore &store() {
    ResultStore *s = programResultStore();
    if (!s)
        throw std::logic_error("no result store after the run");
    return *s;
}

TEST_F(OpenedWindowSeams, ThePersonsAndSunWindowShowsTheRunsYearlyHeat) {
    // The yearly figures are kept per day type, so the test has to read the same one that the
    // window shows.
    const int U = shownDayType();
    const auto &data = store().PersolData;
    // The sun's and the persons' heat of the day and the night part, Wh/m²; their sums in kWh/m².
    const double sun = (data.at(U).at(8).at(1) + data.at(U).at(8).at(2)) / 1000.0;
    // Row 4 holds the persons' heat and row 8 the sun's, with the day part in column 1 and the
    // night part in column 2. With 9000 and 3300 Wh/m² the sum is 12.3 kWh/m². A wrong index
    // throws through at() instead of reading past the table.
    const double persons = (data.at(U).at(4).at(1) + data.at(U).at(4).at(2)) / 1000.0;
    // Anything below 0.05 would be written as 0.0, just as an empty result would, and the caption
    // check would then prove nothing.
    ASSERT_GT(sun, 0.05) << "the default building has windows in the sun";
    ASSERT_GT(persons, 0.05);
    Persol::State state;
    // The captions are read without the window being shown, so they have to be filled once it is
    // built. The state is declared first and so is destroyed after the window built on it.
    Persol w(state, programPersolInputs(), NumberFormat{});
    // The colon and space in front pin the start of the number: a search for "2.3 kWh/m2" alone
    // would also be found in a caption that says 12.3.
    EXPECT_NE(w.Tr(2)->Caption().toStdString().find(": " + oneDecimal(sun) + " kWh/m2"), std::string::npos)
        << w.Tr(2)->Caption().toStdString();
    EXPECT_NE(w.Tr(5)->Caption().toStdString().find(": " + oneDecimal(persons) + " kWh/m2"),
              std::string::npos)
        << w.Tr(5)->Caption().toStdString();
}

TEST_F(OpenedWindowSeams, TheTemperatureBalanceShowsTheRunsClassPowersAndKeepsTheTypedRange) {
    const EngineState &e = calculationRun().engine();
    // The checks sit in a callback, which would be skipped without a sound if the window never
    // came up. This flag turns that case into a failure.
    bool shown = false;
    // The callback is registered before the window is opened, and it unloads the window itself
    // when its checks are done.
    qeltest::whenShown<EnergybalanceTemp>("EnergybalanceTemp", [&](EnergybalanceTemp &w) {
        shown = true;
        // The table at 0 °C, class 0: the day part's power of each part of the balance, W/m².
        w.Text1()->setBoxText(QStringLiteral("0"));
        // A balance of zeros would match empty labels just as well, so the heating power has to be
        // clearly above zero before the captions are compared.
        ASSERT_GT(std::abs(e.heatBalance.TempClassPartEnergy(1, 1, 0)), 0.05f)
            << "the default building heats at 0 °C";
        // The captions have two decimals, so rounding moves a value by at most 0.005; the extra
        // 1e-6 covers floating-point noise at exactly half a step. 12.344 may be shown as 12.34,
        // but 12.35 would fail.
        for (int i : {1, 3, 11})
            EXPECT_NEAR(figure(w.LocObj(1, i)->Caption()), e.heatBalance.TempClassPartEnergy(1, i, 0),
                        0.005 + 1e-6)
                << i;
        // The range typed goes into the program's balance-view settings.
        w.Frtemp()->setBoxText(QStringLiteral("-30"));
        // Checked while the window is still open: typing alone has to store the value, without
        // waiting for the unload. -30 is exact as a float, so plain equality holds.
        EXPECT_EQ(mainModule().BalanceViewSetting[1], -30.0f);
        w.Unload();
    });
    showEnergybalanceTemp(resultsWindows().energybalanceTemp(), programBalanceViewContext());
    EXPECT_TRUE(shown);
}

// The temperature balance shows the kept range in the session's decimal sign, and reads it back unchanged.
TEST_F(OpenedWindowSeams, TheTemperatureBalanceShowsTheKeptRangeInTheSessionsDecimalSign) {
    for (const char *decimal : {",", "."}) {
        SCOPED_TRACE(decimal);
        // The number format is replaced before the window is opened, so that both the writing and
        // the reading back of the range meet the new sign. Each round installs its own settings
        // object.
        helperServices().texts = std::make_shared<qeltest::SettingsOnMachine>(NumberFormat{decimal, " "});
        // Element 1 is the lower end of the range and element 2 the upper. Both values have a
        // fraction that is exact in binary, so the sign shows in the text and the later comparison
        // can be exact.
        mainModule().BalanceViewSetting[1] = -12.5f;
        mainModule().BalanceViewSetting[2] = 17.5f;
        std::string from, to;
        // The texts are copied out into strings that outlive the window, since its boxes cannot be
        // read once it has been unloaded.
        qeltest::whenShown<EnergybalanceTemp>("EnergybalanceTemp", [&](EnergybalanceTemp &w) {
            from = w.Frtemp()->text().toStdString();
            to = w.Tltemp()->text().toStdString();
            w.Unload();
        });
        showEnergybalanceTemp(resultsWindows().energybalanceTemp(), programBalanceViewContext());
        EXPECT_EQ(from, std::string("-12") + decimal + "5");
        EXPECT_EQ(to, std::string("17") + decimal + "5");
        // Reading with the wrong sign would lose or misplace the fraction, for example leaving -12
        // where -12.5 was kept, even though the text on show looked right.
        EXPECT_EQ(mainModule().BalanceViewSetting[1], -12.5f) << "read back as it was kept";
        EXPECT_EQ(mainModule().BalanceViewSetting[2], 17.5f);
    }
}

TEST_F(OpenedWindowSeams, TheResultsWindowShowsTheOpenProjectsRunAndName) {
    Project &p = project();
    // The name is set before the results source and the window's context are built, so both are
    // made from a project that already has it.
    p.Ps_AktuelProjectFile = (root.path() / "Seams house.qel").string();
    ResultsSource src = programResultsSource();
    src.settings.Precentation_Mode_G = 1; // the energy bars with the energy table
    src.settings.Precentation_Mode_D = 1;
    src.settings.StaplesPropESort = 1; // kWh/m²
    src.settings.ResDecimals = 1;
    // The slot is declared before the reference to the window it loads, and the window is used
    // only within the slot's lifetime.
    plat::FormSlot<ResultsWindow> slot;
    ResultsWindow &w = slot.load(programResultsWindowContext());
    w.resize(1200, 830);
    w.show();
    w.showRun({}, src);
    EXPECT_EQ(w.ctl<plat::Label>("Text1", 0)->Caption().toStdString(), p.Ps_AktuelProjectFile);
    // Row i of the energy table is the result's component i, its day part in kWh/m².
    std::int16_t group = 0;
    for (std::int16_t i : {0, 1, 2}) {
        // Ene(1) is the day part in Wh/m², so 12340 becomes 12.34 and is shown as 12.3 with the
        // one decimal chosen above. That is why the comparison allows 0.05, half of the last
        // decimal shown.
        const double day = GetObject(store().Resultat(), i, group)->Ene(1) / 1000.0;
        EXPECT_NEAR(figure(w.ctl<plat::Label>("Resdag_E", i)->Caption()), day, 0.05 + 1e-6) << i;
    }
    // A workbook that cannot be written is told through the program's prompt.
    const fs::path blocker = root.path() / "a file";
    // The blocker is an ordinary file used as if it were a folder. No file can be created beneath
    // it, whatever rights the user running the test has, so the save fails in the same way
    // everywhere.
    qeltest::writeAll(blocker, "x");
    // The hook answers in place of the file dialog, so no window waits for a user. It captures a
    // local path by reference and is therefore cleared before the test ends.
    fileDialogHook() = [&](const FileDialogRequest &) { return (blocker / "results.xlsx").string(); };
    // Earlier steps may already have asked something, so the test counts the one message added and
    // not the total.
    const std::size_t before = prompt.asked().size();
    w.CopyToExcel_Click();
    fileDialogHook() = {};
    EXPECT_EQ(prompt.asked().size(), before + 1);
    EXPECT_FALSE(fs::exists(blocker / "results.xlsx"));
}

TEST_F(OpenedWindowSeams, TheResultEditorShowsTheProjectsAreaAndItsOkPutsTheTypedOneIntoTheProject) {
    Project &p = project();
    // An empty owner combined with the store's address gives a reference that points at the result
    // without owning it. The store keeps the result and has to outlive the editor's use of it.
    const ResultatRef current(ResultatRef{}, &store().Resultat());
    ChangeResultsForm &w = showChangeResults(programChangeResultsContext(current, 0, 0, p.Qe_Totalyta));
    auto *area = w.ctl<plat::TextBox>("totyta");
    EXPECT_NEAR(figure(area->text()), p.Qe_Totalyta, 0.05);
    // Rounding first gives a whole number, so the typed text needs no decimal sign, and adding 17
    // makes it differ from the old area by at least 16.5. An area of 150.4 becomes 167.
    const float typed = std::round(p.Qe_Totalyta) + 17;
    area->setText(QString::number(static_cast<double>(typed)));
    w.ok_Click();
    // Lets the events queued by OK run before the project is read again.
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(project().Qe_Totalyta, typed) << "OK put the typed area into the open project";
}

TEST_F(OpenedWindowSeams, TheCoolingLimitHostReadsTheShownDayTypesLimitsAndItsRunWritesThemIntoTheProject) {
    Project &p = project();
    const std::int16_t U = shownDayType();
    // The limit is set before the host is built, and 27.25 is exact in binary, so it can be
    // compared for equality when it comes back.
    p.Lv_MaxTillatenTemp(U, 1) = 27.25f; // a limit of its own
    const std::shared_ptr<CoolingLimitHost> host = programCoolingLimitHost();
    CoolingLimitValues v = host->values();
    EXPECT_EQ(v.MaxTemp, 27.25f);
    EXPECT_EQ(v.MinTemp, p.Lv_MinTillatenTemp(U, 1));
    {
        // The dialog opens on the machine power the run's cooling needed: the larger of the day's and the
        // night's peak, W/m², over the open project's floor, in kW.
        Indoortempcalc w(host, popt().Language(), programServices());
        // The call names QWidget's show explicitly, so a show declared by the dialog's own class
        // is bypassed.
        w.QWidget::show();
        ResultatClass &r = store().Resultat();
        // The two cooling sources are added within each part before the larger part is taken,
        // since both run at the same time. A day peak of 20 W/m² against 12 at night over 150 m²
        // gives 20 × 150 / 1000 = 3.00 kW.
        const double day = r.CoolMachEl().Eff(1) + r.CoolMachWaterEl().Eff(1);
        const double night = r.CoolMachEl().Eff(2) + r.CoolMachWaterEl().Eff(2);
        EXPECT_NEAR(figure(w.aktuell_coolm()->Caption()), std::max(day, night) * p.Qe_Totalyta / 1000.0,
                    0.005 + 1e-6)
            << w.aktuell_coolm()->Caption().toStdString();
    }
    // Differs from the 27.25 set above, so finding it in the project proves that the run wrote it
    // there.
    v.MaxTemp = 26.75f;
    const CoolingRunReading reading = host->run(v);
    EXPECT_TRUE(reading.completed) << reading.reason;
    EXPECT_EQ(project().Lv_MaxTillatenTemp(U, 1), 26.75f) << "the run tried the limit in the open project";
    const EngineState &e = calculationRun().engine();
    // The class is held within -100 to 100 before it is used as an index: a highest class of 130
    // would read the entry for 100. It is taken after host->run, so it belongs to the new run.
    const int c = std::clamp<int>(e.climate.TempClassMax[0], -100, 100);
    EXPECT_EQ(reading.indoorDay, e.roomTemps.ReturnTemp_Room[U][1][c]) << "read from that run";
}

// The year's accounts of a unit over its three uses: 2 heat produced, 3 fuel bought.
double account(const heat::Primärenergi &supply, int step, int unit) {
    double sum = 0;
    for (int use = 1; use <= 3; ++use)
        sum += supply.Energy(0, use, step, unit);
    return sum;
}

TEST_F(OpenedWindowSeams, TheProductionSystemHostRunsTheWorkingCopyInTheProjectsPlaceAndPutsItBack) {
    // A reference to the program's own slot, not a copy of its content: the host works on this
    // very slot, and the checks below look at what it holds afterwards.
    std::unique_ptr<heat::Primärenergi> &slot = heat::heatGlobals().HeatSupply;
    ASSERT_NE(slot, nullptr);
    // The address is remembered so that the test can tell the same object coming back from another
    // one with equal values.
    heat::Primärenergi *own = slot.get();
    const int nr = own->UnitNr;
    ASSERT_NE(own->Unit(nr), nullptr);
    const float ownEfficiency = own->Unit(nr)->Efficiency;
    auto copy = std::make_unique<heat::Primärenergi>(own->services());
    copy->CopyOf(*own);
    const float typed = 0.625f; // exact in binary, and no default heater's
    // With equal efficiencies the test could not tell whether the copy or the project's own supply
    // had been run, nor whether the own one was left alone.
    ASSERT_NE(ownEfficiency, typed);
    copy->Unit(nr)->Efficiency = typed;
    const std::unique_ptr<heat::ProductionSystemHost> host = programProductionSystemHost(slot);
    host->calculate(copy);
    EXPECT_EQ(slot.get(), own) << "the project's own supply is back";
    EXPECT_EQ(own->Unit(nr)->Efficiency, ownEfficiency);
    // The working copy has to be back in the caller's hands after the run, because the accounts
    // are read from it next.
    ASSERT_NE(copy, nullptr);
    // The copy was run: fuel bought = heat produced / (efficiency × energy content of the fuel).
    const double produced = account(*copy, 2, nr);
    // With nothing produced the expected fuel and its tolerance would both be 0, and a supply that
    // was never run would pass.
    ASSERT_GT(produced, 0.0) << "the default project's heater produces heat";
    // With 10000 produced, an efficiency of 0.625 and an energy content of 10, the fuel bought is
    // 10000 / 6.25 = 1600. The project's own efficiency would give another figure, so this shows
    // which supply was calculated.
    const double expected = produced / (typed * static_cast<double>(copy->Unit(nr)->Energy));
    EXPECT_NEAR(account(*copy, 3, nr), expected, expected * 1e-4);
    // The real stamp depends on the clock, so the field is set to a known value and only checked
    // for having changed.
    project().Pv_ChangeTime = -1;
    host->StampDateTime();
    EXPECT_NE(project().Pv_ChangeTime, -1) << "the change is dated";
}

TEST_F(OpenedWindowSeams, ThePageFrameCarriesTheOpenProjectsNameDayTypeAndClimate) {
    Project &p = project();
    p.Ps_AktuelProjectFile = (root.path() / "Seams frame.qel").string();
    const PageFrameInputs in = programPageFrameInputs(2);
    // The header carries the file name alone, although the project holds the full path.
    EXPECT_EQ(PrintFormHeaderNumber(3, 0, 0, in.headerTexts), "Seams frame.qel");
    EXPECT_EQ(in.USERDAY_I, 2);
    EXPECT_EQ(in.climateName, climate().ChosenSiteName);
    // Two empty names would also be equal, so the comparison above needs this to mean anything.
    EXPECT_FALSE(in.climateName.empty());
}

TEST_F(OpenedWindowSeams, TheMissingFileWindowSpeaksTheProgramsLanguageAndAnswersIntoItsSettings) {
    ProgramSettings &s = popt();
    const fs::path climate = root.path() / "Chosen";
    fs::create_directories(climate);
    // The file on disk ends in .clm while the window is asked for .CLM. The answer expected below
    // has the spelling on disk, so the match has to ignore case and return the name found.
    qeltest::writeAll(climate / "37416 Stockholm.clm", "x");
    plat::FormSlot<StartSelectFile> slot;
    StartSelectFile &w = slot.load(programMissingFileContext(slot));
    w.FileNameT()->setCaption("37416 Stockholm.CLM");
    w.DirPath()->setText(QString::fromStdString(climate.string()));
    w.File1()->setPattern("*.clm");
    // Cleared first, so that the 1 found at the end comes from this window's OK.
    IniDirChosen() = 0;
    w.show();
    ASSERT_FALSE(s.Language().Strings(286).empty());
    EXPECT_EQ(w.ok()->Caption().toStdString(), s.Language().Strings(286));
    // The click is queued before the wait starts and is delivered once events are handled inside
    // it. A direct click here would come before the wait had begun.
    QTimer::singleShot(0, &w, [&w] { w.ok()->click(); });
    plat::QtMessageLoop loop;
    waitForMissingFileAnswer(loop,
                             {s.AnserString, s.AnserString2, s.AnserString3, s.AnserLogical, IniDirChosen()});
    EXPECT_EQ(popt().AnserString, "¤ok");
    EXPECT_EQ(popt().AnserString2, climate.string());
    EXPECT_EQ(popt().AnserString3, "37416 Stockholm.clm");
    EXPECT_EQ(IniDirChosen(), 1);
    // Deletions put off until later are carried out now, while what the window was built from
    // still exists, and not at some later point outside this test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Its end button asks the program to end and takes the window from the slot it was built for, so the search
// stops waiting.
TEST_F(OpenedWindowSeams, TheMissingFileWindowsEndButtonEndsTheProgramAndLeavesItsSlot) {
    plat::FormSlot<StartSelectFile> slot;
    StartSelectFile &w = slot.load(programMissingFileContext(slot));
    w.show();
    // Shows that the request was not left over from earlier, so the one checked after the click
    // comes from the button.
    ASSERT_FALSE(programEndRequested());
    w.end_program()->click();
    EXPECT_TRUE(programEndRequested());
    EXPECT_FALSE(slot.isLoaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Its reset buttons work on the program's own registry and on the folders the builder names, the current one
// and the program's, given here as temporary ones: Reset asks, removes the program's versions and the
// folders' qel.ini and ends the program; Reset All removes the maker's whole key. Nothing else goes.
TEST_F(OpenedWindowSeams, TheMissingFileWindowsResetsClearTheProgramsRegistryAndTheFoldersSettingsFiles) {
    plat::RegistryStore &registry = settingsGlobals().registry();
    const std::string version = "HKEY_CURRENT_USER\\Software\\Kelvaro\\QEL_2012";
    const std::string other = "HKEY_CURRENT_USER\\Software\\Other";
    ASSERT_TRUE(registry.writeString(version, "FirstDate", "2012/01/02"));
    ASSERT_TRUE(registry.writeString(other, "a", "b"));
    const fs::path current = root.path() / "Current", program = root.path() / "Program";
    // Each folder also gets a file that the resets must leave alone; its content is checked after
    // both of them.
    for (const fs::path &folder : {current, program}) {
        fs::create_directories(folder);
        qeltest::writeAll(folder / "other.ini", "kept");
    }
    // Called before each reset, because the first one removes the files. The two spellings of the
    // name make sure that files are found whatever their case.
    const auto settingsFiles = [&] {
        qeltest::writeAll(current / "qel.ini", "x");
        qeltest::writeAll(program / "QEL.INI", "x");
    };
    // First checks which folders the builder named, then puts the temporary ones in their place,
    // so the resets never touch the real current folder or the program's own.
    const auto folders = [&](plat::FormSlot<StartSelectFile> &slot) {
        StartSelectFile::Context c = programMissingFileContext(slot);
        std::error_code ec;
        EXPECT_GE(c.settingsFolders.size(), 2u);
        // A fatal assertion cannot be used in a lambda that returns a value, so this test keeps a
        // list that is too short from being indexed.
        if (c.settingsFolders.size() >= 2) {
            EXPECT_EQ(c.settingsFolders[0], fs::current_path(ec));
            EXPECT_EQ(c.settingsFolders[1], plat::folders::programFolder());
        }
        c.settingsFolders = {current, program};
        return c;
    };

    settingsFiles();
    {
        plat::FormSlot<StartSelectFile> slot;
        StartSelectFile &w = slot.load(folders(slot));
        w.show();
        // The answer has to be queued before the click, since Reset asks its question while the
        // click is being handled.
        prompt.answer(MsgResult::Yes);
        w.Reset()->click();
        EXPECT_FALSE(registry.keyExists(version)) << "the program's version is gone";
        EXPECT_TRUE(registry.value(other, "a").has_value()) << "another program's key stays";
        EXPECT_FALSE(fs::exists(current / "qel.ini"));
        EXPECT_FALSE(fs::exists(program / "QEL.INI"));
        EXPECT_TRUE(programEndRequested());
        EXPECT_FALSE(slot.isLoaded());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The first reset removed this key, so it is written again; otherwise the check after Reset
    // All would pass without the button doing anything.
    ASSERT_TRUE(registry.writeString(version, "FirstDate", "2012/01/02"));
    settingsFiles();
    {
        plat::FormSlot<StartSelectFile> slot;
        StartSelectFile &w = slot.load(folders(slot));
        w.show();
        w.Reset_All()->click();
        EXPECT_FALSE(registry.keyExists("HKEY_CURRENT_USER\\Software\\Kelvaro")) << "the maker's key is gone";
        EXPECT_TRUE(registry.value(other, "a").has_value());
        EXPECT_FALSE(fs::exists(current / "qel.ini"));
        EXPECT_FALSE(fs::exists(program / "QEL.INI"));
        // Unlike Reset, this button leaves the window loaded, so the test has to unload it itself.
        EXPECT_TRUE(slot.isLoaded()) << "the window waits";
        slot.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    for (const fs::path &folder : {current, program})
        EXPECT_EQ(qeltest::readAll(folder / "other.ini"), "kept");
}

// It flags the language the program speaks, and its change button asks the program's file dialog (the
// program gives the window none of its own) and lists the folder of the file chosen there.
TEST_F(OpenedWindowSeams,
       TheMissingFileWindowFlagsTheProgramsLanguageAndChangesThroughTheProgramsFileDialog) {
    const fs::path elsewhere = root.path() / "Elsewhere";
    fs::create_directories(elsewhere);
    qeltest::writeAll(elsewhere / "37416 Stockholm.clm", "x");
    std::vector<FileDialogRequest> asked;
    // Records each request and answers with the same file, so the test can see both that the
    // program's dialog was asked and what became of its answer.
    fileDialogHook() = [&](const FileDialogRequest &r) {
        asked.push_back(r);
        return (elsewhere / "37416 Stockholm.clm").string();
    };
    struct Case {
        const char *language, *file;
        int flag;
    };
    for (const Case &k : {Case{"Svenska", "Svenska.cod", 1}, Case{"English", "English.cod", 0}}) {
        SCOPED_TRACE(k.language);
        popt().Language().DefinedLanguage = k.language;
        std::string file = k.file;
        popt().Language().SetLanguage(file);
        asked.clear();
        // Emptied in each round, so that the second language cannot pass on the answer left by the
        // first.
        popt().AnserString3.clear();
        plat::FormSlot<StartSelectFile> slot;
        StartSelectFile::Context c = programMissingFileContext(slot);
        EXPECT_FALSE(c.optionalShowOpenDialog) << "the program's own file dialog asks";
        StartSelectFile &w = slot.load(std::move(c));
        w.FileNameT()->setCaption("37416 Stockholm.CLM");
        w.show();
        QCoreApplication::processEvents();
        // All three flags are checked, so exactly one may be showing: number 1 for Svenska and
        // number 0 for English. isHidden tells whether the flag itself was hidden, whatever the
        // state of its parents.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(!w.flag(i)->isHidden(), i == k.flag) << "flag " << i;
        w.Change()->click();
        EXPECT_EQ(asked.size(), 1u);
        EXPECT_EQ(w.DirPath()->text().toStdString(), elsewhere.string());
        EXPECT_EQ(popt().AnserString3, "37416 Stockholm.clm") << "the file chosen is the answer";
        slot.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The hook refers to locals of this test and must not outlive them.
    fileDialogHook() = {};
}

TEST_F(OpenedWindowSeams, TheStandardSitesReadPutsTheSitesClimateZoneIntoTheOpenProject) {
    const SelOrtSveby::Actions a = programSelOrtSvebyContext();
    // A site of the regulation's zone 1, which the compliance settings hold as choice 3 - 1.
    climate().ChosenSiteNr = 37417;
    // The version, the zone choice and the change time all start at values that differ from those
    // expected, so each of them has to be written by the step after the read.
    climate().BbrVersion = 0;
    float &zoneChoice = compliance::requirementSetting(project(), compliance::kZoneElement);
    zoneChoice = -1;
    project().Pv_ChangeTime = -1;
    // The action is called directly, without opening the site window, so only the builder's own
    // work is tested.
    a.afterRead();
    EXPECT_EQ(climate().BbrVersion, 1);
    EXPECT_EQ(compliance::requirementSetting(project(), compliance::kZoneElement), 2.0f);
    EXPECT_NE(project().Pv_ChangeTime, -1) << "the site read into the open project is dated";
}

// The site map opened through its builder shows the settings' zone question, takes the one ticked on OK
// into the settings and refreshes the results; its list button opens the site list.
TEST_F(OpenedWindowSeams, TheSiteMapAsksTheSettingsZoneQuestionAndSwitchesToTheList) {
    // Both starting values are tried, so ticking and clearing are each carried through: 0 has to
    // become 1, and 1 has to become 0.
    for (const std::int16_t asked : {std::int16_t{0}, std::int16_t{1}}) {
        SCOPED_TRACE(asked);
        popt().GetBBRZone = asked;
        projectGlobals().ResultsRefresh = 0;
        SelOrt &w = showSelOrt(climateWindows(), climate(), climateHost(), popt().Language(),
                               programServices(), programSiteMapContext());
        // Checked before the returned reference is used: the window stays loaded only if there
        // were sites to list.
        ASSERT_TRUE(climateWindows().selOrt().isLoaded()) << "the climate folder lists the sites";
        auto *zone = w.ctl<plat::CheckBox>("BBRZon");
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(zone->Value(), asked);
        zone->setValue(asked == 0 ? 1 : 0);
        w.ctl<plat::CommandButton>("Command1")->click();
        QCoreApplication::processEvents();
        EXPECT_FALSE(climateWindows().selOrt().isLoaded()) << "the project's own site is accepted";
        EXPECT_EQ(popt().GetBBRZone, asked == 0 ? 1 : 0);
        EXPECT_EQ(projectGlobals().ResultsRefresh, 1);
    }

    // Mode 0 stands for the map and 1 for the list. Starting from 0 makes the switch made by the
    // button visible.
    popt().ClimatInputMode = 0;
    SelOrt &w = showSelOrt(climateWindows(), climate(), climateHost(), popt().Language(), programServices(),
                           programSiteMapContext());
    auto *list = w.ctl<plat::CommandButton>("nompa");
    // The click below comes from code, so whether a user could see the button is checked
    // separately.
    ASSERT_FALSE(list->asWidget()->isHidden());
    list->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(popt().ClimatInputMode, 1);
    EXPECT_FALSE(climateWindows().selOrt().isLoaded());
    EXPECT_TRUE(climateWindows().selOrtInt().isLoaded());
    climateWindows().selOrtInt().unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The site list opened through its builder shows the open project's climate correction; OK stores the typed
// one for both day types, refreshes the results and dates the change; its map button opens the map.
TEST_F(OpenedWindowSeams, TheSiteListShowsAndStoresTheOpenProjectsClimateCorrection) {
    Project &p = project();
    p.SpecialClimateFlag(1) = p.SpecialClimateFlag(2) = 1;
    // Element 12 holds the correction of each day type. Both get the same value here, and both are
    // checked after OK, because the window has a single box for the two.
    p.SpecialValue(1, 12) = p.SpecialValue(2, 12) = 1.5f;
    p.Pv_ChangeTime = -1;
    projectGlobals().ResultsRefresh = 0;
    // The sign comes from the program's services, so the texts compared and typed follow the
    // session's format.
    const std::string sign = programServices().numberFormat().decimalSign;
    SelOrtInt &w = showSelOrtInt(climateWindows(), climate(), climateHost(), popt().Language(),
                                 programServices(), programSiteListContext());
    ASSERT_TRUE(climateWindows().selOrtInt().isLoaded()) << "the climate folder lists the sites";
    auto *degrees = w.ctl<plat::TextBox>("SpecialeclimateVal");
    EXPECT_EQ(degrees->text().toStdString(), vb::CStr(1.5f, sign));
    EXPECT_EQ(w.ctl<plat::CheckBox>("Specialeclimate")->Value(), 1);
    // The new value differs from the old one in sign as well as size, and is exact in binary, so
    // the project can be checked for equality.
    qeltest::typeInto(degrees, vb::CStr(-2.5f, sign).c_str());
    w.ctl<plat::CommandButton>("Command1")->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(climateWindows().selOrtInt().isLoaded());
    EXPECT_EQ(project().SpecialValue(1, 12), -2.5f);
    EXPECT_EQ(project().SpecialValue(2, 12), -2.5f);
    EXPECT_EQ(projectGlobals().ResultsRefresh, 1);
    EXPECT_NE(project().Pv_ChangeTime, -1) << "the correction is dated";

    popt().ClimatInputMode = 1;
    // The first window was unloaded by its OK button, so the map button is pressed on a newly
    // opened one.
    SelOrtInt &again = showSelOrtInt(climateWindows(), climate(), climateHost(), popt().Language(),
                                     programServices(), programSiteListContext());
    again.ctl<plat::CommandButton>("Wievmap")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(popt().ClimatInputMode, 0);
    EXPECT_TRUE(climateWindows().selOrt().isLoaded());
    climateWindows().selOrt().unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(OpenedWindowSeams, TheShadingDialogsGetTheProjectClimatesLimitsAndAskThroughTheGivenPrompt) {
    Project &p = project();
    p.SolSkParA(1) = -3.5f; // limits of their own
    p.SolSkParB(1) = 14.5f;
    // A second prompt, separate from the fixture's own, so that it can be seen which of the two
    // receives the message.
    qeltest::ScriptedPrompt asker;
    asker.okBoxesAnswerThemselves();
    // Built after the limits are set, because the context carries them as values of its own.
    const SolSkPar::ProgramContext c = programSolarShadeContext(asker);
    EXPECT_EQ(c.climateLow, -3.5f);
    EXPECT_EQ(c.climateHigh, 14.5f);
    EXPECT_EQ(c.text(1144), popt().Language().Strings(1144));
    EXPECT_FALSE(c.text(1144).empty());
    // The fixture's prompt may already hold earlier messages, so its count is compared before and
    // after, while the new prompt has to hold exactly one.
    const std::size_t before = prompt.asked().size();
    c.services.tell("Seams shading");
    ASSERT_EQ(asker.asked().size(), 1u);
    EXPECT_EQ(asker.asked().back().text, "Seams shading");
    EXPECT_EQ(prompt.asked().size(), before) << "not the program's own prompt";
}

} // namespace
