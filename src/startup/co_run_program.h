#pragma once
// The program's co-run: the batch files read beside the open project through the program's project-file
// host, calculated with the program's libraries in the climate the program has loaded, the case line
// dated by the program's clock. The open project, its path and its results stay as they are.
#include "startup/co_run.h"

#include <functional>

namespace qel {

// serveMessages: one pass of the message loop, before every file's calculation.
CoRunOutcome RunProgramCoRun(const CoRunBatch &batch, const RequiredFunction<void()> &serveMessages);

// The failure as the user reads it: the file, the step and the reason.
std::string CoRunFailureText(const CoRunFailure &failure);

} // namespace qel
