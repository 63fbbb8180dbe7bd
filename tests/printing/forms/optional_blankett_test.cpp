// The printed header editor opened through its opener: the preview's widths, hidden boxes kept, the
// standard layout restored, and the variable choice of a box that prints a report variable.
#include "printing/forms/optional_blankett.h"

#include "printing/header_preview.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "support/qt_calculated_program.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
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
        showOptionalBlankett();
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

TEST_F(BlankettWindow, ItsCaptionsAreWholeInBothLanguages) {
    popt().ResetBlanket();
    withEditor([&](OptionalBlankett &w) { check(w, "English"); });
    std::string name = "Svenska.cod";
    ASSERT_EQ(popt().Language().SetLanguage(name), 2);
    withEditor([&](OptionalBlankett &w) {
        EXPECT_EQ(w.FrameBoxVisible(0)->text(), "Synlig");
        check(w, "Svenska");
    });
}

} // namespace
