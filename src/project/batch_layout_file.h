#pragma once
// The batch layout file (*.qes, typed name and value lines): the batch table of project files with their
// area and time zones; and the floor area of a project file, read without loading the project.
#include "common/key_value_lines.h"

#include <cstdint>
#include <string>

namespace qel {

struct Project;

// Direction 1 writes every line, 2 reads them (lines are taken by position, not by name). Once a line
// reports anything but "go on" (a file that ends early), the later lines are skipped; an entry beyond
// the table (more than 7 time zones or 10 area zones) ends the work there.
void ReadWriteBatchFileKeys(KeyValueFile &file, std::int16_t direction, Project &p);

// The open and save commands: the file dialog, then the file read into or written from the open
// project's batch table. Nothing happens when the dialog is cancelled.
void OpenBatchFile();
void SaveBatchFile();

// The total floor area a project file stores; the open project's floor area when the file is missing
// (after a message) or cannot be read that far.
float SumProjectFileAreas(const std::string &path);

} // namespace qel
