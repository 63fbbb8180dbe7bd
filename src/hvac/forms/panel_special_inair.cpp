/*
 * Shows one SpecialInletPanel state as value boxes, a check box, texts and a drawn curve. open
 * fills state_ with the function that fits the mode, and showState copies it to the widgets; edits
 * go the other way through ChangeSpecialValue and ClickMoreFlowWinter, which get both state_ and
 * the caller's values. Until open has supplied those values the edit handlers do nothing. Focus
 * changes of the boxes reach the owner through valueFocus.
 */
#include "hvac/forms/panel_special_inair.h"

#include "platform/qt/qt_convert.h"
#include "ui_panel_special_inair.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace qel {

using plat::toQString;

namespace {

// The panel's lines in pixels (the layout's twips over 15): axes, dashed guides and the two curves.
struct Segment {
    int x1, y1, x2, y2;
};
constexpr Segment kAxes[] = {{200, 16, 200, 280}, {112, 200, 624, 200}};
// The upright guides stand at x 240 and 440, where both curves bend; the level one lies on their
// upper plateau at y 80.
constexpr Segment kGuides[] = {{240, 192, 240, 48}, {440, 192, 440, 32}, {184, 80, 432, 80}};
// Widget y grows downwards, so going from y 160 to y 80 is a climb. kFalling has the same x values
// with the two levels swapped.
constexpr Segment kRising[] = {{184, 160, 240, 160}, {240, 160, 440, 80}, {440, 80, 592, 80}};
constexpr Segment kFalling[] = {{184, 80, 240, 80}, {240, 80, 440, 160}, {440, 160, 592, 160}};

} // namespace

SpecialInairPanel::SpecialInairPanel(const Services &services, QWidget *parent)
    : QFrame(parent), services_(services) {
    Ui::SpecialInairPanel ui;
    ui.setupUi(this);
    SpecialInairValue = {ui.SpecialInairValue_0, ui.SpecialInairValue_1, ui.SpecialInairValue_2,
                         ui.SpecialInairValue_3};
    MoreFlowWinter = ui.MoreFlowWinter;
    SpecialInairOK = ui.SpecialInairOK;
    InfoText = ui.InfoText;
    Xax = ui.Xax;
    Yax = ui.Yax;
    Label11 = ui.Label11;
    SpecialInairLabel = {ui.SpecialInairLabel_0, ui.SpecialInairLabel_1};
    setObjectName("SpecialInairPanel");
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    MoreFlowWinter->hide();
    hide();
    for (int i = 0; i < 4; ++i) {
        QLineEdit *box = SpecialInairValue[static_cast<std::size_t>(i)];
        // QLineEdit has no signal for gaining focus, so the panel watches the boxes' events in
        // eventFilter.
        box->installEventFilter(this);
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString &text) {
            if (writing_ || !values_)
                return;
            // Only the user's typing stores; typing means the box has the focus.
            setFocused(true);
            ChangeSpecialValue(state_, i, text.toStdString(), *values_, services_);
        });
    }
    // clicked is not emitted by setChecked, so showState cannot trigger this. Unlike the typing
    // handler, this one shows the whole state again afterwards.
    connect(MoreFlowWinter, &QCheckBox::clicked, this, [this](bool checked) {
        if (writing_ || !values_)
            return;
        ClickMoreFlowWinter(state_, checked, *values_, services_);
        showState();
    });
    connect(SpecialInairOK, &QPushButton::clicked, this, [this] {
        // Cleared together with the widget, so that model() does not report a hidden panel as
        // visible.
        state_.visible = false;
        hide();
    });
}

void SpecialInairPanel::open(SpecialPanelMode mode, SpecialValues &values,
                             const SpecialPanelFlowTexts &flows) {
    // Only the address is kept: the object must live as long as the boxes can be edited. Opening
    // again with another object turns the handlers to that one.
    values_ = &values;
    switch (mode) {
    case SpecialPanelMode::OutdoorFlow:
        OpenOutdoorFlowPanel(state_, values, flows, services_);
        break;
    case SpecialPanelMode::IndoorFlow:
        OpenIndoorFlowPanel(state_, values, flows, services_);
        break;
    case SpecialPanelMode::InletAir:
        OpenInletAirPanel(state_, values, services_);
        break;
    }
    showState();
    move(0, 0);
    show();
    raise();
}

void SpecialInairPanel::setFocused(bool on) {
    // Only a change is reported, so typing in a box that already has the focus does not call
    // valueFocus again. Moving from one box to the next gives FocusOut and then FocusIn, hence a
    // call with false followed by one with true.
    if (state_.valueFocused == on)
        return;
    state_.valueFocused = on;
    // The callback is optional; calling an empty std::function would throw.
    if (valueFocus)
        valueFocus(on);
}

bool SpecialInairPanel::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn)
        setFocused(true);
    else if (event->type() == QEvent::FocusOut)
        setFocused(false);
    // The event is only observed, and passing it on lets the box still handle its own focus.
    return QFrame::eventFilter(watched, event);
}

void SpecialInairPanel::showState() {
    writing_ = true;
    for (int i = 0; i < 4; ++i) {
        QLineEdit *box = SpecialInairValue[static_cast<std::size_t>(i)];
        const auto k = static_cast<std::size_t>(i);
        // Rewriting an equal text would move the cursor of the box being edited.
        if (box->text().toStdString() != state_.value[k])
            box->setText(toQString(state_.value[k]));
        box->setEnabled(state_.enabled[k]);
    }
    QCheckBox *winter = MoreFlowWinter;
    winter->setVisible(state_.moreFlowWinterVisible);
    winter->setChecked(state_.moreFlowWinter);
    const std::pair<QLabel *, const std::string *> labels[] = {{InfoText, &state_.infoText},
                                                               {Xax, &state_.xAxis},
                                                               {Yax, &state_.yAxis},
                                                               {SpecialInairLabel[0], &state_.xCaption},
                                                               {SpecialInairLabel[1], &state_.yCaption},
                                                               {Label11, &state_.explanation}};
    for (const auto &[label, text] : labels)
        label->setText(toQString(*text).replace("\r\n", "\n"));
    writing_ = false;
    // The curve is not a widget: paintEvent chooses it from state_.fallingCurve, so a new state
    // needs a repaint of the panel itself.
    update();
}

void SpecialInairPanel::paintEvent(QPaintEvent *event) {
    QFrame::paintEvent(event);
    QPainter p(this);
    const auto draw = [&p](const auto &segments) {
        for (const Segment &s : segments)
            p.drawLine(s.x1, s.y1, s.x2, s.y2);
    };
    p.setPen(QPen(Qt::black, 1));
    draw(kAxes);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    draw(kGuides);
    p.setPen(QPen(Qt::black, 2));
    if (state_.fallingCurve)
        draw(kFalling);
    else
        draw(kRising);
}

} // namespace qel
