#pragma once
// The heat-supply editor's workspace: a working copy of the project's system and of the shown unit. Every
// list command acts on the copies; only accept() writes back (the units 1..count in their order, the two
// counts), renews the change stamp and makes one run. The window drives it and shows what it holds.
#include "common/services.h"
#include "heatsupply/primar_energi.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace qel {
class Prompt;
}

namespace qel::heat {

class PrimEnergyData;
class UnitPageValues;

// What the editor needs from the program around it.
class HeatSupplyEditorHost {
public:
    virtual ~HeatSupplyEditorHost() = default;
    virtual Prompt &prompt() = 0;
    virtual std::string text(int languageNr) = 0;
    virtual void StampDateTime() = 0;
    // One calculation run on the accepted system; the host may replace the system it is given.
    virtual void calculate(std::unique_ptr<Primärenergi> &system) = 0;
};

class HeatSupplyEditor {
public:
    static constexpr int kMaxUnits = Primärenergi::kMaxUnits;

    // services: the numbers typed into the pages and the count box.
    HeatSupplyEditor(HeatSupplyEditorHost &host, const PrimEnergyData &library, const Services &services);

    // Fills the working copy from the project's system (an empty system opens as one new unit) and selects
    // the last unit.
    void open(const Primärenergi &project);

    Primärenergi &oMySystem() { return *system_; }
    const Primärenergi &oMySystem() const { return *system_; }
    // The shown unit's copy; the pages edit it and call markEdited().
    PrimärEnergiUnits &oEditUnit() { return editUnit_; }
    const PrimärEnergiUnits &oEditUnit() const { return editUnit_; }
    int SelectedUnitNr() const { return selectedUnitNr_; }
    int LoadedUnitNr() const { return loadedUnitNr_; }
    bool UnitEdited() const { return unitEdited_; }
    int count() const { return system_->NrOfUnits; }
    std::string unitName(int nr) const;

    void markEdited() { unitEdited_ = true; }
    // The window's unit pages, read into the shown unit when its edits are stored; none in tests of the
    // list alone.
    void setPage(const UnitPageValues *page) { page_ = page; }
    // Reads the pages into the shown unit and stores it into the position it was loaded from. False, with
    // the reason shown, when a page value has no stored form; nothing is stored then.
    bool SaveEdits();
    // Asks whether to store pending edits (Yes stores them); the edit mark is cleared unless a Yes was
    // refused by the store, which returns false: the caller then stops.
    bool Check_HitchUnit();
    // Selects unit nr (1-based): pending edits are offered first, then the unit is loaded.
    void select(int nr);

    // The unit-count box: returns the text the box is to show. Below 0 or not a number gives text 5504
    // and one unit, above 25 text 5505 and 25; every position up to the count holds a unit.
    std::string setCountText(const std::string &typed);

    // A new unit from heater list entry heaterIndex, named name, placed before (or after) the unit at list
    // entry reorderIndex. False, with text 5501, at the unit limit.
    bool addUnit(int heaterIndex, const std::string &name, int reorderIndex, bool before);
    // Asks (texts 5427, 5325, 5327 around the unit and heater names) and on Yes gives the shown unit the
    // standard values of heater list entry heaterIndex, its name and its fuel's price and CO2 value
    // included; the list entry, the question and
    // the stored heater number name the same library item. True when they were taken.
    bool setStandardValues(int heaterIndex);
    // Asks (text 5478) and removes the selected unit; the last unit is selected after.
    bool removeSelected();
    void moveUp();
    void moveDown();

    // Before a file is chosen to save to: pending edits are offered for storing (texts 7479, 7480, title
    // 2949). No ends the command with the edits still pending; Yes stores them.
    bool askStoreBeforeSave();
    // Before a file is chosen to load from: whether to replace the selected unit (texts 2978, 2979, title
    // 2980).
    bool askLoad();
    // The working copy, with the shown unit's edits stored, to a unit-set file; a set file read replaces
    // the units (a file that cannot be read leaves the copy).
    bool saveUnits(const std::filesystem::path &file);
    bool loadUnits(const std::filesystem::path &file);
    // The selected unit as stored to a unit file; a unit file read replaces the selected unit and is
    // shown, dropping edits not stored.
    bool saveUnit(const std::filesystem::path &file);
    bool loadUnit(const std::filesystem::path &file);

    // OK: pending edits asked about, units 1..count written into project in order, the stamp renewed and
    // one run made.
    // False when the shown unit's edits could not be stored: nothing is written and the dialog stays.
    bool accept(std::unique_ptr<Primärenergi> &project);

private:
    void fillPositions(int upTo);
    void load(int nr);
    void report(int languageNr);
    void takeLibraryFuel(PrimärEnergiUnits &unit) const;

    HeatSupplyEditorHost &host_;
    const PrimEnergyData &library_;
    Services services_;
    const UnitPageValues *page_ = nullptr;
    std::unique_ptr<Primärenergi> system_;
    PrimärEnergiUnits editUnit_;
    int selectedUnitNr_ = 1;
    int loadedUnitNr_ = -99;
    bool unitEdited_ = false;
};

} // namespace qel::heat
