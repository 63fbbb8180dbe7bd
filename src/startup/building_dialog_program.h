#pragma once
// What the building dialog works with besides the project it edits: the envelope summary, its part
// dialogs' working copies, the language, the envelope-dialog mode, the day type shown, the main module's
// UA figures and open flag, and the runs its OK asks for.
#include "platform/offset_array.h"

#include <cstdint>
#include <functional>
#include <string>

namespace qel {

class ConstructionHost;
class Language;
class UmClass;
class UvalBaseType;
struct EnvelopeWorkingCopies;
struct Project;

struct BuildingDialogProgram {
    UmClass &summary;
    EnvelopeWorkingCopies &copies;
    std::function<Language &()> language;         // the chosen one when asked
    std::function<std::int16_t()> programYear;    // the year of the rules the project follows
    ConstructionHost *constructionHost = nullptr; // the envelope values of the project and of the dialog
    // The envelope dialog in use: 2 while the building dialog is open, 0 after.
    std::function<void(std::int16_t)> setEnvelopeDialogMode;
    std::int16_t &envelopeDialogMode; // the same mode as it stands, for the dialogs that add to it
    UvalBaseType &slabSettings;       // the settings' slab calculator inputs, with that mode
    std::function<int()> dayType;
    vb::OffsetArray<float, 0, 12> &mainUA; // W/K: 6 opaque envelope, 8 windows and doors
    std::int16_t &mainDialogActive;
    // The special-values button's four captions.
    const vb::OffsetArray<std::string, 0, 3> &specialValueCaptions;
    const std::int16_t &checkChange; // the setting: a changed value is asked about
    // One run of the open project, for each run OK asks for; the building dialog's own hook goes first.
    std::function<void(const std::string &startedFrom)> run;
    std::function<void()> resultsStale;
    // The project the building dialog edits, which its part dialogs read and write beside their copies.
    Project &project;
    // The sun tables the climate has loaded, one decimal digit each (ones, tens, hundreds): 1 loaded.
    std::function<int()> sunTablesLoaded;
    // The settings' address of the building authority, which the regulation texts link to.
    std::function<std::string()> authorityAddress;
};

BuildingDialogProgram openProjectBuildingDialogProgram();

} // namespace qel
