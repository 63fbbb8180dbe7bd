/*
 * Holds a printable block as a list of elements and draws it on any canvas. The add functions
 * append to the list, lookups find elements by name and index, and translation replaces captions
 * through their tags. Drawing turns position and stretch into one mapping from twips to canvas
 * units, derives a font scale and a pen scale from it, and then paints the visible elements in
 * list order, so later ones cover earlier ones. The canvas state is saved first and put back at
 * the end.
 */
#include "printing/page_form.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>

namespace qel {

namespace {

// Searches in list order, so the first of two elements with the same name and index wins. The null
// pointer is cast to the element pointer type, const or not, because both returns must deduce the
// same type; front() is only named inside decltype and never runs on an empty list.
template <typename Elements> auto findIn(Elements &elements, const std::string &name, int index) {
    for (auto &e : elements)
        if (e.index == index && e.name == name)
            return &e;
    return static_cast<decltype(&elements.front())>(nullptr);
}

// The canvas's state a drawing changes, put back when it is done.
class CanvasState {
public:
    explicit CanvasState(Canvas &c)
        : c_(c), fore_(c.foreColor()), fill_(c.fillColor()), fillStyle_(c.fillStyle()), width_(c.drawWidth()),
          style_(c.drawStyle()), font_(c.fontName()), size_(c.fontSize()), bold_(c.fontBold()),
          italic_(c.fontItalic()), transparent_(c.fontTransparent()), x_(c.currentX()), y_(c.currentY()) {}
    // Runs on every way out, also when a drawing call throws, so the caller's settings come back
    // in either case.
    ~CanvasState() {
        c_.setForeColor(fore_);
        c_.setFillColor(fill_);
        c_.setFillStyle(fillStyle_);
        c_.setDrawWidth(width_);
        c_.setDrawStyle(style_);
        c_.setFontName(font_);
        c_.setFontSize(size_);
        c_.setFontBold(bold_);
        c_.setFontItalic(italic_);
        c_.setFontTransparent(transparent_);
        c_.setCurrentX(x_);
        c_.setCurrentY(y_);
    }
    // A copy would put the same settings back a second time, at a moment nobody expects.
    CanvasState(const CanvasState &) = delete;
    CanvasState &operator=(const CanvasState &) = delete;

private:
    // Only a reference is kept, so the canvas must outlive this object.
    Canvas &c_;
    RgbColor fore_, fill_;
    FillStyle fillStyle_;
    int width_;
    DrawStyle style_;
    std::string font_;
    double size_;
    bool bold_, italic_, transparent_;
    double x_, y_;
};

// Twips of the block to canvas units, with the block's corner and stretch.
struct Mapping {
    double left, top; // canvas units
    double fx, fy;    // canvas units per twip
    // At natural size on a centimetre scale fx is 2.54 / 1440, so 1440 twips lie 2.54 units right
    // of the block's left edge.
    double x(double twips) const { return left + twips * fx; }
    double y(double twips) const { return top + twips * fy; }
};

// Splits a caption into the lines it shows in a box of that width: at its line breaks, and between words
// where a line would run wider than the box.
std::vector<std::string> wrapLines(const Canvas &canvas, const std::string &caption, double width) {
    // Widths are measured with the font currently set on the canvas, so the caller has to choose
    // font and size first.
    std::vector<std::string> out;
    std::size_t start = 0;
    // The test includes the end position, so an empty caption gives one empty line and a caption
    // ending in a line break gives an empty last line.
    while (start <= caption.size()) {
        std::size_t end = caption.find('\n', start);
        if (end == std::string::npos)
            end = caption.size();
        std::string para = caption.substr(start, end - start);
        // Captions with CR LF breaks leave a CR at the end of each paragraph, which must be
        // neither measured nor printed.
        if (!para.empty() && para.back() == '\r')
            para.pop_back();
        std::string line;
        std::size_t pos = 0;
        while (pos < para.size()) {
            std::size_t space = para.find(' ', pos);
            const std::size_t wordEnd = space == std::string::npos ? para.size() : space;
            const std::string word = para.substr(pos, wordEnd - pos);
            const std::string candidate = line.empty() ? word : line + " " + word;
            // The check for an empty line lets a single word wider than the box stand on a line of
            // its own; words are never split.
            if (!line.empty() && canvas.textWidth(candidate) > width) {
                out.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            pos = wordEnd + 1;
        }
        out.push_back(line);
        start = end + 1;
    }
    return out;
}

int penPixels(double twips, double pixelsPerTwip) {
    // At 600 pixels to the inch 15 twips are 6.25 pixels, so the pen is 6. On a coarse preview the
    // result could round to 0, and the lower limit of 1 keeps the line visible.
    return std::max(1, static_cast<int>(std::lround(twips * pixelsPerTwip)));
}

// Paints ground, border and text in that order, so the text is not covered. It changes pen, fill
// and font without restoring them and relies on the caller's CanvasState for that.
void drawLabel(Canvas &canvas, const PageForm &form, const PageElement &e, const Mapping &m, double fontScale,
               double pixelsPerTwip) {
    const double x1 = m.x(e.left), y1 = m.y(e.top);
    const double x2 = m.x(e.left + e.width), y2 = m.y(e.top + e.height);
    if (e.backColor)
        canvas.box(x1, y1, x2, y2, true, *e.backColor);
    if (e.border) {
        canvas.setDrawWidth(penPixels(e.lineWidthTwips, pixelsPerTwip));
        canvas.setFillStyle(FillStyle::Transparent);
        canvas.box(x1, y1, x2, y2, false, kBlack);
    }
    if (e.caption.empty())
        return;
    // An element's own font replaces the form's as a whole: bold and italic come from it even
    // where its name or size falls back to the form's.
    const PageFont f = e.font.value_or(form.font);
    canvas.setFontName(f.name.empty() ? form.font.name : f.name);
    canvas.setFontSize((f.size > 0 ? f.size : form.font.size) * fontScale);
    canvas.setFontBold(f.bold);
    canvas.setFontItalic(f.italic);
    canvas.setFontTransparent(true);
    canvas.setForeColor(e.foreColor);
    const double width = x2 - x1;
    const double height = y2 - y1;
    // A label one line high keeps its text on that line: too wide a text is set smaller to fit.
    std::vector<std::string> lines;
    // One line high means that two lines would not fit: with a text height of 0.35 a label of 0.6
    // counts as one line. The small tolerance keeps rounding from turning an exact two-line label
    // into a single line. A caption with a line break goes to the wrapping branch whatever the
    // height.
    if (canvas.textHeight("X") * 2 > height + 1e-9 && e.caption.find('\n') == std::string::npos) {
        const double tw = canvas.textWidth(e.caption);
        // The size shrinks in proportion to the excess: a text 5 cm wide in a 4 cm label goes from
        // 10 to 8 points. The test tw > 0 guards the division.
        if (tw > width && tw > 0)
            canvas.setFontSize(canvas.fontSize() * width / tw);
        lines.push_back(e.caption);
    } else {
        lines = wrapLines(canvas, e.caption, width);
    }
    double y = y1;
    bool first = true;
    for (const std::string &line : lines) {
        // An empty line has no text to measure, so it takes the height of an X and keeps its place
        // in the paragraph.
        const double lineHeight = canvas.textHeight(line.empty() ? std::string("X") : line);
        // The first line is drawn even when it is taller than the label; only later lines are
        // dropped.
        if (!first && y + lineHeight > y1 + height + 1e-9)
            break; // the label shows no more lines
        first = false;
        const double tw = canvas.textWidth(line);
        double x = x1;
        // A line wider than the label, such as one long word, sticks out on both sides when
        // centred and on the left when right-aligned.
        if (e.align == PageTextAlign::Centre)
            x = x1 + (width - tw) / 2;
        else if (e.align == PageTextAlign::Right)
            x = x2 - tw;
        canvas.setCurrentX(x);
        canvas.setCurrentY(y);
        if (!line.empty())
            canvas.printText(line, false);
        y += lineHeight;
    }
}

// Sets pen and fill anew for each shape, because the shape or label before it may have left other
// values on the canvas.
void drawShape(Canvas &canvas, const PageElement &e, const Mapping &m, double pixelsPerTwip) {
    canvas.setDrawWidth(penPixels(e.lineWidthTwips, pixelsPerTwip));
    if (e.fillColor) {
        canvas.setFillStyle(FillStyle::Solid);
        canvas.setFillColor(*e.fillColor);
    } else {
        canvas.setFillStyle(FillStyle::Transparent);
    }
    if (e.shape == PageShapeKind::Circle) {
        // The smaller side decides the radius, which is stretched by the horizontal factor alone,
        // so a block with different stretches still shows a circle and not an ellipse.
        const double r = std::min(e.width, e.height) / 2;
        canvas.circle(m.x(e.left + e.width / 2), m.y(e.top + e.height / 2), r * m.fx, false, e.foreColor);
    } else {
        canvas.box(m.x(e.left), m.y(e.top), m.x(e.left + e.width), m.y(e.top + e.height), false, e.foreColor);
    }
}

} // namespace

namespace {

// The element asked for, or an error that names it.
template <class E> E &existing(E *e, const std::string &name, int index) {
    // Names the missing element in the error, so a mistyped control name can be found from the
    // message.
    if (!e)
        throw std::out_of_range("page form has no " + name + "(" + std::to_string(index) + ")");
    return *e;
}

// An element of the kind with its control name and index.
PageElement named(PageElementKind kind, const std::string &name, int index) {
    PageElement e;
    e.kind = kind;
    e.name = name;
    e.index = index;
    return e;
}

// An element of the kind, named and placed in its box.
PageElement boxed(PageElementKind kind, const std::string &name, int index, double left, double top,
                  double width, double height) {
    PageElement e = named(kind, name, index);
    std::tie(e.left, e.top, e.width, e.height) = std::tuple(left, top, width, height);
    return e;
}

// The reference points into the vector. Adding another element may move the storage, so finish the
// settings on one element before adding the next and do not keep the reference.
template <class Elements> PageElement &added(Elements &elements, PageElement e) {
    elements.push_back(std::move(e));
    return elements.back();
}

} // namespace

PageElement *PageForm::find(const std::string &name, int index) {
    return findIn(elements, name, index);
}

const PageElement *PageForm::find(const std::string &name, int index) const {
    return findIn(elements, name, index);
}

PageElement &PageForm::at(const std::string &name, int index) {
    // Both forms of at() go through find(), so they pick the same element as a direct search and
    // differ only in throwing when there is none.
    return existing(find(name, index), name, index);
}

const PageElement &PageForm::at(const std::string &name, int index) const {
    return existing(find(name, index), name, index);
}

PageElement &PageForm::addLabel(const std::string &name, int index, double left, double top, double width,
                                double height, const std::string &caption, int tag) {
    PageElement e = boxed(PageElementKind::Label, name, index, left, top, width, height);
    e.caption = caption;
    e.tag = tag;
    return added(elements, std::move(e));
}

PageElement &PageForm::addLine(const std::string &name, int index, double x1, double y1, double x2,
                               double y2) {
    // A line uses only its two end points; its box stays at 0, so moving it means changing x1 to
    // y2 and not left or top.
    PageElement e = named(PageElementKind::Line, name, index);
    std::tie(e.x1, e.y1, e.x2, e.y2) = std::tuple(x1, y1, x2, y2);
    return added(elements, std::move(e));
}

PageElement &PageForm::addShape(const std::string &name, int index, double left, double top, double width,
                                double height, PageShapeKind shape) {
    PageElement e = boxed(PageElementKind::Shape, name, index, left, top, width, height);
    e.shape = shape;
    return added(elements, std::move(e));
}

PageElement &PageForm::addPicture(const std::string &name, int index, double left, double top, double width,
                                  double height, CanvasPicture picture) {
    PageElement e = boxed(PageElementKind::Picture, name, index, left, top, width, height);
    e.picture = std::move(picture);
    return added(elements, std::move(e));
}

PageElement &PageForm::addChart(const std::string &name, int index, double left, double top, double width,
                                double height) {
    return added(elements, boxed(PageElementKind::Chart, name, index, left, top, width, height));
}

void PageForm::translate(const std::function<std::string(int)> &text) {
    // Elements with tag 0 keep the caption they were built with. Calling this again with another
    // language replaces the captions again, since the tags stay.
    for (auto &e : elements)
        if (e.tag != 0)
            e.caption = text(e.tag);
}

double PageFormWidthCm(const PageForm &form) {
    return TwipsToCm(form.width);
}

double PageFormHeightCm(const PageForm &form) {
    return TwipsToCm(form.height);
}

double PageFormFitWidth(const PageForm &form, double left, double right) {
    const double natural = PageFormWidthCm(form);
    // A form 20 cm wide at left 1 would end at 21, past 19.6, so it gets 19.6 - 1 = 18.6. One that
    // ends exactly at the limit still counts as fitting.
    return left + natural <= right ? 0 : std::max(0.0, right - left);
}

void DrawPageForm(Canvas &canvas, const PageForm &form, double left, double top, double width, double height,
                  const PageChartPainter *charts) {
    const double naturalW = PageFormWidthCm(form);
    const double naturalH = PageFormHeightCm(form);
    // With a natural size of 10 × 4 cm, a width of 5 alone gives 0.5 for both factors. A height
    // alone stretches only vertically. A form with no width or height of its own keeps the factor
    // 1, which avoids a division by zero.
    double sx = 1, sy = 1;
    if (width > 0 && naturalW > 0)
        sx = width / naturalW;
    if (height > 0 && naturalH > 0)
        sy = height / naturalH;
    else if (width > 0)
        sy = sx;
    const Mapping m{left, top, TwipsToCm(1) * sx, TwipsToCm(1) * sy};

    // Canvas pixels per canvas unit against the device's own pixels per centimetre: a surface that shows
    // a centimetre in fewer pixels than its resolution would shrinks its texts with it, unless its fonts
    // already take the points of the sheet it stands for (the preview page).
    const double pixelsPerUnit = std::abs(canvas.toPixelY(1) - canvas.toPixelY(0));
    const double devicePixelsPerCm = canvas.dotsPerInch() / 2.54 * canvas.fontPointScale();
    // With 300 dots to the inch, or 118.1 per centimetre, a canvas that shows a unit in 59.05
    // pixels halves the font, on top of the vertical stretch. Without a usable resolution only the
    // stretch counts.
    const double fontScale = devicePixelsPerCm > 0 ? pixelsPerUnit / devicePixelsPerCm * sy : sy;
    // The vertical stretch sets the pen for all lines, so upright and level lines get the same
    // thickness.
    const double pixelsPerTwip = pixelsPerUnit * m.fy;

    // Has to come before the first setter, or changed values would be saved as the caller's own.
    CanvasState keep(canvas);
    canvas.setDrawStyle(DrawStyle::Solid);
    if (form.backColor)
        canvas.box(m.x(0), m.y(0), m.x(form.width), m.y(form.height), true, *form.backColor);
    // List order is stacking order: a filled shape added after a label hides it.
    for (const PageElement &e : form.elements) {
        if (!e.visible)
            continue;
        switch (e.kind) {
        case PageElementKind::Label:
            drawLabel(canvas, form, e, m, fontScale, pixelsPerTwip);
            break;
        case PageElementKind::Line:
            canvas.setDrawWidth(penPixels(e.lineWidthTwips, pixelsPerTwip));
            canvas.line(m.x(e.x1), m.y(e.y1), m.x(e.x2), m.y(e.y2), e.foreColor);
            break;
        case PageElementKind::Shape:
            drawShape(canvas, e, m, pixelsPerTwip);
            break;
        case PageElementKind::Picture:
            // An element whose picture was never supplied is skipped and leaves the ground
            // showing.
            if (!e.picture.isNull())
                canvas.paintPicture(e.picture, m.x(e.left), m.y(e.top), e.width * m.fx, e.height * m.fy);
            break;
        case PageElementKind::Chart:
            // A form with charts needs a painter from the caller; otherwise the chart's box stays
            // empty and no error is raised.
            if (charts)
                charts->paintChart(e.chart, canvas, m.x(e.left), m.y(e.top), e.width * m.fx, e.height * m.fy);
            break;
        }
    }
}

void PlacePageForm(PrintJob &job, const PageForm &form, double left, double top, double width, double height,
                   const PageChartPainter *charts) {
    // Position and size go through unchanged, so a width and height of 0 again mean natural size.
    DrawPageForm(job.pageCanvas(), form, left, top, width, height, charts);
}

} // namespace qel
