// The settings record: every setting that outlives a run, written and read line by line in one fixed
// order, and the values the settings object takes from the system.
#include "common/key_value_lines.h"
#include "common/prompt.h"
#include "platform/folders.h"
#include "platform/locale.h"
#include "platform/vb.h"
#include "settings/program_settings.h"
#include "settings/register.h"
#include "settings/standard_print_code.h"
#include "settings/user_messages.h"

#include <cstdlib>
#include <filesystem>
#include <langinfo.h>
#include <locale.h>

namespace qel {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view part, size_t at) {
    if (at + part.size() > text.size())
        return false;
    for (size_t k = 0; k < part.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(text[at + k])) !=
            std::tolower(static_cast<unsigned char>(part[k])))
            return false;
    return true;
}

// The part of a program path before its program file name "\QEL_2012.EXE" (either separator, any case).
std::optional<std::string> beforeProgramFile(const std::string &path) {
    for (size_t at = 0; at < path.size(); ++at)
        if ((path[at] == '\\' || path[at] == '/') && startsWithNoCase(path, "QEL_2012.EXE", at + 1))
            return path.substr(0, at);
    return std::nullopt;
}

const char *firstSet(std::initializer_list<const char *> names) {
    for (const char *n : names) {
        const char *v = std::getenv(n);
        if (v && *v)
            return v;
    }
    return nullptr;
}

// The user's regional number and money signs, as the locale of the environment gives them.
struct RegionalSigns {
    std::string currency;
    std::string decimal;
    std::string thousand;
    std::string monDecimal;
    std::string monThousand;
};

// The money signs only when asked for: the number signs are asked for at every figure shown.
RegionalSigns regionalSigns(const std::string &languageName, bool withMoney = true) {
    RegionalSigns s;
    // Fallbacks where the locale is not installed: what the two languages' users expect.
    const bool swedish = languageName == "Svenska";
    s.currency = swedish ? "kr" : "$";
    s.decimal = swedish ? "," : ".";
    s.thousand = swedish ? "\xC2\xA0" : ",";
    s.monDecimal = s.decimal;
    s.monThousand = s.thousand;

    auto fromLocale = [](const char *name, int mask, auto read) {
        if (!name)
            return;
        locale_t loc = newlocale(mask, name, static_cast<locale_t>(nullptr));
        if (!loc)
            return;
        read(loc);
        freelocale(loc);
    };
    fromLocale(firstSet({"LC_ALL", "LC_NUMERIC", "LANG"}), LC_NUMERIC_MASK, [&](locale_t loc) {
        s.decimal = nl_langinfo_l(RADIXCHAR, loc);
        s.thousand = nl_langinfo_l(THOUSEP, loc);
    });
    if (!withMoney)
        return s;
    fromLocale(firstSet({"LC_ALL", "LC_MONETARY", "LANG"}), LC_MONETARY_MASK, [&](locale_t loc) {
        std::string c = nl_langinfo_l(CRNCYSTR, loc);
        if (!c.empty() && (c[0] == '-' || c[0] == '+' || c[0] == '.'))
            c.erase(0, 1); // where the symbol stands, not part of it
        if (!c.empty())
            s.currency = c;
        s.monDecimal = nl_langinfo_l(MON_DECIMAL_POINT, loc);
        s.monThousand = nl_langinfo_l(MON_THOUSANDS_SEP, loc);
    });
    return s;
}

constexpr std::string_view kAppPathsKey =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Qel_2012.exe";
constexpr std::string_view kInternationalKey = "Control Panel\\International";

} // namespace

std::int16_t ProgramSettings::filing(KeyValueFile &file, std::int16_t direction, std::string &recordName) {
    std::int16_t r = kRecordGoesOn;
    RecordLines line(file, direction, r);
    auto sub = [&](auto &&routine) {
        if (r == kRecordGoesOn)
            r = routine();
    };

    line(recordName, "String", "ProgramSettings:");
    line(Name, "String", "Name");
    line(AnserString, "String", "AnserString");
    line(AnserString2, "String", "AnserString2");
    line(AnserString3, "String", "AnserString3");
    line(AnserLogical, "Integer", "AnserLogical");
    sub([&] {
        std::string name = "LGS";
        return gs_->filing(file, direction, name);
    });
    line(PrimEnergySort, "Integer", "PrimEnergySort");
    line(DontUseReg, "Integer", "DontUseReg");
    if (r == kRecordGoesOn) {
        // Always written as this version; the value read is of no use.
        ProgramVersion = 201206;
        std::int32_t version = ProgramVersion;
        line(version, "Long", "ProgramVersion");
    }
    line(Pl_BalMem, "Integer", "Pl_BalMem");
    line(Pl_RetMem, "Integer", "Pl_RetMem");
    line(Pl_OutMem, "Integer", "Pl_OutMem");
    line(SKALA, "Integer", "SKALA");
    line(Pv_Enlarge, "Integer", "Pv_Enlarge");
    line(Symetri, "Integer", "Symetri");
    sub([&] { return LAdress.filing(file, direction, "LAdress"); });
    line(FirstDate, "String", "FirstDate");
    line(LatestDate, "String", "LatestDate");
    // A count read beyond its list, or one that did not fit its line: the lines after it cannot be placed.
    // Where the file takes misfits the count keeps the value it had and the record stops there, so what
    // was read is kept; otherwise the reading fails before the count indexes its list.
    const bool takesMisfits = direction == kRead && file.takesMisfits();
    auto countCannotBePlaced = [&](auto &count, auto before, size_t misfitsBefore, bool beyond,
                                   const char *key) {
        if (direction != kRead || r != kRecordGoesOn || (!beyond && file.misfits() == misfitsBefore))
            return false;
        if (!takesMisfits)
            throw vb::SubscriptOutOfRange();
        if (file.misfits() == misfitsBefore)
            file.misfit({file.lineNumber(), key, std::to_string(count)});
        count = before;
        r = kRecordStopped;
        return true;
    };
    const std::int32_t maxBefore = projectFileMemoryNrMax_;
    const std::int32_t actBefore = ProjectFileMemoryNrAct;
    size_t misfitsBefore = file.misfits();
    line(projectFileMemoryNrMax_, "Long", "ProjectFileMemoryNrMax");
    const size_t maxLine = file.lineNumber();
    line(ProjectFileMemoryNrAct, "Long", "ProjectFileMemoryNrAct");
    // Written before this lowering, so a file may name more entries than follow; reading lowers the same.
    if (ProjectFileMemoryNrAct > projectFileMemoryNrMax_)
        ProjectFileMemoryNrAct = projectFileMemoryNrMax_;
    if (countCannotBePlaced(ProjectFileMemoryNrAct, actBefore, misfitsBefore, ProjectFileMemoryNrAct > 15,
                            "ProjectFileMemoryNrAct"))
        projectFileMemoryNrMax_ = maxBefore;
    for (int n = 1; n <= ProjectFileMemoryNrAct && r == kRecordGoesOn; ++n)
        line(projectFileMemory_.at(n), "String", listKey("LProjectFileMemory(", {n}));
    // A largest number beyond the menu's 15 places, once its entries are read, takes its default.
    if (takesMisfits && r == kRecordGoesOn && (projectFileMemoryNrMax_ < 0 || projectFileMemoryNrMax_ > 15)) {
        file.misfit({maxLine, "ProjectFileMemoryNrMax", std::to_string(projectFileMemoryNrMax_)});
        projectFileMemoryNrMax_ = maxBefore;
        if (ProjectFileMemoryNrAct > projectFileMemoryNrMax_)
            ProjectFileMemoryNrAct = projectFileMemoryNrMax_;
    }
    line(Pver, "Integer", "Pver");
    line(Timbas, "Integer", "Timbas");
    line(Tidskonstant, "Integer", "Tidskonstant");
    line(toolbar, "Integer", "toolbar");
    line(AutoCalc, "Integer", "AutoCalc");
    line(AutoView, "Integer", "AutoView");
    line(CheckChange, "Integer", "CheckChange");
    line(ColorMeny, "Integer", "ColorMeny");
    sub([&] { return prints_.filing(file, direction, "LPrints"); });
    line(Raster, "Integer", "Raster");
    line(SelHoleCoke, "Integer", "SelHoleCoke");
    line(ManuelScale, "Integer", "ManuelScale");
    line(MScale, "Integer", "MScale");
    line(ResPer_m2, "Integer", "ResPer_m2");
    line(ResPer_m2Co, "Integer", "ResPer_m2Co");
    line(ResDecimals, "Integer", "ResDecimals");
    line(ResPrefix, "Integer", "ResPrefix");
    line(ResPrefixCo, "Integer", "ResPrefixCo");
    line(ResTArea, "Integer", "ResTArea");
    line(Temptyp, "Integer", "Temptyp");
    line(FixTyp, "Integer", "FixTyp");
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 2; ++j)
            line(limitValue_.at(i).at(j), "Single", listKey("LLimitValue(", {i, j}));
    for (int i = 0; i <= 3; ++i)
        for (int j = 0; j <= 3; ++j)
            line(lPsDirectory_.at(i).at(j), "String", listKey("lPs_directory(", {i, j}));
    line(NewStart, "Integer", "NewStart");
    for (int i = 0; i <= 10; ++i)
        line(diagOptionM2_.at(i), "Integer", listKey("LDiagOption_m2(", {i}));
    line(Grunden_Top, "Integer", "Grunden_Top");
    line(Grunden_Left, "Integer", "Grunden_Left");
    line(Grunden_Height, "Integer", "Grunden_Height");
    line(Grunden_Width, "Integer", "Grunden_Width");
    line(Grunden_WindowState, "Integer", "Grunden_WindowState");
    line(Grunden_WindowStateOld, "Integer", "Grunden_WindowStateOld");
    line(OptionTap, "Integer", "OptionTap");
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10; ++j)
            line(lineColor_.at(i).at(j), "Long", listKey("LLineColor(", {i, j}));
    for (int i = 0; i <= 5; ++i)
        line(Partdesk(i), "Integer", listKey("LPartdesk(", {i}));
    line(HourScale, "Boolean", "HourScale");
    line(SelectedPrinter, "Integer", "SelectedPrinter");
    line(Batch_minne, "Boolean", "Batch_minne");
    line(Batch_andel_0, "Single", "Batch_andel_0");
    line(Batch_andel_1, "Single", "Batch_andel_1");
    line(Batch_file_0, "String", "Batch_file_0");
    line(Batch_file_1, "String", "Batch_file_1");
    sub([&] {
        std::string name = "LanguageClass";
        return language_->filing(file, direction, name);
    });
    for (int i = 0; i <= 20; ++i)
        line(countFormMax_.at(i), "Integer", listKey("LCount_Form_Max(", {i}));
    line(EkonomiMode, "Integer", "EkonomiMode");
    line(EkonomiFärg, "Integer", "EkonomiFärg");
    line(isa, "Integer", "isa");
    line(ClimatInputMode, "Integer", "ClimatInputMode");
    line(StaplesPropEMax, "Single", "StaplesPropEMax");
    line(StaplesPropEMin, "Single", "StaplesPropEMin");
    line(StaplesPropENrSi, "Long", "StaplesPropENrSi");
    line(StaplesPropPMax, "Single", "StaplesPropPMax");
    line(StaplesPropPTic, "Long", "StaplesPropPTic");
    line(StaplesPropELab, "Long", "StaplesPropELab");
    line(StaplesPropETic, "Long", "StaplesPropETic");
    line(StaplesPropPLab, "Long", "StaplesPropPLab");
    line(StaplesPropPMin, "Long", "StaplesPropPMin");
    line(StaplesPropPNrSi, "Long", "StaplesPropPNrSi");
    line(StaplesPropEAuto, "Long", "StaplesPropEAuto");
    line(StaplesPropPAuto, "Long", "StaplesPropPAuto");
    line(StaplesPropESort, "Long", "StaplesPropESort");
    line(StaplesPropPSort, "Long", "StaplesPropPSort");
    line(UseEnergyCost, "Long", "UseEnergyCost");
    line(UsePowerCost, "Long", "UsePowerCost");
    line(EnergyCostSort, "String", "EnergyCostSort");
    line(PowerCostSort, "String", "PowerCostSort");
    line(EnergyCostHeat, "Single", "EnergyCostHeat");
    line(PowerCostHeat, "Single", "PowerCostHeat");
    line(EnergyCostElectr, "Single", "EnergyCostElectr");
    line(PowerCostElectr, "Single", "PowerCostElectr");
    line(EnergyCostCool, "Single", "EnergyCostCool");
    line(PowerCostCool, "Single", "PowerCostCool");
    line(StaplesPropMaxCol, "Long", "StaplesPropMaxCol");
    line(StaplesPropNrOfCol, "Long", "StaplesPropNrOfCol");
    line(StaplesPropAutoStore, "Long", "StaplesPropAutoStore");
    line(StaplesPropAutoStoreInCol, "Long", "StaplesPropAutoStoreInCol");
    line(StaplesPropAutoStoreName, "String", "StaplesPropAutoStoreName");
    {
        // A line kept for its place: always empty, and what is read there is dropped.
        std::string refName;
        line(refName, "String", "StaplesPropRefName");
    }
    line(StaplesPropShowInternalElec, "Long", "StaplesPropShowInternalElec");
    line(StaplesPropCompare, "Long", "StaplesPropCompare");
    line(CostSame, "Long", "CostSame");
    line(UseEnergyCostTable, "Long", "UseEnergyCostTable");
    line(UsePowerCostTable, "Long", "UsePowerCostTable");
    line(StaplesPropESortText, "String", "StaplesPropESortText");
    line(StaplesPropPSortText, "String", "StaplesPropPSortText");
    line(StaplesNrOfDecimals, "Long", "StaplesNrOfDecimals");
    line(StaplesDigs, "Long", "StaplesDigs");
    line(StaplesPropStacking, "Long", "StaplesPropStacking");
    std::int16_t sizes = stapleSizeDataNrOf;
    misfitsBefore = file.misfits();
    line(sizes, "Long", "stapleSizeDataNrOf");
    countCannotBePlaced(sizes, stapleSizeDataNrOf, misfitsBefore, sizes > 100, "stapleSizeDataNrOf");
    stapleSizeDataNrOf = sizes;
    for (int i = 0; i <= stapleSizeDataNrOf && r == kRecordGoesOn; ++i) {
        auto &element = stapleSizeData_.at(i); // a count beyond the list stops the record here
        if (!element)
            element = std::make_shared<CopySizeClass>();
        r = element->Fileing(file, direction, listKey("mvarstaplesizedata(", {i}));
    }
    line(StaplesPropBW, "Long", "StaplesPropBW");
    line(StaplesPropCool, "Long", "StaplesPropCool");
    line(Precentation_Mode_G, "Long", "Precentation_Mode_G");
    line(Precentation_Mode_D, "Long", "Precentation_Mode_D");
    line(Precentation_Mode_PE, "Long", "Precentation_Mode_PE");
    line(Precentation_Mode_Select, "Long", "Precentation_Mode_Select");
    line(Indata_Mode, "Long", "Indata_Mode");
    line(Indata_Mode, "Long", "Indata_Mode"); // twice, as the file has always had it
    sub([&] { return pageHeader_.filingRecordLines(file, direction); });
    line(SortIndex_max, "Long", "SortIndex_max");
    line(SortIndex_low, "Long", "SortIndex_low");
    line(SortIndex_HygDay, "Long", "SortIndex_HygDay");
    line(SortIndex_HygNight, "Long", "SortIndex_HygNight");
    line(WorkingMode, "Long", "WorkingMode");
    line(TypeStart1, "String", "TypeStart1");
    line(TypeStart2, "String", "TypeStart2");
    line(TypeStart3, "String", "TypeStart3");
    for (int i = 0; i <= 40; ++i) {
        std::string packed;
        if (direction == kWrite)
            packed = {StandardPrintCode(stdPr1_.at(i)), StandardPrintCode(stdPr2_.at(i)),
                      StandardPrintCode(stdPr2a_.at(i)), StandardPrintCode(stdPr3_.at(i))};
        const std::int16_t before = r;
        line(packed, "String", listKey("StandardPrint(", {i}));
        if (direction == kRead && before == kRecordGoesOn && r == kRecordGoesOn) {
            auto digit = [&](size_t k) -> std::int16_t {
                return k < packed.size() ? StandardPrintValue(packed[k]) : std::int16_t{0};
            };
            stdPr1_.at(i) = digit(0);
            stdPr2_.at(i) = digit(1);
            stdPr2a_.at(i) = digit(2);
            stdPr3_.at(i) = digit(3);
        }
    }
    line(GetBBRZone, "Long", "GetBBRZone");
    std::int16_t favourites = TotalAnalys_Fav_Ant;
    misfitsBefore = file.misfits();
    line(favourites, "Integer", "TotalAnalys_Fav_ant");
    countCannotBePlaced(favourites, TotalAnalys_Fav_Ant, misfitsBefore, favourites > 256,
                        "TotalAnalys_Fav_ant");
    TotalAnalys_Fav_Ant = favourites;
    for (int i = 0; i < TotalAnalys_Fav_Ant && r == kRecordGoesOn; ++i) {
        line(totalAnalysFavName_.at(i), "String", listKey("mTotalAnalys_Fav_Name(", {i}));
        line(totalAnalysFavFile_.at(i), "String", listKey("mTotalAnalys_Fav_File(", {i}));
    }
    return r;
}

void ProgramSettings::GetSystemValues() {
    namespace fs = std::filesystem;
    plat::RegistryStore &store = registry();
    SROOTDIRTOT = GetRegString(store, RegRoot::HKEY_LOCAL_MACHINE, kAppPathsKey, "").value_or("");
    std::error_code ec;
    if (!SROOTDIRTOT.empty() && fs::is_regular_file(SROOTDIRTOT, ec)) {
        SROOTDIR = beforeProgramFile(SROOTDIRTOT).value_or(SROOTDIRTOT);
    } else {
        SROOTDIRTOT.clear();
        if (SROOTDIR.empty()) {
            // The program's own folder is where its data are: the data folder beside the executable.
            SROOTDIR = plat::folders::dataFolder().string();
            SROOTDIRTOT = SROOTDIR + "/QEL_2012.EXE";
            SaveRegString(store, RegRoot::HKEY_LOCAL_MACHINE, kAppPathsKey, "", SROOTDIRTOT);
        }
    }

    std::string language = plat::windowsLanguageName();
    const size_t bracket = language.find(" (");
    if (bracket != std::string::npos)
        language = language.substr(0, bracket);
    CheckName(language);
    SLANGUAGE = language;

    const RegionalSigns signs = regionalSigns(SLANGUAGE);
    SCURRENCY = signs.currency;
    SMONTHOUSANDSEP = signs.monThousand;
    SMONDECIMALSEP = signs.monDecimal;
    // Our own store may override the locale's signs, as the regional settings of the original did.
    STHOUSAND = GetRegString(store, RegRoot::HKEY_CURRENT_USER, kInternationalKey, "sThousand")
                    .value_or(signs.thousand);
    SDECIMAL = GetRegString(store, RegRoot::HKEY_CURRENT_USER, kInternationalKey, "sDecimal")
                   .value_or(signs.decimal);
    SDECIMALINV = SDECIMAL == "," ? "." : SDECIMAL == "." ? "," : "";
}

NumberFormat ProgramSettings::systemNumberFormat(plat::RegistryStore &store) {
    const RegionalSigns signs = regionalSigns(plat::windowsLanguageName(), false);
    // Our own store may override the locale's signs, as the regional settings of the original did.
    NumberFormat f;
    f.thousandsSeparator = GetRegString(store, RegRoot::HKEY_CURRENT_USER, kInternationalKey, "sThousand")
                               .value_or(signs.thousand);
    f.decimalSign = GetRegString(store, RegRoot::HKEY_CURRENT_USER, kInternationalKey, "sDecimal")
                        .value_or(signs.decimal);
    return f;
}

void ProgramSettings::CheckName(std::string &name) {
    const size_t open = name.find('(');
    if (open != std::string::npos && open > 0)
        name = name.substr(0, open);
    if (name.empty())
        name = "English";
}

void ProgramSettings::CheckNumSign(Prompt &prompt) {
    if (SDECIMAL != STHOUSAND)
        return;
    // The system's regional settings are the user's; we never change them. The program reads and writes
    // numbers with "." instead, which no longer clashes with the thousands separator.
    const std::string sign = SDECIMAL.empty() ? std::string("(none)") : "\"" + SDECIMAL + "\"";
    const bool swedish = speaksSwedish(SLANGUAGE);
    const std::string text =
        swedish ? "Systemet använder samma tecken för decimaler och för tusental (" + sign +
                      "). QEL ändrar inte systemets nationella inställningar, utan använder \".\" som "
                      "decimaltecken."
                : "This system uses the same sign for decimals and for thousands (" + sign +
                      "). QEL does not change the system's regional settings; it uses \".\" as its decimal "
                      "sign instead.";
    prompt.messageBox(text, MsgButtons::OK, MsgIcon::None, language_->LStrings(28));
    SDECIMAL = ".";
    SDECIMALINV = ",";
    if (STHOUSAND == ".")
        STHOUSAND = " ";
}

} // namespace qel
