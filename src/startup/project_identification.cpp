/*
 * Carries the identification fields between the window's copy, the settings, the project and
 * header files. The window's copy is filled by currentProjectId and written back by
 * acceptProjectId. Header files travel through the settings: names in slots 0 to 10, values and
 * flags in slots 11 to 21, which is why storing has to borrow the name slots for a moment and
 * loading reads the slots after the file.
 */
#include "startup/project_identification.h"

#include "common/program_services.h"
#include "platform/paths.h"
#include "platform/read_error.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/main_window_state.h"
#include "startup/program_prompt.h"

#include <filesystem>
#include <system_error>

namespace qel {

namespace fs = std::filesystem;

namespace {

constexpr int kSlot = 11; // the settings' exchange slot of field i is 11 + i

// An empty name or a file system error counts as no file; the error code overload keeps the test
// from throwing.
bool isFile(const std::string &name) {
    std::error_code ec;
    return !name.empty() && fs::is_regular_file(plat::toLocalPath(name), ec);
}

} // namespace

ProjectIdFields currentProjectId() {
    return currentProjectId(popt(), project());
}

ProjectIdFields currentProjectId(ProgramSettings &s, const Project &p) {
    ProjectIdFields f;
    for (int i = 0; i < kIdFields; ++i) {
        f.names[i] = s.BlanketOriginal(i);
        f.values[i] = p.Bs_beskriv(i);
        f.flags[i] = p.IdTextDontChange(i);
    }
    return f;
}

std::array<std::string, kIdFields> defaultIdFieldNames() {
    std::array<std::string, kIdFields> names;
    for (int i = 0; i < kIdFields; ++i)
        names[i] = popt().Language().Strings(kIdFieldNameTexts[i]);
    return names;
}

void acceptProjectId(const ProjectIdFields &shown) {
    acceptProjectId(shown, popt(), project());
}

void acceptProjectId(const ProjectIdFields &shown, ProgramSettings &s, Project &p) {
    for (int i = 0; i < kIdFields; ++i) {
        if (shown.names[i] != s.BlanketOriginal(i)) {
            s.BlanketOriginal(i) = shown.names[i];
            p.DataChanged = vb::vbTrue;
        }
        AssignIfChanged(p.Bs_beskriv(i), shown.values[i]);
        AssignIfChanged(p.IdTextDontChange(i), shown.flags[i]);
    }
    // The flag may already have been set before this call, and then the stamp is renewed even if
    // no field differs. SaveProjectCommand compares this stamp with the saved one to decide
    // whether there is anything to save.
    if (p.DataChanged != 0)
        StampDateTime(p);
}

bool storeHeaderFile(const std::string &file, const ProjectIdFields &shown, bool complete) {
    if (isFile(file) && askUser("Filen " + file + " existerar redan skall den överskrivas?",
                                MsgButtons::YesNo, MsgIcon::None, "EXITERANDE FIL") != MsgResult::Yes)
        return false;
    ProgramSettings &s = popt();
    // The names shown go into the file; the settings' own names are put back afterwards, so storing
    // renames nothing.
    std::array<std::string, kIdFields> kept;
    for (int i = 0; i < kIdFields; ++i) {
        kept[i] = s.BlanketOriginal(i);
        s.BlanketOriginal(i) = shown.names[i];
        // Field 3, for example, has its name in slot 3 and its value in slot 14. Only the name
        // slots are put back below.
        s.BlanketOriginal(kSlot + i) = shown.values[i];
        s.BlanketOriginalLog(kSlot + i) = shown.flags[i];
    }
    const plat::WriteResult written = s.StoreHeader(file, complete ? 1 : 0);
    // Done before the result is looked at, so a failed write also gets the old names back.
    for (int i = 0; i < kIdFields; ++i)
        s.BlanketOriginal(i) = kept[i];
    if (!written) {
        tellUser(written.error);
        return false;
    }
    return true;
}

bool headerFileMatches(const std::string &typed) {
    if (typed.empty())
        return false;
    const fs::path path = plat::toLocalPath(typed);
    fs::path folder = path.parent_path();
    // A bare name has no parent path; the current folder is then searched.
    if (folder.empty())
        folder = ".";
    for (const std::string &name : plat::listFiles(folder, path.filename().string()))
        if (isFile((folder / name).string()))
            return true;
    return false;
}

HeaderFileLoad loadHeaderFile(const std::string &file, bool complete, const ProjectIdFields &shown) {
    HeaderFileLoad load;
    if (!isFile(file) || file.find_first_of("?*") != std::string::npos)
        return load;
    // Set before the question, so a No or an unreadable file also closes the panel, while shown
    // stays empty to tell the window to keep its fields.
    load.panelCloses = true;
    if (askUser("Vill du ändra blanketthuvudet till de data som finns i filen " + file, MsgButtons::YesNo,
                MsgIcon::None, "Läs in data från fil ...") != MsgResult::Yes)
        return load;
    ProgramSettings &s = popt();
    try {
        s.LoadHeader(file, complete ? 1 : 0);
    } catch (const plat::ReadError &e) {
        tellUser(e.what());
        return load;
    }
    // Starting from the fields on screen keeps their values and flags when only the names are
    // taken from the file.
    ProjectIdFields now = shown;
    for (int i = 0; i < kIdFields; ++i) {
        now.names[i] = s.BlanketOriginal(i);
        if (complete) {
            now.values[i] = s.BlanketOriginal(kSlot + i);
            now.flags[i] = s.BlanketOriginalLog(kSlot + i);
        }
    }
    load.shown = now;
    return load;
}

} // namespace qel
