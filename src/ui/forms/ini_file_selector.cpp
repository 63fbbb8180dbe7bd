#include "ui/forms/ini_file_selector.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace qel {

IniFileselector::IniFileselector(State &state, std::int16_t &iniDirChosen, QWidget *parent)
    : plat::Form(QStringLiteral("IniFileselector"), parent), state_(state), iniDirChosen_(iniDirChosen) {
    setCaption(QStringLiteral("QEL"));
    // Wide enough for the folder texts the start-up puts on the buttons.
    setMinimumWidth(520);
    auto *layout = new QVBoxLayout(this);
    auto info = [&](int index, const char *text) {
        auto *label = addAt<plat::Label>(QStringLiteral("Info"), index);
        label->setCaption(QString::fromUtf8(text));
        label->setWordWrap(true);
        layout->addWidget(label);
    };
    auto chois = [&](int index) {
        auto *button = addAt<plat::CommandButton>(QStringLiteral("Chois"), index);
        button->setCaption(QStringLiteral("selection 1"));
        layout->addWidget(button);
    };
    info(0, "There is some uncertenty about where the right program info is stored");
    info(1, "You have to selelect!");
    chois(0);
    info(2, "You have to selelect!");
    chois(1);
    info(3, "You have to selelect!");
    chois(2);
    auto *force = add<plat::CheckBox>(QStringLiteral("Force"));
    force->setCaption(QStringLiteral("Dont Ask this anymore"));
    layout->addWidget(force);

    connect(force, &QCheckBox::stateChanged, this,
            [this] { state_.Force = static_cast<std::int16_t>(Force()->Value()); });
    array<plat::CommandButton>(QStringLiteral("Chois")).on(&QPushButton::clicked, [this](int index) {
        Chois_Click(index);
    });
}

IniFileselector::~IniFileselector() {
    if (!unloaded_)
        Form_Unload();
}

void IniFileselector::closeEvent(QCloseEvent *event) {
    plat::Form::closeEvent(event);
    if (event->isAccepted()) {
        unloaded_ = true;
        Form_Unload();
    }
}

void IniFileselector::Chois_Click(int index) {
    state_.StatusString = std::to_string(index);
    iniDirChosen_ = 1;
}

void IniFileselector::Form_Unload() {
    if (state_.StatusString.empty()) {
        state_.StatusString = "0";
        iniDirChosen_ = 1;
    }
}

} // namespace qel
