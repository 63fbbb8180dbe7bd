/*
 * Discounts a constant yearly cost to today through one shared helper, whose flag decides whether
 * a period of exactly one year counts.
 */
#include "economy/present_value.h"

#include "platform/vb.h"

#include <cmath>

namespace qel {

float DiscountRatio(float interestRate, float alteration) {
    return (1.0f + interestRate / 100.0f) / (1.0f + alteration / 100.0f);
}

namespace {

float presentValueFrom(float cost, float ratio, float lifeTime, bool oneYearCounts) {
    // Equal interest and change give exactly 1, which would divide by zero below; tested before
    // the period, so half a year of 100 still gives 50.
    if (ratio == 1.0f)
        return vb::toSingle(vb::Int(static_cast<double>(cost) * lifeTime));
    if (oneYearCounts ? lifeTime < 1.0f : lifeTime <= 1.0f)
        return 0.0f;
    const double q = ratio;
    // Cost 1000, ratio 1.05 and 10 years give 7721.7, so 7721.
    return vb::toSingle(vb::Int(cost * (1.0 - std::pow(q, -static_cast<double>(lifeTime))) / (q - 1.0)));
}

} // namespace

float PresentValueAt(float cost, float ratio, float lifeTime) {
    return presentValueFrom(cost, ratio, lifeTime, true);
}

float PresentValue(float cost, float interestRate, float alteration, float lifeTime) {
    return PresentValueAt(cost, DiscountRatio(interestRate, alteration), lifeTime);
}

float LifeCyclePresentValue(float cost, float interestRate, float alteration, float lifeTime) {
    return presentValueFrom(cost, DiscountRatio(interestRate, alteration), lifeTime, false);
}

} // namespace qel
