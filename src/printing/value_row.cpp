/*
 * Prints one row of a report: a label box, up to eight value boxes and a unit box. PrintValueRow
 * reads the texts, fixes the row's top and left edge, and lets the mode decide how each value
 * becomes text: a number, a yes or no, a sign or one of three steps. The boxes all go through
 * PrintTextRow with the same y, so they line up.
 */
#include "printing/value_row.h"

#include "common/number_format.h"
#include "platform/vb.h"
#include "printing/text_rows.h"
#include "settings/program_settings.h"

namespace qel {

namespace {

struct RowTexts {
    std::string yes, no, negative, zero;
    std::string first, middle, last; // the three steps: 369, 370, 371
};

RowTexts readTexts(const PrintJob &job) {
    const PrintNotices &n = job.notices();
    // Filled by position, so the numbers must follow the member order of RowTexts.
    return {n.text(1776), n.text(1777), n.text(2410), n.text(2411), n.text(369), n.text(370), n.text(371)};
}

// The thresholds are Singles compared with the Single value: 0.035 and 0.01375 are half of 0.07 and of
// 0.0275 taken in that precision.
constexpr float kHeavyAbove = 0.07f / 2.0f;
constexpr float kLightBelow = 0.0275f / 2.0f;

// A value exactly at a threshold is the middle step.
std::string threeStep(float v, float below, float above, const std::string &belowText,
                      const std::string &aboveText, const RowTexts &t) {
    // The caller decides which text belongs to which side. NaN fails both tests and gives the
    // middle step.
    if (v < below)
        return belowText;
    if (v > above)
        return aboveText;
    return t.middle;
}

} // namespace

void PrintValueRow(PrintJob &job, const ValueRow &r) {
    const RowTexts t = readTexts(job);
    std::array<float, 8> v{};
    // Narrowed before any comparison, so that 0.035 equals kHeavyAbove exactly and gives the
    // middle step.
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = static_cast<float>(r.values[i]);
    const double y = ValueRowTop(r.row);
    double x0 = 1.5;
    int style = r.halfAndStyle;
    // Adding 10 moves the row to the right half: 12 means left edge 10.6 and style 2.
    if (r.halfAndStyle >= 10) {
        x0 = 10.6;
        style = r.halfAndStyle - 10;
    }
    auto labelBox = [&](const std::string &text, double x, double width) {
        PrintTextRow(job, text, "", x, y, width, r.height, r.labelSize, r.labelBold, r.labelItalic, 1, style);
    };

    // Has to return before the cell width is worked out, which divides by cells.
    if (r.cells == 0) {
        if (r.valueEnd <= 9)
            labelBox("", x0, 10.5 - x0);
        else if (r.valueEnd < 19.5)
            labelBox("", x0, 19.5 - x0);
        return;
    }

    labelBox(r.label, x0, r.valueStart - x0 - 0.1);

    const int fill = r.cellsToFill.value_or(r.cells);
    // v holds eight values. The label has already been printed when this throws.
    if (fill > 8)
        throw vb::SubscriptOutOfRange();
    // From 8 to 16 with 4 cells the pitch is 2, so boxes 1.9 wide start at 8, 10, 12 and 14.
    // Filling fewer cells doesn't widen them.
    const double w = (r.valueEnd - r.valueStart) / r.cells;
    const std::string &sign = job.popt().SDECIMAL;
    const NumberFormat format{sign.empty() ? "." : sign, job.popt().STHOUSAND};
    for (int i = 1; i <= fill; ++i) {
        const float value = v[static_cast<size_t>(i - 1)];
        const double x = r.valueStart + (i - 1) * w;
        auto cell = [&](const std::string &text, double height, int frame) {
            PrintTextRow(job, text, "", x, y, w - 0.1, height, r.valueSize, r.valueBold, r.valueItalic, 1,
                         frame);
        };
        auto number = [&] { return FormatValueAuto(value, r.decimals, std::nullopt, format); };
        switch (r.mode) {
        case kValueNumber:
        case kValueAlways:
            cell(number(), r.height, style);
            break;
        case kValueOrEmpty:
            // Zero counts as a value; a negative one gives an empty box with frame style 0.
            cell(value >= 0 ? number() : std::string(), r.height, value >= 0 ? style : 0);
            break;
        case kValueYesNo:
            cell(value != 0 ? t.yes : t.no, r.height, style);
            break;
        case kValueSign:
            cell(value == 0 ? t.zero : value < 0 ? t.negative : std::string("-"), r.height, style);
            break;
        case kValueHeaviness:
            // The texts are swapped here: a high value gets the first step, a low one the last.
            cell(threeStep(value, kLightBelow, kHeavyAbove, t.last, t.first, t), r.height, style);
            break;
        case kValueLevel:
            cell(threeStep(value, 3.0f, 6.0f, t.first, t.last, t), 0.5, style);
            break;
        case kValueEmphasised:
            // The canvas has no emphasis attribute yet: the number prints plain on every target.
            if (value >= 0)
                cell(number(), 0.5, style);
            else
                cell("", r.height, 0);
            break;
        case kValueStorage:
            cell(threeStep(value, 300000.0f, 1250000.0f, t.first, t.last, t), r.height, style);
            break;
        default:
            break; // no box
        }
    }

    // The unit takes what is left of the half: with valueEnd 8.5 its box is 2 wide and ends at
    // 10.5. From 19.5 on no unit is printed.
    if (r.valueEnd <= 9)
        labelBox(r.unit, r.valueEnd, 10.5 - r.valueEnd);
    else if (r.valueEnd < 19.5)
        labelBox(r.unit, r.valueEnd, 19.5 - r.valueEnd);
}

} // namespace qel
