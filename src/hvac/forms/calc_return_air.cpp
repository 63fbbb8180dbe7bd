/*
 * Reduces an air-handling unit with return air to one equivalent heat-exchanger efficiency and
 * delivers it to whichever target is being edited. The boxes feed a calculator that outlives the
 * window, through change handlers that store nothing while a box is not a number. An edited input
 * runs CalcAndShow, which writes the outdoor flow and mixed temperature into their boxes; the
 * handlers of those two boxes put the shown numbers back into the calculator. showResult then asks
 * for the efficiency, words it and enables OK. ok_Click repeats that last step and routes the
 * value.
 */
#include "hvac/forms/calc_return_air.h"

#include "common/format_pattern.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/number_input.h"
#include "hvac/forms/hvac_windows_state.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "ui_calc_return_air.h"

#include <QPointer>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace qel {

using plat::toQString;

namespace {

// The double is checked before it is narrowed: 1e39 exceeds FLT_MAX and becomes 0, and a NaN fails
// the comparison and becomes 0 too.
float numberOf(const plat::TextBox *box, const Services &services) {
    const double v = NumValue(box->text().toStdString(), services);
    return std::fabs(v) <= FLT_MAX ? static_cast<float>(v) : 0.0f;
}

// Validity is tested first, since the other members count only for a valid result. The fixed "100"
// matches the 100.0f that ok_Click stores for allReturn.
std::string resultText(const ReturnAirResult &r, const std::string &decimalSign) {
    if (!r.valid)
        return "?";
    if (r.allReturn)
        return "100";
    return vb::CStr(r.efficiency, decimalSign);
}

} // namespace

Calc_ReturnAir::Calc_ReturnAir(ReturnAirCalculation &calculation, ReturnAirTargets targets, Services services,
                               QWidget *owner)
    : plat::Form("Calc_ReturnAir", owner), calc_(calculation), targets_(std::move(targets)),
      services_(services) {
    setWindowFlags(Qt::Window);
    ui_ = std::make_unique<Ui::Calc_ReturnAir>();
    ui_->setupUi(this);
    adoptControls();
    NumericBoxes &boxes = numericBoxes(*this, services_);
    const InputRange flow = boxRange("flow", 0, 1e7);
    const InputRange temperature = boxRange("temperature", -50, 60, "°C");
    boxes.number(ui_->ExtFlow_Text, flow, ui_->ExtFlow_Caption);
    boxes.number(ui_->ExtTemp_Text, temperature, ui_->ExtFlow_Caption);
    boxes.number(ui_->ReFlow_Text, flow, ui_->ReFlow_Caption);
    boxes.number(ui_->InletTemp_Text, temperature, ui_->InletFlow_Caption);
    boxes.number(ui_->SupFlow_Text, flow, ui_->SupFlow_Caption);
    boxes.number(ui_->Effency2, boxRange("Effency2", 0, 100, "%"), ui_->VVX_2);
    boxes.number(ui_->Effency3, boxRange("Effency3", 0, 100, "%"), ui_->VVX_3);
    // The outdoor flow and the mixed temperature are worked out by the dialog.
    boxes.words(ui_->InletFlow_Text);
    boxes.words(ui_->SupTemp_Text);
    filling_ = true;
    auto *units = ui_->FlowSort_Combo;
    for (const char *u : {"%", "l/s.m²", "m³/h", "l/m"})
        units->AddItem(toQString(u));
    // A stored unit outside the four rows is drawn to the nearest one, so 7 selects row 3;
    // calc_.Flowsort itself is not altered here.
    units->setListIndex(std::clamp<int>(calc_.Flowsort, 0, 3));
    const std::string sign = services_.numberFormat().decimalSign;
    auto put = [&](plat::TextBox *box, float v) { box->setText(toQString(vb::CStr(v, sign))); };
    // The handlers below are not connected yet, so filling one box cannot write half-filled boxes
    // back into the calculator.
    put(ui_->ExtFlow_Text, calc_.ExtFlow);
    put(ui_->ExtTemp_Text, calc_.ExtTemp);
    put(ui_->ReFlow_Text, calc_.ReFlow);
    put(ui_->InletFlow_Text, calc_.InletFlow);
    put(ui_->InletTemp_Text, calc_.InletTemp);
    put(ui_->SupFlow_Text, calc_.SupFlow);
    put(ui_->SupTemp_Text, calc_.SupTemp);
    // The exchangers open absent, with 80 % ready in their boxes.
    calc_.Efficency2 = 0;
    calc_.Efficency3 = 0;
    for (plat::Label *label : {ui_->VVX_2, ui_->TempAfterVXX_2, ui_->TempBeforeVXX_2, ui_->VVX_3,
                               ui_->TempAfterVXX_3, ui_->TempBeforeVXX_3})
        label->setVisible(false);
    filling_ = false;

    // Connects one box to the calculator. With recalc the box is an input: its edit takes over all
    // seven fields and recalculates. Without it the box is a result, and only its own field is
    // stored.
    auto onChange = [this](plat::TextBox *box, float ReturnAirCalculation::*field, bool recalc) {
        connect(box, &QLineEdit::textChanged, this, [this, box, field, recalc] {
            // The calculator keeps its last numbers, also for the next opening, while a box is red.
            if (!allNumbers())
                return;
            // A box typed while another was red is taken now, with the rest.
            const std::pair<const plat::TextBox *, float ReturnAirCalculation::*> fields[] = {
                {ui_->ExtFlow_Text, &ReturnAirCalculation::ExtFlow},
                {ui_->ExtTemp_Text, &ReturnAirCalculation::ExtTemp},
                {ui_->ReFlow_Text, &ReturnAirCalculation::ReFlow},
                {ui_->InletTemp_Text, &ReturnAirCalculation::InletTemp},
                {ui_->SupFlow_Text, &ReturnAirCalculation::SupFlow},
                {ui_->InletFlow_Text, &ReturnAirCalculation::InletFlow},
                {ui_->SupTemp_Text, &ReturnAirCalculation::SupTemp}};
            // After an edit of ReFlow_Text all seven pairs match through recalc. When the dialog
            // writes SupTemp_Text only that pair matches, so the other fields keep their values in
            // the middle of a calculation.
            for (const auto &[input, member] : fields)
                if (recalc || input == box)
                    calc_.*member = numberOf(input, services_);
            if (recalc && !filling_)
                CalcAndShow();
        });
    };
    onChange(ui_->ExtFlow_Text, &ReturnAirCalculation::ExtFlow, true);
    onChange(ui_->ExtTemp_Text, &ReturnAirCalculation::ExtTemp, true);
    onChange(ui_->ReFlow_Text, &ReturnAirCalculation::ReFlow, true);
    onChange(ui_->InletTemp_Text, &ReturnAirCalculation::InletTemp, true);
    onChange(ui_->SupFlow_Text, &ReturnAirCalculation::SupFlow, true);
    // These two must stay without recalc: CalcAndShow writes both boxes, and a recalculation from
    // their handlers would call it again from within itself.
    onChange(ui_->InletFlow_Text, &ReturnAirCalculation::InletFlow, false);
    onChange(ui_->SupTemp_Text, &ReturnAirCalculation::SupTemp, false);
    connect(ui_->Effency2, &QLineEdit::textChanged, this, [this] { exchangerChanged(2); });
    connect(ui_->BeforeVXX_use, &QCheckBox::clicked, this, [this] { exchangerChanged(2); });
    connect(ui_->Effency3, &QLineEdit::textChanged, this, [this] { exchangerChanged(3); });
    connect(ui_->AfterVXX_use, &QCheckBox::clicked, this, [this] { exchangerChanged(3); });
    // A new unit relabels the four flows but leaves their numbers as typed: 50 stays 50. No flow
    // or temperature changes, so showResult is enough. A list without a choice gives -1, stored as
    // 0.
    connect(units, &QComboBox::activated, this, [this] {
        auto *list = ui_->FlowSort_Combo;
        calc_.Flowsort = static_cast<std::int16_t>(std::max(0, list->ListIndex()));
        for (plat::Label *label :
             {ui_->ExtFlow_LabelS, ui_->ReFlow_LabelS, ui_->InletFlow_LabelS, ui_->SupFlow_LabelS})
            label->setText(list->currentText());
        showResult();
    });
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    CalcAndShow();
}

Calc_ReturnAir::~Calc_ReturnAir() = default;

bool Calc_ReturnAir::allNumbers() {
    const NumericBoxes &boxes = numericBoxes(*this);
    for (const NumericBoxes::Entry &e : boxes.entries())
        if (!boxes.value(e.box))
            return false;
    return true;
}

// Takes over the check box and percentage of exchanger 2, or of exchanger 3 for any other
// argument. It serves both the click and the typing, so an edit in the box of an unchecked
// exchanger still stores 0.
void Calc_ReturnAir::exchangerChanged(int which) {
    if (!allNumbers())
        return;
    const bool on = (which == 2 ? ui_->BeforeVXX_use : ui_->AfterVXX_use)->Value() != 0;
    // Zero is how the calculator is told that an exchanger is absent: unchecked with 80 in the box
    // gives 0, checked gives 80.
    const float eff = on ? numberOf(which == 2 ? ui_->Effency2 : ui_->Effency3, services_) : 0.0f;
    (which == 2 ? calc_.Efficency2 : calc_.Efficency3) = eff;
    const bool second = which == 2;
    for (plat::Label *label :
         {second ? ui_->VVX_2 : ui_->VVX_3, second ? ui_->TempAfterVXX_2 : ui_->TempAfterVXX_3,
          second ? ui_->TempBeforeVXX_2 : ui_->TempBeforeVXX_3})
        label->setVisible(on);
    CalcAndShow();
}

// Has the calculator work out the efficiency and shows it, with the temperatures around the
// exchangers. The values reach the labels through a callback that equivalentEfficiency is given,
// not from the returned result.
ReturnAirResult Calc_ReturnAir::showResult() {
    const NumberFormat format = services_.numberFormat();
    const ReturnAirResult r = calc_.equivalentEfficiency([this, &format](ReturnAirCalculation &c) {
        auto degrees = [&](plat::Label *label, float v) {
            label->setText(toQString(Format(v, "0.0", format) + "°C"));
        };
        // An absent exchanger has its labels hidden, so its temperatures are not written.
        if (c.Efficency2 != 0) {
            degrees(ui_->TempAfterVXX_2, c.ExtTemp2);
            degrees(ui_->TempBeforeVXX_2, c.SupTemp2);
        }
        if (c.Efficency3 != 0) {
            degrees(ui_->TempAfterVXX_3, c.ExtTemp3);
            degrees(ui_->TempBeforeVXX_3, c.InletTemp3);
        }
        // The field's change handler stores what it shows: from here on the mixed temperature goes on
        // as shown, to one decimal.
        ui_->SupTemp_Text->setText(toQString(Format(c.SupTemp, "0.0", format)));
    });
    ui_->ResLabel->setText(toQString("Detta motsvarar en total effektivitet på " +
                                     resultText(r, services_.numberFormat().decimalSign) +
                                     "% på en värmeväxlare."));
    ui_->ok->setEnabled(r.valid);
    return r;
}

// Works out the two derived boxes, then the result. The order matters: setting a changed text runs
// its handler at once, so calc_.InletFlow holds the new flow before mixedTemperature is called.
void Calc_ReturnAir::CalcAndShow() {
    const std::string sign = services_.numberFormat().decimalSign;
    // The outdoor flow is what the supply flow needs beyond the return flow: 100 supplied with 30
    // returned leaves 70. A return flow larger than the supply flow gives a negative number here.
    const double inlet =
        static_cast<double>(numberOf(ui_->SupFlow_Text, services_)) - numberOf(ui_->ReFlow_Text, services_);
    ui_->InletFlow_Text->setText(toQString(vb::CStr(inlet, sign)));
    const float mixed = calc_.mixedTemperature(calc_.InletTemp, calc_.ExtTemp);
    // Writing the box also rounds the stored value: 12.34 is shown as 12.3, and the handler stores
    // 12.3.
    ui_->SupTemp_Text->setText(toQString(Format(mixed, "0.0", services_.numberFormat())));
    showResult();
}

void Calc_ReturnAir::ok_Click() {
    if (!numericBoxes(*this).allValid())
        return;
    // Calculated anew, so that the value handed over comes from the calculator as it stands now.
    const ReturnAirResult r = showResult();
    if (!r.valid)
        return; // nothing is stored from a calculation that could not be made
    const bool editor = targets_.editorOpen();
    const bool system = targets_.systemDialogOpen();
    // The system dialog is asked about its split and day type only while it is open; otherwise the
    // route is chosen with no split and day type 1.
    const bool split = system && targets_.systemDialogSplit();
    const int shown = system ? targets_.systemDialogDayType() : 1;
    const ReturnAirRoute route = routeReturnAirResult(editor, system, split, shown);
    const float value = r.allReturn ? 100.0f : r.efficiency;
    switch (route.target) {
    case ReturnAirTarget::EditorBox:
        targets_.setEditorBox(resultText(r, services_.numberFormat().decimalSign));
        break;
    case ReturnAirTarget::SystemDialog:
    case ReturnAirTarget::Project: {
        // Both setters have the same signature, so one reference serves both targets and no
        // function is copied. Day type 1 is the weekday and 2 the holiday; a route with both marks
        // stores the same value twice.
        const auto &set =
            route.target == ReturnAirTarget::SystemDialog ? targets_.setSystemDialog : targets_.setProject;
        if (route.weekday)
            set(1, value);
        if (route.holiday)
            set(2, value);
        // Comes after the setters, so whoever is told of the change finds the new efficiencies in
        // place.
        if (route.marksChanged)
            targets_.projectChanged();
        break;
    }
    }
    Unload();
}

Calc_ReturnAir &showCalc_ReturnAir(HvacWindowsState &windows, ReturnAirTargets targets, Services services,
                                   QWidget *owner) {
    // One window for the program run, kept in the windows' state.
    QPointer<Calc_ReturnAir> &window = windows.calcReturnAir();
    // The targets passed in are used only when a window is made; one already open keeps its own.
    // Closing deletes the window and empties the slot, while the calculator stays in the windows'
    // state.
    if (!window) {
        // Each opening rebuilds the fields from the calculator.
        window = new Calc_ReturnAir(windows.returnAirCalculation(), std::move(targets), services, owner);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->showInFront();
    return *window;
}

} // namespace qel
