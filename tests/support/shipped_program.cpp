/*
 * Points the program's global settings at the shipped data, either at a private copy or at the
 * data folder itself. The copy is made first, then new settings are created and their folders,
 * registry and language set. Both functions change global state and leave it changed when the
 * language fails to load.
 */
#include "support/shipped_program.h"

#include "platform/folders.h"
#include "platform/registry_store.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"

#include <memory>
#include <string>

namespace qeltest {

namespace fs = std::filesystem;

::testing::AssertionResult useShippedDataInEnglish(const fs::path &root) {
    fs::copy(plat::folders::dataFolder(), root,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    qel::ProgramSettings &s = qel::createProgramSettings();
    s.NewSets(root.string());
    s.Wsx = root.string();
    s.GetAdress().Program().Dir = root.string();
    qel::settingsGlobals().TempDir = (root / "tmp").string() + "/";
    fs::create_directories(root / "tmp");
    qel::settingsGlobals().setRegistry(std::make_unique<plat::RegistryStore>(root / "registry.txt"));
    s.Language().DefinedLanguage = "English";
    std::string file = "English.cod";
    s.GetAdress().Language().Dir = (root / "Language").string();
    // SetLanguage gets a bare file name, so the language folder is set before it; a result other
    // than 2 counts as a failed load.
    if (s.Language().SetLanguage(file) != 2)
        return ::testing::AssertionFailure() << "the English language file did not load from " << root;
    s.GetAdress().Language().Filename = file;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult useShippedLanguage(const std::string &file) {
    // Works on the settings already in place and copies nothing.
    qel::ProgramSettings &s = qel::popt();
    s.GetAdress().Language().Dir = (plat::folders::dataFolder() / "Language").string();
    s.GetAdress().Language().Filename = file;
    std::string name = file;
    if (s.Language().SetLanguage(name) != 2)
        return ::testing::AssertionFailure() << "the language file " << file << " did not load";
    return ::testing::AssertionSuccess();
}

} // namespace qeltest
