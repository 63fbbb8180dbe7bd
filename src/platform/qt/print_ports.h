#pragma once
// The print engine's windows and devices over Qt: the message loop a printout yields to, the printer's
// font list and dialog, the preview window's image slots, the print-selection window's progress bar and
// a picture box rendered with its child windows.
#include "platform/qt/form_controls.h"
#include "platform/qt/printer_canvas.h"
#include "printing/picture_placement.h"
#include "printing/print_job.h"

#include <QProgressBar>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace plat {

// One pass of the message loop in which windows repaint and timers run, but no user input is handled:
// input from the window system stays queued (ExcludeUserInputEvents), and input events posted during the
// pass are held back and posted again after it. So no calculation, project open or second print starts
// inside a print job; the input arrives with the next ordinary pass.
class QtPrintMessageLoop : public qel::PrintMessageLoop {
public:
    void yieldExcludingUserInput() override;
};

// The printer's font list and the printer dialog.
class QtPrinterControl : public qel::PrinterControl {
public:
    // Shows the dialog over the printer; true when the user accepted it.
    using DialogRunner = std::function<bool(QPrinter &)>;

    // dialog left out: the system's printer dialog, modal. A printer canvas that prints to a PDF has no
    // printer to choose, so there the default shows nothing.
    explicit QtPrinterControl(PrinterCanvas &printer, DialogRunner dialog = {});

    // The printer canvas's list: the installed families and the program's font names.
    std::vector<std::string> fontNames() const override;
    // A cancel keeps the printer; with cancelError set it is reported as error 32755, as the shared dialog
    // does once a file dialog has set it so. Inside a document the printer cannot change: no dialog.
    void showPrinterDialog() override;

    void setCancelError(bool on) { cancelError_ = on; }
    bool cancelError() const { return cancelError_; }

private:
    PrinterCanvas &printer_;
    DialogRunner dialog_;
    bool cancelError_ = false;
};

// The preview window's image controls CopyX(0..10). They lie on the preview page, whose canvas maps the
// page's layout centimetres onto the page's pixels; each shows its picture stretched to its size.
class QtPreviewImages : public qel::PreviewImages {
public:
    static constexpr int kSlots = kLastSlot - kFirstSlot + 1;
    using Slots = std::array<Image *, kSlots>;

    // images: the eleven images, children of the preview page widget; page: the page's canvas.
    QtPreviewImages(const Slots &images, const qel::Canvas &page);

    // SubscriptOutOfRange for a slot outside 0..10 or one the window does not have.
    void showImage(int slot, const qel::CanvasPicture &picture, double left, double top, double width,
                   double height) override;
    // The window hides all eleven before it lays out a page.
    void hideAll() override;

private:
    Slots slots_;
    const qel::Canvas &page_;
};

// The progress bar vier over a QProgressBar: the frame is the bar's range, the bar its value.
class QtPrintProgressBar : public qel::PrintProgressBar {
public:
    explicit QtPrintProgressBar(QProgressBar &bar) : bar_(bar) {}
    float frameWidth() const override;
    // Rounded to a whole step and kept inside the range.
    void setBarWidth(float width) override;

private:
    QProgressBar &bar_;
};

// A picture box with its child windows (a chart control, say) as the picture placement sees it.
class QtPictureBoxPort : public qel::PictureBoxPort {
public:
    explicit QtPictureBoxPort(PictureBox &box) : box_(box) {}

    double widthTwips() const override { return box_.Width(); }
    double heightTwips() const override { return box_.Height(); }
    // The inner size in the box's own scale, as its canvas is scaled.
    double scaleWidth() const override;
    double scaleHeight() const override;
    // The box keeps its image whatever the switch says; the switch is kept for the callers that restore it.
    bool autoRedraw() const override { return autoRedraw_; }
    void setAutoRedraw(bool on) override { autoRedraw_ = on; }
    // The box and its children painted as they show, at the box's size in pixels; the picture becomes the
    // box's persistent image (the canvas keeps its scale).
    qel::CanvasPicture renderWithChildren() override;
    // The box has no background layer apart from its image: the picture becomes its image.
    void freezeAsBackground(const qel::CanvasPicture &picture) override;
    // A filled box of the canvas's back colour from (0, 0), in the box's scale.
    void clearArea(double width, double height) override;

private:
    PictureBox &box_;
    bool autoRedraw_ = false;
};

} // namespace plat
