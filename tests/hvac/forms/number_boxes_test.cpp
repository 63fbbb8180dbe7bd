// The number boxes of the small air-system dialogs walked with letters, an empty box, -1, 1e30 and the
// bounds of each box's range: red exactly when a box holds no number of its quantity, and OK stores nothing
// while one is.
#include "common/forms/numeric_boxes.h"
#include "construction/qel_arch_file.h"
#include "hvac/forms/calc_leak_form.h"
#include "hvac/forms/calc_return_air.h"
#include "hvac/forms/hum_in_air.h"
#include "hvac/forms/latent_cool.h"
#include "hvac/forms/set_leakage.h"
#include "hvac/forms/show_data.h"
#include "hvac/forms/unbal_flows.h"
#include "hvac/forms/wind_pressure_form.h"
#include "platform/qt/form_controls.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/decimal_sign.h"
#include "support/qt_number_boxes.h"
#include "support/scripted_prompt.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace qel;

// Holds the data the dialogs write to and a counter for each kind of store, so that a test can
// tell whether an OK got through.
class SmallAirDialogNumberBoxes : public ::testing::Test {
protected:
    SmallAirDialogNumberBoxes() {
        state->prompt = &prompt;
        // Refusal messages need no queued answer, however many boxes are walked.
        prompt.okBoxesAnswerThemselves();
        createProgramSettings();
        drawing.LeakageNr = 2;
        // The descriptions are counted from 1, so two of them need three elements; element 0 is
        // not used.
        drawing.Leakage.resize(3);
        drawing.Leakage[1] = {1, "L1", 0.1f, 0.3f};
        drawing.Leakage[2] = {2, "L2", 0.2f, 0.6f};
    }

    // One dialog to walk: how to open it, the name of its OK button, and a check that nothing has
    // been stored.
    struct Window {
        const char *what;
        // Builds a new dialog at each call, so a dialog starts from the fixture's data and not
        // from what was typed in another.
        std::function<std::unique_ptr<plat::Form>()> open;
        const char *ok; // nullptr: the window stores nothing
        // Answers true while the stored data are as they were before OK. Left empty for the
        // windows without an OK.
        std::function<bool()> same;
    };

    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    float latentFactor = 0.5f; // an own value: its box counts
    int latentStored = 0;
    QELArchFile drawing;
    int leakageChanged = 0;
    int leakTransfers = 0;
    // The return-air calculator keeps its figures here between openings, outside the window
    // itself.
    ReturnAirCalculation returnAir;
    int returnAirWrites = 0;
    std::unique_ptr<HumidityTable> hours = std::make_unique<HumidityTable>();

    // Writing the project and reporting the change both raise the same counter, so either one
    // alone is enough to show that OK got through.
    ReturnAirTargets returnAirTargets() {
        // No editor or system dialog is open: OK writes the project.
        return {
            .editorOpen = [] { return false; },
            .setEditorBox = [](const std::string &) {},
            .systemDialogOpen = [] { return false; },
            .systemDialogSplit = [] { return false; },
            .systemDialogDayType = [] { return 1; },
            .setSystemDialog = [](int, float) {},
            .setProject = [this](int, float) { ++returnAirWrites; },
            .projectChanged = [this] { ++returnAirWrites; },
        };
    }
};

TEST_F(SmallAirDialogNumberBoxes, EveryBoxIsCheckedAndOkWaitsForNumbers) {
    // A copy from before any dialog is opened, to compare the two descriptions with after each
    // refused OK.
    const QELArchFile before = drawing;
    const Window windows[] = {
        {"latent cooling",
         [&] {
             return std::make_unique<LatentCool>(
                 latentFactor, [&] { ++latentStored; }, programServices());
         },
         "ok", [&] { return latentFactor == 0.5f && latentStored == 0; }},
        {"leakage descriptions",
         [&] {
             return std::make_unique<SetLeakage>(
                 drawing, 1, popt().Language(), programServices(),
                 [] { projectGlobals().ResultsRefresh = 1; }, [&] { ++leakageChanged; },
                 [](const std::string &) { return true; });
         },
         "store",
         [&] {
             // Count, contents and the change notice are all compared, so a store that reports
             // nothing is caught too.
             return leakageChanged == 0 && drawing.LeakageNr == 2 &&
                    drawing.Leakage[1] == before.Leakage[1] && drawing.Leakage[2] == before.Leakage[2];
         }},
        {"unbalanced flows",
         [] { return std::make_unique<UnbalFlows>(popt().Language(), programServices()); },
         nullptr,
         {}},
        {"humidity", [&] { return std::make_unique<HumInAir>(*hours, programServices()); }, nullptr, {}},
        {"wind pressure", [] { return std::make_unique<WindPressure>(programServices()); }, nullptr, {}},
        {"run values",
         [] {
             return std::make_unique<ShowData>([](int, int, int, int) { return 1.0f; }, programServices());
         },
         nullptr,
         {}},
        {"leakage from measurements",
         [&] {
             return std::make_unique<CalcLeakForm>(
                 [&](const std::string &, const std::string &) { ++leakTransfers; }, programServices());
         },
         "ok", [&] { return leakTransfers == 0; }},
        {"return air",
         [&] { return std::make_unique<Calc_ReturnAir>(returnAir, returnAirTargets(), programServices()); },
         "ok", [&] { return returnAirWrites == 0; }},
    };
    for (const Window &k : windows) {
        SCOPED_TRACE(k.what);
        std::unique_ptr<plat::Form> w = k.open();
        // The boxes are checked on a window that is really shown, with its pending events handled,
        // as a user would meet it.
        w->show();
        QApplication::processEvents();
        // The helpers return one line per problem and each is added as a failure without stopping,
        // so one run lists the faulty boxes of all the dialogs.
        for (const std::string &line : qeltest::undeclaredBoxes(*w))
            ADD_FAILURE() << line;
        for (const std::string &line : qeltest::wrongMarks(*w))
            ADD_FAILURE() << line;
        // A window without an OK has an empty same as well, and calling an empty std::function
        // throws, so the whole step is skipped for it.
        if (k.ok != nullptr)
            for (const std::string &line : qeltest::okRefusesBadBoxes(*w, k.ok, k.same))
                ADD_FAILURE() << line;
    }
    // At least one refusal must have reached the user; otherwise the dialogs could pass by storing
    // nothing and saying nothing.
    EXPECT_FALSE(prompt.asked().empty());
}

// Letters in the air change at normal pressure used to enter the description as 0, and switching to
// another description kept that 0.
TEST_F(SmallAirDialogNumberBoxes, LettersInALeakageRateKeepTheDescriptionInFront) {
    // Opens on description 1, whose rate is 0.1, and works on a copy: the drawing itself is
    // compared only after a store.
    SetLeakage w(
        drawing, 1, popt().Language(), programServices(), [] { projectGlobals().ResultsRefresh = 1; }, [] {},
        [](const std::string &) { return true; });
    w.show();
    auto *leaking = w.ctl<plat::TextBox>("leaking");
    leaking->setText("abc");
    EXPECT_TRUE(NumericBoxes::isMarked(leaking));
    // The red box leaves the last good number, 0.1, in the copy rather than a 0 read from the
    // letters.
    EXPECT_FLOAT_EQ(w.copy().entry(1).equal, 0.1f);
    auto *list = w.ctl<plat::ComboBox>("DataLista");
    list->setCurrentIndex(1);
    // setCurrentIndex does not send activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand. Index 1 in the list is description 2.
    emit list->activated(1);
    // The switch is refused while the box is red: description 1 stays in front with the letters
    // still in its box, so the user can correct them.
    EXPECT_EQ(w.copy().shown(), 1);
    EXPECT_EQ(leaking->text(), QStringLiteral("abc"));
    // A refused store returns false and leaves the drawing at 0.1; once the box holds 0.2 the same
    // call returns true and writes it.
    EXPECT_FALSE(w.StorIt_Click());
    EXPECT_FLOAT_EQ(drawing.Leakage[1].Data1, 0.1f);
    leaking->setText("0.2");
    EXPECT_TRUE(w.StorIt_Click());
    EXPECT_FLOAT_EQ(drawing.Leakage[1].Data1, 0.2f);
}

// The calculator's result stays that of the last numbers while a box is red.
TEST_F(SmallAirDialogNumberBoxes, TheUnbalancedFlowResultWaitsForNumbers) {
    UnbalFlows w(popt().Language(), programServices());
    const QString shown = w.ctl<plat::Label>("reslab")->text();
    // 1e30 reads as a number but lies outside the box's range, so it is marked just as letters
    // are.
    w.ctl<plat::TextBox>("SF")->setText("1e30");
    EXPECT_TRUE(NumericBoxes::isMarked(w.ctl<plat::TextBox>("SF")));
    EXPECT_EQ(w.ctl<plat::Label>("reslab")->text(), shown);
    w.ctl<plat::TextBox>("SF")->setText("100");
    w.ctl<plat::TextBox>("EF")->setText("50");
    // The result is written with the machine's decimal sign, so the expected text is converted
    // before the search.
    EXPECT_NE(w.ctl<plat::Label>("reslab")->text().toStdString().find(qeltest::inMachineSign("49.5%")),
              std::string::npos);
}

// The return-air calculator keeps its figures for the next opening: letters in a flow used to be kept as
// 0 there, and a flow typed while another box was red was lost.
TEST_F(SmallAirDialogNumberBoxes, TheReturnAirCalculatorKeepsOnlyNumbers) {
    Calc_ReturnAir w(returnAir, returnAirTargets(), programServices());
    auto *extract = w.ctl<plat::TextBox>("ExtFlow_Text");
    // Read from the kept figures and not written as a number, so the test does not depend on the
    // calculator's starting values.
    const float before = returnAir.ExtFlow;
    extract->setText("abc");
    EXPECT_TRUE(NumericBoxes::isMarked(extract));
    EXPECT_EQ(returnAir.ExtFlow, before);
    // A valid number in one box is held back as long as another box is red, so the kept figures
    // never mix new and refused input.
    w.ctl<plat::TextBox>("SupFlow_Text")->setText("3");
    EXPECT_NE(returnAir.SupFlow, 3.0f) << "not taken while another box is red";
    // Correcting the red box takes over the whole set: the 3 typed earlier arrives together with
    // the 2, without being typed again.
    extract->setText("2");
    EXPECT_EQ(returnAir.ExtFlow, 2.0f);
    EXPECT_EQ(returnAir.SupFlow, 3.0f);
}

} // namespace
