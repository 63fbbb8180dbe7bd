#pragma once
// The body of the 1996 generation of project files (versions 199601 up to 199801): one day type (the
// current one), the envelope, temperatures, air handling and five room types; values the layout lacks get
// fixed defaults.
#include "platform/binary_io.h"
#include "project/project_body_reader.h"

namespace qel {

// 0 when every field was read and the closing check equals the version, 2 when the check differs (the
// message is shown); throws for a body cut short or unreadable.
int LoadProjectBody1996(plat::BinaryReader &in, float &version, ProjectDocument &doc, ReadContext &ctx);

// The same body read as far as the site number, for a look at the file: the descriptions, the stored
// floor area and the site number as the file holds them. Throws as above for a body cut short.
ProjectHead ReadProjectHead1996(plat::BinaryReader &in, float version, ProjectDocument &doc,
                                ReadContext &ctx);

} // namespace qel
