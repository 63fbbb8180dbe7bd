/*
 * Carries what the project-file routines ask for over to the program: messages and questions go to
 * the current prompt, dialogs and reading notices to replaceable callbacks, and activation to the
 * engine. The callbacks are looked up at the time of the call, so a window may install its own at
 * any moment.
 */
#include "startup/program_project_file_host.h"

#include "climate/climate_globals.h"
#include "common/program_services.h"
#include "common/prompt.h"
#include "engine/project_activation.h"
#include "platform/vb.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/startup_sequence.h"

namespace qel {

void ProgramProjectFileHost::message(const std::string &text, const std::string &title) {
    currentPrompt().messageBox(text, MsgButtons::OK, MsgIcon::None, title);
}

// The main window's activation: two runs when the windows follow, one after a save.
void ProgramProjectFileHost::activate(bool titlesFromFile, bool interactive) {
    // Visual Basic truth values: true travels as -1, false as 0.
    ActivateOpenProject(ActivationFrom::MainWindow, titlesFromFile ? vb::vbTrue : std::int16_t{0},
                        interactive);
}

std::optional<std::string> ProgramProjectFileHost::saveDialog(const SaveDialogRequest &request) {
    // One callback serves both dialogs; the flag alone tells them apart.
    return fileDialog(request, true);
}

std::optional<std::string> ProgramProjectFileHost::openDialog(const SaveDialogRequest &request) {
    return fileDialog(request, false);
}

void ProgramProjectFileHost::fileNotice(const std::string &text, bool waitForOk) {
    notice(text, waitForOk);
}

void ProgramProjectFileHost::startWindowNotice(const std::string &text) {
    // Without a start panel the text becomes an ordinary notice that waits for OK.
    if (const auto &show = startSequence().fileInformation)
        show(text);
    else
        fileNotice(text, true);
}

int ProgramProjectFileHost::askYesNoCancel(const std::string &text, const std::string &title) {
    // The answer returns as the number of its MsgResult value.
    return static_cast<int>(
        currentPrompt().messageBox(text, MsgButtons::YesNoCancel, MsgIcon::Question, title, 2));
}

bool ProgramProjectFileHost::askYesNo(const std::string &text, const std::string &title) {
    // Whatever is not Yes counts as a refusal.
    return currentPrompt().messageBox(text, MsgButtons::YesNo, MsgIcon::Question, title) == MsgResult::Yes;
}

} // namespace qel
