// The graph copy window's size sets: the list, the questions before each change, saving, loading and
// deleting with the sets above moving down, the place a 101st set would need, and the sets kept in the
// settings file.
#include "settings/graph_size_sets.h"

#include "settings/program_settings.h"
#include "settings_fixture.h"

namespace {

using namespace qeltest;
using qel::CopySizeClass;
using qel::ProgramSettings;
using qel::SizeSetMode;

using GraphSizeSets = SettingsTest;

const qel::SizeSetTexts sv;

CopySizeClass values(const std::string &name, float height, float width) {
    CopySizeClass v;
    v.Name = name;
    v.Fontsize = 9.5f;
    v.FontName = "Courier";
    v.FontBold = true;
    v.FontItalic = false;
    v.Height = height;
    v.Width = width;
    v.Legend = false;
    v.BW = true;
    return v;
}

std::vector<std::string> names(ProgramSettings &s) {
    return qel::SizeSetList(s, sv);
}

TEST_F(GraphSizeSets, SavingANewSetAsksForTheNextPlaceAndAddsItThere) {
    ProgramSettings &s = settings();
    ASSERT_EQ(names(s), (std::vector<std::string>{"New", "Bred", "Smal", "Liten"}));
    EXPECT_EQ(qel::SizeSetNote(s, 0, sv), "Ett nytt set. Nytt nr = 4");
    const qel::SizeSetQuestion q = qel::AskSizeSet(s, SizeSetMode::Save, 0, sv);
    EXPECT_FALSE(q.refused);
    EXPECT_EQ(q.text, "Vill du spara aktuella data på plats 4");
    EXPECT_EQ(q.title, "SPARA");
    EXPECT_EQ(qel::SaveSizeSet(s, 0, values("Hög", 12000, 8000)), 4);
    EXPECT_EQ(s.stapleSizeDataNrOf, 4);
    EXPECT_EQ(names(s), (std::vector<std::string>{"New", "Bred", "Smal", "Liten", "Hög"}));
    const CopySizeClass &set = *s.StapleSizeData(4);
    EXPECT_EQ(set.FontName, "Courier");
    EXPECT_FLOAT_EQ(set.Fontsize, 9.5f);
    EXPECT_TRUE(set.FontBold);
    EXPECT_FLOAT_EQ(set.Height, 12000);
    EXPECT_FLOAT_EQ(set.Width, 8000);
    EXPECT_FALSE(set.Legend);
    // A named set keeps no black-and-white choice.
    EXPECT_FALSE(set.BW);
}

TEST_F(GraphSizeSets, SavingOverASetNamesItsNumberAfterTheWarning) {
    ProgramSettings &s = settings();
    const qel::SizeSetQuestion q = qel::AskSizeSet(s, SizeSetMode::Save, 2, sv);
    EXPECT_EQ(q.text, "Vill du spara aktuella data på plats (gamla värden skrivs över)2");
    EXPECT_EQ(qel::SizeSetNote(s, 2, sv), "Ett använt set. Nr = 2");
    EXPECT_EQ(qel::SaveSizeSet(s, 2, values("Smalare", 10000, 5000)), 2);
    EXPECT_EQ(s.stapleSizeDataNrOf, 3);
    EXPECT_EQ(names(s), (std::vector<std::string>{"New", "Bred", "Smalare", "Liten"}));
}

TEST_F(GraphSizeSets, DeletingASetMovesTheSetsAboveItDown) {
    ProgramSettings &s = settings();
    qel::SaveSizeSet(s, 0, values("Fyra", 4000, 4000));
    const qel::SizeSetQuestion q = qel::AskSizeSet(s, SizeSetMode::Delete, 2, sv);
    EXPECT_EQ(q.text, "Vill du ta bort värden från plats 2 med namn Smal");
    EXPECT_EQ(q.title, "TA BORT");
    qel::DeleteSizeSet(s, 2);
    EXPECT_EQ(s.stapleSizeDataNrOf, 3);
    EXPECT_EQ(names(s), (std::vector<std::string>{"New", "Bred", "Liten", "Fyra"}));
    EXPECT_FLOAT_EQ(s.StapleSizeData(2)->Width, 7000); // the former set 3
    EXPECT_FLOAT_EQ(s.StapleSizeData(3)->Width, 4000);
    EXPECT_FALSE(s.StapleSizeDataIs(4));
    // The new entry deletes nothing.
    EXPECT_TRUE(qel::AskSizeSet(s, SizeSetMode::Delete, 0, sv).refused);
    qel::DeleteSizeSet(s, 0);
    EXPECT_EQ(s.stapleSizeDataNrOf, 3);
}

TEST_F(GraphSizeSets, LoadingAsksWithTheNameAndPlaceZeroIsTheLastState) {
    ProgramSettings &s = settings();
    EXPECT_EQ(qel::AskSizeSet(s, SizeSetMode::Load, 3, sv).text,
              "Vill du hämta värden från plats 3 med namn Liten");
    EXPECT_EQ(qel::AskSizeSet(s, SizeSetMode::Load, 3, sv).title, "HÄMTA");
    EXPECT_FLOAT_EQ(qel::LoadSizeSet(s, 3).Fontsize, 6);
    s.StapleSizeDataNew(0);
    *s.StapleSizeData(0) = values("senast", 6100, 9100);
    const CopySizeClass last = qel::LoadSizeSet(s, 0);
    EXPECT_EQ(last.Name, "senast");
    EXPECT_FLOAT_EQ(last.Height, 6100);
}

TEST_F(GraphSizeSets, OkIsOfferedExceptForDeletingTheNewEntry) {
    struct Case {
        SizeSetMode mode;
        int position;
        bool enabled;
    };
    for (const Case &c : {Case{SizeSetMode::Save, 0, true}, Case{SizeSetMode::Load, 0, true},
                          Case{SizeSetMode::Delete, 0, false}, Case{SizeSetMode::Delete, 1, true},
                          Case{SizeSetMode::Save, 3, true}})
        EXPECT_EQ(qel::SizeSetOkEnabled(c.mode, c.position), c.enabled)
            << static_cast<int>(c.mode) << " " << c.position;
}

TEST_F(GraphSizeSets, AHundredAndFirstSetIsRefusedAndNothingChanges) {
    ProgramSettings &s = settings();
    for (int k = 4; k <= 100; ++k)
        ASSERT_EQ(qel::SaveSizeSet(s, 0, values("set " + std::to_string(k), 5000, 5000)), k);
    ASSERT_EQ(s.stapleSizeDataNrOf, 100);
    const qel::SizeSetQuestion q = qel::AskSizeSet(s, SizeSetMode::Save, 0, sv);
    EXPECT_TRUE(q.refused);
    EXPECT_EQ(q.text, sv.full);
    EXPECT_THROW(qel::SaveSizeSet(s, 0, values("too many", 1, 1)), std::logic_error);
    EXPECT_EQ(s.stapleSizeDataNrOf, 100);
    EXPECT_EQ(s.StapleSizeData(100)->Name, "set 100");
    // The sets there may still be overwritten, and after a delete a new one fits again.
    EXPECT_FALSE(qel::AskSizeSet(s, SizeSetMode::Save, 100, sv).refused);
    qel::DeleteSizeSet(s, 50);
    EXPECT_EQ(qel::AskSizeSet(s, SizeSetMode::Save, 0, sv).text, "Vill du spara aktuella data på plats 100");
}

TEST_F(GraphSizeSets, TheSetsAfterADeleteComeBackFromTheSettingsFile) {
    ProgramSettings &s = settings();
    qel::SaveSizeSet(s, 0, values("Fyra", 4000, 4500));
    qel::DeleteSizeSet(s, 1);
    ASSERT_TRUE(s.SaveIniFile(work.string(), 20121));
    ProgramSettings &fresh = qel::createProgramSettings();
    EXPECT_EQ(fresh.Load_ProgramImage_ADM((work / "QEL.INI").string()), 1);
    EXPECT_EQ(fresh.stapleSizeDataNrOf, 3);
    EXPECT_EQ(qel::SizeSetList(fresh, sv), (std::vector<std::string>{"New", "Smal", "Liten", "Fyra"}));
    EXPECT_FLOAT_EQ(fresh.StapleSizeData(3)->Width, 4500);
    EXPECT_EQ(fresh.StapleSizeData(3)->FontName, "Courier");
}

} // namespace
