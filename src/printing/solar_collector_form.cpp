/*
 * Produces the solar collector page as a form: a fixed design in twips with default captions, then
 * the translation by text numbers, then the unit's own values, and finally the placing on the
 * page. The filling finds its elements by name and index, so these must match between design and
 * filling. Data from outside the unit, such as parameter labels, test results and horizon shading,
 * is gathered beforehand in SolarPageInputs. The last function picks the page that fits the type
 * of a unit and comes here for solar collectors.
 */
#include "printing/solar_collector_form.h"

#include "heatsupply/prim_energy_data.h"
#include "heatsupply/primar_energi_units.h"
#include "heatsupply/solar_figures.h"
#include "heatsupply/solar_printout.h"
#include "platform/vb.h"
#include "printing/heat_pump_page.h"
#include "printing/unit_priorities.h"
#include "settings/program_settings.h"
#include "shading/shading_factor.h"

#include <algorithm>

namespace qel {

namespace {

// Writes a number in its general form with the program's decimal sign, without a fixed number of
// decimals.
std::string general(float v, const NumberFormat &format) {
    return vb::CStr(v, format.decimalSign);
}

// A label on white. The tag is the number of the text that replaces the caption in translation; 0
// keeps the caption as written. An index of −1 marks an element that stands alone under its name.
// Callers finish with the returned reference before they add the next element.
PageElement &label(PageForm &f, const std::string &name, int index, double left, double top, double width,
                   double height, const std::string &caption, int tag = 0,
                   PageTextAlign align = PageTextAlign::Left) {
    PageElement &e = f.addLabel(name, index, left, top, width, height, caption, tag);
    e.align = align;
    e.backColor = kWhite;
    return e;
}

// An arrow of 480 × 480 twips pointing up, down, left or right, drawn in lines.
void arrow(PageForm &f, double left, double top, char direction) {
    // The shaft runs through the middle from 30 to 450, and two strokes lead from the tip 150 back
    // and 120 to each side. An up arrow at top 5040 has its tip at 5070 and the ends of its head
    // at 5190. The lines share one name, as the filling never looks them up.
    const double cx = left + 240, cy = top + 240;
    const auto l = [&](double x1, double y1, double x2, double y2) {
        f.addLine("Arrow", -1, x1, y1, x2, y2).lineWidthTwips = 30;
    };
    switch (direction) {
    case 'u':
        l(cx, top + 450, cx, top + 30), l(cx, top + 30, cx - 120, top + 180),
            l(cx, top + 30, cx + 120, top + 180);
        break;
    case 'd':
        l(cx, top + 30, cx, top + 450), l(cx, top + 450, cx - 120, top + 300),
            l(cx, top + 450, cx + 120, top + 300);
        break;
    case 'l':
        l(left + 450, cy, left + 30, cy), l(left + 30, cy, left + 180, cy - 120),
            l(left + 30, cy, left + 180, cy + 120);
        break;
    // Every other letter, 'r' among them, points right.
    default:
        l(left + 30, cy, left + 450, cy), l(left + 450, cy, left + 300, cy - 120),
            l(left + 450, cy, left + 300, cy + 120);
        break;
    }
}

// The collector's segments from the view's square of -1..1 into the box.
void view(PageForm &f, const std::string &name, double left, double top, double width, double height,
          float angle, bool plan) {
    // The scale is 0.3 of the shorter side, so a square view keeps its proportions in a box that
    // is not square: 2535 × 2415 gives 724.5 twips for a length of 1.
    const double cx = left + width / 2, cy = top + height / 2, r = std::min(width, height) * 0.3;
    for (const heat::ViewSegment &s : heat::collectorView(angle, plan)) {
        // The y part is subtracted because the view counts upwards and the page downwards: the
        // point (0, 1) lies 724.5 twips above the centre.
        PageElement &l = f.addLine(name, -1, cx + s.x1 * r, cy - s.y1 * r, cx + s.x2 * r, cy - s.y2 * r);
        l.lineWidthTwips = s.outline ? 30 : 15;
        l.foreColor = s.outline ? kBlack : rgbColor(96, 96, 96);
    }
}

} // namespace

// Takes over the mode and one angle of each shading, that of its first part, or 0 when it has no
// parts. The angle is printed only in mode 1.
void SetSolarHorizons(SolarPageInputs &in, const ShadingFactor &window, const ShadingFactor &collector) {
    in.windowMode = window.WorkingMode;
    in.windowAngle = window.Part.empty() ? 0.0f : window.Part[0].TopAngleHigh;
    in.collectorMode = collector.WorkingMode;
    in.collectorAngle = collector.Part.empty() ? 0.0f : collector.Part[0].TopAngleHigh;
}

SolarPageInputs SolarPageInputsOf(const heat::PrimärEnergiUnits &u, const heat::PrimEnergyData &library,
                                  const std::array<std::string, 10> &testTexts, const ShadingFactor &window,
                                  const ShadingFactor &collector, const TextOfNumber &text) {
    SolarPageInputs in;
    in.testTexts = testTexts;
    const heat::PrimEnergyDataUnitBlock &cops = library.COPs();
    // Without unit 5 in the library the labels and units of the six parameters stay empty and the
    // values are printed alone. The entries are counted from 1, as the label elements are; entry 0
    // is left untouched.
    if (cops.hasUnit(5))
        for (int i = 1; i <= 6; ++i) {
            in.parameterLabel[static_cast<size_t>(i)] = cops.Unit(5).PreText(i);
            in.parameterUnit[static_cast<size_t>(i)] = cops.Unit(5).sort(i);
        }
    // The names at the front and back of the side view follow from the collector's direction, so
    // they are worked out here and replace the design's fixed captions later.
    const auto [front, back] = heat::solarCompassNames(static_cast<float>(u.SolarDirection), text);
    in.front = front;
    in.back = back;
    SetSolarHorizons(in, window, collector);
    return in;
}

// The empty form: every element the filling looks up by name must be added here with the same
// index. Captions with a text number serve until the translation, and "-" marks fields that
// receive a value.
PageForm SolarCollectorDesign() {
    PageForm f;
    // In twips, 1440 to the inch: 10335 × 9255 is about 18.2 × 16.3 cm.
    f.width = 10335;
    f.height = 9255;
    label(f, "Label1", -1, 360, 120, 1695, 255, "Enhetsidentitet:", 7337, PageTextAlign::Right);
    label(f, "Identitet", -1, 2280, 120, 7695, 255, "enhet");
    label(f, "NameX", -1, 360, 360, 9495, 735, "Solfångare").font =
        PageFont{"MS Sans Serif", 18, false, false};
    label(f, "Label8", -1, 360, 840, 4815, 255, "Solfångaryta", 5441, PageTextAlign::Right);
    label(f, "SolarArea", -1, 5280, 840, 1215, 255, "-", 0, PageTextAlign::Centre);
    label(f, "SolarareaSort", 1, 6600, 840, 3255, 255, "[m²]");
    label(f, "Label10", 0, 360, 1200, 4815, 255, "Riktning (vädersträck)", 5435, PageTextAlign::Right);
    label(f, "RiktningDegree", -1, 5280, 1200, 1215, 255, "-", 0, PageTextAlign::Centre);
    // The unit of the angles is a literal text: the language table's text 7345 is another unit.
    label(f, "Label10", 2, 6600, 1200, 3255, 255, "[grader]");
    label(f, "Label10", 1, 360, 1560, 4815, 255, "Höjdvinkel", 5393, PageTextAlign::Right);
    label(f, "InclinationDegree", -1, 5280, 1560, 1215, 255, "-", 0, PageTextAlign::Centre);
    label(f, "Label10", 3, 6600, 1560, 3255, 255, "[grader]");
    for (int i = 1; i <= 7; ++i) {
        // The rows are 360 twips apart: row 1 at 1920, row 6 at 3720 and row 7 at 4080. Row 7 is
        // laid out but hidden by the filling.
        const double top = i == 7 ? 4080 : 1920 + 360 * (i - 1);
        label(f, "DetailDataLabel", i, 360, top, 4815, 285, "", 0, PageTextAlign::Right);
        label(f, "DetailDataText", i, 5280, top, 1215, 255, "-", 0, PageTextAlign::Centre);
        label(f, "DetailDataSort", i, 6600, top, 3300, 255, "");
    }
    label(f, "Solartext", -1, 360, 4440, 3495, 375, "Solfångare", 0, PageTextAlign::Centre).font =
        PageFont{"MS Sans Serif", 18, false, false};
    label(f, "Label22", -1, 8280, 4560, 975, 495, "Beräknad utdata", 5354, PageTextAlign::Centre);
    // The plan view and the side view with their symbols; the collectors are drawn when filled.
    PageElement &plan = f.addShape("Picture2", -1, 360, 4920, 2535, 2415);
    plan.fillColor = kWhite;
    PageElement &side = f.addShape("Picture3", -1, 3120, 4920, 2415, 2415);
    side.fillColor = kWhite;
    label(f, "Label11", -1, 480, 5040, 1575, 255, "Norr", 617, PageTextAlign::Right);
    label(f, "Label26", -1, 480, 6600, 1575, 255, "Söder", 620, PageTextAlign::Right);
    arrow(f, 2160, 5040, 'u');
    arrow(f, 2160, 6360, 'd');
    PageElement &sun = f.addShape("Sun", -1, 1440, 6960, 360, 360, PageShapeKind::Circle);
    sun.fillColor = rgbColor(255, 255, 0);
    label(f, "FrontT", -1, 3120, 6240, 975, 255, "Söder", 620, PageTextAlign::Centre);
    label(f, "BackT", -1, 4560, 6240, 975, 255, "Norr", 617, PageTextAlign::Centre);
    for (const double x : {3120.0, 4680.0, 3840.0}) {
        PageElement &c = f.addShape("Cloud", -1, x + 60, 4980, 420, 240, PageShapeKind::Circle);
        c.fillColor = rgbColor(224, 224, 224);
    }
    arrow(f, 3240, 6360, 'l');
    arrow(f, 4800, 6360, 'r');
    // The house stands on the ground: 6780 + 180 is 6960, the top of the ground, which in turn
    // ends at 7335 with the box, 4920 + 2415.
    f.addShape("House", -1, 4860, 6780, 360, 180);
    PageElement &ground = f.addShape("Ground", -1, 3120, 6960, 2415, 375);
    ground.fillColor = rgbColor(128, 96, 64);
    label(f, "Label24", -1, 360, 7440, 2535, 255, "vy från ovan", 5483, PageTextAlign::Centre);
    label(f, "Label25", -1, 3120, 7440, 2415, 255, "vy från sidan", 5480, PageTextAlign::Centre);
    label(f, "Sheild", 0, 480, 8280, 4575, 375, "");
    label(f, "Sheild", 1, 480, 8640, 9495, 375, "");
    // The ten result rows: (top, label index, label left, width, caption, text number, value, unit).
    const struct {
        double top;
        int labelIndex;
        double left, width;
        const char *caption;
        int tag;
        int value;
        const char *unit;
    } rows[10] = {
        {5040, 0, 4920, 3255, "Max dagsmedelinsttrålning mot enhet", 5411, 0, "[W/m²]"},
        {5280, 1, 5160, 3015, " lnstrålning för hela solfångarenytan", 5372, 1, "[kW]"},
        {5520, 2, 5640, 2535, "Max insamlad instrålning", 5412, 2, "[W/m²]"},
        {5760, 3, 5160, 3015, "Max instrålning minus värmeläckage", 5413, 3, "[W/m²]"},
        {6120, 4, 5640, 2535, "Möjlig total instrålning energi", 5423, 4, "[kWh/m²]"},
        {6360, 5, 5160, 3015, "Möjlig infångad energi för solfångaren", 5421, 5, "[kWh/m²]"},
        {6600, 6, 4200, 3975, "Möjlig infångad energi minus läckage", 5422, 6, "[kWh/m²]"},
        // Texts 5440 and 5426 of the language table name other things: these two keep their captions.
        {6840, 7, 5160, 3015, "Som ovan för hela solfångaren", 0, 7, "[MWh]"},
        {7200, 9, 5640, 2535, "Nettoenergi för aktuell byggnad", 0, 8, "[kWh/m²]"},
        {7440, 8, 5160, 3015, "Infångad nettoenergi för aktuell byggnad", 5394, 9, "[MWh]"},
    };
    for (const auto &r : rows) {
        // Caption, value and unit of a result are three elements at the same height, the last two
        // sharing the value number.
        label(f, "TestResLabel", r.labelIndex, r.left, r.top, r.width, 255, r.caption, r.tag,
              PageTextAlign::Right);
        label(f, "TestRes", r.value, 8280, r.top, 975, 255, "", 0, PageTextAlign::Centre);
        label(f, "TestResSort", r.value, 9360, r.top, 975, 255, r.unit);
    }
    return f;
}

std::array<std::string, 2> SolarHorizonLines(const heat::PrimärEnergiUnits &u, const SolarPageInputs &in,
                                             const NumberFormat &format) {
    const auto angleLine = [&](int mode, float angle, const char *whose) {
        // Mode 1 has a single angle, which fits in the line; any other mode refers the reader to
        // the separate horizon printout.
        if (mode == 1)
            return "Horisontal avskärmning är " + general(angle, format) + " grader";
        return std::string("Se data för avskärming under utskrift av Horisontavskärmning för ") + whose;
    };
    // Zero and below mean no shading, 1 the building's, and any higher number the collector's own.
    // With 1, window mode 1 and an angle of 15 the second line reads "Horisontal avskärmning är 15
    // grader".
    if (u.UseHorisont <= 0)
        return {"Ingen horisontavskärmning", ""};
    if (u.UseHorisont == 1)
        return {"Samma horisontavskärmning som för byggnad",
                angleLine(in.windowMode, in.windowAngle, "byggnad")};
    return {"Egen angiven horisontavskärmning", angleLine(in.collectorMode, in.collectorAngle, "solfångare")};
}

PageForm SolarCollectorForm(const heat::PrimärEnergiUnits &u, int number, const SolarPageInputs &in,
                            const TextOfNumber &text, const NumberFormat &format) {
    PageForm f = SolarCollectorDesign();
    // The translation goes before the filling: FrontT and BackT carry text numbers, and a later
    // translation would put the fixed compass names back over the ones derived from the direction.
    f.translate(text);
    // The view from above turns with the direction, the view from the side with the inclination.
    // The numbers are the boxes of Picture2 and Picture3 in the design.
    view(f, "Picture2#view", 360, 4920, 2535, 2415, static_cast<float>(u.SolarDirection), true);
    view(f, "Picture3#view", 3120, 4920, 2415, 2415, static_cast<float>(u.SolarInClin), false);
    f.at("FrontT").caption = in.front;
    f.at("BackT").caption = in.back;
    f.at("Identitet").caption = text(5378) + " " + vb::CStr(static_cast<std::int32_t>(number));
    f.at("NameX").caption = text(5440) + " " + u.Name;
    f.at("RiktningDegree").caption = vb::CStr(static_cast<std::int32_t>(u.SolarDirection));
    f.at("InclinationDegree").caption = vb::CStr(static_cast<std::int32_t>(u.SolarInClin));
    f.at("SolarArea").caption = general(u.SolarArea, format);
    for (int i = 0; i < 10; ++i)
        f.at("TestRes", i).caption = in.testTexts[static_cast<size_t>(i)];
    // The lowest outdoor temperature the editor stores and the run uses.
    const std::array<float, 7> values{0,
                                      u.OutdoorTempMin,
                                      u.SolarEfficiencyDiffuse,
                                      u.SolarEfficiencyDirect,
                                      u.SolarMediaTemp,
                                      u.SolarUValue,
                                      u.SolarMediaMass};
    // Value i stands beside label i and unit i of the library, so the order of the array is bound
    // to the library's order of parameters. The 0 at the front fills the unused place so that both
    // count from 1.
    for (int i = 1; i <= 6; ++i) {
        const auto k = static_cast<size_t>(i);
        f.at("DetailDataLabel", i).caption = in.parameterLabel[k];
        f.at("DetailDataSort", i).caption = in.parameterUnit[k];
        f.at("DetailDataText", i).caption = general(values[k], format);
    }
    // The library supplies six parameters here, so the seventh row is taken off the page, dash
    // included.
    for (const char *n : {"DetailDataLabel", "DetailDataText", "DetailDataSort"})
        f.at(n, 7).visible = false;
    const auto lines = SolarHorizonLines(u, in, format);
    f.at("Sheild", 0).caption = lines[0];
    f.at("Sheild", 1).caption = lines[1];
    return f;
}

int PrintSolarCollectorPage(PrintJob &job, const heat::PrimärEnergiUnits &unit, int number, float top,
                            const SolarPageInputs &in) {
    // The form is finished before anything is placed on the page. The texts come from the job's
    // language table, and of the number format the filling uses just the decimal sign.
    const PageForm f = SolarCollectorForm(
        unit, number, in, [&job](int n) { return job.notices().text(n); },
        NumberFormat{job.popt().decimalSign(), ","});
    PlacePageForm(job, f, 1.6, top);
    return 0;
}

int PrintUnitPage(PrintJob &job, const heat::PrimärEnergiUnits &unit, int number,
                  const SolarPageInputs *solar) {
    // The type number decides the layout. Kinds 1 and 3 start 4.5 cm down the page, while the heat
    // pump page sets its own position. A solar collector without its inputs draws nothing and
    // returns 0, as does a unit of any other kind.
    switch (UnitPageKind(unit.Heater_TypeNr)) {
    case 1:
        return PrintUnitBlock(job, unit, number, 4.5f);
    case 2:
        return PrintHeatPumpPage(job, unit, number);
    case 3:
        return solar ? PrintSolarCollectorPage(job, unit, number, 4.5f, *solar) : 0;
    default:
        return 0;
    }
}

} // namespace qel
