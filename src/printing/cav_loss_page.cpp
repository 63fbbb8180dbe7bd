/*
 * Turns the ventilation figures of a day type into a picture of where the losses arise, and prints
 * it. CavLossDesign lays out the elements by name and index with the supply side hidden;
 * FillCavLoss then writes captions and shows, hides and moves elements, and PrintCavLossPage puts
 * the finished form under a page frame. The form itself is the shared state: some fill steps read
 * captions and positions left by earlier ones, so their order in FillCavLoss matters.
 * PrintCavLossPages repeats this for each day type that needs a page of its own.
 */
#include "printing/cav_loss_page.h"

#include "common/format_pattern.h"
#include "common/interpolation.h"
#include "common/services.h"
#include "platform/vb.h"

#include <cmath>

namespace qel {

namespace {

// Pale blue marks the supply side and pale red the exhaust side; the four exchanger bands in
// addShapes step from one to the other.
constexpr RgbColor kBlue = rgbColor(128, 128, 255);
constexpr RgbColor kRed = rgbColor(255, 128, 128);

// A 32 × 32 symbol: a frame in the colour with a cross (heat exchanger) or three waves (motor heat).
CanvasPicture symbol(std::uint32_t argb, bool cross) {
    CanvasPicture p;
    p.width = 32;
    p.height = 32;
    p.argb.assign(32 * 32, 0xFFFFFFFF);
    // Points outside the square are dropped, which keeps the index y * 32 + x within argb.
    auto set = [&](int x, int y) {
        if (x >= 0 && x < 32 && y >= 0 && y < 32)
            p.argb[static_cast<std::size_t>(y) * 32 + x] = argb;
    };
    for (int i = 0; i < 32; ++i) {
        set(i, 0), set(i, 31), set(0, i), set(31, i);
        if (cross)
            set(i, i), set(31 - i, i);
    }
    // Runs of four pixels alternate between two heights. In the first wave x 4 to 7 lies at y 10,
    // x 8 to 11 at y 8, and so on to x 27; the other waves lie 8 and 16 lower.
    if (!cross)
        for (int w = 0; w < 3; ++w)
            for (int x = 4; x < 28; ++x)
                set(x, 8 + 8 * w + ((x / 4) % 2 == 0 ? 0 : 2));
    return p;
}

// Writes a stored number with as many decimals as it has, while calculated figures go through
// Format with a fixed pattern.
std::string plain(float x, const NumberFormat &f) {
    return vb::CStr(x, f.decimalSign);
}

// Returns the element it was given, so that a caller can set visible or backColor in the same
// statement; centred works the same way.
PageElement &boxed(PageElement &e) {
    e.border = true;
    e.align = PageTextAlign::Centre;
    e.backColor = kWhite;
    return e;
}

PageElement &centred(PageElement &e) {
    e.align = PageTextAlign::Centre;
    return e;
}

void show(PageForm &f, const char *name, int index, bool on = true) {
    f.at(name, index).visible = on;
}

// Position words and motor places: the stored number names one word of the list; any other names none.
void showOneOf(PageForm &f, const char *name, int count, float stored) {
    // Hiding the whole list first means that at most one word is left visible, whatever the form
    // showed before.
    for (int i = 0; i < count; ++i)
        show(f, name, i, false);
    // Only a whole number inside the list counts: of three words, 2 shows the last, while 3, 1.5
    // and -1 show none.
    const double r = std::round(static_cast<double>(stored));
    if (r == static_cast<double>(stored) && r >= 0 && r < count)
        show(f, name, static_cast<int>(r));
}

} // namespace

CavLossInputs CavLossInputsOf(const Project &p, std::int16_t day) {
    CavLossInputs in;
    in.Qe_Systemval = p.Qe_Systemval(day);
    in.Qe_Fantal = p.Qe_Fantal(day);
    in.Qe_Verkningsgrad = p.Qe_Verkningsgrad(day);
    in.Qe_SupplyAirTemp_low = p.Qe_SupplyAirTemp_low(day);
    in.SfpFlowData1 = p.SfpFlowData1(day);
    // The project counts rows from 1 and the array from 0, so row 3 goes to part[2]. Items keep
    // their number.
    for (int row = 1; row <= 6; ++row)
        for (int item = 0; item <= 6; ++item)
            in.part[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(item)] =
                p.ComponentEnergyByDayType(day, row, item);
    return in;
}

namespace {

// Adds the coloured areas. Those of the supply side and the heat exchanger start hidden and are
// turned on by FillSystemType, which finds them by the name and index given here; a change of
// numbering has to be made in both.
void addShapes(PageForm &f) {
    // Shapes below the lines and texts.
    auto &duct0 = f.addShape("Duct", 0, 480, 4080, 6975, 255);
    duct0.fillColor = kBlue;
    duct0.visible = false;
    f.addShape("Duct", 1, 360, 1920, 7095, 255).fillColor = kRed;
    auto &fan0 = f.addShape("Fan", 0, 5160, 3840, 735, 735, PageShapeKind::Circle);
    fan0.fillColor = kBlue;
    fan0.visible = false;
    f.addShape("Fan", 1, 2520, 1680, 735, 735, PageShapeKind::Circle).fillColor = kRed;
    const double blockLeft[] = {4680, 6000, 600};
    // Shapes 2 to 4 take their left edge from blockLeft[0] to blockLeft[2], so shape 3 stands at
    // 6000.
    for (int i = 2; i <= 4; ++i) {
        auto &b = f.addShape("Fan", i, blockLeft[i - 2], 3720, 375, 1095);
        b.fillColor = kBlue;
        b.visible = false;
    }
    f.addShape("Fan", 5, 240, 3480, 735, 3015).visible = false;
    // The bands go from red at the right to blue at the left. Each is 255 wide at steps of 240, so
    // neighbours overlap by 15, and the last edge, 4200 + 255 = 4455, meets that of VVX at 3480 +
    // 975.
    const RgbColor bands[] = {kRed, rgbColor(204, 128, 170), rgbColor(170, 128, 221), kBlue};
    const double bandLeft[] = {4200, 3960, 3720, 3480};
    for (int i = 0; i <= 3; ++i) {
        auto &b = f.addShape("FCol", i, bandLeft[i], 1680, 255, 3015);
        b.fillColor = bands[i];
        b.visible = false;
    }
    f.addShape("VVX", -1, 3480, 1680, 975, 3015).visible = false;
    f.addShape("Shape1", -1, 7440, 1680, 2415, 2895);
    f.addShape("InAirFanFramed", 0, 360, 7320, 3255, 2535).visible = false;
    f.addShape("InAirFanFramed", 1, 4200, 7320, 3255, 2535);
}

// The lines, and the heat exchanger's and the motors' symbols.
void addLinesAndSymbols(PageForm &f) {
    const double oline[15][4] = {
        {1440, 3360, 480, 4080},  {2520, 3360, 3360, 4080}, {3240, 4920, 3360, 4320},
        {4560, 4320, 4680, 4920}, {6600, 3120, 7440, 4080}, {5640, 3240, 5880, 4080},
        {6960, 1200, 7440, 1920}, {5640, 1320, 5880, 1920}, {4680, 1920, 4680, 1200},
        {3360, 1920, 3360, 960},  {2040, 1320, 3360, 1920}, {360, 1920, 720, 1320},
        {5640, 3240, 5160, 4080}, {5520, 3120, 4560, 4080}, {7560, 3960, 7800, 3600}};
    for (int i = 0; i <= 14; ++i)
        f.addLine("Oline", i, oline[i][0], oline[i][1], oline[i][2], oline[i][3]).visible = i == 6;
    // Three lines form the triangle inside a fan circle: 0 to 2 belong to Fan 0 and 3 to 5 to Fan
    // 1. PlaceFans relies on this when it takes 3 * fanIndex as a fan's first line.
    const double fanPart[6][4] = {{5280, 4440, 5280, 3960}, {5880, 4200, 5280, 4440},
                                  {5880, 4200, 5280, 3960}, {3120, 2280, 3120, 1800},
                                  {2520, 2040, 3120, 2280}, {2520, 2040, 3120, 1800}};
    for (int i = 0; i <= 5; ++i)
        f.addLine("FanPart", i, fanPart[i][0], fanPart[i][1], fanPart[i][2], fanPart[i][3]).visible = i >= 3;
    f.addLine("Line2", -1, 6960, 4200, 7800, 4200);
    f.addLine("Line3", 0, 7680, 4080, 7920, 4200);
    f.addLine("Line3", 1, 7920, 4200, 7680, 4320);

    const CanvasPicture hx = symbol(0xFF000000, true);
    const CanvasPicture heat = symbol(0xFFC00000, false);
    const CanvasPicture heatOdd = symbol(0xFF808080, false);
    // Pictures 0 and 2 share one spot, as do 1 and 3: the first of each pair is dark red, the
    // second grey. FillMotorHeat shows at most one of a pair.
    f.addPicture("VVXp", 0, 3720, 2760, 480, 480, hx).visible = false;
    f.addPicture("VVXp", 1, 4560, 5400, 480, 480, hx);
    f.addPicture("Fange", 0, 5280, 4320, 360, 345, heat).visible = false;
    f.addPicture("Fange", 2, 5280, 4320, 360, 345, heatOdd).visible = false;
    f.addPicture("Fange", 1, 2520, 2160, 360, 345, heat).visible = false;
    f.addPicture("Fange", 3, 2520, 2160, 360, 345, heatOdd).visible = false;
}

// The heading, the figures with their units and the temperature marks.
void addFigureLabels(PageForm &f) {
    f.addLabel("Label30", -1, 1200, 360, 5655, 495, "Fördelning av förluster i ventilationssystemet", 5525);
    auto &room = centred(f.addLabel("Label29", -1, 7800, 2760, 1575, 495, "RUM", 5527));
    room.font = PageFont{"", 12, true, false};

    const double laPos[8][2] = {{1440, 3000}, {3360, 4920}, {5520, 2760}, {5640, 960},
                                {3480, 960},  {840, 960},   {4200, 6120}, {5760, 5040}};
    // Boxes 0 to 2 hold the supply shares, 3 to 5 the exhaust shares and 6 the remainder. Only 3
    // and 6 start visible, the two that system type 4 uses; the others wait for FillSystemType.
    for (int i = 0; i <= 7; ++i)
        boxed(f.addLabel("LeesLa", i, laPos[i][0], laPos[i][1], 1095, 255, "0")).visible = i == 3 || i == 6;
    const double lPos[8][2] = {{2640, 3000}, {4560, 4920}, {6720, 2760}, {6840, 960},
                               {4680, 960},  {2040, 960},  {5400, 6120}, {6960, 5040}};
    for (int i = 0; i <= 7; ++i)
        f.addLabel("LeesL", i, lPos[i][0], lPos[i][1], i == 2 ? 495 : 615, 255, "[%]").visible =
            i == 3 || i == 6;
    const double dtPos[8][2] = {{1440, 3360}, {3480, 5280}, {5760, 3120}, {5760, 1320},
                                {3480, 1320}, {840, 1320},  {5160, 3360}, {2280, 1320}};
    // Labels 0 to 5 carry the temperature rises of the same six shares, 6 and 7 stand at the
    // supply and the exhaust fan, 8 and 9 take the motor heat, 10 belongs to share box 7 and 11
    // gives the supply air temperature.
    for (int i = 0; i <= 7; ++i)
        centred(f.addLabel("DiffTemp", i, dtPos[i][0], dtPos[i][1], 975, 255, "0 °C")).visible =
            i == 3 || i == 7;
    f.addLabel("DiffTemp", 8, 5160, 4680, 1455, 255, "0 °C").visible = false;
    f.addLabel("DiffTemp", 9, 2520, 2520, 2895, 255, "0 °C").visible = false;
    centred(f.addLabel("DiffTemp", 10, 7560, 3360, 975, 255, "0 °C")).visible = false;
    centred(f.addLabel("DiffTemp", 11, 5880, 5400, 1695, 255, "0 °C")).visible = false;
    centred(f.addLabel("Lees07Label", -1, 5160, 4800, 2895, 255, "placering av tillufttemp givare", 5526))
        .visible = false;
    f.addLabel("LowLimitL", 0, 120, 5760, 3375, 255, "Lägsta tillåtna temp före värmeåtervinning", 5533)
        .visible = false;
    boxed(f.addLabel("LowLimit", -1, 120, 6120, 1095, 255, "0")).visible = false;
    f.addLabel("LowLimitL", 1, 1320, 6120, 375, 255, "[°C]").visible = false;
    f.addLabel("LowLimitL", 2, 4080, 5880, 4455, 255, "Förluster mot omgivning", 5534);
    const double tvPos[4][2] = {{3240, 3480}, {4560, 3480}, {4560, 2400}, {3240, 2400}};
    const char *tvText[] = {"t1", "t2", "t3", "t4"};
    for (int i = 0; i <= 3; ++i)
        f.addLabel("Tv", i, tvPos[i][0], tvPos[i][1], 375, 375, tvText[i]).visible = false;
    f.addLabel("Tv", 4, 2280, 6480, 4815, 375, "Värmeåtervinning = ( t2 - t1 ) / ( t4 - t1 ) ", 5535)
        .visible = false;
    f.addLabel("Tv", 5, 6480, 3720, 375, 375, "t5").visible = false;
    f.addLabel("Tv", 6, 7200, 3720, 375, 375, "t6").visible = false;
}

void addFanBoxes(PageForm &f) {
    // The headings stand on the frames' top edges.
    auto &supplyHeading = centred(f.addLabel("InAirFanFrame", 0, 600, 7200, 855, 255, "Tilluftsfläkt"));
    supplyHeading.backColor = kWhite;
    supplyHeading.visible = false;
    centred(f.addLabel("InAirFanFrame", 1, 4440, 7200, 975, 255, "Frånluftsfläkt")).backColor = kWhite;
    // The two fan boxes: supply at the left (hidden as designed), exhaust at the right.
    const char *words[] = {"Motorverkningsgrad", "%", "fläktverkningsgrad", "%", "Fläkten är monterad"};
    // Both sides get the same six texts, so the exhaust box has InAirFanFramel 6 to 11.
    // FillRecoveryTexts rewrites 4 and 10, the fifth text of each side, and depends on this
    // numbering.
    for (int side = 0; side <= 1; ++side) {
        const double x = side == 0 ? 600 : 4440;
        const double pct = side == 0 ? 3120 : 7080;
        const double box = side == 0 ? 2400 : 6360;
        const int base = side * 6;
        const bool on = side == 1;
        f.addLabel("InAirFanFramel", base + 0, x, 7560, 1695, 255, words[0]).visible = on;
        f.addLabel("InAirFanFramel", base + 1, pct, 7560, 135, 255, words[1]).visible = on;
        f.addLabel("InAirFanFramel", base + 2, x, 7920, 1695, 255, words[2]).visible = on;
        f.addLabel("InAirFanFramel", base + 3, pct, 7920, 135, 255, words[3]).visible = on;
        f.addLabel("InAirFanFramel", base + 4, x, 8160, 2655, 255, words[4]).visible = on;
        f.addLabel("InAirFanFramel", base + 5, x, 8640, 2055, 255,
                   side == 0 ? "Elmotorär monterad" : "Elmotor är monterad")
            .visible = on;
        boxed(f.addLabel("InAirFanFramet", side * 2, box, 7560, 615, 255, "0")).visible = on;
        boxed(f.addLabel("InAirFanFramet", side * 2 + 1, box, 7920, 615, 255, "0")).visible = on;
        const char *pos = side == 0 ? "InFan_position" : "ExhaustFan_position";
        // showOneOf uses the stored number itself as the index, so the order of these two words,
        // and of the three motor places below, has to match the values stored in the project.
        f.addLabel(pos, 0, x, 8400, 1215, 255, "före").visible = on;
        f.addLabel(pos, 1, x + 720, 8400, 1695, 255, "efter värmeväxlare").visible = on;
        const char *heatName = side == 0 ? "InFan_EngHeat" : "ExhaustFan_EngHeat";
        const char *places[] = {"i kanal", "i uppvärmt utrymme", "i ouppvärmt utrymme"};
        for (int k = 0; k <= 2; ++k)
            f.addLabel(heatName, k, x, 8880 + 240 * k, 2775, 255, places[k]).visible = on;
    }
}

} // namespace

// Creates the elements that the fill steps later fetch with f.at; those steps add none themselves,
// so an element they name must be laid out here even if it starts hidden.
PageForm CavLossDesign() {
    PageForm f;
    f.width = 9975;
    f.height = 10335;
    f.backColor = kWhite;

    addShapes(f);
    addLinesAndSymbols(f);
    addFigureLabels(f);
    addFanBoxes(f);
    return f;
}

namespace {

void FillFanData(PageForm &f, const CavLossInputs &in, const NumberFormat &fmt) {
    const std::int16_t t = in.Qe_Systemval;
    auto c = [&](int p, int i) { return in.cell(p, i); };
    auto caption = [&](const char *name, int index, const std::string &s) { f.at(name, index).caption = s; };
    // Fan data.
    caption("InAirFanFramet", 0, plain(c(2, 1), fmt));
    caption("InAirFanFramet", 1, plain(c(2, 2), fmt));
    // System type 4 has no supply fan. Passing -1 in place of the stored values makes showOneOf
    // hide both word lists.
    showOneOf(f, "InFan_position", 2, t != 4 ? c(2, 3) : -1.0f);
    showOneOf(f, "InFan_EngHeat", 3, t != 4 ? c(2, 4) : -1.0f);
    caption("InAirFanFramet", 2, plain(c(3, 1), fmt));
    caption("InAirFanFramet", 3, plain(c(3, 2), fmt));
    showOneOf(f, "ExhaustFan_position", 2, c(3, 3));
    showOneOf(f, "ExhaustFan_EngHeat", 3, c(3, 4));

    // Section shares.
    for (int i = 0; i <= 2; ++i) {
        // Items count from 1 within a part, boxes from 0 across both parts: item 2 of part 1 goes
        // to box 4.
        caption("LeesLa", i, plain(c(0, i + 1), fmt));
        caption("LeesLa", 3 + i, plain(c(1, i + 1), fmt));
    }
    // FillTemperatureRises reads this number back from the caption, so it has to be written before
    // that step runs.
    caption("LeesLa", 7, plain(c(4, 1), fmt));
}

// Shows the parts of the system type; true when it recovers heat.
bool FillSystemType(PageForm &f, const CavLossInputs &in, const std::function<std::string(int)> &text,
                    const NumberFormat &fmt) {
    const std::int16_t t = in.Qe_Systemval;
    auto caption = [&](const char *name, int index, const std::string &s) { f.at(name, index).caption = s; };
    // System type.
    bool h = false;
    // Types 1 to 3 have both supply and exhaust air and turn the supply side on; type 4 has
    // exhaust air only. Any other number leaves the designed visibility as it is and returns
    // false.
    if (t == 1 || t == 2 || t == 3) {
        caption("DiffTemp", 11, text(5553) + plain(in.Qe_SupplyAirTemp_low, fmt) + "°C");
        show(f, "DiffTemp", 11);
        show(f, "Lees07Label", -1);
        caption("LowLimit", -1, plain(in.SfpFlowData1, fmt));
        show(f, "InAirFanFramed", 0);
        show(f, "InAirFanFrame", 0);
        for (int i = 0; i <= 5; ++i)
            show(f, "InAirFanFramel", i);
        show(f, "InAirFanFramet", 0);
        show(f, "InAirFanFramet", 1);
        show(f, "Duct", 0);
        f.at("Duct", 1).left = 360;
        f.at("Duct", 1).width = 7095;
        show(f, "Fan", 0);
        for (int i = 2; i <= 5; ++i)
            show(f, "Fan", i);
        for (int i = 0; i <= 2; ++i)
            show(f, "FanPart", i);
        for (int i = 0; i <= 5; ++i) {
            show(f, "LeesLa", i);
            show(f, "LeesL", i);
            show(f, "DiffTemp", i);
        }
        for (int i = 0; i <= 11; ++i)
            show(f, "Oline", i);
        show(f, "LowLimitL", 0);
        show(f, "LowLimitL", 1);
        show(f, "LowLimit", -1);
        show(f, "InAirFanFrame", 1);
        show(f, "LeesLa", 7);
        show(f, "DiffTemp", 10);
        // An efficiency of 0 or below counts as no heat recovery. Type 4 does not reach this line,
        // so it returns false whatever efficiency is stored.
        h = in.Qe_Verkningsgrad > 0;
        for (int i = 0; i <= 3; ++i)
            show(f, "FCol", i, h);
        show(f, "VVX", -1, h);
        show(f, "VVXp", 0, h);
        for (int i = 0; i <= 4; ++i)
            show(f, "Tv", i, h);
        for (int i : {1, 4}) {
            show(f, "LeesLa", i, h);
            show(f, "LeesL", i, h);
            show(f, "DiffTemp", i, h);
        }
        for (int i : {2, 3, 8, 9})
            show(f, "Oline", i, h);
    } else if (t == 4) {
        // Cuts the exhaust duct down to its end at the room. The right edge stays where it was:
        // 4440 + 3015 = 7455 = 360 + 7095.
        f.at("Duct", 1).left = 4440;
        f.at("Duct", 1).width = 3015;
    }

    return h;
}

void FillRecoveryTexts(PageForm &f, const CavLossInputs &in, bool h,
                       const std::function<std::string(int)> &text, const NumberFormat &fmt) {
    auto caption = [&](const char *name, int index, const std::string &s) { f.at(name, index).caption = s; };
    // Heat-recovery texts.
    if (h) {
        caption("InAirFanFramel", 4, text(5555));
        caption("InAirFanFramel", 10, text(5555));
        caption("Tv", 4, text(5554) + plain(in.Qe_Verkningsgrad, fmt) + " %");
    } else {
        caption("InAirFanFramel", 4, text(5554));
        caption("InAirFanFramel", 10, text(5554));
        // The position words say before or after the heat exchanger and mean nothing without one.
        // FillFanData may have turned them on, so this step has to come after it.
        for (int i = 0; i <= 1; ++i) {
            show(f, "InFan_position", i, false);
            show(f, "ExhaustFan_position", i, false);
        }
    }
}

// Carries the results of CavLossFiguresOf to the steps that write them. lambda, Q, M, O and L are
// fractions of 1, not percent; P and E are in the unit of the fan power.
struct CavLossFigures {
    float lambda = 0, Q = 0, M = 0, O = 0, L = 0, P = 0, E = 0, sS = 0, sE = 0;
};

CavLossFigures CavLossFiguresOf(const CavLossInputs &in) {
    const std::int16_t t = in.Qe_Systemval;
    auto c = [&](int p, int i) { return in.cell(p, i); };
    // Efficiencies and losses, in single precision.
    const float mS = c(2, 1), fS = c(2, 2), mE = c(3, 1), fE = c(3, 2);
    const float pS = c(2, 3), pE = c(3, 3);
    const float SFP = in.Qe_Fantal;
    CavLossFigures r;
    // The references write straight into r. A field that a branch does not assign keeps its 0, as
    // sS does for type 4.
    float &lambda = r.lambda, &Q = r.Q, &M = r.M, &O = r.O, &L = r.L, &P = r.P, &E = r.E, &sS = r.sS,
          &sE = r.sE;
    if (t == 4) {
        lambda = 1.0f - fE * mE / 10000.0f;
        Q = lambda;
        M = 0;
        O = 0;
        L = mE != 0 ? 1.0f - fE * mE / 10000.0f : 1.0f - fE / 100.0f;
        P = 0;
        // The only fan carries the whole fan power; in the other branch each fan is given half.
        E = (1.0f - mE / 100.0f) * SFP;
        sE = mE;
    } else {
        // Two percentages multiplied need the division by 10000. A fan at 50 % with a motor at 80
        // % gives Q = 0.4, an exhaust pair of 60 % and 80 % gives M = 0.48, and lambda is then 1 -
        // 0.88 / 2 = 0.56.
        Q = fS * mS / 10000.0f;
        M = fE * mE / 10000.0f;
        lambda = 1.0f - (M + Q) / 2.0f;
        O = pS != 0 ? 1.0f - Q : 1.0f - fS / 100.0f;
        L = pE != 0 ? 1.0f - M : 1.0f - fE / 100.0f;
        // The part of a fan's half that its motor does not convert: a fan power of 2 and a motor
        // at 80 % give 0.2 * 2 / 2 = 0.2.
        P = (1.0f - mS / 100.0f) * SFP / 2.0f;
        E = (1.0f - mE / 100.0f) * SFP / 2.0f;
        sS = pS;
        sE = pE;
    }

    return r;
}

void PlaceFans(PageForm &f, std::int16_t t, float pS, float pE) {
    // Fan placement.
    // The fan circle and its temperature label move with the fan.
    auto fanAt = [&](int fanIndex, double left) {
        f.at("DiffTemp", fanIndex == 0 ? 6 : 7).left = left;
        show(f, "DiffTemp", fanIndex == 0 ? 6 : 7);
        f.at("Fan", fanIndex).left = left;
    };
    // Only the x values move. The y values of the design hold for each place a fan can take, since
    // it stays in its own duct.
    auto part = [&](int i, double x1, double x2) {
        f.at("FanPart", i).x1 = x1;
        f.at("FanPart", i).x2 = x2;
    };
    // The fan at its place with its three line parts: the first upright at x, the others from end to x.
    auto fanWithParts = [&](int fanIndex, double left, double x, double end) {
        fanAt(fanIndex, left);
        part(3 * fanIndex, x, x);
        part(3 * fanIndex + 1, end, x);
        part(3 * fanIndex + 2, end, x);
    };
    // At 4680 the fan lies inside the shortened duct, which begins at 4440.
    if (t == 4) {
        fanWithParts(1, 4680, 5280, 4680);
        f.at("Oline", 7).x2 = 5520;
        f.at("Oline", 10).x2 = 3360;
    } else {
        // Supply air flows towards the room at the right, and the exchanger spans 3480 to 4455.
        // After it therefore means 5160 and before it 2520. Any value other than exactly 1 is
        // placed before it.
        if (pS == 1.0f) {
            fanWithParts(0, 5160, 5280, 5880);
            show(f, "Oline", 5);
            show(f, "Oline", 12);
            f.at("Oline", 1).x2 = 3360;
        } else {
            fanWithParts(0, 2520, 2640, 3240);
            show(f, "Oline", 5, false);
            show(f, "Oline", 12, false);
            f.at("Oline", 1).x2 = 2280;
        }
        // Exhaust air flows the other way, from the room to the left, so here after the exchanger
        // is 2520 and before it 5160.
        if (pE == 1.0f) {
            fanWithParts(1, 2520, 3120, 2520);
            f.at("Oline", 7).x2 = 5160;
            f.at("Oline", 10).x2 = 2280;
        } else {
            fanWithParts(1, 5160, 5760, 5160);
            f.at("Oline", 7).x2 = 5880;
            f.at("Oline", 10).x2 = 3360;
        }
    }
}

void FillMotorHeat(PageForm &f, std::int16_t t, const CavLossFigures &r, float mS, float mE,
                   const NumberFormat &fmt) {
    auto caption = [&](const char *name, int index, const std::string &s) { f.at(name, index).caption = s; };
    const float P = r.P, E = r.E, sS = r.sS, sE = r.sE;
    // Motor heat outside the air stream.
    auto motorHeat = [&](float s, int normal, int odd, int label, int fanIndex, float loss, float motorEff) {
        if (s != 0) {
            show(f, "Fange", normal, false);
            show(f, "DiffTemp", label, false);
            return;
        }
        // The symbol and its label follow the fan, so PlaceFans must already have moved the fan
        // circle when this reads its left edge.
        const double left = f.at("Fan", fanIndex).left;
        f.at("Fange", normal).left = left;
        f.at("Fange", odd).left = left;
        f.at("DiffTemp", label).left = left;
        show(f, "DiffTemp", label);
        caption("DiffTemp", label, Format(loss, "0.00 kW/(m³/s)", fmt));
        // A motor efficiency outside 0 to 100, such as 120, shows the grey symbol in place of the
        // dark red one; 0 and 100 themselves count as inside.
        const bool outside = motorEff < 0 || motorEff > 100;
        show(f, "Fange", odd, outside);
        show(f, "Fange", normal, !outside);
    };
    if (t == 4) {
        // No supply fan: its motor heat stays hidden with the rest of the supply side.
        show(f, "Fange", 0, false);
        show(f, "DiffTemp", 8, false);
    } else {
        motorHeat(sS, 0, 2, 8, 0, P, mS);
    }
    motorHeat(sE, 1, 3, 9, 1, E, mE);
    show(f, "Oline", 13);
}

void FillTemperatureRises(PageForm &f, const CavLossInputs &in, const CavLossFigures &r,
                          const NumberFormat &fmt, const Services &services) {
    auto c = [&](int p, int i) { return in.cell(p, i); };
    auto caption = [&](const char *name, int index, const std::string &s) { f.at(name, index).caption = s; };
    const float SFP = in.Qe_Fantal, pS = c(2, 3);
    const float lambda = r.lambda, Q = r.Q, M = r.M, O = r.O, L = r.L;
    // Temperature rises: a is a hundredth of the rise the whole fan power gives the air.
    const float a = vb::toSingle(static_cast<double>(SFP) / 1215.6 * 10);
    // With a fan power of 2, a is 2 / 1215.6 * 10 = 0.01645, and a lambda of 0.56 makes U 0.44 *
    // 0.01645 = 0.00724. Since a is already a hundredth, shares multiply in as percent: 25 gives
    // 0.18 °C.
    const float U = (1.0f - lambda) * a;
    auto rise = [&](int index, float value) { caption("DiffTemp", index, Format(value, "0.00°C", fmt)); };
    rise(0, c(0, 1) * U);
    rise(1, c(0, 2) * U);
    // With the supply fan after the exchanger, O is added to the third share, times 100 to bring
    // it to percent: O = 0.6 and a share of 10 give 70 * U.
    rise(2, pS == 1.0f ? (100.0f * O + c(0, 3)) * U : c(0, 3) * U);
    for (int i = 0; i <= 2; ++i)
        rise(3 + i, c(1, i + 1) * U);
    // The first formula divides by 1 - Q. When Q is within 0.001 of 1, both labels get a fixed
    // zero text instead of a quotient with a divisor close to zero.
    if (std::fabs(1.0f - Q) > 0.001) {
        const double Md = M, Qd = Q, ld = lambda, Od = O, Ld = L, ad = a;
        caption("DiffTemp", 6,
                Format(100 * SafeDivide(Md, Md + Qd) * ld * SafeDivide(Od, 1 - Qd) * ad, "0.00°C", fmt));
        caption("DiffTemp", 7,
                Format(100 * SafeDivide(Qd, Md + Qd) * ld * SafeDivide(Ld, 1 - Md) * ad, "0.00°C", fmt));
    } else {
        caption("DiffTemp", 6, "0.00°C");
        caption("DiffTemp", 7, "0.00°C");
    }
    // Works from the caption that FillFanData wrote in box 7 and not from the inputs, so NumValue
    // has to turn the text back into a number.
    caption("DiffTemp", 10,
            Format(static_cast<float>(NumValue(f.at("LeesLa", 7).caption, services)) * U, "0.00 °C", fmt));
}

} // namespace

PageForm FillCavLoss(const CavLossInputs &in, const std::function<std::string(int)> &text,
                     const NumberFormat &fmt, const std::optional<Services> &services) {
    PageForm f = CavLossDesign();
    // The texts are translated before the fill steps run, so the captions those steps set are
    // written last.
    f.translate(text);
    const std::int16_t t = in.Qe_Systemval;
    auto c = [&](int p, int i) { return in.cell(p, i); };
    auto caption = [&](const char *name, int index, const std::string &s) { f.at(name, index).caption = s; };

    // Three orders must hold below: FillFanData before FillRecoveryTexts, which hides words it
    // showed; PlaceFans before FillMotorHeat, which reads the fans' positions; and FillFanData
    // before FillTemperatureRises, which reads a caption.
    FillFanData(f, in, fmt);
    const bool h = FillSystemType(f, in, text, fmt);
    FillRecoveryTexts(f, in, h, text, fmt);
    const CavLossFigures r = CavLossFiguresOf(in);
    // Remainder: the share lost to the surroundings.
    const float rest =
        t == 4 ? (1.0f - c(1, 1) / 100.0f) * 100.0f
               : (1.0f - (c(0, 1) + c(0, 2) + c(0, 3)) / 100.0f - (c(1, 1) + c(1, 2) + c(1, 3)) / 100.0f) *
                     100.0f;
    // Type 4 has a single share to take off: 12 leaves 88.0. For the other types six shares are
    // summed, so 20 in supply and 20 in exhaust leave 60.0. The result is not limited, and shares
    // above 100 in total give a negative figure.
    caption("LeesLa", 6, Format(rest, "0.0", fmt));

    PlaceFans(f, t, c(2, 3), c(3, 3));
    FillMotorHeat(f, t, r, c(2, 1), c(3, 1), fmt);
    // Stands in when the caller gives no services. It is a local of this function so that it
    // outlives the call below, which uses the copy made by value_or.
    const UnattendedServices unattended;
    FillTemperatureRises(f, in, r, fmt, services.value_or(unattended.services));
    return f;
}

// Compares day types 1 and 2 on exactly the inputs the picture is made from, with exact float
// comparison. An input newly used by FillCavLoss has to be added here too, or a difference in it
// would not bring out the second page.
bool CavLossEqual(const Project &p) {
    const CavLossInputs a = CavLossInputsOf(p, 1), b = CavLossInputsOf(p, 2);
    for (int part = 0; part <= 1; ++part)
        for (int i = 1; i <= 3; ++i)
            if (a.cell(part, i) != b.cell(part, i))
                return false;
    for (int part = 2; part <= 3; ++part)
        for (int i = 1; i <= 4; ++i)
            if (a.cell(part, i) != b.cell(part, i))
                return false;
    return a.cell(4, 1) == b.cell(4, 1) && a.Qe_SupplyAirTemp_low == b.Qe_SupplyAirTemp_low &&
           a.SfpFlowData1 == b.SfpFlowData1 && a.Qe_Verkningsgrad == b.Qe_Verkningsgrad &&
           a.Qe_Fantal == b.Qe_Fantal && a.Qe_Systemval == b.Qe_Systemval;
}

// Day type 2 gets a page only when the project splits weekdays from holidays and its figures
// differ; otherwise the page of day type 1 stands for both.
std::vector<std::int16_t> CavLossDayTypes(const Project &p) {
    if (CavLossEqual(p) || p.WeekdayHolidaySplit == 0)
        return {1};
    return {1, 2};
}

// Ends the document itself, so each day type becomes a document of its own. The day type is added
// to the title only when two pages are printed, since a single page covers both.
bool PrintCavLossPage(PrintJob &job, const PageFrameInputs &frame, const PageForm &form, std::int16_t day,
                      bool separateDayTypes, const PageChartPainter *charts) {
    const PrintNotices &n = job.notices();
    std::string title = n.text(7335);
    if (separateDayTypes)
        title += " " + n.text(day == 1 ? 7578 : 7579);
    PrintPageFrame(job, frame, title, 1, std::string());
    PlacePageForm(job, form, 1.6, 5.0, 0, 0, charts);
    return EndPrintDocument(job);
}

bool PrintCavLossPages(PrintJob &job, const Project &project, const PageFrameInputs &frame,
                       const NumberFormat &format) {
    const std::vector<std::int16_t> days = CavLossDayTypes(project);
    const auto text = [&](int n) { return job.notices().text(n); };
    bool ok = true;
    // The print call stands to the left of &&, so day type 2 is still printed after a failure of
    // day type 1, and one failure is enough to make the result false.
    for (std::int16_t d : days)
        ok = PrintCavLossPage(job, frame, FillCavLoss(CavLossInputsOf(project, d), text, format), d,
                              days.size() > 1) &&
             ok;
    return ok;
}

} // namespace qel
