/*
 * Works out the energy, running cost, saving and profitability of one analysis case, and converts
 * case figures to and from the records kept in the analysis. SetResultat is the centre: it takes
 * the calculated energies, applies the manually entered reductions, prices the result and compares
 * it with an earlier case, which must therefore be filled first. Kinds 1 to 3 are electricity,
 * heating and cooling, and index 0 is their sum. Storing and loading go through one shared
 * mapping, so both use the same places in the record.
 */
#include "batch/analysis_figures.h"

#include "analysis/total_analys_class.h"
#include "batch/economics.h"
#include "common/number_input.h"

#include <cmath>

namespace qel {

namespace {

// Gives null for an index outside the list and for an empty place, so callers test the result
// before using it.
const TotalAnalysÅtgärdClass *measureOf(const TotalAnalysClass &a, int i) {
    if (i < 0 || i >= static_cast<int>(a.Åtgärd.size()))
        return nullptr;
    return a.Åtgärd[static_cast<std::size_t>(i)].get();
}

// Entries count from 1: entry 1 is Data[0]. One outside the list reads as an empty text.
std::string dataOf(const TotalAnalysÅtgärdClass &m, int entry) {
    return entry >= 1 && entry <= static_cast<int>(m.Data.size())
               ? m.Data[static_cast<std::size_t>(entry - 1)]
               : std::string();
}

// A group number outside 1 to 25 is answered before the table is touched. Within it, a GruppInfo
// of 1 means that the members are not applied together.
bool groupTogether(const TotalAnalysClass &a, int g, const Services &services) {
    if (g <= 0 || g > 25)
        return false;
    return NumValue(a.Grupp[1][static_cast<std::size_t>(g)].GruppInfo, services) != 1;
}

} // namespace

// Lists the measures whose costs go with measure r, itself included, in rising order. If measures
// 2 and 5 share a KombinationsIndex, either gives 2 and 5. A shared SkallGrupp counts as well, but
// only the groups of r itself are compared, not those of the members found.
std::vector<int> chargedMeasures(const TotalAnalysClass &a, int r) {
    std::vector<int> out;
    const TotalAnalysÅtgärdClass *mr = measureOf(a, r);
    if (mr == nullptr || r <= 0)
        return out;
    if (mr->SkallGrupp <= 0 && mr->KombinationsIndex <= 0) {
        out.push_back(r);
        return out;
    }
    for (int h = 1; h <= a.AntalÅtgärder; ++h)
        if (const TotalAnalysÅtgärdClass *mh = measureOf(a, h);
            mh && ((mr->SkallGrupp > 0 && mh->SkallGrupp == mr->SkallGrupp) ||
                   (mr->KombinationsIndex > 0 && mh->KombinationsIndex == mr->KombinationsIndex)))
            out.push_back(h);
    return out;
}

float positionRunningCost(const TotalAnalysClass &a, const MeasureTerms &terms, int r) {
    float running = 0;
    if (terms.runningCostChange)
        for (const int h : chargedMeasures(a, r))
            running += terms.runningCostChange(a, h);
    return running;
}

// Cooling enters the sum in one form only: either as the cooling energy in kind 3, or as the
// electricity of the cooling machines in kind 1 with kind 3 at zero. Counting both would charge it
// twice.
std::array<float, 5> caseEnergies(const CaseEnergyParts &e, bool subtractSolarCells) {
    std::array<float, 5> out{};
    float el = e.lightAuxExtraFan;
    if (!e.coolingCounted)
        el += e.coolingMachines;
    if (subtractSolarCells)
        el -= e.solarCells;
    out[1] = el + e.unitsElectric;
    out[2] = e.unitsOther;
    out[3] = e.coolingCounted ? e.cooling : 0.0f;
    out[4] = 0;
    out[0] = out[1] + out[2] + out[3] + out[4];
    return out;
}

// Applies a measure of type 1 to the energies already in the row; other types change nothing. From
// 50000 with the value 10, way "0" takes 10 per cent and leaves 45000, way "1" takes 10 thousand
// and leaves 40000, and way "2" takes 10 per unit of floor area, also leaving 40000 for an area of
// 1000. Any other way text leaves the energy as it was, and no result goes below 0.
void SetManuellÅtgärd(const TotalAnalysClass &a, int h, float floorArea, CaseFigures &row,
                      const Services &services) {
    const TotalAnalysÅtgärdClass *m = measureOf(a, h);
    if (m == nullptr || m->typ != 1)
        return;
    // (kind, way entry, value entry)
    const int ways[3][3] = {{1, 6, 2}, {2, 5, 1}, {3, 7, 3}};
    for (const auto &w : ways) {
        const std::string way = dataOf(*m, w[1]);
        const float v = static_cast<float>(NumValue(dataOf(*m, w[2]), services));
        float &e = row.EnergiResult[static_cast<std::size_t>(w[0])];
        if (way == "0")
            e = e * (1 - 0.01f * v);
        else if (way == "1")
            e = e - v * 1000;
        else if (way == "2")
            e = e - v * floorArea;
        if (e < 0)
            e = 0;
    }
}

// Fills case p and measures its savings against case q, with c as the investment and r as the
// measure tried. Both indexes must exist in cases. The steps build on each other: costs need the
// reduced energies, and profitability needs the savings.
void SetResultat(const TotalAnalysClass &a, const MeasureTerms &terms, std::vector<CaseFigures> &cases,
                 const std::vector<std::int16_t> &chosen, int p, int q, float c, int r,
                 const CaseEnergyParts &energy, const std::vector<std::int16_t> &order) {
    CaseFigures &row = cases[static_cast<std::size_t>(p)];
    const TotalAnalysÅtgärdClass *mr = measureOf(a, r);
    // The cells' own production is taken off in every case whose building holds a cell unit, the
    // positions after the one that put them in included: only such a building produces any.
    const std::array<float, 5> e = caseEnergies(energy, true);
    for (int k = 1; k <= 3; ++k)
        row.EnergiResult[static_cast<std::size_t>(k)] = e[static_cast<std::size_t>(k)];
    row.EnergiResult[4] = 0;

    const UnattendedServices unattended;
    const Services services = terms.services.value_or(unattended.services);
    const int n = a.AntalÅtgärder;
    const int g = mr != nullptr ? mr->KombinationsIndex : 0;
    // A group that is applied together gets the manual reductions of all its members, otherwise
    // only those of r count.
    if (g != 0 && groupTogether(a, g, services)) {
        for (int h = 1; h <= n; ++h)
            if (const TotalAnalysÅtgärdClass *mh = measureOf(a, h); mh && mh->KombinationsIndex == g)
                SetManuellÅtgärd(a, h, energy.floorArea, row, services);
    } else {
        SetManuellÅtgärd(a, r, energy.floorArea, row, services);
    }
    // The energies were set afresh above, so the manual reductions of measures with a positive
    // entry in order are applied again. Percentages compound: 10 and then 20 per cent turn 1000
    // into 720.
    for (int h = 1; h <= n; ++h)
        if (h < static_cast<int>(order.size()) && order[static_cast<std::size_t>(h)] > 0)
            SetManuellÅtgärd(a, h, energy.floorArea, row, services);
    for (int i = 1; i <= p - 1 && i < static_cast<int>(chosen.size()); ++i)
        if (const TotalAnalysÅtgärdClass *mi = measureOf(a, chosen[static_cast<std::size_t>(i)]);
            mi && chosen[static_cast<std::size_t>(i)] > 0 && mi->typ == 1)
            for (int k = 1; k <= 3; ++k)
                row.EnergiResult[static_cast<std::size_t>(k)] =
                    std::max(0.0f, row.EnergiResult[static_cast<std::size_t>(k)]);
    // Summed anew, because the total from caseEnergies does not include the manual reductions.
    row.EnergiResult[0] =
        row.EnergiResult[1] + row.EnergiResult[2] + row.EnergiResult[3] + row.EnergiResult[4];

    row.DriftKostnad[1] = row.EnergiResult[1] * a.PrisEl;
    row.DriftKostnad[2] = row.EnergiResult[2] * a.PrisVärme;
    row.DriftKostnad[3] = row.EnergiResult[3] * a.PrisKyla;
    row.DriftKostnad[4] = 0;
    row.DriftKostnad[0] =
        row.DriftKostnad[1] + row.DriftKostnad[2] + row.DriftKostnad[3] + row.DriftKostnad[4];

    // Signed: a measure that raises one kind while it cuts another is credited with the net change, so
    // the positions' savings add up to the building's start minus its end.
    const CaseFigures &start = cases[static_cast<std::size_t>(q)];
    for (std::size_t k = 0; k < 5; ++k)
        row.EnergiBesparing[k] = p > 0 ? start.EnergiResult[k] - row.EnergiResult[k] : 0.0f;
    row.Besparing[1] = row.EnergiBesparing[1] * a.PrisEl;
    row.Besparing[2] = row.EnergiBesparing[2] * a.PrisVärme;
    row.Besparing[3] = row.EnergiBesparing[3] * a.PrisKyla;
    row.Besparing[4] = 0;
    // A group is charged the running costs of every member, as it is charged their investments.
    const float running = positionRunningCost(a, terms, r);
    // The running cost lowers the total only; the savings per kind stay pure energy savings.
    row.Besparing[0] = row.Besparing[1] + row.Besparing[2] + row.Besparing[3] + row.Besparing[4] - running;
    row.KostnadTot = 0;

    if (p == 0) {
        row.kostnad = row.Lönsamhet = row.IntRänta = row.Brukstid = row.EnergiLönsamhet = 0;
    } else if (c == 0) {
        // A measure without investment is as profitable as can be when it saves at all: judged by the
        // case's own saving.
        row.kostnad = 0;
        row.Lönsamhet = row.IntRänta = row.Besparing[0] > 0 ? 9999.0f : 0.0f;
        row.EnergiLönsamhet = row.EnergiBesparing[0] > 0 ? 9999.0f : 0.0f;
    } else {
        row.kostnad = c;
        // An investment this close to zero is not used as a divisor; the saving is scaled up by a
        // large factor instead.
        if (std::fabs(c) <= 0.00001f) {
            row.Lönsamhet = row.Besparing[0] * 1e20f;
            row.EnergiLönsamhet = row.EnergiBesparing[0] * 1e20f;
        } else {
            row.Lönsamhet = row.Besparing[0] / c;
            row.EnergiLönsamhet = row.EnergiBesparing[0] / c;
        }
        // The rate depends on the lifetime, and Brukstid is not set here for p above 0, so the row
        // must already hold it. At the first position the rate so far is simply its own.
        row.IntRänta = GetRent(row.Lönsamhet, row.Brukstid);
        if (p == 1)
            row.IntRäntaTot = row.IntRänta;
    }
}

namespace {
// Where the record keeps a case's figures: the 16 Singles, the 4 energy Singles and the 14 per kind.
template <class Row, class Kind>
void mapCase(Row &values, Kind &perKind, float &energyProfit, CaseFigures &c, CaseFigures &k, bool toRecord) {
    // One list of pairs serves both directions, chosen by toRecord, so a figure is read back from
    // the place it was written to. The indexes are the layout of the record; changing one would
    // assign stored values to other figures.
    auto io = [toRecord](float &record, float &figure) {
        if (toRecord)
            record = figure;
        else
            figure = record;
    };
    io(values[0], c.IntRänta);
    io(values[1], k.IntRänta);
    io(values[2], c.IntRäntaTot);
    io(values[3], k.IntRäntaTot);
    io(values[4], c.Lönsamhet);
    io(values[5], k.Lönsamhet);
    io(values[6], c.LönsamhetTot);
    io(values[7], k.LönsamhetTot);
    io(values[8], c.kostnad);
    io(values[9], c.Brukstid);
    io(values[10], k.Brukstid);
    io(values[11], c.BruksTidTot);
    io(values[12], k.BruksTidTot);
    io(values[13], k.kostnad);
    io(values[14], c.KostnadTot);
    io(values[15], k.KostnadTot);
    io(energyProfit, c.EnergiLönsamhet);
    for (std::size_t i = 0; i < 5; ++i) {
        auto &r = perKind[i];
        io(r[0], c.DriftKostnad[i]);
        io(r[1], k.DriftKostnad[i]);
        io(r[2], c.EnergiResult[i]);
        io(r[3], k.EnergiResult[i]);
        io(r[4], c.EnergiResultTot[i]);
        io(r[5], k.EnergiResultTot[i]);
        io(r[6], c.EnergiBesparing[i]);
        io(r[7], k.EnergiBesparing[i]);
        io(r[8], c.EnergiBesparingTot[i]);
        io(r[9], k.EnergiBesparingTot[i]);
        io(r[10], c.Besparing[i]);
        io(r[11], k.Besparing[i]);
        io(r[12], c.BesparingTot[i]);
        io(r[13], k.BesparingTot[i]);
    }
}
} // namespace

// Grows the stored list when needed but does not shrink it, so records past the end of cases keep
// their contents. Where kept is shorter, default figures are stored.
void StoreCases(TotalAnalysClass &a, const std::vector<CaseFigures> &cases,
                const std::vector<CaseFigures> &kept) {
    if (a.Cases.size() < cases.size())
        a.Cases.resize(cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        CaseFigures c = cases[i];
        CaseFigures k = i < kept.size() ? kept[i] : CaseFigures{};
        TotalAnalysCase &r = a.Cases[i];
        mapCase(r.values, r.perKind, r.energyValues[0], c, k, true);
        // The mapping covers only the current case's energy profitability, so the kept one is
        // written here.
        r.energyValues[1] = k.EnergiLönsamhet;
        r.Beskrivning = c.Beskrivning;
    }
}

void StoreMeasureCases(TotalAnalysClass &a, const std::vector<CaseFigures> &measures) {
    // Replaces the whole list, so nothing remains from a longer earlier one.
    a.MeasureCases.assign(measures.size(), {});
    for (std::size_t i = 0; i < measures.size(); ++i) {
        CaseFigures c = measures[i], k;
        TotalAnalysCase &r = a.MeasureCases[i];
        mapCase(r.values, r.perKind, r.energyValues[0], c, k, true);
    }
}

namespace {

// The figures of stored cases; the analysis's own cases keep their description too.
std::vector<CaseFigures> figuresOf(const std::vector<TotalAnalysCase> &cases, bool withDescription) {
    std::vector<CaseFigures> out(cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        TotalAnalysCase r = cases[i];
        CaseFigures k;
        mapCase(r.values, r.perKind, r.energyValues[0], out[i], k, false);
        if (withDescription)
            out[i].Beskrivning = r.Beskrivning;
    }
    return out;
}

} // namespace

// Empties the case records in place, so their number stays the same, whereas the measure cases are
// removed altogether.
void ClearResults(TotalAnalysClass &a) {
    for (TotalAnalysCase &c : a.Cases) {
        c = TotalAnalysCase{};
        c.Beskrivning = "0";
    }
    a.MeasureCases.clear();
    a.ApplyOk.fill(0);
    for (std::string &e : a.ApplyErrorText)
        e.clear();
    a.AntalImplementeringar = 0;
    a.AntalÅtgärderValda = 0;
    a.TotalInvestering = a.TotalBesparing = a.MedelBrukstid = 0;
}

std::vector<CaseFigures> measureCasesOf(const TotalAnalysClass &a) {
    return figuresOf(a.MeasureCases, false);
}

// Returns the current figures and descriptions; the kept figures in the records are read but not
// handed on.
std::vector<CaseFigures> casesOf(const TotalAnalysClass &a) {
    return figuresOf(a.Cases, true);
}

} // namespace qel
