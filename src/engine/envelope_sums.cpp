#include "engine/envelope_sums.h"

#include "construction/envelope_values.h"
#include "construction/um_class.h"
#include "platform/vb.h"
#include "project/project_model.h"

#include <cmath>
#include <limits>

namespace qel {

void CalcEnvelopeSums(const Project &p, EnvelopeSums &sums) {
    float walls = 0;
    for (int i = 0; i <= 3; ++i)
        walls += p.Qe_Wall(i, 0);
    const float enclosing = p.Qe_Roof(0) + walls;

    // Each whole square metre of a storey's floor adds both faces of every storey, one addition at a
    // time in single precision, as the storage model was calibrated with.
    const float storeyArea = p.Qe_Floor(0);
    if (!(storeyArea <= static_cast<float>(std::numeric_limits<std::int32_t>::max())))
        vb::throwOverflow(storeyArea); // also NaN: the counter could never be compared
    const float perStep = 2 * p.Qe_Floor(3);
    float storage = walls;
    for (std::int32_t n = 1; static_cast<float>(n) <= storeyArea; ++n)
        storage += perStep;

    if (!std::isfinite(enclosing))
        vb::throwOverflow(enclosing);
    if (!std::isfinite(storage))
        vb::throwOverflow(storage);
    sums.Qe_TotalOmgivningsyta = enclosing;
    sums.StorageSurfaceArea = storage;
}

void CalcBuildingUA(const Project &p, UmClass &UmData, const UAStudyFactor &study, EnvelopeSums &sums) {
    const float previous = sums.UAByDirection[6];
    const std::int16_t integrated = UmData.IntegratedCalc(0, envelopeValuesOf(p));

    // Work on a copy: a fault leaves the kept values as the previous call left them.
    vb::OffsetArray<float, 0, 12> ua = sums.UAByDirection;
    if (previous != -1.0f || integrated == 1) {
        for (int i = 0; i <= 3; ++i) {
            ua[i] = UmData.Net_Direction_UA(i + 1);
            ua[9 + i] = p.Qe_Window(i, 2) * p.Qe_Window(i, 0) + p.Qe_PortUVal(i) * p.Qe_PortArea(i);
        }
        ua[4] = UmData.Total_UA(0);
        ua[5] = UmData.Total_UA(5);
        ua[6] = ua[0] + ua[1] + ua[2] + ua[3] + ua[4];
        ua[8] = ua[9] + ua[10] + ua[11] + ua[12];
        if (study.ParamStudyActive == 1)
            ua[6] = ua[6] * study.ParamStudyUAFactor;
        if (ua[6] < 0.1f)
            ua[6] = ua[5];
    } else {
        ua[0] = 0;
        for (int i = 1; i <= 4; ++i)
            ua[i] = 0.002f;
        ua[6] = 0.1f;
        ua[8] = 0;
    }
    for (int i = 0; i <= 12; ++i)
        if (i != 7 && !std::isfinite(ua[i]))
            vb::throwOverflow(ua[i]);
    sums.UAByDirection = ua;
}

} // namespace qel
