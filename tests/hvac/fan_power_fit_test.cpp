// The fan-power dialog tells when a break flow leaves the rising laws no span to rise over.
#include "hvac/fan_power_dialog.h"

#include "common/helper_services.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

TEST(FanPowerFit, BreakFlowAtOrAboveTheDesignFlowIsReportedForTheRisingLaws) {
    ScopedProgramState state;
    helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{".", ","});
    struct Case {
        float kind;
        const char *breakFlow;
        bool misfit;
        float testSfp; // at a test flow of 1.2 l/s m², design 1.0 l/s m² and 2.0 kW/(m³/s), limit 0.5
    };
    const Case cases[] = {
        {2, "0.5", false, 2.98475f}, // rises past the design value
        {2, "1.0", true, 0.5f},      // no span: the limit throughout
        {2, "1.5", true, 0.5f},      {3, "1.5", true, 0.5f},
        {3, "0.2", false, 2.375f},   {1, "1.5", false, -1}, // the linear law has no rise to lose
    };
    for (const Case &c : cases) {
        FanPowerEditorSide editor;
        editor.MaxFlowExc = "1.0";
        editor.fantal = "2";
        editor.CavCoilDataEdit = {c.kind, 0.5f, 0.2f};
        FanPowerDialog d(editor, {1000, 2500, 1}, programServices());
        d.BreakFlow_ = c.breakFlow;
        d.changeBreak();
        d.TestFlow = "1.2";
        d.changeTest();
        SCOPED_TRACE(std::to_string(c.kind) + " at " + c.breakFlow);
        EXPECT_EQ(d.inputsMisfit, c.misfit);
        if (c.testSfp >= 0) {
            EXPECT_NEAR(d.testSfp, c.testSfp, 1e-4);
        }
        // Mending the break flow clears the notice.
        d.BreakFlow_ = "0.1";
        d.changeBreak();
        EXPECT_FALSE(d.inputsMisfit);
    }
    EXPECT_EQ(FanPowerDialog::misfitText(programServices()), "#7641");
}

} // namespace
