/*
 * Collects year and month values into a raw table and derives from it a shown table whose months
 * are fitted to the year value. Start fills the year slot and the twelve month slots for the three
 * energy indexes first, and SumAllMonths must come last because it reads all of them. Rows without
 * a source stay 0 in both tables.
 */
#include "results/month_value_to_show.h"

#include "results/month_table_rows.h"

#include <cmath>

namespace qel {

MonthValueToShow_Class::MonthValueToShow_Class(const MonthValueSources &sources) {
    Start(sources);
}

void MonthValueToShow_Class::Start(const MonthValueSources &sources) {
    TypeVal = 1;
    for (int d = 0; d <= 2; ++d)
        SetYEARdata(sources, d, TypeVal);
    for (int m = 1; m <= 12; ++m)
        for (int d = 0; d <= 2; ++d)
            SetMONTHdata(sources, d, m, TypeVal);
    SumAllMonths();
}

void MonthValueToShow_Class::SetYEARdata(const MonthValueSources &sources, int d, int selector) {
    ResultatClass &R = sources.store.Resultat();
    for (int row = 0; row <= 37; ++row) {
        if (const auto id = monthTableComponent(row)) {
            raw_.at(row).at(0).at(d) = R.component(*id).Ene(d);
        } else if (const auto hs = monthTableHeatSupply(row)) {
            const float energy = sources.HeatSupply.Energy(static_cast<std::int16_t>(d), hs->kind,
                                                           static_cast<std::int16_t>(selector), hs->unit);
            raw_.at(row).at(0).at(d) = perFloorArea(energy, sources.Qe_Totalyta);
        }
    }
}

void MonthValueToShow_Class::SetMONTHdata(const MonthValueSources &sources, int d, int m, int selector) {
    ResultatClass &weekday = sources.store.ResultatByMonth(1, m);
    for (int row = 0; row <= 37; ++row)
        if (const auto id = monthTableComponent(row))
            raw_.at(row).at(m).at(d) = weekday.component(*id).Ene(d);
    // The weekday values were assigned above, which clears what an earlier Start left; the holiday
    // values are added on top, so this order must be kept.
    if (sources.WeekdayHolidaySplit != 0) {
        ResultatClass &holiday = sources.store.ResultatByMonth(2, m);
        for (int row = 0; row <= 37; ++row)
            if (const auto id = monthTableComponent(row)) {
                float &cell = raw_.at(row).at(m).at(d);
                cell = checkedSingle(cell + holiday.component(*id).Ene(d));
            }
    }
    // Heat supply is read once per month, outside the split: these rows get no separate holiday
    // part.
    for (int row = 16; row <= 23; ++row) {
        const auto hs = monthTableHeatSupply(row);
        const float energy = sources.HeatSupply.EnergyMonth_CAL(static_cast<std::int16_t>(d), hs->kind,
                                                                static_cast<std::int16_t>(selector), hs->unit,
                                                                static_cast<std::int16_t>(m));
        raw_.at(row).at(m).at(d) = perFloorArea(energy, sources.Qe_Totalyta);
    }
}

void MonthValueToShow_Class::SumAllMonths() {
    for (int d = 0; d <= 2; ++d)
        for (int row = 0; row <= 37; ++row) {
            auto &a = raw_.at(row);
            auto &b = shown_.at(row);
            float S = 0.0f;
            for (int k = 1; k <= 12; ++k)
                S = checkedSingle(S + a.at(k).at(d));
            a.at(13).at(d) = S;
            // Months that sum to almost nothing cannot be scaled, and dividing by S could fail, so
            // the year value is spread evenly instead. The size is tested, so a negative sum is
            // still scaled.
            const bool spread = !(std::fabs(S) > 0.00001f);
            a.at(14).at(d) = spread ? 0.0f : 1.0f;
            const float factor = spread ? a.at(0).at(d) / 12.0f : a.at(0).at(d) / S;
            a.at(15).at(d) = factor;
            // With a year value of 120 and months summing to 100 the factor is 1.2, and a month of
            // 10 shows 12. With all months 0 the factor is 120 / 12 = 10, and each month shows 10.
            for (int k = 1; k <= 12; ++k)
                b.at(k).at(d) =
                    spread ? checkedSingle(a.at(k).at(d) + factor) : checkedSingle(a.at(k).at(d) * factor);
            b.at(0).at(d) = a.at(0).at(d);
        }
}

} // namespace qel
