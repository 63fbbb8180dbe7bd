#include "results/supply_cost_table.h"

#include "results/result_formatters.h"

namespace qel {

namespace {

// Screen order of the cells and the kind each shows.
constexpr int kKinds[] = {1, 2, 3, 0};

constexpr int kNeed = 1;
constexpr int kProduced = 2;
constexpr int kBought = 3;
constexpr int kCO2 = 5;

constexpr const char *kCO2Heading = "Producerad mängd CO2";

} // namespace

namespace {

// The headings in the user's language now: each fill writes them, so a switch of language reaches them.
void nameHeadings(SupplyCostTable &t, const UserTexts &texts) {
    t.columnHeadings = {texts.Strings(4346), texts.Strings(4347), texts.Strings(4348), texts.Strings(4349)};
    t.blocks[0].heading = texts.Strings(4330);
    t.blocks[2].heading = texts.Strings(4342);
}

} // namespace

SupplyCostTable NewSupplyCostTable(const UserTexts &texts) {
    SupplyCostTable t;
    nameHeadings(t, texts);
    t.blocks[1].heading = texts.Strings(4341);
    t.blocks[0].sumLabel = texts.Strings(4332);
    t.blocks[1].sumLabel = texts.Strings(4333);
    t.blocks[2].sumLabel = texts.Strings(4334);
    t.status = texts.Strings(4331);
    return t;
}

bool SetPrimenergySiff(SupplyCostTable &t, const HeatSupplyFigures &supply, bool co2, std::int32_t &PE,
                       const UserTexts &texts, const NumberFormat &format) {
    nameHeadings(t, texts);
    t.blocks[1].heading = co2 ? kCO2Heading : texts.Strings(4341);
    const int N = static_cast<int>(supply.units.size());
    const bool perM2 = supply.EnergySiffPerM2 == 1;
    // Per m² of floor area; no floor area shows 0.
    const auto term = [&](float v) -> float {
        if (!perM2)
            return v;
        return supply.Qe_Totalyta == 0 ? 0.0f : v / supply.Qe_Totalyta;
    };

    // One unit of measure for all units whose fuel has one: then the bought fuel can be summed.
    std::string commonSort = "XXX";
    int firstSpecific = -99;
    bool sameSort = false;
    for (int i = 1; i <= N; ++i) {
        const std::string &s = supply.units[static_cast<size_t>(i - 1)].sort;
        if (commonSort == "XXX") {
            if (s != supply.noSortName) {
                commonSort = s;
                firstSpecific = i;
            }
            sameSort = true;
        } else if (s != supply.noSortName && s != commonSort) {
            sameSort = false;
        }
    }

    std::array<float, 4> produced{}, bought{}, cost{};
    for (const SupplyUnitFigures &u : supply.units)
        for (int k = 0; k <= 3; ++k) {
            produced[k] += term(u.Energy[k][kProduced]);
            bought[k] += term(co2 ? u.Energy[k][kCO2] * u.fuelEnergy : u.Energy[k][kBought]);
            cost[k] += term(u.Energy[k][kBought] * u.price);
        }

    for (SupplyBlock &b : t.blocks) {
        b.names.assign(static_cast<size_t>(N), {});
        b.cells.assign(static_cast<size_t>(N), {});
    }
    for (int i = 0; i < N; ++i) {
        const SupplyUnitFigures &u = supply.units[static_cast<size_t>(i)];
        const SupplyUnitText unitText{u.sort, u.fuelNameShort, u.price};
        for (SupplyBlock &b : t.blocks)
            b.names[static_cast<size_t>(i)] = u.Name;
        t.blocks[1].heading = co2 ? kCO2Heading : texts.Strings(4341);
        for (int c = 0; c < 4; ++c) {
            const auto &e = u.Energy[static_cast<size_t>(kKinds[c])];
            const size_t row = static_cast<size_t>(i);
            t.blocks[0].cells[row][c] = perM2 ? AFstrM2(term(e[kProduced]), term(e[kNeed]), format)
                                              : AFstr(e[kProduced], e[kNeed], format);
            if (co2) {
                const float mass = e[kCO2] * u.fuelEnergy;
                t.blocks[1].cells[row][c] = perM2 ? CO2FstrM2(term(mass), format) : CO2Fstr(mass, format);
            } else {
                t.blocks[1].cells[row][c] =
                    perM2 ? BFstrM2(unitText, term(e[kBought]), format) : BFstr(unitText, e[kBought], format);
            }
            t.blocks[2].cells[row][c] =
                perM2 ? CFstrM2(unitText, term(e[kBought]), format) : CFstr(unitText, e[kBought], format);
        }
    }

    bool chartChanged = false;
    if (!sameSort && PE == 2) {
        PE = 3;
        chartChanged = true;
    }
    t.fuelChartEnabled = sameSort;

    t.blocks[0].sumsVisible = true;
    t.blocks[2].sumsVisible = true;
    t.blocks[1].sumsVisible = sameSort;
    for (int c = 0; c < 4; ++c) {
        const size_t k = static_cast<size_t>(kKinds[c]);
        if (co2) {
            t.blocks[1].sums[c] = CO2Fstr(bought[k], format);
        } else {
            t.blocks[1].sums[c] = Fstr(bought[k], format);
            if (firstSpecific >= 1 && firstSpecific <= N)
                t.blocks[1].sums[c] += " " + supply.units[static_cast<size_t>(firstSpecific - 1)].sort;
        }
        t.blocks[2].sums[c] = FstrKr(cost[k], format) + " kr";
        if (supply.OkCalc) {
            t.blocks[0].sums[c] = Fstr(produced[k], format) + " kWh";
        } else {
            // The produced heat, and in parentheses the need put to the first unit, the whole building's.
            // The run keeps the need as offered, not negated: DFstr, which shows its second value
            // negated, gets it negated, so the need reads as the positive figure it is.
            const float needOfFirst = N >= 1 ? supply.units[0].Energy[k][kNeed] : 0.0f;
            const bool covered = produced[k] != 0 && needOfFirst == produced[k];
            t.blocks[0].sums[c] =
                covered ? Fstr(produced[k], format) + " kWh" : DFstr(produced[k], -needOfFirst, format);
        }
    }
    t.shortfall = !supply.OkCalc;
    t.status = texts.Strings(supply.OkCalc ? 4331 : 4335);
    t.blocks[0].sumLabel = texts.Strings(4332);
    t.blocks[1].sumLabel = co2 ? "Summa prod co2" : texts.Strings(4333);
    t.blocks[2].sumLabel = texts.Strings(4334);
    return chartChanged;
}

} // namespace qel
