/*
 * Turns a flow, a temperature difference and a defrosting loss into a power text. Calculate brings
 * the flow to l/s, picks the medium's density and heat capacity, scales by the share left after
 * defrosting and formats the result; CalculateKW reuses it with the unit set to kW.
 */
#include "heatsupply/fluid_power.h"

#include "common/format_pattern.h"

namespace qel::heat {

std::string CalculateMaxPFF_Class::Calculate(float area, const std::string &decimalSign) const {
    if (ResultSort != 0 && ResultSort != 1)
        return {};
    // Per m² has no meaning without a floor area.
    if (ResultSort == 1 && area == 0.0f)
        return {};
    float flow = 0.0f; // l/s
    if (Flowsort == 0)
        flow = area * Flow;
    else if (Flowsort == 1)
        flow = Flow / 3.6f;
    float rho = 0.0f, c = 0.0f;
    if (Media == 0)
        rho = 1.293f, c = 1.005f;
    else if (Media == 1)
        rho = 997.0f, c = 4.19f;
    // Stays 0 when defrosting takes more than the hour or more than the whole share. With 3
    // minutes and Effichency 1 it becomes 57 / 60 = 0.95.
    float share = 0.0f;
    if (DefrostingSort == 0) {
        if (Defrosting < 0.0f)
            share = Effichency;
        else if (Defrosting <= 60.0f)
            share = (60.0f - Defrosting) * Effichency / 60.0f;
    } else if (DefrostingSort == 1) {
        if (Defrosting < 0.0f)
            share = Effichency;
        else if (Defrosting <= 1.0f)
            share = Effichency * (1.0f - Defrosting);
    }
    // l/s times kg/m³ is g/s; times kJ/(kg·K) and K gives W.
    const float watts = share * c * rho * flow * (High_temp - Low_temp);
    const float result = ResultSort == 0 ? watts / 1000.0f : watts / area;
    return Format(result, "0.00", NumberFormat{decimalSign, ""});
}

std::string CalculateMaxPFF_Class::CalculateKW(float area, const std::string &decimalSign) const {
    // Works on a copy, so the unit chosen in the shared calculator is not changed.
    CalculateMaxPFF_Class kw = *this;
    kw.ResultSort = 0;
    return kw.Calculate(area, decimalSign);
}

CalculateMaxPFF_Class &oMaxPFF() {
    static CalculateMaxPFF_Class calculator;
    return calculator;
}

} // namespace qel::heat
