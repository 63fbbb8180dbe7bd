#include "startup/data_file_search.h"

#include "climate/climate_globals.h"
#include "common/file_refusal.h"
#include "common/helper_services.h"
#include "platform/paths.h"
#include "settings/language.h"
#include "settings/missing_file.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "settings/user_messages.h"
#include "startup/program_prompt.h"
#include "startup/program_state.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace qel {

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 9> kLibraryKinds = {
    "Window", "People", "Authority", "Material", "HeatPlant", "Energy", "AverageYear", "Ashrae", "Climate"};

enum class Kind { Library, OneMissingClm, Clm, Unknown };

Kind kindOf(const std::string &What, std::string &identifier) {
    if (std::find(kLibraryKinds.begin(), kLibraryKinds.end(), What) != kLibraryKinds.end())
        return Kind::Library;
    constexpr std::string_view oneMissing = "OneMissingCLM";
    if (What.rfind(oneMissing, 0) == 0) {
        identifier = What.substr(oneMissing.size());
        return Kind::OneMissingClm;
    }
    if (What.find("CLM") != std::string::npos) {
        identifier = What.size() > 3 ? What.substr(3) : std::string();
        return Kind::Clm;
    }
    return Kind::Unknown;
}

AdressSpec &entryOf(Adress &table, const std::string &What) {
    if (What == "Window")
        return table.Window();
    if (What == "People")
        return table.People();
    if (What == "Authority")
        return table.Authority();
    if (What == "Material")
        return table.Material();
    if (What == "HeatPlant")
        return table.HeatPlant();
    if (What == "Energy")
        return table.Energy();
    if (What == "AverageYear")
        return table.AverageYear();
    if (What == "Ashrae")
        return table.Ashrae();
    return table.Climate();
}

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

// Folder and name joined as the program stores paths.
std::string joined(const std::string &folder, const std::string &name) {
    if (folder.empty())
        return name;
    return isSeparator(folder.back()) ? folder + name : folder + "/" + name;
}

// The name alone, without any folder part: names come from the settings file, and a library is read
// only from its own folder. "." and ".." name no file.
std::string plainFileName(const std::string &name) {
    const size_t separator = name.find_last_of("\\/");
    std::string plain = separator == std::string::npos ? name : name.substr(separator + 1);
    return plain == "." || plain == ".." ? std::string() : plain;
}

// The extension of a library kind's files.
std::string_view libraryExtension(const std::string &What) {
    if (What == "HeatPlant")
        return ".QELHPData";
    if (What == "Climate")
        return ".clm";
    return ".QEI";
}

// A library is opened by its own name: a plain name with its kind's extension, never a pattern.
bool isLibraryName(const std::string &name, const std::string &What) {
    const std::string_view extension = libraryExtension(What);
    if (name.size() <= extension.size() || name.find_first_of("*?") != std::string::npos)
        return false;
    return plat::equalsNoCase(std::string_view(name).substr(name.size() - extension.size()), extension);
}

// The library file of that name in the folder, its letter case aside; nothing for a name that is no
// library's or a folder that is not given.
std::optional<fs::path> libraryFileOf(const std::string &folder, const std::string &name,
                                      const std::string &What) {
    if (folder.empty() || !isLibraryName(name, What))
        return std::nullopt;
    return plat::findFileNoCase(plat::toLocalPath(folder), name);
}

// The first file a directory search for path (its name may hold wildcards) returns, as its real path.
std::optional<fs::path> firstFileOf(const std::string &path) {
    const plat::PathParts parts = plat::splitPath(path);
    if (parts.name.empty())
        return std::nullopt;
    const fs::path folder = plat::toLocalPath(parts.folder.empty() ? "." : parts.folder);
    const std::vector<std::string> names = plat::listFiles(folder, parts.name);
    if (names.empty())
        return std::nullopt;
    return folder / names.front();
}

// The text between the first "[" and the first "]" of a file name in a data folder, when it can name a
// language: it becomes part of file names, so separators and ".." are refused.
std::optional<std::string> bracketLanguage(const std::string &name) {
    const size_t open = name.find('[');
    const size_t close = name.find(']');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return std::nullopt;
    std::string language = name.substr(open + 1, close - open - 1);
    if (!isSafeLanguageName(language))
        return std::nullopt;
    return language;
}

std::string startText(int n) {
    return popt().Language().LStrings(n);
}

std::string languageText(int n) {
    return popt().Language().Strings(n);
}

// The session's texts as the refusal helpers take them.
const LanguageText sessionText = languageText;

constexpr int kNotUsedText = 7759; // "It is not used; the program goes on without it."

// A library refused whole is named once, with what stands in the way; the program goes on without it.
void tellLibraryRefused(const std::string &text) {
    tellUser(text + "\n" + languageText(kNotUsedText));
}

// The entry of the folder that bears the library's name but is no file (a folder, a device, a pipe, a link
// to one of them or to nothing): the search for files passes over it, so without this the library would
// be taken as missing and another language's, or nothing, silently used in its place.
std::optional<fs::path> nonFileOf(const std::string &folder, const std::string &name,
                                  const std::string &What) {
    if (folder.empty() || !isLibraryName(name, What))
        return std::nullopt;
    const fs::path local = plat::toLocalPath(folder);
    for (const std::string &entry : plat::listNonFiles(local, "*" + std::string(libraryExtension(What))))
        if (plat::equalsNoCase(entry, name))
            return local / entry;
    return std::nullopt;
}

// Reads a library's whole text; the reason it cannot be used is told and nothing is returned.
std::optional<plat::LineReader> readLibraryText(const fs::path &file) {
    std::string refusal;
    std::optional<plat::LineReader> text = ReadWholeLibrary(file, refusal);
    if (!text)
        tellLibraryRefused(refusal);
    return text;
}

// The library file of kind What as the settings name it; when the chosen language's file is missing,
// the language of a file that is there. The file itself when it was found, so the open need not search
// its folder again.
std::optional<fs::path> locateLibrary(ProgramSettings &s, const std::string &What, std::string &FileName,
                                      std::string &Folder) {
    Adress &table = s.GetAdress();
    for (int pass = 1;; ++pass) {
        FileName = plainFileName(table.Filename(What));
        Folder = table.DirName(What);
        if (std::optional<fs::path> found = libraryFileOf(Folder, FileName, What))
            return found;
        // The file of the chosen language is missing: take the language of a file that is there.
        bool nextPass = false;
        std::string searchFolder = Folder;
        for (int attempt = 0; attempt < 2; ++attempt) {
            const std::optional<fs::path> entry = firstFileOf(joined(searchFolder, "*.*"));
            if (!entry)
                break;
            const std::optional<std::string> language = bracketLanguage(entry->filename().string());
            if (!language)
                break;
            s.Language().DefinedLanguage = *language;
            if (pass == 1) {
                nextPass = true;
                break;
            }
            if (FileName == "Skola.QEL" && attempt == 0) {
                FileName = "AverageYear_SW.QEI";
                Folder = table.DirName("Ashrae");
                searchFolder = Folder;
                continue;
            }
            tellUser("Kan inte hitta " + joined(Folder, FileName));
            break;
        }
        if (!nextPass)
            return std::nullopt;
    }
}

MissingFileRequest missingFileRequest(const std::string &ShortName, const std::string &Folder,
                                      const std::string &Pattern, const std::string &Description) {
    MissingFileRequest request;
    request.ShortName = ShortName;
    request.Folder = Folder;
    request.Pattern = Pattern;
    request.Description = Description;
    request.defaultDirection = startText(14);
    request.skipCaption = startText(20);
    request.missingFileFor = startText(17);
    request.descript = startText(21) + "\r" + Description;
    request.okCaption = startText(5);
    request.endCaption = startText(15);
    request.changeCaption = startText(8);
    request.selectFile = startText(19) + "(" + Pattern + ")";
    request.standardFolder = startText(16);
    request.dialogTitle = startText(13) + Description;
    request.dialogFilter = Description + "(" + Pattern + ")|" + Pattern + "|" + startText(18);
    return request;
}

// Opens the file found or chosen. Only the climate-identifier kinds stop at the name: a library whose
// folder happens to hold "clm" in its name is still opened.
std::int16_t openLocated(DataFile &FileNo, Kind kind, const std::string &What, const std::string &Mode,
                         const std::string &PathFolder, const std::string &FileName, const std::string &Path,
                         const std::optional<fs::path> &located) {
    if (kind != Kind::Library) {
        const std::optional<fs::path> found = firstFileOf(Path);
        climate().ChosenSiteName = found ? found->filename().string() : std::string();
        return 1;
    }
    if (plat::equalsNoCase(Mode, "input")) {
        const std::optional<fs::path> found = located ? located : libraryFileOf(PathFolder, FileName, What);
        if (found) {
            FileNo.input = readLibraryText(*found);
            if (!FileNo.input)
                return 0;
            FileNo.path = *found;
            return 1;
        }
        if (const std::optional<fs::path> other = nonFileOf(PathFolder, FileName, What)) {
            (void)readLibraryText(*other);
            return 0;
        }
        tellUser("No File: " + Path);
        return 0;
    }
    if (plat::equalsNoCase(Mode, "binary")) {
        const std::optional<fs::path> found = located ? located : libraryFileOf(PathFolder, FileName, What);
        FileNo.input.reset();
        FileNo.path = found ? *found : fs::path(plat::toLocalPath(Path));
        return 1;
    }
    return 0;
}

} // namespace

std::optional<plat::LineReader> ReadWholeLibrary(const fs::path &file, std::string &refusal) {
    std::string bytes;
    try {
        bytes = plat::readFileBytes(file, plat::kAnyFileLimit);
    } catch (const plat::FileReadError &e) {
        refusal = FileRefusalText(e, sessionText);
        return std::nullopt;
    }
    if (std::optional<std::string> damage = TextLibraryDamage(bytes, sessionText)) {
        refusal = DamagedFileText(file.string(), *damage, sessionText);
        return std::nullopt;
    }
    return plat::LineReader::fromBytes(std::move(bytes), file.string());
}

void TellLibraryDamaged(const fs::path &file, const std::string &reason) {
    tellLibraryRefused(DamagedFileText(file.string(), reason, sessionText));
}

void ShowFileMessage(const std::string &Text) {
    tellUser(Text);
}

std::int16_t OpenFileAtNear(DataFile &FileNo, const std::string &What, const std::string &Mode,
                            std::string &Description) {
    ProgramSettings &s = popt();
    Adress &table = s.GetAdress();
    std::string identifier;
    const Kind kind = kindOf(What, identifier);
    if (kind == Kind::Unknown) {
        ShowFileMessage("Not defined name in Modules:Global, Subroutine:OpenFileAtNear(Before),FileToRead:" +
                        What);
        return 0;
    }

    // 1. Locate.
    std::string FileName;
    std::string Folder;
    std::optional<fs::path> located; // a library's file, found where the settings put it
    if (kind == Kind::Library) {
        // A library whose name is taken by something that is no file is refused by name, before any other
        // language's file or the user's choice could stand in for it.
        if (const std::optional<fs::path> other =
                nonFileOf(table.DirName(What), plainFileName(table.Filename(What)), What)) {
            (void)readLibraryText(*other);
            return 0;
        }
        located = locateLibrary(s, What, FileName, Folder);
        // The search for another language can end on a name that is there after all.
        if (!located)
            located = libraryFileOf(Folder, FileName, What);
    } else {
        FileName = plainFileName(identifier + "*.clm");
        Folder = table.DirName("Climate");
        if (kind == Kind::OneMissingClm)
            Description = "The climate file with idnr=" + identifier +
                          " is missing. Find the file or use another climatefile";
    }

    // 2. Path and pattern.
    const std::string ShortName = FileName;
    std::string PathFolder = Folder; // the folder of Path
    std::string Path = joined(Folder, FileName);
    const size_t dot = Path.rfind('.');
    const std::string Pattern =
        kind == Kind::Library && !isLibraryName(FileName, What)
            ? "*" + std::string(libraryExtension(What))
            : "*." + (dot == std::string::npos ? std::string() : Path.substr(dot + 1));

    if (kind == Kind::Library ? !located : !firstFileOf(Path)) {
        // 3. Ask.
        DataFileSearchGlobals &g = dataFileSearch();
        MessageLoop *loop = currentMessageLoop();
        // After the user chose to end the program nobody is asked any more.
        if (programEndRequested())
            return 0;
        if (!g.window || !loop) {
            g.unresolvedFiles.push_back(What + ": " + Path);
            return 0;
        }
        s.AnserString2 = Folder;
        const MissingFileRequest request = missingFileRequest(ShortName, Folder, Pattern, Description);

        std::int16_t &chosen = IniDirChosen();
        chosen = 0;
        g.window->show(request);
        s.AnserString = std::string(kAnswerSeek);
        loop->waitUntil([&] { return s.AnserString != kAnswerSeek || chosen == 1 || programEndRequested(); });

        // 4. Answer.
        if (programEndRequested() || s.AnserString == kAnswerSkip)
            return 0;
        if (s.AnserString3.empty())
            s.AnserString3 = ShortName;
        if (s.AnserLogical == 1) {
            Folder = s.AnserString2;
            FileName = s.AnserString3;
        }
        PathFolder = s.AnserString2;
        Path = joined(s.AnserString2, FileName);
        if (kind == Kind::Library) {
            AdressSpec &entry = entryOf(table, What);
            entry.Filename = FileName;
            entry.Dir = Folder;
        } else {
            table.Climate().Dir = Folder;
        }
    }

    // 5. Open.
    return openLocated(FileNo, kind, What, Mode, PathFolder, FileName, Path, located);
}

std::string FolderOrCurrentDir(std::string &Folder) {
    std::string withSeparator = Folder;
    if (withSeparator.empty() || !isSeparator(withSeparator.back()))
        withSeparator += "/";
    std::error_code ec;
    if (!Folder.empty() && fs::is_directory(plat::toLocalPath(Folder), ec))
        return withSeparator;
    Folder = fs::current_path(ec).string();
    return Folder;
}

std::string FolderOfPath(const std::string &Path) {
    const size_t separator = Path.find_last_of("\\/");
    if (separator != std::string::npos)
        return Path.substr(0, separator);
    const size_t colon = Path.find(':');
    if (colon != std::string::npos)
        return Path.substr(0, colon + 1);
    return {};
}

} // namespace qel
