/*
 * Sums the day types of a week into one result set and derives summer and winter factors for the
 * outdoor-temperature classes. AddResult turns a day type into a week share and hands it to
 * AddResult2, which does the adding. SetFact writes such a share as text and adds nothing.
 */
#include "results/multi_result.h"

namespace qel {

MultiResult::MultiResult(const UserTexts &texts) : res_(ResultatClass::create(texts)) {}

void MultiResult::SET_SomWintFac(const FixedTable2<float, 0, 2, kClassMin, kClassMax> &MonthClassHours) {
    double H = 0.0;
    for (int t = kClassMin; t <= kClassMax; ++t)
        H += static_cast<double>(MonthClassHours.at(1).at(t)) + MonthClassHours.at(2).at(t);
    // C runs from the lowest class upward and includes class t itself. A share of the hours up to
    // 0.2 is full winter, from 0.8 full summer, linear between: 0.35 gives summer 0.25 and winter
    // 0.75.
    double C = 0.0;
    for (int t = kClassMin; t <= kClassMax; ++t) {
        C += static_cast<double>(MonthClassHours.at(1).at(t)) + MonthClassHours.at(2).at(t);
        const double r = vb::Divide(C, H);
        float summer;
        if (r <= 0.2)
            summer = 0.0f;
        else if (r >= 0.8)
            summer = 1.0f;
        else
            summer = static_cast<float>((r - 0.2) / 0.6);
        somWintFac_.at(t).at(1) = summer;
        somWintFac_.at(t).at(2) = 1.0f - summer;
    }
}

void MultiResult::AddResult(ResultatClass &resultat, std::int16_t, std::int16_t, std::int16_t USERDAY,
                            const vb::OffsetArray<float, 0, 3> &DayTypeFactor) {
    const float days = USERDAY == 1 ? DayTypeFactor.at(1) : DayTypeFactor.at(2);
    AddResult2(resultat, days / 7.0f);
}

void MultiResult::AddResult2(ResultatClass &resultat, float weight) {
    // setRes can leave this reference empty.
    if (!res_)
        throw ObjectNotSet();
    res_->AddTime(*res_, resultat, weight);
}

void MultiResult::SetFact(std::int16_t DayType, const vb::OffsetArray<float, 0, 3> &DayTypeFactor,
                          std::string_view decimalSign) {
    if (DayType != 1 && DayType != 2)
        return;
    const double days = DayTypeFactor.at(DayType);
    Fact = vb::CStr(days / 7.0, decimalSign);
}

} // namespace qel
