#include "common/forms/protected_file_save.h"

#include "common/prompt.h"
#include "platform/atomic_file.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"

namespace qel {

namespace {
constexpr int kCannotStoreText = 7621;
constexpr int kAnotherNameText = 7622;
constexpr int kCannotStoreTitleText = 7623;
} // namespace

std::optional<std::string> nameToSave(QWidget *parent, Prompt &prompt, std::string target,
                                      FileDialogRequest another) {
    another.save = true;
    while (plat::mayNotReplace(target)) {
        const Language &language = popt().Language();
        const std::string question =
            language.Strings(kCannotStoreText) + target + "\r" + language.Strings(kAnotherNameText);
        if (prompt.messageBox(question, MsgButtons::YesNo, MsgIcon::Exclamation,
                              language.Strings(kCannotStoreTitleText)) != MsgResult::Yes)
            return std::nullopt;
        std::string chosen = askFile(parent, another);
        if (chosen.empty())
            return std::nullopt;
        target = std::move(chosen);
    }
    return target;
}

} // namespace qel
