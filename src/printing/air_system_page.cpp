/*
 * Lays out one day type's ventilation system top to bottom, with the blocks placed at fixed rows
 * so that one left out leaves a gap instead of moving the others up. PrintSystemPage builds a
 * SystemPage, which turns the system type into a bit mask once; most blocks test that mask to
 * decide which of their rows apply. Texts come from the job's numbered notices, numbers from the
 * project and the schedule group. The fan schedule comes near the end because its length decides
 * the row on which the ventilation detail texts may start.
 */
#include "printing/air_system_page.h"

#include "common/format_pattern.h"
#include "common/number_format.h"
#include "platform/vb.h"
#include "printing/labelled_fields.h"
#include "printing/page_helpers.h"
#include "printing/schedule_chart.h"
#include "printing/schedule_pages.h"
#include "printing/text_rows.h"
#include "printing/value_row.h"
#include "printing/ventilation_detail_texts.h"
#include "settings/program_settings.h"
#include "settings/std_lang.h"

#include <string>

namespace qel {

namespace {

const std::string kDegrees = "[°C]";

enum class Half { Left, Right };

// Lives for a single page. It keeps references to the job, the project and the schedules, so these
// must outlive it.
class SystemPage {
public:
    SystemPage(PrintJob &job, const AirSystemPageInputs &in)
        : job_(job), p_(in.p), GS_(in.GS), U_(in.USERDAY_I), mask_(AirSystemTypeMask(p_.Qe_Systemval(U_))),
          services_(in.services.value_or(unattended_.services)) {
        format_.decimalSign = job.popt().decimalSign();
    }

    // The order matters at the end: fanSchedule returns the start row for the detail texts. Those
    // follow when either of the two special flags is 1 or the advanced heat exchanger setting is
    // exactly 1.
    void print(const PageFrameInputs &frame) {
        job_.FormPrintCount = 0;
        std::string title = text(3336);
        if (p_.WeekdayHolidaySplit != 0)
            title += " " + lowerCase1252(text(U_ == 1 ? 7563 : 7564));
        PrintPageFrame(job_, frame, title);
        yield(25);
        field(typeName(), "", 1.5, rowTop(0), 10, 14, 12, true);
        flows();
        yield(50);
        switches();
        supplyAirTemperatures();
        yield(75);
        fanRecoveryAndCooling();
        if (any(8))
            windowAiring();
        indoorTemperatures();
        float row = fanSchedule();
        if (p_.SpecialFlag(U_, 1) == 1 || p_.SpecialFlag(U_, 2) == 1 || p_.HeatExchAdvancedUse(U_, 1) == 1.0f)
            PrintSystemDetailTexts(job_, p_, U_, row, services_);
    }

private:
    std::string text(int n) const { return job_.notices().text(n); }
    // True when at least one of the given bits matches, so a sum of bits names a group of types.
    // Type 3 has mask 4: any(7) holds and any(3) does not. With mask 0 no group matches, which
    // leaves the indoor temperatures and the fan schedule below the heading.
    bool any(int bits) const { return (mask_ & bits) != 0; }
    static double rowTop(double row) { return ValueRowTop(row); }
    void yield(int n) {
        if (!job_.isPreview())
            YieldToUi(job_, n);
    }

    // An unknown type gives an empty name, so the heading line is printed without text.
    std::string typeName() const {
        switch (p_.Qe_Systemval(U_)) {
        case 1:
            return text(2577);
        case 2:
            return text(896);
        case 3:
            return text(2460);
        case 4:
            return text(2436);
        case 5:
            return text(3990);
        default:
            return {};
        }
    }

    void field(const std::string &label, const std::string &value, double x, double y, double width,
               double labelSize, double valueSize, bool bold) {
        LabelValueField f = PlainField(label, x, y, width, 0.6, labelSize, valueSize, bold);
        f.value = value;
        PrintLabelValueField(job_, f);
    }
    // A plain text field of the left column, 10 cm wide at 10 points.
    void note(const std::string &label, double row, bool bold = false) {
        field(label, "", 1.5, rowTop(row), 10, 10, 10, bold);
    }

    // A value row of one cell (two on the left for a pair), framed.
    void valueRow(Half half, double row, const std::string &label, std::initializer_list<double> values,
                  std::int16_t decimals, const std::string &unit, int mode = kValueOrEmpty) {
        ValueRow r = HalfPageRow(half == Half::Right, row, 10);
        r.decimals = decimals;
        r.mode = mode;
        r.label = label;
        SetRowValues(r, values);
        r.unit = unit;
        PrintValueRow(job_, r);
    }
    // Keeps the unit of a switched-off option in place: with zero cells there is no value, and the
    // check box printed on the same row supplies the text.
    void unitOnlyRow(double row, const std::string &unit) {
        ValueRow r = HalfPageRow(false, row, 10);
        r.mode = kValueEmphasised;
        r.cells = 0;
        r.unit = unit;
        PrintValueRow(job_, r);
    }
    // The unit comes from the slot together with the value, so the two must be printed as a pair
    // and not combined with a fixed unit.
    void flowRow(double row, const std::string &label, int slot, std::int16_t decimals) {
        const AirFlowSlotValue f = AirFlowSlot(p_, U_, slot, services_);
        valueRow(Half::Left, row, label, {f.value}, decimals, f.unit);
    }
    void checkBox(bool ticked, const std::string &label, double x, double row, double width, double height) {
        PrintTextRowGlobal(job_, ticked, label, "", x, rowTop(row), width, height, 10, false, false, 1, 0);
    }

    void flows() {
        if (!any(15))
            return;
        const std::int16_t twoFlow = p_.Bl_TwoFlow(U_), nightFan = p_.Qe_NightFan(U_);
        const std::string first = twoFlow == 1    ? text(2582)
                                  : nightFan != 0 ? text(1010)
                                                  : text(1010) + " " + text(481);
        flowRow(2, first, 1, 3);
        // The second flow level and its break temperature belong to constant flow alone, and any
        // odd setting turns them on.
        const bool twoLevels = twoFlow % 2 != 0 && any(1);
        if (twoLevels) {
            flowRow(3, text(2584), 2, 3);
            valueRow(Half::Left, 4, text(2585), {p_.Qe_DFlowBreak(U_, 1)}, 1, kDegrees);
        }
        if (any(14))
            flowRow(5, text(2586), 3, 2);
        // A constant flow system gets this row when the night fan value is even. With a night fan
        // value of 1 it is left out, while the types in mask 14 print it regardless.
        if (any(14) || (any(1) && nightFan % 2 == 0))
            flowRow(6, text(2587), 4, 2);
    }

    // The boxes stand to the right of the flow rows and narrow by type: the first for type 1, the
    // second for types 1 and 2, the third for types 1 to 3, the last for type 2.
    void switches() {
        if (any(1))
            checkBox(p_.Bl_TwoFlow(U_) != 0, text(2588), 10.6, 2, 8.9, 0.5);
        if (any(3))
            checkBox(p_.Qe_NightFan(U_) != 0, text(921), 10.6, 3.6, 8.9, 0.5);
        if (any(7))
            checkBox(p_.Qe_CoolRegen(U_) != 0, text(2589), 10.6, 5.2, 8.9, 0.5);
        if (p_.Qe_Systemval(U_) == 2)
            checkBox(p_.Qe_FreqContr(U_) != 0, text(2590), 10.6, 6, 8.9, 0.5);
    }

    // Picks one of three layouts, where a value of -50 or lower counts as not given. Low 16, high
    // 20 and outdoor limits 15 and -20 print two pairs: 16 with 15, then 20 with -20. If one
    // outdoor limit is -50, the low and high values share row 9 under a note. If the high value
    // itself is -50, the low value fills both cells of row 8.
    void supplyAirTemperatures() {
        if (!any(7))
            return;
        const float L = p_.Qe_SupplyAirTemp_low(U_), H = p_.Qe_SupplyAirTemp_high(U_);
        const float Tmax = p_.Qe_UteTempMax_inblås(U_), Tmin = p_.Qe_UteTempMin_inblås(U_);
        if (H > -50 && Tmax > -50 && Tmin > -50) {
            valueRow(Half::Left, 8, text(2591), {L}, 1, kDegrees);
            valueRow(Half::Right, 8, text(2592), {Tmax}, 1, kDegrees);
            valueRow(Half::Left, 9, text(2591), {H}, 1, kDegrees);
            valueRow(Half::Right, 9, text(2593), {Tmin}, 1, kDegrees);
        } else if (H > -50) {
            note(text(7332), 8, true);
            valueRow(Half::Left, 9, text(7333), {L}, 1, kDegrees);
            valueRow(Half::Right, 9, text(7334), {H}, 1, kDegrees);
        } else {
            valueRow(Half::Left, 8, text(2593), {L}, 1, kDegrees);
            valueRow(Half::Right, 8, text(2594), {L}, 1, kDegrees);
            // CStr does not round to one decimal as the rows above do, so 17.25 keeps both
            // decimals in this sentence.
            note(text(2595) + vb::CStr(L, format_.decimalSign) + text(2596), 9, true);
        }
    }

    // Returns the start condition's text and sets width on every path: 10 for the plain texts, 15
    // where a temperature is appended. Modes 0 to 2 map to the consecutive texts 932 to 934, so
    // those numbers must stay adjacent.
    std::string nightCoolLabel(double &width) const {
        width = 15;
        const std::int16_t mode = p_.NightCoolStartMode;
        const auto temp = [this](float t) { return Format(t, "00.0", format_); };
        switch (mode) {
        case 0:
        case 1:
        case 2:
            width = 10;
            return text(932 + mode);
        case 3:
            return text(935) + temp(p_.Lv_MinTillatenTemp(U_, 1));
        case 4:
            return text(935) + temp(p_.Lv_BörTemp(U_, 1));
        case 5:
            return text(935) + temp(p_.NightCoolIndoorStartTemp);
        default:
            // Any other mode is itself printed as the number: mode 22 is formatted as 22 with one
            // decimal.
            return text(936) + Format(static_cast<float>(mode), "0.0", format_) + ")";
        }
    }

    // Works down rows 11 to 15, leaving early as the type groups get smaller. Type 3 gets the free
    // cooling row but stops before night cooling; types 1 and 2 skip row 14 and reach row 15.
    void fanRecoveryAndCooling() {
        if (any(15))
            valueRow(Half::Left, 11, text(2597), {p_.Qe_Fantal(U_)}, 3, "[kW/(m³/s)]");
        if (!any(7))
            return;
        valueRow(Half::Left, 12, text(2599), {p_.Qe_Verkningsgrad(U_)}, 1, "[%]");
        if (p_.Bl_AC(U_) != 0) {
            // The label is empty because the check box on the same row carries the text. Rows 14
            // and 15 share their line with a check box in the same way.
            valueRow(Half::Left, 13, "", {p_.Qe_CoolFactor(U_)}, 3, "[-]");
            checkBox(true, text(2600), 1.5, 13, 10, 0.6);
        } else {
            unitOnlyRow(13, "[-]");
            checkBox(false, text(2601), 1.5, 13, 10, 0.6);
        }
        if (any(4)) {
            if (p_.Bl_FreeCool(U_) != 0) {
                valueRow(Half::Left, 14, "", {p_.Qe_FreeCoolTemp(U_)}, 1, kDegrees);
                checkBox(true, text(2602), 1.5, 14, 10, 0.6);
            } else {
                unitOnlyRow(14, kDegrees);
                checkBox(false, text(1523), 1.5, 14, 10, 0.6);
            }
        }
        if (!any(3))
            return;
        if (p_.Bl_ForcedNightCool(U_) != 0) {
            double width = 10;
            // Must be a statement of its own before checkBox: the call fills in width, and the
            // order in which arguments of one call are evaluated is not fixed.
            const std::string label = nightCoolLabel(width);
            checkBox(true, label, 1.5, 15, width, 0.6);
            nightCoolSettings();
        } else {
            unitOnlyRow(15, kDegrees);
            checkBox(false, text(2604), 1.5, 15, 10, 0.6);
        }
    }

    // Fills the right half beside the left column's rows. The texts are placed by page height
    // directly, while the values go through row numbers, so moving one kind means adjusting the
    // other by hand.
    void nightCoolSettings() {
        const auto settingsText = [this](const std::string &label, double x, double y) {
            field(label, "", x, y, 18, 10, 10, false);
        };
        settingsText(text(2603), 11.5, 12.7);
        valueRow(Half::Right, 11, text(937), {p_.NightCoolMinTempUte}, 1, kDegrees);
        valueRow(Half::Right, 12, text(938), {p_.NightCoolMaxTempUte}, 1, kDegrees);
        settingsText(text(p_.NightCoolLowTempAction != 0 ? 940 : 939), 10.6, 14.4);
        // An automatic flag of 1 shows the system's low supply air temperature in place of the
        // separately entered minimum. The maximum below follows the same rule with the high
        // temperature, but is printed only when the chiller is used.
        valueRow(Half::Right, 14, text(941),
                 {p_.NightCoolMinInAirAuto == 1 ? p_.Qe_SupplyAirTemp_low(U_) : p_.NightCoolMinInAirTemp}, 1,
                 kDegrees, kValueNumber);
        if (p_.NightCoolUseChiller == 1.0f) {
            settingsText(text(942), 10.6, 15.6);
            valueRow(
                Half::Right, 16, text(943),
                {p_.NightCoolMaxInAirAuto == 1 ? p_.Qe_SupplyAirTemp_high(U_) : p_.NightCoolMaxInAirTemp}, 1,
                kDegrees, kValueNumber);
        } else {
            settingsText(text(944), 10.6, 15.6);
        }
    }

    // Uses the right half from row 16.1, which night cooling's row 16 would collide with. The two
    // never meet, since this runs for mask 8 and night cooling needs mask 1 or 2.
    void windowAiring() {
        field(text(2605), "", 11.5, 15.5, 18, 10, 10, false);
        const auto temp = [this](float t) { return FormatValueAuto(t, 2, std::nullopt, format_); };
        valueRow(Half::Right, 16.1, text(2606) + temp(p_.WinOpenTempHigh), {p_.WinOpening1}, 4, "");
        valueRow(Half::Right, 17.1, text(2607) + temp(p_.WinOpenTempLow), {p_.WinOpening3}, 4, "");
        valueRow(Half::Right, 18.1, text(2608) + temp(p_.WinOpenTempHigh), {p_.WinOpening2}, 4, "");
        valueRow(Half::Right, 19.1, text(2609) + temp(p_.WinOpenTempLow), {p_.WinOpening4}, 4, "");
        valueRow(Half::Right, 20.1, text(2610),
                 {p_.WinOpenMode != 0 ? p_.WinOpenTempLow : p_.Lv_MinTillatenTemp(U_, 1)}, 1, "");
    }

    // The first value of each pair decides for both. A minimum of -100 or lower and a maximum of
    // 100 or higher give a note instead of numbers; a set point of 999 leaves row 19 empty.
    void indoorTemperatures() {
        note(text(2611), 17);
        const auto &lo = p_.Lv_MinTillatenTemp, &set = p_.Lv_BörTemp, &hi = p_.Lv_MaxTillatenTemp;
        if (lo(U_, 1) > -100)
            valueRow(Half::Left, 18, text(2613), {lo(U_, 1), lo(U_, 2)}, 1, kDegrees);
        else
            note(text(2612), 18);
        if (set(U_, 1) != 999)
            valueRow(Half::Left, 19, text(2614), {set(U_, 1), set(U_, 2)}, 1, kDegrees);
        if (hi(U_, 1) >= 100)
            note(text(2615), 20);
        else
            valueRow(Half::Left, 20, text(2616), {hi(U_, 1), hi(U_, 2)}, 1, kDegrees);
        note(text(p_.Qe_CoolFactor(U_) == 1 ? 2618 : 2617), 21);
    }

    // The fan schedule's block; returns the row the detail texts start on.
    float fanSchedule() {
        float row = 24;
        // Checked before the schedule is fetched; without one the detail texts start on row 24.
        if (GS_.ExistShema(U_, 0, 1, 1) == 0)
            return row;
        const Shema &S = ScheduleOfSlot(GS_, U_, 0, 1, 1);
        const int N = S.Ntal;
        const auto avg = [&](int part) { return Format(S.Avg(part), ".00", format_); };
        const auto text10 = [this](const std::string &label, const std::string &value, double x, double r) {
            field(label, value, x, rowTop(r), 10, 10, 10, false);
        };
        const auto text12 = [this](const std::string &label, const std::string &value, double x, double r) {
            field(label, value, x, rowTop(r), 10, 12, 12, false);
        };
        text10(text(2619), S.Namn, 1.5, 24);
        // Up to 17 switching points give at most 18 intervals, which fit in two columns of nine
        // rows. Longer schedules show the name, a large chart and the averages instead of a list.
        if (N < 18) {
            text10(text(2620), "", 1.5, 25);
            std::string end = "00:00", level;
            double offset = 0;
            float listRow = 25;
            // N points split the day into N + 1 intervals. Each starts where the previous one
            // ended, the first at 00:00, and takes its level from the entry before its end time.
            for (int i = 1; i <= N + 1; ++i) {
                const std::string start = end;
                end = ScheduleTimeText(S.Mat(i, 0));
                // Without a text number the previous interval's level text is kept.
                if (const auto t = FanLevelTextNumber(S.Mat(i - 1, 1)))
                    level = text(*t);
                listRow += 1;
                // The ninth interval stands on row 34. The tenth would be on 35, so 9 is taken off
                // and it opens the second column on row 26.
                if (i == 10) {
                    listRow -= 9;
                    offset = 8.5;
                }
                text12(text(2254) + " " + start + text(305) + end + text(2621) + level, "", 1.5 + offset,
                       listRow);
            }
            row = listRow;
            // Up to nine intervals leave the right column free for a larger chart and the
            // averages.
            if (N < 9) {
                DrawScheduleChart(job_, S, 0, 10, 21.5, 8, 4.5);
                text12(text(2622), avg(1), 10, 33);
                text12(text(2623), avg(2), 10, 34);
                row = 34;
            } else {
                DrawScheduleChart(job_, S, 0, 12, 20, 3, 2);
            }
        } else {
            text12(text(2624), S.Namn, 1.5, 25);
            DrawScheduleChart(job_, S, 0, 3, 23.5, 13.5, 4);
            text12(text(2625), avg(1), 1.5, 33);
            text12(text(2626), avg(2), 1.5, 34);
            row = 34;
        }
        return row;
    }

    PrintJob &job_;
    const Project &p_;
    const ShemaGrupp &GS_;
    const std::int16_t U_;
    // Computed from p_ and U_ during construction, so it must stay declared after both.
    const int mask_;
    NumberFormat format_;
    const UnattendedServices unattended_; // before services_, which may name it
    const Services services_;
};

} // namespace

// Types 4 and 5 share a bit, so a block that must tell them apart has to read the type itself.
int AirSystemTypeMask(std::int16_t Qe_Systemval) {
    switch (Qe_Systemval) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 4;
    case 4:
    case 5:
        return 8;
    default:
        return 0;
    }
}

void PrintSystemPage(PrintJob &job, const PageFrameInputs &frame, const AirSystemPageInputs &in) {
    // The page object is built inside the callback, so an error in its constructor is handled like
    // one raised while drawing.
    DrawPageOrShowError(job, "PRINTOUT SYSTEM", [&] { SystemPage(job, in).print(frame); });
}

} // namespace qel
