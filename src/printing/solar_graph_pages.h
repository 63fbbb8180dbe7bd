#pragma once
// The printed solar radiation graphs: the direct and the diffuse radiation of one direction against the
// outdoor temperature, ten small graphs on one page or the two graphs of one direction in large. Each
// graph is drawn straight onto the page in its own box, so its texts stay text in the document.
#include "common/number_locale.h"
#include "common/required_function.h"
#include "printing/print_job.h"
#include "results/solar_graph_scale.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qel {

// The value axis of a printed graph: its top and the step of its grid lines.
struct SolarPrintAxis {
    float top = 0.1f;
    float step = 0.01f;
};
// From the largest value of the curve (Single comparisons): below 0.1 the top is 0.1; otherwise the first
// of 0.02, 0.05, 0.1, 0.2, 0.5, 1, 2, 5, 10 ... that is not less than it. The step is 0.01 up to a top of
// 0.1, a tenth of a top that is a power of ten, and the power of ten below a top of 2 or 5 times one.
SolarPrintAxis SolarPrintAxisOf(float largest);

// One graph: 2 the direct radiation, 3 the diffuse radiation; direction 0 horizontal, 1 south, 2 east,
// 3 west, 4 north.
struct SolarGraphBox {
    int kind = 2;
    int direction = 0;
    double left = 0, top = 0;               // page cm
    double widthTwips = 0, heightTwips = 0; // the picture box's size
};
// The boxes of the ten-graph page (direct at 2.5 cm, diffuse at 11 cm; rows from 4.5 cm every 4.5 cm) and
// of the two-graph page of one direction (at 4.5 and 14.5 cm).
std::vector<SolarGraphBox> TenGraphBoxes();
std::vector<SolarGraphBox> TwoGraphBoxes(int direction);

// What the graphs read of the last run: the radiation per outdoor-temperature class and the classes that
// occur in the climate.
struct SolarGraphPageInputs {
    const SolarByDirectionSource &source;
    int classMin = 0, classMax = 0;
    RequiredFunction<void()> beep; // the system beep before a page
    NumberFormat format{};         // of the value and temperature labels
};

// The curve of one graph, index class + 100: from class 11 upward it never falls.
std::array<float, 201> SolarPrintCurve(const SolarGraphPageInputs &in, int kind, int direction);

// Draws one graph into its box on the page canvas (the canvas's scale is restored afterwards).
void DrawSolarGraph(Canvas &page, const SolarGraphBox &box, const SolarGraphPageInputs &in,
                    const NumberFormat &format = {});

// The page bodies; the caller has drawn the page frame and ends the page. 0 on success.
int PrintSolarPage10(PrintJob &job, const SolarGraphPageInputs &in);
int PrintSolarPage2(PrintJob &job, const SolarGraphPageInputs &in, int direction);

} // namespace qel
