#pragma once
// Opens a document the program wrote with the desktop's default application. A window asks the desktop its
// opener gave it (common/forms/window_desktop.h), never this itself.
#include <string>

namespace qel {

void openWithDesktop(const std::string &path);

} // namespace qel
