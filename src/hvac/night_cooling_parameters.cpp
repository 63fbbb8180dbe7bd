/*
 * Runs the state behind a night-cooling dialog: box texts, which boxes can be edited, and the set
 * of sketch lines shown. Check-box handlers switch a limit between the climate system's value and
 * an own one, and focus handlers keep each lower limit at or below its upper one. The supply-air
 * and chiller handlers end by refreshing the part of the sketch they affect. Nothing reaches the
 * parameters until accept copies the form into them.
 */
#include "hvac/night_cooling_parameters.h"

#include "common/number_input.h"
#include "common/services.h"
#include "platform/vb.h"

namespace qel {

namespace {

// The focus and check-box handlers read "." only, up to the first character that cannot continue a number.
float dotNumber(const std::string &text) {
    return vb::toSingle(LeadingNumber(text));
}

std::string plain(float v) {
    return vb::CStr(v);
}

// Reports whether it wrote, so accept can gather the answers of many fields.
template <class T, class V> bool assignIfChanged(T &target, const V &value) {
    if (target == value)
        return false;
    target = value;
    return true;
}

} // namespace

NightCoolingDialog::NightCoolingDialog(const NightCoolingParameters &stored,
                                       const NightCoolingSystemValues &system, Services services)
    : stored_(stored), system_(system), services_(services) {
    form.MinTempUte = plain(stored.NightCoolMinTempUte);
    form.MaxTempUte = plain(stored.NightCoolMaxTempUte);
    // Each supply-air box starts from what it stands for, so the other box's check sees a real limit
    // (an own value is stored as -999 while the climate system's is used).
    form.MinInAirTemp =
        plain(stored.NightCoolMinInAirAuto == 1 ? system.supplyLow : stored.NightCoolMinInAirTemp);
    form.MaxInAirTemp =
        plain(stored.NightCoolMaxInAirAuto == 1 ? system.supplyHigh : stored.NightCoolMaxInAirTemp);
    form.IndoorTempMin = plain(stored.NightCoolIndoorMinTemp);
    // The handlers run here as if the user had clicked, so texts, editability and sketch get their
    // first state by the same rules as later. Both supply-air boxes must be filled before this,
    // because each handler reads the other's text.
    clickStartMode(stored.NightCoolStartMode);
    indoorMinMouseUp(stored.NightCoolIndoorMinAuto);
    minInAirMouseUp(stored.NightCoolMinInAirAuto);
    maxInAirMouseUp(stored.NightCoolMaxInAirAuto);
    // Follows the supply-air handlers, so the sketch for the upper limit is drawn from its final
    // text.
    useCoolingMouseUp(static_cast<std::int16_t>(vb::CInt(stored.NightCoolUseChiller)));
    form.Lowtempaction = stored.NightCoolLowTempAction;
    updateLowSketch();
}

void NightCoolingDialog::message(int textNo) {
    services_.prompt().messageBox(services_.text(textNo), MsgButtons::OK);
}

// Only mode 5 lets the user type. Returning to it brings back the stored temperature, not one
// typed earlier in the dialog. The -999 of the remaining modes is only shown, as accept stores the
// start temperature in mode 5 alone.
void NightCoolingDialog::clickStartMode(std::int16_t mode) {
    form.startMode = mode;
    form.IndoorTempStartEditable = mode == 5;
    switch (mode) {
    case 3:
        form.IndoorTempStart = plain(system_.lowestIndoor);
        break;
    case 4:
        form.IndoorTempStart = plain(system_.desiredIndoor);
        break;
    case 5:
        form.IndoorTempStart = plain(stored_.NightCoolIndoorStartTemp);
        break;
    default:
        form.IndoorTempStart = "-999";
        break;
    }
}

// A value of 1 takes the climate system's lowest indoor temperature and locks the box; anything
// else unlocks it and reloads the stored own value.
void NightCoolingDialog::indoorMinMouseUp(std::int16_t value) {
    form.IndoorTempMinSet = value;
    form.IndoorTempMinEditable = value != 1;
    form.IndoorTempMin = value == 1 ? plain(system_.lowestIndoor) : plain(stored_.NightCoolIndoorMinTemp);
}

void NightCoolingDialog::minInAirMouseUp(std::int16_t value) {
    form.MinInAirTempSet = value;
    if (value == 1) {
        const float s = system_.supplyLow;
        if (dotNumber(form.MinInAirTemp) < s && form.UseCoolingset == 1) {
            message(26);
            form.MinInAirTemp = plain(dotNumber(form.MaxInAirTemp));
            form.MinInAirTempSet = 0;
            form.MinInAirTempEditable = true;
        } else {
            form.MinInAirTemp = plain(s);
            form.MinInAirTempEditable = false;
        }
    } else {
        // The own value may not pass the upper limit: a stored 18 against an upper limit of 16
        // starts as 16.
        const float high = dotNumber(form.MaxInAirTemp);
        form.MinInAirTemp =
            plain(high < stored_.NightCoolMinInAirTemp ? high : stored_.NightCoolMinInAirTemp);
        form.MinInAirTempEditable = true;
    }
    updateLowSketch();
}

void NightCoolingDialog::maxInAirMouseUp(std::int16_t value) {
    form.MaxInAirTempSet = value;
    if (value == 1) {
        const float s = system_.supplyHigh;
        // The system's upper limit cannot be used when it lies below the lower limit in the other
        // box. With 16 from the system and 18 as the lower limit, the user gets a message, the
        // choice falls back to an own value, and the box takes 18 so that the two limits meet.
        if (dotNumber(form.MinInAirTemp) > s) {
            message(23);
            form.MaxInAirTemp = plain(dotNumber(form.MinInAirTemp));
            form.MaxInAirTempSet = 0;
            form.MaxInAirTempEditable = true;
        } else {
            form.MaxInAirTemp = plain(s);
            form.MaxInAirTempEditable = false;
        }
    } else {
        // Mirrors the lower limit: the larger of the stored value and the lower limit is used, so
        // the range cannot start out reversed.
        const float low = dotNumber(form.MinInAirTemp);
        form.MaxInAirTemp = plain(low > stored_.NightCoolMaxInAirTemp ? low : stored_.NightCoolMaxInAirTemp);
        form.MaxInAirTempEditable = true;
    }
    updateHighSketch();
}

void NightCoolingDialog::useCoolingMouseUp(std::int16_t value) {
    form.UseCoolingset = value;
    form.MaxInAirVisible = value == 1;
    if (value == 1) {
        form.sketchShown.insert({10, 11});
    } else {
        // These lines have to be removed here, because updateHighSketch returns at once while
        // cooling is not chosen.
        for (int line : {10, 11, 16, 20, 21, 24, 25})
            form.sketchShown.erase(line);
    }
    updateHighSketch();
}

// The box just left gives way, not the other one: with a lower limit of 18, a typed 15 becomes 18.
// Equal limits are accepted without a message. The text is corrected before the sketch is
// compared.
void NightCoolingDialog::maxInAirLostFocus() {
    const float low = dotNumber(form.MinInAirTemp);
    if (dotNumber(form.MaxInAirTemp) < low) {
        form.MaxInAirTemp = plain(low);
        message(22);
    }
    updateHighSketch();
}

// The same rule from the other side: a lower limit typed above the upper one is pulled down to it.
void NightCoolingDialog::minInAirLostFocus() {
    const float high = dotNumber(form.MaxInAirTemp);
    if (dotNumber(form.MinInAirTemp) > high) {
        form.MinInAirTemp = plain(high);
        message(25);
    }
    updateLowSketch();
}

// The outdoor limits follow the supply-air pattern, with the upper one raised to the lower one
// when they cross.
void NightCoolingDialog::maxTempUteLostFocus() {
    const float low = dotNumber(form.MinTempUte);
    if (low > dotNumber(form.MaxTempUte)) {
        form.MaxTempUte = plain(low);
        message(24);
    }
}

void NightCoolingDialog::minTempUteLostFocus() {
    const float high = dotNumber(form.MaxTempUte);
    if (dotNumber(form.MinTempUte) > high) {
        form.MinTempUte = plain(high);
        message(27);
    }
}

void NightCoolingDialog::updateHighSketch() {
    if (form.UseCoolingset != 1)
        return;
    // The two line sets exclude each other, so one is shown exactly when the other is hidden;
    // equal temperatures count as not above.
    const bool above = dotNumber(form.MaxTempUte) > dotNumber(form.MaxInAirTemp);
    // The casts to void give both branches one type, since insert and erase return different ones.
    for (int line : {10, 11, 16, 24})
        above ? (void)form.sketchShown.insert(line) : (void)form.sketchShown.erase(line);
    for (int line : {17, 20, 21, 25})
        above ? (void)form.sketchShown.erase(line) : (void)form.sketchShown.insert(line);
}

void NightCoolingDialog::updateLowSketch() {
    const float ute = dotNumber(form.MinTempUte);
    const float air = dotNumber(form.MinInAirTemp);
    // Each of the three cases places all ten switched lines in either on or off, so nothing is
    // left over from the previous case. A line added to one case must therefore be added to the
    // others as well.
    std::set<int> on, off;
    if (ute < air) {
        on = {5, 8, 9, 15};
        off = {7, 13, 14, 18, 19, 22};
    } else if (ute == air) {
        on = {13, 7, 14, 22};
        off = {5, 8, 9, 15, 18, 19};
    } else {
        on = {13, 18, 19};
        off = {5, 7, 8, 9, 14, 15, 22};
    }
    off.insert(23);
    for (int line : on)
        form.sketchShown.insert(line);
    for (int line : off)
        form.sketchShown.erase(line);
}

bool NightCoolingDialog::accept(NightCoolingParameters &p) const {
    // Reads the texts through the user's number settings, unlike the handlers, which use
    // dotNumber.
    const auto number = [this](const std::string &text) { return vb::toSingle(NumValue(text, services_)); };
    // The results are joined with |=, which always makes the call; a short-circuiting || would
    // skip the remaining assignments after the first change.
    bool changed = assignIfChanged(p.NightCoolStartMode, form.startMode);
    // In the other modes the previously stored start temperature is kept.
    if (form.startMode == 5)
        changed |= assignIfChanged(p.NightCoolIndoorStartTemp, number(form.IndoorTempStart));
    changed |= assignIfChanged(p.NightCoolIndoorMinAuto, form.IndoorTempMinSet);
    // While the system's value is in use, -999 is stored instead of the number in the box, so the
    // constructor must look at the Auto flag before it trusts the temperature. The two supply-air
    // limits below follow the same rule.
    changed |= assignIfChanged(p.NightCoolIndoorMinTemp,
                               form.IndoorTempMinSet == 1 ? -999.0f : number(form.IndoorTempMin));
    changed |= assignIfChanged(p.NightCoolMinInAirAuto, form.MinInAirTempSet);
    changed |= assignIfChanged(p.NightCoolMinInAirTemp,
                               form.MinInAirTempSet == 1 ? -999.0f : number(form.MinInAirTemp));
    changed |= assignIfChanged(p.NightCoolMaxInAirAuto, form.MaxInAirTempSet);
    changed |= assignIfChanged(p.NightCoolMaxInAirTemp,
                               form.MaxInAirTempSet == 1 ? -999.0f : number(form.MaxInAirTemp));
    changed |= assignIfChanged(p.NightCoolMinTempUte, number(form.MinTempUte));
    changed |= assignIfChanged(p.NightCoolMaxTempUte, number(form.MaxTempUte));
    p.NightCoolUseChiller = form.UseCoolingset;
    // Any choice other than 1 is stored as 0.
    changed |=
        assignIfChanged(p.NightCoolLowTempAction, static_cast<std::int16_t>(form.Lowtempaction == 1 ? 1 : 0));
    return changed;
}

} // namespace qel
