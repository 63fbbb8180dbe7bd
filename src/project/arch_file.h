#pragma once
// The building-drawing template file: a coded header text, the drawing block, a version stamp, then most
// of the project's input for the current day type. Saving a project under a name that does not end in
// "QEL" writes one; opening such a name reads one.
#include "platform/binary_io.h"
#include "project/project_body_reader.h"
#include "project/project_document.h"

#include <string>

namespace qel {

struct ProjectFileSession;

inline constexpr const char *kArchHeaderText = "QEL Arch Version 1";

// The whole template file for the current day type of parts.x. Clears DataChanged.
void WriteArchFile(plat::BinaryWriter &out, ProjectParts parts);

// The body after the version stamp: 0 success, 2 the checkpoint did not match in either attempt (the
// message is shown); throws for a body cut short or unreadable.
int ReadArchBody(plat::BinaryReader &in, float version, ProjectDocument &doc, ReadContext &ctx);

// Writes the open project as a template to Ps_AktuelProjectFile, atomically. True on success; a failure
// is reported and sets ProjectReadFailed.
bool ArchSaveFile(ProjectFileSession &s);
// Reads the template at path into the open project, replacing it only when the whole file was read. A
// missing file is reported and changes nothing; a file that is not a template is refused with a message
// and changes nothing (the program goes on). Returns 1.
std::int16_t ArchLoadTemplate(ProjectFileSession &s, const std::string &path);

} // namespace qel
