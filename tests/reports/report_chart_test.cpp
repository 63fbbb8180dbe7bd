/*
 * Exercises the chart definition of a report along its whole path: saved as text lines, turned
 * into file bytes, loaded into another object, combined with a run's values into a data table,
 * drawn on a chart model and shown in an editor form. The small helpers build the bytes in memory,
 * while the tests of whole diagram files go through a temporary directory. Most load tests compare
 * the loaded object with the one that was saved, or check that a refused load left the target as
 * it was. Messages to the user are caught by a recording prompt, so a test can count and read
 * them.
 */
#include "reports/report_chart.h"

#include "platform/vb.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using qel::reports::FileReader;
using qel::reports::Graph;
using qel::reports::Legends;

// Save returns UTF-8 text in which the separator is the two bytes C2 A4, but the file format has
// the single byte A4. Only the separator is converted here, so the lines passed in should
// otherwise be ASCII.
std::string toFileBytes(const std::vector<std::string> &utf8Lines) {
    std::string bytes;
    // The line is taken by value because the loop below rewrites it in place.
    for (std::string line : utf8Lines) {
        // Each search starts again from the front. It still ends, because the single byte A4 left
        // behind no longer matches the two-byte pattern.
        for (std::size_t at; (at = line.find("\xC2\xA4")) != std::string::npos;)
            line.replace(at, 2, "\xA4");
        bytes += line + "\r\n";
    }
    return bytes;
}

// Gives a reader filled as if the definition had been saved and opened again, without touching the
// disk.
FileReader readerOf(const Graph &g) {
    std::vector<std::string> lines;
    g.Save(lines);
    FileReader r;
    r.loadBytes(toFileBytes(lines));
    return r;
}

// The key is the text before the first separator. A line without one is kept whole, since substr
// accepts npos as a length. Order and count match the input, so an index into the keys is also an
// index into the lines.
std::vector<std::string> keysOf(const std::vector<std::string> &lines) {
    std::vector<std::string> keys;
    for (const auto &l : lines)
        keys.push_back(l.substr(0, l.find("\xC2\xA4")));
    return keys;
}

TEST(ReportChart, ANewDefinitionWritesFourSeriesAndNoFiles) {
    Graph g;
    std::vector<std::string> lines;
    g.Save(lines);
    const auto keys = keysOf(lines);
    EXPECT_EQ(std::count_if(keys.begin(), keys.end(), [](auto &k) { return k.starts_with("SerieRef("); }), 4);
    // With no files in the definition just two keys with this prefix remain, FileCount among them;
    // each file would add its own lines.
    EXPECT_EQ(std::count_if(keys.begin(), keys.end(), [](auto &k) { return k.starts_with("File"); }), 2);
    // Finds a whole line through the position of its key. An absent key gives a marker text, so
    // the comparison fails readably and the end iterator is never used as an index.
    auto line = [&](const std::string &key) {
        const auto it = std::find(keys.begin(), keys.end(), key);
        return it == keys.end() ? std::string("<missing>")
                                : lines[static_cast<std::size_t>(it - keys.begin())];
    };
    EXPECT_EQ(line("SerieCount"), "SerieCount¤4");
    EXPECT_EQ(line("SerieRef(1)"), "SerieRef(1)¤0¤Serie 1");
    // 16711680 is 0xFF0000. Red sits in the lowest byte of a stored colour, so this is pure blue.
    EXPECT_EQ(line("SerieFillColor(3)"), "SerieFillColor(3)¤16711680");
    EXPECT_EQ(line("FileCount"), "FileCount¤0");
    EXPECT_EQ(line("G.Scale(1)"), "G.Scale(1)¤0¤0¤8000¤5000");
    EXPECT_EQ(line("G.Size(1)"), "G.Size(1)¤0¤0¤9000¤6000");
    EXPECT_EQ(line("GraphType"), "GraphType¤9");
    EXPECT_EQ(keys.front(), "LegendName");
}

TEST(ReportChart, RecordRoundTrip) {
    Graph g;
    g.LegendName = "Standard";
    // The counts come first and are asserted because Save writes as many series and file lines as
    // they say. Ten series also bring a two-digit index into the keys.
    ASSERT_TRUE(g.setSerieCount(10));
    ASSERT_TRUE(g.setFileCount(2));
    g.GraphType = 10;
    g.SerieRefText(1) = "Heating energy";
    g.SerieRefIndex(1) = 3;
    g.SerieRefText(10) = "Cooling";
    g.SerieRefIndex(10) = 7;
    g.SerieInfoIndex(10) = 2;
    g.SerieInfoText(10) = "Title with spaces";
    g.SerieFillColor(10) = 0x123456;
    g.SerieFillColorAuto(10) = 1;
    g.FileRefIndex(2) = 4;
    g.FileRefText(2) = "B";
    g.FileInfoIndex(2) = 9;
    g.FileInfoText(2) = "info";
    g.FileInfoData(2) = "Own label";
    g.UsePrimAxis = 1;
    g.PrimAxisAuto = {1, 0, 0, 1};
    g.PrimAxisValue = {12.5f, -3, 5, 1};
    g.UseSecAxis = 1;
    g.SecAxisValue = {0.1f, 0, 2, 1};
    g.CatAxisValue = {1, 2, 3, 4};
    g.CatAxLabOrient = 2;
    g.Stacking = 1;
    g.StoreFont("Verdana", 9.5, 256, 255, 3);
    g.ScaleAuto = 0;
    g.SetScale(100, 200, 7000, 4500);
    // 5000.5, like 9.5 and 12.5, has an exact float form, so the comparisons after loading can use
    // plain equality.
    g.SetSize(10, 20, 8000, 5000.5);

    FileReader r = readerOf(g);
    Graph back;
    back.load(r);
    EXPECT_EQ(back.LegendName, "Standard");
    EXPECT_EQ(back.serieCount(), 10);
    EXPECT_EQ(back.fileCount(), 2);
    EXPECT_EQ(back.GraphType, 10);
    EXPECT_EQ(back.SerieRefText(1), "Heating energy");
    EXPECT_EQ(back.SerieRefIndex(1), 3);
    EXPECT_EQ(back.SerieRefText(10), "Cooling");
    EXPECT_EQ(back.SerieRefIndex(10), 7);
    EXPECT_EQ(back.SerieInfoText(10), "Title with spaces");
    EXPECT_EQ(back.SerieFillColor(10), 0x123456);
    EXPECT_EQ(back.SerieFillColorAuto(10), 1);
    EXPECT_EQ(back.FileRefIndex(2), 4);
    EXPECT_EQ(back.FileRefText(2), "B");
    EXPECT_EQ(back.FileInfoIndex(2), 9);
    EXPECT_EQ(back.FileInfoText(2), "info");
    EXPECT_EQ(back.FileInfoData(2), "Own label");
    EXPECT_EQ(back.PrimAxisAuto, (std::array<int, 4>{1, 0, 0, 1}));
    EXPECT_EQ(back.PrimAxisValue, (std::array<float, 4>{12.5f, -3, 5, 1}));
    // 0.1 has no exact binary form, so this holds only if the written text leads back to the very
    // same float.
    EXPECT_EQ(back.SecAxisValue[0], 0.1f);
    EXPECT_EQ(back.CatAxisValue, (std::array<float, 4>{1, 2, 3, 4}));
    EXPECT_EQ(back.CatAxLabOrient, 2);
    EXPECT_EQ(back.Stacking, 1);
    EXPECT_EQ(back.FontName, "Verdana");
    EXPECT_EQ(back.Fontsize, 9.5f);
    EXPECT_EQ(back.FontEffekt, 256);
    EXPECT_EQ(back.FontColor, 255);
    EXPECT_EQ(back.FontStyle, 3);
    EXPECT_EQ(back.ScaleAuto, 0);
    EXPECT_EQ(back.ScalesValues, (std::array<float, 4>{100, 200, 7000, 4500}));
    EXPECT_EQ(back.Size, (std::array<float, 4>{10, 20, 8000, 5000.5f}));
}

TEST(ReportChart, DecimalValuesAreWrittenWithAPointAndReadWithEither) {
    Graph g;
    g.PrimAxisValue = {12.5f, 0.1f, 1e-7f, 3e9f};
    std::vector<std::string> lines;
    g.Save(lines);
    const auto it =
        std::find_if(lines.begin(), lines.end(), [](auto &l) { return l.starts_with("PrimAxisValue(1)"); });
    ASSERT_NE(it, lines.end());
    // The small and the large value cover the exponent form: 1e-7f becomes 1e-07 and 3e9f becomes
    // 3e+09.
    EXPECT_EQ(*it, "PrimAxisValue(1)¤12.5¤0.1¤1e-07¤3e+09");
    *it = "PrimAxisValue(1)¤12,5¤0,1¤1e-07¤3e+09";
    // The line now carries decimal commas, as in 12,5 and 0,1, and has to load to the same floats
    // as the version with points.
    FileReader r;
    r.loadBytes(toFileBytes(lines));
    Graph back;
    back.load(r);
    EXPECT_EQ(back.PrimAxisValue, g.PrimAxisValue);
}

TEST(ReportChart, TheChartTypeIsKeptAndAnOlderFileKeepsTheObjectsType) {
    Graph pie;
    pie.GraphType = 10;
    FileReader r = readerOf(pie);
    Graph back;
    back.load(r);
    EXPECT_EQ(back.GraphType, 10);

    // Without its GraphType line the record says nothing about the type, so load leaves the value
    // the object already had: 1, neither the 10 that was saved nor the 9 of a new definition.
    std::vector<std::string> lines;
    pie.Save(lines);
    lines.erase(
        std::remove_if(lines.begin(), lines.end(), [](auto &l) { return l.starts_with("GraphType"); }),
        lines.end());
    FileReader older;
    older.loadBytes(toFileBytes(lines));
    Graph bar;
    bar.GraphType = 1;
    bar.load(older);
    EXPECT_EQ(bar.GraphType, 1);
}

TEST(ReportChart, RecordWithoutFontLineReadsArialTen) {
    FileReader r;
    // The literal is split because a hex escape takes in every hex digit that follows; written in
    // one piece, the 0 would become part of the escape. The same split recurs wherever a digit
    // follows the separator.
    r.loadBytes("SerieCount\xA4"
                "0\r\n");
    Graph g;
    // Values other than the defaults are set first, to show that a missing font line resets the
    // font. This differs from a missing GraphType line, which leaves the object's value alone.
    g.StoreFont("Verdana", 20, 512, 5, 1);
    g.load(r);
    EXPECT_EQ(g.FontName, "Arial");
    EXPECT_EQ(g.Fontsize, 10);
    EXPECT_EQ(g.FontEffekt + g.FontColor + g.FontStyle, 0);
    EXPECT_EQ(g.serieCount(), 0);
}

// The limits are 64 series and 20 files, both inclusive. The setters answer an excess with false,
// while load throws.
TEST(ReportChart, CountsAreBoundedOnEntryAndOnLoad) {
    Graph g;
    EXPECT_FALSE(g.setSerieCount(65));
    EXPECT_FALSE(g.setSerieCount(-1));
    EXPECT_TRUE(g.setSerieCount(64));
    EXPECT_FALSE(g.setFileCount(21));
    EXPECT_TRUE(g.setFileCount(20));
    EXPECT_EQ(g.serieCount(), 64);
    EXPECT_EQ(g.fileCount(), 20);

    struct Case {
        std::string line;
        bool refused;
    };
    const Case cases[] = {{"SerieCount\xA4"
                           "65",
                           true},
                          {"SerieCount\xA4-2", true},
                          {"FileCount\xA4"
                           "21",
                           true},
                          {"SerieCount\xA4"
                           "64",
                           false},
                          {"FileCount\xA4"
                           "20",
                           false},
                          {"SerieCount\xA4"
                           "99999",
                           true}};
    for (const Case &c : cases) {
        FileReader r;
        // The valid LegendName line stands before the count, so it has been passed by the time the
        // count is refused. The target must still read "kept" and have its 4 series: load applies
        // all of the record or none of it.
        r.loadBytes("LegendName\xA4X\r\n" + c.line + "\r\n");
        Graph target;
        target.LegendName = "kept";
        if (c.refused) {
            EXPECT_ANY_THROW(target.load(r)) << c.line;
            EXPECT_EQ(target.LegendName, "kept") << c.line;
            EXPECT_EQ(target.serieCount(), 4) << c.line;
        } else {
            EXPECT_NO_THROW(target.load(r)) << c.line;
            EXPECT_EQ(target.LegendName, "X");
        }
    }
}

TEST(ReportChart, IndexNormalisation) {
    struct Case {
        int present;
        std::optional<int> index;
        int corrected;
    };
    // An index from 1 to 64 stays as it is. Zero, a negative, 65 or no value is replaced by
    // SeriePresent, and if that is out of range too the result is 1: with 70 present, index 0
    // becomes 1.
    const Case cases[] = {{5, 0, 5},  {5, -3, 5}, {5, 65, 5}, {5, std::nullopt, 5},
                          {70, 0, 1}, {0, 65, 1}, {5, 64, 64}};
    for (const Case &c : cases) {
        Graph g;
        g.SeriePresent = c.present;
        // The index is corrected in place through the argument, so the test passes a copy of the
        // constant case.
        std::optional<int> i = c.index;
        g.ChckSerieIndex(i);
        EXPECT_EQ(i, c.corrected);
    }
    Graph g;
    g.SeriePresent = 3;
    g.FilePresent = 7;
    g.SerieInfoText(7) = "file rule";
    g.SerieRefText(3) = "series rule";
    // The two texts fall back differently for the same bad index 70: SerieInfoText goes by
    // FilePresent and finds slot 7, while SerieRefText goes by SeriePresent and finds slot 3.
    EXPECT_EQ(g.SerieInfoText(70), "file rule");
    EXPECT_EQ(g.SerieRefText(70), "series rule");
    // These accessors have no fallback and throw. Scales counts from 1 to 4, so both 0 and 5 are
    // refused.
    EXPECT_THROW(g.FileInfoData(30), vb::SubscriptOutOfRange);
    EXPECT_THROW(g.Scales(0), vb::SubscriptOutOfRange);
    EXPECT_THROW(g.Scales(5), vb::SubscriptOutOfRange);
    EXPECT_EQ(g.Scales(3), 8000);
    // The data table has no cells until SetData has built it, so even its corner is out of range
    // here.
    EXPECT_THROW(g.Datatograph(0, 0), vb::SubscriptOutOfRange);
    // The maximum is the highest index written so far: storing at 5 after 9 leaves it at 9.
    g.SetVariablelistData(9, "a");
    g.SetVariablelistData(5, "b");
    EXPECT_EQ(g.VariablelistDataMax, 9);
    EXPECT_THROW(g.SetVariablelistData(100, "c"), vb::SubscriptOutOfRange);
}

TEST(ReportChart, AxisTitlesAreWrittenReadBackAndAbsentInOlderFiles) {
    Graph g;
    g.PrimAxisTitle = "Effekt [kW]";
    g.SecAxisTitle = "Temperatur [C]";
    std::vector<std::string> lines;
    g.Save(lines);
    const auto keys = keysOf(lines);
    // After the chart type, as the last lines of the chart's record.
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ(keys[keys.size() - 3], "GraphType");
    EXPECT_EQ(lines[lines.size() - 2], "PrimAxisTitle¤Effekt [kW]");
    EXPECT_EQ(lines.back(), "SecAxisTitle¤Temperatur [C]");

    struct Case {
        const char *dropped; // lines beginning so are left out of the file
        const char *prim;
        const char *sec;
    };
    // The first and last rows both have an empty prefix, so the loop tells them apart by position:
    // row 0 drops nothing, row 3 drops both titles.
    const Case cases[] = {{"", "Effekt [kW]", "Temperatur [C]"},
                          {"SecAxisTitle", "Effekt [kW]", ""},
                          {"PrimAxisTitle", "", "Temperatur [C]"},
                          {"", "", ""}};
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case &c = cases[k];
        std::vector<std::string> kept = lines;
        // Cutting two lines off the end removes just the titles, because the checks above have
        // fixed them as the last two.
        if (k == 3) // an older file: neither line
            kept.resize(kept.size() - 2);
        else if (*c.dropped)
            kept.erase(
                std::remove_if(kept.begin(), kept.end(), [&](auto &l) { return l.starts_with(c.dropped); }),
                kept.end());
        FileReader r;
        r.loadBytes(toFileBytes(kept));
        Graph back;
        // Both titles hold a text before loading, to show that a missing line clears the title and
        // does not leave the old one.
        back.PrimAxisTitle = "before";
        back.SecAxisTitle = "before";
        back.load(r);
        EXPECT_EQ(back.PrimAxisTitle, c.prim) << k;
        EXPECT_EQ(back.SecAxisTitle, c.sec) << k;
    }
}

TEST(ReportChart, TheValueAxesAreDrawnWithTheirTitlesAndTheSecondOnlyInUse) {
    Graph g;
    g.PrimAxisTitle = "Effekt";
    g.SecAxisTitle = "Energi";
    qel::ChartModel chart;
    qel::RecordingPrompt prompt;
    g.DrawGraph(chart, Legends(), prompt);
    // The second axis gets its title even while it is hidden; UseSecAxis decides only whether it
    // is shown.
    EXPECT_EQ(chart.valueAxisTitle, "Effekt");
    EXPECT_EQ(chart.secondValueAxisTitle, "Energi");
    EXPECT_TRUE(chart.secondAxisHidden);
    g.UseSecAxis = 1;
    g.SecAxisValue = {40, 0, 4, 1};
    // Drawing again on the same chart must bring the hidden axis back, so the flag has to be set
    // on each draw.
    g.DrawGraph(chart, Legends(), prompt);
    EXPECT_FALSE(chart.secondAxisHidden);
    EXPECT_FALSE(chart.secondValueScale.Auto);
    EXPECT_EQ(chart.secondValueScale.Maximum, 40);
    EXPECT_EQ(chart.secondValueAxisTitle, "Energi");
}

TEST(ReportChart, ATitleWithTheSeparatorIsReadUpToIt) {
    Graph g;
    // The separator has no escape in the record. The reader ends the field at the next A4 byte, so
    // "right" does not survive the round trip.
    g.SerieInfoText(1) = "left¤right";
    FileReader r = readerOf(g);
    Graph back;
    back.load(r);
    EXPECT_EQ(back.SerieInfoText(1), "left");
}

TEST(ReportChart, FileRoundTripIsWindows1252WithSeparatorByteA4) {
    qeltest::TempDir dir;
    const auto file = dir / "chart.QELReportDiagram";
    Graph g;
    g.GraphType = 11;
    g.SerieRefText(1) = "Värme";
    Legends legends;
    qel::RecordingPrompt prompt;
    ASSERT_TRUE(qel::reports::saveReportDiagram(file, g, legends, prompt));
    const std::string bytes = qeltest::readAll(file);
    // The umlaut has to be the single byte E4. In UTF-8 it would be C3 A4, whose second byte
    // equals the separator and would split the name.
    EXPECT_NE(bytes.find("SerieRef(1)\xA4"
                         "0\xA4V\xE4rme\r\n"),
              std::string::npos);
    EXPECT_EQ(bytes.find("\xC2"), std::string::npos);
    // The chart's own G.Scale(1) line also contains this key, but a new definition holds 8000 and
    // 5000 there, so the match must come from a different line.
    EXPECT_NE(bytes.find("Scale(1)\xA4"
                         "0\xA4"
                         "0\xA4"
                         "6000\xA4"
                         "2000\r\n"),
              std::string::npos);

    FileReader reader;
    Graph back;
    Legends backLegends;
    // The prompt that served the save is used again, so the final check for no messages covers
    // both directions.
    ASSERT_TRUE(qel::reports::loadReportDiagram(file, reader, back, backLegends, prompt));
    EXPECT_EQ(back.SerieRefText(1), "Värme");
    EXPECT_EQ(back.GraphType, 11);
    EXPECT_EQ(backLegends.Count, 1);
    EXPECT_TRUE(prompt.messages.empty());
}

TEST(ReportChart, ADamagedFileShowsWhyAndLosesNothing) {
    qeltest::TempDir dir;
    struct Case {
        const char *name;
        std::string bytes;
    };
    // Each file breaks a different limit: 200 series, 70 legends, a colour beyond the integer
    // range, and a size that fits a double but not a float. In the legends case the chart part is
    // valid by itself, and g must still keep its 4 series.
    const Case cases[] = {{"series", "SerieCount\xA4"
                                     "200\r\n"},
                          {"legends", "SerieCount\xA4"
                                      "1\r\nNrOfLegend\xA4"
                                      "70\r\n"},
                          {"overflow", "SerieCount\xA4"
                                       "1\r\nSerieFillColor(1)\xA4"
                                       "1e30\r\n"},
                          {"single", "SerieCount\xA4"
                                     "1\r\nG.Size(1)\xA4"
                                     "1e300\xA4"
                                     "0\xA4"
                                     "0\xA4"
                                     "0\r\n"}};
    for (const Case &c : cases) {
        const auto file = dir / (std::string(c.name) + ".QELReportDiagram");
        qeltest::writeAll(file, c.bytes);
        Graph g;
        g.LegendName = "mine";
        Legends legends;
        // The marked entry shows that a refused file leaves the caller's legends alone as well as
        // the chart.
        legends.entry(1).Name = "own";
        FileReader reader;
        qel::RecordingPrompt prompt;
        EXPECT_FALSE(qel::reports::loadReportDiagram(file, reader, g, legends, prompt)) << c.name;
        ASSERT_EQ(prompt.messages.size(), 1u) << c.name;
        EXPECT_NE(prompt.messages[0].text.find("damaged"), std::string::npos) << c.name;
        EXPECT_EQ(g.LegendName, "mine") << c.name;
        EXPECT_EQ(g.serieCount(), 4) << c.name;
        EXPECT_EQ(legends.entry(1).Name, "own") << c.name;
    }
}

// Two series over two files; the values by hand: file k of the list is column k - 1 of the values.
Graph sampleChart() {
    Graph g;
    g.setSerieCount(2);
    g.setFileCount(2);
    g.SetVariablelistData(1, "Heat");
    g.SetVariablelistData(2, "Cool");
    g.SetNameVariable(1, "Heating energy");
    g.SetNameVariable(2, "Cooling energy");
    // The file list counts from 0 but FileRefIndex counts from 1, so reference 1 means a.QEL and
    // column 0 of the values.
    g.SetFilelistData(0, "a.QEL");
    g.SetFilelistData(1, "b.QEL");
    // The values are text as the report holds them: one with a decimal comma, one with a point,
    // and one that is no number.
    g.SetVariableValue(1, 0, "10,5");
    g.SetVariableValue(1, 1, "20");
    g.SetVariableValue(2, 0, "3.25");
    g.SetVariableValue(2, 1, "x");
    // Row -7 holds the date. It becomes the label of a file whose FileInfoIndex is 9, here file 2
    // in column 1.
    g.SetVariableValue(-7, 1, "2026-12-19");
    g.SerieRefText(1) = "Heat";
    // Choice 3 labels the series with the variable's long name, "Heating energy"; choice 2, used
    // for series 2, takes the series' own text.
    g.SerieInfoIndex(1) = 3;
    g.SerieRefText(2) = "Cool";
    g.SerieInfoIndex(2) = 2;
    g.SerieInfoText(2) = "Own cool";
    g.FileRefIndex(1) = 1;
    g.FileInfoIndex(1) = 2;
    g.FileRefIndex(2) = 2;
    g.FileInfoIndex(2) = 9;
    return g;
}

// Returns a marker for a cell that holds a number, where std::get would throw and hide which
// comparison failed.
std::string text(const qel::ChartCell &c) {
    return std::holds_alternative<std::string>(c) ? std::get<std::string>(c) : "<not text>";
}

TEST(ReportChart, DataTableFromTheReportsValues) {
    Graph g = sampleChart();
    g.SetData();
    // Row 0 carries the series names and column 0 the file labels, with the corner left empty.
    // Cell (1, 2) is file 1 and series 2: "Cool" is variable 2, column 0 holds "3.25", so the cell
    // is 3.25.
    EXPECT_EQ(text(g.Datatograph(0, 0)), "");
    EXPECT_EQ(text(g.Datatograph(0, 1)), "Heating energy");
    EXPECT_EQ(text(g.Datatograph(0, 2)), "Own cool");
    EXPECT_EQ(text(g.Datatograph(1, 0)), "a.QEL");
    EXPECT_EQ(text(g.Datatograph(2, 0)), "2026-12-19");
    EXPECT_EQ(std::get<double>(g.Datatograph(1, 1)), 10.5);
    EXPECT_EQ(std::get<double>(g.Datatograph(2, 1)), 20);
    EXPECT_EQ(std::get<double>(g.Datatograph(1, 2)), 3.25);
    // The text "x" cannot be read as a number and counts as 0.
    EXPECT_EQ(std::get<double>(g.Datatograph(2, 2)), 0);
    EXPECT_THROW(g.Datatograph(3, 0), vb::SubscriptOutOfRange);
    // A variable not in the list matches nothing and takes row 0.
    g.SerieRefText(2) = "Unknown";
    g.SetData();
    // SetData stores the outcome of the name lookup back in the definition, so an index set
    // earlier does not survive an unknown name.
    EXPECT_EQ(g.SerieRefIndex(2), 0);
    EXPECT_EQ(std::get<double>(g.Datatograph(1, 2)), 0);
}

TEST(ReportChart, ANewDefinitionGivesOneEmptyRow) {
    Graph g;
    g.SetData();
    // Without files only the heading row exists: the corner and the four default series, all empty
    // text.
    for (int s = 0; s <= 4; ++s)
        EXPECT_EQ(text(g.Datatograph(0, s)), "");
    EXPECT_THROW(g.Datatograph(1, 0), vb::SubscriptOutOfRange);
    qel::ChartModel chart;
    qel::RecordingPrompt prompt;
    g.DrawGraph(chart, Legends(), prompt);
    EXPECT_EQ(chart.chartType, qel::ChartType::Combination2D);
    EXPECT_TRUE(chart.backdropFilled);
    EXPECT_EQ(chart.backdropColor, (qel::ChartColor{255, 255, 255}));
    EXPECT_FALSE(chart.showLegend);
}

TEST(ReportChart, DrawingPutsTheDefinitionOnTheChart) {
    Graph g = sampleChart();
    g.GraphType = 10;
    g.Stacking = 1;
    g.SerieFillColor(2) = 0x00FF80; // red 128, green 255
    g.CatAxLabOrient = 0;           // "Down"
    g.StoreFont("Verdana", 9, 256, 0, 2);
    g.UsePrimAxis = 1;
    g.PrimAxisValue = {50, -10, 4.5f, 2};
    g.ScaleAuto = 0;
    g.SetScale(100, 200, 7000, 4000);
    g.LegendName = "Standard";
    Legends legends;
    qel::ChartModel chart;
    chart.title = "old";
    qel::RecordingPrompt prompt;
    g.DrawGraph(chart, legends, prompt);
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_EQ(chart.title, ""); // reset to the defaults first
    EXPECT_EQ(chart.chartType, qel::ChartType::Pie2D);
    EXPECT_TRUE(chart.stacking);
    // The chart counts data rows and columns only; the heading row and label column of the table
    // become its labels.
    ASSERT_EQ(chart.rowCount(), 2);
    ASSERT_EQ(chart.columnCount(), 2);
    EXPECT_EQ(chart.rowLabel(2), "2026-12-19");
    EXPECT_EQ(chart.columnLabel(1), "Heating energy");
    EXPECT_EQ(chart.data(1, 1), 10.5);
    EXPECT_EQ(chart.series(1).fillColor, (qel::ChartColor{255, 0, 0}));
    EXPECT_EQ(chart.series(2).fillColor, (qel::ChartColor{128, 255, 0}));
    EXPECT_EQ(chart.series(2).edgeColor, (qel::ChartColor{0, 0, 0}));
    EXPECT_EQ(chart.categoryLabels.orientation, 3);
    EXPECT_EQ(chart.categoryLabels.font.name, "Verdana");
    EXPECT_EQ(chart.categoryLabels.font.style, 2);
    EXPECT_EQ(chart.categoryLabels.font.effect, 0); // the chart's font effect is not drawn
    EXPECT_TRUE(chart.secondAxisHidden);
    EXPECT_FALSE(chart.plotRectAuto);
    // With ScaleAuto at 0 the four numbers given to SetScale become the plot rectangle unchanged.
    EXPECT_EQ(chart.plotRect, (qel::ChartRect{100, 200, 7000, 4000}));
    EXPECT_FALSE(chart.valueScale.Auto);
    EXPECT_EQ(chart.valueScale.Maximum, 50);
    EXPECT_EQ(chart.valueScale.Minimum, -10);
    EXPECT_EQ(chart.valueScale.MajorDivision, 4); // 4.5 rounds to the even 4
    EXPECT_EQ(chart.valueScale.MinorDivision, 2);
    EXPECT_FALSE(chart.uniformAxis);
    // "Standard" is an entry that a fresh Legends already has, so naming it is enough for the
    // legend to be drawn.
    EXPECT_TRUE(chart.showLegend);
    EXPECT_EQ(chart.legend.font.size, 14);
}

TEST(ReportChart, AnUnknownTypeIsReportedAndTheDrawingGoesOn) {
    Graph g = sampleChart();
    g.GraphType = 12;
    qel::ChartModel chart;
    qel::RecordingPrompt prompt;
    g.DrawGraph(chart, Legends(), prompt);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, "Error! code 2004-389-12");
    // The unknown type leaves the chart's default type in place, while the rows below show that
    // the data was still filled in.
    EXPECT_EQ(chart.chartType, qel::ChartModel{}.chartType);
    EXPECT_EQ(chart.rowCount(), 2);
    EXPECT_TRUE(chart.uniformAxis);

    // With no series there is no data to place, yet the backdrop is still drawn.
    Graph none;
    none.setSerieCount(0);
    qel::ChartModel empty;
    none.DrawGraph(empty, Legends(), prompt);
    EXPECT_EQ(empty.rowCount(), 0);
    EXPECT_TRUE(empty.backdropFilled);
}

TEST(ReportChart, EditorShowsTheFontStyleAndEffectBits) {
    struct Case {
        std::int32_t style, effect;
        bool bold, italic, underline, strike;
    };
    // The bits are independent: style 1 is bold and 2 italic, effect 256 is strike-through and 512
    // underline. The last row combines them, 3 being 1 + 2 and 768 being 256 + 512.
    const Case cases[] = {
        {0, 0, false, false, false, false},
        {1, 256, true, false, false, true},
        {2, 512, false, true, true, false},
        {3, 768, true, true, true, true},
    };
    for (const Case &c : cases) {
        Graph g;
        g.FontStyle = c.style;
        g.FontEffekt = c.effect;
        qel::reports::GraphEditor form;
        // This call fills the form's lists and SetDataToForm then selects entries in them, so the
        // order matters.
        g.SetSelectebly(form);
        qel::ChartModel shown;
        qel::RecordingPrompt prompt;
        g.SetDataToForm(form, Legends(), shown, prompt);
        EXPECT_EQ(form.GFontBold, c.bold) << c.style;
        EXPECT_EQ(form.GFontItalic, c.italic) << c.style;
        EXPECT_EQ(form.GFontUnderLine, c.underline) << c.effect;
        EXPECT_EQ(form.GFontStrikeThrue, c.strike) << c.effect;
    }
}

TEST(ReportChart, EditorShowsTheDefinition) {
    Graph g = sampleChart();
    g.SeriePresent = 2;
    g.FilePresent = 0;
    qel::reports::GraphEditor form;
    g.SetSelectebly(form);
    EXPECT_EQ(form.GraphType.items.size(), 12u);
    EXPECT_EQ(form.VariableList.items, (std::vector<std::string>{"Heat", "Cool"}));
    EXPECT_EQ(form.SelectedFile.items.size(), 2u);
    qel::ChartModel shown;
    qel::RecordingPrompt prompt;
    g.SetDataToForm(form, Legends(), shown, prompt);
    EXPECT_EQ(form.GraphType.index, 9);
    EXPECT_EQ(form.SerieCount, "2");
    // List positions count from 0 and the definition from 1: series 2 is position 1, and its label
    // choice 2 is position 1 too.
    EXPECT_EQ(form.SelectedSerie.index, 1);
    EXPECT_EQ(form.VariableList.index, 1);
    EXPECT_EQ(form.SerieInfo.index, 1);
    EXPECT_EQ(form.SerieInfoText.text, "Own cool");
    EXPECT_TRUE(form.SerieInfoText.enabled);
    EXPECT_EQ(form.SelectedFileIndex.items, (std::vector<std::string>{"File 1", "File 2"}));
    // FilePresent is 0, which names no file, and the form shows file 1. Its label choice 2 gives
    // the file name, which cannot be edited.
    EXPECT_EQ(form.DefStapleInfo, "a.QEL");
    EXPECT_FALSE(form.DefStapleInfoEnabled);
    EXPECT_EQ(form.PictureboxSize[2], "9000");
    EXPECT_TRUE(form.PrimAxisHideVisible);
    EXPECT_EQ(form.legends.legendList[0], std::vector<std::string>{"Standard"});
    // A file with label choice 9 shows choice 9 and the date of row -7.
    g.ViewFile(form, 2);
    EXPECT_EQ(form.DefStapleInfoChoise.index, 8);
    EXPECT_EQ(form.DefStapleInfo, "2026-12-19");
    // A file whose list position is 0 shows list entry 0 and stores 1.
    g.FileRefIndex(3) = 0;
    g.ViewFile(form, 3);
    EXPECT_EQ(g.FileRefIndex(3), 1);
    EXPECT_EQ(form.SelectedFile.index, 0);
    // Without a label choice it shows no label, not a value of the run.
    EXPECT_EQ(form.DefStapleInfoChoise.index, -1);
    EXPECT_EQ(form.DefStapleInfo, "");
    EXPECT_FALSE(form.DefStapleInfoEnabled);
}

TEST(ReportChart, AutomaticAxisSlotsTakeTheChartsOwnScale) {
    Graph g;
    qel::reports::GraphEditor form;
    form.Axis1 = {"50", "-5", "7", "1"};
    // Only the third slot is automatic, so the typed "7" is to be replaced while the other three
    // texts are read as numbers.
    form.Axis1Auto = {false, false, true, false};
    qel::ChartModel shown;
    qel::ChartDataArray data;
    data.ReDim(1, 1);
    data.at(1, 1) = 100.0;
    shown.setChartData(data);
    // The expected scale is computed from the same chart before the call, so the test does not
    // depend on a particular division for the value 100.
    const qel::ValueScale automatic = qel::reports::automaticScale(shown);
    g.SetXaxis(1, form, shown);
    EXPECT_EQ(form.Axis1[0], "50");
    EXPECT_EQ(form.Axis1[1], "-5");
    EXPECT_EQ(form.Axis1[2], std::to_string(automatic.MajorDivision));
    // The chosen number goes to the form and the definition alike, and the flag is stored beside
    // it, so the slot stays marked as automatic.
    EXPECT_EQ(g.PrimAxisValue,
              (std::array<float, 4>{50, -5, static_cast<float>(automatic.MajorDivision), 1}));
    EXPECT_EQ(g.PrimAxisAuto, (std::array<int, 4>{0, 0, 1, 0}));
}

} // namespace

namespace {

// A file may be accepted or refused, but the two outcomes must stay distinct: read without a
// message, or refused with one and nothing changed.
TEST(ReportChart, HostileFilesAreReadOrRefusedWithAMessage) {
    qeltest::TempDir dir;
    const std::string longLine(100000, 'x');
    // The first case passes its length of 8 because it starts with zero bytes; without it the
    // string would end at once and be empty.
    const std::string cases[] = {
        std::string("\0\0\xA4\xA4\r\r\n\n", 8),
        "SerieCount\xA4"
        "64\r\n", // counts at the bound, lines missing
        "SerieCount\xA4"
        "1\r\nSerieRef(1)\xA4"
        "99999999\xA4x\r\n", // an index that does not fit
        "SerieCount\xA4"
        "1e999\r\n", // beyond the Double range
        "FileCount\xA4"
        "20\r\nFileRef(1)\xA4-5\r\n",
        "G.Font(1)\xA4" + longLine + "\xA4nan\xA4inf\r\n",
        "NrOfLegend\xA4"
        "64\r\nPresentLegend\xA4"
        "999\r\nFont(64)\xA4\xA4\xA4\r\n",
        "GraphType\xA4"
        "&HFFFFFFFF\r\n",
        "SerieCount" + longLine + "\r\n",
    };
    int i = 0;
    for (const std::string &bytes : cases) {
        const auto file = dir / ("case" + std::to_string(++i) + ".QELReportDiagram");
        qeltest::writeAll(file, bytes);
        FileReader reader;
        Graph g;
        Legends legends;
        qel::RecordingPrompt prompt;
        const bool read = qel::reports::loadReportDiagram(file, reader, g, legends, prompt);
        EXPECT_EQ(read, prompt.messages.empty()) << i;
        // What was accepted must also be fit for saving, so both records are written out again.
        if (read) {
            std::vector<std::string> lines;
            g.Save(lines);
            legends.Save(lines);
            EXPECT_FALSE(lines.empty());
        } else {
            // After a refusal both objects still have the counts of new ones: four series and one
            // legend.
            EXPECT_EQ(g.serieCount(), 4) << i;
            EXPECT_EQ(legends.Count, 1) << i;
        }
    }
}

} // namespace
