/*
 * Holds the folder and file entries in numbered slots and turns them into paths and names the
 * program can open. Static lists tie slots to text names, settings-file records and registry
 * prefixes, so the slot numbers must agree across them. DirName passes a stored folder through
 * ResolveFolder, and Filename passes some stored names through LanguageFileName; these steps take
 * the data root and the language from the parent, so setParent should come before such requests.
 * Reset, filing and the registry transfer work on the same entries in place.
 */
#include "settings/adress.h"

#include "common/prompt.h"
#include "platform/paths.h"
#include "platform/vb.h"
#include "settings/program_settings.h"
#include "settings/register.h"

#include <filesystem>
#include <system_error>

namespace qel {

namespace {

namespace fs = std::filesystem;

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

// The error-code form does not throw; if the current folder cannot be read, the result is an empty
// text.
std::string currentFolder() {
    std::error_code ec;
    return fs::current_path(ec).string();
}

// Entries in the order of the settings-file record, with their record names.
struct FiledEntry {
    int slot;
    const char *recordName;
};
// Adress::filing walks this list in order for both directions, so the order is part of the file
// layout, and Reports keeps its place between Language and Climate despite its slot number.
constexpr FiledEntry kFiled[] = {
    {0, "ProgramAdressSpec"},    {1, "IniAdressSpec"},
    {2, "LanguageAdressSpec"},   {15, "ReportsAdressSpec"},
    {4, "ClimateAdressSpec"},    {5, "ClimateKLMAdressSpec"},
    {6, "ScheduleAdressSpec"},   {7, "ProjectAdressSpec"},
    {8, "MaterialAdressSpec"},   {9, "WindowAdressSpec"},
    {10, "PeopleAdressSpec"},    {11, "AuthorityAdressSpec"},
    {12, "AshraeAdressSpec"},    {13, "EnergyAdressSpec"},
    {14, "TypeBuildAdressSpec"}, {16, "HeatPlantAdressSpec"},
    {17, "PrimEnergAdressSpec"}, {18, "TySt1_AdrSpec "},
    {19, "TySt2_AdrSpec"},       {20, "ClimateControlAdressSpec"},
    {22, "AshraeAdressSpec"}, // the same record name as the Ashrae entry, as the file has always had
};

// Entries in the order of the registry image, with their value prefixes.
struct RegistryEntry {
    int slot;
    const char *prefix;
};
constexpr RegistryEntry kMirrored[] = {
    {0, "Program"},         {1, "Ini"},          {2, "Language"},    {15, "Reports"},    {4, "Climate"},
    {5, "ClimateKLM"},      {6, "Schedule"},     {7, "Project"},     {8, "Material"},    {9, "Window"},
    {10, "People"},         {11, "Authority"},   {12, "Ashrae"},     {13, "Energy"},     {14, "TypeBuild"},
    {16, "HeatPlant"},      {17, "HeatPlant"},   {18, "TypeStart1"}, {19, "TypeStart2"}, {21, "TypeStart3"},
    {20, "ClimateControl"}, {22, "AverageYear"},
};

// The comparison is exact and case-sensitive; -1 tells DirName to report the name.
int dirNameSlot(std::string_view name) {
    struct Named {
        std::string_view name;
        int slot;
    };
    static constexpr Named names[] = {
        {"Climate", 4},      {"ClimateKLM", 5},  {"People", 10},
        {"Program", 0},      {"Ini", 1},         {"Window", 9},
        {"Reports", 15},     {"Project", 7},     {"Language", 2},
        {"Authority", 11},   {"Material", 8},    {"Ashrae", 12},
        {"AverageYear", 22}, {"Energy", 13},     {"TypeBuild", 14},
        {"HeatPlant", 16},   {"PrimEnergy", 16}, {"TypeStart1", 18},
        {"TypeStart2", 19},  {"TypeStart3", 21}, {"ClimateControl", 20},
    };
    for (const Named &n : names)
        if (n.name == name)
            return n.slot;
    return -1;
}

} // namespace

// ---- AdressSpec

AdressSpec::AdressSpec() : Dir(currentFolder()) {}

// The new entry shares nothing with this one, so it can be put into a slot or edited without
// changing the original. The current folder set by its constructor is overwritten here.
std::shared_ptr<AdressSpec> AdressSpec::CopyOf() const {
    auto copy = std::make_shared<AdressSpec>();
    copy->Filename = Filename;
    copy->Dir = Dir;
    copy->Update = Update;
    return copy;
}

std::int16_t AdressSpec::filing(KeyValueFile &file, std::int16_t direction, const std::string &description) {
    std::int16_t r = kRecordGoesOn;
    std::string classWord = "AdressSpecClass:";
    RecordLines line(file, direction, r);
    line(classWord, "String", description);
    line(Dir, "String", "Dir");
    line(Filename, "String", "FileName");
    line(InfoFilename, "String", "InfoFileName");
    line(Update, "Integer", "Update");
    return r;
}

void AdressSpec::FromTo_Reg(plat::RegistryStore &store, Prompt &prompt, std::string_view direction,
                            std::string_view prefix) {
    const std::string p(prefix);
    // The crossed value names hold for both directions, so each text comes back into the field it
    // was written from. Uncrossing them would swap the two texts when values already stored are
    // read.
    Transfer_One_FromTo_Reg(store, prompt, direction, Filename, "String", p + "_InfoFilename");
    Transfer_One_FromTo_Reg(store, prompt, direction, InfoFilename, "String", p + "_Filename");
    Transfer_One_FromTo_Reg(store, prompt, direction, Dir, "String", p + "_Dir");
    Transfer_One_FromTo_Reg(store, prompt, direction, Update, "Long", p + "_Update");
}

// ---- Adress

Adress::Adress() {
    for (auto &s : slots_)
        s = std::make_shared<AdressSpec>();
}

// Gives an empty slot a new entry first, so the returned reference has an object behind it even
// after Change was given a null pointer. That new entry starts with the current folder as its Dir.
AdressSpec &Adress::slot(int index) {
    auto &s = slots_.at(static_cast<size_t>(index));
    if (!s)
        s = std::make_shared<AdressSpec>();
    return *s;
}

AdressSpec &Adress::AressReg(int index) {
    if (index < 0 || index >= kSlots)
        throw vb::SubscriptOutOfRange();
    return slot(index);
}

// The slot shares the entry with the caller, whose later edits therefore show in the table.
// References taken earlier still point to the old entry, which is destroyed if nobody else owns
// it.
void Adress::Change(int index, std::shared_ptr<AdressSpec> newAdress) {
    if (index < 0 || index >= kSlots)
        throw vb::SubscriptOutOfRange();
    slots_[static_cast<size_t>(index)] = std::move(newAdress);
}

bool Adress::Reset(const std::string &curdir) {
    const std::string &b = curdir;
    // Joins with a forward slash: a base of /data gives /data/Climate/klm for ClimateKLM.
    auto under = [&](const char *sub) { return b + "/" + sub; };
    Program().Dir = b;
    Ini().Dir = b;
    Reports().Dir = under("Reports");
    Project().Dir = under("Project");
    Climate().Dir = under("Climate");
    ClimateKLM().Dir = under("Climate/klm");
    Window().Dir = under("Window_Descript");
    Language().Dir = under("Language");
    People().Dir = under("People_Descript");
    Authority().Dir = under("Authority_Descript");
    Material().Dir = under("Material_Descript");
    Ashrae().Dir = under("Climate/InfoFiles");
    Energy().Dir = under("Climate/InfoFiles");
    AverageYear().Dir = under("Climate/InfoFiles");
    TypeBuild().Dir = under("TypicalBuildings");

    Program().Filename = "QEL_2012.EXE";
    Ini().Filename = "QEL.INI";
    Reports().Filename = "MyReport.QELReport";
    Project().Filename = "PROJECT.QEL";
    Climate().Filename = "37416 Stockholm.clm";
    ClimateKLM().Filename = "-";
    // The bracketed names are templates; Filename replaces the bracket with the current language
    // on each request, so a change of language needs no new Reset.
    Window().Filename = "Window [Selected language].QEI";
    Language().Filename = "ENGLISH.COD";
    People().Filename = "People [Selected language].QEI";
    Authority().Filename = "Authority [Selected language].QEI";
    Material().Filename = "Material [Selected language].QEI";
    Ashrae().Filename = "Ashrae_SW.QEI";
    AverageYear().Filename = "AverageYear_SW.QEI";
    Energy().Filename = "Energy_SW.QEI";
    TypeBuild().Filename = "-";
    Climate().InfoFilename = "ClimateFiles.qei";

    HeatPlant().Dir = under("HeatPlants");
    HeatPlant().Filename = "Data [Selected language].QELHPData";
    HeatPlant().InfoFilename = "ClimateFiles.qei";
    TypeStart1().Dir = b;
    TypeStart1().Filename = "Kontor.QEL";
    TypeStart1().InfoFilename = "Kontorstyp";
    TypeStart2().Dir = b;
    TypeStart2().Filename = "Hyresfast.QEL";
    TypeStart2().InfoFilename = "Hyresfastihetstyp";
    TypeStart3().Dir = b;
    TypeStart3().Filename = "Skola.QEL";
    TypeStart3().InfoFilename = "Skoltyp";
    ClimateControl().Dir = under("HVAC_System");
    ClimateControl().Filename = "System.qes";
    ClimateControl().InfoFilename = "ClimateControl fil";
    return true;
}

void Adress::report(const std::string &text) const {
    if (parent_)
        parent_->context().prompt.messageBox(text);
}

// An unknown name and a folder that cannot be resolved both give an empty text; only the first is
// reported from here.
std::string Adress::DirName(std::string_view name) {
    const int s = dirNameSlot(name);
    if (s < 0) {
        report("Not defined name in Class:Adress,Function:DirName,Name:" + std::string(name));
        return "";
    }
    return ResolveFolder(slot(s).Dir);
}

namespace {

// A folder the data files may be read from: an existing folder, wherever its links and ".." lead outside
// the system's process, device and kernel trees.
bool usableFolder(const std::string &f) {
    std::error_code ec;
    // Resolves links and ".." before the check, so the test below sees where the folder really
    // leads; a path that does not exist sets ec and is refused.
    const fs::path real = fs::canonical(plat::toLocalPath(f), ec);
    if (ec || !fs::is_directory(real, ec))
        return false;
    // The first part of an absolute path is its root and the second the top folder, so /proc/1 is
    // refused while /home/sys passes. The root alone has no second part and is accepted.
    auto part = real.begin();
    if (part == real.end() || ++part == real.end())
        return true;
    return *part != "proc" && *part != "sys" && *part != "dev";
}

} // namespace

// Returns an existing folder as stored, less one trailing separator. Otherwise the end of the path
// is joined to the parent's data root, and that result is returned without a check that it exists.
std::string Adress::ResolveFolder(std::string f) const {
    if (f == "*")
        return "";
    if (!f.empty() && isSeparator(f.back()))
        f.pop_back();
    if (!f.empty() && usableFolder(f))
        return f;
    // Also keeps the start position of the search below from wrapping round for texts shorter than
    // two characters.
    if (f.size() < 2)
        return "";
    // Moved with the data: keep the tail from the last folder (but not a bare "InfoFiles") and put it
    // under the data root.
    auto isInfoFiles = [&](size_t p) {
        // Ten characters are the separator plus the nine of the name. For C:\Old\Climate\InfoFiles
        // the search passes over the last separator and keeps \Climate\InfoFiles, so the parent
        // folder is not lost.
        std::string_view tail = std::string_view(f).substr(p);
        return tail.size() == 10 && tail.substr(1) == "InfoFiles";
    };
    // Starts one before the last character, so the tail has at least one character after its
    // separator.
    size_t p = f.size() - 2;
    while (p > 0 && !(isSeparator(f[p]) && !isInfoFiles(p)))
        --p;
    // The search also ends at position 0, so a text such as Climate, with no separator, is caught
    // here.
    if (!isSeparator(f[p]))
        return "";
    if (!parent_)
        throw vb::RuntimeError(91, "Object variable or With block variable not set");
    return parent_->Wsx + f.substr(p);
}

std::string Adress::Filename(std::string_view name) {
    struct Named {
        std::string_view name;
        int slot;
        const char *extension; // nullptr: the stored name unchanged
    };
    // The ini file is called ProgramIni here but Ini in DirName. An entry with an extension gets
    // the language form, the rest return the stored name as it is.
    static constexpr Named names[] = {
        {"Climate", 4, nullptr},      {"ClimateKLM", 5, nullptr},      {"Program", 0, nullptr},
        {"ProgramIni", 1, nullptr},   {"Reports", 15, nullptr},        {"Project", 7, nullptr},
        {"Language", 2, nullptr},     {"Ashrae", 12, nullptr},         {"Energy", 13, nullptr},
        {"AverageYear", 22, nullptr}, {"TypeBuild", 14, nullptr},      {"ClimateControl", 20, nullptr},
        {"People", 10, ".QEI"},       {"Window", 9, ".QEI"},           {"Authority", 11, ".QEI"},
        {"Material", 8, ".QEI"},      {"HeatPlant", 16, ".QELHPData"}, {"PrimEnergy", 17, ".QEL"},
        {"TypeStart1", 18, ".QEL"},   {"TypeStart2", 19, ".QEL"},
    };
    for (const Named &n : names) {
        if (n.name != name)
            continue;
        const std::string &stored = slot(n.slot).Filename;
        return n.extension ? LanguageFileName(stored, n.extension) : stored;
    }
    report("Not defined name in Class:Adress,Function:FileName,Name:" + std::string(name));
    return "";
}

// Needs a parent for the language and throws error 91 without one. With English as the language,
// "Window [Selected language].QEI" becomes "Window [English].QEI" and "Kontor.QEL" becomes "Kontor
// [English].QEL".
std::string Adress::LanguageFileName(const std::string &stored, std::string_view extension) const {
    if (!parent_)
        throw vb::RuntimeError(91, "Object variable or With block variable not set");
    std::string l = parent_->DefinedLanguage();
    const size_t first = l.find_first_not_of(' ');
    // Trims spaces at both ends; a blank language leaves empty brackets in the name.
    l = first == std::string::npos ? std::string() : l.substr(first, l.find_last_not_of(' ') - first + 1);
    const std::string ext(extension);
    const size_t bracket = stored.find('[');
    // Everything from the bracket on is dropped, including the stored extension, which is why ext
    // is added again.
    if (bracket != std::string::npos)
        return stored.substr(0, bracket + 1) + l + "]" + ext;
    const size_t dot = stored.rfind('.');
    // Cuts at the last dot, so earlier dots stay in the name.
    if (dot != std::string::npos)
        return stored.substr(0, dot) + " [" + l + "]" + ext;
    return stored + " [" + l + "]" + ext;
}

std::int16_t Adress::filing(KeyValueFile &file, std::int16_t direction, const std::string &description) {
    std::string name = description;
    std::int16_t r = WriteKeyValue(file, name, direction, "String", "AdressClass:");
    for (const FiledEntry &e : kFiled) {
        // Stops at the first result other than kRecordGoesOn and hands it to the caller; the
        // entries after that point are not touched.
        if (r != kRecordGoesOn)
            break;
        r = slot(e.slot).filing(file, direction, e.recordName);
    }
    return r;
}

// Unlike filing, this has no stop code: each listed entry is transferred in turn, whatever
// happened to the one before, unless a call throws.
void Adress::Transfer_One_FromTo_Reg(plat::RegistryStore &store, Prompt &prompt, std::string_view direction) {
    for (const RegistryEntry &e : kMirrored)
        slot(e.slot).FromTo_Reg(store, prompt, direction, e.prefix);
}

} // namespace qel
