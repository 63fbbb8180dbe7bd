#include "construction/qel_arch_file.h"

#include "common/clock.h"
#include "common/coded_string.h"
#include "common/finite_read.h"
#include "platform/cp1252.h"
#include "platform/read_error.h"
#include "platform/vb.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <variant>

namespace qel {

namespace {

constexpr plat::ReadMode kStrict = plat::ReadMode::Strict;

// ---- the template-password scramble
// Padding: blanks on the left to 24 characters. Save takes character p(i) of the padded text, lowered by
// 7; p puts the 22 rightmost positions (3..24) into the 22 stored characters in a spread order
// (p(i) = 5i mod 22 + 3) and the two padding positions last, so the two characters the file does not keep
// are padding whenever the password has at most 22 characters. Read undoes it with q.
constexpr char kFill = ' ';
constexpr int kShift = 7;

int savePosition(int i) { // 1-based, result 1..24
    if (i >= 23)
        return i - 22;
    return (5 * i) % 22 + 3;
}

int readPosition(int k) {
    if (k <= 2)
        return k;
    for (int i = 1; i <= 22; ++i)
        if (savePosition(i) == k)
            return i + 2;
    return k;
}

std::string padLeft(const std::string &ansi) {
    return std::string(24 - ansi.size(), kFill) + ansi;
}

// ---- dates as text: "yyyy-mm-dd hh:nn:ss"; the zero date as the time of day alone
std::string dateText(double days) {
    if (days == 0)
        return "00:00:00";
    const double whole = std::floor(days);
    long secs = std::lround((days - whole) * 86400.0);
    long z = static_cast<long>(whole) - 25569 + 719468; // days from 1970-01-01, then from 0000-03-01
    if (secs >= 86400) {
        secs -= 86400;
        ++z;
    }
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const long d = doy - (153 * mp + 2) / 5 + 1;
    const long m = mp < 10 ? mp + 3 : mp - 9;
    const long y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    LocalTime t;
    t.year = static_cast<int>(y);
    t.month = static_cast<int>(m);
    t.day = static_cast<int>(d);
    t.hour = static_cast<int>(secs / 3600);
    t.minute = static_cast<int>(secs / 60 % 60);
    t.second = static_cast<int>(secs % 60);
    return DateStamp(t, StampForm::DateTime);
}

double dateOfText(const std::string &t) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (std::sscanf(t.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) == 6) {
        y -= mo <= 2 ? 1 : 0;
        const long era = (y >= 0 ? y : y - 399) / 400;
        const long yoe = y - era * 400;
        const long doy = (153 * (mo > 2 ? mo - 3 : mo + 9) + 2) / 5 + d - 1;
        const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        const long days = era * 146097 + doe - 719468 + 25569;
        return static_cast<double>(days) + (h * 3600 + mi * 60 + s) / 86400.0;
    }
    if (std::sscanf(t.c_str(), "%d:%d:%d", &h, &mi, &s) == 3)
        return (h * 3600 + mi * 60 + s) / 86400.0;
    throw vb::RuntimeError(13, "Type mismatch");
}

std::int16_t numberOfText(const std::string &t) {
    int v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || t.empty())
        throw vb::RuntimeError(13, "Type mismatch");
    return vb::CInt(v);
}

// ---- writing helpers
struct Out {
    plat::BinaryWriter &w;
    void tag(const char *t) { WriteCodedString(w, t); }
    void text(const std::string &s) { WriteCodedString(w, s); }
    void i16(const char *t, std::int16_t v) {
        tag(t);
        w.writeInt16(v);
    }
    void i32(const char *t, std::int32_t v) {
        tag(t);
        w.writeInt32(v);
    }
    void f32(const char *t, float v) {
        tag(t);
        w.writeFloat(v);
    }
    void str(const char *t, const std::string &v) {
        tag(t);
        text(v);
    }
    // A tagged field of a record's list, written as its type is.
    void put(std::string_view t, const std::string &v) { str(std::string(t).c_str(), v); }
    void put(std::string_view t, std::int16_t v) { i16(std::string(t).c_str(), v); }
    void put(std::string_view t, float v) { f32(std::string(t).c_str(), v); }
    template <class Fields> void fields(Fields &&list) {
        list([&](std::string_view t, const auto &v) { put(t, v); });
    }
};

struct In {
    plat::BinaryReader &r;
    RejectedValues *rejected = nullptr;
    std::string record = "ArchFile."; // the name of the record being read, for the rejected values' list
    std::string text() { return ReadCodedString(r); }
    std::int16_t i16() { return r.readInt16(kStrict); }
    std::int32_t i32() { return r.readInt32(kStrict); }
    // A value that is not finite leaves the field as it was and is listed under the record's name.
    void real(float &v, std::string_view tag) {
        takeFinite(v, r.readFloat(kStrict), rejected, record + std::string(tag));
    }
    void get(std::string &v, std::string_view) { v = text(); }
    void get(std::int16_t &v, std::string_view) { v = i16(); }
    void get(float &v, std::string_view tag) { real(v, tag); }
    // Reads the value of tag t into the field of the list that carries it; false when none does.
    template <class Fields> bool field(const std::string &t, Fields &&list) {
        bool found = false;
        list([&](std::string_view tag, auto &v) {
            if (!found && t == tag) {
                get(v, tag);
                found = true;
            }
        });
        return found;
    }
    // Names the values read inside f as those of the record name (indices with fieldLabel).
    template <class F> void within(const std::string &name, F &&f) {
        const std::string outer = record;
        record = outer + name + ".";
        f();
        record = outer;
    }
};

[[noreturn]] void damaged(const plat::BinaryReader &in, const std::string &what) {
    throw plat::ReadError(in.name() + ": the building drawing near byte " + std::to_string(in.position()) +
                          " is damaged: " + what);
}

// A count that sizes a list, or an index range read from the file: outside the list is damage.
void checkRange(const plat::BinaryReader &in, int first, int last, int lowest, int highest,
                const char *what) {
    if (first < lowest || last > highest || last < first - 1)
        damaged(in, std::string(what) + " " + std::to_string(first) + ".." + std::to_string(last) +
                        " lies outside " + std::to_string(lowest) + ".." + std::to_string(highest));
}

// ---- records
// A field of a record with its tag.
template <class C> struct TaggedField {
    const char *tag;
    std::variant<std::string C::*, std::int16_t C::*, float C::*> field;
};

// The record's tagged fields in the table's order, visited as v(tag, field) for writing and reading alike.
template <class C, class Record, std::size_t N> auto tagged(Record &r, const TaggedField<C> (&table)[N]) {
    return [&r, &table](auto &&v) {
        for (const TaggedField<C> &t : table)
            std::visit([&](auto member) { v(t.tag, r.*member); }, t.field);
    };
}

// Each record's fields in file order.
constexpr TaggedField<CubeClass> kCubeTags[] = {{"Name", &CubeClass::Name},
                                                {"Height", &CubeClass::Height},
                                                {"Xo", &CubeClass::Xo},
                                                {"Yo", &CubeClass::Yo},
                                                {"XL", &CubeClass::XL},
                                                {"YL", &CubeClass::YL},
                                                {"LineRefNr", &CubeClass::LineRefNr},
                                                {"Angle", &CubeClass::Angle},
                                                {"RotateFromAct", &CubeClass::RotateFromAct},
                                                {"BaseLevel", &CubeClass::Baselevel},
                                                {"NrFloor", &CubeClass::NrFloor},
                                                {"UndergroundLevel", &CubeClass::UndergroundLevel},
                                                {"Heavyness", &CubeClass::heavyness},
                                                {"HeavynessValue", &CubeClass::HeavynessValue}};
constexpr TaggedField<ConstructData> kConstructTags[] = {{"Name", &ConstructData::Name},
                                                         {"LeakageRef", &ConstructData::LeakageRef},
                                                         {"GlasPart", &ConstructData::GlasPart},
                                                         {"SolarFactor", &ConstructData::SolarFactor},
                                                         {"InternalShades", &ConstructData::InternalShades},
                                                         {"solarParDir1", &ConstructData::solarParDir1},
                                                         {"solarParDir2", &ConstructData::solarParDir2},
                                                         {"solarParDiff1", &ConstructData::solarParDiff1},
                                                         {"solarParDiff2", &ConstructData::solarParDiff2},
                                                         {"solarParTemp1", &ConstructData::solarParTemp1},
                                                         {"solarParTemp2", &ConstructData::solarParTemp2},
                                                         {"Shades", &ConstructData::Shades},
                                                         {"heavyness", &ConstructData::heavyness},
                                                         {"UVal", &ConstructData::Uval},
                                                         {"Thickness", &ConstructData::Thickness},
                                                         {"MenuType", &ConstructData::MenuType},
                                                         {"Area", &ConstructData::Area}};
// The facade type's fields after its parts.
constexpr TaggedField<FasadeData> kFasadeTailTags[] = {{"FormType", &FasadeData::FormType},
                                                       {"FormFactor", &FasadeData::FormFactor},
                                                       {"TempType", &FasadeData::TempType},
                                                       {"TempFromZone", &FasadeData::TempFromZone},
                                                       {"Temp", &FasadeData::Temp}};
constexpr TaggedField<LeakageData> kLeakageTags[] = {
    {"Name", &LeakageData::Name}, {"Data1", &LeakageData::Data1}, {"Data2", &LeakageData::Data2}};
// A facade of the sums after its name; its shading shares follow.
constexpr TaggedField<WallClass> kWallTags[] = {
    {"SolarArea", &WallClass::SolarArea},      {"SolarShade", &WallClass::SolarShade},
    {"WallArea", &WallClass::WallArea},        {"WallHeavy", &WallClass::WallHeavy},
    {"WallUval", &WallClass::WallUval},        {"WindowArea", &WallClass::WindowArea},
    {"WindowProp", &WallClass::WindowProp},    {"WindowSolarfactor", &WallClass::WindowSolarfactor},
    {"WindowUval", &WallClass::WindowUval},    {"WindowShade", &WallClass::WindowShade},
    {"WindowIndCur", &WallClass::WindowIndCur}};
// The sums' values after the revision values.
constexpr TaggedField<GraphResultClass> kSumTags[] = {
    {"SheildArea", &GraphResultClass::SheildArea},     {"SheildHeavy", &GraphResultClass::SheildHeavy},
    {"SheildUval", &GraphResultClass::SheildUval},     {"WallArea", &GraphResultClass::WallArea},
    {"WallHeavy", &GraphResultClass::WallHeavy},       {"WallUval", &GraphResultClass::WallUval},
    {"WallLeakage1", &GraphResultClass::WallLeakage1}, {"WallLeakage2", &GraphResultClass::WallLeakage2},
    {"WallUvalw", &GraphResultClass::WallUvalW},       {"WallUvalf", &GraphResultClass::WallUvalF},
    {"UserArea", &GraphResultClass::UserArea},         {"Volume", &GraphResultClass::Volume},
    {"IndoorHeavy", &GraphResultClass::IndoorHeavy},   {"BaseArea", &GraphResultClass::BaseArea},
    {"BaseUval", &GraphResultClass::BaseUval},         {"BaseTemp", &GraphResultClass::BaseTemp},
    {"BaseHeavy", &GraphResultClass::BaseHeavy},       {"FloorArea", &GraphResultClass::FloorArea},
    {"NrFloor", &GraphResultClass::NrFloor},           {"RoofArea", &GraphResultClass::RoofArea},
    {"RoofHeavy", &GraphResultClass::RoofHeavy},       {"RoofUVal", &GraphResultClass::RoofUVal},
    {"CalcArea", &GraphResultClass::CalcArea}};

// A facade's tagged fields, its six shading shares last.
template <class W> auto wallFields(W &w) {
    return [&w](auto &&v) {
        tagged(w, kWallTags)(v);
        for (int i = 0; i <= 5; ++i)
            v("WindowShadeProp(" + std::to_string(i) + ")", w.WindowShadeProp[static_cast<size_t>(i)]);
    };
}

void writeCube(Out &o, const CubeClass &c) {
    const std::string nr = std::to_string(c.MyNr);
    o.text(nr);
    o.text("Cube filer " + nr);
    o.w.writeInt16(500);
    o.fields(tagged(c, kCubeTags));
    o.tag("Multi-Steps,FasadDataRef");
    o.w.writeInt16(0);
    o.w.writeInt16(5);
    for (std::int16_t v : c.FasadDataRef)
        o.w.writeInt16(v);
    o.text("BPEnd" + nr);
}

void readCube(In &in, CubeClass &c, std::vector<std::string> &notices) {
    const std::string nr = in.text();
    c.MyNr = numberOfText(nr);
    (void)in.text();
    const int budget = in.i16();
    int r = 0;
    for (r = 1; r <= budget + 1 && !in.r.atEnd(); ++r) {
        const std::string t = in.text();
        if (t == "BPEnd" + nr)
            return;
        if (in.field(t, tagged(c, kCubeTags)))
            continue;
        if (t == "Multi-Steps,FasadDataRef") {
            const int first = in.i16();
            const int last = in.i16();
            checkRange(in.r, first, last, 0, 5, "facade-type references");
            for (int i = first; i <= last; ++i)
                c.FasadDataRef[static_cast<size_t>(i)] = in.i16();
        } else
            notices.push_back("CubeFileLoad unknown indata type" + t);
    }
    notices.push_back("CubeFileLoad uncorrect file end NrMaxt=" + std::to_string(budget) +
                      " Nr=" + std::to_string(r - 1));
}

void writeConstruct(Out &o, const ConstructData &c) {
    o.text(std::to_string(c.MyNr));
    o.text("ConstructData");
    o.w.writeInt16(40);
    o.fields(tagged(c, kConstructTags));
    o.tag("CDEnd");
}

void readConstruct(In &in, ConstructData &c, std::vector<std::string> &notices) {
    c.MyNr = numberOfText(in.text());
    (void)in.text();
    const int budget = in.i16();
    for (int r = 1; r <= budget + 1 && !in.r.atEnd(); ++r) {
        const std::string t = in.text();
        if (t == "CDEnd")
            return;
        if (!in.field(t, tagged(c, kConstructTags)))
            notices.push_back("unknown indata type" + t);
    }
}

void writeFasade(Out &o, const FasadeData &f) {
    o.text(std::to_string(f.MyNr));
    o.text("FasadeData");
    o.w.writeInt16(778);
    o.str("Name", f.Name);
    o.i16("MenuType", f.MenuType);
    o.tag("Multi-Steps,Construct");
    o.w.writeInt16(1);
    o.w.writeInt16(static_cast<std::int16_t>(f.Parts.size()));
    for (const auto &p : f.Parts) {
        o.w.writeInt16(p.ConstructRef);
        o.w.writeInt16(p.ConstructMeasureType);
        o.w.writeFloat(p.ConstructPart);
    }
    o.fields(tagged(f, kFasadeTailTags));
    o.tag("FDEnd");
}

void readFasade(In &in, FasadeData &f, std::vector<std::string> &notices) {
    f.MyNr = numberOfText(in.text());
    (void)in.text();
    const int budget = in.i16();
    for (int r = 1; r <= budget + 1 && !in.r.atEnd(); ++r) {
        const std::string t = in.text();
        if (t == "FDEnd")
            return;
        if (t == "Name")
            f.Name = in.text();
        else if (t == "MenuType")
            f.MenuType = in.i16();
        else if (t == "Multi-Steps,Construct") {
            const int first = in.i16();
            const int last = in.i16();
            checkRange(in.r, first, last, 1, 255, "facade-type parts");
            f.Parts.resize(static_cast<size_t>(last));
            for (int i = first; i <= last; ++i) {
                auto &p = f.Parts[static_cast<size_t>(i - 1)];
                p.ConstructRef = in.i16();
                p.ConstructMeasureType = in.i16();
                in.within(fieldLabel("Parts", {i}), [&] { in.real(p.ConstructPart, "ConstructPart"); });
            }
        } else if (!in.field(t, tagged(f, kFasadeTailTags)))
            notices.push_back("unknown indata type" + t);
    }
}

void writeLeakage(Out &o, const LeakageData &l) {
    o.text(std::to_string(l.MyNr));
    o.text("ConstructData");
    o.w.writeInt16(40);
    o.fields(tagged(l, kLeakageTags));
    o.tag("LDEnd");
}

void readLeakage(In &in, LeakageData &l, std::vector<std::string> &notices) {
    l.MyNr = numberOfText(in.text());
    (void)in.text();
    const int budget = in.i16();
    for (int r = 1; r <= budget + 1 && !in.r.atEnd(); ++r) {
        const std::string t = in.text();
        if (t == "LDEnd")
            return;
        if (!in.field(t, tagged(l, kLeakageTags)))
            notices.push_back("LeakageFileLoad unknown indata type" + t);
    }
}

void writeWall(Out &o, const WallClass &w, const std::string &name) {
    o.str("Name", name);
    o.fields(wallFields(w));
    o.tag("GPCversEnd");
}

// The facade record's values after its "Name" tag and name, which the sums reader has taken.
void readWallBody(In &in, WallClass &w, std::vector<std::string> &notices) {
    while (!in.r.atEnd()) {
        const std::string t = in.text();
        if (t == "GPCversEnd")
            return;
        if (!in.field(t, wallFields(w))) {
            notices.push_back("WallClass FileLoad unknown indata type" + t);
            return;
        }
    }
    notices.push_back("GraphResultClass uncorrect file end NrMaxt= Nr=");
}

void writeSums(Out &o, const GraphResultClass &g) {
    o.i16("MyNr", g.MyNr);
    o.str("Name", g.Name);
    for (int k = 0; k <= 5; ++k)
        writeWall(o, g.Fasade[static_cast<size_t>(k)], g.Name + ":Fasad:" + std::to_string(k));
    o.tag("Multi-Steps,RevideratData");
    o.w.writeInt16(0);
    o.w.writeInt16(25);
    for (size_t i = 0; i <= 25; ++i)
        o.w.writeInt16(g.RevideratData[i]);
    o.fields(tagged(g, kSumTags));
    o.tag("GPCverEnd");
}

void readSums(In &in, GraphResultClass &g, std::vector<std::string> &notices) {
    bool ownName = false;
    while (!in.r.atEnd()) {
        const std::string t = in.text();
        if (t == "GPCverEnd")
            return;
        if (t == "MyNr") {
            g.MyNr = in.i16();
        } else if (t == "Name") {
            const std::string name = in.text();
            // The record's own name comes first; a name ending in ":Fasad:k" opens facade record k.
            const std::string marker = ":Fasad:";
            const size_t at = name.rfind(marker);
            if (ownName && at != std::string::npos && at + marker.size() + 1 == name.size() &&
                name.back() >= '0' && name.back() <= '5') {
                const int k = name.back() - '0';
                in.within(fieldLabel("Fasade", {k}),
                          [&] { readWallBody(in, g.Fasade[static_cast<size_t>(k)], notices); });
            } else {
                g.Name = name;
                ownName = true;
            }
        } else if (t == "Multi-Steps,RevideratData") {
            const int first = in.i16();
            const int last = in.i16();
            checkRange(in.r, first, last, 0, 25, "revision values");
            for (int i = first; i <= last; ++i)
                g.RevideratData[static_cast<size_t>(i)] = in.i16();
        } else {
            in.field(t, tagged(g, kSumTags)); // an unknown tag is passed over
        }
    }
    notices.push_back("GraphResultClass uncorrect file end NrMaxt=0 Nr=0");
}

} // namespace

std::string Chiff(const std::string &direction, std::string &password) {
    if (direction == "Save") {
        const std::string ansi = plat::utf8ToCp1252(password);
        if (ansi.size() > 24)
            throw vb::InvalidProcedureCall();
        const std::string padded = padLeft(ansi);
        password = plat::cp1252ToUtf8(padded);
        std::string out(24, '\0');
        for (int i = 1; i <= 24; ++i)
            out[static_cast<size_t>(i - 1)] = static_cast<char>(
                static_cast<unsigned char>(padded[static_cast<size_t>(savePosition(i) - 1)]) - kShift);
        return plat::cp1252ToUtf8(out);
    }
    if (direction == "Read") {
        std::string ansi = plat::utf8ToCp1252(password);
        if (ansi.size() > 24)
            ansi = ansi.substr(0, 24);
        const std::string padded = padLeft(ansi);
        std::string out(24, '\0');
        for (int k = 1; k <= 24; ++k)
            out[static_cast<size_t>(k - 1)] = static_cast<char>(
                static_cast<unsigned char>(padded[static_cast<size_t>(readPosition(k) - 1)]) + kShift);
        password = plat::cp1252ToUtf8(out);
        return password;
    }
    return {};
}

void QELArchFile::NewSet() {
    *this = QELArchFile{};
    EditRights = 1;
}

std::int16_t QELArchFile::Fileing(plat::BinaryWriter *out, plat::BinaryReader *in,
                                  const std::string &direction) {
    std::string d = direction;
    std::transform(d.begin(), d.end(), d.begin(), [](unsigned char c) { return std::tolower(c); });
    if (d == "save") {
        if (out)
            Save(*out);
        return 0;
    }
    return in ? Load(*in) : 0;
}

void QELArchFile::Save(plat::BinaryWriter &w) {
    Out o{w};
    o.text(MyID);
    o.text(MallName);
    w.writeInt32(kundnr);
    w.writeInt16(250);
    w.writeInt16(EditRights);
    o.text(Owner);
    const std::string scrambled = plat::utf8ToCp1252(Chiff("Save", Password));
    for (int i = 0; i < 22; ++i)
        w.writeByte(static_cast<std::uint8_t>(scrambled[static_cast<size_t>(i)]));
    o.text(Owner1);
    o.text(Owner2);
    o.text(Owner3);
    o.tag("Multi-Steps,Description");
    w.writeInt16(0);
    w.writeInt16(11);
    for (const std::string &s : Description)
        o.text(s);
    auto list = [&](const char *tag, int count, size_t size, auto &&write) {
        o.tag(tag);
        w.writeInt16(static_cast<std::int16_t>(count));
        for (int i = 1; i <= count; ++i) {
            if (static_cast<size_t>(i) >= size)
                throw vb::RuntimeError(91, "Object variable or With block variable not set");
            write(i);
        }
    };
    list("CubeList", CubeNr, Cube.size(), [&](int i) { writeCube(o, Cube[static_cast<size_t>(i)]); });
    list("ConstructList", ConstructNr, Construct.size(),
         [&](int i) { writeConstruct(o, Construct[static_cast<size_t>(i)]); });
    list("FasadeDataList", FasadeDataNr, FasadeDataList.size(),
         [&](int i) { writeFasade(o, FasadeDataList[static_cast<size_t>(i)]); });
    list("LeakageList", LeakageNr, Leakage.size(),
         [&](int i) { writeLeakage(o, Leakage[static_cast<size_t>(i)]); });
    o.tag("Verification");
    writeSums(o, Rev);
    o.i32("UserRights", UserRights);
    o.i32("Classic", Classic);
    o.i32("ClimateRights", ClimateRights);
    o.i32("LockMall", LockMall);
    o.i32("HvacTypeRights", HvacTypeRights);
    o.i32("HvacTempMaxRights", HvacTempMaxRights);
    o.i32("HvacTempMinRights", HvacTempMinRights);
    o.i32("HvacTempSetRights", HvacTempSetRights);
    o.i32("HvacTempF1Rights", HvacTempF1Rights);
    o.i32("HvacTempF2Rights", HvacTempF2Rights);
    o.i32("GraphicRights", GraphicRights);
    o.i16("Lot_LockData", Lot_LockData);
    o.str("Lot_BackPicture", Lot_BackPicture);
    o.i16("Lot_UseBackPicture", Lot_UseBackPicture);
    o.f32("Lot_Length", Lot_Length);
    o.f32("Lot_Width", Lot_Width);
    o.i16("Lot_ShowDirection", Lot_ShowDirection);
    o.f32("Lot_Direction", Lot_Direction);
    o.f32("Lot_Grid", Lot_Grid);
    o.f32("Lot_GridDraw", Lot_GridDraw);
    o.i16("Lot_GridDrawThick", Lot_GridDrawThick);
    o.str("FileId", FileId);
    o.str("SubDate", dateText(SubDate));
    o.str("SubName", SubName);
    o.str("SubDescript", SubDescript);
    o.tag("Multi-Steps,CombiData");
    w.writeInt16(1);
    w.writeInt16(CombiDataNr);
    for (int i = 1; i <= CombiDataNr; ++i)
        w.writeInt16(static_cast<size_t>(i) < CombiData.size() ? CombiData[static_cast<size_t>(i)] : 0);
    o.tag("EndQELArchFile");
    LockMall = 1;
}

namespace {

// The block's single settings: the rights, the lot and the file's identity. False for another tag.
bool readSettingTag(In &in, const std::string &tag, QELArchFile &n) {
    if (tag == "UserRights") {
        n.UserRights = in.i32();
    } else if (tag == "Classic") {
        n.Classic = in.i32();
    } else if (tag == "ClimateRights") {
        n.ClimateRights = in.i32();
    } else if (tag == "LockMall") {
        n.LockMall = in.i32();
    } else if (tag == "HvacTypeRights") {
        n.HvacTypeRights = in.i32();
    } else if (tag == "HvacTempMaxRights") {
        n.HvacTempMaxRights = in.i32();
    } else if (tag == "HvacTempMinRights") {
        n.HvacTempMinRights = in.i32();
    } else if (tag == "HvacTempSetRights") {
        n.HvacTempSetRights = in.i32();
    } else if (tag == "HvacTempF1Rights") {
        n.HvacTempF1Rights = in.i32();
    } else if (tag == "HvacTempF2Rights") {
        n.HvacTempF2Rights = in.i32();
    } else if (tag == "GraphicRights") {
        n.GraphicRights = in.i32();
    } else if (tag == "Lot_LockData") {
        n.Lot_LockData = in.i16();
    } else if (tag == "Lot_BackPicture") {
        n.Lot_BackPicture = in.text();
    } else if (tag == "Lot_UseBackPicture") {
        n.Lot_UseBackPicture = in.i16();
    } else if (tag == "Lot_Length") {
        in.real(n.Lot_Length, "Lot_Length");
    } else if (tag == "Lot_Width") {
        in.real(n.Lot_Width, "Lot_Width");
    } else if (tag == "Lot_ShowDirection") {
        n.Lot_ShowDirection = in.i16();
    } else if (tag == "Lot_Direction") {
        in.real(n.Lot_Direction, "Lot_Direction");
    } else if (tag == "Lot_Grid") {
        in.real(n.Lot_Grid, "Lot_Grid");
    } else if (tag == "Lot_GridDraw") {
        in.real(n.Lot_GridDraw, "Lot_GridDraw");
    } else if (tag == "Lot_GridDrawThick") {
        n.Lot_GridDrawThick = in.i16();
    } else if (tag == "FileId") {
        n.FileId = in.text();
    } else if (tag == "SubDate") {
        n.SubDate = dateOfText(in.text());
    } else if (tag == "SubName") {
        n.SubName = in.text();
    } else if (tag == "SubDescript") {
        n.SubDescript = in.text();
    } else {
        return false;
    }
    return true;
}

} // namespace

std::int16_t QELArchFile::Load(plat::BinaryReader &r, RejectedValues *rejected) {
    RejectedValues found; // named only when the whole block reads
    found.taken = rejected != nullptr ? rejected->taken : nullptr;
    const std::size_t firstTaken = takenCount(&found);
    In in{r, &found};
    // A block of another kind leaves the open drawing as it is.
    const std::string id = in.text();
    if (id != "A1") {
        Notices.assign(1, "Detta är ej en giltig QELArch fil. " + id);
        return 1;
    }
    QELArchFile n = *this;
    n.Notices.clear();
    // The reset that precedes the lists: one new body, construction and facade type; no leakage.
    n.CubeNr = 1;
    n.Cube.assign(2, CubeClass{});
    n.ConstructNr = 1;
    n.Construct.assign(2, ConstructData{});
    n.FasadeDataNr = 1;
    n.FasadeDataList.assign(2, FasadeData{});
    n.LeakageNr = 0;
    n.Leakage.assign(2, LeakageData{});
    n.MallName = in.text();
    n.kundnr = in.i32();
    const int budget = in.i16();
    if (budget + 100 > 32767)
        throw vb::Overflow();
    const int maxTags = budget + 100;
    n.EditRights = in.i16();
    n.Owner = in.text();
    std::string stored = plat::cp1252ToUtf8(r.readBytes(22, kStrict));
    n.Password = Chiff("Read", stored);
    n.Owner1 = in.text();
    n.Owner2 = in.text();
    n.Owner3 = in.text();
    auto readList = [&](int count, int highest, const char *what, const char *name, auto &list, auto &&read) {
        checkRange(r, 0, count, 0, highest, what);
        if (list.size() < static_cast<size_t>(count) + 1)
            list.resize(static_cast<size_t>(count) + 1);
        for (int i = 1; i <= count; ++i)
            in.within(fieldLabel(name, {i}), [&] { read(list[static_cast<size_t>(i)]); });
    };
    bool ended = false;
    for (int t = 1; t <= maxTags + 1; ++t) {
        const std::string tag = in.text();
        if (tag == "EndQELArchFile") {
            ended = true;
            break;
        }
        if (tag == "Multi-Steps,Description") {
            const int first = in.i16();
            const int last = in.i16();
            checkRange(r, first, last, 0, 11, "description texts");
            for (int i = first; i <= last; ++i)
                n.Description[static_cast<size_t>(i)] = in.text();
        } else if (tag == "CubeList") {
            n.CubeNr = in.i16();
            readList(n.CubeNr, kLastListItem, "bodies", "Cube", n.Cube,
                     [&](CubeClass &c) { readCube(in, c, n.Notices); });
        } else if (tag == "ConstructList") {
            n.ConstructNr = in.i16();
            readList(n.ConstructNr, kLastListItem, "constructions", "Construct", n.Construct,
                     [&](ConstructData &c) { readConstruct(in, c, n.Notices); });
        } else if (tag == "FasadeDataList") {
            n.FasadeDataNr = in.i16();
            readList(n.FasadeDataNr, kLastListItem, "facade types", "FasadeDataList", n.FasadeDataList,
                     [&](FasadeData &f) { readFasade(in, f, n.Notices); });
        } else if (tag == "LeakageList") {
            n.LeakageNr = in.i16();
            readList(n.LeakageNr, kLastLeakage, "leakage descriptions", "Leakage", n.Leakage,
                     [&](LeakageData &l) { readLeakage(in, l, n.Notices); });
        } else if (tag == "Verification") {
            in.within("Rev", [&] { readSums(in, n.Rev, n.Notices); });
        } else if (readSettingTag(in, tag, n)) {
        } else if (tag == "Multi-Steps,CombiData") {
            const int first = in.i16();
            n.CombiDataNr = in.i16();
            checkRange(r, first, n.CombiDataNr, 1, kLastListItem, "combination data");
            if (n.CombiData.size() < static_cast<size_t>(n.CombiDataNr) + 1)
                n.CombiData.resize(static_cast<size_t>(n.CombiDataNr) + 1, 0);
            for (int i = first; i <= n.CombiDataNr; ++i)
                n.CombiData[static_cast<size_t>(i)] = in.i16();
        } else {
            // The values that follow an unknown entry cannot be told from tags.
            damaged(r, "unknown entry \"" + tag + "\"");
        }
        if (r.atEnd())
            break;
    }
    if (!ended)
        damaged(r, "the block ends without its end mark");
    n.LockMall = 1;
    // The lists' entries move along with their tables; the drawing's own values are taken here.
    movedTaken(&found, firstTaken, &n, this, sizeof n);
    *this = std::move(n);
    if (rejected != nullptr)
        rejected->insert(rejected->end(), found.begin(), found.end());
    return 0;
}

} // namespace qel
