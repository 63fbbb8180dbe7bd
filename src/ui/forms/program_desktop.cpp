/*
 * Gives windows one desktop object that forwards to the program's file dialog, document opener and
 * main-window state. An installed hook takes the place of the dialog or the opener; both hooks
 * live in the common windows' state and are looked up at each call, so installing or clearing one
 * takes effect at once.
 */
#include "ui/forms/program_desktop.h"

#include "common/forms/desktop_open.h"
#include "common/helper_services.h"
#include "common/program_services.h"
#include "ui/forms/windows_state_access.h"

namespace qel {

struct FileDialogHookSlot {
    FileDialogHook hook;
};

struct OpenDocumentHookSlot {
    OpenDocumentHook hook;
};

namespace {

// "The file is written, but no program on this computer opens it:"
constexpr int kNotShownText = 6410;

class ProgramDesktop final : public WindowDesktop {
public:
    std::string askFile(QWidget *parent, const FileDialogRequest &request) override {
        // The qel:: is needed: a bare askFile would find this member and call itself without end.
        // The same holds for openDocument below.
        return qel::askFile(parent, request);
    }
    void openDocument(const std::string &path) override { qel::openDocument(path); }
    FormGlobals &forms() override { return formGlobals(); }
};

} // namespace

WindowDesktop &programDesktop() {
    static ProgramDesktop desktop;
    return desktop;
}

FileDialogHook &fileDialogHook() {
    return commonWindows().fileDialogHookSlot().hook;
}

std::string askFile(QWidget *parent, const FileDialogRequest &request) {
    if (auto &hook = fileDialogHook())
        return hook(request);
    return askFileInDialog(parent, request);
}

OpenDocumentHook &openDocumentHook() {
    return commonWindows().openDocumentHookSlot().hook;
}

void openDocument(const std::string &path) {
    // A hook replaces the message about an unopened file as well as the opening.
    if (auto &hook = openDocumentHook()) {
        hook(path);
        return;
    }
    // Written but shown by nothing: the user learns where it lies.
    openWithDesktop(path, [path](bool shown) {
        // The callback holds its own copy of path, so it does not depend on the caller's string.
        if (!shown)
            currentPrompt().messageBox(languageText(kNotShownText) + "\n" + path);
    });
}

FormGlobals &formGlobals() {
    return commonWindows().formGlobals();
}

} // namespace qel
