/*
 * Pins down the measure record by itself: its defaults, text lists, number reading, solar details,
 * copying and file format. Entries are numbered from 1, while the vector behind Data starts at 0.
 * Some readers extend a list and others don't, which makes the order of calls part of the checks.
 * The copy and file tests fill a fresh measure, so a field that isn't carried over shows its
 * default.
 */
#include "analysis/total_analys_class.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace qel {
namespace {

TEST(MeasureRecord, NewMeasure) {
    const TotalAnalysÅtgärdClass m;
    EXPECT_EQ(m.Namn, "Ny åtgärd");
    EXPECT_EQ(m.Version, 1);
    EXPECT_FLOAT_EQ(m.kostnad, 10);
    EXPECT_EQ(m.KostnadSort, 1);
    EXPECT_EQ(m.KostnadSortAntal, 11);
    EXPECT_EQ(m.DriftKostnadSort, 1);
    EXPECT_EQ(m.DriftKostnadSortAntal, 24);
    EXPECT_EQ(m.Brukstid, 1);
    EXPECT_FLOAT_EQ(m.Andel, 1);
    EXPECT_FLOAT_EQ(m.ROOF, 1);
    for (float f : m.fasad)
        EXPECT_FLOAT_EQ(f, 1);
    EXPECT_EQ(m.DataAntal(), 0);
    EXPECT_EQ(m.HelpAntal, 0);
    EXPECT_EQ(m.AntalDetaljer(), 0);
}

TEST(MeasureRecord, DataAndHelpLists) {
    TotalAnalysÅtgärdClass m;
    m.SetData(2, "7");
    EXPECT_EQ(m.Data, (std::vector<std::string>{"0", "7"}));
    EXPECT_FLOAT_EQ(m.DataSgn(5), 0); // past the end, the list does not grow
    EXPECT_EQ(m.DataAntal(), 2);
    // Unlike DataSgn, DataAt adds the missing entries as "0", so it has to come after the count
    // check. Entry n lies at index n - 1, and number 0 throws.
    EXPECT_EQ(m.DataAt(5), "0");
    EXPECT_EQ(m.Data, (std::vector<std::string>{"0", "7", "0", "0", "0"}));
    EXPECT_THROW(m.DataAt(0), std::out_of_range);

    m.SetHelp(3, "beskrivning");
    EXPECT_EQ(m.HelpAntal, 3);
    // Reading help past the end gives an empty text and, unlike DataAt, adds nothing.
    EXPECT_EQ(m.HelpAt(7), "");
    EXPECT_EQ(m.HelpAntal, 3);
    EXPECT_EQ(m.HelpAt(3), "beskrivning");
}

// A comma counts as the decimal sign, text after the number is ignored, and text without a number
// gives 0. 1e999 doesn't fit in a double and gives 0 too, not infinity.
TEST(MeasureRecord, LooseNumberReading) {
    const struct {
        const char *text;
        double value;
    } cases[] = {{"1,5", 1.5}, {"12,5 m", 12.5}, {"", 0},       {"*", 0},
                 {" -3", -3},  {"abc", 0},       {"2e3", 2000}, {"1e999", 0}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(TotalAnalysÅtgärdClass::NumValueH(c.text), c.value) << c.text;
}

// One measure passes through three types, so each SetStandardDetalj must replace what the previous
// type left: slots 7 and 8 go from 50 and 3 to 0, and slot 2 from 45 to 0 for type 5. A number
// past the count gets a fallback name instead of an error.
TEST(MeasureRecord, DetailParametersOfSolarMeasures) {
    TotalAnalysÅtgärdClass m;
    m.typ = 13;
    EXPECT_EQ(m.AntalDetaljer(), 9);
    EXPECT_EQ(m.DetaljNamn(1), "Väderstreck (söder=0,Väster=180 öster=-180)");
    EXPECT_EQ(m.DetaljNamn(9), "Termik massa i utedel");
    EXPECT_EQ(m.DetaljNamn(12), "Solfångardetalj 12");
    EXPECT_EQ(m.DetaljSort(8), "W/°C.m²");
    EXPECT_EQ(m.DetaljSort(10), "sort 10");
    m.SetStandardDetalj();
    const float collector[] = {0, 0, 45, -20, 0.8f, 0.8f, 0, 50, 3, 0};
    for (int i = 0; i <= 9; ++i)
        EXPECT_FLOAT_EQ(m.Detalj[static_cast<size_t>(i)], collector[i]) << i;
    EXPECT_EQ(m.DetaljText[6], "ingen");

    m.typ = 14;
    EXPECT_EQ(m.AntalDetaljer(), 6);
    EXPECT_EQ(m.DetaljNamn(7), "Solcellsdetalj 7");
    EXPECT_EQ(m.DetaljSort(7), "");
    m.SetStandardDetalj();
    const float cells[] = {0, 0, 45, -99, 0.1f, 0.1f, 0, 0, 0, 0};
    for (int i = 0; i <= 9; ++i)
        EXPECT_FLOAT_EQ(m.Detalj[static_cast<size_t>(i)], cells[i]) << i;

    m.typ = 5;
    EXPECT_EQ(m.AntalDetaljer(), 0);
    EXPECT_EQ(m.DetaljNamn(2), "Detalj 2 för typ 5");
    EXPECT_EQ(m.DetaljSort(2), "sort 2 för typ 5");
    m.SetStandardDetalj();
    EXPECT_FLOAT_EQ(m.Detalj[2], 0);
    EXPECT_EQ(m.DetaljText[6], "");
}

TEST(MeasureRecord, CopyOfTakesTheRecordButNotTheWorkFields) {
    TotalAnalysÅtgärdClass s;
    s.nr = 4;
    s.Namn = "Tak";
    s.typ = 4;
    s.UnderTyp = 5;
    s.SetData(1, "220");
    s.SetHelp(1, "a");
    s.SetHelp(2, "b");
    s.SetHelp(3, "c");
    s.Andel = 0.25f;
    s.RumVal[0] = 0.5f;
    s.RumVal[2] = 0.7f; // room type 3, beyond the project's two
    // These work fields get values that differ from the defaults, so copying one by mistake would
    // show below.
    s.GlobalString = "text";
    s.KostnadSortAntal = 3;
    s.ÅtgärdadArea = 12;
    s.DayAction = 1;
    s.Detalj[4] = 0.6f;
    s.DetaljText[6] = "fil";
    TotalAnalysÅtgärdClass t;
    t.CopyOf(s, 2);
    EXPECT_EQ(t.nr, 4);
    EXPECT_EQ(t.Namn, "Tak");
    EXPECT_EQ(t.UnderTyp, 5);
    EXPECT_EQ(t.Data, s.Data);
    EXPECT_EQ(t.HelpAntal, 3);
    EXPECT_EQ(t.HelpAt(1), "a");
    EXPECT_EQ(t.HelpAt(3), "c");
    EXPECT_FLOAT_EQ(t.Andel, 0.25f);
    EXPECT_FLOAT_EQ(t.RumVal[0], 0.5f);
    EXPECT_FLOAT_EQ(t.RumVal[2], 0);
    EXPECT_FLOAT_EQ(t.Detalj[4], 0.6f);
    EXPECT_EQ(t.DetaljText[6], "fil");
    EXPECT_EQ(t.GlobalString, "");
    EXPECT_EQ(t.KostnadSortAntal, 11);
    EXPECT_FLOAT_EQ(t.ÅtgärdadArea, 0);
    EXPECT_FLOAT_EQ(t.DayAction, 0);
}

TEST(MeasureRecord, FileRecordRoundTrip) {
    TotalAnalysÅtgärdClass m;
    m.Namn = "Fönster";
    m.typ = 3;
    m.SetData(3, "80");
    m.SetHelp(2, "källa");
    m.Detalj[25] = 7;
    plat::BinaryWriter w;
    // Mode 0 writes and mode 1 reads, each with the other stream null. Both must handle the same
    // fields in the same order; atEnd catches a reader that takes fewer bytes than were written.
    m.FileHandler(0, &w, nullptr);
    TotalAnalysÅtgärdClass back;
    plat::BinaryReader r(w.bytes());
    back.FileHandler(1, nullptr, &r);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(back, m);
}

} // namespace
} // namespace qel
