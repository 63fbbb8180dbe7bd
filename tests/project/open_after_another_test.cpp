// A project file opened while another project is open gives its own values, whatever the project before
// held: the heat-supply units come over whole, files older than the coil data have none, a 1996 file's
// flow texts are built from its flows, and the hot-water switch follows the hot water the file holds.
#include "hotwater/hot_water_class.h"
#include "legacy_fixtures.h"
#include "project/project_files.h"
#include "project_test_support.h"
#include "startup/heat_supply_state.h"
#include "startup/open_project_files.h"
#include "startup/program_project_files.h"
#include "support/source_dir.h"
#include "support/stored_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace qel;
using qeltest::LegacyValues;
using qeltest::ProjectFileTest;

class OpenAfterAnother : public ProjectFileTest {
protected:
    void read(const std::string &file) {
        ASSERT_EQ(ReadProjectFile(file, 0), 1);
        ASSERT_EQ(projectGlobals().ProjectReadFailed, 0) << (warnings.empty() ? "" : warnings.back());
    }
    void save(const std::string &file) {
        project().Ps_AktuelProjectFile = file;
        ASSERT_TRUE(SaveProjectFile());
    }
};

// The unit values a unit's copy leaves out: a heat pump's compressor power and highest temperature, its
// test's dead time, its tank and temperature step.
TEST_F(OpenAfterAnother, TheUnitsReadComeOverWhole) {
    NewProject(0);
    auto set = [](float base) {
        heat::PrimärEnergiUnits &u = *heat::HeatSupply().Unit(1);
        u.LimitedPowerTemp = base + 1;
        u.MaxTempHP = base + 2;
        u.DeadTime = base + 3;
        u.StorageTankVolume(1, base + 4);
        u.DtSet(1, base + 5);
        u.TempER(3, base + 6);
    };
    set(10);
    const std::string file = path("units.qel");
    save(file);
    set(50); // the project open before the file is read
    read(file);
    const heat::PrimärEnergiUnits &u = *heat::HeatSupply().Unit(1);
    EXPECT_EQ(u.LimitedPowerTemp, 11);
    EXPECT_EQ(u.MaxTempHP, 12);
    EXPECT_EQ(u.DeadTime, 13);
    EXPECT_EQ(u.StorageTankVolume(1), 14);
    EXPECT_EQ(u.DtSet(1), 15);
    EXPECT_EQ(u.TempER(3), 16);
}

// Files before the coil data (1996, 1998, 2004) read with no coil data, whatever the project before held.
TEST_F(OpenAfterAnother, AnOldFileHasNoCoilDataOfTheProjectBefore) {
    const LegacyValues v;
    struct Case {
        float version;
        bool of1996;
    };
    for (const Case c : {Case{199601, true}, Case{199801, false}, Case{200401, false}, Case{200910, false}}) {
        SCOPED_TRACE(c.version);
        NewProject(0);
        project().CavCoilData(0) = 4;
        project().CavCoilData(1) = 25;
        const std::string file = path("old.qel");
        qeltest::writeAll(file, c.of1996 ? qeltest::projectFile1996(c.version, v)
                                         : qeltest::legacyProjectFile(c.version, v));
        read(file);
        for (int k = 0; k <= 2; ++k)
            EXPECT_EQ(project().CavCoilData(k), 0) << k;
    }
}

// A 1996 file holds its flows (3.5 and 0.35 l/s·m²) without their texts: the texts say those flows, so a
// save and a reopening give the same flows, not the texts of the project open before.
TEST_F(OpenAfterAnother, A1996FilesFlowTextsSayItsFlows) {
    const LegacyValues v;
    NewProject(0);
    project().Qe_FlowExcData(1, 0) = project().Qe_FlowExcData(1, 1) = "4";
    project().Qe_FlowExcData(1, 3) = project().Qe_FlowExcData(1, 5) = "0.3";
    const std::string old = path("1996.qel");
    qeltest::writeAll(old, qeltest::projectFile1996(199601, v));
    read(old);
    const Project &p = project();
    // Either decimal sign.
    auto number = [](std::string t) {
        std::replace(t.begin(), t.end(), ',', '.');
        return std::stof(t);
    };
    EXPECT_FLOAT_EQ(number(p.Qe_FlowExcData(1, 1)), v.supplyMax);
    EXPECT_FLOAT_EQ(number(p.Qe_FlowExcData(1, 3)), v.hygiene);
    EXPECT_FLOAT_EQ(number(p.Qe_FlowExcData(1, 4)), v.hygiene);
    const std::string saved = path("saved.qel");
    save(saved);
    NewProject(0);
    read(saved);
    EXPECT_FLOAT_EQ(project().Qe_SupplyAirFlow_Max(1), v.supplyMax);
    EXPECT_FLOAT_EQ(project().Qe_HygienFlow(1, 1), v.hygiene);
}

// The file has no hot-water switch: after a read it is on exactly when the hot water read sets its holiday
// share apart from an even week's, never as the project before had it.
TEST_F(OpenAfterAnother, TheHotWaterSwitchFollowsTheHotWaterRead) {
    for (const bool split : {true, false}) {
        SCOPED_TRACE(split ? "split" : "even");
        NewProject(0);
        HotWater_Class &w = projectObjects().HotWaterData;
        w.PartWeekendTimeAuto = split ? 0 : 1;
        w.PartWeekendTime = split ? 10.0f : static_cast<float>(200.0 / 7);
        project().HotWaterWeekdayHolidaySplit = split ? 1 : 0;
        const std::string file = path("hot.qel");
        save(file);
        NewProject(0);
        project().HotWaterWeekdayHolidaySplit = split ? 0 : 1; // the project before says otherwise
        read(file);
        EXPECT_EQ(project().HotWaterWeekdayHolidaySplit, split ? 1 : 0);
        EXPECT_EQ(project().WeekdayHolidaySplit != 0,
                  split || project().AirWeekdayHolidaySplit == 1 || project().UserWeekdayHolidaySplit == 1);
    }
}

// The old seeds read the same, field by field, whatever was open before: the generic project the start
// gives, or the office with every value it would save changed. What such a file does not hold is the
// generic project's.
TEST_F(OpenAfterAnother, AnOldSeedReadsTheSameAfterAnyProject) {
    for (const char *seed : {"g1996.qel", "g199801.qel", "g201009.qel"}) {
        SCOPED_TRACE(seed);
        const std::string file = std::string(QEL_SOURCE_DIR) + "/fuzz/corpus/project_file/" + seed;
        NewProject(0);
        read(file);
        const qeltest::StoredFields afterStart = qeltest::storedFields(openDocument());
        if (std::string(seed) == "g1996.qel") {
            // A file of this age holds one leakage; the second is the one its factor gives at 20 Pa.
            const Project &p = project();
            EXPECT_FLOAT_EQ(p.Qe_Leaking2, p.Qe_Leaking * (1 + p.Qe_Leakfakt * std::sqrt(20.0f) / 100));
        }
        NewProject(1);
        qeltest::changeEveryStoredField(openDocument());
        read(file);
        // What differs: as read after the start / after the office.
        const std::string kept = qeltest::storedFieldDifferences(
            afterStart, qeltest::storedFields(openDocument()));
        EXPECT_EQ(kept, "");
    }
}

// A file read beside the open project (a co-run's, an analysis's) holds what opening it gives, field by
// field: what an old file does not hold is the generic project's in both.
TEST_F(OpenAfterAnother, AFileReadBesideTheOpenProjectHoldsWhatOpeningItGives) {
    NewProject(0); // as the program's start does
    for (const char *seed : {"g1996.qel", "g199801.qel", "g201009.qel", "today-office.qel"}) {
        SCOPED_TRACE(seed);
        const std::string file = std::string(QEL_SOURCE_DIR) + "/fuzz/corpus/project_file/" + seed;
        NewProject(1);
        qeltest::changeEveryStoredField(openDocument());
        const std::unique_ptr<ProjectDocument> beside = readProgramProjectFile(file);
        ASSERT_NE(beside, nullptr);
        NewProject(0);
        read(file);
        EXPECT_EQ(qeltest::storedFieldDifferences(qeltest::storedFields(openDocument()),
                                                  qeltest::storedFields(*beside)),
                  "");
    }
}

// Each kind of new project is the same whatever was open before: the project the start gives, or the
// office with every value it would save changed.
TEST_F(OpenAfterAnother, ANewProjectKeepsNothingOfTheProjectBefore) {
    for (const std::int16_t kind : {0, 1, 2, 3}) {
        SCOPED_TRACE(kind);
        NewProject(0);
        NewProject(kind);
        const qeltest::StoredFields afterStart = qeltest::storedFields(openDocument());
        NewProject(1);
        qeltest::changeEveryStoredField(openDocument());
        NewProject(kind);
        EXPECT_EQ(qeltest::storedFieldDifferences(afterStart, qeltest::storedFields(openDocument())), "");
    }
}

} // namespace
