// Where a run stands, as the progress box shows it.
#include "engine/run_driver.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "ui/forms/run_indicator.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ProgramRunIndicator, ShowsTwoStagesPerDayTypeThePassAndTheSecondPass) {
    struct Case {
        qel::RunProgress where;
        int reached, stages;
    };
    const Case cases[] = {
        {{1, 2, false, "CalcClimateTempFactors"}, 0, 4},
        {{1, 2, true, "Df_MainFlowCalc"}, 1, 4},
        {{2, 2, true, "Df_MainFlowCalc"}, 3, 4}, // the holiday's second pass
        {{1, 1, false, "PreTemp"}, 0, 2},
        {{1, 0, false, "PreTemp"}, 0, 2}, // no day type counted yet: one day type
    };
    for (const Case &c : cases) {
        const plat::CalculationStage s = qel::calculationStageOf(c.where);
        EXPECT_EQ(s.reached, c.reached) << c.where.dayType << " " << c.where.secondPass;
        EXPECT_EQ(s.stages, c.stages) << c.where.lastDayType;
        EXPECT_EQ(std::string(s.step), c.where.step);
    }
}

// The start sequence's runs leave the pointer alone until the main window shows; the runs after it show
// the busy pointer.
TEST(ProgramRunIndicator, ShowsTheBusyPointerOnlyOnceTheProgramHasStarted) {
    qel::ScopedProgramState state;
    qel::createProgramSettings();
    struct Case {
        std::int16_t NewStart;
        bool busy;
    };
    for (const Case c : {Case{-1, false}, Case{0, true}}) {
        qel::popt().NewStart = c.NewStart;
        qel::ProgramRunIndicator indicator;
        indicator.begin();
        const QCursor *pointer = QApplication::overrideCursor();
        EXPECT_EQ(pointer != nullptr && pointer->shape() == Qt::WaitCursor, c.busy) << c.NewStart;
        indicator.end();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.NewStart;
    }
}

} // namespace
