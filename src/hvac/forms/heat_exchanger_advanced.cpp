/*
 * Lets the user edit one day type's heat recovery settings through form_, a working copy that
 * stands between the controls and the editor's copies. Opening fills form_ and showControls puts
 * it on screen; a click on either covering switch reads the controls back, lets the model adjust
 * form_ and shows it again. OK checks the numbers, reads once more and hands form_ over to the
 * copies, while Cancel just closes and drops it.
 */
#include "hvac/forms/heat_exchanger_advanced.h"

#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "ui_heat_exchanger_advanced.h"

#include <QPointer>

namespace qel {

using plat::toQString;

namespace {

// The window's height, which leaves the duct terms below its visible part, twips.
constexpr double kVisibleHeight = 5895;

} // namespace

// Everything is built in a fixed order: the controls exist after setupUi, the index tables then
// point at them, the number ranges use the tables, and form_ is loaded and shown last, before a
// handler can run.
HeatExchangerAdvancedWindow::HeatExchangerAdvancedWindow(SystemEditorCopies &copies, int dayType,
                                                         const Services &services,
                                                         HeatExchangerAccepted accepted, QWidget *owner)
    : plat::Form("HeatExchangerAdvanced", owner), copies_(copies), dayType_(dayType), services_(services),
      accepted_(accepted) {
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint);
    ui_ = std::make_unique<Ui::HeatExchangerAdvancedWindow>();
    ui_->setupUi(this);
    adoptControls();
    Trans_If_ = {ui_->Trans_If_0, ui_->Trans_If_1, ui_->Trans_If_2,
                 ui_->Trans_If_3, ui_->Trans_If_4, ui_->Trans_If_5};
    // A map, because just the indices 2 and 5 have a temperature box; at() throws for another
    // index.
    Trans_Temp_ = {{2, ui_->Trans_Temp_2}, {5, ui_->Trans_Temp_5}};
    Trans_Val_ = {ui_->Trans_Val_0, ui_->Trans_Val_1, ui_->Trans_Val_2,
                  ui_->Trans_Val_3, ui_->Trans_Val_4, ui_->Trans_Val_5};
    VGRAD_ = {ui_->VGRAD_0, ui_->VGRAD_1, ui_->VGRAD_2, ui_->VGRAD_3,
              ui_->VGRAD_4, ui_->VGRAD_5, ui_->VGRAD_6, ui_->VGRAD_7};
    // The covers lie over their fields from the left edge while their switch is off.
    for (plat::PictureBox *cover : {ui_->VariVerkFr, ui_->DesiFr}) {
        // Left and width are read before the move, so the right edge stays where it was: a cover
        // at 300 with width 2000 goes to 0 with width 2300.
        plat::Control *c = cover;
        c->Move(0, c->Top(), c->Left() + c->Width());
        // Without a filled background the fields underneath would show through the cover.
        c->asWidget()->setAutoFillBackground(true);
    }
    // The width is the one setupUi gave, so this has to follow it; the height is cut to the
    // visible part and neither can be changed by the user.
    setFixedSize(width(), plat::twipsToPixels(kVisibleHeight));
    NumericBoxes &boxes = numericBoxes(*this, services_);
    auto vgrad = [this](int i) { return VGRAD_.at(static_cast<size_t>(i)); };
    // The four efficiency boxes share this range, while the boxes at 2, 3, 4 and 6 hold
    // temperatures, although all eight lie in one array.
    const InputRange efficiency = boxRange("VGRAD", 0, 100, "%");
    for (int i : {0, 1, 5, 7})
        boxes.number(vgrad(i), efficiency, "VGRAD(" + std::to_string(i) + ")");
    for (int i : {2, 3})
        boxes.number(vgrad(i), boxRange("VGRAD", -60, 60, "°C"), "VGRAD(" + std::to_string(i) + ")");
    // Exhaust-air temperatures; "-99" stands for no reduction.
    for (int i : {4, 6})
        boxes.number(vgrad(i), boxRange("VGRAD", -100, 100, "°C"), "VGRAD(" + std::to_string(i) + ")");
    for (int i = 0; i < 6; ++i)
        boxes.number(Trans_Val_.at(static_cast<size_t>(i)), boxRange("Trans_Val", 0, 1e6, "W/°C"),
                     "Trans_Val(" + std::to_string(i) + ")");
    for (int i : {2, 5})
        boxes.number(Trans_Temp_.at(i), boxRange("Trans_Temp", -60, 100, "°C"),
                     "Trans_Temp(" + std::to_string(i) + ")");
    form_ = OpenHeatExchangerAdvanced(copies_, dayType_);
    showControls();
    connect(ui_->VariVerk, &QCheckBox::clicked, this, [this] {
        // The read must come first: showControls overwrites every box from form_, so text typed
        // since the last read would be lost without it.
        readControls();
        ClickVariVerk(form_);
        showControls();
    });
    connect(ui_->Desi, &QCheckBox::clicked, this, [this] {
        readControls();
        ClickDesi(form_);
        showControls();
    });
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    // Nothing has to be undone here, since the clicks changed form_ and not the editor's copies.
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
}

HeatExchangerAdvancedWindow::~HeatExchangerAdvancedWindow() = default;

// Takes texts as typed, without turning them into numbers, so a half-typed value survives a switch
// click. The two Covered flags are not read, as they have no control to be typed in; they come
// with form_ from the model.
void HeatExchangerAdvancedWindow::readControls() {
    auto check = [](const plat::CheckBox *box) { return static_cast<std::int16_t>(box->Value()); };
    auto text = [](const plat::TextBox *box) { return box->text().toStdString(); };
    form_.FiLimit = check(ui_->FiLimit);
    form_.FiVari = check(ui_->FiVari);
    form_.FullUse = check(ui_->FullUse);
    form_.NoHeat = check(ui_->NoHeat);
    form_.VariVerk = check(ui_->VariVerk);
    form_.Desi = check(ui_->Desi);
    form_.HeatLossings = check(ui_->HeatLossings);
    for (int i = 0; i < 8; ++i)
        form_.VGRAD[static_cast<size_t>(i)] = text(VGRAD_.at(static_cast<size_t>(i)));
    for (int i = 0; i < 6; ++i) {
        form_.Trans_If[static_cast<size_t>(i)] = check(Trans_If_.at(static_cast<size_t>(i)));
        form_.Trans_Val[static_cast<size_t>(i)] = text(Trans_Val_.at(static_cast<size_t>(i)));
    }
    // The other elements of form_.Trans_Temp have no box and keep what form_ already held.
    form_.Trans_Temp[2] = text(Trans_Temp_.at(2));
    form_.Trans_Temp[5] = text(Trans_Temp_.at(5));
}

// The counterpart of readControls: a field added to one must be added to the other, or a switch
// click resets it or leaves it stale on screen.
void HeatExchangerAdvancedWindow::showControls() {
    auto text = [](plat::TextBox *box, const std::string &v) { box->setText(toQString(v)); };
    ui_->FiLimit->setValue(form_.FiLimit);
    ui_->FiVari->setValue(form_.FiVari);
    ui_->FullUse->setValue(form_.FullUse);
    ui_->NoHeat->setValue(form_.NoHeat);
    ui_->VariVerk->setValue(form_.VariVerk);
    ui_->Desi->setValue(form_.Desi);
    ui_->HeatLossings->setValue(form_.HeatLossings);
    for (int i = 0; i < 8; ++i)
        text(VGRAD_.at(static_cast<size_t>(i)), form_.VGRAD[static_cast<size_t>(i)]);
    for (int i = 0; i < 6; ++i) {
        Trans_If_.at(static_cast<size_t>(i))->setValue(form_.Trans_If[static_cast<size_t>(i)]);
        text(Trans_Val_.at(static_cast<size_t>(i)), form_.Trans_Val[static_cast<size_t>(i)]);
    }
    text(Trans_Temp_.at(2), form_.Trans_Temp[2]);
    text(Trans_Temp_.at(5), form_.Trans_Temp[5]);
    // A visible cover hides the fields under it, but their texts are still written above and read
    // back by readControls.
    ui_->VariVerkFr->setVisible(form_.VariVerkCovered);
    ui_->DesiFr->setVisible(form_.DesiCovered);
}

// With a bad number the window stays open and the copies stay untouched. Otherwise form_ is
// brought up to date first, because text typed since the last switch click is still in the boxes
// alone.
void HeatExchangerAdvancedWindow::ok_Click() {
    if (!numericBoxes(*this).allValid())
        return;
    readControls();
    std::string efficiency;
    // efficiency is filled by this call and passed on below, so the callback runs after the copies
    // have been handed the new values, and before the window closes.
    AcceptHeatExchangerAdvanced(form_, copies_, dayType_, efficiency, services_);
    accepted_(efficiency);
    Unload();
}

HeatExchangerAdvancedWindow &showHeatExchangerAdvanced(QPointer<HeatExchangerAdvancedWindow> &window,
                                                       SystemEditorCopies &copies, int dayType,
                                                       const Services &services,
                                                       HeatExchangerAccepted accepted, QWidget *owner) {
    // A new window is built on each call, so form_ is loaded again from the copies as they stand
    // now.
    return showAfresh(window, new HeatExchangerAdvancedWindow(copies, dayType, services, accepted, owner));
}

} // namespace qel
