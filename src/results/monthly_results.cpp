/*
 * Books a power and its hours for one climate class onto the months, in proportion to the share of
 * the class that falls in each month. Energy goes through addResultPartWith, which may also weight
 * the hours by operating period; maxima and costs go through forMonthsOfClass, which hands the
 * same figure to each month concerned. Both reach into the month result sets of the current day
 * type, and these components must already exist there.
 */
#include "results/monthly_results.h"

#include <cmath>
#include <string>

namespace qel {

// The result selects the row of MonthRunFactor. Components without a column of their own get 0,
// which addResultPartWith treats as a factor of 1.
int operatingPeriodColumn(ComponentId id) {
    switch (id) {
    case ComponentId::LightPart:
        return 1;
    case ComponentId::PersonPart:
        return 2;
    case ComponentId::AuxPart:
        return 3;
    case ComponentId::SolarPart:
        return 4;
    case ComponentId::HotWater:
        return 5;
    case ComponentId::ExtraEl:
        return 6;
    default:
        return 0;
    }
}

namespace {

// The component of month m's result set of the current day type, as Unit gives it: never created, so
// an empty element or a name Unit does not know (key absent) stops the procedure.
[[noreturn, gnu::noinline, gnu::cold]] void unknownComponent(ResultContext &ctx, std::string_view name) {
    ctx.store.messages().messageBox("Cant understand Resultclass get unit call " + std::string(name));
    throw ObjectNotSet();
}
[[noreturn, gnu::noinline, gnu::cold]] void componentNotSet() {
    throw ObjectNotSet();
}
// The failures are kept out of line, so that the lookup itself joins each month's booking.
FysikalClass &monthComponent(ResultContext &ctx, int m, const UnitKey *key, std::string_view name) {
    ResultatClass &R = ctx.store.ResultatByMonth(ctx.run.USERDAY_I, m);
    if (!key)
        unknownComponent(ctx, name);
    FysikalClass *q = R.stored(*key);
    if (!q)
        componentNotSet();
    return *q;
}

// What AddResultPart books, month m's component given by componentOf(m) when the month gets a share.
template <typename ComponentOf>
void addResultPartWith(ResultContext &ctx, const UnitKey *key, float power, float hours, int t, int dayPart,
                       ComponentOf &&componentOf) {
    requireClassAndDayPart(t, dayPart);
    const auto &share = ctx.climate.ClimateFileTable;
    const OperatingPeriodInputs &periods = ctx.periods;
    // Without monthly operation the hours are split by share alone: 40 hours and a share of 0.25
    // book 10 hours in that month.
    if (periods.MonthRunMode.at(1) < 1) {
        for (int m = 1; m <= 12; ++m) {
            const float s = share[m][t];
            const float w = checkedSingle(s * hours);
            if (s > 0.0f)
                componentOf(m).AddSimpX(power, w, dayPart);
        }
        return;
    }
    const int column = key ? operatingPeriodColumn(key->id) : 0;
    const auto &factor = periods.MonthRunFactor;
    // Below one full month of operation in the year the class hours of the whole building are used.
    const bool buildingHours = factor[0][0] < 0.9999f;
    const float classHours = ctx.run.MonthClassHours[dayPart][t];
    for (int m = 1; m <= 12; ++m) {
        const float f = column > 0 ? factor[column][m] : 1.0f;
        // In the first case the hours argument is not used. With 100 class hours, a building
        // factor of 0.5 and a component factor of 0.8, h is 40, and a share of 0.25 books 10
        // hours. In the second case 30 hours passed in give h = 24 and book 6.
        const float h = buildingHours ? checkedSingle(checkedSingle(classHours * factor[0][m]) * f)
                                      : checkedSingle(f * hours);
        const float s = share[m][t];
        const float w = checkedSingle(h * s);
        if (s > 0.0f)
            componentOf(m).AddSimpX(power, w, dayPart);
    }
}

void addResultPart(ResultContext &ctx, const UnitKey *key, std::string_view name, float power, float hours,
                   int t, int dayPart) {
    addResultPartWith(ctx, key, power, hours, t, dayPart,
                      [&](int m) -> FysikalClass & { return monthComponent(ctx, m, key, name); });
}

template <typename Apply>
void forMonthsOfClass(ResultContext &ctx, const UnitKey *key, std::string_view name, int t, int dayPart,
                      Apply &&apply) {
    requireClassAndDayPart(t, dayPart);
    // A class without hours returns before any lookup, so an unknown component name goes
    // unreported here.
    if (ctx.climate.ClimateFileHours[0][t] <= 0)
        return;
    const auto &share = ctx.climate.ClimateFileTable;
    for (int m = 1; m <= 12; ++m)
        if (share[m][t] > 0.0f)
            apply(monthComponent(ctx, m, key, name));
}

} // namespace

void AddResultPart(ResultContext &ctx, const UnitKey &component, float power, float hours, int t,
                   int dayPart) {
    addResultPart(ctx, &component, unitName(component.id), power, hours, t, dayPart);
}

FysikalClass &MonthComponentBookings::lookUpMonth(int m) {
    // months_[m] is set only once the lookup has succeeded; if it throws, the slot keeps its
    // former value. The key is never null here, so the empty name is not read.
    return *(months_[m] = &monthComponent(ctx_, m, &key_, {}));
}

// Out of line: what follows in a booking then needs few registers.
[[gnu::noinline]] void MonthComponentBookings::learnClass(ClassMonths &c, int t) const {
    const auto &share = ctx_.climate.ClimateFileTable;
    c.known = true;
    float sum = 0.0f;
    unsigned count = 0;
    for (int m = 1; m <= 12; ++m) {
        const float s = share[m][t];
        // Each month is written at the current position, but the position moves on only for a
        // positive share, so the next month overwrites a skipped one. Shares of 0, 0.3, 0 and 0.7
        // for months 1 to 4 leave months 2 and 4 in front. Entries from count onward are leftovers
        // and must not be read.
        c.month[count] = static_cast<std::uint8_t>(m);
        c.share[count] = s;
        count += s > 0.0f ? 1u : 0u;
        // Sums the sizes of all twelve shares, including those that are not kept in the list.
        sum += std::fabs(s);
    }
    c.count = static_cast<std::uint8_t>(count);
    c.shareSum = sum;
}

void MonthComponentBookings::add(float power, float hours, int t, int dayPart) {
    // The prepared month list is used when weighedClass supplies one; otherwise the general path
    // does the whole booking, including the check of class and day part.
    if (const ClassMonths *c = weighedClass(hours, t, dayPart)) {
        bookMonths(*c, power, hours, dayPart);
        return;
    }
    addResultPartWith(ctx_, &key_, power, hours, t, dayPart,
                      [this](int m) -> FysikalClass & { return monthQuantity(m); });
}

void AddResultPart(ResultContext &ctx, std::string_view component, float power, float hours, int t,
                   int dayPart, int index1, int index2) {
    const auto key = UnitKey::ofName(component, index1, index2);
    // The pointer refers to the local key, which lives until the call returns. A name that gives
    // no key is passed on as null and stops the booking at the first month with a positive share.
    addResultPart(ctx, key ? &*key : nullptr, component, power, hours, t, dayPart);
}

void SetResultMax(ResultContext &ctx, const UnitKey &component, float power, int t, int dayPart) {
    // The power is not weighted by the month's share: each month the class touches is offered the
    // full value.
    forMonthsOfClass(ctx, &component, {}, t, dayPart, [&](FysikalClass &q) { q.SetMax(power, dayPart); });
}

void SetResultMax(ResultContext &ctx, std::string_view component, float power, int t, int dayPart, int index1,
                  int index2) {
    const auto key = UnitKey::ofName(component, index1, index2);
    forMonthsOfClass(ctx, key ? &*key : nullptr, component, t, dayPart,
                     [&](FysikalClass &q) { q.SetMax(power, dayPart); });
}

void CalcResultCost(ResultContext &ctx, const UnitKey &component, float price, int t, int dayPart) {
    // As with the maxima, the price goes unchanged to each month that has a share of the class.
    forMonthsOfClass(ctx, &component, {}, t, dayPart, [&](FysikalClass &q) { q.CalcCost(price, dayPart); });
}

void CalcResultCost(ResultContext &ctx, std::string_view component, float price, int t, int dayPart,
                    int index1, int index2) {
    const auto key = UnitKey::ofName(component, index1, index2);
    forMonthsOfClass(ctx, key ? &*key : nullptr, component, t, dayPart,
                     [&](FysikalClass &q) { q.CalcCost(price, dayPart); });
}

} // namespace qel
