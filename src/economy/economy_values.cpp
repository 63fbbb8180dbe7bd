#include "economy/economy_values.h"

#include "project/project_model.h"

#include <array>

namespace qel {

namespace {

// Where each reference figure lives in the project's economy block. The figures the block has no name
// for go to its spare Singles.
struct FloatSlot {
    float ReferenceRecord::*field;
    float Project::*named; // nullptr: the spare Single `spare`
    int spare;
};

constexpr std::array<FloatSlot, 18> kFloatSlots{{
    {&ReferenceRecord::RefHeatEnergy, &Project::RefEnergy0, 0},
    {&ReferenceRecord::RefElectricalEnergy, &Project::RefEnergy1, 0},
    {&ReferenceRecord::RefCoolingEnergy, &Project::RefEnergy2, 0},
    {&ReferenceRecord::RefHeatPrice, &Project::RefEnergyCost0, 0},
    {&ReferenceRecord::RefElectricalPrice, &Project::RefEnergyCost1, 0},
    {&ReferenceRecord::RefCoolingPrice, &Project::RefEnergyCost2, 0},
    {&ReferenceRecord::RefHeatAlteration, &Project::RefPriceIncrease0, 0},
    {&ReferenceRecord::RefElectricalAlteration, &Project::RefPriceIncrease1, 0},
    {&ReferenceRecord::RefCoolingAlteration, &Project::RefPriceIncrease2, 0},
    {&ReferenceRecord::RefMantinenceAlteration, &Project::RefPriceIncrease3, 0},
    {&ReferenceRecord::RefInterestRate, &Project::RefInterestRate, 0},
    {&ReferenceRecord::RefLifeTime, &Project::RefKalkylperiod, 0},
    {&ReferenceRecord::RefMantinence, nullptr, 0},
    {&ReferenceRecord::RefInvestment, nullptr, 1},
    {&ReferenceRecord::RefMantinencePrice, nullptr, 2},
    {&ReferenceRecord::RefHeatCost, nullptr, 3},
    {&ReferenceRecord::RefElectricalCost, nullptr, 4},
    {&ReferenceRecord::RefCoolingCost, nullptr, 5},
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
        r.*s.field = s.named ? p.*s.named : p.RefSpare[static_cast<std::size_t>(s.spare)];
    for (const IntSlot &s : kIntSlots)
        r.*s.field = p.*s.named;
    r.RefKomentarstext = p.RefKomentar;
    return r;
}

void WriteReferenceRecord(Project &p, const ReferenceRecord &r) {
    for (const FloatSlot &s : kFloatSlots)
        (s.named ? p.*s.named : p.RefSpare[static_cast<std::size_t>(s.spare)]) = r.*s.field;
    for (const IntSlot &s : kIntSlots)
        p.*s.named = r.*s.field;
    p.RefKomentar = r.RefKomentarstext;
}

} // namespace qel
