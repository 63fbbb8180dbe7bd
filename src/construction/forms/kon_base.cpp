// The slab-on-ground dialog "Platta mot mark": area, active depth, U-value of slab and ground, the
// temperature beneath and the outdoor air's share in it, with a rough transmission figure.
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/number_input.h"
#include "construction/construction_globals.h"
#include "construction/facade_fields.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/envelope_part_forms.h"
#include "construction/forms/part_dialog.h"
#include "construction/forms/shown_numbers.h"
#include "construction/forms/uvalplatta.h"
#include "platform/qt/form_arrays.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "settings/uval_base_type.h"
#include "ui_kon_base.h"
#include <array>
#include <memory>

namespace qel {

using plat::toQString;
using plat::toStdString;

// Boxes 0 to 3 hold the slab's Base values and box 4 its SlabExpertValue. Typing changes just the
// texts: a change refreshes the transmission figure, and ok_Click hands the texts to
// acceptSlabDialog together with values_.
class Kon_base : public PartDialog {
public:
    // Empty, as the constructor ignores its State and takes the opening values from the program
    // and its working copies.
    struct State {};

    Kon_base(State &, const BuildingDialogProgram &program) : PartDialog("Kon_base", 4, program) {
        ui_ = std::make_unique<Ui::Kon_base>();
        ui_->setupUi(this);
        adoptControls();
        bvarde_ = {ui_->bvarde_0, ui_->bvarde_1, ui_->bvarde_2, ui_->bvarde_3, ui_->bvarde_4};
        valueBoxes_.assign(bvarde_.begin(), bvarde_.end());
        NumericBoxes &boxes = numericBoxes(*this, services());
        for (int i = 0; i <= 3; ++i)
            boxes.number(bvarde_.at(static_cast<size_t>(i)), "Qe_Base(" + std::to_string(i) + ")",
                         "bvarde(" + std::to_string(i) + ")");
        // The fifth box has a range of its own, 0 to 1, instead of one of the Qe_Base names.
        boxes.number(ui_->bvarde_4, boxRange("SlabExpertValue", 0, 1), "bvarde(4)");
        calculatorButton(ui_->Calc);
        setFixedSize(size());
        connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
        connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
        connect(ui_->uvalbestam, &QPushButton::clicked, this, [this] {
            showUvalplatta(program_.windows, program_.project, values_, program_.language(),
                           program_.slabSettings, 1, services());
        });
        // The hidden box keeps its text, and both transmission and ok_Click still read it.
        connect(ui_->spv, &QPushButton::clicked, this, [this] {
            ui_->kant_1->hide();
            ui_->bvarde_1->hide();
        });
        // Connected before the boxes are filled below, so setting their texts already runs
        // transmission and the first figure needs no call of its own.
        plat::onEach(bvarde_, &QLineEdit::textChanged, this, [this](int) { transmission(); });
        plat::onEach(bvarde_, &QLineEdit::editingFinished, this, [this](int k) {
            auto *box = bvarde_.at(static_cast<size_t>(k));
            // Letters and values beyond the box's range stay as typed (and red) rather than turning into 0.
            if (!numericBoxes(*this).value(box))
                return;
            // The number is rewritten in its single-precision form when editing ends, not during
            // typing, where it would disturb the input. If that changes the text, transmission
            // runs again.
            box->setText(toQString(
                singleText(static_cast<float>(NumValue(toStdString(box->text()), services())), services())));
        });
        connectHelp({ui_->ask_0, ui_->ask_1, ui_->ask_2, ui_->ask_3}, {{0, services().text(1914)},
                                                                       {1, services().text(1915)},
                                                                       {2, services().text(1916)},
                                                                       {3, services().text(7585)}});

        // Opening.
        buildingSession(program_.windows).BaseValuesChanged = 0;
        setBygg_konEnabled(program_.windows, false);
        const EnvelopeWorkingCopies &w = values_;
        for (int i = 0; i <= 3; ++i)
            bvarde_.at(static_cast<size_t>(i))->setText(toQString(singleText(w.Base(i), services())));
        ui_->bvarde_4->setText(toQString(singleText(w.SlabExpertValue, services())));
        program_.envelopeDialogMode = 1;
        takeBridges(ui_->CooldbrigeChange, ui_->CooldBrigesWarning);
    }

    void Form_Activate() override {
        PartDialog::Form_Activate();
        // Sets bit 1 and keeps the rest: a mode of 2 becomes 3.
        program_.envelopeDialogMode |= 1;
    }

    void ok_Click() {
        if (!numericBoxes(*this).allValid())
            return;
        SlabDialogInput in;
        for (int i = 0; i <= 4; ++i)
            in.bvarde[i] = toStdString(bvarde_.at(static_cast<size_t>(i))->text());
        // Lent for the call; the dialog keeps ownership.
        in.bridges = bridges_.get();
        // Without acceptance the dialog stays open with its entries.
        if (acceptSlabDialog(in, values_, buildingSession(program_.windows), services().prompt(), services())
                .accepted)
            Unload();
    }

protected:
    bool queryUnload() override {
        // Clears bit 1 and keeps bit 2, so 3 becomes 2 and 1 becomes 0.
        program_.envelopeDialogMode &= 2;
        return PartDialog::queryUnload();
    }

private:
    void transmission() {
        const Project &p = program_.project;
        // A day type other than 2 is read as 1.
        const int d = program_.dayType() == 2 ? 2 : 1;
        // The indoor temperature is the midpoint of the project's upper and lower limits for that
        // day type: 24 and 20 give 22.
        const float indoor = (p.Lv_MaxTillatenTemp(d, 1) + p.Lv_MinTillatenTemp(d, 1)) / 2;
        std::array<std::string, 5> texts;
        // Only values the boxes take reach the figure: a red box leaves the last one shown.
        for (int i = 0; i <= 4; ++i)
            if (auto *box = bvarde_.at(static_cast<size_t>(i))) {
                if (!numericBoxes(*this).value(box))
                    return;
                texts[i] = toStdString(box->text());
            }
        ui_->uaval->setCaption(toQString(slabTransmissionText(texts, indoor, services())));
    }
    std::unique_ptr<Ui::Kon_base> ui_;
    std::array<plat::TextBox *, 5> bvarde_{};
};

// The window is held by the konBase slot in program.windows, so the returned reference is not the
// caller's to delete.
plat::Form &showKon_base(const BuildingDialogProgram &program) {
    Kon_base &w = program.windows.konBase().load(program);
    w.showInFront();
    return w;
}

} // namespace qel
