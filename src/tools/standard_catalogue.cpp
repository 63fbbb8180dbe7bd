/*
 * Keeps a catalogue of standard buildings that consists of nothing but folders and files under two
 * roots, the user's and the shipped one. The list functions read both roots afresh and hand out
 * records; the maintenance functions take those records back and change the user's root only.
 * Names are compared without regard to case, and userTypeFolder decides whether a type's folder
 * may be changed. No state is held between calls, so lists must be read again after a change. The
 * rest handles information texts, composes a summary and scales a loaded building.
 */
#include "tools/standard_catalogue.h"

#include "common/format_pattern.h"
#include "common/number_format.h"
#include "platform/cp1252.h"
#include "platform/text_file.h"
#include "project/project_model.h"
#include "settings/language.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace qel::tools {

namespace {

// Serves for comparing names only; paths keep the original spelling. The cast is required because
// toupper is undefined for the negative values that non-ASCII bytes can have in a plain char.
std::string upper(std::string_view s) {
    std::string u(s);
    for (char &c : u)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

// Entry names of a folder in the order the file system gives them; none for a missing folder.
std::vector<std::string> entryNames(const fs::path &folder) {
    std::vector<std::string> names;
    // With an error code the iterator does not throw for a folder that cannot be opened; the list
    // is then empty. An error while stepping ends the loop with the names gathered so far.
    std::error_code ec;
    fs::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    return names;
}

bool entryExists(const fs::path &p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

// Whether the folder has an entry of the name in any case, as the lists compare names.
bool nameTaken(const fs::path &folder, std::string_view name) {
    const std::string u = upper(name);
    for (const std::string &entry : entryNames(folder))
        if (upper(entry) == u)
            return true;
    return false;
}

bool isPlainFile(const fs::path &p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() == fs::file_type::regular;
}

bool isRealFolder(const fs::path &p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() == fs::file_type::directory;
}

// The user's folder of a type, when it is a real folder directly inside the user's catalogue.
std::optional<fs::path> userTypeFolder(const CatalogueFolders &folders, const CatalogueType &type) {
    if (!type.inUser || catalogueNameProblem(type.name))
        return std::nullopt;
    fs::path folder = folders.user / type.name;
    if (!isRealFolder(folders.user) || !isRealFolder(folder))
        return std::nullopt;
    std::error_code ec;
    // Both paths are resolved before they are compared, so a relative root or another spelling
    // does not matter: the folder's real parent must be the user's real root.
    if (fs::canonical(folder, ec).parent_path() != fs::canonical(folders.user, ec) || ec)
        return std::nullopt;
    return folder;
}

// Whether any "<base>.qe?" exists, the last character free.
bool anyProjectOrInfo(const fs::path &folder, std::string_view name) {
    // For "Villa" the prefix is "VILLA.QE", 8 characters, so "villa.qel" and "Villa.qei" with 9
    // match, while "Villa.qe" and "Villa 2.qel" do not. An information text left alone therefore
    // blocks a name too.
    const std::string prefix = upper(name) + ".QE";
    for (const std::string &entry : entryNames(folder))
        if (entry.size() == prefix.size() + 1 && upper(entry).compare(0, prefix.size(), prefix) == 0)
            return true;
    return false;
}

// A file that is already gone counts as success, which lets removeConstruction handle a building
// without an information text. Links and folders are refused.
Outcome removePlainFile(const fs::path &file) {
    if (!entryExists(file))
        return Outcome::success();
    if (!isPlainFile(file))
        return Outcome::failure("\"" + file.string() + "\" is not a plain file; it was left in place.");
    std::error_code ec;
    fs::remove(file, ec);
    if (ec)
        return Outcome::failure("\"" + file.string() + "\" could not be deleted: " + ec.message());
    return Outcome::success();
}

const char *kReadOnly = "The shipped catalogue cannot be changed; only your own entries can.";

std::string taken(std::string_view name) {
    return "The name \"" + std::string(name) + "\" is already used in the catalogue.";
}

} // namespace

std::vector<CatalogueType> listTypes(const CatalogueFolders &folders) {
    std::vector<CatalogueType> types;
    auto add = [&](const fs::path &root, bool user) {
        for (const std::string &name : entryNames(root)) {
            if (name == "." || name == "..")
                continue;
            auto same = std::find_if(types.begin(), types.end(),
                                     [&](const CatalogueType &t) { return upper(t.name) == upper(name); });
            if (same != types.end()) {
                (user ? same->inUser : same->inShipped) = true;
                continue;
            }
            // The limit skips and does not stop: a later shipped name may still match a row
            // already listed, and that row needs its inShipped flag.
            if (types.size() >= kCatalogueRows)
                continue;
            CatalogueType t;
            t.name = name;
            (user ? t.inUser : t.inShipped) = true;
            types.push_back(t);
        }
    };
    add(folders.user, true);
    add(folders.shipped, false);
    return types;
}

std::optional<std::string> constructionName(std::string_view fileName) {
    const std::string u = upper(fileName);
    if (u.size() < 4 || u.compare(u.size() - 4, 4, ".QEL") != 0)
        return std::nullopt;
    // The search cannot fail, since the ending has just been matched. It finds the first ".QEL",
    // so "a.qel.qel" is listed as "a"; the position fits the original because upper keeps the
    // length.
    return std::string(fileName.substr(0, u.find(".QEL")));
}

std::vector<Construction> listConstructions(const CatalogueFolders &folders, const CatalogueType &type) {
    std::vector<Construction> list;
    auto add = [&](const fs::path &root, bool user) {
        const fs::path folder = root / type.name;
        for (const std::string &entry : entryNames(folder)) {
            auto name = constructionName(entry);
            if (!name)
                continue;
            if (std::any_of(list.begin(), list.end(),
                            [&](const Construction &c) { return upper(c.name) == upper(*name); }))
                continue;
            if (list.size() >= kCatalogueRows)
                return;
            list.push_back({*name, folder / *name, user});
        }
    };
    if (type.inUser)
        add(folders.user, true);
    if (type.inShipped)
        add(folders.shipped, false);
    return list;
}

std::string infoTextFromBytes(std::string_view bytes) {
    // The cut comes before decoding, while one byte is still one character; cutting the UTF-8 text
    // could split a character.
    if (bytes.size() > kInfoFileLimit)
        bytes = bytes.substr(0, kInfoFileLimit);
    std::string text;
    for (const std::string &line : plat::splitLines(plat::cp1252ToUtf8(bytes)))
        text += line + "\r\n";
    return text;
}

InfoText readInfoFile(const fs::path &file) {
    std::error_code ec;
    // Links are followed here, unlike in isPlainFile. A missing file is the normal case of a
    // building without a text and gives no error.
    const auto status = fs::status(file, ec);
    if (status.type() == fs::file_type::not_found)
        return {};
    if (status.type() != fs::file_type::regular)
        return {{}, "\"" + file.string() + "\" is not a file."};
    const auto size = fs::file_size(file, ec);
    if (ec || size > kInfoFileLimit)
        return {{}, "\"" + file.string() + "\" is too large for an information text."};
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof())
        return {{}, "\"" + file.string() + "\" could not be read."};
    return {infoTextFromBytes(bytes), {}};
}

plat::WriteResult saveInfoFile(const fs::path &file, std::string_view text) {
    return plat::replaceFileAtomically(file, plat::utf8ToCp1252(std::string(text) + "\r\n"));
}

std::string composeSummary(std::string_view infoText, const Project &p, const SummaryFigures &figures,
                           const Language &language) {
    auto T = [&](int n) { return language.Strings(n); };
    double wallArea = 0, uaSum = 0, windowArea = 0;
    for (int i = 0; i <= 3; ++i) {
        wallArea += p.Qe_Wall(i, 0);
        // Column 0 is the area and column 2 the U-value. Areas of 100 and 50 with 0.2 and 0.5 give
        // (20 + 25) / 150 = 0.3, not the plain mean 0.35.
        uaSum += double(p.Qe_Wall(i, 2)) * p.Qe_Wall(i, 0);
        windowArea += p.Qe_Window(i, 0);
    }
    // Without wall area there is no mean U-value and no window share to show.
    const std::string meanU = wallArea > 0 ? Format(uaSum / wallArea, "0.0") : "-";
    const std::string share = wallArea > 0 ? Format(100.0 * windowArea / wallArea, "0") : "-";
    // The values 0 to 2 give strings 369 to 371, others an empty text. The size class counts from
    // 1, hence the subtraction below; its default 0 becomes -1 and shows nothing.
    auto choice = [&](int v) { return v >= 0 && v <= 2 ? T(369 + v) : std::string(); };

    std::string s(infoText);
    s += "\r\n";
    s += T(5021) + " = " + meanU + " W/m²·°C\r\n";
    s += T(5022) + " = " + choice(p.Pv_SimpVal) + "\r\n";
    s += T(2517) + " = " + choice(figures.sizeClass - 1) + "\r\n";
    s += T(5024) + " = " + share + " % " + T(5025) + "\r\n";
    s += T(5054) + "\r\n";
    const int heads[3] = {879, 5053, 2295};
    for (int k = 0; k < 3; ++k) {
        s += T(heads[k]) + " " + T(481) + " = " + Format(figures.userPower[k][0], "0.0") + " W/m² " +
             T(5050) + " = " + Format(figures.userPower[k][1], "0.0") + " W/m² ";
        // The last line is left open because saveInfoFile adds the closing CR LF.
        if (k < 2)
            s += "\r\n";
    }
    return s;
}

std::optional<std::string> scaleBuilding(Project &p, double L, double W, double N) {
    if (!(L > 0) || !(W > 0) || !(N > 0))
        return "The length, the width and the number of storeys must all be greater than 0.";
    // These values are divisors below, directly or through h, L0 and L1. The tests come before the
    // first assignment, so a refusal leaves the project untouched.
    if (!(p.Qe_Totalyta > 0) || !(p.Qe_VOLYM > 0) || !(p.Qe_Floor(3) > 0) || !(p.Qe_Floor(0) > 0) ||
        !(p.Qe_Wall(0, 0) > 0) || !(p.Qe_Wall(1, 0) > 0))
        return "The standard building has no floor area, volume, storeys or facade area to scale from; it "
               "was left as it is.";
    auto R = [](double x) { return static_cast<float>(RoundSignificant(x, 4)); };
    // The old dimensions must be read before anything is overwritten. With volume 3000, total
    // floor area 1000, 2 storeys and facades of 150 and 120, h is 3, L0 is 150 / 3 / 2 = 25 and L1
    // is 20.
    const double h = double(p.Qe_VOLYM) / p.Qe_Totalyta;
    const double n = p.Qe_Floor(3), F = p.Qe_Floor(0);
    const double A0 = p.Qe_Wall(0, 0), A1 = p.Qe_Wall(1, 0);
    const double L0 = A0 / h / n, L1 = A1 / h / n;

    // The storey height h is kept: in the same example, L = 30 and N = 3 give 30 × 3 × 3 = 270.
    // Sides 2 and 3 become copies of sides 0 and 1.
    p.Qe_Wall(0, 0) = R(L * N * h);
    p.Qe_Wall(2, 0) = p.Qe_Wall(0, 0);
    p.Qe_Wall(1, 0) = R(W * N * h);
    p.Qe_Wall(3, 0) = p.Qe_Wall(1, 0);
    // Windows keep their share of the wall: 30 of the old 150 become 270 × 30 / 150 = 54. This
    // must follow the wall assignments, because it multiplies by the new wall area and divides by
    // the old one in A0.
    p.Qe_Window(0, 0) = R(p.Qe_Wall(0, 0) * double(p.Qe_Window(0, 0)) / A0);
    p.Qe_Window(2, 0) = p.Qe_Window(0, 0);
    p.Qe_Window(1, 0) = R(p.Qe_Wall(1, 0) * double(p.Qe_Window(1, 0)) / A1);
    p.Qe_Window(3, 0) = p.Qe_Window(1, 0);
    const double P = W * L;
    p.Qe_Floor(0) = R(P);
    p.Qe_Floor(3) = R(N);
    p.Qe_Totalyta = R(N * P);
    p.Qe_VOLYM = R(N * h * P);
    p.Qe_Roof(0) = R(P / F * p.Qe_Roof(0));
    // Doors grow with the length of their side and not with the storeys: 5 at L0 = 25 become 30 ×
    // 5 / 25 = 6.
    p.Qe_PortArea(0) = R(L * p.Qe_PortArea(0) / L0);
    p.Qe_PortArea(2) = p.Qe_PortArea(0);
    p.Qe_PortArea(1) = R(W * p.Qe_PortArea(1) / L1);
    p.Qe_PortArea(3) = p.Qe_PortArea(1);
    return std::nullopt;
}

std::optional<std::string> catalogueNameProblem(std::string_view name) {
    const bool blank = std::all_of(name.begin(), name.end(), [](char c) { return c == ' '; });
    if (name.empty() || blank)
        return "Please enter a name.";
    if (name.size() > 200)
        return "The name is too long.";
    if (name.front() == '.')
        return "A name cannot begin with a dot.";
    if (name.find("..") != std::string_view::npos)
        return "A name cannot hold \"..\".";
    for (char c : name) {
        // Without the cast, the bytes of non-ASCII letters could be negative, fall under 32 and
        // make a name such as "Småhus" be refused.
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || u < 32 || c == '*' || c == '?' || c == '"' || c == '<' ||
            c == '>' || c == '|')
            return "A name cannot hold the character \"" + std::string(u < 32 ? "?" : std::string(1, c)) +
                   "\".";
    }
    return std::nullopt;
}

Outcome createType(const CatalogueFolders &folders, std::string_view name) {
    if (auto problem = catalogueNameProblem(name))
        return Outcome::failure(*problem);
    if (nameTaken(folders.user, name) || nameTaken(folders.shipped, name))
        return Outcome::failure(taken(name));
    std::error_code ec;
    fs::create_directories(folders.user, ec);
    // create_directory returns false without an error when the folder already exists, so a folder
    // made since the name check is reported as a failure and not taken over.
    if (ec || !fs::create_directory(folders.user / name, ec) || ec)
        return Outcome::failure("The folder for \"" + std::string(name) +
                                "\" could not be made: " + ec.message());
    return Outcome::success();
}

Outcome renameType(const CatalogueFolders &folders, const CatalogueType &type, std::string_view newName) {
    if (auto problem = catalogueNameProblem(newName))
        return Outcome::failure(*problem);
    auto folder = userTypeFolder(folders, type);
    if (!folder)
        return Outcome::failure(kReadOnly);
    // A change of case only, such as "villa" to "Villa", skips the check, since the type would
    // find its own folder and call the name taken.
    const bool sameName = upper(newName) == upper(type.name);
    if (!sameName && (nameTaken(folders.user, newName) || nameTaken(folders.shipped, newName)))
        return Outcome::failure(taken(newName));
    std::error_code ec;
    fs::rename(*folder, folders.user / newName, ec);
    if (ec)
        return Outcome::failure("The type could not be renamed: " + ec.message());
    return Outcome::success();
}

std::vector<std::string> typeFiles(const CatalogueFolders &folders, const CatalogueType &type) {
    std::vector<std::string> files;
    if (auto folder = userTypeFolder(folders, type))
        for (const std::string &entry : entryNames(*folder))
            if (isPlainFile(*folder / entry))
                files.push_back(entry);
    return files;
}

Outcome deleteTypeFile(const CatalogueFolders &folders, const CatalogueType &type,
                       std::string_view fileName) {
    auto folder = userTypeFolder(folders, type);
    if (!folder)
        return Outcome::failure(kReadOnly);
    if (fileName.empty() || fileName == "." || fileName == ".." ||
        fileName.find_first_of("/\\") != std::string_view::npos)
        return Outcome::failure("\"" + std::string(fileName) + "\" is not a file of the type.");
    const fs::path file = *folder / fileName;
    // removePlainFile takes a missing file for success; the file was picked by name here, so this
    // check reports its absence as a failure.
    if (!isPlainFile(file))
        return Outcome::failure("\"" + file.string() + "\" is not a plain file; it was left in place.");
    return removePlainFile(file);
}

Outcome removeTypeFolder(const CatalogueFolders &folders, const CatalogueType &type) {
    auto folder = userTypeFolder(folders, type);
    if (!folder)
        return Outcome::failure(kReadOnly);
    std::error_code ec;
    // fs::remove does not delete a folder that has entries, so an entry that appears after this
    // check makes the removal fail and is kept.
    if (!fs::is_empty(*folder, ec) || ec)
        return Outcome::failure("The folder \"" + folder->string() +
                                "\" still holds other entries; it was left in place.");
    fs::remove(*folder, ec);
    if (ec)
        return Outcome::failure("The folder \"" + folder->string() +
                                "\" could not be removed: " + ec.message());
    return Outcome::success();
}

NewConstruction prepareNewConstruction(const CatalogueFolders &folders, const CatalogueType &type,
                                       std::string_view name) {
    if (auto problem = catalogueNameProblem(name))
        return {Outcome::failure(*problem), {}};
    if (anyProjectOrInfo(folders.user / type.name, name) ||
        anyProjectOrInfo(folders.shipped / type.name, name))
        return {Outcome::failure(taken(name)), {}};
    if (!type.inUser) {
        // A shipped type gets a folder of the same name in the user's copy.
        std::error_code ec;
        fs::create_directories(folders.user / type.name, ec);
        if (ec)
            return {Outcome::failure("The folder for the type could not be made: " + ec.message()), {}};
    }
    // userTypeFolder refuses a type without inUser, so the flag is set on a copy now that the
    // folder exists. The caller's record stays unchanged until the types are listed again.
    CatalogueType user = type;
    user.inUser = true;
    auto folder = userTypeFolder(folders, user);
    if (!folder)
        return {Outcome::failure(kReadOnly), {}};
    return {Outcome::success(), *folder / name};
}

Outcome renameConstruction(const CatalogueFolders &folders, const CatalogueType &type,
                           const Construction &construction, std::string_view newName) {
    if (auto problem = catalogueNameProblem(newName))
        return Outcome::failure(*problem);
    auto folder = userTypeFolder(folders, type);
    // The base must lie directly in this folder as it is spelled here, so the record has to come
    // from listConstructions with the same folders and type.
    if (!construction.userCopy || !folder || construction.base.parent_path() != *folder)
        return Outcome::failure(kReadOnly);
    const bool sameName = upper(newName) == upper(construction.name);
    if (!sameName &&
        (anyProjectOrInfo(*folder, newName) || anyProjectOrInfo(folders.shipped / type.name, newName)))
        return Outcome::failure(taken(newName));
    // The extensions are appended as text; replacing the path's extension would turn a building
    // named "Villa 1.5" into "Villa 1".
    const fs::path base = *folder / newName;
    std::error_code ec;
    fs::rename(construction.projectFile(), base.string() + ".qel", ec);
    if (ec)
        return Outcome::failure("The standard building could not be renamed: " + ec.message());
    if (entryExists(construction.infoFile())) {
        fs::rename(construction.infoFile(), base.string() + ".qei", ec);
        if (ec)
            return Outcome::failure("The information text could not be renamed: " + ec.message());
    }
    return Outcome::success();
}

Outcome removeConstruction(const CatalogueFolders &folders, const CatalogueType &type,
                           const Construction &construction) {
    auto folder = userTypeFolder(folders, type);
    if (!construction.userCopy || !folder || construction.base.parent_path() != *folder)
        return Outcome::failure(kReadOnly);
    // The project file goes first; if it cannot be deleted, the information text stays beside it.
    // After a failure on the second file the call can be repeated, as the missing project file
    // counts as deleted.
    Outcome o = removePlainFile(construction.projectFile());
    if (!o.ok)
        return o;
    return removePlainFile(construction.infoFile());
}

} // namespace qel::tools
