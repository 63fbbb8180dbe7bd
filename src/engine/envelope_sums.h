#pragma once
// Area sums of the envelope and the building's transmission UA values, computed at the start of every
// day-type pass. The UA step also decides by the element 6 its previous call left, so the values are kept
// in EnvelopeSums between calls and between runs.
//
// Failures are the platform's run-time errors (vb::RuntimeError): a storey area beyond the Long range
// (vb::Overflow), a non-finite UA (vb::Overflow). The run driver catches them at the step boundary.
#include "platform/offset_array.h"

#include <cstdint>

namespace qel {

struct Project;
class UmClass;

struct EnvelopeSums {
    float Qe_TotalOmgivningsyta = 0; // total enclosing area (roof and facades), m²
    float StorageSurfaceArea = 0;    // facades plus both sides of every storey's floor, m²
    // W/K: 0..3 net opaque UA of facade 0..3, 4 and 5 the envelope summary's totals of parts 0 and 5,
    // 6 the transmission UA of the building, 7 the controlled part (the run driver's), 8 the sum of 9..12,
    // 9..12 windows and doors of facade 0..3. Facade 0 south, 1 east, 2 west, 3 north.
    vb::OffsetArray<float, 0, 12> UAByDirection{};
};

// The parameter study's scaling of the transmission UA.
struct UAStudyFactor {
    std::int16_t ParamStudyActive = 0; // 1 while a parametric study runs
    float ParamStudyUAFactor = 1;
};

void CalcEnvelopeSums(const Project &p, EnvelopeSums &sums);

// Recomputes the envelope summary UmData from the project's envelope, then UAByDirection.
void CalcBuildingUA(const Project &p, UmClass &UmData, const UAStudyFactor &study, EnvelopeSums &sums);

} // namespace qel
