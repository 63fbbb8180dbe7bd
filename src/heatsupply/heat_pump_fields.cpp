#include "heatsupply/heat_pump_fields.h"

#include "common/format_pattern.h"
#include "common/services.h"
#include "heatsupply/heat_run.h"
#include "heatsupply/primar_energi_units.h"
#include "platform/vb.h"

namespace qel::heat {

namespace {

// Fields 5..10: the system temperatures of hot water (3), radiators (1) and ventilation (2).
constexpr int kServiceOfField[6] = {3, 1, 2, 3, 1, 2};

float *member(PrimärEnergiUnits &u, int i) {
    switch (i) {
    case 0:
        return &u.UMinDt;
    case 1:
        return &u.OutdoorTempMin;
    case 3:
        return &u.SysTempBrineLow;
    case 4:
        return &u.SysTempBrineHigh;
    case 11:
        return &u.OutdoorTempLow;
    case 12:
        return &u.OutdoorTempHigh;
    case 13:
        return &u.BrineLow;
    case 14:
        return &u.BrineHigh;
    case 15:
        return &u.HeatCircHigh;
    case 16:
        return &u.HeatCircLow;
    case 17:
        return &u.COPBrineLowHeatCircHigh;
    case 18:
        return &u.COPBrineHighHeatCircHigh;
    case 19:
        return &u.COPBrineLowHeatCircLow;
    case 20:
        return &u.COPBrineHighHeatCircLow;
    case 21:
        return &u.HeatCircHighLimit;
    case 22:
        return &u.BrineLowLimit;
    case 23:
        return &u.OutdoorTempMax;
    case 24:
        return &u.BrineHighLimit;
    case 25:
        return &u.HeatCircLowLimit;
    default:
        return nullptr;
    }
}

} // namespace

const char *HeatPumpFieldMember(int index) {
    // In field order, as member() and kServiceOfField bind them.
    static constexpr const char *kMembers[kHeatPumpFields] = {
        "UMinDt",           "OutdoorTempMin",          "",
        "SysTempBrineLow",  "SysTempBrineHigh",        "SysTempHeatCircLow(3)",
        "SysTempHeatCircLow(1)", "SysTempHeatCircLow(2)", "SysTempHeatCircHigh(3)",
        "SysTempHeatCircHigh(1)", "SysTempHeatCircHigh(2)", "OutdoorTempLow",
        "OutdoorTempHigh",  "BrineLow",                "BrineHigh",
        "HeatCircHigh",     "HeatCircLow",             "COPBrineLowHeatCircHigh",
        "COPBrineHighHeatCircHigh", "COPBrineLowHeatCircLow", "COPBrineHighHeatCircLow",
        "HeatCircHighLimit", "BrineLowLimit",          "OutdoorTempMax",
        "BrineHighLimit",   "HeatCircLowLimit"};
    return index >= 0 && index < kHeatPumpFields ? kMembers[index] : "";
}

std::string Print_HPtext_UnoData(const PrimärEnergiUnits &unit, int index, const std::string &decimalSign) {
    auto &u = const_cast<PrimärEnergiUnits &>(unit);
    if (index == 2)
        return vb::CStr(static_cast<std::int32_t>(u.NoLoEff));
    if (index >= 5 && index <= 10) {
        const int s = kServiceOfField[index - 5];
        return vb::CStr(index <= 7 ? u.SysTempHeatCircLow(s) : u.SysTempHeatCircHigh(s), decimalSign);
    }
    if (const float *m = member(u, index))
        return vb::CStr(*m, decimalSign);
    return {};
}

HeatPumpFieldTexts Print_HPtext_AllData(const PrimärEnergiUnits &unit, const std::string &decimalSign) {
    HeatPumpFieldTexts t;
    for (int i = 0; i < kHeatPumpFields; ++i)
        t[static_cast<std::size_t>(i)] = Print_HPtext_UnoData(unit, i, decimalSign);
    return t;
}

bool Read_HPtext_UnoData(PrimärEnergiUnits &u, int index, const std::string &text, const Services &services) {
    if (index < 0 || index >= kHeatPumpFields)
        return false;
    const double v = NumValue(text, services);
    if (index == 2) {
        // The flag has no stored form beyond 16 bits; such a text leaves it.
        if (v > -32768.5 && v < 32767.5)
            u.NoLoEff = vb::CInt(v);
        return true;
    }
    const float f = static_cast<float>(v);
    if (index >= 5 && index <= 10) {
        const int s = kServiceOfField[index - 5];
        if (index <= 7)
            u.SysTempHeatCircLow(s, f);
        else
            u.SysTempHeatCircHigh(s, f);
        return true;
    }
    *member(u, index) = f;
    return true;
}

void Read_HPtext_AllData(PrimärEnergiUnits &unit, const HeatPumpFieldTexts &fields,
                         const Services &services) {
    for (int i = 0; i < kHeatPumpFields; ++i)
        Read_HPtext_UnoData(unit, i, fields[static_cast<std::size_t>(i)], services);
}

std::array<std::string, 19> heatPumpResultRows(const HeatPumpFieldTexts &fields,
                                               const std::string &outdoorTemp,
                                               const std::function<std::string(int)> &texts,
                                               const Services &services, const std::string &decimalSign) {
    std::array<std::string, 19> res;
    res.fill("-");
    res[0] = res[5] = outdoorTemp;
    const std::string marker = texts(5342).substr(0, 8);
    auto invalid = [&](int cell) { return res[static_cast<std::size_t>(cell)].substr(0, 8) == marker; };
    auto F = [&](int field) {
        return static_cast<float>(NumValue(fields[static_cast<std::size_t>(field)], services));
    };
    auto C = [&](int cell) {
        return static_cast<float>(NumValue(res[static_cast<std::size_t>(cell)], services));
    };
    auto show = [&](float v) { return Format(v, "0.00", NumberFormat{decimalSign, ""}); };

    // System temperature (below/above texts 5347/5344) or COP in one column (5348/5345).
    auto line = [&](int row, int input, int x1, int x2, int low, int high, int y1, int y2, int below,
                    int above) {
        std::string &out = res[static_cast<std::size_t>(row)];
        if (invalid(input)) {
            out = texts(5349);
            return;
        }
        const float x = C(input);
        if (x < F(low))
            out = texts(below);
        else if (x > F(high))
            out = texts(above);
        else
            out = show(InterpolateLinearClamped(x, F(x1), F(x2), F(y1), F(y2)));
    };
    auto atBrine = [&](int row, int y1, int y2) {
        std::string &out = res[static_cast<std::size_t>(row)];
        if (invalid(6)) {
            out = texts(5349);
            return;
        }
        const float x = C(6);
        if (x < F(22)) {
            out = texts(5346);
        } else if (x > F(24)) {
            out = texts(5343);
        } else if (invalid(y1) && invalid(y2)) {
            out = texts(5350);
        } else if (invalid(y1) || invalid(y2)) {
            out = res[static_cast<std::size_t>(invalid(y1) ? y2 : y1)];
        } else if (x < F(13) || x > F(14)) {
            out = texts(5348);
        } else {
            out = show(InterpolateLinearClamped(x, F(13), F(14), C(y1), C(y2)));
        }
    };

    // Cell 0's rows, then cell 5's, each followed by what depends on it.
    const int sysY[4][2] = {{5, 8}, {6, 9}, {7, 10}, {3, 4}};
    for (int r = 0; r < 4; ++r)
        line(1 + r, 0, 11, 12, 1, 23, sysY[r][0], sysY[r][1], 5347, 5344);
    const int rows5[4] = {7, 8, 9, 6};
    for (int r = 0; r < 4; ++r)
        line(rows5[r], 5, 11, 12, 1, 23, sysY[r][0], sysY[r][1], 5347, 5344);
    for (int k = 0; k < 3; ++k) {
        line(10 + k, 7 + k, 16, 15, 25, 21, 19, 17, 5348, 5345);
        line(13 + k, 7 + k, 16, 15, 25, 21, 20, 18, 5348, 5345);
    }
    for (int k = 0; k < 3; ++k)
        atBrine(16 + k, 10 + k, 13 + k);
    return res;
}

} // namespace qel::heat
