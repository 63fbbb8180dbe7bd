#include "loads/shema.h"

#include "common/key_value_lines.h"
#include "common/string_field.h"
#include "platform/vb.h"

#include <cmath>

namespace qel {

namespace {

template <typename Rows> auto &cell(Rows &mat, int row, int column) {
    if (column < 0 || column > 1)
        throw vb::SubscriptOutOfRange();
    return mat.at(row)[static_cast<size_t>(column)];
}

void foldMax(float &m, float level) {
    if (level > m)
        m = level;
}
void foldMin(float &m, float level) {
    if (level < m)
        m = level;
}

// The walk through a day's rows, endRow giving the last row once the walk has begun: the night part before
// kDayStart, the day part up to kDayEnd, the night part after it. Each stretch adds value(level, part) times
// its minutes to its part's sum, which Avg(part) holds as it grows, and tells extremes(part, level, counts)
// of its level; counts is false for a row that does not start after its part's start. Ends with the averages
// per minute.
template <typename EndRow, typename Value, typename Extremes>
void walkDay(Shema &s, EndRow endRow, Value value, Extremes extremes) {
    float day = 0;
    float night = 0;
    s.Avg(1) = 0;
    s.Avg(2) = 0;
    s.Mat(-1, 1) = s.Mat(0, 1);
    const int last = endRow();
    float t = 0;
    int i = 1;
    // Both sides of each loop test are evaluated, as the original's And does, so a row past the end
    // fails even when the count already stops the loop.
    auto before = [&](float limit) {
        const bool inRange = i <= last;
        const float time = s.Mat(i, 0);
        return inRange && time < limit;
    };
    auto stretch = [&](int part, float until, bool counts) {
        const float level = s.Mat(i - 1, 1);
        extremes(part, level, counts);
        float &sum = part == 1 ? day : night;
        sum = sum + value(level, part) * (until - t);
        s.Avg(part) = sum;
    };
    while (before(Shema::kDayStart)) {
        stretch(2, s.Mat(i, 0), true);
        t = s.Mat(i, 0);
        ++i;
    }
    stretch(2, Shema::kDayStart, true);
    t = Shema::kDayStart;
    while (before(Shema::kDayEnd)) {
        stretch(1, s.Mat(i, 0), s.Mat(i, 0) > Shema::kDayStart);
        t = s.Mat(i, 0);
        ++i;
    }
    stretch(1, Shema::kDayEnd, true);
    t = Shema::kDayEnd;
    while (i <= last) {
        stretch(2, s.Mat(i, 0), s.Mat(i, 0) > Shema::kDayEnd);
        t = s.Mat(i, 0);
        ++i;
    }
    s.Avg(1) = day / Shema::kDayMinutes;
    s.Avg(2) = night / Shema::kNightMinutes;
}

// Rows 0..last, a time and a level each; a row is checked before it is read, so a count beyond the table
// fails without reading the row.
void readRows(Shema &s, int last, plat::BinaryReader &in) {
    for (int i = 0; i <= last; ++i) {
        float &time = s.Mat(i, 0);
        float &level = s.Mat(i, 1);
        time = in.readFloat(plat::ReadMode::Strict);
        level = in.readFloat(plat::ReadMode::Strict);
    }
}

void writeRows(const Shema &s, int last, plat::BinaryWriter &out) {
    for (int i = 0; i <= last; ++i) {
        out.writeFloat(s.Mat(i, 0));
        out.writeFloat(s.Mat(i, 1));
    }
}

} // namespace

Shema::Shema() {
    mvarMat.at(0) = {0.0f, 1.0f};
    mvarMat.at(1) = {1440.0f, 1.0f};
}

float &Shema::Mat(int row, int column) {
    return cell(mvarMat, row, column);
}
float Shema::Mat(int row, int column) const {
    return cell(mvarMat, row, column);
}
float &Shema::Avg(int part) {
    return mvarAvg.at(part);
}
float Shema::Avg(int part) const {
    return mvarAvg.at(part);
}
float &Shema::max(int part) {
    return mvarMax.at(part);
}
float Shema::max(int part) const {
    return mvarMax.at(part);
}
float &Shema::min(int part) {
    return mvarMin.at(part);
}
float Shema::min(int part) const {
    return mvarMin.at(part);
}

int Shema::endRow() const {
    if (Ntal == 32767)
        vb::throwOverflow(Ntal + 1.0);
    return Ntal + 1;
}

void Shema::SetMax() {
    if (MaxEVärdeAuto != 1)
        return;
    float m = 0;
    const int last = endRow();
    for (int i = 0; i <= last; ++i)
        if (Mat(i, 1) > m)
            m = Mat(i, 1);
    MaxEVärde = m;
    if (m <= 0)
        return;
    double p = std::pow(10.0, vb::Int(vb::Log10(m)));
    const double r = m / p;
    ScaleVärde = 1;
    if (r > 1)
        ScaleVärde = 2;
    if (r > 2)
        ScaleVärde = 5;
    if (r > 5) {
        ScaleVärde = 1;
        p = p * 10;
    }
    MaxEVärde = vb::toSingle(p * ScaleVärde);
}

void Shema::CalcAver() {
    try {
        if (Ntal == 0) {
            // Without switch points the one level is the whole day's; the extremes are that level too, so
            // the ratios formed from them stay meaningful.
            const float level = Mat(0, 1);
            Avg(1) = level;
            Avg(2) = level;
            for (int p = 0; p <= 2; ++p) {
                max(p) = level;
                min(p) = level;
            }
            return;
        }
        for (int p = 0; p <= 2; ++p) {
            max(p) = -9999;
            min(p) = 9999;
        }
        walkDay(
            *this, [this] { return endRow(); }, [](float level, int) { return level; },
            [this](int part, float level, bool counts) {
                if (counts) {
                    foldMax(max(part), level);
                    foldMin(min(part), level);
                }
            });
        max(0) = max(1) > max(2) ? max(1) : max(2);
        min(0) = min(1) < min(2) ? min(1) : min(2);
    } catch (const vb::RuntimeError &) {
        // The walk stops where a row failed; what was formed so far stays.
    }
}

void Shema::CalcAverFan() {
    // The flow of a fan state: only the three exact levels count, any other adds nothing.
    auto flow = [this](float level, bool dayPart) -> float {
        if (level == 1.0f)
            return VagHel;
        if (level == 0.5f)
            return VagHalv;
        if (level == 0.0f)
            return dayPart ? VagHygDag : VagHygNatt;
        return 0.0f;
    };
    try {
        if (Ntal == 0) {
            // The fan runs in the one state of row 0 all day; a fan that stands still must not average
            // to full speed.
            const float level = Mat(0, 1);
            Avg(1) = flow(level, true);
            Avg(2) = flow(level, false);
            return;
        }
        walkDay(
            *this, [this] { return endRow(); },
            [&flow](float level, int part) { return flow(level, part == 1); }, [](int, float, bool) {});
    } catch (const vb::RuntimeError &) {
    }
}

std::shared_ptr<Shema> Shema::Tilldela_shema() const {
    auto copy = std::make_shared<Shema>();
    copy->CopyOf(*this);
    // A copy also takes the editor's settings, which CopyOf leaves to the target.
    copy->MaxTVärde = MaxTVärde;
    copy->MinEVärde = MinEVärde;
    copy->MinTVärde = MinTVärde;
    copy->OneStep = OneStep;
    copy->TwoStep = TwoStep;
    copy->Satt = Satt;
    return copy;
}

void Shema::CopyOf(const Shema &source) {
    if (&source == this)
        return;
    Namn = source.Namn;
    Avg(1) = source.Avg(1);
    Avg(2) = source.Avg(2);
    MaxEVärde = source.MaxEVärde;
    MaxEVärdeAuto = source.MaxEVärdeAuto;
    Ntal = source.Ntal;
    UppEVärde = source.UppEVärde;
    UppTVärde = source.UppTVärde;
    const int last = endRow();
    for (int i = 0; i <= last; ++i) {
        Mat(i, 0) = source.Mat(i, 0);
        Mat(i, 1) = source.Mat(i, 1);
    }
    VagHygDag = source.VagHygDag;
    VagHygNatt = source.VagHygNatt;
    VagHel = source.VagHel;
    VagHalv = source.VagHalv;
    Vag = source.Vag;
}

// ---- Binary records

void Shema::ShemaPut(plat::BinaryWriter &out) const {
    WriteStringField(out, Namn);
    out.writeFloat(Avg(1));
    out.writeFloat(Avg(2));
    out.writeFloat(MaxEVärde);
    out.writeInt16(MaxEVärdeAuto);
    out.writeInt16(Ntal);
    out.writeFloat(UppEVärde);
    out.writeFloat(UppTVärde);
    writeRows(*this, endRow(), out);
    out.writeFloat(VagHygDag);
    out.writeFloat(VagHygNatt);
    out.writeFloat(VagHel);
    out.writeFloat(VagHalv);
    out.writeInt16(Vag.value);
}

void Shema::ShemaGet(plat::BinaryReader &in) {
    using plat::ReadMode;
    Namn = ReadStringField(in);
    Avg(1) = in.readFloat(ReadMode::Strict);
    Avg(2) = in.readFloat(ReadMode::Strict);
    MaxEVärde = in.readFloat(ReadMode::Strict);
    MaxEVärdeAuto = in.readInt16(ReadMode::Strict);
    Ntal = in.readInt16(ReadMode::Strict);
    UppEVärde = in.readFloat(ReadMode::Strict);
    UppTVärde = in.readFloat(ReadMode::Strict);
    readRows(*this, endRow(), in);
    VagHygDag = in.readFloat(ReadMode::Strict);
    VagHygNatt = in.readFloat(ReadMode::Strict);
    VagHel = in.readFloat(ReadMode::Strict);
    VagHalv = in.readFloat(ReadMode::Strict);
    Vag = Boolean::fromNumber(in.readInt16(ReadMode::Strict));
}

bool Shema::Save(plat::BinaryWriter &out) const {
    try {
        WriteStringField(out, Namn);
        out.writeInt16(Ntal);
        writeRows(*this, endRow(), out);
        return true;
    } catch (const vb::RuntimeError &) {
        return false;
    }
}

bool Shema::load(plat::BinaryReader &in) {
    using plat::ReadMode;
    try {
        Namn = ReadStringField(in);
        Ntal = in.readInt16(ReadMode::Strict);
        readRows(*this, endRow(), in);
        return true;
    } catch (const vb::RuntimeError &) {
        return false;
    } catch (const plat::ReadError &) {
        return false;
    }
}

// ---- Tagged record

std::int16_t Shema::filing(KeyValueFile &file, std::int16_t direction, std::string &description) {
    std::int16_t r = kRecordGoesOn;
    RecordLines line(file, direction, r);
    line(description, "String", "Shema:");
    line(Ntal, "Integer", "Ntal");
    // A count read from the file is checked before it indexes the table.
    if (direction == kRead && (Ntal < 0 || endRow() > kLastRow))
        throw vb::SubscriptOutOfRange();
    line(Namn, "String", "Namn");
    line(OneStep, "Boolean", "OneStep");
    line(TwoStep, "Boolean", "TwoStep");
    line(UppTVärde, "Single", "UppTVärde");
    line(MinTVärde, "Single", "MinTVärde");
    line(MaxTVärde, "Single", "MaxTVärde");
    line(UppEVärde, "Single", "UppEVärde");
    line(VagHygDag, "Single", "VagHygDag");
    line(VagHygNatt, "Single", "VagHygNatt");
    line(VagHel, "Single", "VagHel");
    line(VagHalv, "Single", "VagHalv");
    line(Vag, "Boolean", "Vag");
    line(MinEVärde, "Single", "MinEVärde");
    line(MaxEVärde, "Single", "MaxEVärde");
    line(MaxEVärdeAuto, "Integer", "MaxEVärdeAuto");
    line(Satt, "Boolean", "Satt");
    line(mvarExist, "Boolean", "mvarExist");
    // The row count is the one just written or read.
    const int last = endRow();
    for (int i = kFirstRow; i <= last; ++i)
        for (int j = 0; j <= 1; ++j)
            line(Mat(i, j), "Single", listKey("mvarMat(", {i, j}));
    for (int p = 1; p <= 2; ++p)
        line(Avg(p), "Single", listKey("mvarAvg(", {p}));
    for (int p = 0; p <= 2; ++p)
        line(max(p), "Single", listKey("mvarMax(", {p}));
    for (int p = 0; p <= 2; ++p)
        line(min(p), "Single", listKey("mvarMin(", {p}));
    line(ScaleVärde, "Single", "ScaleVärde");
    return r;
}

} // namespace qel
