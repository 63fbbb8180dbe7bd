#pragma once
// The engine's run outcome as the results window tells it. Apart from the window itself: the engine's
// headers and the program state's cannot meet in one file.
#include <cstdint>
#include <functional>
#include <string>

namespace qel {

struct RunOutcome;
struct RunReport;

// A run that completed, with or without warnings, is shown; a failed one gives its reason in the user's
// language.
RunReport runReportOf(const RunOutcome &outcome, const std::function<std::string(std::int16_t)> &textOf);

} // namespace qel
