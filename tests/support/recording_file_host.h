#pragma once
// A project files' host that keeps what a read or save says, for the tests to read back.
#include "project/project_file_host.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qeltest {

class RecordingFileHost : public qel::ProjectFileHost {
public:
    void message(const std::string &text, const std::string &) override { said.push_back(text); }
    void showMessageUnlessQuiet(const std::string &text) override { said.push_back(text); }
    void warning(const std::string &text, const std::string &) override { said.push_back(text); }
    void readClimateFile(qel::ClimateGlobals &, qel::ClimateHost &, std::int32_t) override {}
    std::vector<std::string> said;
};

} // namespace qeltest
