/*
 * Stores a project's notes and keeps track of the working copies the program itself has written.
 * The shared state is the written map in NotesWorkingFiles, from a path to what the write
 * reported: writing a working file adds its entry, removing it takes the entry out, and
 * SaveNotesFile takes notes only from a source that has one. So a working file must be written
 * through writeNotesWorkingFile before its text can be saved. A notes name read from a project
 * goes through storedNotesFile, which resolves it and checks its folder.
 */
#include "project/notes_file.h"

#include "common/helper_services.h"
#include "platform/atomic_file.h"
#include "platform/binary_io.h"
#include "platform/paths.h"
#include "project/project_body_reader.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace qel {

namespace fs = std::filesystem;

namespace {

// "The notes file named in the project is not in the project's own folder or in the projects folder, ..."
constexpr int kRefusedNotesText = 2745;

} // namespace

// The last dot is kept, so the extension comes without one: "House.qel" with "rtf" gives
// "House.rtf". The search stops before the first character, so ".qel" gives an empty path, as does
// a path with no dot.
std::string NotesFilePathFor(const std::string &path, const std::string &extension) {
    for (size_t i = path.size(); i >= 2; --i)
        if (path[i - 1] == '.')
            return path.substr(0, i) + extension;
    return {};
}

namespace {

bool cannotStore(const std::string &path) {
    return plat::mayNotReplace(path);
}

// The notes in source when the program wrote that file and it is unchanged since; nothing otherwise.
std::optional<std::string> ownNotes(const NotesWorkingFiles &own, const std::string &source) {
    const auto &written = own.written;
    const auto it = written.find(source);
    if (it == written.end())
        return std::nullopt;
    return plat::readFileIfUnchanged(source, it->second);
}

} // namespace

plat::WriteResult writeNotesWorkingFile(NotesWorkingFiles &files, const std::string &path,
                                        std::string_view notes) {
    auto &written = files.written;
    // The old entry goes before the write, so after a failed write the path no longer counts as
    // written by the program.
    written.erase(path);
    plat::WriteResult r = plat::replaceFileAtomically(path, notes);
    if (r)
        written[path] = r.written;
    return r;
}

void removeNotesWorkingFile(NotesWorkingFiles &files, const std::string &path) {
    auto &written = files.written;
    // Only a path with an entry is deleted from disk; a second call for the same path does
    // nothing.
    if (written.erase(path) == 0)
        return;
    std::error_code ec;
    // symlink_status looks at the entry itself, so a link or folder now standing at the path is
    // left in place. Errors end in ec and are not reported.
    if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::regular)
        std::filesystem::remove(path, ec);
}

void removeAllNotesWorkingFiles(NotesWorkingFiles &files) {
    // The paths are copied first because removeNotesWorkingFile erases from the map, which would
    // invalidate the iterator of a loop running over it.
    std::vector<std::string> paths;
    for (const auto &entry : files.written)
        paths.push_back(entry.first);
    for (const std::string &path : paths)
        removeNotesWorkingFile(files, path);
}

std::string copyNotesToWorkingFile(NotesWorkingFiles &files, const std::string &from, const std::string &to) {
    std::error_code ec;
    if (!fs::is_regular_file(from, ec))
        return {};
    try {
        (void)writeNotesWorkingFile(files, to, plat::readFileBytes(from, plat::kNotesFileLimit));
    } catch (const std::exception &e) {
        // Notes that cannot be read are not shown; the file beside the project stays as it is.
        return std::string("The project's notes are not shown. ") + e.what();
    }
    return {};
}

// Three outcomes: an empty path with refused false means no name or nothing there, refused true
// means something is there but not accepted, and a path means it can be used.
StoredNotesFile storedNotesFile(const std::string &stored, const std::string &projectPath,
                                const std::string &projectsFolder) {
    StoredNotesFile result;
    if (stored.empty())
        return result;
    std::error_code ec;
    const fs::path projectFolder = fs::path(projectPath).parent_path();
    fs::path name = plat::toLocalPath(stored);
    // A relative name counts from the project's folder, not the process's current one: "notes.rtf"
    // for "/p/a/House.qel" is "/p/a/notes.rtf".
    if (name.is_relative())
        name = projectFolder / name;
    if (!fs::exists(fs::symlink_status(name, ec)))
        return result;
    // Set before the checks, so each early return below refuses; only a folder match clears it.
    result.refused = true;
    // Links and ".." are resolved first, so the folder compared is the one the file really lies
    // in.
    const fs::path real = fs::canonical(name, ec);
    if (ec || !fs::is_regular_file(real, ec))
        return result;
    // A folder counts as itself whatever path names it.
    const auto same = [&](const std::string &folder) {
        if (folder.empty())
            return false;
        std::error_code e;
        const fs::path f = fs::canonical(plat::toLocalPath(folder), e);
        // The parent must be the folder itself: a file in a subfolder of it is refused.
        return !e && f == real.parent_path();
    };
    if (same(projectFolder.string()) || same(projectsFolder)) {
        result.path = real.string();
        result.refused = false;
    }
    return result;
}

std::string refusedNotesMessage(const std::string &stored, const ReadContext &ctx) {
    return ctx.text(kRefusedNotesText) + stored;
}

// destination is changed in place when the user picks another name, so the caller sees where the
// notes went.
void SaveNotesFile(const NotesWorkingFiles &own, const std::string &source, std::string &destination,
                   const std::string &kindText, const std::string &extension, ProjectFileHost &host,
                   const std::string &projectFolder) {
    (void)extension; // the dialog's file type follows the destination's name
    std::error_code ec;
    if (destination.empty())
        return; // a project path without a "." gives no notes path; nothing to store
    if (const std::optional<std::string> notes = ownNotes(own, source)) {
        for (;;) {
            if (fs::exists(destination, ec) && cannotStore(destination)) {
                if (!host.askYesNo("Filen " + destination + " kan ej lagras, vill du byta namn?",
                                   "Kan inte lagra " + kindText + "!"))
                    return;
                SaveDialogRequest r;
                r.initDir = projectFolder;
                r.fileName = "*.rtf";
                r.filter = "RTF filer (*.rtf)|*.rtf|Text filer (*.txt)|*.txt|Alla filer (*.*)|*.*";
                r.defaultExt = "rtf";
                r.title = "Välj " + kindText;
                const std::optional<std::string> chosen = host.saveDialog(r);
                if (!chosen || chosen->empty())
                    return;
                destination = *chosen;
                // The chosen name goes through the same check, so the question can come again.
                continue;
            }
            // The new notes replace the old ones only once they are complete.
            const plat::WriteResult written = plat::replaceFileAtomically(destination, *notes);
            if (!written)
                throw std::runtime_error("the notes file " + destination +
                                         " could not be stored: " + written.error);
            return;
        }
    }
    // Reached only when source gives no notes of the program's own: an existing destination keeps
    // its content, and a missing one is created empty.
    if (!fs::exists(destination, ec)) {
        const plat::WriteResult written = plat::replaceFileAtomically(destination, "");
        if (!written)
            throw std::runtime_error("the notes file " + destination +
                                     " could not be created: " + written.error);
    }
}

} // namespace qel
