#pragma once
// What the program options dialog computes and stores, without its window: the values it shows when it
// opens, the rules of its number fields, the list of its folders-and-files page, the language files it
// offers, and the OK step that writes everything back. The dialog edits a copy (ProgramOptionValues) and
// OK writes it only after every number field has been read, so a mistyped number loses nothing.
#include "settings/adress.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

class ProgramSettings;
struct Project;
struct MainModuleGlobals;

// ---- Number fields

// The text of a number field read with either decimal sign; blanks around it are allowed, an empty text
// is 0. Nothing when the text is not wholly a number.
std::optional<double> ReadOptionNumber(std::string_view text);

// The power-scale box keeps a whole number from 1 to 20000: a text that is no number becomes "0", and a
// number outside that range (so also that "0") becomes "40".
std::string ValidPowerScaleText(std::string_view text);

// Weekdays per week from the typed value: limited to 0..7; the rest of the week is holidays.
struct WeekSplit {
    float weekdays = 0;
    float holidays = 0;
};
WeekSplit WeekSplitFor(double typed);

// The start-code list: entry 0 "choose at start", 1 and 2 the two named starts, 3..22 the code itself.
inline constexpr int kStartCodes = 23;
std::string StartCodeText(int index);

// ---- Folders and files page

struct FolderPageEntry {
    int listText;          // language text of the list line; 0 when fixedText is used
    const char *fixedText; // the list line without a language text
    int slot;              // slot of the folder table
    int explanation;       // language text of the explanation
    const char *nameKey;   // text name of the table entry; nullptr when the entry has none
    bool readButton;       // the read button is offered
};
// The 21 lines of the list, in list order. The third typical start project is not offered.
const std::vector<FolderPageEntry> &FolderPageEntries();
// The line that reads a file at once: the heat-plant data file.
inline constexpr int kHeatPlantSlot = 16;

// The path the read button reads: folder, "/", and the file name with the language placeholder filled.
std::string HeatPlantReadPath(const std::string &dir, const std::string &fileName,
                              const std::string &language);

// ---- Language and region page

// At most this many language files are offered.
inline constexpr int kLanguageChoices = 9;
struct LanguageChoice {
    std::string name;           // the file name up to its first "."
    std::filesystem::path flag; // "<name>.ico" beside it; empty when there is none
};
// The "*.cod" files of the folder (extension in any letter case), by file name so the order does not
// depend on the file system; at most kLanguageChoices.
std::vector<LanguageChoice> LanguageChoices(const std::filesystem::path &folder);
// The index of the choice naming the current language, ignoring letter case; -1 when none does.
int CurrentLanguageChoice(const std::vector<LanguageChoice> &choices, const std::string &current);

// The word that, at the start of the command line, shows the text-number box.
inline constexpr std::string_view kDeveloperWord = "Pyramide";
// The first eight characters of the command line equal the developer word exactly.
bool DeveloperWordGiven(std::string_view commandLine);

// ---- Printer

// A printer reports its page height in twips; a freshly chosen one may report a small value at first.
// Reads again while it is below 1000, at most `attempts` times, and returns the last value read.
double SettledPageHeight(const std::function<double()> &readHeight, int attempts = 50);

// ---- The dialog's copy

struct ProgramOptionValues {
    // General page
    std::string Vdag, FreeSolar, FreePerson;
    int WorkingMode = 0;
    bool CurvesAsBars = false, AdvanceUser = false;
    std::array<bool, 3> Memkurv{}; // balance, room, outdoor curve
    std::string effskala;
    bool manualScale = false;
    bool lines = false, Raster = false, HourScale = false, Symetri = false;
    bool showmeny = false, showmaxandmin = false;
    bool ShowNoClimateSystem = false, ShowBuildingNetNeed = false, NewStart = false;
    // Indoor-temperature diagram page: boxes 0..9, and the five curve colours (&HBBGGRR)
    std::array<bool, 10> Diag_m2{};
    std::array<std::int32_t, 5> Co{};
    // Switches kept out of sight
    bool color = false, Auto_view = false, Check_change = false, Auto_calc = false, toolbar = false;
    std::string Klimat_dir;
    std::string Axelstart;
    // Page layout: top, right, left, bottom as shown
    std::array<std::string, 4> valm;
    bool Sel_printer = false;
    // Language and region: 0 map, 1 list, -1 neither chosen
    int RegSel = 0;
    // Folders and files: working copies of every slot of the folder table
    std::array<std::shared_ptr<AdressSpec>, Adress::kSlots> folders;
};

// The values as the dialog shows them when it opens.
ProgramOptionValues ReadProgramOptions(ProgramSettings &settings, const Project &project);

// A number field that could not be read: its name in the dialog and the text typed.
struct OptionFieldError {
    std::string field;
    std::string text;
};

// OK: reads every number field first; when one cannot be read, nothing is stored and the field is named.
// Otherwise stores every value and returns true in projectChanged when a project value changed (the
// weekdays or the two free-heat limits), so the caller renews the change stamp.
struct OptionApplyResult {
    std::optional<OptionFieldError> error;
    bool projectChanged = false;
};
OptionApplyResult ApplyProgramOptions(const ProgramOptionValues &values, ProgramSettings &settings,
                                      Project &project, MainModuleGlobals &main);

} // namespace qel
