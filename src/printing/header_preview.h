#pragma once
// The printed page header's boxes as its editor previews them: the width of a box over the hidden boxes to
// its right, and the kinds a box may print.
#include "settings/header_layout.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qel {

// Twips: a box of column 0 spans all three columns (9570), two when the right column's box of its row is
// shown (6300) and one when the middle one is (3150); a box of column 1 spans two unless the right one is
// shown; column 2 one.
int headerBoxWidth(const std::array<std::int16_t, PageHeaderLayout::kCells> &visible, int box);

inline constexpr int kHeaderKinds = 16;
inline constexpr int kHeaderIndataKind = 15;
// The 16 kinds of a box: the eleven standard titles, "ID1" to "ID4" and "INDATA".
std::vector<std::string> headerKindEntries(const PageHeaderLayout &layout, const LanguageTextLookup &Strings);

} // namespace qel
