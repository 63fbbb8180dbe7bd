#pragma once
// The progress window of the active-cooling step: begun before the step's class loop, told after each
// class how much of the range is done (0 empty to 1 full), ended after the loop, also when the step fails.
// The run keeps no window of its own; whoever starts it hands one in, or none.

namespace qel {

class CoolingProgress {
public:
    virtual ~CoolingProgress() = default;
    virtual void begin() = 0;
    virtual void classDone(double share) = 0;
    virtual void end() = 0;
};

} // namespace qel
