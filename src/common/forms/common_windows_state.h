#pragma once
// What the program's desktop keeps for its life (ui/forms/program_desktop.h): the hooks a test or a run
// without a person sets for the file dialogs and the opening of documents, and the main and current windows
// the forms refer to. Only the program's own layer reaches it (ui/forms/windows_state_access.h).
#include "common/forms/windows_state.h"

#include <QPointer>

namespace qel {

struct FileDialogHookSlot;
struct FormGlobals;
struct OpenDocumentHookSlot;

struct CommonWindowsState : KeptGroup {
    using KeptGroup::KeptGroup;

    Kept<FileDialogHookSlot> fileDialogHookSlot{kept};
    Kept<FormGlobals> formGlobals{kept};
    Kept<OpenDocumentHookSlot> openDocumentHookSlot{kept};
};

} // namespace qel
