#include "platform/qt/qt_calculation_indicator.h"

#include <QApplication>
#include <QProgressDialog>

namespace plat {

namespace {
// A run shorter than this shows the pointer alone.
constexpr qint64 kBoxAfterMs = 400;
// Painting is served at most this often, so the run spends its time calculating.
constexpr qint64 kRepaintEveryMs = 50;
} // namespace

QtCalculationIndicator::QtCalculationIndicator() = default;
QtCalculationIndicator::~QtCalculationIndicator() = default;

void QtCalculationIndicator::begin(Pointer pointer) {
    if (depth_++ > 0)
        return;
    pointerSet_ = pointer == Pointer::Busy;
    if (pointerSet_)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    sinceBegin_.start();
    sinceRepaint_.start();
}

void QtCalculationIndicator::progress(const CalculationStage &where) {
    if (depth_ == 0 || sinceRepaint_.elapsed() < kRepaintEveryMs)
        return;
    sinceRepaint_.restart();
    if (!box_ && sinceBegin_.elapsed() >= kBoxAfterMs) {
        box_ = std::make_unique<QProgressDialog>();
        box_->setObjectName("CalculationProgress");
        box_->setWindowTitle("QEL");
        box_->setCancelButton(nullptr);
        box_->setWindowModality(Qt::ApplicationModal);
        box_->setMinimumDuration(0);
        box_->show();
    }
    if (box_) {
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
    if (pointerSet_)
        QApplication::restoreOverrideCursor();
    pointerSet_ = false;
}

} // namespace plat
