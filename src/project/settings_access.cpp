/*
 * Fetches the decimal sign from the file host's settings at each call and returns a copy.
 */
#include "project/settings_access.h"

#include "project/project_file_host.h"
#include "project/project_files.h"
#include "settings/program_settings.h"

namespace qel {

std::string machineDecimalSign() {
    const std::string &s = projectFileHost().settings().SDECIMAL;
    return s.empty() ? "." : s;
}

} // namespace qel
