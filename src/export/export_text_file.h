#pragma once
// The text file an export is written to, as the export windows ask the save dialog for one.
#include "export/curve_values.h"
#include "project/project_file_host.h"

#include <functional>
#include <optional>
#include <string>

namespace qel {

using SaveDialog = std::function<std::optional<std::string>(const SaveDialogRequest &)>;

// Asks for a "*.txt" file (filter text 829, title text 831). Nothing when there is no dialog, it was
// cancelled, or it was closed on the pattern itself.
std::optional<std::string> ChooseExportTextFile(const SaveDialog &dialog, const TextByNumber &text);

} // namespace qel
