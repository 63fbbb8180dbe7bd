// The debug-flag window from the Help menu: the diagram switches and the shading values of window group 1.
#include "tools/forms/debugg.h"

#include "project/project_model.h"
#include "results/result_inputs.h"
#include "settings/language.h"
#include "settings/language_fixture.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/main_module_globals.h"
#include "startup/program_state.h"
#include "support/qt_calculated_program.h"
#include "ui/forms/grunden.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace qel;

// Checks the debug window through its context: the flags, the project, the stamp callback, the
// tables, the work folder and the prompt are handed in, so a test can watch them from outside. OK
// reads the boxes back into the project and the flags, Cancel drops them, and the Balfile button
// writes a table of flags to a text file. Most cases build the window directly; one goes through
// the Help menu and needs a timer, as the trigger returns after the window has closed.
class DebuggWindow : public qeltest::CalculatedProgram {};

TEST_F(DebuggWindow, OkStoresTheSwitchesAndValuesAndRenewsTheStampOnAChange) {
    Project &p = project();
    // Six different values, so that a box tied to the wrong field shows up. Boxes 0 and 1 hold
    // Qe_ShadeOnTemp, 2 and 3 Qe_ShadeFaktorDir, 4 and 5 Qe_ShadeFaktorDiff, in each pair index 0
    // before index 1 of group 1.
    p.Qe_ShadeOnTemp(1, 0) = 0.5f;
    p.Qe_ShadeOnTemp(1, 1) = -3;
    p.Qe_ShadeFaktorDir(1, 0) = 0.25f;
    p.Qe_ShadeFaktorDir(1, 1) = 1;
    p.Qe_ShadeFaktorDiff(1, 0) = 12.5f;
    p.Qe_ShadeFaktorDiff(1, 1) = 0;
    mainModule().DiagramDebugFlags[1] = 1;
    int stamps = 0;
    // Both windows below share this context, so stamps counts across them: 0 after the first, 1
    // after the second.
    const DebuggContext c{.flags = mainModule().DiagramDebugFlags,
                          .project = p,
                          .language = popt().Language(),
                          .stamp = [&] { ++stamps; },
                          .optionalTables = nullptr,
                          .workFolder = root.path(),
                          .prompt = prompt};
    {
        Debugg w(c);
        // The first place belongs to the sign and a zero before the point is dropped: 0.5 shows as
        // " .5", -3 as "-3".
        const char *shown[] = {" .5", "-3", " .25", " 1", " 12.5", " 0"};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(w.value(i)->text().toStdString(), shown[i]) << i;
        EXPECT_FALSE(w.flag(0)->isChecked());
        EXPECT_TRUE(w.flag(1)->isChecked());
        w.show();
        check(w, "English");
        // Unchanged values: no new stamp.
        w.flag(0)->setChecked(true);
        w.ok_Click();
    }
    EXPECT_EQ(mainModule().DiagramDebugFlags[0], 1);
    // Flag 0 did change; a switch alone does not renew the stamp, a changed shading value does.
    EXPECT_EQ(stamps, 0);
    {
        Debugg w(c);
        w.show();
        const float before = p.Qe_ShadeOnTemp(1, 0);
        w.value(0)->setText("abc"); // a letter is refused with a message; nothing is stored
        w.ok_Click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(p.Qe_ShadeOnTemp(1, 0), before);
        EXPECT_EQ(stamps, 0);
        // Zero is valid input and must replace the stored 0.5, unlike the refused "abc".
        w.value(0)->setText("0");
        w.value(2)->setText("1,5");    // either decimal sign
        w.value(4)->setText(" 2.5e1"); // 25
        w.flag(1)->setChecked(false);
        w.ok_Click();
    }
    EXPECT_EQ(p.Qe_ShadeOnTemp(1, 0), 0.0f);
    EXPECT_EQ(p.Qe_ShadeFaktorDir(1, 0), 1.5f);
    EXPECT_EQ(p.Qe_ShadeFaktorDiff(1, 0), 25.0f);
    // A box left alone survives the trip through its text: "-3" is read back as -3.
    EXPECT_EQ(p.Qe_ShadeOnTemp(1, 1), -3.0f);
    EXPECT_EQ(mainModule().DiagramDebugFlags[1], 0);
    // Three values changed in one OK, and the stamp is renewed once.
    EXPECT_EQ(stamps, 1);
}

// A refusal is shown by the prompt the window was given, headed by its language's text 2744; the
// program's prompt, which has no answer, is never asked.
TEST_F(DebuggWindow, ARefusalIsShownByThePromptTheWindowWasGiven) {
    qeltest::ScriptedPrompt programPrompt;
    // The program's prompt is swapped for an unscripted one, so a refusal sent there instead of to
    // the window's own prompt would show in its list.
    state->prompt = &programPrompt;
    qeltest::ScriptedPrompt own;
    own.okBoxesAnswerThemselves();
    qeltest::FakeLanguageParent languageParent;
    Language language;
    language.Parent = &languageParent;
    language.setStrings(2744, "Own heading");
    Project &p = project();
    const float before = p.Qe_ShadeOnTemp(1, 0);
    int stamps = 0;
    Debugg w({.flags = mainModule().DiagramDebugFlags,
              .project = p,
              .language = language,
              .stamp = [&] { ++stamps; },
              .optionalTables = nullptr,
              .workFolder = root.path(),
              .prompt = own});
    w.show();
    w.value(0)->setText("abc");
    w.ok()->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(programPrompt.asked().empty());
    ASSERT_EQ(own.asked().size(), 1u);
    const std::string &said = own.asked()[0].text;
    // The heading is the first line of the message; the refused input follows later in brackets,
    // here "(abc)".
    EXPECT_EQ(said.rfind("Own heading\n", 0), 0u) << said;
    EXPECT_NE(said.find("(abc)"), std::string::npos) << said;
    EXPECT_EQ(p.Qe_ShadeOnTemp(1, 0), before);
    EXPECT_EQ(stamps, 0);
    state->prompt = &prompt;
}

TEST_F(DebuggWindow, TheHelpMenuOpensItAndCancelKeepsEverything) {
    Grunden main;
    main.show();
    QAction *entry = main.menuAction("MNUHelp_debug");
    ASSERT_NE(entry, nullptr);
    // The entry and its menu are hidden in the design; shown here as a debugging user has them.
    entry->setVisible(true);
    main.menuAction("MNUHelp1")->setVisible(true);
    ASSERT_TRUE(entry->isEnabled());
    project().Qe_ShadeOnTemp(1, 0) = 7;
    bool seen = false;
    // Runs inside the window's own event loop, so it has to be queued before the trigger. The
    // edits are made first and then cancelled, to show that they stay in the boxes.
    QTimer::singleShot(0, [&] {
        Debugg *w = qeltest::topLevel<Debugg>("debugg");
        ASSERT_NE(w, nullptr);
        seen = true;
        w->value(0)->setText("99");
        w->flag(4)->setChecked(true);
        w->findChild<QPushButton *>("Cancel")->click();
    });
    entry->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(project().Qe_ShadeOnTemp(1, 0), 7.0f);
    EXPECT_EQ(mainModule().DiagramDebugFlags[4], 0);
}

// Splits a file at its CR LF pairs: "a\r\nb\r\n" gives "a" and "b". It is read in binary so that
// the pairs arrive unchanged. A last line without its line end is left out of the result, and the
// check below then fails.
std::vector<std::string> fileLines(const std::filesystem::path &file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(text.substr(at, end - at));
    // For a text shorter than two characters the start is 0, as size() - 2 would wrap round to a
    // huge number.
    EXPECT_EQ(text.substr(text.size() < 2 ? 0 : text.size() - 2), "\r\n");
    return lines;
}

TEST_F(DebuggWindow, BalansHoppWritesSeventyFlagsPerClassFromOneBelowToOneAboveTheClimate) {
    auto tables = std::make_unique<RunTableInputs>();
    // Limits of -30 and 40 widen by one class at both ends, giving rows -31 to 41: 41 + 31 + 1 =
    // 73.
    tables->TempClassMin.at(0) = -30;
    tables->TempClassMax.at(0) = 40;
    // Marks in the first and last cell written, and two more just outside, catch a range that is
    // off by one in either direction.
    tables->CavClassFlags.at(-31).at(1) = 12;
    tables->CavClassFlags.at(41).at(70) = 255;
    tables->CavClassFlags.at(41).at(71) = 9; // beyond the 70 columns written
    tables->CavClassFlags.at(-32).at(1) = 3; // below the rows written
    Debugg w({.flags = mainModule().DiagramDebugFlags,
              .project = project(),
              .language = popt().Language(),
              .stamp = [] {},
              .optionalTables = tables.get(),
              .workFolder = root.path(),
              .prompt = prompt});
    w.show();
    ASSERT_TRUE(w.Balfile()->isEnabled());
    w.Balfile()->click();
    EXPECT_TRUE(w.isVisible()); // the window stays open
    EXPECT_TRUE(prompt.asked().empty());
    const std::vector<std::string> lines = fileLines(root / "QEL_deb.TXT");
    ASSERT_EQ(lines.size(), 2u + 73u); // classes -31 to 41
    EXPECT_EQ(lines[0], "Column\t1       10       20       30       40       50       60       70");
    EXPECT_EQ(lines[1], "Temp\t1234567890123456789012345678901234567890123456789012345678901234567890");
    std::string zeros;
    // 69 zeros, since the marked rows hold one value of their own: 1 + 69 = 70 columns.
    for (int j = 0; j < 69; ++j)
        zeros += " 0";
    EXPECT_EQ(lines[2], "-31 \t 12" + zeros);
    EXPECT_EQ(lines[3], "-30 \t 0" + zeros);
    // Class t stands at index 2 + t + 31, after the two heading lines: class 0 at 33, class 41 at
    // 74.
    EXPECT_EQ(lines[33], " 0 \t 0" + zeros);
    EXPECT_EQ(lines[74], " 41 \t" + zeros + " 255");
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::string values = lines[i].substr(lines[i].find('\t') + 1);
        // A value brings one leading space, so counting spaces counts columns. The spaces around
        // the row's class lie before the tab and are cut off first.
        EXPECT_EQ(std::count(values.begin(), values.end(), ' '), 70) << lines[i];
    }
}

TEST_F(DebuggWindow, BalansHoppIntoAMissingFolderSaysSoAndWritesNothing) {
    RunTableInputs tables;
    Debugg w({.flags = mainModule().DiagramDebugFlags,
              .project = project(),
              .language = popt().Language(),
              .stamp = [] {},
              .optionalTables = &tables,
              .workFolder = root / "missing",
              .prompt = prompt});
    w.Balfile()->click();
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_NE(prompt.asked().back().text.find("QEL_deb.TXT"), std::string::npos);
    // The failed write must not create the folder either.
    EXPECT_FALSE(std::filesystem::exists(root / "missing"));
}

TEST_F(DebuggWindow, InSwedishItsCaptionsAreWhole) {
    std::string name = "Svenska.cod";
    // The captions are read from the language in force, so it is switched before the window is
    // built; 2 is the result expected of a successful load.
    ASSERT_EQ(popt().Language().SetLanguage(name), 2);
    Debugg w({.flags = mainModule().DiagramDebugFlags,
              .project = project(),
              .language = popt().Language(),
              .stamp = [] {},
              .optionalTables = nullptr,
              .workFolder = root.path(),
              .prompt = prompt});
    w.show();
    check(w, "Svenska");
}

} // namespace
