// The built-in projects, built through the program state as File, New builds them.
#include "common/date_text_utils.h"
#include "hotwater/hot_water_class.h"
#include "loads/shema_grupp.h"
#include "project/default_projects.h"
#include "project/project_file_host.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "startup/global_objects.h"
#include "startup/open_project_files.h"
#include "startup/program_state.h"

#include <memory>

namespace qeltest {

// Runs the real File, New path on global program state and hands the results out through the three
// references, replacing what they held. The order matters: state first, then the host, then
// NewProject, and the results are taken before the state goes at the return.
void buildDefaultProject(qel::DefaultProjectKind kind, std::unique_ptr<qel::Project> &project,
                         std::shared_ptr<qel::ShemaGrupp> &schedules,
                         std::shared_ptr<qel::HotWater_Class> &hotWater) {
    // Answers every request with nothing, so building a project needs no climate file and opens no
    // message box.
    struct NoClimateHost : qel::ProjectFileHost {
        void readClimateFile(qel::ClimateGlobals &, qel::ClimateHost &, std::int32_t) override {}
        void message(const std::string &, const std::string &) override {}
        void showMessageUnlessQuiet(const std::string &) override {}
        void warning(const std::string &, const std::string &) override {}
    };
    qel::ScopedProgramState state;
    qel::projectFileGlobals().host = std::make_shared<NoClimateHost>();
    qel::NewProject(static_cast<std::int16_t>(kind));
    // A copy, because the global project belongs to the scoped state and the caller keeps its
    // project longer.
    project = std::make_unique<qel::Project>(qel::project());
    // The days of the months, which start-up gives the open project before any project is built.
    for (int month = 0; month <= 12; ++month)
        for (int part = 0; part <= 10; ++part)
            project->MonthRunDays(part, month) = qel::DaysInMonth(static_cast<std::int16_t>(month));
    schedules = qel::popt().GS().tilldela_NyShemagrupp();
    hotWater = std::make_shared<qel::HotWater_Class>(qel::HotWaterData());
    // Drops the host while the scoped state, declared earlier, is still alive.
    qel::projectFileGlobals().host.reset();
}

// Copying needs the complete class, which hot_water_class.h gives here.
std::shared_ptr<qel::HotWater_Class> copyOf(const qel::HotWater_Class &hotWater) {
    return std::make_shared<qel::HotWater_Class>(hotWater);
}

} // namespace qeltest
