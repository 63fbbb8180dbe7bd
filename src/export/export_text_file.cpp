/*
 * Turns each way of not naming a file, from a missing dialog to the untouched pattern, into
 * nullopt, so callers need one test before writing.
 */
#include "export/export_text_file.h"

namespace qel {

std::optional<std::string> ChooseExportTextFile(const SaveDialog &dialog, const TextByNumber &text) {
    if (!dialog)
        return std::nullopt;
    SaveDialogRequest request;
    request.fileName = "*.txt";
    request.filter = text(829);
    request.defaultExt = "txt";
    request.title = text(831);
    std::optional<std::string> file = dialog(request);
    if (!file || file->empty() || *file == "*.txt")
        return std::nullopt;
    return file;
}

} // namespace qel
