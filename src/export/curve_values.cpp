/*
 * Works out what a single cell, header or list entry of the curve export holds. A list index q
 * means the same thing in every function here: fixed entries first, then six per production unit,
 * then five for hot water, so the hot-water range moves with the unit count and is tested against
 * CurveList before any fixed number. GetValue checks position and day part, reads the run's tables
 * once per day type and lets SD merge the two readings. Missing values and unknown indexes travel
 * as the marker numbers kNoValue and kNoRule, while a value that cannot be worked out is thrown as
 * CurveExportFault.
 */
#include "export/curve_values.h"

#include "platform/vb.h"

namespace qel {

// Mode 0 weights five weekdays against two holidays: 70 and 35 give (350 + 70) / 7 = 60. An
// unknown mode stays recognisable in the result, since mode 7 gives -1007.
float SD(float weekday, float holiday, int mode) {
    switch (mode) {
    case 0:
        return (5.0f * weekday + 2.0f * holiday) / 7.0f;
    case 1:
        return kNoValue;
    case -1:
    case 2:
        return weekday;
    case 3:
        return holiday;
    case 4:
        return weekday + holiday;
    default:
        return kNoRule - static_cast<float>(mode);
    }
}

// The bounds come first because the end of the list depends on the units: with two units hot water
// starts at 33 and the count is 38, so 37 is a Power and 38 is Unavailable. The default branch
// takes in the unit and hot-water entries.
CurveKind kindOf(int q, const CurveList &list) {
    if (q <= 0)
        return CurveKind::None;
    if (q >= list.count())
        return CurveKind::Unavailable;
    switch (q) {
    case 1:
        return CurveKind::Outdoor;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 8:
    case 12:
        return CurveKind::Level;
    case 15:
    case 19:
    case 20:
        return CurveKind::NotCalculated;
    case 13:
        return CurveKind::CumHours;
    case 14:
        return CurveKind::Summed;
    default:
        return CurveKind::Power;
    }
}

namespace {

// Accepts -100..100, which is -50..50 °C. The fault reports degrees, not the class, so position
// 104 is shown as 52.
int classOf(double p) {
    const std::int16_t t = vb::CInt(p);
    if (t < -100 || t > 100)
        throw CurveExportFault(kOutdoorTempText, vb::CStr(p / 2.0), kOutsideClassesText);
    return t;
}

// The caller passes lowest 0 where the table also has a whole-day part, and 1 where only day and
// night exist.
void checkDayPart(int d, int lowest) {
    if (d < lowest || d > 2)
        throw CurveExportFault(kDayPartText, std::to_string(d), kNoValuesText);
}

// Hot-water entry i (0..4) reads kind: heat, losses to the heated zone, to the unheated zone, the
// heating of the heated zone, the primary need.
constexpr std::array<int, 5> kHotWaterKind{3, 1, 2, 4, 0};

// Hours are shared out between the day types, not averaged as SD does: 70 h become 50 for the
// weekday and 20 for the holiday, and the mean and the sum both keep all 70.
float hourQuantity(float hours, int week) {
    switch (week) {
    case -1:
    case 0:
    case 4:
        return hours;
    case 1:
        return kNoValue;
    case 2:
        return hours * 5.0f / 7.0f;
    case 3:
        return hours * 2.0f / 7.0f;
    default:
        return 0.0f;
    }
}

} // namespace

float GetValue(int d, double p, int q, const CurveValueState &s, const CurveList &list,
               const CurveRunTables &r) {
    const int first = list.hotWaterFirst();
    // Entries 0 and 1 return before classOf, so a temperature outside the classes can still be
    // shown; position 7 gives 3.5 °C.
    if (q == 0)
        return kNoValue;
    if (q == 1)
        return static_cast<float>(p / 2.0);
    const int t = classOf(p);
    auto both = [&](auto read) { return SD(read(1), read(2), s.week); };
    if (q >= first && q < first + 5) {
        checkDayPart(d, 0);
        const int kind = kHotWaterKind[static_cast<std::size_t>(q - first)];
        return both([&](int w) { return r.HotWaterByClass(w, kind, d, t); });
    }
    if (q == 2) {
        checkDayPart(d, 0);
        return r.TempOfClass(t, d);
    }
    // From here on the whole day (0) is refused, even for the entries that have no value.
    checkDayPart(d, 1);
    switch (q) {
    case 3:
        return both([&](int w) { return r.IndoorTempTable(w, d + 2, t); });
    case 4:
        return both([&](int w) { return r.IndoorTempTable(w, 1, t); });
    case 5:
        return both([&](int w) { return r.IndoorTempTable(w, 2, t); });
    // The column order is reversed here: the day reads column 1 and the night column 0.
    case 6:
        return both([&](int w) { return r.IndoorTempFreq(w, 2 - d, t); });
    case 7:
        return both([&](int w) { return r.AirFlowByClass(w, d, t); });
    case 8:
        return both([&](int w) { return r.BalanceTemp(w, d, t); });
    case 9:
        return both([&](int w) { return r.ClassHeatPower(w, 3, d, t) + r.ClassHeatPower(w, 2, d, t); });
    case 10:
        return both([&](int w) { return r.ClassHeatPower(w, 1, d, t); });
    // The solar table is looked up by the temperature used for the class, not by the class itself:
    // 3.2 °C becomes 6.4 and so class 6. This second classOf can throw too.
    case 11: {
        const int solar = classOf(2.0 * static_cast<double>(r.TempOfClass(t, d)));
        return both([&](int w) { return r.SolarLoadByTempClass(w, 4, d, solar); });
    }
    case 12:
        return both([&](int w) { return r.SupplyAirByTempClass(w, d + 2, t); });
    case 13:
        return hourQuantity(
            s.hourFactor[static_cast<std::size_t>(d)] * s.cumHours[static_cast<std::size_t>(d)], s.week);
    case 14:
        return hourQuantity(s.hourFactor[static_cast<std::size_t>(d)] * r.MonthClassHours(t, d), s.week);
    case 15:
    case 19:
    case 20:
        return kNoValue;
    case 16:
        return both([&](int w) { return r.ClassHeatPower(w, 0, d, t); });
    case 17:
        return both([&](int w) { return r.ClassHeatPower(w, 2, d, t); });
    case 18:
        return both([&](int w) { return r.ClassHeatPower(w, 3, d, t); });
    default:
        break;
    }
    if (q >= 21 && q < first) {
        const float area = r.FloorArea();
        if (area == 0.0f)
            throw CurveExportFault(kNoAreaForUnitsText);
        // Index 28 is unit 2, use 2: 7 / 6 + 1 and 7 % 6 + 1. The factor 1000 turns kW per m² into
        // W per m².
        const int n = (q - 21) / 6 + 1;
        const int u = (q - 21) % 6 + 1;
        return both([&](int w) { return r.PowerByUse(w, n, u, d, t) / area * 1000.0f; });
    }
    return kNoRule;
}

namespace {

const std::array<const char *, 5> kHotWaterEntries{
    "Tappvarmvattenvärme", "Tappvarmvatten förluster till uppvärmd zon",
    "Tappvarmvatten förluster till ouppvärmd zon", "Tappvarmvattnets värming av uppvärmd zon",
    "Tappvarmvattnets primärkrav"};

constexpr std::array<int, 3> kUseText{5431, 5470, 5468};
constexpr std::array<int, 3> kUseHeader{7497, 7498, 7499};

std::string replaceAll(std::string s, const std::string &from, const std::string &to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again.
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

} // namespace

std::string ListEntry(int q, const CurveList &list, const TextByNumber &text) {
    const int first = list.hotWaterFirst();
    if (q >= first && q < first + 5)
        return kHotWaterEntries[static_cast<std::size_t>(q - first)];
    if (q == 0)
        return text(1005);
    if (q == 1 || q == 2)
        return text(1002 + q);
    // Must precede the 3..18 range, which would otherwise return entry 15 without its mark.
    if (kindOf(q, list) == CurveKind::NotCalculated)
        return (q == 15 ? text(1003 + q) : text(7476 + q)) + " (" + text(kNotCalculatedText) + ")";
    if (q >= 3 && q <= 18)
        return text(1003 + q);
    if (q >= 21 && q < first) {
        const int u = (q - 21) / 6 + 1;
        const int k = (q - 21) % 6;
        const std::string name = u <= static_cast<int>(list.unitNames.size())
                                     ? list.unitNames[static_cast<std::size_t>(u - 1)]
                                     : "";
        return name + " " + std::to_string(u) + " " + text(k < 3 ? 7493 : 7494) + " " +
               text(kUseText[static_cast<std::size_t>(k % 3)]);
    }
    return {};
}

std::string GetHeader(int q, const CurveList &list, const TextByNumber &text, bool energy, int month) {
    const int first = list.hotWaterFirst();
    std::string h;
    if (q >= first && q < first + 5)
        h = kHotWaterEntries[static_cast<std::size_t>(q - first)];
    else if (q == 0)
        h.clear();
    else if (q >= 1 && q <= 18)
        h = text(1026 + q);
    else if (q == 19 || q == 20)
        h = text(7476 + q) + " [W/m²]";
    else if (q >= 21 && q < first) {
        const int u = (q - 21) / 6 + 1;
        const int k = (q - 21) % 6;
        h = "U" + std::to_string(u) + " " + text(k < 3 ? 7500 : 7501) + " " +
            text(kUseHeader[static_cast<std::size_t>(k % 3)]) + " [W/m²]";
    } else
        h = text(1045) + std::to_string(q);
    // Only headers that carry "[W/m²]" change; temperatures, hours and the hot-water names pass
    // through as they are.
    if (energy)
        h = replaceAll(h, "[W/m²]", month == 0 ? "[kWh/m²]" : "[Wh/m²]");
    return h;
}

std::string Delimiter(int option, const std::string &ownText, const std::string &previous) {
    static constexpr std::array<const char *, 8> fixed{"\t", " ", ",", ";", ":", ".", "-", "/"};
    if (option >= 0 && option < 8)
        return fixed[static_cast<std::size_t>(option)];
    if (option == 8) {
        // An empty own text gives an empty delimiter, not the previous one.
        if (ownText.empty())
            return {};
        // The first character, whole even where it takes more than one byte.
        std::size_t n = 1;
        // UTF-8 continuation bytes have the top bits 10, so a two-byte "é" ends with n = 2.
        while (n < ownText.size() && (static_cast<unsigned char>(ownText[n]) & 0xC0) == 0x80)
            ++n;
        return ownText.substr(0, n);
    }
    return previous;
}

} // namespace qel
