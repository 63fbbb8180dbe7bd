#pragma once
// The economic comparison's two objects, the current case and the reference case, as the report values
// read them.
#include "economy/economi_class.h"
#include "reports/report_sources.h"

namespace qel::reports {

class EconomiPair final : public EconomyPair {
public:
    EconomiPair(const EconomiClass &current, const EconomiClass &reference)
        : cur_(current), ref_(reference) {}
    float current(EconomyFigure f) const override { return figure(cur_, f); }
    float reference(EconomyFigure f) const override { return figure(ref_, f); }
    float difference(EconomyDifference d) const override;
    float payBackTime() const override { return cur_.PayBackTime(ref_); }

    static float figure(const EconomiClass &e, EconomyFigure f);

private:
    const EconomiClass &cur_;
    const EconomiClass &ref_;
};

} // namespace qel::reports
