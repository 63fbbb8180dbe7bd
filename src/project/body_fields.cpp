#include "project/body_fields.h"

#include "platform/read_error.h"

namespace qel {

void damagedBody(const plat::BinaryReader &in, const std::string &what) {
    throw plat::ReadError(in.name() + ": " + what + " (near byte " + std::to_string(in.position()) + ")");
}

void skipVariant(BodyFieldReader &r) {
    const std::int16_t tag = r.i();
    switch (tag) {
    case 0: // empty
    case 1: // null
        return;
    case 2:  // Integer
    case 11: // Boolean
        (void)r.i();
        return;
    case 3: // Long
    case 4: // Single
        (void)r.l();
        return;
    case 5: // Double
    case 6: // Currency
    case 7: // Date
        (void)r.d();
        return;
    case 8: { // String: a 2-byte length and the characters
        const std::int16_t n = r.i();
        if (n < 0)
            damagedBody(r.in, "a damaged text value");
        (void)r.in.readBytes(static_cast<size_t>(n), plat::ReadMode::Strict);
        return;
    }
    case 17: // Byte
        (void)r.in.readByte(plat::ReadMode::Strict);
        return;
    default:
        damagedBody(r.in, "a value of unknown type " + std::to_string(tag));
    }
}

} // namespace qel
