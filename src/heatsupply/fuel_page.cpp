#include "heatsupply/fuel_page.h"

#include "heatsupply/prim_energy_data.h"
#include "platform/vb.h"

#include <algorithm>

namespace qel::heat {

std::vector<FuelListEntry> standardFuelList(const PrimEnergyData &library, bool showAll) {
    std::vector<FuelListEntry> list;
    const PrimEnergyDataUnitBlock &fuels = library.Fuels();
    const int level = showAll ? 2 : 1;
    if (fuels.NrOf >= 1) {
        for (int i = fuels.IndexStart; i <= fuels.IndexStop; ++i) {
            if (!fuels.hasUnit(i))
                continue;
            try {
                if (fuels.Unit(i).FuelsMenyNr() <= level)
                    list.push_back({fuels.Unit(i).FuelsName(), i});
            } catch (const vb::RuntimeError &) {
                // An item whose menu number is no 16-bit number is not offered.
            }
        }
    }
    if (list.empty())
        list.push_back({"NoData", std::nullopt});
    return list;
}

int standardFuelPosition(const std::vector<FuelListEntry> &list, int fuelNr) {
    for (std::size_t p = 0; p < list.size(); ++p)
        if (list[p].item == fuelNr)
            return static_cast<int>(p);
    return 0;
}

std::optional<FuelChoice> fuelChoice(const PrimEnergyData &library, int item) {
    const PrimEnergyDataUnitBlock &fuels = library.Fuels();
    if (!fuels.hasUnit(item))
        return std::nullopt;
    try {
        const PrimEnergyDataUnitBlockUnit &f = fuels.Unit(item);
        FuelChoice c;
        c.item = item;
        c.name = f.FuelsName();
        c.shortName = f.FuelsShortName();
        const int sortNr = f.FuelsSortNr();
        c.sortName = library.Sorts().hasUnit(sortNr) ? library.Sorts().Unit(sortNr).Name : std::string();
        c.energy = f.FuelsEnergy();
        c.co2 = f.FuelsCO2();
        c.price = f.FuelsPrice();
        return c;
    } catch (const vb::RuntimeError &) {
        return std::nullopt;
    }
}

int sortPosition(const PrimEnergyData &library, const std::string &sort) {
    const PrimEnergyDataUnitBlock &sorts = library.Sorts();
    int entries = 0;
    for (int i = sorts.IndexStart; i <= sorts.IndexStop; ++i) {
        if (!sorts.hasUnit(i))
            continue;
        if (sorts.Unit(i).Name == sort)
            return i - sorts.IndexStart;
        ++entries;
    }
    return std::min(1, entries - 1);
}

FuelCaptions fuelCaptions(const std::string &sort, const std::string &shortName, const std::string &currency,
                          const std::string &text5328) {
    FuelCaptions c;
    c.energy = "[kWh " + text5328 + " /" + sort + " " + shortName + "]";
    c.price = sort == "kWh" ? "[" + currency + "/kWh]" : "[" + currency + "/" + sort + " " + shortName + "]";
    // Emission per unit of what is bought.
    c.co2 = "kg/" + sort;
    return c;
}

} // namespace qel::heat
