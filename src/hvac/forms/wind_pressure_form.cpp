/*
 * Runs a calculator window: the numbers in its boxes go into a WindPressureInput,
 * calculateWindPressure works on them, and the results are written back into other boxes and two
 * labels. The constructor puts the boxes into one indexed array, gives them their ranges and ties
 * their changes to CalculateWindPressure. Input and output share that array, so calcReady_ is
 * lowered while results are written; otherwise a written box would start the calculation again.
 * showWindPressure reuses the window a slot holds.
 */
#include "hvac/forms/wind_pressure_form.h"

#include "common/format_pattern.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/number_input.h"
#include "hvac/wind_pressure.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "ui_wind_pressure.h"

#include <QPointer>

#include <cmath>

namespace qel {

using plat::toQString;

WindPressure::WindPressure(Services services, QWidget *owner)
    : plat::Form("WindPressure", owner), services_(services) {
    // A widget with an owner would otherwise be embedded in it as a child; the flag makes it a
    // window of its own.
    setWindowFlags(Qt::Window);
    ui_ = std::make_unique<Ui::WindPressure>();
    ui_->setupUi(this);
    adoptControls();
    // The position in the array must equal the number in the control's name, since the code below
    // finds boxes by arithmetic such as 2 * e - 1.
    Indata_ = {ui_->Indata_0,  ui_->Indata_1,  ui_->Indata_2,  ui_->Indata_3,  ui_->Indata_4,  ui_->Indata_5,
               ui_->Indata_6,  ui_->Indata_7,  ui_->Indata_8,  ui_->Indata_9,  ui_->Indata_10, ui_->Indata_11,
               ui_->Indata_12, ui_->Indata_13, ui_->Indata_14, ui_->Indata_15, ui_->Indata_16, ui_->Indata_17,
               ui_->Indata_18, ui_->Indata_19, ui_->Indata_20, ui_->Indata_21, ui_->Indata_22, ui_->Indata_23,
               ui_->Indata_24, ui_->Indata_25, ui_->Indata_26, ui_->Indata_27, ui_->Indata_28, ui_->Indata_29,
               ui_->Indata_30};
    auto *terrain = ui_->LokFor;
    for (const char *t : {"Ange vindhastighet mot byggnad", "Öppet slätt landskap",
                          "Landskap med vindbrytande föremål", "Tätbygd", "Stad"})
        terrain->AddItem(QString::fromUtf8(t));
    // The position in this list goes to the calculation as the terrain, so the order of the texts
    // is part of the input and not just display.
    terrain->setListIndex(0);
    NumericBoxes &boxes = numericBoxes(*this, services_);
    auto box = [this](int i) { return Indata_.at(static_cast<size_t>(i)); };
    auto name = [](int i) { return "Indata(" + std::to_string(i) + ")"; };
    boxes.number(box(0), boxRange("Indata", 0, 100, "m/s"), name(0));
    // Surface e has its form factor in box 2e-1 and its area share in box 2e: surface 3 uses boxes
    // 5 and 6, surface 7 boxes 13 and 14.
    for (int e = 1; e <= 7; ++e) {
        boxes.number(box(2 * e - 1), boxRange("Indata", -100, 100), name(2 * e - 1)); // form factor
        boxes.number(box(2 * e), boxRange("Indata", 0, 100, "%"), name(2 * e));       // area share
    }
    boxes.number(box(15), boxRange("Indata", -100, 100), name(15));
    boxes.number(box(25), boxRange("Indata", 0, 1000, "m"), name(25));
    // Points over the height; none gives no pressures, said by the calculation itself.
    boxes.number(box(26), boxRange("Indata", 0, 10000), name(26));
    boxes.number(box(27), boxRange("Indata", -90, 90, "°"), name(27));
    boxes.number(box(28), boxRange("Indata", 0, 90, "°"), name(28));
    boxes.number(box(29), boxRange("Indata", 0, 90, "°"), name(29));
    boxes.number(box(30), boxRange("Indata", -180, 180, "°"), name(30));
    // Box 16 is read by nothing; 17 to 24 are the pressures worked out.
    for (int i = 16; i <= 24; ++i)
        boxes.words(box(i));
    // The result boxes are connected too, so the calcReady_ test is what keeps the calculation's
    // own setText calls from re-entering it.
    for (int i = 0; i <= 30; ++i)
        connect(Indata_.at(static_cast<size_t>(i)), &QLineEdit::textChanged, this, [this] {
            if (calcReady_)
                CalculateWindPressure();
        });
    // These two signals need no calcReady_ test: Qt sends activated and clicked on the user's
    // action, not when code sets the index or the check state.
    connect(terrain, &QComboBox::activated, this, [this] { CalculateWindPressure(); });
    connect(ui_->AutoForm, &QCheckBox::clicked, this, [this] { CalculateWindPressure(); });
    connect(ui_->ok, &QPushButton::clicked, this, [this] { Unload(); });
    // Fills the results for the starting values and, on finishing, raises calcReady_; until then
    // changes in the boxes start nothing.
    CalculateWindPressure();
}

WindPressure::~WindPressure() = default;

void WindPressure::CalculateWindPressure() {
    // The pressures and drawings stay those of the last numbers while a box is red (1e30 points would
    // never be counted through).
    const NumericBoxes &boxes = numericBoxes(*this);
    // Returning here leaves calcReady_ as it was, so in a window that has calculated once the edit
    // that corrects the red box starts the next run.
    for (const NumericBoxes::Entry &e : boxes.entries())
        if (!boxes.value(e.box))
            return;
    // Must stay down until the last setText to a box; each way out below this line has to raise it
    // again, or later edits would no longer calculate.
    calcReady_ = false;
    const NumberFormat f = services_.numberFormat();
    auto box = [this](int i) { return Indata_.at(static_cast<size_t>(i)); };
    auto number = [&](int i) { return NumValue(box(i)->text().toStdString(), services_); };
    WindPressureInput in;
    in.windSpeed = number(0);
    in.terrain = ui_->LokFor->ListIndex();
    in.height = number(25);
    in.points = number(26);
    in.incidence = number(27);
    in.pitch1 = number(28);
    in.pitch2 = number(29);
    in.ridgeWind = number(30);
    in.automatic = ui_->AutoForm->Value() != 0;
    // Surfaces count from 1 in the boxes and from 0 in the arrays. The form factors can be edited
    // only while the automatic choice is off.
    for (int e = 1; e <= 7; ++e) {
        in.formFactor[static_cast<size_t>(e - 1)] = number(2 * e - 1);
        in.areaShare[static_cast<size_t>(e - 1)] = number(2 * e);
        box(2 * e - 1)->setEnabled(!in.automatic);
    }
    const auto r = calculateWindPressure(in);
    // The automatic factors replace the box texts with two decimals, so switching to manual
    // afterwards goes on from these rounded numbers.
    if (in.automatic && r) {
        for (int e = 1; e <= 7; ++e)
            box(2 * e - 1)->setText(toQString(Format(r->formFactor[static_cast<size_t>(e - 1)], "0.00", f)));
        box(15)->setText(toQString(Format(0.0, "0.00", f)));
    }
    // The loop runs to 8, not 7, to clear box 24 with the inside pressure as well as the surfaces'
    // boxes 17 to 23.
    if (!r) {
        // No point to evaluate or no area to share the pressure over: no result rather than a division by 0.
        for (int e = 1; e <= 8; ++e)
            box(16 + e)->setText(QStringLiteral("-"));
        ui_->ResLabel_0->setText(
            toQString(services_.text(7640))); // "At least 1 point and an area above 0 are needed"
        ui_->ResLabel_1->setText(QString());
        calcReady_ = true;
        return;
    }
    for (int e = 1; e <= 7; ++e) {
        const auto k = static_cast<size_t>(e - 1);
        // A surface that was not counted shows a dash, which keeps it apart from one whose
        // pressure is 0.00.
        box(16 + e)->setText(r->counted[k] ? toQString(Format(r->pressure[k], "0.00", f))
                                           : QStringLiteral("-"));
    }
    box(24)->setText(toQString(Format(r->inside, "0.00", f)));
    ui_->ResLabel_0->setText(toQString("Medeltrycket över klimatskalet för byggnaden är " +
                                       Format(r->meanDifference, "0.0", f) + " pa"));
    // The sentence gives the size without the sign, which only box 24 keeps: an inside pressure of
    // -3.26 reads -3.26 there and 3.3 here.
    ui_->ResLabel_1->setText(
        toQString("Medeltrycket i byggnaden är " + Format(std::fabs(r->inside), "0.0", f) + " pa"));
    calcReady_ = true;
}

// The QPointer turns null when its window is destroyed, so the next call builds a new one. A
// window still alive keeps the services and owner it was made with; the arguments are then unused.
WindPressure &showWindPressure(QPointer<WindPressure> &window, Services services, QWidget *owner) {
    if (!window)
        window = new WindPressure(services, owner);
    window->showInFront();
    return *window;
}

} // namespace qel
