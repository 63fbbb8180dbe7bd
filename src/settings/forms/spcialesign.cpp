#include "settings/forms/spcialesign.h"

#include "common/forms/control_arrays.h"
#include "common/forms/form_translation.h"
#include "common/forms/window_slot.h"
#include "platform/qt/form_controls.h"
#include "ui_spcialesign.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace qel {

Spcialesign::Spcialesign(State &, const Language &language) : Form("Spcialesign") {
    Ui::Spcialesign u;
    u.setupUi(this);
    adoptControls();
    signs_ = {u.specsignz_0, u.specsignz_1, u.specsignz_2, u.specsignz_3, u.specsignz_4};
    onEach(this, signs_, &QPushButton::clicked, [this](int i) { specsignz_Click(i); });
    connect(u.Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    TranslateFormTexts(*this, language);
}

void Spcialesign::specsignz_Click(int index) {
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->clear();
    // Plain text only: whatever formats the clipboard held before are gone.
    auto *data = new QMimeData;
    data->setText(at(signs_, index)->Caption());
    clipboard->setMimeData(data);
}

Spcialesign &showSpcialesign(plat::FormSlot<Spcialesign> &slot, const Language &language) {
    Spcialesign &form = slot.load(language);
    form.showInFront();
    return form;
}

} // namespace qel
