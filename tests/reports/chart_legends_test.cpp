/*
 * Checks the legend styles of a diagram, which Legends keeps numbered from 1, with Count as the
 * number in use and Present as the chosen one. Save writes them as UTF-8 lines, cp1252File turns
 * those into file bytes, and a FileReader passed to load brings them back. SetToChart applies the
 * present style to a ChartModel, while a LegendEditor takes the lists and the values to be edited.
 * Stored choices are positions in text lists, not chart constants, and the last test goes through
 * the translation of each list.
 */
#include "reports/chart_legends.h"

#include "platform/vb.h"

#include <gtest/gtest.h>

namespace {

using qel::reports::FileReader;
using qel::reports::Legends;

// Only the separator is converted, from C2 A4 to the single byte A4, so the other characters of
// the lines must be ASCII to come out right.
std::string cp1252File(const std::vector<std::string> &utf8Lines) {
    std::string bytes;
    for (const auto &l : utf8Lines) {
        std::string line = l;
        // Each replacement removes the pair it found, so searching again from the start comes to
        // an end.
        for (std::size_t at; (at = line.find("\xC2\xA4")) != std::string::npos;)
            line.replace(at, 2, "\xA4");
        bytes += line + "\r\n";
    }
    return bytes;
}

TEST(ChartLegends, TheDefaultWritesExactlyTenLines) {
    Legends legends;
    std::vector<std::string> lines;
    legends.Save(lines);
    // Two lines for the counts and eight for each style: 2 + 8 = 10. The font fields are name,
    // size, effect, colour and style.
    const std::vector<std::string> expected{
        "NrOfLegend¤1",           "PresentLegend¤1",       "Name(1)¤Standard", "HorzAlignment(1)¤0",
        "Orientation(1)¤0",       "VertAlignment(1)¤0",    "WordWrap(1)¤0",    "LocationType(1)¤0",
        "Font(1)¤Arial¤14¤0¤0¤0", "Scale(1)¤0¤0¤6000¤2000"};
    EXPECT_EQ(lines, expected);
}

TEST(ChartLegends, StylesReadBackWithEitherDecimalSign) {
    Legends legends;
    qel::reports::LegendEditor form;
    // The new style becomes number 2 and the present one, which is why Present reads back as 2
    // below.
    legends.Additem(form);
    auto &s = legends.entry(2);
    s.Name = "Wide ¤ box";
    s.FontName = "Times New Roman";
    // 10.5, like 200.25 below, is exact in binary, so the written text and the value read back do
    // not depend on rounding.
    s.Fontsize = 10.5f;
    s.FontEffekt = 512;
    s.FontColor = 255;
    s.FontStyle = 3;
    s.HorzAlignment = 4;
    s.Orientation = 2;
    s.VertAlignment = 1;
    s.WordWrap = 1;
    s.LocationType = 3;
    s.Scales = {100, 200.25f, 5000, 1500};
    std::vector<std::string> lines;
    legends.Save(lines);
    // Two count lines, the eight of style 1 and six of style 2 come before this one, which gives
    // position 16.
    EXPECT_EQ(lines[16], "Font(2)¤Times New Roman¤10.5¤512¤255¤3");

    // A file of another machine wrote the decimal sign as ",".
    std::string bytes = cp1252File(lines);
    const std::string dot = "200.25";
    // Only the first 200.25 is changed, so one file holds both decimal signs: 10.5 with a point
    // and 200,25 with a comma.
    bytes.replace(bytes.find(dot), dot.size(), "200,25");
    FileReader reader;
    reader.loadBytes(bytes);
    Legends back;
    back.load(reader);
    EXPECT_EQ(back.Count, 2);
    EXPECT_EQ(back.Present, 2);
    const auto &b = back.entry(2);
    EXPECT_EQ(b.Name, "Wide "); // a text is read up to the separator
    EXPECT_EQ(b.FontName, "Times New Roman");
    EXPECT_FLOAT_EQ(b.Fontsize, 10.5f);
    EXPECT_EQ(b.FontEffekt, 512);
    EXPECT_EQ(b.FontColor, 255);
    EXPECT_EQ(b.FontStyle, 3);
    EXPECT_EQ(b.HorzAlignment, 4);
    EXPECT_EQ(b.Orientation, 2);
    EXPECT_EQ(b.VertAlignment, 1);
    EXPECT_EQ(b.WordWrap, 1);
    EXPECT_EQ(b.LocationType, 3);
    EXPECT_EQ(b.Scales, (std::array<float, 4>{100, 200.25f, 5000, 1500}));
}

TEST(ChartLegends, CountsOutsideTheStylesAreRefusedAndMissingNumbersReadZero) {
    struct Case {
        const char *count;
        const char *present;
        bool refused;
    };
    // Both numbers have their own limits: 65 and -1 styles are refused, as are 70 and -1 for the
    // present one. Present is not held against the count, so 0 styles with present 1 is accepted.
    const Case cases[] = {{"65", "1", true}, {"-1", "1", true}, {"64", "1", false},
                          {"0", "1", false}, {"2", "70", true}, {"2", "-1", true}};
    for (const Case &c : cases) {
        FileReader reader;
        reader.loadBytes(std::string("NrOfLegend\xA4") + c.count + "\r\nPresentLegend\xA4" + c.present +
                         "\r\nName(1)\xA4Only\r\n");
        Legends legends;
        // A value other than 0 shows whether load overwrites a field whose line is absent or
        // leaves the old one.
        legends.entry(1).HorzAlignment = 3;
        if (c.refused) {
            // The refusal comes before anything is stored: the count and the first name are still
            // those of a new object.
            EXPECT_THROW(legends.load(reader), qel::reports::ChartFileError) << c.count;
            EXPECT_EQ(legends.Count, 1) << c.count;
            EXPECT_EQ(legends.entry(1).Name, "Standard") << c.count;
        } else {
            legends.load(reader);
            EXPECT_EQ(legends.Count, std::stoi(c.count));
            if (legends.Count > 0) {
                // Only the name is in the file: its numbers read 0, its font the reader's default.
                EXPECT_EQ(legends.entry(1).Name, "Only");
                EXPECT_EQ(legends.entry(1).HorzAlignment, 0);
                EXPECT_EQ(legends.entry(1).FontName, "Arial");
                EXPECT_EQ(legends.entry(1).Fontsize, 10);
                // The count of 64 is accepted although the file names only style 1, so the last
                // style has an empty name.
                EXPECT_EQ(legends.entry(64).Name, "");
            }
        }
    }
}

TEST(ChartLegends, AFileWithoutLegendsListsTheStandardEntry) {
    FileReader reader;
    // No line gives the number of legends, so it reads 0, which is accepted.
    reader.loadBytes("LegendName\xA4\r\n");
    Legends legends;
    legends.load(reader);
    EXPECT_EQ(legends.Count, 0);
    qel::reports::LegendEditor form;
    // With no style in use the list still gets one entry to choose.
    legends.ListAll(form, 0);
    EXPECT_EQ(form.legendList[0], std::vector<std::string>{"Standard"});
}

TEST(ChartLegends, IndexRuleOfTheAccessors) {
    Legends legends;
    // Five styles are in use, yet index 64 is kept below: the limit is the room for styles, not
    // Count.
    legends.Count = 5;
    struct Case {
        int present;
        std::optional<int> index;
        int corrected;
    };
    // An index from 1 to 64 stands. Any other, or none, becomes Present, and if Present is itself
    // outside that range, 1: index 70 with Present 3 gives 3, index 0 with Present 80 gives 1.
    const Case cases[] = {{3, 0, 3},  {3, 70, 3}, {3, -2, 3}, {3, 64, 64}, {3, std::nullopt, 3},
                          {80, 0, 1}, {0, 65, 1}, {3, 1, 1}};
    for (const Case &c : cases) {
        legends.Present = c.present;
        std::optional<int> i = c.index;
        legends.ChckIndex(i);
        EXPECT_EQ(i, c.corrected) << c.present << " " << c.index.value_or(-99);
    }
}

TEST(ChartLegends, SetPresentCountsCase) {
    Legends legends;
    qel::reports::LegendEditor form;
    legends.Additem(form);
    legends.entry(2).Name = "Blue";
    legends.SetPresent("Blue");
    EXPECT_EQ(legends.Present, 2);
    // The case differs, so no style matches and the choice falls back to style 1. Present was 2
    // before, which makes the change visible.
    legends.SetPresent("blue");
    EXPECT_EQ(legends.Present, 1);
}

TEST(ChartLegends, AddCopiesThePresentStyleAndDeleteMovesTheRestUp) {
    Legends legends;
    qel::reports::LegendEditor form;
    legends.Additem(form);
    legends.Additem(form);
    // The fonts mark styles 2 and 3, so that a copied or moved style can be told from its
    // neighbours.
    legends.entry(2).FontName = "Courier";
    legends.entry(3).FontName = "Verdana";
    // The present style is not the last one, so the new style must get Courier from style 2, not
    // Verdana from style 3.
    legends.Present = 2;
    ASSERT_TRUE(legends.Additem(form));
    EXPECT_EQ(legends.Count, 4);
    EXPECT_EQ(legends.Present, 4);
    EXPECT_EQ(legends.entry(4).Name, "Legend nr 4");
    EXPECT_EQ(legends.entry(4).FontName, "Courier");
    EXPECT_EQ(form.legendList[0].size(), 4u);
    EXPECT_EQ(form.legendList[1].back(), "Legend nr 4");
    // The list positions count from 0, so style 4 stands at 3 in both lists.
    EXPECT_EQ(form.legendListIndex, (std::array<int, 2>{3, 3}));

    qel::RecordingPrompt prompt;
    // A copy lets both deletions start from the same four styles.
    Legends copy = legends;
    copy.SubItem(2, prompt);
    EXPECT_EQ(copy.Count, 3);
    EXPECT_EQ(copy.Present, 2);
    // Styles 3 and 4 have moved to 2 and 3. They keep their names, so "Legend nr 4" is now style
    // 3.
    EXPECT_EQ(copy.entry(2).FontName, "Verdana");
    EXPECT_EQ(copy.entry(3).Name, "Legend nr 4");
    legends.SubItem(4, prompt);
    EXPECT_EQ(legends.Count, 3);
    EXPECT_EQ(legends.Present, 4);

    Legends one;
    one.SubItem(1, prompt);
    EXPECT_EQ(one.Count, 1);
    // The two earlier deletions gave no message; the only one comes from the refused deletion.
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, "You cant delete the last legend!");
}

TEST(ChartLegends, NoMoreThanSixtyFourStyles) {
    Legends legends;
    qel::reports::LegendEditor form;
    while (legends.Count < Legends::kMaxStyles)
        ASSERT_TRUE(legends.Additem(form));
    // The sixty-fifth is refused through the return value and leaves the count as it was.
    EXPECT_FALSE(legends.Additem(form));
    EXPECT_EQ(legends.Count, 64);
    std::vector<std::string> lines;
    legends.Save(lines);
    EXPECT_EQ(lines.size(), 2u + 8u * 64u);
}

TEST(ChartLegends, TheDefaultStyleOnAChart) {
    Legends legends;
    qel::ChartModel chart;
    legends.SetToChart(chart);
    EXPECT_TRUE(chart.showLegend);
    EXPECT_EQ(chart.legend.font.name, "Arial");
    EXPECT_EQ(chart.legend.font.size, 14);
    EXPECT_EQ(chart.legend.font.effect, 0);
    EXPECT_EQ(chart.legend.font.style, 0);
    EXPECT_FALSE(chart.legend.filled);
    // The style stores 0 for all four choices, but the chart's constants differ: down is 3, bottom
    // is 1, center is 2 and the place at the bottom is 6.
    EXPECT_EQ(chart.legend.orientation, 3);
    EXPECT_EQ(chart.legend.vertAlignment, 1);
    EXPECT_EQ(chart.legend.horzAlignment, 2);
    EXPECT_EQ(chart.legendLocation, 6);
}

TEST(ChartLegends, ACustomPlaceTakesTheStyleRectangleAndTheBackdrop) {
    Legends legends;
    auto &s = legends.entry(1);
    s.LocationType = 3; // "Location Type Custom"
    s.Scales = {10, 20, 3000, 900};
    s.Background = 1;
    // Red is the lowest byte of a stored colour, then green, then blue: 0x00FF10 gives {16, 255,
    // 0}, and 0xFF0000 gives {0, 0, 255}.
    s.BackgroundColor = 0x00FF00 + 0x10; // green 255, red 16
    s.FontColor = 0xFF0000;              // blue
    s.FontEffekt = 256 + 512;
    qel::ChartModel chart;
    legends.SetToChart(chart);
    EXPECT_EQ(chart.legendLocation, 8);
    EXPECT_EQ(chart.legend.rect, (qel::ChartRect{10, 20, 3000, 900}));
    EXPECT_TRUE(chart.legend.filled);
    EXPECT_EQ(chart.legend.fillColor, (qel::ChartColor{16, 255, 0}));
    EXPECT_EQ(chart.legend.font.color, (qel::ChartColor{0, 0, 255}));
    EXPECT_EQ(chart.legend.font.effect, 768);
    // A stored place outside the list leaves the chart's.
    s.LocationType = 9;
    // A fresh chart is needed, because the first one already has place 8 from the custom style.
    qel::ChartModel other;
    legends.SetToChart(other);
    EXPECT_EQ(other.legendLocation, qel::ChartModel{}.legendLocation);
}

TEST(ChartLegends, EditorRoundTripPassesSizesThroughOneDecimal) {
    Legends legends;
    qel::reports::LegendEditor form;
    legends.SetSelectebly(form);
    auto &s = legends.entry(1);
    // The box shows one decimal, so 11.26 appears as 11.3 and the second decimal is lost once the
    // box is read back.
    s.Fontsize = 11.26f;
    s.FontStyle = 2;
    s.FontEffekt = 256;
    s.Orientation = 2;
    s.LocationType = 8;
    legends.ViewToEdit(form, 1);
    EXPECT_EQ(form.fontSize, "11.3");
    EXPECT_EQ(form.scal[2], "6000.0");
    EXPECT_TRUE(form.fontItalic);
    EXPECT_FALSE(form.fontBold);
    EXPECT_TRUE(form.strikethrough);
    EXPECT_FALSE(form.underline);
    EXPECT_EQ(form.locationType, 8);
    EXPECT_TRUE(form.definitionVisible);
    // Typed with a comma, the size is read as 9.5. The other controls are left alone, so the ticks
    // must combine again into style 2 and effect 256.
    form.fontSize = "9,5";
    legends.GetDataFromEdit(form, 1);
    EXPECT_FLOAT_EQ(s.Fontsize, 9.5f);
    EXPECT_EQ(s.FontStyle, 2);
    EXPECT_EQ(s.FontEffekt, 256);
    EXPECT_EQ(s.Orientation, 2);
    EXPECT_EQ(s.Scales[3], 2000);
}

} // namespace

// Every entry of the four choice lists: the text the editor shows at a stored value, and the chart
// constant that value applies. A swapped pair in either column shows here.
TEST(ChartLegends, EachStoredValueShowsItsTextAndGivesItsChartConstant) {
    // The stored value is also the position of the text in its list, while the constant follows
    // the chart's own numbering: horizontal alignment 3 is "Left" and gives 0.
    struct Entry {
        int stored;
        const char *text;
        int constant;
    };
    // Pairs the function that gives a list's texts with the one that translates its stored values,
    // so one loop can check all four lists.
    struct Table {
        const char *name;
        const std::vector<std::string> &(*texts)();
        std::optional<int> (*toChart)(int);
        std::vector<Entry> entries;
    };
    const std::vector<Table> tables{
        {"horizontal alignment",
         &qel::reports::legendHorzAlignmentTexts,
         &qel::reports::legendHorzAlignmentToChart,
         {{0, "Horizontal Alignment Center", 2},
          {1, "Horizontal Alignment Fill", 3},
          {2, "Horizontal Alignment Flush", 4},
          {3, "Horizontal Alignment Left", 0},
          {4, "Horizontal Alignment Right", 1}}},
        {"orientation",
         &qel::reports::legendOrientationTexts,
         &qel::reports::legendOrientationToChart,
         {{0, "Orientation Down", 3},
          {1, "Orientation Horizontal", 0},
          {2, "Orientation Up", 2},
          {3, "Orientation Vertical", 1}}},
        {"vertical alignment",
         &qel::reports::legendVertAlignmentTexts,
         &qel::reports::legendVertAlignmentToChart,
         {{0, "Vertical Alignment Bottom", 1},
          {1, "Vertical Alignment Center", 2},
          {2, "Vertical Alignment Top", 0}}},
        {"location",
         &qel::reports::legendLocationTypeTexts,
         &qel::reports::legendLocationTypeToChart,
         {{0, "Location Type Bottom", 6},
          {1, "Location Type Bottom Left", 5},
          {2, "Location Type Bottom Right", 7},
          {3, "Location Type Custom", 8},
          {4, "Location Type Left", 3},
          {5, "Location Type Right", 4},
          {6, "Location Type Top", 1},
          {7, "Location Type Top Left", 0},
          {8, "Location Type Top Right", 2}}},
    };
    for (const Table &t : tables) {
        // The same checks run for each list and row, so a failure must name both to be found.
        SCOPED_TRACE(t.name);
        // Stops here on a different length, as the loop below would otherwise index past the end
        // of the texts.
        ASSERT_EQ(t.texts().size(), t.entries.size());
        for (const Entry &e : t.entries) {
            SCOPED_TRACE(e.text);
            EXPECT_EQ(t.texts()[static_cast<std::size_t>(e.stored)], e.text);
            EXPECT_EQ(t.toChart(e.stored), std::optional<int>(e.constant));
        }
        // A value outside the list sets nothing.
        EXPECT_EQ(t.toChart(-1), std::nullopt);
        // The first value past the end: 5 for the five horizontal alignments.
        EXPECT_EQ(t.toChart(static_cast<int>(t.entries.size())), std::nullopt);
    }
}
