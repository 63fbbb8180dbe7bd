#pragma once
// What the building dialog's part dialogs share: the building dialog locked while one is open, their own
// copy of the thermal bridges (which the bridge editor edits and OK hands back), the bridge note, the
// special-values button and the return to the building dialog when they close.
#include "construction/construction_globals.h"
#include "construction/forms/bygg_kon.h"
#include "construction/forms/construction_form.h"
#include "construction/forms/mode_field_binding.h"
#include "construction/forms/um_itegated.h"
#include "construction/uvalue_transfer.h"
#include "platform/qt/form_controls.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace qel {

class PartDialog : public ConstructionForm, public BridgeSummaryHolder {
public:
    // activeCode: Bygg_konActive while this dialog is active (2 facades, 3 roof, 4 slab, 0 none).
    // program: the building dialog's, whose working copies the dialog edits.
    PartDialog(const QString &name, std::int16_t activeCode, const BuildingDialogProgram &program);

    std::shared_ptr<UmClass> LocalCooldbrige() override { return bridges_; }
    void setLocalCooldbrige(std::shared_ptr<UmClass> summary) override { bridges_ = std::move(summary); }
    void Form_Activate() override;

    // What the U-value calculators, the window list and the input help fill while the dialog is open; its
    // own OK stores it. A box the dialog does not have is left alone.
    // The value boxes by element (the roof dialog's rvarde, the slab dialog's bvarde); whether there is one.
    bool setValueBox(int element, const QString &text);
    // The entry-mode boxes of the facade and window dialogs by box and kind.
    QString modeBoxText(FacadeBox box, int kind) const;
    bool setModeBoxText(FacadeBox box, int kind, const QString &text);
    // Panel 1, 2 or 4 of group shown, the other two hidden.
    void showModePanel(int panel, int group);
    bool modeChosen(int mode, int group) const;
    void clickMode(int mode, int group);
    // The entry-mode box that has or last had the dialog's focus, of any kind.
    std::optional<FacadeBox> focusedModeBox() const;

protected:
    // The entry-mode panels (1, 2, 4) of the three groups and their mode buttons, named alike on the
    // facade and window dialogs' forms.
    template <class Form> static void gatherModePanels(ModeFieldControls &c, Form &ui) {
        c.panels[0] = {ui.Panel1_0, ui.Panel2_0, ui.Panel4_0};
        c.modes[0] = {ui.a_val_1_0, ui.a_val_2_0, ui.a_val_4_0};
        c.panels[1] = {ui.Panel1_1, ui.Panel2_1, ui.Panel4_1};
        c.modes[1] = {ui.a_val_1_1, ui.a_val_2_1, ui.a_val_4_1};
        c.panels[2] = {ui.Panel1_2, ui.Panel2_2, ui.Panel4_2};
        c.modes[2] = {ui.a_val_1_2, ui.a_val_2_2, ui.a_val_4_2};
    }
    // Centres the dialog, at its designed size, on the main window.
    void centreOnMain();
    // Copies the building dialog's bridges and shows the note and the "Ändra" button by Exist.
    void takeBridges(plat::CommandButton *change, plat::Label *note);
    void editBridges();
    // The special-values button's four states over the three hidden boxes; number: the facade dialog
    // writes the number of the text, the roof dialog the text as typed.
    using SpecialValueHolders = std::array<plat::TextBox *, 3>; // alfa, deep, sunheat
    void connectSpecialValues(plat::CommandButton *spv, plat::TextBox *box, SpecialValueHolders holders,
                              bool number);
    // The surface-value boxes and the box that shows one of them, as numbers.
    void declareSpecialValues(SpecialValueHolders holders, std::array<const char *, 3> names,
                              plat::TextBox *box, plat::CommandButton *spv);
    bool queryUnload() override;
    // The language texts of the help buttons by index.
    void connectHelp(const std::vector<plat::CommandButton *> &buttons,
                     std::initializer_list<std::pair<int, std::string>> texts);

    // Gathered from the form by the dialogs that have them.
    ModeFieldControls modeControls_;
    std::vector<plat::TextBox *> valueBoxes_;

    BuildingDialogProgram program_;
    EnvelopeWorkingCopies &values_;
    std::shared_ptr<UmClass> bridges_;
    std::int16_t activeCode_;
    // The door dialog is centred once, when it opens; the others each time they become active.
    bool centresOnActivation_ = true;
};

} // namespace qel
