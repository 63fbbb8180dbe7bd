/*
 * Mixes return air with outdoor air, optionally passes the streams through two heat exchangers,
 * and expresses the supply temperature as an efficiency between outdoor and extract temperature.
 * equivalentEfficiency works on the object's own fields, so temperatures and replaced zero flows
 * remain there after the call. It takes each mix from mixedTemperature and rounds through
 * percentFromRatio; routeReturnAirResult separately picks where a result goes.
 */
#include "hvac/return_air.h"

#include "platform/vb.h"

#include <algorithm>
#include <cmath>

namespace qel {

float ReturnAirCalculation::mixedTemperature(float cold, float warm) const {
    const float sum = ReFlow + InletFlow;
    if (sum == 0) {
        return -999;
    }
    float t = (ReFlow * warm + cold * InletFlow) / sum;
    // The order of these three tests matters: a later one overrides an earlier one, so a negative
    // SupFlow gives warm even when ReFlow is negative too.
    if (InletFlow < 0) {
        t = warm;
    }
    if (ReFlow < 0) {
        t = cold;
    }
    if (SupFlow < 0) {
        t = warm;
    }
    // The limits are sorted here because cold may be the higher of the two temperatures.
    t = std::min(t, std::max(cold, warm));
    t = std::max(t, std::min(cold, warm));
    return t;
}

ReturnAirRoute routeReturnAirResult(bool editorOpen, bool systemDialogOpen, bool weekdayHolidaySplit,
                                    int shownDayType) {
    if (editorOpen) {
        return {ReturnAirTarget::EditorBox, false, false, false};
    }
    if (systemDialogOpen) {
        if (!weekdayHolidaySplit) {
            return {ReturnAirTarget::SystemDialog, true, true, false};
        }
        // Any day type other than 2 counts as the weekday.
        const int d = shownDayType == 2 ? 2 : 1;
        return {ReturnAirTarget::SystemDialog, d == 1, d == 2, false};
    }
    return {ReturnAirTarget::Project, true, true, true};
}

float percentFromRatio(float ratio) {
    return vb::Int(ratio * 1000.0f) / 10.0f;
}

ReturnAirResult
ReturnAirCalculation::equivalentEfficiency(const std::function<void(ReturnAirCalculation &)> &showIteration) {
    ReturnAirResult r;
    float exhaust = ExtFlow - ReFlow;
    if (exhaust == 0) {
        exhaust = 0.00001f;
    }
    for (float *f : {&ReFlow, &SupFlow, &InletFlow}) {
        if (*f == 0) {
            *f = 0.00001f;
        }
    }
    SupTemp = mixedTemperature(InletTemp, ExtTemp);
    bool divided = true;
    auto ratio = [&](float t) -> float {
        // Tested before the span, so equal extract and outdoor temperatures still give a valid 0
        // when the mix equals them too.
        if (std::fabs(t - InletTemp) < 0.0001f) {
            return 0;
        }
        const float span = ExtTemp - InletTemp;
        if (span == 0) {
            divided = false;
            return 0;
        }
        return (t - InletTemp) / span;
    };
    auto show = [&] {
        if (showIteration) {
            showIteration(*this);
        }
    };
    const bool with2 = Efficency2 != 0;
    const bool with3 = Efficency3 != 0;
    // Capped at 1 so that a large extract flow cannot warm the supply air beyond the extract
    // temperature: 80 % with flows 2 and 1 would give 1.6.
    const float e2 = std::min(Efficency2 / 100 * ExtFlow / SupFlow, 1.0f);
    const float e3 = std::min(Efficency3 / 100 * exhaust / InletFlow, 1.0f);
    if (!with2 && !with3) {
        const float rt = ratio(SupTemp);
        if (ReFlow > SupFlow) {
            r.valid = true;
            r.allReturn = true;
            r.efficiency = 100;
            return r;
        }
        // With the default fields the mix is 23 / 3 = 7.67 °C, the ratio 0.3333 and the result
        // 33.3 %.
        r.efficiency = percentFromRatio(rt);
        r.valid = divided;
        return r;
    }
    for (std::int16_t i = 1; i <= 100; ++i) {
        if (with2) {
            // Uses the mix of the previous pass, since exchanger 2 cools the return air that forms
            // the next mix. With the default fields and 50 %, the mix goes from 7.67 to 5.11 and
            // settles near 4.6, SupTemp2 near 13.8 and the ratio near 0.6.
            SupTemp2 = SupTemp + (ExtTemp - SupTemp) * e2;
            ExtTemp2 = ExtTemp - (ExtTemp - SupTemp) * e2;
        }
        if (with3) {
            InletTemp3 = InletTemp + (ExtTemp - InletTemp) * e3;
            ExtTemp3 = ExtTemp - (ExtTemp - InletTemp) * e3;
        }
        // Both: the outdoor air warmed by exchanger 3 meets the return air cooled by exchanger 2.
        SupTemp = mixedTemperature(with3 ? InletTemp3 : InletTemp, with2 ? ExtTemp2 : ExtTemp);
        // Runs before the efficiency is taken, so without exchanger 2 a SupTemp changed by the
        // callback counts at once; with it, the change counts from the next pass.
        show();
        r.efficiency = percentFromRatio(ratio(with2 ? SupTemp2 : SupTemp));
    }
    r.valid = divided;
    return r;
}

} // namespace qel
