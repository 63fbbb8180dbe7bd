#pragma once
// One alternative of the economic comparison: its yearly energies and costs and their present values
// over the calculation period. The program keeps two: the current object (the building as last
// calculated, priced with the project's economy values) and the reference object (the reference record,
// with the figures its locks leave open taken from the current object). Every comparison is reference
// minus current: Economy.DiffOpCost(EconomyRef). Energies are kWh a year in both objects, costs per year,
// prices per kWh.
#include "economy/economy_values.h"

namespace qel {

class ResultatClass;

// The run's yearly energies per m² of floor (the two parts of each component summed) and the floor area.
struct RunEnergies {
    float heat = 0;       // TotalHeat
    float electrical = 0; // ElTotal
    float cooling = 0;    // CoolMachDi and CoolMachWaterDi
    float floorArea = 0;  // m²
};
RunEnergies EnergiesOfRun(ResultatClass &Resultat, float Qe_Totalyta);

class EconomiClass {
public:
    float HeatEnergy = 0;
    float HeatPrice = 0;
    float HeatAlteration = 0;
    float HeatCost = 0;
    float HeatNuValue = 0;
    float ElectricalEnergy = 0;
    float ElectricalPrice = 0;
    float ElectricalAlteration = 0;
    float ElectricalCost = 0;
    float ElectricalNuValue = 0;
    float CoolingEnergy = 0;
    float CoolingPrice = 0;
    float CoolingAlteration = 0;
    float CoolingCost = 0;
    float CoolingNuValue = 0;
    float Mantinence = 0;
    float MantinencePrice = 0;
    float MantinenceAlteration = 0;
    float MantinenceCost = 0;
    float MantinenceNuValue = 0;
    float InterestRate = 0;
    float LifeTime = 0;
    float Investment = 0;
    float TotalCost = 0;
    float OpCost = 0;
    float Rent = 0; // discount ratio of the kind computed last (maintenance)
    float OpNuvalue = 0;
    float TotalNuvalue = 0;

    // The four present values, OpNuvalue and TotalNuvalue from the fields.
    void Calc();
    // The current object from the run's energies and the project's economy values, then Calc.
    void SetPrecent(const RunEnergies &run, const EconomyValues &values);
    // The reference object from the record and, where a lock is off, from the current object.
    void SetRef(const EconomiClass &Precent, const ReferenceRecord &record);

    // other's field minus this object's.
    float DiffHeatEnergy(const EconomiClass &o) const { return o.HeatEnergy - HeatEnergy; }
    float DiffHeatPrice(const EconomiClass &o) const { return o.HeatPrice - HeatPrice; }
    float DiffHeatAlteration(const EconomiClass &o) const { return o.HeatAlteration - HeatAlteration; }
    float DiffHeatCost(const EconomiClass &o) const { return o.HeatCost - HeatCost; }
    float DiffHeatNuValue(const EconomiClass &o) const { return o.HeatNuValue - HeatNuValue; }
    float DiffElectricalEnergy(const EconomiClass &o) const { return o.ElectricalEnergy - ElectricalEnergy; }
    float DiffElectricalPrice(const EconomiClass &o) const { return o.ElectricalPrice - ElectricalPrice; }
    float DiffElectricalAlteration(const EconomiClass &o) const {
        return o.ElectricalAlteration - ElectricalAlteration;
    }
    float DiffElectricalCost(const EconomiClass &o) const { return o.ElectricalCost - ElectricalCost; }
    float DiffElectricalNuValue(const EconomiClass &o) const {
        return o.ElectricalNuValue - ElectricalNuValue;
    }
    float DiffCoolingEnergy(const EconomiClass &o) const { return o.CoolingEnergy - CoolingEnergy; }
    float DiffCoolingPrice(const EconomiClass &o) const { return o.CoolingPrice - CoolingPrice; }
    float DiffCoolingAlteration(const EconomiClass &o) const {
        return o.CoolingAlteration - CoolingAlteration;
    }
    float DiffCoolingCost(const EconomiClass &o) const { return o.CoolingCost - CoolingCost; }
    float DiffCoolingNuValue(const EconomiClass &o) const { return o.CoolingNuValue - CoolingNuValue; }
    float DiffMantinence(const EconomiClass &o) const { return o.Mantinence - Mantinence; }
    float DiffMantinencePrice(const EconomiClass &o) const { return o.MantinencePrice - MantinencePrice; }
    float DiffMantinenceAlteration(const EconomiClass &o) const {
        return o.MantinenceAlteration - MantinenceAlteration;
    }
    float DiffMantinenceCost(const EconomiClass &o) const { return o.MantinenceCost - MantinenceCost; }
    float DiffMantinenceNuValue(const EconomiClass &o) const {
        return o.MantinenceNuValue - MantinenceNuValue;
    }
    float DiffInterestRate(const EconomiClass &o) const { return o.InterestRate - InterestRate; }
    float DiffLifeTime(const EconomiClass &o) const { return o.LifeTime - LifeTime; }
    float DiffInvestment(const EconomiClass &o) const { return o.Investment - Investment; }
    float DiffOpCost(const EconomiClass &o) const { return o.OpCost - OpCost; }
    float DiffTotalCost(const EconomiClass &o) const { return o.TotalCost - TotalCost; }
    float DiffOpNuvalue(const EconomiClass &o) const { return o.OpNuvalue - OpNuvalue; }
    float DiffTotalNuvalue(const EconomiClass &o) const { return o.TotalNuvalue - TotalNuvalue; }

    // Years until the investment pays back against `other`: 0 when this object's investment is 0.01
    // or less.
    float PayBackTime(const EconomiClass &other) const;
};

// The pair's refresh after a run, after the economy dialog's OK and after the life-cycle window's OK:
// the current object first, then the reference object from it.
void RefreshEconomyPair(EconomiClass &Economy, EconomiClass &EconomyRef, const RunEnergies &run,
                        const EconomyValues &values, const ReferenceRecord &record);

} // namespace qel
