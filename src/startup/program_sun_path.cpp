// The program's sun-path component: the one beside the program, whose failure the user is told.
#include "common/program_services.h"
#include "platform/folders.h"
#include "shading/sun_path_module.h"
#include "startup/program_prompt.h"

namespace qel {

SunPathModule::SunPathModule()
    : SunPathModule(plat::folders::programFolder(), [](const std::string &message) { tellUser(message); }) {}

} // namespace qel
