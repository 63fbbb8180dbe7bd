/*
 * Exercises the list-like parts of the program settings, from copy sizes, limits and recent
 * projects to the choice of language, and then which registry store, prompt and language values a
 * settings object works in. The tests run in the fixture's temporary program folder and compare
 * what the getters answer after a setter, a load or a new object has run. The lists differ in what
 * they do with an index outside their range: some answer a neutral value, others throw. Making a
 * settings object has effects of its own, since it reads the registry and updates shared decimal
 * and language values, so registry values are put in place before the object is made.
 */
#include "common/helper_services.h"
#include "platform/cp1252.h"
#include "platform/folders.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "settings_fixture.h"

#include <map>

namespace {

using namespace qeltest;
using qel::ProgramSettings;

using SettingsLists = SettingsTest;

// The built-in favourites have indexes 0 to 6, and one step outside at either end, 7 or -1,
// answers "Unset". The list held by the settings object behaves differently: index 256 throws
// instead of answering a text.
TEST_F(SettingsLists, StandardFavourites) {
    EXPECT_EQ(ProgramSettings::TotalAnalys_StdFav_Ant(), 7);
    EXPECT_EQ(ProgramSettings::TotalAnalys_StdFav_Name(0), "Standardanalys nybyggda bostäder");
    EXPECT_EQ(ProgramSettings::TotalAnalys_StdFav_File(6), "¤Värmepumpar");
    EXPECT_EQ(ProgramSettings::TotalAnalys_StdFav_Name(7), "Unset");
    EXPECT_EQ(ProgramSettings::TotalAnalys_StdFav_File(-1), "Unset");
    EXPECT_EQ(settings().TotalAnalys_Fav_File(3), "¤SKA");
    EXPECT_THROW(settings().TotalAnalys_Fav_Name(256), vb::SubscriptOutOfRange);
}

// The count is the highest index in use, not the number of elements: a count of 3 goes with
// presets 1 to 3 and leaves element 0 out.
TEST_F(SettingsLists, CopySizePresets) {
    ProgramSettings &s = settings();
    EXPECT_EQ(s.stapleSizeDataNrOf, 3);
    EXPECT_EQ(s.StapleSizeData(5), nullptr);
    EXPECT_FALSE(s.StapleSizeDataIs(5));
    // This has to be asked before element 0 is read, because the read itself brings the element
    // into being.
    EXPECT_FALSE(s.StapleSizeDataIs(0));
    ASSERT_NE(s.StapleSizeData(0), nullptr); // created on reading, the count stays
    EXPECT_EQ(s.StapleSizeData(0)->Name, "Undifined");
    EXPECT_EQ(s.stapleSizeDataNrOf, 3);
    EXPECT_EQ(s.StapleSizeData(2)->Name, "Smal");
    EXPECT_EQ(s.StapleSizeData(3)->Fontsize, 6);

    // Making element 7 lifts the count from 3 to 7 but fills none of the places between, so code
    // that walks up to the count can meet a null at 5.
    s.StapleSizeDataNew(7);
    EXPECT_EQ(s.stapleSizeDataNrOf, 7);
    EXPECT_FALSE(s.StapleSizeDataIs(5));
    EXPECT_TRUE(s.StapleSizeDataIs(7));
    s.StapleSizeData(7)->Name = "Sju";
    s.StapleSizeDataNew(7); // an existing element is left alone
    EXPECT_EQ(s.StapleSizeData(7)->Name, "Sju");
    EXPECT_THROW(s.StapleSizeDataNew(101), vb::SubscriptOutOfRange);

    ProgramSettings &t = qel::createProgramSettings();
    // The later presets move down one place: "Smal" goes from 2 to 1 and "Liten" from 3 to 2. The
    // place left over at 3 is then empty and the count drops to 2.
    t.StapleSizeDataDelete(1);
    EXPECT_EQ(t.stapleSizeDataNrOf, 2);
    EXPECT_EQ(t.StapleSizeData(1)->Name, "Smal");
    EXPECT_EQ(t.StapleSizeData(2)->Name, "Liten");
    EXPECT_FALSE(t.StapleSizeDataIs(3));
}

// Outside the table a read gives 0 and a write is dropped, both without an error. A caller
// therefore can't tell an index that is out of range from a stored 0.
TEST_F(SettingsLists, LimitsAndColoursAnswerOutsideTheirRange) {
    ProgramSettings &s = settings();
    EXPECT_EQ(s.LimitValue(3, 1), 26);
    EXPECT_EQ(s.LimitValue(5, 2), 96);
    EXPECT_EQ(s.LimitValue(6, 1), 0);
    EXPECT_EQ(s.LimitValue(1, 3), 0);
    s.setLimitValue(6, 1, 5);
    s.setLimitValue(1, 3, 5);
    // Read back after the two writes outside the table, to see that neither of them landed in this
    // cell.
    EXPECT_EQ(s.LimitValue(1, 1), 28);
    EXPECT_EQ(s.LineColor(3, 4), 65280);
    EXPECT_EQ(s.LineColor(11, 0), 0);
    // If the row -1 were moved to the nearest valid one, cell (0,0) would now hold 7.
    s.setLineColor(-1, 0, 7);
    EXPECT_EQ(s.LineColor(0, 0), 0);
}

// The count follows the highest entry written. Reading the entry just past the count changes the
// list as well, so the order of the reads in this test matters.
TEST_F(SettingsLists, RecentProjectsGrowAsTheyAreUsed) {
    ProgramSettings &s = settings();
    // 20 is refused and leaves the earlier maximum of 5 standing, while 15, the number of items in
    // the menu, is accepted.
    s.setProjectFileMemoryNrMax(20);
    EXPECT_EQ(s.ProjectFileMemoryNrMax(), 5);
    s.setProjectFileMemoryNrMax(15);
    EXPECT_EQ(s.ProjectFileMemoryNrMax(), 15);
    s.setProjectFileMemoryNrMax(5);

    s.setProjectFileMemory(1, "A");
    s.setProjectFileMemory(2, "B");
    EXPECT_EQ(s.ProjectFileMemoryNrAct, 2);
    // Entry 3 is skipped, so it lies within the count but is empty. Such a gap stays until
    // SetIndivid closes it.
    s.setProjectFileMemory(4, "D");
    EXPECT_EQ(s.ProjectFileMemoryNrAct, 4);
    EXPECT_EQ(s.ProjectFileMemory(3), "");
    s.ProjectFileMemoryNrAct = 4;
    EXPECT_EQ(s.ProjectFileMemory(5), "D"); // copies entry 4 and grows
    EXPECT_EQ(s.ProjectFileMemoryNrAct, 5);
    EXPECT_EQ(s.ProjectFileMemory(0), "");
    EXPECT_EQ(s.ProjectFileMemory(6), "");
    // Entry 6 is above the maximum of 5, so the write is dropped and the count doesn't grow.
    s.setProjectFileMemory(6, "X");
    EXPECT_EQ(s.ProjectFileMemoryNrAct, 5);
}

// The result is the place where the name stood before, or -1 for a new one. With five places taken
// by A to E, opening F pushes E out and gives -1, while opening C lifts it from place 3 and shifts
// only A and B. Names are compared without regard to case and the spelling given last is kept, so
// "a" is found at place 1 and replaces "A".
TEST_F(SettingsLists, SetMemoryPutsTheFileFirst) {
    struct Case {
        std::string open;
        std::vector<std::string> after;
        std::int32_t result;
    };
    const Case cases[] = {
        {"F", {"F", "A", "B", "C", "D"}, -1},
        {"C", {"C", "A", "B", "D", "E"}, 3},
        {"a", {"a", "B", "C", "D", "E"}, 1},
    };
    for (const Case &c : cases) {
        ProgramSettings &s = qel::createProgramSettings();
        // Each call puts its name first, so the names go in backwards to leave the list reading A,
        // B, C, D, E.
        for (const char *f : {"E", "D", "C", "B", "A"})
            s.SetMemory(f, qel::markOpenProjectSaved);
        ASSERT_EQ(s.ProjectFileMemoryNrAct, 5);
        EXPECT_EQ(s.SetMemory(c.open, qel::markOpenProjectSaved), c.result) << c.open;
        std::vector<std::string> list;
        for (int n = 1; n <= s.ProjectFileMemoryNrAct; ++n)
            list.push_back(s.ProjectFileMemory(n));
        EXPECT_EQ(list, c.after) << c.open;
    }

    ProgramSettings &one = qel::createProgramSettings();
    // With a single place there is nothing to shift, and the new name simply replaces the old one.
    one.setProjectFileMemoryNrMax(1);
    one.SetMemory("A", qel::markOpenProjectSaved);
    one.SetMemory("B", qel::markOpenProjectSaved);
    EXPECT_EQ(one.ProjectFileMemoryNrAct, 1);
    EXPECT_EQ(one.ProjectFileMemory(1), "B");

    // A maximum of 0 comes only from a settings file; it switches the list off.
    ProgramSettings &source = qel::createProgramSettings();
    source.SetMemory("A", qel::markOpenProjectSaved);
    qel::KeyValueFile out = source.settingsFileForWriting();
    std::string name = "QELprogramsettings";
    source.filing(out, qel::kWrite, name);
    std::string bytes;
    // The maximum is changed in the text of a written record. The edited line keeps its place,
    // because values are read by position, and the lines are joined as Windows-1252 with CR LF for
    // the reader.
    for (std::string l : out.lines()) {
        if (l == "ProjectFileMemoryNrMax\t5")
            l = "ProjectFileMemoryNrMax\t0";
        bytes += plat::utf8ToCp1252(l) + "\r\n";
    }
    ProgramSettings &off = qel::createProgramSettings();
    qel::KeyValueFile in = qel::KeyValueFile::forReading(plat::LineReader::fromBytes(bytes));
    ASSERT_EQ(off.filing(in, qel::kRead, name), 1);
    EXPECT_EQ(off.ProjectFileMemoryNrAct, 0);
    // The two times are made unequal first, so that a run of markOpenProjectSaved would show as
    // SavedChangeTime taking over the value of Pv_ChangeTime.
    qel::project().Pv_ChangeTime = 250101120000;
    qel::project().SavedChangeTime = 1;
    EXPECT_EQ(off.SetMemory("B", qel::markOpenProjectSaved), 0);
    EXPECT_EQ(off.ProjectFileMemoryNrAct, 0);
    EXPECT_EQ(qel::project().SavedChangeTime, 1) << "a list that is off does not mark the project saved";
}

// Three ways through SetMemory have to run the callback: a name put into an empty list, a name
// that is already first, and a list with one place. The change time moves on by one before each
// repeat, so a callback left out would leave the two times unequal.
TEST_F(SettingsLists, SetMemoryMarksTheProjectSaved) {
    qel::Project &p = qel::project();
    ProgramSettings &s = qel::createProgramSettings();
    p.Pv_ChangeTime = 250101120000;
    p.SavedChangeTime = 1;
    s.SetMemory("A", qel::markOpenProjectSaved);
    EXPECT_EQ(p.SavedChangeTime, p.Pv_ChangeTime);
    p.Pv_ChangeTime = 250101120001;
    s.SetMemory("A", qel::markOpenProjectSaved); // already first
    EXPECT_EQ(p.SavedChangeTime, p.Pv_ChangeTime);

    s.setProjectFileMemoryNrMax(1);
    p.Pv_ChangeTime = 250101120002;
    s.SetMemory("B", qel::markOpenProjectSaved);
    EXPECT_EQ(p.SavedChangeTime, p.Pv_ChangeTime);
}

// Keeps the latest state for each item number. The separators start as visible, so finding them
// hidden proves that showSeparators was called.
struct RecordingMenu : qel::RecentProjectsMenu {
    bool separators = true;
    std::map<int, std::pair<bool, std::string>> items;
    void showSeparators(bool visible) override { separators = visible; }
    void showItem(int p, bool visible, const std::string &caption) override { items[p] = {visible, caption}; }
};

// SetIndivid sets all 15 items, including those past the count, so a caption from an earlier,
// longer list can't stay visible.
TEST_F(SettingsLists, MenuShowsTheListWithoutEmptyEntries) {
    ProgramSettings &s = settings();
    RecordingMenu empty;
    EXPECT_EQ(s.SetIndivid(empty), 0);
    EXPECT_FALSE(empty.separators);
    ASSERT_EQ(empty.items.size(), 15u);
    for (const auto &[p, item] : empty.items)
        EXPECT_FALSE(item.first) << p;

    // The entries are A, empty, C with a count of 3. Filling the menu also tidies the stored list,
    // after which C stands at 2 and the count is 2.
    s.setProjectFileMemory(1, "A");
    s.setProjectFileMemory(3, "C");
    ASSERT_EQ(s.ProjectFileMemoryNrAct, 3);
    RecordingMenu menu;
    s.SetIndivid(menu);
    EXPECT_TRUE(menu.separators);
    EXPECT_EQ(s.ProjectFileMemoryNrAct, 2);
    EXPECT_EQ(menu.items[1], std::make_pair(true, std::string("A")));
    EXPECT_EQ(menu.items[2], std::make_pair(true, std::string("C")));
    EXPECT_FALSE(menu.items[3].first);
    EXPECT_FALSE(menu.items[15].first);
}

TEST_F(SettingsLists, OtherListProperties) {
    ProgramSettings &s = settings();
    // The value is handed over as text but must be a whole number of 16 bits: "12" passes, "1.5"
    // is not whole, and "40000" is above 32767 and overflows.
    s.setSortIndexExc(0, "12");
    EXPECT_EQ(s.SortIndexExc(0), "12");
    EXPECT_THROW(s.setSortIndexExc(0, "1.5"), vb::RuntimeError);
    EXPECT_THROW(s.setSortIndexExc(0, "40000"), vb::Overflow);
    EXPECT_THROW(s.SortIndexExc(13), vb::SubscriptOutOfRange);
    EXPECT_EQ(s.DiagOption_m2(3), -1);
    EXPECT_EQ(s.DiagOption_m2(4), 0);
    // The option holds whole numbers, so the fraction of 2.5 is lost.
    s.setDiagOption_m2(4, 2.5);
    EXPECT_EQ(s.DiagOption_m2(4), 2);
    EXPECT_THROW(s.Partdesk(6), vb::SubscriptOutOfRange);
    EXPECT_THROW(s.BlanketHeaderIndex(29, 3), vb::SubscriptOutOfRange);
    EXPECT_THROW(s.LagerMaterial(13), vb::SubscriptOutOfRange);
    // This list runs from -1 to 12. A loop that started at 0 would miss its first element.
    EXPECT_EQ(s.LagerMaterial(-1).Tjocklek, 0.04f);
    EXPECT_EQ(s.LagerMaterial(12).Exist, -1);
    EXPECT_EQ(s.LagerMaterial(5).Exist, 0);
    EXPECT_EQ(s.UvalBase().golvyta, 234);
    EXPECT_EQ(s.StdPr2a(16), 1);
    EXPECT_EQ(s.StdPr2a(17), 0);
    EXPECT_EQ(s.GS().G_Antal, 2);
}

TEST_F(SettingsLists, ChoosingALanguageLoadsItsFileAndRecordsIt) {
    ProgramSettings &s = settings();
    // The folder has to be set first, because choosing a language looks for its file there at
    // once.
    s.LAdress.Language().Dir = (program / "Language").string();
    s.setDefinedLanguageProperty("Svenska");
    EXPECT_EQ(s.DefinedLanguage(), "Svenska");
    EXPECT_EQ(s.Language().Strings(735), "År");
    // The file name is recorded in lower case, while the language name beside it keeps its capital
    // letter.
    EXPECT_EQ(readRegString("LanguageString"), "svenska.cod");
    EXPECT_EQ(readRegString("DefinedLanguage"), "Svenska");

    // No language file at all: the message, and the registry keeps its values.
    fs::remove_all(program / "Language");
    // The folder exists again but is empty, so not even English.cod is left to be found.
    fs::create_directories(program / "Language");
    s.setDefinedLanguageProperty("Eesti");
    ASSERT_FALSE(prompt.asked().empty());
    EXPECT_EQ(prompt.asked().back().text,
              "Can't find the file Eesti.cod that's include the textstrings for QEL");
    EXPECT_EQ(readRegString("DefinedLanguage"), "Svenska");

    // The language name turns into a file name, so a name with a path in it must not lead out of
    // the language folder.
    s.setDefinedLanguageProperty("../x");
    EXPECT_EQ(s.LAdress.Language().Filename.find(".."), std::string::npos);
}

} // namespace

namespace {

using SystemValues = qeltest::SettingsTest;

// CheckName works in place and cuts the name at a bracket, so "Svenska(Sverige)" becomes
// "Svenska". A name that begins with the bracket is kept whole, since the cut would leave nothing,
// and an empty name becomes "English".
TEST_F(SystemValues, LanguageNamesAndSigns) {
    struct Case {
        std::string in, out;
    };
    for (const Case &c : {Case{"Svenska(Sverige)", "Svenska"}, Case{"(x)", "(x)"}, Case{"", "English"},
                          Case{"English", "English"}}) {
        std::string name = c.in;
        qel::ProgramSettings::CheckName(name);
        EXPECT_EQ(name, c.out) << c.in;
    }

    const std::string key = "Control Panel\\International";
    qel::SaveRegString(qel::settingsGlobals().registry(), qel::RegRoot::HKEY_CURRENT_USER, key, "sDecimal",
                       ";");
    qel::SaveRegString(qel::settingsGlobals().registry(), qel::RegRoot::HKEY_CURRENT_USER, key, "sThousand",
                       " ");
    // The signs are read while the object is being made, so they had to be in the registry before
    // this line. The object also passes them on to the decimal settings shared by the whole
    // program.
    qel::ProgramSettings &s = qel::createProgramSettings();
    EXPECT_EQ(s.SDECIMAL, ";");
    EXPECT_EQ(s.SDECIMALINV, "");
    EXPECT_EQ(s.STHOUSAND, " ");
    EXPECT_EQ(qel::currentDecimalSettings().SDECIMAL, ";");
    EXPECT_EQ(s.SROOTDIR, program.string());
    EXPECT_EQ(s.SROOTDIRTOT, (program / "QEL_2012.EXE").string());
    EXPECT_EQ(s.EnergyCostSort, s.SCURRENCY);
    EXPECT_FALSE(s.SCURRENCY.empty());

    // Without a program path in the store, the data folder beside the executable is the program folder.
    const std::string appPaths = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Qel_2012.exe";
    // With the entry gone, the next object falls back on the data folder and writes the path it
    // settled on into the registry again.
    qel::DeleteRegKey(qel::settingsGlobals().registry(), qel::RegRoot::HKEY_LOCAL_MACHINE, appPaths);
    qel::ProgramSettings &t = qel::createProgramSettings();
    EXPECT_EQ(t.SROOTDIR, plat::folders::dataFolder().string());
    EXPECT_EQ(
        qel::GetRegString(qel::settingsGlobals().registry(), qel::RegRoot::HKEY_LOCAL_MACHINE, appPaths, ""),
        t.SROOTDIR + "/QEL_2012.EXE");
}

} // namespace

namespace {

using GivenContext = qeltest::SettingsTest;

// A settings object made beside the installed program works only in what it is handed: its registry
// store, language values, day type and prompt; the installed state's stay as they were.
TEST_F(GivenContext, TheSettingsWorkOnlyInWhatTheyAreGiven) {
    qel::SettingsGlobals own;
    own.setRegistry(std::make_unique<plat::RegistryStore>(root.path() / "own_registry.txt"));
    qel::LanguageGlobals language;
    language.YearText = "before";
    std::int16_t day = 2;
    state->run.USERDAY_I = 2;
    ScriptedPrompt ownPrompt;
    ownPrompt.okBoxesAnswerThemselves();

    // The object keeps working in these values after it is made, as the later change of
    // ViewTextCodes shows, so they are declared before it and outlive it. Making it already sets
    // the day type from 2 to 1 and loads the language texts over "before".
    qel::ProgramSettings s(qel::SettingsContext{own, language, day, ownPrompt});
    EXPECT_EQ(day, 1);
    EXPECT_EQ(state->run.USERDAY_I, 2);
    EXPECT_EQ(language.YearText, "Year");

    // The own store has no program path, so the data folder beside the executable is taken and recorded
    // there; the installed store keeps the test's program folder.
    const std::string appPaths = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Qel_2012.exe";
    EXPECT_EQ(s.SROOTDIR, plat::folders::dataFolder().string());
    EXPECT_EQ(qel::GetRegString(own.registry(), qel::RegRoot::HKEY_LOCAL_MACHINE, appPaths, ""),
              s.SROOTDIR + "/QEL_2012.EXE");
    EXPECT_EQ(
        qel::GetRegString(qel::settingsGlobals().registry(), qel::RegRoot::HKEY_LOCAL_MACHINE, appPaths, ""),
        (program / "QEL_2012.EXE").string());

    auto ownValue = [&](const char *name) {
        return qel::GetRegString(own.registry(), qel::RegRoot::HKEY_CURRENT_USER, qel::kProgramKey, name)
            .value_or("<missing>");
    };
    s.LAdress.Language().Dir = (program / "Language").string();
    s.setDefinedLanguageProperty("Svenska");
    EXPECT_EQ(ownValue("LanguageString"), "svenska.cod");
    EXPECT_EQ(readRegString("LanguageString"), "<missing>");
    // An empty language folder makes the lookup fail, which is what brings up the message on the
    // object's own prompt.
    fs::create_directories(root.path() / "no_languages");
    s.LAdress.Language().Dir = (root.path() / "no_languages").string();
    s.setDefinedLanguageProperty("Eesti"); // no language file at all: the message
    ASSERT_EQ(ownPrompt.asked().size(), 1u);
    EXPECT_EQ(ownPrompt.asked()[0].text,
              "Can't find the file Eesti.cod that's include the textstrings for QEL");
    language.ViewTextCodes = 1;
    EXPECT_TRUE(s.viewTextCodes());

    // The date is recorded with zeros filled in, so month 4 and day 5 come out as "2013/04/05".
    // Saving also records "Eesti", the language chosen last, although no file was found for it.
    qel::LocalTime at;
    at.year = 2013;
    at.month = 4;
    at.day = 5;
    at.hour = 12;
    clock.setLocal(at);
    s.Transfer_FromTo_Reg("Save", clock);
    EXPECT_EQ(ownValue("LatestDate"), "2013/04/05");
    EXPECT_EQ(ownValue("DefinedLanguage"), "Eesti");
    EXPECT_EQ(readRegString("LatestDate"), "<missing>");
    EXPECT_EQ(readRegString("DefinedLanguage"), "<missing>");

    // The settings file goes to the own settings folder when given none.
    own.IniFolder = (root.path() / "own").string();
    fs::create_directories(own.IniFolder);
    ASSERT_TRUE(s.SaveIniFile());
    EXPECT_TRUE(fs::exists(root.path() / "own" / "QEL.INI"));
    EXPECT_TRUE(qel::settingsGlobals().IniFolder.empty());
    EXPECT_TRUE(prompt.asked().empty());
}

} // namespace
