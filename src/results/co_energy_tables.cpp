/*
 * Turns the energy figures of the production units into display texts per m² and into numbers for
 * a bar chart. FillCoEnergyTables first settles whether the fuels share a measure, then fills the
 * unit rows while adding up, and last writes the sum rows from those totals, so the steps must
 * keep this order. CoEnergyChart reads the same input but leaves the area out, and takes the kind
 * that CoEnergyChartKindAndTitle gives for a choice.
 */
#include "results/co_energy_tables.h"

#include "results/co_energy_formatters.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {
constexpr int kUseCount = 4;
} // namespace

CoEnergyTables FillCoEnergyTables(const CoEnergyInputs &in, const NumberFormat &format) {
    using namespace coenergy;
    CoEnergyTables t;
    // Units past the limit are left out of the rows, the sums and the measure test alike.
    const std::size_t n = std::min<std::size_t>(in.units.size(), kCoEnergyMaxUnits);
    const float A = in.area;
    // Written as a negation so that a NaN area counts as no area too, along with 0 and negative
    // ones.
    const bool noArea = !(A > 0);
    // Totals by table and use, added from the unrounded figures and not from the formatted cells.
    std::array<std::array<float, kUseCount>, 3> S{};

    std::string measure = "XXX";
    // Lies outside 1 to n, so the sum gets no measure name if no unit sets it.
    int measureUnit = -99;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string &m = in.units[i].sortName;
        // "XXX" stands for no measure found yet. Units of sort -1 are passed over: with sort -1,
        // m³, m³ the second unit sets the measure and the answer is true; a later kg makes it
        // false, and it stays so.
        if (measure == "XXX") {
            if (m != in.sortMinus1Name) {
                measure = m;
                measureUnit = static_cast<int>(i) + 1;
            }
            t.commonMeasure = true;
        } else if (m != in.sortMinus1Name && m != measure) {
            t.commonMeasure = false;
        }
    }

    for (auto &table : t.rows)
        table.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const CoEnergyUnit &unit = in.units[i];
        for (auto &table : t.rows)
            table[i].name = unit.name;
        for (int u = 0; u < kUseCount; ++u) {
            if (noArea) {
                for (auto &table : t.rows)
                    table[i].cells[u] = kNoValue;
                continue;
            }
            // From kWh to Wh per m²: 5000 kWh on 100 m² gives 50000. Fuel below gets no factor of
            // 1000, as it stays in its own measure.
            const float P = unit.energy[u][2] / A * 1000;
            const float D = unit.energy[u][1] / A * 1000;
            const float B = unit.energy[u][3] / A;
            t.rows[0][i].cells[u] = AFstr(P, D, format);
            t.rows[1][i].cells[u] = BFstr(unit.sortName, unit.fuelShort, B, format);
            t.rows[2][i].cells[u] = CFstr(unit.price, B, format);
            S[0][u] += P;
            S[1][u] += B;
            S[2][u] += B * unit.price;
        }
    }

    // Without units the measure is unset and the fuel sum stays hidden.
    t.fuelSumShown = t.commonMeasure.value_or(false);
    const float demandOfUnit1Factor = noArea ? 0 : 1000 / A;
    for (int u = 0; u < kUseCount; ++u) {
        if (noArea) {
            for (auto &sum : t.sums)
                sum[u] = kNoValue;
            continue;
        }
        t.sums[1][u] = Fstr(S[1][u], format);
        if (measureUnit >= 1 && measureUnit <= static_cast<int>(n))
            t.sums[1][u] += " " + in.units[measureUnit - 1].sortName + "/m²";
        t.sums[2][u] = FstrKr(S[2][u], format) + " kr/m²";
        if (in.sufficient) {
            t.sums[0][u] = Fstr(S[0][u], format) + " Wh/m²";
        } else {
            // Unit 1's demand is converted to Wh/m² like the unit rows. The run keeps it as the positive
            // figure it is; DFstr shows its second value negated, so it gets it negated.
            const float d1 = n >= 1 ? in.units[0].energy[u][1] * demandOfUnit1Factor : 0.0f;
            // A produced sum of 0 is not taken as covered, even with no demand, and goes through
            // DFstr.
            const bool covered = S[0][u] != 0 && d1 == S[0][u];
            t.sums[0][u] = covered ? Fstr(S[0][u], format) + " Wh/m²" : DFstr(S[0][u], -d1, format);
        }
    }
    t.statusText = in.sufficient ? 4331 : 4335;
    t.shortfallWarnings = !in.sufficient;
    return t;
}

std::vector<CoEnergyChartRow> CoEnergyChart(const CoEnergyInputs &in, int kind) {
    std::vector<CoEnergyChartRow> rows;
    // The kind is used as an index into the energy array, so others are turned away with an empty
    // table.
    if (kind < 2 || kind > 4)
        return rows;
    const std::size_t n = std::min<std::size_t>(in.units.size(), kCoEnergyMaxUnits);
    for (std::size_t i = 0; i < n; ++i) {
        const CoEnergyUnit &unit = in.units[i];
        if (!unit.inUse)
            continue;
        CoEnergyChartRow row{unit.name, {}};
        // Use 0, the total, is not charted, so uses 1 to 3 land in values 0 to 2.
        for (int u = 1; u <= 3; ++u)
            row.values[u - 1] = std::floor(static_cast<double>(unit.energy[u][kind]) * 10000000) / 10000000;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<std::pair<int, int>> CoEnergyChartKindAndTitle(int choice) {
    // The chart plots whole-building figures; its title is the chosen option's caption, which names kWh and
    // kr as they are, not the per-m² texts.
    switch (choice) {
    case 1:
        return std::pair{2, 4343};
    case 2:
        return std::pair{3, 4344};
    case 3:
        return std::pair{4, 4345};
    default:
        return std::nullopt;
    }
}

const std::vector<std::pair<int, const char *>> &CoEnergyDefaultTexts() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::pair<int, const char *>> texts = {
        {4331, "Värmeproduktion"},
        {4332, "Summa prod. värme"},
        {4333, "Summa köpt värme"},
        {4334, "Summa kostnad"},
        {4335, "Värmeproduktion  ej tillräcklig!"},
        {4336, "Producerad Värme [Wh/m²]"},
        {4337, "Köpt bränsle för värmeproduktion [Wh/m²]"},
        {4338, "Bränslekostnad för värmeproduktion [kr/m²]"},
        {4346, "Radiatorer"},
        {4347, "Ventilation"},
        {4348, "Tappvatten"},
    };
    return texts;
}

} // namespace qel
