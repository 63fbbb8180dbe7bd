/*
 * Runs the editor window for the air system of one day type as plain data: each control is a
 * record found by name and index, and a user action changes records and sets off their handlers.
 * open fills the controls from ws_ and memory_ in several passes, where a later pass may override
 * an earlier one. After that typeText, click and choose set focus markers before they change a
 * value, because handlers use the markers to tell the user's own change from one made by code. A
 * flow is held as a text in its unit, as a base-unit text and sometimes as a full value in
 * exactFlow_, and the three must stay in step. ok_Click gathers the controls, tries them on a copy
 * and replaces ws_ only when they are accepted.
 */
#include "hvac/air_editor.h"

#include "common/format_pattern.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "common/text_no.h"
#include "hvac/air_flow_units.h"
#include "hvac/flow_fields.h"
#include "hvac/system_type_setup.h"
#include "loads/shema.h"
#include "platform/vb.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qel {

namespace {

// The red byte is the lowest one here, as in Windows colour values, so 0x00FFFF is red plus green
// and gives yellow. Read as RRGGBB it would be cyan.
constexpr std::uint32_t kBoxYellow = 0x00FFFF;
constexpr std::uint32_t kBoxWhite = 0xFFFFFF;

using A = AirControl;
using Element = AirEditor::Element;

// Turns a stored flag into a check box value. A flag may be held as -1 for true, as Visual Basic
// does, and still gives 1, so later tests against 1 work.
std::int16_t on(double v) {
    return v != 0 ? 1 : 0;
}

float num(const std::string &text, const Services &services) {
    return static_cast<float>(NumValue(text, services));
}

// Upper case, Latin letters with their accented forms (å to Å) included.
std::string upperCase(std::string s) {
    // The text is taken as UTF-8 bytes. Plain letters are one byte; the accented ones handled here
    // are two bytes starting with 0xC3, so ä (C3 A4) becomes Ä (C3 84).
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b >= 'a' && b <= 'z') {
            s[i] = static_cast<char>(b - 32);
        } else if (b == 0xC3 && i + 1 < s.size()) {
            const auto n = static_cast<unsigned char>(s[i + 1]);
            // 0xB7 is the division sign, which would turn into a multiplication sign. 0xBF (ÿ) is
            // left out of the range because its capital does not start with 0xC3.
            if (n >= 0xA0 && n <= 0xBE && n != 0xB7)
                s[i + 1] = static_cast<char>(n - 0x20);
            // Steps over the second byte of the pair, whether or not it was changed, so that it is
            // not looked at as a character of its own.
            ++i;
        }
    }
    return s;
}

// Hidden until the editor shows them.
const Element kHiddenAtDesign[] = {Element{A::outdtcaf},
                                   Element{A::indtcaf},
                                   Element{A::TwoFS},
                                   Element{A::nightfan},
                                   Element{A::FFnatt},
                                   Element{A::FreqContr},
                                   Element{A::OBSExaust},
                                   Element{A::HideSchema},
                                   Element{A::Details6},
                                   Element{A::SJALVDRAG},
                                   Element{A::nightfanhide},
                                   Element{A::Shedule},
                                   Element{A::NamnSh},
                                   Element{A::EditSh},
                                   Element{A::DelSh},
                                   Element{A::Warning, 1},
                                   Element{A::Explain, 3},
                                   Element{A::Explain, 6},
                                   Element{A::Explain, 8},
                                   Element{A::Explain, 9},
                                   Element{A::Explain, 10},
                                   Element{A::Explain, 12},
                                   Element{A::AktivNattkylaParameter},
                                   Element{A::AdvancedVVX_Set},
                                   Element{A::CTTD},
                                   Element{A::FreeCoolingLabel},
                                   Element{A::ankl, 1},
                                   Element{A::arssort},
                                   Element{A::NoVp},
                                   Element{A::CalcHygFlow},
                                   Element{A::HygDayExc, 1},
                                   Element{A::HygNightExc, 1},
                                   Element{A::SelSortHygDay, 1},
                                   Element{A::SelSortHygNight, 1},
                                   Element{A::invalueHygDay, 1},
                                   Element{A::invalueHygNight, 1},
                                   Element{A::Hygtext, 2},
                                   Element{A::Hygtext, 3},
                                   Element{A::mflow, 0},
                                   Element{A::mflow, 1},
                                   Element{A::FelM, 0},
                                   Element{A::pic},
                                   Element{A::LeakingNoData},
                                   Element{A::DiffrentInAirTempFr}};

} // namespace

// The day type is forced into 1 to 2, since d_ indexes the per-day arrays throughout: 0 becomes 1
// and 7 becomes 2. It is read from ctx_, not from the parameter, which has been moved from by
// then, so ctx_ must be initialised before d_.
AirEditor::AirEditor(SystemFileCopies &ws, AirEditorMemory &memory, AirEditorContext context,
                     Services services, std::shared_ptr<ShemaGrupp> editGroup)
    : ws_(ws), memory_(memory), ctx_(std::move(context)), services_(services), prompt_(services_.prompt()),
      group_(std::move(editGroup)), d_(std::clamp(ctx_.dayType, 1, 2)) {
    // Without a group from the caller the editor makes its own, so the rest of the code can use
    // group_ without testing it.
    if (!group_)
        group_ = std::make_shared<ShemaGrupp>(services_);
    for (const Element name : kHiddenAtDesign)
        c(name).visible = false;
    // One option of the pair must be on from the start: click turns the other one off only when
    // the chosen option was not already on. It also lets AC_Click keep a loaded kylfaktor, as
    // explained there.
    c(A::kylmaskin, 0).value = 1;
    c(A::MaxCoolM).text = "100";
    c(A::EditSh).backColour = kBoxWhite;
    c(A::DelSh).backColour = kBoxWhite;
}

namespace {

// "&&" stands for one "&"; a single "&" only marks the access key.
std::string withoutAccessKey(const std::string &caption) {
    std::string shown;
    // One branch serves both uses of the mark by copying whatever follows it: "A && B" gives "A &
    // B" and "&File" gives "File". A mark at the very end has nothing after it and is dropped.
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        else if (caption[i] == '&')
            continue;
        shown += caption[i];
    }
    return shown;
}

} // namespace

// Gives the number of the title text for a system type. Types outside 1 to 5 give 0, which
// openingSettings passes on to the text lookup like the others.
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

// Hands out the live record, so writing to .text or .value through it runs no handler. Loading
// code relies on this and calls the handlers it wants by itself; use setText or setValue when the
// handlers must run.
EditorControl &AirEditor::c(AirControl name, int index) {
    return controls_[Element{name, index}];
}

const EditorControl &AirEditor::c(AirControl name, int index) const {
    return controlAt(controls_, name, index);
}

std::string AirEditor::str(float v) const {
    return vb::CStr(v, services_.numberFormat().decimalSign);
}

// Writes a text the way the window does: the change handler runs only if replaceText reports a
// change. This is what stops boxes that mirror each other from calling one another for ever.
void AirEditor::setText(AirControl name, int index, const std::string &text) {
    if (replaceText(c(name, index), text))
        changed(name, index);
}

// The counterpart of setText for check boxes and options: the click handler runs only when
// replaceValue reports a change. A caller that needs the handler's effect in either case must call
// the handler itself.
void AirEditor::setValue(AirControl name, int index, std::int16_t value) {
    if (replaceValue(c(name, index), value))
        clicked(name, index);
}

// Sends a changed text to its handler. Names not listed have none, so their text is simply kept
// until acceptForm reads it.
void AirEditor::changed(AirControl name, int index) {
    if (name == A::invalue)
        invalue_Change(index);
    else if (name == A::maxcoolmp)
        maxcoolmp_Change();
    else if (name == A::NamnSh)
        NamnSh_Change();
    else if (name == A::MaxFlowExc || name == A::MinFlowExc || name == A::HygDayExc || name == A::HygNightExc)
        flowText_Change(name, index);
    else if (name == A::fantal || name == A::Fantal2 || name == A::SFP_FlowData_M ||
             name == A::SFP_Exponent_M || name == A::SFP_ZeroFlow_M)
        fanSfp_Change(name, index);
    else if (name == A::leaking || name == A::leakfakt)
        leakage_Change(name);
    else if (name == A::kylfaktor)
        redrawFans();
}

// Sends a changed value to its handler. Some controls do not rely on this path alone: click treats
// TwoFS, kylmaskin, SFP_ExponentType_M, UFSV and AdvancedVVX_Set before it gets here.
void AirEditor::clicked(AirControl name, int index) {
    if (name == A::AC)
        AC_Click();
    else if (name == A::kylmaskin)
        kylmaskin_Click();
    else if (name == A::FreeCooling)
        FreeCooling_Click();
    else if (name == A::CoolReGen)
        CoolReGen_Click();
    else if (name == A::ANK)
        ANK_Click();
    else if (name == A::nightfan)
        nightfan_Click();
    else if (name == A::FFnatt)
        FFnatt_Click();
    else if (name == A::AdvancedVVX)
        AdvancedVVX_Click();
    else if (name == A::HygienExist)
        HygienExist_Click();
    else if (name == A::SFPAdvanced)
        SFPAdvanced_Click();
    else if (name == A::SelSortMaxFlow || name == A::SelSortMinFlow || name == A::SelSortHygDay ||
             name == A::SelSortHygNight)
        unit_Click(name, index);
    else if (name == A::DiffrentInAirTemp)
        DiffrentInAirTemp_Click(index);
    else if (name == A::STemp)
        redrawSupplyAir();
    else if (specialSetButton(name) != A::none) {
        // The general option handling runs first and the diagram is laid out after it, so that the
        // diagram sees the state the option leaves behind.
        specialOption_Click(name);
        if (name == A::SpecialInair)
            redrawSupplyAir();
    }
}

// ---- The user's actions --------------------------------------------------------------------------

void AirEditor::focus(AirControl name, int index) {
    // The two markers have separate jobs. FocusedInvalueIndex lets invalue_Change do its
    // calculation, and FocusedFlowBox lets flowText_Change accept a text; without them a typed
    // value would be kept but have no further effect.
    if (name == A::invalue)
        invalue_GotFocus(index);
    else if (name == A::MaxFlowExc || name == A::MinFlowExc || name == A::HygDayExc ||
             name == A::HygNightExc || name == A::SelSortMaxFlow || name == A::SelSortMinFlow ||
             name == A::SelSortHygDay || name == A::SelSortHygNight)
        FocusedFlowBox = name;
}

void AirEditor::leave(AirControl name, int index) {
    if (name == A::invalue)
        invalue_LostFocus(index);
}

void AirEditor::typeText(AirControl name, int index, const std::string &text) {
    // Focus has to come before the text, since the change handlers that setText runs compare the
    // box with the focus markers.
    focus(name, index);
    // A base box typed into holds the flow in full itself.
    const int slot = name == A::invalueMaxFlow    ? 1
                     : name == A::invalueMinFlow  ? 2
                     : name == A::invalueHygDay   ? (index == 1 ? 5 : 3)
                     : name == A::invalueHygNight ? (index == 1 ? 6 : 4)
                                                  : 0;
    // An older full value would otherwise win over what was just typed when acceptForm sends the
    // flow on. Slots are the same numbers as flowField gives, and 0 means the box is not a base
    // box.
    if (slot != 0)
        exactFlow_[static_cast<std::size_t>(slot)].reset();
    setText(name, index, text);
}

// Plays a mouse click. Controls whose handlers do not follow the plain pattern of a new value
// followed by a handler are dealt with first and return; the rest end in setValue.
void AirEditor::click(AirControl name, int index, std::int16_t value) {
    // With the marker at 0, a change that the click causes in box 0 still passes the focus test in
    // invalue_Change, while changes in boxes 1 to 8 stop there. AC_Click depends on this when it
    // writes box 3, which is mirrored into box 0.
    FocusedInvalueIndex = 0;
    if (name == A::TwoFS) {
        // Its only handler runs on the mouse's release, after the value changed.
        c(name, index).value = value;
        TwoFS_MouseUp();
        return;
    }
    if (name == A::kylmaskin) {
        // Clicking the option that is already on does nothing. This matters because
        // kylmaskin_Click overwrites kylfaktor: with option 0 on and a factor of 3, another click
        // on option 0 leaves the 3 alone.
        if (value != 0 && c(name, index).value == 0) {
            c(A::kylmaskin, 1 - index).value = 0;
            c(name, index).value = 1;
            kylmaskin_Click();
        }
        return;
    }
    if (name == A::SFP_ExponentType_M) {
        // The four options exclude one another, so the chosen one is set and the other three are
        // cleared before the handler looks at them.
        for (int k = 0; k <= 3; ++k)
            c(name, k).value = k == index ? 1 : 0;
        SFP_ExponentType_M_Click();
        return;
    }
    if (name == A::UFSV) {
        UFSV_Click();
        return;
    }
    if (name == A::AdvancedVVX_Set) {
        AdvancedVVX_Set_Click();
        return;
    }
    // The mouse goes down on the box before its value changes.
    if (name == A::DiffrentInAirTemp)
        DiffrentInAirTemp_MouseDown(index);
    setValue(name, index, value);
}

// Picks a line in a unit list. The handler runs even if the same line is chosen again, as the
// value is written directly and not through setValue.
void AirEditor::choose(AirControl name, int index, int listPosition) {
    FocusedFlowBox = name;
    c(name, index).value = static_cast<std::int16_t>(listPosition);
    clicked(name, index);
}

// ---- Opening -------------------------------------------------------------------------------------

void AirEditor::open() {
    const int t = systemType();
    // Must be read before anything below changes ACForm: it is set to 0 here when cooling is not
    // required, and to -1 in Form_Load for type 2. acceptContext passes the first value on.
    acAsHeld_ = ws_.ACForm[d_];
    // What the system dialog sets before its first touch of the editor is seen by the form's Load; with no
    // cooling requirement that touch comes first, so the type's settings follow the Load.
    // A constant-flow system's set-up (no daytime hygienic flow) comes with OK, so the editor shows the
    // flows as they were until then.
    const auto typeSettings = [&] {
        // Type 1 is left out here, for the reason given above.
        if (t != 1)
            ApplySystemTypeSetUp(ws_, d_, t);
    };
    if (!ctx_.coolingRequired) {
        ws_.ACForm[d_] = 0;
        Form_Load();
        typeSettings();
    } else {
        typeSettings();
        Form_Load();
    }
    // Comes after the load, whose visibility choices it overrides, and before Form_Activate, which
    // has the last word on what is shown.
    openingSettings();
    Form_Activate(true);
}

void AirEditor::openingSettings() {
    const int t = systemType();
    // The natural-draught title is the option's caption, access-key mark and all: a title shows no mark.
    caption = withoutAccessKey(services_.text(captionText(t)));
    if (!ctx_.coolingRequired && t >= 1 && t <= 5)
        show(A::Explain, 0, false);
    if (t == 2)
        show(A::Explain, 2, true);
    if (t >= 3 && t <= 5)
        show(A::Explain, 2, false);
    if (t == 3)
        show(A::HideSchema, true);
}

// Fills the controls from the stored values. Most are written directly, so no handler runs
// half-way through with only some boxes filled; those needed are called once their inputs are in
// place. It also writes ws_, for example ACForm and AutoFlow, so opening the editor is not a pure
// read.
void AirEditor::Form_Load() {
    const int t = systemType();
    auto &ws = ws_;
    const int d = d_;
    // The working copies are taken after the opening adjustments, so that they already contain
    // them. The boxes below read some values from ws and others from cp.
    ApplyEditorOpening(ws, d, ctx_.coolingRequired, *group_);
    memory_.copies = CopyForEditor(ws, d);
    auto &cp = memory_.copies;

    show(A::CalcHygFlow, ctx_.personsPerZone);
    setValue(A::SpecialInair, -1, on(ws.SpecialFlagForm[d][1]));
    // STemp can be ticked only for type 1 with ACForm at 0. In other cases it is cleared as well
    // as hidden, because AC_Click counts a ticked STemp as cooling even when it cannot be seen.
    if (ws.ACForm[d] != 0 || t != 1) {
        c(A::STemp).value = 0;
        show(A::STemp, false);
    } else {
        c(A::STemp).value = on(ws.SpecialFlagForm[d][4]);
        show(A::STemp, true);
    }
    c(A::DiffrentInAirTemp, 0).value = on(ws.DiffrentInAirTempForm[0][d]);
    c(A::DiffrentInAirTemp, 1).value = on(ws.DiffrentInAirTempForm[1][d]);
    // A provisional base for flows given in percent, so the flow boxes can be converted while
    // loading. Form_Activate works out the real one and converts the boxes again.
    PercentBaseFlow = 1.0f;
    c(A::CalcSort).value = 0;

    c(A::MaxFlowExc).text = cp.FlowExcTextCav[d][1];
    c(A::SelSortMaxFlow).value = cp.FlowUnitCav[d][1];
    const bool cooled = t >= 1 && t <= 3;
    show(A::CoolReGen, cooled);
    c(A::CoolReGen).value = on(ws.CoolRegenForm[d]);

    loadFanAndFlowBoxes(t);

    loadTemperatureBoxes(t);

    c(A::kylfaktor).text = str(ws.KylfaktorCav[d]);
    // Type 2 is always loaded with cooling on. The -1 becomes 1 through abs below, which is the
    // value AC_Click tests for.
    if (t == 2) {
        ws.ACForm[d] = -1;
        show(A::AC, false);
    }
    c(A::AC).value = static_cast<std::int16_t>(std::abs(ws.ACForm[d]));
    // Called by hand, since the value was written directly. kylfaktor must already be filled,
    // because AC_Click chooses the kylmaskin option from it.
    AC_Click();
    c(A::FreeCooling).value = on(ws.FreeCoolForm[d]);
    c(A::CTTD).text = str(ws.FreeCoolTempForm[d]);
    // Runs after AC_Click so that the free cooling tick decides whether CTTD and its label show,
    // whatever AC_Click chose for them.
    FreeCooling_Click();
    // Has to follow AC_Click, which shows the kylfaktor controls again when cooling is on.
    if (ws.MaxTillatenTempForm[d][1] == 999) {
        for (const Element name : {Element{A::AC}, Element{A::maxcooltext}, Element{A::maxcoolmp},
                                   Element{A::Kylfaktorlabel}, Element{A::kylfaktor}})
            show(name, false);
        show(A::selflowfrcap, 0, false);
    }
    c(A::FFnatt).value = on(ws.NightOnlyLowFlowForm[d]);
    systemTypeSettings();
    if (!ctx_.coolingRequired) {
        c(A::AC).value = 0;
        c(A::AC).enabled = false;
        c(A::Auto_flow).value = 0;
    }
    // Called once the type settings have fixed the values of nightfan, TwoFS, FFnatt and ANK, as
    // it chooses what to show from them.
    nightfan_Click();
    fanSfpLoad();
}

// The fan's SFP values and the flow boxes in their units.
void AirEditor::loadFanAndFlowBoxes(int t) {
    auto &ws = ws_;
    const int d = d_;
    auto &cp = memory_.copies;
    c(A::SFP_ZeroFlow_M).text = str(ws.SfpZeroFlowForm[d]);
    const int exponentType = static_cast<int>(FanCurveKind(ws.SfpExponentTypeForm[d]));
    for (int k = 0; k <= 3; ++k)
        c(A::SFP_ExponentType_M, k).value = k == exponentType ? 1 : 0;
    c(A::SFP_Exponent_M).text = str(ws.SfpExponentForm[d]);
    const auto sfpField = [&](int k, float v) {
        // A stored value below -990 is a marker and not a number: the box shows "-" and its
        // equation box is ticked. A value of 1.5 shows as 1.5 with the box clear.
        const bool byEquation = v < -990;
        c(A::SFP_FlowData_M, k).text = byEquation ? "-" : str(v);
        c(A::SFP_FlowData_MCH, k).value = byEquation ? 1 : 0;
    };
    sfpField(1, ws.SfpHygDayForm[d]);
    sfpField(2, ws.SfpHygNightForm[d]);

    // The flow boxes: their base-unit boxes follow from their texts in their units.
    const auto loadField = [&](AirControl box, int index, AirControl selector, int k) {
        // The unit goes in before the text is converted, and the focus marker is set to the box
        // because flowText_Change ignores a box that is not the focused one.
        c(selector, index).value = cp.FlowUnitCav[d][k];
        FocusedFlowBox = box;
        c(box, index).text = cp.FlowExcTextCav[d][k];
        flowText_Change(box, index);
    };
    loadField(A::MinFlowExc, -1, A::SelSortMinFlow, 2);
    // Type 5 has its own pair of hygiene rows at index 1, kept as fields 5 and 6. The other types
    // use index 0 and fields 3 and 4.
    if (t == 5) {
        loadField(A::HygDayExc, 1, A::SelSortHygDay, 5);
        loadField(A::HygNightExc, 1, A::SelSortHygNight, 6);
    } else {
        loadField(A::HygDayExc, 0, A::SelSortHygDay, 3);
        loadField(A::HygNightExc, 0, A::SelSortHygNight, 4);
    }
    // Cleared so that later text changes made by code are not taken for typing in the box loaded
    // last.
    FocusedFlowBox = A::none;
}

// The fans, the flow the supply temperature needs and the temperature boxes.
void AirEditor::loadTemperatureBoxes(int t) {
    auto &ws = ws_;
    const int d = d_;
    auto &cp = memory_.copies;
    if (t == 4) {
        c(A::Hygtext, 0).text = "Luftflöde dagtid";
        c(A::Hygtext, 1).text = "Luftflöde nattid";
    }
    c(A::fantal).text = str(ws.FantalCav[d]);
    c(A::FreqContr).value = on(ws.FreqContrCav[d]);
    const float needed = ctx_.airFlow(ws.SupplyAirTempLowForm[d]);
    c(A::Flödes_Visning, 1).text = Format(needed, "0.00", services_.numberFormat());
    c(A::Flödes_Visning, 0).text = FormatAirFlowValue(needed, 2, services_);
    c(A::maxcoolmp).text = str(memory_.MaxcoolmpCav);
    cp.BrytPunktCav = ws.BrytPunktForm[d];

    c(A::invalueMaxFlow).text = str(ws.SupplyAirFlowMaxForm[d]);
    // The box now holds a stored flow, so a full value left from an earlier text no longer belongs
    // to it.
    exactFlow_[1].reset();
    // -1 is stored for automatic and 1 for the user's own flow. Any other value leaves the tick as
    // it was.
    if (ws.AutoFlow[d] == -1)
        c(A::Auto_flow).value = 1;
    else if (ws.AutoFlow[d] == 1)
        c(A::Auto_flow).value = 0;
    // Without a cooling requirement the automatic flow is off in the control and also in ws_, so
    // that the two agree.
    if (!ctx_.coolingRequired) {
        show(A::Auto_flow, false);
        c(A::Auto_flow).value = 0;
        ws.AutoFlow[d] = 1;
    }

    c(A::invalue, 1).text = str(ws.SupplyAirTempLowForm[d]);
    // Boxes 6 and 0 are mirrors of 1 and 3. Direct writes do not run the mirroring in
    // invalue_Change, so both sides are filled here.
    c(A::invalue, 6).text = c(A::invalue, 1).text;
    c(A::invalue, 2).text = str(ws.UteTempMinInblåsForm[d]);
    c(A::invalue, 3).text = str(ws.SupplyAirTempHighForm[d]);
    c(A::invalue, 0).text = c(A::invalue, 3).text;
    c(A::invalue, 4).text = str(ws.UteTempMaxInblåsForm[d]);
    c(A::invalue, 5).text = str(ws.ReturnAirByDayType[d]);
    // Box i goes to position i - 1, so positions 1 and 3 below belong to boxes 2 and 4, the
    // outdoor limits.
    for (int i = 1; i <= 4; ++i)
        demand_.remembered[static_cast<std::size_t>(i - 1)] = c(A::invalue, i).text;
    // Opened in the demand-controlled mode, the outdoor limits come back as 18 when it is switched off.
    if (ws.DiffrentInAirTempForm[0][d] != 0) {
        demand_.remembered[1] = "18";
        demand_.remembered[3] = "18";
    }
    c(A::AdvancedVVX).value = static_cast<std::int16_t>(vb::CInt(ws.AdvancedVVXValue[d][1]));
    show(A::AdvancedVVX_Set, c(A::AdvancedVVX).value == 1);
    c(A::invalue, 8).text = str(ws.DFlowBreakForm[d][1]);
    c(A::UFSV).text = services_.text(TextNo(3265));
}

// The system's name and the explanations it shows.
void AirEditor::systemTypeCaptions(int t) {
    const int d = d_;
    const auto text = [this](int n) { return services_.text(n); };
    show(A::selflowfrcap, 0, t == 1 || t == 2);
    switch (t) {
    case 1:
        c(A::sysnamn).text = text(TextNo(3281));
        break;
    case 2:
        c(A::sysnamn).text = upperCase(text(TextNo(896)));
        break;
    case 3:
        c(A::sysnamn).text = text(TextNo(2460));
        break;
    case 4:
        c(A::sysnamn).text = text(TextNo(3284));
        break;
    case 5:
        c(A::sysnamn).text = text(TextNo(3990));
        break;
    default:
        break;
    }
    if (t == 4 || t == 5) {
        for (int k : {0, 1, 5})
            show(A::Explain, k, false);
    }
    show(A::Explain, 2, t >= 1 && t <= 3);
    if (t == 3)
        show(A::Explain, 3, true);
    if (t >= 3)
        show(A::Explain, 7, false);
    if (t >= 2)
        show(A::Explain, 9, true);
    // The condition covers the whole "or": the text is shown for all types but 1, and for type 1
    // when NightFanForm is 0. Otherwise it keeps the state it had.
    show(A::Explain, 10, t != 1 || ws_.NightFanForm[d] == 0 ? true : c(A::Explain, 10).visible);
}

// Fixes the cooling, night fan and ANK values the type allows. They are written directly so that
// ANK_Click and nightfan_Click do not change each other's controls half-way; Form_Load calls
// nightfan_Click afterwards.
void AirEditor::systemTypeNightCooling(int t) {
    const int d = d_;
    if (t == 3) {
        c(A::AC).value = 1;
        show(A::AC, false);
    } else if (t == 4 || t == 5) {
        c(A::AC).value = 0;
    }
    if (t == 1 || t == 2 || t == 3) {
        c(A::nightfan).value = on(ws_.NightFanForm[d]);
        show(A::nightfan, true);
    } else {
        c(A::nightfan).value = 0;
    }
    if (t == 1) {
        // A stored -1 becomes 1, the value the check box uses for ticked.
        c(A::ANK).value = static_cast<std::int16_t>(std::abs(vb::CInt(ws_.ForcedNightCoolForm[d])));
        show(A::AktivNattkylaParameter, c(A::ANK).value != 0);
    } else if (t == 2) {
        // For type 2 ANK is available only while the night fan runs. Without it ANK is cleared as
        // well as disabled, so that no hidden choice reaches OK.
        if (c(A::nightfan).value == 1) {
            c(A::ANK).value = static_cast<std::int16_t>(std::abs(vb::CInt(ws_.ForcedNightCoolForm[d])));
        } else {
            c(A::ANK).enabled = false;
            c(A::ANK).value = 0;
        }
        // This comes down to whether ANK is ticked: with ANK at 0 the last test fails, and with
        // any other value the first one holds.
        show(A::AktivNattkylaParameter,
             !(c(A::nightfan).value == 1 && c(A::ANK).value == 0) && c(A::ANK).value != 0);
    } else if (t == 3) {
        c(A::ANK).enabled = false;
        c(A::ANK).value = 0;
        show(A::AktivNattkylaParameter, false);
    } else {
        c(A::ANK).value = 0;
    }
}

// Applies the differences between the system types after the stored values are loaded. Some loaded
// values are replaced on purpose, such as box 5, which becomes "0" for types 4 and 5.
void AirEditor::systemTypeSettings() {
    const int t = systemType();
    const int d = d_;
    const auto text = [this](int n) { return services_.text(n); };
    if (t == 1 || t == 4)
        show(A::outdtcaf, true);
    show(A::OBSExaust, t == 4);
    if (t == 4 || t == 5)
        show(A::Detalx, false); // no fan schedule without supply fans
    if (t == 5) {
        show(A::SJALVDRAG, true);
        c(A::leaking).text = str(ws_.CavLeaking);
        c(A::leakfakt).text = str(ws_.CavLeakfakt);
    }
    systemTypeCaptions(t);

    // Cooling, active night cooling and the fans' night operation.
    systemTypeNightCooling(t);
    if (t == 4 || t == 5)
        c(A::invalue, 5).text = "0";
    if (t == 1) {
        show(A::TwoFS, true);
        c(A::TwoFS).value = on(ws_.MinFlowExc[d]);
        // The value was written directly, so the handler is called to set the controls that depend
        // on TwoFS, whether it is on or off.
        TwoFS_MouseUp();
    } else if (t >= 4) {
        show(A::TwoFS, false);
    }
    // FFnatt can be used only together with TwoFS for these types. TwoFS_MouseUp keeps the same
    // rule when the user changes TwoFS.
    if (t == 1 || t == 4 || t == 5) {
        if (c(A::TwoFS).value != 1)
            c(A::FFnatt).enabled = false;
    } else if (t == 2) {
        c(A::FFnatt).text = text(TextNo(3283));
        if (c(A::nightfan).value != 1)
            show(A::FFnatt, false);
    } else if (t == 3) {
        show(A::FFnatt, false);
        c(A::FFnatt).text = "Fläktdrift ej under nattid";
        show(A::nightfanhide, false);
        c(A::BegrCoolMsk).value = on(ws_.CoolLimitOnForm[d]);
        c(A::MaxCoolM).text = str(ws_.MaxCoolPercentForm[d]);
    }
    if (t == 2 || t == 3)
        show(A::FreqContr, false);
    if (t == 4 || t == 5)
        c(A::airtemptext, 3).text = text(TextNo(3285));
    show(A::FanPic, t <= 2);
    if (t == 1) {
        // For type 1 the day box takes the night flow. The full value is copied along with the
        // text, or OK would pair the new text with the old day flow.
        c(A::invalueHygDay, 0).text = c(A::invalueHygNight, 0).text;
        exactFlow_[3] = exactFlow_[4];
    }
    if (t == 1 || t == 2)
        redrawSupplyAir();
}

// Runs when the window becomes active. The full pass belongs to opening and fills the remaining
// controls; the short one, used by reactivate, only refreshes the schedule part and the drawing,
// so what the user has typed is kept.
void AirEditor::Form_Activate(bool full) {
    const int t = systemType();
    const int d = d_;
    auto &ws = ws_;
    if (full) {
        CopyExchangerForEditor(memory_.copies, ws, d);
        c(A::AdvancedVVX).value = static_cast<std::int16_t>(vb::CInt(ws.AdvancedVVXValue[d][1]));
        // These go through setValue, unlike most of the loading, so that the option handling runs
        // for those that change.
        setValue(A::SpecialInair, -1, on(ws.SpecialFlagForm[d][1]));
        setValue(A::outdtcaf, -1, on(ws.SpecialFlagForm[d][2]));
        setValue(A::indtcaf, -1, on(ws.SpecialFlagForm[d][3]));
        const auto &components = ws.ComponentEnergyByDayTypeForm[d];
        // The six detail values are shown only for type 5 with the flag at exactly 1. Items 1 to 6
        // go into boxes 0 to 5.
        if (components[5][6] == 1.0f && t == 5) {
            show(A::Details6, true);
            for (int k = 1; k <= 6; ++k)
                c(A::Bvt_DetailsT, k - 1).text = str(components[6][k]);
        }
        if (t == 4 || t == 5)
            show(A::SpecialInair, false);
        c(A::invalue, 7).text = str(ws.DiffrentInAirTempValueForm[d]);
        const bool differentTemp = t == 1 || t == 3;
        show(A::DiffrentInAirTemp, 0, differentTemp);
        show(A::DiffrentInAirTemp, 1, differentTemp);
        if (differentTemp) {
            c(A::DiffrentInAirTemp, 0).value = on(ws.DiffrentInAirTempForm[0][d]);
            // Called directly since the value is written without a handler. It sets boxes 2 and 4
            // and the frame to match the tick.
            DiffrentInAirTemp_Click(0);
        } else {
            show(A::DiffrentInAirTempFr, false);
        }
        const auto &o = ctx_.windowOpening;
        // The note is put together only if at least one opening share is above zero. Shares are
        // fractions shown as percent, so 0.25 appears as 25.
        if ((t == 4 || t == 5) && o[0] + o[1] + o[2] + o[3] > 0) {
            const auto text = [this](int n) { return services_.text(n); };
            const std::string warning =
                text(TextNo(5557)) + "\r" + text(TextNo(5558)) + str(ctx_.windowOpenTempHigh) +
                text(TextNo(5559)) + str(100 * o[0]) + text(TextNo(5560)) + text(TextNo(5561)) +
                str(100 * o[1]) + text(TextNo(5562)) + "\r" + text(TextNo(5563)) +
                str(ctx_.windowOpenTempLow) + text(TextNo(5564)) + str(100 * o[2]) + text(TextNo(5560)) +
                text(TextNo(5561)) + str(100 * o[3]) + text(TextNo(5562));
            // The note stands once, beside the schedule these systems do not have.
            c(A::Warning, 1).text = warning;
            show(A::Warning, 1, true);
        }
        if (t == 3)
            show(A::HideSchema, false);
        c(A::HygienExist).value = on(ws.HygienExist[d]);
        HygienExist_Click();
        for (int i : {0, 1}) {
            c(A::invalueHygDay, i).text = str(ws.InvalueHyg[d][1]);
            c(A::invalueHygNight, i).text = str(ws.InvalueHyg[d][2]);
        }
        // Fields 3 to 6 have just been given stored texts, so full values from before would no
        // longer match them.
        for (int k = 3; k <= 6; ++k)
            exactFlow_[static_cast<std::size_t>(k)].reset();
        c(A::HygDayExc, 0).text = ws.FlowExcText[d][3];
        c(A::HygNightExc, 0).text = ws.FlowExcText[d][4];
        c(A::HygDayExc, 1).text = ws.FlowExcText[d][5];
        c(A::HygNightExc, 1).text = ws.FlowExcText[d][6];
        // The flows beside the rates and the diagram follow the rates filled in, also when a box already
        // held the same text.
        c(A::leaking).text = str(ws.CavLeaking);
        c(A::leakfakt).text = str(ws.CavLeakfakt);
        // Both handlers are called outright because the texts were written directly.
        leakage_Change(A::leaking);
        leakage_Change(A::leakfakt);
        setValue(A::SFPAdvanced, -1, static_cast<std::int16_t>(vb::CInt(ws.AirSysPair1Form[d][0])));
    }
    // Type 2 does not keep a fan schedule. It is removed on each activation, before
    // showFanSchedule, which would otherwise find it and lock the night fan on.
    if (t == 2) {
        show(A::HideSchema, true);
        if (group_->ExistShema(d, 0, 1, 1) > 0)
            group_->RemoveShema(d, 0, 1, 1);
    }
    showFanSchedule();
    if (full) {
        show(A::FanPic, true);
        // Sets what 100 percent means for flows in percent. Types 3 to 5 use the larger stored
        // hygiene flow, never below 0, so 120 and 250 give 250; type 5 without hygiene support
        // gets 0. Types 1 and 2 use the largest of the maximum, day and night boxes, rounded to
        // two decimals.
        if (t == 3 || t == 4 || t == 5) {
            const bool hygiene = t != 5 || ws.HygienExist[d] == 1;
            PercentBaseFlow = hygiene ? std::max({0.0f, ws.InvalueHyg[d][1], ws.InvalueHyg[d][2]}) : 0.0f;
            show(A::CalcSort, false);
            show(A::selflowfrcap, 1, false);
        } else {
            const float largest = std::max({num(c(A::invalueMaxFlow).text, services_),
                                            num(c(A::invalueHygDay, 0).text, services_),
                                            num(c(A::invalueHygNight, 0).text, services_)});
            PercentBaseFlow = static_cast<float>(vb::Round(largest, 2));
        }
        // Written directly, so box 0 shows the stored high temperature without passing it on to
        // box 3.
        if (c(A::DiffrentInAirTemp, 0).value == 1)
            c(A::invalue, 0).text = str(ws.SupplyAirTempHighForm[d]);
        // The base boxes follow their texts again now that the percent base is known.
        baseFromText(A::MinFlowExc, -1);
        baseFromText(A::HygDayExc, 0);
        baseFromText(A::HygNightExc, 0);
    }
    redrawFans();
}

void AirEditor::reactivate() {
    Form_Activate(false);
}

// Brings the night fan controls in line with the fan schedule for this day type. It runs on each
// activation, since a schedule may have been removed in between, as DelSh_Click does.
void AirEditor::showFanSchedule() {
    const int t = systemType();
    const int d = d_;
    const auto text = [this](int n) { return services_.text(n); };
    if (group_->ExistShema(d, 0, 1, 1) <= 0) {
        c(A::nightfan).text = text(TextNo(3276));
        c(A::nightfan).enabled = t >= 1 && t <= 3;
        for (const Element name :
             {Element{A::EditSh}, Element{A::DelSh}, Element{A::Shedule}, Element{A::NamnSh},
              Element{A::nightfanhide}, Element{A::mflow, 0}, Element{A::mflow, 1}})
            show(name, false);
        return;
    }
    // With a schedule present the night fan is ticked and locked, because the schedule decides the
    // operation. Type 3 is the exception and keeps a choice the user can change.
    if (t == 3) {
        c(A::nightfan).text = "Nattdrift av vattenkyla";
        c(A::nightfan).enabled = true;
    } else {
        c(A::nightfan).text = text(TextNo(3276));
        c(A::nightfan).enabled = false;
        setValue(A::nightfan, -1, 1);
    }
    setValue(A::FFnatt, -1, 0);
    for (const Element name : {Element{A::EditSh}, Element{A::DelSh}, Element{A::Shedule},
                               Element{A::nightfanhide}, Element{A::mflow, 0}, Element{A::mflow, 1}})
        show(name, true);
    // Must follow the setValue on nightfan: for type 1 nightfan_Click hides this text when the fan
    // is on, and here it has to be visible.
    show(A::Explain, 10, true);
    const auto schedule = group_->LShema(d, 0, 1, 1);
    // The averages are worked out first, since Avg is read just below for the two mflow boxes.
    schedule->CalcAverFan();
    c(A::mflow, 0).text = str(schedule->Avg(1));
    c(A::mflow, 1).text = str(schedule->Avg(2));
    c(A::NamnSh).text = schedule->Namn;
    show(A::NamnSh, !schedule->Namn.empty());
}

// ---- Main input fields ---------------------------------------------------------------------------

void AirEditor::invalue_Change(int i) {
    const auto text = [this](int n) { return services_.text(n); };
    try {
        if (i == 0)
            setText(A::invalue, 3, c(A::invalue, 0).text);
        else if (i == 3)
            setText(A::invalue, 0, c(A::invalue, 3).text);
        else if (i == 1)
            setText(A::invalue, 6, c(A::invalue, 1).text);
        else if (i == 6)
            setText(A::invalue, 1, c(A::invalue, 6).text);
        // Keeps changes made by code from setting off the calculation. Note that 0 is both a box
        // number and the resting value of the marker, so a change in box 0 passes whenever no
        // other box has the focus.
        if (i != FocusedInvalueIndex)
            return;
        // A different supply-air temperature typed by the user is the user's flow, not the program's.
        if (i == 7)
            setValue(A::Auto_flow, -1, 0);
        // "-999" in box 3 is the mark AC_Click writes when cooling is off, not a temperature. The
        // flow is then shown as 1 in place of a calculated value.
        if (c(A::invalue, 3).text != "-999") {
            const float low = num(c(A::invalue, 1).text, services_);
            const float flow = ctx_.airFlow(low);
            // As the window shows the line when it opens: the same temperature gives the same texts.
            const CalculatedFlowLine line = NecessaryFlowTexts(
                flow, std::clamp<std::int16_t>(c(A::CalcSort).value, 0, 11), flowContext(), services_);
            c(A::Flödes_Visning, 0).text = line.base;
            c(A::Flödes_Visning, 1).text = line.converted;
            float regained = 0;
            if (c(A::CoolReGen).value == 1) {
                // Cooling regained from the return air, as a temperature difference that never
                // goes below 0. With 27 outdoors, a limit of 23 and 50 in box 5 it is 4 * 50 / 100
                // = 2.
                regained = (ctx_.highestOutdoorTemp - ws_.MaxTillatenTempForm[d_][1]) *
                           num(c(A::invalue, 5).text, services_) / 100.0f;
                regained = std::max(regained, 0.0f);
            }
            // With 27 outdoors, 17 in box 1 and nothing regained, this gives 10 * 1.3 = 13. At an
            // automatic flow of 200 the result below is 13 * 0.2 * 1215.6, shown as 3161. With
            // Auto_flow off the flow counts as 0, and so does the result.
            const float cooling = std::max((ctx_.highestOutdoorTemp - low - regained) * 1.3f, 0.0f);
            const float useFlow = c(A::Auto_flow).value == 1 ? flow : 0.0f;
            setText(A::maxcoolmp, -1,
                    Format(static_cast<double>(cooling) * (useFlow / 1000.0) * 1215.6, "0",
                           services_.numberFormat()));
        } else {
            if (c(A::Auto_flow).value == 1 && systemType() != 3) {
                c(A::invalueMaxFlow).text = "1";
                exactFlow_[1].reset();
            }
            c(A::Flödes_Visning, 0).text = "1";
            c(A::Flödes_Visning, 1).text = "1";
        }
        // Without cooling there is one supply temperature, so the captions carry the value itself
        // and must be rebuilt when box 1 changes.
        if (i == 1 && c(A::AC).value == 0) {
            c(A::airtemptext, 3).text = text(TextNo(3271)) + c(A::invalue, 1).text + text(TextNo(3272));
            c(A::airtemptext, 0).text = text(TextNo(3273)) + c(A::invalue, 1).text + "°C";
        }
        if (i >= 1 && i <= 4)
            redrawSupplyAir();
        redrawFans();
    } catch (const std::exception &error) {
        // Puts a text for the box in front of the error message. A 0 means the box has none, and
        // the range test keeps other numbers from reading outside the table.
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

// Keeps the lower outdoor limit in box 2 from passing the upper one in box 4. The box just left
// wins: with 20 and 15, leaving box 2 raises box 4 to 20, while leaving box 4 lowers box 2 to 15.
// Leaving another box does not adjust them.
void AirEditor::invalue_LostFocus(int i) {
    const float low = num(c(A::invalue, 2).text, services_);
    const float high = num(c(A::invalue, 4).text, services_);
    if (low > high) {
        if (i == 2)
            setText(A::invalue, 4, str(low));
        else if (i == 4)
            setText(A::invalue, 2, str(high));
    }
    FocusedInvalueIndex = 0;
}

// The button's own text is its state, in a cycle of three: 3265, 3334, 3335 and back. The maximum
// flow box is open in the last two and locked with a yellow background in the first. The texts
// must differ in the chosen language, or the steps cannot be told apart.
void AirEditor::UFSV_Click() {
    const auto text = [this](int n) { return services_.text(n); };
    EditorControl &button = c(A::UFSV);
    EditorControl &box = c(A::invalueMaxFlow);
    if (button.text == text(TextNo(3334))) {
        button.text = text(TextNo(3335));
        box.enabled = true;
        box.backColour = 0;
        // The flow in the box becomes the base for percent flows at this step, so later
        // conversions depend on it.
        PercentBaseFlow = ConvertAirFlowToBase(0, NumValue(box.text, services_), ctx_.floorArea, ctx_.volume,
                                               num(c(A::Flödes_Visning, 0).text, services_));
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
    const bool cooling = c(A::AC).value == 1 || c(A::AC).value == 2 || c(A::STemp).value == 1;
    const Element rows[] = {Element{A::airtemptext, 1}, Element{A::airtemptext, 5},
                            Element{A::airtemptext, 6}, Element{A::airtemptext, 7},
                            Element{A::invalue, 2},     Element{A::invalue, 3},
                            Element{A::invalue, 4}};
    if (cooling) {
        show(A::NoVp, false);
        c(A::airtemptext, 0).text = text(TextNo(542));
        c(A::airtemptext, 1).text = text(TextNo(477));
        c(A::airtemptext, 2).text = text(TextNo(2591));
        c(A::airtemptext, 3).text = text(TextNo(2591));
        for (const Element name : rows)
            c(name).visible = true;
        // Only the mark means that cooling was off. Without this test each call would overwrite a
        // high temperature the user has set.
        if (c(A::invalue, 3).text == "-999") {
            float &saved = memory_.UteTempMaxSaved;
            // The test is written as "not inside the range" so that a NaN also falls back to 25,
            // which a test for being outside would let through.
            if (!(saved >= -100 && saved <= 100))
                saved = 25;
            setText(A::invalue, 4, vb::CStr(saved, services_.numberFormat().decimalSign));
            setText(A::invalue, 3, c(A::invalue, 1).text);
        }
        show(A::kylfaktor, true);
        show(A::Kylfaktorlabel, true);
        if (t == 3) {
            show(A::FreeCoolingLabel, true);
            show(A::CTTD, true);
        }
        // A factor of exactly 1 selects kylmaskin option 1; any other factor selects option 0.
        const bool district = num(c(A::kylfaktor).text, services_) == 1.0f;
        if (!district) {
            // Goes through click, which does nothing if the option is already on, so a loaded
            // factor of 3 is kept. If option 1 was on, kylmaskin_Click runs and sets 2.5. As the
            // handler may not run, the controls are shown here as well.
            click(A::kylmaskin, 0, 1);
            for (const Element name :
                 {Element{A::kylfaktor}, Element{A::Kylfaktorlabel}, Element{A::arssort}})
                show(name, true);
        } else {
            click(A::kylmaskin, 1, 1);
            for (const Element name :
                 {Element{A::kylfaktor}, Element{A::Kylfaktorlabel}, Element{A::arssort}})
                show(name, false);
        }
        if (t == 1 || t == 2) {
            show(A::selflowfrcap, 0, true);
            show(A::selflowfrcap, 1, true);
        }
    } else {
        show(A::NoVp, true);
        c(A::airtemptext, 3).text = text(TextNo(3271)) + c(A::invalue, 1).text + text(TextNo(3272));
        c(A::airtemptext, 0).text = text(TextNo(3273)) + c(A::invalue, 1).text + "°C";
        for (const Element name : rows)
            if (!(name == Element{A::invalue, 1}))
                c(name).visible = false;
        // Saved before the mark goes into box 3, so that the next switch to cooling can bring it
        // back.
        memory_.UteTempMaxSaved = num(c(A::invalue, 4).text, services_);
        setText(A::invalue, 3, "-999");
        for (const Element name : {Element{A::kylfaktor}, Element{A::Kylfaktorlabel},
                                   Element{A::FreeCoolingLabel}, Element{A::CTTD}, Element{A::arssort}})
            show(name, false);
        show(A::selflowfrcap, 0, false);
    }
    redrawSupplyAir();
}

// Changing the option replaces the factor: 1 for option 1, where it is also hidden, and 2.5 for
// option 0. The text is written directly, so the change handler for kylfaktor does not run.
void AirEditor::kylmaskin_Click() {
    const bool district = c(A::kylmaskin, 1).value == 1;
    if (district)
        c(A::kylfaktor).text = "1";
    else
        c(A::kylfaktor).text = str(2.5f);
    for (const Element name : {Element{A::kylfaktor}, Element{A::Kylfaktorlabel}, Element{A::arssort}})
        show(name, !district);
}

void AirEditor::FreeCooling_Click() {
    const bool on = c(A::FreeCooling).value != 0;
    for (const Element name : {Element{A::CTTD}, Element{A::ankl, 1}, Element{A::FreeCoolingLabel}})
        c(name).visible = on;
}

void AirEditor::CoolReGen_Click() {
    invalue_Change(1);
}

void AirEditor::maxcoolmp_Change() {
    memory_.MaxcoolmpCav = num(c(A::maxcoolmp).text, services_);
}

// Except for type 1, ANK needs the night fan: ticking it turns the fan on and locks it, and
// clearing it only unlocks the fan and leaves it running.
void AirEditor::ANK_Click() {
    const auto text = [this](int n) { return services_.text(n); };
    const bool checked = c(A::ANK).value != 0;
    show(A::AktivNattkylaParameter, checked);
    if (systemType() == 1)
        return;
    if (checked) {
        setValue(A::nightfan, -1, 1);
        c(A::nightfan).enabled = false;
        c(A::nightfan).text = text(TextNo(3275));
    } else {
        c(A::nightfan).enabled = true;
        c(A::nightfan).text = text(TextNo(3276));
    }
}

// Chooses explanations and available controls from the fan's state and the type. Type 5 has no
// branch of its own and gets only the shared end: the night flow is converted again and the
// diagram redrawn.
void AirEditor::nightfan_Click() {
    const auto text = [this](int n) { return services_.text(n); };
    const int t = systemType();
    if (c(A::nightfan).value == 1) {
        if (t == 1) {
            if (c(A::TwoFS).value == 1)
                show(A::FFnatt, true);
            show(A::Explain, 8, c(A::TwoFS).value == 1 && c(A::FFnatt).value != 1);
            show(A::Explain, 2, true);
            c(A::ANK).enabled = true;
            show(A::Explain, 10, false);
        } else if (t == 2 || t == 3) {
            show(A::Explain, 2, true);
            c(A::ANK).enabled = true;
            c(A::Hygtext, 1).text = text(TextNo(3255));
            show(A::Explain, 10, true);
        } else if (t == 4) {
            c(A::Hygtext, 1).text = text(TextNo(3255));
            show(A::Explain, 10, true);
        }
    } else if (t == 1) {
        show(A::FFnatt, false);
        show(A::Explain, 2, true);
        c(A::Hygtext, 1).text = text(TextNo(3320));
        show(A::Explain, 10, true);
    } else if (t == 2) {
        show(A::Explain, 2, true);
        show(A::FFnatt, false);
    } else if (t == 4) {
        // Uses setValue so that ANK_Click also runs when ANK was ticked, which hides its
        // parameters and unlocks the fan.
        setValue(A::ANK, -1, 0);
        show(A::Explain, 2, false);
    }
    baseFromText(A::HygNightExc, 0);
    redrawFans();
}

// Sets the break point copy to 2 when ticked and 1 when clear. While FFnatt is ticked the nightfan
// box is hidden, but its value is left as it is.
void AirEditor::FFnatt_Click() {
    const auto text = [this](int n) { return services_.text(n); };
    const std::int16_t v = c(A::FFnatt).value;
    if (v == 1) {
        memory_.copies.BrytPunktCav = 2;
        show(A::Explain, 8, false);
        show(A::nightfan, false);
        c(A::lowflowtext).text = text(TextNo(3277));
    } else if (v == 0) {
        memory_.copies.BrytPunktCav = 1;
        show(A::nightfan, true);
        if (c(A::TwoFS).value == 1) {
            c(A::lowflowtext).text = text(TextNo(2584));
            show(A::Explain, 8, true);
        }
    }
    redrawFans();
}

// TwoFS and the outdoor and indoor controlled flows exclude each other, so turning it on clears
// and locks the other two. Turning it off unlocks them but does not bring back their earlier
// ticks.
void AirEditor::TwoFS_MouseUp() {
    if (c(A::TwoFS).value == 1) {
        show(A::Explain, 6, true);
        show(A::Explain, 8, c(A::FFnatt).value != 1);
        if (c(A::nightfan).value == 1)
            show(A::FFnatt, true);
        c(A::FFnatt).enabled = true;
        for (const Element name : {Element{A::outdtcaf}, Element{A::indtcaf}}) {
            c(name).value = 0;
            c(name).enabled = false;
        }
    } else {
        c(A::indtcaf).enabled = true;
        c(A::outdtcaf).enabled = true;
        for (const Element name :
             {Element{A::FelM, 0}, Element{A::Explain, 6}, Element{A::Explain, 8}, Element{A::FFnatt}})
            c(name).visible = false;
        c(A::FFnatt).enabled = false;
    }
    redrawFans();
}

// Turning the box off clears the whole exchanger set-up for this day type in the working copies,
// all ten items in both rows. Loading writes the value directly and so does not come here, which
// keeps the stored set-up.
void AirEditor::AdvancedVVX_Click() {
    const bool on = c(A::AdvancedVVX).value == 1;
    show(A::AdvancedVVX_Set, on);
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
    memory_.copies.HxValueCav[d_][2][4] = num(c(A::invalue, 5).text, services_);
}

// Takes an efficiency from outside the box. With the marker at 0 the change handler stops at its
// focus test, so only the text changes.
void AirEditor::setEfficiency(const std::string &text) {
    FocusedInvalueIndex = 0;
    setText(A::invalue, 5, text);
}

void AirEditor::Explain_Click(int) {
    if (systemType() != 1)
        return;
    c(A::invalueHygDay, 0).text = c(A::invalueHygNight, 0).text;
    exactFlow_[3] = exactFlow_[4];
}

// ---- Fan schedule --------------------------------------------------------------------------------

void AirEditor::NamnSh_Change() {
    if (group_->ExistShema(d_, 0, 1, 1) > 0)
        group_->LShema(d_, 0, 1, 1)->Namn = c(A::NamnSh).text;
}

// The caller's function runs whatever the answer was, and before the window is refreshed, so
// reactivate shows the state it leaves.
void AirEditor::DelSh_Click(const std::function<void()> &changed) {
    if (prompt_.messageBox(services_.text(TextNo(3136)), MsgButtons::YesNo) == MsgResult::Yes &&
        group_->ExistShema(d_, 0, 1, 1) > 0)
        group_->RemoveShema(d_, 0, 1, 1);
    if (changed)
        changed();
    reactivate();
}

// ---- Flows ---------------------------------------------------------------------------------------

int AirEditor::flowField(AirControl box, int index) const {
    if (box == A::MaxFlowExc || box == A::SelSortMaxFlow)
        return 1;
    if (box == A::MinFlowExc || box == A::SelSortMinFlow)
        return 2;
    if (box == A::HygDayExc || box == A::SelSortHygDay)
        return index == 1 ? 5 : 3;
    if (box == A::HygNightExc || box == A::SelSortHygNight)
        return index == 1 ? 6 : 4;
    return -1;
}

namespace {

// The controls that together show one flow: the text in the chosen unit, the unit list and the box
// in base units.
struct FlowNames {
    AirControl box, selector, base;
    int digits;
};

// Fields 3 and 5 share names, as do 4 and 6; the pairs differ only in the control index. The
// caller must therefore pass the index that matches k.
FlowNames flowNames(int k) {
    switch (k) {
    case 1:
        return {A::MaxFlowExc, A::SelSortMaxFlow, A::invalueMaxFlow, 5};
    case 2:
        return {A::MinFlowExc, A::SelSortMinFlow, A::invalueMinFlow, 2};
    case 3:
    case 5:
        return {A::HygDayExc, A::SelSortHygDay, A::invalueHygDay, 2};
    default:
        return {A::HygNightExc, A::SelSortHygNight, A::invalueHygNight, 2};
    }
}

} // namespace

FlowFieldContext AirEditor::flowContext() const {
    return {ctx_.floorArea, ctx_.volume, PercentBaseFlow};
}

// Collects the parts of one flow for the conversion functions. k picks the full value and at picks
// the control, so the two have to belong together.
EditorFlowField AirEditor::flowState(int k, int at) const {
    const FlowNames n = flowNames(k);
    EditorFlowField f;
    f.text = c(n.box, at).text;
    f.unit = c(n.selector, at).value;
    f.base = c(n.base, at).text;
    f.exact = exactFlow_[static_cast<std::size_t>(k)];
    return f;
}

// Writes the result back without running the change handlers, which would convert the flow again.
// The unit is not written, as it already stands in the list.
void AirEditor::storeFlowState(int k, int at, const EditorFlowField &f) {
    const FlowNames n = flowNames(k);
    c(n.box, at).text = f.text;
    c(n.base, at).text = f.base;
    exactFlow_[static_cast<std::size_t>(k)] = f.exact;
}

// Makes the base box follow the text in its unit. It does not depend on the focus marker, so
// Form_Activate and nightfan_Click can use it at any time.
void AirEditor::baseFromText(AirControl box, int index) {
    const int k = flowField(box, index);
    if (k < 0)
        return;
    // The maximum and minimum boxes exist once and are stored under index -1; the hygiene boxes
    // carry a real index.
    const int at = k == 1 || k == 2 ? -1 : index;
    EditorFlowField f = flowState(k, at);
    TypeConvertedFlow(f, k, f.text, memory_.copies.FlowUnitCav[d_], flowContext(), services_);
    // The text holds the flow in full; OK reads it from there.
    f.exact.reset();
    storeFlowState(k, at, f);
}

void AirEditor::flowText_Change(AirControl box, int index) {
    // Texts that code writes while another box has the focus are ignored. loadFanAndFlowBoxes and
    // setHygieneFlows set the marker themselves to get past this.
    if (FocusedFlowBox != box)
        return;
    const int k = flowField(box, index);
    if (k < 0)
        return;
    memory_.copies.FlowExcTextCav[d_][k] = c(box, k == 1 || k == 2 ? -1 : index).text;
    baseFromText(box, index);
    redrawFans();
}

void AirEditor::unit_Click(AirControl selector, int index) {
    const int k = flowField(selector, index);
    if (k < 0)
        return;
    const int at = k == 1 || k == 2 ? -1 : index;
    auto &cp = memory_.copies;
    const std::int16_t unit = std::clamp<std::int16_t>(c(selector, at).value, 0, 11);
    // The flow stays what it is, in full; only its text is shown again, rounded, in the new unit.
    EditorFlowField f = flowState(k, at);
    // The first unit change takes the full value from the old text, or from the base box when the
    // old unit was 0. Later changes reuse it, so rounding does not build up however often the unit
    // is switched.
    if (!f.exact) {
        // The old unit has to come from the copies, since the list already holds the new one. It
        // must be read before ChangeFlowUnit is given the same units.
        const std::int16_t before = cp.FlowUnitCav[d_][k];
        f.exact = before != 0 ? ParseAirFlowValue(f.text, before, ctx_.floorArea, ctx_.volume,
                                                  PercentBaseFlow, services_)
                              : NumValue(f.base, services_);
    }
    ChangeFlowUnit(f, k, unit, cp.FlowUnitCav[d_], flowContext(), services_);
    FocusedFlowBox = selector;
    storeFlowState(k, at, f);
    cp.FlowExcTextCav[d_][k] = f.text;
    redrawFans();
}

// The second set of hygiene rows belongs to type 5 and shows only with the box ticked. The values
// in the rows are kept when they are hidden.
void AirEditor::HygienExist_Click() {
    const bool support = systemType() == 5 && c(A::HygienExist).value == 1;
    for (const Element name :
         {Element{A::HygDayExc, 1}, Element{A::HygNightExc, 1}, Element{A::SelSortHygDay, 1},
          Element{A::SelSortHygNight, 1}, Element{A::invalueHygDay, 1}, Element{A::invalueHygNight, 1},
          Element{A::Hygtext, 2}, Element{A::Hygtext, 3}, Element{A::Explain, 16}})
        c(name).visible = support;
    show(A::HygienExist, systemType() == 5);
    redrawFans();
}

// Takes both flows in unit 0. The list and the copy are set together and before the text, because
// the conversion reads its unit from the copy. The marker is set so the text is accepted, and
// cleared afterwards.
void AirEditor::setHygieneFlows(const std::string &day, const std::string &night) {
    const auto put = [&](AirControl selector, AirControl box, int k, const std::string &text) {
        c(selector, 0).value = 0;
        memory_.copies.FlowUnitCav[d_][k] = 0;
        FocusedFlowBox = box;
        setText(box, 0, text);
        FocusedFlowBox = A::none;
    };
    put(A::SelSortHygDay, A::HygDayExc, 3, day);
    put(A::SelSortHygNight, A::HygNightExc, 4, night);
}

void AirEditor::SetSFP(float sfp) {
    setText(A::fantal, -1, Format(sfp, "0.00", services_.numberFormat()));
}

// Hands over all eight texts as they stand just before box 0 is ticked. Box 1, or a box already
// ticked, needs nothing at this point.
void AirEditor::DiffrentInAirTemp_MouseDown(int index) {
    if (index != 0 || c(A::DiffrentInAirTemp, 0).value != 0)
        return;
    std::array<std::string, 8> texts;
    for (int i = 0; i < 8; ++i)
        texts[static_cast<std::size_t>(i)] = c(A::invalue, i).text;
    demand_.mouseDownWhileOff(texts);
}

void AirEditor::DiffrentInAirTemp_Click(int index) {
    if (index == 0) {
        std::array<std::string, 8> texts;
        for (int i = 0; i < 8; ++i)
            texts[static_cast<std::size_t>(i)] = c(A::invalue, i).text;
        demand_.click(c(A::DiffrentInAirTemp, 0).value == 1, texts);
        // Only the outdoor limits, boxes 2 and 4, are written back from the texts. They go through
        // setText so that a change is handled like other changes.
        setText(A::invalue, 2, texts[2]);
        setText(A::invalue, 4, texts[4]);
        show(A::DiffrentInAirTempFr, demand_.frameVisible);
    }
    // Laid out again once the frame has its new state.
    redrawSupplyAir();
}

// Tells the caller whether the control belongs to the supply-air picture. For types 4 and 5 the
// texts still count as handled, but the picture is not brought up.
bool AirEditor::supplyAirMouseMove(AirControl name, int index) {
    if (name == A::airtemptext || (name == A::Explain && (index == 1 || index == 4))) {
        if (systemType() < 4) {
            show(A::pic, true);
            redrawSupplyAir();
        }
        return true;
    }
    if (name == A::DiffrentInAirTempFr) {
        redrawSupplyAir();
        return true;
    }
    return false;
}

void AirEditor::redrawFans() {
    if (drawFans)
        drawFans();
}

// The layout is worked out even when no drawing function is attached, so supplyAir_ is up to date
// for whoever reads it. Only the drawing itself is optional.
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
        in.invalue[static_cast<std::size_t>(i)] = c(A::invalue, i).text;
    in.demandFrameVisible = c(A::DiffrentInAirTempFr).visible;
    return in;
}

// The flows come from the base boxes, never from the texts in other units, so the diagram always
// works in one unit. The hygiene flows are those at index 0.
AirFlowDiagramInputs AirEditor::airFlowInputs() const {
    AirFlowDiagramInputs in;
    in.maxFlow = num(c(A::invalueMaxFlow).text, services_);
    in.minFlow = num(c(A::invalueMinFlow).text, services_);
    in.hygieneDay = num(c(A::invalueHygDay, 0).text, services_);
    in.hygieneNight = num(c(A::invalueHygNight, 0).text, services_);
    in.percentBase = PercentBaseFlow;
    in.systemType = ws_.SystemValOption[d_];
    in.nightFan = c(A::nightfan).value == 1;
    in.activeNightCooling = c(A::ANK).value == 1;
    in.twoSpeed = c(A::TwoFS).value == 1;
    in.nightOnlyLowFlow = c(A::FFnatt).value == 1;
    return in;
}

// ---- OK ------------------------------------------------------------------------------------------

SystemEditorForm AirEditor::acceptForm() const {
    SystemEditorForm f;
    for (int i = 0; i <= 8; ++i)
        f.invalue[i] = c(A::invalue, i).text;
    f.indoorLowestDay = ctx_.indoorLowestDay;
    f.differentInAirTemp = {c(A::DiffrentInAirTemp, 0).value, c(A::DiffrentInAirTemp, 1).value};
    f.sfpZeroFlow = c(A::SFP_ZeroFlow_M).text;
    // Stays at -1 if none of the four options is on.
    f.sfpExponentOption = -1;
    for (int k = 0; k <= 3; ++k)
        if (c(A::SFP_ExponentType_M, k).value == 1)
            f.sfpExponentOption = static_cast<std::int16_t>(k);
    f.sfpExponent = c(A::SFP_Exponent_M).text;
    for (int k : {1, 2}) {
        f.sfpByEquation[k] = c(A::SFP_FlowData_MCH, k).value;
        f.sfpFlowData[k] = c(A::SFP_FlowData_M, k).text;
    }
    f.calcSort = c(A::CalcSort).value;
    const auto field = [&](AirControl box, AirControl selector, AirControl base, int i, bool visible) {
        EditorFlowField out;
        out.text = c(box, i).text;
        out.unit = c(selector, i).value;
        out.base = c(base, i).text;
        out.visible = visible;
        // The full value behind a converted text rounded for display.
        out.exact = exactFlow_[static_cast<std::size_t>(flowField(box, i < 0 ? 0 : i))];
        return out;
    };
    f.maxFlow = field(A::MaxFlowExc, A::SelSortMaxFlow, A::invalueMaxFlow, -1, true);
    f.minFlow = field(A::MinFlowExc, A::SelSortMinFlow, A::invalueMinFlow, -1, true);
    f.autoFlow = c(A::Auto_flow).value;
    // A box counts as shown by its own switch, not by its row's: a flow typed in a row that is hidden now
    // is kept as typed.
    f.hygDay = {field(A::HygDayExc, A::SelSortHygDay, A::invalueHygDay, 0, c(A::HygDayExc, 0).visible),
                field(A::HygDayExc, A::SelSortHygDay, A::invalueHygDay, 1, c(A::HygDayExc, 1).visible)};
    f.hygNight = {
        field(A::HygNightExc, A::SelSortHygNight, A::invalueHygNight, 0, c(A::HygNightExc, 0).visible),
        field(A::HygNightExc, A::SelSortHygNight, A::invalueHygNight, 1, c(A::HygNightExc, 1).visible)};
    f.hygDayPanelVisible = c(A::Explain, 9).visible;
    f.hygienExist = c(A::HygienExist).value;
    f.specialInair = c(A::SpecialInair).value;
    f.outdoorControlledFlow = c(A::outdtcaf).value;
    f.indoorControlledFlow = c(A::indtcaf).value;
    f.supplyTempControl = c(A::STemp).value;
    f.twoSpeed = c(A::TwoFS).value;
    f.detailsVisible = c(A::Details6).visible;
    for (int k = 0; k < 6; ++k)
        f.detailAirChanges[static_cast<std::size_t>(k)] = c(A::Bvt_DetailsT, k).text;
    f.leaking = c(A::leaking).text;
    f.leakfakt = c(A::leakfakt).text;
    f.nightOnlyLowFlow = c(A::FFnatt).value;
    f.coolRegen = c(A::CoolReGen).value;
    f.nightFan = c(A::nightfan).value;
    f.ac = c(A::AC).value;
    f.activeNightCooling = c(A::ANK).value;
    f.freeCooling = c(A::FreeCooling).value;
    f.coolLimit = c(A::BegrCoolMsk).value;
    f.freqContr = c(A::FreqContr).value;
    f.advancedHx = c(A::AdvancedVVX).value;
    f.coolFactor = c(A::kylfaktor).text;
    f.freeCoolTemp = c(A::CTTD).text;
    f.maxCoolPercent = c(A::MaxCoolM).text;
    f.fanPower = c(A::fantal).text;
    return f;
}

// Passes on what the form does not hold, such as the percent base now in use and the ACForm value
// from before the window was opened.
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
    x.acAsHeld = acAsHeld_;
    return x;
}

// Returns false if the entries are not accepted, and ws_ is then unchanged, so the window can stay
// open for corrections.
bool AirEditor::ok_Click() {
    SystemEditorForm form = acceptForm();
    // The checks run on a trial copy: a failure or a question sent back writes nothing.
    SystemFileCopies trial = ws_;
    const bool accepted = AcceptSystemEditor(form, memory_.copies, trial, acceptContext(), services_);
    // The form is written back for a refusal too, so that boxes 0 to 8 and the minimum flow show
    // the values as AcceptSystemEditor left them. The full value goes with its base text to keep
    // the pair in step.
    for (int i = 0; i <= 8; ++i)
        c(A::invalue, i).text = form.invalue[static_cast<std::size_t>(i)];
    c(A::invalueMinFlow).text = form.minFlow.base;
    exactFlow_[2] = form.minFlow.exact;
    if (!accepted)
        return false;
    // The schedules are made ready before ws_ is touched, so an exception here leaves it as it
    // was. They are put in after the trial copy is moved over, since that move would otherwise
    // replace them with the trial's schedules.
    ShemaGrupp schedules = std::move(*group_->tilldela_NyShemagrupp());
    ws_ = std::move(trial);
    ws_.SystemShemaGrupp = std::move(schedules);
    return true;
}

} // namespace qel
