#pragma once
// What the report generator's lists offer: the field separators, the definitions and diagram files of the
// reports folder, and the hint of its start panel.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qel::reports {

inline constexpr int kFirstSeparatorCode = 33;
inline constexpr int kLastSeparatorCode = 254;

// One entry per character code 33 to 254 (UTF-8), the character, " (", three digits and ")": "! (033)".
std::vector<std::string> separatorEntries();
// The entry of a separator given in UTF-8 (its code - 33); -1 when it is no single character of the list.
int separatorIndex(std::string_view sign);
// The separator (UTF-8) of an entry; empty for an index outside the list.
std::string separatorOfIndex(int index);

// Where a candidate separator (UTF-8) first stands in a name the definition file stores, as the title of
// the message that tells so ("Name of template name nr 2"); empty when it stands nowhere. Looked at in
// order: each variable's reference name, code string and catalogue line, each compare file, each
// diagram's template name and then the texts of its levels, bar by bar within each level.
std::string splitSignLocation(const struct ReportDefinition &d, std::string_view sign);
inline constexpr std::string_view kSplitSignFound = "This sign is found in a variablename please change!";

// The files of folder whose names end with extension (".QELReport"), by name, without the folder. A
// folder that cannot be listed gives none.
std::vector<std::string> filesWithExtension(const std::filesystem::path &folder, std::string_view extension);
// The names without their extension.
std::vector<std::string> withoutExtension(const std::vector<std::string> &names);

// The start panel's hint: whether the list holds a definition.
std::string startHint(bool anyDefinition);

// The default name of the written document.
inline constexpr std::string_view kDefaultReportName = "QELOutfile.doc";

} // namespace qel::reports
