#include "export/climate_control_section.h"

#include "common/format_pattern.h"
#include "export/input_data_export.h"
#include "loads/shema.h"
#include "loads/shema_grupp.h"
#include "project/project_model.h"

#include <algorithm>
#include <exception>

namespace qel {

namespace {

constexpr const char *kTab = "\t";
constexpr const char *kEnd = "\r\n";

// Lower case of the letters the language texts use.
std::string lowerCase(std::string s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 'A' && c <= 'Z')
            s[i] = static_cast<char>(c - 'A' + 'a');
        else if (c == 0xC3 && i + 1 < s.size()) {
            const auto n = static_cast<unsigned char>(s[i + 1]);
            if (n >= 0x80 && n <= 0x9E && n != 0x97)
                s[i + 1] = static_cast<char>(n + 0x20);
            ++i;
        }
    }
    return s;
}

void write(std::string &out, const Project &p, ShemaGrupp &gs, int d, const TextByNumber &text,
           const NumberFormat &format) {
    auto n = [&](float v) { return LocalForm(v, format); };
    auto one = [&](float v) { return Format(v, "0.0", format); };
    auto line = [&](const std::string &label, std::initializer_list<std::string> values) {
        out += label;
        for (const std::string &v : values)
            out += kTab + v;
        out += kEnd;
    };
    auto t = [&](int k) { return text(k); };
    line(t(892), {});
    const float minTemp = p.Lv_MinTillatenTemp(d, 1);
    const float maxTemp = p.Lv_MaxTillatenTemp(d, 1);
    const float setTemp = p.Lv_BörTemp(d, 1);
    switch (p.Qe_Systemval(d)) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
        line(t(893), {t(894 + p.Qe_Systemval(d))});
        break;
    case 5:
        line(t(893), {lowerCase(t(3990))});
        break;
    default:
        break;
    }
    line(t(899), {n(minTemp)});
    if (maxTemp < 100) {
        if (setTemp > -900)
            line(t(901), {n(setTemp)});
        else
            line(t(900), {});
        line(t(902), {n(maxTemp)});
    }
    line(t(903), {t(481), t(480)});
    line(t(904), {n(p.WinOpenTempHigh), n(p.WinOpening1), n(p.WinOpening2)});
    line(t(905), {n(p.WinOpenTempLow), n(p.WinOpening3), n(p.WinOpening4)});
    line(t(906), {n(p.WinOpenMode == 0 ? minTemp : p.WinOpenTempLow)});
    if (p.Bl_UserFlowSel(d) != 0)
        line(t(907), {n(p.Qe_SupplyAirFlow_Dim(d))});
    else
        line(t(908), {n(p.Qe_SupplyAirFlow_Max(d))});
    line("", {t(481), t(480)});
    line(t(909), {n(p.Qe_HygienFlow(d, 1)), n(p.Qe_HygienFlow(d, 2))});
    line(t(910), {n(p.Qe_UteTempMax_inblås(d)), t(911), n(p.Qe_SupplyAirTemp_low(d))});
    line(t(912), {n(p.Qe_UteTempMin_inblås(d)), t(911), n(p.Qe_SupplyAirTemp_high(d))});
    if (p.Qe_FlowSort(4) == 0)
        line(t(913), {n(p.Qe_MinFlow(d, 0)), t(914)});
    else if (p.Qe_FlowSort(4) == 1)
        line(t(913), {n(p.Qe_MinFlow(d, 1)), "[l/s m²]"});
    if (p.Qe_FlowSort(5) == 0)
        line(t(916), {n(p.Qe_DFlowBreak(d, 0)), t(917)});
    else if (p.Qe_FlowSort(5) == 1)
        line(t(916), {n(p.Qe_DFlowBreak(d, 1)), t(918)});
    if (p.Bl_TwoFlow(d) != 0)
        line(t(919), {});
    if (p.Qe_NightOnlyLowFlow(d) != 0)
        line(t(920), {});
    line(t(p.Qe_NightFan(d) != 0 ? 921 : 922), {});
    line(t(p.Qe_CoolRegen(d) != 0 ? 923 : 924), {});
    line(t(p.Qe_FreqContr(d) != 0 ? 925 : 926), {});
    line(t(927), {n(p.Qe_Fantal(d))});
    line(t(3258) + " [%]", {n(p.Qe_Verkningsgrad(d))});
    if (p.Bl_AC(d) != 0)
        line(t(p.Qe_CoolFactor(d) == 1.0f ? 929 : 930), {n(p.Qe_CoolFactor(d))});
    if (p.Bl_FreeCool(d) != 0)
        line(t(931), {n(p.Qe_FreeCoolTemp(d))});
    if (p.Bl_ForcedNightCool(d) != 0) {
        const std::int16_t mode = p.NightCoolStartMode;
        if (mode >= 0 && mode <= 2)
            line(t(932 + mode), {});
        else
            out += t(936) + one(static_cast<float>(mode)) + ")" + kEnd;
        line(t(937), {one(p.NightCoolMinTempUte), "[°C]"});
        line(t(938), {one(p.NightCoolMaxTempUte), "[°C]"});
        line(t(p.NightCoolLowTempAction != 0 ? 940 : 939), {});
        line(t(941), {one(p.NightCoolMinInAirAuto == 1 ? p.Qe_SupplyAirTemp_low(d) : p.NightCoolMinInAirTemp),
                      "[°C]"});
        if (p.NightCoolUseChiller == 1.0f) {
            // The chiller's line and the supply-air line form one line.
            out += t(942);
            line(t(943),
                 {one(p.NightCoolMaxInAirAuto == 1 ? p.Qe_SupplyAirTemp_high(d) : p.NightCoolMaxInAirTemp),
                  "[°C]"});
        } else {
            line(t(944), {});
        }
        if (p.WinOpenMode == 0) {
            line(" ", {"", "", t(945), t(946)});
            line(t(947), {one(p.WinOpenTempLow), t(948), one(p.WinOpening3), one(p.WinOpening4), "[°C]"});
            line(t(949), {one(p.WinOpenTempHigh), t(948), one(p.WinOpening1), one(p.WinOpening2), "[°C]"});
            line(t(950), {n(minTemp)});
        }
    }
    if (gs.ExistShema(d, 0, 1, 1) <= 0)
        return;
    const Shema &s = *gs.LShema(d, 0, 1, 1);
    // The points run to Ntal + 1, within the schedule's hundred rows.
    const int last = std::clamp<int>(s.Ntal, -1, Shema::kLastRow - 1);
    out += t(951) + std::to_string(last + 1) + t(889) + kEnd;
    for (int i = 0; i <= last; ++i) {
        const float level = s.Mat(i, 1);
        out += t(890) + KlSl(s.Mat(i, 0)) + t(891) + KlSl(s.Mat(i + 1, 0)) +
               t(level == 0.0f   ? 952
                 : level == 1.0f ? 953
                                 : 954) +
               kEnd;
    }
}

} // namespace

std::string ClimateControlSection(const Project &p, ShemaGrupp &schedules, int dayType,
                                  const TextByNumber &text, const NumberFormat &format,
                                  std::string *failure) {
    std::string out;
    try {
        write(out, p, schedules, dayType, text, format);
    } catch (const std::exception &e) {
        if (failure)
            *failure = e.what();
    }
    return out;
}

} // namespace qel
