#pragma once
// Pages for a listing: n items at R a page, at least one page even when the list is empty. The page count,
// the captions ("Sida n av m"), the print run and the page printers all count with this one function.
#include <cstdint>

namespace qel {

constexpr std::int32_t pages(std::int32_t n, std::int32_t R) {
    if (R <= 0 || n <= 0)
        return 1;
    return (n + R - 1) / R;
}

} // namespace qel
