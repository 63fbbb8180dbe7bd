#pragma once
// What the project area's file routines work on for the program's open project, gathered from the
// program's state in one place for the commands and windows that act on the open project.
#include "project/batch_layout_file.h"

namespace qel {

// The open project's batch table with the program's dialogs, projects folder and decimal sign.
BatchLayoutFiles openProjectBatchLayout();

} // namespace qel
