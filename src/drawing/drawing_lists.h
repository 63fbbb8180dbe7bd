#pragma once
// Adding to and deleting from the drawing's lists of constructions, facade types and leakage
// descriptions. A deletion moves the items after it down one slot and renumbers every reference to them,
// so each reference keeps designating the same item. A reference to the deleted item becomes "none"
// where that exists (a construction's leakage description) and the first item otherwise (a facade type's
// construction, a body's facade type).
#include "common/services.h"
#include "construction/qel_arch_file.h"

#include <string>
#include <vector>

namespace qel::drawing {

// The names of entries 1..count of one of the drawing's lists, as far as the list reaches.
template <class Data> std::vector<std::string> entryNames(const std::vector<Data> &list, int count) {
    std::vector<std::string> names;
    for (int n = 1; n <= count && static_cast<size_t>(n) < list.size(); ++n)
        names.push_back(list[static_cast<size_t>(n)].Name);
    return names;
}

// Each returns the new item's number, or 0 when the list is full (999 items, 255 leakage descriptions).
int AddConstruction(QELArchFile &d, const Services &services);
int AddLeakage(QELArchFile &d);
// A facade type of category types (-1 none, 0 roof, 1 wall, 2 base, others advanced): named by its
// category and number, with the parts of the last type of the same category.
int AddFacadeType(QELArchFile &d, int types, const Services &services);

// Nothing happens for a number beyond the count or when it is the list's only item (false).
bool DeleteConstruction(QELArchFile &d, int nr);
bool DeleteLeakage(QELArchFile &d, int nr);
bool DeleteFacadeType(QELArchFile &d, int nr);

} // namespace qel::drawing
