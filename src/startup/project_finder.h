#pragma once
// The project file finder: the files of a folder that match a pattern, and what the head of one of them
// says (the version that saved it, its date, the ten description lines and its climate) without opening
// it. The files are anyone's: a file is read only as far as a bounded share of its start, and a file
// that is not a project file, or not laid out as its version says, still shows its version and date.
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

// At most this much of a file's start is read; the head of a project file is far shorter.
inline constexpr std::size_t kFinderReadLimit = 1u << 20;
// At most this many names are listed from one folder.
inline constexpr std::size_t kFinderListLimit = 32767;

inline constexpr std::string_view kFinderQelPattern = "*.qel";
inline constexpr std::string_view kFinderAllPattern = "*.*";

// The files of folder matching the pattern (letter case ignored), sorted by name.
std::vector<std::string> FinderFileList(const std::filesystem::path &folder, std::string_view pattern);

// What a click on a file gives the window's labels; a label without a value keeps what it showed.
struct ProjectFileLook {
    std::string MainVersion; // the version / 100, whole part
    std::string PartVersion; // its last two digits
    std::string Datum;       // the file's date, "yyyy/mm/dd hh:mm:ss"
    std::optional<std::array<std::string, 10>> beskriv;
    std::optional<std::string> ClimateFilename;
    std::optional<std::string> Actklimatort;
    bool zeroFloorArea = false; // the file's floor area is 0: the window asks for one (text 2716, title 1260)
};

// The head of the file at path; nothing when no ordinary file is there (the window shows "No File: "
// and the path). The open project is not touched.
std::optional<ProjectFileLook> LookAtProjectFile(const std::filesystem::path &path);

// The same for bytes already read, with the file's date given.
ProjectFileLook LookAtProjectBytes(std::string bytes, const std::string &Datum);

} // namespace qel
