#include "hvac/air_editor.h"

#include "common/format_pattern.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "common/text_no.h"
#include "hvac/air_flow_units.h"
#include "hvac/flow_fields.h"
#include "loads/shema.h"
#include "platform/vb.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qel {

namespace {

constexpr std::uint32_t kBoxYellow = 0x00FFFF;
constexpr std::uint32_t kBoxWhite = 0xFFFFFF;

std::string key(const std::string &name, int index) {
    return index < 0 ? name : name + "_" + std::to_string(index);
}

std::int16_t on(double v) {
    return v != 0 ? 1 : 0;
}

float num(const std::string &text, const Services &services) {
    return static_cast<float>(NumValue(text, services));
}

// Upper case, Latin letters with their accented forms (å to Å) included.
std::string upperCase(std::string s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b >= 'a' && b <= 'z') {
            s[i] = static_cast<char>(b - 32);
        } else if (b == 0xC3 && i + 1 < s.size()) {
            const auto n = static_cast<unsigned char>(s[i + 1]);
            if (n >= 0xA0 && n <= 0xBE && n != 0xB7)
                s[i + 1] = static_cast<char>(n - 0x20);
            ++i;
        }
    }
    return s;
}

// Hidden until the editor shows them.
const char *const kHiddenAtDesign[] = {"outdtcaf",
                                       "indtcaf",
                                       "TwoFS",
                                       "nightfan",
                                       "FFnatt",
                                       "FreqContr",
                                       "OBSExaust",
                                       "HideSchema",
                                       "Details6",
                                       "SJALVDRAG",
                                       "nightfanhide",
                                       "Shedule",
                                       "NamnSh",
                                       "EditSh",
                                       "DelSh",
                                       "Warning_1",
                                       "Explain_3",
                                       "Explain_6",
                                       "Explain_8",
                                       "Explain_9",
                                       "Explain_10",
                                       "Explain_12",
                                       "AktivNattkylaParameter",
                                       "AdvancedVVX_Set",
                                       "CTTD",
                                       "FreeCoolingLabel",
                                       "ankl_1",
                                       "arssort",
                                       "NoVp",
                                       "CalcHygFlow",
                                       "HygDayExc_1",
                                       "HygNightExc_1",
                                       "SelSortHygDay_1",
                                       "SelSortHygNight_1",
                                       "invalueHygDay_1",
                                       "invalueHygNight_1",
                                       "Hygtext_2",
                                       "Hygtext_3",
                                       "mflow_0",
                                       "mflow_1",
                                       "FelM_0",
                                       "pic",
                                       "DiffrentInAirTempFr"};

} // namespace

AirEditor::AirEditor(SystemFileCopies &ws, AirEditorMemory &memory, AirEditorContext context,
                     Services services, std::shared_ptr<ShemaGrupp> editGroup)
    : ws_(ws), memory_(memory), ctx_(std::move(context)), services_(services), prompt_(services_.prompt()),
      group_(std::move(editGroup)), d_(std::clamp(ctx_.dayType, 1, 2)) {
    if (!group_)
        group_ = std::make_shared<ShemaGrupp>();
    for (const char *name : kHiddenAtDesign)
        controls_[name].visible = false;
    c("kylmaskin", 0).value = 1;
    c("MaxCoolM").text = "100";
    c("EditSh").backColour = kBoxWhite;
    c("DelSh").backColour = kBoxWhite;
}

int AirEditor::captionText(int systemType) {
    switch (systemType) {
    case 1:
        return TextNo(3385);
    case 2:
        return TextNo(3386);
    case 3:
        return TextNo(2460);
    case 4:
        return TextNo(2436);
    case 5:
        return TextNo(3991);
    default:
        return 0;
    }
}

EditorControl &AirEditor::c(const std::string &name, int index) {
    return controls_[key(name, index)];
}

const EditorControl &AirEditor::c(const std::string &name, int index) const {
    static const EditorControl none;
    const auto found = controls_.find(key(name, index));
    return found == controls_.end() ? none : found->second;
}

std::string AirEditor::str(float v) const {
    return vb::CStr(v, services_.numberFormat().decimalSign);
}

void AirEditor::setText(const std::string &name, int index, const std::string &text) {
    EditorControl &box = c(name, index);
    if (box.text == text)
        return;
    box.text = text;
    changed(name, index);
}

void AirEditor::setValue(const std::string &name, int index, std::int16_t value) {
    EditorControl &box = c(name, index);
    if (box.value == value)
        return;
    box.value = value;
    clicked(name, index);
}

void AirEditor::changed(const std::string &name, int index) {
    if (name == "invalue")
        invalue_Change(index);
    else if (name == "maxcoolmp")
        maxcoolmp_Change();
    else if (name == "NamnSh")
        NamnSh_Change();
    else if (name == "MaxFlowExc" || name == "MinFlowExc" || name == "HygDayExc" || name == "HygNightExc")
        flowText_Change(name, index);
    else if (name == "fantal" || name == "Fantal2" || name == "SFP_FlowData_M" || name == "SFP_Exponent_M" ||
             name == "SFP_ZeroFlow_M")
        fanSfp_Change(name, index);
    else if (name == "leaking" || name == "leakfakt")
        leakage_Change(name);
    else if (name == "kylfaktor")
        redrawFans();
}

void AirEditor::clicked(const std::string &name, int index) {
    if (name == "AC")
        AC_Click();
    else if (name == "kylmaskin")
        kylmaskin_Click();
    else if (name == "FreeCooling")
        FreeCooling_Click();
    else if (name == "CoolReGen")
        CoolReGen_Click();
    else if (name == "ANK")
        ANK_Click();
    else if (name == "nightfan")
        nightfan_Click();
    else if (name == "FFnatt")
        FFnatt_Click();
    else if (name == "AdvancedVVX")
        AdvancedVVX_Click();
    else if (name == "HygienExist")
        HygienExist_Click();
    else if (name == "SFPAdvanced")
        SFPAdvanced_Click();
    else if (name == "SelSortMaxFlow" || name == "SelSortMinFlow" || name == "SelSortHygDay" ||
             name == "SelSortHygNight")
        unit_Click(name, index);
    else if (name == "DiffrentInAirTemp")
        DiffrentInAirTemp_Click(index);
    else if (name == "STemp")
        redrawSupplyAir();
    else if (specialSetButton(name)) {
        specialOption_Click(name);
        if (name == "SpecialInair")
            redrawSupplyAir();
    }
}

// ---- The user's actions --------------------------------------------------------------------------

void AirEditor::focus(const std::string &name, int index) {
    if (name == "invalue")
        invalue_GotFocus(index);
    else if (name == "MaxFlowExc" || name == "MinFlowExc" || name == "HygDayExc" || name == "HygNightExc" ||
             name == "SelSortMaxFlow" || name == "SelSortMinFlow" || name == "SelSortHygDay" ||
             name == "SelSortHygNight")
        FocusedFlowBox = name;
}

void AirEditor::leave(const std::string &name, int index) {
    if (name == "invalue")
        invalue_LostFocus(index);
}

void AirEditor::typeText(const std::string &name, int index, const std::string &text) {
    focus(name, index);
    // A base box typed into holds the flow in full itself.
    const int slot = name == "invalueMaxFlow"    ? 1
                     : name == "invalueMinFlow"  ? 2
                     : name == "invalueHygDay"   ? (index == 1 ? 5 : 3)
                     : name == "invalueHygNight" ? (index == 1 ? 6 : 4)
                                                 : 0;
    if (slot != 0)
        exactFlow_[static_cast<std::size_t>(slot)].reset();
    setText(name, index, text);
}

void AirEditor::click(const std::string &name, int index, std::int16_t value) {
    FocusedInvalueIndex = 0;
    if (name == "TwoFS") {
        // Its only handler runs on the mouse's release, after the value changed.
        c(name, index).value = value;
        TwoFS_MouseUp();
        return;
    }
    if (name == "kylmaskin") {
        if (value != 0 && c(name, index).value == 0) {
            c("kylmaskin", 1 - index).value = 0;
            c(name, index).value = 1;
            kylmaskin_Click();
        }
        return;
    }
    if (name == "SFP_ExponentType_M") {
        for (int k = 0; k <= 3; ++k)
            c(name, k).value = k == index ? 1 : 0;
        SFP_ExponentType_M_Click();
        return;
    }
    if (name == "UFSV") {
        UFSV_Click();
        return;
    }
    if (name == "AdvancedVVX_Set") {
        AdvancedVVX_Set_Click();
        return;
    }
    // The mouse goes down on the box before its value changes.
    if (name == "DiffrentInAirTemp")
        DiffrentInAirTemp_MouseDown(index);
    setValue(name, index, value);
}

void AirEditor::choose(const std::string &name, int index, int listPosition) {
    FocusedFlowBox = name;
    c(name, index).value = static_cast<std::int16_t>(listPosition);
    clicked(name, index);
}

// ---- Opening -------------------------------------------------------------------------------------

void AirEditor::open() {
    const int t = systemType();
    // What the system dialog sets before its first touch of the editor is seen by the form's Load; with no
    // cooling requirement that touch comes first, so the type's settings follow the Load.
    const auto typeSettings = [&] {
        if (t == 2)
            ws_.MinFlowExc[d_] = vb::vbTrue;
        else if (t == 3)
            ws_.ACForm[d_] = vb::vbTrue;
        else if (t == 4 || t == 5)
            ws_.ForcedNightCoolForm[d_] = 0;
    };
    if (!ctx_.coolingRequired) {
        ws_.ACForm[d_] = 0;
        Form_Load();
        typeSettings();
    } else {
        typeSettings();
        Form_Load();
    }
    openingSettings();
    Form_Activate(true);
}

void AirEditor::openingSettings() {
    const int t = systemType();
    caption = services_.text(captionText(t));
    if (!ctx_.coolingRequired && t >= 1 && t <= 5)
        show("Explain", 0, false);
    if (t == 2)
        show("Explain", 2, true);
    if (t >= 3 && t <= 5)
        show("Explain", 2, false);
    if (t == 3)
        show("HideSchema", true);
}

void AirEditor::Form_Load() {
    const int t = systemType();
    auto &ws = ws_;
    const int d = d_;
    ApplyEditorOpening(ws, d, ctx_.coolingRequired, *group_);
    memory_.copies = CopyForEditor(ws, d);
    auto &cp = memory_.copies;

    show("CalcHygFlow", ctx_.personsPerZone);
    setValue("SpecialInair", -1, on(ws.SpecialFlagForm[d][1]));
    if (ws.ACForm[d] != 0 || t != 1) {
        c("STemp").value = 0;
        show("STemp", false);
    } else {
        c("STemp").value = on(ws.SpecialFlagForm[d][4]);
        show("STemp", true);
    }
    c("DiffrentInAirTemp", 0).value = on(ws.DiffrentInAirTempForm[0][d]);
    c("DiffrentInAirTemp", 1).value = on(ws.DiffrentInAirTempForm[1][d]);
    PercentBaseFlow = 1.0f;
    c("CalcSort").value = 0;

    c("MaxFlowExc").text = cp.FlowExcTextCav[d][1];
    c("SelSortMaxFlow").value = cp.FlowUnitCav[d][1];
    const bool cooled = t >= 1 && t <= 3;
    show("CoolReGen", cooled);
    c("CoolReGen").value = on(ws.CoolRegenForm[d]);

    loadFanAndFlowBoxes(t);

    loadTemperatureBoxes(t);

    c("kylfaktor").text = str(ws.KylfaktorCav[d]);
    if (t == 2) {
        ws.ACForm[d] = -1;
        show("AC", false);
    }
    c("AC").value = static_cast<std::int16_t>(std::abs(ws.ACForm[d]));
    AC_Click();
    c("FreeCooling").value = on(ws.FreeCoolForm[d]);
    c("CTTD").text = str(ws.FreeCoolTempForm[d]);
    FreeCooling_Click();
    if (ws.MaxTillatenTempForm[d][1] == 999) {
        for (const char *name : {"AC", "maxcoolmp", "Kylfaktorlabel", "kylfaktor"})
            show(name, false);
        show("selflowfrcap", 0, false);
    }
    c("FFnatt").value = on(ws.NightOnlyLowFlowForm[d]);
    systemTypeSettings();
    if (!ctx_.coolingRequired) {
        c("AC").value = 0;
        c("AC").enabled = false;
        c("Auto_flow").value = 0;
    }
    nightfan_Click();
    fanSfpLoad();
}

// The fan's SFP values and the flow boxes in their units.
void AirEditor::loadFanAndFlowBoxes(int t) {
    auto &ws = ws_;
    const int d = d_;
    auto &cp = memory_.copies;
    c("SFP_ZeroFlow_M").text = str(ws.SfpZeroFlowForm[d]);
    const int exponentType = static_cast<int>(FanCurveKind(ws.SfpExponentTypeForm[d]));
    for (int k = 0; k <= 3; ++k)
        c("SFP_ExponentType_M", k).value = k == exponentType ? 1 : 0;
    c("SFP_Exponent_M").text = str(ws.SfpExponentForm[d]);
    const auto sfpField = [&](int k, float v) {
        const bool byEquation = v < -990;
        c("SFP_FlowData_M", k).text = byEquation ? "-" : str(v);
        c("SFP_FlowData_MCH", k).value = byEquation ? 1 : 0;
    };
    sfpField(1, ws.SfpHygDayForm[d]);
    sfpField(2, ws.SfpHygNightForm[d]);

    // The flow boxes: their base-unit boxes follow from their texts in their units.
    const auto loadField = [&](const char *box, int index, const char *selector, int k) {
        c(selector, index).value = cp.FlowUnitCav[d][k];
        FocusedFlowBox = box;
        c(box, index).text = cp.FlowExcTextCav[d][k];
        flowText_Change(box, index);
    };
    loadField("MinFlowExc", -1, "SelSortMinFlow", 2);
    if (t == 5) {
        loadField("HygDayExc", 1, "SelSortHygDay", 5);
        loadField("HygNightExc", 1, "SelSortHygNight", 6);
    } else {
        loadField("HygDayExc", 0, "SelSortHygDay", 3);
        loadField("HygNightExc", 0, "SelSortHygNight", 4);
    }
    FocusedFlowBox.clear();
}

// The fans, the flow the supply temperature needs and the temperature boxes.
void AirEditor::loadTemperatureBoxes(int t) {
    auto &ws = ws_;
    const int d = d_;
    auto &cp = memory_.copies;
    if (t == 4) {
        c("Hygtext", 0).text = "Luftflöde dagtid";
        c("Hygtext", 1).text = "Luftflöde nattid";
    }
    c("fantal").text = str(ws.FantalCav[d]);
    c("FreqContr").value = on(ws.FreqContrCav[d]);
    const float needed = ctx_.airFlow ? ctx_.airFlow(ws.SupplyAirTempLowForm[d]) : 0.0f;
    c("Flödes_Visning", 1).text = Format(needed, "0.00", services_.numberFormat());
    c("Flödes_Visning", 0).text = FormatAirFlowValue(needed, 2);
    c("maxcoolmp").text = str(memory_.MaxcoolmpCav);
    cp.BrytPunktCav = ws.BrytPunktForm[d];

    c("invalueMaxFlow").text = str(ws.SupplyAirFlowMaxForm[d]);
    exactFlow_[1].reset();
    if (ws.AutoFlow[d] == -1)
        c("Auto_flow").value = 1;
    else if (ws.AutoFlow[d] == 1)
        c("Auto_flow").value = 0;
    if (!ctx_.coolingRequired) {
        show("Auto_flow", false);
        c("Auto_flow").value = 0;
        ws.AutoFlow[d] = 1;
    }

    c("invalue", 1).text = str(ws.SupplyAirTempLowForm[d]);
    c("invalue", 6).text = c("invalue", 1).text;
    c("invalue", 2).text = str(ws.UteTempMinInblåsForm[d]);
    c("invalue", 3).text = str(ws.SupplyAirTempHighForm[d]);
    c("invalue", 0).text = c("invalue", 3).text;
    c("invalue", 4).text = str(ws.UteTempMaxInblåsForm[d]);
    c("invalue", 5).text = str(ws.ReturnAirByDayType[d]);
    for (int i = 1; i <= 4; ++i)
        demand_.remembered[static_cast<std::size_t>(i - 1)] = c("invalue", i).text;
    // Opened in the demand-controlled mode, the outdoor limits come back as 18 when it is switched off.
    if (ws.DiffrentInAirTempForm[0][d] != 0) {
        demand_.remembered[1] = "18";
        demand_.remembered[3] = "18";
    }
    c("AdvancedVVX").value = static_cast<std::int16_t>(vb::CInt(ws.AdvancedVVXValue[d][1]));
    show("AdvancedVVX_Set", c("AdvancedVVX").value == 1);
    c("invalue", 8).text = str(ws.DFlowBreakForm[d][1]);
    c("UFSV").text = services_.text(TextNo(3265));
}

// The system's name and the explanations it shows.
void AirEditor::systemTypeCaptions(int t) {
    const int d = d_;
    const auto text = [this](int n) { return services_.text(n); };
    show("selflowfrcap", 0, t == 1 || t == 2);
    switch (t) {
    case 1:
        c("sysnamn").text = text(TextNo(3281));
        break;
    case 2:
        c("sysnamn").text = upperCase(text(TextNo(896)));
        break;
    case 3:
        c("sysnamn").text = text(TextNo(2460));
        break;
    case 4:
        c("sysnamn").text = text(TextNo(3284));
        break;
    case 5:
        c("sysnamn").text = text(TextNo(3990));
        break;
    default:
        break;
    }
    if (t == 4 || t == 5) {
        for (int k : {0, 1, 5})
            show("Explain", k, false);
    }
    show("Explain", 2, t >= 1 && t <= 3);
    if (t == 3)
        show("Explain", 3, true);
    if (t >= 3)
        show("Explain", 7, false);
    if (t >= 2)
        show("Explain", 9, true);
    show("Explain", 10, t != 1 || ws_.NightFanForm[d] == 0 ? true : c("Explain", 10).visible);
}

void AirEditor::systemTypeNightCooling(int t) {
    const int d = d_;
    if (t == 3) {
        c("AC").value = 1;
        show("AC", false);
    } else if (t == 4 || t == 5) {
        c("AC").value = 0;
    }
    if (t == 1 || t == 2 || t == 3) {
        c("nightfan").value = on(ws_.NightFanForm[d]);
        show("nightfan", true);
    } else {
        c("nightfan").value = 0;
    }
    if (t == 1) {
        c("ANK").value = static_cast<std::int16_t>(std::abs(vb::CInt(ws_.ForcedNightCoolForm[d])));
        show("AktivNattkylaParameter", c("ANK").value != 0);
    } else if (t == 2) {
        if (c("nightfan").value == 1) {
            c("ANK").value = static_cast<std::int16_t>(std::abs(vb::CInt(ws_.ForcedNightCoolForm[d])));
        } else {
            c("ANK").enabled = false;
            c("ANK").value = 0;
        }
        show("AktivNattkylaParameter",
             !(c("nightfan").value == 1 && c("ANK").value == 0) && c("ANK").value != 0);
    } else if (t == 3) {
        c("ANK").enabled = false;
        c("ANK").value = 0;
        show("AktivNattkylaParameter", false);
    } else {
        c("ANK").value = 0;
    }
}

void AirEditor::systemTypeSettings() {
    const int t = systemType();
    const int d = d_;
    const auto text = [this](int n) { return services_.text(n); };
    if (t == 1 || t == 4)
        show("outdtcaf", true);
    show("OBSExaust", t == 4);
    if (t == 4 || t == 5)
        show("Detalx", false); // no fan schedule without supply fans
    if (t == 5) {
        show("SJALVDRAG", true);
        c("leaking").text = str(ws_.CavLeaking);
        c("leakfakt").text = str(ws_.CavLeakfakt);
    }
    systemTypeCaptions(t);

    // Cooling, active night cooling and the fans' night operation.
    systemTypeNightCooling(t);
    if (t == 4 || t == 5)
        c("invalue", 5).text = "0";
    if (t == 1) {
        show("TwoFS", true);
        c("TwoFS").value = on(ws_.MinFlowExc[d]);
        TwoFS_MouseUp();
    } else if (t >= 4) {
        show("TwoFS", false);
    }
    if (t == 1 || t == 4 || t == 5) {
        if (c("TwoFS").value != 1)
            c("FFnatt").enabled = false;
    } else if (t == 2) {
        c("FFnatt").text = text(TextNo(3283));
        if (c("nightfan").value != 1)
            show("FFnatt", false);
    } else if (t == 3) {
        show("FFnatt", false);
        c("FFnatt").text = "Fläktdrift ej under nattid";
        show("nightfanhide", false);
        c("BegrCoolMsk").value = on(ws_.CoolLimitOnForm[d]);
        c("MaxCoolM").text = str(ws_.MaxCoolPercentForm[d]);
    }
    if (t == 2 || t == 3)
        show("FreqContr", false);
    if (t == 4 || t == 5)
        c("airtemptext", 3).text = text(TextNo(3285));
    show("FanPic", t <= 2);
    if (t == 1) {
        c("invalueHygDay", 0).text = c("invalueHygNight", 0).text;
        exactFlow_[3] = exactFlow_[4];
    }
    if (t == 1 || t == 2)
        redrawSupplyAir();
}

void AirEditor::Form_Activate(bool full) {
    const int t = systemType();
    const int d = d_;
    auto &ws = ws_;
    auto &cp = memory_.copies;
    if (full) {
        cp.HxSingleCav[d] = ws.AirSysFormSingle[d];
        c("AdvancedVVX").value = static_cast<std::int16_t>(vb::CInt(ws.AdvancedVVXValue[d][1]));
        cp.HxLongCav[d] = ws.AdvancedVVXLong[d];
        cp.HxSwitchCav[d] = ws.CoolSwitchDayForm[d];
        cp.HxUseCav[d] = ws.AdvancedVVXValue[d];
        cp.HxValueCav[d] = ws.AirSysFormLong2[d];
        cp.SfpModeIntCav = ws.SfpModeIntForm;
        cp.SfpModeSingleCav = ws.SfpModeSingleForm;
        cp.SpecialValueCopy[d] = ws.SpecialValueForm[d];
        setValue("SpecialInair", -1, on(ws.SpecialFlagForm[d][1]));
        setValue("outdtcaf", -1, on(ws.SpecialFlagForm[d][2]));
        setValue("indtcaf", -1, on(ws.SpecialFlagForm[d][3]));
        const auto &components = ws.ComponentEnergyByDayTypeForm[d];
        if (components[5][6] == 1.0f && t == 5) {
            show("Details6", true);
            for (int k = 1; k <= 6; ++k)
                c("Bvt_DetailsT", k - 1).text = str(components[6][k]);
        }
        if (t == 4 || t == 5)
            show("SpecialInair", false);
        c("invalue", 7).text = str(ws.DiffrentInAirTempValueForm[d]);
        const bool differentTemp = t == 1 || t == 3;
        show("DiffrentInAirTemp", 0, differentTemp);
        show("DiffrentInAirTemp", 1, differentTemp);
        if (differentTemp) {
            c("DiffrentInAirTemp", 0).value = on(ws.DiffrentInAirTempForm[0][d]);
            DiffrentInAirTemp_Click(0);
        } else {
            show("DiffrentInAirTempFr", false);
        }
        const auto &o = ctx_.windowOpening;
        if ((t == 4 || t == 5) && o[0] + o[1] + o[2] + o[3] > 0) {
            const auto text = [this](int n) { return services_.text(n); };
            const std::string warning =
                text(TextNo(5557)) + "\r" + text(TextNo(5558)) + str(ctx_.windowOpenTempHigh) +
                text(TextNo(5559)) + str(100 * o[0]) + text(TextNo(5560)) + text(TextNo(5561)) +
                str(100 * o[1]) + text(TextNo(5562)) + "\r" + text(TextNo(5563)) +
                str(ctx_.windowOpenTempLow) + text(TextNo(5564)) + str(100 * o[2]) + text(TextNo(5560)) +
                text(TextNo(5561)) + str(100 * o[3]) + text(TextNo(5562));
            c("Warning", 0).text = warning;
            c("Warning", 1).text = warning;
            show("Warning", 1, true);
        }
        if (t == 3)
            show("HideSchema", false);
        c("HygienExist").value = on(ws.HygienExist[d]);
        HygienExist_Click();
        for (int i : {0, 1}) {
            c("invalueHygDay", i).text = str(ws.InvalueHyg[d][1]);
            c("invalueHygNight", i).text = str(ws.InvalueHyg[d][2]);
        }
        for (int k = 3; k <= 6; ++k)
            exactFlow_[static_cast<std::size_t>(k)].reset();
        c("HygDayExc", 0).text = ws.FlowExcText[d][3];
        c("HygNightExc", 0).text = ws.FlowExcText[d][4];
        c("HygDayExc", 1).text = ws.FlowExcText[d][5];
        c("HygNightExc", 1).text = ws.FlowExcText[d][6];
        setText("leaking", -1, str(ws.CavLeaking));
        setText("leakfakt", -1, str(ws.CavLeakfakt));
        setValue("SFPAdvanced", -1, static_cast<std::int16_t>(vb::CInt(ws.AirSysPair1Form[d][0])));
    }
    if (t == 2) {
        show("HideSchema", true);
        if (group_->ExistShema(d, 0, 1, 1) > 0)
            group_->RemoveShema(d, 0, 1, 1);
    }
    showFanSchedule();
    if (full) {
        show("FanPic", true);
        if (t == 3 || t == 4 || t == 5) {
            const bool hygiene = t != 5 || ws.HygienExist[d] == 1;
            PercentBaseFlow = hygiene ? std::max({0.0f, ws.InvalueHyg[d][1], ws.InvalueHyg[d][2]}) : 0.0f;
            show("CalcSort", false);
            show("selflowfrcap", 1, false);
        } else {
            const float largest = std::max({num(c("invalueMaxFlow").text, services_),
                                            num(c("invalueHygDay", 0).text, services_),
                                            num(c("invalueHygNight", 0).text, services_)});
            PercentBaseFlow = static_cast<float>(vb::Round(largest, 2));
        }
        if (c("DiffrentInAirTemp", 0).value == 1)
            c("invalue", 0).text = str(ws.SupplyAirTempHighForm[d]);
        // The base boxes follow their texts again now that the percent base is known.
        baseFromText("MinFlowExc", -1);
        baseFromText("HygDayExc", 0);
        baseFromText("HygNightExc", 0);
    }
    redrawFans();
}

void AirEditor::reactivate() {
    Form_Activate(false);
}

void AirEditor::showFanSchedule() {
    const int t = systemType();
    const int d = d_;
    const auto text = [this](int n) { return services_.text(n); };
    if (group_->ExistShema(d, 0, 1, 1) <= 0) {
        c("nightfan").text = text(TextNo(3276));
        c("nightfan").enabled = t >= 1 && t <= 3;
        for (const char *name :
             {"EditSh", "DelSh", "Shedule", "NamnSh", "nightfanhide", "mflow_0", "mflow_1"})
            show(name, false);
        return;
    }
    if (t == 3) {
        c("nightfan").text = "Nattdrift av vattenkyla";
        c("nightfan").enabled = true;
    } else {
        c("nightfan").text = text(TextNo(3276));
        c("nightfan").enabled = false;
        setValue("nightfan", -1, 1);
    }
    setValue("FFnatt", -1, 0);
    for (const char *name : {"EditSh", "DelSh", "Shedule", "nightfanhide", "mflow_0", "mflow_1"})
        show(name, true);
    show("Explain", 10, true);
    const auto schedule = group_->LShema(d, 0, 1, 1);
    schedule->CalcAverFan();
    c("mflow", 0).text = str(schedule->Avg(1));
    c("mflow", 1).text = str(schedule->Avg(2));
    c("NamnSh").text = schedule->Namn;
    show("NamnSh", !schedule->Namn.empty());
}

// ---- Main input fields ---------------------------------------------------------------------------

void AirEditor::invalue_Change(int i) {
    const auto text = [this](int n) { return services_.text(n); };
    try {
        if (i == 0)
            setText("invalue", 3, c("invalue", 0).text);
        else if (i == 3)
            setText("invalue", 0, c("invalue", 3).text);
        else if (i == 1)
            setText("invalue", 6, c("invalue", 1).text);
        else if (i == 6)
            setText("invalue", 1, c("invalue", 6).text);
        if (i != FocusedInvalueIndex)
            return;
        // A different supply-air temperature typed by the user is the user's flow, not the program's.
        if (i == 7)
            setValue("Auto_flow", -1, 0);
        if (c("invalue", 3).text != "-999") {
            const float low = num(c("invalue", 1).text, services_);
            const float flow = ctx_.airFlow ? ctx_.airFlow(low) : 0.0f;
            c("Flödes_Visning", 1).text = str(static_cast<float>(vb::Int(flow * 100.0) / 100.0));
            c("Flödes_Visning", 0).text = FormatAirFlowValue(flow, 2);
            float regained = 0;
            if (c("CoolReGen").value == 1) {
                regained = (ctx_.highestOutdoorTemp - ws_.MaxTillatenTempForm[d_][1]) *
                           num(c("invalue", 5).text, services_) / 100.0f;
                regained = std::max(regained, 0.0f);
            }
            const float cooling = std::max((ctx_.highestOutdoorTemp - low - regained) * 1.3f, 0.0f);
            const float useFlow = c("Auto_flow").value == 1 ? flow : 0.0f;
            setText("maxcoolmp", -1,
                    Format(static_cast<double>(cooling) * (useFlow / 1000.0) * 1215.6, "0",
                           services_.numberFormat()));
        } else {
            if (c("Auto_flow").value == 1 && systemType() != 3) {
                c("invalueMaxFlow").text = "1";
                exactFlow_[1].reset();
            }
            c("Flödes_Visning", 0).text = "1";
            c("Flödes_Visning", 1).text = "1";
        }
        if (i == 1 && c("AC").value == 0) {
            c("airtemptext", 3).text = text(TextNo(3271)) + c("invalue", 1).text + text(TextNo(3272));
            c("airtemptext", 0).text = text(TextNo(3273)) + c("invalue", 1).text + "°C";
        }
        if (i >= 1 && i <= 4)
            redrawSupplyAir();
        redrawFans();
    } catch (const std::exception &error) {
        static constexpr std::array<int, 9> kTexts{
            0, TextNo(3314), 0, TextNo(3316), 0, TextNo(3317), TextNo(3318), TextNo(3319), 0};
        const int n = i >= 0 && i <= 8 ? kTexts[static_cast<std::size_t>(i)] : 0;
        prompt_.messageBox(n ? text(n) + "\n" + error.what() : std::string(error.what()), MsgButtons::OK,
                           MsgIcon::None, text(TextNo(3315)));
    }
}

// Only remembers the box: a box that merely gets the focus changes nothing.
void AirEditor::invalue_GotFocus(int i) {
    FocusedInvalueIndex = i;
}

void AirEditor::invalue_LostFocus(int i) {
    const float low = num(c("invalue", 2).text, services_);
    const float high = num(c("invalue", 4).text, services_);
    if (low > high) {
        if (i == 2)
            setText("invalue", 4, str(low));
        else if (i == 4)
            setText("invalue", 2, str(high));
    }
    FocusedInvalueIndex = 0;
}

void AirEditor::UFSV_Click() {
    const auto text = [this](int n) { return services_.text(n); };
    EditorControl &button = c("UFSV");
    EditorControl &box = c("invalueMaxFlow");
    if (button.text == text(TextNo(3334))) {
        button.text = text(TextNo(3335));
        box.enabled = true;
        box.backColour = 0;
        PercentBaseFlow = ConvertAirFlowToBase(0, NumValue(box.text, services_), ctx_.floorArea, ctx_.volume,
                                               num(c("Flödes_Visning", 0).text, services_));
    } else if (button.text == text(TextNo(3335))) {
        button.text = text(TextNo(3265));
        box.enabled = false;
        box.backColour = kBoxYellow;
    } else {
        button.text = text(TextNo(3334));
        box.enabled = true;
        box.backColour = 0;
    }
    FocusedInvalueIndex = 0;
    invalue_Change(1);
}

// ---- Cooling and night operation -----------------------------------------------------------------

void AirEditor::AC_Click() {
    const auto text = [this](int n) { return services_.text(n); };
    const int t = systemType();
    const bool cooling = c("AC").value == 1 || c("AC").value == 2 || c("STemp").value == 1;
    const char *const rows[] = {"airtemptext_1", "airtemptext_5", "airtemptext_6", "airtemptext_7",
                                "invalue_2",     "invalue_3",     "invalue_4"};
    if (cooling) {
        show("NoVp", false);
        c("airtemptext", 0).text = text(TextNo(542));
        c("airtemptext", 1).text = text(TextNo(477));
        c("airtemptext", 2).text = text(TextNo(2591));
        c("airtemptext", 3).text = text(TextNo(2591));
        for (const char *name : rows)
            controls_[name].visible = true;
        if (c("invalue", 3).text == "-999") {
            float &saved = memory_.UteTempMaxSaved;
            if (!(saved >= -100 && saved <= 100))
                saved = 25;
            setText("invalue", 4, vb::CStr(saved, services_.numberFormat().decimalSign));
            setText("invalue", 3, c("invalue", 1).text);
        }
        show("kylfaktor", true);
        show("Kylfaktorlabel", true);
        if (t == 3) {
            show("FreeCoolingLabel", true);
            show("CTTD", true);
        }
        const bool district = num(c("kylfaktor").text, services_) == 1.0f;
        if (!district) {
            click("kylmaskin", 0, 1);
            for (const char *name : {"kylfaktor", "Kylfaktorlabel", "arssort"})
                show(name, true);
        } else {
            click("kylmaskin", 1, 1);
            for (const char *name : {"kylfaktor", "Kylfaktorlabel", "arssort"})
                show(name, false);
        }
        if (t == 1 || t == 2) {
            show("selflowfrcap", 0, true);
            show("selflowfrcap", 1, true);
        }
    } else {
        show("NoVp", true);
        c("airtemptext", 3).text = text(TextNo(3271)) + c("invalue", 1).text + text(TextNo(3272));
        c("airtemptext", 0).text = text(TextNo(3273)) + c("invalue", 1).text + "°C";
        for (const char *name : rows)
            if (std::string(name) != "invalue_1")
                controls_[name].visible = false;
        memory_.UteTempMaxSaved = num(c("invalue", 4).text, services_);
        setText("invalue", 3, "-999");
        for (const char *name : {"kylfaktor", "Kylfaktorlabel", "FreeCoolingLabel", "CTTD", "arssort"})
            show(name, false);
        show("selflowfrcap", 0, false);
    }
    redrawSupplyAir();
}

void AirEditor::kylmaskin_Click() {
    const bool district = c("kylmaskin", 1).value == 1;
    if (district)
        c("kylfaktor").text = "1";
    else
        c("kylfaktor").text = str(2.5f);
    for (const char *name : {"kylfaktor", "Kylfaktorlabel", "arssort"})
        show(name, !district);
}

void AirEditor::FreeCooling_Click() {
    const bool on = c("FreeCooling").value != 0;
    for (const char *name : {"CTTD", "ankl_1", "FreeCoolingLabel"})
        controls_[name].visible = on;
}

void AirEditor::CoolReGen_Click() {
    invalue_Change(1);
}

void AirEditor::maxcoolmp_Change() {
    memory_.MaxcoolmpCav = num(c("maxcoolmp").text, services_);
}

void AirEditor::ANK_Click() {
    const auto text = [this](int n) { return services_.text(n); };
    const bool checked = c("ANK").value != 0;
    show("AktivNattkylaParameter", checked);
    if (systemType() == 1)
        return;
    if (checked) {
        setValue("nightfan", -1, 1);
        c("nightfan").enabled = false;
        c("nightfan").text = text(TextNo(3275));
    } else {
        c("nightfan").enabled = true;
        c("nightfan").text = text(TextNo(3276));
    }
}

void AirEditor::nightfan_Click() {
    const auto text = [this](int n) { return services_.text(n); };
    const int t = systemType();
    if (c("nightfan").value == 1) {
        if (t == 1) {
            if (c("TwoFS").value == 1)
                show("FFnatt", true);
            show("Explain", 8, c("TwoFS").value == 1 && c("FFnatt").value != 1);
            show("Explain", 2, true);
            c("ANK").enabled = true;
            show("Explain", 10, false);
        } else if (t == 2 || t == 3) {
            show("Explain", 2, true);
            c("ANK").enabled = true;
            c("Hygtext", 1).text = text(TextNo(3255));
            show("Explain", 10, true);
        } else if (t == 4) {
            c("Hygtext", 1).text = text(TextNo(3255));
            show("Explain", 10, true);
        }
    } else if (t == 1) {
        show("FFnatt", false);
        show("Explain", 2, true);
        c("Hygtext", 1).text = text(TextNo(3320));
        show("Explain", 10, true);
    } else if (t == 2) {
        show("Explain", 2, true);
        show("FFnatt", false);
    } else if (t == 4) {
        setValue("ANK", -1, 0);
        show("Explain", 2, false);
    }
    baseFromText("HygNightExc", 0);
    redrawFans();
}

void AirEditor::FFnatt_Click() {
    const auto text = [this](int n) { return services_.text(n); };
    const std::int16_t v = c("FFnatt").value;
    if (v == 1) {
        memory_.copies.BrytPunktCav = 2;
        show("Explain", 8, false);
        show("nightfan", false);
        c("lowflowtext").text = text(TextNo(3277));
    } else if (v == 0) {
        memory_.copies.BrytPunktCav = 1;
        show("nightfan", true);
        if (c("TwoFS").value == 1) {
            c("lowflowtext").text = text(TextNo(2584));
            show("Explain", 8, true);
        }
    }
    redrawFans();
}

void AirEditor::TwoFS_MouseUp() {
    if (c("TwoFS").value == 1) {
        show("Explain", 6, true);
        show("Explain", 8, c("FFnatt").value != 1);
        if (c("nightfan").value == 1)
            show("FFnatt", true);
        c("FFnatt").enabled = true;
        for (const char *name : {"outdtcaf", "indtcaf"}) {
            c(name).value = 0;
            c(name).enabled = false;
        }
    } else {
        c("indtcaf").enabled = true;
        c("outdtcaf").enabled = true;
        for (const char *name : {"FelM_0", "Explain_6", "Explain_8", "FFnatt"})
            controls_[name].visible = false;
        c("FFnatt").enabled = false;
    }
    redrawFans();
}

void AirEditor::AdvancedVVX_Click() {
    const bool on = c("AdvancedVVX").value == 1;
    show("AdvancedVVX_Set", on);
    if (on)
        return;
    auto &cp = memory_.copies;
    cp.HxSingleCav[d_] = 0;
    for (int k = 1; k <= 10; ++k) {
        cp.HxUseCav[d_][k] = 0;
        cp.HxValueCav[d_][1][k] = 0;
        cp.HxValueCav[d_][2][k] = 0;
    }
    cp.HxSwitchCav[d_] = 0;
}

void AirEditor::AdvancedVVX_Set_Click() {
    // The heat-exchanger dialog's constant efficiency is item 4 of the second row; row 1 of item 7 is a
    // duct term's UA and stays.
    memory_.copies.HxValueCav[d_][2][4] = num(c("invalue", 5).text, services_);
}

void AirEditor::setEfficiency(const std::string &text) {
    FocusedInvalueIndex = 0;
    setText("invalue", 5, text);
}

void AirEditor::Explain_Click(int) {
    if (systemType() != 1)
        return;
    c("invalueHygDay", 0).text = c("invalueHygNight", 0).text;
    exactFlow_[3] = exactFlow_[4];
}

// ---- Fan schedule --------------------------------------------------------------------------------

void AirEditor::NamnSh_Change() {
    if (group_->ExistShema(d_, 0, 1, 1) > 0)
        group_->LShema(d_, 0, 1, 1)->Namn = c("NamnSh").text;
}

void AirEditor::DelSh_Click(const std::function<void()> &changed) {
    if (prompt_.messageBox(services_.text(TextNo(3136)), MsgButtons::YesNo) == MsgResult::Yes &&
        group_->ExistShema(d_, 0, 1, 1) > 0)
        group_->RemoveShema(d_, 0, 1, 1);
    if (changed)
        changed();
    reactivate();
}

// ---- Flows ---------------------------------------------------------------------------------------

int AirEditor::flowField(const std::string &box, int index) const {
    if (box == "MaxFlowExc" || box == "SelSortMaxFlow")
        return 1;
    if (box == "MinFlowExc" || box == "SelSortMinFlow")
        return 2;
    if (box == "HygDayExc" || box == "SelSortHygDay")
        return index == 1 ? 5 : 3;
    if (box == "HygNightExc" || box == "SelSortHygNight")
        return index == 1 ? 6 : 4;
    return -1;
}

namespace {

struct FlowNames {
    const char *box, *selector, *base;
    int digits;
};

FlowNames flowNames(int k) {
    switch (k) {
    case 1:
        return {"MaxFlowExc", "SelSortMaxFlow", "invalueMaxFlow", 5};
    case 2:
        return {"MinFlowExc", "SelSortMinFlow", "invalueMinFlow", 2};
    case 3:
    case 5:
        return {"HygDayExc", "SelSortHygDay", "invalueHygDay", 2};
    default:
        return {"HygNightExc", "SelSortHygNight", "invalueHygNight", 2};
    }
}

} // namespace

FlowFieldContext AirEditor::flowContext() const {
    return {ctx_.floorArea, ctx_.volume, PercentBaseFlow};
}

EditorFlowField AirEditor::flowState(int k, int at) const {
    const FlowNames n = flowNames(k);
    EditorFlowField f;
    f.text = c(n.box, at).text;
    f.unit = c(n.selector, at).value;
    f.base = c(n.base, at).text;
    f.exact = exactFlow_[static_cast<std::size_t>(k)];
    return f;
}

void AirEditor::storeFlowState(int k, int at, const EditorFlowField &f) {
    const FlowNames n = flowNames(k);
    c(n.box, at).text = f.text;
    c(n.base, at).text = f.base;
    exactFlow_[static_cast<std::size_t>(k)] = f.exact;
}

void AirEditor::baseFromText(const std::string &box, int index) {
    const int k = flowField(box, index);
    if (k < 0)
        return;
    const int at = k == 1 || k == 2 ? -1 : index;
    EditorFlowField f = flowState(k, at);
    TypeConvertedFlow(f, k, f.text, memory_.copies.FlowUnitCav[d_], flowContext());
    // The text holds the flow in full; OK reads it from there.
    f.exact.reset();
    storeFlowState(k, at, f);
}

void AirEditor::flowText_Change(const std::string &box, int index) {
    if (FocusedFlowBox != box)
        return;
    const int k = flowField(box, index);
    if (k < 0)
        return;
    memory_.copies.FlowExcTextCav[d_][k] = c(box, k == 1 || k == 2 ? -1 : index).text;
    baseFromText(box, index);
    redrawFans();
}

void AirEditor::unit_Click(const std::string &selector, int index) {
    const int k = flowField(selector, index);
    if (k < 0)
        return;
    const int at = k == 1 || k == 2 ? -1 : index;
    auto &cp = memory_.copies;
    const std::int16_t unit = std::clamp<std::int16_t>(c(selector, at).value, 0, 11);
    // The flow stays what it is, in full; only its text is shown again, rounded, in the new unit.
    EditorFlowField f = flowState(k, at);
    if (!f.exact) {
        const std::int16_t before = cp.FlowUnitCav[d_][k];
        f.exact = before != 0
                      ? ParseAirFlowValue(f.text, before, ctx_.floorArea, ctx_.volume, PercentBaseFlow)
                      : NumValue(f.base, services_);
    }
    ChangeFlowUnit(f, k, unit, cp.FlowUnitCav[d_], flowContext(), services_);
    FocusedFlowBox = selector;
    storeFlowState(k, at, f);
    cp.FlowExcTextCav[d_][k] = f.text;
    redrawFans();
}

void AirEditor::HygienExist_Click() {
    const bool support = systemType() == 5 && c("HygienExist").value == 1;
    for (const char *name : {"HygDayExc_1", "HygNightExc_1", "SelSortHygDay_1", "SelSortHygNight_1",
                             "invalueHygDay_1", "invalueHygNight_1", "Hygtext_2", "Hygtext_3", "Explain_16"})
        controls_[name].visible = support;
    show("HygienExist", systemType() == 5);
    redrawFans();
}

void AirEditor::setHygieneFlows(const std::string &day, const std::string &night) {
    const auto put = [&](const char *selector, const char *box, int k, const std::string &text) {
        c(selector, 0).value = 0;
        memory_.copies.FlowUnitCav[d_][k] = 0;
        FocusedFlowBox = box;
        setText(box, 0, text);
        FocusedFlowBox.clear();
    };
    put("SelSortHygDay", "HygDayExc", 3, day);
    put("SelSortHygNight", "HygNightExc", 4, night);
}

void AirEditor::SetSFP(float sfp) {
    setText("fantal", -1, Format(sfp, "0.00", services_.numberFormat()));
}

void AirEditor::DiffrentInAirTemp_MouseDown(int index) {
    if (index != 0 || c("DiffrentInAirTemp", 0).value != 0)
        return;
    std::array<std::string, 8> texts;
    for (int i = 0; i < 8; ++i)
        texts[static_cast<std::size_t>(i)] = c("invalue", i).text;
    demand_.mouseDownWhileOff(texts);
}

void AirEditor::DiffrentInAirTemp_Click(int index) {
    if (index == 0) {
        std::array<std::string, 8> texts;
        for (int i = 0; i < 8; ++i)
            texts[static_cast<std::size_t>(i)] = c("invalue", i).text;
        demand_.click(c("DiffrentInAirTemp", 0).value == 1, texts);
        setText("invalue", 2, texts[2]);
        setText("invalue", 4, texts[4]);
        show("DiffrentInAirTempFr", demand_.frameVisible);
    }
    // Laid out again once the frame has its new state.
    redrawSupplyAir();
}

bool AirEditor::supplyAirMouseMove(const std::string &name, int index) {
    if (name == "airtemptext" || (name == "Explain" && (index == 1 || index == 4))) {
        if (systemType() < 4) {
            show("pic", true);
            redrawSupplyAir();
        }
        return true;
    }
    if (name == "DiffrentInAirTempFr") {
        redrawSupplyAir();
        return true;
    }
    return false;
}

void AirEditor::redrawFans() {
    if (drawFans)
        drawFans();
}

void AirEditor::redrawSupplyAir() {
    LayOutSupplyAirDiagram(supplyAir_, supplyAirInputs(), services_);
    if (drawSupplyAir)
        drawSupplyAir();
}

SupplyAirInputs AirEditor::supplyAirInputs() const {
    SupplyAirInputs in;
    in.systemType = ws_.SystemValOption[d_];
    in.acForm = ws_.ACForm[d_];
    for (int i = 0; i < 8; ++i)
        in.invalue[static_cast<std::size_t>(i)] = c("invalue", i).text;
    in.demandFrameVisible = c("DiffrentInAirTempFr").visible;
    return in;
}

AirFlowDiagramInputs AirEditor::airFlowInputs() const {
    AirFlowDiagramInputs in;
    in.maxFlow = num(c("invalueMaxFlow").text, services_);
    in.minFlow = num(c("invalueMinFlow").text, services_);
    in.hygieneDay = num(c("invalueHygDay", 0).text, services_);
    in.hygieneNight = num(c("invalueHygNight", 0).text, services_);
    in.percentBase = PercentBaseFlow;
    in.systemType = ws_.SystemValOption[d_];
    in.nightFan = c("nightfan").value == 1;
    in.activeNightCooling = c("ANK").value == 1;
    in.twoSpeed = c("TwoFS").value == 1;
    in.nightOnlyLowFlow = c("FFnatt").value == 1;
    return in;
}

// ---- OK ------------------------------------------------------------------------------------------

SystemEditorForm AirEditor::acceptForm() const {
    SystemEditorForm f;
    for (int i = 0; i <= 8; ++i)
        f.invalue[i] = c("invalue", i).text;
    f.indoorLowestDay = ctx_.indoorLowestDay;
    f.differentInAirTemp = {c("DiffrentInAirTemp", 0).value, c("DiffrentInAirTemp", 1).value};
    f.sfpZeroFlow = c("SFP_ZeroFlow_M").text;
    f.sfpExponentOption = -1;
    for (int k = 0; k <= 3; ++k)
        if (c("SFP_ExponentType_M", k).value == 1)
            f.sfpExponentOption = static_cast<std::int16_t>(k);
    f.sfpExponent = c("SFP_Exponent_M").text;
    for (int k : {1, 2}) {
        f.sfpByEquation[k] = c("SFP_FlowData_MCH", k).value;
        f.sfpFlowData[k] = c("SFP_FlowData_M", k).text;
    }
    f.calcSort = c("CalcSort").value;
    const auto field = [&](const char *box, const char *selector, const char *base, int i, bool visible) {
        EditorFlowField out;
        out.text = c(box, i).text;
        out.unit = c(selector, i).value;
        out.base = c(base, i).text;
        out.visible = visible;
        // The full value behind a converted text rounded for display.
        out.exact = exactFlow_[static_cast<std::size_t>(flowField(box, i < 0 ? 0 : i))];
        return out;
    };
    f.maxFlow = field("MaxFlowExc", "SelSortMaxFlow", "invalueMaxFlow", -1, true);
    f.minFlow = field("MinFlowExc", "SelSortMinFlow", "invalueMinFlow", -1, true);
    f.autoFlow = c("Auto_flow").value;
    // A box counts as shown by its own switch, not by its row's: a flow typed in a row that is hidden now
    // is kept as typed.
    f.hygDay = {field("HygDayExc", "SelSortHygDay", "invalueHygDay", 0, c("HygDayExc", 0).visible),
                field("HygDayExc", "SelSortHygDay", "invalueHygDay", 1, c("HygDayExc", 1).visible)};
    f.hygNight = {field("HygNightExc", "SelSortHygNight", "invalueHygNight", 0, c("HygNightExc", 0).visible),
                  field("HygNightExc", "SelSortHygNight", "invalueHygNight", 1, c("HygNightExc", 1).visible)};
    f.hygDayPanelVisible = c("Explain", 9).visible;
    f.hygienExist = c("HygienExist").value;
    f.specialInair = c("SpecialInair").value;
    f.outdoorControlledFlow = c("outdtcaf").value;
    f.indoorControlledFlow = c("indtcaf").value;
    f.supplyTempControl = c("STemp").value;
    f.twoSpeed = c("TwoFS").value;
    f.detailsVisible = c("Details6").visible;
    for (int k = 0; k < 6; ++k)
        f.detailAirChanges[static_cast<std::size_t>(k)] = c("Bvt_DetailsT", k).text;
    f.leaking = c("leaking").text;
    f.leakfakt = c("leakfakt").text;
    f.nightOnlyLowFlow = c("FFnatt").value;
    f.coolRegen = c("CoolReGen").value;
    f.nightFan = c("nightfan").value;
    f.ac = c("AC").value;
    f.activeNightCooling = c("ANK").value;
    f.freeCooling = c("FreeCooling").value;
    f.coolLimit = c("BegrCoolMsk").value;
    f.freqContr = c("FreqContr").value;
    f.advancedHx = c("AdvancedVVX").value;
    f.coolFactor = c("kylfaktor").text;
    f.freeCoolTemp = c("CTTD").text;
    f.maxCoolPercent = c("MaxCoolM").text;
    f.fanPower = c("fantal").text;
    return f;
}

SystemEditorContext AirEditor::acceptContext() const {
    SystemEditorContext x;
    x.dayType = d_;
    x.systemType = ws_.SystemValOption[d_];
    x.floorArea = ctx_.floorArea;
    x.volume = ctx_.volume;
    x.percentBase = PercentBaseFlow;
    x.detailFanSet = ctx_.detailFanSet;
    x.detailFanNumber = ctx_.detailFanNumber;
    x.detailFanText = ctx_.detailFanText;
    return x;
}

bool AirEditor::ok_Click() {
    SystemEditorForm form = acceptForm();
    // The checks run on a trial copy: a failure or a question sent back writes nothing.
    SystemFileCopies trial = ws_;
    const bool accepted = AcceptSystemEditor(form, memory_.copies, trial, acceptContext(), services_);
    for (int i = 0; i <= 8; ++i)
        c("invalue", i).text = form.invalue[static_cast<std::size_t>(i)];
    c("invalueMinFlow").text = form.minFlow.base;
    exactFlow_[2] = form.minFlow.exact;
    if (!accepted)
        return false;
    ShemaGrupp schedules = std::move(*group_->tilldela_NyShemagrupp());
    ws_ = std::move(trial);
    ws_.SystemShemaGrupp = std::move(schedules);
    return true;
}

} // namespace qel
