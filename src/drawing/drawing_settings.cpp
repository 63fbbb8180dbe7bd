/*
 * Converts the drawing settings between stored numbers and the texts of the dialog.
 * DrawingSettingsOf fills the entries from the drawing and the project; StoreDrawingSettings takes
 * them back in two passes, first reading the texts into numbers, then writing both objects. A bad
 * entry ends the call in the first pass, which is what keeps both unchanged.
 */
#include "drawing/drawing_settings.h"

#include "common/number_locale.h"
#include "drawing/drawing_workspace.h"
#include "platform/vb.h"
#include "project/project_model.h"

#include <cmath>

namespace qel::drawing {

namespace {

std::string shown(float v, const NumberFormat &format) {
    return vb::CStr(v, format.decimalSign);
}

std::optional<float> machineNumber(const std::string &text, const NumberFormat &format) {
    const auto v = readLocaleNumber(text, format);
    // 3.4e38 lies just under the largest float, so the narrowing below cannot overflow.
    if (!v || !std::isfinite(*v) || std::fabs(*v) > 3.4e38)
        return std::nullopt;
    return static_cast<float>(*v);
}

// Either decimal sign; no thousands separators.
std::optional<float> anySignNumber(std::string text) {
    for (char &c : text)
        if (c == ',')
            c = '.';
    const auto v = readLocaleNumber(text, NumberFormat{".", ""});
    if (!v || !std::isfinite(*v) || std::fabs(*v) > 3.4e38)
        return std::nullopt;
    return static_cast<float>(*v);
}

} // namespace

// The limits lie halfway between the figures of InnerMassOfChoice, (500000 + 2000000) / 2 =
// 1250000 and (100000 + 500000) / 2 = 300000, so each figure maps back to its own choice. A value
// on a limit counts as medium.
int InnerMassChoiceOf(float storage) {
    if (storage > 1250000)
        return 0;
    return storage >= 300000 ? 1 : 2;
}

float InnerMassOfChoice(int choice) {
    switch (choice) {
    case 0:
        return 2000000;
    case 2:
        return 100000;
    default:
        return 500000;
    }
}

DrawingSettingsEntries DrawingSettingsOf(const QELArchFile &d, const Project &p, const NumberFormat &format) {
    DrawingSettingsEntries e;
    e.grid = shown(d.Lot_Grid, format);
    e.gridDraw = shown(d.Lot_GridDraw, format);
    e.gridDrawThick = std::to_string(d.Lot_GridDrawThick);
    e.lotLength = shown(d.Lot_Length, format);
    e.lotWidth = shown(d.Lot_Width, format);
    e.lotAngle = shown(d.Lot_Direction, format);
    e.leaking = shown(p.Qe_Leaking, format);
    e.leakingVariation = shown(p.Qe_Leaking2, format);
    // innerMassText stays empty, which StoreDrawingSettings reads as taking the choice.
    e.innerMass = InnerMassChoiceOf(p.Lv_MaxStoreEffekt);
    e.locked = d.GraphicRights != 0;
    return e;
}

std::optional<std::string> StoreDrawingSettings(const DrawingSettingsEntries &e, QELArchFile &d, Project &p,
                                                const NumberFormat &format, const DrawingWorkspace *editor) {
    struct Entry {
        const char *name;
        const std::string &text;
        bool anySign;
        float value = 0;
    };
    // The order decides which bad entry is named first, and the code below addresses the entries
    // by index, 8 being the inner mass.
    Entry entries[] = {
        {"grid thickness", e.gridDrawThick, false},
        {"guide lines", e.gridDraw, false},
        {"grid", e.grid, false},
        {"plot length", e.lotLength, false},
        {"plot width", e.lotWidth, false},
        {"compass direction", e.lotAngle, false},
        {"air leakage", e.leaking, true},
        {"leakage variation", e.leakingVariation, true},
        {"inner mass", e.innerMassText, false},
    };
    for (Entry &entry : entries) {
        if (&entry == &entries[8] && entry.text.empty())
            continue;
        const auto v = entry.anySign ? anySignNumber(entry.text) : machineNumber(entry.text, format);
        if (!v)
            return "The " + std::string(entry.name) + " \"" + entry.text +
                   "\" is not a number; nothing was stored.";
        entry.value = *v;
    }
    // CInt makes the thickness a 16-bit integer, so its range has to be checked before the first
    // store.
    if (std::fabs(entries[0].value) > 32767)
        return "The grid thickness \"" + e.gridDrawThick + "\" is too large; nothing was stored.";

    d.GraphicRights = e.locked ? 1 : 0;
    d.Lot_GridDrawThick = vb::CInt(entries[0].value);
    d.Lot_GridDraw = entries[1].value;
    d.Lot_Grid = entries[2].value;
    d.Lot_Length = entries[3].value;
    d.Lot_Width = entries[4].value;
    d.Lot_Direction = entries[5].value;
    // Runs after the new plot size is stored, as it compares with it. On a plot 50 wide, a body
    // with XL 12 that reached past 50 gets Xo 38.
    if (editor != nullptr) {
        for (int i = 1; i <= d.CubeNr && static_cast<size_t>(i) < d.Cube.size(); ++i) {
            CubeClass &c = d.Cube[static_cast<size_t>(i)];
            const BodyGeometry &g = editor->Body(i);
            if (g.MaxX > d.Lot_Width)
                c.Xo = d.Lot_Width - c.XL;
            if (g.MaxY > d.Lot_Length)
                c.Yo = d.Lot_Length - c.YL;
        }
    }
    p.Qe_Leaking = entries[6].value;
    p.Qe_Leaking2 = entries[7].value;
    // Leakage 0.8 with variation 1.2 gives (1.5 - 1) / 4.472 * 100, about 11.2. A leakage within
    // 0.01 of zero is not divided by.
    p.Qe_Leakfakt = std::fabs(p.Qe_Leaking) <= 0.01f
                        ? 0.0f
                        : static_cast<float>((p.Qe_Leaking2 / p.Qe_Leaking - 1) / std::sqrt(20.0) * 100);
    p.Lv_MaxStoreEffekt = e.innerMassText.empty() ? InnerMassOfChoice(e.innerMass) : entries[8].value;
    return std::nullopt;
}

} // namespace qel::drawing
