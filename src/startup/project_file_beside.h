#pragma once
// Another project file read the program's way, beside the open project.
#include "project/project_document.h"

#include <memory>
#include <string>

namespace qel {

// The file at path in a document of its own, starting from the standard heat supply, read through the
// program's file host; the open project stays as it is. Throws as ReadProjectDocument does.
std::unique_ptr<ProjectDocument> ReadProjectFileBeside(const std::string &path);

} // namespace qel
