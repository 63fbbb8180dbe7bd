/*
 * Fits text extents and single coordinates into the printable range, then converts them from
 * layout to printer centimetres. Clamping comes before scaling, because the Min and Max limits are
 * layout lengths.
 */
#include "printing/page_text.h"

namespace qel {

bool PlaceTextX(PrintJob &job, float &start, float &end) {
    const PrinterProp &p = job.prints();
    float width = end - start;
    if (p.Max_X - p.Min_X < width)
        return false;
    float s = start;
    float e = end;
    // With a range of 1.4 to 19.7, an extent of 18 to 20 is 2 wide and moves to 17.7 to 19.7.
    if (e > p.Max_X) {
        s = p.Max_X - width;
        e = p.Max_X;
    }
    if (s < p.Min_X)
        s = p.Min_X;
    s = s * p.Scale_X1;
    job.pageCanvas().setCurrentX(s);
    start = s;
    end = e;
    return true;
}

bool PlaceTextY(PrintJob &job, float &start, float &end) {
    const PrinterProp &p = job.prints();
    float height = end - start;
    if (p.Max_Y - p.Min_Y < height)
        return false;
    float s = start;
    float e = end;
    if (e > p.Max_Y) {
        // With Max_Y 28.35, a text from 28 to 28.5 gets its top at 28.35 - 0.5 - 0.2 = 27.65.
        s = static_cast<float>(static_cast<double>(p.Max_Y) - height - 0.2);
        e = p.Max_Y;
    }
    if (s < p.Min_Y)
        s = static_cast<float>(static_cast<double>(p.Min_Y) + 0.2);
    s = s * p.Scale_Y1;
    job.pageCanvas().setCurrentY(s);
    start = s;
    end = e;
    return true;
}

float PageX(const PrinterProp &prints, double &x) {
    // With Max_X 19.7, an x of 25 becomes 19.69; the caller sees that unscaled value, while the
    // result carries the factor.
    if (x > prints.Max_X - 0.01)
        x = prints.Max_X - 0.01;
    if (x < prints.Min_X + 0.01)
        x = prints.Min_X + 0.01;
    return static_cast<float>(x * prints.Scale_X1);
}

float PageY(const PrinterProp &prints, double &y) {
    if (y > prints.Max_Y - 0.01)
        y = prints.Max_Y - 0.01;
    if (y < prints.Min_Y + 0.01)
        y = prints.Min_Y + 0.01;
    return static_cast<float>(y * prints.Scale_Y1);
}

} // namespace qel
