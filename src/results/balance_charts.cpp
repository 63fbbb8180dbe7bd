/*
 * Builds the figures behind the balance windows: grids for the stacked bar charts, with headings
 * in row 0 and bar names in column 0, and the texts of the tables beside them. The year and month
 * figures come from stored component energies, with losses turned negative, while the temperature
 * and day figures read powers by half-degree class. The storage item takes up what gains and
 * losses leave over, except in the whole-year bar. A chart takes two steps, first the figures and
 * then the model that styles them. The item number ties components, texts and series together.
 */
#include "results/balance_charts.h"

#include "common/format_pattern.h"
#include "common/number_input.h"
#include "platform/vb.h"
#include "results/balance_sums.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

using C = ComponentId;

// Indexed by item number minus 11, so item 13 reads unit 16; the order must match the item texts.
constexpr std::int16_t kTransmissionUnits[5] = {6, 11, 16, 24, 1}; // items 11 to 15

// The figure of the table: two decimals.
std::string fig(float v, const NumberFormat &format) {
    return Format(v, "0.00", format);
}

// The cast makes the cell a number; headings and bar names go into the same array as strings.
void putCell(ChartDataArray &data, int row, int column, float v) {
    data.at(row, column) = static_cast<double>(v);
}

// Element 0 of every item row and the storage row gets its text; the sum rows keep the form's captions.
void putRowTexts(BalanceLabelTable &t) {
    // Row code 8 is the gain sum, so items from 8 on move up one code: item 8 has code 9 and lands
    // in label array 8, item 18 has code 19 and lands in array 21.
    for (int n = 1; n <= 18; ++n)
        t.rows[SelectTextArray(n <= 7 ? n : n + 1)][0] = BalanceItemText(n);
}

void putHeadings(ChartDataArray &data) {
    data.at(0, 0) = std::string("+");
    for (int n = 1; n <= 18; ++n)
        data.at(0, n) = BalanceItemText(n);
}

BalanceLabelTable emptyTable(int columns) {
    BalanceLabelTable t;
    // Label array 20 has no row code and stays an empty vector, so nothing may be written to its
    // elements. The extra element in the others holds the row text.
    for (int r = 0; r <= 20; ++r)
        t.rows[SelectTextArray(r)].assign(columns + 1, std::string());
    return t;
}

// The table row code of item n.
int rowCodeOfItem(int n) {
    return n <= 7 ? n : n + 1;
}

} // namespace

// Gives the stored component itself, not a copy. For items 11 to 17 that is part 1 only;
// DrawEnergyBalanceM fetches part 2 on its own. Item 15 has unit 1 and so shares its result with
// the default branch.
FysikalClass &BalanceItemOf(ResultatClass &R, int n) {
    switch (n) {
    case 1:
        return R.component(C::HeatRad);
    case 2:
        return R.component(C::HeatBatt);
    case 3:
        return R.component(C::SolarPart);
    case 4:
        return R.component(C::PersonPart);
    case 5:
        return R.component(C::FanPart);
    case 6:
        return R.component(C::AuxPart);
    case 7:
        return R.component(C::LightPart);
    case 8:
        return R.component(C::CoolBatt);
    case 9:
        return R.component(C::CoolMachWater);
    case 10:
        return R.component(C::CoolMachWaterFree);
    case 11:
    case 12:
    case 13:
    case 14:
        return R.Transmission(1, kTransmissionUnits[n - 11]);
    case 16:
        return R.Vent(1);
    case 17:
        return R.OfriVent(1);
    default:
        return R.Transmission(1, 1);
    }
}

BalanceFigures DrawEnergyBalance(ResultStore &store, const NumberFormat &format) {
    BalanceFigures f;
    f.data.ReDim(3, 18);
    f.table = emptyTable(3);
    ResultatClass &R = store.Resultat();
    for (int j = 1; j <= 3; ++j) {
        const int d = j == 3 ? 0 : j;
        const float G = SumBalanceGains(store, d);
        const float L = SumBalanceLosses(store, d);
        // G + L is what the day part leaves over. With G = 9000 and L = -8000 Wh/m², S is 1000,
        // the storage shows -1.00 and the loss sum L - S shows -9.00, so both sums agree in size.
        // For the whole day S is set to 0 and the loss sum is L alone.
        const float S = d == 0 ? 0.0f : G + L;
        for (int n = 1; n <= 17; ++n) {
            const float e = BalanceItemOf(R, n).Ene(d);
            // Losses are stored as positive energies and get their minus sign here. A negative
            // ventilation energy is drawn as 0, while L above takes it as it is.
            float v = 0;
            if (n <= 7)
                v = e / 1000.0f;
            else if (n == 16)
                v = -std::max(e, 0.0f) / 1000.0f;
            else
                v = -e / 1000.0f;
            putCell(f.data, j, n, v);
            f.table.rows[SelectTextArray(rowCodeOfItem(n))][j] = fig(v, format);
        }
        const float storage = (0.0f - S) / 1000.0f; // 0, not -0, for the whole day
        putCell(f.data, j, 18, storage);
        f.table.rows[SelectTextArray(19)][j] = fig(storage, format);
        f.table.rows[SelectTextArray(8)][j] = fig(G / 1000.0f, format);
        f.table.rows[SelectTextArray(20)][j] = fig((L - S) / 1000.0f, format);
    }
    putHeadings(f.data);
    putRowTexts(f.table);
    const char *bars[3] = {"Dag", "Natt", "Totalt"};
    for (int j = 1; j <= 3; ++j) {
        f.data.at(j, 0) = std::string(bars[j - 1]);
        f.table.rows[0][j] = bars[j - 1];
    }
    return f;
}

BalanceFigures DrawEnergyBalanceM(ResultStore &store, int dayType, const NumberFormat &format) {
    static const char *const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "Maj", "Jun",
                                            "Jul", "Aug", "Sep", "Okt", "Nov", "Dec"};
    BalanceFigures f;
    f.data.ReDim(12, 18);
    f.table = emptyTable(12);
    for (int m = 1; m <= 12; ++m) {
        ResultatClass &R = store.ResultatByMonth(dayType, m);
        const float G = SumBalanceGainsMonth(store, dayType, 0, m);
        const float L = SumBalanceLossesMonth(store, dayType, 0, m);
        // Each month reads energy index 0, and unlike the whole-year bar its imbalance is kept and
        // shown as storage.
        const float B = G + L;
        for (int n = 1; n <= 17; ++n) {
            float v = 0;
            if (n <= 7) {
                v = BalanceItemOf(R, n).Ene(0) / 1000.0f;
            } else if (n <= 10) {
                v = -BalanceItemOf(R, n).Ene(0) / 1000.0f;
            } else {
                // Transmission, ventilation and leakage set part 2 off against part 1: 5000 lost
                // and 1200 gained shows -3.80. Only item 16 is held at zero or above before the
                // sign turns, so its bar does not point upwards; the others can, when more is
                // gained than lost.
                FysikalClass &lost = BalanceItemOf(R, n);
                FysikalClass &gained = n <= 15 ? R.Transmission(2, kTransmissionUnits[n - 11])
                                               : (n == 16 ? R.Vent(2) : R.OfriVent(2));
                float net = lost.Ene(0) - gained.Ene(0);
                if (n == 16)
                    net = std::max(net, 0.0f);
                v = -net / 1000.0f;
            }
            putCell(f.data, m, n, v);
            f.table.rows[SelectTextArray(rowCodeOfItem(n))][m] = fig(v, format);
        }
        const float storage = (0.0f - B) / 1000.0f;
        putCell(f.data, m, 18, storage);
        f.table.rows[SelectTextArray(19)][m] = fig(storage, format);
        f.table.rows[SelectTextArray(8)][m] = fig(G / 1000.0f, format);
        f.table.rows[SelectTextArray(20)][m] = fig((L - B) / 1000.0f, format);
        f.data.at(m, 0) = std::string(kMonths[m - 1]);
        f.table.rows[0][m] = kMonths[m - 1];
    }
    putHeadings(f.data);
    putRowTexts(f.table);
    return f;
}

// The data go in before the styling, which widens the chart when it has fewer columns than the
// window has series. Row 0 holds headings, so the last row number equals the number of bars.
ChartModel BalanceChart(const ChartDataArray &data, BalanceWindow w) {
    ChartModel chart;
    chart.setChartData(data);
    chart.setRowCount(data.lastRow());
    StyleBalanceChart(chart, w);
    return chart;
}

namespace {

// Any k other than 1 or 2 adds day and night, so element 0 of monthHours is not read.
float classHours(const BalanceClassTables &t, int k, int c) {
    if (k == 1 || k == 2)
        return t.monthHours.at(k).at(c);
    return t.monthHours.at(1).at(c) + t.monthHours.at(2).at(c);
}

// The value of power P in the unit u with hours h and area A.
float inUnit(int u, float P, float h, float A) {
    // For P = 20 W/m², h = 100 h and A = 150 m² the four units give 20 W/m², 2000 Wh/m², 3 kW and
    // 300 kWh.
    switch (u) {
    case 0:
        return P;
    case 1:
        return P * h;
    case 2:
        return A * P / 1000.0f;
    default:
        return P * h * A / 1000.0f;
    }
}

// In the order of the cases in inUnit; the two must change together.
const char *const kUnitTitles[4] = {"Effekt [W/m²]", "Energi [Wh/m²]", "Effekt [kW]", "Energi [kWh]"};

} // namespace

std::optional<TempBalanceChart> DrawEnergyBalanceTemp(float fromTemp, float toTemp, int dayPart, int unit,
                                                      float area, const BalanceClassTables &tables,
                                                      const NumberFormat &format) {
    // Classes are half degrees, so a temperature is doubled to get its class and the limits of 50
    // stand for 25 °C. From -10 to 5 °C gives f = -20, l = 10 and 31 bars.
    const float f = std::clamp(2.0f * fromTemp, -50.0f, 50.0f);
    const float l = std::clamp(2.0f * toTemp, -50.0f, 50.0f);
    const int n = vb::CInt(l - f + 1.0f);
    // Limits the wrong way round, such as 5 to 2 °C with n = -5, end here, before the grid is
    // sized.
    if (!(n > 0))
        return std::nullopt;
    TempBalanceChart out;
    out.rows = n;
    out.grid.ReDim(n, 19);
    // Column 19 gets no figure later, so it keeps this zero as its value in each bar.
    for (int r = 0; r <= n; ++r)
        for (int c = 0; c <= 19; ++c)
            out.grid.at(r, c) = 0.0;
    for (float p = f; p <= l; p += 1.0f) {
        const int r = vb::CInt(p - f + 1.0f);
        // Temperatures off the half-degree grid make n and r round separately; the check keeps r
        // inside the grid.
        if (r > n)
            break;
        const int t = vb::CInt(p);
        out.grid.at(r, 0) = Format(p / 2.0f, "", format) + "C";
        const float h = classHours(tables, dayPart, t);
        // S adds the items in the chosen unit and column 18 gets its negative, so columns 1 to 18
        // of a bar add up to zero apart from rounding.
        float S = 0;
        for (int i = 1; i <= 17; ++i) {
            const float v = inUnit(unit, tables.partPower.at(dayPart).at(i).at(t), h, area);
            out.grid.at(r, i) = static_cast<double>(v);
            S += v;
        }
        out.grid.at(r, 18) = static_cast<double>(-S);
        out.residual = S;
    }
    out.grid.at(0, 0) = std::string("+");
    for (int i = 1; i <= 19; ++i)
        out.grid.at(0, i) = BalanceItemText(i);
    out.valueAxisTitle = (unit >= 0 && unit <= 3) ? kUnitTitles[unit] : "undef";
    return out;
}

ChartModel TempBalanceChartModel(const TempBalanceChart &chart, BalanceWindow w) {
    ChartModel m;
    m.setChartData(chart.grid);
    m.setRowCount(chart.rows);
    m.valueAxisTitle = chart.valueAxisTitle;
    StyleBalanceChart(m, w);
    return m;
}

std::pair<std::string, std::string> TempRangeAutoTexts(int lowestClass, int highestClass,
                                                       const NumberFormat &format) {
    // Two classes make one degree: a lowest class of -41 becomes -20.5.
    return {Format(lowestClass / 2.0f, "0.0", format), Format(highestClass / 2.0f, "0.0", format)};
}

// Puts a loss in the signed form in which the check modes subtract it from the class sums. A
// number outside 1 to 17 gives 0, which the percentage mode takes as nothing to compare with.
float BalanceItemEnergy(ResultatClass &R, int d, int i) {
    if (i >= 1 && i <= 7)
        return BalanceItemOf(R, i).Ene(d);
    if (i >= 8 && i <= 17)
        return -BalanceItemOf(R, i).Ene(d);
    return 0.0f;
}

TempBalanceTable TempBalanceFigures(float typedTemp, int dayPart, int unit, TempTableMode mode, float area,
                                    int dayType, float residual, const BalanceClassTables &tables,
                                    ResultatClass &R, const NumberFormat &format) {
    TempBalanceTable out;
    float T = typedTemp;
    if (T > 50)
        T = 50;
    // Written as a negation so that a temperature that is not a number also ends at -50 and the
    // class conversion gets a valid value.
    if (!(T >= -50))
        T = -50;
    out.fictiveTemp = T;
    const int c = vb::CInt(2.0f * T);
    out.tempClass = c;
    // The indoor columns follow the day type: type 1 reads 6 and 8, type 2 reads 7 and 9, the last
    // column of the table. A greater day type would fall outside it.
    out.readouts[0] = Format(tables.indoorTemp.at(5 + dayType).at(c), "0.0", format);
    out.readouts[1] = Format(tables.indoorTemp.at(7 + dayType).at(c), "0.0", format);
    out.readouts[2] = Format(tables.outdoorTemp.at(1).at(c), "0.0", format);
    out.readouts[3] = Format(tables.outdoorTemp.at(2).at(c), "0.0", format);
    // Folds unknown units into 3, so that inUnit, the headline and the flag below agree on kWh.
    const int u = (unit >= 0 && unit <= 2) ? unit : 3;
    // In the check modes energies are added over the classes and powers averaged; this flag
    // chooses between the two.
    const bool energies = u == 1 || u == 3;
    out.headline = std::string(energies ? "Energier" : "Effekter") +
                   " vid fiktiv utetemperatur = " + Format(T, "0.0", format) +
                   (u == 0   ? " °C i W/m²"
                    : u == 1 ? " °C i Wh/m²"
                    : u == 2 ? " °C i kW"
                             : " °C i kWh");
    out.cells[1][0] = "Dag";
    out.cells[2][0] = "Natt";
    out.cells[0][0] = "Totalt";

    // The whole day's hours are those of the day and the night, whatever the run left in element 0.
    auto hoursOf = [&](int d, int t) {
        if (d == 0)
            return tables.classHours.at(2).at(t) + tables.classHours.at(1).at(t);
        return tables.classHours.at(d).at(t);
    };
    const float h = classHours(tables, dayPart, c);
    for (int i = 1; i <= 18; ++i) {
        for (int d = 0; d <= 2; ++d) {
            std::string &cell = out.cells[d][i];
            // Normal mode reads the one class c and takes its hours from monthHours; the check
            // modes go through the classes and take theirs from classHours.
            if (mode == TempTableMode::Normal) {
                const float v = inUnit(u, tables.partPower.at(d).at(i).at(c), h, area);
                cell = Format(v, energies ? "0" : "0.00", format);
                continue;
            }
            // Rs is the sum over the classes, H their hours and n their count. For a power unit Rs
            // / n is a plain mean, in which a class of 1 hour counts as much as one of 500.
            float Rs = 0, H = 0, n = 0;
            for (int t = kClassMin; t <= kClassMax; ++t) {
                const float w = hoursOf(d, t);
                if (!(w > 0))
                    continue;
                Rs += inUnit(u, tables.partPower.at(d).at(i).at(t), w, area);
                H += w;
                n += 1;
            }
            const std::string sumText = "Sum=" + Format(Rs, "0", format);
            // Guards the divisions by n and H for a day part in which no class has hours.
            const bool noClass = n == 0 || H == 0;
            if (mode == TempTableMode::Sum) {
                if (energies)
                    cell = Format(Rs, "0", format);
                else
                    cell = noClass ? "-" : Format(Rs / n, "0.00", format);
                continue;
            }
            const float E = BalanceItemEnergy(R, d, i);
            // For W/m², E = 5000 stored over H = 1000 h is a mean power of 5. If the classes give
            // Rs = 60 over n = 10, their mean is 6, so the difference is 1.00 and the percentage
            // mode formats the ratio 0.2.
            if (mode == TempTableMode::Diff) {
                if (energies)
                    cell = Format(Rs - E, "0.00", format);
                else if (E == 0)
                    cell = sumText;
                else
                    cell = noClass ? "-" : Format(Rs / n - E / H, "0.00", format);
            } else {
                // A stored zero, as for item 18, cannot be divided by, so the bare sum is shown
                // instead.
                if (E == 0)
                    cell = sumText;
                else if (energies)
                    cell = Format((Rs - E) / E, "0.000%", format);
                else
                    cell = noClass ? "-" : Format((Rs / n - E / H) / (E / H), "0.000%", format);
            }
        }
    }
    for (int d = 0; d <= 2; ++d) {
        // The residual comes from the caller and is the same for each day part; nothing here works
        // it out again.
        out.cells[d][19] = Format(residual, "0.00", format);
        out.cells[d][20] = "Frekvens i timmar";
    }
    // These are the hours of class c alone; the total is added here rather than read from element
    // 0.
    out.cells[0][21] = Format(tables.monthHours.at(1).at(c) + tables.monthHours.at(2).at(c), "0.00", format);
    out.cells[1][21] = Format(tables.monthHours.at(1).at(c), "0.00", format);
    out.cells[2][21] = Format(tables.monthHours.at(2).at(c), "0.00", format);
    return out;
}

// The day window shows powers only, so an energy unit maps to the power with the same reference:
// Wh/m² to W/m² and kWh to kW.
int DayBalanceUnit(float unitSetting, int previousUnit) {
    const int u = vb::CInt(unitSetting);
    if (u == 0 || u == 1)
        return 0;
    if (u == 2 || u == 3)
        return 1;
    return previousUnit;
}

namespace {

// The class of a day by its day-time mean temperature; none outside the class tables.
std::optional<int> dayClass(DayTemperatures days, int day, int highest) {
    if (day < 0 || day >= static_cast<int>(days.size()))
        return std::nullopt;
    const float t = 2.0f * days[static_cast<std::size_t>(day)];
    // Tests the doubled temperature before it is converted, so -999 and values that are not
    // numbers do not reach CInt. The half class of margin admits what rounds onto an end class;
    // the test after the conversion catches a value that rounds past it.
    if (!(t >= kClassMin - 0.5f && t <= highest + 0.5f))
        return std::nullopt;
    const int c = vb::CInt(t);
    if (c < kClassMin || c > highest)
        return std::nullopt;
    return c;
}

} // namespace

std::optional<TempBalanceChart> DrawEnergyBalanceDay(int dayPart, int unit, float area,
                                                     const BalanceClassTables &tables, DayTemperatures days) {
    TempBalanceChart out;
    out.rows = 365;
    out.grid.ReDim(365, 19);
    for (int r = 0; r <= 365; ++r)
        for (int c = 0; c <= 19; ++c)
            out.grid.at(r, c) = 0.0;
    // Day 0 goes through the loop too: it needs a class like the others, and the headings below
    // then replace its row.
    for (int n = 0; n <= 365; ++n) {
        // The limit 101 is the highest class partPower holds. A single day without a class gives
        // up the whole chart.
        const std::optional<int> t = dayClass(days, n, 101);
        if (!t)
            return std::nullopt;
        out.grid.at(n, 0) = "Dag " + std::to_string(n);
        float S = 0;
        for (int i = 1; i <= 17; ++i) {
            const float P = tables.partPower.at(dayPart).at(i).at(*t);
            // 20 W/m² over 150 m² gives 3 kW in unit 1.
            const float v = unit == 1 ? area * P / 1000.0f : P;
            out.grid.at(n, i) = static_cast<double>(v);
            S += v;
        }
        out.grid.at(n, 18) = static_cast<double>(-S);
        out.residual = S;
    }
    // Must follow the loop, which has written figures into row 0.
    out.grid.at(0, 0) = std::string("+");
    for (int i = 1; i <= 19; ++i)
        out.grid.at(0, i) = BalanceItemText(i);
    out.valueAxisTitle = unit == 1 ? "Effekt [kW]" : "Effekt [W/m²]";
    return out;
}

DayBalanceTable DayBalanceFigures(const std::string &dayText, int unit, float area, float residual,
                                  const BalanceClassTables &tables, DayTemperatures days,
                                  const NumberFormat &format, const Services &services) {
    DayBalanceTable out;
    // A day number beyond any Integer is no day of the year either.
    const double typed = NumValue(dayText, services);
    // A number such as 40000 is kept out of the conversion. The -1 is no valid day, so dayClass
    // refuses it and the hours show a dash.
    const int m = std::fabs(typed) < 32767 ? vb::CInt(static_cast<float>(typed)) : -1;
    out.headline = unit == 1 ? "Effekter vid dagnr = " + dayText + " i kW"
                             : "Effekter för dagnr = " + dayText + " i W/m²";
    out.cells[1][0] = "Dag";
    out.cells[2][0] = "Natt";
    out.cells[0][0] = "Totalt";
    for (int i = 1; i <= 18; ++i)
        for (int d = 0; d <= 2; ++d) {
            // A class with hours counts once, however many it has: powers of 10 and 20 over 900
            // and 100 hours give 15.00.
            float R = 0, n = 0;
            for (int t = kClassMin; t <= kClassMax; ++t) {
                // The whole day's hours are those of the day and the night, computed here.
                const float w = d == 0 ? tables.classHours.at(2).at(t) + tables.classHours.at(1).at(t)
                                       : tables.classHours.at(d).at(t);
                if (!(w > 0))
                    continue;
                const float P = tables.partPower.at(d).at(i).at(t);
                R += unit == 1 ? area * P / 1000.0f : P;
                n += 1;
            }
            out.cells[d][i] = n == 0 ? "-" : Format(R / n, "0.00", format);
        }
    for (int d = 0; d <= 2; ++d) {
        out.cells[d][19] = Format(residual, "0.00", format);
        out.cells[d][20] = "Frekvens i timmar";
    }
    // Bounded by kClassMax, where monthHours ends, and not by the 101 of the chart. A day without
    // a class affects only these three cells, since the item means do not depend on the typed day.
    if (const std::optional<int> c = dayClass(days, m, kClassMax)) {
        const float day = tables.monthHours.at(1).at(*c), night = tables.monthHours.at(2).at(*c);
        out.cells[1][21] = Format(day, "0.00", format);
        out.cells[2][21] = Format(night, "0.00", format);
        out.cells[0][21] = Format(night + day, "0.00", format);
    } else {
        out.cells[0][21] = out.cells[1][21] = out.cells[2][21] = "-";
    }
    return out;
}

} // namespace qel
