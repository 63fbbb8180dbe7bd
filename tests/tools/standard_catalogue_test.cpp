/*
 * Tests the standard building catalogue: scaling a loaded building to new dimensions, composing
 * its information text, and keeping types and buildings in a shipped and a user folder. The
 * scaling tests change a Project in place and get a message back only when the scaling is refused.
 * The folder tests work on real files under a TempCatalogue of their own, created and removed with
 * the test. Type values, listed or made by hand, are passed to the calls that list, rename and
 * delete; a refused maintenance call is reported in its result, and the tests then look at the
 * disk to see that nothing was touched.
 */
#include "tools/standard_catalogue.h"

#include "project/project_model.h"
#include "settings/language.h"
#include "settings/language_fixture.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;
using namespace qel;
using namespace qel::tools;

namespace {

// A pair of catalogue folders that lives as long as one test. Files and links the tests place
// outside both folders still lie under root, so they are removed with it.
struct TempCatalogue {
    fs::path root;
    CatalogueFolders folders;
    TempCatalogue() {
        // Process id and test name together keep test programs running at the same time out of
        // each other's folders.
        root = fs::temp_directory_path() / ("catalogue_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier run that ended early may have left a folder of the same name, and old files
        // would change the listings.
        fs::remove_all(root);
        folders = {root / "shipped", root / "user"};
        // Only the shipped folder is made. The user folder is left missing, so tests that write
        // there without creating it also show that the catalogue code makes it when needed.
        fs::create_directories(folders.shipped);
    }
    ~TempCatalogue() { fs::remove_all(root); }
    // Creates the folders above the file too, so touching a building also makes its type folder.
    static void touch(const fs::path &p, const std::string &bytes = "x") {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // A missing file reads as "", so comparing with a non-empty text also proves that the file
    // exists. Binary mode keeps CR LF as stored.
    static std::string bytesOf(const fs::path &p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

} // namespace

// The worked building: volume 3000, floor 1000 in 2 storeys of 500, roof 500, walls 300/150, windows
// 60/30, doors 4/2, scaled to 40 × 20 m and 3 storeys. Storey height 3 m, facade lengths 50 and 25 m.
TEST(ScaleBuilding, TheWorkedBuildingTakesTheNewDimensions) {
    auto p = std::make_unique<Project>();
    p->Qe_VOLYM = 3000;
    p->Qe_Totalyta = 1000;
    // Qe_Floor mixes two quantities: index 3 is the number of storeys and index 0 the area of one
    // storey.
    p->Qe_Floor(3) = 2;
    p->Qe_Floor(0) = 500;
    p->Qe_Roof(0) = 500;
    // Facades 0 and 2 are the long pair that follows the typed length; 1 and 3 are the short pair
    // that follows the width.
    for (int i : {0, 2}) {
        p->Qe_Wall(i, 0) = 300;
        p->Qe_Window(i, 0) = 60;
        p->Qe_PortArea(i) = 4;
    }
    for (int i : {1, 3}) {
        p->Qe_Wall(i, 0) = 150;
        p->Qe_Window(i, 0) = 30;
        p->Qe_PortArea(i) = 2;
    }
    p->Qe_Wall(0, 2) = 0.25f; // not a dimension: stays

    // The result is an optional message, so false means that the scaling was done.
    ASSERT_FALSE(scaleBuilding(*p, 40, 20, 3));

    // The numbers: storey height is 3000 / 1000 = 3 m, and facade length 300 / (2 · 3) = 50 m. The
    // new wall 0 is 40 · 3 · 3 = 360, and its windows keep 60 / 300 of it, 72. Doors follow the
    // facade length and not the wall area: 4 · 40 / 50 = 3.2, where the area would give 4.8. Floor
    // area is 40 · 20 · 3 = 2400 and volume 2400 · 3 = 7200.
    struct Case {
        const char *what;
        float got, want;
    } cases[] = {
        {"wall 0", p->Qe_Wall(0, 0), 360},    {"wall 2", p->Qe_Wall(2, 0), 360},
        {"wall 1", p->Qe_Wall(1, 0), 180},    {"wall 3", p->Qe_Wall(3, 0), 180},
        {"window 0", p->Qe_Window(0, 0), 72}, {"window 2", p->Qe_Window(2, 0), 72},
        {"window 1", p->Qe_Window(1, 0), 36}, {"window 3", p->Qe_Window(3, 0), 36},
        {"storey area", p->Qe_Floor(0), 800}, {"storeys", p->Qe_Floor(3), 3},
        {"floor area", p->Qe_Totalyta, 2400}, {"volume", p->Qe_VOLYM, 7200},
        {"roof", p->Qe_Roof(0), 800},         {"door 0", p->Qe_PortArea(0), 3.2f},
        {"door 2", p->Qe_PortArea(2), 3.2f},  {"door 1", p->Qe_PortArea(1), 1.6f},
        {"door 3", p->Qe_PortArea(3), 1.6f},  {"wall U", p->Qe_Wall(0, 2), 0.25f},
    };
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(c.got, c.want) << c.what;
}

// Each facade's windows keep that facade's own share: 20 % of wall 0 and 30 % of wall 1, scaled to walls
// of 360 and 180 m², give 72 and 54 m².
TEST(ScaleBuilding, WindowsKeepTheShareOfTheirOwnFacade) {
    auto p = std::make_unique<Project>();
    p->Qe_VOLYM = 3000;
    p->Qe_Totalyta = 1000;
    p->Qe_Floor(3) = 2;
    p->Qe_Floor(0) = 500;
    p->Qe_Roof(0) = 500;
    // Only facades 0 and 1 are given areas here. The results for 2 and 3 below therefore show that
    // each takes the share of the facade opposite it.
    p->Qe_Wall(0, 0) = 300;
    p->Qe_Window(0, 0) = 60;
    p->Qe_Wall(1, 0) = 150;
    p->Qe_Window(1, 0) = 45;
    ASSERT_FALSE(scaleBuilding(*p, 40, 20, 3));
    EXPECT_FLOAT_EQ(p->Qe_Window(0, 0), 72);
    EXPECT_FLOAT_EQ(p->Qe_Window(2, 0), 72);
    EXPECT_FLOAT_EQ(p->Qe_Window(1, 0), 54);
    EXPECT_FLOAT_EQ(p->Qe_Window(3, 0), 54);
}

// Each zero the scaling would divide by is refused, and the building stays exactly as loaded.
TEST(ScaleBuilding, AZeroToDivideByLeavesTheBuildingAlone) {
    struct Case {
        const char *what;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        // The cases with a bad typed dimension leave the building as it is.
        void (*spoil)(Project &);
        // Length, width and number of storeys as typed. The width case uses -1, so negative
        // dimensions are refused as well as zero.
        double L, W, N;
    } cases[] = {
        {"floor area", [](Project &p) { p.Qe_Totalyta = 0; }, 40, 20, 3},
        {"volume", [](Project &p) { p.Qe_VOLYM = 0; }, 40, 20, 3},
        {"storeys", [](Project &p) { p.Qe_Floor(3) = 0; }, 40, 20, 3},
        {"storey area", [](Project &p) { p.Qe_Floor(0) = 0; }, 40, 20, 3},
        {"wall 0", [](Project &p) { p.Qe_Wall(0, 0) = 0; }, 40, 20, 3},
        {"wall 1", [](Project &p) { p.Qe_Wall(1, 0) = 0; }, 40, 20, 3},
        {"length", [](Project &) {}, 0, 20, 3},
        {"width", [](Project &) {}, 40, -1, 3},
        {"storeys typed", [](Project &) {}, 40, 20, 0},
    };
    for (const Case &c : cases) {
        // A fresh building for each case, so that one spoilt value cannot be the reason why the
        // next case is refused.
        auto p = std::make_unique<Project>();
        p->Qe_VOLYM = 3000;
        p->Qe_Totalyta = 1000;
        p->Qe_Floor(3) = 2;
        p->Qe_Floor(0) = 500;
        p->Qe_Wall(0, 0) = 300;
        p->Qe_Wall(1, 0) = 150;
        p->Qe_PortArea(0) = 4;
        c.spoil(*p);
        // Copied after the spoiling, since the zero itself belongs to the building that must stay
        // unchanged.
        const auto before = std::make_unique<Project>(*p);
        auto message = scaleBuilding(*p, c.L, c.W, c.N);
        // Stops the test when there is no message, because the next line reads through it.
        ASSERT_TRUE(message) << c.what;
        EXPECT_FALSE(message->empty());
        EXPECT_EQ(p->Qe_Wall(0, 0), before->Qe_Wall(0, 0)) << c.what;
        EXPECT_EQ(p->Qe_VOLYM, before->Qe_VOLYM) << c.what;
        EXPECT_EQ(p->Qe_PortArea(0), before->Qe_PortArea(0)) << c.what;
    }
}

TEST(CatalogueNames, BadNamesAreRefused) {
    // What the refused names have in common: they are blank, start with a dot, contain two dots in
    // a row, or contain a path separator, a colon, a wildcard or a tab. Names become folder and
    // file names, so ".." or a separator could lead out of the catalogue. A single dot inside, as
    // in "a.b", is allowed.
    const struct {
        const char *name;
        bool ok;
    } cases[] = {
        {"Kontor", true}, {"Skola 2", true}, {"a.b", true},   {"", false},       {"   ", false},
        {".dold", false}, {"..", false},     {"a..b", false}, {"a/b", false},    {"a\\b", false},
        {"c:x", false},   {"a*", false},     {"a?", false},   {"tab\tx", false},
    };
    // The function returns the problem, so no value means that the name is good.
    for (const auto &c : cases)
        EXPECT_EQ(!catalogueNameProblem(c.name), c.ok) << '"' << c.name << '"';
}

TEST(CatalogueListing, ConstructionsAreNamedByThePartBeforeTheFirstQel) {
    // Two rules meet here: the file must end in .qel, in any case, and the name stops at the first
    // .qel. "d.qelx" contains it but does not end in it, so it is not listed; "a.qel.qel" is
    // listed as "a".
    const struct {
        const char *file;
        const char *name; // "" when not listed
    } cases[] = {
        {"hus.qel", "hus"}, {"HUS2.QEL", "HUS2"}, {"a.qel.qel", "a"}, {"b.Qel", "b"},
        {"c.qei", ""},      {"d.qelx", ""},       {"qel", ""},
    };
    for (const auto &c : cases) {
        auto n = constructionName(c.file);
        EXPECT_EQ(n.value_or(""), c.name) << c.file;
    }
}

TEST(CatalogueListing, UserEntriesComeFirstAndShippedOnesFillIn) {
    TempCatalogue t;
    fs::create_directories(t.folders.shipped / "Kontor");
    fs::create_directories(t.folders.shipped / "Skola");
    TempCatalogue::touch(t.folders.shipped / "Kontor" / "litet.qel");
    TempCatalogue::touch(t.folders.shipped / "Kontor" / "stort.QEL");
    // An information file beside its building must not be counted as a building of its own.
    TempCatalogue::touch(t.folders.shipped / "Kontor" / "stort.qei");
    TempCatalogue::touch(t.folders.user / "Kontor" / "eget.qel");
    TempCatalogue::touch(t.folders.user / "Kontor" / "litet.qel");

    auto types = listTypes(t.folders);
    // Kontor exists in both folders but is one entry with both marks set.
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0].name, "Kontor"); // from the user's copy
    EXPECT_TRUE(types[0].inUser && types[0].inShipped);
    EXPECT_EQ(types[1].name, "Skola");
    EXPECT_FALSE(types[1].inUser);

    auto list = listConstructions(t.folders, types[0]);
    // Four .qel files give three buildings, eget, litet and stort, as litet lies in both folders
    // and is listed once.
    ASSERT_EQ(list.size(), 3u);
    int users = 0;
    // Found by name, since the test does not fix the order of the buildings.
    for (const auto &c : list) {
        if (c.name == "litet") {
            EXPECT_TRUE(c.userCopy) << "the user's copy holds litet and wins";
        }
        if (c.name == "stort") {
            EXPECT_FALSE(c.userCopy);
        }
        users += c.userCopy;
    }
    // eget and litet; stort comes from the shipped folder.
    EXPECT_EQ(users, 2);
}

TEST(CatalogueListing, AtMostAHundredTypesAreListed) {
    TempCatalogue t;
    for (int i = 0; i < 120; ++i)
        fs::create_directories(t.folders.shipped / ("typ" + std::to_string(i)));
    // Fixes the number only, not which hundred of the 120 folders are kept.
    EXPECT_EQ(listTypes(t.folders).size(), 100u);
}

TEST(InfoFile, AStoredTextReadsBackWithOneMoreLineEnd) {
    TempCatalogue t;
    const fs::path file = t.folders.user / "hus.qei";
    // Made by hand, as the test calls saveInfoFile directly without first creating a type.
    fs::create_directories(t.folders.user);
    const std::string text = "Kontor i tre plan\r\nU-värde 0,3";
    ASSERT_TRUE(saveInfoFile(file, text));
    // The ä is two bytes in the UTF-8 text but the single byte E4 on disk, and one CR LF is added
    // at the end.
    EXPECT_EQ(TempCatalogue::bytesOf(file), "Kontor i tre plan\r\nU-v\xe4rde 0,3\r\n"); // Windows-1252
    auto once = readInfoFile(file);
    EXPECT_EQ(once.text, text + "\r\n");
    ASSERT_TRUE(saveInfoFile(file, once.text));
    // Each save adds a line end even if the text already has one, so a text read and stored again
    // grows by one each time.
    EXPECT_EQ(readInfoFile(file).text, text + "\r\n\r\n");
    // A missing information file is no error: both text and error are empty, unlike the oversized
    // file below, which gives an error.
    EXPECT_EQ(readInfoFile(t.folders.user / "saknas.qei").text, "");
    EXPECT_EQ(readInfoFile(t.folders.user / "saknas.qei").error, "");
}

TEST(InfoFile, AnOversizedFileIsRefused) {
    TempCatalogue t;
    const fs::path file = t.folders.user / "stor.qei";
    // One byte over the limit, the smallest size that must be refused.
    TempCatalogue::touch(file, std::string(kInfoFileLimit + 1, 'a'));
    auto read = readInfoFile(file);
    EXPECT_EQ(read.text, "");
    EXPECT_FALSE(read.error.empty());
}

// Walls of 100 m² with U 0.5 on two facades and 50 m² with U 0.3 on the others, 60 m² of windows: the mean
// U is (2·50 + 2·15) / 300 = 0.4333, shown 0.4; the window share 60 / 300 = 20 %.
TEST(InfoSummary, TheBlockCarriesTheMeanUValueAndTheWindowShare) {
    ScopedProgramState state;
    qeltest::FakeLanguageParent parent;
    Language language;
    language.Parent = &parent;
    // Each string is set to "T" and its own number, so the expected block shows which text stands
    // where, whatever the language. T369 is loaded as well but must not appear.
    for (int n : {5021, 5022, 2517, 5024, 5025, 5054, 879, 481, 5050, 5053, 2295, 369, 370, 371})
        language.setStrings(n, "T" + std::to_string(n));
    auto p = std::make_unique<Project>();
    p->Qe_Wall(0, 0) = p->Qe_Wall(2, 0) = 100;
    p->Qe_Wall(0, 2) = p->Qe_Wall(2, 2) = 0.5f;
    p->Qe_Wall(1, 0) = p->Qe_Wall(3, 0) = 50;
    p->Qe_Wall(1, 2) = p->Qe_Wall(3, 2) = 0.3f;
    p->Qe_Window(0, 0) = 60;
    p->Pv_SimpVal = 1;
    SummaryFigures f;
    f.sizeClass = 3;
    // Three rows of two figures: the first is printed after T481 and the second after T5050.
    f.userPower = {{{12.5f, 3.0f}, {4.0f, 0.0f}, {1.25f, 2.0f}}};
    const std::string got = composeSummary("Text\r\n", *p, f, language);
    // The 1.25 in the last row must print as 1.3. It is an exact tie in binary, so this fixes
    // rounding away from zero; rounding to even would give 1.2. The block is set off from the text
    // by an empty line, and its last line has no line end.
    const std::string want = "Text\r\n\r\n"
                             "T5021 = 0.4 W/m²·°C\r\n"
                             "T5022 = T370\r\n"
                             "T2517 = T371\r\n"
                             "T5024 = 20 % T5025\r\n"
                             "T5054\r\n"
                             "T879 T481 = 12.5 W/m² T5050 = 3.0 W/m² \r\n"
                             "T5053 T481 = 4.0 W/m² T5050 = 0.0 W/m² \r\n"
                             "T2295 T481 = 1.3 W/m² T5050 = 2.0 W/m² ";
    EXPECT_EQ(got, want);
}

TEST(CatalogueMaintenance, NewTypesGoToTheUserCopyAndNeverOverATakenName) {
    TempCatalogue t;
    fs::create_directories(t.folders.shipped / "Kontor");
    EXPECT_FALSE(createType(t.folders, "kontor").ok) << "names compare without case? the shipped one exists";
    EXPECT_FALSE(createType(t.folders, "Kontor").ok);
    // From the user folder "../ut" would land directly under root, which is where the next line
    // looks for it.
    EXPECT_FALSE(createType(t.folders, "../ut").ok);
    EXPECT_FALSE(fs::exists(t.root / "ut"));
    // The user folder does not exist yet, so creating the type must also make the folder above it.
    ASSERT_TRUE(createType(t.folders, "Skola").ok);
    EXPECT_TRUE(fs::is_directory(t.folders.user / "Skola"));
    EXPECT_FALSE(createType(t.folders, "Skola").ok);
}

TEST(CatalogueMaintenance, RenamesCheckTheNewNameFirstAndLeaveTheShippedCatalogueAlone) {
    TempCatalogue t;
    fs::create_directories(t.folders.shipped / "Kontor");
    ASSERT_TRUE(createType(t.folders, "Skola").ok);
    ASSERT_TRUE(createType(t.folders, "Sjukhus").ok);
    TempCatalogue::touch(t.folders.user / "Skola" / "a.qel", "A");
    TempCatalogue::touch(t.folders.user / "Skola" / "a.qei", "infoA");
    TempCatalogue::touch(t.folders.user / "Skola" / "b.qel", "B");
    // The flags after the name are inUser and inShipped: Skola is the user's own type, Kontor only
    // a shipped one.
    const CatalogueType skola{"Skola", true, false}, kontor{"Kontor", false, true};

    // Refused for three reasons: the name is taken among the user's types, it is taken in the
    // shipped catalogue only, and the type itself is shipped.
    EXPECT_FALSE(renameType(t.folders, skola, "Sjukhus").ok);
    EXPECT_FALSE(renameType(t.folders, skola, "Kontor").ok);
    EXPECT_FALSE(renameType(t.folders, kontor, "Annat").ok);
    EXPECT_TRUE(fs::is_directory(t.folders.shipped / "Kontor"));

    auto list = listConstructions(t.folders, skola);
    // Works with either order of the two buildings. The reference points into list, so list must
    // outlive both renames.
    const Construction &a = list[0].name == "a" ? list[0] : list[1];
    EXPECT_FALSE(renameConstruction(t.folders, skola, a, "b").ok) << "b.qel exists";
    // Renaming a file can silently replace an existing one; b still holding "B" shows that the new
    // name was checked before anything moved.
    EXPECT_EQ(TempCatalogue::bytesOf(t.folders.user / "Skola" / "b.qel"), "B");
    // The building and its information file must move together, or c would lose its text.
    ASSERT_TRUE(renameConstruction(t.folders, skola, a, "c").ok);
    EXPECT_EQ(TempCatalogue::bytesOf(t.folders.user / "Skola" / "c.qel"), "A");
    EXPECT_EQ(TempCatalogue::bytesOf(t.folders.user / "Skola" / "c.qei"), "infoA");
    EXPECT_FALSE(fs::exists(t.folders.user / "Skola" / "a.qel"));

    // The folder is renamed with its contents, so skola still carries the old name afterwards and
    // cannot be used for further calls.
    ASSERT_TRUE(renameType(t.folders, skola, "Skolor").ok);
    EXPECT_TRUE(fs::exists(t.folders.user / "Skolor" / "c.qel"));
}

TEST(CatalogueMaintenance, ANewStandardBuildingNeedsAFreeQeName) {
    TempCatalogue t;
    // Only the .qei exists. That alone takes the name, as a new building called hus would
    // otherwise pick up a text belonging to another.
    TempCatalogue::touch(t.folders.shipped / "Kontor" / "hus.qei");
    const CatalogueType kontor{"Kontor", false, true};
    EXPECT_FALSE(prepareNewConstruction(t.folders, kontor, "hus").outcome.ok) << "hus.qei exists";
    EXPECT_FALSE(prepareNewConstruction(t.folders, kontor, "a/b").outcome.ok);
    auto made = prepareNewConstruction(t.folders, kontor, "villa");
    ASSERT_TRUE(made.outcome.ok) << made.outcome.message;
    // The base is a path without extension in the user folder, although the type itself is only a
    // shipped one.
    EXPECT_EQ(made.base, t.folders.user / "Kontor" / "villa");
}

// Removing a type deletes only plain files directly inside its folder: a sub-folder, a link and what the
// link points at survive, and the folder stays while it holds anything.
TEST(CatalogueMaintenance, RemovingATypeDeletesOnlyItsOwnPlainFiles) {
    TempCatalogue t;
    ASSERT_TRUE(createType(t.folders, "Skola").ok);
    const fs::path folder = t.folders.user / "Skola";
    TempCatalogue::touch(folder / "a.qel");
    TempCatalogue::touch(folder / "a.qei");
    TempCatalogue::touch(folder / "under" / "kvar.qel");
    TempCatalogue::touch(t.root / "utanfor.txt", "keep");
    // The link's target lies outside the type folder, so following the link would delete a file
    // that is not the catalogue's.
    fs::create_symlink(t.root / "utanfor.txt", folder / "lank");
    const CatalogueType skola{"Skola", true, false};

    auto files = typeFiles(t.folders, skola);
    // Sorted because the test does not rely on the order in which the folder is read.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"a.qei", "a.qel"}));
    for (const auto &f : files)
        EXPECT_TRUE(deleteTypeFile(t.folders, skola, f).ok);
    // The link and the sub-folder are not in the list above, but here they are named directly:
    // deletion must check each name itself and not count on the caller to pass only listed ones.
    // "../../utanfor.txt" leads from the type folder to the file in root.
    EXPECT_FALSE(deleteTypeFile(t.folders, skola, "lank").ok);
    EXPECT_FALSE(deleteTypeFile(t.folders, skola, "../../utanfor.txt").ok);
    EXPECT_FALSE(deleteTypeFile(t.folders, skola, "under").ok);
    // Still refused, because the link and the sub-folder remain even though all listed files are
    // gone.
    EXPECT_FALSE(removeTypeFolder(t.folders, skola).ok);
    EXPECT_TRUE(fs::exists(folder / "under" / "kvar.qel"));
    EXPECT_EQ(TempCatalogue::bytesOf(t.root / "utanfor.txt"), "keep");
    EXPECT_TRUE(fs::is_symlink(folder / "lank"));

    // Removes the link itself, not its target; with the sub-folder gone too, the folder is empty
    // and can be removed.
    fs::remove(folder / "lank");
    fs::remove_all(folder / "under");
    EXPECT_TRUE(removeTypeFolder(t.folders, skola).ok);
    EXPECT_FALSE(fs::exists(folder));
}

TEST(CatalogueMaintenance, AShippedStandardBuildingCannotBeRemoved) {
    TempCatalogue t;
    TempCatalogue::touch(t.folders.shipped / "Kontor" / "hus.qel", "H");
    const CatalogueType kontor{"Kontor", false, true};
    auto list = listConstructions(t.folders, kontor);
    ASSERT_EQ(list.size(), 1u);
    // The building comes from the listing, so being able to see and open an entry does not make it
    // removable: only user copies can be changed.
    EXPECT_FALSE(removeConstruction(t.folders, kontor, list[0]).ok);
    EXPECT_FALSE(renameConstruction(t.folders, kontor, list[0], "nytt").ok);
    EXPECT_EQ(TempCatalogue::bytesOf(t.folders.shipped / "Kontor" / "hus.qel"), "H");
}

// A symbolic link in place of the user's type folder is not a type folder of the catalogue.
TEST(CatalogueMaintenance, ALinkedTypeFolderIsNotFollowed) {
    TempCatalogue t;
    fs::create_directories(t.folders.user);
    fs::create_directories(t.root / "annat");
    TempCatalogue::touch(t.root / "annat" / "x.qel", "X");
    fs::create_directory_symlink(t.root / "annat", t.folders.user / "Lankad");
    // Built by hand with the user mark set, so the calls must find out for themselves that the
    // folder is a link.
    const CatalogueType linked{"Lankad", true, false};
    EXPECT_TRUE(typeFiles(t.folders, linked).empty());
    EXPECT_FALSE(deleteTypeFile(t.folders, linked, "x.qel").ok);
    // The target is an ordinary folder with an ordinary file; the file survives because the link
    // on the way to it is not followed.
    EXPECT_TRUE(fs::exists(t.root / "annat" / "x.qel"));
}
