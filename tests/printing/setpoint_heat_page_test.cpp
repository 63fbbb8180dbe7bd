#include "printing/setpoint_heat_page.h"
#include "support/decimal_sign.h"

#include "report_page_cells.h"
#include "results/result_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

using namespace qel;
using qeltest::near;
using qeltest::PrinterPage;
using qeltest::textCells;

namespace {

// The texts of a value row of the page: grid row 3.7 + k, day box from 11 cm, night box from 14.5 cm,
// unit box from 18 cm; each text is centred on the row's middle line.
struct RowTexts {
    std::string day, night, unit;
    bool operator==(const RowTexts &) const = default;
};
RowTexts rowAt(const PrinterPage &pg, double k) {
    const double middle = 6.7 + 0.6 * (3.7 + k) + 0.25;
    RowTexts r;
    for (const auto &c : textCells(pg)) {
        if (!near(qeltest::rowMiddle(c), middle, 1e-3))
            continue;
        if (near(c.left, 11))
            r.day = c.text;
        else if (near(c.left, 14.5))
            r.night = c.text;
        else if (near(c.left, 18))
            r.unit = c.text;
    }
    return r;
}

// Rows whose check box is ticked: the cross starts 0.3 of the 0.6 cm height in from x 1.5 cm.
std::set<int> tickedRows(const PrinterPage &pg) {
    std::set<int> rows;
    for (const auto &l : pg.calls("line"))
        if (near(l.args[0], 1.5 + 0.18) && l.args[1] < l.args[3])
            rows.insert(static_cast<int>(std::lround((l.args[1] - 0.18 - 8.9) / 0.6)));
    return rows;
}

// A run whose coldest hour is -20 °C in both day parts and a building of 100 m² without an air system:
// the design power is the transmission through the UA alone.
struct SetpointFixture {
    PrinterPage pg;
    qeltest::ResultFixture result;
    std::unique_ptr<Project> project = std::make_unique<Project>();

    SetpointFixture() {
        RunTableInputs &run = *result.run;
        run.HourClassMin.fill(-40);
        run.TempClassMin.fill(-40);
        run.ClimateMinTempDayPart.fill(-22);
        run.ClimateMinTempClass.fill(-25);
        result.project->Qe_Totalyta = 100;
        result.project->SfpFlowData1.fill(-99);
        Project &p = *project;
        p.DimITemp = 20;
        p.DimUA = 0.5f; // kW/°C
        p.DimWholeBuilding = 1;
        p.DimDUTChoice = 1;
        p.DimTempDUT(0) = -20;
        p.DimTempDUT(1) = -20;
        p.DimEUTChoice = 0;
        p.DimDiffDay = 1;
    }
    void print() {
        ResultContext ctx = result.ctx();
        SetpointHeatInputs in{*project, {}};
        in.optionalRun = &ctx;
        PrintSetpointHeatPage(pg.job, in);
    }
};

TEST(SetpointHeatRecord, FillsTheChoicesTheWindowStored) {
    qeltest::ResultFixture result;
    result.run->ClimateMinTempDayPart.at(1) = -22;
    result.run->ClimateMinTempDayPart.at(2) = -24;
    result.run->ClimateMinTempClass.at(1) = -25;
    result.run->ClimateMinTempClass.at(2) = -27;
    ResultContext ctx = result.ctx();
    struct Case {
        std::int16_t diffDay, dut, eut, whole, gains;
        float dutDay, dutNight, eutDay, eutNight, ownDay, ownNight;
        std::int16_t choice, ownOn;
    } cases[] = {
        // Own design temperatures: without separate day values the second serves both day parts.
        {1, 1, 0, 0, 2, -10, -18, -25, -27, 0, 0, 2, 0},
        {0, 1, 0, 0, 2, -18, -18, -25, -27, 0, 0, 2, 0},
        // The climate's: the lowest temperatures of the day parts.
        {0, 0, 0, 0, 2, -22, -24, -25, -27, 0, 0, 2, 0},
        // An own ventilation-air temperature is taken by day part, whatever the day rule says.
        {0, 2, 1, 0, 2, -18, -18, -5, -6, 0, 0, 2, 0},
        // The own gain counts (bit 0), from the set of the presentation; 256 marks a stored word.
        {1, 1, 0, 1, 256 + 1, -10, -18, -25, -27, 3, 4, 1, 1},
        {0, 1, 0, 1, 256 + 1, -18, -18, -25, -27, 4, 4, 1, 1},
        {1, 1, 0, 0, 1, -10, -18, -25, -27, 1, 2, 1, 1},
        // Never set: every gain but the own one.
        {1, 1, 0, 0, 0, -10, -18, -25, -27, 0, 0, 126, 0},
    };
    for (const auto &c : cases) {
        auto p = std::make_unique<Project>();
        p->DimDiffDay = c.diffDay;
        p->DimDUTChoice = c.dut;
        p->DimEUTChoice = c.eut;
        p->DimWholeBuilding = c.whole;
        p->DimFreeEffChoice = c.gains;
        p->DimTempDUT(0) = -10;
        p->DimTempDUT(1) = -18;
        p->DimTempEUT(0) = -5;
        p->DimTempEUT(1) = -6;
        for (int k = 0; k <= 3; ++k)
            p->DimEffValues(k) = static_cast<float>(k + 1);
        SetpointHeatInputs in{*p, {}};
        in.optionalRun = &ctx;
        const DesignPowerData d = SetpointHeatRecord(in);
        const std::string what = "diff " + std::to_string(c.diffDay) + " dut " + std::to_string(c.dut) +
                                 " gains " + std::to_string(c.gains);
        EXPECT_EQ(d.TempDUT.at(1), c.dutDay) << what;
        EXPECT_EQ(d.TempDUT.at(2), c.dutNight) << what;
        EXPECT_EQ(d.TempEUT.at(1), c.eutDay) << what;
        EXPECT_EQ(d.TempEUT.at(2), c.eutNight) << what;
        EXPECT_EQ(d.OwnGain.at(1), c.ownDay) << what;
        EXPECT_EQ(d.OwnGain.at(2), c.ownNight) << what;
        EXPECT_EQ(d.FreeEffChoice, c.choice) << what;
        EXPECT_EQ(d.CallerFlag, c.ownOn) << what;
        for (int k = 0; k <= 2; ++k)
            EXPECT_EQ(d.DUTChoice.at(k), k == c.dut ? 1 : 0) << what;
        for (int k = 0; k <= 1; ++k)
            EXPECT_EQ(d.EUTChoice.at(k), k == c.eut ? 1 : 0) << what;
        EXPECT_EQ(d.DesignTemps.at(0), -22) << what; // the climate's lowest, before the calculation
        EXPECT_EQ(d.DesignTemps.at(1), -24) << what;
        EXPECT_EQ(d.ProgramEUT.at(1), -25) << what;
        EXPECT_EQ(d.ProgramEUT.at(2), -27) << what;
        EXPECT_EQ(p->DimFreeEffChoice, c.gains) << what; // read, never written back
    }
}

TEST(SetpointHeatRecord, IndoorTemperatureAndUAFromTheProgramOrOwn) {
    auto p = std::make_unique<Project>();
    p->Lv_MinTillatenTemp(1, 1) = 21;
    p->Lv_MinTillatenTemp(2, 1) = 17;
    p->DimITemp = 19;
    p->DimUA = 0.7f;
    SetpointHeatInputs in{*p, {}};
    in.UAByDirection.at(6) = 300; // W/K
    in.UAByDirection.at(8) = 200;
    in.dayType = 2;
    DesignPowerData own = SetpointHeatRecord(in);
    EXPECT_EQ(own.ITemp, 19);
    EXPECT_EQ(own.UA, 0.7f);
    p->DimITempAuto = 1;
    p->DimUAAuto = 1;
    DesignPowerData program = SetpointHeatRecord(in);
    EXPECT_EQ(program.ITemp, 17); // of the day type when the job started
    EXPECT_EQ(program.UA, 0.5f);  // (300 + 200) / 1000
}

TEST(SetpointHeatPage, PrintsTheCalculatedDesignPowerForDayAndNight) {
    SetpointFixture f;
    f.print();
    // 20 - (-20) = 40 K through 0.5 kW/K: 20 kW, no gains, no ventilation air to heat.
    EXPECT_EQ(rowAt(f.pg, 0), (RowTexts{"-20", "-20", "[°C]"})); // own design temperature, shown
    EXPECT_EQ(rowAt(f.pg, 1), (RowTexts{"", "", ""}));           // the lowest-hour choice is not taken
    EXPECT_EQ(rowAt(f.pg, 2), (RowTexts{"-20", "-20", "[°C]"}));
    EXPECT_EQ(rowAt(f.pg, 3), (RowTexts{"-20", "-20", "[°C]"}));
    EXPECT_EQ(rowAt(f.pg, 4), (RowTexts{"20", "20", "[kW]"}));
    EXPECT_EQ(rowAt(f.pg, 12), (RowTexts{"0", "0", "[kW]"}));
    EXPECT_EQ(rowAt(f.pg, 14), (RowTexts{"20", "20", "[kW]"}));
    EXPECT_EQ(rowAt(f.pg, 18), (RowTexts{"-20", "-20", "[°C]"})); // the climate's coldest hour
    EXPECT_EQ(rowAt(f.pg, 22), (RowTexts{"-20", "-20", "[°C]"}));
    EXPECT_EQ(rowAt(f.pg, 23), (RowTexts{"0", "0", "[l/s]"}));
    EXPECT_EQ(rowAt(f.pg, 24), (RowTexts{"0", "0", "[kW]"}));
    EXPECT_EQ(rowAt(f.pg, 28), (RowTexts{"20", "20", "[kW]"}));
    // The top rows: the own indoor temperature and UA, one box each.
    EXPECT_EQ(qeltest::textsAt(f.pg, 7), std::vector<std::string>{"20"});
    EXPECT_EQ(qeltest::textsAt(f.pg, 16), std::vector<std::string>{"0" + f.pg.popt.SDECIMAL + "5"});
    // Never-set gains read as all but the own one; the project keeps its 0.
    EXPECT_EQ(tickedRows(f.pg), (std::set<int>{0, 6, 8, 10, 11, 18, 20, 21}));
    EXPECT_EQ(f.project->DimFreeEffChoice, 0);
    // The page ends its document (a section of a print run).
    ASSERT_FALSE(f.pg.canvas.calls().empty());
    EXPECT_EQ(f.pg.canvas.calls().back().op, "enddoc");
}

TEST(SetpointHeatPage, PerSquareMetreUnitsAndTheOwnGainUnderItsLabel) {
    SetpointFixture f;
    Project &p = *f.project;
    p.DimWholeBuilding = 0;
    p.DimFreeEffChoice = 1 | 2; // own gain and slab
    p.DimEffValues(0) = 1.5f;   // W/m², day and night
    p.DimEffValues(1) = 2.5f;
    f.print();
    // 40 K x 0.5 kW/K over 100 m²: 200 W/m², less the own gain.
    EXPECT_EQ(rowAt(f.pg, 4), (RowTexts{"200", "200", "[W/m²]"}));
    const std::string &sign = f.pg.popt.SDECIMAL;
    EXPECT_EQ(rowAt(f.pg, 13), (RowTexts{"1" + sign + "5", "2" + sign + "5", "[W/m²]"}));
    EXPECT_EQ(rowAt(f.pg, 14), (RowTexts{"198" + sign + "5", "197" + sign + "5", "[W/m²]"}));
    EXPECT_EQ(rowAt(f.pg, 23), (RowTexts{"0", "0", "[l/s.m²]"}));
    EXPECT_EQ(rowAt(f.pg, 10), (RowTexts{"", "", ""})); // sun not counted: no values
    EXPECT_EQ(tickedRows(f.pg), (std::set<int>{0, 6, 13, 18}));
}

TEST(SetpointHeatPage, AnOwnVentilationAirTemperatureOutOfRangeEndsTheCalculation) {
    SetpointFixture f;
    f.project->DimEUTChoice = 1;
    f.project->DimTempEUT(0) = 60; // beyond 49.5 °C
    f.project->DimTempEUT(1) = -5;
    f.print();
    EXPECT_EQ(rowAt(f.pg, 24), (RowTexts{"-999", "0", "[kW]"}));
    // Nothing after the day part's design temperatures was calculated.
    EXPECT_EQ(rowAt(f.pg, 2), (RowTexts{"-20", "0", "[°C]"}));
    EXPECT_EQ(rowAt(f.pg, 4), (RowTexts{"0", "0", "[kW]"}));
    EXPECT_EQ(rowAt(f.pg, 14), (RowTexts{"0", "0", "[kW]"}));
    EXPECT_EQ(rowAt(f.pg, 28), (RowTexts{"0", "0", "[kW]"}));
    EXPECT_EQ(rowAt(f.pg, 19), (RowTexts{"60", "-5", "[°C]"}));
}

TEST(SetpointHeatPage, AFailingPageShowsItsErrorAndLeavesTheDocumentOpen) {
    SetpointFixture f;
    f.result.run->USERDAY_I = 3; // no such day type: the calculation's table read fails
    f.print();
    ASSERT_EQ(f.pg.prompt.messages.size(), 1u);
    EXPECT_EQ(f.pg.prompt.messages[0].title, "PRINTOUT SETPOINT HEAT");
    EXPECT_EQ(f.pg.prompt.messages[0].text.rfind("Error:", 0), 0u);
    for (const auto &c : f.pg.canvas.calls())
        EXPECT_NE(c.op, "enddoc");
}

} // namespace

namespace {

TEST(SetpointHeatPage, PrintingChangesNoProjectValue) {
    SetpointFixture f;
    f.project->DimFreeEffChoice = 0;
    f.project->DimITempAuto = 1;
    f.project->DimUAAuto = 1;
    const auto before = std::make_unique<Project>(*f.project);
    f.print();
    EXPECT_TRUE(*f.project == *before);
}

} // namespace

namespace {

TEST(SetpointHeatPage, ThePreviewShowsTheSameTextsAndTicks) {
    SetpointFixture printer;
    printer.print();
    SetpointFixture preview;
    preview.pg.prints.preview = true;
    preview.print();
    std::vector<std::string> a = printer.pg.texts(), b = preview.pg.texts();
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
    EXPECT_EQ(tickedRows(preview.pg), tickedRows(printer.pg));
    EXPECT_EQ(rowAt(preview.pg, 4), (RowTexts{"20", "20", "[kW]"}));
    for (const auto &c : preview.pg.canvas.calls())
        EXPECT_NE(c.op, "enddoc"); // nothing reaches the printer while previewing
}

} // namespace
