#pragma once
// What the values the shared window helpers keep keep for the program's life: each window's slot (a FormSlot
// for a window held with its state, a pointer for one shown afresh or kept open) and the values that outlive
// a window.
#include "common/forms/windows_state.h"

#include <QPointer>

namespace qel {

struct FileDialogHookSlot;
struct FormGlobals;
struct OpenDocumentHookSlot;

struct CommonWindowsState {
    explicit CommonWindowsState(KeptObjects &owner) : kept(owner) {}
    CommonWindowsState(const CommonWindowsState &) = delete;
    CommonWindowsState &operator=(const CommonWindowsState &) = delete;

    KeptObjects &kept;
    Kept<FileDialogHookSlot> fileDialogHookSlot{kept};
    Kept<FormGlobals> formGlobals{kept};
    Kept<OpenDocumentHookSlot> openDocumentHookSlot{kept};
};

inline CommonWindowsState &commonWindows() {
    return windowsState().common();
}

} // namespace qel
