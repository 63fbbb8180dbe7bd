// The settings start-up: first-start detection and the first-start window, the choice of the settings
// folder, reading or creating the settings file, and loading the language file.
#include "common/clock.h"
#include "common/program_services.h"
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

std::string todayText() {
    return DateStamp(currentClock().localNow(), StampForm::SlashedDate);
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

// How a step ended.
enum class Step { Next, End, Return };

} // namespace

std::int32_t ProgramSettings::WhereIsLanguagefiles() {
    try {
        LAdress.Language().Filename = "Svenska.cod";
        return language_->SetLanguage(LAdress.Language().Filename);
    } catch (const std::exception &) {
        return 0;
    }
}

StartOutcome ProgramSettings::Initialize(const std::string &InString, StartupWindows &windows) {
    SettingsGlobals &g = settingsGlobals();
    StartString = InString;

    {
        // The start log gains one line a start.
        std::string folder = g.TempDir.empty() ? GetTempDirectory() : g.TempDir;
        const fs::path log = fs::path(plat::toLocalPath(folder)) / "Language_Error.Err";
        std::string bytes;
        try {
            bytes = plat::readFileBytes(log);
        } catch (const plat::ReadError &) {
        }
        bytes += plat::encodeTextLines({"Date" + dateTimeText(currentClock().localNow()) +
                                        " No knowledge of you language:" + lower(SLANGUAGE)});
        (void)plat::replaceFileAtomically(log, bytes);
    }

    bool firstStart = false;
    std::string S;
    std::int32_t F = 0;
    std::int32_t R = 0;

    auto run = [&](int k, auto &&body) -> Step {
        try {
            return body();
        } catch (const std::exception &e) {
            const std::string n = std::to_string(k);
            const std::string text =
                speaksSwedish(SLANGUAGE)
                    ? "Fel vid start av program steg " + n + " (" + e.what() + ") . Vill du fortsätta?"
                    : "There is an error(" + std::string(e.what()) + ") in reading reg step " + n +
                          ". Do you whant to continue?";
            if (askUser(text, MsgButtons::YesNo, MsgIcon::None, "ERROR") != MsgResult::Yes)
                return Step::End;
            return k == 7 ? Step::Return : Step::Next;
        }
    };

    // Step 3: the first-start marker.
    const Step s3 = run(3, [&] {
        FirstDate.clear();
        CheckNumSign();
        FirstDate = GetRegString(RegRoot::HKEY_CURRENT_USER, kProgramKey, "FirstDate").value_or("");
        g.IniFolder = currentFolder();
        return Step::Next;
    });
    if (s3 == Step::End)
        return StartOutcome::EndProgram;

    // Step 4: the first start shows the first-start window; later starts read the settings folder.
    const Step s4 = run(4, [&] {
        firstStart = FirstDate.empty() || FirstDate == "-";
        if (firstStart) {
            FirstDate = todayText();
            g.IniDirChosen = 0;
            const StartupWindows::FirstWindowAnswer answer = windows.showFirstWindow(SROOTDIR);
            if (answer.StatusString == "End")
                return Step::End;
            if (!answer.RootDir.empty())
                fs::current_path(plat::toLocalPath(answer.RootDir));
            S = SROOTDIR;
            LAdress.Reset(S);
            // Later starts read "Ini_Dir" and "Ini_Dir_Force": the first start writes those too, so its
            // choice is kept.
            SaveRegString(RegRoot::HKEY_CURRENT_USER, kProgramKey, "Ini_Dir2007", S);
            SaveRegString(RegRoot::HKEY_CURRENT_USER, kProgramKey, "Ini_Dir", S);
            g.IniFolder = S;
            F = 0;
            SaveRegLong(RegRoot::HKEY_CURRENT_USER, kProgramKey, "Ini_Dir_Force2007", 0);
            SaveRegLong(RegRoot::HKEY_CURRENT_USER, kProgramKey, "Ini_Dir_Force", 0);
            Transfer_FromTo_Reg("Save");
            AdressSpec &lang = LAdress.Language();
            if (fileExists(lang.Dir, lang.Filename))
                language_->SetLanguage(lang.Filename);
            else
                WhereIsLanguagefiles();
        } else {
            S = GetRegString(RegRoot::HKEY_CURRENT_USER, kProgramKey, "Ini_Dir").value_or("");
            if (!isFolder(S))
                S = SROOTDIR;
            F = GetRegLong(RegRoot::HKEY_CURRENT_USER, kProgramKey, "Ini_Dir_Force");
            g.IniFolder = S;
        }
        return Step::Next;
    });
    if (s4 == Step::End)
        return StartOutcome::EndProgram;

    // Step 5: which settings file, when the current folder holds one of its own.
    const Step s5 = run(5, [&] {
        DontUseReg = 1;
        const std::string C = currentFolder();
        const auto here = iniFileOf(C);
        if (!here || iniFileVersion(*here) <= 20070)
            return Step::Next;
        if (firstStart || F == 1 ||
            plat::equalsNoCase(withoutTrailingSeparator(C), withoutTrailingSeparator(S))) {
            g.IniFolder = S;
            return Step::Next;
        }
        const auto standard = iniFileOf(S);
        if (!standard)
            return Step::Next;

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
        texts.Chois[0] = language_->LStrings(43) + " " + S;
        texts.Info[2] = fileLine(S, *standard);
        texts.Chois[1] = language_->LStrings(45) + " " + C;
        texts.Info[3] = fileLine(C, *here);
        texts.Chois[2] = language_->LStrings(47) + " " + C + " " + language_->LStrings(48);
        texts.Force = language_->LStrings(49);
        g.IniDirChosen = 0;
        const StartupWindows::IniFileSelectorAnswer answer = windows.showIniFileSelector(texts);
        if (answer.StatusString == "1") {
            g.IniFolder = C;
        } else if (answer.StatusString == "2") {
            LAdress.Program().Dir = C;
            g.IniFolder = C;
            S = C;
            SaveRegString(RegRoot::HKEY_CURRENT_USER, kProgramKey, "Ini_Dir", C);
        } else {
            // "0", and a window closed without a choice: the standard file.
            LAdress.Program().Dir = S;
            g.IniFolder = S;
        }
        SaveRegLong(RegRoot::HKEY_CURRENT_USER, kProgramKey, "Ini_Dir_Force", answer.Force);
        return Step::Next;
    });
    if (s5 == Step::End)
        return StartOutcome::EndProgram;

    // Step 6: read the settings file, or write a new one with the defaults.
    const Step s6 = run(6, [&] {
        if (const auto file = iniFileOf(g.IniFolder)) {
            Load_ProgramImage_ADM(file->string());
        } else {
            // The language chosen in the first-start window stays chosen.
            const std::string chosen = language_->DefinedLanguage;
            NewSets(S);
            if (firstStart)
                language_->DefinedLanguage = chosen;
            Transfer_FromTo_Reg("Save");
            SaveIniFile(g.IniFolder);
        }
        AdressSpec &lang = LAdress.Language();
        if (lang.Dir.empty())
            lang.Dir = currentFolder();
        if (lang.Filename.empty())
            lang.Filename = "English.cod";
        return Step::Next;
    });
    if (s6 == Step::End)
        return StartOutcome::EndProgram;

    // Step 7: the language file.
    bool languageMissing = false;
    const Step s7 = run(7, [&] {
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
            tellUser(language_->LStrings(2) + lang.Dir + "/" + name + language_->LStrings(3));
            languageMissing = true;
            return Step::End;
        }
        if (BlanketHeaderVisible(0) == 0)
            ResetBlanket();
        SortIndex_max = SortIndex_low = SortIndex_HygDay = SortIndex_HygNight = 0;
        return Step::Next;
    });
    if (s7 == Step::End || languageMissing)
        return StartOutcome::EndProgram;
    return StartOutcome::Run;
}

} // namespace qel
