// The module of the command-only libraries: the program finds it beside itself, and when it is missing or
// of another version the user is told which file it is.
#include "platform/qt/on_demand.h"

#include "platform/folders.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace {

TEST(OnDemand, TheModuleBesideTheProgramGivesItsServices) {
    std::string why;
    EXPECT_NE(plat::onDemand(why), nullptr) << why;
}

TEST(OnDemand, AModuleThatCannotServeIsNamedInTheMessage) {
    const qeltest::TempDir empty;
    const struct {
        const char *what;
        std::filesystem::path folder;
        const char *said;
    } cases[] = {
        {"missing", empty.path(), "cannot be loaded"},
        {"of another version", plat::folders::programFolder() / "other_version_module", "another version"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        EXPECT_EQ(plat::onDemand(c.folder, why), nullptr);
        EXPECT_NE(why.find((c.folder / plat::kOnDemandFileName).string()), std::string::npos) << why;
        EXPECT_NE(why.find(c.said), std::string::npos) << why;
    }
}

} // namespace
