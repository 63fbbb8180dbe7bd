// With a climate file loaded whose statistics hold every class of the run, the monthly class shares
// spread a class-independent power over the months in the ratio of their days, and the months add up
// to the year.
#include "climate/climate_class.h"
#include "climate/climate_file_reader.h"
#include "climate/sveby16_climate.h"
#include "common/date_text_utils.h"
#include "engine/climate_step.h"
#include "platform/binary_io.h"
#include "project/project_model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path climateDir() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "data" / "Climate";
}

std::unique_ptr<qel::ClimateTables> loadClimate(const std::string &name) {
    auto tables = std::make_unique<qel::ClimateTables>();
    const fs::path clm = climateDir() / name;
    plat::BinaryReader file = plat::BinaryReader::fromFile(clm);
    qel::readClimateHeader(file);
    int stage = 0;
    qel::readClimateBody(file, *tables, stage);
    fs::path sta = clm;
    sta.replace_extension(".sta");
    qel::ReadStatisticsFile(sta.string(), *tables);
    return tables;
}

TEST(MonthShares, ClassIndependentPowerFollowsTheDaysOfTheMonths) {
    for (const char *name : {"37405 Synthetic default.clm", "37416 Stockholm.clm"}) {
        SCOPED_TRACE(name);
        const auto climate = loadClimate(name);
        ASSERT_EQ(climate->ClimateFileFlag, 1);
        // Two envelopes: the climate's own series, and the heaviest one, stretched.
        for (float ratio : {0.5f, 0.001f}) {
            SCOPED_TRACE(ratio);
            qel::Project p;
            p.Qe_Roof(0) = 100;
            p.Qe_Roof(1) = ratio;
            const qel::SolLastStorageTable solLast{};
            auto s = std::make_unique<qel::ClimateStepState>();
            qel::DiagnosticSink sink;
            ASSERT_TRUE(qel::CalcClimateTempFactors({p, *climate, solLast, nullptr}, *s, sink));

            const double power = 7.5; // W/m², the same in every class and both day parts
            double month[13] = {};
            double year = 0;
            for (int c = s->TempClassMin[0]; c <= s->TempClassMax[0]; ++c) {
                const double hours = static_cast<double>(s->MonthClassHours[1][c]) + s->MonthClassHours[2][c];
                if (hours > 0) {
                    ASSERT_GT(climate->ClimateFileHours[0][c], 0)
                        << "class " << c << " missing in the statistics";
                }
                year += power * hours;
                double classShares = 0;
                for (int m = 1; m <= 12; ++m) {
                    month[m] += power * hours * s->ClimateFileTable[m][c];
                    classShares += s->ClimateFileTable[m][c];
                }
                // So the months of any energy, whatever it is per class, add up to its year.
                if (climate->ClimateFileHours[0][c] > 0) {
                    EXPECT_NEAR(classShares, 1.0, 1e-6) << "class " << c;
                }
            }
            ASSERT_GT(year, 0);
            double sum = 0;
            for (int m = 1; m <= 12; ++m) {
                EXPECT_NEAR(month[m] / year, qel::DaysInMonth(static_cast<std::int16_t>(m)) / 365.0, 1e-6)
                    << m;
                sum += month[m];
            }
            EXPECT_NEAR(sum / year, 1.0, 1e-6);
        }
    }
}

// A climate step given the last fit of another climate or building fits afresh, and one given the fit of
// the same climate and building takes it: either way its tables are, bit for bit, those of a step that
// fits by itself.
TEST(MonthShares, AKeptFitGivesWhatFittingAgainGives) {
    const char *names[] = {"37405 Synthetic default.clm", "37416 Stockholm.clm"};
    std::unique_ptr<qel::ClimateTables> climates[2] = {loadClimate(names[0]), loadClimate(names[1])};
    struct Case {
        int climate;
        float ratio;
    };
    // Each change of the climate or the heaviness follows a run of another one, and each comes back.
    const Case cases[] = {{0, 0.5f}, {0, 0.5f}, {0, 0.001f}, {0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {1, 0.001f}};
    qel::MonthShareFit fit;
    const qel::SolLastStorageTable solLast{};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(names[c.climate]) + " " + std::to_string(c.ratio));
        qel::Project p;
        p.Qe_Roof(0) = 100;
        p.Qe_Roof(1) = c.ratio;
        const qel::ClimateTables &climate = *climates[c.climate];
        auto alone = std::make_unique<qel::ClimateStepState>();
        auto withFit = std::make_unique<qel::ClimateStepState>();
        qel::DiagnosticSink sink;
        ASSERT_TRUE(qel::CalcClimateTempFactors({p, climate, solLast, nullptr}, *alone, sink));
        ASSERT_TRUE(qel::CalcClimateTempFactors({p, climate, solLast, nullptr, &fit}, *withFit, sink));
        EXPECT_EQ(
            std::memcmp(&alone->ClimateFileTable, &withFit->ClimateFileTable, sizeof alone->ClimateFileTable),
            0);
        EXPECT_EQ(
            std::memcmp(&alone->MonthClassHours, &withFit->MonthClassHours, sizeof alone->MonthClassHours),
            0);
        // The fit changes the shares: a table taken from the wrong fit would differ.
        EXPECT_NE(
            std::memcmp(&alone->ClimateFileTable, &climate.ClimateFileTable, sizeof climate.ClimateFileTable),
            0);
    }
}

} // namespace
