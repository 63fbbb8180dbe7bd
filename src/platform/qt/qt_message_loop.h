#pragma once
// The core's message-loop interface over Qt's event loop.
#include "common/prompt.h"

namespace plat {

class QtMessageLoop : public qel::MessageLoop {
public:
    void yieldOnce() override;
    // A local loop that sleeps until events arrive; a 50 ms timer wakes it so done() is rechecked even
    // when it depends on something other than an event.
    void waitUntil(const std::function<bool()> &done) override;
};

} // namespace plat
