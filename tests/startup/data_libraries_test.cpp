/*
 * Checks the readers of the window, people and authority libraries in two ways. The first tests
 * feed short texts from memory through a line reader and compare the table rows, the closing entry
 * and the refusal of overlong input. The later ones read the data that ships, and finally run the
 * loaders, which find their files through the folder table of a temporary data root and fill the
 * program's shared library tables. A table has no separate length: its rows run from index 0 up to
 * a closing entry, so the loops here stop at that entry, and a refused file must still leave one
 * behind.
 */
#include "startup/data_libraries.h"

#include "construction/construction_globals.h"
#include "construction/material.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "startup/data_root_fixture.h"
#include "startup/material_library_file.h"
#include "support/shipped_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include "support/source_dir.h"

namespace {

namespace fs = std::filesystem;
using qel::LibraryReadError;

const fs::path shippedData = fs::path(QEL_SOURCE_DIR) / "data";

// The file name given here is the one a reader reports when it refuses the text, and the window
// test looks for it in the error message.
plat::LineReader linesOf(const std::vector<std::string> &lines) {
    return plat::LineReader::fromBytes(plat::encodeTextLines(lines), "fixture.QEI");
}

// Names count from zero, so numbered("W", 500) ends at W499. Each line holds two tabs, which gives
// a window all three of its fields; the people reader splits only at the first tab and takes the
// rest as one value.
std::vector<std::string> numbered(const std::string &prefix, int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back(prefix + std::to_string(i) + "\t1.0\t0.5");
    return lines;
}

TEST(WindowLibrary, LinesSplitAtTheirFirstTwoTabs) {
    // Besides full rows the input has a heading without tabs, a row with one tab, a row with
    // three, a comment line and a row of tabs alone.
    plat::LineReader file = linesOf({"Heading", "Two panes\t2.9", "Low-e\t1.4\t0.63", "Odd\t1\t2\t3",
                                     "' a comment is no window", "\t\t"});
    const qel::WindowLibraryTable t = qel::readWindowLibrary(file, "end");
    struct Row {
        const char *name, *u, *g;
    };
    // Six input lines give five rows and the end entry, because the comment line takes up no row:
    // index 4 is the line of bare tabs. Only the first two tabs split, so the third one in "Odd"
    // stays inside the last field as "2\t3".
    const Row expected[] = {
        {"Heading", "", ""}, {"Two panes", "2.9", ""}, {"Low-e", "1.4", "0.63"}, {"Odd", "1", "2\t3"},
        {"", "", ""},        {"end", "", ""}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(t[i].Name, expected[i].name) << i;
        EXPECT_EQ(t[i].UValue, expected[i].u) << i;
        EXPECT_EQ(t[i].SolarFactor, expected[i].g) << i;
    }
}

TEST(WindowLibrary, AnEmptyFileHoldsOnlyTheEndEntry) {
    plat::LineReader file = linesOf({});
    // With the end entry at index 0, a loop that runs until it meets "end" stops before its first
    // row.
    EXPECT_EQ(qel::readWindowLibrary(file, "end")[0].Name, "end");
}

TEST(WindowLibrary, FiveHundredWindowsFitAndOneMoreIsRefusedWithItsFileNamed) {
    plat::LineReader full = linesOf(numbered("W", 500));
    const qel::WindowLibraryTable t = qel::readWindowLibrary(full, "end");
    // Windows fill indexes 0 to 499 and the end entry takes index 500, so the limit of 500 counts
    // windows only and the table needs one more place.
    EXPECT_EQ(t[499].Name, "W499");
    EXPECT_EQ(t[500].Name, "end");

    plat::LineReader tooMany = linesOf(numbered("W", 501));
    try {
        qel::readWindowLibrary(tooMany, "end");
        FAIL() << "501 windows were accepted";
    } catch (const LibraryReadError &e) {
        EXPECT_NE(std::string(e.what()).find("fixture.QEI"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("line 501"), std::string::npos) << e.what();
    }
}

TEST(PeopleLibrary, ActivityAndHeatSplitAtTheFirstTabAndHeadingsKeepTheirLine) {
    // "Seated" has no tab and is a heading: its value stays empty, which is how the tests further
    // down tell headings from activities.
    plat::LineReader file = linesOf({"Seated", "Office work\t130", "Range\t100-125\tnote"});
    const qel::PeopleLibraryTable t = qel::readPeopleLibrary(file);
    EXPECT_EQ(t[0].Name, "Seated");
    EXPECT_EQ(t[0].Value, "");
    EXPECT_EQ(t[1].Value, "130");
    EXPECT_EQ(t[2].Value, "100-125\tnote");
    // The end text is not passed in here as it is for windows; the people reader supplies "end" by
    // itself.
    EXPECT_EQ(t[3].Name, "end");
}

TEST(PeopleLibrary, OneHundredActivitiesFitAndOneMoreIsRefused) {
    plat::LineReader full = linesOf(numbered("P", 100));
    // The activities take indexes 0 to 99, so a full list has its end entry at 100.
    EXPECT_EQ(qel::readPeopleLibrary(full)[100].Name, "end");
    plat::LineReader tooMany = linesOf(numbered("P", 101));
    EXPECT_THROW(qel::readPeopleLibrary(tooMany), LibraryReadError);
}

TEST(AuthorityLibrary, ItemsAreSplitAtCommasAndQuotedItemsKeepTheirCommas) {
    struct Case {
        const char *line;
        std::vector<std::string> items;
    };
    // Blanks before an item are dropped but blanks after it are kept. Text between a closing quote
    // and the next comma is lost, as " tail" shows. A comma at the end of a line opens one more,
    // empty item, and an empty line still counts as one empty item.
    const Case cases[] = {
        {"one", {"one"}},
        {"  one,  two", {"one", "two"}},
        {"\"a, b\",c", {"a, b", "c"}},
        {"\"quoted\" tail,next", {"quoted", "next"}},
        {"last,", {"last", ""}},
        {"", {""}},
        {"trail  ", {"trail  "}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(qel::authorityItems(c.line), c.items) << c.line;
}

TEST(AuthorityLibrary, ItemsBeforeTheFirstTableMarkFillTableOne) {
    plat::LineReader file = linesOf({"a,b"});
    // The first index is the table, counted from 1, and the second is the row, counted from 0.
    // Items of one line go into successive rows, and two closing rows, "-*-" and "§", follow the
    // last item.
    const qel::AuthorityLibraryTable t = qel::readAuthorityLibrary(file);
    EXPECT_EQ(t[1][0], "a");
    EXPECT_EQ(t[1][1], "b");
    EXPECT_EQ(t[1][2], "-*-");
    EXPECT_EQ(t[1][3], "§");
}

TEST(AuthorityLibrary, ATableMarkClosesTheTableBeforeIt) {
    // The mark comes first, so table one is closed with no items and its closing rows land at 0
    // and 1. Items on lines of their own fill rows just as items parted by commas do.
    plat::LineReader file = linesOf({"§2", "first", "second"});
    const qel::AuthorityLibraryTable t = qel::readAuthorityLibrary(file);
    EXPECT_EQ(t[1][0], "-*-");
    EXPECT_EQ(t[1][1], "§");
    const std::vector<std::string> two = {"first", "second", "-*-", "§"};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(t[2][r], two[static_cast<size_t>(r)]) << r;
}

TEST(AuthorityLibrary, TheItemAfterATableMarkIsAlwaysText) {
    // "§3" selects table three, and the item straight after it is stored even though it begins
    // with the mark sign. Read as a mark, "§ heading" would carry no table number and be refused,
    // like "§x" in a later test.
    plat::LineReader file = linesOf({"§3,§ heading,x"});
    const qel::AuthorityLibraryTable t = qel::readAuthorityLibrary(file);
    EXPECT_EQ(t[3][0], "§ heading");
    EXPECT_EQ(t[3][1], "x");
}

TEST(AuthorityLibrary, ATableMarkAtTheEndOpensAnEmptyTable) {
    // No item follows the mark, yet the table must get its closing rows, or a loop over it would
    // find no end.
    plat::LineReader file = linesOf({"a", "§2"});
    const qel::AuthorityLibraryTable t = qel::readAuthorityLibrary(file);
    EXPECT_EQ(t[2][0], "-*-");
    EXPECT_EQ(t[2][1], "§");
}

TEST(AuthorityLibrary, TablesOutsideOneToThreeAndOverfullTablesAreRefused) {
    // One number is outside the range and one mark has no number at all; both end in the same kind
    // of error.
    plat::LineReader badTable = linesOf({"§4", "x"});
    EXPECT_THROW(qel::readAuthorityLibrary(badTable), LibraryReadError);
    plat::LineReader noNumber = linesOf({"§x", "x"});
    EXPECT_THROW(qel::readAuthorityLibrary(noNumber), LibraryReadError);

    // The two closing rows count against the space: 99 items fill rows 0 to 98 and the closing
    // rows take 99 and 100. A hundredth item would push the last closing row to 101, so it is
    // refused.
    std::vector<std::string> items(99, "t");
    plat::LineReader full = linesOf(items);
    const qel::AuthorityLibraryTable t = qel::readAuthorityLibrary(full);
    EXPECT_EQ(t[1][99], "-*-");
    EXPECT_EQ(t[1][100], "§");
    items.push_back("one too many");
    plat::LineReader overfull = linesOf(items);
    EXPECT_THROW(qel::readAuthorityLibrary(overfull), LibraryReadError);
}

// The libraries that ship: every file reads within its limits and starts as expected.
TEST(ShippedLibraries, EveryLanguageReadsWithinItsLimits) {
    for (const char *language : {"English", "Svenska"}) {
        // Gives names such as "Window [English].QEI"; the language in brackets is the only part
        // that differs between the two files of a kind.
        const std::string lang = std::string(" [") + language + "].QEI";
        plat::LineReader window = plat::LineReader::open(shippedData / "Window_Descript" / ("Window" + lang));
        const qel::WindowLibraryTable w = qel::readWindowLibrary(window, "end");
        EXPECT_FALSE(w[0].Name.empty()) << language;
        int windows = 0;
        for (int i = 0; w[i].Name != "end"; ++i) {
            if (w[i].UValue.empty())
                continue; // a heading
            ++windows;
            const double u = vb::Val(w[i].UValue);
            const double g = vb::Val(w[i].SolarFactor);
            // The bounds are wide and only catch rows that are split or typed wrongly. A row with
            // a U-value but no solar factor gives 0 for g and fails the lower bound.
            EXPECT_TRUE(u > 0.3 && u < 6.5) << w[i].Name;
            EXPECT_TRUE(g > 0.1 && g < 0.9) << w[i].Name;
        }
        // Without a least count, a file read as headings alone would pass, since the loop skips
        // each of them.
        EXPECT_GE(windows, 10) << language;

        plat::LineReader people = plat::LineReader::open(shippedData / "People_Descript" / ("People" + lang));
        const qel::PeopleLibraryTable p = qel::readPeopleLibrary(people);
        int activities = 0;
        for (int i = 0; p[i].Name != "end"; ++i)
            activities += p[i].Value.empty() ? 0 : 1;
        EXPECT_GE(activities, 10) << language;

        plat::LineReader authority =
            plat::LineReader::open(shippedData / "Authority_Descript" / ("Authority" + lang));
        const qel::AuthorityLibraryTable a = qel::readAuthorityLibrary(authority);
        // A closing entry in row 0 means that the table got no items.
        for (int t = 1; t <= 3; ++t)
            EXPECT_NE(a[t][0], "-*-") << language << " table " << t << " is empty";
    }
}

// The heat the people list offers is what the heat balance takes as a person's gain: the sensible part
// only. Pinned against the handbook's sensible column (W per person, normal mix of people); both languages
// list the same values row by row.
TEST(ShippedLibraries, PeopleListSensibleHeatOnly) {
    std::vector<std::pair<std::string, double>> rows[2];
    const char *languages[2] = {"English", "Svenska"};
    for (int l = 0; l < 2; ++l) {
        plat::LineReader file = plat::LineReader::open(shippedData / "People_Descript" /
                                                       (std::string("People [") + languages[l] + "].QEI"));
        const qel::PeopleLibraryTable p = qel::readPeopleLibrary(file);
        for (int i = 0; p[i].Name != "end"; ++i)
            if (!p[i].Value.empty())
                rows[l].emplace_back(p[i].Name, vb::Val(p[i].Value));
    }
    // The loop below takes its length from the English rows and indexes the Swedish ones with it,
    // so unequal lists must stop the test here.
    ASSERT_EQ(rows[0].size(), rows[1].size());
    for (size_t i = 0; i < rows[0].size(); ++i) {
        // Names differ between the languages, so rows are matched by their position among the rows
        // that have a value.
        EXPECT_EQ(rows[0][i].second, rows[1][i].second) << rows[0][i].first << " / " << rows[1][i].first;
        // 65 W seated at rest up to 210 W for athletics is the whole range of the sensible column.
        EXPECT_GE(rows[0][i].second, 65) << rows[0][i].first;
        EXPECT_LE(rows[0][i].second, 210) << rows[0][i].first;
    }
    const std::map<std::string, double> pinned = {{"Seated, very light work", 70},
                                                  {"Moderately active office work", 75},
                                                  {"Sedentary work (restaurant)", 80},
                                                  {"Heavy work", 170},
                                                  {"Athletics", 210}};
    for (const auto &[activity, watts] : pinned) {
        auto row = std::find_if(rows[0].begin(), rows[0].end(), [&](auto &r) { return r.first == activity; });
        // Has to be an ASSERT: the next line dereferences the iterator, which must not be the end
        // of the list.
        ASSERT_NE(row, rows[0].end()) << activity;
        EXPECT_EQ(row->second, watts) << activity;
    }
}

// The library lists whole windows, frame included: a single pane in an ordinary frame is well below the
// 5.8 W/m²K of the glass alone.
TEST(ShippedLibraries, TheOnePaneWindowIsAWholeWindow) {
    for (const char *language : {"English", "Svenska"}) {
        plat::LineReader file = plat::LineReader::open(shippedData / "Window_Descript" /
                                                       (std::string("Window [") + language + "].QEI"));
        const qel::WindowLibraryTable w = qel::readWindowLibrary(file, "end");
        int onePane = 0;
        for (int i = 0; w[i].Name != "end"; ++i) {
            // A search limited to position 0 is a test for the prefix, so "1-" further into a name
            // does not count.
            if (w[i].Name.rfind("1-", 0) != 0)
                continue;
            ++onePane;
            EXPECT_NEAR(vb::Val(w[i].UValue), 4.7, 1e-9) << language << ": " << w[i].Name;
        }
        // Requiring exactly one match keeps the test from passing when no name starts with "1-"
        // and the loop checks nothing.
        EXPECT_EQ(onePane, 1) << language;
    }
}

// Adds nothing to its base, but gives each test below a fresh data root, English as the language
// and "end" as the text of string 1427.
class LibraryLoaders : public qeltest::DataRootTest {};

TEST_F(LibraryLoaders, ShippedLibrariesLoadThroughTheFolderTable) {
    // Copies the contents of the data folder, not the folder itself, so that Window_Descript and
    // the others lie directly under the root, where the folder table looks.
    fs::copy(shippedData, root.path(), fs::copy_options::recursive);
    qel::LoadWindowLibrary();
    qel::LoadPeopleLibrary();
    qel::LoadAuthorityLibrary();
    qel::DataLibraryGlobals &g = qel::dataLibraries();
    EXPECT_EQ(g.WindowLibrary[0].Name, "Clear glazing");
    EXPECT_EQ(g.WindowLibrary[1].UValue, "4.7");
    EXPECT_EQ(g.PeopleLibrary[0].Name, "Seated");
    EXPECT_EQ(g.AuthorityLibrary[1][0], "Energy management in the building regulations");
    // A prompt that was never used shows that the loaders found their files without asking for
    // them.
    EXPECT_TRUE(prompt.asked().empty());
}

TEST_F(LibraryLoaders, AnOverlongWindowLibraryIsRefusedAndLeavesOnlyTheEndEntry) {
    writeLines(folder("Window_Descript") / "Window [English].QEI", numbered("W", 501));
    EXPECT_THROW(qel::LoadWindowLibrary(), LibraryReadError);
    // The error reaches the caller, but none of the first 500 windows stays in the shared table,
    // so code that goes on after the failure sees an empty list.
    EXPECT_EQ(qel::dataLibraries().WindowLibrary[0].Name, "end");
}

TEST_F(LibraryLoaders, WithoutAReaderTheMaterialAndHeatPlantLibrariesAreNotSearched) {
    qel::LoadMaterialLibrary();
    qel::LoadHeatPlantData();
    // The comparison depends on order: each loader adds its name when it is called without a
    // reader, material first.
    EXPECT_EQ(qel::dataLibraries().librariesWithoutReader,
              (std::vector<std::string>{"Material", "HeatPlant"}));
    // The data root holds neither file, so a search would have left them unresolved. The file name
    // below still has its language placeholder for the same reason.
    EXPECT_TRUE(qel::dataFileSearch().unresolvedFiles.empty());
    EXPECT_EQ(qel::popt().GetAdress().Material().Filename, "Material II [Selected language].QEI");
}

TEST_F(LibraryLoaders, AnInstalledReaderGetsTheOpenedFile) {
    writeLines(folder("HeatPlants") / "Data [English].QELHPData", {"[Fuels]", "1,Oil"});
    std::vector<std::string> read;
    // The reader gets the file already open and positioned at its first line, and takes the lines
    // from there itself.
    qel::dataLibraries().readHeatPlantData = [&](qel::DataFile &f) {
        while (!f.input->atEnd())
            read.push_back(f.input->nextLine());
    };
    qel::LoadHeatPlantData();
    EXPECT_EQ(read, (std::vector<std::string>{"[Fuels]", "1,Oil"}));
}

// A material library cut at a line end ends every line whole; only its count tells it is cut. It is named
// with what is missing, in the session's language, and the materials stay as they were; so is one whose
// count is out of range. A whole one is taken. The damaged files are kept as found.
TEST_F(LibraryLoaders, AMaterialLibraryHoldingFewerEntriesThanItsCountIsNamedAndNotUsed) {
    const fs::path kept = fs::path(QEL_SOURCE_DIR) / "tests" / "startup" / "damaged_libraries";
    qel::projectGlobals().ProgramYear = 2012;
    qel::installMaterialLibraryReader();
    prompt.okBoxesAnswerThemselves();
    // The texts are only the tail of each message; the checks put string 7750 of the language and
    // the full path in front.
    const struct {
        const char *languageFile, *language, *expected, *noCount;
    } languages[] = {
        {"English.cod", "English",
         ": it is cut short: it declares 42 entries and holds 27 of them.\nIt is not used; the program goes on "
         "without it.",
         ": its first line is not the count of its entries.\nIt is not used; the program goes on without it."},
        {"Svenska.cod", "Svenska",
         ": den \xc3\xa4r avkortad: den anger 42 poster och rymmer 27 av dem.\nDen anv\xc3\xa4nds inte; "
         "programmet forts\xc3\xa4tter utan den.",
         ": dess f\xc3\xb6rsta rad \xc3\xa4r inte antalet poster.\nDen anv\xc3\xa4nds inte; programmet "
         "forts\xc3\xa4tter utan den."},
    };
    for (const auto &l : languages) {
        SCOPED_TRACE(l.language);
        ASSERT_TRUE(qeltest::useShippedLanguage(l.languageFile));
        qel::popt().Language().DefinedLanguage = l.language;
        qel::Material &library = qel::MaterialLib();
        // The library is shared by both passes, and the English one ends with 42 materials loaded.
        // Resetting it and setting a name and a count that the files do not give makes any partial
        // load show.
        library = qel::Material();
        library.Lists(0).Name = "built in";
        library.NrOfMaterial = 39;
        const fs::path file = qel::materialLibraryFile();
        fs::create_directories(file.parent_path());
        fs::copy_file(kept / "Material cut at a line end.QEI", file, fs::copy_options::overwrite_existing);
        // The prompt keeps its boxes across both languages, so the checks count from here and not
        // from zero.
        const size_t before = prompt.asked().size();

        qel::LoadMaterialLibrary();

        ASSERT_EQ(prompt.asked().size(), before + 1);
        const std::string cannotRead = qel::popt().Language().Strings(7750);
        EXPECT_EQ(prompt.asked().back().text, cannotRead + file.string() + l.expected);
        EXPECT_EQ(library.NrOfMaterial, 39);
        EXPECT_EQ(library.Lists(0).Name, "built in");
        // Index 26 is the last of the 27 entries that the cut file holds. It must be empty, which
        // shows that entries are not put into the library before the whole file has been accepted.
        EXPECT_EQ(library.Lists(26).Name, "");

        // A count beyond what the format can hold is no count.
        fs::copy_file(kept / "Material count out of range.QEI", file, fs::copy_options::overwrite_existing);
        qel::LoadMaterialLibrary();
        ASSERT_EQ(prompt.asked().size(), before + 2);
        EXPECT_EQ(prompt.asked().back().text, cannotRead + file.string() + l.noCount);
        EXPECT_EQ(library.NrOfMaterial, 39);
        EXPECT_EQ(library.Lists(0).Name, "built in");

        // The sound file takes the same path as the two damaged ones, so this also shows that an
        // earlier refusal does not keep a later load from working.
        fs::copy_file(shippedData / "Material_Descript" / ("Material II [" + std::string(l.language) + "].QEI"),
                      file, fs::copy_options::overwrite_existing);
        qel::LoadMaterialLibrary();
        EXPECT_EQ(prompt.asked().size(), before + 2) << prompt.asked().back().text;
        EXPECT_EQ(library.NrOfMaterial, 42);
        EXPECT_NE(library.Lists(0).Name, "built in");
        // Index 41 is the last of the 42 declared entries, so the list was filled to its end.
        EXPECT_FALSE(library.Lists(41).Name.empty());
    }
}

} // namespace
