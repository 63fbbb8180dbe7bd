// The energy-concept figure's built-in texts and what its panel shows for each question mark.
#include "tools/energy_concept.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using namespace qel::tools;

TEST(EnergyConcept, ThirtyNineDefaultsInTheirOrderWithTheHeaderTwice) {
    const auto &d = energyConceptDefaults();
    // 40 offers of 39 texts.
    ASSERT_EQ(d.size(), 40u);
    const std::map<int, std::string> distinct(d.begin(), d.end());
    EXPECT_EQ(distinct.size(), 39u);
    // 5262 to 5297, then 5281 again and the three shared texts.
    for (int i = 0; i < 36; ++i)
        EXPECT_EQ(d[i].first, 5262 + i) << i;
    const int tail[] = {5281, 4347, 4346, 4348};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(d[36 + i].first, tail[i]) << i;
    EXPECT_EQ(d[35].first, 5297);
    std::map<int, std::string> byNumber(d.begin(), d.end());
    EXPECT_EQ(byNumber[5276], byNumber[5273]);
    EXPECT_EQ(byNumber[5281], "     Byggnadens energi-användning");
    EXPECT_EQ(d[19].first, 5281);
    EXPECT_EQ(d[19].second, d[36].second); // offered twice, alike
    EXPECT_EQ(byNumber[5278], "Fel i start av förklaringstext!");
    EXPECT_EQ(byNumber[4348], "Tappvarmvatten");
    EXPECT_EQ(byNumber[5286], "Köpt 'bränsle'");
}

TEST(EnergyConcept, EachQuestionMarkFillsItsFields) {
    const auto text = [](int n) { return "t" + std::to_string(n); };
    struct Case {
        int index;
        const char *header;
        std::array<const char *, 4> text, heading;
    };
    const Case cases[] = {
        {0, "t5281", {"t5262", "", "", ""}, {"", "", "", ""}},
        {1, "t5281", {"t5263", "t5265", "t5267", "t5269"}, {"", "t5264", "t5266", "t5268"}},
        {2, "t5281", {"t5270", "", "", ""}, {"", "", "", ""}},
        {3, "t5281", {"t5271\r\rt5272\r\rt5273", "", "", ""}, {"", "", "", ""}},
        {6, "t5281", {"t5274", "", "", ""}, {"", "", "", ""}},
        {7, "t5281", {"t5275", "", "", ""}, {"", "", "", ""}},
        {8, "t5281", {"t5276", "", "", ""}, {"", "", "", ""}},
        {9, "t5281", {"t5277", "", "", ""}, {"", "", "", ""}},
        {4, "t5278", {"t52794t5280", "", "", ""}, {"", "", "", ""}},
        {5, "t5278", {"t52795t5280", "", "", ""}, {"", "", "", ""}},
        {12, "t5278", {"t527912t5280", "", "", ""}, {"", "", "", ""}},
    };
    for (const Case &c : cases) {
        const ConceptExplanation e = energyConceptExplanation(c.index, text);
        EXPECT_EQ(e.header, c.header) << c.index;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(e.text[i], c.text[i]) << c.index << " text " << i + 1;
            EXPECT_EQ(e.heading[i], c.heading[i]) << c.index << " heading " << i + 1;
        }
    }
}

TEST(EnergyConcept, TheQuestionMarksLieWhereTheFigureHasThem) {
    struct Case {
        int index, left, top;
    };
    const Case cases[] = {{0, 240, 0},     {1, 1440, 2160}, {2, 3600, 960},  {3, 7320, 1320}, {4, 240, 120},
                          {6, 1320, 3840}, {7, 1320, 4920}, {8, 6240, 4680}, {9, 7320, 4680}};
    for (const Case &c : cases)
        EXPECT_EQ(askMePlace(c.index), std::make_pair(c.left, c.top)) << c.index;
}

} // namespace
