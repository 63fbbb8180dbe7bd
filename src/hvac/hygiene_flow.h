#pragma once
// Hygiene air flow in l/s per m² of floor area from the persons present in the room types and a flow
// per person. Indices as the model counts them: day type d 1 weekday, 2 holiday; day part j 1 day,
// 2 night; season k 1 winter, 2 summer.
#include <array>
#include <cstdint>
#include <functional>

namespace qel {

// The rules of the calculator's options, in list order.
enum class HygieneRule : std::int16_t {
    PerPersonAndArea = 0, // 7 l/s per person plus 0.35 l/s per m² floor
    Per8 = 1,
    Per10 = 2,
    Per12 = 3,
    Per15 = 4,
};

struct HygieneFlowInput {
    float floorArea = 0;
    float roomTypeCount = 0; // as stored; rounded half to even, at most 100
    // Persons present (simultaneity × entered number) of room type I for (d, j, k).
    std::function<float(int d, int j, int k, int roomType)> personsPresent;
    // The room type's share of the floor area, %.
    std::function<float(int roomType)> areaShare;
};

struct HygieneFlows {
    bool valid = false; // false when the floor area is not positive: nothing to divide by
    std::array<std::array<std::array<float, 2>, 2>, 2> flow{}; // [d-1][j-1][k-1], l/s m²
    float at(int d, int j, int k) const { return flow[d - 1][j - 1][k - 1]; }
};

HygieneFlows hygieneFlows(const HygieneFlowInput &in, HygieneRule rule);

} // namespace qel
