/*
 * Fills six cells of a form from one component, all through the same local function, which scales
 * a value to the building when asked and formats it.
 */
#include "results/result_table_rows.h"

namespace qel {

void SetResultRow(ResultTableForm &form, std::int16_t powerRow, std::int16_t energyRow,
                  const FysikalClass &component, double powerScale, double energyScale, double mode,
                  std::int16_t &formatMode, float Qe_Totalyta, const SignificantFormatter &formatter) {
    // An exact comparison: a mode such as 1.5 leaves the cells as they were.
    if (mode != 1.0 && mode != 2.0)
        return;
    const bool wholeBuilding = mode == 2.0;
    auto text = [&](float value, double scale) {
        // The product is taken in single precision and passes checkedSingle: 12.5 per m² on 100 m²
        // shows 1250. The scale does not multiply the value; it is the formatter's digits
        // argument.
        const double shown = wholeBuilding ? static_cast<double>(checkedSingle(value * Qe_Totalyta)) : value;
        return formatter.FormatNumberSignificant(form.NrOfDecimals(), shown, scale, formatMode);
    };
    // Index 1 is day, 2 night and 0 the total. formatMode goes by reference through all six calls,
    // so a change made by one reaches the next.
    form.setResdag(powerRow, text(component.Maxeff(1), powerScale));
    form.setResnatt(powerRow, text(component.Maxeff(2), powerScale));
    form.setRestot(powerRow, text(component.Maxeff(0), powerScale));
    form.setResdag(energyRow, text(component.Ene(1), energyScale));
    form.setResnatt(energyRow, text(component.Ene(2), energyScale));
    form.setRestot(energyRow, text(component.Ene(0), energyScale));
}

} // namespace qel
