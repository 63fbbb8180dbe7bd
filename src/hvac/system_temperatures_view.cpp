/*
 * Turns a typed outdoor temperature into the captions of the system temperature view in three
 * steps: text to class index, class index to the run's stored values, values to formatted text.
 * The caller passes each result on to the next function, and no state is kept between calls. The
 * tables are only read, and both the class and the cell lookup hold their indices in range.
 */
#include "hvac/system_temperatures_view.h"

#include "common/format_pattern.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "common/services.h"
#include "platform/vb.h"

#include <algorithm>
#include <cmath>

namespace qel {

int SystemTempsClass(const std::string &outdoorText, const Services &services) {
    // The negated test below also catches a NaN, which gives -100, and keeps oversized values away
    // from the Single conversion.
    const double typed = NumValue(outdoorText, services);
    // Beyond the Single range the class is held at its end anyway.
    if (!(std::fabs(typed) < 1e38))
        return typed > 0 ? 100 : -100;
    const float t = vb::toSingle(typed);
    // Classes are half a degree wide and floor rounds downwards: 3.7 gives 7, -3.2 gives -7.
    // Clamping comes before the cast because an out-of-range double has no defined int value.
    const double c = std::floor(2.0 * t);
    return static_cast<int>(std::max(-100.0, std::min(100.0, c)));
}

SystemTempsAtClass SystemTempsOf(const SystemTempsTables &t, int dayType, int c, int dayPart) {
    using T = SystemTempsTables;
    c = std::max(-100, std::min(100, c));
    // Any value other than 2 counts as 1, so the cell index stays inside the tables.
    const int u = dayType == 2 ? 2 : 1;
    const int d = dayPart == 2 ? 2 : 1;
    const std::size_t k = T::dayTypeCell(u, d, c);
    SystemTempsAtClass v;
    // Column 1 is read for the night too.
    v.outdoor = t.TempOfClass[static_cast<std::size_t>(1 + 3 * (c + 100))];
    v.hxSupplyIn = t.HxSupplyInTempByClass[k];
    v.hxSupplyOut = t.HxSupplyOutTempByClass[k];
    v.supplyAfterCoil = t.SupplyAfterCoilTempByClass[k];
    v.supplyToRoom = t.SupplyAirByTempClass[k];
    v.hxHeating = t.HxHeatingByClass[T::itemCell(1, d, c)];
    v.heatingAfterHx = t.HeatingAfterHxByClass[T::dayPartCell(d, c)];
    v.hxCooling = t.HxCoolingByClass[T::entryCell(d, c)];
    v.coolingAfterHx = t.CoolingAfterHxByClass[T::entryCell(d, c)];
    v.indoor = t.IndoorTempTable[k];
    v.hxExhaustIn = t.HxExhaustInTempByClass[k];
    v.hxExhaustOut = t.HxExhaustOutTempByClass[k];
    v.exhaustOut = t.ExhaustOutTempByClass[k];
    v.fanHeatRise = t.FanHeatRiseByClass[T::dayPartCell(d, c)];
    return v;
}

SystemTempsLabels ShowSystemTemps(const SystemTempsAtClass &v, const Services &services) {
    const NumberFormat f = services.numberFormat();
    const auto fmt = [&](double x) { return Format(x, "0.00", f); };
    // Steps come from the unrounded values, so they can differ from the captions: 1.004 and 2.006
    // show as 1.00 and 2.01, their step as 1.00.
    const auto step = [&](float a, float b) { return fmt(vb::toSingle(static_cast<double>(a) - b)); };
    SystemTempsLabels l;
    l.Intemp = {fmt(v.outdoor),
                fmt(v.hxSupplyIn),
                fmt(v.hxSupplyOut),
                fmt(v.supplyAfterCoil),
                fmt(v.supplyToRoom),
                fmt(0),
                fmt(v.hxHeating),
                fmt(v.heatingAfterHx),
                fmt(v.hxCooling),
                fmt(v.coolingAfterHx),
                step(v.hxSupplyIn, v.outdoor),
                step(v.hxSupplyOut, v.hxSupplyIn),
                step(v.supplyAfterCoil, v.hxSupplyOut),
                step(v.supplyToRoom, v.supplyAfterCoil)};
    l.Uttemp[0] = fmt(v.indoor);
    l.Uttemp[1] = fmt(v.hxExhaustIn);
    l.Uttemp[2] = fmt(v.hxExhaustOut);
    l.Uttemp[3] = fmt(v.exhaustOut);
    l.Uttemp[4] = step(v.hxExhaustIn, v.indoor);
    l.Uttemp[5] = step(v.hxExhaustOut, v.hxExhaustIn);
    l.Uttemp[6] = step(v.exhaustOut, v.hxExhaustOut);
    const double r = v.fanHeatRise;
    l.ChTemp = {"1%=" + fmt(r * 0.01), "5%=" + fmt(r * 0.05), "10%=" + fmt(r * 0.1), "25%=" + fmt(r * 0.25)};
    return l;
}

} // namespace qel
