// The fuel page on the shipped library: every list entry names the fuel whose values it gives, the unit's
// fuel is found again, sorts are found by name, and the captions follow sort and short name.
#include "heat_test_support.h"
#include "heatsupply/fuel_page.h"
#include "heatsupply/prim_energy_data.h"

#include <gtest/gtest.h>

#include <set>

using namespace qel::heat;

TEST(FuelPage, EveryListEntryNamesTheFuelItGives) {
    for (const char *language : {"English", "Svenska"}) {
        SCOPED_TRACE(language);
        auto lib = readLibraryFile(heattest::shippedLibrary(language), PrimEnergyData());
        ASSERT_TRUE(lib) << lib.error;
        const PrimEnergyData &L = *lib.library;
        const auto shortList = standardFuelList(L, false);
        const auto fullList = standardFuelList(L, true);
        ASSERT_GT(shortList.size(), 1u);
        EXPECT_GE(fullList.size(), shortList.size());
        std::set<int> shortItems;
        for (const auto *listp : {&shortList, &fullList}) {
            const auto &list = *listp;
            for (std::size_t p = 0; p < list.size(); ++p) {
                ASSERT_TRUE(list[p].item.has_value());
                const int item = *list[p].item;
                const auto choice = fuelChoice(L, item);
                ASSERT_TRUE(choice.has_value()) << item;
                EXPECT_EQ(choice->name, list[p].name);
                EXPECT_EQ(choice->name, L.Fuels().Unit(item).FuelsName());
                EXPECT_FLOAT_EQ(choice->energy, L.Fuels().Unit(item).FuelsEnergy());
                EXPECT_FLOAT_EQ(choice->co2, L.Fuels().Unit(item).FuelsCO2());
                EXPECT_EQ(choice->sortName, L.Sorts().Unit(L.Fuels().Unit(item).FuelsSortNr()).Name);
                // Opening on a unit's fuel finds its own entry.
                EXPECT_EQ(standardFuelPosition(list, item), static_cast<int>(p));
                if (listp == &shortList)
                    shortItems.insert(item);
            }
        }
        // The short list leaves out the fuels of menu number 2, so positions and items part ways there.
        for (const auto &e : fullList)
            EXPECT_EQ(shortItems.count(*e.item) != 0, L.Fuels().Unit(*e.item).FuelsMenyNr() <= 1) << e.name;
        EXPECT_EQ(standardFuelPosition(shortList, 9999), 0);
        // Electricity is fuel 2, bought per kWh; the sort list finds it by name.
        const auto el = fuelChoice(L, 2);
        ASSERT_TRUE(el.has_value());
        EXPECT_EQ(L.Sorts().Unit(L.Sorts().IndexStart + sortPosition(L, el->sortName)).Name, el->sortName);
    }
}

TEST(FuelPage, EmptyLibraryAndUnknownSort) {
    PrimEnergyData empty;
    const auto list = standardFuelList(empty, true);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "NoData");
    EXPECT_FALSE(list[0].item.has_value());
    EXPECT_FALSE(fuelChoice(empty, 50).has_value());

    auto lib = readLibraryFile(heattest::shippedLibrary(), PrimEnergyData());
    ASSERT_TRUE(lib) << lib.error;
    EXPECT_EQ(sortPosition(*lib.library, "no such sort"), 1);
}

TEST(FuelPage, Captions) {
    struct Case {
        const char *sort, *shortName, *energy, *price, *co2;
    };
    const Case cases[] = {
        {"kWh", "El", "[kWh per /kWh El]", "[SEK/kWh]", "kg/kWh"},
        {"m3", "Olja", "[kWh per /m3 Olja]", "[SEK/m3 Olja]", "kg/m3"},
        {"ton", "", "[kWh per /ton ]", "[SEK/ton ]", "kg/ton"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sort);
        const FuelCaptions f = fuelCaptions(c.sort, c.shortName, "SEK", "per");
        EXPECT_EQ(f.energy, c.energy);
        EXPECT_EQ(f.price, c.price);
        EXPECT_EQ(f.co2, c.co2);
    }
}
