#pragma once
// The start-up's two windows as the user sees them: the first-start window and the settings-file chooser,
// each shown modeless while the start-up waits in a local event loop for the answer.
#include "platform/qt/form.h"
#include "settings/startup_windows.h"
#include "ui/forms/first_window.h"
#include "ui/forms/ini_file_selector.h"

namespace qel {

class QtStartupWindows : public StartupWindows {
public:
    FirstWindowAnswer showFirstWindow(const std::string &rootDir, ProgramSettings &settings,
                                      std::int16_t &chosen) override;
    IniFileSelectorAnswer showIniFileSelector(const IniFileSelectorTexts &texts,
                                              std::int16_t &chosen) override;

    // The windows and their variables, which outlive each showing.
    plat::FormSlot<FirstWindow> firstWindow;
    plat::FormSlot<IniFileselector> iniFileSelector;
};

} // namespace qel
