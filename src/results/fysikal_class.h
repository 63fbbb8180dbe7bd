#pragma once
// One result quantity of the building: power, maximum power, energy and the costs of power and energy,
// each for the whole day (index 0), the day part (1) and the night part (2), with a long and a short name.
// Power is in W, energy in Wh (power times hours), costs in the unit of the price that multiplied them.
//
// Quantities are shared: a result set hands out its component objects themselves, so every operation
// here changes the object that the set holds (see FysikalRef).
#include "results/result_support.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qel {

class FysikalClass;
// A component reference of a result set. It may be empty: a setter may store an empty reference.
using FysikalRef = std::shared_ptr<FysikalClass>;

class FysikalClass {
public:
    using Values = std::array<float, 3>;

    // The largest energy the Ene setter stores, Wh.
    static constexpr double kEnergyLimit = 1.0e12;

    // ---- Properties ----
    // An index below 0 or above 2 reads 0 and stores nothing; otherwise it is rounded half to even.
    // Setters store the value as a Single (overflow error beyond its range, nothing changed). The Ene
    // setter alone stores 1.0E12 in place of a larger value.
    float Eff(int Index) const { return inRange(Index) ? eff_[Index] : 0.0f; }
    float Maxeff(int Index) const { return inRange(Index) ? maxeff_[Index] : 0.0f; }
    float Ene(int Index) const { return inRange(Index) ? ene_[Index] : 0.0f; }
    float KostEff(int Index) const { return inRange(Index) ? kostEff_[Index] : 0.0f; }
    float KostEne(int Index) const { return inRange(Index) ? kostEne_[Index] : 0.0f; }
    float Eff(double Index) const { return get(eff_, Index); }
    float Maxeff(double Index) const { return get(maxeff_, Index); }
    float Ene(double Index) const { return get(ene_, Index); }
    float KostEff(double Index) const { return get(kostEff_, Index); }
    float KostEne(double Index) const { return get(kostEne_, Index); }

    void setEff(int Index, double Vdata) { set(eff_, Index, Vdata); }
    void setMaxeff(int Index, double Vdata) { set(maxeff_, Index, Vdata); }
    void setEne(int Index, double Vdata) { set(ene_, Index, Vdata > kEnergyLimit ? kEnergyLimit : Vdata); }
    void setKostEff(int Index, double Vdata) { set(kostEff_, Index, Vdata); }
    void setKostEne(int Index, double Vdata) { set(kostEne_, Index, Vdata); }
    void setEff(double Index, double Vdata) { set(eff_, Index, Vdata); }
    void setMaxeff(double Index, double Vdata) { set(maxeff_, Index, Vdata); }
    void setEne(double Index, double Vdata) { set(ene_, Index, Vdata > kEnergyLimit ? kEnergyLimit : Vdata); }
    void setKostEff(double Index, double Vdata) { set(kostEff_, Index, Vdata); }
    void setKostEne(double Index, double Vdata) { set(kostEne_, Index, Vdata); }

    const std::string &Namn() const { return namn_; }
    const std::string &sNamn() const { return sNamn_; }
    void setNamn(std::string Vdata) { namn_ = std::move(Vdata); }
    void setsNamn(std::string Vdata) { sNamn_ = std::move(Vdata); }

    // The arrays as they are, for readers that take all three values.
    const Values &EffValues() const { return eff_; }
    const Values &MaxeffValues() const { return maxeff_; }
    const Values &EneValues() const { return ene_; }
    const Values &KostEffValues() const { return kostEff_; }
    const Values &KostEneValues() const { return kostEne_; }

    // ---- Copying, clearing, naming ----
    // All fifteen values and both names of InFysikal, stored directly (an energy above the limit stays).
    void CopyOf(const FysikalClass &InFysikal);
    void SetTo(const FysikalClass &InFysikal) { CopyOf(InFysikal); }
    void SET_ONE(const FysikalClass &Indata) { CopyOf(Indata); }
    // Eff and Ene of Indata through this object's setters (so the energy limit applies).
    void Equal(const FysikalClass &Indata);
    // Writes everything into InUnit through its setters, creating InUnit when it is empty.
    void GiveDataTo(FysikalRef &InUnit) const;
    void SetNew(); // all fifteen values 0, names kept
    // The power, the energy and the cost of energy of all three day parts set to 0 where asked, as their
    // setters store a 0.
    void clearValues(bool power, bool energy, bool energyCost) {
        if (power)
            eff_ = {};
        if (energy)
            ene_ = {};
        if (energyCost)
            kostEne_ = {};
    }
    void Zero();       // Eff and Ene 0
    void ZeroEffect(); // Eff 0
    // Namn and sNamn from the user texts NameNr and ShortNameNr, in that order.
    void Rename(std::int16_t NameNr, std::int16_t ShortNameNr, const UserTexts &texts);

    // ---- Accumulation ----
    void SumEne();
    void SetSumEne();
    void SumDay(); // Eff(0) and KostEff(0) are left as they are
    void MultiplyEnergy(float Multiplic);
    void EneK(int Index, float Correc);
    void CalcCost(float Value, int Period);
    void AddSimp(float Value, int DayPart);
    // Energy of the day part grows by Value x Time (power x hours); its power rises to Value.
    void AddSimpX(float Value, float Time, int DayPart);
    void SetMax(float Value, int DayPart);
    // What AddSimp, SetMax or the Ene setter of a day part (0 to 2) would store, worked out and checked
    // beforehand.
    void storeAdded(int DayPart, float Energy, float Power) {
        ene_[static_cast<std::size_t>(DayPart)] = Energy;
        eff_[static_cast<std::size_t>(DayPart)] = Power;
    }
    void storeMax(int DayPart, float Power) { eff_[static_cast<std::size_t>(DayPart)] = Power; }
    void storeEne(int DayPart, float Energy) { ene_[static_cast<std::size_t>(DayPart)] = Energy; }
    // What SetSumEne stores, worked out and checked beforehand.
    void storeSums(float Energy, float EnergyCost) {
        ene_[0] = Energy;
        kostEne_[0] = EnergyCost;
    }
    // What the Ene setter stores of a Single: the limit in place of a larger energy.
    static float limitedEnergy(float Energy) {
        return static_cast<double>(Energy) > kEnergyLimit ? static_cast<float>(kEnergyLimit) : Energy;
    }
    // What the Ene setter of a day part stores of a Single (which cannot overflow one): the limit in place
    // of a larger energy.
    void storeEneOfSingle(int DayPart, float Energy) {
        ene_[static_cast<std::size_t>(DayPart)] = limitedEnergy(Energy);
    }
    void InitMax(double Period, double tempi, double calcul, double Zero = 1.0);
    // The same for a day part and class given as whole numbers, as the run gives them: nothing to round.
    void InitMax(int Period, int tempi, double calcul, double Zero = 1.0);
    void SetMin(float NU);
    void AddTo(const FysikalClass &InFysikal) { addWeighted(InFysikal, 1.0f); }
    void AddOneTime(const FysikalClass &InFysikal, float Time) { addWeighted(InFysikal, Time); }
    void AddToMonth(const FysikalClass &InFysikal, float Factor) { addWeighted(InFysikal, Factor); }
    void AddOne(const FysikalClass &Indata);
    // Adds the month quantity Indata scaled by its counted days Factor; Indata changes too.
    void AddSimpMonth(FysikalClass &Indata, float Factor, std::int16_t Month);
    void SubWith(const FysikalClass &Indata, float Faktor);
    // Combination over time: energies add weighted, powers keep the larger. Names become those of
    // InData_3 followed by "*". The object may be one of the operands.
    void AddTime(const FysikalClass &InData_2, const FysikalClass &InData_3, double TimeMulti = 1.0);
    // Combination over area: all five arrays add weighted.
    void AddArea(const FysikalClass &InData_2, const FysikalClass &InData_3, double AreaMulti = 1.0);
    void Add(const FysikalClass &InData_2, const FysikalClass &InData_3, double TimeMulti = 1.0,
             double AreaMulti = 1.0);

private:
    static bool inRange(int i) { return i >= 0 && i <= 2; }
    void raiseMax(int p, int t, double calcul, double Zero);
    static float get(const Values &a, double index);
    static void set(Values &a, int index, double v) {
        if (!inRange(index))
            return;
        a[static_cast<std::size_t>(index)] = vb::toSingle(v);
    }
    static void set(Values &a, double index, double v);
    static int dayPartIndex(int i); // subscript error outside 0..2
    void addWeighted(const FysikalClass &in, float w);
    void addOneSumsChecked(const FysikalClass &Indata);
    void starNames(const FysikalClass &in);
    template <class Power, class Energy>
    void combine(const FysikalClass &a, const FysikalClass &b, Power power, Energy energy);

    // The powers and their costs lie side by side, so that AddOne takes their maxima as one row of six.
    Values eff_{};
    Values kostEff_{};
    Values ene_{};
    Values kostEne_{};
    Values maxeff_{};
    std::string namn_;
    std::string sNamn_;
};
static_assert(sizeof(FysikalClass::Values) == 3 * sizeof(float));

// Inline: the transmission parts of every month set are summed this way.
inline void FysikalClass::SetSumEne() {
    ene_[0] = checkedSingle(ene_[1] + ene_[2]);
    kostEne_[0] = checkedSingle(kostEne_[1] + kostEne_[2]);
}

// Inline: the month results' person and solar parts are booked this way class by class.
inline void FysikalClass::AddSimpX(float Value, float Time, int DayPart) {
    if (!inRange(DayPart))
        throw vb::SubscriptOutOfRange();
    const int p = DayPart;
    const float product = Value * Time;
    ene_[p] = checkedSingle(product + ene_[p]);
    eff_[p] = LargerOf(eff_[p], Value);
}

// Inline: the month sets are added up into the year's component by component.
inline void FysikalClass::AddOne(const FysikalClass &Indata) {
#if defined(__SSE2__)
    // _mm_max_ps(x, m) is x > m ? x : m lane by lane (m where either is not a number), as below: the three
    // powers and the first power cost in four lanes, the other two costs in two.
    float *const mine = eff_.data();
    const float *const theirs = Indata.eff_.data();
    _mm_storeu_ps(mine, _mm_max_ps(_mm_loadu_ps(theirs), _mm_loadu_ps(mine)));
    const auto two = [](const float *x) {
        return _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(x)));
    };
    _mm_storel_epi64(reinterpret_cast<__m128i *>(mine + 4),
                     _mm_castps_si128(_mm_max_ps(two(theirs + 4), two(mine + 4))));
#else
    for (std::size_t i = 0; i <= 2; ++i)
        eff_[i] = Indata.eff_[i] > eff_[i] ? Indata.eff_[i] : eff_[i];
    for (std::size_t i = 0; i <= 2; ++i)
        kostEff_[i] = Indata.kostEff_[i] > kostEff_[i] ? Indata.kostEff_[i] : kostEff_[i];
#endif
    const float e1 = ene_[1] + Indata.ene_[1];
    const float e2 = ene_[2] + Indata.ene_[2];
    const float e0 = e1 + e2;
    const float k1 = kostEne_[1] + Indata.kostEne_[1];
    const float k2 = kostEne_[2] + Indata.kostEne_[2];
    const float k0 = k1 + k2;
    // A sum that is no finite Single makes its total none either, and so the sum of both totals: one
    // check for the six. Only then are they formed one by one, so that the overflow stops where it arose.
    if (std::isfinite(e0 + k0)) [[likely]] {
        ene_ = {e0, e1, e2};
        kostEne_ = {k0, k1, k2};
        return;
    }
    addOneSumsChecked(Indata);
}

// Inline: the run raises a class's power this way in every day part.
inline void FysikalClass::InitMax(double Period, double tempi, double calcul, double Zero) {
    raiseMax(vb::CInt(Period), vb::CInt(tempi), calcul, Zero);
}

inline void FysikalClass::InitMax(int Period, int tempi, double calcul, double Zero) {
    // What CInt gives a whole number: itself, or Overflow beyond an Integer.
    if (Period < -32768 || Period > 32767)
        vb::throwOverflow(Period);
    if (tempi < -32768 || tempi > 32767)
        vb::throwOverflow(tempi);
    raiseMax(Period, tempi, calcul, Zero);
}

inline void FysikalClass::raiseMax(int p, int t, double calcul, double Zero) {
    if (p < 0 || p > 2 || t < kClassMin || t > kClassMax)
        throw vb::SubscriptOutOfRange();
    double v = eff_[p];
    if (v < calcul)
        v = calcul;
    if (Zero == 0.0 && v < 0.0)
        eff_[p] = 0.0f;
    else
        eff_[p] = vb::toSingle(v);
}

} // namespace qel
