// The roof dialog "Tak": roof area, heaviness and U-value, the roof windows and their shading and
// curtains, and the roof's special values.
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "construction/facade_fields.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/envelope_part_forms.h"
#include "construction/forms/part_dialog.h"
#include "construction/forms/shown_numbers.h"
#include "platform/qt/form_arrays.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "ui_kon_roof.h"

#include <QSignalBlocker>
#include <array>
#include <memory>

namespace qel {

using plat::toQString;
using plat::toStdString;

// The working copy Roof(i) is spread over several controls: 0 to 6 are the rvarde boxes, 7 is the
// check box skugg_af and 8 the box intshade. Box 1 holds the heaviness factor, which the three
// class buttons can fill in. The constructor loads the controls from values_, and ok_Click()
// gathers them into a RoofDialogInput for acceptRoofDialog.
class Kon_roof : public PartDialog {
public:
    struct State {};

    Kon_roof(State &, const BuildingDialogProgram &program) : PartDialog("Kon_roof", 3, program) {
        ui_ = std::make_unique<Ui::Kon_roof>();
        ui_->setupUi(this);
        adoptControls();
        heavyness_ = {ui_->heavyness_0, ui_->heavyness_1, ui_->heavyness_2};
        rvarde_ = {ui_->rvarde_0, ui_->rvarde_1, ui_->rvarde_2, ui_->rvarde_3,
                   ui_->rvarde_4, ui_->rvarde_5, ui_->rvarde_6};
        valueBoxes_.assign(rvarde_.begin(), rvarde_.end());
        NumericBoxes &boxes = numericBoxes(*this, services());
        for (int i = 0; i <= 6; ++i)
            boxes.number(rvarde_.at(static_cast<size_t>(i)), "Qe_Roof(" + std::to_string(i) + ")",
                         "rvarde(" + std::to_string(i) + ")");
        // The index jumps from 6 to 8 because Roof(7) is shown by a check box, which needs no
        // number check.
        boxes.number(ui_->intshade, "Qe_Roof(8)", "intshade");
        declareSpecialValues({ui_->Qett_Roofalfa, ui_->Qett_Roofdeep, ui_->Qett_Roofsunheat},
                             {"Qett_Roofalfa", "Qett_Roofdeep", "Qett_Roofsunheat"}, ui_->spv_v, ui_->spv);
        calculatorButton(ui_->Calc);
        setFixedSize(size());
        connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
        connect(ui_->Command3D2, &QPushButton::clicked, this, [this] { Unload(); });
        // The roof keeps no type choice of its own: what the dialog's facade rows choose here is not kept.
        connect(ui_->SetParasol, &QPushButton::clicked, this, [this] {
            // The six types are taken afresh from the working copies at each click, so choices
            // from an earlier visit to the shading dialog do not come back.
            std::array<float, 6> types{};
            for (int i = 0; i <= 5; ++i)
                types[static_cast<size_t>(i)] = values_.ShadeDevice(i);
            editShadeDevices(this, 0, types, program_);
        });
        // A class button writes its factor into box 1 as soon as it is pressed. Selecting a button
        // from code does not send this signal, so choosing the class at opening leaves the stored
        // factor alone.
        plat::onEach(heavyness_, &QAbstractButton::pressed, this, [this](int j) {
            ui_->rvarde_1->setText(toQString(singleText(heavinessClassFactor(j), services())));
        });
        // Qt sends editingFinished for the user's editing and not for setText(), so neither the
        // opening nor a class button sets boxLeft_.
        plat::onEach(rvarde_, &QLineEdit::editingFinished, this, [this](int i) {
            boxLeft_ = true;
            // A typed factor need not be one of the classes.
            if (i == 1)
                for (int j = 0; j <= 2; ++j) {
                    auto *o = heavyness_.at(static_cast<size_t>(j));
                    const QSignalBlocker block(o);
                    // Qt refuses to uncheck the selected button of an exclusive group, so
                    // exclusiveness is lifted for the moment. Without this the old class would
                    // stay marked beside a typed factor that differs from it.
                    o->setAutoExclusive(false);
                    o->setChecked(false);
                    o->setAutoExclusive(true);
                }
        });
        connectHelp({ui_->ask_0, ui_->ask_1, ui_->ask_2, ui_->ask_3, ui_->ask_4},
                    {{0, services().text(1071)},
                     {1, services().text(432)},
                     {2, services().text(433)},
                     {3, services().text(1070) + "\r" + services().text(3992)},
                     {4, services().text(1069)}});
        connectSpecialValues(ui_->spv, ui_->spv_v,
                             {ui_->Qett_Roofalfa, ui_->Qett_Roofdeep, ui_->Qett_Roofsunheat}, false);
        ui_->spv->setCaption(toQString(program_.specialValueCaptions[0]));

        // Opening.
        takeBridges(ui_->CooldbrigeChange, ui_->CooldBrigesWarning);
        buildingSession(program_.windows).RoofValuesChanged = 0;
        setBygg_konEnabled(program_.windows, false);
        const EnvelopeWorkingCopies &w = values_;
        // The class found for the stored factor is used directly as an index and must be 0, 1 or
        // 2; at() throws for anything else.
        heavyness_.at(static_cast<size_t>(roofHeavinessClass(w.Roof(1))))->setValue(true);
        // Filled after the class is selected, so box 1 ends up with the stored factor itself and
        // not the class factor nearest to hand.
        for (int i = 0; i <= 6; ++i)
            rvarde_.at(static_cast<size_t>(i))->setText(toQString(singleText(w.Roof(i), services())));
        // The stored number is rounded before it is tested, with halves going to the even
        // neighbour: 0.5 gives 0 and leaves the box clear, while 0.6 gives 1 and ticks it.
        ui_->skugg_af->setValue(static_cast<int>(vb::roundHalfEven(w.Roof(7))) != 0 ? 1 : 0);
        ui_->intshade->setText(toQString(singleText(w.Roof(8), services())));
        ui_->Qett_Roofalfa->setText(toQString(singleText(w.Roofalfa, services())));
        ui_->Qett_Roofdeep->setText(toQString(singleText(w.Roofdeep, services())));
        ui_->Qett_Roofsunheat->setText(toQString(singleText(w.Roofsunheat, services())));
    }

    // The class buttons are not read here. The heaviness reaches acceptRoofDialog as the text of
    // box 1 alone, whether it was typed or filled in by a button.
    void ok_Click() {
        if (!numericBoxes(*this).allValid())
            return;
        RoofDialogInput in;
        for (int i = 0; i <= 6; ++i)
            in.rvarde[i] = toStdString(rvarde_.at(static_cast<size_t>(i))->text());
        in.skugg_af = static_cast<std::int16_t>(ui_->skugg_af->Value());
        in.intshade = toStdString(ui_->intshade->text());
        // The order alfa, deep, sunheat is the one used when the special values were declared in
        // the constructor, and the two must stay alike.
        in.special = {toStdString(ui_->Qett_Roofalfa->text()), toStdString(ui_->Qett_Roofdeep->text()),
                      toStdString(ui_->Qett_Roofsunheat->text())};
        in.boxLeft = boxLeft_;
        // A plain pointer is lent for the duration of the call; the dialog remains the owner of
        // the bridges.
        in.bridges = bridges_.get();
        // The window closes on an accepted input and otherwise stays open with the entries as
        // typed.
        if (acceptRoofDialog(in, values_, buildingSession(program_.windows), services().prompt(), services())
                .accepted)
            Unload();
    }

private:
    // Becomes true when the user finishes editing one of the rvarde boxes and is not cleared again
    // in this window; OK passes it on.
    bool boxLeft_ = false;
    std::unique_ptr<Ui::Kon_roof> ui_;
    std::array<plat::OptionButton *, 3> heavyness_{};
    std::array<plat::TextBox *, 7> rvarde_{};
};

// The load call hands over the program's data, and the constructor then fills the controls from it
// before the window is brought to the front.
plat::Form &showKon_roof(const BuildingDialogProgram &program) {
    Kon_roof &w = program.windows.konRoof().load(program);
    w.showInFront();
    return w;
}

} // namespace qel
