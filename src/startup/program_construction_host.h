#pragma once
// The construction calculators bound to the program: the open project's envelope values and air leakage,
// the building dialog's working copies and the class tables of the last run kept in the construction
// globals, the change stamp and the results window's refresh request.
#include "construction/construction_globals.h"

namespace qel {

class ProgramConstructionHost : public ConstructionHost {
public:
    explicit ProgramConstructionHost(ConstructionGlobals &globals) : globals_(globals) {}

    // The open project's model and BuildingDialogValues.
    EnvelopeValues envelopeValues(int set) override;
    // Only the change stamp until the calculation is bound.
    void recalculateProject(const std::string &startedFrom) override;
    void requestResultsRefresh() override;
    // runClassTables, or before a run the outdoor air of the climate in use.
    LastRunClassTables lastRunTables() override;
    double leakageFlow(double Ti, double To) override;

private:
    ConstructionGlobals &globals_;
};

} // namespace qel
