#pragma once
// A program state of its own for each construction test: a scripted prompt, the settings object (for the
// language texts) and the open project.
#include "construction/construction_globals.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

namespace qeltest {

class ConstructionTest : public ::testing::Test {
protected:
    ConstructionTest() {
        state->prompt = &prompt;
        qel::createProgramSettings();
        qel::popt().Language().setStrings(4157, "Ny punkt nr ");
    }

    qel::ScopedProgramState state;
    ScriptedPrompt prompt;
};

} // namespace qeltest
