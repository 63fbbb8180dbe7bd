#include "ui/forms/manual_save_store.h"

#include "common/forms/window_slot.h"
#include "common/program_services.h"
#include "platform/qt/qt_convert.h"
#include "platform/registry_store.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_prompt.h"
#include "ui/forms/program_windows_state.h"
#include "ui_manual_save_store.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace qel {

namespace fs = std::filesystem;
using plat::toQString;
using plat::toStdString;

namespace {

const char *const kHistoryRoot = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\"
                                 "ComDlg32\\";

} // namespace

namespace {

std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

bool ask(const std::string &text, const std::string &title) {
    return currentPrompt().messageBox(text, MsgButtons::YesNo, MsgIcon::None, title) == MsgResult::Yes;
}

bool isFile(const std::string &path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

} // namespace

std::string FileInFolder(const std::string &folder, const std::string &file) {
    if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\'))
        return folder + file;
    return folder + "/" + file;
}

int CheckReg(plat::RegistryStore &store, std::string_view key) {
    if (!store.keyExists(key))
        return 0;
    const std::vector<std::string> names = store.valueNames(key);
    int removed = 0;
    // Every value named by its number, one more than there are, as the dialogs number them.
    for (std::size_t i = 0; i <= names.size(); ++i) {
        const std::string name = std::to_string(i);
        const std::string text = store.readString(key, name);
        const std::string program = text.substr(0, text.find('.'));
        if (upper(program).find("QEL") != std::string::npos && store.deleteValue(key, name))
            ++removed;
    }
    return removed;
}

int ClearFileDialogHistory(plat::RegistryStore &store) {
    const std::string root = kHistoryRoot;
    int n = 0;
    for (const char *key : {"LastVisitedPidlMRU", "LastVisitedPidlMRULegacy", "FirstFolder", "CIDSizeMRU"})
        n += CheckReg(store, root + key);
    if (store.keyExists(root + "OpenSavePidlMRU\\qel") && store.deleteKeyTree(root + "OpenSavePidlMRU\\qel"))
        ++n;
    return n;
}

bool ManualLoad(const ManualFileTarget &target, const std::string &path) {
    if (!isFile(path)) {
        tellUser("Kan inte hitta filen! Du måste ange hela sökvägen t.ex /xxxx/fil.qel");
        return false;
    }
    if (!ask("Vill du hämta fil vid namn:" + path, "HÄMTNING AV FIL"))
        return false;
    target.open(path);
    return true;
}

bool ManualSave(const ManualFileTarget &target, const std::string &path) {
    const std::string question = isFile(path) ? "FILEN EXISTERAR! Vill du skriva över fil vid namn:"
                                              : "Vill du spara till fil vid namn:";
    if (!ask(question + path, "LAGRA TILL FIL"))
        return false;
    Project &p = target.project;
    const Project before = p;
    p.Ps_AktuelProjectFile = path;
    p.ProjectTitle = path;
    p.NewProjectText = fs::path(path).filename().string();
    target.SaveMode = 0;
    if (!target.save()) {
        // The writer told why; the project keeps its file and its changes stay unsaved.
        p.Ps_AktuelProjectFile = before.Ps_AktuelProjectFile;
        p.ProjectTitle = before.ProjectTitle;
        p.NewProjectText = before.NewProjectText;
        return false;
    }
    // The path, or the name chosen instead of a write-protected one.
    target.settings.SetMemory(p.Ps_AktuelProjectFile, markOpenProjectSaved);
    p.SavedChangeTime = p.Pv_ChangeTime;
    return true;
}

ManualSaveandStore::ManualSaveandStore(ManualFileTarget target, QWidget *parent)
    : plat::Form("ManualSaveandStore", parent), ui_(std::make_unique<Ui::ManualSaveandStore>()),
      target_(std::move(target)) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    for (const QFileInfo &drive : QDir::drives())
        ui_->Drive1->addItem(drive.absoluteFilePath());
    const RememberedPlace &place = target_.place;
    if (!place.drive.empty()) {
        const int i = ui_->Drive1->findText(toQString(place.drive));
        if (i >= 0)
            ui_->Drive1->setCurrentIndex(i);
    }
    setFolder(toStdString(ui_->Drive1->currentText()));
    if (!place.folder.empty() && QDir(toQString(place.folder)).exists())
        setFolder(place.folder);
    if (!place.fileFolder.empty() && QDir(toQString(place.fileFolder)).exists())
        fillFiles(place.fileFolder);
    if (!place.fileText.empty())
        ui_->Text1->setText(toQString(place.fileText));

    connect(ui_->Drive1, &QComboBox::currentTextChanged, this, [this](const QString &drive) {
        if (QDir(drive).isReadable())
            setFolder(toStdString(drive));
    });
    connect(ui_->Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        setFolder(toStdString(QDir::cleanPath(QDir(toQString(folder_)).absoluteFilePath(item->text()))));
    });
    connect(ui_->File1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        ui_->Text1->setText(toQString(FileInFolder(folder_, toStdString(item->text()))));
    });
    connect(ui_->load, &QPushButton::clicked, this, &ManualSaveandStore::load_Click);
    connect(ui_->Save, &QPushButton::clicked, this, &ManualSaveandStore::Save_Click);
    connect(ui_->Cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(ui_->Clera_memory, &QPushButton::clicked, this, &ManualSaveandStore::Clera_memory_Click);
}

ManualSaveandStore::~ManualSaveandStore() = default;

QComboBox *ManualSaveandStore::drives() const {
    return ui_->Drive1;
}
QListWidget *ManualSaveandStore::folders() const {
    return ui_->Dir1;
}
QListWidget *ManualSaveandStore::files() const {
    return ui_->File1;
}
QLineEdit *ManualSaveandStore::fileName() const {
    return ui_->Text1;
}

void ManualSaveandStore::setFolder(const std::string &folder) {
    const QDir dir(toQString(folder));
    if (!dir.exists() || !dir.isReadable())
        return; // the lists keep what they show
    folder_ = folder;
    ui_->Dir1->clear();
    if (!dir.isRoot())
        ui_->Dir1->addItem("..");
    for (const QString &name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        ui_->Dir1->addItem(name);
    fillFiles(folder);
}

void ManualSaveandStore::fillFiles(const std::string &folder) {
    fileFolder_ = folder;
    ui_->File1->clear();
    for (const QString &name : QDir(toQString(folder)).entryList(QDir::Files, QDir::Name))
        ui_->File1->addItem(name);
}

void ManualSaveandStore::remember() {
    target_.place = {toStdString(ui_->Drive1->currentText()), folder_, fileFolder_,
                     toStdString(ui_->Text1->text())};
}

void ManualSaveandStore::load_Click() {
    if (!ManualLoad(target_, toStdString(ui_->Text1->text())))
        return;
    remember();
    close();
}

void ManualSaveandStore::Save_Click() {
    if (!ManualSave(target_, toStdString(ui_->Text1->text())))
        return;
    remember();
    close();
}

void ManualSaveandStore::Clera_memory_Click() {
    const int n = ClearFileDialogHistory(target_.registry);
    tellUser(n != 0 ? "Tog bort " + std::to_string(n) + " sparade adresser!"
                    : "Hittade inga sparade adresser!");
}

void showManualSaveandStore(ManualFileTarget target, QWidget *parent) {
    showKept(programWindows().manualSaveandStore(), [&target, parent] {
        return new ManualSaveandStore(std::move(target), parent);
    }).activateWindow();
}

} // namespace qel
