#include "startup/program_project_file_host.h"

#include "common/program_services.h"
#include "common/prompt.h"

namespace qel {

void ProgramProjectFileHost::message(const std::string &text, const std::string &title) {
    currentPrompt().messageBox(text, MsgButtons::OK, MsgIcon::None, title);
}

} // namespace qel
