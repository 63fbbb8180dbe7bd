/*
 * Repeats question and file dialog until the target may be replaced or the user gives up; nothing
 * is written here.
 */
#include "common/forms/protected_file_save.h"

#include "common/services.h"
#include "platform/atomic_file.h"

namespace qel {

namespace {
constexpr int kCannotStoreText = 7621;
constexpr int kAnotherNameText = 7622;
constexpr int kCannotStoreTitleText = 7623;
} // namespace

std::optional<std::string> nameToSave(QWidget *parent, const Services &services, WindowDesktop &desktop,
                                      std::string target, FileDialogRequest another) {
    // The dialog is a save dialog whatever the caller set.
    another.save = true;
    while (plat::mayNotReplace(target)) {
        const std::string question =
            services.text(kCannotStoreText) + target + "\r" + services.text(kAnotherNameText);
        // Any answer but Yes ends the save without a name.
        if (services.ask(question, MsgButtons::YesNo, MsgIcon::Exclamation,
                         services.text(kCannotStoreTitleText)) != MsgResult::Yes)
            return std::nullopt;
        std::string chosen = desktop.askFile(parent, another);
        if (chosen.empty())
            return std::nullopt;
        // The chosen name is tested like the first, so another protected file brings the question
        // back.
        target = std::move(chosen);
    }
    return target;
}

} // namespace qel
