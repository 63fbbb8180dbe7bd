#pragma once
// The standard-building catalogue: a folder per building type, in each the standard buildings as project
// files ("<name>.qel") with an optional information text beside them ("<name>.qei"). Nothing of it is
// kept elsewhere: every list is read from the folders when it is shown.
//
// The catalogue that ships with the program is read-only. Whatever the user adds, renames or removes goes
// to a copy of the user's own under the data folder, and the lists show both: the user's entries first,
// then the shipped ones that the user's copy does not hold under the same name.
#include "platform/atomic_file.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel {
class Language;
struct Project;
} // namespace qel

namespace qel::tools {

// At most this many types, and this many standard buildings per type, are listed.
inline constexpr std::size_t kCatalogueRows = 100;
// An information text longer than this is not read.
inline constexpr std::size_t kInfoFileLimit = 1u << 20;

struct CatalogueFolders {
    std::filesystem::path shipped; // read-only
    std::filesystem::path user;    // where maintenance writes
};

struct CatalogueType {
    std::string name;
    bool inUser = false;    // the user's copy holds an entry of this name
    bool inShipped = false; // the shipped catalogue does
};

struct Construction {
    std::string name;
    std::filesystem::path base; // full path without extension: base + ".qel", base + ".qei"
    bool userCopy = false;      // in the user's copy, so it may be renamed or removed
    std::filesystem::path projectFile() const { return base.string() + ".qel"; }
    std::filesystem::path infoFile() const { return base.string() + ".qei"; }
};

// The types in the order the file system returns them, the user's copy first; plain files count as types.
std::vector<CatalogueType> listTypes(const CatalogueFolders &folders);
// The standard buildings of a type: every entry whose name ends in ".qel" in any case, named by the part
// before the first ".qel" (compared in upper case).
std::vector<Construction> listConstructions(const CatalogueFolders &folders, const CatalogueType &type);
// The name under which a project file's name is listed; nothing when it does not end in ".qel".
std::optional<std::string> constructionName(std::string_view fileName);

// ---- Information texts (Windows-1252 on disk, UTF-8 here, lines ended by CR LF) ----

struct InfoText {
    std::string text;  // each line followed by CR LF; "" for a missing or empty file
    std::string error; // why the file could not be read; the text is then ""
};
// The text of the bytes of an information file: each line followed by CR LF.
std::string infoTextFromBytes(std::string_view bytes);
InfoText readInfoFile(const std::filesystem::path &file);
// The text followed by CR LF, written atomically.
plat::WriteResult saveInfoFile(const std::filesystem::path &file, std::string_view text);

// The lines the summary command appends: the mean wall U-value, the system choice, the store size class,
// the window share and the power of three users from the latest calculation.
struct SummaryFigures {
    std::int16_t sizeClass = 0;                      // ValueSizeClass of the largest store power
    std::array<std::array<float, 2>, 3> userPower{}; // users 1..3, power values 1 and 2, W/m²
};
std::string composeSummary(std::string_view infoText, const Project &p, const SummaryFigures &figures,
                           const Language &language);

// ---- Starting from a standard building ----

// Scales the loaded standard building to length and width (m) and storeys: walls, windows, floor, roof,
// volume and doors. Nothing changes and a message says why when the building or the entries give a zero
// to divide by.
std::optional<std::string> scaleBuilding(Project &p, double length, double width, double storeys);

// ---- Maintenance (the user's copy only) ----

// Why a typed name cannot name a type or a standard building; nothing when it can.
std::optional<std::string> catalogueNameProblem(std::string_view name);

struct Outcome {
    bool ok = false;
    std::string message; // what went wrong, for the user
    static Outcome success() { return {true, {}}; }
    static Outcome failure(std::string m) { return {false, std::move(m)}; }
};

Outcome createType(const CatalogueFolders &folders, std::string_view name);
// Refused when the type is only shipped or the new name is taken in either catalogue.
Outcome renameType(const CatalogueFolders &folders, const CatalogueType &type, std::string_view newName);
// The plain files directly inside the user's folder of the type (no symbolic links, no sub-folders).
std::vector<std::string> typeFiles(const CatalogueFolders &folders, const CatalogueType &type);
// Deletes one plain file directly inside the user's folder of the type.
Outcome deleteTypeFile(const CatalogueFolders &folders, const CatalogueType &type, std::string_view fileName);
// Removes the user's folder of the type once it is empty; never recursive.
Outcome removeTypeFolder(const CatalogueFolders &folders, const CatalogueType &type);

// The base path of a new standard building in the user's copy; refused when the name is bad or any
// "<name>.qe?" exists in the type in either catalogue.
struct NewConstruction {
    Outcome outcome;
    std::filesystem::path base;
};
NewConstruction prepareNewConstruction(const CatalogueFolders &folders, const CatalogueType &type,
                                       std::string_view name);
// Renames both files, after checking that neither new name is taken.
Outcome renameConstruction(const CatalogueFolders &folders, const CatalogueType &type,
                           const Construction &construction, std::string_view newName);
// Deletes the project file and the information file, plain files of the user's copy only.
Outcome removeConstruction(const CatalogueFolders &folders, const CatalogueType &type,
                           const Construction &construction);

} // namespace qel::tools
