#pragma once
// The fuel page of the heat-supply editor: the standard-fuel list, whose every entry keeps the library item
// it shows, the values a chosen fuel gives the page, the sort list position of a unit's sort, and the unit
// captions of energy, price and CO2.
#include <optional>
#include <string>
#include <vector>

namespace qel::heat {

class PrimEnergyData;

struct FuelListEntry {
    std::string name;
    std::optional<int> item; // nothing for the "NoData" entry of an empty library
};

// Fuels of menu number 1, or 1 and 2 with showAll, in library order.
std::vector<FuelListEntry> standardFuelList(const PrimEnergyData &library, bool showAll);
// The entry of the unit's fuel item, else 0.
int standardFuelPosition(const std::vector<FuelListEntry> &list, int fuelNr);

struct FuelChoice {
    int item = 0;
    std::string name, shortName, sortName;
    float energy = 0, co2 = 0, price = 0;
};
// The library fuel item as the page takes it; nothing when the item is missing or unreadable.
std::optional<FuelChoice> fuelChoice(const PrimEnergyData &library, int item);

// The sort list position of sort (the list holds the Sorts names from IndexStart); when the library has no
// such sort, the smaller of 1 and the last position, and the list shows the unit's text.
int sortPosition(const PrimEnergyData &library, const std::string &sort);

struct FuelCaptions {
    std::string energy; // unit of the energy content
    std::string price;
    std::string co2;
};
// text5328 is language text 5328; currency the settings' currency name.
FuelCaptions fuelCaptions(const std::string &sort, const std::string &shortName, const std::string &currency,
                          const std::string &text5328);

} // namespace qel::heat
