// The latent cooling factor's dialog.
#include "hvac/forms/latent_cool.h"

#include "platform/qt/form_controls.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

TEST(LatentCoolWindow, OpensOnTheMatchingChoiceAndStoresOnOk) {
    ScopedProgramState state;
    struct Case {
        float factor;
        int selected;
        const char *own;
    };
    // 0.3 and 0.7 match the two fixed choices and leave the own box at 0; 0.5 matches neither, so
    // the third choice is selected and the box shows it.
    const Case opening[] = {{0.3f, 0, "0"}, {0.7f, 1, "0"}, {0.5f, 2, "0.5"}};
    for (const Case &c : opening) {
        // The dialog writes its result into the variable it is given, so it gets a copy and not
        // the const table.
        float factor = c.factor;
        LatentCool w(factor, {}, programServices());
        EXPECT_TRUE(w.ctl<plat::OptionButton>("OptionD", c.selected)->Value()) << c.factor;
        EXPECT_EQ(w.ctl<plat::TextBox>("OptionDvalue")->text().toStdString(), c.own);
    }

    float factor = 0.3f;
    // Counts the calls that report a changed factor.
    int stamps = 0;
    {
        LatentCool w(
            factor, [&] { ++stamps; }, programServices());
        w.ctl<plat::OptionButton>("OptionD", 2)->setValue(true);
        // A decimal comma is accepted. The stored value has to equal 0.7f exactly, as the next
        // opening is matched against the fixed choice.
        w.ctl<plat::TextBox>("OptionDvalue")->setText("0,7");
        w.ok_Click();
    }
    EXPECT_EQ(factor, 0.7f);
    EXPECT_EQ(stamps, 1);
    {
        // An own value of exactly 0.7 opens as the humid choice; choosing it again changes nothing.
        LatentCool w(
            factor, [&] { ++stamps; }, programServices());
        EXPECT_TRUE(w.ctl<plat::OptionButton>("OptionD", 1)->Value());
        // OK with the factor already stored reports no change, so the count stays at 1.
        w.ok_Click();
    }
    EXPECT_EQ(stamps, 1);
    {
        // Cancel keeps the factor.
        LatentCool w(
            factor, [&] { ++stamps; }, programServices());
        // The first choice stands for 0.3, so a factor still at 0.7 shows that Cancel dropped a
        // real change.
        w.ctl<plat::OptionButton>("OptionD", 0)->setValue(true);
        w.ctl<plat::CommandButton>("Cancel")->click();
    }
    EXPECT_EQ(factor, 0.7f);
    EXPECT_EQ(stamps, 1);
}

} // namespace
