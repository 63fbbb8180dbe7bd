#pragma once
// The two windows the settings start-up waits on: the first-start window and the settings-file choice
// window. The window side shows each modeless and waits in a local event loop until the user answers;
// tests answer from a script. Start-up sets IniDirChosen to 0 before each call; the windows' buttons set
// it as their Parts say.
#include <array>
#include <cstdint>
#include <string>

namespace qel {

class ProgramSettings;

class StartupWindows {
public:
    virtual ~StartupWindows() = default;

    struct FirstWindowAnswer {
        // "Start": the user pressed Yes (IniDirChosen became 1) and starts in the folder shown;
        // "Selected": the user confirmed the folder in RootDir with ok; "End": the user ends the program.
        std::string StatusString = "Start";
        // The text of the window's RootDir box: the folder the program starts in.
        std::string RootDir;
    };
    // Shows the first-start window with the program folder rootDir, waits for the answer and unloads the
    // window. Its ok button, with the default-place box ticked, has made the chosen folder the settings'
    // SROOTDIR (and SROOTDIRTOT); its language flags have switched the start texts. chosen is the
    // start-up's IniDirChosen, which the window's buttons set.
    virtual FirstWindowAnswer showFirstWindow(const std::string &rootDir, ProgramSettings &settings,
                                              std::int16_t &chosen) = 0;

    struct IniFileSelectorTexts {
        std::array<std::string, 4> Info;  // labels Info(0..3)
        std::array<std::string, 3> Chois; // buttons Chois(0..2)
        std::string Force;                // check box caption
    };
    struct IniFileSelectorAnswer {
        std::string StatusString; // "0", "1" or "2": the button pressed
        std::int16_t Force = 0;   // the check box, 0 or 1
    };
    // Shows the settings-file choice window filled with the texts, waits for a button (which sets chosen,
    // the start-up's IniDirChosen) and unloads it.
    virtual IniFileSelectorAnswer showIniFileSelector(const IniFileSelectorTexts &texts,
                                                      std::int16_t &chosen) = 0;
};

} // namespace qel
