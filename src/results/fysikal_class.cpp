/*
 * Stores, adds up and combines the figures of one quantity. Energies and their costs grow by sums
 * that are checked before they are stored, while powers are in several operations kept as the
 * larger value. Some operations change a single slot and leave the total in slot 0 to a later
 * SumEne, SumDay or SetSumEne. AddTime, AddArea and Add overwrite this object through combine and
 * differ in the functions they hand it, whereas addWeighted adds to what is there.
 */
#include "results/fysikal_class.h"

#include <cmath>

namespace qel {

// ---- Properties ----------------------------------------------------------------------------------

float FysikalClass::get(const Values &a, double index) {
    // The range is tested before rounding, so 1.5 reads slot 2 and 0.5 slot 0, but 2.4 reads 0
    // although it would round to 2.
    if (index < 0.0 || index > 2.0)
        return 0.0f;
    return a[static_cast<std::size_t>(vb::CInt(index))];
}

void FysikalClass::set(Values &a, double index, double v) {
    if (index < 0.0 || index > 2.0)
        return;
    const auto i = static_cast<std::size_t>(vb::CInt(index));
    a[i] = vb::toSingle(v);
}

int FysikalClass::dayPartIndex(int i) {
    if (!inRange(i))
        throw vb::SubscriptOutOfRange();
    return i;
}

// ---- Copying, clearing, naming -------------------------------------------------------------------

void FysikalClass::CopyOf(const FysikalClass &InFysikal) {
    if (&InFysikal == this)
        return;
    eff_ = InFysikal.eff_;
    ene_ = InFysikal.ene_;
    kostEff_ = InFysikal.kostEff_;
    kostEne_ = InFysikal.kostEne_;
    maxeff_ = InFysikal.maxeff_;
    // A copy mostly goes between sets named alike (the store and its kept copy): equal names stay.
    if (namn_ != InFysikal.namn_)
        namn_ = InFysikal.namn_;
    if (sNamn_ != InFysikal.sNamn_)
        sNamn_ = InFysikal.sNamn_;
}

void FysikalClass::Equal(const FysikalClass &Indata) {
    for (int i = 0; i <= 2; ++i)
        setEff(i, Indata.Eff(i));
    for (int i = 0; i <= 2; ++i)
        setEne(i, Indata.Ene(i));
}

void FysikalClass::GiveDataTo(FysikalRef &InUnit) const {
    if (!InUnit)
        InUnit = std::make_shared<FysikalClass>();
    FysikalClass &to = *InUnit;
    // Read from a copy: InUnit may be this object.
    const FysikalClass from = *this;
    for (int i = 0; i <= 2; ++i) {
        to.setEff(i, from.eff_[i]);
        to.setMaxeff(i, from.maxeff_[i]);
        // The setter caps each slot by itself: parts of 8e11 each with a total of 1.6e12 arrive as
        // 8e11, 8e11 and 1e12, so the total is then no longer their sum.
        to.setEne(i, from.ene_[i]);
        to.setKostEff(i, from.kostEff_[i]);
        to.setKostEne(i, from.kostEne_[i]);
    }
    to.setNamn(from.namn_);
    to.setsNamn(from.sNamn_);
}

void FysikalClass::SetNew() {
    eff_ = {};
    ene_ = {};
    kostEff_ = {};
    kostEne_ = {};
    maxeff_ = {};
}

void FysikalClass::Zero() {
    eff_ = {};
    ene_ = {};
}

void FysikalClass::ZeroEffect() {
    eff_ = {};
}

void FysikalClass::Rename(std::int16_t NameNr, std::int16_t ShortNameNr, const UserTexts &texts) {
    setNamn(texts.Strings(NameNr));
    setsNamn(texts.Strings(ShortNameNr));
}

// ---- Accumulation --------------------------------------------------------------------------------

void FysikalClass::SumEne() {
    ene_[0] = checkedSingle(ene_[1] + ene_[2]);
}

void FysikalClass::SumDay() {
    ene_[0] = checkedSingle(ene_[1] + ene_[2]);
    kostEne_[0] = checkedSingle(kostEne_[1] + kostEne_[2]);
}

void FysikalClass::MultiplyEnergy(float Multiplic) {
    ene_[1] = checkedSingle(ene_[1] * Multiplic);
    ene_[2] = checkedSingle(ene_[2] * Multiplic);
    ene_[0] = checkedSingle(ene_[1] + ene_[2]);
}

void FysikalClass::EneK(int Index, float Correc) {
    if (!inRange(Index))
        return;
    ene_[Index] = checkedSingle(ene_[Index] + ene_[Index] * Correc);
    eff_[Index] = checkedSingle(eff_[Index] + eff_[Index] * Correc);
}

void FysikalClass::CalcCost(float Value, int Period) {
    const int p = dayPartIndex(Period);
    kostEff_[p] = checkedSingle(kostEff_[p] * Value);
    kostEne_[p] = checkedSingle(kostEne_[p] * Value);
}

void FysikalClass::AddSimp(float Value, int DayPart) {
    const int p = dayPartIndex(DayPart);
    ene_[p] = checkedSingle(ene_[p] + Value);
}

void FysikalClass::SetMax(float Value, int DayPart) {
    const int p = dayPartIndex(DayPart);
    eff_[p] = LargerOf(Value, eff_[p]);
}

// Works on magnitudes: with NU 5, a 2 and a -3 both become 5 while -8 stays. Each slot is raised
// by itself, so three energies of 0 become 5, 5 and 5.
void FysikalClass::SetMin(float NU) {
    for (float *x : {&eff_[1], &eff_[2], &eff_[0], &ene_[1], &ene_[2], &ene_[0]})
        if (std::fabs(*x) < NU)
            *x = NU;
}

// w scales the energies and their costs but not the powers. With w 2, powers 300 and 400 give 400,
// and energies 100 and 50 give 200. Slot 0 is added from in's slot 0 and not remade from the
// parts.
void FysikalClass::addWeighted(const FysikalClass &in, float w) {
    for (int i = 0; i <= 2; ++i)
        eff_[i] = LargerOf(eff_[i], in.eff_[i]);
    namn_ += in.namn_;
    sNamn_ += in.sNamn_;
    for (int i = 0; i <= 2; ++i)
        ene_[i] = checkedSingle(ene_[i] + w * in.ene_[i]);
    for (int i = 0; i <= 2; ++i)
        kostEff_[i] = LargerOf(kostEff_[i], in.kostEff_[i]);
    for (int i = 0; i <= 2; ++i)
        kostEne_[i] = checkedSingle(kostEne_[i] + w * in.kostEne_[i]);
    for (int i = 0; i <= 2; ++i)
        maxeff_[i] = LargerOf(maxeff_[i], in.maxeff_[i]);
}

// AddOne's energies and costs one by one, each checked as it is stored.
void FysikalClass::addOneSumsChecked(const FysikalClass &Indata) {
    // Parts come before their total, and energies before costs; at an overflow the sums ahead of
    // it are already stored, as are the maxima that AddOne took first.
    ene_[1] = checkedSingle(ene_[1] + Indata.ene_[1]);
    ene_[2] = checkedSingle(ene_[2] + Indata.ene_[2]);
    ene_[0] = checkedSingle(ene_[1] + ene_[2]);
    kostEne_[1] = checkedSingle(kostEne_[1] + Indata.kostEne_[1]);
    kostEne_[2] = checkedSingle(kostEne_[2] + Indata.kostEne_[2]);
    kostEne_[0] = checkedSingle(kostEne_[1] + kostEne_[2]);
}

void FysikalClass::AddSimpMonth(FysikalClass &Indata, float Factor, std::int16_t Month) {
    if (Factor > 0.0f) {
        const double days = DaysInMonth(Month);
        // Factor is the counted days: 10 of 30 days turn 300 into 100. The scaled values are
        // written back to Indata, so passing it a second time would scale it again.
        Indata.setEne(1, static_cast<double>(Factor) * Indata.Ene(1) / days);
        Indata.setEne(2, static_cast<double>(Factor) * Indata.Ene(2) / days);
        Indata.setEne(0, static_cast<double>(Indata.Ene(1)) + Indata.Ene(2));
        ene_[1] = checkedSingle(ene_[1] + Indata.ene_[1]);
        ene_[2] = checkedSingle(ene_[2] + Indata.ene_[2]);
        ene_[0] = checkedSingle(ene_[1] + ene_[2]);
        eff_[1] = LargerOf(eff_[1], Indata.eff_[1]);
        eff_[2] = LargerOf(eff_[2], Indata.eff_[2]);
        eff_[0] = LargerOf(eff_[1], eff_[2]);
        return;
    }
    // Without counted days the month counts as zeros: powers below 0 rise to 0, the energies here
    // stay, and Indata's powers and energies are cleared.
    eff_[1] = LargerOf(eff_[1], 0.0f);
    eff_[2] = LargerOf(eff_[2], 0.0f);
    eff_[0] = LargerOf(eff_[1], eff_[2]);
    for (int i : {1, 2, 0})
        Indata.setEff(i, 0.0);
    for (int i : {1, 2, 0})
        Indata.setEne(i, 0.0);
}

void FysikalClass::SubWith(const FysikalClass &Indata, float Faktor) {
    for (int i = 0; i <= 2; ++i)
        ene_[i] = checkedSingle(ene_[i] - Faktor * Indata.ene_[i]);
    // A shortfall in one part is taken from the other while their sum is positive: 30 and 70 less
    // 50 and 10 give -20 and 60, which become 0 and 40, with slot 0 set to 40.
    if (ene_[1] < 0.0f && ene_[1] + ene_[2] > 0.0f) {
        ene_[2] = ene_[1] + ene_[2];
        ene_[1] = 0.0f;
        ene_[0] = ene_[2];
    }
    if (ene_[2] < 0.0f && ene_[1] + ene_[2] > 0.0f) {
        ene_[1] = ene_[1] + ene_[2];
        ene_[2] = 0.0f;
        ene_[0] = ene_[1];
    }
    if (ene_[2] < 0.0f && ene_[1] + ene_[2] <= 0.0f)
        ene_ = {};
}

void FysikalClass::starNames(const FysikalClass &in) {
    namn_ = in.namn_ + "*";
    sNamn_ = in.sNamn_ + "*";
}

namespace {
float weighted(float a, double w, float b) {
    // Worked out in double, so that only the finished sum is rounded to a Single and checked.
    return checkedSingle(static_cast<double>(a) + w * static_cast<double>(b));
}
// The peak of two day types. Cooling powers are booked negative: taking the larger value would keep the
// cleared 0 of a fresh week over a cooling peak, and of two peaks the smaller one.
float peak(float a, float b) {
    const float fa = std::fabs(a), fb = std::fabs(b);
    return fa > fb ? a : fb > fa ? b : MaxValue(a, b);
}
} // namespace

// Each day part's five figures from a's and b's: the powers through power, the energies through energy.
template <class Power, class Energy>
void FysikalClass::combine(const FysikalClass &a, const FysikalClass &b, Power power, Energy energy) {
    // Each result comes from the same slot of the same figure in a and b, so this object may be a
    // or b. The names come from b even when all values are taken from a.
    for (std::size_t i = 0; i <= 2; ++i) {
        eff_[i] = power(a.eff_[i], b.eff_[i]);
        maxeff_[i] = power(a.maxeff_[i], b.maxeff_[i]);
        kostEff_[i] = power(a.kostEff_[i], b.kostEff_[i]);
        ene_[i] = energy(a.ene_[i], b.ene_[i]);
        kostEne_[i] = energy(a.kostEne_[i], b.kostEne_[i]);
    }
    starNames(b);
}

namespace {
float first(float a, float) {
    return a;
}
} // namespace

void FysikalClass::AddTime(const FysikalClass &InData_2, const FysikalClass &InData_3, double TimeMulti) {
    // With weight 0 InData_3 adds nothing, not even its peak; with another weight its full peak
    // counts, as powers are not weighted. Powers 1000 and -1500 with energies 5000 and 2000 at
    // weight 5 give -1500 and 15000.
    if (TimeMulti == 0.0)
        combine(InData_2, InData_3, first, first);
    else
        combine(InData_2, InData_3, peak,
                [TimeMulti](float a, float b) { return weighted(a, TimeMulti, b); });
}

void FysikalClass::AddArea(const FysikalClass &InData_2, const FysikalClass &InData_3, double AreaMulti) {
    const auto sum = [AreaMulti](float a, float b) { return weighted(a, AreaMulti, b); };
    combine(InData_2, InData_3, sum, sum);
}

void FysikalClass::Add(const FysikalClass &InData_2, const FysikalClass &InData_3, double TimeMulti,
                       double AreaMulti) {
    if (AreaMulti == 0.0) {
        combine(InData_2, InData_3, first, first);
        return;
    }
    // The area scales both kinds, the time the energies alone. With area 2, time 3 and figures 100
    // and 60, the power is the larger of 100 and 120, the energy 100 + 6 * 60 = 460.
    combine(
        InData_2, InData_3,
        [AreaMulti](float a, float b) { return MaxValue(a, checkedSingle(AreaMulti * b)); },
        [AreaMulti, TimeMulti](float a, float b) { return weighted(a, AreaMulti * TimeMulti, b); });
}

} // namespace qel
