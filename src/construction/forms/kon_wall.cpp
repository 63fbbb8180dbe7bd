// The facade dialog "Fasader": wall area, heaviness and U-value of the four facades, each in one of
// three entry modes, the heaviness also by building class.
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/envelope_part_forms.h"
#include "construction/forms/mode_field_binding.h"
#include "construction/forms/part_dialog.h"
#include "construction/forms/shown_numbers.h"
#include "platform/qt/form_arrays.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "ui_kon_wall.h"
#include <array>
#include <memory>

namespace qel {

using plat::toQString;
using plat::toStdString;

// The texts and entry modes live in fields_, and binding_ carries them to and from the controls.
// Code that changes fields_ therefore calls binding_.read() first and binding_.show() afterwards.
// Group 1, the heaviness, is special: with Nonsimp ticked it uses the mode panels like the other
// groups, otherwise the panel simp_heavy with three building classes takes their place.
class Kon_wall : public PartDialog {
public:
    struct State {};

    Kon_wall(State &, const BuildingDialogProgram &program)
        : PartDialog("Kon_wall", 2, program),
          fields_(
              ModeFieldGroups::Dialog::Facade, [this](int text) { return question(text); }, services()),
          binding_(*this, fields_) {
        ui_ = std::make_unique<Ui::Kon_wall>();
        ui_->setupUi(this);
        adoptControls();
        // The first index is the number behind FacadeBoxArray and the second the kind of value,
        // where 1 is the heaviness. Three controls are given for four places, so the last place
        // stays null and the loops of the binding skip it. A row in the wrong place would send
        // texts to another facade's field.
        ModeFieldControls c;
        c.boxes[0] = {ui_->v0_0, ui_->v0_1, ui_->v0_2};
        c.boxes[1] = {ui_->vns0_0, ui_->vns0_1, ui_->vns0_2};
        c.boxes[2] = {ui_->vov0_0, ui_->vov0_1, ui_->vov0_2};
        c.boxes[3] = {ui_->vs0_0, ui_->vs0_1, ui_->vs0_2};
        c.boxes[4] = {ui_->vo0_0, ui_->vo0_1, ui_->vo0_2};
        c.boxes[5] = {ui_->vv0_0, ui_->vv0_1, ui_->vv0_2};
        c.boxes[6] = {ui_->vn0_0, ui_->vn0_1, ui_->vn0_2};
        gatherModePanels(c, *ui_);
        modeControls_ = c;
        // Must come before declareNumbers() and connectHandlers(), since both walk through the
        // controls handed over here.
        binding_.setControls(c);
        heavyness_ = {ui_->heavyness_0, ui_->heavyness_1, ui_->heavyness_2};
        binding_.declareNumbers(numericBoxes(*this, services()),
                                [](int k) { return "Qe_Wall(0, " + std::to_string(k) + ")"; });
        declareSpecialValues({ui_->Qett_Wallalfa, ui_->Qett_Walldeep, ui_->Qett_Wallsunheat},
                             {"Qett_Wallalfa", "Qett_Walldeep", "Qett_Wallsunheat"}, ui_->spv_v, ui_->spv);
        calculatorButton(ui_->Calc);
        setFixedSize(size());
        binding_.connectHandlers();
        connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
        connect(ui_->Command3D1, &QPushButton::clicked, this, [this] { Unload(); });
        connect(ui_->Nonsimp, &QAbstractButton::clicked, this, [this] { Nonsimp_Click(); });
        // The signal clicked comes from the user's click and not from a selection made in code,
        // which is why the opening below calls heavyness_Click() itself.
        plat::onEach(heavyness_, &QAbstractButton::clicked, this, [this](int j) { heavyness_Click(j); });
        connectHelp({ui_->ask_0, ui_->ask_1, ui_->ask_2},
                    {{0, services().text(1975)}, {1, services().text(1976)}, {2, services().text(1977)}});
        connectSpecialValues(ui_->spv, ui_->spv_v,
                             {ui_->Qett_Wallalfa, ui_->Qett_Walldeep, ui_->Qett_Wallsunheat}, true);
        ui_->spv->setCaption(toQString(program_.specialValueCaptions[0]));

        // Opening.
        setBygg_konEnabled(program_.windows, false);
        BuildingDialogSession &s = buildingSession(program_.windows);
        const EnvelopeWorkingCopies &w = values_;
        s.FacadeValuesChanged = 0;
        takeBridges(ui_->CooldbrigeChange, ui_->CooldBrigesWarning);
        ui_->Qett_Wallalfa->setText(toQString(singleText(w.Wallalfa, services())));
        ui_->Qett_Walldeep->setText(toQString(singleText(w.Walldeep, services())));
        ui_->Qett_Wallsunheat->setText(toQString(singleText(w.Wallsunheat, services())));
        // The indexes change places: values is ordered by kind and then facade, while Wall takes
        // the facade first. The U-value of facade 3, for instance, goes from Wall(3, 2) to
        // values[2][3].
        std::array<std::array<float, 4>, 4> values{};
        for (int k = 0; k <= 3; ++k)
            for (int d = 0; d <= 3; ++d)
                values[k][d] = w.Wall(d, k);
        fields_.asks = program_.checkChange != 0;
        // All kinds of value are loaded, but just groups 0 and 2 get their stored modes here. The
        // mode of group 1 depends on NoSimp and is settled below.
        binding_.open(values, {w.WallKind(0), w.WallKind(1), w.WallKind(2)}, {0, 2});
        ui_->Nonsimp->setValue(w.NoSimp != 0 ? 1 : 0);
        if (w.NoSimp != 0) {
            fields_.openWithMode(1, w.WallKind(1));
            ui_->simp_heavy->hide();
        } else {
            simplified();
            // A stored class outside 0 to 2 selects no button and leaves the loaded heaviness
            // values untouched.
            if (w.WallHeavyness >= 0 && w.WallHeavyness <= 2) {
                heavyness_.at(static_cast<size_t>(w.WallHeavyness))->setValue(true);
                heavyness_Click(w.WallHeavyness);
            }
        }
        // openWithMode() above changes fields_ alone; this call brings the mode of group 1 to the
        // screen.
        binding_.show();
    }

    void ok_Click() {
        if (!numericBoxes(*this).allValid())
            return;
        // acceptFacadeDialog sees the entries through in.fields, so the texts in the boxes must be
        // copied into fields_ first.
        binding_.read();
        FacadeDialogInput in;
        in.fields = &fields_;
        in.Nonsimp = static_cast<std::int16_t>(ui_->Nonsimp->Value());
        // With no class selected, in.heavyness keeps the value FacadeDialogInput starts with.
        for (int j = 0; j <= 2; ++j)
            if (heavyness_.at(static_cast<size_t>(j))->Value())
                in.heavyness = j;
        in.special = {toStdString(ui_->Qett_Wallalfa->text()), toStdString(ui_->Qett_Walldeep->text()),
                      toStdString(ui_->Qett_Wallsunheat->text())};
        in.bridges = bridges_.get();
        // Unloading waits for acceptance, so a refused input can be corrected in the open window.
        if (acceptFacadeDialog(in, values_, buildingSession(program_.windows), services().prompt(),
                               services())
                .accepted)
            Unload();
    }

private:
    // Handed to fields_ as its way of asking the user; any answer but Yes counts as a no.
    bool question(int text) { return ask(services().text(text), MsgButtons::YesNo) == MsgResult::Yes; }

    // The heaviness by building class: no mode panel, "one value for all" selected.
    void simplified() {
        // The shown mode 0 matches none of the modes 1, 2 and 4, so show() hides all three panels
        // of the group and leaves room for simp_heavy.
        fields_.setShown(1, 0);
        ui_->simp_heavy->show();
        ui_->simp_heavy->raise();
        binding_.show();
        ui_->a_val_1_1->setChecked(true);
    }

    // The boxes are read first because show() rewrites them from fields_, and text not yet copied
    // would be lost. Ticking Nonsimp opens the group in the mode stored in the working copies, not
    // in one chosen earlier in this window.
    void Nonsimp_Click() {
        binding_.read();
        if (ui_->Nonsimp->Value() != 0) {
            fields_.openWithMode(1, values_.WallKind(1));
            ui_->simp_heavy->hide();
            binding_.show();
        } else {
            simplified();
        }
    }

    // Works as if the class factor had been typed into the v0 box: the text is put in fields_, and
    // leave() then does what it does when the user leaves that box. Reading first keeps the other
    // entries, and show() displays the result.
    void heavyness_Click(int j) {
        BuildingDialogSession &s = buildingSession(program_.windows);
        s.InputChanged = s.FacadeValuesChanged = vb::vbTrue;
        binding_.read();
        fields_.box(FacadeBoxArray::v0, 1) = singleText(heavinessClassFactor(j), services());
        fields_.leave(FacadeBoxArray::v0, 1);
        binding_.show();
    }

    // Must stay declared before binding_, which is constructed with a reference to it; members are
    // built in the order of declaration.
    ModeFieldGroups fields_;
    ModeFieldBinding binding_;
    std::unique_ptr<Ui::Kon_wall> ui_;
    std::array<plat::OptionButton *, 3> heavyness_{};
};

// The window has its values and modes in place when load() returns, so it is shown already filled.
plat::Form &showKon_wall(const BuildingDialogProgram &program) {
    Kon_wall &w = program.windows.konWall().load(program);
    w.showInFront();
    return w;
}

} // namespace qel
