// Choosing a report variable: the entries of a catalogue type, the code string of the options and what
// "Ok" does with the typed name.
#include "reports/variable_choice.h"

#include <gtest/gtest.h>

namespace {

using namespace qel::reports;

TEST(VariableChoice, TheCodeStringHoldsTheSixOptions) {
    struct Case {
        VariableOptions o;
        const char *code;
    };
    const Case cases[] = {
        {{1, 1, 1, 1, 2, true}, "111121"}, // Night, Total Value, Energy, magnitude 1, 2 decimals, Add sort
        {{0, 0, 0, 0, 0, false}, "000000"},
        {{5, 0, 3, 7, 9, false}, "503790"},
        {{3, 1, 1, 0, 12, true}, "311001"}, // more than 9 decimals are stored as 0
    };
    for (const Case &c : cases)
        EXPECT_EQ(StatusString(c.o), c.code);
}

TEST(VariableChoice, OptionsAreSetFromACodeString) {
    struct Case {
        const char *code;
        VariableOptions after;
    };
    const VariableOptions start{2, 1, 1, 3, 4, true};
    const Case cases[] = {
        {"410001", {4, 1, 0, 0, 0, true}},  // a facade's "Sum"
        {"x00000", {2, 1, 1, 3, 4, false}}, // the options stay, "Add sort" is cleared
        {"12", {1, 2, 0, 0, 0, false}},     // missing characters read as 0
        {"1a3b51", {1, 0, 3, 0, 5, true}},  // so do letters after the first
        {"000002", {0, 0, 0, 0, 0, false}}, // only 1 adds the unit
    };
    for (const Case &c : cases) {
        VariableOptions o = start;
        SetFromStaus(o, c.code);
        EXPECT_EQ(o, c.after) << c.code;
    }
}

TEST(VariableChoice, ResultsListEntries1001To1018) {
    DataContainer dc;
    ASSERT_EQ(dc.DefType1Name(2), "Results");
    EXPECT_EQ(dc.DefType2Nr(2), 0);
    std::vector<int> expected;
    for (int i = 1001; i <= 1018; ++i)
        expected.push_back(i);
    EXPECT_EQ(listCatalogueEntries(dc, 2, 1), expected);
    EXPECT_EQ(dc.Name(1001), "Radiator Heat");
    EXPECT_EQ(dc.DefType(1018, 4), 17);
}

TEST(VariableChoice, IndataDesignPutsEntry50AtRow9AndExtraDataIsEmpty) {
    DataContainer dc;
    ASSERT_EQ(dc.DefType1Name(1), "Indata");
    ASSERT_EQ(dc.DefType2Nr(1), 5);
    ASSERT_EQ(dc.DefType2Name(1, 2), "Design");
    const std::vector<int> rows = listCatalogueEntries(dc, 1, 2);
    ASSERT_GE(rows.size(), 10u);
    // The nine facade entries 12 to 20 come first.
    EXPECT_EQ(std::vector<int>(rows.begin(), rows.begin() + 10),
              (std::vector<int>{12, 13, 14, 15, 16, 17, 18, 19, 20, 50}));
    EXPECT_EQ(dc.DefType(50, 4), 9);
    ASSERT_EQ(dc.DefType2Name(1, 5), "Extra data");
    EXPECT_TRUE(listCatalogueEntries(dc, 1, 5).empty());
}

ReportDefinition named() {
    ReportDefinition d;
    d.variables = {{"A", 1001, "Radiator Heat", "000000", ""}, {"B", 1002, "x", "000000", ""}};
    d.equations = {{"E", "A*2+AB+A_1+(A)", ""}};
    ReportDiagram g = newDiagram();
    g.mallName = "G";
    g.level[1][1].name = "A";
    g.level[2][2].name = "A";
    g.level[1][2].name = "Lvl";
    d.diagrams = {g};
    return d;
}

TEST(VariableChoice, OkStoresOrTellsWhyNot) {
    struct Case {
        const char *name;
        int slot;
        VariableOkOutcome outcome;
    };
    using O = VariableOkOutcome;
    const Case cases[] = {
        {"C", 0, O::Store},
        {"A", 0, O::NameExists},
        {"G", 0, O::NameExists}, // a diagram's name
        {"E", 0, O::NameExists},
        {"Lvl", 0, O::Store}, // a level's reference is no clash
        {"A\xC2\xA4", 0, O::SignInName},
        {"A", 1, O::Store}, // its own name again
        {"B", 1, O::NameExists},
        {"C", 1, O::AskRename}, // levels and an equation refer to A
        {"C", 2, O::Store},     // nothing refers to B
    };
    const ReportDefinition d = named();
    for (const Case &c : cases)
        EXPECT_EQ(variableOkOutcome(d, c.name, c.slot), c.outcome) << c.name << " " << c.slot;
    ReportDefinition full;
    full.variables.resize(999);
    EXPECT_EQ(variableOkOutcome(full, "New", 0), O::ListFull);
    EXPECT_EQ(nameExistsText("A"), "Name (A) already exist!");
}

TEST(VariableChoice, RenamingChangesLevelsAndWholeNamesInEquations) {
    ReportDefinition d = named();
    EXPECT_EQ(renameReferences(d, "A", "Heat"), 4);
    EXPECT_EQ(d.equations[0].expression, "Heat*2+AB+A_1+(Heat)");
    EXPECT_EQ(d.diagrams[0].level[1][1].name, "Heat");
    EXPECT_EQ(d.diagrams[0].level[2][2].name, "Heat");
    EXPECT_EQ(d.diagrams[0].level[1][2].name, "Lvl");
}

TEST(VariableChoice, MagnitudeCaptionsFollowTheAreaBasisAndTheQuantity) {
    struct Case {
        bool perArea, power;
        std::array<std::string, 4> captions;
    };
    const Case cases[] = {
        {true, true, {"W/m2", "kW/m2", "MW/m2", "GW/m2"}},
        {true, false, {"Wh/m2", "kWh/m2", "MWh/m2", "GWh/m2"}},
        {false, true, {"W", "kW", "MW", "GW"}},
        {false, false, {"Wh", "kWh", "MWh", "GWh"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(magnitudeCaptions(c.perArea, c.power), c.captions) << c.perArea << c.power;
}

} // namespace
