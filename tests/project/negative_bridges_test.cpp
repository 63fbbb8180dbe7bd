// A negative bridge lowers the loss of the part it sits in: one that turns a part's loss below nothing, or
// cancels the building's transmission toward the outdoor air, is named by its U-value (and its count in
// that part) on opening and by the run's check, before the run meets an envelope without transmission.
#include "construction/construction_globals.h"
#include "construction/um_class.h"
#include "engine/input_range_check.h"
#include "engine/run_fixture.h"
#include "project/input_ranges.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "project_test_support.h"
#include "startup/open_project_files.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using namespace qel;

// The bridge lists by number: 1 linear (10 m each), 2 point bridges; entry 1 of one of them, counted in
// part `part` only (0 roof, 1..4 the facades south, east, west, north, 5 the base).
void setBridge(UmClass &um, int list, std::int16_t meas, float u, int part, float count) {
    if (list == 1) {
        um.setLength_Bridge_Nr(1);
        um.setLength_Bridge_Meas(1, meas);
        um.setLength_Bridge_Uvalue(1, u);
        um.setLength_Bridge_Length(1, 10);
        for (int n = 0; n < UmClass::kParts; ++n)
            um.setLength_Bridge_NumberPerDirection(n, 1, n == part ? count : 0);
    } else {
        um.setPoint_Bridge_Nr(1);
        um.setPoint_Bridge_Meas(1, meas);
        um.setPoint_Bridge_Uvalue(1, u);
        for (int n = 0; n < UmClass::kParts; ++n)
            um.setPoint_Bridge_NumberPerDirection(n, 1, n == part ? count : 0);
    }
}

// The labels of the envelope summary's problems, each with its value.
std::string bridgesNamed(const std::vector<InputValueProblem> &problems) {
    std::string named;
    for (const InputValueProblem &problem : problems)
        if (problem.label.starts_with("UmData."))
            named += problem.label + " = " + readValueText(problem.value) + "; ";
    return named;
}

// A south facade of 100 m² at 0.5 W/(m²·K) and nothing else: its loss is 50 W/K, and 50 W/K is the
// building's transmission toward the outdoor air.
TEST(NegativeBridges, ABridgeThatTurnsAPartsLossBelowNothingOrCancelsTheTransmissionIsNamed) {
    constexpr int point = 2, linear = 1;
    constexpr std::int16_t occurrences = 0, perSquareMetre = 1;
    struct Case {
        const char *what;
        int list;
        std::int16_t meas;
        float u;
        int part;
        float count;
        float window; // m² of the south facade's 100, at 1 W/(m²·K)
        const char *named;
    };
    const Case cases[] = {
        {"20 × -1 W/K of 50 W/K", point, occurrences, -1, 1, 20, 0, ""},
        {"a positive bridge", point, occurrences, 2, 1, 30, 0, ""},
        {"30 × -2 W/K: the facade -10 W/K", point, occurrences, -2, 1, 30, 0,
         "UmData.Point_Bridge_Uvalue(1) = -2; UmData.Point_Bridge_NumberPerDirection(1, 1) = 30; "},
        // The facade at nothing: no part below it, but no transmission left either.
        {"25 × -2 W/K: the facade at 0 W/K", point, occurrences, -2, 1, 25, 0, "UmData.Point_Bridge_Uvalue(1) = -2; "},
        // The window's 20 W/K still lose: the run has a transmission.
        {"20 × -2 W/K beside a window: the opaque 40 W/K at 0", point, occurrences, -2, 1, 20, 20, ""},
        {"-1 W/K on each of the 100 m²", point, perSquareMetre, -1, 1, 1, 0,
         "UmData.Point_Bridge_Uvalue(1) = -1; UmData.Point_Bridge_NumberPerDirection(1, 1) = 1; "},
        {"20 × 10 m at -0.5 W/(m·K): the facade -50 W/K", linear, occurrences, -0.5f, 1, 20, 0,
         "UmData.Length_Bridge_Uvalue(1) = -0.5; UmData.Length_Bridge_Length(1) = 10; "
         "UmData.Length_Bridge_NumberPerDirection(1, 1) = 20; "},
        {"8 × 10 m at -0.5 W/(m·K) of 50 W/K", linear, occurrences, -0.5f, 1, 8, 0, ""},
        // The east facade has no wall: its part loses -10 W/K, the building still 40 W/K.
        {"5 × -2 W/K in a facade without wall", point, occurrences, -2, 2, 5, 0,
         "UmData.Point_Bridge_Uvalue(1) = -2; UmData.Point_Bridge_NumberPerDirection(2, 1) = 5; "},
    };
    for (const Case &c : cases) {
        auto p = std::make_unique<Project>();
        p->Qe_Systemval(1) = p->Qe_Systemval(2) = 1;
        p->Qe_Wall(0, 0) = 100;
        p->Qe_Wall(0, 2) = 0.5f;
        p->Qe_Window(0, 0) = c.window;
        p->Qe_Window(0, 2) = 1;
        UmClass um;
        setBridge(um, c.list, c.meas, c.u, c.part, c.count);
        EXPECT_EQ(bridgesNamed(InputsOutOfRange({*p, nullptr, nullptr, nullptr, nullptr, &um})), c.named) << c.what;
    }
}

class NegativeBridgesOfFiles : public qeltest::ProjectFileTest {
protected:
    void SetUp() override {
        ProjectFileTest::SetUp();
        qeltest::setLanguageText(2742, "OUT OF RANGE:");
    }
};

// Saved and opened again: the bridge is kept as the file holds it and the opening names it with the part
// it turns below nothing, the south facade's opaque loss beside the bridges'.
TEST_F(NegativeBridgesOfFiles, ABridgeThatTurnsAFacadesLossBelowNothingIsNamedOnOpening) {
    NewProject(1);
    const float net = project().Qe_Wall(0, 0) - project().Qe_Window(0, 0) - project().Qe_PortArea(0);
    const float wallU = project().Qe_Wall(0, 2);
    ASSERT_GT(net, 1);
    ASSERT_LT(wallU, 2) << "a bridge of -2 W/K on each m² is more than the wall loses";
    setBridge(UmData(), 2, 1, -2, 1, 1);
    const std::string file = path("bridge.qel");
    project().Ps_AktuelProjectFile = file;
    ASSERT_TRUE(SaveProjectFile());
    NewProject(1);
    messages.clear();
    ASSERT_EQ(ReadProjectFile(file, 0), 1);
    ASSERT_EQ(UmData().Point_Bridge_Nr(), 1);
    EXPECT_EQ(UmData().Point_Bridge_Uvalue(1), -2);
    std::string said;
    for (const std::string &m : messages)
        if (m.find("OUT OF RANGE:") != std::string::npos)
            said += m;
    const std::string why = " (part 1: its opaque " + readValueText(wallU * net) +
                            " W/K with the bridges' " + readValueText(-2 * net) + " W/K >= 0 W/K)";
    EXPECT_NE(said.find("\nUmData.Point_Bridge_Uvalue(1) = -2" + why), std::string::npos) << said;
    EXPECT_NE(said.find("\nUmData.Point_Bridge_NumberPerDirection(1, 1) = 1" + why), std::string::npos) << said;
}

// The run's check names the bridge that cancels the transmission, and no run starts; a small negative
// bridge runs.
TEST(NegativeBridges, NoRunStartsWhileABridgeCancelsTheTransmission) {
    qeltest::DefaultProjectRun f(1);
    const auto textOf = [](std::int16_t n) { return "<" + std::to_string(n) + ">"; };
    setBridge(f.um, 2, 0, -2, 1, 1e4f);
    const std::optional<RunOutcome> refusal = RefuseOutOfRangeInputs(f.inputs());
    ASSERT_TRUE(refusal.has_value());
    const std::string text = failureText(*refusal, textOf);
    EXPECT_NE(text.find("UmData.Point_Bridge_Uvalue(1) = -2 (part 1:"), std::string::npos) << text;
    EXPECT_NE(text.find("UmData.Point_Bridge_NumberPerDirection(1, 1) = 10000 (part 1:"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("<410>"), std::string::npos) << text;
    EXPECT_EQ(f.run().status, RunStatus::Failed);
    setBridge(f.um, 2, 0, -0.01f, 1, 10);
    EXPECT_FALSE(RefuseOutOfRangeInputs(f.inputs()).has_value());
}

} // namespace
