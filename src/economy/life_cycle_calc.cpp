/*
 * Turns the entered energies, prices, rates, periods and investments of five alternatives into
 * yearly costs, present values and differences against a reference. Callers set inputs through the
 * setters and then run Calc, since no setter recalculates and the results stay as the last Calc
 * left them. Calc first spreads the values kept equal from alternative A, then works out each
 * alternative by itself, and finally compares them all with the reference. SetEqual moves the
 * inputs from one object to another, so a copy can be edited apart and handed back.
 */
#include "economy/life_cycle_calc.h"

#include "economy/present_value.h"

namespace qel {

namespace {

constexpr int kFirst = 0;
constexpr int kLast = 4; // alternatives E; slot 5 is never shown nor computed

// The value is read before the loop, and slot 5 is not written unless the constants above change.
void copyOthers(MultiCalkyl::Column &column, int index) {
    const float value = column.at(index);
    for (int i = kFirst; i <= kLast; ++i)
        if (i != index)
            column.at(i) = value;
}

} // namespace

// Results start at 1 as well, so they mean nothing before the first Calc.
MultiCalkyl::MultiCalkyl(const std::string &defaultDescript) {
    for (int i = kFirst; i <= kLast; ++i) {
        descript_.at(i) = defaultDescript;
        energivh_.at(i) = 1;
        EnergyCostH_.at(i) = 1;
        kostnadh_.at(i) = 1;
        EnergyCostE_.at(i) = 1;
        EnergyCostC_.at(i) = 1;
        Kalkylränta_.at(i) = 5;
        Kalkylperiod_.at(i) = 5;
        InvestCost_.at(i) = 1;
        for (Column *c : {&SummaKostnad_, &NuvärdeDrift_, &NuvärdeTotal_, &DiffKostnadDrift_,
                          &DiffNuvärdeDrift_, &DiffInvest_, &DiffNuvärdeTotal_, &PayOffTime_})
            c->at(i) = 1;
    }
}

void MultiCalkyl::SetSameEqualRealPriceAlternation(int index) {
    copyOthers(EnergiprisökningH_, index);
    copyOthers(EnergiprisökningE_, index);
    copyOthers(EnergiprisökningC_, index);
    copyOthers(EnergiprisökningF_, index);
}

void MultiCalkyl::SetSameEnergyCost(int index) {
    copyOthers(EnergyCostH_, index);
    copyOthers(EnergyCostE_, index);
    copyOthers(EnergyCostC_, index);
}

void MultiCalkyl::SetSameEqualPeriod(int index) {
    copyOthers(Kalkylperiod_, index);
}

void MultiCalkyl::SetSameEqualRänta(int index) {
    copyOthers(Kalkylränta_, index);
}

// Rate and period are the alternative's own; only the cost and its real price change differ
// between the energy kinds.
float MultiCalkyl::presentValue(float yearlyCost, float change, int i) const {
    return static_cast<float>(LifeCyclePresentValue(yearlyCost, Kalkylränta_.at(i), change, Kalkylperiod_.at(i)));
}

// Equal groups are spread from alternative A here, overwriting the others' inputs. An entry made
// in another column must therefore have been copied to A before this runs.
void MultiCalkyl::Calc() {
    if (vb::isOne(EqualRänta))
        SetSameEqualRänta(0);
    if (vb::isOne(EqualPeriod))
        SetSameEqualPeriod(0);
    if (vb::isOne(EqualEnergyprice))
        SetSameEnergyCost(0);
    if (vb::isOne(EqualRealPriceAlternation))
        SetSameEqualRealPriceAlternation(0);

    for (int i = kFirst; i <= kLast; ++i) {
        // The primary price picks the heat factor. Zero means the ordinary price per kWh, scaled
        // to MWh: 10 MWh at 0.8 gives 0.8 * 1000 * 10 = 8000. A positive one is used per unit of
        // energivh as it stands. A negative one gives factor 1, so energivh already holds the
        // cost.
        const float prim = EnergyCostHPrim_.at(i);
        float factor = prim;
        if (prim == 0)
            factor = EnergyCostH_.at(i) * 1000.0F;
        else if (prim < 0)
            factor = 1;
        // A directly typed cost is kept; without this test the marker -99999 would be multiplied
        // into it.
        if (energivh_.at(i) != kCostTyped)
            kostnadh_.at(i) = factor * energivh_.at(i);
        nuvärdeh_.at(i) = presentValue(kostnadh_.at(i), EnergiprisökningH_.at(i), i);
        if (energivE_.at(i) != kCostTyped)
            kostnadE_.at(i) = EnergyCostE_.at(i) * energivE_.at(i) * 1000.0F;
        nuvärdeE_.at(i) = presentValue(kostnadE_.at(i), EnergiprisökningE_.at(i), i);
        if (energivC_.at(i) != kCostTyped)
            kostnadC_.at(i) = EnergyCostC_.at(i) * energivC_.at(i) * 1000.0F;
        nuvärdeC_.at(i) = presentValue(kostnadC_.at(i), EnergiprisökningC_.at(i), i);
        nuvärdet_.at(i) = presentValue(kostnadt_.at(i), EnergiprisökningF_.at(i), i);
        SummaKostnad_.at(i) = kostnadE_.at(i) + kostnadh_.at(i) + kostnadC_.at(i) + kostnadt_.at(i);
        NuvärdeDrift_.at(i) = nuvärdeE_.at(i) + nuvärdeh_.at(i) + nuvärdeC_.at(i) + nuvärdet_.at(i);
        NuvärdeTotal_.at(i) = InvestCost_.at(i) + NuvärdeDrift_.at(i);
    }

    // This needs a loop of its own, because the reference can be any column and its totals must be
    // ready before the first subtraction.
    const int r = Reference;
    for (int j = kFirst; j <= kLast; ++j) {
        DiffKostnadDrift_.at(j) = SummaKostnad_.at(j) - SummaKostnad_.at(r);
        DiffNuvärdeDrift_.at(j) = NuvärdeDrift_.at(j) - NuvärdeDrift_.at(r);
        DiffInvest_.at(j) = InvestCost_.at(j) - InvestCost_.at(r);
        DiffNuvärdeTotal_.at(j) = NuvärdeTotal_.at(j) - NuvärdeTotal_.at(r);
        const float d = DiffKostnadDrift_.at(j);
        // Extra investment divided by the yearly saving: 10000 more invested and 2000 less a year
        // gives -10000 / -2000 = 5 years. A cost difference within 0.001 gives 0, which avoids
        // dividing by nearly nothing and covers the reference itself.
        PayOffTime_.at(j) = (d > 0.001F || d < -0.001F) ? -DiffInvest_.at(j) / d : 0.0F;
    }
}

void MultiCalkyl::SetEqual(const MultiCalkyl &other) {
    IndataEnabled = vb::vbFalse;
    NrCol = other.NrCol;
    ShowGraph = other.ShowGraph;
    Reference = other.Reference;
    EqualEnergyprice = other.EqualEnergyprice;
    EqualRealPriceAlternation = other.EqualRealPriceAlternation;
    EqualRänta = other.EqualRänta;
    EqualPeriod = other.EqualPeriod;
    // The entered columns; the results stay until the next Calc.
    for (auto column : {&MultiCalkyl::energivh_, &MultiCalkyl::EnergyCostH_, &MultiCalkyl::EnergyCostHPrim_,
                        &MultiCalkyl::EnergiprisökningH_, &MultiCalkyl::kostnadh_, &MultiCalkyl::energivE_,
                        &MultiCalkyl::EnergyCostE_, &MultiCalkyl::EnergiprisökningE_, &MultiCalkyl::kostnadE_,
                        &MultiCalkyl::energivC_, &MultiCalkyl::EnergyCostC_, &MultiCalkyl::EnergiprisökningC_,
                        &MultiCalkyl::kostnadC_, &MultiCalkyl::kostnadt_, &MultiCalkyl::EnergiprisökningF_,
                        &MultiCalkyl::Kalkylränta_, &MultiCalkyl::Kalkylperiod_, &MultiCalkyl::InvestCost_})
        this->*column = other.*column;
    descript_ = other.descript_;
    FetchOption = other.FetchOption;
}

} // namespace qel
