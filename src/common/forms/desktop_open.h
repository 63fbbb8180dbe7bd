#pragma once
// Opens a document the program wrote with the desktop's default application. A window asks the desktop its
// opener gave it (common/forms/window_desktop.h), never this itself.
#include "common/required_function.h"

#include <string>

namespace qel {

// The desktop's launcher is started on path; settled(shown) follows once it is known whether an
// application took the file: false when no launcher could be started or the launcher found no
// application for it, so that the caller can say where the file lies.
void openWithDesktop(const std::string &path, RequiredFunction<void(bool shown)> settled);

} // namespace qel
