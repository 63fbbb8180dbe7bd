#pragma once
// The backup-run restore window: the time-stamped copies of the project in the backup folder, one of
// which becomes the open project again, and the number of days the copies are kept.
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "startup/restore_old_runs.h"

#include <filesystem>

namespace qel {

class Restore_OldRuns_Form : public plat::Form {
    Q_OBJECT
public:
    using State = RestoreOldRunsState;

    Restore_OldRuns_Form(State &state, std::filesystem::path folder, QWidget *parent = nullptr);

    plat::ListBox *AllBackupFiles_ListBox() const { return find<plat::ListBox>("AllBackupFiles_ListBox"); }
    plat::TextBox *NumberOfDays_TextBox() const { return find<plat::TextBox>("NumberOfDays_TextBox"); }
    plat::CommandButton *NumberOfDays_CommandButton() const {
        return find<plat::CommandButton>("NumberOfDays_CommandButton");
    }
    plat::CommandButton *Ok_CommandButton() const { return find<plat::CommandButton>("Ok_CommandButton"); }
    plat::CommandButton *Cancel_CommandButton() const {
        return find<plat::CommandButton>("Cancel_CommandButton");
    }

    // Reads the days and lists the copies anew.
    void Form_Load();
    void NumberOfDays_CommandButton_Click();
    void Ok_CommandButton_Click();

private:
    void tell(const std::string &text);

    State &state_;
    std::filesystem::path folder_;
};

// Shows the window modeless over the backup folder (brought forward when it is open).
void showRestoreOldRuns(const std::filesystem::path &folder);

} // namespace qel
