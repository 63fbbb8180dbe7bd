/*
 * Turns clicks, mouse position and window events of the start window into plain values, without
 * touching the window. ChooseStart records a click in the polled variables, and StartItemOf later
 * translates the recorded SetMode into an action.
 */
#include "startup/start_choices.h"

namespace qel {

namespace {

constexpr std::uint32_t kLightBlue = 0xC0C0FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kDarkRed = 0x800000;

} // namespace

void ChooseStart(StartWindowVariables &v, int index) {
    // An index outside the items changes nothing, so SelType stays 0 and the start-up goes on
    // waiting.
    if (index < 0 || index >= kStartChoices)
        return;
    v.SelType = 2;
    v.SetMode = static_cast<std::int16_t>(index);
}

StartItem StartItemOf(std::int16_t SetMode) {
    switch (SetMode) {
    case 0:
    case 1:
    case 2:
        // Items count from 0 and templates from 1: item 2 is template 3.
        return {StartChoiceAction::Template, SetMode + 1};
    case 3:
        return {StartChoiceAction::LastSaved, 0};
    case kResetChoice:
        return {StartChoiceAction::Reset, 0};
    case kRestoreLatestChoice:
        return {StartChoiceAction::RestoreLatestBackup, 0};
    default:
        // Item 4 comes here, and so does a number that is no item.
        return {StartChoiceAction::OpenProject, 0};
    }
}

std::array<std::uint32_t, kStartChoices> StartChoiceColours(int hovered) {
    std::array<std::uint32_t, kStartChoices> c{};
    // With -1 for no item, the comparison fails throughout and all five stay light blue.
    for (int i = 0; i <= 4; ++i)
        c[static_cast<std::size_t>(i)] = i == hovered ? kWhite : kLightBlue;
    c[kResetChoice] = kLightBlue;
    c[kRestoreLatestChoice] = hovered == kRestoreLatestChoice ? kDarkRed : kRed;
    return c;
}

StartWindowReaction ReactToStartEvent(StartWindowEvent event, bool startupRunning) {
    switch (event) {
    case StartWindowEvent::KeyPress:
    case StartWindowEvent::BackgroundPress:
    case StartWindowEvent::InfoPanelClick:
        return startupRunning ? StartWindowReaction::Ignore : StartWindowReaction::UnloadWindow;
    case StartWindowEvent::FrontClick:
        return StartWindowReaction::HideFront;
    case StartWindowEvent::MessageOkClick:
        return StartWindowReaction::ClosePanel;
    case StartWindowEvent::ShutDownClick:
        return StartWindowReaction::EndProgram;
    case StartWindowEvent::Close:
        return startupRunning ? StartWindowReaction::EndProgram : StartWindowReaction::UnloadWindow;
    }
    return StartWindowReaction::Ignore;
}

} // namespace qel
