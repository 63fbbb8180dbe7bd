/*
 * Loads the heat-exchanger settings of day type d from the editor's copies into a form of texts
 * and switches, and writes them back on OK. The two click functions keep the dependent texts in
 * step with their switches, and opening runs them too, so a form starts out consistent. Nothing
 * reaches the copies until AcceptHeatExchangerAdvanced runs.
 */
#include "hvac/advanced_heat_exchanger.h"

#include "common/services.h"
#include "platform/vb.h"

namespace qel {

namespace {

std::string plain(float v) {
    return vb::CStr(v);
}

float number(const std::string &text, const Services &services) {
    return vb::toSingle(NumValue(text, services));
}

// VGRAD(k) lives at (row, item) of the values.
struct Place {
    int row, item;
};
// Indexed by the VGRAD number and used for both loading and storing, so its order must match the
// form's texts. For example, text 4, the exhaust-air limit, lives in row 1, item 3.
constexpr std::array<Place, 8> kVgrad{{{1, 2}, {2, 2}, {1, 1}, {2, 1}, {1, 3}, {2, 3}, {1, 4}, {2, 4}}};

} // namespace

HeatExchangerAdvancedForm OpenHeatExchangerAdvanced(const SystemEditorCopies &copies, int d) {
    HeatExchangerAdvancedForm f;
    const auto &use = copies.HxUseCav(d);
    const auto &value = copies.HxValueCav(d);
    f.FiLimit = static_cast<std::int16_t>(copies.HxSingleCav(d));
    f.FiVari = static_cast<std::int16_t>(copies.HxLongCav(d));
    for (std::size_t k = 0; k < kVgrad.size(); ++k)
        f.VGRAD[k] = plain(value(kVgrad[k].row)(kVgrad[k].item));
    f.FullUse = copies.HxSwitchCav(d);
    f.NoHeat = static_cast<std::int16_t>(use(4));
    f.VariVerk = static_cast<std::int16_t>(use(2));
    f.Desi = static_cast<std::int16_t>(use(3));
    for (int i = 0; i < 6; ++i) {
        f.Trans_If[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(use(i + 5));
        f.Trans_Val[static_cast<std::size_t>(i)] = plain(value(1)(i + 5));
    }
    f.Trans_Temp[2] = plain(value(2)(7));
    f.Trans_Temp[5] = plain(value(2)(10));
    f.HeatLossings = static_cast<std::int16_t>(value(2)(5));
    // The clicks come after loading because they replace loaded texts, and ClickVariVerk reads
    // VGRAD[7].
    ClickVariVerk(f);
    ClickDesi(f);
    return f;
}

void ClickVariVerk(HeatExchangerAdvancedForm &f) {
    f.VariVerkCovered = f.VariVerk == 0;
    if (f.VariVerkCovered) {
        // Both points take the constant efficiency, so the line is flat. The earlier point texts
        // are not kept, and switching back on does not restore them.
        f.VGRAD[0] = f.VGRAD[1] = f.VGRAD[7];
        f.VGRAD[2] = "0";
        f.VGRAD[3] = "20";
    }
}

void ClickDesi(HeatExchangerAdvancedForm &f) {
    f.DesiCovered = f.Desi == 0;
    if (f.DesiCovered) {
        // A reduction of 0 % below a limit of -99 °C amounts to no reduction.
        f.VGRAD[5] = "0";
        f.VGRAD[4] = "-99";
    }
}

void AcceptHeatExchangerAdvanced(const HeatExchangerAdvancedForm &f, SystemEditorCopies &copies, int d,
                                 std::string &editorEfficiency, const Services &services) {
    auto &use = copies.HxUseCav(d);
    auto &value = copies.HxValueCav(d);
    copies.HxSingleCav(d) = f.FiLimit;
    copies.HxLongCav(d) = f.FiVari;
    // Stops before text 7, the constant efficiency, which is stored separately below.
    for (std::size_t k = 0; k < 7; ++k)
        value(kVgrad[k].row)(kVgrad[k].item) = number(f.VGRAD[k], services);
    // Must follow the loop, whose point values it replaces: a constant 70 is stored as 70 % at
    // both -10 and 10 °C.
    if (f.VariVerk == 0) {
        // A constant efficiency is stored as a flat line.
        value(1)(2) = value(2)(2) = number(f.VGRAD[7], services);
        value(1)(1) = -10;
        value(2)(1) = 10;
    }
    value(2)(4) = number(f.VGRAD[7], services);
    copies.HxSwitchCav(d) = f.FullUse;
    use(2) = f.VariVerk;
    use(3) = f.Desi;
    use(4) = f.NoHeat;
    // Item i + 5 holds term i, so temperatures 2 and 5 sit in row 2 at items 7 and 10, while item
    // 5 of that row holds HeatLossings.
    for (int i = 0; i < 6; ++i) {
        use(i + 5) = f.Trans_If[static_cast<std::size_t>(i)];
        value(1)(i + 5) = number(f.Trans_Val[static_cast<std::size_t>(i)], services);
    }
    value(2)(5) = f.HeatLossings;
    value(2)(7) = number(f.Trans_Temp[2], services);
    value(2)(10) = number(f.Trans_Temp[5], services);
    editorEfficiency = f.VGRAD[7];
}

} // namespace qel
