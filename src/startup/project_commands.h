#pragma once
// The commands that open and save projects: open a chosen path, Save As, and the save question asked
// before work that replaces the project in memory.
#include <cstdint>
#include <string>

namespace qel {

// Reads the chosen path (a project file when its last three characters are "QEL" in any case, a
// building-drawing template otherwise) and activates it. The path becomes the project's file, the recent
// list's first entry and (with the folder's Update flag) the project folder only when the read
// succeeded; the run's results are then cleared, the project activated and, for an interactive call,
// the results window shown again. Returns 0.
std::int16_t OpenProjectByPath(const std::string &path, bool interactive, std::int16_t callerKind);

// The save dialog, then the project (or a template, by the name's ending) written to the chosen file.
// Returns -1 (True) when a file was chosen and written, 0 when the dialog was cancelled or the write
// failed; the project keeps its old file name after a failure.
std::int16_t SaveProjectAs(const std::string &proposedName, std::int16_t callerKind);

// Asks whether to save unsaved changes (answer 6 Yes, 7 No, 2 Cancel; 0 asks the user). True: the caller
// may go on (nothing to save, saved, or No); False: stop (Cancel, a cancelled dialog or a failed save).
bool SaveProjectCommand(const std::string &title, std::int16_t callerKind, int answer = 0);

} // namespace qel
