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
// The cells lie apart from the engine state, made at the first write: a state started afresh takes back
// those of the state it replaces with only the classes of the units written since cleared, not the whole
// table.
class UnitClassEnergyTable {
public:
    using Cells = vb::BoundedArray<float, 1, 25, -100, 100, 1, 24>;

    UnitClassEnergyTable() = default;
    UnitClassEnergyTable(const UnitClassEnergyTable &other)
        : cells_(other.cells_ ? std::make_unique<Cells>(*other.cells_) : nullptr), written_(other.written_),
          firstClass_(other.firstClass_), lastClass_(other.lastClass_) {}
    UnitClassEnergyTable &operator=(const UnitClassEnergyTable &other) {
        if (this != &other) {
            if (other.cells_)
                cells() = *other.cells_;
            else if (cells_)
                cells_->fill(0.0f);
            written_ = other.written_;
            firstClass_ = other.firstClass_;
            lastClass_ = other.lastClass_;
        }
        return *this;
    }

    // Checked as the table's subscripts are: vb::SubscriptOutOfRange.
    template <std::integral U, std::integral T, std::integral K> float &operator()(U unit, T t, K single) {
        float &cell = cells()(unit, t, single);
        written_ = std::max(written_, static_cast<int>(unit));
        firstClass_ = std::min(firstClass_, static_cast<int>(t));
        lastClass_ = std::max(lastClass_, static_cast<int>(t));
        return cell;
    }
    template <std::integral U, std::integral T, std::integral K>
    float operator()(U unit, T t, K single) const {
        if (cells_)
            return (*cells_)(unit, t, single);
        if (!Cells::contains(unit, t, single))
            throw vb::SubscriptOutOfRange();
        return 0.0f;
    }

    // The cells, all 0 again, for a new table; this one is left without cells.
    std::unique_ptr<Cells> recycled() {
        if (cells_ && firstClass_ <= lastClass_) {
            // A unit's classes lie one after another, a class's Singles together.
            const auto singles = static_cast<std::size_t>(lastClass_ - firstClass_ + 1) * kClassStride;
            for (int u = 1; u <= written_; ++u)
                std::fill_n(&(*cells_)(u, firstClass_, 1), singles, 0.0f);
        }
        written_ = 0;
        firstClass_ = kNoClass;
        lastClass_ = -kNoClass;
        return std::move(cells_);
    }
    // Takes cells that are all 0, as recycled() leaves them.
    void adopt(std::unique_ptr<Cells> cells) {
        cells_ = std::move(cells);
        written_ = 0;
        firstClass_ = kNoClass;
        lastClass_ = -kNoClass;
    }

private:
    // The Singles of one class of a unit.
    static constexpr std::size_t kClassStride = 24;
    static constexpr int kNoClass = 101;
    Cells &cells() {
        if (!cells_)
            cells_ = std::make_unique<Cells>();
        return *cells_;
    }
    std::unique_ptr<Cells> cells_;
    int written_ = 0; // the highest unit written since the cells were last all 0
    // The lowest and highest class written since then; none: kNoClass and -kNoClass.
    int firstClass_ = kNoClass;
    int lastClass_ = -kNoClass;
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
