// The production-system workspace: the copy, the layouts, the counts, OK and Cancel, the result cells and
// the priority order.
#include "common/services.h"
#include "heatsupply/production_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

using namespace qel::heat;

// Stands in for the program around the workspace. Separate counters tell a run on the working copy
// from a run on the project, so a test can check which of the two was asked for and how often.
class RecordingHost : public ProductionSystemHost {
public:
    int stamps = 0, copyRuns = 0, projectRuns = 0;
    // Marks the accounts of the system it runs on, as a run fills them.
    void calculate(std::unique_ptr<Primärenergi> &system) override {
        ++copyRuns;
        system->Energy(0, 2, 2, 1, 1234.6f);
    }
    void calculateProject() override { ++projectRuns; }
    void StampDateTime() override { ++stamps; }
};

// Builds a plant whose units carry their own number in the name, so that after a drop, a swap or a
// copy the name still tells which unit sits at an index.
std::unique_ptr<Primärenergi> plantOf(int units) {
    auto p = std::make_unique<Primärenergi>();
    p->UnitNr = 0;
    for (int i = 1; i <= units; ++i) {
        p->Additem();
        p->Unit(i)->Name = "unit " + std::to_string(i);
    }
    p->NrOfUnits = p->UnitNr;
    return p;
}

// After a run the results shown may come from the copy, so cancel has the host calculate the
// project again. Without a run there is nothing to put right and cancel asks for nothing.
TEST(ProductionSystem, CancelLeavesTheProjectAndRecalculatesItOnlyAfterARunOnTheCopy) {
    qel::UnattendedServices none;
    RecordingHost host;
    auto project = plantOf(3);
    ProductionSystem w(host, none.services);
    w.open(*project);
    w.setLayout(PlantLayout::OneSource);
    w.system(1).Name = "changed";
    w.update();
    EXPECT_EQ(host.copyRuns, 1);
    w.cancel();
    EXPECT_EQ(host.projectRuns, 1);
    EXPECT_EQ(host.stamps, 0);
    EXPECT_EQ(project->UnitNr, 3);
    EXPECT_EQ(project->Unit(1)->Name, "unit 1");
    ASSERT_NE(project->Unit(3), nullptr);

    ProductionSystem untouched(host, none.services);
    untouched.open(*project);
    untouched.cancel();
    EXPECT_EQ(host.projectRuns, 1);
}

TEST(ProductionSystem, OkWritesTheCopyAndRenewsTheStampOnlyWhenSomethingChanged) {
    qel::UnattendedServices none;
    RecordingHost host;
    auto project = plantOf(2);
    ProductionSystem w(host, none.services);
    w.open(*project);
    w.accept(*project);
    EXPECT_EQ(host.stamps, 0);

    w.open(*project);
    w.setLayout(PlantLayout::OneSource);
    w.accept(*project);
    EXPECT_EQ(host.stamps, 1);
    EXPECT_EQ(project->UnitNr, 1);
    EXPECT_EQ(project->NrOfUnits, 1);
    // Accepting carries the shorter plant over: both counts go down to 1, and the place of unit 2
    // reads as null rather than keeping the old unit.
    EXPECT_EQ(project->Unit(2), nullptr);
    EXPECT_EQ(host.copyRuns, 0); // OK runs nothing
}

// Changes one field inside a unit and one of the plant itself, since a shallow copy could share
// the units while still having its own plain fields.
TEST(ProductionSystem, TheCopySharesNothingWithTheProject) {
    qel::UnattendedServices none;
    RecordingHost host;
    auto project = plantOf(1);
    ProductionSystem w(host, none.services);
    w.open(*project);
    w.system(1).SEffi = 0.5f;
    w.SupplyCopy().FrWaterFram = 44.0f;
    EXPECT_NE(project->Unit(1)->SEffi, 0.5f);
    EXPECT_EQ(project->FrWaterFram, 60.0f);
}

TEST(ProductionSystem, LayoutSwitchesDropAndCreateUnits) {
    qel::UnattendedServices none;
    RecordingHost host;
    auto project = plantOf(3);
    ProductionSystem w(host, none.services);
    w.open(*project);

    w.setLayout(PlantLayout::TwoSources);
    EXPECT_EQ(w.UnitNr(), 2);
    EXPECT_EQ(w.SupplyCopy().Unit(3), nullptr);
    EXPECT_EQ(w.SupplyCopy().Unit(2)->Name, "unit 2");

    w.setLayout(PlantLayout::OneSource);
    EXPECT_EQ(w.UnitNr(), 1);
    EXPECT_EQ(w.SupplyCopy().Unit(2), nullptr);

    w.setLayout(PlantLayout::TwoSources); // system 2 comes back as a new unit
    ASSERT_NE(w.SupplyCopy().Unit(2), nullptr);
    EXPECT_EQ(w.SupplyCopy().Unit(2)->Name, PrimärEnergiUnits().Name);

    // The count is typed while the two-source layout is still chosen. The switch to AnyNumber must
    // then find five units in place, with NrOfUnits following.
    EXPECT_EQ(w.setUnitNrText("5"), 5);
    w.setLayout(PlantLayout::AnyNumber);
    for (int i = 1; i <= 5; ++i)
        EXPECT_NE(w.SupplyCopy().Unit(i), nullptr) << i;
    EXPECT_EQ(w.SupplyCopy().NrOfUnits, 5);
}

// Typed text is turned into a count from 1 to 25, and the count taken is returned. Zero, negative,
// empty and unreadable text give 1, "300" gives 25, and both decimal signs are understood.
TEST(ProductionSystem, CountsAreClampedToTheStore) {
    qel::UnattendedServices none;
    RecordingHost host;
    auto project = plantOf(4);
    ProductionSystem w(host, none.services);
    w.open(*project);
    struct Case {
        const char *typed;
        int count;
    };
    for (const Case &c : {Case{"0", 1}, Case{"300", 25}, Case{"4,0", 4}, Case{"4.0", 4}, Case{"-3", 1},
                          Case{"", 1}, Case{"2.5", 2}, Case{"abc", 1}}) {
        EXPECT_EQ(w.setUnitNrText(c.typed), c.count) << c.typed;
        EXPECT_EQ(w.UnitNr(), c.count) << c.typed;
        EXPECT_NE(w.SupplyCopy().Unit(c.count), nullptr) << c.typed;
    }
    EXPECT_EQ(w.setUnitNrText("300"), 25);
    EXPECT_NE(w.SupplyCopy().Unit(25), nullptr);

    // Choosing a system is held to the present count and not to the store's 25: with four systems
    // "9" gives 4.
    w.setUnitNrText("4");
    for (const Case &c : {Case{"9", 4}, Case{"0", 1}, Case{"-3", 1}, Case{"3", 3}})
        EXPECT_EQ(w.chooseSystem(c.typed), c.count) << c.typed;
}

TEST(ProductionSystem, OpeningAPlantOfMoreThanTheStoreHoldsKeepsTwentyFive) {
    qel::UnattendedServices none;
    RecordingHost host;
    auto project = plantOf(25);
    ProductionSystem w(host, none.services);
    w.open(*project);
    EXPECT_EQ(w.UnitNr(), 25);
    // The layout follows from the count: 2 has a layout of its own, 25 takes AnyNumber, and a
    // count of 0 is taken as OneSource.
    EXPECT_EQ(ProductionSystem::layoutFor(25), PlantLayout::AnyNumber);
    EXPECT_EQ(ProductionSystem::layoutFor(2), PlantLayout::TwoSources);
    EXPECT_EQ(ProductionSystem::layoutFor(0), PlantLayout::OneSource);
}

TEST(ProductionSystem, SwapExchangesSystemsOneAndTwo) {
    qel::UnattendedServices none;
    RecordingHost host;
    auto project = plantOf(2);
    ProductionSystem w(host, none.services);
    w.open(*project);
    w.swapSystems();
    EXPECT_EQ(w.SupplyCopy().Unit(1)->Name, "unit 2");
    EXPECT_EQ(w.SupplyCopy().Unit(2)->Name, "unit 1");
    EXPECT_TRUE(w.changed());
}

TEST(ProductionSystem, UpdateFillsTheCopysAccountsNotTheProjects) {
    qel::UnattendedServices none;
    RecordingHost host;
    auto project = plantOf(1);
    ProductionSystem w(host, none.services);
    w.open(*project);
    w.update();
    EXPECT_EQ(w.SupplyCopy().Energy(0, 2, 2, 1), 1234.6f);
    EXPECT_EQ(project->Energy(0, 2, 2, 1), 0.0f);
}

// ---- Result cells -----------------------------------------------------------------------------------

const EnergyCell *cellOf(const std::vector<EnergyCell> &cells, int label) {
    // Gives null when no cell has the label. The pointer leads into the caller's vector and is
    // good as long as that lives; for a temporary vector, to the end of the full expression.
    auto it =
        std::find_if(cells.begin(), cells.end(), [label](const EnergyCell &c) { return c.label == label; });
    return it == cells.end() ? nullptr : &*it;
}

// A host whose run on the copy fails by throwing, and which may ask for another run while it works.
class ThrowingHost : public RecordingHost {
public:
    ProductionSystem *again = nullptr;
    void calculate(std::unique_ptr<Primärenergi> &system) override {
        RecordingHost::calculate(system);
        // A nested update must return without coming back to the host. If it did start a run, this
        // function would be entered again and again with no end.
        if (again)
            again->update();
        throw std::runtime_error("run failed");
    }
};

// The exception passes through update to its caller, yet the workspace must end with running off
// and calculated on. If running stayed on, later updates would be refused like the nested one; if
// calculated stayed off, cancel would skip the project's run.
TEST(ProductionSystem, ARunThatThrowsStillHasCancelRecalculateTheProject) {
    qel::UnattendedServices none;
    ThrowingHost host;
    auto project = plantOf(2);
    ProductionSystem w(host, none.services);
    host.again = &w;
    w.open(*project);
    EXPECT_THROW(w.update(), std::runtime_error);
    EXPECT_EQ(host.copyRuns, 1) << "no second run starts while one works";
    EXPECT_FALSE(w.running());
    EXPECT_TRUE(w.calculated()) << "the results shown may come from the copy";
    w.cancel();
    EXPECT_EQ(host.projectRuns, 1);
}

// During the run the copy sits in the slot, and afterwards both pointers are back with their first
// owners, whether the run returns or throws.
TEST(ProductionSystem, TheProjectsHeatSupplyComesBackHoweverTheRunEnds) {
    for (const bool throws : {false, true}) {
        std::unique_ptr<Primärenergi> slot = plantOf(1), copy = plantOf(2);
        const Primärenergi *own = slot.get(), *working = copy.get();
        int seen = 0;
        const auto run = [&] {
            seen = slot->UnitNr;
            if (throws)
                throw std::runtime_error("run failed");
        };
        if (throws)
            EXPECT_THROW(runInPlaceOf(slot, copy, run), std::runtime_error);
        else
            runInPlaceOf(slot, copy, run);
        EXPECT_EQ(seen, 2) << "the run saw the copy";
        EXPECT_EQ(slot.get(), own) << throws;
        EXPECT_EQ(copy.get(), working) << throws;
    }
}

TEST(ProductionResultCells, ColumnsReadTheAccountsByMeaning) {
    // The accounts number radiators 1 and ventilation 2; the first column is Ventilation.
    struct Case {
        // What the cell must say: period 0 total, 1 day, 2 night; service 0 for the sum; kind 2
        // produced, 3 consumed; unit 0 for the whole plant.
        int view, label, period, service, kind, unit;
    };
    // A block of 24 labels holds two kinds, three periods and four columns. In view 1 it starts at
    // 10, so label 27 is 10 + 12 + 4 + 1: consumed, second row (night), second column
    // (Radiatorer). The second block starts at 46.
    const Case cases[] = {
        {1, 10, 1, 2, 2, 0},                      // produced by day, Ventilation
        {1, 11, 1, 1, 2, 0},                      // Radiatorer
        {1, 12, 1, 3, 2, 0},                      // Varmvatten
        {1, 13, 1, 0, 2, 0},                      // Totalt
        {1, 18, 0, 2, 2, 0},                      // produced in total
        {1, 27, 2, 1, 3, 0},                      // consumed by night, Radiatorer
        {1, 33, 0, 0, 3, 0},                      // consumed in total, Totalt
        {2, 10, 1, 2, 2, 1},                      // first block: system 1
        {2, 46, 1, 2, 2, 2},                      // second block: system 2
        {2, 69, 0, 0, 3, 2}, {2, 80, 0, 2, 3, 0}, // overall row: Ventilation, whole plant
        {2, 79, 0, 1, 3, 0}, {2, 78, 0, 3, 3, 0},
        {2, 77, 0, 0, 3, 0}, {3, 46, 1, 2, 2, 4}, // the chosen system
    };
    for (const Case &c : cases) {
        const std::vector<EnergyCell> cells = energyCells(c.view, 4);
        const EnergyCell *cell = cellOf(cells, c.label);
        ASSERT_NE(cell, nullptr) << c.view << "/" << c.label;
        EXPECT_EQ(cell->period, c.period) << c.view << "/" << c.label;
        EXPECT_EQ(cell->service, c.service) << c.view << "/" << c.label;
        EXPECT_EQ(cell->kind, c.kind) << c.view << "/" << c.label;
        EXPECT_EQ(cell->unit, c.unit) << c.view << "/" << c.label;
    }
    // 24 is 2 kinds x 3 periods x 4 columns; 52 is two such blocks and the four cells of the
    // overall row. A view of 0 has no cells.
    EXPECT_EQ(energyCells(1, 0).size(), 24u);
    EXPECT_EQ(energyCells(2, 0).size(), 52u);
    EXPECT_TRUE(energyCells(0, 0).empty());
    EXPECT_FALSE(cellOf(energyCells(3, 4), 46)->rounded);
    EXPECT_TRUE(cellOf(energyCells(3, 4), 10)->rounded);
}

// Rounded text goes to the nearest whole number on both sides of zero, 1234.6 to 1235 and -7.6 to
// -8, and large values come without exponent or grouping. Unrounded text keeps the decimal.
TEST(ProductionResultCells, ValuesAreWrittenWholeOrPlain) {
    EXPECT_EQ(energyText(1234.6f, true), "1235");
    EXPECT_EQ(energyText(0.4f, true), "0");
    EXPECT_EQ(energyText(12345678.0f, true), "12345678");
    EXPECT_EQ(energyText(-7.6f, true), "-8");
    EXPECT_EQ(energyText(1234.6f, false), "1234.6");
}

// Unit 0 in a cell means the sum over units 1 to UnitNr: 100 + 20 + 3 = 123. The 5000 at unit 4
// must stay out, since an account can hold values beyond the plant's count.
TEST(ProductionResultCells, TheWholePlantIsTheSumOfItsUnits) {
    auto plant = plantOf(3);
    plant->Energy(0, 1, 3, 1, 100.0f);
    plant->Energy(0, 1, 3, 2, 20.0f);
    plant->Energy(0, 1, 3, 3, 3.0f);
    plant->Energy(0, 1, 3, 4, 5000.0f); // beyond the plant's count
    EXPECT_EQ(energyOf(*plant, {80, 0, 1, 3, 0}), 123.0f);
    EXPECT_EQ(energyOf(*plant, {80, 0, 1, 3, 2}), 20.0f);
    EXPECT_EQ(energyOf(*plant, {80, 0, 2, 3, 0}), 0.0f);
}

TEST(ProductionResultCells, DayAndNightRowsLeaveTheTotals) {
    const std::vector<int> one = dayNightLabels(1);
    for (int kept : {2, 5, 18, 21, 30, 33, 36, 39, 40})
        EXPECT_EQ(std::count(one.begin(), one.end(), kept), 0) << kept;
    for (int hidden : {0, 1, 3, 4, 10, 17, 22, 29, 34, 35, 37, 38})
        EXPECT_EQ(std::count(one.begin(), one.end(), hidden), 1) << hidden;
    const std::vector<int> two = dayNightLabels(2);
    for (int hidden : {40, 41, 43, 44, 46, 53, 58, 65, 70, 71, 73, 74})
        EXPECT_EQ(std::count(two.begin(), two.end(), hidden), 1) << hidden;
    for (int kept : {42, 45, 54, 57, 66, 69, 72, 75, 76, 77})
        EXPECT_EQ(std::count(two.begin(), two.end(), kept), 0) << kept;
}

TEST(ProductionHeatPlants, ListsTheNamedHeatPlantFiles) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "qel-heatplants-test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    auto write = [&](const char *name, const char *text) { std::ofstream(dir / name) << text; };
    write("b.qelheatp", "QEL HEATPLANT FILE\nId=2\nName=Pellets\n");
    write("a.QELHeatP", "QEL HEATPLANT FILE\nId=1\nName=Olja\n");
    // Each of the next two files misses one condition: this one has the right ending but another
    // first line, the .txt one the right first line but another ending.
    write("c.qelheatp", "something else\nName=Not a plant\n");
    write("d.txt", "QEL HEATPLANT FILE\nName=Wrong extension\n");
    EXPECT_EQ(heatPlantNames(dir, "."), (std::vector<std::string>{"Olja", "Pellets"}));
    EXPECT_TRUE(heatPlantNames(dir / "missing", ".").empty());
    std::filesystem::remove_all(dir);
}

// ---- Priority order ---------------------------------------------------------------------------------

TEST(ProductionPriority, StartsFromTheUnitAndIsStoredBack) {
    // Prior(level, service) is 1 where the service is served at that level. The order turns this
    // round: position and produce are indexed by service (radiators, ventilation, hot water), and
    // position gives the row.
    PrimärEnergiUnits unit;
    for (int l = 1; l <= 3; ++l)
        for (int s = 1; s <= 3; ++s)
            unit.Prior(l, s, 0);
    unit.Prior(1, 3, 1); // hot water first
    unit.Prior(2, 1, 1); // radiators second; ventilation not served
    PriorityOrder order = PriorityOrder::fromUnit(unit);
    EXPECT_TRUE(order.isPermutation());
    // Ventilation has no level in the table, so it gets the row left over, 3, with produce 0. That
    // keeps position a permutation.
    EXPECT_EQ(order.position, (std::array<int, 3>{2, 3, 1}));
    EXPECT_EQ(order.produce, (std::array<int, 3>{1, 0, 1}));

    ASSERT_TRUE(order.swapRows(1)); // radiators first, hot water second
    order.produce[1] = 1;
    order.store(unit);
    EXPECT_EQ(unit.Prior(1, 1), 1);
    EXPECT_EQ(unit.Prior(2, 3), 1);
    EXPECT_EQ(unit.Prior(3, 2), 1);
    // Storing must also clear the cells of the former order; otherwise hot water would stand at
    // levels 1 and 2 at once.
    EXPECT_EQ(unit.Prior(1, 3), 0);
    EXPECT_EQ(unit.Prior(2, 1), 0);
}

TEST(ProductionPriority, SharedLevelsStillGiveAPermutation) {
    PrimärEnergiUnits unit;
    for (int l = 1; l <= 3; ++l)
        for (int s = 1; s <= 3; ++s)
            unit.Prior(l, s, l == 1 ? 1 : 0); // all three at level 1
    // Three services on one level cannot keep that level as their row, so the order has to spread
    // them over rows 1 to 3 while each stays served.
    const PriorityOrder order = PriorityOrder::fromUnit(unit);
    EXPECT_TRUE(order.isPermutation());
    EXPECT_EQ(order.produce, (std::array<int, 3>{1, 1, 1}));
}

TEST(ProductionPriority, SwapsFindTheirPairOrChangeNothing) {
    PriorityOrder order; // radiators 1, ventilation 2, hot water 3
    // swapRows(r) trades the services in rows r and r + 1. Swapping rows 2 and 3 twice cancels
    // out: {2, 1, 3}, {3, 1, 2}, {2, 1, 3}.
    ASSERT_TRUE(order.swapRows(1));
    EXPECT_EQ(order.position, (std::array<int, 3>{2, 1, 3}));
    ASSERT_TRUE(order.swapRows(2));
    ASSERT_TRUE(order.swapRows(2));
    EXPECT_EQ(order.position, (std::array<int, 3>{2, 1, 3}));

    // With three services in row 1 there is none in row 2 or 3 to swap with. The call must report
    // false and leave position alone, not move half a pair.
    PriorityOrder broken;
    broken.position = {1, 1, 1};
    EXPECT_FALSE(broken.swapRows(1));
    EXPECT_FALSE(broken.swapRows(2));
    EXPECT_EQ(broken.position, (std::array<int, 3>{1, 1, 1}));
}

// Rows are served without gaps from the first: leaving out a row leaves out those after it, and
// serving a row serves those before it.
TEST(ProductionPriority, ServedRowsRunFromTheFirst) {
    PriorityOrder order;
    order.position = {3, 1, 2}; // ventilation, hot water, radiators
    order.setServed(2, false);
    EXPECT_EQ(order.produce, (std::array<int, 3>{0, 1, 0}));
    // A row can be ticked once the row before it is served: row 1 is, so 2 is open; row 2 is not,
    // so 3 is closed.
    EXPECT_TRUE(order.rowEnabled(2));
    EXPECT_FALSE(order.rowEnabled(3));
    order.setServed(3, true);
    EXPECT_EQ(order.produce, (std::array<int, 3>{1, 1, 1}));
    order.setServed(1, false);
    EXPECT_EQ(order.produce, (std::array<int, 3>{0, 0, 0}));
    EXPECT_FALSE(order.rowEnabled(2));
}

} // namespace

namespace {

using qel::heat::PriorityBlock;

// Each number becomes one character, which holds for 0..9. Six boxes then compare as one text such
// as "111110".
std::string digits(const std::array<int, 6> &a) {
    std::string s;
    for (int v : a)
        s += static_cast<char>('0' + v);
    return s;
}

template <size_t N> std::string flags(const std::array<bool, N> &a) {
    std::string s;
    for (bool v : a)
        s += v ? '1' : '0';
    return s;
}

// One step on the two blocks and every box, enabled state, swap button and serve flag after it. Boxes
// 0..2 are the advanced panel's rows, 3..5 the simple panel's.
struct CascadeCase {
    const char *what;
    std::array<int, 6> use;
    std::array<int, 3> position; // radiators, ventilation, hot water
    std::array<int, 3> produce;
    int box;   // -1: SetPrior
    int value; // the box's new value
    // One character for each place: the boxes in the order 0..5, and for the swap buttons the
    // advanced panel's two before the simple panel's two.
    const char *useAfter, *enabledAfter, *swapAfter;
    std::array<int, 3> produceAfter;
};

// The two panels need not agree after a step: ticking advanced box 1 from 100100 gives 110100,
// with the simple boxes as they were, yet produce becomes {1, 1, 0}.
TEST(ProductionPriorityBlock, EachBoxRipplesThroughBothBlocks) {
    const CascadeCase cases[] = {
        {"leaving out the simple third row",
         {1, 1, 1, 1, 1, 1},
         {1, 2, 3},
         {1, 1, 1},
         5,
         0,
         "111110",
         "111111",
         "1111",
         {1, 1, 0}},
        // Clearing the second row clears the third, whose handling ticks the second again.
        {"leaving out the simple second row",
         {1, 1, 1, 1, 1, 1},
         {1, 2, 3},
         {1, 1, 1},
         4,
         0,
         "111110",
         "111110",
         "1111",
         {1, 1, 0}},
        {"serving the advanced second row",
         {1, 0, 0, 1, 0, 0},
         {1, 2, 3},
         {1, 0, 0},
         1,
         1,
         "110100",
         "110111",
         "1011",
         {1, 1, 0}},
        // Clearing the simple first row hides the advanced panel's swap buttons, as its table says.
        {"leaving out the simple first row",
         {1, 1, 1, 1, 1, 1},
         {1, 2, 3},
         {1, 1, 1},
         3,
         0,
         "110100",
         "111100",
         "0011",
         {1, 0, 0}},
        {"first row always served",
         {1, 1, 1, 1, 1, 1},
         {1, 2, 3},
         {0, 1, 1},
         -1,
         0,
         "111111",
         "111111",
         "1111",
         {1, 1, 1}},
        // Radiators second and left out: the box handlings tick them again, ventilation third is left out.
        {"second row left out",
         {1, 1, 1, 1, 1, 1},
         {2, 3, 1},
         {0, 1, 1},
         -1,
         0,
         "110110",
         "110111",
         "1011",
         {1, 0, 1}},
    };
    for (const CascadeCase &c : cases) {
        PriorityBlock b;
        b.use = c.use;
        b.order.position = c.position;
        b.order.produce = c.produce;
        if (c.box < 0)
            b.SetPrior();
        else
            b.set(c.box, c.value);
        EXPECT_EQ(digits(b.use), c.useAfter) << c.what;
        EXPECT_EQ(flags(b.enabled), c.enabledAfter) << c.what;
        EXPECT_EQ(flags(b.swapVisible), c.swapAfter) << c.what;
        EXPECT_EQ(b.order.produce, c.produceAfter) << c.what;
    }
}

// Opening a panel shows the stored order as it is, and accepting it untouched stores the same table: over
// the box states of the cascade cases above, and the ones a stored table can hold beyond them.
TEST(ProductionPriorityBlock, APanelShowsTheStoredOrderAsItIs) {
    struct Case {
        std::array<int, 3> position, produce;
        const char *use, *enabled;
    };
    const Case cases[] = {
        {{1, 2, 3}, {1, 1, 1}, "111111", "111111"}, {{1, 2, 3}, {1, 0, 0}, "100100", "110110"},
        {{1, 2, 3}, {1, 1, 0}, "110110", "111111"}, {{1, 2, 3}, {0, 1, 1}, "011011", "111111"},
        {{2, 3, 1}, {0, 1, 1}, "101101", "111111"}, {{2, 3, 1}, {1, 0, 1}, "110110", "111111"},
        {{3, 1, 2}, {0, 0, 0}, "000000", "100100"},
    };
    // Each order goes through a unit's table before it is shown. With position {2, 3, 1} and
    // produce {0, 1, 1} the rows are hot water, radiators, ventilation, so each panel shows 101.
    for (const Case &c : cases) {
        PriorityOrder stored;
        stored.position = c.position;
        stored.produce = c.produce;
        PrimärEnergiUnits unit;
        stored.store(unit);
        PriorityBlock b;
        b.use.fill(1); // what an earlier panel left
        b.show(PriorityOrder::fromUnit(unit));
        const std::string what =
            digits({c.position[0], c.position[1], c.position[2], c.produce[0], c.produce[1], c.produce[2]});
        EXPECT_EQ(digits(b.use), c.use) << what;
        EXPECT_EQ(flags(b.enabled), c.enabled) << what;
        EXPECT_EQ(b.order.produce, c.produce) << what;
        // The way back: the block's order is stored into a new unit and must give the same nine
        // cells, also where a service is left out.
        PrimärEnergiUnits back;
        b.order.store(back);
        for (int l = 1; l <= 3; ++l)
            for (int s = 1; s <= 3; ++s)
                EXPECT_EQ(back.Prior(l, s), unit.Prior(l, s)) << what << " level " << l << " service " << s;
    }
}

TEST(ProductionPriorityBlock, SettingABoxToItsValueRunsNothing) {
    PriorityBlock b;
    b.use = {1, 0, 0, 1, 0, 0};
    b.enabled = {true, false, false, true, true, true};
    b.swapVisible = {false, false, true, true};
    // The first row is ticked but produce says nothing is served, a state that running the rules
    // would change. If it is still there after set, nothing ran.
    b.order.produce = {0, 0, 0};
    b.set(1, 0);
    EXPECT_EQ(digits(b.use), "100100");
    EXPECT_EQ(flags(b.enabled), "100111");
    EXPECT_EQ(flags(b.swapVisible), "0011");
    EXPECT_EQ(b.order.produce, (std::array<int, 3>{0, 0, 0}));
}

} // namespace
