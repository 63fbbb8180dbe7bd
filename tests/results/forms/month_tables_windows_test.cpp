// The monthly result table, its printout and export, and the presentation options, each opened through its
// own opener on the program started on its shipped data, in English and in Swedish.
#include "results/forms/month_data.h"
#include "results/forms/month_data_print.h"
#include "results/forms/option_res.h"
#include "results/forms/results_window.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_results.h"

#include "common/forms/desktop_open.h"
#include "common/forms/window_slot.h"
#include "common/number_locale.h"
#include "engine/run_driver.h"
#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "results/forms/results_windows_state.h"
#include "results/result_store.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/init_program.h"
#include "startup/open_project_files.h"
#include "startup/program_state.h"
#include "support/figures.h"
#include "support/pdf_words.h"
#include "support/qt_captions_fit.h"
#include "support/qt_number_boxes.h"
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
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <zip.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <tuple>

namespace {

namespace fs = std::filesystem;
using namespace qel;

// The cells of the first sheet of a workbook, by reference ("C2"), as written.
std::map<std::string, std::string> readSheet(const std::string &path) {
    // An archive that can't be opened gives an empty map, and a missing entry gives empty XML, so
    // the failure surfaces in the caller, where cells.at throws for the absent reference.
    std::map<std::string, std::string> cells;
    int error = 0;
    zip_t *z = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!z)
        return cells;
    // Reads one archive entry whole, 4096 bytes at a time. The loop ends on 0 (end of entry) and
    // on a negative count (read error) alike, so a failed read leaves the text short or empty.
    auto entry = [&](const char *name) {
        std::string out;
        if (zip_file_t *f = zip_fopen(z, name, 0)) {
            char buf[4096];
            zip_int64_t n;
            while ((n = zip_fread(f, buf, sizeof buf)) > 0)
                out.append(buf, static_cast<size_t>(n));
            zip_fclose(f);
        }
        return out;
    };
    // Both entries must be read before zip_close, since the lambda reads through the open archive.
    // The XML is parsed afterwards from the copies.
    const std::string s = entry("xl/sharedStrings.xml"), w = entry("xl/worksheets/sheet1.xml");
    zip_close(z);
    pugi::xml_document strings, sheet;
    strings.load_string(s.c_str());
    sheet.load_string(w.c_str());
    std::vector<std::string> shared;
    // The position in this list is the index that cells refer to, so an item without a direct text
    // child still has to be pushed, as an empty string.
    for (auto si : strings.child("sst").children("si"))
        shared.push_back(si.child("t").text().get());
    for (auto row : sheet.child("worksheet").child("sheetData").children("row"))
        for (auto c : row.children("c")) {
            const std::string v = c.child("v").text().get();
            // A cell of type "s" holds an index, not its text: a value of 3 stands for shared[3],
            // and an index past the list throws. Other cells keep their value text unchanged.
            cells[c.attribute("r").value()] =
                std::string(c.attribute("t").value()) == "s" ? shared.at(std::stoul(v)) : v;
        }
    return cells;
}

// The parameter is the name of a language file, and every TEST_P below runs once per language.
// Each run starts the program anew on its own temporary folder and ends with the windows closed.
class MonthTablesWindows : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override {
        state->prompt = &prompt;
        state->messageLoop = &loop;
        prompt.okBoxesAnswerThemselves();
        // A fatal failure here ends SetUp and skips the test body, but TearDown still runs. It
        // therefore has to cope with a main window that was never made.
        ASSERT_TRUE(qeltest::useShippedDataInEnglish(root.path()));
        ASSERT_TRUE(qeltest::useShippedLanguage(GetParam()));
        InitProgram();
        ASSERT_TRUE(initProgram().completed);
        ProgramSettings &s = popt();
        s.StaplesPropESort = 1; // kWh/m²
        // One decimal is what kWh() formats with, and it is the value the Cancel test expects to
        // get back. Changing it here means changing both.
        s.ResDecimals = 1;
        mainWindow = std::make_unique<Grunden>();
        installProgramWindows(mainWindow.get());
        mainWindow->resize(1280, 900);
        mainWindow->show();
        installProgramResults();
        QApplication::processEvents();
        // Collects the paths that would be opened with the desktop, so a test can read the
        // exported file itself. The lambda holds this fixture's address, which is why TearDown
        // clears it.
        openDocumentHook() = [this](const std::string &path) { opened.push_back(path); };
    }
    void TearDown() override {
        // The hook goes first, so that nothing closed below can reach the fixture through it
        // later.
        openDocumentHook() = {};
        // The main window is left out of the loop because the unique_ptr owns it. The other
        // windows close while it still exists.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top != mainWindow.get())
                top->close();
        mainWindow.reset();
        // Deferred deletions normally wait for an event loop to come round. Sending them here
        // destroys those widgets now, before the fixture's prompt, loop and state go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A suffix that keeps the kept files of the two language runs apart. Any parameter other than
    // the Swedish file counts as English.
    std::string language() const { return std::string(GetParam()) == "Svenska.cod" ? "sv" : "en"; }
    void shot(QWidget &w, const std::string &name) {
        const fs::path png = root.path() / (name + "_" + language() + ".png");
        // An assertion in a helper returns from the helper alone: the failure is recorded and the
        // calling test goes on.
        ASSERT_TRUE(w.grab().save(QString::fromStdString(png.string())));
        qeltest::keepFile(png, png.filename().string());
    }
    // Goes through the real menu action, so a missing or disabled menu item fails too. As a
    // failure here doesn't stop the caller, tests check the form for null after calling it. Events
    // are processed so the window is up on return.
    void trigger(const char *menu) {
        QAction *a = mainWindow->menuAction(menu);
        ASSERT_NE(a, nullptr) << menu;
        ASSERT_TRUE(a->isEnabled()) << menu;
        a->trigger();
        QApplication::processEvents();
    }
    // A store energy (Wh/m²) as the table shows it in kWh/m² with one decimal.
    static std::string kWh(double whPerM2) {
        // Rounds to one decimal with halves going upward before printing, instead of leaving the
        // rounding to the format. 12360 becomes 12.36, then 123.6, plus 0.5 is 124.1, floored to
        // 124, and shows as 12.4.
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.1f", std::floor(whPerM2 / 1000.0 * 10 + 0.5) / 10);
        std::string t = buf;
        // The table writes the machine's decimal sign, so the expected text must too, or the
        // comparison fails on a machine set to a comma.
        if (const auto dot = t.find('.'); dot != std::string::npos)
            t.replace(dot, 1, machineDecimalSign());
        return t;
    }

    // Members are destroyed in reverse order, so the folder, declared first, outlasts the windows
    // and everything else that may use its files.
    qeltest::TempDir root;
    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::ScriptedMessageLoop loop;
    std::unique_ptr<Grunden> mainWindow;
    std::vector<std::string> opened;
};

TEST_P(MonthTablesWindows, TheMonthTableShowsTheRunForTheChosenPartOfTheDay) {
    trigger("mnuMonthValues");
    MonthData *w = resultsWindows().monthData().form();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    ResultatClass &r = programResultStore()->Resultat();
    // Grid rows and columns count from 0. Column 0 is the total that the export heads "Total"; row
    // 0 is heating and row 7 is lighting.
    EXPECT_EQ(w->grid().Res(0, 0)->Caption().toStdString(), kWh(r.HeatRad().Ene(0)));
    EXPECT_EQ(w->grid().Res(7, 0)->Caption().toStdString(), kWh(r.LightPart().Ene(0)));
    // Without this check a run with no lighting would make the comparisons of row 7 pass on zeros
    // and prove nothing.
    EXPECT_NE(w->grid().Res(7, 0)->Caption().toStdString(), kWh(0)) << "the default project has lighting";
    // The expected name is the same in both language runs.
    EXPECT_EQ(w->grid().MyLabel(5)->Caption(), QStringLiteral("Maj"));
    EXPECT_EQ(qeltest::captionsCut(*w), std::vector<std::string>{});
    EXPECT_EQ(qeltest::textNumbersShown(*w), std::vector<std::string>{});
    shot(*w, "month_data");

    // The button's index is also the index passed to Ene() and the value kept in the window's
    // state, so part 2 is checked in all three places.
    w->DayPart_(2)->click();
    QApplication::processEvents();
    EXPECT_EQ(w->grid().Res(7, 0)->Caption().toStdString(), kWh(r.LightPart().Ene(2)));
    EXPECT_EQ(resultsWindows().monthData().state.MonthTableSelection[1], 2);

    // The export: the shown table read back from the workbook opened with the desktop.
    w->ExportButton()->click();
    // Must be fatal, since opened[0] is read next. It also catches an export that opens its file
    // twice.
    ASSERT_EQ(opened.size(), 1u);
    const auto cells = readSheet(opened[0]);
    EXPECT_EQ(cells.at("B2"), w->grid().Desc_E(0)->Caption().toStdString());
    EXPECT_EQ(cells.at("C1"), "Total");
    // The sheet has a heading row and counts from 1, so grid row 7 lands on sheet row 9. The cell
    // must equal the rounded figure on screen, not the full-precision result.
    EXPECT_EQ(qeltest::parseDouble(cells.at("C9")),
              MonthCellNumber(w->grid().Res(7, 0)->Caption().toStdString()));
    // The tolerance is half of the last shown decimal: a result of 12.36 is written as 12.4, which
    // is 0.04 off.
    EXPECT_NEAR(qeltest::parseDouble(cells.at("C9")), r.LightPart().Ene(2) / 1000.0, 0.05);
    EXPECT_EQ(cells.at("B28"), "Total El");

    // Fresh results: twice the floor area halves every figure per m²; the printout reads the new run for
    // the part of the day the window shows, before the window itself is rebuilt.
    Project &p = project();
    p.Qe_Totalyta *= 2;
    CalculateOpenProject({.startedFrom = "test"});
    QApplication::processEvents();
    // The store is asked again because r was taken before the new calculation. The expected text
    // must come from the fresh run.
    const std::string fresh = kWh(programResultStore()->Resultat().LightPart().Ene(2));
    w->PrintButton()->click();
    // The form is fetched straight after the click, with no event processing between, because it
    // closes itself once its print job is done.
    MonthDataPrint *print = resultsWindows().monthDataPrint().form();
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->grid().Res(7, 0)->Caption().toStdString(), fresh);
    // This state belongs to the window's slot, not to the form, so it can still be read after the
    // form has unloaded.
    const MonthDataPrint::State &printed = resultsWindows().monthDataPrint().state;
    EXPECT_EQ(printed.lastError, "");
    ASSERT_FALSE(printed.lastPdf.empty());
    // Named in the language of the moment.
    EXPECT_EQ(std::filesystem::path(printed.lastPdf).filename().string(), popt().Language().Strings(9475));
    EXPECT_TRUE(qeltest::toldWhere(prompt, printed.lastPdf));
    const qeltest::PdfReadBack pdf = qeltest::readPdf(printed.lastPdf);
    bool found = false;
    // The word must match the whole figure, sign and decimals included; a part of a longer number
    // doesn't count.
    for (const qeltest::PdfWord &word : pdf.words)
        found = found || word.text == fresh;
    EXPECT_TRUE(found) << "the printout holds the fresh night value " << fresh;
    // Its one page numbered as every printout's: "sida 1 (1)", and 1 in its Page box.
    const std::string pageBox = popt().Language().Strings(2472);
    EXPECT_EQ(pdf.pages, 1);
    // Takes the text up to its first space. Without a space, find gives npos and the whole text is
    // used.
    EXPECT_TRUE(qeltest::numberedAsThePaper(pdf, pageBox.substr(0, pageBox.find(' '))));
    EXPECT_EQ(qeltest::captionsCut(*print), std::vector<std::string>{});
    EXPECT_EQ(qeltest::textNumbersShown(*print), std::vector<std::string>{});
    shot(*print, "month_data_print");
    qeltest::keepFile(printed.lastPdf, "month_data_printout_" + language() + ".pdf");
    // The form closes itself after its print job; the test waits for its own signal of that.
    if (resultsWindows().monthDataPrint().isLoaded()) {
        QEventLoop loop;
        bool unloaded = false;
        // Naming the local loop as context ends the connection when the loop is destroyed, so the
        // lambda can't run later on variables that are gone.
        QObject::connect(print, &plat::Form::unloaded, &loop, [&] {
            unloaded = true;
            loop.quit();
        });
        QTimer::singleShot(60 * 1000, &loop, &QEventLoop::quit); // only against a hang; fails below
        loop.exec();
        EXPECT_TRUE(unloaded);
    }
    EXPECT_FALSE(resultsWindows().monthDataPrint().isLoaded());
}

// The printable twin the Print button opens is kept where the table's opener said, not in the program's
// window state, and shows the table's figures.
TEST_P(MonthTablesWindows, ThePrintButtonOpensTheTwinTheOpenerKeeps) {
    // Slots of the test's own stand in for the program's. The program's two slots must stay
    // unloaded throughout, which shows that the opener's slots are the ones used.
    plat::FormSlot<MonthData> table;
    plat::FormSlot<MonthDataPrint> twin;
    showMonthData(table, twin, programMonthDataSource());
    ASSERT_TRUE(table.isLoaded());
    EXPECT_FALSE(resultsWindows().monthData().isLoaded());
    table.form()->PrintButton()->click();
    QApplication::processEvents();
    ASSERT_TRUE(twin.isLoaded());
    EXPECT_FALSE(resultsWindows().monthDataPrint().isLoaded());
    ResultatClass &r = programResultStore()->Resultat();
    // No part of the day has been clicked in this table, so the twin is expected to show index 0.
    EXPECT_EQ(twin.form()->grid().Res(7, 0)->Caption().toStdString(), kWh(r.LightPart().Ene(0)));
    EXPECT_EQ(twin.state.lastError, "");
    twin.unload();
    table.unload();
    // Runs the pending deletions while both slots still exist, before they go out of scope.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_P(MonthTablesWindows, TheOptionsKeepEverySettingAndStoreNothingOnARefusal) {
    // The values must be in place before the menu opens the window. Most of them differ from one
    // another, so two settings swapped on the way through the window would show up in the checks
    // after OK.
    ProgramSettings &s = popt();
    s.StaplesPropMaxCol = 15;
    s.StaplesPropNrOfCol = 14;
    s.StaplesPropAutoStore = 1;
    s.StaplesPropAutoStoreInCol = 13;
    s.StaplesPropEAuto = 0;
    s.StaplesPropPAuto = 0;
    // 250.5 is exact in single precision, so the check after OK can compare for equality.
    s.StaplesPropEMax = 250.5f;
    s.StaplesPropEMin = -10;
    s.StaplesPropPMax = 80;
    s.StaplesPropPMin = 5;
    s.StaplesPropELab = 7;
    s.StaplesPropETic = 14;
    s.StaplesPropPLab = 3;
    s.StaplesPropPTic = 9;
    s.StaplesPropESort = 6;
    // A negative value means a number of digits, a positive one a number of decimals: -3 shows as
    // 3 in the digits box with option 2 chosen.
    s.ResDecimals = -3;
    s.StaplesPropStacking = True;
    s.UseEnergyCost = 1;
    auto &columns = resultsWindows().resultsWindow().state.model->columns;
    // Column names count from 1, while the list boxes below count from 0. All 15 get a name, one
    // more than the 14 columns in use.
    for (int i = 1; i <= 15; ++i)
        columns.SetStaplename(i, "Col " + std::to_string(i));
    s.StaplesPropAutoStoreName = "Latest";

    trigger("MNUScreenOptions");
    OptionRes *w = resultsWindows().optionRes().form();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->TotNrC()->ListCount(), 15);
    EXPECT_EQ(w->NrOfDigit()->BoxText(), QStringLiteral("3"));
    // An axis end shows in the decimal sign the box reads it back in.
    EXPECT_EQ(w->StaplesPropEMaxT()->BoxText().toStdString(),
              "250" + machineNumberFormat().decimalSign + "5");
    EXPECT_TRUE(w->DigOption(2)->Value());
    EXPECT_TRUE(w->ChangeCosts()->isEnabled()) << "the prices dialog opens from here";
    EXPECT_FALSE(w->HideIns(1)->isVisible()) << "the energy cost row is shown";
    EXPECT_EQ(qeltest::captionsCut(*w), std::vector<std::string>{});
    EXPECT_EQ(qeltest::textNumbersShown(*w), std::vector<std::string>{});
    shot(*w, "option_res");

    // A refused box: nothing is stored, the window stays.
    w->TotNrC()->setListIndex(3);
    w->TotNrC_Click();
    EXPECT_EQ(w->AutotNrC()->ListIndex(), 3) << "shrinking the count moves the automatic column";
    w->StaplesPropPMaxT()->setBoxText(QStringLiteral("abc"));
    EXPECT_FALSE(w->StaplesProbOk_Click());
    // The count was changed in the window before the refusal, so 14 here shows that OK checks
    // every box before storing the first setting.
    EXPECT_EQ(s.StaplesPropNrOfCol, 14);
    EXPECT_EQ(s.StaplesPropPMax, 80.0f);
    ASSERT_FALSE(prompt.asked().empty());
    EXPECT_NE(prompt.asked().back().text.find("Power staples max value"), std::string::npos);
    EXPECT_TRUE(resultsWindows().optionRes().isLoaded());

    // OK stores every setting as shown; the names of columns 13 and up survive.
    w->TotNrC()->setListIndex(13);
    w->TotNrC_Click();
    w->AutotNrC()->setListIndex(12);
    // The bad text must be replaced, or OK would refuse again.
    w->StaplesPropPMaxT()->setBoxText(QStringLiteral("80"));
    ASSERT_TRUE(w->StaplesProbOk_Click());
    QApplication::processEvents();
    EXPECT_FALSE(resultsWindows().optionRes().isLoaded());
    EXPECT_EQ(s.StaplesPropNrOfCol, 14);
    EXPECT_EQ(s.StaplesPropAutoStoreInCol, 13);
    EXPECT_EQ(s.StaplesPropEMax, 250.5f);
    EXPECT_EQ(s.StaplesPropEMin, -10.0f);
    EXPECT_EQ(s.StaplesPropPMin, 5);
    EXPECT_EQ(s.StaplesPropPTic, 9);
    EXPECT_EQ(s.StaplesPropESort, 6);
    EXPECT_EQ(s.ResDecimals, -3);
    EXPECT_TRUE(static_cast<bool>(s.StaplesPropStacking));
    EXPECT_EQ(s.UseEnergyCost, 1);
    // Column 13 is the one that may change. Its neighbours 12 and 14 guard against a store that is
    // one off, and 15 against dropping names beyond the columns in use.
    auto &after = resultsWindows().resultsWindow().state.model->columns;
    EXPECT_EQ(after.GetStaplename(13), "Latest") << "the automatic column takes the latest run's name";
    EXPECT_EQ(after.GetStaplename(14), "Col 14");
    EXPECT_EQ(after.GetStaplename(15), "Col 15");
    EXPECT_EQ(after.GetStaplename(12), "Col 12");
}

TEST_P(MonthTablesWindows, TheOptionsRefuseALetterOrAnImpossibleNumberInEveryBox) {
    ProgramSettings &s = popt();
    // With both automatic scales off, the axis boxes can be typed in and so take part in the
    // check.
    s.StaplesPropEAuto = 0;
    s.StaplesPropPAuto = 0;
    s.StaplesPropEMax = 250;
    s.StaplesPropPMax = 80;
    s.StaplesPropELab = 7;
    s.ResDecimals = 2;
    trigger("MNUScreenOptions");
    OptionRes *w = resultsWindows().optionRes().form();
    ASSERT_NE(w, nullptr);
    // The tuple holds copies taken at the moment of the call, so before stays fixed while later
    // calls read the current settings.
    const auto stored = [&s] {
        return std::tuple(s.StaplesPropEMax, s.StaplesPropEMin, s.StaplesPropPMax, s.StaplesPropPMin,
                          s.StaplesPropELab, s.StaplesPropETic, s.StaplesPropPLab, s.StaplesPropPTic,
                          s.ResDecimals);
    };
    const auto before = stored();
    // The helpers return one line per box at fault, and each becomes a failure of its own, so a
    // single run names them all.
    for (const std::string &line : qeltest::undeclaredBoxes(*w))
        ADD_FAILURE() << line;
    for (const std::string &line : qeltest::wrongMarks(*w))
        ADD_FAILURE() << line;
    // Each reachable box in turn: letters, then a number beyond its range; OK says so and stores nothing.
    const size_t asked = prompt.asked().size();
    for (const std::string &line :
         qeltest::okRefusesBadBoxes(*w, "StaplesProbOk", [&] { return stored() == before; }))
        ADD_FAILURE() << line;
    EXPECT_GT(prompt.asked().size(), asked);
    ASSERT_TRUE(resultsWindows().optionRes().isLoaded());
    // A red decimals box changes no figure of the results window.
    w->NrOfDecimal()->setBoxText(QStringLiteral("x"));
    EXPECT_EQ(s.ResDecimals, 2);
    w->NrOfDecimal()->setBoxText(QStringLiteral("40"));
    EXPECT_EQ(s.ResDecimals, 2);
    w->NrOfDecimal()->setBoxText(QStringLiteral("3"));
    EXPECT_EQ(s.ResDecimals, 3);
    w->StaplesProbCancel()->click();
    QApplication::processEvents();
}

TEST_P(MonthTablesWindows, TheResultsChartOpensTheOptionsAndCancelPutsTheNumberFormatBack) {
    ResultsWindow &results = programResultsWindow();
    // Calling an unset handler would fail in a less clear way, so its presence is checked first.
    ASSERT_TRUE(results.onResultOptions);
    results.onResultOptions();
    QApplication::processEvents();
    OptionRes *w = resultsWindows().optionRes().form();
    ASSERT_NE(w, nullptr);
    // The number format applies at once and Cancel puts it back.
    w->DigOption(1)->click();
    // The comma is read as a decimal sign in both language runs, and 2.6 rounds to 3 decimals.
    // Cancel must then restore the 1 set in SetUp.
    w->NrOfDecimal()->setBoxText(QStringLiteral("2,6"));
    EXPECT_EQ(popt().ResDecimals, 3);
    w->StaplesProbCancel()->click();
    QApplication::processEvents();
    EXPECT_EQ(popt().ResDecimals, 1);
    EXPECT_FALSE(resultsWindows().optionRes().isLoaded());
}

// The energy cost view's price labels show each price as it was typed, in the number format of the
// moment: 0.8 reads "0.8", not the single-precision value's nearest double, 0.800000011.
TEST_P(MonthTablesWindows, ThePriceLabelsShowEachPriceAsItsText) {
    // Most of these have no exact single-precision form, so a label that widened the value to
    // double would show the extra digits. The 2 checks that a whole price gets no decimals.
    ProgramSettings &s = popt();
    s.EnergyCostHeat = 0.8f;
    s.EnergyCostElectr = 1.15f;
    s.EnergyCostCool = 0.3f;
    s.PowerCostHeat = 450.7f;
    s.PowerCostElectr = 0.1f;
    s.PowerCostCool = 2;
    ResultsWindow &results = programResultsWindow();
    ASSERT_TRUE(results.onResultOptions);
    results.onResultOptions();
    QApplication::processEvents();
    OptionRes *w = resultsWindows().optionRes().form();
    ASSERT_NE(w, nullptr);
    const std::string sign = machineNumberFormat().decimalSign;
    // Puts the machine's decimal sign into the expected text, as the labels do. A text without a
    // point, such as "2", stays as it is.
    const auto shown = [&](const char *text) {
        std::string t = text;
        if (const auto dot = t.find('.'); dot != std::string::npos)
            t.replace(dot, 1, sign);
        return QString::fromStdString(t);
    };
    EXPECT_EQ(w->HeatCE()->Caption(), shown("0.8"));
    EXPECT_EQ(w->ctl<plat::Label>("ElectricCe")->Caption(), shown("1.15"));
    EXPECT_EQ(w->ctl<plat::Label>("CoolCE")->Caption(), shown("0.3"));
    EXPECT_EQ(w->ctl<plat::Label>("HeatCP")->Caption(), shown("450.7"));
    EXPECT_EQ(w->ctl<plat::Label>("ElectricCP")->Caption(), shown("0.1"));
    EXPECT_EQ(w->ctl<plat::Label>("CoolCP")->Caption(), shown("2"));
    w->StaplesProbCancel()->click();
    QApplication::processEvents();
}

// The prices dialog's wait ends however the dialog closes; a tick not stored by OK is undone.
TEST(OptionResPrices, TheWaitEndsOnAnyClose) {
    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    state->prompt = &prompt;
    // True closes the dialog with close(), as its close box would; false stores a price and then
    // calls Unload(). Both ways must end the wait.
    for (const bool closeBox : {true, false}) {
        PresentationOptions stored;
        stored.UseEnergyCost = 0;
        stored.EnergyCostHeat = 1;
        // The test owns the dialog and the window gets a plain pointer. Declared before the
        // window, it is destroyed after it, so the pointer holds for as long as the window may use
        // it.
        std::unique_ptr<plat::Form> prices;
        OptionResHost host{
            .services = programServices(),
            .numberFormat = [] { return machineNumberFormat(); },
            .language = popt().Language(),
            .load = [&] { return stored; },
            .store = [](const PresentationOptions &) {},
            .liveDecimals = [](std::int16_t) {},
            .automaticScale = [](bool, int) { return std::optional<ValueScale>(); },
            .text = [](int n) { return "<" + std::to_string(n) + ">"; },
            .energyUnitText = [](int c) { return "E" + std::to_string(c); },
            .powerUnitText = [](int c) { return "P" + std::to_string(c); },
            .readAxis = [](const std::string &, const std::string &) { return std::optional<double>(1.0); },
            .tell = [](const std::string &) {},
            .openPrices = [&]() -> plat::Form * {
                prices = std::make_unique<plat::Form>(QStringLiteral("CostsKonstants"));
                prices->show();
                // A zero timer fires once events are processed again, which here is inside the
                // wait of ChangeCosts_Click. The dialog thus closes while the window is waiting
                // for it. closeBox is captured by value, the rest by reference.
                QTimer::singleShot(0, prices.get(), [&, closeBox] {
                    // The prices dialog's OK stores a new price; its close box stores nothing.
                    if (!closeBox)
                        stored.EnergyCostHeat = 2.5f;
                    if (closeBox)
                        prices->close();
                    else
                        prices->Unload();
                });
                return prices.get();
            },
            .showCopyPanel = [] {},
        };
        // The window works on this state by reference, so the state is declared first and outlives
        // it.
        OptionRes::State s;
        OptionRes w(s, host);
        w.show();
        ASSERT_TRUE(w.ChangeCosts()->isEnabled());
        w.UseCost(0)->setValue(1);
        // Returns when the wait is over; a wait that missed one of the closings would hang the
        // test here.
        w.ChangeCosts_Click();
        EXPECT_TRUE(w.isEnabled()) << closeBox;
        // The stored UseEnergyCost is still 0, as the tick was made in the window alone.
        EXPECT_EQ(w.UseCost(0)->Value(), 0) << "the tick not stored by OK is undone";
        // The label is read anew after the dialog: 1 is the old price after the close box, 2.5 the
        // one stored just before Unload().
        EXPECT_EQ(w.HeatCE()->Caption(), closeBox ? QStringLiteral("1") : qeltest::qInMachineSign("2.5"))
            << closeBox;
    }
}

// Texts that name their number, so a message shows which text it began with.
struct NumberedTexts : LocaleTexts {
    std::string languageText(int n) override { return "<" + std::to_string(n) + ">"; }
};

// A refused box is reported by the prompt the window's opener gave it, never by the program's.
TEST(OptionResRefusal, IsShownByThePromptTheOpenerGave) {
    ScopedProgramState state;
    qeltest::ScriptedPrompt programPrompt; // no answers: asking it fails the test
    state->prompt = &programPrompt;
    qeltest::ScriptedPrompt windowPrompt;
    // One answer is queued, for the one message the refusal should give.
    windowPrompt.answer(MsgResult::OK);
    NumberedTexts texts;
    ProgramControl control;
    PresentationOptions shown;
    shown.StaplesPropPAuto = 0; // the power axis is typed, so its boxes are open
    shown.StaplesPropPMax = 80;
    // Counts the calls to store, which a refused OK must leave at 0.
    int stores = 0;
    OptionResHost host{
        .services = Services(texts, control, windowPrompt),
        .numberFormat = [] { return NumberFormat{}; },
        .language = popt().Language(),
        .load = [&] { return shown; },
        .store = [&](const PresentationOptions &) { ++stores; },
        .liveDecimals = [](std::int16_t) {},
        .automaticScale = [](bool, int) { return std::optional<ValueScale>(); },
        .text = [](int n) { return "<" + std::to_string(n) + ">"; },
        .energyUnitText = [](int c) { return "E" + std::to_string(c); },
        .powerUnitText = [](int c) { return "P" + std::to_string(c); },
        .readAxis = [](const std::string &, const std::string &) { return std::optional<double>(1.0); },
        .tell = [](const std::string &text) { ADD_FAILURE() << "told: " << text; },
        .openPrices = []() -> plat::Form * { return nullptr; },
        .showCopyPanel = [] {},
    };
    OptionRes::State s;
    OptionRes w(s, host);
    w.show();
    // The host's readAxis accepts any text and gives 1.0, so the refusal has to come from the
    // window's own check of the box.
    w.StaplesPropPMaxT()->setBoxText(QStringLiteral("abc"));
    EXPECT_FALSE(w.StaplesProbOk_Click());
    ASSERT_EQ(windowPrompt.asked().size(), 1u);
    const std::string &text = windowPrompt.asked()[0].text;
    // Searching backwards from position 0 can match at the very start alone, so this tests that
    // the message begins with text 2744. The typed text must follow in brackets.
    EXPECT_EQ(text.rfind("<2744>\n", 0), 0u) << text;
    EXPECT_NE(text.find("(abc)"), std::string::npos) << text;
    EXPECT_TRUE(programPrompt.asked().empty());
    EXPECT_EQ(stores, 0);
    EXPECT_TRUE(w.isVisible()) << "a refused OK keeps the window open";
}

// Runs each test of the fixture once per language file. The name goes to SetUp as the parameter
// and chooses the suffix of the kept files.
INSTANTIATE_TEST_SUITE_P(BothLanguages, MonthTablesWindows, ::testing::Values("English.cod", "Svenska.cod"),
                         [](const auto &info) {
                             // Test names can't contain the dot of the file name, so the parameter
                             // is turned into a plain word.
                             return std::string(info.param) == "English.cod" ? std::string("English")
                                                                             : std::string("Svenska");
                         });

} // namespace
