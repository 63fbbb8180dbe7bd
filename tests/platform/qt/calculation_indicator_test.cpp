// The busy pointer and the progress box of a calculation run.
#include "platform/qt/qt_calculation_indicator.h"

#include <QApplication>
#include <QProgressDialog>
#include <gtest/gtest.h>

#include <cstdint>

namespace {

QProgressDialog *progressBox() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == "CalculationProgress" && w->isVisible())
            return qobject_cast<QProgressDialog *>(w);
    return nullptr;
}

// A clock the test moves: the indicator never waits on the real one here.
struct TestClock {
    std::int64_t ms = 1000;
    plat::QtCalculationIndicator::Clock clock() {
        return [this] { return ms; };
    }
};

bool busyPointer() {
    const QCursor *c = QApplication::overrideCursor();
    return c != nullptr && c->shape() == Qt::WaitCursor;
}

TEST(QtCalculationIndicator, AShortRunShowsThePointerAlone) {
    TestClock time;
    plat::QtCalculationIndicator indicator(time.clock());
    indicator.begin();
    EXPECT_TRUE(busyPointer());
    for (const std::int64_t after : {0, 60, 399}) { // the last just short of the box's 400 ms
        time.ms = 1000 + after;
        indicator.progress(plat::CalculationStage{0, 4, "CalcClimateTempFactors"});
        EXPECT_EQ(progressBox(), nullptr) << after;
    }
    indicator.end();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The outermost bracket decides: a run inside one that leaves the pointer alone leaves it alone too, and
// the pointer set before the runs is the one after them.
TEST(QtCalculationIndicator, ARunThatLeavesThePointerAloneNeverChangesIt) {
    QApplication::setOverrideCursor(Qt::PointingHandCursor);
    TestClock time;
    plat::QtCalculationIndicator indicator(time.clock());
    indicator.begin(plat::QtCalculationIndicator::Pointer::LeftAlone);
    indicator.begin(plat::QtCalculationIndicator::Pointer::Busy);
    indicator.progress(plat::CalculationStage{0, 4, "PreTemp"});
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    indicator.end();
    indicator.end();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::PointingHandCursor) << "nothing restored twice";
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The next run shows the busy pointer again.
    indicator.begin();
    EXPECT_TRUE(busyPointer());
    indicator.end();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtCalculationIndicator, ALongRunShowsWhereItStandsUntilItEnds) {
    TestClock time;
    plat::QtCalculationIndicator indicator(time.clock());
    indicator.begin();
    time.ms += 200;
    indicator.begin(); // an inner bracket changes nothing, nor restarts the run's time
    time.ms += 200;
    indicator.progress(plat::CalculationStage{3, 4, "Df_MainFlowCalc"});
    QProgressDialog *box = progressBox();
    ASSERT_NE(box, nullptr) << "400 ms after the outer bracket began";
    EXPECT_EQ(box->labelText(), "Df_MainFlowCalc");
    EXPECT_EQ(box->maximum(), 4);
    EXPECT_EQ(box->value(), 3);

    // The box follows the run at most every 50 ms, so the run spends its time calculating.
    struct Step {
        std::int64_t at; // ms after the outer bracket began
        int reached;
        const char *step;
        int shownValue; // what the box then shows
        const char *shownStep;
    };
    const Step steps[] = {
        {449, 4, "CavSystemCalc", 3, "Df_MainFlowCalc"},           // 49 ms after it followed: too soon
        {450, 5, "CavSystemCalc", 5, "CavSystemCalc"},             // 50 ms: followed
        {499, 6, "FiniteStorageCourse", 5, "CavSystemCalc"},       // too soon again
        {500, 7, "FiniteStorageCourse", 7, "FiniteStorageCourse"}, // followed
    };
    for (const Step &s : steps) {
        time.ms = 1000 + s.at;
        indicator.progress(plat::CalculationStage{s.reached, 8, s.step});
        EXPECT_EQ(box->value(), s.shownValue) << s.at;
        EXPECT_EQ(box->labelText(), s.shownStep) << s.at;
    }

    indicator.end();
    EXPECT_TRUE(busyPointer());
    EXPECT_NE(progressBox(), nullptr);
    indicator.end();
    EXPECT_EQ(progressBox(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
