#pragma once
// Finding climate files as the original platform did: names compare without regard to letter case, and
// folder searches list their matches in one fixed order.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel::climfiles {

// The real path of a stored path (either separator, drive dropped) whose folders and file name are
// matched ignoring case; nothing when it does not exist.
std::optional<std::filesystem::path> resolveNoCase(std::string_view storedPath);
bool existsNoCase(std::string_view storedPath);
bool folderExistsNoCase(std::string_view storedPath);

// Names of the files in a folder (matched ignoring case) that match a wildcard pattern, in listing order.
std::vector<std::string> findFiles(std::string_view storedFolder, std::string_view pattern);
// The same for the entries that match and are no file (folders, devices, pipes, links to nothing), which
// findFiles passes over.
std::vector<std::string> findNonFiles(std::string_view storedFolder, std::string_view pattern);
// Whether something that is no file stands at the stored path.
bool nonFileAt(std::string_view storedPath);

// folder + "/" + name, a path to show and to resolve.
std::string join(std::string_view folder, std::string_view name);

} // namespace qel::climfiles
