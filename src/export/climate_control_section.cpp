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

// The section's lines: a label and its values, tab-separated.
struct SectionLines {
    std::string &out;
    const TextByNumber &text;
    const NumberFormat &format;

    std::string n(float v) const { return LocalForm(v, format); }
    std::string one(float v) const { return Format(v, "0.0", format); }
    std::string t(int k) const { return text(k); }
    void line(const std::string &label, std::initializer_list<std::string> values) {
        out += label;
        for (const std::string &v : values)
            out += kTab + v;
        out += kEnd;
    }
};

// The system, the allowed room temperatures and the window airing.
void writeTemperatures(SectionLines &w, const Project &p, int d) {
    w.line(w.t(892), {});
    const float minTemp = p.Lv_MinTillatenTemp(d, 1);
    const float maxTemp = p.Lv_MaxTillatenTemp(d, 1);
    const float setTemp = p.Lv_BörTemp(d, 1);
    switch (p.Qe_Systemval(d)) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
        w.line(w.t(893), {w.t(894 + p.Qe_Systemval(d))});
        break;
    case 5:
        w.line(w.t(893), {lowerCase(w.t(3990))});
        break;
    default:
        break;
    }
    w.line(w.t(899), {w.n(minTemp)});
    if (maxTemp < 100) {
        if (setTemp > -900)
            w.line(w.t(901), {w.n(setTemp)});
        else
            w.line(w.t(900), {});
        w.line(w.t(902), {w.n(maxTemp)});
    }
    w.line(w.t(903), {w.t(481), w.t(480)});
    w.line(w.t(904), {w.n(p.WinOpenTempHigh), w.n(p.WinOpening1), w.n(p.WinOpening2)});
    w.line(w.t(905), {w.n(p.WinOpenTempLow), w.n(p.WinOpening3), w.n(p.WinOpening4)});
    w.line(w.t(906), {w.n(p.WinOpenMode == 0 ? minTemp : p.WinOpenTempLow)});
}

// The air flows, supply-air temperatures, fans and cooling.
void writeAirFlows(SectionLines &w, const Project &p, int d) {
    if (p.Bl_UserFlowSel(d) != 0)
        w.line(w.t(907), {w.n(p.Qe_SupplyAirFlow_Dim(d))});
    else
        w.line(w.t(908), {w.n(p.Qe_SupplyAirFlow_Max(d))});
    w.line("", {w.t(481), w.t(480)});
    w.line(w.t(909), {w.n(p.Qe_HygienFlow(d, 1)), w.n(p.Qe_HygienFlow(d, 2))});
    w.line(w.t(910), {w.n(p.Qe_UteTempMax_inblås(d)), w.t(911), w.n(p.Qe_SupplyAirTemp_low(d))});
    w.line(w.t(912), {w.n(p.Qe_UteTempMin_inblås(d)), w.t(911), w.n(p.Qe_SupplyAirTemp_high(d))});
    if (p.Qe_FlowSort(4) == 0)
        w.line(w.t(913), {w.n(p.Qe_MinFlow(d, 0)), w.t(914)});
    else if (p.Qe_FlowSort(4) == 1)
        w.line(w.t(913), {w.n(p.Qe_MinFlow(d, 1)), "[l/s m²]"});
    if (p.Qe_FlowSort(5) == 0)
        w.line(w.t(916), {w.n(p.Qe_DFlowBreak(d, 0)), w.t(917)});
    else if (p.Qe_FlowSort(5) == 1)
        w.line(w.t(916), {w.n(p.Qe_DFlowBreak(d, 1)), w.t(918)});
    if (p.Bl_TwoFlow(d) != 0)
        w.line(w.t(919), {});
    if (p.Qe_NightOnlyLowFlow(d) != 0)
        w.line(w.t(920), {});
    w.line(w.t(p.Qe_NightFan(d) != 0 ? 921 : 922), {});
    w.line(w.t(p.Qe_CoolRegen(d) != 0 ? 923 : 924), {});
    w.line(w.t(p.Qe_FreqContr(d) != 0 ? 925 : 926), {});
    w.line(w.t(927), {w.n(p.Qe_Fantal(d))});
    w.line(w.t(3258) + " [%]", {w.n(p.Qe_Verkningsgrad(d))});
    if (p.Bl_AC(d) != 0)
        w.line(w.t(p.Qe_CoolFactor(d) == 1.0f ? 929 : 930), {w.n(p.Qe_CoolFactor(d))});
    if (p.Bl_FreeCool(d) != 0)
        w.line(w.t(931), {w.n(p.Qe_FreeCoolTemp(d))});
}

// The forced night cooling.
void writeNightCooling(SectionLines &w, const Project &p, int d) {
    const float minTemp = p.Lv_MinTillatenTemp(d, 1);
    const std::int16_t mode = p.NightCoolStartMode;
    if (mode >= 0 && mode <= 2)
        w.line(w.t(932 + mode), {});
    else
        w.out += w.t(936) + w.one(static_cast<float>(mode)) + ")" + kEnd;
    w.line(w.t(937), {w.one(p.NightCoolMinTempUte), "[°C]"});
    w.line(w.t(938), {w.one(p.NightCoolMaxTempUte), "[°C]"});
    w.line(w.t(p.NightCoolLowTempAction != 0 ? 940 : 939), {});
    w.line(
        w.t(941),
        {w.one(p.NightCoolMinInAirAuto == 1 ? p.Qe_SupplyAirTemp_low(d) : p.NightCoolMinInAirTemp), "[°C]"});
    if (p.NightCoolUseChiller == 1.0f) {
        // The chiller's line and the supply-air line form one line.
        w.out += w.t(942);
        w.line(w.t(943),
               {w.one(p.NightCoolMaxInAirAuto == 1 ? p.Qe_SupplyAirTemp_high(d) : p.NightCoolMaxInAirTemp),
                "[°C]"});
    } else {
        w.line(w.t(944), {});
    }
    if (p.WinOpenMode == 0) {
        w.line(" ", {"", "", w.t(945), w.t(946)});
        w.line(w.t(947),
               {w.one(p.WinOpenTempLow), w.t(948), w.one(p.WinOpening3), w.one(p.WinOpening4), "[°C]"});
        w.line(w.t(949),
               {w.one(p.WinOpenTempHigh), w.t(948), w.one(p.WinOpening1), w.one(p.WinOpening2), "[°C]"});
        w.line(w.t(950), {w.n(minTemp)});
    }
}

// The steps of the day's first schedule.
void writeScheduleSteps(SectionLines &w, ShemaGrupp &gs, int d) {
    if (gs.ExistShema(d, 0, 1, 1) <= 0)
        return;
    const Shema &s = *gs.LShema(d, 0, 1, 1);
    // The points run to Ntal + 1, within the schedule's hundred rows.
    const int last = std::clamp<int>(s.Ntal, -1, Shema::kLastRow - 1);
    w.out += w.t(951) + std::to_string(last + 1) + w.t(889) + kEnd;
    for (int i = 0; i <= last; ++i) {
        const float level = s.Mat(i, 1);
        w.out += w.t(890) + KlSl(s.Mat(i, 0)) + w.t(891) + KlSl(s.Mat(i + 1, 0)) +
                 w.t(level == 0.0f   ? 952
                     : level == 1.0f ? 953
                                     : 954) +
                 kEnd;
    }
}

void write(std::string &out, const Project &p, ShemaGrupp &gs, int d, const TextByNumber &text,
           const NumberFormat &format) {
    SectionLines w{out, text, format};
    writeTemperatures(w, p, d);
    writeAirFlows(w, p, d);
    if (p.Bl_ForcedNightCool(d) != 0)
        writeNightCooling(w, p, d);
    writeScheduleSteps(w, gs, d);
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
