// The climate correction's switch and the temperature-controlled supply air's switch in the project file:
// each keeps its own value through a save and a read; a file from before the switch had a field of its own
// gives it the value it had then, the supply-air switch's.
#include "project/default_projects.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "project_test_support.h"
#include "startup/open_project_files.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

// The file's last bytes: a 4-byte separator, then the switch of day types 1 and 2 as 2-byte integers.
constexpr std::size_t kClimateSwitchBytes = 4 + 2 * 2;
// Before them, the shading device choices: separator, five floats, one integer.
constexpr std::size_t kDeviceChoiceBytes = 4 + 5 * 4 + 2;

class SpecialClimateFlagFile : public qeltest::ProjectFileTest {
protected:
    void save(const std::string &file) {
        project().Ps_AktuelProjectFile = file;
        ASSERT_TRUE(SaveProjectFile()) << (warnings.empty() ? "" : warnings.back());
    }
    void read(const std::string &file) {
        ASSERT_EQ(ReadProjectFile(file, 0), 1);
        ASSERT_EQ(projectGlobals().ProjectReadFailed, 0) << (warnings.empty() ? "" : warnings.back());
    }
    // A saved project with these switches, as bytes.
    std::string savedWith(std::int16_t climate1, std::int16_t climate2, std::int16_t supply1,
                          std::int16_t supply2) {
        NewProject(0);
        Project &p = project();
        p.SpecialClimateFlag(1) = climate1;
        p.SpecialClimateFlag(2) = climate2;
        p.SpecialFlag(1, 4) = supply1;
        p.SpecialFlag(2, 4) = supply2;
        p.SpecialValue(1, 12) = p.SpecialValue(2, 12) = climate1 != 0 ? 2.5f : 0.0f;
        const std::string file = path("switches.qel");
        save(file);
        return qeltest::readAll(file);
    }
};

TEST_F(SpecialClimateFlagFile, EachSwitchKeepsItsOwnValue) {
    struct Case {
        const char *what;
        std::int16_t climate, supply1, supply2;
    };
    const Case cases[] = {
        {"correction on, supply-air control off", 1, 0, 0},
        {"correction off, supply-air control on for the weekday", 0, 1, 0},
        {"both on", 1, 1, 1},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        savedWith(k.climate, k.climate, k.supply1, k.supply2);
        NewProject(0);
        read(path("switches.qel"));
        const Project &p = project();
        EXPECT_EQ(p.SpecialClimateFlag(1), k.climate);
        EXPECT_EQ(p.SpecialClimateFlag(2), k.climate);
        EXPECT_EQ(p.SpecialFlag(1, 4), k.supply1);
        EXPECT_EQ(p.SpecialFlag(2, 4), k.supply2);
        EXPECT_EQ(p.SpecialValue(1, 12), k.climate != 0 ? 2.5f : 0.0f);
    }
}

TEST_F(SpecialClimateFlagFile, AnOlderFileTakesTheCorrectionFromTheSupplyAirSwitch) {
    struct Case {
        const char *what;
        std::size_t cut; // bytes the older writer did not write
    };
    const Case cases[] = {
        {"written before the switch had its own field", kClimateSwitchBytes},
        {"written before the shading device choices too", kClimateSwitchBytes + kDeviceChoiceBytes},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // The correction's own field says off; the older file has only the shared switch, on for the weekday.
        std::string bytes = savedWith(0, 0, 1, 0);
        ASSERT_GT(bytes.size(), k.cut);
        bytes.resize(bytes.size() - k.cut);
        qeltest::writeAll(path("older.qel"), bytes);
        NewProject(0);
        project().SpecialClimateFlag(1) = 7;
        read(path("older.qel"));
        const Project &p = project();
        EXPECT_EQ(p.SpecialClimateFlag(1), 1) << "the correction is on, as that file meant it";
        EXPECT_EQ(p.SpecialClimateFlag(2), 0);
        EXPECT_EQ(p.SpecialFlag(1, 4), 1) << "and so is the supply-air switch, as before";
        EXPECT_EQ(p.SpecialFlag(2, 4), 0);
    }
}

TEST_F(SpecialClimateFlagFile, ASwitchWithoutItsSeparatorIsADamagedFile) {
    std::string bytes = savedWith(1, 1, 0, 0);
    bytes[bytes.size() - kClimateSwitchBytes] ^= 0x40;
    qeltest::writeAll(path("shifted.qel"), bytes);
    NewProject(0);
    project().SpecialClimateFlag(1) = 5;
    ReadProjectFile(path("shifted.qel"), 0);
    EXPECT_NE(projectGlobals().ProjectReadFailed, 0);
    EXPECT_EQ(project().SpecialClimateFlag(1), 5) << "a damaged file leaves the project";

    // Anything after the switch is damage too.
    bytes = savedWith(1, 1, 0, 0) + std::string(2, '\0');
    qeltest::writeAll(path("longer.qel"), bytes);
    ReadProjectFile(path("longer.qel"), 0);
    EXPECT_NE(projectGlobals().ProjectReadFailed, 0);
}

TEST_F(SpecialClimateFlagFile, ANewProjectHasNoCorrection) {
    savedWith(1, 1, 1, 1);
    NewProject(0);
    EXPECT_EQ(project().SpecialClimateFlag(1), 0);
    EXPECT_EQ(project().SpecialClimateFlag(2), 0);
}

} // namespace
