/*
 * Builds the three boxes of a heat pump's page as forms and fills them for one unit. Each design
 * function sets up a form with fixed geometry and placeholder captions, addressing elements by
 * name and index. HeatPumpFormsOf takes fresh designs, translates their captions by text number
 * and then writes the unit's figures over the placeholders, so a name used there must match one in
 * the design. The two diagrams are fixed sketches: their lines stay where the design puts them
 * whatever the figures are, and only the numbers in the boxes change. PrintHeatPumpPage fills the
 * forms and stacks them on the page.
 */
#include "printing/heat_pump_page.h"

#include "heatsupply/primar_energi_units.h"
#include "platform/vb.h"
#include "printing/page_form_controls.h"
#include "printing/unit_priorities.h"
#include "settings/program_settings.h"

#include <algorithm>
#include <initializer_list>

namespace qel {

namespace {

constexpr RgbColor kRed = rgbColor(255, 0, 0), kBlue = rgbColor(0, 0, 255), kGrey = rgbColor(192, 192, 192),
                   kPinkArea = rgbColor(255, 192, 192), kDarkRed = rgbColor(192, 0, 0),
                   kDarkBlue = rgbColor(0, 0, 192);

// Passes on the decimal sign alone, so the grouping sign in the format has no effect on this
// page's numbers.
std::string num(float v, const NumberFormat &format) {
    return vb::CStr(v, format.decimalSign);
}

// Widths are given in screen pixels at 15 twips each, so a 5 pixel axis becomes 75 twips wide.
// Colour and width are set after the line has been added, on the element itself.
void line(PageForm &f, double x1, double y1, double x2, double y2, RgbColor colour = kBlack, int pixels = 1) {
    PageElement &l = f.addLine("Line", -1, x1, y1, x2, y2);
    l.foreColor = colour;
    l.lineWidthTwips = 15.0 * pixels;
}

// A filled area outside the working range, cut to the box.
void area(PageForm &f, double left, double top, double width, double height) {
    // The cut uses the form's width and height, so both must be set before an area is added. The
    // left area of sysTempDesign starts at -240 with width 1815: it is cut to start at 0 and ends
    // at 1575, so it becomes 1575 wide, not 1815. An area wholly outside the box gets size 0
    // instead of a negative one.
    const double l = std::max(0.0, left), t = std::max(0.0, top);
    const double r = std::min(f.width, left + width), b = std::min(f.height, top + height);
    PageElement &s = f.addShape("Area", -1, l, t, std::max(0.0, r - l), std::max(0.0, b - t));
    s.fillColor = kPinkArea;
    s.foreColor = kPinkArea;
}

// Lines of a design, drawn in their order.
struct LineSpec {
    double x1, y1, x2, y2;
    RgbColor colour = kBlack;
    int pixels = 1;
};
void lines(PageForm &f, std::initializer_list<LineSpec> specs) {
    for (const LineSpec &s : specs)
        line(f, s.x1, s.y1, s.x2, s.y2, s.colour, s.pixels);
}

struct AreaSpec {
    double left, top, width, height;
};
void areas(PageForm &f, std::initializer_list<AreaSpec> specs) {
    for (const AreaSpec &s : specs)
        area(f, s.left, s.top, s.width, s.height);
}

// A fuel row of the unit block: its caption label, its value and its unit.
struct UnitRow {
    const char *label, *caption;
    int tag;
    const char *value, *sort, *sortCaption;
};
// The order here is the order of the rows on the form, and the element names are those by which
// the form is later filled. The numbers are text numbers for the row captions; the unit captions
// in the last column carry none.
constexpr UnitRow kPricedRows[] = {
    {"FuelEnergyLabel", "Energi-innehåll", 5375, "PropertySimple_FuelEnergy", "FuelEnergySort",
     "Energi-innehåll"},
    {"PropertySimple_FuelPriceLabel", "Energi-Pris", 5377, "PropertySimple_FuelPrice",
     "PropertySimple_FuelPriceSort", "Energi-Pris"},
    {"CapitalCostLabel", "Kapitalkostnad", 5398, "CapitalCost", "CapitalCostSort", "[kr]"},
    {"LifeTimeLabel", "Livslängd", 5405, "LifeTime", "LifeTimeSort", "[År]"}};

// The white back and border let a figure stand on top of the diagram lines, which is why the
// designs add their lines first and these boxes afterwards. The asterisks are a placeholder that
// HeatPumpFormsOf overwrites for each box made here.
PageElement &value(PageForm &f, const std::string &name, int index, double left, double top) {
    PageElement &e = f.addLabel(name, index, left, top, 855, 255, "***");
    e.align = PageTextAlign::Centre;
    e.border = true;
    e.backColor = kWhite;
    return e;
}

// The designed text is what the form shows until translation. A tag of 0 leaves it in place, while
// another tag names the text that replaces it.
PageElement &caption(PageForm &f, const std::string &name, int index, double left, double top, double width,
                     double height, const char *designed, int tag, bool centred = false) {
    PageElement &e = f.addLabel(name, index, left, top, width, height, designed, tag);
    if (centred)
        e.align = PageTextAlign::Centre;
    return e;
}

// Elements that begin below the box's lower edge are not seen.
void cutAtEdge(PageForm &f) {
    // Only the start of an element counts. In the 4455 twips high description block, Priortext
    // starts at 4080 and stays visible although it reaches 4575, while something starting at
    // exactly 4455 is hidden. A line may be drawn upwards, so the smaller of its two ends is taken
    // as its top.
    for (PageElement &e : f.elements) {
        const double top = e.kind == PageElementKind::Line ? std::min(e.y1, e.y2) : e.top;
        if (top >= f.height)
            e.visible = false;
    }
}

// Lays out the description block in rows 240 twips apart: captions right-aligned up to 5655,
// values centred from 5760 and units from 7080. Index -1 stands for an element that is alone under
// its name, while 0 and up tell apart elements sharing one, such as the two power rows.
PageForm majorDesign() {
    PageForm f;
    f.width = 10215;
    f.height = 4455;
    f.addLabel("NameX", -1, 240, 360, 4335, 855, "Värmepump", 5291).font =
        PageFont{"MS Sans Serif", 18, false, false};
    f.addLabel("Label1", 1, 120, 120, 1695, 255, "Enhetsidentitet:", 7337).align = PageTextAlign::Right;
    f.addLabel("Identitet", -1, 2040, 120, 8295, 255, "enhet");
    const auto right = [&](const char *n, int i, double top, const char *cap, int tag) {
        f.addLabel(n, i, 120, top, 5535, 255, cap, tag).align = PageTextAlign::Right;
    };
    const auto centre = [&](const char *n, int i, double top) {
        f.addLabel(n, i, 5760, top, 1335, 255, "***").align = PageTextAlign::Centre;
    };
    right("LimetedPowerCap", 0, 720, "Max effekt", 1820);
    centre("LimetedPower", 0, 720);
    f.addLabel("LimetedPowerSort", -1, 7080, 720, 3135, 255, "[kW]");
    right("LimetedPowerCap", 1, 960, "Max effekt", 1820);
    centre("LimetedPower", 1, 960);
    right("HPtextLabel", 2, 1200, "Lägsta möjliga Difftemp för vp (t.ex. rumtemp - Utetemp) [°C]", 5408);
    centre("UMinDt", -1, 1200);
    right("HPtextLabel", 0, 1440, "Kör vp om värmefaktor är under 1 [0 = ej 1 = ja]", 5403);
    centre("NoLoEff", -1, 1440);
    // The fuel rows, as on the unit block, 120 twips further right.
    const auto r = [&](const char *n, double top, const char *cap, int tag) { right(n, -1, top, cap, tag); };
    r("FuelNameLabel1", 1680, "Bränsle", 5355);
    f.addLabel("PropertySimple_FuelName", -1, 5880, 1680, 4455, 255, "'''");
    r("FuelSortLabel", 1920, "sort", 5443);
    centre("PropertySimple_FuelSort", -1, 1920);
    // Caption, value and unit, a row each 240 twips lower.
    double top = 2160;
    // The four rows land at 2160, 2400, 2640 and 2880, which leaves top at 3120, just where the
    // accumulation boxes begin. A further row would run into them unless the tops passed below are
    // moved too.
    for (const UnitRow &row : kPricedRows) {
        r(row.label, top, row.caption, row.tag);
        centre(row.value, -1, top);
        f.addLabel(row.sort, -1, 7080, top, 3135, 255, row.sortCaption);
        top += 240;
    }
    // These two rows are hidden but not left out, because FillFuelRows writes the capital cost and
    // lifetime as well and needs their elements on the form.
    for (const char *n :
         {"CapitalCostLabel", "CapitalCost", "CapitalCostSort", "LifeTimeLabel", "LifeTime", "LifeTimeSort"})
        f.at(n).visible = false;
    // The priority frames are given tops of 4680 and 4800, below the box height of 4455, so
    // cutAtEdge hides them. The priorities are therefore told by the Priortext line, which lies
    // inside the box.
    AddModeAndPriorityControls(f, 3120, 3360, {4680, 4800, 4680}, {5367, 5369, 0});
    f.addLabel("Priortext", -1, 120, 4080, 9855, 495, "Priortext");
    return f;
}

// Draws the temperatures against the outdoor temperature. The areas come first, then the lines,
// then the boxes, so that each layer covers the one before it.
PageForm sysTempDesign() {
    PageForm f;
    f.width = 10095;
    f.height = 4215;
    area(f, -240, 120, 1815, 4095);
    area(f, 8400, 120, 2055, 3975);
    // The black verticals at 1560 and 8400 bound the working range, and the grey ones at 3000 and
    // 6840 mark the low and high outdoor temperature. Red lines belong to the heat carrier and
    // blue ones to the brine; each runs level outside the grey marks and slopes between them.
    lines(f, {{1560, 120, 1560, 4320},
              {8400, 120, 8400, 4320},
              {1320, 3720, 8640, 3720, kBlack, 5},
              {4920, 3720, 4920, 960, kBlack, 5},
              {4900, 720, 4800, 960, kBlack, 5},
              {4920, 720, 5020, 960, kBlack, 5},
              {3000, 4080, 3000, 120, kGrey, 3},
              {6840, 3960, 6840, 240, kGrey, 3},
              {1560, 360, 8400, 360, kRed, 3},
              {1560, 960, 3000, 960, kRed, 3},
              {3120, 960, 6840, 1440, kRed, 3},
              {6840, 1440, 8400, 1440, kRed, 3},
              {1560, 1440, 3000, 1440, kRed, 3},
              {3000, 1440, 6480, 2040, kRed, 3},
              {6840, 2040, 8400, 2040, kRed, 3},
              {1560, 2880, 3000, 2880, kBlue, 3},
              {3000, 2880, 6840, 2640, kBlue, 3},
              {6720, 2640, 8400, 2640, kBlue, 3}});
    // A box is 255 twips high and is placed 120 above its line, which puts the line about through
    // its middle: the line at 360 has its boxes at 240. Move a line and its boxes together.
    value(f, "SysTempHeatCircLow", 3, 2640, 240);
    value(f, "SysTempHeatCircLow", 2, 2640, 840);
    value(f, "SysTempHeatCircLow", 1, 2640, 1320);
    value(f, "SysTempHeatCircHigh", 3, 6480, 240);
    value(f, "SysTempHeatCircHigh", 1, 6480, 1320);
    value(f, "SysTempHeatCircHigh", 2, 6480, 1920);
    value(f, "SysTempBrineLow", -1, 2640, 2760);
    value(f, "SysTempBrineHigh", -1, 6480, 2520);
    value(f, "OutdoorTempLow", -1, 2640, 3600);
    value(f, "OutdoorTempHigh", -1, 6480, 3600);
    value(f, "OutdoorTempMin", -1, 1080, 2160);
    value(f, "OutdoorTempMax", -1, 7920, 3240);
    caption(f, "Label9", 0, 8040, 240, 1935, 495, "Värmebärar temp för varmvatten generering  [°C]", 5487);
    caption(f, "Label9", 3, 8040, 1080, 2055, 495, "Värmebärar temp för radiator- värme generering  [°C]",
            5486);
    caption(f, "Label9", 4, 8040, 1800, 1935, 615, "Värmebärar temp för värm- ning av ventilationsluft  [°C]",
            5488);
    caption(f, "BrineLabel", 1, 8040, 2520, 2055, 255, "KöldbärarTemp  [°C]", 5401);
    caption(f, "Label9", 1, 3600, 480, 3135, 255, "MediaTemperatur  [°C]", 5417, true);
    caption(f, "Label15", -1, 120, 1920, 2535, 255, "Lägsta utetemp för drift  [°C]", 5409, true);
    caption(f, "Label5", -1, 7620, 3000, 1935, 195, "Högst utetemp för drift  [°C]", 5392, true);
    caption(f, "Label16", -1, 2400, 3360, 1455, 255, "låg utetemp  [°C]", 5465, true);
    // Text 5465 is the low outdoor temperature's: the high one keeps its caption.
    caption(f, "Label17", -1, 6120, 3360, 1455, 255, "hög utetemp  [°C]", 0, true);
    caption(f, "Label14", -1, 3840, 3840, 2415, 375, "Utetemperatur  [°C]", 5466, true);
    return f;
}

// Draws the coefficients of performance over the brine temperature (across) and the heat carrier
// temperature (up).
PageForm copDesign() {
    PageForm f;
    f.width = 10095;
    f.height = 4215;
    // The four areas leave a clear window from 2175 to 7800 across and from 495 to 3480 down,
    // which is the working range between the limits.
    areas(
        f,
        {{-600, 360, 2775, 3135}, {7800, 360, 3615, 3495}, {-600, -120, 11055, 615}, {0, 3480, 11055, 1455}});
    lines(f, {{0, 480, 7800, 480},
              {7800, 480, 7800, 3840},
              {2160, 3480, 0, 3480},
              {2160, 3600, 2160, 360, kDarkRed, 5},
              {2140, 120, 2040, 360, kDarkRed, 5},
              {2160, 120, 2260, 360, kDarkRed, 5},
              {2160, 3480, 7920, 3480, kDarkBlue, 5},
              {8160, 3480, 7920, 3360, kDarkBlue, 5},
              {8160, 3480, 7920, 3600, kDarkBlue, 5},
              {2280, 1080, 8160, 1080, kGrey, 3},
              {2160, 2880, 8160, 2880, kGrey, 3},
              {3840, 3840, 3840, 720, kGrey, 3},
              {6720, 3960, 6720, 840, kGrey, 3}});
    // The four coefficients sit where the grey lines cross, at 3840 and 6720 across and 1080 and
    // 2880 down. The temperatures belonging to those lines stand on the axes, and the limits at
    // the edges of the window.
    value(f, "COPBrineLowHeatCircHigh", -1, 3480, 960);
    value(f, "COPBrineHighHeatCircHigh", -1, 6360, 960);
    value(f, "COPBrineLowHeatCircLow", -1, 3480, 2760);
    value(f, "COPBrineHighHeatCircLow", -1, 6360, 2760);
    value(f, "HeatCircHigh", -1, 1800, 960);
    value(f, "HeatCircLow", -1, 1800, 2760);
    value(f, "BrineLow", -1, 3480, 3360);
    value(f, "BrineHigh", -1, 6360, 3360);
    value(f, "HeatCircHighLimit", -1, 240, 360);
    value(f, "HeatCircLowLimit", -1, 240, 3360);
    value(f, "BrineLowLimit", -1, 1800, 3840);
    value(f, "BrineHighLimit", -1, 7320, 3840);
    // Texts 1057, 1058 and 5485 of the language table say other things: these keep their captions.
    caption(f, "Label36", -1, 240, 120, 1335, 255, "Max temp", 0);
    caption(f, "BrineLabel", 5, 240, 3120, 1335, 255, "Min temp", 0);
    caption(f, "BrineLabel", 2, 1560, 3600, 1335, 255, "Min temp", 0);
    caption(f, "BrineLabel", 4, 7320, 3600, 1335, 255, "Max temp", 0);
    caption(f, "Label13", -1, 1320, 1800, 2535, 255, "Värmebära Temperatur  [°C]", 0);
    caption(f, "BrineLabel", 3, 4335, 3720, 2415, 495, "Köldbärar Temperatur  [°C]", 5401);
    caption(f, "Label4", -1, 4440, 480, 3495, 255, "Värmefaktorer vid olika tillstånd", 5489).font =
        PageFont{"MS Sans Serif", 9.75, false, false};
    return f;
}

} // namespace

HeatPumpForms HeatPumpDesign() {
    return {majorDesign(), sysTempDesign(), copDesign()};
}

std::string PriorityLine(const heat::PrimärEnergiUnits &u) {
    // Four entries let services 1 to 3 index directly; entry 0 is not used. Starting from zeros is
    // what gives 0 for a service without a tick.
    std::array<int, 4> level{};
    for (int s = 1; s <= 3; ++s)
        for (int p = 1; p <= 3; ++p)
            if (u.Prior(p, s) == 1) {
                // Levels are tried from 1 up and the first tick wins. With radiators ticked at
                // levels 2 and 3, ventilation nowhere and hot water at level 1, the line reads 2,
                // 0 and 1. Its words are fixed Swedish and do not pass through the text table.
                level[static_cast<size_t>(s)] = p;
                break;
            }
    return "Prioritet Radiatorer = " + std::to_string(level[1]) +
           ", Ventilationsvärme = " + std::to_string(level[2]) +
           " och Varmvatten  = " + std::to_string(level[3]);
}

HeatPumpForms HeatPumpFormsOf(const heat::PrimärEnergiUnits &u, int number, const TextOfNumber &text,
                              const NumberFormat &format) {
    HeatPumpForms F = HeatPumpDesign();
    // Translation has to come before the filling: NameX, for example, carries a text number of its
    // own, and translating it later would replace the unit's name by the bare word.
    for (PageForm *f : {&F.Major, &F.SysTempPic, &F.VPPic})
        f->translate(text);
    PageForm &M = F.Major;
    const auto set = [](PageForm &f, const std::string &n, int i, const std::string &v) {
        f.at(n, i).caption = v;
    };
    set(M, "Identitet", -1, text(5378) + " " + vb::CStr(static_cast<std::int32_t>(number)));
    set(M, "NameX", -1, text(5291) + " " + u.Name);
    set(M, "LimetedPower", 0, num(u.LimitedPower, format));
    // The second power row depends on the type: type 0 has no second figure, so its placeholder is
    // emptied, while other types show LimitedPowerTypeData. The single unit label follows the type
    // too, so caption, value and unit must be changed together.
    if (u.LimitedPowerType == 0) {
        set(M, "LimetedPowerCap", 1, text(7350));
        set(M, "LimetedPower", 1, "");
        set(M, "LimetedPowerSort", -1, text(7352));
    } else {
        set(M, "LimetedPowerCap", 1, text(7351));
        set(M, "LimetedPower", 1, num(u.LimitedPowerTypeData, format));
        set(M, "LimetedPowerSort", -1, text(7353));
    }
    set(M, "UMinDt", -1, num(u.UMinDt, format));
    set(M, "NoLoEff", -1, vb::CStr(static_cast<std::int32_t>(u.NoLoEff)));
    // These helpers are shared with the ordinary unit block and get only the form, so the element
    // names in majorDesign must stay the ones they look for.
    FillFuelRows(M, u, text, format);
    ShowPriorities(M, UnitPriorities(u), text);
    set(M, "Priortext", -1, PriorityLine(u));
    FinishFrames(M);
    // Comes last so that its hiding has the final word over whatever the steps above have added or
    // shown.
    cutAtEdge(M);

    PageForm &T = F.SysTempPic;
    set(T, "SysTempBrineLow", -1, num(u.SysTempBrineLow, format));
    set(T, "SysTempBrineHigh", -1, num(u.SysTempBrineHigh, format));
    // The heat carrier boxes are numbered from 1, in step with the unit's own indices.
    for (int i = 1; i <= 3; ++i) {
        set(T, "SysTempHeatCircLow", i, num(u.SysTempHeatCircLow(i), format));
        set(T, "SysTempHeatCircHigh", i, num(u.SysTempHeatCircHigh(i), format));
    }
    set(T, "OutdoorTempLow", -1, num(u.OutdoorTempLow, format));
    set(T, "OutdoorTempHigh", -1, num(u.OutdoorTempHigh, format));
    set(T, "OutdoorTempMin", -1, num(u.OutdoorTempMin, format));
    set(T, "OutdoorTempMax", -1, num(u.OutdoorTempMax, format));

    PageForm &V = F.VPPic;
    set(V, "BrineLow", -1, num(u.BrineLow, format));
    set(V, "BrineHigh", -1, num(u.BrineHigh, format));
    set(V, "HeatCircHigh", -1, num(u.HeatCircHigh, format));
    set(V, "HeatCircLow", -1, num(u.HeatCircLow, format));
    set(V, "COPBrineHighHeatCircHigh", -1, num(u.COPBrineHighHeatCircHigh, format));
    set(V, "COPBrineLowHeatCircHigh", -1, num(u.COPBrineLowHeatCircHigh, format));
    set(V, "COPBrineHighHeatCircLow", -1, num(u.COPBrineHighHeatCircLow, format));
    set(V, "COPBrineLowHeatCircLow", -1, num(u.COPBrineLowHeatCircLow, format));
    set(V, "HeatCircHighLimit", -1, num(u.HeatCircHighLimit, format));
    set(V, "HeatCircLowLimit", -1, num(u.HeatCircLowLimit, format));
    set(V, "BrineLowLimit", -1, num(u.BrineLowLimit, format));
    set(V, "BrineHighLimit", -1, num(u.BrineHighLimit, format));
    return F;
}

int PrintHeatPumpPage(PrintJob &job, const heat::PrimärEnergiUnits &unit, int number) {
    // The text lookup holds a reference to the job, which is fine here because it is used only
    // while the forms are being filled.
    const HeatPumpForms F = HeatPumpFormsOf(
        unit, number, [&job](int n) { return job.notices().text(n); },
        NumberFormat{job.popt().decimalSign(), ","});
    // Each top follows from the height of the form above it, so a change to a design's height
    // moves the boxes below. There is no check against the page end here.
    double top = 4.5;
    PlacePageForm(job, F.Major, 1.6, top);
    top += PageFormHeightCm(F.Major) + 0.1;
    PlacePageForm(job, F.SysTempPic, 1.6, top);
    top += PageFormHeightCm(F.SysTempPic) + 0.1;
    PlacePageForm(job, F.VPPic, 1.6, top);
    return 0;
}

} // namespace qel
