/*
 * Parses a number text with the read's own services, or with unattended ones when it has none.
 */
#include "project/number_reading.h"

#include "common/services.h"
#include "project/project_body_reader.h"

namespace qel {

double NumValueOf(std::string_view text, const ReadContext &ctx) {
    if (ctx.services)
        return NumValue(text, *ctx.services);
    return NumValue(text, UnattendedServices().services);
}

} // namespace qel
