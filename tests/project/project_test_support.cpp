#include "project_test_support.h"

#include "settings/program_settings.h"
#include "settings/settings_globals.h"

namespace qeltest {

void setLanguageText(int n, const std::string &text) {
    qel::popt().Language().setStrings(n, text);
}

} // namespace qeltest
