/*
 * Checks the path helpers, from splitting, joining and converting path text to matching wildcards
 * and finding files in a folder. The first tests work on strings alone; the PathsFolder fixture
 * then fills a temporary folder, so that listing and lookup meet real directory entries. Both
 * halves rest on the same rule for names: ASCII letters compare without case and other bytes
 * compare exactly, with the exact bytes settling the order of names that are otherwise equal.
 */
#include "platform/paths.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

TEST(Paths, SplitFolderNameTitleExtension) {
    struct Case {
        const char *path, *folder, *name, *title, *extension;
    };
    // Both kinds of slash separate. The folder loses its trailing separators unless it is a root,
    // so "C:\\data\\house.qel" gives "C:\\data" but "C:\\b.txt" keeps "C:\\". The extension starts
    // at the last dot of the name and includes it, so title and extension together give the name
    // back: "a.b.c" is "a.b" and ".c".
    const Case cases[] = {
        {"C:\\data\\house.qel", "C:\\data", "house.qel", "house", ".qel"},
        {"/home/u/house.qel", "/home/u", "house.qel", "house", ".qel"},
        {"data/sub\\a.b.c", "data/sub", "a.b.c", "a.b", ".c"},
        {"house", "", "house", "house", ""},
        {"C:\\my.dir\\file", "C:\\my.dir", "file", "file", ""}, // a dot in a folder is not an extension
        {".txt", "", ".txt", "", ".txt"},
        {"C:\\", "C:\\", "", "", ""},
        {"C:\\b.txt", "C:\\", "b.txt", "b", ".txt"},
        {"C:b.txt", "C:", "b.txt", "b", ".txt"},
        {"\\b.txt", "\\", "b.txt", "b", ".txt"},
        {"/b.txt", "/", "b.txt", "b", ".txt"},
        {"a//b", "a", "b", "b", ""},
        {"a/b/", "a/b", "", "", ""},
        {"", "", "", "", ""},
    };
    for (const Case &c : cases) {
        const plat::PathParts parts = plat::splitPath(c.path);
        EXPECT_EQ(parts.folder, c.folder) << c.path;
        EXPECT_EQ(parts.name, c.name) << c.path;
        EXPECT_EQ(plat::pathFolder(c.path), c.folder) << c.path;
        EXPECT_EQ(plat::pathFileName(c.path), c.name) << c.path;
        EXPECT_EQ(plat::pathFileTitle(c.path), c.title) << c.path;
        EXPECT_EQ(plat::pathExtension(c.path), c.extension) << c.path;
    }
}

TEST(Paths, LocalPathAndJoin) {
    // The drive and its colon are dropped and backslashes turn into slashes. A path rooted on its
    // drive stays rooted, while "c:x.clm", with no separator after the colon, becomes relative.
    EXPECT_EQ(plat::toLocalPath("C:\\QEL\\Climate\\37416 Stockholm.clm"), "/QEL/Climate/37416 Stockholm.clm");
    EXPECT_EQ(plat::toLocalPath("c:x.clm"), "x.clm");
    EXPECT_EQ(plat::toLocalPath("/home/u/a b"), "/home/u/a b");

    struct Case {
        const char *folder, *name, *joined;
    };
    // One slash ends up between the parts, whether the folder ends in a separator or the name
    // begins with one. An empty folder adds no slash, since "/x" would point at the root, but an
    // empty name still leaves the folder's trailing slash.
    const Case cases[] = {
        {"/data/Climate", "x.clm", "/data/Climate/x.clm"},
        {"/data/Climate/", "x.clm", "/data/Climate/x.clm"},
        {"C:\\QEL\\Climate\\", "\\Sveby16\\x.clm", "/QEL/Climate/Sveby16/x.clm"},
        {"/", "x", "/x"},
        {"", "x", "x"},
        {"rel", "D:\\x", "rel/x"}, // the name is always relative
        {"/data", "", "/data/"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(plat::joinPath(c.folder, c.name), c.joined) << c.folder << " + " << c.name;
}

TEST(Paths, ListingOrderIgnoresCaseThenUsesExactBytes) {
    // The three spellings of english.cod fold to the same text, so their bytes decide: "N" (4E)
    // comes before "n" (6E), and "E" (45) before "e" (65).
    Names names = {"b.txt", "English.cod", "_x", "ENGLISH.COD", "a", "english.cod", "A", "ab", "Z"};
    std::sort(names.begin(), names.end(),
              [](const std::string &a, const std::string &b) { return plat::fileNameLess(a, b); });
    // "_" (5F) sorts before letters once they are lower-cased (61..7A).
    EXPECT_EQ(names,
              (Names{"_x", "A", "a", "ab", "b.txt", "ENGLISH.COD", "English.cod", "english.cod", "Z"}));
    EXPECT_TRUE(plat::equalsNoCase("QEL.INI", "qel.ini"));
    EXPECT_FALSE(plat::equalsNoCase("QEL.INI", "qel.ini "));
    EXPECT_FALSE(plat::equalsNoCase("Å", "å")); // only ASCII letters fold
}

TEST(Paths, WildcardMatch) {
    struct Case {
        const char *pattern, *name;
        bool match;
    };
    // The pattern has to cover the whole name; a star may stand for nothing, a question mark needs
    // one character. A final ".*" also accepts a name that stops where the dot would stand, so
    // "*.*" matches README and "x.*" matches "x" but not "xy".
    const Case cases[] = {
        {"37405*.CLM", "37405.clm", true},
        {"37405*.CLM", "374051.clm", true},
        {"37405*.CLM", "37405 Stockholm.Clm", true},
        {"37405*.CLM", "37406.clm", false},
        {"37405*.CLM", "37405.clm.bak", false},
        {"37405*.CLM", "x37405.clm", false},
        {"*.cod", "Svenska.COD", true},
        {"*.cod", "cod", false},
        {"name*.csv", "name.csv", true},
        {"a?c", "abc", true},
        {"a?c", "ac", false},
        {"a?c", "aåc", true}, // one character, two bytes
        {"a*b*c", "aXbYbZc", true},
        {"a*b*c", "aXbYbZ", false},
        {"*", "", true},
        {"*.*", "README", true},
        {"*.*", "a.b", true},
        {"x.*", "x", true},
        {"x.*", "xy", false},
        {"**?", "a", true},
        {"?", "", false},
        {"*.csv", "Malmö 81-10 SvebySMHI.CSV", true},
        {"Malmo*.csv", "MALMO.csv", true},
        {"Malmo*.csv", "Malm.csv", false},
        {"ab*.csv", "ab.cs", false},
        {"ab*", "AB", true},
        {"malmö*.csv", "MALMÖ 81.csv", false}, // only ASCII letters fold
        {"malmö*.csv", "MALMö 81.csv", true},
        {"*ö", "xö", true},
        {"*ö", "xÖ", false},
        // A lone lead byte in the pattern is one character; in the name it begins a two-byte one.
        {"\xC3*", "\xC3\x85x", false},
        {"\xC3*", "\xC3x", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(plat::wildcardMatch(c.pattern, c.name), c.match) << c.pattern << " ~ " << c.name;
}

TEST(Paths, WildcardMatchStaysFastOnManyStars) {
    // A naive backtracking matcher would take exponential time here.
    const std::string pattern = "*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b";
    // The name has no "b", so the failure shows only at the pattern's last letter, after the
    // earlier ones could have been placed in a huge number of ways.
    const std::string name(200, 'a');
    EXPECT_FALSE(plat::wildcardMatch(pattern, name));
}

class PathsFolder : public ::testing::Test {
protected:
    // The names hold what the tests need: extensions in both cases, two names that differ only in
    // case, and a folder that looks like a .clm file. The pair can exist side by side only on a
    // case-sensitive file system.
    void SetUp() override {
        for (const char *name : {"37405 Lund.clm", "374051.CLM", "37405.clm", "37416 Stockholm.clm",
                                 "notes.txt", "Svenska.cod", "SVENSKA.COD", "english.cod"})
            qeltest::writeAll(dir / name, name);
        std::filesystem::create_directory(dir / "Climate");
        std::filesystem::create_directory(dir / "folder.clm");
    }
    qeltest::TempDir dir;
};

TEST_F(PathsFolder, ListsMatchingFilesSorted) {
    // After the common "37405" a space (20) sorts before a dot (2E), and a dot before the digit 1
    // (31).
    EXPECT_EQ(plat::listFiles(dir.path(), "37405*.CLM"),
              (Names{"37405 Lund.clm", "37405.clm", "374051.CLM"}));
    EXPECT_EQ(plat::listFiles(dir.path(), "*.clm"),
              (Names{"37405 Lund.clm", "37405.clm", "374051.CLM", "37416 Stockholm.clm"})); // no folders
    EXPECT_EQ(plat::listFiles(dir.path(), "*.COD"), (Names{"english.cod", "SVENSKA.COD", "Svenska.cod"}));
    EXPECT_TRUE(plat::listFiles(dir.path(), "*.qel").empty());
    // A folder that does not exist gives an empty list instead of an error.
    EXPECT_TRUE(plat::listFiles(dir / "missing", "*").empty());
}

TEST_F(PathsFolder, FindsFileIgnoringCase) {
    // The path comes back with the name as stored on disk, not as it was asked for, so that it can
    // be opened.
    EXPECT_EQ(plat::findFileNoCase(dir.path(), "ENGLISH.COD"), dir / "english.cod");
    EXPECT_EQ(plat::findFileNoCase(dir.path(), "notes.txt"), dir / "notes.txt");
    // Two files differ only in case: always the first in listing order.
    EXPECT_EQ(plat::findFileNoCase(dir.path(), "svenska.cod"), dir / "SVENSKA.COD");
    // Even an exact spelling gets no preference over the first name in listing order.
    EXPECT_EQ(plat::findFileNoCase(dir.path(), "Svenska.cod"), dir / "SVENSKA.COD");
}

TEST_F(PathsFolder, FindsNothingForFoldersMissesAndUnsafeNames) {
    // The file has to exist, so that the two "Climate" paths below are refused for their
    // separators and not because there is nothing to find.
    qeltest::writeAll(dir / "Climate" / "x.clm", "x");
    for (const char *name : {"climate", "missing.txt", "", ".", "..", "Climate/x.clm", "Climate\\x.clm",
                             "../notes.txt", "english.cod "})
        EXPECT_EQ(plat::findFileNoCase(dir.path(), name), std::nullopt) << name;
    EXPECT_EQ(plat::findFileNoCase(dir / "missing", "english.cod"), std::nullopt);
}

TEST_F(PathsFolder, FollowsLinksToFiles) {
    std::filesystem::create_symlink(dir / "notes.txt", dir / "Link.txt");
    EXPECT_EQ(plat::findFileNoCase(dir.path(), "link.TXT"), dir / "Link.txt");
    std::filesystem::create_symlink(dir / "gone.txt", dir / "broken.txt");
    EXPECT_EQ(plat::findFileNoCase(dir.path(), "broken.txt"), std::nullopt);
    // A link to a folder is no file, in a listing as in a search.
    std::filesystem::create_directory_symlink(dir / "Climate", dir / "linked.clm");
    EXPECT_EQ(plat::findFileNoCase(dir.path(), "linked.clm"), std::nullopt);
    std::filesystem::create_symlink(dir / "37405.clm", dir / "37405 linked.clm");
    // Without case "linked" sorts before "Lund", as "i" comes before "u"; by bytes alone the
    // capital L would come first. The space in the pattern keeps 37405.clm out.
    EXPECT_EQ(plat::listFiles(dir.path(), "37405 *.clm"), (Names{"37405 linked.clm", "37405 Lund.clm"}));
}

} // namespace
