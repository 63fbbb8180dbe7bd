#pragma once
// What the shared helpers need from the rest of the program: the machine's number format and the
// separators the settings object holds, the language texts, the system beep, the automatic-calculation
// flag and the sudden end of the program. The subsystems that own these install them at start-up; until
// then the defaults below answer, so the helpers work (and are tested) on their own.
// One set per program state.
#include "common/number_locale.h"
#include "common/program_services.h"

#include <cstdint>
#include <functional>
#include <string>

namespace qel {

// The separators of the settings object (`popt`): SDECIMAL the decimal sign, SDECIMALINV the other of ","
// and ".", STHOUSAND the thousands separator, SMONDECIMALSEP and SMONTHOUSANDSEP those of money amounts.
struct DecimalSettings {
    std::string SDECIMAL = ".";
    std::string SDECIMALINV = ",";
    std::string STHOUSAND = ",";
    std::string SMONDECIMALSEP = ".";
    std::string SMONTHOUSANDSEP = ",";
};

// The separators as the settings object derives them from a number format.
DecimalSettings decimalSettingsOf(const NumberFormat &format);

struct HelperServices {
    // The regional number format as the platform reports it now. Default: "." and ",".
    std::function<NumberFormat()> machineNumberFormat;
    // popt's separators. Default: derived from machineNumberFormat.
    std::function<DecimalSettings()> decimalSettings;
    // Language text number n. Default: the empty text.
    std::function<std::string(int)> languageText;
    // MessageBeep with a sound type (64 = information). Default: silent.
    std::function<void(unsigned)> messageBeep;
    // `AutoCalcActive`: non-zero while the automatic calculation window works. Default: 0.
    std::function<std::int16_t()> autoCalcActive;
    // Ends the program: the windows are asked to close normally (so nothing unsaved is lost without the
    // main window's own question) and the callers stop their work. Default: only records the request,
    // which start-up and the waits check. The window side installs one that also closes the main window.
    std::function<void()> endProgramNow;

    // Set by every end request; whoever is waiting or starting checks it and stops.
    bool endRequested = false;
};

// The installed services of the current program state, every missing one filled with its default.
HelperServices &helperServices();
// Fills every missing service of s with its default.
HelperServices &withDefaults(HelperServices &s);

// Convenience readers of the services.
NumberFormat machineNumberFormat();
DecimalSettings currentDecimalSettings();
std::string languageText(int number);

// Asks the program to end (through the installed endProgramNow) and records the request.
void requestProgramEnd();
// Whether an end was requested in this program state.
bool programEndRequested();

} // namespace qel
