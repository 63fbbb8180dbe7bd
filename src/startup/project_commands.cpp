#include "startup/project_commands.h"

#include "common/file_helpers.h"
#include "common/helper_services.h"
#include "platform/vb.h"
#include "project/arch_file.h"
#include "project/project_files.h"
#include "results/result_store.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/global_objects.h"
#include "startup/open_project_files.h"
#include "startup/program_state.h"
#include "startup/startup_sequence.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace qel {

namespace {

bool endsWithQel(const std::string &name) {
    if (name.size() < 3)
        return false;
    std::string tail = name.substr(name.size() - 3);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::toupper(c); });
    return tail == "QEL";
}

std::string nameOf(const std::string &path) {
    const size_t at = path.find_last_of("\\/");
    return at == std::string::npos ? path : path.substr(at + 1);
}

// Recent list and change stamps once the project and its file agree. The recent list marks the project
// saved itself, but not when the list is switched off; the file agrees with the project either way.
void markSaved(const std::string &path) {
    popt().SetMemory(path, markOpenProjectSaved);
    project().SavedChangeTime = project().Pv_ChangeTime;
}

void activate(bool titlesFromFile, bool interactive) {
    projectFileHost().activate(titlesFromFile, interactive);
}

} // namespace

std::int16_t OpenProjectByPath(const std::string &path, bool interactive, std::int16_t callerKind) {
    std::error_code ec;
    const bool found = std::filesystem::is_regular_file(path, ec);
    const std::string name = found ? nameOf(path) : std::string();
    const std::string folder = found && path.size() > name.size() + 1
                                   ? path.substr(0, path.size() - name.size() - 1)
                                   : std::string();
    AdressSpec &projectFolder = popt().GetAdress().Project();
    if (!folder.empty() && projectFolder.Update != 0)
        projectFolder.Dir = folder;
    if (!found)
        return 0;
    // The flag tells of this read only: one left over from an earlier refused file must not keep a good
    // file from taking the project's name (a later save would write it over the old file).
    projectGlobals().TotalAnalysCancel = 0;
    if (endsWithQel(path))
        ReadProjectFile(path, callerKind);
    else
        ArchLoadTemplate(path);
    if (projectGlobals().ProjectReadFailed != 0 || projectGlobals().TotalAnalysCancel != 0)
        return 0;
    Project &p = project();
    p.NewProjectText = name;
    p.ProjectTitle = path;
    p.Ps_AktuelProjectFile = path;
    markSaved(path);
    startSequence().forgetStartProject();
    // The last run's results belong to the project that was open; a failed read keeps both.
    if (programRun().results)
        programRun().results->Resultat().SetNew();
    activate(true, interactive);
    if (interactive)
        projectFileHost().refreshResults();
    if (projectFolder.Update == 1)
        projectFolder.Dir = folder;
    return 0;
}

std::int16_t SaveProjectAs(const std::string &proposedName, std::int16_t callerKind) {
    (void)callerKind;
    AdressSpec &projectFolder = popt().GetAdress().Project();
    SaveDialogRequest request;
    request.initDir = projectFolder.Dir;
    request.filter = languageText(215);
    request.defaultExt = "qel";
    request.title = languageText(216);
    request.confirmOverwrite = true;
    request.fileName = proposedName;
    const std::optional<std::string> chosen = projectFileHost().saveDialog(request);
    if (!chosen)
        return 0;
    if (chosen->empty())
        return 0;
    Project &p = project();
    const Project names = p;
    p.NewProjectText = nameOf(*chosen);
    projectGlobals().LastSaveAsFileName = *chosen;
    p.ProjectTitle = *chosen;
    p.Ps_AktuelProjectFile = *chosen;
    const bool written = endsWithQel(*chosen) ? SaveProjectFile() : ArchSaveFile();
    if (!written) {
        // The project stays with its old file; the next save does not go to a file that failed.
        p.NewProjectText = names.NewProjectText;
        p.ProjectTitle = names.ProjectTitle;
        p.Ps_AktuelProjectFile = names.Ps_AktuelProjectFile;
        return 0;
    }
    // The save may have gone under another name the user chose when this one was write-protected.
    const std::string saved = p.Ps_AktuelProjectFile;
    if (projectFolder.Update != 0)
        projectFolder.Dir = PathOfFile(saved);
    markSaved(saved);
    activate(true, false);
    return vb::vbTrue;
}

bool SaveProjectCommand(const std::string &title, std::int16_t callerKind, int answer) {
    (void)title;
    Project &p = project();
    if (p.Pv_ChangeTime == p.SavedChangeTime)
        return true;
    if (answer == 0) {
        answer = projectFileHost().askYesNoCancel(languageText(1742), "- * QEL * -");
    }
    if (answer == 2)
        return false;
    if (answer != 6)
        return true;
    if (p.ProjectTitle == languageText(222))
        return SaveProjectAs(p.NewProjectText, callerKind) != 0;
    const std::string file = p.Ps_AktuelProjectFile;
    const bool written = endsWithQel(file) ? SaveProjectFile() : ArchSaveFile();
    if (!written)
        return false; // the changes are not on disk: the caller must not discard them
    markSaved(p.Ps_AktuelProjectFile); // the file, or the name chosen instead of a write-protected one
    return true;
}

} // namespace qel
