/*
 * Keeps each flow's converted text and its base text in l/s m² in step, and builds the texts of
 * the calculated flow line. Typing parses the converted text into the base text, while choosing a
 * unit rebuilds the converted text from the base text. The unit slots are shared state: typing
 * takes its unit from them, so a slot must hold the right unit before the text is handled.
 */
#include "hvac/flow_fields.h"

#include "common/format_pattern.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "hvac/air_flow_units.h"
#include "platform/vb.h"

#include <algorithm>

namespace qel {

namespace {

void storeUnit(int slot, std::int16_t unit, FlowUnitSlots &units) {
    units(slot) = unit;
    if (slot == 3 || slot == 5)
        units(3) = units(5) = unit;
    if (slot == 4 || slot == 6)
        units(4) = units(6) = unit;
}

std::string convertedFromBase(const std::string &base, std::int16_t unit, const FlowFieldContext &c,
                              const Services &services) {
    // Unit 0 passes the text on as it stands, so a full flow keeps its five digits; other units
    // are shown with two.
    if (unit == 0)
        return base;
    return FormatAirFlowValue(
        ConvertAirFlowFromBase(NumValue(base, services), unit, c.floorArea, c.volume, c.percentBase), 2,
        services);
}

} // namespace

void TypeConvertedFlow(EditorFlowField &field, int slot, const std::string &text, const FlowUnitSlots &units,
                       const FlowFieldContext &c, const Services &services) {
    field.text = text;
    const std::int16_t u = units(slot);
    field.unit = u;
    field.exact.reset();
    // The base unit needs no parsing: the text is copied as typed, even when empty, and exact
    // stays unset, so base is then the only value.
    if (u == 0) {
        field.base = text;
        return;
    }
    const float q = ParseAirFlowValue(text, u, c.floorArea, c.volume, c.percentBase, services);
    // Only the text is rounded: in slot 2 a flow of 0.3527 l/s m² goes into base with two digits,
    // while exact keeps 0.3527.
    field.base = FormatAirFlowValue(q, flowDigits(slot), services);
    field.exact = q;
}

void ChangeFlowUnit(EditorFlowField &field, int slot, std::int16_t unit, FlowUnitSlots &units,
                    const FlowFieldContext &c, const Services &services) {
    storeUnit(slot, unit, units);
    field.unit = unit;
    field.text = convertedFromBase(field.base, units(slot), c, services);
}

float CalcAutoMaxFlow(float supplyTemp, const std::function<float(float)> &calcAirFlows) {
    // This result is dropped; the call matters only through what calcAirFlows may keep for the
    // next one.
    calcAirFlows(supplyTemp);
    return calcAirFlows(supplyTemp);
}

std::string ChangeFullFlowUnit(EditorFlowField &field, std::int16_t unit, FlowUnitSlots &units, bool autoFlow,
                               const std::string &lowerSupplyTemp,
                               const std::function<float(float)> &autoMaxFlow, const std::string &unitText,
                               const FlowFieldContext &c, const Services &services) {
    units(1) = unit;
    field.unit = unit;
    if (autoFlow) {
        // The new base must be in place before the conversion below reads it, and exact is cleared
        // because it belonged to the typed flow replaced here.
        const float q = autoMaxFlow(vb::toSingle(NumValue(lowerSupplyTemp, services)));
        field.base = FormatAirFlowValue(q, 2, services);
        field.exact.reset();
    }
    // A converted text rounded for display does not replace the full value typed before.
    field.text = convertedFromBase(field.base, unit, c, services);
    return autoFlow ? field.text + " " + unitText : std::string();
}

std::string FullFlowInBaseMessage(const EditorFlowField &field, const FlowFieldContext &c,
                                  const Services &services) {
    const float q = ParseAirFlowValue(field.text, field.unit, c.floorArea, c.volume, c.percentBase, services);
    return "Fullflödet= i detta fallet = " + Format(q, "0.00", services.numberFormat()) + " l/s.m2";
}

CalculatedFlowLine NecessaryFlowTexts(float q, std::int16_t unit, const FlowFieldContext &c,
                                      const Services &services) {
    CalculatedFlowLine line;
    line.set = true;
    line.base = FormatAirFlowValue(q, 2, services);
    // The percent base is the flow itself, so "%" reads 100.
    line.converted =
        unit == 0 ? line.base
                  : FormatAirFlowValue(ConvertAirFlowFromBase(q, unit, c.floorArea, c.volume, q), 2, services);
    return line;
}

CalculatedFlowLine CalculateNecessaryFlow(std::int16_t systemType, std::int16_t unit, FlowUnitSlots &units,
                                          float hygieneDay, float hygieneNight,
                                          const std::function<float()> &calcVav, const std::string &unitText,
                                          const FlowFieldContext &c, const Services &services) {
    CalculatedFlowLine line;
    // Type 5 reads "0" in whatever unit, without touching slot 0. A type outside 1 to 5 leaves the
    // line unset, with empty texts and no caption.
    if (systemType == 5) {
        line.set = true;
        line.base = line.converted = "0";
    } else if (systemType >= 1 && systemType <= 4) {
        // Type 4 takes the larger hygiene flow, so 0.35 by day and 0.1 by night give 0.35, and
        // calcVav is not called.
        const float q = systemType == 4 ? std::max(hygieneNight, hygieneDay) : calcVav();
        line = NecessaryFlowTexts(q, unit, c, services);
        units(0) = unit;
    }
    if (line.set)
        line.caption = line.converted + " " + unitText;
    return line;
}

} // namespace qel
