#pragma once
// Large tables of 0 taken zeroed from the allocator.
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

namespace vb {

// A large table of 0: memory fresh from the system is zero already, so
// the cells that are never written cost no writes and no page faults, where a new table writes them all.
struct FreeTable {
    void operator()(void *cells) const { std::free(cells); }
};
template <typename Table> using TablePtr = std::unique_ptr<Table, FreeTable>;
template <typename T> using ArrayPtr = std::unique_ptr<T[], FreeTable>;

inline void *zeroedCells(std::size_t count, std::size_t size) {
    void *cells = std::calloc(count, size);
    if (cells == nullptr)
        throw std::bad_alloc();
    return cells;
}

template <typename Table> TablePtr<Table> zeroedTable() {
    // The table comes into being in the storage calloc gives, its values the ones of all bits 0.
    static_assert(std::is_trivially_copyable_v<Table> && std::is_trivially_destructible_v<Table>);
    static_assert(alignof(Table) <= alignof(std::max_align_t));
    return TablePtr<Table>(static_cast<Table *>(zeroedCells(1, sizeof(Table))));
}

// count cells of 0.
template <typename T> ArrayPtr<T> zeroedArray(std::size_t count) {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    static_assert(alignof(T) <= alignof(std::max_align_t));
    return ArrayPtr<T>(static_cast<T *>(zeroedCells(count, sizeof(T))));
}

} // namespace vb
