/*
 * Checks the analysis object: its fixed catalogue of measure types and groups, the contents of a
 * new analysis, its measure slots, its texts for time and progress, and the ready-made measure
 * packages. Most tests start from TotalAnalysClass::New(), whose five standard measures are the
 * known starting point. The package tests call one Set_ method and pass the expected rows to
 * expectPackage, which also checks the values the packages have in common. Names, costs and help
 * texts are compared literally, so a changed catalogue text must be changed here too.
 */
#include "analysis/total_analys_class.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace qel {
namespace {

TEST(MeasureCatalogue, TypesSubtypesAndGroups) {
    // The object is const, so every lookup in this test has to work without changing it.
    const TotalAnalysClass a;
    EXPECT_EQ(a.ÅtgärdsTypAntal, 17);
    // The last rows lie outside the filled catalogue: type 3 has a single subtype, type 18 comes
    // after the 17 types, and 255 is the highest index tried. Each answers an empty name and does
    // not throw.
    const struct {
        int type, subtype;
        const char *name;
    } names[] = {
        {1, 0, "Manuell"},
        {1, 2, "Manuell indata (specifierat för olika delar)"},
        {2, 2, "Tillägg av skikt med uvärde"},
        {4, 2, "Tilläg av skikt med uvärde"},
        {5, 5, "Tillägg mm med mineralull (0.037)"},
        {6, 6, "Byte till fjärrkyla"},
        {9, 3, "Ta bort en viss elförbrukning"},
        {10, 1, "Ändring av  innetemperatur"},
        {11, 2, "-"},
        {12, 4, "Förbättrad solskydd i procent"},
        {13, 0, "Solfångare"},
        {13, 2, "Andel av varmvattenproduktion"},
        {14, 0, "Solceller"},
        {14, 2, "Andel av elbehov"},
        {15, 0, "Åtgärder på personvärme"},
        {16, 3, "Nya värden på luftläckage i byggnad"},
        {17, 1, "Byte av dörrar"},
        {3, 2, ""},
        {18, 0, ""},
        {255, 255, ""},
    };
    for (const auto &c : names)
        EXPECT_EQ(a.GetÅtgärdsTypNamn(c.type, c.subtype), c.name) << c.type << ":" << c.subtype;
    // Indexed by type, with 0 and 18 added as the neighbours on either side of the 17 real types;
    // both have no subtypes. The 17 counts add up to the 56 checked below.
    const int counts[] = {0, 2, 5, 1, 5, 5, 6, 4, 1, 4, 2, 4, 4, 2, 2, 4, 4, 1, 0};
    int total = 0;
    for (int t = 0; t <= 18; ++t) {
        EXPECT_EQ(a.ÅtgärdsSubTypAntalOf(t), counts[t]) << t;
        total += a.ÅtgärdsSubTypAntalOf(t);
    }
    EXPECT_EQ(total, 56);
    // 255 was accepted above, so 256 is the first index past the table, and a negative one is
    // refused in the same way.
    EXPECT_THROW(a.ÅtgärdsSubTypNamnOf(256, 0), std::out_of_range);
    EXPECT_THROW(a.ÅtgärdsSubTypAntalOf(-1), std::out_of_range);

    // The first argument picks the kind of group, 1 to 3, and the second its number, up to 25.
    // Numbered default names are the rule; group 1 of kind 2 has a name of its own, and number 0
    // of kind 3 stands for belonging to no group. Kind 4 and number 26 throw.
    EXPECT_EQ(a.GruppAt(1, 25).Gruppnamn, "Skallrupp nr 25");
    EXPECT_EQ(a.GruppAt(2, 1).Gruppnamn, "Fasad & fönsterbyte");
    EXPECT_EQ(a.GruppAt(2, 2).Gruppnamn, "Kombinationsgrupp nr 2");
    EXPECT_EQ(a.GruppAt(3, 7).Gruppnamn, "Ej Kombinationsgrupp nr 7");
    EXPECT_EQ(a.GruppAt(3, 0).Gruppnamn, "Tillhör inte någon grupp");
    EXPECT_EQ(a.GruppAt(1, 3).GruppKostnadsSort, 1);
    EXPECT_THROW(a.GruppAt(4, 0), std::out_of_range);
    EXPECT_THROW(a.GruppAt(1, 26), std::out_of_range);
}

TEST(AnalysisObject, NewAnalysis) {
    TotalAnalysClass a = TotalAnalysClass::New();
    EXPECT_EQ(a.AntalÅtgärder, 5);
    EXPECT_EQ(a.ValKod, 2);
    EXPECT_EQ(a.Combine, 1);
    EXPECT_FLOAT_EQ(a.PrisVärme, 0.8f);
    EXPECT_FLOAT_EQ(a.PrisEl, 1);
    EXPECT_FLOAT_EQ(a.PrisKyla, 1);
    EXPECT_FLOAT_EQ(a.SolarArea, 999999);
    EXPECT_FLOAT_EQ(a.MedelBrukstid, 30);
    EXPECT_EQ(a.AntalBrukstider, 3);
    EXPECT_FLOAT_EQ(a.BrukstidsTid[2], 30);
    EXPECT_EQ(a.BrukstidsFärg[3], 0x0000FF);
    EXPECT_EQ(a.typ, 0);
    // The five standard measures.
    const struct {
        const char *name;
        int typ, sub;
        // The data parts are strings and are compared as such: "0.30" must keep its last zero, and
        // "0.3" would fail.
        std::vector<std::string> data;
        float kostnad;
        int brukstid, kombination;
    } standard[] = {
        {"Tilläggsisolering fasader", 2, 2, {"0.20"}, 50, 1, 1},
        {"Byte av fönster", 3, 1, {"0.45", "1", "80"}, 40, 1, 1},
        {"Spara på varmvatten", 1, 1, {"10", "0", "0", "0", "0", "0", "0"}, 30, 1, 0},
        {"Sänkning av luftflöde till 0,3 l/sm2", 6, 3, {"0.30"}, 100, 2, 0},
        {"Byte av värmesystem", 1, 1, {"10", "0", "0", "0", "1", "1", "1"}, 80, 3, 0},
    };
    for (int i = 1; i <= 5; ++i) {
        // Measures are numbered from 1 and the table from 0.
        const auto &s = standard[i - 1];
        const TotalAnalysÅtgärdClass &m = a.ÅtgärdAt(i);
        EXPECT_EQ(m.nr, i);
        EXPECT_EQ(m.Namn, s.name);
        EXPECT_EQ(m.typ, s.typ);
        EXPECT_EQ(m.UnderTyp, s.sub);
        EXPECT_EQ(m.Data, s.data) << i;
        EXPECT_FLOAT_EQ(m.kostnad, s.kostnad);
        EXPECT_EQ(m.KostnadSort, 1);
        EXPECT_EQ(m.Brukstid, s.brukstid);
        EXPECT_EQ(m.KombinationsIndex, s.kombination);
        EXPECT_EQ(m.HelpAntal, 0);
    }
    // A new analysis survives its own record.
    plat::BinaryWriter w;
    // With 0 first, FileHandler writes and needs only the writer; with 1 it reads and needs only
    // the reader. Both calls pass the same last number, so the record is read in the form it was
    // written.
    a.FileHandler(0, &w, nullptr, 201206);
    // Default-made and not from New(), so the five measures found afterwards must come from the
    // record.
    TotalAnalysClass back;
    plat::BinaryReader r(w.bytes());
    back.FileHandler(1, nullptr, &r, 201206);
    EXPECT_EQ(back.AntalÅtgärder, 5);
    EXPECT_EQ(back.ÅtgärdAt(4).Namn, "Sänkning av luftflöde till 0,3 l/sm2");
}

TEST(AnalysisObject, MeasureSlotsAndSwap) {
    TotalAnalysClass a = TotalAnalysClass::New();
    // Asking for a slot past the end makes the measure: the count goes from 5 to 12, while slot 8,
    // which nobody asked for, stays empty. Code that only wants to look must therefore check the
    // count first.
    a.ÅtgärdAt(12).Namn = "tolv";
    EXPECT_EQ(a.AntalÅtgärder, 12);
    EXPECT_FALSE(a.Åtgärd[8]);
    EXPECT_THROW(a.ÅtgärdAt(256), std::out_of_range);
    // Swapping a slot with itself must leave its measure whole.
    a.BytÅtgärd(2, 2);
    EXPECT_EQ(a.ÅtgärdAt(2).Namn, "Byte av fönster");
    // Slot 1 now holds the window measure that was number 2, and its nr is still 2. After a swap,
    // nr no longer tells the slot.
    a.BytÅtgärd(1, 2);
    EXPECT_EQ(a.ÅtgärdAt(1).Namn, "Byte av fönster");
    EXPECT_EQ(a.ÅtgärdAt(1).nr, 2); // the measures keep their own numbers
}

TEST(AnalysisObject, DurationTexts) {
    // The cases sit on the borders between units. 3725 s is 1 h 2 min 5 s, and the text drops the
    // seconds once there are hours. Each text ends with a space, which the progress text relies on
    // when it is put together.
    const struct {
        int seconds;
        const char *text;
    } cases[] = {
        {0, "0sek "}, {59, "59sek "}, {60, "1min 0sek "}, {3599, "59min 59sek "}, {3725, "1tim 2min "}};
    for (const auto &c : cases)
        EXPECT_EQ(TotalAnalysClass::TidVisning(c.seconds), c.text);
}

TEST(AnalysisObject, ResetMemoryAndSolarAreaTable) {
    TotalAnalysClass a = TotalAnalysClass::New();
    // Filled first, so that the blank entries below show the work of ResetMemory.
    a.memory.assign(6, "fil");
    a.ResetMemory();
    for (const std::string &s : a.memory)
        EXPECT_EQ(s, "");
    // Two cells are written, in different rows and columns. A cell never written reads as 0, and
    // so does column 300, far beyond those set; reading does not throw.
    a.SetSolarAreaPerCase(2, 7, 40);
    a.SetSolarAreaPerCase(1, 0, 5);
    EXPECT_FLOAT_EQ(a.SolarAreaPerCaseAt(2, 7), 40);
    EXPECT_FLOAT_EQ(a.SolarAreaPerCaseAt(1, 0), 5);
    EXPECT_FLOAT_EQ(a.SolarAreaPerCaseAt(3, 7), 0);
    EXPECT_FLOAT_EQ(a.SolarAreaPerCaseAt(2, 300), 0);
}

// Joins the data parts with semicolons so that an expected row can hold them as one text: {"0.13",
// "10"} becomes "0.13;10". The separator goes in only when something already stands before it.
std::string joined(const std::vector<std::string> &d) {
    std::string t;
    for (const std::string &s : d)
        t += (t.empty() ? "" : ";") + s;
    return t;
}

// One expected measure of a package. The row's place in the list gives the measure's number, so
// the order of the rows is part of what is tested.
struct Built {
    const char *name;
    int typ, sub;
    const char *data;
    float kostnad;
    int kostnadSort, brukstid, kombination, ejKombination;
};

// Compares a whole package with its expected rows, then the settings shared by the packages tested
// here. The solar area at the end is fixed at 300, so callers must build their package with 300.
void expectPackage(TotalAnalysClass &a, const std::vector<Built> &list) {
    // Has to be an ASSERT: with too few measures, the ÅtgärdAt calls below would make the missing
    // ones. It leaves only this function; the calling test goes on.
    ASSERT_EQ(a.AntalÅtgärder, static_cast<int>(list.size()));
    // The array is two entries longer than the count, so 11 measures give 13 entries.
    EXPECT_EQ(a.Åtgärd.size(), list.size() + 2);
    for (size_t i = 0; i < list.size(); ++i) {
        // Adds the measure's number to any failure reported inside the loop.
        SCOPED_TRACE(i + 1);
        const Built &b = list[i];
        const TotalAnalysÅtgärdClass &m = a.ÅtgärdAt(static_cast<int>(i) + 1);
        EXPECT_EQ(m.nr, static_cast<int>(i) + 1);
        EXPECT_EQ(m.Namn, b.name);
        // The first help text repeats the measure's name.
        EXPECT_EQ(m.HelpAt(1), b.name);
        EXPECT_EQ(m.typ, b.typ);
        EXPECT_EQ(m.UnderTyp, b.sub);
        EXPECT_EQ(joined(m.Data), b.data);
        EXPECT_FLOAT_EQ(m.kostnad, b.kostnad);
        EXPECT_EQ(m.KostnadSort, b.kostnadSort);
        EXPECT_EQ(m.Brukstid, b.brukstid);
        EXPECT_EQ(m.KombinationsIndex, b.kombination);
        EXPECT_EQ(m.EjKombinationsIndex, b.ejKombination);
    }
    EXPECT_EQ(a.AntalBrukstider, 3);
    // A new analysis has 30 here and a solar area of 999999, so 20 and 300 show that the package
    // set its own values.
    EXPECT_FLOAT_EQ(a.BrukstidsTid[2], 20);
    EXPECT_EQ(a.BrukstidsFärg[1], 16711680);
    EXPECT_EQ(a.GruppAt(3, 1).Gruppnamn, "Värmeåtervinning");
    EXPECT_EQ(a.GruppAt(3, 1).GruppKostnadsSort, 3);
    EXPECT_EQ(a.SolarAreaRoof, 1);
    EXPECT_FLOAT_EQ(a.SolarArea, 300);
}

TEST(MeasurePackages, OfficePackageAsBuilt) {
    TotalAnalysClass a = TotalAnalysClass::New();
    // Grows the analysis to 20 measures. The package has 11, so it must cut the list down and not
    // merely overwrite its beginning.
    for (int i = 6; i <= 20; ++i)
        a.ÅtgärdAt(i);
    ASSERT_EQ(a.AntalÅtgärder, 20);
    a.Set_Kontor_Nybyggnation(300);
    expectPackage(a, {
                         {"Bättre fasadisolering", 2, 3, "0.13;10", 260, 4, 3, 0, 0},
                         {"Bättre takisolering", 4, 3, "0.09;10", 366, 5, 3, 0, 0},
                         {"Bättre grundisolering", 5, 3, "0.10;0", 330, 6, 3, 0, 0},
                         {"FTX 70%", 6, 2, "70;-20.00", 111, 3, 2, 0, 1},
                         {"FTX 90%", 6, 2, "90;-20.00", 48, 3, 2, 0, 1},
                         {"Bättre fönster", 3, 1, "1;0.30;100", 500, 7, 3, 0, 0},
                         {"Behovsstyrd ventilation", 6, 3, "1;2", 216, 3, 1, 0, 0},
                         {"Fastighetselåtgärder belysningsenergi", 7, 4, "1;50", 17, 3, 1, 0, 0},
                         {"Fastighetselåtgärder Ventilation", 6, 5, "1.5", 4.5f, 3, 1, 0, 0},
                         {"Solceller", 14, 2, "100;0;1", 4500, 10, 2, 0, 0},
                         {"Tätare klimatskal", 2, 1, "0.1", 0, 1, 3, 0, 0},
                     });
    EXPECT_EQ(a.ÅtgärdAt(5).HelpAt(2), "Leverantörer");
    // Both FTX measures share one source text; only their efficiency and cost differ.
    EXPECT_EQ(a.ÅtgärdAt(5).HelpAt(3), a.ÅtgärdAt(4).HelpAt(3));
    EXPECT_EQ(a.ÅtgärdAt(10).HelpAt(2), "Leverantörer, ZEZ");
    EXPECT_EQ(a.ÅtgärdAt(7).HelpAt(3),
              "Behovsstyrd ventilationEnergi i bebyggelsen - resultat från projektet BETSI    15  Sänkning "
              "av minflöde "
              "i VAV-system från dag: 1,5 till 1,0 l/s m2 och natt och helg: 0,5 till 0,1 l/s m2.");
    EXPECT_EQ(a.GruppAt(2, 1).Gruppnamn, "Fasad & fönsterbyte");
    // The same list again, and for the two other names of the package.
    TotalAnalysClass b = TotalAnalysClass::New();
    // The second call works on an analysis already filled by the first, so it must replace the
    // list and not add to it.
    b.Set_Skola_Nybyggnation(300);
    b.Set_Kontor_Ombyggnad(300);
    for (int i = 1; i <= 11; ++i)
        EXPECT_EQ(b.ÅtgärdAt(i).Namn, a.ÅtgärdAt(i).Namn);
}

TEST(MeasurePackages, SchoolRenovationAsBuilt) {
    TotalAnalysClass a = TotalAnalysClass::New();
    a.Set_Skola_Ombyggnad(300);
    // Rows 3 and 4 carry combination index 1, the number of the group whose name is checked after
    // the list. The FTX row has 1 in the last column instead, the number of the heat recovery
    // group that expectPackage looks up under kind 3.
    expectPackage(a,
                  {
                      {"Tilläggsisolering av fasad med 200 mm isolering", 2, 2, "0.19;10", 2000, 4, 3, 0, 0},
                      {"Tilläggsisolering tak", 4, 2, "0.12;10", 114, 5, 3, 0, 0},
                      {"Fönsterbyte", 3, 1, "1;0.30;100", 7000, 7, 3, 1, 0},
                      {"Tätare klimatskal", 2, 1, "0.06;3;0.06;3", 0, 1, 3, 1, 0},
                      {"FTX 90%", 6, 2, "90;-20.00", 48, 3, 2, 0, 1},
                      {"Bättre fönster", 3, 1, "1;0.30;100", 500, 7, 3, 0, 0},
                      {"Behovsstyrd ventilation", 6, 3, "1;2", 216, 3, 1, 0, 0},
                      {"Fastighetselåtgärder belysningsenergi", 7, 4, "1;50", 17, 3, 1, 0, 0},
                      {"Fastighetselåtgärder Ventilation", 6, 5, "1.5", 4.5f, 3, 1, 0, 0},
                      {"Solceller", 14, 2, "100;0;1", 4500, 10, 2, 0, 0},
                  });
    EXPECT_EQ(a.GruppAt(2, 1).Gruppnamn, "Fasad & fönsterbyte");
}

TEST(MeasurePackages, DwellingPackageAsBuilt) {
    TotalAnalysClass a = TotalAnalysClass::New();
    a.Set_Flerbostadshus_Ombyggnad(300);
    expectPackage(a, {
                         {"Bättre fasadisolering", 2, 3, "0.13;10", 260, 5, 3, 0, 0},
                         {"Bättre takisolering", 4, 3, "0.10;10", 366, 6, 3, 0, 0},
                         {"Bättre grundisolering", 5, 3, "0.13;0", 330, 7, 3, 0, 0},
                         {"FTX 70%", 6, 2, "70;-20.00", 6, 4, 2, 0, 1},
                         {"FTX 90%", 6, 2, "90;-20.00", 15, 4, 2, 0, 1},
                         {"Bättre fönster", 3, 1, "0.60;1.00;100", 500, 8, 3, 0, 0},
                         {"Behovsstyrd ventilation", 6, 3, "0.25;0", 3150, 9, 1, 0, 0},
                         {"Bättre styrning värme", 10, 1, "0;0;0;0;-2;-2", 3, 4, 1, 0, 0},
                         {"Fastighetselåtgärder Ventilation", 6, 3, "-1", 4.5f, 4, 1, 1, 0},
                         {"Fastighetselåtgärder belysningsenergi", 7, 4, "50", 0, 4, 1, 1, 0},
                         {"Individuell mätning tvv", 11, 4, "20", 2400, 9, 1, 0, 0},
                         {"Solvärme", 13, 2, "70", 4000, 10, 2, 0, 0},
                         {"Solceller", 14, 2, "100;0;1", 4500, 10, 2, 0, 0},
                         {"Tätare klimatskal", 16, 3, "0.08;0.08", 0, 1, 3, 0, 0},
                         {"Byte till fjärrkyla", 6, 4, "", 0, 1, 3, 0, 0},
                     });
    // Group 1 has another name in this package. Its cost of 4.5 agrees with the two rows that
    // carry combination index 1, which cost 4.5 and 0.
    EXPECT_EQ(a.GruppAt(2, 1).Gruppnamn, "Fastighetselåtgärder");
    EXPECT_FLOAT_EQ(a.GruppAt(2, 1).GruppKostnad, 4.5f);
    // Solar measures also carry numbered details. Entry 6 of measure 13 is read with a count of 6,
    // so the count is itself a valid index.
    EXPECT_EQ(a.ÅtgärdAt(12).AntalDetaljer(), 9);
    EXPECT_FLOAT_EQ(a.ÅtgärdAt(12).Detalj[8], 3);
    EXPECT_EQ(a.ÅtgärdAt(13).AntalDetaljer(), 6);
    EXPECT_FLOAT_EQ(a.ÅtgärdAt(13).Detalj[3], -99);
    EXPECT_EQ(a.ÅtgärdAt(13).DetaljText[6], "ingen");
    EXPECT_EQ(a.ÅtgärdAt(15).DataAntal(), 0);
    // No roof: nothing for solar measures.
    a.Set_Flerbostadshus_Nybyggnation(0);
    // The same object had 300 before, so the earlier area must not linger.
    EXPECT_FLOAT_EQ(a.SolarArea, 0);
}

} // namespace
} // namespace qel

namespace qel {
namespace {

// Follows the running time estimate through two calls. TimeCounter1 holds the estimated total and
// TimeCounter2 the time left, both in whole seconds, and both are kept in the object between
// calls.
TEST(AnalysisObject, ProgressText) {
    TotalAnalysClass a = TotalAnalysClass::New();
    // Times are counted in days, which is why 60 seconds are added below as 60.0 / 86400.
    a.Starttid = 46000;
    a.TimeCounter1 = 100;
    a.TimeCounter2 = 50;
    // Nothing is done and no time has passed, so there is nothing to reckon a new total from. The
    // stored 100 s and 50 s are shown as they are, and the total stays unchanged.
    EXPECT_EQ(
        a.InfoOfAnalyticText(0, 0, 46000),
        "Genomförd analys = 0%.  Totalt tid = 1min 40sek  Kvarvarande tid = 50sek 0 årssimuleringar klara av "
        "totalt 0st. ");
    EXPECT_EQ(a.TimeCounter1, 100);
    // A quarter done after 60 s: the total is 240 s smoothed with the old 100, 135 s; 101 s left.
    a.ActualSimulations = 3;
    // The three counts appear in the text in this order: 12 simulations in all, 2 for buildings
    // and 4 for zones.
    a.ProgressCount = {12, 2, 4};
    a.CombinedBuilding = -1;
    EXPECT_EQ(
        a.InfoOfAnalyticText(0.25f, 0, 46000 + 60.0 / 86400),
        "Genomförd analys = 25%.  Totalt tid = 2min 15sek  Kvarvarande tid = 1min 41sek 3 årssimuleringar "
        "klara av totalt 12st. (2st. byggnadssimuleringar och 4st. zoner)");
    // 60 s for a quarter gives 240 s, and (3 * 100 + 240) / 4 = 135. Three quarters of 135 is
    // 101.25, kept as 101.
    EXPECT_EQ(a.TimeCounter1, 135);
    EXPECT_EQ(a.TimeCounter2, 101);
}

} // namespace
} // namespace qel
