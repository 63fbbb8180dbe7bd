/*
 * Connects the monthly table to the results of a run. An adapter gives the monthly calculation
 * access to the heat supply's energies, and a wrapper around that calculation answers the table's
 * questions per year and month. Two helpers set and read the electricity boxes for both the window
 * and its printable form, so the two follow the same rules.
 */
#include "results/forms/month_data_source.h"

#include "common/number_locale.h"
#include "common/unit_texts.h"
#include "heatsupply/primar_energi.h"
#include "heatsupply/primar_energi_units.h"
#include "project/number_texts.h"
#include "results/result_store.h"

#include <stdexcept>

namespace qel {

namespace {

// The heat supply's stored energies as the monthly values read them (kWh).
class ProgramHeatSupply : public HeatSupplyEnergies {
public:
    // Keeps a reference only: the heat supply must live as long as the values made from it.
    explicit ProgramHeatSupply(const heat::Primärenergi &hs) : hs_(hs) {}
    float EnergyMonth(std::int16_t e, std::int16_t kind, std::int16_t selector, std::int16_t unit,
                      std::int16_t month) const override {
        return hs_.EnergyMonth(e, kind, selector, unit, month);
    }
    float Energy(std::int16_t e, std::int16_t kind, std::int16_t selector, std::int16_t unit) const override {
        return hs_.Energy(e, kind, selector, unit);
    }
    float EnergyMonth_CAL(std::int16_t e, std::int16_t kind, std::int16_t selector, std::int16_t unit,
                          std::int16_t month) const override {
        return hs_.EnergyMonth_CAL(e, kind, selector, unit, month);
    }

private:
    const heat::Primärenergi &hs_;
};

// The monthly values computed once, from the run as it stands.
class RunMonthValues : public MonthTableValues {
public:
    RunMonthValues(ResultStore &store, const heat::Primärenergi &hs, float area, std::int16_t split)
        : heat_(hs), values_(MonthValueSources{store, heat_, area, split}) {}
    float year(int row, int dayPart) const override { return values_.EValTotal(row, dayPart); }
    float month(int row, int m, int dayPart) const override { return values_.EVal1(row, m, dayPart); }

private:
    // Must stay declared before values_: members are initialised in the order of declaration, and
    // values_ is built over heat_.
    ProgramHeatSupply heat_;
    MonthValueToShow_Class values_;
};

} // namespace

std::unique_ptr<MonthTableValues> runMonthValuesOf(ResultStore &store, const heat::Primärenergi &supply,
                                                   float area, std::int16_t split) {
    return std::make_unique<RunMonthValues>(store, supply, area, split);
}

std::string NumberFormatFormatter::FormatNumberSignificant(std::int16_t decimals, double value, double digits,
                                                           std::int16_t &mode) const {
    // The qualified name is needed, since the member of the same name hides the free function.
    // format_ is called for each figure, so a changed number format applies from the next one.
    return qel::FormatNumberSignificant(decimals, value, digits, mode, format_());
}

void applyIsEl2Look(const MonthChoiceBoxes &b, const MonthDataSource &source) {
    const CheckBoxLook look = source.isEl2();
    // The tick is set even when the box is disabled or hidden, and it still counts, since readIsEl
    // looks at the value alone.
    b.isEl[2]->setValue(look.ticked ? 1 : 0);
    b.isEl[2]->setEnabled(look.enabled);
    b.isEl[2]->setVisible(look.visible);
}

void readIsEl(const MonthChoiceBoxes &b, MonthTableChoice &c) {
    // Only the value 1 counts as ticked; any other value reads as false.
    for (int i = 0; i < 5; ++i)
        c.IsEl[static_cast<size_t>(i)] = b.isEl[static_cast<size_t>(i)]->Value() == 1;
}

} // namespace qel
