#pragma once
// The project files bound to the program: their messages go to the program's prompt, and a project read or
// saved is activated (checked and calculated). Everything else keeps the defaults until a window installs
// its own handling.
#include "common/required_function.h"
#include "project/project_file_host.h"

namespace qel {

class ProgramProjectFileHost : public ProjectFileHost {
public:
    // The file dialogs (save true for a save dialog); the chosen file, nothing when cancelled. Until the
    // windows put theirs here every dialog counts as cancelled.
    RequiredFunction<std::optional<std::string>(const SaveDialogRequest &request, bool save)> fileDialog =
        [](const SaveDialogRequest &, bool) -> std::optional<std::string> { return std::nullopt; };
    std::optional<std::string> saveDialog(const SaveDialogRequest &request) override;
    std::optional<std::string> openDialog(const SaveDialogRequest &request) override;
    // The notice of a file being read; dropped until the windows put theirs here.
    RequiredFunction<void(const std::string &text, bool waitForOk)> notice = [](const std::string &, bool) {};
    void fileNotice(const std::string &text, bool waitForOk) override;
    // In the start window's panel while the start-up runs.
    void startWindowNotice(const std::string &text) override;
    // Through the program's prompt, with No as the default button.
    int askYesNoCancel(const std::string &text, const std::string &title) override;
    // Through the program's prompt: a question the user answers, not one answered for the user.
    bool askYesNo(const std::string &text, const std::string &title) override;
    void message(const std::string &text, const std::string &title) override;
    void activate(bool titlesFromFile, bool interactive) override;
};

} // namespace qel
