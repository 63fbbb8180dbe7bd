/*
 * Works out an equation in two stages: names and variable codes are replaced by value texts, then
 * groups, functions and operators are reduced on the resulting string. The stages recurse, because
 * a name found by substitute() may be another equation, which equationValue() sends through
 * evaluate() again. Intermediate results travel as text, so what numberText() writes must be
 * readable by NumValue(). The memo, the recursion marks, the work count and the messages belong to
 * one evaluator and one column, so another column needs another evaluator.
 */
#include "reports/report_evaluator.h"

#include "common/number_input.h"
#include "platform/vb.h"
#include "reports/data_container.h"

#include <algorithm>
#include <cmath>

namespace qel::reports {

namespace {

// Strips spaces only; a tab or line end stays part of the operand.
std::string trim(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && s[a] == ' ')
        ++a;
    while (b > a && s[b - 1] == ' ')
        --b;
    return std::string(s.substr(a, b - a));
}

bool isOperator(char c) {
    return c == '+' || c == '-' || c == '^' || c == '*' || c == '/';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether the sign at i belongs to an exponent: "1.5E-05", the mantissa a plain number.
bool exponentSign(const std::string &t, size_t start, size_t i) {
    // There must be room for a mantissa character and the E before the sign, and a digit after it.
    if (i < start + 2 || i + 1 >= t.size() || !isDigit(t[i + 1]))
        return false;
    if (t[i - 1] != 'E' && t[i - 1] != 'e')
        return false;
    bool digit = false;
    // The mantissa may hold digits, separators, spaces and one leading sign, and needs at least
    // one digit. "2E-3" stays one number, while in "AE-3" the minus is a subtraction.
    for (size_t k = start; k + 1 < i; ++k) {
        const char c = t[k];
        if (isDigit(c))
            digit = true;
        else if (c != '.' && c != ',' && c != ' ' && !(k == start && (c == '-' || c == '+')))
            return false;
    }
    return digit;
}

// Supplies empty values when evaluateNumbers() works without a definition. With no names to find,
// a variable code is the one thing that can still ask for a value, and it becomes empty text.
class NoValues final : public EvaluatorValues {
public:
    std::string variableValue(int, std::string_view) override { return {}; }
    std::string codeValue(std::string_view) override { return {}; }
};

} // namespace

// The definition, the live values and the stored table are not copied and must outlive the
// evaluator. The definition's lists must not change meanwhile either, since names_ keeps copies of
// the names with 1 based positions in those lists.
ReportEvaluator::ReportEvaluator(const ReportDefinition &definition, EvaluatorValues &live,
                                 const Services &services, const StoredValues *stored, int column)
    : def_(definition), live_(live), services_(services), stored_(stored), column_(column) {
    for (size_t i = 0; i < def_.variables.size(); ++i)
        if (!def_.variables[i].name.empty())
            names_.push_back({def_.variables[i].name, 0, static_cast<int>(i + 1)});
    for (size_t e = 0; e < def_.equations.size(); ++e)
        if (!def_.equations[e].name.empty())
            names_.push_back({def_.equations[e].name, 1, static_cast<int>(e + 1)});
    // The stable sort settles duplicates: among equal names a variable comes before an equation,
    // and a lower position before a higher one.
    std::stable_sort(names_.begin(), names_.end(),
                     [](const Name &a, const Name &b) { return a.text.size() > b.text.size(); });
    // Filled after the sort, so that each list inherits its order. Empty names were skipped above,
    // which makes text[0] valid.
    for (size_t k = 0; k < names_.size(); ++k)
        byFirst_[static_cast<unsigned char>(names_[k].text[0])].push_back(static_cast<int>(k));
    // Slot 0 stays unused, so that equation numbers from 1 index these lists directly.
    const size_t n = def_.equations.size() + 1;
    memo_.assign(n, {});
    memoSet_.assign(n, 0);
    onStack_.assign(n, 0);
}

void ReportEvaluator::tell(const std::string &message) {
    if (std::find(diagnostics_.begin(), diagnostics_.end(), message) == diagnostics_.end())
        diagnostics_.push_back(message);
}

std::string ReportEvaluator::numberText(double v) const {
    return vb::CStr(v, decimalSign_);
}

std::string ReportEvaluator::evaluate(std::string_view expression) {
    if (expression.size() > EvaluatorLimits::kMaxExpression) {
        tell("The expression is longer than " + std::to_string(EvaluatorLimits::kMaxExpression) +
             " characters");
        return "Error";
    }
    std::string text = substitute(expression);
    // substitute() also signals that its work is used up by returning an overlong text, so this
    // test is what turns that case into "Error".
    if (text.size() > EvaluatorLimits::kMaxReplaced) {
        tell("The expression is too long when its names are replaced by their values");
        return "Error";
    }
    return arithmetic(trim(text));
}

std::string ReportEvaluator::equationValue(int e) {
    if (e < 1 || e > static_cast<int>(def_.equations.size()))
        return {};
    const auto k = static_cast<size_t>(e);
    if (memoSet_[k])
        return memo_[k];
    // A reference back to an equation still being worked out, or a chain that is too deep, gives
    // empty text. That refusal is not memoized, but the equations that received the empty text
    // are.
    if (onStack_[k] || chain_ >= EvaluatorLimits::kMaxChain) {
        tell("Recirculation error!");
        return {};
    }
    // The mark and the depth must surround evaluate(), because the nested references come back
    // into this method from inside it.
    onStack_[k] = 1;
    ++chain_;
    std::string v = evaluate(def_.equations[k - 1].expression);
    --chain_;
    onStack_[k] = 0;
    memo_[k] = v;
    memoSet_[k] = 1;
    return v;
}

std::string ReportEvaluator::substitute(std::string_view text) {
    const std::string_view prefix = kVariableCodePrefix;
    // A code's bytes: the prefix and ten one-byte characters.
    const size_t codeBytes = prefix.size() + 10;
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (out.size() > EvaluatorLimits::kMaxReplaced)
            break;
        // Codes are tested before names, so a name cannot claim the start of a code. At the end of
        // the text the code may be shorter than its full length.
        if (text.compare(i, prefix.size(), prefix) == 0) {
            const std::string_view code = text.substr(i, codeBytes);
            out += live_.codeValue(code);
            i += code.size();
            continue;
        }
        const Name *match = nullptr;
        // A name matches wherever its bytes stand, with no word boundary needed. With names "P"
        // and "P1", the text "P1+P" gives P1 first and then P.
        for (int k : byFirst_[static_cast<unsigned char>(text[i])]) {
            const Name &n = names_[static_cast<size_t>(k)];
            work_ += static_cast<long long>(n.text.size()) + 1;
            if (work_ > EvaluatorLimits::kMaxWork) {
                tell("The equations are too large to evaluate");
                // One character above the limit, so that evaluate() refuses the text. work_ is not
                // reset, so later evaluations that compare names are refused too.
                return std::string(EvaluatorLimits::kMaxReplaced + 1, ' ');
            }
            if (text.compare(i, n.text.size(), n.text) == 0) {
                match = &n;
                break;
            }
        }
        if (!match) {
            out += text[i++];
            continue;
        }
        size_t end = i + match->text.size();
        int j = column_;
        bool indexed = false;
        if (end < text.size() && text[end] == '[') {
            const size_t close = text.find(']', end);
            // Without a closing "]" the rest of the text is taken as the index.
            const std::string_view inside = text.substr(
                end + 1, close == std::string_view::npos ? std::string_view::npos : close - end - 1);
            const double jd = NumValue(inside, services_);
            // The range test comes before the cast because a huge double does not fit an int. Such
            // an index becomes a column past the last one, which valueOf() reads as "0"; "[2.5]"
            // rounds to column 2.
            j = std::abs(jd) < 1e6 ? static_cast<int>(vb::roundHalfEven(jd)) : StoredTable::kLastColumn + 1;
            end = close == std::string_view::npos ? text.size() : close + 1;
            indexed = true;
        }
        out += valueOf(*match, j, indexed);
        i = end;
    }
    return out;
}

std::string ReportEvaluator::valueOf(const Name &name, int j, bool indexed) {
    auto storedNumber = [&](const StoredTable &t, int row) -> std::string {
        if (j < StoredTable::kFirstColumn || j > StoredTable::kLastColumn)
            return "0";
        const StoredCell &c = t.at(row, j);
        return c.number ? numberText(*c.number) : std::string("0");
    };
    if (name.kind == 0) {
        // With a stored table the live values are not asked for variables. Without one the index
        // is ignored.
        if (stored_)
            return storedNumber(stored_->variables, name.index);
        const ReportVariable &v = def_.variables[static_cast<size_t>(name.index - 1)];
        return live_.variableValue(v.nr, v.code.substr(0, std::min<size_t>(5, v.code.size())) + "0");
    }
    // The evaluator's own column is computed even when indexed, since its equation cells may not
    // be stored yet. Other columns are read as they stand in the table.
    if (stored_ && indexed && j != column_)
        return storedNumber(stored_->equations, name.index);
    return equationValue(name.index);
}

std::string ReportEvaluator::arithmetic(const std::string &text) {
    // Groups from the inside out; each level's text is reduced when its ")" is reached. A function that
    // cannot be taken makes the whole text of its level "Error".
    struct Level {
        size_t start; // where the level's text begins in out
        bool failed;
    };
    std::vector<Level> levels{{0, false}};
    std::string out;
    for (char c : text) {
        if (c == '(') {
            // levels also counts the outermost text, so 64 groups may be open and the 65th is
            // refused.
            if (levels.size() > static_cast<size_t>(EvaluatorLimits::kMaxGroupDepth)) {
                tell("Too many parentheses inside each other");
                return "Error";
            }
            out += c;
            levels.push_back({out.size(), false});
            continue;
        }
        // A ")" with no open group is kept as an ordinary character.
        if (c != ')' || levels.size() == 1) {
            out += c;
            continue;
        }
        const Level inner = levels.back();
        levels.pop_back();
        // For "2*(3+4)" the inner text "3+4" gives "7"; out is cut back to "2*" and becomes "2*7"
        // for the next reduction.
        const std::string v = inner.failed ? std::string("Error") : reduce(trim(out.substr(inner.start)));
        const size_t open = inner.start - 1;
        out.resize(open);
        std::string fn;
        if (open >= 3)
            for (char f : out.substr(open - 3))
                fn += static_cast<char>(f >= 'a' && f <= 'z' ? f - 'a' + 'A' : f);
        if (fn == "SQR" || fn == "EXP" || fn == "LOG") {
            const double x = NumValue(v, services_);
            // SQR needs x >= 0 and LOG x > 0. EXP caps its argument at 700, because a double
            // overflows a little above 709.
            bool allowed = fn == "SQR" ? x >= 0 : fn == "LOG" ? x > 0 : std::abs(x) < 1e26;
            const double r = fn == "SQR"   ? std::sqrt(x)
                             : fn == "LOG" ? std::log(x)
                                           : std::exp(std::min(x, 700.0));
            if (!std::isfinite(r))
                allowed = false;
            out.resize(open - 3);
            if (!allowed) {
                // At the outermost level the whole result is "Error" at once. Deeper down, only
                // the enclosing group is marked and yields "Error" when it closes.
                if (levels.size() == 1)
                    return "Error";
                levels.back().failed = true;
                continue;
            }
            out += numberText(r);
        } else {
            out += v;
        }
    }
    if (levels.size() > 1) {
        tell("Unmatched nr of sign ( and )");
        return "0";
    }
    return reduce(trim(out));
}

std::string ReportEvaluator::reduce(const std::string &text) {
    std::vector<std::string> tok;
    size_t start = 0;
    // The first and last characters are never taken as operators, so a leading sign belongs to its
    // number: "-2^2" gives 4.
    for (size_t i = 1; text.size() >= 2 && i + 1 < text.size();) {
        if (isOperator(text[i]) && i > start && !exponentSign(text, start, i)) {
            tok.push_back(text.substr(start, i - start));
            tok.emplace_back(1, text[i]);
            start = i + 1;
            // Skips the character after an operator, so that a substituted negative value keeps
            // its sign: "5--3" splits into 5, - and -3 and gives 8.
            i = start + 1;
            // Each operator adds two entries, so the 49th makes 98 and exceeds the bound of 96.
            if (tok.size() > static_cast<size_t>(2 * EvaluatorLimits::kMaxOperators)) {
                tell("More than " + std::to_string(EvaluatorLimits::kMaxOperators) +
                     " operators in one step");
                return "Error";
            }
            continue;
        }
        ++i;
    }
    tok.push_back(text.substr(std::min(start, text.size())));
    // Operands stand at even positions and operators at odd ones. Every result replaces its left
    // operand and the two entries after it are removed, which keeps that pattern.
    auto pass = [&](std::string_view ops) {
        for (size_t i = 1; i + 1 < tok.size();) {
            const std::string op = trim(tok[i]);
            if (op.size() != 1 || ops.find(op[0]) == std::string_view::npos) {
                i += 2;
                continue;
            }
            const double a = NumValue(trim(tok[i - 1]), services_), b = NumValue(trim(tok[i + 1]), services_);
            // An operand beyond 1e14, a divisor within 1e-10 of zero or a result that is not
            // finite gives "0" instead of an error, so 5/0 is 0.
            bool allowed = std::abs(a) <= 1e14 && std::abs(b) <= 1e14;
            double r = 0;
            switch (op[0]) {
            case '^':
                r = std::pow(a, b);
                break;
            case '*':
                r = a * b;
                break;
            case '/':
                allowed = allowed && std::abs(b) > 1e-10;
                r = allowed ? a / b : 0;
                break;
            case '+':
                r = a + b;
                break;
            default:
                r = a - b;
                break;
            }
            tok[i - 1] = allowed && std::isfinite(r) ? numberText(r) : std::string("0");
            tok.erase(tok.begin() + static_cast<std::ptrdiff_t>(i),
                      tok.begin() + static_cast<std::ptrdiff_t>(i + 2));
            // Starting over keeps the order left to right within a pass: "2^3^2" is 8^2 = 64, and
            // "10-4+3" is 9.
            i = 1;
        }
    };
    pass("^");
    pass("*/");
    pass("+-");
    if (tok.size() > 1) {
        std::string m = "Dont understand this:";
        for (const std::string &t : tok)
            m += " " + t;
        tell(m);
    }
    // A text without operators comes back unchanged, even when it is not a number.
    return tok[0];
}

std::string evaluateNumbers(std::string_view expression, const Services &services,
                            std::vector<std::string> *diagnostics) {
    // Static because the evaluator keeps a reference to the definition.
    static const ReportDefinition empty;
    NoValues none;
    ReportEvaluator e(empty, none, services);
    std::string v = e.evaluate(expression);
    if (diagnostics)
        *diagnostics = e.diagnostics();
    return v;
}

} // namespace qel::reports
