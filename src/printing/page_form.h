#pragma once
// A hidden page form as data: the labels, lines, shapes, pictures and charts of one printable block,
// with positions in twips (1440 to the inch) from the block's top-left corner, captions, text numbers
// (Tags) and visibility. A page builds its design state, fills it, and has it drawn on the page canvas
// at a position in centimetres; texts stay text and lines stay lines, so a PDF keeps them as vectors.
// Nothing here is a window: the forms are never shown.
#include "common/canvas.h"
#include "common/chart_model.h"
#include "printing/print_job.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qel {

enum class PageElementKind { Label, Line, Shape, Picture, Chart };
enum class PageTextAlign { Left, Centre, Right };
// Rectangle: the element's box; Circle: the largest circle centred in the box.
enum class PageShapeKind { Rectangle, Circle };

// A font; an empty name or a size of 0 takes the form's font.
struct PageFont {
    std::string name;
    double size = 0; // points
    bool bold = false;
    bool italic = false;
};

struct PageElement {
    PageElementKind kind = PageElementKind::Label;
    std::string name; // control name, e.g. "LeesLa"
    int index = -1;   // index in its control array; -1 for a single control
    int tag = 0;      // language text that replaces the caption on translation; 0 none
    bool visible = true;

    // Labels, shapes, pictures and charts: the box, twips.
    double left = 0, top = 0, width = 0, height = 0;
    // Lines: the two ends, twips.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    // Labels. Words wrap at the label's width and lines below its height are not drawn; a label one line
    // high sets a text wider than itself smaller, so it shows whole inside the label.
    std::string caption;
    PageTextAlign align = PageTextAlign::Left;
    bool border = false; // a single line round the box
    std::optional<PageFont> font;
    RgbColor foreColor = kBlack;       // text, line and shape outline colour
    std::optional<RgbColor> backColor; // labels: filled behind the text; none: transparent
    std::optional<RgbColor> fillColor; // shapes: the inside; none: transparent
    PageShapeKind shape = PageShapeKind::Rectangle;
    double lineWidthTwips = 15; // lines and outlines: one screen pixel

    CanvasPicture picture; // pictures, stretched to the box
    ChartModel chart;      // charts, drawn into the box through the chart painter
};

// Draws a chart model into a rectangle of a canvas (scale units of the canvas). The chart control
// implements it; without one a chart element draws nothing.
class PageChartPainter {
public:
    virtual ~PageChartPainter() = default;
    virtual void paintChart(const ChartModel &chart, Canvas &canvas, double left, double top, double width,
                            double height) const = 0;
};

struct PageForm {
    double width = 0, height = 0; // the block, twips
    std::optional<RgbColor> backColor = kWhite;
    PageFont font{"MS Sans Serif", 8.25, false, false};
    std::vector<PageElement> elements;

    // The element of that name and index; throws std::out_of_range when the form has none.
    PageElement &at(const std::string &name, int index = -1);
    const PageElement &at(const std::string &name, int index = -1) const;
    PageElement *find(const std::string &name, int index = -1);
    const PageElement *find(const std::string &name, int index = -1) const;

    // Design helpers: each adds an element and returns it for further settings.
    PageElement &addLabel(const std::string &name, int index, double left, double top, double width,
                          double height, const std::string &caption, int tag = 0);
    PageElement &addLine(const std::string &name, int index, double x1, double y1, double x2, double y2);
    PageElement &addShape(const std::string &name, int index, double left, double top, double width,
                          double height, PageShapeKind shape = PageShapeKind::Rectangle);
    PageElement &addPicture(const std::string &name, int index, double left, double top, double width,
                            double height, CanvasPicture picture);
    PageElement &addChart(const std::string &name, int index, double left, double top, double width,
                          double height);

    // Every element whose tag names a text gets that text as its caption (the form's text translation).
    void translate(const std::function<std::string(int)> &text);
};

// The block's size in centimetres (twips through 1440 / 2.54 per centimetre).
double PageFormWidthCm(const PageForm &form);
double PageFormHeightCm(const PageForm &form);

// Draws the form's visible elements on the canvas with the block's top-left corner at (left, top) in the
// canvas's scale units (centimetres on a page), at natural size when width and height are 0, stretched to
// width (height kept in proportion) when only a width is given, to width × height when both are. Text sizes
// follow the canvas's centimetres, so a form is drawn alike on the printer and on a smaller preview page.
// The block's background is filled when it has a colour. Leaves the canvas's pen, colours and font as found.
void DrawPageForm(Canvas &canvas, const PageForm &form, double left, double top, double width = 0,
                  double height = 0, const PageChartPainter *charts = nullptr);

// The print engine's placement of a block: drawn on the job's page canvas (the preview page when preview
// is set, else the printer) at (left, top) layout centimetres, unclamped, as a picture box is placed.
// Throws what the canvas throws and vb::RuntimeError 91 when the page device is missing.
void PlacePageForm(PrintJob &job, const PageForm &form, double left, double top, double width = 0,
                   double height = 0, const PageChartPainter *charts = nullptr);

// A length inside a form, twips, in layout centimetres.
inline double TwipsToCm(double twips) {
    return twips * 2.54 / 1440.0;
}

// The body of a page under the page frame: content starts below the header and ends above the footer
// line at 28 cm, inside the layout page's width.
inline constexpr double kPageBodyBottom = 27.9; // cm
inline constexpr double kPageBodyRight = 19.6;  // cm

// The width to place a form with at left so that it ends inside the page body: 0 (natural size) when
// it fits, else the width that ends at right (the height follows in proportion).
double PageFormFitWidth(const PageForm &form, double left, double right = kPageBodyRight);

} // namespace qel
