// The runner's listing of a default project: a header, a line for every result component and day type with
// finite numbers, the outcome line and the run time; and its refusals.
#include "engine/run_driver.h"
#include "platform/atomic_file.h"
#include "platform/folders.h"
#include "platform/vb.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "project_runner.h"
#include "results/result_store.h"
#include "results/resultat_class.h"
#include "settings/register.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> split(const std::string &line, char sep) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, sep))
        fields.push_back(field);
    if (!line.empty() && line.back() == sep)
        fields.emplace_back(); // an empty last field
    return fields;
}

// A number as the listing writes it, finite; false for anything else.
bool finiteNumber(const std::string &text, double &value) {
    if (text.empty())
        return false;
    char *end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(value);
}

struct Listing {
    int status = -1;
    std::vector<std::string> lines;
    std::string err;
};

Listing run(const std::vector<std::string> &args) {
    std::ostringstream out, err;
    Listing l;
    l.status = qelbench::runProject(args, plat::folders::dataFolder(), out, err);
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        l.lines.push_back(line);
    l.err = err.str();
    return l;
}

class DefaultProjectListing : public ::testing::TestWithParam<std::string> {};

TEST_P(DefaultProjectListing, ListsTheFloorAreaEveryComponentOnceThenTheOutcomeAndTheRunTime) {
    const Listing l = run({GetParam()});
    EXPECT_EQ(l.status, 0) << l.err;
    ASSERT_GE(l.lines.size(), 4u) << l.err;

    const std::vector<std::string> area = split(l.lines[0], '\t');
    ASSERT_EQ(area.size(), 2u) << l.lines[0];
    EXPECT_EQ(area[0], "floor area m²");
    double m2 = 0;
    EXPECT_TRUE(finiteNumber(area[1], m2) && m2 > 0) << area[1];

    // The name, the year, 12 months and the peaks of day, night and the whole day, in the units the
    // program keeps them in.
    constexpr std::size_t kFields = 17;
    const std::vector<std::string> header = split(l.lines[1], '\t');
    ASSERT_EQ(header.size(), kFields) << l.lines[1];
    EXPECT_EQ(header[1], "year Wh/m²");
    EXPECT_EQ(header[2], "month 1 Wh/m²");
    EXPECT_EQ(header[14], "peak day W/m²");
    EXPECT_EQ(header[16], "peak W/m²");

    std::map<std::string, std::vector<double>> rows;
    for (std::size_t i = 2; i + 2 < l.lines.size(); ++i) {
        const std::vector<std::string> f = split(l.lines[i], '\t');
        ASSERT_EQ(f.size(), kFields) << l.lines[i];
        std::vector<double> values;
        for (std::size_t k = 1; k < f.size(); ++k) {
            double v = 0;
            EXPECT_TRUE(finiteNumber(f[k], v)) << "field " << k << " of " << l.lines[i];
            values.push_back(v);
        }
        EXPECT_TRUE(rows.emplace(f[0], values).second) << "listed twice: " << l.lines[i];
    }
    // The components of a result set: 26 single ones, User and Exch (6 x 3 each), hot water, extra and
    // total electricity, Transmission (3 x 25), Vent (6), OfriVent (3).
    EXPECT_EQ(rows.size(), 26u + 36u + 3u + 75u + 6u + 3u);
    for (const char *name : {"BuildingHeat", "ElTotal", "User(5,2)", "Transmission(2,24)", "Vent(5)"})
        EXPECT_TRUE(rows.count(name)) << name;
    // Every default project is heated and uses electricity: a year, and a peak no smaller than the day
    // part's.
    for (const char *name : {"BuildingHeat", "ElTotal"}) {
        const std::vector<double> &v = rows[name];
        ASSERT_EQ(v.size(), kFields - 1) << name;
        EXPECT_GT(v[0], 0) << name;
        EXPECT_GT(v[15], 0) << name;
        EXPECT_GE(v[15], std::max(v[13], v[14])) << name;
    }

    const std::vector<std::string> outcome = split(l.lines[l.lines.size() - 2], '\t');
    ASSERT_GE(outcome.size(), 2u);
    EXPECT_EQ(outcome[0], "outcome");
    EXPECT_TRUE(outcome[1] == "completed" || outcome[1] == "completed with warnings") << outcome[1];

    const std::vector<std::string> time = split(l.lines.back(), '\t');
    ASSERT_EQ(time.size(), 2u) << l.lines.back();
    EXPECT_EQ(time[0], "run time ms");
    double ms = -1;
    EXPECT_TRUE(finiteNumber(time[1], ms)) << time[1];
    EXPECT_GE(ms, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryDefaultProject, DefaultProjectListing,
                         ::testing::ValuesIn(qelbench::defaultProjectNames()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return info.param; });

// A project saved to a file and read back is calculated as the project it was saved from.
TEST(ProjectRunner, AProjectFileGivesTheListingOfTheProjectSaved) {
    qeltest::TempDir dir;
    const std::filesystem::path file = dir.path() / "office.qel";
    {
        qelbench::HeadlessProgram program(plat::folders::dataFolder());
        std::string error;
        ASSERT_TRUE(program.open("office", error)) << error;
        ASSERT_TRUE(plat::replaceFileAtomically(
            file, qel::ProjectFileBytes(qel::openDocument().parts(), file.string())));
    }
    Listing fromFile = run({file.string()});
    Listing built = run({"office"});
    ASSERT_EQ(fromFile.status, 0) << fromFile.err;
    ASSERT_EQ(built.status, 0) << built.err;
    // All but the run time.
    fromFile.lines.pop_back();
    built.lines.pop_back();
    ASSERT_EQ(fromFile.lines.size(), built.lines.size());
    for (std::size_t i = 0; i < built.lines.size(); ++i)
        EXPECT_EQ(fromFile.lines[i], built.lines[i]);
}

// The year and its peaks are those the results window shows: the result set after the balance.
TEST(ProjectRunner, TheYearAndPeaksAreTheResultsAfterTheBalance) {
    qelbench::HeadlessProgram program(plat::folders::dataFolder());
    std::string error;
    ASSERT_TRUE(program.open("office", error)) << error;
    std::chrono::nanoseconds took{};
    ASSERT_NE(program.calculate(took).status, qel::RunStatus::Failed);
    std::ostringstream out;
    program.listResults(out);
    qel::ResultatClass &shown = qel::programResultStore()->Resultat();
    std::map<std::string, const qel::FysikalClass *> expected{{"BuildingHeat", &shown.BuildingHeat()},
                                                              {"HotWater", &shown.HotWater()}};
    int found = 0;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> f = split(line, '\t');
        const auto it = expected.find(f[0]);
        if (it == expected.end())
            continue;
        ++found;
        ASSERT_EQ(f.size(), 17u) << line;
        EXPECT_EQ(f[1], vb::CStr(it->second->Ene(0))) << line;
        EXPECT_EQ(f[14], vb::CStr(it->second->Maxeff(1))) << line;
        EXPECT_EQ(f[15], vb::CStr(it->second->Maxeff(2))) << line;
        EXPECT_EQ(f[16], vb::CStr(it->second->Maxeff(0))) << line;
    }
    EXPECT_EQ(found, 2);
}

// Starting costs a write of the registry store per group of settings written, not one per value: the
// start writes the settings once, and the language and the program's path as they are set.
TEST(ProjectRunner, AStartWritesTheRegistryStoreAFewTimesNotOncePerValue) {
    qelbench::HeadlessProgram program(plat::folders::dataFolder());
    const plat::RegistryStore &store = qel::settingsGlobals().registry();
    EXPECT_LE(store.fileWrites(), 3u);
    // What was written is in the file.
    plat::RegistryStore fromDisk(store.path());
    const std::string key = "HKEY_CURRENT_USER\\" + std::string(qel::kProgramKey);
    EXPECT_EQ(fromDisk.valueNames(key), store.valueNames(key));
    EXPECT_EQ(fromDisk.readString(key, "DefinedLanguage"), "English");
    EXPECT_GT(fromDisk.valueNames(key).size(), 20u);
}

// Zero U-values everywhere: the program would refuse to activate the project, and the runner's run is
// refused with the same message, not calculated with its air losses dropped.
TEST(ProjectRunner, ABuildingWithoutConductanceIsRefusedByName) {
    qeltest::TempDir dir;
    const std::filesystem::path file = dir.path() / "no-conductance.qel";
    {
        qelbench::HeadlessProgram program(plat::folders::dataFolder());
        std::string error;
        ASSERT_TRUE(program.open("generic", error)) << error;
        qel::Project &p = *qel::openDocument().model;
        for (int f = 0; f <= 3; ++f) {
            p.Qe_Wall(f, 2) = 0;
            p.Qe_Window(f, 2) = 0;
            p.Qe_PortFlag(f) = 0;
        }
        p.Qe_Roof(2) = 0;
        p.Qe_Roof(6) = 0;
        p.Qe_Base(2) = 0;
        ASSERT_TRUE(plat::replaceFileAtomically(
            file, qel::ProjectFileBytes(qel::openDocument().parts(), file.string())));
    }
    const Listing l = run({file.string()});
    EXPECT_EQ(l.status, 1) << l.err;
    ASSERT_GE(l.lines.size(), 2u);
    const std::string &outcome = l.lines[l.lines.size() - 2];
    EXPECT_EQ(outcome.rfind("outcome\tfailed", 0), 0u) << outcome;
    EXPECT_NE(outcome.find("lets no heat through"), std::string::npos) << outcome;
}

TEST(ProjectRunner, RefusesWhatItCannotCalculate) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    const std::vector<Case> cases{
        {{}, 2, "usage: qel-bench PROJECT"},
        {{"generic", "office"}, 2, "usage: qel-bench PROJECT"},
        {{"no-such-project"}, 1, "no default project and no project file: no-such-project"},
        {{plat::folders::dataFolder().string()}, 1, "no default project and no project file"},
    };
    for (const Case &c : cases) {
        const Listing l = run(c.args);
        EXPECT_EQ(l.status, c.status) << l.err;
        EXPECT_NE(l.err.find(c.message), std::string::npos) << l.err;
        EXPECT_TRUE(l.lines.empty()) << l.lines.front();
    }
}

} // namespace
