// The option-choice dialog as the system-selection dialog asks through it.
#include "tools/forms/fixit.h"

#include "hvac/setpoint_order.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/qt_calculated_program.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace qel;

class FixitDialog : public qeltest::CalculatedProgram {};

TEST_F(FixitDialog, ThePressedButtonIsTheAnswerAndHiddenButtonsKeepTheirPlaces) {
    FixitChooser chooser(popt().Language());
    const struct {
        int press; // -1 closes the dialog without a button
        int want;
    } cases[] = {{0, 0}, {4, 4}, {2, 2}, {-1, -1}};
    for (const auto &c : cases) {
        chooser.shown = [&](Fixit &w) {
            EXPECT_EQ(w.Texts()->text().toStdString(), popt().Language().Strings(3357));
            EXPECT_TRUE(w.Select(3)->isHidden());
            EXPECT_FALSE(w.Select(4)->isHidden());
            EXPECT_EQ(w.Select(4)->text().toStdString(), popt().Language().Strings(3361));
            EXPECT_GT(w.Select(4)->y(), w.Select(3)->y()) << "the last button stays at the bottom";
            if (c.press == 4)
                check(w, "English");
            if (c.press < 0)
                w.Unload();
            else
                w.Select(c.press)->click();
        };
        EXPECT_EQ(chooser.choose(3357, {3358, 3359, 3360, 3361}), c.want) << c.press;
    }
    // An answer without a text is not offered.
    chooser.shown = [](Fixit &w) {
        EXPECT_TRUE(w.Select(2)->isHidden());
        w.Select(1)->click();
    };
    EXPECT_EQ(chooser.choose(3370, {3371, 3372, 0, 3361}), 1);
}

// The order check of the temperature requirements asks through the chooser it is given: lowest 22 above
// highest 20, and "copy the highest into the lowest" (button 0) makes both 20.
TEST_F(FixitDialog, TheOrderCheckTakesTheChosenMend) {
    FixitChooser chooser(popt().Language());
    chooser.shown = [](Fixit &w) { w.Select(0)->click(); };
    SetpointTexts t{{"22", "22"}, {"21", "21"}, {"20", "25"}};
    CheckSetpointOrder(t, false, chooser, programServices());
    EXPECT_EQ(t.lowest[0], "20");
    EXPECT_EQ(t.highest[0], "20");
}

} // namespace

namespace {

TEST_F(FixitDialog, InSwedishItsCaptionsAreWhole) {
    std::string name = "Svenska.cod";
    ASSERT_EQ(popt().Language().SetLanguage(name), 2);
    FixitChooser chooser(popt().Language());
    chooser.shown = [this](Fixit &w) {
        check(w, "Svenska");
        w.Select(4)->click();
    };
    EXPECT_EQ(chooser.choose(3362, {3363, 3364, 3365, 3361}), 4);
}

} // namespace
