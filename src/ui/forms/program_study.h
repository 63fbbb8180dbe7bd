#pragma once
// The parametric study windows' context over the open project, its heat supply and the program's run.
#include "batch/forms/study_window.h"

namespace qel {

// The program's: the open project's image as every step's start, its heat supply's units.
StudyWindowContext programStudyContext(StudyWindow::Kind kind);

} // namespace qel
