/*
 * Lets the user walk through the folders, filter the files by a pattern and see key data of a
 * clicked project file. Each move to another folder goes through setFolder, which stores the
 * folder in the window's state, rebuilds the folder list and then refreshes the files. A changed
 * pattern refreshes the files alone. A click on a file joins its name to the stored folder and
 * fills the labels with what LookAtProjectFile finds.
 */
#include "ui/forms/project_finder_form.h"

#include "common/forms/control_arrays.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/program_services.h"
#include "platform/paths.h"
#include "platform/qt/qt_convert.h"
#include "settings/program_settings.h"
#include "startup/program_prompt.h"
#include "startup/project_finder.h"
#include "ui/forms/program_windows_state.h"
#include "ui_project_finder_form.h"

#include <QDir>
#include <QKeyEvent>
#include <QStorageInfo>

#include <algorithm>

namespace qel {

namespace fs = std::filesystem;
using plat::toQString;

namespace {

// "The heated floor area is 0 m². Enter the heated floor area; ..."
constexpr std::int16_t kZeroFloorAreaText = 2716;

// The roots of the mounted file systems stand in for drives; the user's home folder comes first.
QStringList driveRoots() {
    // A volume whose root is already listed is left out, so a home folder that is itself a mount
    // point appears once.
    QStringList roots{QDir::homePath()};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots.push_back(volume.rootPath());
    return roots;
}

// Subfolders of folder by name, as many as the list can hold.
std::vector<std::string> subfolders(const fs::path &folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // The error code forms keep an unreadable folder from throwing: the loop ends and the names
    // found so far are used.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        // Links to folders count as folders here; an entry whose kind cannot be determined is
        // skipped.
        if (it->is_directory(kind))
            names.push_back(it->path().filename().string());
        // The limit works before the sorting. In a folder with more subfolders than that, the
        // names kept are the first the file system delivers, not the first in the alphabet.
        if (names.size() >= kFinderListLimit)
            break;
    }
    std::sort(names.begin(), names.end(),
              [](const std::string &a, const std::string &b) { return plat::fileNameLess(a, b); });
    return names;
}

} // namespace

SokProjekt::SokProjekt(State &state, ProgramSettings &settings, QWidget *parent)
    : plat::Form(QStringLiteral("SökProjekt"), parent), state_(state), settings_(settings),
      ui_(std::make_unique<Ui::SokProjekt>()) {
    // The controls exist only after setupUi, so the adopting, the label list and the connections
    // must come after it. Form_Load comes last because it fills those controls.
    ui_->setupUi(this);
    adoptControls();
    beskriv_ = {ui_->beskriv_0, ui_->beskriv_1, ui_->beskriv_2, ui_->beskriv_3, ui_->beskriv_4,
                ui_->beskriv_5, ui_->beskriv_6, ui_->beskriv_7, ui_->beskriv_8, ui_->beskriv_9};
    numericBoxes(*this).words(ui_->Pattern);
    connect(Drive1(), &QComboBox::activated, this,
            [this](int index) { setFolder(plat::toStdString(Drive1()->itemText(index))); });
    connect(Dir1(), &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        // The row's own data holds the bare folder name, since the text shown is indented by two
        // spaces. The top row, which shows the current folder, has no such data, so activating it
        // does nothing.
        const QString name = item->data(Qt::UserRole).toString();
        if (name.isEmpty())
            return;
        setFolder(name == ".." ? state_.folder.parent_path() : state_.folder / plat::toStdString(name));
    });
    connect(File1(), &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { File1_Click(plat::toStdString(item->text())); });
    // The list follows the pattern after every key.
    connect(Pattern(), &QLineEdit::textEdited, this, [this] { refreshFiles(); });
    connect(ui_->PatternIsQel, &QPushButton::clicked, this, [this] { setPattern(kFinderQelPattern.data()); });
    connect(ui_->PatternIsAll, &QPushButton::clicked, this, [this] { setPattern(kFinderAllPattern.data()); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    Form_Load();
}

SokProjekt::~SokProjekt() = default;

void SokProjekt::Form_Load() {
    TranslateFormTexts(*this, settings_.Language());
    Drive1()->clear();
    Drive1()->addItems(driveRoots());
    // Must be set before setFolder below, which lists the files by the pattern in this box.
    Pattern()->setBoxText(toQString(std::string(kFinderQelPattern)));
    fs::path start = plat::toLocalPath(settings_.GetAdress().Project().Dir);
    std::error_code ec;
    // A project folder that is missing from the settings or from the disk is replaced by the home
    // folder.
    if (start.empty() || !fs::is_directory(start, ec))
        start = plat::toStdString(QDir::homePath());
    setFolder(start);
}

void SokProjekt::setFolder(const fs::path &folder) {
    std::error_code ec;
    // A folder that no longer exists leaves the state and both lists as they were.
    if (!fs::is_directory(folder, ec))
        return;
    state_.folder = fs::absolute(folder, ec).lexically_normal();
    // Normalising can leave a separator at the end: "/data/x/.." becomes "/data/", whose parent is
    // "/data", so a step up would seem to do nothing. Cutting it off here makes the next step up
    // reach "/". A root also has no file name, but must stay as it is.
    if (state_.folder.has_filename() == false && state_.folder != state_.folder.root_path())
        state_.folder = state_.folder.parent_path();
    plat::ListBox &dirs = *Dir1();
    dirs.Clear();
    auto *here = new QListWidgetItem(toQString(state_.folder.string()));
    // Enabled but not selectable: the row only shows where the user is.
    here->setFlags(Qt::ItemIsEnabled);
    dirs.addItem(here);
    // A root has no parent, so it gets no row for going up.
    if (state_.folder != state_.folder.root_path()) {
        auto *up = new QListWidgetItem(QStringLiteral(".."));
        up->setData(Qt::UserRole, QStringLiteral(".."));
        dirs.addItem(up);
    }
    for (const std::string &name : subfolders(state_.folder)) {
        auto *item = new QListWidgetItem(toQString("  " + name));
        item->setData(Qt::UserRole, toQString(name));
        dirs.addItem(item);
    }
    refreshFiles();
}

void SokProjekt::refreshFiles() {
    plat::ListBox &files = *File1();
    files.Clear();
    const std::string pattern = plat::toStdString(Pattern()->BoxText());
    for (const std::string &name : FinderFileList(state_.folder, pattern))
        files.AddItem(toQString(name));
}

void SokProjekt::setPattern(const char *pattern) {
    // Qt sends textEdited only for the user's own typing, so a pattern set from code needs the
    // refresh below. The text must end with a null character, because fromUtf8 is given no length.
    Pattern()->setBoxText(QString::fromUtf8(pattern));
    refreshFiles();
}

void SokProjekt::File1_Click(const std::string &name) {
    const fs::path path = state_.folder / name;
    const std::optional<ProjectFileLook> look = LookAtProjectFile(path);
    // When the file gives no look, the user sees its full path and the labels stay untouched.
    if (!look) {
        tell("No File: " + path.string());
        return;
    }
    // An area of 0 only brings up the message; the labels are still filled afterwards.
    if (look->zeroFloorArea) {
        // The file opens with its area of 0 as read (no longer made 1 m²): the user is asked to enter one.
        const Language &language = settings_.Language();
        besideBox([&] {
            return askUser(language.Strings(kZeroFloorAreaText), MsgButtons::OK, MsgIcon::Information,
                           language.Strings(1260));
        });
    }
    ui_->MainVersion->setCaption(toQString(look->MainVersion));
    ui_->PartVersion->setCaption(toQString(look->PartVersion));
    ui_->Datum->setCaption(toQString(look->Datum));
    // The description, the climate file and the place are optional in the look, so each is tested
    // before it is read.
    if (look->beskriv)
        for (int i = 0; i < 10; ++i)
            beskriv(i)->setCaption(toQString((*look->beskriv)[static_cast<std::size_t>(i)]));
    if (look->ClimateFilename)
        ui_->ClimateFilename->setCaption(toQString(*look->ClimateFilename));
    if (look->Actklimatort)
        ui_->Actklimatort->setCaption(toQString(*look->Actklimatort));
}

void SokProjekt::tell(const std::string &text, const std::string &title) {
    besideBox([&] { return tellUser(text, title); });
}

void showSokProjekt(ProgramSettings &settings) {
    programWindows().sokProjekt().load(settings).showInFront();
}

plat::ComboBox *SokProjekt::Drive1() const {
    return ui_->Drive1;
}

plat::ListBox *SokProjekt::Dir1() const {
    return ui_->Dir1;
}

plat::ListBox *SokProjekt::File1() const {
    return ui_->File1;
}

plat::TextBox *SokProjekt::Pattern() const {
    return ui_->Pattern;
}

// File1_Click uses the result without a check, as it asks only for 0 to 9, the ten labels listed
// in the constructor.
plat::Label *SokProjekt::beskriv(int index) const {
    return atOrNull(beskriv_, index);
}

} // namespace qel
