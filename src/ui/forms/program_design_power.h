#pragma once
// The design heating power window's services on the program's last run of the open project.
#include "heatsupply/design_power_services.h"
#include "results/result_store.h"

#include <optional>

namespace qel {

// The program's last run as the design heating power reads it, the window's and the printout's alike.
class LastRunResultContext {
public:
    explicit LastRunResultContext(const Project &project) : project_(project) {}
    // The run's tables as they are now; nullptr before the first run.
    ResultContext *get();

private:
    const Project &project_;
    ResultOptions options_;
    std::optional<ResultContext> context_;
};

// The design heating power window's, built here only: the settings' language, the program's services,
// the open project's choices, the last run's figures, and the stamp and run after its OK.
heat::DesignPowerServices programDesignPowerServices();

namespace heat {

// The project's stored design-power choices, as the window edits them.
DesignPowerChoices choicesOf(Project &p);
// The figures the window shows when it opens on the project; the project is left as it is.
DesignPowerData designPowerShown(Project &p, const DesignPowerServices &s);

} // namespace heat

} // namespace qel
