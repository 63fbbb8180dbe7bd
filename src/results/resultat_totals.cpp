// The totals that finish the result of a day type once every outdoor-temperature class is booked.
#include "results/resultat_class.h"

#include <cmath>

namespace qel {

namespace {

using C = ComponentId;

// Scales one day part in place, so running it twice applies the factor twice: 2 with factor 3
// becomes 6.
void scaleEne(FysikalClass &q, int k, float factor) {
    q.setEne(k, checkedSingle(q.Ene(k) * factor));
}

// The air-side results of a building without a supply-air system.
void clearDayParts(FysikalClass &q) {
    q.setEne(1, 0.0);
    q.setEne(2, 0.0);
    q.setEff(1, 0.0);
    q.setEff(2, 0.0);
}

// Part 0 of a lost/gained pair: the day parts added, then its own whole day.
void combineParts(FysikalClass &lost, FysikalClass &gained, FysikalClass &combined) {
    // Every sum is formed before any is stored: when their total is a finite Single, so is each of them.
    // Otherwise they are formed one by one, failing where one fails. Parts that are one quantity come to
    // the same: each sum reads only what the sums before it leave unchanged.
    const FysikalClass::Values &le = lost.EneValues();
    const FysikalClass::Values &lk = lost.KostEneValues();
    const FysikalClass::Values &ge = gained.EneValues();
    const FysikalClass::Values &gk = gained.KostEneValues();
    const FysikalClass::Values &ck = combined.KostEneValues();
    // Worked example, where limitedEnergy changes nothing: lost parts 3 and 4 with gained parts 1
    // and 2 give lost0 7, gained0 3, day 4, night 6 and whole 10.
    const float lost0 = le[1] + le[2];
    const float lostCost0 = lk[1] + lk[2];
    const float gained0 = ge[1] + ge[2];
    const float gainedCost0 = gk[1] + gk[2];
    const float day = le[1] + ge[1];
    const float night = le[2] + ge[2];
    const float dayStored = FysikalClass::limitedEnergy(day);
    const float nightStored = FysikalClass::limitedEnergy(night);
    // The whole day adds the limited parts, not the raw ones, so it agrees with the two values
    // stored beside it.
    const float whole = dayStored + nightStored;
    // The whole cost adds the cost parts that combined already holds; they are not derived here
    // from the costs of lost and gained.
    const float wholeCost = ck[1] + ck[2];
    // Finite sums whose total overflows merely take the longer path below, which comes to the same
    // result.
    if (std::isfinite(lost0 + lostCost0 + gained0 + gainedCost0 + day + night + whole + wholeCost)) {
        lost.storeSums(lost0, lostCost0);
        gained.storeSums(gained0, gainedCost0);
        combined.storeEne(1, dayStored);
        combined.storeEne(2, nightStored);
        combined.storeSums(whole, wholeCost);
        return;
    }
    lost.SetSumEne();
    gained.SetSumEne();
    combined.setEne(1, checkedSingle(lost.Ene(1) + gained.Ene(1)));
    combined.setEne(2, checkedSingle(lost.Ene(2) + gained.Ene(2)));
    combined.SetSumEne();
}

} // namespace

// Takes Maxeff straight from Eff without comparing it with an earlier peak, so Eff(1) and Eff(2)
// have to be final before this runs. Part 1 is priced with the day tariff, part 2 with the night
// tariff.
void ResultatClass::sum1(float tariffDay, float tariffNight) {
    static constexpr C kMaxFromPower[] = {C::BuildingHeat, C::HeatBatt, C::HeatHX,
                                          C::SecHeat,      C::FanPart,  C::CoolHX,
                                          C::CoolMach,     C::CoolBatt, C::CoolMachWater};
    static constexpr C kPriced[] = {C::CoolMachEl, C::CoolMachDi, C::CoolMachWaterEl, C::CoolMachWaterDi};
    for (int i = 1; i <= 2; ++i) {
        const float price = i == 1 ? tariffDay : tariffNight;
        for (C id : kMaxFromPower) {
            FysikalClass &q = existing(id);
            q.setMaxeff(i, q.Eff(i));
        }
        for (C id : kPriced) {
            FysikalClass &q = existing(id);
            q.setKostEff(i, checkedSingle(q.Eff(i) * price));
            q.setMaxeff(i, q.Eff(i));
        }
    }
}

// Multiplies the booked energies in place, so it must run just once for a result. BuildingHeat,
// PersonPart, FanPart, transmission and ventilation take the class scale, the other scaled
// components the climate scale.
void ResultatClass::Sum2(double SYSTEMVAL, const vb::OffsetArray<float, 1, 2> &ClassHourScale,
                         const vb::OffsetArray<float, 1, 2> &ClimateHourScale) {
    const bool noSupplyAir = SYSTEMVAL == 4.0 || SYSTEMVAL == 5.0;
    for (int k = 1; k <= 2; ++k) {
        const float A = ClassHourScale.at(k);
        const float B = ClimateHourScale.at(k);
        scaleEne(existing(C::SecHeat), k, B);
        if (!noSupplyAir)
            scaleEne(existing(C::CoolCh), k, B);
        for (C id : {C::CoolMachEl, C::CoolMachWaterEl, C::CoolMachDi, C::CoolMachWaterDi})
            if (!noSupplyAir)
                scaleEne(existing(id), k, B);
        for (C id : {C::LightPart, C::AuxPart})
            scaleEne(existing(id), k, B);
        for (C id : {C::PersonPart, C::FanPart, C::BuildingHeat})
            scaleEne(existing(id), k, A);
        for (C id : {C::CoolHX, C::CoolBatt, C::HeatHX, C::HeatBatt})
            if (!noSupplyAir)
                scaleEne(existing(id), k, B);
    }
    if (noSupplyAir)
        for (C id : {C::CoolMachEl, C::CoolMachWaterEl, C::CoolMachDi, C::CoolMachWaterDi, C::CoolHX,
                     C::CoolBatt, C::HeatHX, C::HeatBatt})
            clearDayParts(existing(id));

    for (std::int16_t j = 0; j <= 24; ++j) {
        // Index 0 has two meanings here: in the key it is the combination of lost (1) and gained
        // (2), while Ene(0) is the whole day of parts 1 and 2.
        FysikalClass &t0 = existing(UnitKey{C::Transmission, 0, j});
        FysikalClass &t1 = existing(UnitKey{C::Transmission, 1, j});
        FysikalClass &t2 = existing(UnitKey{C::Transmission, 2, j});
        for (int k = 1; k <= 2; ++k) {
            scaleEne(t1, k, ClassHourScale.at(k));
            scaleEne(t2, k, ClassHourScale.at(k));
        }
        // The combination is built from the scaled pair and so is not scaled itself: 10 and 4 at a
        // class scale of 0.5 become 5 and 2, and t0 gets 7.
        for (int k = 1; k <= 2; ++k)
            t0.setEne(k, checkedSingle(t1.Ene(k) + t2.Ene(k)));
        if (!noSupplyAir)
            for (FysikalClass *t : {&t0, &t1, &t2})
                t->setEne(0, checkedSingle(t->Ene(1) + t->Ene(2)));
    }
    for (int k = 1; k <= 2; ++k) {
        const float A = ClassHourScale.at(k);
        // Only lost and gained are scaled; their combination, key 0, is left to
        // SetSumEne_Transmission.
        scaleEne(existing(UnitKey{C::OfriVent, 1, 0}), k, A);
        scaleEne(existing(UnitKey{C::OfriVent, 2, 0}), k, A);
        scaleEne(existing(UnitKey{C::Vent, 1, 0}), k, A);
        scaleEne(existing(UnitKey{C::Vent, 2, 0}), k, A);
    }
}

// Has to follow Sum2, because totals formed from unscaled day parts would not match the scaled
// ones. It can be repeated, since each total is rebuilt from its parts rather than added to.
void ResultatClass::SetSumEne_Transmission() {
    for (std::int16_t j = 0; j <= 24; ++j)
        combineParts(existing(UnitKey{C::Transmission, 1, j}), existing(UnitKey{C::Transmission, 2, j}),
                     existing(UnitKey{C::Transmission, 0, j}));
    combineParts(existing(UnitKey{C::OfriVent, 1, 0}), existing(UnitKey{C::OfriVent, 2, 0}),
                 existing(UnitKey{C::OfriVent, 0, 0}));
    combineParts(existing(UnitKey{C::Vent, 1, 0}), existing(UnitKey{C::Vent, 2, 0}),
                 existing(UnitKey{C::Vent, 0, 0}));
}

// Energies of the two parts add up, but for power the larger part counts: 50 and 20 give 50, not
// 70.
void ResultatClass::SetSumSolar() {
    FysikalClass &s = existing(C::SolarPart);
    s.setEne(0, checkedSingle(s.Ene(1) + s.Ene(2)));
    s.setEff(0, LargerOf(s.Eff(1), s.Eff(2)));
}

} // namespace qel
