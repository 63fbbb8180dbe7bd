// The property panels of a production system and the supply-temperature curves.
#include "common/services.h"
#include "heatsupply/primar_energi.h"
#include "heatsupply/production_supply_curve.h"
#include "heatsupply/production_unit_panel.h"

#include <gtest/gtest.h>

namespace {

using namespace qel::heat;
using Curve = UnitCurvePanel::Curve;
using Text = UnitDialogForm::Text;

// Point i gets x = 10 × i and power i, so a shown text tells which point it came from: "30" is the
// x of point 3.
PrimärEnergiUnits unitWithPowerPoints(int n) {
    PrimärEnergiUnits u;
    u.NrOfSetPointP = static_cast<std::int16_t>(n);
    for (int i = 1; i <= n; ++i) {
        u.TempP(i, static_cast<float>(10 * i));
        u.POwer(i, static_cast<float>(i));
    }
    u.PowerType = 2;
    return u;
}

// The scroll value is the number of the last point shown. It therefore runs from 3, where the rows
// hold points 1 to 3, up to the point count, and after the transfer it stands at the end: value 5
// shows points 3, 4 and 5.
TEST(ProductionUnitPanel, FiveCurvePointsScrollThreeAtATime) {
    qel::UnattendedServices none;
    UnitCurvePanel panel{none.services};
    unitWithPowerPoints(5).SetDataToForm(panel);
    // The reference stays bound to the panel's own rows, so the checks after each scrollTo see the
    // new state.
    const PointRows &rows = panel.rows(Curve::Power);
    EXPECT_TRUE(rows.scrollVisible);
    EXPECT_EQ(rows.scrollMin, 3);
    EXPECT_EQ(rows.scrollMax, 5);
    EXPECT_EQ(rows.scrollValue, 5);
    EXPECT_EQ(rows.rowPoint, (std::array<int, 3>{3, 4, 5}));
    EXPECT_EQ(rows.xText[0], "30");

    panel.rowEdited(Curve::Power, 0, false, "7,5"); // row 0 stands for point 3
    EXPECT_EQ(panel.point(UnitDialogForm::Points::POwer, 3), 7.5f);

    // Scrolling must not lose the edit: point 3 has moved to the third row and shows 7.5, now with
    // the decimal sign of the services.
    panel.scrollTo(Curve::Power, 3);
    EXPECT_EQ(rows.rowPoint, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(rows.yText[2], "7.5");
    panel.scrollTo(Curve::Power, 99); // beyond the last point: the last three
    EXPECT_EQ(rows.rowPoint, (std::array<int, 3>{3, 4, 5}));

    // A fresh unit filled from the panel must get all five points, also those that are scrolled
    // out of view.
    PrimärEnergiUnits back;
    back.GetDataFromForm(panel, none.services);
    EXPECT_EQ(back.NrOfSetPointP, 5);
    EXPECT_EQ(back.POwer(3), 7.5f);
    EXPECT_EQ(back.TempP(5), 50.0f);
    EXPECT_EQ(back.PowerType, 2);
}

// A typed count is limited to 0 to 255 and the limited value is written back to the text box: "-4"
// becomes "0" and "256" becomes "255". The rows show as many points as there are, up to three, and
// the scroll bar appears from four points on.
TEST(ProductionUnitPanel, CountsAreKeptToWhatThePointTablesHold) {
    qel::UnattendedServices none;
    struct Case {
        const char *typed;
        int count;
        const char *shown;
        std::array<bool, 3> rows;
    };
    const Case cases[] = {
        {"3", 3, "3", {true, true, true}},          {"2", 2, "2", {true, true, false}},
        {"0", 0, "0", {false, false, false}},       {"-4", 0, "0", {false, false, false}},
        {"255", 255, "255", {true, true, true}},    {"256", 255, "255", {true, true, true}},
        {"100000", 255, "255", {true, true, true}},
    };
    for (const Case &c : cases) {
        UnitCurvePanel panel{none.services};
        panel.setText(Text::NrOfPointE, c.typed);
        // setText alone only fills the box; countChanged is the step that limits the count and
        // updates rows and scroll bar.
        panel.countChanged(Curve::Efficiency);
        EXPECT_EQ(panel.text(Text::NrOfPointE), c.shown) << c.typed;
        EXPECT_EQ(panel.rows(Curve::Efficiency).rowVisible, c.rows) << c.typed;
        EXPECT_EQ(panel.rows(Curve::Efficiency).scrollVisible, c.count > 3) << c.typed;
        PrimärEnergiUnits u; // the unit reads the kept count and never runs past its table
        EXPECT_NO_THROW(u.GetDataFromForm(panel, none.services)) << c.typed;
        EXPECT_EQ(u.NrOfSetPointE, c.count) << c.typed;
    }
}

// The buttons stop one below what typing allows: from 253 a step up gives 254, and the next step
// leaves it there. At 0 a step down does nothing.
TEST(ProductionUnitPanel, CountButtonsStayWithinZeroTo254) {
    qel::UnattendedServices none;
    UnitCurvePanel panel{none.services};
    panel.setText(Text::NrOfPointP, "253");
    panel.stepCount(Curve::Power, +1);
    EXPECT_EQ(panel.text(Text::NrOfPointP), "254");
    panel.stepCount(Curve::Power, +1);
    EXPECT_EQ(panel.text(Text::NrOfPointP), "254");
    panel.setText(Text::NrOfPointP, "0");
    panel.stepCount(Curve::Power, -1);
    EXPECT_EQ(panel.text(Text::NrOfPointP), "0");
}

// Sorting must move each power along with its x. The pair (5, 10) starts first and ends last.
TEST(ProductionUnitPanel, SortKeepsEachPowerWithItsX) {
    qel::UnattendedServices none;
    UnitCurvePanel panel{none.services};
    panel.setText(Text::NrOfPointP, "5");
    // Two points share x = 3, with powers 1 and 2. They must keep their order, so the sort has to
    // be stable.
    const float xs[] = {5, -5, 0, 3, 3}, ys[] = {10, 20, 15, 1, 2};
    for (int i = 1; i <= 5; ++i) {
        panel.setPoint(UnitDialogForm::Points::TempP, i, xs[i - 1]);
        panel.setPoint(UnitDialogForm::Points::POwer, i, ys[i - 1]);
    }
    panel.sortPowerPoints();
    const float wantX[] = {-5, 0, 3, 3, 5}, wantY[] = {20, 15, 1, 2, 10};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(panel.point(UnitDialogForm::Points::TempP, i), wantX[i - 1]) << i;
        EXPECT_EQ(panel.point(UnitDialogForm::Points::POwer, i), wantY[i - 1]) << i;
    }
}

// Each option click sets captions, units and visible parts for one curve. Power is clicked twice,
// so the second type must replace what the first one set: the solar caption gives way to the
// outdoor temperature, and the constant value shows in place of the point panel.
TEST(ProductionUnitPanel, TypesSetCaptionsAndWhatShows) {
    qel::UnattendedServices none;
    UnitCurvePanel panel{none.services};
    panel.optionClicked(UnitDialogForm::Options::PowerType, 4);
    EXPECT_EQ(panel.typeView(Curve::Power).xCaption, "Solinstrål.");
    EXPECT_EQ(panel.typeView(Curve::Power).xUnit, "W/m2");
    EXPECT_EQ(panel.typeView(Curve::Power).lowFrame, "Lägsta Solinstrålning");
    EXPECT_TRUE(panel.typeView(Curve::Power).chart);
    panel.optionClicked(UnitDialogForm::Options::PowerType, 1);
    EXPECT_EQ(panel.typeView(Curve::Power).xCaption, "UteTemp");
    EXPECT_TRUE(panel.typeView(Curve::Power).constantValue);
    EXPECT_FALSE(panel.typeView(Curve::Power).pointPanel);
    panel.optionClicked(UnitDialogForm::Options::EffiType, 3);
    EXPECT_EQ(panel.typeView(Curve::Efficiency).xUnit, "kW");
    EXPECT_EQ(panel.typeView(Curve::Efficiency).highFrame, "Högsta Effekt");
    // The unit text is put together from the fuel kind when it is asked for, so setting the field
    // is enough.
    panel.fuelKind = "m3";
    EXPECT_EQ(panel.efficiencyUnit(), "kW/m3");
}

TEST(ProductionUnitPanel, TheTransferAsksForThePriorityBlock) {
    qel::UnattendedServices none;
    UnitCurvePanel panel{none.services};
    // The panel does not fill the priority block itself but calls this hook. Exactly one call per
    // transfer is expected, even for a unit with default values.
    int asked = 0;
    panel.onSetPrior = [&] { ++asked; };
    PrimärEnergiUnits().SetDataToForm(panel);
    EXPECT_EQ(asked, 1);
}

TEST(ProductionSimplePanel, AcceptSetsConstantsAndKeepsCurves) {
    // Advance and the two types start at values other than 0, so the resets after accepting can be
    // seen. The points and MinPowerCH belong to the curves and must come through unchanged.
    PrimärEnergiUnits u = unitWithPowerPoints(4);
    u.Advance = 1;
    u.EffiType = 2;
    u.MinPowerCH = 1;
    SimplePanel p{"Panna", "Olja", "l", "0,85"};
    ASSERT_TRUE(acceptSimplePanel(p, u, ","));
    EXPECT_EQ(u.Advance, 0);
    EXPECT_EQ(u.PowerType, 0);
    EXPECT_EQ(u.EffiType, 0);
    EXPECT_EQ(u.Name, "Panna");
    EXPECT_EQ(u.Fuel().Name, "Olja");
    EXPECT_FLOAT_EQ(u.SEffi, 0.85f);
    EXPECT_EQ(u.NrOfSetPointP, 4);
    EXPECT_EQ(u.MinPowerCH, 1);

    // The number is the last field of the panel, but a bad one must stop the whole transfer: the
    // name stays "Panna", not "X". The value therefore has to be parsed before anything is written
    // to the unit.
    for (const char *bad : {"", "abc", "  "}) {
        SimplePanel q{"X", "Y", "l", bad};
        EXPECT_FALSE(acceptSimplePanel(q, u, ",")) << bad;
        EXPECT_EQ(u.Name, "Panna") << bad;
    }
}

// The run burns fuel by Efficiency; SEffi is also a heat pump's rated COP. Both panels show the first and
// write both only when the user types another value.
TEST(ProductionSimplePanel, TheEfficiencyShownIsTheOneTheRunReads) {
    // The two values differ on purpose, so it is visible which one is shown and whether the other
    // is overwritten.
    PrimärEnergiUnits u;
    u.Efficiency = 0.9f;
    u.SEffi = 3.5f;
    EXPECT_EQ(efficiencyText(u, ","), "0,9");
    // Accepting the shown value, with either decimal sign, counts as no change. Exact equality is
    // used because neither field may be rewritten; a write to both would turn the COP of 3.5 into
    // 0.9.
    for (const char *asShown : {"0,9", "0.9"}) {
        ASSERT_TRUE(acceptSimplePanel({"Panna", "Olja", "l", asShown}, u, ","));
        EXPECT_EQ(u.Efficiency, 0.9f) << asShown;
        EXPECT_EQ(u.SEffi, 3.5f) << asShown;
    }
    // A different value goes to both fields, and the text that cannot be read afterwards leaves
    // them at 0.8.
    ASSERT_TRUE(acceptSimplePanel({"Panna", "Olja", "l", "0,8"}, u, ","));
    EXPECT_FLOAT_EQ(u.Efficiency, 0.8f);
    EXPECT_FLOAT_EQ(u.SEffi, 0.8f);
    EXPECT_FALSE(acceptSimplePanel({"Panna", "Olja", "l", "x"}, u, ","));
    EXPECT_FLOAT_EQ(u.Efficiency, 0.8f);
}

TEST(ProductionUnitPanel, TheConstantEfficiencyReachesTheRunOnlyWhenTyped) {
    qel::UnattendedServices none;
    PrimärEnergiUnits u;
    u.Efficiency = 0.9f;
    u.SEffi = 3.5f;
    UnitCurvePanel panel{none.services};
    fillAdvancedPanel(u, panel);
    EXPECT_EQ(panel.text(Text::SEffi), "0.9");
    acceptAdvancedPanel(panel, u);
    EXPECT_EQ(u.Efficiency, 0.9f);
    EXPECT_EQ(u.SEffi, 3.5f);
    panel.setText(Text::SEffi, "0.75");
    acceptAdvancedPanel(panel, u);
    EXPECT_FLOAT_EQ(u.Efficiency, 0.75f);
    EXPECT_FLOAT_EQ(u.SEffi, 0.75f);
}

// Direction and inclination share one numbering of options. An angle without an option of its own,
// such as 45, selects direction option 4, and that option gives back an empty text because it
// stands for no fixed angle.
TEST(ProductionSolarOptions, DegreesAndOptionsFollowEachOther) {
    EXPECT_EQ(directionOptionFor(-90), 1);
    EXPECT_EQ(directionOptionFor(45), 4);
    EXPECT_EQ(directionOptionFor(180), 3);
    EXPECT_EQ(degreesOfOption(3), "180");
    EXPECT_EQ(inclinationOptionFor(90), 6);
    EXPECT_EQ(inclinationOptionFor(0), 5);
    EXPECT_EQ(degreesOfOption(4), "");
}

// ---- Supply curves ----------------------------------------------------------------------------------

TEST(ProductionSupplyCurve, OrderCheckRoundsEachEarlierPointHalfToEven) {
    qel::UnattendedServices none;
    struct Case {
        float p0, p1;
        bool ok;
    };
    // The earlier point is rounded before the comparison, the later one is not. 17.5 rounds to 18,
    // so 17.8 comes too early, while -17.6 rounds to -18 and lets -17.7 pass. 0.5 rounds to the
    // even 0, so 0.2 is accepted. Equal points are in order.
    for (const Case &c : {Case{17.5f, 17.8f, false}, Case{-17.6f, -17.7f, true}, Case{0.5f, 0.2f, true},
                          Case{5.0f, 5.0f, true}, Case{6.0f, 5.0f, false}}) {
        Primärenergi supply;
        SupplyCurveEditor e{none.services};
        e.open(SupplyCurveEditor::Kind::Radiator, supply);
        e.setCountText("1");
        // Row 0 is the cold end of the curve and row 1 the break point on show; column 1 holds the
        // outdoor temperature.
        e.setBox(0, 1, c.p0);
        e.setBox(1, 1, c.p1);
        EXPECT_EQ(e.inOrder(), c.ok) << c.p0 << "/" << c.p1;
        EXPECT_EQ(e.store(supply),
                  c.ok ? SupplyCurveEditor::OkResult::Stored : SupplyCurveEditor::OkResult::OutOfOrder)
            << c.p0 << "/" << c.p1;
        // A refused store must leave the system as it was, so the count of break points stays 0.
        EXPECT_EQ(supply.FrRadCurvFrBryt, c.ok ? 1 : 0);
    }
}

// Unlike the unit panel, which limits a typed count, this editor keeps the text and refuses to
// store it. The chart then draws just the two end points, and the system's count stays 0.
TEST(ProductionSupplyCurve, CountsOutsideTheTableAreRefused) {
    qel::UnattendedServices none;
    Primärenergi supply;
    SupplyCurveEditor e{none.services};
    e.open(SupplyCurveEditor::Kind::Ventilation, supply);
    for (const char *typed : {"-1", "257", "40000"}) {
        e.setCountText(typed);
        EXPECT_EQ(e.store(supply), SupplyCurveEditor::OkResult::CountOutOfRange) << typed;
        EXPECT_EQ(e.chartRows().size(), 2u) << typed;
    }
    EXPECT_EQ(supply.FrVentCurvFrBryt, 0);
}

// The default curve runs from 70/60 at -18 °C to 20/20 at 20 °C. Each constant part adds one row 5
// degrees beyond its end with the temperatures of that end: -18 - 5 = -23 and 20 + 5 = 25.
TEST(ProductionSupplyCurve, ChartRowsOfTheDefaultCurveWithBothConstants) {
    qel::UnattendedServices none;
    Primärenergi supply;
    SupplyCurveEditor e{none.services};
    e.open(SupplyCurveEditor::Kind::Radiator, supply);
    e.lowConst = e.highConst = true;
    const std::vector<CurveChartRow> rows = e.chartRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (CurveChartRow{-23, 70, 60}));
    EXPECT_EQ(rows[1], (CurveChartRow{-18, 70, 60}));
    EXPECT_EQ(rows[2], (CurveChartRow{20, 20, 20}));
    EXPECT_EQ(rows[3], (CurveChartRow{25, 20, 20}));
    EXPECT_EQ(e.chartColumns(), 2);
    // Showing the return temperature doubles the columns from 2 to 4 and changes the axis title;
    // the rows already carry both temperatures.
    e.returnShow = true;
    EXPECT_EQ(e.chartColumns(), 4);
    EXPECT_EQ(e.yTitle(), "Fram/Returledningstemp [°C]");
}

TEST(ProductionSupplyCurve, BreakPointsSitBetweenTheEnds) {
    qel::UnattendedServices none;
    Primärenergi supply;
    SupplyCurveEditor e{none.services};
    e.open(SupplyCurveEditor::Kind::Radiator, supply);
    e.setCountText("2");
    // Row 1 of the boxes shows one break point at a time, so showBreakPoint has to come before the
    // setBox calls meant for that point.
    e.showBreakPoint(1);
    e.setBox(1, 1, -5);
    e.setBox(1, 2, 55);
    e.showBreakPoint(2);
    e.setBox(1, 1, 5);
    e.setBox(1, 2, 40);
    e.lowConst = true;
    const std::vector<CurveChartRow> rows = e.chartRows();
    // One row for the constant low part, the two ends and two break points make five. The break
    // points therefore sit at indices 2 and 3, before the warm end.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[2].outdoor, -5);
    EXPECT_EQ(rows[3].supply, 40);
    ASSERT_EQ(e.store(supply), SupplyCurveEditor::OkResult::Stored);
    // The first index picks the quantity, 1 for the outdoor temperature, and the second the break
    // point.
    EXPECT_EQ(supply.FrRadCurv(1, 2), 5);
    EXPECT_EQ(supply.FrRadCurvLowConst, 1);
    EXPECT_EQ(supply.FrVentCurvFrBryt, 0); // the other curve is left

    // Lowering the count stores only up to it; the higher point stays in the system.
    e.setCountText("1");
    e.showBreakPoint(1);
    e.setBox(1, 1, 0);
    ASSERT_EQ(e.store(supply), SupplyCurveEditor::OkResult::Stored);
    EXPECT_EQ(supply.FrRadCurvFrBryt, 1);
    EXPECT_EQ(supply.FrRadCurv(1, 1), 0);
    EXPECT_EQ(supply.FrRadCurv(1, 2), 5);
}

// One editor serves both curves. Each open reloads the boxes from the system, so the edit of 99
// that was never stored is gone when the radiator curve is opened again and 70 shows.
TEST(ProductionSupplyCurve, OpeningTheOtherCurveShowsItsOwnValues) {
    qel::UnattendedServices none;
    Primärenergi supply;
    supply.FrVentCurvFrBryt = 1;
    // Quantity 1 of break point 1 appears in column 1 of the box row, and quantity 2 in column 2.
    supply.FrVentCurv(1, 1, 3);
    supply.FrVentCurv(2, 1, 33);
    SupplyCurveEditor e{none.services};
    e.open(SupplyCurveEditor::Kind::Radiator, supply);
    e.setBox(0, 2, 99); // an edit that is not stored
    e.open(SupplyCurveEditor::Kind::Ventilation, supply);
    EXPECT_EQ(e.title(), "Fram/Retur temperaturer Ventilationskrets");
    EXPECT_EQ(e.box(1, 1), 3);
    EXPECT_EQ(e.box(1, 2), 33);
    e.open(SupplyCurveEditor::Kind::Radiator, supply);
    EXPECT_EQ(e.box(0, 2), 70);
}

} // namespace
