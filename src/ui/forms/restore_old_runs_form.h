#pragma once
// The backup-run restore window: the time-stamped copies of the project in the backup folder, one of
// which becomes the open project again, and the number of days the copies are kept.
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "startup/restore_old_runs.h"

#include <filesystem>
#include <memory>

namespace Ui {
class Restore_OldRuns_Form;
}

namespace qel {

class Restore_OldRuns_Form : public plat::Form {
    Q_OBJECT
public:
    using State = RestoreOldRunsState;

    Restore_OldRuns_Form(State &state, std::filesystem::path folder, QWidget *parent = nullptr);
    ~Restore_OldRuns_Form() override;

    plat::ListBox *AllBackupFiles_ListBox() const;
    plat::TextBox *NumberOfDays_TextBox() const;
    plat::CommandButton *NumberOfDays_CommandButton() const;
    plat::CommandButton *Ok_CommandButton() const;
    plat::CommandButton *Cancel_CommandButton() const;

    // Reads the days and lists the copies anew.
    void Form_Load();
    void NumberOfDays_CommandButton_Click();
    void Ok_CommandButton_Click();

private:
    void tell(const std::string &text);

    std::unique_ptr<Ui::Restore_OldRuns_Form> ui_;
    State &state_;
    std::filesystem::path folder_;
};

// Shows the window modeless over the backup folder (brought forward when it is open).
void showRestoreOldRuns(const std::filesystem::path &folder);

} // namespace qel
