#include "ui/forms/project_identity.h"

#include "common/file_date_stamp.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/program_services.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "startup/main_window_state.h"
#include "ui/forms/program_windows_state.h"
#include "ui_project_identity.h"

#include <QFileInfo>
#include <QPushButton>

namespace qel {

using plat::toQString;

namespace {

// The stamp of a project built from the defaults.
constexpr double kDefaultProjectStamp = 999999999999.0;

// The language text, or its built-in default where the language file lacks it.
std::string text(int n, const char *builtIn) {
    const std::string t = languageText(n);
    return t.empty() || t == "<" + std::to_string(n) + ">" ? std::string(builtIn) : t;
}

} // namespace

ProjectIdentity describeProject(const Project &p) {
    ProjectIdentity id;
    id.simulationId =
        p.Pv_ChangeTime == kDefaultProjectStamp ? text(3602, "Standardbyggnad") : vb::CStr(p.Pv_ChangeTime);
    id.programVersion = std::to_string(projectGlobals().ProjectFileVersion);
    const QFileInfo file(toQString(p.Ps_AktuelProjectFile));
    if (!p.Ps_AktuelProjectFile.empty() && file.isFile()) {
        id.fileName = p.Ps_AktuelProjectFile;
        id.fileDate = fileDateStamp(p.Ps_AktuelProjectFile);
        id.dateShown = true;
    } else {
        id.fileName = text(3593, "inte sparad!");
    }
    return id;
}

ProjectIdentity describeOpenProject() {
    return describeProject(project());
}

bool TakeProjectOver() {
    return TakeProjectOver(project());
}

bool TakeProjectOver(Project &p) {
    const std::string question = text(3594, "Vill du att data skall ändras?") + "\r\n" +
                                 text(3595, "Om du svarar ja och ändrar dig kan du läsa in filen igen!") +
                                 "\r\n" +
                                 text(3596, "Du skall inte spara ändingarna i nästa fråga i så fall!");
    if (currentPrompt().messageBox(question, MsgButtons::YesNo, MsgIcon::None, text(3598, "Ändra Data")) !=
        MsgResult::Yes)
        return false;
    projectGlobals().ProjectFileVersion = kProjectFileVersion;
    p.Ps_AktuelProjectFile.clear();
    StampDateTime();
    return true;
}

FileIDShow::FileIDShow(Project &project, QWidget *parent)
    : plat::Form("FileIDShow", parent), project_(project), ui_(std::make_unique<Ui::FileIDShow>()) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    setWindowTitle(toQString(text(3585, "Användare")));
    ui_->SimuleringsidLabel->setText(toQString(text(3586, "Simuleringsid")));
    ui_->SetMe->setText(toQString(text(3587, "Sätt mig som filtillverkare")));
    ui_->FrameCreator->setTitle(toQString(text(3588, "Filens skapares data")));
    ui_->FilNameLabel->setText(toQString(text(3590, "Datafilens Namn")));
    ui_->ProgVersionLabel->setText(toQString(text(3591, "Filformatets version")));
    ui_->FilDatumLabel->setText(toQString(text(3592, "Datafilens Datum")));
    ui_->Cancel->setText(toQString(text(3603, "Dölj")));
    connect(ui_->SetMe, &QPushButton::clicked, this, &FileIDShow::SetMe_Click);
    connect(ui_->Cancel, &QPushButton::clicked, this, &QWidget::close);
    showIdentity();
}

FileIDShow::~FileIDShow() = default;

void FileIDShow::showIdentity() {
    const ProjectIdentity id = describeProject(project_);
    ui_->SimuleringsidText->setText(toQString(id.simulationId));
    ui_->ProgVersionText->setText(toQString(id.programVersion));
    ui_->FilNameText->setText(toQString(id.fileName));
    ui_->FilDatumText->setText(toQString(id.fileDate));
    ui_->FilDatumLabel->setVisible(id.dateShown);
    ui_->FilDatumText->setVisible(id.dateShown);
}

void FileIDShow::SetMe_Click() {
    if (TakeProjectOver(project_))
        showIdentity();
}

void showFileIDShow(Project &project, QWidget *parent) {
    // One window at a time; choosing the entry again brings it forward.
    showKeptOverOwner(programWindows().fileIdShow(), [&project, parent] { return new FileIDShow(project, parent); });
}

} // namespace qel
