#include "project/body_fields.h"

#include "common/helper_services.h"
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

void DefaultsWithoutCoolingSection(Project &p, int d) {
    p.Qe_FlowSort(4) = 0;
    p.CoolLimitOn(d) = 0;
    p.MaxCoolPercent(d) = 0;
    for (int i = 0; i <= 3; ++i) {
        p.Qe_PortArea(i) = 0;
        p.Qe_PortUVal(i) = 1.0f;
        p.Qe_PortFlag(i) = i == 0 ? 0 : 1;
    }
    EconomyDefaults(p, languageText(1275));
    p.WinOpenMode = 0;
    p.WinOpenTempHigh = 23.0f;
    p.WinOpenTempLow = 21.0f;
    p.WinOpening1 = p.WinOpening2 = p.WinOpening3 = p.WinOpening4 = 0;
    p.NightCoolIndoorMinTemp = 20.0f;
    p.NightCoolIndoorMinAuto = 1;
    p.NightCoolIndoorStartTemp = 10.0f;
    p.NightCoolStartMode = 3;
    p.NightCoolMaxTempUte = 17.0f;
    p.NightCoolMinInAirTemp = 16.0f;
    p.NightCoolMinInAirAuto = 1;
    p.NightCoolMaxInAirTemp = 16.0f;
    p.NightCoolMaxInAirAuto = 1;
    p.NightCoolMinTempUte = 10.0f;
    p.NightCoolUseChiller = 0;
    p.NightCoolLowTempAction = 0;
}

} // namespace qel
