/*
 * Paces the feedback of a calculation by the injected clock: begin stamps the start, progress
 * opens and updates the box and serves the event loop, end takes box and pointer away. All three
 * share a nesting depth, so an inner bracket changes nothing but the count.
 */
#include "platform/qt/qt_calculation_indicator.h"

#include <QApplication>
#include <QProgressDialog>

#include <chrono>
#include <utility>

namespace plat {

namespace {
// A run shorter than this shows the pointer alone.
constexpr std::int64_t kBoxAfterMs = 400;
// Painting is served at most this often, so the run spends its time calculating.
constexpr std::int64_t kRepaintEveryMs = 50;
} // namespace

std::int64_t steadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

QtCalculationIndicator::QtCalculationIndicator(Clock now) : now_(std::move(now)) {}
QtCalculationIndicator::~QtCalculationIndicator() = default;

void QtCalculationIndicator::begin(Pointer pointer) {
    if (depth_++ > 0)
        return;
    pointerSet_ = pointer == Pointer::Busy;
    if (pointerSet_)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    begun_ = served_ = now_();
}

void QtCalculationIndicator::progress(const CalculationStage &where) {
    if (depth_ == 0)
        return;
    const std::int64_t now = now_();
    // With calls 30, 60 and 100 ms after begin, only the one at 60 is served; the next is due from
    // 110.
    if (now - served_ < kRepaintEveryMs)
        return;
    served_ = now;
    if (!box_ && now - begun_ >= kBoxAfterMs) {
        box_ = std::make_unique<QProgressDialog>();
        box_->setObjectName("CalculationProgress");
        box_->setWindowTitle("QEL");
        box_->setCancelButton(nullptr);
        box_->setWindowModality(Qt::ApplicationModal);
        box_->setMinimumDuration(0);
        box_->show();
    }
    if (box_) {
        // A stage count of 0 would give the range 0 to 0, which Qt shows as a busy bar without a
        // position.
        box_->setRange(0, where.stages < 1 ? 1 : where.stages);
        box_->setValue(where.reached);
        box_->setLabelText(QString::fromUtf8(where.step));
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtCalculationIndicator::end() {
    if (depth_ == 0 || --depth_ > 0)
        return;
    box_.reset();
    // Qt stacks override cursors, so one is popped only when begin pushed one.
    if (pointerSet_)
        QApplication::restoreOverrideCursor();
    pointerSet_ = false;
}

} // namespace plat
