// The pressure-test leakage window.
#include "hvac/forms/wind_calculation_ii.h"

#include "common/forms/numeric_boxes.h"
#include "hvac/forms/hvac_windows_state.h"
#include "platform/qt/form_controls.h"
#include "settings/program_settings.h"
#include "startup/program_state.h"
#include "support/figures.h"
#include "support/qt_captions_fit.h"
#include "support/qt_number_boxes.h"
#include "support/scripted_prompt.h"
#include "support/shipped_program.h"
#include "ui/forms/windows_state_access.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace qel;

// Drives the leakage window the way a user would: a context supplies the building's volume, areas
// and language, controls are found by name and index, and their texts are read back after each
// change. What the window hands over reaches the test through the transfer callback, which appends
// to a vector, so an empty vector proves that nothing was stored. The program state comes first in
// each test, because the language and services used to build the window are taken from the running
// program. Expected decimals pass through a helper that applies the machine's decimal sign.
TEST(WindCalculationWindow, WorkedExampleTransferAndInvalidInput) {
    ScopedProgramState state;
    // Declared before the window because the callback holds a reference to it, so it has to
    // outlive the window.
    std::vector<LeakageTransfer> transfers;
    const WindCalculation_II::Context c{.volume = 1000,
                                        .floorArea = 400,
                                        .floorsAboveGround = 4, // height 1000 · 4 / 400 = 10 m
                                        .partArea = {100, 100, 100, 100, 50, 50},
                                        .language = popt().Language(),
                                        .transfer = [&](const LeakageTransfer &t) { transfers.push_back(t); },
                                        .windows = hvacWindows()};
    WindCalculation_II w(c, programServices());
    // Reads the control anew on each call, so the same helper serves before and after a
    // recalculation.
    auto result = [&](int i) { return w.ctl<plat::TextBox>("ResultatText", i)->text().toStdString(); };
    // The six part areas add up to the envelope: 4 × 100 + 2 × 50 = 500.
    EXPECT_EQ(w.ctl<plat::TextBox>("Surroundingarea")->text().toStdString(), qeltest::inMachineSign("500.0"));
    EXPECT_EQ(w.ctl<plat::TextBox>(QString::fromUtf8("höjd"))->text().toStdString(),
              qeltest::inMachineSign("10.0"));
    const char *expected[8] = {"0.12", "0.06", "0.08", "32.32", "49.05", "0.12", "0.10", "0.18"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(result(i), qeltest::inMachineSign(expected[i])) << i;

    // m³/h per m² envelope: the same air changes, flows 3.6 times.
    w.ctl<plat::TextBox>("Flow")->setText(qeltest::qInMachineSign("2.16"));
    // The unit changes together with the number: 2.16 / 3.6 = 0.6, the flow that is typed in l/s
    // further down, so the air changes must not move.
    w.ctl<plat::ComboBox>("MyFlowSort")->setListIndex(1);
    w.Calc();
    EXPECT_EQ(result(0), qeltest::inMachineSign("0.12"));
    EXPECT_EQ(result(3),
              qeltest::inMachineSign("116.34")); // 3.6 × 32.318: no 0.00001 is added to an m³/h flow

    // An unchecked part leaves the envelope area.
    w.ctl<plat::CheckBox>("Part", 4)->click();
    // The click alone has to refresh the sum, as Calc is not called here: 500 - 50 = 450.
    EXPECT_EQ(w.ctl<plat::TextBox>("Surroundingarea")->text().toStdString(), qeltest::inMachineSign("450.0"));
    EXPECT_EQ(w.ctl<plat::Label>("Label11", 10)->text().toStdString(), "0");

    // Invalid input: nothing stale is shown and nothing can be stored.
    w.ctl<plat::TextBox>("PressureMeasurment")->setText("0");
    // Typing the zero pressure must blank all eight results by itself, again without a call to
    // Calc.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(result(i), "") << i;
    EXPECT_FALSE(w.ctl<plat::CommandButton>("Command2")->isEnabled());
    // Calling the handler directly bypasses the disabled button, so the handler itself has to
    // refuse.
    w.Command2_Click();
    EXPECT_TRUE(transfers.empty());

    w.ctl<plat::TextBox>("PressureMeasurment")->setText("50");
    // The click toggles, so this second one puts part 4 back and the envelope is 500 again.
    w.ctl<plat::CheckBox>("Part", 4)->click();
    w.ctl<plat::TextBox>("Flow")->setText(qeltest::qInMachineSign("0.6"));
    w.ctl<plat::ComboBox>("MyFlowSort")->setListIndex(0);
    w.Calc();
    w.Command2_Click();
    // Exactly one entry also shows that the refused attempt above left nothing behind; it is an
    // ASSERT because the next lines index the vector.
    ASSERT_EQ(transfers.size(), 1u);
    // Exact equality holds only if the value handed over is the two-decimal number on display; an
    // unrounded air change would miss 0.12f.
    EXPECT_EQ(transfers[0].leaking, 0.12f);
    EXPECT_EQ(transfers[0].leaking2, 0.18f);
    EXPECT_NEAR(transfers[0].factor, 11.18, 0.005);
}

// Every caption that carries a language text shows the chosen language's text; the captions the window
// keeps built in stay as they are.
TEST(WindCalculationWindow, ShowsTheChosenLanguagesTexts) {
    // One row per language file, with the texts expected in the window and the number of entries
    // in the start value list.
    struct Case {
        const char *file;
        const char *title, *flowLabel, *roof, *firstWind, *unit, *ownData;
        int startEntries;
    };
    // "Egna data" and the "och" in the unit are expected in the English row too, and only the
    // Swedish row has a second start value.
    const Case cases[] = {
        {"English.cod", "Wind", "Flow at the pressure test", "Roof",
         "Windy location mean wind pressure of 10 Pa", "l/s och m² envelope area", "Egna data", 1},
        {"Svenska.cod", "Vind", "Flöde vid provtryckning", "Tak", "Blåsigt läge medelvindtryck på 10 Pa",
         "l/s och m² fasadarea", "Egna data", 2},
    };
    for (const Case &c : cases) {
        ScopedProgramState state;
        // Loaded before the context and the window are built, since the captions are checked as
        // construction leaves them.
        ASSERT_TRUE(qeltest::useShippedLanguage(c.file));
        const WindCalculation_II::Context context{.volume = 1000,
                                                  .floorArea = 400,
                                                  .floorsAboveGround = 4,
                                                  .partArea = {100, 100, 100, 100, 50, 50},
                                                  .swedish = std::string(c.file) == "Svenska.cod",
                                                  .language = popt().Language(),
                                                  .transfer = [](const LeakageTransfer &) {},
                                                  .windows = hvacWindows()};
        WindCalculation_II w(context, programServices());
        EXPECT_EQ(w.windowTitle().toStdString(), c.title) << c.file;
        EXPECT_EQ(w.ctl<plat::Label>("Label1")->text().toStdString(), c.flowLabel) << c.file;
        EXPECT_EQ(w.ctl<plat::Label>("Label11", 4)->text().toStdString(), c.roof) << c.file;
        EXPECT_EQ(w.ctl<plat::OptionButton>("AverageWind", 0)->text().toStdString(), c.firstWind) << c.file;
        EXPECT_EQ(w.ctl<plat::ComboBox>("MyFlowSort")->List(0).toStdString(), c.unit) << c.file;
        auto *start = w.ctl<plat::ComboBox>("Startvalue");
        EXPECT_EQ(start->ListCount(), c.startEntries) << c.file;
        EXPECT_EQ(start->List(0).toStdString(), c.ownData) << c.file;
        // Built from the language file's own strings, so a reworded text does not break the check,
        // while the leading space and the bracket layout are still compared exactly.
        EXPECT_EQ(w.ctl<plat::Label>("Result", 3)->text().toStdString(),
                  " " + popt().Language().Strings(7526) + " [l/s " + popt().Language().Strings(4349) + "]")
            << c.file;
        EXPECT_EQ(w.ctl<plat::Label>("Label11", 2)->text().toStdString(), "Väster fasad")
            << "a caption without a text number keeps its built-in text";
        // This label follows the context's swedish flag rather than a text number, so the flag and
        // the language file have to agree in each case.
        EXPECT_EQ(w.ctl<plat::Label>("Label11", 3)->text().toStdString(),
                  context.swedish ? "Norr fasad" : "North facade")
            << "the north label names the north facade";
        w.show();
        EXPECT_EQ(qeltest::captionsCut(w), std::vector<std::string>{}) << c.file;
        EXPECT_EQ(qeltest::textNumbersShown(w), std::vector<std::string>{}) << c.file;
        // Matches a number in angle brackets, such as <7526>, left standing where a text belongs.
        const QRegularExpression number(QStringLiteral("<\\d+>"));
        for (QWidget *child : w.findChildren<QWidget *>()) {
            QString shown;
            if (auto *l = qobject_cast<QLabel *>(child))
                shown = l->text();
            else if (auto *b = qobject_cast<QAbstractButton *>(child))
                shown = b->text();
            // Widgets that are neither label nor button leave the string empty, which cannot match
            // because the pattern needs at least one digit.
            EXPECT_FALSE(shown.contains(number)) << c.file << " " << child->objectName().toStdString();
        }
    }
}

// Every box walked with letters, an empty box, -1, 1e30 and its bounds: red exactly when it holds no number
// of its quantity, and neither OK nor the transfer takes anything while one is.
TEST(WindCalculationWindow, EveryBoxIsCheckedAndNothingIsTakenWhileOneIsRed) {
    ScopedProgramState state;
    // Message boxes are answered by the script, so a refusal cannot leave the test waiting for a
    // user.
    qeltest::ScriptedPrompt prompt;
    prompt.okBoxesAnswerThemselves();
    state->prompt = &prompt;
    std::vector<LeakageTransfer> transfers;
    const WindCalculation_II::Context c{.volume = 1000,
                                        .floorArea = 400,
                                        .floorsAboveGround = 4,
                                        .partArea = {100, 100, 100, 100, 50, 50},
                                        .language = popt().Language(),
                                        .transfer = [&](const LeakageTransfer &t) { transfers.push_back(t); },
                                        .windows = hvacWindows()};
    WindCalculation_II w(c, programServices());
    w.show();
    // The helpers return one line per problem, and ADD_FAILURE does not stop the test, so a single
    // run lists every faulty box.
    for (const std::string &line : qeltest::undeclaredBoxes(w))
        ADD_FAILURE() << line;
    for (const std::string &line : qeltest::wrongMarks(w))
        ADD_FAILURE() << line;
    // Both ways out of the window are tried, and the lambda tells the helper whether anything has
    // been transferred so far.
    for (const char *button : {"Command2", "ok"})
        for (const std::string &line :
             qeltest::okRefusesBadBoxes(w, button, [&] { return transfers.empty(); }))
            ADD_FAILURE() << button << ": " << line;
    // A refusal has to be told to the user; a button that silently did nothing would fail here.
    EXPECT_FALSE(prompt.asked().empty());

    // Letters in the measured flow used to give a leakage of 0 that could be transferred.
    w.ctl<plat::TextBox>("Flow")->setText("abc");
    EXPECT_TRUE(NumericBoxes::isMarked(w.ctl<plat::TextBox>("Flow")));
    EXPECT_EQ(w.ctl<plat::TextBox>("ResultatText", 0)->text(), QString());
    EXPECT_FALSE(w.ctl<plat::CommandButton>("Command2")->isEnabled());
}

} // namespace
