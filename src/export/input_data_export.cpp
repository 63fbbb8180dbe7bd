#include "export/input_data_export.h"

#include "common/format_pattern.h"
#include "platform/vb.h"
#include "project/project_model.h"

#include <cmath>

namespace qel {

namespace {
constexpr const char *kTab = "\t";
constexpr const char *kEnd = "\r\n";
} // namespace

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

std::string HeavinessForm(float v, const TextByNumber &text, const NumberFormat &format) {
    if (v == 0.0f || v == 1.0f || v == 2.0f)
        return text(369 + static_cast<int>(v));
    return Format(v, "0.00", format);
}

std::string KlSl(float minutes) {
    const double hours = std::trunc(static_cast<double>(minutes) / 60.0);
    const double rest = static_cast<double>(minutes) - 60.0 * hours;
    return Format(hours, "00") + ":" + Format(rest, "00");
}

std::string IdentitySection(const Project &p, const TextByNumber &text) {
    std::string out;
    for (int k = 0; k <= 6; ++k)
        out += text(832 + k) + p.Bs_beskriv(k) + kEnd;
    return out;
}

std::string ConstructionSection(const Project &p, const std::string &climateName, const TextByNumber &text,
                                const NumberFormat &format) {
    if (p.Qe_Totalyta == 0.0f)
        throw InputExportFault("The heated floor area is 0 m², so the mean room height (the volume over the "
                               "floor area) cannot be worked out.");
    std::string out;
    auto line = [&](int label, const std::string &value) { out += text(label) + kTab + value + kEnd; };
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

std::string BuildInputExport(const Project &p, const InputExportChoices &c, const std::string &climateName,
                             const TextByNumber &text, const NumberFormat &format) {
    std::string out;
    if (c.identity)
        out += IdentitySection(p, text);
    if (c.construction)
        out += ConstructionSection(p, climateName, text, format);
    return out;
}

} // namespace qel
