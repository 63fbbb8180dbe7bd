/*
 * Helps the body readers deal with damaged, skipped and absent data. damagedBody and damagedField
 * end the read with an exception; the second also carries the field, which ReadFailureDetail later
 * turns into text for the user. The functions that replace values work in place and let the read
 * go on.
 */
#include "project/body_fields.h"

#include "common/helper_services.h"
#include "platform/read_error.h"
#include "project/field_captions.h"
#include "project/project_body_reader.h"
#include "project/project_file_host.h"

#include <algorithm>
#include <cmath>

namespace qel {

void damagedBody(const plat::BinaryReader &in, const std::string &what) {
    throw plat::ReadError(in.name() + ": " + what + " (near byte " + std::to_string(in.position()) + ")");
}

void damagedField(const plat::BinaryReader &in, const std::string &what, InputValueProblem field) {
    throw DamagedFieldError(in.name() + ": " + what + " (near byte " + std::to_string(in.position()) + ")",
                            std::move(field));
}

std::string ReadFailureDetail(const std::exception &failure, const Services &services) {
    const auto *damaged = dynamic_cast<const DamagedFieldError *>(&failure);
    // The pointer form of the cast gives null for any other failure, which then shows its own
    // text.
    if (damaged == nullptr)
        return failure.what();
    const std::string caption = CaptionOfField(damaged->field().label, services);
    return (caption.empty() ? "" : caption + ":\n") + damaged->field().text();
}

// Only the width counts, as the value is dropped: a Single is read as a Long, a Date as a Double.
// Tag 8 with length 5 moves the reader 2 + 2 + 5 = 9 bytes.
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
        // Tested before the cast, because -1 as size_t would become an enormous length.
        if (n < 0)
            damagedBody(r.in, "a damaged text value");
        (void)r.in.readBytes(static_cast<size_t>(n), plat::ReadMode::Strict);
        return;
    }
    case 17: // Byte
        (void)r.in.readByte(plat::ReadMode::Strict);
        return;
    // Without a known width the start of the next field cannot be found, so the read ends here.
    default:
        damagedBody(r.in, "a value of unknown type " + std::to_string(tag));
    }
}

void DefaultsWithoutCoolingSection(Project &p, int d, const ReadContext &ctx) {
    p.Qe_FlowSort(4) = 0;
    // Only this switch and the percentage below belong to day type d; the other values are the
    // project's, and a call for a second day type sets them again.
    p.CoolLimitOn(d) = 0;
    p.MaxCoolPercent(d) = 0;
    for (int i = 0; i <= 3; ++i) {
        p.Qe_PortArea(i) = 0;
        p.Qe_PortUVal(i) = 1.0f;
        p.Qe_PortFlag(i) = i == 0 ? 0 : 1;
    }
    EconomyDefaults(p, ctx.text(1275));
    p.WinOpenMode = 0;
    p.WinOpenTempHigh = 23.0f;
    p.WinOpenTempLow = 21.0f;
    p.WinOpening1 = p.WinOpening2 = p.WinOpening3 = p.WinOpening4 = 0;
    p.NightCoolIndoorMinTemp = 20.0f;
    p.NightCoolIndoorMinAuto = 1;
    p.NightCoolIndoorStartTemp = 10.0f;
    p.NightCoolStartMode = 3;
    // A new project gets 30 here and 22 or 23 for WinOpenTempLow, so sharing one list would change
    // how such files are read.
    p.NightCoolMaxTempUte = 17.0f;
    p.NightCoolMinInAirTemp = 16.0f;
    p.NightCoolMinInAirAuto = 1;
    p.NightCoolMaxInAirTemp = 16.0f;
    p.NightCoolMaxInAirAuto = 1;
    p.NightCoolMinTempUte = 10.0f;
    p.NightCoolUseChiller = 0;
    p.NightCoolLowTempAction = 0;
}

// A schedule's numbers that are not finite are not taken: each gets a new schedule's value and is listed.
void dropNonFinite(Shema &s, const std::string &key, RejectedValues *rejected) {
    const Shema fresh;
    auto keep = [&](float &v, float standard, const std::string &name) {
        if (!std::isfinite(v)) {
            // Listed before v is overwritten, so the entry shows the number from the file.
            if (rejected != nullptr)
                rejected->push_back({key + "." + name, v});
            v = standard;
        }
    };
    keep(s.Avg(1), fresh.Avg(1), "Avg(1)");
    keep(s.Avg(2), fresh.Avg(2), "Avg(2)");
    keep(s.MaxEVärde, fresh.MaxEVärde, "MaxEVärde");
    keep(s.UppEVärde, fresh.UppEVärde, "UppEVärde");
    keep(s.UppTVärde, fresh.UppTVärde, "UppTVärde");
    // Rows 0 to Ntal + 1 are checked, within the table: Ntal = 5 gives rows 0 to 6, a negative
    // Ntal row 0 alone. Later rows stay as read.
    const int last = std::clamp<int>(s.Ntal + 1, 0, Shema::kLastRow);
    for (int row = 0; row <= last; ++row)
        for (int c = 0; c <= 1; ++c)
            keep(s.Mat(row, c), fresh.Mat(row, c), fieldLabel("Mat", {row, c}));
    keep(s.VagHygDag, fresh.VagHygDag, "VagHygDag");
    keep(s.VagHygNatt, fresh.VagHygNatt, "VagHygNatt");
    keep(s.VagHel, fresh.VagHel, "VagHel");
    keep(s.VagHalv, fresh.VagHalv, "VagHalv");
}

void guardEmptyAreaSums(Project &p, double sumA, double sumB, const ReadContext &ctx) {
    ProjectFileHost &host = ctx.host;
    // The two tests are independent: when both sums are 0 the user gets two messages and both roof
    // values are set.
    if (sumB == 0) {
        host.message(ctx.text(1261), ctx.text(1260));
        p.Qe_Roof(2) = 1.0f;
    }
    if (sumA == 0) {
        host.message(ctx.text(1262), ctx.text(1260));
        p.Qe_Roof(0) = 1.0f;
    }
}

} // namespace qel
