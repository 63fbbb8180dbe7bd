#pragma once
// The names of the detailed fan schedules of both day types ride in the project file's stamp text. Their
// own place in the day-type blocks holds bare characters without a length, which a reader can only take
// back when it already knows the length, so the writer leaves that place empty; every reader reads the
// stamp text whole and drops it, so older readers accept the file unchanged.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace qel {

using FanScheduleNames = std::array<std::string, 2>; // weekday, holiday

// The stamp text alone when both names are empty (the file is then as it always was); otherwise the
// stamp, a marker and the two names, each with its "\" and ";" escaped by a "\".
std::string StampTextWithFanNames(std::string_view stamp, const FanScheduleNames &names);
// The names a stamp text carries; nothing for a text without the marker or with a damaged tail.
std::optional<FanScheduleNames> FanNamesOfStampText(std::string_view text);

} // namespace qel
