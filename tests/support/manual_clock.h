#pragma once
// A clock that shows what the test sets.
#include "common/clock.h"

namespace qeltest {

class ManualClock : public qel::Clock {
public:
    // Starts at 2012-01-02 10:00:00 local time.
    ManualClock();

    std::chrono::system_clock::time_point now() const override { return now_; }
    void set(std::chrono::system_clock::time_point t) { now_ = t; }
    void setLocal(const qel::LocalTime &t) { now_ = qel::fromLocalTime(t); }
    void advance(std::chrono::milliseconds step) { now_ += step; }

private:
    std::chrono::system_clock::time_point now_;
};

} // namespace qeltest
