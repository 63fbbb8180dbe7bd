#pragma once
// The main window as the program's procedures reach it: the windows implement it, start-up holds the
// installed one, so the procedures run headless.
#include <string>

namespace qel {

// The results window's view commands.
enum class ResultsView { EnergyBars, PowerBars, Duration, System };

// What the procedures do to the main window, the results window and the start window.
class MainWindowControls {
public:
    virtual ~MainWindowControls() = default;
    // The results window `res`, created when needed.
    virtual void setResultsWindowEnabled(bool enabled) = 0;
    virtual void runResultsView(ResultsView view) = 0;
    // The main window `Grunden`: mouse pointer (0 default, 11 hourglass), visibility and menus by name.
    virtual void setMousePointer(int pointer) = 0;
    virtual void setMainWindowVisible(bool visible) = 0;
    virtual void setMenuEnabled(const std::string &name, bool enabled) = 0;
    virtual void setMenuVisible(const std::string &name, bool visible) = 0;
    virtual bool menuChecked(const std::string &name) const = 0;
    // Unloads the start window `Present`; nothing when it is not loaded.
    virtual void unloadStartWindow() = 0;
};

} // namespace qel
