// The country outlines of the maps: the file that ships, damaged files, and the drawing of the place
// lookup map's background.
#include "climate/map_outlines.h"

#include "common/recording_canvas.h"
#include "platform/read_error.h"
#include "platform/text_file.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

using qel::GeoPoint;

// Reads through the call that throws on damage, so a broken shipped file fails the calling test
// with the reader's own message.
qel::MapOutlines shipped() {
    plat::LineReader in = plat::LineReader::open(qel::shippedMapOutlinesFile());
    return qel::readMapOutlines(in);
}

// Even-odd rule over all rings, so a lake or an island counts as it should.
bool inside(const qel::CountryOutline &country, GeoPoint p) {
    // Flips at each edge east of the point, whichever ring it belongs to: from a lake, one
    // crossing of its shore and one of the mainland's coast leave this false.
    bool in = false;
    for (const auto &ring : country.rings)
        for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            // For i = 0 the edge joins the last point to the first. In a ring closed on its first
            // point that edge has no length and is skipped below. An empty ring never enters the
            // loop, although size() - 1 wraps.
            const GeoPoint &a = ring[i], &b = ring[j];
            // One end must lie above the point's latitude and the other not, so a shared vertex is
            // not counted twice and a level edge never reaches the division by zero. An edge from
            // 10° E, 50° N to 14° E, 60° N passes 55° N at 12° E: a point at 11° E flips, one at
            // 13° E does not.
            if ((a.latitude > p.latitude) != (b.latitude > p.latitude) &&
                p.longitude <
                    (b.longitude - a.longitude) * (p.latitude - a.latitude) / (b.latitude - a.latitude) +
                        a.longitude)
                in = !in;
        }
    return in;
}

struct Box {
    // The starting limits are inside out, so the first point replaces all four through min and
    // max. Keep the order west, east, south, north: the expected boxes are written as bare lists
    // of four numbers.
    double west = 180, east = -180, south = 90, north = -90;
};

Box boundsOf(const qel::CountryOutline &country) {
    Box b;
    for (const auto &ring : country.rings)
        for (const GeoPoint &p : ring) {
            b.west = std::min(b.west, p.longitude);
            b.east = std::max(b.east, p.longitude);
            b.south = std::min(b.south, p.latitude);
            b.north = std::max(b.north, p.latitude);
        }
    return b;
}

TEST(MapOutlines, TheShippedFileSpansSwedenAndEstonia) {
    const qel::MapOutlines outlines = shipped();
    struct Case {
        const char *country;
        Box expected; // the country's extremes, to a tenth of a degree
    };
    const Case cases[] = {{"Sweden", {11.1, 24.2, 55.3, 69.1}}, {"Estonia", {21.8, 28.2, 57.5, 59.7}}};
    for (const Case &c : cases) {
        const qel::CountryOutline *country = outlines.find(c.country);
        ASSERT_NE(country, nullptr) << c.country;
        const Box b = boundsOf(*country);
        EXPECT_NEAR(b.west, c.expected.west, 0.1) << c.country;
        EXPECT_NEAR(b.east, c.expected.east, 0.1) << c.country;
        EXPECT_NEAR(b.south, c.expected.south, 0.1) << c.country;
        EXPECT_NEAR(b.north, c.expected.north, 0.1) << c.country;
    }
}

// Inland places: at this scale the coast runs through Stockholm's own inlet, so the city itself is not one.
TEST(MapOutlines, PlacesFallInsideTheirOwnCountryOnly) {
    const qel::MapOutlines outlines = shipped();
    struct Case {
        const char *place;
        // Longitude comes first: Uppsala's {17.64, 59.86} is 17.64° E, 59.86° N.
        GeoPoint at;
        bool inSweden, inEstonia;
    };
    const Case cases[] = {
        {"Uppsala", {17.64, 59.86}, true, false},     {"Örebro", {15.21, 59.27}, true, false},
        {"Jönköping", {14.16, 57.78}, true, false},   {"Kiruna", {20.23, 67.86}, true, false},
        {"Östersund", {14.64, 63.18}, true, false},   {"Tallinn", {24.75, 59.44}, false, true},
        {"Oslo", {10.75, 59.91}, false, false},       {"Helsinki", {24.94, 60.17}, false, false},
        {"Copenhagen", {12.57, 55.68}, false, false}, {"Baltic Sea", {19.0, 56.5}, false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(inside(*outlines.find("Sweden"), c.at), c.inSweden) << c.place;
        EXPECT_EQ(inside(*outlines.find("Estonia"), c.at), c.inEstonia) << c.place;
    }
}

TEST(MapOutlines, DamagedFilesAreRefusedWithTheirLine) {
    struct Case {
        const char *what;
        std::vector<std::string> lines;
        const char *message;
    };
    const Case cases[] = {
        {"a ring before any country", {"ring 3", "1 1", "2 2", "3 1"}, "line 1: a ring before"},
        {"an unknown keyword", {"country X", "polygon 3"}, "line 2: expected"},
        {"a count that is no number", {"country X", "ring three"}, "line 2: \"ring\" needs"},
        {"a ring too short", {"country X", "ring 2", "1 1", "2 2"}, "line 2: a ring of 2 points"},
        {"the file ending inside a ring", {"country X", "ring 4", "1 1", "2 2", "3 1"}, "after 3 of"},
        {"a point with a third number", {"country X", "ring 3", "1 1 1", "2 2", "3 1"}, "line 3: expected"},
        {"a point that is no number", {"country X", "ring 3", "1 1", "2 2x", "3 1"}, "line 4: expected"},
        {"a point off the globe", {"country X", "ring 3", "1 1", "2 95", "3 1"}, "line 4: a position"},
        {"a country without a name", {"country"}, "line 1: \"country\" needs"},
        {"no country at all", {"# only a comment"}, "holds no country"},
    };
    for (const Case &c : cases) {
        // The name passed here stands in for a path, so the message can be checked for naming its
        // file without one on disk.
        plat::LineReader in = plat::LineReader::fromBytes(plat::encodeTextLines(c.lines), "outlines.txt");
        try {
            qel::readMapOutlines(in);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const plat::ReadError &e) {
            EXPECT_NE(std::string(e.what()).find("outlines.txt"), std::string::npos) << c.what;
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(MapOutlines, AMissingOrDamagedFileLoadsAsAMessageAndNoOutline) {
    qeltest::TempDir dir;
    // loadMapOutlines turns the failure into text in error instead of throwing.
    const auto missing = qel::loadMapOutlines(dir.path() / "outlines.txt");
    EXPECT_TRUE(missing.outlines.countries.empty());
    EXPECT_NE(missing.error.find("outlines.txt"), std::string::npos) << missing.error;

    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is loaded. The ring promises three points and gets two.
    std::ofstream(dir.path() / "cut.txt") << "country Sweden\nring 3\n1 1\n2 2\n";
    const auto cut = qel::loadMapOutlines(dir.path() / "cut.txt");
    EXPECT_TRUE(cut.outlines.countries.empty()) << "a partly read file draws nothing of it";
    EXPECT_NE(cut.error.find("cut.txt"), std::string::npos) << cut.error;
}

// The place lookup map keeps east positive and shears: x = longitude - (latitude - 15) / 50.
TEST(MapOutlines, ThePlaceMapDrawsSwedensRingsInItsProjection) {
    const qel::MapOutlines outlines = shipped();
    qel::RecordingCanvas canvas(281, 529);
    qel::drawPlaceMapBackground(canvas, &outlines);
    const auto &calls = canvas.calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().op, "cls");
    // Every segment of every ring of Sweden, in order, projected; nothing else.
    std::vector<std::vector<double>> expected;
    // A point at 18° E, 65° N lands at x = 18 - (65 - 15) / 50 = 17, with y left at 65. A ring of
    // n stored points gives n - 1 segments.
    for (const auto &ring : outlines.find("Sweden")->rings)
        for (size_t i = 1; i < ring.size(); ++i) // the file closes each ring on its first point
            expected.push_back({ring[i - 1].longitude - (ring[i - 1].latitude - 15) / 50,
                                ring[i - 1].latitude, ring[i].longitude - (ring[i].latitude - 15) / 50,
                                ring[i].latitude});
    std::vector<std::vector<double>> drawn;
    for (const auto &c : calls)
        if (c.op == "line")
            drawn.push_back(c.args);
    // Equal counts rule out lines of other countries and keep the indexing below within both
    // lists.
    ASSERT_EQ(drawn.size(), expected.size());
    for (size_t i = 0; i < drawn.size(); ++i)
        for (int k = 0; k < 4; ++k)
            ASSERT_NEAR(drawn[i][k], expected[i][k], 1e-9) << "segment " << i;
    const auto firstLine = std::find_if(calls.begin(), calls.end(), [](auto &c) { return c.op == "line"; });
    EXPECT_NE(firstLine->color, calls.front().color) << "the coast stands out from the ground";
    // The scale set by the drawing stays on the canvas: x begins at 7 and the top edge is latitude
    // 69.
    EXPECT_DOUBLE_EQ(canvas.scaleLeft(), 7);
    EXPECT_DOUBLE_EQ(canvas.scaleTop(), 69);
}

TEST(MapOutlines, WithoutOutlinesThePlaceMapShowsItsDegreeGrid) {
    qel::RecordingCanvas canvas(281, 529);
    qel::drawPlaceMapBackground(canvas, nullptr);
    std::vector<qel::CanvasCall> lines;
    for (const auto &c : canvas.calls())
        if (c.op == "line")
            lines.push_back(c);
    ASSERT_EQ(lines.size(), 15u + 17u); // latitudes 55..69, longitudes 8..24
    // Parallels come before meridians, so index 0 is latitude 55 and index 15 is the first
    // meridian.
    EXPECT_EQ(lines[0].args, (std::vector<double>{7, 55, 23, 55}));
    // A meridian leans with the shear: 8° E is at x 6.92 at the top and 7.2 at the bottom.
    EXPECT_NEAR(lines[15].args[0], 8 - 54.0 / 50, 1e-12);
    // The second end lies at latitude 55, and 55 - 15 = 40; the first lies at 69, hence the 54
    // above.
    EXPECT_NEAR(lines[15].args[2], 8 - 40.0 / 50, 1e-12);

    // An outline file without Sweden leaves the grid too.
    qel::MapOutlines other;
    // If other countries were drawn, this triangle would add lines to the 15 + 17 of the grid.
    other.countries.push_back({"Estonia", {{{24, 59}, {25, 59}, {25, 58}}}});
    qel::RecordingCanvas second(281, 529);
    qel::drawPlaceMapBackground(second, &other);
    EXPECT_EQ(
        std::count_if(second.calls().begin(), second.calls().end(), [](auto &c) { return c.op == "line"; }),
        32);
}

} // namespace
