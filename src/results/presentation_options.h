#pragma once
// The result presentation options as the options window edits them: the bar columns (count, names,
// automatic store), the chart switches, the primary-energy unit, the number format of result figures,
// the display units and axis scales of the energy and power bars, and the cost view. The window loads a
// workspace from the settings, edits it, and its OK stores everything or, when a field is refused,
// nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

inline constexpr int kMaxStapleColumns = 21;

// The settings the options window reads and writes (the program's settings hold them).
struct PresentationOptions {
    std::int16_t StaplesPropMaxCol = 12;
    std::int16_t StaplesPropNrOfCol = 1;
    std::int16_t StaplesPropAutoStore = 1;
    std::int16_t StaplesPropAutoStoreInCol = 1;
    std::string StaplesPropAutoStoreName;
    std::int16_t StaplesPropShowInternalElec = 1;
    bool StaplesPropStacking = false;
    bool StaplesPropBW = false;
    bool StaplesPropCool = true;
    std::int16_t PrimEnergySort = 2;
    // Number format: 0 whole numbers, n > 0 n decimals, -n n significant digits.
    std::int16_t ResDecimals = 0;
    std::int16_t StaplesDigs = 3;
    // Display units and axes of the energy (E) and power (P) bars.
    std::int32_t StaplesPropESort = 1;
    std::int32_t StaplesPropPSort = 0;
    std::string StaplesPropESortText = "kW";
    std::string StaplesPropPSortText = "kW";
    std::int32_t StaplesPropEAuto = 1, StaplesPropPAuto = 1;
    float StaplesPropEMax = 100, StaplesPropEMin = 0, StaplesPropPMax = 100;
    std::int32_t StaplesPropPMin = 0;
    std::int32_t StaplesPropELab = 10, StaplesPropETic = 20, StaplesPropPLab = 10, StaplesPropPTic = 20;
    // Cost view.
    std::int32_t UseEnergyCost = 0, UsePowerCost = 0, UseEnergyCostTable = 1, UsePowerCostTable = 1;
    std::string EnergyCostSort, PowerCostSort;
    float EnergyCostHeat = 1, EnergyCostElectr = 1, EnergyCostCool = 1; // per kWh
    float PowerCostHeat = 1, PowerCostElectr = 1, PowerCostCool = 1;    // per kW
    // Names of the bar columns 1 to StaplesPropMaxCol (entry 0 is column 1).
    std::vector<std::string> columnNames;
};

// The eight axis boxes in the order OK checks them.
enum AxisField { EMin, EMax, PMin, PMax, ETic, ELab, PTic, PLab, kAxisFields };

// What the window shows while it is open.
struct OptionResWorkspace {
    std::int16_t maxCol = 12;             // entries of the column-count list
    int columnCount = 1;                  // TotNrC: 1..maxCol; 0 nothing chosen
    std::vector<std::string> autoColumns; // AutotNrC's entries "1".."n"
    int autoColumn = 1;                   // its choice, 1..n; 0 nothing chosen
    bool autoStore = true;                // AutoSetData
    std::vector<std::string> StapleNames; // maxCol names; entry i-1 is column i
    std::vector<std::string> namesShown;  // Selectserie: the first columnCount names
    int SelectedStaple = 0;               // the name Nameto edits
    bool internalElec = true, stacked = false, blackWhite = false, cool = true;
    int primEnergySort = 2;
    int digOption = 0; // 0 whole, 1 decimals, 2 significant digits
    std::string NrOfDecimal = "1", NrOfDigit = "1";
    std::int16_t liveResDecimals = 0;   // what the results show while the window is open
    std::int16_t loadedResDecimals = 0; // what Cancel puts back
    int energyUnit = 1, powerUnit = 0;  // list choices
    bool energyAuto = true, powerAuto = true;
    std::array<std::string, kAxisFields> axis; // the boxes' texts
    bool energyCost = false, powerCost = false, energyCostTable = true, powerCostTable = true;
    std::string AutoStoreName;
};

// The workspace from the settings: column names of every column up to the column limit, the limit
// kept within 1 to 21, the automatic column within the count. The axis boxes show their numbers with
// decimalSign, the sign they are read back with.
OptionResWorkspace LoadOptionRes(const PresentationOptions &options, std::string_view decimalSign);

// The count chosen (1..maxCol): the automatic-column list becomes "1".."n" with the same column as
// before while it is within the count, else the new last column; with one column the latest run always
// goes into it.
void ChooseColumnCount(OptionResWorkspace &ws, int n);
// A name typed for the selected column.
void RenameSelected(OptionResWorkspace &ws, const std::string &name);

// A count typed in a number-format box, read with either decimal sign and rounded half to even, kept
// within what the number formatter handles (-19 to 19).
std::int16_t FormatCount(const std::string &text);
// Option chosen: the live number format (0, the decimals, minus the digits).
std::int16_t ChooseDigitOption(OptionResWorkspace &ws, int option);
// The decimals box changed: it applies at once, whatever its sign.
std::int16_t DecimalsTyped(OptionResWorkspace &ws, const std::string &text);

// Reads one axis box: the value, or none when the user refused it (the reader tells the user why).
using AxisReader = std::function<std::optional<double>(const std::string &text, const std::string &field)>;

// The field names the reader is given ("Energy staples min value", ...).
std::string AxisFieldName(AxisField f);

struct OkOutcome {
    bool stored = false;
    std::string refusal;           // why nothing was stored; empty when the reader told the user
    AxisField field = kAxisFields; // the refused box
};

// OK: every axis box read and checked (a maximum above its minimum, at least one division of each
// kind); when one is refused nothing is stored. Otherwise every setting is stored: the column count,
// the automatic store (its column then named after the latest run), the names of all columns, the
// switches, the number format, the units with their texts and the cost switches. unitTexts gives the
// texts of the chosen energy and power units.
OkOutcome ApplyOptionRes(const OptionResWorkspace &ws, PresentationOptions &options, const AxisReader &read,
                         const std::function<std::string(int)> &energyUnitText,
                         const std::function<std::string(int)> &powerUnitText);

// Texts by language number.
using OptionText = std::function<std::string(int)>;

// The help panel: its title and its body for a help button.
std::string HelpTitle(int index, const OptionText &text);
std::string HelpBody(int index, const OptionResWorkspace &ws, const OptionText &text);
// The number-format help's example line for the chosen option and the boxes' texts.
std::string NumberFormatExample(const OptionResWorkspace &ws);

// The cost panel: the price-unit and axis-unit labels and which masks cover parts of the group.
struct CostPanelLook {
    std::string OutSortE, OutSortP, AxiesSortE, AxiesSortP;
    bool headerMask = true, energyMask = true, powerMask = true;
};
CostPanelLook CostViewRule(const OptionResWorkspace &ws, const std::string &ECostSort,
                           const std::string &PCostSort, const std::string &energyUnitText,
                           const std::string &powerUnitText);

// The axis boxes filled from the chart's automatic scale (maximum, minimum, major and minor division).
void AxisFromChart(OptionResWorkspace &ws, bool energy, double max, double min, int major, int minor,
                   const std::function<std::string(double)> &numberText);

} // namespace qel
