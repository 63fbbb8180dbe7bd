#include "printing/text_rows.h"

#include "platform/vb.h"

namespace qel {

namespace {

const std::string kSeparator = " : ";

// The font size that the fitting starts from; a size that rounds to 0 or below is 1.
int startFontSize(double size) {
    int n = vb::CInt(size);
    return n < 1 ? 1 : n;
}

// Shrinks the font from n by whole points while the text is wider than the box; the last size tried is
// 2 (1 when the start is 1).
void fitFontToWidth(Canvas &target, const PrinterProp &prints, const std::string &measured, double width,
                    int n) {
    for (;;) {
        target.setFontSize(n);
        if (LayoutTextWidth(target, prints, measured) < width || n == 1)
            return;
        --n;
        if (n <= 1)
            return;
    }
}

void guardScale(PrinterProp &prints) {
    if (prints.Scale_X1 == 0)
        prints.Scale_X1 = 1;
    if (prints.Scale_Y1 == 0)
        prints.Scale_Y1 = 1;
}

// Prints text with its horizontal span x1..x2 and vertical span y1..y2 when both can be placed.
void placeAndPrint(PrintJob &job, const std::string &text, double x1, double x2, double y1, double y2) {
    float sx = static_cast<float>(x1), ex = static_cast<float>(x2);
    float sy = static_cast<float>(y1), ey = static_cast<float>(y2);
    bool fitsX = PlaceTextX(job, sx, ex);
    bool fitsY = PlaceTextY(job, sy, ey);
    if (fitsX && fitsY)
        job.pageCanvas().printText(text);
}

void outline(Canvas &target, const PrinterProp &prints, double x, double y, double width, double height,
             int frame) {
    DrawPageBox(target, prints, x, y, x + width, y + height, false, kBlack);
    if (frame == 2)
        DrawPageBox(target, prints, x + 0.05, y + 0.05, x + width - 0.1, y + height - 0.1, false, kBlack);
}

void clearBackground(Canvas &target, const PrinterProp &prints, double x, double y, double width,
                     double height, int frame) {
    if (frame == 1)
        DrawPageBox(target, prints, x, y, x + width, y + height, true, kWhite);
    else if (frame == 2)
        DrawPageBox(target, prints, x + 0.05, y + 0.05, x + width - 0.1, y + height - 0.1, true, kWhite);
}

// The single text of a row, one "O" in from the left edge and centred on the box's middle line.
void placeRowText(PrintJob &job, const std::string &text, double left, double y, double height) {
    const Canvas &target = job.pageCanvas();
    const PrinterProp &prints = job.prints();
    double o = LayoutTextWidth(target, prints, "O");
    double h = LayoutTextHeight(target, prints, "O");
    double c = y + height / 2;
    placeAndPrint(job, text, left + o, left + LayoutTextWidth(target, prints, text) + o, c - h / 2,
                  c + h / 2);
}

std::string rowText(const std::string &label, const std::string &value) {
    return value.empty() ? label : label + kSeparator + value;
}

// The shared body of PrintTextRow and PrintTextRowScaled.
void printRow(PrintJob &job, const std::string &measured, const std::string &printed, double x, double y,
              double width, double height, double fontSize, bool bold, bool italic, int lineWidth, int frame,
              bool withOutline) {
    PrinterProp &prints = job.prints();
    if (!job.isPreview())
        StepPrintProgress(job);
    Canvas &target = job.pageCanvas();
    target.setFontBold(bold);
    target.setFontItalic(italic);
    guardScale(prints);
    target.setDrawWidth(lineWidth);

    bool fitted = false;
    for (int attempt = 0; attempt <= kTextStageRestarts; ++attempt) {
        try {
            if (!fitted) {
                clearBackground(target, prints, x, y, width, height, frame);
                fitFontToWidth(target, prints, measured, width, startFontSize(fontSize));
                fitted = true;
            }
            placeRowText(job, printed, x, y, height);
            break;
        } catch (...) {
            // A refused text starts the placement again with the font as it is.
            guardScale(prints);
            fitted = true;
        }
    }
    if (!withOutline)
        return;
    try {
        if (frame == 1 || frame == 2)
            outline(target, prints, x, y, width, height, frame);
    } catch (...) {
        // A frame that cannot be drawn ends the row; the text stays.
    }
}

} // namespace

void DrawPageBox(Canvas &target, const PrinterProp &prints, double x1, double y1, double x2, double y2,
                 bool filled, RgbColor color) {
    float px1 = PageX(prints, x1);
    float py1 = PageY(prints, y1);
    float px2 = PageX(prints, x2);
    float py2 = PageY(prints, y2);
    target.box(px1, py1, px2, py2, filled, color);
}

double LayoutTextWidth(const Canvas &target, const PrinterProp &prints, const std::string &text) {
    return target.textWidth(text) / prints.Scale_X1;
}

double LayoutTextHeight(const Canvas &target, const PrinterProp &prints, const std::string &text) {
    return target.textHeight(text) / prints.Scale_Y1;
}

void PrintTextRow(PrintJob &job, const std::string &label, const std::string &value, double x, double y,
                  double width, double height, double fontSize, bool bold, bool italic, int lineWidth,
                  int frame) {
    printRow(job, label + kSeparator + value, rowText(label, value), x, y, width, height, fontSize, bold,
             italic, lineWidth, frame, true);
}

void PrintTextRowScaled(PrintJob &job, const std::string &text, double x, double y, double width,
                        double height, double fontSize, bool bold, bool italic, int lineWidth, int frame) {
    printRow(job, text, text, x, y, width, height, fontSize, bold, italic, lineWidth, frame, false);
}

void PrintTextRowGlobal(PrintJob &job, bool ticked, const std::string &label, const std::string &value,
                        double x, double y, double width, double height, double fontSize, bool bold,
                        bool italic, int lineWidth, int frame) {
    // Drawn on the current target, so a preview shows the boxes and ticks the printer gets.
    PrinterProp &prints = job.prints();
    Canvas &printer = job.pageCanvas();
    printer.setFontBold(bold);
    printer.setFontItalic(italic);
    printer.setFontSize(static_cast<float>(fontSize));
    double u = height;
    printer.setDrawWidth(lineWidth);
    if (frame > 0)
        outline(printer, prints, x, y, width, height, frame == 2 ? 2 : 1);
    DrawPageBox(printer, prints, x + 0.2 * u, y + 0.2 * u, x + 0.7 * u, y + 0.7 * u, false, kBlack);
    if (ticked) {
        printer.setDrawWidth(4 * lineWidth);
        double ax = x + 0.3 * u, ay = y + 0.3 * u, bx = x + 0.6 * u, by = y + 0.6 * u;
        float x1 = PageX(prints, ax), y1 = PageY(prints, ay), x2 = PageX(prints, bx), y2 = PageY(prints, by);
        printer.line(x1, y1, x2, y2, kBlack);
        printer.line(x1, y2, x2, y1, kBlack);
        printer.setDrawWidth(lineWidth);
    }
    std::string t = label + kSeparator + value;
    for (int attempt = 0; attempt <= kTextStageRestarts; ++attempt) {
        try {
            if (attempt == 0) {
                while (LayoutTextWidth(printer, prints, t) > width && printer.fontSize() > 1)
                    printer.setFontSize(printer.fontSize() - 1);
            }
            placeRowText(job, rowText(label, value), x + 0.8 * u, y, height);
            break;
        } catch (...) {
            // Starts the placement again with the font as it is.
        }
    }
}

} // namespace qel
