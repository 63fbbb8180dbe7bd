/*
 * Turns diagram points into drawing calls on a printer page, a preview page or a screen box. A
 * DiagramTarget is built first, directly or through ChooseDiagramTarget, and carries the canvas,
 * the diagram type and the scale that MapDiagramPoint needs. Lines, boxes and texts then check the
 * canvas, map their points and draw; for the printer the positions are also fitted to the
 * printable area. Lines and boxes swallow their errors, while texts and the text colour pass them
 * on to the caller.
 */
#include "printing/diagram_target.h"

#include "platform/vb.h"
#include "printing/page_text.h"

#include <exception>

namespace qel {

// The target keeps pointers to the job and its canvas without owning them, so the job must outlive
// it.
DiagramTarget DiagramTarget::page(PrintJob &job, std::int16_t DiagramType, std::int16_t Effskala,
                                  float PageDiagramLayout, std::int16_t Pv_DayPart) {
    DiagramTarget t;
    t.kind = job.isPreview() ? DiagramTargetKind::PreviewPage : DiagramTargetKind::Printer;
    t.canvas = &job.pageCanvas();
    t.DiagramType = DiagramType;
    t.Effskala = Effskala;
    t.PageDiagramLayout = PageDiagramLayout;
    t.Pv_DayPart = Pv_DayPart;
    t.job = &job;
    t.notices = job.notices();
    return t;
}

DiagramTarget DiagramTarget::screen(Canvas &box, std::int16_t DiagramType, std::int16_t Effskala,
                                    std::int16_t Pv_DayPart, PrintNotices notices) {
    DiagramTarget t;
    t.kind = DiagramTargetKind::ScreenBox;
    t.canvas = &box;
    t.DiagramType = DiagramType;
    t.Effskala = Effskala;
    t.Pv_DayPart = Pv_DayPart;
    t.notices = notices;
    return t;
}

DiagramTarget ChooseDiagramTarget(const DiagramTargetChoice &choice, PrintJob *job,
                                  DiagramScreenBoxes *boxes) {
    // Printing needs only the job and the screen only the boxes, so each pointer is checked just
    // in the branch that uses it and the other may be null.
    if (choice.ActivePrint != 0) {
        if (!job)
            throw vb::RuntimeError(91, "Object variable or With block variable not set");
        return DiagramTarget::page(*job, choice.DiagramType, choice.Effskala, choice.PageDiagramLayout,
                                   choice.Pv_DayPart);
    }
    if (!boxes)
        throw vb::RuntimeError(91, "Object variable or With block variable not set");
    // A nonzero VarakPropType sends the diagram to the copy window's box; otherwise the day part
    // selects the box in the results window.
    Canvas &box = choice.VarakPropType != 0 ? boxes->copyGraphBox() : boxes->resultsBox(choice.Pv_DayPart);
    DiagramTarget t = DiagramTarget::screen(box, choice.DiagramType, choice.Effskala, choice.Pv_DayPart,
                                            job ? job->notices() : PrintNotices{});
    t.PageDiagramLayout = choice.PageDiagramLayout;
    return t;
}

Canvas &targetCanvas(const DiagramTarget &target) {
    // A page target without a job is refused here because the printer branches read the job's
    // print properties without checking again.
    if (!target.canvas || (target.onPage() && !target.job))
        throw vb::RuntimeError(91, "Object variable or With block variable not set");
    return *target.canvas;
}

// Gives the horizontal scale and offset: 1 is the full width, 2 the left half and 3 the right
// half. Any other value gives scale 0, which MapDiagramPoint handles.
PageLayoutScale PageLayoutOf(float PageDiagramLayout) {
    if (PageDiagramLayout == 1)
        return {1, 0};
    if (PageDiagramLayout == 2)
        return {0.5, 0};
    if (PageDiagramLayout == 3)
        return {0.5, 8};
    return {0, 0};
}

TargetPoint MapDiagramPoint(const DiagramTarget &target, double x, double y, MappedShape shape) {
    const bool indoorKind = target.DiagramType == -2;
    // The indoor diagram is drawn at double height and centred on 23 °C, so on a full-width page y
    // = 23 falls at 18.5 and y = 45 at 9.7.
    const double c = indoorKind ? 2 : 1;
    const double d = indoorKind ? -23 : 0;
    TargetPoint p;
    if (target.onPage()) {
        PageLayoutScale layout = PageLayoutOf(target.PageDiagramLayout);
        // The layouts that leave no horizontal scale leave no vertical one either: every point falls on
        // the diagram's origin line.
        const double t = layout.s != 0 ? 1 : 0;
        // The full x range covers 5 to 15 in layout 1, 5 to 10 in layout 2 and 13 to 18 in layout
        // 3.
        p.x = 5 + layout.o + 0.1 * layout.s * x;
        if (target.DiagramType <= 0)
            p.y = 18.5 - 0.2 * t * c * (y + d);
        else if (target.DiagramType == 4 && shape == MappedShape::Text)
            p.y = y;
        else
            p.y = 13.5 + vb::Divide(10 * t * y, target.Effskala);
    } else {
        // On a screen box the x range 0 to 100 covers 100 to 700, and the page layout has no
        // effect.
        p.x = 100 + 6 * x;
        if (target.DiagramType <= 0)
            p.y = 500 - 15 * c * (y + d);
        else if (target.DiagramType == 4)
            p.y = y;
        else
            p.y = 230 + vb::Divide(670 * y, target.Effskala);
    }
    return p;
}

namespace {

// Both ends mapped, on the printer each clamped on its own into the printable area and scaled.
struct MappedEnds {
    double x1, y1, x2, y2;
};

MappedEnds mapEnds(const DiagramTarget &target, double x1, double y1, double x2, double y2) {
    TargetPoint a = MapDiagramPoint(target, x1, y1);
    TargetPoint b = MapDiagramPoint(target, x2, y2);
    MappedEnds e{a.x, a.y, b.x, b.y};
    // Only the printer needs this step; a preview page and a screen box take the mapped
    // coordinates as they are.
    if (target.onPrinter()) {
        const PrinterProp &p = target.job->prints();
        e.x1 = PageX(p, a.x);
        e.y1 = PageY(p, a.y);
        e.x2 = PageX(p, b.x);
        e.y2 = PageY(p, b.y);
    }
    return e;
}

// White lines and fills would vanish on paper, so pages, the preview included, get black instead.
// Screen boxes keep white.
RgbColor pageColour(const DiagramTarget &target, RgbColor colour) {
    return target.onPage() && colour == kWhite ? kBlack : colour;
}

} // namespace

void DrawPageLine(DiagramTarget &target, double x1, double y1, double x2, double y2, RgbColor colour) {
    try {
        Canvas &canvas = targetCanvas(target);
        RgbColor c = pageColour(target, colour);
        MappedEnds e = mapEnds(target, x1, y1, x2, y2);
        canvas.line(e.x1, e.y1, e.x2, e.y2, c);
    } catch (const std::exception &) {
        // the line ends at its first error, without a message.
    }
}

void FillPageBox(DiagramTarget &target, double x1, double y1, double x2, double y2, double colour) {
    try {
        Canvas &canvas = targetCanvas(target);
        // The colour is converted inside the try block, so a failed conversion also ends without a
        // box and without a message.
        RgbColor c = pageColour(target, vb::CLng(colour));
        MappedEnds e = mapEnds(target, x1, y1, x2, y2);
        canvas.box(e.x1, e.y1, e.x2, e.y2, true, c);
    } catch (const std::exception &) {
    }
}

void PrintTextAt(DiagramTarget &target, int alignment, double x, double y, const std::string &text) {
    Canvas &canvas = targetCanvas(target);
    // Progress is stepped before placing, so a text that is skipped later still counts.
    if (target.job)
        StepPrintProgress(*target.job);
    TargetPoint p = MapDiagramPoint(target, x, y, MappedShape::Text);
    const bool known = alignment >= kAlignTopLeft && alignment <= kAlignTopRight;
    if (target.onPrinter()) {
        if (known) {
            const PrinterProp &prints = target.job->prints();
            // Text sizes come in canvas units and are divided by the scale to match the mapped
            // point, which is in page units.
            const float w = static_cast<float>(vb::Divide(canvas.textWidth(text), prints.Scale_X1));
            const float h = static_cast<float>(vb::Divide(canvas.textHeight(text), prints.Scale_Y1));
            const float X = static_cast<float>(p.x);
            const float Y = static_cast<float>(p.y);
            // Works out the text's extent from the alignment: with X = 10 and a width of 2, left
            // gives 10 to 12, centred 9 to 11 and right 8 to 10.
            float x1 = X, x2 = X + w;
            if (alignment == kAlignTopCentre || alignment == kAlignBottomCentre) {
                x1 = X - w / 2;
                x2 = X + w / 2;
            } else if (alignment == kAlignTopRight) {
                x1 = X - w;
                x2 = X;
            }
            float y1 = Y, y2 = Y + h;
            if (alignment == kAlignBottomLeft || alignment == kAlignBottomCentre) {
                y1 = Y - h;
                y2 = Y;
            }
            // A text wider or taller than the printable area is skipped.
            if (!PlaceTextX(*target.job, x1, x2) || !PlaceTextY(*target.job, y1, y2))
                return;
        }
        canvas.printText(text);
        return;
    }
    // Preview pages and screen boxes use the canvas's own text size, with no fitting to a
    // printable area. With an unknown alignment the position is left alone and the text prints
    // wherever the canvas currently stands.
    if (known) {
        const double w = canvas.textWidth(text);
        const double h = canvas.textHeight(text);
        double X = p.x, Y = p.y;
        switch (alignment) {
        case kAlignTopCentre:
            X -= w / 2;
            break;
        case kAlignBottomLeft:
            Y -= h;
            break;
        case kAlignBottomCentre:
            X -= w / 2;
            Y -= h;
            break;
        case kAlignTopRight:
            X -= w;
            break;
        default:
            break;
        }
        canvas.setCurrentX(X);
        canvas.setCurrentY(Y);
    }
    canvas.printText(text);
}

void SetPrintForeColor(DiagramTarget &target, double colour) {
    targetCanvas(target).setForeColor(vb::CLng(colour));
}

} // namespace qel
