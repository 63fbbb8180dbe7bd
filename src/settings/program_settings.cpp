#include "settings/program_settings.h"

#include "climate/climat_info.h"
#include "climate/climate_lib.h"
#include "common/prompt.h"
#include "platform/paths.h"
#include "platform/registry_store.h"
#include "platform/vb.h"
#include "settings/register.h"
#include "settings/settings_globals.h"

#include <cctype>

namespace qel {

namespace {

struct StandardFavourite {
    const char *name;
    const char *file; // "¤" and a code instead of a file
};
constexpr StandardFavourite kStandardFavourites[] = {
    {"Standardanalys nybyggda bostäder", "¤SBN"}, {"Standardanalys äldre bostäder", "¤SBA"},
    {"Standardanalys nybyggda kontor", "¤SKN"},   {"Standardanalys äldre kontor", "¤SKA"},
    {"Standardanalys nybyggda skolor", "¤SSN"},   {"Standardanalys äldre skolor", "¤SSA"},
    {"5 Bergvärmepumpar", "¤Värmepumpar"},
};

std::string upper(std::string s) {
    for (char &c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

ProgramSettings::ProgramSettings(const SettingsContext &context, const ProjectSettingValues *project)
    : gs_(project ? project->GS : ownProject_.GS),
      partdesk_(project ? project->Partdesk : ownProject_.Partdesk),
      StaplesPropNrOfCol(project ? project->StaplesPropNrOfCol : ownProject_.StaplesPropNrOfCol),
      context_(context), language_(std::make_unique<qel::Language>()) {
    Site = 0;
    context_.language.YearText = "Year";
    GetSystemValues();
    language_->Initialize(SLANGUAGE);
    LAdress.Reset(SROOTDIR);
    ResPer_m2 = 1;
    ResDecimals = 0;
    ResPrefix = 0;
    ResTArea = 0;
    gs_ = std::make_shared<ShemaGrupp>();
    climate_ = std::make_shared<ClimateLibClass>();
    climatInfo_ = std::make_shared<ClimatInfoClass>();
    flowsort_.fill(0);
    Precentation_Mode_G = 1;
    Precentation_Mode_D = 1;
    Precentation_Mode_PE = 1;
    context_.userDay = 1;

    NewSets(SROOTDIR);

    for (int i = 0; i <= 13; ++i)
        StdPr1(i) = 0;
    for (int i = 0; i <= 16; ++i) {
        StdPr2(i) = 0;
        StdPr2a(i) = 1;
    }
    for (int i = 0; i <= 6; ++i)
        StdPr3(i) = 0;
    TotalAnalys_Fav_Ant = TotalAnalys_StdFav_Ant();
    for (int i = 0; i < TotalAnalys_Fav_Ant; ++i) {
        TotalAnalys_Fav_Name(i) = TotalAnalys_StdFav_Name(i);
        TotalAnalys_Fav_File(i) = TotalAnalys_StdFav_File(i);
    }
}

ProgramSettings::~ProgramSettings() = default;

plat::RegistryStore &ProgramSettings::registry() const {
    return context_.globals.registry();
}

ProgramSettings::ProgramSettings(ReadingCopy, const ProgramSettings &live, const std::string &curdir)
    : gs_(ownProject_.GS), partdesk_(ownProject_.Partdesk),
      StaplesPropNrOfCol(ownProject_.StaplesPropNrOfCol), context_(live.context_),
      language_(std::make_unique<qel::Language>(*live.language_)) {
    SROOTDIR = live.SROOTDIR;
    SROOTDIRTOT = live.SROOTDIRTOT;
    SLANGUAGE = live.SLANGUAGE;
    Wsx = live.Wsx;
    SCURRENCY = live.SCURRENCY;
    SMONTHOUSANDSEP = live.SMONTHOUSANDSEP;
    SMONDECIMALSEP = live.SMONDECIMALSEP;
    STHOUSAND = live.STHOUSAND;
    SDECIMAL = live.SDECIMAL;
    SDECIMALINV = live.SDECIMALINV;
    gs_ = std::make_shared<ShemaGrupp>();
    NewSets(curdir);
    // Whole entries: the file does not hold every entry, and one it leaves out keeps all of the live
    // entry (a copy made by CopyOf would lose its information name).
    for (int i = 0; i < Adress::kSlots; ++i)
        LAdress.AressReg(i) = const_cast<ProgramSettings &>(live).LAdress.AressReg(i);
    language_->DefinedLanguage = live.language_->DefinedLanguage;
    // The start's dates come from the registry: a file that ends before them leaves them as they are.
    FirstDate = live.FirstDate;
    LatestDate = live.LatestDate;
    TotalAnalys_Fav_Ant = live.TotalAnalys_Fav_Ant;
    totalAnalysFavName_ = live.totalAnalysFavName_;
    totalAnalysFavFile_ = live.totalAnalysFavFile_;
    stdPr1_ = live.stdPr1_;
    stdPr2_ = live.stdPr2_;
    stdPr2a_ = live.stdPr2a_;
    stdPr3_ = live.stdPr3_;
}

void ProgramSettings::takeRecord(ProgramSettings &from) {
    static_cast<ProgramSettingsRecord &>(*this) = std::move(static_cast<ProgramSettingsRecord &>(from));
    *gs_ = std::move(*from.gs_); // the group itself stays: others may hold it
    partdesk_ = from.partdesk_;
    StaplesPropNrOfCol = from.StaplesPropNrOfCol;
    for (int i = 0; i < Adress::kSlots; ++i)
        LAdress.AressReg(i) = from.LAdress.AressReg(i);
    ProgramSettings *printsParent = prints_.Parent();
    prints_ = from.prints_;
    prints_.setParent(printsParent);
    language_->DefinedLanguage = std::move(from.language_->DefinedLanguage);
    for (int i = 0; i <= 100; ++i) {
        auto &mine = stapleSizeData_.at(i);
        auto &theirs = from.stapleSizeData_.at(i);
        if (mine && theirs)
            *mine = *theirs; // an element others may point at stays the same object
        else
            mine = std::move(theirs);
    }
}

void ProgramSettings::NewSets(const std::string &curdir) {
    language_->Initialize(SLANGUAGE);
    language_->Parent = this;
    LAdress.setParent(this);
    LAdress.Reset(curdir);
    prints_.setParent(this);
    prints_.Initialize();
    gs_->InitializeI();
    for (int i = -1; i <= 12; ++i) {
        tUvalBase_.at(i).Initialize();
        lagerMaterial_.at(i).Initialize();
        lagerMaterialT_.at(i).Initialize();
    }
    uvalBase_.Initialize();

    // Every key of the settings record, in record order.
    Name.clear();
    AnserString.clear();
    AnserString2.clear();
    AnserString3.clear();
    AnserLogical = 0;
    gs_->Initialize();
    PrimEnergySort = 2;
    DontUseReg = 0;
    ProgramVersion = 200701;
    Pl_BalMem = Pl_RetMem = Pl_OutMem = 0;
    SKALA = 0;
    Pv_Enlarge = 0;
    Symetri = 0;
    projectFileMemoryNrMax_ = 5;
    ProjectFileMemoryNrAct = 0;
    Pver.clear();
    Timbas = 5;
    Tidskonstant = 250;
    toolbar = 0;
    AutoCalc = vb::vbTrue;
    AutoView = vb::vbTrue;
    CheckChange = vb::vbTrue;
    ColorMeny = vb::vbTrue;
    Raster = vb::vbTrue;
    SelHoleCoke = 0;
    ManuelScale = 0;
    MScale = 40;
    ResPer_m2 = vb::vbTrue;
    ResPer_m2Co = 0;
    ResDecimals = 0;
    ResPrefix = 0;
    ResPrefixCo = 0;
    ResTArea = 0;
    Temptyp = 2;
    FixTyp = 0;
    const float temperatureLimits[] = {28, 27, 26, 25, 24}; // °C
    const float timeLimits[] = {1, 6, 24, 48, 96};          // h
    for (int i = 1; i <= 5; ++i) {
        limitValue_.at(i).at(1) = temperatureLimits[i - 1];
        limitValue_.at(i).at(2) = timeLimits[i - 1];
    }
    for (auto &row : lPsDirectory_)
        row.fill("");
    NewStart = vb::vbTrue;
    for (int i = 0; i <= 10; ++i)
        diagOptionM2_.at(i) = (i == 0 || i == 3 || i == 5 || i == 7) ? vb::vbTrue : vb::vbFalse;
    Grunden_Top = 100;
    Grunden_Left = 100;
    Grunden_Height = 7000;
    Grunden_Width = 10000;
    Grunden_WindowState = 0;
    Grunden_WindowStateOld = 0;
    OptionTap = 0;
    for (auto &row : lineColor_)
        row.fill(0);
    lineColor_.at(2).at(0) = 255;
    lineColor_.at(2).at(1) = 16711680;
    lineColor_.at(2).at(2) = 65280;
    lineColor_.at(3).at(0) = 16777215;
    lineColor_.at(3).at(1) = 16711680;
    lineColor_.at(3).at(2) = 255;
    lineColor_.at(3).at(3) = 0;
    lineColor_.at(3).at(4) = 65280;
    partdesk_.fill(0);
    HourScale = True;
    SelectedPrinter = 0;
    Batch_minne = True;
    Batch_andel_0 = 5;
    Batch_andel_1 = 2;
    Batch_file_0.clear();
    Batch_file_1.clear();
    for (int i = 0; i <= 20; ++i)
        countFormMax_.at(i) = 100;
    EkonomiMode = 0;
    EkonomiFärg = 0;
    isa = 0;
    ClimatInputMode = 0;
    StaplesPropEMax = 100;
    StaplesPropEMin = 0;
    StaplesPropENrSi = 1;
    StaplesPropPMax = 100;
    StaplesPropPTic = 20;
    StaplesPropELab = 10;
    StaplesPropETic = 20;
    StaplesPropPLab = 10;
    StaplesPropPMin = 0;
    StaplesPropPNrSi = 1;
    StaplesPropEAuto = 1;
    StaplesPropPAuto = 1;
    StaplesPropESort = 1;
    StaplesPropPSort = 0;
    UseEnergyCost = 0;
    UsePowerCost = 0;
    EnergyCostSort = SCURRENCY;
    PowerCostSort = SCURRENCY;
    EnergyCostHeat = PowerCostHeat = EnergyCostElectr = PowerCostElectr = EnergyCostCool = PowerCostCool = 1;
    StaplesPropMaxCol = 12;
    StaplesPropNrOfCol = 1;
    StaplesPropAutoStore = 1;
    StaplesPropAutoStoreInCol = 1;
    StaplesPropAutoStoreName = language_->LStrings(52);
    StaplesPropShowInternalElec = 1;
    StaplesPropCompare = 0;
    CostSame = 0;
    UseEnergyCostTable = 1;
    UsePowerCostTable = 1;
    StaplesPropESortText = "kW";
    StaplesPropPSortText = "kW";
    StaplesNrOfDecimals = 1;
    StaplesDigs = 3;
    StaplesPropStacking = False;
    stapleSizeDataNrOf = 3;
    for (auto &element : stapleSizeData_)
        element.reset();
    struct Preset {
        const char *name;
        float fontsize, height, width;
    };
    const Preset presets[] = {
        {"Bred", 12, 10000, 14000}, {"Smal", 12, 10000, 6000}, {"Liten", 6, 5000, 7000}};
    for (int i = 1; i <= 3; ++i) {
        auto c = std::make_shared<CopySizeClass>();
        c->Name = presets[i - 1].name;
        c->Fontsize = presets[i - 1].fontsize;
        c->FontName = "Arial";
        c->FontBold = False;
        c->FontItalic = False;
        c->Height = presets[i - 1].height;
        c->Width = presets[i - 1].width;
        c->Legend = True;
        stapleSizeData_.at(i) = c;
    }
    StaplesPropBW = False;
    StaplesPropCool = True;
    Precentation_Mode_Select = 0;
    Indata_Mode = 0;
    SortIndex_max = SortIndex_low = SortIndex_HygDay = SortIndex_HygNight = 0;
    WorkingMode = 0;
    TypeStart1.clear();
    TypeStart2.clear();
    TypeStart3.clear();
    GetBBRZone = 0;

    // The stored layer set: empty layers between the two surface resistances (m²·°C/W).
    for (int i = 0; i <= 11; ++i) {
        LagerMaterialTyp &l = lagerMaterial_.at(i);
        l.nr = 0;
        l.Tjocklek = 0;
        l.Exist = 0;
        l.Editerad = 0;
    }
    lagerMaterial_.at(-1).Exist = vb::vbTrue;
    lagerMaterial_.at(-1).Tjocklek = 0.04f;
    lagerMaterial_.at(12).Exist = vb::vbTrue;
    lagerMaterial_.at(12).Tjocklek = 0.13f;
}

// ---- List properties

std::string ProgramSettings::TotalAnalys_StdFav_Name(int i) {
    if (i < 0 || i >= TotalAnalys_StdFav_Ant())
        return "Unset";
    return kStandardFavourites[i].name;
}

std::string ProgramSettings::TotalAnalys_StdFav_File(int i) {
    if (i < 0 || i >= TotalAnalys_StdFav_Ant())
        return "Unset";
    return kStandardFavourites[i].file;
}

std::string ProgramSettings::SortIndexExc(int i) const {
    return std::to_string(sortIndexExc_.at(i));
}

void ProgramSettings::setSortIndexExc(int i, const std::string &text) {
    std::int16_t &slot = sortIndexExc_.at(i);
    // A whole number within the Integer range, blanks around it allowed.
    size_t a = text.find_first_not_of(' ');
    size_t b = text.find_last_not_of(' ');
    if (a == std::string::npos)
        throw vb::RuntimeError(13, "Type mismatch");
    const std::string t = text.substr(a, b - a + 1);
    size_t k = (t[0] == '-' || t[0] == '+') ? 1 : 0;
    if (k == t.size() || t.find_first_not_of("0123456789", k) != std::string::npos)
        throw vb::RuntimeError(13, "Type mismatch");
    slot = vb::CInt(vb::Val(t));
}

CopySizeClass *ProgramSettings::StapleSizeData(int i) {
    if (i > stapleSizeDataNrOf)
        return nullptr;
    auto &element = stapleSizeData_.at(i);
    if (!element)
        element = std::make_shared<CopySizeClass>();
    return element.get();
}

void ProgramSettings::StapleSizeDataNew(int i) {
    auto &element = stapleSizeData_.at(i);
    if (element)
        return;
    element = std::make_shared<CopySizeClass>();
    if (stapleSizeDataNrOf < i)
        stapleSizeDataNrOf = static_cast<std::int16_t>(i);
}

bool ProgramSettings::StapleSizeDataIs(int i) const {
    return static_cast<bool>(stapleSizeData_.at(i));
}

void ProgramSettings::StapleSizeDataDelete(int i) {
    stapleSizeData_.at(i).reset();
    const int c = stapleSizeDataNrOf;
    for (int k = i; k <= c - 1; ++k)
        stapleSizeData_.at(k) = stapleSizeData_.at(k + 1);
    if (c >= 0)
        stapleSizeData_.at(c).reset();
    stapleSizeDataNrOf = static_cast<std::int16_t>(c - 1);
}

std::string ProgramSettings::ProjectFileMemory(int n) {
    if (n < 1 || n > projectFileMemoryNrMax_)
        return "";
    if (n <= ProjectFileMemoryNrAct)
        return projectFileMemory_.at(n);
    std::string copied = projectFileMemory_.at(ProjectFileMemoryNrAct < 0 ? 0 : ProjectFileMemoryNrAct);
    projectFileMemory_.at(n) = copied;
    ProjectFileMemoryNrAct = ProjectFileMemoryNrAct + 1;
    return copied;
}

void ProgramSettings::setProjectFileMemory(int n, const std::string &text) {
    if (n < 1 || n > projectFileMemoryNrMax_)
        return;
    std::string &entry = projectFileMemory_.at(n);
    if (n > ProjectFileMemoryNrAct)
        ProjectFileMemoryNrAct = n;
    entry = text;
}

void ProgramSettings::setProjectFileMemoryNrMax(std::int32_t m) {
    if (m >= 1 && m <= 15)
        projectFileMemoryNrMax_ = m;
}

float ProgramSettings::LimitValue(int i, int kind) const {
    if (i < 1 || i > 5 || kind < 1 || kind > 2)
        return 0;
    return limitValue_.at(i).at(kind);
}

void ProgramSettings::setLimitValue(int i, int kind, float v) {
    if (i < 1 || i > 5 || kind < 1 || kind > 2)
        return;
    limitValue_.at(i).at(kind) = v;
}

std::int32_t ProgramSettings::LineColor(int i, int j) const {
    if (i < 0 || i > 10 || j < 0 || j > 10)
        return 0;
    return lineColor_.at(i).at(j);
}

void ProgramSettings::setLineColor(int i, int j, std::int32_t v) {
    if (i < 0 || i > 10 || j < 0 || j > 10)
        return;
    lineColor_.at(i).at(j) = v;
}

std::string ProgramSettings::languageFolder() const {
    return const_cast<Adress &>(LAdress).Language().Dir;
}

void ProgramSettings::setDefinedLanguageProperty(const std::string &name) {
    language_->DefinedLanguage = name;
    const std::string u = upper(name);
    std::string f;
    if (u == "ENGLISH")
        f = "english.cod";
    else if (u == "SVENSKA")
        f = "svenska.cod";
    else if (u == "DEUTSCH")
        f = "deutsch.cod";
    else
        f = name + ".cod";
    if (!isSafeLanguageName(name)) {
        // A name that would reach outside the language folder is never turned into a file name.
        context_.prompt.messageBox(
            u == "SVENSKA" ? "Kan inte hitta filen " + f + " som innehåller text strängar för QEL"
                           : "Can't find the file " + f + " that's include the textstrings for QEL");
        return;
    }
    LAdress.Language().Filename = f;
    std::string file = LAdress.Language().Filename;
    if (language_->SetLanguage(file) == 0) {
        context_.prompt.messageBox(
            u == "SVENSKA" ? "Kan inte hitta filen " + f + " som innehåller text strängar för QEL"
                           : "Can't find the file " + f + " that's include the textstrings for QEL");
        return;
    }
    LAdress.Language().Filename = file;
    plat::RegistryStore &store = registry();
    plat::RegistryStore::Batch batch(store);
    SaveRegString(store, RegRoot::HKEY_CURRENT_USER, kProgramKey, "LanguageString", f);
    SaveRegString(store, RegRoot::HKEY_CURRENT_USER, kProgramKey, "DefinedLanguage",
                  language_->DefinedLanguage);
}

bool ProgramSettings::viewTextCodes() const {
    return context_.language.ViewTextCodes != 0;
}

void ProgramSettings::languageLoaded(const std::string &yearText) {
    context_.language.YearText = yearText;
}

void ProgramSettings::reportLanguageFile(const std::string &text) {
    context_.prompt.messageBox(text, MsgButtons::OK, MsgIcon::Exclamation);
}

// ---- Page-header layout

std::string ProgramSettings::Standard_Header(std::int16_t number) {
    return pageHeader_.Standard_Header(number, [this](int n) { return language_->Strings(n); });
}

void ProgramSettings::ResetBlanket() {
    pageHeader_.ResetBlanket([this](int n) { return language_->Strings(n); });
}

plat::WriteResult ProgramSettings::StoreHeader(const std::string &Filnamn, std::int16_t Complete) {
    return pageHeader_.StoreHeader(plat::toLocalPath(Filnamn), Complete);
}

void ProgramSettings::LoadHeader(const std::string &Filnamn, std::int16_t Complete) {
    pageHeader_.LoadHeader(plat::toLocalPath(Filnamn), Complete);
}

// ---- Settings files with this object's decimal sign and questions

KeyValueFile ProgramSettings::settingsFileForWriting() const {
    KeyValueFile f = KeyValueFile::forWriting(SDECIMAL);
    Prompt &prompt = context_.prompt;
    f.setMessage([&prompt](const std::string &m) { prompt.messageBox(m); });
    return f;
}

KeyValueFile ProgramSettings::settingsFileForReading(const std::filesystem::path &file) const {
    KeyValueFile f = KeyValueFile::openForReading(file);
    f.setDecimalSign(SDECIMAL);
    const qel::Language *language = language_.get();
    Prompt &prompt = context_.prompt;
    f.setEndOfFileQuestion([language, &prompt] {
        const MsgResult a = prompt.messageBox(language->LStrings(50), MsgButtons::YesNo, MsgIcon::None,
                                              language->LStrings(51));
        return a == MsgResult::Yes ? kAnswerYes : kAnswerNo;
    });
    f.setMessage([&prompt](const std::string &m) { prompt.messageBox(m); });
    return f;
}

} // namespace qel
