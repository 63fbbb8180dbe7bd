#include "startup/heat_supply_state.h"
#include "startup/program_state.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

namespace {

TEST(HeatSupplyGlobals, StartUpMakesAFreshSystemOnTheFreshLibrary) {
    qel::ScopedProgramState state;
    qel::heat::Primärenergi &before = qel::heat::HeatSupply();
    before.FrWaterFram = 75.0f;
    before.FrMode = 3;
    qel::heat::recreateHeatSupply();
    qel::heat::Primärenergi &after = qel::heat::HeatSupply();
    EXPECT_EQ(after.FrWaterFram, 60.0f) << "the previous project's curve must not survive a new start";
    EXPECT_EQ(after.FrMode, 0);
    ASSERT_NE(after.Unit(1), nullptr) << "entry 1 is a copy of the library's standard unit";
}

// The program's system tells the prompt installed at the time of the notice, also once start-up made the
// system again; a system made without services (a run's own copy) tells nothing.
TEST(HeatSupplyGlobals, TheProgramsSystemTellsThePromptInstalledNow) {
    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    prompt.okBoxesAnswerThemselves();
    state->prompt = &prompt;
    qel::heat::Primärenergi source;
    source.UnitNr = 2; // entry 2 empty
    qel::heat::HeatSupply().CopyOf(source);
    qel::heat::recreateHeatSupply();
    qel::heat::HeatSupply().CopyOf(source);
    qel::heat::Primärenergi runCopy;
    runCopy.CopyOf(source);
    ASSERT_EQ(prompt.asked().size(), 2u);
    EXPECT_EQ(prompt.asked()[0].text, "Unit nr 2 do not exist!");
    EXPECT_EQ(prompt.asked()[1].text, "Unit nr 2 do not exist!");
    // Before the settings exist the units' texts are the numbers.
    EXPECT_EQ(qel::heat::HeatSupply().Unit(2)->PreText(1), "<1820>");
}

} // namespace
