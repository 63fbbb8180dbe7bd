#include "tools/forms/calc_show.h"

#include "platform/qt/back_colour.h"
#include "settings/form_texts.h"
#include "settings/language.h"
#include "ui_calc_show.h"

#include <QFrame>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qel {

CalcShow::CalcShow(Language &language, QWidget *parent)
    : plat::Form(QStringLiteral("CALCSHOW"), parent), ui_(std::make_unique<Ui::CALCSHOW>()) {
    ui_->setupUi(this);
    // It offers no commands: the pointer goes through it to what lies under it, and showing it leaves the
    // window the user works in active.
    setWindowFlags(windowFlags() | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Filled by palette: opaque, so a repaint of the bar paints neither the trough behind it nor a style
    // sheet's own style.
    plat::setBackColour(ui_->FV, QColor(255, 0, 0));
    adoptControls();
    load(language);
}

void CalcShow::load(Language &language) {
    // The heading has a built-in default the window stores when the language file lacks it.
    constexpr int kProgressHeading = 5298;
    DefaultLanguageString(language, kProgressHeading, "BERÄKNING PÅGÅR");
    ui_->descr->setText(QString::fromStdString(language.Strings(kProgressHeading)));
    setShare(0);
}

CalcShow::~CalcShow() = default;

QLabel *CalcShow::descr() const {
    return ui_->descr;
}
QFrame *CalcShow::FV() const {
    return ui_->FV;
}

void CalcShow::setShare(double share) {
    barTwips_ = share * kFullBarTwips;
    // Most classes move the bar by less than a pixel: only a bar that looks different is painted.
    const int pixels = plat::twipsToPixels(barTwips_);
    if (pixels == barPixels_)
        return;
    barPixels_ = pixels;
    QFrame &bar = *ui_->FV;
    const int was = bar.width();
    bar.resize(pixels, bar.height());
    // Painted at once, as the run goes on without serving the message loop here; only the strip between
    // the bar's old and new end looks different, so the heading and the trough are left as drawn.
    if (isVisible())
        ui_->FR->repaint(bar.x() + std::min(was, pixels), bar.y(), std::abs(pixels - was), bar.height());
}

// Counts the times the window system says a window came onto the screen, and calls back after each.
class CalcShowOnScreen : public QObject {
public:
    explicit CalcShowOnScreen(std::function<void()> came) : came_(std::move(came)) {}
    int times() const { return times_; }
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Expose) {
            const bool exposed = static_cast<QWindow *>(watched)->isExposed();
            if (exposed && !exposed_) {
                ++times_;
                QMetaObject::invokeMethod(this, came_, Qt::QueuedConnection);
            }
            exposed_ = exposed;
        }
        return false;
    }

private:
    std::function<void()> came_;
    int times_ = 0;
    bool exposed_ = false;
};

CalcShowProgress::CalcShowProgress(RequiredFunction<Language &()> language) : language_(language) {}

CalcShowProgress::~CalcShowProgress() = default;

void CalcShowProgress::begin() {
    closed_ = false;
    if (window_)
        window_->load(language_());
    else
        window_ = std::make_unique<CalcShow>(language_());
    if (!window_->isVisible()) {
        if (!onScreen_) {
            // Watched from before its first show, so no word of it is missed.
            window_->winId();
            onScreen_ = std::make_unique<CalcShowOnScreen>([this] { hideIfClosed(); });
            window_->windowHandle()->installEventFilter(onScreen_.get());
        }
        window_->show();
        ++shows_;
    }
    // Shown again, a window keeps its old place in the stack: under the main window shown since.
    window_->raise();
    window_->setShare(0);
    window_->repaint(); // an empty bar is no change, yet the new window must show
}

void CalcShowProgress::classDone(double share) {
    if (!window_)
        return;
    window_->setShare(share);
    if (optionalSeen)
        optionalSeen(*window_);
}

void CalcShowProgress::end() {
    if (!window_ || closed_)
        return;
    closed_ = true;
    QMetaObject::invokeMethod(window_.get(), [this] { hideIfClosed(); }, Qt::QueuedConnection);
}

void CalcShowProgress::hideIfClosed() {
    if (!closed_)
        return;
    // Taken off the screen before the window system's word that the last call put it there, the window
    // would count as on the screen when that word came: it goes once the word is in.
    if (onScreen_->times() < shows_)
        return;
    closed_ = false;
    window_->hide();
}

} // namespace qel
