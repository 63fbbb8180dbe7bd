#include "support/planted_link.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace qeltest {

namespace {
constexpr uid_t kAnotherUser = 65534;
}

bool canPlantLinks() { return ::geteuid() == 0; }

std::filesystem::path sharedFolderIn(const std::filesystem::path &parent) {
    const std::filesystem::path shared = parent / "shared";
    std::filesystem::create_directory(shared);
    EXPECT_EQ(::chmod(shared.c_str(), 01777), 0);
    return shared;
}

void plantLink(const std::filesystem::path &link, const std::filesystem::path &to) {
    std::filesystem::create_symlink(to, link);
    EXPECT_EQ(::lchown(link.c_str(), kAnotherUser, kAnotherUser), 0) << link;
}

} // namespace qeltest
