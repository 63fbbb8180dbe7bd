#pragma once
// Picture placement: a picture box rendered with its child windows is put on the printed page
// at a position and size, or into one of the preview window's image slots CopyX(0..10).
#include "common/canvas.h"
#include "printing/print_job.h"

#include <cstdint>

namespace qel {

// Twips to centimetres through the device: 1440 / 2.54 twips per cm.
inline constexpr double kTwipsPerCm = 1440.0 / 2.54;

// A picture box as the placement sees it; the windows implement it over their widget.
class PictureBoxPort {
public:
    virtual ~PictureBoxPort() = default;
    // Width and Height in the container's units, twips.
    virtual double widthTwips() const = 0;
    virtual double heightTwips() const = 0;
    // ScaleWidth and ScaleHeight: the inner size in the box's own scale.
    virtual double scaleWidth() const = 0;
    virtual double scaleHeight() const = 0;
    virtual bool autoRedraw() const = 0;
    virtual void setAutoRedraw(bool on) = 0;
    // The box and its child windows (a chart control, say) painted into its persistent image (the
    // original's WM_PAINT and WM_PRINT with flags 52), returned as a picture.
    virtual CanvasPicture renderWithChildren() = 0;
    // Picture = Image: the rendered picture becomes the box's background.
    virtual void freezeAsBackground(const CanvasPicture &picture) = 0;
    // Fills (0, 0)-(width, height) of the box's scale with its BackColor.
    virtual void clearArea(double width, double height) = 0;
};

// On the printer: an empty line, then the picture painted at (left, top) in layout cm (not scaled, not
// clamped) with the size of the Part's table, and the painted part of the box cleared. In preview the
// picture goes to slot index and width and height receive the size used (cm). A width of 0 is the box's
// width in cm and a height of 0 keeps the box's proportions. Errors are shown with text 739 as the title.
void PrintPictureBox(PrintJob &job, PictureBoxPort &box, float &left, float &top, std::int16_t index,
                     float &width, float &height);
// Always the preview slot, whatever preview says; width and height receive the size used.
void PrintPictureBox2(PrintJob &job, PictureBoxPort &box, std::int16_t index, float &left, float &top,
                      float &width, float &height);

} // namespace qel
