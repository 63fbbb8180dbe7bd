#pragma once
// Helpers of the project tests.
#include <string>

namespace qeltest {

// Sets text n of the settings object's language table (creating the settings object when needed).
void setLanguageText(int n, const std::string &text);

} // namespace qeltest
