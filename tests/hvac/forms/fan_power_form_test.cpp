// The two fan-power windows: the notice when a break flow does not fit, the values handed back to the
// editor by each button, and the earlier window opened from the newer one.
#include "hvac/forms/fan_power_earlier_form.h"
#include "hvac/forms/fan_power_form.h"

#include "common/forms/numeric_boxes.h"
#include "hvac/forms/hvac_windows_state.h"
#include "platform/qt/form_controls.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "startup/program_state.h"
#include "support/figures.h"
#include "support/qt_number_boxes.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"
#include "ui/forms/windows_state_access.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

using namespace qel;

// Shows the window before grabbing it, so a window not yet visible is visible afterwards. A failed
// save ends this helper but not the test that called it.
void keepPicture(QWidget &w, const std::string &name) {
    w.show();
    QApplication::processEvents();
    const std::filesystem::path png = std::filesystem::path(::testing::TempDir()) / (name + ".png");
    ASSERT_TRUE(w.grab().save(QString::fromStdString(png.string())));
    qeltest::keepFile(png, png.filename().string());
}

// The starting record shared by these tests: the first number of CavCoilDataEdit is the index
// chosen in SelectSFPMode and the third is the break flow. The break flow of 0.2 lies below the
// largest flow of 1.0, so the window opens without the notice.
FanPowerEditorSide editorSide() {
    FanPowerEditorSide e;
    e.MaxFlowExc = "1.0";
    e.fantal = "2";
    e.CavCoilDataEdit = {2, 0.5f, 0.2f};
    return e;
}

TEST(FanPowerWindow, SaysWhenTheBreakFlowLeavesNoSpanAndStoresByButton) {
    ScopedProgramState state;
    // A marker replaces the notice's text, so the check does not depend on the wording in the
    // language in use.
    popt().Language().setStrings(7641, "NO SPAN");
    // Stays empty until a button hands a record back, which tells no call apart from a call with
    // unchanged values.
    std::optional<FanPowerEditorSide> got;
    FanPowerForm w(
        editorSide(), {1000, 2500, 1}, programServices(), [&](const FanPowerEditorSide &s) { got = s; },
        hvacWindows().fanPowerEarlierForm());
    w.show();
    auto *fit = w.ctl<plat::Label>("FitInfo");
    EXPECT_FALSE(fit->isVisible());
    EXPECT_TRUE(w.ctl<plat::PictureBox>("SFPGraph")->isVisible());
    EXPECT_FALSE(w.ctl<plat::PictureBox>("SFPGraph")->image().isNull());

    // 1.2 lies above the largest flow of 1.0, so no flows are left between the break and the
    // maximum.
    w.ctl<plat::TextBox>("BreakFlow_")->setText("1.2");
    EXPECT_TRUE(fit->isVisible());
    EXPECT_EQ(fit->text(), QStringLiteral("NO SPAN"));
    // 0.8 is below the break flow, and the result of 0.50 equals the second number of
    // CavCoilDataEdit. The misfit does not stop the test calculation.
    w.ctl<plat::TextBox>("TestFlöde")->setText("0.8");
    EXPECT_EQ(w.ctl<plat::Label>("TestResultat")->text(),
              qeltest::qInMachineSign("SFP vid detta flöde blir 0.50 [kW/(m³/s)]"));
    keepPicture(w, "sfpC4_V_CAV_SFP_12_misfit");
    // The linear law has no rise to lose: the notice goes.
    w.ctl<plat::ComboBox>("SelectSFPMode")->setListIndex(1);
    EXPECT_FALSE(fit->isVisible());
    // The kind goes back to 2 before the break flow is lowered, so this time the notice stays away
    // because of the flow and not because of the kind.
    w.ctl<plat::ComboBox>("SelectSFPMode")->setListIndex(2);
    w.ctl<plat::TextBox>("BreakFlow_")->setText("0.2");
    EXPECT_FALSE(fit->isVisible());
    keepPicture(w, "sfpC4_V_CAV_SFP_12");

    // "Lägg in flöde och SFP" writes the test flow and its SFP; the kind and limits go into the record.
    w.ctl<plat::TextBox>("TestFlöde")->setText("500");
    // The unit's index travels with the flow text: 500 and index 3 must arrive together, or the
    // editor would read the number in another unit.
    w.ctl<plat::ComboBox>("TestFlödeSort")->setListIndex(3);
    w.ctl<plat::CommandButton>("SaveTest", 1)->click();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->MaxFlowExc, "500");
    EXPECT_EQ(got->SelSortMaxFlow, 3);
    ASSERT_TRUE(got->SetSFP);
    // Compared with the window's own model, so the check is that the calculated SFP is passed on
    // unchanged, whatever its value.
    EXPECT_NEAR(*got->SetSFP, w.model().testSfp, 1e-6);
    EXPECT_EQ(got->CavCoilDataEdit[0], 2.0f);
    EXPECT_NEAR(got->CavCoilDataEdit[2], 0.2f, 1e-6);
}

TEST(FanPowerWindow, CancelHandsNothingBackAndOkWritesTheDesignSfp) {
    ScopedProgramState state;
    int calls = 0;
    FanPowerEditorSide last;
    {
        // The block destroys the window before the count is read, so a record handed back while
        // closing would be noticed too.
        FanPowerForm w(
            editorSide(), {1000, 2500, 1}, programServices(),
            [&](const FanPowerEditorSide &s) { ++calls, last = s; }, hvacWindows().fanPowerEarlierForm());
        // Changes something first, so that Cancel has an edit to throw away.
        w.ctl<plat::ComboBox>("SelectSFPMode")->setListIndex(6);
        w.ctl<plat::CommandButton>("Cancel", 0)->click();
    }
    EXPECT_EQ(calls, 0);
    FanPowerForm w(
        editorSide(), {1000, 2500, 1}, programServices(),
        [&](const FanPowerEditorSide &s) { ++calls, last = s; }, hvacWindows().fanPowerEarlierForm());
    w.ctl<plat::TextBox>("DimSFP_")->setText("1.8");
    w.ctl<plat::TextBox>("TestFlöde")->setText("0.5");
    w.ctl<plat::CommandButton>("ok", 0)->click();
    EXPECT_EQ(calls, 1);
    // The design SFP comes back as a number turned into text, with a blank in the place of the
    // sign; the expected text needs that blank.
    EXPECT_EQ(last.fantal, " 1.8");
    // A test flow was typed, but OK does not hand over its SFP. That is left to the SaveTest
    // button, and the empty optional tells the editor apart from a value of 0.
    EXPECT_FALSE(last.SetSFP);
}

TEST(FanPowerWindow, EarlierWindowFromTheNewerOneAndItsButtons) {
    ScopedProgramState state;
    std::optional<FanPowerEditorSide> got;
    FanPowerEditorSide e = editorSide();
    e.CavCoilDataEdit = {1, 1.0f, 0.5f};
    e.MaxFlowExc = "1.5";
    FanPowerForm newer(
        e, {1000, 2500, 1}, programServices(), [&](const FanPowerEditorSide &s) { got = s; },
        hvacWindows().fanPowerEarlierForm());
    // The click has to return with the earlier window still open, as the rest of the test works in
    // it while the newer one exists.
    newer.ctl<plat::CommandButton>("Old")->click();
    // Whether a new window becomes the active one depends on the platform. When the cast gives
    // null, the window is looked up by object name among the visible top-level ones.
    auto *earlier = qobject_cast<FanPowerEarlierForm *>(QApplication::activeWindow());
    if (!earlier)
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == "V_CAV_SFP" && top->isVisible())
                earlier = qobject_cast<FanPowerEarlierForm *>(top);
    ASSERT_NE(earlier, nullptr);
    EXPECT_EQ(hvacWindows().fanPowerEarlierForm().data(), earlier) << "kept in the slot it was given";
    // The two lists differ in length: index 6 can be chosen in the newer window, while here the
    // last index is 5.
    EXPECT_EQ(earlier->ctl<plat::ComboBox>("SelectSFPMode")->ListCount(), 6);
    EXPECT_EQ(earlier->ctl<plat::ComboBox>("SelectSFPMode")->ListIndex(), 1);
    earlier->ctl<plat::TextBox>("TestFlöde")->setText("0.2");
    keepPicture(*earlier, "sfpC4_V_CAV_SFP");
    earlier->ctl<plat::CommandButton>("SaveTest", 1)->click();
    ASSERT_TRUE(got);
    ASSERT_TRUE(got->SetFlowData);
    // Here the test flow goes back in SetFlowData and MaxFlowExc keeps its 1.5, whereas the same
    // button in the newer window writes the test flow into MaxFlowExc.
    EXPECT_EQ(got->SetFlowData->first, "0.2");
    ASSERT_TRUE(got->SetSFP);
    EXPECT_NEAR(*got->SetSFP, 1.0f, 1e-6);
    EXPECT_EQ(got->MaxFlowExc, "1.5");
}

// Both windows' boxes walked with letters, an empty box, -1, 1e30 and the bounds of each range: red exactly
// when a box holds no number of its quantity, and no button hands anything to the editor while one is.
TEST(FanPowerWindow, EveryBoxIsCheckedAndNoButtonStoresWhileOneIsRed) {
    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    // Message boxes are answered by the script; otherwise the first refusal would wait for a user.
    prompt.okBoxesAnswerThemselves();
    state->prompt = &prompt;
    int calls = 0;
    // Both windows share this counter and it is never reset, so one record handed over in the
    // first window also fails the checks on the second.
    const auto count = [&](const FanPowerEditorSide &) { ++calls; };
    FanPowerEditorSide e = editorSide();
    e.CavCoilDataEdit = {4, 1.0f, 0.5f}; // the limit box shown
    FanPowerForm newer(e, {1000, 2500, 1}, programServices(), count, hvacWindows().fanPowerEarlierForm());
    FanPowerEarlierForm earlier(e, {1000, 2500, 1}, programServices(), count);
    // The two windows are of different classes, and the list needs one common type, hence the
    // casts to the form base.
    for (plat::Form *w : {static_cast<plat::Form *>(&newer), static_cast<plat::Form *>(&earlier)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        w->show();
        w->ctl<plat::TextBox>("TestFlöde")->setText("0.5");
        // The helpers return one line for each box at fault, and ADD_FAILURE does not stop the
        // test, so one run lists them all. An empty list passes.
        for (const std::string &line : qeltest::undeclaredBoxes(*w))
            ADD_FAILURE() << line;
        for (const std::string &line : qeltest::wrongMarks(*w))
            ADD_FAILURE() << line;
        for (const char *button : {"ok", "SaveTest"})
            for (const std::string &line : qeltest::okRefusesBadBoxes(
                     *w, button, [&] { return calls == 0; }, 0))
                ADD_FAILURE() << button << ": " << line;
    }
    // Guards against an idle walk: if no button had led to a question, the count of 0 would prove
    // nothing.
    EXPECT_FALSE(prompt.asked().empty());
}

// Letters in the design SFP used to reach the editor as a fan power of 0.
TEST(FanPowerWindow, LettersInTheDesignSfpAreRefused) {
    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    prompt.okBoxesAnswerThemselves();
    state->prompt = &prompt;
    std::optional<FanPowerEditorSide> got;
    FanPowerForm w(
        editorSide(), {1000, 2500, 1}, programServices(), [&](const FanPowerEditorSide &s) { got = s; },
        hvacWindows().fanPowerEarlierForm());
    w.show();
    w.ctl<plat::TextBox>("DimSFP_")->setText("abc");
    // The mark is there as soon as the text changes, before any button is pressed.
    EXPECT_TRUE(NumericBoxes::isMarked(w.ctl<plat::TextBox>("DimSFP_")));
    w.ctl<plat::CommandButton>("ok", 0)->click();
    EXPECT_FALSE(got);
    // A refused OK leaves the window open with the text in place, so the box can be corrected.
    EXPECT_TRUE(w.isVisible());
    // The same window must accept a number afterwards: the refusal follows the box's present text
    // and does not stick.
    w.ctl<plat::TextBox>("DimSFP_")->setText("1.8");
    w.ctl<plat::CommandButton>("ok", 0)->click();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->fantal, " 1.8");
}

} // namespace
