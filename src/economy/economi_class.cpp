/*
 * Turns a run's energies into yearly costs and present values for the current object and for the
 * reference it is compared with. EnergiesOfRun collects figures per m², SetPrecent scales them to
 * the whole building and prices them, and SetRef fills the reference from its record and the
 * finished current object. Both setters end in Calc, which reads the fields they have just filled.
 */
#include "economy/economi_class.h"

#include "economy/present_value.h"
#include "platform/vb.h"
#include "results/resultat_class.h"

namespace qel {

namespace {

float sumOfParts(FysikalClass &c) {
    return c.Ene(1) + c.Ene(2);
}

} // namespace

RunEnergies EnergiesOfRun(ResultatClass &Resultat, float Qe_Totalyta) {
    RunEnergies run;
    run.heat = sumOfParts(Resultat.TotalHeat());
    run.electrical = sumOfParts(Resultat.ElTotal());
    run.cooling = Resultat.CoolMachDi().Ene(1) + Resultat.CoolMachDi().Ene(2) +
                  Resultat.CoolMachWaterDi().Ene(1) + Resultat.CoolMachWaterDi().Ene(2);
    // Carried along because the energies are per m² and SetPrecent needs the area to get yearly
    // totals.
    run.floorArea = Qe_Totalyta;
    return run;
}

void EconomiClass::Calc() {
    // Rent is a working field, overwritten for each kind of cost, so each ratio must be computed
    // right before the present value that uses it.
    Rent = DiscountRatio(InterestRate, HeatAlteration);
    HeatNuValue = PresentValueAt(HeatCost, Rent, LifeTime);
    Rent = DiscountRatio(InterestRate, ElectricalAlteration);
    ElectricalNuValue = PresentValueAt(ElectricalCost, Rent, LifeTime);
    Rent = DiscountRatio(InterestRate, CoolingAlteration);
    CoolingNuValue = PresentValueAt(CoolingCost, Rent, LifeTime);
    Rent = DiscountRatio(InterestRate, MantinenceAlteration);
    MantinenceNuValue = PresentValueAt(MantinenceCost, Rent, LifeTime);
    OpNuvalue = ElectricalNuValue + HeatNuValue + CoolingNuValue + MantinenceNuValue;
    // The investment is added undiscounted, unlike the yearly costs.
    TotalNuvalue = OpNuvalue + Investment;
}

void EconomiClass::SetPrecent(const RunEnergies &run, const EconomyValues &v) {
    // Per m² times area, divided by 1000 to reach kWh: 50000 on 120 m² gives 6000.
    HeatEnergy = run.heat * run.floorArea / 1000.0f;
    HeatPrice = v.EnergyCost0;
    HeatAlteration = v.Energiprisökning0;
    // Int drops the fraction, so each energy cost is a whole amount: 5400.9 becomes 5400. The
    // totals add these cut figures.
    HeatCost = vb::Int(HeatPrice * HeatEnergy);
    ElectricalEnergy = run.electrical * run.floorArea / 1000.0f;
    ElectricalPrice = v.EnergyCost1;
    ElectricalAlteration = v.Energiprisökning1;
    ElectricalCost = vb::Int(ElectricalPrice * ElectricalEnergy);
    CoolingEnergy = run.cooling * run.floorArea / 1000.0f;
    CoolingPrice = v.EnergyCost2;
    CoolingAlteration = v.Energiprisökning2;
    CoolingCost = vb::Int(CoolingPrice * CoolingEnergy);
    Mantinence = v.Kostnadt;
    // Maintenance comes as a yearly amount, so it has no price and serves as quantity and cost
    // alike.
    MantinencePrice = 0;
    MantinenceCost = v.Kostnadt;
    MantinenceAlteration = v.Energiprisökning3;
    OpCost = HeatCost + ElectricalCost + CoolingCost + v.Kostnadt;
    Investment = v.InvestCost;
    InterestRate = v.Kalkylränta;
    LifeTime = v.Kalkylperiod;
    TotalCost = OpCost + Investment;
    // Must come last: it needs the costs, price changes, interest rate, period and investment set
    // above.
    Calc();
}

void EconomiClass::SetRef(const EconomiClass &Precent, const ReferenceRecord &r) {
    // The record's own price changes and prices where it fixes them, else the current object's.
    const bool ownChanges = r.RefÖkningsfix != 0;
    HeatAlteration = ownChanges ? r.RefHeatAlteration : Precent.HeatAlteration;
    ElectricalAlteration = ownChanges ? r.RefElectricalAlteration : Precent.ElectricalAlteration;
    CoolingAlteration = ownChanges ? r.RefCoolingAlteration : Precent.CoolingAlteration;
    MantinenceAlteration = ownChanges ? r.RefMantinenceAlteration : Precent.MantinenceAlteration;
    const bool ownPrices = r.RefPrisfix != 0;
    HeatPrice = ownPrices ? r.RefHeatPrice : Precent.HeatPrice;
    ElectricalPrice = ownPrices ? r.RefElectricalPrice : Precent.ElectricalPrice;
    CoolingPrice = ownPrices ? r.RefCoolingPrice : Precent.CoolingPrice;
    MantinencePrice = ownPrices ? r.RefMantinencePrice : Precent.MantinencePrice;
    // Rate and period each have their own lock, independent of those for price changes and prices,
    // so a reference can mix record and current figures.
    InterestRate = r.RefRentfix != 0 ? r.RefInterestRate : Precent.InterestRate;
    LifeTime = r.RefPeriodfix != 0 ? r.RefLifeTime : Precent.LifeTime;

    // The record holds MWh; the object keeps kWh like the current one.
    HeatEnergy = r.RefHeatEnergy * 1000.0f;
    // Costs are worked out anew from the energy and the price chosen above, so with the price lock
    // off they follow the current object's prices.
    HeatCost = vb::Int(HeatEnergy * HeatPrice);
    ElectricalEnergy = r.RefElectricalEnergy * 1000.0f;
    ElectricalCost = vb::Int(ElectricalEnergy * ElectricalPrice);
    CoolingEnergy = r.RefCoolingEnergy * 1000.0f;
    CoolingCost = vb::Int(CoolingEnergy * CoolingPrice);
    Mantinence = r.RefMantinence;
    MantinenceCost = r.RefMantinence;
    Investment = r.RefInvestment;
    OpCost = HeatCost + ElectricalCost + CoolingCost + MantinenceCost;
    TotalCost = OpCost + Investment;
    Calc();
}

float EconomiClass::PayBackTime(const EconomiClass &other) const {
    // Keeps a zero or tiny investment out of the division; the negated form catches NaN as well.
    if (!(Investment > 0.01f))
        return 0.0f;
    return (other.TotalNuvalue - TotalNuvalue) / Investment;
}

void RefreshEconomyPair(EconomiClass &Economy, EconomiClass &EconomyRef, const RunEnergies &run,
                        const EconomyValues &values, const ReferenceRecord &record) {
    // SetRef copies unlocked figures from Economy; in the reverse order the reference would take
    // over those of the previous refresh.
    Economy.SetPrecent(run, values);
    EconomyRef.SetRef(Economy, record);
}

} // namespace qel
