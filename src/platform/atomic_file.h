#pragma once
// Every file we write goes to a temporary file beside the target and is renamed over it, so a failed write
// never leaves a damaged file behind.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// Which file a name led to, and the state it was in: a file replaced or changed since has another identity.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0; // last change of the contents, ns since 1970
    bool operator==(const FileIdentity &) const = default;
};

struct WriteResult {
    bool ok = false;
    std::string error; // a plain description of what failed, empty on success
    // The file as it was written (set on success), for callers that must later know it is still theirs.
    FileIdentity written{};
    // The target exists and may not be replaced (see mayNotReplace), or is reached through a link another
    // user made; nothing was written.
    bool refused = false;
    explicit operator bool() const { return ok; }
};

// An existing file the user may not write, has write-protected (no write bit for its owner) or that is a
// folder: a save must not replace it, even where the folder would let a rename go through. A symbolic link
// is judged by the file it leads to; a name that does not exist yet may be written.
bool mayNotReplace(const std::filesystem::path &target);

// Replaces target with bytes: a temporary file with a short name of our own pattern in the target's folder
// is written, flushed to disk and renamed over target, and the folder is flushed after it. A target that is
// a symbolic link has its link target replaced and stays a link, unless the link (or a link to a folder on
// the way) was made by neither the saver nor root: such a link is refused, naming it and where it leads. An
// existing file keeps its permission bits; a new one gets 0666 less the umask. Our temporaries that an
// interrupted save of the same file left behind are removed. A target that mayNotReplace is refused before
// anything is written. On any failure the old file is untouched and the temporary file is removed.
WriteResult replaceFileAtomically(const std::filesystem::path &target, std::string_view bytes);

// Why a save into folder would go through a link made by neither the saver nor root, the folder's own or
// one of a folder on its way, naming it and where it leads; empty when there is none.
std::string linkOfAnotherUserTo(const std::filesystem::path &folder);

// Gives a file that is only ever replaced whole, never written in place, a second name in its folder: the
// name keeps the bytes for good, as a copy would, without writing them again. The name must not exist yet;
// the folder is flushed after it. Fails, making nothing, where the file system has no such links.
WriteResult linkFile(const std::filesystem::path &existing, const std::filesystem::path &name);

// The whole file, but only when it is a regular file (not reached through a symbolic link) whose identity is
// still the one given; nothing otherwise.
std::optional<std::string> readFileIfUnchanged(const std::filesystem::path &file,
                                               const FileIdentity &expected);

} // namespace plat
