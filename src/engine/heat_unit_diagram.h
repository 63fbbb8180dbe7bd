#pragma once
// The diagnostic diagram of the heat-supply units after a day type's flow calculation, as data for the
// results window to draw: the units' three energies per class stacked over the outdoor-temperature
// classes, either against the accumulated hours of day part 1 (a duration diagram) or against the
// outdoor temperature, with the temperatures of a heat pump in front unit scaled onto the same axis.
// Nothing is drawn here. Colours are &HBBGGRR values (red in the low byte), as the window's canvas takes
// them; y grows upwards.
#include "climate/climate_tables.h"
#include "platform/offset_array.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace qel {

// Per heat-supply unit (1..25) and class: the 24 Singles the heat supply leaves for a class (1-based);
// Singles 1, 3, 5 are the unit's three energies, 19, 21, 23 the temperatures that belong to them. The
// flow calculation fills them after each class's booking: energy k (1 radiators, 2 ventilation, 3 hot
// water) is the heat the unit produced for that kind in the class, kWh weighted as the heat supply's
// accounts weigh it, so that over the classes they sum to the unit's account; temperature k is a heat
// pump's heating-circuit temperature for that kind at the class's day temperature, °C, and 0 for any
// other unit. The other Singles stay 0.
// The cells lie apart from the engine state, made at the first write and not emptied: a class of a unit
// holds its Singles only from its first write on, when they are all set to 0, and reads 0 before. A state
// started afresh takes back the cells of the state it replaces, with no class held.
class UnitClassEnergyTable {
public:
    static constexpr int kUnits = 25;
    static constexpr int kClasses = 201; // -100..100
    static constexpr int kSingles = 24;
    using Cells = std::unique_ptr<float[]>;

    UnitClassEnergyTable() = default;
    UnitClassEnergyTable(const UnitClassEnergyTable &other) { *this = other; }
    UnitClassEnergyTable &operator=(const UnitClassEnergyTable &other) {
        if (this != &other) {
            held_ = other.held_;
            if (other.cells_)
                std::copy_n(other.cells_.get(), kCells, cells().get());
        }
        return *this;
    }

    // Checked as the table's subscripts are: vb::SubscriptOutOfRange.
    template <std::integral U, std::integral T, std::integral K> float &operator()(U unit, T t, K single) {
        const std::size_t at = offset(unit, t, single);
        return heldRow(at / kSingles)[at % kSingles];
    }
    template <std::integral U, std::integral T, std::integral K>
    float operator()(U unit, T t, K single) const {
        const std::size_t at = offset(unit, t, single);
        const std::size_t cls = at / kSingles;
        return held_[cls / 64] >> (cls % 64) & 1u ? cells_[at] : 0.0f;
    }
    // The 24 Singles of a unit's class, Single k at [k - 1], checked once for them all. The class holds
    // its Singles from then on, as after a write through ().
    template <std::integral U, std::integral T> float *row(U unit, T t) {
        return heldRow(offset(unit, t, 1) / kSingles);
    }
    // Null while the class holds nothing: its Singles read 0.
    template <std::integral U, std::integral T> const float *row(U unit, T t) const {
        const std::size_t cls = offset(unit, t, 1) / kSingles;
        return held_[cls / 64] >> (cls % 64) & 1u ? cells_.get() + cls * kSingles : nullptr;
    }

    // The cells, for a new table; this one is left without cells.
    Cells recycled() {
        held_ = {};
        return std::move(cells_);
    }
    // Takes the cells of another table, holding no class.
    void adopt(Cells cells) {
        cells_ = std::move(cells);
        held_ = {};
    }

private:
    static constexpr std::size_t kCells = std::size_t{kUnits} * kClasses * kSingles;
    static std::size_t offset(long long unit, long long t, long long single) {
        if (unit < 1 || unit > kUnits || t < -100 || t > 100 || single < 1 || single > kSingles)
            throw vb::SubscriptOutOfRange();
        return static_cast<std::size_t>(((unit - 1) * kClasses + t + 100) * kSingles + single - 1);
    }
    float *heldRow(std::size_t cls) {
        std::uint64_t &word = held_[cls / 64];
        const std::uint64_t bit = std::uint64_t{1} << (cls % 64);
        float *values = cells().get() + cls * kSingles;
        if (!(word & bit)) {
            word |= bit;
            std::fill_n(values, kSingles, 0.0f);
        }
        return values;
    }
    Cells &cells() {
        if (!cells_)
            cells_ = std::make_unique_for_overwrite<float[]>(kCells);
        return cells_;
    }
    Cells cells_;
    // By unit and class, in the cells' order: whether the class holds its Singles.
    std::array<std::uint64_t, (kUnits * kClasses + 63) / 64> held_{};
};
inline constexpr int kUnitEnergySingle[] = {1, 3, 5};
inline constexpr int kUnitTempSingle[] = {19, 21, 23};

// A unit's three class energies, in the order of the kinds.
using UnitClassEnergies = std::array<float, 3>;
UnitClassEnergies unitClassEnergies(const UnitClassEnergyTable &table, int unit, int t);
void setUnitClassEnergies(UnitClassEnergyTable &table, int unit, int t, const UnitClassEnergies &e);

// The command window's switch.
enum : std::int16_t { kHeatUnitDiagramOff = 0, kHeatUnitDiagramByDuration = 1 };

struct HeatUnitDiagramInputs {
    const UnitClassEnergyTable &UnitClassEnergy;
    std::int16_t UnitNr;          // HeatSupply.UnitNr; at most 25 are drawn
    std::int16_t FirstUnitTypeNr; // HeatSupply.Unit(1).Heater_TypeNr: 2 a heat pump
    int TempClassMin0;            // the class loop's bounds, TempClassMin(0) and TempClassMax(0)
    int TempClassMax0;
    float ClimateMinTempClass; // °C, lowest and highest outdoor temperature of the climate
    float ClimateMaxTempClass;
    const ByClass<float> &HoursDayPart1;       // h, TempClassEnergy(1, t)
    const ByClass<float> &TempOfClass1;        // °C, TempOfClass(1, t)
    const ByClass<float> &DayTypeOutdoorTemp1; // °C, DayTypeOutdoorTemp(USERDAY_I, 1, t)
    std::int16_t ShowDuduZuzoTemp;             // 0 off, 1 by duration, any other by outdoor temperature
    std::int16_t SupplyBalanceRan;             // not 0 once the supply balance has run
};

struct DiagramLine {
    float x1, y1, x2, y2;
    std::uint32_t colour;
    std::int16_t curve; // 1..3 the stacked energies, 4 a heat-pump temperature, 5 their mean; 0 the axis
    std::int16_t index; // the unit of curves 1..3, the temperature 1..3 of curve 4
};

// A family of parallel grid lines: at first, first + step, ... up to last, each from `from` to `to`
// across.
struct DiagramGrid {
    bool vertical;
    double first, last, step;
    double from, to;
    std::uint32_t colour;
};

struct DiagramBox {
    double left, top, right, bottom;
};

struct HeatUnitDiagram {
    enum class Show { Leave, Hide, Draw };
    Show show = Show::Leave; // Hide: the picture is hidden; Leave: it stays as it is
    double StackMax = 0;     // the largest stacked sum over the classes
    double TempMax = 0;      // the largest temperature, at least 0
    // What follows is set only when the diagram is drawn.
    DiagramBox view{};             // user coordinates: top left and bottom right of the picture
    DiagramBox background{};       // the white plot area
    std::vector<DiagramGrid> grid; // in drawing order: light grey, then darker grey
    std::vector<DiagramLine> lines;
    ByClass<float> ClassX{}; // the x of each class of the loop: hours so far, or its temperature
};

inline constexpr std::uint32_t kDiagramWhite = 0xFFFFFF;
inline constexpr std::uint32_t kDiagramLightGrey = 0xE0E0E0;
inline constexpr std::uint32_t kDiagramGrey = 0xC0C0C0;
inline constexpr std::uint32_t kDiagramBlack = 0x000000;
inline constexpr std::uint32_t kDiagramRed = 0x0000FF;
inline constexpr std::uint32_t kDiagramBlue = 0xFF0000;
inline constexpr std::uint32_t kDiagramGreen = 0x00FF00;

// The class maxima always; the picture when the switch is on. A class bound outside -100..100 or a unit
// count beyond the table raises vb::SubscriptOutOfRange.
HeatUnitDiagram HeatUnitDiagramData(const HeatUnitDiagramInputs &in);

} // namespace qel
