// The modules of the libraries only commands and charts need: the program finds each beside itself, and
// when one is missing or of another version the user is told which file it is.
#include "platform/qt/chart_module.h"
#include "platform/qt/on_demand.h"
#include "platform/qt/print_services.h"

#include "platform/folders.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Each module's loader, as whether it gave services.
const struct Module {
    const char *file;
    bool (*load)(const fs::path &folder, std::string &why);
} kModules[] = {
    {plat::kOnDemandFileName,
     [](const fs::path &folder, std::string &why) { return !!plat::onDemand(folder, why); }},
    {plat::kPrintModuleFileName,
     [](const fs::path &folder, std::string &why) { return !!plat::printServices(folder, why); }},
    {plat::kChartModuleFileName,
     [](const fs::path &folder, std::string &why) { return !!plat::chartModule(folder, why); }},
};

TEST(OnDemand, TheModuleBesideTheProgramGivesItsServices) {
    std::string why;
    EXPECT_NE(plat::onDemand(why), nullptr) << why;
    EXPECT_NE(plat::printServices(why), nullptr) << why;
    EXPECT_NE(plat::chartModule(why), nullptr) << why;
}

TEST(OnDemand, AModuleThatCannotServeIsNamedInTheMessage) {
    const qeltest::TempDir empty;
    const struct {
        const char *what;
        fs::path folder;
        const char *said;
    } cases[] = {
        {"missing", empty.path(), "cannot be loaded"},
        {"of another version", plat::folders::programFolder() / "other_version_module", "another version"},
    };
    for (const Module &module : kModules)
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(module.file) + " " + c.what);
            std::string why;
            EXPECT_FALSE(module.load(c.folder, why));
            EXPECT_NE(why.find((c.folder / module.file).string()), std::string::npos) << why;
            EXPECT_NE(why.find(c.said), std::string::npos) << why;
        }
}

} // namespace
