#pragma once
// A save that meets a file it may not replace asks, as the project save does, whether to store under
// another name.
#include "common/forms/file_dialog.h"
#include "common/forms/window_desktop.h"

#include <optional>
#include <string>

namespace qel {

class Services;

// The name a save may write: target itself when it may be replaced. Otherwise the project save's refusal
// and offer of another name are shown (in the services' language, through their prompt), and the dialog
// of another, the desktop's, asks until a name that may be written is chosen. Nothing when the user
// declines or cancels.
std::optional<std::string> nameToSave(QWidget *parent, const Services &services, WindowDesktop &desktop,
                                      std::string target, FileDialogRequest another);

} // namespace qel
