// The component's class and the module's two exported functions.
#include "sunpath/solar_horizont.h"

#include "sunpath/sun_path_state.h"

#include <new>

namespace umbrit1 {

namespace {

// The one calculation state of the process, shared by every instance: zero when the module is loaded,
// never freed.
SunPathState gState{};

// Thin front over gState: the members check the result pointer, then read the state or pass it to
// the module's calculation functions. The object has no data of its own, so what one instance
// sets, another reads. No lock is taken; callers must keep calls from overlapping.
class SolarHorizont final : public ISolarHorizont {
public:
    Status get_SolarFacktor(std::int32_t Index1, std::int32_t Index2, std::int32_t Index3,
                            double *pVal) override {
        if (!pVal)
            return E_POINTER;
        // The first test that holds decides, so indices 3, 9, 0 give 10 and not 30. Factors lie in
        // 0 to 1, so a code cannot be mistaken for one.
        if (Index1 > 2)
            *pVal = 10;
        else if (Index1 < 0)
            *pVal = 20;
        else if (Index2 > 4)
            *pVal = 30;
        else if (Index2 < 0)
            *pVal = 40;
        else if (Index3 > 2)
            *pVal = 50;
        else if (Index3 < 0)
            *pVal = 60;
        else
            *pVal = gState.FactorTable[Index1][Index2][Index3];
        return S_OK;
    }
    Status put_Reset(std::int32_t) override {
        Reset(gState);
        return S_OK;
    }
    Status get_SetNrOfDetails(std::int32_t *pVal) override {
        if (!pVal)
            return E_POINTER;
        *pVal = gState.DetailCount;
        return S_OK;
    }
    // The count is kept unchecked and read back as given; PrePaireSky limits it to the slots there
    // are.
    Status put_SetNrOfDetails(std::int32_t count) override {
        gState.DetailCount = count;
        return S_OK;
    }
    // Storing a detail does not raise the count: a slot at or above the number set through
    // put_SetNrOfDetails has no effect on the sky. S_OK is returned even when StoreDetail ignores
    // the values.
    Status put_Detail(std::int32_t Index, double AngelLow, double TopAngelLow, double BottomAngelLow,
                      double AngelHigh, double TopAngelHigh, double BottomAngelHigh, double OpacTopAngelLow,
                      double OpacTopAngelHigh, double OpacBottomAngelLow, double OpacBottomAngelHigh,
                      std::int32_t) override {
        StoreDetail(gState, Index, AngelLow, TopAngelLow, BottomAngelLow, AngelHigh, TopAngelHigh,
                    BottomAngelHigh, OpacTopAngelLow, OpacTopAngelHigh, OpacBottomAngelLow,
                    OpacBottomAngelHigh);
        return S_OK;
    }
    Status get_Lattitude(double *pVal) override {
        if (!pVal)
            return E_POINTER;
        *pVal = gState.latitude;
        return S_OK;
    }
    // Curves and the lowest-noon day are not updated here; put_PrepSolarCurves has to follow a
    // change of latitude.
    Status put_Lattitude(double degrees) override {
        SetLatitude(gState, degrees);
        return S_OK;
    }
    Status put_PrepSolarCurves(std::int32_t, std::int32_t) override {
        PrepSolarCurves(gState);
        return S_OK;
    }
    Status get_PrePaireSky(std::int32_t, std::int32_t *pVal) override {
        if (!pVal)
            return E_POINTER;
        *pVal = PrePaireSky(gState);
        return S_OK;
    }
    Status get_Calculate(double Radius, std::int32_t *pVal) override {
        if (!pVal)
            return E_POINTER;
        *pVal = Calculate(gState, Radius);
        return S_OK;
    }
    Status get_SkyView(std::int32_t Index1, std::int32_t Index2, double *pVal) override {
        if (!pVal)
            return E_POINTER;
        // Outside the matrix the sky counts as open, the same value as a cell no detail covers.
        if (Index1 < 0 || Index1 > kLastColumn || Index2 < 0 || Index2 > kLastElevation) {
            *pVal = 1;
            return S_OK;
        }
        const double v = gState.SkyMatrix[Index1][Index2];
        *pVal = v < 0 ? 0 : v > 1 ? 1 : v;
        return S_OK;
    }
    Status put_SkyView(std::int32_t, std::int32_t, double) override { return S_OK; }
    Status get_SolarCurves(std::int32_t Index1, std::int32_t Index2, double *pVal) override {
        if (!pVal)
            return E_POINTER;
        // The codes 10 to 40 are also possible altitudes, so a caller must keep its indices in
        // range to tell them apart.
        if (Index1 > kCurves - 1)
            *pVal = 10;
        else if (Index1 < 0)
            *pVal = 20;
        else if (Index2 > kLastTimeStep)
            *pVal = 30;
        else if (Index2 < 0)
            *pVal = 40;
        else
            *pVal = gState.SunCurveTable[Index1][Index2];
        return S_OK;
    }
    // The object was allocated inside the module and is deleted there too. Both destructors are
    // closed to callers, which makes this the way to end an instance; its pointer is invalid
    // afterwards.
    void release() override { delete this; }

private:
    ~SolarHorizont() = default;
};

} // namespace

} // namespace umbrit1

extern "C" {

__attribute__((visibility("default"))) std::int32_t umbrit1_InterfaceVersion() {
    return umbrit1::kInterfaceVersion;
}

__attribute__((visibility("default"))) umbrit1::Status
umbrit1_CreateSolarHorizont(std::int32_t version, umbrit1::ISolarHorizont **out) {
    if (!out)
        return umbrit1::E_POINTER;
    *out = nullptr;
    // The versions must be equal. The result was cleared first, so a refused caller holds null.
    if (version != umbrit1::kInterfaceVersion)
        return umbrit1::E_NOINTERFACE;
    *out = new (std::nothrow) umbrit1::SolarHorizont();
    // The non-throwing new gives null on failure, which becomes a status here, so no exception
    // crosses the module boundary.
    return *out ? umbrit1::S_OK : umbrit1::E_OUTOFMEMORY;
}
}
