/*
 * Keeps the dialog's controls as a map from element to text, value and visibility, and runs the
 * handlers that tie them to a working set. User input enters through typeText and click, passes
 * setText or setValue, and reaches its handler through changed or clicked. The handlers move
 * figures between the boxes, the texts in memory and the numbers in ws, one day type at a time: 1
 * is the weekday, 2 the holiday. The temperature, cooling, heating and set-point handlers return
 * at once while UseMenu is 0, which lets code fill controls quietly. Form_Load comes first, then
 * Form_Activate; Ok_Click checks both day types and then writes back to the project.
 */
#include "project/system_dialog.h"

#include "common/format_pattern.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "common/text_no.h"
#include "hvac/setpoint_order.h"
#include "hvac/system_dialog_schedules.h"
#include "platform/vb.h"
#include "project/project_model.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

constexpr float kNoUpperTemperature = 999;    // a highest allowed temperature of none
constexpr std::uint32_t kAiringOn = 0x80C0FF; // light orange

using S = SystemControl;
using Element = SystemDialog::Element;

// The value is narrowed to float before it becomes text, so the dialog shows single precision,
// with the decimal sign of the machine's number format.
std::string numberText(double v, const Services &services) {
    return vb::CStr(static_cast<float>(v), services.numberFormat().decimalSign);
}

// The temperature boxes by index: lowest, highest, set point; day, then night.
constexpr int kBoxes[] = {0, 10, 1, 11, 2, 12};

// Up to the next tenth, and a tenth more on a whole tenth, as the dialog shows powers.
std::string tenthsUp(double v, const Services &services) {
    // 12.34 gives Int(124.4) / 10 = 12.4, while the whole tenth 12.5 gives Int(126) / 10 = 12.6.
    // Zero therefore shows as 0.1.
    return numberText(vb::Int(10 * v + 1) / 10, services);
}

} // namespace

SystemDialog::SystemDialog(Project &project, const Services &services)
    : p_(project), prompt_(services.prompt()), services_(services) {
    // These stay hidden until a handler has a reason to show them: the day-type controls wait for
    // a split into weekday and holiday, the warning frame for a change of type after activation.
    for (const Element name :
         {Element{S::Week, 0}, Element{S::Week, 1}, Element{S::HelgVar}, Element{S::SystemInfo, 0},
          Element{S::SystemInfo, 1}, Element{S::FrameOfWarning}, Element{S::extrem_knapp}, Element{S::hlp, 5},
          Element{S::text, 6}})
        c(name).visible = false;
    // Start values are assigned straight to the controls, not through setText or setValue, so no
    // handler runs while the dialog is half built.
    for (int j : kBoxes)
        c(S::tvarde, j).text = "0";
    c(S::komcool, 0).text = "10000";
    c(S::sort, 0).value = 1;
    c(S::Setpoint_on, 1).value = 1;
    c(S::SYSTEMVAL, 0).value = 1;
    // The label's own name serves as a marker. SYSTEMVAL_Click shows the warning frame once the
    // text differs from it, and Form_Activate puts the real warning there, so the type chosen
    // during loading raises no warning.
    c(S::FrameOfWarning_Label).text = "FrameOfWarning_Label";
    for (int k = 0; k <= 4; ++k)
        c(S::sorttext, k).text = "W/m²";
}

std::string SystemDialog::systemTypeCaption(int type, const Services &services) {
    // The position in the list is the system type, so the text numbers need not ascend: type 4
    // takes text 3352 and type 5 takes 3991. A type outside 0 to 5 gives an empty caption.
    static constexpr int kTexts[] = {TextNo(3353), TextNo(3354), TextNo(3355),
                                     TextNo(3356), TextNo(3352), TextNo(3991)};
    return type >= 0 && type <= 5 ? services.text(kTexts[type]) : std::string();
}

EditorControl &SystemDialog::c(SystemControl name, int index) {
    // The map creates a control on its first use, so a handler may address an element that was not
    // set up before. The const overload cannot insert and goes through controlAt instead.
    return controls_[Element{name, index}];
}

const EditorControl &SystemDialog::c(SystemControl name, int index) const {
    return controlAt(controls_, name, index);
}

// The handler runs only when replaceText reports true. Handlers use this route when a new text
// must have its consequences, and assign to c(...).text when it must not.
void SystemDialog::setText(SystemControl name, int index, const std::string &text) {
    if (replaceText(c(name, index), text))
        changed(name, index);
}

// Counterpart of setText for switches and options. A value that replaceValue does not report as
// replaced ends here, so a handler that sets a switch to what it already holds starts no further
// chain.
void SystemDialog::setValue(SystemControl name, int index, std::int16_t value) {
    if (!replaceValue(c(name, index), value))
        return;
    if (name == S::Setpoint_on || name == S::SYSTEMVAL || name == S::sort) {
        // One option of the group is chosen; the others clear without an event.
        if (value == 0)
            return;
        // The loop covers the largest group, system types 0 to 5. The count test keeps it from
        // creating elements a smaller group lacks, such as Setpoint_on 5.
        for (int k = 0; k <= 5; ++k)
            if (k != index && controls_.count(Element{name, k}))
                c(name, k).value = 0;
    }
    clicked(name, index);
}

// The cooling power goes to memory as typed, in whichever unit is shown, under the day type on
// display. Texts of other controls need no reaction.
void SystemDialog::changed(SystemControl name, int index) {
    if (name == S::tvarde)
        tvarde_Change(index);
    else if (name == S::komcool && index == 0)
        memory.coolPowerText[WeekType] = c(S::komcool, 0).text;
}

// Handlers are reached from here both for the user's clicks and for switches that other handlers
// set through setValue, so one handler can run inside another.
void SystemDialog::clicked(SystemControl name, int index) {
    if (name == S::coolon)
        coolon_Click();
    else if (name == S::heaton)
        heaton_Click();
    else if (name == S::Setpoint_on)
        Setpoint_on_Click(index);
    else if (name == S::SYSTEMVAL)
        SYSTEMVAL_Click(index);
    else if (name == S::sort)
        sort_Click(index);
    else if (name == S::workholi)
        workholi_Click();
    else if (name == S::HeatLimit) {
        // A limited heating system is not described here: the box does not stay ticked.
        c(S::HeatLimit).value = 0;
        // The tick was cleared by direct assignment, which raises no second click. The next
        // attempt is thus a change again and brings the same message.
        prompt_.messageBox(services_.text(TextNo(3373)));
    }
}

void SystemDialog::typeText(SystemControl name, int index, const std::string &text) {
    setText(name, index, text);
}

// Replays the events of a real click in their order, for a control that reacts to the mouse button
// as well as to the click.
void SystemDialog::click(SystemControl name, int index, std::int16_t value) {
    if (name == S::workholi) {
        // Assigned directly so that both handlers run whatever the box held before. workholi_Click
        // has to come first, since it puts the new value into ws before workholi_MouseUp joins the
        // day types.
        c(name).value = value;
        workholi_Click();
        workholi_MouseUp();
        return;
    }
    if (name == S::Week) {
        Week_Click(index);
        return;
    }
    if (name == S::SYSTEMVAL) {
        // The presets must be in memory and in the boxes before the click handler runs, because
        // that handler stores the boxes and chooses the type from them.
        SYSTEMVAL_MouseDown(index);
        // An option already chosen would count as no change in setValue, so its handler is called
        // directly. Pressing the current type again therefore applies its presets and choices
        // anew.
        if (c(name, index).value == 1)
            SYSTEMVAL_Click(index);
        else
            setValue(name, index, 1);
        return;
    }
    setValue(name, index, value);
}

// ---- Loading and activation ----------------------------------------------------------------------

void SystemDialog::Form_Load(const ShemaGrupp &projectSchedules, const DesignPowers &powers,
                             std::int16_t &showNoSystem) {
    // While this is false, workholi_Click and SYSTEMVAL_Click leave the system-type captions of
    // the two day types alone.
    FormActivated = false;
    USERDAY_I = 1;
    UseMenu = 0;
    LoadSystemWorkingSet(p_, ws, memory, services_);
    for (int d = 1; d <= 2; ++d)
        ws.HygienExist[d] = p_.HygienFlowSwitch[d];
    // The dialog works on a group of its own, so edited schedules reach the caller's group first
    // through CommitFanSchedules in Ok_Click.
    ws.SystemShemaGrupp = std::move(*projectSchedules.tilldela_NyShemagrupp());
    // The values are given by position, with opening 3 ahead of opening 2. Ok_Click builds its
    // comparison value in the same order; if the two lists differed, an untouched airing could
    // compare as changed.
    windowAiring = {p_.WinOpenMode, p_.WinOpenTempHigh, p_.WinOpenTempLow, p_.WinOpening1,
                    p_.WinOpening3, p_.WinOpening2,     p_.WinOpening4};
    powers_ = powers;
    // SYSTEMVAL_Click below applies the type only when UseMenu is not 0, so the quiet phase ends
    // here.
    UseMenu = 1;
    WeekType = 1;
    c(S::workholi).value = p_.AirWeekdayHolidaySplit == 1 ? 1 : 0;
    // The caller's setting is switched on when needed but not switched off, so a project with a
    // system keeps whatever the program had.
    if (p_.Qe_Systemval[1] == 0)
        showNoSystem = 1;
    show(S::SYSTEMVAL, 0, showNoSystem == 1);
    show(S::hlp, 0, showNoSystem == 1);
    // The boxes must be filled before SYSTEMVAL_Click, which begins by storing them. In the other
    // order the constructor's "0" texts would overwrite the temperatures just loaded.
    showDayType(1);
    // A stored type outside 1 to 5 is shown as type 0, which keeps the option index within the
    // group.
    const int type = ws.SystemValOption[1] >= 1 && ws.SystemValOption[1] <= 5 ? ws.SystemValOption[1] : 0;
    for (int k = 0; k <= 5; ++k)
        c(S::SYSTEMVAL, k).value = 0;
    c(S::SYSTEMVAL, type).value = 1;
    SYSTEMVAL_Click(type);
    // Without any highest temperature the cooled systems' help has nothing to explain.
    c(S::hlp, 2).enabled = c(S::hlp, 3).enabled = p_.Lv_MaxTillatenTemp(1, 1) != 999;
    // The signs are turned before comparing, so the stronger cooling wins: -30 and -42.5 give
    // 42.5, shown as 42.6. The heating powers are compared as they are.
    c(S::dimcool).text = tenthsUp(std::max(-powers.cooling1, -powers.cooling2), services_);
    c(S::dimheat).text = tenthsUp(std::max(powers.heating1, powers.heating2), services_);
    ventcool();
    // Any value other than 0 lets the handlers act, so from here on the user's input takes effect.
    UseMenu = -1;
}

void SystemDialog::Form_Activate() {
    ventcool();
    CollaVadring();
    // Has to be set before workholi_Click, which writes the system-type captions of split day
    // types only once this is true.
    FormActivated = true;
    workholi_Click();
    c(S::FrameOfWarning_Label).text = "Parametrar för systemet är ändrade!\rOm du vill återgå till tidigare "
                                      "system måste du gå ur denna meny med avbryt!";
}

// Reads box 1, the highest day temperature, and not the night box 11; tvarde_Change therefore
// calls it for index 1 alone. With 26 degrees allowed, supply air at 16 and a flow of 1.5, the
// product is 18.234 and the text 18.3.
void SystemDialog::ventcool() {
    const int d = USERDAY_I;
    // The highest allowed temperature as the dialog holds it now, so that the figure follows a system type
    // chosen or a limit typed at once. With none (999) the air is warmed to no limit: no figure to show.
    const double highest = NumValue(c(S::tvarde, 1).text, services_);
    const bool limited = highest != kNoUpperTemperature;
    c(S::ventcool).visible = limited;
    if (!limited)
        return;
    // W/m²: l/s m² of air at 1.2156 W per l/s and kelvin, warmed from the supply air to the highest allowed.
    c(S::ventcool).text =
        tenthsUp((highest - ws.SupplyAirTempLowForm[d]) * ws.SupplyAirFlowDimForm[d] * 1.2156, services_);
}

// The boxes, switches and cooling power of day type d as the memory holds them.
void SystemDialog::showDayType(int d) {
    // The earlier value is put back at the end, so the function can be called both during loading
    // and from a live handler without changing whether events count.
    const int keep = UseMenu;
    UseMenu = 0;
    for (int j : kBoxes)
        c(S::tvarde, j).text = memory.TemperatureMemory[d][j];
    c(S::heaton).value = memory.HeatOnMemory[d] != 0 ? 1 : 0;
    const bool cooling = memory.CoolOnMemory[d] != 0;
    c(S::coolon).value = cooling ? 1 : 0;
    for (const Element name : {Element{S::tvarde, 1}, Element{S::tvarde, 11}, Element{S::so, 2},
                               Element{S::MaxLabel}, Element{S::SetLabel}, Element{S::hlp, 7}})
        c(name).visible = cooling;
    // Without cooling the set point is shown as not controlled, whatever memory holds; the
    // remembered choice itself is left untouched.
    showSetpointOption(cooling && memory.setpointControlled[d]);
    for (const Element name : {Element{S::Setpoint_on, 0}, Element{S::Setpoint_on, 1}, Element{S::hlp, 10}})
        c(name).visible = cooling;
    c(S::komcool, 0).text = memory.coolPowerText[d];
    // The text -999 is what heaton_Click writes for no lowest temperature. The comparison is on
    // the text, so that exact spelling matters.
    show(S::text, 6, memory.TemperatureMemory[d][0] != "-999");
    UseMenu = keep;
}

void SystemDialog::showLoaded() {
    WeekType = 1;
    USERDAY_I = 1;
    c(S::HelgVarL).text = c(S::workholi).value == 1 ? "Vardag" : "";
    showDayType(1);
    ventcool();
}

// Sets the two options and their boxes without an event, so memory.setpointControlled stays as it
// was.
void SystemDialog::showSetpointOption(bool controlled) {
    c(S::Setpoint_on, 0).value = controlled ? 1 : 0;
    c(S::Setpoint_on, 1).value = controlled ? 0 : 1;
    for (const Element name : {Element{S::tvarde, 2}, Element{S::tvarde, 12}, Element{S::so, 0}})
        c(name).visible = controlled;
}

// Must run before WeekType moves on, since the boxes belong to the day type shown. The set-point
// choice is not among the stored values: Setpoint_on_Click records it when it changes.
void SystemDialog::storeBoxes(int d) {
    for (int j : kBoxes)
        memory.TemperatureMemory[d][j] = c(S::tvarde, j).text;
    memory.HeatOnMemory[d] = c(S::heaton).value;
    memory.CoolOnMemory[d] = c(S::coolon).value;
    memory.coolPowerText[d] = c(S::komcool, 0).text;
}

// ---- Day types -----------------------------------------------------------------------------------

void SystemDialog::Week_Click(int index) {
    // Stored under the old day type first; after the next line the same boxes would land in the
    // other day type's memory.
    storeBoxes(WeekType);
    WeekType = index == 1 ? 2 : 1;
    USERDAY_I = WeekType;
    c(S::HelgVarL).text = WeekType == 1 ? (c(S::workholi).value == 1 ? "Vardag" : "") : "Helgdag";
    // The option shown now mirrors a type already chosen for this day type. It is set without
    // running SYSTEMVAL_Click, which would choose it again and raise the warning frame.
    const int keep = UseMenu;
    UseMenu = 0;
    const int type = ws.SystemValOption[WeekType];
    for (int k = 0; k <= 5; ++k)
        c(S::SYSTEMVAL, k).value = k == type ? 1 : 0;
    UseMenu = keep;
    showDayType(WeekType);
    ventcool();
}

std::string SystemDialog::systemInfo(int d) const {
    std::string caption = systemTypeCaption(ws.SystemValOption[d], services_);
    // The ampersand marks an access key in an option's caption and would only disturb a plain
    // label.
    caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
    return caption;
}

void SystemDialog::workholi_Click() {
    const bool split = c(S::workholi).value == 1;
    for (const Element name : {Element{S::Week, 0}, Element{S::Week, 1}, Element{S::HelgVar},
                               Element{S::SystemInfo, 0}, Element{S::SystemInfo, 1}})
        c(name).visible = split;
    // The working set follows the box at once, even before activation; only the captions below
    // wait for it.
    ws.workholi = c(S::workholi).value;
    if (FormActivated && split) {
        c(S::SystemInfo, 0).text = "Systemtyp vardagar:" + systemInfo(1);
        c(S::SystemInfo, 1).text = "Systemtyp helger:" + systemInfo(2);
    }
}

void SystemDialog::workholi_MouseUp() {
    const bool split = c(S::workholi).value == 1;
    for (const Element name : {Element{S::Week, 0}, Element{S::Week, 1}, Element{S::HelgVar}})
        c(name).visible = split;
    c(S::HelgVarL).text = WeekType == 1 ? (split ? "Vardag" : "") : "Helgdag";
    // Splitting lets the holiday differ and keeps what it holds; joining the day types again makes the
    // holiday the weekday's.
    if (split)
        return;
    SetEqual();
    for (int j : kBoxes)
        memory.TemperatureMemory[2][j] = c(S::tvarde, j).text;
    memory.CoolOnMemory[2] = c(S::coolon).value;
    memory.HeatOnMemory[2] = c(S::heaton).value;
    memory.setpointControlled[2] = memory.setpointControlled[WeekType];
    memory.coolPowerText[2] = c(S::komcool, 0).text;
    // The day-type buttons have just been hidden, so a holiday still on display could not be left
    // by the user. The view returns to the weekday.
    if (WeekType == 2)
        Week_Click(0);
}

// Copies the weekday's part of the working set onto the holiday. An element is taken whole, so
// MinTillatenTempForm[2] receives both the day and the night figure. The texts of the boxes are
// not handled here; workholi_MouseUp copies those itself.
void SystemDialog::SetEqual() {
    auto &w = ws;
    EqualFanSchedules(w.SystemShemaGrupp);
    w.DiffrentInAirTempForm[0][2] = w.DiffrentInAirTempForm[0][1];
    w.DiffrentInAirTempValueForm[2] = w.DiffrentInAirTempValueForm[1];
    w.ComponentEnergyByDayTypeForm[2] = w.ComponentEnergyByDayTypeForm[1];
    w.FlowExcText[2] = w.FlowExcText[1];
    w.FlowExcSwitch[2] = w.FlowExcSwitch[1];
    w.FantalCav[2] = w.FantalCav[1];
    w.DetaljFanSet[2] = w.DetaljFanSet[1];
    w.DetaljFanNr[2] = w.DetaljFanNr[1];
    w.DetaljFanText[2] = w.DetaljFanText[1];
    w.ACnightForm[2] = w.ACnightForm[1];
    w.HygienExist[USERDAY_I] = p_.HygienFlowSwitch[USERDAY_I];
    w.MinTillatenTempForm[2] = w.MinTillatenTempForm[1];
    w.MaxTillatenTempForm[2] = w.MaxTillatenTempForm[1];
    w.SetpointOnForm[2] = w.SetpointOnForm[1];
    w.SfpZeroFlowForm[2] = w.SfpZeroFlowForm[1];
    w.SfpExponentTypeForm[2] = w.SfpExponentTypeForm[1];
    w.SfpExponentForm[2] = w.SfpExponentForm[1];
    w.AirSysPair2Form[2] = w.AirSysPair2Form[1];
    w.SfpHygDayForm[2] = w.SfpHygDayForm[1];
    w.SfpHygNightForm[2] = w.SfpHygNightForm[1];
    w.SfpFlowData1Form[2] = w.SfpFlowData1Form[1];
    w.SfpFlowData2Form[2] = w.SfpFlowData2Form[1];
    w.SfpFlowData3Form[2] = w.SfpFlowData3Form[1];
    w.CoolLimitOnForm[2] = w.CoolLimitOnForm[1];
    w.MaxCoolPercentForm[2] = w.MaxCoolPercentForm[1];
    w.KylfaktorCav[2] = w.KylfaktorCav[1];
    w.ACForm[2] = w.ACForm[1];
    w.AutoFlow[2] = w.AutoFlow[1];
    memory.FlowSelectionMemory[2] = memory.FlowSelectionMemory[1];
    w.SystemValOption[2] = w.SystemValOption[1];
    w.ReturnAirByDayType[2] = w.ReturnAirByDayType[1];
    w.SupplyAirTempLowForm[2] = w.SupplyAirTempLowForm[1];
    w.SupplyAirTempHighForm[2] = w.SupplyAirTempHighForm[1];
    w.MinFlowForm[2] = w.MinFlowForm[1];
    w.MinFlowExc[2] = w.MinFlowExc[1];
    w.DFlowBreakForm[2] = w.DFlowBreakForm[1];
    w.SupplyAirFlowMaxForm[2] = w.SupplyAirFlowMaxForm[1];
    w.MaxIntBelastningForm[2] = w.MaxIntBelastningForm[1];
    w.UteTempMaxInblåsForm[2] = w.UteTempMaxInblåsForm[1];
    w.UteTempMinInblåsForm[2] = w.UteTempMinInblåsForm[1];
    w.InvalueHyg[2] = w.InvalueHyg[1];
    w.CoolRegenForm[2] = w.CoolRegenForm[1];
    w.AirSysPair1Form[2] = w.AirSysPair1Form[1];
    w.FreqContrCav[2] = w.FreqContrCav[1];
    w.NightFanForm[2] = w.NightFanForm[1];
    w.ForcedNightCoolForm[2] = w.ForcedNightCoolForm[1];
    w.ForcedNightCoolOffForm[2] = w.ForcedNightCoolOffForm[1];
    w.FreeCoolForm[2] = w.FreeCoolForm[1];
    w.FreeCoolTempForm[2] = w.FreeCoolTempForm[1];
    w.BrytPunktForm[2] = w.BrytPunktForm[1];
    w.NightOnlyLowFlowForm[2] = w.NightOnlyLowFlowForm[1];
}

// ---- System types --------------------------------------------------------------------------------

void SystemDialog::SYSTEMVAL_MouseDown(int index) {
    if (index < 0 || index > 5)
        return;
    // Whatever was typed is put into memory before the presets are applied to it, so values a
    // preset leaves alone are not lost.
    storeBoxes(WeekType);
    PresetSystemType(ws, memory, p_, USERDAY_I, index, services_);
    // The presets reach the boxes of the day type shown.
    const int keep = UseMenu;
    UseMenu = 0;
    // The lowest temperatures, boxes 0 and 10, are not refreshed and keep what the user sees.
    for (int j : {1, 11, 2, 12})
        c(S::tvarde, j).text = memory.TemperatureMemory[WeekType][j];
    if (index >= 1 && index <= 3)
        showSetpointOption(true);
    UseMenu = keep;
    // UseMenu is restored by now, so a switch that really changes runs coolon_Click with all its
    // consequences. Type 0 leaves the switch as it is.
    if (index != 0)
        setValue(S::coolon, -1, memory.CoolOnMemory[WeekType] != 0 ? 1 : 0);
}

void SystemDialog::SYSTEMVAL_Click(int index) {
    if (c(S::FrameOfWarning_Label).text != "FrameOfWarning_Label")
        show(S::FrameOfWarning, -1, true);
    if (UseMenu != 0 && index >= 0 && index <= 5) {
        const int d = WeekType;
        // ChooseSystemType works on memory, so the boxes are stored first.
        storeBoxes(d);
        ChooseSystemType(ws, memory, d, index, services_);
        show(S::WorkMode, 0, index != 0);
        temperatureDiagramMenu = index >= 1 && index <= 3;
        energyHelpMenu = index == 1 || index == 2;
        show(S::extrem_knapp, -1, index == 4 || index == 5);
        show(S::hlp, 5, index == 4 || index == 5);
        // Types 2 and 3 require cooling and types 4 and 5 exclude it. Types 0 and 1 leave the
        // choice to the user, which is why the switch is enabled for those two below.
        if (index == 2 || index == 3)
            setValue(S::coolon, -1, 1);
        else if (index == 4 || index == 5)
            setValue(S::coolon, -1, 0);
        c(S::coolon).enabled = index <= 1;
        if (index == 1 || index == 2) {
            // Part 1 is the day, from box 1, and part 2 the night, from box 11. They are read
            // after the cooling switch was settled, since coolon_Click may have replaced both
            // texts.
            ws.MaxTillatenTempForm[d][1] = static_cast<float>(NumValue(c(S::tvarde, 1).text, services_));
            ws.MaxTillatenTempForm[d][2] = static_cast<float>(NumValue(c(S::tvarde, 11).text, services_));
        } else if (index == 4 || index == 5) {
            for (const Element name : {Element{S::tvarde, 1}, Element{S::tvarde, 11}, Element{S::so, 2}})
                c(name).visible = false;
            const int keep = UseMenu;
            UseMenu = 0;
            c(S::tvarde, 1).text = c(S::tvarde, 11).text = "999";
            UseMenu = keep;
            // Direct assignment to the boxes raises no event, so memory gets the same 999 by hand.
            memory.TemperatureMemory[d][1] = memory.TemperatureMemory[d][11] = "999";
            if (index == 4)
                ws.MaxTillatenTempForm[d][1] = ws.MaxTillatenTempForm[d][2] = 999;
        } else if (index == 0 && NumValue(c(S::komcool, 0).text, services_) == 0) {
            prompt_.messageBox(services_.text(TextNo(3381)));
        }
        // Both depend on what was just chosen: the airing button may have become visible, and the
        // ventilation cooling figure uses the new highest temperature.
        CollaVadring();
        ventcool();
    }
    // Outside the UseMenu test, so the captions follow the type even when the rest was skipped.
    if (FormActivated && c(S::workholi).value == 1) {
        c(S::SystemInfo, 0).text = "Systemtyp vardagar:" + systemInfo(1);
        c(S::SystemInfo, 1).text = "Systemtyp helger:" + systemInfo(2);
    }
}

// ---- Temperatures and powers ---------------------------------------------------------------------

void SystemDialog::tvarde_Change(int index) {
    if (UseMenu == 0)
        return;
    // Typing a lowest temperature also resets hidden limits to 999, so an invisible box cannot
    // hold an old figure. The nested changes arrive with index 2, 12, 1 or 11, fail this test and
    // end there.
    if (!c(S::tvarde, 2).visible && (index == 0 || index == 10)) {
        setText(S::tvarde, 2, "999");
        setText(S::tvarde, 12, "999");
    }
    if (!c(S::tvarde, 1).visible && (index == 0 || index == 10)) {
        setText(S::tvarde, 1, "999");
        setText(S::tvarde, 11, "999");
    }
    // The text is kept as typed, not as a number. Conversion waits until the editor opens or the
    // dialog is confirmed.
    memory.TemperatureMemory[WeekType][index] = c(S::tvarde, index).text;
    InputChanged = true;
    if (index == 1)
        ventcool();
}

void SystemDialog::coolon_Click() {
    if (UseMenu == 0)
        return;
    const int d = USERDAY_I;
    memory.CoolOnMemory[d] = c(S::coolon).value;
    if (c(S::coolon).value == 1) {
        for (const Element name :
             {Element{S::tvarde, 1}, Element{S::tvarde, 11}, Element{S::so, 2}, Element{S::hlp, 7}})
            c(name).visible = true;
        // Going through setText lets tvarde_Change put 22 into memory and renew the ventilation
        // cooling figure. Both boxes are already visible at this point.
        setText(S::tvarde, 1, "22");
        setText(S::tvarde, 11, "22");
        // With type 0 and a cooling power of zero, cooling would have nothing to work with, so the
        // user is told and 100 is entered in memory and box alike.
        if (ws.SystemValOption[d] == 0 && NumValue(memory.coolPowerText[d], services_) == 0) {
            prompt_.messageBox(services_.text(TextNo(3134)) + "\r\n" + services_.text(TextNo(3135)));
            memory.coolPowerText[d] = "100";
            c(S::komcool, 0).text = "100";
        }
        for (const Element name :
             {Element{S::SetLabel}, Element{S::MaxLabel}, Element{S::tvarde, 2}, Element{S::tvarde, 12},
              Element{S::so, 0}, Element{S::hlp, 10}, Element{S::Setpoint_on, 0}, Element{S::Setpoint_on, 1}})
            c(name).visible = true;
    } else {
        for (const Element name : {Element{S::tvarde, 1}, Element{S::tvarde, 11}, Element{S::so, 2}})
            c(name).visible = false;
        setText(S::tvarde, 1, "999");
        setText(S::tvarde, 11, "999");
        // Without cooling there is no set point to control. If the other option was chosen, this
        // runs Setpoint_on_Click, which records the change in memory.
        setValue(S::Setpoint_on, 1, 1);
        for (const Element name : {Element{S::tvarde, 2}, Element{S::tvarde, 12}, Element{S::so, 0},
                                   Element{S::hlp, 10}, Element{S::SetLabel}, Element{S::MaxLabel}})
            c(name).visible = false;
        ws.ACForm[d] = 0;
        ws.ACnightForm[d] = 0;
    }
}

// The lowest-allowed row follows the switch when it changes, not when it merely gets the focus.
void SystemDialog::heaton_Click() {
    if (UseMenu == 0)
        return;
    memory.HeatOnMemory[WeekType] = c(S::heaton).value;
    if (c(S::heaton).value == 1) {
        // The caption of the lowest-temperature row depends on whether cooling is on when heating
        // is ticked.
        c(S::text, 6).text = services_.text(c(S::coolon).value == 1 ? TextNo(3127) : TextNo(3141));
        for (const Element name : {Element{S::text, 6}, Element{S::tvarde, 0}, Element{S::tvarde, 10}})
            c(name).visible = true;
        setText(S::tvarde, 0, "22");
        setText(S::tvarde, 10, "22");
    } else {
        for (const Element name : {Element{S::text, 6}, Element{S::tvarde, 0}, Element{S::tvarde, 10}})
            c(name).visible = false;
        // Stands for no lowest temperature; showDayType later hides the row's caption when it
        // finds this text in memory. The change also sends hidden upper boxes to 999 through
        // tvarde_Change.
        setText(S::tvarde, 0, "-999");
        setText(S::tvarde, 10, "-999");
    }
}

void SystemDialog::Setpoint_on_Click(int index) {
    if (UseMenu == 0)
        return;
    // Index 0 is the controlled set point. setValue does not report a cleared option, so this runs
    // for the option that was chosen.
    memory.setpointControlled[WeekType] = index == 0;
    for (const Element name : {Element{S::tvarde, 2}, Element{S::tvarde, 12}, Element{S::so, 0}})
        c(name).visible = index == 0;
    if (index == 0)
        show(S::hlp, 10, true);
}

void SystemDialog::sort_Click(int index) {
    const bool kw = index == 1;
    // The figures are already in the wanted unit; converting them a second time would falsify
    // them.
    if (kw == memory.coolPowerInKw)
        return;
    const float area = p_.Qe_Totalyta;
    for (int k = 0; k <= 4; ++k)
        c(S::sorttext, k).text = kw ? "kW" : "W/m²";
    const auto convert = [&](const std::string &text) {
        const double v = NumValue(text, services_);
        // W/m² times the area, divided by 1000, is kW, here rounded up to a tenth: 50 W/m² on 200
        // m² gives Int(101) / 10 = 10.1 kW.
        if (kw)
            return numberText(vb::Int(v * area / 100 + 1) / 10, services_);
        // The way back rounds up too: 10.1 kW on 200 m² gives Int(506) / 10 = 50.6 W/m², not the
        // original 50. That is why the exact text is kept beside the shown one. With no floor area
        // the answer is 0, which avoids a division by zero.
        return area == 0 ? std::string("0") : numberText(vb::Int(v * 10000 / area + 1) / 10, services_);
    };
    for (int d = 1; d <= 2; ++d) {
        // The box was possibly filled without an event, so the day type on display is taken from
        // it before conversion.
        if (d == WeekType)
            memory.coolPowerText[d] = c(S::komcool, 0).text;
        if (kw) {
            // The pair must be saved before memory is overwritten: the W/m² text and the kW text
            // made from it. Ok_Click compares against the same pair.
            exactCoolPower_[d] = memory.coolPowerText[d];
            kwShown_[d] = convert(memory.coolPowerText[d]);
            memory.coolPowerText[d] = kwShown_[d];
        } else {
            // A kW figure left as shown goes back to the W/m² it came from, with no rounding on the way.
            memory.coolPowerText[d] = memory.coolPowerText[d] == kwShown_[d]
                                          ? exactCoolPower_[d]
                                          : convert(memory.coolPowerText[d]);
        }
    }
    memory.coolPowerInKw = kw;
    c(S::komcool, 0).text = memory.coolPowerText[WeekType];
    c(S::dimcool).text = convert(c(S::dimcool).text);
    c(S::dimheat).text = convert(c(S::dimheat).text);
}

void SystemDialog::CollaVadring() {
    const auto &w = windowAiring;
    // Absolute values are added so that openings of opposite sign cannot cancel: 0.5 and -0.5 sum
    // to 1 and count as airing.
    const bool airing = std::fabs(w.WinOpening1) + std::fabs(w.WinOpening2) + std::fabs(w.WinOpening3) +
                            std::fabs(w.WinOpening4) >
                        0;
    c(S::extrem_knapp).text = services_.text(airing ? TextNo(3264) : TextNo(3253));
    c(S::extrem_knapp).backColour = airing ? kAiringOn : 0;
}

// ---- The editor and OK ---------------------------------------------------------------------------

bool SystemDialog::WorkMode_Click() {
    storeBoxes(WeekType);
    PromptSetpointOrderChooser promptChooser(services_);
    SetpointOrderChooser &chooser = orderChooser ? *orderChooser : promptChooser;
    const bool inOrder = OrderTemperatureTexts(memory.TemperatureMemory[WeekType],
                                               c(S::Setpoint_on, 0).value == 1, chooser, services_);
    // Ordering works on the texts in memory, so the boxes are refreshed even after a refusal. The
    // figures read below come from these refreshed boxes.
    showDayType(WeekType);
    if (!inOrder)
        return false;
    USERDAY_I = WeekType;
    const int d = USERDAY_I;
    const auto value = [&](int j) { return static_cast<float>(NumValue(c(S::tvarde, j).text, services_)); };
    ws.MinTillatenTempForm[d][1] = value(0);
    ws.MinTillatenTempForm[d][2] = value(10);
    if (c(S::coolon).value == 1) {
        ws.MaxTillatenTempForm[d][1] = value(1);
        ws.MaxTillatenTempForm[d][2] = value(11);
        const bool setpoint = c(S::Setpoint_on, 0).value == 1;
        // 999 means no set point, the same figure that stands for no highest temperature.
        ws.SetpointOnForm[d][1] = setpoint ? value(2) : 999;
        ws.SetpointOnForm[d][2] = setpoint ? value(12) : 999;
    } else {
        for (int part = 1; part <= 2; ++part) {
            ws.MaxTillatenTempForm[d][part] = 999;
            ws.SetpointOnForm[d][part] = 999;
        }
        ws.ACForm[d] = 0;
    }
    // The temperatures are already in the working set at this point; with no system type there is
    // just no editor to open, and the user is told so.
    if (ws.SystemValOption[d] == 0) {
        prompt_.messageBox(services_.text(TextNo(3383)) + "\n" + services_.text(TextNo(587)) +
                               std::to_string(ws.SystemValOption[d]),
                           MsgButtons::OK, MsgIcon::None, services_.text(TextNo(3384)));
        return false;
    }
    return ws.SystemValOption[d] >= 1 && ws.SystemValOption[d] <= 5;
}

AirEditorContext SystemDialog::editorContext() const {
    // The flow the last run found for the day type: the next run follows a changed temperature.
    const Project *p = &p_;
    const int d = USERDAY_I;
    // The function holds the project's address and a copy of the day type, so the context may
    // outlive the dialog but not the project. Its argument is ignored: every call returns that day
    // type's calculated flow.
    AirEditorContext x{.airFlow = [p, d](float) { return p->CalculatedAirFlow[d]; }};
    x.dayType = USERDAY_I;
    x.coolingRequired = c(S::coolon).value == 1;
    x.splitDayTypes = c(S::workholi).value == 1;
    // The context carries the lowest temperature of the day, box 0, as text; the night box 10 is
    // not passed on.
    x.indoorLowestDay = c(S::tvarde, 0).text;
    x.floorArea = p_.Qe_Totalyta;
    x.volume = p_.Qe_VOLYM;
    x.personsPerZone = p_.PersonAntalPerZon == 1;
    x.windowOpening = {windowAiring.WinOpening1, windowAiring.WinOpening2, windowAiring.WinOpening3,
                       windowAiring.WinOpening4};
    x.windowOpenTempHigh = windowAiring.WinOpenTempHigh;
    x.windowOpenTempLow = windowAiring.WinOpenTempLow;
    x.detailFanSet = p_.Bl_DetaljFan[USERDAY_I].Set;
    x.detailFanNumber = p_.Bl_DetaljFan[USERDAY_I].nr;
    x.detailFanText = p_.Bl_DetaljFan[USERDAY_I].Text;
    return x;
}

std::shared_ptr<ShemaGrupp> SystemDialog::editorGroup() const {
    return ws.SystemShemaGrupp.tilldela_NyShemagrupp();
}

bool SystemDialog::Ok_Click(ShemaGrupp &projectSchedules, const AirFlowOfDayType &airFlow,
                            const std::function<void()> &stamp) {
    storeBoxes(WeekType);
    PromptSetpointOrderChooser promptChooser(services_);
    SetpointOrderChooser &chooser = orderChooser ? *orderChooser : promptChooser;
    // Both day types are put in order before anything is written.
    for (int d = 1; d <= 2; ++d) {
        if (!OrderTemperatureTexts(memory.TemperatureMemory[d], memory.setpointControlled[d], chooser,
                                   services_)) {
            // Leaves USERDAY_I at the day type whose order was refused, while the boxes go on
            // showing WeekType. Nothing has reached the project yet.
            USERDAY_I = d;
            showDayType(WeekType);
            return false;
        }
    }
    // A copy, so turning the powers back into W/m² for the write-back does not alter what the
    // dialog holds.
    auto powerMemory = memory;
    if (memory.coolPowerInKw) {
        // A kW figure left as it was shown is the W/m² figure it came from.
        bool allExact = true;
        for (int d = 1; d <= 2; ++d)
            allExact = allExact && memory.coolPowerText[d] == kwShown_[d];
        // One unit flag covers both day types, so the exact figures are used only if neither kW
        // text was edited. If one was, both go on in kW. With 50 W/m² shown as 10.1 kW and left
        // alone, 50 is stored.
        if (allExact) {
            for (int d = 1; d <= 2; ++d)
                powerMemory.coolPowerText[d] = exactCoolPower_[d];
            powerMemory.coolPowerInKw = false;
        }
    }
    const WindowAiringValues stored{p_.WinOpenMode, p_.WinOpenTempHigh, p_.WinOpenTempLow, p_.WinOpening1,
                                    p_.WinOpening3, p_.WinOpening2,     p_.WinOpening4};
    // The project is marked as changed only for a real difference, here and for the hygiene
    // switches and schedules below, so confirming an untouched airing sets no mark.
    if (!(stored == windowAiring)) {
        p_.WinOpenMode = windowAiring.WinOpenMode;
        p_.WinOpenTempHigh = windowAiring.WinOpenTempHigh;
        p_.WinOpenTempLow = windowAiring.WinOpenTempLow;
        p_.WinOpening1 = windowAiring.WinOpening1;
        p_.WinOpening2 = windowAiring.WinOpening2;
        p_.WinOpening3 = windowAiring.WinOpening3;
        p_.WinOpening4 = windowAiring.WinOpening4;
        p_.DataChanged = vb::vbTrue;
    }
    for (int d = 1; d <= 2; ++d)
        if (p_.HygienFlowSwitch[d] != ws.HygienExist[d]) {
            p_.HygienFlowSwitch[d] = ws.HygienExist[d];
            p_.DataChanged = vb::vbTrue;
        }
    if (CommitFanSchedules(ws.SystemShemaGrupp, projectSchedules))
        p_.DataChanged = vb::vbTrue;
    // The order is settled, so the write-back asks nothing.
    WriteBackSystemWorkingSet(ws, powerMemory, p_, chooser, airFlow, stamp, services_);
    USERDAY_I = 1;
    return true;
}

} // namespace qel
