#include "ui/forms/input_mode_form.h"

#include "common/forms/window_slot.h"
#include "platform/qt/qt_convert.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/input_mode.h"
#include "ui/forms/program_windows_state.h"
#include "ui_input_mode_form.h"

namespace qel {

SelectNumOrGraph::SelectNumOrGraph(State &, SetMode setMode, QWidget *parent)
    : plat::Form(QStringLiteral("SelectNumOrGraph"), parent), setMode_(std::move(setMode)),
      ui_(std::make_unique<Ui::SelectNumOrGraph>()) {
    ui_->setupUi(this);
    adoptControls();
    connect(Convert(), &QPushButton::clicked, this, &SelectNumOrGraph::Convert_Click);
    connect(Cancel(), &QPushButton::clicked, this, [this] { Unload(); });
    Form_Load();
}

SelectNumOrGraph::~SelectNumOrGraph() = default;

void SelectNumOrGraph::Form_Load() {
    Language &language = popt().Language();
    RegisterInputModeTexts(language);
    const InputModeTexts t = InputModeCaptions(project().BuildingInputGraphic, language);
    Label()->setCaption(plat::toQString(t.Label));
    Convert()->setCaption(plat::toQString(t.Convert));
    Cancel()->setCaption(plat::toQString(t.Cancel));
}

void SelectNumOrGraph::Convert_Click() {
    if (setMode_)
        setMode_(ConvertedInputMode(project().BuildingInputGraphic));
    Unload();
}

void showSelectNumOrGraph(SelectNumOrGraph::SetMode setMode) {
    plat::FormSlot<SelectNumOrGraph> &slot = programWindows().selectNumOrGraph();
    const bool wasOpen = slot.isLoaded();
    SelectNumOrGraph &w = slot.load(std::move(setMode));
    if (wasOpen)
        w.Form_Load();
    w.showInFront();
}

plat::Label *SelectNumOrGraph::Label() const {
    return ui_->Label;
}

plat::CommandButton *SelectNumOrGraph::Convert() const {
    return ui_->Convert;
}

plat::CommandButton *SelectNumOrGraph::Cancel() const {
    return ui_->Cancel;
}

} // namespace qel
