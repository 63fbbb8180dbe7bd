/*
 * Fills a supply system with known yearly accounts and draws it through PrimEnergyChartSource into
 * a chart model, whose rows are then read back. The source reads the system it was built on, so
 * units and energies are set before drawing. The second test asks the source for a unit entry that
 * holds null and expects an exception.
 */
#include "heatsupply/prim_energy_chart_source.h"

#include "heatsupply/primar_energi_units.h"

#include <gtest/gtest.h>

#include <memory>

namespace qel {
namespace {

using heat::Primärenergi;
using heat::PrimärEnergiUnits;

struct Texts : UserTexts {
    std::string Strings(std::int16_t n) const override { return "T" + std::to_string(n); }
};

std::unique_ptr<PrimärEnergiUnits> unitNamed(const std::string &name, std::int16_t use) {
    auto u = std::make_unique<PrimärEnergiUnits>();
    u->Name = name;
    u->Use = use;
    return u;
}

TEST(PrimEnergyChartSource, ChartsTheYearsAccountsOfTheUnitsInUse) {
    Primärenergi supply;
    supply.UnitNr = 3;
    supply.Unit(1, unitNamed("Boiler", 1));
    supply.Unit(2, unitNamed("Spare", 0));
    supply.Unit(3, unitNamed("Pump", 1));
    for (int i = 1; i <= 3; ++i)
        for (int circuit = 1; circuit <= 3; ++circuit) {
            // The value names its own origin: unit 3, circuit 1 holds 301, so a swapped index
            // shows up in the checks.
            supply.Energy(0, circuit, 3, i, 100.0f * i + circuit); // bought fuel over the year
            supply.Energy(1, circuit, 3, i, -1.0f);                // a day part: not charted
        }
    const PrimEnergyChartSource source(supply);
    ChartModel chart;
    ChartDataArray data;
    BarChartSettings settings;
    int DiagramTyp = 0;
    DrawPrimEnergy(chart, data, source, settings, PrimChartLook{}, Texts{}, 1, 2, DiagramTyp);
    // Unit 2 has Use 0 and gets no row, so row 2 of the chart is unit 3.
    ASSERT_EQ(chart.rowCount(), 2);
    EXPECT_EQ(chart.rowLabel(2), "Pump");
    EXPECT_EQ(chart.data(1, 3), 103);
    EXPECT_EQ(chart.data(2, 1), 301);
}

TEST(PrimEnergyChartSource, AnEmptyUnitEntryIsAnError) {
    Primärenergi supply;
    supply.UnitNr = 2;
    supply.Unit(2, nullptr);
    const PrimEnergyChartSource source(supply);
    EXPECT_THROW(source.Use(2), ObjectNotSet);
}

} // namespace
} // namespace qel
