#pragma once
// Large tables of 0 taken zeroed from the allocator, or mapped from the system.
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

#include <sys/mman.h>

namespace vb {

// A large table of 0: memory fresh from the system is zero already, so
// the cells that are never written cost no writes and no page faults, where a new table writes them all.
struct FreeTable {
    void operator()(void *cells) const { std::free(cells); }
};
template <typename T> using ArrayPtr = std::unique_ptr<T[], FreeTable>;

// Tables of this size or more are mapped from the system whole: the allocator clears the part of a table
// it takes from memory it held already, and so touches pages that nothing else would.
inline constexpr std::size_t kMappedTableBytes = 64 * 1024;

template <typename Table> struct FreeZeroedTable {
    void operator()(Table *table) const {
        if constexpr (sizeof(Table) >= kMappedTableBytes)
            ::munmap(table, sizeof(Table));
        else
            std::free(table);
    }
};
template <typename Table> using TablePtr = std::unique_ptr<Table, FreeZeroedTable<Table>>;

inline void *zeroedCells(std::size_t count, std::size_t size) {
    void *cells = std::calloc(count, size);
    if (cells == nullptr)
        throw std::bad_alloc();
    return cells;
}

template <typename Table> TablePtr<Table> zeroedTable() {
    // The table comes into being in storage of all bits 0, its values the ones of all bits 0.
    static_assert(std::is_trivially_copyable_v<Table> && std::is_trivially_destructible_v<Table>);
    static_assert(alignof(Table) <= alignof(std::max_align_t));
    if constexpr (sizeof(Table) >= kMappedTableBytes) {
        void *cells =
            ::mmap(nullptr, sizeof(Table), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (cells == MAP_FAILED)
            throw std::bad_alloc();
        return TablePtr<Table>(static_cast<Table *>(cells));
    } else {
        return TablePtr<Table>(static_cast<Table *>(zeroedCells(1, sizeof(Table))));
    }
}

// count cells of 0.
template <typename T> ArrayPtr<T> zeroedArray(std::size_t count) {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    static_assert(alignof(T) <= alignof(std::max_align_t));
    return ArrayPtr<T>(static_cast<T *>(zeroedCells(count, sizeof(T))));
}

} // namespace vb
