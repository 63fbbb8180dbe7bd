/*
 * Tests the rules behind the start menu as plain function calls, without a window. A click is
 * stored by ChooseStart, StartItemOf turns the stored number into an action, and the colour and
 * event tests check how the menu looks and reacts.
 */
#include "startup/start_choices.h"

#include <gtest/gtest.h>

namespace {

using qel::StartWindowEvent;
using qel::StartWindowReaction;

TEST(StartChoices, AClickRecordsTheItemAndTheStartType) {
    for (int index = 0; index < qel::kStartChoices; ++index) {
        // Fresh variables for each item: with a shared v, the SelType 2 of item 0 would hide a
        // later click that recorded nothing.
        qel::StartWindowVariables v;
        qel::ChooseStart(v, index);
        EXPECT_EQ(v.SelType, 2) << index;
        EXPECT_EQ(v.SetMode, index);
    }
    qel::StartWindowVariables v;
    // 7 is the first number past the end and -1 the first before the start; both must leave
    // SelType at its initial 0.
    qel::ChooseStart(v, 7);
    qel::ChooseStart(v, -1);
    EXPECT_EQ(v.SelType, 0) << "no item outside 0 to 6 counts as a choice";
}

TEST(StartChoices, EachItemStartsItsWay) {
    using A = qel::StartChoiceAction;
    struct Case {
        std::int16_t SetMode;
        A action;
        int templateNumber;
    };
    // For items 0 to 2 the template number is the item plus one; the other actions carry 0. The
    // numbers 7 and -1 match no item and fall back to opening a project, like item 4.
    const Case cases[] = {{0, A::Template, 1},
                          {1, A::Template, 2},
                          {2, A::Template, 3},
                          {3, A::LastSaved, 0},
                          {4, A::OpenProject, 0},
                          {5, A::Reset, 0},
                          {6, A::RestoreLatestBackup, 0},
                          {7, A::OpenProject, 0},
                          {-1, A::OpenProject, 0}};
    for (const Case &c : cases) {
        const qel::StartItem choice = qel::StartItemOf(c.SetMode);
        EXPECT_EQ(choice.action, c.action) << c.SetMode;
        EXPECT_EQ(choice.templateNumber, c.templateNumber) << c.SetMode;
    }
}

TEST(StartChoices, OnlyTheItemUnderTheMouseLightsUp) {
    constexpr std::uint32_t blue = 0xC0C0FF, white = 0xFFFFFF, red = 0xFF0000, darkRed = 0x800000;
    using Colours = std::array<std::uint32_t, qel::kStartChoices>;
    // -1 means that the mouse is over no item. The last item rests in red and turns dark red
    // instead of white.
    EXPECT_EQ(qel::StartChoiceColours(-1), (Colours{blue, blue, blue, blue, blue, blue, red}));
    EXPECT_EQ(qel::StartChoiceColours(2), (Colours{blue, blue, white, blue, blue, blue, red}));
    EXPECT_EQ(qel::StartChoiceColours(5), (Colours{blue, blue, blue, blue, blue, blue, red}))
        << "the reset item never lights up";
    EXPECT_EQ(qel::StartChoiceColours(6), (Colours{blue, blue, blue, blue, blue, blue, darkRed}));
}

TEST(StartChoices, WhileTheStartRunsNothingButItsControlsActs) {
    struct Case {
        StartWindowEvent event;
        StartWindowReaction running, after;
    };
    // Close is the one event that acts in both states but differently: it ends the program during
    // the start and merely unloads the window afterwards.
    const Case cases[] = {
        {StartWindowEvent::KeyPress, StartWindowReaction::Ignore, StartWindowReaction::UnloadWindow},
        {StartWindowEvent::BackgroundPress, StartWindowReaction::Ignore, StartWindowReaction::UnloadWindow},
        {StartWindowEvent::InfoPanelClick, StartWindowReaction::Ignore, StartWindowReaction::UnloadWindow},
        {StartWindowEvent::FrontClick, StartWindowReaction::HideFront, StartWindowReaction::HideFront},
        {StartWindowEvent::MessageOkClick, StartWindowReaction::ClosePanel, StartWindowReaction::ClosePanel},
        {StartWindowEvent::ShutDownClick, StartWindowReaction::EndProgram, StartWindowReaction::EndProgram},
        {StartWindowEvent::Close, StartWindowReaction::EndProgram, StartWindowReaction::UnloadWindow},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(qel::ReactToStartEvent(c.event, true), c.running) << static_cast<int>(c.event);
        EXPECT_EQ(qel::ReactToStartEvent(c.event, false), c.after) << static_cast<int>(c.event);
    }
}

} // namespace
