/*
 * Works out what one class and day part needs beyond its supply air: first the peak heat, then
 * secondary heat, then water cooling. Each power is booked both as a class value and, times the
 * hours, as a day-part total. The cooling part returns early when no water machine applies or the
 * supply air suffices, leaving the machine powers at 0.
 */
#include "engine/building_heat_peak.h"

#include "engine/checked_math.h"
#include "platform/vb.h"

namespace qel {

namespace {

// A cooling power booked as it is, or as the electricity of a machine with cooling factor CF.
void bookCooling(FlowBooking &booking, ComponentId id, float power, float CF,
                 const BuildingHeatPeakInputs &in) {
    // With a factor of 3, a power of 30 W/m² over 100 hours is booked as 10 W/m² and a total of
    // 1000.
    if (CF == 1.0f) {
        booking.part(id, power, in.h, in.c, in.d);
        booking.total(id, in.d, static_cast<double>(power) * in.h);
    } else {
        booking.part(id, single(vb::Divide(power, CF)), in.h, in.c, in.d);
        booking.total(id, in.d, vb::Divide(static_cast<double>(power) * in.h, CF));
    }
}

} // namespace

RoomCoolingPowers BuildingHeatPeakAndWaterCooling(const BuildingHeatPeakInputs &in, CoilTables &tables,
                                                  DayPartFlowValues &locals, FlowBooking &booking) {
    const int d = in.d, c = in.c;
    const float OutTemp = static_cast<float>(c / 2.0);
    const float L = in.LossFactor;
    RoomCoolingPowers out;

    // The building's peak heat of the class.
    float &excess = locals.BalanceExcess[d];
    // Stored even when negative; only a positive excess counts as a peak. Balance 17 °C in class
    // -10 (-5 °C) gives 22 K.
    excess = single(static_cast<double>(in.BalanceTemp) - OutTemp);
    if (excess > 0) {
        const float peak = single(static_cast<double>(excess) * L);
        booking.bookings.setMax(UnitKey::of(ComponentId::BuildingHeat), c, d, peak);
        booking.Resultat.BuildingHeat().InitMax(d, c, peak, 0);
    }

    // Secondary heat: the supply air is colder than the room needs while the room sits within 1 K of its
    // lowest allowed temperature.
    float &secondary = tables.HeatPowerByClass(1, d, c);
    float &radiatorKW = locals.DayPartHeat(d, 1);
    double v = 0;
    if (in.AirStepTemp > in.TR)
        v = airHeatPower(in.Q, static_cast<double>(in.AirStepTemp) - in.TR);
    if (v < 0)
        v = 0;
    // With a lowest temperature of 20 °C, a room at 21 °C still gets secondary heat and one at
    // 21.5 °C does not.
    if (in.AirStepTemp > in.TR && static_cast<double>(in.Lv_InDoorTemp_Min) + 1 >= in.RR) {
        booking.part(ComponentId::SecHeat, single(v), in.h, c, d);
        booking.total(ComponentId::SecHeat, d, v * in.h);
        radiatorKW = single(v * in.Qe_Totalyta / 1000);
        secondary = single(v);
    } else {
        // Cleared here because the radiator step later adds the building heat to this value.
        radiatorKW = 0;
        secondary = 0;
    }

    // Water-cooled machines of system type 3; the switches combine bitwise as stored.
    const std::int16_t dayOrNight =
        static_cast<std::int16_t>(switchFlag(d == 1) | (in.Qe_NightFan & in.Bl_ACnight));
    // At night the fan and night-cooling switches must share a set bit, and that bit must also be
    // set in Bl_AC.
    if ((switchFlag(in.Qe_Systemval == 3) & in.Bl_AC & dayOrNight) == 0)
        return out;
    // Class 50 (25 °C) with balance 15 °C and loss factor 2 needs 20 W/m²; if the supply air takes
    // 12, 8 is missing.
    out.RoomCoolNeed = single((static_cast<double>(OutTemp) - in.BalanceTemp) * L);
    out.SupplyCoolPower = single(airHeatPower(in.Q, static_cast<double>(in.RR) - in.TR));
    if (out.SupplyCoolPower >= out.RoomCoolNeed)
        return out;
    const float CF = RunCoolFactor(in.Qe_CoolFactor);
    const float missing = single(static_cast<double>(out.RoomCoolNeed) - out.SupplyCoolPower);
    if (in.OutdoorTemp <= in.Qe_FreeCoolTemp && in.Bl_FreeCool == 1) {
        out.FreeCoolPower = missing;
        bookCooling(booking, ComponentId::CoolMachWaterFree, missing, CF, in);
        return out;
    }
    // The machine's own entry takes the power divided by the factor, while CoolMachWater and the
    // class table take the full cooling: 9 W/m² at factor 3 books 3 and 9.
    out.WaterCoolPower = missing;
    bookCooling(booking, CF == 1.0f ? ComponentId::CoolMachWaterDi : ComponentId::CoolMachWaterEl, missing,
                CF, in);
    booking.part(ComponentId::CoolMachWater, missing, in.h, c, d);
    booking.total(ComponentId::CoolMachWater, d, static_cast<double>(missing) * in.h);
    tables.CoolingByClass(d, c)[3] = missing;
    return out;
}

} // namespace qel
