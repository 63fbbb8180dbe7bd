/*
 * Works out box widths from which boxes to the right are shown, and lists the header kinds in an
 * order where the position is the kind number.
 */
#include "printing/header_preview.h"

namespace qel {

int headerBoxWidth(const std::array<std::int16_t, PageHeaderLayout::kCells> &visible, int box) {
    const auto shown = [&](int i) { return i >= 0 && i < PageHeaderLayout::kCells && visible[i] == 1; };
    const int column = box / 10;
    if (column == 0) {
        int width = 9570;
        if (shown(box + 20))
            width = 6300;
        // Tested last so that the middle column wins: for box 3 with 13 and 23 both shown, 6300
        // becomes 3150.
        if (shown(box + 10))
            width = 3150;
        return width;
    }
    if (column == 1)
        return shown(box + 10) ? 3150 : 6300;
    return 3150;
}

std::vector<std::string> headerKindEntries(const PageHeaderLayout &layout,
                                           const LanguageTextLookup &Strings) {
    std::vector<std::string> entries;
    for (int k = 0; k <= 10; ++k)
        entries.push_back(layout.Standard_Header(k, Strings));
    for (const char *id : {"ID1", "ID2", "ID3", "ID4"})
        entries.push_back(id);
    // Lands at index 15, kHeaderIndataKind, after eleven titles and four IDs.
    entries.push_back("INDATA");
    return entries;
}

} // namespace qel
