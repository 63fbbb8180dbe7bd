#pragma once
// The drawing target of diagrams and printouts: a picture box's image, the printer, or a recording in tests.
// It keeps the original's model: a user scale, a current position, colours as &HBBGGRR values, a fill style
// for closed figures, a pen width in device pixels and text placed by its top-left corner.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qel {

// Colours are &HBBGGRR values: red + 256 * green + 65536 * blue.
using RgbColor = int32_t;

constexpr RgbColor rgbColor(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}
constexpr int redOf(RgbColor c) {
    return c & 0xFF;
}
constexpr int greenOf(RgbColor c) {
    return (c >> 8) & 0xFF;
}
constexpr int blueOf(RgbColor c) {
    return (c >> 16) & 0xFF;
}

// The system button-face colour as forms store it (high bit set: a system colour index).
constexpr RgbColor kButtonFaceColor = static_cast<RgbColor>(0x8000000F);
constexpr RgbColor kWhite = 0xFFFFFF;
constexpr RgbColor kBlack = 0;

// Colours many diagrams share. A namespace of their own, since some areas keep another shade under
// one of these names.
namespace rgb {
constexpr RgbColor kRed = rgbColor(255, 0, 0);
constexpr RgbColor kGreen = rgbColor(0, 255, 0);
constexpr RgbColor kBlue = rgbColor(0, 0, 255);
constexpr RgbColor kYellow = rgbColor(255, 255, 0);
constexpr RgbColor kCyan = rgbColor(0, 255, 255);
constexpr RgbColor kPink = rgbColor(255, 192, 192);
constexpr RgbColor kDarkGreen = rgbColor(0, 128, 0);
constexpr RgbColor kGrey = rgbColor(128, 128, 128);
constexpr RgbColor kSilver = rgbColor(192, 192, 192);
constexpr RgbColor kPaleGrey = rgbColor(224, 224, 224);
} // namespace rgb

// How closed figures drawn without their own fill are filled.
enum class FillStyle : int {
    Solid = 0,
    Transparent = 1,
    HorizontalLine = 2,
    VerticalLine = 3,
    UpwardDiagonal = 4,
    DownwardDiagonal = 5,
    Cross = 6,
    DiagonalCross = 7,
};

// Dashed and dotted lines appear only with a pen width of 1 pixel, as in the original; wider pens draw solid.
enum class DrawStyle : int { Solid = 0, Dash = 1, Dot = 2 };

// A bitmap in plain memory: width * height pixels, row by row from the top, each 0xAARRGGBB.
struct CanvasPicture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;

    bool isNull() const { return width <= 0 || height <= 0; }
    uint32_t pixel(int x, int y) const { return argb[static_cast<size_t>(y) * width + x]; }
};

// Size of a text in device pixels.
struct TextExtent {
    double width = 0;
    double height = 0;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // The device: size of the drawing area in pixels and its resolution.
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;
    virtual double dotsPerInch() const = 0;

    // --- Coordinates. The user scale maps (left, top) onto the device's top-left corner and
    // (right, bottom) onto its bottom-right one; top may be the larger y, then y grows upwards.
    // Throws std::invalid_argument when the scale has no width or no height.
    void scale(double left, double top, double right, double bottom);
    // The default scale: twips (1440 per inch) from the top-left corner.
    void scaleTwips();
    // Centimetres, y growing downwards, with (left, top) at the device's top-left corner.
    void scaleCentimetres(double left, double top);
    double scaleLeft() const;
    double scaleTop() const;
    double scaleWidth() const;  // right - left
    double scaleHeight() const; // bottom - top; negative when y grows upwards

    double toPixelX(double x) const;
    double toPixelY(double y) const;
    double fromPixelX(double px) const;
    double fromPixelY(double py) const;

    // --- Position: where the next text goes; line, box, circle and point move it.
    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }

    // --- Colours and pens.
    RgbColor foreColor() const { return foreColor_; }
    void setForeColor(RgbColor c) { foreColor_ = c; }
    RgbColor fillColor() const { return fillColor_; }
    void setFillColor(RgbColor c) { fillColor_ = c; }
    RgbColor backColor() const { return backColor_; }
    // Like the original's picture box, a new back colour erases the drawing (the printer keeps its page).
    void setBackColor(RgbColor c);
    FillStyle fillStyle() const { return fillStyle_; }
    void setFillStyle(FillStyle s) { fillStyle_ = s; }
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
    DrawStyle drawStyle() const { return drawStyle_; }
    void setDrawStyle(DrawStyle s) { drawStyle_ = s; }

    // --- Font.
    const std::string &fontName() const { return fontName_; }
    void setFontName(const std::string &name) { fontName_ = name; }
    double fontSize() const { return fontSize_; } // points
    void setFontSize(double points) { fontSize_ = points; }
    bool fontBold() const { return fontBold_; }
    void setFontBold(bool on) { fontBold_ = on; }
    bool fontItalic() const { return fontItalic_; }
    void setFontItalic(bool on) { fontItalic_ = on; }
    // A surface that stands for a larger sheet (the preview page) takes a font's points as the sheet's:
    // texts are drawn and measured at this fraction of their size, so they keep their place among the
    // lines. 1 everywhere else.
    double fontPointScale() const { return fontPointScale_; }
    void setFontPointScale(double factor) { fontPointScale_ = factor > 0 ? factor : 1; }
    // The size texts are drawn and measured at, in the device's points.
    double drawnFontSize() const { return fontSize_ * fontPointScale_; }
    // Off: text is drawn on a box of the back colour.
    bool fontTransparent() const { return fontTransparent_; }
    void setFontTransparent(bool on) { fontTransparent_ = on; }

    // --- Drawing. A colour left out means the fore colour.
    // Erases the drawing with the back colour and moves the position to (0, 0).
    void cls();
    void pset(double x, double y, std::optional<RgbColor> color = {});
    void line(double x1, double y1, double x2, double y2, std::optional<RgbColor> color = {});
    // Outlined (filled = false): the inside takes the fill style and fill colour.
    // Filled: the whole box in the line colour.
    void box(double x1, double y1, double x2, double y2, bool filled, std::optional<RgbColor> color = {});
    // The radius is in x units. The inside takes the fill style and fill colour, or the line colour when
    // filled.
    void circle(double x, double y, double radius, bool filled = false, std::optional<RgbColor> color = {});
    // Draws text with its top-left corner at the current position in the fore colour. With newLine the
    // position moves to the left edge of the next line; without it, to the end of the text.
    void printText(const std::string &text, bool newLine = true);
    // Text size in scale units; both positive whatever the direction of the scale.
    double textWidth(const std::string &text) const;
    double textHeight(const std::string &text) const;
    // Draws a picture with its top-left corner at (x, y); a size left out is the picture's own size
    // (its pixels taken at 96 dpi).
    void paintPicture(const CanvasPicture &picture, double x, double y, std::optional<double> width = {},
                      std::optional<double> height = {});

    // --- Pages, for targets that have them (the printer); a picture box has none and ignores both.
    // Starts a new page.
    virtual void newPage() {}
    // Ends the document; false when it could not be sent or written.
    virtual bool endDoc() { return true; }

protected:
    // The device side. Coordinates are in scale units; implementations map them with toPixelX/Y and
    // read colours, pens and font from the members above.
    virtual void clearSurface() = 0;
    virtual void drawPoint(double x, double y, RgbColor color) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2, RgbColor color) = 0;
    virtual void drawBox(double x1, double y1, double x2, double y2, bool filled, RgbColor color) = 0;
    virtual void drawCircle(double x, double y, double radius, bool filled, RgbColor color) = 0;
    virtual void drawText(const std::string &text, double x, double y, const TextExtent &extent) = 0;
    virtual void drawPicture(const CanvasPicture &picture, double x, double y, double width,
                             double height) = 0;
    virtual TextExtent measureText(const std::string &text) const = 0; // device pixels
    // Whether a new back colour erases the drawing.
    virtual bool backColorErases() const { return true; }

private:
    enum class ScaleMode { Twips, Centimetres, User };
    double unitsPerPixelX() const;
    double unitsPerPixelY() const;

    ScaleMode scaleMode_ = ScaleMode::Twips;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0; // User mode; left/top also for Centimetres
    double currentX_ = 0, currentY_ = 0;
    RgbColor foreColor_ = kBlack;
    RgbColor fillColor_ = kBlack;
    RgbColor backColor_ = kWhite;
    FillStyle fillStyle_ = FillStyle::Transparent;
    int drawWidth_ = 1;
    DrawStyle drawStyle_ = DrawStyle::Solid;
    std::string fontName_ = "MS Sans Serif";
    double fontSize_ = 8.25;
    bool fontBold_ = false;
    bool fontItalic_ = false;
    double fontPointScale_ = 1;
    bool fontTransparent_ = true;
};

} // namespace qel
