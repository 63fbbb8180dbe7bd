#pragma once
// The program's economy pair (Economy, EconomyRef) brought up to date from the last run's results and
// the open project's economy values and reference record: after every completed run, and after OK of
// the economy dialog and of the life-cycle window.
namespace qel {

// Nothing while start-up has not made the pair or the result store.
void RefreshProgramEconomy();

} // namespace qel
