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
        vb::throwOverflow(storeyArea, "Qe_Floor(0)"); // also NaN: the counter could never be compared
    const float perStep = 2 * p.Qe_Floor(3);
    float storage = walls;
    for (std::int32_t n = 1; static_cast<float>(n) <= storeyArea; ++n)
        storage += perStep;

    if (!std::isfinite(enclosing))
        vb::throwOverflow(enclosing, "Qe_Roof(0) + Qe_Wall(0..3, 0)");
    if (!std::isfinite(storage))
        vb::throwOverflow(storage, "Qe_Wall(0..3, 0) + 2 * Qe_Floor(3) * Qe_Floor(0)");
    sums.Qe_TotalOmgivningsyta = enclosing;
    sums.StorageSurfaceArea = storage;
}

void CalcBuildingUA(const Project &p, UmClass &UmData, const UAStudyFactor &study, EnvelopeSums &sums) {
    const float previous = sums.UAByDirection[6];
    std::int16_t integrated = 0;
    try {
        integrated = UmData.IntegratedCalc(0, envelopeValuesOf(p));
    } catch (vb::Overflow &e) {
        e.nameInputs("the envelope summary's parts with Qe_Wall, Qe_Window, Qe_PortArea, Qe_PortUVal, Qe_Roof, "
                     "Qe_Base and Qe_Totalyta");
        throw;
    }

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
    // What each sum is worked out of.
    static constexpr const char *kInputs[13] = {
        "the envelope summary's parts of facade 0 (UmData.Net_Direction_UA(1))",
        "the envelope summary's parts of facade 1 (UmData.Net_Direction_UA(2))",
        "the envelope summary's parts of facade 2 (UmData.Net_Direction_UA(3))",
        "the envelope summary's parts of facade 3 (UmData.Net_Direction_UA(4))",
        "the envelope summary's parts (UmData.Total_UA(0))",
        "the envelope summary's parts (UmData.Total_UA(5))",
        "the envelope summary's parts (UmData.Net_Direction_UA, UmData.Total_UA(0))",
        nullptr,
        "Qe_Window(0..3, 0), Qe_Window(0..3, 2), Qe_PortArea(0..3), Qe_PortUVal(0..3)",
        "Qe_Window(0, 0) * Qe_Window(0, 2) + Qe_PortUVal(0) * Qe_PortArea(0)",
        "Qe_Window(1, 0) * Qe_Window(1, 2) + Qe_PortUVal(1) * Qe_PortArea(1)",
        "Qe_Window(2, 0) * Qe_Window(2, 2) + Qe_PortUVal(2) * Qe_PortArea(2)",
        "Qe_Window(3, 0) * Qe_Window(3, 2) + Qe_PortUVal(3) * Qe_PortArea(3)"};
    // A facade's own sum before the sums of them, so that the message names the facade.
    for (const int i : {0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 6, 8})
        if (!std::isfinite(ua[i]))
            vb::throwOverflow(ua[i], kInputs[i]);
    sums.UAByDirection = ua;
}

} // namespace qel
