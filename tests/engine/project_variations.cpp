// Kept apart from the engine's headers: the project files' headers and the engine's do not meet in one
// source.
#include "project/default_projects.h"
#include "project/project_file_host.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "startup/program_state.h"

#include <memory>

namespace qeltest {

qel::Project defaultProject(qel::DefaultProjectKind kind) {
    struct NoClimateHost : qel::ProjectFileHost {
        void readClimateFile(std::int32_t) override {}
        void message(const std::string &, const std::string &) override {}
    };
    qel::ScopedProgramState state;
    qel::projectFileGlobals().host = std::make_shared<NoClimateHost>();
    qel::NewProject(static_cast<std::int16_t>(kind));
    qel::Project p = qel::project();
    qel::projectFileGlobals().host.reset();
    return p;
}

} // namespace qeltest
