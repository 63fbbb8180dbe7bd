/*
 * Shows a help text in a box that its slot keeps between calls. ShowNciBox sets the callback and
 * the text before each showing, and Cancel_Click runs that callback before it unloads the box.
 */
#include "hotwater/forms/nci_box.h"

#include "common/forms/window_slot.h"
#include "hotwater/forms/hotwater_windows_state.h"
#include "platform/qt/qt_convert.h"
#include "ui_nci_box.h"

#include <QStyle>

#include <utility>

namespace qel {

nci_box::nci_box(State &) : Form("nci_box") {
    ui_ = std::make_unique<Ui::nci_box>();
    ui_->setupUi(this);
    adoptControls();
    // The system's information symbol, as the style draws it.
    ui_->Picture1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    // Shortcuts to widgets that setupUi made; ShowNciBox writes the text through Ifotxt.
    Ifotxt = ui_->Ifotxt;
    Cancel = ui_->Cancel;
    connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
}

nci_box::~nci_box() = default;

void nci_box::Cancel_Click() {
    // A pointer left busy by the caller must not stay.
    if (normalPointer)
        normalPointer();
    Unload();
}

nci_box &loadNciBox(plat::FormSlot<nci_box> &slot) {
    return slot.load();
}

void ShowNciBox(plat::FormSlot<nci_box> &slot, const std::string &text,
                RequiredFunction<void()> normalPointer) {
    // The box may remain from an earlier call, so both callback and text are replaced.
    nci_box &box = loadNciBox(slot);
    box.normalPointer = normalPointer;
    box.Ifotxt->setCaption(plat::toQString(text));
    box.showInFront();
}

} // namespace qel
