#pragma once
// What the authority text window shows: one column of the authority texts under two headings, as one of
// the main window's commands chooses it.
#include "startup/data_libraries.h"

#include <string>
#include <vector>

namespace qel {

struct TextWindowOpening {
    int column = 1;       // AuthorityTextColumn, 1 to 3
    std::string heading1; // `beskruta`(1)
    std::string heading0; // `beskruta`(0)
};
// The first command (item -1) shows column 1 under text 186; the second command's items 0, 1 and 2 show
// columns 1, 2 and 3 under texts 193, 195 and 196, above text 194.
TextWindowOpening textWindowOpening(int item);

// The rows of a column from row 0 up to the first row that holds "§", at most the table's 101.
std::vector<std::string> authorityTextRows(const AuthorityLibraryTable &table, int column);

} // namespace qel
