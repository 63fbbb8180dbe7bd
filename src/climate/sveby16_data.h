#pragma once
// The built-in catalogue of the 310 sites of the 2016 standard-climate set: county, name, position,
// climate zone, the site's own hourly file and the reference site that serves it, and the radiation
// correction of a site against its reference.
#include "climate/climate_tables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qel {

class ClimateHost;

class SVEBY16_DataClass {
public:
    static constexpr int MinIndex = -15;
    static constexpr int MaxIndex = 315;

    // Builds the catalogue and finds every site's hourly file in dataRoot/Climate/Sveby16. Sites without
    // a file are listed in MissingSites() and have an empty Filename; nothing ends the program.
    explicit SVEBY16_DataClass(const std::string &dataRoot);

    std::string FilePlace; // folder of the hourly files, ending in a separator
    std::int16_t NrOfSite = 0;
    std::int16_t NrOfRef = 0;

    // Getters by site index -15..315 (reference k at -k); another index raises vb::SubscriptOutOfRange.
    std::string SiteName(int nr) const;
    std::string Filename(int nr) const;
    float RadCorrection(int RT) const;
    std::string Lan(int nr) const;
    float BBR(int nr) const;
    float Latitude(int nr) const;
    float Longitud(int nr) const; // degrees east
    std::string QEL_Name(int nr) const;
    std::int32_t QEL_NR(int nr) const;
    std::string SVEBY_Name(int nr) const;

    float GetDistance(int SelSiteIndex, int SelRefSite) const;
    float GetDistanceFromLatAndLong(float Latitude, float Longitude, int SelSiteIndex) const;
    // Appends a site; host (may be null) shows the message about a reference file number that reads 0.
    void SetData(std::int16_t NrOfFile, const std::string &Name, float Latitud, float Longitud,
                 const std::string &Lan, std::int16_t BBR, std::int16_t Ref, const std::string &RefName_SVEBY,
                 const std::string &RefName_QEL, ClimateHost *host = nullptr);
    static std::string RemoveSwedSign(const std::string &Name);
    std::int16_t SelSiteFromLatAndLong(float Latitude, float Longitude) const;
    // The number of the nearest reference of site i (1..NrOfRef).
    int NearestReference(int i) const;

    // Reads the site's and its reference's hourly files and sets RadCorrection. The site's reading puts
    // its hours and statistics into tables; both readings write target, the reference's last. Throws
    // when the site's file is damaged or gives no hours; RadCorrection then stays as it was.
    void CalcCorr(int Index, ClimateHost &host, ClimateTables &tables, DayPartTemperatures &target);

    // Sites whose hourly file was not found at creation, as "Site <name> do not have any file!" names them.
    const std::vector<std::string> &MissingSites() const { return missing_; }
    bool SiteAvailable(int nr) const { return !Filename(nr).empty(); }

private:
    struct Site {
        std::string SiteName;
        float Latitude = 0;
        float Longitud = 0;
        std::string Lan;
        std::int16_t BBR = 0;
        std::int16_t Ref = 0;
        std::string QEL_Name;
        std::int32_t QEL_NR = 0;
        std::string SVEBY_Name;
        std::string Filename;
    };
    const Site &site(int nr) const;
    Site &site(int nr);
    void findFiles();

    std::vector<Site> sites_ = std::vector<Site>(MaxIndex - MinIndex + 1);
    float radCorrection_[2] = {1.0f, 1.0f};
    std::vector<std::string> missing_;
};

} // namespace qel
