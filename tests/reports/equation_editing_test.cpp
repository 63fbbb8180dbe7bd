// The equation editor's operations: numbering of new equations, deletion, the names offered for insertion,
// the name check and the preview over the live and the stored values.
#include "reports/equation_editing.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace qel::reports;

// No program: a number beyond any number is read without asking.
const qel::UnattendedServices kNone;

// The tests count on this order and on these formulas: One and Two use Heat, Three uses Area. The
// numbers 1004 and 12 are what the live values are asked for.
ReportDefinition threeEquations() {
    ReportDefinition d;
    d.variables = {{"Heat", 1004, "Total Heat", "311111", ""},
                   {"Area", 12, "Wall Facade Area", "010010", ""}};
    d.equations = {{"One", "Heat+1", "kWh"}, {"Two", "Heat*2", "kr"}, {"Three", "Area/2", "m2"}};
    return d;
}

TEST(EquationEditing, NewEquationsAreNumberedOnFromTheCount) {
    ReportDefinition d;
    // The result is the new equation's number, counted from 1, which leaves 0 free to mean a
    // refusal.
    EXPECT_EQ(addEquation(d), 1);
    EXPECT_EQ(addEquation(d), 2);
    ASSERT_EQ(d.equations.size(), 2u);
    EXPECT_EQ(d.equations[0], (ReportEquation{"NewVar1", "X", ""}));
    EXPECT_EQ(d.equations[1], (ReportEquation{"NewVar2", "X", ""}));
    // The number follows the count, not the names: after a deletion the next one may repeat a name.
    StoredValues stored;
    removeEquation(d, stored, 1);
    EXPECT_EQ(addEquation(d), 2);
    EXPECT_EQ(d.equations[1].name, "NewVar2");
    EXPECT_EQ(d.equations[0].name, "NewVar2");
}

TEST(EquationEditing, TheThousandthEquationIsRefused) {
    ReportDefinition d;
    // 999 is the most a definition takes; the next call adds nothing.
    d.equations.resize(999);
    EXPECT_EQ(addEquation(d), 0);
    EXPECT_EQ(d.equations.size(), 999u);
}

TEST(EquationEditing, DeletingShiftsTheLaterEquationsAndTheirStoredRows) {
    struct Case {
        int current;
        int chosenAfter;
        std::vector<std::string> namesAfter;
    };
    // The number returned is the one passed in, held to the equations left: deleting 3 of 3 gives
    // 2. A number outside the list deletes nothing, so 4 gives 3 and 0 stays 0.
    const Case cases[] = {
        {2, 2, {"One", "Three"}}, // the old third moves into the place
        {3, 2, {"One", "Two"}},   // the last deleted: the new last is chosen
        {1, 1, {"Two", "Three"}},        {0, 0, {"One", "Two", "Three"}}, // nothing chosen: nothing deleted
        {4, 3, {"One", "Two", "Three"}},
    };
    for (const Case &c : cases) {
        ReportDefinition d = threeEquations();
        StoredValues stored;
        // Each stored row carries its equation's number. Once 2 is deleted, row 2 must hold "value
        // 3", or Three would show the results of Two.
        for (int e = 1; e <= 3; ++e)
            stored.equations.set(e, 0, "value " + std::to_string(e));
        EXPECT_EQ(removeEquation(d, stored, c.current), c.chosenAfter) << c.current;
        std::vector<std::string> names;
        for (const ReportEquation &e : d.equations)
            names.push_back(e.name);
        EXPECT_EQ(names, c.namesAfter) << c.current;
        if (c.current == 2) {
            EXPECT_EQ(d.equations[1], (ReportEquation{"Three", "Area/2", "m2"}));
            EXPECT_EQ(stored.equations.text(2, 0), "value 3");
        }
    }
    ReportDefinition one;
    one.equations = {{"Only", "1", ""}};
    StoredValues stored;
    // With no equation left, nothing is chosen.
    EXPECT_EQ(removeEquation(one, stored, 1), 0);
    EXPECT_TRUE(one.equations.empty());
}

TEST(EquationEditing, TheInsertListLeavesOutTheEditedEquation) {
    const ReportDefinition d = threeEquations();
    // Variables come first, then the equations in their order, without number 2. Number 0 matches
    // no equation, so the full list is given.
    EXPECT_EQ(insertableNames(d, 2), (std::vector<std::string>{"Heat", "Area", "One", "Three"}));
    EXPECT_EQ(insertableNames(d, 0), (std::vector<std::string>{"Heat", "Area", "One", "Two", "Three"}));
}

TEST(EquationEditing, TheNameCheckTellsTheFirstEquationThatCannotKeepItsName) {
    struct Case {
        std::vector<std::string> names;
        std::string told;
    };
    // A name is refused if another equation or a variable has it, or if it is blank, and only the
    // first problem is told: the empty name at 1 comes before the taken name Heat at 2.
    const Case cases[] = {
        {{"One", "Two"}, ""},
        {{"One", "One"}, "you have to change the name of parameter nr 1 (One) it is used."},
        {{"Fine", "Heat"}, "you have to change the name of parameter nr 2 (Heat) it is used."},
        {{"Fine", "   "}, "you have to change the name of parameter nr 2 (   ) it is to short."},
        {{"", "Heat"}, "you have to change the name of parameter nr 1 () it is to short."},
    };
    for (const Case &c : cases) {
        ReportDefinition d = threeEquations();
        // Only the equations are replaced; the variables Heat and Area stay and make "Heat" a
        // taken name.
        d.equations.clear();
        for (const std::string &n : c.names)
            d.equations.push_back({n, "1", ""});
        EXPECT_EQ(equationNameProblem(d), c.told);
    }
}

// The open project's values: entry 1004 (Heat) 31.01, entry 12 (Area) 40, asked with the bare code.
class Live final : public EvaluatorValues {
public:
    std::string variableValue(int nr, std::string_view code) override {
        // Keeping each code lets a test see what was asked for, and whether these values were used
        // at all.
        codes.emplace_back(code);
        return nr == 1004 ? "31.01" : nr == 12 ? "40" : "";
    }
    std::string codeValue(std::string_view) override { return "7"; }
    std::vector<std::string> codes;
};

struct PreviewCase {
    const char *expression;
    const char *value;
};

TEST(EquationEditing, ThePreviewTakesTheOpenProjectsValuesBeforeAnyRunIsReceived) {
    const ReportDefinition d = threeEquations();
    Live live;
    // Nothing stored: a variable added since the window loaded has its value too.
    const PreviewCase cases[] = {
        {"Heat*2", "62.02"}, {"Area*Heat", "1240.4"}, {"One*2", "64.02"}, {"Three+One", "52.01"}};
    // Equations are worked out through one another: One is 31.01 + 1 = 32.01, so One*2 is 64.02,
    // and Three+One is 40 / 2 + 32.01 = 52.01.
    for (const PreviewCase &c : cases)
        EXPECT_EQ(previewValue(d, live, nullptr, c.expression, kNone.services, "."), c.value) << c.expression;
    // Heat is defined with the code 311111 but asked for with 311110.
    EXPECT_EQ(live.codes.front(), "311110") << "the bare number: the unit is not added";
    // The last argument is the decimal sign of the result.
    EXPECT_EQ(previewValue(d, live, nullptr, "Heat+1", kNone.services, ","), "32,01");
}

TEST(EquationEditing, OnceRunsAreReceivedThePreviewUsesTheStoredValuesOfColumn0) {
    const ReportDefinition d = threeEquations();
    Live live;
    StoredValues stored;
    // The text carries a unit and the number is stored beside it; the preview must come to 25 for
    // Heat*2 despite the unit.
    stored.variables.set(1, 0, "12.5 kWh/year", 12.5);
    stored.variables.set(2, 0, "40.0", 40.0);
    // A different value in column 1 shows a read from the wrong column: Heat*2 would then give
    // 198.
    stored.variables.set(1, 1, "99 kWh/year", 99.0);
    // Heat 12.5, Area 40: One = 13.5, Three = 20.
    const PreviewCase cases[] = {
        {"Heat*2", "25"}, {"Area/Heat", "3.2"}, {"One*2", "27"}, {"Three+One", "33.5"}};
    for (const PreviewCase &c : cases)
        EXPECT_EQ(previewValue(d, live, &stored, c.expression, kNone.services, "."), c.value) << c.expression;
    // With stored values handed in, the live ones were not asked once.
    EXPECT_TRUE(live.codes.empty());
}

} // namespace
