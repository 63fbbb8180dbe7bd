#include "settings/forms/spcialesign.h"

#include "common/forms/form_translation.h"
#include "common/forms/window_slot.h"
#include "startup/program_state.h"
#include "platform/qt/form_controls.h"
#include "ui_spcialesign.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace qel {

Spcialesign::Spcialesign(State &, const Language &language) : Form("Spcialesign") {
    Ui::Spcialesign().setupUi(this);
    adoptControls();
    array<plat::CommandButton>("specsignz").on(&QPushButton::clicked, [this](int i) { specsignz_Click(i); });
    connect(ctl<plat::CommandButton>("Cancel"), &QPushButton::clicked, this, [this] { Unload(); });
    TranslateFormTexts(*this, language);
}

void Spcialesign::specsignz_Click(int index) {
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->clear();
    // Plain text only: whatever formats the clipboard held before are gone.
    auto *data = new QMimeData;
    data->setText(array<plat::CommandButton>("specsignz")(index)->Caption());
    clipboard->setMimeData(data);
}

Spcialesign &showSpcialesign(const Language &language) {
    Spcialesign &form = windowSlot<Spcialesign>().load(language);
    form.showInFront();
    return form;
}

} // namespace qel
