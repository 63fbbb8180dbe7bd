#pragma once
// Choosing a report variable: the catalogue entries of a type and sub-type, the six-digit code string of
// the presentation options and back, and what "Ok" does with the typed name.
#include "reports/data_container.h"
#include "reports/report_definition.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qel::reports {

// The options of the selection panel.
struct VariableOptions {
    int part = 0;     // time part 0-3 or facade direction 0-5
    int area = 0;     // 0 per m², 1 total
    int quantity = 0; // 0 power, 1 energy, 2 flow, 3 price
    int sort = 0;     // unit magnitude 0-7
    int decimals = 0; // the selected row of the decimals list
    bool addSort = false;
    bool operator==(const VariableOptions &) const = default;
};

// StatusString: the six digits; decimals outside 0 to 9 are stored as 0.
std::string StatusString(const VariableOptions &o);
// SetFromStaus: a code beginning with "x" leaves the options and clears addSort; otherwise each of the six
// characters is read as a digit (anything else, or a missing one, as 0).
void SetFromStaus(VariableOptions &o, std::string_view code);

// The captions of the first four unit magnitudes: per m² or total, power or (for energy, flow and price)
// energy.
std::array<std::string, 4> magnitudeCaptions(bool perArea, bool power);

// The catalogue indexes of type (from 1) and sub-type (from 1; ignored for a type without sub-types), in
// increasing order; each entry's list row (DefType order 4) is set to its row. At most 1000.
std::vector<int> listCatalogueEntries(DataContainer &dc, int type, int subType);

enum class VariableOkOutcome {
    Store,      // the variable is stored
    NameExists, // "Name (N) already exist!"
    SignInName, // the name holds the split sign: nothing stored
    AskRename,  // a diagram level or an equation refers to the old name: ask whether to rename
    ListFull,   // a 1000th variable
};
// What "Ok" does with name for a new variable (slot 0) or for variable slot (from 1).
VariableOkOutcome variableOkOutcome(const ReportDefinition &d, std::string_view name, int slot);
// The message of NameExists.
std::string nameExistsText(std::string_view name);
inline constexpr std::string_view kRenameQuestion =
    "You have change a variable name that is referede form a graph. Do you whant to referarate to this "
    "variable with a new name?";
// Every diagram level that refers to from refers to to, and every whole name from in an equation becomes
// to (a name is whole when no letter, digit or "_" adjoins it); how many were renamed.
int renameReferences(ReportDefinition &d, std::string_view from, std::string_view to);

} // namespace qel::reports
