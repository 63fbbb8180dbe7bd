#pragma once
// A damaged settings file is set aside by renaming it, never by copying it: its bytes stay in the file they
// were in, with its owner and mode, so nobody gains a way to read them that they did not have.
#include <filesystem>
#include <string>

namespace plat {

// The first name of "<file>.damaged", "<file>.damaged-2", ... that is free.
std::filesystem::path freeDamagedName(const std::filesystem::path &file);

struct SetAside {
    bool ok = false;
    std::filesystem::path to; // where the file went, or would have gone
    std::string error;        // the system's reason when it could not be moved
    explicit operator bool() const { return ok; }
};

// Renames file (a link itself, not what it leads to) to freeDamagedName(file), never over a name that
// exists.
SetAside setDamagedFileAside(const std::filesystem::path &file);

// A symbolic link that neither the reader nor root made, on the way to a file that is to be read.
struct PlantedLink {
    std::string why;           // naming the link and where it leads; empty when there is none
    bool inFolderPath = false; // the link is a folder on the way, so the file's own name leads through it
    explicit operator bool() const { return !why.empty(); }
};

// Looks at the folders on the way to file, at file itself when it is a link, and at every link it leads
// through, as a writer does before it replaces a file.
PlantedLink plantedLinkOnTheWay(const std::filesystem::path &file);

} // namespace plat
