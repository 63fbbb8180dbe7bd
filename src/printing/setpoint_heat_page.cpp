/*
 * Builds the design-power record from the project's choices, has it calculated when there is a
 * last run, and draws it as rows of labels, check boxes and day and night values. A record handed
 * in ready takes the place of both the building and the calculation. The choices must be in the
 * record before the calculation, and the calculation must be done before the first row is drawn.
 * Rows are addressed by a number k that fixes the height of label and values alike, so a new row
 * means renumbering those below it.
 */
#include "printing/setpoint_heat_page.h"

#include "heatsupply/design_power_store.h"
#include "printing/labelled_fields.h"
#include "printing/page_helpers.h"
#include "printing/page_text.h"
#include "printing/text_rows.h"
#include "printing/value_row.h"
#include "results/result_store.h"

#include <string>

namespace qel {

namespace {

// 2 + 4 + 8 + 16 + 32 + 64; bit 0, the own gain, is the one left out.
constexpr std::int16_t kAllGainsButOwn = 126; // bits 1 to 6

std::int16_t gainsWord(const Project &p) {
    std::int16_t w = p.DimFreeEffChoice == 0 ? kAllGainsButOwn : p.DimFreeEffChoice;
    // Keeps bits 0 to 6, the ones used here: a stored 130 becomes 2, which is bit 1 alone.
    return static_cast<std::int16_t>(w & 127);
}

bool bit(std::int16_t word, int n) {
    return ((word >> n) & 1) != 0;
}

// The top of a heading or a check-box label of row k, cm.
double headingTop(double k) {
    // Rows are 0.6 cm apart: row 0 stands at 8.9 cm, row 16 at 18.5 cm and row 28 at 25.7 cm.
    return 8.9 + 0.6 * k;
}

struct Page {
    PrintJob &job;
    std::string power, airFlow; // the units of powers and air flows

    std::string text(int n) const { return job.notices().text(n); }

    void heading(const std::string &t, double x, double y, double width, bool bold, double valueSize) {
        PrintLabelValueField(job, PlainField(t, x, y, width, 0.6, 10, valueSize, bold));
    }
    void sectionHeading(int textNr, double y) {
        heading(text(textNr), 2, y, 9, true, 12);
        heading(text(1022), 11, y, 3.6, true, 12);
        heading(text(1023), 14.2, y, 3.6, true, 12);
    }
    void values(int k, const std::string &label, float day, float night, const std::string &unit) {
        // The offset 3.7 puts the values of row k beside the label that headingTop places, so the
        // two change together.
        ValueRow r = HalfPageRow(false, 3.7 + k, 10);
        r.decimals = 2;
        r.mode = kValueAlways;
        r.label = label;
        SetRowValues(r, {day, night});
        r.unit = unit;
        r.valueStart = 11; // day and night across the page
        r.valueEnd = 18;
        PrintValueRow(job, r);
    }
    void checkBox(bool ticked, int textNr, double x, double y, double width, double height) {
        PrintTextRowGlobal(job, ticked, text(textNr), "", x, y, width, height, 10, false, false, 1, 0);
    }
    // A label with its check box; the values, when shown, come first with an empty label.
    void choiceRow(int k, int textNr, bool ticked, bool shown, const DayPartPair &pair,
                   const std::string &unit) {
        if (shown)
            values(k, "", pair.at(1), pair.at(2), unit);
        checkBox(ticked, textNr, 1.5, headingTop(k), 12, 0.6);
    }
    void plainRow(int k, int textNr, float day, float night, const std::string &unit) {
        values(k, text(textNr), day, night, unit);
    }
    // The two fields above the sections, left and right half of the page. The check box has a
    // fixed height of its own and does not follow the row numbers.
    void topRow(bool ticked, int textNr, float value, const std::string &unit, bool right) {
        ValueRow r = HalfPageRow(right, -1, 12);
        r.decimals = 2;
        r.mode = kValueOrEmpty;
        SetRowValues(r, {value});
        r.unit = unit;
        PrintValueRow(job, r);
        checkBox(ticked, textNr, right ? 10.6 : 1.5, 6.1, 5, right ? 0.5 : 0.6);
    }
};

void drawPage(PrintJob &job, const SetpointHeatInputs &in) {
    // The gain check boxes follow the project's word also when a ready record supplies the
    // figures.
    const std::int16_t gains = gainsWord(in.project);
    PrintPageFrame(job, in.frame, job.notices().text(2412));
    // A ready record is copied and goes to the page uncalculated, even when a run is present.
    DesignPowerData d = in.shown ? *in.shown : SetpointHeatRecord(in);
    if (!in.shown && in.optionalRun)
        CalcDesignPower(*in.optionalRun, d);

    // The units follow the record and not the project, so a ready record is labelled in the scale
    // it was made in. This needs the record to be complete.
    const bool whole = d.WholeBuilding == 1;
    Page pg{job, whole ? "[kW]" : "[W/m²]", whole ? "[l/s]" : "[l/s.m²]"};
    const std::string degrees = "[°C]";

    // The flag sets both the tick and the wording of the label beside it.
    pg.topRow(d.ITempAuto != 0, d.ITempAuto != 0 ? 2413 : 567, d.ITemp, degrees, false);
    pg.topRow(d.UAAuto != 0, d.UAAuto != 0 ? 2414 : 2415, d.UA, "[kW/°C]", true);
    pg.sectionHeading(577, 7.8);

    // A record built here has at most one of the three flags set, so TempDUT appears in one of the
    // next two rows. With choice 0 neither row is ticked and neither shows values.
    const bool dutOwn = d.DUTChoice.at(1) == 1, dutLowest = d.DUTChoice.at(2) == 1;
    pg.choiceRow(0, 3564, dutOwn, dutOwn, d.TempDUT, degrees);
    pg.choiceRow(1, 3566, dutLowest, dutLowest, d.TempDUT, degrees);
    // DesignTemps and BuildingPower hold their day and night values side by side counted from 0,
    // day at the even index; the other pairs have day at 1 and night at 2.
    pg.plainRow(2, 3567, d.DesignTemps.at(4), d.DesignTemps.at(5), degrees);
    pg.plainRow(3, 3568, d.DesignTemps.at(2), d.DesignTemps.at(3), degrees);
    pg.plainRow(4, 3569, d.BuildingPower.at(2), d.BuildingPower.at(3), pg.power);
    // A heading uses up a row number of its own, which is why the choices below continue at 6, 8
    // and 10.
    pg.heading(pg.text(3570), 2, headingTop(5), 19, false, 10);
    pg.choiceRow(6, 3571, bit(gains, 1), bit(gains, 1), d.BaseSlabGain, pg.power);
    pg.heading(pg.text(3572), 2, headingTop(7), 19, false, 10);
    pg.choiceRow(8, 3573, bit(gains, 2), bit(gains, 2), d.VentGain, pg.power);
    pg.heading(pg.text(3574), 2, headingTop(9), 19, false, 10);
    pg.choiceRow(10, 3575, bit(gains, 3), bit(gains, 3), d.SolarGain, pg.power);
    pg.choiceRow(11, 3576, bit(gains, 4), bit(gains, 4), d.InternalGain, pg.power);
    pg.plainRow(12, 3577, d.GainSum.at(1), d.GainSum.at(2), pg.power);
    // The own gain under its own label, shown while it counts.
    pg.choiceRow(13, 3578, d.CallerFlag != 0, d.CallerFlag != 0, d.OwnGain, pg.power);
    pg.plainRow(14, 3579, d.BuildingPower.at(0), d.BuildingPower.at(1), pg.power);

    // The row after a section heading stays empty: heading 16 is followed by row 18, heading 26 by
    // row 28.
    pg.sectionHeading(572, headingTop(16));
    const bool eutProgram = d.EUTChoice.at(0) == 1, eutOwn = d.EUTChoice.at(1) == 1;
    pg.choiceRow(18, 574, eutProgram, eutProgram, d.ProgramEUT, degrees);
    pg.choiceRow(19, 3564, eutOwn, eutOwn, d.TempEUT, degrees);
    pg.choiceRow(20, 3581, bit(gains, 5), bit(gains, 5), d.RecoveryRise, degrees);
    pg.choiceRow(21, 3582, bit(gains, 6), bit(gains, 6), d.FanHeatRise, degrees);
    pg.plainRow(22, 3583, d.TempBeforeCoil.at(1), d.TempBeforeCoil.at(2), degrees);
    pg.plainRow(23, 3584, d.DesignAirFlow.at(1), d.DesignAirFlow.at(2), pg.airFlow);
    pg.plainRow(24, 2421, d.CoilPower.at(1), d.CoilPower.at(2), pg.power);

    pg.sectionHeading(572, headingTop(26));
    pg.plainRow(28, 3579, d.TotalPower.at(1), d.TotalPower.at(2), pg.power);
}

} // namespace

DesignPowerData SetpointHeatRecord(const SetpointHeatInputs &in) {
    const Project &p = in.project;
    const std::int16_t gains = gainsWord(p);
    DesignPowerData d;
    d.FreeEffChoice = gains;
    // Holds 0 or 1, and is compared with 1 below when the own gain is filled in.
    d.CallerFlag = static_cast<std::int16_t>(gains & 1); // the own gain counts
    d.DiffDay = p.DimDiffDay;
    d.WholeBuilding = p.DimWholeBuilding;
    d.StaticOutTemp = p.DimStaticOutTemp;
    d.ITempAuto = p.DimITempAuto;
    d.ITemp = p.DimITempAuto == 1 ? p.Lv_MinTillatenTemp(in.dayType, 1) : p.DimITemp;
    // The choice number is spread over one flag per alternative; a number outside 0 to 2 leaves
    // all three at 0.
    for (int k = 0; k <= 2; ++k)
        d.DUTChoice.at(k) = p.DimDUTChoice == k ? 1 : 0;
    for (int k = 0; k <= 1; ++k)
        d.EUTChoice.at(k) = p.DimEUTChoice == k ? 1 : 0;
    d.UAAuto = p.DimUAAuto;
    // The inputs are in W/K and the record in kW/K: 150 for the opaque parts and 90 for the
    // windows give 0.24.
    d.UA = p.DimUAAuto == 1 ? (in.UAByDirection.at(6) + in.UAByDirection.at(8)) / 1000.0f : p.DimUA;
    // Selects, together with the day part, which of the stored own values is read: one set for the
    // whole building, another for the other presentation.
    const int presentation = p.DimWholeBuilding != 0 ? 1 : 0;
    for (int i = 0; i <= 1; ++i) {
        // Without separate day values the second own value serves both day parts.
        const int j = i == 0 && p.DimDiffDay == 0 ? 1 : i;
        // Day parts are numbered 1 and 2 in the run's climate minima and in the pairs, but 0 and 1
        // in DesignTemps, hence both i and part.
        const int part = i + 1;
        const float lowest = in.optionalRun ? in.optionalRun->run.ClimateMinTempDayPart.at(part) : 0.0f;
        const float undamped = in.optionalRun ? in.optionalRun->run.ClimateMinTempClass.at(part) : 0.0f;
        d.DesignTemps.at(i) = lowest;
        d.TempDUT.at(part) = d.DUTChoice.at(0) == 1 ? lowest : p.DimTempDUT(j);
        d.OwnGain.at(part) =
            d.CallerFlag == 1 ? p.DimEffValues(heat::designPowerSlot(j, presentation)) : 0.0f;
        // Filled whatever the choice is; the page shows it only when the program's temperature is
        // chosen.
        d.ProgramEUT.at(part) = undamped;
        d.TempEUT.at(part) = d.EUTChoice.at(0) == 1 ? undamped : p.DimTempEUT(i);
    }
    return d;
}

void PrintSetpointHeatPage(PrintJob &job, const SetpointHeatInputs &in) {
    // The drawing must have succeeded before the document is ended, so an error leaves that step
    // out.
    if (DrawPageOrShowError(job, "PRINTOUT SETPOINT HEAT", [&] { drawPage(job, in); }))
        EndPrintDocument(job);
}

} // namespace qel
