/*
 * Lays out the economy page as lists of items measured in twips and then paints them on a canvas
 * scaled in centimetres. The object and result functions turn the dialog's texts and the reference
 * record into labels, bands and lines through a Builder, which fixes the paint order whatever
 * order the items are added in. DrawEconomyBlock walks the finished list and does all measuring,
 * wrapping and aligning, because only the canvas knows text widths. PrintEconomyPage opens the
 * page, prints the frame, draws one or three blocks and ends the document.
 */
#include "printing/economy_page.h"

#include "common/format_pattern.h"
#include "common/number_input.h"

#include <algorithm>
#include <sstream>
#include <tuple>

namespace qel {

namespace {

using Item = EconomyBlockItem;
using Align = EconomyBlockItem::Align;

// There are 1440 twips to the inch and 2.54 cm to the inch, so about 566.9 twips to the
// centimetre: a left of 4320 twips is 3 inches, or 7.62 cm.
constexpr double kTwipsPerCm = 1440.0 / 2.54;

constexpr RgbColor kHeatBand = rgbColor(255, 192, 128);
constexpr RgbColor kElectricityBand = rgbColor(128, 255, 128);
constexpr RgbColor kCoolingBand = rgbColor(128, 255, 255);
constexpr RgbColor kCostBand = rgbColor(255, 255, 192);

// Keeps the items in four lists so that layout code can add them in reading order, while done()
// still puts the backgrounds behind the lines and the lines behind the texts.
struct Builder {
    explicit Builder(int height) { block.height = height; }

    EconomyBlock block;
    std::vector<Item> bands, rowBands, lines, labels;

    // Stores the four numbers as given. For a rule the last two are the end point and not a size,
    // so code that reads width and height must look at the kind first.
    static Item box(Item::Kind kind, int left, int top, int width, int height) {
        Item i;
        i.kind = kind;
        std::tie(i.left, i.top, i.width, i.height) = std::tuple(left, top, width, height);
        return i;
    }
    void band(std::vector<Item> &to, int left, int top, int width, int height, RgbColor fill) {
        Item i = box(Item::Kind::Band, left, top, width, height);
        i.fill = fill;
        to.push_back(i);
    }
    void frame(int left, int top, int width, int height) {
        lines.push_back(box(Item::Kind::Frame, left, top, width, height));
    }
    // The right end is cut at the block's width: a rule asked to run to 10080 ends at 9975 in a
    // block of the default width. The left end and both y values are kept as passed.
    void rule(int x1, int y1, int x2, int y2, int pen = 1) {
        Item i = box(Item::Kind::Rule, x1, y1, std::min(x2, block.width), y2);
        i.pen = pen;
        lines.push_back(i);
    }
    // The returned reference points into the labels vector and holds only until the next label is
    // added, since push_back may move the elements. Set further fields on it at once, as the
    // titles do with points and opaque.
    Item &label(int left, int top, int width, std::string text, Align align = Align::Left, bool bold = false,
                int height = 255) {
        Item i = box(Item::Kind::Label, left, top, width, height);
        i.text = std::move(text);
        i.align = align;
        i.bold = bold;
        labels.push_back(i);
        return labels.back();
    }
    // The list order here is the paint order: the cost columns first, the row bands over them,
    // then lines and frames, then the texts. It appends to block.items, so it is meant to be
    // called once per Builder.
    EconomyBlock done() {
        for (auto *v : {&bands, &rowBands, &lines, &labels})
            block.items.insert(block.items.end(), v->begin(), v->end());
        return block;
    }
};

struct Units {
    std::string mwh = "MWh", perKwh, perYear, currency, year;
};

// Builds the composed units from the language texts, so a currency text "kr" gives "kr/kWh". MWh
// is the same in every language.
Units unitsOf(const EconomyPrintInput &in) {
    Units u;
    u.currency = in.text(-5);
    u.perKwh = u.currency + "/kWh";
    u.perYear = u.currency + "/" + in.text(711);
    u.year = in.text(-4);
    return u;
}

// One table row: name, energy, price, cost and change with their units.
struct RowTexts {
    std::string name, energy, price, cost, change;
};

// Without energyColumns only the cost, the change and the percent sign are added. The name, energy
// and price in t are then ignored and no cost unit is written, so the caller has to add the row's
// heading and its yearly unit itself.
void tableRow(Builder &b, const Units &u, int top, const RowTexts &t, bool energyColumns) {
    if (energyColumns) {
        b.label(120, top, 735, t.name, Align::Left, true);
        b.label(840, top, 855, t.energy, Align::Centre);
        b.label(1920, top, 495, u.mwh, Align::Left, true);
        b.label(2400, top, 975, t.price, Align::Centre);
        b.label(3480, top, 975, u.perKwh, Align::Left, true);
        b.label(5640, top, 735, u.perYear, Align::Left, true);
    }
    b.label(4200, top, 1215, t.cost, Align::Right);
    b.label(6240, top, 495, t.change, Align::Centre);
    b.label(6840, top, 375, "%", Align::Left, true);
}

std::string fixed2(float x, const NumberFormat &f) {
    return Format(x, "0.00", f);
}

// A comment that still equals language text 723 counts as no comment, just like an empty one. The
// comparison is exact, so one extra blank makes it a comment to print.
bool showComment(const std::string &comment, const EconomyPrintInput &in) {
    return !comment.empty() && comment != in.text(723);
}

// The saved reference object's heat, electricity and cooling figures, in table order.
struct ReferenceRows {
    // Text numbers for the row names. Index 0 is heat, 1 electricity and 2 cooling, the same order
    // as in the dialog's arrays, so one k reads matching figures from both sides.
    std::array<int, 3> names{722, 715, 713};
    std::array<float, 3> energy, price, cost;
    // One entry longer than the others: index 3 is the maintenance change, which the callers print
    // in a row of their own after energyRows.
    std::array<float, 4> change;
};

ReferenceRows referenceRows(const ReferenceRecord &r) {
    ReferenceRows rows;
    rows.energy = {r.RefHeatEnergy, r.RefElectricalEnergy, r.RefCoolingEnergy};
    rows.price = {r.RefHeatPrice, r.RefElectricalPrice, r.RefCoolingPrice};
    rows.cost = {r.RefHeatCost, r.RefElectricalCost, r.RefCoolingCost};
    rows.change = {r.RefHeatAlteration, r.RefElectricalAlteration, r.RefCoolingAlteration,
                   r.RefMantinenceAlteration};
    return rows;
}

// Cost columns and the heat, electricity and (when cooled) cooling row bands at the given tops.
void energyBands(Builder &b, bool colour, bool cooling, const std::array<int, 5> &top) {
    // top[0] and top[1] place the upper and lower part of the cost column, top[2] to top[4] the
    // heat, electricity and cooling rows. Without colour the bands are still added, only white.
    b.band(b.bands, 4320, top[0], 1815, 2175, colour ? kCostBand : kWhite);
    b.band(b.bands, 4320, top[1], 1815, 1215, colour ? kCostBand : kWhite);
    // The row bands go to their own list so that they cover the cost column where the two cross,
    // between 4320 and 6135 twips from the left.
    b.band(b.rowBands, 45, top[2], 7095, 345, colour ? kHeatBand : kWhite);
    b.band(b.rowBands, 45, top[3], 7095, 330, colour ? kElectricityBand : kWhite);
    if (cooling)
        b.band(b.rowBands, 45, top[4], 7095, 345, colour ? kCoolingBand : kWhite);
}

// The heat, electricity and (when cooled) cooling rows, 360 twips apart from `top`.
template <class RowOf> void energyRows(Builder &b, const Units &u, bool cooling, int top, RowOf rowOf) {
    // With top 720 the rows stand at 720, 1080 and 1440. Without cooling the third place stays
    // empty and nothing below moves up, which keeps the fixed positions of the later labels valid.
    for (int k = 0; k < 3; ++k) {
        if (k == 2 && !cooling)
            continue;
        tableRow(b, u, top + 360 * k, rowOf(k), true);
    }
}

} // namespace

// One layout serves both objects. For the reference the record's numbers are formatted here with
// two decimals and the computed sums are taken from the figures as texts; for the current object
// everything is already text and is printed as it stands.
EconomyBlock EconomyObjectBlock(const EconomyPrintInput &in, bool reference) {
    Builder b(3975);
    const Units u = unitsOf(in);
    const EconomyEntries &e = in.entries;
    const EconomyFigures &f = in.figures;
    const ReferenceRecord &r = in.working;
    const NumberFormat &fmt = in.format;
    // The reference record carries its own cooling setting, so the two object blocks on one page
    // can differ in whether they show the cooling row.
    const bool cooling = reference ? r.RefCooling != 0 : in.currentCooling;

    energyBands(b, in.colour, cooling, {360, 2565, 675, 1040, 1380});
    b.rule(840, 120, 10080, 120, 2);
    b.rule(3600, 2160, 6720, 2160);
    b.rule(3480, 3240, 6720, 3240);

    // The title's white background interrupts the thick rule at 120 twips, which lies behind it.
    // Both fields must be set before the next label call, which may invalidate the reference.
    Item &title = b.label(120, 0, 3375, in.text(reference ? 728 : 705), Align::Left, true, 495);
    title.points = 12;
    title.opaque = true;
    b.label(1800, 480, 2295, in.text(717), Align::Centre, true);
    b.label(4680, 480, 1215, in.text(716), Align::Left, true);
    b.label(6120, 240, 1215, in.text(786), Align::Centre, true, 495).wrap = true;

    const ReferenceRows ref = referenceRows(r);
    // The reference's costs are the dialog's computed Refkostnad texts, not ref.cost; the record's
    // own cost fields are used only in the result block.
    energyRows(b, u, cooling, 720, [&](int k) {
        return RowTexts{in.text(ref.names[k]), reference ? fixed2(ref.energy[k], fmt) : f.energiv[k],
                        reference ? fixed2(ref.price[k], fmt) : e.EnergyCost[k],
                        reference ? f.Refkostnad[k] : f.kostnad[k],
                        reference ? fixed2(ref.change[k], fmt) : e.Energiprisökning[k]};
    });
    b.label(2040, 1800, 2415, in.text(712), Align::Left, true);
    b.label(5520, 1800, 1095, u.perYear, Align::Left, true);
    // The maintenance row has no energy or price. Its heading and unit are the two labels just
    // above, because tableRow leaves them out when energyColumns is false.
    tableRow(b, u, 1800,
             RowTexts{"", "", "", reference ? fixed2(r.RefMantinence, fmt) : e.kostnadt,
                      reference ? fixed2(ref.change[3], fmt) : e.Energiprisökning[3]},
             false);

    b.label(2160, 2280, 2055, in.text(766), Align::Right, true);
    // Refkostnad holds more than the row costs: 0 to 2 are the table rows, 4 is the counterpart of
    // summakostnad and 5 that of nuvärde. The result block reads further entries.
    b.label(4200, 2280, 1215, reference ? f.Refkostnad[4] : f.summakostnad, Align::Right);
    b.label(5520, 2280, 735, u.perYear, Align::Left, true);
    b.label(1920, 2640, 2295, in.text(710), Align::Right, true);
    b.label(4440, 2640, 975, reference ? f.Refkostnad[5] : f.nuvärde, Align::Right);
    b.label(5520, 2640, 735, u.currency, Align::Left, true);
    b.label(2400, 3000, 1815, in.text(721), Align::Right, true);
    b.label(4320, 3000, 1095, reference ? fixed2(r.RefInvestment, fmt) : e.InvestCost, Align::Right);
    b.label(5520, 3000, 735, u.currency, Align::Left, true);
    b.label(2400, 3360, 1815, in.text(707), Align::Right, true);
    b.label(4320, 3360, 1095, reference ? f.RefNuvärdeTotalt : f.NuvärdeTotalt, Align::Right);
    b.label(5520, 3360, 735, u.currency, Align::Left, true);

    b.label(120, 2760, 1215, in.text(770), Align::Left, true, 495).wrap = true;
    b.label(960, 2760, 615, reference ? fixed2(r.RefInterestRate, fmt) : e.Kalkylränta, Align::Right);
    b.label(1680, 2760, 375, "%", Align::Left, true);
    b.label(120, 3240, 1215, in.text(719), Align::Left, true, 615).wrap = true;
    b.label(960, 3240, 615, reference ? fixed2(r.RefLifeTime, fmt) : e.Kalkylperiod, Align::Right);
    b.label(1680, 3240, 735, u.year, Align::Left, true);

    // Each object has its own comment text, and the frame and its heading appear only when there
    // is something to show in them.
    const std::string &comment = reference ? e.Komentarstext1 : e.Komentarstext0;
    if (showComment(comment, in)) {
        b.frame(7320, 360, 2535, 3375);
        // The heading starts at 240 and the frame's upper edge lies at 360, so the white
        // background makes a gap in that edge for the text.
        b.label(7560, 240, 1095, in.text(787)).opaque = true;
        b.label(7440, 480, 2295, comment, Align::Left, false, 3135).wrap = true;
    }
    return b.done();
}

// With decimals 2, the texts "100" and "40" give 60 without decimals, while a number 100 and the
// text "40" give 60 with two decimals, since a number brings its two decimals along.
std::string SubString(const SubStringOperand &a, const SubStringOperand &b, int decimals,
                      const NumberFormat &format, const Services &services) {
    auto valueOf = [&](const SubStringOperand &o, bool first) {
        if (!o.isText)
            return o.value;
        // Only the first operand is tested with WholeNumber; a text that fails counts 0 and never
        // reaches NumValue. The second operand goes straight to NumValue, which gets the services
        // to deal with what it reads.
        if (first)
            return WholeNumber(o.text) ? NumValue(o.text, services) : 0.0;
        return NumValue(o.text, services);
    };
    auto decimalsOf = [&](const SubStringOperand &o) {
        if (!o.isText)
            return decimals;
        // What counts is whether the decimal sign occurs, not how many digits follow it: with a
        // decimal comma, "3,5" counts as two decimals when decimals is 2.
        return o.text.find(format.decimalSign) != std::string::npos ? decimals : 0;
    };
    const int n = std::max(decimalsOf(a), decimalsOf(b));
    // An empty text is passed over when the block is drawn, so the place stays blank. The result
    // block passes 2 and does not come here.
    if (n > 6)
        return {};
    return Format(valueOf(a, true) - valueOf(b, false), decimalsPattern(n), format);
}

// Each difference is the reference minus the current object, so a positive cost figure means that
// the reference costs more. The table repeats the object block's columns, with its rows 120 twips
// lower.
EconomyBlock EconomyResultBlock(const EconomyPrintInput &in) {
    Builder b(4695);
    const Units u = unitsOf(in);
    const EconomyEntries &e = in.entries;
    const EconomyFigures &f = in.figures;
    const ReferenceRecord &r = in.working;
    const NumberFormat &fmt = in.format;
    const bool cooling = in.resultCooling;
    // The record's fields go in as numbers and the dialog's as texts. A difference with a num
    // operand therefore has two decimals, whereas one between two txt operands has them only if
    // either text holds the decimal sign.
    auto num = [](float x) { return SubStringOperand{x, false, {}}; };
    auto txt = [](const std::string &s) { return SubStringOperand{0, true, s}; };
    // Declared before services so that it is destroyed after it; it supplies the services when the
    // caller gave none.
    const UnattendedServices unattended;
    const Services services = in.services.value_or(unattended.services);
    auto diff = [&](const SubStringOperand &a, const SubStringOperand &c) {
        return SubString(a, c, 2, fmt, services);
    };

    energyBands(b, in.colour, cooling, {480, 2685, 795, 1155, 1500});
    b.rule(720, 240, 9960, 240, 2);
    b.rule(3600, 2280, 6720, 2280);
    b.rule(3480, 3360, 6720, 3360);
    b.frame(7560, 2760, 1935, 1095);

    Item &title = b.label(120, 120, 5775, in.text(741), Align::Left, true, 375);
    title.points = 12;
    title.opaque = true;
    b.label(1320, 600, 2895, in.text(779), Align::Centre, true);
    b.label(4440, 600, 1695, in.text(782), Align::Left, true);
    b.label(6360, 600, 3015, in.text(780), Align::Left, true);

    const ReferenceRows ref = referenceRows(r);
    // The last column subtracts one percentage from the other: a reference change of 5 and a
    // current one of 3 give 2 with two decimals, not a ratio.
    energyRows(b, u, cooling, 840, [&](int k) {
        return RowTexts{in.text(ref.names[k]), diff(num(ref.energy[k]), txt(f.energiv[k])),
                        diff(num(ref.price[k]), txt(e.EnergyCost[k])),
                        diff(num(ref.cost[k]), txt(f.kostnad[k])),
                        diff(num(ref.change[k]), txt(e.Energiprisökning[k]))};
    });
    b.label(120, 1920, 3375, in.text(712), Align::Right, true);
    b.label(5520, 2040, 1095, u.perYear, Align::Left, true);
    tableRow(b, u, 1920,
             RowTexts{"", "", "", diff(num(r.RefMantinence), txt(e.kostnadt)),
                      diff(num(ref.change[3]), txt(e.Energiprisökning[3]))},
             false);

    b.label(240, 2400, 3975, in.text(784), Align::Right, true);
    // Both operands are texts here, so two whole sums give a difference without decimals.
    b.label(4440, 2400, 975, diff(txt(f.Refkostnad[4]), txt(f.summakostnad)), Align::Right);
    b.label(5520, 2400, 735, u.currency, Align::Left, true);
    b.label(840, 2760, 3375, in.text(783), Align::Right, true);
    b.label(4440, 2760, 975, diff(txt(f.Refkostnad[5]), txt(f.nuvärde)), Align::Right);
    b.label(5520, 2760, 735, u.currency, Align::Left, true);
    b.label(1200, 3120, 3015, in.text(781), Align::Right, true);
    // This entry and the one at index 7 below are printed as the dialog computed them; no
    // subtraction takes place here.
    b.label(4440, 3120, 975, f.Refkostnad[9], Align::Right);
    b.label(5520, 3120, 735, u.currency, Align::Left, true);
    b.label(2160, 3480, 2055, in.text(41), Align::Right, true);
    b.label(4440, 3480, 975, f.Refkostnad[7], Align::Right);
    b.label(5520, 3480, 735, u.currency, Align::Left, true);

    b.label(120, 3000, 1335, in.text(777), Align::Left, true, 495).wrap = true;
    b.label(1080, 3000, 615, diff(num(r.RefInterestRate), txt(e.Kalkylränta)), Align::Right);
    b.label(1800, 3000, 375, "%", Align::Left, true);
    b.label(120, 3600, 1215, in.text(778), Align::Left, true, 735).wrap = true;
    b.label(1080, 3600, 615, diff(num(r.RefLifeTime), txt(e.Kalkylperiod)), Align::Right);
    b.label(1800, 3600, 735, u.year, Align::Left, true);

    // The heading begins at 2640 and the pay-back frame at 2760, so its white background covers
    // the piece of the frame's upper edge behind the words.
    Item &payHeading = b.label(7680, 2640, 1695, in.text(736), Align::Centre, false, 495);
    payHeading.opaque = true;
    payHeading.wrap = true;
    b.label(7560, 3360, 1095, f.PayOff, Align::Right);
    b.label(8760, 3360, 735, u.year);
    b.label(4320, 4080, 3975, in.text(776));
    return b.done();
}

namespace {

// Fills lines greedily and measures with the canvas's current font, which must be set beforehand.
// If "aa bb" fits and "aa bb cc" does not, the lines are "aa bb" and "cc". Blanks and line breaks
// in the text all become single spaces, a word wider than the width gets a line to itself uncut,
// and a text of blanks gives no lines.
std::vector<std::string> wrapped(Canvas &c, const std::string &text, double width) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && c.textWidth(longer) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

} // namespace

// Items are painted in list order, later ones over earlier ones. Fill style, fill colour and line
// width are put back for the caller, but the font, the text colour and the current position stay
// as the last label left them.
void DrawEconomyBlock(Canvas &c, const EconomyBlock &block, double x, double y) {
    auto cx = [&](int twips) { return x + twips / kTwipsPerCm; };
    auto cy = [&](int twips) { return y + twips / kTwipsPerCm; };
    const FillStyle style = c.fillStyle();
    const RgbColor fill = c.fillColor();
    const int pen = c.drawWidth();
    c.setFontName("MS Sans Serif");
    for (const EconomyBlockItem &i : block.items) {
        switch (i.kind) {
        case EconomyBlockItem::Kind::Band:
            c.setFillStyle(FillStyle::Solid);
            c.setFillColor(i.fill);
            c.box(cx(i.left), cy(i.top), cx(i.left + i.width), cy(i.top + i.height), false, kBlack);
            break;
        case EconomyBlockItem::Kind::Frame:
            c.setFillStyle(FillStyle::Transparent);
            c.box(cx(i.left), cy(i.top), cx(i.left + i.width), cy(i.top + i.height), false, kBlack);
            break;
        case EconomyBlockItem::Kind::Rule:
            c.setDrawWidth(i.pen);
            // For a rule width and height are the end point, so they are converted directly and
            // not added to left and top as for a box.
            c.line(cx(i.left), cy(i.top), cx(i.width), cy(i.height), kBlack);
            c.setDrawWidth(pen);
            break;
        case EconomyBlockItem::Kind::Label: {
            if (i.text.empty())
                break;
            // The font has to be set before the wrapping and measuring below, since text widths
            // depend on its size and weight.
            c.setFontSize(i.points);
            c.setFontBold(i.bold);
            const double width = i.width / kTwipsPerCm;
            const std::vector<std::string> lines =
                i.wrap ? wrapped(c, i.text, width) : std::vector<std::string>{i.text};
            double top = cy(i.top);
            for (const std::string &line : lines) {
                const double w = c.textWidth(line);
                double left = cx(i.left);
                // For a box 2 cm wide and a text of 1.5 cm, right alignment moves the start by 0.5
                // cm and centring by 0.25. A text wider than its box gives a negative shift: it
                // then sticks out to the left, or on both sides when centred.
                if (i.align == EconomyBlockItem::Align::Right)
                    left += width - w;
                else if (i.align == EconomyBlockItem::Align::Centre)
                    left += (width - w) / 2;
                // The white box is as large as the printed line, not as the label, so what lies
                // behind the rest of the label stays visible.
                if (i.opaque) {
                    c.setFillStyle(FillStyle::Solid);
                    c.setFillColor(kWhite);
                    c.box(left, top, left + w, top + c.textHeight(line), true, kWhite);
                }
                c.setForeColor(kBlack);
                c.setCurrentX(left);
                c.setCurrentY(top);
                c.printText(line);
                // The next line starts one measured text height lower. The label's own height
                // field has no influence on how it is drawn.
                top += c.textHeight(line);
            }
            break;
        }
        }
    }
    c.setFillStyle(style);
    c.setFillColor(fill);
}

bool PrintEconomyPage(PrintJob &job, const PageFrameInputs &frame, const EconomyPrintInput &in) {
    BeginPrintPage(job);
    job.pageCanvas().setFillStyle(FillStyle::Transparent);
    PrintPageFrame(job, frame, in.text(740), kReportHeader, std::string());
    Canvas &c = job.printerCanvas();
    c.setFillStyle(FillStyle::Transparent);
    // The three blocks stand 7 cm apart. The lowest band of an object block ends at 3780 twips,
    // about 6.67 cm down, and so stays clear of the block below it.
    if (!in.showAll) {
        DrawEconomyBlock(c, EconomyObjectBlock(in, false), 2, 6);
    } else {
        DrawEconomyBlock(c, EconomyObjectBlock(in, false), 2, 13);
        DrawEconomyBlock(c, EconomyObjectBlock(in, true), 2, 6);
        DrawEconomyBlock(c, EconomyResultBlock(in), 2, 20);
    }
    return EndPrintDocument(job);
}

} // namespace qel
