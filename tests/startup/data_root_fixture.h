#pragma once
// A program state whose folder table points into a temporary data root, with a scripted prompt and a
// scripted message loop, for the data-file search, the libraries and start-up.
#include "platform/text_file.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/scripted_message_loop.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace qeltest {

class DataRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        state->prompt = &prompt;
        state->messageLoop = &loop;
        qel::ProgramSettings &s = qel::popt();
        s.NewSets(root.path().string());
        s.Wsx = root.path().string();
        s.Language().DefinedLanguage = "English";
        s.Language().setStrings(1427, "end");
        qel::settingsGlobals().TempDir = (root.path() / "tmp").string() + "/";
    }

    // Writes the lines as a library file would be: Windows-1252, CR LF.
    void writeLines(const std::filesystem::path &file, const std::vector<std::string> &lines) {
        std::filesystem::create_directories(file.parent_path());
        writeAll(file, plat::encodeTextLines(lines));
    }
    std::filesystem::path folder(const std::string &name) const { return root.path() / name; }

    TempDir root;
    qel::ScopedProgramState state;
    ScriptedPrompt prompt;
    ScriptedMessageLoop loop;
};

} // namespace qeltest
