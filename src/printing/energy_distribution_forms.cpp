/*
 * Builds the two printed forms of the energy distribution, a summary with rows 0 to 6 and a
 * detailed one from row 7 on, and places them on a print job. A design function first creates the
 * elements at fixed positions in twips; the matching form function then writes in the values,
 * moves or hides columns and rows according to the options, and attaches the charts. Both sides
 * find an element by its name and row number, so these must agree between design and form. The
 * print functions finally hand the finished form to PlacePageForm.
 */
#include "printing/energy_distribution_forms.h"

#include "printing/page_form_controls.h"

#include <array>

namespace qel {

namespace {

constexpr RgbColor kBlue = rgbColor(0, 0, 255), kYellow = rgbColor(255, 255, 0),
                   kBrown = rgbColor(128, 64, 0), kGreen = rgbColor(0, 255, 0),
                   kGrey = rgbColor(128, 128, 128), kPink = rgbColor(255, 192, 192),
                   kDarkRed = rgbColor(192, 0, 0), kRed = rgbColor(255, 0, 0),
                   kOrange = rgbColor(255, 128, 0);

// How a row's colour sample looks: its fill, its hatching and the colour of the hatching.
struct SwatchLook {
    RgbColor fill;
    FillStyle hatch;
    RgbColor pattern;
};

// The value labels of a row at the three column lefts.
void valueLabels(PageForm &f, int row, double top, const std::array<double, 3> &lefts) {
    const char *names[3] = {"Dagvarde", "Nattvarde", "Totvarde"};
    for (int c = 0; c < 3; ++c)
        f.addLabel(names[c], row, lefts[static_cast<size_t>(c)], top, 855, 255, "0").align =
            PageTextAlign::Centre;
}

// The suffix keeps the names of the two forms apart: "DagValueL" on the summary becomes
// "DagValueL2" on the detailed form. prepareHeads must be given the same suffix to find the labels
// again. The tags are language text numbers.
void headings(PageForm &f, const char *suffix, double top, const std::array<double, 3> &lefts) {
    const char *names[3] = {"DagValueL", "NattValueL", "TotValueL"};
    const int tags[3] = {481, 480, 479};
    const char *designed[3] = {"Dag", "Natt", "Totalt"};
    for (int c = 0; c < 3; ++c)
        f.addLabel(std::string(names[c]) + suffix, -1, lefts[static_cast<size_t>(c)], top, 855, 255,
                   designed[c], tags[c])
            .align = PageTextAlign::Centre;
}

// The two labels the form sets but never shows: the part's heading and the ventilation note.
void hiddenNotes(PageForm &f) {
    // The text numbers given here are only starting values; setNotes replaces them according to
    // the options.
    f.addLabel("Rubrik", -1, 0, 0, 5000, 255, "", 7357).visible = false;
    f.addLabel("VentText", -1, 0, 0, 5000, 255, "", 7359).visible = false;
}

// TypeData 0, 1 and 2 select the texts 7356, 7357 and 7358. Any other value is treated as 1 and
// gives 7357.
void setNotes(PageForm &f, const EnergyDistributionOptions &o) {
    f.at("Rubrik").tag = 7356 + (o.TypeData >= 0 && o.TypeData <= 2 ? o.TypeData : 1);
    f.at("VentText").tag = o.Vent ? 7359 : 7360;
}

// The notes and texts; the day and night heads shown only when asked for, the total's beside them or
// at singleLeft. Whether day and night are shown.
bool prepareHeads(PageForm &f, const EnergyDistributionOptions &o,
                  const std::function<std::string(int)> &text, const std::string &suffix, double singleLeft) {
    // The tags must be final before translate runs, since it works on the form with the text
    // numbers they hold.
    setNotes(f, o);
    f.translate(text);
    const bool dayNight = o.DayP;
    f.at("DagValueL" + suffix).visible = dayNight;
    f.at("NattValueL" + suffix).visible = dayNight;
    // With day and night shown the total's head moves from its designed place to 4860, where
    // columns also puts the totals below it. The caller's singleLeft has to match the left it
    // passes to columns for the other case.
    f.at("TotValueL" + suffix).left = dayNight ? 4860 : singleLeft;
    return dayNight;
}

// The row number is the same in the value table and on the form, whatever the order in which the
// rows are printed.
void values(PageForm &f, const EnergyDistribution &d, int row) {
    const auto &v = d.values.at(static_cast<size_t>(row));
    f.at("Dagvarde", row).caption = v[DayColumn];
    f.at("Nattvarde", row).caption = v[NightColumn];
    f.at("Totvarde", row).caption = v[TotalColumn];
}

// The row's day and night values shown or not, and its total at its left.
void columns(PageForm &f, int row, bool dayNight, double totalLeft) {
    f.at("Dagvarde", row).visible = dayNight;
    f.at("Nattvarde", row).visible = dayNight;
    f.at("Totvarde", row).left = totalLeft;
}

// Hides the row's name, its three values and its colour sample, but leaves the other rows where
// they are. It must come after columns, which sets the visibility of the day and night values
// again.
void hideRow(PageForm &f, int row) {
    for (const char *n : {"Benamning", "Dagvarde", "Nattvarde", "Totvarde"})
        f.at(n, row).visible = false;
    ShowSwatch(f, "Shape", row, false);
}

ChartModel barChart(const EnergyDistribution &d) {
    // The chart set-up works on a copy, so whatever it changes there does not reach the caller's
    // distribution.
    EnergyDistribution copy = d;
    ChartModel chart;
    SetUpDistributionChart(copy, chart);
    return chart;
}

// coveredTwips: the top of the box that the bar chart covers.
CanvasPicture pie(const EnergyDistribution &d, double widthTwips, double heightTwips, double coveredTwips) {
    // Takes the slices from row 0 of the pie table, starting at column 1. An empty table gives a
    // picture without slices.
    std::vector<double> v;
    std::vector<RgbColor> colours;
    const ChartDataArray &t = d.PieTable;
    if (t.lastRow() >= 0)
        for (int c = 1; c <= t.lastColumn(); ++c) {
            const ChartCell &cell = t.at(0, c);
            // A cell without a number counts 0 instead of being skipped, so values and colours
            // stay paired by position.
            v.push_back(std::holds_alternative<double>(cell) ? std::get<double>(cell) : 0.0);
            // The colours repeat the samples of summary rows 4 to 6: grey for the first slice, red
            // for the second when ventilation is included, pink for the rest. Without ventilation
            // the second slice is pink too.
            colours.push_back(c == 1 ? kGrey : (c == 2 && d.options.Vent) ? kRed : kPink);
        }
    // Drawn at 200 dots to the inch.
    const int w = static_cast<int>(widthTwips / 1440 * 200), h = static_cast<int>(heightTwips / 1440 * 200);
    // For the summary's box of 2655 by 2415 twips this gives 368 by 335 dots, the fractions being
    // cut off.
    return PiePicture(v, colours, d.PieStartAngle, w, h, static_cast<int>(coveredTwips / 1440 * 200));
}

// A page of the distribution with its hidden notes and its column heads.
PageForm headedDesign(double height, const char *suffix, double top, const std::array<double, 3> &lefts) {
    PageForm f;
    f.width = 10095;
    f.height = height;
    hiddenNotes(f);
    headings(f, suffix, top, lefts);
    return f;
}

} // namespace

PageForm DistributionSummaryDesign() {
    PageForm f = headedDesign(5175, "", 660, {2700, 3660, 4620});
    // Rows 0 to 3 stand 300 twips apart and the last three lie further down, with more space
    // between them. The samples have their own tops because some of them start 60 twips above
    // their text.
    const std::array<double, 7> rowTop{1020, 1320, 1620, 1920, 2700, 3240, 3780};
    const std::array<double, 7> swatchTop{960, 1260, 1560, 1860, 2700, 3180, 3780};
    const std::array<SwatchLook, 7> looks{{{kBlue, FillStyle::HorizontalLine, kBlack},
                                           {kYellow, FillStyle::Cross, kBlack},
                                           {kBrown, FillStyle::Solid, kBlack},
                                           {kGreen, FillStyle::Solid, kBlack},
                                           {kGrey, FillStyle::Solid, kBlack},
                                           {kPink, FillStyle::DownwardDiagonal, kDarkRed},
                                           {kRed, FillStyle::Solid, kBlack}}};
    for (int i = 0; i <= 6; ++i) {
        const auto k = static_cast<size_t>(i);
        // The name comes from the language text whose number is listed for the row, so the
        // designed caption is empty.
        f.addLabel("Benamning", i, 480, rowTop[k], 2115, 255, "", DistributionRowTextNumbers()[k]);
        valueLabels(f, i, rowTop[k], {2700, 3660, 4620});
        AddSwatch(f, "Shape", i, 0, swatchTop[k], 315, 315, looks[k].fill, looks[k].hatch, looks[k].pattern);
    }
    // The pie first: the bar chart is drawn over the part of its box that they share.
    f.addPicture("ChartPic1", -1, 6120, 2040, 2655, 2415, {});
    f.addChart("Chart", -1, 5640, 120, 4335, 2535);
    return f;
}

// Creates rows 7 to 28, each once, with group headings, separating lines, bars and colour samples.
// The values, the picture of the columns without day and night and the chart's content are left to
// DistributionDetailForm.
PageForm DistributionDetailDesign() {
    PageForm f = headedDesign(8835, "2", 60, {2880, 3840, 4800});
    const std::array<double, 4> groupTop{180, 1920, 3660, 5760}, groupWidth{5175, 1695, 1695, 1695};
    for (int g = 0; g < 4; ++g)
        f.addLabel("ub1", g, 660, groupTop[static_cast<size_t>(g)], groupWidth[static_cast<size_t>(g)], 195,
                   "", DistributionGroupTextNumbers()[static_cast<size_t>(g)]);
    // (window row, top) from the walls of facade 1 down to the ventilation.
    const std::array<std::array<int, 2>, 22> rows{
        {{14, 420},  {16, 720},  {15, 1020}, {17, 1320}, {13, 1620}, {18, 2160}, {20, 2460}, {19, 2760},
         {21, 3060}, {12, 3360}, {24, 3900}, {26, 4200}, {25, 4500}, {27, 4800}, {23, 5100}, {11, 5460},
         {22, 6000}, {28, 6300}, {10, 6600}, {9, 7080},  {8, 7560},  {7, 8040}}};
    // The list runs down the page, not by row number: row 14 comes first at 420 and row 7 last at
    // 8040. A group's total follows its parts, as row 13 does after 14, 16, 15 and 17.
    for (const auto &[row, top] : rows) {
        f.addLabel("Benamning", row, 660, top, 2115, 255, "",
                   DistributionRowTextNumbers()[static_cast<size_t>(row)]);
        valueLabels(f, row, top, {2880, 3840, 4800});
    }
    const std::array<std::array<double, 4>, 5> lines{{{480, 1560, 5700, 1560},
                                                      {480, 3300, 5700, 3300},
                                                      {480, 5040, 5700, 5040},
                                                      {540, 6540, 5700, 6540},
                                                      {420, 5400, 5700, 5400}}};
    for (int i = 0; i < 5; ++i) {
        const auto &l = lines[static_cast<size_t>(i)];
        // The names run from Line1 to Line5, and the form function builds the same names to
        // shorten the lines.
        f.addLine("Line" + std::to_string(i + 1), -1, l[0], l[1], l[2], l[3]);
    }
    const std::array<double, 3> barTop{6960, 7440, 7920};
    for (int i = 0; i < 3; ++i)
        f.addShape("Shape1", i, 180, barTop[static_cast<size_t>(i)], 5535, 75);
    // The group swatches, indexed by the row of their total.
    struct Group {
        // The sample carries the row number of the group's total, so hiding that row hides the
        // sample with it.
        int row;
        double top, height;
        SwatchLook look;
    };
    // The heights let a sample stand beside its whole group: the first reaches from 240 to 1815
    // and so covers the rows at 420 to 1620.
    const std::array<Group, 8> groups{{{13, 240, 1575, {kBlue, FillStyle::HorizontalLine, kBlack}},
                                       {12, 1920, 1635, {kYellow, FillStyle::Cross, kBlack}},
                                       {23, 3660, 1635, {kOrange, FillStyle::VerticalLine, kBlack}},
                                       {11, 5400, 315, {kBrown, FillStyle::Solid, kBlack}},
                                       {10, 5820, 1035, {kGreen, FillStyle::Solid, kBlack}},
                                       {9, 7020, 315, {kGrey, FillStyle::Solid, kBlack}},
                                       {8, 7500, 315, {kPink, FillStyle::DownwardDiagonal, kDarkRed}},
                                       {7, 7980, 315, {kRed, FillStyle::Solid, kBlack}}}};
    for (const Group &g : groups)
        AddSwatch(f, "Shape", g.row, 180, g.top, 315, g.height, g.look.fill, g.look.hatch, g.look.pattern);
    f.addChart("Chart", -1, 5760, 0, 4215, 8415);
    return f;
}

PageForm DistributionSummaryForm(const EnergyDistribution &d, const std::function<std::string(int)> &text) {
    PageForm f = DistributionSummaryDesign();
    const EnergyDistributionOptions &o = d.options;
    // Without day and night the total takes the place of the day column, 2700. The position is
    // read from the design before prepareHeads changes anything.
    const bool dayNight = prepareHeads(f, o, text, "", f.at("DagValueL").left);
    for (int i = 0; i <= 6; ++i) {
        values(f, d, i);
        // DroppedColumns takes day and night values away from the last rows: with 2, rows 0 to 4
        // keep them and rows 5 and 6 show only a total. The total's position depends on dayNight
        // alone, so the totals remain in one column.
        columns(f, i, dayNight && i <= 6 - d.DroppedColumns, dayNight ? 4860 : 2700);
    }
    // Row 6 is the ventilation. It is hidden only after the loop, which would otherwise show its
    // day and night values again.
    if (!o.Vent)
        hideRow(f, 6);
    PageElement &p = f.at("ChartPic1");
    const PageElement &bars = f.at("Chart");
    // The bar chart ends at 120 + 2535 = 2655 and the pie's box begins at 2040, so the upper 615
    // twips are covered, which pie turns into 85 dots.
    p.picture = pie(d, p.width, p.height, bars.top + bars.height - p.top);
    f.at("Chart").chart = barChart(d);
    return f;
}

PageForm DistributionDetailForm(const EnergyDistribution &d, const std::function<std::string(int)> &text) {
    PageForm f = DistributionDetailDesign();
    const EnergyDistributionOptions &o = d.options;
    const bool dayNight = prepareHeads(f, o, text, "2", 2880);
    // The loop expects the design to hold every row from 7 up to kDistributionRows.
    for (int row = 7; row < kDistributionRows; ++row) {
        values(f, d, row);
        columns(f, row, dayNight, dayNight ? 4860 : 2880);
    }
    for (int i = 1; i <= 5; ++i)
        f.at("Line" + std::to_string(i)).x2 = dayNight ? 5700 : 3840;
    // The bars end at 180 + 5535 = 5715, the right edge of a total column at 4860 that is 855
    // wide. Without day and night they end at 3855, just past the total's edge at 3735.
    for (int i = 0; i < 3; ++i)
        f.at("Shape1", i).width = dayNight ? 5535 : 3675;
    // The third bar separates the ventilation row from the one above it, so it goes together with
    // that row.
    if (!o.Vent) {
        hideRow(f, 7);
        f.at("Shape1", 2).visible = false;
    }
    f.at("Chart").chart = barChart(d);
    return f;
}

bool PrintDistributionPage(PrintJob &job, const DistributionPageInput &in) {
    const EnergyDistribution &d = in.distribution;
    const auto text = [&job](int n) { return job.notices().text(n); };
    BeginPrintPage(job);
    PrintPageFrame(job, in.frame, text(d.options.Detail ? 7361 : 7355), kReportHeader, std::string());
    const PageForm f = d.options.Detail ? DistributionDetailForm(d, text) : DistributionSummaryForm(d, text);
    PlacePageForm(job, f, kDistributionFormLeft, kDistributionFormTop, 0, 0, in.charts);
    // When all pages are printed the document stays open: a new page is begun for whatever the
    // caller prints next, and ending the document is left to the caller. Otherwise the result
    // tells how ending it went.
    if (in.printAllPages) {
        NewPrintPage(job);
        return true;
    }
    return EndPrintDocument(job);
}

// Places only the form itself. It neither begins a page nor prints a frame nor ends the document,
// so the caller has to do that around the call.
void PrintDistributionDetailBody(PrintJob &job, const EnergyDistribution &d, const PageChartPainter *charts) {
    const PageForm f = DistributionDetailForm(d, [&job](int n) { return job.notices().text(n); });
    PlacePageForm(job, f, kDistributionFormLeft, kDistributionFormTop, 0, 0, charts);
}

// With these options the detailed form shows totals only, at 2880, with the shorter lines and
// bars, and keeps its ventilation row.
EnergyDistribution DistributionForSheet(const EnergySource &source, int typeData,
                                        const EnergyDistributionTexts &texts, const NumberFormat &format) {
    EnergyDistributionOptions o;
    o.Detail = true;
    o.Vent = true;
    o.DayP = false;
    o.TypeData = typeData;
    return DrawEnergyDistribution(source, o, texts, format);
}

} // namespace qel
