/*
 * Reads the generator's five input tables into one Inputs value and stops at the first thing it
 * cannot use. readTable splits a file into rows that remember their line, number and months
 * convert the fields, and fault turns a bad one into an exception that names the place. readInputs
 * fills the tables in turn; the design temperatures must be read before the site coordinates,
 * which look them up by place number. Later code relies on the checks made here, above all on
 * positions being numbered without gaps.
 */
#include "inputs.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace climgen {

namespace {

struct Row {
    std::vector<std::string> fields;
    // Counted from 1 over all lines of the file, comments and blank lines included, so that
    // messages match what an editor shows.
    size_t line = 0;
};

std::vector<Row> readTable(const std::filesystem::path &file, char separator = '\t') {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("Cannot read " + file.string());
    std::vector<Row> rows;
    std::string text;
    size_t line = 0;
    while (std::getline(in, text)) {
        ++line;
        // The file is opened in binary mode, so a Windows line end leaves its carriage return
        // here. Left in place it would cling to the last field and make a number there unreadable.
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (text.empty() || text[0] == '#')
            continue;
        Row row;
        row.line = line;
        std::string field;
        std::istringstream split(text);
        while (std::getline(split, field, separator))
            row.fields.push_back(field);
        // getline yields no field after a final separator: "a;b;" gives two, and the empty third
        // is added here so that the column count stays right.
        if (!text.empty() && text.back() == separator)
            row.fields.emplace_back();
        rows.push_back(std::move(row));
    }
    return rows;
}

// Marked noreturn because callers go straight on to use what they have just checked, such as the
// iterator of a lookup.
[[noreturn]] void fault(const std::filesystem::path &file, size_t line, const std::string &what) {
    throw std::runtime_error(file.string() + ", line " + std::to_string(line) + ": " + what);
}

// The whole field must be a number: "4.2x" stops at the x and is refused. The index counts from 0,
// the message from 1.
double number(const std::filesystem::path &file, const Row &row, size_t i) {
    if (i >= row.fields.size())
        fault(file, row.line, "column " + std::to_string(i + 1) + " is missing");
    const std::string &s = row.fields[i];
    char *end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an older value would
    // otherwise reject a good number.
    errno = 0;
    double v = std::strtod(s.c_str(), &end);
    // An empty field needs its own test, since strtod stops at its terminating zero just as it
    // does after a complete number.
    if (s.empty() || *end != '\0' || errno != 0)
        fault(file, row.line, "\"" + s + "\" in column " + std::to_string(i + 1) + " is not a number");
    return v;
}

Monthly months(const std::filesystem::path &file, const Row &row, size_t first) {
    Monthly m{};
    for (size_t k = 0; k < 12; ++k)
        m[k] = number(file, row, first + k);
    return m;
}

} // namespace

// Returns a reference into the vector, valid as long as normals is not changed.
const SiteNormals &Inputs::normalsOf(const std::string &name) const {
    for (const SiteNormals &n : normals)
        if (n.name == name)
            return n;
    throw std::runtime_error("No normals for the site " + name);
}

const SitePosition &Inputs::positionOf(const std::string &name) const {
    for (const SitePosition &p : positions)
        if (p.site == name)
            return p;
    throw std::runtime_error("No position for the site " + name);
}

Inputs readInputs(const std::filesystem::path &folder) {
    Inputs in;

    const auto normalsFile = folder / "climate-normals.tsv";
    std::map<std::string, int> seen; // quantities found per site, as bits
    for (const Row &row : readTable(normalsFile)) {
        // The columns are site, quantity, months at 2 to 13 and the year at 14, which makes 15.
        // All kinds of row need the full width, though a design row is read only at 14.
        if (row.fields.size() < 15)
            fault(normalsFile, row.line, "a row needs site, quantity, twelve months and the year");
        const std::string &site = row.fields[0];
        const std::string &quantity = row.fields[1];
        // The rows of a site may stand apart, so it is looked up each time. The pointer is good
        // for this row only, as a later push_back can move the vector.
        SiteNormals *n = nullptr;
        for (SiteNormals &s : in.normals)
            if (s.name == site)
                n = &s;
        if (!n) {
            in.normals.push_back(SiteNormals{});
            n = &in.normals.back();
            n->name = site;
        }
        // Each quantity has a bit of its own, 1, 2, 4 or 8. A site with tmean and ghi stands at 5,
        // and a second ghi row is noticed because bit 4 is already set.
        int bit = 0;
        if (quantity == "tmean") {
            n->tmean = months(normalsFile, row, 2);
            bit = 1;
        } else if (quantity == "trange") {
            n->trange = months(normalsFile, row, 2);
            bit = 2;
        } else if (quantity == "ghi") {
            n->ghi = months(normalsFile, row, 2);
            n->ghiYear = number(normalsFile, row, 14);
            bit = 4;
        } else if (quantity == "design") {
            n->design = number(normalsFile, row, 14);
            bit = 8;
        } else {
            fault(normalsFile, row.line, "unknown quantity \"" + quantity + "\"");
        }
        if (seen[site] & bit)
            fault(normalsFile, row.line, "a second " + quantity + " row for " + site);
        seen[site] |= bit;
    }
    // 15 is 1 + 2 + 4 + 8, so a missing quantity leaves a smaller sum.
    for (const SiteNormals &n : in.normals)
        if (seen[n.name] != 15)
            throw std::runtime_error(normalsFile.string() + ": " + n.name +
                                     " needs the rows tmean, trange, ghi and design");

    const auto modelFile = folder / "model.tsv";
    std::map<std::string, int> modelSeen;
    for (const Row &row : readTable(modelFile)) {
        const std::string &q = row.fields.empty() ? std::string() : row.fields[0];
        Model &m = in.model;
        if (q == "anomaly_sd")
            m.anomalySd = months(modelFile, row, 1);
        else if (q == "anomaly_clearness")
            m.anomalyClearness = months(modelFile, row, 1);
        else if (q == "latitude_gradient")
            m.latitudeGradient = months(modelFile, row, 1);
        else if (q == "winter_weight")
            m.winterWeight = months(modelFile, row, 1);
        else if (q == "design_gradient")
            m.designGradient = number(modelFile, row, 1);
        else if (q == "weather_persistence")
            m.weatherPersistence = number(modelFile, row, 1);
        else if (q == "anomaly_persistence")
            m.anomalyPersistence = number(modelFile, row, 1);
        else if (q == "hourly_noise_sd")
            m.hourlyNoiseSd = number(modelFile, row, 1);
        else if (q == "hourly_noise_persistence")
            m.hourlyNoisePersistence = number(modelFile, row, 1);
        else if (q == "clearness_persistence")
            m.clearnessPersistence = number(modelFile, row, 1);
        else if (q == "clearness_spread")
            m.clearnessSpread = number(modelFile, row, 1);
        else if (q == "range_clearness_gain")
            m.rangeClearnessGain = number(modelFile, row, 1);
        else
            fault(modelFile, row.line, "unknown quantity \"" + q + "\"");
        ++modelSeen[q];
    }
    // Unknown names have already been refused, so twelve different names must be the full set. A
    // repeated row does not raise the size and is found by the count below.
    if (modelSeen.size() != 12)
        throw std::runtime_error(modelFile.string() + " needs all twelve quantities once");
    for (const auto &[q, count] : modelSeen)
        if (count != 1)
            throw std::runtime_error(modelFile.string() + ": " + q + " is given more than once");

    // The one-day design temperature of every DVUT place, by place number.
    const auto dvutFile = folder / "dvut-places.csv";
    std::map<std::string, double> designOf;
    for (const Row &row : readTable(dvutFile, ';')) {
        if (row.fields.size() < 5)
            fault(dvutFile, row.line,
                  "a row needs place, place number, latitude, longitude and the 1-day value");
        if (row.fields[0] == "Ort")
            continue; // the published column names
        // The value must lie in -45 to 0. A wrong column, such as a latitude of 59, is thereby
        // refused instead of shaping a winter.
        const double design = number(dvutFile, row, 4);
        if (design > 0.0 || design < -45.0)
            fault(dvutFile, row.line,
                  "the 1-day design temperature of " + row.fields[0] + " is out of range");
        // The place number is kept as text and compared as text, so both tables must write it
        // alike: "07" and "7" are different places. If a number occurs twice, the later row
        // counts.
        designOf[row.fields[1]] = design;
    }

    const auto positionsFile = folder / "site-coordinates.tsv";
    for (const Row &row : readTable(positionsFile)) {
        SitePosition p;
        p.nr = static_cast<int>(number(positionsFile, row, 0));
        // The row after 41 stored sites must carry number 42. The generator finds a site by its
        // catalogue number minus 1, so a gap or a swap would give sites each other's position.
        if (p.nr != static_cast<int>(in.positions.size()) + 1)
            fault(positionsFile, row.line, "sites must be numbered 1, 2, ... in order");
        if (row.fields.size() < 6)
            fault(positionsFile, row.line, "a row needs nr, site, place, ortnr, latitude and longitude");
        p.site = row.fields[1];
        p.place = row.fields[2];
        p.latitude = number(positionsFile, row, 4);
        p.longitude = number(positionsFile, row, 5);
        const auto design = designOf.find(row.fields[3]);
        if (design == designOf.end())
            fault(positionsFile, row.line,
                  "the place number " + row.fields[3] + " is not in dvut-places.csv");
        p.design = design->second;
        // The limits also catch swapped columns: 59 north and 18 east the wrong way round gives a
        // latitude of 18, below 55.
        if (p.latitude < 55.0 || p.latitude > 69.2 || p.longitude < 10.9 || p.longitude > 24.2)
            fault(positionsFile, row.line, "the position lies outside Sweden");
        in.positions.push_back(std::move(p));
    }

    const auto oldFile = folder / "old-sites.tsv";
    for (const Row &row : readTable(oldFile)) {
        if (row.fields.size() < 6)
            fault(oldFile, row.line, "a row needs nr, file, latitude, longitude, annual_mean and normals_of");
        OldSite o;
        o.nr = static_cast<int>(number(oldFile, row, 0));
        o.file = row.fields[1];
        o.latitude = number(oldFile, row, 2);
        o.longitudeStored = number(oldFile, row, 3);
        o.annualMean = number(oldFile, row, 4);
        // Not compared with the normals here; generateClimateSet does that before it calculates
        // any weather.
        o.normalsOf = row.fields[5];
        in.oldSites.push_back(std::move(o));
    }
    return in;
}

} // namespace climgen
