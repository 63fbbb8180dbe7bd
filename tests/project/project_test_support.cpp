#include "project_test_support.h"

#include "settings/program_settings.h"
#include "settings/settings_globals.h"

#include <stdexcept>

namespace qeltest {

void setLanguageText(int n, const std::string &text) {
    qel::popt().Language().setStrings(n, text);
}

void setMachineDecimalSign(const std::string &sign) {
    qel::popt().SDECIMAL = sign;
}

void ProjectFileTest::SetUp() {
    setMachineDecimalSign(".");
    qel::ProjectFileServices &s = qel::projectFileServices();
    s.read.message = [this](const std::string &text, const std::string &) { messages.push_back(text); };
    s.read.askYesNo = [](const std::string &, const std::string &) { return true; };
    s.read.showMessageUnlessQuiet = [this](const std::string &text) { messages.push_back(text); };
    s.warning = [this](const std::string &text, const std::string &) { warnings.push_back(text); };
    s.readClimateFile = [this](std::int32_t site) {
        if (failClimate)
            throw std::runtime_error("no climate file for site " + std::to_string(site));
        climatesRead.push_back(site);
    };
}

std::string ProjectFileTest::bytesOfOpenProject(const std::string &target) {
    qel::ProjectOutside x = qel::CaptureOutside();
    return qel::ProjectFileBytes(qel::OpenProjectParts(x), target);
}

} // namespace qeltest
