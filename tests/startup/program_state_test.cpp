#include "startup/program_state.h"
#include "support/helper_fakes.h"
#include "support/manual_clock.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(ProgramState, AccessWithoutInstalledStateFailsClearly) {
    ASSERT_FALSE(qel::hasState());
    EXPECT_THROW(qel::state(), std::logic_error);
    // Code used on its own still gets its answer: the one of a user who does nothing.
    EXPECT_EQ(qel::currentPrompt().messageBox("?", qel::MsgButtons::YesNo), qel::MsgResult::No);
}

TEST(ProgramState, NestedScopesRestoreThePreviousState) {
    qel::ScopedProgramState outer;
    qeltest::ManualClock clock;
    outer->clock = &clock;
    EXPECT_EQ(&qel::state(), &*outer);
    {
        qel::ScopedProgramState inner;
        EXPECT_EQ(&qel::state(), &*inner);
        // A fresh state: nothing of the outer one leaks in.
        EXPECT_EQ(qel::state().clock, &qel::systemClock());
        EXPECT_EQ(qel::state().prompt, nullptr);
        EXPECT_EQ(qel::state().messageLoop, nullptr);
    }
    EXPECT_EQ(&qel::state(), &*outer);
    EXPECT_EQ(qel::state().clock, &clock);
}

TEST(ProgramState, EachStateHasItsOwnGlobals) {
    qel::ScopedProgramState outer;
    qel::projectGlobals().ProjectReadFailed = 7;
    qel::climate().ChosenSiteNr = 37416;
    {
        qel::ScopedProgramState inner;
        EXPECT_EQ(qel::projectGlobals().ProjectReadFailed, 0) << "a fresh state has fresh globals";
        EXPECT_EQ(qel::climate().ChosenSiteNr, 0);
        EXPECT_EQ(&qel::projectGlobals(), &inner->project.project);
    }
    EXPECT_EQ(qel::projectGlobals().ProjectReadFailed, 7);
    EXPECT_EQ(qel::climate().ChosenSiteNr, 37416);
    // The main module's StartState is the project's, one value under two names.
    qel::projectGlobals().StartState = 3;
    EXPECT_EQ(qel::mainModule().StartState, 3);
}

// A message with no window to show it is recorded, answered as a user who does nothing would.
TEST(ProgramState, WithoutAWindowThePromptRecords) {
    qel::ScopedProgramState state;
    struct Case {
        qel::MsgButtons buttons;
        qel::MsgResult answer;
    };
    for (const Case &c :
         {Case{qel::MsgButtons::OK, qel::MsgResult::OK}, Case{qel::MsgButtons::YesNo, qel::MsgResult::No},
          Case{qel::MsgButtons::YesNoCancel, qel::MsgResult::Cancel},
          Case{qel::MsgButtons::AbortRetryIgnore, qel::MsgResult::Ignore}})
        EXPECT_EQ(qel::currentPrompt().messageBox("text", c.buttons), c.answer) << int(c.buttons);
    EXPECT_EQ(qel::currentPrompt().inputBox("name?", "", "x"), std::nullopt);
    ASSERT_EQ(state->recordingPrompt.messages.size(), 4u);
    EXPECT_EQ(state->recordingPrompt.messages[0].text, "text");
    ASSERT_EQ(state->recordingPrompt.inputs.size(), 1u);

    // An installed prompt takes over; taking it away gives the recording one back.
    qeltest::ScriptedPrompt scripted;
    scripted.answer(qel::MsgResult::Yes);
    state->prompt = &scripted;
    EXPECT_EQ(qel::currentPrompt().messageBox("q", qel::MsgButtons::YesNo), qel::MsgResult::Yes);
    state->prompt = nullptr;
    qel::currentPrompt().messageBox("after");
    EXPECT_EQ(state->recordingPrompt.messages.back().text, "after");
}

// Services handed out before the windows' prompt and the settings' texts are installed ask those, not what
// stood there when they were handed out.
TEST(ProgramState, HandedOutServicesReachWhatIsInstalledLater) {
    qel::ScopedProgramState state;
    const qel::Services services = qel::programServices();
    EXPECT_EQ(services.ask("early", qel::MsgButtons::YesNo), qel::MsgResult::No);
    EXPECT_EQ(state->recordingPrompt.messages.back().text, "early");

    qeltest::ScriptedPrompt scripted;
    scripted.answer(qel::MsgResult::Yes);
    state->prompt = &scripted;
    auto texts = std::make_shared<qeltest::FakeLocale>();
    texts->machine = {",", " "};
    state->helpers.texts = texts;
    EXPECT_EQ(services.ask("later", qel::MsgButtons::YesNo), qel::MsgResult::Yes);
    EXPECT_EQ(services.text(7), "#7");
    EXPECT_EQ(services.numberFormat().decimalSign, ",");
    EXPECT_EQ(state->recordingPrompt.messages.back().text, "early");
}

// A project file's message reaches the prompt in a fresh state too, instead of being lost because no window
// installed its handling.
TEST(ProgramState, ProjectFileMessagesReachThePrompt) {
    qel::ScopedProgramState state;
    qel::projectFileHost().message("damaged", "title");
    ASSERT_EQ(state->recordingPrompt.messages.size(), 1u);
    EXPECT_EQ(state->recordingPrompt.messages[0].text, "damaged");
    EXPECT_EQ(state->recordingPrompt.messages[0].title, "title");
}

} // namespace
