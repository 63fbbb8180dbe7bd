// The tariff dialog's six boxes on the project's tariff table: which box is which position.
#include "economy/energy_tariff.h"

#include "project/project_model.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

TEST(EnergyTariff, EachBoxStoresItsOwnPosition) {
    struct Case {
        int box;      // dvalue 0..2, nvalue 0..2
        int position; // 0 winter day .. 5 summer night
        int period, season;
    };
    const Case cases[] = {{0, 4, 1, 3}, {1, 2, 1, 2}, {2, 0, 1, 1}, {3, 5, 2, 3}, {4, 3, 2, 2}, {5, 1, 2, 1}};
    for (const Case &c : cases) {
        Project p;
        TariffBoxes typed{};
        typed[static_cast<std::size_t>(c.box)] = 0.5f;
        StoreTariffBoxes(p, typed);
        EXPECT_EQ(p.EnergyTariff(c.period, c.season), 0.0005f) << c.box;
        EXPECT_EQ(TariffAt(p, c.position), 0.0005f) << c.box;
        EXPECT_EQ(TariffBoxesOf(p)[static_cast<std::size_t>(c.box)], 0.5f) << c.box;
    }
}

TEST(EnergyTariff, ShownPerKwh) {
    Project p;
    p.EnergyTariff(1, 1) = 0.00036f;
    p.EnergyTariff(2, 1) = 0.000192f;
    p.EnergyTariff(1, 3) = 0.000108f;
    const TariffBoxes b = TariffBoxesOf(p);
    EXPECT_FLOAT_EQ(b[2], 0.36f); // winter day
    EXPECT_FLOAT_EQ(b[5], 0.192f);
    EXPECT_FLOAT_EQ(b[0], 0.108f);
}

} // namespace
