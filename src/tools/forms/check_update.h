#pragma once
// The update check: fetches the information file of the latest release from the maker's host in the
// background, shows both releases side by side and, when a newer one is offered, starts the installed
// updater on the user's command. Nothing is fetched but when the window opens from its menu command.
#include "tools/update_info.h"

#include "platform/qt/form.h"

#include <array>
#include <filesystem>
#include <memory>

class QLabel;
class QPushButton;

namespace plat {
struct WebAnswer;
}

namespace Ui {
class CheckUpdate;
}

namespace qel {
class Prompt;

class CheckUpdate : public plat::Form {
    Q_OBJECT
public:
    // The information file is kept in workFolder as "Infofile.txt".
    CheckUpdate(tools::UpdateSettings settings, std::filesystem::path workFolder, Prompt &prompt,
                QWidget *parent = nullptr);
    ~CheckUpdate() override;

    QLabel *Label(int i) const { return labels_.at(static_cast<std::size_t>(i)); }
    QLabel *INfolab() const;
    QPushButton *Update() const;
    QPushButton *Cancel() const;
    // Whether the check has ended (shown, refused or failed).
    bool checked() const { return checked_; }
    // Starts the updater; a message when it is missing or does not start.
    void Update_Click();

signals:
    void checkEnded();

private:
    void startCheck();
    void received(const plat::WebAnswer &answer);
    void showReleases(const tools::Release &program, const tools::Release &available);
    void failAndClose(const std::string &message);
    void end();

    std::unique_ptr<Ui::CheckUpdate> ui_;
    tools::UpdateSettings settings_;
    std::filesystem::path localFile_;
    Prompt &prompt_;
    std::array<QLabel *, 14> labels_{};
    bool checked_ = false;
};

// The Help menu's "Kontroll av uppdatering": one window, modeless; asked again while it is open, it comes
// forward without a new check.
CheckUpdate &showCheckUpdate(QPointer<CheckUpdate> &shown, const tools::UpdateSettings &settings,
                             const std::filesystem::path &workFolder, Prompt &prompt);

} // namespace qel
