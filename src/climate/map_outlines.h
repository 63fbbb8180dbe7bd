#pragma once
// Country outlines of the maps: closed polylines of longitude and latitude, read from the outline file that
// ships in the data folder, and drawn on a canvas in the projection of the map that shows them.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace plat {
class LineReader;
}

namespace qel {

class Canvas;

// Degrees, east and north positive, as the postal database keeps them. Maps whose stores keep east
// negative (the climate files' headers) negate there, not here.
struct GeoPoint {
    double longitude = 0;
    double latitude = 0;
};

struct CountryOutline {
    std::string name;
    std::vector<std::vector<GeoPoint>> rings; // each ring closes on its first point
};

struct MapOutlines {
    std::vector<CountryOutline> countries;
    const CountryOutline *find(const std::string &name) const;
};

// The outline file: "#" comment lines; "country NAME" starts a country; "ring N" is followed by N lines
// "longitude latitude". Throws plat::ReadError naming the file and the line on anything else, so a damaged
// file never draws a partial coast.
MapOutlines readMapOutlines(plat::LineReader &file);

// The file that ships: data/Maps/outlines.txt beside the program.
std::filesystem::path shippedMapOutlinesFile();

// Reads a file; instead of throwing, error holds a message for the user and outlines is empty.
struct MapOutlinesLoad {
    MapOutlines outlines;
    std::string error;
};
MapOutlinesLoad loadMapOutlines(const std::filesystem::path &file);

// The map position (x, y in the canvas's user scale) of a point.
using MapProjection = std::function<void(const GeoPoint &point, double &x, double &y)>;

// Draws every ring of the country as line segments in the canvas's fore colour. Nothing when the country
// is not among the outlines.
void drawCountryOutline(Canvas &canvas, const MapOutlines &outlines, const std::string &country,
                        const MapProjection &project);

// The place lookup map without marks, on a canvas the size of the map box: its scale (7, 69)-(23, 55),
// a pale ground and the outline of Sweden in the map's sheared projection x = longitude - (latitude - 15)
// / 50. Without outlines (a missing or damaged file) the degree grid of that projection stands in.
void drawPlaceMapBackground(Canvas &canvas, const MapOutlines *outlines);

// The place lookup map's projection.
void placeMapPoint(const GeoPoint &point, double &x, double &y);

} // namespace qel
