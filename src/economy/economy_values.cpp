#include "economy/economy_values.h"

#include "project/project_model.h"

#include <array>

namespace qel {

namespace {

// Where each reference figure lives in the project's economy block. The four yearly costs are the
// block's RefKostnad0..3, the reference panel's cost rows heat, electricity, cooling and maintenance.
// The investment and the maintenance price go to the block's further reference value and further
// price; the project file has no field for either, so they last only while the project is open.
struct FloatSlot {
    float ReferenceRecord::*field;
    float Project::*named;
};

constexpr std::array<FloatSlot, 18> kFloatSlots{{
    {&ReferenceRecord::RefHeatEnergy, &Project::RefEnergy0},
    {&ReferenceRecord::RefElectricalEnergy, &Project::RefEnergy1},
    {&ReferenceRecord::RefCoolingEnergy, &Project::RefEnergy2},
    {&ReferenceRecord::RefHeatPrice, &Project::RefEnergyCost0},
    {&ReferenceRecord::RefElectricalPrice, &Project::RefEnergyCost1},
    {&ReferenceRecord::RefCoolingPrice, &Project::RefEnergyCost2},
    {&ReferenceRecord::RefHeatAlteration, &Project::RefPriceIncrease0},
    {&ReferenceRecord::RefElectricalAlteration, &Project::RefPriceIncrease1},
    {&ReferenceRecord::RefCoolingAlteration, &Project::RefPriceIncrease2},
    {&ReferenceRecord::RefMantinenceAlteration, &Project::RefPriceIncrease3},
    {&ReferenceRecord::RefInterestRate, &Project::RefInterestRate},
    {&ReferenceRecord::RefLifeTime, &Project::RefKalkylperiod},
    {&ReferenceRecord::RefHeatCost, &Project::RefKostnad0},
    {&ReferenceRecord::RefElectricalCost, &Project::RefKostnad1},
    {&ReferenceRecord::RefCoolingCost, &Project::RefKostnad2},
    {&ReferenceRecord::RefMantinence, &Project::RefKostnad3},
    {&ReferenceRecord::RefInvestment, &Project::RefValue},
    {&ReferenceRecord::RefMantinencePrice, &Project::RefEnergyCostSpare},
}};

struct IntSlot {
    std::int16_t ReferenceRecord::*field;
    std::int16_t Project::*named;
};

// The block's locks: RefLock1 interest, RefLock2 prices, RefLock3 period, RefLock4 changes (the file
// stores them as RefLock2, RefLock4, RefLock1, RefLock3, the order of the current object's locks).
constexpr std::array<IntSlot, 5> kIntSlots{{
    {&ReferenceRecord::RefCooling, &Project::RefFlag},
    {&ReferenceRecord::RefRentfix, &Project::RefLock1},
    {&ReferenceRecord::RefPrisfix, &Project::RefLock2},
    {&ReferenceRecord::RefPeriodfix, &Project::RefLock3},
    {&ReferenceRecord::RefÖkningsfix, &Project::RefLock4},
}};

} // namespace

EconomyValues ReadEconomyValues(const Project &p) {
    EconomyValues v;
    v.EnergyCost0 = p.EnergyCost0;
    v.EnergyCost1 = p.EnergyCost1;
    v.EnergyCost2 = p.EnergyCost2;
    v.Energiprisökning0 = p.EnergyPriceIncrease0;
    v.Energiprisökning1 = p.EnergyPriceIncrease1;
    v.Energiprisökning2 = p.EnergyPriceIncrease2;
    v.Energiprisökning3 = p.EnergyPriceIncrease3;
    v.Kostnadt = p.Kostnadt;
    v.InvestCost = p.InvestCost;
    v.Kalkylränta = p.InterestRate;
    v.Kalkylperiod = p.Kalkylperiod;
    v.Prisfix = p.Prisfix;
    v.Ökningsfix = p.Ökningsfix;
    v.Rentfix = p.Rentfix;
    v.Periodfix = p.Periodfix;
    v.Komentarstext0 = p.EkonomiKomentar;
    return v;
}

void WriteEconomyValues(Project &p, const EconomyValues &v) {
    p.EnergyCost0 = v.EnergyCost0;
    p.EnergyCost1 = v.EnergyCost1;
    p.EnergyCost2 = v.EnergyCost2;
    p.EnergyPriceIncrease0 = v.Energiprisökning0;
    p.EnergyPriceIncrease1 = v.Energiprisökning1;
    p.EnergyPriceIncrease2 = v.Energiprisökning2;
    p.EnergyPriceIncrease3 = v.Energiprisökning3;
    p.Kostnadt = v.Kostnadt;
    p.InvestCost = v.InvestCost;
    p.InterestRate = v.Kalkylränta;
    p.Kalkylperiod = v.Kalkylperiod;
    p.Prisfix = v.Prisfix;
    p.Ökningsfix = v.Ökningsfix;
    p.Rentfix = v.Rentfix;
    p.Periodfix = v.Periodfix;
    p.EkonomiKomentar = v.Komentarstext0;
}

ReferenceRecord ReadReferenceRecord(const Project &p) {
    ReferenceRecord r;
    for (const FloatSlot &s : kFloatSlots)
        r.*s.field = p.*s.named;
    for (const IntSlot &s : kIntSlots)
        r.*s.field = p.*s.named;
    r.RefKomentarstext = p.RefKomentar;
    return r;
}

void WriteReferenceRecord(Project &p, const ReferenceRecord &r) {
    for (const FloatSlot &s : kFloatSlots)
        p.*s.named = r.*s.field;
    for (const IntSlot &s : kIntSlots)
        p.*s.named = r.*s.field;
    p.RefKomentar = r.RefKomentarstext;
}

} // namespace qel
