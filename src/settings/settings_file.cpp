// The settings file "QEL.INI": where it lies, its header line, reading and writing it, the defaults, the
// registry mirror and the recent-projects list.
#include "common/clock.h"
#include "common/prompt.h"
#include "platform/binary_io.h"
#include "platform/folders.h"
#include "platform/paths.h"
#include "platform/registry_store.h"
#include "platform/vb.h"
#include "settings/program_settings.h"
#include "settings/register.h"
#include "settings/settings_globals.h"
#include "settings/user_messages.h"

#include <filesystem>
#include <memory>

namespace qel {

namespace fs = std::filesystem;

namespace {

constexpr std::int16_t kCurrentLayoutAbove = 20070;
constexpr const char *kIniName = "QEL.INI";

// The settings file in a folder: an existing one in any letter case, else "QEL.INI".
fs::path iniFileIn(const std::string &folder) {
    const fs::path local = plat::toLocalPath(folder);
    if (auto found = plat::findFileNoCase(local, kIniName))
        return *found;
    return local / kIniName;
}

std::string today(const Clock &clock) {
    return DateStamp(clock.localNow(), StampForm::SlashedDate);
}

// The folder part of a settings-file name: the text before "\QEL.INI" (either separator, any case).
std::string folderOfIniFile(const std::string &file) {
    for (size_t at = 0; at + 8 <= file.size(); ++at) {
        if (file[at] != '\\' && file[at] != '/')
            continue;
        if (plat::equalsNoCase(std::string_view(file).substr(at + 1, 7), kIniName))
            return file.substr(0, at);
    }
    return plat::pathFolder(file);
}

} // namespace

// The first two bytes of a settings file as a little-endian Integer; 0 when the file is shorter.
std::int16_t iniFileVersion(const fs::path &file) {
    plat::BinaryReader in = plat::BinaryReader::fromFile(file);
    return in.readInt16(plat::ReadMode::ZeroFill);
}

fs::path ProgramSettings::userSettingsFolder() {
    return plat::folders::appDataFolder();
}

bool ProgramSettings::isProgramFolder(const std::string &folder) const {
    if (folder.empty())
        return false;
    const fs::path local = plat::toLocalPath(folder);
    std::error_code ec;
    for (const fs::path &own :
         {fs::path(plat::toLocalPath(SROOTDIR)), plat::folders::dataFolder(), plat::folders::programFolder()})
        if (!own.empty() &&
            (fs::equivalent(local, own, ec) || local.lexically_normal() == own.lexically_normal()))
            return true;
    return false;
}

std::optional<fs::path> ProgramSettings::SaveIniFile(const std::string &directory) {
    return SaveIniFile(directory, 20071);
}

std::optional<fs::path> ProgramSettings::SaveIniFile(const std::string &directory, std::int16_t version) {
    SettingsGlobals &g = context_.globals;
    if (g.IniFolder.empty())
        g.IniFolder = LAdress.Ini().Dir;
    if (isProgramFolder(g.IniFolder))
        g.IniFolder = userSettingsFolder().string();
    const std::string folder = directory.empty() || isProgramFolder(directory) ? g.IniFolder : directory;

    KeyValueFile file = settingsFileForWriting();
    file.writeLine(ProgramVersionText(version));
    std::string name = "QELprogramsettings";
    filing(file, kWrite, name);

    auto writeInto = [&](const std::string &dir, std::string &error) -> std::optional<fs::path> {
        if (plat::toLocalPath(dir) == userSettingsFolder().string())
            if (const auto ready = plat::folders::ensureFolder(userSettingsFolder()); !ready) {
                error = ready.error;
                return std::nullopt;
            }
        const fs::path target = iniFileIn(dir);
        std::error_code ec;
        if (damagedIniFile_ && fs::equivalent(*damagedIniFile_, target, ec)) {
            // The damaged file the user never agreed to lose is kept beside the new one.
            fs::path copy = target;
            copy += ".damaged";
            try {
                const plat::WriteResult kept = plat::replaceFileAtomically(copy, plat::readFileBytes(target));
                if (!kept) {
                    error = kept.error;
                    return std::nullopt;
                }
            } catch (const plat::ReadError &) {
                // Gone in the meantime: nothing left to keep.
            }
            damagedIniFile_.reset();
        }
        const plat::WriteResult written = file.saveTo(target);
        if (!written) {
            error = written.error;
            return std::nullopt;
        }
        return target;
    };

    std::string error;
    if (auto written = writeInto(folder, error))
        return written;

    // The folder may be the program's own, which an installed program cannot write: the user's settings
    // folder takes the file, and later starts read it from there.
    const fs::path fallback = plat::folders::appDataFolder();
    const bool swedish = speaksSwedish(SLANGUAGE);
    std::string fallbackError;
    std::optional<fs::path> written;
    if (plat::toLocalPath(folder) != fallback.string()) {
        const auto ready = plat::folders::ensureFolder(fallback);
        if (ready)
            written = writeInto(fallback.string(), fallbackError);
        else
            fallbackError = ready.error;
    }
    if (!written) {
        context_.prompt.messageBox(
            swedish
                ? "Inställningarna kunde inte sparas i " + folder + " (" + error + ")" +
                      (fallbackError.empty() ? ""
                                             : " eller i " + fallback.string() + " (" + fallbackError + ")") +
                      "."
                : "The settings could not be saved in " + folder + " (" + error + ")" +
                      (fallbackError.empty() ? ""
                                             : " nor in " + fallback.string() + " (" + fallbackError + ")") +
                      ".");
        return std::nullopt;
    }
    g.IniFolder = fallback.string();
    SaveRegString(g.registry(), RegRoot::HKEY_CURRENT_USER, kProgramKey, "Ini_Dir", g.IniFolder);
    if (!g.toldAboutSettingsFallback) {
        g.toldAboutSettingsFallback = true;
        context_.prompt.messageBox(
            swedish ? "Inställningarna kan inte sparas i " + folder + " (" + error + "). De sparas i " +
                          g.IniFolder + " i stället, och QEL läser dem därifrån i fortsättningen."
                    : "The settings cannot be saved in " + folder + " (" + error + "). They are saved in " +
                          g.IniFolder + " instead, and QEL reads them from there from now on.");
    }
    return written;
}

std::int16_t ProgramSettings::Load_ProgramImage_ADM(const std::string &Filename) {
    const fs::path local = plat::toLocalPath(Filename);
    const fs::path folder = local.has_parent_path() ? local.parent_path() : fs::path(".");
    const auto found = plat::findFileNoCase(folder, local.filename().string());
    if (!found)
        return 0;

    std::int16_t r = kRecordGoesOn;
    std::optional<KeyValueFile> file;
    // Read into a copy and take the record only when the reading got through: a file damaged halfway
    // leaves nothing half-read behind in the live settings.
    std::unique_ptr<ProgramSettings> read;
    try {
        if (iniFileVersion(*found) <= kCurrentLayoutAbove)
            return 1; // an older layout: left unread, the defaults stay
        file.emplace(settingsFileForReading(*found));
        if (!file->atEnd())
            file->readLine(); // the header
        read.reset(new ProgramSettings(ReadingCopy{}, *this, folderOfIniFile(Filename)));
        std::string name = "Read";
        r = read->filing(*file, kRead, name);
    } catch (const std::exception &e) {
        // Damage the record cannot get past: a number that does not fit, a count beyond its list, a file
        // that cannot be read. The program goes on with its defaults; the file stays as it is.
        const std::string where = file ? std::to_string(file->lineNumber()) : std::string("1");
        NewSets(folderOfIniFile(Filename));
        damagedIniFile_ = *found;
        const bool swedish = speaksSwedish(SLANGUAGE);
        context_.prompt.messageBox(
            swedish
                ? "Inställningsfilen " + found->string() + " är skadad (rad " + where + ": " + e.what() +
                      "). QEL startar med sina standardinställningar. Filen lämnas orörd; när "
                      "inställningarna sparas nästa gång behålls en kopia av den som QEL.INI.damaged."
                : "The settings file " + found->string() + " is damaged (line " + where + ": " + e.what() +
                      "). QEL starts with its default settings. The file is left as it is; when the "
                      "settings are next saved, a copy of it is kept as QEL.INI.damaged.",
            MsgButtons::OK, MsgIcon::None, language_->LStrings(51));
        return 1;
    }

    if (r == kAnswerYes) {
        std::error_code ec;
        // A file shipped in the program's folder is never touched; the user's own copy replaces it.
        if (!isProgramFolder(found->parent_path().string()))
            fs::remove(*found, ec);
        NewSets(folderOfIniFile(Filename));
        return kAnswerYes;
    }
    // Screen print is the preview command's alone: a file that kept it set still prints on paper.
    read->prints().preview = False;
    takeRecord(*read);
    return 1;
}

void ProgramSettings::Transfer_FromTo_Reg(const std::string &Direction, const Clock &clock) {
    // All of them in one write of the registry store, not one write per value.
    plat::RegistryStore &store = registry();
    plat::RegistryStore::Batch batch(store);
    Prompt &prompt = context_.prompt;
    if (Direction == "Save")
        LatestDate = today(clock);
    Transfer_One_FromTo_Reg(store, prompt, Direction, FirstDate, "String", "FirstDate");
    Transfer_One_FromTo_Reg(store, prompt, Direction, LatestDate, "String", "LatestDate");
    Transfer_One_FromTo_Reg(store, prompt, Direction, language_->DefinedLanguage, "String",
                            "DefinedLanguage");
    LAdress.Transfer_One_FromTo_Reg(store, prompt, Direction);
    Transfer_One_FromTo_Reg(store, prompt, Direction, projectFileMemoryNrMax_, "Long",
                            "ProjectFileMemoryNrMax");
    Transfer_One_FromTo_Reg(store, prompt, Direction, ProjectFileMemoryNrAct, "Long",
                            "ProjectFileMemoryNrAct");
}

std::int32_t ProgramSettings::SetMemory(const std::string &FileId, const std::function<void()> &headIsSaved) {
    if (projectFileMemoryNrMax_ == 0)
        return 0;
    std::int32_t k = -1;
    try {
        for (int p = 1; p <= ProjectFileMemoryNrAct; ++p)
            if (plat::equalsNoCase(ProjectFileMemory(p), FileId)) {
                k = p;
                break;
            }
        if (projectFileMemoryNrMax_ == 1) {
            ProjectFileMemoryNrAct = 1;
            projectFileMemory_.at(1) = FileId;
        } else if (k == -1) {
            if (ProjectFileMemoryNrAct < projectFileMemoryNrMax_)
                ++ProjectFileMemoryNrAct;
            for (int p = ProjectFileMemoryNrAct - 1; p >= 1; --p)
                setProjectFileMemory(p + 1, ProjectFileMemory(p));
            setProjectFileMemory(1, FileId);
        } else {
            for (int p = k; p >= 2; --p)
                setProjectFileMemory(p, ProjectFileMemory(p - 1));
            setProjectFileMemory(1, FileId);
        }
        // The file at the head of the list is the project as it stands: nothing unsaved.
        headIsSaved();
    } catch (const vb::RuntimeError &) {
        return k;
    }
    return k;
}

std::int32_t ProgramSettings::SetIndivid(RecentProjectsMenu &menu) {
    constexpr int kItems = 15;
    if (ProjectFileMemoryNrAct == 0) {
        menu.showSeparators(false);
        for (int p = 1; p <= kItems; ++p)
            menu.showItem(p, false, {});
        return 0;
    }
    menu.showSeparators(true);
    int p = 1;
    while (p <= ProjectFileMemoryNrAct && p <= kItems) {
        if (!projectFileMemory_.at(p).empty()) {
            ++p;
            continue;
        }
        for (int q = p; q < ProjectFileMemoryNrAct && q < kItems; ++q)
            projectFileMemory_.at(q) = projectFileMemory_.at(q + 1);
        --ProjectFileMemoryNrAct;
    }
    for (int q = 1; q <= kItems; ++q) {
        const bool shown = q <= ProjectFileMemoryNrAct;
        menu.showItem(q, shown, shown ? projectFileMemory_.at(q) : std::string());
    }
    return 0;
}

} // namespace qel
