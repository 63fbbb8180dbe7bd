#pragma once
// A horizon and its shading factors, for the windows (ShadingWindow) or the solar collectors
// (ShadingCollector): the horizon parts, the resulting factors per radiation type, direction and period,
// the sky-view table and the calculation's counters. This holds the data, the defaults and the record of
// the project file and the horizon file; the horizon calculation and the dialogs belong to the shading
// area's own files.
//
// Radiation type 0 not computed, 1 direct, 2 diffuse; direction 0 horizontal, 1 south, 2 east, 3 west,
// 4 north (5 unused); period 0 year, 1 summer, 2 winter; azimuth column = azimuth + 180.
#include "common/finite_read.h"
#include "platform/binary_io.h"
#include "shading/sun_path_module.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace qel {

// One part of a horizon: an obstruction between two azimuths, degrees, with its height at both edges and
// its opacity (0..1).
struct ShadingFactorData {
    std::int16_t NSP = 0; // the part's number
    std::string Name;
    float AngleLow = 0;
    float AngleHigh = 0;
    float TopAngleLow = 0;
    float TopAngleHigh = 0;
    float BottomAngleLow = 0;
    float BottomAngleHigh = 0;
    float OpacTopAngleHigh = 0;
    float OpacTopAngleLow = 0;
    float OpacBottomAngleHigh = 0;
    float OpacBottomAngleLow = 0;
    float ReflexStart = 0;
    float ReflexStop = 0;

    // The part's record: its number, its name as a string field, the six angles, then the opacities at the
    // bottom (start, end) and at the top (start, end); ReflexStart and ReflexStop are not in it. A value
    // that is not finite is not taken and is listed in rejected under `owner` and the value's name.
    // earlierParts reads the record an earlier version of this program wrote: the top opacities (end,
    // start) before the bottom ones (end, start), then ReflexStart and ReflexStop.
    void Save(plat::BinaryWriter &out) const;
    void load(plat::BinaryReader &in, RejectedValues *rejected = nullptr, std::string_view owner = {},
              bool earlierParts = false);
    bool operator==(const ShadingFactorData &) const = default;
};

class ShadingFactor {
public:
    static constexpr int kLastPart = 256;

    ShadingFactor();

    std::int16_t DLL = -1;        // True: the sun-path component computes the horizon
    float NrOfPoint = 0;          // index of the last part
    std::int16_t WorkingMode = 1; // 1 simplified, 5 advanced horizon
    std::int16_t EditData = 0;
    std::int16_t Actual = 0;
    std::int16_t Manual = 0;
    std::string Name;
    float Decl1 = 0; // radians
    float Decl2 = 0;
    float LattitudeDeg = 0;
    float Lattitude = 0;

    std::vector<ShadingFactorData> Part; // parts 0..NrOfPoint
    // (type 0..2, direction 0..5, period 0..2)
    float &ShadingFactors(int type, int direction, int period);
    // (type 0..2, direction 0..5, class -100..100)
    float &SFT(int type, int direction, int tempClass);
    // (type 0..2, direction 0..4, period 0..2)
    float &TotalCounter(int type, int direction, int period);
    float &ShadeCounter(int type, int direction, int period);
    float &SkyViewTable(int column, int elevation); // (0..360, 0..90)
    std::array<float, 9> Decla{};
    // The sun-path component this horizon calculates with, made on its first calculation.
    SolarHorizontRef HorizonComponent;

    // Clears the horizon to one part spanning the whole horizon at height 0, named partName; used for
    // project files that hold no horizon.
    void Reset(const std::string &partName = "Horizont - 0");

    // The index of the last part, rounded (halves to even); the write sets it without adding or removing
    // parts.
    std::int16_t NrOfPart() const;
    void setNrOfPart(std::int16_t last);

    // Appends a part with the given values, numbered with its index; throws vb::SubscriptOutOfRange and
    // changes nothing when the horizon already has 257 parts.
    void AddPart(const ShadingFactorData &values);
    // Removes part PartNr (1..last), the later parts moving down; part 0 and indices outside do nothing.
    void DelPart(int PartNr);
    // Makes this an independent copy of source's horizon; the sun-path component stays this object's own.
    void CopyOf(const ShadingFactor &source);
    // Spreads the winter (period 2) and summer (period 1) factors over the outdoor-temperature classes by
    // the year's cumulative share of hours, partOfYear(dayPart 1..2, class -100..100). Throws
    // vb::DivisionByZero and changes nothing when the hours sum to 0.
    void TempDistrube_SFT(const std::function<float(int dayPart, int tempClass)> &partOfYear);

    void Save(plat::BinaryWriter &out) const;
    // Reads a record; a record that is cut short or counts more parts than fit throws plat::ReadError and
    // leaves this object as it was. A value that is not finite is not taken (the field keeps its value) and
    // is listed in rejected, named after `owner` ("ShadingWindow.SFT(1, 2, -30)"; no owner: "SFT(1, 2,
    // -30)"). earlierParts: the parts are in the layout an earlier version wrote (see ShadingFactorData).
    void load(plat::BinaryReader &in, RejectedValues *rejected = nullptr, std::string_view owner = {},
              bool earlierParts = false);

    bool operator==(const ShadingFactor &) const = default;

    // The tables as they lie in memory, for a check that reads every value in place: the factors, their
    // spread over the temperature classes, the counters (total and shade side by side) and the sky view.
    enum class Table : std::uint8_t { Factors, SFT, Counters, SkyView };
    std::span<const float> table(Table t) const;

private:
    std::vector<float> factors_;  // 3 * 6 * 3
    std::vector<float> sft_;      // 3 * 6 * 201
    std::vector<float> counters_; // 3 * 5 * 3 * 2: total, shade
    std::vector<float> skyView_;  // 361 * 91
};

} // namespace qel
