// The economy dialog's page on the recording canvas: where its blocks go, what each prints, the band
// colours, the comment rule and the differences' texts.
#include "printing/economy_page.h"

#include "page_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace qel;

// Twips per centimetre, from 1440 twips to the inch and 2.54 cm to the inch. Dividing by it turns
// twips into centimetres: 120 twips are about 0.21 cm.
constexpr double kCm = 1440.0 / 2.54; // twips

// Stands in for the language texts. A number without an entry comes back between bars, so a test
// can look for "|713|" and know which text was asked for.
std::string texts(int n) {
    switch (n) {
    case -5:
        return "kr";
    case -4:
        return "År";
    case 705:
        return "Aktuellt";
    case 728:
        return "Referens";
    case 741:
        return "Resultat";
    case 723:
        return "Egna kommentarer";
    }
    return "|" + std::to_string(n) + "|";
}

EconomyPrintInput input(bool showAll) {
    EconomyPrintInput in{.text = texts};
    in.showAll = showAll;
    in.format.decimalSign = ",";
    in.entries.EnergyCost = {"0,5", "1", "0,8"};
    in.entries.Energiprisökning = {"2", "2", "2", "1"};
    in.entries.kostnadt = "500";
    in.entries.InvestCost = "1000";
    in.entries.Kalkylränta = "5";
    in.entries.Kalkylperiod = "10";
    in.entries.Komentarstext0 = "Egna kommentarer";
    in.figures.energiv[0] = "6,12";
    in.figures.kostnad = {"3061", "2567", "0"};
    // The sums are set by hand to fit the parts: 3061 + 2567 + 0 plus the entered 500 is 6128, and
    // 52428 plus the investment of 1000 is 53428. Changing one part does not update them.
    in.figures.summakostnad = "6128";
    in.figures.nuvärde = "52428";
    in.figures.NuvärdeTotalt = "53428";
    in.figures.Refkostnad[4] = "6100";
    in.figures.Refkostnad[5] = "52000,5";
    in.figures.PayOff = "-";
    // The reference object is held as numbers, the current one as typed text, so the same quantity
    // takes two different ways to the page.
    in.working.RefHeatEnergy = 6.1234f;
    in.working.RefLifeTime = 10;
    in.working.RefHeatPrice = 0.45f;
    return in;
}

bool near(double a, double b) {
    return std::fabs(a - b) < 1e-6;
}

struct PlaceCase {
    bool showAll;
    const char *title;
    double x, y; // cm: the block's corner plus its title's place
    bool printed;
};

// Alone, the current object's block stands at 6 cm. When everything is shown the reference takes
// that place, the current object moves to 13 cm and the result follows at 20 cm. Rows that are not
// printed leave x and y at 0, which the test does not read.
const PlaceCase kPlaces[] = {
    {false, "Aktuellt", 2 + 120 / kCm, 6, true},
    {false, "Referens", 0, 0, false},
    {false, "Resultat", 0, 0, false},
    {true, "Referens", 2 + 120 / kCm, 6, true},
    {true, "Aktuellt", 2 + 120 / kCm, 13, true},
    {true, "Resultat", 2 + 120 / kCm, 20 + 120 / kCm, true},
};

TEST(EconomyPage, BlocksAtTheirPlaces) {
    for (const PlaceCase &c : kPlaces) {
        qeltest::PrinterPage page;
        PrintEconomyPage(page.job, PageFrameInputs{}, input(c.showAll));
        const CanvasCall t = page.text(c.title);
        if (!c.printed) {
            // A text that was not printed comes back as a call with an empty op, so its arguments
            // must not be read; hence the continue.
            EXPECT_TRUE(t.op.empty()) << c.title;
            continue;
        }
        ASSERT_FALSE(t.op.empty()) << c.title;
        EXPECT_TRUE(near(t.args[0], c.x) && near(t.args[1], c.y))
            << c.title << " at " << t.args[0] << ", " << t.args[1];
        EXPECT_EQ(t.fontSize, 12);
        EXPECT_TRUE(t.fontBold);
        EXPECT_EQ(page.calls("enddoc").size(), 1u);
    }
}

TEST(EconomyPage, ReferenceFiguresHaveTwoDecimalsAndTheCurrentOnesPrintAsTyped) {
    qeltest::PrinterPage page;
    PrintEconomyPage(page.job, PageFrameInputs{}, input(true));
    // The period: the current object's "10" at 13 cm + 3240 twips, the reference's "10,00" at 6 cm + 3240.
    const CanvasCall current = page.text("10");
    // Both periods are 10; the typed "10" and the formatted "10,00" are what tells the two blocks
    // apart.
    ASSERT_FALSE(current.op.empty());
    EXPECT_TRUE(near(current.args[1], 13 + 3240 / kCm));
    const CanvasCall reference = page.text("10,00");
    ASSERT_FALSE(reference.op.empty());
    EXPECT_TRUE(near(reference.args[1], 6 + 3240 / kCm));
    EXPECT_FALSE(page.text("6,12").op.empty());
    // The result: 6,12 MWh recorded against the shown "6,12"; 0,45 against "0,5"; captions 6100 - 6128.
    EXPECT_FALSE(page.text("0,00").op.empty());
    // Differences are reference minus current: 0,45 - 0,5 = -0,05.
    EXPECT_FALSE(page.text("-0,05").op.empty());
    EXPECT_FALSE(page.text("-28").op.empty());
    // 52000,5 is set against the present value 52428, not the total 53428. The fraction brings out
    // two decimals, while the whole numbers above give plain -28.
    EXPECT_FALSE(page.text("-427,50").op.empty());
    // Units from the currency and the year texts.
    EXPECT_FALSE(page.text("kr/|711|").op.empty());
    EXPECT_FALSE(page.text("kr/kWh").op.empty());
}

TEST(EconomyPage, BandColoursFollowTheColourChoice) {
    for (bool colour : {false, true}) {
        qeltest::PrinterPage page;
        EconomyPrintInput in = input(false);
        in.colour = colour;
        PrintEconomyPage(page.job, PageFrameInputs{}, in);
        int heat = 0, white = 0;
        // Counts the solid boxes that carry an outline; other boxes on the page are left out.
        for (const CanvasCall &b : page.calls("box"))
            if (b.fillStyle == FillStyle::Solid && !b.filled) {
                if (b.fillColor == rgbColor(255, 192, 128))
                    ++heat;
                if (b.fillColor == kWhite)
                    ++white;
            }
        // Two cost-column bands and three row bands, each outlined.
        EXPECT_EQ(heat, colour ? 1 : 0) << colour;
        EXPECT_EQ(white, colour ? 0 : 5) << colour;
    }
}

TEST(EconomyPage, CoolingRowsFollowTheirOwnSources) {
    struct Case {
        bool currentCooling, refCooling, resultCooling;
        int coolingRows; // "|713|" printed: current, reference, result block
    };
    // The second case has cooling in the reference alone and expects one row, so the result block
    // follows its own flag and not the reference's.
    const Case cases[] = {
        {true, false, true, 2}, {false, true, false, 1}, {true, true, true, 3}, {false, false, false, 0}};
    for (const Case &c : cases) {
        qeltest::PrinterPage page;
        EconomyPrintInput in = input(true);
        in.currentCooling = c.currentCooling;
        in.working.RefCooling = c.refCooling ? 1 : 0;
        in.resultCooling = c.resultCooling;
        PrintEconomyPage(page.job, PageFrameInputs{}, in);
        int rows = 0;
        // The comparison adds 1 for a match, so rows counts how many blocks printed the cooling
        // text.
        for (const std::string &t : page.texts())
            rows += t == "|713|";
        EXPECT_EQ(rows, c.coolingRows);
    }
}

TEST(EconomyPage, CommentOnlyWhenTheUserWroteOne) {
    struct Case {
        const char *comment;
        bool shown;
    };
    // The standard text itself counts as no comment, the same as an empty one.
    const Case cases[] = {{"", false}, {"Egna kommentarer", false}, {"Ny pump", true}};
    for (const Case &c : cases) {
        qeltest::PrinterPage page;
        EconomyPrintInput in = input(false);
        in.entries.Komentarstext0 = c.comment;
        PrintEconomyPage(page.job, PageFrameInputs{}, in);
        EXPECT_EQ(!page.text("|787|").op.empty(), c.shown) << c.comment;
        // Accepts the comment printed as one text or word by word, so line breaking does not
        // decide the result.
        EXPECT_EQ(!page.text("Ny").op.empty() || !page.text("Ny pump").op.empty(), c.shown) << c.comment;
    }
}

TEST(EconomyPage, SubStringTakesTheLargerDecimalCount) {
    struct Case {
        SubStringOperand a, b;
        int decimals;
        const char *expected;
    };
    const NumberFormat comma{",", " "};
    // An operand with the flag set is read from its caption, otherwise from its number. A caption
    // that is no number counts as 0, so "abc" against 5 gives -5. Two whole captions give no
    // decimals, a number operand gives the requested count, as in 1,00, and a count of 7 yields an
    // empty text.
    const Case cases[] = {
        {{0, true, "6128"}, {0, true, "6100"}, 2, "28"}, {{0.5f, false, {}}, {0, true, "0,45"}, 2, "0,05"},
        {{1, false, {}}, {0, true, "abc"}, 2, "1,00"},   {{0, true, "abc"}, {0, true, "5"}, 2, "-5"},
        {{0, true, "2,5"}, {0, true, "1"}, 1, "1,5"},    {{1, false, {}}, {0, true, "0"}, 7, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SubString(c.a, c.b, c.decimals, comma, qel::UnattendedServices().services), c.expected)
            << c.expected;
}

} // namespace
