#pragma once
// Writes a sheet of cells as an .xlsx workbook with one worksheet, through libxlsxwriter. The workbook is
// made in a temporary folder and then replaces the target atomically.
#include "common/sheet_cells.h"

#include <string>

namespace plat {

struct XlsxResult {
    bool ok = false;
    std::string error; // what failed, for the user; empty on success
    explicit operator bool() const { return ok; }
};

XlsxResult writeXlsx(const std::string &target, const qel::SheetCells &sheet);

} // namespace plat
