#pragma once
// The open envelope dialogs (building, facade, roof and slab dialogs) as the U-value calculators reach
// them: by their form names "Kon_wall", "Kon_roof", "Kon_base", and their boxes through the dialogs' own
// member functions (the U-value row is element 2). A dialog that is not open is left alone.
#include "construction/uvalue_transfer.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <string>

namespace plat {
class Form;
}

namespace qel {

struct ConstructionWindowsState;

// The open top-level window of that form name, or nullptr.
plat::Form *openForm(const QString &name);

class QtEnvelopeDialogBoxes : public EnvelopeDialogBoxes {
public:
    std::string facadeBoxText(FacadeBox box) const override;
    void setFacadeBoxText(FacadeBox box, const std::string &text) override;
    void showFacadePanel(int panel) override;
    void setRoofBoxText(const std::string &text) override;
    void setSlabBoxText(const std::string &text) override;
};

// The input help's window value for facade 0..3 (south, east, west, north) or the roof windows (4);
// element 1 the solar factor, 2 the U-value. While the window dialog (for a facade) or the roof dialog
// (for the roof) is open, the value goes into that dialog's boxes, which its own OK stores; answers
// whether it did. windows: where the building dialog's session, which knows the window dialog open, is kept.
bool windowValueIntoOpenDialog(ConstructionWindowsState &windows, int target, int element, float value);

// Hands text to the window that opened a calculator for a value: its public SetUVal(QString) is called
// by name when the window's name is "ConstructSpec". The calculator then forgets that window, so a later
// use never writes into it. Returns whether the window took the value.
bool deliverToSender(QPointer<QWidget> &sender, const std::string &text);

} // namespace qel
