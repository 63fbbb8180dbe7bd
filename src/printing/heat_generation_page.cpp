/*
 * Lays out the printed heat generation tables and the block that describes one heat unit. The
 * forms are designed in twips, filled by control name and then placed on the page in centimetres.
 * PrintHeatGeneration() runs three sections, produced heat, fuel and cost, through PlaceSection(),
 * whose cell callbacks also add up the totals, and ends with the chart if there is one. The
 * sections share a Pages object that holds the vertical position and breaks pages. The unit block
 * takes its own path: UnitBlockForm() fills the design, and PrintUnitBlock() places it where its
 * caller says.
 */
#include "printing/heat_generation_page.h"

#include "heatsupply/primar_energi.h"
#include "platform/vb.h"
#include "printing/page_form_controls.h"
#include "printing/picture_placement.h"
#include "results/result_formatters.h"
#include "settings/program_settings.h"

#include <algorithm>

namespace qel {

namespace {

constexpr double kBodyTop = 4.5;     // cm
constexpr double kBodyBottom = 28.0; // cm: the foot line of the frame
constexpr double kLeastChart = 5.0;  // cm left for a chart, else it goes to the next page
constexpr double kFootGap = 0.1;     // cm between the chart and the foot line
constexpr double kFormLeft = 1.6;    // cm
constexpr double kOverlap = 75;      // twips: the boxes' borders overlap so the column bands join

// The columns lie 2040 twips apart and the bands are 1995 wide, which leaves a gap of 45 between
// neighbours.
constexpr std::array<double, 4> kColumnLeft{1800, 3840, 5880, 7920};
constexpr std::array<RgbColor, 4> kBandColour{rgbColor(255, 255, 128), rgbColor(255, 192, 128),
                                              rgbColor(128, 255, 128), rgbColor(224, 224, 224)};
const std::array<const char *, 4> kBandName{"Rshape", "Vshape", "TShape", "SumShape"};

// The four column bands of a box: their tops lie above or below the box, the box clips them.
void bands(PageForm &f, int index, double top) {
    for (size_t c = 0; c < 4; ++c) {
        // Clips the 2355 twip band to the box. A unit row, 375 high with top -120, gives 0 to 375,
        // so the colour fills the row; the heading, 1095 high with top 480, gives 480 to 1095.
        const double t = std::max(0.0, top), b = std::min(f.height, top + 2355);
        // The height is held at zero or more, since a band lying wholly outside the box would
        // otherwise come out negative.
        PageElement &e = f.addShape(kBandName[c], index, kColumnLeft[c], t, 1995, std::max(0.0, b - t));
        e.fillColor = kBandColour[c];
        e.foreColor = kBandColour[c];
    }
}

void valueLabels(PageForm &f, const std::array<const char *, 4> &names, double top) {
    for (size_t c = 0; c < 4; ++c)
        f.addLabel(names[c], -1, kColumnLeft[c], top, 1935, 255, "").align = PageTextAlign::Centre;
}

const std::array<const char *, 4> kRowNames{"Rdata", "Vdata", "Tdata", "SumData"};
const std::array<const char *, 4> kSumNames{"RdataSum", "VdataSum", "TdataSum", "SumDataSum"};
// Services of the columns: radiators, ventilation, hot water, total.
constexpr std::array<int, 4> kServiceOfColumn{1, 2, 3, 0};

// Takes only the decimal sign from the format.
std::string num(float v, const NumberFormat &format) {
    return vb::CStr(v, format.decimalSign);
}

SupplyUnitText unitText(const heat::PrimärEnergiUnits &u) {
    return {u.sort, u.Fuel().NameShort, static_cast<double>(u.Price().Value(0))};
}

// Keeps the current height on the page, in centimetres, for a run of blocks. place() does not move
// y: the caller adds the block's height itself, because blocks overlap or leave gaps by different
// amounts. The job and the input are held by reference and must outlive the object.
class Pages {
public:
    Pages(PrintJob &job, const HeatGenerationInput &in) : job_(job), in_(in) {}
    double y = kBodyTop;

    // Places the block at the current position, after a new page when it would not fit.
    void place(const PageForm &f) {
        // At the top of the body no new page is made, even for a block that is too tall, since a
        // fresh page would give it no more room. The small tolerance keeps a block that ends
        // exactly at the foot line from being moved by rounding.
        if (y > kBodyTop && y + PageFormHeightCm(f) > kBodyBottom + 1e-6)
            newPage();
        PlacePageForm(job_, f, kFormLeft, y, 0, 0, in_.optionalChart ? &in_.optionalChart->painter : nullptr);
    }
    void newPage() {
        NewPrintPage(job_);
        // Without a frame in the input the new page stays bare, but y still starts at the same
        // body top.
        if (in_.optionalFrame)
            PrintPageFrame(job_, *in_.optionalFrame, in_.title, kReportHeader);
        y = kBodyTop;
    }

private:
    PrintJob &job_;
    const HeatGenerationInput &in_;
};

} // namespace

// The captions given here are defaults; the number after a caption is its text number, by which
// translate() replaces it. PlaceSection() sets the title afterwards, as it differs between the
// sections.
PageForm HeatSectionHeadingDesign() {
    PageForm f;
    f.width = 10095;
    f.height = 1095;
    bands(f, 0, 480);
    PageElement &h = f.addLabel("HeadLableT", -1, 120, 120, 12015, 375, "Producerad värme  ");
    h.font = PageFont{"MS Sans Serif", 12, true, false};
    PageElement &u =
        f.addLabel("Underprod", -1, 5520, 120, 4455, 375, "OBS Underskott i värmeproduktion!", 4350);
    u.font = PageFont{"MS Sans Serif", 12, true, false};
    u.backColor = rgbColor(255, 0, 0);
    // Hidden until PlaceSection() finds OkCalc at 0; the warning then appears in the heading of
    // all three sections.
    u.visible = false;
    const std::array<double, 4> lefts{1440, 3600, 5520, 7560};
    const std::array<const char *, 4> captions{"Radiatorer", "Ventilation", "Tappvatten", "Totalt"};
    for (int i = 0; i < 4; ++i)
        f.addLabel("PartLab", i, lefts[static_cast<size_t>(i)], 480, 2535, 255,
                   captions[static_cast<size_t>(i)], 4346 + i)
            .align = PageTextAlign::Centre;
    return f;
}

namespace {

// A row of the table: its bands, its name label and its four values, all at the same height.
PageForm rowDesign(double height, int bandIndex, double bandTop, const char *name,
                   const std::array<const char *, 4> &names, double top) {
    PageForm f;
    f.width = 10095;
    f.height = height;
    bands(f, bandIndex, bandTop);
    f.addLabel(name, -1, 120, top, 10095, 255, "");
    valueLabels(f, names, top);
    return f;
}

} // namespace

PageForm HeatUnitRowDesign() {
    return rowDesign(375, 1, -120, "SystemName", kRowNames, 0);
}

PageForm HeatTotalRowDesign() {
    // The band starts at -1920 and is 2355 high, so it ends at 435 in a box of 495: the colour
    // stops 60 twips above the bottom edge and closes the column.
    return rowDesign(495, 2, -1920, "SumLabel", kSumNames, 120);
}

// Tells whether the units measure their fuel in one common quantity, so that the amounts may be
// added. Units with the ignored sort do not count against it: kWh, ignored, kWh gives same with
// unit 1, while kWh followed by another counted sort gives not same.
CommonQuantityUnit CommonQuantityUnitOf(const heat::Primärenergi &supply,
                                        const std::string &ignoredSortName) {
    CommonQuantityUnit c;
    for (int i = 1; i <= supply.UnitNr; ++i) {
        const heat::PrimärEnergiUnits *u = supply.Unit(i);
        if (!u)
            continue;
        const std::string &s = u->sort;
        // "XXX" means that no counted sort has been found yet. If all units have the ignored sort,
        // same ends up true while unit keeps its initial value, so the caller checks the range of
        // unit before using it.
        if (c.sort == "XXX") {
            if (s != ignoredSortName) {
                c.sort = s;
                c.unit = i;
            }
            c.same = true;
        }
        // Once a sort has been taken, same can only go from true to false, so a later matching
        // unit does not hide an earlier mismatch.
        if (s != ignoredSortName && s != c.sort)
            c.same = false;
    }
    return c;
}

namespace {

using SectionCell = std::function<std::string(int unit, int service)>;

// One section: its heading, its unit rows (more than one unit) and its total row.
void PlaceSection(Pages &pages, const heat::Primärenergi &S, const TextOfNumber &text, int titleNr,
                  const SectionCell &cell, const std::function<void(PageForm &)> &totals) {
    // The cell callbacks do the adding as well as the text, so a cell must be asked for once per
    // unit and service, and totals() may run only after the last row. Asking twice would double
    // the sum, and an earlier totals() would print an incomplete one.
    const int units = S.UnitNr;
    const auto nameOf = [&](int i) { return S.Unit(i) ? S.Unit(i)->Name : std::string(); };
    PageForm f = HeatSectionHeadingDesign();
    // Must come before the title is set, so that the section's own text is the one that stays.
    f.translate(text);
    f.at("HeadLableT").caption = text(titleNr);
    f.at("Underprod").visible = S.OkCalc == 0;
    pages.place(f);
    // Moves down by less than the full height so that the next row overlaps the heading's border:
    // 1095 - 75 = 1020 twips, about 1.8 cm.
    pages.y += (f.height - kOverlap) / kTwipsPerCm;
    PageForm sum = HeatTotalRowDesign();
    if (units > 1) {
        for (int i = 1; i <= units; ++i) {
            PageForm row = HeatUnitRowDesign();
            row.at("SystemName").caption = nameOf(i);
            // The column number goes through kServiceOfColumn because the total is service 0 but
            // stands in the last column.
            for (size_t c = 0; c < 4; ++c)
                row.at(kRowNames[c]).caption = cell(i, kServiceOfColumn[c]);
            pages.place(row);
            pages.y += (row.height - kOverlap) / kTwipsPerCm;
        }
        totals(sum);
    } else {
        // With a single unit there is nothing to add: its name and values go straight into the
        // total row, and totals() is not called.
        sum.at("SumLabel").caption = nameOf(1);
        for (size_t c = 0; c < 4; ++c)
            sum.at(kSumNames[c]).caption = cell(1, kServiceOfColumn[c]);
    }
    pages.place(sum);
    // The last row keeps its full height, and 0.4 cm separates it from the next section.
    pages.y += sum.height / kTwipsPerCm + 0.4;
}

} // namespace

// Prints the three sections in order and then the chart, starting at the top of the body on the
// page the job is on. The caller draws that first page's frame; only pages begun here get theirs
// from newPage(). The return value is 0 on all paths.
int PrintHeatGeneration(PrintJob &job, const HeatGenerationInput &in, int chartFlag) {
    const heat::Primärenergi &S = in.supply;
    const TextOfNumber text = [&job](int n) { return job.notices().text(n); };
    const NumberFormat &fmt = in.format;
    const int units = S.UnitNr;
    const auto unitAt = [&](int i) -> const heat::PrimärEnergiUnits * { return S.Unit(i); };
    // Three groups of four, indexed by service within the group: 0 to 3 heat, 4 to 7 fuel, 8 to 11
    // cost. The fuel for ventilation, service 2, is thus at 4 + 2 = 6.
    std::array<float, 12> sums{};
    const CommonQuantityUnit common = CommonQuantityUnitOf(S, in.ignoredSortName);
    Pages pages(job, in);

    const auto section = [&](int titleNr, const SectionCell &cell,
                             const std::function<void(PageForm &)> &totals) {
        PlaceSection(pages, S, text, titleNr, cell, totals);
    };

    // Produced heat.
    section(
        4340,
        [&](int i, int s) {
            const float a = S.Energy(0, s, 2, i);
            // Added only when there are several units, since a single unit's total row does not
            // read the sums.
            if (units > 1)
                sums[static_cast<size_t>(s)] += a;
            // The second energy figure is only passed to the formatter; the total is made from the
            // first.
            return AFstr(a, S.Energy(0, s, 1, i), fmt);
        },
        [&](PageForm &sum) {
            sum.at("SumLabel").caption = text(4387);
            for (size_t c = 0; c < 4; ++c)
                sum.at(kSumNames[c]).caption =
                    Fstr(sums[static_cast<size_t>(kServiceOfColumn[c])], fmt) + " kWh";
        });
    // Fuel used.
    section(
        4341,
        [&](int i, int s) {
            const float q = S.Energy(0, s, 3, i);
            if (units > 1)
                sums[static_cast<size_t>(4 + s)] += q;
            return unitAt(i) ? BFstr(unitText(*unitAt(i)), q, fmt) : std::string(kNoFigure);
        },
        [&](PageForm &sum) {
            if (!common.same)
                return; // fuels of different quantity units: an empty total row
            sum.at("SumLabel").caption = text(4387);
            // A name for the quantity is printed only when the common unit really exists;
            // otherwise the bare sum stands.
            const bool known = common.unit >= 1 && common.unit <= units && unitAt(common.unit);
            for (size_t c = 0; c < 4; ++c) {
                const std::string v = Fstr(sums[static_cast<size_t>(4 + kServiceOfColumn[c])], fmt);
                sum.at(kSumNames[c]).caption = known ? v + " " + unitAt(common.unit)->sort : v;
            }
        });
    // Cost.
    section(
        4342,
        [&](int i, int s) {
            const float q = S.Energy(0, s, 3, i);
            if (units > 1 && unitAt(i))
                sums[static_cast<size_t>(8 + s)] += q * unitAt(i)->Price().Value(0);
            return unitAt(i) ? CFstr(unitText(*unitAt(i)), q, fmt) : std::string(kNoFigure);
        },
        [&](PageForm &sum) {
            sum.at("SumLabel").caption = text(4387);
            for (size_t c = 0; c < 4; ++c)
                sum.at(kSumNames[c]).caption =
                    FstrKr(sums[static_cast<size_t>(8 + kServiceOfColumn[c])], fmt) + " kr";
        });

    // A lone unit of heater type 1 goes without its chart, but only when chartFlag is 1; with
    // other flag values the chart is printed if the input has one.
    const bool oneOrdinary = units == 1 && unitAt(1) && unitAt(1)->Heater_TypeNr == 1;
    if ((chartFlag == 1 && oneOrdinary) || !in.optionalChart)
        return 0;
    // The chart's backdrop is white: it ends above the foot line, which the frame has drawn already.
    const double chartBottom = FootLineTop(job) - kFootGap;
    // With the foot line at 28.0 the chart may reach 27.9. At y = 23.5 only 4.4 cm are left, which
    // is under 5, so the chart moves to the next page and gets 27.9 - 4.5 = 23.4 cm.
    if (chartBottom - pages.y < kLeastChart)
        pages.newPage();
    PageForm holder;
    holder.width = 10035;
    // Worked out after the possible page change, because newPage() resets y. The chart fills what
    // is left of the page.
    holder.height = (chartBottom - pages.y) * kTwipsPerCm;
    PageElement &chart = holder.addChart("ChartEP", -1, 0, 0, holder.width, holder.height);
    chart.chart = in.optionalChart->model;
    pages.place(holder);
    return 0;
}

// ---- The unit block ---------------------------------------------------------------------------------

void AddModeAndPriorityControls(PageForm &f, double dayAccTop, double modeTop,
                                const std::array<double, 3> &priorityTops,
                                const std::array<int, 3> &dayAccTags) {
    // The positions come from the caller so that the same controls can be laid out in another
    // form. The control names and indexes used here are the ones ShowPriorities() looks up, so
    // both must change together.
    AddCheckBox(f, "DayAcc", 0, 120, dayAccTop, 6495, 255, "Dygnsackumulering på radiatorer", dayAccTags[0]);
    AddCheckBox(f, "DayAcc", 1, 3360, dayAccTop, 3135, 255, "Dygnsackumulering på ventilation",
                dayAccTags[1]);
    AddCheckBox(f, "DayAcc", 2, 6600, dayAccTop, 3375, 255, "Dygnsackumulering för varmvatten",
                dayAccTags[2]);
    // The first box's caption ends where the second box begins.
    f.at("DayAcc", 0).width = 3360 - f.at("DayAcc", 0).left - 60;
    AddFrame(f, "ModeFrame", -1, 120, modeTop, 9855, 615, "Arbetssätt", 5341);
    // Positions are relative to the mode frame, whose left edge is 120: the second button lands at
    // 120 + 2640 = 2760. The order of the entries must follow the numeric values of the work mode,
    // since ShowPriorities() compares the mode with the index.
    const struct {
        double left, top, width, height;
        const char *caption;
        int tag;
    } modes[4] = {{120, 240, 2500, 200, "Enheten är avstängd", 5382},
                  {2640, 120, 2500, 400, "Enheten värmer varje typ separat ", 5381},
                  {5160, 120, 2500, 380, "Enheten värmer radiator och ventilation samtidigt", 5380},
                  {7680, 120, 2145, 380, "Enheten värmer alla       enheter samtidigt", 5379}};
    for (int i = 0; i < 4; ++i) {
        const auto &m = modes[i];
        AddOptionButton(f, "WorkMode", i, 120 + m.left, modeTop + m.top, m.width, m.height, m.caption, m.tag);
    }
    const std::array<double, 3> frameLeft{120, 3360, 6720}, frameWidth{3135, 3255, 3255};
    const std::array<const char *, 3> frameCaption{
        "Uppvärmning med 1'a prioritet", "Uppvärmning med 2'a prioritet", "Uppvärmning med 3'e prioritet"};
    const std::array<const char *, 3> services{"Radiatorer", "Ventilation", "Tappvarmvatten"};
    const std::array<int, 3> serviceTags{5431, 5470, 5452};
    for (int k = 0; k < 3; ++k) {
        const auto K = static_cast<size_t>(k);
        AddFrame(f, "PriorSimFrame", k, frameLeft[K], priorityTops[K], frameWidth[K], 1095, frameCaption[K],
                 5462 + k);
        // The boxes are indexed from 1 while the arrays start at 0, hence s - 1. They stand at
        // 240, 480 and 720 below the frame's top, and the last ends at 975, within the frame's
        // 1095.
        for (int s = 1; s <= 3; ++s)
            AddCheckBox(f, "Prior" + std::to_string(k + 1), s, frameLeft[K] + 360, priorityTops[K] + 240 * s,
                        2655, 255, services[static_cast<size_t>(s - 1)],
                        serviceTags[static_cast<size_t>(s - 1)]);
    }
}

// Transfers the worked-out state of the controls to a form that already has them, and decides
// nothing itself. The form must have been translated before this, because a caption is only
// replaced when its text number differs from the one the label carries.
void ShowPriorities(PageForm &f, const PriorityControls &c, const TextOfNumber &text) {
    for (int i = 0; i < 3; ++i) {
        const CheckBoxState &d = c.dayAcc[static_cast<size_t>(i)];
        SetCheckBox(f, "DayAcc", i, d.visible, d.enabled, d.ticked);
        PageElement &label = f.at("DayAcc", i);
        if (d.captionNr != label.tag) {
            // Number and caption change together, so the tag keeps naming the text that is shown.
            label.tag = d.captionNr;
            label.caption = text(d.captionNr);
        }
    }
    for (int k = 0; k < 3; ++k) {
        ShowFrame(f, "PriorSimFrame", k, c.frames[static_cast<size_t>(k)].visible);
        for (int s = 1; s <= 3; ++s) {
            const CheckBoxState &b = c.prior[static_cast<size_t>(k)][static_cast<size_t>(s - 1)];
            const std::string name = "Prior" + std::to_string(k + 1);
            SetCheckBox(f, name, s, b.visible, b.enabled, b.ticked);
            PageElement &label = f.at(name, s);
            if (b.captionNr != label.tag) {
                label.tag = b.captionNr;
                label.caption = text(b.captionNr);
            }
        }
    }
    // At most one button is marked, the one whose index equals the mode; a mode outside 0 to 3
    // would leave all four unmarked.
    for (int m = 0; m < 4; ++m)
        SetOptionButton(f, "WorkMode", m, static_cast<int>(c.mode) == m);
}

void FillFuelRows(PageForm &f, const heat::PrimärEnergiUnits &u, const TextOfNumber &text,
                  const NumberFormat &format) {
    const std::string &sort = u.sort;
    const std::string &shortName = u.Fuel().NameShort;
    f.at("PropertySimple_FuelName").caption = u.Fuel().Name;
    f.at("PropertySimple_FuelSort").caption = sort;
    // Fuel numbers 1 to 3 get no energy content, so caption, value and unit are emptied together
    // and the row stays as a blank line. Other numbers, 0 included, show it.
    if (u.FuelNr >= 1 && u.FuelNr <= 3) {
        f.at("FuelEnergyLabel").caption.clear();
        f.at("PropertySimple_FuelEnergy").caption.clear();
        f.at("FuelEnergySort").caption.clear();
    } else {
        f.at("FuelEnergyLabel").caption = text(5375);
        f.at("PropertySimple_FuelEnergy").caption = num(u.Energy, format);
        // Built from the unit's sort and the fuel's short name: sort "m3" and short name "gas"
        // give "[kWh/m3 gas]", and the price below gets "[kr/m3 gas]".
        f.at("FuelEnergySort").caption = "[kWh/" + sort + " " + shortName + "]";
    }
    f.at("PropertySimple_FuelPrice").caption = num(u.Fuel().Price(), format);
    f.at("PropertySimple_FuelPriceSort").caption = "[kr/" + sort + " " + shortName + "]";
    // fuelRowsDesign() hides these two labels, so the text does not appear in the unit block.
    f.at("CapitalCost").caption = "Not used !!";
    f.at("LifeTime").caption = "Not used !!";
}

namespace {

// The rows from the power limit to the lifetime: captions at left 0 / values / units, by top.
void fuelRowsDesign(PageForm &f, double capLeft, double valueLeft, double nameLeft, double sortLeft,
                    double fuelTop) {
    // The horizontal positions and the first row's top are given by the caller, and the rows
    // follow below at fixed steps. The control names are the ones FillFuelRows() writes to.
    const auto right = [&](const char *n, double top, const char *cap, int tag) {
        f.addLabel(n, -1, capLeft, top, 5535, 255, cap, tag).align = PageTextAlign::Right;
    };
    const auto centre = [&](const char *n, double top, const char *cap) {
        f.addLabel(n, -1, valueLeft, top, 1335, 255, cap).align = PageTextAlign::Centre;
    };
    right("FuelNameLabel1", fuelTop, "Bränsle", 5355);
    f.addLabel("PropertySimple_FuelName", -1, nameLeft, fuelTop, 4455, 255, "'''");
    right("FuelSortLabel", fuelTop + 240, "sort", 5443);
    centre("PropertySimple_FuelSort", fuelTop + 240, "kWh");
    struct PricedRow {
        const char *label, *caption;
        int tag;
        const char *value, *valueCaption, *sort, *sortCaption;
    };
    // Caption, value and unit, a row each 240 twips lower.
    const PricedRow rows[] = {
        {"FuelEnergyLabel", "Energi-innehåll", 5375, "PropertySimple_FuelEnergy", "**", "FuelEnergySort",
         "Energi-innehåll"},
        {"PropertySimple_FuelPriceLabel", "Energi-Pris", 5377, "PropertySimple_FuelPrice", "'''",
         "PropertySimple_FuelPriceSort", "Energi-Pris"},
        {"CapitalCostLabel", "Kapitalkostnad", 5398, "CapitalCost", "'''", "CapitalCostSort", "[kr]"},
        {"LifeTimeLabel", "Livslängd", 5405, "LifeTime", "'''", "LifeTimeSort", "[År]"}};
    // The name and sort rows take the first 480 twips. With fuelTop 960 the four rows start at
    // 1440, 1680, 1920 and 2160, so the next free line is 2400.
    double top = fuelTop + 480;
    for (const PricedRow &row : rows) {
        right(row.label, top, row.caption, row.tag);
        centre(row.value, top, row.valueCaption);
        f.addLabel(row.sort, -1, sortLeft, top, 3135, 255, row.sortCaption);
        top += 240;
    }
    // Hidden rather than left out: the rows keep their place, and FillFuelRows() can still find
    // the two value labels by name.
    for (const char *n :
         {"CapitalCostLabel", "CapitalCost", "CapitalCostSort", "LifeTimeLabel", "LifeTime", "LifeTimeSort"})
        f.at(n).visible = false;
}

} // namespace

// The empty block, with sample texts that UnitBlockForm() replaces. The parts are stacked by hand:
// the fuel rows end where the day storage boxes begin at 2400, the mode frame follows at 2640 and
// the priority frames at 3240. Those end at 4335, within the height of 4455, so a row added higher
// up means moving everything below it.
PageForm UnitBlockDesign() {
    PageForm f;
    f.width = 10095;
    f.height = 4455;
    f.addLabel("NameX", -1, 240, 360, 10095, 615, "Värmepump").font =
        PageFont{"MS Sans Serif", 18, false, false};
    f.addLabel("Label1", 1, 120, 120, 1695, 255, "Enhetsidentitet:", 7337).align = PageTextAlign::Right;
    f.addLabel("Identitet", -1, 1920, 120, 8295, 255, "enhet");
    f.addLabel("LimetedPowerCap", -1, 0, 720, 5535, 255, "Max effekt", 1820).align = PageTextAlign::Right;
    f.addLabel("LimetedPower", -1, 5640, 720, 1335, 255, "***").align = PageTextAlign::Centre;
    f.addLabel("LimetedPowerSort", -1, 6960, 720, 3135, 255, "[kW]");
    fuelRowsDesign(f, 0, 5640, 5760, 6960, 960);
    AddModeAndPriorityControls(f, 2400, 2640, {3240, 3240, 3240}, {5367, 5369, 5493});
    return f;
}

PageForm UnitBlockForm(const heat::PrimärEnergiUnits &u, int number, const TextOfNumber &text,
                       const NumberFormat &format) {
    PageForm f = UnitBlockDesign();
    // Has to precede the values. The power caption carries number 1820, and for a unit without a
    // limit it is set to another text below without changing that number, so a later translation
    // would bring the wrong caption back.
    f.translate(text);
    f.at("Identitet").caption = text(5378) + vb::CStr(static_cast<std::int32_t>(number));
    f.at("NameX").caption = u.Name;
    // Only the value 1 means limited. Otherwise the caption says so through another text, and
    // value and unit are emptied so that no sample text is printed.
    if (u.Limited == 1) {
        f.at("LimetedPowerCap").caption = text(1820);
        f.at("LimetedPower").caption = num(u.LimitedPower, format);
        f.at("LimetedPowerSort").caption = "[kW]";
    } else {
        f.at("LimetedPowerCap").caption = text(5429);
        f.at("LimetedPower").caption.clear();
        f.at("LimetedPowerSort").caption.clear();
    }
    FillFuelRows(f, u, text, format);
    ShowPriorities(f, UnitPriorities(u), text);
    // Comes last, when ShowPriorities() has settled which frames are visible.
    FinishFrames(f);
    return f;
}

// Places the block at top, in centimetres, without looking at the room left on the page. The block
// is 4455 twips, about 7.9 cm, high, so the caller must break the page first when less remains.
// The return value is always 0.
int PrintUnitBlock(PrintJob &job, const heat::PrimärEnergiUnits &unit, int number, float top) {
    const PageForm f = UnitBlockForm(
        unit, number, [&job](int n) { return job.notices().text(n); },
        NumberFormat{job.popt().decimalSign(), ","});
    PlacePageForm(job, f, kFormLeft, top, 17.4, 0);
    return 0;
}

} // namespace qel
