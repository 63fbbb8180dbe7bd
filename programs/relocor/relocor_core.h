#pragma once
// Relocor moves or copies one named file into a chosen folder. Each action is planned first, so that the
// window can ask its question, and carried out only after the user's Yes.
//
// The name is a name, never a pattern. A file of the same name in the target is replaced by a copy written
// to a temporary file beside it and renamed over it, so a failed copy never loses the old file; a symbolic
// link there is replaced as a link, never followed. A move across filesystems is copy, sync, rename, unlink.
#include <filesystem>
#include <string>
#include <string_view>

namespace relocor {

struct SplitPath {
    std::string folder; // the text before the last "/" ("/" for a file at the root)
    std::string name;   // the text after it
};
SplitPath splitPath(std::string_view text);

struct Plan {
    enum class Kind { Refused, Replace, Copy, Move } kind = Kind::Refused;
    std::string message; // the question to ask, or why nothing can be done
    std::filesystem::path source, target;
    bool keepSource = false; // copy rather than move
};

// What "Flytta" would do with the typed path, the target folder and the copy choice.
Plan planAction(std::string_view sourceText, const std::filesystem::path &targetFolder, bool keepSource);

struct Done {
    bool ok = false;
    std::string error; // shown to the user when not ok
};
// Carries out a plan the user said Yes to; checks again that nothing changed in between.
Done carryOut(const Plan &plan);

} // namespace relocor
