/*
 * Turns the font window's choices into style flags and a usable size.
 */
#include "results/graph_copy_fonts.h"

#include "common/number_input.h"
#include "platform/vb.h"

namespace qel {

int ChartFontStyle(bool bold, bool italic) {
    return (bold ? 1 : 0) + (italic ? 2 : 0);
}

std::optional<int> ChartFontSize(std::string_view text) {
    const std::optional<double> v = WholeNumber(text);
    if (!v || *v < 0 || *v > 32767)
        return std::nullopt;
    const int size = vb::CInt(*v);
    // Rounding can still give 0, as for 0.4, hence this second check.
    if (size < 1)
        return std::nullopt;
    return size;
}

} // namespace qel
