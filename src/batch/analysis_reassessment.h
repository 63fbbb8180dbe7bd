#pragma once
// "Bedöm körningar igen": the positions of the last automatic analysis judged again against the
// interest-rate limits, without calculating: the ordinary positions up to the first one below a limit,
// then, when heat-supply measures come last, the heat-supply positions up to the first one below theirs.
namespace qel {

class TotalAnalysClass;

// Sets AntalImplementeringar and AntalÅtgärderValda to the positions kept and returns their number. An
// accepted heat-supply position is moved, with its figures, to the place after the positions kept so far.
int ReassessPositions(TotalAnalysClass &a);

} // namespace qel
