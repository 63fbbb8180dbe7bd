#pragma once
// The printed material table: the editor's working table, 70 rows a page under a page label and column
// headings, every cell placed in centimetres on the page. A stop between rows ends the printout after
// the current row.
#include "construction/material_table_edit.h"

#include <functional>
#include <string>
#include <vector>

namespace qel {

struct PrintCell {
    double x = 0, y = 0, width = 0; // cm
    std::string text;
    bool operator==(const PrintCell &) const = default;
};

struct PrintPage {
    std::vector<PrintCell> cells;
};

inline constexpr int kMaterialRowsPerPage = 70;

// stop is asked after every row; true ends the printout there, with what was laid out so far.
// The headings are language texts of services.
std::vector<PrintPage> MaterialTablePages(const std::vector<MaterialEntry> &entries, const Services &services,
                                          const std::function<bool()> &stop = {});

} // namespace qel
