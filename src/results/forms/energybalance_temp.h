#pragma once
// "Värmebalans vid olika temperaturer" by outdoor-temperature class: one stacked bar per half degree
// between two typed temperatures, and the table of one fictive temperature with its three check modes
// against the stored energies. Reads the run and changes nothing but the balance views' settings.
#include "results/balance_charts.h"

namespace qel {

// Opens the window; modal (returns when it is closed, then a switch button opens the other balance
// window through the context) or, from the yearly window, without waiting.
void showEnergybalanceTemp(const BalanceViewContext &context, bool modal = true);

// The program's: its last run, the project climate's day temperatures and the settings of the program run.
// The switch buttons are left to whoever opens the window (switchTo empty).
BalanceViewContext programBalanceViewContext();

} // namespace qel
