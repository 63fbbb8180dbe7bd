#include "hotwater/forms/nci_box.h"

#include "common/forms/window_slot.h"
#include "common/main_window_state.h"
#include "common/program_state.h"
#include "platform/qt/qt_convert.h"

#include <QStyle>

namespace qel {

namespace {
constexpr double kWidth = 6600, kHeight = 4500;
}

nci_box::nci_box(State &) : Form("nci_box") {
    setCaption(QStringLiteral("Information"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(plat::twipsToPixels(kWidth), plat::twipsToPixels(kHeight));

    auto *frame = add<plat::Frame>("Frame1");
    frame->setCaption(QStringLiteral("Information"));
    frame->Move(120, 120, kWidth - 240, kHeight - 960);
    auto *title = add<plat::Label>("Label1", frame);
    title->setCaption(QStringLiteral("Information"));
    title->Move(840, 240, 3000, 300);
    auto *picture = add<plat::Label>("Picture1", frame);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    picture->Move(120, 240, 600, 600);
    Ifotxt = add<plat::Label>("Ifotxt", frame);
    Ifotxt->setWordWrap(true);
    Ifotxt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Ifotxt->Move(840, 600, kWidth - 1320, kHeight - 1800);
    Cancel = add<plat::CommandButton>("Cancel");
    Cancel->setCaption(QStringLiteral("&Avbryt"));
    Cancel->Move(kWidth - 1560, kHeight - 720, 1320, 420);
    connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
}

void nci_box::Cancel_Click() {
    // A pointer left busy by the caller must not stay.
    if (auto &controls = mainWindowState().controls)
        controls->setMousePointer(0);
    Unload();
}

nci_box &loadNciBox() {
    return windowSlot<nci_box>().load();
}

void ShowNciBox(const std::string &text) {
    nci_box &box = loadNciBox();
    box.Ifotxt->setCaption(plat::toQString(text));
    box.show();
    box.raise();
}

} // namespace qel
