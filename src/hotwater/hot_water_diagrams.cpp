// The hot-water diagrams against the outdoor temperature: water temperatures, distribution losses per m²
// and the distribution of the use; and the climate's outdoor-temperature duration curve with the year
// parts. x is the outdoor temperature from -60 to 60 °C (hours of the year for the duration curve); y grows
// upwards.
#include "hotwater/hot_water_diagrams.h"

#include "common/canvas.h"
#include "common/format_pattern.h"
#include "hotwater/hot_water_class.h"
#include "platform/vb.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace qel {

namespace {

using rgb::kRed, rgb::kGreen, rgb::kBlue, rgb::kYellow;
constexpr RgbColor kSummerMarker = rgb::kPink;
constexpr RgbColor kWinterMarker = rgb::kCyan;
constexpr RgbColor kFineGrid = rgb::kSilver;
constexpr RgbColor kLabelledGrid = rgb::kGrey;

// What differs between the model's diagrams when drawFrame draws their axes. The caller fills it
// in y-axis units, so the boxes and margins grow with the chosen top.
struct Frame {
    double top = 0;  // the y axis ends here (T)
    double step = 0; // labelled horizontal lines (S)
    double yTop = 0; // the picture's top and bottom edges in y units
    double yBottom = 0;
    double labelledUpTo = 0;
    std::function<std::string(double)> label;
    std::string yTitle;
    double y1 = 0, y2 = 0;             // the y title's white box
    // The 0.4 h is added in drawFrame because the text height in y units is known only after the
    // scale and the font are set there.
    double y3 = 0, y4 = 0, y5Base = 0; // the x title's box and text (y5 = y5Base + 0.4 h)
};

// The text starts at x with y as its upper edge, which is why callers that centre a label on a
// point add about half the text height.
void printAt(Canvas &c, double x, double y, const std::string &text) {
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.printText(text);
}

// A curve's label: a dot in its colour before the text at (x, y).
void markedLabel(Canvas &c, const std::string &text, RgbColor color, float x, float y) {
    c.setFillColor(color);
    c.setFillStyle(FillStyle::Solid);
    c.circle(x - 5, y, 1, true, color);
    printAt(c, x, y + c.textHeight(text) / 2, text);
}

// n steps of size step from 0 while within the limit; the limit allows for rounding of the steps.
template <class F> void forSteps(double step, double upTo, F &&f) {
    // A zero step would never pass the limit and the loop would not end. The negated test also
    // stops a step that is not a number.
    if (!(step > 0))
        return;
    for (int i = 0;; ++i) {
        // Multiplying instead of adding up keeps rounding errors from growing. Three steps of 0.1
        // give 0.30000000000000004, which still counts as within a limit of 0.3; the absolute
        // 1E-12 serves a limit of 0.
        const double y = i * step;
        if (y > upTo * (1 + 1E-9) + 1E-12)
            break;
        f(y);
    }
}

// Draws the background, the temperature markers, the grid, the axes and the titles in that order,
// each covering what came before. The curves must be drawn afterwards, since this clears the
// canvas and sets the scale they rely on.
void drawFrame(Canvas &c, const HotWater_Class &m, const Frame &f) {
    c.cls();
    c.scale(-60, f.yTop, 60, f.yBottom);
    c.box(-60, f.yTop, 60, f.yBottom, true, kWhite);
    c.setDrawWidth(1);
    c.setFontName("Arial");
    c.setFontSize(8);
    // Measured after the scale and the font are set, so h is in the diagram's own y units.
    const double h = c.textHeight("I");

    c.setDrawWidth(4);
    // The thick markers come before the grid, so the grid lines stay visible on top of them.
    c.line(m.SommerTemp, 0, m.SommerTemp, f.top, kSummerMarker);
    c.line(m.WinterTemp, 0, m.WinterTemp, f.top, kWinterMarker);

    c.setDrawWidth(1);
    for (int x = -50; x <= 50; x += 5)
        c.line(x, 0, x, f.top, kFineGrid);
    // Fine lines lie at every half step; every second one is later drawn over in the labelled
    // colour.
    forSteps(f.step / 2, f.top, [&](double y) { c.line(-50, y, 50, y, kFineGrid); });

    for (int x = -50; x <= 50; x += 10) {
        c.line(x, 0, x, f.top, kLabelledGrid);
        const std::string text = vb::Str(static_cast<double>(x));
        printAt(c, x - c.textWidth(text) / 1.2, -0.3 * h, text);
    }
    forSteps(f.step, f.labelledUpTo, [&](double y) {
        c.line(-50, y, 50, y, kLabelledGrid);
        const std::string text = f.label(y);
        // The text is right-aligned: it ends at x = -52, two units left of the axis, whatever its
        // width.
        printAt(c, -c.textWidth(text) - 52, y + 0.4 * h, text);
    });

    c.line(-50, 0, 50, 0, kBlack);
    c.line(-50, 0, -50, f.top, kBlack);
    c.line(-50, f.top, 50, f.top, kBlack);
    c.line(50, 0, 50, f.top, kBlack);

    // The white box hides the grid behind the title and leaves one unit on each side of the text,
    // which runs from -45 to its width - 45.
    c.box(-46, f.y1, c.textWidth(f.yTitle) - 44, f.y2, true, kWhite);
    printAt(c, -45, f.top + 0.4 * h, f.yTitle);
    const std::string xTitle = "Utetemp[°C]";
    c.box(45, f.y3, c.textWidth(xTitle) + 47, f.y4, true, kWhite);
    printAt(c, 46, f.y5Base + 0.4 * h, xTitle);
}

// The climate's class range, kept inside the class tables.
int lowestClass(const HotWaterClimateTables &t) {
    // The result is used to index the class tables, so a climate range beyond them is pulled back
    // to the nearest valid class.
    return std::clamp<int>(t.TempClassMin, kHotWaterClassMin, kHotWaterClassMax);
}
int highestClass(const HotWaterClimateTables &t) {
    return std::clamp<int>(t.TempClassMax, kHotWaterClassMin, kHotWaterClassMax);
}

std::string plainNumber(double y) {
    return vb::Str(y);
}

// The top of an axis for a largest value: a power of ten, or a fifth or a half of it.
double axisTop(double largest, int &exponent) {
    exponent = 1 - static_cast<int>(std::trunc(-vb::Log10(largest)));
    double top = std::pow(10.0, exponent);
    if (0.2 * top > largest)
        top *= 0.2;
    if (0.5 * top > largest)
        top *= 0.5;
    return top;
}

// The loss axis's top for the largest total, and the decimals of its labels.
double lossAxisTop(double total, int &ns) {
    static const struct {
        double limit, top;
        int ns;
    } rows[] = {{0.1, 0.1, -2}, {0.2, 0.2, -2}, {0.5, 0.5, -2}, {1, 1, -1}, {2, 2, -1},
                {5, 5, -1},     {10, 10, 1},    {20, 20, 1},    {50, 50, 1}};
    // The rows rise, so the first match is the smallest top that holds the total: 3.4 gives top 5
    // and one decimal, 0.07 gives top 0.1 and two decimals.
    auto row =
        std::find_if(std::begin(rows), std::end(rows), [total](const auto &r) { return total <= r.limit; });
    if (row != std::end(rows)) {
        ns = row->ns;
        return row->top;
    }
    // Beyond the table the exponent becomes the label rule of MyFormat: a total of 300 gives top
    // 500 and 3, so labels are cut to whole tens.
    return axisTop(total, ns);
}

} // namespace

// Plots the hot water as one level line and the cold water as a line that is level up to the
// winter temperature, slopes to the summer temperature and is level again after it.
void HotWater_Class::Draw_WaterTemp(Canvas &c) const {
    Frame f;
    f.top = 100;
    f.step = 10;
    f.yTop = 105;
    f.yBottom = -15;
    f.labelledUpTo = 100;
    f.label = plainNumber;
    f.yTitle = "Vattentemp[°C]";
    f.y1 = 94;
    f.y2 = 105;
    f.y3 = 4;
    f.y4 = 15;
    f.y5Base = 10;
    drawFrame(c, *this, f);

    c.setDrawWidth(3);
    // Below 15 °C the line stops at x = 45, because the box of the x title covers the corner from
    // there, between y 4 and 15.
    c.line(-50, HotWatertemp, HotWatertemp >= 15 ? 50 : 45, HotWatertemp, kRed);
    c.line(-50, ColdWaterTempWinter, WinterTemp, ColdWaterTempWinter, kBlue);
    c.line(WinterTemp, ColdWaterTempWinter, SommerTemp, ColdWaterTempSummer, kBlue);
    c.line(SommerTemp, ColdWaterTempSummer, ColdWaterTempSummer >= 15 ? 50 : 45, ColdWaterTempSummer, kBlue);
}

// Gives one loss for class k, whose outdoor temperature is k / 2 °C. Curve 1 passes the class
// itself, as GetLoss_2 looks up indoor temperatures by it, curve 2 passes the finished temperature
// difference, and curve 3 is the same for every class.
double HotWater_Class::lossCurve(int curve, int k, const HotWaterSurroundings &env,
                                 const FurtherLossFactors &extra) const {
    switch (curve) {
    case 0:
        return GetLoss_1(HotWatertemp, static_cast<float>(k / 2.0), HeatBalance_i, env);
    case 1:
        return GetLoss_2(HotWatertemp, k, HeatBalance_o, env);
    case 2:
        return GetLoss_3(HotWatertemp - static_cast<float>(k / 2.0), 5.0f / 7, 10.0f / 24, 14.0 / 24,
                         extra.tankToUnheated, env);
    default:
        return GetLoss_4(HotWatertemp, k, extra.circulation, env);
    }
}

// Sets the captions, finds an axis that holds the stacked losses, draws the frame and then the
// curves with a legend for those that were drawn. With no positive loss it returns before touching
// the canvas, with just the captions set.
LossDiagramOutcome HotWater_Class::Draw_Lossis(Canvas &c, std::int16_t uaToHeatedSpace,
                                               const HotWaterSurroundings &env,
                                               const FurtherLossFactors &extra) const {
    LossDiagramOutcome out;
    auto caption = [&env](float ua) {
        return ua == 0 ? std::string()
                       : "Extra förluster från akumulatorn på " + Format(ua, "0.0", env.format) + " W/°C";
    };
    // The model's UA counts towards one side only: the flag 1 puts it on the heated space, another
    // value on the unheated. The side that gets 0 has an empty caption.
    out.lossToUnheated = caption(uaToHeatedSpace == 1 ? 0.0f : UA);
    out.lossToHeated = caption(uaToHeatedSpace == 1 ? UA : 0.0f);

    static const HotWaterClimateTables noClimate{};
    const HotWaterClimateTables &climate = env.climate ? *env.climate : noClimate;
    const int kMin = lowestClass(climate), kMax = highestClass(climate);
    // The four losses of class k, each stacked on the ones before it: towards the unheated zone, towards
    // the heated zone, the tank's towards the unheated zone and the circulation's.
    auto loss = [&](int curve, int k) { return lossCurve(curve, k, env, extra); };
    constexpr int kCurves = 4;
    auto stacked = [&](int curve, int k) {
        double sum = 0;
        for (int i = 0; i <= curve; ++i)
            sum += loss(i, k);
        return sum;
    };
    // Adds up each curve's own maximum, even when they occur in different classes. The sum is
    // therefore never less than the highest stacked point, and the curves stay below the axis top.
    double total = 0;
    for (int curve = 0; curve < kCurves; ++curve) {
        double largest = 0;
        for (int k = kMin; k <= kMax; ++k)
            largest = std::max(largest, loss(curve, k));
        total += largest;
    }
    // Must come before lossAxisTop, which has no meaningful top for a total of 0 and would take
    // its logarithm for one that is not a number.
    if (!(total > 0))
        return out;

    int ns;
    const double top = lossAxisTop(total, ns);
    const double step = top / 10;
    // Half a percent of the axis height: with top 10 the step is 1 and the tolerance 0.05.
    const double tolerance = step / 20;
    out.shown = true;

    Frame f;
    f.top = top;
    f.step = step;
    f.yTop = top + step;
    f.yBottom = -step;
    f.labelledUpTo = 1.05 * top;
    f.label = [ns, &env](double y) { return MyFormat(y, ns, env.format); };
    f.yTitle = "Förluster[W/m³]";
    f.y1 = top - step / 2;
    f.y2 = top + step / 2;
    f.y3 = step / 2;
    f.y4 = 1.5 * step;
    f.y5Base = step;
    drawFrame(c, *this, f);

    static const struct {
        RgbColor color;
        const char *legend;
    } curves[kCurves] = {{kRed, "Förluster mot ouppvärmd zon"},
                         {kBlack, "Förluster mot uppvärmd zon"},
                         {kBlue, "Förluster mot ouppvärmd zon"},
                         {kGreen, "VVC Förluster mot ouppvärmd zon"}};
    c.setDrawWidth(3);
    bool drawn[kCurves] = {};
    // Each segment joins class k - 1 to class k, so the loop starts one above the lowest class,
    // and a climate with a single class gives no curve.
    for (int k = kMin + 1; k <= kMax; ++k) {
        const double x0 = (k - 1) / 2.0, x1 = k / 2.0;
        const double a0 = stacked(0, k - 1), a1 = stacked(0, k);
        if (a0 > 0 || a1 > 0) {
            c.line(x0, a0, x1, a1, curves[0].color);
            drawn[0] = true;
        }
        // A curve that lies on the one below it is left out.
        for (int curve = 1; curve < kCurves; ++curve) {
            const double below0 = stacked(curve - 1, k - 1), below1 = stacked(curve - 1, k);
            const double b0 = stacked(curve, k - 1), b1 = stacked(curve, k);
            // A segment is dropped only when both its ends are within the tolerance of the curve
            // below; one end further away is enough to draw it.
            if (!(below0 + tolerance >= b0 && below1 + tolerance >= b1)) {
                c.line(x0, b0, x1, b1, curves[curve].color);
                drawn[curve] = true;
            }
        }
    }
    // The legend is placed so that its last line ends at 0.9 of the top. Three drawn curves get
    // the heights 0.7, 0.8 and 0.9, with the lowest curve's text at the bottom, in the order the
    // curves are stacked.
    const int n = static_cast<int>(std::count(std::begin(drawn), std::end(drawn), true));
    double y = top * (1 - 0.1 * n);
    for (int curve = 0; curve < kCurves; ++curve)
        if (drawn[curve]) {
            // The two zeros make DrawMyText_2 write the label without a level curve, as the loss
            // curves are already drawn.
            DrawMyText_2(c, curves[curve].legend, curves[curve].color, 30, static_cast<float>(y), 0, 0);
            y += 0.1 * top;
        }
    return out;
}

// Shows the distribution as shares in percent when Distrub_Sort is 0, otherwise as energy. It
// returns false before drawing anything when the energy is too small for an axis.
bool HotWater_Class::Draw_Distrub(Canvas &c, const HotWaterSurroundings &env) const {
    const bool shares = Distrub_Sort == 0;
    const auto &levels = shares ? result_.DistrubFactorsShow : result_.DistrubEnergyShow;
    // Picks the maximum for the same four combinations of the two flags that choose the curves
    // further down: 0 for one curve, 1 for day and night, 2 for weekday and holiday, 3 for all
    // four.
    const int i =
        PartWeekendTimeAuto == 1 ? (PartNightTimeAuto == 1 ? 0 : 1) : (PartNightTimeAuto == 1 ? 2 : 3);
    const double largest = shares ? result_.DistrubFactorsShowMax[i] : result_.DistrubEnergyShowMax[i];
    double top, step;
    if (shares) {
        top = 10;
        // The top rises in tens from 10: a largest share of 34 gives 40, and exactly 10 stays at
        // 10. Above 200 the wider step keeps the labels apart.
        while (largest > top)
            top += 10;
        step = top > 200 ? 20 : 10;
    } else {
        // Keeps zero, and a value that is not a number, away from the logarithm in axisTop.
        if (!(largest >= 0.001))
            return false;
        int exponent;
        top = axisTop(largest, exponent);
        step = top / 10;
    }
    if (top < 0.01)
        return false;

    Frame f;
    f.top = top;
    f.step = step;
    f.yTop = 1.05 * top;
    f.yBottom = -0.15 * top;
    f.labelledUpTo = top;
    f.label = plainNumber;
    f.yTitle = shares ? "Andel av årsförbrukningen [%]" : "Förbrukningen [kWh/m2]";
    f.y1 = 0.94 * top;
    f.y2 = 1.05 * top;
    f.y3 = 0.04 * top;
    f.y4 = 0.15 * top;
    f.y5Base = 0.1 * top;
    drawFrame(c, *this, f);

    // The month's hours per class, up to half the diagram's height at the most frequent class.
    c.setDrawWidth(1);
    if (env.climate) {
        const HotWaterClimateTables &climate = *env.climate;
        auto hours = [&climate](int k) {
            return climate.MonthClassHours[k][1] + climate.MonthClassHours[k][2];
        };
        double most = 0;
        const int kMin = lowestClass(climate), kMax = highestClass(climate);
        for (int k = kMin; k <= kMax; ++k)
            most = std::max(most, static_cast<double>(hours(k)));
        // Avoids dividing by zero when no class has hours. With top 100, a class of 90 hours
        // against a most frequent one of 180 is drawn at 25.
        if (most > 0)
            for (int k = kMin + 1; k <= kMax; ++k)
                c.line((k - 1) / 2.0, 0.5 * top * hours(k - 1) / most, k / 2.0, 0.5 * top * hours(k) / most,
                       kFineGrid);
    }

    c.setDrawWidth(3);
    // y is a fraction of the axis top for the label; week and day pick the value in levels, where
    // 0 is the mean over the split that is not shown.
    struct Entry {
        const char *text;
        RgbColor color;
        double y;
        int week, day;
    };
    std::vector<Entry> entries;
    if (PartWeekendTimeAuto == 1 && PartNightTimeAuto == 1)
        entries = {{"", kRed, 0.9, 0, 0}};
    else if (PartWeekendTimeAuto == 1)
        entries = {{"Andel Dagtid", kRed, 0.9, 0, 1}, {"Andel Nattid", kBlue, 0.8, 0, 2}};
    else if (PartNightTimeAuto == 1)
        entries = {{"Andel Vardag", kRed, 0.9, 1, 0}, {"Andel Helg", kGreen, 0.8, 2, 0}};
    else
        entries = {{"Andel Dagtid Vardag", kRed, 0.9, 1, 1},
                   {"Andel Nattid Vardag", kBlue, 0.85, 1, 2},
                   {"Andel Dagtid Helg", kGreen, 0.8, 2, 1},
                   {"Andel Nattid Helg", kYellow, 0.75, 2, 2}};
    // Index 1 of levels is the winter value and 2 the summer value, which become the left and
    // right ends of each curve.
    for (const Entry &e : entries)
        DrawMyText(c, e.text, e.color, 30, static_cast<float>(e.y * top), levels[1][e.week][e.day],
                   levels[2][e.week][e.day]);
    return true;
}

void HotWater_Class::DrawMyText(Canvas &c, const std::string &text, RgbColor color, float x, float y,
                                float value1, float value2) const {
    const double w = c.textWidth(text), h = c.textHeight(text);
    c.setDrawWidth(3);
    c.line(-50, value1, WinterTemp, value1, color);
    c.line(WinterTemp, value1, SommerTemp, value2, color);
    c.line(SommerTemp, value2, 50, value2, color);
    // The white box comes after the curve and before the text, so the curve does not run through
    // its own label.
    c.box(x, y - h / 2, x + w, y + h / 2, true, kWhite);
    markedLabel(c, text, color, x, y);
}

// As DrawMyText, the curve only where both values are above 0.
void HotWater_Class::DrawMyText_2(Canvas &c, const std::string &text, RgbColor color, float x, float y,
                                  float value1, float value2) const {
    if (value1 > 0 && value2 > 0) {
        DrawMyText(c, text, color, x, y, value1, value2);
        return;
    }
    c.setDrawWidth(3);
    markedLabel(c, text, color, x, y);
}

// Draws the winter and summer regions first, then the limits, the grid and the texts, and the
// duration curve last so that it lies on top.
OutdoorDurationOutcome DrawOutdoorTemperatureDuration(Canvas &c, const HotWater_Class &m,
                                                      const HotWaterClimateTables *climate) {
    OutdoorDurationOutcome out;
    c.cls();
    c.scale(-1000, 40, 9700, -30);
    // The error changes the colours only; the diagram is still drawn in full.
    out.inputError = m.SommerTemp < m.WinterTemp;
    out.background = out.inputError ? rgbColor(192, 64, 0) : kWhite;
    out.textColor = out.inputError ? kWhite : kBlack;
    c.box(-1000, 40, 9700, -30, true, out.background);
    c.setDrawWidth(1);
    c.setFontName("Arial");
    c.setFontSize(8);
    const double hI = c.textHeight("I");

    // Winter takes the first hours of the sorted year and summer the last. Shares of 0.25 and 0.2
    // give winter 0 to 2190 and summer 7008 to 8760.
    const double summerFrom = (1 - m.SommerTempAndel) * 8760.0, winterTo = m.WinterTempAndel * 8760.0;
    c.box(8760, 30, summerFrom, m.SommerTemp, true, kSummerMarker);
    c.box(0, -20, winterTo, m.WinterTemp, true, kWinterMarker);

    c.setDrawWidth(3);
    c.line(0, m.SommerTemp, 8760, m.SommerTemp, kRed);
    c.line(summerFrom, -22, summerFrom, 30, kRed);
    c.line(0, m.WinterTemp, 8760, m.WinterTemp, kBlue);
    c.line(winterTo, -22, winterTo, 30, kBlue);

    c.setDrawWidth(1);
    for (int y = -20; y <= 30; y += 5)
        c.line(0, y, 8760, y, kFineGrid);
    for (int y = -20; y <= 30; y += 10) {
        c.line(0, y, 8760, y, kLabelledGrid);
        const std::string text = Format(y, "0");
        printAt(c, -500 - 0.3 * c.textWidth(text), y + 0.5 * hI, text);
    }
    for (int x = 0; x <= 8500; x += 500)
        c.line(x, -20, x, 30, kFineGrid);
    for (int x = 0; x <= 8000; x += 1000) {
        c.line(x, -20, x, 30, kLabelledGrid);
        const std::string text = Format(x, "0");
        printAt(c, x - c.textWidth(text) / 2, -25 + 0.4 * hI, text);
    }

    c.line(0, -20, 0, 30, kBlack);
    c.line(8760, -20, 8760, 20, kBlack);
    c.line(0, -20, 8760, -20, kBlack);
    c.line(0, 20, 8760, 20, kBlack);

    printAt(c, -500, 35 + 0.4 * hI, "Utetemperatur[°C]");
    const std::string duration = "Varaktighet[timmar]";
    // Filled with the background of this picture, so that the patch over the grid also matches in
    // the error colour.
    c.box(5500, -15 + 0.4 * hI, 5500 + c.textWidth(duration), -15 - 0.4 * hI, true, out.background);
    printAt(c, 5500, -15 + 0.4 * hI, duration);

    c.setDrawWidth(3);
    static const HotWaterClimateTables noClimate{};
    const HotWaterClimateTables &t = climate ? *climate : noClimate;
    auto point = [&t](int k, double &x, double &y) {
        // The cumulative share is in percent, so 87.6 turns it into hours: 50 becomes 4380.
        x = t.ClassCumulativeShare[k] * 87.6;
        y = k / 2.0;
    };
    double x0, y0, x1, y1;
    point(lowestClass(t), x0, y0);
    // The curve is tied to the lower left corner here and to the upper right corner after the
    // loop, so it spans the whole year even if the classes do not.
    c.line(0, -20, x0, y0, kBlack);
    for (int k = lowestClass(t) + 1; k <= highestClass(t); ++k) {
        point(k, x1, y1);
        c.line(x0, y0, x1, y1, kBlack);
        x0 = x1;
        y0 = y1;
    }
    c.line(x0, y0, 8760, 30, kBlack);
    return out;
}

} // namespace qel
