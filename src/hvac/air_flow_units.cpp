#include "hvac/air_flow_units.h"

#include "common/helper_services.h"
#include "common/interpolation.h"
#include "common/number_format.h"
#include "common/number_input.h"
#include "platform/vb.h"

namespace qel {

float ParseAirFlowValue(std::string_view text, std::int16_t unit, float floorArea, float volume,
                        float reference) {
    const double v = vb::toSingle(NumValue(text));
    const double a = floorArea;
    double b = v;
    switch (unit) {
    case 0:
        b = v;
        break;
    case 1:
        b = v / 0.06;
        break;
    case 2:
        b = v / 3.6;
        break;
    case 3:
        b = SafeDivide(v, a);
        break;
    case 4:
        b = SafeDivide(v, 60 * a);
        break;
    case 5:
        b = SafeDivide(1000 * v, a);
        break;
    case 6:
        b = SafeDivide(v, 0.06 * a);
        break;
    case 7:
        b = SafeDivide(v, 3.6 * a);
        break;
    case 8:
        b = SafeDivide(v * volume, 3.6 * a);
        break;
    case 9:
        b = v * reference / 100;
        break;
    case 10:
        b = SafeDivide(v, 2.119 * a);
        break;
    case 11:
        b = v / 2.119 * 3.28 * 3.28;
        break;
    default:
        break;
    }
    return vb::toSingle(b);
}

std::string FormatAirFlowValue(float value, std::int16_t digits) {
    return vb::CStr(RoundSignificant(value, digits), machineNumberFormat().decimalSign);
}

} // namespace qel
