/*
 * Draws a bar chart beside the temperature table and translates pointer positions on it into hours
 * and temperature. Form_Activate settles whether the day types are split, and TYpd_Click chooses
 * which of them the bars show. DrawStaples fetches the run's tables again, keeps the resulting
 * bars and paints them into an image. The table calls it before recounting, and the mouse filter
 * reuses the kept scale to turn pixels back into chart units.
 */
#include "results/forms/extrem_tab.h"

#include "common/forms/numeric_boxes.h"
#include "platform/qt/qt_convert.h"
#include "results/forms/extrem_show.h"
#include "results/forms/indoor_run_tables.h"
#include "ui_extrem_tab.h"

#include <QMouseEvent>
#include <QPainter>

namespace qel {

using plat::toQString;

ExtremTab::ExtremTab(IndoorTempSources sources, QWidget *parent)
    : plat::Form(QStringLiteral("ExtremTab"), parent), ui_(std::make_unique<Ui::ExtremTab>()),
      sources_(sources) {
    ui_->setupUi(this);
    adoptControls();
    Ui::ExtremTab &u = *ui_;
    controls_ = gatherIndoorTempControls(*this, u);
    typd_ = {u.TYpd_0, u.TYpd_1};
    value_ = {u.Value_0, u.Value_1, u.Value_2, u.Value_3, u.Value_4};
    makeDialogBox();
    declareIndoorTempBoxes(numericBoxes(*this, sources_.services), controls_);
    // The bars are redrawn at every change of a level box, before the table.
    table_ = std::make_unique<IndoorTempTable>(controls_, sources_, [this] { DrawStaples(); });
    levelsFollowValueType(*this, controls_, *table_);
    connect(u.cancel_knapp, &QPushButton::clicked, this, [this] { Unload(); });
    for (int i = 0; i < 2; ++i) {
        connect(typd_[i], &QPushButton::clicked, this, [this, i] { TYpd_Click(i); });
        // The day-type buttons stay hidden until Form_Activate finds a split.
        typd_[i]->setVisible(false);
    }
    MousePlace()->setVisible(false);
    MousePlace()->setAutoFillBackground(true);
    WT_Text()->setVisible(false);
    // Without tracking, Qt sends move events only while a mouse button is held down, and the
    // read-out would not follow a free pointer.
    Staples_G()->setMouseTracking(true);
    Staples_G()->installEventFilter(this);
    // Loading writes the level boxes, which can already call DrawStaples through the table, so the
    // controls and the connections are in place before it.
    table_->Form_Load();
}

ExtremTab::~ExtremTab() = default;

plat::PictureBox *ExtremTab::Staples_G() const {
    return ui_->Staples_G;
}
plat::PictureBox *ExtremTab::MousePlace() const {
    return ui_->MousePlace;
}
plat::Label *ExtremTab::WT_Text() const {
    return ui_->WT_Text;
}

void ExtremTab::showEvent(QShowEvent *event) {
    plat::Form::showEvent(event);
    if (!activated_) {
        activated_ = true;
        Form_Activate();
    }
}

// Sets the split and the day type before the table is activated, because that activation recounts
// and so redraws the bars from both. The branch without a split does no drawing of its own and
// relies on this. Activation puts the choice back to day type 0.
void ExtremTab::Form_Activate() {
    if (table_->split()) {
        SplitShown = true;
        WT_Text()->setVisible(true);
        typd_[0]->setVisible(true);
        typd_[1]->setVisible(true);
        BarDayType = 0;
        TYpd_Click(0);
    } else {
        SplitShown = false;
        WT_Text()->setVisible(false);
    }
    table_->Form_Activate();
    levelsFollowValue(numericBoxes(*this), controls_, table_->valueType());
}

void ExtremTab::TYpd_Click(int index) {
    // The button of the chosen day type is disabled, which leaves the other one to click and marks
    // the choice.
    typd_[0]->setEnabled(index != 0);
    typd_[1]->setEnabled(index != 1);
    WT_Text()->setCaption(index == 0 ? QStringLiteral("Vardag") : QStringLiteral("Helg"));
    BarDayType = static_cast<std::int16_t>(index);
    DrawStaples();
}

void ExtremTab::DrawStaples() {
    const std::optional<DurationTables> tables = sources_.tables();
    // Without a completed run the bars are a default-made set. SplitShown and BarDayType must be
    // up to date here, as they choose whose hours are counted.
    bars_ = tables ? IndoorHourBarsOf(*tables, SplitShown, BarDayType) : IndoorHourBars{};
    const QSize size = Staples_G()->size();
    // QPainter cannot paint on an image without pixels, so an empty control still gets an image of
    // 1 by 1.
    QImage image(size.isEmpty() ? QSize(1, 1) : size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const double Y = bars_.scale.YMax;
    // The user scale: x from -1.5 to 11, y from 1.01 YMax (top) to -0.1 YMax (bottom).
    auto px = [&](double x) { return (x + 1.5) / 12.5 * image.width(); };
    // Pixels grow downwards while hours grow upwards, hence the subtraction. With Y = 100 and a
    // height of 222, y = 0 lands at 101 / 111 * 222 = 202 and y = 101 at 0. Across, with a width
    // of 250, x = 0 lands at 30 and x = 11 at the right edge, 250. eventFilter holds the inverse
    // of both formulas, so a change here must be made there too.
    auto py = [&](double y) { return (1.01 * Y - y) / (1.11 * Y) * image.height(); };
    QPainter p(&image);
    auto line = [&](double x1, double y1, double x2, double y2, QColor c) {
        p.setPen(c);
        p.drawLine(QPointF(px(x1), py(y1)), QPointF(px(x2), py(y2)));
    };
    if (SplitShown) {
        const QColor border = BarDayType == 0 ? QColor(255, 255, 192) : QColor(255, 192, 192);
        line(11, 1.01 * Y, 11, -0.1 * Y, border);
        line(-1.5, 1.01 * Y, -1.5, -0.1 * Y, border);
        line(-1.5, 1.01 * Y, 11, 1.01 * Y, border);
        line(-1.5, -0.1 * Y, 11, -0.1 * Y, border);
        p.setPen(Qt::black);
        p.drawText(QPointF(px(7.5), py(0.75 * Y)), WT_Text()->Caption());
    }
    // The grid, the axes and the labels, with the split too: its bars are the chosen day type's.
    for (int x = 1; x <= 10; ++x)
        line(x, 0, x, Y, QColor(192, 192, 192));
    // The finer, lighter lines come first, so that the darker ones cover them wherever both fall
    // on the same height.
    for (int y = 0; y <= bars_.scale.YMax; y += bars_.scale.fine)
        line(0, y, 10, y, QColor(224, 224, 224));
    for (int y = 0; y <= bars_.scale.YMax; y += bars_.scale.coarse)
        line(0, y, 10, y, QColor(192, 192, 192));
    line(0, 0, 0, Y, Qt::black);
    line(0, 0, 10, 0, Qt::black);
    p.setPen(Qt::black);
    const QFontMetrics fm(p.font());
    // The text starts 0.2 units left of its grid line to sit roughly under it. drawText takes the
    // baseline, so adding the ascent hangs the text below the given height.
    for (int T = 20; T <= 30; ++T)
        p.drawText(QPointF(px(T - 20.2), py(-0.04 * Y) + fm.ascent()), QString::number(T));
    for (int y = 0; y <= bars_.scale.YMax; y += bars_.scale.coarse)
        p.drawText(QPointF(px(-1.4), py(y - 0.004 * Y) + fm.ascent() / 2.0), QString::number(y));
    // The day part stands on top of the night part. A bar with T = 23.4, night = 300 and day = 200
    // starts at x = 3.4 and is 0.1 wide; its night part runs from 0 to 300 and its day part from
    // 300 to 500, the total.
    for (int i = 0; i < bars_.count; ++i) {
        const IndoorHourBars::Bar &b = bars_.bars[i];
        const double x = b.T - 20;
        const QRectF night(QPointF(px(x), py(b.night)), QPointF(px(x + 0.1), py(0)));
        const QRectF day(QPointF(px(x), py(b.night + b.day)), QPointF(px(x + 0.1), py(b.night)));
        p.fillRect(night, QColor(128, 128, 128));
        p.fillRect(day, QColor(192, 192, 192));
        p.setPen(Qt::black);
        p.drawRect(night);
        p.drawRect(day);
    }
    p.end();
    Staples_G()->setImage(image);
    Staples_G()->refresh();
}

void ExtremTab::Staples_G_MouseMove(double x, double y) {
    MousePlace()->setVisible(true);
    const std::optional<DurationTables> tables = sources_.tables();
    // Without a completed run the captions keep what they held.
    if (!tables)
        return;
    const HourReadout r =
        HourReadoutAt(*tables, x, y, SplitShown, BarDayType, sources_.services.numberFormat().decimalSign);
    value_[0]->setCaption(toQString(r.total));
    value_[1]->setCaption(toQString(r.day));
    value_[2]->setCaption(toQString(r.night));
    value_[3]->setCaption(toQString(r.temperature));
    value_[4]->setCaption(toQString(r.hours));
}

bool ExtremTab::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Staples_G() && event->type() == QEvent::MouseMove) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const double W = std::max(1, Staples_G()->width());
        const double H = std::max(1, Staples_G()->height());
        const double Y = bars_.scale.YMax;
        // Inverse of the scale in DrawStaples, using the YMax of the bars last drawn so that the
        // figures match the picture. With a width of 250, a height of 222 and YMax = 100, the
        // pointer at (100, 102) gives x = -1.5 + 5 = 3.5, which is 23.5 °C, and y = 101 - 51 = 50
        // hours.
        Staples_G_MouseMove(-1.5 + mouse->position().x() / W * 12.5,
                            1.01 * Y - mouse->position().y() / H * 1.11 * Y);
    }
    // The move is observed and not consumed: the event goes on to the base class.
    return plat::Form::eventFilter(watched, event);
}

void showExtremTab(IndoorTempSources sources) {
    plat::showModal(new ExtremTab(std::move(sources)));
}

} // namespace qel
