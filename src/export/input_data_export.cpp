/*
 * Composes the export as one string: BuildInputExport calls the section functions for the ticked
 * choices and joins their results. The sections defined here read the project, fetch labels by
 * text number and return finished lines, keeping no state between calls. Construction values
 * mostly use PointForm, which ignores the regional decimal sign, while the hot-water and
 * extra-electricity sections use LocalForm. A floor area of 0 ends the whole export by exception;
 * a climate-control failure comes back as a message beside the text.
 */
#include "export/input_data_export.h"

#include "common/format_pattern.h"
#include "export/climate_control_section.h"
#include "export/internal_heat_section.h"
#include "platform/vb.h"
#include "project/project_model.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {
constexpr const char *kTab = "\t";
constexpr const char *kEnd = "\r\n";
constexpr int kNoAreaForHeightText = 6415; // "The heated floor area is 0 m², so the mean room height ..."
} // namespace

// Only a zero that starts the number is removed, so 10.5 keeps its digits while -0.5 becomes "-.5"
// with the minus in place. The blank fills the position of the sign.
std::string PointForm(float v) {
    std::string s = vb::CStr(v);
    if (s.rfind("0.", 0) == 0)
        s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0)
        s.erase(1, 1);
    return v >= 0.0f ? ' ' + s : s;
}

std::string LocalForm(float v, const NumberFormat &format) {
    return vb::CStr(v, format.decimalSign);
}

// The comparison is exact, so 1.5 is not rounded to a named class but written with two decimals,
// as "1,50" under a decimal comma.
std::string HeavinessForm(float v, const TextByNumber &text, const NumberFormat &format) {
    if (v == 0.0f || v == 1.0f || v == 2.0f)
        return text(369 + static_cast<int>(v));
    return Format(v, "0.00", format);
}

// The hours are truncated before formatting and the minutes are what is left: 95 gives 1 and 95 -
// 60 = 35, so "01:35". Hours do not wrap at 24: 1500 gives "25:00".
std::string KlSl(float minutes) {
    const double hours = std::trunc(static_cast<double>(minutes) / 60.0);
    const double rest = static_cast<double>(minutes) - 60.0 * hours;
    return Format(hours, "00") + ":" + Format(rest, "00");
}

// Label 832 + k belongs to Bs_beskriv(k), so texts 832 to 838 must keep the order of the fields.
std::string IdentitySection(const Project &p, const TextByNumber &text) {
    std::string out;
    for (int k = 0; k <= 6; ++k)
        out += text(832 + k) + p.Bs_beskriv(k) + kEnd;
    return out;
}

std::string ConstructionSection(const Project &p, const std::string &climateName, const TextByNumber &text,
                                const NumberFormat &format) {
    // Stops before any line is composed, because the mean room height below divides by this area;
    // Exportf::build() shows the text and delivers nothing.
    if (p.Qe_Totalyta == 0.0f)
        throw InputExportFault(text(kNoAreaForHeightText));
    std::string out;
    auto line = [&](int label, const std::string &value) { out += text(label) + kTab + value + kEnd; };
    // value is called with d from 0 to 3 and gives one column per call, so the results stand under
    // the four texts of heading().
    auto directions = [&](int label, auto value) {
        out += text(label);
        for (int d = 0; d <= 3; ++d)
            out += kTab + value(d);
        out += kEnd;
    };
    auto heading = [&] {
        for (int n = 846; n <= 849; ++n)
            out += kTab + text(n);
        out += kEnd;
    };
    out += text(839) + kEnd;
    out += text(1467) + ":" + kTab + climateName + kEnd;
    // A volume of 250 over an area of 100 gives "2,5" under a decimal comma, whereas the volume
    // itself, under label 843, is " 250" in any region.
    line(374, LocalForm(p.Qe_VOLYM / p.Qe_Totalyta, format));
    out += text(841) + kTab + PointForm(p.Qe_Leaking) + kTab + text(842) + kTab + PointForm(p.Qe_Leakfakt) +
           kEnd;
    line(843, PointForm(p.Qe_VOLYM));
    line(844, PointForm(p.Lv_MaxStoreEffekt));
    line(845, PointForm(p.Omgivning.ByggnadsVinkel));
    heading();
    directions(850, [&](int d) { return PointForm(p.Qe_Wall(d, 0)); });
    directions(851, [&](int d) { return HeavinessForm(p.Qe_Wall(d, 1), text, format); });
    directions(852, [&](int d) { return PointForm(p.Qe_Wall(d, 2)); });
    directions(853, [&](int d) { return PointForm(p.Qe_Window(d, 0)); });
    directions(1863, [&](int d) { return PointForm(p.Qe_Window(d, 3)); });
    directions(855, [&](int d) { return PointForm(p.Qe_Window(d, 1)); });
    directions(856, [&](int d) { return PointForm(static_cast<float>(p.Bl_Avskuggning(d))); });
    directions(857, [&](int d) { return PointForm(p.Qe_Window(d, 2)); });
    line(858, PointForm(p.Lv_InternalShade));
    out += text(859) + kEnd;
    // Only window group 1 of the shading is written.
    auto indented = [&](int label, float v) { out += kTab + text(label) + kTab + PointForm(v) + kEnd; };
    indented(860, p.Qe_ShadeOnTemp(1, 0));
    indented(861, p.Qe_ShadeOnTemp(1, 1));
    indented(862, p.Qe_ShadeFaktorDiff(1, 0));
    indented(863, p.Qe_ShadeFaktorDir(1, 0));
    indented(864, p.Qe_ShadeFaktorDiff(1, 1));
    indented(865, p.Qe_ShadeFaktorDir(1, 1));
    line(866, PointForm(p.Qe_Floor(0)));
    line(867, PointForm(p.Qe_Floor(3)));
    line(868, PointForm(p.Qe_Roof(0)));
    line(869, PointForm(p.Qe_Roof(1)));
    line(870, PointForm(p.Qe_Roof(2)));
    line(871, PointForm(p.Qe_Base(0)));
    line(872, PointForm(p.Qe_Base(1)));
    line(873, PointForm(p.Qe_Base(3)));
    heading();
    directions(874, [&](int d) { return PointForm(p.Qe_PortArea(d)); });
    directions(875, [&](int d) { return PointForm(p.Qe_PortUVal(d)); });
    return out;
}

std::string DesignPowerSection(const TextByNumber &text) {
    return text(955) + kEnd;
}

std::string ExtraElectricitySection(const Project &p, const TextByNumber &text, const NumberFormat &format) {
    // The users 0 to the last index; the table holds at most 101.
    const int last = std::clamp<int>(p.Qe_Antal_ExtraEl, -1, 100);
    std::string rows;
    for (int i = 0; i <= last; ++i) {
        const ExtraElEntry &u = p.Qe_ExtraEl(i);
        if (u.Effekt == 0.0f)
            continue;
        rows += u.Beskriv + kTab + LocalForm(u.Antal, format) + kTab + LocalForm(u.Drifttid, format) + kTab +
                std::to_string(u.typ) + kTab + LocalForm(u.Data_1, format) + kTab +
                LocalForm(u.Data_2, format) + kTab + LocalForm(u.Data_3, format) + kTab +
                LocalForm(u.Effekt, format) + kEnd;
    }
    // The rows are collected first so that the column headings are written only when some user has
    // a power other than 0.
    if (rows.empty())
        return text(982) + kEnd;
    return text(817) + kEnd + text(837) + kTab + text(984) + kTab + text(985) + kTab + text(684) + kTab +
           "Data_1" + kTab + "Data_2" + kTab + "Data_3" + kTab + text(989) + kEnd + rows;
}

std::string HotWaterSection(const Project &p, const std::string &yearText, const TextByNumber &text,
                            const NumberFormat &format) {
    const HotWaterRecord &h = p.QVV;
    auto n = [&](float v) { return LocalForm(v, format); };
    auto flag = [](std::int16_t f) { return std::to_string(f); };
    // The demand's floor area is the building's, taken when the dialog was accepted: always derived.
    const std::int16_t areaAuto = 1;
    const float area = h.HotWaterFloorArea;
    const std::string m2 = "m²", ls = "l/s", wm2 = "W/m²", pcs = text(962);
    std::string out = text(818) + kEnd;
    auto line = [&](int label, const std::string &value, const std::string &unit) {
        out += text(label) + kTab + value + kTab + unit + kEnd;
    };
    // The flag digit follows the label without a TAB, and the unit follows the value without one,
    // unlike in line().
    auto flagged = [&](int label, std::int16_t f, const std::string &value, const std::string &unit) {
        out += text(label) + flag(f) + kTab + value + unit + kEnd;
    };
    auto energy = [&] {
        out += text(972) + flag(h.HotWaterEnergyAuto) + kTab + n(h.Ene(0)) + "kWh/m²," + yearText + kEnd;
    };
    if (h.HotWaterBuildingType == 0) {
        // The first quantity the user gave heads the list; those derived from it follow.
        int from = 2;
        // from is the first of the steps 2 to 7 still to be written, so the given quantity and
        // those ahead of it are skipped. With NormflAuto 0 and the two flags tested before it not
        // 0, label 959 heads the list, from is 6, and labels 970 and 971 follow before the energy.
        // A from of 8 leaves only the energy. When several flags are 0, the order of the tests
        // decides which quantity heads the list.
        if (h.QtvvPowAuto == 0) {
            line(957, n(h.Eff(0)), wm2);
            from = 8;
        } else if (h.SannoflAuto == 0) {
            line(958, n(h.Sannofl), ls);
            from = 7;
        } else if (h.NormflAuto == 0) {
            line(959, n(h.Normfl), ls);
            from = 6;
        } else if (h.NormflperAuto == 0) {
            line(960, n(h.Normflper), ls);
            from = 5;
        } else if (h.LagenhAuto == 0) {
            line(961, n(h.Lagenh), pcs);
            from = 4;
        } else {
            line(areaAuto == 0 ? 964 : 965, n(area), m2);
        }
        if (from <= 2)
            out += text(966) + flag(h.LagenhAuto) + kTab + n(h.Lagenh) + kTab + pcs + kEnd;
        if (from <= 3)
            line(967, n(h.Lagenh), pcs);
        if (from <= 4)
            line(968, n(h.Normflper), ls);
        if (from <= 5)
            line(969, n(h.Normfl), ls);
        if (from <= 6)
            line(970, n(h.Sannofl), ls);
        if (from <= 7)
            line(971, n(h.Eff(0)), wm2);
        energy();
    } else if (h.HotWaterBuildingType == 1 || h.HotWaterBuildingType == 2) {
        const bool office = h.HotWaterBuildingType == 1;
        flagged(975, areaAuto, n(area), m2);
        if (office) {
            flagged(976, h.LagenhAuto, n(h.Lagenh), pcs);
            flagged(977, h.LagenhAuto, n(h.Lagenh), pcs);
        } else {
            flagged(966, h.LagenhAuto, n(h.Lagenh), pcs);
        }
        flagged(978, h.NormflperAuto, n(h.Normflper), ls);
        flagged(979, h.NormflAuto, n(h.Normfl), ls);
        flagged(980, h.SannoflAuto, n(h.Sannofl), ls);
        flagged(981, h.QtvvPowAuto, n(h.Eff(0)), wm2);
        energy();
    } else {
        // For any other building type the section is just its heading, without the line of
        // percentages below.
        return out;
    }
    // One percentage is stored and the other is its remainder to 100: 40 is written with 60.
    out += text(973) + kTab + n(h.HotWaterFord) + kTab + text(974) + kTab + n(100.0f - h.HotWaterFord) +
           kTab + "%" + kEnd;
    return out;
}

std::string BuildInputExport(const Project &p, const InputExportChoices &c, const std::string &climateName,
                             const TextByNumber &text, const NumberFormat &format,
                             const std::string &yearText, ShemaGrupp *schedules, int dayType,
                             std::string *climateFailure) {
    std::string out;
    if (c.identity)
        out += IdentitySection(p, text);
    if (c.construction)
        out += ConstructionSection(p, climateName, text, format);
    // Without schedules this section and the climate control are left out silently, even when
    // ticked, since both take the schedules by reference.
    if (c.internalHeat && schedules)
        out += InternalHeatSection(p, *schedules, dayType, {c.simultaneity, c.perRoom}, text, format);
    if (c.climateControl && schedules)
        out += ClimateControlSection(p, *schedules, dayType, text, format, climateFailure);
    if (c.designPower)
        out += DesignPowerSection(text);
    if (c.hotWater)
        out += HotWaterSection(p, yearText, text, format);
    if (c.extraElectricity)
        out += ExtraElectricitySection(p, text, format);
    return out;
}

} // namespace qel
