#pragma once
// Opens a document the program wrote with the desktop's default application. One replaceable hook answers
// for every caller: a test or a run without a desktop sets it; the desktop opens the file when it is empty.
#include <functional>
#include <string>

namespace qel {

using OpenDocumentHook = std::function<void(const std::string &path)>;
OpenDocumentHook &openDocumentHook();

void openDocument(const std::string &path);

} // namespace qel
