#pragma once
// Fixed tables of the heat supply with the bounds the model declares them with, e.g. the annual accounts
// (period 0..2, use 0..3, step 0..4, unit 0..25). Everything lives inside the owning object, so a run
// allocates nothing. at() raises the original's "Subscript out of range"; operator() is for inner loops
// whose indices are already known to be inside.
#include "platform/vb.h"

#include <array>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <utility>

namespace qel::heat {

template <int Lo, int Hi> struct Dim {
    static_assert(Lo <= Hi, "a table dimension needs at least one element");
    static constexpr int lower = Lo;
    static constexpr int upper = Hi;
    static constexpr std::size_t extent = static_cast<std::size_t>(Hi - Lo + 1);
    static constexpr bool contains(long long i) { return i >= Lo && i <= Hi; }
};

template <typename T, typename... Dims> class OffsetTable {
    static_assert(sizeof...(Dims) >= 1);
    static constexpr std::size_t count = (Dims::extent * ...);

public:
    template <std::integral... I>
    requires(sizeof...(I) == sizeof...(Dims)) static constexpr bool contains(I... i) {
        return (Dims::contains(static_cast<long long>(i)) && ...);
    }

    template <std::integral... I>
    requires(sizeof...(I) == sizeof...(Dims)) T &at(I... i) {
        if (!contains(i...))
            throw vb::SubscriptOutOfRange();
        return items_[offset(static_cast<long long>(i)...)];
    }
    template <std::integral... I>
    requires(sizeof...(I) == sizeof...(Dims)) const T &at(I... i) const {
        if (!contains(i...))
            throw vb::SubscriptOutOfRange();
        return items_[offset(static_cast<long long>(i)...)];
    }

    template <std::integral... I>
    requires(sizeof...(I) == sizeof...(Dims)) T &operator()(I... i) {
        assert(contains(i...));
        return items_[offset(static_cast<long long>(i)...)];
    }
    template <std::integral... I>
    requires(sizeof...(I) == sizeof...(Dims)) const T &operator()(I... i) const {
        assert(contains(i...));
        return items_[offset(static_cast<long long>(i)...)];
    }

    void fill(const T &value) { items_.fill(value); }
    bool operator==(const OffsetTable &) const = default;

private:
    template <typename... I> static constexpr std::size_t offset(I... i) {
        std::size_t result = 0;
        // Row-major: the last index varies fastest.
        ((result = result * Dims::extent + static_cast<std::size_t>(i - Dims::lower)), ...);
        return result;
    }

    std::array<T, count> items_{};
};

} // namespace qel::heat
