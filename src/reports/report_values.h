#pragma once
// The values of the report catalogue for one project and its run, and their texts: the number text of an
// entry with its time part or facade direction, area basis, quantity, magnitude and decimals; the text
// with its unit or the word that replaces it; the unit text alone; the value a variable code names.
#include "reports/data_container.h"
#include "reports/report_sources.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qel::reports {

// What went wrong while values were read, collected (never shown as a box during generation). Each
// unset index is told once.
class ReportDiagnostics {
public:
    void notSet(int index);
    void add(std::string message);
    const std::vector<std::string> &messages() const { return messages_; }
    void clear();

private:
    std::set<int> notSet_;
    std::vector<std::string> messages_;
};

// A number as a report writes it: a Single rounded to its 7 significant digits, then cut at n decimals
// toward minus infinity on that decimal text (0.29 stays "0.29"); n = 0 rounds to a whole number. The
// decimal sign is the format's.
std::string cutDecimals(float value, int n, const NumberFormat &format);

class ReportValues {
public:
    ReportValues(const DataContainer &catalogue, const ReportSources &sources, ReportDiagnostics &diagnostics)
        : dc_(catalogue), src_(sources), diag_(diagnostics) {}

    // The number text of entry Index (identity texts and the fan-schedule name as they are).
    std::string Values(int Index, int Timepart, int PerSqM, int Power_Energy_Flow_Price, int SortIndex,
                       int NrOfDecimalSign) const;
    std::string FormatedValue(int Index, const Presentation &p) const;
    std::string FormatedValueStatus(int Index, std::string_view StatusString) const {
        return FormatedValue(Index, presentationOf(StatusString));
    }
    // The unit text of the entry for the choices (only PerSqM, PE and SortIndex matter).
    std::string FSort(int Index, const Presentation &p) const;
    // The formatted value a variable code names.
    std::string VariableValue(std::string_view code) const;
    // The plain number of an economy entry for the reference case; nothing for other indexes.
    std::optional<float> RefOf(int Index) const;

    const DataContainer &catalogue() const { return dc_; }
    const ReportSources &sources() const { return src_; }

private:
    // The raw value before digits; nothing when no source sets it.
    std::optional<float> combined(int Index, int Timepart, int PerSqM, int PE, int SortIndex) const;
    std::optional<float> economyValue(int Index) const;
    const DataContainer &dc_;
    const ReportSources &src_;
    ReportDiagnostics &diag_;
};

// The magnitude of MaxOf: a when a is greater than b, else b.
inline float MaxOf(float a, float b) {
    return a > b ? a : b;
}

// An automatic reference name for entry n with the choices of the code string s: form 0 long, 1 short,
// 2 complete; any other form gives "". directionShown: the entry is shown with its facade directions.
std::string CreateName(const DataContainer &dc, int form, int n, std::string_view s, bool directionShown);

// Every filled entry with its codes and values for the current project, grouped by type and sub-type;
// lines without their ends.
std::vector<std::string> variableDumpLines(const ReportValues &values);
// The dump written atomically to the file the user chose. Empty on success, else what failed.
std::string writeVariableDump(const std::string &path, const ReportValues &values);

} // namespace qel::reports
