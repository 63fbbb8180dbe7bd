#pragma once
// What the shared window helpers keep for the program's life: the hooks a test or a run without a person
// sets for the file dialogs and the opening of documents, and the main and current windows the forms refer
// to.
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

inline CommonWindowsState &commonWindows() {
    return windowsState().common();
}

} // namespace qel
