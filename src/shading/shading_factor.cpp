/*
 * Holds a horizon's parts and shading tables, and writes and reads them as one record. The tables
 * are flat vectors behind range-checked accessors, while Save and load step through them directly
 * in one shared order, so a change to one needs the same change in the other. NrOfPoint, the index
 * of the last part kept as a float, decides how many parts are saved and where AddPart and DelPart
 * work. TempDistrube_SFT derives the SFT table from the factors, so these must be set before it
 * runs.
 */
#include "shading/shading_factor.h"

#include "common/string_field.h"
#include "platform/read_error.h"
#include "platform/vb.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace qel {

namespace {

constexpr plat::ReadMode kStrict = plat::ReadMode::Strict;

void check(bool ok) {
    if (!ok)
        throw vb::SubscriptOutOfRange();
}

// "owner.name", or the name alone for a record read on its own.
std::string named(std::string_view owner, std::string_view name) {
    return owner.empty() ? std::string(name) : std::string(owner) + "." + std::string(name);
}

} // namespace

// The part's record carries the number, the name and the ten angles and opacities in this order; the
// reflection values are not filed, so reading a record leaves them as they were.
void ShadingFactorData::Save(plat::BinaryWriter &out) const {
    out.writeInt16(NSP);
    WriteStringField(out, Name);
    for (float v : {AngleLow, AngleHigh, TopAngleLow, TopAngleHigh, BottomAngleLow, BottomAngleHigh,
                    OpacBottomAngleLow, OpacBottomAngleHigh, OpacTopAngleLow, OpacTopAngleHigh})
        out.writeFloat(v);
}

// Reads into a copy that starts with the present values: a value that is not finite leaves its
// field at the old value, and a read that throws leaves the whole part untouched.
void ShadingFactorData::load(plat::BinaryReader &in, RejectedValues *rejected, std::string_view owner,
                             bool earlierParts) {
    const std::size_t firstTaken = takenCount(rejected);
    ShadingFactorData n = *this;
    n.NSP = in.readInt16(kStrict);
    n.Name = ReadStringField(in);
    using Field = std::pair<float *, const char *>;
    const Field angles[] = {
        {&n.AngleLow, "AngleLow"},
        {&n.AngleHigh, "AngleHigh"},
        {&n.TopAngleLow, "TopAngleLow"},
        {&n.TopAngleHigh, "TopAngleHigh"},
        {&n.BottomAngleLow, "BottomAngleLow"},
        {&n.BottomAngleHigh, "BottomAngleHigh"},
    };
    const Field opacities[] = {
        {&n.OpacBottomAngleLow, "OpacBottomAngleLow"},
        {&n.OpacBottomAngleHigh, "OpacBottomAngleHigh"},
        {&n.OpacTopAngleLow, "OpacTopAngleLow"},
        {&n.OpacTopAngleHigh, "OpacTopAngleHigh"},
    };
    // This layout holds six floats where the present one holds four, so the wrong flag would shift
    // whatever is read afterwards by 8 bytes.
    const Field earlierOpacities[] = {
        {&n.OpacTopAngleHigh, "OpacTopAngleHigh"},
        {&n.OpacTopAngleLow, "OpacTopAngleLow"},
        {&n.OpacBottomAngleHigh, "OpacBottomAngleHigh"},
        {&n.OpacBottomAngleLow, "OpacBottomAngleLow"},
        {&n.ReflexStart, "ReflexStart"},
        {&n.ReflexStop, "ReflexStop"},
    };
    for (const auto &[field, name] : angles)
        takeFinite(*field, in.readFloat(kStrict), rejected, named(owner, name));
    if (earlierParts)
        for (const auto &[field, name] : earlierOpacities)
            takeFinite(*field, in.readFloat(kStrict), rejected, named(owner, name));
    else
        for (const auto &[field, name] : opacities)
            takeFinite(*field, in.readFloat(kStrict), rejected, named(owner, name));
    *this = n;
    movedTaken(rejected, firstTaken, &n, this, sizeof n);
}

ShadingFactor::ShadingFactor()
    : Part(1), factors_(3 * 6 * 3, 1.0f), sft_(3 * 6 * 201, 1.0f), counters_(3 * 5 * 3 * 2, 0.0f),
      skyView_(361 * 91, 0.0f) {}

float &ShadingFactor::ShadingFactors(int t, int d, int p) {
    check(t >= 0 && t <= 2 && d >= 0 && d <= 5 && p >= 0 && p <= 2);
    return factors_[static_cast<size_t>((t * 6 + d) * 3 + p)];
}

float &ShadingFactor::SFT(int t, int d, int c) {
    check(t >= 0 && t <= 2 && d >= 0 && d <= 5 && c >= -100 && c <= 100);
    // Class -100 is shifted to offset 0: type 1, direction 2, class -30 gives 8 * 201 + 70 = 1678.
    return sft_[static_cast<size_t>((t * 6 + d) * 201 + c + 100)];
}

float &ShadingFactor::TotalCounter(int t, int d, int p) {
    check(t >= 0 && t <= 2 && d >= 0 && d <= 4 && p >= 0 && p <= 2);
    // Total and shade counters alternate, the total at the even offset and the shade at the odd
    // one after it: type 1, direction 2, period 1 gives 44 here and 45 in ShadeCounter.
    return counters_[static_cast<size_t>(((t * 5 + d) * 3 + p) * 2)];
}

float &ShadingFactor::ShadeCounter(int t, int d, int p) {
    check(t >= 0 && t <= 2 && d >= 0 && d <= 4 && p >= 0 && p <= 2);
    return counters_[static_cast<size_t>(((t * 5 + d) * 3 + p) * 2 + 1)];
}

float &ShadingFactor::SkyViewTable(int column, int elevation) {
    check(column >= 0 && column <= 360 && elevation >= 0 && elevation <= 90);
    // One run of 91 elevations per column, so column 2, elevation 18 is cell 200; load turns the
    // offset back into this pair with k / 91 and k % 91.
    return skyView_[static_cast<size_t>(column * 91 + elevation)];
}

// The span points into this object's own storage; load replaces that storage, so a span must be
// fetched again afterwards.
std::span<const float> ShadingFactor::table(Table t) const {
    switch (t) {
    case Table::Factors:
        return factors_;
    case Table::SFT:
        return sft_;
    case Table::Counters:
        return counters_;
    case Table::SkyView:
        break;
    }
    return skyView_;
}

void ShadingFactor::Reset(const std::string &partName) {
    Lattitude = 0;
    LattitudeDeg = 0;
    EditData = 0;
    Actual = 1;
    NrOfPoint = 0;
    // Leaves exactly one part, as NrOfPoint 0 requires, with its heights at the 0 of a fresh part.
    Part.assign(1, ShadingFactorData{});
    ShadingFactorData &p = Part[0];
    p.Name = partName;
    p.AngleLow = -180;
    p.AngleHigh = 180;
    p.OpacTopAngleHigh = p.OpacTopAngleLow = p.OpacBottomAngleHigh = p.OpacBottomAngleLow = 1;
    p.ReflexStart = 1;
    p.ReflexStop = 0;
    Name = "Horizont";
    Manual = 0;
    std::fill(skyView_.begin(), skyView_.end(), 1.0f);
    std::fill(factors_.begin(), factors_.end(), 1.0f);
    std::fill(sft_.begin(), sft_.end(), 0.0f);
}

std::int16_t ShadingFactor::NrOfPart() const {
    return vb::CInt(NrOfPoint);
}

void ShadingFactor::setNrOfPart(std::int16_t last) {
    // Parts beyond a lowered index stay in Part: Save then leaves them out and AddPart discards
    // them.
    NrOfPoint = last;
}

void ShadingFactor::AddPart(const ShadingFactorData &values) {
    const int next = NrOfPart() + 1;
    check(next <= kLastPart);
    // Copied before Part is resized, because values may refer to an element of Part that the
    // resize would move or destroy.
    ShadingFactorData part = values;
    part.NSP = static_cast<std::int16_t>(next);
    // Makes the vector end at the counted last part, dropping surplus parts or filling in default
    // ones, so that push_back lands on index next: with last part 2, three elements remain and the
    // new part becomes Part[3].
    Part.resize(static_cast<size_t>(next));
    Part.push_back(std::move(part));
    NrOfPoint = static_cast<float>(next);
}

void ShadingFactor::DelPart(int PartNr) {
    const int last = NrOfPart();
    if (last <= 0 || PartNr < 1 || PartNr > last || static_cast<size_t>(PartNr) >= Part.size())
        return;
    Part.erase(Part.begin() + PartNr);
    NrOfPoint = static_cast<float>(last - 1);
}

void ShadingFactor::CopyOf(const ShadingFactor &source) {
    SolarHorizontRef own = std::move(HorizonComponent);
    *this = source;
    HorizonComponent = std::move(own);
}

void ShadingFactor::TempDistrube_SFT(const std::function<float(int, int)> &partOfYear) {
    std::array<double, 201> cum{};
    double total = 0;
    for (int k = -100; k <= 100; ++k) {
        // The sum is rounded to a whole number in each step, so fractions are not carried on: 10
        // plus 1.3 goes on as 11.
        total = vb::CLng(total + partOfYear(1, k) + partOfYear(2, k));
        cum[static_cast<size_t>(k + 100)] = total;
    }
    if (total == 0)
        throw vb::DivisionByZero();
    for (int k = -100; k <= 100; ++k) {
        // The share of the year's hours in classes up to k; it reaches 1 at class 100. Low shares
        // belong to the cold classes and take the winter factor, high ones the summer factor.
        const float h = static_cast<float>(cum[static_cast<size_t>(k + 100)] / total);
        for (int t = 0; t <= 2; ++t)
            for (int d = 0; d <= 5; ++d) {
                const float winter = ShadingFactors(t, d, 2);
                const float summer = ShadingFactors(t, d, 1);
                float &out = SFT(t, d, k);
                if (h <= 0.2f) {
                    out = winter;
                } else if (h < 0.8f) {
                    // A share of 0.35 gives w = 0.25; with winter 1.0 and summer 0.6 the class
                    // gets 1.0 * 0.75 + 0.6 * 0.25 = 0.9. The weight runs from 0 to 1, so the line
                    // meets the constant values at both ends.
                    const float w = static_cast<float>((h - 0.2) / 0.6);
                    out = static_cast<float>(winter * (1.0 - w) + summer * static_cast<double>(w));
                } else {
                    out = summer;
                }
            }
    }
}

void ShadingFactor::Save(plat::BinaryWriter &out) const {
    WriteStringField(out, Name);
    out.writeInt16(0); // an empty spare value: its type tag alone
    out.writeInt16(DLL);
    out.writeFloat(NrOfPoint);
    const int n = vb::CInt(NrOfPoint);
    for (int i = 0; i <= n; ++i)
        Part.at(static_cast<size_t>(i)).Save(out);
    out.writeInt16(Manual);
    out.writeInt16(WorkingMode);
    out.writeInt16(Actual);
    out.writeInt16(EditData);
    // Each type and direction has its 3 factors followed by its 201 class values, so the two
    // tables interleave in the record.
    for (int t = 0; t <= 2; ++t)
        for (int d = 0; d <= 5; ++d) {
            for (int p = 0; p <= 2; ++p)
                out.writeFloat(factors_[static_cast<size_t>((t * 6 + d) * 3 + p)]);
            for (int c = 0; c < 201; ++c)
                out.writeFloat(sft_[static_cast<size_t>((t * 6 + d) * 201 + c)]);
        }
    for (float v : counters_)
        out.writeFloat(v);
    out.writeFloats(skyView_);
    out.writeFloat(Lattitude);
    out.writeFloat(LattitudeDeg);
    out.writeFloat(Decl1);
    out.writeFloat(Decl2);
    for (float v : Decla)
        out.writeFloat(v);
}

void ShadingFactor::load(plat::BinaryReader &in, RejectedValues *rejected, std::string_view owner,
                         bool earlierParts) {
    const std::size_t firstTaken = takenCount(rejected);
    // Everything is read into this copy, so a throw on the way leaves the object as it was.
    ShadingFactor n = *this;
    n.Name = ReadStringField(in);
    (void)in.readInt16(kStrict);
    n.DLL = in.readInt16(kStrict);
    const size_t at = in.position();
    n.NrOfPoint = in.readFloat(kStrict);
    // The negated comparison makes NaN fail too, and it comes before CInt, which overflows on
    // large values. 256.5 still passes, as it rounds to the even 256, while -0.6 rounds to -1 and
    // is refused.
    if (!(std::fabs(n.NrOfPoint) <= kLastPart + 0.5f) || vb::CInt(n.NrOfPoint) < 0)
        throw plat::ReadError(in.name() + ": the horizon at byte " + std::to_string(at) + " counts " +
                              vb::CStr(n.NrOfPoint) + " parts; at most 257 fit, so the file is damaged");
    const int count = vb::CInt(n.NrOfPoint);
    // Parts that exist already keep their contents, so a refused value falls back on the old one
    // there and on 0 in an added part.
    n.Part.resize(static_cast<size_t>(count) + 1);
    for (int i = 0; i <= count; ++i)
        n.Part[static_cast<size_t>(i)].load(in, rejected, fieldLabel(named(owner, "Part"), {i}),
                                            earlierParts);
    n.Manual = in.readInt16(kStrict);
    n.WorkingMode = in.readInt16(kStrict);
    n.Actual = in.readInt16(kStrict);
    n.EditData = in.readInt16(kStrict);
    const std::string factorsName = named(owner, "ShadingFactors");
    const std::string sftName = named(owner, "SFT");
    for (int t = 0; t <= 2; ++t)
        for (int d = 0; d <= 5; ++d) {
            for (int p = 0; p <= 2; ++p)
                takeFinite(n.factors_[static_cast<size_t>((t * 6 + d) * 3 + p)], in.readFloat(kStrict),
                           rejected, factorsName, t, d, p);
            for (int c = 0; c < 201; ++c)
                takeFinite(n.sft_[static_cast<size_t>((t * 6 + d) * 201 + c)], in.readFloat(kStrict),
                           rejected, sftName, t, d, c - 100);
        }
    const std::string totalName = named(owner, "TotalCounter");
    const std::string shadeName = named(owner, "ShadeCounter");
    for (int t = 0; t <= 2; ++t)
        for (int d = 0; d <= 4; ++d)
            for (int p = 0; p <= 2; ++p) {
                const size_t at = static_cast<size_t>(((t * 5 + d) * 3 + p) * 2);
                takeFinite(n.counters_[at], in.readFloat(kStrict), rejected, totalName, t, d, p);
                takeFinite(n.counters_[at + 1], in.readFloat(kStrict), rejected, shadeName, t, d, p);
            }
    const std::string skyName = named(owner, "SkyViewTable");
    // The sky view is most of the record, read whole: a finite cell is taken as read, unless every value
    // taken is to be listed; only the others go through the check, which keeps the cell's earlier value.
    const bool listTaken = rejected != nullptr && rejected->taken != nullptr;
    std::span<float> sky = n.skyView_;
    in.readFloats(sky, kStrict);
    // First whether any cell is no number at all (all exponent bits set), in one pass without a branch.
    constexpr std::uint32_t exponent = 0x7F800000u;
    // Infinity and NaN are the floats with all exponent bits set; 1.0f is 0x3F800000 and does not
    // match. While this stays 0 and no list is kept, the cell-by-cell pass is skipped.
    std::uint32_t notFinite = 0;
    for (const float v : sky)
        notFinite |= (std::bit_cast<std::uint32_t>(v) & exponent) == exponent;
    if (notFinite != 0 || listTaken)
        for (size_t k = 0; k < sky.size(); ++k)
            if (!std::isfinite(sky[k]) || listTaken) {
                const float read = sky[k];
                // The bulk read has overwritten the cell in n, so the earlier value is fetched
                // from this object, which is still unchanged, before the check decides.
                sky[k] = skyView_[k];
                takeFinite(sky[k], read, rejected, skyName, k / 91, k % 91);
            }
    takeFinite(n.Lattitude, in.readFloat(kStrict), rejected, named(owner, "Lattitude"));
    takeFinite(n.LattitudeDeg, in.readFloat(kStrict), rejected, named(owner, "LattitudeDeg"));
    takeFinite(n.Decl1, in.readFloat(kStrict), rejected, named(owner, "Decl1"));
    takeFinite(n.Decl2, in.readFloat(kStrict), rejected, named(owner, "Decl2"));
    const std::string declaName = named(owner, "Decla");
    for (size_t i = 0; i < n.Decla.size(); ++i)
        takeFinite(n.Decla[i], in.readFloat(kStrict), rejected, declaName, i);
    // The tables and parts move with their storage; the horizon's own values are taken here.
    *this = std::move(n);
    movedTaken(rejected, firstTaken, &n, this, sizeof n);
}

} // namespace qel
