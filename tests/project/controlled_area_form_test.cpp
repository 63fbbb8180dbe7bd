// The controlled area's exchange with its form, its copy and the bounds of its tables.
#include "project/external_building_part.h"

#include "platform/vb.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

// Moves the values of an ExternalBuildingPart out to text boxes with SetForm and back with
// ReadForm, both given the machine's number format, and checks that a refused form changes
// nothing. ReadForm answers with a check that holds the names of the bad boxes and a message.
// CopyOf takes the same typed values straight from another part and leaves calculated results
// alone. The two formats here differ in their decimal sign, and passing one in makes the expected
// texts independent of the computer running the tests.
const NumberFormat kComma{",", " "};
const NumberFormat kDot{".", ","};

TEST(ControlledAreaForm, SetFormWritesShortTextsInTheMachinesDecimalSign) {
    ExternalBuildingPart e;
    e.Area[2] = 12.5f;
    e.Flow[3] = 1234567;
    e.FlowTemp[0] = -0.125f;
    e.FlowTempLogic = 1;
    ControlledAreaFormValues f;
    e.SetForm(f, kComma);
    // An area that was never set shows "0" and not an empty box. Boxes checked below without an
    // assignment above, such as Uval and Temp, show the start values of a new part.
    EXPECT_EQ(f.Area[0], "0");
    EXPECT_EQ(f.Area[2], "12,5");
    EXPECT_EQ(f.Uval[4], "1");
    EXPECT_EQ(f.Uval[5], "0,05");
    EXPECT_EQ(f.GlasPart[0], "0,5");
    EXPECT_EQ(f.ShadeCold[1], "0,3");
    EXPECT_EQ(f.Temp[5], "8");
    EXPECT_EQ(f.LowTemp[1], "10");
    EXPECT_EQ(f.Maxtemp[3], "40");
    // Large values are written as plain digits, with neither a grouping sign nor an exponent.
    EXPECT_EQ(f.Flow[3], "1234567");
    EXPECT_EQ(f.FlowTemp[0], "-0,125");
    EXPECT_EQ(f.BuildingtempLoc, 1);
    EXPECT_EQ(f.FlowTempLoc, 1);
    e.SetForm(f, kDot);
    EXPECT_EQ(f.Uval[5], "0.05");
}

// What the form shows reads back to the same values, in either decimal sign; what the calculation keeps
// (Heat, Cool, shading and the effective periods) is not the form's and stays.
TEST(ControlledAreaForm, ReadFormTakesBackWhatSetFormShows) {
    for (const NumberFormat &machine : {kComma, kDot}) {
        SCOPED_TRACE(machine.decimalSign);
        ExternalBuildingPart e;
        // Includes a tiny value, one close to the largest float (about 3.4028e38) and 0.3333333,
        // where a text with too few digits would read back as another float.
        const float values[] = {12.5f, 0.1f, -3.25f, 1e-20f, 123456.7f, 3.4e38f, 0.3333333f};
        for (int p = 0; p <= 6; ++p) {
            e.Area[p] = values[p];
            // The same numbers negated and in reverse, so Temp[0] is -0.3333333 and Temp[6] is
            // -12.5. A mix-up of tables or indexes then shows in the comparison.
            e.Temp[p] = -values[6 - p];
        }
        for (int k = 0; k <= 3; ++k) {
            e.Internalload[k] = values[k + 3];
            e.StopAirtempcooltemp[k] = 25.75f + k;
        }
        e.BuildingTempLogic = 0;
        e.FlowTempLogic = 2;
        ControlledAreaFormValues f;
        e.SetForm(f, machine);

        ExternalBuildingPart back;
        // Set on the receiving part only, while the source keeps its start values, so a ReadForm
        // that touched these slots would be caught. Negative indexes are ordinary slots of tables
        // whose lower bound lies below zero.
        back.Heat[7] = 99;
        back.Cool[-100] = 5;
        back.EffectiveShade[1][2] = 0.7f;
        back.LowTemp[-1] = 4;
        back.Reserved[2] = 8;
        const ControlledAreaFormCheck check = back.ReadForm(f, machine);
        ASSERT_TRUE(check.accepted()) << check.message;
        EXPECT_TRUE(check.message.empty());
        ExternalBuildingPart expected = e;
        expected.Heat[7] = 99;
        expected.Cool[-100] = 5;
        expected.EffectiveShade[1][2] = 0.7f;
        expected.LowTemp[-1] = 4;
        expected.Reserved[2] = 8;
        EXPECT_EQ(back, expected);
    }
}

TEST(ControlledAreaForm, AnEmptyBoxReadsZero) {
    ExternalBuildingPart e;
    ControlledAreaFormValues f;
    e.SetForm(f, kComma);
    // An empty box counts as zero, whereas a box of blanks is refused in the next test.
    f.Uval[1] = "";
    f.Internalload[2] = "";
    ASSERT_TRUE(e.ReadForm(f, kComma).accepted());
    EXPECT_EQ(e.Uval[1], 0.0f);
    EXPECT_EQ(e.Internalload[2], 0.0f);
    EXPECT_EQ(e.Uval[0], 1.0f);
}

// A box without a number leaves the whole part as it was and is named in the message.
TEST(ControlledAreaForm, ReadFormRefusesUnreadableBoxesAndChangesNothing) {
    // Pairs a text with the words its message must contain. 1e39 is well formed but above the
    // float maximum of about 3.4e38, and 0.5 is refused because kComma expects a comma.
    const struct {
        const char *text;
        const char *said;
    } cases[] = {
        {"abc", "is not a number"},
        {"12 kW", "is not a number"},
        {"   ", "is not a number"},
        {"1e39", "too large"},
        {"0.5", "this computer writes \"0,5\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        ExternalBuildingPart e;
        e.Heat[0] = 3;
        ControlledAreaFormValues f;
        e.SetForm(f, kComma);
        // A ReadForm that stored values as it went could leave this 7 behind and fail the
        // comparison with the earlier copy.
        f.Area[0] = "7"; // a good box changed in the same form
        f.GlasPart[3] = c.text;
        f.Maxtemp[1] = c.text;
        const ExternalBuildingPart before = e;
        const ControlledAreaFormCheck check = e.ReadForm(f, kComma);
        EXPECT_FALSE(check.accepted());
        // Both boxes are listed, so reading goes on past the first bad one. A name is the table,
        // an underscore and the index.
        EXPECT_EQ(check.badBoxes, (std::vector<std::string>{"GlasPart_3", "Maxtemp_1"}));
        EXPECT_NE(check.message.find("GlasPart_3"), std::string::npos) << check.message;
        EXPECT_NE(check.message.find(c.said), std::string::npos) << check.message;
        EXPECT_EQ(e, before);
    }
}

TEST(ControlledArea, CopyOfTakesTheTypedValuesAndKeepsItsOwnResults) {
    ExternalBuildingPart from;
    from.Area[6] = 40;
    from.Uval[0] = 0.3f;
    from.Temp[5] = 6;
    from.BuildingTemp = 18;
    from.FlowTempLogic = 1;
    from.Flow[3] = 12;
    from.InternalloadE[0] = 4;
    from.Heat[5] = 500;
    from.Cool[5] = 50;
    from.EffectiveShade[0][1] = 0.9f;
    from.Flow[-1] = 77;
    from.Reserved[0] = 2;
    ExternalBuildingPart copy;
    copy.Heat[5] = 1;
    copy.Flow[-1] = 3;
    // The choice is made slot by slot and not by whole tables: Flow[3] comes over as 12, while
    // Flow[-1] in the same table keeps the copy's own 3.
    copy.CopyOf(from);
    EXPECT_EQ(copy.Area[6], 40.0f);
    EXPECT_EQ(copy.Uval[0], 0.3f);
    EXPECT_EQ(copy.Temp[5], 6.0f);
    EXPECT_EQ(copy.BuildingTemp, 18.0f);
    EXPECT_EQ(copy.FlowTempLogic, 1);
    EXPECT_EQ(copy.Flow[3], 12.0f);
    EXPECT_EQ(copy.InternalloadE[0], 4.0f);
    EXPECT_EQ(copy.Heat[5], 1.0f);
    EXPECT_EQ(copy.Cool[5], 0.0f);
    EXPECT_EQ(copy.EffectiveShade[0][1], 0.0f);
    EXPECT_EQ(copy.Flow[-1], 3.0f);
    EXPECT_EQ(copy.Reserved[0], 0.0f);
}

TEST(ControlledArea, IndexOutsideTheTablesIsASubscriptError) {
    ExternalBuildingPart e;
    EXPECT_THROW((void)e.Heat.at(101), vb::SubscriptOutOfRange);
    // Area[6] is used as a valid slot above, so 7 is the first index past the end.
    EXPECT_THROW((void)e.Area.at(7), vb::SubscriptOutOfRange);
    EXPECT_THROW((void)e.LowTemp.at(-3), vb::SubscriptOutOfRange);
    EXPECT_THROW((void)e.EffectiveShade.at(0).at(3), vb::SubscriptOutOfRange);
}

} // namespace
