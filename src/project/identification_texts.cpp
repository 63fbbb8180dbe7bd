#include "project/identification_texts.h"

#include "common/helper_services.h"
#include "settings/settings_globals.h"

namespace qel {

void SetDefaultIdLabels(Project &p) {
    // Slots 0..6 are language texts, 7..10 fixed identifiers.
    static constexpr int kTextNumbers[7] = {832, 833, 2476, 835, 836, 983, 2475};
    for (int k = 0; k <= 10; ++k) {
        if (p.IdTextDontChange(k) != 0)
            continue;
        p.Bs_beskriv(k) = k <= 6 ? languageText(kTextNumbers[k]) : "ID" + std::to_string(k - 6);
    }
}

} // namespace qel
