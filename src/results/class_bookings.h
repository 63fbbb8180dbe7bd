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
// sums over the classes are formed in double, in another order).
#include "results/class_bookings_spread.h"
#include "results/result_store.h"

#include <algorithm>
#include <array>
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
        const Slot at = slot(addMarks_.get(), component, t, dayPart);
        float &energy = addEnergy_[at.cell];
        float &sum = addPower_[at.cell];
        float &maxPower = addMaxPower_[at.cell];
        if (*at.word & at.bit) {
            energy += power * hours;
            sum += power;
            if (power > maxPower)
                maxPower = power;
        } else {
            *at.word |= at.bit;
            energy = power * hours;
            sum = power;
            maxPower = power;
        }
    }
    // add() for count quantities that follow one another in their component's last index, from first
    // on, with power[k] for the k-th: the transmission parts of a facade in one call. Checked as a whole
    // before anything is booked.
    void addRow(const UnitKey &first, int count, int t, int dayPart, const float *power, float hours) {
        const RowSpan s = rowSpan(addMarks_.get(), first, count, t, dayPart);
        // Rows whose places follow one another, all booked in the class before or none: cell by cell as
        // below, without asking each cell.
        if (const int p0 = spanPlaces(s.row, count); p0 >= 0) {
            const std::size_t at = s.cells + static_cast<std::size_t>(p0);
            float *energy = &addEnergy_[at];
            float *sum = &addPower_[at];
            float *maxPower = &addMaxPower_[at];
            const Marked marked = markedSpan(*s.marks, p0, count);
            if (marked == Marked::All) {
                // Stored whether larger or not, so that the row goes as one.
                for (int k = 0; k < count; ++k) {
                    const float P = power[k];
                    energy[k] += P * hours;
                    sum[k] += P;
                    maxPower[k] = P > maxPower[k] ? P : maxPower[k];
                }
                return;
            }
            if (marked == Marked::None) {
                mark(*s.marks, p0, count);
                for (int k = 0; k < count; ++k) {
                    energy[k] = power[k] * hours;
                    sum[k] = power[k];
                    maxPower[k] = power[k];
                }
                return;
            }
        }
        for (int k = 0; k < count; ++k) {
            const int place = placeOf(s.row + k);
            const std::size_t at = s.cells + static_cast<std::size_t>(place);
            std::uint64_t &word = s.marks->bits[static_cast<std::size_t>(place / 64)];
            const std::uint64_t bit = std::uint64_t{1} << (place % 64);
            const float P = power[k];
            if (word & bit) {
                addEnergy_[at] += P * hours;
                addPower_[at] += P;
                if (P > addMaxPower_[at])
                    addMaxPower_[at] = P;
            } else {
                word |= bit;
                addEnergy_[at] = P * hours;
                addPower_[at] = P;
                addMaxPower_[at] = P;
            }
        }
    }
    // What SetResultMax books.
    void setMax(const UnitKey &component, int t, int dayPart, float power) {
        const Slot at = slot(maxMarks_.get(), component, t, dayPart);
        float &c = maxCells_[at.cell];
        if (!(*at.word & at.bit)) {
            *at.word |= at.bit;
            c = kNoPower;
        }
        if (power > c)
            c = power;
    }
    // setMax() for count quantities in a row, as addRow() takes them.
    void setMaxRow(const UnitKey &first, int count, int t, int dayPart, const float *power) {
        const RowSpan s = rowSpan(maxMarks_.get(), first, count, t, dayPart);
        if (const int p0 = spanPlaces(s.row, count); p0 >= 0) {
            float *cells = &maxCells_[s.cells + static_cast<std::size_t>(p0)];
            const Marked marked = markedSpan(*s.marks, p0, count);
            if (marked != Marked::Some) {
                if (marked == Marked::None) {
                    mark(*s.marks, p0, count);
                    std::fill_n(cells, count, kNoPower);
                }
                for (int k = 0; k < count; ++k)
                    cells[k] = power[k] > cells[k] ? power[k] : cells[k];
                return;
            }
        }
        for (int k = 0; k < count; ++k) {
            const int place = placeOf(s.row + k);
            float &c = maxCells_[s.cells + static_cast<std::size_t>(place)];
            std::uint64_t &word = s.marks->bits[static_cast<std::size_t>(place / 64)];
            const std::uint64_t bit = std::uint64_t{1} << (place % 64);
            if (!(word & bit)) {
                word |= bit;
                c = kNoPower;
            }
            if (power[k] > c)
                c = power[k];
        }
    }
    // What CalcResultCost books: the cost of power and of energy multiplied by the price.
    void calcCost(const UnitKey &component, int t, int dayPart, float price) {
        const Slot at = slot(priceMarks_.get(), component, t, dayPart);
        float &c = priceCells_[at.cell];
        if (*at.word & at.bit) {
            c *= price;
        } else {
            *at.word |= at.bit;
            c = price;
        }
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
    // Every quantity a result set can hold, in the order of quantityLayouts() (the five arrays' own
    // component slots unused).
    static constexpr int kQuantities = kQuantityCount;
    static constexpr int kRows = kQuantities * 3;
    // The spread works on rows eight at a time.
    static constexpr int kPlaces = (kRows + 7) / 8 * 8;
    static constexpr int kMonthEntries = kPlaces * 12;
    // The cells of every class, and room for the last class's values to be read as whole blocks of eight.
    static constexpr int kCells = kRows * kClasses + 8;
    static constexpr float kNoPower = -std::numeric_limits<float>::infinity();

    // The cells of one class lie together, a row (quantity and day part) at the place it took when the
    // pass first booked it: in booking order, as the flow calculation books them. Which cells of a class
    // hold a booking of this pass, its marks tell; the marks of an earlier pass count as none. The three
    // kinds of booking have their own cells; an added cell's three values lie in tables of their own, so
    // that the spread takes a class's values as rows.
    static constexpr int kMarkWords = (kRows + 63) / 64;
    struct ClassMarks {
        std::uint32_t pass = 0;
        std::array<std::uint64_t, kMarkWords> bits{};
    };
    struct Slot {
        std::size_t cell;
        std::uint64_t *word;
        std::uint64_t bit;
    };

    // A month of a row the spread has checked and written: its quantity, and the energy and power of the
    // day part as they were before, to put back when a later entry fails.
    struct MonthEntry {
        FysikalClass *quantity;
        float energy;
        float power;
        std::uint8_t dayPart;
    };
    // A priced entry and where its month's product of prices lies.
    struct PricedEntry {
        int entry;
        int price;
    };
    // A place's quantity, day part and operating-period column, packed.
    static constexpr unsigned kQuantityMask = 0xff;
    static constexpr int kDayPartShift = 8;
    static constexpr int kColumnShift = 10;
    static_assert(kQuantities - 1 <= static_cast<int>(kQuantityMask));
    // One month's set and what its entries are worked out from.
    struct MonthWork {
        ResultatClass &set;
        const std::array<std::array<std::uint64_t, kMarkWords>, 3> &marks; // added, maxed, priced
        int words;
        const std::uint16_t *places;
        double weight[7]; // by column
        const double *sums;
        const float *maxima;
        const double *prices;
        PricedEntry *priced;
        int pricedCount;
        int priceAt; // where the month's prices lie among all
    };
    // Checks and writes the powers and energies of a month's entries after the count before, and leaves
    // count after them, also when an entry fails: those before it are written.
    static void writeMonth(MonthWork &work, MonthEntry *entries, int &count);

    static constexpr auto kLayouts = quantityLayouts();
    static int quantityOf(const UnitKey &key) {
        const std::size_t id = indexOf(key.id);
        if (id >= kComponentCount)
            throw vb::SubscriptOutOfRange();
        const QuantityLayout &l = kLayouts[id];
        // A negative index turns into a large one and fails the same test.
        const auto i1 = static_cast<std::uint32_t>(static_cast<std::int32_t>(key.index1));
        const auto i2 = static_cast<std::uint32_t>(static_cast<std::int32_t>(key.index2));
        if (i1 > l.limit1 || i2 > l.limit2)
            throw vb::SubscriptOutOfRange();
        return l.first + static_cast<int>(i1 * l.step1 + i2 * l.step2);
    }

    // The place of a row in this pass, given it when the pass first books it.
    int placeOf(std::size_t row) {
        if (rowPass_[row] != pass_) {
            rowPass_[row] = pass_;
            rowPlace_[row] = static_cast<std::uint16_t>(touchedCount_);
            touched_[static_cast<std::size_t>(touchedCount_++)] = static_cast<std::uint16_t>(row);
        }
        return rowPlace_[row];
    }
    ClassMarks &marksOf(ClassMarks *marks, int t) {
        ClassMarks &m = marks[t - kClassMin];
        if (m.pass != pass_) {
            m.pass = pass_;
            m.bits = {};
        }
        return m;
    }
    Slot slot(ClassMarks *marks, const UnitKey &key, int t, int dayPart) {
        if (t < kClassMin || t > kClassMax || dayPart < 0 || dayPart > 2)
            throw vb::SubscriptOutOfRange();
        const auto row = static_cast<std::size_t>(dayPart * kQuantities + quantityOf(key));
        const auto place = static_cast<unsigned>(placeOf(row));
        ClassMarks &m = marksOf(marks, t);
        return {static_cast<std::size_t>((t - kClassMin) * kRows) + place, &m.bits[place / 64],
                std::uint64_t{1} << (place % 64)};
    }
    // The first row of count quantities in a row, each index checked as slot() checks it.
    struct RowSpan {
        std::size_t row;
        std::size_t cells; // the class's first cell
        ClassMarks *marks;
    };
    RowSpan rowSpan(ClassMarks *marks, const UnitKey &first, int count, int t, int dayPart) {
        if (t < kClassMin || t > kClassMax || dayPart < 0 || dayPart > 2 || count < 1)
            throw vb::SubscriptOutOfRange();
        UnitKey last = first;
        last.index2 = static_cast<decltype(last.index2)>(first.index2 + count - 1);
        const int q = quantityOf(first);
        if (quantityOf(last) != q + count - 1)
            throw vb::SubscriptOutOfRange();
        return {static_cast<std::size_t>(dayPart * kQuantities + q),
                static_cast<std::size_t>((t - kClassMin) * kRows), &marksOf(marks, t)};
    }
    // The first of the places of count rows from row on when they follow one another in this pass (the
    // rows that had none take theirs, in row order), else -1.
    int spanPlaces(std::size_t row, int count) {
        if (spanPass_[row] == pass_ && spanCount_[row] >= count)
            return spanPlace_[row];
        const int p0 = placeOf(row);
        for (int k = 1; k < count; ++k)
            if (placeOf(row + static_cast<std::size_t>(k)) != p0 + k)
                return -1;
        spanPass_[row] = pass_;
        spanPlace_[row] = static_cast<std::uint16_t>(p0);
        spanCount_[row] = static_cast<std::uint16_t>(count);
        return p0;
    }
    // Whether the marks hold none, all or only some of the places p0 .. p0 + count - 1; mark() sets them
    // all. A row of quantities is one component's last index, at most 25 (rowSpan() checks it): its
    // places lie in one word or two, their masks worked out at once.
    enum class Marked { None, All, Some };
    struct SpanMasks {
        std::size_t word;
        std::uint64_t low;  // in the word
        std::uint64_t high; // in the next one, 0 when none
    };
    static SpanMasks spanMasks(int p0, int count) {
        const auto p = static_cast<unsigned>(p0);
        const unsigned bit = p % 64;
        const std::uint64_t ones = (std::uint64_t{1} << count) - 1;
        return {p / 64, ones << bit, bit == 0 ? 0 : ones >> (64 - bit)};
    }
    static Marked markedSpan(const ClassMarks &m, int p0, int count) {
        const SpanMasks s = spanMasks(p0, count);
        const std::uint64_t low = m.bits[s.word] & s.low;
        const std::uint64_t high = s.high != 0 ? m.bits[s.word + 1] & s.high : 0;
        if (low == s.low && high == s.high)
            return Marked::All;
        return (low | high) != 0 ? Marked::Some : Marked::None;
    }
    static void mark(ClassMarks &m, int p0, int count) {
        const SpanMasks s = spanMasks(p0, count);
        m.bits[s.word] |= s.low;
        if (s.high != 0)
            m.bits[s.word + 1] |= s.high;
    }
    static bool marked(const ClassMarks &m, std::uint32_t pass, int place) {
        return m.pass == pass && (m.bits[static_cast<std::size_t>(place / 64)] >> (place % 64) & 1u);
    }

    // By class and place: power x hours, the sum of the powers (for the building's own class hours) and
    // the largest power.
    std::unique_ptr<float[]> addEnergy_;
    std::unique_ptr<float[]> addPower_;
    std::unique_ptr<float[]> addMaxPower_;
    std::unique_ptr<float[]> maxCells_;
    std::unique_ptr<float[]> priceCells_;
    std::unique_ptr<ClassMarks[]> addMarks_; // by class
    std::unique_ptr<ClassMarks[]> maxMarks_;
    std::unique_ptr<ClassMarks[]> priceMarks_;
    std::unique_ptr<std::uint32_t[]> rowPass_;  // the pass that last wrote a row (day part, quantity)
    std::unique_ptr<std::uint16_t[]> rowPlace_; // its place in this pass
    std::unique_ptr<std::uint16_t[]> touched_;  // the rows written in this pass, by place
    // By a row of rows' first row: the pass in which they were found to follow one another, from which
    // place and how many.
    std::unique_ptr<std::uint32_t[]> spanPass_;
    std::unique_ptr<std::uint16_t[]> spanPlace_;
    std::unique_ptr<std::uint16_t[]> spanCount_;
    // The spread's month sums by month and place; the values of one class gathered from its cells; and
    // the checked work before it is written.
    std::unique_ptr<double[]> energySums_;
    std::unique_ptr<double[]> priceProducts_;
    std::unique_ptr<float[]> powerMaxima_;
    // By month, kind (added, maximum, price) and word of places.
    using MonthMarks = std::array<std::array<std::array<std::uint64_t, kMarkWords>, 3>, 12>;
    std::unique_ptr<MonthMarks> monthMarks_;
    std::unique_ptr<double[]> classEnergy_;
    std::unique_ptr<float[]> classPower_;
    std::unique_ptr<std::uint8_t[]> classDayParts_;
    // By place: its quantity (in quantityLayouts()' order), day part and operating-period column.
    std::unique_ptr<std::uint16_t[]> placeInfo_;
    std::unique_ptr<MonthEntry[]> monthEntries_;
    std::unique_ptr<PricedEntry[]> pricedEntries_;
    SpreadKernels spread_; // the widest path the processor runs
    int touchedCount_ = 0;
    std::uint32_t pass_ = 1;
};

} // namespace qel
