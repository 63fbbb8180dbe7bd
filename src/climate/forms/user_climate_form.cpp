/*
 * Changes the working climate by typed temperature levels and draws the chosen duration curves.
 * The period and diagram buttons select combinations of day part and kind; a level button applies
 * its level to each of them and then redraws. Rita_kurva settles the scale, stores the edges that
 * toPixel reads, paints the grid into the picture's image and lets DrawCurv lay the curves on top
 * one by one. Vertical values count half degrees throughout the drawing, so 20 °C is y = 40.
 */
#include "climate/forms/user_climate_form.h"

#include "climate/climate_globals.h"
#include "climate/climate_text.h"
#include "climate/forms/climate_windows_state.h"
#include "climate/user_climate.h"
#include "common/forms/file_dialog.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/number_input.h"
#include "platform/qt/form_arrays.h"
#include "settings/language.h"
#include "ui_user_climate_form.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qel {

UserClimate::UserClimate(State &, ClimateGlobals &g, WorkingClimate &work, const Language &language,
                         const Services &services, WindowDesktop &desktop)
    : Form("UserClimate"), g_(g), work_(work), language_(language), services_(services), desktop_(desktop) {
    ui_ = std::make_unique<Ui::UserClimate>();
    ui_->setupUi(this);
    adoptControls();
    Autoscale_ = {ui_->Autoscale_0, ui_->Autoscale_1};
    Diagram_ = {ui_->Diagram_0, ui_->Diagram_1, ui_->Diagram_2};
    Mode_ = {ui_->Mode_0, ui_->Mode_1, ui_->Mode_2, ui_->Mode_3};
    Modescreen_ = {ui_->Modescreen_0, ui_->Modescreen_1, ui_->Modescreen_2, ui_->Modescreen_3};
    Period_ = {ui_->Period_0, ui_->Period_1, ui_->Period_2};
    Kurva = ui_->Kurva;
    // The curves' image is drawn at the box's size and shown stretched over it.
    Kurva->setStretched(true);
    // Rita_kurva and DrawCurv paint on copies of this image and keep its size, so it has to exist
    // before the first drawing at the end of the constructor.
    Kurva->setImage(QImage(Kurva->size(), QImage::Format_RGB32));

    // The levels are climate temperatures, the level count that of the list, the manual scale's limits
    // within the class range. The level list's own boxes are shown only, never read.
    NumericBoxes &boxes = numericBoxes(*this, services_);
    const InputRange level = boxRange("OneLevelTemp", -60, 60, "°C");
    boxes.number(ui_->OneLevelTemp, level, ui_->Label1_0);
    boxes.number(ui_->OneLevelColdTemp, level, ui_->Label1_2);
    boxes.number(ui_->Text3, boxRange("Text3", 2, 999), ui_->Label4);
    const InputRange scale = boxRange("maxv", -100, 100, "°C");
    boxes.number(ui_->maxv, scale, ui_->Label8);
    boxes.number(ui_->minv, scale, ui_->Label9);
    for (plat::TextBox *shown : {ui_->Text1, ui_->Text2, ui_->Text4})
        boxes.words(shown);

    // Qt emits clicked for the user's clicks, not when code sets a button's state, so code that
    // changes a choice has to call Rita_kurva itself. The argument 1 is not read.
    auto redraw = [this](int) { Rita_kurva(1); };
    plat::onEach(Period_, &QRadioButton::clicked, this, redraw);
    plat::onEach(Diagram_, &QRadioButton::clicked, this, redraw);
    plat::onEach(Autoscale_, &QRadioButton::clicked, this, redraw);
    connect(ui_->Command1, &QPushButton::clicked, this, [this] { Rita_kurva(1); });
    connect(ui_->maxv, &QLineEdit::textChanged, this, [this] { Rita_kurva(1); });
    connect(ui_->minv, &QLineEdit::textChanged, this, [this] { Rita_kurva(1); });
    plat::onEach(Mode_, &QRadioButton::clicked, this, [this](int i) { Mode_Click(i); });
    connect(ui_->Text3, &QLineEdit::textChanged, this, [this] { Text3_Change(); });
    connect(ui_->DoOneLevel, &QPushButton::clicked, this, [this] {
        // A refused entry leaves the climate as it was; otherwise every chosen combination is
        // changed before the single redraw.
        if (!levelTaken(ui_->OneLevelTemp))
            return;
        for (auto c : userclimate::chosenCombinations(selected(Period_), selected(Diagram_)))
            DoOneTemp(c.dayPart, c.kind);
        Rita_kurva(1);
    });
    connect(ui_->DoOneLevelCold, &QPushButton::clicked, this, [this] {
        if (!levelTaken(ui_->OneLevelColdTemp))
            return;
        for (auto c : userclimate::chosenCombinations(selected(Period_), selected(Diagram_)))
            DoOneTempCold(c.dayPart, c.kind);
        Rita_kurva(1);
    });
    connect(ui_->ImpK, &QPushButton::clicked, this, [this] { showImportExport(true); });
    connect(ui_->ExpK, &QPushButton::clicked, this, [this] { showImportExport(true); });
    connect(ui_->ImpExportOk, &QPushButton::clicked, this, [this] { showImportExport(false); });
    connect(ui_->ImpExportCancel, &QPushButton::clicked, this, [this] { showImportExport(false); });
    connect(ui_->load, &QPushButton::clicked, this, [this] { desktop_.askFile(this, {}); });
    connect(ui_->store, &QPushButton::clicked, this, [this] {
        FileDialogRequest request;
        request.save = true;
        desktop_.askFile(this, request);
    });
    connect(ui_->Aktivate, &QPushButton::clicked, this, [this] { Unload(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });

    TranslateFormTexts(*this, language_);
    Rita_kurva(1);
}

UserClimate::~UserClimate() = default;

// The first pressed button wins and -1 means none is pressed. For the scale buttons, -1 leads to
// the manual scale in Rita_kurva.
template <std::size_t N> int UserClimate::selected(const std::array<plat::OptionButton *, N> &buttons) {
    for (std::size_t i = 0; i < N; ++i)
        if (buttons[i]->Value())
            return static_cast<int>(i);
    return -1;
}

void UserClimate::Mode_Click(int index) {
    for (plat::PictureBox *panel : Modescreen_)
        panel->hide();
    Modescreen_.at(static_cast<size_t>(index))->show();
    // The list is otherwise rebuilt on an edit of Text3, so opening its panel has to build it from
    // the text already there.
    if (index == 1)
        Text3_Change();
}

void UserClimate::Text3_Change() {
    auto *cover = ui_->DontshowSelect2;
    auto n = userclimate::levelCount(ui_->Text3->BoxText().toStdString());
    // An unusable count covers the list instead of clearing it; the old rows stay underneath until
    // a usable count arrives.
    if (!n) {
        cover->show();
        cover->raise();
        return;
    }
    auto *levels = ui_->nivånr;
    levels->Clear();
    const QString level = QString::fromStdString(language_.Strings(3109));
    for (int i = 1; i <= *n; ++i)
        levels->AddItem(level + QString::number(i));
    levels->setListIndex(0);
    cover->hide();
}

bool UserClimate::levelTaken(plat::TextBox *box) {
    // The check takes in the boxes under the same parent, not just the one passed.
    return numericBoxes(*this).allValid(box->parentWidget());
}

void UserClimate::showImportExport(bool show) {
    auto *panel = ui_->ImpExpPic;
    panel->setVisible(show);
    if (show)
        panel->raise();
    for (plat::Frame *frame : {ui_->PeriodF, ui_->LockTemp, ui_->seldiagram})
        frame->setEnabled(!show);
}

// Works on one combination and does not redraw; the caller does that once after its loop. The
// level is read from the box anew on each call, so levelTaken has to have accepted it first.
void UserClimate::DoOneTemp(int dayPart, int kind) {
    userclimate::DoOneTemp(
        work_, g_.ClimateTempTable, dayPart, kind,
        userclimate::levelOfTyped(NumValue(ui_->OneLevelTemp->BoxText().toStdString(), services_)));
}

void UserClimate::DoOneTempCold(int dayPart, int kind) {
    userclimate::DoOneTempCold(
        work_, g_.ClimateTempTable, dayPart, kind,
        userclimate::levelOfTyped(NumValue(ui_->OneLevelColdTemp->BoxText().toStdString(), services_)));
}

// Scales x over left_..right_ and y over topEdge_..bottomEdge_ to the image size. With top 60 and
// bottom -40 the edges are 66 and -46, so y = 0 falls at -66 / -112, about 0.59 of the height from
// the top.
QPointF UserClimate::toPixel(double x, double y) const {
    const QImage img = Kurva->image();
    double px = (x - left_) / (right_ - left_) * img.width();
    double span = bottomEdge_ - topEdge_;
    // Two empty limit boxes make both edges 0; the test avoids dividing by that span.
    double py = span == 0 ? 0 : (y - topEdge_) / span * img.height();
    return QPointF(px, py);
}

void UserClimate::Rita_kurva(int) {
    const auto curves = userclimate::chosenCombinations(selected(Period_), selected(Diagram_));
    double top, bottom;
    if (selected(Autoscale_) == 0) {
        auto r = userclimate::automaticRange(work_, curves);
        top = r.top;
        bottom = r.bottom;
    } else {
        // A box that holds no number of the scale yet (empty, or a lone minus sign while typing) reads 0
        // and stays red.
        NumericBoxes &boxes = numericBoxes(*this);
        // Doubled because the drawing counts half degrees: 30 in maxv gives top = 60.
        top = 2 * boxes.value(ui_->maxv).value_or(0);
        bottom = 2 * boxes.value(ui_->minv).value_or(0);
    }
    // A manual scale is kept within reach of the class range, so the grid stays a few hundred lines.
    top = std::clamp(top, -1000.0, 1000.0);
    bottom = std::clamp(bottom, -1000.0, 1000.0);
    // The edges lie a little beyond the limits, which leaves a margin for the figures below the
    // grid. Both must be set before the first line, since toPixel reads them.
    topEdge_ = 1.1 * top;
    bottomEdge_ = 1.15 * bottom;
    QImage img = Kurva->image();
    img.fill(Qt::white);
    QPainter p(&img);
    auto line = [&](double x1, double y1, double x2, double y2, QColor color) {
        p.setPen(color);
        p.drawLine(toPixel(x1, y1), toPixel(x2, y2));
    };
    const QColor lightGrey(224, 224, 224), grey(192, 192, 192);
    // Every degree, then every five degrees; the loops stop at the range's ends.
    for (double y = 0; y <= top; y += 2)
        line(0, y, 100, y, lightGrey);
    // Counting up and down from 0 separately keeps the lines on whole degrees whatever the limits
    // are; a limit on the other side of 0 draws nothing.
    for (double y = 0; y >= bottom; y -= 2)
        line(0, y, 100, y, lightGrey);
    // Drawn after the light lines so that the darker ones lie on top; a step of 10 is 5 °C.
    for (double y = 0; y <= top; y += 10)
        line(0, y, 100, y, grey);
    for (double y = 0; y >= bottom; y -= 10)
        line(0, y, 100, y, grey);
    for (int x = 0; x <= 100; x += 10)
        line(x, bottom, x, top, grey);
    line(0, bottom, 0, top, Qt::black);
    line(0, 0, 100, 0, Qt::black);
    for (double y = 0; y <= top; y += 10)
        line(99, y, 101, y, Qt::black);
    for (double y = 0; y >= bottom; y -= 10)
        line(99, y, 101, y, Qt::black);
    for (int x = 0; x <= 100; x += 10)
        line(x, 1.02 * bottom, x, 0.98 * bottom, Qt::black);
    p.setPen(Qt::black);
    p.setFont(Kurva->font());
    auto text = [&](double x, double y, const QString &s) {
        QPointF at = toPixel(x, y);
        p.drawText(QRectF(at, QSizeF(60, 20)), Qt::AlignLeft | Qt::AlignTop, s);
    };
    // A figure every 10 °C, halved back to degrees: y = 40 is written as 20. The text hangs down
    // from its point, so it is raised by a fortieth of the range, 2.5 units for 60 to -40, to
    // stand beside its line.
    for (double y = 0; y <= top; y += 20)
        text(102, y + (top - bottom) / 40, QString::number(std::lround(y / 2)));
    for (double y = 0; y >= bottom; y -= 20)
        text(102, y + (top - bottom) / 40, QString::number(std::lround(y / 2)));
    for (int x = 0; x <= 100; x += 10)
        text(x - 2, 1.02 * bottom, QString::number(x));
    p.end();
    // DrawCurv starts from the image Kurva holds, so the finished grid has to be stored there
    // before the curves are added.
    Kurva->setImage(img);
    for (auto c : curves)
        DrawCurv(c.dayPart, c.kind);
    Kurva->update();
}

// Adds one curve to the picture as it stands, using the edges left by the last Rita_kurva; called
// alone, it would draw over the earlier curves without removing them.
void UserClimate::DrawCurv(int dayPart, int kind) {
    QImage img = Kurva->image();
    QPainter p(&img);
    p.setPen(QColor(255, 0, 0));
    for (const auto &s : userclimate::durationCurve(work_, dayPart, kind))
        p.drawLine(toPixel(s.x1, s.y1), toPixel(s.x2, s.y2));
    p.end();
    Kurva->setImage(img);
}

UserClimate &showUserClimate(ClimateWindowsState &windows, ClimateGlobals &g, WorkingClimate &work,
                             const Language &language, const Services &services, WindowDesktop &desktop) {
    UserClimate &form = windows.userClimate().load(g, work, language, services, desktop);
    form.showInFront();
    return form;
}

} // namespace qel
