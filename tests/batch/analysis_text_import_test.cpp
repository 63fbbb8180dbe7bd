/*
 * Checks how a tab-separated text becomes a list of measures and how that list is laid over an
 * analysis. Two table tests pin the codes that ImportedCostUnit and ImportedMeasureType give for
 * the words in the unit and group columns. The reader tests feed whole texts to ReadMeasureText
 * and compare the measures, the notes or the refusal message. The last test chains the two steps:
 * the MeasureImport filled by the reader goes to ApplyMeasureImport, which changes the analysis in
 * place.
 */
#include "batch/analysis_text_import.h"

#include "analysis/total_analys_class.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace qel;

TEST(MeasureTextImport, UnitsByMeaning) {
    struct Case {
        const char *field;
        int unit;
    };
    // Case and spaces do not count, so "M K R" is 2, and a blank field is kr (0) while an unknown
    // word is -1. Other signs do count: "kr/m2 Atemp" is 3 but "Kr/m2 A-temp" is -1.
    const Case cases[] = {
        {"kr", 0},           {"K R", 0},        {"", 0},       {"   ", 0},        {"kkr", 1},
        {"KKr", 1},          {"Mkr", 2},        {"M K R", 2},  {"kr/m2atemp", 3}, {"Kr/m2 A-temp", -1},
        {"kr/m2 Atemp", 3},  {"kr/m²atemp", 3}, {"kr/m2a", 8}, {"KR/M2A", 8},     {"kr/lägenhet", 9},
        {"Kr/ LÄGENHET", 9}, {"euro", -1},      {"kr/m2", -1}, {"krona", -1}};
    for (const Case &c : cases)
        EXPECT_EQ(ImportedCostUnit(c.field), c.unit) << c.field;
}

TEST(MeasureTextImport, KeywordsByMeaning) {
    struct Case {
        const char *field;
        int type;
    };
    // The whole word must match: "fasader" is 2, "fasad" is -1. Case folding has to reach the
    // Swedish letters too, as in "FÖNSTER". The empty field is -1 here; it is ReadMeasureText that
    // turns it into type 1 with a note.
    const Case cases[] = {{"Manuell", 1},   {"Övrigt", 1},
                          {"fasader", 2},   {"FÖNSTER", 3},
                          {"Tak", 4},       {"Bottenplatta och källare", 5},
                          {"GRUND", 5},     {"Ventilation", 6},
                          {"belysning", 7}, {"Värme produktion", 8},
                          {"Vatten", 11},   {"Solskydd", 12},
                          {"Tätning", 16},  {"", -1},
                          {"Dörrar", -1},   {"fasad", -1}};
    for (const Case &c : cases)
        EXPECT_EQ(ImportedMeasureType(c.field), c.type) << c.field;
}

TEST(MeasureTextImport, LinesBecomeMeasuresInOrder) {
    const std::string text = "Namn\tBelopp\tEnhet\tGrupp\tBeskrivning\r\n"
                             "Fasad\t2\tMkr\tFasader\tTilläggsisolering\tx\ty\r\n"
                             "Lampor\t1 500,5\tK R\tbelysning\tLED\r\n"
                             "Tomt\r\n"
                             "Fönster\t0.25\tkr/m2a\tfönster\t\r\n";
    MeasureImport in;
    std::string error;
    ASSERT_TRUE(ReadMeasureText(text, in, error)) << error;
    const ImportedMeasure expected[] = {
        {"Fasad", 2.0f, 2, 2, "Tilläggsisolering"},
        {"Lampor", 1500.5f, 0, 7, "LED"},
        {"Tomt", 0.0f, 0, 1, ""},
        {"Fönster", 0.25f, 8, 3, ""},
    };
    ASSERT_EQ(in.measures.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(in.measures[i], expected[i]) << i;
    // The line without a keyword is told, by its line in the file; its empty unit is kronor.
    ASSERT_EQ(in.notes.size(), 1u);
    EXPECT_EQ(in.notes[0], "Rad 4: gruppen \"\" är okänd och lästes som Manuell.");
}

TEST(MeasureTextImport, WindowsTextAndBareLineEnds) {
    // "Värme\t3\tkkr\tFönster\tÅtgärd" in Windows-1252, lines ended by LF alone, no end after the last.
    const std::string text = "h\nV\xE4rme\t3\tkkr\tF\xF6nster\t\xC5tg\xE4rd\nB\t1\tkr\tvatten\t";
    MeasureImport in;
    std::string error;
    ASSERT_TRUE(ReadMeasureText(text, in, error)) << error;
    ASSERT_EQ(in.measures.size(), 2u);
    // The expected names are in the encoding of this source, so the reader must convert the single
    // bytes E4, F6 and C5 before it looks up the group and stores the texts.
    EXPECT_EQ(in.measures[0], (ImportedMeasure{"Värme", 3.0f, 1, 3, "Åtgärd"}));
    EXPECT_EQ(in.measures[1], (ImportedMeasure{"B", 1.0f, 0, 11, ""}));
    EXPECT_TRUE(in.notes.empty());
}

// The header is not counted: linesOf(254) is 255 lines of text and 254 measures.
std::string linesOf(int measures) {
    std::string t = "header\r\n";
    for (int i = 0; i < measures; ++i)
        t += "M\t1\tkr\ttak\td\r\n";
    return t;
}

TEST(MeasureTextImport, HeaderOnlyAndEmptyGiveNoMeasures) {
    for (const char *text : {"", "only a header", "only a header\r\n"}) {
        MeasureImport in;
        // The list is filled beforehand, so a reader that succeeds without clearing it is caught.
        in.measures.resize(3);
        std::string error;
        ASSERT_TRUE(ReadMeasureText(text, in, error)) << text;
        EXPECT_TRUE(in.measures.empty()) << text;
    }
    MeasureImport in;
    std::string error;
    // 254 is the longest list accepted; the next test has 255 refused.
    ASSERT_TRUE(ReadMeasureText(linesOf(254), in, error)) << error;
    EXPECT_EQ(in.measures.size(), 254u);
}

TEST(MeasureTextImport, TextBeyondItsBoundsIsRefusedAndChangesNothing) {
    struct Case {
        std::string text;
        const char *message;
    };
    // The explicit length 10 keeps the zero byte and what follows it in the string. 1e300 is a
    // well-formed number but far above what a float holds. The last text is also one overlong
    // line, yet its size is what must be told.
    const Case cases[] = {
        {linesOf(255), "Filen har 255 åtgärdsrader; listan rymmer högst 254."},
        {std::string("h\r\nM\t1\0\tkr", 10), "Filen är ingen textfil."},
        {"h\r\nM\tabc\tkr\ttak\td\r\n", "Rad 2: beloppet \"abc\" är inget tal."},
        {"h\r\nA\t1\r\nM\t1,234,5\tkr\r\n", "Rad 3: beloppet \"1,234,5\" är inget tal."},
        {"h\r\nM\t1e300\tkr\r\n", "Rad 2: beloppet \"1e300\" är inget tal."},
        {"h\r\n" + std::string(4001, 'x'), "Rad 2: raden är längre än 4000 tecken."},
        {std::string(kMostImportBytes + 1, 'x'), "Filen är för stor för en åtgärdslista (högst 1024 kB)."},
    };
    for (const Case &c : cases) {
        MeasureImport in;
        in.measures.resize(2);
        std::string error;
        EXPECT_FALSE(ReadMeasureText(c.text, in, error)) << c.message;
        EXPECT_EQ(error, c.message);
        EXPECT_EQ(in.measures.size(), 2u) << c.message;
    }
}

TEST(MeasureTextImport, AnImportOverAListKeepsTheOtherMembers) {
    TotalAnalysClass a = TotalAnalysClass::New();
    for (int i = 1; i <= 10; ++i) {
        // Nothing here sets the count; AntalÅtgärder must still be 10 after the loop.
        a.ÅtgärdAt(i).Namn = "Gammal " + std::to_string(i);
        a.ÅtgärdAt(i).UnderTyp = 3;
        a.ÅtgärdAt(i).Brukstid = 2;
        a.ÅtgärdAt(i).SkallGrupp = 4;
    }
    ASSERT_EQ(a.AntalÅtgärder, 10);
    MeasureImport in;
    std::string error;
    ASSERT_TRUE(
        ReadMeasureText("h\r\nA\t2\tmkr\ttak\tda\r\nB\t5\tkr\tgrund\tdb\r\nC\t\t\t\t\r\n", in, error));
    ApplyMeasureImport(a, in);
    EXPECT_EQ(a.AntalÅtgärder, 3);
    EXPECT_EQ(a.ÅtgärdAt(1).Namn, "A");
    EXPECT_EQ(a.ÅtgärdAt(1).kostnad, 2.0f);
    EXPECT_EQ(a.ÅtgärdAt(1).KostnadSort, 2);
    EXPECT_EQ(a.ÅtgärdAt(1).typ, 4);
    EXPECT_EQ(a.ÅtgärdAt(1).Beskrivning, "da");
    EXPECT_EQ(a.ÅtgärdAt(2).typ, 5);
    EXPECT_EQ(a.ÅtgärdAt(3).Namn, "C");
    // These three members have no column in the text, so they stay with the position in the list,
    // although the name there is now another.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(a.ÅtgärdAt(i).UnderTyp, 3) << i;
        EXPECT_EQ(a.ÅtgärdAt(i).Brukstid, 2) << i;
        EXPECT_EQ(a.ÅtgärdAt(i).SkallGrupp, 4) << i;
    }
    // The measures after the imported ones are gone: a slot reached again starts afresh.
    EXPECT_EQ(a.ÅtgärdAt(4).Namn, "Ny åtgärd");
    EXPECT_EQ(a.ÅtgärdAt(4).UnderTyp, TotalAnalysÅtgärdClass().UnderTyp);
}

} // namespace
