#pragma once
// The project identification as its window (set_id) edits it: eleven fields, each with a name (a program
// setting shared by all projects), a value and a do-not-change flag (both of the project), and the header
// files (".qelhead") that carry the names, the printed page header and optionally the values.
#include "platform/atomic_file.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace qel {

class ProgramSettings;
struct Project;

inline constexpr int kIdFields = 11;

// The language texts of the fields' default names.
inline constexpr std::array<int, kIdFields> kIdFieldNameTexts = {832,  833,  2476, 835,  836, 983,
                                                                 2475, 7085, 7086, 7087, 7088};

// What the window shows: the name labels, the value boxes and the flag boxes.
struct ProjectIdFields {
    std::array<std::string, kIdFields> names{};
    std::array<std::string, kIdFields> values{};
    std::array<std::int16_t, kIdFields> flags{};
    bool operator==(const ProjectIdFields &) const = default;
};

// The fields as the window fills them when it is activated: the settings' names, the project's values and
// flags.
ProjectIdFields currentProjectId(ProgramSettings &s, const Project &p);
ProjectIdFields currentProjectId();
// The default names in the current language ("Restore original").
std::array<std::string, kIdFields> defaultIdFieldNames();

// "&OK": names that differ go to the settings, values and flags to the project, each change raising
// DataChanged; when the project counts as changed its change stamp is renewed.
void acceptProjectId(const ProjectIdFields &shown, ProgramSettings &s, Project &p);
void acceptProjectId(const ProjectIdFields &shown);

// "Store": asks before it overwrites an existing file (anything but Yes stores nothing). The file gets the
// names and values shown, the values only when complete; the settings keep their names. False when
// nothing was written; a failed write is told.
bool storeHeaderFile(const std::string &file, const ProjectIdFields &shown, bool complete);

// The "Load" button is enabled when the typed name, taken as a name or a pattern, matches a file.
bool headerFileMatches(const std::string &typed);

struct HeaderFileLoad {
    bool panelCloses = false;             // false: the name was not loadable, the panel stays
    std::optional<ProjectIdFields> shown; // what the window then shows; nothing when nothing was read
};
// "Load": only a file that exists and whose name holds no "?" or "*", and only after a Yes. The names and
// the page header go to the settings at once; with complete the value and flag slots are read while the
// file lasts, and the boxes take the slots. A file that cannot be read is told and changes nothing.
HeaderFileLoad loadHeaderFile(const std::string &file, bool complete, const ProjectIdFields &shown);

} // namespace qel
