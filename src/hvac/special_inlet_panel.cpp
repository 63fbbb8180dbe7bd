/*
 * Fills one shared panel for whichever of three curves is being edited and writes what is typed
 * back into the special values. Each Open function sets panel.row to the first row of its curve
 * (0, 4 or 8); ChangeSpecialValue and ClickMoreFlowWinter address the values relative to that row,
 * so they act on the curve opened last. For the outdoor flow, the order of the first two rows
 * encodes the direction of the curve. ClickSpecialOption stands apart: it touches no panel and
 * only returns what is to happen to other controls.
 */
#include "hvac/special_inlet_panel.h"

#include "common/helper_services.h"
#include "common/number_input.h"
#include "common/services.h"
#include "platform/vb.h"

namespace qel {

namespace {

std::string valueText(float v, const Services &services) {
    return vb::CStr(v, services.numberFormat().decimalSign);
}

// The order of the tests matters: in the exhaust-air case of system type 4 the hygiene day flow
// wins even when the flow is chosen automatically.
std::string flowAText(const SpecialPanelFlowTexts &flows, bool exhaustAirCase) {
    if (exhaustAirCase && flows.systemType == 4)
        return flows.hygieneDayFlow;
    if (flows.autoFlow)
        return flows.autoFlowCaption;
    return flows.maxFlow + " " + flows.maxFlowUnit;
}

constexpr const char *kCrLf = "\r\n";

std::string joinLines(std::initializer_list<const char *> lines) {
    std::string s;
    for (const char *l : lines) {
        // The break goes before each line but the first, so the text does not end in an empty
        // line.
        if (!s.empty())
            s += kCrLf;
        s += l;
    }
    return s;
}

} // namespace

void ClickMoreFlowWinter(SpecialInletPanel &panel, bool checked, SpecialValues &values,
                         const Services &services) {
    panel.moreFlowWinter = checked;
    panel.fallingCurve = checked;
    const int r = panel.row;
    // Both boxes are read before either row is written. With row 4, box 0 at -10 and box 1 at 15,
    // checking gives values(4) = 15 and values(5) = -10; unchecking gives -10 and 15.
    const float left = vb::toSingle(NumValue(panel.value[0], services));
    const float right = vb::toSingle(NumValue(panel.value[1], services));
    values(r) = checked ? right : left;
    values(r + 1) = checked ? left : right;
}

void OpenOutdoorFlowPanel(SpecialInletPanel &panel, SpecialValues &values, const SpecialPanelFlowTexts &flows,
                          const Services &services) {
    panel.mode = SpecialPanelMode::OutdoorFlow;
    panel.row = 4;
    const int r = panel.row;
    panel.xCaption = "Uteluft temperatur";
    panel.yCaption = "Luftflöde";
    panel.value[3] = flowAText(flows, true);
    panel.value[0] = valueText(values(r), services);
    panel.value[1] = valueText(values(r + 1), services);
    panel.moreFlowWinterVisible = true;
    // The direction is read from the order of the two rows: 15 in row 4 and -10 in row 5 mean more
    // flow in winter. Equal rows count as not winter.
    const bool winter = values(r) > values(r + 1);
    // The boxes are swapped so that box 0 shows the lower temperature, here -10. This has to be
    // done before the click below, because ClickMoreFlowWinter reads the boxes back into the rows
    // and then writes the same order that was found.
    if (winter) {
        panel.value[0] = valueText(values(r + 1), services);
        panel.value[1] = valueText(values(r), services);
    }
    // Setting the box runs its click only when its state changes.
    if (panel.moreFlowWinter != winter)
        ClickMoreFlowWinter(panel, winter, values, services);
    panel.value[2] = flows.minFlow + " " + flows.minFlowUnit;
    panel.enabled[2] = panel.enabled[3] = false;
    panel.visible = true;
    panel.xAxis = "temperatur";
    panel.yAxis.clear();
    panel.infoText = "Temperaturstyrt luftflöde";
    panel.explanation = joinLines(
        {"Värdena på indata 'C' och 'D' anger gränserna för den linjära delen.",
         "Inom denna del erhålls en flödesfunktion så att flöde enligt 'A' erhålls vid utetemp 'D' och vid "
         "punkt 'C' erhålls flöde 'B'.",
         "när utetemp är över värdet 'D' är det resulterande flödet lika med 'A' och konstant.",
         "Lika så när utetemperaturen understiger värdet 'C' erhålls ett flöde av värdet på 'B'."});
}

void OpenIndoorFlowPanel(SpecialInletPanel &panel, const SpecialValues &values,
                         const SpecialPanelFlowTexts &flows, const Services &services) {
    panel.mode = SpecialPanelMode::IndoorFlow;
    panel.row = 8;
    panel.yCaption = "Airflow []";
    panel.visible = true;
    panel.value[3] = flowAText(flows, false);
    panel.enabled[3] = false;
    panel.value[0] = valueText(values(8), services);
    panel.value[1] = valueText(values(9), services);
    panel.value[2] = flows.minFlow + " " + flows.minFlowUnit;
    panel.enabled[2] = false;
    panel.xAxis.clear();
    panel.yAxis.clear();
}

void OpenInletAirPanel(SpecialInletPanel &panel, const SpecialValues &values, const Services &services) {
    panel.mode = SpecialPanelMode::InletAir;
    panel.row = 0;
    panel.visible = true;
    // All four points are temperatures here, so rows 0 to 3 go straight into boxes 0 to 3, and the
    // last two boxes, which the flow modes disable, are opened for typing again.
    for (int i = 0; i < 4; ++i)
        panel.value[static_cast<std::size_t>(i)] = valueText(values(i), services);
    panel.enabled[2] = panel.enabled[3] = true;
    panel.xAxis = "temperatur";
    panel.yAxis = "temperatur";
    panel.infoText = "Inkommande temperatur";
    panel.xCaption = "Uteluft temperatur";
    panel.yCaption = "'Uteluft' temperatur vid luftintag";
    panel.explanation = joinLines(
        {"Värdena på indata 'C' och 'D' anger gränserna för den linjära delen.",
         "Inom denna del multipliceras utetemperaturen med en funktion så att temperatur enligt 'A' erhålls "
         "vid utetemp 'D' och vid punkt 'C' erhålls temperatur 'B'.",
         "när utetemp är över värdet 'D' är den resulterande utetemperaturen lika med 'A' och konstant.",
         "Lika så när utetemperaturen understiger värdet 'C' erhålls en utetemperatur på 'B' grader."});
}

void ChangeSpecialValue(SpecialInletPanel &panel, int box, const std::string &text, SpecialValues &values,
                        const Services &services) {
    // The text is kept even without focus, so a box filled by the program updates the panel but
    // leaves the special values alone.
    panel.value[static_cast<std::size_t>(box)] = text;
    if (!panel.valueFocused)
        return;
    const float v = vb::toSingle(NumValue(text, services));
    const int r = panel.row;
    // With the winter box checked, boxes 0 and 1 are stored crosswise, matching
    // ClickMoreFlowWinter: at row 4, typing in box 0 changes values(5) and typing in box 1 changes
    // values(4).
    if (box == 0 && panel.moreFlowWinter)
        values(r + 1) = v;
    else if (box == 1 && panel.moreFlowWinter)
        values(r) = v;
    else
        values(r + box) = v;
}

// An optional left empty carries no instruction for its control, which is different from false.
// For InletAir only the button's visibility is returned.
SpecialOptionEffects ClickSpecialOption(SpecialOption option, bool checked, std::int16_t systemType) {
    SpecialOptionEffects e;
    e.setButtonVisible = checked;
    if (option == SpecialOption::InletAir)
        return e;
    const bool outdoor = option == SpecialOption::OutdoorFlow;
    using A = AirControl;
    using Element = EditorElement<AirControl>;
    // The indoor and outdoor options exclude each other, so the one not clicked is switched off
    // with the rest and enabled again on unchecking.
    const Element other{outdoor ? A::indtcaf : A::outdtcaf};
    if (checked) {
        if (outdoor && systemType == 3)
            e.lowFlowCaption = "High level flow";
        e.uncheckAndDisable = {other, {A::DiffrentInAirTemp, 0}, {A::DiffrentInAirTemp, 1}, {A::TwoFS}};
        // FFnatt is left alone in one case, the outdoor option with system type 3.
        if (!outdoor || systemType != 3)
            e.uncheckAndDisable.push_back({A::FFnatt});
        e.lowFlowGroup = true;
        e.breakPointGroup = false;
        e.help42 = true;
        if (outdoor && systemType == 4)
            e.hygieneCaptions = std::array<std::string, 2>{"Max luftflöde dagtid", "Max luftflöde nattid"};
    } else {
        e.lowFlowGroup = false;
        if (outdoor)
            e.breakPointGroup = false;
        e.flowWarning = false;
        e.help42 = false;
        e.enable = {other, {A::DiffrentInAirTemp, 0}, {A::DiffrentInAirTemp, 1}, {A::TwoFS}, {A::FFnatt}};
        if (outdoor && systemType == 4)
            e.hygieneCaptions = std::array<std::string, 2>{"Luftflöde dagtid", "Luftflöde nattid"};
    }
    return e;
}

} // namespace qel
