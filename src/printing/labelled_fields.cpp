/*
 * Prints a label and its value inside one box. The two entry points differ only in the middle line
 * they give printField, which draws the frame, lets fitSizes choose the font sizes, sets the
 * vertical places and then prints label and value. Widths are measured with whatever font the
 * target has at that moment, so the order of font changes and measurements matters. The fonts are
 * not restored afterwards: a field with an empty font name takes over the one left by an earlier
 * field.
 */
#include "printing/labelled_fields.h"

#include "platform/vb.h"
#include "printing/text_rows.h"

#include <cmath>

namespace qel {

namespace {

const std::string kSeparator = " : ";

int atLeastOne(int n) {
    return n < 1 ? 1 : n;
}

struct FittedSizes {
    int label = 1;
    int value = 1;
};

// Both sizes shrink together until the label with its separator and the value fit the width strictly, or
// the label size is 1. A size that rounds to 0 is 1.
FittedSizes fitSizes(Canvas &target, const PrinterProp &prints, const LabelValueField &f) {
    int ls = atLeastOne(vb::CInt(f.labelSize));
    int vs = atLeastOne(vb::CInt(f.valueSize));
    // The proportion comes from the unrounded sizes. A value size of 0 gives no usable ratio, so
    // the rounded sizes, which are at least 1, then stand in.
    float r = static_cast<float>(f.labelSize / f.valueSize);
    if (!std::isfinite(r) || r <= 0)
        r = static_cast<float>(ls) / static_cast<float>(vs);
    for (;;) {
        target.setFontSize(ls);
        double wl = LayoutTextWidth(target, prints, f.label + kSeparator);
        target.setFontSize(vs);
        double wv = LayoutTextWidth(target, prints, f.value);
        if (wl + wv < f.width || ls == 1)
            return {ls, vs};
        --ls;
        // Derived from the label size each time, so rounding does not build up: 12 and 8 give a
        // ratio of 1.5, and label 11 gives value 7 (7.33 rounded). The label size falls by one
        // each round, so the loop ends at 1 even if the text is still too wide.
        vs = atLeastOne(vb::CInt(static_cast<float>(ls) / r));
    }
}

void printField(PrintJob &job, const LabelValueField &f, double middle) {
    PrinterProp &prints = job.prints();
    if (!job.isPreview())
        StepPrintProgress(job);
    Canvas &target = job.pageCanvas();
    if (!f.labelFontName.empty())
        target.setFontName(f.labelFontName);
    target.setFontBold(f.labelBold);
    target.setFontItalic(f.labelItalic);
    target.setDrawWidth(f.lineWidth);

    if (f.frame >= 1) {
        // The white fill goes first, as it would otherwise cover the outline.
        DrawPageBox(target, prints, f.x, f.y, f.x + f.width, f.y + f.height, true, kWhite);
        DrawPageBox(target, prints, f.x, f.y, f.x + f.width, f.y + f.height, false, kBlack);
        if (f.frame == 2)
            DrawPageBox(target, prints, f.x + 0.05, f.y + 0.05, f.x + f.width - 0.1, f.y + f.height - 0.1,
                        false, kBlack);
    }

    FittedSizes sizes = fitSizes(target, prints, f);
    // The row height is taken from the larger font; the label's size is then set again because the
    // label is measured and printed first.
    target.setFontSize(sizes.label >= sizes.value ? sizes.label : sizes.value);
    double h = LayoutTextHeight(target, prints, "O");
    target.setFontSize(sizes.label);

    // With the larger label the value's top is on the middle line; with the larger value the label
    // stands half a row higher than the value.
    double labelTop = middle - h / 2, labelBottom = middle + h / 2;
    // With the middle at 5 and h = 0.4, a larger label spans 4.8 to 5.2 and its value 5 to 5.4; a
    // larger value spans 4.8 to 5.2 and its label 4.6 to 5.
    double valueTop = middle - h / 2, valueBottom = middle + h / 2;
    if (sizes.label > sizes.value) {
        valueTop = middle;
        valueBottom = middle + h;
    } else if (sizes.label < sizes.value) {
        labelTop = middle - h;
        labelBottom = middle;
    }

    // When the last attempt fails too, the field ends without its remaining text and no error
    // reaches the caller.
    for (int attempt = 0; attempt <= kTextStageRestarts; ++attempt) {
        try {
            auto w = [&](const std::string &s) { return LayoutTextWidth(target, prints, s); };
            float x1 = static_cast<float>(f.x + w("O")),
                  x2 = static_cast<float>(f.x + w(f.label + kSeparator));
            float y1 = static_cast<float>(labelTop), y2 = static_cast<float>(labelBottom);
            bool fitsX = PlaceTextX(job, x1, x2);
            bool fitsY = PlaceTextY(job, y1, y2);
            // The label is printed only if it fits together with its separator. The position is
            // then set again for the label alone, after the background box is drawn.
            if (fitsX && fitsY) {
                // The label's own white background hides frame lines behind a raised label.
                DrawPageBox(target, prints, f.x + w("M"), labelTop, f.x + w(f.label + "M"), labelBottom, true,
                            kWhite);
                x1 = static_cast<float>(f.x + w("O"));
                x2 = static_cast<float>(f.x + w(f.label));
                y1 = static_cast<float>(labelTop);
                y2 = static_cast<float>(labelBottom);
                PlaceTextX(job, x1, x2);
                PlaceTextY(job, y1, y2);
                target.printText(f.label);
            }
            if (!f.value.empty()) {
                if (!f.valueFontName.empty())
                    target.setFontName(f.valueFontName);
                target.setFontBold(f.valueBold);
                target.setFontItalic(f.valueItalic);
                // The value starts after the label's width, so x is worked out before the value's
                // font size is set; on a first attempt the label's size still applies here.
                x1 = static_cast<float>(f.x + w("O" + f.label));
                x2 = static_cast<float>(f.x + w("O" + f.label + kSeparator) + w("O" + f.value));
                bool valueFitsX = PlaceTextX(job, x1, x2);
                target.setFontSize(sizes.value);
                y1 = static_cast<float>(valueTop);
                y2 = static_cast<float>(valueBottom);
                bool valueFitsY = PlaceTextY(job, y1, y2);
                if (valueFitsX && valueFitsY)
                    target.printText(f.value);
            }
            return;
        } catch (...) {
            // A refused text starts the text stage again with the fonts as they are.
        }
    }
}

} // namespace

void PrintLabelValueField(PrintJob &job, const LabelValueField &field) {
    printField(job, field, field.y + field.height / 2);
}

void PrintLabelValueFieldFixedRow(PrintJob &job, const LabelValueField &field) {
    printField(job, field, field.y + 0.25);
}

} // namespace qel
