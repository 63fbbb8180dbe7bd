/*
 * Turns stored paths into real ones by walking them part by part and matching names without regard
 * to case, and answers existence and listing questions on top of that. Each question resolves its
 * path first, so a path that does not resolve gives false or an empty list, not an error. Nothing
 * is cached: a later call looks at the disk again.
 */
#include "climate/climate_files.h"

#include "platform/paths.h"

#include <system_error>

namespace fs = std::filesystem;

namespace qel::climfiles {

namespace {

// The entry of folder whose name equals name ignoring case; the first in listing order wins.
std::optional<fs::path> findEntryNoCase(const fs::path &folder, const std::string &name) {
    std::error_code ec;
    fs::path exact = folder / name;
    if (fs::exists(exact, ec))
        return exact;
    std::optional<std::string> best;
    // The listing also holds links to nothing, which fs::exists denies; this is how nonFileAt
    // comes to see them.
    fs::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (plat::equalsNoCase(entry, name) && (!best || plat::fileNameLess(entry, *best)))
            best = entry;
    }
    if (!best)
        return std::nullopt;
    return folder / *best;
}

} // namespace

std::optional<fs::path> resolveNoCase(std::string_view storedPath) {
    std::string local = plat::toLocalPath(storedPath);
    if (local.empty())
        return std::nullopt;
    std::error_code ec;
    fs::path path(local);
    if (fs::exists(path, ec))
        return path;
    // A relative path starts at "." so that its first part has a folder to be looked up in.
    fs::path current = path.is_absolute() ? path.root_path() : fs::path(".");
    bool relative = !path.is_absolute();
    for (const fs::path &part : path.relative_path()) {
        std::string name = part.string();
        if (name.empty() || name == ".")
            continue;
        if (name == "..") {
            // A folder listing holds no "..", so this part is taken as it stands.
            current /= "..";
            continue;
        }
        auto found = findEntryNoCase(current, name);
        if (!found)
            return std::nullopt;
        current = *found;
    }
    // Takes off the "./" that the walk began with: "./Climate/a.klm" becomes "Climate/a.klm".
    if (relative && current.string().rfind("./", 0) == 0)
        current = current.string().substr(2);
    return current;
}

bool existsNoCase(std::string_view storedPath) {
    auto p = resolveNoCase(storedPath);
    std::error_code ec;
    return p && fs::is_regular_file(*p, ec);
}

bool folderExistsNoCase(std::string_view storedPath) {
    auto p = resolveNoCase(storedPath);
    std::error_code ec;
    return p && fs::is_directory(*p, ec);
}

std::vector<std::string> findFiles(std::string_view storedFolder, std::string_view pattern) {
    auto folder = resolveNoCase(storedFolder);
    if (!folder)
        return {};
    return plat::listFiles(*folder, pattern);
}

std::vector<std::string> findNonFiles(std::string_view storedFolder, std::string_view pattern) {
    auto folder = resolveNoCase(storedFolder);
    if (!folder)
        return {};
    return plat::listNonFiles(*folder, pattern);
}

bool nonFileAt(std::string_view storedPath) {
    auto p = resolveNoCase(storedPath);
    std::error_code ec;
    return p && !fs::is_regular_file(*p, ec);
}

std::string join(std::string_view folder, std::string_view name) {
    return plat::joinPath(folder, name);
}

} // namespace qel::climfiles
