#pragma once
// The week-weighted result of the day types of one run: each day type's result set is added into res,
// weighted by its days per week over 7.
#include "results/resultat_class.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qel {

class MultiResult {
public:
    explicit MultiResult(const UserTexts &texts);

    std::string Name = "Result";
    // The share of the week of the day type being calculated, as text (the flow calculation reads it
    // back as a number); empty until SetFact.
    std::string Fact;

    // Summer (typ 1) and winter (typ 2) factor of an outdoor-temperature class; subscript error out of
    // range.
    float SomWintFac(int ITemp, int typ) const { return somWintFac_.at(ITemp).at(typ); }
    void setSomWintFac(int ITemp, int typ, float factor) { somWintFac_.at(ITemp).at(typ) = factor; }

    // The accumulated result set itself (shared, not a copy). It stays the same object for the life of
    // this one unless replaced through setRes.
    ResultatClass &res() { return *res_; }
    const ResultatRef &resRef() const { return res_; }
    void setRes(ResultatRef r) { res_ = std::move(r); }

    // The factor table from the hours of the month, per day part and class (h).
    void SET_SomWintFac(const FixedTable2<float, 0, 2, kClassMin, kClassMax> &MonthClassHours);
    // Adds resultat into res with the week share of day type USERDAY: DayTypeFactor(1) / 7 for day
    // type 1, DayTypeFactor(2) / 7 for any other. HVACDAY and HVACYEAR do not influence it.
    void AddResult(ResultatClass &resultat, std::int16_t HVACDAY, std::int16_t HVACYEAR, std::int16_t USERDAY,
                   const vb::OffsetArray<float, 0, 3> &DayTypeFactor);
    void AddResult2(ResultatClass &resultat, float weight);
    // Fact := the week share of day type 1 or 2 (days per week from DayTypeFactor over 7), as a number
    // text of 15 significant digits with the given decimal sign. Other day types leave it unchanged.
    void SetFact(std::int16_t DayType, const vb::OffsetArray<float, 0, 3> &DayTypeFactor,
                 std::string_view decimalSign = ".");

private:
    FixedTable2<float, kClassMin, kClassMax, 1, 2> somWintFac_{};
    ResultatRef res_;
};

} // namespace qel
