#pragma once
// The present value of a constant real yearly cost: one rule for every economy figure of the program.

namespace qel {

// The discount ratio (1 + interest / 100) / (1 + change / 100) in Single arithmetic. The entries refuse
// a change of -100 %, so the divisor is never 0 here.
float DiscountRatio(float interestRate, float alteration);

// The present value of `cost` a year over `lifeTime` years, rounded down to a whole number: with the
// ratio exactly 1 it is Int(cost * lifeTime); a period below 1 year gives 0; otherwise
// Int(cost * (1 - q^-lifeTime) / (q - 1)), the power taken in double precision from the Single ratio q.
float PresentValue(float cost, float interestRate, float alteration, float lifeTime);

// The same with the ratio already computed.
float PresentValueAt(float cost, float ratio, float lifeTime);

// The life-cycle comparison's present value: as PresentValue, except that a period of 1 year or less
// (not only below 1) gives 0 when the ratio is not exactly 1.
float LifeCyclePresentValue(float cost, float interestRate, float alteration, float lifeTime);

} // namespace qel
