// The window dialog "Fönster": window area with glass share, solar factor with the external shading, and
// U-value of the four facades, each group in one of three entry modes; the curtains, the reflection
// choice and the key figures.
#include "climate/climate_globals.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/envelope_part_forms.h"
#include "construction/forms/mode_field_binding.h"
#include "construction/forms/part_dialog.h"
#include "construction/forms/shown_numbers.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "ui_kon_win.h"
#include <array>
#include <memory>

namespace qel {

using plat::toQString;
using plat::toStdString;

// Texts, entry modes and shading flags live in fields_ and reach the controls through binding_.
// The reflection option and the shading-device types are kept apart from these, in RefFak_ and
// shadeDevice_, and join them in ok_Click(). While the window is open it holds bit 1 of
// EnvelopeFormsOpen in the session, set at the end of the constructor and taken away in
// queryUnload().
class Kon_win : public PartDialog {
public:
    struct State {};

    Kon_win(State &, const BuildingDialogProgram &program)
        : PartDialog("Kon_win", 0, program),
          fields_(
              ModeFieldGroups::Dialog::Window,
              [this](int text) { return ask(services().text(text), MsgButtons::YesNo) == MsgResult::Yes; },
              services()),
          binding_(*this, fields_) {
        ui_ = std::make_unique<Ui::Kon_win>();
        ui_->setupUi(this);
        adoptControls();
        // Each row has four boxes here, one more than in the facade dialog, so no place in the
        // binding's table is empty.
        ModeFieldControls c;
        c.boxes[0] = {ui_->v0_0, ui_->v0_1, ui_->v0_2, ui_->v0_3};
        c.boxes[1] = {ui_->vns0_0, ui_->vns0_1, ui_->vns0_2, ui_->vns0_3};
        c.boxes[2] = {ui_->vov0_0, ui_->vov0_1, ui_->vov0_2, ui_->vov0_3};
        c.boxes[3] = {ui_->vs0_0, ui_->vs0_1, ui_->vs0_2, ui_->vs0_3};
        c.boxes[4] = {ui_->vo0_0, ui_->vo0_1, ui_->vo0_2, ui_->vo0_3};
        c.boxes[5] = {ui_->vv0_0, ui_->vv0_1, ui_->vv0_2, ui_->vv0_3};
        c.boxes[6] = {ui_->vn0_0, ui_->vn0_1, ui_->vn0_2, ui_->vn0_3};
        gatherModePanels(c, *ui_);
        // The shading controls belong to this dialog alone; the binding tests each of them for
        // null and passes over those a dialog has not supplied.
        c.skugg = {ui_->skugg_0, ui_->skugg_1, ui_->skugg_2, ui_->skugg_3};
        c.skuggNs = ui_->skugg_ns;
        c.skuggOv = ui_->skugg_ov;
        c.skuggAf = ui_->skugg_af;
        c.shmarkis = ui_->shmarkis;
        c.skf = ui_->skf;
        modeControls_ = c;
        // Both declareNumbers() and connectHandlers() go through these controls, so the table has
        // to be complete by now.
        binding_.setControls(c);
        RefFak_ = {ui_->RefFak_0, ui_->RefFak_1, ui_->RefFak_2};
        binding_.declareNumbers(numericBoxes(*this, services()),
                                [](int k) { return "Qe_Window(0, " + std::to_string(k) + ")"; });
        numericBoxes(*this).number(ui_->intshade, "Lv_InternalShade", "intshade");
        setFixedSize(size());
        binding_.connectHandlers();
        connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
        connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
        // The devices' type choices stay this dialog's own until its OK.
        connect(ui_->skf, &QPushButton::clicked, this,
                [this] { editShadeDevices(this, 1, shadeDevice_, program_); });
        // Reading the boxes first makes the key figures follow what is on the screen, before any
        // OK. They get the kind 0 value of each of the four facades.
        connect(ui_->VisaSnabbRes, &QPushButton::clicked, this, [this] {
            binding_.read();
            showInfoWin(
                this,
                {fields_.facade(0, 0), fields_.facade(1, 0), fields_.facade(2, 0), fields_.facade(3, 0)},
                program_.copies, program_.language(), services(), program_.windows);
        });
        connectHelp(
            {ui_->ask_0, ui_->ask_1, ui_->ask_2, ui_->ask_3, ui_->ask_4, ui_->ask_5},
            {{0, services().text(1069)},
             {1, services().text(1070)},
             {2, services().text(1071)},
             {3, services().text(1072) + "\r" + services().text(2038)},
             {4, services().text(2039)},
             {5, services().text(2040) + "\r\r" + services().text(2041) + services().text(2042) + "\r" +
                     services().text(2043) + "\r" + services().text(2044) + "\r" + services().text(2045) +
                     "\r" + services().text(2046) + "\r\r" + services().text(2047) + "\r"}});

        // Opening.
        const EnvelopeWorkingCopies &w = values_;
        const int tables = program_.sunTablesLoaded();
        int offered = 0;
        for (int i = 0; i <= 2; ++i) {
            // Each decimal digit of tables stands for one option, the last digit for option 0, and
            // the digit 1 means it is offered. With 101 the digits give 1, 0 and 1: options 0 and
            // 2 are visible and offered becomes 2.
            const bool on = (tables / (i == 0 ? 1 : i == 1 ? 10 : 100)) % 10 == 1;
            RefFak_.at(static_cast<size_t>(i))->setVisible(on);
            offered += on;
        }
        // Option 0 is selected to begin with, so OK finds a choice even when the frame is hidden.
        ui_->RefFak_0->setValue(true);
        // With at most one table there is nothing to choose between, so the frame is hidden and
        // the stored choice is not consulted. Stored choices count from 1 and the options from 0,
        // so choice 3 selects option 2.
        ui_->GlasReflectionFrame->setVisible(offered > 1);
        if (offered > 1 && w.SunTableChoice >= 1 && w.SunTableChoice <= 3)
            RefFak_.at(static_cast<size_t>(w.SunTableChoice - 1))->setValue(true);
        for (int i = 0; i <= 4; ++i)
            shadeDevice_[i] = w.ShadeDevice(i);
        setBygg_konEnabled(program_.windows, false);
        // The mode switches of the opening ask nothing; the setting itself is left as it is.
        fields_.asks = false;
        using S = ModeFieldGroups::ShadeBox;
        // Reduces any stored value other than 0 to 1, the form in which the check boxes pass their
        // state to setShade().
        auto flag = [&w](int d) { return static_cast<std::int16_t>(w.WindowShade(d) != 0 ? 1 : 0); };
        fields_.setShade(S::af, flag(0));
        fields_.setShade(S::ns, flag(0));
        fields_.setShade(S::facade, flag(0), 0);
        fields_.setShade(S::ov, flag(1));
        // Facades 1 to 3 follow after the shared boxes, so their own stored flags are the last
        // ones given.
        for (int d = 1; d <= 3; ++d)
            fields_.setShade(S::facade, flag(d), d);
        ui_->intshade->setText(toQString(singleText(w.InternalShade, services())));
        // Kind comes first in values and facade second, the reverse of the order in Window(d, k).
        std::array<std::array<float, 4>, 4> values{};
        for (int k = 0; k <= 3; ++k)
            for (int d = 0; d <= 3; ++d)
                values[k][d] = w.Window(d, k);
        // Ends by showing everything, so the shading flags have to be in fields_ before this call.
        // All three groups are opened in their stored modes.
        binding_.open(values, {w.WindowKind(0), w.WindowKind(1), w.WindowKind(2)}, {0, 1, 2});
        // Put back after the opening, so from here on the program setting decides whether a mode
        // switch asks.
        fields_.asks = program_.checkChange != 0;
        // Sets bit 1 and leaves the other bits as they are: a value of 2 becomes 3.
        buildingSession(program_.windows).EnvelopeFormsOpen |= 1;
    }

    void ok_Click() {
        if (!numericBoxes(*this).allValid())
            return;
        // Brings the latest texts into fields_, which acceptWindowDialog receives as a pointer
        // through in.fields.
        binding_.read();
        WindowDialogInput in;
        in.fields = &fields_;
        for (int i = 0; i <= 2; ++i)
            if (RefFak_.at(static_cast<size_t>(i))->Value())
                in.reflection = i;
        in.intshade = toStdString(ui_->intshade->text());
        in.shadeDevice = shadeDevice_;
        // The reflection choice selects the sun table: the project takes it at once, even when a check
        // below stops the OK.
        const auto sunTable = static_cast<std::int16_t>(in.reflection + 1);
        // Project and working copy get the same number, one above the option's index: option 2 is
        // stored as 3, the reverse of the step made at opening.
        program_.project.SunTableChoice = sunTable;
        values_.SunTableChoice = sunTable;
        if (acceptWindowDialog(in, values_, buildingSession(program_.windows), services().prompt(),
                               services())
                .accepted)
            Unload();
    }

protected:
    // Keeps bit 2 alone, so 3 becomes 2 and 1 becomes 0. The base class still decides whether the
    // window may close.
    bool queryUnload() override {
        buildingSession(program_.windows).EnvelopeFormsOpen &= 2;
        return PartDialog::queryUnload();
    }

private:
    // Declared ahead of binding_ because the binding refers to it from its construction on.
    ModeFieldGroups fields_;
    ModeFieldBinding binding_;
    // A private copy of the types, so leaving the window through Cancel does not touch the working
    // copies with it.
    std::array<float, 6> shadeDevice_{};
    std::unique_ptr<Ui::Kon_win> ui_;
    std::array<plat::OptionButton *, 3> RefFak_{};
};

// Opening the window this way also sets its bit in EnvelopeFormsOpen, as the constructor does that
// when it runs.
plat::Form &showKon_win(const BuildingDialogProgram &program) {
    Kon_win &w = program.windows.konWin().load(program);
    w.showInFront();
    return w;
}

} // namespace qel
