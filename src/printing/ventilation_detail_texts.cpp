/*
 * Prints the sentences below an air-handling page. PrintSystemDetailTexts puts the settings of one
 * day type into Swedish sentences and sends each through DetailTexts, which prints it at the
 * current row and moves the row on. That row is the caller's own variable, so the caller can go on
 * below the last line. AirFlowSlot and AirFlowSlotText supply the flows for one block, keeping
 * typed and stored numbers apart so that each prints with its own precision.
 */
#include "printing/ventilation_detail_texts.h"

#include "common/services.h"
#include "hvac/air_flow_units.h"
#include "platform/vb.h"
#include "printing/labelled_fields.h"
#include "printing/page_helpers.h"
#include "settings/program_settings.h"

namespace qel {

namespace {

const std::string kBelow = "Vid en utetemperatur av (och under)";
const std::string kAbove = "Vid en utetemperatur av (och över)";

class DetailTexts {
public:
    DetailTexts(PrintJob &job, float &row) : job_(job), row_(row), sign_(job.popt().decimalSign()) {}

    std::string number(float v) const { return vb::CStr(v, sign_); }
    const std::string &sign() const { return sign_; }

    void heading(const std::string &text) { item(text, 10, 14, 1.2); }
    void line(const std::string &text, double step) { item(text, 20, 10, step); }

private:
    // Prints at the current row, then moves it on, so step is the distance to the next item in
    // rows of 0.6 cm. From row 10 a heading stands at 12.7 cm and, with step 1.2, the next line at
    // row 11.2, which is 13.42 cm. The sum is brought back to Single after each item.
    void item(const std::string &text, double width, double labelSize, double step) {
        PrintLabelValueField(
            job_, PlainField(text, 1.5, 6.7 + 0.6 * static_cast<double>(row_), width, 0.6, labelSize, 12));
        row_ = vb::toSingle(static_cast<double>(row_) + step);
    }

    PrintJob &job_;
    float &row_;
    std::string sign_;
};

} // namespace

AirFlowSlotValue AirFlowSlot(const Project &p, std::int16_t U, int slot, const Services &services) {
    AirFlowSlotValue f;
    const std::int16_t unit = p.Qe_FlowExcSort(U, slot);
    if (unit != 0) {
        f.value = NumValue(p.Qe_FlowExcData(U, slot), services);
        f.entered = true;
        f.unit = AirFlowUnitText(unit, services);
        return f;
    }
    switch (slot) {
    case 1:
        f.value = p.Qe_SupplyAirFlow_Dim(U);
        break;
    case 2:
        f.value = p.Qe_MinFlow(U, 0);
        break;
    default:
        // Slot 3 reads element 1 and slot 4 element 2.
        f.value = p.Qe_HygienFlow(U, slot - 2);
    }
    f.unit = "[l/s·m²]";
    return f;
}

std::string AirFlowSlotText(const AirFlowSlotValue &flow, const std::string &decimalSign) {
    // A Single widened to Double shows its rounding: 0.35 would print as 0.349999994 and more
    // digits, so a stored flow is narrowed again before it becomes text.
    return flow.entered ? vb::CStr(flow.value, decimalSign)
                        : vb::CStr(static_cast<float>(flow.value), decimalSign);
}

void PrintSystemDetailTexts(PrintJob &job, const Project &p, std::int16_t U, float &row,
                            const Services &services) {
    DetailTexts t(job, row);
    const auto S = [&](int j) { return t.number(p.SpecialValue(U, j)); };
    if (p.SpecialFlag(U, 1) == 1) {
        t.heading("Special tillufts temperatur till byggnaden");
        t.line(kBelow + S(0) + "°C är tilluftintagets temperatur " + S(2) + "°C", 0.8);
        t.line(kAbove + S(1) + "°C är tilluftintagets temperatur " + S(3) + "°C", 1.2);
    }
    const std::int16_t type = p.Qe_Systemval(U);
    if ((type == 1 || type == 4) && p.SpecialFlag(U, 2) == 1) {
        const AirFlowSlotValue low = AirFlowSlot(p, U, 2, services), design = AirFlowSlot(p, U, 1, services);
        t.heading("Utetemperaturstyrt luftflöde");
        t.line(kBelow + S(4) + "°C är luftflödet " + AirFlowSlotText(low, t.sign()) + low.unit, 0.8);
        t.line(kAbove + S(5) + "°C är luftflödet " + AirFlowSlotText(design, t.sign()) + design.unit, 1.2);
    }
    if (p.HeatExchAdvancedUse(U, 1) == 1.0f) {
        // V k of the day type: outdoor temperatures of the two efficiencies, the efficiencies, the exhaust
        // temperature of the reduction, the reduction and the lowest allowed exhaust temperature.
        const auto V = [&](int k) { return t.number(p.HeatExchAdvancedValue(U, 1 + k % 2, 1 + k / 2)); };
        t.heading("Detaljerad data för värmeåtervinning");
        t.line(kBelow + V(0) + "°C är verkningsgraden " + V(2) + "%", 0.8);
        t.line(kAbove + V(1) + "°C är verkningsgraden " + V(3) + "%", 0.8);
        // V(5) is element (2, 3) and V(4) element (1, 3), so the reduction comes before its
        // temperature in the sentence.
        t.line(V(5) + "% Minskning av verkningsgrad när temperatur på avluft är lägre än " + V(4) + "°C",
               0.8);
        if (p.HxEffData(U) == 1.0f)
            t.line("Lägsta tillåtna avluftstemperatur " + V(6) + "°C", 1.2);
        else
            t.line("Ingen lägsta tillåtna avluftstemperatur", 1.2);
    }
}

} // namespace qel
