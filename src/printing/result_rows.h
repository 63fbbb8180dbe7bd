#pragma once
// The rows of the printed result pages: one result component a row, five boxes on one line (its name,
// the values of the day part, the night part and the whole day, and the unit), for power, energy and the
// costs of power and energy, in building totals or per m² of floor area.
#include "printing/print_job.h"
#include "results/fysikal_class.h"
#include "results/stored_result_columns.h"

#include <optional>
#include <string>

namespace qel {

// What the rows read besides the settings of the job: the heated floor area, the language's word for
// year and the results window's stored comparison columns.
struct ResultRowContext {
    float Qe_Totalyta = 0; // m²
    std::string YearText;
    // Read only for a stored column of 1 or more; a stored column without them ends the page with error 91.
    const StoredResultColumns *optionalStored = nullptr;
};

// The boxes' common look: top edge 6.3 + 0.5 row cm, the caller's height, font and style, frame 1.
struct ResultRowStyle {
    double row = 0; // may be fractional
    double height = 0.5;
    double fontSize = 10;
    bool bold = false;
    bool italic = false;
    bool show = true; // false: five empty framed boxes
};

// The price kinds of the cost rows: which tariff multiplies the values while the tariff is on.
enum PriceKind : int { kPriceHeat = 1, kPriceElectricity = 2, kPriceCooling = 3 };

// Maxeff, as the results windows show it, in kW for the building (ResPer_m2 set) or W/m², two decimals.
void PrintPowerRow(PrintJob &job, const FysikalClass &component, const ResultRowStyle &style,
                   const ResultRowContext &context);
// Ene in MWh for the building (ResPer_m2 set) or kWh/m² and year, three decimals.
void PrintEnergyRow(PrintJob &job, const FysikalClass &component, const ResultRowStyle &style,
                    const ResultRowContext &context);
// Maxeff (column below 1) or stored column `column` of the component's index (items 1 to 3), in the power
// unit (StaplesPropPSort when left out), to ResDecimals. While UsePowerCost is on, the values are times the
// power price of the kind and the unit box shows the stored currency.
void PrintPowerCostRow(PrintJob &job, const FysikalClass &component, const ResultRowStyle &style,
                       std::optional<int> unit, int column, int index, int priceKind,
                       const ResultRowContext &context);
// As the power-cost row with Ene, the stored items 4 to 6, the energy unit and UseEnergyCost.
void PrintEnergyCostRow(PrintJob &job, const FysikalClass &component, const ResultRowStyle &style,
                        std::optional<int> unit, int column, int index, int priceKind,
                        const ResultRowContext &context);

} // namespace qel
