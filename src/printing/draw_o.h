#pragma once
// DrawO: one drawing target over a picture box or the printer, through which the measures-analysis
// diagrams draw with user coordinates, lines, boxes, circles and texts without caring which it is. On the
// printer the y axis is mirrored about the last scale, so a diagram scaled bottom-up for the picture box
// comes out the same way up on paper.
#include "common/canvas.h"
#include "printing/picture_placement.h"
#include "printing/print_job.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qel {

class DrawO {
public:
    // The printer is the job's; a DrawO without a job can draw on its picture box only.
    explicit DrawO(PrintJob *job = nullptr) : job_(job) {}

    Canvas *DrawArea = nullptr; // drawn on when Draw is 1; its font is the drawing's font in both modes
    CanvasPicture mPicture;
    RgbColor myBackColor = 0; // background of PrintItWO; PrintItW sets it to white
    float MaxY = 0;           // the larger y bound of the last printer ScaleIt; used by Invers
    float MinY = 0;
    std::int16_t Draw = 0; // 1 the picture box, any other value the printer

    // The font of DrawArea, also in printer mode: callers change name, size and bold through it.
    Canvas &Font();
    const CanvasPicture &Picture() const { return mPicture; }
    void setPicture(const CanvasPicture &picture) { mPicture = picture; }

    double CurrentX();
    void setCurrentX(double x);
    // On the printer y passes through Invers both ways.
    double CurrentY();
    void setCurrentY(double y);
    void setForeColor(RgbColor colour);
    // The picture box only.
    void setBackColor(RgbColor colour);
    // The printer's pen is four times as wide, kept in range.
    void setDrawWidth(double width);
    void setFontTransparent(bool on);
    // Clears the picture box; nothing on the printer.
    void Cls();

    // Picture box: (x1, y1) top left, (x2, y2) bottom right. Printer: y bounds kept for Invers and a
    // margin of one unit on every side, y growing downwards from the smaller bound.
    void ScaleIt(double x1, double y1, double x2, double y2);
    // Prints in bold at the current position.
    void PrintItF(const std::string &text);
    void PrintIt(const std::string &text, RgbColor colour);
    // "B" the outline of the rectangle, "BF" the filled one, anything else the line; in the colour or, left
    // out, the fore colour.
    void LineIt(double x1, double y1, double x2, double y2, std::optional<RgbColor> colour = {},
                const std::string &style = {});
    // "", "B": the outline; "BF": filled in the colour (white when left out) and outlined in the fore
    // colour, the fill style transparent again afterwards; any other style draws nothing. On the printer y
    // receives its mirrored value.
    void CircleIt(double x, double &y, double radius, std::optional<RgbColor> colour = {},
                  const std::string &style = {});
    // The printer only: the image at (100000, -20000) and the text "Omnivan" at (100000, -25000).
    void PrintPicture(const CanvasPicture &image);
    // Ends the printer's document; nothing on the picture box.
    void EndIt();
    float Invers(double y) const;
    // The print job's picture placement (the page or the preview slot NrOB), whatever Draw is.
    void PrintPictureBox(PictureBoxPort &Box, float &x, float &y, std::int16_t NrOB, float &dX, float &dy);
    // Rounded to whole numbers; the height is positive under a bottom-up scale.
    std::int32_t TextWidth(const std::string &text);
    std::int32_t TextHeight(const std::string &text);
    // The text on a white background.
    void PrintItW(const std::string &text);
    // The text on a background of myBackColor on that target.
    void PrintItWO(const std::string &text, Canvas &target);

private:
    bool onBox() const { return Draw == 1; }
    Canvas &target();
    Canvas &box();
    Canvas &printer();
    PrintJob *job_;
};

} // namespace qel
