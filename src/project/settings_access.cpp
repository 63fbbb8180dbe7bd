#include "project/settings_access.h"

#include "settings/program_settings.h"
#include "settings/settings_globals.h"

namespace qel {

std::string machineDecimalSign() {
    const std::string &s = popt().SDECIMAL;
    return s.empty() ? "." : s;
}

} // namespace qel
