#pragma once
// The project's notes file beside the project file: its name, and the copy of the notes editor's
// temporary file to it when the project is saved.
#include "platform/atomic_file.h"
#include "project/project_file_host.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qel {

struct ReadContext;

// The path up to and including its last "." (looked for from the end back to the second character),
// followed by the extension; "" when there is no such ".".
std::string NotesFilePathFor(const std::string &path, const std::string &extension);

// The notes editor's temporary files that the program wrote in this run, each with the identity it had when
// written. Only such a file counts as the project's notes when the project is saved: a file that turns up
// under the expected name by other means is not taken, nor one changed since.
struct NotesWorkingFiles {
    std::map<std::string, plat::FileIdentity> written;
};
NotesWorkingFiles &notesWorkingFiles();

// Writes the notes to a temporary notes file and remembers it among the program's own.
plat::WriteResult writeNotesWorkingFile(NotesWorkingFiles &files, const std::string &path,
                                        std::string_view notes);
// Removes a temporary notes file the program wrote (see NotesWorkingFiles) when a new one replaces it; any
// other file of that name, or a link, stays.
void removeNotesWorkingFile(NotesWorkingFiles &files, const std::string &path);
// Removes every temporary notes file the program wrote; when the program ends.
void removeAllNotesWorkingFiles(NotesWorkingFiles &files);
// The read's copy of a project's notes file to its temporary notes file; nothing is copied when from is not
// a regular file. A notes file that cannot be read or is larger than notes can be is not copied either, and
// the reason is returned (empty otherwise).
std::string copyNotesToWorkingFile(NotesWorkingFiles &files, const std::string &from, const std::string &to);

// Where a notes name stored in a project file leads. Only a regular file in the project's own folder or in
// the projects folder is read: the name (a plain one counts from the project's folder) is resolved through
// links and ".." first, so no name reaches another file. refused: the name leads to something that exists
// elsewhere, or to no regular file; the user is told. Neither: nothing of that name exists.
struct StoredNotesFile {
    std::string path; // the file to read; empty when there is none
    bool refused = false;
};
StoredNotesFile storedNotesFile(const std::string &stored, const std::string &projectPath,
                                const std::string &projectsFolder);
// The message when a stored notes name is not read, in the read's language texts.
std::string refusedNotesMessage(const std::string &stored, const ReadContext &ctx);

// Copies source, when it is a temporary notes file the program wrote (one of own), to
// destination. A destination that is a folder or read-only leads to the question whether to choose another
// name (the dialog then proposes one, and it is tested again). The copy goes through a temporary file beside
// the destination, so the old notes stay until the new ones are complete. Without such a source, an empty
// notes file is created when none exists. destination holds the path finally used or proposed. Throws when
// the copy itself fails. The question and the dialog (starting in projectFolder) go through host.
void SaveNotesFile(const NotesWorkingFiles &own, const std::string &source, std::string &destination,
                   const std::string &kindText, const std::string &extension, ProjectFileHost &host,
                   const std::string &projectFolder);

} // namespace qel
