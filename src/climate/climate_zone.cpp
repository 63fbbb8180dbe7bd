/*
 * Looks up a zone for a site number in a fixed switch and derives the compliance choice from it.
 * The lookup returns an optional, so that ClimateZoneBySite can tell zone 0 from a site that is
 * not listed.
 */
#include "climate/climate_zone.h"

namespace qel {

std::optional<std::int16_t> ClimateZoneOfSite(std::int32_t siteNr) {
    switch (siteNr) {
    case 37411:
    case 37417:
    case 37419:
    case 37428:
    case 37435:
    case 37436:
    case 37437:
    case 37444:
    case 37445:
        return 1;
    case 37403:
    case 37410:
    case 37434:
    case 37438:
    case 37439:
    case 37440:
    case 37441:
        return 2;
    case 37405:
    case 37412:
    case 37413:
    case 37416:
    case 37420:
    case 37421:
    case 37422:
    case 37424:
    case 37425:
    case 37429:
    case 37430:
    case 37431:
    case 37432:
    case 37433:
    case 37442:
    case 37446:
    case 37447:
    case 37448:
    case 37449:
        return 3;
    case 37443:
        return 0;
    default:
        return std::nullopt;
    }
}

void ClimateZoneBySite(std::int16_t keep, std::int16_t &bbrVersion, std::int32_t siteNr, float &zoneChoice) {
    if (keep != 0)
        return;
    if (const auto zone = ClimateZoneOfSite(siteNr))
        bbrVersion = *zone;
    // This also runs for an unlisted site, using the version already held. Zone 1 gives 2 and zone
    // 3 gives 0, while zone 0 leaves zoneChoice untouched.
    if (bbrVersion >= 1 && bbrVersion <= 3)
        zoneChoice = static_cast<float>(3 - bbrVersion);
}

} // namespace qel
