#pragma once
// A fixed array of one or more dimensions, each with its own lower and upper bound, as the project model
// declares its arrays: Lv_Load(1 To 2, -2 To 5, 1 To 2, 1 To 2, 0 To 100). Elements are reached as
// a(i, j, ...) with the declared indices; an index outside its bound raises the original's
// "Subscript out of range" (vb::SubscriptOutOfRange) instead of touching memory outside the array.
// The last index varies fastest in storage.
#include "platform/vb.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <utility>

namespace qel {

// Bounds are given as pairs: BoundedArray<float, 1, 2, 0, 12> is (1 To 2, 0 To 12).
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
        for (std::size_t d = 0; d < rank_; ++d) {
            const int lo = bounds_[2 * d];
            const int hi = bounds_[2 * d + 1];
            n *= static_cast<std::size_t>(hi - lo + 1);
        }
        return n;
    }

public:
    static constexpr std::size_t rank() { return rank_; }
    static constexpr std::size_t size() { return count(); }
    static constexpr int lower(std::size_t dim) { return bounds_[2 * dim]; }
    static constexpr int upper(std::size_t dim) { return bounds_[2 * dim + 1]; }

    template <std::integral... I>
    requires(sizeof...(I) == rank_) T &operator()(I... index) { return items_[offset(index...)]; }
    template <std::integral... I>
    requires(sizeof...(I) == rank_) const T &operator()(I... index) const { return items_[offset(index...)]; }

    template <std::integral... I>
    requires(sizeof...(I) == rank_) static bool contains(I... index) {
        const long long idx[] = {static_cast<long long>(index)...};
        for (std::size_t d = 0; d < rank_; ++d)
            if (idx[d] < bounds_[2 * d] || idx[d] > bounds_[2 * d + 1])
                return false;
        return true;
    }

    void fill(const T &value) { items_.fill(value); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const BoundedArray &) const = default;

private:
    template <std::integral... I> static std::size_t offset(I... index) {
        const long long idx[] = {static_cast<long long>(index)...};
        std::size_t flat = 0;
        for (std::size_t d = 0; d < rank_; ++d) {
            const int lo = bounds_[2 * d];
            const int hi = bounds_[2 * d + 1];
            if (idx[d] < lo || idx[d] > hi)
                throw vb::SubscriptOutOfRange();
            flat = flat * static_cast<std::size_t>(hi - lo + 1) + static_cast<std::size_t>(idx[d] - lo);
        }
        return flat;
    }

    std::array<T, count()> items_{};
};

} // namespace qel
