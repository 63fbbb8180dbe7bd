#include "engine/users_gains.h"

#include "common/interpolation.h"
#include "engine/checked_math.h"
#include "engine/internal_gains.h"
#include "platform/vb.h"

namespace qel {

namespace {

// °C: a lowest allowed indoor temperature at or below this asks for no heating.
constexpr float kNoHeatingRequirement = -100;

const FysikalClass &load(const FysikalClass *q) {
    if (q == nullptr)
        throw vb::SubscriptOutOfRange();
    return *q;
}

} // namespace

UserLoadSources UserLoadSourcesOf(ResultatClass &R) {
    UserLoadSources u;
    for (int s = 1; s <= 2; ++s) {
        u.Light[s] = R.User(1, s);
        u.Person[s] = R.User(2, s);
        u.PersonShifted[s] = R.Exch(2, s);
        u.Aux[s] = R.User(3, s);
    }
    return u;
}

void UsersGainsAndChiller(const UsersGainInputs &in, InternalGainPowers &gains, CoilTables &tables,
                          FlowBooking &booking, const UserLoadSources *sources) {
    const int d = in.d, c = in.c;
    const UserLoadSources own = sources != nullptr ? UserLoadSources{} : UserLoadSourcesOf(booking.Resultat);
    const UserLoadSources &u = sources != nullptr ? *sources : own;
    // Winter value at 20 % of the year or less, summer value from 70 %.
    const auto season = [&](double winter, double summer) {
        return single(InterpolateLinearClamped(in.Kv_FikPartOfYear, 20, 70, winter, summer));
    };

    gains.FanPower[d] = single(static_cast<double>(in.FanPowerBase) * in.Qe_Fantal);
    gains.LightPower[d] = season(load(u.Light[2]).Ene(d), load(u.Light[1]).Ene(d));
    if (in.ViewStoredHeat == 1) {
        gains.PersonPower[d] = in.PersonLoad;
        gains.SolarPower[d] = d == 1 ? in.SolarLoadDay : in.SolarLoadNight;
    } else {
        const float Pu = season(load(u.Person[2]).Eff(d), load(u.Person[1]).Eff(d));
        const float Px = season(load(u.PersonShifted[2]).Eff(d), load(u.PersonShifted[1]).Eff(d));
        // The people's gain of the class against the shifted loads' mean.
        const float r = Px > 0 ? single(static_cast<double>(in.PersonLoad) / Px) : 1.0f;
        gains.PersonPower[d] = single(static_cast<double>(Pu) * r);
        if (d == 1) {
            // The mass stores a share of the sunnier day part's surplus and gives it back in the other
            // one: the class's solar energy stays what it was.
            const DayNight shifted = ShiftSolarDayNight(in.SolarLoadDay, in.SolarLoadNight, in.GainShiftShare,
                                                        in.ClassDayHours, in.ClassNightHours);
            gains.SolarPower[1] = shifted.day;
            gains.SolarPower[2] = shifted.night;
        }
    }
    gains.AuxPower[d] = season(load(u.Aux[2]).Ene(d), load(u.Aux[1]).Ene(d));

    float &BuildingHeat = tables.HeatPowerByClass(2, d, c);
    const float OutTemp = static_cast<float>(c / 2.0);
    const float L = in.LossFactor;
    const float x = single(static_cast<double>(in.BalanceTemp) - OutTemp);
    // A lowest allowed temperature of -100 or below asks for no heating (the dialog stores -999): the room
    // runs free at the temperature its gains and supply air give, and its balance temperature holds no
    // limit. The radiators give nothing, and the ground is weighed against no limit.
    bool noHeat = !(in.Lv_InDoorTemp_Min > kNoHeatingRequirement);
    if (!noHeat && OutTemp > in.Lv_InDoorTemp_Min) {
        const float Ga = single((static_cast<double>(OutTemp) - in.Lv_InDoorTemp_Min) * L);
        const float Gb = single((static_cast<double>(in.IndoorTempByClass) - in.Lv_InDoorTemp_Min) *
                                in.BaseU * in.BaseArea);
        noHeat = Gb < Ga;
    }
    if (noHeat) {
        // No heating requirement, or warmer outside than the lowest allowed indoor temperature with the
        // ground taking less than the envelope brings: no heat; any excess goes to the chiller, booked by
        // month as below so that the months add up to the year.
        BuildingHeat = 0;
        if (x < 0) {
            booking.part(ComponentId::CoolCh, single(static_cast<double>(x) * L), in.h, c, d);
            booking.total(ComponentId::CoolCh, d, static_cast<double>(x) * L * in.h);
        }
        return;
    }
    if (x >= 0) {
        BuildingHeat = single(static_cast<double>(x) * L);
        booking.part(ComponentId::BuildingHeat, BuildingHeat, in.h, c, d);
        booking.total(ComponentId::BuildingHeat, d, static_cast<double>(BuildingHeat) * in.h);
    } else {
        BuildingHeat = 0;
        const float v = single(static_cast<double>(x) * L);
        booking.part(ComponentId::CoolCh, v, in.h, c, d);
        booking.total(ComponentId::CoolCh, d, static_cast<double>(v) * in.h);
    }
}

} // namespace qel
