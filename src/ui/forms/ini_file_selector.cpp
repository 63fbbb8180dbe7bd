#include "ui/forms/ini_file_selector.h"

#include "common/forms/control_arrays.h"
#include "ui_ini_file_selector.h"

#include <QCloseEvent>

namespace qel {

IniFileselector::IniFileselector(State &state, std::int16_t &iniDirChosen, QWidget *parent)
    : plat::Form(QStringLiteral("IniFileselector"), parent), state_(state), iniDirChosen_(iniDirChosen),
      ui_(std::make_unique<Ui::IniFileselector>()) {
    // The texts are the start-up's; the layout stacks them with the buttons between.
    ui_->setupUi(this);
    adoptControls();
    chois_ = {ui_->Chois_0, ui_->Chois_1, ui_->Chois_2};
    info_ = {ui_->Info_0, ui_->Info_1, ui_->Info_2, ui_->Info_3};

    connect(Force(), &QCheckBox::stateChanged, this,
            [this] { state_.Force = static_cast<std::int16_t>(Force()->Value()); });
    onEach(this, chois_, &QPushButton::clicked, [this](int index) { Chois_Click(index); });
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

plat::Label *IniFileselector::Info(int index) const {
    return atOrNull(info_, index);
}

plat::CommandButton *IniFileselector::Chois(int index) const {
    return atOrNull(chois_, index);
}

plat::CheckBox *IniFileselector::Force() const {
    return ui_->Force;
}

} // namespace qel
