// The leakage inputs' flow per floor area and the leakage curve with its axis.
#include "hvac/leakage_diagram.h"
// Both leakage headers in one unit: their types must not share a name.
#include "hvac/leakage_list.h"

#include "common/helper_services.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace qel;

// SetUp runs after state_ has been constructed, so the fake locale is put into the services within
// the scoped state. Its decimal comma is what the expected texts below contain.
class LeakageDiagramTest : public ::testing::Test {
protected:
    void SetUp() override {
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{",", " "});
    }
    ScopedProgramState state_;
};

TEST_F(LeakageDiagramTest, FlowPerFloorArea) {
    // 0.5 · 250 / 3.6 / 100 = 0.347, shown with two decimals. An empty rate counts as zero, and a
    // floor area of zero gives a dash instead of a division.
    EXPECT_EQ(LeakageFlowText("0,5", 250, 100, programServices()), "(= 0,35 l/s,m²)");
    EXPECT_EQ(LeakageFlowText("", 250, 100, programServices()), "(= 0,00 l/s,m²)");
    EXPECT_EQ(LeakageFlowText("0.5", 250, 0, programServices()), "(= - l/s,m²)");
}

TEST_F(LeakageDiagramTest, CurveAndAxisByRates) {
    struct Case {
        double L0, L20;
        double atMinus25, at20;
        double hi, lo;
    };
    // In the first row the rate grows with the root of the distance from 20 °C: 0.1 + 0.2 · √(45 /
    // 20) = 0.4 at -25 °C. A flat 0.5 gets an axis 0.1 wider on both sides, while a flat 0 keeps
    // its lower end at 0.
    const Case cases[] = {
        {0.1, 0.3, 0.40004, 0.10001, 0.4, 0.1},
        {0, 0, 0.00001, 0.00001, 0.1, 0},
        {0.5, 0.5, 0.50001, 0.50001, 0.6, 0.4},
        {0, 0.2, 0.0302, 0.00001, 0.1, 0},
    };
    for (const Case &c : cases) {
        EXPECT_NEAR(LeakageAt(c.L0, c.L20, -25), c.atMinus25, 1e-4) << c.L0 << "/" << c.L20;
        // The tight tolerance matters here: it pins the 0.00001 that lies on top of L0 at 20 °C.
        EXPECT_NEAR(LeakageAt(c.L0, c.L20, 20), c.at20, 1e-9) << c.L0 << "/" << c.L20;
        const LeakageDiagramRange a = LeakageAxisRange(c.L0, c.L20);
        EXPECT_NEAR(a.hi, c.hi, 1e-6) << c.L0 << "/" << c.L20;
        EXPECT_NEAR(a.lo, c.lo, 1e-6) << c.L0 << "/" << c.L20;
    }
}

TEST_F(LeakageDiagramTest, DiagramLabelsAndCurve) {
    const Plot p = LeakageDiagram(0.1, 0.3, " oms/h", machineNumberFormat());
    ASSERT_TRUE(p.drawn);
    const std::vector<std::string> t = p.texts();
    EXPECT_EQ(t,
              (std::vector<std::string>{"-25°C", "+25°C", "0,1000 oms/h", "0,2500 oms/h", "0,4000 oms/h"}));
    const std::vector<PlotItem> lines = p.lines();
    // The curve is the last thing drawn, as 50 segments of 1 K from -25 to 25 °C, so it is found
    // by counting from the end.
    const PlotItem &first = lines[lines.size() - 50];
    EXPECT_EQ(first.x1, -25);
    EXPECT_NEAR(first.y1, 0.40004, 1e-4);
    EXPECT_GT(first.y1, 0.4) << "the curve's left end lies just above the top grid line";
    EXPECT_EQ(lines.back().x2, 25);
}

} // namespace
