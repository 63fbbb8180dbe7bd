// The heat-supply system: its unit list, the default of a new project, copies and texts.
#include "common/services.h"
#include "heatsupply/heat_services.h"
#include "heatsupply/prim_energy_data.h"
#include "heatsupply/primar_energi.h"
#include "startup/heat_supply_state.h"
#include "support/scripted_prompt.h"

#include "heatsupply/lettered_heat_texts.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

using namespace qel::heat;

namespace {

// The library holds one fuel and two heaters. DEFAULT=2 in the HEATER- row makes heater 2 the
// standard unit, which is why later tests expect "District heating" with number 2 and efficiency
// 0.98. The data is built from the read result and returned by value, so it outlives the local r.
PrimEnergyData smallLibrary() {
    auto r = readLibraryText(
        "t\r\nSORT-,1,1\r\nSORT*,1,kWh\r\nFUEL-,0,3\r\nFUEL*,3,District heating,DH,1,1,0,1,1.0,0.06\r\n"
        "HEATER-,1,2,DEFAULT=2\r\nHEATER*,1,Boiler,3,1,0,0,0,0.9,0,1E20,1,1,1,0\r\n"
        "HEATER*,2,District heating,3,1,0,0,0,0.98,0,1E20,1,1,1,0\r\n",
        PrimEnergyData(), {});
    return PrimEnergyData(*r.library);
}

} // namespace

TEST(System, ANewSystemHoldsTheStandardUnitButNoList) {
    PrimärEnergiUnits standard;
    standard.Name = "Standard";
    Primärenergi s(&standard);
    EXPECT_EQ(s.UnitNr, 0);
    EXPECT_EQ(s.NrOfUnits, 1);
    // Entry 0 is a valid index that holds no unit, so callers get null rather than an exception.
    EXPECT_EQ(s.Unit(0), nullptr);
    ASSERT_NE(s.Unit(1), nullptr);
    EXPECT_EQ(s.Unit(1)->Name, "Standard");
    // The names agree but the addresses differ: the system keeps a unit of its own, and the
    // caller's standard may go out of scope.
    EXPECT_NE(s.Unit(1), &standard);
    // Index 26 lies outside the table and throws, unlike an empty entry inside it, which answers
    // null.
    EXPECT_THROW(s.Unit(26), vb::SubscriptOutOfRange);
}

TEST(System, TheProgramsGlobalsComeUpInTheirOrder) {
    qel::ScopedProgramState state;
    // The global system's first unit is named after the library's standard unit, so the library
    // has to exist before the system is built from it.
    EXPECT_EQ(HeatSupply().Unit(1)->Name, PrimEnergy().StdUnit().Name);
    EXPECT_EQ(PrimEnergy().Fuels().NrOf, 0); // no file read yet
}

TEST(System, ResizingAndSwitchingUnits) {
    Primärenergi s;
    // The result is not the size: a request for 0 answers 0, while requests for 3 and, further
    // down, for 1 both answer 1.
    EXPECT_EQ(s.CheckAndSetDim_Units(0), 0);
    EXPECT_EQ(s.CheckAndSetDim_Units(3), 1);
    EXPECT_EQ(s.UnitNr, 0); // the editor sets the counts itself
    // Resizing left UnitNr at 0, so both counts are set by hand before units are named and
    // swapped.
    s.UnitNr = s.NrOfUnits = 3;
    s.Unit(1)->Name = "a";
    s.Unit(2)->Name = "b";
    s.Unit(3)->Name = "c";
    // None of these pairs may move anything: an entry with itself, index 0 before the list, and
    // index 4 past the count of 3.
    for (auto [x, y] : {std::pair{2, 2}, std::pair{0, 1}, std::pair{1, 4}})
        s.SwitchUnit(x, y);
    EXPECT_EQ(s.Unit(1)->Name + s.Unit(2)->Name + s.Unit(3)->Name, "abc");
    // Swapping 1 and 3 turns a, b, c into c, b, a, and the same call again restores the order.
    s.SwitchUnit(1, 3);
    EXPECT_EQ(s.Unit(1)->Name + s.Unit(3)->Name, "ca");
    s.SwitchUnit(1, 3);
    EXPECT_EQ(s.Unit(1)->Name + s.Unit(3)->Name, "ac");
    // Shrinking to one unit empties entry 2 but leaves UnitNr at 3, so a count can exceed the
    // units that exist and Unit() has to be checked for null.
    EXPECT_EQ(s.CheckAndSetDim_Units(1), 1);
    EXPECT_EQ(s.Unit(2), nullptr);
    EXPECT_EQ(s.UnitNr, 3);
}

TEST(System, AddingUnitsUpToTheLimit) {
    Primärenergi s;
    // Only the count is raised; Additem takes the next number from it, so 2 leads to entry 3 and
    // the name "new system nr 3".
    s.UnitNr = 2;
    s.Additem();
    EXPECT_EQ(s.Unit(3)->Name, "new system nr 3");
    s.UnitNr = 25;
    // Entry 25 is the last one. The refused addition must also leave the count at 25, or later
    // loops over UnitNr would run into index 26.
    EXPECT_THROW(s.Additem(), vb::SubscriptOutOfRange);
    EXPECT_EQ(s.UnitNr, 25);
}

TEST(System, ANewProjectStartsFromTheStandardHeaterAndTheDefaultCurves) {
    const PrimEnergyData library = smallLibrary();
    Primärenergi s(&library.StdUnit());
    // From here the system is given a longer list, another work mode, a changed priority and
    // altered curves, so that each value Clear has to reset differs from its default beforehand.
    s.CheckAndSetDim_Units(3);
    s.UnitNr = 3;
    s.Unit(1)->Connect = 1;
    s.Unit(1)->Prior(1, 1, 0);
    s.FrRadCurv(2, 0, 90.0f);
    s.FrVentCurvFrBryt = 2;
    s.FrWaterFram = 70;
    s.Clear(library);
    EXPECT_EQ(s.UnitNr, 1);
    EXPECT_EQ(s.NrOfUnits, 1);
    EXPECT_EQ(s.MaxType, 9);
    EXPECT_EQ(s.Unit(2), nullptr);
    EXPECT_EQ(s.Unit(3), nullptr);
    // The reference is taken after Clear, because Clear may put another unit object in entry 1.
    const auto &unit = *s.Unit(1);
    EXPECT_EQ(unit.Name, "District heating");
    EXPECT_EQ(unit.Heater_Nr, 2);
    EXPECT_FLOAT_EQ(unit.Efficiency, 0.98f);
    // Nothing of the previous project carries over.
    EXPECT_EQ(unit.Connect, 12);
    EXPECT_EQ(unit.Prior(1, 1), 1);
    EXPECT_EQ(s.FrRadCurv(2, 0), 70.0f);
    EXPECT_EQ(s.FrVentCurvFrBryt, 0);
    EXPECT_EQ(s.FrWaterFram, 60.0f);
}

TEST(System, ClearWorksAlsoWhenTheFirstEntryIsEmpty) {
    const PrimEnergyData library = smallLibrary();
    Primärenergi s;
    s.UnitNr = 1;
    // Size 0 removes even the first unit while UnitNr still says 1, so Clear has to make a unit
    // here instead of writing to an existing one.
    s.CheckAndSetDim_Units(0);
    ASSERT_EQ(s.Unit(1), nullptr);
    s.Clear(library);
    EXPECT_EQ(s.Unit(1)->Name, "District heating");
}

TEST(System, ACopySharesNoUnitWithItsSource) {
    Primärenergi source;
    source.CheckAndSetDim_Units(2);
    source.UnitNr = 2;
    source.Unit(2)->Name = "Pump";
    source.Unit(2)->Price().Value(0, 2.0f);
    source.FrRadCurv(2, 0, 65.0f);
    source.Advanced = 1;
    // The copy starts as an ordinary new system, so its unit 2 and the changed curve point can
    // only come from CopyOf.
    Primärenergi copy;
    copy.CopyOf(source);
    EXPECT_EQ(copy.UnitNr, 2);
    EXPECT_EQ(copy.Advanced, 1);
    EXPECT_EQ(copy.FrRadCurv(2, 0), 65.0f);
    EXPECT_NE(copy.Unit(2), source.Unit(2));
    copy.Unit(2)->Name = "Changed";
    // The price is an object inside the unit. Changing it as well shows that the copy goes below
    // the unit level, which different unit addresses alone would not prove.
    copy.Unit(2)->Price().Value(0, 9.0f);
    EXPECT_EQ(source.Unit(2)->Name, "Pump");
    EXPECT_FLOAT_EQ(source.Unit(2)->Price().Value(0), 2.0f);
}

TEST(System, ACopyOfASystemWithAMissingUnitLeavesTheSourceAlone) {
    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    prompt.okBoxesAnswerThemselves();
    // The prompt is put in the state before programServices() is called below, so that the copy's
    // notice ends up in this prompt.
    state->prompt = &prompt;
    Primärenergi source;
    // The count claims two units but nothing made the second, so CopyOf meets a null entry. It
    // fills its own entry 2, reports the gap and leaves the source's entry null.
    source.UnitNr = 2;
    // Declared before the copy, and so destroyed after it, since the copy is built with these
    // texts.
    const NumberedTexts texts;
    Primärenergi copy(HeatSupplyServices(texts, qel::programServices()));
    copy.CopyOf(source);
    EXPECT_EQ(source.Unit(2), nullptr);
    ASSERT_NE(copy.Unit(2), nullptr);
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text, "Unit nr 2 do not exist!");
}

// Every unit a system makes itself (its first, added, grown-into and replacing ones) has the system's texts;
// a system made without them has those of a program not started.
TEST(System, TheUnitsItMakesHaveItsTexts) {
    const qeltest::LetteredHeatTexts texts;
    qel::UnattendedServices none;
    for (bool given : {true, false}) {
        SCOPED_TRACE(given ? "texts given" : "no texts");
        const HeatSupplyServices services =
            given ? HeatSupplyServices(texts, none.services) : HeatSupplyServices();
        Primärenergi s(services);
        // With the count at 1, Additem makes unit 2 and the resize adds 3 and 4. NewUnit hands out
        // a unit outside the list, and copying the source's empty entries yields replacements, so
        // each way of making a unit is covered.
        s.UnitNr = 1;
        s.Additem();
        s.CheckAndSetDim_Units(4);
        const std::unique_ptr<PrimärEnergiUnits> made = s.NewUnit();
        Primärenergi source;
        source.UnitNr = 5; // entries 2..5 empty
        Primärenergi copy(services);
        copy.CopyOf(source);
        // Without texts a label is its number in angle brackets and the currency is empty, which
        // turns "kr/kWh" into "/kWh".
        const std::string label = given ? "T1820" : "<1820>";
        const std::string price = given ? "kr/kWh" : "/kWh";
        for (const PrimärEnergiUnits *u : {s.Unit(1), s.Unit(2), s.Unit(4), made.get(), copy.Unit(3)}) {
            ASSERT_NE(u, nullptr);
            EXPECT_EQ(u->PreText(1), label);
            EXPECT_EQ(u->PostText(6), price);
        }
    }
}

// The notices go to the prompt the system was given, with no program state at all.
TEST(System, ItsNoticesGoToThePromptItWasGiven) {
    qeltest::ScriptedPrompt prompt;
    prompt.okBoxesAnswerThemselves();
    qel::UnattendedServices none;
    const qeltest::LetteredHeatTexts texts;
    Primärenergi source;
    source.UnitNr = 3;
    // These services combine the texts and control of the unattended set with the scripted prompt,
    // so only the notices are redirected.
    Primärenergi copy(HeatSupplyServices(texts, qel::Services(none.texts, none.control, prompt)));
    copy.CopyOf(source);
    // Entries 2 and 3 of the source are empty, and each gives one notice, in list order.
    ASSERT_EQ(prompt.asked().size(), 2u);
    EXPECT_EQ(prompt.asked()[0].text, "Unit nr 2 do not exist!");
    EXPECT_EQ(prompt.asked()[1].text, "Unit nr 3 do not exist!");
    Primärenergi silent;
    silent.CopyOf(source); // a run's own copy shows nothing
    EXPECT_EQ(prompt.asked().size(), 2u);
}

TEST(System, HeaterTexts) {
    // -1 is not looked up as a heater: it answers a number as text. Other numbers outside the list
    // give a placeholder with the function's name and the number.
    EXPECT_EQ(Primärenergi::GetHeatSystemText(-1), "15");
    EXPECT_EQ(Primärenergi::GetHeatSystemText(7), "Solceller");
    EXPECT_EQ(Primärenergi::GetHeatSystemText(20), "<GetHeatSystemText:20>");
    // The placeholder of the X variant carries the name without the X.
    EXPECT_EQ(Primärenergi::GetHeatSystemTextX(16), "<GetHeatSystemText:16>");
    EXPECT_EQ(Primärenergi::GetHeatSystemTextX(1), "Bergvärmepump");
    EXPECT_EQ(Primärenergi::GetHeatSystemSortText(3), "m³/MWh");
    EXPECT_EQ(Primärenergi::GetHeatSystemSortText(-2), "<GetHeatSystemSortText:-2>");
}
