#pragma once
// The flow calculation's bookings of one day type, kept per quantity, day part and outdoor-temperature
// class, and spread over the month result sets once.
//
// Booking a value straight into the month sets (AddResultPart and its neighbours) walks the twelve
// months of its class on every call, and the flow calculation books every component of every class in
// each of its passes, of which only the last one counts. Here a booking is a plain store into a table
// allocated once; spreadOverMonths() then does the monthly work once per day type: for each quantity and
// day part, the class totals times the class-to-month shares. The month sets receive what the one-by-one
// procedures would have given them: the same powers and months, the energies to single precision (the
// sums are formed in double and in another order).
#include "results/result_store.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace qel {

class ClassBookings {
public:
    ClassBookings();
    ~ClassBookings();
    ClassBookings(const ClassBookings &) = delete;
    ClassBookings &operator=(const ClassBookings &) = delete;

    // Forgets every booking, as the start of a pass empties the month sets. Costs nothing per entry.
    void clear();

    // What AddResultPart books: power (W) over the hours of class t in the day part (0 to 2). A class or
    // day part out of range is the subscript error. Bookings of one cell add up.
    void add(const UnitKey &component, int t, int dayPart, float power, float hours) {
        Cell &c = cell(component, t, dayPart);
        c.kinds |= kAdded;
        c.energy += static_cast<double>(power) * static_cast<double>(hours);
        c.power += power;
        if (power > c.maxAdded)
            c.maxAdded = power;
    }
    // What SetResultMax books.
    void setMax(const UnitKey &component, int t, int dayPart, float power) {
        Cell &c = cell(component, t, dayPart);
        c.kinds |= kMaxed;
        if (power > c.maxSet)
            c.maxSet = power;
    }
    // What CalcResultCost books: the cost of power and of energy multiplied by the price.
    void calcCost(const UnitKey &component, int t, int dayPart, float price) {
        Cell &c = cell(component, t, dayPart);
        c.kinds |= kPriced;
        c.price *= price;
    }

    // Adds the bookings into the month sets 1 to 12 of the current day type (ctx.run.USERDAY_I), with the
    // climate's month shares and the operating periods as they are now, then forgets them. A month in
    // which no booked class occurs is left alone and not created. All or nothing: when a booked quantity
    // is missing from a month set (ObjectNotSet) or a sum overflows, no value of a month set has changed
    // and the bookings stay.
    void spreadOverMonths(ResultContext &ctx);

    bool empty() const { return touchedCount_ == 0; }

private:
    static constexpr int kClasses = kClassMax - kClassMin + 1;
    // Every quantity a result set can hold, in the order of rowOf(): the 34 component slots (the five
    // arrays' own slots unused), then User, Exch, Transmission, Vent and OfriVent element by element.
    static constexpr int kQuantities = 34 + 18 + 18 + 75 + 6 + 3;
    static constexpr int kRows = kQuantities * 3;
    static constexpr int kMonthEntries = kRows * 12;
    static constexpr float kNoPower = -std::numeric_limits<float>::infinity();

    enum : std::uint8_t { kAdded = 1, kMaxed = 2, kPriced = 4 };

    struct Cell {
        std::uint32_t pass = 0; // the pass that wrote it; a cell of an earlier pass is empty
        std::uint8_t kinds = 0;
        float maxAdded = kNoPower;
        float maxSet = kNoPower;
        float price = 1.0f;
        float power = 0.0f; // the sum of the powers, for the building's own class hours
        double energy = 0.0;
    };

    // One month of one row, worked out before anything is written.
    struct MonthEntry {
        FysikalClass *quantity;
        double price;
        float energy;
        float power;
        std::uint8_t dayPart;
        std::uint8_t kinds;
    };

    static void requireIndex(int i, int hi) {
        if (i < 0 || i > hi)
            throw vb::SubscriptOutOfRange();
    }
    static int rowOf(const UnitKey &key) {
        const int i1 = key.index1;
        const int i2 = key.index2;
        switch (key.id) {
        case ComponentId::User:
            requireIndex(i1, 5), requireIndex(i2, 2);
            return 34 + i1 * 3 + i2;
        case ComponentId::Exch:
            requireIndex(i1, 5), requireIndex(i2, 2);
            return 52 + i1 * 3 + i2;
        case ComponentId::Transmission:
            requireIndex(i1, 2), requireIndex(i2, 24);
            return 70 + i1 * 25 + i2;
        case ComponentId::Vent:
            requireIndex(i1, 5);
            return 145 + i1;
        case ComponentId::OfriVent:
            requireIndex(i1, 2);
            return 151 + i1;
        default:
            requireIndex(static_cast<int>(indexOf(key.id)), static_cast<int>(kComponentCount) - 1);
            return static_cast<int>(indexOf(key.id));
        }
    }
    static UnitKey keyOfQuantity(int quantity);

    Cell &cell(const UnitKey &key, int t, int dayPart) {
        if (t < kClassMin || t > kClassMax || dayPart < 0 || dayPart > 2)
            throw vb::SubscriptOutOfRange();
        const int row = rowOf(key) * 3 + dayPart;
        if (rowPass_[static_cast<std::size_t>(row)] != pass_) {
            rowPass_[static_cast<std::size_t>(row)] = pass_;
            touched_[static_cast<std::size_t>(touchedCount_++)] = static_cast<std::uint16_t>(row);
        }
        Cell &c = cells_[static_cast<std::size_t>(row * kClasses + (t - kClassMin))];
        if (c.pass != pass_)
            c = Cell{pass_};
        return c;
    }

    std::unique_ptr<Cell[]> cells_;              // row by row, class by class
    std::unique_ptr<std::uint32_t[]> rowPass_;   // the pass that last wrote a row
    std::unique_ptr<std::uint16_t[]> touched_;   // the rows written in this pass, in first-use order
    std::unique_ptr<MonthEntry[]> monthEntries_; // the spread's work, before it is written
    int touchedCount_ = 0;
    std::uint32_t pass_ = 1;
};

} // namespace qel
