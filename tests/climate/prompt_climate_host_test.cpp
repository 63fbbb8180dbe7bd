/*
 * Checks that a climate host passes its messages on to the program's prompt, and that the climate
 * globals belong to the current program state. Both tests open a ScopedProgramState first, because
 * the prompt and the globals are reached through it.
 */
#include "climate/climate_globals.h"
#include "climate/prompt_climate_host.h"
#include "startup/program_state.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

namespace {

struct Host : qel::PromptClimateHost {
    Host() : PromptClimateHost([]() -> qel::Prompt & { return qel::currentPrompt(); }) {}
    std::string folderDir(std::string_view) override { return {}; }
    std::string dataRoot() override { return {}; }
    std::optional<std::string> openLibraryFile(std::string_view, const std::string &) override { return {}; }
};

TEST(PromptClimateHost, MessagesGoThroughThePrompt) {
    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    state->prompt = &prompt;
    prompt.answer(qel::MsgResult::OK);
    Host host;
    host.message("damaged\nstep=3", qel::ClimateIcon::Exclamation, "<1254>");
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text, "damaged\nstep=3");
    EXPECT_EQ(prompt.asked()[0].icon, qel::MsgIcon::Exclamation);
    EXPECT_EQ(prompt.asked()[0].buttons, qel::MsgButtons::OK);
    EXPECT_EQ(prompt.asked()[0].title, "<1254>");
}

TEST(PromptClimateHost, ClimateGlobalsLiveInTheProgramState) {
    qel::ScopedProgramState state;
    qel::climate().ChosenSiteNr = 37416;
    EXPECT_EQ(qel::state().project.climate.ChosenSiteNr, 37416);
    // The first state is still in scope here; the inner one takes its place and starts with site
    // number 0, not 37416.
    qel::ScopedProgramState fresh;
    EXPECT_EQ(qel::climate().ChosenSiteNr, 0);
}

} // namespace
