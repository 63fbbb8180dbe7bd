#pragma once
// A message loop without windows: the test posts what the user would do, and the loop runs it when the
// code under test yields or waits.
#include "common/prompt.h"

#include <deque>
#include <functional>

namespace qeltest {

class ScriptedMessageLoop : public qel::MessageLoop {
public:
    // Queues an event; it runs at the next yield or wait.
    void post(std::function<void()> event);

    // Runs the events queued now (not those they post).
    void yieldOnce() override;
    // Runs queued events one by one until done(); fails the test when the queue runs dry first,
    // where a real loop would wait forever.
    void waitUntil(const std::function<bool()> &done) override;

    int yields() const { return yields_; }
    int waits() const { return waits_; }
    size_t pending() const { return events_.size(); }

private:
    std::deque<std::function<void()>> events_;
    int yields_ = 0;
    int waits_ = 0;
};

} // namespace qeltest
