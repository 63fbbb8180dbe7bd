// The leakage-from-measurements window.
#include "hvac/forms/calc_leak_form.h"

#include "platform/qt/form_controls.h"
#include "startup/program_state.h"
#include "support/qt_kept_pictures.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace qel;

// One window serves the whole test, so each step starts from the box texts the step before it
// left. Boxes 0 to 5 take the measurements and 6 and 7 show the results; the callback copies both
// results as texts when OK is pressed.
TEST(CalcLeakWindow, DefaultsEditsAndTransfer) {
    ScopedProgramState state;
    std::string equal, at20;
    CalcLeakForm w([&](const std::string &a, const std::string &b) { equal = a, at20 = b; },
                   programServices());
    auto box = [&](int i) { return w.ctl<plat::TextBox>("Data", i); };
    auto verdict = [&] { return w.ctl<plat::Label>("Restext")->text().toStdString(); };
    EXPECT_EQ(box(6)->text().toStdString(), "0.277");
    EXPECT_EQ(box(7)->text().toStdString(), "0.358");
    EXPECT_EQ(verdict(), "Värden för byggnaden blir");

    // Equal temperature differences: no failure, a warning, and numbers that still transfer.
    box(2)->setText("0");
    box(3)->setText("12");
    EXPECT_EQ(verdict(), "OBS: Orealistiska värden");
    EXPECT_EQ(box(6)->text().toStdString(), "0.36");
    // Typing into a result box puts the computed text back.
    box(6)->setText("5");
    EXPECT_EQ(box(6)->text().toStdString(), "0.36");

    // These edits leave the measurement in box 4 at a difference of 20 degrees and the one in box
    // 5 at none. The law then passes through the readings themselves: box 6 repeats the 0.3 of box
    // 5 and box 7 the 0.5 of box 4.
    box(2)->setText("20");
    box(3)->setText("20");
    box(4)->setText("0.3");
    box(5)->setText("0.5");
    box(0)->setText("0");
    box(1)->setText("20");
    box(4)->setText("0.5");
    box(5)->setText("0.3");
    EXPECT_EQ(box(6)->text().toStdString(), "0.3");
    EXPECT_EQ(box(7)->text().toStdString(), "0.5");
    w.ok_Click();
    EXPECT_EQ(equal, "0.3");
    EXPECT_EQ(at20, "0.5");
}

TEST(CalcLeakWindow, TheDiagramShowsTheLawAndFollowsTheMeasurements) {
    ScopedProgramState state;
    // No receiver is needed, since this test never presses OK.
    CalcLeakForm w({}, programServices());
    auto *picture = w.findChild<plat::PictureBox *>(QStringLiteral("LeakingPicture"));
    ASSERT_NE(picture, nullptr);
    // The defaults span 0.2 to 0.4, with a twentieth of the range above and below.
    EXPECT_NEAR(picture->canvas().scaleTop(), 0.41, 1e-6);
    // The scale height is negative because values grow upwards: 0.41 - 0.22 = 0.19 at the bottom
    // edge.
    EXPECT_NEAR(picture->canvas().scaleTop() + picture->canvas().scaleHeight(), 0.19, 1e-6);
    // A QImage copy keeps its pixels when the original is painted on later, so it can be compared
    // after the edit.
    const QImage before = picture->image();
    ASSERT_FALSE(before.isNull());
    w.ctl<plat::TextBox>("Data", 5)->setText("0.9");
    EXPECT_GT(picture->canvas().scaleTop(), 0.9);
    EXPECT_NE(picture->image(), before);
}

TEST(CalcLeakWindow, LooksLikeAWorkingWindow) {
    ScopedProgramState state;
    CalcLeakForm w({}, programServices());
    w.show();
    QApplication::processEvents();
    auto *picture = w.findChild<plat::PictureBox *>(QStringLiteral("LeakingPicture"));
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(w.rect().contains(picture->geometry()));
    // The search also returns nested widgets. Geometry is relative to the parent, so only direct
    // children of the window can be compared with the picture.
    for (QWidget *c : w.findChildren<QWidget *>())
        if (c != picture && c->isVisible() && c->parentWidget() == &w) {
            EXPECT_FALSE(c->geometry().intersects(picture->geometry())) << c->objectName().toStdString();
        }
    qeltest::keepPicture(w, "qel_calc_leak_form");
}

} // namespace
