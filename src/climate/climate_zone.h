#pragma once
// The building regulation's climate zone of a climate site.
#include <cstdint>
#include <optional>

namespace qel {

// The building-regulation climate zone (0..3) of a climate site; nothing for a site the table leaves out.
std::optional<std::int16_t> ClimateZoneOfSite(std::int32_t siteNr);
// Unless keep is non-zero, bbrVersion becomes the zone of the site (a site the table leaves out keeps it),
// and a zone 1..3 sets zoneChoice, the compliance settings' form of it: 2, 1 or 0.
void ClimateZoneBySite(std::int16_t keep, std::int16_t &bbrVersion, std::int32_t siteNr, float &zoneChoice);

} // namespace qel
