/*
 * Answers the report values' questions about the two cases by enum. figure reads one plain member
 * of a single EconomiClass, while difference calls the EconomiClass method named like the enum
 * value. Nothing is copied or cached: the pair holds two references, so each call reads the cases
 * as they are at that moment, and both must outlive the pair.
 */
#include "reports/economy_pair.h"

namespace qel::reports {

// Static and given the object to read, so current and reference share this one switch and differ
// only in passing cur_ or ref_. A new EconomyFigure needs its own case here, or it reads as 0.
float EconomiPair::figure(const EconomiClass &e, EconomyFigure f) {
    using F = EconomyFigure;
    switch (f) {
    case F::HeatPrice:
        return e.HeatPrice;
    case F::HeatAlteration:
        return e.HeatAlteration;
    case F::HeatCost:
        return e.HeatCost;
    case F::ElectricalPrice:
        return e.ElectricalPrice;
    case F::ElectricalAlteration:
        return e.ElectricalAlteration;
    case F::ElectricalCost:
        return e.ElectricalCost;
    case F::CoolingPrice:
        return e.CoolingPrice;
    case F::CoolingAlteration:
        return e.CoolingAlteration;
    case F::CoolingCost:
        return e.CoolingCost;
    case F::MantinenceAlteration:
        return e.MantinenceAlteration;
    case F::MantinenceCost:
        return e.MantinenceCost;
    case F::InterestRate:
        return e.InterestRate;
    case F::LifeTime:
        return e.LifeTime;
    case F::Investment:
        return e.Investment;
    case F::OpCost:
        return e.OpCost;
    case F::OpNuvalue:
        return e.OpNuvalue;
    case F::TotalNuvalue:
        return e.TotalNuvalue;
    }
    // Reached only by a value without a case above; a caller cannot tell this 0 from a figure that
    // is 0.
    return 0;
}

// The current case is the object and the reference its argument throughout, the same way round as
// in payBackTime. Exchanging the two changes which case is compared with which.
float EconomiPair::difference(EconomyDifference d) const {
    using D = EconomyDifference;
    const EconomiClass &c = cur_, &r = ref_;
    switch (d) {
    case D::DiffHeatEnergy:
        return c.DiffHeatEnergy(r);
    case D::DiffHeatPrice:
        return c.DiffHeatPrice(r);
    case D::DiffHeatAlteration:
        return c.DiffHeatAlteration(r);
    case D::DiffHeatCost:
        return c.DiffHeatCost(r);
    case D::DiffHeatNuValue:
        return c.DiffHeatNuValue(r);
    case D::DiffElectricalEnergy:
        return c.DiffElectricalEnergy(r);
    case D::DiffElectricalPrice:
        return c.DiffElectricalPrice(r);
    case D::DiffElectricalAlteration:
        return c.DiffElectricalAlteration(r);
    case D::DiffElectricalCost:
        return c.DiffElectricalCost(r);
    case D::DiffElectricalNuValue:
        return c.DiffElectricalNuValue(r);
    case D::DiffCoolingEnergy:
        return c.DiffCoolingEnergy(r);
    case D::DiffCoolingPrice:
        return c.DiffCoolingPrice(r);
    case D::DiffCoolingAlteration:
        return c.DiffCoolingAlteration(r);
    case D::DiffCoolingCost:
        return c.DiffCoolingCost(r);
    case D::DiffCoolingNuValue:
        return c.DiffCoolingNuValue(r);
    case D::DiffMantinence:
        return c.DiffMantinence(r);
    case D::DiffMantinencePrice:
        return c.DiffMantinencePrice(r);
    case D::DiffMantinenceAlteration:
        return c.DiffMantinenceAlteration(r);
    case D::DiffMantinenceCost:
        return c.DiffMantinenceCost(r);
    case D::DiffMantinenceNuValue:
        return c.DiffMantinenceNuValue(r);
    case D::DiffInterestRate:
        return c.DiffInterestRate(r);
    case D::DiffLifeTime:
        return c.DiffLifeTime(r);
    case D::DiffInvestment:
        return c.DiffInvestment(r);
    case D::DiffOpCost:
        return c.DiffOpCost(r);
    case D::DiffTotalCost:
        return c.DiffTotalCost(r);
    case D::DiffOpNuvalue:
        return c.DiffOpNuvalue(r);
    case D::DiffTotalNuvalue:
        return c.DiffTotalNuvalue(r);
    }
    // As in figure, a value without a case gives 0.
    return 0;
}

} // namespace qel::reports
