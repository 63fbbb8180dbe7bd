/*
 * Converts flows between the twelve units and the base unit l/s m², and gives the units their
 * names and the values their texts. Text and number input share one conversion to the base unit
 * and differ only in the cfm figure handed to it. The caller passes the floor area, volume and
 * percent reference each time, so nothing is remembered between calls. Results are narrowed to
 * single precision.
 */
#include "hvac/air_flow_units.h"

#include "common/interpolation.h"
#include "common/number_format.h"
#include "common/number_input.h"
#include "common/text_no.h"
#include "platform/vb.h"

namespace qel {

namespace {

// cfm in one l/s: the dialogs' figure, and the one the direct conversion derives from cubic feet.
constexpr double kCfmPerLps = 2.119;
constexpr double kCfmPerLpsExact = 60 * 0.0353083;
constexpr double kFeetPerMetre = 3.28;

// The result is l/s per m², so units for the whole building are divided by the floor area a. Unit
// 9 takes its percentage of reference, itself a base-unit flow, and an unknown unit passes through
// unchanged.
double toBase(std::int16_t unit, double v, double a, double volume, double reference, double cfmPerLps) {
    switch (unit) {
    case 0:
        return v;
    case 1:
        return v / 0.06;
    case 2:
        return v / 3.6;
    case 3:
        return SafeDivide(v, a);
    case 4:
        return SafeDivide(v, 60 * a);
    case 5:
        // 0.07 m³/s over 200 m² becomes 70 / 200 = 0.35 l/s m².
        return SafeDivide(1000 * v, a);
    case 6:
        return SafeDivide(v, 0.06 * a);
    case 7:
        return SafeDivide(v, 3.6 * a);
    case 8:
        // 0.5 air changes per hour in 250 m³ is 125 m³/h; over 100 m² that is 125 / 360, about
        // 0.347 l/s m².
        return SafeDivide(v * volume, 3.6 * a);
    case 9:
        return v * reference / 100;
    case 10:
        return SafeDivide(v, cfmPerLps * a);
    case 11:
        return v / cfmPerLps * kFeetPerMetre * kFeetPerMetre;
    default:
        return v;
    }
}

} // namespace

// The numbering must agree with the conversions' switches, or a value would appear under another
// unit's name.
std::string AirFlowUnitText(std::int16_t unit, const Services &services) {
    switch (unit) {
    case 0:
        return "l/s m²";
    case 1:
        return "m³/min m²";
    case 2:
        return "m³/h m²";
    case 3:
        return "l/s";
    case 4:
        return "l/min";
    case 5:
        return "m³/s";
    case 6:
        return "m³/min";
    case 7:
        return "m³/h";
    case 8:
        return "1/h";
    case 9:
        return "% " + services.text(TextNo(3850));
    case 10:
        return "cfm";
    case 11:
        return "cfm/ft²";
    default:
        return "<Class:AirFlow Unknown sort:" + std::to_string(unit) + ">";
    }
}

float ParseAirFlowValue(std::string_view text, std::int16_t unit, float floorArea, float volume,
                        float reference, const Services &services) {
    // The number read is narrowed to single before the conversion and the result once more after
    // it.
    const double v = vb::toSingle(NumValue(text, services));
    return vb::toSingle(toBase(unit, v, floorArea, volume, reference, kCfmPerLps));
}

float ConvertAirFlowToBase(std::int16_t unit, double value, float floorArea, float volume, float reference) {
    return vb::toSingle(toBase(unit, value, floorArea, volume, reference, kCfmPerLpsExact));
}

float ConvertAirFlowFromBase(double base, std::int16_t unit, float floorArea, float volume, float reference) {
    const double b = base;
    const double a = floorArea;
    double v = b;
    switch (unit) {
    case 0:
        break;
    case 1:
        v = b * 0.06;
        break;
    case 2:
        v = b * 3.6;
        break;
    case 3:
        v = b * a;
        break;
    case 4:
        v = b * a * 60;
        break;
    case 5:
        v = b * a / 1000;
        break;
    case 6:
        v = b * a * 0.06;
        break;
    case 7:
        v = b * a * 3.6;
        break;
    case 8:
        v = SafeDivide(3.6 * b * a, volume);
        break;
    case 9:
        v = SafeDivide(100 * b, reference);
        break;
    case 10:
        // The rounded cfm figure is used here, as for typed texts. A number that came in through
        // ConvertAirFlowToBase therefore returns about 0.02 % larger: 100 cfm comes back as
        // roughly 100.02.
        v = b * a * kCfmPerLps;
        break;
    case 11:
        v = b * kCfmPerLps / kFeetPerMetre / kFeetPerMetre;
        break;
    default:
        break;
    }
    return vb::toSingle(v);
}

std::string FormatAirFlowValue(float value, std::int16_t digits, const Services &services) {
    // digits counts significant digits, not decimals: 0.34722 with 3 gives 0.347.
    return vb::CStr(RoundSignificant(value, digits), services.numberFormat().decimalSign);
}

void ShowMessageUnlessQuiet(const std::string &text, std::int16_t autoCalcActive, std::string &LastMessage,
                            Prompt &prompt) {
    // Stored before the quiet test, so the caller can read the message even when no box is shown.
    // Only the value 1 silences the box.
    LastMessage = text;
    if (autoCalcActive == 1)
        return;
    prompt.messageBox(text, MsgButtons::OK);
}

} // namespace qel
