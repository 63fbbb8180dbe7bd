#pragma once
// What the construction calculators ask of the rest of the program: the envelope values of the project or
// of the building dialog, the recalculation after an accepted change, the results window's refresh, the
// class tables of the last run and the open project's air leakage. Start-up gives the program's; a test
// gives its own.
#include "construction/envelope_values.h"
#include "construction/transmission.h"

#include <string>

namespace qel {

class ConstructionHost {
public:
    virtual ~ConstructionHost() = default;

    // The envelope values of a set (0 project model, 1 the building dialog's working copies); any other
    // set gives all zeros.
    virtual EnvelopeValues envelopeValues(int set) = 0;
    // The changed project is stamped and calculated once, then the results window re-selects its diagram;
    // startedFrom names the starter ("Uvärdes beräkning").
    virtual void recalculateProject(const std::string &startedFrom) = 0;
    // The results window resets its diagram choice at its next refresh.
    virtual void requestResultsRefresh() = 0;
    // What the last calculation run left per outdoor-temperature class.
    virtual LastRunClassTables lastRunTables() = 0;
    // AirHeatFlowBySqrtDT(1, Ti, To) of the open project on the current day type, W/°C.
    virtual double leakageFlow(double Ti, double To) = 0;
};

} // namespace qel
