// Distribution losses per m² of floor area, power and flow texts, the design flow from flats or tapping
// points, the storage tank's power conversion and the warning about the total UA.
#include "common/format_pattern.h"
#include "common/helper_services.h"
#include "hotwater/hot_water_class.h"
#include "platform/vb.h"

#include <cmath>

namespace qel {

namespace {

// Per-m² figures need a floor area; without one there is no loss per m² to show.
bool hasFloorArea(const HotWaterSurroundings &env) {
    return env.Qe_Totalyta > 0;
}

// The design-flow table: flats and l/s.
constexpr float kFlats[15] = {0, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 170, 230};
// Paired by index with kFlats; both must keep the same length and kFlats must rise, since Flow
// interpolates between neighbours.
constexpr float kFlowLps[15] = {0.19f, 0.25f, 0.31f, 0.40f, 0.48f, 0.55f, 0.61f, 0.67f,
                                0.73f, 0.78f, 0.84f, 0.89f, 0.94f, 1.25f, 1.5f};

} // namespace

// Water no warmer than the outdoor air counts as no loss, not as a gain. Water at 55 and air at 5
// °C with a factor of 2 over 100 m² gives 1 W/m².
float HotWater_Class::GetLoss_1(float hotWatertemp, float outDoorTemp, float heatBalance,
                                const HotWaterSurroundings &env) const {
    if (!hasFloorArea(env) || hotWatertemp <= outDoorTemp)
        return 0;
    return (hotWatertemp - outDoorTemp) * heatBalance / env.Qe_Totalyta;
}

float HotWater_Class::GetLoss_2(float hotWatertemp, int outdoorTempIndex, float heatBalance,
                                const HotWaterSurroundings &env) const {
    // Checked first, so an index outside the classes throws even when there is no floor area or
    // climate.
    if (!PerTempClass<float>::contains(outdoorTempIndex))
        throw vb::SubscriptOutOfRange();
    if (!hasFloorArea(env) || env.climate == nullptr)
        return 0;
    const auto &indoor = env.climate->IndoorTempTable[outdoorTempIndex];
    const float h = hotWatertemp;
    float weighted;
    // The weights add up to 1, giving a mean temperature difference over the week. With the split,
    // columns 6 and 8 count for five days and 7 and 9 for two; without it 6 and 8 count for all
    // days. Water at 55 with 22 and 20 indoors gives 34.17.
    if (weekdayHolidayLossSplit_ != 0)
        weighted =
            static_cast<float>((h - indoor[6]) * 10.0 / 24 * 5 / 7 + (h - indoor[8]) * 14.0 / 24 * 5 / 7 +
                               (h - indoor[7]) * 10.0 / 24 * 2 / 7 + (h - indoor[9]) * 14.0 / 24 * 2 / 7);
    else
        weighted = static_cast<float>((h - indoor[6]) * 10.0 / 24 + (h - indoor[8]) * 14.0 / 24);
    return weighted * heatBalance / env.Qe_Totalyta;
}

float HotWater_Class::GetLoss_3(float energy, float, float, double, float heatBalance,
                                const HotWaterSurroundings &env) const {
    if (!hasFloorArea(env))
        return 0;
    // The first argument is multiplied by the factor, so the caller must pass a temperature
    // difference; lossCurve passes water minus outdoor temperature.
    return energy * heatBalance / env.Qe_Totalyta;
}

float HotWater_Class::GetLoss_4(float, int, float heatBalance, const HotWaterSurroundings &env) const {
    if (!hasFloorArea(env))
        return 0;
    // The factor is already a power, so no temperature enters and the loss is the same in every
    // class.
    return heatBalance / env.Qe_Totalyta;
}

std::string HotWater_Class::MyFormat(double value, int ns, const NumberFormat &format) {
    if (ns <= -2)
        return Format(value, "0.00", format);
    if (ns == -1)
        return Format(value, "0.0", format);
    if (ns <= 1)
        return Format(value, "0", format);
    // From ns 2 the value is cut down to a multiple of 10^(ns - 2): with ns 3, 349 becomes 340.
    double b = vb::roundHalfEven(std::pow(10.0, ns - 2));
    if (b < 1)
        b = 1;
    return Format(std::floor(value / b) * b, "0", format);
}

// Takes kW and picks the unit by size: 0.05 gives 50 W and 12000 gives 12 MW. Negative values fall
// under the first test and show as 0. The tests must stay in rising order.
std::string HotWater_Class::ShowPower(double p, const NumberFormat &format) {
    if (p < 0.0001)
        return "0";
    if (p < 0.001)
        return Format(p * 1000, "0.0", format) + " W";
    if (p < 0.1)
        return Format(p * 1000, "0", format) + " W";
    if (p < 1)
        return Format(p, "0.00", format) + " kW";
    if (p < 9)
        return Format(p, "0.0", format) + " kW";
    if (p > 9999)
        return Format(p / 1000, "0", format) + " MW";
    return Format(p, "0", format) + " kW";
}

// Uses the limits of ShowPower but writes the bare number, always in the unit it came in.
std::string HotWater_Class::PowerC(double p, const NumberFormat &format) {
    if (p < 0.0001)
        return "0";
    if (p < 0.001)
        return Format(p, "0.0000", format);
    if (p < 0.1)
        return Format(p, "0.000", format);
    if (p < 1)
        return Format(p, "0.00", format);
    if (p < 9)
        return Format(p, "0.0", format);
    return Format(p, "0", format);
}

std::string HotWater_Class::WaterFlow(double f, const NumberFormat &format) {
    if (f < 0.001)
        return "0 l/m";
    if (f < 0.1)
        return Format(f, "0.000", format) + " l/m";
    if (f < 1)
        return Format(f, "0.00", format) + " l/m";
    if (f < 9)
        return Format(f, "0.0", format) + " l/m";
    // From litres a minute to cubic metres an hour: 1200 l/m becomes 72 m3/h.
    if (f > 999)
        return Format(f / 1000 * 60, "0", format) + " m3/h";
    return Format(f, "0", format) + " l/m";
}

std::string HotWater_Class::FlowC(double f, const NumberFormat &format) {
    if (f < 0.001)
        return "0";
    if (f < 0.1)
        return Format(f, "0.000", format);
    if (f < 1)
        return Format(f, "0.00", format);
    if (f < 9)
        return Format(f, "0.0", format);
    return Format(f, "0", format);
}

double HotWater_Class::Flow(float antLgt) {
    const float n = antLgt;
    for (int i = 1; i < 15; ++i)
        if (kFlats[i - 1] < n && n <= kFlats[i])
            return static_cast<float>(
                ((n - kFlats[i - 1]) * kFlowLps[i] + (kFlats[i] - n) * kFlowLps[i - 1]) /
                (kFlats[i] - kFlats[i - 1]));
    if (n > 230)
        return 1.5 + (n - 230.0) * (1.5 - 1.25) / (230 - 170);
    return 1E10;
}

void HotWater_Class::SelTappStällen(const HotWaterSurroundings &env) {
    const float a = env.Qe_Totalyta;
    if (env.BuildingType == 2) {
        tappingPoints_ = 0;
        flatsCount_ = env.ApartmentCount;
        // Without a flat count, one flat per 60 m² is assumed, so 600 m² gives 10 flats. This also
        // avoids dividing by zero.
        if (flatsCount_ == 0) {
            areaPerFlat_ = 60;
            flatsCount_ = a / 60;
        } else {
            areaPerFlat_ = a / flatsCount_;
        }
        flowFromFlats_ = static_cast<float>(Flow(flatsCount_));
        flowBasisText_ = Format(flatsCount_, "0", env.format) + "st lägenheter";
    } else {
        flatsCount_ = 0;
        // One tapping point per 100 m², and three points count as one flat: 3000 m² gives 30
        // points and the flow of 10 flats.
        tappingPoints_ = a / 100;
        flowFromFlats_ = static_cast<float>(Flow(tappingPoints_ / 3));
        flowBasisText_ = Format(tappingPoints_, "0", env.format) + "st tappställen";
    }
}

// Applies the first kind steps of the table, multiplying by the factor when direction is not 0 and
// dividing when it is. The argument power is also an output: for kind 2 and 3 it becomes the value
// before the last step. With 100, direction 1 and kind 2, the steps give 182.25 and then about
// 184.21, and power is left at 182.25.
double HotWater_Class::AccumulatorPower(double &power, int direction, int kind) {
    // The power, about 697, at which the last row's factor reaches zero.
    const double limit = 4.2538 / 0.0061;
    if (power >= limit)
        return power;
    if (kind < 1 || kind > 3)
        return 0;
    const double coefficients[3][2] = {{2.1225, 0.003}, {2.1225, 0.0061}, {4.2538, 0.0061}};
    double before = power; // the value before the last step
    double p = power;
    for (int s = 0; s < kind; ++s) {
        const double factor = coefficients[s][0] - coefficients[s][1] * p;
        // Beyond the curves' range the factor turns negative (or zero): the power is then taken as it is,
        // as for powers beyond the limit, rather than as a negative or infinite power.
        if (factor <= 0)
            return power;
        before = p;
        p = direction != 0 ? p * factor : p / factor;
    }
    if (kind > 1)
        power = before;
    return p;
}

// Shows the message and changes nothing in the model.
void HotWater_Class::MinskaUA(Prompt &prompt, double) {
    prompt.messageBox("Total UA för varmvatten kan inte vara större än förbrukning");
}

} // namespace qel
