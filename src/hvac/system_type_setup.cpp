/*
 * Adjusts one day type's working copies to a system type, leaving other types' settings untouched,
 * and formats flow values as text with the given decimal sign.
 */
#include "hvac/system_type_setup.h"

#include "platform/vb.h"

namespace qel {

void ApplySystemTypeSetUp(SystemFileCopies &ws, int d, int type) {
    switch (type) {
    case 1:
        ws.InvalueHyg[d][1] = 0;
        ws.FlowExcText[d][3] = "0";
        ws.FlowExcSwitch[d][3] = 0;
        break;
    case 2:
        // vbTrue is stored as -1, so test for non-zero, not 1.
        ws.MinFlowExc[d] = vb::vbTrue;
        break;
    case 3:
        ws.ACForm[d] = vb::vbTrue;
        break;
    case 4:
    case 5:
        ws.ForcedNightCoolForm[d] = 0;
        break;
    default:
        break;
    }
}

std::string FlowValueText(float value, std::string_view decimalSign) {
    return vb::CStr(value, decimalSign);
}

} // namespace qel
