#pragma once
// What the shared helpers need from the rest of the program: the machine's number format and the
// separators the settings object holds, the language texts, the system beep, the automatic-calculation
// flag and the sudden end of the program. The subsystems that own these install their implementations at
// start-up; until then the defaults below answer, so the helpers work (and are tested) on their own.
// One set per program state.
#include "common/number_locale.h"
#include "common/program_services.h"

#include <cstdint>
#include <memory>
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

// The machine's number format, the settings object's separators and the language texts. The settings
// install theirs when the settings object is made; until then these defaults answer.
class LocaleTexts {
public:
    virtual ~LocaleTexts() = default;
    // The regional number format as the platform reports it now. Default: "." and ",".
    virtual NumberFormat machineNumberFormat() { return NumberFormat{}; }
    // popt's separators. Default: derived from machineNumberFormat.
    virtual DecimalSettings decimalSettings() { return decimalSettingsOf(machineNumberFormat()); }
    // Language text number n. Default: the empty text.
    virtual std::string languageText(int) { return {}; }
};

// The system beep, the automatic-calculation flag and the sudden end of the program, as the windows make
// them. Until the windows install theirs these defaults answer.
class ProgramControl {
public:
    virtual ~ProgramControl() = default;
    // MessageBeep with a sound type (64 = information). Default: silent.
    virtual void messageBeep(unsigned) {}
    // `AutoCalcActive`: non-zero while the automatic calculation window works. Default: 0.
    virtual std::int16_t autoCalcActive() { return 0; }
    // Ends the program: the windows are asked to close normally (so nothing unsaved is lost without the
    // main window's own question) and the callers stop their work. Default: nothing more than the request
    // that requestProgramEnd records, which start-up and the waits check.
    virtual void endProgramNow() {}
};

struct HelperServices {
    std::shared_ptr<LocaleTexts> texts = std::make_shared<LocaleTexts>();
    std::shared_ptr<ProgramControl> control = std::make_shared<ProgramControl>();

    // Set by every end request; whoever is waiting or starting checks it and stops.
    bool endRequested = false;
};

// The services of the current program state.
HelperServices &helperServices();

// Convenience readers of the installed state's services. Start-up defines them, and only start-up and the
// windows call them: a model is handed its Services (common/services.h).
NumberFormat machineNumberFormat();
DecimalSettings currentDecimalSettings();
std::string languageText(int number);
void messageBeep(unsigned type);
std::int16_t autoCalcActive();

// Records the request to end the program and asks the installed control to end it.
void requestProgramEnd();
// Whether an end was requested in this program state.
bool programEndRequested();

} // namespace qel
