#pragma once
// The expression language of report equations: names of report variables and equations, variable codes,
// numbers, + - * / ^, parentheses and SQR, EXP, LOG. Names are replaced by their values in one pass,
// longest name first, and the text put in is not searched again; then groups and arithmetic are done on
// number texts. Bounded: the expression's length, 48 operators per step, the nesting of groups and a chain
// of at most 14 equation references; each equation is evaluated once per evaluation and kept. Nothing
// outside the definition and the values given is reached; what goes wrong is returned, never shown.
#include "common/services.h"
#include "reports/report_definition.h"
#include "reports/stored_values.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qel::reports {

// The live values the evaluator substitutes.
class EvaluatorValues {
public:
    virtual ~EvaluatorValues() = default;
    // The value of catalogue entry nr with the code string (its sixth choice is 0: no unit).
    virtual std::string variableValue(int nr, std::string_view code) = 0;
    // The value a variable code names.
    virtual std::string codeValue(std::string_view code) = 0;
};

struct EvaluatorLimits {
    static constexpr std::size_t kMaxExpression = 4096;
    static constexpr std::size_t kMaxReplaced = 65536; // after the names are replaced
    static constexpr int kMaxOperators = 48;
    static constexpr int kMaxGroupDepth = 64;
    static constexpr int kMaxChain = 14;
    // Characters compared while names are looked for, over all evaluations of one evaluator.
    static constexpr long long kMaxWork = 100'000'000;
};

class ReportEvaluator {
public:
    // stored: nothing for live values; otherwise names take the stored values of their column, a name
    // without "[j]" that of column.
    // services: what reading a number beyond any number asks.
    ReportEvaluator(const ReportDefinition &definition, EvaluatorValues &live, const Services &services,
                    const StoredValues *stored = nullptr, int column = 0);

    // The decimal sign computed numbers are written with ("." unless set); numbers are read with either.
    void setDecimalSign(std::string sign) { decimalSign_ = std::move(sign); }

    // ValueOfDataString: the value of an expression as text.
    std::string evaluate(std::string_view expression);
    // The value of equation e (from 1), kept for later references.
    std::string equationValue(int e);

    // "Recirculation error!", "Unmatched nr of sign ( and )", "Dont understand this: ..." and the bounds,
    // each told once per evaluation.
    const std::vector<std::string> &diagnostics() const { return diagnostics_; }

private:
    struct Name {
        std::string text;
        int kind; // 0 variable, 1 equation
        int index;
    };
    std::string substitute(std::string_view text);
    std::string valueOf(const Name &name, int j, bool indexed);
    std::string arithmetic(const std::string &text);
    std::string reduce(const std::string &text);
    void tell(const std::string &message);
    std::string numberText(double v) const;
    const ReportDefinition &def_;
    EvaluatorValues &live_;
    Services services_;
    const StoredValues *stored_;
    int column_;
    std::vector<Name> names_;                     // longest first
    std::array<std::vector<int>, 256> byFirst_{}; // names_ by their first byte, longest first
    std::vector<std::string> memo_;
    std::vector<char> memoSet_, onStack_;
    int chain_ = 0;
    long long work_ = 0;
    std::string decimalSign_ = ".";
    std::vector<std::string> diagnostics_;
};

// The pure arithmetic of one text without names, for the tests and the fuzz target.
std::string evaluateNumbers(std::string_view expression, const Services &services,
                            std::vector<std::string> *diagnostics = nullptr);

} // namespace qel::reports
