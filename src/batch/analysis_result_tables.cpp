/*
 * Turns an analysis into rows of formatted text: an upper table with the start case, the positions
 * taken and a total, and a lower table with the measures left out. StoreDisplayOrder writes a
 * display order into the analysis, and ShownPositions reads it back while BuildResultTables lays
 * out the position rows, so a new order has to be stored before the tables are built. Figures come
 * from the cases passed in, while the chosen measures, groups and refusal texts come from the
 * analysis itself. Headings, sub-headings and row cells are tied together only by their column
 * index.
 */
#include "batch/analysis_result_tables.h"

#include "analysis/measure_texts.h"
#include "analysis/total_analys_class.h"
#include "batch/economics.h"
#include "common/format_pattern.h"
#include "common/number_format.h"
#include "platform/vb.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qel {

namespace {
// measureErrorReason compares this lead byte for byte, so the wording, the colon and the blank
// after it must match how the incoming texts begin.
std::string measureLead(int n) {
    return "Åtgärd nr " + std::to_string(n) + ": ";
}
} // namespace

std::string measureErrorReason(int n, const std::string &why) {
    const std::string lead = measureLead(n);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. For n = 3, "Åtgärd nr 3: x" becomes "x", while a text that begins with another
    // measure's number is returned whole.
    return why.rfind(lead, 0) == 0 ? why.substr(lead.size()) : why;
}

std::string measureErrorLine(int n, const std::string &why) {
    return measureLead(n) + measureErrorReason(n, why);
}

std::string GetRough(float x, const NumberFormat &format) {
    // The magnitude picks the step, but the signed x is what gets rounded, so 12345 gives 12300
    // and -12345 gives -12400. The limits are strict: exactly 1000 is still shown as a whole
    // number, not in tens.
    const float a = std::fabs(x);
    if (a == 0.0f)
        return "0";
    if (a > 100000.0f)
        return Format(vb::Int(x / 1000.0f) * 1000.0f, "0", format);
    if (a > 10000.0f)
        return Format(vb::Int(x / 100.0f) * 100.0f, "0", format);
    if (a > 1000.0f)
        return Format(vb::Int(x / 10.0f) * 10.0f, "0", format);
    if (a > 100.0f)
        return Format(vb::Int(x), "0", format);
    if (a > 10.0f)
        return Format(vb::Int(x * 10.0f) / 10.0f, "0.0", format);
    if (a < 0.01f)
        return "0";
    return Format(vb::Int(x * 100.0f) / 100.0f, "0.00", format);
}

// Energies are summed in kWh and costs shown in thousands, so every heading says so.
const std::array<std::string, 14> &upperHeadings() {
    // Built once at the first call and returned by reference. BuildResultTables fills its rows by
    // fixed index, so moving a heading means moving the matching cell there and the sub-heading
    // below.
    static const std::array<std::string, 14> h{
        "Åtgärder",           "Åtgärdskostnad [kkr]", " El [kWh]",           " El [kWh]",
        "Värme [kWh]",        "Värme [kWh]",          "Direktkyla [kWh]",    "Direktkyla [kWh]",
        "Total energi [kWh]", "Total energi [kWh]",   "Total kostnad [kkr]", "Total kostnad [kkr]",
        "Kalkylränta",        "Kalkylränta"};
    return h;
}
const std::array<std::string, 14> &upperSubHeadings() {
    // Entry k stands under entry k of upperHeadings; the energy and cost headings come in pairs
    // that only these words tell apart.
    static const std::array<std::string, 14> h{
        "",          "",         "Förbruk.",  "Besparing", "Förbruk.",  "Besparing", "Förbruk.",
        "Besparing", "Förbruk.", "Besparing", "Förbruk.",  "Besparing", "Indiv.",    "Totalt"};
    return h;
}
const std::array<std::string, 8> &lowerHeadings() {
    // Same order as the cells low[0] to low[7] in BuildResultTables.
    static const std::array<std::string, 8> h{
        "Ej lönsamma åtgärder", "Åtgärdskostnad [kkr]", " El [kWh]",           "Värme [kWh]",
        "Direktkyla [kWh]",     "Total energi [kWh]",   "Total kostnad [kkr]", "Kalkylränta"};
    return h;
}
const std::array<std::string, 8> &lowerSubHeadings() {
    static const std::array<std::string, 8> h{"",          "",          "Besparing", "Besparing",
                                              "Besparing", "Besparing", "Besparing", ""};
    return h;
}

namespace {

const CaseFigures &caseAt(const std::vector<CaseFigures> &cases, int i) {
    // Static, so that the reference handed back for an index out of range stays valid after the
    // call.
    static const CaseFigures none;
    return i >= 0 && static_cast<std::size_t>(i) < cases.size() ? cases[static_cast<std::size_t>(i)] : none;
}

// Lists the numbers of the measures in one group, each with a blank before it, as in " 2 5"; the
// callers' "(" and " )" rely on that. The flag picks which of the two group indexes is compared.
std::string members(const TotalAnalysClass &a, int group, bool combination) {
    std::string s;
    for (int o = 1; o <= a.AntalÅtgärder; ++o) {
        const auto &m = a.Åtgärd[static_cast<std::size_t>(o)];
        if (m && (combination ? m->KombinationsIndex : m->SkallGrupp) == group)
            s += " " + std::to_string(o);
    }
    return s;
}

} // namespace

void StoreDisplayOrder(TotalAnalysClass &a, bool byProfitability) {
    // Case 0 is the start case, so the highest usable position is one less than the number of
    // cases; a larger count would run past the end of Cases below.
    const int m = std::clamp<int>(a.AntalÅtgärderValda, 0, static_cast<int>(a.Cases.size()) - 1);
    const std::vector<CaseFigures> cases = casesOf(a);
    // Entry 0 is a filler that keeps index and position equal, both here and in the result of
    // Sortera.
    std::vector<float> profitability(static_cast<std::size_t>(m) + 1, 0.0f);
    for (int j = 1; j <= m; ++j)
        profitability[static_cast<std::size_t>(j)] = cases[static_cast<std::size_t>(j)].Lönsamhet;
    const std::vector<std::int16_t> place = Sortera(byProfitability ? -1 : 0, profitability);
    // Case j receives the position to be shown at place j, not the place that position j moves to.
    // Profitabilities 1.2, 3.0 and 2.1 sorted falling store 2, 3, 1.
    for (int j = 1; j <= m; ++j)
        a.Cases[static_cast<std::size_t>(j)].PlatsIndex = place[static_cast<std::size_t>(j)];
}

std::vector<int> ShownPositions(const TotalAnalysClass &a, int N) {
    std::vector<int> order(static_cast<std::size_t>(std::max(N, 0)) + 1, 0);
    std::vector<char> seen(order.size(), 0);
    // Without a case for each position up to N there is no complete stored order to read, and the
    // calculated order is used.
    bool stored = static_cast<std::size_t>(N) < a.Cases.size();
    for (int j = 1; stored && j <= N; ++j) {
        const int p = a.Cases[static_cast<std::size_t>(j)].PlatsIndex;
        // N values that all lie in 1..N without a repeat must hold each position once. Stored
        // values 2, 2, 1 fail at the second one, and the result becomes 1, 2, 3.
        stored = p >= 1 && p <= N && !seen[static_cast<std::size_t>(p)];
        if (stored) {
            seen[static_cast<std::size_t>(p)] = 1;
            order[static_cast<std::size_t>(j)] = p;
        }
    }
    // Starts again from position 1, overwriting what the loop above had entered before it met a
    // bad value.
    for (int j = 1; !stored && j <= N; ++j)
        order[static_cast<std::size_t>(j)] = j;
    return order;
}

AnalysisResultTables BuildResultTables(const TotalAnalysClass &a, const std::vector<CaseFigures> &cases,
                                       const MeasureTerms &terms, const NumberFormat &format, bool forPrint,
                                       const std::string &manualNote) {
    AnalysisResultTables t;
    const int n = a.AntalÅtgärder;
    const int N = a.AntalImplementeringar;
    // Gives null both for a number outside the list and for an empty slot, so one test covers
    // either case.
    const auto measure = [&a](int i) -> const TotalAnalysÅtgärdClass * {
        return i >= 1 && static_cast<std::size_t>(i) < a.Åtgärd.size()
                   ? a.Åtgärd[static_cast<std::size_t>(i)].get()
                   : nullptr;
    };
    const auto name = [&](int i) {
        if (terms.displayName)
            return terms.displayName(a, i);
        const TotalAnalysÅtgärdClass *m = measure(i);
        return m ? NamnCmx(&a, *m) : std::string();
    };
    // Takes a position, not a measure number, and gives 0 when there is no such case; measure(0)
    // is then null and mark(0) does nothing.
    const auto chosen = [&a](int m) {
        return static_cast<std::size_t>(m) < a.Cases.size() ? a.Cases[static_cast<std::size_t>(m)].ValdÅtgärd
                                                            : std::int16_t{0};
    };
    const auto R = [&format](float x) { return GetRough(x, format); };
    const auto F2 = [&format](float x) { return Format(x, "0.00", format); };
    const auto F1 = [&format](float x) { return Format(x, "0.0", format); };

    // Two separate sets of measure numbers: included feeds the total row and the manual note,
    // listed keeps a measure out of the lower table.
    std::vector<char> included(static_cast<std::size_t>(n) + 2, 0),
        listed(static_cast<std::size_t>(n) + 2, 0);
    // Taking one measure brings in those that share its SkallGrupp or its KombinationsIndex. Index
    // 0 means no group and must not match, or all ungrouped measures would count as one group.
    const auto mark = [&](int p) {
        if (p < 1 || p > n)
            return;
        included[static_cast<std::size_t>(p)] = 1;
        const TotalAnalysÅtgärdClass *m = measure(p);
        if (!m)
            return;
        for (int j = 1; j <= n; ++j) {
            const TotalAnalysÅtgärdClass *o = measure(j);
            if (o && m->SkallGrupp != 0 && o->SkallGrupp == m->SkallGrupp)
                included[static_cast<std::size_t>(j)] = 1;
            if (o && m->KombinationsIndex != 0 && o->KombinationsIndex == m->KombinationsIndex)
                included[static_cast<std::size_t>(j)] = 1;
        }
    };

    const CaseFigures &base = caseAt(cases, 0);
    std::array<std::string, 14> row;
    row[0] = "Utan åtgärder";
    row[1] = "-";
    // Kinds 1 to 3 come first and kind 0, the total, goes last: k = 1 fills cells 2 and 3 from
    // kind 1, k = 4 fills cells 8 and 9 from kind 0. The same mapping is used for the position
    // rows and the total row.
    for (int k = 1; k <= 4; ++k) {
        const int kind = k == 4 ? 0 : k;
        row[static_cast<std::size_t>(2 * k)] = R(base.EnergiResult[static_cast<std::size_t>(kind)]);
        row[static_cast<std::size_t>(2 * k + 1)] = "-";
    }
    row[10] = R(base.DriftKostnad[0] / 1000.0f);
    row[11] = row[12] = row[13] = "-";
    t.upper.push_back(row);

    int groupNotes = 0;
    const std::vector<int> shown = ShownPositions(a, N);
    for (int j = 1; j <= N; ++j) {
        // j is the place in the table and m the calculated position shown there; the chosen
        // measure and the figures must both be looked up by m.
        const int m = shown[static_cast<std::size_t>(j)];
        const int sel = chosen(m);
        mark(sel);
        if (sel >= 1 && sel <= n)
            listed[static_cast<std::size_t>(sel)] = 1;
        const TotalAnalysÅtgärdClass *mm = measure(sel);
        std::string text = "Åtgärd nr " + std::to_string(sel) + " " + name(sel);
        // Replaces the row's text with the group's name and members, and marks those members as
        // listed so that they do not also appear among the measures left out.
        const auto group = [&](const char *lead, int kind, int g, bool combination) {
            std::string list;
            for (int o = 1; o <= n; ++o) {
                const TotalAnalysÅtgärdClass *om = measure(o);
                if (om && (combination ? om->KombinationsIndex : om->SkallGrupp) == g)
                    listed[static_cast<std::size_t>(o)] = 1;
            }
            list = members(a, g, combination);
            text = lead + std::to_string(g) + " " + a.GruppAt(kind, g).Gruppnamn;
            if (forPrint) {
                ++groupNotes;
                // The counter is raised first, so the first group gets two asterisks, and it runs
                // on over all rows to keep each marker distinct.
                const std::string marker(static_cast<std::size_t>(groupNotes + 1), '*');
                text += " " + marker;
                t.notes.push_back(marker + " här ingår åtgärder (" + list + " )");
            } else {
                text += " här ingår åtgärder (" + list + " )";
            }
        };
        if (mm && mm->SkallGrupp != 0 && mm->SkallGrupp <= 25)
            group("SkallÅtgärd nr ", 1, mm->SkallGrupp, false);
        if (mm && mm->KombinationsIndex != 0 && mm->KombinationsIndex <= 25)
            group("Kombinationsåtgärd nr ", 2, mm->KombinationsIndex, true);
        const CaseFigures &c = caseAt(cases, m);
        row[0] = text;
        row[1] = R(c.kostnad / 1000.0f);
        for (int k = 1; k <= 4; ++k) {
            const auto kind = static_cast<std::size_t>(k == 4 ? 0 : k);
            row[static_cast<std::size_t>(2 * k)] = R(c.EnergiResult[kind]);
            row[static_cast<std::size_t>(2 * k + 1)] = R(c.EnergiBesparing[kind]);
        }
        row[10] = F2(c.DriftKostnad[0] / 1000.0f);
        row[11] = F2(c.Besparing[0] / 1000.0f);
        row[12] = F2(c.IntRänta);
        row[13] = F1(c.IntRäntaTot);
        t.upper.push_back(row);
    }

    // A measure left out shows the figures of its own last candidate case; an analysis read from its file
    // has none, and its rows show dashes.
    const std::vector<CaseFigures> tried = measureCasesOf(a);
    for (int i = 1; i <= n; ++i) {
        // Measures with a row of their own above, or named there as members of a group, are
        // skipped.
        if (listed[static_cast<std::size_t>(i)])
            continue;
        const TotalAnalysÅtgärdClass *mi = measure(i);
        const std::int16_t order = static_cast<std::size_t>(i) < a.Cases.size()
                                       ? a.Cases[static_cast<std::size_t>(i)].TotalAnalysOrdning
                                       : 0;
        std::string text = "Åtgärd nr " + std::to_string(i) + " " + name(i);
        // A refusal needs both a zero ApplyOk and a text. It is tested before the other reasons
        // and also turns the figures below into dashes.
        const bool refused = a.ApplyOk[static_cast<std::size_t>(i)] == 0 &&
                             !a.ApplyErrorText[static_cast<std::size_t>(i)].empty();
        if (refused) {
            text += ": " + measureErrorReason(i, a.ApplyErrorText[static_cast<std::size_t>(i)]);
        } else if (order == 0) {
            text += " ger för låg besparing!";
        } else if (mi && mi->EjKombinationsIndex != 0) {
            text += " kan inte kombineras med åtgärd ";
            int last = 0;
            // Looks for a measure taken that has the same EjKombinationsIndex; when several match,
            // the one at the highest position is named.
            for (int m = 1; m <= N; ++m) {
                const TotalAnalysÅtgärdClass *s = measure(chosen(m));
                if (s && s->EjKombinationsIndex == mi->EjKombinationsIndex)
                    last = chosen(m);
            }
            if (last != 0)
                text += std::to_string(last);
        }
        std::array<std::string, 8> low;
        low[0] = text;
        // The investment given by terms comes before the measure's own kostnad, and an empty slot
        // counts as 0.
        low[1] = R((terms.investment ? terms.investment(a, i) : (mi ? mi->kostnad : 0.0f)) / 1000.0f);
        if (static_cast<std::size_t>(i) < tried.size() && !refused) {
            const CaseFigures &c = tried[static_cast<std::size_t>(i)];
            low[2] = R(c.EnergiBesparing[1]);
            low[3] = R(c.EnergiBesparing[2]);
            low[4] = R(c.EnergiBesparing[3]);
            low[5] = R(c.EnergiBesparing[0]);
            low[6] = F2(c.Besparing[0] / 1000.0f);
            low[7] = F2(c.IntRänta);
        } else {
            for (std::size_t k = 2; k < low.size(); ++k)
                low[k] = "-";
        }
        t.lower.push_back(low);
    }

    // With a single position taken there is neither separator nor total row.
    if (N >= 2) {
        std::vector<int> in;
        for (int i = 1; i <= n; ++i)
            if (included[static_cast<std::size_t>(i)])
                in.push_back(i);
        std::string total;
        if (in.size() >= 2) {
            total = "Med alla åtgärder (";
            for (std::size_t k = 0; k < in.size(); ++k) {
                // Commas between the numbers and " och " before the last: 2, 5 and 7 give "Med
                // alla åtgärder (2,5 och 7)".
                if (k > 0)
                    total += k + 1 == in.size() ? " och " : ",";
                total += std::to_string(in[k]);
            }
            total += ")";
        } else {
            total = "Med åtgärd" + (in.empty() ? std::string() : std::to_string(in[0]));
        }
        std::array<std::string, 14> sep;
        sep[0] = std::string(35, '*');
        for (std::size_t k = 1; k < 14; ++k)
            sep[k] = std::string(7, '*');
        t.upper.push_back(sep);
        const CaseFigures &c0 = base;
        // Case N is the last calculated position whatever the display order, so re-sorting the
        // rows leaves the total unchanged.
        const CaseFigures &cN = caseAt(cases, N);
        row[0] = total;
        row[1] = R(a.TotalInvestering / 1000.0f);
        for (int k = 1; k <= 4; ++k) {
            const auto kind = static_cast<std::size_t>(k == 4 ? 0 : k);
            row[static_cast<std::size_t>(2 * k)] = R(cN.EnergiResult[kind]);
            row[static_cast<std::size_t>(2 * k + 1)] = R(c0.EnergiResult[kind] - cN.EnergiResult[kind]);
        }
        // The building's saving, start minus end, as the summary gives it: the running costs the measures
        // taken change count as they do in each position's saving.
        float running = 0;
        for (int j = 1; j <= N; ++j)
            running += positionRunningCost(a, terms, chosen(j));
        row[10] = F2(cN.DriftKostnad[0] / 1000.0f);
        // With a start cost of 100000, an end cost of 70000 and a running cost change of 5000, the
        // cell shows 25 thousand.
        row[11] = F2((c0.DriftKostnad[0] - cN.DriftKostnad[0] - running) / 1000.0f);
        row[12] = "-";
        row[13] = F2(cN.IntRäntaTot);
        t.upper.push_back(row);
    }
    // A manual measure changes the figures only: the building handed back cannot hold it.
    bool manual = false;
    for (int i = 1; i <= n; ++i)
        if (const TotalAnalysÅtgärdClass *m = measure(i);
            m && included[static_cast<std::size_t>(i)] && m->typ == 1)
            manual = true;
    if (manual && !manualNote.empty()) {
        // Only the first cell is filled; the other thirteen stay empty.
        std::array<std::string, 14> note;
        note[0] = manualNote;
        t.upper.push_back(note);
    }
    t.status = std::to_string(a.AntalSimulations) + " - " + std::to_string(n);
    return t;
}

} // namespace qel
