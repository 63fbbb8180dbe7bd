// The envelope summary's block of the project file.
//
// Layout (little-endian, no padding; V the file's format version, today 201206):
//   stamp V (V >= 201010), stamp V (V >= 201200), legacy group count 1 (Single), its groups,
//   stamp (V > 201200), legacy total area, legacy group count 2 (Single, always 0),
//   stamp (V > 201200), legacy surface UA, area list, stamp (V > 201200), legacy area-bridge UA,
//   linear list, stamp (V > 201200), legacy linear-bridge UA, point list, legacy point-bridge UA,
//   legacy Um, the coded string "BreakUm", stamp (V > 201200).
// A list is its count (Integer) and per entry: coded-string name, Single value, Single size (not for
// points) and six Single quantities by part.
//
// The layout has no field for an entry's measure mode and detail number, but it keeps room for "legacy
// groups of the first kind", each two values and six per-part values. We use that room: every entry whose
// mode or detail number is not 0 gets one group of eight Singles (list 1 area, 2 linear, 3 point; entry
// number; mode; detail number; four zeros). A summary whose entries all count occurrences writes no group,
// so its block is byte for byte the plain layout.
#include "construction/um_class.h"

#include "common/coded_string.h"
#include "platform/read_error.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace qel {

namespace {

constexpr plat::ReadMode kStrict = plat::ReadMode::Strict;
constexpr const char *kEndMarker = "BreakUm";
constexpr float kAreaList = 1, kLengthList = 2, kPointList = 3;
// A 201010 head reads a Single after its stamp that is a group count up to 1000, a second stamp above.
constexpr float kMostGroupsInOldHead = 1000;

using Group = std::array<float, 8>;

[[noreturn]] void damaged(const plat::BinaryReader &in, int position, const std::string &what) {
    throw plat::ReadError(in.name() + ": the envelope summary is damaged (position " +
                          std::to_string(position) + ", byte " + std::to_string(in.position()) +
                          "): " + what);
}

void stamp(plat::BinaryReader &in, float version, int position) {
    const float s = in.readFloat(kStrict);
    if (s != version)
        damaged(in, position, "a version stamp that does not match");
}

bool isWholeIn(float x, float low, float high) {
    return std::isfinite(x) && x == std::floor(x) && x >= low && x <= high;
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
    std::vector<Group> groups;
    auto collect = [&groups](const List &list, float kind) {
        for (int b = 1; b <= list.count && b <= list.bound(); ++b) {
            const Bridge &e = list.table[static_cast<size_t>(b)];
            if (e.Meas != 0 || e.Detalj != 0)
                groups.push_back({kind, static_cast<float>(b), static_cast<float>(e.Meas),
                                  static_cast<float>(e.Detalj), 0, 0, 0, 0});
        }
    };
    collect(area_, kAreaList);
    collect(length_, kLengthList);
    collect(point_, kPointList);
    if (v == 201010 && groups.size() > kMostGroupsInOldHead)
        groups.clear(); // would read back as a second stamp

    auto writeList = [&out](const List &list, bool hasSize) {
        const std::int16_t n = std::max<std::int16_t>(list.count, 0);
        out.writeInt16(n);
        for (int b = 1; b <= n; ++b) {
            const Bridge e = b <= list.bound() ? list.table[static_cast<size_t>(b)] : Bridge{};
            WriteCodedString(out, e.Name);
            out.writeFloat(e.Uvalue);
            if (hasSize)
                out.writeFloat(e.Size);
            for (float q : e.NumberPerDirection)
                out.writeFloat(q);
        }
    };

    if (v >= 201010)
        out.writeFloat(version);
    if (v >= 201200)
        out.writeFloat(version);
    out.writeFloat(static_cast<float>(groups.size()));
    for (const Group &g : groups)
        for (float x : g)
            out.writeFloat(x);
    if (v > 201200)
        out.writeFloat(version);
    out.writeFloat(LegacyTotalArea);
    out.writeFloat(0); // no groups of the second kind
    if (v > 201200)
        out.writeFloat(version);
    out.writeFloat(LegacySurfaceUA);
    writeList(area_, true);
    if (v > 201200)
        out.writeFloat(version);
    out.writeFloat(LegacyAreaBridgeUA);
    writeList(length_, true);
    if (v > 201200)
        out.writeFloat(version);
    out.writeFloat(LegacyLengthBridgeUA);
    writeList(point_, false);
    out.writeFloat(LegacyPointBridgeUA);
    out.writeFloat(LegacyUm);
    WriteCodedString(out, kEndMarker);
    if (v > 201200)
        out.writeFloat(version);
}

void UmClass::load(plat::BinaryReader &in, float version, RejectedValues *rejected) {
    UmClass n = *this;
    const std::size_t firstTaken = takenCount(rejected);
    const double v = version;
    auto take = [&in, rejected](float &target, const std::string &name, auto... index) {
        takeFinite(target, in.readFloat(kStrict), rejected, "UmData." + name, index...);
    };

    // list names the getters: "Area_Bridge", "Length_Bridge", "Point_Bridge"; size is "Area" or "Length".
    auto readList = [&in, &take](List &list, const std::string &name, const char *size, bool negativeIsOne,
                                 int position) {
        std::int16_t count = in.readInt16(kStrict);
        if (count < 0) {
            if (!negativeIsOne)
                damaged(in, position, "a negative bridge count");
            count = 1;
        }
        List fresh;
        fresh.count = count;
        fresh.table.assign(static_cast<size_t>(count) + 1, Bridge{});
        for (int b = 1; b <= count; ++b) {
            Bridge &e = fresh.table[static_cast<size_t>(b)];
            e.Name = ReadCodedString(in);
            take(e.Uvalue, name + "_Uvalue", b);
            if (size != nullptr)
                take(e.Size, name + "_" + size, b);
            for (size_t d = 0; d < e.NumberPerDirection.size(); ++d)
                take(e.NumberPerDirection[d], name + "_NumberPerDirection", d, b);
        }
        list = std::move(fresh);
    };

    float groupCount = 0;
    bool haveGroupCount = false;
    if (v >= 201010) {
        const float s1 = in.readFloat(kStrict);
        if (s1 == 201010.0f) {
            const float x = in.readFloat(kStrict);
            if (x <= kMostGroupsInOldHead) {
                groupCount = x;
                haveGroupCount = true;
            }
        } else if (v >= 201200) {
            stamp(in, version, 1);
        } else if (s1 != version) {
            // Versions between 201010 and 201200 have one head stamp.
            damaged(in, 1, "a version stamp that does not match");
        }
    }
    if (!haveGroupCount)
        groupCount = in.readFloat(kStrict);
    if (!isWholeIn(groupCount, 0, 3.0f * 32767))
        damaged(in, 1, "a group count that is no count");
    std::vector<Group> groups(static_cast<size_t>(groupCount));
    for (Group &g : groups) {
        for (float &x : g)
            x = in.readFloat(kStrict);
        if (!isWholeIn(g[0], kAreaList, kPointList) || !isWholeIn(g[1], 1, 32767) ||
            !isWholeIn(g[2], -32768, 32767) || !isWholeIn(g[3], -32768, 32767))
            damaged(in, 1, "a measure-mode group that is not one");
    }
    if (v > 201200)
        stamp(in, version, 2);
    take(n.LegacyTotalArea, "LegacyTotalArea");
    const float groupCount2 = in.readFloat(kStrict);
    // Groups of the second kind carry values of no fixed type; a block holding any cannot be read.
    if (groupCount2 != 0)
        damaged(in, 2, "legacy groups of the second kind");
    if (v > 201200)
        stamp(in, version, 3);
    take(n.LegacySurfaceUA, "LegacySurfaceUA");
    readList(n.area_, "Area_Bridge", "Area", false, 3);
    if (v > 201200)
        stamp(in, version, 4);
    take(n.LegacyAreaBridgeUA, "LegacyAreaBridgeUA");
    readList(n.length_, "Length_Bridge", "Length", false, 4);
    if (v > 201200)
        stamp(in, version, 5);
    take(n.LegacyLengthBridgeUA, "LegacyLengthBridgeUA");
    readList(n.point_, "Point_Bridge", nullptr, true, 5);
    take(n.LegacyPointBridgeUA, "LegacyPointBridgeUA");
    take(n.LegacyUm, "LegacyUm");
    if (ReadCodedString(in) != kEndMarker)
        damaged(in, 6, "the end marker is missing");
    if (v > 201200)
        stamp(in, version, 6);

    for (const Group &g : groups) {
        List &list = g[0] == kAreaList ? n.area_ : g[0] == kLengthList ? n.length_ : n.point_;
        const int b = static_cast<int>(g[1]);
        if (b > list.count)
            continue; // names an entry the block does not hold
        Bridge &e = list.table[static_cast<size_t>(b)];
        e.Meas = static_cast<std::int16_t>(g[2]);
        e.Detalj = static_cast<std::int16_t>(g[3]);
    }
    // The lists' entries move along with their tables; the summary's own values are taken here.
    movedTaken(rejected, firstTaken, &n, this, sizeof n);
    *this = std::move(n);
}

} // namespace qel
