#pragma once
// The manual load and save window: a plain chooser of the project file (drive, folder and file lists and
// the file's full name) that loads the named project or saves the open one under that name, and clears
// the file-dialog history this program left in its settings store.
#include "platform/qt/form.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QComboBox;
class QLineEdit;
class QListWidget;

namespace plat {
class RegistryStore;
}
namespace Ui {
class ManualSaveandStore;
}

namespace qel {

class ProgramSettings;
struct Project;

// The place the window showed at its last confirmed load or save, for the rest of the run.
struct RememberedPlace {
    std::string drive;
    std::string folder;
    std::string fileFolder;
    std::string fileText;
};

// What the window loads into and saves from, given by its opener: the open project with its save mode and
// the settings' list of recent files, the store whose file-dialog history it clears, the place it keeps,
// and the program's reading of a project file and writing of the project to its file.
struct ManualFileTarget {
    Project &project;
    std::int16_t &SaveMode;
    ProgramSettings &settings;
    plat::RegistryStore &registry;
    RememberedPlace &place;
    std::function<void(const std::string &path)> open;
    std::function<bool()> save; // false when the write failed, after telling why
};

// The folder and a file in it as one path, without a doubled separator after a root folder.
std::string FileInFolder(const std::string &folder, const std::string &file);

// Removes the values of a history key whose recorded program name (the text before its first ".")
// contains "QEL" in any letter case. Values are named "0", "1", ...; returns how many were removed.
int CheckReg(plat::RegistryStore &store, std::string_view key);
// The four history keys, then the project-file history of the dialogs; the count removed.
int ClearFileDialogHistory(plat::RegistryStore &store);

// Load: with the named file there, asks and, on Yes, opens it as the project (true: the window closes).
// A name that is not a file is told and nothing happens.
bool ManualLoad(const ManualFileTarget &target, const std::string &path);
// Save: asks (overwrite or new file) and on Yes writes the open project to the path, which becomes its
// file. A failed write keeps the project's file and its unsaved changes. True when it was written.
bool ManualSave(const ManualFileTarget &target, const std::string &path);

class ManualSaveandStore : public plat::Form {
    Q_OBJECT
public:
    explicit ManualSaveandStore(ManualFileTarget target, QWidget *parent = nullptr);
    ~ManualSaveandStore() override;

    QComboBox *drives() const;
    QListWidget *folders() const;
    QListWidget *files() const;
    QLineEdit *fileName() const;
    // The folder the folder list shows, and the folder whose files the file list shows.
    const std::string &folder() const { return folder_; }
    const std::string &fileFolder() const { return fileFolder_; }

    void setFolder(const std::string &folder);
    void load_Click();
    void Save_Click();
    void Clera_memory_Click();

private:
    void fillFiles(const std::string &folder);
    void remember();

    std::unique_ptr<Ui::ManualSaveandStore> ui_;
    ManualFileTarget target_;
    std::string folder_;
    std::string fileFolder_;
};

// One window at a time; choosing the entry again brings it forward.
void showManualSaveandStore(ManualFileTarget target, QWidget *parent);

} // namespace qel
