// The drawing editor window offscreen: the plan shows the bodies, and a drag with the mouse moves one.
#include "drawing/forms/graph_menu.h"

#include "construction/qel_arch_file.h"
#include "settings/language.h"
#include "settings/language_fixture.h"
#include "startup/program_state.h"
#include "support/scripted_prompt.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace qel;

class GraphMenuTest : public ::testing::Test {
protected:
    GraphMenuTest() {
        language.Parent = &languageParent;
        state->prompt = &prompt;
        prompt.okBoxesAnswerThemselves();
        drawing.Lot_Width = 60, drawing.Lot_Length = 40;
        const float bodies[][4] = {{12, 12, 10, 8}, {22, 12, 10, 8}, {17, 26, 16, 10}};
        drawing.CubeNr = 3;
        drawing.Cube.assign(4, CubeClass{});
        for (int n = 1; n <= 3; ++n) {
            CubeClass &c = drawing.Cube[static_cast<size_t>(n)];
            c.MyNr = static_cast<std::int16_t>(n);
            c.Name = "Part " + std::to_string(n);
            c.Xo = bodies[n - 1][0], c.Yo = bodies[n - 1][1], c.XL = bodies[n - 1][2],
            c.YL = bodies[n - 1][3];
        }
        w = std::make_unique<Graph_Menu>(windowState, ws, language, [this] { ++stamps; });
        w->show();
    }
    QPointF pixelOf(float x, float y) const {
        const QWidget *lot = w->ctl("Lot")->asWidget();
        return {x / drawing.Lot_Width * lot->width(),
                (drawing.Lot_Length - y) / drawing.Lot_Length * lot->height()};
    }
    void mouse(QEvent::Type type, float x, float y, Qt::MouseButton button, Qt::MouseButtons held) {
        const QPointF at = pixelOf(x, y);
        QMouseEvent e(type, at, w->ctl("Lot")->asWidget()->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(w->ctl("Lot")->asWidget(), &e);
    }
    QImage plan() const { return w->ctl<plat::PictureBox>("Lot")->image(); }

    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::FakeLanguageParent languageParent;
    Language language;
    QELArchFile drawing;
    drawing::DrawingWorkspace ws{drawing, prompt};
    Graph_Menu::State windowState;
    int stamps = 0;
    std::unique_ptr<Graph_Menu> w;
};

TEST_F(GraphMenuTest, ThePlanShowsEveryBodyWithItsColouredSides) {
    const QImage image = plan();
    ASSERT_FALSE(image.isNull());
    // The north side of each body is drawn red at its middle.
    for (const auto &[x, y] : {std::pair{12.f, 16.f}, std::pair{22.f, 16.f}, std::pair{17.f, 31.f}}) {
        const QPoint p = pixelOf(x, y).toPoint();
        bool red = false;
        for (int dy = -2; dy <= 2 && !red; ++dy)
            red = image.pixelColor(p.x(), p.y() + dy) == QColor(255, 0, 0);
        EXPECT_TRUE(red) << x << ", " << y;
    }
    if (const char *dir = std::getenv("QEL_SCREENSHOT_DIR"))
        w->grab().save(QString::fromLocal8Bit(dir) + "/graph_menu.png");
}

TEST_F(GraphMenuTest, DraggingTheCentreHandleMovesTheBody) {
    ws.Body(3).MarkRadius = 1;
    mouse(QEvent::MouseButtonPress, 17, 26, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, 17, 26, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(w->editor().ValdFigur, 3);
    mouse(QEvent::MouseMove, 17, 26, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(w->ctl("Lot")->asWidget()->cursor().shape(), Qt::SizeAllCursor);
    mouse(QEvent::MouseButtonPress, 17, 26, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, 27, 21, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, 27, 21, Qt::LeftButton, Qt::NoButton);
    EXPECT_NEAR(drawing.Cube[3].Xo, 27, 0.11);
    EXPECT_NEAR(drawing.Cube[3].Yo, 21, 0.11);
    EXPECT_EQ(stamps, 1);
}

TEST_F(GraphMenuTest, NewPartAndTurningThePlan) {
    w->ctl<plat::CommandButton>("NewSquar")->click();
    EXPECT_EQ(drawing.CubeNr, 4);
    w->ctl<plat::TextBox>("Degrq")->setText("90");
    w->ctl<plat::CommandButton>("Turnx", 1)->click();
    EXPECT_FLOAT_EQ(drawing.Cube[1].Angle, 90);
    EXPECT_EQ(stamps, 2);
}

TEST_F(GraphMenuTest, TheRightButtonOpensThePanelWhoseCommandsCopyAndRemove) {
    mouse(QEvent::MouseButtonPress, 12, 12, Qt::RightButton, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, 12, 12, Qt::RightButton, Qt::NoButton);
    QWidget *panel = w->ctl("PartProperty")->asWidget();
    ASSERT_TRUE(panel->isVisible());
    const auto click = [this](int index) {
        QWidget *label = w->ctl("PropL", index)->asWidget();
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)),
                       Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(label, &up);
    };
    click(2);
    EXPECT_FALSE(panel->isVisible());
    ASSERT_EQ(drawing.CubeNr, 4);
    EXPECT_FLOAT_EQ(drawing.Cube[4].XL, 10);
    EXPECT_EQ(w->editor().ValdFigur, 0) << "the selection is dropped after a command";

    mouse(QEvent::MouseButtonPress, 22, 12, Qt::RightButton, Qt::RightButton);
    prompt.answer(MsgResult::Yes);
    click(3);
    EXPECT_EQ(drawing.CubeNr, 3);
    EXPECT_EQ(drawing.Cube[2].Name, "Part 3");
    EXPECT_EQ(stamps, 2);

    // Properties opens the building-part window on the body; its OK moves the body on the plan.
    mouse(QEvent::MouseButtonPress, 12, 12, Qt::RightButton, Qt::RightButton);
    click(0);
    ASSERT_NE(w->buildPart(), nullptr);
    ASSERT_TRUE(w->buildPart()->isVisible());
    EXPECT_EQ(w->buildPart()->edit().ValdFigur, 1);
    w->buildPart()->ctl<plat::TextBox>("Xo")->setText("30");
    w->buildPart()->ctl<plat::CommandButton>("ok")->click();
    EXPECT_FLOAT_EQ(drawing.Cube[1].Xo, 30);
    EXPECT_FLOAT_EQ(ws.Punkt(ws.Body(1).CenterPunkt).X, 30);
    EXPECT_EQ(stamps, 3);
}

} // namespace
