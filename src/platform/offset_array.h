#pragma once
// Fixed arrays of one or more dimensions, each with its own lower and upper bound, as the original
// declares its arrays: classes -100..100, months 0..12, Lv_Load(1 To 2, -2 To 5, 1 To 2, 1 To 2,
// 0 To 100). Counts read from files index such arrays, so checked access raises the original's
// "Subscript out of range" instead of touching memory outside the array. The last index varies fastest
// in storage.
#include "platform/vb.h"

#include <array>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <utility>

namespace vb {

// Bounds are given as pairs: BoundedArray<float, 1, 2, 0, 12> is (1 To 2, 0 To 12). Take whole-number
// indices only; a Single or Double index must be rounded by the caller with the rule that place needs.
template <typename T, int... Bounds> class BoundedArray {
    static_assert(sizeof...(Bounds) >= 2 && sizeof...(Bounds) % 2 == 0, "bounds come in lower/upper pairs");
    static constexpr std::array<int, sizeof...(Bounds)> bounds_{Bounds...};
    static constexpr std::size_t rank_ = sizeof...(Bounds) / 2;

    static constexpr bool ordered() {
        for (std::size_t d = 0; d < rank_; ++d)
            if (bounds_[2 * d] > bounds_[2 * d + 1])
                return false;
        return true;
    }
    static_assert(ordered(), "each lower bound must not exceed its upper bound");

    static constexpr std::size_t count() {
        std::size_t n = 1;
        for (std::size_t d = 0; d < rank_; ++d)
            n *= static_cast<std::size_t>(bounds_[2 * d + 1] - bounds_[2 * d] + 1);
        return n;
    }

public:
    // The bounds of the first dimension, the only one of a one-dimensional array.
    static constexpr int lower = bounds_[0];
    static constexpr int upper = bounds_[1];
    static constexpr std::size_t rank() { return rank_; }
    static constexpr std::size_t size() { return count(); }
    static constexpr int lowerBound(std::size_t dim) { return bounds_[2 * dim]; }
    static constexpr int upperBound(std::size_t dim) { return bounds_[2 * dim + 1]; }

    template <std::integral... I>
    requires(sizeof...(I) == rank_) static constexpr bool contains(I... index) {
        std::size_t d = 0;
        return ((std::cmp_greater_equal(index, bounds_[2 * d]) &&
                 std::cmp_less_equal(index, bounds_[2 * d + 1]) && (++d, true)) &&
                ...);
    }

    // Checked: throws vb::SubscriptOutOfRange.
    template <std::integral... I>
    requires(sizeof...(I) == rank_) T &operator()(I... index) { return items_[offset(index...)]; }
    template <std::integral... I>
    requires(sizeof...(I) == rank_) const T &operator()(I... index) const { return items_[offset(index...)]; }
    template <std::integral... I>
    requires(sizeof...(I) == rank_) T &at(I... index) { return items_[offset(index...)]; }
    template <std::integral... I>
    requires(sizeof...(I) == rank_) const T &at(I... index) const { return items_[offset(index...)]; }

    // One dimension, unchecked in release builds, for inner loops whose bounds are known.
    template <std::integral I>
    requires(rank_ == 1) T &operator[](I i) {
        assert(contains(i));
        return items_[static_cast<std::size_t>(static_cast<long long>(i) - lower)];
    }
    template <std::integral I>
    requires(rank_ == 1) const T &operator[](I i) const {
        assert(contains(i));
        return items_[static_cast<std::size_t>(static_cast<long long>(i) - lower)];
    }

    void fill(const T &value) { items_.fill(value); }
    T *data() { return items_.data(); }
    const T *data() const { return items_.data(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const BoundedArray &) const = default;

private:
    template <std::integral... I> static std::size_t offset(I... index) {
        if (!contains(index...))
            vb::throwSubscriptOutOfRange();
        const long long idx[] = {static_cast<long long>(index)...};
        std::size_t flat = 0;
        for (std::size_t d = 0; d < rank_; ++d)
            flat = flat * static_cast<std::size_t>(bounds_[2 * d + 1] - bounds_[2 * d] + 1) +
                   static_cast<std::size_t>(idx[d] - bounds_[2 * d]);
        return flat;
    }

    std::array<T, count()> items_{};
};

// The one-dimensional spelling: OffsetArray<float, -100, 100> is (-100 To 100).
template <typename T, int Lo, int Hi> using OffsetArray = BoundedArray<T, Lo, Hi>;

} // namespace vb
