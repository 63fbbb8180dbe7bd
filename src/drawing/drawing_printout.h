#pragma once
// The drawing's data as lines of text for the print pages: every body with its size and facade-type
// references, every facade type with its constructions, and every construction with its kind and values.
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
int Printme(const QELArchFile &d, std::vector<std::string> &lines, const TextOf &text);

} // namespace qel::drawing
