/*
 * Gives the form controls the behaviour that their Qt base classes lack: captions shortened in the
 * middle, a numeric check state, a picture box that repaints itself from a kept image, and a tab
 * signal that names the tab just left. A picture is drawn through PictureBox::canvas or handed
 * over whole, and paintEvent later copies the kept image to the screen.
 */
#include "platform/qt/form_controls.h"

#include "platform/qt/qt_convert.h"
#include "platform/qt/unscaled_copy.h"

#include <QPaintEvent>
#include <QPainter>

namespace plat {

void Label::setElideMiddle(bool on) {
    elideMiddle_ = on;
    // Turning eliding off also empties the tool tip.
    setToolTip(on ? text() : QString());
    update();
}

QString Label::shownText() const {
    if (!elideMiddle_)
        return text();
    // The cut is worked out from the present width at each call, so a resized label needs no
    // stored short text.
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

void Label::paintEvent(QPaintEvent *event) {
    if (!elideMiddle_) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // QLabel's own painting is bypassed here, so its frame and the colour of a disabled text must
    // be drawn by hand.
    drawFrame(&painter);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.drawText(contentsRect(), static_cast<int>(alignment()), shownText());
}

CheckBox::CheckBox(QWidget *parent) : ControlBase(parent) {
    setTristate(true);
}

int CheckBox::Value() const {
    switch (checkState()) {
    case Qt::Unchecked:
        return 0;
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    }
    return 0;
}

void CheckBox::setValue(int value) {
    if (value < 0 || value > 2)
        throw vb::InvalidProcedureCall();
    setCheckState(value == 0 ? Qt::Unchecked : value == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

void CheckBox::nextCheckState() {
    // The box is tristate, so Qt's own step would lead a click through the greyed state. Here
    // greyed (2) goes to checked (1), and checked to 0.
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void ComboBox::setBoxText(const QString &text) {
    if (isEditable()) {
        setEditText(text);
        return;
    }
    // A list-only box takes a text only when it is one of its entries.
    int at = findText(text, Qt::MatchFixedString);
    // MatchFixedString ignores case, so "abc" selects an entry "ABC".
    if (at < 0)
        throw vb::RuntimeError(383, "'Text' property is read-only");
    setCurrentIndex(at);
}

PictureBox::PictureBox(QWidget *parent) : ControlBase(parent) {}

PictureBox::~PictureBox() = default;

ImageCanvas &PictureBox::canvas() {
    // The clamp to 1 gives an empty box a valid canvas and keeps the comparison below from
    // remaking it at each call. A reference got earlier is dead once the size has changed.
    const int w = std::max(width(), 1), h = std::max(height(), 1);
    if (!canvas_ || canvas_->pixelWidth() != w || canvas_->pixelHeight() != h)
        canvas_ = std::make_unique<ImageCanvas>(w, h);
    return *canvas_;
}

QImage PictureBox::image() const {
    return canvas_ ? canvas_->image() : QImage();
}

void PictureBox::setImage(const QImage &image) {
    if (image.isNull()) {
        canvas_.reset();
    } else {
        canvas_ = std::make_unique<ImageCanvas>(image);
    }
    update();
}

void PictureBox::setPicture(const QImage &picture) {
    ImageCanvas &c = canvas();
    c.cls();
    c.scaleTwips();
    // A null picture leaves a cleared canvas, whereas setImage drops the canvas.
    if (!picture.isNull())
        c.drawImage(picture);
    update();
}

void PictureBox::paintEvent(QPaintEvent *event) {
    QFrame::paintEvent(event);
    if (!canvas_ && !blankWhite_)
        return;
    QPainter painter(this);
    if (!canvas_)
        painter.fillRect(rect(), Qt::white);
    else if (stretched_ && canvas_->image().size() != size())
        painter.drawImage(rect(), canvas_->image());
    else // a picture of the box's own size needs no stretching
        drawUnscaled(painter, event->region(), canvas_->image());
}

QString ListBox::List(int index) const {
    const QListWidgetItem *it = item(index);
    return it ? it->text() : QString();
}

TabControl::TabControl(QWidget *parent) : ControlBase(parent) {
    connect(this, &QTabWidget::currentChanged, this, [this](int now) {
        int before = previous_;
        // Stored before the signal goes out, so a handler that switches tabs again finds the right
        // previous tab. Going from tab 0 to tab 2 emits Click(0); the first tab ever shown follows
        // -1 and emits nothing.
        previous_ = now;
        if (before >= 0)
            emit Click(before);
    });
}

QString TabControl::TabCaption(int tab) const {
    if (tab < 0 || tab >= count())
        throw vb::SubscriptOutOfRange();
    return tabText(tab);
}

void TabControl::setTabCaption(int tab, const QString &caption) {
    if (tab < 0 || tab >= count())
        throw vb::SubscriptOutOfRange();
    setTabText(tab, caption);
}

QString ListView::HeaderTag(int column) const {
    return headerItem()->data(column, Qt::UserRole).toString();
}

void ListView::setHeaderTag(int column, const QString &tag) {
    headerItem()->setData(column, Qt::UserRole, tag);
}

} // namespace plat
