// The settings file "QEL.INI": where it lies, its header line, reading and writing it, the defaults, the
// registry mirror and the recent-projects list.
#include "common/clock.h"
#include "common/prompt.h"
#include "platform/binary_io.h"
#include "platform/folders.h"
#include "platform/paths.h"
#include "platform/registry_store.h"
#include "platform/set_aside.h"
#include "platform/vb.h"
#include "settings/program_settings.h"
#include "settings/register.h"
#include "settings/settings_globals.h"
#include "settings/user_messages.h"

#include <filesystem>
#include <memory>
#include <sys/stat.h>

namespace qel {

namespace fs = std::filesystem;

namespace {

constexpr std::int16_t kCurrentLayoutAbove = 20070;
constexpr const char *kIniName = "QEL.INI";

// The texts of the settings file and store that were found damaged at start.
constexpr int kIniFileText = 9480;
constexpr int kIniMisfitsText = 9481;
constexpr int kIniMisfitsKeptText = 9482;
constexpr int kLineText = 9483;
constexpr int kCannotBeReadText = 9484;
constexpr int kIniDefaultsText = 9485;
constexpr int kIniNotRegularText = 9486;
constexpr int kIniTooLargeText = 9487;
constexpr int kIniPlantedLinkText = 9488;
constexpr int kIniDamagedText = 9489;
constexpr int kDamagedKeptAsText = 9490;
constexpr int kDamagedNotSetAsideText = 9491;
constexpr int kDamagedLeftText = 9492;
constexpr int kStoreText = 9493;
constexpr int kStoreEmptyText = 9494;
constexpr int kStoreLeftText = 9495;
constexpr int kStoreDamagedText = 9496;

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

void ProgramSettings::setIniFileAside(IniFileTrouble &trouble) const {
    // A file shipped in the program's folder is never touched; the user's own copy replaces it.
    if (isProgramFolder(trouble.file.parent_path().string()))
        return;
    const plat::SetAside moved = plat::setDamagedFileAside(trouble.file);
    trouble.aside = moved.to;
    trouble.setAside = moved.ok;
    if (!moved)
        trouble.notSetAside = moved.error;
}

std::int16_t ProgramSettings::Load_ProgramImage_ADM(const std::string &Filename) {
    const fs::path local = plat::toLocalPath(Filename);
    const fs::path folder = local.has_parent_path() ? local.parent_path() : fs::path(".");
    auto found = plat::findFileNoCase(folder, local.filename().string());
    std::error_code ec;
    if (!found && fs::exists(fs::symlink_status(local, ec)))
        found = local; // no regular file (a pipe, a device, a link to one): refused below
    if (!found)
        return 0;

    IniFileTrouble trouble;
    trouble.file = *found;
    // What cannot be read is not: another user's link (which may lead to a file of ours they cannot read),
    // a pipe, a device or a huge file. It is set aside whole and the defaults stay.
    auto unreadable = [&](int reasonText, std::string reason, bool mayBeMoved) -> std::int16_t {
        trouble.kind = IniFileTrouble::Kind::Unreadable;
        trouble.reasonText = reasonText;
        trouble.reason = std::move(reason);
        if (mayBeMoved)
            setIniFileAside(trouble);
        const bool moved = trouble.setAside;
        iniFileTrouble_ = std::move(trouble);
        return moved ? 0 : 1;
    };
    if (const plat::PlantedLink planted = plat::plantedLinkOnTheWay(*found))
        return unreadable(kIniPlantedLinkText, planted.why, !planted.inFolderPath);
    struct stat st {};
    if (::stat(found->c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return unreadable(kIniNotRegularText, {}, true);
    if (::stat(found->c_str(), &st) == 0 && static_cast<std::uint64_t>(st.st_size) > plat::kAnyFileLimit)
        return unreadable(kIniTooLargeText, {}, true);

    std::int16_t r = kRecordGoesOn;
    std::optional<KeyValueFile> file;
    // Read into a copy and take the record only when the reading got through: a file damaged halfway
    // leaves nothing half-read behind in the live settings.
    std::unique_ptr<ProgramSettings> read;
    try {
        if (iniFileVersion(*found) <= kCurrentLayoutAbove)
            return 1; // an older layout: left unread, the defaults stay
        file.emplace(settingsFileForReading(*found));
        // A value that does not fit costs that value alone: it keeps its default and the rest is read.
        file->setMisfitReceiver([&trouble](const KeyValueFile::Misfit &m) { trouble.misfits.push_back(m); });
        if (!file->atEnd())
            file->readLine(); // the header
        read.reset(new ProgramSettings(ReadingCopy{}, *this, folderOfIniFile(Filename)));
        std::string name = "Read";
        r = read->filing(*file, kRead, name);
    } catch (const plat::ReadError &e) {
        if (!file)
            return unreadable(0, e.what(), true);
        read.reset();
        trouble.reason = e.what();
    } catch (const std::exception &e) {
        // Damage the record cannot get past, inside a part of it: the live settings stay as they are.
        read.reset();
        trouble.line = file ? file->lineNumber() : 1;
        trouble.reason = e.what();
    }
    if (!read) {
        trouble.kind = IniFileTrouble::Kind::Damaged;
        setIniFileAside(trouble);
        iniFileTrouble_ = std::move(trouble);
        return 1;
    }

    if (r == kAnswerYes) {
        // A file shipped in the program's folder is never touched; the user's own copy replaces it.
        if (!isProgramFolder(found->parent_path().string()))
            fs::remove(*found, ec);
        // The user's settings folder holds no data: its defaults are the program's folders.
        const std::string base = folderOfIniFile(Filename);
        // The start's dates come from the registry, and stay: the next start is no first start.
        const std::string firstDate = FirstDate;
        const std::string latestDate = LatestDate;
        NewSets(plat::toLocalPath(base) == userSettingsFolder().string() ? SROOTDIR : base);
        FirstDate = firstDate;
        LatestDate = latestDate;
        return kAnswerYes;
    }
    // Screen print is the preview command's alone: a file that kept it set still prints on paper.
    read->prints().preview = False;
    takeRecord(*read);
    if (!trouble.misfits.empty()) {
        // The settings as read replace the damaged file, which is kept aside: the next start reads them
        // without a word.
        trouble.kind = IniFileTrouble::Kind::Misfits;
        struct stat was {};
        const bool known = ::stat(found->c_str(), &was) == 0;
        setIniFileAside(trouble);
        if (trouble.setAside) {
            // The new file holds what the old one held: no one may read it who could not read that.
            const auto written = SaveIniFile(found->parent_path().string());
            struct stat now {};
            if (written && known && ::stat(written->c_str(), &now) == 0 &&
                (now.st_mode & ~was.st_mode & 0777))
                ::chmod(written->c_str(), now.st_mode & was.st_mode & 07777);
        }
        iniFileTrouble_ = std::move(trouble);
    }
    return 1;
}

void ProgramSettings::TellStartTroubles() {
    const qel::Language &l = *language_;
    auto say = [this](const std::string &text) {
        context_.prompt.messageBox(text, MsgButtons::OK, MsgIcon::Exclamation, language_->LStrings(51));
    };
    auto keptAs = [&l](const IniFileTrouble &t) -> std::string {
        if (t.setAside)
            return l.Strings(kDamagedKeptAsText) + t.aside.string() + ".";
        if (!t.notSetAside.empty())
            return l.Strings(kDamagedNotSetAsideText) + t.notSetAside + l.Strings(kDamagedLeftText);
        return {};
    };
    if (iniFileTrouble_) {
        const IniFileTrouble &t = *iniFileTrouble_;
        const std::string reason = t.reasonText != 0 ? l.Strings(t.reasonText) : t.reason;
        std::string text = l.Strings(kIniFileText) + t.file.string();
        switch (t.kind) {
        case IniFileTrouble::Kind::Misfits: {
            text += l.Strings(kIniMisfitsText);
            constexpr size_t kNamed = 10;
            for (size_t i = 0; i < t.misfits.size() && i < kNamed; ++i) {
                const KeyValueFile::Misfit &m = t.misfits[i];
                text += (i > 0 ? "; " : "") + l.Strings(kLineText) + std::to_string(m.line) + ": ";
                text += (m.key.empty() ? "" : m.key + " ") + "\"" + m.text + "\"";
            }
            if (t.misfits.size() > kNamed)
                text += "; …";
            text += l.Strings(kIniMisfitsKeptText);
            break;
        }
        case IniFileTrouble::Kind::Unreadable:
            text += l.Strings(kCannotBeReadText) + reason + l.Strings(kIniDefaultsText);
            break;
        case IniFileTrouble::Kind::Damaged:
            text += l.Strings(kIniDamagedText) +
                    (t.line > 0 ? l.Strings(kLineText) + std::to_string(t.line) + ": " : std::string()) +
                    reason + l.Strings(kIniDefaultsText);
            break;
        }
        const std::string kept = keptAs(t);
        say(kept.empty() ? text : text + " " + kept);
        iniFileTrouble_.reset();
    }

    plat::RegistryStore &store = registry();
    using Trouble = plat::RegistryStore::Trouble;
    const Trouble trouble = store.loadTrouble();
    if (trouble == Trouble::None || toldStoreTrouble_)
        return;
    toldStoreTrouble_ = true;
    const std::string reason = trouble == Trouble::NotARegularFile ? l.Strings(kIniNotRegularText)
                               : trouble == Trouble::TooLarge      ? l.Strings(kIniTooLargeText)
                               : trouble == Trouble::PlantedLink   ? l.Strings(kIniPlantedLinkText)
                                                                   : store.troubleDetail();
    std::string text = l.Strings(kStoreText) + store.path().string();
    if (trouble == Trouble::CannotRead) {
        say(text + l.Strings(kCannotBeReadText) + reason + l.Strings(kStoreLeftText));
        return;
    }
    // Set aside now, if no write has done it yet, so that the user is told where it is.
    const plat::SetAside moved = store.setDamagedAside();
    IniFileTrouble where;
    where.setAside = moved.ok && !moved.to.empty();
    where.aside = moved.to;
    if (!moved)
        where.notSetAside = moved.error;
    text += l.Strings(kStoreDamagedText) + reason + l.Strings(kStoreEmptyText);
    const std::string kept = keptAs(where);
    say(kept.empty() ? text : text + " " + kept);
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
