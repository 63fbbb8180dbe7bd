#include "settings/forms/spcialesign.h"

#include "common/forms/form_translation.h"
#include "common/forms/window_slot.h"
#include "common/program_state.h"
#include "platform/qt/form_controls.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace qel {

namespace {

constexpr double margin = 120;     // twips
constexpr double buttonSide = 495; // the sign buttons are squares
constexpr double cancelWidth = 1095;

const char *const signs[] = {"\u00B0", "\u00B2", "\u00B3", "\u00B1", "\u00BD"};

} // namespace

Spcialesign::Spcialesign(State &, const Language &language) : Form("Spcialesign") {
    setCaption("Copy speciale sign");
    const QFont signFont("MS Sans Serif", 12);
    double left = margin;
    for (int i = 0; i < 5; ++i) {
        auto *button = addAt<plat::CommandButton>("specsignz", i);
        button->setCaption(QString::fromUtf8(signs[i]));
        button->setFont(signFont);
        button->Move(left, margin, buttonSide, buttonSide);
        left += buttonSide;
    }
    array<plat::CommandButton>("specsignz").on(&QPushButton::clicked, [this](int i) { specsignz_Click(i); });

    auto *cancel = add<plat::CommandButton>("Cancel");
    cancel->setCaption("&Avbryt");
    cancel->setTag("287");
    cancel->Move(left + margin, margin, cancelWidth, buttonSide);
    connect(cancel, &QPushButton::clicked, this, [this] { Unload(); });

    setFixedSize(plat::twipsToPixels(left + 2 * margin + cancelWidth),
                 plat::twipsToPixels(buttonSide + 2 * margin));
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
    form.show();
    form.raise();
    form.activateWindow();
    return form;
}

} // namespace qel
