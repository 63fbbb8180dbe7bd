#pragma once
// The project file of today (version 201206): every field in file order, with the day-type block of the
// holiday and the records of the other areas in place. The bytes are built in memory; the caller saves
// them atomically.
#include "common/services.h"
#include "platform/binary_io.h"
#include "project/project_document.h"
#include "project/project_file_host.h"

#include <string>

namespace qel {

inline constexpr float kProjectFileVersionF = 201206.0f;

// The stamp the program puts into a project it builds (ProjectStamp) and the stamp text of the file's
// third block: the program's name and year, its file format and two marks (1 = built by this program,
// 0 = no variant). Readers carry them and nothing else uses them.
ProjectStampRecord ProgramStamp();
inline constexpr const char *kProgramStampText = "QEL 2012";

// Writes the whole file, the flows read from their texts with the services' number format. targetPath is
// where the bytes will go (a backup's notes go beside the backup); the title field names
// Ps_AktuelProjectFile. The save changes memory as the format demands: DataChanged 0, ProjectFileVersion and
// FileVersion 201206, the holiday's flows recomputed from their texts, Qe_FlowSort(1) and (2) 0, the
// holiday's hygiene fan power equal to its fan figure, schedule slots without a schedule cleared. Throws on a
// failure of an embedded record or a value that cannot be stored. The notes step (see
// ProjectFileHost::notesStep) runs only when NotesFileKind is 1 and NotesFileName is not empty; without a
// notes step the name stays as it is.
struct NotesSaving {
    ProjectFileHost &host;
    const NotesWorkingFiles &own; // the program's temporary notes files
    std::string projectsFolder;   // where a dialog for another name starts
};
void WriteProjectFile(plat::BinaryWriter &out, ProjectParts parts, const std::string &targetPath,
                      const Services &services, const NotesSaving *notes = nullptr);

// The per-day-type block of day type d (the holiday in every save). I is the writer's loop counter.
void WriteDayTypeBlock(plat::BinaryWriter &out, ProjectParts &parts, std::int16_t d, float &I, float V,
                       const Services &services);

} // namespace qel
