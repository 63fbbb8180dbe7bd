/*
 * Edits the text columns of the controlled-area grids, and computes and draws the area's
 * temperatures and powers over the outdoor-temperature classes. Each day part is evaluated class
 * by class into a list of points, from which its energies are summed. The chart works from those
 * finished points alone, so it can be redrawn without calculating again.
 */
#include "construction/controlled_area.h"

#include "construction/number_texts.h"

namespace qel {

// With k = 0 and only column 2 enabled, columns 1 and 3 take the new text and column 2 keeps its
// own. Column 0 is never overwritten.
void mirrorSetPointColumn(std::array<std::string, 4> &row, int k, const std::array<bool, 4> &enabled) {
    for (int j = 1; j <= 3; ++j)
        if (j != k && !enabled[j])
            row[j] = row[k];
}

bool setPartColumn(const PartGridRows &rows, int k, int CopyColumn) {
    // A negative CopyColumn means nothing has been copied yet. The upper end is not checked: both
    // columns must lie within 0 to 6.
    if (CopyColumn < 0)
        return false;
    for (auto *row : rows)
        (*row)[k] = (*row)[CopyColumn];
    return true;
}

void zeroPartColumn(const PartGridRows &rows, int k) {
    // One text per row in the order of PartGridRows, so a change of that order must be made here
    // too.
    const char *texts[] = {"0", "0", "0", "1", "1"};
    for (int r = 0; r < 5; ++r)
        (*rows[r])[k] = texts[r];
}

ControlledAreaEnergy controlledAreaEnergy(int first, int last, const std::function<double(int)> &heat,
                                          const std::function<double(int)> &cool,
                                          const std::function<double(int)> &hours) {
    ControlledAreaEnergy e;
    for (int i = first; i <= last; ++i) {
        e.heatingMWh += heat(i) * hours(i);
        e.coolingMWh += cool(i) * hours(i);
    }
    // The sums are in Wh until here: 2000 W over 500 h is 1,000,000 Wh, which becomes 1 MWh. An
    // empty class range gives 0.
    e.heatingMWh /= 1000000;
    e.coolingMWh /= 1000000;
    return e;
}

std::string energyText(double MWh, const NumberFormat &format) {
    return formatValue(MWh, "0.00", format);
}

namespace {

ControlledAreaPass evaluatePass(const ControlledAreaRunTables &t, int dayPart, float start,
                                const ControlledAreaAt &areaAt, const std::function<void()> &yieldOnce) {
    ControlledAreaPass pass;
    float g = start;
    for (int i = t.first; i <= t.last; ++i) {
        ControlledAreaPoint p;
        p.x = t.TempOfClass(dayPart, i);
        if (yieldOnce)
            yieldOnce();
        p.area = areaAt(t.IndoorTemp(dayPart, i), g, dayPart, i);
        p.returnTemp = t.ReturnTemp(dayPart, i);
        // Each class starts from the temperature the one before it ended with, so the classes must
        // run in ascending order and none can be evaluated alone.
        g = p.area.T;
        pass.points.push_back(p);
    }
    // Points are stored from index 0 while classes count from t.first: with first = 5, class 7 is
    // point 2.
    const auto at = [&](int i) -> const ControlledAreaPoint & {
        return pass.points[static_cast<size_t>(i - t.first)];
    };
    pass.energy = controlledAreaEnergy(
        t.first, t.last, [&](int i) { return static_cast<double>(at(i).area.heat); },
        [&](int i) { return static_cast<double>(at(i).area.cool); },
        [&](int i) { return static_cast<double>(t.MonthClassHours(dayPart, i)); });
    return pass;
}

struct PassLook {
    RgbColor setPoints;
    RgbColor area;
    RgbColor returnTemp;
    bool widthBackToOne; // the night pass returns to a thin pen after each class
};

// Draws one segment between each pair of neighbouring classes, so a pass with fewer than two
// points draws nothing.
void drawPass(Canvas &c, const ControlledAreaPass &pass, const PassLook &look) {
    constexpr RgbColor kGreen = 0xFF00, kBlue = 0xFF0000;
    for (size_t k = 1; k < pass.points.size(); ++k) {
        const ControlledAreaPoint &a = pass.points[k - 1];
        // Only the segment's right end is tested. With heat 20, 60, 30 the segment to 60 is left
        // out, and the next runs from 60 down to 30.
        const ControlledAreaPoint &b = pass.points[k];
        // A power off the scale or zero draws nothing; the next class on the scale is joined to it.
        if (b.area.heat > 0 && b.area.heat < 50)
            c.line(a.x, a.area.heat, b.x, b.area.heat, kGreen);
        if (b.area.cool > 0 && b.area.cool < 50)
            c.line(a.x, a.area.cool, b.x, b.area.cool, kBlue);
        c.setDrawWidth(1);
        for (size_t s = 0; s < 4; ++s)
            c.line(a.x, a.area.setPoints[s], b.x, b.area.setPoints[s], look.setPoints);
        c.setDrawWidth(2);
        c.line(a.x, a.area.T, b.x, b.area.T, look.area);
        c.line(a.x, a.returnTemp, b.x, b.returnTemp, look.returnTemp);
        // This sets the pen for the next segment's power lines, which are drawn before any width
        // is chosen: 1 for the night, 2 for the day after its first segment.
        if (look.widthBackToOne)
            c.setDrawWidth(1);
    }
}

} // namespace

ControlledAreaCurves controlledAreaCurves(const ControlledAreaRunTables &tables, float startNight,
                                          float startDay, const ControlledAreaAt &areaAt,
                                          const std::function<void()> &yieldOnce) {
    ControlledAreaCurves curves;
    // The night pass is finished before the day pass begins, and the day starts from its own
    // temperature, not from where the night ended.
    curves.night = evaluatePass(tables, 2, startNight, areaAt, yieldOnce);
    curves.day = evaluatePass(tables, 1, startDay, areaAt, yieldOnce);
    return curves;
}

void drawControlledAreaChart(Canvas &c, const ControlledAreaCurves &curves, const NumberFormat &format,
                             RgbColor foreColor) {
    // The top value comes before the bottom one, so y grows upwards and the labels' +3 moves them
    // up.
    c.scale(-25, 60, 45, -10);
    c.setForeColor(foreColor);
    c.setDrawWidth(1);
    c.box(-25, -10, 45, 60, true, kWhite);
    // The grey diagonal marks where a plotted temperature equals the outdoor temperature.
    c.line(0, 0, 60, 60, 0xC0C0C0);
    for (int x = -20; x <= 40; ++x)
        c.line(x, 0, x, -1);
    for (int x = -20; x <= 40; x += 10) {
        c.line(x, 0, x, -2);
        c.setCurrentX(x - 1);
        c.setCurrentY(-2);
        c.printText(formatValue(x, "0", format));
    }
    c.line(-20, 0, 40, 0);
    for (int y = 0; y <= 50; ++y)
        c.line(-0.5, y, 0.5, y);
    for (int y = 0; y <= 50; y += 10) {
        c.line(-1, y, 1, y);
        c.setCurrentX(1);
        c.setCurrentY(y + 3);
        c.printText(formatValue(y, "0", format));
    }
    c.line(0, 0, 0, 50);
    drawPass(c, curves.night, {0xE0E0E0, 0x808080, 0xFF, true});
    drawPass(c, curves.day, {0xC0C0C0, foreColor, 0x80, false});
    // The day pass can leave the pen at width 2, so it is set back for whatever is drawn next.
    c.setDrawWidth(1);
}

} // namespace qel
