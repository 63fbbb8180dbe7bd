#pragma once

namespace plat {

// Maps the font names the program asks for (Arial, Arial Black, MS Sans Serif, Times New Roman,
// Courier New) to the metric-compatible Liberation fonts, so texts keep their widths and printouts
// their layout. Call once at start, before any of those fonts is used; calling again does no harm.
void installFontSubstitutions();

} // namespace plat
