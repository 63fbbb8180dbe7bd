#include "engine/class_loss_factor.h"

#include "platform/vb.h"
#include "results/air_heat_flow.h"

#include <cmath>
#include <limits>

namespace qel {

namespace {

constexpr float kNoResistance = 1e15f; // m²·K/W where the factor is 0 or the envelope is missing
constexpr float kNoFactor = 1e-15f;

[[noreturn, gnu::noinline, gnu::cold]] void divisionByZero() {
    throw vb::DivisionByZero();
}
// The throw kept out of line, so that the check joins each class's factors.
float finite(double v) {
    if (!std::isfinite(v))
        vb::throwOverflow(v);
    return vb::toSingle(v);
}

// opaque: the envelope's UA as a Double, to which the air's is added.
void storeFactor(const ClassLossFactorInputs &in, ClassLossFactorState &s, int d, int c, double opaque,
                 float airUA) {
    const double UA = opaque + airUA;
    // The platform's division: 0 / 0 overflows, x / 0 divides by zero; an infinite quotient overflows.
    const double area = in.Qe_Totalyta;
    if (area == 0) {
        if (UA == 0)
            vb::throwOverflow(UA / area, "Qe_Totalyta");
        divisionByZero();
    }
    const double perArea = UA / area;
    if (!std::isfinite(perArea) || std::fabs(perArea) > std::numeric_limits<float>::max())
        vb::throwOverflow(perArea, "the building's UA / Qe_Totalyta");
    const float F = finite(perArea);
    if (F != 0) {
        s.LossFactorByClass.at(d).at(c) = F;
        // A negative factor (a negative floor area or air change) keeps its negative resistance.
        s.LossResistanceByClass.at(d).at(c) = finite(1.0 / F);
    } else {
        s.LossFactorByClass.at(d).at(c) = kNoFactor;
        s.LossResistanceByClass.at(d).at(c) = kNoResistance;
    }
}

} // namespace

void ClassHeatLossFactor(const ClassLossFactorInputs &in, ClassLossFactorState &s, float Tday, float Tnight,
                         int c) {
    const double opaque = static_cast<double>(in.UAByDirection.at(8)) + in.UAByDirection.at(6);
    const float UA = finite(opaque);
    if (0.1f >= UA) {
        for (int d = 1; d <= 2; ++d) {
            s.LossResistanceByClass.at(d).at(c) = kNoResistance;
            s.LossFactorByClass.at(d).at(c) = kNoFactor;
        }
        return;
    }
    const float t = static_cast<float>(c) / 2; // °C of the class
    const float a1 = AirHeatFlowBySqrtDT(1, Tday, t, in.USERDAY_I, in.leakage);
    s.AirLossByClass.at(c).at(1) = a1;
    storeFactor(in, s, 1, c, opaque, a1);
    const float a2 = AirHeatFlowBySqrtDT(2, Tnight, t, in.USERDAY_I, in.leakage);
    storeFactor(in, s, 2, c, opaque, a2);
}

void ClassLossFactorStep(const ClassLossFactorInputs &in, ClassLossFactorState &s,
                         const IndoorTempPair &CaseIndoorTempPair, int mode, int c) {
    const int u = in.USERDAY_I;
    float Tday;
    float Tnight;
    if (mode == 0) {
        if (in.Lv_InDoorTemp_Max(u, c, 1) < 100) {
            Tday = in.Lv_InDoorTemp_Max(u, c, 1);
            Tnight = in.Lv_InDoorTemp_Max(u, c, 2);
        } else {
            Tday = in.Lv_InDoorTemp_Min(u, c, 1);
            Tnight = in.Lv_InDoorTemp_Min(u, c, 2);
        }
    } else {
        Tday = CaseIndoorTempPair.at(0);
        Tnight = CaseIndoorTempPair.at(1);
    }
    if (Tday > 50)
        Tday = 50;
    if (Tnight > 50)
        Tnight = 50;
    if (Tday < in.Lv_InDoorTemp_Min(u, c, 1))
        Tday = in.Lv_InDoorTemp_Min(u, c, 1);
    if (Tnight < in.Lv_InDoorTemp_Min(u, c, 2))
        Tnight = in.Lv_InDoorTemp_Min(u, c, 2);
    ClassHeatLossFactor(in, s, Tday, Tnight, c);
}

} // namespace qel
