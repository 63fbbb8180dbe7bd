#pragma once
// The heat supply's texts as the program has them: the settings object's language table and CurrencyName,
// read at each call (before the settings exist, "<n>" and no currency).
#include "heatsupply/heat_services.h"

namespace qel::heat {

const HeatTextSource &settingsTextSource();

} // namespace qel::heat
