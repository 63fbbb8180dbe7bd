#pragma once
// What a co-run leaves for its window and printout, and the two tables of the co-run window (energies and
// powers by day part), their copy text and their spreadsheet cells.
#include "common/number_locale.h"
#include "common/sheet_cells.h"
#include "heatsupply/primar_energi.h"
#include "printing/page_frame.h"
#include "results/resultat_class.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qel {

struct ProjectDocument;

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
    // The last file calculated, the project a co-run leaves behind, with the area total as its floor area:
    // the compliance view judges the building by its category, zone and settings.
    std::shared_ptr<ProjectDocument> lastDocument;
    std::array<float, 3> complianceFlows{}; // l/s,m², combined: heating season, heat needed, heating need
    BatchFileGrid files{};              // the batch table; every pair gets FileId and its TotArea
    std::vector<std::string> warnings;  // what the runs met, file by file
};

// The window's tables.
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
