#include "results/class_bookings.h"

#include "results/monthly_results.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>

namespace qel {

namespace {

template <typename T> std::unique_ptr<T[]> table(int n) {
    return std::make_unique<T[]>(static_cast<std::size_t>(n));
}
// A table whose entries are written before they are read (the cells, as their marks say), left as it
// comes: a new engine state then costs no pass over them.
template <typename T> std::unique_ptr<T[]> scratch(int n) {
    return std::make_unique_for_overwrite<T[]>(static_cast<std::size_t>(n));
}

// A row of quantities booked at once is one component's last index: it fits a word of marks.
constexpr bool rowsFitAWord() {
    for (const QuantityLayout &l : quantityLayouts())
        if (l.step2 != 0 && l.limit2 >= 64)
            return false;
    return true;
}
static_assert(rowsFitAWord());

// f(from, to) for each run of set bits from..to - 1 of bits, lowest first.
template <typename F> void forEachRun(std::uint64_t bits, F &&f) {
    while (bits != 0) {
        const int from = std::countr_zero(bits);
        const int length = std::countr_one(bits >> from);
        f(from, from + length);
        bits &= length == 64 ? 0 : ~(((std::uint64_t{1} << length) - 1) << from);
    }
}

// The marks of the added and the maxed places that reach a month are those of the classes in it. Classes
// mostly hold the same marks: those of a group of them are or-ed into the group's months once.
template <typename MonthMarks> class MarkGroups {
public:
    MarkGroups(MonthMarks &monthMarks, int words) : monthMarks_(monthMarks), words_(words) {}
    MarkGroups(const MarkGroups &) = delete;
    MarkGroups &operator=(const MarkGroups &) = delete;

    // A class with these marks occurs in the months of monthSet (bit m for month m).
    void join(const std::uint64_t *added, const std::uint64_t *maxed, unsigned monthSet) {
        for (int g = count_ - 1; g >= 0; --g)
            if (same(groups_[g], added, maxed)) {
                groups_[g].months |= monthSet;
                return;
            }
        // Or-ed early, a group gives its months what it would give them at the end.
        if (count_ == kGroups)
            markMonths();
        groups_[count_++] = {added, maxed, monthSet};
    }
    // Or-s every group's marks into its months (kinds 0 added, 1 maxed) and forgets the groups.
    void markMonths() {
        for (int g = 0; g < count_; ++g)
            for (unsigned rest = groups_[g].months; rest != 0; rest &= rest - 1) {
                auto &marks = monthMarks_[static_cast<std::size_t>(std::countr_zero(rest) - 1)];
                for (int w = 0; w < words_; ++w) {
                    marks[0][static_cast<std::size_t>(w)] |= groups_[g].added[w];
                    marks[1][static_cast<std::size_t>(w)] |= groups_[g].maxed[w];
                }
            }
        count_ = 0;
    }

private:
    struct Group {
        const std::uint64_t *added;
        const std::uint64_t *maxed;
        unsigned months;
    };
    static constexpr int kGroups = 8;
    bool same(const Group &g, const std::uint64_t *added, const std::uint64_t *maxed) const {
        if (g.added == added && g.maxed == maxed)
            return true;
        for (int w = 0; w < words_; ++w)
            if (g.added[w] != added[w] || g.maxed[w] != maxed[w])
                return false;
        return true;
    }

    MonthMarks &monthMarks_;
    const int words_;
    Group groups_[kGroups];
    int count_ = 0;
};

} // namespace

ClassBookings::ClassBookings()
    : addEnergy_(scratch<float>(kCells)), addPower_(scratch<float>(kCells)),
      addMaxPower_(scratch<float>(kCells)), maxCells_(scratch<float>(kCells)),
      priceCells_(scratch<float>(kCells)), addMarks_(table<ClassMarks>(kClasses)),
      maxMarks_(table<ClassMarks>(kClasses)), priceMarks_(table<ClassMarks>(kClasses)),
      rowPass_(table<std::uint32_t>(kRows)), rowPlace_(scratch<std::uint16_t>(kRows)),
      touched_(scratch<std::uint16_t>(kRows)), spanPass_(table<std::uint32_t>(kRows)),
      spanPlace_(scratch<std::uint16_t>(kRows)), spanCount_(scratch<std::uint16_t>(kRows)),
      energySums_(scratch<double>(kMonthEntries)), priceProducts_(scratch<double>(kMonthEntries)),
      powerMaxima_(scratch<float>(kMonthEntries)), monthMarks_(std::make_unique<MonthMarks>()),
      classEnergy_(scratch<double>(kPlaces)), classPower_(scratch<float>(kPlaces)),
      classDayParts_(scratch<std::uint8_t>(kPlaces)), placeInfo_(scratch<std::uint16_t>(kPlaces)),
      monthEntries_(scratch<MonthEntry>(kMonthEntries)), pricedEntries_(scratch<PricedEntry>(kMonthEntries)),
      spread_(spreadKernels()) {}

ClassBookings::~ClassBookings() = default;

void ClassBookings::clear() {
    touchedCount_ = 0;
    if (++pass_ == 0) {
        // The stamps have gone all the way round: an old cell could pass for a new one.
        for (ClassMarks *marks : {addMarks_.get(), maxMarks_.get(), priceMarks_.get()})
            std::fill_n(marks, kClasses, ClassMarks{});
        std::fill_n(rowPass_.get(), kRows, 0u);
        std::fill_n(spanPass_.get(), kRows, 0u);
        pass_ = 1;
    }
}

void ClassBookings::writeMonth(MonthWork &work, MonthEntry *entries, int &count) {
    // Held apart from work, which the stores of the entries could otherwise be taken to change.
    ResultatClass &set = work.set;
    const std::uint16_t *const places = work.places;
    const double *const sums = work.sums;
    const float *const maxima = work.maxima;
    const int words = work.words;
    std::array<double, 7> weight;
    std::copy_n(work.weight, 7, weight.begin());
    MonthEntry *e = entries + count;
    // What AddSimp and SetMax give, each row and month set its own cells: nothing is read after it is
    // written. A month no class added to has no energy to check. The sum's check takes the month's energy
    // too: one beyond single precision makes the sum none either. A place only maxed keeps its energy; one
    // only priced its power too, as no class of the month gave it one: the month's maximum there is -inf.
    const auto write = [&](std::uint64_t added, int i) -> FysikalClass * {
        const unsigned place = places[i];
        FysikalClass *q = set.storedQuantity(static_cast<int>(place & kQuantityMask));
        if (!q)
            throw ObjectNotSet();
        const unsigned dayPart = place >> kDayPartShift & 3u;
        const float energyBefore = q->EneValues()[dayPart];
        const float powerBefore = q->EffValues()[dayPart];
        const float power = LargerOf(maxima[i], powerBefore);
        float energy = energyBefore;
        if (added >> (i % 64) & 1u)
            energy =
                checkedSingle(energyBefore + static_cast<float>(sums[i] * weight[place >> kColumnShift]));
        *e++ = {q, energyBefore, powerBefore, static_cast<std::uint8_t>(dayPart)};
        q->storeAdded(static_cast<int>(dayPart), energy, power);
        return q;
    };
    try {
        for (int w = 0; w < words; ++w) {
            const std::uint64_t added = work.marks[0][static_cast<std::size_t>(w)];
            const std::uint64_t maxed = work.marks[1][static_cast<std::size_t>(w)];
            const std::uint64_t priced = work.marks[2][static_cast<std::size_t>(w)];
            if (priced == 0) {
                for (std::uint64_t rest = added | maxed; rest != 0; rest &= rest - 1)
                    write(added, w * 64 + std::countr_zero(rest));
                continue;
            }
            // The prices are checked before the entry is written, and their products applied at the end.
            for (std::uint64_t rest = added | maxed | priced; rest != 0; rest &= rest - 1) {
                const int bit = std::countr_zero(rest);
                const int i = w * 64 + bit;
                if (priced >> bit & 1u) {
                    FysikalClass *q = set.storedQuantity(static_cast<int>(places[i] & kQuantityMask));
                    if (!q)
                        throw ObjectNotSet();
                    const int dayPart = places[i] >> kDayPartShift & 3;
                    const double monthPrice = work.prices[i];
                    checkedSingle(static_cast<double>(q->KostEff(dayPart)) * monthPrice);
                    checkedSingle(static_cast<double>(q->KostEne(dayPart)) * monthPrice);
                    // Kept only when the whole spread goes through.
                    work.priced[work.pricedCount++] = {static_cast<int>(e - entries), work.priceAt + i};
                }
                write(added, i);
            }
        }
    } catch (...) {
        count = static_cast<int>(e - entries);
        throw;
    }
    count = static_cast<int>(e - entries);
}

void ClassBookings::spreadOverMonths(ResultContext &ctx) {
    const int d = ctx.run.USERDAY_I;
    const auto &share = ctx.climate.ClimateFileTable;
    const auto &yearHours = ctx.climate.ClimateFileHours.at(0);
    const OperatingPeriodInputs &periods = ctx.periods;
    const bool inPeriods = periods.MonthRunMode.at(1) >= 1;
    const auto &factor = periods.MonthRunFactor;
    // Below one full month of operation in the year the class hours of the whole building are used.
    const bool buildingHours = inPeriods && factor[0][0] < 0.9999f;

    const int n = touchedCount_;
    const auto sumsAt = [](int m) { return static_cast<std::size_t>((m - 1) * kPlaces); };
    // The spread goes over the places in use up to a multiple of eight, so that no call has a rest to do
    // lane by lane; the places beyond are never read.
    const int n8 = (n + 7) / 8 * 8;
    const auto used = static_cast<std::size_t>(n8);
    for (int m = 1; m <= 12; ++m) {
        std::fill_n(&energySums_[sumsAt(m)], used, 0.0);
        std::fill_n(&powerMaxima_[sumsAt(m)], used, kNoPower);
    }
    // Which kinds of booking reached a month, place by place, as the marks of the classes in it.
    const int words = (n + 63) / 64;
    MonthMarks &monthMarks = *monthMarks_;
    for (auto &month : monthMarks)
        for (auto &kind : month)
            std::fill_n(kind.begin(), words, std::uint64_t{0});

    MarkGroups<MonthMarks> groups(monthMarks, words);
    // Class by class, as the cells lie: the class's values of every touched row, then for each month in
    // which the class occurs, those values times the month's share added to the rows' month sums.
    double *const energy = classEnergy_.get();
    float *const power = classPower_.get();
    // The day part of each place, as its row tells.
    std::uint8_t *const dayParts = classDayParts_.get();
    for (int i = 0; i < n; ++i)
        dayParts[i] = static_cast<std::uint8_t>(touched_[static_cast<std::size_t>(i)] / kQuantities);
    // The places beyond the last row add nothing.
    for (int i = n; i < n8; ++i) {
        energy[i] = 0.0;
        power[i] = kNoPower;
    }
    for (int t = kClassMin; t <= kClassMax; ++t) {
        // A class this pass booked nothing in adds nothing to any month.
        const auto classAt = static_cast<std::size_t>(t - kClassMin);
        if (addMarks_[classAt].pass != pass_ && maxMarks_[classAt].pass != pass_ &&
            priceMarks_[classAt].pass != pass_)
            continue;
        // The months the class occurs in, each with its share and sums.
        std::array<double, 12> shares;
        std::array<double *, 12> monthSums;
        std::array<float *, 12> monthMaxima;
        int monthCount = 0;
        unsigned monthSet = 0;
        for (int m = 1; m <= 12; ++m)
            if (const float s = share[m][t]; s > 0.0f) {
                const auto k = static_cast<std::size_t>(monthCount++);
                shares[k] = s;
                monthSums[k] = &energySums_[sumsAt(m)];
                monthMaxima[k] = &powerMaxima_[sumsAt(m)];
                monthSet |= 1u << m;
            }
        if (monthCount == 0)
            continue;
        // The maximum and the price only reach the months of a class that occurs in the year.
        const bool inYear = yearHours[t] > 0;
        const std::array<double, 3> classHours = {
            ctx.run.MonthClassHours[0][t], ctx.run.MonthClassHours[1][t], ctx.run.MonthClassHours[2][t]};
        const auto first = static_cast<std::size_t>((t - kClassMin) * kRows);
        const float *const addedEnergy = &addEnergy_[first];
        const float *addedPower = &addPower_[first];
        const float *const addedMax = &addMaxPower_[first];
        const float *const maxima = &maxCells_[first];
        const float *prices = &priceCells_[first];
        // The marks of this pass, read once per class: a class's marks of an earlier pass count as none.
        static constexpr std::array<std::uint64_t, kMarkWords> kNone{};
        const auto bitsOf = [&](const ClassMarks &m, bool counts) {
            return counts && m.pass == pass_ ? m.bits.data() : kNone.data();
        };
        const std::uint64_t *addBits = bitsOf(addMarks_[classAt], true);
        const std::uint64_t *maxBits = bitsOf(maxMarks_[classAt], inYear);
        const std::uint64_t *priceBits = bitsOf(priceMarks_[classAt], inYear);
        const bool anyMax = maxBits != kNone.data();
        if (buildingHours) {
            // The places added to lie in runs, in the order the class booked them: each run's values are
            // taken as a row; the places between take no energy and no power of their own.
            const auto takeAdded = [&](int from, int to) {
                for (int i = from; i < to; ++i)
                    energy[i] = static_cast<double>(addedPower[i]) * classHours[dayParts[i]];
                for (int i = from; i < to; ++i)
                    power[i] = addedMax[i];
            };
            for (int w = 0; w < words; ++w) {
                const int b = w * 64;
                const int e = n < b + 64 ? n : b + 64;
                const std::uint64_t valid =
                    e - b == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << (e - b)) - 1;
                const std::uint64_t added = addBits[w] & valid;
                const std::uint64_t maxed = maxBits[w] & valid;
                if (added != valid) {
                    std::fill(energy + b, energy + e, 0.0);
                    std::fill(power + b, power + e, kNoPower);
                }
                forEachRun(added, [&](int from, int to) { takeAdded(b + from, b + to); });
                // The maxima only where there are any, in runs too.
                forEachRun(maxed, [&](int from, int to) {
                    for (int i = b + from; i < b + to; ++i)
                        power[i] = maxima[i] > power[i] ? maxima[i] : power[i];
                });
            }
        } else {
            // The cells beyond the last place are read but never taken: their marks are clear.
            spread_.take(addedEnergy, addedMax, maxima, addBits, anyMax ? maxBits : nullptr, energy, power,
                         n8);
        }
        // Each month's sums as one by one, in one call for the class.
        spread_.months(energy, power, shares.data(), monthSums.data(), monthMaxima.data(), monthCount, n8);
        groups.join(addBits, anyMax ? maxBits : kNone.data(), monthSet);
        // The prices, rare, month by month: a place's product starts with the first class that prices it.
        std::uint64_t priced = 0;
        for (int w = 0; w < words; ++w)
            priced |= priceBits[w];
        if (priced == 0)
            continue;
        for (unsigned rest = monthSet; rest != 0; rest &= rest - 1) {
            const int m = std::countr_zero(rest);
            auto &marks = monthMarks[static_cast<std::size_t>(m - 1)][2];
            double *priceProduct = &priceProducts_[sumsAt(m)];
            for (int w = 0; w < words; ++w) {
                const std::uint64_t before = marks[static_cast<std::size_t>(w)];
                for (std::uint64_t rest = priceBits[w]; rest != 0; rest &= rest - 1) {
                    const int bit = std::countr_zero(rest);
                    const int i = w * 64 + bit;
                    const double price = static_cast<double>(prices[i]);
                    priceProduct[i] = (before >> bit & 1u) ? priceProduct[i] * price : price;
                }
                marks[static_cast<std::size_t>(w)] = before | priceBits[w];
            }
        }
    }
    groups.markMonths();

    // Month by month, each entry checked as it is written and put back when a later one fails: a month's
    // set is looked up once, and only the places some class of the month booked are visited. The weights of
    // the operating periods are the same for every row of a column.
    std::array<std::array<double, 13>, 7> weights;
    if (inPeriods)
        for (int column = 0; column <= 6; ++column)
            for (int m = 1; m <= 12; ++m) {
                double weight = column > 0 ? factor[column][m] : 1.0f;
                if (buildingHours)
                    weight *= factor[0][m];
                weights[static_cast<std::size_t>(column)][static_cast<std::size_t>(m)] = weight;
            }
    // Each place's quantity, day part and operating-period column in one (the arrays' elements have none).
    std::uint16_t *const places = placeInfo_.get();
    for (int i = 0; i < n; ++i) {
        const int row = touched_[static_cast<std::size_t>(i)];
        const int q = row % kQuantities;
        const bool single = q < static_cast<int>(kComponentCount);
        const int column = inPeriods && single ? operatingPeriodColumn(static_cast<ComponentId>(q)) : 0;
        places[i] =
            static_cast<std::uint16_t>(q | row / kQuantities << kDayPartShift | column << kColumnShift);
    }
    MonthEntry *const monthEntries = monthEntries_.get();
    PricedEntry *const pricedEntries = pricedEntries_.get();
    int entries = 0;
    int pricedCount = 0;
    for (int m = 1; m <= 12; ++m) {
        const auto &marks = monthMarks[static_cast<std::size_t>(m - 1)];
        std::uint64_t reached = 0;
        for (int w = 0; w < words; ++w)
            reached |= marks[0][static_cast<std::size_t>(w)] | marks[1][static_cast<std::size_t>(w)] |
                       marks[2][static_cast<std::size_t>(w)];
        if (reached == 0)
            continue;
        const std::size_t at = sumsAt(m);
        MonthWork work{ctx.store.ResultatByMonth(d, m),
                       marks,
                       words,
                       places,
                       {},
                       &energySums_[at],
                       &powerMaxima_[at],
                       &priceProducts_[at],
                       pricedEntries,
                       pricedCount,
                       static_cast<int>(at)};
        // The month's weight of each column; without operating periods every column's is 1, which
        // changes no sum.
        for (std::size_t column = 0; column <= 6; ++column)
            work.weight[column] = inPeriods ? weights[column][static_cast<std::size_t>(m)] : 1.0;
        try {
            writeMonth(work, monthEntries, entries);
        } catch (...) {
            // What the months before and the entries of this one before the failing one were given goes back.
            for (int k = 0; k < entries; ++k) {
                const MonthEntry &e = monthEntries[k];
                e.quantity->storeAdded(e.dayPart, e.energy, e.power);
            }
            throw;
        }
        pricedCount = work.pricedCount;
    }

    // The costs once every power and energy is in: they write other values, in the entries' order.
    for (int k = 0; k < pricedCount; ++k) {
        const MonthEntry &e = monthEntries[pricedEntries[k].entry];
        const double price = priceProducts_[static_cast<std::size_t>(pricedEntries[k].price)];
        e.quantity->setKostEff(e.dayPart, static_cast<double>(e.quantity->KostEff(e.dayPart)) * price);
        e.quantity->setKostEne(e.dayPart, static_cast<double>(e.quantity->KostEne(e.dayPart)) * price);
    }
    clear();
}

} // namespace qel
