#pragma once

namespace plat {

// Maps the font names the program asks for (Arial, Arial Black, MS Sans Serif, Times New Roman,
// Courier New) to the metric-compatible Liberation fonts, so texts keep their widths and printouts
// their layout. Call once at start, before any of those fonts is used; calling again does no harm.
void installFontSubstitutions();

// The font substitutions above, and the windows' default font: "MS Sans Serif" 8.25 pt, which the windows'
// designed sizes are made for. Without it a window takes the desktop's font, often wider, and its
// captions are cut. Call once the application object exists.
void useProgramFont();

} // namespace plat
