#pragma once
// The batch layout file (*.qes, typed name and value lines): the batch table of project files with their
// area and time zones; and the floor area of a project file, read without loading the project.
#include "common/key_value_lines.h"
#include "common/services.h"
#include "project/project_file_host.h"

#include <cstdint>
#include <string>

namespace qel {

struct Project;

// Direction 1 writes every line, 2 reads them (lines are taken by position, not by name). Once a line
// reports anything but "go on" (a file that ends early), the later lines are skipped; an entry beyond
// the table (more than 7 time zones or 10 area zones) ends the work there.
void ReadWriteBatchFileKeys(KeyValueFile &file, std::int16_t direction, Project &p);

// What the batch layout commands work on: the project whose batch table they read or write, the dialogs
// and messages, the folder the dialogs start in, the decimal sign of the lines written and the dialogs'
// language texts.
struct BatchLayoutFiles {
    Project &project;
    ProjectFileHost &host;
    std::string projectsFolder;
    std::string decimalSign;
    Services services;
};

// The open and save commands: the file dialog, then the file read into or written from the project's
// batch table. Nothing happens when the dialog is cancelled; a table that names no project file is not
// saved, and the user is told so (kEmptyBatchLayout).
inline constexpr const char *kEmptyBatchLayout = "Samkörnings-layouten har inga filer och sparas inte.";
void OpenBatchFile(const BatchLayoutFiles &files);
void SaveBatchFile(const BatchLayoutFiles &files);

// The total floor area a project file stores; the project's own floor area when the file is missing
// (after a message) or cannot be read that far.
float SumProjectFileAreas(const BatchLayoutFiles &files, const std::string &path);

} // namespace qel
