/*
 * Ranks energy-saving measures for a building by calculating cases and comparing cost, saving and
 * rate of return. The automatic analysis fills positions one at a time: a position starts from the
 * building the previous one left, takes a measure with a fixed place or searches the remaining
 * ones, and is committed unless the search finds nothing or rejects its best. The stepwise
 * analysis tries the measures not yet fixed in each round, fixes the most profitable and goes on
 * from that building. In both, case 0 is the reference that savings are measured against, a
 * cancelled run hands back the start building, and totals and cases are written back into the
 * TotalAnalysClass passed in.
 */
#include "batch/measures_analysis.h"

#include "analysis/total_analys_class.h"
#include "batch/economics.h"
#include "common/format_pattern.h"
#include "platform/vb.h"

#include <algorithm>
#include <cmath>

namespace qel {

// Undoes the deductions commit makes from SolarArea by adding back what each chosen measure took.
// With 30 left and two chosen measures that took 15 and 5, the result is 50. It relies on
// Cases[k].ValdÅtgärd, which run fills in at its end.
float roofBeforeAnalysis(const TotalAnalysClass &a) {
    // commit leaves the value 999999 untouched, so nothing was deducted and nothing may be added.
    if (a.SolarArea == 999999)
        return a.SolarArea;
    float roof = a.SolarArea;
    for (int k = 1; k <= a.AntalÅtgärderValda && static_cast<std::size_t>(k) < a.Cases.size(); ++k) {
        // A position without a chosen measure holds 0, and the per-case table ends at kLastCase;
        // both are skipped.
        const int m = a.Cases[static_cast<std::size_t>(k)].ValdÅtgärd;
        if (m >= 1 && m <= TotalAnalysClass::kLastCase)
            roof += a.SolarAreaPerCaseAt(1, m);
    }
    return roof;
}

// Lists the measures applied together when r is chosen: the ones sharing its non-zero
// KombinationsIndex, or r alone. If measures 2 and 5 both have index 3, asking for either gives
// {2, 5}. A number outside the list or an empty slot gives an empty list.
std::vector<std::int16_t> positionMeasures(const TotalAnalysClass &a, int r) {
    std::vector<std::int16_t> list;
    const auto measure = [&a](int i) -> const TotalAnalysÅtgärdClass * {
        return i >= 1 && static_cast<std::size_t>(i) < a.Åtgärd.size()
                   ? a.Åtgärd[static_cast<std::size_t>(i)].get()
                   : nullptr;
    };
    const TotalAnalysÅtgärdClass *mr = measure(r);
    if (mr == nullptr)
        return list;
    const int g = mr->KombinationsIndex;
    if (g != 0) {
        for (int j = 1; j <= a.AntalÅtgärder; ++j)
            if (const TotalAnalysÅtgärdClass *mj = measure(j); mj && mj->KombinationsIndex == g)
                list.push_back(static_cast<std::int16_t>(j));
    } else {
        list.push_back(static_cast<std::int16_t>(r));
    }
    return list;
}

// Turns a priority into a place from 1 to n, or 0 for no fixed place. With n = 10: 1 gives the
// first place, 2 the last, 3 to 10 give places 2 to 9, and 11 to 18 count back from 9 to 2. The
// values 1 and 2 must be tested first because they fall outside the linear ranges.
int requestedPlace(float P, int n) {
    if (P == 1)
        return 1;
    if (P == 2)
        return n;
    if (P > 2 && P <= static_cast<float>(n))
        return static_cast<int>(vb::Round(static_cast<double>(P) - 1));
    if (P > static_cast<float>(n) && P <= static_cast<float>(2 * n - 2))
        return static_cast<int>(vb::Round(2.0 * n - static_cast<double>(P)));
    return 0;
}

namespace {

using Index = std::size_t;
Index ix(int i) {
    return static_cast<Index>(i);
}

std::string fmt(float v, const char *pattern) {
    return Format(v, pattern);
}

// A case's figures in columns 2 to 8: cost, energy saved, profitability, saving, energy, internal rate
// of return and life.
void figureCells(ResultRow &row, const CaseFigures &c) {
    // Costs are kept in kronor while the column heading says kkr, hence the division.
    row[2] = fmt(c.kostnad / 1000, "0");
    row[3] = fmt(c.EnergiBesparing[0], "0");
    row[4] = fmt(c.Lönsamhet, "0.000");
    row[5] = fmt(c.Besparing[0], "0");
    row[6] = fmt(c.EnergiResult[0], "0");
    row[7] = fmt(c.IntRänta, "0.00");
    row[8] = fmt(c.Brukstid, "0.00");
}

// The order must match the row indexes used by writeTest and writeResult: 0 to 8 describe a single
// measure, 9 to 14 the position as a whole, and 15 holds the error text. The array is built on the
// first call and shared after that.
const std::array<ResultColumn, 16> &autoColumns() {
    static const std::array<ResultColumn, 16> c{{{800, "ÅtgärdsNr"},
                                                 {2000, "Åtgärdsnamn"},
                                                 {800, "Kostnad [kkr]"},
                                                 {800, "Energibe- sparing [kWh]"},
                                                 {800, "Lönsamhet [kr/kr]"},
                                                 {800, "Besparing [kr]"},
                                                 {800, "Energi efter åtgärd [kWh]"},
                                                 {800, "Internränta [%]"},
                                                 {800, "Brukstid [år]"},
                                                 {800, "Åtgärdsval"},
                                                 {800, "Energi efter åtgärd [kWh]"},
                                                 {800, "Total Besparing [kr]"},
                                                 {800, "Energibe- sparing [kWh]"},
                                                 {800, "Kostnad [kkr]"},
                                                 {800, "Internränta [%]"},
                                                 {-1, "Felbeskrivning"}}};
    return c;
}

constexpr const char *kHeatingInGroup =
    "Du kan inte ha en uppvärmningsåtgärd i en kombination samtidigt som du "
    "har valt att ha uppvärmningsenheterna sist.";

// The state of one automatic analysis.
class Auto {
public:
    Auto(TotalAnalysClass &a, const MeasureTerms &terms, const WorkingCopy &start, const CaseRunner &runner,
         const CancelToken &cancel, AnalysisSink &sink)
        : a_(a), terms_(terms), runner_(runner), cancel_(cancel), sink_(sink), N_(a.AntalÅtgärder) {
        // Index 0 stands for the reference case and real positions and measures start at 1, so N_
        // + 2 elements leave one spare after the last. Each measure starts as applicable, and
        // figures clears that flag when a calculation fails.
        out_.start = start;
        const Index n = ix(N_ + 2);
        out_.cases.assign(n, {});
        out_.kept.assign(n, {});
        out_.measureCases.assign(n, {});
        out_.ValdÅtgärd.assign(n, 0);
        out_.TotalAnalysOrdning.assign(n, 0);
        out_.MedtagenÅtgärd.assign(n, 0);
        out_.positionBuildings.assign(n, nullptr);
        applyOk_.assign(n, 1);
        applyError_.assign(n, {});
    }

    AnalysisOutcome run();

private:
    // Only Committed lets run go on to the next position; NoCandidate and Rejected end the current
    // pass, and Cancelled ends the analysis.
    enum class Step { Committed, NoCandidate, Rejected, Cancelled };

    const TotalAnalysÅtgärdClass &m(int i) const { return *a_.Åtgärd[ix(i)]; }
    bool isHeating(int i) const { return m(i).typ == 8; }
    // A callback in terms takes precedence over the measure's own cost; name follows the same
    // pattern.
    float investment(int h) const { return terms_.investment ? terms_.investment(a_, h) : m(h).kostnad; }
    float lifetimeOf(int h) const {
        // Brukstid is an index into the lifetime table, not a number of years, and is clamped so
        // that an out-of-range class reads the first or last entry.
        const int c = std::clamp<int>(m(h).Brukstid, 0, static_cast<int>(a_.BrukstidsTid.size()) - 1);
        return a_.BrukstidsTid[ix(c)];
    }
    std::string name(int h) const { return terms_.displayName ? terms_.displayName(a_, h) : m(h).Namn; }

    std::vector<std::int16_t> measuresOf(int r) const;
    // Position k builds on the building committed at k - 1, so that position must be committed
    // first. The roof area is what earlier positions have left over.
    CaseRequest requestFor(int k, int r) const {
        return {out_.positionBuildings[ix(k - 1)], measuresOf(r), a_.SolarArea, a_.ElBehov};
    }
    void figures(int p, int q, int r, const CaseOutcome &o);
    bool available(int S) const;
    Step fixedStep(int k, int h);
    Step search(int k);
    void commit(int k, const WorkingCopy &building, float solarAreaUsed);
    void positionFigures(int k);
    float combinationRate(int k, const CaseFigures &candidate) const;
    void closing();
    void writeTest(int mNr, int p);
    void writeResult(int p, int mode);
    void progress() { sink_.progress(++done_, planned_); }
    // The reference case's electricity, per m² of floor area: the need the solar-cell shares are taken of.
    void setElectricityNeed() {
        // Needs the reference figures and floorArea_ to be in place; a zero floor area gives a
        // need of 0 instead of a division by zero.
        a_.ElBehov = floorArea_ > 0 ? out_.cases[0].EnergiResult[1] / floorArea_ : 0.0f;
    }
    float floorArea_ = 0;

    TotalAnalysClass &a_;
    const MeasureTerms &terms_;
    const CaseRunner &runner_;
    const CancelToken &cancel_;
    AnalysisSink &sink_;
    const int N_;
    AnalysisOutcome out_;
    std::vector<std::int16_t> applyOk_;
    std::vector<std::string> applyError_;
    int felRäknare_ = 0;
    // Phase 2 is entered only when heating is held back to the end; available then lets heating
    // measures through.
    int phase_ = 1;
    bool heatLast_ = false;
    int done_ = 0;
    int planned_ = 0;
    // Figures of the best candidate so far, in the order profitability, saving, energy
    // profitability, energy saved, internal rate of return. search compares against elements 0, 1
    // and 4.
    std::array<float, 5> best_{};
};

std::vector<std::int16_t> Auto::measuresOf(int r) const {
    return positionMeasures(a_, r);
}

// The figures of case p from start case q with measure r, once its calculation is back.
void Auto::figures(int p, int q, int r, const CaseOutcome &o) {
    ++out_.caseRuns;
    out_.driverRuns += 2;
    // A measure flagged here is refused by available in later searches, so a failing measure is
    // not tried again.
    for (std::int16_t f : o.failedMeasures) {
        applyOk_[ix(f)] = 0;
        applyError_[ix(f)] = o.error;
    }
    CaseFigures &row = out_.cases[ix(p)];
    if (!o.calculated) {
        if (r > 0) {
            applyOk_[ix(r)] = 0;
            // An error already recorded from failedMeasures is kept.
            if (applyError_[ix(r)].empty())
                applyError_[ix(r)] = o.error;
        }
        row.kostnad = 999999;
        // These values lose against any calculated candidate with ordinary figures, but still lie
        // above the -1000000 that search starts from. If every candidate fails, the first is
        // therefore kept and meets the rate limits instead of ending as NoCandidate.
        row.EnergiBesparing[0] = row.EnergiLönsamhet = row.Besparing[0] = row.Lönsamhet = row.IntRänta =
            -999999;
        if (r > 0)
            out_.measureCases[ix(r)] = row;
        progress();
        return;
    }
    if (p == 0 || r <= 0) {
        row.kostnad = 0;
        row.Lönsamhet = 0;
    } else if (m(r).KombinationsIndex != 0 || m(r).SkallGrupp != 0) {
        row.kostnad = 0;
        row.Brukstid = 0;
        // A group or combination is costed as a unit, with its lifetime weighted by cost. Members
        // costing 100 000 for 20 years and 50 000 for 40 years give 4 000 000 / 150 000, about
        // 26.7 years. A total cost of zero skips the division and leaves the lifetime at 0.
        for (int h = 1; h <= N_; ++h) {
            const bool shares =
                (m(r).SkallGrupp > 0 && m(h).SkallGrupp == m(r).SkallGrupp) ||
                (m(r).KombinationsIndex > 0 && m(h).KombinationsIndex == m(r).KombinationsIndex);
            if (!shares)
                continue;
            const float c = investment(h);
            row.kostnad += c;
            row.Brukstid += c * lifetimeOf(h);
        }
        if (row.kostnad > 0)
            row.Brukstid /= row.kostnad;
    } else {
        row.kostnad = investment(r);
        row.Brukstid = lifetimeOf(r);
    }
    // The cost is passed along, so it has to be settled before this call.
    SetResultat(a_, terms_, out_.cases, out_.ValdÅtgärd, p, q, row.kostnad, r, o.energy, out_.TotalAnalysOrdning);
    if (r > 0)
        out_.measureCases[ix(r)] = row;
    progress();
}

// Tells whether a search may consider measure S. A non-zero AutoOrder means the measure has a
// fixed place and is handled by fixedStep; a non-zero TotalAnalysOrdning means it is already
// placed, or barred with 999 or 9999.
bool Auto::available(int S) const {
    if (applyOk_[ix(S)] <= 0 || a_.AutoOrder[ix(S)] != 0 || out_.TotalAnalysOrdning[ix(S)] != 0)
        return false;
    const bool heatingAllowed = !heatLast_ || phase_ == 2;
    return S == 0 || !isHeating(S) || heatingAllowed;
}

// Writes the row for one candidate from cases[p], so it must be called before the next candidate
// overwrites that row. A measure that could not be applied gets a running error number that ties
// column 2 to the text in column 15.
void Auto::writeTest(int mNr, int p) {
    ResultRow row{};
    const CaseFigures &c = out_.cases[ix(p)];
    row[0] = std::to_string(mNr);
    row[1] = name(mNr);
    if (applyOk_[ix(mNr)] == 1) {
        figureCells(row, c);
    } else {
        ++felRäknare_;
        row[2] = "Fel nr " + std::to_string(felRäknare_);
        row[15] = std::to_string(felRäknare_) + " " + applyError_[ix(mNr)];
    }
    sink_.row(row);
}

// Writes the row that closes a position. Mode 0 is the reference case, 2 to 4 are the reject
// reasons from search, and 5 is a committed position.
void Auto::writeResult(int p, int mode) {
    const CaseFigures &c = out_.cases[ix(p)];
    ResultRow row{};
    auto separators = [&row] {
        for (int i = 0; i <= 8; ++i)
            row[ix(i)] = "-------";
    };
    switch (mode) {
    case 0:
        separators();
        row[10] = fmt(c.EnergiResult[0], "0");
        break;
    case 2:
    case 3:
    case 4:
        separators();
        row[10] = fmt(c.EnergiResult[0], "0");
        row[14] = mode == 2 ? "Ingen vinst" : "internränta är mindre än kravet";
        break;
    case 5: {
        const int mNr = out_.ValdÅtgärd[ix(p)];
        const float fixedPlace = m(mNr).Prioritet;
        // A measure with a priority may have been placed by fixedStep, which writes no candidate
        // row, so its own figures are written here first.
        if (fixedPlace != 0) {
            ResultRow single{};
            single[0] = std::to_string(mNr);
            single[1] = name(mNr);
            figureCells(single, c);
            sink_.row(single);
            // The separators fill columns 0 to 8 and must come before the fixed-place text, which
            // replaces column 1.
            separators();
            row[1] = "FIX PLATS " + Format(fixedPlace, "");
        } else {
            separators();
        }
        row[9] = "* " + std::to_string(mNr);
        // The totals come from positionFigures, which commit runs before this.
        row[10] = fmt(c.EnergiResultTot[0], "0");
        row[11] = fmt(c.BesparingTot[0], "0");
        row[12] = fmt(c.EnergiBesparingTot[0], "0");
        row[13] = fmt(c.KostnadTot / 1000, "0");
        row[14] = fmt(c.IntRäntaTot, "0.00");
        break;
    }
    default:
        return;
    }
    sink_.row(row);
}

// Places measure h at position k without comparing it with others or testing it against the rate
// limits. kept and ValdÅtgärd must be filled before commit, which reads both.
Auto::Step Auto::fixedStep(int k, int h) {
    const CaseOutcome o = runner_.engine().run(requestFor(k, h));
    figures(k, k - 1, h, o);
    if (cancel_.cancelled())
        return Step::Cancelled;
    out_.kept[ix(k)] = out_.cases[ix(k)];
    out_.ValdÅtgärd[ix(k)] = static_cast<std::int16_t>(h);
    out_.TotalAnalysOrdning[ix(h)] = static_cast<std::int16_t>(k);
    a_.AntalÅtgärderValda = static_cast<std::int16_t>(k);
    commit(k, o.building, o.solarAreaUsed);
    return Step::Committed;
}

// Rate of return for the committed positions together with a candidate. The candidate is passed
// separately because cases[k] holds the last measure tried, which need not be the best one.
float Auto::combinationRate(int k, const CaseFigures &candidate) const {
    if (k == 1)
        return candidate.IntRänta;
    float total = candidate.kostnad;
    for (int j = 1; j < k; ++j)
        total += out_.cases[ix(j)].kostnad;
    // With no cost there is no rate to solve for; 9999 lets the candidate pass any ordinary limit.
    if (total == 0 || candidate.kostnad == 0)
        return 9999;
    std::vector<RateCase> rc;
    for (int j = 0; j < k; ++j)
        rc.push_back({out_.cases[ix(j)].kostnad, out_.cases[ix(j)].Besparing[0], out_.cases[ix(j)].Brukstid});
    rc.push_back({candidate.kostnad, candidate.Besparing[0], candidate.Brukstid});
    return KalcylRäntaAccA(rc);
}

// Calculates the available measures for position k from the same starting building, keeps the best
// and either commits it or rejects it. ValdÅtgärd[k] must be 0 on entry, since a remaining 0 is
// how the absence of a winner is recognised.
Auto::Step Auto::search(int k) {
    setElectricityNeed();
    best_.fill(-1000000);
    std::vector<std::int16_t> filter(ix(N_ + 1), 0);
    std::array<bool, 26> tried{};
    int g = 0;
    // Finds the first available measure whose SkallGrupp is shared by a later one. If there is
    // such a group, only its members compete for this position. The loop also reads measure 0, so
    // Åtgärd[0] must hold an object.
    for (int S = 0; S <= N_ && g == 0; ++S) {
        if (!available(S) || m(S).SkallGrupp <= 0 || S >= N_)
            continue;
        bool any = false;
        for (int j = S + 1; j <= N_; ++j)
            if (m(j).SkallGrupp == m(S).SkallGrupp) {
                filter[ix(j)] = m(S).SkallGrupp;
                any = true;
            }
        if (any) {
            filter[ix(S)] = m(S).SkallGrupp;
            g = m(S).SkallGrupp;
        }
    }
    std::vector<int> candidates;
    for (int S = 1; S <= N_; ++S) {
        if (!available(S) || (g != 0 && filter[ix(S)] != g))
            continue;
        // A combination is entered once, through its first available member, because requestFor
        // already applies all its measures. If 2 and 5 form a combination, only 2 becomes a
        // candidate.
        const int kg = m(S).KombinationsIndex;
        if (kg != 0) {
            const Index t = ix(std::clamp(kg, 0, 25));
            if (tried[t])
                continue;
            tried[t] = true;
        }
        candidates.push_back(S);
    }
    std::vector<CaseRequest> requests;
    for (int S : candidates)
        requests.push_back(requestFor(k, S));
    // Outcomes are matched to candidates by index, so both lists must keep the same order.
    const std::vector<CaseOutcome> outcomes = runner_.runAll(requests, cancel_);
    const bool calculated = !candidates.empty();
    WorkingCopy bestBuilding;
    float bestSolar = 0;
    for (Index c = 0; c < candidates.size(); ++c) {
        // Checked before each outcome is used, so a cancelled batch is not booked as results.
        if (cancel_.cancelled())
            return Step::Cancelled;
        const int S = candidates[c];
        figures(k, k - 1, S, outcomes[c]);
        if (cancel_.cancelled())
            return Step::Cancelled;
        bool better = false;
        const CaseFigures &row = out_.cases[ix(k)];
        if (a_.ValKod == 1 || a_.ValKod == 2)
            writeTest(S, k);
        // ValKod 1 ranks by profitability and settles ties by saving; ValKod 2 ranks by internal
        // rate of return. The comparisons are strict, so on a full tie the measure with the lower
        // number stays.
        if (a_.ValKod == 1)
            better = row.Lönsamhet == best_[0] ? row.Besparing[0] > best_[1] : row.Lönsamhet > best_[0];
        else if (a_.ValKod == 2)
            better = row.IntRänta > best_[4];
        if (better) {
            out_.kept[ix(k)] = row;
            out_.ValdÅtgärd[ix(k)] = static_cast<std::int16_t>(S);
            best_ = {row.Lönsamhet, row.Besparing[0], row.EnergiLönsamhet, row.EnergiBesparing[0],
                     row.IntRänta};
            // The building is kept along with the figures, so the next position starts from
            // exactly what was calculated here.
            bestBuilding = outcomes[c].building;
            bestSolar = outcomes[c].solarAreaUsed;
        }
    }
    const int mNr = out_.ValdÅtgärd[ix(k)];
    if (mNr == 0)
        return Step::NoCandidate;
    a_.AntalÅtgärderValda = static_cast<std::int16_t>(k);
    for (int S = 0; S <= N_; ++S) {
        if ((m(mNr).SkallGrupp > 0 && m(S).SkallGrupp == m(mNr).SkallGrupp) ||
            (m(mNr).KombinationsIndex > 0 && m(S).KombinationsIndex == m(mNr).KombinationsIndex))
            out_.TotalAnalysOrdning[ix(S)] = static_cast<std::int16_t>(k);
    }
    const CaseFigures &kept = out_.kept[ix(k)];
    // The tests run in this order and the first that applies gives the reason: a zero rate, a rate
    // below the limit for a single measure, then a rate for the whole set of positions below the
    // overall limit.
    int reject = 0;
    if (kept.IntRänta == 0)
        reject = 2;
    else if (kept.IntRänta < a_.LägstaLönsamhetInd)
        reject = 3;
    else if (combinationRate(k, kept) < a_.LägstaLönsamhet)
        reject = 4;
    if (reject != 0) {
        if (calculated) {
            // The row shows the rejected measure's own figures.
            const CaseFigures tried = out_.cases[ix(k)];
            out_.cases[ix(k)] = kept;
            writeResult(k, reject);
            out_.cases[ix(k)] = tried;
        }
        // The counters step back to the last committed position; run appends remaining fixed
        // places right after AntalÅtgärderValda.
        a_.AntalSimulations = static_cast<std::int16_t>(k - 1);
        a_.AntalÅtgärderValda = static_cast<std::int16_t>(k - 1);
        return Step::Rejected;
    }
    out_.TotalAnalysOrdning[ix(mNr)] = static_cast<std::int16_t>(k);
    if (const int kg = m(mNr).KombinationsIndex; kg != 0)
        for (int S = 1; S <= N_; ++S)
            if (m(S).KombinationsIndex == kg) {
                a_.Åtgärd[ix(S)]->OrdningsPlats = static_cast<std::int16_t>(k);
                out_.TotalAnalysOrdning[ix(S)] = static_cast<std::int16_t>(k);
            }
    commit(k, bestBuilding, bestSolar);
    return Step::Committed;
}

// Fills the accumulated figures (Tot) and the position's own (I) from cases[k] and the totals of
// position k - 1. Positions must therefore be handled in rising order.
void Auto::positionFigures(int k) {
    CaseFigures &c = out_.cases[ix(k)];
    c.BruksTidTot = c.Brukstid;
    if (k == 1) {
        c.KostnadTot = c.KostnadI = c.kostnad;
        c.EnergiResultTot = c.EnergiResult;
        c.BesparingTot = c.BesparingI = c.Besparing;
        c.EnergiBesparingTot = c.EnergiBesparing;
        c.LönsamhetTot = c.LönsamhetI = c.Lönsamhet;
        c.IntRäntaTot = c.IntRäntaI = c.IntRänta;
        c.BruksTidTot = c.BrukstidI = c.Brukstid;
        return;
    }
    const CaseFigures &prev = out_.cases[ix(k - 1)];
    c.KostnadTot = prev.KostnadTot + c.kostnad;
    c.KostnadI = c.kostnad;
    for (Index i = 0; i < 5; ++i) {
        // Energy after the measures is not summed, since the building already contains the earlier
        // positions; savings are. Savings of 5000 and then 3000 give a total of 8000.
        c.EnergiResultTot[i] = c.EnergiResult[i];
        c.BesparingTot[i] = prev.BesparingTot[i] + c.Besparing[i];
        c.BesparingI[i] = c.Besparing[i];
        c.EnergiBesparingTot[i] = prev.EnergiBesparingTot[i] + c.EnergiBesparing[i];
    }
    if (c.KostnadTot == 0 || c.kostnad == 0) {
        // Without a cost neither profitability nor rate can be divided out, so 9999 marks them.
        c.LönsamhetTot = c.LönsamhetI = c.IntRäntaTot = c.IntRäntaI = 9999;
        c.BruksTidTot = c.BrukstidI = c.Brukstid;
        return;
    }
    c.LönsamhetTot = c.BesparingTot[0] / c.KostnadTot;
    c.LönsamhetI = c.Besparing[0] / c.kostnad;
    std::vector<RateCase> rc;
    for (int j = 0; j <= k; ++j)
        rc.push_back({out_.cases[ix(j)].kostnad, out_.cases[ix(j)].Besparing[0], out_.cases[ix(j)].Brukstid});
    c.IntRäntaTot = KalcylRäntaAccA(rc);
    c.IntRäntaI = c.IntRänta;
    c.BrukstidI = c.Brukstid;
    float w = 0;
    // Weights each position's lifetime by its cost, which is why BrukstidI and KostnadI of this
    // position are set above.
    for (int j = 1; j <= k; ++j)
        w += out_.cases[ix(j)].BrukstidI * out_.cases[ix(j)].KostnadI;
    c.BruksTidTot = w / c.KostnadTot;
}

// Makes position k final: it stores the building the next position starts from, deducts used roof,
// updates totals, bars excluded measures and writes the row. ValdÅtgärd[k] and kept[k] must
// already be set.
void Auto::commit(int k, const WorkingCopy &building, float solarAreaUsed) {
    const int mNr = out_.ValdÅtgärd[ix(k)];
    // The heating phase's positions are judged later by the heating limits.
    a_.CalcPart[ix(k)] = static_cast<std::int16_t>(phase_ == 2 ? 2 : 1);
    a_.Åtgärd[ix(mNr)]->OrdningsPlats = static_cast<std::int16_t>(k);
    out_.positionBuildings[ix(k)] = building;
    // The roof the committed solar units took is no longer free for the next positions; the measure
    // keeps what it took, so the building handed back gets the same units.
    if (solarAreaUsed > 0 && a_.SolarArea != 999999)
        a_.SolarArea = std::max(0.0f, a_.SolarArea - solarAreaUsed);
    if (mNr <= TotalAnalysClass::kLastCase) {
        // Table 1 holds what the measure took and table 2 what is left after it. With 50 free and
        // 20 used, they get 20 and 30.
        a_.SetSolarAreaPerCase(1, mNr, solarAreaUsed);
        a_.SetSolarAreaPerCase(2, mNr, a_.SolarArea);
    }
    // Must come before positionFigures, because after a search cases[k] holds the last candidate
    // and not the chosen one.
    out_.cases[ix(k)] = out_.kept[ix(k)];
    ++a_.AntalImplementeringar;
    positionFigures(k);
    // Measures sharing a non-zero EjKombinationsIndex exclude each other. Those not yet placed get
    // 999, which available treats as taken; those already placed keep their position number.
    if (const int e = m(mNr).EjKombinationsIndex; e != 0)
        for (int j = 1; j <= N_; ++j)
            if (out_.TotalAnalysOrdning[ix(j)] == 0 && m(j).EjKombinationsIndex == e)
                out_.TotalAnalysOrdning[ix(j)] = 999;
    writeResult(k, 5);
    out_.MedtagenÅtgärd[ix(mNr)] = 1;
    for (int j = 1; j <= N_; ++j)
        if ((m(mNr).SkallGrupp != 0 && m(j).SkallGrupp == m(mNr).SkallGrupp) ||
            (m(mNr).KombinationsIndex != 0 && m(j).KombinationsIndex == m(mNr).KombinationsIndex))
            out_.MedtagenÅtgärd[ix(j)] = 1;
}

// Computes the totals over the committed positions and the summary text. With no position
// committed, V is 0 and the last case is the reference itself, so the energy saved is 0.
void Auto::closing() {
    const int V = a_.AntalImplementeringar;
    a_.AntalSimulations = static_cast<std::int16_t>(V);
    a_.AntalÅtgärderValda = static_cast<std::int16_t>(V);
    CaseFigures &last = out_.cases[ix(V)];
    a_.MedelBrukstid = last.BruksTidTot;
    a_.TotalInvestering = 0;
    a_.TotalBesparing = 0;
    for (int j = 1; j <= V; ++j) {
        a_.TotalInvestering += investment(out_.ValdÅtgärd[ix(j)]);
        a_.TotalBesparing += out_.cases[ix(j)].Besparing[0];
    }
    CaseFigures &ref = out_.cases[0];
    // The last position's accumulated energy saving is replaced by start minus end, kept per
    // energy type, and the reference row gets the same figures.
    for (Index i = 0; i < 5; ++i) {
        const float saved = ref.EnergiResult[i] - out_.cases[ix(V)].EnergiResult[i];
        out_.cases[ix(V)].EnergiBesparingTot[i] = saved;
        ref.EnergiBesparing[i] = saved;
    }
    // Kronor, as every other saving of the analysis.
    ref.Besparing[1] = ref.EnergiBesparing[1] * a_.PrisEl;
    ref.Besparing[2] = ref.EnergiBesparing[2] * a_.PrisVärme;
    ref.Besparing[3] = ref.EnergiBesparing[3] * a_.PrisKyla;
    ref.Besparing[4] = 0;
    // The building's whole cost, start minus end: the running costs the measures taken change count as
    // they do in each position's saving, so the summary is the sum of the positions.
    float running = 0;
    for (int j = 1; j <= V; ++j)
        running += positionRunningCost(a_, terms_, out_.ValdÅtgärd[ix(j)]);
    // Must follow the three priced savings it adds. Savings of 5000, 8000 and 0 with running costs
    // of 1000 give 12 000.
    ref.Besparing[0] = ref.Besparing[1] + ref.Besparing[2] + ref.Besparing[3] - running;
    for (Index i = 0; i < 5; ++i)
        out_.cases[ix(V)].BesparingTot[i] = ref.Besparing[i];
    const CaseFigures &t = out_.cases[ix(V)];
    out_.summary = "Totalt antal åtgärder " + std::to_string(V) +
                   " Energibesparing = " + fmt(t.EnergiBesparingTot[0], "0") +
                   " kWh Lönsamhet = " + fmt(t.LönsamhetTot, "0.000") + " kr/kr " +
                   " Besparing = " + fmt(t.BesparingTot[0], "0") + " kr " +
                   "Energi efter = " + fmt(t.EnergiResult[0], "0") + " kWh " +
                   "Internränta = " + fmt(t.IntRäntaTot, "0.00") + " % " +
                   "Medelbrukstid = " + fmt(t.BruksTidTot, "0.00") + " År ";
    sink_.summary(out_.summary);
}

// Drives the whole analysis: assigns fixed places, calculates the reference, fills positions until
// a search stops, appends fixed places not yet used, and repeats for heating when it is held back.
// Results are then written back for the tables.
AnalysisOutcome Auto::run() {
    if (a_.ValKod == 0)
        a_.ValKod = 2;
    if (a_.ValKod >= 0 && a_.ValKod <= 2)
        sink_.columns(autoColumns());
    for (auto &kind : a_.Grupp)
        for (auto &g : kind)
            g.GruppInfo = "0";
    a_.AutoOrder.assign(256, 0);
    a_.AutoOrderInverse.assign(256, 0);
    a_.AutoOrderCount = 0;
    // Measures claim places in number order, so a lower number wins a contested place. AutoOrder
    // maps measure to place and AutoOrderInverse maps place to measure.
    for (int i = 1; i <= N_; ++i) {
        const int t = requestedPlace(m(i).Prioritet, N_);
        if (t == 0)
            continue;
        ++a_.AutoOrderCount;
        auto isFree = [&](int p) { return a_.AutoOrderInverse[ix(p)] == 0; };
        int found = 0;
        // Priority 2 searches backwards from the end: with ten measures, two such requests get
        // places 10 and 9. Other requests take their place if free, then try later ones up to N_ -
        // 1, then earlier ones. A request for place 4 when it is taken tries 5 to 9 and then 3 to
        // 1.
        if (m(i).Prioritet == 2) {
            for (int p = N_; p >= 1 && found == 0; --p)
                if (isFree(p))
                    found = p;
        } else {
            if (isFree(t))
                found = t;
            for (int p = t + 1; p <= N_ - 1 && found == 0; ++p)
                if (isFree(p))
                    found = p;
            for (int p = t - 1; p >= 1 && found == 0; --p)
                if (isFree(p))
                    found = p;
        }
        if (found != 0) {
            a_.AutoOrder[ix(i)] = static_cast<std::int16_t>(found);
            a_.AutoOrderInverse[ix(found)] = static_cast<std::int16_t>(i);
        }
    }
    for (int d = 1; d <= N_; ++d) {
        a_.Åtgärd[ix(d)]->OrdningsPlats = 0;
        // A combination is placed as a whole, so it cannot be split to keep its heating for last.
        // The analysis stops before anything is calculated.
        if (m(d).KombinationsIndex != 0 && isHeating(d) && a_.TaVärmeSist == 1) {
            sink_.message(kHeatingInGroup);
            out_.stopped = true;
            out_.committed = out_.start;
            return out_;
        }
    }
    planned_ = 1;
    // An estimate for the progress display: three measures give 1 + (4 + 3 + 2) + 1 = 11. done_
    // counts the cases actually booked and need not reach it.
    for (int d = 1; d <= N_; ++d)
        planned_ += N_ + 2 - d;
    ++planned_;
    a_.ActualSimulations = 0;
    a_.AntalImplementeringar = 0;

    // The reference case.
    out_.positionBuildings[0] = out_.start;
    {
        CaseOutcome o = runner_.engine().run({out_.start, {}});
        figures(0, 0, 0, o);
        if (!o.calculated) {
            // Nothing can be compared with a building that does not calculate.
            sink_.message(o.error);
            out_.stopped = true;
            out_.committed = out_.start;
            return out_;
        }
        // If the engine returns no building, the first position starts from the start building.
        out_.positionBuildings[0] = o.building ? o.building : out_.start;
        floorArea_ = o.energy.floorArea;
        // A fixed place before the first search sizes its cells on the same need.
        setElectricityNeed();
    }
    if (cancel_.cancelled()) {
        out_.cancelled = true;
        out_.committed = out_.start;
        return out_;
    }
    writeResult(0, 0);
    a_.CalcPart.fill(0);
    bool hasHeating = false, onlyHeating = N_ > 0;
    for (int i = 1; i <= N_; ++i) {
        hasHeating = hasHeating || isHeating(i);
        onlyHeating = onlyHeating && isHeating(i);
    }
    // Holding heating back only matters when there are both heating and other measures; otherwise
    // a single pass covers them all.
    heatLast_ = a_.TaVärmeSist == 1 && hasHeating && !onlyHeating;

    int k = 1;
    for (;;) {
        for (; k <= N_; ++k) {
            out_.ValdÅtgärd[ix(k)] = 0;
            const int h = a_.AutoOrderInverse[ix(k)];
            // A measure fixed to this place goes first, unless it was already placed with its
            // group or barred; then the place is searched like any other.
            Step s = (h != 0 && out_.TotalAnalysOrdning[ix(h)] == 0) ? fixedStep(k, h) : search(k);
            if (s == Step::Cancelled) {
                out_.cancelled = true;
                out_.committed = out_.start;
                return out_;
            }
            if (s != Step::Committed)
                break;
        }
        // Fixed places the search did not reach are appended after the last position.
        for (bool again = true; again;) {
            again = false;
            for (int l = 1; l <= N_; ++l) {
                const int h = a_.AutoOrderInverse[ix(l)];
                if (out_.ValdÅtgärd[ix(l)] != 0 || h == 0 || out_.TotalAnalysOrdning[ix(h)] != 0)
                    continue;
                // The measure goes to the first position after the committed ones, not to the
                // place it asked for. The scan then restarts, because the count and the barred
                // measures have changed.
                const int p = a_.AntalÅtgärderValda + 1;
                if (p > N_)
                    break;
                if (fixedStep(p, h) == Step::Cancelled) {
                    out_.cancelled = true;
                    out_.committed = out_.start;
                    return out_;
                }
                again = true;
                break;
            }
        }
        if (heatLast_ && phase_ == 1) {
            // Closes phase 1: other measures still unplaced get 9999, so the second pass can only
            // pick heating, continuing from the next position.
            for (int S = 0; S <= N_; ++S)
                if ((S == 0 || !isHeating(S)) && out_.TotalAnalysOrdning[ix(S)] == 0)
                    out_.TotalAnalysOrdning[ix(S)] = 9999;
            phase_ = 2;
            k = a_.AntalÅtgärderValda + 1;
            if (hasHeating && k <= N_)
                continue;
        }
        break;
    }
    closing();
    // The building of the last committed position is the result; with none committed this is the
    // reference building at index 0.
    out_.committed = out_.positionBuildings[ix(a_.AntalImplementeringar)];
    if (!out_.committed)
        out_.committed = out_.start;
    StoreCases(a_, out_.cases, out_.kept);
    StoreMeasureCases(a_, out_.measureCases);
    // Which measures could be applied, and why not, for the tables.
    for (int i = 0; i <= N_ && i <= TotalAnalysClass::kLastCase; ++i) {
        a_.ApplyOk[ix(i)] = applyOk_[ix(i)];
        a_.ApplyErrorText[ix(i)] = applyError_[ix(i)];
    }
    // ValdÅtgärd is what roofBeforeAnalysis later reads to find which measures used roof area.
    for (int i = 0; i <= N_ + 1 && i < static_cast<int>(a_.Cases.size()); ++i) {
        a_.Cases[ix(i)].ValdÅtgärd = out_.ValdÅtgärd[ix(i)];
        a_.Cases[ix(i)].TotalAnalysOrdning = out_.TotalAnalysOrdning[ix(i)];
    }
    a_.ActualSimulations = static_cast<std::int16_t>(done_);
    return out_;
}

// Sums a case into the layout of EnergiResult: 1 electricity, 2 heating, 3 cooling, 0 their sum,
// with 4 left at 0. Electricity of 100 + 20 - 30 for solar cells is 90; with heating 200 and
// cooling not counted, the total is 290.
std::array<float, 5> stepwiseEnergies(const CaseEnergyParts &e) {
    std::array<float, 5> out{};
    // As in the automatic analysis, the cells' production is taken off wherever the building holds them.
    out[1] = e.lightAuxExtraFan + e.coolingMachines - e.solarCells;
    out[2] = e.unitsAllYear;
    out[3] = e.coolingCounted ? e.cooling : 0.0f;
    out[0] = out[1] + out[2] + out[3];
    return out;
}

} // namespace

AnalysisOutcome AutoAnalys(TotalAnalysClass &a, const MeasureTerms &terms, const WorkingCopy &start,
                           const CaseRunner &runner, const CancelToken &cancel, AnalysisSink &sink) {
    // Indexes 0 to N + 1 are written back, so the list is enlarged when needed but never
    // shortened.
    if (a.Cases.size() < static_cast<std::size_t>(a.AntalÅtgärder + 2))
        a.Cases.resize(static_cast<std::size_t>(a.AntalÅtgärder + 2));
    return Auto(a, terms, start, runner, cancel, sink).run();
}

AnalysisOutcome StepwiseAnalys(TotalAnalysClass &a, const MeasureTerms &terms, const WorkingCopy &start,
                               const CaseEnergyParts &reference, const CaseRunner &runner,
                               const CancelToken &cancel, AnalysisSink &sink) {
    (void)terms;
    const int N = a.AntalÅtgärder;
    AnalysisOutcome out;
    out.start = start;
    // The first round has N cases and each later one has one fewer: four measures give 4 + 3 + 2 +
    // 1 = 10.
    const int total = N * (N + 1) / 2;
    out.cases.assign(ix(total + 1), {});
    out.caseMeasure.assign(ix(total + 1), 0);
    out.NollStällning.assign(ix(total + 1), 0);
    a.MaxTal = 0;
    a.ProcessSimulation = 1;
    out.cases[0].EnergiResult = stepwiseEnergies(reference);
    float basKostnad = 0;
    int counter = 0;
    int done = 0;
    auto measure = [&a](int i) -> const TotalAnalysÅtgärdClass & { return *a.Åtgärd[ix(i)]; };
    // One case: its figures once its calculation is back.
    auto caseOf = [&](int p, const CaseOutcome &o) {
        const int n = ++counter;
        out.caseMeasure[ix(n)] = static_cast<std::int16_t>(p);
        // The text list is filled only up to index 255; the case itself is still recorded.
        if (n <= 255)
            a.ProcessSimulationText[ix(n)] = std::to_string(p);
        ++out.caseRuns;
        out.driverRuns += 2;
        CaseFigures &c = out.cases[ix(n)];
        // A case that failed gets the reference energies, so its saving and, unless its cost is
        // near zero, its profitability become 0.
        c.EnergiResult = o.calculated ? stepwiseEnergies(o.energy) : out.cases[0].EnergiResult;
        a.MaxTal = static_cast<std::int16_t>(std::max<int>(a.MaxTal, n));
        for (Index k = 0; k < 5; ++k)
            c.EnergiBesparing[k] = out.cases[0].EnergiResult[k] - c.EnergiResult[k];
        // Savings are divided by 1000 here, unlike those in closing, so figures from the two
        // analyses are on different scales.
        c.Besparing[1] = c.EnergiBesparing[1] * a.PrisEl / 1000;
        c.Besparing[2] = c.EnergiBesparing[2] * a.PrisVärme / 1000;
        c.Besparing[3] = c.EnergiBesparing[3] * a.PrisKyla / 1000;
        c.Besparing[4] = 0;
        c.Besparing[0] = c.Besparing[1] + c.Besparing[2] + c.Besparing[3];
        // basKostnad is the cost of the measures already fixed. Saving and cost both cover the
        // whole combination: with 40 000 fixed, a measure of 10 000 is judged on 50 000.
        c.kostnad = measure(p).kostnad + basKostnad;
        // A cost near zero cannot be divided by; 1e20 puts such a case ahead of those with
        // ordinary ratios.
        c.Lönsamhet = std::fabs(c.kostnad) > 0.00001f ? c.Besparing[0] / c.kostnad : 1e20f;
        sink.progress(++done, total);
        return n;
    };
    // Calculates one round, each measure alone on top of the same base. It returns false on
    // cancellation before any case is booked, so counter and the case list stay as they were.
    auto runStep = [&](const WorkingCopy &base, const std::vector<int> &measures,
                       std::vector<WorkingCopy> &buildings) -> bool {
        std::vector<CaseRequest> req;
        for (int p : measures)
            req.push_back({base, {static_cast<std::int16_t>(p)}});
        const std::vector<CaseOutcome> outcomes = runner.runAll(req, cancel);
        if (cancel.cancelled())
            return false;
        for (Index i = 0; i < measures.size(); ++i) {
            const int n = caseOf(measures[i], outcomes[i]);
            if (buildings.size() <= ix(n))
                buildings.resize(ix(n) + 1);
            // Stored by case number, so the winner's building can be found again from its index.
            buildings[ix(n)] = outcomes[i].building;
        }
        return true;
    };
    std::vector<WorkingCopy> buildings(ix(total + 1));
    std::vector<int> all;
    for (int i = 1; i <= N; ++i)
        all.push_back(i);
    if (!runStep(start, all, buildings)) {
        out.cancelled = true;
        out.committed = start;
        return out;
    }
    for (int i = 1; i <= N; ++i)
        out.cases[ix(i)].Beskrivning = measure(i).Namn;
    std::vector<bool> fixed(ix(N + 1), false);
    std::string text = "Kombination ";
    WorkingCopy base = start;
    int lo = 1, hi = N;
    // Each pass picks the winner of the previous round, cases lo to hi, and runs the measures
    // left. The strict comparison keeps the earlier case on a tie.
    for (int k = 2; k <= N; ++k) {
        int best = lo;
        for (int c = lo + 1; c <= hi; ++c)
            if (out.cases[ix(c)].Lönsamhet > out.cases[ix(best)].Lönsamhet)
                best = c;
        const int mNr = out.caseMeasure[ix(best)];
        fixed[ix(mNr)] = true;
        // The fixed building is exactly the one the best case ran.
        if (buildings[ix(best)])
            base = buildings[ix(best)];
        text += std::to_string(mNr);
        // Marks the first case of the new round.
        out.NollStällning[ix(counter + 1)] = 1;
        // Has to be raised before runStep, because caseOf reads it for each new case.
        basKostnad += measure(mNr).kostnad;
        std::vector<int> rest;
        for (int j = 1; j <= N; ++j)
            if (!fixed[ix(j)])
                rest.push_back(j);
        const int first = counter + 1;
        if (!runStep(base, rest, buildings)) {
            out.cancelled = true;
            out.committed = start;
            return out;
        }
        // After fixing measure 3, a case that tries 1 is described as "Kombination 3 ,1".
        for (Index i = 0; i < rest.size(); ++i)
            out.cases[ix(first) + i].Beskrivning = text + " ," + std::to_string(rest[i]);
        text += " ,";
        const int oldLo = lo;
        // Moves the window to the round just run, one case shorter. Four measures give cases 1 to
        // 4, 5 to 7, 8 to 9 and 10.
        lo = hi + 1;
        hi = hi + (hi - oldLo);
    }
    a.AntalSimulations = static_cast<std::int16_t>(counter);
    StoreCases(a, out.cases, {});
    for (int i = 0; i <= counter && i < static_cast<int>(a.Cases.size()); ++i)
        a.Cases[ix(i)].NollStällning = out.NollStällning[ix(i)];
    // The last calculations tried single candidates, so the engine is run once more on the
    // building that is handed back.
    runner.engine().recalculate(base);
    out.driverRuns += 2;
    out.committed = base;
    out.positionBuildings = {start, base};
    a.TotalBesparing = 0;
    a.TotalInvestering = 0;
    float weighted = 0;
    // Cases 1 to N are the first round, so the saving total adds up each measure's effect on its
    // own, not that of the combination.
    for (int i = 1; i <= N; ++i) {
        a.TotalBesparing += out.cases[ix(i)].Besparing[0];
        a.TotalInvestering += measure(i).kostnad;
        const int cls = std::clamp<int>(measure(i).Brukstid, 0, static_cast<int>(a.BrukstidsTid.size()) - 1);
        weighted += measure(i).kostnad * a.BrukstidsTid[ix(cls)];
    }
    // No investment at all leaves no lifetime to weight.
    a.MedelBrukstid = a.TotalInvestering != 0 ? weighted / a.TotalInvestering : 0.0f;
    return out;
}

} // namespace qel
