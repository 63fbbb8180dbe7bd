#pragma once
// Paths as the program stores and compares them. Stored paths may come from Windows: both "\" and "/"
// separate folders, and a leading drive letter ("C:") is accepted.
//
// Drive letters: the text functions (pathFolder, pathFileName, ...) keep a drive as part of the folder, so
// pathFolder("C:\\a\\b.txt") is "C:\\a" and pathFolder("C:b.txt") is "C:". toLocalPath and joinPath make a
// path to open on this system: they drop the drive and write "/", so "C:\\QEL\\x.clm" becomes "/QEL/x.clm".
//
// Names compare without regard to letter case, as on Windows; only ASCII letters fold ("A" = "a", but
// "Å" != "å"). Listings are sorted by the ASCII-lower-cased bytes, ties by the exact bytes, so the order does
// not depend on the file system and the first match is always the same file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Folder and file name of a path, split at its last separator. A root stays a root: the folder of "/a" is
// "/" and of "C:\\a" is "C:\\". A path without separator has an empty folder (apart from a drive).
struct PathParts {
    std::string folder;
    std::string name;
};
PathParts splitPath(std::string_view path);

std::string pathFolder(std::string_view path);
std::string pathFileName(std::string_view path);
// The file name without its extension: "house.qel" gives "house", "a.b.c" gives "a.b", ".txt" gives "".
// Only a dot in the file name counts, never one in a folder name.
std::string pathFileTitle(std::string_view path);
// The extension with its dot (".qel"), or "" when the file name has no dot.
std::string pathExtension(std::string_view path);

// A stored path made fit to open here: drive dropped, "\" turned into "/".
std::string toLocalPath(std::string_view stored);
// folder + "/" + name as a local path. name is always taken as relative to folder: its drive and leading
// separators are dropped. An empty folder gives name alone.
std::string joinPath(std::string_view folder, std::string_view name);

bool equalsNoCase(std::string_view a, std::string_view b);
// The listing order: ASCII-lower-cased bytes compared as unsigned, then the exact bytes.
bool fileNameLess(std::string_view a, std::string_view b);

// Whether name matches a Windows wildcard pattern, ignoring case: "*" is any run of characters, "?" exactly
// one character (a UTF-8 sequence counts as one). As on Windows, a pattern ending in ".*" also matches a
// name without that dot, so "*.*" matches every name.
bool wildcardMatch(std::string_view pattern, std::string_view name);

// The file in folder whose name equals name ignoring case, as its real path on disk. When several differ
// only in case, the first in listing order wins. A name holding a separator or naming "." or ".." finds
// nothing, nor does a missing or unreadable folder. Only files (or links to files) count, not folders.
std::optional<std::filesystem::path> findFileNoCase(const std::filesystem::path &folder,
                                                    std::string_view name);

// Names of the files in folder that match pattern (see wildcardMatch), in listing order. A missing or
// unreadable folder gives an empty list, as a Windows folder search finds nothing there.
std::vector<std::string> listFiles(const std::filesystem::path &folder, std::string_view pattern);

// Names of the entries of folder that match pattern and are no file (nor a link to one): folders, devices,
// pipes, sockets, links to nothing. A search that lists only files passes over them; a reader names them.
std::vector<std::string> listNonFiles(const std::filesystem::path &folder, std::string_view pattern);

} // namespace plat
