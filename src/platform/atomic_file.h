#pragma once
// Every file we write goes to a temporary file beside the target and is renamed over it,
// so a failed write never leaves a damaged file behind.
#include <filesystem>
#include <string>
#include <string_view>

namespace plat {

struct WriteResult {
    bool ok = false;
    std::string error; // a plain description of what failed, empty on success
    explicit operator bool() const { return ok; }
};

// Writes bytes to "<target>.tmp-XXXXXX" in the same folder, flushes it to disk, then renames it over target.
// On any failure the old file is untouched and the temporary file is removed.
WriteResult replaceFileAtomically(const std::filesystem::path &target, std::string_view bytes);

} // namespace plat
