#pragma once
// Texts the duration diagrams share: the subtitle lines of a frame, the value label of a curve's warmest
// class and the error messages of the frames and the curves.
#include "printing/diagram_drawing.h"

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace qel {

struct SubtitleLine {
    enum Kind { Name, Prefixed, Plain } kind;
    std::string text;
};

// Day parts 0 and 3 give the climate name; 1 and 2 the lead text of the day part before it, with the
// weekday or holiday prefix when the day types are split.
std::vector<SubtitleLine> SubtitleLines(const DiagramCall &c, int dayPart, std::int16_t lead1,
                                        std::int16_t lead2, bool temperatureFrame);

// A temperature rounded half up to one decimal, without trailing zeros, with the locale's decimal sign.
// The Single is widened first, as the original computed, so 21.05 (21.0499992 as a Single) gives "21".
std::string TemperatureLabel(float value, const NumberFormat &format);

// The frames' message: the error, the day part and the frame's progress marker.
void ReportFrameError(DiagramCall &c, const std::exception &e, int DayPart, const std::string &LA);

// The curves' message: the pointer back to the default, then the language text, a line feed and the
// error under the procedure's title.
void ReportCurveError(DiagramCall &c, const std::exception &e, std::int16_t textNumber, const char *title);

// Draws the curves; an error ends them with ReportCurveError and what was drawn stays.
template <class Draw>
void DrawCurvesOrReport(DiagramCall &c, std::int16_t textNumber, const char *title, Draw &&draw) {
    try {
        draw();
    } catch (const std::exception &e) {
        ReportCurveError(c, e, textNumber, title);
    }
}

} // namespace qel
