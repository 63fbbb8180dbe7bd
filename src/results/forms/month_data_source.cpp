#include "results/forms/month_data_source.h"

#include "common/number_locale.h"
#include "common/unit_texts.h"
#include "heatsupply/heat_supply_globals.h"
#include "heatsupply/primar_energi_units.h"
#include "project/number_texts.h"
#include "project/project_model.h"
#include "results/result_store.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/program_state.h"

#include <stdexcept>

namespace qel {

namespace {

// The heat supply's stored energies as the monthly values read them (kWh).
class ProgramHeatSupply : public HeatSupplyEnergies {
public:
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
    ProgramHeatSupply heat_;
    MonthValueToShow_Class values_;
};

class MachineFormatter : public SignificantFormatter {
public:
    std::string FormatNumberSignificant(std::int16_t decimals, double value, double digits,
                                        std::int16_t &mode) const override {
        return qel::FormatNumberSignificant(decimals, value, digits, mode, machineNumberFormat());
    }
};

} // namespace

MonthDataSource programMonthDataSource() {
    static const MachineFormatter formatter;
    MonthDataSource s;
    s.freshValues = []() -> std::unique_ptr<MonthTableValues> {
        ResultStore *store = programResultStore();
        if (!store)
            throw std::logic_error("the program's result store is not made yet");
        const Project &p = project();
        return std::make_unique<RunMonthValues>(*store, heat::HeatSupply(), p.Qe_Totalyta,
                                                p.WeekdayHolidaySplit);
    };
    s.settings = [] {
        const ProgramSettings &o = popt();
        MonthTableSettings m;
        m.ResDecimals = o.ResDecimals;
        m.StaplesPropESort = o.StaplesPropESort;
        m.Qe_Totalyta = project().Qe_Totalyta;
        m.UseEnergyCost = o.UseEnergyCost;
        m.UseEnergyCostTable = o.UseEnergyCostTable;
        m.EnergyCostHeat = o.EnergyCostHeat;
        m.EnergyCostElectr = o.EnergyCostElectr;
        m.EnergyCostCool = o.EnergyCostCool;
        m.EnergyCostSort = o.EnergyCostSort;
        m.StaplesPropESortText = o.StaplesPropESortText;
        m.UsePowerCost = o.UsePowerCost;
        m.UsePowerCostTable = o.UsePowerCostTable;
        m.PowerCostSort = o.PowerCostSort;
        m.StaplesPropPSortText = o.StaplesPropPSortText;
        return m;
    };
    s.units = [] {
        const heat::Primärenergi &hs = heat::HeatSupply();
        MonthTableUnits u;
        u.NrOfUnits = hs.NrOfUnits;
        if (const heat::PrimärEnergiUnits *first = hs.NrOfUnits >= 1 ? hs.Unit(1) : nullptr)
            u.unit1Name = first->Name;
        return u;
    };
    s.isEl2 = [] {
        const Project &p = project();
        return IsEl2OnLoad(p.AirWeekdayHolidaySplit, p.Qe_CoolFactor[1], p.Qe_CoolFactor[2]);
    };
    s.text = [](int n) { return popt().Language().Strings(static_cast<std::int16_t>(n)); };
    s.formatter = &formatter;
    return s;
}

void applyIsEl2Look(const MonthChoiceBoxes &b, const MonthDataSource &source) {
    const CheckBoxLook look = source.isEl2();
    b.isEl[2]->setValue(look.ticked ? 1 : 0);
    b.isEl[2]->setEnabled(look.enabled);
    b.isEl[2]->setVisible(look.visible);
}

void readIsEl(const MonthChoiceBoxes &b, MonthTableChoice &c) {
    for (int i = 0; i < 5; ++i)
        c.IsEl[static_cast<size_t>(i)] = b.isEl[static_cast<size_t>(i)]->Value() == 1;
}

} // namespace qel
