#pragma once
// Links that another user leaves in a folder anyone may write, as an attack on a later save would.
#include <filesystem>

namespace qeltest {

// Only root can give a link to another user: elsewhere the tests that plant links skip.
bool canPlantLinks();

// A folder below parent that anyone may write, with the sticky bit, as /tmp is.
std::filesystem::path sharedFolderIn(const std::filesystem::path &parent);

// A link at link holding to, owned by another user (uid 65534).
void plantLink(const std::filesystem::path &link, const std::filesystem::path &to);

} // namespace qeltest
