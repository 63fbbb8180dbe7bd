// Damaged projects kept as found, opened and calculated as a user meets them.
#include "run_fixture.h"

#include "construction/um_class.h"
#include "hotwater/hot_water_globals.h"
#include "loads/shema_grupp.h"
#include "project/project_files.h"
#include "shading/shading_factor.h"
#include "startup/heat_supply_state.h"
#include "startup/open_project_files.h"
#include "support/recording_file_host.h"
#include "support/source_dir.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The kept file opened into the run's fixture and calculated.
qel::RunOutcome openedAndRun(qeltest::DefaultProjectRun &f, const std::string &file) {
    auto host = std::make_shared<qeltest::RecordingFileHost>();
    qel::projectFileGlobals().host = host;
    EXPECT_EQ(qel::ReadProjectFile(file, 0), 1);
    EXPECT_EQ(qel::projectGlobals().ProjectReadFailed, 0);
    *f.project = qel::project();
    f.schedules = qel::popt().GS().tilldela_NyShemagrupp();
    f.hotWater = &qel::HotWaterData();
    f.heatSupply = &qel::heat::HeatSupply();
    f.um = qel::UmData();
    f.horizon = qel::windowHorizonOf(qel::projectObjects().ShadingWindow);
    return f.run();
}

// A floor of 1e7 m² under an office of 1,620 m³ is no building's: the run is refused naming both, never
// calculated to a heating of 0.
TEST(DamagedProjectRuns, AFloorFarLargerThanItsVolumeAllowsIsRefused) {
    qeltest::DefaultProjectRun f(0);
    const qel::RunOutcome out =
        openedAndRun(f, QEL_SOURCE_DIR "/tests/data/damaged/office-floor-of-1e7-m2-under-1620-m3.qel");
    EXPECT_EQ(out.status, qel::RunStatus::Failed);
    const std::string said =
        qel::failureText(out, [](std::int16_t n) { return "<" + std::to_string(n) + ">"; });
    EXPECT_NE(said.find("Qe_VOLYM = 1620 (>= 1 m × Qe_Totalyta = 1e+07 m³)"), std::string::npos) << said;
    EXPECT_NE(said.find("Qe_Totalyta = 1e+07 (<= Qe_VOLYM / 1 m = 1620 m²)"), std::string::npos) << said;
}

} // namespace
