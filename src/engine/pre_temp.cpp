#include "engine/pre_temp.h"

#include "engine/checked_math.h"
#include "platform/vb.h"

#include <cmath>

namespace qel {

double BaseLossShare(const vb::BoundedArray<float, 0, 4> &Qe_Base, const vb::OffsetArray<float, 0, 12> &UA) {
    const float envelopeUA = single(static_cast<double>(UA.at(8)) + UA.at(6)); // W/K
    const double baseUA = static_cast<double>(Qe_Base.at(2)) * Qe_Base.at(0);  // W/K
    if (envelopeUA < 1e-20)
        return baseUA;
    // W/K over W/K: the share needs no floor area, as the air side's base fraction (base UA per m² over
    // the loss factor per m²) shows.
    return vb::Divide(baseUA, envelopeUA);
}

void PreTemp(const PreTempInputs &in, ClassLossFactorState &loss, RoomTempState &s) {
    const std::int16_t u = in.USERDAY_I;
    for (int i = 4; i <= 7; ++i)
        s.BalanceDiagramPoints.at(i) = 101;
    const double b = BaseLossShare(in.Qe_Base, in.loss.UAByDirection);
    const double baseBelow = in.Qe_Base.at(3); // °C

    auto &room = s.ReturnTemp_Room.at(u);
    auto &balance = s.Lv_BalansTemp.at(u);
    auto &rise = s.SolarTempRise.at(u);
    for (int c = in.TempClassMin0; c <= in.TempClassMax0; ++c) {
        const double t = c / 2.0; // °C
        double B[3];
        for (int d = 1; d <= 2; ++d)
            B[d] = b * (static_cast<double>(in.Lv_InDoorTemp_Min(u, c, d)) - baseBelow);
        const float recovery = single(static_cast<double>(in.Qe_Verkningsgrad) / 100);
        s.RecoveryEfficiency.at(1).at(c) = recovery;
        s.RecoveryEfficiency.at(2).at(c) = recovery;
        // Modes 1 and 2 both read the case's pair, so one step yields both day parts' factors.
        ClassLossFactorStep(in.loss, loss, in.CaseIndoorTempPair, 1, c);
        double S[3];
        for (int d = 1; d <= 2; ++d) {
            S[d] = static_cast<double>(in.FreeGain.at(d).at(c)) * loss.LossResistanceByClass.at(d).at(c);
            rise.at(d).at(c) = single(S[d]);
        }
        for (int d = 1; d <= 2; ++d) {
            const int column = d;             // 1 day, 2 night
            const int copy = d == 1 ? 0 : -1; // the value before active cooling
            const double Tmin = in.Lv_InDoorTemp_Min(u, c, d);
            const double Tmax = in.Lv_InDoorTemp_Max(u, c, d);
            const double Tg = in.IndoorTempByClass.at(d).at(c);
            const double Blow = B[d] + Tmin - S[d];
            double roomTemp;
            if (t < Blow) {
                balance.at(d).at(c) = single(Blow);
                roomTemp = Tmin;
            } else {
                const double Bhigh = (Tmax - S[d]) + b * (Tmax - Tg);
                if (t < Bhigh) {
                    balance.at(d).at(c) = single(t);
                    roomTemp = (t + S[d]) - b * (t + S[d] - Tg);
                } else {
                    balance.at(d).at(c) = single(Bhigh);
                    roomTemp = Tmax;
                }
            }
            room.at(column).at(c) = single(roomTemp);
            room.at(copy).at(c) = room.at(column).at(c);
        }
    }
    // Outside the range the rise repeats that of the nearest class of the range.
    for (int d = 1; d <= 2; ++d) {
        for (int k = -100; k < in.TempClassMin0; ++k)
            rise.at(d).at(k) = rise.at(d).at(in.TempClassMin0);
        for (int k = in.TempClassMax0 + 1; k <= 100; ++k)
            rise.at(d).at(k) = rise.at(d).at(in.TempClassMax0);
    }
}

} // namespace qel
