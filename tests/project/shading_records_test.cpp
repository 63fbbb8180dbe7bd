// The horizons and the solar loads' day shares in the project file.
#include "legacy_fixtures.h"
#include "project/default_projects.h"
#include "project/project_files.h"
#include "project_test_support.h"
#include "shading/sol_last_data.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

class ShadingRecords : public qeltest::ProjectFileTest {
protected:
    void save(const std::string &file) {
        project().Ps_AktuelProjectFile = file;
        ASSERT_TRUE(SaveProjectFile()) << (warnings.empty() ? "" : warnings.back());
    }
    void read(const std::string &file) {
        ASSERT_EQ(ReadProjectFile(file, 0), 1);
        ASSERT_EQ(projectGlobals().ProjectReadFailed, 0) << (warnings.empty() ? "" : warnings.back());
    }
    static std::int16_t &cell() { return solLastData().SolLastDayShare.at(2, 4, 1, 3, 7); }
};

TEST_F(ShadingRecords, BothHorizonsSurviveASaveAndARead) {
    NewProject(0);
    ShadingFactor &window = projectObjects().ShadingWindow;
    window.Reset();
    window.Name = "Horisont för byggnad";
    ShadingFactorData part;
    part.Name = "Skogsbrynet vid sjön Åre, ÄÖ";
    part.AngleLow = -40;
    part.AngleHigh = 25;
    part.TopAngleLow = 12;
    window.AddPart(part);
    window.EditData = 1;
    window.ShadingFactors(1, 1, 2) = 0.625f;
    ShadingFactor &collector = projectObjects().ShadingCollector;
    collector.Reset();
    collector.Name = "Horisont för solfångare";
    for (int i = 1; i <= ShadingFactor::kLastPart; ++i)
        collector.AddPart(part);
    const ShadingFactor savedWindow = window;
    const ShadingFactor savedCollector = collector;
    const std::string file = path("horizons.qel");
    save(file);

    NewProject(0);
    ASSERT_FALSE(projectObjects().ShadingWindow == savedWindow);
    read(file);
    EXPECT_TRUE(projectObjects().ShadingWindow == savedWindow);
    EXPECT_TRUE(projectObjects().ShadingCollector == savedCollector);
    EXPECT_EQ(projectObjects().ShadingWindow.Part[1].Name, "Skogsbrynet vid sjön Åre, ÄÖ");
    EXPECT_EQ(projectObjects().ShadingCollector.NrOfPart(), 256);
}

TEST_F(ShadingRecords, DaySharesComeWithNewFilesAndStayForOlderOnes) {
    NewProject(0);
    cell() = 42;
    const std::string file = path("shares.qel");
    save(file);
    cell() = 7;
    NewProject(0);
    EXPECT_EQ(cell(), 7); // a new project keeps the table in memory
    read(file);
    EXPECT_EQ(cell(), 42);

    // A file older than the table leaves the newer project's table.
    qeltest::writeAll(path("old.qel"), qeltest::legacyProjectFile(200401.0f, qeltest::LegacyValues{}));
    read(path("old.qel"));
    EXPECT_EQ(cell(), 42);

    // A file that cannot be read changes nothing.
    std::string damaged = qeltest::readAll(file);
    damaged.resize(damaged.size() / 2);
    qeltest::writeAll(path("damaged.qel"), damaged);
    cell() = 5;
    ReadProjectFile(path("damaged.qel"), 0);
    EXPECT_EQ(cell(), 5);
}

} // namespace
