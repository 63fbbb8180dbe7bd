// Activating a project: the envelope checks before any run, the title, and one or two runs.
#include "engine/project_activation.h"

#include "climate/climate_tables.h"
#include "construction/um_class.h"
#include "engine/envelope_sums.h"
#include "project/project_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace {

using qel::ActivationFrom;

// A clock that stands still at 1000 hours after the system clock's epoch until a test assigns t,
// so what the engine reads from it does not depend on when the test runs.
class ManualClock : public qel::Clock {
public:
    std::chrono::system_clock::time_point now() const override { return t; }
    std::chrono::system_clock::time_point t =
        std::chrono::system_clock::time_point{} + std::chrono::hours(1000);
};

// Stands in for the text table: text 408 becomes "<408>", so the expected messages name their
// texts by number and hold in whatever language the real texts are written.
std::string textOf(std::int16_t n) {
    return "<" + std::to_string(n) + ">";
}

// The smallest set of inputs an activation needs. Each case builds its own, so nothing a run
// leaves in the state reaches the next case. The walls are left to walls(), and without them
// activation is refused.
struct Activation {
    Activation() {
        qel::Project &p = *project;
        p.Qe_Totalyta = 100;
        p.Qe_Floor(0) = 100;
        p.Qe_Floor(3) = 1;
        for (int k = 1; k <= 5; ++k)
            for (int c = -20; c <= 20; ++c) {
                climate->TempLevelHours[1][k][c] = 10;
                climate->TempLevelHours[2][k][c] = 14;
            }
        for (int row = 0; row <= 40; ++row) {
            climate->ClimateTempTable[1][row] = climate->ClimateTempTable[2][row] = 10;
            climate->ClimateTempTable[3][row] = climate->ClimateTempTable[4][row] = -10;
        }
    }
    // Gives all four facades the same wall, so the sums are four times the arguments: walls(50,
    // 0.3) makes 200 m² and 4 * 50 * 0.3 = 60 W/K.
    void walls(float area, float u) {
        for (int f = 0; f <= 3; ++f) {
            project->Qe_Wall(f, 0) = area;
            project->Qe_Wall(f, 1) = 0.05f;
            project->Qe_Wall(f, 2) = u;
        }
    }
    // Uses the fixture's own state rather than a fresh one, so a test can look afterwards at what
    // the activation left in it.
    qel::ActivationResult activate(bool refreshWindows) {
        qel::RunInputs in{.project = *project,
                          .climate = *climate,
                          .SolLastArray = solLast,
                          .SolarDayShareTable = shares,
                          .UmData = um};
        return qel::ActivateProject(ActivationFrom::MainWindow, refreshWindows, in, *state,
                                    qel::RunOptions{clock});
    }

    // The default member initializers run before the constructor's body, which is why that body
    // can already write through project and climate.
    std::unique_ptr<qel::Project> project = std::make_unique<qel::Project>();
    std::unique_ptr<qel::ClimateTables> climate = std::make_unique<qel::ClimateTables>();
    qel::SolLastStorageTable solLast{};
    qel::SolarDayShareTableArray shares;
    qel::UmClass um;
    std::unique_ptr<qel::EngineState> state = std::make_unique<qel::EngineState>();
    ManualClock clock;
};

TEST(ProjectActivation, AnEnvelopeWithoutAreaOrTransmissionIsNotCalculated) {
    struct Case {
        float wallArea, wallU;
        std::string message;
    };
    // The area is judged before the transmission: 4 * 0.02 = 0.08 m² at U 0.3 is only 0.024 W/K,
    // yet the message is 408 with the area, not 410. The last row has 200 m² and fails on
    // transmission alone.
    const Case cases[] = {
        {0, 0.3f, "<408>0m\u00B2\n<409>"},
        {0.02f, 0.3f, "<408>0.08m\u00B2\n<409>"},
        {50, 0, "<410>\n<409>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        Activation a;
        a.walls(c.wallArea, c.wallU);
        const qel::ActivationResult r = a.activate(true);
        ASSERT_TRUE(r.refused.has_value());
        EXPECT_EQ(qel::renderMessage(*r.refused, textOf), c.message);
        EXPECT_TRUE(r.runs.empty());
        // No recorded end shows that the refusal came before any run finished, not merely that the
        // list of runs was left empty.
        EXPECT_FALSE(a.state->driver.LastRunEnd.has_value());
    }
}

// An envelope of 0.1 W/K or less loses nothing in the run (the loss factor drops every term there), so it
// is refused as no transmission at all; the next Single above it is calculated.
TEST(ProjectActivation, AnEnvelopeOfAtMostATenthOfAWattPerKelvinIsRefused) {
    struct Case {
        float ua8, ua6; // W/K, the two transmission sums the check adds
        bool refused;
    };
    // The limit has to be compared as a Single: 0.1f lies slightly above the decimal 0.1, so
    // against a Double 0.1 the rows with exactly 0.1f would pass. The row 0.1 + 0.001 shows that
    // the sum decides, not each term.
    const Case cases[] = {
        {0, 0, true},
        {0.1f, 0, true},
        {0, 0.1f, true},
        {0.05f, 0, true},
        {std::nextafter(0.1f, 1.0f), 0, false},
        {0.1f, 0.001f, false},
        {60, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.ua8 << " + " << c.ua6);
        Activation a;
        // 200 m² of wall keeps the area refusal out of the way. The transmission comes from the
        // sums set below, so the first row is refused although these walls would make 60 W/K.
        a.walls(50, 0.3f);
        qel::EnvelopeSums envelope;
        envelope.UAByDirection[8] = c.ua8;
        envelope.UAByDirection[6] = c.ua6;
        const std::optional<qel::Diagnostic> refused = qel::CheckEnvelopeForActivation(*a.project, envelope);
        ASSERT_EQ(refused.has_value(), c.refused);
        if (refused) {
            EXPECT_EQ(qel::renderMessage(*refused, textOf), "<410>\n<409>");
        }
    }
}

TEST(ProjectActivation, TwoRunsWhenTheWindowsFollowTheSecondRefining) {
    for (bool refresh : {true, false}) {
        SCOPED_TRACE(refresh);
        Activation a;
        a.walls(50, 0.3f);
        const qel::ActivationResult r = a.activate(refresh);
        ASSERT_FALSE(r.refused.has_value());
        // Has to stop the test on a wrong count, since front() and back() below are undefined on
        // an empty list.
        ASSERT_EQ(r.runs.size(), refresh ? 2u : 1u);
        // Completing with warnings is accepted; only a failed run counts against the test.
        for (const auto &run : r.runs)
            EXPECT_NE(run.status, qel::RunStatus::Failed) << failureText(run, textOf);
        EXPECT_TRUE(r.runs.front().filledRunArrays);
        // With a single run front() and back() are the same outcome, so this would contradict the
        // check above.
        if (refresh) {
            EXPECT_FALSE(r.runs.back().filledRunArrays);
        }
    }
}

TEST(ProjectActivation, Title) {
    struct Case {
        ActivationFrom from;
        std::int16_t titleFromFile;
        bool startStringEmpty;
        std::optional<std::string> file;
        qel::ProjectTitle expected;
    };
    // The file's name is the title when titleFromFile is -1 (True), or from the main window when
    // the start string is not empty; the start window ignores that string. Otherwise text 222 is
    // used, and 1191 when the name is wanted but there is no file.
    const Case cases[] = {
        {ActivationFrom::MainWindow, 0, true, "Villa", {222, ""}},
        {ActivationFrom::MainWindow, 1, true, "Villa", {222, ""}}, // 1 is not True
        {ActivationFrom::MainWindow, 0, false, "Villa", {0, "Villa"}},
        {ActivationFrom::MainWindow, -1, true, "Villa", {0, "Villa"}},
        {ActivationFrom::MainWindow, -1, true, std::nullopt, {1191, ""}},
        {ActivationFrom::StartWindow, 1, false, "Villa", {222, ""}},
        {ActivationFrom::StartWindow, -1, true, "Villa", {0, "Villa"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.from) << " " << c.titleFromFile << " " << c.startStringEmpty);
        EXPECT_EQ(qel::ProjectTitleFor(c.from, c.titleFromFile, c.startStringEmpty, c.file), c.expected);
    }
}

} // namespace
