/*
 * Parses a text file of longitude and latitude rings into countries, and draws one country through
 * a projection the caller supplies. loadMapOutlines opens the file, readMapOutlines checks and
 * collects it line by line, and a read error on the way becomes a message beside an empty result.
 * drawPlaceMapBackground sets the canvas scale before it draws, because placeMapPoint returns
 * positions in that scale, and then chooses between the coast and a degree grid.
 */
#include "climate/map_outlines.h"

#include "common/canvas.h"
#include "platform/folders.h"
#include "platform/read_error.h"
#include "platform/text_file.h"
#include "platform/vb.h"

#include <cctype>
#include <sstream>

namespace qel {

namespace {

// A ring longer than this is not an outline of ours but a damaged count.
constexpr long kMaxRingPoints = 100000;

std::vector<std::string> words(const std::string &line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// Plain decimal numbers only ("-12.5"): Val alone would read "12x" or "" as a number.
bool isPlainNumber(const std::string &text) {
    // The minus is skipped only when something follows it, so "-" alone fails in the loop. "5."
    // and ".5" pass, while "+5", "1e3" and "." do not.
    size_t i = text.size() > 1 && text[0] == '-' ? 1 : 0;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isdigit(c))
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digits;
}

bool isWholeNumber(const std::string &text) {
    // Nine digits at most, so that the value fits a 32-bit long.
    if (text.empty() || text.size() > 9)
        return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// Does not return, so the checks in readMapOutlines can index the words right after a failed size
// test.
[[noreturn]] void fail(const plat::LineReader &file, const std::string &what) {
    throw plat::ReadError("The map outline file " + file.name() + " is damaged at line " +
                          std::to_string(file.lineNumber()) + ": " + what);
}

} // namespace

const CountryOutline *MapOutlines::find(const std::string &name) const {
    // The first of two countries with the same name wins. The pointer leads into the vector and is
    // valid only until countries changes.
    for (const CountryOutline &c : countries)
        if (c.name == name)
            return &c;
    return nullptr;
}

MapOutlines readMapOutlines(plat::LineReader &file) {
    MapOutlines out;
    while (!file.atEnd()) {
        const std::string line = file.nextLine();
        const std::vector<std::string> w = words(line);
        if (w.empty() || w[0][0] == '#')
            continue;
        if (w[0] == "country") {
            if (w.size() != 2)
                fail(file, "\"country\" needs one name without blanks");
            out.countries.push_back({w[1], {}});
            continue;
        }
        if (w[0] != "ring")
            fail(file, "expected \"country NAME\" or \"ring COUNT\", found \"" + line + "\"");
        // Rings go to the last country read, and back() on an empty vector would be undefined.
        if (out.countries.empty())
            fail(file, "a ring before the first country");
        if (w.size() != 2 || !isWholeNumber(w[1]))
            fail(file, "\"ring\" needs a whole number of points");
        const long count = static_cast<long>(vb::Val(w[1]));
        // Tested before reserve, so a damaged count cannot ask for a huge block of memory.
        if (count < 3 || count > kMaxRingPoints)
            fail(file,
                 "a ring of " + w[1] + " points (3 to " + std::to_string(kMaxRingPoints) + " expected)");
        std::vector<GeoPoint> ring;
        ring.reserve(static_cast<size_t>(count));
        for (long i = 0; i < count; ++i) {
            if (file.atEnd())
                fail(file, "the file ends after " + std::to_string(i) + " of the ring's " + w[1] + " points");
            // Blank and "#" lines are skipped only between entries; among the points of a ring
            // they fail here.
            const std::vector<std::string> p = words(file.nextLine());
            if (p.size() != 2 || !isPlainNumber(p[0]) || !isPlainNumber(p[1]))
                fail(file, "expected \"longitude latitude\" in degrees");
            const GeoPoint g{vb::Val(p[0]), vb::Val(p[1])};
            if (g.longitude < -180 || g.longitude > 180 || g.latitude < -90 || g.latitude > 90)
                fail(file, "a position outside the globe");
            ring.push_back(g);
        }
        out.countries.back().rings.push_back(std::move(ring));
    }
    if (out.countries.empty())
        throw plat::ReadError("The map outline file " + file.name() + " holds no country.");
    return out;
}

std::filesystem::path shippedMapOutlinesFile() {
    return plat::folders::dataFolder() / "Maps" / "outlines.txt";
}

MapOutlinesLoad loadMapOutlines(const std::filesystem::path &file) {
    MapOutlinesLoad result;
    try {
        plat::LineReader in = plat::LineReader::open(file);
        result.outlines = readMapOutlines(in);
    } catch (const plat::ReadError &e) {
        result.error = e.what();
        result.outlines = {};
    }
    return result;
}

void drawCountryOutline(Canvas &canvas, const MapOutlines &outlines, const std::string &country,
                        const MapProjection &project) {
    const CountryOutline *c = outlines.find(country);
    if (!c)
        return;
    for (const std::vector<GeoPoint> &ring : c->rings) {
        double x0 = 0, y0 = 0;
        project(ring.back(), x0, y0); // from the last point, so the ring closes whether or not the file does
        for (const GeoPoint &g : ring) {
            double x = 0, y = 0;
            project(g, x, y);
            // Skips segments of no length, such as the first one when the file repeats the first
            // point at the end of the ring.
            if (x != x0 || y != y0)
                canvas.line(x0, y0, x, y);
            x0 = x;
            y0 = y;
        }
    }
}

void placeMapPoint(const GeoPoint &point, double &x, double &y) {
    // The shear is zero at latitude 15 and grows by 1 for every 50 degrees north: longitude 18,
    // latitude 65 gives x = 18 - 50 / 50 = 17.
    x = point.longitude - (point.latitude - 15) / 50.0;
    y = point.latitude;
}

void drawPlaceMapBackground(Canvas &canvas, const MapOutlines *outlines) {
    // top is greater than bottom because y is the latitude and north is up.
    constexpr double left = 7, right = 23, top = 69, bottom = 55;
    canvas.scale(left, top, right, bottom);
    canvas.setBackColor(rgbColor(236, 242, 248));
    canvas.cls();
    canvas.setDrawWidth(1);
    if (outlines && outlines->find("Sweden")) {
        canvas.setForeColor(rgbColor(70, 90, 110));
        drawCountryOutline(canvas, *outlines, "Sweden", placeMapPoint);
        return;
    }
    canvas.setForeColor(rgbColor(200, 210, 220));
    for (int lat = 55; lat <= 69; ++lat)
        canvas.line(left, lat, right, lat);
    // The projection is linear, so two end points give a whole meridian. It lies 1.08 left of its
    // longitude at the top and 0.8 at the bottom, which is why 8 to 24 are needed to cover x from
    // 7 to 23.
    for (int lon = 8; lon <= 24; ++lon)
        canvas.line(lon - (top - 15) / 50.0, top, lon - (bottom - 15) / 50.0, bottom);
}

} // namespace qel
