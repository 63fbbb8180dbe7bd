/*
 * Supplies the month lengths shared by all hosts and the people-library reads of the in-memory
 * tables.
 */
#include "loads/loads_globals.h"

#include "common/date_text_utils.h"
#include "common/program_services.h"

namespace qel {

std::int16_t LoadsHost::DaysInMonth(int m) {
    return qel::DaysInMonth(static_cast<std::int16_t>(m));
}

LoadsTables::LoadsTables() {
    activities.push_back({"end", ""});
}

PersonActivity LoadsTables::PersonActivityTable(int i) const {
    if (i < 0 || i > 100)
        throw vb::SubscriptOutOfRange();
    // An index up to 100 but past the stored records gives an empty record; anything outside
    // 0..100 throws.
    if (static_cast<size_t>(i) < activities.size())
        return activities[static_cast<size_t>(i)];
    return {};
}

} // namespace qel
