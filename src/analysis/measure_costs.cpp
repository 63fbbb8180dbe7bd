/*
 * Turns a measure's cost unit into a factor and multiplies it by the entered cost, giving kronor
 * or kronor per year. TotalKostnad and NormDriftKostnad take the unit stored in the measure; the
 * functions under them accept a unit as argument. Factors come from the whole building's areas or
 * from the treated part, weighted by facade shares and Andel. A solar measure keeps its area in
 * ÅtgärdadArea, which SetÅtgärdadArea must fill before TreatedArea reads it, so the factor
 * functions take the measure by non-const reference.
 */
#include "analysis/measure_costs.h"

#include <algorithm>
#include <string>

namespace qel {

namespace {

std::string notAvailable(int unit) {
    return "Ej tillgänlig index (" + std::to_string(unit) + ")";
}

// d counts the facades 0..3, while fasad holds their shares in entries 1..4.
float share(const TotalAnalysÅtgärdClass &m, int d) {
    return m.fasad[static_cast<size_t>(d) + 1];
}

// a.wall includes the windows, so they are taken off per facade before the share applies: wall
// 100, window 20 and share 0.5 give 40 m². The sum is kept in double and rounded to float once.
float netWall(const TotalAnalysÅtgärdClass &m, const MeasureAreas &a) {
    double sum = 0;
    for (int d = 0; d < 4; ++d)
        sum += (static_cast<double>(a.wall[static_cast<size_t>(d)]) - a.window[static_cast<size_t>(d)]) *
               share(m, d);
    return static_cast<float>(sum * m.Andel);
}

float windows(const TotalAnalysÅtgärdClass &m, const MeasureAreas &a) {
    double sum = 0;
    for (int d = 0; d < 4; ++d)
        sum += static_cast<double>(a.window[static_cast<size_t>(d)]) * share(m, d);
    return static_cast<float>(sum * m.Andel);
}

// Walls count with their windows, unlike in netWall, as windows are part of the envelope. Roof and
// slab have their own shares, ROOF and Ground, and Andel scales the whole sum.
float envelope(const TotalAnalysÅtgärdClass &m, const MeasureAreas &a) {
    double sum = 0;
    for (int d = 0; d < 4; ++d)
        sum += static_cast<double>(a.wall[static_cast<size_t>(d)]) * share(m, d);
    sum += static_cast<double>(m.ROOF) * a.roof + static_cast<double>(m.Ground) * a.slab;
    return static_cast<float>(sum * m.Andel);
}

float wallTotal(const MeasureAreas &a) {
    return a.wall[0] + a.wall[1] + a.wall[2] + a.wall[3];
}

float windowTotal(const MeasureAreas &a) {
    return a.window[0] + a.window[1] + a.window[2] + a.window[3];
}

// The whole building's areas in the order the cost units name them: floor, net facade, roof, slab,
// windows.
float buildingArea(int k, const MeasureAreas &a) {
    // Callers pass unit - 3, so the cases must stay in the order of investment units 3..7. No
    // facade share or Andel enters here.
    switch (k) {
    case 0:
        return a.Totalyta;
    case 1:
        return wallTotal(a) - windowTotal(a);
    case 2:
        return a.roof;
    case 3:
        return a.slab;
    default:
        return windowTotal(a);
    }
}

} // namespace

// The position in the list is the unit number the factor and area functions branch on, so a text
// can't be inserted without moving their cases.
std::string KostnadsLabelI(int unit) {
    static const char *const labels[] = {"kr",
                                         "kkr",
                                         "Mkr",
                                         "kr/m² golvarea (BTA)",
                                         "kr/m² fasadarea",
                                         "kr/m² takarea",
                                         "kr/m² grundplattans area",
                                         "kr/m² fönsterarea",
                                         "kr/m² åtgärdad area",
                                         "kr/lägenhet",
                                         "kr/m² solceller/solfångare"};
    if (unit >= 0 && unit <= 10)
        return labels[unit];
    return notAvailable(unit);
}

std::string DriftKostnadsLabelI(int unit) {
    static const char *const labels[] = {"Kr/År",
                                         "Kkr/År",
                                         "Mkr/År",
                                         "Kr/Månad",
                                         "Kkr/Månad",
                                         "kr/år.m² BTA",
                                         "kr/månad.m² BTA",
                                         "kr/år.m² arbetad area",
                                         "kkr/år.m² arbetad area",
                                         "kr/månad.m² arbetad area"};
    if (unit >= 0 && unit <= 9)
        return labels[unit];
    // The per-area texts come from the investment list: 10 becomes entry 4, "kr/m² fasadarea per
    // år", and 16 becomes entry 10. Reordering that list changes these texts too.
    if (unit >= 10 && unit <= 16)
        return KostnadsLabelI(unit - 6) + " per år";
    if (unit >= 17 && unit <= 24)
        return KostnadsLabelI(unit - 13) + " per månad";
    return notAvailable(unit);
}

// The measure types are the catalogue's: loads, hot water and air handling treat the floor area, sealing
// the whole envelope, collectors and cells their own area.
float TreatedArea(const TotalAnalysÅtgärdClass &m, const MeasureAreas &a) {
    switch (m.typ) {
    case 2:
        return netWall(m, a);
    case 3:
    case 12:
        return windows(m, a);
    case 4:
        return a.roof * m.Andel;
    case 5:
        return a.slab * m.Andel;
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 15:
        return a.Totalyta * m.Andel;
    // Read as stored, not calculated here; without SetÅtgärdadArea first, an area from earlier
    // data is returned.
    case 13:
    case 14:
        return m.ÅtgärdadArea;
    case 16:
        return envelope(m, a);
    default:
        return 0;
    }
}

// The first division turns Wh into kWh. With 25000 Wh/m², 1000 m², D1 = 40 and Andel 1: 25000 kWh,
// divided by 500 is 50, and 40 % of that is 20 m².
float CalcedSolarAreaFromHotWater(const TotalAnalysÅtgärdClass &m, const MeasureAreas &a) {
    float x = a.lastHotWater * a.Totalyta;
    x = x / 1000;
    x = x / 500;
    x = x * m.DataSgn(1);
    x = x / 100;
    return x * m.Andel;
}

namespace {

// The area a solar measure asks for, before the roof limits it.
float wantedSolarArea(const TotalAnalysÅtgärdClass &m, const MeasureAreas &a, std::string *error) {
    if (m.UnderTyp == 1)
        return m.DataSgn(1);
    if (m.typ == 13 && m.UnderTyp == 2)
        return CalcedSolarAreaFromHotWater(m, a);
    if (m.typ == 14 && m.UnderTyp >= 2 && m.UnderTyp <= 4) {
        // D1 % of the electricity need, at kSolarCellYield kWh per m² of cells.
        const double need = static_cast<double>(a.lastElectricity) * a.Totalyta;
        // 50 kWh/m² on 1000 m² is a need of 50000 kWh; D1 = 20 asks for 10000 of it, which takes
        // 100 m² of cells at Andel 1.
        return static_cast<float>(need * m.DataSgn(1) / 100 / kSolarCellYield * m.Andel);
    }
    if (error != nullptr)
        *error = "Fel undertyp";
    return 0;
}

} // namespace

float SolarMeasureArea(const TotalAnalysÅtgärdClass &m, const MeasureAreas &a, std::string *error) {
    if (m.typ != 13 && m.typ != 14)
        return 0;
    // The units the measure puts in are limited to the free roof, so is what it pays for.
    return std::min(wantedSolarArea(m, a, error), a.freeRoof);
}

// Types other than 13 and 14 get 0, so the call also overwrites an area such a measure held. No
// error string is passed, so a subtype without a rule raises no text here.
void SetÅtgärdadArea(TotalAnalysÅtgärdClass &m, const MeasureAreas &a) {
    m.ÅtgärdadArea = SolarMeasureArea(m, a);
}

float NormAreaI(TotalAnalysÅtgärdClass &m, int unit, const MeasureAreas &a) {
    // Refreshed before the branches because unit 8, through TreatedArea, and units 10..15 read the
    // field.
    SetÅtgärdadArea(m, a);
    if (unit >= 0 && unit <= 2)
        return 1;
    if (unit >= 3 && unit <= 7)
        return buildingArea(unit - 3, a);
    if (unit == 8)
        return TreatedArea(m, a);
    if (unit == 9)
        return a.Totalyta / 75; // apartments of 75 m²
    return unit >= 10 && unit <= 15 ? m.ÅtgärdadArea : 0;
}

float NormDriftAreaI(TotalAnalysÅtgärdClass &m, int unit, const MeasureAreas &a) {
    SetÅtgärdadArea(m, a);
    switch (unit) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
        return 1;
    case 5:
    case 6:
        return a.Totalyta;
    case 7:
    case 8:
    case 9:
        return TreatedArea(m, a);
    case 10:
    // Units 17..23 are the monthly twins of 10..16 and share their areas; NormDriftKostnadsFaktorI
    // applies the 12 months.
    case 17:
        return netWall(m, a);
    case 11:
    case 18:
        return a.roof * m.Andel;
    case 12:
    case 19:
        return a.slab * m.Andel;
    case 13:
    case 20:
        return windows(m, a);
    case 14:
    case 15:
    case 16:
    case 21:
    case 22:
    case 23:
        return a.Totalyta * m.Andel;
    default:
        return 0;
    }
}

float NormKostnadsFaktorI(TotalAnalysÅtgärdClass &m, int unit, const MeasureAreas &a) {
    if (unit >= 0 && unit <= 2) {
        static const float scale[] = {1, 1000, 1000000};
        return scale[unit];
    }
    if (unit >= 3 && unit <= 7)
        return buildingArea(unit - 3, a);
    if (unit == 9)
        return 1;
    // -1 marks a unit outside the list, as distinct from 0, the factor when no area is treated.
    if (unit != 8 && unit != 10)
        return -1;
    SetÅtgärdadArea(m, a);
    return unit == 8 ? TreatedArea(m, a) : m.ÅtgärdadArea;
}

float NormKostnadI(TotalAnalysÅtgärdClass &m, int unit, const MeasureAreas &a) {
    return NormKostnadsFaktorI(m, unit, a) * m.kostnad;
}

float TotalKostnad(TotalAnalysÅtgärdClass &m, const MeasureAreas &a) {
    return NormKostnadI(m, m.KostnadSort, a);
}

float NormDriftKostnadsFaktorI(TotalAnalysÅtgärdClass &m, int unit, const MeasureAreas &a) {
    if (unit >= 0 && unit <= 4) {
        static const float factors[] = {1, 1000, 1000000, 12, 12000};
        return factors[unit];
    }
    if (unit == 25)
        return 0;
    if (unit < 0 || unit > 25)
        return -1;
    const float area = NormDriftAreaI(m, unit, a);
    // Monthly units are multiplied by 12 and kkr by 1000 to reach kr per year. Unit 9 with 200 m²
    // gives 2400, so 5 kr per m² and month costs 12000 kr a year.
    switch (unit) {
    case 6:
    case 9:
        return area * 12;
    case 8:
        return area * 1000;
    default:
        return unit >= 17 ? area * 12 : area;
    }
}

float NormDriftKostnadI(TotalAnalysÅtgärdClass &m, int unit, const MeasureAreas &a) {
    return NormDriftKostnadsFaktorI(m, unit, a) * m.DriftKostnad;
}

float NormDriftKostnad(TotalAnalysÅtgärdClass &m, const MeasureAreas &a) {
    return NormDriftKostnadI(m, m.DriftKostnadSort, a);
}

float CalcArea(TotalAnalysÅtgärdClass &m, int index, const MeasureAreas &a, std::string *message) {
    // Any index but 0 becomes k = 0 and gives no area. message is written in the default case
    // only.
    const int k = index == 0 ? m.KostnadSort : 0;
    switch (k) {
    case 0:
        return 0;
    case 1:
        return a.Totalyta;
    case 2:
        return wallTotal(a) - windowTotal(a);
    case 3:
        return wallTotal(a) + a.roof + a.slab;
    case 4:
        return TreatedArea(m, a);
    case 5:
        return windowTotal(a);
    case 6:
        return a.roof;
    case 7:
        return a.slab;
    case 10:
        return CalcedSolarAreaFromHotWater(m, a);
    default:
        if (message != nullptr)
            *message = "This is jet still tio come!";
        return 0;
    }
}

} // namespace qel
