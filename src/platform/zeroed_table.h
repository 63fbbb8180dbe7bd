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
template <typename Table> TablePtr<Table> zeroedTable() {
    // The table comes into being in the storage calloc gives, its values the ones of all bits 0.
    static_assert(std::is_trivially_copyable_v<Table> && std::is_trivially_destructible_v<Table>);
    static_assert(alignof(Table) <= alignof(std::max_align_t));
    void *cells = std::calloc(1, sizeof(Table));
    if (cells == nullptr)
        throw std::bad_alloc();
    return TablePtr<Table>(static_cast<Table *>(cells));
}

} // namespace vb
