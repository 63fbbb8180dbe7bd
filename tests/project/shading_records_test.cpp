// The horizons and the solar loads' day shares in the project file.
#include "legacy_fixtures.h"
#include "project/default_projects.h"
#include "project/project_files.h"
#include "project_test_support.h"
#include "shading/sol_last_data.h"
#include "startup/open_project_files.h"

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
    // The reflection values are not filed: read into the new project's horizons they are those of new parts.
    const auto filed = [](ShadingFactor h) {
        for (ShadingFactorData &p : h.Part)
            p.ReflexStart = p.ReflexStop = 0;
        return h;
    };
    const ShadingFactor savedWindow = filed(window);
    const ShadingFactor savedCollector = filed(collector);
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

TEST_F(ShadingRecords, DaySharesComeWithNewFilesAndOlderOnesTakeTheStartsTable) {
    cell() = 61; // the table the start fills
    NewProject(0);
    cell() = 42;
    const std::string file = path("shares.qel");
    save(file);
    cell() = 7;
    NewProject(0);
    EXPECT_EQ(cell(), 61); // a new project takes the start's table, not the project's before
    read(file);
    EXPECT_EQ(cell(), 42);

    // A file older than the table takes the start's table too.
    qeltest::writeAll(path("old.qel"), qeltest::legacyProjectFile(200401.0f, qeltest::LegacyValues{}));
    read(path("old.qel"));
    EXPECT_EQ(cell(), 61);

    // A file that cannot be read changes nothing.
    std::string damaged = qeltest::readAll(file);
    damaged.resize(damaged.size() / 2);
    qeltest::writeAll(path("damaged.qel"), damaged);
    cell() = 5;
    ReadProjectFile(path("damaged.qel"), 0);
    EXPECT_EQ(cell(), 5);
}

// The device choices sit after the layout's last field: 4 bytes of separator, five floats, one integer.
constexpr std::size_t kDeviceChoiceBytes = 4 + 5 * 4 + 2;
// What follows them: the climate correction's switch, 4 bytes of separator and one integer a day type.
constexpr std::size_t kAfterDeviceChoices = 4 + 2 * 2;

TEST_F(ShadingRecords, ShadingDeviceChoicesSurviveASaveAndARead) {
    NewProject(0);
    Project &p = project();
    EXPECT_EQ(p.ShadeGroupMode, 1);
    for (int n = 0; n <= 4; ++n)
        p.ShadeStdType(n) = static_cast<float>(n + 1);
    p.ShadeStdType(4) = 5; // own values
    p.ShadeGroupMode = 0;
    p.ShadeEditLast = -1;
    const std::string file = path("devices.qel");
    save(file);

    NewProject(0);
    EXPECT_EQ(project().ShadeStdType(2), 0);
    read(file);
    const Project &q = project();
    for (int n = 0; n <= 3; ++n)
        EXPECT_EQ(q.ShadeStdType(n), static_cast<float>(n + 1)) << n;
    EXPECT_EQ(q.ShadeStdType(4), 5);
    EXPECT_EQ(q.ShadeGroupMode, 0);
    EXPECT_EQ(q.ShadeEditLast, -1);
}

TEST_F(ShadingRecords, FilesWithoutTheDeviceChoicesReadWithNoDeviceChosen) {
    NewProject(0);
    project().ShadeStdType(1) = 3;
    project().ShadeEditLast = 2;
    project().ShadeGroupMode = 0;
    const std::string file = path("devices.qel");
    save(file);
    // The same file as a writer without the choices leaves it: it ends after its last field.
    std::string bytes = qeltest::readAll(file);
    ASSERT_GT(bytes.size(), kDeviceChoiceBytes + kAfterDeviceChoices);
    bytes.resize(bytes.size() - kDeviceChoiceBytes - kAfterDeviceChoices);
    qeltest::writeAll(path("plain.qel"), bytes);
    read(path("plain.qel"));
    EXPECT_EQ(project().ShadeStdType(1), 0);
    EXPECT_EQ(project().ShadeEditLast, 0);
    EXPECT_EQ(project().ShadeGroupMode, 0); // stored by every file of this generation

    // A file older than the same-for-all choice has it on.
    project().ShadeStdType(1) = 3;
    qeltest::writeAll(path("old.qel"), qeltest::legacyProjectFile(200201.0f, qeltest::LegacyValues{}));
    read(path("old.qel"));
    EXPECT_EQ(project().ShadeStdType(1), 0);
    EXPECT_EQ(project().ShadeGroupMode, 1);

    // Choices without their separator mean the fields were read from the wrong places.
    bytes = qeltest::readAll(file);
    bytes[bytes.size() - kAfterDeviceChoices - kDeviceChoiceBytes] ^= 0x40;
    qeltest::writeAll(path("shifted.qel"), bytes);
    project().ShadeEditLast = 4;
    ReadProjectFile(path("shifted.qel"), 0);
    EXPECT_NE(projectGlobals().ProjectReadFailed, 0);
    EXPECT_EQ(project().ShadeEditLast, 4);
}

} // namespace
