#pragma once
// The results window's layout in twips, computed from its size and layout mode on every resize: the row
// of view buttons, the figure panel at the left, the bar chart beside it, the two duration diagrams, the
// duration-kind drop-down and the climate line under the energy table. Every width and height is at
// least 0.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace qel {

struct TwipRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    bool operator==(const TwipRect &) const = default;
};

struct ResultsLayoutInputs {
    float outerWidth = 0; // the window with its border
    float outerHeight = 0;
    float innerWidth = 0; // the client area
    float innerHeight = 0;
    bool ShowButton = true;      // the row of view buttons is shown
    float viewButtonHeight = 0;  // height of the view buttons
    std::int16_t layoutMode = 0; // myPrecentation_Mode_D
    std::int32_t Precentation_Mode_G = 1;
    bool figurePanelVisible = false; // as it stands; modes 1..6 show it
    bool WeekdayHolidaySplit = false;
    std::int16_t ProgramYear = 0;
    float energyTableTop = 1440; // the energy table inside the figure panel
    float energyTableHeight = 0;
    std::string climateName;
};

struct ResultsLayout {
    float MyWitdhF = 0;                  // width of each view button
    float MyTopF = 0;                    // top of every panel below the button row
    std::array<TwipRect, 4> viewButtons; // energy bars, power bars, duration, energy supply
    // Placed only where the mode places them; an empty one keeps its place.
    std::optional<TwipRect> figurePanel;
    std::optional<float> figurePanelWidth; // with the panel's place, or alone (mode 0: 0)
    bool figurePanelVisible = false;
    std::optional<float> supplyWidth; // the energy-supply table inside the figure panel
    std::optional<float> supplyHeight;
    std::optional<TwipRect> chartHolder;
    float diagramLeft = 0;
    // The two duration diagrams in the duration view; out of sight (left 222000) otherwise.
    std::array<TwipRect, 2> durationDiagrams;
    TwipRect durationDropDown;
    // The kind buttons inside the drop-down: left and width only (their tops and heights are designed).
    std::array<TwipRect, 5> weekdayKinds;
    std::array<TwipRect, 5> holidayKinds;
    bool holidayKindsShown = false;
    // The climate line: top, left and width (its height is designed); only with the figure panel shown.
    std::optional<TwipRect> siteLabel;
    std::string siteCaption;
};

// Where the duration diagrams go from their top and left edge: side by side (mode 0) or stacked beside the
// figure panel (mode 1), 10/24 and 14/24 of the room with a gap of 45.
std::array<TwipRect, 2> setsizeforvarak(float top, float left, int mode, float outerWidth, float outerHeight);

ResultsLayout Form_Resize(const ResultsLayoutInputs &in);

} // namespace qel
