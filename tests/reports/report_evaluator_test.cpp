/*
 * Checks how report expressions are turned into result texts, first as plain arithmetic through
 * evaluateNumbers and then through ReportEvaluator with variables, equations and stored columns.
 * Small value sources derived from EvaluatorValues supply the live values and, in places, count
 * how often they are asked. Names are replaced by their values before the arithmetic is done, and
 * trouble is collected as diagnostics while a result text still comes back. The last tests hold
 * the evaluator to its limits on operators, length, nesting, references and total work.
 */
#include "reports/report_evaluator.h"

#include <gtest/gtest.h>

namespace {

using namespace qel::reports;

// No program: a number beyond any number is read without asking.
const qel::UnattendedServices kNone;

TEST(ReportEvaluator, ArithmeticOnNumberTexts) {
    struct Case {
        const char *expression, *value;
    };
    // Equal operators work from left to right: 8/4/2 is 2/2 and 2^3^2 is 8^2. A function outside
    // its domain makes the expression "Error", while a division by zero gives 0. The minus in
    // 1E-05 belongs to the number and must not be taken as a subtraction.
    const Case cases[] = {
        {"2+3*4", "14"},
        {"2*3+4", "10"},
        {"8/4/2", "1"},
        {"2^3", "8"},
        {"2^3^2", "64"}, // powers left to right
        {"-5+2", "-3"},
        {"3*-2", "-6"},
        {"2^-1", "0.5"},
        {"(1+2)*(3+4)", "21"},
        {"((1+2)*3)", "9"},
        {"2*(1+2)+4", "10"},
        {"SQR(4)+1", "3"},
        {"sqr(16)", "4"},
        {"EXP(0)*5", "5"},
        {"LOG(0)", "Error"},
        {"SQR(-1)*2", "Error"},
        {"2*(SQR(-1))", "0"}, // the group's text became "Error", which reads 0
        {"1+2)", "3"},
        {"5/0", "0"},
        {"1/0.00000000001", "0"},      // a divisor within 1E-10 of 0
        {"200000000000000*2", "0"},    // an operand beyond 1E+14
        {"-200000000000000*0+1", "1"}, // its magnitude counts, not its sign
        {"7", "7"},
        {"  12  ", "12"},
        {"1,5*2", "3"}, // either decimal sign
        {"1E-05*2", "2E-05"},
        {"1E-05+1", "1.00001"},
        {"2.5E+02/5", "50"},
        {"12.5 kWh+1", "13.5"}, // a token reads its leading number
    };
    for (const Case &c : cases)
        EXPECT_EQ(evaluateNumbers(c.expression, kNone.services), c.value) << c.expression;
}

TEST(ReportEvaluator, AnUnmatchedParenthesisIsToldAndGivesZero) {
    // The text )(1 has one sign of each kind, so comparing their numbers would let it through. The
    // opening sign must find its closing sign further right.
    for (const char *e : {"(1+2", "2*(3", "((1)", ")(1"}) {
        std::vector<std::string> d;
        EXPECT_EQ(evaluateNumbers(e, kNone.services, &d), "0") << e;
        EXPECT_EQ(d, (std::vector<std::string>{"Unmatched nr of sign ( and )"})) << e;
    }
}

TEST(ReportEvaluator, ComputedNumbersTakeTheDecimalSignGiven) {
    struct : EvaluatorValues {
        std::string variableValue(int, std::string_view) override { return {}; }
        std::string codeValue(std::string_view) override { return {}; }
    } live;
    ReportDefinition d;
    ReportEvaluator e(d, live, kNone.services);
    // The sign given affects the result, not the reading: 2,5*2+0.5 mixes both signs, is read as
    // 5.5 and is written as 5,5.
    e.setDecimalSign(",");
    EXPECT_EQ(e.evaluate("5/2"), "2,5");
    EXPECT_EQ(e.evaluate("2,5*2+0.5"), "5,5");
}

TEST(ReportEvaluator, AStepTakesAtMost48Operators) {
    // Builds 49 ones joined by 48 plus signs, exactly the limit. One more operator gives "Error"
    // and one diagnostic.
    std::string ones = "1";
    for (int k = 0; k < 48; ++k)
        ones += "+1";
    EXPECT_EQ(evaluateNumbers(ones, kNone.services), "49");
    std::vector<std::string> d;
    EXPECT_EQ(evaluateNumbers(ones + "+1", kNone.services, &d), "Error");
    EXPECT_EQ(d.size(), 1u);
    // Each group is a step of its own.
    EXPECT_EQ(evaluateNumbers("(" + ones + ")+(" + ones + ")", kNone.services), "98");
}

TEST(ReportEvaluator, LengthAndNestingAreBounded) {
    EXPECT_EQ(evaluateNumbers(std::string(4097, '1'), kNone.services), "Error");
    // 64 nested pairs pass and 65 fail, which pins the limit from both sides.
    EXPECT_EQ(evaluateNumbers(std::string(64, '(') + "2" + std::string(64, ')'), kNone.services), "2");
    EXPECT_EQ(evaluateNumbers(std::string(65, '(') + "2" + std::string(65, ')'), kNone.services), "Error");
}

// Live values: catalogue entry nr has the value nr.
struct NumberValues final : EvaluatorValues {
    int codes = 0;
    std::string variableValue(int nr, std::string_view) override { return std::to_string(nr); }
    // Answers 100 for a text of 17 bytes: QEL, two split signs of two bytes each and ten digits.
    // If the evaluator cut the code out at another length, the answer would be "bad" and the
    // result would change.
    std::string codeValue(std::string_view code) override {
        ++codes;
        return code.size() == 17 ? "100" : "bad";
    }
};

// Builds equations where Eq1 is Eq2+1 and so on, and the last one is 1. The value of Eq1 therefore
// equals the number of equations, as long as the whole chain is followed.
ReportDefinition chain(int references) {
    ReportDefinition d;
    for (int k = 1; k <= references; ++k)
        d.equations.push_back({"Eq" + std::to_string(k),
                               k < references ? "Eq" + std::to_string(k + 1) + "+1" : std::string("1"),
                               {}});
    return d;
}

TEST(ReportEvaluator, AChainOf14ReferencesPassesAnd15IsARecirculation) {
    NumberValues live;
    const ReportDefinition d14 = chain(14);
    ReportEvaluator e14(d14, live, kNone.services);
    EXPECT_EQ(e14.evaluate("Eq1"), "14");
    EXPECT_TRUE(e14.diagnostics().empty());

    // The 15th counts as the empty text: Eq14 is "+1", so Eq1 is 14 and not 15; told once.
    const ReportDefinition d15 = chain(15);
    ReportEvaluator e15(d15, live, kNone.services);
    EXPECT_EQ(e15.evaluate("Eq1"), "14");
    EXPECT_EQ(e15.diagnostics(), (std::vector<std::string>{"Recirculation error!"}));
}

TEST(ReportEvaluator, AnEquationReferringToItselfIsToldOnce) {
    NumberValues live;
    ReportDefinition d;
    // B reads A twice, and A becomes "+1", which is 1, so B is 1*2+1. The diagnostic must still
    // appear once and not for each use.
    d.equations = {{"A", "A+1", {}}, {"B", "A*2+A", {}}};
    ReportEvaluator e(d, live, kNone.services);
    EXPECT_EQ(e.evaluate("B"), "3"); // the inner A is empty, so A is 1
    EXPECT_EQ(e.diagnostics(), (std::vector<std::string>{"Recirculation error!"}));
}

TEST(ReportEvaluator, NamesMatchLongestFirstAndTheirValuesAreNotSearchedAgain) {
    NumberValues live;
    ReportDefinition d;
    // The shorter names stand before the longer ones, so taking the first match in list order
    // would go wrong: AB-A would become 3B-3, which is 0, instead of 7-3.
    d.variables = {{"QEL_x1", 1, "", "301011", ""},
                   {"QEL_x10", 10, "", "301011", ""},
                   {"A", 3, "", "", ""},
                   {"AB", 7, "", "", ""}};
    d.equations = {{"QEL_x100", "QEL_x10*QEL_x10", {}}};
    struct Case {
        const char *expression, *value;
    };
    const Case cases[] = {
        {"QEL_x10+QEL_x1", "11"}, {"QEL_x1*QEL_x10", "10"}, {"QEL_x100-QEL_x1", "99"}, {"AB-A", "4"},
        {"Unknown+2", "2"}, // a name in no list reads 0
    };
    for (const Case &c : cases) {
        // A new evaluator for each expression keeps values and diagnostics of one case out of the
        // next.
        ReportEvaluator e(d, live, kNone.services);
        EXPECT_EQ(e.evaluate(c.expression), c.value) << c.expression;
    }
}

TEST(ReportEvaluator, VariableCodesAreReplacedByTheirValue) {
    NumberValues live;
    ReportDefinition d;
    ReportEvaluator e(d, live, kNone.services);
    // The code is replaced as a whole by 100, and 100/4 gives 25. The count of 1 shows that the
    // value source was asked a single time.
    EXPECT_EQ(e.evaluate("QEL\xC2\xA4\xC2\xA4"
                         "1004301011/4"),
              "25");
    EXPECT_EQ(live.codes, 1);
}

TEST(ReportEvaluator, StoredColumnsGiveTheirNumbersNotTheirTexts) {
    NumberValues live;
    ReportDefinition d;
    d.variables = {{"Heat", 1004, "", "301011", ""}};
    d.equations = {{"Gain", "Heat[1]-Heat", {}}};
    StoredValues s;
    // The first variable has row 1, while columns count from 0. Each cell holds a text and its
    // number, and the number has to be used.
    s.variables.set(1, 0, "12.5 kWh/year", 12.5);
    s.variables.set(1, 1, "20 kWh/year", 20);
    struct Case {
        int column;
        const char *expression, *value;
    };
    // A name with an index reads that fixed column, and a plain name reads the column given to the
    // evaluator. Heat[1]-Heat is 20-12.5 in column 0, and Heat[0]-Heat is 12.5-20 in column 1.
    const Case cases[] = {
        {0, "Heat[1]-Heat", "7.5"}, {1, "Heat[0]-Heat", "-7.5"},
        {0, "Heat*2", "25"},                              // the unit's "/" takes no part
        {0, "Heat[2]+1", "1"},                            // an empty cell counts 0
        {1, "Gain", "0"},                                 // evaluated with the column being stored: 20 - 20
        {0, "Gain", "7.5"},         {0, "Heat[99]", "0"}, // outside the table
    };
    for (const Case &c : cases) {
        ReportEvaluator e(d, live, kNone.services, &s, c.column);
        EXPECT_EQ(e.evaluate(c.expression), c.value) << c.expression << " in column " << c.column;
    }
}

TEST(ReportEvaluator, AThousandEquationsSharingOneAreEachEvaluatedOnce) {
    // D10 doubles D9 ... D0 = V = 1 (1024); without keeping values every F would read V 2^10 times.
    ReportDefinition d;
    d.variables.push_back({"V", 1, "", "", ""});
    d.equations.push_back({"D0", "V", {}});
    for (int k = 1; k <= 10; ++k)
        d.equations.push_back(
            {"D" + std::to_string(k), "D" + std::to_string(k - 1) + "+D" + std::to_string(k - 1), {}});
    // The F equations fill positions 12 to 1000 and all lead through D10. From F down to D0 the
    // chain stays within the 14 references allowed, so no recirculation may be told.
    while (d.equations.size() < 1000)
        d.equations.push_back({"F" + std::to_string(d.equations.size()), "D10+1", {}});
    struct CountingValues final : EvaluatorValues {
        int reads = 0;
        std::string variableValue(int nr, std::string_view) override {
            ++reads;
            return std::to_string(nr);
        }
        std::string codeValue(std::string_view) override { return {}; }
    } live;
    ReportEvaluator e(d, live, kNone.services);
    // Goes from the last equation to the first, so the shared D equations are first reached
    // through an F and later asked for directly. Position k up to 11 holds D(k-1), which is
    // 2^(k-1); position 11 gives 1024.
    for (int k = 1000; k >= 1; --k)
        ASSERT_EQ(e.equationValue(k), k > 11 ? "1025" : std::to_string(1 << (k - 1))) << k;
    EXPECT_EQ(live.reads, 1) << "V is read once for all 1000 equations";
    EXPECT_TRUE(e.diagnostics().empty());
}

TEST(ReportEvaluator, AHostileDefinitionIsBoundedInTime) {
    // 999 names sharing long beginnings, 999 equations of 4000 characters that almost match them: the
    // work bound stops the evaluation (its speed is measured in bench/).
    ReportDefinition d;
    // The names are ab, aab, aaab and so on, while the equations consist of the letter a alone. A
    // comparison can run through hundreds of letters before the missing b ends it, and no name
    // ever matches.
    for (int k = 1; k <= 999; ++k)
        d.variables.push_back({std::string(static_cast<size_t>(k), 'a') + "b", 1, "", "", ""});
    for (int k = 1; k <= 999; ++k)
        d.equations.push_back({"E" + std::to_string(k), std::string(4000, 'a'), {}});
    NumberValues live;
    ReportEvaluator e(d, live, kNone.services);
    // The results are ignored here because the calls are there to use up the work allowed. It is
    // shared by the whole evaluator, so equation 999 has to be "Error" afterwards.
    for (int k = 1; k <= 999; ++k)
        e.equationValue(k);
    EXPECT_EQ(e.equationValue(999), "Error");
    // Each message stands once in the list although 999 equations were evaluated, so the
    // diagnostics stay short for large input too.
    EXPECT_EQ(e.diagnostics(),
              (std::vector<std::string>{"The equations are too large to evaluate",
                                        "The expression is too long when its names are replaced by "
                                        "their values"}));
}

} // namespace
