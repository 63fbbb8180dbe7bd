// The printed header editor opened through its opener: the preview's widths, hidden boxes kept, the
// standard layout restored, and the variable choice of a box that prints a report variable.
#include "printing/forms/optional_blankett.h"

#include "printing/header_preview.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "support/qt_calculated_program.h"
#include "ui/forms/grunden_window_inputs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using namespace qel;

class BlankettWindow : public qeltest::CalculatedProgram {
protected:
    // Opens the editor through its opener and runs act on it; the editor is closed by cancel unless act
    // closed it.
    void withEditor(const std::function<void(OptionalBlankett &)> &act) {
        bool seen = false;
        qeltest::whenShown<OptionalBlankett>("OptionalBlankett", [&](OptionalBlankett &w) {
            seen = true;
            act(w);
        });
        showOptionalBlankett(programBlankettHost(), popt().Language());
        EXPECT_TRUE(seen);
    }
    PageHeaderLayout &layout() { return popt().pageHeader(); }
};

TEST_F(BlankettWindow, ThePreviewWidensBoxesOverHiddenNeighbours) {
    for (int i = 0; i < PageHeaderLayout::kCells; ++i)
        layout().BlanketHeaderVisible[i] = 0;
    layout().BlanketHeaderVisible[0] = 1;
    layout().BlanketHeaderVisible[15] = 1;
    layout().BlanketHeader[15] = "Fifteen";
    withEditor([&](OptionalBlankett &w) {
        EXPECT_TRUE(w.FrameBox(0)->isVisible());
        EXPECT_FALSE(w.FrameBox(25)->isVisible());
        w.preview(true);
        ASSERT_TRUE(w.Prew()->isVisible());
        // 9570, 6300 and 3150 twips at 15 twips to the pixel.
        EXPECT_EQ(w.PrewFrB(0)->width(), 638);
        EXPECT_EQ(w.PrewFrB(15)->width(), 420);
        EXPECT_EQ(w.PrewFrB(15)->title(), "Fifteen");
        EXPECT_FALSE(w.PrewFrB(25)->isVisible());
        qeltest::saveShotAs(w, "OptionalBlankett_Preview_English");
        w.Prew()->hide();
        // Shown in the editor only: the current preview has it, the stored one not.
        w.setVisibility();
        w.FrameBoxVisible(25)->setChecked(true);
        w.visibilityOk();
        w.preview(true);
        EXPECT_EQ(w.PrewFrB(25)->width(), 210);
        EXPECT_EQ(w.PrewFrB(15)->width(), 210);
        w.preview(false);
        EXPECT_FALSE(w.PrewFrB(25)->isVisible());
        EXPECT_EQ(w.PrewFrB(15)->width(), 420);
        w.Prew()->hide();
    });
    // Cancel: nothing stored.
    EXPECT_EQ(layout().BlanketHeaderVisible[25], 0);
}

// Box 0 widens over the hidden boxes to its right: alone 9570 twips (638 px), beside a shown box 20 only
// 6300 (420 px), beside a shown box 10 3150 (210 px) whatever box 20 is; the same in the stored preview and
// the editor's current one.
TEST_F(BlankettWindow, TheFirstBoxsWidthFollowsBoxesTenAndTwenty) {
    struct Case {
        std::vector<int> shown;
        int pixels;
    };
    const Case cases[] = {{{0}, 638}, {{0, 20}, 420}, {{0, 10}, 210}, {{0, 10, 20}, 210}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pixels);
        for (int i = 0; i < PageHeaderLayout::kCells; ++i)
            layout().BlanketHeaderVisible[i] = 0;
        for (int i : c.shown)
            layout().BlanketHeaderVisible[i] = 1;
        withEditor([&](OptionalBlankett &w) {
            for (bool current : {false, true}) {
                w.preview(current);
                EXPECT_EQ(w.PrewFrB(0)->width(), c.pixels) << (current ? "current" : "stored");
                w.Prew()->hide();
            }
        });
    }
}

TEST_F(BlankettWindow, HiddenBoxesAreStoredWithWhatTheyHold) {
    PageHeaderLayout &h = layout();
    h.BlanketHeaderVisible[7] = 0;
    h.BlanketHeader[7] = "Seven";
    h.BlanketHeaderIndex[7] = {15, 12, 3};
    h.BlanketHeaderMLine[7] = 1;
    h.BlanketHeaderMLine[9] = 1; // the bottom row's flag, not offered
    withEditor([&](OptionalBlankett &w) {
        EXPECT_FALSE(w.FrameBox(7)->isVisible());
        EXPECT_FALSE(w.Multiline(9)->isVisible());
        EXPECT_EQ(w.FrameIndata(7)->currentIndex(), 15);
        EXPECT_EQ(w.HeaderIndex(7, 1), 12);
        // A caption typed for box 3.
        w.editCaption(3);
        ASSERT_TRUE(w.IndataFrame()->isVisible());
        w.IndataText()->setText("Owner");
        w.acceptCaption();
        EXPECT_FALSE(w.IndataFrame()->isVisible());
        w.store();
        w.close();
    });
    EXPECT_EQ(h.BlanketHeader[7], "Seven");
    EXPECT_EQ(h.BlanketHeaderVisible[7], 0);
    EXPECT_EQ(h.BlanketHeaderIndex[7], (std::array<std::int16_t, 3>{15, 12, 3}));
    EXPECT_EQ(h.BlanketHeaderMLine[7], 1);
    EXPECT_EQ(h.BlanketHeaderMLine[9], 1);
    EXPECT_EQ(h.BlanketHeader[3], "Owner");
}

TEST_F(BlankettWindow, ResetThenCancelKeepsTheStandardLayout) {
    PageHeaderLayout &h = layout();
    h.BlanketHeaderVisible[0] = 0;
    h.BlanketHeaderVisible[29] = 1;
    h.BlanketHeader[29] = "Mine";
    withEditor([&](OptionalBlankett &w) {
        prompt.answer(MsgResult::No);
        w.reset();
        EXPECT_EQ(prompt.asked().back().text, "All header will be reset is this right?");
        EXPECT_EQ(prompt.asked().back().title, "RESET");
        EXPECT_EQ(h.BlanketHeader[29], "Mine");
        prompt.answer(MsgResult::Yes);
        w.reset();
        // The standard layout at once, and in the boxes.
        EXPECT_EQ(h.BlanketHeaderVisible[29], 0);
        EXPECT_EQ(h.BlanketHeader[29], "Head 29");
        EXPECT_FALSE(w.FrameBox(29)->isVisible());
        EXPECT_TRUE(w.FrameBox(0)->isVisible());
        EXPECT_TRUE(w.FrameBox(22)->isVisible());
        EXPECT_EQ(w.FrameIndata(22)->currentIndex(), 3);
    });
    EXPECT_EQ(h.BlanketHeaderVisible[0], 1);
    EXPECT_EQ(h.BlanketHeader[29], "Head 29");
    const int shown[] = {0, 1, 2, 22, 3, 13, 23, 4, 14, 24, 5};
    for (int i : shown)
        EXPECT_EQ(h.BlanketHeaderVisible[i], 1) << i;
}

TEST_F(BlankettWindow, AFacadeVariableOffersTheDirections) {
    withEditor([&](OptionalBlankett &w) {
        w.FrameIndata(4)->setCurrentIndex(kHeaderIndataKind);
        w.chooseKind(4, kHeaderIndataKind);
        ASSERT_TRUE(w.INDATASELECTFRAME()->isVisible());
        ASSERT_EQ(w.SelecedIndata()->count(), 91);
        EXPECT_EQ(w.SelecedIndata()->currentIndex(), -1);
        EXPECT_EQ(w.SelecedIndataIndex()->text(), "0");
        // Entry 12 has one value per facade.
        w.SelecedIndata()->setCurrentIndex(11);
        EXPECT_EQ(w.SelecedIndataIndex()->text(), "12");
        EXPECT_TRUE(w.DirsFrame()->isVisible());
        EXPECT_FALSE(w.Label6()->text().isEmpty());
        w.Direction(2)->click();
        qeltest::saveShotAs(w, "OptionalBlankett_Indata_English");
        w.chooserOk();
        EXPECT_EQ(w.HeaderIndex(4, 1), 12);
        EXPECT_EQ(w.HeaderIndex(4, 2), 2);
        EXPECT_FALSE(w.INDATASELECTFRAME()->isVisible());
        // A variable of one value: no directions.
        w.chooseKind(4, kHeaderIndataKind);
        EXPECT_EQ(w.SelecedIndata()->currentIndex(), 11);
        w.SelecedIndata()->setCurrentIndex(49);
        EXPECT_FALSE(w.DirsFrame()->isVisible());
        w.chooserOk();
        w.store();
        w.close();
    });
    EXPECT_EQ(layout().BlanketHeaderIndex[4], (std::array<std::int16_t, 3>{15, 50, 2}));
}

TEST_F(BlankettWindow, TheCaptionEditorOpensOnARightPressAndClosesAsItsKeysAndLabelsSay) {
    popt().ResetBlanket();
    withEditor([&](OptionalBlankett &w) {
        EXPECT_FALSE(w.IndataFrame()->isVisible());
        // A left press does nothing; a right press edits box 13, 1680 twips from the left.
        QMouseEvent left(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.FrameBox(13), &left);
        EXPECT_FALSE(w.IndataFrame()->isVisible());
        QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(w.FrameBox(13), &right);
        ASSERT_TRUE(w.IndataFrame()->isVisible());
        EXPECT_EQ(w.IndataFrame()->x(), 112);
        EXPECT_EQ(w.IndataFrame()->y(), w.FrameBox(13)->y() + w.FrameIndata(13)->height());
        EXPECT_EQ(w.IndataText()->text(), w.FrameBox(13)->title());

        // A standard title is taken at once and the editor stays.
        ASSERT_EQ(w.InsetStadard()->count(), 15);
        EXPECT_EQ(w.InsetStadard()->itemText(12), "ID2");
        w.InsetStadard()->activated(12);
        EXPECT_EQ(w.FrameBox(13)->title(), "ID2");
        EXPECT_EQ(w.IndataText()->text(), "ID2");
        EXPECT_TRUE(w.IndataFrame()->isVisible());

        // Enter on the editor itself closes it and copies nothing.
        w.IndataText()->setText("Not taken");
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w.IndataFrame(), &enter);
        EXPECT_FALSE(w.IndataFrame()->isVisible());
        EXPECT_EQ(w.FrameBox(13)->title(), "ID2");

        // While the visibility panel is out, a right press edits nothing; its ok brings the editor back.
        w.setVisibility();
        EXPECT_TRUE(w.FrameBoxVisible(13)->isVisible());
        EXPECT_FALSE(w.FrameIndata(13)->isVisible());
        QApplication::sendEvent(w.FrameBox(3), &right);
        EXPECT_FALSE(w.IndataFrame()->isVisible());
        w.visibilityOk();
        EXPECT_TRUE(w.IndataFrame()->isVisible());
        EXPECT_FALSE(w.FrameBoxVisible(13)->isVisible());
        EXPECT_TRUE(w.FrameIndata(13)->isVisible());
        EXPECT_FALSE(w.Multiline(19)->isVisible());
        EXPECT_TRUE(w.Multiline(13)->isVisible());

        // "?" tells how a box is edited; its Ok puts it away.
        w.HelpMe()->click();
        ASSERT_TRUE(w.HelpPanel()->isVisible());
        EXPECT_EQ(w.HelpLabel()->text(), "press width the mouse right button on the area you want edit");
        EXPECT_EQ(w.HelpPanel()->pos(), QPoint(0, 0));
        w.HelpOk()->click();
        EXPECT_FALSE(w.HelpPanel()->isVisible());
    });
}

TEST_F(BlankettWindow, AnIndataBoxWithoutAVariableStoresNoneAndOneValueVariablesKeepTheDirection) {
    withEditor([&](OptionalBlankett &w) {
        EXPECT_TRUE(w.Direction(0)->isChecked());
        w.FrameIndata(6)->setCurrentIndex(kHeaderIndataKind);
        w.chooseKind(6, kHeaderIndataKind);
        EXPECT_EQ(w.SelecedIndata()->currentIndex(), -1);
        w.chooserOk();
        EXPECT_EQ(w.HeaderIndex(6, 1), 0);
        EXPECT_EQ(w.HeaderIndex(6, 2), 0);
        // Entry 50 has one value: the directions are hidden, the chosen one is stored all the same.
        w.chooseKind(6, kHeaderIndataKind);
        w.Direction(3)->setChecked(true);
        w.SelecedIndata()->setCurrentIndex(49);
        EXPECT_FALSE(w.DirsFrame()->isVisible());
        // A number typed changes the sample only.
        w.SelecedIndataIndex()->setText("12");
        EXPECT_TRUE(w.DirsFrame()->isVisible());
        w.chooserOk();
        EXPECT_EQ(w.HeaderIndex(6, 1), 50);
        EXPECT_EQ(w.HeaderIndex(6, 2), 3);
        w.store();
        w.close();
    });
    EXPECT_EQ(layout().BlanketHeaderIndex[6], (std::array<std::int16_t, 3>{15, 50, 3}));
}

TEST_F(BlankettWindow, ItsCaptionsAreWholeInBothLanguages) {
    popt().ResetBlanket();
    withEditor([&](OptionalBlankett &w) { check(w, "English"); });
    std::string name = "Svenska.cod";
    ASSERT_EQ(popt().Language().SetLanguage(name), 2);
    withEditor([&](OptionalBlankett &w) {
        EXPECT_EQ(w.FrameBoxVisible(0)->text(), "Synlig");
        // The fixed kinds read the same in every language.
        ASSERT_EQ(w.FrameIndata(0)->count(), 16);
        EXPECT_EQ(w.FrameIndata(0)->itemText(11), "ID1");
        EXPECT_EQ(w.FrameIndata(0)->itemText(14), "ID4");
        EXPECT_EQ(w.FrameIndata(0)->itemText(15), "INDATA");
        check(w, "Svenska");
    });
}

} // namespace
