/*
 * Turns the fan power per unit of air flow into a set of temperature rises, adds them to the night
 * air and applies the limits. NightCoolSupplyTemp calls FanTempRises for system types 0 to 3 only;
 * types 4 to 6 get no fan heat, and an unknown type gives a warning. The chiller's share is
 * cleared before the type is looked at, so it is 0 on every path that does not set it.
 */
#include "engine/night_cool_supply.h"

#include "engine/checked_math.h"

#include <string>

namespace qel {

namespace {

constexpr double kAir = 1215.6; // J/(m³ K)

} // namespace

void FanTempRises(const AirSystemTable &E, std::int16_t U, float Qe_Fantal, float f, FanTempRiseSet &r) {
    const auto e = [&](int i, int k) { return static_cast<double>(E(U, i, k)); };
    // The mean of two products of percentages: 80 % of 100 % and 60 % of 100 % give (8000 + 6000)
    // / 20000 = 0.7.
    const float a = single((e(4, 2) * e(4, 1) + e(3, 2) * e(3, 1)) / 20000);
    // The 1000 turns kW into W: f = 1, a = 0.7 and 2 kW per m³/s give about 1.15 K.
    const double b = checked(f / kAir * 1000 * a * Qe_Fantal); // K
    r.r1 = single(b * e(1, 1) / 100);
    r.r2 = single(b * e(1, 2) / 100);
    r.r3 = single(b * e(1, 3) / 100);
    if (e(3, 4) == 0) {
        r.r4 = single((1 - e(3, 2) * e(3, 1) / 10000) * b / 2);
    } else {
        r.r4 = single((1 - e(3, 2) / 100) * b / 2);
        r.r5 = e(3, 4) == 1.0 ? single((1 - e(3, 1) / 100) * b / 2) : 0.0f;
    }
    // Must follow the assignments of r1, r3 and r4, as r4 goes on top of a share already stored.
    if (e(3, 3) == 0)
        r.r1 = single(static_cast<double>(r.r1) + r.r4);
    else
        r.r3 = single(static_cast<double>(r.r3) + r.r4);
    r.r7 = single(b * e(5, 1) / 100);
}

void NightCoolSupplyTemp(const NightCoolSupplyInputs &in, float &T, float &NightCoolChillerDT,
                         DiagnosticSink &sink) {
    NightCoolChillerDT = 0;
    switch (in.Qe_Systemval) {
    case 0:
    case 1:
    case 2:
    case 3: {
        FanTempRiseSet r;
        FanTempRises(in.E, in.U, in.Qe_Fantal, 1.0f, r);
        const float B = in.LowLimit > in.DayTypeOutdoorTempNight ? in.LowLimit : in.TempOfClassNight;
        const float raw = single(static_cast<double>(r.r1) + B + r.r2 + r.r3);
        const double r7 = r.r7;
        const bool chiller = in.NightCoolUseChiller == 1.0f;
        T = raw;
        // The first rule that matches; a limit takes the passive rise on top of the limit itself.
        if (raw < in.Qe_SupplyAirTemp_low && in.NightCoolMinInAirAuto == 1) {
            T = single(r7 + in.Qe_SupplyAirTemp_low);
        } else if (raw < in.NightCoolMinInAirTemp && in.NightCoolMinInAirAuto == 0) {
            T = single(in.NightCoolMinInAirTemp + r7);
        } else if (raw > in.Qe_SupplyAirTemp_high && in.NightCoolMaxInAirAuto == 1 && chiller) {
            // With raw = 20, an upper limit of 18 and r7 = 0.3, the chiller takes 2 K and T
            // becomes 18.3. Without the chiller neither upper rule matches and T stays at 20.
            NightCoolChillerDT = single(static_cast<double>(raw) - in.Qe_SupplyAirTemp_high);
            T = single(r7 + in.Qe_SupplyAirTemp_high);
        } else if (raw > in.NightCoolMaxInAirTemp && in.NightCoolMaxInAirAuto == 0 && chiller) {
            NightCoolChillerDT = single(static_cast<double>(raw) - in.NightCoolMaxInAirTemp);
            T = single(in.NightCoolMaxInAirTemp + r7);
        }
        return;
    }
    case 4:
    case 5:
    case 6:
        // No supply fan to add heat and no limits: the intake air, held up by the lowest allowed value.
        T = in.LowLimit > in.DayTypeOutdoorTempNight ? in.LowLimit : in.DayTypeOutdoorTempNight;
        return;
    default:
        sink.report(Diagnostic{Severity::Warning,
                               "ActivCool",
                               {MessagePiece{0, "Unknown system type " + std::to_string(in.Qe_Systemval)}}});
        return;
    }
}

} // namespace qel
