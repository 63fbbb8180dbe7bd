/*
 * Keeps the test's events in one first-in, first-out queue, which yields and waits both drain on
 * the caller's own stack.
 */
#include "support/scripted_message_loop.h"

#include <gtest/gtest.h>

namespace qeltest {

void ScriptedMessageLoop::post(std::function<void()> event) {
    events_.push_back(std::move(event));
}

void ScriptedMessageLoop::yieldOnce() {
    ++yields_;
    // The count is taken beforehand: with three events queued, one posted by the first stays for
    // later. The empty check covers an event that drains the queue itself through a nested wait.
    for (size_t n = events_.size(); n > 0 && !events_.empty(); --n) {
        auto event = std::move(events_.front());
        events_.pop_front();
        event();
    }
}

void ScriptedMessageLoop::waitUntil(const std::function<bool()> &done) {
    ++waits_;
    while (!done()) {
        if (events_.empty()) {
            ADD_FAILURE() << "waiting for something no scripted event brings about";
            return;
        }
        auto event = std::move(events_.front());
        events_.pop_front();
        event();
    }
}

} // namespace qeltest
