#pragma once
// The unit pages of the heat-supply editor as the store reads them: the window implements the page values
// over its controls, tests over a table. The store writes what the pages show into the edited unit and
// keeps every member the pages do not show.
#include "heatsupply/heat_pump_fields.h"

#include <optional>
#include <string>

namespace qel::heat {

class PrimärEnergiUnits;

class UnitPageValues {
public:
    enum class Box {
        LimitedPower,
        CapitalCost,
        LifeTime,
        Direction, // degrees, 0 south, 90 west, -90 east
        Inclination,
        SolarArea,
        FuelCO2,
        FuelNr, // the label holding the chosen fuel's item number
        FuelName,
        FuelNameShort,
        FuelSort,
        FuelEnergy,
        FuelPrice,
    };
    virtual ~UnitPageValues() = default;
    // The first work-mode option set (0..3), or -1 for none.
    virtual int workMode() const = 0;
    virtual bool prior(int level, int service) const = 0;
    virtual bool dayAcc(int service) const = 0;
    virtual int powerPosition() const = 0;
    virtual int efficiencyPosition() const = 0;
    virtual int horizonPosition() const = 0;
    virtual std::string text(Box box) const = 0;
    // Detail rows 1..12: shown by the efficiency menu, and their texts.
    virtual bool detailRowShown(int row) const = 0;
    virtual std::string detailRow(int row) const = 0;
    // The 26 heat-pump fields, read first; a page without them leaves those members.
    virtual const HeatPumpFieldTexts *heatPumpFields() const { return nullptr; }
    // Every box the user can reach holds a value of its range; a page that says no has told the user
    // which box does not.
    virtual bool valuesValid() const { return true; }
};

// The price the run books the unit's fuel by (its own price list's first value), and its fuel's, which
// the pages and printouts show, kept equal.
void setUnitPrice(PrimärEnergiUnits &unit, float price);

// Writes the pages into unit. Nothing is written when a value has no stored form; the reason is returned
// (an angle beyond a 16-bit integer, an efficiency position outside 0..7), or an empty text when the page
// refused its values and has said so itself.
std::optional<std::string> storeUnitPage(const UnitPageValues &page, PrimärEnergiUnits &unit,
                                         const Services &services);

} // namespace qel::heat
