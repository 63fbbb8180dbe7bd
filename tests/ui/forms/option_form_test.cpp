/*
 * Drives the option dialog through its named controls and checks when an edit reaches the
 * settings, the project and the main window. The fixture sets up a program state with two small
 * language files in a temporary folder, a prompt that records its questions, a counter in place of
 * the calculation and a record of menu visibility. A test sets the starting values first, then
 * calls open(), since the dialog takes them over as it opens. The tests separate what takes effect
 * at once, such as page, scale mode, language, printer and font, from what waits for OK, such as
 * typed numbers, colours and folders.
 */
#include "ui/forms/option_form.h"

#include "common/forms/window_slot.h"
#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/heat_supply_state.h"
#include "startup/main_module_globals.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"
#include "startup/result_diagrams.h"
#include "support/scripted_prompt.h"
#include "support/shipped_program.h"
#include "support/source_dir.h"
#include "support/test_env.h"
#include "ui/forms/program_windows_state.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTimer>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

namespace {

using plat::CheckBox;
using plat::CommandButton;
using plat::ListBox;
using plat::OptionButton;
using plat::TextBox;

// The main window's menus as the dialog changes them.
class MenuVisibility : public qel::MainWindowControls {
public:
    // The last visibility told for a menu name. Reading with [] adds a missing name as false, so
    // an expected false would also hold for a menu never told; the tests therefore check for false
    // after the same name has been switched on.
    std::map<std::string, bool> visible;
    void setResultsWindowEnabled(bool) override {}
    void runResultsView(qel::ResultsView) override {}
    void setMousePointer(int) override {}
    void setMainWindowVisible(bool) override {}
    void setMenuEnabled(const std::string &, bool) override {}
    void setMenuVisible(const std::string &name, bool on) override { visible[name] = on; }
    bool menuChecked(const std::string &) const override { return false; }
    void unloadStartWindow() override {}
};

class OptionDialog : public ::testing::Test {
protected:
    OptionDialog() {
        state->prompt = &prompt;
        prompt.okBoxesAnswerThemselves();
        qel::ProgramSettings &s = qel::popt();
        s.GetAdress().Program().Dir = dir.path().string();
        s.GetAdress().Language().Dir = dir.path().string();
        // Lines are number, tab, text. 7642 to 7644 are the pieces set around a field's name and
        // its content when a number is wrong, given here as plain English markers so that a test
        // can compare the whole message; 2077 and 7648 supply the frame's and the side's name.
        qeltest::writeAll(dir / "svenska.cod",
                          "314\tInställningar\r\n2077\t&Marginaler\r\n7642\tFIELD [\r\n7643\t] HOLDS [\r\n"
                          "7644\t] NOT A NUMBER\r\n7648\tnedre\r\n");
        // Text 314 is the one entry in both files, so it alone tells which language is loaded.
        qeltest::writeAll(dir / "english.cod", "314\tOptions\r\n");
        s.setDefinedLanguageProperty("svenska");
        s.DontUseReg = 1;
        qel::mainModule().PrinterList = {"Office", "PDF"};
        // Counts instead of calculating: a test can tell that OK asked for exactly one run and
        // that Cancel or a refused OK asked for none.
        qel::mainWindowState().calculation.recalculate = [this] { ++runs; };
        qel::mainWindowState().controls = menus;
    }
    // The body runs before the members are destroyed, so the form goes while the program state,
    // the prompt and the temporary folder still exist.
    ~OptionDialog() override { qel::programWindows().optionForm().unload(); }

    // Shows the dialog on the program's current settings and project. Values a test wants to see
    // in the controls must be set before this call; hooks in form.state() are replaced after it.
    qel::OptionForm &open() {
        qel::OptionForm &form = qel::showOptionForm(
            qel::popt(), qel::project(),
            {qel::mainModule(), qel::languageGlobals(), qel::mainWindowState(), qel::resultDiagrams()});
        // Answers the colour choice with pure red, so a click on a colour button needs no user. It
        // is installed on every open(), before a test can click.
        form.state().chooseColour = [](QWidget *, QColor) {
            return std::optional<QColor>(QColor(255, 0, 0));
        };
        return form;
    }

    // Declared first, so it is built before the other members and outlives them; the constructor
    // body can then attach the prompt, the counter and the menus to it.
    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::TempDir dir;
    int runs = 0;
    std::shared_ptr<MenuVisibility> menus = std::make_shared<MenuVisibility>();
};

// Makes immediate and deferred changes in one session and then cancels. The starting values differ
// from what the clicks produce, so each check shows whether its change went through or was held
// back.
TEST_F(OptionDialog, CancelKeepsTheImmediateActionsOnly) {
    qel::Project &p = qel::project();
    qel::ProgramSettings &s = qel::popt();
    p.DayTypeFactor(1) = 5;
    s.setLineColor(3, 0, 0xFFFFFF);
    s.prints().mm_scale = 0;
    s.ManuelScale = 0;
    s.OptionTap = 0;
    // Kept for comparison: row 20 of the folder list, edited below, is the average year's folder.
    const std::string averageYear = s.GetAdress().AverageYear().Dir;

    qel::OptionForm &form = open();
    form.ctl<plat::MenuItem>("menu", 2)->trigger();
    form.ctl<CheckBox>("frames")->click();
    form.ctl<OptionButton>("autoeffekt", 0)->click();
    form.ctl<TextBox>("Vdag")->setText("3");
    form.ctl<CommandButton>("Colch", 0)->click();
    form.ctl<ListBox>("SpaceFiles")->setCurrentRow(20);
    form.ctl<TextBox>("FileDirBox")->setText("/changed");
    form.ctl<OptionButton>("LanSelection", 0)->click(); // english
    form.ctl<CommandButton>("Cancel")->click();

    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(s.OptionTap, 2) << "page choice";
    EXPECT_EQ(s.prints().mm_scale, 1) << "millimetre box";
    EXPECT_NE(s.ManuelScale, 0) << "scale mode";
    EXPECT_EQ(s.DefinedLanguage(), "english") << "language";
    // Checks the text as well as the language name, since the name could change without the new
    // table being loaded.
    EXPECT_EQ(s.Language().Strings(314), "Options");
    EXPECT_EQ(p.DayTypeFactor(1), 5.0f) << "typed values wait for OK";
    EXPECT_EQ(s.LineColor(3, 0), 0xFFFFFF) << "a chosen colour waits for OK";
    EXPECT_EQ(s.GetAdress().AverageYear().Dir, averageYear) << "folder edits wait for OK";
    EXPECT_EQ(runs, 0);
    // Looks in the folder the fixture gave as the program folder. Cancel drops the pending edits,
    // yet the settings changed at once still have to reach the disk.
    EXPECT_TRUE(std::filesystem::exists(dir / "QEL.INI")) << "every close saves the settings";
}

// Two fields are wrong at the same time. OK is pressed three times: the first ends with the 9
// being named, the second with "tio", and the third, with both corrected, stores everything. The
// refused attempts must leave no part of the input behind.
TEST_F(OptionDialog, AWrongNumberIsNamedAndLosesNothingThenOkStoresAndRecalculates) {
    qel::Project &p = qel::project();
    qel::ProgramSettings &s = qel::popt();
    p.DayTypeFactor(1) = 5;
    p.DayTypeFactor(2) = 2;
    p.FreeSolar = 99;
    // A known old stamp: it must still be 1 after a refused OK and differ from 1 after the
    // accepted one.
    p.Pv_ChangeTime = 1;
    s.setLineColor(3, 0, 0xFFFFFF);

    qel::OptionForm &form = open();
    form.ctl<TextBox>("Vdag")->setText("9");
    form.ctl<TextBox>("FreeSolar")->setText("tio");
    form.ctl<CommandButton>("Colch", 0)->click();
    form.ctl<CommandButton>("Ok")->click();

    // A week has seven days: 9 weekdays is named with its range, not taken as 7.
    ASSERT_FALSE(prompt.asked().empty());
    EXPECT_NE(prompt.asked().back().text.find("(9)  [0, 7] d"), std::string::npos)
        << prompt.asked().back().text;
    EXPECT_TRUE(form.isVisible()) << "the dialog stays for the correction";
    EXPECT_EQ(form.ctl<TextBox>("Vdag")->text(), "9") << "nothing typed is lost";
    // The colour is valid by itself, but it is held back together with the wrong number: nothing
    // is stored until every field passes.
    EXPECT_EQ(p.DayTypeFactor(1), 5.0f);
    EXPECT_EQ(s.LineColor(3, 0), 0xFFFFFF);
    EXPECT_EQ(p.Pv_ChangeTime, 1.0);
    EXPECT_EQ(runs, 0);

    form.ctl<TextBox>("Vdag")->setText("7");
    form.ctl<CommandButton>("Ok")->click();
    EXPECT_NE(prompt.asked().back().text.find("tio"), std::string::npos) << prompt.asked().back().text;
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(p.DayTypeFactor(1), 5.0f);
    EXPECT_EQ(runs, 0);

    // The decimal comma is accepted: "10,5" is stored as 10.5.
    form.ctl<TextBox>("FreeSolar")->setText("10,5");
    form.ctl<CommandButton>("Ok")->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(p.DayTypeFactor(1), 7.0f);
    // The second day type gets what the weekdays leave of the week: 5 and 2 before, 7 and 0 now.
    EXPECT_EQ(p.DayTypeFactor(2), 0.0f);
    EXPECT_EQ(p.FreeSolar, 10.5f);
    EXPECT_EQ(s.LineColor(3, 0), 0x0000FF) << "red as &HBBGGRR";
    EXPECT_NE(p.Pv_ChangeTime, 1.0) << "a changed project value renews the change stamp";
    // One run for the whole OK, though several values changed, and none from the two refused
    // attempts.
    EXPECT_EQ(runs, 1);
}

// Covers the two ways the box acts without OK: it corrects its text as it is typed, and taking the
// focus switches the scale mode.
TEST_F(OptionDialog, ThePowerScaleBoxKeepsAValidScale) {
    qel::OptionForm &form = open();
    auto *box = form.ctl<TextBox>("effskala");
    // Text that is no number, a value below the range and one above it all become 40. The fallback
    // is not the last valid entry: 20001 is typed right after 20000 was kept and still gives 40.
    // The upper limit itself, 20000, is accepted.
    const std::pair<const char *, const char *> cases[] = {
        {"x", "40"}, {"0.5", "40"}, {"20000", "20000"}, {"20001", "40"}, {"250", "250"}};
    for (const auto &[typed, kept] : cases) {
        box->setText(typed);
        EXPECT_EQ(box->text().toStdString(), kept) << typed;
    }
    // Leaves the manual mode first, so that the switch caused by the focus event can be seen.
    form.ctl<OptionButton>("autoeffekt", 1)->click();
    EXPECT_EQ(qel::popt().ManuelScale, 0);
    // Sent straight to the box instead of calling setFocus(), which depends on the window being
    // active. sendEvent() handles the event before it returns, so an event on the stack is enough.
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(box, &focus);
    EXPECT_NE(qel::popt().ManuelScale, 0) << "clicking into the box chooses the manual scale";
    EXPECT_TRUE(form.ctl<OptionButton>("autoeffekt", 0)->isChecked());
}

TEST_F(OptionDialog, TheRememberedPageIsShown) {
    // The pages are 0 to 4. A remembered 9 is past the end and opens the last page, 4.
    const std::pair<int, int> cases[] = {{2, 2}, {4, 4}, {9, 4}, {0, 0}};
    for (const auto &[tap, page] : cases) {
        qel::popt().OptionTap = static_cast<std::int16_t>(tap);
        qel::OptionForm &form = open();
        // isVisibleTo() asks whether the page would show if the form did, so the result does not
        // depend on the window's state on screen. Checking all five also proves that no second
        // page is left showing.
        for (int n = 0; n < 5; ++n)
            EXPECT_EQ(form.ctl<plat::Frame>("Page", n)->isVisibleTo(&form), n == page) << tap << " " << n;
        // Unloaded so that the next round opens the dialog anew with its own OptionTap.
        form.Unload();
    }
}

TEST_F(OptionDialog, TheFolderPageEditsCopiesUntilOk) {
    qel::ProgramSettings &s = qel::popt();
    s.GetAdress().TypeStart3().Dir = "/start3";
    qel::OptionForm &form = open();
    auto *list = form.ctl<ListBox>("SpaceFiles");
    ASSERT_EQ(list->count(), 21);
    auto *dirBox = form.ctl<TextBox>("FileDirBox");
    auto *read = form.ctl<CommandButton>("ReadFile");
    for (int row = 0; row < 21; ++row) {
        list->setCurrentRow(row);
        // The read button belongs to rows 15 to 20. isHidden() tells the button's own flag, so the
        // check works whichever page is in front.
        EXPECT_EQ(!read->isHidden(), row >= 15) << row;
    }
    list->setCurrentRow(20);
    dirBox->setText("/typical");
    // Going to another row and back refills the boxes; the edit survives if it was kept in the
    // row's copy.
    list->setCurrentRow(3);
    list->setCurrentRow(20);
    EXPECT_EQ(dirBox->text(), "/typical") << "the copy keeps the change";
    list->setCurrentRow(7);
    const QString stored = form.ctl<plat::Label>("FileNameBoxL")->text();
    form.ctl<TextBox>("FileNameBox")->setText("Other.QEI");
    // The label goes on showing the name in the settings while the box beside it holds the new
    // one, because the copy is not stored before OK.
    EXPECT_EQ(form.ctl<plat::Label>("FileNameBoxL")->text(), stored) << "shows the stored name";

    form.ctl<CommandButton>("Ok")->click();
    EXPECT_EQ(s.GetAdress().AverageYear().Dir, "/typical");
    EXPECT_EQ(s.GetAdress().Material().Filename, "Other.QEI");
    // A folder not edited must come through OK unchanged, even though others were written.
    EXPECT_EQ(s.GetAdress().TypeStart3().Dir, "/start3");
}

TEST_F(OptionDialog, TheHeatPlantReadButtonNamesAMissingFile) {
    qel::OptionForm &form = open();
    form.ctl<ListBox>("SpaceFiles")->setCurrentRow(15);
    form.ctl<TextBox>("FileDirBox")->setText(QString::fromStdString(dir.path().string()));
    form.ctl<TextBox>("FileNameBox")->setText("Data [Selected language].QELHPData");
    // Counted from here, so prompts from opening the dialog do not matter.
    const size_t before = prompt.asked().size();
    form.ctl<CommandButton>("ReadFile")->click();
    ASSERT_EQ(prompt.asked().size(), before + 1);
    // "[Selected language]" in the name stands for the language in use: the file looked for is
    // "Data [svenska].QELHPData" in the folder typed, and the message shows that resolved path.
    EXPECT_EQ(prompt.asked().back().text,
              "Filen " + dir.path().string() + "/Data [svenska].QELHPData finns ej!");
}

// The read button takes a damaged heat-plant library as start does: named once with its reason in the
// session's language; the library in use stays. A sound one is taken.
TEST_F(OptionDialog, TheHeatPlantReadButtonNamesADamagedLibraryAndKeepsTheOneInUse) {
    namespace fs = std::filesystem;
    // The complete language file is needed for the reasons below. It comes before the library path
    // is built, since that path contains the language's name.
    ASSERT_TRUE(qeltest::useShippedLanguage("Svenska.cod"));
    const fs::path library = dir.path() / ("Data [" + qel::popt().DefinedLanguage() + "].QELHPData");
    qel::OptionForm &form = open();
    form.ctl<ListBox>("SpaceFiles")->setCurrentRow(15);
    form.ctl<TextBox>("FileDirBox")->setText(QString::fromStdString(dir.path().string()));
    form.ctl<TextBox>("FileNameBox")->setText("Data [Selected language].QELHPData");
    auto *read = form.ctl<CommandButton>("ReadFile");
    const fs::path source = fs::path(QEL_SOURCE_DIR);
    fs::copy_file(source / "data" / "HeatPlants" / "Data [Svenska].QELHPData", library);
    // First a sound library: it is read without a word and becomes the one in use, which the
    // damaged files then have to leave alone.
    const size_t before = prompt.asked().size();
    read->click();
    ASSERT_EQ(prompt.asked().size(), before) << prompt.asked().back().text;
    // A reference to the program's own data, so the checks after each failed read see the current
    // state.
    const qel::heat::PrimEnergyDataUnitBlock &fuels = qel::heat::PrimEnergy().Fuels();
    ASSERT_EQ(fuels.IndexStop, 10);
    // Copied into a string, so the later comparison is against the name as it was, not against the
    // live data.
    const std::string oil = fuels.Unit(4).FuelsName();
    ASSERT_FALSE(oil.empty());

    // Each entry puts one kind of damage at the library's path and gives the end of the message
    // expected. The \x escapes are UTF-8 bytes for the Swedish letters.
    const struct {
        const char *name;
        std::function<void()> make;
        std::string reason;
    } damaged[] = {
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(library.c_str(), 0600), 0); },
         ": den \xc3\xa4r ingen vanlig fil (den kan vara en enhet eller ett r\xc3\xb6r)."},
        {"a folder", [&] { fs::create_directory(library); }, ": den \xc3\xa4r en mapp."},
        {"cut", [&] { fs::copy_file(source / "tests/startup/damaged_libraries/HeatPlant cut.QELHPData", library); },
         ": den \xc3\xa4r avkortad: dess sista rad saknar radslut."},
    };
    for (const auto &d : damaged) {
        SCOPED_TRACE(d.name);
        // Each maker needs the path free, and it may hold a file, a pipe or a folder from the step
        // before; remove_all() handles all three.
        fs::remove_all(library);
        d.make();
        const size_t now = prompt.asked().size();
        // Opening a pipe without a writer for reading normally blocks, so the kind of file has to
        // be found out before it is read; otherwise this click would hang.
        read->click();
        ASSERT_EQ(prompt.asked().size(), now + 1);
        EXPECT_EQ(prompt.asked().back().text, "Kan inte l\xc3\xa4sa " + library.string() + d.reason);
        EXPECT_EQ(fuels.IndexStop, 10);
        EXPECT_EQ(fuels.Unit(4).FuelsName(), oil);
    }
}

TEST_F(OptionDialog, AdvancedInputShowsItsMenuAtOnceAndReturningResetsTheBox) {
    qel::mainModule().AdvanceUser = 0;
    qel::OptionForm &form = open();
    auto *box = form.ctl<CheckBox>("AdvanceUser");
    box->click();
    EXPECT_TRUE(menus->visible["MNUDiagramtyp_Indoor_TempSpec"]);
    box->click();
    EXPECT_FALSE(menus->visible["MNUDiagramtyp_Indoor_TempSpec"]);
    // Switches the menu on again, so that the hidden menu after Form_Activate() is the work of
    // that call and not left from the click before.
    box->click();
    form.ctl<CheckBox>("TagLine")->click();
    form.Form_Activate(); // the user comes back from the main window
    EXPECT_FALSE(box->isChecked()) << "the flag changes only at OK";
    EXPECT_FALSE(menus->visible["MNUDiagramtyp_Indoor_TempSpec"]) << "the menu item follows the box";
    EXPECT_FALSE(form.ctl<CheckBox>("TagLine")->isChecked());
    EXPECT_EQ(qel::mainModule().AdvanceUser, 0);
}

TEST_F(OptionDialog, TheTextNumberBoxNeedsTheDeveloperWord) {
    // The word counts as part of a longer line, and its case matters: "pyramide" does not show the
    // box.
    const std::pair<const char *, bool> cases[] = {
        {"Pyramide project.qel", true}, {"pyramide", false}, {"", false}};
    for (const auto &[line, shown] : cases) {
        qel::popt().StartString = line;
        qel::OptionForm &form = open();
        EXPECT_EQ(!form.ctl<CheckBox>("Viewcode")->isHidden(), shown) << '"' << line << '"';
        form.Unload();
    }
    qel::popt().StartString = "Pyramide";
    qel::OptionForm &form = open();
    form.ctl<CheckBox>("Viewcode")->click();
    EXPECT_EQ(qel::languageGlobals().ViewTextCodes, 1);
    EXPECT_TRUE(menus->visible["Menu_SetLanguageTexts"]);
    // With text numbers on, a text is replaced by its number between bars.
    EXPECT_EQ(qel::popt().Language().Strings(314), "|314|");
    // Put back before the fixture's destructor unloads the form.
    qel::languageGlobals().ViewTextCodes = 0;
}

TEST_F(OptionDialog, AWrongMarginIsNamedByItsFrameAndSide) {
    qel::OptionForm &form = open();
    form.ctl<TextBox>("valm", 3)->setText("2 cm");
    form.ctl<CommandButton>("Ok")->click();
    ASSERT_FALSE(prompt.asked().empty());
    // The field's name is built from text 2077 without its "&" and text 7648. A number followed by
    // a unit is refused as a whole, not read as 2.
    EXPECT_EQ(prompt.asked().back().text, "FIELD [Marginaler, nedre] HOLDS [2 cm] NOT A NUMBER");
    EXPECT_TRUE(form.isVisible());
}

TEST_F(OptionDialog, ALanguageSwitchKeepsThePrinterAndFontShown) {
    qel::OptionForm &form = open();
    // These two labels show values, not texts from the language file, so relabelling the form must
    // not overwrite them.
    const QString printer = form.ctl<plat::Label>("Printername")->text();
    const QString font = form.ctl<plat::Label>("Namn")->text();
    EXPECT_EQ(printer, "Office");
    form.ctl<OptionButton>("LanSelection", 0)->click();
    EXPECT_EQ(form.ctl<plat::MenuItem>("menu", 0)->Caption(), "Options");
    EXPECT_EQ(form.windowTitle(), "Options");
    EXPECT_EQ(form.ctl<plat::Label>("Printername")->text(), printer);
    EXPECT_EQ(form.ctl<plat::Label>("Namn")->text(), font);
}

TEST_F(OptionDialog, PrinterAndFontTakeEffectAtOnceAndSurviveCancel) {
    qel::PrinterProp &prints = qel::popt().prints();
    prints.FontName = "Arial";
    prints.Fontsize = 8;
    qel::OptionForm &form = open();
    int heightReads = 0;
    // The printer list differs from the fixture's, and "Plotter" is only in the new one: its index
    // 2 can be found only if the list is renewed as part of the choice.
    form.state().installedPrinters = [] { return std::vector<std::string>{"Hall", "Office", "Plotter"}; };
    form.state().choosePrinter = [](QWidget *) { return std::optional<std::string>("Plotter"); };
    // Counts the call and reports a height of 0, which no repeat improves, so the dialog has to
    // stop asking by itself.
    form.state().pageHeight = [&] { return ++heightReads, 0.0; };
    QFont chosen("DejaVu Serif", 14);
    chosen.setItalic(true);
    form.state().chooseFont = [&](QWidget *, QFont) { return std::optional<QFont>(chosen); };

    EXPECT_NE(form.ctl<plat::Label>("Namn")->text(), "Arial") << "the dialog shows its own font";
    form.ctl<CommandButton>("Bytskrivare")->click();
    form.ctl<CommandButton>("BytFont")->click();
    form.ctl<CommandButton>("Cancel")->click();

    const qel::MainModuleGlobals &m = qel::mainModule();
    EXPECT_EQ(m.PrinterList, (std::vector<std::string>{"Hall", "Office", "Plotter"}));
    EXPECT_EQ(m.DefaultPrinterIndex, 2);
    EXPECT_GT(heightReads, 1) << "a printer reporting a small page is asked again";
    EXPECT_LT(heightReads, 1000) << "but not without end";
    // The form is hidden after Cancel, not destroyed, so its labels can still be read.
    EXPECT_EQ(form.ctl<plat::Label>("Printername")->text(), "Plotter");
    EXPECT_EQ(prints.FontName, "DejaVu Serif");
    EXPECT_EQ(prints.Fontsize, 14);
    EXPECT_NE(prints.FontItalic, 0);
    EXPECT_EQ(prints.FontBold, 0);
}

} // namespace

TEST_F(OptionDialog, TheEnergyPriceButtonClosesTheDialogAndOpensTheTariffs) {
    qel::OptionForm &form = open();
    QWidget *tariffs = nullptr;
    bool dialogShown = true;
    // Queued before the click, because the tariff window runs its events inside the click. The
    // timer fires there, notes what is showing and closes the window so that the click can return.
    QTimer::singleShot(0, [&] {
        dialogShown = form.isVisible();
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == "energitaxa" && top->isVisible())
                tariffs = top;
        if (tariffs)
            tariffs->close();
    });
    form.ctl<CommandButton>("EnergyPrices")->click();
    EXPECT_FALSE(dialogShown);
    // Compared with null and not used further, since the window has already been closed. The
    // starting values, null and true, make both checks fail if the timer never ran.
    EXPECT_NE(tariffs, nullptr);
}
