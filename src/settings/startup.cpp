// The settings start-up: first-start detection and the first-start window, the choice of the settings
// folder, reading or creating the settings file, and loading the language file.
#include "common/clock.h"
#include "common/prompt.h"
#include "platform/atomic_file.h"
#include "platform/binary_io.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "settings/program_settings.h"
#include "settings/register.h"
#include "settings/settings_globals.h"
#include "settings/startup_windows.h"
#include "settings/user_messages.h"

#include <chrono>
#include <filesystem>

namespace qel {

namespace fs = std::filesystem;

namespace {

std::string currentFolder() {
    std::error_code ec;
    return fs::current_path(ec).string();
}

std::string dateTimeText(const LocalTime &t) {
    return DateStamp(t, StampForm::DateTime);
}

std::string todayText(const Clock &clock) {
    return DateStamp(clock.localNow(), StampForm::SlashedDate);
}

std::string lower(std::string s) {
    for (char &c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string withoutTrailingSeparator(std::string s) {
    while (s.size() > 1 && (s.back() == '/' || s.back() == '\\'))
        s.pop_back();
    return s;
}

bool isFolder(const std::string &path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(plat::toLocalPath(path), ec);
}

std::optional<fs::path> iniFileOf(const std::string &folder) {
    return plat::findFileNoCase(plat::toLocalPath(folder), "QEL.INI");
}

bool fileExists(const std::string &folder, const std::string &name) {
    return plat::findFileNoCase(plat::toLocalPath(folder), name).has_value();
}

// Every occurrence of exactly "\Language" (or "/Language") removed.
std::string withoutLanguageFolder(std::string dir) {
    for (const char *part : {"\\Language", "/Language"}) {
        size_t at;
        while ((at = dir.find(part)) != std::string::npos)
            dir.erase(at, 9);
    }
    return dir;
}

} // namespace

std::int32_t ProgramSettings::WhereIsLanguagefiles() {
    try {
        LAdress.Language().Filename = "Svenska.cod";
        return language_->SetLanguage(LAdress.Language().Filename);
    } catch (const std::exception &) {
        return 0;
    }
}

// The start log gains one line a start.
void ProgramSettings::appendStartLog(const StartState &st) {
    const SettingsGlobals &g = st.g;
    std::string folder = g.TempDir.empty() ? GetTempDirectory() : g.TempDir;
    const fs::path log = fs::path(plat::toLocalPath(folder)) / "Language_Error.Err";
    // Appended to, as a log is: its earlier lines are never rewritten, and a start waits on no flush.
    // Through the save's own walk: the temporary folder may be one anyone can write.
    (void)plat::appendToFile(log,
                             plat::encodeTextLines({"Date" + dateTimeText(st.clock.localNow()) +
                                                    " No knowledge of you language:" + lower(SLANGUAGE)}));
}

// The first-start marker.
bool ProgramSettings::readFirstStartMarker(StartState &st) {
    SettingsGlobals &g = st.g;
    FirstDate.clear();
    CheckNumSign(st.prompt);
    FirstDate =
        GetRegString(st.g.registry(), RegRoot::HKEY_CURRENT_USER, kProgramKey, "FirstDate").value_or("");
    g.IniFolder = currentFolder();
    return true;
}

// The first start shows the first-start window; later starts read the settings folder.
bool ProgramSettings::chooseSettingsFolder(StartState &st, StartupWindows &windows) {
    SettingsGlobals &g = st.g;
    st.firstStart = FirstDate.empty() || FirstDate == "-";
    if (st.firstStart) {
        FirstDate = todayText(st.clock);
        g.IniDirChosen = 0;
        const StartupWindows::FirstWindowAnswer answer =
            windows.showFirstWindow(SROOTDIR, *this, g.IniDirChosen);
        if (answer.StatusString == "End")
            return false;
        if (!answer.RootDir.empty())
            fs::current_path(plat::toLocalPath(answer.RootDir));
        st.S = SROOTDIR;
        LAdress.Reset(st.S);
        // Later starts read "Ini_Dir" and "Ini_Dir_Force": the first start writes those too, so its
        // choice is kept.
        SaveRegString(st.g.registry(), RegRoot::HKEY_CURRENT_USER, kProgramKey, "Ini_Dir2007", st.S);
        SaveRegString(st.g.registry(), RegRoot::HKEY_CURRENT_USER, kProgramKey, "Ini_Dir", st.S);
        g.IniFolder = st.S;
        st.F = 0;
        SaveRegLong(st.g.registry(), RegRoot::HKEY_CURRENT_USER, kProgramKey, "Ini_Dir_Force2007", 0);
        SaveRegLong(st.g.registry(), RegRoot::HKEY_CURRENT_USER, kProgramKey, "Ini_Dir_Force", 0);
        Transfer_FromTo_Reg("Save", st.clock);
        AdressSpec &lang = LAdress.Language();
        if (fileExists(lang.Dir, lang.Filename))
            language_->SetLanguage(lang.Filename);
        else
            WhereIsLanguagefiles();
    } else {
        st.S = GetRegString(st.g.registry(), RegRoot::HKEY_CURRENT_USER, kProgramKey, "Ini_Dir").value_or("");
        if (!isFolder(st.S))
            st.S = SROOTDIR;
        st.F = GetRegLong(st.g.registry(), RegRoot::HKEY_CURRENT_USER, kProgramKey, "Ini_Dir_Force");
        g.IniFolder = st.S;
    }
    return true;
}

// Which settings file, when the current folder holds one of its own.
bool ProgramSettings::chooseSettingsFile(StartState &st, StartupWindows &windows) {
    SettingsGlobals &g = st.g;
    DontUseReg = 1;
    const std::string C = currentFolder();
    const auto here = iniFileOf(C);
    if (!here || iniFileVersion(*here) <= 20070)
        return true;
    if (st.firstStart || st.F == 1 ||
        plat::equalsNoCase(withoutTrailingSeparator(C), withoutTrailingSeparator(st.S))) {
        g.IniFolder = st.S;
        return true;
    }
    // The standard file is the user's own where the standard folder is the program's.
    const std::string standardFolder = isProgramFolder(st.S) ? userSettingsFolder().string() : st.S;
    const auto standard = iniFileOf(standardFolder);
    if (!standard)
        return true;

    auto fileLine = [&](const std::string &folder, const fs::path &file) {
        const auto written = fs::last_write_time(file);
        const auto system = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
            std::chrono::file_clock::to_sys(written));
        return folder + "/QEL.INI " + language_->LStrings(44) + " " + dateTimeText(toLocalTime(system)) +
               " " + language_->LStrings(46) + " = " + std::to_string(iniFileVersion(file));
    };
    StartupWindows::IniFileSelectorTexts texts;
    texts.Info[0] = language_->LStrings(41);
    texts.Info[1] = language_->LStrings(42);
    texts.Chois[0] = language_->LStrings(43) + " " + standardFolder;
    texts.Info[2] = fileLine(standardFolder, *standard);
    texts.Chois[1] = language_->LStrings(45) + " " + C;
    texts.Info[3] = fileLine(C, *here);
    texts.Chois[2] = language_->LStrings(47) + " " + C + " " + language_->LStrings(48);
    texts.Force = language_->LStrings(49);
    g.IniDirChosen = 0;
    const StartupWindows::IniFileSelectorAnswer answer = windows.showIniFileSelector(texts, g.IniDirChosen);
    if (answer.StatusString == "1") {
        g.IniFolder = C;
    } else if (answer.StatusString == "2") {
        LAdress.Program().Dir = C;
        g.IniFolder = C;
        st.S = C;
        SaveRegString(st.g.registry(), RegRoot::HKEY_CURRENT_USER, kProgramKey, "Ini_Dir", C);
    } else {
        // "0", and a window closed without a choice: the standard file.
        LAdress.Program().Dir = st.S;
        g.IniFolder = st.S;
    }
    SaveRegLong(st.g.registry(), RegRoot::HKEY_CURRENT_USER, kProgramKey, "Ini_Dir_Force", answer.Force);
    return true;
}

// Read the settings file, or write a new one with the defaults. Where the start names the program's own
// folder, the user's settings folder takes its place, and the file shipped in the program's folder is read
// only while the user has no settings of their own.
bool ProgramSettings::readSettingsFile(const StartState &st) {
    SettingsGlobals &g = st.g;
    std::optional<fs::path> shipped;
    if (isProgramFolder(g.IniFolder)) {
        shipped = iniFileOf(g.IniFolder);
        std::error_code ec;
        if (shipped && !fs::is_regular_file(*shipped, ec))
            shipped.reset();
        g.IniFolder = userSettingsFolder().string();
    }
    std::optional<fs::path> file = iniFileOf(g.IniFolder);
    std::error_code ec;
    if (const fs::path named = fs::path(plat::toLocalPath(g.IniFolder)) / "QEL.INI";
        !file && fs::exists(fs::symlink_status(named, ec)))
        file = named; // something else in the file's place, which the reading refuses and sets aside
    // A file that could not be read has been set aside (0): a new one is written, as where there is none.
    const bool read = file && Load_ProgramImage_ADM(file->string()) != 0;
    if (read) {
        // The settings are the file's.
    } else if (shipped && iniFileVersion(*shipped) > 20070) {
        const std::string chosen = language_->DefinedLanguage;
        Load_ProgramImage_ADM(shipped->string());
        if (st.firstStart)
            language_->DefinedLanguage = chosen;
        SaveIniFile(g.IniFolder);
    } else {
        // The language chosen in the first-start window stays chosen.
        const std::string chosen = language_->DefinedLanguage;
        NewSets(st.S);
        if (st.firstStart)
            language_->DefinedLanguage = chosen;
        Transfer_FromTo_Reg("Save", st.clock);
        SaveIniFile(g.IniFolder);
    }
    AdressSpec &lang = LAdress.Language();
    if (lang.Dir.empty())
        lang.Dir = currentFolder();
    if (lang.Filename.empty())
        lang.Filename = "English.cod";
    return true;
}

// The language file.
bool ProgramSettings::loadLanguageFile(const StartState &st) {
    std::int32_t R = 0;
    AdressSpec &lang = LAdress.Language();
    const bool safeName = isSafeLanguageName(language_->DefinedLanguage);
    if (safeName)
        lang.Filename = language_->DefinedLanguage + ".cod";
    if (safeName && fileExists(lang.Dir, lang.Filename)) {
        R = language_->SetLanguage(lang.Filename);
    } else {
        if (Wsx.empty())
            Wsx = currentFolder();
        if (safeName && fileExists(Wsx, lang.Filename)) {
            lang.Dir = Wsx;
            R = language_->SetLanguage(lang.Filename);
        } else {
            R = WhereIsLanguagefiles();
        }
    }
    Wsx = withoutLanguageFolder(lang.Dir);
    if (R == 0) {
        // The table clears the name it could not load; the message names the file last looked for.
        const std::string name = lang.Filename.empty() ? "Svenska.cod" : lang.Filename;
        st.prompt.messageBox(language_->LStrings(2) + lang.Dir + "/" + name + language_->LStrings(3));
        return false;
    }
    if (BlanketHeaderVisible(0) == 0)
        ResetBlanket();
    SortIndex_max = SortIndex_low = SortIndex_HygDay = SortIndex_HygNight = 0;
    return true;
}

StartOutcome ProgramSettings::Initialize(const std::string &InString, StartupWindows &windows,
                                         const SettingsStart &start) {
    StartString = InString;
    StartState st{start.globals, start.prompt, start.clock, false, {}, 0};
    appendStartLog(st);
    // A step that fails asks whether to go on; false ends the start.
    auto run = [&](int k, auto &&body) -> bool {
        try {
            return body();
        } catch (const std::exception &e) {
            const std::string n = std::to_string(k);
            const std::string text =
                speaksSwedish(SLANGUAGE)
                    ? "Fel vid start av program steg " + n + " (" + e.what() + ") . Vill du fortsätta?"
                    : "There is an error(" + std::string(e.what()) + ") in reading reg step " + n +
                          ". Do you whant to continue?";
            return st.prompt.messageBox(text, MsgButtons::YesNo, MsgIcon::None, "ERROR") == MsgResult::Yes;
        }
    };
    const bool goOn = run(3, [&] { return readFirstStartMarker(st); }) &&
                      run(4, [&] { return chooseSettingsFolder(st, windows); }) &&
                      run(5, [&] { return chooseSettingsFile(st, windows); }) &&
                      run(6, [&] { return readSettingsFile(st); }) &&
                      run(7, [&] { return loadLanguageFile(st); });
    if (goOn)
        TellStartTroubles();
    return goOn ? StartOutcome::Run : StartOutcome::EndProgram;
}

} // namespace qel
