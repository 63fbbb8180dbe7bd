// The busy pointer and the progress box of a calculation run.
#include "platform/qt/qt_calculation_indicator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QThread>
#include <gtest/gtest.h>

namespace {

QProgressDialog *progressBox() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == "CalculationProgress" && w->isVisible())
            return qobject_cast<QProgressDialog *>(w);
    return nullptr;
}

bool busyPointer() {
    const QCursor *c = QApplication::overrideCursor();
    return c != nullptr && c->shape() == Qt::WaitCursor;
}

TEST(QtCalculationIndicator, AShortRunShowsThePointerAlone) {
    plat::QtCalculationIndicator indicator;
    indicator.begin();
    EXPECT_TRUE(busyPointer());
    indicator.progress(plat::CalculationStage{0, 4, "CalcClimateTempFactors"});
    EXPECT_EQ(progressBox(), nullptr);
    indicator.end();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The outermost bracket decides: a run inside one that leaves the pointer alone leaves it alone too, and
// the pointer set before the runs is the one after them.
TEST(QtCalculationIndicator, ARunThatLeavesThePointerAloneNeverChangesIt) {
    QApplication::setOverrideCursor(Qt::PointingHandCursor);
    plat::QtCalculationIndicator indicator;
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
    plat::QtCalculationIndicator indicator;
    indicator.begin();
    indicator.begin(); // an inner bracket changes nothing
    QThread::msleep(450);
    indicator.progress(plat::CalculationStage{3, 4, "Df_MainFlowCalc"});
    QProgressDialog *box = progressBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->labelText(), "Df_MainFlowCalc");
    EXPECT_EQ(box->maximum(), 4);
    EXPECT_EQ(box->value(), 3);

    indicator.end();
    EXPECT_TRUE(busyPointer());
    EXPECT_NE(progressBox(), nullptr);
    indicator.end();
    EXPECT_EQ(progressBox(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
