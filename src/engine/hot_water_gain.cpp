#include "engine/hot_water_gain.h"

#include "engine/checked_math.h"
#include "platform/vb.h"
#include "project/project_model.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

// Hours a year of the whole day, the day part and the night part, in thousands: energy in kWh per m² and
// year over them is the mean power in W/m².
constexpr double kYearHours[3] = {8.76, 3.65, 5.11};

// A day-part pair's whole-day mean power.
double wholeDay(double day, double night) {
    return (14 * night + 10 * day) / 24;
}

} // namespace

void CalcHotWaterGainByClass(const HotWaterGainInputs &in, HotWaterGainState &state) {
    const Project &p = in.p;
    auto &A = state.HotWaterPowerByClass;
    auto &B = state.HotWaterGainByClass;
    const double HB = in.HeatBalance;
    const bool split = in.HotWaterDayNightSplit != 0;
    const bool periods = p.MonthRunMode(1) == 1;
    const auto E = [&](int k) { return static_cast<double>(p.QVV.Ene(k)); };
    const auto &MCH = in.MonthClassHours;

    if (p.HotWaterDistOption != 0 && in.ClimateFileFlag == 1) {
        const auto share = [&](int k, const MonthClassTable<std::int16_t> &hours, int m, int c) {
            const double h = MCH.at(k)[c];
            if (!(h > 0))
                return 0.0;
            return p.HotWaterMonthFactor(m) * (E(k) / kYearHours[k]) * hours.at(m).at(c) / h;
        };
        for (int c = -100; c <= 100; ++c) {
            for (int k = 0; k <= 2; ++k) {
                A(k, 0, c) = 0;
                B(k, 0, c) = 0;
            }
            for (int m = 1; m <= 12; ++m) {
                const double runFactor = periods ? p.MonthRunFactor(5, m) : 1.0;
                if (split) {
                    A(1, m, c) = single(share(1, in.climate.ClimateFileDayHours, m, c) * runFactor);
                    A(2, m, c) = single(share(2, in.climate.ClimateFileNightHours, m, c) * runFactor);
                    A(0, m, c) = single(wholeDay(A(1, m, c), A(2, m, c)));
                } else {
                    A(0, m, c) = single(share(0, in.climate.ClimateFileHours, m, c) * runFactor);
                    A(1, m, c) = A(0, m, c);
                    A(2, m, c) = A(0, m, c);
                }
                for (int k = 0; k <= 2; ++k) {
                    B(k, m, c) = single(HB * A(k, m, c) / 100);
                    A(k, 0, c) = single(static_cast<double>(A(k, 0, c)) + A(k, m, c));
                    B(k, 0, c) = single(static_cast<double>(B(k, 0, c)) + B(k, m, c));
                }
            }
        }
        return;
    }

    // Evenly over the year: the mean power of each day part, the same in every class.
    float year[3];
    if (split) {
        year[1] = single(E(1) / kYearHours[1]);
        year[2] = single(E(2) / kYearHours[2]);
        year[0] = single(wholeDay(year[1], year[2]));
    } else {
        year[0] = year[1] = year[2] = single(E(0) / kYearHours[0]);
    }
    // The lowest class is formed (and fails where a value overflows) as every class would be; the others
    // take its values.
    constexpr int lowest = -100;
    for (int k = 0; k <= 2; ++k) {
        A(k, 0, lowest) = year[k];
        B(k, 0, lowest) = single(HB * year[k] / 100);
        for (int m = 1; m <= 12; ++m) {
            const double runFactor = periods ? p.MonthRunFactor(5, m) : 1.0;
            A(k, m, lowest) = single(runFactor * year[k]);
            B(k, m, lowest) = single(HB * A(k, m, lowest) / 100);
        }
    }
    constexpr int others = 100 - lowest;
    for (int k = 0; k <= 2; ++k)
        for (int m = 0; m <= 12; ++m) {
            std::fill_n(&A(k, m, lowest + 1), others, A(k, m, lowest));
            std::fill_n(&B(k, m, lowest + 1), others, B(k, m, lowest));
        }
}

} // namespace qel
