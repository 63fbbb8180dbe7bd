/*
 * Writes project files with the program's own writer, alters, cuts or replaces their bytes, and
 * checks what a look at such a file tells without opening it as the project. LookAtProjectFile
 * starts from a path and can give nothing at all; LookAtProjectBytes starts from bytes and a ready
 * date text and gives a look even for an empty string. What could not be read is then an empty
 * optional beside the version and date. Two tests start from stored files of older versions and
 * overwrite the site number in a copy held in memory. The last test covers the list of file names
 * in a folder.
 */
#include "startup/project_finder.h"

#include "project/project_files.h"
#include "project/project_model.h"
#include "startup/program_state.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cstring>
#include "support/source_dir.h"

namespace {

namespace fs = std::filesystem;

class ProjectFinder : public ::testing::Test {
protected:
    // A project file as the program writes it, with descriptions, climate texts and floor area of its own.
    static std::string projectBytes(float floorArea = 250) {
        // The document is local, so building the bytes leaves the open project alone. The texts
        // "rad 0" to "rad 9" differ, so a description read from the wrong place shows up in the
        // tests.
        qel::ProjectDocument doc;
        qel::Project &p = *doc.model;
        for (int k = 0; k <= 9; ++k)
            p.Bs_beskriv(k) = "rad " + std::to_string(k);
        doc.outside.ClimateSiteNr = 37;
        doc.outside.ClimateName = "Luleå";
        p.Qe_Totalyta = floorArea;
        doc.outside.SDECIMAL = ".";
        return qel::ProjectFileBytes(doc.parts(), "unused.qel");
    }
    // The version is a float in the first four bytes of the file. The string is taken by value, so
    // the caller's bytes stay as they were; it must hold at least four bytes.
    static std::string withVersion(std::string bytes, float version) {
        std::memcpy(bytes.data(), &version, 4);
        return bytes;
    }

    qeltest::TempDir folder;
    qel::ScopedProgramState state;
};

TEST_F(ProjectFinder, AFileShowsItsVersionDateDescriptionsAndClimate) {
    qeltest::writeAll(folder / "hus.qel", projectBytes());
    // A copy, not a reference: if the look wrote into the open project, a reference would change
    // along with it and the comparisons at the end would prove nothing.
    const qel::Project before = qel::project();
    const std::optional<qel::ProjectFileLook> look = qel::LookAtProjectFile(folder / "hus.qel");
    ASSERT_TRUE(look);
    EXPECT_EQ(look->MainVersion, "2012");
    EXPECT_EQ(look->PartVersion, "6");
    // Nineteen characters is the length of a date and time such as "2012/01/01 00:00:00", with the
    // first slash at index 4.
    EXPECT_EQ(look->Datum.size(), 19u);
    EXPECT_EQ(look->Datum[4], '/');
    ASSERT_TRUE(look->beskriv);
    for (int k = 0; k <= 9; ++k)
        EXPECT_EQ((*look->beskriv)[static_cast<std::size_t>(k)], "rad " + std::to_string(k));
    // The site number 37 comes back as text, in a field of its own beside the name of the place.
    EXPECT_EQ(look->ClimateFilename, "37");
    EXPECT_EQ(look->Actklimatort, "Luleå");
    EXPECT_FALSE(look->zeroFloorArea);
    // The open project is exactly as it was.
    EXPECT_EQ(qel::project().Qe_Totalyta, before.Qe_Totalyta);
    EXPECT_EQ(qel::project().Bs_beskriv(0), before.Bs_beskriv(0));
    EXPECT_EQ(qel::project().DataChanged, before.DataChanged);
}

TEST_F(ProjectFinder, TheVersionSplitsIntoYearAndPart) {
    // The year is the number divided by 100 and the part is the remainder: 201206 gives 2012 and
    // 6. The part is not padded, so 200700 gives "0", and 12 gives year "0" and part "12". Whole
    // numbers of this size are exact in a float.
    const std::tuple<float, const char *, const char *> cases[] = {
        {201206, "2012", "6"}, {200399, "2003", "99"}, {200700, "2007", "0"}, {12, "0", "12"}};
    for (const auto &[version, main, part] : cases) {
        const qel::ProjectFileLook look = qel::LookAtProjectBytes(withVersion(projectBytes(), version), "d");
        EXPECT_EQ(look.MainVersion, main) << version;
        EXPECT_EQ(look.PartVersion, part) << version;
        EXPECT_EQ(look.Datum, "d");
    }
}

TEST_F(ProjectFinder, AZeroFloorAreaIsToldAndTheHeadStillShows) {
    const qel::ProjectFileLook look = qel::LookAtProjectBytes(projectBytes(0), "");
    EXPECT_TRUE(look.zeroFloorArea);
    ASSERT_TRUE(look.beskriv);
    EXPECT_EQ((*look.beskriv)[9], "rad 9");
}

TEST_F(ProjectFinder, AFileThatIsNoProjectShowsOnlyItsVersionAndDate) {
    const std::string full = projectBytes();
    // No bytes, fewer bytes than a version takes, plain text, a real file cut at 300 bytes, and a
    // whole file whose version alone is wrong. The last one shows that a good body does not help
    // when the version is not accepted.
    const std::string cases[] = {"", "abc", "not a project file at all, just text", full.substr(0, 300),
                                 withVersion(full, 1.0f)};
    for (const std::string &bytes : cases) {
        const qel::ProjectFileLook look = qel::LookAtProjectBytes(bytes, "2012/01/01 00:00:00");
        EXPECT_FALSE(look.beskriv) << bytes.size();
        EXPECT_FALSE(look.ClimateFilename);
        EXPECT_FALSE(look.Actklimatort);
        EXPECT_FALSE(look.MainVersion.empty());
        EXPECT_EQ(look.Datum, "2012/01/01 00:00:00");
    }
}

TEST_F(ProjectFinder, AFileCutJustAfterTheClimateStillShowsItsHead) {
    const std::string full = projectBytes();
    // The climate's name is written three times; the site number follows the last.
    const std::size_t end = full.rfind(std::string("L\0u\0l\0e\0", 8));
    // Text is stored with two bytes a character, so the pattern holds zero bytes and needs its
    // length of 8 spelled out; without it the string would end after the "L".
    ASSERT_NE(end, std::string::npos);
    // The end of the name, two characters at a time.
    std::size_t name = end;
    // Both bytes must be zero, since the second byte of a plain letter is zero too. The steps of
    // two keep to whole characters: the five letters of "Luleå" take 10 bytes, so with two for the
    // terminator and two for the site number the cut falls 14 bytes after the "L".
    while (full[name] != '\0' || full[name + 1] != '\0')
        name += 2;
    // The site number after it is whole; what follows is cut away.
    const std::size_t cut = name + 2 + 2;
    const qel::ProjectFileLook look = qel::LookAtProjectBytes(full.substr(0, cut), "");
    EXPECT_TRUE(look.beskriv);
    EXPECT_EQ(look.Actklimatort, "Luleå");
}

TEST_F(ProjectFinder, AFileOlderThanTheClimateTextsNamesItsSiteFromTheTable) {
    const fs::path seed = fs::path(QEL_SOURCE_DIR) / "fuzz" / "corpus" /
                          "project_file" / "g199801.qel";
    std::string bytes = qeltest::readAll(seed);
    ASSERT_FALSE(bytes.empty());
    // The site number follows the last description, the night fan and the free cooling.
    const std::size_t last = bytes.find(std::string("T\0"
                                                    "9\0\0\0",
                                                    6));
    ASSERT_NE(last, std::string::npos);
    // Six bytes for "T9" with its terminator, then two for each of the two fields before the site
    // number.
    const std::size_t site = last + 6 + 2 + 2;
    // The site has 16 bits because it replaces exactly two bytes of the file. An empty shown means
    // that no place name is expected.
    struct Case {
        std::int16_t site;
        std::optional<std::string> shown;
    };
    const Case cases[] = {
        {3, "STOCKHOLM"}, {0, "MALMÖ"}, {5, "ÖSTERSUND"}, {6, std::nullopt}, {-1, std::nullopt}};
    for (const Case &c : cases) {
        // Overwriting in place keeps the length, so the offset holds for the next case, which
        // replaces this number again.
        std::memcpy(bytes.data() + site, &c.site, 2);
        const qel::ProjectFileLook look = qel::LookAtProjectBytes(bytes, "");
        EXPECT_EQ(look.MainVersion, "1998");
        EXPECT_EQ(look.Actklimatort, c.shown) << c.site;
        EXPECT_FALSE(look.ClimateFilename) << "the file holds no climate texts";
        ASSERT_TRUE(look.beskriv);
        EXPECT_EQ((*look.beskriv)[9], "T9");
    }
}

TEST_F(ProjectFinder, A1996FileShowsItsDescriptionsAndItsSiteAsStored) {
    const fs::path seed = fs::path(QEL_SOURCE_DIR) / "fuzz" / "corpus" /
                          "project_file" / "g1996.qel";
    std::string bytes = qeltest::readAll(seed);
    ASSERT_FALSE(bytes.empty());
    const std::size_t last = bytes.find(std::string("T\0"
                                                    "9\0\0\0",
                                                    6));
    ASSERT_NE(last, std::string::npos);
    const std::size_t site = last + 6 + 2 + 2;
    struct Case {
        std::int16_t site;
        std::optional<std::string> shown;
    };
    // The number as the file holds it: opening a 1996 file moves 4..9 down, the finder's table does not.
    const Case cases[] = {{5, "ÖSTERSUND"}, {4, "BORLÄNGE"}, {0, "MALMÖ"}, {9, std::nullopt}};
    // If the finder moved the number as opening does, 5 would land on an earlier entry than
    // ÖSTERSUND.
    for (const Case &c : cases) {
        std::memcpy(bytes.data() + site, &c.site, 2);
        const qel::ProjectFileLook look = qel::LookAtProjectBytes(bytes, "");
        // The look reports 1997 for this file, whole or cut.
        EXPECT_EQ(look.MainVersion, "1997");
        EXPECT_EQ(look.Actklimatort, c.shown) << c.site;
        EXPECT_FALSE(look.ClimateFilename);
        ASSERT_TRUE(look.beskriv);
        EXPECT_EQ((*look.beskriv)[0], "T0");
        EXPECT_EQ((*look.beskriv)[9], "T9");
        EXPECT_FALSE(look.zeroFloorArea);
    }
    // Cut inside the descriptions: the version and date only.
    const qel::ProjectFileLook cut = qel::LookAtProjectBytes(bytes.substr(0, last), "2001/02/03 04:05:06");
    EXPECT_EQ(cut.MainVersion, "1997");
    EXPECT_EQ(cut.Datum, "2001/02/03 04:05:06");
    // The cut falls just before "T9", so nine descriptions are whole and the tenth is gone. The
    // descriptions are given all together or not at all.
    EXPECT_FALSE(cut.beskriv);
}

TEST_F(ProjectFinder, AMissingFileOrAFolderGivesNothing) {
    // A path that can't be read as a file gives no look, unlike a damaged file, which still gives
    // its version and date.
    EXPECT_FALSE(qel::LookAtProjectFile(folder / "gone.qel"));
    EXPECT_FALSE(qel::LookAtProjectFile(folder.path()));
}

TEST_F(ProjectFinder, TheListFollowsThePattern) {
    for (const char *name : {"b.qel", "A.QEL", "a.txt", "anteckning", "x.qel.bak"})
        qeltest::writeAll(folder / name, "x");
    // A folder whose name fits the pattern; it must not turn up in the lists below.
    fs::create_directory(folder / "sub.qel");
    // Letter case does not matter to the pattern, so "A.QEL" fits, and the whole name must fit, so
    // "x.qel.bak" does not.
    EXPECT_EQ(qel::FinderFileList(folder.path(), qel::kFinderQelPattern),
              (std::vector<std::string>{"A.QEL", "b.qel"}));
    // The pattern for all files also takes "anteckning", which has no dot.
    EXPECT_EQ(qel::FinderFileList(folder.path(), qel::kFinderAllPattern),
              (std::vector<std::string>{"A.QEL", "a.txt", "anteckning", "b.qel", "x.qel.bak"}));
    EXPECT_EQ(qel::FinderFileList(folder.path(), "a*.qel"), (std::vector<std::string>{"A.QEL"}));
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(qel::FinderFileList(folder / "none", "*.*").empty());
}

} // namespace
