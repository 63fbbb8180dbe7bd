#pragma once
// "Värmebalans vid olika temperaturer" day by day: one stacked bar per day of the year, at the powers the
// last run stored for the class of the day's day-time mean temperature, with a table of the three day
// parts. Modal; reads the run and changes nothing.
#include "results/balance_charts.h"

namespace qel {

// Opens the window modally and returns when it is closed; a switch button then opens the other balance
// window through the context.
void showEnergybalanceDay(const BalanceViewContext &context);

} // namespace qel
