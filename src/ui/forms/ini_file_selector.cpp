#include "ui/forms/ini_file_selector.h"

#include "ui_ini_file_selector.h"

#include <QCloseEvent>

namespace qel {

IniFileselector::IniFileselector(State &state, std::int16_t &iniDirChosen, QWidget *parent)
    : plat::Form(QStringLiteral("IniFileselector"), parent), state_(state), iniDirChosen_(iniDirChosen) {
    // The texts are the start-up's; the layout stacks them with the buttons between.
    Ui::IniFileselector().setupUi(this);
    adoptControls();

    connect(Force(), &QCheckBox::stateChanged, this,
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
