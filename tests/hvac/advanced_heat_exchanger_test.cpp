// The advanced heat-exchanger dialog over the editor's copies: opening, the two switches' covers, and OK.
#include "hvac/advanced_heat_exchanger.h"

#include "common/services.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

// Fills day type 2 alone, so a test can tell that day type 1 keeps its defaults. In `v(row)(k)`
// the pairs k = 1 to 4 appear on the form in another order: pair 2 is `VGRAD[0..1]`, pair 1 is
// `VGRAD[2..3]`, pair 3 is `VGRAD[4..5]` and pair 4 is `VGRAD[6..7]`.
SystemEditorCopies storedCopies() {
    SystemEditorCopies c;
    c.HxSingleCav(2) = 1;
    c.HxLongCav(2) = 0;
    c.HxSwitchCav(2) = 1;
    auto &use = c.HxUseCav(2);
    use(1) = 1;
    use(2) = 1;
    use(3) = 1;
    use(4) = 0;
    use(6) = 1;
    auto &v = c.HxValueCav(2);
    v(1)(1) = -15;
    v(2)(1) = 5;
    v(1)(2) = 60;
    v(2)(2) = 80;
    v(1)(3) = -5;
    v(2)(3) = 10;
    v(1)(4) = 2;
    v(2)(4) = 75;
    v(1)(6) = 12.5f; // duct term 1
    v(2)(5) = 1;
    v(2)(7) = 18;
    v(2)(10) = 4;
    return c;
}

TEST(AdvancedHeatExchanger, OpeningShowsTheDayTypesValues) {
    const HeatExchangerAdvancedForm f = OpenHeatExchangerAdvanced(storedCopies(), 2);
    EXPECT_EQ(f.VGRAD, (std::array<std::string, 8>{"60", "80", "-15", "5", "-5", "10", "2", "75"}));
    EXPECT_EQ(f.FiLimit, 1);
    EXPECT_EQ(f.FullUse, 1);
    EXPECT_FALSE(f.VariVerkCovered);
    EXPECT_FALSE(f.DesiCovered);
    EXPECT_EQ(f.Trans_If[1], 1);
    EXPECT_EQ(f.Trans_Val[1], "12.5");
    EXPECT_EQ(f.Trans_Temp[2], "18");
    EXPECT_EQ(f.HeatLossings, 1);
}

TEST(AdvancedHeatExchanger, UncheckedSwitchesStoreAFlatLineAndNoReduction) {
    SystemEditorCopies c = storedCopies();
    HeatExchangerAdvancedForm f = OpenHeatExchangerAdvanced(c, 2);
    // The constant efficiency must be typed before the click, because the flat line copies it:
    // `VGRAD[0]` turns into 70 as well.
    f.VGRAD[7] = "70";
    // The click handler takes the new state from the form, so the switch is set first and the
    // handler called after it.
    f.VariVerk = 0;
    ClickVariVerk(f);
    EXPECT_EQ(f.VGRAD[0], "70");
    EXPECT_EQ(f.VGRAD[2], "0");
    EXPECT_EQ(f.VGRAD[3], "20");
    EXPECT_TRUE(f.VariVerkCovered);
    f.Desi = 0;
    ClickDesi(f);
    EXPECT_EQ(f.VGRAD[4], "-99");
    std::string editorEfficiency = "75";
    AcceptHeatExchangerAdvanced(f, c, 2, editorEfficiency, qel::UnattendedServices().services);
    const auto &v = c.HxValueCav(2);
    // OK stores its own limits of -10 and 10 for a flat line, not the 0 and 20 that the covered
    // boxes show.
    EXPECT_EQ(v(1)(1), -10);
    EXPECT_EQ(v(2)(1), 10);
    EXPECT_EQ(v(1)(2), 70);
    EXPECT_EQ(v(2)(2), 70);
    EXPECT_EQ(v(1)(3), -99);
    EXPECT_EQ(v(2)(3), 0);
    EXPECT_EQ(v(2)(4), 70);
    EXPECT_EQ(c.HxUseCav(2)(2), 0);
    EXPECT_EQ(c.HxUseCav(2)(3), 0);
    EXPECT_EQ(editorEfficiency, "70");
    // The duct terms pass through unchanged, and the other day type is untouched.
    EXPECT_EQ(v(1)(6), 12.5f);
    EXPECT_EQ(c.HxUseCav(2)(6), 1);
    EXPECT_EQ(v(2)(7), 18);
    EXPECT_EQ(v(2)(10), 4);
    EXPECT_EQ(v(2)(5), 1);
    EXPECT_EQ(c.HxValueCav(1)(2)(2), 0);
}

TEST(AdvancedHeatExchanger, CheckedSwitchesKeepTheTypedLine) {
    SystemEditorCopies c = storedCopies();
    HeatExchangerAdvancedForm f = OpenHeatExchangerAdvanced(c, 2);
    // A decimal comma is accepted and stored as 55.5.
    f.VGRAD[0] = "55,5";
    std::string editorEfficiency;
    AcceptHeatExchangerAdvanced(f, c, 2, editorEfficiency, qel::UnattendedServices().services);
    EXPECT_EQ(c.HxValueCav(2)(1)(2), 55.5f);
    EXPECT_EQ(c.HxValueCav(2)(1)(1), -15);
    // OK also replaces the caller's efficiency text, here empty, with the constant efficiency from
    // `VGRAD[7]`.
    EXPECT_EQ(editorEfficiency, "75");
}

} // namespace
