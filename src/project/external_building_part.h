#pragma once
// A separately controlled building part beside the main building ("Controlled area"): seven envelope
// parts, accepted temperatures per day part and season, cooling by outdoor air, internal gains and an air
// flow from the main building. Part p: 0..4 sunlit parts, 5 toward the ground, 6 toward the main building.
// Period k: 0/1 day/night of the cold season, 2/3 of the warm season; -1/-2 the effective values of the
// class being calculated. This holds the data, defaults, the project-file record and the exchange with
// the controlled-area form; the temperature and power calculation belongs to the flow calculation's own
// files.
#include "common/finite_read.h"
#include "common/number_locale.h"
#include "platform/binary_io.h"
#include "platform/offset_array.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qel {

// What the controlled-area form shows: its text boxes as texts (each array by the control's index) and its
// two check boxes' values.
struct ControlledAreaFormValues {
    using PartTexts = std::array<std::string, 7>;   // part 0..6
    using PeriodTexts = std::array<std::string, 4>; // period 0..3
    PartTexts Area, Uval, GlasPart, ShadeWarm, ShadeCold, Temp;
    std::int16_t BuildingtempLoc = 0;
    std::int16_t FlowTempLoc = 0;
    PeriodTexts Flow, FlowTemp, LowTemp, StartAirtempcooltemp, StopAirtempcooltemp, Maxtemp, AirCooling,
        Internalload, InternalloadE;
    bool operator==(const ControlledAreaFormValues &) const = default;
};

// The outcome of reading the form: the boxes that could not be read (control name and index, as
// "Uval_3") and a message that names each; nothing was taken from the form unless it is accepted.
struct ControlledAreaFormCheck {
    std::vector<std::string> badBoxes;
    std::string message;
    bool accepted() const { return badBoxes.empty(); }
};

class ExternalBuildingPart {
public:
    template <typename T> using PerPart = vb::OffsetArray<T, 0, 6>;
    using PerPeriod = vb::OffsetArray<float, -2, 3>;
    using PerClass = vb::OffsetArray<float, -100, 100>;

    ExternalBuildingPart();

    float BuildingTemp = 20;            // °C, kept and stored
    std::int16_t BuildingTempLogic = 1; // 1: parts 6 and 5 face the building's indoor and slab temperatures
    std::int16_t FlowTempLogic = 0;     // 1: the air from the building arrives at its return-air temperature

    PerPart<float> Area{};      // m²
    PerPart<float> Uval{};      // W/(m²·K)
    PerPart<float> GlasPart{};  // 0..1
    PerPart<float> ShadeWarm{}; // shading factor, warm season
    PerPart<float> ShadeCold{}; // shading factor, cold season
    vb::OffsetArray<vb::OffsetArray<float, 1, 2>, 0, 6> EffectiveShade{};
    PerPart<float> Temp{}; // °C beyond the part (5 ground, 6 building)
    PerClass Heat{};       // W per outdoor-temperature class, as last computed
    PerClass Cool{};       // W
    PerPeriod Reserved{};
    PerPeriod FlowTemp{};             // °C
    PerPeriod Flow{};                 // l/s
    PerPeriod LowTemp{};              // °C
    PerPeriod StartAirtempcooltemp{}; // °C
    PerPeriod StopAirtempcooltemp{};  // °C
    PerPeriod Maxtemp{};              // °C
    PerPeriod AirCooling{};           // 0..1
    PerPeriod Internalload{};         // W
    PerPeriod InternalloadE{};        // W

    // The 2108-byte record of the project file.
    void Save(plat::BinaryWriter &out) const;
    // Reads the record; a record cut short throws plat::ReadError and leaves this object as it was. A
    // value that is not finite is not taken (the field keeps a new part's value) and is listed in rejected.
    void load(plat::BinaryReader &in, RejectedValues *rejected = nullptr);
    void CopyOf(const ExternalBuildingPart &other);

    // Fills the form: each value as text with at most seven significant digits in the machine's decimal
    // sign, the two switches as the check boxes' values.
    void SetForm(ControlledAreaFormValues &form, const NumberFormat &machine) const;
    // Takes every value from the form, read as the machine writes numbers; an empty box reads 0. When any
    // box holds no number, or one beyond the single-precision range, nothing is taken and the check
    // names the boxes (a number written with the other decimal sign is named with the text it would be).
    ControlledAreaFormCheck ReadForm(const ControlledAreaFormValues &form, const NumberFormat &machine);

    bool operator==(const ExternalBuildingPart &) const = default;
};

} // namespace qel
