#pragma once
// The information box: a help text in a framed label, shown modally until the user closes it.
#include "common/required_function.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <functional>
#include <memory>
#include <string>

namespace Ui {
class nci_box;
}

namespace qel {

class nci_box : public plat::Form {
    Q_OBJECT
public:
    struct State {};
    explicit nci_box(State &state);
    ~nci_box() override;

    plat::Label *Ifotxt;
    plat::CommandButton *Cancel;
    // How the main window's mouse pointer is put back to normal when the box is closed; ShowNciBox sets it.
    std::function<void()> normalPointer;

private:
    void Cancel_Click();
    std::unique_ptr<Ui::nci_box> ui_;
};

// The information box in slot, made on first use.
nci_box &loadNciBox(plat::FormSlot<nci_box> &slot);
// Puts text into the box's label and shows the box modally (the call returns at once; Cancel ends it and
// calls normalPointer).
void ShowNciBox(plat::FormSlot<nci_box> &slot, const std::string &text,
                RequiredFunction<void()> normalPointer);

} // namespace qel
