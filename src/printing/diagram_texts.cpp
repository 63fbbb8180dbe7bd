/*
 * Builds the rounded value label of a curve and shows a curve's error through the call's prompt.
 */
#include "printing/diagram_texts.h"

#include "common/prompt.h"
#include "platform/vb.h"
#include "results/result_support.h"

namespace qel {

std::string TemperatureLabel(float value, const NumberFormat &format) {
    // Int rounds downwards, so halves rise below zero too: -0.25 becomes -2.5 + 0.5 = -2, thus
    // -0.2.
    const double rounded = vb::Int(static_cast<double>(value) * 10 + 0.5) / 10;
    return vb::CStr(rounded, format.decimalSign);
}

void ReportCurveError(DiagramCall &c, const std::exception &e, std::int16_t textNumber, const char *title) {
    c.mousePointerToDefault();
    c.prompt.messageBox(c.texts.Strings(textNumber) + "\n" + e.what(), MsgButtons::OK, MsgIcon::Exclamation,
                        title);
}

} // namespace qel
