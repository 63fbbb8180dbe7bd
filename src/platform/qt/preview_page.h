#pragma once
// The preview page: the off-screen page a printout is drawn on while screen print is set, 6300 by 9000
// twips on a white ground, with the eleven picture slots CopyX(0..10) lying on it. It is never shown
// itself; the print preview shows pictures of it.
#include "platform/qt/form_controls.h"
#include "platform/qt/print_ports.h"

#include <QImage>
#include <QWidget>

#include <memory>

namespace plat {

class PreviewPage {
public:
    static constexpr int kWidthTwips = 6300;
    static constexpr int kHeightTwips = 9000;

    PreviewPage();
    ~PreviewPage();
    PreviewPage(const PreviewPage &) = delete;
    PreviewPage &operator=(const PreviewPage &) = delete;

    // Page: the drawing surface the print engine prepares and draws on.
    qel::Canvas &canvas();
    // CopyX(0..10).
    QtPreviewImages &images() { return *images_; }
    Image *CopyX(int slot) const;
    // What the page shows now: the drawing with the visible pictures over it.
    QImage picture() const;

private:
    std::unique_ptr<QWidget> holder_; // the never-shown window
    PictureBox *page_ = nullptr;
    QtPreviewImages::Slots copyX_{};
    std::unique_ptr<QtPreviewImages> images_;
};

} // namespace plat
