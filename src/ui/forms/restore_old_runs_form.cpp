#include "ui/forms/restore_old_runs_form.h"

#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/program_services.h"
#include "platform/qt/qt_convert.h"
#include "startup/program_prompt.h"
#include "startup/program_state.h"
#include "ui/forms/program_windows_state.h"
#include "ui_restore_old_runs_form.h"

namespace qel {

using plat::toQString;

Restore_OldRuns_Form::Restore_OldRuns_Form(State &state, std::filesystem::path folder, QWidget *parent)
    : plat::Form(QStringLiteral("Restore_OldRuns_Form"), parent),
      ui_(std::make_unique<Ui::Restore_OldRuns_Form>()), state_(state), folder_(std::move(folder)) {
    ui_->setupUi(this);
    adoptControls();
    // Whole days; the save says so when a fraction is typed.
    numericBoxes(*this, programServices())
        .number(NumberOfDays_TextBox(), boxRange("NumberOfDays", 0, 32767, "d"),
                NumberOfDays_CommandButton());
    connect(AllBackupFiles_ListBox(), &QListWidget::itemClicked, this, [this] {
        SelectBackupRun(state_, AllBackupFiles_ListBox()->currentRow());
        Ok_CommandButton()->setVisible(state_.okVisible);
    });
    connect(NumberOfDays_CommandButton(), &QPushButton::clicked, this,
            &Restore_OldRuns_Form::NumberOfDays_CommandButton_Click);
    connect(Ok_CommandButton(), &QPushButton::clicked, this, &Restore_OldRuns_Form::Ok_CommandButton_Click);
    connect(Cancel_CommandButton(), &QPushButton::clicked, this, [this] { Unload(); });
    Form_Load();
}

Restore_OldRuns_Form::~Restore_OldRuns_Form() = default;

plat::ListBox *Restore_OldRuns_Form::AllBackupFiles_ListBox() const {
    return ui_->AllBackupFiles_ListBox;
}
plat::TextBox *Restore_OldRuns_Form::NumberOfDays_TextBox() const {
    return ui_->NumberOfDays_TextBox;
}
plat::CommandButton *Restore_OldRuns_Form::NumberOfDays_CommandButton() const {
    return ui_->NumberOfDays_CommandButton;
}
plat::CommandButton *Restore_OldRuns_Form::Ok_CommandButton() const {
    return ui_->Ok_CommandButton;
}
plat::CommandButton *Restore_OldRuns_Form::Cancel_CommandButton() const {
    return ui_->Cancel_CommandButton;
}

void Restore_OldRuns_Form::Form_Load() {
    state_ = OpenRestoreOldRuns(folder_);
    NumberOfDays_TextBox()->setBoxText(toQString(state_.NumberOfDaysText));
    plat::ListBox &list = *AllBackupFiles_ListBox();
    list.Clear();
    for (const std::string &row : state_.rows)
        list.AddItem(toQString(row));
    Ok_CommandButton()->setVisible(false);
    for (const std::string &problem : state_.problems)
        tell(problem);
}

void Restore_OldRuns_Form::NumberOfDays_CommandButton_Click() {
    const std::string error =
        SaveBackupDaysText(folder_, plat::toStdString(NumberOfDays_TextBox()->BoxText()));
    if (!error.empty())
        tell(error);
}

void Restore_OldRuns_Form::Ok_CommandButton_Click() {
    if (const std::optional<std::string> refused = RestoreSelectedRun(state_)) {
        tell(*refused);
        return;
    }
    Unload();
}

void Restore_OldRuns_Form::tell(const std::string &text) {
    besideBox([&] { return tellUser(text); });
}

void showRestoreOldRuns(const std::filesystem::path &folder) {
    plat::FormSlot<Restore_OldRuns_Form> &slot = programWindows().restoreOldRunsForm();
    slot.load(folder).showInFront();
}

} // namespace qel
