#include "common/save_failure.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// A full disk is told as such: the one reason a user can mend without another name.
TEST(SaveFailure, AFullDiskIsToldAsSuch) {
    for (int err : {ENOSPC, EDQUOT}) {
        plat::WriteResult full;
        full.errorNumber = err;
        EXPECT_EQ(
            qel::saveFailureText(nullptr, 7681, "Cannot save the project file ", "/p/a.qel", full),
            "Cannot save the project file /p/a.qel: the disk is full, so it could not be written; the old "
            "file is kept.");
    }
}

} // namespace
