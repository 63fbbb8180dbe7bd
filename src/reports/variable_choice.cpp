/*
 * Converts the panel's options to and from their code string, lists catalogue rows and settles
 * what happens to a typed variable name. variableOkOutcome only reads the definition and returns a
 * decision. On AskRename the references still hold the old name, and renameReferences can then
 * rewrite them. Both find names in equations through wholeNames, so what triggers the question is
 * also what gets renamed.
 */
#include "reports/variable_choice.h"

#include <algorithm>

namespace qel::reports {

namespace {

int digitAt(std::string_view code, std::size_t i) {
    return i < code.size() && code[i] >= '0' && code[i] <= '9' ? code[i] - '0' : 0;
}

char digit(int v) {
    return static_cast<char>('0' + std::clamp(v, 0, 9));
}

} // namespace

// Part 2, area 1, quantity 0, sort 3, decimals 1 with addSort set gives "210311". The position of
// each digit is the format that SetFromStaus reads back.
std::string StatusString(const VariableOptions &o) {
    std::string s;
    s += digit(o.part);
    s += digit(o.area);
    s += digit(o.quantity);
    s += digit(o.sort);
    // digit alone would clamp 12 decimals to 9, so out-of-range values are caught first and
    // written as 0.
    s += o.decimals >= 0 && o.decimals <= 9 ? digit(o.decimals) : '0';
    s += o.addSort ? '1' : '0';
    return s;
}

void SetFromStaus(VariableOptions &o, std::string_view code) {
    if (!code.empty() && code[0] == 'x') {
        o.addSort = false;
        return;
    }
    o.part = digitAt(code, 0);
    o.area = digitAt(code, 1);
    o.quantity = digitAt(code, 2);
    o.sort = digitAt(code, 3);
    o.decimals = digitAt(code, 4);
    o.addSort = digitAt(code, 5) == 1;
}

std::vector<int> listCatalogueEntries(DataContainer &dc, int type, int subType) {
    std::vector<int> rows;
    // The type is range-checked before DefType2Nr is asked about it. When this is false, subType
    // plays no part in the selection.
    const bool subTypes = type >= 1 && type <= dc.DefType1Nr() && dc.DefType2Nr(type) > 0;
    for (int i = 1; i <= dc.TotalNr() && rows.size() < 1000; ++i) {
        if (dc.DefType(i, 1) != type)
            continue;
        if (subTypes && dc.DefType(i, 2) != subType)
            continue;
        // The size before push_back is the row this entry is about to get, so the first match gets
        // row 0. Entries that aren't listed keep the list row they had.
        dc.setListRow(i, static_cast<std::int16_t>(rows.size()));
        rows.push_back(i);
    }
    return rows;
}

namespace {

bool nameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The places of whole names in text.
std::vector<std::size_t> wholeNames(const std::string &text, std::string_view name) {
    std::vector<std::size_t> at;
    // An empty name would match without advancing p, and the loop below would never end.
    if (name.empty())
        return at;
    // For the name "A1" in "A1+A10" only position 0 is returned, since the "0" after the second
    // match makes it part of a longer name.
    for (std::size_t p = text.find(name); p != std::string::npos; p = text.find(name, p + name.size())) {
        const bool before = p > 0 && nameChar(text[p - 1]);
        const bool after = p + name.size() < text.size() && nameChar(text[p + name.size()]);
        if (!before && !after)
            at.push_back(p);
    }
    return at;
}

bool equationRefersTo(const ReportDefinition &d, std::string_view name) {
    for (const ReportEquation &e : d.equations)
        if (!wholeNames(e.expression, name).empty())
            return true;
    return false;
}

bool levelRefersTo(const ReportDefinition &d, std::string_view name) {
    for (const ReportDiagram &g : d.diagrams)
        for (int l = 1; l <= std::min<int>(g.levels, kMaxBars); ++l)
            for (int b = 1; b <= std::min<int>(g.bars, kMaxBars); ++b)
                if (g.level[l][b].name == name)
                    return true;
    return false;
}

} // namespace

VariableOkOutcome variableOkOutcome(const ReportDefinition &d, std::string_view name, int slot) {
    // The check of names counts every variable, this one included: an unchanged name is accepted below.
    const int check = CheckMallName(d, name, 0);
    if (check == 2)
        return VariableOkOutcome::SignInName;
    // Every slot outside the stored variables counts as a new one, not just 0. A name clash is
    // reported before a full list.
    if (slot < 1 || slot > static_cast<int>(d.variables.size())) {
        if (check == 1)
            return VariableOkOutcome::NameExists;
        if (static_cast<int>(d.variables.size()) >= kMaxListEntries)
            return VariableOkOutcome::ListFull;
        return VariableOkOutcome::Store;
    }
    const std::string &old = d.variables[slot - 1].name;
    // An unchanged name collides with its own entry in the check, so equality with the old name
    // means it can be stored.
    if (check == 1)
        return name == old ? VariableOkOutcome::Store : VariableOkOutcome::NameExists;
    if (name != old && (levelRefersTo(d, old) || equationRefersTo(d, old)))
        return VariableOkOutcome::AskRename;
    return VariableOkOutcome::Store;
}

std::string nameExistsText(std::string_view name) {
    return "Name (" + std::string(name) + ") already exist!";
}

// Counts every replaced occurrence, so one equation can add several. The variable's own entry in
// d.variables isn't touched. from and to must not view an expression or level name of d, because
// those strings are rewritten while the views are still in use.
int renameReferences(ReportDefinition &d, std::string_view from, std::string_view to) {
    int n = 0;
    for (ReportEquation &e : d.equations) {
        const std::vector<std::size_t> at = wholeNames(e.expression, from);
        // Replacing from the last place backward keeps the earlier offsets valid when the names
        // differ in length. In "A1+A1" the place 3 is replaced before place 0.
        for (auto it = at.rbegin(); it != at.rend(); ++it)
            e.expression.replace(*it, from.size(), to);
        n += static_cast<int>(at.size());
    }
    for (ReportDiagram &g : d.diagrams)
        for (int l = 1; l <= std::min<int>(g.levels, kMaxBars); ++l)
            for (int b = 1; b <= std::min<int>(g.bars, kMaxBars); ++b)
                if (g.level[l][b].name == from) {
                    g.level[l][b].name = std::string(to);
                    ++n;
                }
    return n;
}

std::array<std::string, 4> magnitudeCaptions(bool perArea, bool power) {
    const std::string unit = std::string(power ? "W" : "Wh") + (perArea ? "/m2" : "");
    return {unit, "k" + unit, "M" + unit, "G" + unit};
}

} // namespace qel::reports
