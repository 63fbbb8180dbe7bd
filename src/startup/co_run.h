#pragma once
// The co-run: one building described by several project files, one per pair of a time zone (up to 7)
// and an area zone (up to 10). Every file is read into a project document of its own and calculated in a
// run context of its own, never over the open project; the results are weighted by the areas of the zones
// into zone results and by the times of the zones into one combined result, energies summed and powers
// the larger. The combined result, its heat-supply energies and compliance values belong to the co-run:
// the open project, its path and its results are left as they were.
//
// Also the two tables of the co-run window (energies and powers by day part), their copy text and their
// spreadsheet cells.
#include "batch/co_run_batch.h"
#include "common/clock.h"
#include "common/number_locale.h"
#include "common/required_function.h"
#include "common/sheet_cells.h"
#include "engine/document_run.h"
#include "printing/page_frame.h"
#include "results/resultat_class.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qel {

// How the co-run reaches project files and climates.
class CoRunFiles {
public:
    virtual ~CoRunFiles() = default;
    virtual bool exists(const std::string &path) const = 0;
    // The file read into a document of its own; throws with the reason when it cannot be read.
    virtual std::unique_ptr<ProjectDocument> read(const std::string &path) = 0;
    // The climate of the document's site; throws when it cannot be read.
    virtual RunClimate climateOf(const ProjectDocument &document) = 0;
};

struct CoRunServices {
    CoRunFiles &files;
    const RunLibraries &libraries;
    const UserTexts &texts;
    Prompt &messages; // what the runs' result sets tell
    const Clock &clock;
    const RunShowOptions show;              // as the program books its own run
    const RunSteps *steps = nullptr;        // nullptr: the engine's standard steps
    RequiredFunction<void()> serveMessages; // the message loop, before every file's calculation
    std::string logFolder{};                // where QEL_Multi.log is made empty; empty: nowhere
};

// Where and why a co-run stopped. The file is empty for a fault of the batch table itself.
struct CoRunFailure {
    std::string file;
    std::string step; // "check", "read", "climate" or "run"
    std::string reason;
    bool operator==(const CoRunFailure &) const = default;
};

// What a co-run leaves for its window.
struct CoRunResult {
    explicit CoRunResult(const UserTexts &texts) : combined(ResultatClass::create(texts)) {}
    ResultatRef combined; // per m² of floor area, as every result set
    // The combined yearly and monthly energies on the unit list of the last file calculated.
    std::unique_ptr<heat::Primärenergi> heatSupply;
    std::array<float, 4> bbr{};         // the combined compliance values
    std::vector<float> areaOfZone;      // m² zone a stands for, at a (0: the area total)
    float areaTotal = 0;                // m², the area total of the zones; one area zone: its file's
    float floorArea = 0;                // m²: what the whole-building values are multiplied by
    std::string caseText;               // the case line of co-run printouts
    std::string lastFile;               // the path of the last file calculated
    double lastChangeTime = 0;          // its change stamp
    std::int16_t systemType = 0;        // its weekday's air-handling system type
    std::int16_t designPowerManual = 0; // its design heating power was entered by hand
    BatchFileGrid files{};              // the batch table; every pair gets FileId and its TotArea
    std::vector<std::string> warnings;  // what the runs met, file by file
};

struct CoRunOutcome {
    std::unique_ptr<CoRunResult> result; // nullptr when it stopped
    std::optional<CoRunFailure> failure;
};

// The batch table's faults before anything is read: the zone counts, a file named for every pair and
// present, a total area above 0 where area zones divide by it, time kinds 0 or 1.
std::optional<CoRunFailure> CheckCoRunBatch(const CoRunBatch &batch, const CoRunFiles &files,
                                            const UserTexts &texts);

// The area factor of area zone a for a file of that floor area, and what zone a adds to the area total.
struct CoRunAreaWeight {
    double factor = 1;
    float zoneArea = 0;  // m² the zone stands for; negative: not recorded
    float floorArea = 0; // the floor area the window multiplies by after this zone
    float addedToTotal = 0;
};
CoRunAreaWeight CoRunAreaWeightOf(const CoRunBatch &batch, int a, float fileFloorArea);
// The time factor of time zone t.
double CoRunTimeFactorOf(const CoRunBatch &batch, int t);

// The co-run. Each file's first run starts afresh in its own context and its later runs refine it, so the
// result does not depend on the clock; the clock only dates the case line.
CoRunOutcome RunCoRun(const CoRunBatch &batch, CoRunServices &services);

// ---- The window's tables ----

inline constexpr int kCoRunRows = 16;
// Row indices of the two tables, top to bottom, as copy and export list them.
inline constexpr std::array<std::int16_t, kCoRunRows> kCoRunEnergyRows{11, 26, 35, 20, 28, 15, 25, 29,
                                                                       24, 30, 34, 22, 18, 27, 33, 23};
inline constexpr std::array<std::int16_t, kCoRunRows> kCoRunPowerRows{12, 6,  31, 0, 8,  16, 5,  9,
                                                                      4,  10, 32, 2, 17, 7,  19, 3};
// The component shown in the row of that position.
ComponentId CoRunRowComponent(int position);
// The help text of a row index: the language texts to show, joined by a carriage return.
std::vector<std::int16_t> CoRunHelpTexts(std::int16_t row);

struct CoRunTableOptions {
    bool wholeBuilding = false; // kW and MWh a year, else W/m² and kWh/m² a year
    std::int16_t decimals = 1;  // > 0 decimals, < 0 minus the significant digits, 0 whole numbers
    float floorArea = 0;        // m²
    NumberFormat format{};
    bool namesFromResult = true; // row names the components' short names; false: the window's own
};

struct CoRunRow {
    std::int16_t index = 0;
    std::string name;
    std::array<std::string, 3> cells; // day, night, total (energies) or maximum (powers)
};

struct CoRunTables {
    std::vector<CoRunRow> energy; // in the order of kCoRunEnergyRows
    std::vector<CoRunRow> power;  // in the order of kCoRunPowerRows
};

CoRunTables FillCoRunTables(ResultatClass &result, const CoRunTableOptions &options);
// The unit labels of the power and energy tables.
std::string CoRunPowerUnit(bool wholeBuilding);
std::string CoRunEnergyUnit(bool wholeBuilding, const std::string &yearText);

// Which rows the air-handling system type shows: nullopt for a type that leaves them as they are.
struct CoRunRowVisibility {
    bool airRows = true;
    bool waterCoolingRows = true;
};
std::optional<CoRunRowVisibility> CoRunRowsShown(std::int16_t systemType);
bool IsCoRunAirRow(std::int16_t row);
bool IsCoRunWaterCoolingRow(std::int16_t row);

// The tables as tab-separated lines, each ending with CR LF, and as the cells of a new sheet.
std::string CoRunCopyText(const CoRunTables &tables, double changeTime, const UserTexts &texts);
SheetCells CoRunSheet(const CoRunTables &tables, double changeTime, const UserTexts &texts);

} // namespace qel
