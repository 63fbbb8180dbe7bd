#pragma once
// The windows' side of a calculation run: the busy pointer while it works and, for a run long enough to
// be noticed, a progress box with how far the run has come and the step it is in. The run never waits for
// the user: the box has no cancel button, and only painting is served while the run goes on.
#include <cstdint>
#include <functional>
#include <memory>

class QProgressDialog;

namespace plat {

// Where a run stands, as the progress box shows it.
struct CalculationStage {
    int reached = 0; // stages done, of
    int stages = 1;
    const char *step = ""; // the step's name
};

// Milliseconds on the system's clock that never goes back.
std::int64_t steadyMilliseconds();

class QtCalculationIndicator {
public:
    // Milliseconds on a clock that never goes back: it paces the box and the serving of the message loop.
    using Clock = std::function<std::int64_t()>;
    explicit QtCalculationIndicator(Clock now);
    ~QtCalculationIndicator();
    QtCalculationIndicator(const QtCalculationIndicator &) = delete;
    QtCalculationIndicator &operator=(const QtCalculationIndicator &) = delete;

    // Whether a run shows the busy pointer; while the program starts, its runs leave the pointer alone.
    enum class Pointer { Busy, LeftAlone };
    // begin and end bracket a run, also one that fails; brackets may nest, the outermost counts.
    void begin(Pointer pointer = Pointer::Busy);
    void progress(const CalculationStage &where);
    void end();

private:
    int depth_ = 0; // the outermost bracket counts
    bool pointerSet_ = false;
    Clock now_;
    std::int64_t begun_ = 0;  // when the outermost bracket began
    std::int64_t served_ = 0; // when the message loop was last served
    std::unique_ptr<QProgressDialog> box_;
};

} // namespace plat
