// The runner's program state: start-up as the program makes it, without windows.
#include "platform/registry_store.h"
#include "project/default_projects.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "project_runner.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/init_program.h"
#include "startup/open_project_files.h"
#include "startup/program_state.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace qelbench {

namespace fs = std::filesystem;

// The state member is constructed along with Impl, so it is in place before the constructor's body
// touches any program state.
struct HeadlessProgram::Impl {
    fs::path work;
    qel::ScopedProgramState state;
};

const std::vector<std::string> &defaultProjectNames() {
    static const std::vector<std::string> names{"generic", "office", "dwelling", "school"};
    return names;
}

// The position in the list is the kind handed to NewProject: "office" gives 1. Reordering the
// names would change which project is built.
std::optional<std::int16_t> defaultProjectKind(const std::string &name) {
    const std::vector<std::string> &names = defaultProjectNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<std::int16_t>(i);
    return std::nullopt;
}

HeadlessProgram::HeadlessProgram(const fs::path &dataFolder) : impl_(std::make_unique<Impl>()) {
    // Process id and counter together keep work folders apart: the second program of process 4242
    // gets qel-bench-4242-2.
    static int instance = 0;
    impl_->work = fs::temp_directory_path() /
                  ("qel-bench-" + std::to_string(::getpid()) + "-" + std::to_string(++instance));
    fs::create_directories(impl_->work / "tmp");

    // No backups and no questions: the runs are measured, not kept.
    qel::calculationRun().backups = false;
    qel::settingsGlobals().setRegistry(std::make_unique<plat::RegistryStore>(impl_->work / "registry.txt"));
    qel::TempDir() = (impl_->work / "tmp").string() + "/";
    qel::ProgramSettings &s = qel::popt();
    s.NewSets(dataFolder.string());
    s.Wsx = dataFolder.string();
    s.setDefinedLanguageProperty("English");

    qel::InitProgram();
    // Assigned first, then appended to: the other way round the missing files would be
    // overwritten. Problems are collected here, not thrown.
    startProblems_ = qel::initProgram().problems;
    for (const std::string &missing : qel::dataFileSearch().unresolvedFiles)
        startProblems_.push_back("missing " + missing);
}

HeadlessProgram::~HeadlessProgram() {
    // The path is copied because reset destroys its owner; the program state is thus gone before
    // its folder is deleted. The error code keeps a failed removal from throwing out of the
    // destructor.
    const fs::path work = impl_->work;
    impl_.reset();
    std::error_code ec;
    fs::remove_all(work, ec);
}

// Default names win over paths: a file called office in the current folder has to be given as
// ./office. The error text is set only when false is returned.
bool HeadlessProgram::open(const std::string &nameOrPath, std::string &error) {
    if (const std::optional<std::int16_t> kind = defaultProjectKind(nameOrPath)) {
        qel::NewProject(*kind);
        if (qel::project().Qe_Totalyta <= 0) {
            error = "the default project " + nameOrPath + " was not built";
            return false;
        }
        return true;
    }
    std::error_code ec;
    if (!fs::is_regular_file(nameOrPath, ec)) {
        error = "no default project and no project file: " + nameOrPath;
        return false;
    }
    // Either sign counts as failure, and the flag is looked at only after the read has run.
    if (qel::ReadProjectFile(nameOrPath, 0) == 0 || qel::projectGlobals().ProjectReadFailed != 0) {
        error = "the project file could not be read: " + nameOrPath;
        return false;
    }
    qel::project().Ps_AktuelProjectFile = nameOrPath;
    return true;
}

} // namespace qelbench
