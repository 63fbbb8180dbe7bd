// The active night-cooling parameters: loading, the checks of reversed limits, the climate-system values
// behind the check boxes, and what OK stores.
#include "hvac/night_cooling_parameters.h"

#include "common/helper_services.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

// The dialog is driven through its event methods and its public form, without a window. Messages
// it would show are collected in prompt_, which keeps them in order over the whole test.
class NightCoolingTest : public ::testing::Test {
protected:
    void SetUp() override {
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{".", ","});
    }
    ScopedProgramState state_;
    RecordingPrompt prompt_;
    // Start mode 3 shows the 19; the two 14s are the lowest and highest supply temperature that a
    // set box takes over.
    NightCoolingSystemValues system_{19, 22, 14, 14};
    // As an earlier OK leaves them: the own temperatures behind a set box are -999.
    static NightCoolingParameters accepted() {
        NightCoolingParameters p;
        p.NightCoolIndoorMinTemp = p.NightCoolMinInAirTemp = p.NightCoolMaxInAirTemp = -999;
        return p;
    }
};

TEST_F(NightCoolingTest, StartModeFiveOpensEditableAndModeThreeKeepsItsTemperature) {
    NightCoolingParameters stored;
    stored.NightCoolStartMode = 5;
    stored.NightCoolIndoorStartTemp = 22;
    NightCoolingDialog dialog(stored, system_, programServices(prompt_));
    EXPECT_EQ(dialog.form.startMode, 5);
    EXPECT_EQ(dialog.form.IndoorTempStart, "22");
    EXPECT_TRUE(dialog.form.IndoorTempStartEditable);
    // Mode 3 shows the climate system's temperature read-only. It is display only: OK stores the
    // new mode but leaves the user's 22 in place, so the 19 never overwrites it.
    dialog.clickStartMode(3);
    EXPECT_EQ(dialog.form.IndoorTempStart, "19");
    EXPECT_FALSE(dialog.form.IndoorTempStartEditable);
    NightCoolingParameters after = stored;
    EXPECT_TRUE(dialog.accept(after));
    EXPECT_EQ(after.NightCoolStartMode, 3);
    EXPECT_EQ(after.NightCoolIndoorStartTemp, 22);
    // In these modes no start temperature applies, and the field shows the marker -999.
    for (std::int16_t mode : {0, 1, 2}) {
        dialog.clickStartMode(mode);
        EXPECT_EQ(dialog.form.IndoorTempStart, "-999");
    }
    dialog.clickStartMode(4);
    EXPECT_EQ(dialog.form.IndoorTempStart, "22");
}

TEST_F(NightCoolingTest, AStoredOwnSupplyTemperatureOpensAndSavesAsStored) {
    NightCoolingParameters stored = accepted();
    stored.NightCoolMinInAirAuto = 0;
    stored.NightCoolMinInAirTemp = 18;
    stored.NightCoolMaxInAirAuto = 0;
    stored.NightCoolMaxInAirTemp = 20;
    NightCoolingDialog dialog(stored, system_, programServices(prompt_));
    EXPECT_EQ(dialog.form.MinInAirTemp, "18");
    EXPECT_EQ(dialog.form.MaxInAirTemp, "20");
    // accept compares against the parameters passed in and returns whether they changed, so it is
    // given a copy of what the dialog was opened with.
    NightCoolingParameters after = stored;
    EXPECT_FALSE(dialog.accept(after)) << "nothing changed";
    EXPECT_EQ(after, stored);

    // With the highest temperature from the climate system, the lowest still opens as stored when it fits.
    stored.NightCoolMaxInAirAuto = 1;
    stored.NightCoolMaxInAirTemp = -999;
    NightCoolingSystemValues warm = system_;
    // At the usual 14 the stored lowest of 18 would lie above the highest. With 21 the pair is in
    // order, and opening neither corrects a value nor shows a message.
    warm.supplyHigh = 21;
    NightCoolingDialog second(stored, warm, programServices(prompt_));
    EXPECT_EQ(second.form.MinInAirTemp, "18");
    EXPECT_EQ(second.form.MaxInAirTemp, "21");
    EXPECT_TRUE(prompt_.messages.empty());
}

TEST_F(NightCoolingTest, LeavingAReversedLimitCorrectsItWithAMessage) {
    NightCoolingDialog dialog(NightCoolingParameters{}, system_, programServices(prompt_));
    dialog.form.MinTempUte = "12";
    dialog.form.MaxTempUte = "8";
    // The field being left is the one corrected, to the value of the other limit: the highest of 8
    // rises to the lowest of 12. Further down the lowest of 15 falls to the highest of 12 in the
    // same way.
    dialog.maxTempUteLostFocus();
    EXPECT_EQ(dialog.form.MaxTempUte, "12");
    ASSERT_EQ(prompt_.messages.size(), 1u);
    EXPECT_EQ(prompt_.messages[0].text, "#24");
    dialog.form.MinTempUte = "15";
    dialog.minTempUteLostFocus();
    EXPECT_EQ(dialog.form.MinTempUte, "12");
    EXPECT_EQ(prompt_.messages.back().text, "#27");
    dialog.form.MinInAirTemp = "16";
    dialog.form.MaxInAirTemp = "15";
    dialog.maxInAirLostFocus();
    EXPECT_EQ(dialog.form.MaxInAirTemp, "16");
    EXPECT_EQ(prompt_.messages.back().text, "#22");
}

TEST_F(NightCoolingTest, ClimateSystemValueBelowTheOtherLimitClearsTheBox) {
    NightCoolingParameters stored;
    stored.NightCoolMinInAirAuto = 0;
    stored.NightCoolMinInAirTemp = 16;
    stored.NightCoolMaxInAirAuto = 0;
    stored.NightCoolMaxInAirTemp = 18;
    NightCoolingDialog dialog(stored, system_, programServices(prompt_));
    // The box cannot stay set, because its value would reverse the limits. The field takes the
    // lowest temperature, 16, and becomes editable as the user's own value.
    dialog.maxInAirMouseUp(1); // the system's upper temperature 14 lies below the lowest 16
    EXPECT_EQ(prompt_.messages.back().text, "#23");
    EXPECT_EQ(dialog.form.MaxInAirTemp, "16");
    EXPECT_EQ(dialog.form.MaxInAirTempSet, 0);
    EXPECT_TRUE(dialog.form.MaxInAirTempEditable);
}

TEST_F(NightCoolingTest, OkWithEveryBoxSetStoresTheAutoMarkers) {
    NightCoolingParameters stored;
    stored.NightCoolIndoorMinAuto = stored.NightCoolMinInAirAuto = stored.NightCoolMaxInAirAuto = 0;
    NightCoolingDialog dialog(stored, system_, programServices(prompt_));
    dialog.indoorMinMouseUp(1);
    // The lowest is set before the highest. Both then come from the climate system as 14, which is
    // not reversed; a highest of 14 checked against an own lowest above it would clear its box
    // again.
    dialog.minInAirMouseUp(1);
    dialog.maxInAirMouseUp(1);
    // Switching the chiller off hides the highest supply temperature, but OK still stores its box
    // and its marker.
    dialog.useCoolingMouseUp(0);
    EXPECT_FALSE(dialog.form.MaxInAirVisible);
    dialog.form.Lowtempaction = 1;
    NightCoolingParameters after = stored;
    EXPECT_TRUE(dialog.accept(after));
    EXPECT_EQ(after.NightCoolIndoorMinAuto, 1);
    EXPECT_EQ(after.NightCoolMinInAirAuto, 1);
    EXPECT_EQ(after.NightCoolMaxInAirAuto, 1);
    // Behind a set box the own temperature is replaced by -999, so a value typed earlier is not
    // kept.
    EXPECT_EQ(after.NightCoolIndoorMinTemp, -999);
    EXPECT_EQ(after.NightCoolMinInAirTemp, -999);
    EXPECT_EQ(after.NightCoolMaxInAirTemp, -999);
    EXPECT_EQ(after.NightCoolLowTempAction, 1);
}

TEST_F(NightCoolingTest, TheChillerSwitchAloneIsNoChange) {
    // Starts from accepted() so that the -999 written by OK for the set boxes does not itself
    // count as a change.
    const NightCoolingParameters stored = accepted();
    NightCoolingDialog dialog(stored, system_, programServices(prompt_));
    dialog.useCoolingMouseUp(1);
    NightCoolingParameters after = stored;
    // False does not mean that nothing was written: the chiller switch is stored all the same, and
    // a caller that skips saving on false would lose it.
    EXPECT_FALSE(dialog.accept(after));
    EXPECT_EQ(after.NightCoolUseChiller, 1);
}

TEST_F(NightCoolingTest, SketchShowsTheSegmentsOfTheLimits) {
    NightCoolingParameters stored;
    // The upper half of the sketch belongs to the chiller: it is shown while the chiller is on and
    // disappears when it is switched off below.
    stored.NightCoolUseChiller = 1;
    stored.NightCoolMaxInAirAuto = 0;
    stored.NightCoolMaxInAirTemp = 25;
    NightCoolingDialog dialog(stored, system_, programServices(prompt_));
    // Highest outdoor 30 above the highest supply air 25.
    for (int line : {10, 11, 16, 24})
        EXPECT_EQ(dialog.form.sketchShown.count(line), 1u) << line;
    EXPECT_EQ(dialog.form.sketchShown.count(17), 0u);
    // Lowest outdoor 10 below the lowest supply air 14.
    for (int line : {5, 8, 9, 15})
        EXPECT_EQ(dialog.form.sketchShown.count(line), 1u) << line;
    // Changing the form alone redraws nothing; updateLowSketch has to follow. Equal limits, 14 and
    // 14, select a different group of lines, and the group for the lower outdoor limit is taken
    // away.
    dialog.form.MinTempUte = "14";
    dialog.updateLowSketch();
    for (int line : {13, 7, 14, 22})
        EXPECT_EQ(dialog.form.sketchShown.count(line), 1u) << line;
    EXPECT_EQ(dialog.form.sketchShown.count(5), 0u);
    dialog.useCoolingMouseUp(0);
    for (int line : {10, 11, 16, 24})
        EXPECT_EQ(dialog.form.sketchShown.count(line), 0u) << line;
}

} // namespace
