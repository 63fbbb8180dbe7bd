#pragma once
// A written workbook read back cell by cell (beside the window tests, which link the zip reader).

#include <map>
#include <string>

namespace qeltest {

// A workbook's first sheet as written: "B4" -> text or number, whether each is bold, its number format.
struct Workbook {
    std::map<std::string, std::string> cells;
    std::map<std::string, bool> bold;
    std::map<std::string, std::string> numberFormat; // format code
};

// Adds a test failure when the file is no workbook.
Workbook readWorkbook(const std::string &path);

} // namespace qeltest
