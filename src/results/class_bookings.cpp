#include "results/class_bookings.h"

#include "results/monthly_results.h"

#include <algorithm>
#include <array>

namespace qel {

ClassBookings::ClassBookings()
    : cells_(std::make_unique<Cell[]>(static_cast<std::size_t>(kRows * kClasses))),
      rowPass_(std::make_unique<std::uint32_t[]>(kRows)), touched_(std::make_unique<std::uint16_t[]>(kRows)),
      monthEntries_(std::make_unique<MonthEntry[]>(kMonthEntries)) {}

ClassBookings::~ClassBookings() = default;

void ClassBookings::clear() {
    touchedCount_ = 0;
    if (++pass_ == 0) {
        // The stamps have gone all the way round: an old cell could pass for a new one.
        std::fill_n(cells_.get(), kRows * kClasses, Cell{});
        std::fill_n(rowPass_.get(), kRows, 0u);
        pass_ = 1;
    }
}

UnitKey ClassBookings::keyOfQuantity(int quantity) {
    using C = ComponentId;
    if (quantity < 34)
        return UnitKey{static_cast<C>(quantity), 0, 0};
    if (quantity < 52)
        return UnitKey::of(C::User, (quantity - 34) / 3, (quantity - 34) % 3);
    if (quantity < 70)
        return UnitKey::of(C::Exch, (quantity - 52) / 3, (quantity - 52) % 3);
    if (quantity < 145)
        return UnitKey::of(C::Transmission, (quantity - 70) / 25, (quantity - 70) % 25);
    if (quantity < 151)
        return UnitKey::of(C::Vent, quantity - 145);
    return UnitKey::of(C::OfriVent, quantity - 151);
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

    // The classes that occur in each month, with their shares.
    struct ClassShare {
        int t;
        float share;
    };
    std::array<std::array<ClassShare, kClasses>, 13> occurring;
    std::array<int, 13> occurringCount{};
    for (int m = 1; m <= 12; ++m)
        for (int t = kClassMin; t <= kClassMax; ++t)
            if (share[m][t] > 0.0f)
                occurring[m][static_cast<std::size_t>(occurringCount[m]++)] = {t, share[m][t]};

    // First everything is worked out and checked; only then is anything written.
    int entries = 0;
    for (int i = 0; i < touchedCount_; ++i) {
        const int row = touched_[static_cast<std::size_t>(i)];
        const int dayPart = row % 3;
        const UnitKey key = keyOfQuantity(row / 3);
        const int column = inPeriods ? operatingPeriodColumn(key.id) : 0;
        const Cell *cells = &cells_[static_cast<std::size_t>(row * kClasses)];
        const auto &classHours = ctx.run.MonthClassHours.at(dayPart);
        for (int m = 1; m <= 12; ++m) {
            double energy = 0.0;
            double price = 1.0;
            float power = kNoPower;
            std::uint8_t kinds = 0;
            for (int k = 0; k < occurringCount[m]; ++k) {
                const ClassShare &cs = occurring[m][static_cast<std::size_t>(k)];
                const Cell &c = cells[cs.t - kClassMin];
                if (c.pass != pass_)
                    continue;
                if (c.kinds & kAdded) {
                    kinds |= kAdded;
                    const double classEnergy =
                        buildingHours ? static_cast<double>(c.power) * classHours[cs.t] : c.energy;
                    energy += classEnergy * static_cast<double>(cs.share);
                    if (c.maxAdded > power)
                        power = c.maxAdded;
                }
                // The maximum and the price only reach the months of a class that occurs in the year.
                if (yearHours[cs.t] > 0) {
                    if (c.kinds & kMaxed) {
                        kinds |= kMaxed;
                        if (c.maxSet > power)
                            power = c.maxSet;
                    }
                    if (c.kinds & kPriced) {
                        kinds |= kPriced;
                        price *= c.price;
                    }
                }
            }
            if (!kinds)
                continue;
            if (inPeriods) {
                double weight = column > 0 ? factor[column][m] : 1.0f;
                if (buildingHours)
                    weight *= factor[0][m];
                energy *= weight;
            }
            FysikalClass *q = ctx.store.ResultatByMonth(d, m).stored(key);
            if (!q)
                throw ObjectNotSet();
            const float e = checkedSingle(energy);
            if (kinds & kAdded)
                checkedSingle(q->Ene(dayPart) + e);
            if (kinds & kPriced) {
                checkedSingle(static_cast<double>(q->KostEff(dayPart)) * price);
                checkedSingle(static_cast<double>(q->KostEne(dayPart)) * price);
            }
            monthEntries_[static_cast<std::size_t>(entries++)] = {
                q, price, e, power, static_cast<std::uint8_t>(dayPart), kinds};
        }
    }

    for (int i = 0; i < entries; ++i) {
        const MonthEntry &w = monthEntries_[static_cast<std::size_t>(i)];
        if (w.kinds & kAdded)
            w.quantity->AddSimp(w.energy, w.dayPart);
        if (w.kinds & (kAdded | kMaxed))
            w.quantity->SetMax(w.power, w.dayPart);
        if (w.kinds & kPriced) {
            w.quantity->setKostEff(w.dayPart, static_cast<double>(w.quantity->KostEff(w.dayPart)) * w.price);
            w.quantity->setKostEne(w.dayPart, static_cast<double>(w.quantity->KostEne(w.dayPart)) * w.price);
        }
    }
    clear();
}

} // namespace qel
