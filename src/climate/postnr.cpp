/*
 * Reads the place database, fills list boxes from it and finds records in it again. A load builds
 * a separate set of tables that replaces the current one only after the whole file has parsed, so
 * lookups never see a half-read database. Records are numbered from 1, and the text lookups scan
 * upwards and answer the lowest matching record, or 0 for none. List texts and lookups share the
 * same builders, such as townKey, so a changed format must change on both sides. Two sort orders
 * are in use: plain character codes, and the place collation defined by TextAfter.
 */
#include "climate/postnr.h"

#include "common/finite_read.h"

#include "climate/climate_files.h"
#include "climate/climate_text.h"
#include "climate/place_list.h"
#include "platform/binary_io.h"
#include "platform/cp1252.h"
#include "platform/paths.h"
#include "platform/vb.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace qel {

namespace {

// Plain character-code order: the Windows-1252 bytes compared as unsigned numbers.
bool codeLess(const std::string &a, const std::string &b) {
    // Converting first gives one byte per character. The unsigned cast matters for the Swedish
    // letters: Ä is byte 196, but as a signed char it would be -60 and sort before A instead of
    // after Z.
    std::string ca = plat::utf8ToCp1252(a), cb = plat::utf8ToCp1252(b);
    return std::lexicographical_compare(ca.begin(), ca.end(), cb.begin(), cb.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

// Ascending in the place collation: repeatedly the first untaken entry, replaced by every later untaken
// entry that sorts strictly before it; equal entries keep their order.
std::vector<std::string> placeSorted(const std::vector<std::string> &entries) {
    // std::sort cannot take over here. TextAfter treats a text and its own prefix as equal, so AB
    // ties with both ABC and ABD although ABC sorts before ABD, and the standard sorts require
    // that ties carry over.
    std::vector<std::string> out;
    std::vector<bool> taken(entries.size(), false);
    for (size_t n = 0; n < entries.size(); ++n) {
        size_t candidate = 0;
        // At step n exactly n entries are taken, so an untaken one exists and the scan stays
        // inside the vector.
        while (taken[candidate])
            ++candidate;
        for (size_t j = candidate + 1; j < entries.size(); ++j)
            if (!taken[j] && PostNr_Class::TextAfter(entries[candidate], entries[j]))
                candidate = j;
        taken[candidate] = true;
        out.push_back(entries[candidate]);
    }
    return out;
}

void fill(PlaceList &list, const std::vector<std::string> &entries) {
    list.clear();
    for (const std::string &e : entries)
        list.addItem(e);
}

// The set only remembers what was seen; the order comes from the input. B, A, B gives B, A.
std::vector<std::string> distinctInOrder(const std::vector<std::string> &entries) {
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const std::string &e : entries)
        if (seen.insert(e).second)
            out.push_back(e);
    return out;
}

} // namespace

// Both tables are allocated before the body runs, since the two calls in it write to them. The
// result of GetList is ignored: after a failed read the object still exists, with all three counts
// at 0.
PostNr_Class::PostNr_Class(std::string fileDir, std::string filename)
    : FileDir(std::move(fileDir)), Filename(std::move(filename)), t_(std::make_unique<Tables>()),
      municipalities_(std::make_unique<vb::OffsetArray<Municipality, 1, MaxMunicipalities>>()) {
    FillMunicipalityTable();
    GetList();
}

PostNr_Class::~PostNr_Class() = default;

void PostNr_Class::AddMunicipality(const char *county, const char *name) {
    // The row is looked up before the count moves, so a lookup that throws leaves the count at the
    // last filled row.
    Municipality &row = municipalities_->at(MunicipalityCount + 1);
    ++MunicipalityCount;
    row.county = county;
    row.name = name;
}

bool PostNr_Class::GetList() {
    // Result and LoadError are read together: false with an empty text means no file was found,
    // false with a text means a damaged file, and true with a text means the data was loaded but
    // some coordinates were left out.
    LoadError.clear();
    auto path = climfiles::resolveNoCase(FileDir + "/" + Filename);
    if (!path)
        return false;
    auto fault = [&](const std::string &what) {
        LoadError = "The place database " + path->string() + " is damaged: " + what + ".";
        return false;
    };
    try {
        plat::BinaryReader file = plat::BinaryReader::fromFile(*path);
        using plat::ReadMode;
        // Everything is parsed into this copy. Any early return or exception drops it and leaves
        // t_ and the counts alone.
        auto fresh = std::make_unique<Tables>();
        auto readName = [&]() {
            // A name is a 16-bit byte count followed by that many bytes; a count of 0 gives an
            // empty name.
            std::int16_t n = file.readInt16(ReadMode::Strict);
            if (n < 0)
                throw plat::ReadError("negative name length");
            std::string bytes = file.readBytes(static_cast<size_t>(n), ReadMode::Strict);
            for (char &b : bytes) {
                // The byte is widened as unsigned so that the range check works. A stored 70
                // becomes 77, the letter M; 248 becomes 255, the highest code allowed, and 249 is
                // refused.
                int code = static_cast<unsigned char>(b) + kAsBinNameOffset;
                if (code > 255)
                    throw plat::ReadError("invalid character in a name");
                b = static_cast<char>(code);
            }
            return plat::cp1252ToUtf8(bytes);
        };
        // The order of the reads is the file format: county count and names, town count and names,
        // record count, then for each record county, town, latitude, longitude and postal number.
        // Moving one read shifts all that follow.
        std::int16_t lanLength = file.readInt16(ReadMode::Strict);
        if (lanLength < 0 || lanLength > MaxLan)
            return fault("the county count " + std::to_string(lanLength) + " lies outside 0 to " +
                         std::to_string(MaxLan));
        for (int i = 1; i <= lanLength; ++i)
            fresh->LanName[i] = readName();
        std::int16_t ortLength = file.readInt16(ReadMode::Strict);
        if (ortLength < 0 || ortLength > MaxOrt)
            return fault("the town count " + std::to_string(ortLength) + " lies outside 0 to " +
                         std::to_string(MaxOrt));
        for (int i = 1; i <= ortLength; ++i)
            fresh->OrtName[i] = readName();
        std::int32_t antal = file.readInt32(ReadMode::Strict);
        RejectedValues rejected;
        // Each limit equals the top index of its arrays, so a count that passes can index them
        // directly.
        if (antal < 0 || antal > MaxPost)
            return fault("the record count " + std::to_string(antal) + " lies outside 0 to " +
                         std::to_string(MaxPost));
        for (int r = 1; r <= antal; ++r) {
            std::int16_t lan = file.readInt16(ReadMode::Strict);
            std::int16_t ort = file.readInt16(ReadMode::Strict);
            // Checked here because lanOf and ortOf later use these numbers as indexes into the
            // name tables. Index 0 is refused too, as the names start at 1.
            if (lan < 1 || lan > lanLength || ort < 1 || ort > ortLength)
                return fault("record " + std::to_string(r) + " names county " + std::to_string(lan) +
                             " and town " + std::to_string(ort) + ", which the file does not hold");
            fresh->PostLan[r] = lan;
            fresh->PostOrt[r] = ort;
            // A coordinate that is not a number stays 0, far from every place the program looks near.
            takeFinite(fresh->PostLatitude[r], file.readFloat(ReadMode::Strict), &rejected, "PostLatitude",
                       r);
            takeFinite(fresh->PostLongitude[r], file.readFloat(ReadMode::Strict), &rejected, "PostLongitude",
                       r);
            fresh->PostNumber[r] = file.readInt32(ReadMode::Strict);
        }
        // Rejected coordinates do not fail the load; the text is set and the new tables are still
        // taken.
        if (!rejected.empty())
            LoadError = "The place database " + path->string() +
                        " holds values that are not numbers; they were not taken:" + rejectedLines(rejected);
        // Tables and counts change together, after the last step that can fail. Taking a count
        // earlier would let the loops run over rows the old tables do not hold.
        t_ = std::move(fresh);
        LanLength = lanLength;
        OrtLength = ortLength;
        Antal = antal;
        return true;
    } catch (const std::exception &e) {
        return fault(e.what());
    }
}

// Two steps: the record gives the county's index, which gives the name. Row 0 exists but is never
// loaded, so the 0 of a failed lookup gives an empty name.
std::string PostNr_Class::lanOf(std::int32_t ID) const {
    return t_->LanName.at(t_->PostLan.at(ID));
}

std::string PostNr_Class::ortOf(std::int32_t ID) const {
    return t_->OrtName.at(t_->PostOrt.at(ID));
}

// The county is part of the key so that towns of the same name in different counties stay apart.
std::string PostNr_Class::townKey(std::int32_t ID) const {
    return ortOf(ID) + " (" + lanOf(ID) + ")";
}

std::int32_t PostNr_Class::postNumber(std::int32_t ID) const {
    return t_->PostNumber.at(ID);
}

void PostNr_Class::Write_AskList(PlaceList &list) const {
    std::vector<std::string> entries;
    for (int row = 1; row <= MunicipalityCount; ++row)
        entries.push_back(municipalityName(row) + " ( " + municipalityCounty(row) + ")");
    entries = distinctInOrder(entries);
    std::stable_sort(entries.begin(), entries.end(), codeLess);
    fill(list, entries);
}

void PostNr_Class::WriteAll_City(PlaceList &list) const {
    std::vector<std::string> entries;
    for (int r = 1; r <= Antal; ++r)
        entries.push_back(townKey(r));
    // A town has one record per postal code, so three records of one town give the same key three
    // times and one list entry.
    entries = distinctInOrder(entries);
    std::stable_sort(entries.begin(), entries.end(), codeLess);
    fill(list, entries);
}

void PostNr_Class::Write_PostNr(PlaceList &list) const {
    // Neither sorted nor stripped of duplicates: entry i is record i + 1, and SetPostNrInList
    // relies on that.
    list.clear();
    for (int r = 1; r <= Antal; ++r)
        list.addItem(std::to_string(postNumber(r)));
}

void PostNr_Class::Write_Lan(PlaceList &list) const {
    std::vector<std::string> entries;
    for (int i = 1; i <= LanLength; ++i)
        entries.push_back(t_->LanName[i]);
    // The place collation puts Å before Ä, as in the Swedish alphabet; the code order of the town
    // lists has Ä (196) before Å (197).
    fill(list, placeSorted(entries));
}

std::int32_t PostNr_Class::Write_SelOrt(PlaceList &list, const std::string &county) const {
    std::vector<std::string> entries;
    for (int r = 1; r <= Antal; ++r)
        if (lanOf(r) == county)
            entries.push_back(ortOf(r));
    entries = distinctInOrder(entries);
    if (entries.size() > 9999)
        entries.resize(9999);
    fill(list, placeSorted(entries));
    return 0;
}

// Selects the first entry that text does not sort after. Since a prefix counts as equal, "Lu"
// stops at an entry "Luleå" if nothing earlier stops it.
void PostNr_Class::GetCityInList(PlaceList &list, const std::string &text) {
    const int n = list.count();
    if (n == 0)
        return;
    int index = n - 1; // a text that sorts after every entry goes to the last one
    for (int i = 0; i < n; ++i)
        if (!TextAfter(text, list.item(i))) {
            index = i;
            break;
        }
    // The flag is up only during the selection, so code that runs because of the change can tell
    // it from a user's choice.
    DontUpdate = true;
    list.setSelectedIndex(index);
    DontUpdate = false;
}

void PostNr_Class::SetCityInList(PlaceList &list, std::int32_t ID) {
    GetCityInList(list, townKey(ID));
}

void PostNr_Class::SetPostNrInList(PlaceList &list, std::int32_t ID) {
    // The number is looked up again, so records sharing a postal number all select the first: if
    // records 5 and 9 share one, ID 9 selects index 4.
    std::int32_t n = GetIdfromPostNrList(std::to_string(postNumber(ID)));
    DontUpdate = true;
    list.setSelectedIndex(n - 1);
    DontUpdate = false;
}

void PostNr_Class::SetHirarkiInList(PlaceList &list, PlaceList &l2, std::int32_t ID,
                                    const std::function<void()> &yield) {
    const std::string county = lanOf(ID);
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i) == county) {
            list.setSelectedIndex(i);
            break;
        }
    // The town is searched only after yield, because until then l2 may still list the towns of
    // another county. A name that is not found leaves that list's selection unchanged.
    if (yield)
        yield();
    const std::string town = ortOf(ID);
    for (int i = 0; i < l2.count(); ++i)
        if (l2.item(i) == town) {
            l2.setSelectedIndex(i);
            break;
        }
}

std::int32_t PostNr_Class::GetNearestCity(float Latitude, float Longitude) const {
    // The factor 4 under the root makes a degree of latitude count twice a degree of longitude,
    // which is about right at 60 degrees north. Differences of 0.1 in latitude and 0.15 in
    // longitude give the root of 0.04 + 0.0225, or 0.25.
    auto distance = [&](int r) {
        double dLat = static_cast<double>(t_->PostLatitude[r]) - Latitude;
        double dLon = static_cast<double>(t_->PostLongitude[r]) - Longitude;
        return static_cast<float>(std::sqrt(4 * dLat * dLat + dLon * dLon));
    };
    // Record 1 is the starting candidate and only a strictly smaller distance replaces it, so ties
    // keep the lowest record. With Antal at 0 the answer is still 1, not 0.
    std::int32_t best = 1;
    float d = distance(1);
    for (int r = 1; r <= Antal; ++r) {
        float dr = distance(r);
        if (dr < d) {
            best = r;
            d = dr;
        }
    }
    return best;
}

std::int32_t PostNr_Class::GetIdfromCityList(const std::string &TextIn) const {
    for (int r = 1; r <= Antal; ++r)
        if (townKey(r) == TextIn)
            return r;
    return 0;
}

std::int32_t PostNr_Class::GetIdfromPostNrList(const std::string &TextIn) const {
    // Compared as text, so the input must be the plain digits: "123 45" does not match 12345.
    for (int r = 1; r <= Antal; ++r)
        if (std::to_string(postNumber(r)) == TextIn)
            return r;
    return 0;
}

std::int32_t PostNr_Class::GetIdfromHirarki(const std::string &TextIn_Lan,
                                            const std::string &TextIn_City) const {
    for (int r = 1; r <= Antal; ++r)
        if (lanOf(r) == TextIn_Lan && ortOf(r) == TextIn_City)
            return r;
    return 0;
}

std::string PostNr_Class::GetInfo(std::int32_t ID, std::string_view decimalSign) const {
    return "Vald ort\rLän : " + lanOf(ID) + "\rOrt : " + ortOf(ID) +
           "\rLatitud : " + vb::CStr(GetLatitude(ID), decimalSign) +
           "\rLongitud : " + vb::CStr(Getlongitud(ID), decimalSign) +
           "\rPostnummer : " + std::to_string(postNumber(ID));
}

float PostNr_Class::GetLatitude(std::int32_t ID) const {
    return t_->PostLatitude.at(ID);
}

float PostNr_Class::Getlongitud(std::int32_t ID) const {
    return t_->PostLongitude.at(ID);
}

// Gives the 1-based rank in the alphabet, ignoring case: 0 is 1, A is 11, Å is 37 and Ö is 39.
// Positions outside the text and characters outside the alphabet give 0, so a space and a hyphen
// rank alike. Working in UTF-32 makes Å one position, not two.
std::int16_t PostNr_Class::CharOf(const std::string &Text, int Position) {
    static const std::u32string alphabet = U"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ";
    std::u32string text = climtext::toU32(Text);
    if (Position < 1 || Position > static_cast<int>(text.size()))
        return 0;
    std::u32string upper =
        climtext::toU32(climtext::upperCase(climtext::toUtf8(text.substr(Position - 1, 1))));
    size_t p = alphabet.find(upper[0]);
    return p == std::u32string::npos ? 0 : static_cast<std::int16_t>(p + 1);
}

bool PostNr_Class::TextAfter(const std::string &Text1, const std::string &Text2) {
    if (Text1.empty())
        return false;
    if (Text2.empty())
        return true;
    const int n1 = static_cast<int>(climtext::toU32(Text1).size());
    const int n2 = static_cast<int>(climtext::toU32(Text2).size());
    int p = 1;
    while (p <= n1 && p <= n2 && CharOf(Text1, p) == CharOf(Text2, p))
        ++p;
    // One text ended without a difference. Stepping back to the last shared position compares two
    // equal ranks, so the answer is false both ways for "Lund" and "Lunda". "Lund" against "Luleå"
    // stops at position 3 instead, where N (24) exceeds L (22).
    if (p > n1 || p > n2)
        --p;
    return CharOf(Text1, p) > CharOf(Text2, p);
}

} // namespace qel
