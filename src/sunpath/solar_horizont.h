#pragma once
// The sun-path component umbrit1, as the program sees it: a module loaded at run time that turns a horizon
// and a latitude into a sky-view matrix, nine sun-path curves and the seasonal shading factors.
//
// Plain C++ across the module boundary: no exceptions leave it, every member returns a status and gives its
// result through its last parameter. All instances in a process share one calculation state.
//
// Calling order of one horizon calculation: put_Reset, put_SetNrOfDetails, put_Detail per detail,
// put_Lattitude, put_PrepSolarCurves, get_PrePaireSky, get_Calculate with a Radius of at least 0; then any
// reads of get_SolarFacktor, get_SkyView and get_SolarCurves.
//
// Angles are degrees. Azimuth is counted from south, east negative, west positive; azimuth column c of the
// sky view stands for the angle c - 180 (180 south, 90 east, 270 west, 0 and 360 north). Orientation 0
// horizontal, 1 south, 2 east, 3 west, 4 north; period 0 the year, 1 summer, 2 winter; kind 1 direct,
// 2 diffuse (kind 0 reads 0).
#include <cstdint>

namespace umbrit1 {

class ISolarHorizont;

using Status = std::int32_t;
inline constexpr Status S_OK = 0;
inline constexpr Status E_NOINTERFACE = static_cast<Status>(0x80004002u); // the factory: another version
inline constexpr Status E_POINTER = static_cast<Status>(0x80004003u);     // a null result pointer
inline constexpr Status E_OUTOFMEMORY = static_cast<Status>(0x8007000Eu);

// The version of the interface below; a module and a program of different versions do not work together.
inline constexpr std::int32_t kInterfaceVersion = 1;

// Detail slots 0..255.
inline constexpr std::int32_t kMaxDetails = 256;

// The module's file, looked for beside the program, and its two exported C functions.
inline constexpr const char *kModuleFileName = "libumbrit1.so";
inline constexpr const char *kVersionSymbol = "umbrit1_InterfaceVersion";
inline constexpr const char *kFactorySymbol = "umbrit1_CreateSolarHorizont";
extern "C" {
// The interface version the module was built with.
using InterfaceVersionFn = std::int32_t (*)();
// A new instance for a caller of interface version `version`: S_OK and *out set, E_NOINTERFACE for another
// version, E_POINTER when out is null.
using CreateSolarHorizontFn = Status (*)(std::int32_t version, ISolarHorizont **out);
}

// The members in their slot order. Out-of-range indices are not errors: S_OK with a code in *pVal.
class ISolarHorizont {
public:
    // FactorTable[Index1 kind][Index2 orientation][Index3 period]; out of range: 10 (Index1 > 2),
    // 20 (Index1 < 0), 30 (Index2 > 4), 40 (Index2 < 0), 50 (Index3 > 2), 60 (Index3 < 0), first that holds.
    virtual Status get_SolarFacktor(std::int32_t Index1, std::int32_t Index2, std::int32_t Index3,
                                    double *pVal) = 0;
    // Latitude 59, no details, sky view 0, accumulators 0; the curves and the factors stay.
    virtual Status put_Reset(std::int32_t unused) = 0;
    virtual Status get_SetNrOfDetails(std::int32_t *pVal) = 0;
    virtual Status put_SetNrOfDetails(std::int32_t count) = 0;
    // Stores one detail; an Index outside 0..255 is ignored.
    virtual Status put_Detail(std::int32_t Index, double AngelLow, double TopAngelLow, double BottomAngelLow,
                              double AngelHigh, double TopAngelHigh, double BottomAngelHigh,
                              double OpacTopAngelLow, double OpacTopAngelHigh, double OpacBottomAngelLow,
                              double OpacBottomAngelHigh, std::int32_t unused) = 0;
    virtual Status get_Lattitude(double *pVal) = 0;
    virtual Status put_Lattitude(double degrees) = 0;
    virtual Status put_PrepSolarCurves(std::int32_t P, std::int32_t unused) = 0;
    // Builds the sky view; *pVal is the integer part of the cell at column 2, elevation 2.
    virtual Status get_PrePaireSky(std::int32_t Pvar, std::int32_t *pVal) = 0;
    // Radius < 0: nothing is computed and *pVal is 0; otherwise the yearly integration runs and *pVal is 1.
    virtual Status get_Calculate(double Radius, std::int32_t *pVal) = 0;
    // The sky view's cell, 0..1; 1 outside columns 0..360 or elevations 0..90.
    virtual Status get_SkyView(std::int32_t Index1, std::int32_t Index2, double *pVal) = 0;
    virtual Status put_SkyView(std::int32_t Index1, std::int32_t Index2, double value) = 0; // no effect
    // Sun altitude of curve Index1 at Index2 / 10 hours; out of range: 10 (Index1 > 8), 20 (Index1 < 0),
    // 30 (Index2 > 240), 40 (Index2 < 0).
    virtual Status get_SolarCurves(std::int32_t Index1, std::int32_t Index2, double *pVal) = 0;

    // Ends this instance; the shared state stays.
    virtual void release() = 0;

protected:
    ~ISolarHorizont() = default;
};

} // namespace umbrit1
