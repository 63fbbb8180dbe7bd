#pragma once
// The equation editor's operations on a report definition: a new equation, the deletion of the chosen
// one, the names an expression may take in, the check of the names before the editor closes, and the
// value an expression has.
#include "common/services.h"
#include "reports/report_definition.h"
#include "reports/report_evaluator.h"
#include "reports/stored_values.h"

#include <string>
#include <string_view>
#include <vector>

namespace qel::reports {

// Adds equation n = count + 1, "NewVar" and n, expression "X", no unit; its number, or 0 (nothing added)
// when the definition already holds 999.
int addEquation(ReportDefinition &d);
// Deletes equation current (from 1) with its stored rows; the equation chosen afterwards: the one that
// moved into its place, the last one when it was the last, 0 when none is left. current 0 deletes nothing.
int removeEquation(ReportDefinition &d, StoredValues &stored, int current);
// The reference names of the variables, then those of every equation but the chosen one (from 1).
std::vector<std::string> insertableNames(const ReportDefinition &d, int chosenEquation);
// The first equation whose name another variable, diagram or equation has, or whose name is blank: what
// the user is told; empty when every name may stay.
std::string equationNameProblem(const ReportDefinition &d);
// The value of expression as the report will write it: over the open project's live values, or, once
// the runs are received, over the stored values of column 0; computed numbers written with decimalSign.
// With diagnostics the evaluator's reasons.
std::string previewValue(const ReportDefinition &d, EvaluatorValues &live, const StoredValues *received,
                         std::string_view expression, const Services &services, std::string_view decimalSign,
                         std::vector<std::string> *diagnostics = nullptr);

} // namespace qel::reports
