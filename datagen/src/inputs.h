#pragma once
// The committed input tables of the generator (datagen/inputs), read into plain values. A table that is
// missing, incomplete or holds a value that is not a number stops the generator with the file and line.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace climgen {

using Monthly = std::array<double, 12>;

// The normals of one site that has its own weather (the references and Borlänge).
struct SiteNormals {
    std::string name;
    Monthly tmean{};  // °C
    Monthly trange{}; // K
    Monthly ghi{};    // kWh/m²
    double ghiYear = 0;
    double design = 0; // °C
};

struct Model {
    Monthly anomalySd{};
    Monthly anomalyClearness{};
    Monthly latitudeGradient{};
    Monthly winterWeight{}; // 0..1: how far a month follows a site's design temperature, not its latitude
    double designGradient = 0;
    double anomalyPersistence = 0;
    double hourlyNoiseSd = 0;
    double hourlyNoisePersistence = 0;
    double clearnessPersistence = 0;
    double clearnessSpread = 0;
    double rangeClearnessGain = 0;
    double weatherPersistence = 0;
};

struct SitePosition {
    int nr = 0;
    std::string site;
    std::string place;
    double latitude = 0;  // degrees north
    double longitude = 0; // degrees east
    double design = 0;    // one-day design temperature of its place, °C
};

struct OldSite {
    int nr = 0;
    std::string file;
    double latitude = 0;
    double longitudeStored = 0; // east negative
    double annualMean = 0;
    std::string normalsOf;
};

struct Inputs {
    std::vector<SiteNormals> normals;
    Model model;
    std::vector<SitePosition> positions; // catalogue order
    std::vector<OldSite> oldSites;

    const SiteNormals &normalsOf(const std::string &name) const;
    const SitePosition &positionOf(const std::string &name) const; // first site of that name
};

// Reads climate-normals.tsv, model.tsv, site-coordinates.tsv, dvut-places.csv and old-sites.tsv of the
// folder.
// Throws std::runtime_error naming the file and line.
Inputs readInputs(const std::filesystem::path &folder);

} // namespace climgen
