#pragma once
// The working copy of the drawing's leakage descriptions that the leakage-list dialog edits: named
// pairs of air changes per hour, at equal indoor and outdoor temperature and at a 20 K difference.
// Numbers are 1-based, as constructions refer to them. Deletions are remembered so that, when the copy
// is written back, every reference can be moved to the same description's new number.
#include <string>
#include <vector>

namespace qel {

struct LeakageEntry {
    std::string name;
    float equal = 0; // 1/h at equal temperatures
    float at20 = 0;  // 1/h at a 20 K difference
};

// A pair the leakage law can use: not negative, and not more leakage at equal temperatures than at 20 K.
bool validLeakagePair(float equal, float at20);

// k of the law L(ΔT) = L0 · (1 + k · √ΔT / 100), % per √K; 0 when L0 is at most 0.01.
double leakageGrowth(float equal, float at20);

struct LeakageAxis {
    double top = 0;
    double step = 0;
};
// The diagram's axis from the value at -30 °C outdoors (50 K difference).
LeakageAxis leakageAxis(double valueAt50K);

class LeakageListCopy {
public:
    static constexpr int kMaxEntries = 255;
    inline static const std::string kNewName = "New Leakage Ref";

    // shown outside 1..count shows the first description.
    LeakageListCopy(std::vector<LeakageEntry> entries, int shown);

    int count() const { return static_cast<int>(entries_.size()); }
    int shown() const { return shown_; }
    // Clamped into 1..count.
    void show(int nr);
    LeakageEntry &entry(int nr) { return entries_.at(static_cast<size_t>(nr - 1)); }
    const LeakageEntry &entry(int nr) const { return entries_.at(static_cast<size_t>(nr - 1)); }
    const std::vector<LeakageEntry> &entries() const { return entries_; }

    // Appends "New Leakage Ref" (0, 0) and shows it; false when the list is full.
    bool add();
    // Deletes the shown description, keeping the order; false when it is the only one.
    bool removeShown();

    // The first description whose pair is not valid, 0 when all are.
    int firstInvalid() const;

    // The number after the edits of a description numbered oldNr when the copy was made; a reference
    // to a deleted one becomes 1, a number outside the original list stays as it is.
    int newNumber(int oldNr) const;

private:
    std::vector<LeakageEntry> entries_;
    std::vector<int> original_; // for each entry, its number when the copy was made (0: added)
    int originalCount_ = 0;
    int shown_ = 1;
};

} // namespace qel
