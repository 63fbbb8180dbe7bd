// Start-up on a fresh home with the data the build ships (the generated climates included): every file is
// found, nobody is asked anything and the general default project is built on site 37405.
#include "climate/climate_globals.h"
#include "common/helper_services.h"
#include "platform/folders.h"
#include "project/project_model.h"
#include "settings/register.h"
#include "startup/data_file_search.h"
#include "startup/data_root_fixture.h"
#include "startup/init_program.h"

#include "engine/run_driver.h"
#include "startup/calculation_run.h"
#include "startup/main_window_state.h"
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Answers a request for a missing data file with a test failure. ADD_FAILURE does not return, so
// the request to end the program still follows it.
class NobodyMayAskForAFile : public qel::MissingFileWindow {
public:
    void show(const qel::MissingFileRequest &request) override {
        ADD_FAILURE() << "asked for the missing file " << request.Folder << "/" << request.ShortName;
        qel::requestProgramEnd();
    }
};

class StartWithShippedData : public qeltest::DataRootTest {
protected:
    // The base SetUp comes first because it prepares root, which the copy and the registry file
    // below both use.
    void SetUp() override {
        DataRootTest::SetUp();
        const fs::path shipped = plat::folders::dataFolder();
        // A fatal failure in SetUp keeps the test body from running, so a missing climate set is
        // reported here and not as a chain of start-up errors.
        ASSERT_TRUE(fs::exists(shipped / "Climate" / "37405 Synthetic default.clm"))
            << "the build generates the climate set into " << shipped;
        // Without overwrite_existing the copy would stop with an error at the first shipped file
        // that root already holds.
        fs::copy(shipped, root.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        qel::settingsGlobals().setRegistry(
            std::make_unique<plat::RegistryStore>(root.path() / "registry.txt"));
        // The window has to be in place before InitProgram runs, since the search for data files
        // happens in there.
        qel::dataFileSearch().window = std::make_shared<NobodyMayAskForAFile>();
    }
};

TEST_F(StartWithShippedData, FindsEveryFileAsksNothingAndBuildsTheDefaultProject) {
    qel::InitProgram();

    const qel::InitProgramGlobals &g = qel::initProgram();
    EXPECT_TRUE(g.completed);
    for (const std::string &p : g.problems)
        ADD_FAILURE() << p;
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list. The same holds for notAvailable below.
    EXPECT_TRUE(prompt.asked().empty()) << prompt.asked().front().text;
    EXPECT_EQ(loop.waits(), 0);
    EXPECT_TRUE(g.notAvailable.empty()) << g.notAvailable.front();
    ASSERT_TRUE(qel::climate().ProjectClimate);
    EXPECT_EQ(qel::climate().ProjectClimate->SiteNr, 37405);
    EXPECT_GT(qel::project().Qe_Totalyta, 0.0f);

    // The menu's recalculation runs the default project once more, and it completes.
    const qel::MainMenuCalculation &menu = qel::mainWindowState().calculation;
    ASSERT_TRUE(menu.recalculate);
    ASSERT_TRUE(menu.refresh);
    menu.recalculate();
    const qel::RunOutcome *last = qel::calculationRun().lastOutcome();
    ASSERT_NE(last, nullptr);
    // Every status other than Failed passes here.
    EXPECT_NE(last->status, qel::RunStatus::Failed) << qel::outcomeText(*last);
    EXPECT_TRUE(prompt.asked().empty());
}

} // namespace
