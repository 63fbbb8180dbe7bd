/*
 * Lays out the two results pages, each with a power section above an energy section. A static
 * table for each page gives the bands, their edges in cm and the rows on them, and both sections
 * walk the same table with different coordinates. A band is drawn before its rows so that the
 * boxes lie on top of it. The plain page prints through the power and energy rows, the page with
 * units through the cost rows, with dashes for free heat under a tariff. Exceptions from either
 * page end in reportError.
 */
#include "printing/results_pages.h"

#include "printing/labelled_fields.h"
#include "printing/page_helpers.h"
#include "printing/text_rows.h"
#include "settings/program_settings.h"

#include <exception>
#include <string>
#include <vector>

namespace qel {

namespace {

enum class Group { Heating, Electricity, Cooling, FreeHeat };

// Free heat takes the default, yellow.
constexpr RgbColor bandColour(Group g) {
    switch (g) {
    case Group::Heating:
        return rgbColor(255, 0, 0);
    case Group::Electricity:
        return rgbColor(0, 255, 0);
    case Group::Cooling:
        return rgbColor(0, 0, 255);
    default:
        return rgbColor(255, 255, 0);
    }
}

// Free heat has no price, and kind 0 makes the cost rows multiply by 0 under a tariff. With the
// tariff off the kind is not read, so 0 does no harm there.
int priceKind(Group g) {
    switch (g) {
    case Group::Heating:
        return kPriceHeat;
    case Group::Electricity:
        return kPriceElectricity;
    case Group::Cooling:
        return kPriceCooling;
    default:
        return 0;
    }
}

struct Line {
    ComponentId id;
    // Passed on as the index of the cost rows and read there for a column of 1 or more; the plain
    // page does not use it.
    int slot; // of the stored comparison columns
    // Row numbers, not cm: the top edge is 6.3 + 0.5 × row, so energy row 20.3 lies at 16.45 cm.
    double powerRow, energyRow;
};

struct Band {
    Group group;
    // Page positions in cm, unlike the row numbers of the lines. When a row is moved, its band
    // edges must be moved by half as much: one row is 0.5 cm.
    double powerTop, powerBottom, energyTop, energyBottom;
    std::vector<Line> lines;
};

// The plain page: the free-heat rows follow the cooling rows without a gap.
const std::vector<Band> &plainBands() {
    // Built on the first call and shared by both sections of the page. The order of the bands and
    // lines is the drawing order.
    static const std::vector<Band> bands{
        {Group::Heating,
         6.2,
         8.85,
         16.35,
         19.0,
         {{ComponentId::HeatRad, 0, 0, 20.3},
          {ComponentId::HeatBatt, 1, 1, 21.3},
          {ComponentId::HotWater, 2, 2, 22.3},
          {ComponentId::TotalHeat, 3, 3, 23.3},
          {ComponentId::HeatHX, 4, 4, 24.3}}},
        {Group::Electricity,
         8.95,
         12.6,
         19.1,
         22.75,
         {{ComponentId::CoolMachWaterEl, 5, 5.5, 25.8},
          {ComponentId::CoolMachEl, 6, 6.5, 26.8},
          {ComponentId::LightPart, 7, 7.5, 27.8},
          {ComponentId::AuxPart, 8, 8.5, 28.8},
          {ComponentId::FanPart, 9, 9.5, 29.8},
          {ComponentId::ExtraEl, 10, 10.5, 30.8},
          {ComponentId::ElTotal, 11, 11.5, 31.8}}},
        {Group::Cooling,
         12.7,
         14.85,
         22.85,
         25.0,
         {{ComponentId::CoolMachWater, 12, 13, 33.3},
          {ComponentId::CoolBatt, 13, 14, 34.3},
          {ComponentId::CoolTotal, 14, 15, 35.3},
          {ComponentId::CoolHX, 15, 16, 36.3}}},
        {Group::FreeHeat,
         14.95,
         15.8,
         25.1,
         26.0,
         {{ComponentId::SolarPart, 37, 17, 37.3}, {ComponentId::PersonPart, 36, 18, 38.3}}},
    };
    return bands;
}

// The page with units: persons before sun, every group inside its band.
const std::vector<Band> &dimBands() {
    // The energy section starts 0.5 cm lower than on the plain page, to make room for the
    // free-heat power rows, which begin half a row further down. The heating band therefore starts
    // at 16.85 instead of 16.35, its first row is 21.3 instead of 20.3, and drawDim puts the
    // energy headings at 16.6 instead of 16.1. These must change together.
    static const std::vector<Band> bands{
        {Group::Heating,
         6.2,
         8.85,
         16.85,
         19.45,
         {{ComponentId::HeatRad, 0, 0, 21.3},
          {ComponentId::HeatBatt, 1, 1, 22.3},
          {ComponentId::HotWater, 2, 2, 23.3},
          {ComponentId::TotalHeat, 3, 3, 24.3},
          {ComponentId::HeatHX, 4, 4, 25.3}}},
        {Group::Electricity,
         8.95,
         12.6,
         19.6,
         23.2,
         {{ComponentId::CoolMachWaterEl, 5, 5.5, 26.8},
          {ComponentId::CoolMachEl, 6, 6.5, 27.8},
          {ComponentId::LightPart, 7, 7.5, 28.8},
          {ComponentId::AuxPart, 8, 8.5, 29.8},
          {ComponentId::FanPart, 9, 9.5, 30.8},
          {ComponentId::ExtraEl, 10, 10.5, 31.8},
          {ComponentId::ElTotal, 11, 11.5, 32.8}}},
        {Group::Cooling,
         12.7,
         14.85,
         23.35,
         25.45,
         {{ComponentId::CoolMachWater, 12, 13, 34.3},
          {ComponentId::CoolBatt, 13, 14, 35.3},
          {ComponentId::CoolTotal, 14, 15, 36.3},
          {ComponentId::CoolHX, 15, 16, 37.3}}},
        {Group::FreeHeat,
         14.95,
         16.2,
         25.6,
         26.8,
         {{ComponentId::PersonPart, 36, 17.5, 38.8}, {ComponentId::SolarPart, 37, 18.5, 39.8}}},
    };
    return bands;
}

void band(PrintJob &job, Group g, double top, double bottom) {
    // The band runs from 1.4 to 19.7 cm and so shows 0.1 cm outside the row boxes, which span 1.5
    // to 19.6.
    DrawPageBox(job.pageCanvas(), job.prints(), 1.4, top, 19.7, bottom, true, bandColour(g));
}

void heading(PrintJob &job, const std::string &text, double x, double width, double y, double height) {
    PrintLabelValueField(job, PlainField(text, x, y, width, height, 10, 12, true));
}

void powerHeadings(PrintJob &job, const std::string &first) {
    const PrintNotices &n = job.notices();
    heading(job, first, 2, 6, 5.9, 0.6);
    // The headings at 8, 11 and 14 cm stand over the value boxes for the day part, the night part
    // and the whole day.
    heading(job, n.text(1022), 8, 3.6, 5.9, 0.6);
    heading(job, n.text(1023), 11, 3.6, 5.9, 0.6);
    heading(job, n.text(1835), 14, 3.6, 5.9, 0.6);
}

// The caller gives y because the energy section starts at a different height on each page.
void energyHeadings(PrintJob &job, double y) {
    const PrintNotices &n = job.notices();
    heading(job, n.text(2572), 2, 6, y, 0.45);
    heading(job, n.text(1022), 8, 4, y, 0.45);
    heading(job, n.text(1023), 11, 4, y, 0.45);
    heading(job, n.text(2573), 14, 4, y, 0.45);
}

ResultRowStyle rowStyle(double row) {
    ResultRowStyle s;
    s.row = row;
    // Less than the row distance of 0.5 cm, so 0.05 cm of the band shows between two rows.
    s.height = 0.45;
    s.fontSize = 10;
    return s;
}

// A row that has no price: the name and "-" in the value and unit boxes, in the boxes of the rows.
void unpricedRow(PrintJob &job, const FysikalClass &c, double row) {
    // The same position rule and box measures as in the result rows; a change there must be made
    // here too, or the dashes leave their columns.
    const double y = 6.3 + 0.5 * row;
    auto box = [&](const std::string &t, double x, double width) {
        PrintTextRow(job, t, "", x, y, width, 0.45, 10, false, false, 1, 1);
    };
    box(c.Namn(), 1.5, 6.4);
    box("-", 8, 2.9);
    box("-", 11, 2.9);
    box("-", 14, 2.9);
    box("-", 17, 2.6);
}

void drawPlain(PrintJob &job, const ResultsPageInputs &in) {
    const PrintNotices &n = job.notices();
    // The title follows the same setting that makes the rows print building totals or figures per
    // m².
    PrintPageFrame(job, in.frame, n.text(job.popt().ResPer_m2 != 0 ? 2564 : 2566));
    // The extra text marks a design heating power entered by hand; values other than 1 add
    // nothing.
    powerHeadings(job, n.text(2570) + (in.DimEffektManual == 1 ? n.text(2519) : std::string()));
    for (const Band &b : plainBands()) {
        band(job, b.group, b.powerTop, b.powerBottom);
        for (const Line &l : b.lines)
            PrintPowerRow(job, in.Resultat.component(l.id), rowStyle(l.powerRow), in.rows);
    }
    energyHeadings(job, 16.1);
    for (const Band &b : plainBands()) {
        band(job, b.group, b.energyTop, b.energyBottom);
        for (const Line &l : b.lines)
            PrintEnergyRow(job, in.Resultat.component(l.id), rowStyle(l.energyRow), in.rows);
    }
}

void drawDim(PrintJob &job, const ResultsPageInputs &in, const ResultsPageChoice &c) {
    const PrintNotices &n = job.notices();
    const ProgramSettings &popt = job.popt();
    // The print dialog's own name of the page, in the chosen language.
    const std::string title = n.text(3608);
    PrintPageFrame(job, in.frame, title.empty() ? std::string("Resultat") : title);
    powerHeadings(job, n.text(2570) + (in.DimEffektManual == 1 ? n.text(2519) : std::string()));
    for (const Band &b : dimBands()) {
        band(job, b.group, b.powerTop, b.powerBottom);
        for (const Line &l : b.lines) {
            const FysikalClass &q = in.Resultat.component(l.id);
            // Under the power tariff these rows would be multiplied by price 0 and show zeros as
            // if they were costs. Each section tests its own switch, so the power rows can show
            // dashes while the energy rows below show figures.
            if (b.group == Group::FreeHeat && popt.UsePowerCost != 0)
                unpricedRow(job, q, l.powerRow);
            else
                PrintPowerCostRow(job, q, rowStyle(l.powerRow), c.powerUnit, c.column, l.slot,
                                  priceKind(b.group), in.rows);
        }
    }
    energyHeadings(job, 16.6);
    for (const Band &b : dimBands()) {
        band(job, b.group, b.energyTop, b.energyBottom);
        for (const Line &l : b.lines) {
            const FysikalClass &q = in.Resultat.component(l.id);
            if (b.group == Group::FreeHeat && popt.UseEnergyCost != 0)
                unpricedRow(job, q, l.energyRow);
            else
                PrintEnergyCostRow(job, q, rowStyle(l.energyRow), c.energyUnit, c.column, l.slot,
                                   priceKind(b.group), in.rows);
        }
    }
}

void reportError(PrintJob &job, const std::exception &e) {
    ShowPageError(job, e, "PRINTOUT RESULTS");
}

} // namespace

// A standard exception is caught here and does not reach the caller.
void PrintResultsPage(PrintJob &job, const ResultsPageInputs &in) {
    try {
        drawPlain(job, in);
    } catch (const std::exception &e) {
        reportError(job, e);
    }
}

void PrintResultsPageDim(PrintJob &job, const ResultsPageInputs &in, const ResultsPageChoice &choice) {
    // If a stored column is chosen without stored data, the first heating row throws: the frame,
    // the power headings, the heating band and that row's name box are already drawn, and the
    // energy section is not reached.
    try {
        drawDim(job, in, choice);
    } catch (const std::exception &e) {
        reportError(job, e);
    }
}

} // namespace qel
