// The drawing's printout lines: bodies, facade types with their parts, constructions by kind.
#include "drawing/drawing_printout.h"

#include "common/helper_services.h"
#include "common/recording_canvas.h"
#include "platform/vb.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace qel;
using namespace qel::drawing;

// Checks the lines Printme writes for a drawing, the wording of a facade reference and the
// division of lines into pages. numbered() is passed as the text lookup and returns the number in
// angle brackets, 683 giving "<683>", so the expected lines show which text is used where,
// whatever the language. Printme fills the caller's vector and returns how many lines it wrote;
// PrintPrintoutPage takes such a count because the vector may be longer.
std::string numbered(int n) {
    return "<" + std::to_string(n) + ">";
}

// Numbers are shown in the machine's format, which the program state answers.
class DrawingPrintout : public ::testing::Test {
protected:
    ScopedProgramState state_;
};

TEST_F(DrawingPrintout, EmptyDrawing) {
    QELArchFile d;
    std::vector<std::string> lines(10);
    // Ten slots are offered and five used, so the result is the number of lines written, not the
    // vector's size.
    EXPECT_EQ(Printme(d, lines, numbered, machineNumberFormat()), 5);
    EXPECT_EQ(lines[0], "<7365>0<7366>");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "<7380>0<7381>");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "<7393>0<7394>");
}

TEST_F(DrawingPrintout, BodiesFacadeTypesAndConstructions) {
    QELArchFile d;
    d.CubeNr = 1;
    d.Cube.resize(2);
    d.Cube[1].Name = "Hus";
    d.Cube[1].XL = 12.5f;
    d.FasadeDataNr = 4;
    d.FasadeDataList.resize(5);
    // The body keeps its default references. Roof and base name a type directly, 1 "Tak" and 2
    // "Grund". On a side, 1 to 4 means the same as that facade and higher values are a type number
    // plus 4, so 7 gives type 3, "Vägg A", and 8 gives type 4, "Vägg B".
    const char *names[] = {"", "Tak", "Grund", "Vägg A", "Vägg B"};
    for (int f = 1; f <= 4; ++f)
        d.FasadeDataList[static_cast<size_t>(f)].Name = names[f];
    d.FasadeDataList[2].MenuType = 2;
    // TempType chooses the extra line of a MenuType 2 facade type: 2 prints the temperature,
    // 8.5°C, and 3 prints TempFromZone.
    d.FasadeDataList[2].TempType = 2;
    d.FasadeDataList[2].Temp = 8.5f;
    d.FasadeDataList[3].MenuType = 1;
    // The parts refer to the constructions in reverse order, so the printed names prove a lookup
    // by reference: part 1 is "Fönster", part 2 "Betong".
    d.FasadeDataList[3].Parts = {{2, 1, 0.4f}, {1, 0, 0}};
    d.FasadeDataList[4].MenuType = 2;
    d.FasadeDataList[4].TempType = 3;
    d.FasadeDataList[4].TempFromZone = 2;
    d.ConstructNr = 2;
    d.Construct.resize(3);
    d.Construct[1].Name = "Betong";
    d.Construct[1].MenuType = 4;
    d.Construct[1].LeakageRef = 1;
    d.Construct[1].Uval = 0.25f;
    d.Construct[2].Name = "Fönster";
    d.Construct[2].MenuType = 3;
    d.Construct[2].GlasPart = 0.8f;
    d.Construct[2].Shades = 1;
    d.Construct[2].SolarFactor = 0.6f;
    d.Construct[2].Uval = 1.2f;
    // Starts empty, so Printme has to lengthen it itself.
    std::vector<std::string> lines;
    const int n = Printme(d, lines, numbered, machineNumberFormat());

    const std::vector<std::string> expected{
        "<7365>1<7366>",
        "",
        "<7367>1<7368>Hus",
        "<7369>12.5<7370>10<7371>10<7372>0",
        "<7373>Tak<7374>1",
        "<7375>Vägg A<7374>7",
        "<7376>Vägg B<7374>8",
        "<7377>Samma som fasad 1<7374>1",
        "<7378>Samma som fasad 2<7374>2",
        "<7379>Grund<7374>2",
        "",
        "<7380>4<7381>",
        "<7382>1<7383>0) <683>:Tak",
        "<7385>2<7383>0) <683>:Grund",
        "<7389>:8.5°C",
        "<7384>3<7383>2) <683>:Vägg A",
        "<7391>1<7392>0.4) <683>:Fönster",
        "<7391>2<7392>0) <683>:Betong",
        "<7385>4<7383>0) <683>:Vägg B",
        "<7390>:2",
        "",
        "<7393>2<7394>",
        "<7391>1 <683>:Betong",
        "<7396>4 (<7406>",
        "<7398>1 [-]<7399>0.25W/m²,°C\r",
        "<7391>2 <683>:Fönster",
        "<7396>3 (<7401>",
        "<7402>0.8 [-]<7403>1 [-]<7404>0.6 [-]<7399>1.2W/m²,°C",
    };
    ASSERT_EQ(n, static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i;
}

TEST_F(DrawingPrintout, SideReferenceTexts) {
    QELArchFile d;
    d.FasadeDataList.resize(2);
    d.FasadeDataList[1].Name = "Första";
    // The list ends at slot 1, so a reference of 4 is worded without looking up any type.
    EXPECT_EQ(FasadDesc(d, 4), "Samma som fasad 4");
    EXPECT_EQ(FasadDesc(d, 5), "Första");
    EXPECT_THROW(FasadDesc(d, 0), vb::SubscriptOutOfRange);
}

TEST_F(DrawingPrintout, PagesOfSeventyLines) {
    // Zero is a case of its own, as the whole part plus one would give 1.
    EXPECT_EQ(PrintoutPages(0), 0);
    EXPECT_EQ(PrintoutPages(5), 1);
    EXPECT_EQ(PrintoutPages(70), 2); // the whole part of the count over 70, plus one
    std::vector<std::string> lines;
    for (int i = 0; i < 75; ++i)
        lines.push_back("rad " + std::to_string(i));
    lines.resize(100); // the caller's array is larger than what was written
    RecordingCanvas page(800, 1000);
    PrintPrintoutPage(page, lines, 75, 1);
    std::vector<std::string> printed;
    for (const CanvasCall &c : page.calls())
        if (c.op == "text")
            printed.push_back(c.text);
    EXPECT_EQ(printed, (std::vector<std::string>{"rad 70", "rad 71", "rad 72", "rad 73", "rad 74"}));
}

} // namespace
