#pragma once
// The program's desktop for its windows: the file dialog and the document opener with the hooks a test
// or a run without a person installs, and the program's main window. Only the program's own layer reaches
// these; a window asks the desktop its opener hands it.
#include "common/forms/window_desktop.h"

#include <functional>
#include <string>

class QWidget;

namespace qel {

// Keeps nothing: each call answers from the installed program state.
WindowDesktop &programDesktop();

// The chosen file, or "" when the user cancelled. Empty: the Qt dialog asks.
using FileDialogHook = std::function<std::string(const FileDialogRequest &)>;
FileDialogHook &fileDialogHook();
// The file (or folder) the hook or else the Qt dialog chose, or "" when the dialog was cancelled.
std::string askFile(QWidget *parent, const FileDialogRequest &request);

// Empty: the desktop's default application opens the document, and the user is told the file's place
// when no application takes it.
using OpenDocumentHook = std::function<void(const std::string &path)>;
OpenDocumentHook &openDocumentHook();
void openDocument(const std::string &path);

// The program's main window, current form and screen.
FormGlobals &formGlobals();

} // namespace qel
