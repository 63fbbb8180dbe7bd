/*
 * Edits and checks the equation list of a report definition and keeps no state of its own.
 * Equations are numbered from 1 while the vector counts from 0, so an index gains 1 before it is
 * compared with or returned as a number; 0 stands for no equation.
 */
#include "reports/equation_editing.h"

#include "reports/report_evaluator.h"
#include "reports/report_generation.h"

#include <algorithm>

namespace qel::reports {

namespace {

// An empty string counts as blank too, since all_of holds over nothing; a tab does not.
bool blank(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
}

} // namespace

int addEquation(ReportDefinition &d) {
    if (static_cast<int>(d.equations.size()) >= kMaxListEntries)
        return 0;
    const int n = static_cast<int>(d.equations.size()) + 1;
    d.equations.push_back({"NewVar" + std::to_string(n), "X", {}});
    return n;
}

int removeEquation(ReportDefinition &d, StoredValues &stored, int current) {
    const int n = static_cast<int>(d.equations.size());
    if (current < 1 || current > n)
        return std::min(std::max(current, 0), n);
    deleteEquation(d, stored, current);
    // Of 3 equations, deleting number 2 gives 2, deleting number 3 gives 2; deleting the only
    // equation gives 0.
    return std::min(current, n - 1);
}

std::vector<std::string> insertableNames(const ReportDefinition &d, int chosenEquation) {
    std::vector<std::string> names;
    for (const ReportVariable &v : d.variables)
        names.push_back(v.name);
    for (std::size_t e = 0; e < d.equations.size(); ++e)
        if (static_cast<int>(e) + 1 != chosenEquation)
            names.push_back(d.equations[e].name);
    return names;
}

std::string equationNameProblem(const ReportDefinition &d) {
    for (std::size_t i = 0; i < d.equations.size(); ++i) {
        const std::string &name = d.equations[i].name;
        const std::string head =
            "you have to change the name of parameter nr " + std::to_string(i + 1) + " (" + name + ")";
        // This test comes before the blank one, so a name that fails both is reported as used.
        if (CheckMallName(d, name, 3000 + static_cast<long>(i + 1)) == 1)
            return head + " it is used.";
        if (blank(name))
            return head + " it is to short.";
    }
    return {};
}

std::string previewValue(const ReportDefinition &d, EvaluatorValues &live, const StoredValues *received,
                         std::string_view expression, const Services &services, std::string_view decimalSign,
                         std::vector<std::string> *diagnostics) {
    ReportEvaluator e(d, live, services, received, 0);
    // The sign must be set before evaluate writes the number; the diagnostics are read after it.
    e.setDecimalSign(std::string(decimalSign));
    std::string value = e.evaluate(expression);
    if (diagnostics)
        *diagnostics = e.diagnostics();
    return value;
}

} // namespace qel::reports
