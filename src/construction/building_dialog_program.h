#pragma once
// What the building dialog works with besides the project it edits: the envelope summary, its part
// dialogs' working copies, the language, the envelope-dialog mode, the day type shown, the main module's
// UA figures and open flag, the runs its OK asks for, the shading device dialog's program part, and the
// services its boxes and messages use.
#include "common/required_function.h"
#include "common/services.h"
#include "construction/page_print.h"
#include "platform/offset_array.h"

#include <cstdint>
#include <functional>
#include <string>

class QWidget;

namespace qel {

class ConstructionHost;
struct ConstructionWindowsState;
class Language;
class Prompt;
struct SolarShadeProgram;
class UmClass;
class UvalBaseType;
class WindowDesktop;
struct EnvelopeWorkingCopies;
struct Project;

struct BuildingDialogProgram {
    UmClass &summary;
    EnvelopeWorkingCopies &copies;
    RequiredFunction<Language &()> language;      // the chosen one when asked
    RequiredFunction<std::int16_t()> programYear; // the year of the rules the project follows
    ConstructionHost &constructionHost;           // the envelope values of the project and of the dialog
    // The envelope dialog in use: 2 while the building dialog is open, 0 after.
    RequiredFunction<void(std::int16_t)> setEnvelopeDialogMode;
    std::int16_t &envelopeDialogMode; // the same mode as it stands, for the dialogs that add to it
    UvalBaseType &slabSettings;       // the settings' slab calculator inputs, with that mode
    RequiredFunction<int()> dayType;
    vb::OffsetArray<float, 0, 12> &mainUA; // W/K: 6 opaque envelope, 8 windows and doors
    std::int16_t &mainDialogActive;
    // The special-values button's four captions.
    const vb::OffsetArray<std::string, 0, 3> &specialValueCaptions;
    const std::int16_t &checkChange; // the setting: a changed value is asked about
    // One run of the open project, for each run OK asks for.
    RequiredFunction<void(const std::string &startedFrom)> run;
    RequiredFunction<void()> resultsStale;
    // The project the building dialog edits, which its part dialogs read and write beside their copies.
    Project &project;
    // The sun tables the climate has loaded, one decimal digit each (ones, tens, hundreds): 1 loaded.
    RequiredFunction<int()> sunTablesLoaded;
    // The regulation texts' window, linking to the settings' address of the building authority.
    RequiredFunction<void()> showRegulationText;
    // The project's change stamp, after a change the dialog made at once.
    RequiredFunction<void()> stamp;
    // The main window's menus locked while the dialog is open.
    RequiredFunction<void()> menusBusy;
    // The main window's menus follow the envelope dialogs' open flag.
    RequiredFunction<void()> menusChanged;
    // The shading device dialog's program part, asking through the prompt given, for the part dialogs
    // that open it.
    RequiredFunction<SolarShadeProgram(Prompt &prompt)> solarShade;
    // The texts, number format and prompt of the dialog and its part dialogs.
    Services services;
    // The dialog and its part dialogs as the program keeps them: one of each, their session outliving them.
    ConstructionWindowsState &windows;
    // The leak calculator, in the one window the program keeps of it; `transfer` takes its figures back.
    RequiredFunction<void(std::function<void(const std::string &equal, const std::string &at20)> transfer,
                          const Services &services, QWidget *owner)>
        leakCalculator;
    // The main window the dialog and its part dialogs stand centred on.
    WindowDesktop &desktop;
    // The summary's and the thermal-bridge editor's printouts.
    ConstructionPagePrint pagePrint;
};

} // namespace qel
