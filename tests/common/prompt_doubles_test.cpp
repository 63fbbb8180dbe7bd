/*
 * Checks two test doubles: a prompt that hands out queued answers and records the questions, and a
 * message loop that runs queued events. A question or wait the script does not cover must fail the
 * test, so those cases sit inside EXPECT_NONFATAL_FAILURE, which catches the failure and matches
 * part of its text.
 */
#include "support/scripted_message_loop.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using qel::MsgButtons;
using qel::MsgIcon;
using qel::MsgResult;

TEST(ScriptedPrompt, AnswersInOrderAndRecordsTheQuestions) {
    qeltest::ScriptedPrompt prompt;
    prompt.answer(MsgResult::No).answerInput("12").answerInput(std::nullopt);
    qel::Prompt &p = prompt;
    EXPECT_EQ(p.messageBox("Save?", MsgButtons::YesNoCancel, MsgIcon::Question, "T", 2), MsgResult::No);
    EXPECT_EQ(p.inputBox("Value", "", "7"), "12");
    EXPECT_EQ(p.inputBox("Again"), std::nullopt);
    ASSERT_EQ(prompt.asked().size(), 3u);
    const auto &q = prompt.asked()[0];
    EXPECT_FALSE(q.isInputBox);
    EXPECT_EQ(q.text, "Save?");
    EXPECT_EQ(q.buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(q.icon, MsgIcon::Question);
    EXPECT_EQ(q.title, "T");
    EXPECT_EQ(q.defaultButton, 2);
    EXPECT_TRUE(prompt.asked()[1].isInputBox);
    EXPECT_EQ(prompt.asked()[1].defaultText, "7");
}

TEST(ScriptedPrompt, UnscriptedOrMismatchedQuestionsFailTheTest) {
    qeltest::ScriptedPrompt prompt;
    MsgResult r{};
    EXPECT_NONFATAL_FAILURE(r = prompt.messageBox("Go on?", MsgButtons::YesNoCancel),
                            "without a scripted answer");
    // A value is still returned after the failure, so the calling code can go on: Cancel where the
    // box has that button, No for a plain yes/no box.
    EXPECT_EQ(r, MsgResult::Cancel);
    EXPECT_NONFATAL_FAILURE(r = prompt.messageBox("Stop?", MsgButtons::YesNo), "without a scripted answer");
    EXPECT_EQ(r, MsgResult::No);
    prompt.answer(MsgResult::Yes);
    EXPECT_NONFATAL_FAILURE(prompt.messageBox("Fine", MsgButtons::OKCancel), "is not a button");
    prompt.answer(MsgResult::OK);
    EXPECT_NONFATAL_FAILURE(prompt.inputBox("Name"), "input box without");
    // One left shows two things: the unsuitable Yes was used up by the box that rejected it, while
    // the OK stays queued because the input box did not take it.
    EXPECT_EQ(prompt.answersLeft(), 1u);
    // Unused answers are reported when the prompt is destroyed, so its block must end inside the
    // macro's statement.
    EXPECT_NONFATAL_FAILURE(
        {
            qeltest::ScriptedPrompt leftover;
            leftover.answer(MsgResult::OK);
        },
        "never asked for");
    // Empties the queue, or the end of this test would report the leftover answer.
    prompt.messageBox("takes the OK left over");
}

TEST(ScriptedPrompt, OkBoxesCanAnswerThemselves) {
    qeltest::ScriptedPrompt prompt;
    prompt.okBoxesAnswerThemselves().answer(MsgResult::Retry);
    // This box does not use up the queued Retry, which goes to the next one.
    EXPECT_EQ(prompt.messageBox("Note"), MsgResult::OK);
    EXPECT_EQ(prompt.messageBox("Disk?", MsgButtons::RetryCancel), MsgResult::Retry);
    EXPECT_EQ(prompt.asked().size(), 2u);
}

TEST(ScriptedMessageLoop, WaitRunsEventsUntilDoneAndYieldRunsOnlyThosePending) {
    qeltest::ScriptedMessageLoop loop;
    int flag = 0;
    loop.post([&] { flag = 1; });
    // An event posted by a running event has to wait for the next turn. After yieldOnce flag is
    // therefore still 1 and one event is pending; without that limit an event that posts itself
    // again would keep yieldOnce from returning.
    loop.post([&] { loop.post([&] { flag = 3; }); });
    loop.yieldOnce();
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(loop.pending(), 1u);
    loop.waitUntil([&] { return flag == 3; });
    EXPECT_EQ(flag, 3);
    EXPECT_NONFATAL_FAILURE(loop.waitUntil([&] { return flag == 4; }), "no scripted event");
}

} // namespace
