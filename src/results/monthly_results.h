#pragma once
// The monthly result sets of a run are fed from the flow calculation's innermost loop: each value of an
// outdoor-temperature class is spread over the months in proportion to the share of the class's hours
// that falls in each month (and weighted by the monthly operating periods when they are in use).
//
// The run books by UnitKey (resolved once, no text on the hot path, nothing allocated per booking once
// the month sets exist); the overloads with a component name are for callers that hold a name.
#include "results/result_store.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string_view>

namespace qel {

// Adds power (W) x hours, weighted per month, to the energy of the component at the day part, and
// raises its power to at least the given power, in every month in which class t occurs.
void AddResultPart(ResultContext &ctx, const UnitKey &component, float power, float hours, int t,
                   int dayPart);
void AddResultPart(ResultContext &ctx, std::string_view component, float power, float hours, int t,
                   int dayPart, int index1, int index2);

// Raises the component's power to at least the given power in every month in which class t occurs;
// nothing for a class without hours in the year.
void SetResultMax(ResultContext &ctx, const UnitKey &component, float power, int t, int dayPart);
void SetResultMax(ResultContext &ctx, std::string_view component, float power, int t, int dayPart, int index1,
                  int index2);

// Multiplies the component's cost of power and of energy by the price in the same months.
void CalcResultCost(ResultContext &ctx, const UnitKey &component, float price, int t, int dayPart);
void CalcResultCost(ResultContext &ctx, std::string_view component, float price, int t, int dayPart,
                    int index1, int index2);

// A class beyond the climate's classes or a day part beyond 0 to 2 is the subscript error.
inline void requireClassAndDayPart(int t, int dayPart) {
    if (t < kClassMin || t > kClassMax || dayPart < 0 || dayPart > 2)
        throw vb::SubscriptOutOfRange();
}

// AddResultPart of one component, booked many times in a row while nothing else changes the month sets
// or the month shares: each month's component is looked up once, when a booking first reaches that month,
// and each class's months once, at its first booking.
class MonthComponentBookings {
public:
    // The months in which a class occurs (share above 0) and the sum of the magnitudes of all its shares,
    // which no share exceeds; a share that is not a number makes the sum none and leaves the class to be
    // booked month by month. Bookings of several components on the same shares may share the table.
    // The months are also kept as a list with their shares, in month order, for the bookings to walk.
    struct ClassMonths {
        // Only known is set here: the rest is written when the class is first booked.
        ClassMonths() {}
        bool known = false;
        std::uint8_t count;
        float shareSum;
        std::uint8_t month[12];
        float share[12];
    };
    using ClassMonthsTable = std::array<ClassMonths, kClassMax - kClassMin + 1>;

    MonthComponentBookings(ResultContext &ctx, const UnitKey &component, ClassMonthsTable &classes)
        : ctx_(ctx), key_(component), classes_(classes) {}
    MonthComponentBookings(ResultContext &ctx, const UnitKey &component)
        : ctx_(ctx), key_(component), own_(std::make_unique<ClassMonthsTable>()), classes_(*own_) {}
    void add(float power, float hours, int t, int dayPart);

    // a.add(powerA, ...), then between(), then b.add(powerB, ...), with the same hours, class and day part:
    // where both book on one class table, the class and its weights are checked once for both.
    template <typename Between>
    static void addInTurn(MonthComponentBookings &a, float powerA, MonthComponentBookings &b, float powerB,
                          float hours, int t, int dayPart, Between &&between) {
        if (&a.classes_ == &b.classes_ && &a.ctx_ == &b.ctx_)
            if (const ClassMonths *c = a.weighedClass(hours, t, dayPart)) {
                a.bookMonths(*c, powerA, hours, dayPart);
                between();
                b.bookMonths(*c, powerB, hours, dayPart);
                return;
            }
        a.add(powerA, hours, t, dayPart);
        between();
        b.add(powerB, hours, t, dayPart);
    }

private:
    FysikalClass &monthQuantity(int m) {
        FysikalClass *q = months_[m];
        return q ? *q : lookUpMonth(m);
    }
    FysikalClass &lookUpMonth(int m);
    void learnClass(ClassMonths &c, int t) const;
    // The months of class t when every month's weight of the hours is known to be a finite Single, so
    // that only the months with the class need booking; nullptr where they are booked month by month.
    // Inline, as the bookings of the person and solar parts run them class by class.
    const ClassMonths *weighedClass(float hours, int t, int dayPart) {
        requireClassAndDayPart(t, dayPart);
        if (ctx_.periods.MonthRunMode.at(1) >= 1)
            return nullptr;
        ClassMonths &c = classes_[static_cast<std::size_t>(t - kClassMin)];
        if (!c.known) [[unlikely]]
            learnClass(c, t);
        // Single products round monotonically: when the shares' sum times the hours is a finite Single, so
        // is every month's weight, and the months without the class have nothing to check or add.
        return std::isfinite(c.shareSum * std::fabs(hours)) ? &c : nullptr;
    }
    void bookMonths(const ClassMonths &c, float power, float hours, int dayPart) {
        const unsigned count = c.count;
        for (unsigned k = 0; k < count; ++k)
            monthQuantity(c.month[k]).AddSimpX(power, c.share[k] * hours, dayPart);
    }

    ResultContext &ctx_;
    UnitKey key_;
    FysikalClass *months_[13] = {};
    std::unique_ptr<ClassMonthsTable> own_;
    ClassMonthsTable &classes_;
};

// The operating-period column of a component: 1 lighting, 2 persons, 3 machines, 4 solar, 5 hot water,
// 6 extra electricity; 0 for a component without one (factor 1).
int operatingPeriodColumn(ComponentId id);

} // namespace qel
