#pragma once
// The fonts of the graph copy window: what its choice gives the duration diagrams, and the style and size
// it gives its bar chart.
#include <optional>
#include <string>
#include <string_view>

namespace qel {

// The font the window's choice gives the duration diagrams.
struct CopyGraphFont {
    std::string name = "Arial";
    float size = 12;
    bool bold = false;
    bool italic = false;
};

// The chart's font style flags: bold 1, italic 2.
int ChartFontStyle(bool bold, bool italic);
// The chart's whole font size for the text typed: the number rounded to the nearest, either decimal
// sign; nothing for a text that holds no number or rounds below 1.
std::optional<int> ChartFontSize(std::string_view text);

} // namespace qel
