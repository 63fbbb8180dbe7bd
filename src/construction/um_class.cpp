#include "construction/um_class.h"

#include "platform/read_error.h"
#include "project/coded_string.h"

#include <algorithm>
#include <cctype>

namespace qel {

namespace {

constexpr plat::ReadMode kStrict = plat::ReadMode::Strict;
constexpr const char *kEndMarker = "BreakUm";

[[noreturn]] void damaged(const plat::BinaryReader &in, int position, const std::string &what) {
    throw plat::ReadError(in.name() + ": the envelope summary is damaged (position " +
                          std::to_string(position) + ", byte " + std::to_string(in.position()) +
                          "): " + what);
}

void writeList(plat::BinaryWriter &out, const std::vector<UmClass::Bridge> &list, bool hasSize) {
    out.writeInt16(static_cast<std::int16_t>(list.size() - 1));
    for (size_t b = 1; b < list.size(); ++b) {
        WriteCodedString(out, list[b].Name);
        out.writeFloat(list[b].Uvalue);
        if (hasSize)
            out.writeFloat(list[b].Size);
        for (float q : list[b].NumberPerDirection)
            out.writeFloat(q);
    }
}

std::vector<UmClass::Bridge> readList(plat::BinaryReader &in, bool hasSize, bool negativeIsOne,
                                      int position) {
    std::int16_t n = in.readInt16(kStrict);
    if (n < 0) {
        if (!negativeIsOne)
            damaged(in, position, "a negative bridge count");
        n = 1;
    }
    std::vector<UmClass::Bridge> list(static_cast<size_t>(n) + 1);
    for (int b = 1; b <= n; ++b) {
        UmClass::Bridge &e = list[static_cast<size_t>(b)];
        e.Name = ReadCodedString(in);
        e.Uvalue = in.readFloat(kStrict);
        if (hasSize)
            e.Size = in.readFloat(kStrict);
        for (float &q : e.NumberPerDirection)
            q = in.readFloat(kStrict);
    }
    return list;
}

void stamp(plat::BinaryReader &in, float version, int position) {
    const float s = in.readFloat(kStrict);
    if (s != version)
        damaged(in, position, "a version stamp that does not match");
}

} // namespace

void UmClass::filing(const std::string &direction, plat::BinaryWriter *out, plat::BinaryReader *in,
                     float version) {
    std::string d = direction;
    std::transform(d.begin(), d.end(), d.begin(), [](unsigned char c) { return std::tolower(c); });
    if (d == "save" && out)
        save(*out, version);
    else if (d == "load" && in)
        load(*in, version);
}

void UmClass::save(plat::BinaryWriter &out, float version) const {
    const double v = version;
    // Legacy groups have no layout of today; the counts are kept at 0 so the block reads back.
    if (v >= 201010)
        out.writeFloat(version);
    if (v >= 201200)
        out.writeFloat(version);
    out.writeFloat(0);
    if (v > 201200)
        out.writeFloat(version);
    out.writeFloat(LegacyTotalArea);
    out.writeFloat(0);
    if (v > 201200)
        out.writeFloat(version);
    out.writeFloat(LegacySurfaceUA);
    writeList(out, AreaBridges, true);
    if (v > 201200)
        out.writeFloat(version);
    out.writeFloat(LegacyAreaBridgeUA);
    writeList(out, LengthBridges, true);
    if (v > 201200)
        out.writeFloat(version);
    out.writeFloat(LegacyLengthBridgeUA);
    writeList(out, PointBridges, false);
    out.writeFloat(LegacyPointBridgeUA);
    out.writeFloat(LegacyUm);
    WriteCodedString(out, kEndMarker);
    if (v > 201200)
        out.writeFloat(version);
}

void UmClass::load(plat::BinaryReader &in, float version) {
    UmClass n = *this;
    const double v = version;
    bool haveCount1 = false;
    if (v >= 201010) {
        const float s1 = in.readFloat(kStrict);
        if (s1 == 201010.0f) {
            const float x = in.readFloat(kStrict);
            if (x <= 1000) {
                n.LegacyGroupCount1 = x;
                haveCount1 = true;
            }
        } else {
            stamp(in, version, 1);
        }
    }
    if (!haveCount1)
        n.LegacyGroupCount1 = in.readFloat(kStrict);
    // Legacy groups carry values of no fixed type; a block holding any cannot be read in place.
    if (n.LegacyGroupCount1 != 0)
        damaged(in, 1, "legacy groups of the first kind");
    if (v > 201200)
        stamp(in, version, 2);
    n.LegacyTotalArea = in.readFloat(kStrict);
    n.LegacyGroupCount2 = in.readFloat(kStrict);
    if (n.LegacyGroupCount2 != 0)
        damaged(in, 2, "legacy groups of the second kind");
    if (v > 201200)
        stamp(in, version, 3);
    n.LegacySurfaceUA = in.readFloat(kStrict);
    n.AreaBridges = readList(in, true, false, 3);
    if (v > 201200)
        stamp(in, version, 4);
    n.LegacyAreaBridgeUA = in.readFloat(kStrict);
    n.LengthBridges = readList(in, true, false, 4);
    if (v > 201200)
        stamp(in, version, 5);
    n.LegacyLengthBridgeUA = in.readFloat(kStrict);
    n.PointBridges = readList(in, false, true, 5);
    n.LegacyPointBridgeUA = in.readFloat(kStrict);
    n.LegacyUm = in.readFloat(kStrict);
    if (ReadCodedString(in) != kEndMarker)
        damaged(in, 6, "the end marker is missing");
    if (v > 201200)
        stamp(in, version, 6);
    *this = std::move(n);
}

} // namespace qel
