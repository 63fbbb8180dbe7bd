#pragma once
// A developer's listing of the open project's main variables, one "name=value" line each, in about the
// order the project file stores them: "prfil.txt" in the program's temporary folder.
#include "common/services.h"

#include <string>
#include <vector>

namespace qel {

struct Project;
struct ProjectOutside;
struct ProjectDocument;

// The lines of the listing, without line ends. decimalSign is the machine's; two names are the services'
// language texts.
std::vector<std::string> ProjectVariableLines(const Project &p, const ProjectOutside &x,
                                              const std::string &decimalSign, const Services &services);

// Writes the listing of a project (Windows-1252, CR LF) as "prfil.txt" in folder (ending in its
// separator), replacing an earlier one. Throws when the file cannot be written.
void DumpProjectVariables(ProjectDocument &doc, const std::string &folder, const Services &services);

} // namespace qel
