/*
 * Edits a working copy of a project's heat supply and hands it back only in accept. system_ holds
 * that copy, and editUnit_ is a second copy of the one unit on show. Changes travel from the page
 * to editUnit_ and on to system_ through SaveEdits, while unitEdited_ tells that some are pending.
 * Operations that change the selection, order or count call Check_HitchUnit first, while
 * loadedUnitNr_ still names the shown unit. They set loadedUnitNr_ to -99 when a number may now
 * stand for another unit, so that select loads it again.
 */
#include "heatsupply/heat_supply_editor.h"

#include "common/number_input.h"
#include "common/prompt.h"
#include "heatsupply/heat_files.h"
#include "heatsupply/prim_energy_data.h"
#include "heatsupply/unit_page_store.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qel::heat {

HeatSupplyEditor::HeatSupplyEditor(HeatSupplyEditorHost &host, const PrimEnergyData &library,
                                   const Services &services)
    : host_(host), library_(library), services_(services), system_(std::make_unique<Primärenergi>()) {}

// The project must not be the editor's own system_, which the first statement replaces; loadUnits
// therefore passes a separate copy.
void HeatSupplyEditor::open(const Primärenergi &project) {
    system_ = std::make_unique<Primärenergi>(project.services());
    system_->CopyOf(project);
    // A unit's copy leaves out values the project holds (its tables, tank, limits, test times), which OK
    // hands back: the window works on whole units.
    for (int i = 1; i <= system_->UnitNr && i <= kMaxUnits; ++i)
        if (const PrimärEnergiUnits *own = project.Unit(i))
            system_->Unit(i, std::make_unique<PrimärEnergiUnits>(*own));
    // A project without units opens with one new unit, so there is something to select.
    int n = std::clamp<int>(system_->UnitNr, 0, kMaxUnits);
    if (n == 0)
        n = 1;
    system_->UnitNr = static_cast<std::int16_t>(n);
    system_->NrOfUnits = static_cast<std::int16_t>(n);
    fillPositions(n);
    // Both are reset before select, which would otherwise ask about edits of the previous system
    // or keep its unit on show.
    unitEdited_ = false;
    loadedUnitNr_ = -99;
    select(n);
}

std::string HeatSupplyEditor::unitName(int nr) const {
    const PrimärEnergiUnits *u = system_->Unit(nr);
    return u ? u->Name : std::string();
}

// Fills empty positions only; units already there are kept. Callers keep upTo within kMaxUnits.
void HeatSupplyEditor::fillPositions(int upTo) {
    for (int i = 1; i <= upTo; ++i)
        if (!system_->Unit(i))
            system_->Unit(i, system_->NewUnit());
}

// Looks the fuel up by the unit's FuelNr, so that must be set before the call. A fuel without a
// CO2 value in the library leaves the unit's own value in place.
void HeatSupplyEditor::takeLibraryFuel(PrimärEnergiUnits &unit) const {
    // The pages show the fuel's price and CO2 value; the run books by the unit's own: both are the
    // library's now.
    if (const auto co2 = library_.fuelCO2(unit.FuelNr))
        unit.FuelCO2 = *co2;
    setUnitPrice(unit, unit.Price().Value(0));
}

void HeatSupplyEditor::report(int languageNr) {
    host_.prompt().messageBox(host_.text(languageNr));
}

// True also when no unit is loaded, as there is nothing to store. It leaves unitEdited_ as it is;
// clearing the flag is up to the caller.
bool HeatSupplyEditor::SaveEdits() {
    if (loadedUnitNr_ < 1 || loadedUnitNr_ > kMaxUnits)
        return true;
    if (page_) {
        // Read into a copy, so a refused value leaves the shown unit as it was.
        PrimärEnergiUnits read = editUnit_;
        // A returned text means the page was refused; an empty one refuses without a message box.
        if (const auto refused = storeUnitPage(*page_, read, services_)) {
            if (!refused->empty())
                host_.prompt().messageBox(*refused);
            return false;
        }
        editUnit_ = read;
    }
    system_->Unit(loadedUnitNr_, std::make_unique<PrimärEnergiUnits>(editUnit_));
    return true;
}

// Returns false only when the user wants the edits stored and the page refuses a value; the flag
// then stays set and the caller must stop. After No the flag is cleared without writing to
// system_.
bool HeatSupplyEditor::Check_HitchUnit() {
    if (unitEdited_) {
        const MsgResult r =
            host_.prompt().messageBox(host_.text(7479) + std::to_string(loadedUnitNr_) + host_.text(7480),
                                      MsgButtons::YesNo, MsgIcon::None, "RESET");
        if (r == MsgResult::Yes && !SaveEdits())
            return false;
    }
    unitEdited_ = false;
    return true;
}

void HeatSupplyEditor::load(int nr) {
    fillPositions(nr);
    editUnit_ = *system_->Unit(nr);
    loadedUnitNr_ = nr;
}

void HeatSupplyEditor::select(int nr) {
    if (!Check_HitchUnit())
        return;
    // The inner max keeps the upper bound at 1 or more, as clamp needs even with a count of 0.
    nr = std::clamp(nr, 1, std::max<int>(1, system_->NrOfUnits));
    selectedUnitNr_ = nr;
    // The same number is not loaded again, so a caller that has put another unit under it must
    // first set loadedUnitNr_ to -99.
    if (loadedUnitNr_ != nr || !system_->Unit(nr))
        load(nr);
}

// Returns the count now in force as text. "abc" is reported and gives 1, "0" gives 1 without a
// message, "2.5" gives 3, and a number above kMaxUnits is reported and cut to it.
std::string HeatSupplyEditor::setCountText(const std::string &typed) {
    const bool hasDigit =
        std::any_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; });
    const double v = hasDigit ? NumValue(typed, services_) : -1.0;
    int n;
    // Written as a negated comparison so that a NaN is caught too.
    if (!(v >= 0.0) || !std::isfinite(v)) {
        report(5504);
        n = 0;
    } else if (v > kMaxUnits) {
        report(5505);
        n = kMaxUnits;
    } else {
        n = static_cast<int>(std::lround(v));
    }
    if (n < 1)
        n = 1;
    // With the edits refused, the old count is returned and nothing has changed.
    if (!Check_HitchUnit())
        return std::to_string(system_->NrOfUnits);
    // Units above a lowered count stay in their positions. Raising the count again brings them
    // back, because fillPositions leaves occupied positions alone.
    system_->NrOfUnits = static_cast<std::int16_t>(n);
    system_->UnitNr = static_cast<std::int16_t>(n);
    fillPositions(n);
    if (loadedUnitNr_ > n)
        loadedUnitNr_ = -99;
    select(n);
    return std::to_string(n);
}

bool HeatSupplyEditor::addUnit(int heaterIndex, const std::string &name, int reorderIndex, bool before) {
    if (system_->NrOfUnits >= kMaxUnits) {
        report(5501);
        return false;
    }
    if (!Check_HitchUnit())
        return false;
    const int n = system_->NrOfUnits + 1;
    // reorderIndex counts rows from 0, positions count from 1: row 0 gives position 1 for before
    // and 2 for after. The clamp keeps the new unit from leaving a gap behind the last one.
    const int p = std::clamp(reorderIndex + (before ? 1 : 2), 1, n);

    auto unit = system_->NewUnit();
    unit->Name = name;
    const PrimEnergyDataUnitBlock &heaters = library_.Heaters();
    const int heaterNr = heaters.IndexStart + heaterIndex;
    if (heaters.hasUnit(heaterNr)) {
        unit->SetStandardValues(library_, heaterNr, system_->services());
        // Set a second time because the standard values bring the heater's own name.
        unit->Name = name;
        unit->Heater_Nr = static_cast<std::int16_t>(heaterNr);
        unit->FuelNr = heaters.Unit(heaterNr).HeatersFuelNr();
        takeLibraryFuel(*unit);
    }

    // Units from p on move one place down; the ones before p keep theirs.
    for (int i = n; i > p; --i) {
        PrimärEnergiUnits *prev = system_->Unit(i - 1);
        system_->Unit(i, prev ? std::make_unique<PrimärEnergiUnits>(*prev) : nullptr);
    }
    system_->Unit(p, std::move(unit));
    system_->NrOfUnits = static_cast<std::int16_t>(n);
    system_->UnitNr = static_cast<std::int16_t>(n);
    fillPositions(n);
    loadedUnitNr_ = -99;
    select(p);
    return true;
}

// Changes only the shown copy. The stored unit follows when the edits are saved, which the flag
// set at the end makes the next selection change ask about.
bool HeatSupplyEditor::setStandardValues(int heaterIndex) {
    const PrimEnergyDataUnitBlock &heaters = library_.Heaters();
    const int heaterNr = heaters.IndexStart + heaterIndex;
    if (!heaters.hasUnit(heaterNr))
        return false;
    const std::string question = host_.text(5427) + std::to_string(selectedUnitNr_) + host_.text(5325) +
                                 heaters.Unit(heaterNr).Name + host_.text(5327);
    if (host_.prompt().messageBox(question, MsgButtons::YesNo, MsgIcon::None, "RESET") != MsgResult::Yes)
        return false;
    // The unit takes the heater's name with its values, so the results name what it now is.
    editUnit_.SetStandardValues(library_, heaterNr, system_->services());
    editUnit_.Heater_Nr = static_cast<std::int16_t>(heaterNr);
    takeLibraryFuel(editUnit_);
    unitEdited_ = true;
    return true;
}

bool HeatSupplyEditor::removeSelected() {
    const int k = selectedUnitNr_;
    const MsgResult r =
        host_.prompt().messageBox(host_.text(5478) + std::to_string(k) + " " + editUnit_.Name + "?",
                                  MsgButtons::YesNo, MsgIcon::None, host_.text(5451));
    // The last remaining unit cannot be removed, even after Yes.
    if (r != MsgResult::Yes || system_->NrOfUnits <= 1)
        return false;
    const int n = system_->NrOfUnits;
    // The remaining units are copied out first and then written back from position 1, which closes
    // the gap; position n is emptied afterwards.
    std::vector<std::unique_ptr<PrimärEnergiUnits>> kept;
    for (int i = 1; i <= n; ++i) {
        if (i == k)
            continue;
        const PrimärEnergiUnits *u = system_->Unit(i);
        kept.push_back(u ? std::make_unique<PrimärEnergiUnits>(*u) : system_->NewUnit());
    }
    for (size_t i = 0; i < kept.size(); ++i)
        system_->Unit(static_cast<int>(i) + 1, std::move(kept[i]));
    system_->Unit(n, nullptr);
    system_->UnitNr = static_cast<std::int16_t>(n - 1);
    system_->NrOfUnits = system_->UnitNr;
    // The removed unit's pending edits go with it.
    unitEdited_ = false;
    loadedUnitNr_ = -99;
    select(system_->UnitNr);
    return true;
}

void HeatSupplyEditor::moveUp() {
    const int i = selectedUnitNr_;
    if (i <= 1)
        return;
    // Edits are settled while the numbers still name the shown unit.
    if (!Check_HitchUnit())
        return;
    system_->SwitchUnit(i - 1, i);
    loadedUnitNr_ = -99;
    select(i - 1);
}

void HeatSupplyEditor::moveDown() {
    const int i = selectedUnitNr_;
    if (i >= system_->NrOfUnits)
        return;
    if (!Check_HitchUnit())
        return;
    system_->SwitchUnit(i, i + 1);
    // Needed because select gets the same number again and would otherwise keep showing the unit
    // that has moved down.
    loadedUnitNr_ = -99;
    // The selection stays on the same row, which now holds the unit that moved up.
    select(i);
}

// Stricter than Check_HitchUnit: answering No also returns false, and the edits stay pending.
bool HeatSupplyEditor::askStoreBeforeSave() {
    if (unitEdited_) {
        const MsgResult r =
            host_.prompt().messageBox(host_.text(7479) + std::to_string(selectedUnitNr_) + host_.text(7480),
                                      MsgButtons::YesNo, MsgIcon::None, host_.text(2949));
        if (r != MsgResult::Yes || !SaveEdits())
            return false;
    }
    unitEdited_ = false;
    return true;
}

bool HeatSupplyEditor::askLoad() {
    return host_.prompt().messageBox(host_.text(2978) + " " + std::to_string(selectedUnitNr_) + " " +
                                         host_.text(2979),
                                     MsgButtons::YesNo, MsgIcon::None, host_.text(2980)) == MsgResult::Yes;
}

bool HeatSupplyEditor::saveUnits(const std::filesystem::path &file) {
    // Stores pending edits without asking, as the file is written from system_. They remain stored
    // there even if writing the file fails.
    if (!SaveEdits())
        return false;
    unitEdited_ = false;
    const HeatFileResult r = saveUnitSetFile(*system_, file);
    if (!r)
        host_.prompt().messageBox(r.error);
    return r.ok;
}

bool HeatSupplyEditor::loadUnits(const std::filesystem::path &file) {
    // The file is read into a copy, so a failed load leaves the editor as it was. Rejected entries
    // are only reported; the rest is taken through open, which drops pending edits and selects the
    // last unit.
    auto copy = std::make_unique<Primärenergi>(system_->services());
    copy->CopyOf(*system_);
    const HeatFileResult r = loadUnitSetFile(*copy, file, &library_);
    if (!r) {
        host_.prompt().messageBox(r.error);
        return false;
    }
    if (!r.rejected.empty())
        host_.prompt().messageBox(host_.text(2741) + rejectedLines(r.rejected));
    open(*copy);
    return true;
}

// Writes the unit as system_ holds it, so edits still pending on the page are not in the file.
bool HeatSupplyEditor::saveUnit(const std::filesystem::path &file) {
    fillPositions(selectedUnitNr_);
    const HeatFileResult r = saveUnitFile(*system_->Unit(selectedUnitNr_), file);
    if (!r)
        host_.prompt().messageBox(r.error);
    return r.ok;
}

bool HeatSupplyEditor::loadUnit(const std::filesystem::path &file) {
    fillPositions(selectedUnitNr_);
    PrimärEnergiUnits copy = *system_->Unit(selectedUnitNr_);
    const HeatFileResult r = loadUnitFile(copy, file, &library_);
    if (!r) {
        host_.prompt().messageBox(r.error);
        return false;
    }
    if (!r.rejected.empty())
        host_.prompt().messageBox(host_.text(2741) + rejectedLines(r.rejected));
    // The stored unit, the shown copy and the loaded number are set together, so they agree
    // without a call to select.
    system_->Unit(selectedUnitNr_, std::make_unique<PrimärEnergiUnits>(copy));
    editUnit_ = copy;
    loadedUnitNr_ = selectedUnitNr_;
    unitEdited_ = false;
    return true;
}

bool HeatSupplyEditor::accept(std::unique_ptr<Primärenergi> &project) {
    if (!Check_HitchUnit())
        return false;
    const int n = system_->NrOfUnits;
    // Goes up to the larger of the two counts: with 5 units in the project and 3 here, positions 4
    // and 5 are emptied too.
    for (int i = 1; i <= std::max<int>(project->UnitNr, n) && i <= kMaxUnits; ++i)
        project->Unit(i, nullptr);
    for (int i = 1; i <= n; ++i) {
        const PrimärEnergiUnits *u = system_->Unit(i);
        // The project gets copies, so the editor's own units stay usable afterwards.
        project->Unit(i, u ? std::make_unique<PrimärEnergiUnits>(*u) : project->NewUnit());
    }
    project->NrOfUnits = static_cast<std::int16_t>(n);
    project->UnitNr = project->NrOfUnits;
    // Stamp and calculation come last, when the project holds all units and both counts.
    host_.StampDateTime();
    host_.calculate(project);
    return true;
}

} // namespace qel::heat
