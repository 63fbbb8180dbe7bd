/*
 * Fills the unmarked ones of a project's eleven identification slots, taking the first seven from
 * the language texts by number.
 */
#include "project/identification_texts.h"

#include "common/text_no.h"

namespace qel {

void SetDefaultIdLabels(Project &p, const Services &services) {
    // Slots 0..6 are language texts, 7..10 fixed identifiers.
    static constexpr std::int16_t kTextNumbers[7] = {TextNo(832), TextNo(833), TextNo(2476), TextNo(835),
                                                     TextNo(836), TextNo(983), TextNo(2475)};
    for (int k = 0; k <= 10; ++k) {
        if (p.IdTextDontChange(k) != 0)
            continue;
        // Slot 7 becomes ID1 and slot 10 ID4.
        p.Bs_beskriv(k) = k <= 6 ? services.text(kTextNumbers[k]) : "ID" + std::to_string(k - 6);
    }
}

} // namespace qel
