#pragma once
// The program initialisation: once per run, after the settings object and its language exist and before
// the first project is read or calculated. It gives the main module's variables their first values,
// creates the shared model objects, checks the machine's decimal sign, reads the data
// libraries and the reference climates, copies the settings into the registry, fills the fixed default
// tables and builds the default project.
//
// A step that fails is reported and the rest of the start-up still runs; only a failure while the
// objects are created (or the user's own choice to end at the decimal-sign question) stops it early.

#include <memory>
#include <string>
#include <vector>

namespace qel {

struct PrinterEnumeration {
    std::vector<std::string> deviceNames; // in the system's order
    std::string defaultDeviceName;
};

// What start-up asks of the windows. Until the windows install theirs the defaults answer: no printers
// are listed, no progress is shown and the default project is the built-in one.
class StartWindows {
public:
    virtual ~StartWindows() = default;
    // The installed printers.
    virtual PrinterEnumeration installedPrinters() { return {}; }
    // The caption of the start window's progress label (VadSker).
    virtual void showProgress(const std::string &) {}
    // Builds the default project of the kind (0 the general one): NewProject.
    virtual void newProject(int kind);
    // Activates the project just built, as the start window does when it loads: the envelope check, the
    // title and two runs.
    virtual void activateProject();
};

struct InitProgramGlobals {
    std::shared_ptr<StartWindows> windows = std::make_shared<StartWindows>();

    // The last run: every problem reported, the steps this build could not do yet, and whether the last
    // step was reached.
    std::vector<std::string> problems;
    std::vector<std::string> notAvailable;
    bool completed = false;
};
InitProgramGlobals &initProgram();

void InitProgram();

// The installed printers into the main module's printer list and the default one's index, once after
// each initialisation; what prints or chooses a printer calls it before it reads the list.
void ListPrintersWhenNeeded();

} // namespace qel
