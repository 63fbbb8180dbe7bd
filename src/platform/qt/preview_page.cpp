/*
 * Builds a page widget with its picture slots inside a holder window and flattens them into one
 * image on request. The holder is the Qt parent of the page, and the page of the slots, so
 * deleting the holder frees them all.
 */
#include "platform/qt/preview_page.h"

#include <QPainter>

namespace plat {

PreviewPage::PreviewPage() : holder_(std::make_unique<QWidget>()) {
    holder_->setObjectName(QStringLiteral("PrePrintForm"));
    page_ = new PictureBox(holder_.get());
    page_->setObjectName(QStringLiteral("Page"));
    page_->setFrameShape(QFrame::NoFrame);
    page_->setBlankWhite(true);
    page_->setGeometry(0, 0, twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips));
    holder_->resize(page_->size());
    for (size_t i = 0; i < copyX_.size(); ++i) {
        copyX_[i] = new Image(page_);
        copyX_[i]->setObjectName(QStringLiteral("CopyX_%1").arg(i));
        copyX_[i]->hide();
    }
    page_->canvas().cls();
    images_ = std::make_unique<QtPreviewImages>(copyX_, page_->canvas());
}

PreviewPage::~PreviewPage() = default;

qel::Canvas &PreviewPage::canvas() {
    return page_->canvas();
}

// A slot number outside the array gives null instead of failing.
Image *PreviewPage::CopyX(int slot) const {
    return slot >= 0 && slot < static_cast<int>(copyX_.size()) ? copyX_[static_cast<size_t>(slot)] : nullptr;
}

QImage PreviewPage::picture() const {
    // The drawing, then each visible slot stretched over its place, as the page shows them.
    QImage out = page_->image();
    // With nothing drawn yet there is no image, so a white one of the page's size stands in.
    if (out.isNull()) {
        out = QImage(page_->size(), QImage::Format_ARGB32);
        out.fill(Qt::white);
    }
    out = out.convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&out);
    // isHidden, not isVisible: inside a window that is never shown no child counts as visible,
    // while isHidden tells only whether the slot itself was hidden.
    for (Image *slot : copyX_)
        if (slot && !slot->isHidden() && !slot->pixmap().isNull())
            painter.drawPixmap(slot->geometry(), slot->pixmap());
    return out;
}

} // namespace plat
