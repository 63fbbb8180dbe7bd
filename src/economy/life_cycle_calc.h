#pragma once
// The life-cycle-cost comparison: up to five alternatives (columns A to E, index 0 to 4) with their
// energies, prices, real price changes, yearly costs, interest rate, period and investment, turned by
// Calc into yearly operating costs, present values and differences against a reference alternative.
// The arrays hold six slots as the original declared them; every loop uses 0 to 4 and slot 5 stays as
// created (SetEqual copies it).
#include "platform/offset_array.h"
#include "platform/vb.h"

#include <cstdint>
#include <string>

namespace qel {

class MultiCalkyl {
public:
    // The yearly energy that marks a yearly cost typed directly.
    static constexpr float kCostTyped = -99999.0F;

    // Alternatives A to E start with the given description (language text 3663).
    explicit MultiCalkyl(const std::string &defaultDescript = {});

    // Public fields. An option counts as on only when it is exactly 1.
    std::int16_t IndataEnabled = vb::vbTrue;
    std::int16_t NrCol = 2;
    std::int16_t ShowGraph = 1;
    std::int16_t Reference = 0;
    std::int16_t FetchOption = 1;
    float EqualEnergyprice = 1;
    float EqualRealPriceAlternation = 1;
    float EqualRänta = 1;
    float EqualPeriod = 1;
    std::string LastDiskFileDir, LastDiskFileFileName, LastDiskFileExportDir, LastDiskFileExportName;

    // Indexed properties, index 0 to 5; any other index raises vb::SubscriptOutOfRange.
    using Column = vb::OffsetArray<float, 0, 5>;
    const std::string &Descript(int i) const { return descript_.at(i); }
    void setDescript(int i, const std::string &text) { descript_.at(i) = text; }
#define QEL_LCC_PROPERTY(name)                                                                               \
    float name(int i) const {                                                                                \
        return name##_.at(i);                                                                                \
    }                                                                                                        \
    void set##name(int i, float v) {                                                                         \
        name##_.at(i) = v;                                                                                   \
    }
    QEL_LCC_PROPERTY(InvestCost)
    QEL_LCC_PROPERTY(Kalkylränta)
    QEL_LCC_PROPERTY(Kalkylperiod)
    QEL_LCC_PROPERTY(energivh)
    QEL_LCC_PROPERTY(EnergyCostHPrim)
    QEL_LCC_PROPERTY(EnergyCostH)
    QEL_LCC_PROPERTY(EnergiprisökningF)
    QEL_LCC_PROPERTY(EnergiprisökningH)
    QEL_LCC_PROPERTY(kostnadh)
    QEL_LCC_PROPERTY(energivE)
    QEL_LCC_PROPERTY(EnergyCostE)
    QEL_LCC_PROPERTY(EnergiprisökningE)
    QEL_LCC_PROPERTY(kostnadE)
    QEL_LCC_PROPERTY(energivC)
    QEL_LCC_PROPERTY(EnergyCostC)
    QEL_LCC_PROPERTY(EnergiprisökningC)
    QEL_LCC_PROPERTY(kostnadC)
    QEL_LCC_PROPERTY(kostnadt)
#undef QEL_LCC_PROPERTY

    // Copy slot index of a group into every other alternative 0 to 4.
    void SetSameEqualRealPriceAlternation(int index);
    void SetSameEnergyCost(int index);
    void SetSameEqualPeriod(int index);
    void SetSameEqualRänta(int index);

    // Recomputes every result of alternatives 0 to 4 from the inputs.
    void Calc();
    // The inputs of other; IndataEnabled becomes 0. Results and file names are not copied.
    void SetEqual(const MultiCalkyl &other);

    // Results of the last Calc.
#define QEL_LCC_RESULT(name)                                                                                 \
    float name(int i) const {                                                                                \
        return name##_.at(i);                                                                                \
    }
    QEL_LCC_RESULT(nuvärdeh)
    QEL_LCC_RESULT(nuvärdeE)
    QEL_LCC_RESULT(nuvärdeC)
    QEL_LCC_RESULT(nuvärdet)
    QEL_LCC_RESULT(SummaKostnad)
    QEL_LCC_RESULT(NuvärdeDrift)
    QEL_LCC_RESULT(NuvärdeTotal)
    QEL_LCC_RESULT(DiffKostnadDrift)
    QEL_LCC_RESULT(DiffNuvärdeDrift)
    QEL_LCC_RESULT(DiffInvest)
    QEL_LCC_RESULT(DiffNuvärdeTotal)
    QEL_LCC_RESULT(PayOffTime)
#undef QEL_LCC_RESULT

private:
    float presentValue(float yearlyCost, float change, int i) const;

    vb::OffsetArray<std::string, 0, 5> descript_;
    Column energivh_, EnergyCostHPrim_, EnergyCostH_, EnergiprisökningH_, kostnadh_, nuvärdeh_;
    Column energivE_, EnergyCostE_, EnergiprisökningE_, kostnadE_, nuvärdeE_;
    Column energivC_, EnergyCostC_, EnergiprisökningC_, kostnadC_, nuvärdeC_;
    Column kostnadt_, EnergiprisökningF_, nuvärdet_;
    Column Kalkylränta_, Kalkylperiod_, InvestCost_;
    Column SummaKostnad_, NuvärdeDrift_, NuvärdeTotal_, DiffKostnadDrift_, DiffNuvärdeDrift_, DiffInvest_,
        DiffNuvärdeTotal_, PayOffTime_;
};

// The program's one life-cycle object is start-up's MultiCalkylData (called LifeCycleCalc by the window).
using LifeCycleCalc = MultiCalkyl;

} // namespace qel
