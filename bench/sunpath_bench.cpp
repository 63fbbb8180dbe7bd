// One full calculation of the sun-path component, as a horizon dialog or a run asks for it: a horizon of
// 256 details, the curves, the sky view, the yearly integration and the reads of every result.
#include "sunpath/solar_horizont.h"

#include <benchmark/benchmark.h>

extern "C" umbrit1::Status umbrit1_CreateSolarHorizont(std::int32_t version, umbrit1::ISolarHorizont **out);

namespace {

void BM_SunPathComponent_FullCalculation256Details(benchmark::State &state) {
    umbrit1::ISolarHorizont *c = nullptr;
    if (umbrit1_CreateSolarHorizont(umbrit1::kInterfaceVersion, &c) != umbrit1::S_OK) {
        state.SkipWithError("no instance");
        return;
    }
    double sum = 0;
    for (auto _ : state) {
        std::int32_t r = 0;
        c->put_Reset(0);
        c->put_SetNrOfDetails(umbrit1::kMaxDetails);
        // Narrow overlapping obstructions all round, with sloping tops and partial opacity.
        for (std::int32_t i = 0; i < umbrit1::kMaxDetails; ++i) {
            const double low = -180 + i * 1.4;
            c->put_Detail(i, low, 5 + i % 30, i % 4, low + 3.3, 12 + i % 25, i % 3, 0.9, 0.6, 1, 0.8, 0);
        }
        c->put_Lattitude(59);
        c->put_PrepSolarCurves(0, 0);
        c->get_PrePaireSky(0, &r);
        c->get_Calculate(12.0, &r);
        double v = 0;
        for (int kind = 1; kind <= 2; ++kind)
            for (int o = 0; o <= 4; ++o)
                for (int p = 0; p <= 2; ++p) {
                    c->get_SolarFacktor(kind, o, p, &v);
                    sum += v;
                }
        for (int a = 0; a <= 360; ++a)
            for (int e = 0; e <= 90; ++e) {
                c->get_SkyView(a, e, &v);
                sum += v;
            }
        benchmark::DoNotOptimize(sum);
    }
    c->release();
}
BENCHMARK(BM_SunPathComponent_FullCalculation256Details)->Unit(benchmark::kMillisecond);

} // namespace
