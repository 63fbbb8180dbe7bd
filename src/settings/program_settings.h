#pragma once
// The one settings object of a run (popt): the folder and file table, the settings file and its record,
// the registry mirror, the language table, the print and copy-size settings, the page-header layout and
// the recent-projects list. Every part of the program reads folders, file names, texts and options here.
#include "common/key_value_lines.h"
#include "common/number_locale.h"
#include "loads/shema_grupp.h"
#include "platform/offset_array.h"
#include "settings/adress.h"
#include "settings/header_layout.h"
#include "settings/lager_material_typ.h"
#include "settings/language.h"
#include "settings/printer_prop.h"
#include "settings/uval_base_type.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat {
class RegistryStore;
}

namespace qel {

class ClimateLibClass;
class ClimatInfoClass;
class StartupWindows;
class Prompt;
class Clock;
struct SettingsGlobals;

// What the settings object works in besides itself, held by the program state that makes it: the settings
// globals (the registry store its values are mirrored in, the settings folder), the language table's
// module values, the run's day type (set to weekday when the object is made) and the prompt of its
// messages.
struct SettingsContext {
    SettingsGlobals &globals;
    LanguageGlobals &language;
    std::int16_t &userDay;
    Prompt &prompt;
};

// What the start of the settings works in: the program's settings globals, the prompt of its questions
// and the clock of its dates.
struct SettingsStart {
    SettingsGlobals &globals;
    Prompt &prompt;
    const Clock &clock;
};

// The recent-projects entries of the main window's File menu.
class RecentProjectsMenu {
public:
    virtual ~RecentProjectsMenu() = default;
    // The separators "LineBeforLast" and "LineBeforLastdesc".
    virtual void showSeparators(bool visible) = 0;
    // Item p (1..15) of "MNUFile_last".
    virtual void showItem(int p, bool visible, const std::string &caption) = 0;
};

// The first two bytes of a settings file as a little-endian Integer (its writer's version); 0 for a file
// shorter than that. Throws plat::ReadError when the file cannot be read.
std::int16_t iniFileVersion(const std::filesystem::path &file);

// What start-up tells its caller.
enum class StartOutcome {
    Run,        // go on with the program initialisation
    EndProgram, // the user ended the program, or no language file could be loaded
};

// The first-start dates and the settings record's fields that a read of the settings file takes over as
// they are, in the order of the record (defaults in ProgramSettings::NewSets).
struct ProgramSettingsRecord {
    std::string FirstDate;  // "yyyy/mm/dd" of the first start; the first-start marker
    std::string LatestDate; // of the latest registry save
    std::int16_t DontUseReg = 0;
    std::string Name;
    std::string AnserString; // state of a waiting dialog: "¤seek", "¤ok", "¤Skip", "¤Unload", "¤Terminated"
    std::string AnserString2;
    std::string AnserString3;
    std::int16_t AnserLogical = 0;
    std::int16_t PrimEnergySort = 0;
    std::int32_t ProgramVersion = 0;
    std::int16_t Pl_BalMem = 0;
    std::int16_t Pl_RetMem = 0;
    std::int16_t Pl_OutMem = 0;
    std::int16_t SKALA = 0;
    std::int16_t Pv_Enlarge = 0;
    std::int16_t Symetri = 0;
    std::int32_t ProjectFileMemoryNrAct = 0;
    std::string Pver; // kept in the file only, as the text read
    std::int16_t Timbas = 0;
    std::int16_t Tidskonstant = 0;
    std::int16_t toolbar = 0;
    std::int16_t AutoCalc = 0;
    std::int16_t AutoView = 0;
    std::int16_t CheckChange = 0;
    std::int16_t ColorMeny = 0;
    std::int16_t Raster = 0;
    std::int16_t SelHoleCoke = 0;
    std::int16_t ManuelScale = 0;
    std::int16_t MScale = 0;
    std::int16_t ResPer_m2 = 0;
    std::int16_t ResPer_m2Co = 0;
    std::int16_t ResDecimals = 0;
    std::int16_t ResPrefix = 0;
    std::int16_t ResPrefixCo = 0;
    std::int16_t ResTArea = 0;
    std::int16_t Temptyp = 0;
    std::int16_t FixTyp = 0;
    std::int16_t NewStart = 0;
    std::int32_t Grunden_Top = 0; // main-window placement, twips
    std::int32_t Grunden_Left = 0;
    std::int32_t Grunden_Height = 0;
    std::int32_t Grunden_Width = 0;
    std::int32_t Grunden_WindowState = 0;
    std::int32_t Grunden_WindowStateOld = 0;
    std::int16_t OptionTap = 0;
    Boolean HourScale;
    std::int16_t SelectedPrinter = 0;
    Boolean Batch_minne;
    float Batch_andel_0 = 0;
    float Batch_andel_1 = 0;
    std::string Batch_file_0;
    std::string Batch_file_1;
    std::int16_t EkonomiMode = 0;
    std::int16_t EkonomiFärg = 0;
    std::int16_t isa = 0;
    std::int16_t ClimatInputMode = 0; // 0 list of sites, 1 map
    float StaplesPropEMax = 0;
    float StaplesPropEMin = 0;
    std::int32_t StaplesPropENrSi = 0;
    float StaplesPropPMax = 0;
    std::int32_t StaplesPropPTic = 0;
    std::int32_t StaplesPropELab = 0;
    std::int32_t StaplesPropETic = 0;
    std::int32_t StaplesPropPLab = 0;
    std::int32_t StaplesPropPMin = 0;
    std::int32_t StaplesPropPNrSi = 0;
    std::int32_t StaplesPropEAuto = 0;
    std::int32_t StaplesPropPAuto = 0;
    std::int32_t StaplesPropESort = 0; // energy unit 0..7
    std::int32_t StaplesPropPSort = 0; // power unit 0..5
    std::int32_t UseEnergyCost = 0;
    std::int32_t UsePowerCost = 0;
    std::string EnergyCostSort;
    std::string PowerCostSort;
    float EnergyCostHeat = 0; // prices per unit of energy or power
    float PowerCostHeat = 0;
    float EnergyCostElectr = 0;
    float PowerCostElectr = 0;
    float EnergyCostCool = 0;
    float PowerCostCool = 0;
    std::int16_t StaplesPropMaxCol = 0;
    std::int16_t StaplesPropAutoStore = 0;
    std::int16_t StaplesPropAutoStoreInCol = 0;
    std::string StaplesPropAutoStoreName;
    std::int16_t StaplesPropShowInternalElec = 0;
    std::int16_t StaplesPropCompare = 0;
    std::int16_t CostSame = 0;
    std::int32_t UseEnergyCostTable = 0;
    std::int32_t UsePowerCostTable = 0;
    std::string StaplesPropESortText;
    std::string StaplesPropPSortText;
    std::int16_t StaplesNrOfDecimals = 0;
    std::int16_t StaplesDigs = 0;
    Boolean StaplesPropStacking;
    std::int16_t stapleSizeDataNrOf = 0;
    Boolean StaplesPropBW;
    Boolean StaplesPropCool;
    std::int32_t Precentation_Mode_G = 0;
    std::int32_t Precentation_Mode_D = 0;
    std::int32_t Precentation_Mode_PE = 0;
    std::int32_t Precentation_Mode_Select = 0;
    std::int32_t Indata_Mode = 0;
    std::int16_t SortIndex_max = 0;
    std::int16_t SortIndex_low = 0;
    std::int16_t SortIndex_HygDay = 0;
    std::int16_t SortIndex_HygNight = 0;
    std::int16_t WorkingMode = 0;
    std::string TypeStart1;
    std::string TypeStart2;
    std::string TypeStart3;
    std::int16_t GetBBRZone = 0;
    std::int16_t TotalAnalys_Fav_Ant = 0;

protected:
    std::int32_t projectFileMemoryNrMax_ = 0;
    vb::OffsetArray<std::string, 0, 15> projectFileMemory_{};
    vb::OffsetArray<vb::OffsetArray<float, 1, 2>, 1, 5> limitValue_{};
    vb::OffsetArray<vb::OffsetArray<std::string, 0, 3>, 0, 3> lPsDirectory_{};
    vb::OffsetArray<std::int16_t, 0, 10> diagOptionM2_{};
    vb::OffsetArray<vb::OffsetArray<std::int32_t, 0, 10>, 0, 10> lineColor_{};
    vb::OffsetArray<std::int16_t, 0, 255> countFormMax_{};
    PageHeaderLayout pageHeader_;
    vb::OffsetArray<std::int16_t, 0, 40> stdPr1_{};
    vb::OffsetArray<std::int16_t, 0, 40> stdPr2_{};
    vb::OffsetArray<std::int16_t, 0, 40> stdPr2a_{};
    vb::OffsetArray<std::int16_t, 0, 40> stdPr3_{};
    vb::OffsetArray<std::string, 0, 255> totalAnalysFavName_{};
    vb::OffsetArray<std::string, 0, 255> totalAnalysFavFile_{};
};

// The open project's values that the settings object gives access to. The project file holds them, so the
// open project's document keeps them.
struct ProjectSettingValues {
    std::shared_ptr<ShemaGrupp> &GS;       // the schedule group
    std::array<std::int16_t, 6> &Partdesk; // the diagrams' help lines of the components
    std::int16_t &StaplesPropNrOfCol;      // the results window's column count
};

class ProgramSettings : public LanguageParent, public ProgramSettingsRecord {
    // The project's values when no project's document holds them; declared first, as the references
    // below may refer to them.
    struct OwnProjectValues {
        std::shared_ptr<ShemaGrupp> GS;
        std::array<std::int16_t, 6> Partdesk{};
        std::int16_t StaplesPropNrOfCol = 0;
    } ownProject_;
    std::shared_ptr<ShemaGrupp> &gs_;
    std::array<std::int16_t, 6> &partdesk_;

public:
    // Creation: system values, member objects, every default. project: the open project's values, which
    // its document holds; without it the object keeps them itself.
    explicit ProgramSettings(const SettingsContext &context, const ProjectSettingValues *project = nullptr);
    ~ProgramSettings() override;
    ProgramSettings(const ProgramSettings &) = delete;
    ProgramSettings &operator=(const ProgramSettings &) = delete;

    // ---- Start-up
    // Finds the settings folder (asking through the windows where the first start or two settings files
    // call for it), reads or creates the settings file and loads the language file.
    StartOutcome Initialize(const std::string &InString, StartupWindows &windows, const SettingsStart &start);
    // Loads "Svenska.cod" from the language folder: 2 loaded, 0 not found.
    std::int32_t WhereIsLanguagefiles();

    // ---- Settings file
    // The settings are the user's: they live in the user's settings folder (userSettingsFolder()), and the
    // program's own folder is read, never written, at run time. A settings file shipped there is the
    // default a user without settings of their own starts from.
    static std::filesystem::path userSettingsFolder();
    // The program's own folder (SROOTDIR, or the data folder beside the executable).
    bool isProgramFolder(const std::string &folder) const;
    // Writes "QEL.INI" into directory (IniFolder when empty; the user's settings folder in place of the
    // program's own). When that folder cannot be written the file goes to the user's settings folder
    // instead, which then becomes the settings folder; the user is told once a run. Returns the file
    // written, or nothing when no file could be written (the user is told).
    std::optional<std::filesystem::path> SaveIniFile(const std::string &directory = {});
    // The same with the header of another version (the main window's Exit writes 20121).
    std::optional<std::filesystem::path> SaveIniFile(const std::string &directory, std::int16_t version);
    // 0 no such file, or one that could not be read and was set aside as "QEL.INI.damaged" (the defaults
    // stay); 1 handled (read, of an older layout, or cut short and kept); 6 recreated: the file was deleted
    // and the defaults set. A value that does not fit takes its default and the rest is read; a file
    // damaged so is set aside and the settings as read are written in its place. The user is told by
    // TellStartTroubles.
    std::int16_t Load_ProgramImage_ADM(const std::string &Filename);
    // Tells the user, once, in the language now loaded, what was wrong with the settings file read and with
    // the settings store: the file, what did not fit and where the damaged file went.
    void TellStartTroubles();
    // Every setting back to its default, with the folder table based on curdir.
    void NewSets(const std::string &curdir);
    // Saving stamps LatestDate with today's date on clock.
    void Transfer_FromTo_Reg(const std::string &Direction, const Clock &clock);
    // Puts the file at the head of the recent-projects list; returns its former place or -1 (0 when the
    // list is switched off). Once the file heads the list, headIsSaved marks the open project as agreeing
    // with it.
    std::int32_t SetMemory(const std::string &FileId, const std::function<void()> &headIsSaved);
    std::int32_t SetIndivid(RecentProjectsMenu &menu);

    // ---- The settings record
    std::int16_t filing(KeyValueFile &file, std::int16_t direction, std::string &recordName);
    void GetSystemValues();
    // The user's regional decimal sign and thousands separator as the system reports them now: the
    // registry store's regional values where set, else the locale of the environment.
    static NumberFormat systemNumberFormat(plat::RegistryStore &store);
    static void CheckName(std::string &name);
    // Makes sure the decimal sign and the thousands separator differ, without touching the system's
    // regional settings: when they are equal the user is told through prompt and "." is used as the decimal
    // sign.
    void CheckNumSign(Prompt &prompt);

    // ---- Page-header layout, in the language of the language table.
    std::string Standard_Header(std::int16_t number);
    void ResetBlanket();
    plat::WriteResult StoreHeader(const std::string &Filnamn, std::int16_t Complete);
    void LoadHeader(const std::string &Filnamn, std::int16_t Complete);
    PageHeaderLayout &pageHeader() { return pageHeader_; }

    // ---- What the object works in
    const SettingsContext &context() const { return context_; }
    plat::RegistryStore &registry() const;

    // ---- Member objects
    qel::Language &Language() { return *language_; }
    Adress &GetAdress() { return LAdress; }
    PrinterProp &prints() { return prints_; }
    ShemaGrupp &GS() { return *gs_; }
    void setGS(std::shared_ptr<ShemaGrupp> group) { gs_ = std::move(group); }
    UvalBaseType &UvalBase() { return uvalBase_; }
    UvalBaseType &TUvalBase(int i) { return tUvalBase_.at(i); }
    LagerMaterialTyp &LagerMaterial(int i) { return lagerMaterial_.at(i); }
    LagerMaterialTyp &LagerMaterial_T(int i) { return lagerMaterialT_.at(i); }
    // Not built yet in every configuration: null until the climate library is there.
    ClimateLibClass *Climate() { return climate_.get(); }
    ClimatInfoClass *ClimatInfo() { return climatInfo_.get(); }

    // ---- List properties; an index outside the range throws vb::SubscriptOutOfRange unless noted.
    std::string &TotalAnalys_Fav_Name(int i) { return totalAnalysFavName_.at(i); }
    std::string &TotalAnalys_Fav_File(int i) { return totalAnalysFavFile_.at(i); }
    static constexpr std::int16_t TotalAnalys_StdFav_Ant() { return 7; }
    // "Unset" outside 0..6.
    static std::string TotalAnalys_StdFav_Name(int i);
    static std::string TotalAnalys_StdFav_File(int i);
    std::int16_t &StdPr1(int i) { return stdPr1_.at(i); }
    std::int16_t &StdPr2(int i) { return stdPr2_.at(i); }
    std::int16_t &StdPr2a(int i) { return stdPr2a_.at(i); }
    std::int16_t &StdPr3(int i) { return stdPr3_.at(i); }
    std::int32_t &StaplesprintX(int i) { return staplesprintX_.at(i); }
    std::int16_t &Flowsort(int i) { return flowsort_.at(i); }
    std::string &BlanketHeader(int i) { return checked(pageHeader_.BlanketHeader, i); }
    std::int16_t &BlanketHeaderVisible(int i) { return checked(pageHeader_.BlanketHeaderVisible, i); }
    std::int16_t &BlanketHeaderIndex(int i, int j) {
        return checked(checked(pageHeader_.BlanketHeaderIndex, i), j);
    }
    std::int16_t BlanketHeaderMLine(int i) { return checked(pageHeader_.BlanketHeaderMLine, i); }
    std::string &BlanketOriginal(int i) { return checked(pageHeader_.BlanketOriginal, i); }
    std::int16_t &BlanketOriginalLog(int i) { return checked(pageHeader_.BlanketOriginalLog, i); }
    std::int16_t &Count_Form_Max(int i) { return countFormMax_.at(i); }
    std::int16_t &Partdesk(int i) { return checked(partdesk_, i); }
    std::int16_t DiagOption_m2(int i) const { return diagOptionM2_.at(i); }
    void setDiagOption_m2(int i, double value) { diagOptionM2_.at(i) = vb::CInt(value); }
    // Decimal text; writing takes a whole number text (vb::RuntimeError 13 otherwise).
    std::string SortIndexExc(int i) const;
    void setSortIndexExc(int i, const std::string &text);
    // No object above stapleSizeDataNrOf; an element that is missing is created (0..100).
    CopySizeClass *StapleSizeData(int i);
    void StapleSizeDataNew(int i);
    bool StapleSizeDataIs(int i) const;
    void StapleSizeDataDelete(int i);
    // Recent projects: n below 1 or above the maximum reads "" and ignores writes.
    std::string ProjectFileMemory(int n);
    void setProjectFileMemory(int n, const std::string &text);
    std::int32_t ProjectFileMemoryNrMax() const { return projectFileMemoryNrMax_; }
    // 1..15 is taken, anything else ignored.
    void setProjectFileMemoryNrMax(std::int32_t m);
    // Outside (1..5, 1..2) reads 0 and ignores writes.
    float LimitValue(int i, int kind) const;
    void setLimitValue(int i, int kind, float v);
    // Outside (0..10, 0..10) reads 0 and ignores writes.
    std::int32_t LineColor(int i, int j) const;
    void setLineColor(int i, int j, std::int32_t v);
    // The language table's name; writing it loads that language's file and records the choice.
    std::string DefinedLanguage() const { return language_->DefinedLanguage; }
    void setDefinedLanguageProperty(const std::string &name);

    // ---- LanguageParent
    std::int16_t numericalPresentation() const override { return NumericalPresentation; }
    std::string currencySymbol() const override { return SCURRENCY; }
    std::string decimalSign() const override { return SDECIMAL; }
    std::string currencyName() const override { return CurrencyName; }
    std::string languageFolder() const override;
    std::string definedLanguage() const override { return DefinedLanguage(); }
    void setDefinedLanguage(const std::string &name) override { setDefinedLanguageProperty(name); }
    bool viewTextCodes() const override;
    void languageLoaded(const std::string &yearText) override;
    void reportLanguageFile(const std::string &text) override;

    // ---- Start-up variables
    std::string StartString;
    std::string SROOTDIR; // the program folder: the data root that holds Language, Climate, ...
    std::string SROOTDIRTOT;
    std::string SLANGUAGE; // the language name of the user's locale
    std::string Wsx;       // the data root: the language folder without its "Language"
    std::int16_t Site = 0;

    // The record's folder table, taken over slot by slot.
    Adress LAdress;
    // The web addresses the About window and the authority text window open; not kept in the settings file.
    std::string HomePageAddress = "https://www.kelvaro.se/";
    std::string EnergyAgencyAddress = "https://www.energimyndigheten.se/";
    // The building authority's page on the regulations in force.
    std::string BuildingAuthorityAddress =
        "https://www.boverket.se/sv/lag--ratt/forfattningssamling/gallande/bbr---bfs-20116/";

    // ---- Other public variables
    std::int16_t NumericalPresentation = 0;
    // The open project's results column count (see ProjectSettingValues).
    std::int16_t &StaplesPropNrOfCol;
    std::int16_t Wait1 = 0;
    std::int16_t Wait2 = 0;
    std::string CurrencyName;
    std::int16_t ShowNoClimateSystem = 0;
    std::int16_t ShowBuildingNetNeed = 0;
    Boolean AutoSetData_Enabled;
    std::int16_t AutoSetData_Value = 0;
    std::string AutotNrC_Text;
    Boolean AutotNrC_Enabled;
    Boolean AutoStapletextLab_Visible;
    Boolean AutoStapletext_Visible;
    Boolean Locks_Visible;
    std::int16_t VarakPropType = 0;
    float VarakPropTypeX1 = 0;
    float VarakPropTypeX2 = 0;
    float VarakPropTypeY1 = 0;
    float VarakPropTypeY2 = 0;
    std::string VarakPropFontName = "MS Sans Serif";
    Boolean VarakPropFontBold;
    float VarakPropFontsize = 12;
    Boolean VarakPropFontitalic;
    std::int32_t StaplesPropESortX1 = 0;
    std::int32_t StaplesPropPSortX1 = 0;
    std::int32_t StaplesPropESortX2 = 0;
    std::int32_t StaplesPropPSortX2 = 0;
    std::int16_t MenyLanguageNr = 0;
    std::string SCURRENCY;
    std::string SMONTHOUSANDSEP;
    std::string SMONDECIMALSEP;
    std::string STHOUSAND;
    std::string SDECIMAL;
    std::string SDECIMALINV;
    // The word that, at the start of the command line, shows the options' text-number box.
    std::string DeveloperWord = "Pyramide";

    // A settings file for writing or reading with this object's decimal sign and questions.
    KeyValueFile settingsFileForWriting() const;
    KeyValueFile settingsFileForReading(const std::filesystem::path &file) const;

private:
    // The start's own state, handed from step to step.
    struct StartState {
        SettingsGlobals &g;
        Prompt &prompt;
        const Clock &clock;
        bool firstStart = false;
        std::string S;      // the standard settings folder
        std::int32_t F = 0; // "Ini_Dir_Force"
    };
    void appendStartLog(const StartState &st);
    // The steps of the start; false ends it.
    bool readFirstStartMarker(StartState &st);
    bool chooseSettingsFolder(StartState &st, StartupWindows &windows);
    bool chooseSettingsFile(StartState &st, StartupWindows &windows);
    bool readSettingsFile(const StartState &st);
    bool loadLanguageFile(const StartState &st);

    SettingsContext context_;
    std::unique_ptr<qel::Language> language_;
    PrinterProp prints_;
    vb::OffsetArray<UvalBaseType, -1, 12> tUvalBase_{};
    UvalBaseType uvalBase_;
    vb::OffsetArray<LagerMaterialTyp, -1, 12> lagerMaterialT_{};
    vb::OffsetArray<LagerMaterialTyp, -1, 12> lagerMaterial_{};
    std::shared_ptr<ClimateLibClass> climate_;
    std::shared_ptr<ClimatInfoClass> climatInfo_;

    vb::OffsetArray<std::shared_ptr<CopySizeClass>, 0, 100> stapleSizeData_{};
    vb::OffsetArray<std::int32_t, 0, 2> staplesprintX_{};
    vb::OffsetArray<std::int16_t, 0, 12> sortIndexExc_{};
    vb::OffsetArray<std::int16_t, 0, 5> flowsort_{};

    template <typename T, size_t N> static T &checked(std::array<T, N> &a, int i) {
        if (i < 0 || static_cast<size_t>(i) >= N)
            throw vb::SubscriptOutOfRange();
        return a[static_cast<size_t>(i)];
    }

    // A bare object to read the settings file into, with the live object's signs, language and folders and
    // the record's defaults; it touches neither the system nor the globals.
    struct ReadingCopy {};
    ProgramSettings(ReadingCopy, const ProgramSettings &live, const std::string &curdir);
    // Moves the settings record (every field that filing reads) out of from into this object.
    void takeRecord(ProgramSettings &from);

    // What was wrong with the settings file last read, until it is told.
    struct IniFileTrouble {
        enum class Kind { Misfits, Unreadable, Damaged } kind = Kind::Damaged;
        std::filesystem::path file;
        std::vector<KeyValueFile::Misfit> misfits;
        int reasonText = 0; // the language text of the reason, or 0 for reason as it is
        std::string reason;
        size_t line = 0;       // Damaged: the line the reading could not get past
        bool setAside = false; // moved aside by this reading
        std::filesystem::path aside;
        std::string notSetAside; // why it could not be moved aside; empty when it was, or when it is the
                                 // program's own file, which is never touched
    };
    std::optional<IniFileTrouble> iniFileTrouble_;
    bool toldStoreTrouble_ = false;
    // Moves the damaged file aside, unless it is the program's own, and notes where it went.
    void setIniFileAside(IniFileTrouble &trouble) const;

    friend class SettingsStartup;
};

} // namespace qel
