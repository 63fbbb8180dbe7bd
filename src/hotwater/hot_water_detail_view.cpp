/*
 * Fills the hot-water detail table from a model that is already calculated, writing the
 * temperature captions first and then the figures for each year part, week part and day part.
 * RepresentativeClass turns a year part into one temperature class, and the power cells are read
 * from the model at that class. DetailCellText is separate from the fill, which hands over plain
 * numbers; it turns one number into a short cell text.
 */
#include "hotwater/hot_water_detail_view.h"

#include "common/format_pattern.h"
#include "hotwater/hot_water_class.h"
#include "platform/vb.h"

#include <cmath>

namespace qel {

// Classes are half degrees, so a temperature's class is twice its value. With winter 5 and summer
// 15 the year gets class 20 (10 °C), winter 8 (4 °C) and summer 32 (16 °C). One missing
// temperature leaves all three year parts without a class.
std::optional<int> RepresentativeClass(const HotWater_Class &m, int yearPart) {
    if (m.SommerTemp == -999 || m.WinterTemp == -999)
        return std::nullopt;
    double c;
    if (yearPart == 0)
        c = static_cast<double>(m.SommerTemp) + m.WinterTemp;
    else if (yearPart == 1)
        c = 2.0 * m.WinterTemp - 2;
    else
        c = 2.0 * m.SommerTemp + 2;
    const double rounded = vb::roundHalfEven(c);
    if (rounded < kHotWaterClassMin || rounded > kHotWaterClassMax)
        return std::nullopt;
    return static_cast<int>(rounded);
}

std::string DetailCellText(double value, const NumberFormat &format) {
    // Narrowing to float drops the last digits of a double, so 0.1 + 0.2 counts as the short text
    // 0.3 and not as a long one.
    const std::string plain = vb::CStr(static_cast<float>(value), format.decimalSign);
    if (plain.size() <= 5)
        return plain;
    const double magnitude = std::fabs(value);
    const char *pattern = magnitude < 1 ? "0.00" : magnitude < 10 ? "0.0" : magnitude < 1000 ? "0" : "0.0E00";
    return Format(value, pattern, format);
}

void FillHotWaterDetailTable(HotWaterDetailTable &t, const HotWater_Class &m, float floorArea,
                             const NumberFormat &format) {
    t.Color3D();
    t.ClearRows();
    auto f = [&format](double v, const char *pattern) { return Format(v, pattern, format); };
    const float winterShare = m.WinterTempAndel, summerShare = m.SommerTempAndel,
                between = m.BetweenTempAndel;
    t.SuperHead(1, "När utetemp är under " + f(m.WinterTemp, "0.0") + "°C det motsvarar " +
                       f(winterShare * 100.0f, "0") + "% eller " + f(winterShare * 8760.0f, "0") + "tim)");
    t.SuperHead(2, "När utetemp är över " + f(m.SommerTemp, "0.0") + "°C det motsvarar " +
                       f(summerShare * 100.0f, "0") + "% eller " + f(summerShare * 8760.0f, "0") + "tim)");
    // The part between the two limits is halved: with winter 0.3, summer 0.2 and between 0.5, the
    // winter half-year is 0.55 * 8760 = 4818 hours and the summer one 3942.
    t.SuperHead(0, "Med mellanliggande del " + f(between * 100.0f, "0") + "% består vinterhalvåret av" +
                       f((between / 2 + winterShare) * 8760.0f, "0") + "tim " + "och sommarhalvåret av " +
                       f((between / 2 + summerShare) * 8760.0f, "0") + "tim ");

    t.SetHead(0, 1, "Fördelning");
    t.SetSort(0, 1, "[%]");
    t.SetHead(1, 1, "Fördelning/100");
    t.SetSort(1, 1, "[%]");
    t.SetHead(2, 1, "Fördelning komp");
    t.SetSort(2, 1, "[%]");
    t.SetHead(3, 1, "Fördelning show");
    t.SetSort(3, 1, "[%]");
    t.SetHead(4, 1, "Part");
    t.SetSort(4, 1, "[%]");
    t.SetHead(5, 1, f(m.Annly_Power, "0.0"));
    t.SetHead(8, 2, f(m.Annly_AveragePower, "0.0"));
    t.SetSort(8, 1, "[W/m2]");
    t.SetHead(9, 1, "Tid");
    t.SetSort(9, 1, "[tim]");
    for (int y = 0; y <= 2; ++y) {
        const std::optional<int> c = RepresentativeClass(m, y);
        for (int w = 0; w <= 2; ++w)
            for (int d = 0; d <= 2; ++d) {
                const double share = m.GetDistrubFactors(y, w, d);
                t.SetData(y, w, d, 0, 1, share * 100);
                t.SetData(y, w, d, 1, 1, share);
                t.SetData(y, w, d, 2, 1, m.GetDistrubFactorsC(y, w, d));
                t.SetData(y, w, d, 3, 1, m.GetDistrubFactorsShow(y, w, d));
                t.SetData(y, w, d, 4, 1, m.GetPartOfFactors(y, w, d));
                if (c) {
                    const double power = m.AveragePower(w, d, *c);
                    // The factor 8.76 turns W into kWh a year and the division by 1000 gives MWh:
                    // 2 W/m² over 1000 m² is 17.52.
                    t.SetData(y, w, d, 5, 2, power * 8.76 * floorArea / 1000);
                    t.SetData(y, w, d, 8, 1, power);
                }
                t.SetData(y, w, d, 9, 1, std::floor(share * 8760));
            }
    }
    t.SetHead(6, 2, "Andel av året");
    t.SetSort(6, 2, "%");
    // The loop above leaves rows 6 and 7 alone, so the cells set from here on are the only ones in
    // those rows.
    t.SetData(1, 1, 2, 6, 2, m.WinterTempAndel);
    t.SetData(2, 1, 2, 6, 2, m.SommerTempAndel);
    t.SetData(0, 1, 2, 6, 2, m.BetweenTempAndel);
    t.SetData(1, 0, 2, 6, 2, m.WinterPart * m.GetPartOfFactors(1, 0, 0));
    t.SetData(2, 0, 2, 6, 2, m.SommerPart * m.GetPartOfFactors(2, 0, 0));
    t.SetData(1, 0, 2, 7, 2, m.GetPartOfFactors(1, 0, 0));
    t.SetData(2, 0, 2, 7, 2, m.GetPartOfFactors(2, 0, 0));
}

} // namespace qel
