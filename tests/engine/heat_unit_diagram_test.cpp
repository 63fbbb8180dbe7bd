// The heat-supply units' diagram as data: class maxima, axes and grid of both modes, the stacked energy
// curves and a heat pump's temperatures.
#include "engine/heat_unit_diagram.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

using namespace qel;

namespace {

struct Diagram : ::testing::Test {
    std::unique_ptr<UnitClassEnergyTable> cells = std::make_unique<UnitClassEnergyTable>();
    std::unique_ptr<ByClass<float>> hours = std::make_unique<ByClass<float>>();
    std::unique_ptr<ByClass<float>> classTemp = std::make_unique<ByClass<float>>();
    std::unique_ptr<ByClass<float>> dayTypeTemp = std::make_unique<ByClass<float>>();
    HeatUnitDiagramInputs in{*cells, 1, 1, 0, 2, -12.5f, 23.0f, *hours, *classTemp, *dayTypeTemp, 1, 0};

    // Energies E1..E3 and temperatures T1..T3 of unit u in class t.
    void cell(int u, int t, float E1, float E2, float E3, float T1 = 0, float T2 = 0, float T3 = 0) {
        auto &c = *cells;
        c(u, t, 1) = E1, c(u, t, 3) = E2, c(u, t, 5) = E3;
        c(u, t, 19) = T1, c(u, t, 21) = T2, c(u, t, 23) = T3;
        c(u, t, 2) = 1000; // the Singles between are not read
    }
    std::vector<DiagramLine> curve(const HeatUnitDiagram &g, int k) const {
        std::vector<DiagramLine> out;
        for (const DiagramLine &l : g.lines)
            if (l.curve == k)
                out.push_back(l);
        return out;
    }
};

void expectLine(const DiagramLine &l, float x1, float y1, float x2, float y2, std::uint32_t colour) {
    EXPECT_FLOAT_EQ(l.x1, x1);
    EXPECT_FLOAT_EQ(l.y1, y1);
    EXPECT_FLOAT_EQ(l.x2, x2);
    EXPECT_FLOAT_EQ(l.y2, y2);
    EXPECT_EQ(l.colour, colour);
}

} // namespace

// The largest stacked sum and the largest temperature over the classes, also for a class without hours
// and when nothing is drawn; the switch off hides the picture only once the supply balance has run.
TEST_F(Diagram, MaximaAndTheSwitchOff) {
    in.UnitNr = 2;
    cell(1, 0, 1, 2, 0, 40);
    cell(2, 0, 0.5f, 0, 0, 0, 0, 55);
    cell(1, 1, 5, 0, 0);
    cell(2, 2, 1, 1, 1, 30);
    cell(3, 1, 100, 0, 0, 90); // unit 3 is not in the list
    for (std::int16_t ran : {0, -1}) {
        in.ShowDuduZuzoTemp = 0;
        in.SupplyBalanceRan = ran;
        const HeatUnitDiagram g = HeatUnitDiagramData(in);
        EXPECT_DOUBLE_EQ(g.StackMax, 5);
        EXPECT_DOUBLE_EQ(g.TempMax, 55);
        EXPECT_EQ(g.show, ran ? HeatUnitDiagram::Show::Hide : HeatUnitDiagram::Show::Leave);
        EXPECT_TRUE(g.lines.empty());
        EXPECT_TRUE(g.grid.empty());
    }
}

// By duration: x is the accumulated day-part-1 hours on a fixed 3760-hour axis; a class without hours
// adds no segment and the next starts from the last point; a curve that has had energy falls back to
// the running sum when its energy stops.
TEST_F(Diagram, StackedCurvesByDuration) {
    (*hours)[0] = 100;
    (*hours)[2] = 200;
    cell(1, 0, 1, 2, 0);
    cell(1, 1, 5, 0, 0);
    cell(1, 2, 3, 0, 1);
    const HeatUnitDiagram g = HeatUnitDiagramData(in);
    ASSERT_EQ(g.show, HeatUnitDiagram::Show::Draw);
    EXPECT_DOUBLE_EQ(g.StackMax, 5);
    EXPECT_EQ(g.view.left, -5);
    EXPECT_EQ(g.view.top, 7);
    EXPECT_EQ(g.view.right, 3800);
    EXPECT_EQ(g.view.bottom, -2);
    EXPECT_EQ(g.background.right, 3760);
    EXPECT_EQ(g.background.top, 5);
    ASSERT_EQ(g.grid.size(), 4u);
    const struct {
        bool vertical;
        double first, last, step;
        std::uint32_t colour;
    } grid[] = {{true, 0, 3760, 100, kDiagramLightGrey},
                {true, 0, 3760, 1000, kDiagramGrey},
                {false, 0, 5, 1, kDiagramLightGrey},
                {false, 0, 5, 5, kDiagramGrey}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(g.grid[i].vertical, grid[i].vertical) << i;
        EXPECT_EQ(g.grid[i].first, grid[i].first) << i;
        EXPECT_EQ(g.grid[i].last, grid[i].last) << i;
        EXPECT_EQ(g.grid[i].step, grid[i].step) << i;
        EXPECT_EQ(g.grid[i].colour, grid[i].colour) << i;
    }
    EXPECT_EQ(g.ClassX[0], 100);
    EXPECT_EQ(g.ClassX[1], 100);
    EXPECT_EQ(g.ClassX[2], 300);
    ASSERT_EQ(g.lines.size(), 6u);
    expectLine(g.lines[0], 0, 1, 100, 1, kDiagramRed);
    expectLine(g.lines[1], 0, 3, 100, 3, kDiagramBlue);
    expectLine(g.lines[2], 0, 3, 100, 3, kDiagramGreen); // no energy of its own, but drawn before
    expectLine(g.lines[3], 100, 1, 300, 3, kDiagramRed);
    expectLine(g.lines[4], 100, 3, 300, 3, kDiagramBlue);
    expectLine(g.lines[5], 100, 3, 300, 4, kDiagramGreen);
}

// Units stack on one another: the second unit's curves start at the first unit's top.
TEST_F(Diagram, UnitsStack) {
    in.UnitNr = 2;
    in.TempClassMax0 = 0;
    (*hours)[0] = 10;
    cell(1, 0, 1, 0, 0);
    cell(2, 0, 2, 0, 0);
    const auto red = curve(HeatUnitDiagramData(in), 1);
    ASSERT_EQ(red.size(), 2u);
    EXPECT_EQ(red[0].index, 1);
    EXPECT_FLOAT_EQ(red[0].y2, 1);
    EXPECT_EQ(red[1].index, 2);
    EXPECT_FLOAT_EQ(red[1].y1, 3);
    EXPECT_FLOAT_EQ(red[1].y2, 3);
}

// By outdoor temperature: the axis spans the climate, grids every 5 and 10 °C from below the lowest to
// above the highest, a black line at 0 °C; x is the class temperature, from the day type's outdoor
// temperature of the first class.
TEST_F(Diagram, ByOutdoorTemperature) {
    in.ShowDuduZuzoTemp = 2;
    (*hours)[0] = (*hours)[1] = (*hours)[2] = 10;
    for (int t = 0; t <= 2; ++t) {
        (*classTemp)[t] = 0.4f * t;
        cell(1, t, 2, 0, 0);
    }
    (*dayTypeTemp)[0] = -0.3f;
    const HeatUnitDiagram g = HeatUnitDiagramData(in);
    EXPECT_FLOAT_EQ(g.view.left, -14.5f);
    EXPECT_FLOAT_EQ(g.view.right, 25);
    EXPECT_FLOAT_EQ(g.background.left, -12.5f);
    EXPECT_FLOAT_EQ(g.background.right, 23);
    ASSERT_EQ(g.grid.size(), 4u);
    EXPECT_EQ(g.grid[0].first, -20);
    EXPECT_EQ(g.grid[0].last, 25);
    EXPECT_EQ(g.grid[0].step, 5);
    EXPECT_EQ(g.grid[1].first, -30);
    EXPECT_EQ(g.grid[1].last, 30);
    EXPECT_EQ(g.grid[1].step, 10);
    EXPECT_FLOAT_EQ(g.grid[2].from, -12.5f);
    EXPECT_FLOAT_EQ(g.grid[2].to, 23);
    const auto axis = curve(g, 0);
    ASSERT_EQ(axis.size(), 1u);
    expectLine(axis[0], 0, 0, 0, 2, kDiagramBlack);
    const auto red = curve(g, 1);
    ASSERT_EQ(red.size(), 3u);
    expectLine(red[0], -0.3f, 2, 0, 2, kDiagramRed);
    expectLine(red[1], 0, 2, 0.4f, 2, kDiagramRed);
    expectLine(red[2], 0.4f, 2, 0.8f, 2, kDiagramRed);
    EXPECT_FLOAT_EQ(g.ClassX[2], 0.8f);
}

// A heat pump in front: its temperatures scaled by StackMax / TempMax in grey, from the second class
// on and only while positive, and the energy-weighted mean in black. Another first unit has none.
TEST_F(Diagram, HeatPumpTemperatures) {
    in.TempClassMax0 = 1;
    (*hours)[0] = (*hours)[1] = 10;
    cell(1, 0, 1, 1, 0, 40, 50, 0);
    cell(1, 1, 2, 0, 0, 35, 0, 0);
    in.FirstUnitTypeNr = 2;
    const HeatUnitDiagram g = HeatUnitDiagramData(in);
    EXPECT_DOUBLE_EQ(g.TempMax, 50);
    const auto temps = curve(g, 4);
    ASSERT_EQ(temps.size(), 1u);
    EXPECT_EQ(temps[0].index, 1);
    expectLine(temps[0], 10, 40 * 2 / 50.0f, 20, 35 * 2 / 50.0f, kDiagramGrey);
    const auto mean = curve(g, 5);
    ASSERT_EQ(mean.size(), 1u);
    expectLine(mean[0], 10, 45 * 2 / 50.0f, 20, 35 * 2 / 50.0f, kDiagramBlack);

    in.FirstUnitTypeNr = 1;
    const HeatUnitDiagram plain = HeatUnitDiagramData(in);
    EXPECT_TRUE(curve(plain, 4).empty());
    EXPECT_TRUE(curve(plain, 5).empty());
}

// Units that never deliver: StackMax 0, one horizontal grid line at 0, a plot area of no height, no
// curves.
TEST_F(Diagram, NothingDelivered) {
    (*hours)[0] = (*hours)[1] = (*hours)[2] = 10;
    in.UnitNr = 40; // more than the table holds: 25 are read
    const HeatUnitDiagram g = HeatUnitDiagramData(in);
    EXPECT_EQ(g.StackMax, 0);
    EXPECT_EQ(g.background.top, 0);
    EXPECT_EQ(g.grid[2].first, 0);
    EXPECT_EQ(g.grid[2].last, 0);
    EXPECT_TRUE(g.lines.empty());
}

// The duration axis stays 3760 hours wide: a climate with more day hours runs past its right edge.
TEST_F(Diagram, DurationAxisIsFixed) {
    (*hours)[0] = 3000;
    (*hours)[1] = 2000;
    cell(1, 0, 1, 0, 0);
    cell(1, 1, 1, 0, 0);
    const HeatUnitDiagram g = HeatUnitDiagramData(in);
    EXPECT_EQ(g.background.right, 3760);
    EXPECT_EQ(g.ClassX[1], 5000);
    EXPECT_FLOAT_EQ(curve(g, 1).back().x2, 5000);
}

namespace {

// Every cell of the table, 0 or not.
bool allZero(const UnitClassEnergyTable &t) {
    for (int u = 1; u <= 25; ++u)
        for (int c = -100; c <= 100; ++c)
            for (int k = 1; k <= 24; ++k)
                if (t(u, c, k) != 0.0f)
                    return false;
    return true;
}

} // namespace

// The cells a table hands on are all 0 again, wherever its units, classes and Singles were written, also
// through a copy; the table that takes them is as empty as a new one and forgets the others' writes.
TEST(UnitClassEnergyCells, RecycledCellsAreAllZeroWhereverTheyWereWritten) {
    struct Write {
        int unit, cls, single;
    };
    const std::vector<std::vector<Write>> cases = {
        {{1, 0, 1}},
        {{1, -100, 1}, {25, 100, 24}},         // the corners
        {{3, 5, 19}, {2, -7, 3}, {3, 40, 23}}, // units and classes out of order
        {{25, -100, 24}},
        {},
    };
    auto table = std::make_unique<UnitClassEnergyTable>();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        for (const Write &w : cases[i])
            (*table)(w.unit, w.cls, w.single) = 1.5f;
        // Through a copy, which takes the writes with it.
        auto copy = std::make_unique<UnitClassEnergyTable>(*table);
        auto cells = copy->recycled();
        auto next = std::make_unique<UnitClassEnergyTable>();
        next->adopt(std::move(cells));
        EXPECT_TRUE(allZero(*next));
        // Written again after a cell of its own: the writes of the table it took the cells from are gone.
        (*next)(2, 1, 1) = 2.0f;
        auto again = std::make_unique<UnitClassEnergyTable>();
        again->adopt(next->recycled());
        EXPECT_TRUE(allZero(*again));
        // The original is handed on too, into itself.
        table->adopt(table->recycled());
        EXPECT_TRUE(allZero(*table));
    }
}

// Cells taken back hold what the table before wrote, down to the Single; a class written anew reads 0 in
// every other Single, a copy reads what its original holds, and an assignment from a table without cells
// empties the table assigned to.
TEST(UnitClassEnergyCells, AClassWrittenAnewHoldsNothingOfTheTableBefore) {
    auto before = std::make_unique<UnitClassEnergyTable>();
    for (int k = 1; k <= 24; ++k) {
        (*before)(2, 1, k) = 7.0f + k;
        (*before)(25, 100, k) = -3.0f;
    }
    auto table = std::make_unique<UnitClassEnergyTable>();
    table->adopt(before->recycled());
    (*table)(2, 1, 3) = 4.0f;
    (*table)(25, 100, 24) += 1.0f; // a Single added to starts from 0
    const UnitClassEnergyTable &read = *table;
    for (int k = 1; k <= 24; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(read(2, 1, k), k == 3 ? 4.0f : 0.0f);
        EXPECT_EQ(read(25, 100, k), k == 24 ? 1.0f : 0.0f);
        EXPECT_EQ(read(2, 2, k), 0.0f); // the class next to it, never written here
    }

    auto copy = std::make_unique<UnitClassEnergyTable>(*table);
    EXPECT_EQ((*copy)(2, 1, 3), 4.0f);
    EXPECT_EQ(static_cast<const UnitClassEnergyTable &>(*copy)(2, 1, 4), 0.0f);
    EXPECT_EQ(static_cast<const UnitClassEnergyTable &>(*copy)(25, 100, 24), 1.0f);
    *copy = UnitClassEnergyTable{};
    EXPECT_TRUE(allZero(*copy));
    EXPECT_EQ(read(2, 1, 3), 4.0f); // the original keeps its own

    for (auto [u, t, k] : {std::array{0, 0, 1}, std::array{26, 0, 1}, std::array{1, -101, 1},
                           std::array{1, 101, 1}, std::array{1, 0, 0}, std::array{1, 0, 25}}) {
        EXPECT_THROW((*table)(u, t, k), vb::SubscriptOutOfRange) << u << " " << t << " " << k;
        EXPECT_THROW(read(u, t, k), vb::SubscriptOutOfRange) << u << " " << t << " " << k;
    }
}

// A row is the class's 24 Singles in their order: what is written through one reads through the other.
// Taking a row to write holds the class, its Singles 0 also over cells another table wrote; the row to
// read is null while the class holds nothing.
TEST(UnitClassEnergyCells, ARowIsTheClassesSinglesInTheirOrder) {
    struct Case {
        int unit, cls;
    };
    const Case cases[] = {{1, -100}, {1, -99}, {2, 0}, {13, 7}, {25, 99}, {25, 100}};
    auto before = std::make_unique<UnitClassEnergyTable>();
    for (const Case &c : cases)
        for (int k = 1; k <= 24; ++k)
            (*before)(c.unit, c.cls, k) = 9.0f;
    auto table = std::make_unique<UnitClassEnergyTable>();
    table->adopt(before->recycled());
    const UnitClassEnergyTable &read = *table;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.unit << " " << c.cls);
        EXPECT_EQ(read.row(c.unit, c.cls), nullptr);
        float *row = table->row(c.unit, c.cls);
        for (int k = 1; k <= 24; ++k)
            EXPECT_EQ(row[k - 1], 0.0f) << k;
        EXPECT_EQ(read.row(c.unit, c.cls), row);
        for (int k = 1; k <= 24; ++k)
            row[k - 1] = static_cast<float>(100 * c.unit + k) + 0.5f * static_cast<float>(c.cls);
        (*table)(c.unit, c.cls, 24) = -1.0f;
    }
    for (const Case &c : cases)
        for (int k = 1; k <= 24; ++k) {
            const float written = k == 24 ? -1.0f : static_cast<float>(100 * c.unit + k) + 0.5f * c.cls;
            EXPECT_EQ(read(c.unit, c.cls, k), written) << c.unit << " " << c.cls << " " << k;
            EXPECT_EQ(read.row(c.unit, c.cls)[k - 1], written) << c.unit << " " << c.cls << " " << k;
        }
    EXPECT_EQ(read.row(2, 1), nullptr) << "the class next to a row";
    EXPECT_EQ(read(2, 1, 1), 0.0f);
    for (auto [u, t] : {std::array{0, 0}, std::array{26, 0}, std::array{1, -101}, std::array{1, 101}}) {
        EXPECT_THROW(table->row(u, t), vb::SubscriptOutOfRange) << u << " " << t;
        EXPECT_THROW(read.row(u, t), vb::SubscriptOutOfRange) << u << " " << t;
    }
}
