#include "tools/forms/check_update.h"

#include "common/forms/window_slot.h"
#include "common/prompt.h"
#include "platform/atomic_file.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/on_demand.h"
#include "ui_check_update.h"

#include <QFileInfo>
#include <QProcess>
#include <QTimer>

namespace qel {

CheckUpdate::CheckUpdate(tools::UpdateSettings settings, std::filesystem::path workFolder, Prompt &prompt,
                         QWidget *parent)
    : plat::Form(QStringLiteral("CheckUpdate"), parent), ui_(std::make_unique<Ui::CheckUpdate>()),
      settings_(std::move(settings)), localFile_(std::move(workFolder) / "Infofile.txt"), prompt_(prompt) {
    ui_->setupUi(this);
    adoptControls();
    labels_ = {ui_->Label_0,  ui_->Label_1,  ui_->Label_2,  ui_->Label_3, ui_->Label_4,
               ui_->Label_5,  ui_->Label_6,  ui_->Label_7,  ui_->Label_8, ui_->Label_9,
               ui_->Label_10, ui_->Label_11, ui_->Label_12, ui_->Label_13};
    ui_->Update->hide();
    connect(ui_->Update, &QPushButton::clicked, this, &CheckUpdate::Update_Click);
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    startCheck();
}

CheckUpdate::~CheckUpdate() = default;

QLabel *CheckUpdate::INfolab() const {
    return ui_->INfolab;
}
QPushButton *CheckUpdate::Update() const {
    return ui_->Update;
}
QPushButton *CheckUpdate::Cancel() const {
    return ui_->Cancel;
}

void CheckUpdate::startCheck() {
    // An earlier file is never shown as current.
    std::error_code ec;
    std::filesystem::remove(localFile_, ec);
    std::string why;
    const plat::OnDemand *module = plat::onDemand(why);
    if (!module) {
        failAndClose(why);
        return;
    }
    module->get(*this, tools::updateAddress(settings_.host), tools::kUpdateTimeoutMs, tools::kUpdateInfoLimit,
                [this](const plat::WebAnswer &answer) { received(answer); });
}

void CheckUpdate::received(const plat::WebAnswer &answer) {
    // The server answered but refused (a status other than 200), or no answer came at all.
    if (answer.answered && answer.status != 200) {
        failAndClose("Kan inte få kontakt med internet!");
        return;
    }
    if (answer.failed || !answer.answered) {
        failAndClose("Kan inte få kontakt med internet! Kan inte hämta fil");
        return;
    }
    const std::string_view view(answer.body);
    if (const plat::WriteResult w = plat::replaceFileAtomically(localFile_, view); !w) {
        prompt_.messageBox("Informationsfilen kan inte sparas: " + w.error);
        end();
        return;
    }
    const tools::UpdateInfoRead read = tools::parseUpdateInfo(view);
    if (!read.release) {
        // The window keeps its design texts, and no update is offered.
        prompt_.messageBox("Informationsfilen om senaste versionen kan inte läsas: " + read.error);
        end();
        return;
    }
    showReleases(tools::programRelease(), *read.release);
    end();
}

void CheckUpdate::showReleases(const tools::Release &program, const tools::Release &available) {
    auto put = [this](int i, const std::string &text) {
        labels_[static_cast<std::size_t>(i)]->setText(QString::fromStdString(text));
    };
    put(5, std::to_string(program.version));
    put(6, std::to_string(program.edition));
    put(7, std::to_string(program.revision));
    put(12, program.date);
    put(8, std::to_string(available.version));
    put(9, std::to_string(available.edition));
    put(10, std::to_string(available.revision));
    put(13, available.date);
    const bool newer = tools::isNewer(available, program);
    ui_->Update->setVisible(newer);
    ui_->INfolab->setText(newer ? QStringLiteral("Det finns ny version att hämta")
                                : QStringLiteral("Programmet är den senaste utgåvan av 2012"));
}

void CheckUpdate::failAndClose(const std::string &message) {
    prompt_.messageBox(message);
    end();
    // The window closes right after it has been shown.
    QTimer::singleShot(0, this, [this] { Unload(); });
}

void CheckUpdate::end() {
    checked_ = true;
    emit checkEnded();
}

void CheckUpdate::Update_Click() {
    const QString updater = QString::fromStdString(settings_.updater);
    const QFileInfo info(updater);
    if (!info.isFile() || !info.isExecutable()) {
        prompt_.messageBox("Det finns inget automatisk uppdateringstjänst installerat. Du får hämta senaste "
                           "uppdateringen mauellt på hemsidan http://" +
                               settings_.host,
                           MsgButtons::OK, MsgIcon::None, "Kan ej uppdatera nu");
        return;
    }
    // Started directly, with no arguments and no shell between.
    if (!QProcess::startDetached(updater, {}))
        prompt_.messageBox("Uppdateringsprogrammet " + settings_.updater + " kunde inte startas.",
                           MsgButtons::OK, MsgIcon::None, "Kan ej uppdatera nu");
}

CheckUpdate &showCheckUpdate(QPointer<CheckUpdate> &shown, const tools::UpdateSettings &settings,
                             const std::filesystem::path &workFolder, Prompt &prompt) {
    return showKept(shown, [&] { return new CheckUpdate(settings, workFolder, prompt); });
}

} // namespace qel
