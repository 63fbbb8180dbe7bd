#pragma once
// The windows' side of a calculation run: the busy pointer while it works and, for a run long enough to
// be noticed, a progress box with the day type and step the run has reached. The run never waits for the
// user: the box has no cancel button, and only painting is served while the run goes on.
#include "startup/calculation_run.h"

#include <QElapsedTimer>

#include <memory>

class QProgressDialog;

namespace plat {

class QtCalculationIndicator : public qel::CalculationIndicator {
public:
    QtCalculationIndicator();
    ~QtCalculationIndicator() override;
    QtCalculationIndicator(const QtCalculationIndicator &) = delete;
    QtCalculationIndicator &operator=(const QtCalculationIndicator &) = delete;

    void begin() override;
    void progress(const qel::RunProgress &where) override;
    void end() override;

private:
    int depth_ = 0; // brackets may nest; the outermost one counts
    QElapsedTimer sinceBegin_;
    QElapsedTimer sinceRepaint_;
    std::unique_ptr<QProgressDialog> box_;
};

} // namespace plat
