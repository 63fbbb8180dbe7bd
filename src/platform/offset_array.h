#pragma once
// A fixed array indexed Lo..Hi inclusive, as the original declares its arrays (classes -100..100,
// months 0..12). Counts read from files index such arrays, so checked access raises the original's
// "Subscript out of range" instead of touching memory outside the array.
#include "platform/vb.h"

#include <array>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <utility>

namespace vb {

template <typename T, int Lo, int Hi> class OffsetArray {
    static_assert(Lo <= Hi, "an OffsetArray needs at least one element");

public:
    static constexpr int lower = Lo;
    static constexpr int upper = Hi;
    static constexpr std::size_t size() { return static_cast<std::size_t>(Hi - Lo + 1); }

    template <std::integral I> static constexpr bool contains(I i) {
        return std::cmp_greater_equal(i, Lo) && std::cmp_less_equal(i, Hi);
    }

    // Checked: throws vb::SubscriptOutOfRange. Take a whole-number index only; a Single or Double index
    // must be rounded by the caller with the rule that place needs.
    template <std::integral I> T &at(I i) {
        if (!contains(i))
            throw vb::SubscriptOutOfRange();
        return items_[static_cast<std::size_t>(static_cast<long long>(i) - Lo)];
    }
    template <std::integral I> const T &at(I i) const {
        if (!contains(i))
            throw vb::SubscriptOutOfRange();
        return items_[static_cast<std::size_t>(static_cast<long long>(i) - Lo)];
    }

    // Unchecked in release builds, for inner loops whose bounds are known.
    template <std::integral I> T &operator[](I i) {
        assert(contains(i));
        return items_[static_cast<std::size_t>(static_cast<long long>(i) - Lo)];
    }
    template <std::integral I> const T &operator[](I i) const {
        assert(contains(i));
        return items_[static_cast<std::size_t>(static_cast<long long>(i) - Lo)];
    }

    void fill(const T &value) { items_.fill(value); }
    T *data() { return items_.data(); }
    const T *data() const { return items_.data(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const OffsetArray &) const = default;

private:
    std::array<T, size()> items_{};
};

} // namespace vb
