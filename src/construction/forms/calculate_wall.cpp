/*
 * Draws a wall of panes from a typed count and works out a mean U-value from a small table; the
 * two halves share only the window. A new count rebuilds the rectangles in layers_, which both the
 * drawing and the search under the pointer then read. Mouse moves arrive through the event filter,
 * are turned into drawing units and end in a redraw with the part marked. In the table, edits in
 * the boxes go straight into the current entry and renew the mean. The flag filling_ is set while
 * code fills the list or boxes, so that their signals are not taken for user input.
 */
#include "construction/forms/calculate_wall.h"

#include "common/format_pattern.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "construction/forms/construction_windows_state.h"
#include "platform/qt/form_controls.h"
#include "platform/vb.h"
#include "ui_calculate_wall.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

// The wall takes 0 to 100 across, which leaves a margin of 10 units on both sides. Draw scales the
// canvas with these limits and drawingPoint inverts them, so both must use the same ones or the
// pointer would hit the wrong part.
constexpr double kLeft = -10, kRight = 110, kBottom = 100;

// A count typed as text; whatever is no number counts as none.
double typedCount(const QString &text, const Services &services) {
    const double n = NumValue(text.toStdString(), services);
    return std::isfinite(n) ? n : 0;
}

// Hatches 2..7 for panes 1..6, then 1..7 again.
std::int16_t paneStyle(int pane) {
    // Pane 6 gets 7, pane 7 starts again at 1, pane 13 gets 7 and pane 14 gets 1. Style 0 is never
    // given.
    return static_cast<std::int16_t>(pane <= 6 ? pane + 1 : (pane - 7) % 7 + 1);
}

} // namespace

CalculateWall::CalculateWall(State &, const Language &language, const Services &services, QWidget *parent)
    : plat::Form(QStringLiteral("CalculateWall"), parent), language_(language), services_(services) {
    ui_ = std::make_unique<Ui::CalculateWall>();
    ui_->setupUi(this);
    adoptControls();
    // A calculator: nothing is stored, the boxes only show which input the figures could not read.
    NumericBoxes &boxes = numericBoxes(*this, services_);
    // The box accepts more than kMaxPanes; NrOfPane_Change answers the counts above that limit
    // with a message.
    boxes.number(ui_->NrOfPane, boxRange("NrOfPane", 0, 1000), "NrOfPane");
    boxes.words(ui_->NameText);
    boxes.number(ui_->UValText, "Qe_Wall(0, 2)", "UValText");
    boxes.number(ui_->AreaText, "Qe_Wall(0, 0)", "AreaText");
    auto *pane = ui_->Pane;
    // Without tracking, Qt sends mouse moves only while a button is held down.
    pane->setMouseTracking(true);
    pane->installEventFilter(this);
    pane->setBlankWhite(true);
    connect(ui_->NrOfPane, &QLineEdit::textChanged, this, [this] { NrOfPane_Change(); });
    connect(ui_->NameText, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (filling_)
            return;
        entries_[static_cast<size_t>(current_)].name = t.toStdString();
        if (QListWidgetItem *item = ui_->EntryList->item(current_))
            item->setText(t);
    });
    // Both boxes share one handler, told apart by the member pointer. Text that is no number
    // counts as 0, and the mean is renewed at each change.
    for (auto [box, field] : {std::pair{ui_->UValText, &Entry::UVal}, std::pair{ui_->AreaText, &Entry::area}})
        connect(box, &QLineEdit::textChanged, this, [this, field](const QString &t) {
            if (filling_)
                return;
            const double v = NumValue(t.toStdString(), services_);
            entries_[static_cast<size_t>(current_)].*field = static_cast<float>(std::isfinite(v) ? v : 0);
            Calc();
        });
    connect(ui_->EntryList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!filling_)
            SelectEntry(row);
    });
    connect(ui_->AddEntry, &QPushButton::clicked, this, [this] { AddEntry(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    // entries_ starts with one empty entry, so the list needs one empty row to match it. The guard
    // keeps SelectEntry from running for this first row; current_ is already 0.
    filling_ = true;
    ui_->EntryList->addItem(QString());
    ui_->EntryList->setCurrentRow(0);
    filling_ = false;
    Calc();
    TranslateFormTexts(*this, language_);
}

CalculateWall::~CalculateWall() = default;

// The bytes run blue, green, red: 0xFF0000 is blue and 0xFF is red. Parts 1 and 5 and those above
// 9 have no colour of their own and become black.
RgbColor CalculateWall::GB(int j) {
    switch (j) {
    case 2:
        return 0xFF0000;
    case 3:
        return 0xFF;
    case 4:
        return 0xFF00;
    case 6:
        return 0xFFFF;
    case 7:
        return 0xFF00FF;
    case 8:
        return 0x404080;
    case 9:
        return 0xC0C0C0;
    default:
        return 0;
    }
}

// Panes and parts count from 1 and lie in one flat vector with kMaxParts + 1 places per pane: pane
// 2, part 3 is at 2 * 101 + 3 = 205. The range is checked first because operator[] does not check
// it.
const MSkikt &CalculateWall::Layer(int pane, int part) const {
    if (pane < 1 || pane > kMaxPanes || part < 1 || part > kMaxParts)
        throw vb::SubscriptOutOfRange();
    return layers_[static_cast<size_t>(pane * (kMaxParts + 1) + part)];
}

// Gives whole panes within 0 to kMaxPanes: 2.7 gives 2, and 0.5 gives 0. The upper limit keeps the
// loops over panes inside parts_ and layers_.
int CalculateWall::paneCount() const {
    const double n = typedCount(ui_->NrOfPane->text(), services_);
    return n < 1 ? 0 : static_cast<int>(std::min<double>(std::floor(n), kMaxPanes));
}

void CalculateWall::NrOfPane_Change() {
    const double typed = typedCount(ui_->NrOfPane->text(), services_);
    // Too large a count puts the message where the pane number is otherwise shown, and returns
    // before the layers or the drawing are touched.
    if (typed > kMaxPanes) {
        ui_->skt->setText(QString::fromStdString(services_.text(7730)));
        return;
    }
    const int n = paneCount();
    for (int i = 1; i <= n; ++i)
        parts_[static_cast<size_t>(i)] = 1;
    // Has to follow the loop, which would set pane 2 back to one part. The element exists whatever
    // the count is.
    parts_[2] = 3;
    for (int i = 1; i <= n; ++i) {
        const int p = parts_[static_cast<size_t>(i)];
        for (int j = 1; j <= p; ++j) {
            MSkikt &s = layers_[static_cast<size_t>(i * (kMaxParts + 1) + j)];
            s.Style = paneStyle(i);
            // With 4 panes, pane 2 runs from 25 to 50 across. With 3 parts, part 2 runs from 33.3
            // to 66.7 down.
            s.Xmin = static_cast<float>(100.0 * (i - 1) / typed);
            s.Xmax = static_cast<float>(100.0 * i / typed);
            s.Ymin = static_cast<float>(100.0 * (j - 1) / p);
            s.Ymax = static_cast<float>(100.0 * j / p);
            s.color = GB(j);
        }
    }
    Draw();
}

void CalculateWall::Draw() {
    auto *pane = ui_->Pane;
    Canvas &c = pane->canvas();
    c.scale(kLeft, 0, kRight, kBottom);
    c.cls();
    const int n = paneCount();
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= parts_[static_cast<size_t>(i)]; ++j) {
            const MSkikt &s = Layer(i, j);
            // Clamped so that the stored number is a valid FillStyle before the cast.
            c.setFillStyle(static_cast<FillStyle>(std::clamp<int>(s.Style, 0, 7)));
            c.setFillColor(s.color);
            c.box(s.Xmin, s.Ymin, s.Xmax, s.Ymax, false);
        }
    c.setFillColor(255);
    pane->refresh();
}

std::optional<std::pair<int, int>> CalculateWall::PartAt(double x, double y) const {
    const int n = paneCount();
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= parts_[static_cast<size_t>(i)]; ++j) {
            const MSkikt &s = Layer(i, j);
            // The edges count as inside, so neighbours share their border. With 2 panes, x = 50
            // lies in both and pane 1 wins, being searched first.
            if (s.Xmin <= x && x <= s.Xmax && s.Ymin <= y && y <= s.Ymax)
                return std::pair{i, j};
        }
    return std::nullopt;
}

void CalculateWall::PointAt(double x, double y) {
    const auto found = PartAt(x, y);
    // Outside the wall, the last marked part and its numbers stay shown.
    if (!found)
        return;
    const auto [i, j] = *found;
    const MSkikt &s = Layer(i, j);
    // Redraws the whole wall to remove the circle left by the previous part.
    Draw();
    auto *pane = ui_->Pane;
    Canvas &c = pane->canvas();
    c.setFillStyle(static_cast<FillStyle>(std::clamp<int>(s.Style, 0, 7)));
    c.setFillColor(s.color);
    // The largest circle that fits the part: for a part 25 wide and 100 high the radius is 12.5.
    c.circle((s.Xmin + s.Xmax) / 2, (s.Ymin + s.Ymax) / 2, std::min(s.Xmax - s.Xmin, s.Ymax - s.Ymin) / 2);
    c.setFillColor(255);
    pane->refresh();
    ui_->skt->setText(QString::number(i));
    ui_->vps->setText(QString::number(j));
    auto *shape = ui_->vpp;
    Canvas &v = shape->canvas();
    // The sample has its own canvas with a unit scale; the box leaves a margin of 0.05 all round.
    v.scale(0, 0, 1, 1);
    v.cls();
    v.setFillStyle(static_cast<FillStyle>(std::clamp<int>(s.Style, 0, 7)));
    v.setFillColor(s.color);
    v.box(0.05, 0.05, 0.95, 0.95, false);
    shape->refresh();
}

std::pair<double, double> CalculateWall::drawingPoint(QPointF pixel) const {
    const QWidget *pane = ui_->Pane->asWidget();
    // At least 1, so that a pane without size does not divide by zero.
    const double w = std::max(1, pane->width()), h = std::max(1, pane->height());
    // In a pane 600 pixels wide, pixel 50 gives -10 + 50 / 600 * 120 = 0, the left edge of the
    // wall.
    return {kLeft + pixel.x() / w * (kRight - kLeft), pixel.y() / h * kBottom};
}

bool CalculateWall::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ui_->Pane->qobject() && event->type() == QEvent::MouseMove) {
        const auto [x, y] = drawingPoint(static_cast<QMouseEvent *>(event)->position());
        PointAt(x, y);
        // The move is used up here; other events go on to the base class.
        return true;
    }
    return plat::Form::eventFilter(watched, event);
}

void CalculateWall::Calc() {
    double sa = 0, sua = 0;
    for (const Entry &e : entries_) {
        sa += e.area;
        sua += static_cast<double>(e.UVal) * e.area;
    }
    // The tiny addend gives 0 instead of a division by zero when no area is entered. Example: 0.2
    // over 30 m² and 1.2 over 10 m² give 18 / 40 = 0.45.
    ui_->Resulttesx->setText(QString::fromStdString(Format(sua / (1e-16 + sa), "0.00")));
}

void CalculateWall::AddEntry() {
    // A full table ignores the button.
    if (static_cast<int>(entries_.size()) >= kMaxEntries)
        return;
    entries_.emplace_back();
    auto *list = ui_->EntryList;
    // Clearing the list changes its current row, which must not reach SelectEntry while the rows
    // are being rebuilt.
    filling_ = true;
    list->clear();
    for (const Entry &e : entries_)
        list->addItem(QString::fromStdString(e.name));
    filling_ = false;
    // Done after the guard is released, so that the row change runs SelectEntry, which makes the
    // new entry current and loads its boxes.
    list->setCurrentRow(list->count() - 1);
    Calc();
}

void CalculateWall::SelectEntry(int index) {
    // A list without a current row reports -1.
    if (index < 0 || index >= static_cast<int>(entries_.size()))
        return;
    current_ = index;
    const Entry &e = entries_[static_cast<size_t>(index)];
    // The boxes are filled one after another; without the guard each would write back into the
    // entry and renew the mean.
    filling_ = true;
    ui_->NameText->setText(QString::fromStdString(e.name));
    // The numbers are written with the decimal sign from the same services that NumValue is given
    // when the boxes are read.
    const std::string sign = services_.numberFormat().decimalSign;
    ui_->UValText->setText(QString::fromStdString(vb::CStr(e.UVal, sign)));
    ui_->AreaText->setText(QString::fromStdString(vb::CStr(e.area, sign)));
    filling_ = false;
}

void showCalculateWall(ConstructionWindowsState &windows, const Language &language,
                       const Services &services) {
    windows.calculateWall().load(language, services).showInFront();
}

} // namespace qel
