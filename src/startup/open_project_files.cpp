#include "startup/open_project_files.h"

#include "project/project_files.h"
#include "project/settings_access.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"

namespace qel {

BatchLayoutFiles openProjectBatchLayout() {
    return {project(), projectFileHost(), popt().GetAdress().Project().Dir, machineDecimalSign()};
}

} // namespace qel
