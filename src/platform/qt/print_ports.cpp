/*
 * Connects the print engine's ports to Qt objects: the event loop, the printer dialog, the
 * preview's picture slots, a progress bar and a picture box. Most methods convert units or
 * pictures and pass the call on to the widget or canvas they were given. The message loop does
 * more: it lets pending events run during a print while keeping user input for later.
 */
#include "platform/qt/print_ports.h"

#include "platform/qt/qt_convert.h"
#include "platform/vb.h"

#include <QCoreApplication>
#include <QEvent>
#include <QInputEvent>
#include <QPixmap>
#include <QPointer>

#include <algorithm>
#include <memory>
#include <utility>

namespace plat {

namespace {

// Holds back the input events delivered while it lives and posts them again, in their order, when it
// ends. ExcludeUserInputEvents keeps only the window system's input queued; input posted as events
// (synthetic key presses and clicks) would otherwise run inside the pass.
class InputHoldBack : public QObject {
public:
    // A filter on the application object sees events for every receiver in the main thread, not
    // just one widget.
    InputHoldBack() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputHoldBack() override {
        // The filter is removed before anything is posted again, so that it cannot catch these
        // events a second time.
        QCoreApplication::instance()->removeEventFilter(this);
        // A receiver deleted in the meantime has turned its QPointer null; its event is not posted
        // and is freed with held_. postEvent takes ownership, hence the release.
        for (auto &[receiver, event] : held_)
            if (receiver)
                QCoreApplication::postEvent(receiver, event.release());
    }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override {
        if (!isUserInput(event))
            return false;
        // The original event belongs to whoever sent it and may be gone after this call, so a
        // clone is kept. Returning true then stops the delivery.
        held_.emplace_back(receiver, std::unique_ptr<QEvent>(event->clone()));
        return true;
    }

private:
    static bool isUserInput(const QEvent *event) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::InputMethod:
            return true;
        default:
            return false;
        }
    }

    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
};

} // namespace

void QtPrintMessageLoop::yieldExcludingUserInput() {
    // Must be declared before processEvents: its lifetime is what marks the pass, and its end puts
    // the input back in the queue.
    InputHoldBack hold;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QtPrinterControl::QtPrinterControl(PrinterCanvas &printer, DialogRunner dialog)
    : printer_(printer), dialog_(std::move(dialog)) {
    if (!dialog_)
        dialog_ = [this](QPrinter &) {
            // No printer queue: the PDF's place is the caller's choice.
            return printer_.printsToPdf() || printer_.showPrintDialog();
        };
}

std::vector<std::string> QtPrinterControl::fontNames() const {
    return printer_.fontNames();
}

void QtPrinterControl::showPrinterDialog() {
    // Without the print module there is no printer to show; the run itself tells why.
    QPrinter *printer = printer_.printer();
    // Once a document is open the dialog is skipped, so the printer is not changed in the middle
    // of a run.
    if (printer_.documentOpen() || !printer)
        return;
    // A cancel is silent unless cancelError_ is set; only then does the caller see an exception.
    if (!dialog_(*printer) && cancelError_)
        throw vb::RuntimeError(32755, "Cancel was selected.");
}

QtPreviewImages::QtPreviewImages(const Slots &images, const qel::Canvas &page)
    : slots_(images), page_(page) {}

void QtPreviewImages::showImage(int slot, const qel::CanvasPicture &picture, double left, double top,
                                double width, double height) {
    // Both checks come before the slot is used: a number outside the range and an empty slot raise
    // the same error.
    if (slot < kFirstSlot || slot > kLastSlot || !slots_[static_cast<size_t>(slot - kFirstSlot)])
        throw vb::SubscriptOutOfRange();
    Image &image = *slots_[static_cast<size_t>(slot - kFirstSlot)];
    const double x1 = page_.toPixelX(left), y1 = page_.toPixelY(top);
    const double x2 = page_.toPixelX(left + width), y2 = page_.toPixelY(top + height);
    // Normalized, so a negative width or a scale that runs backwards still gives a proper
    // rectangle.
    const QRectF shown = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    image.setScaledContents(true); // Stretch
    image.setPixmap(QPixmap::fromImage(toQImage(picture)));
    image.setGeometry(shown.toRect());
    image.raise();
    image.show();
}

void QtPreviewImages::hideAll() {
    for (Image *image : slots_)
        if (image)
            image->hide();
}

float QtPrintProgressBar::frameWidth() const {
    return static_cast<float>(bar_.maximum() - bar_.minimum());
}

void QtPrintProgressBar::setBarWidth(float width) {
    // Limits the width to the bar's range: on a bar from 0 to 100, 150 becomes 100 and -5 becomes
    // 0. The minimum is added afterwards, so a bar from 10 to 60 with width 20 stands at 30.
    const double steps = std::clamp(static_cast<double>(width), 0.0, static_cast<double>(frameWidth()));
    bar_.setValue(bar_.minimum() + vb::CLng(steps));
}

double QtPictureBoxPort::scaleWidth() const {
    return box_.canvas().scaleWidth();
}

double QtPictureBoxPort::scaleHeight() const {
    return box_.canvas().scaleHeight();
}

qel::CanvasPicture QtPictureBoxPort::renderWithChildren() {
    QImage shown = box_.grab().toImage();
    // On a screen at double density a box of 300 by 200 is grabbed as 600 by 400; it is scaled
    // back so that one image pixel is one widget pixel.
    if (shown.size() != box_.size()) // a screen with more device pixels than widget pixels
        shown = shown.scaled(box_.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The grab includes the child widgets, so from here on they are part of the canvas's own
    // drawing.
    box_.canvas().replaceImage(shown);
    return toCanvasPicture(shown);
}

void QtPictureBoxPort::freezeAsBackground(const qel::CanvasPicture &picture) {
    const QImage image = toQImage(picture);
    // Only an image of exactly the box's size can replace the canvas's image directly; any other
    // goes through setPicture.
    if (image.size() == box_.size())
        box_.canvas().replaceImage(image);
    else
        box_.setPicture(image);
    box_.refresh();
}

void QtPictureBoxPort::clearArea(double width, double height) {
    ImageCanvas &canvas = box_.canvas();
    // Clearing is a filled box in the background colour, from the origin of the canvas's scale;
    // what lies outside width and height stays.
    canvas.box(0, 0, width, height, true, canvas.backColor());
    box_.refresh();
}

} // namespace plat
