#pragma once
// The drawing target of the duration diagrams and the primitives drawn on it: a line, a
// filled box, a text at a point and the text colour, given in diagram units (x 0..100 along the duration
// axis, y in the unit of the diagram kind) and mapped by DiagramType and PageDiagramLayout onto the
// printer, the preview page or a screen picture box.
//
// The original chose the target from module variables on every call. Here the caller chooses it once,
// through the same rule (ChooseDiagramTarget), and passes it; nothing in printing/ changes the caller's
// DiagramType, day type or day part (DrawPageLine never writes Pv_DayPart).
#include "common/canvas.h"
#include "printing/print_job.h"

#include <cstdint>
#include <string>

namespace qel {

enum class DiagramTargetKind {
    Printer,     // the printer; points are clamped into the printable area and scaled (PageX, PageY)
    PreviewPage, // Page of PrePrintForm, in layout cm as they map
    ScreenBox,   // Varak of the results window (by day part) or of the graph-copy window, in box units
};

struct DiagramTarget {
    Canvas *canvas = nullptr;
    DiagramTargetKind kind = DiagramTargetKind::ScreenBox;
    std::int16_t DiagramType = 0; // <= 0 the temperature mapping, 4 the air-flow kind, others power
    std::int16_t Effskala = 40;   // W/m² per 10 layout cm on a page, per 670 units on screen
    float PageDiagramLayout = 1;  // 1 full width, 2 half width at the left, 3 half width 8 cm right
    std::int16_t Pv_DayPart = 1;  // the day part drawn: 1 day, 2 night (0 whole day, 3 the sheets)
    PrintJob *job = nullptr;      // page targets: the job whose page state and progress they use
    PrintNotices notices;         // messages of LineW

    bool onPage() const { return kind != DiagramTargetKind::ScreenBox; }
    bool onPrinter() const { return kind == DiagramTargetKind::Printer; }

    // A page of the job: the preview page when preview is set, else the printer.
    static DiagramTarget page(PrintJob &job, std::int16_t DiagramType, std::int16_t Effskala,
                              float PageDiagramLayout, std::int16_t Pv_DayPart);
    // A screen picture box.
    static DiagramTarget screen(Canvas &box, std::int16_t DiagramType, std::int16_t Effskala,
                                std::int16_t Pv_DayPart, PrintNotices notices = {});
};

// The screen picture boxes of the target rule.
class DiagramScreenBoxes {
public:
    virtual ~DiagramScreenBoxes() = default;
    // Varak of CopyGraphForm.
    virtual Canvas &copyGraphBox() = 0;
    // Varak(index) of the results window; throws vb::SubscriptOutOfRange for an index it has no box for.
    virtual Canvas &resultsBox(int index) = 0;
};

// The target's canvas. A target without one, or a page target without its job, raises the original's
// unset-object error (vb::RuntimeError 91).
Canvas &targetCanvas(const DiagramTarget &target);

// What the target rule reads.
struct DiagramTargetChoice {
    std::int16_t ActivePrint = 0;   // of PrinterProp: diagrams go to a page (the job's)
    std::int16_t VarakPropType = 0; // of ProgramSettings: non-zero while the graph-copy window draws
    std::int16_t DiagramType = 0;
    std::int16_t Effskala = 40;
    float PageDiagramLayout = 1;
    std::int16_t Pv_DayPart = 1;
};

// The rule of ActivePrint set: the job's page (preview page or printer); otherwise the
// graph-copy box while VarakPropType is non-zero, else the results-window box Pv_DayPart. The screen box
// is looked up only for a screen target. Throws vb::RuntimeError when the page target has no job.
DiagramTarget ChooseDiagramTarget(const DiagramTargetChoice &choice, PrintJob *job,
                                  DiagramScreenBoxes *boxes);

// A point on the target, in its coordinates (layout cm on a page before clamping, box units on screen).
struct TargetPoint {
    double x = 0;
    double y = 0;
};

enum class MappedShape { LineOrBox, Text };

// The mapping table. Power kinds with Effskala 0 throw vb::DivisionByZero.
TargetPoint MapDiagramPoint(const DiagramTarget &target, double x, double y,
                            MappedShape shape = MappedShape::LineOrBox);

// The horizontal scale s and offset o [cm] of a page layout: 1 → (1, 0), 2 → (0.5, 0), 3 → (0.5, 8), any
// other value (0, 0).
struct PageLayoutScale {
    double s = 0;
    double o = 0;
};
PageLayoutScale PageLayoutOf(float PageDiagramLayout);

// A line in the colour; on a page a requested white is drawn black. Ends silently at an error (the shape
// is not drawn).
void DrawPageLine(DiagramTarget &target, double x1, double y1, double x2, double y2, RgbColor colour);
// A filled box with corners (x1, y1) and (x2, y2), outline in the same colour; white is black on a page.
void FillPageBox(DiagramTarget &target, double x1, double y1, double x2, double y2, double colour);

// Alignments of PrintTextAt: the point is the text's ...
enum TextAlignment : int {
    kAlignTopLeft = 0,
    kAlignTopCentre = 1,
    kAlignBottomLeft = 2,
    kAlignBottomCentre = 3,
    kAlignTopRight = 4,
};
// Prints text so that (x, y) is the corner or edge middle the alignment names; any other alignment prints
// at the target's current position. Runs StepPrintProgress of a page target's job first. On the printer a
// text wider or taller than the printable area is skipped. Errors pass to the caller.
void PrintTextAt(DiagramTarget &target, int alignment, double x, double y, const std::string &text);

// The fore colour of the target (the colour of the texts printed after it). Errors pass to the caller.
void SetPrintForeColor(DiagramTarget &target, double colour);

} // namespace qel
