#include "construction/transmission.h"

#include "construction/um_class.h"

#include <cmath>

namespace qel {

TransResultTable CalcTransmission(const TransmissionTyped &typed, const TransmissionFromProject *project,
                                  const LastRunClassTables &t) {
    TransResultTable r{};
    const double nW = project && project->weekdayHolidaySplit ? 5 : 7;
    const double nH = project && project->weekdayHolidaySplit ? 2 : 0;
    auto mean = [nW, nH](double x, double y) { return (nW * x + nH * y) / 7; };
    auto add = [&r](int column, int row, double hours, double ua, double dT) {
        if (dT > 0)
            r[column][row] = static_cast<float>(r[column][row] + hours * ua * dT);
    };
    for (int c = -100; c <= 100; ++c) {
        double uaDamp, uaOpen, uaSlab, uaLeak;
        double slabDay, slabNight, dampDay, dampNight, openDay, openNight;
        const double classTemp = c / 2.0;
        if (!project) {
            uaDamp = typed.uaDamp;
            uaOpen = typed.uaOpen;
            uaSlab = typed.uaSlab;
            uaLeak = typed.uaLeak;
            slabDay = slabNight = typed.Tin - typed.tUnderSlab;
            dampDay = dampNight = typed.Tin - classTemp;
            openDay = typed.Tin - t.TempOfClass[1][c];
            openNight = typed.Tin - t.TempOfClass[2][c];
        } else {
            const auto &IT = t.IndoorTempTable;
            const auto &IB = t.IndoorTempByClass;
            const auto &TC = t.TempOfClass;
            uaDamp = project->ua.facades;
            uaOpen = project->ua.openings;
            uaSlab = project->ua.slab;
            uaLeak = project->leakage ? project->leakage(IT[6][c], TC[1][c]) / project->floorArea : 0;
            slabDay = mean(IT[6][c] - IB[1][c], IT[7][c] - IB[1][c]);
            slabNight = mean(IT[8][c] - IB[2][c], IT[9][c] - IB[2][c]);
            dampDay = mean(IT[6][c] - classTemp, IT[7][c] - classTemp);
            dampNight = mean(IT[8][c] - classTemp, IT[9][c] - classTemp);
            openDay = mean(IT[6][c] - TC[1][c], IT[7][c] - TC[1][c]);
            openNight = mean(IT[8][c] - TC[2][c], IT[9][c] - TC[2][c]);
        }
        const double hDay = t.MonthClassHours[1][c];
        const double hNight = t.MonthClassHours[2][c];
        add(1, 0, hDay, uaDamp, dampDay);
        add(2, 0, hNight, uaDamp, dampNight);
        add(1, 1, hDay, uaOpen, openDay);
        add(2, 1, hNight, uaOpen, openNight);
        add(1, 2, hDay, uaSlab, slabDay);
        add(2, 2, hNight, uaSlab, slabNight);
        add(1, 3, hDay, uaLeak, openDay);
        add(2, 3, hNight, uaLeak, openNight);
    }
    for (int row = 0; row < 4; ++row)
        r[0][row] = r[1][row] + r[2][row];
    return r;
}

} // namespace qel
