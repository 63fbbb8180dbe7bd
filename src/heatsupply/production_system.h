#pragma once
// The production-system dialog's workspace: a working copy of the project's heat supply that every command
// edits or recalculates. OK writes the copy back in one step (renewing the change stamp when something
// changed); Cancel drops it and, when the copy was calculated, recalculates the project's own system so
// that the results shown fit it again. The plant has one, two or any number of systems (units 1..UnitNr,
// at most the store's 25).
#include "common/services.h"
#include "heatsupply/primar_energi.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qel::heat {

// What the workspace needs from the program around it.
class ProductionSystemHost {
public:
    virtual ~ProductionSystemHost() = default;
    virtual void StampDateTime() = 0;
    // One calculation run of the project with system in the place of the project's heat supply; the host
    // may replace the object it is given.
    virtual void calculate(std::unique_ptr<Primärenergi> &system) = 0;
    // One calculation run of the project with its own heat supply.
    virtual void calculateProject() = 0;
};

// Runs run with system in slot's place, and puts slot's own object back however the run ends, also when it
// throws; system then holds what the run left in it.
void runInPlaceOf(std::unique_ptr<Primärenergi> &slot, std::unique_ptr<Primärenergi> &system,
                  const std::function<void()> &run);

// The plant layouts of the three result views.
enum class PlantLayout { OneSource = 0, TwoSources = 1, AnyNumber = 2 };

// One value label of a result view and the account entry it shows. Services by meaning: the Ventilation
// column reads the ventilation account, whatever number the account gives it.
struct EnergyCell {
    int label = 0;
    int period = 0;      // 0 whole day, 1 day, 2 night
    int service = 0;     // account index: 0 all, 1 radiators, 2 ventilation, 3 hot water
    int kind = 0;        // 2 produced, 3 consumed
    int unit = 0;        // 0 the whole plant
    bool rounded = true; // "0" pattern; false: the plain text of the Single
};

// The value labels a result update fills for view 1..3 (chosenUnit: the any-number view's second block),
// in the order they are written.
std::vector<EnergyCell> energyCells(int view, int chosenUnit);
// The names of the stored heat-plant units in folder: every "*.qelheatp" file (any letter case) whose
// heading names it a heat-plant file, by file name. A missing folder gives none.
std::vector<std::string> heatPlantNames(const std::filesystem::path &folder, const std::string &decimalSign);

// The value of a cell. The plant's accounts are kept per unit; the whole plant (unit 0) is their sum over
// the units 1..UnitNr.
float energyOf(const Primärenergi &supply, const EnergyCell &cell);
// The text a cell shows for value.
std::string energyText(float value, bool rounded);
// Labels of the day and night rows of a view (captions, values and unit labels).
std::vector<int> dayNightLabels(int view);
// Labels of the consumed-fuel part of block 1 or 2.
std::vector<int> consumedFuelLabels(int block);

// The priority block of a property panel: where each service stands (1..3) and whether it is served.
// Services: 0 radiators, 1 ventilation, 2 hot water.
struct PriorityOrder {
    std::array<int, 3> position{1, 2, 3};
    std::array<int, 3> produce{1, 1, 1};

    // The service standing at position p (1..3), -1 when none does.
    int serviceAt(int p) const;
    bool isPermutation() const;
    // From a unit's stored Prior table; services without a level take the free positions in order.
    static PriorityOrder fromUnit(const PrimärEnergiUnits &unit);
    // Writes the order into the unit's Prior table: each served service at its level, nothing else.
    void store(PrimärEnergiUnits &unit) const;
    // Exchanges the services of rows p and p + 1 (p = 1 or 2). False, leaving the order, when the rows do
    // not hold two different services.
    bool swapRows(int p);
    // The "Används" box of row p: served rows always run from row 1 on, so serving a row serves the rows
    // before it and leaving one out leaves out the rows after it.
    void setServed(int p, bool on);
    bool served(int p) const;
    // A row's box can be ticked only while the row before it is served.
    bool rowEnabled(int p) const { return p <= 1 || served(p - 1); }
};

// The two priority blocks of the property panels as their controls: boxes 0..2 are rows 1..3 of the
// advanced panel, 3..5 those of the simple one. Setting a box to a new value runs its click handling
// before anything else continues, so one click can ripple through both blocks (a dozen handlings deep at
// most; every box state and order ends).
class PriorityBlock {
public:
    PriorityOrder order;
    std::array<int, 6> use{};
    std::array<bool, 6> enabled{true, true, true, true, true, true};
    std::array<bool, 4> swapVisible{true, true, true, true};

    // Shows order as it stands, in both blocks, running no box handling: a row's box is ticked when its
    // service is served, and an unticked box can be ticked only while the row before it is served.
    void show(const PriorityOrder &stored);
    // Writes the serve rules of the order into both blocks.
    void SetPrior();
    // The user (or code) sets box i to value; an unchanged value runs nothing.
    void set(int i, int value);
    // The click handling of box i at its present value.
    void click(int i);
    // A name shown struck through: its box is not ticked.
    bool struck(int i) const { return use[static_cast<size_t>(i)] != 1; }
};

class ProductionSystem {
public:
    static constexpr int kMaxSystems = Primärenergi::kMaxUnits;

    // services: the counts and numbers typed.
    ProductionSystem(ProductionSystemHost &host, const Services &services);

    // A fresh working copy of project.
    void open(const Primärenergi &project);
    Primärenergi &SupplyCopy() { return *copy_; }
    const Primärenergi &SupplyCopy() const { return *copy_; }
    int UnitNr() const { return copy_->UnitNr; }
    // The layout that shows count systems; counts above 3 show the any-number view.
    static PlantLayout layoutFor(int count);

    // Switches the plant layout: one source drops systems 2.., two sources drop 3.. and create system 2
    // when missing, any number creates every missing system up to UnitNr.
    void setLayout(PlantLayout layout);
    // The number-of-systems box: read with either decimal sign, clamped to 1..25. Returns the number.
    int setUnitNrText(const std::string &typed);
    // The any-number view's chosen system from its box: clamped to 1..UnitNr, created when missing.
    int chooseSystem(const std::string &typed);
    // Systems 1 and 2 change places.
    void swapSystems();
    void setSamePrimEnergi(bool on);
    void setAdvanced(bool on);

    // "Uppdatera": one run on the working copy. Cancel recalculates the project after any run that
    // started, even one that failed or threw. A run asked for while one works is not started.
    void update();
    // A run on the working copy is working; its window must neither accept nor drop the copy until it ends.
    bool running() const { return running_; }
    // The unit of system n (1..UnitNr), created when its slot is empty.
    PrimärEnergiUnits &system(int n);
    // Marks the copy as edited (the panels call it when they write into the copy).
    void markChanged() { changed_ = true; }
    bool changed() const { return changed_; }
    bool calculated() const { return calculated_; }

    // OK: the copy into project, the stamp renewed when something changed. No run.
    void accept(Primärenergi &project);
    // Cancel: the project's system is calculated once more when the copy was.
    void cancel();

private:
    void setCount(int n);

    ProductionSystemHost &host_;
    Services services_;
    std::unique_ptr<Primärenergi> copy_;
    bool changed_ = false;
    bool calculated_ = false;
    bool running_ = false;
};

} // namespace qel::heat
