#pragma once
// The place database behind the place lookup window: Swedish counties, towns and postal codes with the
// position of every postal code, read from the binary file as.bin, and the built-in table of
// municipalities by county. It fills list boxes, finds a postal record from a list entry, a postal
// number, a county and town, or a point on the map, and composes a record's information text.
#include "platform/offset_array.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace qel {

class PlaceList;

// The fixed amount by which as.bin lowers the Windows-1252 code of each name character.
inline constexpr int kAsBinNameOffset = 7;

class PostNr_Class {
public:
    static constexpr int MaxLan = 25;
    static constexpr int MaxOrt = 2000;
    static constexpr int MaxPost = 20000;
    static constexpr int MaxMunicipalities = 512;

    // Fills the municipality table, then reads FileDir/Filename; a missing or damaged file leaves the
    // database empty and shows nothing (LoadError says what was wrong with a damaged one).
    explicit PostNr_Class(std::string FileDir = "C:", std::string Filename = "as.bin");
    ~PostNr_Class();

    std::int16_t LanLength = 0;
    std::int16_t OrtLength = 0;
    std::int32_t Antal = 0;
    std::string FileDir;
    std::string Filename;
    bool DontUpdate = false;
    // Why the last GetList failed on a file that is there, naming the file; empty after a good read and
    // when there is no file.
    std::string LoadError;

    // Reads the database file. Counts and indexes are checked before they index anything; on any fault
    // the answer is false and the tables keep what they held before.
    bool GetList();

    void Write_AskList(PlaceList &list) const;
    void WriteAll_City(PlaceList &list) const;
    void Write_City(PlaceList &list) const { WriteAll_City(list); }
    void Write_PostNr(PlaceList &list) const;
    void Write_Lan(PlaceList &list) const;
    std::int32_t Write_SelOrt(PlaceList &list, const std::string &county) const;

    void GetCityInList(PlaceList &list, const std::string &text);
    void SetCityInList(PlaceList &list, std::int32_t ID);
    void SetPostNrInList(PlaceList &list, std::int32_t ID);
    // Selects the record's county in list, lets yield run (the owner refills l2), then its town in l2.
    void SetHirarkiInList(PlaceList &list, PlaceList &l2, std::int32_t ID,
                          const std::function<void()> &yield = {});

    std::int32_t GetNearestCity(float Latitude, float Longitude) const;
    std::int32_t GetIdfromCityList(const std::string &TextIn) const;
    std::int32_t GetIdfromPostNrList(const std::string &TextIn) const;
    std::int32_t GetIdfromHirarki(const std::string &TextIn_Lan, const std::string &TextIn_City) const;

    // Six lines separated by a carriage return; numbers with the given decimal sign.
    std::string GetInfo(std::int32_t ID, std::string_view decimalSign = ".") const;
    float GetLatitude(std::int32_t ID) const;
    float Getlongitud(std::int32_t ID) const;

    static bool TextAfter(const std::string &Text1, const std::string &Text2);
    static std::int16_t CharOf(const std::string &Text, int Position);

    // The record's county and town names and its town key "town (county)".
    std::string lanOf(std::int32_t ID) const;
    std::string ortOf(std::int32_t ID) const;
    std::string townKey(std::int32_t ID) const;
    std::int32_t postNumber(std::int32_t ID) const;

    // The municipality table: rows 1..MunicipalityCount of (county, municipality).
    std::int16_t MunicipalityCount = 0;
    const std::string &municipalityCounty(int row) const { return municipalities_->at(row).county; }
    const std::string &municipalityName(int row) const { return municipalities_->at(row).name; }

private:
    void FillMunicipalityTable();
    void AddMunicipality(const char *county, const char *name);

    struct Tables {
        vb::OffsetArray<std::string, 0, MaxLan> LanName{};
        vb::OffsetArray<std::string, 0, MaxOrt> OrtName{};
        vb::OffsetArray<std::int16_t, 0, MaxPost> PostLan{};
        vb::OffsetArray<std::int16_t, 0, MaxPost> PostOrt{};
        vb::OffsetArray<float, 0, MaxPost> PostLatitude{};
        vb::OffsetArray<float, 0, MaxPost> PostLongitude{};
        vb::OffsetArray<std::int32_t, 0, MaxPost> PostNumber{};
    };
    struct Municipality {
        std::string county;
        std::string name;
    };
    std::unique_ptr<Tables> t_;
    std::unique_ptr<vb::OffsetArray<Municipality, 1, MaxMunicipalities>> municipalities_;
};

} // namespace qel
