#pragma once
// The project's notes file beside the project file: its name, and the copy of the notes editor's
// temporary file to it when the project is saved.
#include <functional>
#include <optional>
#include <string>

namespace qel {

// The path up to and including its last "." (looked for from the end back to the second character),
// followed by the extension; "" when there is no such ".".
std::string NotesFilePathFor(const std::string &path, const std::string &extension);

struct NotesServices {
    // Yes/No question; true for Yes.
    std::function<bool(const std::string &text, const std::string &title)> askYesNo;
    // The save dialog: starting folder, title; the chosen path or nothing when cancelled.
    std::function<std::optional<std::string>(const std::string &folder, const std::string &title)> chooseFile;
    std::string projectFolder; // where the save dialog starts
};

// Copies source to destination. A destination that is a folder or read-only leads to the question
// whether to choose another name (the dialog then proposes one, and it is tested again). The copy goes
// through a temporary file beside the destination, so the old notes stay until the new ones are
// complete. With no source, an empty notes file is created when none exists. destination holds the path
// finally used or proposed. Throws when the copy itself fails.
void SaveNotesFile(const std::string &source, std::string &destination, const std::string &kindText,
                   const std::string &extension, const NotesServices &services);

} // namespace qel
