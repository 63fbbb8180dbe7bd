#include "printing/form_header_number.h"

#include "platform/vb.h"

namespace qel {

std::string PrintFormHeaderNumber(int kind, int variable, int selection, const FormHeaderInputs &inputs,
                                  std::int16_t PrintPageNr) {
    if (kind < 0 || kind > 29)
        throw vb::SubscriptOutOfRange();
    if (kind == 0)
        return inputs.Ps_AktuelProjectFile;
    if (kind == 1) {
        if (inputs.Pv_ChangeTime == kNewProjectChangeTime)
            return inputs.newProjectStampText;
        return vb::CStr(inputs.Pv_ChangeTime);
    }
    if (kind == 2)
        return PrintPageNr >= 1 ? vb::CStr(static_cast<std::int32_t>(PrintPageNr)) : std::string();
    if (kind == 3) {
        // A stored path may hold backslashes; a project never saved holds the new-project text.
        const std::string &path = inputs.Ps_AktuelProjectFile;
        const std::size_t slash = path.find_last_of("/\\");
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }
    if (kind >= 4 && kind <= 14)
        return inputs.Bs_beskriv[static_cast<size_t>(kind - 4)];
    if (kind == 15 && inputs.optionalReportValue)
        return inputs.optionalReportValue(variable, selection);
    return "target=" + vb::CStr(static_cast<std::int32_t>(kind));
}

} // namespace qel
