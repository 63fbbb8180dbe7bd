// The result presentation options as the options window edits them: load and OK, the column count, the
// number format, the axis checks that store nothing when one box is refused, help lines and cost masks.
#include "results/presentation_options.h"

#include "common/number_input.h"

#include <gtest/gtest.h>

using namespace qel;

namespace {

// A reader that takes plain numbers with a point and refuses anything else.
std::optional<double> plainReader(const std::string &text, const std::string &) {
    // Empty text counts as 0 and is no refusal; nullopt, which ApplyOptionRes answers with a
    // refusal, is kept for text that is no number. The check comes before std::stod because that
    // would throw on "abc" and read "12x" as 12.
    if (text.empty())
        return 0.0;
    if (!IsPlainNumberText(text))
        return std::nullopt;
    return std::stod(text);
}

// The two unit functions put the sort code itself in the text, so the stored texts E6 and P4 show
// that each function got its own code.
std::string unitE(int code) {
    return "E" + std::to_string(code);
}
std::string unitP(int code) {
    return "P" + std::to_string(code);
}

PresentationOptions unusual() {
    // The label and tick counts all differ, so two swapped boxes would show. The names run to 15,
    // one past the 14 columns in use.
    PresentationOptions o;
    o.StaplesPropMaxCol = 15;
    o.StaplesPropNrOfCol = 14;
    o.StaplesPropAutoStore = 0;
    o.StaplesPropAutoStoreInCol = 13;
    o.StaplesPropAutoStoreName = "Senaste";
    o.StaplesPropShowInternalElec = 0;
    o.StaplesPropStacking = true;
    o.StaplesPropBW = true;
    o.StaplesPropCool = false;
    o.PrimEnergySort = 4;
    // Below zero, ResDecimals counts significant digits: -3 loads as option 2 with 3 in the digit
    // box.
    o.ResDecimals = -3;
    o.StaplesDigs = 3;
    o.StaplesPropESort = 6;
    o.StaplesPropPSort = 4;
    o.StaplesPropESortText = "E6";
    o.StaplesPropPSortText = "P4";
    o.StaplesPropEAuto = 0;
    o.StaplesPropPAuto = 0;
    o.StaplesPropEMax = 250.5f;
    o.StaplesPropEMin = -10.25f;
    o.StaplesPropPMax = 80;
    o.StaplesPropPMin = 5;
    o.StaplesPropELab = 7;
    o.StaplesPropETic = 14;
    o.StaplesPropPLab = 3;
    o.StaplesPropPTic = 9;
    o.UseEnergyCost = 1;
    o.UsePowerCost = 1;
    o.UseEnergyCostTable = 0;
    o.UsePowerCostTable = 0;
    for (int i = 1; i <= 15; ++i)
        o.columnNames.push_back("Stapel " + std::to_string(i));
    return o;
}

} // namespace

TEST(PresentationOptions, LoadAndOkKeepEverySetting) {
    const PresentationOptions before = unusual();
    const OptionResWorkspace ws = LoadOptionRes(before, ".");
    EXPECT_EQ(ws.digOption, 2);
    EXPECT_EQ(ws.NrOfDigit, "3");
    EXPECT_EQ(ws.NrOfDecimal, "1");
    EXPECT_EQ(ws.axis[EMin], "-10.25");
    // Starts from the defaults and not from a copy of before, so a setting that OK failed to write
    // would keep its default and show.
    PresentationOptions after;
    const OkOutcome ok = ApplyOptionRes(ws, after, plainReader, unitE, unitP);
    ASSERT_TRUE(ok.stored) << ok.refusal;
    EXPECT_EQ(after.StaplesPropMaxCol, 15);
    EXPECT_EQ(after.StaplesPropNrOfCol, 14);
    EXPECT_EQ(after.StaplesPropAutoStore, 0);
    EXPECT_EQ(after.StaplesPropAutoStoreInCol, 13);
    EXPECT_EQ(after.StaplesPropShowInternalElec, 0);
    EXPECT_TRUE(after.StaplesPropStacking);
    EXPECT_TRUE(after.StaplesPropBW);
    EXPECT_FALSE(after.StaplesPropCool);
    EXPECT_EQ(after.PrimEnergySort, 4);
    EXPECT_EQ(after.ResDecimals, -3);
    EXPECT_EQ(after.StaplesDigs, 3);
    EXPECT_EQ(after.StaplesPropESort, 6);
    EXPECT_EQ(after.StaplesPropPSort, 4);
    EXPECT_EQ(after.StaplesPropESortText, "E6");
    EXPECT_EQ(after.StaplesPropPSortText, "P4");
    EXPECT_EQ(after.StaplesPropEAuto, 0);
    EXPECT_EQ(after.StaplesPropPAuto, 0);
    // 250.5 and -10.25 are exact in a float, so the trip through text can be compared with plain
    // equality.
    EXPECT_EQ(after.StaplesPropEMax, 250.5f);
    EXPECT_EQ(after.StaplesPropEMin, -10.25f);
    EXPECT_EQ(after.StaplesPropPMax, 80.0f);
    EXPECT_EQ(after.StaplesPropPMin, 5);
    EXPECT_EQ(after.StaplesPropELab, 7);
    EXPECT_EQ(after.StaplesPropETic, 14);
    EXPECT_EQ(after.StaplesPropPLab, 3);
    EXPECT_EQ(after.StaplesPropPTic, 9);
    EXPECT_EQ(after.UseEnergyCost, 1);
    EXPECT_EQ(after.UsePowerCost, 1);
    EXPECT_EQ(after.UseEnergyCostTable, 0);
    EXPECT_EQ(after.UsePowerCostTable, 0);
    // The names of columns 13 and up survive.
    EXPECT_EQ(after.columnNames, before.columnNames);
}

TEST(PresentationOptions, ARefusedBoxStoresNothing) {
    const PresentationOptions before = unusual();
    // Each axis box in turn gets text that the reader refuses, while the column count, stacking
    // and digit option are changed as well. Those three are valid, so a store made before all the
    // boxes have passed would show up in after.
    for (int f = 0; f < kAxisFields; ++f) {
        OptionResWorkspace ws = LoadOptionRes(before, ".");
        ChooseColumnCount(ws, 2);
        ws.stacked = false;
        ws.digOption = 0;
        ws.axis[static_cast<size_t>(f)] = "abc";
        PresentationOptions after = before;
        std::vector<std::string> asked;
        const OkOutcome ok = ApplyOptionRes(
            ws, after,
            [&](const std::string &t, const std::string &name) {
                // The reader is called once per box in field order, so a refusal at box f leaves f
                // + 1 names: one for the first box, kAxisFields for the last.
                asked.push_back(name);
                return plainReader(t, name);
            },
            unitE, unitP);
        EXPECT_FALSE(ok.stored);
        EXPECT_EQ(ok.field, f);
        EXPECT_EQ(after.StaplesPropNrOfCol, 14) << f;
        EXPECT_TRUE(after.StaplesPropStacking) << f;
        EXPECT_EQ(after.ResDecimals, -3) << f;
        EXPECT_EQ(asked.size(), static_cast<size_t>(f + 1)) << "the checks stop at the refused box";
    }
    EXPECT_EQ(AxisFieldName(EMin), "Energy staples min value");
    EXPECT_EQ(AxisFieldName(PMax), "Power staples max value");
}

TEST(PresentationOptions, AnInvertedAxisOrNoDivisionIsRefused) {
    struct Case {
        AxisField field;
        const char *text;
        AxisField refused;
    };
    // Each case starts from the limits of unusual(). A maximum must lie above its minimum, so
    // -10.25 against -10.25 fails just as -20 does, and the maximum is the box named. A division
    // count must come out above zero after rounding: 0.4 becomes 0 and is refused.
    const Case cases[] = {
        {EMax, "-10.25", EMax}, {EMax, "-20", EMax}, {PMax, "5", PMax},
        {ETic, "0", ETic},      {PLab, "0.4", PLab}, {ELab, "-1", ELab},
    };
    for (const Case &c : cases) {
        OptionResWorkspace ws = LoadOptionRes(unusual(), ".");
        ws.axis[c.field] = c.text;
        PresentationOptions after = unusual();
        // 1 differs from the 250.5 in the workspace, so a store would visibly overwrite it.
        after.StaplesPropEMax = 1;
        const OkOutcome ok = ApplyOptionRes(ws, after, plainReader, unitE, unitP);
        EXPECT_FALSE(ok.stored) << c.text;
        EXPECT_EQ(ok.field, c.refused) << c.text;
        EXPECT_FALSE(ok.refusal.empty());
        EXPECT_EQ(after.StaplesPropEMax, 1.0f) << "nothing stored";
    }
    // Whole-number boxes round halves to even.
    OptionResWorkspace ws = LoadOptionRes(unusual(), ".");
    ws.axis[PMin] = "2.5";
    ws.axis[ETic] = "3.5";
    PresentationOptions after;
    ASSERT_TRUE(ApplyOptionRes(ws, after, plainReader, unitE, unitP).stored);
    EXPECT_EQ(after.StaplesPropPMin, 2);
    EXPECT_EQ(after.StaplesPropETic, 4);
}

TEST(PresentationOptions, ShrinkingTheCountMovesTheAutomaticColumn) {
    PresentationOptions o;
    o.StaplesPropNrOfCol = 8;
    o.StaplesPropAutoStoreInCol = 6;
    o.StaplesPropAutoStoreName = "Senaste";
    // Twelve names stand behind eight columns. The workspace shows as many as the count allows,
    // but the rest must outlive a smaller count.
    o.columnNames = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
    OptionResWorkspace ws = LoadOptionRes(o, ".");
    EXPECT_EQ(ws.autoColumn, 6);
    ChooseColumnCount(ws, 10);
    EXPECT_EQ(ws.autoColumn, 6) << "still within the count";
    // Column 6 does not exist among four, so the automatic column drops to 4, and the list of
    // choices and the names shown shrink to the same length.
    ChooseColumnCount(ws, 4);
    EXPECT_EQ(ws.autoColumn, 4) << "the new last column";
    EXPECT_EQ(ws.autoColumns, (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(ws.namesShown, (std::vector<std::string>{"a", "b", "c", "d"}));
    // Automatic storing is switched off first, so that the count of 1 is what turns it on again.
    ws.autoStore = false;
    ChooseColumnCount(ws, 1);
    EXPECT_TRUE(ws.autoStore) << "one column always takes the latest run";
    EXPECT_EQ(ws.autoColumn, 1);
    // A name typed for the automatic column gives way to the latest run's name at OK.
    ChooseColumnCount(ws, 4);
    // SelectedStaple counts from 0 but autoColumn from 1, so index 0 is the automatic column,
    // which stayed at 1 when the count grew back to 4. Its typed name is replaced at OK by
    // Senaste, while the name at index 2 is kept.
    ws.SelectedStaple = 0;
    RenameSelected(ws, "typed");
    ws.SelectedStaple = 2;
    RenameSelected(ws, "third");
    PresentationOptions after = o;
    ASSERT_TRUE(ApplyOptionRes(ws, after, plainReader, unitE, unitP).stored);
    EXPECT_EQ(after.StaplesPropNrOfCol, 4);
    EXPECT_EQ(after.StaplesPropAutoStoreInCol, 1);
    EXPECT_EQ(after.columnNames[0], "Senaste");
    EXPECT_EQ(after.columnNames[2], "third");
    EXPECT_EQ(after.columnNames[11], "l") << "columns beyond the count keep their names";
}

TEST(PresentationOptions, TheColumnLimitStaysWithinOneAndTwentyOne) {
    PresentationOptions o;
    // All three lie above the ceiling: the limit of 40 becomes 21, and the count of 30 and the
    // automatic column 35 are held to it. Further down a limit of 0 is raised to 1, which pulls
    // the count from 30 to 1.
    o.StaplesPropMaxCol = 40;
    o.StaplesPropNrOfCol = 30;
    o.StaplesPropAutoStoreInCol = 35;
    OptionResWorkspace ws = LoadOptionRes(o, ".");
    EXPECT_EQ(ws.maxCol, 21);
    EXPECT_EQ(ws.columnCount, 21);
    EXPECT_EQ(ws.autoColumn, 21);
    o.StaplesPropMaxCol = 0;
    ws = LoadOptionRes(o, ".");
    EXPECT_EQ(ws.maxCol, 1);
    EXPECT_EQ(ws.columnCount, 1);
}

TEST(PresentationOptions, TheNumberFormatAppliesAtOnceAndCountsStayInRange) {
    // FormatCount takes a comma or a point, rounds halves to even (2.5 gives 2) and holds the
    // result within -19 to 19. Even 1e400, too large for a double, ends at the bound and does not
    // fail.
    EXPECT_EQ(FormatCount("2,6"), 3);
    EXPECT_EQ(FormatCount("2.5"), 2);
    EXPECT_EQ(FormatCount(""), 0);
    EXPECT_EQ(FormatCount("-2"), -2);
    EXPECT_EQ(FormatCount("99999999"), 19);
    EXPECT_EQ(FormatCount("-1e400"), -19);
    EXPECT_EQ(FormatCount("1e400"), 19);

    PresentationOptions o;
    o.ResDecimals = 2;
    OptionResWorkspace ws = LoadOptionRes(o, ".");
    EXPECT_EQ(ws.digOption, 1);
    // The calls return the ResDecimals value to use at once: 0 for option 0, and for option 2 the
    // digit box negated, so 4 gives -4. None of them changes loadedResDecimals.
    EXPECT_EQ(ChooseDigitOption(ws, 0), 0);
    EXPECT_EQ(DecimalsTyped(ws, "-2"), -2) << "two significant digits, whatever the option";
    ws.NrOfDigit = "4";
    EXPECT_EQ(ChooseDigitOption(ws, 2), -4);
    EXPECT_EQ(ws.loadedResDecimals, 2) << "what Cancel puts back";
}

TEST(PresentationOptions, HelpLines) {
    // Gives back the text number, so the expected strings show which texts are asked for and in
    // what order.
    auto text = [](int n) { return "<" + std::to_string(n) + ">"; };
    OptionResWorkspace ws;
    EXPECT_EQ(HelpTitle(3, text), "<7046>[3]");
    EXPECT_EQ(HelpBody(0, ws, text), "<7044>");
    EXPECT_EQ(HelpBody(16, ws, text), "<7294>");
    EXPECT_EQ(HelpBody(18, ws, text), "<302>");
    // Topic 9 joins its own help text, text 7296 and the example for the chosen option, with CR as
    // the line break.
    ws.digOption = 1;
    ws.NrOfDecimal = "2";
    EXPECT_EQ(HelpBody(9, ws, text), "<7287>\r\r<7296>\r2-> 1.214323123231331 => 1.21 och 129.33 =>129.33");
    ws.digOption = 2;
    ws.NrOfDigit = "3";
    EXPECT_EQ(NumberFormatExample(ws), "3-> 1.214323123231331 => 1.21 ,  124.33 =>124");
    ws.NrOfDigit = "6";
    EXPECT_EQ(NumberFormatExample(ws), "6-> 1.214323123231331 => 1.21432 och 129.33 =>129.330");
    // Neither a count of 15 nor a fraction has an example, so no example text is given.
    for (const char *t : {"15", "2.5"}) {
        ws.NrOfDigit = t;
        EXPECT_EQ(NumberFormatExample(ws), "") << t;
    }
    // Option 0 ignores the digit box, which still holds 2.5 from the loop.
    ws.digOption = 0;
    EXPECT_EQ(NumberFormatExample(ws), " 1.214323123231331 => 1 , 124.33 =>124");
}

TEST(PresentationOptions, TheCostMasks) {
    OptionResWorkspace ws;
    CostPanelLook l = CostViewRule(ws, "kr", "kr", "kWh/m²,År", "W/m²");
    EXPECT_TRUE(l.headerMask && l.energyMask && l.powerMask);
    EXPECT_EQ(l.AxiesSortE, "kWh/m²,År");
    // The header mask goes as soon as one cost is chosen, while the energy and power masks each
    // follow their own switch. A chosen cost is priced per kWh or kW and turns its axis unit into
    // the bare currency, so "kWh/m²,År" becomes "kr" and the power axis keeps W/m².
    ws.energyCost = true;
    l = CostViewRule(ws, "kr", "kr", "kWh/m²,År", "W/m²");
    EXPECT_FALSE(l.headerMask);
    EXPECT_FALSE(l.energyMask);
    EXPECT_TRUE(l.powerMask);
    EXPECT_EQ(l.OutSortE, "kr/kWh");
    EXPECT_EQ(l.AxiesSortE, "kr");
    EXPECT_EQ(l.AxiesSortP, "W/m²");
    ws.powerCost = true;
    l = CostViewRule(ws, "kr", "kr", "kWh/m²,År", "W/m²");
    EXPECT_EQ(l.OutSortP, "kr/kW");
    EXPECT_EQ(l.AxiesSortP, "kr");
}
