/*
 * Gives the answers used when no window is there to ask, so a read or save can run unattended.
 * Most defaults drop the text or return a fixed answer; the notes and climate steps do real work
 * through the file routines. A derived class overrides what it wants to show.
 */
#include "project/project_file_host.h"

#include "climate/climate_file_reader.h"
#include "climate/climate_globals.h"
#include "project/notes_file.h"
#include "settings/program_settings.h"

#include <stdexcept>

namespace qel {

void ProjectFileHost::message(const std::string &, const std::string &) {}

bool ProjectFileHost::askYesNo(const std::string &, const std::string &) {
    return true; // keep the file's values
}

void ProjectFileHost::showMessageUnlessQuiet(const std::string &) {}

void ProjectFileHost::setMenusBySystem(std::int16_t) {}

// A refused copy does not stop the read: its reason goes to warning and the function returns.
void ProjectFileHost::copyNotes(NotesWorkingFiles &own, const std::string &from, const std::string &to) {
    if (const std::string refused = copyNotesToWorkingFile(own, from, to); !refused.empty())
        warning(refused, "");
}

// A host that overrides only message therefore receives the warnings too.
void ProjectFileHost::warning(const std::string &text, const std::string &title) {
    message(text, title);
}

void ProjectFileHost::fileNotice(const std::string &, bool) {}

bool ProjectFileHost::ask1995(const std::string &, const std::string &) {
    return false;
}

// Turns a false result into an exception, so the caller cannot carry on as if the climate had been
// loaded.
void ProjectFileHost::readClimateFile(ClimateGlobals &climate, ClimateHost &climateHost,
                                      std::int32_t siteNr) {
    if (!ReadClimateFile(climate, climateHost, siteNr))
        throw std::runtime_error("the climate of site " + std::to_string(siteNr) + " could not be read");
}

std::optional<std::string> ProjectFileHost::saveDialog(const SaveDialogRequest &) {
    return std::nullopt;
}

std::optional<std::string> ProjectFileHost::openDialog(const SaveDialogRequest &) {
    return std::nullopt;
}

int ProjectFileHost::askYesNoCancel(const std::string &, const std::string &) {
    return 2;
}

void ProjectFileHost::activate(bool, bool) {}

// Passes itself to SaveNotesFile, so whatever that asks of the host reaches a derived class's
// overrides.
std::string ProjectFileHost::notesStep(const NotesStep &step) {
    std::string destination = NotesFilePathFor(step.targetPath, "rtf");
    const NotesWorkingFiles none;
    SaveNotesFile(step.own ? *step.own : none, step.notesTempFile, destination, "Anteckningsfil", "rtf",
                  *this, step.projectsFolder);
    return destination;
}

std::optional<std::string> ProjectFileHost::openClimateFile() {
    return std::nullopt;
}

} // namespace qel
