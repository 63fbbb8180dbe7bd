/*
 * Checks and converts pairs of leakage rates, picks a diagram axis, and keeps an edited list
 * together with the numbers its entries had at the start. entries_ and original_ run in parallel,
 * so adding and deleting change both at the same index. That lets newNumber translate an old
 * reference by finding where its number now stands.
 */
#include "hvac/leakage_list.h"

#include <algorithm>
#include <cmath>

namespace qel {

bool validLeakagePair(float equal, float at20) {
    return equal >= 0 && equal <= at20;
}

// With 0.1 and 0.2 the growth is (2 - 1) / √20 · 100, about 22.4.
double leakageGrowth(float equal, float at20) {
    if (std::fabs(equal) <= 0.01f) {
        return 0;
    }
    return (at20 / equal - 1) / std::sqrt(20.0) * 100;
}

LeakageAxis leakageAxis(double t) {
    struct Row {
        double above, top, step;
    };
    static constexpr Row kRows[] = {{1000, 10000, 1000}, {500, 1000, 100}, {200, 500, 50}, {100, 200, 20},
                                    {50, 100, 10},       {20, 50, 5},      {10, 20, 2},    {5, 10, 1},
                                    {2, 5, 0.5},         {1, 2, 0.2},      {0.5, 1, 0.1},  {0.2, 0.5, 0.05},
                                    {0.1, 0.2, 0.02},    {0.01, 0.1, 0.01}};
    // The rows descend and the comparison is strict, so a boundary value gets the lower row: 7.3
    // gives top 10 and step 1, exactly 5 gives top 5 and step 0.5.
    for (const Row &r : kRows) {
        if (t > r.above) {
            return {r.top, r.step};
        }
    }
    return {1000, 100};
}

LeakageListCopy::LeakageListCopy(std::vector<LeakageEntry> entries, int shown)
    : entries_(std::move(entries)), originalCount_(static_cast<int>(entries_.size())) {
    // originalCount_ is taken before this cut, so a reference to a description dropped here
    // becomes 1 in newNumber.
    if (entries_.size() > kMaxEntries) {
        entries_.resize(kMaxEntries);
    }
    for (int i = 1; i <= count(); ++i) {
        original_.push_back(i);
    }
    shown_ = shown >= 1 && shown <= count() ? shown : 1;
}

void LeakageListCopy::show(int nr) {
    shown_ = std::clamp(nr, 1, std::max(1, count()));
}

bool LeakageListCopy::add() {
    if (count() >= kMaxEntries) {
        return false;
    }
    entries_.push_back({kNewName, 0, 0});
    original_.push_back(0);
    shown_ = count();
    return true;
}

bool LeakageListCopy::removeShown() {
    if (count() < 2 || shown_ < 1 || shown_ > count()) {
        return false;
    }
    entries_.erase(entries_.begin() + (shown_ - 1));
    original_.erase(original_.begin() + (shown_ - 1));
    shown_ = std::min(shown_, count());
    return true;
}

int LeakageListCopy::firstInvalid() const {
    for (int i = 1; i <= count(); ++i) {
        if (!validLeakagePair(entry(i).equal, entry(i).at20)) {
            return i;
        }
    }
    return 0;
}

int LeakageListCopy::newNumber(int oldNr) const {
    if (oldNr < 1 || oldNr > originalCount_) {
        return oldNr;
    }
    // After deleting number 2 of four, original_ holds 1, 3, 4: old number 4 becomes 3, old number
    // 2 becomes 1.
    const auto at = std::find(original_.begin(), original_.end(), oldNr);
    return at == original_.end() ? 1 : static_cast<int>(at - original_.begin()) + 1;
}

} // namespace qel
