/*
 * Hosts a chart view made by a loadable module, keeps the model it draws, and turns the view's
 * mouse and focus events into callbacks. Changes to the model reach the screen lazily: Refresh
 * marks the chart stale, and a queued call, a show, a paint or any access through shown() then
 * builds it once. Mouse input arrives through the event filter on the view's viewport and goes on
 * to userEvent, which handles selection and dragging of the plot. Pictures, PNG bytes and printing
 * bypass the shown chart and paint straight from the model.
 */
#include "platform/qt/chart_control.h"

#include "platform/atomic_file.h"
#include "platform/folders.h"
#include "platform/qt/painter_canvas.h"
#include "platform/qt/qt_convert.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace plat {

ChartControl::ChartControl(QWidget *parent) : ChartControl(folders::programFolder(), parent) {}

ChartControl::ChartControl(const std::filesystem::path &moduleFolder, QWidget *parent) : QWidget(parent) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    std::string why;
    if (const ChartModule *module = chartModule(moduleFolder, why)) {
        view_ = module->makeView(*this);
        layout->addWidget(&view_->widget());
        // The viewport supplies the mouse and paint events, the outer widget the focus events;
        // eventFilter tells them apart by the watched object.
        view_->viewport().installEventFilter(this);
        view_->widget().installEventFilter(this);
    } else {
        // The window works on; only its chart is missing.
        missing_ = toQString("The chart cannot be drawn. " + why);
        auto *message = new QLabel(missing_, this);
        message->setWordWrap(true);
        layout->addWidget(message);
    }
    // The control is not visible yet, so this only sets stale_; the first build waits until the
    // control is shown or something asks for the chart.
    Refresh();
}

ChartControl::~ChartControl() {
    // The view reports clicks to this control: it goes first.
    view_.reset();
}

void ChartControl::dataPointClicked(int series, int point) {
    if (onDataPointSelected)
        onDataPointSelected(series, point);
}

void ChartControl::legendEntryClicked(int series) {
    if (onSeriesSelected)
        onSeriesSelected(series);
}

// Without a view stale_ stays set from the constructor on, so later Refresh calls queue nothing.
bool ChartControl::buildIfStale() const {
    if (!stale_ || !view_)
        return false;
    // Cleared before the view is called, so that a nested call to shown() does not start a second
    // build.
    stale_ = false;
    // The view gets the control itself as the receiver of clicks, hence the cast in a const
    // method. The chart must exist before place can lay it out at the current size.
    view_->show(model_, const_cast<ChartControl &>(*this));
    view_->place(model_, size());
    return true;
}

// A pending build runs before the view is handed out. A font set right after Refresh therefore
// lands on the new chart, not on one about to be replaced.
ChartView *ChartControl::shown() const {
    buildIfStale();
    return view_.get();
}

// Flips the y axis, since Qt counts down from the top. At height 200, a plot from (40, 20) to
// (240, 180) gives left 600, bottom 300, right 3600 and top 2700 twips.
qel::ChartRect ChartControl::plotLocation() const {
    constexpr double twipsPerPixel = 15;
    const ChartView *view = shown();
    const QRectF plot = view ? view->plotArea() : QRectF();
    const double h = height();
    return {plot.left() * twipsPerPixel, (h - plot.bottom()) * twipsPerPixel, plot.right() * twipsPerPixel,
            (h - plot.top()) * twipsPerPixel};
}

QObject *ChartControl::shownChart() const {
    const ChartView *view = shown();
    return view ? view->chart() : nullptr;
}

QFont ChartControl::legendFont() const {
    const ChartView *view = shown();
    return view ? view->legendFont() : font();
}

void ChartControl::setLegendFont(const QFont &font) {
    if (ChartView *view = shown())
        view->setLegendFont(font);
}

void ChartControl::setTitlePointSize(double points) {
    if (ChartView *view = shown())
        view->setTitlePointSize(points);
}

void ChartControl::setAxesFont(const QFont &font) {
    if (ChartView *view = shown())
        view->setAxesFont(font);
}

void ChartControl::setAxesPointSize(int points, Qt::Orientations titles) {
    if (ChartView *view = shown())
        view->setAxesPointSize(points, titles);
}

void ChartControl::setCategoryLabelsUpright() {
    if (ChartView *view = shown())
        view->setCategoryLabelsUpright();
}

void ChartControl::keepLabelsWhole() {
    if (ChartView *view = shown())
        view->keepLabelsWhole();
}

void ChartControl::fitBarLabels() {
    if (ChartView *view = shown())
        view->fitBarLabels(QSizeF(size()));
}

void ChartControl::Refresh() {
    // Runs that follow each other redraw the model each time; the chart is built once, for what is shown
    // or asked for: at the next pass of the message loop while the control is visible, else when it shows.
    const bool queued = stale_;
    // stale_ also tells that a build is already due: of three calls in a row on a visible control,
    // only the first queues one. If a paint or a getter builds sooner, the queued call finds
    // stale_ false and does nothing.
    stale_ = true;
    if (!queued && isVisible())
        QMetaObject::invokeMethod(this, [this] { buildIfStale(); }, Qt::QueuedConnection);
}

// Catches up on refreshes made while hidden, for which nothing was queued.
void ChartControl::showEvent(QShowEvent *event) {
    buildIfStale();
    QWidget::showEvent(event);
}

// Does not mark the chart stale: the old one stays on screen until Refresh is called, as after any
// write through model().
void ChartControl::ToDefaults() {
    model_ = qel::ChartModel{};
}

// At 15 twips to the pixel, a left of 120 becomes 8 pixels. A width of 5 would round to 0 and is
// raised to 1.
void ChartControl::setPlacement(double left, double top, double width, double height) {
    constexpr double twipsPerPixel = 15;
    setGeometry(qRound(left / twipsPerPixel), qRound(top / twipsPerPixel),
                std::max(1, static_cast<int>(qRound(width / twipsPerPixel))),
                std::max(1, static_cast<int>(qRound(height / twipsPerPixel))));
}

void ChartControl::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // A stale chart is skipped here because its build places it at the size of that moment.
    if (!stale_ && view_)
        view_->place(model_, event->size());
}

// Only observes: the base class returns false, so the view still receives each event after the
// callbacks have run. view_ is null while the destructor deletes the view, and events arriving
// then go no further than the first test.
bool ChartControl::eventFilter(QObject *watched, QEvent *event) {
    if (!view_)
        return QWidget::eventFilter(watched, event);
    if (watched == &view_->widget() && onFocusChanged &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        onFocusChanged(event->type() == QEvent::FocusIn);
    if (watched == &view_->viewport()) {
        // A picture taken of the control at once (grab) shows the model as it now stands.
        if (event->type() == QEvent::Paint && buildIfStale())
            view_->activateLayout();
        if (event->type() == QEvent::MouseButtonPress && onMouseDown) {
            auto *e = static_cast<QMouseEvent *>(event);
            onMouseDown(e->button(), e->modifiers(), e->position());
        } else if (event->type() == QEvent::MouseMove && onMouseMove) {
            onMouseMove(static_cast<QMouseEvent *>(event)->position());
        }
        userEvent(event);
    }
    return QWidget::eventFilter(watched, event);
}

void ChartControl::userEvent(QEvent *event) {
    // Other events leave before shown(), which could otherwise start a build for each of them.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        break;
    default:
        return;
    }
    ChartView *view = shown();
    if (!view)
        return;
    const QRectF plot = view->plotArea();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const QPointF at = static_cast<QMouseEvent *>(event)->position();
        // These bands keep the corners outside the plot from counting as an axis: a press that is
        // both left of and below the plot selects the chart.
        const bool besideRows = at.y() >= plot.top() && at.y() <= plot.bottom();
        const bool besideColumns = at.x() >= plot.left() && at.x() <= plot.right();
        if (plotMovable_ && plot.contains(at)) {
            constexpr double corner = 8;
            // With the plot's bottom right at (300, 200), a press at (295, 195) resizes (2), while
            // one at (295, 100) moves (1). The press still goes on to the selection below.
            plotDrag_ = at.x() >= plot.right() - corner && at.y() >= plot.bottom() - corner ? 2 : 1;
            dragFrom_ = at;
            plotAtPress_ = plot;
        }
        if (onAxisSelected && besideRows && at.x() < plot.left())
            onAxisSelected(1, 1);
        else if (onAxisSelected && besideRows && at.x() > plot.right())
            onAxisSelected(2, 1);
        else if (onAxisSelected && besideColumns && at.y() > plot.bottom())
            onAxisSelected(0, 1);
        else if (onChartSelected)
            onChartSelected();
        break;
    }
    case QEvent::MouseMove:
        if (plotDrag_ != 0) {
            // Measured from the press and applied to the plot as it was then, so rounding or
            // skipped steps do not add up over a long drag.
            const QPointF by = static_cast<QMouseEvent *>(event)->position() - dragFrom_;
            QRectF next = plotAtPress_;
            if (plotDrag_ == 1)
                next.translate(by);
            else
                next.setBottomRight(next.bottomRight() + by);
            // A rectangle of 10 pixels or less in either direction is ignored, and the last
            // accepted one stays.
            if (next.width() > 10 && next.height() > 10)
                view->setPlotArea(next);
        }
        break;
    case QEvent::MouseButtonRelease:
        if (plotDrag_ != 0) {
            plotDrag_ = 0;
            // The model keeps the place, so that a new size of the control keeps it too.
            model_.plotRectAuto = false;
            // Read back from the view in the model's twips, before onPlotUpdated, so the callback
            // already finds the new place in the model.
            model_.plotRect = plotLocation();
            if (onPlotUpdated)
                onPlotUpdated();
        }
        if (onMouseUp)
            onMouseUp();
        break;
    // Qt sends a press and a release ahead of the double click and another release after it, so
    // the selection callbacks have already run and onMouseUp runs twice.
    case QEvent::MouseButtonDblClick:
        if (onChartActivated)
            onChartActivated(1);
        break;
    default:
        break;
    }
}

// Hands over the model directly and leaves stale_ alone, so a pending build of the shown chart
// stays pending. Without a view the target is still filled white.
void ChartControl::paintTo(QPainter &painter, const QRectF &target) const {
    if (view_) {
        view_->paint(model_, painter, target);
        return;
    }
    painter.fillRect(target, Qt::white);
}

void ChartControl::paintOn(PainterCanvas &canvas, const QRectF &target) const {
    canvas.drawWithPainter([&](QPainter &painter) { paintTo(painter, target); });
}

QImage ChartControl::picture(QSize size) const {
    // An empty size would give a null image, on which a painter cannot begin; at least one pixel
    // is kept.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintTo(painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    // Ends painting before the image is handed to the caller.
    painter.end();
    return image;
}

qel::CanvasPicture ChartControl::canvasPicture(int width, int height) const {
    return toCanvasPicture(picture(QSize(width, height)));
}

void ChartControl::EditCopy() const {
    QGuiApplication::clipboard()->setImage(picture(size()));
}

QByteArray ChartControl::png(QSize size) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture(size).save(&buffer, "PNG");
    return bytes;
}

bool ChartControl::savePng(const QString &file, QSize size) const {
    // Encoded completely in memory before the file is touched; bytes must outlive the string_view
    // made from it below.
    const QByteArray bytes = png(size);
    return replaceFileAtomically(QFile::encodeName(file).toStdString(),
                                 std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
        .ok;
}

} // namespace plat
