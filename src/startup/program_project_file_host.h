#pragma once
// The project files bound to the program: their messages go to the program's prompt, and a project read or
// saved is activated (checked and calculated). Everything else keeps the defaults until a window installs
// its own handling.
#include "project/project_file_host.h"

namespace qel {

class ProgramProjectFileHost : public ProjectFileHost {
public:
    void message(const std::string &text, const std::string &title) override;
    void activate(bool titlesFromFile, bool interactive) override;
};

} // namespace qel
