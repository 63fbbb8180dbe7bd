#pragma once
// Heat-supply texts a test can tell from the unstarted program's "<n>": "T<n>" and the currency "kr".
#include "heatsupply/heat_services.h"

#include <string>

namespace qeltest {

class LetteredHeatTexts : public qel::heat::HeatTextSource {
public:
    std::string userText(std::int16_t n) const override { return "T" + std::to_string(n); }
    std::string currencyName() const override { return "kr"; }
};

} // namespace qeltest
