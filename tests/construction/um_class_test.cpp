// The envelope summary: its bridge lists, the calculation per envelope part and the working copy.
#include "construction/um_class.h"

#include "common/helper_services.h"

#include "construction_fixture.h"
#include "platform/vb.h"

#include <gtest/gtest.h>

namespace {

using qel::UmClass;

// Checks the envelope summary against one small building whose figures can be worked out by hand.
// The tests fill the area, length and point bridge lists of a UmClass, then read them back,
// delete, copy, or run IntegratedCalc on the values from building(). Directions run from 0 for the
// roof over 1 to 4 for the facades to 5 for the base, while the wall, window and door tables count
// facades from 0, so direction 1 belongs to row 0. The lists treat an entry outside their tables
// differently, and the tests pin those differences down.
class EnvelopeSummary : public qeltest::ConstructionTest {
protected:
    // A project: roof 120 m² with 20 m² of roof windows, south facade 100 m² with 30 m² of windows and
    // 10 m² of doors, a base of 80 m².
    qel::EnvelopeValues building() {
        // For roof, wall, window and base, column 0 holds the area and column 2 the U-value; the
        // roof keeps its windows in columns 3 and 6. The net areas that later expectations build
        // on are 100 − 30 − 10 = 60 m² for the south facade and 120 − 20 = 100 m² for the roof.
        qel::EnvelopeValues v;
        v.Roof(0) = 120;
        v.Roof(2) = 0.15f;
        v.Roof(3) = 20;
        v.Roof(6) = 1.3f;
        v.Wall(0, 0) = 100;
        v.Wall(0, 2) = 0.2f;
        v.Window(0, 0) = 30;
        v.Window(0, 2) = 1.2f;
        v.PortArea(0) = 10;
        v.PortUVal(0) = 1.5f;
        v.Base(0) = 80;
        v.Base(2) = 0.3f;
        return v;
    }
    // Puts the same tables into the shared project, so a result cannot depend on whether a value
    // is taken from there or from the argument.
    void useAsProject(const qel::EnvelopeValues &v) {
        qel::Project &p = qel::project();
        p.Qe_Roof = v.Roof;
        p.Qe_Wall = v.Wall;
        p.Qe_Window = v.Window;
        p.Qe_PortArea = v.PortArea;
        p.Qe_PortUVal = v.PortUVal;
        p.Qe_Base = v.Base;
    }
};

// The area tables already span entries 0 and 1, so entry 1 reads as an empty name and entry 2,
// past the bound, as kEmptyName. A negative entry throws, and so does direction 6, one past the
// base.
TEST_F(EnvelopeSummary, FreshObjectHasEmptyListsAndTablesForEntriesZeroAndOne) {
    UmClass u;
    EXPECT_EQ(u.Exist, 1);
    EXPECT_EQ(u.Aktuell, 0);
    EXPECT_EQ(u.Point_Bridge_Nr(), 0);
    EXPECT_EQ(u.areaTableBound(), 1);
    EXPECT_EQ(u.Area_Bridge_Name(1), "");
    EXPECT_EQ(u.Area_Bridge_Name(2), UmClass::kEmptyName);
    EXPECT_EQ(u.Value(qel::machineNumberFormat()), "UNDEF");
    EXPECT_THROW(u.Total_UA(6), vb::SubscriptOutOfRange);
    EXPECT_THROW(u.Area_Bridge_Name(-1), vb::SubscriptOutOfRange);
}

TEST_F(EnvelopeSummary, PointCheckMakesDefaultEntriesAndReadingChangesNothing) {
    UmClass u(&qel::programServices().texts()); // new point bridges are named in the program's language
    // Reading an entry within the tables but above the count creates nothing.
    EXPECT_EQ(u.Point_Bridge_Name(1), "");
    EXPECT_EQ(u.Point_Bridge_Nr(), 0);
    // The check raises the count to the entry asked for and fills the new entries with defaults,
    // among them a quantity of 1 in all six directions.
    u.Point_Bridge_Check(2);
    ASSERT_EQ(u.Point_Bridge_Nr(), 2);
    EXPECT_EQ(u.Point_Bridge_Name(2), "Ny punkt nr 2");
    EXPECT_EQ(u.Point_Bridge_Uvalue(2), 1.0f);
    EXPECT_EQ(u.Point_Bridge_Meas(2), 1);
    EXPECT_EQ(u.Point_Bridge_Detalj(2), 1);
    for (int d = 0; d < 6; ++d)
        EXPECT_EQ(u.Point_Bridge_NumberPerDirection(d, 2), 1.0f);
    // The tables now end at entry 2, so entry 3 throws here, although entry 1 could be read above
    // while the count was still 0.
    EXPECT_THROW(u.Point_Bridge_Name(3), vb::SubscriptOutOfRange);
    EXPECT_EQ(u.Point_Bridge_NumberPerDirection(0, -1), 0) << "a negative entry reads 0";
}

// A new point bridge is named in the language of the summary's texts; a summary without them names it by
// its number alone. An assigned copy takes the texts along, CopyOf keeps the target's own.
TEST_F(EnvelopeSummary, NewPointBridgesAreNamedInTheSummarysLanguage) {
    UmClass bare;
    bare.Point_Bridge_Check(1);
    EXPECT_EQ(bare.Point_Bridge_Name(1), "1");

    UmClass named(&qel::programServices().texts());
    UmClass assigned;
    assigned = named;
    assigned.Point_Bridge_Check(1);
    EXPECT_EQ(assigned.Point_Bridge_Name(1), "Ny punkt nr 1");

    UmClass kept;
    kept.CopyOf(named);
    kept.Point_Bridge_Check(1);
    EXPECT_EQ(kept.Point_Bridge_Name(1), "1");
    EXPECT_TRUE(UmClass(&qel::programServices().texts()) == UmClass())
        << "the texts are no part of its value";
}

// Entry 5 lies past tables sized for 3 entries. Reading a name gives the same marker in both
// lists, but writing one throws in the length list and is dropped in the area list.
TEST_F(EnvelopeSummary, ListsFollowTheirOwnRulesBeyondTheTables) {
    UmClass u;
    u.setArea_Bridge_Nr(3);
    u.setLength_Bridge_Nr(3);
    EXPECT_EQ(u.Area_Bridge_Name(5), UmClass::kEmptyName);
    EXPECT_EQ(u.Length_Bridge_Name(5), UmClass::kEmptyName);
    EXPECT_THROW(u.setLength_Bridge_Name(5, "x"), vb::SubscriptOutOfRange);
    // Starts from −1, the value a calculation leaves, so that the change to 0 can be seen.
    u.Aktuell = -1;
    u.setArea_Bridge_Name(5, "x");
    EXPECT_EQ(u.Aktuell, 0) << "a name beyond the tables is not stored but clears Aktuell";
    u.setArea_Bridge_Uvalue(5, 3);
    EXPECT_EQ(u.Area_Bridge_Uvalue(5), 0);
    // The rules differ even between fields of one list: the measure mode throws past the tables,
    // the detail reads 0.
    EXPECT_THROW(u.Length_Bridge_Meas(5), vb::SubscriptOutOfRange);
    EXPECT_EQ(u.Length_Bridge_Detalj(5), 0);
}

TEST_F(EnvelopeSummary, LoweringTheAreaCountKeepsTheTables) {
    UmClass u;
    u.setArea_Bridge_Nr(4);
    u.setArea_Bridge_Name(4, "fourth");
    // Lowering the count from 4 to 2 leaves the tables at 4, so entry 4 can still be read.
    u.setArea_Bridge_Nr(2);
    EXPECT_EQ(u.Area_Bridge_Nr(), 2);
    EXPECT_EQ(u.areaTableBound(), 4);
    EXPECT_EQ(u.Area_Bridge_Name(4), "fourth");
    // Entry 3 is above the count of 2, so the tables are sized to 3 although they reached 4, which
    // cuts off entry 4. The count stays 2, unlike in the point list, where the check raises it.
    u.Area_Bridge_Check(3); // compares with the count, not the tables
    EXPECT_EQ(u.areaTableBound(), 3);
    EXPECT_EQ(u.Area_Bridge_Nr(), 2);
}

TEST_F(EnvelopeSummary, DeletingMovesEveryFieldOfTheEntriesBehind) {
    UmClass u;
    u.setLength_Bridge_Nr(3);
    // Distinct values show which entry ends up where. Entry 3 alone has measure mode 1, so a
    // delete that left this field behind would show 0 at entry 2.
    for (int b = 1; b <= 3; ++b) {
        u.setLength_Bridge_Name(b, "L" + std::to_string(b));
        u.setLength_Bridge_Length(b, static_cast<float>(10 * b));
        u.setLength_Bridge_NumberPerDirection(1, b, static_cast<float>(b));
        u.setLength_Bridge_Meas(b, static_cast<std::int16_t>(b == 3 ? 1 : 0));
        u.setLength_Bridge_Detalj(b, static_cast<std::int16_t>(b));
    }
    // An entry above the count gives 0 and leaves the list as it was; a delete that succeeds gives
    // 1.
    EXPECT_EQ(u.Length_Bridge_Delete(7), 0);
    EXPECT_EQ(u.Length_Bridge_Nr(), 3);
    EXPECT_EQ(u.Length_Bridge_Delete(2), 1);
    ASSERT_EQ(u.Length_Bridge_Nr(), 2);
    EXPECT_EQ(u.Length_Bridge_Name(2), "L3");
    EXPECT_EQ(u.Length_Bridge_Length(2), 30);
    EXPECT_EQ(u.Length_Bridge_NumberPerDirection(1, 2), 3);
    EXPECT_EQ(u.Length_Bridge_Meas(2), 1) << "the measure mode moves with its entry";
    EXPECT_EQ(u.Length_Bridge_Detalj(2), 3);
    EXPECT_EQ(u.lengthTableBound(), 2);
    // Entry 2 is the last one now, so nothing has to move and the count just drops.
    EXPECT_EQ(u.Length_Bridge_Delete(2), 1);
    EXPECT_EQ(u.Length_Bridge_Nr(), 1);
    EXPECT_THROW(u.Length_Bridge_Delete(-1), vb::SubscriptOutOfRange);
}

// In measure mode 1 the stored figure is a quantity per m² of net area. Mode 3 gives −1 and an
// entry past the list gives 0, so a caller can tell a bad mode from a missing entry.
TEST_F(EnvelopeSummary, ComputedQuantityUsesTheNetAreaOfThePart) {
    useAsProject(building());
    UmClass u;
    u.setArea_Bridge_Nr(1);
    u.setArea_Bridge_Meas(1, 1);
    u.setArea_Bridge_NumberPerDirection(0, 1, 0.2f);
    EXPECT_FLOAT_EQ(u.Area_Bridge_NumberPerDirectionC(0, 1, building(), prompt), 20) << "0.2 × (120 − 20)";
    u.setArea_Bridge_Meas(1, 3);
    EXPECT_EQ(u.Area_Bridge_NumberPerDirectionC(0, 1, building(), prompt), -1);
    EXPECT_EQ(u.Area_Bridge_NumberPerDirectionC(0, 9, building(), prompt), 0);
}

TEST_F(EnvelopeSummary, BadIndexOfTheNetAreaIsReportedAndResetsMode) {
    UmClass u;
    u.Mode = 1;
    // The answer is queued before the call because the bad index brings up a message. Its text
    // quotes the mode as it was before the reset to 0.
    prompt.answer(qel::MsgResult::OK);
    EXPECT_EQ(u.GetFasadDirection(6, building(), prompt), 0);
    EXPECT_EQ(prompt.asked().back().text, "Error in Class:UmClass.GetFasadeArea Mode=1 Index=6");
    EXPECT_EQ(u.Mode, 0);
}

TEST_F(EnvelopeSummary, CalculationSumsPartsAndBridges) {
    const qel::EnvelopeValues v = building();
    UmClass u;
    // A linear bridge per m²: 0.5 per m² of the south facade's 60 m² net area, 0.1 W/(m·°C), 2 m long.
    u.setLength_Bridge_Nr(1);
    u.setLength_Bridge_Uvalue(1, 0.1f);
    u.setLength_Bridge_Length(1, 2);
    u.setLength_Bridge_Meas(1, 1);
    u.setLength_Bridge_NumberPerDirection(1, 1, 0.5f);
    // An area bridge of 2 m² at 1.0 on the south facade, counted once.
    u.setArea_Bridge_Nr(1);
    u.setArea_Bridge_Uvalue(1, 1.0f);
    u.setArea_Bridge_Area(1, 2);
    u.setArea_Bridge_NumberPerDirection(1, 1, 1);
    // Three fixings of 0.05 W/°C on the base.
    u.setPoint_Bridge_Nr(1);
    // A new point entry starts in measure mode 1 with quantity 1 everywhere, so mode 0 and the
    // explicit zeros are needed to keep it off the other parts.
    u.setPoint_Bridge_Meas(1, 0);
    u.setPoint_Bridge_Uvalue(1, 0.05f);
    for (int d = 0; d < 6; ++d)
        u.setPoint_Bridge_NumberPerDirection(d, 1, d == 5 ? 3.0f : 0.0f);

    EXPECT_EQ(u.IntegratedCalc(1, v), 1);
    // The length bridge is scaled by 60 m², before the area bridge's own 2 m² is taken off: 30
    // pieces × 0.1 × 2 = 6. The wall's U-value then applies to the remaining 58 m².
    EXPECT_FLOAT_EQ(u.Length_Bridge_Direction_UA(1), 0.5f * 0.1f * 2 * 60);
    EXPECT_FLOAT_EQ(u.Area_Bridge_Direction_Area(1), 2);
    EXPECT_FLOAT_EQ(u.NetArea(1), 58);
    EXPECT_FLOAT_EQ(u.NetArea_UA(1), 0.2f * 58);
    EXPECT_FLOAT_EQ(u.Window_UA(1), 36);
    EXPECT_FLOAT_EQ(u.Port_UA(1), 15);
    EXPECT_FLOAT_EQ(u.All_NoCoolBridge_Direction_UA(1), 11.6f + 36 + 15);
    EXPECT_FLOAT_EQ(u.AllCoolBridge_Direction_UA(1), 6 + 2);
    EXPECT_FLOAT_EQ(u.Total_UA(1), 62.6f + 8);
    // The mean is taken over the gross 100 m², openings included, and not over the net 58 m².
    EXPECT_FLOAT_EQ(u.Total_Uvalue(1), 70.6f / 100);
    // Net wall and bridges together, with windows and doors left out: 19.6.
    EXPECT_FLOAT_EQ(u.Net_Direction_UA(1), 11.6f + 8);
    EXPECT_FLOAT_EQ(u.NetArea(0), 100);
    EXPECT_FLOAT_EQ(u.Total_UA(0), 0.15f * 100 + 1.3f * 20);
    EXPECT_FLOAT_EQ(u.Total_UA(5), 0.3f * 80 + 0.15f);
    // Bridges on the base are summed apart from the others: the facade's 6 + 2 lands here, the
    // base's 3 × 0.05 in the next sum.
    EXPECT_FLOAT_EQ(u.AllCoolBridge_ToFTemp_UA(), 8);
    EXPECT_FLOAT_EQ(u.AllCoolBridge_ToUnderBuildingTemp_UA(), 0.15f);
    EXPECT_EQ(u.Aktuell, -1);
}

TEST_F(EnvelopeSummary, EmptyListsGiveZeroAndMarkTheBridgesIncluded) {
    UmClass u;
    // Starts at 0 so that the 1 below must come from the calculation.
    u.Exist = 0;
    EXPECT_EQ(u.IntegratedCalc(0, building()), 0);
    EXPECT_EQ(u.Exist, 1);
    EXPECT_EQ(u.AllCoolBridge_ToFTemp_UA(), 0);
}

TEST_F(EnvelopeSummary, MeanUValueRules) {
    qel::EnvelopeValues v = building();
    v.Roof(0) = 0; // no roof area, but a bridge on the roof
    v.Roof(3) = 0;
    v.Wall(1, 0) = 50; // east facade with area and U 0: total UA exactly 0
    UmClass u;
    // The entry keeps its default U-value of 1, so the roof gets a UA of 1 with no area to divide
    // it by.
    u.setPoint_Bridge_Nr(1);
    u.setPoint_Bridge_Meas(1, 0);
    for (int d = 0; d < 6; ++d)
        u.setPoint_Bridge_NumberPerDirection(d, 1, d == 0 ? 1.0f : 0.0f);
    u.IntegratedCalc(0, v);
    EXPECT_EQ(u.Total_Uvalue(0), 0.15f) << "a roof without area falls back on the roof's U-value";
    // East has an area but no loss, so the mean is 0 / 50 = 0.
    EXPECT_EQ(u.Total_Uvalue(2), 0);
}

TEST_F(EnvelopeSummary, MembersWithoutAFunctionReadZero) {
    UmClass u;
    // A bridge with a real loss in direction 1 shows that the zeros below are not just those of an
    // empty summary.
    u.setPoint_Bridge_Nr(1);
    u.setPoint_Bridge_Meas(1, 0);
    u.setPoint_Bridge_NumberPerDirection(1, 1, 2);
    u.IntegratedCalc(0, building());
    u.setUval_NumberPerDirection(1, 1, 5);
    for (int d = 0; d < 6; ++d) {
        EXPECT_EQ(u.Area_Direction_UA(d), 0);
        EXPECT_EQ(u.Uval_Direction_UA(d), 0);
        EXPECT_EQ(u.Um_Direction_UA(d), 0);
        EXPECT_EQ(u.Uval_NumberPerDirection(d, 1), 0);
    }
    // Reading 0 does not remove the index check.
    EXPECT_THROW(u.Um_Direction_UA(6), vb::SubscriptOutOfRange);
    EXPECT_THROW(u.Area_Direction_UA(-1), vb::SubscriptOutOfRange);
}

TEST_F(EnvelopeSummary, InvalidMeasureModeAddsNothing) {
    UmClass u;
    u.setArea_Bridge_Nr(2);
    u.setArea_Bridge_Uvalue(1, 1);
    u.setArea_Bridge_Area(1, 1);
    // Mode 2 is neither a plain count (0) nor a quantity per m² (1). Had entry 1 been counted, the
    // sums would be 3 and 5; entry 2 alone gives 0.5 × 4 = 2 and 4.
    u.setArea_Bridge_Meas(1, 2);
    u.setArea_Bridge_NumberPerDirection(1, 1, 1);
    u.setArea_Bridge_Uvalue(2, 0.5f);
    u.setArea_Bridge_Area(2, 4);
    u.setArea_Bridge_NumberPerDirection(1, 2, 1);
    u.IntegratedCalc(0, building());
    EXPECT_FLOAT_EQ(u.Area_Bridge_Direction_UA(1), 2);
    EXPECT_FLOAT_EQ(u.Area_Bridge_Direction_Area(1), 4);
}

TEST_F(EnvelopeSummary, FacadesLargerThanTheirOpeningsAreNotClamped) {
    qel::EnvelopeValues v = building();
    // Windows and doors now exceed the wall: 100 − 95 − 10 = −5 m², and 0.2 × −5 = −1.
    v.Window(0, 0) = 95;
    UmClass u;
    u.IntegratedCalc(0, v);
    EXPECT_FLOAT_EQ(u.NetArea(1), -5);
    EXPECT_FLOAT_EQ(u.NetArea_UA(1), -1);
}

// Each count fits a 16-bit integer, but the sum of 40000 passes 32767 and throws instead of
// wrapping.
TEST_F(EnvelopeSummary, TotalCountOverflows) {
    UmClass u;
    u.setLength_Bridge_Nr(20000);
    u.setArea_Bridge_Nr(20000);
    EXPECT_THROW(u.TotalNrBridge(), vb::Overflow);
}

TEST_F(EnvelopeSummary, CopyTakesListsModesAndResultsButNotTheLegacySummary) {
    UmClass source(&qel::programServices().texts());
    source.setArea_Bridge_Nr(2);
    source.setArea_Bridge_Name(2, "Balkong");
    source.setArea_Bridge_Meas(2, 1);
    source.setPoint_Bridge_Nr(1);
    source.IntegratedCalc(0, building());
    source.Exist = 0;
    source.LegacyTotalArea = 50;
    UmClass copy;
    copy.CopyOf(source);
    EXPECT_EQ(copy.Area_Bridge_Nr(), 2);
    EXPECT_EQ(copy.areaTableBound(), 2);
    EXPECT_EQ(copy.Area_Bridge_Name(2), "Balkong");
    EXPECT_EQ(copy.Area_Bridge_Meas(2), 1);
    // The copy has no texts of its own, so this name must have come over as stored text.
    EXPECT_EQ(copy.Point_Bridge_Name(1), "Ny punkt nr 1");
    EXPECT_EQ(copy.Total_UA(0), source.Total_UA(0));
    EXPECT_EQ(copy.Exist, 0);
    EXPECT_EQ(copy.LegacyTotalArea, 0);
    // The results were copied, yet clearing Aktuell makes the copy report UNDEF as a fresh object
    // does.
    copy.Aktuell = 0;
    EXPECT_EQ(copy.Value(qel::machineNumberFormat()), "UNDEF");
    copy.setArea_Bridge_Name(2, "changed");
    EXPECT_EQ(source.Area_Bridge_Name(2), "Balkong") << "the copy is independent";
}

TEST_F(EnvelopeSummary, GlobalSummaryStartsEmptyInEachState) {
    EXPECT_EQ(qel::UmData().TotalNrBridge(), 0);
    EXPECT_EQ(qel::UmData().Exist, 1);
}

} // namespace
