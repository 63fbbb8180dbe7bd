/*
 * Carries the behaviour shared by the dialogs opened from the building dialog. Activation locks
 * the building dialog and records which part is active; closing unlocks it, sets the active number
 * back to 1 and has its figures refreshed. In between, the value box and entry-mode methods work
 * on control tables that the derived dialogs fill from their forms, so until then they find no box
 * and report that or do nothing. The bridge copy is likewise null until takeBridges or
 * setLocalCooldbrige has run.
 */
#include "construction/forms/part_dialog.h"

#include "common/forms/numeric_boxes.h"

#include "common/forms/form_translation.h"
#include "common/number_input.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/shown_numbers.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"

#include <QTimer>

namespace qel {

using plat::toQString;
using plat::toStdString;

// values_ is bound through the dialog's own program_, so program_ must stay declared before it in
// the class: members are built in order of declaration, not in the order of this list.
PartDialog::PartDialog(const QString &name, std::int16_t activeCode, const BuildingDialogProgram &program)
    : ConstructionForm(name, program.services, program.windows.constructionDialogHooks()), program_(program),
      values_(program_.copies), activeCode_(activeCode) {}

void PartDialog::editBridges() {
    openBridgeEditor(this, program_.summary, bridgeEditorInputsOf(program_));
}

// Runs at every activation, so the active number is written again each time. With code 0 the two
// active numbers are left as they stand, but the building dialog is still locked.
void PartDialog::Form_Activate() {
    TranslateFormTexts(*this, program_.language());
    if (centresOnActivation_)
        centreOnMain();
    if (activeCode_ != 0) {
        buildingSession(program_.windows).Bygg_konActive = activeCode_;
        program_.mainDialogActive = activeCode_;
    }
    setBygg_konEnabled(program_.windows, false);
}

namespace {

// Gives the row of modeControls_.boxes for a box, matched by name so that the two enums need not
// share an order. v0 leaves the switch and takes the last return.
FacadeBoxArray arrayOf(FacadeBox box) {
    switch (box) {
    case FacadeBox::vs0:
        return FacadeBoxArray::vs0;
    case FacadeBox::vo0:
        return FacadeBoxArray::vo0;
    case FacadeBox::vv0:
        return FacadeBoxArray::vv0;
    case FacadeBox::vn0:
        return FacadeBoxArray::vn0;
    case FacadeBox::vns0:
        return FacadeBoxArray::vns0;
    case FacadeBox::vov0:
        return FacadeBoxArray::vov0;
    case FacadeBox::v0:
        break;
    }
    return FacadeBoxArray::v0;
}

// The mode at each position of a group's panels and buttons. Position 2 belongs to mode 4, so a
// mode number has to be looked up here and cannot serve as an index.
constexpr int kModeNumbers[] = {1, 2, 4};

} // namespace

// In a dialog that fills no valueBoxes_ the size is 0, so every element is refused.
bool PartDialog::setValueBox(int element, const QString &text) {
    if (element < 0 || element >= static_cast<int>(valueBoxes_.size()))
        return false;
    valueBoxes_[static_cast<size_t>(element)]->setText(text);
    return true;
}

// An empty result can mean a kind outside 0 to 3, a box the dialog lacks or a box with no text.
QString PartDialog::modeBoxText(FacadeBox box, int kind) const {
    if (kind < 0 || kind > 3)
        return {};
    const plat::TextBox *b =
        modeControls_.boxes[static_cast<size_t>(arrayOf(box))][static_cast<size_t>(kind)];
    return b ? b->text() : QString();
}

bool PartDialog::setModeBoxText(FacadeBox box, int kind, const QString &text) {
    if (kind < 0 || kind > 3)
        return false;
    plat::TextBox *b = modeControls_.boxes[static_cast<size_t>(arrayOf(box))][static_cast<size_t>(kind)];
    if (!b)
        return false;
    b->setText(text);
    return true;
}

// Panel 4 shows position 2 and hides positions 0 and 1; a number other than 1, 2 or 4 hides all
// the group's panels.
void PartDialog::showModePanel(int panel, int group) {
    if (group < 0 || group > 2)
        return;
    for (size_t m = 0; m < 3; ++m)
        if (QWidget *w = modeControls_.panels[static_cast<size_t>(group)][m])
            w->setVisible(kModeNumbers[m] == panel);
}

// A group outside 0 to 2, an unknown mode and a missing button all count as not chosen.
bool PartDialog::modeChosen(int mode, int group) const {
    if (group < 0 || group > 2)
        return false;
    for (size_t m = 0; m < 3; ++m)
        if (kModeNumbers[m] == mode)
            if (const plat::OptionButton *o = modeControls_.modes[static_cast<size_t>(group)][m])
                return o->Value();
    return false;
}

// Uses click() instead of setting the value, so the handlers connected to the button run as they
// do for a user's click.
void PartDialog::clickMode(int mode, int group) {
    if (group < 0 || group > 2)
        return;
    for (size_t m = 0; m < 3; ++m)
        if (kModeNumbers[m] == mode)
            if (plat::OptionButton *o = modeControls_.modes[static_cast<size_t>(group)][m])
                o->click();
}

// Qt's focusWidget() remembers the last focused child while another window is active, which lets a
// helper window ask where its value belongs.
std::optional<FacadeBox> PartDialog::focusedModeBox() const {
    const QWidget *focus = focusWidget();
    if (!focus)
        return std::nullopt;
    constexpr FacadeBox all[] = {FacadeBox::vs0,  FacadeBox::vo0,  FacadeBox::vv0, FacadeBox::vn0,
                                 FacadeBox::vns0, FacadeBox::vov0, FacadeBox::v0};
    for (FacadeBox box : all)
        for (const plat::TextBox *b : modeControls_.boxes[static_cast<size_t>(arrayOf(box))])
            if (b && b == focus)
                return box;
    return std::nullopt;
}

void PartDialog::centreOnMain() {
    centreOnMainWindow(program_.desktop.forms(), *this);
}

// Call this once per dialog, since each call adds another click connection. An Exist of 1 hides
// the button; any other value shows it.
void PartDialog::takeBridges(plat::CommandButton *change, plat::Label *note) {
    bridges_ = std::make_shared<UmClass>(&services().texts());
    bridges_->CopyOf(buildingSession(program_.windows).LocalCooldbrige);
    const bool included = bridges_->Exist == 1;
    change->setVisible(!included);
    connect(change, &QPushButton::clicked, this, [this] { editBridges(); });
    note->setCaption(included ? "Ovan angivana värde är ett medelvärde inkl. köldbryggor"
                              : "Som det är valt nu tillkommer köldbryggor. Se data");
}

// The button's caption is the only record of the state: caption 0 means the box is hidden,
// captions 1 to 3 mean it shows holders 0 to 2. The captions are fetched anew at each event.
void PartDialog::connectSpecialValues(plat::CommandButton *spv, plat::TextBox *box,
                                      SpecialValueHolders holders, bool number) {
    auto captions = [this] {
        const auto &c = program_.specialValueCaptions;
        return std::array<QString, 4>{toQString(c[0]), toQString(c[1]), toQString(c[2]), toQString(c[3])};
    };
    connect(spv, &QPushButton::clicked, this, [this, spv, box, holders, captions] {
        const auto c = captions();
        for (int state = 0; state < 4; ++state)
            if (spv->text() == c[state]) {
                // From caption 1 the next state is 2 and the box takes holders[1]; from caption 3
                // it is (3 + 1) % 4 = 0 and the box is hidden.
                const int next = (state + 1) % 4;
                spv->setCaption(c[next]);
                box->setVisible(next != 0);
                if (next != 0)
                    box->setText(holders[static_cast<size_t>(next - 1)]->text());
                // Without this return the loop would go on, match the caption just set and step
                // through the remaining states in a single click.
                return;
            }
    });
    // textEdited fires for the user's typing but not for setText, so filling the box in the click
    // handler does not write back to a holder. Only the holder of the current state is changed.
    connect(box, &QLineEdit::textEdited, this, [this, spv, box, holders, captions, number] {
        const auto c = captions();
        for (int state = 1; state < 4; ++state)
            if (spv->text() == c[state]) {
                const std::string t = toStdString(box->text());
                holders[static_cast<size_t>(state - 1)]->setText(toQString(
                    number ? singleText(static_cast<float>(NumValue(t, services())), services()) : t));
            }
    });
}

void PartDialog::declareSpecialValues(SpecialValueHolders holders, std::array<const char *, 3> names,
                                      plat::TextBox *box, plat::CommandButton *spv) {
    NumericBoxes &boxes = numericBoxes(*this, services());
    for (size_t k = 0; k < holders.size(); ++k)
        boxes.number(holders[k], boxRange(names[k], 0, 1000), names[k]);
    // The visible box takes the same 0 to 1000 range as the three holders it stands in for.
    boxes.number(box, boxRange("spv_v", 0, 1000), spv);
}

// A button's position in the vector is its index in texts; one without an entry shows language
// text 302. Each handler keeps its own copy of the map because the initializer list does not
// outlive this call.
void PartDialog::connectHelp(const std::vector<plat::CommandButton *> &buttons,
                             std::initializer_list<std::pair<int, std::string>> texts) {
    std::map<int, std::string> byIndex(texts.begin(), texts.end());
    for (size_t k = 0; k < buttons.size(); ++k)
        connect(buttons[k], &QPushButton::clicked, this, [this, byIndex, i = static_cast<int>(k)] {
            const auto found = byIndex.find(i);
            ask(found == byIndex.end() ? services().text(302) : found->second);
        });
}

// Never refuses to close. The refresh is queued with a zero timer, so it runs once control is back
// in the event loop, and with b as its context it is dropped if the building dialog is destroyed
// first.
bool PartDialog::queryUnload() {
    setBygg_konEnabled(program_.windows, true);
    if (activeCode_ != 0) {
        buildingSession(program_.windows).Bygg_konActive = 1;
        program_.mainDialogActive = 1;
    }
    // The building dialog's key figures follow what this dialog accepted.
    if (Bygg_kon *b = openBygg_kon(program_.windows))
        QTimer::singleShot(0, b, [b] { b->Form_Activate(); });
    return true;
}

} // namespace qel
