/*
 * Renders a picture box with its children and either paints it on the printer or hands it to a
 * preview image slot. Both entry points switch AutoRedraw on before rendering, and both turn
 * exceptions into a message, so a failed picture does not stop the caller's page. Sizes travel as
 * centimetres, with 0 meaning that the size is taken from the box.
 */
#include "printing/picture_placement.h"

#include "platform/vb.h"

#include <exception>

namespace qel {

namespace {

void showInSlot(PrintJob &job, std::int16_t index, const CanvasPicture &picture, float left, float top,
                float width, float height) {
    PreviewImages *images = job.devices().previewImages;
    if (!images)
        throw vb::RuntimeError(91, "Object variable or With block variable not set");
    // The slot number is checked here, so showImage is only called with 0 to 10; the error ends up
    // in the message of the calling function.
    if (index < PreviewImages::kFirstSlot || index > PreviewImages::kLastSlot)
        throw vb::SubscriptOutOfRange(); // CopyX has eleven images
    images->showImage(index, picture, left, top, width, height);
}

// A width of 0 is the box's width, a height of 0 keeps the box's proportions; in centimetres (the
// box's twips go through the device, so a 9000-twip box is 15.875 cm wide, never 9000 cm).
void slotSize(const PictureBoxPort &box, float &width, float &height) {
    const double boxWidth = box.widthTwips() / kTwipsPerCm;
    const double boxHeight = box.heightTwips() / kTwipsPerCm;
    // The width must be settled first, since the height is computed from it. A box of 9000 by 4500
    // twips with width 10 and height 0 gets 4500 / 9000 * 10 = 5 cm.
    if (width == 0)
        width = static_cast<float>(boxWidth);
    if (height == 0)
        height = static_cast<float>(vb::Divide(boxHeight * width, boxWidth));
}

void reportError(PrintJob &job, const std::exception &e) {
    job.notices().show(e.what(), MsgIcon::None, job.notices().text(739));
}

} // namespace

void PrintPictureBox(PrintJob &job, PictureBoxPort &box, float &left, float &top, std::int16_t index,
                     float &width, float &height) {
    try {
        // Read before the switch below, so that the printer path can put the box back as it was.
        const bool remembered = box.autoRedraw();
        box.setAutoRedraw(true);
        const bool preview = job.isPreview();
        if (!preview)
            job.printerCanvas().printText("");
        CanvasPicture picture = box.renderWithChildren();
        if (preview) {
            // Writes the size used into the caller's width and height; the printer path below
            // leaves both as they were passed.
            slotSize(box, width, height);
            showInSlot(job, index, picture, left, top, width, height);
            return; // AutoRedraw stays on
        }
        box.freezeAsBackground(picture);
        const double boxWidth = box.widthTwips() / kTwipsPerCm;
        const double boxHeight = box.heightTwips() / kTwipsPerCm;
        Canvas &printer = job.printerCanvas();
        // Share of the box that counts as painted, per axis; 1 is the whole side. A box 15.875 cm
        // wide printed 7.9375 cm wide gives fw = 0.5.
        double fw = 1, fh = 1;
        if (width == 0 && height == 0) {
            printer.paintPicture(picture, left, top);
        } else if (height == 0) {
            printer.paintPicture(picture, left, top, width, vb::Divide(boxHeight * width, boxWidth));
            fw = vb::Divide(width, boxWidth);
        } else if (width == 0) {
            printer.paintPicture(picture, left, top, boxWidth, height);
            fh = vb::Divide(height, boxHeight);
        } else {
            printer.paintPicture(picture, left, top, width, height);
            fw = vb::Divide(width, boxWidth);
            fh = vb::Divide(height, boxHeight);
        }
        // The shares are applied to the inner size in the box's own scale, because clearArea does
        // not take centimetres.
        box.clearArea(box.scaleWidth() * fw, box.scaleHeight() * fh);
        box.setAutoRedraw(remembered);
    } catch (const std::exception &e) {
        reportError(job, e);
    }
}

void PrintPictureBox2(PrintJob &job, PictureBoxPort &box, std::int16_t index, float &left, float &top,
                      float &width, float &height) {
    try {
        // Runs outside any preview test, so a size of 0 is replaced in the caller's variables even
        // during a printer job.
        slotSize(box, width, height);
        box.setAutoRedraw(true);
        CanvasPicture picture = box.renderWithChildren();
        showInSlot(job, index, picture, left, top, width, height);
    } catch (const std::exception &e) {
        reportError(job, e);
    }
}

} // namespace qel
