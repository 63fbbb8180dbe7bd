/*
 * Checks the Swedish texts that describe a measure, from single effect lines to the full printed
 * description. SetStrings leaves its lines in the analysis, in UTempString with the count in
 * UTempAntal, whereas ParameterString returns one text. NicePrint builds the whole description and
 * also keeps it in the measure's GlobalString; NicePrintRows draws it on a canvas, cutting long
 * lines and breaking pages. The wording is compared exactly, trailing blanks and line breaks
 * included, so a changed text in the library needs the same change here.
 */
#include "analysis/measure_texts.h"

#include "common/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace qel {
namespace {

// The facade line of a measure whose shares are all at the default 1. SetStrings ends with such a
// line for every type, also for those that don't concern facades.
const std::string kFacades = "Andel av fasad som ska åtgärdas. Söder:1 Öster:1 Väster:1 Norr:1";

TotalAnalysÅtgärdClass measure(int typ, int sub, std::vector<std::string> data) {
    TotalAnalysÅtgärdClass m;
    m.nr = 1;
    m.typ = static_cast<std::int16_t>(typ);
    m.UnderTyp = static_cast<std::int16_t>(sub);
    // Data is numbered from 1, so data[0] becomes Data(1).
    for (size_t k = 0; k < data.size(); ++k)
        m.SetData(static_cast<int>(k) + 1, data[k]);
    return m;
}

// Copies just the lines of the latest call. UTempString is used from index 1, so line n of the
// analysis is element n - 1 of the result.
std::vector<std::string> effectLines(TotalAnalysClass &a, TotalAnalysÅtgärdClass &m) {
    SetStrings(a, m, NumberFormat{});
    std::vector<std::string> lines;
    for (int i = 1; i <= a.UTempAntal; ++i)
        lines.push_back(a.UTempString[static_cast<size_t>(i)]);
    return lines;
}

// One row per type. In the manual type 1, Data(1) to Data(3) are the changes in heat, electricity
// and cooling, and Data(5) to Data(7) their units: 0 is %, 1 is MWh/år and 2 is kWh/m².år. The row
// therefore reads 10 % heat and 5 MWh/år electricity, and cooling of 0 adds no line.
const struct TypeText {
    int typ, sub;
    std::vector<std::string> data;
    std::vector<std::string> effect; // without the facade line
    std::string parameters;
} kTypes[] = {
    {1,
     1,
     {"10", "5", "0", "", "0", "1", "2"},
     {"VärmeEnergin på hela byggnaden ändras med 10 %", "ElEnergin på hela byggnaden ändras med 5 MWh/år"},
     "Värme-Energin  ändras med 10 %\nEl-Energin  ändras med 5 MWh/år"},
    {2,
     1,
     {"0.8", "0"},
     {"Fasadernas u-värdet på hela byggnaden ändras med en faktor 0.8",
      "Fasaderna på hela byggnaden har samma täthet som tidigare "},
     "Fasadernas u-värdet på hela byggnaden ändras med en faktor 0.8\nFasaderna på hela byggnaden har samma "
     "täthet "
     "som tidigare "},
    {3,
     1,
     {"0.5", "1.1", "70"},
     {"Fönster på hela byggnaden byts till fönster med följande egenskaper", "Uvärde = 1.1 W/m²·°C ",
      "Solfaktor = 0.5 -", "Glasandel = 70 %"},
     "Fönster på hela byggnaden byts till fönster med följande egenskaper\nSolfaktor = 0.5 -\nUvärde = 1.1 "
     "W/m²·°C "
     "\nGlasandel = 70 %"},
    {4,
     3,
     {"0.1"},
     {"Taket på hela byggnaden ändras så de får ett uvärde på 0.1 W/m²·°C "},
     "Taket på hela byggnaden ändras så de får ett uvärde på 0.1 W/m²·°C "},
    {5,
     2,
     {"0.3"},
     {"Bottenplattan på hela byggnaden komletteras med ett skikt som har uvärde 0.3 W/m²·°C "},
     "Bottenplattan  komletteras med ett skikt som har uvärde 0.3 W/m²·°C "},
    {6, 2, {"80"}, {"Värmeåtervinning ändras till 80 % "}, "Värmeåtervinning ändras till 80 % "},
    {7,
     1,
     {"0.5"},
     {"Belysningen på hela byggnaden ändras med en faktor 0.5"},
     "Olika faktorer sommar/vinter och olika vardag/helg (1 = lika .5 = halva värdet)\nFaktor för sommar dag "
     "= "
     "0.5\nFaktor för sommar natt = \nFaktor för vinter dag = \nFaktor för vinter natt = \n"},
    {8,
     1,
     {"sys.hsu"},
     {"Byte av värmeproduktion. Systemet hämtas från fil:sys.hsu"},
     "Byte av värmeproduktion. Systemet hämtas från fil:sys.hsu"},
    {9,
     4,
     {"20"},
     {"Apparaterna på hela byggnaden ändras med en procentsiffra på 20%"},
     "Olika faktorer sommar/vinter och olika vardag/helg %\nFaktor för sommar dag = 20%\nFaktor för sommar "
     "natt = "
     "%\nFaktor för vinter dag = %\nFaktor för vinter natt = %\n"},
    {10,
     1,
     {"-1"},
     {"Innetemperaturen på hela byggnaden ändras med -1°C"},
     "Innetemperaturen  ändras med -1°C"},
    {11,
     1,
     {"0.8"},
     {"Class TotalAnalysClass:SetStrings. För närvarande finns ej printrutinför åtgärd 11:1"},
     "Förändring av varmvattenförbrukning ändras med en faktor på 0.8"},
    {12,
     1,
     {"0.5"},
     {"Class TotalAnalysClass:SetStrings. För närvarande finns ej printrutinför åtgärd 12:1"},
     "Fasadernas solskydd  ändras med en faktor 0.5"},
    {13, 1, {"30"}, {"Lägg till 30 m² solfångare"}, "Lägg till 30 m² solfångare"},
    {14, 2, {"50"}, {"Ersätt 50% av elbehovet med solcellsel."}, "Ersätt 50% av elbehovet med solcellsel."},
    {15,
     1,
     {"1", "1", "0.5", "0.5", "", "", "", "", "1", "0"},
     {"Class TotalAnalysClass:SetStrings. För närvarande finns ej printrutinför åtgärd 15:1"},
     "Olika faktorer vardag/helg (1 = lika .5 = halva värdet)\nFaktor för vardag dag = 1\nFaktor för vardag "
     "natt = "
     "1\nFaktor för helg dag = 0.5\nFaktor för helg natt = 0.5\n"},
    {16,
     3,
     {"0.1"},
     {"Class TotalAnalysClass:SetStrings. För närvarande finns ej printrutinför åtgärd 16:3"},
     "Nya värden på luftläckage i byggnad 0.1oms/h"},
    {17,
     1,
     {"0.9"},
     {"Odefinierad index i Totalanalysclass:SetStrins 17:1"},
     "Odefinierad första index i TotalanalysÅtgärdClass:SetStrings 17\n"},
};

TEST(MeasureTexts, EffectAndParameterTextOfEachType) {
    for (const TypeText &c : kTypes) {
        SCOPED_TRACE(c.typ);
        // A new analysis for each row, as lines from an earlier row would otherwise remain in it.
        TotalAnalysClass a;
        TotalAnalysÅtgärdClass m = measure(c.typ, c.sub, c.data);
        std::vector<std::string> expected = c.effect;
        expected.push_back(kFacades);
        EXPECT_EQ(effectLines(a, m), expected);
        EXPECT_EQ(ParameterString(m, NumberFormat{}), c.parameters);
    }
}

TEST(MeasureTexts, SharesDetailsAndFailures) {
    TotalAnalysClass a;
    TotalAnalysÅtgärdClass m = measure(2, 1, {"0.8", "0"});
    // The share in the text is the mean of slots 1 to 4: (1 + 0.5 + 0.5 + 1) / 4 = 75 %. With slot
    // 0 included it would be 80 %.
    m.fasad = {1, 1, 0.5f, 0.5f, 1};
    const std::vector<std::string> half = effectLines(a, m);
    EXPECT_EQ(half[0], "Fasadernas u-värdet på 75% av byggnaden ändras med en faktor 0.8");
    EXPECT_EQ(half[2], "Andel av fasad som ska åtgärdas. Söder:1 Öster:0.5 Väster:0.5 Norr:1");
    SetStrings(a, m, NumberFormat{",", " "});
    // The same line as half[2], here at index 3 because UTempString counts from 1.
    EXPECT_EQ(a.UTempString[3], "Andel av fasad som ska åtgärdas. Söder:1 Öster:0,5 Väster:0,5 Norr:1");

    TotalAnalysÅtgärdClass w = measure(3, 1, {"0.5", "1", "70"});
    // For windows the roof counts as a fifth part: four facades at 1 and the roof at 0 give 4 / 5
    // = 80 %.
    w.ROOF = 0;
    EXPECT_EQ(effectLines(a, w)[0], "Fönster på 80% av byggnaden byts till fönster med följande egenskaper");

    TotalAnalysÅtgärdClass wool = measure(2, 5, {"220", "30"});
    // An undefined subtype replaces the first line but doesn't stop the rest: the tightness line
    // still comes from Data(2), where 30 means 30 % less leakage and 0 means unchanged.
    const std::vector<std::string> undefinedLines = effectLines(a, wool);
    EXPECT_EQ(undefinedLines[0], "Odefinierad index i Totalanalysclass:SetStrins 2:5");
    EXPECT_EQ(undefinedLines[1], "Fasaderna på hela byggnaden tätas så läckaget blir 30 % mindre ");

    TotalAnalysÅtgärdClass none = measure(0, 0, {});
    EXPECT_EQ(effectLines(a, none)[0], "Odefinierad index i Totalanalysclass:SetStrins 0:0");

    TotalAnalysÅtgärdClass solar = measure(13, 1, {"30"});
    solar.SetStandardDetalj();
    // This flag adds the detail lines. The 12 lines are one effect line, one heading, nine details
    // and the facade line, so detail n is detailed[n + 1].
    solar.Detajed_indata = 1;
    const std::vector<std::string> detailed = effectLines(a, solar);
    ASSERT_EQ(detailed.size(), 12u);
    EXPECT_EQ(detailed[1], "Detaljerade indata för åtgärden");
    EXPECT_EQ(detailed[3], "Höjdvinkel (mot horisonten=90,rakt upp=0) 45 grader ");
    EXPECT_EQ(detailed[7], "Horisontavskärmning 0  ingen");

    // After 12 lines, 2 lines leave the others as they were.
    TotalAnalysÅtgärdClass water = measure(11, 1, {"0.8"});
    effectLines(a, water);
    EXPECT_EQ(a.UTempAntal, 2);
    // Slot 4 still holds detailed[3] from the solar measure. A reader of UTempString must
    // therefore stop at UTempAntal.
    EXPECT_EQ(a.UTempString[4], "Höjdvinkel (mot horisonten=90,rakt upp=0) 45 grader ");

    // The manual measure: a cooling line when D3 is not 0, a half rounds to even, a unit beyond the list
    // fails.
    TotalAnalysÅtgärdClass manual = measure(1, 1, {"1", "2", "5", "", "1,4", "2.5", "0"});
    const std::vector<std::string> three = effectLines(a, manual);
    ASSERT_EQ(three.size(), 4u);
    EXPECT_EQ(three[0], "VärmeEnergin på hela byggnaden ändras med 1 MWh/år");
    EXPECT_EQ(three[1], "ElEnergin på hela byggnaden ändras med 2 kWh/m².år");
    EXPECT_EQ(three[2], "FjärrkyleEnergin på hela byggnaden ändras med 5 %");
    // Units outside 0 to 2 are reported through the error text, and the run ends early: the count
    // is 1, although the electricity value has a valid unit.
    for (const char *unit : {"30", "-1"}) {
        TotalAnalysÅtgärdClass bad = measure(1, 1, {"1", "2", "0", "", unit, "0", "0"});
        std::string error;
        SetStrings(a, bad, NumberFormat{}, &error);
        EXPECT_FALSE(error.empty()) << unit;
        EXPECT_EQ(a.UTempAntal, 1);
    }
    // NumValueH would read "abc" as 0 without complaint, but here it is an error that quotes the
    // text.
    TotalAnalysÅtgärdClass noNumber = measure(1, 1, {"1", "2", "abc", "", "0", "0", "0"});
    std::string error;
    SetStrings(a, noNumber, NumberFormat{}, &error);
    EXPECT_NE(error.find("abc"), std::string::npos);
}

// Data(9) and Data(10) select the layout. With 0 and 1, as here, there are eight values, and each
// row pairs a summer value Data(n) with the winter value Data(n + 4). The values 1 to 8 make a
// swapped pair visible.
TEST(MeasureTexts, LoadTextsOfTheThreeLayouts) {
    TotalAnalysÅtgärdClass eight = measure(7, 3, {"1", "2", "3", "4", "5", "6", "7", "8", "0", "1"});
    EXPECT_EQ(ParameterString(eight, NumberFormat{}),
              "Olika minskningar av förbukningar sommar/vinter och olika vardag/helg [w/m²]\n"
              "Minskning för sommar vardag dag = 1w/m² Minskning för vinter vardag dag = 5w/m²\n"
              "Minskning för sommar vardag natt = 2w/m² Minskning för vinter vardag natt = 6w/m²\n"
              "Minskning för sommar helg dag = 3w/m² Minskning för vinter helg dag = 7w/m²\n"
              "Minskning för sommar helg natt = 4w/m²Minskning för vinter helg natt = 8w/m²\n");
    // A 2 in Data(10) fits none of the layouts, and the text is empty.
    TotalAnalysÅtgärdClass other = measure(9, 1, {"1", "", "", "", "", "", "", "", "", "2"});
    EXPECT_EQ(ParameterString(other, NumberFormat{}), "");
}

// One analysis of six measures, measure 3 described.
struct Described {
    TotalAnalysClass a = TotalAnalysClass::New();
    MeasureTextContext c;
    Described() {
        for (int i = 6; i <= 6; ++i)
            a.ÅtgärdAt(i).nr = static_cast<std::int16_t>(i);
        c.dialogMeasures = 6;
        c.areas.Totalyta = 1000;
        c.roomTypes = 2;
        // Names start at index 1 while RumVal starts at 0, so RumVal[0] belongs to Kontor and the
        // first name is a filler.
        c.roomNames = {"", "Kontor", "Förråd"};
    }
    TotalAnalysÅtgärdClass &m() { return a.ÅtgärdAt(3); }
};

// Each line must end with a line break; text after the last one is dropped, so "a\nb" gives just
// "a". Empty lines are kept.
std::vector<std::string> linesOf(const std::string &t) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = t.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(t.substr(start, end - start));
    return lines;
}

// Compares whole lines and not parts of them, and says nothing about their order.
bool has(const std::vector<std::string> &lines, const std::string &line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(MeasureDescription, LinesOfTheDescription) {
    Described d;
    TotalAnalysÅtgärdClass &m = d.m();
    m.KostnadSort = 3;
    // The saving is told in words, so the text says "Minskning" and shows 5 without the sign.
    m.DriftKostnad = -5;
    m.DriftKostnadSort = 1;
    m.Prioritet = 3;
    m.EjKombinationsIndex = 2;
    d.a.ÅtgärdAt(5).EjKombinationsIndex = 2;
    // PartOfRoom goes with the room list. A share of 1 prints the bare name, and 0.5 adds "(50%)".
    m.PartOfRoom = 1;
    m.RumVal[0] = 1;
    m.RumVal[1] = 0.5f;
    m.WeekEndAction = 1;
    m.SetHelp(3, "  *  ");
    const std::vector<std::string> lines = linesOf(NicePrint(&d.a, m, d.c));
    EXPECT_EQ(lines[0], "Åtgärd nr 3 : Spara på varmvatten");
    EXPECT_EQ(lines[1], "Typ av åtgärd : Manuell");
    EXPECT_EQ(lines[2], "              : Manuell indata");
    EXPECT_EQ(lines[3], "Värme-Energin  ändras med 10 %"); // help text "*" adds no line
    EXPECT_TRUE(has(lines, "Den ekonomiska livslängden på åtgärden är 15 År"));
    EXPECT_TRUE(
        has(lines, "Åtgärden ingår i en grupp av åtgärder som ej går att kombinera (se ejkombinationsgrupp 2 "
                   "(3 och 5))"));
    EXPECT_TRUE(has(lines, "Kostnaden för åtgärden = 30 kr/m² golvarea (BTA)"));
    // 30 kr/m² on the 1000 m² of floor is 30000 kr, shown as 30.0 Kkr.
    EXPECT_TRUE(has(lines, "Totalt 30.0 Kkr (1000m²)"));
    EXPECT_TRUE(has(lines, "Minskning av driftkostnad utanför energikostnaden pga åtgärden = 5 Kkr/År"));
    EXPECT_TRUE(has(lines, "Åtgärden ska placeras på plats 2 från början"));
    EXPECT_TRUE(has(lines, "Åtgärden ska ska bara gälla på helger."));
    EXPECT_TRUE(has(lines, "Åtgärden ska ska bara i följande rum."));
    EXPECT_TRUE(has(lines, "Kontor, Förråd(50%), "));
    EXPECT_TRUE(m.GlobalString.starts_with("Åtgärd nr 3 : "));
    // With six measures, values 3 to 6 stand for places 2 to 5 from the start, so 7 is the first
    // value counted from the end and means place 2 there.
    m.Prioritet = 7;
    EXPECT_TRUE(has(linesOf(NicePrint(&d.a, m, d.c)), "Åtgärden ska placeras på plats 2 från slutet"));
    // Without an analysis the result is empty, yet GlobalString is rewritten and holds just the
    // heading line instead of the full text from the call before.
    EXPECT_EQ(NicePrint(nullptr, m, d.c), "");
    EXPECT_EQ(m.GlobalString, "Åtgärd nr 3 : Spara på varmvatten\n");
    // The list includes the measure itself. The third argument switches the text on or off.
    EXPECT_EQ(GruppText(d.a, m, 1, "X "), "X 3 och 5");
    EXPECT_EQ(GruppText(d.a, m, 0, "X "), "");
    // No other measure has group 9, so a fixed sentence replaces the list and the given prefix is
    // dropped.
    m.EjKombinationsIndex = 9;
    EXPECT_EQ(GruppText(d.a, m, 1, "X "), "Endast denna åtgärd ingår i gruppen");
}

TEST(MeasureDescription, PrintedRowsBreakThePage) {
    Described d;
    RecordingCanvas canvas(2000, 3000);
    canvas.scaleCentimetres(0, 0);
    int frames = 0;
    // The callback captures nothing, so it counts through the user pointer.
    auto frame = [](Canvas &, const std::string &title, void *user) {
        EXPECT_EQ(title, "Totalkoncept");
        ++*static_cast<int *>(user);
    };
    // Starts on row 40 of a page of 40 rows: the dashed line still fits there, and the heading
    // must move to row 1 of a new page. The true keeps the print job open after this measure.
    const int next = NicePrintRows(&d.a, d.m(), d.c, canvas, 1000, 40, 40, true, frame, &frames);
    std::vector<CanvasCall> texts, pages;
    for (const CanvasCall &call : canvas.calls()) {
        if (call.op == "text")
            texts.push_back(call);
        if (call.op == "newpage" || call.op == "enddoc")
            pages.push_back(call);
    }
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, std::string(56, '-'));
    EXPECT_DOUBLE_EQ(texts[0].args[1], 0.4 * 40 + 1);
    EXPECT_FALSE(texts[0].fontBold);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].op, "newpage");
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(texts[1].text, "Åtgärd nr 3 : Spara på varmvatten");
    EXPECT_DOUBLE_EQ(texts[1].args[1], 0.4 * 1 + 1);
    EXPECT_TRUE(texts[1].fontBold);
    EXPECT_FALSE(texts[2].fontBold);
    // The texts after the page break fill rows 1, 2 and so on, so text number n is on row n. The
    // last has number size - 1, which makes size the next free row.
    EXPECT_EQ(next, static_cast<int>(texts.size()));

    RecordingCanvas job(2000, 3000);
    job.scaleCentimetres(0, 0);
    // With false the measure is the last of the job, and the document is closed exactly once. It
    // also runs without a frame callback.
    NicePrintRows(&d.a, d.m(), d.c, job, 1000, 40, 40, false);
    int ended = 0;
    for (const CanvasCall &call : job.calls())
        ended += call.op == "enddoc";
    EXPECT_EQ(ended, 1);
}

// A line that is too wide loses five characters at a time until it fits, and the remainder is
// treated the same way.
TEST(MeasureDescription, LongLinesAreCutAndNothingLoopsWhenNoCharacterFits) {
    Described d;
    d.m().SetHelp(3, std::string(47, 'x'));
    RecordingCanvas canvas(2000, 3000);
    canvas.scaleCentimetres(0, 0);
    // Measured after the scale is set, so the limit is in the same unit as the widths it is
    // compared with.
    const double twenty = canvas.textWidth(std::string(20, 'x'));
    NicePrintRows(&d.a, d.m(), d.c, canvas, twenty, 1, 1000, true);
    std::vector<std::string> xs;
    // Picks out the pieces of the help text, the lines made up of nothing but x.
    for (const CanvasCall &call : canvas.calls())
        if (call.op == "text" && !call.text.empty() && call.text.find_first_not_of('x') == std::string::npos)
            xs.push_back(call.text);
    // 47 → 42 → ... → 17 fits, then 30 → 25 → 20, then the last 10.
    EXPECT_EQ(xs,
              (std::vector<std::string>{std::string(17, 'x'), std::string(20, 'x'), std::string(10, 'x')}));

    // At this width not even one character fits. A loop that kept cutting would never return, so
    // the test is mainly that the call comes back.
    RecordingCanvas narrow(2000, 3000);
    narrow.scaleCentimetres(0, 0);
    const int next = NicePrintRows(&d.a, d.m(), d.c, narrow, 1e-9, 1, 1000, true);
    EXPECT_GE(next, 1);
}

} // namespace
} // namespace qel

namespace qel {
namespace {

// While the analysis combines measures, a measure in a group appears under the group's name. With
// Combine at 0 it shows its own name.
TEST(MeasureTexts, NameInLists) {
    TotalAnalysClass a = TotalAnalysClass::New();
    TotalAnalysÅtgärdClass &m = a.ÅtgärdAt(1); // combination group 1
    EXPECT_EQ(NamnCmx(&a, m), "Fasad & fönsterbyte");
    a.Combine = 0;
    EXPECT_EQ(NamnCmx(&a, m), "Tilläggsisolering fasader");
    std::string message;
    // A null analysis is allowed: the measure's own name is returned and the message tells which
    // measure has no parent.
    EXPECT_EQ(NamnCmx(nullptr, m, &message), "Tilläggsisolering fasader");
    EXPECT_EQ(message, "Åtgärd nr 1 Namn:Tilläggsisolering fasader har ingen förälder!");
}

} // namespace
} // namespace qel
