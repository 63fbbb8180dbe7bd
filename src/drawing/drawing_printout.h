#pragma once
// The drawing's data as lines of text for the print pages: every body with its size and facade-type
// references, every facade type with its constructions, and every construction with its kind and values.
#include "common/canvas.h"
#include "common/number_locale.h"
#include "construction/qel_arch_file.h"

#include <functional>
#include <string>
#include <vector>

namespace qel::drawing {

using TextOf = std::function<std::string(int)>;

// The text of a side's facade-type reference: "Samma som fasad k" for 1..4, else the name of facade type
// i - 4 (an index outside the list is a subscript error).
std::string FasadDesc(const QELArchFile &d, int i);

// Fills lines (from index 0; lines not written keep what they held, the array grows as needed) and
// answers the number of lines, the index of the last line written plus 1.
int Printme(const QELArchFile &d, std::vector<std::string> &lines, const TextOf &text,
            const NumberFormat &format);

// The print pages of the lines, 70 a page: none for no lines.
inline constexpr int kPrintoutLinesPerPage = 70;
int PrintoutPages(int lineCount);
// Prints page 0.. of the first lineCount lines on the canvas, one line under the other from its current
// position.
void PrintPrintoutPage(Canvas &page, const std::vector<std::string> &lines, int lineCount, int pageNr);

} // namespace qel::drawing
