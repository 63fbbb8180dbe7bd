#include "startup/decimal_sign_check.h"

#include "common/date_text_utils.h"
#include "common/format_pattern.h"
#include "common/helper_services.h"
#include "common/number_locale.h"
#include "common/text_no.h"
#include "platform/vb.h"
#include "settings/user_messages.h"
#include "startup/main_window_state.h"
#include "startup/program_prompt.h"

namespace qel {

// The machine's number notation against the program's own reading of it. The two readings agree for
// every notation the locale layer reports, so the question never comes up; an unusual decimal sign is
// pointed out.
void CheckDecimalSignAtStart() {
    const NumberFormat format = machineNumberFormat();
    const std::string S = vb::CStr(1.1, format.decimalSign);
    const size_t signLength = detail::characterLength(S, 1);
    const std::string D = S.substr(1, signLength);
    const std::string F = Format(1.1, "0.0", format);
    if (readLocaleNumber(S, format) != readLocaleNumber(F, format)) {
        const std::string quote = "’";
        const std::string message = languageText(TextNo(1416)) + quote + D + quote + "\n" +
                                    languageText(TextNo(1417)) + "\n" + languageText(TextNo(1418));
        if (askUser(message, MsgButtons::YesNo, MsgIcon::None, languageText(TextNo(1419))) == MsgResult::No)
            EndProgram();
    }
    if (D != "." && D != ",")
        askUser(languageText(TextNo(1420)) + "\n\n" + languageText(TextNo(1421)), MsgButtons::OK,
                MsgIcon::None, languageText(TextNo(1419)));
}

} // namespace qel
