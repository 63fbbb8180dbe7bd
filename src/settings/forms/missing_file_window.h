#pragma once
// The missing data-file window (StartSelectFile): names a data file that is not where the settings say,
// lists the files of a folder that match its pattern with the closest name preselected, and lets the user
// accept a file, point to another folder, skip the file or end the program. It answers through the
// settings fields of settings/missing_file.h; the opener shows it modeless and waits with
// waitForMissingFileAnswer. Two reset buttons remove the program's registry traces and settings files.
#include "common/clock.h"
#include "common/forms/window_desktop.h"
#include "common/prompt.h"
#include "common/required_function.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "platform/registry_store.h"
#include "settings/missing_file.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ui {
class StartSelectFile;
}

namespace qel {

// The file list: the files of Path whose names match Pattern ("*.cod", several joined by ";"), in listing
// order. Click follows a click and every change of ListIndex, also from code.
class FileListBox : public plat::ControlBase<QListWidget> {
    Q_OBJECT
public:
    explicit FileListBox(QWidget *parent = nullptr);
    QString vbTypeName() const override { return QStringLiteral("FileListBox"); }

    QString Path() const { return path_; }
    // Throws vb::RuntimeError 76 (path not found) when the text names no folder; nothing changes then.
    void setPath(const QString &folder);
    QString Pattern() const { return pattern_; }
    void setPattern(const QString &pattern);
    int ListCount() const { return count(); }
    QString List(int index) const;
    int ListIndex() const { return currentRow(); }
    void setListIndex(int index);
    QString FileName() const { return ListIndex() >= 0 ? List(ListIndex()) : QString(); }

signals:
    void Click();

private:
    void refresh();

    QString path_;
    QString pattern_ = QStringLiteral("*.*");
};

// The file dialog's settings, as the opener sets them.
struct CommonDialogSettings {
    std::string DialogTitle;
    std::string FileName;
    std::string Filter; // "description|pattern|description|pattern"
    std::string InitDir;
    int Flags = 0;
};

class StartSelectFile : public plat::Form {
    Q_OBJECT
public:
    // The window keeps nothing of its own beyond the answer fields.
    struct State {};

    struct Context {
        MissingFileAnswerFields answers;
        // The current language's name (the settings object's DefinedLanguage).
        RequiredFunction<std::string()> definedLanguage;
        // Where the reset buttons remove the program's traces.
        plat::RegistryStore &registry;
        // Asks before the reset removes the traces, and tells what the removal did.
        Prompt &prompt;
        // The time written into the start log.
        const Clock &clock;
        // The folder of the start log "Language_Error.Err".
        std::filesystem::path tempFolder;
        // Where the reset buttons delete "qel.ini"; empty: the current folder and the program folder.
        std::vector<std::filesystem::path> settingsFolders;
        // Puts the language texts of the controls' tags on them.
        RequiredFunction<void(plat::Form &)> translateFormTexts;
        // Shows the file dialog and gives the chosen path, nothing when cancelled; without it the window
        // asks the desktop's file dialog.
        std::function<std::optional<std::string>(const CommonDialogSettings &)> optionalShowOpenDialog;
        // Ends the program (through its normal close, so nothing already saved is cut off half-way).
        RequiredFunction<void()> endProgram;
        // The file dialog that asks when no dialog of the opener's is given.
        WindowDesktop &desktop;
    };

    StartSelectFile(State &state, Context context, QWidget *parent = nullptr);
    ~StartSelectFile() override;

    // What the window does each time the user comes to it: texts, language flag, file selection.
    void Form_Activate();

    CommonDialogSettings CommonDialog1;

    plat::CommandButton *Reset_All() const;
    plat::CommandButton *Reset() const;
    plat::CommandButton *Skip_this_search_Run_QEL_without_the_file() const;
    plat::CheckBox *Use_this_as_the_default_directory() const;
    FileListBox *File1() const;
    plat::CommandButton *end_program() const;
    plat::CommandButton *Change() const;
    plat::TextBox *DirPath() const;
    plat::Label *Standard_plats_för_filer() const;
    plat::CommandButton *ok() const;
    plat::Label *Descript() const;
    plat::Label *Label3() const;
    plat::Label *Dirnamn() const;
    plat::Label *Filnamn() const;
    plat::Image *flag(int i) const;
    plat::Label *FileNameT() const;
    plat::Label *Missing_file_for() const;
    plat::Label *SELECT_FILE() const;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    void veka();
    void DirPath_Change();
    void File1_Click();
    void Change_Click();
    void ok_Click();
    void Reset_Click();
    void Reset_All_Click();
    std::vector<std::filesystem::path> settingsFolders() const;
    void endProgram();

    Context context_;
    std::unique_ptr<Ui::StartSelectFile> ui_;
    std::array<plat::Image *, 3> flags_{};
    bool shownOnce_ = false;
    // Activation counts only when the user comes back from another window, not from our own dialogs.
    bool ownDialogOpen_ = false;
    bool leftForOtherWindow_ = false;
    // After unloading, the window may end later, when its opener's variables are gone: it leaves them be.
    bool unloaded_ = false;
};

} // namespace qel
