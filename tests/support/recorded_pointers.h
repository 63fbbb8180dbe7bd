#pragma once
// A main window that does nothing but keep each mouse pointer set on it, in turn (0 normal, 11 the
// hourglass), for the cases that ask when a window holds the hourglass.
#include "common/main_window_interface.h"

#include <string>
#include <vector>

namespace qeltest {

class RecordedPointers : public qel::MainWindowControls {
public:
    void setResultsWindowEnabled(bool) override {}
    void runResultsView(qel::ResultsView) override {}
    void setMousePointer(int pointer) override { set.push_back(pointer); }
    void setMainWindowVisible(bool) override {}
    void setMenuEnabled(const std::string &, bool) override {}
    void setMenuVisible(const std::string &, bool) override {}
    bool menuChecked(const std::string &) const override { return false; }
    void unloadStartWindow() override {}
    std::vector<int> set;
};

} // namespace qeltest
