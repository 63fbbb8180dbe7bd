#include "project/project_model.h"

#include "common/program_services.h"

namespace qel {

Project::Project() {
    FillSystemTypeTable(*this);
}

// The standard air-system table of each system type, copied into ComponentEnergyByDayType when a new
// project chooses its system type or an old file lacks the table. It holds the values start-up gives the
// defaults of the system dialogs (SystemTypeDefaults, groups 0..5), each group g being row g + 1 here:
//   rows 1, 2  shares (%) of the supply- and exhaust-fan heat at positions 1..3 (the dialog's loss values)
//   row 3      supply fan: motor and fan efficiency (%), placement (1 before the heat exchanger), motor
//              placement (0 unheated space)
//   row 4      the same for the exhaust fan
// System type 0 (no air handling) has fans of efficiency 100 and no losses; an exhaust-air system (4)
// loses all exhaust-fan heat at position 1. Rows 5 and 6 (supply-air sensor, temperature-driven air
// change) are left to the system dialogs.
void FillSystemTypeTable(Project &p) {
    auto &t = p.SystemTypeTable;
    t.fill(0.0f);
    for (int s = 0; s <= 9; ++s) {
        const bool none = s == 0;
        const bool exhaust = s == 4;
        t(s, 1, 1) = 0;
        t(s, 1, 2) = none || exhaust ? 0 : 5;
        t(s, 1, 3) = none || exhaust ? 0 : 35;
        t(s, 2, 1) = none ? 0 : exhaust ? 100 : 25;
        t(s, 2, 2) = none || exhaust ? 0 : 5;
        t(s, 2, 3) = 0;
        for (int row : {3, 4}) {
            t(s, row, 1) = none ? 100 : 90;
            t(s, row, 2) = none ? 100 : 90;
            t(s, row, 3) = 1;
            t(s, row, 4) = 0;
        }
    }
}

ProjectGlobals::ProjectGlobals() = default;
ProjectGlobals::~ProjectGlobals() = default;

void EconomyDefaults(Project &p, const std::string &comment) {
    p.EnergyCost0 = p.EnergyCost1 = p.EnergyCost2 = 0.5f;
    p.EnergyPriceIncrease0 = p.EnergyPriceIncrease1 = p.EnergyPriceIncrease2 = p.EnergyPriceIncrease3 = 0;
    p.Kostnadt = p.InvestCost = 0;
    p.InterestRate = p.Kalkylperiod = 5.0f;
    p.Prisfix = p.Ökningsfix = p.Rentfix = p.Periodfix = 0;
    p.EkonomiKomentar = comment;
    p.RefEnergy0 = p.RefEnergy1 = p.RefEnergy2 = 0;
    p.RefFlag = 0;
    p.RefEnergyCost0 = p.RefEnergyCost1 = p.RefEnergyCost2 = 0.5f;
    p.RefPriceIncrease0 = p.RefPriceIncrease1 = p.RefPriceIncrease2 = p.RefPriceIncrease3 = 0;
    p.RefKostnad0 = p.RefKostnad1 = p.RefKostnad2 = p.RefKostnad3 = 0;
    p.RefKalkylperiod = p.RefInterestRate = 5.0f;
    p.RefLock1 = p.RefLock2 = p.RefLock3 = p.RefLock4 = 0;
    p.RefKomentar = comment;
    ClearUnfiledReferenceValues(p);
}

void ClearUnfiledReferenceValues(Project &p) {
    p.RefValue = 0;
    p.RefEnergyCostSpare = 0;
}

} // namespace qel
